// Device overview rows: identity, serial/firmware/model texts, sensor lines
// with colours and output lamps by device type, and the controller's emission
// of one row per saved device.
#include <QtTest>

#include "devicesim.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "overviewrow.h"
#include "overviewrowfields.h"
#include "records.h"
#include "testlog.h"

using overviewrow::LampRule;
Q_DECLARE_METATYPE(LampRule)

namespace {

// Builds a connection entry whose address is fixed to the loopback host; only the name and the
// active flag vary. Port 30000 is a placeholder here, and the test that really connects does not
// use this helper.
DeviceConnEntry entry(const QString &name, int active = 1)
{
    DeviceConnEntry e;
    e.name = name;
    e.ipaddress = QStringLiteral("127.0.0.1");
    e.port = QStringLiteral("30000");
    e.deviceIsActive = active;
    return e;
}

// Index and readOutCounter get the same value, so the polling cursor stands on the device and has
// not passed it. Together with wlanStatus 1 this gives the serial text of a device that answered.
overviewrow::SlotState reachable(int index = 0)
{
    overviewrow::SlotState s;
    s.index = index;
    s.readOutCounter = index;
    s.hasWlanStatus = true;
    s.wlanStatus = 1;
    return s;
}

// A record with something in every sensor slot and every output.
DeviceStruct fullRecord(int deviceType)
{
    // Starts from an untouched slot record, then fills every slot whatever the device type is. A
    // block missing from the row can therefore only be due to the type, not to absent data.
    DeviceStruct r = newDeviceSlotRecord();
    r.deviceType = deviceType;
    r.fw = 180;
    r.sno = 40123;
    r.deviceTimestamp = QStringLiteral("12:34:56");
    for (int s = 0; s < 6; ++s) {
        r.sensorFunktion[s] = 6; // pressure: value 1 printed as it is
        r.sensorValue1[s] = 1000 + s;
        // Status 0x1 paints all three colours red, which sets a shown line apart both from a
        // hidden one (white) and from a line without errors (lime).
        r.sensorStatus[s] = 0x1;
    }
    // Alarm and active are both set, so rules F and S give 4 while R gives 2. An output without a
    // lamp gives 0, so the expected lists show which outputs exist and where rule R applies.
    for (int a = 0; a < 9; ++a)
        r.aktorStatus[a] = 0x20004000;
    return r;
}

// In the order overviewSensorLine returns: label, value 1, value 2, temperature value, then the
// three colours in the same order. Hidden texts are one space, not an empty string, and the
// comparison is exact.
const QStringList kHidden = { " ", " ", " ", " ", "white", "white", "white" };

// The complete key set of a row: 13 fixed keys, 6 sensor lines with 7 keys each and 9 lamps, 64 in
// all. A key added to the row or dropped from it has to be changed here too.
QStringList allKeys()
{
    QStringList keys = { "devicename", "ipaddress", "deviceisactive", "serialnumber", "firmwareversiontext",
                         "devicetypetext", "devicetypeenum", "devicewlanstatus", "page", "pinstatus",
                         "devicestatus", "asked", "timestamp" };
    for (int n = 1; n <= 6; ++n) {
        keys << QStringLiteral("sensortext%1").arg(n);
        for (const char *k : { "v1", "v2", "vt" }) {
            keys << QStringLiteral("sensortext%1%2").arg(n).arg(QLatin1String(k));
            keys << QStringLiteral("sensorcolor%1%2").arg(n).arg(QLatin1String(k));
        }
    }
    for (int a = 1; a <= 9; ++a)
        keys << QStringLiteral("a%1statuscolor").arg(a);
    // The list is built by topic, whereas the keys of the row come in ascending order; sorting
    // makes the two comparable as lists.
    keys.sort();
    return keys;
}

} // namespace

