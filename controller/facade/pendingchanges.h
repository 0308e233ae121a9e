// The changes of a device sent and not yet confirmed, and the device's own values
// beside them. A writer puts the value the user picked into the record at once (the
// screens show it while it waits, and the next write of the same register builds on it);
// the device's values are kept beside it from that moment. A confirmed change goes into
// the device's values; a change the device refused, refused for the PIN or left
// unanswered leaves the record as the device's values with the changes still waiting on
// top: what the screens then show as the device's value is what the device said.
#pragma once

#include <QList>
#include <QtGlobal>

#include <functional>

#include "records.h"

namespace pendingchanges {

// What a change does to a record (the writer's own update, played again).
using Redo = std::function<void(DeviceStruct &)>;

struct Change
{
    quint64 id = 0;
    Redo redo;
};

struct Pending
{
    QList<Change> changes;
    // The device's values while changes wait; meaningless when none does.
    DeviceStruct said;

    bool waiting() const { return !changes.isEmpty(); }
};

// The change `id` was queued; `before` is the record as it was before the writer
// changed it (the device's values when nothing else waits).
void note(Pending &pending, quint64 id, const DeviceStruct &before, Redo redo);

// A reply of the device changed the record: the same reply goes into the device's
// values (`apply` updates a record as the reply does).
void replied(Pending &pending, const std::function<void(DeviceStruct &)> &apply);

// The change `id` left the queue, confirmed or not. Returns true when `record` was put
// back to the device's values (a change of it not confirmed); the fields the device
// never sends in its state (reachability, timer tables read on their own) stay as the
// record holds them.
bool settle(Pending &pending, quint64 id, bool confirmed, DeviceStruct &record);

} // namespace pendingchanges
