// Command encoders and register packing, without controller or sockets.
// Expected bytes are worked out by hand from the protocol's command forms.
#include <QTest>

#include "commandfixture.h"
#include "devicecommands.h"
#include "orvaneenums.h"

using namespace devicecommands;
using namespace disptext;


class TestDeviceCommands : public QObject
{
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
    void changeKinds_data();
    void changeKinds();
    void slotPayloads_data();
    void slotPayloads();
    void actionSlots_data();
    void actionSlots();
    void deviceTexts_data();
    void deviceTexts();
    void recipientTexts_data();
    void recipientTexts();
    void nameAreas_data();
    void nameAreas();
    void controllerRegisters_data();
    void controllerRegisters();
    void registerSixtyNineFollowsFirmware_data();
    void registerSixtyNineFollowsFirmware();
    void sensorRegisters_data();
    void sensorRegisters();
    void outputRegisters_data();
    void outputRegisters();
    void timeRegisters_data();
    void timeRegisters();
    void registerTable_data();
    void registerTable();
    void displayTexts_data();
    void displayTexts();
    void regulationTexts_data();
    void regulationTexts();
};

void TestDeviceCommands::commands_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("write 18 to register 64") << registerWrite(64, 18) << QByteArray("$wrmm$004000000012$ws$$sc$");
    QTest::newRow("write 127 to register 1040") << registerWrite(1040, 127)
                                                << QByteArray("$wrmm$04100000007f$ws$$sc$");
    QTest::newRow("write -1 to register 139") << registerWrite(139, quint32(-1))
                                              << QByteArray("$wrmm$008bffffffff$ws$$sc$");
    QTest::newRow("register wider than 4 digits") << registerWrite(0x12345, 1)
                                                  << QByteArray("$wrmm$1234500000001$ws$$sc$");
    QTest::newRow("read register 960") << registerRead(960) << QByteArray("$MM$0960$rs$$sc$");
    QTest::newRow("read register 7") << registerRead(7) << QByteArray("$MM$0007$rs$$sc$");
    QTest::newRow("area write") << areaWrite(102, 8, "abc     ") << QByteArray("$wrmma$102$8$abc     $ws$$sc$");
    QTest::newRow("delete e-mail 2") << recipientWrite(2, QString(), QStringLiteral("id"))
                                     << QByteArray("$emas$$e2$$ws$$sc$");
    QTest::newRow("e-mail 1 in UTF-8") << recipientWrite(1, QStringLiteral("jö@x.de"), QString())
                                       << QByteArray("$emas$$e1$j\xc3\xb6@x.de$ws$$sc$");
    QTest::newRow("push recipient 1") << recipientWrite(4, QStringLiteral("Anna"), QStringLiteral("F1"))
                                      << QByteArray("$emas$$p1$Anna$ID$F1$ws$$sc$");
    QTest::newRow("push recipient 6") << recipientWrite(9, QStringLiteral("Bo"), QStringLiteral("F1"))
                                      << QByteArray("$emas$$p6$Bo$ID$F1$ws$$sc$");
    QTest::newRow("device name") << recipientWrite(10, QStringLiteral("Teich"), QStringLiteral("F1"))
                                 << QByteArray("$emas$$d7$Teich$ws$$sc$");
    QTest::newRow("device name helper") << deviceNameWrite(QStringLiteral("Teich"))
                                        << QByteArray("$emas$$d7$Teich$ws$$sc$");
    QTest::newRow("stop action") << actionCommand(2, 0) << QByteArray("$do$2\r$pl$0\r$do$$sc$");
    QTest::newRow("output 3 off for 1800 s") << actionCommand(16, 33556232)
                                             << QByteArray("$do$16\r$pl$33556232\r$do$$sc$");
    QTest::newRow("negative payload") << actionCommand(4, -5) << QByteArray("$do$4\r$pl$-5\r$do$$sc$");
    QTest::newRow("oxygen sensor command") << o2SensorCommand(1, QStringLiteral("CAL0"))
                                           << QByteArray("$do$24\r$pl$1\rCAL0\r$do$$sc$");
    QTest::newRow("sensor history slot 2, one week") << sensorHistoryRequest(2, 3)
                                                     << QByteArray("$HS$2$0$3$gs$$sc$");
    QTest::newRow("state") << stateRequest() << QByteArray("$DeviceState$$gs$$sc$");
    QTest::newRow("extra state") << extraStateRequest() << QByteArray("$DeviceExtraState$$gs$$sc$");
}

