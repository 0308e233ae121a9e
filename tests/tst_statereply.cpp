// State and extra-state replies: every line id with its kind, the display
// texts built from them, the status class, the line bound, malformed lines,
// and what the controller does after a reply (extra-state request, name write,
// acknowledgement).
#include <QtTest>

#include <functional>

#include "devicesim.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "records.h"
#include "devicecommands.h"
#include "statereply.h"
#include "testlog.h"

namespace {

using Getter = std::function<QString(const DeviceStruct &)>;

// One expectation on a record. The getter turns the field into text, so numbers, floats and
// strings fit in one list and are compared the same way.
struct Check
{
    const char *label;
    Getter get;
    QString expected;
};
using Checks = QList<Check>;

// The parameter is 64 bits wide so that signed fields and unsigned 32-bit words both print their
// real value: 0xdeadbeef gives "3735928559", not a negative number.
QString n(qint64 v) { return QString::number(v); }
QString f(float v) { return QString::number(double(v)); }

// Each macro expands to two initialisers, the label made from the expression's own source text and
// the getter. It must therefore stand first inside a Check's braces, followed by the expected
// text.
#define FIELD(expr) #expr, [](const DeviceStruct &r) { return n(r.expr); }
#define FLOAT(expr) #expr, [](const DeviceStruct &r) { return f(r.expr); }
#define TEXT(expr) #expr, [](const DeviceStruct &r) { return r.expr; }

// QVERIFY2 returns from this helper alone, so the first mismatch ends the list but not the calling
// test. Callers make it their last step for that reason.
void verifyChecks(const DeviceStruct &r, const Checks &checks)
{
    for (const Check &c : checks) {
        const QString got = c.get(r);
        QVERIFY2(got == c.expected,
                 qPrintable(QStringLiteral("%1: got \"%2\", expected \"%3\"")
                                .arg(QString::fromLatin1(c.label), got, c.expected)));
    }
}

// A fixed day keeps the future-date rule of the extra-state reply independent of the machine's
// clock. It lies after the 13.12.2024 that the simulated device reports, so that date is printed.
const QDate kToday(2025, 6, 1);

} // namespace

// QTest stores column values in QVariant, which needs the list type registered. The macro has to
// stand outside any namespace and before the first addColumn or QFETCH of Checks.
Q_DECLARE_METATYPE(Checks)

class tst_StateReply : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    // state reply
    void stateLines_data();
    void stateLines();
    void byteFieldsReadAsTheyAreWritten_data();
    void byteFieldsReadAsTheyAreWritten();
    void statusClass_data();
    void statusClass();
    void pauseBitOfTheStoredFilterStatusGivesClass2();
    void missingLinesKeepTheirFields();
    void malformedLinesAreSkippedAndTheRestCounts();
    void atMost253LinesAreRead();
    void wholeReplyWithTokens();
    void logWriteAddressIsReported();
    void followUp_data();
    void followUp();
    void nameWriteIsPlainText_data();
    void nameWriteIsPlainText();

    // extra-state reply
    void extraStateLines_data();
    void extraStateLines();
    void maintenanceDate_data();
    void maintenanceDate();
    void weekdays_data();
    void weekdays();
    void repeatedTextsAreSharedAndStayRight();
    void atMost232ExtraLinesAreRead();
    void malformedExtraLinesAreSkipped();
    void simulatedDeviceRepliesParseCompletely();

    // the controller around the parsers
    void firmware74GetsNoExtraStateRequest();
    void firmware75QueuesTheExtraStateRequestBehindTheAnsweredCommand();
    void pendingNameWriteGoesOutFirstAndTheListIsSaved();
    void shownDeviceIsNotAcknowledged();
    void replyForNoDeviceChangesNothing();
    void replyBeyondTheRecordsGrowsThem();
    void extraStateReplyUsesTheInjectedDateAndLanguage();
};

// ---------------------------------------------------------------------------
// state reply

