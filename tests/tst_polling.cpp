// The polling cycle of the real controller, with its worker thread and sockets, against
// simulated devices on 127.0.0.1: the request bytes, the order of the devices, failed
// contacts and retries, PIN errors, the pause between cycles, kills during a job, and
// the protections that keep jobs, devices and queued commands apart.
#include <QSignalSpy>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "devicesim.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "readoutjob.h"
#include "testlog.h"

using A = OrvaneTestAccess;

void OrvaneTestAccess::setExport(Orvane &o, bool running, int start, int address, int end)
{
    o.d->saveDataRunning = running;
    ReadoutJob &job = *o.d->readout;
    job.jobKind = !running ? ReadoutJob::Kind::None
        : o.d->orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindowSaveDeviceData ? ReadoutJob::Kind::Log
        : o.d->orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_HistorySaveToFile       ? ReadoutJob::Kind::History
                                                                                     : ReadoutJob::Kind::None;
    job.rangeStart = start;
    job.cursor = address;
    job.rangeEnd = end;
}

Q_DECLARE_METATYPE(QList<int>)

namespace {

const QByteArray kState = "$DeviceState$$gs$$sc$";
const int kBound = 20000;

// A device whose state reply asks for nothing further (firmware up to 74 has no extra
// state), so every job is exactly one request.
SimDeviceModel plainModel()
{
    SimDeviceModel m;
    m.firmware = 70;
    return m;
}

// Which simulated device got which request, in arrival order across all devices.
struct RequestLog {
    QList<int> devices;
    QList<QByteArray> requests;
    void watch(DeviceSimulator *sim, int index)
    {
        QObject::connect(sim, &DeviceSimulator::requestReceived, sim, [this, index](const QByteArray &r) {
            devices.append(index);
            requests.append(r);
        });
    }
};

// Rows of addDeviceToOverviewList for one index.
QList<QVariantMap> rowsFor(const QSignalSpy &spy, int index)
{
    QList<QVariantMap> rows;
    for (const QList<QVariant> &args : spy)
        if (args.at(2).toInt() == index)
            rows.append(args.at(0).toMap());
    return rows;
}

bool hasFailedRow(const QSignalSpy &spy, int index)
{
    for (const QVariantMap &row : rowsFor(spy, index))
        if (row.value(QStringLiteral("sensortext1")).toString() == QLatin1String("Connecting failed..."))
            return true;
    return false;
}

} // namespace

class TestPolling : public QObject
{
    Q_OBJECT

