// Value texts: numbers, clock times, durations, pause fields, firmware numbers.
#include "valuetexts.h"

#include "orvaneenums.h"

namespace disptext {

namespace {

// Pads to at least two digits and never shortens: 5 gives "05" and 125 gives "125".
QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

} // namespace

QString twoDigit(qint64 n)
{
    // As "%02d": the width counts the sign, so a negative number is never padded.
    if (n >= 0 && n < 10)
        return QLatin1Char('0') + QString::number(n);
    // Numbers of two or more digits and negative ones pass unchanged: 123 stays "123" and -5 stays
    // "-5".
    return QString::number(n);
}

QString fixed(double value, int decimals)
{
    // QString::number ignores the user's locale, so the decimal separator is a point everywhere.
    return QString::number(value, 'f', decimals);
}

QString general6(double value)
{
    // Up to six significant digits without trailing zeros; large values switch to an exponent,
    // 1234567 giving "1.23457e+06".
    return QString::number(value, 'g', 6);
}

QString clockText(int minutesOfDay)
{
    // Each thread has its own store, so no lock is needed. Each function has its own too, because
    // the key is just the number and 90 means a different text in each of them.
    static thread_local SharedTexts texts;
    return texts.get(minutesOfDay, [minutesOfDay] {
        // 1350 gives "22:30 Uhr". The value is not limited to one day.
        return twoDigits(minutesOfDay / 60) + QLatin1Char(':') + twoDigits(minutesOfDay % 60)
            + QStringLiteral(" Uhr");
    });
}

QString durationSecondsText(int seconds)
{
    static thread_local SharedTexts texts;
    return texts.get(seconds, [seconds] {
        // 3725 gives "01:02:05 h:m:s".
        return twoDigits(seconds / 3600) + QLatin1Char(':') + twoDigits((seconds / 60) % 60)
            + QLatin1Char(':') + twoDigits(seconds % 60) + QStringLiteral(" h:m:s");
    });
}

QString durationMinutesText(int minutes)
{
    static thread_local SharedTexts texts;
    return texts.get(minutes, [minutes] {
        // The seconds are a fixed ":00", so minutes and seconds inputs share one layout: 90 gives
        // "01:30:00 h:m:s".
        return twoDigits(minutes / 60) + QLatin1Char(':') + twoDigits(minutes % 60)
            + QStringLiteral(":00 h:m:s");
    });
}

QString shortDurationText(int seconds)
{
    static thread_local SharedTexts texts;
    return texts.get(seconds, [seconds] {
        // Minutes are not carried into hours: 3725 gives "62:05 m:s".
        return twoDigits(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60) + QStringLiteral(" m:s");
    });
}

QString pauseFieldText(int pause14, int firmware)
{
    // The flag marks a pause in seconds and must be removed before formatting, or it would count
    // as time. Older firmware has no such flag, so there the whole number is taken as minutes.
    if (firmware >= FirstFirmwareWithPauseSeconds && (pause14 & PauseSecondsFlag))
        return durationSecondsText(pause14 & ~PauseSecondsFlag);
    return durationMinutesText(pause14);
}

QString firmwareText(int fw)
{
    // Padding to four digits first fixes the place of the point: 123 becomes "0123" and then
    // "01.23".
    QString text = QString::number(fw).rightJustified(4, QLatin1Char('0'));
    text.insert(2, QLatin1Char('.'));
    return text;
}

QString percentText(int value) { return QString::number(value) + QStringLiteral(" %"); }

QString tenthsText(int value, int decimals, const char *unit)
{
    return QString::number(value / 10.0, 'f', decimals) + QString::fromUtf8(unit);
}

QString regulationValueText(quint32 settings1, int value, bool switchOff)
{
    // Bits 16 to 19 hold the control parameter and the low byte the output function.
    const quint32 parameter = settings1 & 0xF0000u;
    const bool feeder = (settings1 & 0xFFu) == quint32(OrvaneEnums::AC_Funktion_Futterautomat);
    using E = OrvaneEnums;
    // Tested before the switch because a feeder ignores its parameter: its switch-off value is a
    // pressure, its other value an oxygen saturation.
    if (parameter == quint32(E::AC_SensorRegelungParameter_O2as) || feeder) {
        if (switchOff && feeder)
            return QString::number(value) + QStringLiteral(" mbar");
        return QString::number(value) + QStringLiteral(" %a.s.");
    }
    switch (parameter) {
    case quint32(E::AC_SensorRegelungParameter_O2mgl):
        return tenthsText(value, 1, " mg/l");
    case quint32(E::AC_SensorRegelungParameter_CO2):
        // Hundredths, unlike the tenths of most cases here: 1250 gives "12.5 mg/l".
        return QString::number(value / 100.0, 'f', 1) + QStringLiteral(" mg/l");
    case quint32(E::AC_SensorRegelungParameter_pH):
        // Tenths shown with two decimals, so 72 gives "7.20".
        return tenthsText(value, 2, "");
    case quint32(E::AC_SensorRegelungParameter_ORP):
        return QString::number(value) + QStringLiteral(" mV");
    case quint32(E::AC_SensorRegelungParameter_Temperatur):
    case quint32(E::AC_SensorRegelungParameter_KelbinSensor):
        return tenthsText(value, 1, " °C");
    case quint32(E::AC_SensorRegelungParameter_Wasserstand):
        return tenthsText(value, 1, " cm");
    case quint32(E::AC_SensorRegelungParameter_Salinity):
        return QString::number(value) + QStringLiteral(" uS/cm");
    case quint32(E::AC_SensorRegelungParameter_Druck):
        return QString::number(value) + QStringLiteral(" mbar");
    case quint32(E::AC_SensorRegelungParameter_Feuchtigkeit):
        return tenthsText(value, 1, " %");
    default:
        return QStringLiteral(" ");
    }
}

QString statisticsUnitText(int unit)
{
    switch (unit) {
    case 1: return QStringLiteral("l/min");
    case 2: return QStringLiteral("m³/h");
    case 3: return QStringLiteral("kg/h");
    case 4: return QStringLiteral("kW/h");
    default: return QStringLiteral("--");
    }
}

QString statisticsFactorText(int unit, int factor)
{
    // Only m³/h keeps its factor in tenths: 25 gives "2.5" and 20 gives "2".
    if (unit == 2)
        return QString::number(factor / 10.0, 'g', 6);
    return QString::number(factor);
}

} // namespace disptext