void TestDeviceCommands::commands()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, expected);
    QCOMPARE(command, expected);
}

void TestDeviceCommands::slotPayloads_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("payload");

    QTest::newRow("slot 2, 1800 s") << 2 << 1800 << 33556232;
    QTest::newRow("slot 8, no value") << 8 << 0 << 134217728;
    QTest::newRow("slot 1, 90 s") << 1 << 90 << 16777306;
    QTest::newRow("2^24 wraps to 0") << 0 << 16777216 << 0;
    QTest::newRow("2^24 + 1 wraps to 1") << 0 << 16777217 << 1;
    QTest::newRow("negative value keeps its low 24 bits") << 2 << -20 << 50331628;
}

void TestDeviceCommands::slotPayloads()
{
    QFETCH(int, slot);
    QFETCH(int, value);
    QFETCH(int, payload);
    QCOMPARE(slotPayload(slot, value), payload);
}

void TestDeviceCommands::actionSlots_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("slot");

    // per-slot actions: the top byte of the payload
    QTest::newRow("output 3 on for 60 s (11)") << QByteArray("$do$11\r$pl$50331708\r$do$$sc$") << 3;
    QTest::newRow("output 0 off for 90 s (16)") << QByteArray("$do$16\r$pl$90\r$do$$sc$") << 0;
    QTest::newRow("feeder 8 paused, no value (17)") << QByteArray("$do$17\r$pl$134217728\r$do$$sc$") << 8;
    QTest::newRow("feeder 5 paused for hours (20)") << QByteArray("$do$20\r$pl$83886082\r$do$$sc$") << 5;
    QTest::newRow("hour counter of output 2 reset (22)") << QByteArray("$do$22\r$pl$33554432\r$do$$sc$") << 2;
    QTest::newRow("temporary alarm of sensor 4 (31)") << QByteArray("$do$31\r$pl$67109864\r$do$$sc$") << 4;
    QTest::newRow("sensor 1 referenced (36)") << QByteArray("$do$36\r$pl$16777216\r$do$$sc$") << 1;
    QTest::newRow("sensor id of slot 5 reset (39)") << QByteArray("$do$39\r$pl$83886080\r$do$$sc$") << 5;
    // actions of the whole device, and payloads that are no slot payload
    QTest::newRow("stop (2)") << QByteArray("$do$2\r$pl$0\r$do$$sc$") << -1;
    QTest::newRow("water refill 600 s (4)") << QByteArray("$do$4\r$pl$600\r$do$$sc$") << -1;
    QTest::newRow("log page (12)") << QByteArray("$do$12\r$pl$50331708\r$do$$sc$") << -1;
    QTest::newRow("oxygen command (24)") << QByteArray("$do$24\r$pl$1\rCAL\r$do$$sc$") << -1;
    // not an action at all, or a damaged one
    QTest::newRow("register write") << QByteArray("$wrmm$004000000012$ws$$sc$") << -1;
    QTest::newRow("state read") << QByteArray("$DeviceState$$gs$$sc$") << -1;
    QTest::newRow("no payload line") << QByteArray("$do$16\r$do$$sc$") << -1;
    QTest::newRow("payload no number") << QByteArray("$do$16\r$pl$x3\r$do$$sc$") << -1;
    QTest::newRow("payload cut") << QByteArray("$do$16\r$pl$50331708") << -1;
    QTest::newRow("code no number") << QByteArray("$do$1x\r$pl$50331708\r$do$$sc$") << -1;
    QTest::newRow("empty") << QByteArray() << -1;
}

void TestDeviceCommands::actionSlots()
{
    QFETCH(QByteArray, command);
    QFETCH(int, slot);
    QCOMPARE(actionSlotOf(command), slot);
}

