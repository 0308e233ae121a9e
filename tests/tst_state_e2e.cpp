// State and extra-state reads end to end: the real controller and socket
// worker poll a simulated device over 127.0.0.1; the device answers the state
// request, the extra-state request follows on the same connection from
// firmware 75 on, and the overview row shows what the device reported.
#include <QtTest>

#include "devicesim.h"
#include "loopbackdevice.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "overviewrowfields.h"
#include "records.h"
#include "testlog.h"

namespace {

constexpr int kTimeout = 15000;

DeviceConnEntry savedDevice(const DeviceSimulator &sim, const QString &name)
{
    return loopbackDevice(name, sim.port(), QString::fromLatin1(sim.model().pin));
}

// Polls the single saved device once and waits until its socket job has ended.
void pollOnce(Orvane &o, DeviceSimulator &sim, int expectedRequests)
{
    o.resetDeviceState();
    QTRY_VERIFY_WITH_TIMEOUT(sim.requests().size() >= expectedRequests, kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(!OrvaneTestAccess::busy(o) && sim.openConnectionCount() == 0, kTimeout);
}

} // namespace

class tst_StateE2E : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void firmware74ReadsTheStateOnlyAndCloses();
    void firmware75ReadsTheExtraStateOnTheSameConnection();
    void overviewRowOfAMultiPurposeDevice();
};

void tst_StateE2E::firmware74ReadsTheStateOnlyAndCloses()
{
    DeviceSimulator sim;
    sim.model().firmware = 74;
    QVERIFY(sim.start());
    Orvane o;
    ts::devices(o) = { savedDevice(sim, QStringLiteral("Teich")) };

    pollOnce(o, sim, 1);

    QCOMPARE(sim.requests(), QList<QByteArray>({ "$DeviceState$$gs$$sc$$PW$1234\r\n" }));
    QCOMPARE(sim.connectionCount(), 1);
    QVERIFY(ts::queue(o).isEmpty());
    const DeviceStruct r = ts::records(o).at(0);
    QCOMPARE(r.fw, 74);
    QCOMPARE(r.reachCount, 3);
    // No extra state was read: the barometer slot is untouched.
    QCOMPARE(r.sensorName[6], QString());
}

void tst_StateE2E::firmware75ReadsTheExtraStateOnTheSameConnection()
{
    DeviceSimulator sim;
    sim.model().firmware = 75;
    sim.model().barometerPressure = 1013;
    sim.model().barometerTemperature = 215;
    QVERIFY(sim.start());
    Orvane o;
    ts::devices(o) = { savedDevice(sim, QStringLiteral("Teich")) };

    pollOnce(o, sim, 2);

    QCOMPARE(sim.commands(), QList<QByteArray>({ "$DeviceState$$gs$$sc$", "$DeviceExtraState$$gs$$sc$" }));
    QCOMPARE(sim.connectionCount(), 1);
    QVERIFY(ts::queue(o).isEmpty());
    const DeviceStruct r = ts::records(o).at(0);
    QCOMPARE(r.fw, 75);
    QCOMPARE(r.sensorName[6], QStringLiteral("Barometer"));
    QCOMPARE(r.sensorValue1[6], 1013);
    QCOMPARE(r.sensorValueT[6], 215);
}

void tst_StateE2E::overviewRowOfAMultiPurposeDevice()
{
    DeviceSimulator sim;
    SimDeviceModel &m = sim.model();
    m.deviceType = 5;
    m.firmware = 180;
    m.serial = 40123;
    // slot 1 oxygen, slot 2 pH in threshold alarm, slot 3 temperature with a
    // time-out, slot 4 pond level, slots 5 and 6 empty.
    // type, function, value 1, value 2, value T, status
    m.sensors[0] = SimSensor{ 10, 10, 955, 8900, 1850, 0 };
    m.sensors[1] = SimSensor{ 21, 7, 7450, 0, 0, 0x1000 };
    m.sensors[2] = SimSensor{ 41, 9, 1850, 0, 0, 0x1 };
    m.sensors[3] = SimSensor{ 2, 3, 1200, 0, 35, 0x4000 };
    m.sensors[4] = SimSensor{};
    m.sensors[5] = SimSensor{};
    const quint32 outputs[9] = { 0x4000, 0x20000000, 0x400, 0, 0x20, 0x20004000, 0x20000000, 0x4000, 0 };
    for (int a = 0; a < 9; ++a)
        m.outputs[size_t(a)].status = outputs[a];
    QVERIFY(sim.start());
    Orvane o;
    ts::devices(o) = { savedDevice(sim, QStringLiteral("Teich")) };
    QSignalSpy rows(&o, &Orvane::addDeviceToOverviewList);

    pollOnce(o, sim, 2);
    rows.clear();
    o.updateDeviceOverview();

    QCOMPARE(rows.count(), 1);
    QCOMPARE(rows.at(0).at(1).toInt(), 180);
    QCOMPARE(rows.at(0).at(2).toInt(), 0);
    QCOMPARE(rows.at(0).at(3).toInt(), 1);
    const QVariantMap row = rows.at(0).at(0).toMap();
    QCOMPARE(row.value("devicename").toString(), QStringLiteral("Teich"));
    QCOMPARE(row.value("serialnumber").toString(), QStringLiteral("SN: 40123"));
    QCOMPARE(row.value("firmwareversiontext").toString(), QStringLiteral("01.80"));
    QCOMPARE(row.value("devicetypetext").toString(), QStringLiteral("Aquaculture|Zenta"));
    QCOMPARE(row.value("devicetypeenum").toInt(), 5);
    QCOMPARE(row.value("devicewlanstatus").toInt(), 1);
    QCOMPARE(row.value("pinstatus").toInt(), 0);
    // The last sensor with something to report is the time-out of slot 3.
    QCOMPARE(row.value("devicestatus").toInt(), 3);

    const QList<QStringList> expected = {
        { "S1: ", "95 %a.s.", "8.9 mg/l", "18.5 °C", "lime", "lime", "lime" },
        { "S2: ", "7.45", " ", " ", "yellow", "yellow", "lime" },
        { "S3: ", "18.5 °C", " ", " ", "red", "red", "red" },
        { "S4: ", "abs.: 120.0 cm", " ", "ref.: 3.5 cm", "lime", "lime", "lime" },
        { "S5: ", " ", " ", " ", "lime", "lime", "lime" },
        { "S6: ", " ", " ", " ", "lime", "lime", "lime" },
    };
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(overviewSensorLine(row, n), expected.at(n - 1));
    // Lamp rules of the multi-purpose controller: F F R F F F R R R.
    QCOMPARE(overviewLamps(row), QList<int>({ 2, 4, 3, 1, 3, 4, 1, 2, 1 }));
}

QTEST_GUILESS_MAIN(tst_StateE2E)
#include "tst_state_e2e.moc"