void tst_StateReply::stateLines_data()
{
    // A line is "id|value" ended by a carriage return, with the id in hex. The value is decimal,
    // hex or text depending on the id, so "c|17" means 17 while "6a|64" means 100.
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<Checks>("checks");

    QTest::newRow("firmware and type") << QByteArray("1|180\r2|5\r")
        << Checks{ { FIELD(fw), "180" }, { FIELD(deviceType), "5" } };
    // Status words are hex without prefix and use all 32 bits: 40 gives 64, and ffffffff must come
    // out as 4294967295, so the fields have to be unsigned.
    QTest::newRow("status words") << QByteArray("3|deadbeef\r4|1\r5|40\r6|80000000\r8|ffffffff\r")
        << Checks{ { FIELD(kvtStatus), "3735928559" }, { FIELD(kvtHwStatus), "1" }, { FIELD(kvtPeripherieStatus), "64" },
                   { FIELD(kvtSettings1), "2147483648" }, { FIELD(pegelStatus), "4294967295" } };
    QTest::newRow("last cleaning text") << QByteArray("9|12.03. 08:15\r")
        << Checks{ { TEXT(letzteReinigung), "12.03. 08:15" } };
    QTest::newRow("levels") << QByteArray("a|1234\rb|-20\ra6|77\r")
        << Checks{ { FLOAT(filterLevel), "1234" }, { FLOAT(teichLevel), "-20" }, { FLOAT(vorkammerLevel), "77" } };
    // Six consecutive ids fill one array: c to 11 the first values, 12 to 17 the second, 18 to 1d
    // the temperatures. The last check makes sure that index 6, which belongs to the barometer, is
    // not written by this run.
    QTest::newRow("sensor values") << QByteArray("c|2345\r11|-5\r12|100\r17|-7\r18|215\r1d|-300\r")
        << Checks{ { FIELD(sensorValue1[0]), "2345" }, { FIELD(sensorValue1[5]), "-5" },
                   { FIELD(sensorValue2[0]), "100" }, { FIELD(sensorValue2[5]), "-7" },
                   { FIELD(sensorValueT[0]), "215" }, { FIELD(sensorValueT[5]), "-300" },
                   { FIELD(sensorValue1[6]), "0" } };
    QTest::newRow("sensor status") << QByteArray("1e|1000\r23|80000001\r")
        << Checks{ { FIELD(sensorStatus[0]), "4096" }, { FIELD(sensorStatus[5]), "2147483649" } };
    // One word carries two numbers: the low 16 bits are the function, the high 16 bits the type,
    // read as signed. fffe0009 gives function 9 and type -2, 2a0009 gives 9 and 42.
    QTest::newRow("sensor function and type") << QByteArray("24|fffe0009\r29|2a0009\r")
        << Checks{ { FIELD(sensorFunktion[0]), "9" }, { FIELD(sensorID[0]), "-2" },
                   { FIELD(sensorFunktion[5]), "9" }, { FIELD(sensorID[5]), "42" } };
    // The outputs have nine slots, so the three arrays begin nine ids apart, at 2a, 33 and 3c. The
    // first and last id of each run are checked to catch a shifted table.
    QTest::newRow("output words") << QByteArray("2a|5\r32|12345678\r33|8000\r3b|1\r3c|20004000\r44|1\r")
        << Checks{ { FIELD(aktorSettings1[0]), "5" }, { FIELD(aktorSettings1[8]), "305419896" },
                   { FIELD(aktorSettings2[0]), "32768" }, { FIELD(aktorSettings2[8]), "1" },
                   { FIELD(aktorStatus[0]), "536887296" }, { FIELD(aktorStatus[8]), "1" } };
    // The top byte is masked off before the seconds are formatted: ff000e10 leaves e10, that is
    // 3600 s or one hour.
    QTest::newRow("time info uses bits 0-23") << QByteArray("45|5a\r4d|ff000e10\r")
        << Checks{ { TEXT(aktorZeitinfo[0]), "00:01:30 h:m:s" }, { TEXT(aktorZeitinfo[8]), "01:00:00 h:m:s" } };
    // These values are taken as text without checking their form, which is why "x" arrives
    // unchanged as a switch-on time.
    QTest::newRow("switch-on time and clock") << QByteArray("4e|08:15\r56|x\r57|12:34:56\r")
        << Checks{ { TEXT(aktorEinschaltzeit[0]), "08:15" }, { TEXT(aktorEinschaltzeit[8]), "x" },
                   { TEXT(deviceTimestamp), "12:34:56" } };
    // Push names carry a number and colon in front, which is cut: "01:Anna" becomes "Anna". A
    // value too short to hold that prefix, such as "xy", gives an empty name and still counts as a
    // good line.
    QTest::newRow("alarm recipients") << QByteArray("58|a@b.de\r5a|c@d.de\r5b|01:Anna\r5d|xy\r")
        << Checks{ { TEXT(alarmEmail[0]), "a@b.de" }, { TEXT(alarmEmail[1]), "" }, { TEXT(alarmEmail[2]), "c@d.de" },
                   { TEXT(alarmPushName[0]), "Anna" }, { TEXT(alarmPushName[2]), "" } };
    // The low half is the lower threshold, the high half the upper, both signed 16-bit: ff9c0064
    // gives 100 and -100. The hysteresis uses the low half alone, so 10005 gives 5.
    QTest::newRow("thresholds signed") << QByteArray("5e|ff9c0064\r63|7fff8000\r64|fffb\r69|10005\r")
        << Checks{ { FIELD(sensorSchwelleU[0]), "100" }, { FIELD(sensorSchwelleO[0]), "-100" },
                   { FIELD(sensorSchwelleU[5]), "-32768" }, { FIELD(sensorSchwelleO[5]), "32767" },
                   { FIELD(sensorHysterese[0]), "-5" }, { FIELD(sensorHysterese[5]), "5" } };

    // Switch-on and switch-off texts by function and regulated quantity.
    auto switchRow = [](const char *name, const char *lines, const QString &ein, const QString &aus) {
        // Only the two texts of output 0 are compared. The lines must set the function, and where
        // needed the sensor type, before 6a, because the text is built while the 6a line is read.
        QTest::newRow(name) << QByteArray(lines)
            << Checks{ { TEXT(aktorRegelungEinText[0]), ein }, { TEXT(aktorRegelungAusText[0]), aus } };
    };
    // Function 5 has units of its own for the two values, whatever the quantity bits say. 3e80064
    // splits into 64 hex (100) for switching on and 3e8 hex (1000) for switching off.
    QTest::newRow("switch values feeder") << QByteArray("2a|5\r6a|3e80064\r")
        << Checks{ { TEXT(aktorRegelungEinText[0]), "100 %a.s." }, { TEXT(aktorRegelungAusText[0]), "1000 mbar" },
                   { FIELD(aktorRegelungEin[0]), "100" }, { FIELD(aktorRegelungAus[0]), "1000" } };
    // For other functions the quantity sits above bit 15 of the settings word, here 1. Both halves
    // of 6a are signed: 32 hex is 50, fff6 is -10.
    switchRow("switch O2 %a.s.", "2a|10000\r6a|fff60032\r", "50 %a.s.", "-10 %a.s.");
    // Quantity 2 is held in tenths: 41 hex is 65 and shows as 6.5, 50 hex is 80 and shows as 8.0.
    switchRow("switch O2 mg/l", "2a|20000\r6a|500041\r", "6.5 mg/l", "8.0 mg/l");
    // CO2 is held in hundredths but shown with one decimal, so 4d2 hex, 1234, appears as 12.3.
    switchRow("switch CO2", "2a|90000\r6a|4d20096\r", "1.5 mg/l", "12.3 mg/l");
    switchRow("switch pH", "2a|30000\r6a|2ee02bc\r", "7.00", "7.50");
    switchRow("switch ORP", "2a|40000\r6a|12cffce\r", "-50 mV", "300 mV");
    switchRow("switch temperature", "2a|50000\r6a|fff100ff\r", "25.5 °C", "-1.5 °C");
    switchRow("switch water level", "2a|60000\r6a|1c8007b\r", "12.3 cm", "45.6 cm");
    // Bits 20 to 23 of the settings word pick the sensor slot, here 2, whose type comes from id
    // 26. The values are read unsigned, since c350 is 50000, and this type is divided by ten
    // without decimals: 1234 shows as 123.
    switchRow("switch salinity, 100 mS sensor", "26|360005\r2a|270000\r6a|4d2c350\r", "5000 mS/cm", "123 mS/cm");
    // With this sensor type the same raw values are shown undivided and in uS/cm, so the unit
    // depends on the sensor's type and not on the quantity alone.
    switchRow("switch salinity, 2 mS sensor", "26|380005\r2a|270000\r6a|4d2c350\r", "50000 uS/cm", "1234 uS/cm");
    // Slot 7 does not exist among the six sensors. The lookup falls back to slot 0, whose type 3b
    // then decides the unit and the division.
    switchRow("switch salinity, slot 7 reads slot 0", "24|3b0005\r2a|770000\r6a|4d2c350\r", "5000 mS/cm", "123 mS/cm");
    switchRow("switch second temperature sensor", "2a|80000\r6a|fff100ff\r", "25.5 °C", "-1.5 °C");
    switchRow("switch pressure", "2a|a0000\r6a|3e8ff9c\r", "-100 mbar", "1000 mbar");
    switchRow("switch humidity", "2a|b0000\r6a|384028f\r", "65.5 %", "90.0 %");
    // A missing or unknown quantity gives a single blank, not an empty text and not the bare
    // number.
    switchRow("switch without parameter", "2a|2\r6a|3e80064\r", " ", " ");
    switchRow("switch unknown parameter", "2a|c0000\r6a|3e80064\r", " ", " ");
    // The ninth output is eight ids above the first: 32 is 2a plus 8, and 72 is 6a plus 8.
    QTest::newRow("switch output 9") << QByteArray("32|5\r72|1\r")
        << Checks{ { TEXT(aktorRegelungEinText[8]), "1 %a.s." }, { TEXT(aktorRegelungAusText[8]), "0 mbar" } };

    // The first settings word is kept in a signed field, so a set bit 31 shows as a negative
    // number. The bits are the same: 80000010 is -2147483632.
    QTest::newRow("filter words") << QByteArray("73|80000010\r74|ffff\r75|1\r7c|2a\r7d|5\r")
        << Checks{ { FIELD(filterSettings1), "-2147483632" }, { FIELD(filterSettings2), "65535" },
                   { FIELD(reinigungsdauer), "1" }, { FIELD(intensivreinigungSpeed), "42" } };
    // Several one-byte fields share a word, lowest byte first, and each is sign-extended by
    // itself: fe7f80 gives -128, 127 and -2. Without that, 80 would read as 128.
    QTest::newRow("filter bytes signed") << QByteArray("7e|fe7f80\r81|ff05\r7f|10\r80|20\r")
        << Checks{ { FIELD(motorgeschwindigkeit), "-128" }, { FIELD(ecodauer), "127" }, { FIELD(rinnenSpIntervall), "-2" },
                   { FIELD(notauspegel), "5" }, { FIELD(trockenlaufpegelGepumpt), "-1" },
                   { FIELD(spuelpegel), "16" }, { FIELD(zwangspuelpegel), "32" } };
    // Both halves are minutes since midnight, start low and stop high: 3c3 hex is 963, 16:03. 5a0
    // hex is 1440 and is shown as 24:00, not wrapped to 00:00.
    QTest::newRow("start and stop") << QByteArray("82|5a003c3\r8a|50000\r")
        << Checks{ { FIELD(aktorStartzeit[0]), "963" }, { TEXT(aktorStartzeitText[0]), "16:03 Uhr" },
                   { FIELD(aktorStopzeit[0]), "1440" }, { TEXT(aktorStopzeitText[0]), "24:00 Uhr" },
                   { TEXT(aktorStartzeitText[8]), "00:00 Uhr" }, { TEXT(aktorStopzeitText[8]), "00:05 Uhr" } };

    // The word splits at bit 14, not in the middle: 7807d has 7d (125) in the low 14 bits and 30
    // above them. For function 5 the pause is a percentage in tenths and the duration a weight in
    // grams.
    QTest::newRow("regulation pause feeder") << QByteArray("2a|5\r8b|7807d\r")
        << Checks{ { FIELD(aktorRegelungPause[0]), "125" }, { FIELD(aktorRegelungDauer[0]), "30" },
                   { TEXT(aktorRegelungPauseText[0]), "12.5 %" }, { TEXT(aktorRegelungDauerText[0]), "30 g" } };
    // Function 4 with bit 15 of the second settings word counts the pause in seconds: 90 shows as
    // 01:30 m:s. The duration is stored but gets no text.
    QTest::newRow("regulation pause in seconds") << QByteArray("2a|4\r33|8000\r8b|7805a\r")
        << Checks{ { FIELD(aktorRegelungDauer[0]), "30" }, { TEXT(aktorRegelungPauseText[0]), "01:30 m:s" },
                   { TEXT(aktorRegelungDauerText[0]), "" } };
    // Otherwise the pause is in minutes and the duration in seconds: 90 gives 01:30:00, 3700 gives
    // 01:01:40.
    QTest::newRow("regulation pause in minutes") << QByteArray("2a|2\r8b|39d005a\r")
        << Checks{ { FIELD(aktorRegelungPause[0]), "90" }, { FIELD(aktorRegelungDauer[0]), "3700" },
                   { TEXT(aktorRegelungPauseText[0]), "01:30:00 h:m:s" },
                   { TEXT(aktorRegelungDauerText[0]), "01:01:40 h:m:s" } };
    // Three fields in one word: the low byte is the signal (4b, 75 %), the next 16 bits the ramp
    // in seconds (5a, 90), the top byte the off level (14, 20 %).
    QTest::newRow("output signal, ramp, off level") << QByteArray("94|14005a4b\r")
        << Checks{ { FIELD(aktorAusgangssignal[0]), "75" }, { FIELD(aktorRampendauer[0]), "90" },
                   { FIELD(aktorAusgangAuspegel[0]), "20" }, { TEXT(aktorAusgangssignalText[0]), "75 %" },
                   { TEXT(aktorRampendauerText[0]), "00:01:30 h:m:s" }, { TEXT(aktorAusgangAuspegelText[0]), "20 %" } };

    // The low 14 bits are 203c. On firmware 160 bit 13 means seconds and is taken out for the
    // text, leaving 3c, 60 s. The numeric field keeps the flag, hence 8252.
    QTest::newRow("interval, firmware 160, seconds") << QByteArray("1|160\r9d|12c203c\r")
        << Checks{ { FIELD(aktorIntervallPause[0]), "8252" }, { FIELD(aktorIntervallDauer[0]), "1200" },
                   { TEXT(aktorIntervallPauseText[0]), "00:01:00 h:m:s" },
                   { TEXT(aktorIntervallDauerText[0]), "00:20:00 h:m:s" } };
    // On firmware 150 bit 13 has no special meaning, so the whole 8252 is taken as minutes: 137
    // hours and 32 minutes.
    QTest::newRow("interval, firmware 150") << QByteArray("1|150\r9d|12c203c\r")
        << Checks{ { TEXT(aktorIntervallPauseText[0]), "137:32:00 h:m:s" } };
    // With bit 13 clear the new firmware still counts in minutes, so 3c is one hour.
    QTest::newRow("interval, firmware 160, minutes") << QByteArray("1|160\r9d|12c003c\r")
        << Checks{ { TEXT(aktorIntervallPauseText[0]), "01:00:00 h:m:s" } };
    // Lines are worked off in order and a text is not rebuilt later. The firmware line comes after
    // the interval here, so the text is made with firmware 0 and the flag is read as part of the
    // minutes.
    QTest::newRow("interval uses the firmware known when read") << QByteArray("9d|12c203c\r1|160\r")
        << Checks{ { TEXT(aktorIntervallPauseText[0]), "137:32:00 h:m:s" }, { FIELD(fw), "160" } };

    // Each marker turns into one blank, so two markers leave two trailing blanks and the name is
    // not trimmed. The literal is split after \xBD because the compiler would take the following B
    // as another hex digit.
    QTest::newRow("names cleaned of markers")
        << QByteArray("a7|Teich0xFFFF0xFFFF\rac|A\xEF\xBF\xBD" "B0xFFFDC\rad|Pumpe 1\rb5|K\xC3\xBC" "che\r")
        << Checks{ { TEXT(sensorName[0]), "Teich  " }, { TEXT(sensorName[5]), "A B C" },
                   { TEXT(aktorName[0]), "Pumpe 1" }, { TEXT(aktorName[8]), QString::fromUtf8("Küche") } };
    // The stray byte ff decodes to the replacement character, which is then blanked like the
    // marker written out in text.
    QTest::newRow("invalid UTF-8 in a name") << QByteArray("a8|A\xff" "B\r")
        << Checks{ { TEXT(sensorName[1]), "A B" } };
    // Markup, entities and a dollar sign in a received name are kept as they are. Screens that
    // show the name have to treat it as plain text.
    QTest::newRow("names are plain text") << QByteArray("a7|<b>x</b>&amp;$\r")
        << Checks{ { TEXT(sensorName[0]), "<b>x</b>&amp;$" } };

    // The low half is the run-in, the high half the run-on, both in seconds: e74 hex is 3700, 5a
    // hex is 90.
    QTest::newRow("run-in and run-on") << QByteArray("b7|5a0e74\r")
        << Checks{ { FIELD(aktorVorlaufzeit[0]), "3700" }, { FIELD(aktorNachlaufzeit[0]), "90" },
                   { TEXT(aktorVorlaufzeitText[0]), "01:01:40 h:m:s" }, { TEXT(aktorNachlaufzeitText[0]), "00:01:30 h:m:s" } };
    // For function 5 both calibration points are signed tenths of a gram: 7d is 125 and shows as
    // 12.5 g, ffe2 is -30 and shows as -3.0 g.
    QTest::newRow("calibration feeder") << QByteArray("2a|5\rc0|ffe2007d\r")
        << Checks{ { FIELD(aktorKalipunkt1[0]), "125" }, { FIELD(aktorKalipunkt2[0]), "-30" },
                   { TEXT(aktorKalipunkt1Text[0]), "12.5 g" }, { TEXT(aktorKalipunkt2Text[0]), "-3.0 g" } };
    // For another function the two points are formatted differently: the first is still divided by
    // ten, the second is shown as it stands, and neither has a unit.
    QTest::newRow("calibration other output") << QByteArray("2a|1\rc0|ffe2007d\r")
        << Checks{ { TEXT(aktorKalipunkt1Text[0]), "12.5" }, { TEXT(aktorKalipunkt2Text[0]), "-30" } };

    // Second switch texts: sensor outputs by the regulating sensor's type.
    auto second = [](const char *name, const char *lines, const QString &ein, const QString &aus) {
        // These rows check the second pair of switch texts, filled from id c9, which is separate
        // from the pair that 6a fills.
        QTest::newRow(name) << QByteArray(lines)
            << Checks{ { TEXT(aktorRegelungEin2Text[0]), ein }, { TEXT(aktorRegelungAus2Text[0]), aus } };
    };
    // Function 2 is not a sensor output, so no sensor is looked up and the values are taken as
    // tenths of a degree: ff is 255, 25.5 °C.
    second("range, not a sensor output", "2a|2\rc9|12c00ff\r", "25.5 °C", "30.0 °C");
    // Function a takes its format from the type of the regulating sensor, here a in the high half
    // of id 24. Bit 18 of the second settings word selects the alternative unit, so 65 shows as
    // 6.5 mg/l instead of 65 %a.s.
    second("range O2, U", "24|a0000\r2a|a\r33|40000\rc9|500041\r", "6.5 mg/l", "8.0 mg/l");
    second("range O2", "24|a0000\r2a|a\rc9|500041\r", "65 %a.s.", "80 %a.s.");
    // Bit 19 selects a third reading of the same sensor, its temperature in tenths of a degree.
    second("range O2, V", "24|a0000\r2a|a\r33|80000\rc9|500041\r", "6.5 °C", "8.0 °C");
    second("range level", "24|30000\r2a|a\rc9|500041\r", "65 cm", "80 cm");
    // pH is held in hundredths, 2bc hex being 700 and thus 7.00. With bit 18 the same number is
    // read as tenths and shows as 70.0.
    second("range pH", "24|150000\r2a|a\rc9|2ee02bc\r", "7.00", "7.50");
    second("range pH, U", "24|150000\r2a|a\r33|40000\rc9|2ee02bc\r", "70.0 mg/l", "75.0 mg/l");
    second("range redox", "24|1f0000\r2a|a\rc9|2ee02bc\r", "700 mV", "750 mV");
    second("range redox, U", "24|1f0000\r2a|a\r33|40000\rc9|2ee02bc\r", "700 rH", "750 rH");
    second("range temperature", "24|2c0000\r2a|a\rc9|500041\r", "6.5 °C", "8.0 °C");
    // c350 must stay unsigned, 50000 and not a negative number, even though other sensor types
    // allow negative values. With bit 18 the value counts as tenths of a degree.
    second("range conductivity", "24|390000\r2a|a\rc9|4d2c350\r", "50000 uS/cm", "1234 uS/cm");
    second("range conductivity, U", "24|390000\r2a|a\r33|40000\rc9|4d2c350\r", "5000.0 °C", "123.4 °C");
    second("range conductivity 100 mS", "24|360000\r2a|a\rc9|4d2c350\r", "50000 mS/cm", "1234 mS/cm");
    second("range conductivity 500 mS, U", "24|3b0000\r2a|a\r33|40000\rc9|4d2c350\r", "5000.0 °C", "123.4 °C");
    second("range humidity", "24|410000\r2a|a\rc9|500041\r", "65 %", "80 %");
    second("range humidity, U", "24|410000\r2a|a\r33|40000\rc9|500041\r", "6.5 °C", "8.0 °C");
    second("range pressure", "24|50000\r2a|a\rc9|500041\r", "65 mbar", "80 mbar");
    // Here CO2 is in tenths, 65 giving 6.5, while the first switch pair holds it in hundredths.
    // The two formats must not be merged.
    second("range CO2", "24|70000\r2a|a\rc9|500041\r", "6.5 mg/l", "8.0 mg/l");
    second("range unknown type", "24|630000\r2a|a\rc9|500041\r", " ", " ");
    // The sensor slot comes from bits 20 to 23 of the settings word: 30000a selects index 3, so
    // the type is read from id 27 and not from 24.
    QTest::newRow("range turbidity on slot 3") << QByteArray("27|80014\r2a|30000a\rc9|500041\r")
        << Checks{ { TEXT(aktorRegelungEin2Text[0]), "65 NTU" }, { TEXT(aktorRegelungAus2Text[0]), "80 NTU" } };

    // Three runs of nine ids follow each other, but the fourth starts at ee and not at ed. The
    // value 7 sent under ed must not show up in the fourth array.
    QTest::newRow("general-purpose registers") << QByteArray("d2|1\rda|2\rdb|3\re3|4\re4|5\rec|6\red|7\ree|8\rf6|9\r")
        << Checks{ { FIELD(aktorGPReg1[0]), "1" }, { FIELD(aktorGPReg1[8]), "2" }, { FIELD(aktorGPReg2[0]), "3" },
                   { FIELD(aktorGPReg2[8]), "4" }, { FIELD(aktorGPReg3[0]), "5" }, { FIELD(aktorGPReg3[8]), "6" },
                   { FIELD(aktorGPReg4[0]), "8" }, { FIELD(aktorGPReg4[8]), "9" } };
    // The packing differs from word to word. f7 has two signed halves, so fffe is -2, while fa
    // reads its high half unsigned as 65534. In f9 the low byte is one field and bits 8 to 23
    // another: 3456 hex is 13398.
    QTest::newRow("counters and alarms")
        << QByteArray("f7|fffe0003\rf8|10002\rf9|12345607\rfa|fffe0010\rfb|ffff0007\rfc|10000c1e\r")
        << Checks{ { FIELD(reinigungenIn24h), "3" }, { FIELD(reinigungenIn168h), "-2" },
                   { FIELD(trockenlaufIn24h), "2" }, { FIELD(trockenlaufIn168h), "1" },
                   { FIELD(alarmWartungsIntervall), "7" }, { FIELD(alarmErhoehteReinigungen), "13398" },
                   { FIELD(alarmIntervall), "16" }, { FIELD(alarmIntervallSensorReinigen), "65534" },
                   { FIELD(alarmNiedrigeReinigungen), "7" }, { FIELD(alarmTestUhrzeit), "3102" } };

    QTest::newRow("serial number") << QByteArray("0|40123\r") << Checks{ { FIELD(sno), "40123" } };
    // A key that cannot be read as a hex number is treated like id 0, so its value lands in the
    // serial number.
    QTest::newRow("serial number under a key that is no number") << QByteArray("zz|1234\r")
        << Checks{ { FIELD(sno), "1234" } };
    // A zero does not overwrite a serial number already known.
    QTest::newRow("serial number 0 is ignored") << QByteArray("0|5\r0|0\r") << Checks{ { FIELD(sno), "5" } };
    // Unknown ids are passed over without an error. -1 must not be mistaken for the unreadable key
    // that sets the serial number, hence the check that sno stays 0.
    QTest::newRow("ids outside the table are ignored") << QByteArray("fd|5\r7d|5\red|5\r-1|5\r100|5\r")
        << Checks{ { FIELD(sno), "0" }, { FIELD(fw), "0" }, { FIELD(aktorGPReg3[8]), "0" },
                   { FIELD(aktorGPReg4[0]), "0" } };
}