void TestDeviceCommands::deviceTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("safe");

    QTest::newRow("plain") << QStringLiteral("Teich 1") << true;
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("umlauts and @") << QStringLiteral("jö.ä@x.de") << true;
    QTest::newRow("dollar") << QStringLiteral("a$b") << false;
    QTest::newRow("token") << QStringLiteral("x$ws$$sc$") << false;
    QTest::newRow("carriage return") << QStringLiteral("a\rb") << false;
    QTest::newRow("line feed") << QStringLiteral("a\n") << false;
}

void TestDeviceCommands::deviceTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, safe);
    QCOMPARE(isSafeDeviceText(text), safe);
    QCOMPARE(isSafeDeviceBytes(text.toUtf8()), safe);
}

void TestDeviceCommands::recipientTexts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("safe");

    // A push receiver's name behind the push service's prefix is what the device
    // expects; the prefix is taken only at the start and only for push receivers.
    QTest::newRow("push name behind the desktop prefix") << 4 << QStringLiteral("$g$Handy") << true;
    QTest::newRow("push name behind the Apple prefix") << 9 << QStringLiteral("$a$Anna") << true;
    QTest::newRow("prefix alone") << 4 << QStringLiteral("$g$") << true;
    QTest::newRow("plain push name") << 5 << QStringLiteral("Handy") << true;
    QTest::newRow("prefix then a token") << 4 << QStringLiteral("$g$x$ws$$sc$") << false;
    QTest::newRow("prefix then a line feed") << 4 << QStringLiteral("$g$a\n$do$1") << false;
    QTest::newRow("two prefixes") << 4 << QStringLiteral("$g$$g$Handy") << false;
    QTest::newRow("another prefix") << 4 << QStringLiteral("$x$Handy") << false;
    QTest::newRow("prefix not at the start") << 4 << QStringLiteral("Ha$g$ndy") << false;
    QTest::newRow("prefix on an e-mail address") << 1 << QStringLiteral("$g$a@b.de") << false;
    QTest::newRow("prefix on the device name") << 10 << QStringLiteral("$g$Teich") << false;
    QTest::newRow("e-mail address") << 3 << QStringLiteral("a@b.de") << true;
}

void TestDeviceCommands::recipientTexts()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(bool, safe);
    QCOMPARE(isSafeRecipientText(index, text), safe);
}

void TestDeviceCommands::nameAreas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("area");
    QTest::addColumn<QString>("kept");

    QTest::newRow("short name is blank-filled") << QStringLiteral("abc") << QByteArray("abc     ")
                                                << QStringLiteral("abc");
    QTest::newRow("empty name is 8 blanks") << QString() << QByteArray("        ") << QString();
    QTest::newRow("exactly 8") << QStringLiteral("Pumpe 12") << QByteArray("Pumpe 12") << QStringLiteral("Pumpe 12");
    QTest::newRow("ASCII cut at 8") << QStringLiteral("ABCDEFGHIJ") << QByteArray("ABCDEFGH")
                                    << QStringLiteral("ABCDEFGH");
    // G r ü n f l = 7 bytes; ä (2 bytes) no longer fits.
    QTest::newRow("two-byte letter at the edge") << QStringLiteral("Grünfläche")
                                                 << QByteArray("Gr\xc3\xbcnfl ") << QStringLiteral("Grünfl");
    QTest::newRow("four two-byte letters fill it") << QStringLiteral("ÄÖÜÄÖ")
                                                   << QByteArray("\xc3\x84\xc3\x96\xc3\x9c\xc3\x84")
                                                   << QStringLiteral("ÄÖÜÄ");
    QTest::newRow("three-byte sign at the edge") << QStringLiteral("1234567€") << QByteArray("1234567 ")
                                                 << QStringLiteral("1234567");
    QTest::newRow("four-byte sign fits, next does not")
        << QStringLiteral("ab\U0001F600\U0001F600") << QByteArray("ab\xf0\x9f\x98\x80  ")
        << QStringLiteral("ab\U0001F600");
}

void TestDeviceCommands::nameAreas()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, area);
    QFETCH(QString, kept);
    QCOMPARE(nameAreaBytes(name), area);
    QCOMPARE(nameAreaBytes(name).size(), 8);
    QCOMPARE(nameFittingArea(name), kept);
}

