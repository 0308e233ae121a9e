// Event-history reply in both formats (packed entries of newer firmware and the
// marker text of older firmware), with the entry texts in every language.
#include "fuzzcommon.h"

#include "eventtexts.h"
#include "historyparse.h"
#include "records.h"

using namespace historyparse;

ORVANE_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzzcommon::bytes(data, size);
    static const DeviceStruct device;
    const int language = int(size % 6);

    QStringList log;
    const QList<PackedEvent> packed = parsePackedHistory(reply, &log);
    if (packed.size() > MaxPackedRows)
        __builtin_trap();
    for (const PackedEvent &e : packed) {
        packedTimeText(e.time);
        eventtexts::eventText(e.code, language, e.payload, device);
    }

    const QList<MarkerEvent> marker = parseMarkerHistory(reply, &log);
    if (marker.size() > MaxMarkerRows)
        __builtin_trap();
    for (const MarkerEvent &e : marker)
        eventtexts::markerEventText(e.code, language, e.payload);
    return 0;
}