void tst_StateReply::stateLines()
{
    QFETCH(QByteArray, reply);
    QFETCH(Checks, checks);
    DeviceStruct r;
    const statereply::StateReplyResult result = statereply::applyStateReply(reply, r);
    // Ignored ids do not count as skipped. The counter stands for malformed lines, and this table
    // holds none.
    QCOMPARE(result.linesSkipped, 0);
    verifyChecks(r, checks);
}

// The one-byte filter fields that an editor offers below zero, or that the device
// holds below zero: the device reports the byte it was written (alone, or sign-extended
// to a word), the record holds the signed value, and the register built from that
// record carries the same byte again, so a save of an untouched value changes nothing.
void tst_StateReply::byteFieldsReadAsTheyAreWritten_data()
{
    // reg and shift say where the byte sits in the register that is written back, so one row
    // covers both directions: reply to record, and record to register.
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("field");   // index into kByteFields
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("reg");
    QTest::addColumn<int>("shift");

    // The order has to match kByteFields in the test body, because the enumerator is stored as a
    // plain index into that array.
    enum { Pre, Flush, DryRun };
    // pre-cleaning time -15..15 s: register 66, third byte (id 118)
    QTest::newRow("pre-cleaning -12 s") << QByteArray("76|f4\r") << int(Pre) << -12 << 66 << 16;
    QTest::newRow("pre-cleaning -15 s") << QByteArray("76|f1\r") << int(Pre) << -15 << 66 << 16;
    QTest::newRow("pre-cleaning -1 s") << QByteArray("76|ff\r") << int(Pre) << -1 << 66 << 16;
    QTest::newRow("pre-cleaning 15 s") << QByteArray("76|f\r") << int(Pre) << 15 << 66 << 16;
    // The same -12 sent as a sign-extended word must give the same result as the single byte f4:
    // the field takes the low byte and ignores the rest.
    QTest::newRow("pre-cleaning -12 s as a word") << QByteArray("76|fffffff4\r") << int(Pre) << -12
                                                  << 66 << 16;
    // flush level (negative on pumped systems): register 73, low byte (id 127)
    QTest::newRow("flush level -5 cm") << QByteArray("7f|fb\r") << int(Flush) << -5 << 73 << 0;
    // 46 hex is 70. A positive level below 128 must pass through the signed reading unchanged.
    QTest::newRow("flush level 70 cm") << QByteArray("7f|46\r") << int(Flush) << 70 << 73 << 0;
    // pumped dry-run level -99..99 cm: register 73, top byte (id 129, byte 1)
    QTest::newRow("pumped dry-run -99 cm") << QByteArray("81|9d00\r") << int(DryRun) << -99 << 73 << 24;
    // This field is the second byte of its reply line but the top byte of its register, hence ff00
    // on the way in and a shift of 24 on the way out.
    QTest::newRow("pumped dry-run -1 cm") << QByteArray("81|ff00\r") << int(DryRun) << -1 << 73 << 24;
    QTest::newRow("pumped dry-run 99 cm") << QByteArray("81|6300\r") << int(DryRun) << 99 << 73 << 24;
}

