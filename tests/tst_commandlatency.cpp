// A command the user gives reaches the device soon, also when it is queued in the
// moment a job of that device is closing its connection after the last reply: the
// real controller and its worker thread against simulated devices on 127.0.0.1.
// Without a job of its own such a command would wait for the device's next turn,
// that is for the 30 s pause between cycles; the bound below is well inside it.
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "devicesim.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "testlog.h"

using A = OrvaneTestAccess;

namespace {

constexpr int kBound = 60000;       // anything that merely has to happen
constexpr int kSoonBound = 10000;   // the cycle pause is 30000 ms

const QByteArray kStateRequest("$DeviceState$$gs$$sc$");

enum Command { BeltOn, BeltOff, RegisterWrite };

QByteArray expectedBytes(Command c)
{
    switch (c) {
    case BeltOn: return QByteArray("$do$7\r$pl$30\r$do$$sc$");
    case BeltOff: return QByteArray("$do$7\r$pl$0\r$do$$sc$");
    case RegisterWrite: return QByteArray("$wrmm$0080000000a5$ws$$sc$");
    }
    return {};
}

void give(Orvane &o, Command c)
{
    switch (c) {
    case BeltOn: o.on_sendActionCommand_clicked(7, 30); break;
    case BeltOff: o.on_sendActionCommand_clicked(7, 0); break;
    case RegisterWrite: o.writeMemoryMapRegister(128, 0xA5); break;
    }
}

struct Devices
{
    DeviceSimulatorGroup group;
    QScopedPointer<Orvane> o;
    QList<int> jobs;   // the device of every job start

    bool start(int n)
    {
        if (!group.start(n))
            return false;
        o.reset(new Orvane);
        o->startRefreshTimer(0);
        for (int i = 0; i < n; ++i)
            ts::addDevice(*o, QStringLiteral("Pond %1").arg(i), group.device(i)->port());
        QObject::connect(o.data(), &Orvane::startReadingSignal, o.data(),
                         [this]() { jobs.append(A::scheduler(*o).cursor()); });
        return true;
    }
    // Gives `c` once, in the moment the controller asks the worker to close the
    // connection of a job of `device` after its last reply.
    void giveWhenClosing(int device, Command c)
    {
        auto fired = std::make_shared<bool>(false);
        QObject::connect(o.data(), &Orvane::emit_disconnectWorkerSocket, o.data(),
                         [this, device, c, fired]() {
                             if (*fired || A::scheduler(*o).cursor() != device)
                                 return;
                             *fired = true;
                             give(*o, c);
                         });
    }
};

} // namespace

class TestCommandLatency : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void cleanup() { QSettings(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp")).clear(); }

    void shownDeviceGetsCommandQueuedAsItsJobCloses_data();
    void shownDeviceGetsCommandQueuedAsItsJobCloses();
    void cycleCarriesCommandQueuedAsAJobCloses();
    void commandAfterOpeningAnotherDeviceReachesIt_data();
    void commandAfterOpeningAnotherDeviceReachesIt();
    void changeLeftByAJobTheRefreshTimerEndsGoesOutAtOnce();
    void outputWindowReadsTheDeviceWhenItOpens();
    void screenRequestAfterANameWriteGoesOut_data();
    void screenRequestAfterANameWriteGoesOut();
};

void TestCommandLatency::shownDeviceGetsCommandQueuedAsItsJobCloses_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("output on") << int(BeltOn);
    QTest::newRow("output off") << int(BeltOff);
    QTest::newRow("register write") << int(RegisterWrite);
}

// The device window polls one device; the user's command comes while the poll's
// connection closes. It goes out with a job of its own at once, exactly once, and
// the device's later polls carry no copy of it.
void TestCommandLatency::shownDeviceGetsCommandQueuedAsItsJobCloses()
{
    QFETCH(int, command);
    const QByteArray expected = expectedBytes(Command(command));
    Devices f;
    QVERIFY(f.start(2));
    Orvane &o = *f.o;
    DeviceSimulator *shown = f.group.device(1);
    ts::showDevice(o, 1);
    f.giveWhenClosing(1, Command(command));

    o.refreshDeviceState();
    QTRY_VERIFY_WITH_TIMEOUT(shown->commands().contains(expected), kSoonBound);
    QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o) && ts::queue(o).isEmpty(), kBound);

    QCOMPARE(shown->commands().count(expected), 1);
    QVERIFY(shown->commands().indexOf(kStateRequest) < shown->commands().indexOf(expected));
    QVERIFY(f.group.device(0)->commands().isEmpty());
    for (int device : f.jobs)
        QCOMPARE(device, 1);
}

