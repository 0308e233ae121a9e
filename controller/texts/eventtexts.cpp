// Event texts of the device's event history.
#include "eventtexts.h"

#include "records.h"

namespace eventtexts {

// The position of a text is its event code, so a text can be replaced but not removed or moved;
// the "res" entries keep the later ones in place. Both tables must agree code by code, since
// tableText picks one by language alone. An entry missing at the end would leave a null pointer
// rather than fail to compile.
const char *const historyEventTextEn[CodeCount] = {
    " ", // 0
    "Man. Backwash", // 1
    "System Start", // 2
    "Man. Pump off", // 3
    "Man. Pump on", // 4
    "Break deact.", // 5
    "Break active", // 6
    "Reset dry run ", // 7
    "res", // 8
    "Man. Refill", // 9
    "Dry run prot.", // 10
    "Power fail / Shut down", // 11
    "res", // 12
    "Sens. Backwash", // 13
    "Sens. Forced B.", // 14
    "Time contr. Bw.", // 15
    "Modus changed", // 16
    "Factory setting", // 17
    "End of refill", // 18
    "res", // 19
    "Timer refill", // 20
    "Sensor refill", // 21
    "res", // 22
    "Abort Backwash", // 23
    "Interval refill", // 24
    "res", // 25
    "res", // 26
    "Cover opened", // 27
    "Cover closed", // 28
    "res", // 29
    "res", // 30
    "res", // 31
    "Sensor Error", // 32
    "Sensor Timeout", // 33
    "res", // 34
    "res", // 35
    "res", // 36
    "Intensive cl.", // 37
    "Drive Error 1", // 38
    "Drive Error 2", // 39
    "Drive Error 3", // 40
    "Abort Sensor Control", // 41
    "res", // 42
    "res", // 43
    "res", // 44
    "res", // 45
    "res", // 46
    "res", // 47
    "Timer on", // 48
    "Timer off", // 49
    "Sen.Reg. on", // 50
    "Sen.Reg. off", // 51
    "Feeding", // 52
    "Output Alarm", // 53
    "Output Ok", // 54
    "Warning", // 55
    "All-clear", // 56
    "Feeding skipped", // 57
    "res", // 58
    "Channel cleaning", // 59
    "Pump off", // 60
    "Pump on", // 61
    "End of regulation time", // 62
    "res", // 63
    "FinSent On", // 64
    "FinSent Off", // 65
    "res", // 66
    "res", // 67
    "res", // 68
    "res", // 69
    "res", // 70
    "res", // 71
    "res", // 72
    "res", // 73
    "res", // 74
    "res", // 75
    "res", // 76
    "res", // 77
    "res", // 78
    "res", // 79
    "res", // 80
    "res", // 81
    "res", // 82
    "res", // 83
    "res", // 84
    "res", // 85
    "res", // 86
    "res", // 87
    "res", // 88
    "res", // 89
    "res", // 90
    "res", // 91
    "res", // 92
    "res", // 93
    "res", // 94
    "res", // 95
    "Sensor Error", // 96
    "Sensor Alarm", // 97
    "Sensor Ok", // 98
    "Sensor UART", // 99
    "Sensor Timeout", // 100
    "Sensor I2C Err", // 101
    "Sensor Freeze", // 102
    "WLAN WIND", // 103
    "WLAN Error", // 104
};

// Holds UTF-8 text with umlauts, which is why tableText decodes it with fromUtf8.
const char *const historyEventTextDe[CodeCount] = {
    " ", // 0
    "Handreinigung", // 1
    "System Start", // 2
    "Man. Pumpe aus", // 3
    "Man. Pumpe an", // 4
    "Pause deakt.", // 5
    "Pause aktiv", // 6
    "Reset Trockenl.", // 7
    "res", // 8
    "Man. Refill", // 9
    "Trockenl.Schutz", // 10
    "Stromausfall / Ausschalten", // 11
    "res", // 12
    "Auto. Reinigung", // 13
    "Zwangsreinigung", // 14
    "Zeitreinigung", // 15
    "Modus geänd.", // 16
    "Werkseinst.", // 17
    "Ende Refill", // 18
    "res", // 19
    "Timer Refill", // 20
    "Sensor Refill", // 21
    "res", // 22
    "Abbruch Reinig.", // 23
    "Interv. Refill", // 24
    "res", // 25
    "res", // 26
    "Deckel geöffnet", // 27
    "Deckel geschl.", // 28
    "res", // 29
    "res", // 30
    "res", // 31
    "Sensor Error", // 32
    "Sensor Timeout", // 33
    "res", // 34
    "res", // 35
    "res", // 36
    "Intensiv Rein.", // 37
    "Antrieb Error 1", // 38
    "Antrieb Error 2", // 39
    "Antrieb Error 3", // 40
    "Abbr. Sensorr.", // 41
    "res", // 42
    "res", // 43
    "res", // 44
    "res", // 45
    "res", // 46
    "res", // 47
    "Zeitreg. Ein", // 48
    "Zeitreg. Aus", // 49
    "Sen.Reg. Ein", // 50
    "Sen.Reg. Aus", // 51
    "Fütterung", // 52
    "Ausgang Alarm", // 53
    "Ausgang Ok", // 54
    "Warnung", // 55
    "Entwarnung", // 56
    "Fütterung ausgesetzt", // 57
    "res", // 58
    "Rinnenspülung", // 59
    "Pumpe aus", // 60
    "Pumpe ein", // 61
    "Ende Regelungszeit", // 62
    "res", // 63
    "FinSent On", // 64
    "FinSent Off", // 65
    "res", // 66
    "res", // 67
    "res", // 68
    "res", // 69
    "res", // 70
    "res", // 71
    "res", // 72
    "res", // 73
    "res", // 74
    "res", // 75
    "res", // 76
    "res", // 77
    "res", // 78
    "res", // 79
    "res", // 80
    "res", // 81
    "res", // 82
    "res", // 83
    "res", // 84
    "res", // 85
    "res", // 86
    "res", // 87
    "res", // 88
    "res", // 89
    "res", // 90
    "res", // 91
    "res", // 92
    "res", // 93
    "res", // 94
    "res", // 95
    "Sensor Error", // 96
    "Sensor Alarm", // 97
    "Sensor Ok", // 98
    "Sensor UART", // 99
    "Sensor Timeout", // 100
    "Sensor I2C Err", // 101
    "Sensor Freeze", // 102
    "WLAN WIND", // 103
    "WLAN Error", // 104
};

namespace {

// Eight blanks: the device's name of an output that has none.
const QLatin1String kNoName("        ");

// Writes the sign by hand in front of the magnitude: -2 gives "-2" and 10 gives "a". Widening to
// 64 bits first keeps the negation of the smallest int from overflowing.
QString hexWithSign(int value)
{
    return value < 0 ? QLatin1Char('-') + QString::number(-qint64(value), 16)
                     : QString::number(value, 16);
}

// Puts the output or plug in front of the event text. n comes from four bits, 0..15, so it may lie
// past the name array; the name is read only when n has a slot there. The place and form of the
// name depend on the language.
QString outputEventText(int n, int language, const QString &text, const DeviceStruct &device)
{
    const bool isOutput = n < 6;
    // Outputs count from 1, and plugs start at 1 again from n 6: n 2 is output 3, n 7 is plug 2.
    const int number = isOutput ? n + 1 : n - 5;
    const bool hasNameSlot = n < DeviceStruct::OutputSlots;
    const QString name = hasNameSlot ? device.aktorName[n] : QString();
    // Only the exact eight blanks count as no name, so the name must come here untrimmed.
    const bool named = hasNameSlot && name != kNoName;
    const QString word = (isOutput ? outputWord(language) : plugWord(language)) + QString::number(number);

    switch (language) {
    case 0:
        // German shows a name in place of the word and number, not beside them. Without a name, n
        // 0 and code 53 give "Ausgang 1 Ausgang Alarm".
        if (named)
            return name + QLatin1String(": ") + text;
        if (!hasNameSlot)
            return text;
        return word + QLatin1Char(' ') + text;
    case 2:
    case 4:
        return word + (named ? name : QString()) + QLatin1String(": ") + text;
    case 5:
        // Dutch drops the colon only for a plug without a name.
        if (isOutput || named)
            return word + (named ? name : QString()) + QLatin1String(": ") + text;
        return word + QLatin1Char(' ') + text;
    default:
        // For English, French and other values, code 61 gives "Plug 1: Pump on" for an unnamed
        // output at n 0 and "Mains plug 1 Pump on" for an unnamed plug at n 6.
        if (named)
            return word + QLatin1Char(' ') + name + QLatin1String(": ") + text;
        return word + (isOutput ? QLatin1String(": ") : QLatin1String(" ")) + text;
    }
}

} // namespace

QString tableText(int code, int language)
{
    // Checked before the tables are indexed, so an unknown code such as 110 reads "110".
    if (code < 0 || code >= CodeCount)
        return QString::number(code);
    return QString::fromUtf8(language == 0 ? historyEventTextDe[code] : historyEventTextEn[code]);
}

// The trailing blank is needed because outputEventText appends the number directly.
QString outputWord(int language)
{
    switch (language) {
    case 0: return QStringLiteral("Ausgang ");
    case 2: return QStringLiteral("Ngõ ra ");
    case 4: return QStringLiteral("Çıkış ");
    case 5: return QStringLiteral("Uitgang ");
    default: return QStringLiteral("Plug ");
    }
}

QString plugWord(int language)
{
    switch (language) {
    case 0: return QStringLiteral("230V ");
    case 2: return QStringLiteral("Phích cắm 230V ");
    case 4: return QStringLiteral("230 V fiş ");
    case 5: return QStringLiteral("Stoppcontact ");
    default: return QStringLiteral("Mains plug ");
    }
}

// The code decides how the payload word is read: as log values, as a whole number or as a slot in
// its top four bits. Codes that match no group ignore it.
QString eventText(int code, int language, qint16 payloadWord, const DeviceStruct &device)
{
    const QString text = tableText(code, language);
    // The result is 0..15 even for a negative word: 0xF000 gives 15.
    const int n = (quint16(payloadWord) >> 12) & 0xF;

    // The table text is not used here. The upper four bits are read with their sign, -8..7: the
    // word 0xE01F gives "Log 1f -2".
    if (code == 16)
        return QLatin1String("Log ") + QString::number(payloadWord & 0xFFF, 16) + QLatin1Char(' ')
            + hexWithSign(payloadWord >> 12);
    if (code == 103 || code == 104)
        return QString::number(payloadWord) + QLatin1Char(' ') + text;
    if (code >= 41 && code <= 95)
        return outputEventText(n, language, text, device);
    if (code >= 96 && code <= 102) {
        // Bounds the index into sensorName; slots 6..15 show the text alone.
        if (n < 6)
            return QLatin1String("Sensor ") + QString::number(n + 1) + QLatin1Char(' ')
                + device.sensorName[n] + QLatin1String(": ") + text;
        return text;
    }
    return text;
}

QString markerEventText(int code, int language, int payload)
{
    const QString text = tableText(code, language);
    // Sensor codes 96..102 are treated like outputs here, and the shifted payload is not masked to
    // four bits: outside German, 8192 gives "Plug 3" and 65536 gives "Plug 17".
    if (code >= 41 && code <= 102)
        return (language == 0 ? QLatin1String("Steckplatz ") : QLatin1String("Plug "))
            + QString::number((quint32(payload) >> 12) + 1) + QLatin1Char(' ') + text;
    // Also takes codes past the tables: code 110 with payload 5 gives "5 110".
    if (code > 102)
        return QString::number(quint32(payload)) + QLatin1Char(' ') + text;
    return text;
}

} // namespace eventtexts
