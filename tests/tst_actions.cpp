// Device actions: every action slot, called by name, queues exactly the
// expected "$do$" command for the device shown; temporary alarm thresholds are
// cached; the PIN never reaches the log; the pause-all-feeders start finds the
// feeder devices and announces them. Expected bytes are worked out by hand.
#include <QSignalSpy>
#include <QTest>

#include "commandaccess.h"
#include "testlog.h"

namespace {

// Saved devices with the given enabled flags; outputs listed in
// `feederOutputs` of device i have the feeder function, all others are timers.
void setUp(Orvane &o, const QList<int> &enabled, const QList<QList<int>> &feederOutputs = {}, int cursor = 0,
           int slot = 0)
{
    // no pause of all feeders from an earlier case: its devices count as not paused
    o.on_StopAlleFeederAus_pushButton_clicked();
    // The shared fixture puts the cursor on the device whose commands are expected and leaves the
    // controller as if a job were running. Cases that need an idle controller clear A::busy
    // themselves afterwards.
    ts::setUp(o, enabled, cursor, slot);
    for (int i = 0; i < enabled.size(); ++i) {
        // Each device gets a fresh record, so thresholds cached or feeder outputs set by an
        // earlier case are gone. Several cases compare cached fields with 0 and depend on this.
        DeviceStruct d = newDeviceSlotRecord();
        for (int k = 0; k < DeviceStruct::OutputSlots; ++k)
            d.aktorSettings1[k] = 6;
        // The feeder list may be shorter than the device list. Devices beyond its end keep timers
        // on all their outputs, so an empty list means no feeders anywhere.
        if (i < feederOutputs.size()) {
            for (int out : feederOutputs.at(i))
                d.aktorSettings1[out] = 0x00010005u;  // feeder, with a parameter
        }
        // The record is stored last because it replaces the whole slot; anything written to the
        // slot earlier would be lost.
        ts::record(o, i) = d;
    }
}

} // namespace

namespace {


// Builds the expected bytes from a code and a payload given as finished decimal text. Nothing is
// calculated here, so an error in the application's packing of slot and value cannot be repeated
// in the expectation. action("4", "90") gives "$do$4\r$pl$90\r$do$$sc$".
QByteArray action(const char *code, const char *payload)
{
    return QByteArray("$do$") + code + "\r$pl$" + payload + "\r$do$$sc$";
}

} // namespace

// Checks what the action slots leave in the send queue and for which device, by comparing bytes
// and device indexes rather than talking to a controller. One Orvane object serves all cases:
// init() puts it into a known state, a case calls a slot, and the queue, flags, cursor and signals
// are read through the test access. Cases with other devices or feeders call setUp again, which
// replaces what init() prepared.
class TestActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    // Qt Test runs this before each data row as well as before each plain case. Device 1 of three
    // is under the cursor and output slot 0 is viewed; cases that expect device index 1 rely on
    // that.
    void init() { setUp(o, {1, 1, 1}, {}, 1, 0); }

    void actionCommands_data();
    void actionCommands();
    void stopIsTwentyBytes();
    void outOfRangeSlotSendsNothing_data();
    void outOfRangeSlotSendsNothing();
    void temporaryAlarmsAreCached_data();
    void temporaryAlarmsAreCached();
    void pinNeverReachesTheLog();
    void feederPausesGoToTheFeederOutputs_data();
    void feederPausesGoToTheFeederOutputs();
    void feederSearch_data();
    void feederSearch();
    void allFeedersPauseStartsAtFirstFeederDevice();
    void allFeedersPauseInHours();
    void allFeedersPauseWithoutFeeders();
    void allFeedersPauseDuringRunningJobKeepsCursor();
    void stopAllFeedersPause();

private:
    // Built once with the test object, so state that setUp does not reset carries over from one
    // case to the next.
    Orvane o;
};

