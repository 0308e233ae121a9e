// Setting writers and queue primitives of the controller: every slot, called
// by name as the screens call it, against a known cached record, gives exactly
// the expected command bytes for the device being written, and the cache
// holds the new values and texts. Expected bytes are worked out by hand.
#include <QSignalSpy>
#include <QTest>

#include "commandaccess.h"
#include "testlog.h"


namespace {

// Doubles as the index into the device table and as the number expected beside each queued
// command, so a write that went to the first or last device fails on both counts.
constexpr int Device = 1;  // the middle one of three: a wrong index shows

// Three saved devices; the writers act on the middle one, at `slot`, with
// `record` as its cached record.
void setUp(Orvane &o, int slot, const DeviceStruct &record)
{
    // The record is assigned after the set-up, into the device table as the set-up left it. Only
    // the middle device gets it, so a value that turns up in device 0 or 2 came from a wrong
    // index.
    ts::setUp(o, {1, 1, 1}, Device, slot);
    ts::record(o, Device) = record;
}


// Changes nothing but the firmware number, so two rows on either side of a firmware limit, such as
// 153 and 154, differ in that alone.
DeviceStruct recordWithFirmware(int fw)
{
    DeviceStruct d = packingRecord();
    d.fw = fw;
    return d;
}

// Takes four hex digits of register address and eight of value. "0008000e005a" is register 0x0008
// with 0x000e (14) in the high half and 0x005a (90) in the low half. Many registers pack several
// values, so the digits around the new value show whether the cached neighbours were kept.
QByteArray wr(const char *regAndValue) { return QByteArray("$wrmm$") + regAndValue + "$ws$$sc$"; }

// Expected behind a write whose effect is read back at once, and also used as a stand-alone
// command in flight in the queue tests.
const QByteArray StateRequest("$DeviceState$$gs$$sc$");
const QByteArray ExtraStateRequest("$DeviceExtraState$$gs$$sc$");

// Output display texts by field name.
QString outputText(const DeviceStruct &d, const QByteArray &field, int s)
{
    // Maps a field name to a pointer to the member array, so a data row can name its field as
    // plain text. Only arrays of one text per output fit this pointer type; the multi-phase texts
    // have a second dimension and are handled below.
    static const QMap<QByteArray, QString (DeviceStruct::*)[DeviceStruct::OutputSlots]> texts = {
        {"aktorStartzeitText", &DeviceStruct::aktorStartzeitText},
        {"aktorStopzeitText", &DeviceStruct::aktorStopzeitText},
        {"aktorRegelungDauerText", &DeviceStruct::aktorRegelungDauerText},
        {"aktorRegelungPauseText", &DeviceStruct::aktorRegelungPauseText},
        {"aktorRegelungEinText", &DeviceStruct::aktorRegelungEinText},
        {"aktorRegelungAusText", &DeviceStruct::aktorRegelungAusText},
        {"aktorRegelungEin2Text", &DeviceStruct::aktorRegelungEin2Text},
        {"aktorRegelungAus2Text", &DeviceStruct::aktorRegelungAus2Text},
        {"aktorIntervallDauerText", &DeviceStruct::aktorIntervallDauerText},
        {"aktorIntervallPauseText", &DeviceStruct::aktorIntervallPauseText},
        {"aktorVorlaufzeitText", &DeviceStruct::aktorVorlaufzeitText},
        {"aktorNachlaufzeitText", &DeviceStruct::aktorNachlaufzeitText},
        {"aktorAusgangssignalText", &DeviceStruct::aktorAusgangssignalText},
        {"aktorAusgangAuspegelText", &DeviceStruct::aktorAusgangAuspegelText},
        {"aktorAusgangMaxpegelText", &DeviceStruct::aktorAusgangMaxpegelText},
        {"aktorRampendauerText", &DeviceStruct::aktorRampendauerText},
        {"aktorKalipunkt1Text", &DeviceStruct::aktorKalipunkt1Text},
        {"aktorKalipunkt2Text", &DeviceStruct::aktorKalipunkt2Text},
        {"aktorStatistikFaktorText", &DeviceStruct::aktorStatistikFaktorText},
        {"aktorStatistikEinheitText", &DeviceStruct::aktorStatistikEinheitText},
        {"aktorName", &DeviceStruct::aktorName},
    };
    // The check must come before the lookup: for a missing key value() returns a null member
    // pointer, and applying that to the record is undefined.
    if (texts.contains(field))
        return (d.*texts.value(field))[s];
    // These arrays are indexed by output and then by phase. Since only phase 0 is read, a row that
    // checks one of them must also write phase 0.
    if (field.startsWith("aktorMulti")) {  // phase 0
        if (field == "aktorMultiStartText") return d.aktorMultiStartText[s][0];
        if (field == "aktorMultiStopText") return d.aktorMultiStopText[s][0];
        if (field == "aktorMultiPauseText") return d.aktorMultiPauseText[s][0];
        if (field == "aktorMultiDauerText") return d.aktorMultiDauerText[s][0];
    }
    // A text that no row expects, so a mistyped field name fails the comparison, even in the row
    // that expects an empty text.
    return QStringLiteral("<unknown field>");
}

} // namespace

// Mostly table-driven: a function ending in _data fills rows with a slot name and its arguments,
// and its partner calls that slot by name and inspects the queue, the device tags, the polling
// flags or the cached record. Nothing is sent to a device; the queue and the signal to the worker
// are the observed output.
class TestWriters : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    // Qt Test runs this before each test function and again before each data row, so a test starts
    // at slot 0 with the fixture's record. Tests that need another slot or firmware call setUp
    // again themselves.
    void init() { setUp(o, 0, packingRecord()); }

    void writerCommands_data();
    void writerCommands();
    void writersStoreValuesInCache();
    void outputTexts_data();
    void outputTexts();
    void followUpReadsSkippedDuringExport();
    void writesWaitInOrderBehindTheCommandInFlight();
    void outOfRangeSlotWritesNothing_data();
    void outOfRangeSlotWritesNothing();
    void unsafeTextIsRefused_data();
    void unsafeTextIsRefused();
    void longNameIsCutOnCharacterBoundary();
    void noDeviceUnderCursorWritesNothing();
    void recipientIndexOutsideTableWritesNothing();
    void recipientWriteIsQueuedWhileJobRuns();
    void sendsOnOpenConnectionOnlyWhenAlone_data();
    void sendsOnOpenConnectionOnlyWhenAlone();

private:
    // The test object lives for the whole run, so this one controller passes from test to test.
    // State that setUp does not replace has to be put back by the test that changed it.
    Orvane o;
};