void TestDeviceCommands::controllerRegisters_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<uint>("value");

    QTest::newRow("8: reminder low, sensor cleaning high") << 8 << 0x000E003Cu;
    QTest::newRow("9: test alarm time") << 9 << 0x00000715u;
    QTest::newRow("16: controller settings word") << 16 << 0x80000011u;
    QTest::newRow("64: filter settings word") << 64 << 0x00000022u;
    QTest::newRow("66: pre-cleaning keeps its low byte") << 66 << 0x0A2C0014u;
    QTest::newRow("67: flush pause, forced cleaning") << 67 << 0x002D0258u;
    QTest::newRow("68: intensive cleaning") << 68 << 0x005A1E03u;
    QTest::newRow("70: prechamber low, filter high") << 70 << 0x0005FFFEu;
    QTest::newRow("71: pond zero point, 16 bits") << 71 << 0x0000FED4u;
    QTest::newRow("73: repeats the forced-flush level") << 73 << 0x4E38220Cu;
    QTest::newRow("74: low cleanings") << 74 << 0x00000078u;
    QTest::newRow("78: bits 8-15 stay 0") << 78 << 0x0014002Cu;
}

void TestDeviceCommands::controllerRegisters()
{
    QFETCH(int, reg);
    QFETCH(uint, value);
    QVERIFY(isControllerRegister(reg));
    QCOMPARE(controllerRegisterValue(packingRecord(), reg), value);
    const RegisterWrite w = controllerWrite(packingRecord(), reg);
    QCOMPARE(w.reg, reg);
    QCOMPARE(w.value, value);
}

void TestDeviceCommands::registerSixtyNineFollowsFirmware_data()
{
    QTest::addColumn<int>("fw");
    QTest::addColumn<uint>("value");

    // motor speed 80, eco 30, gutter flush interval 5
    QTest::newRow("fw 124: motor speed alone") << 124 << 0x00000050u;
    QTest::newRow("fw 125: with eco") << 125 << 0x00001E50u;
    QTest::newRow("fw 130") << 130 << 0x00001E50u;
    QTest::newRow("fw 140: no gutter interval yet") << 140 << 0x00001E50u;
    QTest::newRow("fw 141: all three") << 141 << 0x00051E50u;
}

void TestDeviceCommands::registerSixtyNineFollowsFirmware()
{
    QFETCH(int, fw);
    QFETCH(uint, value);
    DeviceStruct d = packingRecord();
    d.fw = fw;
    QCOMPARE(controllerRegisterValue(d, 69), value);
}

void TestDeviceCommands::sensorRegisters_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("reg");
    QTest::addColumn<uint>("value");

    QTest::newRow("hysteresis slot 0 low, slot 1 high") << int(SensorHysterese) << 0 << 29 << 0x00070005u;
    QTest::newRow("hysteresis slot 1 shares register 29") << int(SensorHysterese) << 1 << 29 << 0x00070005u;
    QTest::newRow("hysteresis slot 5") << int(SensorHysterese) << 5 << 31 << 0x000F000Du;
    QTest::newRow("thresholds slot 1, negative lower") << int(SensorSchwellen) << 1 << 33 << 0x00C9FFCEu;
    QTest::newRow("offsets slot 5: offset 1 high, offset 2 low") << int(SensorOffsets) << 5 << 43
                                                                 << 0x0006FFFAu;
    QTest::newRow("settings slot 4") << int(SensorSettingsWord) << 4 << 48 << 0x00000014u;
    QTest::newRow("temperature thresholds slot 1") << int(SensorTempSchwellen) << 1 << 51 << 0x012CFFCEu;
    QTest::newRow("temperature hysteresis slot 3") << int(SensorTempHysterese) << 3 << 57 << 0x00170016u;
    QTest::newRow("alarm delay slot 3") << int(SensorAlarmDelay) << 3 << 60 << 0x003C001Eu;
    QTest::newRow("alarm delay slot 4") << int(SensorAlarmDelay) << 4 << 61 << 0x00280032u;
}

