#ifndef ORVANE_FEEDERPAUSE_H
#define ORVANE_FEEDERPAUSE_H

// Pausing feeders: which outputs of a device are feeders, the pause commands a device
// is sent for them, and what became of each pause a device was sent in a run that
// pauses the feeders of every device. Plain functions over a DeviceStruct and a small record of
// the answers: no sockets, no controller state.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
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

// How a pause went: "confirmed" ("$OK$"), "refused" (any other answer, such as "$ER$",
// "$ROOK$" or a PIN error), "notAnswered" (written, no answer came) or "notSent"
// (dropped before it was written).
inline QString confirmed() { return QStringLiteral("confirmed"); }
inline QString refused() { return QStringLiteral("refused"); }
inline QString notAnswered() { return QStringLiteral("notAnswered"); }
inline QString notSent() { return QStringLiteral("notSent"); }
// A device whose pauses did not all go the same way.
inline QString mixed() { return QStringLiteral("mixed"); }

// The fate of the pause of one feeder output (`slot` 0..8); "" while it is awaited.
struct FeederFate
{
    int slot = -1;
    QString fate;
    bool operator==(const FeederFate &o) const { return slot == o.slot && fate == o.fate; }
};

// A device settled: every pause it was sent has its fate. `outcome` is the fate they
// share, or "mixed"; `feeders` the fate of each pause, in slot order. Empty outcome:
// not settled (yet).
struct Settled
{
    QString outcome;
    QList<FeederFate> feeders;
    bool isNull() const { return outcome.isEmpty(); }
};

// The pauses of a run that pauses the feeders of every device, per device: a key that
// names the device for the whole run, whatever its name or place in the list. A device
// is settled once every pause it was sent has its fate; later news about it changes
// nothing, and a device is taken into a run once.
class Tally
{
public:
    void clear()
    {
        m_awaited.clear();
        m_settled.clear();
    }
    // Device `key` is sent `commands` (its pauses, one per output slot in `outputs`);
    // false, and nothing changes, for a device this run took already.
    bool expect(quint64 key, const QList<int> &outputs, const QList<QByteArray> &commands);
    bool awaits(quint64 key) const { return m_awaited.contains(key); }
    // The run took device `key` (its pauses are awaited or settled).
    bool took(quint64 key) const { return awaits(key) || m_settled.contains(key); }
    // The device answered `command`.
    Settled answer(quint64 key, const QByteArray &command, bool confirmedByDevice);
    // `command` of device `key` was dropped unanswered: written (notAnswered) or not
    // (notSent).
    Settled dropped(quint64 key, const QByteArray &command, bool written);

private:
    struct Pause
    {
        QByteArray command;
        FeederFate fate;
    };
    Settled settle(quint64 key, const QByteArray &command, const QString &fate);
    QHash<quint64, QList<Pause>> m_awaited;
    QSet<quint64> m_settled;
};

} // namespace feederpause

#endif