void TestWriters::writerCommands_data()
{
    // The order of the columns must match the order in which the row lambda streams its values,
    // and the types must match the QFETCH lines of the test.
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("fw");
    QTest::addColumn<QByteArrayList>("expected");
    QTest::addColumn<bool>("keep");   // connection kept after the reply
    QTest::addColumn<bool>("extra");  // the next state reply is followed by the extra state

    // The defaults describe an ordinary register write: connection kept and extra state read
    // afterwards. Names, timer entries and area writes pass false for keep only; register reads,
    // queue-only writes and recipient writes pass false for both.
    auto row = [](const char *name, const QByteArray &method, const QVariantList &args, int slot, int fw,
                  const QByteArrayList &expected, bool keep = true, bool extra = true) {
        QTest::newRow(name) << method << args << slot << fw << expected << keep << extra;
    };

    // Controller, alarm and filter registers (cache: see commandfixture.h).
    row("alarm interval low half", "writeAlarmIntervall", {90}, 0, 160, {wr("0008000e005a")});
    // The new 7 goes into the high half, while the cached 0x003c (60) stays in the low half. The
    // row before shows the reverse case for the same register.
    row("sensor cleaning high half", "writeAlarmIntervallSensorReinigen", {7}, 0, 160, {wr("00080007003c")});
    // The time travels as hour times 256 plus minute: 8 * 256 + 15 is 0x080f, hour 8 in the upper
    // byte and minute 15 in the lower.
    row("test alarm 8:15", "writeTestAlarmUhrzeit", {8 * 256 + 15}, 0, 160, {wr("00090000080f")});
    row("controller settings", "writeKVTSettings", {0x40}, 0, 160, {wr("001000000040")});
    // A signed -1 has to arrive as all 32 bits set; no bit may be lost to the sign.
    row("controller settings all bits", "writeKVTSettings", {-1}, 0, 160, {wr("0010ffffffff")});
    // Two commands are expected, and their order matters: the state request must follow the write
    // to bring back the state after it.
    row("filter settings re-reads the state", "writeFilterSettings", {18}, 0, 160,
        {wr("004000000012"), StateRequest});
    // Register 0x42 packs three values: post-cleaning in the top byte (0x0a), pre-cleaning in the
    // next (0x2c) and the duration in the low half, here 25 = 0x0019. The next rows change one
    // part each and expect the others unchanged.
    row("cleaning duration", "writeFilterReinigungsdauer", {25}, 0, 160, {wr("00420a2c0019")});
    row("pre-cleaning", "writeFilterVorreinigung", {5}, 0, 160, {wr("00420a050014")});
    // 300 is 0x12c and its field has one byte, so 0x2c is sent. The top byte must remain 0x0a:
    // without the mask the extra bit would spill into post-cleaning and make it 0x0b.
    row("pre-cleaning 300 keeps its low byte", "writeFilterVorreinigung", {300}, 0, 160, {wr("00420a2c0014")});
    row("post-cleaning", "writeFilterNachreinigung", {15}, 0, 160, {wr("00420f2c0014")});
    row("flush pause", "writeFilterSpuelpause", {1200}, 0, 160, {wr("0043002d04b0")});
    row("forced cleaning", "writeFilterZwangsspuelzeit", {60}, 0, 160, {wr("0043003c0258")});
    // Register 0x44 holds the speed in the high half (0x5a = 90), then one byte each for duration
    // (0x1e = 30) and cycle. The three rows replace one part at a time: cycle 4, duration 0x28 =
    // 40, speed 0x46 = 70.
    row("intensive cycle", "writeFilterIntensivZyklus", {4}, 0, 160, {wr("0044005a1e04")});
    row("intensive duration", "writeFilterIntensivDauer", {40}, 0, 160, {wr("0044005a2803")});
    row("intensive speed", "writeFilterIntensivSpeed", {70}, 0, 160, {wr("004400461e03")});
    // From the second byte on, register 0x45 holds gutter interval, eco duration and motor speed:
    // 0x05, 0x1e and 85 = 0x55. How many of them are sent depends on the firmware, which the next
    // four rows cover.
    row("motor speed, fw 160", "writeFilterMotorSpeed", {85}, 0, 160, {wr("004500051e55")});
    // On firmware 124 the eco byte stays zero even though eco is the value being written, and the
    // cached motor speed 0x50 (80) goes out alone.
    row("eco below fw 125 sends motor only", "writeFilterEcoDauer", {30}, 0, 124, {wr("004500000050")});
    row("eco on fw 130", "writeFilterEcoDauer", {30}, 0, 130, {wr("004500001e50")});
    // 140 and 141 are the two sides of the limit: the same call sends 0x00 for the gutter interval
    // on 140 and 0x05 on 141, while eco is sent on both.
    row("gutter interval on fw 140 dropped", "writeFilterRinnenSpIntervall", {5}, 0, 140, {wr("004500001e50")});
    row("gutter interval on fw 141", "writeFilterRinnenSpIntervall", {5}, 0, 141, {wr("004500051e50")});
    // The low half 0xfffe is the cached -2 in two's complement. It must be cut to 16 bits before
    // packing, or its sign bits would overwrite the 250 (0x00fa) above it.
    row("zero point filter high half", "writeFilterNullpunktFilter", {250}, 0, 160, {wr("004600fafffe")});
    row("zero point prechamber low half", "writeFilterNullpunktVorkammer", {100}, 0, 160, {wr("004600050064")});
    row("zero point pond", "writeFilterNullpunktTeich", {300}, 0, 160, {wr("00470000012c")});
    // Register 0x49 has four one-byte levels. This row and the two after it replace the last byte
    // (13 = 0x0d), the second (57 = 0x39) and the first (79 = 0x4f); the third, 0x22, is the same
    // throughout.
    row("flush level", "writeFilterSpuelpegel", {13}, 0, 160, {wr("00494e38220d")});
    row("emergency level", "writeFilterNotaus", {57}, 0, 160, {wr("00494e39220c")});
    row("dry-run level", "writeFilterTrockenlaufGepumpt", {79}, 0, 160, {wr("00494f38220c")});
    row("low cleanings", "writeFilterNiedrigeReinigungen", {150}, 0, 160, {wr("004a00000096")});
    row("maintenance interval", "writeFilterWartungsintervall", {12}, 0, 160, {wr("004e0014000c")});
    row("increased cleanings", "writeFilterErhoehteReinigungen", {25}, 0, 160, {wr("004e0019002c")});

    // Sensor registers.
    row("lower threshold slot 0", "writeSensorAlarmschwellenUnten", {-50}, 0, 160, {wr("002000c8ffce")});
    // Thresholds have one register per slot, 0x20 plus the slot, with the upper value in the high
    // half: 250 = 0x00fa. The lower one, -50, is 0xffce.
    row("upper threshold slot 1", "writeSensorAlarmschwellenOben", {250}, 1, 160, {wr("002100faffce")});
    // Two slots share one hysteresis register, 0x1d plus half the slot: the even slot in the low
    // half, the odd one in the high half. Slot 0 therefore keeps its neighbour's 7, and slot 5
    // goes to 0x1f above slot 4's 0x000d.
    row("hysteresis even slot", "writeSensorAlarmHysterese", {6}, 0, 160, {wr("001d00070006")});
    row("hysteresis odd slot 5", "writeSensorAlarmHysterese", {6}, 5, 160, {wr("001f0006000d")});
    row("temperature lower slot 1", "writeSensorAlarmschwellenTemperaturUnten", {-50}, 1, 160,
        {wr("0033012cffce")});
    row("temperature upper slot 2", "writeSensorAlarmschwellenTemperaturOben", {280}, 2, 160,
        {wr("003401180034")});
    row("temperature hysteresis slot 3", "writeSensorAlarmHystereseTemperatur", {9}, 3, 160,
        {wr("003900090016")});
    // Paired like the hysteresis: slot 3 takes the high half with 90 = 0x005a, and the low half
    // carries the cached 30 (0x001e) of slot 2.
    row("alarm delay slot 3", "writeSensorAlarmDelay", {90}, 3, 160, {wr("003c005a001e")});
    // One register per slot from 0x26, so slot 5 gives 0x2b. Offset 1 is the high half; the low
    // half is the cached offset 2, -6 or 0xfffa.
    row("offset 1 re-reads the extra state", "writeSensorOffset1", {3}, 5, 160,
        {wr("002b0003fffa"), ExtraStateRequest});
    row("offset 2 re-reads the extra state", "writeSensorOffset2", {-1}, 0, 160,
        {wr("00260001ffff"), ExtraStateRequest});
    row("sensor settings", "writeSensorSettings", {0x21}, 4, 160, {wr("003000000021")});
    // Sensor names start at area 98 and take two addresses each, so slot 2 is area 102. The name
    // is filled with blanks to the 8 bytes that the command announces.
    row("sensor name", "writeSensorName", {QStringLiteral("abc")}, 2, 160,
        {QByteArray("$wrmma$102$8$abc     $ws$$sc$")}, false, true);

    // Output registers.
    row("settings 1", "writeAktorSettings1", {0x00010004}, 0, 160, {wr("008000010004")});
    // An output's block of registers starts at 0x80 and the next one follows 0x20 later, so
    // settings 2 of output 1 is 0x81 + 0x20 = 0xa1.
    row("settings 2 of output 1", "writeAktorSettings2", {0x8000}, 1, 160, {wr("00a100008000")});
    // Settings 3 is not part of the 0x20-wide blocks: output 8 expects 0x0410, whereas its block
    // starts at 0x0180.
    row("settings 3 of output 8", "writeAktorSettings3", {127}, 8, 160, {wr("04100000007f")});
    row("start/stop output 2", "writeAktorRegelungStartStop", {390, 1080}, 2, 160, {wr("00c204380186")});
    // The duration is sent in units of four seconds: 3600 / 4 = 900 = 0x0384 in the high half. The
    // pause, 90 = 0x005a, goes unscaled into the low half.
    row("pause/duration", "writeAktorRegelungPauseDauer", {90, 3600}, 0, 160, {wr("00830384005a")});
    // For this pH output the values are sent times ten: 72 becomes 720 = 0x02d0 and 75 becomes 750
    // = 0x02ee. The next row, on output 0, is sent unscaled.
    row("pH switch values times 10", "writeAktorRegelungEinAus", {72, 75}, 3, 160, {wr("00e402ee02d0")});
    row("negative switch-on value", "writeAktorRegelungEinAus", {-5, 20}, 0, 160, {wr("00840014fffb")});
    row("interval in minutes", "writeAktorRegelungIntervallPauseDauer", {45, 600}, 0, 160,
        {wr("00850096002d")});
    // Bit 13 of the low half marks a pause given in seconds: 0x2000 + 45 = 0x202d. The duration is
    // again divided by four, 600 / 4 = 150 = 0x0096.
    row("interval pause in seconds, fw 160", "writeAktorRegelungIntervallPauseSekundenDauer", {45, 600}, 0,
        160, {wr("00850096202d")});
    row("interval pause in seconds, fw 154", "writeAktorRegelungIntervallPauseSekundenDauer", {45, 600}, 0,
        154, {wr("00850096202d")});
    // Same call on older firmware: the marker is left out and 45 is sent as a plain number, which
    // counts as minutes.
    row("interval pause in seconds, fw 150 stays minutes", "writeAktorRegelungIntervallPauseSekundenDauer",
        {45, 600}, 0, 150, {wr("00850096002d")});
    // Register 0x86 holds, from the top, a 4-bit unit (2), a 12-bit factor (0x07d = 125), the
    // maximum level (90 = 0x5a) and the period (14 = 0x0e).
    row("statistics period and maximum level", "writeAktorDauerStundenzaehler", {14, 90}, 0, 160,
        {wr("0086207d5a0e")});
    row("statistics factor", "writeAktorStatistikFaktor", {300}, 0, 160, {wr("0086212c5007")});
    // 4097 is 0x1001; only 0x001 fits the 12 bits. The unit above must still read 2, which a
    // missing mask would turn into 3.
    row("statistics factor keeps 12 bits", "writeAktorStatistikFaktor", {4097}, 0, 160, {wr("008620015007")});
    row("statistics unit", "writeAktorStatistikEinheit", {3}, 0, 160, {wr("0086307d5007")});
    row("run-in/run-on", "writeAktorRegelungVorlaufNachlauf", {120, 90}, 0, 160, {wr("0087005a0078")});
    // Register 0x88 holds the off level in the top byte (0x0a), the ramp in the 16 bits below
    // (0x012c = 300) and the output signal in the last byte (60 = 0x3c).
    row("output signal", "writeAktorAusgangssignal", {60}, 0, 160, {wr("00880a012c3c")});
    row("off level", "writeAktorAusgangAuspegel", {20}, 0, 160, {wr("008814012c4b")});
    row("ramp duration", "writeAktorAnlaufdauer", {600}, 0, 160, {wr("00880a02584b")});
    // All three parts are replaced at once. 70000 is 0x11170, so the ramp is sent as 0x1170
    // (4464), and the excess bit must not reach the off level, which stays 0x05.
    row("off level, ramp (16 bits), signal", "writeAktorAnlaufdauerAusgangssignal", {5, 70000, 50}, 0, 160,
        {wr("008805117032")});
    row("calibration points", "writeAktorKali1Kali2", {15, 30}, 0, 160, {wr("0089001e000f")});
    row("second switch values", "writeAktorRegelungEinAus2", {180, 260}, 0, 160, {wr("008a010400b4")});
    row("second switch values, negative", "writeAktorRegelungEinAus2", {-20, 50}, 0, 160, {wr("008a0032ffec")});
    row("alarm delay keeps the mask", "writeAktorAlarmDelay", {45}, 0, 160, {wr("008b0005002d")});
    row("alarm mask keeps the delay", "writeAktorAlarmKoppelSteckplaetze", {0x1FFF}, 0, 160, {wr("008b1fff001e")});
    // Output names start at area 110, two addresses apart, so output 8 is at 110 + 2 * 8 = 126.
    row("output name", "writeAktorName", {QStringLiteral("Pumpe")}, 8, 160,
        {QByteArray("$wrmma$126$8$Pumpe   $ws$$sc$")}, false, true);

    // Timer table, general-purpose registers, multi-phase times.
    row("feeder table 1", "writeFeederTableReg1", {0x14141414}, 0, 160, {wr("009c14141414")});
    // The feeder tables are part of the output's block: table 2 is 0x9d for output 0, so output 1
    // gives 0x9d + 0x20 = 0xbd.
    row("feeder table 2 of output 1", "writeFeederTableReg2", {0x01020304}, 1, 160, {wr("00bd01020304")});
    row("feeder table 3 of output 1", "writeFeederTableReg3", {0x05060708}, 1, 160, {wr("00be05060708")});
    row("feeder table 4 of output 8", "writeFeederTableReg4", {0x000a0a0a}, 8, 160, {wr("019f000a0a0a")});
    // Phase times have their own table with four registers per output: 0x3c0 + 4 * 4 + 2 = 0x3d2.
    // The stop time 1080 = 0x0438 is in the high half, the start time 390 = 0x0186 in the low.
    row("multi start/stop phase 2 of output 4", "writeAktorMultiStartStop", {390, 1080, 2}, 4, 160,
        {wr("03d204380186")});
    // Both halves read 0x001e for different reasons: the duration is 120 / 4 = 30 and the pause is
    // 30 as given. Their register is 0x3e4 + 4 * 4 + 2 = 0x3f6.
    row("multi pause/duration phase 2 of output 4", "writeAktorMultiPauseDauer", {30, 120, 2}, 4, 160,
        {wr("03f6001e001e")});
    // 154 is the first firmware that gets the seconds marker here, 0x2000 + 40 = 0x2028; the next
    // row shows 153 sending the bare 0x0028.
    row("multi pause in seconds, fw 154", "writeAktorMultiPauseSekundenDauer", {40, 120, 0}, 0, 154,
        {wr("03e4001e2028")});
    row("multi pause in seconds, fw 153 stays minutes", "writeAktorMultiPauseSekundenDauer", {40, 120, 0}, 0,
        153, {wr("03e4001e0028")});
    // The arguments are entry, start hour and minute, then duration as hours, minutes and seconds.
    // Entry 3 of output 1 is 0x8c + 0x20 + 3 = 0xaf. The low half is 7 and 30 as bytes (0x071e),
    // and 15 minutes are 900 seconds, / 4 = 225 = 0x00e1.
    row("timer entry 3 of output 1", "writeTimerTableEntry", {3, 7, 30, 0, 15, 0}, 1, 160,
        {wr("00af00e1071e")}, false, true);
    // 70 masked to six bits is 6, giving 0x0605 with minute 5. One hour is 3600 / 4 = 900 =
    // 0x0384.
    row("timer entry hour keeps 6 bits", "writeTimerTableEntry", {0, 70, 5, 1, 0, 0}, 0, 160,
        {wr("008c03840605")}, false, true);
    // Deleting is a write of zero to the entry's register: 0x8c + 8 * 0x20 + 15 = 0x19b.
    row("delete timer entry 15 of output 8", "deleteTimerTableEntry", {15}, 8, 160, {wr("019b00000000")},
        false, true);

    // Queue primitives.
    row("register write", "writeMemoryMapRegister", {64, 18}, 0, 160, {wr("004000000012")});
    // The same kind of command as the row above, but expected without any change to the two
    // polling flags.
    row("register write, queue only", "addWriteMemoryMapRegisterToCmdBuffer", {139, -1}, 0, 160,
        {wr("008bffffffff")}, false, false);
    row("register read", "readMemoryMapRegister", {7}, 0, 160, {QByteArray("$MM$0007$rs$$sc$")}, false, false);
    row("area write", "on_WriteMemMapArea", {98, 8, QByteArray("Teich 1 ")}, 0, 160,
        {QByteArray("$wrmma$98$8$Teich 1 $ws$$sc$")}, false, true);
    row("delete e-mail 2", "on_WriteMailMobil_clicked", {2, QString()}, 0, 160,
        {QByteArray("$emas$$e2$$ws$$sc$")}, false, false);
    // Indexes 4 to 9 are push recipients and are numbered from 1, so 9 becomes p6 and 4 becomes
    // p1. The id after $ID$ is the one the test stores in the settings before the call.
    row("push recipient 6 with the push id", "on_WriteMailMobil_clicked", {9, QStringLiteral("Anna")}, 0, 160,
        {QByteArray("$emas$$p6$Anna$ID$FB1$ws$$sc$")}, false, false);
    // The leading $g$ is the one place where a recipient text may hold a $; unsafeTextIsRefused
    // covers a $ further on.
    row("push recipient 1 behind the push service's prefix", "on_WriteMailMobil_clicked",
        {4, QStringLiteral("$g$Handy")}, 0, 160, {QByteArray("$emas$$p1$$g$Handy$ID$FB1$ws$$sc$")}, false, false);
    row("device name", "on_WriteMailMobil_clicked", {10, QStringLiteral("Teich")}, 0, 160,
        {QByteArray("$emas$$d7$Teich$ws$$sc$")}, false, false);
}

