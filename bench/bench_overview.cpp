// What the device overview costs per answered device, against the controller alone.
//
// usage: bench_overview [--devices 200] [--rounds 3]
// The real shell ("qrc:/main.qml") with its controller and 200 saved devices that the
// device simulator (a process of its own) answers. After one whole polling cycle has
// filled every device record, the benchmark replays what the controller presents for
// each answered device: the connection row of that device when it is contacted, then
// the rows whose inputs changed after the state reply and after the extra-state reply
// (here: that device's row again, its connection row having replaced it), all
// synchronously on the GUI thread. It times that replay for every device of the list
// three ways: with no overview shown (the controller alone: comparing the rows' inputs,
// building the changed records and emitting them), with the standard overview shown and
// with the extended overview shown (the controller plus the overview's update of its
// rows in place). It also times one complete presentation of the list (what a screen
// gets when it asks for every row, e.g. when it is filled anew). The polling itself is
// stopped while it measures, so only the presentation is timed.
//
// Before that it runs one whole polling cycle with each overview shown, as a user
// sees it, and reports the overview's frame budget: the rows' update time added up
// between two turns of the event loop (what delays the next frame), its median and
// longest over the cycle against the 50 ms a frame may take, the longest single row
// update and the longest time the event loop did not turn. A figure, not a check:
// on a loaded machine it grows with the load.
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqml.h>

#include <algorithm>
#include <cstdio>

#include "benchsupport.h"
#include "qmltypes.h"
#include "orvane.h"
#include "orvaneenums.h"

namespace {

// The overview's frame budget over a real polling cycle: the rows' update time of
// each turn of the event loop (a 5 ms timer marks the turns) and the longest time
// the loop did not turn.
class TurnRecorder : public QObject
{
    Q_OBJECT

public:
    TurnRecorder()
    {
        ticker.setInterval(5);
        connect(&ticker, &QTimer::timeout, this, &TurnRecorder::tick);
    }
    void start()
    {
        turns.clear();
        turnMs = longestRow = longestGap = 0;
        rowUpdates = 0;
        gap.invalidate();
        ticker.start();
    }
    void stop()
    {
        ticker.stop();
        endTurn();
    }

    QList<double> turns;
    double turnMs = 0;
    double longestRow = 0;
    double longestGap = 0;
    int rowUpdates = 0;

public slots:
    void rowUpdated(double ms)
    {
        turnMs += ms;
        longestRow = std::max(longestRow, ms);
        ++rowUpdates;
    }

private:
    void endTurn()
    {
        if (turnMs > 0)
            turns << turnMs;
        turnMs = 0;
    }
    void tick()
    {
        endTurn();
        if (gap.isValid())
            longestGap = std::max(longestGap, double(gap.nsecsElapsed()) / 1e6);
        gap.start();
    }