void TestDeviceCommands::sensorRegisters()
{
    QFETCH(int, family);
    QFETCH(int, slot);
    QFETCH(int, reg);
    QFETCH(uint, value);
    const RegisterWrite w = sensorWrite(packingRecord(), SensorRegister(family), slot);
    QCOMPARE(w.reg, reg);
    QCOMPARE(w.value, value);
}

void TestDeviceCommands::outputRegisters_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("reg");
    QTest::addColumn<uint>("value");

    QTest::newRow("+0 settings 1") << 0 << int(OutSettings1) << 128 << 6u;
    QTest::newRow("+1 settings 2 of output 1") << 1 << int(OutSettings2) << 161 << 0x101u;
    QTest::newRow("+2 start 6:30, stop 18:00 on output 2") << 2 << int(OutStartStop) << 194 << 0x04380186u;
    QTest::newRow("+3 duration << 14 | pause") << 0 << int(OutRegelungPauseDauer) << 131 << 0x0384005Au;
    QTest::newRow("+4 negative switch-on value") << 0 << int(OutRegelungEinAus) << 132 << 0x0014FFFBu;
    QTest::newRow("+4 pH goes times 10") << 3 << int(OutRegelungEinAus) << 228 << 0x02EE02D0u;
    QTest::newRow("+5 pause in seconds") << 0 << int(OutIntervallPauseDauer) << 133 << 0x0096202Du;
    QTest::newRow("+6 unit, factor, maximum level, period") << 0 << int(OutStatistik) << 134 << 0x207D5007u;
    QTest::newRow("+7 run-in low, run-on high") << 0 << int(OutVorlaufNachlauf) << 135 << 0x0041001Eu;
    QTest::newRow("+8 off level, ramp, signal") << 0 << int(OutSignalRampeAuspegel) << 136 << 0x0A012C4Bu;
    QTest::newRow("+9 calibration points") << 0 << int(OutKalipunkte) << 137 << 0x0019000Cu;
    QTest::newRow("+11 coupling high, delay low") << 0 << int(OutAlarmDelayKopplung) << 139 << 0x0005001Eu;
    QTest::newRow("+28 feeder table 2-8 degrees") << 0 << int(OutGPReg1) << 156 << 0x0a0a0a0au;
    QTest::newRow("+29") << 0 << int(OutGPReg2) << 157 << 0x0b0b0b0bu;
    QTest::newRow("+30") << 0 << int(OutGPReg3) << 158 << 0x0c0c0c0cu;
    QTest::newRow("+31 byte 3 is 0") << 0 << int(OutGPReg4) << 159 << 0x000a0a0au;
    QTest::newRow("output 8 starts at 384") << 8 << int(OutSettings1) << 384 << 6u;
    QTest::newRow("output 8 ends at 395") << 8 << int(OutAlarmDelayKopplung) << 395 << 0x0005001Eu;
}

void TestDeviceCommands::outputRegisters()
{
    QFETCH(int, slot);
    QFETCH(int, offset);
    QFETCH(int, reg);
    QFETCH(uint, value);
    const RegisterWrite w = outputWrite(packingRecord(), slot, offset);
    QCOMPARE(w.reg, reg);
    QCOMPARE(w.value, value);
}

void TestDeviceCommands::timeRegisters_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("expectedReg");
    QTest::addColumn<uint>("value");
    QTest::addColumn<uint>("expectedValue");

    const DeviceStruct d = packingRecord();
    QTest::newRow("settings word 3 of output 8") << outputSettings3Register(8) << 1040
                                                 << outputSettings3Write(d, 8).value << 0x7Fu;
    QTest::newRow("timer entry 3 of output 1, 07:30 for 00:15:00")
        << timerTableRegister(1, 3) << 175 << timerTableValue(7, 30, 0, 15, 0)
        << uint(900 * 16384 + 7 * 256 + 30);
    QTest::newRow("timer entry 15 of output 8") << timerTableRegister(8, 15) << 411 << 0u << 0u;
    QTest::newRow("switch-on hour keeps 6 bits") << timerTableRegister(0, 0) << 140
                                                 << timerTableValue(70, 5, 1, 0, 0) << 0x03840605u;
    QTest::newRow("23:59:59 fits") << timerTableRegister(0, 1) << 141 << timerTableValue(0, 0, 23, 59, 59)
                                   << uint(86399u << 14);
    QTest::newRow("phase 2 of output 4: start/stop") << multiStartStopRegister(4, 2) << 978
                                                     << multiStartStopWrite(d, 4, 2).value << 0x00A50096u;
    QTest::newRow("phase 2 of output 4: pause/duration") << multiPauseDauerRegister(4, 2) << 1014
                                                         << multiPauseDauerWrite(d, 4, 2).value
                                                         << uint(120 * 16384 + 8232);
    QTest::newRow("last multi-phase registers") << multiPauseDauerRegister(8, 3) << 1031
                                                << multiPauseDauerValue(d, 8, 3) << 0x001E2028u;
}

