#ifndef SHOWNREADS_H
#define SHOWNREADS_H

// The reads the shown device's screen is owed apart from the polling (the rule is
// ReadsOwed), wired to the controller's queue and jobs:
// - a command left the queue (commandLeft): an action the shown device accepted owes its
//   screen a read of the device, a moment (ReadAfterActionsMs) after the last of its
//   changes left, whatever became of them;
// - a request went out (requestOut): a read of the device pays what was owed;
// - the controller keeps a refresh asked while the shown device's commands hold the job
//   (owe, RefreshAsked);
// - at a job's end, and once the moment after accepted actions has come, the shown
//   device is read when a read of it is owed and due (readIfDue);
// - opening another device forgets them all, and so does polling every device again.
// The controller reaches the unit through the port it makes with it (orvane_core.cpp).

#include <QByteArray>
#include <QTimer>

#include <functional>

#include "readsowed.h"

class ShownReads
{
public:
    struct Port
    {
        // The device shown alone while it is in the saved list, else -1 (every device is
        // polled, or the shown one left the list).
        std::function<int()> shownDevice;
        // A write or action of `device` waits: queued, or on the wire of its running job.
        std::function<bool(int device)> changesWait;
        // Reads the shown device now (a refresh).
        std::function<void()> read;
    };

    // The pause after the last change of accepted actions before the device is read.
    static constexpr int ReadAfterActionsMs = 1200;

    explicit ShownReads(Port port);

    // A command of `device` left the queue (`accepted`: the device confirmed it).
    void commandLeft(int device, const QByteArray &bytes, bool accepted);
    // A request went out to `device`.
    void requestOut(int device, const QByteArray &payload);
    void owe(int device, ReadsOwed::Why why) { reads.owe(device, why); }
    void forgetAll() { reads.forgetAll(); }
    // Reads the shown device when a read of it is owed and due (`momentCome`: the pause
    // after its accepted actions has passed).
    void readIfDue(bool momentCome);

    const ReadsOwed &owed() const { return reads; }
    // Active while the read after accepted actions waits for its moment.
    const QTimer &pause() const { return timer; }

private:
    Port port;
    ReadsOwed reads;
    QTimer timer;
};

#endif // SHOWNREADS_H