    QTimer ticker;
    QElapsedTimer gap;
};

struct Replay
{
    double median = 0;   // ms per answered device
    double longest = 0;  // ms, the longest answered device
    double rows = 0;     // rows presented per answered device
};

// One answered device's presentation for every device of the list.
Replay replay(Orvane &o, int devices, int rounds)
{
    int rows = 0;
    const auto counter = QObject::connect(&o, &Orvane::addDeviceToOverviewList, [&rows]() { ++rows; });
    QList<double> perDevice;
    for (int r = 0; r < rounds; ++r) {
        for (int i = 0; i < devices; ++i) {
            QElapsedTimer t;
            t.start();
            o.updateDeviceOverview_ConnectionStatus(i, 0);
            OrvaneTestAccess::presentChangedRows(o);
            OrvaneTestAccess::presentChangedRows(o);
            perDevice << double(t.nsecsElapsed()) / 1e6;
            // what happens between two answers (the view draws, sockets are served)
            QCoreApplication::processEvents();
        }
    }
    QObject::disconnect(counter);
    std::sort(perDevice.begin(), perDevice.end());
    Replay result;
    if (!perDevice.isEmpty()) {
        result.median = perDevice.at(perDevice.size() / 2);
        result.longest = perDevice.last();
        result.rows = double(rows) / perDevice.size();
    }
    return result;
}

// The longest complete presentation of the list.
double worst(Orvane &o, int devices)
{
    double longest = 0;
    for (int i = 0; i < devices; ++i) {
        QElapsedTimer t;
        t.start();
        o.updateDeviceOverview();
        longest = std::max(longest, double(t.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
    }
    return longest;
}

// Shows a top-level screen; returns the number of rows of its overview (-1: none).
int show(QObject *shell, const char *file)
{
    QMetaObject::invokeMethod(shell, "showScreen", Q_ARG(QVariant, QVariant(QString::fromLatin1(file))));
    for (int k = 0; k < 20; ++k)
        QCoreApplication::processEvents();
    auto *stack = qvariant_cast<QObject *>(shell->property("shellStack"));
    QObject *screen = stack ? qvariant_cast<QObject *>(stack->property("currentItem")) : nullptr;
    QObject *model = screen ? qvariant_cast<QObject *>(screen->property("overviewModel")) : nullptr;
    return model ? model->property("count").toInt() : -1;
}

// Waits until no socket job runs (showing an overview starts a cycle of its own).
void waitIdle(Orvane &o)
{
    QDeadlineTimer deadline(120000);
    while (OrvaneTestAccess::busy(o) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

struct FrameBudget
{
    bool complete = false;
    int turns = 0;
    int rowUpdates = 0;
    double median = 0;
    double longest = 0;
    double longestRow = 0;
    double longestGap = 0;
};

// One whole polling cycle with the overview `file` shown, its rows' updates per turn
// of the event loop recorded.
FrameBudget cycleBudget(QObject *shell, Orvane &o, const char *file, int devices)
{
    FrameBudget budget;
    if (show(shell, file) != devices)
        return budget;
    auto *stack = qvariant_cast<QObject *>(shell->property("shellStack"));
    QObject *screen = stack ? qvariant_cast<QObject *>(stack->property("currentItem")) : nullptr;
    if (!screen)
        return budget;
    // The cycle that showing the overview started runs to its end first.
    waitIdle(o);
    benchsupport::runCycles(o, devices, 1, 120000);
    TurnRecorder recorder;
    QObject::connect(screen, SIGNAL(rowUpdated(double)), &recorder, SLOT(rowUpdated(double)));
    recorder.start();
    budget.complete = !benchsupport::runCycles(o, devices, 1, 120000).isEmpty();
    recorder.stop();
    QObject::disconnect(screen, SIGNAL(rowUpdated(double)), &recorder, SLOT(rowUpdated(double)));
    QList<double> turns = recorder.turns;
    std::sort(turns.begin(), turns.end());
    budget.turns = int(turns.size());
    budget.rowUpdates = recorder.rowUpdates;
    budget.median = turns.isEmpty() ? 0 : turns.at(turns.size() / 2);
    budget.longest = turns.isEmpty() ? 0 : turns.last();
    budget.longestRow = recorder.longestRow;
    budget.longestGap = recorder.longestGap;
    return budget;
}

} // namespace

int main(int argc, char **argv)
{
    benchsupport::IsolatedHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    registerOrvaneQmlTypes();
    QApplication app(argc, argv);
    benchsupport::quietMessages();
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane Control App"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption devicesOpt(QStringLiteral("devices"), QStringLiteral("Devices in the list (1 to 200)."),
                                        QStringLiteral("n"), QStringLiteral("200"));
    const QCommandLineOption roundsOpt(QStringLiteral("rounds"), QStringLiteral("Replays of the whole list (1 to 20)."),
                                       QStringLiteral("n"), QStringLiteral("3"));
    parser.addOptions({ devicesOpt, roundsOpt });
    parser.process(app);
    const int devices = std::clamp(parser.value(devicesOpt).toInt(), 1, 200);
    const int rounds = std::clamp(parser.value(roundsOpt).toInt(), 1, 20);

    benchsupport::SimulatorProcess sim;
    if (!sim.start(devices, 600)) {
        std::fprintf(stderr, "simulator did not start with %d devices\n", devices);
        return 1;
    }

    QQmlApplicationEngine engine;
    engine.setInitialProperties({ { QStringLiteral("runStartUp"), false } });
    engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    if (engine.rootObjects().isEmpty()) {
        std::fprintf(stderr, "the shell did not load\n");
        return 1;
    }
    QObject *shell = engine.rootObjects().first();
    auto *o = qvariant_cast<Orvane *>(shell->property("controller"));
    if (!o) {
        std::fprintf(stderr, "the shell has no controller\n");
        return 1;
    }
    QMetaObject::invokeMethod(shell, "prepareShell");
    OrvaneTestAccess::addDevices(*o, sim.ports());
    const QList<double> cycle = benchsupport::runCycles(*o, devices, 1, 120000);
    if (cycle.isEmpty() || OrvaneTestAccess::answered(*o) != devices) {
        std::fprintf(stderr, "the first polling cycle did not reach every device\n");
        return 1;
    }
    const FrameBudget standardCycle = cycleBudget(shell, *o, "DeviceOverview.qml", devices);
    const FrameBudget extendedCycle = cycleBudget(shell, *o, "ExtendedDeviceOverview.qml", devices);
    waitIdle(*o);
    OrvaneTestAccess::stopTimers(*o);
    o->qmlRefreshTimerStop();

    show(shell, "NoOverviewShown.qml");
    const Replay alone = replay(*o, devices, rounds);
    const double aloneWorst = worst(*o, devices);
    if (show(shell, "DeviceOverview.qml") != devices) {
        std::fprintf(stderr, "the standard overview does not show every device\n");
        return 1;
    }
    OrvaneTestAccess::stopTimers(*o);
    const Replay standard = replay(*o, devices, rounds);
    const double standardWorst = worst(*o, devices);
    if (show(shell, "ExtendedDeviceOverview.qml") != devices) {
        std::fprintf(stderr, "the extended overview does not show every device\n");
        return 1;
    }
    OrvaneTestAccess::stopTimers(*o);
    const Replay extended = replay(*o, devices, rounds);
    const double extendedWorst = worst(*o, devices);

    std::printf("%d devices, time per answered device (its connection row and the changed rows after "
                "its two replies; median and longest), rows presented per answered device, and the longest "
                "complete presentation of the list:\n\n", devices);
    std::printf("%-34s %10s %8s %12s %6s %14s\n", "side", "ms/device", "ratio", "longest ms", "rows",
                "full list ms");
    const auto line = [&](const char *side, const Replay &r, double full) {
        const double ratio = alone.median > 0 ? r.median / alone.median : 0;
        std::printf("%-34s %10.3f %7.2fx %12.2f %6.1f %14.2f\n", side, r.median, ratio, r.longest, r.rows, full);
    };
    line("controller alone (no overview)", alone, aloneWorst);
    line("controller + standard overview", standard, standardWorst);
    line("controller + extended overview", extended, extendedWorst);
    std::printf("\noverview's own cost per answered device: standard %.3f ms, extended %.3f ms\n",
                standard.median - alone.median, extended.median - alone.median);

    constexpr double FrameBudgetMs = 50;
    std::printf("\nframe budget over one whole polling cycle with the overview shown: the rows' update time "
                "added up per turn of the event loop (median and longest) against %.0f ms, the longest single "
                "row update and the longest time the event loop did not turn:\n\n", FrameBudgetMs);
    std::printf("%-20s %8s %8s %10s %11s %9s %14s %11s\n", "overview", "turns", "updates", "median ms",
                "longest ms", "budget", "longest row ms", "gap ms");
    const auto budgetLine = [&](const char *side, const FrameBudget &b) {
        if (!b.complete) {
            std::printf("%-20s the cycle did not end\n", side);
            return;
        }
        std::printf("%-20s %8d %8d %10.2f %11.2f %9s %14.2f %11.2f\n", side, b.turns, b.rowUpdates, b.median,
                    b.longest, b.longest < FrameBudgetMs ? "within" : "EXCEEDED", b.longestRow, b.longestGap);
    };
    budgetLine("standard overview", standardCycle);
    budgetLine("extended overview", extendedCycle);
    return 0;
}

#include "bench_overview.moc"
