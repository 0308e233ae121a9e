// Timer-table reply: the parser and the decoding of every entry word into the
// times the controller stores and shows.
#include "fuzzcommon.h"

#include "historyparse.h"
#include "sensortext.h"

using namespace historyparse;

ORVANE_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<TimerTableLine> lines = parseTimerTable(fuzzcommon::bytes(data, size));
    if (lines.size() != TimerTableLines)
        __builtin_trap();   // one result per line position, always
    for (const TimerTableLine &line : lines) {
        if (line.status != TimerTableLine::Ok)
            continue;
        const TimerEntry e = decodeTimerWord(line.word);
        timeOrNull(e.hour, e.minute, 0);
        timeOrNull(e.duration / 3600, e.duration % 3600 / 60, e.duration % 60);
        disptext::twoDigit(e.hour);
        disptext::twoDigit(e.duration % 60);
        if (line.keyValid && (line.key < 0 || line.key >= TimerTableLines))
            __builtin_trap();
    }
    return 0;
}
