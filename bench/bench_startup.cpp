// Start-up of the application window against a bare window with the same Qt modules:
// the time from starting the process to the window's first frame (and to the first
// frame that shows the device overview's rows, which the start screen builds right after
// the first frame), and the peak resident memory a few seconds later, with 200 saved
// devices in the device list.
//
// usage: bench_startup [--runs 7] [--devices 200] [--settle-ms 3000] [--load <url>]
// Each run is a new process of this program (`--child app` or `--child bare`), started
// alternately, in a temporary HOME that holds the device list. The application side
// loads "qrc:/main.qml" exactly as the application does (the font database read beside
// the engine; its controller reads the 200 devices and starts polling them; the device
// simulator answers for all of them, as a process of its own). The bare side loads an
// empty ApplicationWindow that imports the same QML modules. `--load` makes the
// application side load another window instead (for looking into costs: a copy of the
// screens with a part changed or left out). Runs offscreen unless QT_QPA_PLATFORM says
// otherwise. ORVANE_BENCH_APP_WRAPPER names a tool to start the application's runs
// under (heaptrack, say); the figures are then the tool's.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqml.h>

#include <sys/resource.h>
#include <time.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ORVANE_HAVE_CALLGRIND 1
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "../app/fontwarmup.h"
#include "qmltypes.h"
#include "benchsupport.h"
#include "devicelistfile.h"
#include "orvane.h"
#include "orvaneenums.h"
#include "processmemory.h"

namespace {

const char *kBareWindow = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtQuick.Layouts
import Qt.labs.settings
import Qt.labs.platform as Platform
import OrvaneQmlEnums 1.0
import orvane.lib 1.0
ApplicationWindow {
    width: 480
    height: 800
    visible: true
    color: "black"
}
)";

int qmlWarnings = 0;

// CPU time of the whole process so far (all threads, user and system), in ms: less
// sensitive than the wall time to other work on the machine.
long long processCpuMs()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000LL
        + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000;
}

// CPU time of the calling thread so far, in ms: the main thread's own work on the way to
// the first frame, without what other threads (the font database, the controller's
// worker) do beside it and without the time it waited.
long long threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

// Under callgrind, ORVANE_BENCH_DUMP_AT_FIRST_FRAME=1 in the child's environment writes
// the counts gathered so far at the first frame, so the work before it can be read apart
// from the rest of the run. Does nothing otherwise.
void dumpProfileAtFirstFrame()
{
#ifdef ORVANE_HAVE_CALLGRIND
    if (qEnvironmentVariableIntValue("ORVANE_BENCH_DUMP_AT_FIRST_FRAME") == 1)
        CALLGRIND_DUMP_STATS_AT("first frame");
#endif
}

