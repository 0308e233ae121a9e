// Runs one whole polling cycle of a controller and waits until it has ended, for
// the tests that poll many or failing devices.
#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include "orvane.h"
#include "orvanetestsetup.h"

// The controller hands the next job over within the slot that handles a job's end,
// so it is idle only once the whole cycle is done. Waits in a real event loop (the
// test's own sleeps would hold up the simulated devices of the same thread), at
// most `boundMs`; stops the refresh timer afterwards so no cycle starts on its own
// while the test looks at the results. False when the cycle did not end.
inline bool runPollingCycle(Orvane &o, int boundMs)
{
    testsetup::cycleStart(o);
    if (!OrvaneTestAccess::busy(o))
        return false;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&]() {
        if (!OrvaneTestAccess::busy(o))
            loop.quit();
    });
    check.start(5);
    QTimer::singleShot(boundMs, &loop, &QEventLoop::quit);
    loop.exec();
    o.refreshTimerStop();
    return !OrvaneTestAccess::busy(o);
}
