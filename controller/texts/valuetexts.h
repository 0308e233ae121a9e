#ifndef ORVANE_VALUETEXTS_H
#define ORVANE_VALUETEXTS_H

// Value texts the screens show and the records keep: numbers, clock times,
// durations, pause fields and firmware numbers. Plain functions over values.
// Numbers use "." as decimal separator, no group separators, a leading minus.

#include <QHash>
#include <QString>
#include <QtGlobal>

namespace disptext {

// Texts made from one whole number, kept once per thread and handed out as shared
// copies. The device records hold the same few switch times, durations and weekday
// sets many times over (nine outputs with four phases each, on up to 200 devices);
// without this each would be a text of its own. At most `Limit` texts are kept.
class SharedTexts
{
public:
    static constexpr int Limit = 4096;
    template <typename Make>
    QString get(qint64 key, Make make)
    {
        const auto found = m_texts.constFind(key);
        if (found != m_texts.cend())
            return *found;
        if (m_texts.size() >= Limit)
            m_texts.clear();
        return *m_texts.insert(key, make());
    }

private:
    QHash<qint64, QString> m_texts;
};

// Decimal integer, zero-padded to at least two digits ("%02d": 5 -> "05", -5 -> "-5").
QString twoDigit(qint64 n);
// Fixed notation with the given number of decimals.
QString fixed(double value, int decimals);
// General notation with at most 6 significant digits, as printf's %g.
QString general6(double value);

QString clockText(int minutesOfDay);          // "06:30 Uhr"
QString durationSecondsText(int seconds);     // "01:00:00 h:m:s"
QString durationMinutesText(int minutes);     // "01:30:00 h:m:s"
QString shortDurationText(int seconds);       // "01:15 m:s" (minutes not wrapped)

// Bit 13 of a pause field: the pause is in seconds (bits 0-12); devices know
// this form from firmware 154 on.
constexpr int PauseSecondsFlag = 0x2000;
constexpr int FirstFirmwareWithPauseSeconds = 154;
// A 14-bit pause field: minutes, or (from firmware 154 on, with bit 13 set) the
// seconds in bits 0-12.
QString pauseFieldText(int pause14, int firmware);

// Firmware number as the overview shows it: 170 gives "01.70".
QString firmwareText(int fw);

// Texts the register writers store in the record beside a written value.
QString percentText(int value);               // "80 %"
QString tenthsText(int value, int decimals, const char *unit);  // value / 10
// Switch-on / switch-off text of a regulated output, by the regulation
// parameter and function in `settings1`.
QString regulationValueText(quint32 settings1, int value, bool switchOff);
// Unit and factor texts of the statistics unit.
QString statisticsUnitText(int unit);
QString statisticsFactorText(int unit, int factor);
} // namespace disptext

#endif // ORVANE_VALUETEXTS_H