// Where a command is meant for one output or sensor, the payload carries the zero-based slot above
// bit 24 and the value in the lower 24 bits: slot * 16777216 + value. Slot 2 with 90 seconds gives
// 33554432 + 90 = 33554522. Commands without a slot carry the plain value.
void TestActions::actionCommands_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QByteArray>("expected");

    // The values must be streamed in the order of the columns above and with exactly their types,
    // since Qt Test checks each one against its column.
    auto row = [](const char *name, const QByteArray &method, const QVariantList &args, int slot,
                  const QByteArray &expected) { QTest::newRow(name) << method << args << slot << expected; };

    row("clean", "on_CleanFilter_pushButton_clicked", {}, 0, action("1", "0"));
    row("stop", "on_Stop_pushButton_clicked", {}, 0, action("2", "0"));
    row("test mail", "on_TestMail_pushButton_clicked", {}, 0, action("3", "0"));
    // Times are read as minutes and seconds: 01:30 is 1 * 60 + 30 = 90.
    row("refill 01:30", "on_StartRefill_pushButton_clicked", {QStringLiteral("01:30")}, 0, action("4", "90"));
    row("test smartphone", "on_TestMobile_pushButton_clicked", {}, 0, action("5", "0"));
    row("start update", "on_updateStarten_pushButton_clicked", {}, 0, action("6", "0"));
    // Two slots lead to the same command code 6; both names are called so that neither can drift
    // from the other.
    row("start update, second slot", "on_StartUpdate_pushButton_clicked", {}, 0, action("6", "0"));
    row("rotate 00:30", "on_Rotate_pushButton_clicked", {QStringLiteral("00:30")}, 0, action("7", "30"));
    row("rotate 00:00", "on_Rotate_pushButton_clicked", {QStringLiteral("00:00")}, 0, action("7", "0"));
    row("jet pump 00:30", "on_Jetpump_pushButton_clicked", {QStringLiteral("00:30")}, 0, action("8", "30"));
    row("pump", "on_PumpOnOff_pushButton_clicked", {}, 0, action("9", "0"));
    row("PIN check", "on_PinCodeVerification_pushButton_clicked", {QStringLiteral("4711")}, 0,
        action("10", "4711"));
    // Text that is not a number as a whole is sent as 0, not as its leading digits 12.
    row("PIN check, no number", "on_PinCodeVerification_pushButton_clicked", {QStringLiteral("12a")}, 0,
        action("10", "0"));
    // A number that does not fit an int is sent as 0 too, not as a wrapped or cut value.
    row("PIN check, beyond int", "on_PinCodeVerification_pushButton_clicked", {QStringLiteral("99999999999")},
        0, action("10", "0"));
    // A text without a colon counts as plain seconds. With slot 0 the upper part is 0, so the
    // payload equals the value.
    row("output on for 45 s", "on_AktorEinFuer_pushButton_clicked", {QStringLiteral("45")}, 0, action("11", "45"));
    row("output 2 on for 1:30", "on_AktorEinFuer_pushButton_clicked", {QStringLiteral("1:30")}, 2,
        action("11", "33554522"));
    // Slot 5 is viewed, yet the payload is 1 * 16777216 + 90. A result of 83886170 would mean that
    // the viewed slot had leaked in.
    row("refill seconds always use output index 1", "on_StartRefill_pushButton_clickedSeconds", {90}, 5,
        action("11", "16777306"));
    row("load update", "on_LoadUpdate_pushButton_clicked", {}, 0, action("13", "0"));
    row("load debug update", "on_LoadDebugUpdate_pushButton_clicked", {}, 0, action("14", "0"));
    row("intensive cleaning", "on_CleanIntensivFilter_pushButton_clicked", {}, 0, action("15", "0"));
    row("output 3 off for 1800 s", "on_AktorAusFuer_pushButton_clicked", {QStringLiteral("1800")}, 2,
        action("16", "33556232"));
    row("output off for 1:30", "on_AktorAusFuer_pushButton_clicked", {QStringLiteral("1:30")}, 2,
        action("16", "33554522"));
    // The value is larger than 24 bits can hold: 16777300 - 16777216 leaves 84. Neither the excess
    // nor the viewed slot 3 may reach the upper part, where it would be taken for a slot.
    row("alarms off ignore the slot", "on_AlarmAusFuer_pushButton_clicked", {QStringLiteral("16777300")}, 3,
        action("18", "84"));
    row("output off for 5 h", "on_AktorAusFuerStunden_pushButton_clicked", {5}, 1, action("19", "16777221"));
    row("load alpha update", "on_LoadAlfaUpdate_pushButton_clicked", {}, 0, action("21", "0"));
    // No value goes with this command, so the payload is the slot alone: 8 * 16777216.
    row("reset hours of output 9", "resetAktorStunden", {}, 8, action("22", "134217728"));
    row("flush pause off for 5 min", "on_SpuelpauseAusFuer_pushButton_clicked", {5}, 0, action("23", "5"));
    // The sensor index comes from the argument and is sent as plain text, with the command text on
    // a line of its own after it. It is not packed above bit 24 like the other slots.
    row("oxygen sensor command", "sendSocketO2Cmd", {1, QStringLiteral("CAL0")}, 0,
        QByteArray("$do$24\r$pl$1\rCAL0\r$do$$sc$"));
    row("reset controller", "on_ResetSteuerung_pushButton_clicked", {}, 0, action("26", "0"));
    row("load module update", "on_LoadModuleUpdate_pushButton_clicked", {}, 0, action("27", "0"));
    // A negative value is cut to 24 bits before the slot is put above it: -20 becomes 16777196,
    // and 2 * 16777216 + 16777196 = 50331628. Adding -20 without the cut would give 33554412,
    // which reads as slot 1.
    row("lower temporary threshold", "on_setTempAlarmschwelleUnten", {-20}, 2, action("28", "50331628"));
    row("upper temporary threshold", "on_setTempAlarmschwelleOben", {450}, 0, action("29", "450"));
    row("temporary thresholds until", "on_setTempAlarmschwelleBis", {QStringLiteral("90")}, 1,
        action("30", "16777306"));
    row("lower temporary temperature", "on_setTempAlarmschwelleUntenTemp", {150}, 5, action("31", "83886230"));
    row("upper temporary temperature", "on_setTempAlarmschwelleObenTemp", {280}, 3, action("32", "50331928"));
    row("temporary temperature until", "on_setTempAlarmschwelleBisTemp", {QStringLiteral("120")}, 0,
        action("33", "120"));
    row("any code", "on_sendActionCommand_clicked", {34, 2}, 0, action("34", "2"));
    // The general sender passes its number on as it is; a negative one keeps its sign and is not
    // cut to 24 bits.
    row("any code, negative payload", "on_sendActionCommand_clicked", {42, -5}, 0, action("42", "-5"));
    // 0x1A2340 is 1712960 in decimal: payloads go out as decimal text whatever way the caller
    // wrote them.
    row("direct send", "SendSocketActionCmd", {12, 0x1A2340}, 0, action("12", "1712960"));
    row("sensor position", "on_SensorPositionSetzen_pushButton_clicked", {7}, 1, action("35", "16777223"));
    // Here the argument itself is the slot and the value part stays 0, so 3 gives 3 * 16777216,
    // although slot 0 is viewed.
    row("sensor referencing", "on_SensorReferenzieren_pushButton_clicked", {3}, 0, action("36", "50331648"));
}

