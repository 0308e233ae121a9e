// Sensor value, threshold, calibration, status and time texts of one sensor
// slot, and the six detail signals of the current sensor.
#include <QtTest>

#include <functional>

#include "orvane.h"
#include "orvanetestsetup.h"
#include "records.h"
#include "sensortext.h"
#include "testlog.h"

namespace {

// Short names of the 25 texts, in output order.
const char *const kNames[] = { "V1", "V2", "VT", "U", "O", "H", "TU", "TO", "TH", "Status",
                               "C1P1", "C1K1", "C1P2", "C1K2", "C2P1", "C2K1", "C2P2", "C2K2",
                               "UTmp", "OTmp", "Bis", "TUTmp", "TOTmp", "TBis", "Delay" };

// Turns the struct into a map so that a data row can list just the texts it cares about and a
// failure can name the one that differs.
QMap<QString, QString> byName(const SensorTexts &t)
{
    // The order has to match kNames entry by entry; two swapped pointers would report one text
    // under the name of another. The pointers lead into t and are used before it goes away.
    const QString *values[] = { &t.strV1, &t.strV2, &t.strVT, &t.schwelleU, &t.schwelleO, &t.hysterese,
                                &t.temperaturSchwelleU, &t.temperaturSchwelleO, &t.temperaturHysterese,
                                &t.status, &t.kaliCH1P1, &t.kaliCH1K1, &t.kaliCH1P2, &t.kaliCH1K2,
                                &t.kaliCH2P1, &t.kaliCH2K1, &t.kaliCH2P2, &t.kaliCH2K2, &t.schwelleUTemp,
                                &t.schwelleOTemp, &t.schwelleBisTemp, &t.temperaturSchwelleUTemp,
                                &t.temperaturSchwelleOTemp, &t.temperaturSchwelleBisTemp, &t.alarmDelay };
    QMap<QString, QString> m;
    // 25 is the length of both arrays, so a new text needs an entry in each of them and a higher
    // bound here.
    for (int i = 0; i < 25; ++i)
        m.insert(QString::fromLatin1(kNames[i]), *values[i]);
    return m;
}

// Raw values of one sensor slot; unset fields are 0.
struct Slot
{
    // The zero defaults let a row set just the values it tests. Status, alarm delay and end times
    // are not part of this struct and have tests of their own.
    int function = 0, id = 0, settings = 0;
    // A status word of the whole device, not of the slot; the redox case depends on it.
    quint32 periph = 0;
    int v1 = 0, v2 = 0, vt = 0;
    int lo = 0, hi = 0, hyst = 0, tmplo = 0, tmphi = 0;
    int tlo = 0, thi = 0, thyst = 0, tmptlo = 0, tmpthi = 0;
    int c1p1 = 0, c1k1 = 0, c1p2 = 0, c1k2 = 0, c2p1 = 0, c2k1 = 0, c2p2 = 0, c2k2 = 0;
};

constexpr int kSlot = 2; // a slot other than 0, so a slot mix-up shows

// Builds a record whose slot kSlot holds the given raw values. Fields without a counterpart in
// Slot keep the record's defaults.
DeviceStruct recordWith(const Slot &s)
{
    DeviceStruct r;
    r.kvtPeripherieStatus = s.periph;
    r.sensorFunktion[kSlot] = s.function;
    r.sensorID[kSlot] = s.id;
    r.sensorSettings[kSlot] = s.settings;
    r.sensorValue1[kSlot] = s.v1;
    r.sensorValue2[kSlot] = s.v2;
    r.sensorValueT[kSlot] = s.vt;
    r.sensorSchwelleU[kSlot] = s.lo;
    r.sensorSchwelleO[kSlot] = s.hi;
    r.sensorHysterese[kSlot] = s.hyst;
    r.sensorSchwelleUTemp[kSlot] = s.tmplo;
    r.sensorSchwelleOTemp[kSlot] = s.tmphi;
    r.sensorTemperaturSchwelleU[kSlot] = s.tlo;
    r.sensorTemperaturSchwelleO[kSlot] = s.thi;
    r.sensorTemperaturHysterese[kSlot] = s.thyst;
    r.sensorTemperaturSchwelleUTemp[kSlot] = s.tmptlo;
    r.sensorTemperaturSchwelleOTemp[kSlot] = s.tmpthi;
    r.sensorKaliCH1P1[kSlot] = s.c1p1;
    r.sensorKaliCH1K1[kSlot] = s.c1k1;
    r.sensorKaliCH1P2[kSlot] = s.c1p2;
    r.sensorKaliCH1K2[kSlot] = s.c1k2;
    r.sensorKaliCH2P1[kSlot] = s.c2p1;
    r.sensorKaliCH2K1[kSlot] = s.c2k1;
    r.sensorKaliCH2P2[kSlot] = s.c2p2;
    r.sensorKaliCH2K2[kSlot] = s.c2k2;
    // Other slots hold values that would show if the wrong slot were read.
    for (int other : { 0, 1, 3 }) {
        // Read by mistake, such a slot would appear as a temperature of 99.9 °C.
        r.sensorFunktion[other] = 9;
        r.sensorValue1[other] = 9999;
    }
    return r;
}

using Expect = QMap<QString, QString>;

// Stands for a calibration or temperature field the sensor does not have.
const QString kDash = QStringLiteral("--");
// Stands for a measured value or a main threshold the sensor does not have.
const QString kBlank = QStringLiteral(" ");

// Expectation for sensors without calibration: the four fields of both channels show the same
// text.
Expect allCalibration(const QString &text)
{
    Expect e;
    for (const char *n : { "C1P1", "C1K1", "C1P2", "C1K2", "C2P1", "C2K1", "C2P2", "C2K2" })
        e.insert(QString::fromLatin1(n), text);
    return e;
}

// Leaves out TBis on purpose: that end time is formatted for each function, even where the
// temperature thresholds show dashes.
Expect temperatureBlock(const QString &text)
{
    Expect e;
    for (const char *n : { "TU", "TO", "TH", "TUTmp", "TOTmp" })
        e.insert(QString::fromLatin1(n), text);
    return e;
}

// Entries of b replace those of a under the same key. a is taken by value, so the caller's map is
// not changed.
Expect merged(Expect a, const Expect &b)
{
    for (auto it = b.begin(); it != b.end(); ++it)
        a.insert(it.key(), it.value());
    return a;
}

} // namespace

