// A read-out of the measurement log or the event history goes on when its request meets
// a connection that is closing: the device ends the connection after an answer, or the
// read-out starts in the moment a poll closes its connection. The request the worker
// could not send is asked again with a connection of its own, at once, and the file
// holds every page once, as after an undisturbed read-out. Real controller, real worker
// thread, the device simulator on 127.0.0.1. A device that refuses connections for a
// while is asked again until it answers, and still gets every page once. A poll's state
// reply that comes in after the read-out started (it carries the device's write address)
// leaves the read-out's range as it was: no page past its end, no history block past its
// count.
//
// Without that, nothing asks for the page again until the next poll, after the pause
// of 30 s between polls (or never, while something restarts that pause); the bound
// below lies well inside it.
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "devicesim.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "testlog.h"

using A = OrvaneTestAccess;

namespace {

constexpr int kSoonBound = 20000;   // the pause before the next poll is 30000 ms
constexpr int kBound = 60000;       // anything that merely has to happen

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A device with a clock that stands still, so two simulators of one model hold the same
// log and history.
SimDeviceModel fixedModel()
{
    SimDeviceModel m;
    m.firmware = 177;   // 2048-byte pages: one day is 36 pages of 32 records
    const QDateTime now = QDateTime::currentDateTime();
    m.clock = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute()));
    m.history.clear();
    for (int i = 0; i < 250; ++i)
        m.history.append({ devsim::packTime(26, 12, 13, 23 - i / 12, 59 - (i % 12) * 5, 0), 2, 0 });
    return m;
}

enum class Kind { Data, History };
enum class Disturbance {
    None,
    CloseAfterSecondPage,   // the device closes the connection after the second page's answer
    CloseAfterEveryPage,    // ... after every answer: each page on a connection of its own
    StartWhilePollCloses,   // the read-out starts as the poll before it closes its connection
    RefusedForAWhile,       // after the second page the device refuses connections for 3 s
    StartWhileStateOnWire,  // the read-out starts while a poll's state request awaits its answer
    SilentForAWhile,        // the device leaves the third page unanswered (the job times out)
};

bool isExportRequest(Kind kind, const QByteArray &command)
{
    return command.startsWith(kind == Kind::Data ? QByteArrayLiteral("$do$12\r") : QByteArrayLiteral("$History$"));
}

// The requests of one day of the log (firmware 177) or of three history blocks, in order.
QList<QByteArray> expectedRequests(Kind kind, const SimDeviceModel &m)
{
    QList<QByteArray> out;
    if (kind == Kind::History) {
        for (int block = 0; block < 3; ++block)
            out << "$History$" + QByteArray::number(block * 100) + "$gs$$sc$";
        return out;
    }
    const int end = int(m.logWriteAddress) & ~0x7FF;
    for (int address = end - 0x12000; address < end; address += 0x800)
        out << "$do$12\r$pl$" + QByteArray::number(address) + "\r$do$$sc$";
    return out;
}

struct Run
{
    QByteArray file;
    int notAnswered = 0;                // announcements of an undelivered or unanswered command
    QList<QByteArray> exportRequests;   // the read-out's requests the device received
    QList<QByteArray> leftOver;         // the read-out's requests still queued after its end
    bool ended = false;
};