// Runs one row: sets the viewed slot, calls the action by its name and compares the complete
// queue. Because the whole list is compared, a second command fails the row just as a wrong one
// does.
void TestActions::actionCommands()
{
    QFETCH(QByteArray, method);
    QFETCH(QVariantList, args);
    QFETCH(int, slot);
    QFETCH(QByteArray, expected);

    // Set after init(), which has put the viewed slot back to 0.
    A::screen(o).sensorSlot = slot;
    // The slot is looked up by name at run time, so a renamed or re-typed slot shows up here as a
    // failed call with its name, not as a compile error.
    QVERIFY2(callSlot(&o, method, args), method.constData());
    QCOMPARE(ts::queue(o), QByteArrayList{expected});
    QCOMPARE(ts::queueDevices(o), QList<int>{1});  // the device under the cursor
}

// Counts the shortest form of a command: "$do$" 4, code 1, "\r" 1, "$pl$" 4, payload 1, "\r" 1,
// "$do$" 4 and "$sc$" 4 make 20 bytes. The check on the flag shows that a plain action does not
// ask for the connection to stay open, unlike the temporary thresholds below.
void TestActions::stopIsTwentyBytes()
{
    o.on_Stop_pushButton_clicked();
    QCOMPARE(ts::queue(o).size(), 1);
    QCOMPARE(ts::queue(o).first().size(), 20);
    QVERIFY(!A::pollFlags(o).keepSocket);
}