void TestDeviceCommands::timeRegisters()
{
    QFETCH(int, reg);
    QFETCH(int, expectedReg);
    QFETCH(uint, value);
    QFETCH(uint, expectedValue);
    QCOMPARE(reg, expectedReg);
    QCOMPARE(value, expectedValue);
}

// The register map as the device documents it: every named number of the table,
// and the first and last register or area each family reaches.
void TestDeviceCommands::registerTable_data()
{
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("documented");

    QTest::newRow("alarm reminders") << int(AlarmIntervalle) << 8;
    QTest::newRow("daily test alarm") << int(AlarmTestUhrzeit) << 9;
    QTest::newRow("controller settings word") << int(KvtSettings) << 16;
    QTest::newRow("filter settings word") << int(FilterSettings) << 64;
    QTest::newRow("cleaning durations") << int(FilterReinigung) << 66;
    QTest::newRow("flush pause, forced flush") << int(FilterSpuelintervalle) << 67;
    QTest::newRow("intensive cleaning") << int(FilterIntensiv) << 68;
    QTest::newRow("motor speed, eco, gutter") << int(FilterMotor) << 69;
    QTest::newRow("zero points pre-chamber, filter") << int(FilterNullpunkte) << 70;
    QTest::newRow("zero point pond") << int(FilterNullpunktTeich) << 71;
    QTest::newRow("levels") << int(FilterPegel) << 73;
    QTest::newRow("low cleaning count alarm") << int(FilterNiedrigeReinigungen) << 74;
    QTest::newRow("maintenance, raised cleanings") << int(FilterWartung) << 78;

    QTest::newRow("hysteresis, slots 0 and 1") << sensorRegister(SensorHysterese, 1) << 29;
    QTest::newRow("hysteresis, slots 4 and 5") << sensorRegister(SensorHysterese, 5) << 31;
    QTest::newRow("thresholds, slot 0") << sensorRegister(SensorSchwellen, 0) << 32;
    QTest::newRow("thresholds, slot 5") << sensorRegister(SensorSchwellen, 5) << 37;
    QTest::newRow("offsets, slot 0") << sensorRegister(SensorOffsets, 0) << 38;
    QTest::newRow("settings word, slot 5") << sensorRegister(SensorSettingsWord, 5) << 49;
    QTest::newRow("temperature thresholds, slot 1") << sensorRegister(SensorTempSchwellen, 1) << 51;
    QTest::newRow("temperature hysteresis, slots 2 and 3")
        << sensorRegister(SensorTempHysterese, 2) << 57;
    QTest::newRow("alarm delay, slot 3") << sensorRegister(SensorAlarmDelay, 3) << 60;
    QTest::newRow("alarm delay, last") << sensorRegister(SensorAlarmDelay, 5) << 61;

    QTest::newRow("output 0 settings word 1") << outputRegister(0, OutSettings1) << 128;
    QTest::newRow("output 2 start/stop") << outputRegister(2, OutStartStop) << 194;
    QTest::newRow("output 0 pause/duration") << outputRegister(0, OutRegelungPauseDauer) << 131;
    QTest::newRow("output 0 switch points") << outputRegister(0, OutRegelungEinAus) << 132;
    QTest::newRow("output 0 interval") << outputRegister(0, OutIntervallPauseDauer) << 133;
    QTest::newRow("output 0 statistics") << outputRegister(0, OutStatistik) << 134;
    QTest::newRow("output 0 run-on") << outputRegister(0, OutVorlaufNachlauf) << 135;
    QTest::newRow("output 0 signal, ramp, level") << outputRegister(0, OutSignalRampeAuspegel) << 136;
    QTest::newRow("output 0 calibration") << outputRegister(0, OutKalipunkte) << 137;
    QTest::newRow("output 0 second switch points") << outputRegister(0, OutRegelungEinAus2) << 138;
    QTest::newRow("output 0 alarm delay, coupling") << outputRegister(0, OutAlarmDelayKopplung) << 139;
    QTest::newRow("output 0 timer entry 0") << outputRegister(0, OutTimerTable) << 140;
    QTest::newRow("output 0 general-purpose 1") << outputRegister(0, OutGPReg1) << 156;
    QTest::newRow("output 8 general-purpose 4") << outputRegister(8, OutGPReg4) << 415;
    QTest::newRow("output 0 settings word 3") << outputSettings3Register(0) << 1032;
    QTest::newRow("multi-phase start/stop, first") << multiStartStopRegister(0, 0) << 960;
    QTest::newRow("multi-phase start/stop, last") << multiStartStopRegister(8, 3) << 995;
    QTest::newRow("multi-phase pause/duration, first") << multiPauseDauerRegister(0, 0) << 996;

    QTest::newRow("sensor name 0") << sensorNameAddress(0) << 98;
    QTest::newRow("sensor name 5") << sensorNameAddress(5) << 108;
    QTest::newRow("output name 0") << outputNameAddress(0) << 110;
    QTest::newRow("output name 8") << outputNameAddress(8) << 126;
}