// Lets a Slot travel in a QVariant as a test data column. The macro specialises a Qt template and
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Slot)

class tst_SensorText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void functionTexts_data();
    void functionTexts();
    void statusTexts_data();
    void statusTexts();
    void timeTexts_data();
    void timeTexts();
    void sensorTypeNames_data();
    void sensorTypeNames();
    void slotOutsideTheRecordGivesPresets();
    void controllerSlotWritesAllTwentyFiveTexts();
    void detailSignalsComeInOrderWithTheirTexts();
    void detailSignalsNeedAValidDeviceAndSlot();
};

// Each row gives raw slot values and the texts expected from them. Keys left out of the
// expectation are not compared, so the short rows pin down one detail each.
void tst_SensorText::functionTexts_data()
{
    QTest::addColumn<Slot>("slot");
    QTest::addColumn<Expect>("expect");

    // Temperature: value 1 truncated to tenths first, then divided as a float.
    {
        // 2345 becomes 234 and then 23.4, where rounding would give 23.5. Calibration points are
        // tenths (215 is 21.5) and coefficients are shown raw. v2 and tlo are set although this
        // type has one channel, to show that they stay hidden.
        Slot s; s.function = 9; s.id = 41; s.v1 = 2345; s.v2 = 1987; s.lo = 2550; s.hi = 3080; s.hyst = 50;
        s.tmplo = 1000; s.tmphi = -250; s.c1p1 = 215; s.c1k1 = 1234; s.c1p2 = 300; s.c1k2 = -7; s.tlo = 999;
        QTest::newRow("temperature single") << s << merged(merged(Expect{
            { "V1", "23.4 °C" }, { "V2", " " }, { "VT", " " },
            { "U", "25.5 °C" }, { "O", "30.8 °C" }, { "H", "0.5 °C" }, { "UTmp", "10.0 °C" }, { "OTmp", "-2.5 °C" },
            { "C1P1", "21.5 °C" }, { "C1K1", "1234" }, { "C1P2", "30.0 °C" }, { "C1K2", "-7" },
            { "C2P1", "--" }, { "C2K1", "--" }, { "C2P2", "--" }, { "C2K2", "--" } }, temperatureBlock(kDash)), {});
    }
    {
        // Integer division truncates towards zero, so -5 / 10 is 0 and the text carries no minus
        // sign.
        Slot s; s.function = 9; s.id = 41; s.v1 = -5;
        QTest::newRow("temperature -5 truncates to 0") << s << Expect{ { "V1", "0.0 °C" } };
    }
    {
        // Type 42 has a second channel: v2, the second calibration pair and the temperature
        // thresholds now appear. 1987 becomes 198 and then 19.8, and -120 becomes -1.2.
        Slot s; s.function = 9; s.id = 42; s.v1 = 2345; s.v2 = 1987; s.c2p1 = 100; s.c2k1 = 7; s.c2p2 = -25; s.c2k2 = 8;
        s.tlo = 1500; s.thi = 2750; s.thyst = 100; s.tmptlo = -120; s.tmpthi = 3000;
        QTest::newRow("temperature dual") << s << Expect{
            { "V1", "23.4 °C" }, { "V2", "19.8 °C" }, { "VT", " " },
            { "C2P1", "10.0 °C" }, { "C2K1", "7" }, { "C2P2", "-2.5 °C" }, { "C2K2", "8" },
            { "TU", "15.0 °C" }, { "TO", "27.5 °C" }, { "TH", "1.0 °C" }, { "TUTmp", "-1.2 °C" }, { "TOTmp", "30.0 °C" } };
    }
    // Levels: value and reference as floats, thresholds truncated to centimetres.
    for (int function : { 1, 2, 3, 4, 18 }) {
        // The value keeps its tenths (1234 is 123.4) while a threshold loses them: 1299 gives 129,
        // -15 gives -1 and 5 gives 0. c1p1 and tlo are set but have to stay dashes.
        Slot s; s.function = function; s.id = 2; s.v1 = 1234; s.vt = 567; s.lo = 1299; s.hi = 20; s.hyst = -15;
        s.tmplo = 5; s.tmphi = 3001; s.c1p1 = 44; s.tlo = 77;
        QTest::newRow(qPrintable(QStringLiteral("level function %1").arg(function))) << s << merged(merged(Expect{
            { "V1", "abs.: 123.4 cm" }, { "V2", " " }, { "VT", "ref.: 56.7 cm" },
            { "U", "129 cm" }, { "O", "2 cm" }, { "H", "-1 cm" }, { "UTmp", "0 cm" }, { "OTmp", "300 cm" } },
            allCalibration(kDash)), temperatureBlock(kDash));
    }
    // Conductivity, three type groups.
    {
        // Value and thresholds are divided by 10 and cut (12345 gives 1234), while the hysteresis
        // is shown as it is (25). Salinity is in hundredths, 3456 being 34.56, and the points of
        // channel 2 are temperatures in tenths.
        Slot s; s.function = 5; s.id = 56; s.v1 = 12345; s.v2 = 3456; s.vt = 2345; s.lo = 5000; s.hi = 12349;
        s.hyst = 25; s.tmplo = 99; s.tmphi = 10; s.c1p1 = 1413; s.c1k1 = -20; s.c1p2 = 12880; s.c1k2 = 3;
        s.c2p1 = 250; s.c2k1 = 5; s.c2p2 = 300; s.c2k2 = 9; s.tlo = 2000; s.thi = 3000; s.thyst = 50;
        s.tmptlo = 1000; s.tmpthi = 1;
        QTest::newRow("conductivity 56") << s << Expect{
            { "V1", "1234 uS/cm" }, { "V2", "34.56 PSU" }, { "VT", "23.4 °C" },
            { "U", "500 uS/cm" }, { "O", "1234 uS/cm" }, { "H", "25 uS/cm" }, { "UTmp", "9 uS/cm" }, { "OTmp", "1 uS/cm" },
            { "C1P1", "1413 uS/cm" }, { "C1K1", "-20" }, { "C1P2", "12880 uS/cm" }, { "C1K2", "3" },
            { "C2P1", "25.0 °C" }, { "C2K1", "5" }, { "C2P2", "30.0 °C" }, { "C2K2", "9" },
            { "TU", "20.0 °C" }, { "TO", "30.0 °C" }, { "TH", "0.5 °C" }, { "TUTmp", "10.0 °C" }, { "TOTmp", "0.0 °C" } };
    }
    for (int id : { 59, 54 }) {
        // Salinity is rounded to one decimal here, 34.56 giving 34.6, while the thresholds are
        // cut, 555 giving 55. The coefficients become currents at 1638 steps per mA: 6552 / 1638 =
        // 4.00 and 3276 / 1638 = 2.00.
        Slot s; s.function = 5; s.id = id; s.v1 = 523; s.v2 = 3456; s.vt = 199; s.lo = 555; s.hi = 1000; s.hyst = 19;
        s.tmplo = -15; s.tmphi = 9; s.c1p1 = 12885; s.c1p2 = -1; s.c1k1 = 6552; s.c1k2 = 3276; s.c2p1 = 205;
        QTest::newRow(qPrintable(QStringLiteral("conductivity %1").arg(id))) << s << Expect{
            { "V1", "52.3 mS/cm" }, { "V2", "34.6 PSU" }, { "VT", "1.9 °C" },
            { "U", "55 mS/cm" }, { "O", "100 mS/cm" }, { "H", "1 mS/cm" }, { "UTmp", "-1 mS/cm" }, { "OTmp", "0 mS/cm" },
            // point 2 is the low 16 bits unsigned: 65535 / 10
            { "C1P1", "1288.5 mS/cm" }, { "C1P2", "6553.5 mS/cm" }, { "C1K1", "4.00mA" }, { "C1K2", "2.00mA" },
            { "C2P1", "20.5 °C" }, { "C2K1", "0" } };
    }
    {
        // 12345670 / 10 = 1234567 needs more than six significant digits, so the number switches
        // to exponent form. Point 1 is not cut to 16 bits as point 2 is.
        Slot s; s.function = 5; s.id = 59; s.c1p1 = 12345670;
        QTest::newRow("conductivity 59 general notation") << s << Expect{ { "C1P1", "1.23457e+06 mS/cm" } };
    }
    {
        // Here the thresholds are multiplied by 10, so 150 gives 1500. 12345 is cut to 12.34, but
        // calibration point 12880 is rounded to 12.9. Point 2 keeps its low 16 bits: 0x10000 + 500
        // leaves 500, shown as 0.5.
        Slot s; s.function = 5; s.id = 55; s.v1 = 12345; s.v2 = 0; s.lo = 150; s.hi = -3; s.hyst = 3; s.tmplo = 0;
        s.tmphi = 7; s.c1p1 = 12880; s.c1p2 = 0x10000 + 500; s.c1k1 = 77; s.c1k2 = -77; s.c2p2 = 10; s.c2k2 = 4;
        QTest::newRow("conductivity other type") << s << Expect{
            { "V1", "12.34 mS/cm" }, { "V2", "0.00 PSU" }, { "VT", "0.0 °C" },
            { "U", "1500 uS/cm" }, { "O", "-30 uS/cm" }, { "H", "30 uS/cm" }, { "UTmp", "0 uS/cm" }, { "OTmp", "70 uS/cm" },
            { "C1P1", "12.9 mS/cm" }, { "C1P2", "0.5 mS/cm" }, { "C1K1", "77" }, { "C1K2", "-77" },
            { "C2P2", "1.0 °C" }, { "C2K2", "4" }, { "TU", "0.0 °C" } };
    }
    for (int id : { 57, 58 }) {
        // The reverse of type 56: the thresholds are shown raw (150) and the hysteresis is divided
        // by 10 and cut, so 35 gives 3.
        Slot s; s.function = 5; s.id = id; s.lo = 150; s.hi = 2000; s.hyst = 35; s.tmplo = -4; s.tmphi = 900;
        QTest::newRow(qPrintable(QStringLiteral("conductivity %1 thresholds").arg(id))) << s << Expect{
            { "U", "150 uS/cm" }, { "O", "2000 uS/cm" }, { "H", "3 uS/cm" }, { "UTmp", "-4 uS/cm" }, { "OTmp", "900 uS/cm" } };
    }
    {
        // Pressure values pass through unscaled. v2, vt, c1p1 and tlo are non-zero so that a field
        // shown by mistake would not pass for an empty one.
        Slot s; s.function = 6; s.v1 = 1013; s.v2 = 5; s.vt = 5; s.lo = -50; s.hi = 2500; s.hyst = 10; s.tmplo = 1;
        s.tmphi = 2; s.c1p1 = 5; s.tlo = 5;
        QTest::newRow("pressure") << s << merged(merged(Expect{
            { "V1", "1013 mbar" }, { "V2", " " }, { "VT", " " },
            { "U", "-50 mbar" }, { "O", "2500 mbar" }, { "H", "10 mbar" }, { "UTmp", "1 mbar" }, { "OTmp", "2 mbar" } },
            allCalibration(kDash)), temperatureBlock(kDash));
    }
    {
        // Values and thresholds are thousandths of a pH, calibration points hundredths. The
        // millivolts are the raw coefficient divided by 16 and cut: -950 / 16 = -59.4 gives -59,
        // and 2800 / 16 = 175. A v2 of 0 leaves the second text blank.
        Slot s; s.function = 7; s.v1 = 7234; s.v2 = 0; s.lo = 6500; s.hi = 8000; s.hyst = 100; s.tmplo = 7000;
        s.tmphi = -1000; s.c1p1 = 700; s.c1k1 = -950; s.c1p2 = 401; s.c1k2 = 2800; s.c2p1 = 5;
        QTest::newRow("pH, no alkalinity") << s << merged(Expect{
            { "V1", "7.23" }, { "V2", " " }, { "VT", " " },
            { "U", "6.50" }, { "O", "8.00" }, { "H", "0.10" }, { "UTmp", "7.00" }, { "OTmp", "-1.00" },
            { "C1P1", "7.00 pH" }, { "C1K1", "-59 mV" }, { "C1P2", "4.01 pH" }, { "C1K2", "175 mV" },
            { "C2P1", "--" }, { "C2K1", "--" }, { "C2P2", "--" }, { "C2K2", "--" } }, temperatureBlock(kDash));
    }
    {
        Slot s; s.function = 7; s.v2 = 1234;
        QTest::newRow("pH with alkalinity, no blank before the unit") << s << Expect{ { "V2", "12.3mg/l" } };
    }
    {
        // 0x40 is bit 6 of the peripheral word, and the rH value appears when it is set.
        // Coefficients are sixteenths of a millivolt: 4000 / 16 = 250, and -17 / 16 is cut to -1.
        Slot s; s.function = 8; s.v1 = 3456; s.v2 = 150; s.periph = 0x40; s.lo = 2999; s.hi = -15; s.hyst = 100;
        s.c1p1 = 468; s.c1k1 = 4000; s.c1p2 = -20; s.c1k2 = -17;
        QTest::newRow("redox with pH sensor present") << s << merged(Expect{
            { "V1", "345 mV" }, { "V2", "1.5 rH" }, { "VT", " " },
            { "U", "299 mV" }, { "O", "-1 mV" }, { "H", "10 mV" },
            { "C1P1", "468 mV" }, { "C1K1", "250 mV" }, { "C1P2", "-20 mV" }, { "C1K2", "-1 mV" },
            { "C2P1", "--" }, { "C2K2", "--" } }, temperatureBlock(kDash));
    }
    {
        // 0xBF sets the low byte except bit 6, so the rH text has to stay blank although v2 holds
        // a value and the neighbouring bits are on.
        Slot s; s.function = 8; s.v1 = 3456; s.v2 = 150; s.periph = 0xBF;
        QTest::newRow("redox without pH sensor") << s << Expect{ { "V2", " " } };
    }
    {
        // The calibration fields are used differently here: the P texts are fixed labels and the
        // raw points land in the K texts, so c1p1 = -1234 shows as -12.34° under C1K1. The raw
        // coefficients 1 and 2 do not appear. 8765 is cut to 8.7.
        Slot s; s.function = 10; s.id = 10; s.v1 = 987; s.v2 = 8765; s.vt = 1855; s.lo = 650; s.hi = 1234; s.hyst = 5;
        s.tmplo = 0; s.tmphi = 99; s.c1p1 = -1234; s.c1p2 = 5678; s.c2p1 = 205; s.c2p2 = 300; s.c1k1 = 1; s.c2k1 = 2;
        s.tlo = 1050; s.thi = 2500; s.thyst = 20; s.tmptlo = 0; s.tmpthi = -500;
        QTest::newRow("oxygen, alarm in %a.s.") << s << Expect{
            { "V1", "98 %a.s." }, { "V2", "8.7 mg/l" }, { "VT", "18.5 °C" },
            { "U", "65 %a.s." }, { "O", "123 %a.s." }, { "H", "0 %a.s." }, { "UTmp", "0 %a.s." }, { "OTmp", "9 %a.s." },
            { "C1P1", "0 %a.s." }, { "C1K1", "-12.34°" }, { "C1P2", "100 %a.s." }, { "C1K2", "56.78°" },
            { "C2P1", "T0" }, { "C2K1", "20.5 °C" }, { "C2P2", "T1" }, { "C2K2", "30.0 °C" },
            { "TU", "10.5 °C" }, { "TO", "25.0 °C" }, { "TH", "0.2 °C" }, { "TUTmp", "0.0 °C" }, { "TOTmp", "-5.0 °C" } };
        // Bit 3 switches the thresholds to mg/l. The same raw 650 that read 65 %a.s. is now 6.5,
        // and 99 is rounded to 1.0 instead of cut. The earlier row holds its own copy of s and is
        // not affected.
        s.settings = 0x8;
        QTest::newRow("oxygen, alarm in mg/l") << s << Expect{
            { "U", "6.5 mg/l" }, { "O", "12.3 mg/l" }, { "H", "0.1 mg/l" }, { "UTmp", "0.0 mg/l" }, { "OTmp", "1.0 mg/l" } };
    }
    {
        // The temperature of this sensor is in tenths, 215 being 21.5, unlike the hundredths of
        // most other rows. lo = 900 is set to show that thresholds are not formatted.
        Slot s; s.function = 12; s.id = 88; s.v1 = 1013; s.v2 = 4; s.vt = 215; s.lo = 900; s.tlo = 5;
        QTest::newRow("barometer leaves thresholds preset") << s << merged(merged(Expect{
            { "V1", "1013 mbar" }, { "V2", " " }, { "VT", "21.5 °C" },
            { "U", " " }, { "O", " " }, { "H", " " }, { "UTmp", "--" }, { "OTmp", "--" } },
            allCalibration(kDash)), temperatureBlock(kDash));
    }
    {
        // Hundredths with two decimals throughout: -1 gives -0.01 and 99999 gives 999.99.
        Slot s; s.function = 15; s.v1 = 1234; s.lo = 500; s.hi = -1; s.hyst = 50; s.tmplo = 1; s.tmphi = 99999;
        QTest::newRow("CO2") << s << Expect{
            { "V1", "12.34 mg/l" }, { "V2", " " }, { "VT", " " },
            { "U", "5.00 mg/l" }, { "O", "-0.01 mg/l" }, { "H", "0.50 mg/l" }, { "UTmp", "0.01 mg/l" }, { "OTmp", "999.99 mg/l" },
            { "C1P1", "--" } };
    }
    {
        // Type 61 puts m³/h first and l/min second, both in hundredths and rounded: 5678 gives
        // 56.8.
        Slot s; s.function = 20; s.id = 61; s.v1 = 1234; s.v2 = 5678; s.vt = 1234; s.lo = 250; s.hi = 1000;
        QTest::newRow("flow type 61") << s << Expect{
            { "V1", "12.3 m³/h" }, { "V2", "56.8 l/min" }, { "VT", "12.3 °C" }, { "U", "2.5 m³/h" }, { "O", "10.0 m³/h" },
            { "C1P1", "--" }, { "TU", "--" } };
    }
    {
        // Bit 0 makes the second value a flow in thousandths: 4567 is 4.567 and rounds to 4.6
        // m³/h. Thresholds are hundredths, so 5 rounds to 0.1 and 1 to 0.0. vt is hidden for this
        // type.
        Slot s; s.function = 20; s.id = 6; s.settings = 0x1; s.v1 = 123; s.v2 = 4567; s.vt = 99; s.lo = 250; s.hi = 1;
        s.hyst = 30; s.tmplo = 0; s.tmphi = 5;
        QTest::newRow("flow type 6, m³/h") << s << Expect{
            { "V1", "12.3 l/min" }, { "V2", "4.6 m³/h" }, { "VT", " " },
            { "U", "2.5 m³/h" }, { "O", "0.0 m³/h" }, { "H", "0.3 m³/h" }, { "UTmp", "0.0 m³/h" }, { "OTmp", "0.1 m³/h" } };
        // With bit 0 clear the second value is a volume in hundredths, so the same 4567 now gives
        // 45.7 m³. The thresholds keep their numbers and change their unit.
        s.settings = 0;
        QTest::newRow("flow type 6, m³") << s << Expect{
            { "V2", "45.7 m³" }, { "U", "2.5 m³" }, { "O", "0.0 m³" }, { "H", "0.3 m³" } };
        // 0x9 sets bits 0 and 3: bit 0 keeps v2 in m³/h, while bit 3 moves the thresholds to
        // l/min, where they are shown without scaling.
        s.settings = 0x9;
        s.lo = 12; s.hi = 34; s.hyst = 2; s.tmplo = 5; s.tmphi = 40;
        QTest::newRow("flow type 6, alarm in l/min") << s << Expect{
            { "V2", "4.6 m³/h" },
            { "U", "12 l/min" }, { "O", "34l/min" }, { "H", "2 l/min" }, { "UTmp", "5 l/min" }, { "OTmp", "40l/min" } };
    }
    {
        // Without a known type the first value is a speed, 157 cut to 15 cm/s, and the second a
        // flow in tenths, 25 giving 2.5. A threshold of -19 is cut towards zero, to -1.
        Slot s; s.function = 20; s.id = 0; s.v1 = 157; s.v2 = 25; s.vt = 1234; s.lo = 99; s.hi = -19;
        QTest::newRow("flow other type") << s << Expect{
            { "V1", "15 cm/s" }, { "V2", "2.5 m³/h" }, { "VT", " " }, { "U", "9 cm/s" }, { "O", "-1 cm/s" } };
    }
    {
        Slot s; s.function = 21; s.v1 = 12; s.lo = 5; s.hi = 400;
        QTest::newRow("turbidity") << s << Expect{
            { "V1", "12 NTU" }, { "V2", " " }, { "VT", " " }, { "U", "5 NTU" }, { "O", "400 NTU" }, { "C1P1", "--" } };
    }
    {
        // The value keeps its tenth (65.5) while the thresholds are cut, 405 giving 40, and the
        // hysteresis stays raw. The channel 2 coefficients are currents at 1638 steps per mA, so
        // 16380 gives 10.00mA.
        Slot s; s.function = 22; s.id = 65; s.v1 = 655; s.vt = 2345; s.lo = 405; s.hi = 899; s.hyst = 5;
        s.tmplo = 100; s.tmphi = -15; s.c1p1 = 30; s.c1k1 = 11; s.c1p2 = 90; s.c1k2 = 12; s.c2p1 = 250; s.c2k1 = 6552;
        s.c2p2 = 300; s.c2k2 = 16380; s.tlo = 500;
        QTest::newRow("humidity") << s << Expect{
            { "V1", "65.5 %" }, { "V2", " " }, { "VT", "23.4 °C" },
            { "U", "40 %" }, { "O", "89 %" }, { "H", "5 %" }, { "UTmp", "10 %" }, { "OTmp", "-1 %" },
            { "C1P1", "30 %" }, { "C1K1", "11" }, { "C1P2", "90 %" }, { "C1K2", "12" },
            { "C2P1", "25.0 °C" }, { "C2K1", "4.00mA" }, { "C2P2", "30.0 °C" }, { "C2K2", "10.00mA" }, { "TU", "5.0 °C" } };
    }
    // Functions without texts of their own.
    for (int function : { 0, 11, 13, 14, 16, 17, 19, 23, 200 }) {
        // Non-zero raw values go in and the presets have to come out. 200 stands for a function
        // number far beyond the known ones.
        Slot s; s.function = function; s.id = 10; s.v1 = 1; s.lo = 100; s.c1p1 = 5; s.tlo = 5;
        QTest::newRow(qPrintable(QStringLiteral("no texts for function %1").arg(function))) << s << merged(merged(Expect{
            { "V1", " " }, { "V2", " " }, { "VT", " " },
            { "U", " " }, { "O", " " }, { "H", " " }, { "UTmp", " " }, { "OTmp", " " } },
            allCalibration(kDash)), temperatureBlock(kDash));
    }
}

