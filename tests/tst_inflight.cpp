// A reply removes the command it answers from the queue, and only that one: the
// queue may be emptied and refilled while a request is on the wire. Real controller,
// real worker thread, one simulated device that answers slowly.
#include <QSignalSpy>
#include <QTest>

#include "devicesim.h"
#include "loopbackdevice.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "testlog.h"

using A = OrvaneTestAccess;

namespace {

constexpr int kBound = 30000;
const QByteArray kStateRequest = "$DeviceState$$gs$$sc$";
// Register 64 := 18, as the protocol writes it.
const QByteArray kWrite64 = "$wrmm$004000000012$ws$$sc$";

int countOf(const QList<QByteArray> &list, const QByteArray &item)
{
    return int(std::count(list.cbegin(), list.cend(), item));
}

} // namespace

class TestInFlight : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }

    // The state request is on the wire when the queue is emptied (the event-history
    // screen's read, the screens' clearing) and a register write is queued behind it.
    // The state reply must not take the write with it: the write goes out once, after
    // that reply, and the device applies it.
    void replyKeepsACommandQueuedAfterItsRequestWasCleared_data()
    {
        QTest::addColumn<bool>("historyRead");
        QTest::newRow("clearCmdBuffer") << false;
        QTest::newRow("sendReadHistoryCmd") << true;
    }
    void replyKeepsACommandQueuedAfterItsRequestWasCleared()
    {
        QFETCH(bool, historyRead);
        DeviceSimulator sim;
        QVERIFY(sim.start());
        sim.setSlowAnswerDelay(1000);
        sim.setFaultMode(DeviceSimulator::SlowAnswer);
        Orvane o;
        ts::pollOnly(o, sim.port());
        QSignalSpy asked(&sim, &DeviceSimulator::requestReceived);

        o.readDevices();
        QVERIFY(asked.wait(10000));
        QCOMPARE(sim.commands(), QList<QByteArray>{ kStateRequest });
        if (historyRead)
            o.sendReadHistoryCmd(0);
        else
            o.clearCmdBuffer();
        o.addWriteMemoryMapRegisterToCmdBuffer(64, 18);
        QVERIFY(A::busy(o));

        QTRY_VERIFY_WITH_TIMEOUT(sim.commands().contains(kWrite64), kBound);
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o), kBound);
        QCOMPARE(countOf(sim.commands(), kWrite64), 1);
        QCOMPARE(sim.model().reg(64), 18u);
        QVERIFY(!ts::queue(o).contains(kWrite64));
    }

    // A write queued by a screen while the state request is on the wire waits for that
    // reply instead of going out beside it; each of the two replies removes its own
    // command, and nothing stays queued.
    void writeWaitsForTheRequestOnTheWire()
    {
        DeviceSimulator sim;
        QVERIFY(sim.start());
        sim.setSlowAnswerDelay(1000);
        sim.setFaultMode(DeviceSimulator::SlowAnswer);
        Orvane o;
        ts::pollOnly(o, sim.port());
        QSignalSpy asked(&sim, &DeviceSimulator::requestReceived);
        QSignalSpy acknowledged(&o, &Orvane::okReceived);
        // What the device saw, in order: requests (by command) and replies.
        QList<QByteArray> wire;
        connect(&sim, &DeviceSimulator::requestReceived, this,
                [&wire](const QByteArray &r) { wire << devsim::commandOf(r); });
        connect(&sim, &DeviceSimulator::replySent, this, [&wire](const QByteArray &r) {
            wire << (r.startsWith("$DeviceState$") ? QByteArray("state reply") : QByteArray("reply"));
        });

        o.readDevices();
        QVERIFY(asked.wait(10000));
        o.clearCmdBuffer();
        o.writeMemoryMapRegister(64, 18);

        QTRY_VERIFY_WITH_TIMEOUT(sim.commands().contains(kWrite64), kBound);
        // The write went out only after the state reply had been sent.
        QCOMPARE(wire.mid(0, 3), (QList<QByteArray>{ kStateRequest, "state reply", kWrite64 }));
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o), kBound);
        QCOMPARE(countOf(sim.commands(), kWrite64), 1);
        QCOMPARE(acknowledged.count(), 1);
        QVERIFY(!ts::queue(o).contains(kWrite64));
        QCOMPARE(sim.model().reg(64), 18u);
    }
};

QTEST_MAIN(TestInFlight)
#include "tst_inflight.moc"