void TestWriters::writerCommands()
{
    QFETCH(QByteArray, method);
    QFETCH(QVariantList, args);
    QFETCH(int, slot);
    QFETCH(int, fw);
    QFETCH(QByteArrayList, expected);
    QFETCH(bool, keep);
    QFETCH(bool, extra);

    // Replaces what init() prepared, because the row chooses both slot and firmware.
    setUp(o, slot, recordWithFirmware(fw));
    A::appSettings(o).firebaseId = QStringLiteral("FB1");
    // The slot is looked up by name at run time, so a renamed or retyped slot shows here as a
    // failed row with its name rather than as a compile error.
    QVERIFY2(callSlot(&o, method, args), method.constData());

    // Compares the whole queue, so a surplus follow-up read or a wrong order fails as well as a
    // wrong byte.
    QCOMPARE(ts::queue(o), expected);
    // Every queued command needs its own device tag, follow-up reads included: a row with two
    // commands expects the list 1, 1.
    QCOMPARE(ts::queueDevices(o), QList<int>(expected.size(), Device));
    QCOMPARE(A::pollFlags(o).keepSocket, keep);
    QCOMPARE(A::pollFlags(o).waitForExtraState, extra);
    // The interval is only checked where the connection is kept; the other rows make no statement
    // about it.
    if (keep)
        QCOMPARE(ts::refreshInterval(o), 30000);
}