// In the cycle, a command queued for the polled device while its job closes goes to
// that device before the cycle moves on; the other devices are polled as always.
void TestCommandLatency::cycleCarriesCommandQueuedAsAJobCloses()
{
    Devices f;
    QVERIFY(f.start(3));
    Orvane &o = *f.o;
    ts::openSlot(o, 0);   // the screen of the first device is shown
    f.giveWhenClosing(0, BeltOn);
    const QByteArray expected = expectedBytes(BeltOn);

    ts::cycleStart(o);
    QTRY_VERIFY_WITH_TIMEOUT(f.group.device(0)->commands().contains(expected), kSoonBound);
    QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o) && f.group.device(2)->commands().contains(kStateRequest), kBound);
    o.refreshTimerStop();

    QCOMPARE(f.jobs, (QList<int>{ 0, 0, 1, 2 }));
    const QList<QByteArray> first = f.group.device(0)->commands();
    QCOMPARE(first.count(expected), 1);
    QVERIFY(first.indexOf(kStateRequest) < first.indexOf(expected));
    for (int i : { 1, 2 }) {
        QCOMPARE(f.group.device(i)->commands().count(kStateRequest), 1);
        QVERIFY(!f.group.device(i)->commands().contains(expected));
    }
    QVERIFY(ts::queue(o).isEmpty());
}

void TestCommandLatency::commandAfterOpeningAnotherDeviceReachesIt_data()
{
    QTest::addColumn<bool>("windowOpened");
    QTest::addColumn<int>("command");
    for (int command : { int(BeltOn), int(RegisterWrite) }) {
        const char *name = command == BeltOn ? "action" : "register write";
        // The shell's calls of a tap on B's row: the overview's selection, then the
        // device window (announced, extra state asked for, refreshed), which ends A's job.
        QTest::addRow("%s, device window opened while A's job ends", name) << true << command;
        // Only the row's selection so far: A's job still waits for its answer, which
        // comes after the command was given and is followed by A's extra-state request.
        QTest::addRow("%s, row tapped while A's answer is still to come", name) << false << command;
    }
}

// The cycle polls device A, which answers slowly; the user opens device B and gives a
// command before A's job has ended. The command reaches B, once, and never A (neither
// on A's open connection nor later); A's answer is stored as A's.
void TestCommandLatency::commandAfterOpeningAnotherDeviceReachesIt()
{
    QFETCH(bool, windowOpened);
    QFETCH(int, command);
    Devices f;
    QVERIFY(f.start(2));
    Orvane &o = *f.o;
    DeviceSimulator *a = f.group.device(0);
    DeviceSimulator *b = f.group.device(1);
    a->model().serial = 111;
    b->model().serial = 222;
    a->setSlowAnswerDelay(1500);
    a->setFaultMode(DeviceSimulator::SlowAnswer);
    const QByteArray expected = expectedBytes(Command(command));

    ts::cycleStart(o);
    QTRY_VERIFY_WITH_TIMEOUT(a->commands().contains(kStateRequest), kBound);
    QVERIFY(A::busy(o));

    o.stopReadAllDevices(QStringLiteral("Pond 1"));
    if (windowOpened) {
        o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindow);
        o.resetReadDeviceExtraState();
        o.refreshDeviceState();
    }
    give(o, Command(command));
    QVERIFY(A::busy(o));   // A's job has not ended yet

    QTRY_VERIFY_WITH_TIMEOUT(b->commands().contains(expected), kSoonBound);
    // (A's request that its ended job left unanswered waits for A's next turn.)
    QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o) && !ts::queueDevices(o).contains(1), kBound);
    a->setFaultMode(DeviceSimulator::None);

    QCOMPARE(b->commands().count(expected), 1);
    QVERIFY(!a->commands().contains(expected));
    if (!windowOpened) {
        // A's answer arrived after B was chosen: it is A's, and A's follow-up went to A.
        QCOMPARE(ts::records(o)[0].sno, 111);
        QVERIFY(a->commands().contains("$DeviceExtraState$$gs$$sc$"));
        // A's connection closed after its last answer; nothing held it open for B's
        // command until the watchdog ended it as a time-out.
        QCOMPARE(ts::records(o)[0].timeOutCounter, 0);
    }
    QVERIFY(ts::records(o)[1].sno != 111);
}

