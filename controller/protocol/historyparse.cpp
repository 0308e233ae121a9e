// Parsers of the timer-table, sensor-monitor, event-history and sensor-history
// replies, and the table rows, chart points and axes of the sensor history.
#include "historyparse.h"

#include <QtEndian>

#include "sensortext.h"

#include <algorithm>
#include <cmath>

namespace historyparse {

namespace {

// Key and value of the first "<key>|<value>\r" line of `text`; the line is
// removed. False (and `text` unchanged) when no "|" or no CR is left. A line
// without "|" before its CR takes the key across the line end and the value
// up to the end of the text, which then reads as no number.
bool takeKeyedLine(QString &text, QString *key, QString *value)
{
    // Both positions are found before the text changes: "A7|Teich" + CR + "B" gives the key "A7"
    // and the value "Teich", and leaves "B".
    const int cr = text.indexOf(QLatin1Char('\r'));
    const int bar = text.indexOf(QLatin1Char('|'));
    if (cr < 0 || bar < 0)
        return false;
    *key = text.left(bar);
    *value = cr > bar ? text.mid(bar + 1, cr - bar - 1) : text.mid(bar + 1);
    // The cut runs to the CR wherever the bar was, so a successful call shortens the text by at
    // least one character and the calling loops make progress.
    text.remove(0, cr + 1);
    return true;
}

// An unreadable key gives 0, the same as a real key 0, so sensorMonitorLog handles both as the
// serial number line.
int hexKey(const QString &text)
{
    bool ok = false;
    const int key = text.toInt(&ok, 16);
    return ok ? key : 0;
}

// The text must be a number as a whole: "12x" gives 0, not 12. Callers cannot tell that from a
// sent 0.
int decimalOrZero(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// An id that is not listed gives an empty text, which sensorMonitorLog takes as a sign to log no
// type line.
QString sensorTypeText(quint32 id)
{
    switch (id) {
    case 2: return QStringLiteral("Leitfähigkeit 10mS/cm");
    case 3: return QStringLiteral("Pegel 2.5m");
    case 5: return QStringLiteral("Pegel 3.0m");
    case 8: return QStringLiteral("Drucksensor");
    case 10: return QStringLiteral("Truebung");
    case 21: return QStringLiteral("Sauerstoff Sensor");
    case 31: return QStringLiteral("pH Sensor");
    case 41: return QStringLiteral("Redox");
    case 55: return QStringLiteral("Temperatur");
    case 56: return QStringLiteral("Leitfähigkeit 50mS/cm");
    case 57:
    case 58: return QStringLiteral("Leitfähigkeit 2mS/cm");
    default: return QString();
    }
}

// There is no bounds check: the caller must make sure that four bytes exist from `at` on. The
// record need not be aligned in memory.
quint32 le32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Two bytes are needed from `at` on. The result is signed, so the bytes FF FF read as -1; a caller
// that wants the unsigned form has to convert it.
qint16 le16(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<qint16>(bytes.constData() + at);
}

// The records of a reply: everything up to the token is dropped (when anything
// follows it); the first record starts behind the first `intro` byte, every
// further one two bytes behind the separator that ended the one before. A record
// counts only when a separator follows it, looked for behind the record's fixed
// size, so record bytes that read like a separator never cut a record short.
QList<QByteArray> splitRecords(const QByteArray &reply, const char *token, char intro,
                               const char *separator, int recordSize, int maxRecords)
{
    QByteArray data = reply;
    const int tokenAt = data.indexOf(token);
    const int tokenSize = int(qstrlen(token));
    if (tokenAt >= 0 && tokenAt + tokenSize < data.size())
        data = data.mid(tokenAt + tokenSize);

    QList<QByteArray> records;
    int start = data.indexOf(intro) + 1;
    // Starting the search at start + recordSize also gives each record at least recordSize bytes,
    // which lets the decoders read fixed offsets. With 8-byte records the first one at offset 1
    // covers 1 to 8, and the separator is looked for from 9 on.
    int end = data.indexOf(separator, start + recordSize);
    while (end >= 0 && records.size() < maxRecords) {
        records.append(data.mid(start, end - start));
        // The step of two is the length of ";H" and ";S"; a separator of another length would need
        // another step.
        start = end + 2;
        end = data.indexOf(separator, start + recordSize);
    }
    return records;
}

QString fixed(float value, int decimals)
{
    return disptext::fixed(double(value), decimals);
}

QString general6(float value)
{
    return disptext::general6(double(value));
}

// Cuts toward zero instead of rounding: 7.89 becomes 7.8 and -1.29 becomes -1.2.
double truncatedToTenth(double value)
{
    return std::trunc(value * 10.0) / 10.0;
}

// A multiple of ten stays as it is: 30 gives 30, 31 gives 40.
double ceilToTen(double value)
{
    return std::ceil(value / 10.0) * 10.0;
}

// Axis bounds for a range [lo, hi] of whole numbers: on the grid when the range
// is wider than the minimum span, otherwise widened evenly to that span.
void axisBounds(double lo, double hi, int grid, int minimumSpan, double *bottom, double *top)
{
    // With grid 10 and minimum span 20, the range 12 to 47 is 35 wide and becomes 10 to 50. A
    // range exactly as wide as the minimum takes the other branch and keeps its bounds.
    if (hi - lo > minimumSpan) {
        *bottom = std::floor(lo / grid) * grid;
        *top = std::ceil(hi / grid) * grid;
    } else {
        // Half the missing span is rounded up to keep whole numbers, so an odd remainder makes the
        // axis one wider than the minimum: 20 to 23 with a minimum of 10 lacks 7, gets 4 on each
        // side and becomes 16 to 27.
        const double half = std::ceil((minimumSpan - (hi - lo)) / 2.0);
        *bottom = lo - half;
        *top = hi + half;
    }
}

// For these sensors value T is a second temperature: the table row shows it, the chart puts both
// series on a related scale, and the plot keeps its decimals.
bool isTwoTemperatureSensor(int sensorID)
{
    return sensorID == 42 || sensorID == 44 || sensorID == 46;
}

} // namespace

// ---------------------------------------------------------------------------
// Timer table

QList<TimerTableLine> parseTimerTable(const QByteArray &reply)
{
    QString text = QString::fromUtf8(reply);
    text.remove(QStringLiteral("$GetTimerTable$"));

    QList<TimerTableLine> lines;
    lines.reserve(TimerTableLines);
    // The result has TimerTableLines elements however short the reply is. Once no line can be
    // read, the remaining elements keep the defaults of TimerTableLine.
    for (int i = 0; i < TimerTableLines; ++i) {
        TimerTableLine line;
        QString keyText;
        QString valueText;
        if (takeKeyedLine(text, &keyText, &valueText)) {
            bool keyOk = false;
            line.key = keyText.toInt(&keyOk, 16);
            if (!keyOk)
                line.key = 0;
            // An unreadable key is stored as 0, so keyValid is what tells it from a real entry 0.
            // A key outside the table keeps its number but is marked as not valid.
            line.keyValid = keyOk && line.key >= 0 && line.key < TimerTableLines;
            bool valueOk = false;
            // A failed conversion leaves the word at 0, which is also a possible entry; the status
            // has to be checked before the word is used.
            line.word = valueText.toUInt(&valueOk, 16);
            line.status = valueOk ? TimerTableLine::Ok : TimerTableLine::BadValue;
        }
        lines.append(line);
    }
    return lines;
}

// Takes apart what devicecommands::timerTableValue describes: the word 986142 is 60 << 14 | 12 <<
// 8 | 30, so it decodes to 12:30 with a duration of 60 seconds. The fields are not range-checked
// here.
TimerEntry decodeTimerWord(quint32 word)
{
    TimerEntry entry;
    entry.minute = int(word & 0xFF);
    entry.hour = int((word >> 8) & 0x3F);
    // The shift is done on the signed form, so a word with bit 31 set gives a negative duration.
    entry.duration = qint32(word) >> 14;
    return entry;
}

QTime timeOrNull(int hour, int minute, int second)
{
    // The fields of a timer word can hold hours up to 63 and minutes up to 255; values that are no
    // time of day give a null QTime.
    if (!QTime::isValid(hour, minute, second))
        return QTime();
    return QTime(hour, minute, second);
}

// ---------------------------------------------------------------------------
// Sensor monitor

QStringList sensorMonitorLog(const QByteArray &reply)
{
    QString text = QString::fromUtf8(reply);
    text.remove(QStringLiteral("$Finsentinel$"));

    QStringList log;
    // The pass count limits how many lines of one reply are read; lines with a key that no branch
    // knows use up a pass too.
    for (int pass = 0; pass < 180; ++pass) {
        QString keyText;
        QString value;
        if (!takeKeyedLine(text, &keyText, &value))
            break;   // nothing left that a later pass could read
        const int key = hexKey(keyText);
        // Keys arrive in hex but are compared in decimal: the line "A7|Teich" has key 167 and is
        // the name of sensor 1.
        if (key == 0) {
            const int serial = decimalOrZero(value);
            if (serial != 0)
                log << QStringLiteral("Seriennummer: %1").arg(serial);
        } else if (key == 1) {
            log << QStringLiteral("Firmware: %1").arg(decimalOrZero(value));
        } else if (key == 2) {
            log << QStringLiteral("Timestamp ") + value;
        } else if (key >= 3 && key <= 8) {
            // Each kind of value has a block of six keys, one per sensor, and the subtraction
            // turns the key into a sensor number from 1 to 6: key 3 is sensor 1, key 8 is sensor
            // 6, and key 9 starts again at sensor 1 with value 2.
            log << QStringLiteral("Sensor %1 Wert 1: %2").arg(key - 2).arg(decimalOrZero(value));
        } else if (key >= 9 && key <= 14) {
            log << QStringLiteral("Sensor %1 Wert 2: %2").arg(key - 8).arg(decimalOrZero(value));
        } else if (key >= 15 && key <= 20) {
            log << QStringLiteral("Sensor %1 Wert 3: %2").arg(key - 14).arg(decimalOrZero(value));
        } else if (key >= 21 && key <= 26) {
            bool ok = false;
            quint32 id = value.toUInt(&ok, 16);
            if (!ok)
                id = 0;
            // The sensor's line is logged even when its id is unreadable or unknown; the type then
            // simply does not follow.
            log << QStringLiteral("Sensor ID %1").arg(key - 20);
            const QString type = sensorTypeText(id);
            if (!type.isEmpty())
                log << type;
        } else if (key >= 167 && key <= 172) {
            log << QStringLiteral("Sensorname %1 ").arg(key - 166) + value;
        }
    }
    return log;
}

// ---------------------------------------------------------------------------
// Packed time stamp

PackedTime unpackTime(quint32 packed)
{
    // Bit 5 is not read. The word 1840203096 holds year 24, month 5, day 17, second 30, minute 45
    // and hour 13, from the low bits up. Nothing is validated: month 0 or hour 31 passes through,
    // and callers that need a real date must check it.
    PackedTime t;
    t.year = int(packed & 0x1F);
    t.month = int((packed >> 6) & 0xF);
    t.day = int((packed >> 10) & 0x1F);
    t.second = int((packed >> 15) & 0x3F);
    t.minute = int((packed >> 21) & 0x3F);
    t.hour = int((packed >> 27) & 0x1F);
    return t;
}

QString packedTimeText(const PackedTime &t)
{
    // The time comes first and the date follows on a second line, in the order day, month, year.
    return disptext::twoDigit(t.hour) + QLatin1Char(':') + disptext::twoDigit(t.minute) + QLatin1Char(':')
        + disptext::twoDigit(t.second) + QLatin1Char('\n') + disptext::twoDigit(t.day) + QLatin1Char('.')
        + disptext::twoDigit(t.month) + QLatin1Char('.') + disptext::twoDigit(t.year);
}

// ---------------------------------------------------------------------------
// Event history

QList<PackedEvent> parsePackedHistory(const QByteArray &reply, QStringList *log)
{
    QList<PackedEvent> entries;
    int previousHour = 0;
    // The reads below reach up to byte 7 without a check of their own; they depend on
    // PackedEntrySize covering these 8 bytes, since splitRecords returns no shorter record.
    for (const QByteArray &bytes : splitRecords(reply, "$hy$", 'H', ";H", PackedEntrySize, MaxPackedRows)) {
        PackedEvent e;
        e.time = unpackTime(le32(bytes, 0));
        e.code = le16(bytes, 4);
        e.payload = le16(bytes, 6);
        // After hour 10, hour 8 passes silently, while 7 or 11 is logged; 23 after 0 is the step
        // across midnight. The log line is a hint only, and the entry is kept in either case.
        const int hour = e.time.hour;
        // The device sends newest first: an hour that jumps up (other than
        // across midnight) or falls by more than two is worth a line.
        if (!entries.isEmpty() && log
            && (hour < previousHour - 2 || (hour > previousHour && !(hour == 23 && previousHour == 0))))
            *log << QStringLiteral("%1 %2 alt %3").arg(entries.size()).arg(hour).arg(previousHour);
        entries.append(e);
        previousHour = hour;
    }
    return entries;
}

QList<MarkerEvent> parseMarkerHistory(const QByteArray &reply, QStringList *log)
{
    QString text = QString::fromUtf8(reply);
    QList<MarkerEvent> entries;
    while (entries.size() < MaxMarkerRows) {
        // An entry reads ";C" code ";T" time ";P" payload ";H", with the closing ";H" as its end.
        // Without a ";C" or ";H" in the remaining text no further entry can be complete.
        const int c = text.indexOf(QLatin1String(";C"));
        const int h = text.indexOf(QLatin1String(";H"));
        if (c < 0 || h < 0)
            break;
        const int t = text.indexOf(QLatin1String(";T"));
        const int p = text.indexOf(QLatin1String(";P"));
        // A missing ";T" or ";P" has position -1 and fails this test as well. It also keeps the
        // markers of a later entry from being mixed into this one.
        if (!(c < t && t < p && p < h)) {
            if (log)
                *log << QStringLiteral("history entry without its markers skipped: ") + text.left(h + 2);
            // Dropping the text through ";H" resumes at the next entry and keeps the loop from
            // finding the same one again. Skipped entries do not count toward MaxMarkerRows.
            text.remove(0, h + 2);
            continue;
        }
        MarkerEvent e;
        e.timeText = text.mid(t + 2, p - t - 2);
        if (e.timeText.size() <= 4) {
            // 8:15 -> 08:15, 12:5 -> 12:05
            const int colon = e.timeText.indexOf(QLatin1Char(':'));
            e.timeText.insert(colon >= 2 ? 3 : 0, QLatin1Char('0'));
        }
        // A payload or code that is not a number becomes 0, and the entry is still listed.
        e.payload = decimalOrZero(text.mid(p + 2, h - p - 2));
        e.code = decimalOrZero(text.mid(c + 2, t - c - 2));
        text.remove(0, h + 2);
        entries.append(e);
    }
    return entries;
}

// ---------------------------------------------------------------------------
// Sensor history

QList<QByteArray> splitSensorHistory(const QByteArray &reply)
{
    return splitRecords(reply, "$SeHi$", 'S', ";S", SensorRecordSize, MaxSensorRecords);
}

SensorRecord decodeSensorRecord(const QByteArray &record, bool value1Unsigned)
{
    SensorRecord r;
    // The time stamp takes four bytes. A shorter record returns with its defaults.
    if (record.size() <= 3)
        return r;
    r.time = unpackTime(le32(record, 0));
    if (record.size() >= SensorRecordSize) {
        // The same two bytes serve both readings: 40000 as unsigned is -25536 as signed, so the
        // caller has to know which one the sensor uses.
        const qint16 raw1 = le16(record, 4);
        r.value1 = value1Unsigned ? float(quint16(raw1)) : float(raw1);
        r.value2 = float(le16(record, 6));
        r.valueT = float(le16(record, 8));
    }
    const PackedTime &t = r.time;
    // The calendar test also throws out days such as 31 February, which the bit fields can hold.
    // Only the time stamp decides here; the measured values play no part.
    r.accepted = t.year >= SensorYearMin && t.month != 0 && QDate::isValid(t.year, t.month, t.day)
        && QTime::isValid(t.hour, t.minute, t.second);
    return r;
}

QDateTime sensorRecordDateTime(const PackedTime &t)
{
    // Meant for a time stamp that decodeSensorRecord accepted; fields that form no date or time
    // give an invalid QDateTime.
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
}

// Builds three cell texts and the three numbers behind them, scaled from the raw values by the
// function and, in some cases, the sensor id. The numbers use the same divisors as the texts, so
// table and chart agree; a change to one divisor has to be made in both.
SensorRow sensorHistoryRow(int function, int sensorID, quint32 peripherieStatus, float v1, float v2,
                           float vT)
{
    const QString blank = QStringLiteral(" ");
    const QString celsius = QStringLiteral(" °C");
    const bool phPresent = peripherieStatus & 0x40;
    // A function without a case below keeps empty texts and the unscaled raw values.
    SensorRow row{ QString(), QString(), QString(), v1, v2, vT };
    switch (function) {
    // Raw 2150 is 21.5 °C. Value 2 of the record is not used: value T fills both remaining
    // numbers, and its text appears only for a sensor with two temperatures.
    case 9:
        row = { fixed(v1 / 100, 1) + celsius,
                isTwoTemperatureSensor(sensorID) ? fixed(vT / 100, 1) + celsius : blank, blank,
                v1 / 100, vT / 100, vT / 100 };
        break;
    case 1:
    case 2:
    case 3:
    case 4:
    case 18:
        row = { fixed(v1 / 10, 1) + QStringLiteral(" cm"), blank, blank, v1 / 10, v2, vT };
        break;
    case 5:
        // The sensor id sets unit and divisor of the conductivity: raw 12340 is 1234 uS/cm for
        // sensor 56 and 12.34 mS/cm in the last branch, while raw 534 is 53.4 mS/cm for sensors 54
        // and 59.
        if (sensorID == 56)
            row = { general6(v1 / 10) + QStringLiteral(" uS/cm"), general6(v2 / 100) + QStringLiteral(" PSU"),
                    fixed(vT / 100, 1) + celsius, v1 / 10, v2 / 100, vT / 100 };
        else if (sensorID == 59 || sensorID == 54)
            row = { fixed(v1 / 10, 1) + QStringLiteral(" mS/cm"), fixed(v2 / 100, 1) + QStringLiteral(" PSU"),
                    fixed(vT / 100, 1) + celsius, v1 / 10, v2 / 100, vT / 100 };
        else
            row = { fixed(v1 / 1000, 2) + QStringLiteral(" mS/cm"), fixed(v2 / 100, 2) + QStringLiteral(" PSU"),
                    fixed(vT / 100, 1) + celsius, v1 / 1000, v2 / 100, vT / 100 };
        break;
    case 6:
        row = { fixed(v1, 0) + QStringLiteral(" mbar"), blank, blank, v1, v2, vT };
        break;
    case 7:
        // A value T of 0 counts as not measured, so its text stays out of the row although the
        // number 0 is still passed on.
        row = { fixed(v1 / 1000, 2), vT != 0 ? fixed(vT / 100, 1) + QStringLiteral(" [mg/l]") : QString(),
                vT != 0 ? QString() : blank, v1 / 1000, vT / 100, vT / 100 };
        break;
    case 8:
        // The rH text needs both a value T and bit 0x40 of the peripheral status, the same bit
        // that gives the chart its second name in sensorChartNames.
        row = { general6(v1 / 10) + QStringLiteral(" mV"),
                vT != 0 && phPresent ? fixed(vT / 100, 1) + QStringLiteral(" rH[]") : blank, blank,
                v1 / 10, vT / 100, vT / 100 };
        break;
    case 10:
        row = { fixed(v1 / 10, 1) + QStringLiteral(" %a.s."), fixed(v2 / 1000, 2) + QStringLiteral(" mg/l"),
                fixed(vT / 100, 1) + celsius, v1 / 10, v2 / 1000, vT / 100 };
        break;
    case 12:
        // Value T is in tenths here, not in hundredths as in the other temperature cases: raw 215
        // is 21.5 °C.
        row = { fixed(v1, 0) + QStringLiteral(" mbar"), vT != 0 ? fixed(vT / 10, 1) + celsius : QString(),
                vT != 0 ? QString() : blank, v1, vT / 10, vT / 10 };
        break;
    case 15:
        row = { fixed(v1 / 100, 2) + QStringLiteral(" mg/l"), blank, blank, v1 / 100, v2, vT };
        break;
    case 20:
        row = { fixed(v1 / 100, 2), blank, blank, v1 / 100, v2, vT };
        break;
    case 21:
        row = { fixed(v1, 0) + QStringLiteral(" NTU"), blank, blank, v1, v2, vT };
        break;
    case 22:
        row = { fixed(v1 / 10, 1) + QStringLiteral(" %"), blank, fixed(vT / 100, 1) + celsius,
                v1 / 10, vT / 100, vT / 100 };
        break;
    default:
        break;
    }
    return row;
}

QString rowTimeText(uint hour, uint minute, uint second)
{
    return disptext::twoDigit(int(hour)) + QLatin1Char(':') + disptext::twoDigit(int(minute)) + QLatin1Char(':')
        + disptext::twoDigit(int(second));
}

QString rowDateText(uint day, uint month, uint year)
{
    return disptext::twoDigit(int(day)) + QLatin1Char('.') + disptext::twoDigit(int(month)) + QLatin1Char('.')
        + disptext::twoDigit(int(year));
}

int chartSpacingSeconds(int span)
{
    // The distances are 15 minutes, 100 minutes and 7.2 hours; any other span gets 5 minutes.
    switch (span) {
    case 2: return 900;
    case 3: return 6000;
    case 4: return 25920;
    default: return 300;
    }
}

// Builds the chart from the newest entry backwards: `last` is the point made before, and each new
// one lies about one spacing earlier. The first entry has no predecessor and is taken as it is.
ChartPoint nextChartPoint(const ChartPoint *last, const QDateTime &entryTime, int twoDigitYear,
                          double value1, double value2, double valueT, int spacingSeconds)
{
    const ChartPoint own{ entryTime, value1, value2, valueT };
    if (!last)
        return own;
    // Positive when the entry is older than the last point, as it is in a newest-first history.
    const qint64 diff = entryTime.msecsTo(last->time) / 1000;
    // With a spacing of 300 and the last point at 12:00:00, an entry at 11:55:10 is 290 seconds
    // older, 10 off the spacing, and keeps its own time.
    if (std::llabs(diff - spacingSeconds) <= 15 && twoDigitYear != 0)
        return own;
    // An entry off the spacing is moved onto it: one from 11:40:00 is drawn at 11:55:00 in the
    // same example. A first value of exactly 0 is treated as no reading, and all three values of
    // the last point are repeated.
    ChartPoint regular = value1 == 0 ? *last : own;
    regular.time = last->time.addSecs(-spacingSeconds);
    return regular;
}

SensorChartNames sensorChartNames(int function, int sensorID, quint32 peripherieStatus, bool english)
{
    // The literals hold UTF-8 characters such as the degree sign, so they are decoded explicitly.
    // Names that are the same in both languages bypass this helper.
    auto pick = [english](const char *german, const char *englishText) {
        return QString::fromUtf8(english ? englishText : german);
    };
    const QString temperature = pick("Temperatur [°C]", "Temperature [°C]");
    const QString level = pick("Wasserstand [cm]", "Water level [cm]");
    switch (function) {
    case 3: return { pick("Pegelsonde Teich", "Water Level Pond"), level, QString(), 10, 10 };
    case 1: return { pick("Pegelsonde Vorkammer", "Water Level Pre Chamber"), level, QString(), 10, 10 };
    case 2: return { pick("Pegelsonde Filter", "Water Level Filter"), level, QString(), 10, 10 };
    case 4: return { pick("Pegelsonde", "Water Level"), level, QString(), 10, 10 };
    case 5: {
        // The grid follows the size of the numbers the sensor yields: 1 for the small mS/cm
        // values, 10 for sensors 54 and 59, and 100 otherwise, as for the uS/cm values of sensor
        // 56.
        int grid = 100;
        if (sensorID == 55 || sensorID == 57 || sensorID == 58)
            grid = 1;
        else if (sensorID == 54 || sensorID == 59)
            grid = 10;
        return { pick("Leitfähigkeit Sensor", "Conducivity Sensor"), pick("Leitfähigkeit", "Conducivity"),
                 temperature, grid, grid };
    }
    case 6: return { pick("Druck Sensor", "Pressure Sensor"), pick("Druck [mbar]", "Pressure [mbar]"), QString(), 100, 100 };
    case 7: return { QStringLiteral("pH Sensor"), QStringLiteral("pH [ ]"), QStringLiteral("CO2 [mg/l]"), 1, 1 };
    case 8:
        return { pick("Redox Sensor", "ORP Sensor"), pick("Redox [mV]", "ORP [mV]"),
                 (peripherieStatus & 0x40) ? QStringLiteral("rH []") : QString(), 100, 100 };
    case 9: return { pick("Temperatur Sensor", "Temperature Sensor"), temperature, QString(), 10, 5 };
    case 10: return { QStringLiteral("O2 Sensor"), pick("Sauerstoff [%a.s.]", "Oxygen [%a.s.]"), temperature, 10, 10 };
    case 12: return { QStringLiteral("Barometer"), pick("Druck [mbar]", "Pressure [mbar]"), temperature, 100, 100 };
    case 15: return { QStringLiteral("CO2 Sensor"), QStringLiteral("CO2 [mg/l]"), QString(), 10, 10 };
    case 20:
        return { QStringLiteral("Flow Sensor"), QStringLiteral("Flow [m³/h]"),
                 sensorID == 6 ? QStringLiteral("Flow [l/min]") : temperature, 10, 5 };
    case 21: return { pick("Trübungs-Sensor", "Turbidity Sensor"), pick("Trübungs [NTU]", "Turbidity [NTU]"), QString(), 100, 100 };
    case 22: return { pick("Feuchtigkeits-Sensor", "Humidity Sensor"), pick("Feuchtigkeit [%]", "Humidity [%]"), temperature, 10, 10 };
    default: return { QString(), QString(), QString(), 10, 10 };
    }
}

SensorChartAxes sensorChartAxes(const QList<double> &values1, const QList<double> &values2,
                                const QList<double> &valuesT, int function, int sensorID, int grid,
                                int minimumSpan)
{
    SensorChartAxes axes;
    // The minimum and maximum below are dereferenced, which an empty list does not allow; one
    // empty series is enough to return the default axes.
    if (values1.isEmpty() || values2.isEmpty() || valuesT.isEmpty())
        return axes;
    const auto [min1, max1] = std::minmax_element(values1.cbegin(), values1.cend());
    const auto [min2, max2] = std::minmax_element(values2.cbegin(), values2.cend());
    const auto [minT, maxT] = std::minmax_element(valuesT.cbegin(), valuesT.cend());
    // The bounds are widened to whole numbers first, as axisBounds expects, so 12.3 to 46.8 goes
    // in as 12 to 47.
    const double v1lo = std::floor(*min1), v1hi = std::ceil(*max1);
    axes.v2lo = std::floor(*min2);
    axes.v2hi = std::ceil(*max2);
    const double vtlo = std::floor(*minT), vthi = std::ceil(*maxT);

    // A flat value-2 series has no span to scale by.
    axes.ratio = axes.v2hi - axes.v2lo == 0 ? 1.0 : (v1hi - v1lo) / (axes.v2hi - axes.v2lo);

    axisBounds(v1lo, v1hi, grid, minimumSpan, &axes.bottom1, &axes.top1);
    // Value T has a fixed grid and minimum span of 10, independent of what the caller passes for
    // value 1.
    axisBounds(vtlo, vthi, 10, 10, &axes.bottomT, &axes.topT);
    // Widening a narrow range can push the lower bound below zero: values from 0 to 3 give -4 to
    // 7, which becomes 0 to 7 here.
    if (function == 7 && axes.bottomT < 0)
        axes.bottomT = 0;

    if (isTwoTemperatureSensor(sensorID)) {
        const double bottom = std::trunc(std::min(axes.bottom1, axes.bottomT) / 10.0) * 10.0;
        axes.bottom1 = axes.bottomT = bottom;
        // Both axes get the higher of the two tops, rounded up to a multiple of ten: 27 and 24
        // become 30 and 30. When the value-T axis is the higher one and reaches 40 or more, the
        // tops stay separate.
        if (axes.topT <= axes.top1)
            axes.top1 = axes.topT = ceilToTen(axes.top1);
        else if (axes.topT < 40)
            axes.top1 = axes.topT = ceilToTen(axes.topT);
    }
    return axes;
}

PlotValues plotValues(const ChartPoint &point, const SensorChartAxes &axes, int function, int sensorID,
                      int unit)
{
    PlotValues v;
    // Value 2 is stretched by the ratio around its own lower bound: with value 1 from 0 to 100 and
    // value 2 from 20 to 30 the ratio is 10, and 25 is plotted at 70. The number is a chart
    // position, not a reading.
    v.sensor2 = float(truncatedToTenth((point.value2 - axes.v2lo) * axes.ratio + axes.v2lo));
    // These functions keep all decimals of value 1; for the others it is cut to a tenth. The list
    // for value T below differs, so the two have to be maintained separately.
    const bool keep1 = function == 5 || function == 7 || function == 8 || function == 9;
    v.sensor1 = float(keep1 ? point.value1 : truncatedToTenth(point.value1));
    const bool keepT = function == 5 || function == 10 || sensorID == 6 || isTwoTemperatureSensor(sensorID)
        || sensorID == 61;
    v.sensorT = float(keepT ? point.valueT : truncatedToTenth(point.valueT));
    // This must come after the assignment above, which it overrides: for oxygen, unit 2 plots
    // value 2, the mg/l reading of sensorHistoryRow, in place of the saturation, neither scaled
    // nor cut.
    if (function == 10 && unit == 2)
        v.sensor1 = float(point.value2);
    return v;
}

} // namespace historyparse
