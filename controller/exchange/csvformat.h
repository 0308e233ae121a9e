#ifndef ORVANE_CSVFORMAT_H
#define ORVANE_CSVFORMAT_H

// Text of the CSV files: the live recording (one line per device and tick from
// the cached device record) and the export of the device's measurement log (four
// columns per sensor entry of a log record). Every column is followed by ";".
// Numbers use the German (Germany) locale without group separator: decimal comma,
// no thousands separator.

#include <QString>
#include <QStringList>
#include <QtGlobal>

struct DeviceStruct;
class QDateTime;

namespace csvformat {

// Text appended to a QString through a small buffer, so that a line built from many
// short pieces (digits, separators, units) reaches the string in a few large ones.
class TextSink
{
public:
    explicit TextSink(QString &out) : out(out) {}
    ~TextSink() { flush(); }
    TextSink(const TextSink &) = delete;
    TextSink &operator=(const TextSink &) = delete;

    void put(char16_t c)
    {
        if (used == Capacity)
            flush();
        buffer[used++] = c;
    }
    void put(QLatin1StringView text);
    void put(QStringView text);
    void flush();

private:
    static constexpr int Capacity = 128;
    QString &out;
    char16_t buffer[Capacity];
    int used = 0;
};

// Fixed-point text with `decimals` decimals ("23,9").
QString fixed(double value, int decimals);
// General format with 6 significant digits, no trailing zeros ("1234,56").
QString significant6(double value);
// Whole number ("12345", "-7").
QString integer(qint64 value);
// The same two, appended to `out`.
void appendFixed(QString &out, double value, int decimals);
void appendInteger(QString &out, qint64 value);
void appendFixed(TextSink &out, double value, int decimals);

// Columns joined with ";" after every column (the form of every CSV line).
QString joinColumns(const QStringList &columns);

// A text cell that holds a device's text (a sensor or output name): a text that starts
// with "=", "+", "-" or "@" gets an apostrophe in front, so that a spreadsheet shows it
// as text instead of taking it for a formula; a text that holds ";", '"', CR or LF is
// then put in quotes, with each quote inside doubled, so that it stays one cell of
// one line. Any other text stays as it is. Number and time cells never go through it.
QString textCell(const QString &text);

// ---- live recording ----

// Header of a new recording file: English when language is 1, else German.
// 38 columns, without line end.
QString recordingHeader(int language);

// The six columns of sensor slot `slot` (0 to 5) of a record: first value, unit,
// second value, unit, temperature value, unit; empty where the sensor function
// gives nothing.
QStringList recordingSlotColumns(const DeviceStruct &device, int slot);

// One data line (38 columns) for the record at the time `now`, without line end.
QString recordingLine(const DeviceStruct &device, const QDateTime &now);

// ---- measurement-log export ----

// Header line of the export file by device type; empty for types without one.
QString logExportHeader(int deviceType);

// Values of one sensor entry of a log record as the device packs them.
struct LogSensorEntry
{
    int type = 0;       // sensor type (SensorIDEnum value)
    quint16 rawA = 0;   // first value, the two bytes read big-endian
    quint16 rawB = 0;   // second value, the two bytes read big-endian
};

// O2 unit choice of the sensor screen: 2 = mg/l, anything else % air saturation.
constexpr int O2UnitMgPerLitre = 2;

// The four columns of one entry: first value, unit, second value, unit.
// `airPressure` (mbar) is the seventh sensor slot's first value of the device record,
// used for the oxygen concentration.
QStringList logEntryColumns(const LogSensorEntry &entry, int o2Unit, int airPressure);
// The same four columns appended to `line`, each followed by ";".
void appendLogEntryColumns(QString &line, const LogSensorEntry &entry, int o2Unit, int airPressure);
void appendLogEntryColumns(TextSink &line, const LogSensorEntry &entry, int o2Unit, int airPressure);

// Oxygen concentration in mg/l from the saturation reading A and the temperature
// reading B (hundredths of a degree) at air pressure P (mbar), 2 decimals.
QString oxygenConcentration(qint16 a, qint16 b, int airPressure);

// Remaining time "hh:mm:ss" (each part at least two digits).
QString hoursMinutesSeconds(int hours, int minutes, int seconds);

} // namespace csvformat

#endif // ORVANE_CSVFORMAT_H