// One start: prints "frame <ms>" at the first frame, "peak <KiB> warnings <n>" after
// the settle time, then ends.
int child(int argc, char *argv[], bool app, int settleMs, const QString &other)
{
    QElapsedTimer clock;
    clock.start();
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
        if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
            ++qmlWarnings;
            std::fprintf(stderr, "%s\n", qPrintable(msg));
        }
    });
    registerOrvaneQmlTypes();
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("orvane.invalid"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane Control App"));
    const qint64 appMs = clock.elapsed();
    // the application's own start: the font database read beside the engine's work
    std::unique_ptr<FontWarmup> fonts;
    if (app || !other.isEmpty())
        fonts = std::make_unique<FontWarmup>();
    QQmlApplicationEngine engine;
    if (!other.isEmpty())
        fonts->load(engine, QUrl(other));
    else if (app)
        fonts->load(engine, QUrl(QStringLiteral("qrc:/main.qml")));
    else
        engine.loadData(QByteArray(kBareWindow));
    const qint64 loadedMs = clock.elapsed();
    if (engine.rootObjects().isEmpty()) {
        std::fprintf(stderr, "bench_startup: the window did not load\n");
        return 1;
    }
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (!window)
            window = qobject_cast<QQuickWindow *>(w);
    if (!window) {
        std::fprintf(stderr, "bench_startup: the root object is no window\n");
        return 1;
    }
    // The device overview's list (objectName "overviewList") with its first row built:
    // a frame drawn after that shows the rows. Null while there is no such list.
    const auto overviewList = [window]() -> QQuickItem * {
        QList<QQuickItem *> todo { window->contentItem() };
        while (!todo.isEmpty()) {
            QQuickItem *item = todo.takeFirst();
            if (item->objectName() == QLatin1String("overviewList"))
                return item;
            todo += item->childItems();
        }
        return nullptr;
    };
    const auto rowBuilt = [&]() {
        QQuickItem *list = overviewList();
        if (!list || list->property("count").toInt() == 0)
            return false;
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, 0));
        return row != nullptr;
    };
    bool framed = false;
    bool rowsInFrame = false;   // the frame being drawn shows the overview's rows
    bool rowsShown = false;
    bool finishAtRows = false;
    const auto finish = [&] {
        // ORVANE_BENCH_SMAPS=<prefix>: the process's memory map at the end, for looking
        // into where the resident memory goes (<prefix>.app, <prefix>.bare)
        const QString smaps = qEnvironmentVariable("ORVANE_BENCH_SMAPS");
        if (!smaps.isEmpty()) {
            const QString to = smaps + (app ? QStringLiteral(".app") : QStringLiteral(".bare"));
            QFile in(QStringLiteral("/proc/self/smaps"));
            QFile out(to);
            if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                out.write(in.readAll());   // a file of /proc tells no size: read to the end
        }
        std::printf("peak %ld warnings %d\n", processMemory().peakKiB, qmlWarnings);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    };
    // afterAnimating comes on this thread before each frame's scene is synchronised.
    QObject::connect(window, &QQuickWindow::afterAnimating, &application, [&] {
        if (!rowsShown && !rowsInFrame)
            rowsInFrame = rowBuilt();
    });
    QObject::connect(window, &QQuickWindow::frameSwapped, &application, [&] {
        if (!framed) {
            framed = true;
            dumpProfileAtFirstFrame();
            std::printf("frame %lld loaded %lld app %lld cpu %lld main %lld\n", static_cast<long long>(clock.elapsed()),
                        static_cast<long long>(loadedMs), static_cast<long long>(appMs), processCpuMs(),
                        threadCpuMs());
            std::fflush(stdout);
            QTimer::singleShot(settleMs, &application, [&] {
                // a list whose rows are still to be drawn is waited for
                const QQuickItem *list = overviewList();
                if (!rowsShown && list && list->property("count").toInt() > 0)
                    finishAtRows = true;
                else
                    finish();
            });
        }
        if (rowsInFrame && !rowsShown) {
            rowsShown = true;
            std::printf("rows %lld\n", static_cast<long long>(clock.elapsed()));
            std::fflush(stdout);
            if (finishAtRows)
                finish();
        }
    });
    QTimer::singleShot(60000, &application, [] {
        std::fprintf(stderr, "bench_startup: no frame within 60 s\n");
        QCoreApplication::exit(1);
    });
    return application.exec();
}

struct Run {
    double wallMs = 0;     // process start to first frame, seen from outside
    double frameMs = 0;    // main() to first frame, seen from inside
    double cpuMs = 0;      // CPU time of the process until its first frame
    double mainCpuMs = 0;  // CPU time of the main thread until the first frame
    double rowsMs = 0;     // main() to the first frame showing the overview's rows (0: none)
    long peakKiB = 0;
    int warnings = 0;
    bool ok = false;
};

