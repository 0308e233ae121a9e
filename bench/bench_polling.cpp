// Polling cycle: the real controller polls N simulated devices (state and extra
// state each, firmware 180) on 127.0.0.1 for several whole cycles; a baseline
// client does the minimum per device against the same simulator (connect, state
// request, reply, extra-state request, reply, close) with a plain QTcpSocket.
// Prints the per-device job time of both and their ratio.
//
//   bench_polling [--devices 1,50,200] [--cycles 5]
//
// The simulator runs as a separate process (orvane-devicesim). The first cycle of
// each side is a warm-up and not counted; the figure is the median cycle.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>

#include <algorithm>
#include <cstdio>

#include "benchsupport.h"

using namespace benchsupport;
using A = OrvaneTestAccess;

namespace {

// The wait the device protocol itself prescribes per device job: the extra-state
// parser ends with a 25 ms wait that keeps processing events (firmware 75 and
// later; below 75 the state parser ends with a 50 ms wait instead).
constexpr double MandatedWaitMs = 25.0;
constexpr int MaxCycleMs = 120000;

double median(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

bool ask(QTcpSocket &s, const QByteArray &command)
{
    return roundTrip(s, command + "$PW$1234\r\n", { "$End$" });
}

// One cycle of the minimal client over all devices; wall time in ms, -1 on a failure.
double baselineCycle(const QList<int> &ports)
{
    QElapsedTimer t;
    t.start();
    for (int port : ports) {
        QTcpSocket s;
        if (!connectPlain(s, port) || !ask(s, "$DeviceState$$gs$$sc$") || !ask(s, "$DeviceExtraState$$gs$$sc$"))
            return -1;
        closePlain(s);
    }
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    BenchApp bench(argc, argv);
    QCoreApplication &app = bench.app;

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption devicesOpt(QStringLiteral("devices"), QStringLiteral("Device counts, comma-separated."),
                                        QStringLiteral("list"), QStringLiteral("1,20,50,200"));
    const QCommandLineOption cyclesOpt(QStringLiteral("cycles"), QStringLiteral("Counted cycles per side (1 to 50)."),
                                       QStringLiteral("n"), QStringLiteral("5"));
    parser.addOptions({ devicesOpt, cyclesOpt });
    parser.process(app);
    const int cycles = qBound(1, parser.value(cyclesOpt).toInt(), 50);

    std::printf("%8s %16s %16s %8s %22s\n", "devices", "app ms/device", "baseline ms/dev", "ratio",
                "goal: 1.5 x base + wait");
    int status = 0;
    QMap<int, double> appPerDevice, basePerDevice;
    for (const QString &item : parser.value(devicesOpt).split(QLatin1Char(','))) {
        const int n = qBound(1, item.toInt(), 200);
        SimulatorProcess sim;
        if (!sim.start(n, 900)) {
            std::fprintf(stderr, "simulator did not start with %d devices\n", n);
            return 1;
        }

        QList<double> base;
        for (int c = 0; c <= cycles; ++c) {
            const double ms = baselineCycle(sim.ports());
            if (ms < 0) {
                std::fprintf(stderr, "baseline client failed\n");
                return 1;
            }
            if (c > 0)
                base << ms / n;
        }

        QList<double> appTimes;
        int answered = 0, timeOuts = 0;
        {
            Orvane o;
            A::stopTimers(o);
            A::addDevices(o, sim.ports());
            appTimes = runCycles(o, n, cycles + 1, MaxCycleMs);
            answered = A::answered(o);
            timeOuts = A::timeOuts(o);
        }
        if (appTimes.size() != cycles + 1) {
            std::fprintf(stderr, "a polling cycle with %d devices did not end\n", n);
            return 1;
        }
        appTimes.removeFirst();
        for (double &ms : appTimes)
            ms /= n;

        const double a = median(appTimes), b = median(base);
        appPerDevice.insert(n, a);
        basePerDevice.insert(n, b);
        const double goal = 1.5 * b + MandatedWaitMs;
        std::printf("%8d %16.3f %16.3f %7.2fx %15.3f %s\n", n, a, b, a / b, goal, a <= goal ? "met" : "MISSED");
        if (answered != n || timeOuts != 0) {
            std::printf("         (%d of %d devices answered, %d time-outs)\n", answered, n, timeOuts);
            status = 1;
        }
        std::fflush(stdout);
    }
    // The per-device job time must not grow with the list: 200 devices at most 1.3 times
    // 20, and at most 3 times the plain client's.
    if (appPerDevice.contains(20) && appPerDevice.contains(200)) {
        const double growth = appPerDevice.value(200) / appPerDevice.value(20);
        std::printf("\nper-device job time, 200 vs 20 devices: %.3f / %.3f ms = %.2fx (target <= 1.3x) %s\n",
                    appPerDevice.value(200), appPerDevice.value(20), growth, growth <= 1.3 ? "met" : "MISSED");
    }
    if (appPerDevice.contains(200)) {
        const double vsPlain = appPerDevice.value(200) / basePerDevice.value(200);
        std::printf("per-device job time with 200 devices vs the plain client: %.3f / %.3f ms = %.2fx "
                    "(target <= 3x) %s\n", appPerDevice.value(200), basePerDevice.value(200), vsPlain,
                    vsPlain <= 3.0 ? "met" : "MISSED");
    }
    std::printf("\nMandated wait per device job: %.0f ms (the extra-state parse of firmware >= 75); "
                "the application does not spend it.\n", MandatedWaitMs);
    return status;
}
