// A full list of 200 devices, half of them failing, polled by the real controller for
// whole cycles on 127.0.0.1: every cycle completes, each device shows its own state,
// and the memory does not grow from cycle to cycle.
#include <QSettings>
#include <QSignalSpy>
#include <QTest>


#include "devicesim.h"
#include "loopbackdevice.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "pollingcycle.h"
#include "processmemory.h"
#include "testlog.h"

// AddressSanitizer keeps freed memory in its quarantine: resident sizes say nothing then.
#if defined(__SANITIZE_ADDRESS__)
#define ORVANE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANE_ASAN 1
#endif
#endif
#ifndef ORVANE_ASAN
#define ORVANE_ASAN 0
#endif

namespace {

constexpr int kDevices = 200;
constexpr int kSerialA = 40123;   // the simulator group counts serial numbers up from here
// One cycle of 200 devices takes seconds, plus the watchdog waits of the silent
// devices; the bound leaves room for slow machines and the sanitizer build.
constexpr int kCycleBound = 200000;

// The even-numbered devices fail. A failed attempt of a silent or flooding device ends
// at the watchdog, so only three of them fail at the socket, with their retries cut
// short to keep the test's time in bounds: one that never
// answers (two attempts: it is tried again with its other address), a refused one and
// one that floods the connection (one attempt each). Of the others every fifth
// answers slowly (within the watchdog) and the rest refuse the PIN. The last device
// of the list answers: when the last device times out, the controller starts the
// next cycle at once instead of pausing, and a cycle would never be seen to end.
enum class Kind { Healthy, Silent, Refused, Flood, Slow, WrongPin };

Kind kindOf(int i, bool withWatchdogFaults)
{
    if (i % 2 == 1)
        return Kind::Healthy;
    if (withWatchdogFaults && i == 100)
        return Kind::Silent;
    if (withWatchdogFaults && i == 50)
        return Kind::Refused;
    if (withWatchdogFaults && i == 150)
        return Kind::Flood;
    return (i / 2) % 5 == 1 ? Kind::Slow : Kind::WrongPin;
}

bool answers(Kind k) { return k == Kind::Healthy || k == Kind::Slow; }
bool timesOut(Kind k) { return k == Kind::Silent || k == Kind::Refused || k == Kind::Flood; }

// 200 simulated devices (firmware below 75 has no extra state: one reply per job
// keeps the test short, as every reply makes the controller rebuild all 200 rows).
bool startDevices(DeviceSimulatorGroup &group, bool withWatchdogFaults)
{
    SimDeviceModel model;
    model.firmware = 74;
    if (!group.start(kDevices, 0, model))
        return false;
    for (int i = 0; i < kDevices; ++i) {
        DeviceSimulator *sim = group.device(i);
        switch (kindOf(i, withWatchdogFaults)) {
        case Kind::Healthy: break;
        case Kind::Silent: sim->setFaultMode(DeviceSimulator::NoAnswer); break;
        case Kind::Refused: sim->setFaultMode(DeviceSimulator::Refused); break;
        case Kind::Flood:
            sim->setHugeReplyBytes(2 * 1024 * 1024);   // beyond what the worker accepts
            sim->setFaultMode(DeviceSimulator::HugeReply);
            break;
        case Kind::Slow:
            sim->setSlowAnswerDelay(150);
            sim->setFaultMode(DeviceSimulator::SlowAnswer);
            break;
        case Kind::WrongPin: sim->model().pin = "0000"; break;
        }
    }
    return true;
}

// Jobs of one cycle: one per device that answers (also with a PIN error), two for the
// silent device, one for each device given up after one attempt.
int jobsPerCycle(bool withWatchdogFaults)
{
    int jobs = 0;
    for (int i = 0; i < kDevices; ++i)
        jobs += kindOf(i, withWatchdogFaults) == Kind::Silent ? 2 : 1;
    return jobs;
}


// The last overview row of every device. Only the last one is kept: a cycle of 200
// devices emits tens of thousands of rows (every reply rebuilds all of them), which a
// signal spy would hold on to and so swamp the memory figures.
struct LastRows
{
    QHash<int, QVariantMap> rows;
    void watch(Orvane &o)
    {
        QObject::connect(&o, &Orvane::addDeviceToOverviewList, &o,
                         [this](const QVariantMap &row, int, int index, int) { rows.insert(index, row); });
    }
};

// Runs `cycles` whole cycles and checks after each that every device shows its own
// state and that only the state requests of devices that timed out stay queued.
// `afterCycle` runs after each cycle's checks.
template <class AfterCycle>
void pollCycles(DeviceSimulatorGroup &group, bool withWatchdogFaults, int cycles, AfterCycle afterCycle)
{
    Orvane o;
    o.startRefreshTimer(0);
    // A failed attempt ends after 1 s without activity instead of 4 s (the slow
    // devices answer after 150 ms).
    ts::setWatchdog(o, 1000, 2000);
    for (int i = 0; i < kDevices; ++i)
        ts::addDevice(o, QStringLiteral("Device %1").arg(i), group.device(i)->port());
    QSignalSpy jobEnds(&o, &Orvane::qmlWorkerDisconnectedSignal);
    LastRows rows;
    rows.watch(o);

    for (int c = 0; c < cycles; ++c) {
        jobEnds.clear();
        rows.rows.clear();
        for (int i = 0; i < kDevices; ++i) {
            const Kind k = kindOf(i, withWatchdogFaults);
            // Every cycle alike: not held back from the cycle before.
            if (k == Kind::Refused || k == Kind::Flood)
                ts::oneAttemptLeft(o, i);   // given up after the next attempt
            else if (k == Kind::Silent)
                ts::twoAttemptsLeft(o, i);  // after the next two
        }
        QVERIFY2(runPollingCycle(o, kCycleBound), qPrintable(QStringLiteral("cycle %1 did not end").arg(c)));
        QCOMPARE(jobEnds.count(), jobsPerCycle(withWatchdogFaults));
        for (int i = 0; i < kDevices; ++i) {
            const Kind k = kindOf(i, withWatchdogFaults);
            const QVariantMap row = rows.rows.value(i);
            const QByteArray what = QStringLiteral("cycle %1 device %2").arg(c).arg(i).toUtf8();
            if (answers(k)) {
                QVERIFY2(row.value("serialnumber").toString() == QStringLiteral("SN: %1").arg(kSerialA + i), what);
                QVERIFY2(ts::wlanStatusOf(o, i) == 1 && ts::pinStatusOf(o, i) == 0, what);
            } else if (k == Kind::WrongPin) {
                QVERIFY2(row.value("pinstatus").toInt() == 1 && ts::wlanStatusOf(o, i) == 0, what);
            } else {
                QVERIFY2(row.value("serialnumber").toString() == QLatin1String("Connecting failed..."), what);
                QVERIFY2(ts::wlanStatusOf(o, i) == 0 && ts::pinStatusOf(o, i) == 0, what);
            }
        }
        // The state request of a device that timed out waits for that device's next
        // job; nothing else stays queued, and nothing piles up from cycle to cycle.
        QCOMPARE(ts::queue(o).size(), ts::queueDevices(o).size());
        for (int k = 0; k < ts::queue(o).size(); ++k) {
            QCOMPARE(ts::queue(o).at(k), QByteArray("$DeviceState$$gs$$sc$"));
            const int device = ts::queueDevices(o).at(k);
            QVERIFY2(timesOut(kindOf(device, withWatchdogFaults)), QByteArray::number(device));
            QCOMPARE(ts::queueDevices(o).count(device), 1);
        }
        // The simulators keep every request they received; that log is the test's, not
        // the controller's.
        for (DeviceSimulator *sim : group.devices())
            sim->clearRequests();
        afterCycle(c);
    }
}

} // namespace

