// Reply dispatch: which handler a reply goes to (plain function, a table of replies),
// and what the controller does after a reply on a real connection to a simulated device:
// acknowledgements, the queue, keeping or closing the connection, the export screens,
// read-only access, and reply handling that never nests.
#include <QSignalSpy>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "devicesim.h"
#include "loopbackdevice.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "replyroute.h"
#include "testlog.h"

using A = OrvaneTestAccess;
using replyroute::Route;

Q_DECLARE_METATYPE(replyroute::Route)

namespace {
const int kBound = 20000;
const QByteArray kWrite1 = "$wrmm$004000000012$ws$$sc$";
const QByteArray kWrite2 = "$wrmm$008bffffffff$ws$$sc$";

SimDeviceModel plainModel()
{
    SimDeviceModel m;
    m.firmware = 70;  // no extra-state request after a state reply
    return m;
}

// A controller with one simulated device, polled in single-device mode.
struct OneDevice {
    DeviceSimulator sim{ plainModel() };
    QScopedPointer<Orvane> o;
    OneDevice()
    {
        if (!sim.start())
            qFatal("simulator does not start");
        o.reset(new Orvane);
        o->startRefreshTimer(0);
        ts::addDevice(*o, QStringLiteral("Pond"), sim.port(), QStringLiteral("1234"));
        ts::selectSingle(*o, 0);
    }
};
} // namespace

class TestDispatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void cleanup() { QSettings(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp")).clear(); }

    void routes_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("window");
        QTest::addColumn<Route>("route");

        const QByteArray state = "$DeviceState$0|40123\r1|70\r$End$";
        const QByteArray history = "$hy$H12345678;H$End$";
        QTest::newRow("PIN error") << QByteArray("$PinError$") << 0 << Route::PinError;
        QTest::newRow("PIN error in the data export") << QByteArray("$PinError$") << 22 << Route::PinError;
        QTest::newRow("state") << state << 21 << Route::DeviceState;
        QTest::newRow("state, read-only") << QByteArray("$DeviceState$0|1\r$Ero$") << 21
                                          << Route::DeviceStateReadOnly;
        QTest::newRow("state still open") << QByteArray("$DeviceState$0|1\r") << 21 << Route::None;
        QTest::newRow("state that also acknowledges") << state + "$OK$" << 21 << Route::Acknowledged;
        QTest::newRow("acknowledgement") << QByteArray("$OK$") << 9 << Route::Acknowledged;
        QTest::newRow("read-only acknowledgement") << QByteArray("$ROOK$") << 9 << Route::Acknowledged;
        QTest::newRow("acknowledgement carrying history") << QByteArray("$OK$") + history << 15
                                                          << Route::EventHistory;
        QTest::newRow("event history") << history << 15 << Route::EventHistory;
        QTest::newRow("event history export") << history << 16 << Route::SaveHistory;
        QTest::newRow("history block without end in the export") << QByteArray("$hy$H1234") << 16
                                                                 << Route::None;
        QTest::newRow("sensor history") << QByteArray("$SeHi$S0123456789;S$End$") << 24
                                        << Route::SensorHistory;
        QTest::newRow("sensor history without end") << QByteArray("$SeHi$S0123") << 24 << Route::None;
        QTest::newRow("log page") << QByteArray("SP") + QByteArray(512, '\xff') + "$OK$" << 22
                                  << Route::SaveData;
        QTest::newRow("error in the data export") << QByteArray("$ER$") << 22 << Route::SaveData;
        QTest::newRow("read-only ack in the data export") << QByteArray("$ROOK$") << 22 << Route::SaveData;
        QTest::newRow("state in the data export") << state << 22 << Route::DeviceState;
        QTest::newRow("history in the data export") << history << 22 << Route::EventHistory;
        QTest::newRow("lone error") << QByteArray("$ER$") << 21 << Route::None;
        QTest::newRow("timer table") << QByteArray("$GetTimerTable$0|0\r$End$") << 3 << Route::TimerTable;
        QTest::newRow("extra state") << QByteArray("$DeviceExtraState$0|0\r$End$") << 21
                                     << Route::ExtraState;
        QTest::newRow("sensor monitor") << QByteArray("$Finsentinel$a|1\r$End$") << 21
                                        << Route::SensorMonitor;
        QTest::newRow("register read") << QByteArray("$rs$$MM$0007|00000012\r$End$") << 21
                                       << Route::RegisterRead;
        QTest::newRow("ended, nothing known") << QByteArray("$End$") << 21 << Route::None;
    }