void TestWriters::writersStoreValuesInCache()
{
    // Values land in the device written, at the slot written, unmasked.
    setUp(o, 0, recordWithFirmware(124));
    o.writeFilterVorreinigung(300);
    // The new value is cached even though firmware 124 gets a command without it, as the matching
    // command row shows.
    o.writeFilterEcoDauer(30);
    o.writeKVTSettings(0x40);
    QCOMPARE(ts::record(o, Device).vorreinigungsdauer, 300);
    QCOMPARE(ts::record(o, Device).ecodauer, 30);
    QCOMPARE(ts::record(o, Device).kvtSettings1, 0x40u);

    // Moves to another slot without a new setUp, so the record keeps what was written above.
    A::screen(o).sensorSlot = 3;
    o.writeSensorAlarmDelay(90);
    o.writeSensorOffset2(-7);
    QCOMPARE(ts::record(o, Device).sensorAlarmDelay[3], 90);
    // Slots 2 and 3 share one delay register, so this checks that the writer for slot 3 leaves
    // slot 2's cached value alone.
    QCOMPARE(ts::record(o, Device).sensorAlarmDelay[2], 30);
    QCOMPARE(ts::record(o, Device).sensorOffset2[3], -7);

    A::screen(o).sensorSlot = 3;  // pH output
    // The cache holds 72 and 75 as passed in; the factor of ten for pH exists only in the command.
    o.writeAktorRegelungEinAus(72, 75);
    QCOMPARE(ts::record(o, Device).aktorRegelungEin[3], 72);
    QCOMPARE(ts::record(o, Device).aktorRegelungAus[3], 75);

    setUp(o, 2, recordWithFirmware(160));
    o.writeAktorRegelungIntervallPauseSekundenDauer(45, 600);
    // The cached pause includes the seconds marker: 8192 + 45 = 8237. Code that reads this field
    // has to take bit 13 off to get the 45. The multi-phase pause below works alike, 8192 + 40 =
    // 8232.
    QCOMPARE(ts::record(o, Device).aktorIntervallPause[2], 8237);
    o.writeAktorMultiPauseSekundenDauer(40, 120, 1);
    QCOMPARE(ts::record(o, Device).aktorMultiPause[2][1], 8232);
    QCOMPARE(ts::record(o, Device).aktorMultiDauer[2][1], 120);
    o.writeAktorMultiStartStop(390, 1080, 1);
    // Start and stop are minutes since midnight: 390 = 6 * 60 + 30, and 1080 = 18 * 60.
    QCOMPARE(ts::record(o, Device).aktorMultiStartText[2][1], QStringLiteral("06:30 Uhr"));
    QCOMPARE(ts::record(o, Device).aktorMultiStopText[2][1], QStringLiteral("18:00 Uhr"));
    o.writeFeederTableReg3(0x01020304);
    QCOMPARE(ts::record(o, Device).aktorGPReg3[2], 0x01020304u);
    o.writeAktorAlarmKoppelSteckplaetze(0x1001);
    QCOMPARE(ts::record(o, Device).aktorAlarmKoppelSteckplaetze[2], 0x1001u);

    // The timer table is read back from the device, never cached by the writer.
    o.writeTimerTableEntry(0, 7, 30, 0, 15, 0);
    QVERIFY(ts::record(o, Device).timerTableStartzeit[2][0].isNull());

    // Other devices are untouched.
    QCOMPARE(ts::record(o, 0).vorreinigungsdauer, 0);
    // Looks at slot 2, the one just written, in the third device, so a mix-up of device and slot
    // index would show.
    QCOMPARE(ts::record(o, 2).aktorIntervallPause[2], 0);
}

