// Failing devices against the real controller and its worker thread on 127.0.0.1:
// a refused or cut connection fails its job without waiting for the watchdog, a
// failing device is tried less and less often instead of holding every cycle, a
// write or action for a device that does not answer is dropped and announced instead
// of going out later, and a device that never answered ends on the same failure row
// as one that dropped out.
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "devicesim.h"
#include "loopbackdevice.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "pollingcycle.h"
#include "testlog.h"

using A = OrvaneTestAccess;

namespace {

constexpr int kSerialA = 40123;   // the simulator group counts serial numbers up from here
constexpr int kCycleBound = 60000;
const QString kFailed = QStringLiteral("Connecting failed...");

// The last overview row of every device and the devices of every job start.
struct Watch
{
    QHash<int, QVariantMap> rows;
    QList<int> jobs;
    void attach(Orvane &o)
    {
        QObject::connect(&o, &Orvane::addDeviceToOverviewList, &o,
                         [this](const QVariantMap &row, int, int index, int) { rows.insert(index, row); });
        QObject::connect(&o, &Orvane::startReadingSignal, &o, [this, &o]() { jobs.append(A::scheduler(o).cursor()); });
    }
    int jobsOf(int device) const { return int(jobs.count(device)); }
};

// `n` simulated devices in one list and a controller whose own timers start no cycle.
struct Devices
{
    DeviceSimulatorGroup group;
    QScopedPointer<Orvane> o;
    Watch watch;

    bool start(int n, int idleMs = 500, int answerMs = 1000)
    {
        if (!group.start(n))
            return false;
        o.reset(new Orvane);
        o->startRefreshTimer(0);
        ts::setWatchdog(*o, idleMs, answerMs);
        for (int i = 0; i < n; ++i)
            ts::addDevice(*o, QStringLiteral("Pond %1").arg(i), group.device(i)->port());
        watch.attach(*o);
        return true;
    }
    bool cycle() { return runPollingCycle(*o, kCycleBound); }
};

} // namespace

class TestPollReliability : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void cleanup() { QSettings(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp")).clear(); }

    void refusedOrCutFailsWithoutWatchdog_data();
    void refusedOrCutFailsWithoutWatchdog();
    void failingDeviceBacksOffOverCycles();
    void openedDeviceIsTriedAtOnce();
    void changeForSilentDeviceIsDroppedAndAnnounced_data();
    void changeForSilentDeviceIsDroppedAndAnnounced();
    void writtenChangeUnansweredIsToldApartFromUnsent();
    void writesOfHealthyDeviceKeepTheirOrder();
    void neverAnsweredAndDroppedOutEndAlike();
    void pauseOfAllFeedersTriesHeldBackControllers();
};

void TestPollReliability::refusedOrCutFailsWithoutWatchdog_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("connections");   // per failed job
    QTest::newRow("refused") << int(DeviceSimulator::Refused) << 0;
    QTest::newRow("reply cut off") << int(DeviceSimulator::CloseMidReply) << 1;
}

// With a watchdog of two minutes, a cycle over a refusing or reply-cutting device ends
// well inside the bound only if its failures are reported at once. The device gets
// its one retry at once and shows the failure row; its neighbours are polled.
void TestPollReliability::refusedOrCutFailsWithoutWatchdog()
{
    QFETCH(int, fault);
    QFETCH(int, connections);
    Devices f;
    QVERIFY(f.start(3, 120000, 240000));
    f.group.device(1)->setFaultMode(DeviceSimulator::FaultMode(fault));

    QVERIFY(f.cycle());
    QCOMPARE(f.watch.jobsOf(1), 2);
    QCOMPARE(f.group.device(1)->connectionCount(), 2 * connections);
    QCOMPARE(f.watch.rows.value(1).value("serialnumber").toString(), kFailed);
    QCOMPARE(ts::wlanStatusOf(*f.o, 1), 0);
    for (int i : { 0, 2 })
        QCOMPARE(f.watch.rows.value(i).value("serialnumber").toString(), QStringLiteral("SN: %1").arg(kSerialA + i));
}

