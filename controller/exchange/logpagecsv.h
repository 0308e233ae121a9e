#ifndef ORVANE_LOGPAGECSV_H
#define ORVANE_LOGPAGECSV_H

// The device's measurement log as CSV: the data lines of one page reply (with the
// rules by which a record counts as empty), the date and time columns that the
// history export shares, and the progress of a read-out as the screen shows it.
// The layout of the log, its records and the range arithmetic are in logpage.h.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "logpage.h"

namespace logpage {

// "dd.MM.yy;hh:mm:ss" from the fields themselves (at least two digits each).
QString dateTimeColumns(const PackedTime &time);

struct PageResult
{
    QStringList lines;         // one data line per written record, without line end
    bool emptyRun = false;     // three empty records in a row ended the page early
};

// Decodes the page data of one reply. `now` is the current time (seconds since the
// epoch); `o2Unit` and `airPressure` choose and feed the oxygen columns.
PageResult decodePage(const QByteArray &data, int firmware, qint64 now, int o2Unit, int airPressure);
// The same with the local times of a clock kept across the pages of one read-out.
PageResult decodePage(const QByteArray &data, int firmware, qint64 now, int o2Unit, int airPressure,
                      LocalClock &clock);

struct Progress
{
    int percent = 0;
    QString remaining;   // "hh:mm:ss"
};
Progress progress(int cursor, int start, int end, int firmware);

} // namespace logpage

#endif // ORVANE_LOGPAGECSV_H