class TestFaultCycles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void cleanup() { QSettings(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp")).clear(); }

    void halfFaultyListCompletesCycles();
    void memoryStaysFlatOverCycles();
};

// Half of 200 devices fail, three of them at the socket: every cycle ends, after
// exactly the jobs the devices call for, with each device's own state in its row.
void TestFaultCycles::halfFaultyListCompletesCycles()
{
    DeviceSimulatorGroup group;
    QVERIFY(startDevices(group, true));
    pollCycles(group, true, 2, [](int) {});
}

// The heap in use and the resident size after a warm-up cycle and after each of
// four more: a leak per job, or a buffer or queue that keeps growing, would show here.
void TestFaultCycles::memoryStaysFlatOverCycles()
{
#if ORVANE_ASAN
    QSKIP("memory figures are not comparable under AddressSanitizer: its quarantine keeps freed memory");
#endif
    if (processMemory().heapKiB <= 0)
        QSKIP("the heap in use is known only with the GNU C library");
    DeviceSimulatorGroup group;
    QVERIFY(startDevices(group, false));
    QList<long> heap, resident;
    pollCycles(group, false, 5, [&](int) {
        const ProcessMemory m = processMemory();
        heap.append(m.heapKiB);
        resident.append(m.rssKiB);
    });
    QCOMPARE(heap.size(), 5);
    const auto join = [](const QList<long> &values) {
        QStringList l;
        for (long v : values)
            l << QString::number(v);
        return l.join(QLatin1Char(' '));
    };
    const QString figures = QStringLiteral("heap KiB after each cycle: %1; resident KiB: %2").arg(join(heap), join(resident));
    qInfo("%s", qPrintable(figures));
    // 800 jobs over the four cycles after the warm-up: a leak of even one small reply
    // (about a kilobyte) per job would add 800 KiB to the heap. Growth of the heap is
    // otherwise a few tens of KiB at most (allocator and Qt bookkeeping).
    QVERIFY2(heap.last() - heap.first() < 256, qPrintable(figures));
    // The resident size may still settle after the warm-up, never by megabytes.
    QVERIFY2(resident.last() - resident.first() < 8 * 1024, qPrintable(figures));
}

QTEST_MAIN(TestFaultCycles)
#include "tst_faultcycles.moc"
