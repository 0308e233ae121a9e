/*
 * Tracks unconfirmed changes against the values the device reported. note opens the tracking,
 * replied keeps those values current, and settle ends each change by its id.
 */
#include "pendingchanges.h"

#include <utility>

namespace pendingchanges {

void note(Pending &pending, quint64 id, const DeviceStruct &before, Redo redo)
{
    // Only the first waiting change takes the snapshot; a later record already contains
    // unconfirmed values.
    if (!pending.waiting())
        pending.said = before;
    pending.changes.append(Change{ id, std::move(redo) });
}

void replied(Pending &pending, const std::function<void(DeviceStruct &)> &apply)
{
    if (pending.waiting())
        apply(pending.said);
}

namespace {

// The fields a record keeps of its own, whatever the device's values say.
void keepOwnFields(const DeviceStruct &from, DeviceStruct &to)
{
    to.reachCount = from.reachCount;
    to.timeOutCounter = from.timeOutCounter;
    to.readOnly = from.readOnly;
    for (int o = 0; o < DeviceStruct::OutputSlots; ++o) {
        for (int e = 0; e < DeviceStruct::TimerEntries; ++e) {
            to.timerTableStartzeit[o][e] = from.timerTableStartzeit[o][e];
            to.timerTableDauer[o][e] = from.timerTableDauer[o][e];
        }
    }
}

} // namespace

bool settle(Pending &pending, quint64 id, bool confirmed, DeviceStruct &record)
{
    int at = -1;
    for (int i = 0; i < pending.changes.size(); ++i) {
        if (pending.changes.at(i).id == id) {
            at = i;
            break;
        }
    }
    if (at < 0)
        return false;
    // Removed before the replay below, so a refused change is not applied again.
    const Change change = pending.changes.takeAt(at);
    if (confirmed) {
        change.redo(pending.said);
        return false;
    }
    DeviceStruct shown = pending.said;
    // Replayed in queue order: if A of A, B, C fails, the record becomes said plus B, then C.
    for (const Change &waiting : std::as_const(pending.changes))
        waiting.redo(shown);
    // Must precede the assignment, which overwrites the record's own fields.
    keepOwnFields(record, shown);
    record = shown;
    return true;
}

} // namespace pendingchanges