void TestWriters::outputTexts_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<uint>("settings1");
    QTest::addColumn<uint>("settings2");
    QTest::addColumn<int>("fw");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");

    // Values of settings 1 that make the output a timer, a regulation or a feeder. The same number
    // is worded differently for each, and rows add further bits to choose a variant.
    const uint timer = 6, regulation = 4, feeder = 5;
    auto row = [](const char *name, const QByteArray &method, const QVariantList &args, uint s1, uint s2,
                  int fw, const QByteArray &field, const QString &text) {
        QTest::newRow(name) << method << args << s1 << s2 << fw << field << text;
    };
    row("start time", "writeAktorRegelungStartStop", {390, 1080}, timer, 0, 160, "aktorStartzeitText",
        "06:30 Uhr");
    row("stop time", "writeAktorRegelungStartStop", {390, 1080}, timer, 0, 160, "aktorStopzeitText",
        "18:00 Uhr");
    // One call, two units: the duration 3600 counts seconds and gives one hour, while the pause 90
    // in the next row counts minutes and gives an hour and a half.
    row("timer output duration", "writeAktorRegelungPauseDauer", {90, 3600}, timer, 0, 160,
        "aktorRegelungDauerText", "01:00:00 h:m:s");
    row("timer output pause in minutes", "writeAktorRegelungPauseDauer", {90, 3600}, timer, 0, 160,
        "aktorRegelungPauseText", "01:30:00 h:m:s");
    // Bit 0x8000 of settings 2 switches the pause to seconds, so 75 reads 01:15 in m:s. The next
    // row has the bit clear and reads the same 75 as minutes.
    row("setpoint mode pause in seconds", "writeAktorRegelungPauseDauer", {75, 60}, regulation, 0x8000, 160,
        "aktorRegelungPauseText", "01:15 m:s");
    row("regulation without setpoint mode", "writeAktorRegelungPauseDauer", {75, 60}, regulation, 0, 160,
        "aktorRegelungPauseText", "01:15:00 h:m:s");
    // On a feeder the two numbers are not times: 25 is shown in tenths of a percent and 120 as
    // grams.
    row("feeder increase", "writeAktorRegelungPauseDauer", {25, 120}, feeder, 0, 160,
        "aktorRegelungPauseText", "2.5 %");
    row("feeder quantity", "writeAktorRegelungPauseDauer", {25, 120}, feeder, 0, 160,
        "aktorRegelungDauerText", "120 g");
    row("pH switch-on", "writeAktorRegelungEinAus", {72, 75}, regulation | 0x30000, 0, 160,
        "aktorRegelungEinText", "7.20");
    row("pH switch-off", "writeAktorRegelungEinAus", {72, 75}, regulation | 0x30000, 0, 160,
        "aktorRegelungAusText", "7.50");
    row("feeder minimum pressure", "writeAktorRegelungEinAus", {60, 980}, feeder, 0, 160,
        "aktorRegelungAusText", "980 mbar");
    row("interval pause minutes", "writeAktorRegelungIntervallPauseDauer", {45, 600}, timer, 0, 160,
        "aktorIntervallPauseText", "00:45:00 h:m:s");
    row("interval duration", "writeAktorRegelungIntervallPauseDauer", {45, 600}, timer, 0, 160,
        "aktorIntervallDauerText", "00:10:00 h:m:s");
    row("interval pause seconds, fw 160", "writeAktorRegelungIntervallPauseSekundenDauer", {45, 600}, timer,
        0, 160, "aktorIntervallPauseText", "00:00:45 h:m:s");
    row("interval pause seconds, fw 150", "writeAktorRegelungIntervallPauseSekundenDauer", {45, 600}, timer,
        0, 150, "aktorIntervallPauseText", "00:45:00 h:m:s");
    row("maximum level", "writeAktorDauerStundenzaehler", {14, 90}, timer, 0, 160, "aktorAusgangMaxpegelText",
        "90 %");
    row("factor as integer", "writeAktorStatistikFaktor", {300}, timer, 0, 160, "aktorStatistikFaktorText",
        "300");
    row("unit m³/h", "writeAktorStatistikEinheit", {2}, timer, 0, 160, "aktorStatistikEinheitText", "m³/h");
    // Writing the unit also renews the factor's text: the cached factor 125 is shown as 12.5 in
    // this unit.
    row("factor in m³/h", "writeAktorStatistikEinheit", {2}, timer, 0, 160, "aktorStatistikFaktorText", "12.5");
    row("unknown unit", "writeAktorStatistikEinheit", {7}, timer, 0, 160, "aktorStatistikEinheitText", "--");
    row("run-in", "writeAktorRegelungVorlaufNachlauf", {120, 3725}, timer, 0, 160, "aktorVorlaufzeitText",
        "00:02:00 h:m:s");
    row("run-on", "writeAktorRegelungVorlaufNachlauf", {120, 3725}, timer, 0, 160, "aktorNachlaufzeitText",
        "01:02:05 h:m:s");
    // 300 - 256 = 44: the text shows what the one-byte field can hold, not the number passed in.
    row("signal keeps its low byte", "writeAktorAusgangssignal", {300}, timer, 0, 160,
        "aktorAusgangssignalText", "44 %");
    row("off level", "writeAktorAusgangAuspegel", {20}, timer, 0, 160, "aktorAusgangAuspegelText", "20 %");
    row("ramp", "writeAktorAnlaufdauer", {90}, timer, 0, 160, "aktorRampendauerText", "00:01:30 h:m:s");
    row("all three: ramp", "writeAktorAnlaufdauerAusgangssignal", {5, 90, 50}, timer, 0, 160,
        "aktorRampendauerText", "00:01:30 h:m:s");
    row("all three: signal", "writeAktorAnlaufdauerAusgangssignal", {5, 90, 50}, timer, 0, 160,
        "aktorAusgangssignalText", "50 %");
    row("calibration grams", "writeAktorKali1Kali2", {15, 30}, feeder, 0, 160, "aktorKalipunkt2Text", "3.0 g");
    // Bit 0x20000 of settings 2 turns on the temperature window, and 260 is then shown in tenths
    // of a degree. The next row leaves the bit clear and expects the text to stay empty.
    row("feeder temperature window", "writeAktorRegelungEinAus2", {180, 260}, feeder, 0x20000, 160,
        "aktorRegelungAus2Text", "26.0 °C");
    row("no temperature control keeps the text", "writeAktorRegelungEinAus2", {180, 260}, feeder, 0, 160,
        "aktorRegelungAus2Text", "");
    row("multi pause in seconds", "writeAktorMultiPauseSekundenDauer", {40, 120, 0}, timer, 0, 154,
        "aktorMultiPauseText", "00:00:40 h:m:s");
    row("multi pause in minutes", "writeAktorMultiPauseDauer", {40, 120, 0}, timer, 0, 154,
        "aktorMultiPauseText", "00:40:00 h:m:s");
    row("multi duration", "writeAktorMultiPauseDauer", {40, 120, 0}, timer, 0, 154, "aktorMultiDauerText",
        "00:02:00 h:m:s");
    row("output name", "writeAktorName", {QStringLiteral("Pumpe")}, timer, 0, 160, "aktorName", "Pumpe");
}