void tst_StateReply::byteFieldsReadAsTheyAreWritten()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, field);
    // Pointers to members let a table row choose the field by number, which a data column can
    // hold.
    int DeviceStruct::*const kByteFields[] = { &DeviceStruct::vorreinigungsdauer, &DeviceStruct::spuelpegel,
                                               &DeviceStruct::trockenlaufpegelGepumpt };
    QFETCH(int, value);
    QFETCH(int, reg);
    QFETCH(int, shift);
    DeviceStruct r;
    QCOMPARE(statereply::applyStateReply(reply, r).linesSkipped, 0);
    QCOMPARE(r.*kByteFields[field], value);
    // The register is built from the record that was just filled, so the test catches a sign lost
    // in either step. The register number is checked too, since another one would change a
    // different setting.
    const devicecommands::RegisterWrite write = devicecommands::controllerWrite(r, reg);
    QCOMPARE(write.reg, reg);
    // The casts bring the signed value back to its bare byte: -12 becomes f4. Without them the
    // masked byte would be compared with fffffff4.
    QCOMPARE((write.value >> shift) & 0xFFu, quint32(quint8(qint8(value))));
}

void tst_StateReply::statusClass_data()
{
    // The class is a single number for the whole reply: 0 for nothing to report, 1 for a sensor
    // alarm, 2 for a filter condition, 3 for a sensor error.
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("statusClass");
    QTest::newRow("nothing") << QByteArray("1|180\r") << 0;
    // The last line with something to report wins, not the gravest. Swapping the two lines, as in
    // the next row, swaps the result.
    QTest::newRow("alarm then error: error") << QByteArray("1e|1000\r1f|1\r") << 3;
    QTest::newRow("error then alarm: alarm") << QByteArray("1e|1\r1f|1000\r") << 1;
    QTest::newRow("temperature alarm") << QByteArray("1e|400\r") << 1;
    // Bit 31 of a sensor's status suppresses its error, although bit 0 is set.
    QTest::newRow("error with bit 31 is none") << QByteArray("1e|80000001\r") << 0;
    // Bits 14 to 19 carry information that is neither alarm nor error, so the class stays 0.
    QTest::newRow("bits 14-19 only") << QByteArray("1e|fc000\r") << 0;
    QTest::newRow("out of range") << QByteArray("23|2\r") << 3;
    // A sensor with status 0 leaves the class of an earlier sensor alone. Resetting it there would
    // hide the alarm.
    QTest::newRow("later sensor without news keeps the class") << QByteArray("1e|1000\r1f|0\r") << 1;
    QTest::newRow("filter emergency-stop regulation") << QByteArray("7|10\r") << 2;
    QTest::newRow("sensor after the filter word decides") << QByteArray("7|10\r1e|1000\r") << 1;
    // The filter word follows the same last-one-wins rule as the sensors, so it replaces an error
    // read before it.
    QTest::newRow("filter word after the sensors decides") << QByteArray("1e|1\r7|10\r") << 2;
    // The pause bit (100 hex) is an exception to the order: it gives class 2 although two sensors
    // in alarm come after it.
    QTest::newRow("filter pause beats every alarm") << QByteArray("7|100\r1e|3c00\r1f|3c00\r") << 2;
}

// The class is returned in the result and is not a field of the record, so the caller has to store
// it.
void tst_StateReply::statusClass()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, statusClass);
    DeviceStruct r;
    QCOMPARE(statereply::applyStateReply(reply, r).statusClass, statusClass);
}

void tst_StateReply::pauseBitOfTheStoredFilterStatusGivesClass2()
{
    DeviceStruct r;
    r.filterStatus = 0x100;
    QCOMPARE(statereply::applyStateReply(QByteArray("$DeviceState$$End$"), r).statusClass, 2);
    QCOMPARE(statereply::applyStateReply(QByteArray("7|0\r"), r).statusClass, 0);
}

void tst_StateReply::missingLinesKeepTheirFields()
{
    // The same record goes through two replies. The second brings one value, and what the first
    // one set, including texts derived from it, must survive: a reply is merged into the record
    // and does not reset it.
    DeviceStruct r;
    statereply::applyStateReply("1|180\r2|5\ra7|Teich\r2a|5\r6a|3e80064\r", r);
    statereply::applyStateReply("c|17\r", r);
    QCOMPARE(r.fw, 180);
    QCOMPARE(r.deviceType, 5);
    QCOMPARE(r.sensorName[0], QStringLiteral("Teich"));
    QCOMPARE(r.aktorRegelungEinText[0], QStringLiteral("100 %a.s."));
    QCOMPARE(r.sensorValue1[0], 17);
}

void tst_StateReply::malformedLinesAreSkippedAndTheRestCounts()
{
    DeviceStruct r;
    // The fields start with values other than 0, so that a failed conversion writing 0 would be
    // noticed.
    r.fw = 70;
    r.kvtStatus = 7;
    r.sno = 99;
    // A value that is no number, a word that is no hex number, a line without
    // separator (whose text must not be taken for the next line's key), a
    // serial line that is no number, then good lines.
    const QByteArray reply("1|abc\r3|xyz\rgarbage\r5|1\rzz|\r2|3\r7|10\r");
    const statereply::StateReplyResult result = statereply::applyStateReply(reply, r);
    QCOMPARE(r.fw, 70);
    QCOMPARE(r.kvtStatus, 7u);
    QCOMPARE(r.sno, 99);
    QCOMPARE(r.kvtPeripherieStatus, 1u);
    QCOMPARE(r.deviceType, 3);
    QCOMPARE(result.statusClass, 2);
    // Seven lines are read and four of them skipped: 1, 3, the line without separator and "zz|".
    // Skipped lines are included in linesRead.
    QCOMPARE(result.linesRead, 7);
    QCOMPARE(result.linesSkipped, 4);
}

void tst_StateReply::atMost253LinesAreRead()
{
    QByteArray filler;
    // Id fd lies just past the last known id, fc, so the filler uses up lines without touching the
    // record.
    for (int i = 0; i < 252; ++i)
        filler += "fd|0\r";
    DeviceStruct r;
    // 252 fillers and the firmware line make 253, the bound, so the last line still counts.
    statereply::StateReplyResult result = statereply::applyStateReply(filler + "1|99\r", r);
    QCOMPARE(r.fw, 99);
    QCOMPARE(result.linesRead, 253);

    DeviceStruct r2;
    // One filler more makes the firmware line the 254th. It is left unread, and linesRead stops at
    // 253.
    result = statereply::applyStateReply(filler + "fd|0\r1|99\r", r2);
    QCOMPARE(r2.fw, 0);
    QCOMPARE(result.linesRead, 253);

    // Lines without separator count as lines too.
    QByteArray blankLines;
    // Lines that carry nothing must use up the bound as well, or a reply full of rubbish could be
    // read without end.
    for (int i = 0; i < 253; ++i)
        blankLines += "x\r";
    DeviceStruct r3;
    statereply::applyStateReply(blankLines + "1|99\r", r3);
    QCOMPARE(r3.fw, 0);
}

void tst_StateReply::wholeReplyWithTokens()
{
    // The first key follows the opening token directly, so the token has to be removed before
    // splitting, or the serial number's key would not be 0. The closing token must not count as a
    // line either, which the total of 15 checks.
    const QByteArray reply("$DeviceState$0|40123\r1|180\r2|5\r3|0\r7|1\r24|a000a\r"
                           "c|987\r12|8765\r18|1855\r1e|0\r5e|7d00280\ra7|O2 Teich\r"
                           "57|12:00:00\r2a|20004\r6a|500041\r$End$");
    DeviceStruct r;
    const statereply::StateReplyResult result = statereply::applyStateReply(reply, r);
    QCOMPARE(result.linesRead, 15);
    QCOMPARE(result.linesSkipped, 0);
    // The filter status is 1 here and the class still 0: bit 0 is not one of the bits that raise
    // class 2.
    QCOMPARE(result.statusClass, 0);
    QCOMPARE(r.sno, 40123);
    QCOMPARE(r.fw, 180);
    QCOMPARE(r.deviceType, 5);
    QCOMPARE(r.filterStatus, 1u);
    QCOMPARE(r.sensorFunktion[0], 10);
    QCOMPARE(r.sensorID[0], 10);
    QCOMPARE(r.sensorValue1[0], 987);
    QCOMPARE(r.sensorValue2[0], 8765);
    QCOMPARE(r.sensorValueT[0], 1855);
    QCOMPARE(r.sensorSchwelleU[0], 640);
    QCOMPARE(r.sensorSchwelleO[0], 2000);
    QCOMPARE(r.sensorName[0], QStringLiteral("O2 Teich"));
    QCOMPARE(r.deviceTimestamp, QStringLiteral("12:00:00"));
    // 2a|20004 means function 4 with quantity 2, so 6a is read in tenths: 41 hex is 65, 6.5 mg/l.
    QCOMPARE(r.aktorRegelungEinText[0], QStringLiteral("6.5 mg/l"));
    QCOMPARE(r.aktorRegelungAusText[0], QStringLiteral("8.0 mg/l"));
}