Run readOut(const SimDeviceModel &model, Kind kind, Disturbance disturbance)
{
    Run run;
    int asked = 0;   // declared before `sim`: it outlives sim's connections
    DeviceSimulator sim(model);
    if (!sim.start())
        return run;
    QObject::connect(&sim, &DeviceSimulator::requestReceived, &sim,
                     [&sim, &asked, kind, disturbance](const QByteArray &request) {
                         if (!isExportRequest(kind, devsim::commandOf(request)))
                             return;
                         ++asked;
                         const bool close = disturbance == Disturbance::CloseAfterEveryPage
                             || ((disturbance == Disturbance::CloseAfterSecondPage
                                  || disturbance == Disturbance::RefusedForAWhile) && asked == 2);
                         sim.setFaultMode(close ? DeviceSimulator::CloseAfterReply : DeviceSimulator::None);
                         if (disturbance == Disturbance::SilentForAWhile) {
                             if (asked == 3) {
                                 sim.setFaultMode(DeviceSimulator::NoAnswer);
                                 QTimer::singleShot(3000, &sim, [&sim]() { sim.setFaultMode(DeviceSimulator::None); });
                             }
                             return;
                         }
                         if (disturbance == Disturbance::RefusedForAWhile && asked == 2) {
                             // Once the answer is out and the connection closed.
                             QTimer::singleShot(0, &sim, [&sim]() {
                                 sim.setFaultMode(DeviceSimulator::Refused);
                                 QTimer::singleShot(3000, &sim, [&sim]() { sim.setFaultMode(DeviceSimulator::None); });
                             });
                         }
                     });
    bool started = false;   // declared before `o`: it outlives o's connections
    Orvane o;
    ts::showSimulatedDevice(o, sim);
    QTemporaryDir dir;
    const QString url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("export.csv"))).toString();
    QSignalSpy ok(&o, &Orvane::okReceived);
    QSignalSpy fates(&o, &Orvane::commandFate);
    QSignalSpy refused(&o, &Orvane::inputRefused);
    const auto start = [&o, kind, url]() {
        if (kind == Kind::Data)
            o.startReadDeviceData(url, 1);
        else
            o.startReadDeviceHistory(url, 3);
    };
    if (disturbance == Disturbance::StartWhileStateOnWire) {
        // The state reply (it carries the device's write address) comes a second late,
        // after the read-out has started and set its range.
        QObject::connect(&sim, &DeviceSimulator::requestReceived, &o, [&sim, &started, start](const QByteArray &request) {
            if (started || devsim::commandOf(request) != "$DeviceState$$gs$$sc$")
                return;
            started = true;
            sim.setSlowAnswerDelay(1000);
            sim.setFaultMode(DeviceSimulator::SlowAnswer);
            start();
        });
        o.refreshDeviceState();
        if (!QTest::qWaitFor([&started]() { return started; }, kBound))
            return run;
    } else if (disturbance == Disturbance::StartWhilePollCloses) {
        // The device window's poll (state, then extra state) closes its connection
        // after the last answer; the read-out starts in that moment.
        QObject::connect(&o, &Orvane::emit_disconnectWorkerSocket, &o, [&started, start]() {
            if (!started) {
                started = true;
                start();
            }
        });
        o.refreshDeviceState();
        if (!QTest::qWaitFor([&started]() { return started; }, kBound))
            return run;
    } else {
        start();
    }
    run.ended = QTest::qWaitFor([&ok]() { return !ok.isEmpty(); }, kSoonBound);
    // The export closes its connection; no copy of a page request is left to go out later.
    if (!QTest::qWaitFor([&o]() { return !A::busy(o); }, kBound))
        run.ended = false;
    for (const QByteArray &queued : ts::queue(o))
        if (isExportRequest(kind, queued))
            run.leftOver << queued;
    run.file = readAll(dir.filePath(QStringLiteral("export.csv")));
    run.notAnswered = int(refused.size());
    for (const QList<QVariant> &fate : fates)
        if (fate.at(0).toMap().value(QStringLiteral("fate")).toString() != QStringLiteral("accepted"))
            ++run.notAnswered;
    for (const QByteArray &command : sim.commands())
        if (isExportRequest(kind, command))
            run.exportRequests << command;
    return run;
}

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Disturbance)

class TestExportResume : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }

    void readOutGoesOnAfterAClosedConnection_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Disturbance>("disturbance");
        for (Kind kind : { Kind::Data, Kind::History }) {
            const char *name = kind == Kind::Data ? "measurement log" : "event history";
            QTest::addRow("%s, closed after the second page", name) << kind << Disturbance::CloseAfterSecondPage;
            QTest::addRow("%s, closed after every page", name) << kind << Disturbance::CloseAfterEveryPage;
            QTest::addRow("%s, started while the poll closes", name) << kind << Disturbance::StartWhilePollCloses;
            QTest::addRow("%s, connections refused for a while", name) << kind << Disturbance::RefusedForAWhile;
            QTest::addRow("%s, started while a state request is answered", name)
                << kind << Disturbance::StartWhileStateOnWire;
            QTest::addRow("%s, a page left unanswered", name) << kind << Disturbance::SilentForAWhile;
        }
    }

    void logReadOutRightAfterAHistoryReadOut();
    void cancelledReadOutRestartedAtOnceKeepsItsFile();

    // The read-out ends soon, every page was asked for once and in order, and the file
    // is the file of an undisturbed read-out.
    void readOutGoesOnAfterAClosedConnection()
    {
        QFETCH(Kind, kind);
        QFETCH(Disturbance, disturbance);
        const SimDeviceModel model = fixedModel();   // both devices hold the same log
        const Run calm = readOut(model, kind, Disturbance::None);
        QVERIFY(calm.ended);
        const Run disturbed = readOut(model, kind, disturbance);
        QVERIFY2(disturbed.ended, "the read-out stalled");

        QCOMPARE(calm.exportRequests, expectedRequests(kind, model));
        QList<QByteArray> asked = disturbed.exportRequests;
        if (disturbance == Disturbance::SilentForAWhile) {
            // The page left unanswered is asked for again, and only that one.
            const int repeated = int(asked.indexOf(expectedRequests(kind, model).at(2)));
            QVERIFY(repeated >= 0 && repeated + 1 < asked.size());
            QCOMPARE(asked.at(repeated + 1), asked.at(repeated));
            asked.removeAt(repeated + 1);
        }
        QCOMPARE(asked, calm.exportRequests);
        QCOMPARE(disturbed.leftOver, QList<QByteArray>());
        // A page request whose job failed is no command of the user's: nothing is
        // announced as not answered while the read-out goes on.
        QCOMPARE(disturbed.notAnswered, 0);
        const QList<QByteArray> lines = disturbed.file.split('\n');
        if (kind == Kind::Data) {
            QCOMPARE(lines.size(), 1 + 36 * 32 + 1);
        } else {
            QCOMPARE(lines.size(), 1 + 250 + 1);
            QCOMPARE(lines.at(1), QByteArray("13.12.26;23:59:00;System Start;"));
        }
        QCOMPARE(disturbed.file, calm.file);
    }
};