// The refresh timer fires while device 1's job waits for a slow answer, with an action
// for device 1 queued behind it: the timer ends that job, and the action goes out at
// once with a job of device 1 (not after the pause between cycles); that job closes
// the cycle.
void TestCommandLatency::changeLeftByAJobTheRefreshTimerEndsGoesOutAtOnce()
{
    Devices f;
    QVERIFY(f.start(2));
    Orvane &o = *f.o;
    DeviceSimulator *slow = f.group.device(1);
    slow->setSlowAnswerDelay(3000);
    slow->setFaultMode(DeviceSimulator::SlowAnswer);
    const QByteArray expected = expectedBytes(BeltOn);

    ts::cycleStart(o);
    QTRY_VERIFY_WITH_TIMEOUT(slow->commands().contains(kStateRequest), kBound);
    QCOMPARE(A::scheduler(o).cursor(), 1);
    ts::openSlot(o, 1);   // the screen of the slow device is shown
    give(o, BeltOn);
    QCOMPARE(ts::queueDevices(o).count(1), 2);   // behind the state request on the wire
    slow->setFaultMode(DeviceSimulator::None);
    ts::cycleStart(o);   // the refresh timer fires: the running job is ended

    QTRY_VERIFY_WITH_TIMEOUT(slow->commands().contains(expected), kSoonBound);
    QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o) && ts::queue(o).isEmpty(), kBound);
    o.refreshTimerStop();

    QCOMPARE(slow->commands().count(expected), 1);
    QCOMPARE(f.jobs, (QList<int>{ 0, 1, 1 }));
    QCOMPARE(A::scheduler(o).cursor(), 0);   // the cycle was closed: the next one starts at the first
    QVERIFY(!f.group.device(0)->commands().contains(expected));
}

// The output window opened from the device window shows the output as the device holds
// it at that moment: the device is read at once and the output's parts follow, without
// waiting for the next poll (the output window sets the poll interval to 90 s).
void TestCommandLatency::outputWindowReadsTheDeviceWhenItOpens()
{
    Devices f;
    QVERIFY(f.start(1));
    Orvane &o = *f.o;
    DeviceSimulator *sim = f.group.device(0);
    sim->model().outputs[1].statisticsOnSeconds = 60;

    // The device window's read.
    o.stopReadAllDevices(QStringLiteral("Pond 0"));
    o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindow);
    o.resetReadDeviceExtraState();
    o.refreshDeviceState();
    QTRY_VERIFY_WITH_TIMEOUT(sim->commands().contains("$DeviceExtraState$$gs$$sc$") && !A::busy(o), kBound);
    QCOMPARE(ts::records(o)[0].aktorStatistikEinschaltdauerText[1], QStringLiteral("00:01:00 h:m:s"));

    // The output has run on since; the user opens output 2.
    sim->model().outputs[1].statisticsOnSeconds = 3725;
    QSignalSpy part9(&o, &Orvane::refreshAktorInfoWindowTeil9);
    o.setSensorSteckplatzToRead(2);
    o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_AktorInfoWindow);
    o.startRefreshTimer(90000);
    o.getAktorInfos();
    QVERIFY(!part9.isEmpty());   // what the record holds, at once
    QCOMPARE(part9.first().at(1).toString(), QStringLiteral("00:01:00 h:m:s"));

    QTRY_VERIFY_WITH_TIMEOUT(!part9.isEmpty()
                                 && part9.last().at(1).toString() == QLatin1String("01:02:05 h:m:s"),
                             kSoonBound);
    QCOMPARE(part9.last().at(3).toInt(), 1);
    o.refreshTimerStop();
}

