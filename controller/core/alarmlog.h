#ifndef ORVANE_ALARMLOG_H
#define ORVANE_ALARMLOG_H

// The application's own alarm log: the alarms that reached the application itself
// (push messages, power notices), newest first and bounded, kept as the array
// "AlarmArray" (keys "alarmart", "alarmgeber", "zeitstempel") of a settings store.
// The store is the truth: every addition reads it first, the entries held here are
// what was read or written last.

#include <QList>
#include <QString>

#include "records.h"

class QDateTime;
class QSettings;

class AlarmLog
{
public:
    // Most entries the log keeps: an addition to a full log drops its oldest entry.
    static constexpr int MaxEntries = 101;

    // Reads the log from `store` (at its root). The stored element count is not
    // trusted: at most MaxEntries elements are read, and an element the store does
    // not hold is no entry.
    void read(QSettings &store);

    // Reads the log from `store`, puts an entry at its front (time stamp of `now`,
    // `source`, `text` as they are) and writes the whole log back. The caller flushes.
    void add(QSettings &store, const QString &source, const QString &text, const QDateTime &now);

    // Puts an entry at the front of the log held here (time stamp of `now`, `source`,
    // `text` as they are), as add() does, without reading or writing a store.
    void prepend(const QString &source, const QString &text, const QDateTime &now);
    // Writes the whole log held here into `store`. The caller flushes.
    void write(QSettings &store) const;

    // Newest first.
    const QList<AlarmEntry> &entries() const { return m_entries; }

    // "dd.MM.yy", a line feed, "HH:mm:ss" (24-hour clock).
    static QString timeStamp(const QDateTime &when);

private:
    QList<AlarmEntry> m_entries;
};

#endif // ORVANE_ALARMLOG_H