// A device that fails is tried twice in its first failed cycle, then once in the next
// cycle, then every second, every fourth cycle; once it answers it is polled in every
// cycle again. Its neighbours are polled in every cycle throughout.
void TestPollReliability::failingDeviceBacksOffOverCycles()
{
    Devices f;
    QVERIFY(f.start(3));
    DeviceSimulator *faulty = f.group.device(1);
    faulty->setFaultMode(DeviceSimulator::CloseMidReply);

    QList<int> attempts, neighbours;
    for (int c = 0; c < 8; ++c) {
        f.watch.jobs.clear();
        QVERIFY2(f.cycle(), qPrintable(QString::number(c)));
        attempts.append(f.watch.jobsOf(1));
        neighbours.append(f.watch.jobsOf(0) + f.watch.jobsOf(2));
        QCOMPARE(ts::wlanStatusOf(*f.o, 1), 0);
    }
    QCOMPARE(attempts, (QList<int>{ 2, 1, 0, 1, 0, 0, 0, 1 }));
    QCOMPARE(neighbours, QList<int>(8, 2));
    QCOMPARE(A::scheduler(*f.o).failedCycles(1), 4);

    // The fault is over: the device answers at its next turn (eight cycles after its
    // last attempt) and is polled in every cycle after that.
    faulty->setFaultMode(DeviceSimulator::None);
    attempts.clear();
    for (int c = 0; c < 10; ++c) {
        f.watch.jobs.clear();
        QVERIFY(f.cycle());
        attempts.append(f.watch.jobsOf(1));
    }
    QCOMPARE(attempts, (QList<int>{ 0, 0, 0, 0, 0, 0, 0, 1, 1, 1 }));
    QCOMPARE(A::scheduler(*f.o).failedCycles(1), 0);
    QCOMPARE(f.watch.rows.value(1).value("serialnumber").toString(), QStringLiteral("SN: %1").arg(kSerialA + 1));
}

// A device held back is tried at once when the user refreshes the overview (a reset
// of the polling state) or opens it.
void TestPollReliability::openedDeviceIsTriedAtOnce()
{
    Devices f;
    QVERIFY(f.start(3));
    f.group.device(1)->setFaultMode(DeviceSimulator::CloseMidReply);
    QVERIFY(f.cycle());
    QVERIFY(f.cycle());
    QCOMPARE(A::scheduler(*f.o).failedCycles(1), 2);   // the next cycle holds it back

    f.group.device(1)->setFaultMode(DeviceSimulator::None);
    f.watch.jobs.clear();
    f.o->resetDeviceState();   // the refresh action of the overview
    QTRY_VERIFY_WITH_TIMEOUT(!A::busy(*f.o) && f.watch.jobsOf(2) >= 1, kCycleBound);
    QCOMPARE(f.watch.jobsOf(1), 1);
    QCOMPARE(A::scheduler(*f.o).failedCycles(1), 0);

    // Held back again, then opened: the device window polls it at once.
    f.group.device(1)->setFaultMode(DeviceSimulator::CloseMidReply);
    QVERIFY(f.cycle());
    QVERIFY(f.cycle());
    QCOMPARE(A::scheduler(*f.o).failedCycles(1), 2);
    f.group.device(1)->setFaultMode(DeviceSimulator::None);
    const qsizetype before = f.group.device(1)->commands().size();
    f.o->stopReadAllDevices(QStringLiteral("Pond 1"));
    f.o->refreshDeviceState();
    QTRY_VERIFY_WITH_TIMEOUT(f.group.device(1)->commands().size() > before, kCycleBound);
    f.o->startReadAllDevices();
    QCOMPARE(A::scheduler(*f.o).failedCycles(1), 0);
}

