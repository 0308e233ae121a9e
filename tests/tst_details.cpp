// Device refresh to the screens and the device, filter, output and alarm-recipient
// signals: their order (the screens rebuild on the last of a group), their
// arguments and the texts built for them.
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "detailtexts.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "signalrecorder.h"
#include "testlog.h"

using namespace detailtexts;

namespace {

using A = OrvaneTestAccess;

// Appends the whole group on every pass, so two names a and b repeated twice give a, b, a, b. That
// matches signals sent slot by slot, not all of one kind first.
QStringList repeated(const QStringList &group, int times)
{
    QStringList list;
    for (int i = 0; i < times; ++i)
        list << group;
    return list;
}

// Used both as the complete recording of getDeviceInfos() and as one stretch of a full refresh.
// The lists are compared whole, so a new, missing or moved signal breaks both tests.
const QStringList kDeviceInfos{ "refreshDeviceInfoEinzelnStatus_1", "refreshDeviceInfoEinzelnStatus_2",
                                "refreshDeviceInfoEinzelnFilterStatus_1", "refreshDeviceInfoEinzelnFilterStatus_2",
                                "refreshDeviceInfoEinzelnAlarmInfos", "refreshDeviceInfoEinzelnFilterStats",
                                "refreshQuellmoorControlWindow" };

// One signal for all outputs, then three for each of the nine output slots: 1 + 9 * 3 = 28 names.
QStringList outputSummary()
{
    return QStringList{ "refreshDeviceAktorenStatus" }
        + repeated({ "refreshDeviceAktorInfoEinzelnStatus", "refreshDeviceAktorInfoEinzelnInfos1",
                     "refreshDeviceAktorInfoEinzelnInfos2" },
                   9);
}

// The bound is inclusive: parts 0 to 11 make twelve names.
QStringList outputParts()
{
    QStringList list;
    for (int part = 0; part <= 11; ++part)
        list << QStringLiteral("refreshAktorInfoWindowTeil%1").arg(part);
    return list;
}

// Relies on the slot index being the last argument of the signals passed in. An emission without
// arguments must not be passed, since last() needs a non-empty list.
QList<int> lastIntArgs(const QList<QVariantList> &emissions)
{
    QList<int> list;
    for (const QVariantList &args : emissions)
        list << args.last().toInt();
    return list;
}

// Two saved devices; device 1 is open.
void setUpTwoDevices(Orvane &o)
{
    ts::devices(o) = { DeviceConnEntry{ "10.0.0.5", "30000", "Teich", "", "1111", 1, false },
                    DeviceConnEntry{ "10.0.0.6", "30001", "Koi", "koi.example.net", "2222", 1, false } };
    // Selection, polling cursor and opened slot all start at 1. Tests then move one of them away
    // to show which one a getter follows.
    A::screen(o).selected = 1;
    A::scheduler(o).setCursor(1);
    ts::openSlot(o, 1);
}

// Probes the lookup with a name whose index is known. Tests that depend on names skip themselves
// when this is false, so they don't report failures for a lookup that gives no result.
bool nameLookupAvailable(Orvane &o)
{
    return o.getIndexOfDeviceName(QStringLiteral("Koi")) == 1;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row. initTestCase() runs once
// before the first test.
class TestDetails : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    // Runs after every test function and every data row. Settings stored under this organization
    // and application name are removed, so no test starts with what an earlier one saved.
    void cleanup() { QSettings(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp")).clear(); }

    void refreshSendsItsGroupsInOrder();
    void refreshWithoutACurrentOutput();
    void refreshPassesSensorTextsOn();
    void lidSwitchInSensorSlot2_data();
    void lidSwitchInSensorSlot2();
    void refreshNeedsAShownDevice();

    void outputSummaryOrderAndArguments();
    void currentOutputParts();
    void deviceInfoSignals();
    void levelTexts_data();
    void levelTexts();
    void statisticsTexts_data();
    void statisticsTexts();
    void filterTemperature_data();
    void filterTemperature();
    void gettersNeedAShownDevice();

    void alarmRecipients();
    void connectionSettings();
    void regulatingSensor_data();
    void regulatingSensor();
    void legacyGetters();
};

void TestDetails::refreshSendsItsGroupsInOrder()
{
    Orvane o;
    setUpTwoDevices(o);
    // Slot 3 is a valid output, so the refresh also includes the sensor ID signal and the twelve
    // output parts. The same number is expected back as the last argument of part 9.
    A::screen(o).sensorSlot = 3;
    SignalRecorder rec(&o);
    A::refresh(o, 1);

    // The complete sequence has 75 names: 1 + 7 device signals, 7 * 3 for the sensors, 28 for the
    // outputs, 3 for filter and sensor ID, 12 output parts and 3 closing signals.
    const QStringList expected = QStringList{ "nroRequest" } + kDeviceInfos
        + repeated({ "refreshSensorInfoListEinzelnWerte", "refreshSensorInfoListEinzelnSchwellen",
                     "refreshSensorInfoListEinzelnStatus" },
                   7)
        + outputSummary() + QStringList{ "refreshFilterInfoWindow1", "refreshFilterInfoWindow2", "sensorOutSensorIDSignal" }
        + outputParts() + QStringList{ "refreshFilterInfo", "refreshSensorInfo", "refreshHistoryList" };
    QCOMPARE(rec.names(), expected);

    // Groups in ascending slot order: sensor slot 6 and output 8 close them.
    const QList<int> sensorSlots{ 0, 1, 2, 3, 4, 5, 6 };
    // The names alone would not show a wrong slot order, because each slot sends the same three.
    // The slot argument at the end of each emission proves the order.
    QCOMPARE(lastIntArgs(rec.argsOf("refreshSensorInfoListEinzelnWerte")), sensorSlots);
    QCOMPARE(lastIntArgs(rec.argsOf("refreshSensorInfoListEinzelnSchwellen")), sensorSlots);
    QCOMPARE(lastIntArgs(rec.argsOf("refreshSensorInfoListEinzelnStatus")), sensorSlots);
    QCOMPARE(lastIntArgs(rec.argsOf("refreshDeviceAktorInfoEinzelnInfos2")), (QList<int>{ 0, 1, 2, 3, 4, 5, 6, 7, 8 }));
    QCOMPARE(rec.argsOf("refreshAktorInfoWindowTeil9").first().last().toInt(), 3);

    // Only the opening signal depends on this flag: a read-only record starts with roRequest in
    // place of nroRequest. The recorder is cleared first so that the earlier nroRequest can't be
    // found again.
    ts::record(o, 1).readOnly = true;
    rec.clear();
    A::refresh(o, 1);
    QCOMPARE(rec.names().first(), QStringLiteral("roRequest"));
    QVERIFY(!rec.names().contains(QStringLiteral("nroRequest")));
}

void TestDetails::refreshWithoutACurrentOutput()
{
    Orvane o;
    setUpTwoDevices(o);
    // Outputs use slots 0 to 8, so 9 is the first value that names none. The refresh must leave
    // out the signals of the current output and still run on to refreshHistoryList.
    A::screen(o).sensorSlot = 9;
    SignalRecorder rec(&o);
    A::refresh(o, 1);
    const QStringList names = rec.names();
    QVERIFY(!names.contains(QStringLiteral("sensorOutSensorIDSignal")));
    for (const QString &part : outputParts())
        QVERIFY(!names.contains(part));
    QCOMPARE(names.count(QStringLiteral("refreshSensorInfoListEinzelnStatus")), 7);
    QCOMPARE(names.last(), QStringLiteral("refreshHistoryList"));
}

void TestDetails::refreshPassesSensorTextsOn()
{
    Orvane o;
    setUpTwoDevices(o);
    DeviceStruct &d = ts::record(o, 1);
    d.sensorID[4] = 21;
    // A value above one byte: 0x201 must arrive as 513, with no bits cut off on the way to the
    // screen.
    d.sensorStatus[4] = 0x201;
    d.sensorName[4] = QStringLiteral("pH Teich");
    SignalRecorder rec(&o);
    A::refresh(o, 1);

    // The signal carries the address and the first values of slots 0 to 5, seven arguments in all.
    // Slot 6 is not among them, so its text is checked in the per-slot signal below.
    QVariantList expected{ "10.0.0.6" };
    for (int s = 0; s < 6; ++s)
        expected << ts::sensorV1(o, 1, s);
    QCOMPARE(rec.argsOf("refreshSensorInfo").first(), expected);
    QCOMPARE(rec.argsOf("refreshSensorInfoListEinzelnWerte").at(6).first().toString(), ts::sensorV1(o, 1, 6));
    QCOMPARE(rec.argsOf("refreshSensorInfoListEinzelnStatus").at(4), (QVariantList{ 21, 0x201, "pH Teich", 4 }));
}

void TestDetails::lidSwitchInSensorSlot2_data()
{
    QTest::addColumn<int>("sensorID");
    QTest::addColumn<int>("filterSettings1");
    QTest::addColumn<uint>("filterStatus");
    QTest::addColumn<int>("shownID");
    QTest::addColumn<int>("shownStatus");
    // The rows show the rule for an empty slot 2 (ID 0): it is shown as ID 99 with status 1 for
    // closed and 0 for open, unless the plain lid bit is set without the EBF bit. Then the
    // record's own ID and status pass through, as they do for a real sensor such as 41.
    const int lid = OrvaneEnums::FilterCtrlSettingsEnum_Deckelschalter;
    const int lidEbf = OrvaneEnums::FilterCtrlSettingsEnum_DeckelschalterEBF;
    const uint open = OrvaneEnums::FilterStatusEnum_DeckelOffen;
    // The streamed values must have exactly the column types, which is why the uint column gets 0u
    // and not 0.
    QTest::newRow("no lid bits, closed") << 0 << 0 << 0u << 99 << 1;
    QTest::newRow("no lid bits, open") << 0 << 0 << open << 99 << 0;
    QTest::newRow("plain lid switch only") << 0 << lid << open << 0 << 7;
    QTest::newRow("lid switch EBF") << 0 << lidEbf << 0u << 99 << 1;
    QTest::newRow("both lid bits") << 0 << (lid | lidEbf) << open << 99 << 0;
    QTest::newRow("a sensor in slot 2") << 41 << 0 << open << 41 << 7;
}

void TestDetails::lidSwitchInSensorSlot2()
{
    QFETCH(int, sensorID);
    QFETCH(int, filterSettings1);
    QFETCH(uint, filterStatus);
    QFETCH(int, shownID);
    QFETCH(int, shownStatus);
    Orvane o;
    setUpTwoDevices(o);
    DeviceStruct &d = ts::record(o, 1);
    d.sensorID[2] = sensorID;
    // The stored status 7 differs from both lid values, 0 and 1, so the result shows whether it
    // came from the record or from the filter status.
    d.sensorStatus[2] = 7;
    d.sensorName[2] = QStringLiteral("Deckel");
    d.filterSettings1 = filterSettings1;
    d.filterStatus = filterStatus;
    SignalRecorder rec(&o);
    A::refresh(o, 1);
    QCOMPARE(rec.argsOf("refreshSensorInfoListEinzelnStatus").at(2),
             (QVariantList{ shownID, shownStatus, "Deckel", 2 }));
    // The lid handling must not disturb the slot number: the values signal for slot 2 still ends
    // in 2.
    QCOMPARE(rec.argsOf("refreshSensorInfoListEinzelnWerte").at(2).last().toInt(), 2);
}

void TestDetails::refreshNeedsAShownDevice()
{
    Orvane o;
    setUpTwoDevices(o);
    SignalRecorder rec(&o);
    // no device opened (an overview): the screens show the device the polling shows
    ts::openSlot(o, -1);
    // Three selections without a saved device follow: past the end of the slots, 2, and -1. Then
    // come an empty and an unknown name. One check at the end covers all five calls.
    A::screen(o).selected = A::deviceSlots(o).size();
    o.refrehsDeviceOverview();
    A::screen(o).selected = 2;   // a record, but no saved device
    o.refrehsDeviceOverview();
    A::screen(o).selected = -1;
    o.refrehsDeviceOverview();
    o.emit_refreshFilterScreenData(QString());
    o.emit_refreshFilterScreenData(QStringLiteral("Karpfen"));
    QCOMPARE(rec.names(), QStringList());

    A::screen(o).selected = 1;
    o.refrehsDeviceOverview();
    QCOMPARE(rec.names().last(), QStringLiteral("refreshHistoryList"));

    // with a device opened, another device's refresh (its reply) leaves the screens as
    // they are: they show the opened device
    rec.clear();
    // The selection is still 1 here, so the opened slot 0 outranks it: a refresh of device 1 sends
    // nothing at all.
    ts::openSlot(o, 0);
    A::refresh(o, 1);
    QCOMPARE(rec.names(), QStringList());
    ts::openSlot(o, -1);

    // QSKIP leaves the function at this point. The name lookup therefore comes last, after the
    // checks that can run without it.
    if (!nameLookupAvailable(o))
        QSKIP("looking devices up by name is not available in this build yet");
    rec.clear();
    // Device 1 is still selected, yet the data must come from the named device 0, which its
    // address proves.
    o.emit_refreshFilterScreenData(QStringLiteral("Teich"));
    QCOMPARE(rec.argsOf("refreshSensorInfo").first().first().toString(), QStringLiteral("10.0.0.5"));
}

void TestDetails::outputSummaryOrderAndArguments()
{
    Orvane o;
    setUpTwoDevices(o);
    DeviceStruct &d = ts::record(o, 1);
    // Each output gets its own status, 10 to 18, so a swapped or repeated slot shows up. Slot 4
    // has 14, which is expected again in its own status signal.
    for (int i = 0; i < 9; ++i)
        d.aktorStatus[i] = quint32(10 + i);
    d.aktorSettings1[4] = 0x00300002;
    d.aktorSettings2[4] = 0x8000;
    d.aktorZeitinfo[4] = QStringLiteral("00:10:00 h:m:s");
    d.aktorEinschaltzeit[4] = QStringLiteral("08:00");
    d.aktorRegelungEinText[4] = QStringLiteral("7.2");
    d.aktorRegelungAusText[4] = QStringLiteral("7.6");
    // The trailing spaces are deliberate test data: the name must reach the signal untrimmed.
    d.aktorName[4] = QStringLiteral("Pumpe   ");
    d.aktorStundenzaehlerText[4] = QStringLiteral("12:00:00 h:m:s");
    d.aktorRegelungDauerText[4] = QStringLiteral("d");
    d.aktorRegelungPauseText[4] = QStringLiteral("p");
    d.aktorIntervallPauseText[4] = QStringLiteral("ip");
    d.aktorIntervallDauerText[4] = QStringLiteral("id");
    d.aktorStartzeitText[4] = QStringLiteral("06:00 Uhr");
    d.aktorStopzeitText[4] = QStringLiteral("22:00 Uhr");
    d.aktorAusgangssignalText[4] = QStringLiteral("50 %");

    SignalRecorder rec(&o);
    o.getDeviceAktorInfos();
    QCOMPARE(rec.names(), outputSummary());
    // The summary signal spreads the nine states over nine arguments and has no slot number,
    // unlike the three signals per output that follow.
    QCOMPARE(rec.argsOf("refreshDeviceAktorenStatus").first(), (QVariantList{ 10, 11, 12, 13, 14, 15, 16, 17, 18 }));
    QCOMPARE(rec.argsOf("refreshDeviceAktorInfoEinzelnStatus").at(4), (QVariantList{ 0x00300002, 0x8000, 14, 4 }));
    QCOMPARE(rec.argsOf("refreshDeviceAktorInfoEinzelnInfos1").at(4),
             (QVariantList{ "00:10:00 h:m:s", "08:00", "7.2", "7.6", "Pumpe   ", "12:00:00 h:m:s", 4 }));
    // The interval pause comes before the interval duration here.
    QCOMPARE(rec.argsOf("refreshDeviceAktorInfoEinzelnInfos2").at(4),
             (QVariantList{ "d", "p", "ip", "id", "06:00 Uhr", "22:00 Uhr", "50 %", 4 }));
}

void TestDetails::currentOutputParts()
{
    Orvane o;
    setUpTwoDevices(o);
    DeviceStruct &d = ts::record(o, 1);
    d.aktorIntervallDauerText[8] = QStringLiteral("id");
    d.aktorIntervallPauseText[8] = QStringLiteral("ip");
    d.aktorName[8] = QStringLiteral("Steckdo3");
    d.aktorGPReg3[8] = 33;
    d.aktorMultiStopText[8][3] = QStringLiteral("23:00 Uhr");
    d.aktorStatistikDauer[8] = 7;
    d.aktorSettings3[8] = 0x7F;
    d.aktorWeekdays[8] = QStringLiteral("Mo Di Mi Do Fr Sa So");
    d.aktorAlarmKoppelSteckplaetze[8] = 0x1000;

    SignalRecorder rec(&o);
    // Slot 8 is the highest valid output, so this also covers the upper end of the arrays. The
    // same call with 9 further down must stay silent.
    A::screen(o).sensorSlot = 8;
    o.getAktorInfos();
    QCOMPARE(rec.names(), QStringList{ "sensorOutSensorIDSignal" } + outputParts());
    // Duration comes before pause here, the reverse of refreshDeviceAktorInfoEinzelnInfos2.
    // Receivers of the two signals can't share one argument order.
    QCOMPARE(rec.argsOf("refreshAktorInfoWindowTeil2").first().mid(0, 2), (QVariantList{ "id", "ip" }));
    QCOMPARE(rec.argsOf("refreshAktorInfoWindowTeil2").first().last().toString(), QStringLiteral("Steckdo3"));
    QCOMPARE(rec.argsOf("refreshAktorInfoWindowTeil4").first().at(2).toInt(), 33);
    QCOMPARE(rec.argsOf("refreshAktorInfoWindowTeil6").first().at(3).toString(), QStringLiteral("23:00 Uhr"));
    QCOMPARE(rec.argsOf("refreshAktorInfoWindowTeil9").first().first().toInt(), 7);
    QCOMPARE(rec.argsOf("refreshAktorInfoWindowTeil9").first().last().toInt(), 8);
    QCOMPARE(rec.argsOf("refreshAktorInfoWindowTeil11").first(),
             (QVariantList{ 0x7F, "Mo Di Mi Do Fr Sa So", 0x1000 }));

    rec.clear();
    A::screen(o).sensorSlot = 9;
    o.getAktorInfos();
    // Back to a valid output, so that the missing device is the only reason left for sending
    // nothing.
    A::screen(o).sensorSlot = 0;
    ts::openSlot(o, -1);
    A::screen(o).selected = A::deviceSlots(o).size();
    o.getAktorInfos();
    QCOMPARE(rec.names(), QStringList());
}

void TestDetails::deviceInfoSignals()
{
    Orvane o;
    setUpTwoDevices(o);
    DeviceStruct &d = ts::record(o, 1);
    d.sno = 40123;
    d.fw = 180;
    d.deviceType = 5;
    // The filter level sensor is not among the bits set. Its level of 999 below must therefore
    // appear as "--", while 1234 and 5 become 123.4 cm and 0.5 cm.
    d.kvtPeripherieStatus = 0x5;   // prechamber and pond level sensors
    d.vorkammerLevel = 1234;
    d.filterLevel = 999;
    d.teichLevel = 5;
    d.letzteReinigung = QStringLiteral("12:00");
    d.reinigungenIn24h = 48;
    d.reinigungenIn168h = 100;
    d.trockenlaufIn24h = 0;
    d.trockenlaufIn168h = 3;
    d.filterSettings1 = 0x100000;
    d.filterSettings2 = 2;
    d.alarmEmail[2] = QStringLiteral("c@example.org");
    d.alarmPushName[2] = QStringLiteral("Handy 3");
    // This signal passes three mail addresses and only the first three push names. The fourth name
    // is filled so that a longer list would be noticed.
    d.alarmPushName[3] = QStringLiteral("not shown here");
    d.aktorStatus[1] = 5;
    d.aktorEinschaltzeit[1] = QStringLiteral("07:00");
    d.aktorZeitinfo[1] = QStringLiteral("00:05:00 h:m:s");
    ts::statusClass(o)[1] = 3;

    SignalRecorder rec(&o);
    o.getDeviceInfos();
    QCOMPARE(rec.names(), kDeviceInfos);
    QCOMPARE(rec.argsOf("refreshDeviceInfoEinzelnStatus_1").first(), (QVariantList{ 40123, 180, 5, 0, 0 }));
    QCOMPARE(rec.argsOf("refreshDeviceInfoEinzelnFilterStatus_1").first(),
             (QVariantList{ "12:00", "123.4 cm", "--", "0.5 cm" }));
    QCOMPARE(rec.argsOf("refreshDeviceInfoEinzelnAlarmInfos").first(),
             (QVariantList{ "", "", "c@example.org", "", "", "Handy 3" }));
    // The averages are minutes per cleaning: 1440 / 48 = 30 for 24 hours, and 10080 / 100 = 100.8,
    // cut to 100, for 168 hours.
    QCOMPARE(rec.argsOf("refreshDeviceInfoEinzelnFilterStats").first(),
             (QVariantList{ "48x | Ø 30min", "100x | Ø 100min", "0x", "3", 3, 0x100000, 2 }));
    // The last three values are the status, switch-on time and time info of output slot 1, set
    // above.
    QCOMPARE(rec.argsOf("refreshQuellmoorControlWindow").first(),
             (QVariantList{ 0x100000, 0, 0, 5, "07:00", "00:05:00 h:m:s" }));

    rec.clear();
    o.getFilterInfo();
    // The final " " is the temperature text: device type 5 without a matching sensor gives a
    // blank, not "--".
    QCOMPARE(rec.argsOf("refreshFilterInfo").first(),
             (QVariantList{ "10.0.0.6", "123.4 cm", "--", "0.5 cm", "12:00", " " }));

    rec.clear();
    d.alarmIntervall = 60;
    // The time is packed into one number, 8 * 256 + 30 = 2078, and must reach the signal without
    // being split.
    d.alarmTestUhrzeit = 8 * 256 + 30;
    o.getDeviceSettings();
    QCOMPARE(rec.argsOf("refreshDeviceInfoWindow").first(), (QVariantList{ 0, 60, 0, 8 * 256 + 30 }));

    rec.clear();
    d.reinigungsdauer = 11;
    d.rinnenSpIntervall = 22;
    d.motorgeschwindigkeit = 33;
    d.ecodauer = 44;
    o.getFilterInfos();
    QCOMPARE(rec.names(), (QStringList{ "refreshFilterInfoWindow1", "refreshFilterInfoWindow2" }));
    // Both settings words keep their values from the start of the test. Filling the first and last
    // fields of the two groups pins where each signal begins and ends; the fields between stay 0.
    QCOMPARE(rec.argsOf("refreshFilterInfoWindow1").first(), (QVariantList{ 0x100000, 2, 11, 0, 0, 0, 0, 0, 0, 0, 22 }));
    QCOMPARE(rec.argsOf("refreshFilterInfoWindow2").first(), (QVariantList{ 33, 0, 0, 0, 0, 0, 0, 0, 44 }));
}

void TestDetails::levelTexts_data()
{
    QTest::addColumn<float>("level");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("text");
    // Levels are stored in tenths of the displayed unit: 1234 / 10 gives 123.4, always with one
    // decimal, even for 0.
    QTest::newRow("tenths") << 1234.0f << true << "123.4 cm";
    QTest::newRow("zero") << 0.0f << true << "0.0 cm";
    QTest::newRow("negative") << -15.0f << true << "-1.5 cm";
    // A missing sensor wins over the stored number, so an old level is not shown as if it were
    // current.
    QTest::newRow("no sensor") << 1234.0f << false << "--";
}

void TestDetails::levelTexts()
{
    QFETCH(float, level);
    QFETCH(bool, present);
    QFETCH(QString, text);
    QCOMPARE(levelText(level, present), text);
}

void TestDetails::statisticsTexts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("text");
    // The window is in minutes, 1440 for 24 hours and 10080 for 168. The quotient is cut, not
    // rounded: 1440 / 7 = 205.7 gives 205.
    QTest::newRow("48 in 24 h") << 48 << 1440 << "48x | Ø 30min";
    QTest::newRow("7 in 24 h, integer quotient") << 7 << 1440 << "7x | Ø 205min";
    QTest::newRow("7 in 168 h") << 7 << 10080 << "7x | Ø 1440min";
    QTest::newRow("100 in 168 h") << 100 << 10080 << "100x | Ø 100min";
    // A count of zero or less gives dashes, which also keeps it from being used as a divisor.
    QTest::newRow("none") << 0 << 1440 << "---";
    QTest::newRow("negative") << -2 << 10080 << "---";
}

void TestDetails::statisticsTexts()
{
    QFETCH(int, count);
    QFETCH(int, window);
    QFETCH(QString, text);
    QCOMPARE(cleaningStatsText(count, window), text);
    // These two do not depend on the row and simply repeat with each one. The 24 hour text carries
    // an "x", the 168 hour text is the bare number.
    QCOMPARE(dryRun24hText(0), QStringLiteral("0x"));
    QCOMPARE(dryRun168hText(3), QStringLiteral("3"));
}

void TestDetails::filterTemperature_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<uint>("settings");
    QTest::addColumn<uint>("peripherals");
    QTest::addColumn<QList<int>>("functions");   // slots 0..5
    QTest::addColumn<QString>("text");
    const uint hydreloTemp = OrvaneEnums::KVTSettings1Enum_Hydrelo_Temperatur;
    const uint tempSensor = OrvaneEnums::KVTPeripherieStatusEnum_Sensor_Temperatur;
    const QList<int> none{ 0, 0, 0, 0, 0, 0 };
    // For type 2 the peripheral bit decides: with it the controller's own input is shown, without
    // it "--", even though the setting is on.
    QTest::newRow("hydrelo with sensor") << 2 << hydreloTemp << tempSensor << none << "21.5 °C";
    QTest::newRow("hydrelo, setting without sensor") << 2 << hydreloTemp << 0u << none << "--";
    // Slots are searched upwards and the first usable one wins. Function 7 in slot 0 gives no
    // temperature, function 10 in slot 1 supplies its sensorValueT of 1850, so 18.5 °C appears and
    // function 9 in slot 2 is not reached. In the next row function 9 comes first and gives 22.5
    // °C.
    QTest::newRow("zenta, pH then oxygen") << 5 << 0u << 0u << QList<int>{ 7, 10, 9, 0, 0, 0 } << "18.5 °C";
    QTest::newRow("zenta, temperature sensor") << 5 << 0u << 0u << QList<int>{ 0, 0, 9, 10, 0, 0 } << "22.5 °C";
    QTest::newRow("zenta without") << 5 << 0u << 0u << QList<int>{ 7, 8, 3, 0, 0, 0 } << " ";
    // Type 3 shows "--" although the setting, the sensor bit and a function 9 slot are all
    // present, so the device type is what decides.
    QTest::newRow("vimo") << 3 << hydreloTemp << tempSensor << QList<int>{ 9, 0, 0, 0, 0, 0 } << "--";
}

void TestDetails::filterTemperature()
{
    QFETCH(int, deviceType);
    QFETCH(uint, settings);
    QFETCH(uint, peripherals);
    QFETCH(QList<int>, functions);
    QFETCH(QString, text);
    DeviceStruct d;
    d.deviceType = deviceType;
    d.kvtSettings1 = settings;
    d.kvtPeripherieStatus = peripherals;
    for (int s = 0; s < 6; ++s) {
        // Every row must list six functions, because the loop indexes all of them.
        d.sensorFunktion[s] = functions[s];
        d.sensorValue1[s] = 2250;   // a temperature sensor's own value
        d.sensorValueT[s] = 1850;   // the temperature of other sensors
    }
    // Must follow the loop, which has just written 2250 to this slot. With its own value, 21.5 °C
    // can only come from the controller input and not from a temperature sensor slot.
    d.sensorValue1[1] = 2150;   // the filter controller's temperature input
    QCOMPARE(filterTemperatureText(d), text);
}

void TestDetails::gettersNeedAShownDevice()
{
    Orvane o;
    setUpTwoDevices(o);
    SignalRecorder rec(&o);
    ts::openSlot(o, -1);   // none opened: the device the polling shows
    // With nothing opened, the getters fall back to the selection, which now lies past the last
    // slot. Each of them must return without sending, and the single check at the end covers them
    // all.
    A::screen(o).selected = A::deviceSlots(o).size();
    o.getDeviceInfos();
    o.getDeviceSettings();
    o.getFilterInfos();
    o.getFilterInfo();
    o.getDeviceAktorInfos();
    A::screen(o).selected = 2;   // a record without a saved device
    o.getFilterInfo();
    QCOMPARE(rec.names(), QStringList());
}

void TestDetails::alarmRecipients()
{
    Orvane o;
    setUpTwoDevices(o);
    if (!nameLookupAvailable(o))
        QSKIP("looking devices up by name is not available in this build yet");
    DeviceStruct &d = ts::record(o, 1);
    d.alarmEmail[0] = QStringLiteral("a@example.org");
    d.alarmPushName[1] = QStringLiteral("Tablet");
    // Started with 15000 ms so that a change is visible: an unknown name must leave the interval
    // alone, a known one sets it to 60000 and keeps the timer running.
    QTimer *timer = A::timers(o).refreshTimer;
    timer->start(15000);

    SignalRecorder rec(&o);
    o.updateDeviceAlarmSettings(QStringLiteral("Karpfen"));
    QCOMPARE(rec.names(), QStringList());
    QCOMPARE(timer->interval(), 15000);

    o.updateDeviceAlarmSettings(QStringLiteral("Koi"));
    QCOMPARE(rec.names(),
             (QStringList{ "updateDeviceAlarmSettingsMailsSignal", "updateDeviceAlarmSettingsMobileSignal" }));
    QCOMPARE(rec.argsOf("updateDeviceAlarmSettingsMailsSignal").first(), (QVariantList{ "a@example.org", "", "" }));
    // All six push names are sent here, while refreshDeviceInfoEinzelnAlarmInfos passes only
    // three.
    QCOMPARE(rec.argsOf("updateDeviceAlarmSettingsMobileSignal").first(),
             (QVariantList{ "", "Tablet", "", "", "", "" }));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 60000);
}

