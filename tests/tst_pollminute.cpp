// A minute of the application's own polling (real refresh timer, default watchdog)
// over 20 simulated devices, every other one failing: the healthy ones keep being
// updated and the failing ones show their failure row; beside them the same minute
// with every device healthy. Each function is a ctest test
// of its own (see CMakeLists.txt), so the two minutes run side by side.
//
// How many updates a minute allows: the first cycle starts when the overview resets
// the polling state; after the last job of a cycle the refresh timer pauses 30 s, so
// with a cycle of length c the third cycle starts at 60 s + 2c and reaches the last
// device at 60 s + 3c. Even with no failing device a third update lands just after
// 60 s, so the window is 60 s plus three times the longest cycle seen, each cycle
// counted with 10 s at most, plus 1 s for each of the two pauses (their timer fires
// from a busy event loop) (a loaded machine stretches a cycle of 20 devices to a
// few seconds; a cycle held by failing devices, minutes before this change, still
// fails the test).
#include <QElapsedTimer>
#include <QTimer>
#include <QSettings>
#include <QTest>

#include "devicesim.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "testlog.h"

using A = OrvaneTestAccess;

namespace {

constexpr int kDevices = 20;
constexpr qint64 kMinuteMs = 60000;
constexpr qint64 kCycleAllowanceMs = 10000;
constexpr qint64 kPauseLatencyMs = 2000;
constexpr int kSerialA = 40123;

// Every other device fails (the last of the list too), or none for FaultMode None.
bool failingWith(DeviceSimulator::FaultMode fault, int i)
{
    return fault != DeviceSimulator::None && i % 2 == 1;
}

void runMinute(DeviceSimulator::FaultMode fault)
{
    const auto failing = [fault](int i) { return failingWith(fault, i); };
    DeviceSimulatorGroup group;
    QVERIFY(group.start(kDevices));
    for (int i = 0; i < kDevices; ++i)
        if (failing(i))
            group.device(i)->setFaultMode(fault);

    Orvane o;   // its own timers, its own 4 s watchdog
    for (int i = 0; i < kDevices; ++i)
        ts::addDevice(o, QStringLiteral("Pond %1").arg(i), group.device(i)->port());
    QHash<int, QVariantMap> rows;
    QObject::connect(&o, &Orvane::addDeviceToOverviewList, &o,
                     [&rows](const QVariantMap &row, int, int index, int) { rows.insert(index, row); });

    QList<int> jobs(kDevices, 0);
    QObject::connect(&o, &Orvane::startReadingSignal, &o, [&jobs, &o]() {
        const int device = A::scheduler(o).cursor();
        if (device >= 0 && device < jobs.size())
            ++jobs[device];
    });

    // The length of every cycle: from its first job start to the job end that leaves
    // the controller idle (the next job starts inside the end's handler).
    QElapsedTimer clock;
    qint64 cycleStart = -1, longestCycle = 0;
    QObject::connect(&o, &Orvane::startReadingSignal, &o, [&]() {
        if (cycleStart < 0)
            cycleStart = clock.elapsed();
    });
    QObject::connect(&o, &Orvane::qmlWorkerDisconnectedSignal, &o, [&]() {
        QTimer::singleShot(0, &o, [&]() {
            if (cycleStart >= 0 && !A::busy(o)) {
                longestCycle = qMax(longestCycle, clock.elapsed() - cycleStart);
                cycleStart = -1;
            }
        });
    });

    clock.start();
    o.resetDeviceState();   // what the overview does when it is shown
    const auto window = [&]() {
        return kMinuteMs + kPauseLatencyMs + 3 * qMin(qMax(longestCycle, cycleStart >= 0 ? clock.elapsed() - cycleStart : 0),
                                    kCycleAllowanceMs);
    };
    while (clock.elapsed() < window())
        QTest::qWait(100);
    const qint64 windowMs = clock.elapsed();
    o.refreshTimerStop();

    QStringList figures;
    int fewest = INT_MAX;
    for (int i = 0; i < kDevices; ++i) {
        const int updates = int(group.device(i)->commands().count("$DeviceState$$gs$$sc$"));
        if (failing(i))
            continue;
        fewest = qMin(fewest, updates);
        figures << QString::number(updates);
    }
    QStringList attempts;
    for (int i = 0; i < kDevices; ++i)
        if (failing(i))
            attempts << QString::number(jobs.at(i));
    qInfo("state replies per healthy device in %lld ms (longest cycle %lld ms): %s; jobs per failing device: %s",
          windowMs, longestCycle,
          qPrintable(figures.join(QLatin1Char(' '))), qPrintable(attempts.join(QLatin1Char(' '))));
    QVERIFY2(fewest >= 3, qPrintable(figures.join(QLatin1Char(' '))));
    for (int i = 0; i < kDevices; ++i) {
        const QVariantMap row = rows.value(i);
        const QByteArray what = QByteArray::number(i) + ": " + row.value("serialnumber").toString().toUtf8();
        if (failing(i)) {
            QVERIFY2(ts::wlanStatusOf(o, i) == 0, what);
            QVERIFY2(row.value("serialnumber").toString() == QLatin1String("Connecting failed...")
                         || row.value("sensortext1").toString() == QLatin1String("Connecting failed..."),
                     what);
        } else {
            QVERIFY2(row.value("serialnumber").toString() == QStringLiteral("SN: %1").arg(kSerialA + i), what);
        }
    }
}

} // namespace

class TestPollMinute : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void cleanup() { QSettings(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp")).clear(); }

    void allHealthy() { runMinute(DeviceSimulator::None); }
    void refusingNeighbours() { runMinute(DeviceSimulator::Refused); }
    void cuttingNeighbours() { runMinute(DeviceSimulator::CloseMidReply); }
};

QTEST_MAIN(TestPollMinute)
#include "tst_pollminute.moc"