// Indexes just past either end must be refused, not clamped. Slot 8 is still accepted for outputs
// and slot 5 for the temporary sensor thresholds, so 9 and 6 are the first bad ones there.
void TestActions::outOfRangeSlotSendsNothing_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<int>("slot");

    QTest::newRow("output off, slot 9") << QByteArray("on_AktorAusFuer_pushButton_clicked")
                                        << QVariantList{QStringLiteral("60")} << 9;
    QTest::newRow("output on, slot -1") << QByteArray("on_AktorEinFuer_pushButton_clicked")
                                        << QVariantList{QStringLiteral("60")} << -1;
    // 256 * 16777216 is 2^32, which leaves 0 in 32 bits. Without a range check before the packing,
    // the command would reset the hours of the first output.
    QTest::newRow("hours reset, slot 256 would wrap to 0") << QByteArray("resetAktorStunden") << QVariantList{}
                                                           << 256;
    QTest::newRow("temporary threshold, slot 6") << QByteArray("on_setTempAlarmschwelleOben") << QVariantList{1}
                                                 << 6;
    QTest::newRow("temporary until, slot -1") << QByteArray("on_setTempAlarmschwelleBisTemp")
                                              << QVariantList{QStringLiteral("10")} << -1;
    // The index under test is the argument here; the viewed slot 0 is a valid one, so the refusal
    // has to come from the argument.
    QTest::newRow("oxygen command to sensor 6") << QByteArray("sendSocketO2Cmd")
                                                << QVariantList{6, QStringLiteral("CAL0")} << 0;
    QTest::newRow("referencing slot 9") << QByteArray("on_SensorReferenzieren_pushButton_clicked")
                                        << QVariantList{9} << 0;
}

// A refused action must leave no trace at all: no command, no pause run, no announcement and no
// cached threshold.
void TestActions::outOfRangeSlotSendsNothing()
{
    QFETCH(QByteArray, method);
    QFETCH(QVariantList, args);
    QFETCH(int, slot);
    // Devices 0 and 1 get feeder outputs here, so a pause started by mistake would find something
    // to announce and queue.
    setUp(o, {1, 1, 1}, {{0}, {1}}, 1, slot);
    QSignalSpy announced(&o, &Orvane::feederXwirdpausiertSignal);
    QVERIFY(callSlot(&o, method, args));
    QVERIFY(ts::queue(o).isEmpty());
    QVERIFY(!A::pollFlags(o).ledger.runActive());
    QCOMPARE(announced.size(), 0);
    // Index 0 is where a threshold would land if a bad slot were turned into 0; the threshold row
    // passes 1, so a stray write would differ from the expected 0.
    QCOMPARE(ts::record(o, 1).sensorSchwelleOTemp[0], 0);
}

// The field column is an index into the array built in the test below, so both must keep the same
// order. The values are the plain ones: the cache holds -20, not the 24-bit form that goes into
// the command.
void TestActions::temporaryAlarmsAreCached_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QVariant>("arg");
    QTest::addColumn<int>("field");  // 0..5 in code order 28..33
    QTest::addColumn<int>("value");

    QTest::newRow("lower") << QByteArray("on_setTempAlarmschwelleUnten") << QVariant(-20) << 0 << -20;
    QTest::newRow("upper") << QByteArray("on_setTempAlarmschwelleOben") << QVariant(450) << 1 << 450;
    QTest::newRow("until") << QByteArray("on_setTempAlarmschwelleBis") << QVariant(QStringLiteral("90")) << 2 << 90;
    QTest::newRow("lower temperature") << QByteArray("on_setTempAlarmschwelleUntenTemp") << QVariant(150) << 3
                                       << 150;
    QTest::newRow("upper temperature") << QByteArray("on_setTempAlarmschwelleObenTemp") << QVariant(280) << 4
                                       << 280;
    // The cache gets the converted time, 1 * 60 + 30 = 90, and not the text.
    QTest::newRow("temperature until") << QByteArray("on_setTempAlarmschwelleBisTemp")
                                       << QVariant(QStringLiteral("1:30")) << 5 << 90;
}

