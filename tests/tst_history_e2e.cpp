// Event history, sensor history and timer table end to end: the real controller
// and socket worker poll a simulated device on 127.0.0.1 while the history, sensor
// or timer-table screen is announced, and the screens' signals carry the rows.
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "devicesim.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "testlog.h"

namespace {

using A = OrvaneTestAccess;
const int kWait = 15000;
const QByteArray kPin = "4711";

// One saved device at the simulator, opened (single-device mode) and read once,
// so its record carries the firmware the history format depends on.
bool openDevice(Orvane &o, DeviceSimulator &sim)
{
    A::appSettings(o).language = 0;
    ts::devices(o) = { DeviceConnEntry{ QStringLiteral("127.0.0.1"), QString::number(sim.port()),
                                     QStringLiteral("Teich"), QString(), QString::fromLatin1(kPin), 1, false } };
    o.stopReadAllDevices(QStringLiteral("Teich"));
    o.refreshDeviceState();
    const int fw = sim.model().firmware;
    if (!QTest::qWaitFor([&] { return ts::record(o, 0).fw == fw && !A::busy(o); }, kWait))
        return false;
    sim.clearRequests();
    return true;
}

QList<QByteArray> commandsStartingWith(const DeviceSimulator &sim, const QByteArray &prefix)
{
    QList<QByteArray> list;
    for (const QByteArray &c : sim.commands())
        if (c.startsWith(prefix))
            list << c;
    return list;
}

} // namespace

class TestHistoryE2E : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void cleanup() { QSettings(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp")).clear(); }

    void eventHistoryPage_data();
    void eventHistoryPage();
    void sensorHistory();
    void sensorHistoryStaysWithItsSlot();
    void storedChartStaysWithItsSensorAndSpan_data();
    void storedChartStaysWithItsSensorAndSpan();
    void timerTable();
};

void TestHistoryE2E::eventHistoryPage_data()
{
    QTest::addColumn<int>("fw");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("firstTime");
    QTest::addColumn<QString>("firstText");
    // The screen asks for page address 100. Up to firmware 44 the device sends marker
    // text, 50 events a page, and counts in half steps (address 50); from firmware 45
    // it sends packed entries, 100 a page, at the full address (entries 100 to 149:
    // the second page follows the first without repeating any of it).
    QTest::newRow("fw 44: half address, marker text")
        << 44 << QByteArray("$History$50$gs$$sc$") << 50 << "08:15" << "Steckplatz 3 Fütterung";
    QTest::newRow("fw 45: full address, packed")
        << 45 << QByteArray("$History$100$gs$$sc$") << 50 << "08:15:30\n24.03.23" << "230V 2 Pumpe aus";
    QTest::newRow("fw 46: full address, packed")
        << 46 << QByteArray("$History$100$gs$$sc$") << 50 << "08:15:30\n24.03.23" << "230V 2 Pumpe aus";
}

void TestHistoryE2E::eventHistoryPage()
{
    QFETCH(int, fw);
    QFETCH(QByteArray, command);
    QFETCH(int, rows);
    QFETCH(QString, firstTime);
    QFETCH(QString, firstText);

    SimDeviceModel model;
    model.firmware = fw;
    model.pin = kPin;
    model.outputs[2].name = "Beluefte";
    model.outputs[7].name = "        ";
    // 150 entries at 08:15:30 24.03.23; entry 50 feeds on output 3, entry 100
    // switches mains plug 2 off, the others are system starts.
    model.history.clear();
    for (int i = 0; i < 150; ++i) {
        SimHistoryEntry e{ devsim::packTime(23, 3, 24, 8, 15, 30), 2, 0 };
        if (i == 50)
            e = { e.packedTime, 52, 0x2000 };
        if (i == 100)
            e = { e.packedTime, 60, 0x7000 };
        model.history << e;
    }
    DeviceSimulator sim(model);
    QVERIFY(sim.start());
    Orvane o;
    QVERIFY(openDevice(o, sim));

    QSignalSpy rowSpy(&o, &Orvane::addEventToHistoryList);
    // the end of a read comes once, after all its rows (the screens take the read then)
    QList<qsizetype> rowsAtEnd;
    connect(&o, &Orvane::historyReadEnded, this, [&rowsAtEnd, &rowSpy] { rowsAtEnd << rowSpy.size(); });
    // What the history screen does when it is shown.
    o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_History);
    o.sendReadHistoryCmd(100);
    QVERIFY(QMetaObject::invokeMethod(&o, "refreshTimerTimeout"));

    QTRY_VERIFY_WITH_TIMEOUT(!commandsStartingWith(sim, "$History$").isEmpty(), kWait);
    QCOMPARE(commandsStartingWith(sim, "$History$").first(), command);
    QVERIFY(sim.requests().first().endsWith("$PW$" + kPin + "\r\n"));
    QTRY_COMPARE_WITH_TIMEOUT(rowSpy.size(), rows, kWait);

