// Memory: peak resident memory of the controller polling 200 simulated devices
// for several whole cycles, against a bare core application of the same binary
// (same Qt modules loaded) that only starts its event loop.
//
//   bench_memory [--devices 200] [--cycles 10]
//   bench_memory --bare        (the baseline on its own; run by the above)
//
// Also prints the resident size after the warm-up cycles and after the further
// cycles, whose difference shows growth while polling.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <cstdio>

#include "benchsupport.h"

using namespace benchsupport;
using A = OrvaneTestAccess;

namespace {

constexpr int WarmUpCycles = 2;
constexpr int MaxCycleMs = 120000;

int bare(QCoreApplication &app)
{
    // A worker thread like the controller's and one turn of the event loop.
    QThread thread;
    thread.start();
    QTimer::singleShot(200, &app, &QCoreApplication::quit);
    app.exec();
    thread.quit();
    thread.wait();
    const ProcessMemory m = processMemory();
    std::printf("bare %ld %ld\n", m.rssKiB, m.peakKiB);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    BenchApp bench(argc, argv);
    QCoreApplication &app = bench.app;

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption bareOpt(QStringLiteral("bare"), QStringLiteral("Report the bare application only."));
    const QCommandLineOption devicesOpt(QStringLiteral("devices"), QStringLiteral("Device count (1 to 200)."),
                                        QStringLiteral("n"), QStringLiteral("200"));
    const QCommandLineOption cyclesOpt(QStringLiteral("cycles"), QStringLiteral("Cycles after the warm-up (1 to 1000)."),
                                       QStringLiteral("n"), QStringLiteral("10"));
    const QCommandLineOption everyOpt(QStringLiteral("every"), QStringLiteral("Also print the memory after every n cycles."),
                                      QStringLiteral("n"), QStringLiteral("0"));
    parser.addOptions({ bareOpt, devicesOpt, cyclesOpt, everyOpt });
    parser.process(app);
    if (parser.isSet(bareOpt))
        return bare(app);
    const int n = qBound(1, parser.value(devicesOpt).toInt(), 200);
    const int cycles = qBound(1, parser.value(cyclesOpt).toInt(), 1000);

    // The baseline first, in a process of its own.
    QProcess baseline;
    baseline.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--bare") });
    long bareRss = 0, barePeak = 0;
    if (baseline.waitForFinished(30000)) {
        const QList<QByteArray> f = baseline.readAllStandardOutput().trimmed().split(' ');
        if (f.size() == 3) {
            bareRss = f.at(1).toLong();
            barePeak = f.at(2).toLong();
        }
    }

    SimulatorProcess sim;
    if (!sim.start(n, 900)) {
        std::fprintf(stderr, "simulator did not start\n");
        return 1;
    }
    Orvane o;
    A::stopTimers(o);
    A::addDevices(o, sim.ports());
    if (runCycles(o, n, WarmUpCycles, MaxCycleMs).size() != WarmUpCycles)
        return 1;
    const ProcessMemory afterWarmUp = processMemory();
    const int every = parser.value(everyOpt).toInt();
    for (int done = 0; done < cycles;) {
        const int step = every > 0 ? qMin(every, cycles - done) : cycles - done;
        if (runCycles(o, n, step, MaxCycleMs).size() != step)
            return 1;
        done += step;
        if (every > 0 && done < cycles) {
            const ProcessMemory m = processMemory();
            std::printf("after %4d cycles: RSS %ld KiB, heap %ld KiB\n", done, m.rssKiB, m.heapKiB);
            std::fflush(stdout);
        }
    }
    const ProcessMemory afterCycles = processMemory();

    std::printf("%-44s %10s %10s %10s\n", "", "RSS KiB", "peak KiB", "heap KiB");
    std::printf("%-44s %10ld %10ld %10s\n", "bare core application", bareRss, barePeak, "");
    std::printf("%-44s %10ld %10ld %10ld\n", qPrintable(QStringLiteral("controller, %1 devices, %2 warm-up cycles").arg(n).arg(WarmUpCycles)),
                afterWarmUp.rssKiB, afterWarmUp.peakKiB, afterWarmUp.heapKiB);
    std::printf("%-44s %10ld %10ld %10ld\n", qPrintable(QStringLiteral("controller, after %1 further cycles").arg(cycles)),
                afterCycles.rssKiB, afterCycles.peakKiB, afterCycles.heapKiB);
    if (barePeak > 0)
        std::printf("peak ratio controller / bare: %.2fx (%ld KiB more)\n", double(afterCycles.peakKiB) / barePeak,
                    afterCycles.peakKiB - barePeak);
    std::printf("growth over the further cycles: %ld KiB resident, %ld KiB heap; %d of %d devices answered\n",
                afterCycles.rssKiB - afterWarmUp.rssKiB, afterCycles.heapKiB - afterWarmUp.heapKiB, A::answered(o), n);
    return 0;
}
