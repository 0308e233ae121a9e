// Event-history export: one block reply into entries, entry texts and CSV lines.
#include "fuzzcommon.h"

#include "eventtexts.h"
#include "historyexport.h"
#include "records.h"

ORVANE_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const DeviceStruct device;
    // Taken from the size (20 bytes give language 2), so the whole input remains the block reply.
    const int language = int(size % 6);
    const QList<historyexport::Entry> entries = historyexport::parseBlock(fuzzcommon::bytes(data, size));
    if (entries.size() > historyexport::EntriesPerBlock)
        __builtin_trap();
    // The texts and lines are discarded; the calls only have to run through for whatever the
    // parser accepted.
    for (const historyexport::Entry &e : entries) {
        const QString text =
            historyexport::entryText(e, language, device, eventtexts::tableText(e.code, language));
        historyexport::entryLine(e, text);
    }
    // The second argument stays within 1 to 50, never zero.
    historyexport::progress(int(entries.size()), 1 + int(size % 50));
    return 0;
}
