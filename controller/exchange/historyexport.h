#ifndef ORVANE_HISTORYEXPORT_H
#define ORVANE_HISTORYEXPORT_H

// The device's event history as the history export reads it: block replies of up
// to 100 packed entries after "$hy$", each entry introduced by "H" (the first) or
// ";H", turned into CSV lines "dd.MM.yy;hh:mm:ss;text;".

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

struct DeviceStruct;

namespace historyexport {

constexpr int EntriesPerBlock = 100;
constexpr int EntryBytes = 8;
constexpr int FirstEventCode = 0;
constexpr int LastEventCode = 104;

struct Entry
{
    quint32 packedTime = 0;
    qint16 code = 0;
    qint16 payload = 0;   // bits 12-15: slot number of the sensor, output or socket
};

// The entries of one block reply, in reply order, at most EntriesPerBlock. An entry
// counts only when ";H" follows it; the delimiter is searched from the end of the
// entry's 8 data bytes on, so data bytes that happen to read ";H" never cut an entry
// short, and a reply that ends inside an entry yields no entry for it.
QList<Entry> parseBlock(const QByteArray &reply);

// The event text of the entry: `eventText` is the table text of the entry's code in
// the language's table (German for language 0, else English); the output and sensor
// names come from `device`.
QString entryText(const Entry &entry, int language, const DeviceStruct &device, const QString &eventText);

// Text written for a code that has no table text.
QString unknownCodeText(int code);

// One CSV line without line end; the text is written as csvformat::textCell.
QString entryLine(const Entry &entry, const QString &text);

// Progress after block `cursor` / 100 of `blocks`: percent and "hh:mm:ss" (one second
// per block).
struct Progress
{
    int percent = 0;
    QString remaining;
};
Progress progress(int cursor, int blocks);

} // namespace historyexport

#endif // ORVANE_HISTORYEXPORT_H
