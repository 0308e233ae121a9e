/*
 * Turns the raw bytes of one log page into CSV lines and works out how far a read-out has come.
 * decodePage() walks the records in order, unpacks the time of each and judges by it whether the
 * record is empty; the others become a line of date, time and six entries. Times of neighbouring
 * records are compared within one page only. The overload without a clock makes one for the single
 * call, so a read-out of many pages passes its own to keep the local times.
 */
#include "logpagecsv.h"
#include "orvanelog.h"

#include <QDebug>

#include "csvformat.h"

namespace logpage {

namespace {
// A record further in the past than this is left over from an earlier use of the ring.
constexpr qint64 MaxRecordAge = 10000000;
// Records follow each other about every 75 s; a larger jump forward marks stale data.
constexpr qint64 MaxRecordGap = 300;
constexpr int EmptyRunLength = 3;
// Bytes 0 to 3 of a record are its time and byte 4 is not read; the entries begin at 5, 11, 17,
// 23, 29 and 35.
constexpr int EntryOffset = 5;
constexpr int EntryBytes = 6;
constexpr int EntriesPerRecord = 6;
// Room for a whole data line: date and time, six entries of four columns.
constexpr int LineReserve = 160;
} // namespace

namespace {
// At least two digits.
void appendTwo(csvformat::TextSink &out, int v)
{
    if (v >= 0 && v < 100) {
        out.put(char16_t(u'0' + v / 10));
        out.put(char16_t(u'0' + v % 10));
    } else {
        out.put(QStringView(QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'))));
    }
}

void appendDateTimeColumns(csvformat::TextSink &out, const PackedTime &time)
{
    appendTwo(out, time.day);
    out.put(u'.');
    appendTwo(out, time.month);
    out.put(u'.');
    appendTwo(out, time.year);
    out.put(u';');
    appendTwo(out, time.hour);
    out.put(u':');
    appendTwo(out, time.minute);
    out.put(u':');
    appendTwo(out, time.second);
}
} // namespace

QString dateTimeColumns(const PackedTime &time)
{
    QString text;
    // 8 characters for the date, 1 separator, 8 for the time.
    text.reserve(17);
    {
        csvformat::TextSink sink(text);
        appendDateTimeColumns(sink, time);
    }
    return text;
}

PageResult decodePage(const QByteArray &data, int firmware, qint64 now, int o2Unit, int airPressure)
{
    LocalClock clock;
    return decodePage(data, firmware, now, o2Unit, airPressure, clock);
}

PageResult decodePage(const QByteArray &data, int firmware, qint64 now, int o2Unit, int airPressure,
                      LocalClock &clock)
{
    PageResult result;
    const int records = recordsPerPage(firmware);
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    std::optional<qint64> previous;   // time of the record examined before, within this page
    int emptyInRow = 0;

    for (int r = 0; r < records; ++r) {
        const int base = r * RecordBytes;
        if (data.size() < base + 4)
            break;
        const PackedTime packed = unpackTime(readLe32(data, base));
        const std::optional<qint64> t = clock.secsSinceEpoch(packed);

        bool empty = false;
        // The missing time is tested first because the later tests read *t.
        if (!t)
            empty = true;   // erased flash, zero, or fields that are no date and time
        else if (previous && *t - *previous > MaxRecordGap)
            empty = true;
        else if (packed.year <= 19)
            empty = true;
        else if (now - *t > MaxRecordAge)
            empty = true;
        // Set for empty records too, so the next gap is measured from them; a record without a
        // valid time leaves nothing to compare with.
        previous = t;

        if (empty) {
            if (++emptyInRow >= EmptyRunLength) {
                result.emptyRun = true;
                qCDebug(lcExchange) << "Empty Pages";
                break;
            }
            continue;
        }
        emptyInRow = 0;

        QString line;
        line.reserve(LineReserve);
        {
            csvformat::TextSink sink(line);
            appendDateTimeColumns(sink, packed);
            sink.put(u';');
            for (int j = 0; j < EntriesPerRecord; ++j) {
                const int at = base + EntryOffset + EntryBytes * j;
                // An entry cut off by the end of the data becomes four empty columns, so the line
                // keeps its width.
                if (data.size() < at + 5) {
                    sink.put(QLatin1StringView(";;;;"));
                    continue;
                }
                csvformat::LogSensorEntry entry;
                entry.type = bytes[at];
                // High byte first, unlike the time: 0x01 0x2C gives 300.
                entry.rawA = quint16(bytes[at + 1] << 8 | bytes[at + 2]);
                entry.rawB = quint16(bytes[at + 3] << 8 | bytes[at + 4]);
                csvformat::appendLogEntryColumns(sink, entry, o2Unit, airPressure);
            }
        }
        result.lines << line;
    }
    return result;
}

Progress progress(int cursor, int start, int end, int firmware)
{
    Progress p;
    int remaining = 0;
    if (start < end) {
        p.percent = (cursor - start) * 100 / (end - start);
        remaining = (end - cursor) / (firmware >= 178 ? 1536 : 2560);
    } else if (start > end) {
        // The range wraps round the end of the ring: from RingSize - 1000 to 500 it is 1500 long,
        // and a cursor at 200 has covered 1200 of it, 80 percent.
        const int total = end + RingSize - start;
        if (cursor > start) {
            p.percent = (cursor - start) * 100 / total;
            remaining = (end + RingSize - cursor) / 2560;
        } else {
            p.percent = (RingSize - start + cursor) * 100 / total;
            remaining = (end - cursor) / 2560;
        }
    }
    // Splits whole seconds: 3725 gives 1, 2 and 5. With start equal to end, percent and time both
    // stay 0.
    p.remaining = csvformat::hoursMinutesSeconds(remaining / 3600, remaining % 3600 / 60, remaining % 60);
    return p;
}

} // namespace logpage