void tst_StateReply::logWriteAddressIsReported()
{
    DeviceStruct r;
    statereply::StateReplyResult result = statereply::applyStateReply("b6|1a2340\r", r);
    // The flag tells an address of 0 from no address at all. It belongs to one reply, so the
    // second reply, which has no b6 line, returns it false and the address must not be used then.
    QVERIFY(result.hasPageReadEnd);
    QCOMPARE(result.pageReadEnd, 0x1a2340u);
    result = statereply::applyStateReply("1|180\r", r);
    QVERIFY(!result.hasPageReadEnd);
}

void tst_StateReply::followUp_data()
{
    // shown means that the answering device is the one on screen, wait that the screen is waiting
    // for the extra state. The last three columns are the expected decisions.
    QTest::addColumn<int>("firmware");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("wait");
    QTest::addColumn<bool>("refresh");
    QTest::addColumn<bool>("acknowledge");
    QTest::addColumn<bool>("extraState");
    QTest::newRow("74, cycle") << 74 << false << false << false << true << false;
    QTest::newRow("74, cycle, wait flag") << 74 << false << true << false << true << false;
    QTest::newRow("75, cycle") << 75 << false << false << false << true << true;
    // Firmware 75 still has its extra state to come, so a waiting screen is not refreshed yet.
    QTest::newRow("75, shown, waiting") << 75 << true << true << false << false << true;
    QTest::newRow("75, shown") << 75 << true << false << true << false << true;
    // Firmware 74 sends no extra state. Holding the refresh back because of the wait flag would
    // leave the screen waiting for a reply that is not requested, so it is refreshed at once.
    QTest::newRow("74, shown, waiting") << 74 << true << true << true << false << false;
    QTest::newRow("0, shown") << 0 << true << false << true << false << false;
}

void tst_StateReply::followUp()
{
    QFETCH(int, firmware);
    QFETCH(bool, shown);
    QFETCH(bool, wait);
    const statereply::StateFollowUp next = statereply::stateFollowUp(firmware, shown, wait);
    // QTEST compares with the column of the given name, so these strings must match the names in
    // followUp_data.
    QTEST(next.refreshShownDevice, "refresh");
    QTEST(next.acknowledge, "acknowledge");
    QTEST(next.requestExtraState, "extraState");
}

void tst_StateReply::nameWriteIsPlainText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("plain") << "Teich" << QByteArray("$emas$$d7$Teich$ws$$sc$");
    QTest::newRow("UTF-8") << QString::fromUtf8("Küche") << QByteArray("$emas$$d7$K\xC3\xBC" "che$ws$$sc$");
    // The dollar sign delimits the protocol's tokens. It is dropped from the name, so "$ws$"
    // inside a name shrinks to the letters "ws" and cannot end the command early.
    QTest::newRow("no token can be smuggled in") << "a$ws$$sc$$do$3"
        << QByteArray("$emas$$d7$awsscdo3$ws$$sc$");
    // Control characters, the tab included, are removed and not replaced by blanks: "a\r\nb\tc"
    // becomes "abc".
    QTest::newRow("no line break") << "a\r\nb\tc" << QByteArray("$emas$$d7$abc$ws$$sc$");
    QTest::newRow("markup stays text") << "<i>x</i>" << QByteArray("$emas$$d7$<i>x</i>$ws$$sc$");
}

void tst_StateReply::nameWriteIsPlainText()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, command);
    QCOMPARE(devicecommands::deviceNameWriteCommand(name), command);
}

// ---------------------------------------------------------------------------
// extra-state reply

