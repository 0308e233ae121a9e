// The overview row shown while a device is being contacted or after the contact failed.
#include <QSignalSpy>
#include <QSettings>
#include <QTest>

#include "connstatusrow.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "valuetexts.h"
#include "testlog.h"

namespace {
// Builds the saved-device side of a row. Leaving dynDns out gives an entry without a host name, so
// the texts then fall back to the address. The name and the active flag come back unchanged in the
// checks of rows().
DeviceConnEntry entry(const QString &ip, const QString &dynDns = QString())
{
    DeviceConnEntry e;
    e.name = QStringLiteral("Pond");
    e.ipaddress = ip;
    e.port = QStringLiteral("30000");
    e.dyndnsAddress = dynDns;
    e.deviceIsActive = 1;
    return e;
}

// A record of a device that has answered. Its values return in the expected columns: sno 40123 as
// "SN: 40123", fw 170 as "01.70", deviceType 5 as "Aquaculture Zenta" and reachCount 2 as the wlan
// value 2.
DeviceStruct answeredRecord()
{
    DeviceStruct d;
    d.reachCount = 2;
    d.sno = 40123;
    d.fw = 170;
    d.deviceType = 5;
    return d;
}
} // namespace

// Checks the row at two levels. The table test calls connstatusrow::build() with plain structs, so
// the texts are tested without a controller. The slot test then goes through a real Orvane and
// reads the same kind of map from the addDeviceToOverviewList signal, where the index checks and
// the per-device records come into play.
class TestConnStatus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    // Runs after each test function and each data row, so settings stored by one Orvane don't
    // reach the next.
    void cleanup() { QSettings(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp")).clear(); }

    // The first four columns are inputs, the rest expected results. Status 0 means the contact is
    // under way, 1 that it failed. The columns serial and line1 are separate because they differ
    // once a device that had answered times out.
    void rows_data()
    {
        QTest::addColumn<QString>("dynDns");
        QTest::addColumn<bool>("dynChosen");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<int>("wlan");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("fwVersion");

        const QString byIp = QStringLiteral("Connecting to 192.168.1.20...");
        const QString failed = QStringLiteral("Connecting failed...");
        // The host is chosen but empty, so the address is shown. For a silent device the wlan
        // value is -1 while contact is under way and 0 after the failure.
        QTest::newRow("silent, contacted by address")
            << QString() << true << false << 0 << byIp << byIp << -1 << " " << " " << 0 << 0;
        QTest::newRow("silent, failed") << QString() << false << false << 1 << failed << failed << 0
                                        << " " << " " << 0 << 0;
        // The mask keeps the first three and the last four characters around "***". With five
        // characters the two parts overlap: "abc" and "bcde" both show b and c.
        QTest::newRow("host of 5 characters is masked with repeats")
            << QStringLiteral("abcde") << true << false << 0
            << QStringLiteral("Connecting to abc***bcde...")
            << QStringLiteral("Connecting to abc***bcde...") << -1 << " " << " " << 0 << 0;
        // One character shorter than the row above, which fixes the limit: a host needs at least
        // five characters to replace the address, even when it is chosen.
        QTest::newRow("host of 4 characters is not used")
            << QStringLiteral("abcd") << true << false << 0 << byIp << byIp << -1 << " " << " " << 0 << 0;
        QTest::newRow("host not chosen") << QStringLiteral("pond.example.org") << false << false
                                         << 0 << byIp << byIp << -1 << " " << " " << 0 << 0;
        QTest::newRow("long host masked")
            << QStringLiteral("pond.example.org") << true << false << 0
            << QStringLiteral("Connecting to pon***.org...")
            << QStringLiteral("Connecting to pon***.org...") << -1 << " " << " " << 0 << 0;
        // With an answered record the serial number takes the place of the connecting text,
        // although status is still 0.
        QTest::newRow("answered, being contacted")
            << QString() << false << true << 0 << QStringLiteral("SN: 40123")
            << QStringLiteral("SN: 40123") << 2 << "01.70" << "Aquaculture Zenta" << 5 << 170;
        // The failure changes just the first sensor line. Serial number, firmware and model keep
        // what the device last reported.
        QTest::newRow("answered, contact timed out")
            << QString() << false << true << 1 << QStringLiteral("SN: 40123") << failed << 2
            << "01.70" << "Aquaculture Zenta" << 5 << 170;
    }

    void rows()
    {
        QFETCH(QString, dynDns);
        QFETCH(bool, dynChosen);
        QFETCH(bool, answered);
        QFETCH(int, status);

        // A default-constructed record stands for a device that never answered.
        const DeviceStruct record = answered ? answeredRecord() : DeviceStruct();
        const connstatusrow::Row row =
            connstatusrow::build(entry(QStringLiteral("192.168.1.20"), dynDns), dynChosen, &record, status);
        const QVariantMap &m = row.device;

        QTEST(m.value("serialnumber").toString(), "serial");
        QTEST(m.value("sensortext1").toString(), "line1");
        QTEST(m.value("devicewlanstatus").toInt(), "wlan");
        QTEST(m.value("firmwareversiontext").toString(), "firmware");
        QTEST(m.value("devicetypetext").toString(), "model");
        QTEST(m.value("devicetypeenum").toInt(), "type");
        QTEST(row.fwVersion, "fwVersion");

        // These values don't depend on the data row, so they are compared with constants instead
        // of columns.
        QCOMPARE(m.value("devicename").toString(), QStringLiteral("Pond"));
        QCOMPARE(m.value("ipaddress").toString(), QStringLiteral("192.168.1.20"));
        QCOMPARE(m.value("deviceisactive").toInt(), 1);
        QCOMPARE(m.value("page").toString(), QStringLiteral("FilterControl.qml"));
        QCOMPARE(m.value("pinstatus").toInt(), 0);
        QCOMPARE(m.value("devicestatus").toInt(), 0);
        QCOMPARE(m.value("timestamp").toString(), QStringLiteral(" "));
        // Six sensors with three parts each, as text and as colour, give 6 * 3 * 2 = 36 keys.
        for (int n = 1; n <= 6; ++n) {
            for (const char *part : { "v1", "v2", "vt" }) {
                QCOMPARE(m.value(QStringLiteral("sensortext%1%2").arg(n).arg(part)).toString(),
                         QStringLiteral(" "));
                QCOMPARE(m.value(QStringLiteral("sensorcolor%1%2").arg(n).arg(part)).toString(),
                         QStringLiteral("white"));
            }
            if (n > 1)
                QCOMPARE(m.value(QStringLiteral("sensortext%1").arg(n)).toString(), QStringLiteral(" "));
        }
        // a row replaced by this one keeps its lamps
        for (int a = 1; a <= 9; ++a)
            QVERIFY(!m.contains(QStringLiteral("a%1statuscolor").arg(a)));
        // The sum is 54, the number of keys compared by name above. A missing key would read as 0
        // or as empty text and could pass a comparison with 0, so the exact size also proves
        // presence and rejects extra keys.
        QCOMPARE(m.size(), 3 + 8 + 6 + 36 + 1);
    }

    void textsByNumber()
    {
        // The number is padded to four digits and the dot follows the second one: 170 becomes 0170
        // and then "01.70", while 12345 keeps its three remaining digits as "12.345".
        QCOMPARE(disptext::firmwareText(170), QStringLiteral("01.70"));
        QCOMPARE(disptext::firmwareText(5), QStringLiteral("00.05"));
        QCOMPARE(disptext::firmwareText(0), QStringLiteral("00.00"));
        QCOMPARE(disptext::firmwareText(12345), QStringLiteral("12.345"));
        // The position in the list is the type number. The blanks at 0 and 8 are the neighbours of
        // the known range 1 to 7.
        const QStringList models = { " ", "Filter|Control", "ZAVURidad", "Orvane|Vimo",
                                     "Monitor|Ruska", "Aquaculture Zenta", "Aquaculture Lumba",
                                     "Orvane|Tako", " " };
        for (int type = 0; type < models.size(); ++type)
            QCOMPARE(connstatusrow::modelText(type), models.at(type));
        QCOMPARE(connstatusrow::modelText(-1), QStringLiteral(" "));
    }

    // The controller slot: one row for a saved device, nothing for an index outside the
    // list or beyond the per-device lists.
    void slotEmitsOnlyForSavedDevices()
    {
        Orvane o;
        // An interval of 0 stops the timer started by the constructor, so no poll cycle can add
        // rows to the count.
        o.startRefreshTimer(0);
        QSignalSpy rows(&o, &Orvane::addDeviceToOverviewList);
        o.updateDeviceOverview_ConnectionStatus(0, 1);
        QCOMPARE(rows.count(), 0);

        ts::devices(o).append(entry(QStringLiteral("10.0.0.7")));
        ts::devices(o).append(entry(QStringLiteral("10.0.0.8")));
        // Only index 1 gets an answered record, so the serial number checked below shows that
        // entry and record are taken from the same index.
        ts::records(o)[1] = answeredRecord();
        // With two saved devices, -1 and 2 lie directly outside the valid range on either side.
        o.updateDeviceOverview_ConnectionStatus(-1, 0);
        o.updateDeviceOverview_ConnectionStatus(2, 0);
        QCOMPARE(rows.count(), 0);

        o.updateDeviceOverview_ConnectionStatus(1, 0);
        QCOMPARE(rows.count(), 1);
        // The signal carries the row map, the firmware number, the device index and the wlan
        // value, in this order.
        QCOMPARE(rows.at(0).at(1).toInt(), 170);
        QCOMPARE(rows.at(0).at(2).toInt(), 1);
        QCOMPARE(rows.at(0).at(3).toInt(), 2);
        QCOMPARE(rows.at(0).at(0).toMap().value("serialnumber").toString(), QStringLiteral("SN: 40123"));

        // More saved devices than the usual slot count: every saved device still has
        // a slot of its own, and an index past the saved list shows nothing.
        for (int i = 2; i <= Orvane::DeviceSlotCount; ++i)
            ts::devices(o).append(entry(QStringLiteral("10.0.1.%1").arg(i % 250)));
        // The loop fills indexes 2 to DeviceSlotCount inclusive, which makes DeviceSlotCount + 1
        // devices, one more than the usual slots. The slot list must have grown along with them.
        QCOMPARE(OrvaneTestAccess::deviceSlots(o).size(), Orvane::DeviceSlotCount + 1);
        o.updateDeviceOverview_ConnectionStatus(Orvane::DeviceSlotCount + 1, 0);
        QCOMPARE(rows.count(), 1);
        // The last valid index lies beyond the usual slots and still yields a row, while the index
        // after it, tried just before, left the count at 1.
        o.updateDeviceOverview_ConnectionStatus(Orvane::DeviceSlotCount, 0);
        QCOMPARE(rows.count(), 2);
        QCOMPARE(rows.at(1).at(2).toInt(), Orvane::DeviceSlotCount);
    }
};

QTEST_GUILESS_MAIN(TestConnStatus)
#include "tst_connstatus.moc"