// Calls one threshold slot for sensor 4 and looks at all six cached fields of that sensor, so a
// value written to a neighbouring field is noticed as well as a missing one.
void TestActions::temporaryAlarmsAreCached()
{
    QFETCH(QByteArray, method);
    QFETCH(QVariant, arg);
    QFETCH(int, field);
    QFETCH(int, value);

    A::screen(o).sensorSlot = 4;
    QVERIFY(callSlot(&o, method, {arg}));
    // Device 1 is the one under the cursor since init(); the command and the cached value belong
    // to the same device.
    const DeviceStruct &d = ts::record(o, 1);
    const int fields[6] = {d.sensorSchwelleUTemp[4], d.sensorSchwelleOTemp[4], d.sensorSchwelleBisTemp[4],
                           d.sensorTemperaturSchwelleUTemp[4], d.sensorTemperaturSchwelleOTemp[4],
                           d.sensorTemperaturBisTemp[4]};
    // The five other fields must still be 0, which holds because setUp has given the device a
    // fresh record.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(fields[i], i == field ? value : 0);
    // Like a register write: the connection stays for the screen's re-read.
    QVERIFY(A::pollFlags(o).keepSocket);
    QVERIFY(A::pollFlags(o).waitForExtraState);
    QCOMPARE(ts::refreshInterval(o), 30000);
    QCOMPARE(ts::queue(o).size(), 1);
}

// Sends a PIN by three routes: the PIN slot, the general slot with code 10 and the direct sender
// with code 10. Each route uses a different number, so a failing line shows which one wrote it to
// the log.
void TestActions::pinNeverReachesTheLog()
{
    QStringList captured;
    {
        TestLog::Capture capture;
        o.on_PinCodeVerification_pushButton_clicked(QStringLiteral("4711"));
        o.on_sendActionCommand_clicked(10, 815243);
        o.SendSocketActionCmd(10, 97531);
        o.on_Stop_pushButton_clicked();
        // Copied out while the capture object still exists; it is gone at the end of this block,
        // before the checks.
        captured = capture.lines();
    }

    // All four commands were really queued and the first holds its PIN in clear. A clean log
    // therefore cannot come from commands that were dropped.
    QCOMPARE(ts::queue(o).size(), 4);
    QVERIFY(ts::queue(o).at(0).contains("4711"));
    // Without this check an empty capture would pass the loop below without testing anything.
    QVERIFY(!captured.isEmpty());
    // qAsConst keeps the loop from detaching the list, which is not const.
    for (const QString &line : qAsConst(captured)) {
        QVERIFY2(!line.contains(QLatin1String("4711")), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("815243")), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("97531")), qPrintable(line));
    }
}

// The device window's feeder pause pauses the shown device's feeder outputs, one pause
// each, whatever slot the user viewed last (even one outside the outputs); a device
// without a feeder output is sent nothing.
void TestActions::feederPausesGoToTheFeederOutputs_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QList<int>>("feeders");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QByteArrayList>("expected");

    // 1 * 2^24 + 600, 5 * 2^24 + 600; 1 * 2^24 + 100, 5 * 2^24 + 100
    QTest::newRow("600 s, output 3 viewed") << QByteArray("on_FeederAusFuer_pushButton_clicked")
        << QVariantList{QStringLiteral("600")} << QList<int>{1, 5} << 2
        << QByteArrayList{action("17", "16777816"), action("17", "83886680")};
    // The hours go into the payload unconverted, as 100, under code 20; the pause in seconds uses
    // code 17. The viewed slot 7 has no feeder and must not turn up in the result.
    QTest::newRow("100 h, output 8 viewed") << QByteArray("on_FeederAusFuerStunden_pushButton_clicked")
        << QVariantList{100} << QList<int>{1, 5} << 7
        << QByteArrayList{action("20", "16777316"), action("20", "83886180")};
    // 8 * 16777216 + 2 = 134217730. The viewed slot 9 would be refused by an action on a single
    // output, but the pause takes its slots from the feeder outputs.
    QTest::newRow("2 h, the viewed slot out of range") << QByteArray("on_FeederAusFuerStunden_pushButton_clicked")
        << QVariantList{2} << QList<int>{8} << 9 << QByteArrayList{action("20", "134217730")};
    QTest::newRow("no feeder output") << QByteArray("on_FeederAusFuer_pushButton_clicked")
        << QVariantList{QStringLiteral("600")} << QList<int>{} << 1 << QByteArrayList{};
}