void tst_StateReply::extraStateLines_data()
{
    // Some extra-state lines are read according to the sensor type, output function or firmware
    // that the state reply brought. This column supplies that earlier reply, and where it is empty
    // the record's defaults apply.
    QTest::addColumn<QByteArray>("stateFirst");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<Checks>("checks");

    // Thresholds pack as in the state reply, lower value in the low half and upper in the high
    // half, both signed: ff38 is -200.
    QTest::newRow("temperature thresholds") << QByteArray() << QByteArray("1|ff380064\r6|10005\r7|fffb\rc|3\r")
        << Checks{ { FIELD(sensorTemperaturSchwelleU[0]), "100" }, { FIELD(sensorTemperaturSchwelleO[0]), "-200" },
                   { FIELD(sensorTemperaturSchwelleU[5]), "5" }, { FIELD(sensorTemperaturSchwelleO[5]), "1" },
                   { FIELD(sensorTemperaturHysterese[0]), "-5" }, { FIELD(sensorTemperaturHysterese[5]), "3" } };
    // These ids are known but have no field in the record. They are passed over without counting
    // as malformed.
    QTest::newRow("ids 13-24 are not kept") << QByteArray() << QByteArray("d|5\r18|5\r")
        << Checks{ { FIELD(sensorKaliCH1P1[0]), "0" }, { FIELD(sensorSettings[0]), "0" },
                   { FIELD(sensorTemperaturHysterese[5]), "0" } };
    // Each word holds a point in the low half and a second, signed number in the high half:
    // ffff00c8 gives 200 and -1. The four groups of six ids begin at 19, 1f, 25 and 2b.
    QTest::newRow("calibration")
        << QByteArray() << QByteArray("19|ffff00c8\r1e|10002\r1f|3\r24|4\r25|5\r2a|6\r2b|7\r30|80000008\r")
        << Checks{ { FIELD(sensorKaliCH1P1[0]), "200" }, { FIELD(sensorKaliCH1K1[0]), "-1" },
                   { FIELD(sensorKaliCH1P1[5]), "2" }, { FIELD(sensorKaliCH1K1[5]), "1" },
                   { FIELD(sensorKaliCH1P2[0]), "3" }, { FIELD(sensorKaliCH1P2[5]), "4" },
                   { FIELD(sensorKaliCH2P1[0]), "5" }, { FIELD(sensorKaliCH2P1[5]), "6" },
                   { FIELD(sensorKaliCH2P2[0]), "7" }, { FIELD(sensorKaliCH2P2[5]), "8" },
                   { FIELD(sensorKaliCH2K2[5]), "-32768" } };
    // The year is the low half, the month starts at bit 16 and the day at bit 23, read as signed.
    // c8307e8 gives 25, 3 and 2024. An impossible day is printed as it comes, here -1, without a
    // check of the date.
    QTest::newRow("calibration date") << QByteArray() << QByteArray("31|c8307e8\r36|ff800000\r")
        << Checks{ { TEXT(sensorKaliDatum[0]), "25.3.2024" }, { TEXT(sensorKaliDatum[5]), "-1.0.0" } };
    // The high half counts hours, the low half the seconds beyond them: 10 hours and 125 s make
    // 36125 s. Hours are not wrapped into days, so 1000 hours print as 1000.
    QTest::newRow("hour counter") << QByteArray() << QByteArray("37|a007d\r3f|3e80000\r")
        << Checks{ { FIELD(aktorStundenzaehler[0]), "36125" }, { TEXT(aktorStundenzaehlerText[0]), "10:02:05 h:m:s" },
                   { FIELD(aktorStundenzaehler[8]), "3600000" }, { TEXT(aktorStundenzaehlerText[8]), "1000:00:00 h:m:s" } };
    // For function 4 with bit 15 of the second settings word this value, in tenths of a percent,
    // replaces the signal text that the state reply made.
    QTest::newRow("output signal of a regulation") << QByteArray("2a|4\r33|8000\r") << QByteArray("40|2ee\r")
        << Checks{ { FIELD(aktorGPVariable1[0]), "750" }, { TEXT(aktorAusgangssignalText[0]), "75.0 %" } };
    QTest::newRow("output signal negative") << QByteArray("2a|4\r33|8000\r") << QByteArray("40|fffffff6\r")
        << Checks{ { TEXT(aktorAusgangssignalText[0]), "-1.0 %" } };
    QTest::newRow("output signal text only with bit 15") << QByteArray("2a|4\r94|32\r") << QByteArray("40|2ee\r48|1\r")
        << Checks{ { FIELD(aktorGPVariable1[0]), "750" }, { TEXT(aktorAusgangssignalText[0]), "50 %" },
                   { FIELD(aktorGPVariable1[8]), "1" } };
    QTest::newRow("sensor settings") << QByteArray() << QByteArray("49|8\r4e|1\r")
        << Checks{ { FIELD(sensorSettings[0]), "8" }, { FIELD(sensorSettings[5]), "1" } };
    // For an oxygen sensor the high half is an unsigned offset, so fff0 is 65520. Level and
    // temperature sensors read the same bits as -16.
    QTest::newRow("offsets oxygen unsigned") << QByteArray("24|a0000\r") << QByteArray("4f|fff00010\r")
        << Checks{ { FIELD(sensorOffset2[0]), "16" }, { FIELD(sensorOffset1[0]), "65520" },
                   { FIELD(nullpunktTeich), "0" } };
    // Type 2 with function 3 also copies the offset into the pond's zero point. Functions 2 and 1
    // in the next rows fill the filter's and the prechamber's instead.
    QTest::newRow("offsets pond level") << QByteArray("24|20003\r") << QByteArray("4f|fff00010\r")
        << Checks{ { FIELD(sensorOffset2[0]), "16" }, { FIELD(sensorOffset1[0]), "-16" },
                   { FIELD(nullpunktTeich), "-16" }, { FIELD(nullpunktFilter), "0" }, { FIELD(nullpunktVorkammer), "0" } };
    QTest::newRow("offsets filter level") << QByteArray("24|30002\r") << QByteArray("4f|fff00010\r")
        << Checks{ { FIELD(nullpunktFilter), "-16" }, { FIELD(nullpunktTeich), "0" } };
    QTest::newRow("offsets prechamber level") << QByteArray("24|40001\r") << QByteArray("4f|fff00010\r")
        << Checks{ { FIELD(nullpunktVorkammer), "-16" } };
    QTest::newRow("offsets level with another function") << QByteArray("24|20009\r") << QByteArray("4f|fff00010\r")
        << Checks{ { FIELD(sensorOffset1[0]), "-16" }, { FIELD(nullpunktVorkammer), "0" },
                   { FIELD(nullpunktFilter), "0" }, { FIELD(nullpunktTeich), "0" } };
    // A temperature sensor with function 3 must not set the pond's zero point: the type has to be
    // a level sensor as well as the function fitting.
    QTest::newRow("offsets temperature") << QByteArray("24|290003\r") << QByteArray("4f|fff00010\r")
        << Checks{ { FIELD(sensorOffset1[0]), "-16" }, { FIELD(nullpunktTeich), "0" } };
    // The zero point is taken from whichever slot holds the level sensor, here the sixth, and not
    // from slot 1 alone.
    QTest::newRow("offsets slot 6") << QByteArray("29|20003\r") << QByteArray("54|ffe00001\r")
        << Checks{ { FIELD(sensorOffset1[5]), "-32" }, { FIELD(sensorOffset2[5]), "1" }, { FIELD(nullpunktTeich), "-32" } };
    QTest::newRow("operating counters") << QByteArray() << QByteArray("55|10005\r56|20007\r")
        << Checks{ { FIELD(betriebsstunden), "5" }, { FIELD(reinigungenGesamt), "7" } };
    // The barometer has no slot of its own on the device. Its line fills index 6 and sets name,
    // function and type to fixed values, so the screens can treat it like another sensor.
    QTest::newRow("barometer") << QByteArray() << QByteArray("59|1013\r")
        << Checks{ { FIELD(sensorValue1[6]), "1013" }, { FIELD(sensorValueT[6]), "0" },
                   { TEXT(sensorName[6]), "Barometer" }, { FIELD(sensorFunktion[6]), "12" }, { FIELD(sensorID[6]), "88" } };
    // This value is decimal but packed: 14091253 is 215 times 65536 plus 1013, temperature above
    // and pressure below.
    QTest::newRow("barometer with temperature") << QByteArray() << QByteArray("59|14091253\r")
        << Checks{ { FIELD(sensorValue1[6]), "1013" }, { FIELD(sensorValueT[6]), "215" } };
    // -1 has all bits set and shows the different signs of the halves: the pressure is unsigned,
    // 65535, the temperature signed, -1.
    QTest::newRow("barometer negative") << QByteArray() << QByteArray("59|-1\r")
        << Checks{ { FIELD(sensorValue1[6]), "65535" }, { FIELD(sensorValueT[6]), "-1" } };
    // Here ids 5e to 60 hold names 4 to 6. Id 5b names a recipient in the state reply but not in
    // this one, so it must leave name 1 empty.
    QTest::newRow("push names 4 to 6") << QByteArray() << QByteArray("5e|04:Max\r60|06:\r5b|01:No\r")
        << Checks{ { TEXT(alarmPushName[3]), "Max" }, { TEXT(alarmPushName[5]), "" }, { TEXT(alarmPushName[0]), "" } };
    // Each output has four intervals in a row, so the id is 64 hex plus 4 times the output plus
    // the interval: 68 is output 1, interval 0, and 87 is output 8, interval 3.
    QTest::newRow("multi-interval start and stop") << QByteArray() << QByteArray("64|1fe01e0\r65|3c\r68|1\r87|5a0000\r")
        << Checks{ { FIELD(aktorMultiStart[0][0]), "480" }, { TEXT(aktorMultiStartText[0][0]), "08:00 Uhr" },
                   { FIELD(aktorMultiStop[0][0]), "510" }, { TEXT(aktorMultiStopText[0][0]), "08:30 Uhr" },
                   { TEXT(aktorMultiStartText[0][1]), "01:00 Uhr" }, { FIELD(aktorMultiStart[1][0]), "1" },
                   { TEXT(aktorMultiStartText[8][3]), "00:00 Uhr" }, { TEXT(aktorMultiStopText[8][3]), "01:30 Uhr" } };
    // Pause and duration split at bit 14: 168005 is 5 minutes of pause and 90 seconds of duration.
    QTest::newRow("multi-interval duration and pause") << QByteArray() << QByteArray("88|168005\rab|3c0002\r")
        << Checks{ { FIELD(aktorMultiDauer[0][0]), "90" }, { FIELD(aktorMultiPause[0][0]), "5" },
                   { TEXT(aktorMultiDauerText[0][0]), "00:01:30 h:m:s" }, { TEXT(aktorMultiPauseText[0][0]), "00:05:00 h:m:s" },
                   { FIELD(aktorMultiDauer[8][3]), "240" }, { TEXT(aktorMultiPauseText[8][3]), "00:02:00 h:m:s" } };
    // a02d has bit 13 set in its low 14 bits, 202d. Firmware 160 reads that as 45 seconds, while
    // the stored number 8237 still includes the flag.
    QTest::newRow("multi-interval pause in seconds") << QByteArray("1|160\r") << QByteArray("88|16a02d\r")
        << Checks{ { FIELD(aktorMultiPause[0][0]), "8237" }, { TEXT(aktorMultiPauseText[0][0]), "00:00:45 h:m:s" } };
    QTest::newRow("multi-interval pause before firmware 154") << QByteArray("1|150\r") << QByteArray("88|16a02d\r")
        << Checks{ { TEXT(aktorMultiPauseText[0][0]), "137:17:00 h:m:s" } };
    // The high half is the length of the period, the low half the seconds switched on in it: e4d
    // hex is 3661, 01:01:01.
    QTest::newRow("statistics period") << QByteArray() << QByteArray("ac|7000e4d\r")
        << Checks{ { FIELD(aktorStatistikDauer[0]), "7" }, { FIELD(aktorStatistikEinschaltdauer[0]), "3661" },
                   { TEXT(aktorStatistikEinschaltdauerText[0]), "01:01:01 h:m:s" } };

    auto stats = [](const char *name, const char *line, const char *unit, const char *factor, const char *total,
                    const char *period) {
        // The fixed lines give round times to multiply with: a total of 10 hours (a in the high
        // half of id 37) and 3600 s, one hour, in the period. They come before the statistics line
        // because the totals are worked out when that line is read.
        QTest::newRow(name) << QByteArray() << (QByteArray("37|a0000\rac|e10\r") + line)
            << Checks{ { TEXT(aktorStatistikEinheitText[0]), QString::fromUtf8(unit) },
                       { TEXT(aktorStatistikFaktorText[0]), factor },
                       { TEXT(aktorStatistikUmrechnungGesamt[0]), QString::fromUtf8(total) },
                       { TEXT(aktorStatistikUmrechnungXTage[0]), QString::fromUtf8(period) } };
    };
    // The factor is the high half and the unit bits 8 to 15: 140150 gives 20 and unit 1. The rate
    // is per minute, so 10 hours are 600 minutes and 12000 l.
    stats("statistics l/min", "b5|140150\r", "l/min", "20", "12000.0 l", "1200.0 l");
    // Cubic metres per hour hold the factor in tenths: 19 hex is 25, shown as 2.5, and 10 hours
    // give 25.0 m³.
    stats("statistics m³/h", "b5|190200\r", "m³/h", "2.5", "25.0 m³", "2.5 m³");
    stats("statistics kg/h", "b5|50300\r", "kg/h", "5", "50.0 kg", "5.0 kg");
    stats("statistics kW/h", "b5|50400\r", "kW/h", "5", "50.0 kW", "5.0 kW");
    // Without a known unit the factor is shown in tenths, but the totals are formed from the raw
    // number: 25 times 10 hours is 250.0, not 25.0.
    stats("statistics without unit", "b5|190000\r", "--", "2.5", "250.0", "25.0");
    stats("statistics unknown unit", "b5|10900\r", "--", "0.1", "10.0", "1.0");
    // With no running time known the total is still written, as 0.0 with its unit. The low byte is
    // the maximum level (50 hex, 80 %) and the factor is unsigned, up to 65535.
    QTest::newRow("statistics fields") << QByteArray() << QByteArray("b5|140150\rbd|ffff0263\r")
        << Checks{ { FIELD(aktorAusgangMaxpegel[0]), "80" }, { TEXT(aktorAusgangMaxpegelText[0]), "80 %" },
                   { FIELD(aktorStatistikEinheit[0]), "1" }, { FIELD(aktorStatistikFaktor[0]), "20" },
                   { FIELD(aktorStatistikFaktor[8]), "65535" }, { TEXT(aktorAusgangMaxpegelText[8]), "99 %" },
                   { TEXT(aktorStatistikUmrechnungGesamt[0]), "0.0 l" } };

    // The low half belongs to the lower threshold and the high half to the upper. In the word from
    // ca on, the low half is the time for the value thresholds and the high half the one for the
    // temperature thresholds.
    QTest::newRow("temporary thresholds") << QByteArray() << QByteArray("be|ff9c0064\rc4|3e8ffec\rca|5a03e8\rcf|1\r")
        << Checks{ { FIELD(sensorSchwelleUTemp[0]), "100" }, { FIELD(sensorSchwelleOTemp[0]), "-100" },
                   { FIELD(sensorTemperaturSchwelleUTemp[0]), "-20" }, { FIELD(sensorTemperaturSchwelleOTemp[0]), "1000" },
                   { FIELD(sensorSchwelleBisTemp[0]), "1000" }, { FIELD(sensorTemperaturBisTemp[0]), "90" },
                   { FIELD(sensorSchwelleBisTemp[5]), "1" }, { FIELD(sensorTemperaturBisTemp[5]), "0" } };
    // The sensor's delay is the low half, the output's the high half, both unsigned and in
    // minutes: 65535 is 1092:15. There are just six such lines, so index 6 stays 0 for both.
    QTest::newRow("alarm delays") << QByteArray() << QByteArray("d0|5a0078\rd5|ffff0001\r")
        << Checks{ { FIELD(sensorAlarmDelay[0]), "120" }, { FIELD(aktorAlarmDelay[0]), "90" },
                   { TEXT(aktorAlarmDelayText[0]), "01:30 h:m:s" }, { FIELD(sensorAlarmDelay[5]), "1" },
                   { FIELD(aktorAlarmDelay[5]), "65535" }, { TEXT(aktorAlarmDelayText[5]), "1092:15 h:m:s" },
                   { FIELD(aktorAlarmDelay[6]), "0" }, { FIELD(sensorAlarmDelay[6]), "0" } };
    // Bit 0 is Monday and bit 6 Sunday, so 41 hex gives those two. A word of 0 stands for every
    // day and gets the longer text with commas.
    QTest::newRow("settings word 3") << QByteArray() << QByteArray("d6|41\rde|0\r")
        << Checks{ { FIELD(aktorSettings3[0]), "65" }, { TEXT(aktorWeekdays[0]), " Mo So " },
                   { TEXT(aktorWeekdays[8]), " Mo, Di, Mi, Do, Fr, Sa, So" } };
    QTest::newRow("alarm coupling") << QByteArray() << QByteArray("df|ffff1041\re7|3f\r")
        << Checks{ { FIELD(aktorAlarmKoppelSteckplaetze[0]), "4161" }, { FIELD(aktorAlarmKoppelSteckplaetze[8]), "63" } };
    // In the state reply, id 0 and an unreadable key set the serial number. Here they must not.
    QTest::newRow("ids outside the table are ignored") << QByteArray() << QByteArray("e8|5\r0|5\rzz|5\r-1|5\r")
        << Checks{ { FIELD(sno), "0" }, { FIELD(sensorTemperaturSchwelleU[0]), "0" } };
}