    const QVariantMap first = rowSpy.first().at(0).toMap();
    QCOMPARE(first.value(QStringLiteral("Uhrzeit")).toString(), firstTime);
    QCOMPARE(first.value(QStringLiteral("Eintrag")).toString(), firstText);
    for (int n = 0; n < rows; ++n)
        QCOMPARE(rowSpy.at(n).at(1).toInt(), n);
    QCOMPARE(rowSpy.at(1).at(0).toMap().value(QStringLiteral("Eintrag")).toString(), QStringLiteral("System Start"));
    QCOMPARE(rowsAtEnd, QList<qsizetype>{ rows });
}

// Slot 2 is a temperature sensor (21.50 °C now) with two recorded values.
static SimDeviceModel temperatureHistoryDevice()
{
    SimDeviceModel model;
    model.pin = kPin;
    model.sensors[2].value1 = 2150;
    model.sensorHistory[2] = {
        SimSensorRecord{ devsim::packTime(24, 5, 17, 13, 45, 30), 2100, 0, 0 },
        SimSensorRecord{ devsim::packTime(24, 5, 17, 13, 40, 30), 2050, 0, 0 },
    };
    return model;
}

void TestHistoryE2E::sensorHistory()
{
    DeviceSimulator sim(temperatureHistoryDevice());
    QVERIFY(sim.start());
    Orvane o;
    QVERIFY(openDevice(o, sim));

    QSignalSpy rowSpy(&o, &Orvane::addSensorDataToList);
    QSignalSpy pointSpy(&o, &Orvane::refreshSensorPlot);
    // What the sensor window does: announce itself, choose the slot and a span.
    o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_SensorWindow);
    o.setSensorSteckplatzToRead(3);
    o.sendChangeSensorReadDauer(2);

    QTRY_VERIFY_WITH_TIMEOUT(sim.commands().contains("$HS$2$0$2$gs$$sc$"), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(rowSpy.size(), 3, kWait);
    QCOMPARE(rowSpy.at(0).at(2).toString(), QStringLiteral("21.5 °C"));
    QCOMPARE(rowSpy.at(1).mid(0, 3), (QVariantList{ "13:45:30", "17.05.24", "21.0 °C" }));
    QCOMPARE(rowSpy.at(2).mid(0, 3), (QVariantList{ "13:40:30", "17.05.24", "20.5 °C" }));
    QCOMPARE(pointSpy.size(), 2);
}

// The records kept from one slot's history reach the history table again only while
// that slot is the current one: the table of another slot never shows them.
void TestHistoryE2E::sensorHistoryStaysWithItsSlot()
{
    DeviceSimulator sim(temperatureHistoryDevice());
    QVERIFY(sim.start());
    Orvane o;
    QVERIFY(openDevice(o, sim));

    QSignalSpy rowSpy(&o, &Orvane::addSensorDataToList);
    o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_SensorWindow);
    o.setSensorSteckplatzToRead(3);
    o.sendChangeSensorReadDauer(2);
    QTRY_COMPARE_WITH_TIMEOUT(rowSpy.size(), 3, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o), kWait);

    // the history table of slot 3 gets the kept records at once, without a request
    rowSpy.clear();
    o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_SensorHistoryWindow);
    QCOMPARE(rowSpy.size(), 2);
    QCOMPARE(rowSpy.at(0).mid(0, 3), (QVariantList{ "13:45:30", "17.05.24", "21.0 °C" }));
    QCOMPARE(rowSpy.at(1).mid(0, 3), (QVariantList{ "13:40:30", "17.05.24", "20.5 °C" }));

    // the history table opened for slot 2 gets none of them
    o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindow);
    rowSpy.clear();
    o.setSensorSteckplatzToRead(2);
    o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_SensorHistoryWindow);
    QCOMPARE(rowSpy.size(), 0);
}

// The chart a sensor window made anew shows at once is the last reply's of the current
// device, sensor slot and span, and only that: a read the device then refuses or leaves
// unanswered leaves it as it was (a time-out is no reply: no empty chart).
void TestHistoryE2E::storedChartStaysWithItsSensorAndSpan_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("span");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("points");

    QTest::newRow("its sensor and span") << 3 << 2 << QByteArray() << 2;
    QTest::newRow("another sensor") << 2 << 2 << QByteArray() << 0;
    QTest::newRow("another span") << 3 << 3 << QByteArray() << 0;
    QTest::newRow("a read refused since") << 3 << 2 << QByteArray("refused") << 2;
    QTest::newRow("a read unanswered since") << 3 << 2 << QByteArray("silent") << 2;
    QTest::newRow("another device in its place in the list") << 3 << 2 << QByteArray("replaced") << 0;
}