    // A controller whose own timers start nothing while a test sets it up. A failed
    // attempt ends after half a second without activity; the tests that hold a job
    // open with a slow answer restore the default watchdog.
    Orvane *makeController()
    {
        auto *o = new Orvane;
        o->startRefreshTimer(0);
        ts::fastWatchdog(*o);
        return o;
    }
    static const char *stateOf(Orvane &o) { return PollScheduler::stateName(A::scheduler(o).state()); }
    static const char *nameOf(PollScheduler::State s) { return PollScheduler::stateName(s); }

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void cleanup() { QSettings(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp")).clear(); }

    // The first request of a job is the state request followed by the PIN block, in one
    // write; the reply is handled and the job ends with the connection closed.
    void firstRequestIsStateWithPinBlock()
    {
        DeviceSimulator sim(plainModel());
        QVERIFY(sim.start());
        sim.model().pin = "4711";
        QScopedPointer<Orvane> o(makeController());
        QSignalSpy jobEnds(o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        QSignalSpy starts(o.data(), &Orvane::startReadingSignal);
        ts::addDeviceAt(*o, "Pond", "127.0.0.1", sim.port(), "4711");

        ts::cycleStart(*o);
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 1, kBound);
        QCOMPARE(sim.requests(), QList<QByteArray>{ "$DeviceState$$gs$$sc$$PW$4711\r\n" });
        QCOMPARE(starts.count(), 1);
        QVERIFY(!A::busy(*o));
        QTRY_COMPARE_WITH_TIMEOUT(sim.openConnectionCount(), 0, kBound);
        QVERIFY(ts::queue(*o).isEmpty());
        // the pause to the next cycle
        QVERIFY(A::timers(*o).refreshTimer->isActive());
        QCOMPARE(A::timers(*o).refreshTimer->interval(), 30000);
    }

    // One cycle visits the enabled devices in list order, one job each, and ends with the
    // cursor on the first enabled device; a shortened pause starts the next cycle.
    void cycleVisitsEnabledDevicesInOrder()
    {
        DeviceSimulatorGroup group;
        QVERIFY(group.start(4, 0, plainModel()));
        RequestLog log;
        QScopedPointer<Orvane> o(makeController());
        QSignalSpy jobEnds(o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        for (int i = 0; i < 4; ++i) {
            log.watch(group.device(i), i);
            ts::addDeviceAt(*o, QStringLiteral("Pond %1").arg(i), "127.0.0.1", group.device(i)->port(),
                         "1234", i != 0 && i != 2);
        }

        ts::cycleStart(*o);
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 2, kBound);
        QTest::qWait(300);
        QCOMPARE(log.devices, (QList<int>{ 1, 3 }));
        QCOMPARE(jobEnds.count(), 2);
        QVERIFY(!A::busy(*o));
        QCOMPARE(A::scheduler(*o).cursor(), 1);
        QCOMPARE(A::timers(*o).refreshTimer->interval(), 30000);

        // The pause between cycles, shortened: the next cycle polls the same devices.
        o->startRefreshTimer(1000);
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 4, kBound);
        QCOMPARE(log.devices, (QList<int>{ 1, 3, 1, 3 }));
        for (const QByteArray &r : log.requests)
            QCOMPARE(r, QByteArray("$DeviceState$$gs$$sc$$PW$1234\r\n"));
        QCOMPARE(A::timers(*o).refreshTimer->interval(), 30000);
    }

    // A refused port: the device is tried once more at once, with its other address;
    // its row shows "Connecting failed..." and the cycle goes on.
    void refusedPortFailsAndCycleGoesOn()
    {
        DeviceSimulatorGroup group;
        QVERIFY(group.start(2, 0, plainModel()));
        group.device(0)->setFaultMode(DeviceSimulator::Refused);
        QScopedPointer<Orvane> o(makeController());
        QSignalSpy rows(o.data(), &Orvane::addDeviceToOverviewList);
        QSignalSpy jobEnds(o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        ts::addDeviceAt(*o, "Gone", "127.0.0.1", group.device(0)->port(), "1234", true,
                     "localhost");
        ts::addDeviceAt(*o, "Pond", "127.0.0.1", group.device(1)->port(), "1234");

        ts::cycleStart(*o);
        QTRY_COMPARE_WITH_TIMEOUT(group.device(1)->requests().size(), 1, kBound);
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(*o), kBound);
        QCOMPARE(jobEnds.count(), 3);  // two failed attempts, then the second device
        QVERIFY(hasFailedRow(rows, 0));
        QCOMPARE(rowsFor(rows, 0).last().value("serialnumber").toString(),
                 QStringLiteral("Connecting failed..."));
        QCOMPARE(rowsFor(rows, 0).last().value("devicewlanstatus").toInt(), 0);
        // given up for this cycle: counters reset, the next attempt starts with the host
        QCOMPARE(ts::records(*o).at(0).timeOutCounter, 0);
        QCOMPARE(ts::useDynDns(*o).at(0), 1);
        QCOMPARE(ts::wlanStatus(*o).at(0), 0);
    }

    // A wrong PIN: the device answers "$PinError$"; the device is marked and the job ends.
    void pinErrorMarksDevice()
    {
        DeviceSimulator sim(plainModel());
        QVERIFY(sim.start());
        QScopedPointer<Orvane> o(makeController());
        QSignalSpy jobEnds(o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        ts::addDeviceAt(*o, "Pond", "127.0.0.1", sim.port(), "9999");
        ts::records(*o)[0].reachCount = 3;
        ts::records(*o)[0].timeOutCounter = 2;

        ts::cycleStart(*o);
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 1, kBound);
        QCOMPARE(sim.requests(), QList<QByteArray>{ "$DeviceState$$gs$$sc$$PW$9999\r\n" });
        QCOMPARE(ts::pinStatus(*o).at(0), 1);
        QCOMPARE(ts::records(*o).at(0).reachCount, 0);
        QCOMPARE(ts::records(*o).at(0).timeOutCounter, 0);
        QCOMPARE(ts::wlanStatus(*o).at(0), 0);
        QVERIFY(ts::queue(*o).isEmpty());
    }

    // A kill keeps the job busy until the killed job has really ended: a poll asked for
    // in between starts nothing, and the killed job's end polls the device again once.
    void killDuringJob()
    {
        DeviceSimulator sim(plainModel());
        QVERIFY(sim.start());
        sim.setFaultMode(DeviceSimulator::NoAnswer);
        QScopedPointer<Orvane> o(makeController());
        ts::setWatchdog(*o, 0, 0);   // the second job must still run after half a second
        QSignalSpy jobEnds(o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        ts::addDeviceAt(*o, "Pond", "127.0.0.1", sim.port(), "1234");
        A::screen(*o).stopReadAll = true;
        A::screen(*o).selected = 0;

        o->readDevices();
        QCOMPARE(stateOf(*o), nameOf(PollScheduler::State::Running));
        QTRY_COMPARE_WITH_TIMEOUT(sim.requests().size(), 1, kBound);
        o->refreshDeviceState();
        QVERIFY(A::busy(*o));
        QCOMPARE(stateOf(*o), nameOf(PollScheduler::State::Stopping));
        o->readDevices();  // as a register writer would
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 1, kBound);
        QTRY_COMPARE_WITH_TIMEOUT(sim.requests().size(), 2, kBound);
        QTest::qWait(500);
        QCOMPARE(sim.connectionCount(), 2);
        QCOMPARE(jobEnds.count(), 1);
        QVERIFY(A::busy(*o));
        QCOMPARE(stateOf(*o), nameOf(PollScheduler::State::Running));
        QCOMPARE(ts::queue(*o), QList<QByteArray>{ kState });
    }

    // refreshTimer firing while a job hangs: the job is killed and its end, not a reply
    // of that job, closes the cycle; the device's counters are its own.
    void stalledJobClosesCycle()
    {
        DeviceSimulatorGroup group;
        QVERIFY(group.start(2, 0, plainModel()));
        group.device(0)->setFaultMode(DeviceSimulator::SlowAnswer);
        group.device(0)->setSlowAnswerDelay(1500);
        group.device(0)->model().pin = "0000";  // the late reply is a PIN error
        QScopedPointer<Orvane> o(makeController());
        ts::setWatchdog(*o, 0, 0);
        QSignalSpy jobEnds(o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        ts::addDeviceAt(*o, "Slow", "127.0.0.1", group.device(0)->port(), "1234");
        ts::addDeviceAt(*o, "Pond", "127.0.0.1", group.device(1)->port(), "1234");

        ts::cycleStart(*o);
        QTRY_COMPARE_WITH_TIMEOUT(group.device(0)->requests().size(), 1, kBound);
        ts::cycleStart(*o);  // the timer fires again while the job waits
        QCOMPARE(stateOf(*o), nameOf(PollScheduler::State::EndingCycle));
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 1, kBound);
        QCOMPARE(stateOf(*o), nameOf(PollScheduler::State::Idle));
        QTest::qWait(2000);
        QCOMPARE(jobEnds.count(), 1);
        QCOMPARE(A::scheduler(*o).cursor(), 0);  // cycle closed: cursor on the first enabled device
        QCOMPARE(group.device(1)->requests().size(), 0);
        QCOMPARE(ts::pinStatus(*o).at(0), 0);
        QCOMPARE(ts::pinStatus(*o).at(1), 0);
        QCOMPARE(A::timers(*o).refreshTimer->interval(), 30000);
    }

    // A device whose address is too short to contact starts no job: it is shown as
    // failed and the cycle goes on; when it is the last one the cycle simply ends.
    void shortAddressIsSkipped()
    {
        DeviceSimulatorGroup group;
        QVERIFY(group.start(2, 0, plainModel()));
        RequestLog log;
        QScopedPointer<Orvane> o(makeController());
        QSignalSpy rows(o.data(), &Orvane::addDeviceToOverviewList);
        QSignalSpy jobEnds(o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        log.watch(group.device(0), 0);
        log.watch(group.device(1), 2);
        ts::addDeviceAt(*o, "A", "127.0.0.1", group.device(0)->port(), "1234");
        ts::addDeviceAt(*o, "Short", "1.2", group.device(0)->port(), "1234");
        ts::addDeviceAt(*o, "B", "127.0.0.1", group.device(1)->port(), "1234");
        ts::addDeviceAt(*o, "Empty", "", group.device(0)->port(), "1234");

        ts::cycleStart(*o);
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 2, kBound);
        QTRY_VERIFY_WITH_TIMEOUT(hasFailedRow(rows, 3), kBound);
        QCOMPARE(log.devices, (QList<int>{ 0, 2 }));
        QVERIFY(hasFailedRow(rows, 1));
        QVERIFY(!A::busy(*o));
        QCOMPARE(A::scheduler(*o).cursor(), 0);

        // the next cycle runs the same way: nothing stalls behind the skipped devices
        o->startRefreshTimer(1000);
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 4, kBound);
        QCOMPARE(log.devices, (QList<int>{ 0, 2, 0, 2 }));
    }