// QtTest runs the private slots in order of declaration and calls a function once per row of its
// _data partner. The first group calls the overviewrow functions directly with hand-made records.
// The controller tests set up an Orvane through the ts accessors and read the emitted rows from a
// signal spy. The last test polls simulated devices. Each test builds its own objects, so none
// depends on what another left behind.
class tst_OverviewRow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void firmwareText_data();
    void firmwareText();
    void modelText_data();
    void modelText();
    void lampCodes_data();
    void lampCodes();
    void sensorColours_data();
    void sensorColours();
    void multiPurposeDeviceRow();
    void blocksByDeviceType_data();
    void blocksByDeviceType();
    void serialText_data();
    void serialText();
    void deviceWithoutRecord();
    void untouchedRecord();

    void controllerEmitsOneRowPerSavedDevice();
    void controllerWithEmptyListEmitsNothing();
    void controllerToleratesShortListsAndAListChangedByAScreen();
    void deviceNotAskedInThisRun();
};

void tst_OverviewRow::firmwareText_data()
{
    // The dot goes after the first two digits of the number padded to at least four: 5 becomes
    // 0005 and then 00.05. It is not a division by 100, since 12345 gives 12.345 and not 123.45.
    QTest::addColumn<int>("fw");
    QTest::addColumn<QString>("text");
    QTest::newRow("170") << 170 << "01.70";
    QTest::newRow("5") << 5 << "00.05";
    QTest::newRow("0") << 0 << "00.00";
    QTest::newRow("1234") << 1234 << "12.34";
    QTest::newRow("five digits") << 12345 << "12.345";
}

void tst_OverviewRow::firmwareText()
{
    QFETCH(int, fw);
    // Only fw is set; the text is read back from the whole row, so the formatting is tested
    // through the same entry point the other row tests use.
    const DeviceStruct r = [fw] {
        DeviceStruct d;
        d.fw = fw;
        return d;
    }();
    QTEST(overviewrow::overviewRecord(entry(QStringLiteral("D")), &r, reachable()).value("firmwareversiontext").toString(),
          "text");
}

void tst_OverviewRow::modelText_data()
{
    // Types 1 to 7 have a text. The neighbours 0 and 8 and the negative type must give one space,
    // so a lookup has to check both ends of the range.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << " ";
    QTest::newRow("1") << 1 << "Filter|Control";
    QTest::newRow("2") << 2 << "ZAVURidad";
    QTest::newRow("3") << 3 << "Orvane|Vimo";
    QTest::newRow("4") << 4 << "Monitor|Ruska";
    QTest::newRow("5") << 5 << "Aquaculture|Zenta";
    QTest::newRow("6") << 6 << "Lumba";
    QTest::newRow("7") << 7 << "Orvane|Tako";
    QTest::newRow("8") << 8 << " ";
    QTest::newRow("-1") << -1 << " ";
}

void tst_OverviewRow::modelText()
{
    QFETCH(int, type);
    QTEST(overviewrow::modelText(type), "text");
}

void tst_OverviewRow::lampCodes_data()
{
    QTest::addColumn<quint32>("word");
    QTest::addColumn<int>("f");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("s");
    // Codes are 1 idle, 2 active, 3 paused, 4 alarm. F ranks alarm over active over paused. R does
    // not see the alarm bit, so 0x20000000 alone stays 1. S does not see the pause bits, so 0x400
    // and 0x20 stay 1.
    QTest::newRow("idle") << 0u << 1 << 1 << 1;
    QTest::newRow("active") << 0x4000u << 2 << 2 << 2;
    QTest::newRow("alarm") << 0x20000000u << 4 << 1 << 4;
    QTest::newRow("alarm and active") << 0x20004000u << 4 << 2 << 4;
    QTest::newRow("off for a time") << 0x400u << 3 << 3 << 1;
    QTest::newRow("sensor pause") << 0x20u << 3 << 3 << 1;
    QTest::newRow("active beats paused") << 0x4420u << 2 << 2 << 2;
    QTest::newRow("alarm beats paused") << 0x20000400u << 4 << 3 << 4;
    // None of the bits in 0x1013 belongs to alarm, active or pause, so each rule must fall back to
    // idle instead of treating a nonzero word as active.
    QTest::newRow("other bits") << 0x1013u << 1 << 1 << 1;
}

