// Measurement-log export: the controller reads about 1000 log pages (7 days of
// 512-byte pages, firmware 180) from a simulated device on 127.0.0.1 and writes
// them to a CSV file; a baseline client asks for the same pages with a plain
// QTcpSocket on one connection and only waits for each reply. Prints the time per
// page of both and their ratio.
//
//   bench_logexport [--days 7]
//
// The simulator runs in a thread of its own with 8 days of recorded data.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <cstdio>
#include <memory>

#include "benchsupport.h"
#include "devicesim.h"
#include "logpage.h"

using namespace benchsupport;
using A = OrvaneTestAccess;

namespace {

QByteArray pageRequest(int address)
{
    return "$do$12\r$pl$" + QByteArray::number(address) + "\r$do$$sc$$PW$1234\r\n";
}

// Round trips of the page requests from `start` up to `end`; ms, -1 on a failure.
double baseline(quint16 port, int start, int end, int pageSize, int *pages)
{
    QTcpSocket s;
    QElapsedTimer t;
    t.start();
    if (!connectPlain(s, port))
        return -1;
    *pages = 0;
    for (int address = start; address != end; address = (address + pageSize) % logpage::RingSize) {
        if (!roundTrip(s, pageRequest(address), { "$OK$", "$ER$" }))
            return -1;
        ++*pages;
    }
    closePlain(s);
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    BenchApp bench(argc, argv);
    QCoreApplication &app = bench.app;

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption daysOpt(QStringLiteral("days"), QStringLiteral("Days to export (1 to 8)."),
                                     QStringLiteral("n"), QStringLiteral("7"));
    parser.addOption(daysOpt);
    parser.process(app);
    const int days = qBound(1, parser.value(daysOpt).toInt(), 8);

    // The device, in a thread of its own so the baseline may block.
    QThread simThread;
    QObject simContext;
    simContext.moveToThread(&simThread);
    simThread.start();
    std::unique_ptr<DeviceSimulator> sim;
    QMetaObject::invokeMethod(
        &simContext,
        [&sim]() {
            SimDeviceModel m;
            m.logRecordCount = 8 * 1152;   // eight days of records before the write address
            sim = std::make_unique<DeviceSimulator>(m);
            sim->start();
        },
        Qt::BlockingQueuedConnection);
    const quint16 port = sim->port();
    auto stopSim = qScopeGuard([&]() {
        QMetaObject::invokeMethod(&simContext, [&sim]() { sim.reset(); },
                                  Qt::BlockingQueuedConnection);
        simThread.quit();
        simThread.wait();
    });
    if (port == 0) {
        std::fprintf(stderr, "simulator did not start\n");
        return 1;
    }

    QTemporaryDir out;
    int appPages = 0, writeAddress = 0;
    double appMs = 0;
    {
        Orvane o;
        A::stopTimers(o);
        A::addDevices(o, { port });
        A::openDevice(o, 0);
        // One poll of the device window brings the write address of the log.
        if (runCycles(o, 1, 1, 30000).isEmpty())
            return 1;
        writeAddress = A::writeAddress(o);

        // The GUI thread waits in an event loop, as the application's does (a loop of
        // processEvents() calls would keep a processor busy beside the worker and the
        // device).
        bool ended = false;
        QEventLoop loop;
        QObject::connect(&o, &Orvane::refreshSaveDataProgressbar, &loop,
                         [&ended, &loop](int percent, const QString &) {
                             if (percent == 101) {
                                 ended = true;
                                 loop.quit();
                             }
                         });
        QTimer::singleShot(600000, &loop, &QEventLoop::quit);
        QElapsedTimer t;
        t.start();
        o.startReadDeviceData(QUrl::fromLocalFile(out.filePath(QStringLiteral("log.csv"))).toString(), days);
        if (!ended)
            loop.exec();
        appMs = double(t.nsecsElapsed()) / 1e6;
        appPages = A::pagesRead(o);
        if (!ended || appPages == 0) {
            std::fprintf(stderr, "the export did not finish\n");
            return 1;
        }
    }

    const int end = logpage::alignedEnd(writeAddress);
    const int start = logpage::startAddress(end, days);
    int basePages = 0;
    const double baseMs = baseline(port, start, end, logpage::pageSize(180), &basePages);
    if (baseMs < 0) {
        std::fprintf(stderr, "baseline client failed\n");
        return 1;
    }

    const double a = appMs / appPages, b = baseMs / basePages;
    std::printf("%-10s %8s %12s %14s\n", "", "pages", "total ms", "ms per page");
    std::printf("%-10s %8d %12.1f %14.3f\n", "app", appPages, appMs, a);
    std::printf("%-10s %8d %12.1f %14.3f\n", "baseline", basePages, baseMs, b);
    std::printf("ratio app / baseline per page: %.2fx\n", a / b);
    return 0;
}