void tst_SensorText::functionTexts()
{
    QFETCH(Slot, slot);
    QFETCH(Expect, expect);
    // The map holds copies of the strings, so it stays valid after the temporary SensorTexts is
    // gone. The comparison below is exact, blanks before a unit included.
    const QMap<QString, QString> texts = byName(sensortext::sensorTexts(recordWith(slot), kSlot));
    for (auto it = expect.begin(); it != expect.end(); ++it)
        QVERIFY2(texts.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: got \"%2\", expected \"%3\"")
                                .arg(it.key(), texts.value(it.key()), it.value())));
}

// The rows fix the order in which the bits are judged: low error bits first, then bit 9 with bits
// 20 to 25, then the high bits alone, and a hexadecimal number for the rest.
void tst_SensorText::statusTexts_data()
{
    QTest::addColumn<quint32>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0u << "Sensor OK";
    // 0x1FC00 is exactly bits 10 to 16, which do not count as an error.
    QTest::newRow("bits 10-16 only") << 0x1FC00u << "Sensor OK";
    QTest::newRow("threshold alarm") << 0x1000u << "Sensor OK";
    // Bits 0 and 9 are both set and bit 0 decides.
    QTest::newRow("timeout") << 0x201u << "Timeout Error";
    // Bits 8, 20 and 21 are set. Bit 8 decides, so the texts of the two higher bits do not appear.
    QTest::newRow("setting beats bit 9") << 0x300100u << "Setting Error";
    // Bit 9 without one of bits 20 to 25 gives an empty text, neither "Sensor OK" nor a number.
    QTest::newRow("bit 9 alone") << 0x200u << "";
    // Bits 20 and 21 are both set next to bit 9, and the lower one supplies the text.
    QTest::newRow("bit 9, first of 20-25") << 0x300200u << "PME Timeout";
    QTest::newRow("bit 9, bit 22") << 0x400200u << "PME Interval Error";
    QTest::newRow("bit 9, bit 25") << 0x2000200u << "CRC Error 3";
    // Next to bit 9, bit 26 gives an empty text; a few rows further down the same bit alone has a
    // text of its own.
    QTest::newRow("bit 9, bit 26 is no PME text") << 0x4000200u << "";
    // Without bit 9 the same bits have other meanings, and again the lowest set bit wins.
    QTest::newRow("bits 21 and 22") << 0x600000u << "Ref. CLR Error";
    QTest::newRow("bit 20") << 0x100000u << "Ref. Ch. Overflow";
    QTest::newRow("bit 26") << 0x4000000u << "No Sensor Calculation";
    QTest::newRow("bit 29") << 0x20000000u << "Signal Photo Det. Overflow";
    QTest::newRow("bit 30") << 0x40000000u << "Ref. Photo Det. Overflow";
    QTest::newRow("out of range") << 0x2u << "2";
    QTest::newRow("hex without prefix") << 0x12u << "12";
    // The number is formatted as a signed value, so with bit 31 set it comes out negative:
    // 0x80000002 is -0x7ffffffe.
    QTest::newRow("bit 31") << 0x80000000u << "-80000000";
    QTest::newRow("negative word") << 0x80000002u << "-7ffffffe";
    // Bit 17 lies just above the ignored range 10 to 16, so it is not masked away and has no text
    // either.
    QTest::newRow("bit 17") << 0x20000u << "20000";
}