void tst_OverviewRow::lampCodes()
{
    QFETCH(quint32, word);
    QTEST(overviewrow::lampCode(LampRule::F, word), "f");
    QTEST(overviewrow::lampCode(LampRule::R, word), "r");
    QTEST(overviewrow::lampCode(LampRule::S, word), "s");
    // Without a rule the code is 0 whatever the word holds. That keeps an output that has no lamp
    // distinct from an idle one, which is 1.
    QCOMPARE(overviewrow::lampCode(LampRule::None, word), 0);
}

void tst_OverviewRow::sensorColours_data()
{
    QTest::addColumn<quint32>("status");
    QTest::addColumn<QStringList>("colours");
    // Colours are listed for value 1, value 2 and the temperature value.
    const QStringList lime = { "lime", "lime", "lime" };
    const QStringList red = { "red", "red", "red" };
    QTest::newRow("ok") << 0u << lime;
    QTest::newRow("initialising") << 0x4000u << lime;
    QTest::newRow("page write") << 0x8000u << lime;
    QTest::newRow("second channel") << 0x10000u << lime;
    QTest::newRow("answer received") << 0x80000000u << lime;
    // The union of the four bits above, 0x4000, 0x8000, 0x10000 and 0x80000000: ignored bits must
    // not add up to an error either.
    QTest::newRow("all ignored bits") << 0x8001C000u << lime;
    QTest::newRow("timeout") << 0x1u << red;
    QTest::newRow("out of range") << 0x2u << red;
    // Bits 17 and 30 sit right next to the ignored bits 16 and 31, so these two rows catch an
    // ignore mask that is too wide.
    QTest::newRow("bit 17") << 0x20000u << red;
    QTest::newRow("bit 30") << 0x40000000u << red;
    // A threshold wins over an error: 0x1001 also holds the timeout bit, yet nothing turns red.
    // Bits 0x1000 and 0x2000 colour both values, while 0x400 and 0x800 colour the temperature
    // only.
    QTest::newRow("timeout and lower threshold") << 0x1001u << QStringList{ "yellow", "yellow", "lime" };
    QTest::newRow("upper threshold") << 0x2000u << QStringList{ "yellow", "yellow", "lime" };
    QTest::newRow("lower temperature threshold") << 0x400u << QStringList{ "lime", "lime", "yellow" };
    QTest::newRow("upper temperature and initialising") << 0x4800u << QStringList{ "lime", "lime", "yellow" };
    QTest::newRow("every threshold") << 0x3C00u << QStringList{ "yellow", "yellow", "yellow" };
}

void tst_OverviewRow::sensorColours()
{
    QFETCH(quint32, status);
    QTEST(overviewrow::sensorColours(status), "colours");
}