void TestActions::feederPausesGoToTheFeederOutputs()
{
    QFETCH(QByteArray, method);
    QFETCH(QVariantList, args);
    QFETCH(QList<int>, feeders);
    QFETCH(int, slot);
    QFETCH(QByteArrayList, expected);

    // The devices on both sides of the shown one have feeders too. A pause that reached beyond the
    // shown device would add commands to the queue.
    setUp(o, {1, 1, 1}, {{3}, feeders, {2}}, 1, slot);
    QVERIFY2(callSlot(&o, method, args), method.constData());
    QCOMPARE(ts::queue(o), expected);
    // One entry of device 1 for each expected command, and an empty list where nothing is
    // expected.
    QCOMPARE(ts::queueDevices(o), QList<int>(expected.size(), 1));  // the device shown
}

// The search starts at the cursor, the cursor's own device included, goes upwards and does not
// wrap round. It moves the cursor to the first enabled device with a feeder output. The further
// column tells whether another such device comes after the one found, and the all-done signal is
// expected exactly where none does.
void TestActions::feederSearch_data()
{
    QTest::addColumn<QList<int>>("enabled");
    QTest::addColumn<QList<int>>("feederDevices");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("newCursor");
    QTest::addColumn<bool>("further");
    QTest::addColumn<QString>("announced");  // empty: none
    QTest::addColumn<bool>("allDone");

    const QList<int> fiveOn{1, 1, 1, 1, 1};
    QTest::newRow("from 0 finds 1, 3 follows") << fiveOn << QList<int>{1, 3, 4} << 0 << 1 << true << "dev1" << false;
    // Device 2 has no feeder, so the search goes on to 3; device 1 lies before the cursor and is
    // not looked at.
    QTest::newRow("from 2 skips to 3") << fiveOn << QList<int>{1, 3, 4} << 2 << 3 << true << "dev3" << false;
    QTest::newRow("the cursor itself counts") << fiveOn << QList<int>{1, 3, 4} << 3 << 3 << true << "dev3" << false;
    QTest::newRow("last feeder device") << fiveOn << QList<int>{1, 3, 4} << 4 << 4 << false << "dev4" << true;
    QTest::newRow("only one feeder device") << fiveOn << QList<int>{2} << 0 << 2 << false << "dev2" << true;
    // Device 1 has a feeder but is switched off, and after 3 there is no other, so one call both
    // announces dev3 and reports the end.
    QTest::newRow("disabled feeder device skipped") << QList<int>{1, 0, 1, 1, 1} << QList<int>{1, 3} << 0 << 3
                                                    << false << "dev3" << true;
    QTest::newRow("no feeder: cursor stays") << fiveOn << QList<int>{} << 2 << 2 << false << "" << true;
    // The feeder device 0 lies before the cursor. It is not found, nothing is announced, and the
    // cursor keeps its place.
    QTest::newRow("none after the cursor") << fiveOn << QList<int>{0} << 1 << 1 << false << "" << true;
}

// Checks the return value, the cursor and both signals of a single search call. The search itself
// queues nothing; sending the pause is the caller's part.
void TestActions::feederSearch()
{
    QFETCH(QList<int>, enabled);
    QFETCH(QList<int>, feederDevices);
    QFETCH(int, cursor);
    QFETCH(int, newCursor);
    QFETCH(bool, further);
    QFETCH(QString, announced);
    QFETCH(bool, allDone);

    QList<QList<int>> outputs(enabled.size());
    // Output index 8 is the last one the slots accept, so the search has to look through all
    // outputs of a device to find it.
    for (int i : feederDevices)
        outputs[i] = {8};
    setUp(o, enabled, outputs, cursor);
    // The spies are created after setUp because setUp stops a running pause through the
    // controller, and signals from that must not be counted.
    QSignalSpy named(&o, &Orvane::feederXwirdpausiertSignal);
    QSignalSpy done(&o, &Orvane::alleFeederPausiertSignal);

    QCOMPARE(o.checkWeitererFeederPausieren(), further);
    QCOMPARE(A::scheduler(o).cursor(), newCursor);
    QCOMPARE(named.size(), announced.isEmpty() ? 0 : 1);
    if (!announced.isEmpty())
        QCOMPARE(named.at(0).at(0).toString(), announced);
    QCOMPARE(done.size(), allDone ? 1 : 0);
    QVERIFY(ts::queue(o).isEmpty());
}