void tst_StateReply::extraStateLines()
{
    QFETCH(QByteArray, stateFirst);
    QFETCH(QByteArray, reply);
    QFETCH(Checks, checks);
    DeviceStruct r;
    // The state reply has to go first: types, functions and firmware must be in the record before
    // the extra-state lines are read.
    statereply::applyStateReply(stateFirst, r);
    const statereply::ExtraStateReplyResult result = statereply::applyExtraStateReply(reply, r, kToday, 0);
    QCOMPARE(result.linesSkipped, 0);
    verifyChecks(r, checks);
}

void tst_StateReply::maintenanceDate_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("sinceMaintenance");
    // The date packs day, month and year from the high byte down, the year counted from 2000:
    // d0c18 is 13, 12 and 24.
    QTest::newRow("past date") << QByteArray("58|d0c18\r57|7\r") << QDate(2025, 1, 1) << "13.12.2024" << 7;
    QTest::newRow("today") << QByteArray("58|d0c18\r57|7\r") << QDate(2024, 12, 13) << "13.12.2024" << 7;
    // A maintenance date later than today cannot be right, so dashes are shown and the count line
    // that follows is not taken over.
    QTest::newRow("future date") << QByteArray("58|d0c18\r57|7\r") << QDate(2024, 12, 12) << "---" << 0;
    // The count was stored before the date was judged, so it stays. A future date holds back a
    // count line that follows it, not an earlier one.
    QTest::newRow("count read before the future date") << QByteArray("57|7\r58|d0c18\r") << QDate(2024, 12, 12)
                                                        << "---" << 7;
    // A day or month that forms no calendar date is not taken for a future one. It is printed as
    // received, padded to two digits.
    QTest::newRow("day 0 counts as past") << QByteArray("58|c18\r") << QDate(2024, 1, 1) << "00.12.2024" << 0;
    QTest::newRow("month 13 counts as past") << QByteArray("58|10d18\r") << QDate(2024, 1, 1) << "01.13.2024" << 0;
    QTest::newRow("year 2000") << QByteArray("58|10100\r") << QDate(2024, 1, 1) << "01.01.2000" << 0;
}

void tst_StateReply::maintenanceDate()
{
    QFETCH(QByteArray, reply);
    QFETCH(QDate, today);
    DeviceStruct r;
    statereply::applyExtraStateReply(reply, r, today, 0);
    QTEST(r.wartungsDatum, "date");
    QTEST(r.reinigungenSeitWartung, "sinceMaintenance");
}

void tst_StateReply::weekdays_data()
{
    QTest::addColumn<quint32>("word");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    // Exactly 0, 127 and 255 give the fixed text for the whole week, with commas and shorter
    // English names than the list built from single bits.
    QTest::newRow("0") << 0u << " Mo, Di, Mi, Do, Fr, Sa, So" << " Mo, Tu, We, Th, Fr, Sa, Sun";
    QTest::newRow("127") << 127u << " Mo, Di, Mi, Do, Fr, Sa, So" << " Mo, Tu, We, Th, Fr, Sa, Sun";
    QTest::newRow("255") << 255u << " Mo, Di, Mi, Do, Fr, Sa, So" << " Mo, Tu, We, Th, Fr, Sa, Sun";
    QTest::newRow("Monday and Sunday") << 0x41u << " Mo So " << " Mo Sun ";
    QTest::newRow("Tuesday to Saturday") << 0x3Eu << " Di Mi Do Fr Sa " << " Tue Wed Thu Fri Sat ";
    // 17f has all seven weekday bits set but is none of the three special values, so the days are
    // listed one by one. The word is compared unmasked.
    QTest::newRow("all days plus bit 8") << 0x17Fu << " Mo Di Mi Do Fr Sa So " << " Mo Tue Wed Thu Fri Sat Sun ";
    // No bit from 0 to 6 is set and the word is not 0, so the leading blank is all that is left.
    QTest::newRow("no weekday bit") << 0x80u << " " << " ";
}

void tst_StateReply::weekdays()
{
    QFETCH(quint32, word);
    QFETCH(QString, german);
    QFETCH(QString, english);
    QCOMPARE(statereply::weekdayText(word, 0), german);
    QCOMPARE(statereply::weekdayText(word, 1), english);
    // A language number other than 0 falls back to English, here shown with 5.
    QCOMPARE(statereply::weekdayText(word, 5), english);
}

// The records of many devices hold the same switch times and durations: a text made
// once is handed out again as a shared copy, and the kept texts never change a result,
// also after more distinct values than are kept.
void tst_StateReply::repeatedTextsAreSharedAndStayRight()
{
    const QString a = disptext::clockText(390), b = disptext::clockText(390);
    QCOMPARE(a, QStringLiteral("06:30 Uhr"));
    // Equal data pointers prove that the second call returned a shared copy of the kept text and
    // did not build a new one.
    QCOMPARE(a.constData(), b.constData());
    QCOMPARE(statereply::weekdayText(0x41u, 0).constData(), statereply::weekdayText(0x41u, 0).constData());
    // The loop asks for 100 more values than are kept, and the expected text is built without the
    // store, so a wrong text handed out after the store has filled up is caught.
    for (int s = 0; s < disptext::SharedTexts::Limit + 100; ++s) {
        const QString expected = QString::asprintf("%02d:%02d:%02d h:m:s", s / 3600, s / 60 % 60, s % 60);
        if (disptext::durationSecondsText(s) != expected)
            QFAIL(qPrintable(QStringLiteral("%1 s gave %2").arg(s).arg(disptext::durationSecondsText(s))));
    }
    QCOMPARE(disptext::durationSecondsText(3600), QStringLiteral("01:00:00 h:m:s"));
    // 90 minutes and 90 seconds give different texts, and the loop has already asked for 90
    // seconds. Kept texts must therefore not be mixed up between the formats. Asking twice also
    // covers the kept copy.
    QCOMPARE(disptext::durationMinutesText(90), QStringLiteral("01:30:00 h:m:s"));
    QCOMPARE(disptext::durationMinutesText(90), QStringLiteral("01:30:00 h:m:s"));
    QCOMPARE(disptext::shortDurationText(75), QStringLiteral("01:15 m:s"));
    QCOMPARE(disptext::shortDurationText(75), QStringLiteral("01:15 m:s"));
}

void tst_StateReply::atMost232ExtraLinesAreRead()
{
    QByteArray filler;
    // Id e8 is the first past the table, so the fillers change nothing. 231 of them leave room for
    // one line that counts, and one more pushes that line out of reach.
    for (int i = 0; i < 231; ++i)
        filler += "e8|0\r";
    DeviceStruct r;
    statereply::ExtraStateReplyResult result = statereply::applyExtraStateReply(filler + "49|8\r", r, kToday, 0);
    QCOMPARE(r.sensorSettings[0], 8);
    QCOMPARE(result.linesRead, 232);
    DeviceStruct r2;
    statereply::applyExtraStateReply(filler + "e8|0\r49|8\r", r2, kToday, 0);
    QCOMPARE(r2.sensorSettings[0], 0);
}

void tst_StateReply::malformedExtraLinesAreSkipped()
{
    DeviceStruct r;
    // Both values are preset so that a line with an unreadable number can be seen to leave them
    // alone instead of writing 0.
    r.sensorValue1[6] = 1000;
    r.sensorSettings[0] = 3;
    const statereply::ExtraStateReplyResult result =
        statereply::applyExtraStateReply("$DeviceExtraState$49|zz\r59|high\rnothing\r4e|2\r$End$", r, kToday, 0);
    QCOMPARE(r.sensorSettings[0], 3);
    QCOMPARE(r.sensorSettings[5], 2);
    // The barometer keeps its value but is still named.
    QCOMPARE(r.sensorValue1[6], 1000);
    QCOMPARE(r.sensorName[6], QStringLiteral("Barometer"));
    // The barometer line counts as skipped although it set the name: 49, 59 and the line without
    // separator make three.
    QCOMPARE(result.linesSkipped, 3);
}

void tst_StateReply::simulatedDeviceRepliesParseCompletely()
{
    // The replies are built by the device simulator, so this test ties its format to the parsers.
    // If one of them changes an id or a packing, a skipped line or a wrong value shows it.
    SimDeviceModel m;
    m.serial = 40123;
    m.firmware = 180;
    m.clockText = QStringLiteral("08:15:00");
    m.outputs[0].hourCounterHours = 1234;
    m.outputs[0].hourCounterSeconds = 567;
    m.serviceDate = (13u << 16) | (12u << 8) | 24u;
    m.barometerPressure = 1013;
    m.barometerTemperature = -15;

    DeviceStruct r;
    const statereply::StateReplyResult state = statereply::applyStateReply(devsim::buildStateReply(m), r);
    QCOMPARE(state.linesSkipped, 0);
    // A longer reply would silently lose its last lines at the bound, so the simulator has to stay
    // below it.
    QVERIFY(state.linesRead <= statereply::MaxStateLines);
    QCOMPARE(r.sno, 40123);
    QCOMPARE(r.fw, 180);
    QCOMPARE(r.deviceType, 5);
    QCOMPARE(r.deviceTimestamp, QStringLiteral("08:15:00"));
    QCOMPARE(r.sensorName[0], QString::fromLatin1(m.sensors[0].name));
    QCOMPARE(r.aktorName[0], QString::fromLatin1(m.outputs[0].name));
    QVERIFY(state.hasPageReadEnd);
    QCOMPARE(state.pageReadEnd, m.logWriteAddress);

    const statereply::ExtraStateReplyResult extra =
        statereply::applyExtraStateReply(devsim::buildExtraStateReply(m), r, kToday, 1);
    QCOMPARE(extra.linesSkipped, 0);
    QVERIFY(extra.linesRead <= statereply::MaxExtraStateLines);
    QCOMPARE(r.aktorStundenzaehler[0], 1234u * 3600u + 567u);
    // 567 seconds are 9 minutes and 27 seconds, and the 1234 hours are printed without wrapping.
    QCOMPARE(r.aktorStundenzaehlerText[0], QStringLiteral("1234:09:27 h:m:s"));
    QCOMPARE(r.wartungsDatum, QStringLiteral("13.12.2024"));
    QCOMPARE(r.sensorValue1[6], 1013);
    QCOMPARE(r.sensorValueT[6], -15);
}

