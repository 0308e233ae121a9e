#ifndef ORVANE_HISTORYPARSE_H
#define ORVANE_HISTORYPARSE_H

// Plain parsers of the device's table and history replies, and the formatting of
// the sensor history (table rows, chart points and chart axes). Nothing here
// touches the controller: every function works on bytes, numbers and records.
//
//   timer table     "$GetTimerTable$" + 144 lines "<key hex>|<word hex>\r"
//   sensor monitor  "$Finsentinel$" + lines "<key hex>|<value>\r" (logged only)
//   event history   "$hy$" + packed 8-byte entries "H" e ";H" e ... ";H" (newer
//                   firmware) or marker text ";C<code>;T<hh:mm>;P<payload>;H"
//   sensor history  "$SeHi$" + 10-byte records "S" r ";S" r ... ";S"
//
// Packed records are little-endian. Their time stamp (events and sensor records
// alike): bits 0-4 two-digit year, 6-9 month, 10-14 day, 15-20 second,
// 21-26 minute, 27-31 hour.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QtGlobal>

namespace historyparse {

// ---------------------------------------------------------------------------
// Timer table

constexpr int TimerTableLines = 144;   // 9 outputs x 16 entries

struct TimerTableLine
{
    enum Status { Missing, BadValue, Ok };
    Status status = Missing;  // Missing: no "|" or no CR left; BadValue: word no hex number
    int key = 0;              // output * 16 + entry as the device numbered the line
    bool keyValid = false;    // the key text is a hexadecimal number 0..143
    quint32 word = 0;
};

// Exactly 144 results, one per line position (position decides the storage).
QList<TimerTableLine> parseTimerTable(const QByteArray &reply);

// The entry word: bits 0-7 switch-on minute, 8-13 hour, the word as signed
// 32-bit shifted right by 14 the duration in seconds.
struct TimerEntry
{
    int hour = 0;
    int minute = 0;
    int duration = 0;
};
TimerEntry decodeTimerWord(quint32 word);

// A time of day, or a null time when a part is negative or out of range.
QTime timeOrNull(int hour, int minute, int second);

// ---------------------------------------------------------------------------
// Sensor monitor

// The debug lines that a sensor-monitor reply yields (at most 180 lines read).
QStringList sensorMonitorLog(const QByteArray &reply);

// ---------------------------------------------------------------------------
// Event history format

// Devices with firmware 45 and above answer an event-history page with packed
// entries (up to 100 a page), older ones with marker text (up to 50 a page).
constexpr int PackedHistoryFirmware = 45;
constexpr bool historyRepliesPacked(int fw) { return fw >= PackedHistoryFirmware; }

// ---------------------------------------------------------------------------
// Packed time stamp

struct PackedTime
{
    int year = 0;   // two-digit year
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};
PackedTime unpackTime(quint32 packed);

// "hh:mm:ss" + line feed + "dd.MM.yy", fields shown as they come.
QString packedTimeText(const PackedTime &t);

// ---------------------------------------------------------------------------
// Event history

constexpr int PackedEntrySize = 8;
constexpr int MaxPackedRows = 100;
constexpr int MaxMarkerRows = 50;

struct PackedEvent
{
    PackedTime time;
    qint16 code = 0;
    qint16 payload = 0;   // bits 12-15 output/plug/sensor, bits 0-11 detail
};

// Entries of a packed page, newest first, at most 100. An entry counts only when
// a ";H" follows it; the separator is looked for behind the entry's 8 bytes, so
// entry bytes that happen to read ";H" never cut an entry short. `log` gets the
// lines about hours out of the newest-first order.
QList<PackedEvent> parsePackedHistory(const QByteArray &reply, QStringList *log = nullptr);

struct MarkerEvent
{
    QString timeText;   // "hh:mm"
    int code = 0;
    int payload = 0;
};

// Entries of a marker-text page, at most 50. An entry whose markers are missing
// or out of order is skipped (with a line in `log`).
QList<MarkerEvent> parseMarkerHistory(const QByteArray &reply, QStringList *log = nullptr);

// ---------------------------------------------------------------------------
// Sensor history

constexpr int SensorRecordSize = 10;
constexpr int MaxSensorRecords = 100;
constexpr int SensorYearMin = 18;

// The raw records of a sensor-history reply, at most 100. A record counts only
// when a ";S" follows it; the separator is looked for behind the record's
// 10 bytes, so record bytes that happen to read ";S" never cut it short.
QList<QByteArray> splitSensorHistory(const QByteArray &reply);

struct SensorRecord
{
    bool accepted = false;
    PackedTime time;
    float value1 = 0;
    float value2 = 0;
    float valueT = 0;
};

// Decodes one record. Value 1 is unsigned 16-bit when `value1Unsigned` (the
// 50 mS/cm conductivity sensor), signed otherwise; values 2 and T are signed.
// A record of 3 bytes or less, a year below 18, or a date or time that is no
// calendar date and time of day is not accepted.
SensorRecord decodeSensorRecord(const QByteArray &record, bool value1Unsigned);

QDateTime sensorRecordDateTime(const PackedTime &t);

// One table row of the sensor history: the three value texts and the values
// scaled to their display unit, by the sensor function and type.
struct SensorRow
{
    QString value1Text;
    QString value2Text;
    QString valueTText;
    float value1 = 0;
    float value2 = 0;
    float valueT = 0;
};
SensorRow sensorHistoryRow(int function, int sensorID, quint32 peripherieStatus, float value1,
                           float value2, float valueT);

// "hh:mm:ss" and "dd.MM.yy" of a table row.
QString rowTimeText(uint hour, uint minute, uint second);
QString rowDateText(uint day, uint month, uint year);

// Seconds between two chart points for the span code (1 = 8 h, 2 = 1 day,
// 3 = 1 week, 4 = 1 month).
int chartSpacingSeconds(int span);

struct ChartPoint
{
    QDateTime time;
    double value1 = 0;
    double value2 = 0;
    double valueT = 0;
};

// The point that an entry adds to the chart, which keeps a regular spacing going
// back from the newest point: the entry's own time when it lies one spacing
// (within 15 s) before `last`, otherwise one spacing before `last`; a value 1 of
// exactly 0 repeats the previous point's values. `last` is null for the first.
ChartPoint nextChartPoint(const ChartPoint *last, const QDateTime &entryTime, int twoDigitYear,
                          double value1, double value2, double valueT, int spacingSeconds);

// Names and axis grid of the sensor chart by sensor function.
struct SensorChartNames
{
    QString typeName;      // also the chart title
    QString axis1Title;
    QString axis2Title;
    int grid = 10;
    int minimumSpan = 10;
};
SensorChartNames sensorChartNames(int function, int sensorID, quint32 peripherieStatus, bool english);

struct SensorChartAxes
{
    double bottom1 = 0, top1 = 0;   // value-1 axis
    double v2lo = 0, v2hi = 0;      // value-2 range
    double bottomT = 0, topT = 0;   // temperature axis
    double ratio = 1;               // value-2 to value-1 scale
};

// Axes of a non-empty series of chart points.
SensorChartAxes sensorChartAxes(const QList<double> &values1, const QList<double> &values2,
                                const QList<double> &valuesT, int function, int sensorID,
                                int grid, int minimumSpan);

// The three values that one chart point is drawn with.
struct PlotValues
{
    float sensor1 = 0;
    float sensor2 = 0;
    float sensorT = 0;
};
PlotValues plotValues(const ChartPoint &point, const SensorChartAxes &axes, int function,
                      int sensorID, int unit);

} // namespace historyparse

#endif // ORVANE_HISTORYPARSE_H