void tst_SensorText::statusTexts()
{
    QFETCH(quint32, status);
    QFETCH(QString, text);
    QCOMPARE(sensortext::statusText(status), text);
    // The slot texts carry the same status text, whatever the function.
    DeviceStruct r;
    // Slot 4 rather than 0, so a status read from the wrong slot would show as "Sensor OK".
    r.sensorFunktion[4] = 10;
    r.sensorStatus[4] = status;
    QCOMPARE(sensortext::sensorTexts(r, 4).status, text);
}

// The delay is in seconds and shown as minutes and seconds; both end times are in minutes and
// shown as hours and minutes.
void tst_SensorText::timeTexts_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("until");
    QTest::addColumn<int>("tempUntil");
    QTest::addColumn<QString>("delayText");
    QTest::addColumn<QString>("untilText");
    QTest::addColumn<QString>("tempUntilText");
    QTest::newRow("zero") << 0 << 0 << 0 << "00:00 m:s" << "00:00 h:m" << "00:00 h:m";
    QTest::newRow("typical") << 90 << 125 << 1439 << "01:30 m:s" << "02:05 h:m" << "23:59 h:m";
    // Minutes do not roll over into hours: 3600 s reads 60:00.
    QTest::newRow("an hour of delay") << 3600 << 600 << 61 << "60:00 m:s" << "10:00 h:m" << "01:01 h:m";
    // The end times are unsigned 16-bit device values; 65535 minutes.
    QTest::newRow("largest end time") << 59 << 65535 << 65535 << "00:59 m:s" << "1092:15 h:m" << "1092:15 h:m";
}