void TestPollReliability::changeForSilentDeviceIsDroppedAndAnnounced_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("action");   // the Stop action, else a register write
    QTest::addColumn<QByteArray>("prefix");
    // the command was written before the answer failed: announced as unanswered (it
    // may have been carried out), not as never sent
    QTest::addColumn<bool>("written");
    QTest::newRow("stop, refused") << int(DeviceSimulator::Refused) << true << QByteArray("$do$") << false;
    QTest::newRow("stop, no answer") << int(DeviceSimulator::NoAnswer) << true << QByteArray("$do$") << true;
    QTest::newRow("stop, reply cut off") << int(DeviceSimulator::CloseMidReply) << true << QByteArray("$do$") << true;
    QTest::newRow("write, refused") << int(DeviceSimulator::Refused) << false << QByteArray("$wrmm$") << false;
    QTest::newRow("write, no answer") << int(DeviceSimulator::NoAnswer) << false << QByteArray("$wrmm$") << true;
}

// Stop pressed in the device window while the device does not answer: the job fails,
// the command is dropped and announced (its fate, for the device's doing):
// "notSent" when it never went out, "unanswered" when it was written and its answer did
// not come. When the device answers again it gets only
// the polling's reads.
void TestPollReliability::changeForSilentDeviceIsDroppedAndAnnounced()
{
    QFETCH(int, fault);
    QFETCH(bool, action);
    QFETCH(QByteArray, prefix);
    QFETCH(bool, written);
    Devices f;
    QVERIFY(f.start(1));
    DeviceSimulator *sim = f.group.device(0);
    Orvane &o = *f.o;
    QSignalSpy refused(&o, &Orvane::inputRefused);
    QSignalSpy fates(&o, &Orvane::commandFate);

    // The device window: the device answered when it was opened.
    ts::showDevice(o, 0);
    o.refreshDeviceState();
    QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o) && sim->commands().size() >= 2, kCycleBound);

    sim->setFaultMode(DeviceSimulator::FaultMode(fault));
    if (action)
        o.on_Stop_pushButton_clicked();
    else
        o.writeMemoryMapRegister(128, 0xA5A5);
    QTRY_COMPARE_WITH_TIMEOUT(fates.count(), 1, kCycleBound);
    QCOMPARE(fates.at(0).at(0).toMap().value(QStringLiteral("deviceName")).toString(), QStringLiteral("Pond 0"));
    QCOMPARE(fates.at(0).at(0).toMap().value(QStringLiteral("kind")).toString(),
             action ? QStringLiteral("action") : QStringLiteral("write"));
    // Its fate says it (the device's doing), not an input refusal.
    QCOMPARE(refused.count(), 0);
    QCOMPARE(fates.count(), 1);
    QCOMPARE(fates.at(0).at(0).toMap().value(QStringLiteral("fate")).toString(),
             written ? QStringLiteral("unanswered") : QStringLiteral("notSent"));
    QCOMPARE(fates.at(0).at(0).toMap().value(QStringLiteral("cause")).toString(), QStringLiteral("device"));
    for (const QByteArray &c : ts::queue(o))
        QVERIFY2(!c.startsWith(prefix), c.constData());

    // The device answers again: the single-device polling reaches it, without the change.
    const QList<QByteArray> sentBefore = sim->commands();
    sim->setFaultMode(DeviceSimulator::None);
    o.refreshDeviceState();
    QTRY_VERIFY_WITH_TIMEOUT(sim->commands().count("$DeviceState$$gs$$sc$")
                                 > sentBefore.count("$DeviceState$$gs$$sc$"), kCycleBound);
    QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o), kCycleBound);
    const QList<QByteArray> after = sim->commands().mid(sentBefore.size());
    for (const QByteArray &c : after)
        QVERIFY2(!c.startsWith(prefix), c.constData());
    // A cut reply means the request had gone out once before the cut; it is not repeated.
    QVERIFY(sim->model().reg(128) != 0xA5A5u);
    QCOMPARE(fates.count(), 1);
}