void TestHistoryE2E::storedChartStaysWithItsSensorAndSpan()
{
    QFETCH(int, slot);
    QFETCH(int, span);
    QFETCH(QByteArray, fault);
    QFETCH(int, points);

    DeviceSimulator sim(temperatureHistoryDevice());
    QVERIFY(sim.start());
    Orvane o;
    ts::fastWatchdog(o);
    QVERIFY(openDevice(o, sim));

    QSignalSpy axisSpy(&o, &Orvane::refreshSensorPlotAxis);
    QSignalSpy pointSpy(&o, &Orvane::refreshSensorPlot);
    QSignalSpy screenSpy(&o, &Orvane::setPlotScreen);
    QSignalSpy rowsSpy(&o, &Orvane::refrehSensorInfoEinzelnTeil5);
    QSignalSpy endSpy(&o, &Orvane::qmlWorkerDisconnectedSignal);
    o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_SensorWindow);
    o.setSensorSteckplatzToRead(3);
    o.sendChangeSensorReadDauer(2);
    QTRY_COMPARE_WITH_TIMEOUT(pointSpy.size(), 2, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o), kWait);
    QCOMPARE(axisSpy.size(), 1);
    QCOMPARE(screenSpy.size(), 1);
    const QList<QVariant> drawnAxis = axisSpy.at(0);
    const QList<QVariant> drawnScreen = screenSpy.at(0);
    const QList<QList<QVariant>> drawnPoints = { pointSpy.at(0), pointSpy.at(1) };

    if (fault == "replaced") {
        o.removeDeviceFromSettings(QStringLiteral("Teich"));
        o.addDeviceToSettings(QStringLiteral("127.0.0.1"), QStringLiteral("Garten"), QString(),
            QString::number(sim.port()), QString::fromLatin1(kPin), false, false, QStringLiteral(" "));
        o.stopReadAllDevices(QStringLiteral("Garten"));
        QCOMPARE(ts::devices(o).size(), 1);
    } else if (!fault.isEmpty()) {
        if (fault == "refused")
            sim.setCannedReply("$", "$ER$");
        else
            QVERIFY(sim.setFaultMode(DeviceSimulator::NoAnswer));
        sim.clearRequests();
        axisSpy.clear();
        screenSpy.clear();
        endSpy.clear();
        o.readSensorDataWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!sim.commands().isEmpty(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!endSpy.isEmpty(), kWait);
        // nothing was drawn for the read that brought nothing
        QCOMPARE(axisSpy.size(), 0);
        QCOMPARE(screenSpy.size(), 0);
        sim.setCannedReply("$", QByteArray());
        QVERIFY(sim.setFaultMode(DeviceSimulator::None));
    }

    o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindow);
    o.setSensorSteckplatzToRead(slot);
    o.sendReadSensorCmd(span);
    axisSpy.clear();
    pointSpy.clear();
    screenSpy.clear();
    rowsSpy.clear();
    o.showStoredSensorChart();
    QCOMPARE(pointSpy.size(), points);
    QCOMPARE(axisSpy.size(), points > 0 ? 1 : 0);
    // the sensor's own controls and rows, with its chart or without a curve
    QCOMPARE(screenSpy.size(), 1);
    QCOMPARE(rowsSpy.size(), 1);
    if (points == 0) {
        QCOMPARE(screenSpy.at(0).at(0).toBool(), false);
        QCOMPARE(screenSpy.at(0).at(1).toBool(), false);
    }
    if (points > 0) {
        // the chart as its reply drew it
        QCOMPARE(axisSpy.at(0), drawnAxis);
        QCOMPARE(screenSpy.at(0), drawnScreen);
        QCOMPARE(pointSpy.at(0), drawnPoints.at(0));
        QCOMPARE(pointSpy.at(1), drawnPoints.at(1));
    }
}

void TestHistoryE2E::timerTable()
{
    SimDeviceModel model;
    model.pin = kPin;
    // Output 2 (slot 1), entry 3: switch on at 08:15 for 15 s.
    model.setReg(140 + 32 * 1 + 3, 0x0003C80F);
    DeviceSimulator sim(model);
    QVERIFY(sim.start());
    Orvane o;
    QVERIFY(openDevice(o, sim));

    QSignalSpy entrySpy(&o, &Orvane::emitTimerTableEintrag);
    QSignalSpy doneSpy(&o, &Orvane::timerTableReceived);
    o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_AktorInfoWindowReadTimerTable);
    o.setSensorSteckplatzToRead(2);
    QVERIFY(QMetaObject::invokeMethod(&o, "refreshTimerTimeout"));

    QTRY_COMPARE_WITH_TIMEOUT(doneSpy.size(), 1, kWait);
    QVERIFY(sim.commands().contains("$GetTimerTable$$gs$$sc$"));
    QCOMPARE(entrySpy.size(), 16);
    for (int e = 0; e < 16; ++e)
        QCOMPARE(entrySpy.at(e).at(0).toInt(), e);
    QCOMPARE(entrySpy.at(3).mid(1), (QVariantList{ "08", "15", "00", "00", "15" }));
    QCOMPARE(ts::record(o, 0).timerTableStartzeit[1][3], QTime(8, 15));
    QCOMPARE(ts::record(o, 0).timerTableDauer[1][3], QTime(0, 0, 15));
}

QTEST_GUILESS_MAIN(TestHistoryE2E)
#include "tst_history_e2e.moc"
