/*
 * Arithmetic for reading a ring-shaped log page by page and for turning packed local times into
 * epoch seconds. For a range, alignedEnd rounds the write address down, startAddress counts back
 * from there, advance moves the cursor and isComplete tells when to stop. Only LocalClock keeps
 * state, the UTC offset of the last clock hour it looked up; the other functions keep nothing
 * between calls.
 */
#include "logpage.h"

namespace logpage {

int pageSize(int firmware) { return firmware >= 178 ? 0x200 : 0x800; }

int recordsPerPage(int firmware) { return firmware > 177 ? 8 : 32; }

QDateTime localDateTime(const PackedTime &time)
{
    const QDate date(2000 + time.year, time.month, time.day);
    const QTime clock(time.hour, time.minute, time.second);
    if (!date.isValid() || !clock.isValid())
        return QDateTime();
    const QDateTime t(date, clock);
    // A clock time that the local zone skips (change to summer time) is no valid time.
    return t.isValid() && t.time() == clock ? t : QDateTime();
}

std::optional<qint64> LocalClock::secsSinceEpoch(const PackedTime &time)
{
    const QDate date(2000 + time.year, time.month, time.day);
    const QTime clock(time.hour, time.minute, time.second);
    if (!date.isValid() || !clock.isValid())
        return std::nullopt;
    const qint64 key = (date.toJulianDay() - QDate(2000, 1, 1).toJulianDay()) * 24 + time.hour;
    // hourKey starts at -1, which no date from 2000 on yields, so the first valid time fills the
    // cache.
    if (key != hourKey) {
        hourKey = key;
        const QDateTime first(date, QTime(time.hour, 0, 0));
        const QDateTime last(date, QTime(time.hour, 59, 59));
        hourUniform = first.isValid() && last.isValid() && first.time() == QTime(time.hour, 0, 0)
            && last.time() == QTime(time.hour, 59, 59) && first.offsetFromUtc() == last.offsetFromUtc()
            && last.toSecsSinceEpoch() - first.toSecsSinceEpoch() == 3599;
        hourOffset = hourUniform ? first.offsetFromUtc() : 0;
    }
    // Reads the fields as if they were UTC, then takes the offset off: 12:00 with an offset of
    // 3600 is 11:00 UTC.
    if (hourUniform)
        return QDateTime(date, clock, Qt::UTC).toSecsSinceEpoch() - hourOffset;
    const QDateTime t = localDateTime(time);
    return t.isValid() ? std::optional<qint64>(t.toSecsSinceEpoch()) : std::nullopt;
}

quint32 readLe32(const QByteArray &data, int offset)
{
    if (offset < 0 || offset + 4 > data.size())
        return 0;
    const auto *p = reinterpret_cast<const uchar *>(data.constData() + offset);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

QByteArray pageData(const QByteArray &reply)
{
    const int marker = reply.indexOf("SP");
    return marker < 0 ? reply.mid(1) : reply.mid(marker + 2);
}

bool isRingAddress(qint64 address)
{
    return address >= 0 && address < RingSize;
}

int alignedEnd(int writeAddress)
{
    return writeAddress & ~(EndAlignment - 1);
}

int startAddress(int end, int days)
{
    int start = end - days * DayBytes;
    // One ring length is enough while days stays within MaxDays: end 0x10000 less one day is
    // -0x2000, which wraps to 0x7FE000.
    if (start < 0)
        start += RingSize;
    return start;
}

int advance(int cursor, int steps, int firmware)
{
    const qint64 next = qint64(cursor) + qint64(steps) * pageSize(firmware);
    return int(next % RingSize);
}

bool isComplete(int cursor, int start, int end)
{
    if (start < 0)
        return true;
    if (start < end)
        return cursor >= end;
    // This range wraps, so it is done only between end and start: from 0x7FE000 to 0x10000,
    // cursors 0x7FF800 and 0 go on, 0x10000 stops.
    if (start > end)
        return cursor >= end && cursor < start;
    return true;   // an empty range
}

} // namespace logpage