// The link is lost just after the Stop went out: the device carries it out and then
// says nothing for a while. A write given meanwhile waits behind the Stop and never
// goes out. The job's time-out tells them apart: the Stop was written (it may have been
// carried out) and is announced as unanswered, the write as never sent, both for the
// device's doing. Neither is sent again once the device answers.
void TestPollReliability::writtenChangeUnansweredIsToldApartFromUnsent()
{
    Devices f;
    QVERIFY(f.start(1));
    DeviceSimulator *sim = f.group.device(0);
    Orvane &o = *f.o;
    QSignalSpy refused(&o, &Orvane::inputRefused);
    QSignalSpy fates(&o, &Orvane::commandFate);
    const QByteArray stop = "$do$2\r$pl$0\r$do$$sc$";         // action 2, payload 0
    const QByteArray write = "$wrmm$00800000a5a5$ws$$sc$";      // register 128 := 0xA5A5

    ts::showDevice(o, 0);
    o.refreshDeviceState();
    QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o) && sim->commands().size() >= 2, kCycleBound);

    sim->setSilence(2500);
    sim->setFaultMode(DeviceSimulator::SilentAfterChange);
    o.on_Stop_pushButton_clicked();
    o.writeMemoryMapRegister(128, 0xA5A5);
    QTRY_COMPARE_WITH_TIMEOUT(fates.count(), 2, kCycleBound);
    const auto said = [&fates](int i) {
        const QVariantMap f = fates.at(i).at(0).toMap();
        return QStringList{ f.value(QStringLiteral("deviceName")).toString(), f.value(QStringLiteral("kind")).toString(),
                            f.value(QStringLiteral("fate")).toString() };
    };
    QCOMPARE(said(0), (QStringList{ QStringLiteral("Pond 0"), QStringLiteral("action"), QStringLiteral("unanswered") }));
    QCOMPARE(said(1), (QStringList{ QStringLiteral("Pond 0"), QStringLiteral("write"), QStringLiteral("notSent") }));
    QCOMPARE(refused.count(), 0);
    QCOMPARE(fates.at(0).at(0).toMap().value(QStringLiteral("cause")).toString(), QStringLiteral("device"));
    QCOMPARE(fates.at(1).at(0).toMap().value(QStringLiteral("cause")).toString(), QStringLiteral("device"));
    // the device logged the Stop, byte for byte, and carried it out; the write never came
    QCOMPARE(sim->commands().count(stop), 1);
    QCOMPARE(sim->requests().count(stop + "$PW$1234\r\n"), 1);
    QCOMPARE(sim->actions().size(), 1);
    QCOMPARE(sim->actions().at(0).code, 2);
    QVERIFY(!sim->commands().contains(write));
    for (const QByteArray &c : ts::queue(o))   // (a read may wait for the retry)
        QVERIFY2(c != stop && c != write, c.constData());

    // The device answers again: the polling reaches it with reads only.
    QTRY_VERIFY_WITH_TIMEOUT(!sim->isSilent(), kCycleBound);
    const int statesBefore = int(sim->commands().count("$DeviceState$$gs$$sc$"));
    sim->setFaultMode(DeviceSimulator::None);
    o.refreshDeviceState();
    QTRY_VERIFY_WITH_TIMEOUT(sim->commands().count("$DeviceState$$gs$$sc$") > statesBefore, kCycleBound);
    QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o), kCycleBound);
    QCOMPARE(sim->commands().count(stop), 1);
    QVERIFY(!sim->commands().contains(write));
    QVERIFY(sim->model().reg(128) != 0xA5A5u);
    QCOMPARE(fates.count(), 2);
}