void tst_SensorText::timeTexts()
{
    QFETCH(int, delay);
    QFETCH(int, until);
    QFETCH(int, tempUntil);
    QFETCH(QString, delayText);
    QFETCH(QString, untilText);
    QFETCH(QString, tempUntilText);
    // The time texts do not depend on the function.
    for (int function : { 0, 3, 9, 12 }) {
        // A fresh record for each function, which includes 0 without texts of its own and 12 whose
        // thresholds stay preset.
        DeviceStruct r;
        r.sensorFunktion[1] = function;
        r.sensorAlarmDelay[1] = delay;
        r.sensorSchwelleBisTemp[1] = until;
        r.sensorTemperaturBisTemp[1] = tempUntil;
        const SensorTexts t = sensortext::sensorTexts(r, 1);
        QCOMPARE(t.alarmDelay, delayText);
        QCOMPARE(t.schwelleBisTemp, untilText);
        QCOMPARE(t.temperaturSchwelleBisTemp, tempUntilText);
    }
}

void tst_SensorText::sensorTypeNames_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    QTest::newRow("1") << 1 << "Pegelsonde Vorkammer" << "Level sensor pre-chamber";
    QTest::newRow("2") << 2 << "Pegelsonde Filter" << "Level sensor filter";
    QTest::newRow("3") << 3 << "Pegelsonde Teich" << "Level sensor pond";
    QTest::newRow("5") << 5 << QString::fromUtf8("Leitfähigkeit Sensor") << "Salinity Sensor";
    QTest::newRow("6") << 6 << "Druck Sensor" << "Pressure Sensor";
    QTest::newRow("7") << 7 << "pH Sensor" << "pH Sensor";
    QTest::newRow("8") << 8 << "Redox Sensor" << "ORP Sensor";
    QTest::newRow("9") << 9 << "Temperatur Sensor" << "Temperature Sensor";
    QTest::newRow("10") << 10 << "O2 Sensor" << "O2 Sensor";
    QTest::newRow("15") << 15 << "CO2 Sensor" << "CO2 Sensor";
    QTest::newRow("18") << 18 << "Pegelsonde" << "Level sensor";
    QTest::newRow("21") << 21 << QString::fromUtf8("Trübungs-Sensor") << "Turbidity Sensor";
    QTest::newRow("22") << 22 << "Humdidity Sensor" << "Humdidity Sensor";
    // 4, 12 and 20 do have value texts but no type name, so the two tables must not be assumed to
    // cover the same functions. -1 stands for a number below the range.
    for (int f : { 0, 4, 11, 12, 13, 14, 16, 17, 19, 20, 23, -1 })
        QTest::newRow(qPrintable(QStringLiteral("unnamed %1").arg(f))) << f << QString() << QString();
}

