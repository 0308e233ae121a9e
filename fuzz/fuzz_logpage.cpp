// Measurement-log export: one page reply decoded into CSV lines, and the export
// range run from the device's write address to its end. Input: 4 bytes write
// address (little-endian, as the state reply may carry any 32-bit value), one byte
// each for the days, the firmware choice and the oxygen unit, two bytes air
// pressure, then the page reply.
#include "fuzzcommon.h"

#include <QDateTime>

#include "logpage.h"
#include "logpagecsv.h"

ORVANE_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    constexpr size_t Header = 9;
    if (size < Header)
        return 0;
    const QByteArray head = fuzzcommon::bytes(data, Header);
    const int writeAddress = int(logpage::readLe32(head, 0));
    // The export accepts 1 .. MaxDays days.
    const int days = 1 + data[4] % logpage::MaxDays;
    const int firmware = (data[5] & 1) ? 180 : 170;
    const int o2Unit = data[6] % 3;
    const int airPressure = qint16(quint16(data[7]) | quint16(data[8]) << 8);
    const QByteArray reply = fuzzcommon::bytes(data + Header, size - Header);

    const qint64 now = QDateTime(QDate(2024, 5, 17), QTime(12, 0)).toSecsSinceEpoch();
    const logpage::PageResult page =
        logpage::decodePage(logpage::pageData(reply), firmware, now, o2Unit, airPressure);
    if (page.lines.size() > logpage::recordsPerPage(firmware))
        __builtin_trap();

    // The export asks for pages until the range is complete; it must end within
    // one pass around the ring. A write address outside the ring is refused.
    if (!logpage::isRingAddress(writeAddress))
        return 0;
    const int end = logpage::alignedEnd(writeAddress);
    const int start = logpage::startAddress(end, days);
    int cursor = start;
    const int maxPages = logpage::RingSize / logpage::pageSize(firmware) + 2;
    for (int n = 0; n < maxPages; ++n) {
        if (logpage::isComplete(cursor, start, end))
            return 0;
        cursor = logpage::advance(cursor, page.emptyRun ? 2 : 1, firmware);
        logpage::progress(cursor, start, end, firmware);
    }
    __builtin_trap();
}