// Two writes made in a row while the device answers both arrive, in the order made;
// both are confirmed.
void TestPollReliability::writesOfHealthyDeviceKeepTheirOrder()
{
    Devices f;
    QVERIFY(f.start(1));
    DeviceSimulator *sim = f.group.device(0);
    Orvane &o = *f.o;
    QSignalSpy fates(&o, &Orvane::commandFate);
    ts::showDevice(o, 0);
    o.refreshDeviceState();
    o.writeMemoryMapRegister(128, 1);
    o.writeMemoryMapRegister(128, 2);
    QTRY_VERIFY_WITH_TIMEOUT(sim->model().reg(128) == 2u && ts::queue(o).isEmpty(), kCycleBound);
    const QList<QByteArray> sent = sim->commands();
    const qsizetype one = sent.indexOf("$wrmm$008000000001$ws$$sc$");
    const qsizetype two = sent.indexOf("$wrmm$008000000002$ws$$sc$");
    QVERIFY(one >= 0 && two > one);
    QTRY_COMPARE_WITH_TIMEOUT(fates.count(), 2, kCycleBound);
    for (const QList<QVariant> &fate : fates)
        QCOMPARE(fate.at(0).toMap().value(QStringLiteral("fate")).toString(), QStringLiteral("accepted"));
}

// One device never answered (its port refuses from the start), the other answered in
// the first cycle and then stops: in the next cycle both get the same number of
// attempts and both rows end on "Connecting failed..." with the reach value 0.
void TestPollReliability::neverAnsweredAndDroppedOutEndAlike()
{
    Devices f;
    QVERIFY(f.start(3));
    Orvane &o = *f.o;
    f.group.device(0)->setFaultMode(DeviceSimulator::Refused);
    QVERIFY(f.cycle());
    QCOMPARE(f.watch.rows.value(1).value("serialnumber").toString(), QStringLiteral("SN: %1").arg(kSerialA + 1));

    f.group.device(1)->setFaultMode(DeviceSimulator::Refused);
    ts::twoAttemptsLeft(o, 0);   // both start the cycle as not held back
    f.watch.jobs.clear();
    QVERIFY(f.cycle());
    QCOMPARE(f.watch.jobsOf(0), 2);
    QCOMPARE(f.watch.jobsOf(1), f.watch.jobsOf(0));
    for (int i : { 0, 1 }) {
        const QVariantMap row = f.watch.rows.value(i);
        QVERIFY2(row.value("serialnumber").toString() == kFailed, qPrintable(row.value("serialnumber").toString()));
        QCOMPARE(row.value("devicewlanstatus").toInt(), 0);
        QCOMPARE(ts::wlanStatusOf(o, i), 0);
    }

    // The next cycle holds neither back yet (one failed cycle); while it has not come
    // to them and after it, their rows show the failure, not a blank or a contact.
    f.watch.jobs.clear();
    QVERIFY(f.cycle());
    QCOMPARE(f.watch.jobsOf(0), 1);
    QCOMPARE(f.watch.jobsOf(1), 1);
    for (int i : { 0, 1 }) {
        QCOMPARE(f.watch.rows.value(i).value("serialnumber").toString(), kFailed);
        QCOMPARE(ts::fullRow(o, i).value("serialnumber").toString(), kFailed);
    }
}

// The feeder pauses (action 17) `d` received, as (slot, seconds) pairs in order.
static QList<QPair<int, int>> feederPauses(DeviceSimulator *d)
{
    QList<QPair<int, int>> out;
    for (const SimAction &a : d->actions())
        if (a.code == 17)
            out.append({ int(quint32(a.payload) >> 24), a.payload & 0xFFFFFF });
    return out;
}

