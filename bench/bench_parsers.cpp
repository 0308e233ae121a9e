// Reply parsers against a plain baseline: the same reply bytes split into lines
// and fields (or packed records) with nothing else done. The replies come from
// the device simulator's builders (a multi-purpose controller with firmware 180).
//
//   bench_parsers [Google Benchmark options]
//
// At the end the app/baseline ratio of every case is printed.
#include <QtEndian>

#include "devicesim.h"
#include "historyparse.h"
#include "ratioreporter.h"
#include "records.h"
#include "statereply.h"

namespace {

// Sets up the simulated device that all five replies are built from, with its clock pinned to
// 2024-05-17 10:30 so that dates in the replies do not depend on the day of the run. Each reply is
// built once and then read by an app case, which runs the application's parser, and by a baseline
// case, which only splits the same bytes. main runs the registered cases and prints the ratios
// once all results are in.
SimDeviceModel model()
{
    SimDeviceModel m;
    m.clock = QDateTime(QDate(2024, 5, 17), QTime(10, 30, 0));
    return m;
}

// Built on the first call and kept for the rest of the process, so both cases of a reply read
// identical bytes and later iterations pay only for the parsing.
const QByteArray &stateReply()
{
    static const QByteArray r = devsim::buildStateReply(model());
    return r;
}
const QByteArray &extraStateReply()
{
    static const QByteArray r = devsim::buildExtraStateReply(model());
    return r;
}
const QByteArray &timerTableReply()
{
    static const QByteArray r = devsim::buildTimerTableReply(model());
    return r;
}
const QByteArray &eventHistoryReply()
{
    static const QByteArray r = devsim::buildEventHistoryReply(model(), 0);
    return r;
}
const QByteArray &sensorHistoryReply()
{
    static const QByteArray r = devsim::buildSensorHistoryReply(model(), 0, 1);
    return r;
}

// ---------------------------------------------------------------------------
// Baselines

// Lines "key|value\r": key as hexadecimal number, value as decimal or else
// hexadecimal number (a text value is only measured).
qint64 splitKeyedLines(const QByteArray &reply)
{
    // The sum gives the loop a result that depends on every value read. A line "1A|25" adds 26 for
    // the key, 25 for the value and 2 for its length, 53 in all.
    qint64 sum = 0;
    const char *const d = reply.constData();
    qsizetype pos = 0;
    for (;;) {
        // Bytes after the last carriage return are not a complete line and are left out.
        const qsizetype cr = reply.indexOf('\r', pos);
        if (cr < 0)
            break;
        const qsizetype bar = reply.indexOf('|', pos);
        // The search for the bar does not stop at the line's end, so a line without one can find
        // the bar of a later line; such a line is skipped here.
        if (bar >= 0 && bar < cr) {
            bool ok = false;
            // fromRawData wraps the reply's bytes without copying them, which holds as long as the
            // reply outlives the view.
            const int key = QByteArray::fromRawData(d + pos, bar - pos).toInt(&ok, 16);
            const QByteArray value = QByteArray::fromRawData(d + bar + 1, cr - bar - 1);
            // Decimal is tried first, so "10" counts as 10 and "FF" falls through to 255. Text
            // fails both conversions, leaving v at 0, and adds only its length.
            qint64 v = value.toLongLong(&ok, 10);
            if (!ok)
                v = value.toLongLong(&ok, 16);
            sum += key + v + value.size();
        }
        pos = cr + 1;
    }
    return sum;
}

// Packed records after `token`: the first behind `intro`, each further one behind
// the separator that follows the record before it.
qint64 splitPackedRecords(const QByteArray &reply, const char *token, char intro, const char *separator,
                          int recordSize)
{
    qint64 sum = 0;
    const char *const d = reply.constData();
    const qsizetype at = reply.indexOf(token);
    // The search begins behind the token because the token may contain the intro itself, as
    // "$SeHi$" does with 'S'. When no intro is found, -1 + 1 gives 0 and the loop below does not
    // run.
    qsizetype start = reply.indexOf(intro, at < 0 ? 0 : at + qsizetype(qstrlen(token))) + 1;
    while (start > 0 && start + recordSize <= reply.size()) {
        // Record bytes are binary and may happen to equal the separator, so the search starts only
        // after the whole record.
        const qsizetype next = reply.indexOf(separator, start + recordSize);
        if (next < 0)
            break;
        // Records start at any byte offset; qFromLittleEndian reads from unaligned addresses and
        // gives the same value on every host.
        sum += qFromLittleEndian<quint32>(d + start);
        // The 16-bit fields follow the 4-byte word: offsets 4 and 6 in an 8-byte record, 4, 6 and
        // 8 in a 10-byte one.
        for (int f = 4; f + 2 <= recordSize; f += 2)
            sum += qFromLittleEndian<qint16>(d + start + f);
        // Steps over a two-character separator such as ";H"; one of another length would misplace
        // every following record.
        start = next + 2;
    }
    return sum;
}

// ---------------------------------------------------------------------------
// Cases

void StateReply_app(benchmark::State &state)
{
    // One record serves all iterations, so after the first the reply is applied over values
    // already filled in.
    DeviceStruct record;
    for (auto _ : state) {
        auto result = statereply::applyStateReply(stateReply(), record);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * stateReply().size());
}
void StateReply_baseline(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(splitKeyedLines(stateReply()));
    state.SetBytesProcessed(state.iterations() * stateReply().size());
}

void ExtraStateReply_app(benchmark::State &state)
{
    DeviceStruct record;
    // The extra-state reply is applied to a record that already holds the state reply; this
    // happens once, outside the timed loop.
    statereply::applyStateReply(stateReply(), record);
    // Same date as the simulated device's clock, instead of the real current date.
    const QDate today(2024, 5, 17);
    for (auto _ : state) {
        auto result = statereply::applyExtraStateReply(extraStateReply(), record, today, 1);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * extraStateReply().size());
}
void ExtraStateReply_baseline(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(splitKeyedLines(extraStateReply()));
    state.SetBytesProcessed(state.iterations() * extraStateReply().size());
}

void TimerTable_app(benchmark::State &state)
{
    for (auto _ : state) {
        // As the controller does: parse, then decode every entry into its times.
        const QList<historyparse::TimerTableLine> lines = historyparse::parseTimerTable(timerTableReply());
        int sum = 0;
        for (const historyparse::TimerTableLine &line : lines) {
            const historyparse::TimerEntry e = historyparse::decodeTimerWord(line.word);
            // Using both the time and the duration keeps the decoding of each entry from being
            // optimized away.
            sum += historyparse::timeOrNull(e.hour, e.minute, 0).minute() + e.duration;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * timerTableReply().size());
}
void TimerTable_baseline(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(splitKeyedLines(timerTableReply()));
    state.SetBytesProcessed(state.iterations() * timerTableReply().size());
}

void EventHistory_app(benchmark::State &state)
{
    for (auto _ : state) {
        const auto entries = historyparse::parsePackedHistory(eventHistoryReply());
        benchmark::DoNotOptimize(entries.size());
    }
    state.SetBytesProcessed(state.iterations() * eventHistoryReply().size());
}
void EventHistory_baseline(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(splitPackedRecords(eventHistoryReply(), "$hy$", 'H', ";H", 8));
    state.SetBytesProcessed(state.iterations() * eventHistoryReply().size());
}

void SensorHistory_app(benchmark::State &state)
{
    for (auto _ : state) {
        float sum = 0;
        for (const QByteArray &bytes : historyparse::splitSensorHistory(sensorHistoryReply())) {
            const historyparse::SensorRecord r = historyparse::decodeSensorRecord(bytes, false);
            // Rejected records add 0 but have still been split and decoded, so their cost is
            // measured.
            sum += r.accepted ? r.value1 + r.value2 + r.valueT : 0;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * sensorHistoryReply().size());
}
void SensorHistory_baseline(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(splitPackedRecords(sensorHistoryReply(), "$SeHi$", 'S', ";S", 10));
    state.SetBytesProcessed(state.iterations() * sensorHistoryReply().size());
}

} // namespace

// The two cases of a reply share the name before the slash and differ only in "app" or "baseline".
BENCHMARK(StateReply_app)->Name("StateReply/app");
BENCHMARK(StateReply_baseline)->Name("StateReply/baseline");
BENCHMARK(ExtraStateReply_app)->Name("ExtraStateReply/app");
BENCHMARK(ExtraStateReply_baseline)->Name("ExtraStateReply/baseline");
BENCHMARK(TimerTable_app)->Name("TimerTable/app");
BENCHMARK(TimerTable_baseline)->Name("TimerTable/baseline");
BENCHMARK(EventHistory_app)->Name("EventHistory/app");
BENCHMARK(EventHistory_baseline)->Name("EventHistory/baseline");
BENCHMARK(SensorHistory_app)->Name("SensorHistory/app");
BENCHMARK(SensorHistory_baseline)->Name("SensorHistory/baseline");

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the options it knows from argv, so anything left is a mistyped or
    // foreign argument and ends the run before measuring.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Must follow the run, since the reporter receives the results while the cases execute.
    reporter.printRatios("ns");
    benchmark::Shutdown();
    return 0;
}