void tst_SensorText::sensorTypeNames()
{
    QFETCH(int, function);
    QFETCH(QString, german);
    QFETCH(QString, english);
    // Language 0 is German; the other numbers tried below all give the English name.
    QCOMPARE(sensortext::sensorTypeName(function, 0), german);
    for (int language : { 1, 2, 3, 4, 5 })
        QCOMPARE(sensortext::sensorTypeName(function, language), english);
}

void tst_SensorText::slotOutsideTheRecordGivesPresets()
{
    DeviceStruct r;
    // Slot 0 holds a valid temperature, so an index clamped to 0 would show 23.4 °C instead of the
    // preset.
    r.sensorFunktion[0] = 9;
    r.sensorValue1[0] = 2345;
    // -1 and 7 are the nearest indexes outside the slots 0 to 6.
    for (int slot : { -1, 7, 1000 }) {
        const QMap<QString, QString> t = byName(sensortext::sensorTexts(r, slot));
        // The preset of V1 is an empty string, whereas a valid slot without texts of its own gives
        // " ". The difference tells a refused slot from an unknown function.
        QCOMPARE(t.value("V1"), QString());
        QCOMPARE(t.value("U"), kBlank);
        QCOMPARE(t.value("C1P1"), kDash);
        QCOMPARE(t.value("TUTmp"), kDash);
    }
    // Slot 6, the barometer, is a valid slot.
    r.sensorFunktion[6] = 12;
    r.sensorValue1[6] = 1013;
    QCOMPARE(sensortext::sensorTexts(r, 6).strV1, QStringLiteral("1013 mbar"));
}

