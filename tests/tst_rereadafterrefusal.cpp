// A refused change leaves the device's record holding the value the user picked, until
// the device is read again. That read is not lost to a screen that empties the command
// queue while it is on the wire (the sensor window rebuilt after its editor, the way back
// to the device window): the record and the sensor rows end with the device's value.
// Nor is it made again once its answer is in, when the screen empties the queue from
// that answer's own handler (a device without the extra state refreshes the shown
// screen with its state reply): the device is read twice, no more.
// Real controller, real worker thread, one simulated device that answers slowly.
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
// Sensor slot 0's hysteresis as the simulated device holds it (low half of register 29)
// and the value the user picks instead.
constexpr int kDeviceHysteresis = 20;
constexpr int kPicked = 500;

} // namespace

class TestRereadAfterRefusal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }

    // The device's firmware: from 75 the shown device is refreshed once the extra state
    // read after the state is in; below, by the state reply itself.
    void refusedChangeIsReadBackThroughTheRebuiltSensorWindow_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::newRow("state and extra state") << 180;
        QTest::newRow("state alone") << 74;
    }

    // The sensor window is rebuilt (Back from its editor) while the read after the
    // refusal is on the wire: the window's selectors empty the queue and its
    // announcement ends the job. The window's rows must come from a record read back.
    void refusedChangeIsReadBackThroughTheRebuiltSensorWindow()
    {
        QFETCH(int, firmware);
        DeviceSimulator sim;
        sim.model().firmware = firmware;
        QVERIFY(sim.start());
        Orvane o;
        ts::pollOnly(o, sim.port());
        ts::setWindowParameters(o, 0, 1, 0);
        QSignalSpy rows(&o, &Orvane::refrehSensorInfoEinzelnTeil2);

        // The sensor window's first read: the record and the rows hold the device's value.
        o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_SensorWindow);
        o.sendReadSensorCmd(1);
        o.sendChangeSensorReadEinheit(1);
        o.readDevices();
        QTRY_VERIFY_WITH_TIMEOUT(!rows.isEmpty() && !A::busy(o), kBound);
        o.readrefreshDeviceWindow();
        QTRY_VERIFY_WITH_TIMEOUT(sim.commands().contains(kStateRequest) && !A::busy(o), kBound);
        QCOMPARE(ts::record(o, 0).sensorHysterese[0], kDeviceHysteresis);
        rows.clear();
        o.readSensorDataWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!rows.isEmpty() && !A::busy(o), kBound);
        const QString deviceText = rows.last().at(2).toString();
        QCOMPARE(deviceText, QStringLiteral("2 %a.s."));

        // The editor saves another value; the device refuses it and is read again,
        // slowly: the screen empties the queue while that read is on the wire.
        o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_EditorTumbler);
        sim.setCannedReply("$wrmm$", "$ER$");
        sim.setSlowAnswerDelay(1000);
        QVERIFY(sim.setFaultMode(DeviceSimulator::SlowAnswer));
        sim.clearRequests();
        QSignalSpy asked(&sim, &DeviceSimulator::requestReceived);
        o.writeSensorAlarmHysterese(kPicked);
        QCOMPARE(ts::record(o, 0).sensorHysterese[0], kPicked);
        QTRY_VERIFY_WITH_TIMEOUT(sim.commands().contains(kStateRequest), kBound);
        QVERIFY(A::busy(o));
        sim.clearCannedReplies();
        QVERIFY(sim.setFaultMode(DeviceSimulator::None));
        rows.clear();
        // what the rebuilt sensor window does as it is completed, and with every state
        // reply (its selectors report their choice again, which empties the queue)
        connect(&o, &Orvane::refreshDeviceInfoEinzelnStatus_1, this, [&o]() { o.sendChangeSensorReadEinheit(1); });
        o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_SensorWindow);
        o.sendReadSensorCmd(1);
        o.sendChangeSensorReadEinheit(1);
        o.readSensorDataWindow();

        const auto stateReads = [&sim]() { return int(sim.commands().count(kStateRequest)); };
        QTRY_VERIFY_WITH_TIMEOUT(ts::record(o, 0).sensorHysterese[0] == kDeviceHysteresis, kBound);
        // (a read made again with every answer never lets the job end)
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o) || stateReads() > 2, kBound);
        // the read after the refusal, and once more as the emptied queue lost it while
        // it was on the wire; its answer ends it
        QCOMPARE(stateReads(), 2);
        QVERIFY(!A::busy(o));
        // the rows the window shows come from the record as read back
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.last().at(2).toString(), deviceText);
        // the read after the refusal went out until it was answered, and no more
        QVERIFY(ts::queue(o).isEmpty());
        // the refused write went out once and was not sent again
        int writes = 0;
        for (const QByteArray &c : sim.commands())
            writes += c.startsWith("$wrmm$") ? 1 : 0;
        QCOMPARE(writes, 1);
    }
};

QTEST_MAIN(TestRereadAfterRefusal)
#include "tst_rereadafterrefusal.moc"