    void routes()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, window);
        QFETCH(Route, route);
        QCOMPARE(replyroute::routeReply(reply, window), route);
    }

    // Two queued writes go out on one connection, one after the other reply; the queue
    // empties, and without keepSocket the connection is closed and the job ends.
    void queuedCommandsShareOneConnection()
    {
        OneDevice d;
        QSignalSpy ok(d.o.data(), &Orvane::okReceived);
        QSignalSpy emptied(d.o.data(), &Orvane::cmdBufferEmpty);
        QSignalSpy jobEnds(d.o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        A::queueCommand(*d.o, kWrite1, 0);
        A::queueCommand(*d.o, kWrite2, 0);

        d.o->readDevices();
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 1, kBound);
        QCOMPARE(d.sim.commands(), (QList<QByteArray>{ kWrite1, kWrite2 }));
        QCOMPARE(d.sim.connectionCount(), 1);
        QCOMPARE(ok.count(), 2);
        QCOMPARE(emptied.count(), 1);
        QVERIFY(ts::queue(*d.o).isEmpty());
        QVERIFY(!A::busy(*d.o));
        QCOMPARE(d.sim.model().reg(0x40), 0x12u);
    }

    // A device that refuses a write answers "$ER$": no acknowledgement, a refusal
    // instead, the write is not repeated, the device is read again, and the job ends
    // as usual.
    void refusedWriteIsReported()
    {
        OneDevice d;
        d.sim.setCannedReply("$wrmm$", "$ER$");
        QSignalSpy ok(d.o.data(), &Orvane::okReceived);
        QSignalSpy fates(d.o.data(), &Orvane::commandFate);
        QSignalSpy readRefused(d.o.data(), &Orvane::readRefused);
        QSignalSpy jobEnds(d.o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        A::queueCommand(*d.o, kWrite1, 0);

        d.o->readDevices();
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 1, kBound);
        // The device is read again on the same connection, so its record shows the
        // device's values, not the refused one.
        QCOMPARE(d.sim.commands().mid(0, 2), (QList<QByteArray>{ kWrite1, "$DeviceState$$gs$$sc$" }));
        QCOMPARE(d.sim.commands().count(kWrite1), 1);
        QCOMPARE(d.sim.connectionCount(), 1);
        QCOMPARE(fates.count(), 1);
        QCOMPARE(fates.at(0).at(0).toMap().value(QStringLiteral("fate")).toString(), QStringLiteral("refused"));
        QCOMPARE(readRefused.count(), 0);   // the write's refusal is its fate alone
        QCOMPARE(ok.count(), 0);
        QVERIFY(ts::queue(*d.o).isEmpty());

        // an answered state read is no refusal
        d.sim.clearCannedReplies();
        d.o->readDevices();
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 2, kBound);
        QCOMPARE(readRefused.count(), 0);

        // a refused state read is a read's refusal, no command's fate
        d.sim.setCannedReply("$DeviceState$", "$ER$");
        d.o->readDevices();
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 3, kBound);
        QCOMPARE(readRefused.count(), 1);
        QCOMPARE(fates.count(), 1);
    }

    // keepSocket: the connection stays open after the acknowledgement; bytes the device
    // sends afterwards are no second answer; the next command goes out on the same
    // connection and its reply closes it.
    void keepSocketAndStrayBytes()
    {
        OneDevice d;
        QSignalSpy ok(d.o.data(), &Orvane::okReceived);
        QSignalSpy emptied(d.o.data(), &Orvane::cmdBufferEmpty);
        QSignalSpy jobEnds(d.o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        A::queueCommand(*d.o, kWrite1, 0);
        A::pollFlags(*d.o).keepSocket = true;

        d.o->readDevices();
        QTRY_COMPARE_WITH_TIMEOUT(ok.count(), 1, kBound);
        QCOMPARE(emptied.count(), 1);
        QVERIFY(!A::pollFlags(*d.o).keepSocket);
        QVERIFY(A::busy(*d.o));

        // a command waits in the queue; the device repeats itself meanwhile
        A::queueCommand(*d.o, "$DeviceState$$gs$$sc$", 0);
        d.sim.sendRaw("$OK$");
        QTest::qWait(500);
        QCOMPARE(ok.count(), 1);
        QCOMPARE(ts::queue(*d.o).size(), 1);
        QCOMPARE(d.sim.openConnectionCount(), 1);
        QCOMPARE(jobEnds.count(), 0);

        A::sendQueueHead(*d.o);
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 1, kBound);
        QCOMPARE(d.sim.commands(), (QList<QByteArray>{ kWrite1, "$DeviceState$$gs$$sc$" }));
        QCOMPARE(d.sim.connectionCount(), 1);
        QVERIFY(ts::queue(*d.o).isEmpty());
    }

    // A command queued for another device while a job runs is not sent on that job's
    // connection; the other device's job sends it before anything else.
    void commandForAnotherDeviceWaits()
    {
        DeviceSimulatorGroup group;
        QVERIFY(group.start(2, 0, plainModel()));
        group.device(0)->setFaultMode(DeviceSimulator::SlowAnswer);
        group.device(0)->setSlowAnswerDelay(500);
        QScopedPointer<Orvane> o(new Orvane);
        o->startRefreshTimer(0);
        QSignalSpy jobEnds(o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        ts::addDevice(*o, "A", group.device(0)->port(), "1234");
        ts::addDevice(*o, "B", group.device(1)->port(), "1234");

        ts::cycleStart(*o);
        QTRY_COMPARE_WITH_TIMEOUT(group.device(0)->requests().size(), 1, kBound);
        A::queueCommand(*o, kWrite1, 1);
        A::queueCommand(*o, kWrite2, 0);
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 2, kBound);
        QCOMPARE(group.device(0)->commands(), (QList<QByteArray>{ "$DeviceState$$gs$$sc$", kWrite2 }));
        QCOMPARE(group.device(1)->commands(), QList<QByteArray>{ kWrite1 });
        QCOMPARE(group.device(0)->connectionCount(), 1);
        QVERIFY(ts::queue(*o).isEmpty());
    }

    // A read-only PIN: the state reply ends with "$Ero$", the record is marked read-only
    // and the screens are told; full access clears the mark again.
    void readOnlyAccess()
    {
        OneDevice d;
        QSignalSpy ro(d.o.data(), &Orvane::roRequest);
        QSignalSpy nro(d.o.data(), &Orvane::nroRequest);
        QSignalSpy jobEnds(d.o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        // the saved PIN 1234 is the device's read-only PIN
        d.sim.model().readOnlyPin = "1234";
        d.sim.model().pin = "9876";
        d.o->readDevices();
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 1, kBound);
        QVERIFY(ro.count() >= 1);
        QCOMPARE(nro.count(), 0);
        QVERIFY(ts::records(*d.o).at(0).readOnly);

        const int roBefore = int(ro.count());
        d.sim.model().readOnlyPin.clear();
        d.sim.model().pin = "1234";
        d.o->readDevices();
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 2, kBound);
        QVERIFY(nro.count() >= 1);
        QCOMPARE(ro.count(), roBefore);
        QVERIFY(!ts::records(*d.o).at(0).readOnly);
    }

    // In the event-history export the connection stays open after a block (the export
    // asks for the next one itself); in the history screen it is closed.
    void exportKeepsConnection_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("history export") << 16 << true;
        QTest::newRow("history screen") << 15 << false;
    }
    void exportKeepsConnection()
    {
        QFETCH(int, window);
        QFETCH(bool, staysOpen);
        OneDevice d;
        QSignalSpy jobEnds(d.o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        d.o->setOrvaneWindow(window);
        A::queueCommand(*d.o, "$History$0$gs$$sc$", 0);

        d.o->readDevices();
        QTRY_COMPARE_WITH_TIMEOUT(d.sim.requests().size(), 1, kBound);
        if (staysOpen) {
            QTest::qWait(1000);
            QCOMPARE(jobEnds.count(), 0);
            QVERIFY(A::busy(*d.o));
            QCOMPARE(d.sim.openConnectionCount(), 1);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 1, kBound);
        }
        QVERIFY(ts::queue(*d.o).isEmpty());
    }

    // A handler that lets the event loop run while a reply is handled (a screen or a
    // parser waiting a moment) must not see the next job start and its reply handled in
    // the middle: the job end and the next device's reply wait until it has returned.
    void replyHandlingNeverNests()
    {
        DeviceSimulatorGroup group;
        QVERIFY(group.start(2, 0, plainModel()));
        QScopedPointer<Orvane> o(new Orvane);
        o->startRefreshTimer(0);
        ts::addDevice(*o, "A", group.device(0)->port(), "1234");
        ts::addDevice(*o, "B", group.device(1)->port(), "1234");

        QStringList events;
        connect(o.data(), &Orvane::nroRequest, this, [&]() {
            const int device = A::scheduler(*o).cursor();
            events << QStringLiteral("reply %1 begins").arg(device);
            // the device closes the connection right after its reply; the job end
            // reaches the controller while this handler still waits
            group.device(device)->closeConnections();
            QTest::qWait(400);
            events << QStringLiteral("reply %1 ends").arg(device);
        });
        connect(o.data(), &Orvane::qmlWorkerDisconnectedSignal, this, [&]() {
            events << QStringLiteral("job end");
        });

        ts::cycleStart(*o);
        QTRY_COMPARE_WITH_TIMEOUT(events.size(), 6, kBound);
        QTest::qWait(300);
        QCOMPARE(events, (QStringList{ "reply 0 begins", "reply 0 ends", "job end",
                                       "reply 1 begins", "reply 1 ends", "job end" }));
        QCOMPARE(group.device(0)->requests().size(), 1);
        QCOMPARE(group.device(1)->requests().size(), 1);
        QVERIFY(!A::busy(*o));
        QVERIFY(ts::queue(*o).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDispatch)
#include "tst_dispatch.moc"
