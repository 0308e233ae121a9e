// Sensor-history reply: records, their decoding, table rows, chart points and
// axes for every sensor function, as the controller builds them.
#include "fuzzcommon.h"

#include <QDateTime>

#include "historyparse.h"

using namespace historyparse;

ORVANE_FUZZ_INIT

namespace {

// Functions with their own row or chart rules, and one without.
const int kFunctions[] = { 1, 5, 6, 7, 8, 9, 10, 12, 15, 20, 21, 22, 0 };
// Sensor types that change the rules (conductivity, two-temperature, flow).
const int kSensorIds[] = { 0, 6, 42, 54, 56, 61 };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> records = splitSensorHistory(fuzzcommon::bytes(data, size));
    if (records.size() > MaxSensorRecords)
        __builtin_trap();
    // One function and sensor type per input, chosen by the input's size, so
    // that the mutations reach all of them.
    const size_t nf = sizeof kFunctions / sizeof kFunctions[0];
    const size_t ns = sizeof kSensorIds / sizeof kSensorIds[0];
    const int function = kFunctions[size % nf];
    const int sensorID = kSensorIds[(size / nf) % ns];
    const int span = int(size % 5);

    QList<double> v1, v2, vT;
    ChartPoint last;
    bool hasLast = false;
    for (const QByteArray &bytes : records) {
        const SensorRecord r = decodeSensorRecord(bytes, sensorID == 56);
        if (!r.accepted)
            continue;
        const QDateTime when = sensorRecordDateTime(r.time);
        const SensorRow row = sensorHistoryRow(function, sensorID, 0x40, r.value1, r.value2, r.valueT);
        rowTimeText(uint(r.time.hour), uint(r.time.minute), uint(r.time.second));
        rowDateText(uint(r.time.day), uint(r.time.month), uint(r.time.year));
        last = nextChartPoint(hasLast ? &last : nullptr, when, r.time.year, row.value1, row.value2,
                              row.valueT, chartSpacingSeconds(span));
        hasLast = true;
        v1 << last.value1;
        v2 << last.value2;
        vT << last.valueT;
    }
    const SensorChartNames names = sensorChartNames(function, sensorID, 0x40, size & 1);
    const SensorChartAxes axes = sensorChartAxes(v1, v2, vT, function, sensorID, names.grid,
                                                 names.minimumSpan);
    if (hasLast)
        plotValues(last, axes, function, sensorID, 2);
    return 0;
}