void TestCommandLatency::screenRequestAfterANameWriteGoesOut_data()
{
    QTest::addColumn<bool>("sensor");
    QTest::newRow("sensor 2 renamed, its history") << true;
    QTest::newRow("output 2 renamed, the device state") << false;
}

// A name write closes its connection after the device's "$OK$". The request the
// screen hands over when the editor returns goes out at once (on a new connection if
// need be), never dropped, and its answer reaches the screen well before the next poll.
// A threshold saved just before (its connection kept for the screen) changes nothing.
void TestCommandLatency::screenRequestAfterANameWriteGoesOut()
{
    QFETCH(bool, sensor);
    Devices f;
    QVERIFY(f.start(1));
    Orvane &o = *f.o;
    DeviceSimulator *sim = f.group.device(0);

    // The device window's read.
    o.stopReadAllDevices(QStringLiteral("Pond 0"));
    o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindow);
    o.refreshDeviceState();
    QTRY_VERIFY_WITH_TIMEOUT(sim->commands().contains(kStateRequest) && !A::busy(o), kBound);

    const QByteArray screenRequest = sensor ? QByteArray("$HS$1$0$") : kStateRequest;
    const auto requestsSeen = [&]() {
        int n = 0;
        for (const QByteArray &c : sim->commands())
            n += c.startsWith(screenRequest) ? 1 : 0;
        return n;
    };
    QSignalSpy plot(&o, &Orvane::setPlotScreen);
    QSignalSpy state(&o, &Orvane::refreshAktorInfoWindowTeil9);
    QSignalSpy ok(&o, &Orvane::okReceived);
    const auto screenAsks = [&]() {
        if (sensor) {
            o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_SensorWindow);
            o.readSensorDataWindow();
        } else {
            o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_AktorInfoWindow);
            o.readrefreshDeviceWindow();
        }
    };
    const auto screenAnswered = [&]() { return sensor ? plot.size() : state.size(); };

    // The screen of sensor (or output) 2 (numbered from 1).
    o.setSensorSteckplatzToRead(2);
    screenAsks();
    QTRY_VERIFY_WITH_TIMEOUT(screenAnswered() >= 1 && !A::busy(o), kBound);

    // A threshold (or output strength) is saved; the editor returns to the screen.
    o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_EditorTumbler);
    if (sensor)
        o.writeSensorAlarmschwellenUnten(50);
    else
        o.writeAktorAusgangssignal(40);
    QTRY_COMPARE_WITH_TIMEOUT(ok.size(), 1, kBound);
    int answered = screenAnswered();
    screenAsks();
    QTRY_VERIFY_WITH_TIMEOUT(screenAnswered() > answered && !A::busy(o), kBound);

    // The rename; the editor returns to the screen once the device has taken the name.
    TestLog::Capture log;
    const int requestsBefore = requestsSeen();
    o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_TextEditor);
    if (sensor)
        o.writeSensorName(QStringLiteral("Becken"));
    else
        o.writeAktorName(QStringLiteral("Pumpe"));
    QTRY_COMPARE_WITH_TIMEOUT(ok.size(), 2, kBound);
    QVERIFY(sensor ? sim->model().sensors[1].name.startsWith("Becken")
                   : sim->model().outputs[1].name.startsWith("Pumpe"));
    answered = screenAnswered();
    screenAsks();

    QTRY_VERIFY_WITH_TIMEOUT(requestsSeen() > requestsBefore, kSoonBound);
    QTRY_VERIFY_WITH_TIMEOUT(screenAnswered() > answered, kSoonBound);
    QVERIFY2(!log.all().contains(QLatin1String("request dropped")), qPrintable(log.all()));
    o.refreshTimerStop();
}

QTEST_MAIN(TestCommandLatency)
#include "tst_commandlatency.moc"