void tst_OverviewRow::multiPurposeDeviceRow()
{
    DeviceStruct r = newDeviceSlotRecord();
    r.deviceType = 5;
    r.fw = 180;
    r.sno = 40123;
    r.deviceTimestamp = QStringLiteral("12:34:56");
    // slot 1 oxygen, slot 2 pH in alarm, slot 3 temperature in error, slot 4
    // pond level with a temperature alarm, slot 5 empty, slot 6 redox.
    r.sensorFunktion[0] = 10; r.sensorValue1[0] = 987; r.sensorValue2[0] = 8765; r.sensorValueT[0] = 1855;
    // Index 1 is line S2. Bit 0x1000 is a value threshold, so the line turns yellow except for its
    // temperature colour, although the second value and the temperature are blank.
    r.sensorFunktion[1] = 7; r.sensorValue1[1] = 7234; r.sensorStatus[1] = 0x1000;
    // A temperature sensor's reading goes into value 1, not into the temperature column: 2345 is
    // shown there as 23.4 °C.
    r.sensorFunktion[2] = 9; r.sensorID[2] = 41; r.sensorValue1[2] = 2345; r.sensorStatus[2] = 0x1;
    // For the level sensor the temperature column carries the reference level in cm. Its alarm bit
    // 0x400 therefore colours the ref. text and leaves the abs. text lime.
    r.sensorFunktion[3] = 3; r.sensorValue1[3] = 1234; r.sensorValueT[3] = 567; r.sensorStatus[3] = 0x400;
    // Index 4 is skipped on purpose: an empty slot within the device's sensor count keeps its
    // label and lime colours, unlike a slot beyond the count, which is hidden in white.
    r.sensorFunktion[5] = 8; r.sensorValue1[5] = 3456;
    // Equal words are placed under different rules: 0x20004000 gives 4 on output 1 (F) but 2 on
    // output 7 (R). The alarm-only word on output 3 gives 1, because that output follows R.
    const quint32 words[9] = { 0x20004000, 0x4000, 0x20000000, 0x400, 0, 0x20, 0x20004000, 0x400, 0 };
    for (int a = 0; a < 9; ++a)
        r.aktorStatus[a] = words[a];
    overviewrow::SlotState state = reachable(2);
    state.deviceStatus = 1;

    const QVariantMap row = overviewrow::overviewRecord(entry(QStringLiteral("Teich")), &r, state);

    QStringList keys = row.keys();
    keys.sort();
    // Compares the whole key set, so an unexpected key fails as well as a missing one. The key
    // asked is covered here by presence only; its value is checked in deviceNotAskedInThisRun.
    QCOMPARE(keys, allKeys());
    QCOMPARE(row.value("devicename"), QVariant(QStringLiteral("Teich")));
    QCOMPARE(row.value("ipaddress"), QVariant(QStringLiteral("127.0.0.1")));
    QCOMPARE(row.value("deviceisactive"), QVariant(1));
    QCOMPARE(row.value("serialnumber"), QVariant(QStringLiteral("SN: 40123")));
    QCOMPARE(row.value("firmwareversiontext"), QVariant(QStringLiteral("01.80")));
    QCOMPARE(row.value("devicetypetext"), QVariant(QStringLiteral("Aquaculture|Zenta")));
    QCOMPARE(row.value("devicetypeenum"), QVariant(5));
    QCOMPARE(row.value("devicewlanstatus"), QVariant(1));
    QCOMPARE(row.value("page"), QVariant(QStringLiteral("FilterControl.qml")));
    QCOMPARE(row.value("pinstatus"), QVariant(0));
    QCOMPARE(row.value("devicestatus"), QVariant(1));
    QCOMPARE(row.value("timestamp"), QVariant(QStringLiteral("12:34:56")));

    // Digits are cut off, not rounded: 987 gives 98 %, 8765 gives 8.7 mg/l and 1855 gives 18.5 °C.
    // Rounding would give 99 and 8.8.
    QCOMPARE(overviewSensorLine(row, 1), QStringList({ "S1: ", "98 %a.s.", "8.7 mg/l", "18.5 °C", "lime", "lime", "lime" }));
    QCOMPARE(overviewSensorLine(row, 2), QStringList({ "S2: ", "7.23", " ", " ", "yellow", "yellow", "lime" }));
    QCOMPARE(overviewSensorLine(row, 3), QStringList({ "S3: ", "23.4 °C", " ", " ", "red", "red", "red" }));
    QCOMPARE(overviewSensorLine(row, 4),
             QStringList({ "S4: ", "abs.: 123.4 cm", " ", "ref.: 56.7 cm", "lime", "lime", "yellow" }));
    QCOMPARE(overviewSensorLine(row, 5), QStringList({ "S5: ", " ", " ", " ", "lime", "lime", "lime" }));
    QCOMPARE(overviewSensorLine(row, 6), QStringList({ "S6: ", "345 mV", " ", " ", "lime", "lime", "lime" }));
    // Rules F F R F F F R R R.
    QCOMPARE(overviewLamps(row), QList<int>({ 4, 2, 1, 3, 1, 3, 2, 3, 1 }));
}