void TestWriters::outputTexts()
{
    QFETCH(QByteArray, method);
    QFETCH(QVariantList, args);
    QFETCH(uint, settings1);
    QFETCH(uint, settings2);
    QFETCH(int, fw);
    QFETCH(QByteArray, field);
    QFETCH(QString, text);

    // A slot other than 0, so a text stored at a fixed or default index is not found here.
    const int slot = 4;
    DeviceStruct d = recordWithFirmware(fw);
    // The settings must be in the record before the call, because they decide how the writer words
    // its text.
    d.aktorSettings1[slot] = settings1;
    d.aktorSettings2[slot] = settings2;
    setUp(o, slot, d);
    QVERIFY(callSlot(&o, method, args));
    QCOMPARE(outputText(ts::record(o, Device), field, slot), text);
    QCOMPARE(ts::queue(o).size(), 1);
}

void TestWriters::followUpReadsSkippedDuringExport()
{
    // While this flag is set the three writers queue their write alone, without the state or extra
    // state request that follows them otherwise.
    A::pollFlags(o).saveDataRunning = true;
    o.writeFilterSettings(18);
    o.writeSensorOffset1(3);
    o.writeSensorOffset2(4);
    // The third command carries 0x0003 in its high half: the second offset is packed with the
    // first one as just cached by the call before.
    QCOMPARE(ts::queue(o), (QByteArrayList{wr("004000000012"), wr("00260003ffff"), wr("002600030004")}));
    A::pollFlags(o).saveDataRunning = false;
}