// With the cursor on device 2, the start must still go back to device 1. A search that began at
// the cursor would find device 3 first and leave device 1 unpaused.
void TestActions::allFeedersPauseStartsAtFirstFeederDevice()
{
    // Devices 1 and 3 of 0..3 have feeder outputs; no job runs; output 4 was viewed last.
    setUp(o, {1, 1, 1, 1}, {{}, {2, 6}, {}, {0}}, 2, 3);
    // setUp leaves a job running. With none running, the start may move the cursor and begin
    // sending at once.
    A::busy(o) = false;
    QSignalSpy named(&o, &Orvane::feederXwirdpausiertSignal);
    QSignalSpy done(&o, &Orvane::alleFeederPausiertSignal);
    QSignalSpy ok(&o, &Orvane::okReceived);

    o.on_AlleFeederAusFuer_pushButton_clicked(QStringLiteral("600"));

    // Device 1's own feeder outputs 3 and 7: 2 * 2^24 + 600 and 6 * 2^24 + 600.
    QVERIFY(named.size() >= 1);
    QCOMPARE(named.at(0).at(0).toString(), QStringLiteral("dev1"));
    QCOMPARE(ok.size(), 0);
    QVERIFY(A::pollFlags(o).ledger.runActive());
    // The run keeps the code and the value, not finished payloads, as the output index differs
    // from command to command.
    QCOMPARE(A::pollFlags(o).ledger.pauseCode(), 17);
    QCOMPARE(A::pollFlags(o).ledger.pauseValue(), 600);
    QVERIFY(!A::screen(o).stopReadAll);
    // Only the first two entries are compared, since the controller is idle here and may go on to
    // queue more work.
    QCOMPARE(ts::queue(o).mid(0, 2), (QByteArrayList{action("17", "33555032"), action("17", "100663896")}));
    QCOMPARE(ts::queueDevices(o).mid(0, 2), (QList<int>{1, 1}));
}

// The only feeder is on device 0 while device 1 is under the cursor and a job runs, so the command
// has to be queued for a device other than the current one.
void TestActions::allFeedersPauseInHours()
{
    setUp(o, {1, 1}, {{4}, {}}, 1, 4);
    QSignalSpy named(&o, &Orvane::feederXwirdpausiertSignal);
    QSignalSpy done(&o, &Orvane::alleFeederPausiertSignal);
    o.on_AlleFeederAusFuerStunden_pushButton_clicked(12);
    const QByteArray expected = action("20", "67108876");  // 4 * 2^24 + 12
    QCOMPARE(A::pollFlags(o).ledger.pauseCode(), 20);
    QCOMPARE(A::pollFlags(o).ledger.pauseValue(), 12);
    QCOMPARE(ts::queue(o), QByteArrayList{expected});
    QCOMPARE(ts::queueDevices(o), QList<int>{0});
    // A single feeder device is still paused, and it is the last one.
    QVERIFY(A::pollFlags(o).ledger.runActive());
    // The end of the run is announced together with its last device, while the command is still
    // queued. The run stays active and another read is due after the reply.
    QVERIFY(A::pollFlags(o).readAgainAfterReply);
    QCOMPARE(named.size(), 1);
    QCOMPARE(named.at(0).at(0).toString(), QStringLiteral("dev0"));
    QCOMPARE(done.size(), 1);
}