// "Pause all feeders" tries every enabled controller with a feeder, also those held
// back from polling after failed cycles, and tells what became of each one's pauses.
// Pond 0 has feeders on outputs 2 and 6 and refuses the pause of output 6; Pond 1 was
// silent for two cycles and answers again, still held back; Pond 2 was silent for two
// cycles and still refuses every connection; Pond 3 answers.
void TestPollReliability::pauseOfAllFeedersTriesHeldBackControllers()
{
    Devices f;
    QVERIFY(f.start(4));
    for (int i = 0; i < 4; ++i)
        f.group.device(i)->model().setReg(128 + 32 * 1, 5);   // a feeder on output 2
    f.group.device(0)->model().setReg(128 + 32 * 5, 5);       // and one on output 6
    QVERIFY(f.cycle());
    QCOMPARE(ts::record(*f.o, 0).aktorSettings1[5] & 0xFFu, 5u);
    for (int i = 1; i < 4; ++i)
        QCOMPARE(ts::record(*f.o, i).aktorSettings1[1] & 0xFFu, 5u);
    for (int i : { 1, 2 })
        f.group.device(i)->setFaultMode(DeviceSimulator::CloseMidReply);
    QVERIFY(f.cycle());
    QVERIFY(f.cycle());
    QCOMPARE(A::scheduler(*f.o).failedCycles(1), 2);   // the next cycle holds them back
    QCOMPARE(A::scheduler(*f.o).failedCycles(2), 2);
    f.group.device(1)->setFaultMode(DeviceSimulator::None);
    f.group.device(2)->setFaultMode(DeviceSimulator::Refused);
    f.group.device(0)->setCannedReply("$do$17\r$pl$" + QByteArray::number((5 << 24) + 600), "$ER$");
    for (DeviceSimulator *d : f.group.devices())
        d->clearRequests();

    QSignalSpy results(f.o.data(), SIGNAL(feederPauseResult(QString,QString)));
    QSignalSpy feeders(f.o.data(), SIGNAL(feederPauseFeeders(QString,QVariantList)));
    QVERIFY(results.isValid());
    QVERIFY(feeders.isValid());
    f.o->on_AlleFeederAusFuer_pushButton_clicked(QStringLiteral("600"));
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 4, kCycleBound);

    QMap<QString, QString> outcome;
    for (const QList<QVariant> &args : std::as_const(results)) {
        QVERIFY2(!outcome.contains(args.at(0).toString()), qPrintable(args.at(0).toString()));
        outcome.insert(args.at(0).toString(), args.at(1).toString());
    }
    QCOMPARE(outcome, (QMap<QString, QString>{ { "Pond 0", "mixed" }, { "Pond 1", "confirmed" },
                                               { "Pond 2", "notSent" }, { "Pond 3", "confirmed" } }));
    // Pond 0 is named with its feeders: output 2 paused, output 6 refused
    QVariantList pond0;
    for (const QList<QVariant> &args : std::as_const(feeders))
        if (args.at(0).toString() == QLatin1String("Pond 0"))
            pond0 = args.at(1).toList();
    QCOMPARE(pond0.size(), 2);
    QCOMPARE(pond0.at(0).toMap().value("slot").toInt(), 1);
    QCOMPARE(pond0.at(0).toMap().value("fate").toString(), QStringLiteral("confirmed"));
    QCOMPARE(pond0.at(1).toMap().value("slot").toInt(), 5);
    QCOMPARE(pond0.at(1).toMap().value("fate").toString(), QStringLiteral("refused"));

    // each pause went out once: the held-back Pond 1 took its pause
    const QByteArray pause5 = "$do$17\r$pl$" + QByteArray::number((5 << 24) + 600) + "\r$do$$sc$";
    QCOMPARE(feederPauses(f.group.device(0)), (QList<QPair<int, int>>{ { 1, 600 } }));
    QCOMPARE(f.group.device(0)->commands().count(pause5), 1);
    QCOMPARE(feederPauses(f.group.device(1)), (QList<QPair<int, int>>{ { 1, 600 } }));
    QCOMPARE(feederPauses(f.group.device(2)), (QList<QPair<int, int>>{}));
    QCOMPARE(feederPauses(f.group.device(3)), (QList<QPair<int, int>>{ { 1, 600 } }));
}

QTEST_MAIN(TestPollReliability)
#include "tst_pollreliability.moc"