// Runs one whole polling cycle of a controller and waits until it has ended, for
// the tests that poll many or failing devices. `Access` is the test file's
// OrvaneTestAccess with `cycleStart` (what the refresh timer does at the end of
// the pause) and `busy` (a socket job runs).
#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include "orvane.h"

// The controller hands the next job over within the slot that handles a job's end,
// so it is idle only once the whole cycle is done. Waits in a real event loop (the
// test's own sleeps would hold up the simulated devices of the same thread), at
// most `boundMs`; stops the refresh timer afterwards so no cycle starts on its own
// while the test looks at the results. False when the cycle did not end.
template <class Access>
bool runPollingCycle(Orvane &o, int boundMs)
{
    Access::cycleStart(o);
    if (!Access::busy(o))
        return false;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&]() {
        if (!Access::busy(o))
            loop.quit();
    });
    check.start(5);
    QTimer::singleShot(boundMs, &loop, &QEventLoop::quit);
    loop.exec();
    o.refreshTimerStop();
    return !Access::busy(o);
}