// With no enabled feeder device the start ends at once: both closing signals come one time each,
// no device is named and no run is left active that later replies could continue.
void TestActions::allFeedersPauseWithoutFeeders()
{
    // Device 2 has a feeder but is disabled.
    setUp(o, {1, 1, 0}, {{}, {}, {1}}, 1, 1);
    QSignalSpy named(&o, &Orvane::feederXwirdpausiertSignal);
    QSignalSpy done(&o, &Orvane::alleFeederPausiertSignal);
    QSignalSpy ok(&o, &Orvane::okReceived);
    o.on_AlleFeederAusFuer_pushButton_clicked(QStringLiteral("60"));
    QCOMPARE(named.size(), 0);
    QCOMPARE(done.size(), 1);
    QCOMPARE(ok.size(), 1);
    QVERIFY(!A::pollFlags(o).ledger.runActive());
    QVERIFY(ts::queue(o).isEmpty());
}

void TestActions::allFeedersPauseDuringRunningJobKeepsCursor()
{
    // A job for device 2 runs: its reply must still be stored under device 2.
    setUp(o, {1, 1, 1}, {{}, {5}, {}}, 2, 5);
    // A state request for device 2 is already waiting. The pause must be placed behind it and must
    // not replace it.
    ts::setQueue(o, {QByteArray("$DeviceState$$gs$$sc$")}, {2});
    o.on_AlleFeederAusFuer_pushButton_clicked(QStringLiteral("60"));
    QCOMPARE(A::scheduler(o).cursor(), 2);
    // Each queue entry carries its own device, so the pause can be meant for device 1 while the
    // cursor stays on 2 for the running job.
    QCOMPARE(ts::queue(o).size(), 2);
    QCOMPARE(ts::queue(o).at(1), action("17", "83886140"));  // 5 * 2^24 + 60
    QCOMPARE(ts::queueDevices(o), (QList<int>{2, 1}));     // meant for the feeder device
    QVERIFY(A::pollFlags(o).ledger.runActive());

    // The job's connection to device 2 is open with nothing in flight: the
    // command for device 1 is not sent on it.
    setUp(o, {1, 1, 1}, {{}, {5}, {}}, 2, 5);
    // Created after setUp, so it counts just what the pause start hands to the worker. Sending now
    // would deliver device 1's command over the connection to device 2.
    QSignalSpy toWorker(&o, &Orvane::emit_PayloadToWorker);
    o.on_AlleFeederAusFuer_pushButton_clicked(QStringLiteral("60"));
    QCOMPARE(ts::queue(o), QByteArrayList{action("17", "83886140")});
    QCOMPARE(ts::queueDevices(o), QList<int>{1});
    QCOMPARE(toWorker.size(), 0);
}

// Stops a run once with no job running and once during a job. Both end the run, but just the idle
// case moves the cursor, because a running job's reply is stored by the cursor.
void TestActions::stopAllFeedersPause()
{
    setUp(o, {0, 1, 1}, {{}, {0}, {0}}, 2, 0);
    A::pollFlags(o).ledger.beginRun();
    // A command left over from the run; stopping ends the search for further feeders but does not
    // empty the queue.
    ts::setQueue(o, {action("17", "60")}, {});
    A::busy(o) = false;
    o.on_StopAlleFeederAus_pushButton_clicked();
    QVERIFY(!A::pollFlags(o).ledger.runActive());
    QVERIFY(!A::screen(o).stopReadAll);
    // Device 0 is switched off, so the cursor goes from 2 to 1 and not to 0.
    QCOMPARE(A::scheduler(o).cursor(), 1);  // first enabled device
    QCOMPARE(A::screen(o).selected, 1);
    QCOMPARE(ts::queue(o), QByteArrayList{action("17", "60")});  // a queued command still goes out

    setUp(o, {0, 1, 1}, {{}, {0}, {0}}, 2, 0);
    A::pollFlags(o).ledger.beginRun();
    o.on_StopAlleFeederAus_pushButton_clicked();  // a job runs
    // The cursor stays on the device of the running job and the selection does not follow to
    // device 1 either.
    QCOMPARE(A::scheduler(o).cursor(), 2);
    QCOMPARE(A::screen(o).selected, 0);
    QVERIFY(!A::pollFlags(o).ledger.runActive());
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestActions)
#include "tst_actions.moc"