void TestDeviceCommands::registerTable()
{
    QFETCH(int, reg);
    QFETCH(int, documented);
    QCOMPARE(reg, documented);
}

void TestDeviceCommands::displayTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("clock 6:30") << clockText(390) << QStringLiteral("06:30 Uhr");
    QTest::newRow("clock 18:00") << clockText(1080) << QStringLiteral("18:00 Uhr");
    QTest::newRow("one hour in seconds") << durationSecondsText(3600) << QStringLiteral("01:00:00 h:m:s");
    QTest::newRow("45 seconds") << durationSecondsText(45) << QStringLiteral("00:00:45 h:m:s");
    QTest::newRow("90 minutes") << durationMinutesText(90) << QStringLiteral("01:30:00 h:m:s");
    QTest::newRow("75 seconds short") << shortDurationText(75) << QStringLiteral("01:15 m:s");
    QTest::newRow("short form does not wrap minutes") << shortDurationText(3725) << QStringLiteral("62:05 m:s");
    QTest::newRow("percent") << percentText(80) << QStringLiteral("80 %");
    QTest::newRow("grams in tenths") << tenthsText(12, 1, " g") << QStringLiteral("1.2 g");
    QTest::newRow("m³/h unit") << statisticsUnitText(2) << QStringLiteral("m³/h");
    QTest::newRow("m³/h factor in tenths") << statisticsFactorText(2, 125) << QStringLiteral("12.5");
    QTest::newRow("m³/h whole factor") << statisticsFactorText(2, 120) << QStringLiteral("12");
    QTest::newRow("l/min") << statisticsUnitText(1) << QStringLiteral("l/min");
    QTest::newRow("kg/h") << statisticsUnitText(3) << QStringLiteral("kg/h");
    QTest::newRow("kW/h") << statisticsUnitText(4) << QStringLiteral("kW/h");
    QTest::newRow("no unit") << statisticsUnitText(0) << QStringLiteral("--");
    QTest::newRow("l/min factor is an integer") << statisticsFactorText(1, 125) << QStringLiteral("125");
}

