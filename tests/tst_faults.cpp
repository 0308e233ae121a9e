// Devices that fail in every way the simulator can fail, polled by the real controller
// and its worker thread on 127.0.0.1: what the device's overview row shows, that the
// cycle goes on with the next device, that the device is polled normally once the
// fault is over, and that a write queued for a failing device never reaches another.
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "devicesim.h"
#include "loopbackdevice.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "pollingcycle.h"
#include "testlog.h"

using A = OrvaneTestAccess;

namespace {

// Generous bound for one polling cycle of a few devices: every failed attempt ends at
// the watchdog (1 s here) or at once, and a failing device is tried twice in a cycle.
constexpr int kCycleBound = 90000;
constexpr int kSerialA = 40123;   // the simulator group counts serial numbers up from here

enum class Fault {
    NoAnswer,
    SlowAnswer,
    CloseMidReply,
    Garbage,
    NoTerminator,
    HugeReply,
    Refused,
    WrongPin
};

// What the device's overview row and reach values show after a cycle with the fault.
enum class Outcome {
    Answered,   // polled normally, only slower
    TimedOut,   // "Connecting failed...", not reachable, retried until given up
    PinRefused  // PIN status set, not reachable, no retry
};

void applyFault(DeviceSimulator *sim, Fault fault)
{
    switch (fault) {
    case Fault::NoAnswer: sim->setFaultMode(DeviceSimulator::NoAnswer); break;
    case Fault::SlowAnswer:
        sim->setSlowAnswerDelay(300);   // well inside the 1 s watchdog
        sim->setFaultMode(DeviceSimulator::SlowAnswer);
        break;
    case Fault::CloseMidReply: sim->setFaultMode(DeviceSimulator::CloseMidReply); break;
    case Fault::Garbage: sim->setFaultMode(DeviceSimulator::Garbage); break;
    case Fault::NoTerminator: sim->setFaultMode(DeviceSimulator::NoTerminator); break;
    case Fault::HugeReply:
        sim->setHugeReplyBytes(3 * 1024 * 1024);   // beyond what the worker accepts
        sim->setFaultMode(DeviceSimulator::HugeReply);
        break;
    case Fault::Refused: sim->setFaultMode(DeviceSimulator::Refused); break;
    case Fault::WrongPin: sim->model().pin = "0000"; break;
    }
}

void clearFault(DeviceSimulator *sim)
{
    sim->setFaultMode(DeviceSimulator::None);
    sim->model().pin = "1234";
}

// The last overview row emitted for device `index`.
QVariantMap lastRow(const QSignalSpy &rows, int index)
{
    QVariantMap row;
    for (const QList<QVariant> &args : rows)
        if (args.at(2).toInt() == index)
            row = args.at(0).toMap();
    return row;
}

bool anyRowWith(const QSignalSpy &rows, int index, const char *key, const QString &value)
{
    for (const QList<QVariant> &args : rows)
        if (args.at(2).toInt() == index && args.at(0).toMap().value(QLatin1String(key)).toString() == value)
            return true;
    return false;
}

// One whole cycle, which must end and must have run at least one job.
bool runCycle(Orvane &o, QSignalSpy &jobEnds, int boundMs)
{
    const qsizetype before = jobEnds.count();
    return runPollingCycle(o, boundMs) && jobEnds.count() > before;
}

// Three simulated devices in one list, the middle one to be made faulty, and a
// controller whose own timers start no cycle.
struct ThreeDevices
{
    DeviceSimulatorGroup group;
    QScopedPointer<Orvane> o;
    DeviceSimulator *faulty = nullptr;

    bool start()
    {
        if (!group.start(3))
            return false;
        faulty = group.device(1);
        o.reset(new Orvane);
        o->startRefreshTimer(0);
        // A failed attempt ends after 1 s without activity instead of 4 s.
        ts::setWatchdog(*o, 1000, 2000);
        for (int i = 0; i < 3; ++i)
            ts::addDevice(*o, QStringLiteral("Pond %1").arg(i), group.device(i)->port());
        return true;
    }
};

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Outcome)

class TestFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void cleanup() { QSettings(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp")).clear(); }

    void faultShowsInRowAndCycleGoesOn_data();
    void faultShowsInRowAndCycleGoesOn();
    void queuedWriteStaysWithFailingDevice_data();
    void queuedWriteStaysWithFailingDevice();
};

void TestFaults::faultShowsInRowAndCycleGoesOn_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("attempts");   // connections the faulty device sees in its cycle

    QTest::newRow("no answer") << Fault::NoAnswer << Outcome::TimedOut << 2;
    QTest::newRow("slow answer") << Fault::SlowAnswer << Outcome::Answered << 1;
    QTest::newRow("close mid-reply") << Fault::CloseMidReply << Outcome::TimedOut << 2;
    QTest::newRow("garbage") << Fault::Garbage << Outcome::TimedOut << 2;
    QTest::newRow("reply without terminator") << Fault::NoTerminator << Outcome::TimedOut << 2;
    QTest::newRow("very large reply") << Fault::HugeReply << Outcome::TimedOut << 2;
    QTest::newRow("connection refused") << Fault::Refused << Outcome::TimedOut << 0;
    QTest::newRow("wrong PIN") << Fault::WrongPin << Outcome::PinRefused << 1;
}

// Three devices, the middle one faulty in the second of three cycles: it had answered
// before, shows the failure afterwards, the third device is polled after it, and once
// the fault is over the device answers and shows its data again. The faulty device is
// given up after two attempts, the first and its retry at once
// (its first time-out still counts it as reachable, the second no longer); the
// attempts of a whole cycle are the subject of the polling tests.
void TestFaults::faultShowsInRowAndCycleGoesOn()
{
    QFETCH(Fault, fault);
    QFETCH(Outcome, outcome);
    QFETCH(int, attempts);

    ThreeDevices f;
    QVERIFY(f.start());
    DeviceSimulator *faulty = f.faulty;
    Orvane *o = f.o.data();
    QSignalSpy rows(o, &Orvane::addDeviceToOverviewList);
    QSignalSpy jobEnds(o, &Orvane::qmlWorkerDisconnectedSignal);
    const QString serialText = QStringLiteral("SN: %1").arg(kSerialA + 1);

    QVERIFY(runCycle(*o, jobEnds, kCycleBound));
    QCOMPARE(lastRow(rows, 1).value("serialnumber").toString(), serialText);
    QCOMPARE(lastRow(rows, 1).value("devicewlanstatus").toInt(), 1);

    applyFault(faulty, fault);
    ts::twoAttemptsLeft(*o, 1);
    // The spy keeps every row: the controller emits only rows that changed, so the
    // last row per device is what the screen shows.
    const int connectionsBefore = faulty->connectionCount();
    const qsizetype lastDeviceRequests = f.group.device(2)->requests().size();
    QVERIFY(runCycle(*o, jobEnds, kCycleBound));
    QCOMPARE(faulty->connectionCount() - connectionsBefore, attempts);
    // The cycle went on: the last device got its state and extra-state requests.
    QCOMPARE(f.group.device(2)->requests().size(), lastDeviceRequests + 2);
    const QVariantMap row = lastRow(rows, 1);
    switch (outcome) {
    case Outcome::Answered:
        QCOMPARE(row.value("serialnumber").toString(), serialText);
        QCOMPARE(row.value("devicewlanstatus").toInt(), 1);
        QCOMPARE(row.value("pinstatus").toInt(), 0);
        break;
    case Outcome::TimedOut:
        // While contacted: the connection-status row with the failure; afterwards the
        // full row of an enabled device the cycle passed without an answer.
        QVERIFY(anyRowWith(rows, 1, "sensortext1", QStringLiteral("Connecting failed...")));
        QCOMPARE(row.value("serialnumber").toString(), QStringLiteral("Connecting failed..."));
        QCOMPARE(row.value("devicewlanstatus").toInt(), 0);
        QCOMPARE(row.value("pinstatus").toInt(), 0);
        QCOMPARE(ts::wlanStatus(*o).at(1), 0);
        break;
    case Outcome::PinRefused:
        QCOMPARE(row.value("pinstatus").toInt(), 1);
        QCOMPARE(row.value("devicewlanstatus").toInt(), 0);
        QCOMPARE(ts::pinStatus(*o).at(1), 1);
        break;
    }
    // The healthy neighbours are untouched.
    QCOMPARE(lastRow(rows, 0).value("serialnumber").toString(), QStringLiteral("SN: %1").arg(kSerialA));
    QCOMPARE(lastRow(rows, 2).value("serialnumber").toString(), QStringLiteral("SN: %1").arg(kSerialA + 2));

    clearFault(faulty);
    faulty->clearRequests();
    QVERIFY(runCycle(*o, jobEnds, kCycleBound));
    QCOMPARE(faulty->commands(),
             (QList<QByteArray>{ "$DeviceState$$gs$$sc$", "$DeviceExtraState$$gs$$sc$" }));
    QCOMPARE(lastRow(rows, 1).value("serialnumber").toString(), serialText);
    QCOMPARE(lastRow(rows, 1).value("devicewlanstatus").toInt(), 1);
    QCOMPARE(lastRow(rows, 1).value("pinstatus").toInt(), 0);
    QCOMPARE(ts::pinStatus(*o).at(1), 0);
}