    // A read queued for a device that cannot be reached goes only to that device: at
    // its retry, and, once the cycle has moved on, at that device's next job; the other
    // devices' jobs pass it by. A command whose device left the list is dropped. (A
    // write or action is dropped when its device does not answer: tst_pollreliability.)
    void commandWaitsForItsDevice()
    {
        DeviceSimulatorGroup group;
        QVERIFY(group.start(2, 0, plainModel()));
        group.device(0)->setFaultMode(DeviceSimulator::NoAnswer);
        QScopedPointer<Orvane> o(makeController());
        QSignalSpy emptied(o.data(), &Orvane::cmdBufferEmpty);
        QSignalSpy jobEnds(o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        ts::addDeviceAt(*o, "Mute", "127.0.0.1", group.device(0)->port(), "1234");
        ts::addDeviceAt(*o, "Pond", "127.0.0.1", group.device(1)->port(), "1234");
        const QByteArray read = "$MM$0064$rs$$sc$";
        A::queueCommand(*o, read, 0);
        A::queueCommand(*o, "$MM$0007$rs$$sc$", 7);  // device 7 does not exist

        // The first attempt and its one retry at once, then the cycle moves on.
        ts::cycleStart(*o);
        QTRY_COMPARE_WITH_TIMEOUT(group.device(1)->requests().size(), 1, 3 * kBound);
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(*o), kBound);
        QCOMPARE(group.device(0)->commands(), (QList<QByteArray>{ read, read }));
        QCOMPARE(group.device(1)->commands(), QList<QByteArray>{ kState });
        QCOMPARE(ts::queue(*o), QList<QByteArray>{ read });
        QCOMPARE(ts::queueDevices(*o), QList<int>{ 0 });

        // the device answers again: its next job sends the waiting command first
        group.device(0)->setFaultMode(DeviceSimulator::None);
        emptied.clear();
        o->startRefreshTimer(1000);
        QTRY_COMPARE_WITH_TIMEOUT(group.device(1)->requests().size(), 2, kBound);
        QCOMPARE(group.device(0)->commands(), (QList<QByteArray>{ read, read, read }));
        QCOMPARE(group.device(1)->commands(), (QList<QByteArray>{ kState, kState }));
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(*o), kBound);
        QVERIFY(ts::queue(*o).isEmpty());
        QCOMPARE(emptied.count(), 2);  // once per device
    }

    // A reply that grows without end is given up like a time-out; the cycle goes on.
    void endlessReplyCountsAsTimeOut()
    {
        DeviceSimulatorGroup group;
        QVERIFY(group.start(2, 0, plainModel()));
        group.device(0)->setFaultMode(DeviceSimulator::HugeReply);
        group.device(0)->setHugeReplyBytes(3 * 1024 * 1024);
        QScopedPointer<Orvane> o(makeController());
        QSignalSpy rows(o.data(), &Orvane::addDeviceToOverviewList);
        ts::addDeviceAt(*o, "Flood", "127.0.0.1", group.device(0)->port(), "1234");
        ts::addDeviceAt(*o, "Pond", "127.0.0.1", group.device(1)->port(), "1234");
        ts::records(*o)[0].timeOutCounter = 5;  // one attempt, then move on

        ts::cycleStart(*o);
        QTRY_COMPARE_WITH_TIMEOUT(group.device(1)->requests().size(), 1, kBound);
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(*o), kBound);
        QCOMPARE(group.device(0)->requests().size(), 1);
        QVERIFY(hasFailedRow(rows, 0));
        QCOMPARE(ts::records(*o).at(0).timeOutCounter, 0);
    }

    // The device being polled is removed from the list before its reply arrives: the
    // reply is dropped and touches neither the device now at that index nor the queue
    // of others.
    void replyForRemovedDeviceIsDropped()
    {
        DeviceSimulatorGroup group;
        QVERIFY(group.start(2, 0, plainModel()));
        group.device(0)->setFaultMode(DeviceSimulator::SlowAnswer);
        group.device(0)->setSlowAnswerDelay(800);
        QScopedPointer<Orvane> o(makeController());
        ts::setWatchdog(*o, 0, 0);
        QSignalSpy jobEnds(o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        ts::addDeviceAt(*o, "Removed", "127.0.0.1", group.device(0)->port(), "0000");  // wrong PIN
        ts::addDeviceAt(*o, "Pond", "127.0.0.1", group.device(1)->port(), "1234");

        ts::cycleStart(*o);
        QTRY_COMPARE_WITH_TIMEOUT(group.device(0)->requests().size(), 1, kBound);
        ts::devices(*o).removeFirst();
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 1, kBound);
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(*o), kBound);
        QCOMPARE(ts::pinStatus(*o).at(0), 0);
        QVERIFY(ts::queue(*o).isEmpty());
    }

    // The open screen chooses the request of each poll; a queued command goes first.
    void requestChosenByScreen_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QByteArray>("queued");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("refreshInterval");

        QTest::newRow("sensor screen") << 24 << QByteArray() << QByteArray("$HS$2$0$1$gs$$sc$") << 30000;
        QTest::newRow("sensor history table") << 23 << QByteArray() << QByteArray("$HS$2$0$1$gs$$sc$")
                                              << 30000;
        QTest::newRow("event history") << 15 << QByteArray() << QByteArray("$History$300$gs$$sc$") << 7000;
        QTest::newRow("timer table") << 3 << QByteArray() << QByteArray("$GetTimerTable$$gs$$sc$") << 7000;
        QTest::newRow("device window") << 21 << QByteArray() << kState << 7000;
        QTest::newRow("queued command first") << 24 << QByteArray("$MM$0007$rs$$sc$")
                                              << QByteArray("$MM$0007$rs$$sc$") << 7000;
    }
    void requestChosenByScreen()
    {
        QFETCH(int, window);
        QFETCH(QByteArray, queued);
        QFETCH(QByteArray, command);
        QFETCH(int, refreshInterval);

        DeviceSimulator sim(plainModel());
        QVERIFY(sim.start());
        sim.setFaultMode(DeviceSimulator::NoAnswer);
        QScopedPointer<Orvane> o(makeController());
        ts::addDeviceAt(*o, "Pond", "127.0.0.1", sim.port(), "1234");
        A::screen(*o).stopReadAll = true;
        A::screen(*o).selected = 0;
        o->setOrvaneWindow(window);
        ts::setWindowParameters(*o, 2, 1, 300);
        if (!queued.isEmpty())
            A::queueCommand(*o, queued, 0);
        o->startRefreshTimer(7000);

        o->readDevices();
        QTRY_COMPARE_WITH_TIMEOUT(sim.commands().size(), 1, kBound);
        QCOMPARE(sim.commands().first(), command);
        QCOMPARE(ts::queue(*o), QList<QByteArray>{ command });  // queued until its reply
        QCOMPARE(A::timers(*o).refreshTimer->interval(), refreshInterval);
    }

    // Reachability of a device that answered before and then stops: one less at every
    // poll start and every time-out; the overview value follows from 1 down.
    void reachCountsDown()
    {
        DeviceSimulator sim(plainModel());
        QVERIFY(sim.start());
        sim.setFaultMode(DeviceSimulator::NoAnswer);
        QScopedPointer<Orvane> o(makeController());
        ts::addDeviceAt(*o, "Pond", "127.0.0.1", sim.port(), "1234");
        ts::records(*o)[0].reachCount = 3;
        ts::wlanStatus(*o)[0] = 1;

        ts::cycleStart(*o);
        QTRY_COMPARE_WITH_TIMEOUT(sim.requests().size(), 1, kBound);
        QCOMPARE(ts::records(*o).at(0).reachCount, 2);
        QCOMPARE(ts::wlanStatus(*o).at(0), 1);
        // time-out (1), then the immediate retry starts (0)
        QTRY_COMPARE_WITH_TIMEOUT(sim.requests().size(), 2, kBound);
        QCOMPARE(ts::records(*o).at(0).reachCount, 0);
        QCOMPARE(ts::wlanStatus(*o).at(0), 0);
        QCOMPARE(ts::records(*o).at(0).timeOutCounter, 1);
    }

    // A reset during a job waits for the killed job's end, then forgets all reachability
    // and starts a fresh cycle at the first enabled device.
    void resetDuringJob()
    {
        DeviceSimulatorGroup group;
        QVERIFY(group.start(2, 0, plainModel()));
        group.device(0)->setFaultMode(DeviceSimulator::SlowAnswer);
        group.device(0)->setSlowAnswerDelay(1500);
        QScopedPointer<Orvane> o(makeController());
        ts::setWatchdog(*o, 0, 0);
        QSignalSpy jobEnds(o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        ts::addDeviceAt(*o, "A", "127.0.0.1", group.device(0)->port(), "1234");
        ts::addDeviceAt(*o, "B", "127.0.0.1", group.device(1)->port(), "1234");
        ts::records(*o)[1].reachCount = 3;
        ts::useDynDns(*o)[1] = 0;
        A::queueCommand(*o, "$MM$0007$rs$$sc$", 1);

        ts::cycleStart(*o);
        QTRY_COMPARE_WITH_TIMEOUT(group.device(0)->requests().size(), 1, kBound);
        o->resetDeviceState();
        QVERIFY(A::busy(*o));
        QCOMPARE(stateOf(*o), nameOf(PollScheduler::State::Resetting));
        ts::cycleStart(*o);  // a refresh tick does not undo the reset asked for
        QCOMPARE(stateOf(*o), nameOf(PollScheduler::State::Resetting));
        QCOMPARE(ts::records(*o).at(1).reachCount, 3);  // nothing reset before the end
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 1, kBound);
        QCOMPARE(ts::records(*o).at(1).reachCount, 0);
        QCOMPARE(ts::useDynDns(*o).at(1), 1);
        QTRY_COMPARE_WITH_TIMEOUT(group.device(0)->requests().size(), 2, kBound);
        QCOMPARE(group.device(0)->commands().last(), kState);
        QCOMPARE(group.device(1)->requests().size(), 0);
    }

    // Opening the device window kills a running job; its end continues the cycle. While
    // idle only the window number changes.
    void deviceWindowKillsRunningJob()
    {
        DeviceSimulatorGroup group;
        QVERIFY(group.start(2, 0, plainModel()));
        group.device(0)->setFaultMode(DeviceSimulator::NoAnswer);
        QScopedPointer<Orvane> o(makeController());
        QSignalSpy jobEnds(o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        ts::addDeviceAt(*o, "A", "127.0.0.1", group.device(0)->port(), "1234");
        ts::addDeviceAt(*o, "B", "127.0.0.1", group.device(1)->port(), "1234");

        o->setOrvaneWindow(21);
        QTest::qWait(200);
        QCOMPARE(jobEnds.count(), 0);
        QCOMPARE(group.device(0)->requests().size(), 0);

        ts::cycleStart(*o);
        QTRY_COMPARE_WITH_TIMEOUT(group.device(0)->requests().size(), 1, kBound);
        o->setOrvaneWindow(21);
        QTRY_COMPARE_WITH_TIMEOUT(group.device(1)->requests().size(), 1, kBound);
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 2, kBound);
        QCOMPARE(group.device(0)->requests().size(), 1);
    }

    // The sensor screen opened while the device window's state read still runs: that
    // read is stopped and the sensor history is asked for at once, with the span the
    // screen set, not at the next poll. Announcing the screen again while the history
    // read runs stops nothing.
    void sensorScreenStopsTheStateRead()
    {
        DeviceSimulator sim(plainModel());
        QVERIFY(sim.start());
        sim.setFaultMode(DeviceSimulator::NoAnswer);
        QScopedPointer<Orvane> o(makeController());
        ts::setWatchdog(*o, 0, 0);
        o->startRefreshTimer(30000);
        QSignalSpy jobEnds(o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        ts::addDeviceAt(*o, "Pond", "127.0.0.1", sim.port(), "1234");
        o->stopReadAllDevices(QStringLiteral("Pond"));
        o->setOrvaneWindow(21);
        o->readDevices();
        QTRY_COMPARE_WITH_TIMEOUT(sim.commands().size(), 1, kBound);
        QCOMPARE(sim.commands().first(), kState);

        // the history read answers late, so that it still runs when announced again
        sim.setFaultMode(DeviceSimulator::SlowAnswer);
        sim.setSlowAnswerDelay(1500);
        o->setOrvaneWindow(24);
        // as the sensor window reports its selectors: the queue is emptied, the span kept
        o->setSensorSteckplatzToRead(2);
        o->sendChangeSensorReadDauer(3);
        QTRY_COMPARE_WITH_TIMEOUT(sim.commands().size(), 2, kBound);
        QCOMPARE(sim.commands().at(1), QByteArray("$HS$1$0$3$gs$$sc$"));
        QCOMPARE(jobEnds.count(), 1);

        o->setOrvaneWindow(24);
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 2, kBound);
        QTest::qWait(300);
        QCOMPARE(sim.commands().size(), 2);
    }

    // In the background a cycle that ends by wrapping waits much longer for the next.
    void backgroundPause()
    {
        DeviceSimulatorGroup group;
        QVERIFY(group.start(3, 0, plainModel()));
        QScopedPointer<Orvane> o(makeController());
        QSignalSpy jobEnds(o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        for (int i = 0; i < 3; ++i)
            ts::addDeviceAt(*o, QStringLiteral("P%1").arg(i), "127.0.0.1", group.device(i)->port(),
                         "1234", i != 2);
        o->sendAppToBackground(QStringLiteral("back"));

        ts::cycleStart(*o);
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 2, kBound);
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(*o), kBound);
        QCOMPARE(A::timers(*o).refreshTimer->interval(), 3000000);
        QCOMPARE(A::scheduler(*o).cursor(), 0);

        // back in front: polled at once, the normal pause again
        o->handleAppActiveState(0);
        QVERIFY(!A::screen(*o).appInactive);
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 3, kBound);
        QCOMPARE(A::timers(*o).refreshTimer->interval(), 30000);
    }

    // A job of an export that ends without its page or block asks for it again (queued,
    // with a job of its own) only while the export still runs and has pages left: the
    // history export counts entries from 0 and blocks to its end, the data export reads
    // log addresses, its range may wrap around the log's end or start at address 0.
    void exportPageAskedAgain_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("end");
        QTest::addColumn<QByteArray>("again");   // empty: nothing asked again
        const QByteArray none;
        QTest::newRow("history, blocks left") << 16 << true << 0 << 300 << 10 << QByteArray("$History$300$gs$$sc$");
        QTest::newRow("history, at the end") << 16 << true << 0 << 1000 << 10 << none;
        QTest::newRow("history, cancelled") << 16 << true << -1 << 300 << 10 << none;
        QTest::newRow("history, finished") << 16 << false << 0 << 300 << 10 << none;
        QTest::newRow("data, pages left") << 22 << true << 4096 << 6144 << 16384
                                          << QByteArray("$do$12\r$pl$6144\r$do$$sc$");
        QTest::newRow("data, range wraps") << 22 << true << 0x7FF000 << 2048 << 16384
                                           << QByteArray("$do$12\r$pl$2048\r$do$$sc$");
        QTest::newRow("data, from the log's first address") << 22 << true << 0 << 2048 << 16384
                                                            << QByteArray("$do$12\r$pl$2048\r$do$$sc$");
        QTest::newRow("data, at the end") << 22 << true << 4096 << 16384 << 16384 << none;
        QTest::newRow("data, wrapped range at the end") << 22 << true << 0x7FF000 << 16384 << 16384 << none;
        QTest::newRow("data, cancelled") << 22 << true << -1 << 6144 << 16384 << none;
    }
    void exportPageAskedAgain()
    {
        QFETCH(int, window);
        QFETCH(bool, running);
        QFETCH(int, start);
        QFETCH(int, address);
        QFETCH(int, end);
        QFETCH(QByteArray, again);

        DeviceSimulator sim(plainModel());
        QVERIFY(sim.start());
        sim.setFaultMode(DeviceSimulator::NoAnswer);
        QScopedPointer<Orvane> o(makeController());
        QSignalSpy jobEnds(o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        ts::addDeviceAt(*o, "Pond", "127.0.0.1", sim.port(), "1234");
        A::screen(*o).stopReadAll = true;
        A::screen(*o).selected = 0;
        ts::openSlot(*o, 0);
        o->setOrvaneWindow(window);
        A::setExport(*o, running, start, address, end);
        A::queueCommand(*o, "$History$200$gs$$sc$", 0);

        o->readDevices();
        QTRY_COMPARE_WITH_TIMEOUT(sim.requests().size(), 1, kBound);
        o->refreshDeviceState();  // the job ends without the block
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 1, kBound);
        QList<QByteArray> expected{ "$History$200$gs$$sc$" };
        if (!again.isEmpty())
            expected << again;
        QCOMPARE(ts::queue(*o), expected);
        QCOMPARE(A::timers(*o).refreshTimer->interval(), again.isEmpty() ? 30000 : 2000);
        // Asked again, the queue's head goes out at once with a job of its own.
        if (!again.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(sim.requests().size(), 2, kBound);
    }

    // A saved device beyond the device slots has no record: it is asked for register 0
    // only, and nothing indexes past the per-device lists.
    void deviceBeyondTheSlots()
    {
        DeviceSimulator sim(plainModel());
        QVERIFY(sim.start());
        QScopedPointer<Orvane> o(makeController());
        QSignalSpy jobEnds(o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        for (int i = 0; i < Orvane::DeviceSlotCount; ++i)
            ts::addDeviceAt(*o, QStringLiteral("Off %1").arg(i), "127.0.0.1", sim.port(), "1234", false);
        ts::addDeviceAt(*o, "Far", "127.0.0.1", sim.port(), "1234");

        // The device past the usual slot count has a slot of its own and is polled as
        // any other device.
        QCOMPARE(A::deviceSlots(*o).size(), Orvane::DeviceSlotCount + 1);
        ts::cycleStart(*o);
        QTRY_VERIFY_WITH_TIMEOUT(jobEnds.count() >= 1 && !A::busy(*o), kBound);
        QVERIFY(!sim.commands().isEmpty());
        QCOMPARE(sim.commands().first(), QByteArray("$DeviceState$$gs$$sc$"));
        QCOMPARE(ts::wlanStatus(*o).at(Orvane::DeviceSlotCount), 1);
        QCOMPARE(ts::pinStatus(*o).at(Orvane::DeviceSlotCount), 0);
    }
};

QTEST_GUILESS_MAIN(TestPolling)
#include "tst_polling.moc"