void tst_SensorText::controllerSlotWritesAllTwentyFiveTexts()
{
    Orvane o;
    Slot s; s.function = 10; s.id = 10; s.v1 = 987; s.v2 = 8765; s.vt = 1855; s.lo = 650;
    ts::records(o)[7] = recordWith(s);
    // Status and delay are not part of Slot, so they are added to the record afterwards.
    ts::records(o)[7].sensorStatus[kSlot] = 0x1;
    ts::records(o)[7].sensorAlarmDelay[kSlot] = 90;

    // The same text objects are reused for several calls: every call writes all 25.
    QString out[25];
    // A text the call forgot to write would still read "stale" and fail the comparison.
    for (QString &text : out)
        text = QStringLiteral("stale");
    OrvaneTestAccess::getSensorStrings(o, 7, kSlot, out);
    // In the order of kNames. Raw values left at 0 are still formatted, giving "0 %a.s." or "0.0
    // °C", because the function is known; dashes would mean that the field does not apply.
    const QStringList expected = {
        "98 %a.s.", "8.7 mg/l", "18.5 °C", "65 %a.s.", "0 %a.s.", "0 %a.s.", "0.0 °C", "0.0 °C", "0.0 °C",
        "Timeout Error", "0 %a.s.", "0.00°", "100 %a.s.", "0.00°", "T0", "0.0 °C", "T1", "0.0 °C",
        "0 %a.s.", "0 %a.s.", "00:00 h:m", "0.0 °C", "0.0 °C", "00:00 h:m", "01:30 m:s" };
    for (int i = 0; i < 25; ++i)
        QVERIFY2(out[i] == expected.at(i), qPrintable(QStringLiteral("text %1: %2").arg(i + 1).arg(out[i])));

    // An index outside the records writes the presets instead of reading out of range.
    OrvaneTestAccess::getSensorStrings(o, 5000, 0, out);
    QCOMPARE(out[0], QString());
    QCOMPARE(out[3], kBlank);
    QCOMPARE(out[10], kDash);
    OrvaneTestAccess::getSensorStrings(o, -1, 0, out);
    QCOMPARE(out[6], kDash);
}