void tst_OverviewRow::blocksByDeviceType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("sensorLines");
    QTest::addColumn<QList<int>>("lampCodes");
    // Every output word has alarm and active set: F and S give 4, R gives 2.
    const QList<int> filter = { 4, 4, 4, 0, 0, 0, 4, 4, 4 };
    QTest::newRow("filter") << 1 << "Filter|Control" << 3 << filter;
    QTest::newRow("filter variant") << 2 << "ZAVURidad" << 3 << filter;
    QTest::newRow("filter line") << 6 << "Lumba" << 3 << filter;
    // The third output follows rule R here, hence 2, while the same output of a filter gives 4.
    QTest::newRow("small controller") << 3 << "Orvane|Vimo" << 1 << QList<int>({ 4, 4, 2, 0, 0, 0, 0, 0, 0 });
    QTest::newRow("monitor") << 4 << "Monitor|Ruska" << 4 << QList<int>({ 0, 0, 0, 0, 0, 0, 0, 0, 0 });
    QTest::newRow("multi-purpose") << 5 << "Aquaculture|Zenta" << 6 << QList<int>({ 4, 4, 2, 4, 4, 4, 2, 2, 2 });
    QTest::newRow("two sensors") << 7 << "Orvane|Tako" << 2 << QList<int>({ 4, 4, 0, 0, 0, 0, 0, 0, 0 });
    // An unknown type keeps its number in devicetypeenum but shows no text, sensor line or lamp,
    // even with a full record.
    QTest::newRow("unknown type 9") << 9 << " " << 0 << QList<int>({ 0, 0, 0, 0, 0, 0, 0, 0, 0 });
    QTest::newRow("error type 0") << 0 << " " << 0 << QList<int>({ 0, 0, 0, 0, 0, 0, 0, 0, 0 });
}

void tst_OverviewRow::blocksByDeviceType()
{
    QFETCH(int, type);
    QFETCH(int, sensorLines);
    const DeviceStruct r = fullRecord(type);
    const QVariantMap row = overviewrow::overviewRecord(entry(QStringLiteral("D")), &r, reachable());
    QTEST(row.value("devicetypetext").toString(), "model");
    QCOMPARE(row.value("devicetypeenum").toInt(), type);
    // All six lines are checked: those past the type's sensor count must be hidden even though the
    // record holds values and errors for them.
    for (int n = 1; n <= 6; ++n) {
        const QStringList line = overviewSensorLine(row, n);
        if (n <= sensorLines)
            QCOMPARE(line, QStringList({ QStringLiteral("S%1: ").arg(n), QStringLiteral("%1 mbar").arg(999 + n), " ",
                                         " ", "red", "red", "red" }));
        else
            QCOMPARE(line, kHidden);
    }
    QTEST(overviewLamps(row), "lampCodes");
}

void tst_OverviewRow::serialText_data()
{
    QTest::addColumn<bool>("hasEntry");
    QTest::addColumn<int>("wlan");
    QTest::addColumn<int>("readOutCounter");
    QTest::addColumn<int>("active");
    QTest::addColumn<QVariant>("serial"); // invalid: key missing
    // serialText fixes the device index at 2, so the cursor has passed the device only when
    // readOutCounter is 3 or more. Counter 2 means that it is this device's turn, which is not yet
    // a failure.
    QTest::newRow("answered") << true << 1 << 9 << 1 << QVariant(QStringLiteral("SN: 40123"));
    // An answer outranks the active flag: the serial number stays visible for a disabled device.
    QTest::newRow("answered while disabled") << true << 1 << 0 << 0 << QVariant(QStringLiteral("SN: 40123"));
    QTest::newRow("not reached yet") << true << 0 << 2 << 1 << QVariant(QStringLiteral(" "));
    QTest::newRow("cursor before the device") << true << 0 << 0 << 1 << QVariant(QStringLiteral(" "));
    QTest::newRow("passed without answer") << true << 0 << 3 << 1 << QVariant(QStringLiteral("Connecting failed..."));
    // Only reach counts 0 and -1 are tried as unanswered; a negative one must not pass for an
    // answer as a plain nonzero test would let it.
    QTest::newRow("passed, reach count negative") << true << -1 << 3 << 1
                                                  << QVariant(QStringLiteral("Connecting failed..."));
    QTest::newRow("passed but disabled") << true << 0 << 3 << 0 << QVariant(QStringLiteral(" "));
    // Without a connection entry the key is left out altogether, even though wlan is 1 here, and
    // devicewlanstatus falls back to 0.
    QTest::newRow("no connection entry") << false << 1 << 3 << 1 << QVariant();
}

