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
#include "orvanetestaccess.h"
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
            A::addDevice(*o, QStringLiteral("Pond %1").arg(i), group.device(i)->port());
        QObject::connect(o.data(), &Orvane::startReadingSignal, o.data(),
                         [this]() { jobs.append(A::cursor(*o)); });
        return true;
    }
    // Gives `c` once, in the moment the controller asks the worker to close the
    // connection of a job of `device` after its last reply.
    void giveWhenClosing(int device, Command c)
    {
        auto fired = std::make_shared<bool>(false);
        QObject::connect(o.data(), &Orvane::emit_disconnectWorkerSocket, o.data(),
                         [this, device, c, fired]() {
                             if (*fired || A::cursor(*o) != device)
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
    A::showDevice(o, 1);
    f.giveWhenClosing(1, Command(command));

    o.refreshDeviceState();
    QTRY_VERIFY_WITH_TIMEOUT(shown->commands().contains(expected), kSoonBound);
    QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o) && A::queue(o).isEmpty(), kBound);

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
    f.giveWhenClosing(0, BeltOn);
    const QByteArray expected = expectedBytes(BeltOn);

    A::cycleStart(o);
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
    QVERIFY(A::queue(o).isEmpty());
}

QTEST_MAIN(TestCommandLatency)
#include "tst_commandlatency.moc"
