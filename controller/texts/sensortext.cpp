// Number, time and sensor texts shown by the screens.
#include "sensortext.h"
#include "orvanelog.h"

#include <QDebug>

#include "records.h"
#include "valuetexts.h"

namespace sensortext {

namespace {

using disptext::fixed;

// A single space stands for a value the sensor function does not have; an empty string is left
// only where no text was built at all, as for a slot out of range.
const QString kBlank = QStringLiteral(" ");
const QString kDegC = QStringLiteral(" °C");

// x / n in single precision, as the device values are scaled.
float scaled(qint64 x, float n) { return float(x) / n; }

// Takes the raw integer directly, because values printed without decimals need no scaling; f1 and
// f2 expect a number that has already gone through scaled().
QString f0(qint64 x) { return fixed(double(x), 0); }
QString f1(float x) { return fixed(double(x), 1); }
QString f2(float x) { return fixed(double(x), 2); }
QString num(qint64 x) { return QString::number(x); }

// The five threshold texts: lower, upper, hysteresis, temporary lower, temporary upper.
template <class Fn>
void setThresholds(SensorTexts &t, int lo, int hi, int hyst, int tmplo, int tmphi, Fn text)
{
    // The same formatter serves all five fields, so this helper fits only where limits and
    // hysteresis share one scale and unit. Branches where the hysteresis is scaled differently
    // assign the fields one by one.
    t.schwelleU = text(lo);
    t.schwelleO = text(hi);
    t.hysterese = text(hyst);
    t.schwelleUTemp = text(tmplo);
    t.schwelleOTemp = text(tmphi);
}

// These ids carry a second temperature in value 2. The test decides both whether value 2 is shown
// and whether the channel 2 calibration and the temperature thresholds are filled.
bool isDualTemperatureType(int id) { return id == 42 || id == 44 || id == 46; }

} // namespace

QString statusText(quint32 status)
{
    // The mask leaves out bits 10 to 16, so they do not count as errors: a status of 0x0400 still
    // gives "Sensor OK", while 0x0001 goes on to the checks below.
    if ((status & 0xFFFE03FFu) == 0)
        return QStringLiteral("Sensor OK");
    auto bit = [status](int n) { return (status >> n) & 1u; };
    // The order of the checks is the priority. With bits 0 and 8 both set only the timeout is
    // reported, and bits 20 and up are looked at only when bits 0 and 8 are clear.
    if (bit(0))
        return QStringLiteral("Timeout Error");
    if (bit(8))
        return QStringLiteral("Setting Error");
    // Bit 9 decides which table bits 20 to 25 are read against. 0x00200200 (bits 9 and 21) gives
    // "PME IRQ Error", whereas 0x00200000 (bit 21 alone) gives "Ref. CLR Error".
    if (bit(9)) {
        static const char *const pme[] = { "PME Timeout", "PME IRQ Error", "PME Interval Error",
                                           "CRC Error 1", "CRC Error 2", "CRC Error 3" };
        // The lowest set bit wins, and n - 20 is the table index, so the loop bounds must match
        // the six entries.
        for (int n = 20; n <= 25; ++n)
            if (bit(n))
                return QString::fromLatin1(pme[n - 20]);
        // With bit 9 set but none of bits 20 to 25, the text is empty; the second table and the
        // hexadecimal form are not used for such a word.
        return QString();
    }
    static const char *const ref[] = { "Ref. Ch. Overflow", "Ref. CLR Error", "Ref. DRDY Error",
                                       "Signal Ch. Overflow", "Signal CLR Error", "Signal DRDY Error",
                                       "No Sensor Calculation", "Pulse Counter Overflow",
                                       "Ref. Amp. Out of Range", "Signal Photo Det. Overflow",
                                       "Ref. Photo Det. Overflow" };
    // Eleven entries for bits 20 to 30, again with the lowest set bit winning. A new entry needs
    // the upper bound moved along with it.
    for (int n = 20; n <= 30; ++n)
        if (bit(n))
            return QString::fromLatin1(ref[n - 20]);
    // Reached when only bits without a name are set among those that count. The whole word is
    // printed, including the bits the first mask ignores: 0x00020400 becomes "20400".
    return QString::number(qint32(status), 16);
}

SensorTexts sensorTexts(const DeviceStruct &r, int s)
{
    // Starts from the presets of the struct, so a field that no branch below assigns keeps its
    // "--" or blank.
    SensorTexts t;
    // Must come before the reads below, since s indexes every per-slot array of the record.
    if (s < 0 || s >= DeviceStruct::SensorSlots) {
        qCDebug(lcReplies) << "Sensor texts: slot out of range" << s;
        return t;
    }

    // Time texts, whatever the function.
    const quint32 until = quint32(r.sensorSchwelleBisTemp[s]);
    // The raw value is in minutes: 1350 gives "22:30 h:m". Hours are not wrapped at a day, so 1500
    // gives "25:00 h:m". The unsigned type keeps both parts from going negative.
    t.schwelleBisTemp = disptext::twoDigit(until / 60) + QLatin1Char(':') + disptext::twoDigit(until % 60)
        + QStringLiteral(" h:m");
    const quint32 tuntil = quint32(r.sensorTemperaturBisTemp[s]);
    t.temperaturSchwelleBisTemp = disptext::twoDigit(tuntil / 60) + QLatin1Char(':')
        + disptext::twoDigit(tuntil % 60) + QStringLiteral(" h:m");
    // Counted in seconds, unlike the two times above: 90 gives "01:30 m:s". There is no hour part,
    // so 3600 gives "60:00 m:s".
    const int delay = r.sensorAlarmDelay[s];
    t.alarmDelay = disptext::twoDigit(delay / 60) + QLatin1Char(':') + disptext::twoDigit(delay % 60)
        + QStringLiteral(" m:s");

    t.status = statusText(r.sensorStatus[s]);

    // The raw numbers have no fixed scale. What one step means depends on the sensor function and
    // often on the sensor id, so each branch below does its own scaling.
    const int v1 = r.sensorValue1[s];
    const int v2 = r.sensorValue2[s];
    const int vt = r.sensorValueT[s];
    const int id = r.sensorID[s];
    const int settings = r.sensorSettings[s];
    const int lo = r.sensorSchwelleU[s];
    const int hi = r.sensorSchwelleO[s];
    const int hyst = r.sensorHysterese[s];
    const int tmplo = r.sensorSchwelleUTemp[s];
    const int tmphi = r.sensorSchwelleOTemp[s];
    const int c1p1 = r.sensorKaliCH1P1[s], c1k1 = r.sensorKaliCH1K1[s];
    const int c1p2 = r.sensorKaliCH1P2[s], c1k2 = r.sensorKaliCH1K2[s];
    const int c2p1 = r.sensorKaliCH2P1[s], c2k1 = r.sensorKaliCH2K1[s];
    const int c2p2 = r.sensorKaliCH2P2[s], c2k2 = r.sensorKaliCH2K2[s];

    // Set by the branches whose sensor also has temperature limits; the block after the switch
    // reads it, so the temperature thresholds are formatted in one place.
    bool temperatureBlock = false;
    // Temperature of the sensor (value T in tenths of tenths).
    const QString tempOfSensor = f1(scaled(vt / 10, 10.0f)) + kDegC;
    // Fills the four channel 2 fields for sensors whose second channel is a temperature: points in
    // tenths of a degree, coefficients as raw numbers. Oxygen and humidity arrange channel 2
    // differently and do not call it.
    auto channel2Temperature = [&]() {
        t.kaliCH2P1 = f1(scaled(c2p1, 10.0f)) + kDegC;
        t.kaliCH2K1 = num(c2k1);
        t.kaliCH2P2 = f1(scaled(c2p2, 10.0f)) + kDegC;
        t.kaliCH2K2 = num(c2k2);
    };

    switch (r.sensorFunktion[s]) {
    case 9: // temperature
        // The integer division drops the last digit before the float division, so the reading is
        // cut, not rounded: 2537 becomes 253 and then "25.3 °C".
        t.strV1 = f1(scaled(v1 / 10, 10.0f)) + kDegC;
        t.strV2 = isDualTemperatureType(id) ? f1(scaled(v2 / 10, 10.0f)) + kDegC : kBlank;
        t.strVT = kBlank;
        // Thresholds are in hundredths of a degree like the readings, but are scaled in one step
        // and therefore rounded: 2550 gives "25.5 °C".
        setThresholds(t, lo, hi, hyst, tmplo, tmphi, [](int x) { return f1(scaled(x, 100.0f)) + kDegC; });
        t.kaliCH1P1 = f1(scaled(c1p1, 10.0f)) + kDegC;
        t.kaliCH1K1 = num(c1k1);
        t.kaliCH1P2 = f1(scaled(c1p2, 10.0f)) + kDegC;
        t.kaliCH1K2 = num(c1k2);
        // A single temperature sensor keeps "--" in the channel 2 fields and in the separate
        // temperature thresholds.
        if (isDualTemperatureType(id)) {
            channel2Temperature();
            temperatureBlock = true;
        }
        break;
    case 1: case 2: case 3: case 4: case 18: // levels
        // Levels are in tenths of a centimetre: 1234 gives "abs.: 123.4 cm". The prefixes tell the
        // absolute value apart from the referenced one in value T.
        t.strV1 = QStringLiteral("abs.: ") + f1(scaled(v1, 10.0f)) + QStringLiteral(" cm");
        t.strV2 = kBlank;
        t.strVT = QStringLiteral("ref.: ") + f1(scaled(vt, 10.0f)) + QStringLiteral(" cm");
        // Whole centimetres with the tenth cut off: 1239 gives "123 cm".
        setThresholds(t, lo, hi, hyst, tmplo, tmphi, [](int x) { return num(x / 10) + QStringLiteral(" cm"); });
        break;
    case 5: { // conductivity / salinity
        const QString uS = QStringLiteral(" uS/cm");
        const QString mS = QStringLiteral(" mS/cm");
        t.strVT = tempOfSensor;
        // The sensor id selects the scale and unit of conductivity, limits and calibration; three
        // groups follow, and the temperature part after them is common to all.
        if (id == 56) {
            t.strV1 = num(v1 / 10) + uS;
            t.strV2 = f2(scaled(v2, 100.0f)) + QStringLiteral(" PSU");
            t.schwelleU = num(lo / 10) + uS;
            t.schwelleO = num(hi / 10) + uS;
            // The hysteresis is printed unscaled while the four limits are divided by ten, which
            // is why setThresholds() is not used here.
            t.hysterese = num(hyst) + uS;
            t.schwelleUTemp = num(tmplo / 10) + uS;
            t.schwelleOTemp = num(tmphi / 10) + uS;
            t.kaliCH1P1 = f0(c1p1) + uS;
            t.kaliCH1K1 = num(c1k1);
            t.kaliCH1P2 = f0(c1p2) + uS;
            t.kaliCH1K2 = num(c1k2);
        } else if (id == 59 || id == 54) {
            t.strV1 = f1(scaled(v1, 10.0f)) + mS;
            t.strV2 = f1(scaled(v2, 100.0f)) + QStringLiteral(" PSU");
            setThresholds(t, lo, hi, hyst, tmplo, tmphi, [&](int x) { return num(x / 10) + mS; });
            // general6 drops trailing zeros and hides single precision noise: 50 gives "5 mS/cm"
            // and 123 gives "12.3 mS/cm".
            t.kaliCH1P1 = disptext::general6(double(scaled(c1p1, 10.0f))) + mS;
            // Only the low 16 bits count, so the second point reads as 0 to 65535 even if the
            // stored number is negative: -5536 is taken as 60000.
            t.kaliCH1P2 = disptext::general6(double(scaled(c1p2 & 0xFFFF, 10.0f))) + mS;
            // The coefficients of these ids are shown as a current, with 1638 steps to the
            // milliampere: 8190 gives "5.00mA".
            t.kaliCH1K1 = f2(scaled(c1k1, 1638.0f)) + QStringLiteral("mA");
            t.kaliCH1K2 = f2(scaled(c1k2, 1638.0f)) + QStringLiteral("mA");
        } else {
            // Cut to two decimals: 52345 becomes 5234 and then "52.34 mS/cm". The limits below are
            // shown in uS/cm although the reading is in mS/cm.
            t.strV1 = f2(scaled(v1 / 10, 100.0f)) + mS;
            t.strV2 = f2(scaled(v2, 100.0f)) + QStringLiteral(" PSU");
            // For these two ids the limits are already in uS/cm and only the hysteresis is divided
            // by ten.
            if (id == 57 || id == 58) {
                t.schwelleU = num(lo) + uS;
                t.schwelleO = num(hi) + uS;
                t.hysterese = num(hyst / 10) + uS;
                t.schwelleUTemp = num(tmplo) + uS;
                t.schwelleOTemp = num(tmphi) + uS;
            } else {
                // Here one step is 10 uS/cm, so 5000 gives "50000 uS/cm". Widening to 64 bits
                // before the multiplication keeps a large raw value from overflowing int.
                setThresholds(t, lo, hi, hyst, tmplo, tmphi,
                              [&](int x) { return num(qint64(x) * 10) + uS; });
            }
            t.kaliCH1P1 = f1(scaled(c1p1, 1000.0f)) + mS;
            t.kaliCH1P2 = f1(scaled(c1p2 & 0xFFFF, 1000.0f)) + mS;
            t.kaliCH1K1 = num(c1k1);
            t.kaliCH1K2 = num(c1k2);
        }
        // Runs for every id of this function, since value T and channel 2 are a temperature in all
        // three groups.
        channel2Temperature();
        temperatureBlock = true;
        break;
    }
    case 6: // pressure
        t.strV1 = f0(v1) + QStringLiteral(" mbar");
        t.strV2 = kBlank;
        t.strVT = kBlank;
        setThresholds(t, lo, hi, hyst, tmplo, tmphi, [](int x) { return f0(x) + QStringLiteral(" mbar"); });
        break;
    case 7: // pH
        // Thousandths of a pH, cut to two decimals: 7256 gives "7.25". The thresholds use the same
        // scale but are rounded.
        t.strV1 = f2(scaled(v1 / 10, 100.0f));
        // Zero means there is no second value. The test is on the raw number, so 1 to 9 is still
        // shown, as "0.0mg/l".
        t.strV2 = v2 != 0 ? f1(scaled(v2 / 10, 10.0f)) + QStringLiteral("mg/l") : kBlank;
        t.strVT = kBlank;
        setThresholds(t, lo, hi, hyst, tmplo, tmphi, [](int x) { return f2(scaled(x, 1000.0f)); });
        t.kaliCH1P1 = f2(scaled(c1p1, 100.0f)) + QStringLiteral(" pH");
        // Sixteen raw steps make one millivolt, and the fraction is cut: 2840 gives "177 mV".
        t.kaliCH1K1 = num(c1k1 / 16) + QStringLiteral(" mV");
        t.kaliCH1P2 = f2(scaled(c1p2, 100.0f)) + QStringLiteral(" pH");
        t.kaliCH1K2 = num(c1k2 / 16) + QStringLiteral(" mV");
        break;
    case 8: // redox
        t.strV1 = f0(v1 / 10) + QStringLiteral(" mV");
        // The rH value needs both a nonzero reading and bit 0x40 of the peripheral status, which
        // belongs to the device and not to the slot.
        t.strV2 = (v2 != 0 && (r.kvtPeripherieStatus & 0x40u))
            ? f1(scaled(v2 / 10, 10.0f)) + QStringLiteral(" rH")
            : kBlank;
        t.strVT = kBlank;
        // Tenths of a millivolt, cut to whole ones, as for the reading. The calibration points
        // below are in whole millivolts and stay undivided.
        setThresholds(t, lo, hi, hyst, tmplo, tmphi, [](int x) { return f0(x / 10) + QStringLiteral(" mV"); });
        t.kaliCH1P1 = num(c1p1) + QStringLiteral(" mV");
        t.kaliCH1K1 = num(c1k1 / 16) + QStringLiteral(" mV");
        t.kaliCH1P2 = num(c1p2) + QStringLiteral(" mV");
        t.kaliCH1K2 = num(c1k2 / 16) + QStringLiteral(" mV");
        break;
    case 10: // oxygen
        t.strV1 = num(v1 / 10) + QStringLiteral(" %a.s.");
        // Thousandths of mg/l, cut to one decimal: 8234 becomes 82 and then "8.2 mg/l".
        t.strV2 = f1(scaled(v2 / 100, 10.0f)) + QStringLiteral(" mg/l");
        t.strVT = tempOfSensor;
        // Bit 0x8 of the settings says in which unit the limits are kept: 850 reads as "8.5 mg/l"
        // with the bit set and as "85 %a.s." without it.
        if (settings & 0x8)
            setThresholds(t, lo, hi, hyst, tmplo, tmphi,
                          [](int x) { return f1(scaled(x, 100.0f)) + QStringLiteral(" mg/l"); });
        else
            setThresholds(t, lo, hi, hyst, tmplo, tmphi,
                          [](int x) { return num(x / 10) + QStringLiteral(" %a.s."); });
        // The calibration points are fixed at 0 and 100 percent, so the P fields carry labels and
        // the stored P numbers, an angle in hundredths of a degree, move to the K fields. Channel
        // 2 is laid out the same way with T0 and T1. The stored K numbers are not shown.
        t.kaliCH1P1 = QStringLiteral("0 %a.s.");
        t.kaliCH1K1 = f2(scaled(c1p1, 100.0f)) + QStringLiteral("°");
        t.kaliCH1P2 = QStringLiteral("100 %a.s.");
        t.kaliCH1K2 = f2(scaled(c1p2, 100.0f)) + QStringLiteral("°");
        t.kaliCH2P1 = QStringLiteral("T0");
        t.kaliCH2K1 = f1(scaled(c2p1, 10.0f)) + kDegC;
        t.kaliCH2P2 = QStringLiteral("T1");
        t.kaliCH2K2 = f1(scaled(c2p2, 10.0f)) + kDegC;
        temperatureBlock = true;
        break;
    case 12: // barometer
        t.strV1 = f0(v1) + QStringLiteral(" mbar");
        t.strV2 = kBlank;
        // Value T is in plain tenths of a degree here, so tempOfSensor, which divides by ten once
        // more, would be wrong: 215 gives "21.5 °C". Thresholds and calibration keep their
        // presets.
        t.strVT = f1(scaled(vt, 10.0f)) + kDegC;
        break;
    case 15: // CO2
        t.strV1 = f2(scaled(v1, 100.0f)) + QStringLiteral(" mg/l");
        t.strV2 = kBlank;
        t.strVT = kBlank;
        setThresholds(t, lo, hi, hyst, tmplo, tmphi,
                      [](int x) { return f2(scaled(x, 100.0f)) + QStringLiteral(" mg/l"); });
        break;
    case 20: // flow
        // The sensor id selects the flow units; any id other than 61 and 6 is shown as a flow
        // speed.
        if (id == 61) {
            t.strV1 = f1(scaled(v1, 100.0f)) + QStringLiteral(" m³/h");
            t.strV2 = f1(scaled(v2, 100.0f)) + QStringLiteral(" l/min");
            t.strVT = tempOfSensor;
            setThresholds(t, lo, hi, hyst, tmplo, tmphi,
                          [](int x) { return f1(scaled(x, 100.0f)) + QStringLiteral(" m³/h"); });
        } else if (id == 6) {
            t.strV1 = f1(scaled(v1, 10.0f)) + QStringLiteral(" l/min");
            // Bit 0x1 of the settings makes value 2 a flow rate in thousandths; without it the
            // value is a volume in hundredths. 2500 gives "2.5 m³/h" or "25.0 m³".
            t.strV2 = (settings & 0x1) ? f1(scaled(v2, 1000.0f)) + QStringLiteral(" m³/h")
                                       : f1(scaled(v2, 100.0f)) + QStringLiteral(" m³");
            t.strVT = kBlank;
            // Bit 0x8 puts the limits on value 1, in whole l/min. Otherwise they belong to value 2
            // and take its unit, but are in hundredths in both cases.
            if (settings & 0x8) {
                t.schwelleU = f0(lo) + QStringLiteral(" l/min");
                t.schwelleO = f0(hi) + QStringLiteral("l/min");
                t.hysterese = f0(hyst) + QStringLiteral(" l/min");
                t.schwelleUTemp = f0(tmplo) + QStringLiteral(" l/min");
                t.schwelleOTemp = f0(tmphi) + QStringLiteral("l/min");
            } else {
                const QString unit = (settings & 0x1) ? QStringLiteral(" m³/h") : QStringLiteral(" m³");
                setThresholds(t, lo, hi, hyst, tmplo, tmphi,
                              [&](int x) { return f1(scaled(x, 100.0f)) + unit; });
            }
        } else {
            t.strV1 = num(v1 / 10) + QStringLiteral(" cm/s");
            t.strV2 = f1(scaled(v2, 10.0f)) + QStringLiteral(" m³/h");
            t.strVT = kBlank;
            setThresholds(t, lo, hi, hyst, tmplo, tmphi,
                          [](int x) { return num(x / 10) + QStringLiteral(" cm/s"); });
        }
        break;
    case 21: // turbidity
        t.strV1 = f0(v1) + QStringLiteral(" NTU");
        t.strV2 = kBlank;
        t.strVT = kBlank;
        setThresholds(t, lo, hi, hyst, tmplo, tmphi, [](int x) { return f0(x) + QStringLiteral(" NTU"); });
        break;
    case 22: // humidity and temperature
        t.strV1 = f1(scaled(v1, 10.0f)) + QStringLiteral(" %");
        t.strV2 = kBlank;
        t.strVT = tempOfSensor;
        // The limits are in tenths of a percent and the hysteresis in whole percent, so the fields
        // are set one by one.
        t.schwelleU = num(lo / 10) + QStringLiteral(" %");
        t.schwelleO = num(hi / 10) + QStringLiteral(" %");
        t.hysterese = num(hyst) + QStringLiteral(" %");
        t.schwelleUTemp = num(tmplo / 10) + QStringLiteral(" %");
        t.schwelleOTemp = num(tmphi / 10) + QStringLiteral(" %");
        t.kaliCH1P1 = f0(c1p1) + QStringLiteral(" %");
        t.kaliCH1K1 = num(c1k1);
        t.kaliCH1P2 = f0(c1p2) + QStringLiteral(" %");
        t.kaliCH1K2 = num(c1k2);
        // Channel 2 has its points in degrees but its coefficients as a current, so
        // channel2Temperature() does not fit.
        t.kaliCH2P1 = f1(scaled(c2p1, 10.0f)) + kDegC;
        t.kaliCH2K1 = f2(scaled(c2k1, 1638.0f)) + QStringLiteral("mA");
        t.kaliCH2P2 = f1(scaled(c2p2, 10.0f)) + kDegC;
        t.kaliCH2K2 = f2(scaled(c2k2, 1638.0f)) + QStringLiteral("mA");
        temperatureBlock = true;
        break;
    default:
        t.strV1 = kBlank;
        t.strV2 = kBlank;
        t.strVT = kBlank;
        // Blanks all five thresholds, including the temporary ones that would otherwise show their
        // "--" preset. Calibration keeps "--".
        setThresholds(t, lo, hi, hyst, tmplo, tmphi, [](int) { return kBlank; });
        break;
    }

    // Runs for conductivity, oxygen, humidity and dual temperature sensors. These limits are in
    // hundredths of a degree whatever scale the main value has: 1850 gives "18.5 °C".
    if (temperatureBlock) {
        auto temp = [](int x) { return f1(scaled(x, 100.0f)) + kDegC; };
        t.temperaturSchwelleU = temp(r.sensorTemperaturSchwelleU[s]);
        t.temperaturSchwelleO = temp(r.sensorTemperaturSchwelleO[s]);
        t.temperaturHysterese = temp(r.sensorTemperaturHysterese[s]);
        t.temperaturSchwelleUTemp = temp(r.sensorTemperaturSchwelleUTemp[s]);
        t.temperaturSchwelleOTemp = temp(r.sensorTemperaturSchwelleOTemp[s]);
    }
    return t;
}

QString sensorTypeName(int function, int language)
{
    // Names that are equal in both languages do not use this flag.
    const bool de = language == 0;
    switch (function) {
    case 1: return de ? QStringLiteral("Pegelsonde Vorkammer") : QStringLiteral("Level sensor pre-chamber");
    case 2: return de ? QStringLiteral("Pegelsonde Filter") : QStringLiteral("Level sensor filter");
    case 3: return de ? QStringLiteral("Pegelsonde Teich") : QStringLiteral("Level sensor pond");
    case 5: return de ? QStringLiteral("Leitfähigkeit Sensor") : QStringLiteral("Salinity Sensor");
    case 6: return de ? QStringLiteral("Druck Sensor") : QStringLiteral("Pressure Sensor");
    case 7: return QStringLiteral("pH Sensor");
    case 8: return de ? QStringLiteral("Redox Sensor") : QStringLiteral("ORP Sensor");
    case 9: return de ? QStringLiteral("Temperatur Sensor") : QStringLiteral("Temperature Sensor");
    case 10: return QStringLiteral("O2 Sensor");
    case 15: return QStringLiteral("CO2 Sensor");
    case 18: return de ? QStringLiteral("Pegelsonde") : QStringLiteral("Level sensor");
    case 21: return de ? QStringLiteral("Trübungs-Sensor") : QStringLiteral("Turbidity Sensor");
    case 22: return QStringLiteral("Humdidity Sensor");
    // Functions without a name give a null string. Among them are 4, 12 and 20, which do have
    // value texts in sensorTexts().
    default: return QString();
    }
}

} // namespace sensortext