void TestDeviceCommands::displayTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestDeviceCommands::regulationTexts_data()
{
    QTest::addColumn<uint>("settings1");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("off");

    const uint reg = 4;  // sensor regulation
    QTest::newRow("O2 % air saturation") << (reg | 0x10000u) << 85 << QStringLiteral("85 %a.s.")
                                         << QStringLiteral("85 %a.s.");
    QTest::newRow("feeder: oxygen and pressure") << 5u << 60 << QStringLiteral("60 %a.s.")
                                                 << QStringLiteral("60 mbar");
    QTest::newRow("feeder wins over a parameter") << (5u | 0x20000u) << 60 << QStringLiteral("60 %a.s.")
                                                  << QStringLiteral("60 mbar");
    QTest::newRow("O2 mg/l") << (reg | 0x20000u) << 75 << QStringLiteral("7.5 mg/l") << QStringLiteral("7.5 mg/l");
    QTest::newRow("pH, two decimals, no unit") << (reg | 0x30000u) << 72 << QStringLiteral("7.20")
                                               << QStringLiteral("7.20");
    QTest::newRow("ORP") << (reg | 0x40000u) << 350 << QStringLiteral("350 mV") << QStringLiteral("350 mV");
    QTest::newRow("temperature") << (reg | 0x50000u) << -15 << QStringLiteral("-1.5 °C")
                                 << QStringLiteral("-1.5 °C");
    QTest::newRow("water level") << (reg | 0x60000u) << 123 << QStringLiteral("12.3 cm")
                                 << QStringLiteral("12.3 cm");
    QTest::newRow("salinity") << (reg | 0x70000u) << 1500 << QStringLiteral("1500 uS/cm")
                              << QStringLiteral("1500 uS/cm");
    QTest::newRow("second temperature kind") << (reg | 0x80000u) << 215 << QStringLiteral("21.5 °C")
                                             << QStringLiteral("21.5 °C");
    QTest::newRow("CO2 in hundredths") << (reg | 0x90000u) << 1234 << QStringLiteral("12.3 mg/l")
                                       << QStringLiteral("12.3 mg/l");
    QTest::newRow("pressure") << (reg | 0xA0000u) << 1013 << QStringLiteral("1013 mbar")
                              << QStringLiteral("1013 mbar");
    QTest::newRow("humidity") << (reg | 0xB0000u) << 655 << QStringLiteral("65.5 %") << QStringLiteral("65.5 %");
    QTest::newRow("no parameter") << reg << 10 << QStringLiteral(" ") << QStringLiteral(" ");
    QTest::newRow("unknown parameter") << (reg | 0xF0000u) << 10 << QStringLiteral(" ") << QStringLiteral(" ");
}

void TestDeviceCommands::regulationTexts()
{
    QFETCH(uint, settings1);
    QFETCH(int, value);
    QFETCH(QString, on);
    QFETCH(QString, off);
    QCOMPARE(regulationValueText(settings1, value, false), on);
    QCOMPARE(regulationValueText(settings1, value, true), off);
}

void TestDeviceCommands::changeKinds_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("kind");
    QTest::newRow("register write") << QByteArray("$wrmm$004000000012$ws$$sc$") << "write";
    QTest::newRow("area write") << QByteArray("$wrmma$98$8$Pump    $ws$$sc$") << "write";
    QTest::newRow("recipient write") << QByteArray("$emas$$e2$$ws$$sc$") << "write";
    QTest::newRow("stop") << QByteArray("$do$2\r$pl$0\r$do$$sc$") << "action";
    QTest::newRow("log page read") << logPageRequest(4096) << "";
    QTest::newRow("state read") << QByteArray("$DeviceState$$gs$$sc$") << "";
    QTest::newRow("extra state read") << QByteArray("$DeviceExtraState$$gs$$sc$") << "";
    QTest::newRow("register read") << QByteArray("$MM$0007$rs$$sc$") << "";
    QTest::newRow("history read") << QByteArray("$History$12$gs$$sc$") << "";
    QTest::newRow("sensor history read") << QByteArray("$HS$2$0$1$gs$$sc$") << "";
}

// Only commands that change the device are dropped when it does not answer.
void TestDeviceCommands::changeKinds()
{
    QFETCH(QByteArray, command);
    QFETCH(QString, kind);
    QCOMPARE(changeKindName(changeOf(command)), kind);
}

QTEST_GUILESS_MAIN(TestDeviceCommands)
#include "tst_devicecommands.moc"