void tst_SensorText::detailSignalsComeInOrderWithTheirTexts()
{
    Orvane o;
    // Slot 3 of device 4: two different numbers, neither of them 0, so device and slot index
    // cannot be mixed up unnoticed.
    DeviceStruct r;
    r.sensorFunktion[3] = 3;
    r.sensorID[3] = 2;
    r.sensorSettings[3] = 0x14;
    r.sensorValue1[3] = 1234;
    r.sensorValueT[3] = 567;
    r.sensorSchwelleU[3] = 1299;
    r.sensorSchwelleO[3] = 1800;
    r.sensorHysterese[3] = 20;
    // Bit 12 is in the ignored range, so the expected status is "Sensor OK".
    r.sensorStatus[3] = 0x1000;
    r.sensorName[3] = QStringLiteral("<b>Teich</b>");
    r.sensorKaliDatum[3] = QStringLiteral("25.3.2024");
    r.sensorOffset1[3] = -16;
    // Larger than 16 bits and, with -16 beside it, of the other sign: the offsets have to arrive
    // neither cut nor converted.
    r.sensorOffset2[3] = 70000;
    r.sensorAlarmDelay[3] = 125;
    r.sensorSchwelleBisTemp[3] = 61;
    r.sensorTemperaturBisTemp[3] = 600;
    r.sensorSchwelleUTemp[3] = 400;
    // Five devices, so that index 4 exists before its record is replaced.
    for (int i = 0; i <= 4; ++i)
        ts::addDevice(o, QStringLiteral("Teich %1").arg(i), quint16(i + 1));
    ts::records(o)[4] = r;
    ts::openSlot(o, 4);
    OrvaneTestAccess::screen(o).sensorSlot = 3;
    OrvaneTestAccess::appSettings(o).language = 0;

    QStringList order;
    QList<QVariantList> args;
    // Builds a slot that takes whatever arguments its signal has, so one helper serves six
    // different signatures. name is captured by value because it is a parameter and is gone once
    // the inner lambda is called; order and args outlive the connections' use.
    auto record = [&](const char *name) {
        return [&, name](auto... a) {
            order << QString::fromLatin1(name);
            args << QVariantList{ QVariant::fromValue(a)... };
        };
    };
    connect(&o, &Orvane::refrehSensorInfoEinzelnTeil1, this, record("1"));
    connect(&o, &Orvane::refrehSensorInfoEinzelnTeil2, this, record("2"));
    connect(&o, &Orvane::refrehSensorInfoEinzelnTeil3, this, record("3"));
    connect(&o, &Orvane::refrehSensorInfoEinzelnTeil4, this, record("4"));
    connect(&o, &Orvane::refrehSensorInfoEinzelnTeil5, this, record("5"));
    connect(&o, &Orvane::refrehSensorInfoEinzelnTeil6, this, record("6"));

    o.getSensorInfos();
    // Signal 6 comes before signal 5. The argument lists below follow this order, so index 4
    // belongs to signal 6 and index 5 to signal 5.
    QCOMPARE(order, QStringList({ "1", "2", "3", "4", "6", "5" }));
    QCOMPARE(args.at(0), (QVariantList{ 2, 0x14, "Pegelsonde Teich", "abs.: 123.4 cm", " ", "ref.: 56.7 cm" }));
    // The stored name (not the type name) travels as plain text.
    QCOMPARE(args.at(1), (QVariantList{ "129 cm", "180 cm", "2 cm", "<b>Teich</b>", "--", "--", "--", "Sensor OK" }));
    QCOMPARE(args.at(2), (QVariantList{ "--", "--", "--", "--" }));
    QCOMPARE(args.at(3), (QVariantList{ "--", "--", "--", "--" }));
    // Temporary limits: 400 gives 40 cm, the unset upper one 0 cm, and 61 and 600 minutes give the
    // two end times.
    QCOMPARE(args.at(4), (QVariantList{ "40 cm", "0 cm", "01:01 h:m", "--", "--", "10:00 h:m" }));
    QCOMPARE(args.at(5), (QVariantList{ "25.3.2024", -16, 70000, "02:05 m:s" }));

    // Any language other than 0 names the sensor in English.
    OrvaneTestAccess::appSettings(o).language = 3;
    // Cleared so that index 0 is the first signal of the second call.
    args.clear();
    order.clear();
    o.getSensorInfos();
    QCOMPARE(args.at(0).at(2).toString(), QStringLiteral("Level sensor pond"));
}

void tst_SensorText::detailSignalsNeedAValidDeviceAndSlot()
{
    Orvane o;
    QSignalSpy part1(&o, &Orvane::refrehSensorInfoEinzelnTeil1);
    QSignalSpy part5(&o, &Orvane::refrehSensorInfoEinzelnTeil5);
    // (the opened device: none, the id of no device, device 0)
    ts::addDevice(o, QStringLiteral("Teich"), 1);
    // Devices are opened by id, not by index. Adding 1000 to the one existing id gives an id that
    // no device has.
    const quint64 first = OrvaneTestAccess::deviceSlots(o).at(0).id;
    // Two bad devices with a valid slot, then the valid device with the slots just outside 0 to 6,
    // so each check is exercised on its own.
    const QList<QPair<quint64, int>> bad = { { 0, 0 }, { first + 1000, 0 }, { first, -1 }, { first, 7 } };
    for (const auto &p : bad) {
        OrvaneTestAccess::screen(o).openedId = p.first;
        OrvaneTestAccess::screen(o).sensorSlot = p.second;
        o.getSensorInfos();
    }
    // Signal 1 is sent first and signal 5 last, so counting both covers either end of the
    // sequence.
    QCOMPARE(part1.count(), 0);
    QCOMPARE(part5.count(), 0);
    // The barometer slot is a valid sensor slot.
    ts::openSlot(o, 0);
    OrvaneTestAccess::screen(o).sensorSlot = 6;
    o.getSensorInfos();
    // The spies have counted since the start, so exactly 1 also confirms that the refused calls
    // sent nothing.
    QCOMPARE(part1.count(), 1);
    QCOMPARE(part5.count(), 1);
}

QTEST_GUILESS_MAIN(tst_SensorText)
#include "tst_sensortext.moc"