void TestFaults::queuedWriteStaysWithFailingDevice_data()
{
    QTest::addColumn<Fault>("fault");
    // the write's fate: "notSent" (dropped before it went out), "unanswered" (it was
    // written, its answer never came) or "refused"
    QTest::addColumn<QString>("announced");

    QTest::newRow("connection refused") << Fault::Refused << "notSent";
    QTest::newRow("no answer") << Fault::NoAnswer << "unanswered";
    QTest::newRow("close mid-reply") << Fault::CloseMidReply << "unanswered";
    // A write answered with a PIN error counts as answered (refused) and is gone.
    QTest::newRow("wrong PIN") << Fault::WrongPin << "refused";
}

// A register write queued for the middle device while it fails goes out only on that
// device's own job, never on the jobs of its neighbours. When that job fails the
// write is dropped and announced; it is not sent again once the device answers.
void TestFaults::queuedWriteStaysWithFailingDevice()
{
    QFETCH(Fault, fault);
    QFETCH(QString, announced);

    ThreeDevices f;
    QVERIFY(f.start());
    DeviceSimulator *faulty = f.faulty;
    Orvane *o = f.o.data();
    QSignalSpy jobEnds(o, &Orvane::qmlWorkerDisconnectedSignal);
    QSignalSpy fates(o, &Orvane::commandFate);
    const QByteArray write = "$wrmm$00800000a5a5$ws$$sc$";   // register 128 := 0xA5A5

    applyFault(faulty, fault);
    ts::twoAttemptsLeft(*o, 1);
    A::queueCommand(*o, write, 1);
    QVERIFY(runCycle(*o, jobEnds, kCycleBound));
    QCOMPARE(fates.count(), 1);
    const QVariantMap fate = fates.at(0).at(0).toMap();
    QCOMPARE(fate.value(QStringLiteral("deviceName")).toString(), QStringLiteral("Pond 1"));
    QCOMPARE(fate.value(QStringLiteral("kind")).toString(), QStringLiteral("write"));
    QCOMPARE(fate.value(QStringLiteral("fate")).toString(), announced);
    clearFault(faulty);
    ts::twoAttemptsLeft(*o, 1);
    QVERIFY(runCycle(*o, jobEnds, kCycleBound));

    for (int neighbour : { 0, 2 }) {
        QVERIFY2(!f.group.device(neighbour)->commands().contains(write), qPrintable(QString::number(neighbour)));
        QVERIFY(f.group.device(neighbour)->model().reg(128) != 0xA5A5u);
    }
    QVERIFY(ts::queue(*o).isEmpty());
    // At most the one request of the failed job reached the device, never a later one.
    QVERIFY(faulty->commands().count(write) <= 1);
    if (fault != Fault::CloseMidReply)   // a cut reply may follow an applied write
        QVERIFY(faulty->model().reg(128) != 0xA5A5u);
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
