#ifndef ORVANE_FEEDERPAUSE_H
#define ORVANE_FEEDERPAUSE_H

// Pausing feeders: which outputs of a device are feeders, the pause commands a device
// is sent for them, and how a device answered the pauses of a run that pauses the
// feeders of every device. Plain functions over a DeviceStruct and a small record of
// the answers: no sockets, no controller state.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include "records.h"

namespace feederpause {

// The output slots (0..8) of `record` whose function byte (bits 0 to 7 of the first
// settings word) is the feeder's, in slot order; none for a device not read yet.
QList<int> feederSlots(const DeviceStruct &record);
inline bool hasFeeder(const DeviceStruct &record) { return !feederSlots(record).isEmpty(); }

// The action `code` with `value` (seconds or hours) for each feeder output of
// `record`, in slot order: the slot in the payload's top byte.
QList<QByteArray> pauseCommands(const DeviceStruct &record, int code, int value);

// How a device answered the pauses of a run, as the run reports it.
inline QString confirmed() { return QStringLiteral("confirmed"); }
inline QString refused() { return QStringLiteral("refused"); }
inline QString notAnswered() { return QStringLiteral("notAnswered"); }

// The answers a pause of every device's feeders still awaits, per device name. A device
// is confirmed once every pause it was sent is confirmed; the first pause it refuses or
// that is dropped unanswered settles it as refused or not answered, and later answers
// of that device change nothing.
class Tally
{
public:
    void clear() { m_awaited.clear(); }
    // `name` is sent `commands` (its pauses); a device already awaited keeps its own.
    void expect(const QString &name, const QList<QByteArray> &commands);
    bool awaits(const QString &name) const { return m_awaited.contains(name); }
    // The answer of `name` to `command`: the device's outcome once it is settled by
    // this answer, else "" (not a pause it awaits, or further pauses still unanswered).
    QString answer(const QString &name, const QByteArray &command, bool confirmedByDevice);
    // The commands of `name` were dropped unanswered: "notAnswered" when it was awaited.
    QString dropped(const QString &name);

private:
    QHash<QString, QList<QByteArray>> m_awaited;
};

} // namespace feederpause

#endif