Run runChild(const QString &self, const QString &mode, int settleMs, const QString &load = QString())
{
    Run r;
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    QStringList args { QStringLiteral("--child"), mode, QStringLiteral("--settle-ms"),
                       QString::number(settleMs) };
    if (!load.isEmpty())
        args << QStringLiteral("--load") << load;
    // ORVANE_BENCH_APP_WRAPPER="heaptrack -o /tmp/app" (say) starts the application's
    // runs under a tool, for looking into costs; its figures are then the tool's.
    const QStringList wrapper = QString::fromLocal8Bit(qgetenv("ORVANE_BENCH_APP_WRAPPER"))
                                    .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (mode == QLatin1String("app") && !wrapper.isEmpty())
        p.start(wrapper.first(), wrapper.mid(1) + QStringList { self } + args);
    else
        p.start(self, args);
    if (!p.waitForStarted(10000))
        return r;
    QByteArray out;
    while (!out.contains("frame ") || !out.contains('\n')) {
        if (!p.waitForReadyRead(60000))
            break;
        out += p.readAllStandardOutput();
        if (out.contains("frame ") && out.mid(out.indexOf("frame ")).contains('\n')) {
            r.wallMs = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
    }
    p.waitForFinished(settleMs + 60000);
    out += p.readAllStandardOutput();
    const QByteArray err = p.readAllStandardError();
    for (const QByteArray &line : out.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() >= 2 && f[0] == "frame")
            r.frameMs = f[1].toDouble();
        if (f.size() >= 8 && f[0] == "frame")
            r.cpuMs = f[7].toDouble();
        if (f.size() >= 10 && f[0] == "frame")
            r.mainCpuMs = f[9].toDouble();
        if (f.size() >= 2 && f[0] == "rows")
            r.rowsMs = f[1].toDouble();
        if (f.size() >= 4 && f[0] == "peak") {
            r.peakKiB = f[1].toLong();
            r.warnings = f[3].toInt();
        }
    }
    r.ok = p.exitCode() == 0 && r.frameMs > 0 && r.peakKiB > 0;
    if (!r.ok || r.warnings > 0)
        std::fprintf(stderr, "%s run: exit %d\n%s\n", qPrintable(mode), p.exitCode(), err.constData());
    return r;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    if (n == 0)
        return 0;
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The store with the devices in the settings library's own file form, PINs in the
// clear; the application's first start seals the PINs and writes the store anew.
bool writeDeviceList(const QString &configHome, const QList<int> &ports)
{
    QDir().mkpath(configHome + QStringLiteral("/Orvane"));
    const QString path = configHome + QStringLiteral("/Orvane/OrvaneApp.conf");
    QFile::remove(path);
    QList<DeviceConnEntry> devices;
    for (int i = 1; i <= ports.size(); ++i) {
        DeviceConnEntry d;
        d.ipaddress = QStringLiteral("127.0.0.1");
        d.name = QStringLiteral("Teich %1").arg(i);
        d.port = QString::number(ports.at(i - 1));
        d.pin = QStringLiteral("1234");
        d.deviceIsActive = 1;
        devices.append(d);
    }
    QSettings store(path, QSettings::IniFormat);
    writeDeviceArray(store, devices);
    if (devices.isEmpty())
        store.setValue(QStringLiteral("DeviceSettingsArray/size"), 0);
    store.sync();
    return store.status() == QSettings::NoError && QFile::exists(path);
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 7;
    int devices = 200;
    int settleMs = 3000;
    QString childMode;
    QString other;   // --load <url>: a child that loads another window (for looking into costs)
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        if (a == "--child" && i + 1 < argc)
            childMode = QString::fromLatin1(argv[++i]);
        else if (a == "--load" && i + 1 < argc)
            other = QString::fromLocal8Bit(argv[++i]);
        else if (a == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--devices" && i + 1 < argc)
            devices = std::clamp(std::atoi(argv[++i]), 0, 200);
        else if (a == "--settle-ms" && i + 1 < argc)
            settleMs = std::max(0, std::atoi(argv[++i]));
    }
    if (!childMode.isEmpty())
        return child(argc, argv, childMode == QLatin1String("app"), settleMs, other);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString root = dir.path();
    for (const char *sub : { "/home/Documents", "/config", "/data", "/runtime" })
        QDir().mkpath(root + QLatin1String(sub));
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(root + QStringLiteral("/home/Documents")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    const QString self = QString::fromLocal8Bit(argv[0]);
    const QString config = root + QStringLiteral("/config");
    // The saved devices are played by the device simulator, a process of its own, so
    // every device of the list answers as real ones do.
    benchsupport::SimulatorProcess simulator;
    QList<int> ports;
    if (devices > 0) {
        if (!simulator.start(devices, 3600)) {
            std::fprintf(stderr, "bench_startup: the device simulator did not start\n");
            return 1;
        }
        ports = simulator.ports();
    }

    QList<double> appWall, bareWall, appFrame, bareFrame, appCpu, bareCpu, appMainCpu, bareMainCpu, appPeak, barePeak;
    QList<double> appRowsWall, appRows;
    int warnings = 0;
    // One start of each side first to warm the file cache; not counted. The
    // application's start also leaves the store as it writes it (sealed PINs, its own
    // keys), and every counted start begins from that store: a start as every start
    // after the first, which finds nothing to rewrite.
    runChild(self, QStringLiteral("bare"), 0);
    if (!writeDeviceList(config, ports))
        return 1;
    runChild(self, QStringLiteral("app"), 0, other);
    const QString storePath = config + QStringLiteral("/Orvane/OrvaneApp.conf");
    QByteArray store;
    {
        QFile f(storePath);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "bench_startup: no store after the first start\n");
            return 1;
        }
        store = f.readAll();
    }
    const auto restoreStore = [&] {
        QFile f(storePath);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(store) == store.size();
    };
    for (int i = 0; i < runs; ++i) {
        for (const bool app : { true, false }) {
            if (!restoreStore())   // the application may rewrite it
                return 1;
            const Run r = app ? runChild(self, QStringLiteral("app"), settleMs, other)
                              : runChild(self, QStringLiteral("bare"), settleMs);
            if (!r.ok) {
                std::fprintf(stderr, "a run failed\n");
                return 1;
            }
            warnings += r.warnings;
            (app ? appWall : bareWall).append(r.wallMs);
            (app ? appFrame : bareFrame).append(r.frameMs);
            (app ? appCpu : bareCpu).append(r.cpuMs);
            (app ? appMainCpu : bareMainCpu).append(r.mainCpuMs);
            if (app && r.rowsMs > 0) {
                appRows.append(r.rowsMs);
                appRowsWall.append(r.wallMs + r.rowsMs - r.frameMs);
            }
            (app ? appPeak : barePeak).append(double(r.peakKiB));
        }
    }
    const double wallRatio = median(appWall) / median(bareWall);
    const double peakRatio = median(appPeak) / median(barePeak);
    std::printf("start-up, %d saved devices, %d runs each, platform %s (medians)\n", devices, runs,
                qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("%-34s %10s %10s %7s\n", "", "app", "bare", "ratio");
    std::printf("%-34s %10.0f %10.0f %6.2fx\n", "process start to first frame, ms", median(appWall),
                median(bareWall), wallRatio);
    std::printf("%-34s %10.0f %10.0f %6.2fx\n", "main() to first frame, ms", median(appFrame),
                median(bareFrame), median(appFrame) / median(bareFrame));
    if (!appRows.isEmpty()) {
        // the overview's rows may come a frame after the first one
        std::printf("%-34s %10.0f %10.0f %6.2fx\n", "process start to rows shown, ms",
                    median(appRowsWall), median(bareWall), median(appRowsWall) / median(bareWall));
        std::printf("%-34s %10.0f %10.0f %6.2fx\n", "main() to rows shown, ms", median(appRows),
                    median(bareFrame), median(appRows) / median(bareFrame));
    }
    std::printf("%-34s %10.0f %10.0f %6.2fx\n", "CPU time to first frame, ms", median(appCpu),
                median(bareCpu), median(appCpu) / median(bareCpu));
    std::printf("%-34s %10.0f %10.0f %6.2fx\n", "main thread CPU to first frame, ms", median(appMainCpu),
                median(bareMainCpu), median(appMainCpu) / median(bareMainCpu));
    std::printf("%-34s %10.1f %10.1f %6.2fx\n", "peak resident memory, MiB", median(appPeak) / 1024,
                median(barePeak) / 1024, peakRatio);
    std::printf("QML warnings: %d\n", warnings);
    const bool met = wallRatio <= 1.5 && peakRatio <= 1.5;
    std::printf("goal app <= 1.5 x bare for both: %s\n", met ? "met" : "MISSED");
    return met && warnings == 0 ? 0 : 3;
}