// ---------------------------------------------------------------------------
// the controller around the parsers

void tst_StateReply::firmware74GetsNoExtraStateRequest()
{
    Orvane o;
    // The cursor names the device whose reply is being handled. The reply itself carries no index,
    // so it must be set before the reply is passed in.
    OrvaneTestAccess::scheduler(o).setCursor(3);
    // The three values start out different from what a good reply sets, so the checks below show
    // that the reply changed them.
    ts::pinStatus(o)[3] = 1;
    ts::wlanStatus(o)[3] = 0;
    ts::records(o)[3].reachCount = 1;
    ts::setQueue(o, { "$DeviceState$$gs$$sc$" }, { 3 });
    QSignalSpy ok(&o, &Orvane::okReceived);

    OrvaneTestAccess::stateReply(o, "$DeviceState$1|74\r2|5\r1e|1000\r$End$");

    const DeviceStruct r = ts::records(o).at(3);
    QCOMPARE(r.fw, 74);
    QCOMPARE(r.reachCount, 3);
    QCOMPARE(ts::pinStatus(o).at(3), 0);
    QCOMPARE(ts::wlanStatus(o).at(3), 1);
    QCOMPARE(ts::statusClass(o).at(3), 1);
    QCOMPARE(ok.count(), 1);
    // The answered command is still queued: handling the reply does not remove it, and for
    // firmware 74 nothing is added behind it.
    QCOMPARE(ts::queue(o), QList<QByteArray>({ "$DeviceState$$gs$$sc$" }));
    // Other devices are untouched.
    QCOMPARE(ts::records(o).at(2).fw, 0);
    QCOMPARE(ts::wlanStatus(o).at(2), 0);
}

void tst_StateReply::firmware75QueuesTheExtraStateRequestBehindTheAnsweredCommand()
{
    Orvane o;
    OrvaneTestAccess::scheduler(o).setCursor(1);
    // The flag starts set so that the check below can show that this reply clears it.
    OrvaneTestAccess::pollFlags(o).waitForExtraState = true;
    ts::setQueue(o, { "$DeviceState$$gs$$sc$" }, { 1 });

    OrvaneTestAccess::stateReply(o, "$DeviceState$1|75\rb6|1a2340\r$End$");

    QCOMPARE(ts::queue(o),
             QList<QByteArray>({ "$DeviceState$$gs$$sc$", "$DeviceExtraState$$gs$$sc$" }));
    // The new request carries the index of the device that answered. The commands and their device
    // indexes are parallel lists and have to grow together.
    QCOMPARE(ts::queueDevices(o), QList<int>({ 1, 1 }));
    QVERIFY(!OrvaneTestAccess::pollFlags(o).waitForExtraState);
    QCOMPARE(ts::logWriteAddress(o, 1), 0x1a2340);
}

void tst_StateReply::pendingNameWriteGoesOutFirstAndTheListIsSaved()
{
    Orvane o;
    QList<DeviceConnEntry> saved;
    for (int i = 0; i < 3; ++i) {
        DeviceConnEntry e;
        e.name = QStringLiteral("Device %1").arg(i);
        saved << e;
    }
    // The dollar sign shows the difference between the two uses of the name: it is dropped from
    // the command but stays in the saved entry.
    saved[2].name = QStringLiteral("Teich$1");
    saved[2].saveDeviceName = true;
    ts::devices(o) = saved;
    OrvaneTestAccess::scheduler(o).setCursor(2);

    OrvaneTestAccess::stateReply(o, "$DeviceState$1|180\r$End$");

    QCOMPARE(ts::queue(o),
             QList<QByteArray>({ "$emas$$d7$Teich1$ws$$sc$", "$DeviceExtraState$$gs$$sc$" }));
    // Clearing the flag makes the write happen once. If it stayed set, each later state reply
    // would queue the name again.
    QVERIFY(!ts::devices(o).at(2).saveDeviceName);
    QCOMPARE(ts::devices(o).at(2).name, QStringLiteral("Teich$1"));

    // The next state reply writes the name no more.
    ts::clearQueue(o);
    // Firmware 74 is used so that no extra-state request is queued, and an empty queue then proves
    // that the name was not written a second time.
    OrvaneTestAccess::stateReply(o, "$DeviceState$1|74\r$End$");
    QVERIFY(ts::queue(o).isEmpty());
}

void tst_StateReply::shownDeviceIsNotAcknowledged()
{
    Orvane o;
    OrvaneTestAccess::scheduler(o).setCursor(4);
    // Both fields are needed for device 4 to count as the one on screen, whose reply is then not
    // acknowledged with okReceived.
    OrvaneTestAccess::screen(o).selected = 4;
    OrvaneTestAccess::screen(o).stopReadAll = true;
    OrvaneTestAccess::pollFlags(o).waitForExtraState = true;
    QSignalSpy ok(&o, &Orvane::okReceived);

    OrvaneTestAccess::stateReply(o, "$DeviceState$1|80\r$End$");
    QCOMPARE(ok.count(), 0);
    QCOMPARE(ts::queue(o), QList<QByteArray>({ "$DeviceExtraState$$gs$$sc$" }));

    // Another device while one is shown is acknowledged.
    OrvaneTestAccess::scheduler(o).setCursor(5);
    OrvaneTestAccess::stateReply(o, "$DeviceState$1|80\r$End$");
    QCOMPARE(ok.count(), 1);

    // The extra-state reply never acknowledges.
    OrvaneTestAccess::extraStateReply(o, "$DeviceExtraState$49|1\r$End$");
    QCOMPARE(ok.count(), 1);
}

void tst_StateReply::replyForNoDeviceChangesNothing()
{
    Orvane o;
    QSignalSpy ok(&o, &Orvane::okReceived);
    // The saved list is empty, so an index is valid only within the 200 prepared records. 200 is
    // the first one past them, and the negative and very large ones must neither be used as an
    // index nor make the lists grow.
    for (int index : { -1, -200, 200, 100000 }) {
        OrvaneTestAccess::scheduler(o).setCursor(index);
        OrvaneTestAccess::stateReply(o, "$DeviceState$1|180\r$End$");
        OrvaneTestAccess::extraStateReply(o, "$DeviceExtraState$49|1\r$End$");
    }
    QCOMPARE(ok.count(), 0);
    QVERIFY(ts::queue(o).isEmpty());
    QCOMPARE(ts::records(o).size(), 200);
    QCOMPARE(ts::pinStatus(o).size(), 200);
    QCOMPARE(ts::wlanStatus(o).size(), 200);
}

void tst_StateReply::replyBeyondTheRecordsGrowsThem()
{
    Orvane o;
    // Index 205 lies beyond the 200 prepared records but inside the saved list of 206, which makes
    // it a real device. That is the difference from the test before, where nothing may grow.
    QList<DeviceConnEntry> saved(206);
    ts::devices(o) = saved;
    OrvaneTestAccess::scheduler(o).setCursor(205);

    OrvaneTestAccess::stateReply(o, "$DeviceState$1|74\r1e|1\r$End$");

    QCOMPARE(ts::records(o).size(), 206);
    QCOMPARE(ts::records(o).at(205).fw, 74);
    // The records added in between keep their defaults, so growing for one device does not make up
    // data for the others.
    QCOMPARE(ts::records(o).at(203).fw, 0);
    // value() gives 0 for an index out of range instead of asserting, so a status list that did
    // not grow fails as a plain mismatch.
    QCOMPARE(ts::wlanStatus(o).value(205), 1);
    QCOMPARE(ts::pinStatus(o).value(205), 0);
    QCOMPARE(ts::statusClass(o).value(205), 3);
}

void tst_StateReply::extraStateReplyUsesTheInjectedDateAndLanguage()
{
    Orvane o;
    OrvaneTestAccess::scheduler(o).setCursor(0);
    ts::pinStatus(o)[0] = 1;
    OrvaneTestAccess::appSettings(o).language = 1;
    // The day before the reported 13.12.2024 makes the date a future one. The date and the
    // language come from the controller here, not from arguments of the test.
    OrvaneTestAccess::replies(o).today = QDate(2024, 12, 12);
    const QByteArray reply("$DeviceExtraState$58|d0c18\rd6|41\r$End$");

    OrvaneTestAccess::extraStateReply(o, reply);
    DeviceStruct r = ts::records(o).at(0);
    QCOMPARE(r.wartungsDatum, QStringLiteral("---"));
    QCOMPARE(r.aktorWeekdays[0], QStringLiteral(" Mo Sun "));
    // An extra-state reply counts as a sign of life as well: it restores the reach count, clears
    // the PIN status and marks the device as connected, but queues nothing further.
    QCOMPARE(r.reachCount, 3);
    QCOMPARE(ts::pinStatus(o).at(0), 0);
    QCOMPARE(ts::wlanStatus(o).at(0), 1);
    QVERIFY(ts::queue(o).isEmpty());

    // One day later the same reply is no longer in the future, so the dashes must give way to the
    // date. This shows that the day is read anew for each reply.
    OrvaneTestAccess::replies(o).today = QDate(2024, 12, 13);
    OrvaneTestAccess::extraStateReply(o, reply);
    QCOMPARE(ts::records(o).at(0).wartungsDatum, QStringLiteral("13.12.2024"));
}

// The tests call the parsers and the controller's reply handling directly, so a QCoreApplication
// without a display is enough.
QTEST_GUILESS_MAIN(tst_StateReply)
#include "tst_statereply.moc"
