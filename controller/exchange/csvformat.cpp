/*
 * Builds the columns and lines of the CSV texts, the recording from a device record and the log
 * export from packed sensor entries. The sensor function or sensor type picks the scale and unit
 * of a value. The value is then divided in single precision and in most cases written by
 * appendFixed, which works with whole numbers where that is exact and asks the German locale
 * otherwise. Pieces pass through a TextSink, so the target string is complete only after a flush
 * or the end of the sink. Columns without a value are written empty, which keeps all later columns
 * in place.
 */
#include "csvformat.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

#include "orvaneenums.h"
#include "records.h"

namespace csvformat {

namespace {

const QLocale &germanLocale()
{
    // A function-local static: built on the first call, once even when several threads get here
    // together, and only read afterwards.
    static const QLocale locale = [] {
        QLocale l(QLocale::German, QLocale::Germany);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return locale;
}

// Quotients are formed in single precision, as the device values are meant.
double quotient(qint64 value, float divisor)
{
    // Widening the float to double changes nothing in its value. Its at most 24 significant bits
    // leave room for a factor of 1000 in a double, so appendFixedExact can take these values.
    return double(float(value) / divisor);
}

const QString kCelsius = QStringLiteral("°C");


// Digits of a whole number, at least `minDigits` of them.
void appendDigits(TextSink &out, quint64 n, int minDigits)
{
    // A quint64 has at most 20 digits, so 24 characters are enough. The digits are filled in from
    // the end, because the division yields the lowest one first.
    char buf[24];
    char *const end = buf + sizeof buf;
    char *p = end;
    do {
        *--p = char('0' + n % 10);
        // The loop tests after the first digit, so 0 still gives "0" and not an empty text.
        n /= 10;
    } while (n != 0 && p > buf);
    // Pads with zeros on the left: 5 with minDigits 2 becomes "05", which the decimals of 1,05
    // need.
    while (end - p < minDigits && p > buf)
        *--p = '0';
    out.put(QLatin1StringView(p, end - p));
}

// The fixed-point text written from whole numbers. The locale's formatter rounds the
// exact binary value half away from zero; so does this, as long as the value times
// 10^decimals is exact in double arithmetic, which holds for every value formed from
// a float (as the device values are). False, with nothing appended, for any other
// value: the caller asks the locale then.
bool appendFixedExact(TextSink &out, double value, int decimals)
{
    static constexpr double Scale[] = {1.0, 10.0, 100.0, 1000.0};
    if (decimals < 0 || decimals > 3 || !std::isfinite(value))
        return false;
    const double magnitude = std::fabs(value);
    // Below this limit the scaled value stays under 10^15, which fits a quint64 and leaves a
    // double enough bits to tell a half from its neighbours.
    if (magnitude >= 1e12)
        return false;
    const double scaled = magnitude * Scale[decimals];
    // fma forms the product without rounding before it subtracts, so the result is the rounding
    // error of `scaled`. The double 0.1 times 10 is rounded to 1, leaves a tiny rest here and is
    // declined.
    if (std::fma(magnitude, Scale[decimals], -scaled) != 0.0)
        return false;   // the product was rounded
    const double whole = std::floor(scaled);
    // 1.25 with one decimal scales to 12.5: whole is 12, the rest of 0.5 rounds up, and n = 13 is
    // written as "1,3". The sign plays no part, as only the magnitude is rounded.
    const quint64 n = quint64(whole) + (scaled - whole >= 0.5 ? 1 : 0);
    if (value < 0.0)   // a negative value that rounds to zero keeps its sign, as in the locale's text
        out.put(u'-');
    static constexpr quint64 Divisor[] = {1, 10, 100, 1000};
    // n = 105 with two decimals splits into 1 and 5, and the 5 is padded to "05", giving "1,05".
    appendDigits(out, n / Divisor[decimals], 1);
    if (decimals > 0) {
        out.put(u',');
        appendDigits(out, n % Divisor[decimals], decimals);
    }
    return true;
}

} // namespace

void TextSink::put(QLatin1StringView text)
{
    if (text.size() > Capacity - used)
        flush();
    // A text longer than the whole buffer goes straight to the string. The order is kept, because
    // the check above has already flushed what was waiting.
    if (text.size() > Capacity) {
        out.append(text);
        return;
    }
    // By way of uchar, since a signed char above 127 would be widened with its sign and give a
    // wrong character.
    for (const char c : text)
        buffer[used++] = char16_t(uchar(c));
}

void TextSink::put(QStringView text)
{
    if (text.size() > Capacity - used)
        flush();
    // As for Latin-1 text, the buffer is empty by now, so appending directly keeps the order.
    if (text.size() > Capacity) {
        out.append(text);
        return;
    }
    for (const QChar c : text)
        buffer[used++] = c.unicode();
}

void TextSink::flush()
{
    if (used > 0)
        out.append(QStringView(buffer, used));
    // With the count reset, a second flush, such as the destructor's after an explicit one,
    // appends nothing twice.
    used = 0;
}

void appendFixed(TextSink &out, double value, int decimals)
{
    // This works only because appendFixedExact puts nothing before it declines; otherwise part of
    // the number would appear twice. Infinite values and NaN also end up at the locale.
    if (!appendFixedExact(out, value, decimals))
        out.put(QStringView(germanLocale().toString(value, 'f', decimals)));
}

void appendFixed(QString &out, double value, int decimals)
{
    // The sink flushes as it goes out of scope, so `out` holds the whole number when the function
    // returns.
    TextSink sink(out);
    appendFixed(sink, value, decimals);
}

// The sign is written apart from the digits. For -7 the unsigned subtraction wraps round to 7, and
// the same step gives the smallest qint64 its true magnitude.
void appendInteger(QString &out, qint64 value)
{
    TextSink sink(out);
    if (value < 0)
        sink.put(u'-');
    // The magnitude of the smallest value does not fit a qint64.
    appendDigits(sink, value < 0 ? quint64(0) - quint64(value) : quint64(value), 1);
}

QString fixed(double value, int decimals)
{
    QString text;
    appendFixed(text, value, decimals);
    return text;
}

QString significant6(double value)
{
    // Here the precision counts all digits, not the decimals: 1234.5 gives "1234,5" and 50 gives
    // "50".
    return germanLocale().toString(value, 'g', 6);
}

QString integer(qint64 value)
{
    QString text;
    appendInteger(text, value);
    return text;
}

// Columns are joined as they are, without quoting, so a text that may hold ";" or a line end has
// to go through textCell first.
QString joinColumns(const QStringList &columns)
{
    QString line;
    for (const QString &column : columns) {
        line += column;
        line += QLatin1Char(';');
    }
    return line;
}

QString textCell(const QString &text)
{
    QString cell = text;
    // at(0) needs a first character, so an empty text skips the check.
    if (!cell.isEmpty()) {
        const QChar first = cell.at(0);
        if (first == u'=' || first == u'+' || first == u'-' || first == u'@')
            cell.prepend(u'\'');
    }
    // Tested after the apostrophe is added, so that it ends up inside the quotes: =A;B becomes
    // "'=A;B".
    const bool quoted = cell.contains(u';') || cell.contains(u'"') || cell.contains(u'\r') || cell.contains(u'\n');
    if (!quoted)
        return cell;
    // The inner quotes are doubled before the outer ones are added, which must stay single: a"b
    // becomes "a""b".
    cell.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + cell + u'"';
}

// The parts are written as given, with no carry: 90 seconds stay 90, and 100 hours take three
// digits.
QString hoursMinutesSeconds(int hours, int minutes, int seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

// ---------------------------------------------------------------- recording

QString recordingHeader(int language)
{
    const bool english = language == 1;
    const QString unit = english ? QStringLiteral("Unit") : QStringLiteral("Einheit");
    const QString temperature = english ? QStringLiteral("Temperature") : QStringLiteral("Temperatur");
    QStringList columns;
    columns << (english ? QStringLiteral("Date") : QStringLiteral("Datum"))
            << (english ? QStringLiteral("Time") : QStringLiteral("Uhrzeit"));
    // Two columns in front and six groups of six make 38. recordingLine writes the same number, so
    // a change to one needs the same change in the other.
    for (int n = 1; n <= 6; ++n) {
        // The first group carries a blank before its second and third label.
        const QString lead = n == 1 ? QStringLiteral(" ") : QString();
        const QString sensor = QStringLiteral("Sensor %1").arg(n);
        columns << sensor << unit << lead + sensor << unit
                << lead + sensor + QLatin1Char(' ') + temperature << unit;
    }
    return joinColumns(columns);
}

// Starts from six empty texts and fills in only what the sensor function provides. A slot out of
// range or with a function not listed thus still takes up six columns, and the slots after it stay
// under their labels.
QStringList recordingSlotColumns(const DeviceStruct &device, int slot)
{
    QStringList c(6);
    if (slot < 0 || slot >= 6)
        return c;
    const qint64 a = device.sensorValue1[slot];
    const qint64 b = device.sensorValue2[slot];
    const qint64 t = device.sensorValueT[slot];
    const int type = device.sensorID[slot];
    // trunc(v / d1) / d2 with one or two decimals: integer division first, then float.
    auto truncTenth = [](qint64 v) { return fixed(quotient(v / 10, 10.0f), 1); };
    // 2387 is cut to 238 and gives "23,8", where a single division by 100 would round to "23,9".
    // Negative values are cut toward zero.
    const QString tempColumn = truncTenth(t);

    switch (device.sensorFunktion[slot]) {
    case OrvaneEnums::SensorFunktionEnum_Vorkammer:
    case OrvaneEnums::SensorFunktionEnum_Filter:
    case OrvaneEnums::SensorFunktionEnum_Teich:
    case OrvaneEnums::SensorFunktionEnum_PegelDivers:
    case OrvaneEnums::SensorFunktionEnum_Pegelsensor:
        c[0] = fixed(quotient(a, 10.0f), 1);
        c[1] = QStringLiteral("cm");
        // For these functions the temperature value is a length in cm, so it is divided by 10 only
        // and tempColumn is not used: 1234 gives "123,4".
        c[4] = fixed(quotient(t, 10.0f), 1);
        c[5] = QStringLiteral("cm");
        break;
    case OrvaneEnums::SensorFunktionEnum_Salinity:
        // The sensor type decides scale and unit of the first value. A raw 12345 becomes "1235"
        // uS/cm here, "1234,5" mS/cm in the next branch, and "12,34" mS/cm in the last one, which
        // cuts the final digit instead of rounding.
        if (type == OrvaneEnums::SensorIDEnum_Leitwert2mSSensor) {
            c[0] = fixed(quotient(a, 10.0f), 0);
            c[1] = QStringLiteral("uS/cm");
            c[2] = fixed(quotient(b, 100.0f), 2);
        } else if (type == OrvaneEnums::SensorIDEnum_LeitwertCi100mSSensor
                   || type == OrvaneEnums::SensorIDEnum_Leitwert500mSSensorCti) {
            c[0] = significant6(quotient(a, 10.0f));
            c[1] = QStringLiteral("mS/cm");
            c[2] = significant6(quotient(b, 100.0f));
        } else {
            c[0] = fixed(quotient(a / 10, 100.0f), 2);
            c[1] = QStringLiteral("mS/cm");
            c[2] = fixed(quotient(b, 100.0f), 2);
        }
        c[3] = QStringLiteral("PSU");
        c[4] = tempColumn;
        c[5] = kCelsius;
        break;
    case OrvaneEnums::SensorFunktionEnum_Drucksensor:
        c[0] = integer(a);
        c[1] = QStringLiteral("mbar");
        break;
    case OrvaneEnums::SensorFunktionEnum_pH:
        // Cut, not rounded: 7256 becomes 725 and then "7,25". The unit column next to it stays
        // empty.
        c[0] = fixed(quotient(a / 10, 100.0f), 2);
        // A second value of 0 counts as no value, so both the value and its unit stay empty.
        if (b != 0) {
            c[2] = truncTenth(b);
            c[3] = QStringLiteral("mg/l");
        }
        break;
    case OrvaneEnums::SensorFunktionEnum_Redox:
        c[0] = fixed(quotient(a, 10.0f), 0);
        c[1] = QStringLiteral("mV");
        // The second value needs the pH bit in the device's peripheral status as well as a reading
        // other than 0.
        if (b != 0 && (device.kvtPeripherieStatus & OrvaneEnums::KVTPeripherieStatusEnum_Sensor_pH)) {
            c[2] = truncTenth(b);
            c[3] = QStringLiteral("rH");
        }
        break;
    case OrvaneEnums::SensorFunktionEnum_Temperatur:
        c[0] = truncTenth(a);
        c[1] = kCelsius;
        // Only these types fill the second pair of columns; for other temperature sensors it stays
        // empty, whatever sensorValue2 holds.
        if (type == OrvaneEnums::SensorIDEnum_TemperaturSensorKelbin
            || type == OrvaneEnums::SensorIDEnum_TemperaturSensorDuo_I2C
            || type == OrvaneEnums::SensorIDEnum_TemperaturSensorDuo_PT24) {
            c[2] = truncTenth(b);
            c[3] = kCelsius;
        }
        break;
    case OrvaneEnums::SensorFunktionEnum_O2:
        c[0] = integer(a / 10);
        c[1] = QStringLiteral("%a.s.");
        // Two digits are cut and one becomes the decimal: 8570 gives 85 and then "8,5".
        c[2] = fixed(quotient(b / 100, 10.0f), 1);
        c[3] = QStringLiteral("mg/l");
        c[4] = tempColumn;
        c[5] = kCelsius;
        break;
    case OrvaneEnums::SensorFunktionEnum_CO2:
        c[0] = fixed(quotient(a, 100.0f), 2);
        c[1] = QStringLiteral("mg/l");
        break;
    case OrvaneEnums::SensorFunktionEnum_Flowsensor:
        // The first value is cut and the second is rounded: 1299 gives "12" here, but "13,0" two
        // lines below.
        c[0] = integer(a / 100);
        c[1] = QStringLiteral("m³/h");
        c[2] = fixed(quotient(b, 100.0f), 1);
        c[3] = QStringLiteral("l/min");
        break;
    case OrvaneEnums::SensorFunktionEnum_Turbidity:
        c[0] = integer(a);
        c[1] = QStringLiteral("NTU");
        break;
    case OrvaneEnums::SensorFunktionEnum_HumidityTemperatur:
        c[0] = integer(a / 10);
        c[1] = QStringLiteral("%");
        c[4] = tempColumn;
        c[5] = kCelsius;
        break;
    default:
        break;
    }
    return c;
}

QString recordingLine(const DeviceStruct &device, const QDateTime &now)
{
    QStringList columns;
    columns << now.toString(QStringLiteral("dd.MM.yy")) << now.toString(QStringLiteral("hh:mm:ss"));
    for (int slot = 0; slot < 6; ++slot)
        columns << recordingSlotColumns(device, slot);
    return joinColumns(columns);
}

// ---------------------------------------------------------------- log export

QString logExportHeader(int deviceType)
{
    // The device type sets only the number of sensor groups. The labels are German whatever the
    // language, and a type not listed returns an empty text before any column is built.
    int sensors = 0;
    bool zentaForm = false;
    switch (deviceType) {
    case OrvaneEnums::DeviceTypeEnum_ZentaV1:
        sensors = 6;
        zentaForm = true;
        break;
    case OrvaneEnums::DeviceTypeEnum_FilterCtrlV1:
    case OrvaneEnums::DeviceTypeEnum_LumbaV1:
        sensors = 6;
        break;
    case OrvaneEnums::DeviceTypeEnum_VimoV1:
        sensors = 1;
        break;
    case OrvaneEnums::DeviceTypeEnum_RuskaV1:
        sensors = 4;
        break;
    case OrvaneEnums::DeviceTypeEnum_Tako:
        sensors = 2;
        break;
    default:
        return QString();
    }
    QStringList columns{QStringLiteral("Datum"), QStringLiteral("Uhrzeit")};
    for (int n = 1; n <= sensors; ++n) {
        // The multi-purpose controller's header has a blank before its first temperature label.
        const QString lead = (zentaForm && n == 1) ? QStringLiteral(" ") : QString();
        // Four columns a sensor, matching the four that forEachEntryColumn writes for an entry:
        // six sensors make 26 columns with date and time, one sensor makes 6.
        columns << QStringLiteral("Sensor%1").arg(n) << QStringLiteral("Einheit")
                << lead + QStringLiteral("Sensor%1 Temperatur").arg(n) << QStringLiteral("Einheit");
    }
    return joinColumns(columns);
}

// Worked example: a = 1000 (100,0 % saturation), b = 2000 (20 °C) and 1013 mbar give pw about
// 23.4, alpha about 31.0, q about 2.05 and c about 90.6, written as "9,06".
QString oxygenConcentration(qint16 a, qint16 b, int airPressure)
{
    const double t = double(float(b) / 100.0f);
    const double tk = t + 273.15;
    const double pw = std::exp(52.57 - 6690.9 / tk - 4.681 * std::log(tk));
    const double alpha = 48.998 - 1.335 * t + 0.02755 * t * t - 0.000322 * std::pow(t, 3)
        + 0.000001598 * std::pow(t, 4);
    const double q = ((double(airPressure) - pw) / 1013.0 * double(a)) / 100.0 * 0.2095;
    const double c = 32.0 * (alpha * q) / 22.414;
    // `a` counts tenths of a percent but is divided by 100 only, so c is ten times the
    // concentration until this division.
    return fixed(double(float(c) / 10.0f), 2);
}

namespace {

// How the two values of a log entry are written, by sensor type.
enum class Value {
    // Leaves the value and its unit column empty.
    None,
    Tenths1,          // v / 10, 1 decimal
    Tenths0,          // v / 10, 0 decimals
    Hundredths1,      // v / 100, 1 decimal
    Hundredths2,      // v / 100, 2 decimals
    Thousandths2,     // v / 1000, 2 decimals
    Whole,            // v
    UnsignedWhole,    // v read unsigned
    UnsignedHundredths1,
    UnsignedTenthsSignificant,
    UnsignedThousandths2,
    Oxygen,           // saturation, or the concentration when mg/l is chosen
};

// The units point to string literals, which live as long as the program, so a format can be copied
// freely. Where there is no unit they point to an empty text, not to null.
struct EntryFormat
{
    Value first;
    const char16_t *firstUnit;
    Value second;
    const char16_t *secondUnit;
};

// Ties a sensor type to the scale and unit of both its values. A type not listed gets None twice,
// so its entry still yields four columns, all empty.
EntryFormat entryFormat(int type)
{
    using OE = OrvaneEnums;
    const char16_t *celsius = u"°C";
    switch (type) {
    case OE::SensorIDEnum_Pegelsensor3m:
    case OE::SensorIDEnum_PegelsensorAnalog3m:
    case OE::SensorIDEnum_PegelsensorAnalog2m5:
    case OE::SensorIDEnum_PegelsensorCustom:
        return {Value::Tenths1, u"cm", Value::None, u""};
    case OE::SensorIDEnum_Drucksensor2bar5: return {Value::Whole, u"mbar", Value::None, u""};
    case OE::SensorIDEnum_FlowSensorAnalog: return {Value::UnsignedWhole, u"l/min", Value::UnsignedHundredths1, u"m³"};
    case OE::SensorIDEnum_CO2SensorAMT: return {Value::Hundredths2, u"mg/l", Value::None, u""};
    case OE::SensorIDEnum_Turbidity: return {Value::Whole, u"NTU", Value::None, u""};
    case OE::SensorIDEnum_O2PresensSensor:
    case OE::SensorIDEnum_O2SensorGryf:
    case OE::SensorIDEnum_O2SensorGryf_as:
        // The first unit is left empty because forEachEntryColumn writes it itself, depending on
        // the chosen O2 unit.
        return {Value::Oxygen, u"", Value::Hundredths1, celsius};
    case OE::SensorIDEnum_pHSensor: return {Value::Thousandths2, u"pH", Value::Hundredths2, u"CO2"};
    case OE::SensorIDEnum_Redox2MPSensor: return {Value::Tenths0, u"mV", Value::Hundredths1, u"rH"};
    case OE::SensorIDEnum_TemperaturSensor:
    case OE::SensorIDEnum_TemperaturSensorKelbin:
    case OE::SensorIDEnum_TemperaturSensor_I2C:
    case OE::SensorIDEnum_TemperaturSensorDuo_I2C:
    case OE::SensorIDEnum_TemperaturSensorDuo_PT24:
        return {Value::Hundredths1, celsius, Value::Hundredths1, celsius};
    case OE::SensorIDEnum_LeitwertCi100mSSensor:
    case OE::SensorIDEnum_Leitwert500mSSensorCti:
        return {Value::UnsignedTenthsSignificant, u"mS/cm", Value::Hundredths1, celsius};
    case OE::SensorIDEnum_Leitwert50mSSensor:
    case OE::SensorIDEnum_Leitwert10mSSensor:
    case OE::SensorIDEnum_Leitwert10mSSensorCti:
        return {Value::UnsignedThousandths2, u"mS/cm", Value::Hundredths1, celsius};
    case OE::SensorIDEnum_Leitwert2mSSensor: return {Value::Tenths1, u"uS/cm", Value::Hundredths1, celsius};
    case OE::SensorIDEnum_FlowSensorGrundfos5_100: return {Value::Whole, u"l/min", Value::Hundredths1, celsius};
    case OE::SensorIDEnum_HumidityTemperatur: return {Value::Tenths1, u"%", Value::Hundredths1, celsius};
    default: return {Value::None, u"", Value::None, u""};
    }
}

// The same 16 bits can be read with or without a sign: 65436 gives "-1,0" as Hundredths1, where v
// is -100, but "65436" as UnsignedWhole.
void appendValue(TextSink &out, Value kind, quint16 raw)
{
    const qint16 v = qint16(raw);
    switch (kind) {
    case Value::None: return;
    case Value::Tenths1: return appendFixed(out, quotient(v, 10.0f), 1);
    case Value::Tenths0: return appendFixed(out, quotient(v, 10.0f), 0);
    case Value::Hundredths1: return appendFixed(out, quotient(v, 100.0f), 1);
    case Value::Hundredths2: return appendFixed(out, quotient(v, 100.0f), 2);
    case Value::Thousandths2: return appendFixed(out, quotient(v, 1000.0f), 2);
    case Value::Whole:
        if (v < 0)
            out.put(u'-');
        // Negated as an int, because the magnitude of -32768 does not fit a qint16.
        return appendDigits(out, quint64(v < 0 ? -int(v) : int(v)), 1);
    case Value::UnsignedWhole: return appendDigits(out, raw, 1);
    case Value::UnsignedHundredths1: return appendFixed(out, quotient(raw, 100.0f), 1);
    case Value::UnsignedTenthsSignificant: return out.put(QStringView(significant6(quotient(raw, 10.0f))));
    case Value::UnsignedThousandths2: return appendFixed(out, quotient(raw, 1000.0f), 2);
    // Needs both raw values and the air pressure, so forEachEntryColumn deals with it before it
    // would call this function.
    case Value::Oxygen: return;
    }
}

// The four columns of one entry, as texts or appended to a line with ";" after each.
// The four columns of one entry, each through `column`, which is given a writer.
template<typename Column>
void forEachEntryColumn(const LogSensorEntry &entry, int o2Unit, int airPressure, Column &&column)
{
    // Every path calls `column` exactly four times, in the order value, unit, value, unit, and the
    // callers rely on that. The writers refer to this function's locals, so `column` has to run
    // them at once and must not store them.
    const EntryFormat format = entryFormat(entry.type);
    if (format.first == Value::Oxygen) {
        if (o2Unit == O2UnitMgPerLitre) {
            column([&](TextSink &out) {
                out.put(QStringView(oxygenConcentration(qint16(entry.rawA), qint16(entry.rawB), airPressure)));
            });
            column([](TextSink &out) { out.put(QStringView(u"mg/l")); });
        } else {
            column([&](TextSink &out) { appendFixed(out, quotient(qint16(entry.rawA), 10.0f), 1); });
            column([](TextSink &out) { out.put(QStringView(u"% a.s.")); });
        }
    } else if (format.first != Value::None) {
        column([&](TextSink &out) { appendValue(out, format.first, entry.rawA); });
        column([&](TextSink &out) { out.put(QStringView(format.firstUnit)); });
    } else {
        // Empty writers still count as columns, so the second value keeps its place.
        column([](TextSink &) {});
        column([](TextSink &) {});
    }
    if (format.second != Value::None) {
        column([&](TextSink &out) { appendValue(out, format.second, entry.rawB); });
        column([&](TextSink &out) { out.put(QStringView(format.secondUnit)); });
    } else {
        column([](TextSink &) {});
        column([](TextSink &) {});
    }
}

} // namespace

QStringList logEntryColumns(const LogSensorEntry &entry, int o2Unit, int airPressure)
{
    QStringList c;
    c.reserve(4);
    forEachEntryColumn(entry, o2Unit, airPressure, [&c](auto &&write) {
        QString text;
        {
            // The inner block ends the sink, and so flushes it, before `text` is added to the
            // list; without it the column could still be empty.
            TextSink sink(text);
            write(sink);
        }
        c << text;
    });
    return c;
}

void appendLogEntryColumns(TextSink &line, const LogSensorEntry &entry, int o2Unit, int airPressure)
{
    forEachEntryColumn(entry, o2Unit, airPressure, [&line](auto &&write) {
        write(line);
        // Also follows an empty column, so an entry of an unlisted type adds ";;;;".
        line.put(u';');
    });
}

void appendLogEntryColumns(QString &line, const LogSensorEntry &entry, int o2Unit, int airPressure)
{
    TextSink sink(line);
    appendLogEntryColumns(sink, entry, o2Unit, airPressure);
}

} // namespace csvformat
