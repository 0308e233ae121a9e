// A full list of 200 devices, half of them failing, polled by the real controller for
// several whole cycles on 127.0.0.1: every cycle completes, each device shows its own
// state, and the controller's memory does not grow from cycle to cycle.
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "devicesim.h"
#include "orvane.h"
#include "pollingcycle.h"

struct OrvaneTestAccess
{
    static void addDevice(Orvane &o, const QString &name, quint16 port)
    {
        DeviceConnEntry e;
        e.name = name;
        e.ipaddress = QStringLiteral("127.0.0.1");
        e.port = QString::number(port);
        e.pin = QStringLiteral("1234");
        e.deviceIsActive = 1;
        o.deviceSettingsList.append(e);
    }
    static bool busy(Orvane &o) { return o.workerBusy; }
    static void cycleStart(Orvane &o) { o.refreshTimerTimeout(); }
    static int pinStatus(Orvane &o, int i) { return o.pinStatusList.value(i, -1); }
    static int wlanStatus(Orvane &o, int i) { return o.deviceWlanStatusList.value(i, -1); }
    static const QList<QByteArray> &queue(Orvane &o) { return o.cmdBuffer; }
    static const QList<int> &queueDevices(Orvane &o) { return o.cmdBufferDevice; }
};
using A = OrvaneTestAccess;