void tst_OverviewRow::serialText()
{
    QFETCH(bool, hasEntry);
    QFETCH(int, wlan);
    QFETCH(int, readOutCounter);
    QFETCH(int, active);
    QFETCH(QVariant, serial);
    DeviceStruct r = fullRecord(5);
    overviewrow::SlotState state;
    state.index = 2;
    state.readOutCounter = readOutCounter;
    state.hasWlanStatus = hasEntry;
    state.wlanStatus = wlan;
    const QVariantMap row = overviewrow::overviewRecord(entry(QStringLiteral("D"), active), &r, state);
    QCOMPARE(row.value("serialnumber"), serial);
    // value() returns an invalid QVariant for a missing key, so the comparison above cannot tell a
    // missing key from one stored with an invalid value. This check can.
    QCOMPARE(row.contains("serialnumber"), serial.isValid());
    QCOMPARE(row.value("devicewlanstatus").toInt(), hasEntry ? wlan : 0);
}

void tst_OverviewRow::deviceWithoutRecord()
{
    // The state says reachable, yet without a record there is no serial number to show, so the key
    // is missing. Pin and device status come from the state and must survive the null record.
    overviewrow::SlotState state = reachable(200);
    state.pinStatus = 1;
    state.deviceStatus = 2;
    const QVariantMap row = overviewrow::overviewRecord(entry(QStringLiteral("Far")), nullptr, state);
    QVERIFY(!row.contains("serialnumber"));
    QCOMPARE(row.value("devicename").toString(), QStringLiteral("Far"));
    // One space, whereas an existing record with firmware 0 shows 00.00 in untouchedRecord. The
    // two cases must stay distinguishable.
    QCOMPARE(row.value("firmwareversiontext").toString(), QStringLiteral(" "));
    QCOMPARE(row.value("devicetypetext").toString(), QStringLiteral(" "));
    QCOMPARE(row.value("devicetypeenum").toInt(), 0);
    QCOMPARE(row.value("pinstatus").toInt(), 1);
    QCOMPARE(row.value("devicestatus").toInt(), 2);
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(overviewSensorLine(row, n), kHidden);
    QCOMPARE(overviewLamps(row), QList<int>({ 0, 0, 0, 0, 0, 0, 0, 0, 0 }));
    QCOMPARE(row.value("timestamp").toString(), QStringLiteral(" "));
}

void tst_OverviewRow::untouchedRecord()
{
    const DeviceStruct r = newDeviceSlotRecord();
    overviewrow::SlotState state;
    // The connection entry exists but nothing has answered and the cursor has not moved past index
    // 0, so the serial key is present and blank.
    state.hasWlanStatus = true;
    const QVariantMap row = overviewrow::overviewRecord(entry(QStringLiteral("New")), &r, state);
    QCOMPARE(row.value("serialnumber").toString(), QStringLiteral(" "));
    QCOMPARE(row.value("firmwareversiontext").toString(), QStringLiteral("00.00"));
    QCOMPARE(row.value("devicetypetext").toString(), QStringLiteral(" "));
    QCOMPARE(row.value("devicetypeenum").toInt(), 0);
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(overviewSensorLine(row, n), kHidden);
    QCOMPARE(overviewLamps(row), QList<int>({ 0, 0, 0, 0, 0, 0, 0, 0, 0 }));
    QCOMPARE(row.value("timestamp").toString(), QStringLiteral(" "));
}

