// Value texts: numbers, clock times, durations, pause fields, firmware numbers.
#include "valuetexts.h"

namespace disptext {

namespace {

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

} // namespace

QString twoDigit(qint64 n)
{
    // As "%02d": the width counts the sign, so a negative number is never padded.
    if (n >= 0 && n < 10)
        return QLatin1Char('0') + QString::number(n);
    return QString::number(n);
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString general6(double value)
{
    return QString::number(value, 'g', 6);
}

QString clockText(int minutesOfDay)
{
    return twoDigits(minutesOfDay / 60) + QLatin1Char(':') + twoDigits(minutesOfDay % 60)
        + QStringLiteral(" Uhr");
}

QString durationSecondsText(int seconds)
{
    return twoDigits(seconds / 3600) + QLatin1Char(':') + twoDigits((seconds / 60) % 60)
        + QLatin1Char(':') + twoDigits(seconds % 60) + QStringLiteral(" h:m:s");
}

QString durationMinutesText(int minutes)
{
    return twoDigits(minutes / 60) + QLatin1Char(':') + twoDigits(minutes % 60)
        + QStringLiteral(":00 h:m:s");
}

QString shortDurationText(int seconds)
{
    return twoDigits(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60) + QStringLiteral(" m:s");
}

QString pauseFieldText(int pause14, int firmware)
{
    if (firmware >= FirstFirmwareWithPauseSeconds && (pause14 & PauseSecondsFlag))
        return durationSecondsText(pause14 & ~PauseSecondsFlag);
    return durationMinutesText(pause14);
}

QString firmwareText(int fw)
{
    QString text = QString::number(fw).rightJustified(4, QLatin1Char('0'));
    text.insert(2, QLatin1Char('.'));
    return text;
}

} // namespace disptext