namespace {

constexpr int kDevices = 200;
constexpr int kSerialA = 40123;   // the simulator group counts serial numbers up from here
// One cycle of 200 devices takes seconds; the bound leaves room for slow machines
// and the sanitizer build.
constexpr int kCycleBound = 240000;

// The faults of the even-numbered devices, in turn. They fail at once or within the
// first reply; a device that keeps the 4 s watchdog waiting would be tried six times
// per cycle (see the fault tests of three devices for those). The last device of the
// list answers: when the last device times out, the controller starts the next cycle
// at once instead of pausing, and a cycle would never be seen to end.
const DeviceSimulator::FaultMode kFaults[] = { DeviceSimulator::Refused, DeviceSimulator::CloseMidReply,
                                               DeviceSimulator::Garbage, DeviceSimulator::HugeReply };
constexpr int kFaultKinds = 5;   // the four above and a wrong PIN
constexpr int kSlowDevices[] = { 1, 101 };   // answer after 1.5 s, well inside the watchdog

bool isFaulty(int i) { return i % 2 == 0; }
int faultKind(int i) { return (i / 2) % kFaultKinds; }
bool hasWrongPin(int i) { return isFaulty(i) && faultKind(i) == kFaultKinds - 1; }

// Jobs of one cycle: one per device that answers (also with a PIN error), six per
// device that times out (the retries until the device is given up for the cycle).
int jobsPerCycle()
{
    int jobs = 0;
    for (int i = 0; i < kDevices; ++i)
        jobs += !isFaulty(i) || hasWrongPin(i) ? 1 : 6;
    return jobs;
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// The last overview row of every device. Only the last one is kept: a cycle of 200
// devices emits tens of thousands of rows (every reply rebuilds all of them), which a
// signal spy would hold on to and so swamp the memory figures.
struct LastRows
{
    QHash<int, QVariantMap> rows;
    void watch(Orvane &o)
    {
        QObject::connect(&o, &Orvane::addDeviceToOverviewList, &o,
                         [this](const QVariantMap &row, int, int index, int) { rows.insert(index, row); });
    }
};

} // namespace

class TestFaultCycles : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QSettings(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp")).clear(); }

    void halfFaultyListCompletesCycles();
};

void TestFaultCycles::halfFaultyListCompletesCycles()
{
    // Firmware below 75 has no extra state: one reply per job keeps the test short
    // (every reply makes the controller rebuild the rows of all 200 devices).
    SimDeviceModel model;
    model.firmware = 74;
    DeviceSimulatorGroup group;
    QVERIFY(group.start(kDevices, 0, model));
    for (int i = 0; i < kDevices; ++i) {
        DeviceSimulator *sim = group.device(i);
        if (!isFaulty(i))
            continue;
        if (hasWrongPin(i)) {
            sim->model().pin = "0000";
        } else {
            sim->setHugeReplyBytes(2 * 1024 * 1024);   // beyond what the worker accepts
            sim->setFaultMode(kFaults[faultKind(i)]);
        }
    }
    for (int i : kSlowDevices) {
        group.device(i)->setSlowAnswerDelay(1500);
        group.device(i)->setFaultMode(DeviceSimulator::SlowAnswer);
    }

    Orvane o;
    o.startRefreshTimer(0);
    for (int i = 0; i < kDevices; ++i)
        A::addDevice(o, QStringLiteral("Device %1").arg(i), group.device(i)->port());
    QSignalSpy jobEnds(&o, &Orvane::qmlWorkerDisconnectedSignal);
    LastRows rows;
    rows.watch(o);

    constexpr int cycles = 3;   // the first warms up
    long afterWarmUp = 0;
    for (int c = 0; c < cycles; ++c) {
        jobEnds.clear();
        rows.rows.clear();
        QVERIFY2(runPollingCycle<A>(o, kCycleBound), qPrintable(QStringLiteral("cycle %1 did not end").arg(c)));
        QCOMPARE(jobEnds.count(), jobsPerCycle());
        for (int i = 0; i < kDevices; ++i) {
            const QVariantMap row = rows.rows.value(i);
            const QString name = QStringLiteral("cycle %1 device %2").arg(c).arg(i);
            if (!isFaulty(i)) {
                QVERIFY2(row.value("serialnumber").toString() == QStringLiteral("SN: %1").arg(kSerialA + i),
                         qPrintable(name));
                QVERIFY2(A::wlanStatus(o, i) == 1 && A::pinStatus(o, i) == 0, qPrintable(name));
            } else if (hasWrongPin(i)) {
                QVERIFY2(row.value("pinstatus").toInt() == 1 && A::wlanStatus(o, i) == 0, qPrintable(name));
            } else {
                QVERIFY2(row.value("serialnumber").toString() == QLatin1String("Connecting failed..."),
                         qPrintable(name));
                QVERIFY2(A::wlanStatus(o, i) == 0 && A::pinStatus(o, i) == 0, qPrintable(name));
            }
        }
        // The state request of a device that timed out waits for that device's next
        // job; nothing else stays queued, and nothing piles up from cycle to cycle.
        QCOMPARE(A::queue(o).size(), A::queueDevices(o).size());
        QVERIFY(A::queue(o).size() <= kDevices / 2);
        for (int k = 0; k < A::queue(o).size(); ++k) {
            QCOMPARE(A::queue(o).at(k), QByteArray("$DeviceState$$gs$$sc$"));
            const int device = A::queueDevices(o).at(k);
            QVERIFY2(isFaulty(device) && !hasWrongPin(device), qPrintable(QString::number(device)));
            QCOMPARE(A::queueDevices(o).count(device), 1);
        }
        // The simulators keep every request they received; that log is the test's, not
        // the controller's, and must not count.
        for (DeviceSimulator *sim : group.devices())
            sim->clearRequests();
        if (c == 0)
            afterWarmUp = residentKiB();
    }

#if defined(__SANITIZE_ADDRESS__)
    QSKIP("resident size is not comparable under AddressSanitizer: its quarantine keeps freed memory");
#else
    const long afterCycles = residentKiB();
    QVERIFY(afterWarmUp > 0 && afterCycles > 0);
    // Generous: the growth a leak per job or an unbounded buffer would cause (600 jobs
    // per cycle, replies of up to 2 MiB) lies far above it.
    QVERIFY2(afterCycles - afterWarmUp < 32 * 1024,
             qPrintable(QStringLiteral("%1 KiB after the warm-up, %2 KiB after %3 further cycles")
                            .arg(afterWarmUp).arg(afterCycles).arg(cycles - 1)));
#endif
}

QTEST_MAIN(TestFaultCycles)
#include "tst_faultcycles.moc"
