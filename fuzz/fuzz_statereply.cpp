// State and extra-state replies: both parsers on the same bytes, then every
// text that the presentation builds from the numbers they stored.
#include "fuzzcommon.h"

#include <QDate>

#include "detailtexts.h"
#include "overviewrow.h"
#include "records.h"
#include "sensortext.h"
#include "statereply.h"

ORVANE_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = fuzzcommon::bytes(data, size);
    DeviceStruct record;
    statereply::applyStateReply(reply, record);
    // The language only picks German or English texts; alternate by size.
    statereply::applyExtraStateReply(reply, record, QDate(2024, 6, 1), int(size & 1));

    DeviceConnEntry entry;
    entry.name = QStringLiteral("fuzz");
    entry.ipaddress = QStringLiteral("127.0.0.1");
    entry.deviceIsActive = 1;
    overviewrow::SlotState state;
    state.hasWlanStatus = true;
    state.wlanStatus = 1;
    overviewrow::overviewRecord(entry, &record, state);
    for (int slot = 0; slot < DeviceStruct::SensorSlots; ++slot) {
        sensortext::sensorTexts(record, slot);
        sensortext::statusText(record.sensorStatus[slot]);
        sensortext::sensorTypeName(record.sensorFunktion[slot], int(size & 1));
    }
    detailtexts::filterTemperatureText(record);
    return 0;
}