void tst_OverviewRow::controllerEmitsOneRowPerSavedDevice()
{
    Orvane o;
    // One device for each serial case: A has answered, B is disabled and C is where the cursor
    // stands.
    ts::devices(o) = { entry("A"), entry("B", 0), entry("C") };
    ts::records(o)[0] = fullRecord(5);
    ts::records(o)[1] = fullRecord(1);
    ts::records(o)[1].fw = 75;
    ts::wlanStatus(o)[0] = 1;
    ts::pinStatus(o)[2] = 1;
    ts::statusClass(o)[1] = 3;
    // Set before the update, because the controller compares each index with this cursor to decide
    // whether a device was passed.
    OrvaneTestAccess::scheduler(o).setCursor(2);
    // The signal carries the row map, the raw firmware number, the device index and the size of
    // the list, read below as arguments 0 to 3.
    QSignalSpy rows(&o, &Orvane::addDeviceToOverviewList);

    o.updateDeviceOverview();

    // Rows are counted right after the call without running the event loop, so the controller has
    // to emit them before it returns.
    QCOMPARE(rows.count(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(rows.at(i).at(2).toInt(), i);
        QCOMPARE(rows.at(i).at(3).toInt(), 3);
    }
    QCOMPARE(rows.at(0).at(1).toInt(), 180);
    QCOMPARE(rows.at(1).at(1).toInt(), 75);
    QCOMPARE(rows.at(2).at(1).toInt(), 0);
    const QVariantMap a = rows.at(0).at(0).toMap();
    const QVariantMap b = rows.at(1).at(0).toMap();
    const QVariantMap c = rows.at(2).at(0).toMap();
    QCOMPARE(a.value("serialnumber").toString(), QStringLiteral("SN: 40123"));
    // The cursor has passed B without an answer, but B is disabled, so the serial text stays blank
    // instead of reporting a failure.
    QCOMPARE(b.value("serialnumber").toString(), QStringLiteral(" "));
    QCOMPARE(b.value("devicestatus").toInt(), 3);
    QCOMPARE(b.value("firmwareversiontext").toString(), QStringLiteral("00.75"));
    QCOMPARE(b.value("devicetypetext").toString(), QStringLiteral("Filter|Control"));
    QCOMPARE(c.value("serialnumber").toString(), QStringLiteral(" "));
    QCOMPARE(c.value("pinstatus").toInt(), 1);
    QCOMPARE(c.value("devicename").toString(), QStringLiteral("C"));

    // The cycle has passed device 0 and 1 when the cursor is on 2.
    ts::wlanStatus(o)[0] = 0;
    // The spy keeps collecting; without clearing it, index 0 would still be the row from the first
    // update.
    rows.clear();
    o.updateDeviceOverview();
    QCOMPARE(rows.at(0).at(0).toMap().value("serialnumber").toString(), QStringLiteral("Connecting failed..."));
    QCOMPARE(rows.at(1).at(0).toMap().value("serialnumber").toString(), QStringLiteral(" "));
}

void tst_OverviewRow::controllerWithEmptyListEmitsNothing()
{
    Orvane o;
    // Cleared explicitly, so the result does not depend on what a new controller starts with.
    ts::devices(o).clear();
    QSignalSpy rows(&o, &Orvane::addDeviceToOverviewList);
    o.updateDeviceOverview();
    QCOMPARE(rows.count(), 0);
}

void tst_OverviewRow::controllerToleratesShortListsAndAListChangedByAScreen()
{
    Orvane o;
    QList<DeviceConnEntry> saved;
    for (int i = 0; i < 202; ++i)
        saved << entry(QStringLiteral("D%1").arg(i));
    ts::devices(o) = saved;
    // One pin status for 202 devices: row 0 gets its 1, and row 1 must read 0 instead of reaching
    // past the end of the list.
    ts::pinStatus(o) = { 1 };
    QSignalSpy rows(&o, &Orvane::addDeviceToOverviewList);

    o.updateDeviceOverview();
    QCOMPARE(rows.count(), 202);
    QCOMPARE(rows.at(0).at(0).toMap().value("pinstatus").toInt(), 1);
    QCOMPARE(rows.at(1).at(0).toMap().value("pinstatus").toInt(), 0);
    // Saved devices past the usual slot count get slots of their own: their rows are
    // those of any device that has not answered yet.
    const QVariantMap beyond = rows.at(201).at(0).toMap();
    // Row 1 serves as the reference, since it belongs to an ordinary slot that has not answered
    // either.
    const QVariantMap unanswered = rows.at(1).at(0).toMap();
    QCOMPARE(rows.at(201).at(1).toInt(), 0);
    QCOMPARE(beyond.value("serialnumber"), unanswered.value("serialnumber"));
    QCOMPARE(beyond.value("firmwareversiontext"), unanswered.value("firmwareversiontext"));

    // A screen that shortens the list while the rows arrive.
    ts::devices(o) = { entry("A"), entry("B"), entry("C") };
    rows.clear();
    // Sender and receiver live in the same thread, so the slot runs inside the emission and the
    // list shrinks from 3 to 2 while the controller is still looping over it.
    auto shorten = connect(&o, &Orvane::addDeviceToOverviewList, this, [&o](QVariantMap, int, int index, int) {
        if (index == 0)
            ts::devices(o).removeLast();
    });
    o.updateDeviceOverview();
    disconnect(shorten);
    // The loop has to read the list size anew for each row: row 0 reports 3, row 1 reports 2, and
    // index 2 is no longer emitted. A size taken before the loop would lead to an access past the
    // end.
    QCOMPARE(rows.count(), 2);
    QCOMPARE(rows.at(0).at(3).toInt(), 3);
    QCOMPARE(rows.at(1).at(3).toInt(), 2);
}

// Three answering devices, the second opened at once (read alone, as the filter line's
// start does): the first one, which the polling cursor has passed without ever contacting
// it, keeps the serial text of a device passed without an answer, and says apart from it
// that this run has not asked it; the opened one says that it was asked. The list the
// screens are handed at once says the same.
void tst_OverviewRow::deviceNotAskedInThisRun()
{
    // Declared before the controller, so it is destroyed after it and the simulated devices
    // outlive the connections made to them.
    DeviceSimulatorGroup group;
    QVERIFY(group.start(3, 0, SimDeviceModel::filterController()));
    Orvane o;
    o.startRefreshTimer(0);
    // saved as the add form saves them: the list handed to the screens is read from the store
    for (int i = 0; i < 3; ++i)
        o.addDeviceToSettings(QStringLiteral("127.0.0.1"), QStringLiteral("F%1").arg(i + 1), QString(),
                              QString::number(group.device(i)->port()), QStringLiteral("1234"), false, false,
                              QString());
    // Created before the reading starts, so the end of the job cannot slip by uncounted.
    QSignalSpy jobEnds(&o, &Orvane::qmlWorkerDisconnectedSignal);
    o.stopReadAllDevices(QStringLiteral("F2"));
    o.refreshDeviceState();
    // QTRY keeps the event loop running while it waits, which the network job needs. Waiting for
    // the answer and then for the end of the job means that the rows below are built from a
    // settled state.
    QTRY_VERIFY_WITH_TIMEOUT(ts::wlanStatusOf(o, 1) == 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(jobEnds.count() >= 1, 20000);
    // Confirms the precondition of the test: the first device was really never contacted, so its
    // failure text comes from the cursor position alone.
    QCOMPARE(group.device(0)->connectionCount(), 0);

    QSignalSpy rows(&o, &Orvane::addDeviceToOverviewList);
    o.updateDeviceOverview();
    QCOMPARE(rows.count(), 3);
    const QVariantMap first = rows.at(0).at(0).toMap();
    const QVariantMap opened = rows.at(1).at(0).toMap();
    QCOMPARE(first.value("serialnumber").toString(), QStringLiteral("Connecting failed..."));
    // Tells apart what the serial text cannot: passed by the cursor, but not asked in this run.
    QCOMPARE(first.value("asked"), QVariant(0));
    QCOMPARE(opened.value("serialnumber").toString(), QStringLiteral("SN: %1").arg(group.device(1)->model().serial));
    QCOMPARE(opened.value("asked"), QVariant(1));

    rows.clear();
    // The second way rows reach the screens. It emits the same signal and must carry the same
    // asked values as updateDeviceOverview.
    o.setSavedDevicesToList();
    QCOMPARE(rows.count(), 3);
    QCOMPARE(rows.at(0).at(0).toMap().value("asked"), QVariant(0));
    QCOMPARE(rows.at(1).at(0).toMap().value("asked"), QVariant(1));
}

// Creates a QCoreApplication, so the tests run without a display but still have the event loop the
// last test waits on. The moc file is included below because the Q_OBJECT class is defined in this
// source file, not in a header.
QTEST_GUILESS_MAIN(tst_OverviewRow)
#include "tst_overviewrow.moc"