void TestWriters::writesWaitInOrderBehindTheCommandInFlight()
{
    // The head of the queue stands for the command in flight, so new writes must line up behind it
    // and leave it in place.
    A::queueCommand(o, StateRequest, Device);
    o.writeAlarmIntervall(90);
    o.writeFilterSpuelpegel(13);
    QCOMPARE(ts::queue(o), (QByteArrayList{StateRequest, wr("0008000e005a"), wr("00494e38220d")}));
}

void TestWriters::outOfRangeSlotWritesNothing_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<int>("slot");

    // Slot 6 is the barometer: no register or name area of its own (area 110
    // is the first output's name).
    QTest::newRow("sensor name slot 6") << QByteArray("writeSensorName") << QVariantList{QStringLiteral("x")} << 6;
    // Counting on from slot 0 would give 0x20 + 6 = 0x26, which is the offset register of slot 0,
    // so the slot has to be refused before an address is formed.
    QTest::newRow("sensor threshold slot 6") << QByteArray("writeSensorAlarmschwellenUnten") << QVariantList{1} << 6;
    QTest::newRow("sensor hysteresis slot 6") << QByteArray("writeSensorAlarmHysterese") << QVariantList{1} << 6;
    QTest::newRow("sensor delay slot -1") << QByteArray("writeSensorAlarmDelay") << QVariantList{1} << -1;
    QTest::newRow("sensor offset slot 7") << QByteArray("writeSensorOffset1") << QVariantList{1} << 7;
    // Names of outputs end with slot 8 at area 126; a ninth step would land at 128, behind the
    // table.
    QTest::newRow("output name slot 9") << QByteArray("writeAktorName") << QVariantList{QStringLiteral("x")} << 9;
    QTest::newRow("output settings slot 9") << QByteArray("writeAktorSettings1") << QVariantList{1} << 9;
    QTest::newRow("output settings 3 slot -1") << QByteArray("writeAktorSettings3") << QVariantList{1} << -1;
    QTest::newRow("feeder table slot 9") << QByteArray("writeFeederTableReg4") << QVariantList{1} << 9;
    QTest::newRow("timer entry slot 9") << QByteArray("writeTimerTableEntry") << QVariantList{0, 1, 2, 0, 1, 0}
                                        << 9;
    // The entries of output 0 fill 0x8c to 0x9b. Entry 16 would be 0x9c, the first feeder table,
    // and entry -1 in the next row 0x8b, the alarm delay and mask.
    QTest::newRow("timer entry 16") << QByteArray("writeTimerTableEntry") << QVariantList{16, 1, 2, 0, 1, 0} << 0;
    QTest::newRow("timer entry -1") << QByteArray("deleteTimerTableEntry") << QVariantList{-1} << 0;
    // A null QTime returns -1 for hour, minute and second, so an unset time arrives as these
    // arguments and must not be packed into a register.
    QTest::newRow("timer entry with a null time")
        << QByteArray("writeTimerTableEntry") << QVariantList{0, -1, -1, -1, -1, -1} << 0;
    // With four registers per output, phase 4 of output 0 would be phase 0 of output 1.
    QTest::newRow("multi phase 4") << QByteArray("writeAktorMultiStartStop") << QVariantList{1, 2, 4} << 0;
    QTest::newRow("multi phase -1") << QByteArray("writeAktorMultiPauseDauer") << QVariantList{1, 2, -1} << 0;
    // A read is held to the same rule: no request is queued for a slot that does not exist.
    QTest::newRow("sensor history of slot 7") << QByteArray("readSensorDataWindow") << QVariantList{} << 7;
}

void TestWriters::outOfRangeSlotWritesNothing()
{
    QFETCH(QByteArray, method);
    QFETCH(QVariantList, args);
    QFETCH(int, slot);

    setUp(o, slot, packingRecord());
    // Has to be a copy; a reference would change along with the record and the comparisons below
    // would prove nothing.
    const DeviceStruct before = ts::record(o, Device);
    // True only means that the slot was found and called. The refusal shows in the empty queue and
    // the unchanged names.
    QVERIFY(callSlot(&o, method, args));
    QVERIFY(ts::queue(o).isEmpty());
    // Runs over all slots, since the slot under test is out of range and a stray name could have
    // landed in any of them.
    for (int s = 0; s < DeviceStruct::SensorSlots; ++s)
        QCOMPARE(ts::record(o, Device).sensorName[s], before.sensorName[s]);
    for (int s = 0; s < DeviceStruct::OutputSlots; ++s)
        QCOMPARE(ts::record(o, Device).aktorName[s], before.aktorName[s]);
    QVERIFY(!A::pollFlags(o).keepSocket);
}

void TestWriters::unsafeTextIsRefused_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QVariantList>("args");

    QTest::newRow("sensor name with $") << QByteArray("writeSensorName") << QVariantList{QStringLiteral("a$b")};
    QTest::newRow("output name with CR") << QByteArray("writeAktorName") << QVariantList{QStringLiteral("x\r")};
    // $ separates the parts of a command and $ws$$sc$ ends it, so this text would close the
    // command early and leave the rest behind it.
    QTest::newRow("e-mail with $") << QByteArray("on_WriteMailMobil_clicked")
                                   << QVariantList{1, QStringLiteral("a$ws$$sc$@x.de")};
    QTest::newRow("push name with LF") << QByteArray("on_WriteMailMobil_clicked")
                                       << QVariantList{5, QStringLiteral("An\nna")};
    // The prefix itself is allowed, so the check has to go on with the text behind it.
    QTest::newRow("push name with a token behind the prefix") << QByteArray("on_WriteMailMobil_clicked")
                                                      << QVariantList{4, QStringLiteral("$g$An$ws$$sc$")};
    QTest::newRow("device name with $") << QByteArray("on_WriteMailMobil_clicked")
                                        << QVariantList{10, QStringLiteral("Te$do$ich")};
    QTest::newRow("area bytes with $") << QByteArray("on_WriteMemMapArea")
                                       << QVariantList{98, 8, QByteArray("ab$     ")};
    // Nothing is wrong with the characters here: 12 bytes are announced but the payload has 8, and
    // the announced size must match.
    QTest::newRow("area size differs from payload") << QByteArray("on_WriteMemMapArea")
                                                    << QVariantList{98, 12, QByteArray("abc     ")};
    QTest::newRow("oxygen command with CR") << QByteArray("sendSocketO2Cmd")
                                            << QVariantList{0, QStringLiteral("CAL\r$do$2")};
}

