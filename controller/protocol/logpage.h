#ifndef ORVANE_LOGPAGE_H
#define ORVANE_LOGPAGE_H

// The device's measurement log as the data export reads it: a ring of 8 MiB of
// 64-byte records, read page by page with action 12. This file holds the layout of
// the pages and records, the packed times and their local times, and the arithmetic
// of the export range: start address, cursor steps around the ring and the end test.
// The CSV lines of a page and the progress shown are in logpagecsv.h.

#include <QByteArray>
#include <QDateTime>
#include <QtGlobal>

#include <optional>

#include "historyparse.h"

namespace logpage {

constexpr int RingSize = 0x800000;     // addresses 0 .. RingSize - 1
constexpr int DayBytes = 0x12000;      // 1152 records of 64 bytes
constexpr int RecordBytes = 64;
constexpr int EndAlignment = 0x800;
constexpr int MaxDays = RingSize / DayBytes;  // a longer range would overlap itself

// Page size (= cursor step): 2048 bytes below firmware 178, 512 bytes from 178 on.
int pageSize(int firmware);
// Records per page: 8 above firmware 177, else 32.
int recordsPerPage(int firmware);

// Packed time of log records and history entries: bits 0-4 year - 2000, 6-9 month,
// 10-14 day, 15-20 second, 21-26 minute, 27-31 hour.
using PackedTime = historyparse::PackedTime;
using historyparse::unpackTime;
// Local date and time of the fields; invalid when they form no valid date and time.
QDateTime localDateTime(const PackedTime &time);

// Little-endian 32-bit word at `offset`; 0 when the bytes are not all there.
quint32 readLe32(const QByteArray &data, int offset);

// The page data of a reply: the bytes after the first "SP"; without "SP" the reply
// less its first byte.
QByteArray pageData(const QByteArray &reply);

// Seconds since the epoch of local dates and times, for many records in a row: the
// zone's offset is looked up once per clock hour and reused for every time of that
// hour, as long as the hour has one offset from its start to its end (an hour with a
// change of the zone's offset is converted time by time).
class LocalClock
{
public:
    // The local time of the fields in seconds since the epoch; nothing when the fields
    // form no valid date and time or a time the zone skips.
    std::optional<qint64> secsSinceEpoch(const PackedTime &time);

private:
    qint64 hourKey = -1;      // (days since 2000) * 24 + hour of the cached hour
    bool hourUniform = false; // the cached hour has one offset throughout
    qint64 hourOffset = 0;    // its offset from UTC in seconds
};

// ---- export range ----

// True for an address inside the ring (0 .. RingSize - 1). The write address comes
// from the device's state reply; an export from an address outside the ring would
// never reach its end.
bool isRingAddress(qint64 address);
// The write address rounded down to a page boundary.
int alignedEnd(int writeAddress);
// First address of a range of `days` days ending at `end`, wrapped into the ring.
int startAddress(int end, int days);
// The cursor `steps` pages on, wrapped into the ring.
int advance(int cursor, int steps, int firmware);
// The range is done: cancelled (start < 0) or the cursor has reached the end.
bool isComplete(int cursor, int start, int end);

} // namespace logpage

#endif // ORVANE_LOGPAGE_H