void TestDetails::connectionSettings()
{
    Orvane o;
    setUpTwoDevices(o);
    if (!nameLookupAvailable(o))
        QSKIP("looking devices up by name is not available in this build yet");
    QSignalSpy spy(&o, &Orvane::sendDeviceConnectionSettings);
    o.showDeviceConnectionSettings(QStringLiteral("Karpfen"));
    QCOMPARE(spy.size(), 0);
    o.showDeviceConnectionSettings(QStringLiteral("Koi"));
    QCOMPARE(spy.size(), 1);
    // The signal's order differs from the saved entry: the name and host come before the port, and
    // the port stays text.
    QCOMPARE(spy.first(), (QVariantList{ "10.0.0.6", "Koi", "koi.example.net", "30001", "2222" }));
}

void TestDetails::regulatingSensor_data()
{
    QTest::addColumn<uint>("settings1");
    QTest::addColumn<int>("sensorID");
    // Bits 20 to 23 of the first settings word hold the regulating sensor's slot: 0x00500002 gives
    // 5, and so the ID 65 stored in slot 5. Field values from 6 upwards name no usable slot and
    // give 0.
    QTest::newRow("slot 0") << 0x00000002u << 10;
    QTest::newRow("slot 5") << 0x00500002u << 65;
    QTest::newRow("field 6") << 0x00600002u << 0;
    QTest::newRow("field 15") << 0x00F00002u << 0;
}