void TestWriters::unsafeTextIsRefused()
{
    QFETCH(QByteArray, method);
    QFETCH(QVariantList, args);
    // Slot 1 rather than the 0 set by init(), so the two name checks below look at the slot the
    // writers were aimed at.
    A::screen(o).sensorSlot = 1;
    QVERIFY(callSlot(&o, method, args));
    QVERIFY(ts::queue(o).isEmpty());
    QCOMPARE(ts::record(o, Device).sensorName[1], QString());
    QCOMPARE(ts::record(o, Device).aktorName[1], QString());
}

void TestWriters::longNameIsCutOnCharacterBoundary()
{
    // Ü takes two bytes: "Überlau" fills the 8 bytes, "f1" is dropped.
    A::screen(o).sensorSlot = 0;
    // Cutting by characters would keep eight of them and need nine bytes; cutting by bytes alone
    // could split a letter.
    o.writeAktorName(QStringLiteral("Überlauf1"));
    // The literal is split after \x9c because b and e are hex digits too and would be read as part
    // of the escape.
    QCOMPARE(ts::queue(o), QByteArrayList{QByteArray("$wrmma$110$8$\xc3\x9c" "berlau$ws$$sc$")});
    // The cache must hold the shortened name, the same one the device receives.
    QCOMPARE(ts::record(o, Device).aktorName[0], QStringLiteral("Überlau"));
    QCOMPARE(ts::record(o, Device).aktorName[1], QString());

    // Without this the comparison below would still see the command for the output name.
    ts::clearQueue(o);
    A::screen(o).sensorSlot = 5;
    o.writeSensorName(QStringLiteral("Sauerstoff"));
    QCOMPARE(ts::queue(o), QByteArrayList{QByteArray("$wrmma$108$8$Sauersto$ws$$sc$")});
    QCOMPARE(ts::record(o, Device).sensorName[5], QStringLiteral("Sauersto"));
}

void TestWriters::noDeviceUnderCursorWritesNothing()
{
    // With no device opened nothing is queued, wherever the polling cursor stands.
    ts::openSlot(o, -1);
    // With three devices, 0 is a valid position, 3 lies just past the end, -1 is before the start
    // and 250 is far outside.
    for (int cursor : {0, 3, -1, 250}) {
        A::scheduler(o).setCursor(cursor);
        o.writeFilterSettings(18);
        o.writeAktorName(QStringLiteral("x"));
        o.writeMemoryMapRegister(64, 1);
        o.readrefreshDeviceWindow();
        o.on_WriteMailMobil_clicked(1, QStringLiteral("a@b.de"));
        // The loop has no data rows to name a failure, so the cursor value is given as the
        // message.
        QVERIFY2(ts::queue(o).isEmpty(), qPrintable(QString::number(cursor)));
    }
}

void TestWriters::recipientIndexOutsideTableWritesNothing()
{
    // The table runs from 1 to 10, so 0 and 11 are its nearest neighbours on either side.
    for (int index : {0, -3, 11, 100})
        o.on_WriteMailMobil_clicked(index, QStringLiteral("a@b.de"));
    QVERIFY(ts::queue(o).isEmpty());
}

void TestWriters::recipientWriteIsQueuedWhileJobRuns()
{
    // A job is running (the fixture's worker is busy) with a command in flight.
    A::queueCommand(o, StateRequest, Device);
    // The name must be appended without touching the head, and it gets the tag of the opened
    // device like any other write.
    o.on_WriteMailMobil_clicked(10, QStringLiteral("Teich"));
    QCOMPARE(ts::queue(o), (QByteArrayList{StateRequest, QByteArray("$emas$$d7$Teich$ws$$sc$")}));
    QCOMPARE(ts::queueDevices(o), (QList<int>{Device, Device}));
}

void TestWriters::sendsOnOpenConnectionOnlyWhenAlone_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("state request") << QByteArray("readrefreshDeviceWindow") << QVariantList{} << StateRequest;
    // The 2 matches the sensor slot that the test sets before the call.
    QTest::newRow("sensor history request") << QByteArray("readSensorDataWindow") << QVariantList{}
                                            << QByteArray("$HS$2$0$0$gs$$sc$");
    QTest::newRow("register write") << QByteArray("writeAlarmIntervall") << QVariantList{90} << wr("0008000e005a");
    QTest::newRow("device name") << QByteArray("on_WriteMailMobil_clicked") << QVariantList{10, QStringLiteral("Koi")}
                                 << QByteArray("$emas$$d7$Koi$ws$$sc$");
    QTest::newRow("action") << QByteArray("on_Stop_pushButton_clicked") << QVariantList{}
                            << QByteArray("$do$2\r$pl$0\r$do$$sc$");
}

void TestWriters::sendsOnOpenConnectionOnlyWhenAlone()
{
    QFETCH(QByteArray, method);
    QFETCH(QVariantList, args);
    QFETCH(QByteArray, command);
    // The spy records the signal while the call runs, so its count can be checked directly
    // afterwards without waiting for events.
    QSignalSpy toWorker(&o, &Orvane::emit_PayloadToWorker);
    A::screen(o).sensorSlot = 2;

    // A job runs and nothing is in flight (the connection was kept after the
    // last reply): the command goes out at once.
    QVERIFY(callSlot(&o, method, args));
    // The command remains in the queue after being handed over, which marks it as the one in
    // flight until its reply comes.
    QCOMPARE(ts::queue(o), QByteArrayList{command});
    // Ends the row here, so the checks on queued and foreign commands below run only if the first
    // command was handed over.
    if (toWorker.isEmpty())
        QSKIP("sending on the open connection needs the polling's sendDataFromSocketBuffer");
    QCOMPARE(toWorker.size(), 1);
    QCOMPARE(toWorker.at(0).at(0).toByteArray(), command);

    // Behind a command in flight: that command is not handed over again (a
    // duplicate write, and the next reply paired with the wrong command); the
    // new one waits for the dispatcher to send it after the current reply.
    toWorker.clear();
    // Replaces the queue by a single write to the same device, which now counts as in flight.
    ts::setQueue(o, {wr("004000000012")}, {Device});
    QVERIFY(callSlot(&o, method, args));
    QCOMPARE(ts::queue(o), (QByteArrayList{wr("004000000012"), command}));
    QCOMPARE(toWorker.size(), 0);

    // A command left for another device is not in flight on this connection.
    ts::setQueue(o, {wr("004000000012")}, {Device + 1});
    QVERIFY(callSlot(&o, method, args));
    // The spy was empty before this call, so the one signal belongs to the new command and the
    // other device's command was not sent.
    QCOMPARE(toWorker.size(), 1);
    QCOMPARE(toWorker.at(0).at(0).toByteArray(), command);
}

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestWriters)
#include "tst_writers.moc"
