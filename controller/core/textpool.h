#ifndef ORVANE_TEXTPOOL_H
#define ORVANE_TEXTPOOL_H

// Texts that many device records hold alike, kept once.
//
// A polled device's record holds over four hundred texts (units, times, "0 %", the
// output names of the parameter pages), and devices of one installation mostly hold
// the same ones: with many devices in the list those copies are most of the
// controller's memory. `share` turns a text that equals one the pool already holds
// into a copy of that one, sharing its characters (a later change of either text
// copies it first, as for every QString), and otherwise adds the text to the pool.
// The pool holds at most `limit` texts; when full it starts afresh (the texts shared
// so far stay shared), so a stream of ever new texts cannot grow it.
//
// Not thread-safe: one pool a thread.

#include <QSet>
#include <QString>

struct DeviceStruct;

class TextPool
{
public:
    explicit TextPool(int limit = 4096) : m_limit(limit > 0 ? limit : 1) {}

    void share(QString &text);
    // Every text of the record.
    void shareRecordTexts(DeviceStruct &record);

    int size() const { return int(m_texts.size()); }

private:
    QSet<QString> m_texts;
    int m_limit;
};

#endif