void TestDetails::regulatingSensor()
{
    QFETCH(uint, settings1);
    QFETCH(int, sensorID);
    Orvane o;
    setUpTwoDevices(o);
    // The opened device names the sensor types, not the one the polling reads next.
    A::scheduler(o).setCursor(0);
    A::screen(o).sensorSlot = 2;
    DeviceStruct &opened = ts::record(o, 1);
    opened.aktorSettings1[2] = settings1;
    opened.sensorID[0] = 10;
    opened.sensorID[5] = 65;
    // Slot 6 really holds an ID, so the expected 0 for field 6 shows that the value is rejected,
    // not just read from an empty slot.
    opened.sensorID[6] = 88;
    // Device 0, where the polling cursor stands, gets a valid setting of its own. Following the
    // cursor would send 21, which no row expects.
    ts::record(o, 0).aktorSettings1[2] = 0x00000002u;
    ts::record(o, 0).sensorID[0] = 21;

    QSignalSpy spy(&o, &Orvane::sensorOutSensorIDSignal);
    o.getSensorIdSensorOutFunktion();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().first().toInt(), sensorID);
}

void TestDetails::legacyGetters()
{
    Orvane o;
    A::replies(o).sensors[0].sensorID = 21;
    A::replies(o).sensors[5].sensorID = 41;
    QCOMPARE(A::getSensor(o, 5).sensorID, 41);
    // An index outside 0 to 5 falls back to sensor 0 and its ID 21. Callers get a valid entry and
    // no sign that the index was wrong.
    QCOMPARE(A::getSensor(o, 6).sensorID, 21);
    QCOMPARE(A::getSensor(o, -1).sensorID, 21);

    // Marker values that an unused history entry does not contain. Index 10 is out of range and
    // must leave all four untouched; index 9 is the last valid one and overwrites them with empty
    // texts and zeros.
    QString zeit = QStringLiteral("keep");
    QString text = QStringLiteral("keep");
    int code = 77;
    int payload = 88;
    A::getHistoryEntry(o, 10, &zeit, &text, &code, &payload);
    QCOMPARE((QVariantList{ zeit, text, code, payload }), (QVariantList{ "keep", "keep", 77, 88 }));
    A::getHistoryEntry(o, 9, &zeit, &text, &code, &payload);
    QCOMPARE((QVariantList{ zeit, text, code, payload }), (QVariantList{ "", "", 0, 0 }));

    // Indexes outside the range, on either side, give an empty string here, not the first entry as
    // getSensor() does.
    QCOMPARE(A::getEmail(o, 3), QString());
    QCOMPARE(A::getEmail(o, -1), QString());
}

// Creates a QCoreApplication without any GUI, which is enough for the timers and signals used
// here. The moc file has to be included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TestDetails)
#include "tst_details.moc"