// The device window's poll reports the log's write address; an event history read-out
// runs to its end, and a measurement log read-out started right after it reads the log
// up to that address (the history's block count is no write address).
void TestExportResume::logReadOutRightAfterAHistoryReadOut()
{
    const SimDeviceModel model = fixedModel();
    DeviceSimulator sim(model);
    QVERIFY(sim.start());
    Orvane o;
    ts::showSimulatedDevice(o, sim);
    o.refreshDeviceState();   // the poll that reports the write address
    QTRY_VERIFY_WITH_TIMEOUT(sim.commands().contains("$DeviceState$$gs$$sc$") && !A::busy(o), kBound);
    QTemporaryDir dir;
    QSignalSpy ok(&o, &Orvane::okReceived);
    QSignalSpy refused(&o, &Orvane::inputRefused);

    o.startReadDeviceHistory(QUrl::fromLocalFile(dir.filePath(QStringLiteral("h.csv"))).toString(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(!ok.isEmpty() && !A::busy(o), kBound);
    ok.clear();
    const qsizetype before = sim.commands().size();
    o.startReadDeviceData(QUrl::fromLocalFile(dir.filePath(QStringLiteral("d.csv"))).toString(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!ok.isEmpty(), kSoonBound);
    QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o), kBound);

    QCOMPARE(refused.size(), 0);
    QList<QByteArray> pages;
    for (const QByteArray &command : sim.commands().mid(before))
        if (isExportRequest(Kind::Data, command))
            pages << command;
    QCOMPARE(pages, expectedRequests(Kind::Data, model));
    QCOMPARE(readAll(dir.filePath(QStringLiteral("d.csv"))).count('\n'), 1 + 36 * 32);
}

// The user cancels a measurement log read-out and at once starts another one into a
// new file: the cancelled file keeps the rows read until the cancel (the rows of an
// undisturbed read-out's first pages), and the new read-out reads every page.
void TestExportResume::cancelledReadOutRestartedAtOnceKeepsItsFile()
{
    const SimDeviceModel model = fixedModel();
    const Run calm = readOut(model, Kind::Data, Disturbance::None);
    QVERIFY(calm.ended);

    DeviceSimulator sim(model);
    QVERIFY(sim.start());
    Orvane o;
    ts::showSimulatedDevice(o, sim);
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("export.csv"));
    const QString second = dir.filePath(QStringLiteral("again.csv"));
    int asked = 0;
    bool restarted = false;
    QObject::connect(&sim, &DeviceSimulator::requestReceived, &o, [&](const QByteArray &request) {
        if (restarted || !isExportRequest(Kind::Data, devsim::commandOf(request)) || ++asked < 3)
            return;
        restarted = true;
        // The third page is asked for: the first two are in the file. The cancel
        // button stops the read-out and goes back to the device window; the user
        // starts the next read-out before the next second.
        QTimer::singleShot(0, &o, [&o, second]() {
            o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindow);
            o.stopReadDeviceData();
            o.clearCmdBuffer();
            o.startReadDeviceData(QUrl::fromLocalFile(second).toString(), 1);
        });
    });
    QSignalSpy ok(&o, &Orvane::okReceived);
    o.startReadDeviceData(QUrl::fromLocalFile(first).toString(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(restarted, kBound);
    QTRY_VERIFY_WITH_TIMEOUT(!ok.isEmpty() && QFile::exists(second), kBound);
    QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o), kBound);

    const QByteArray cancelled = readAll(first);
    QVERIFY2(QFile::exists(first), "the cancelled read-out's file was dropped");
    QVERIFY(cancelled.count('\n') >= 1 + 2 * 32);
    QVERIFY(calm.file.startsWith(cancelled));
    QCOMPARE(readAll(second), calm.file);
}

QTEST_MAIN(TestExportResume)
#include "tst_exportresume.moc"
