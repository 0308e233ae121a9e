// Writes and actions end to end: the real controller and socket worker against
// the device simulator on 127.0.0.1.
#include "feederrunlines.h"
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>

#include "commandaccess.h"
#include "devicesim.h"
#include "testlog.h"

namespace {

constexpr int kWait = 15000;

QByteArray wr(const char *regAndValue) { return QByteArray("$wrmm$") + regAndValue + "$ws$$sc$"; }

const QByteArray StateRequest("$DeviceState$$gs$$sc$");

// The device window of `sim`: single-device mode on saved device 0 (or the
// given saved list), nothing polled yet.
void showDevice(Orvane &o, const QList<DeviceSimulator *> &sims, int shown = 0)
{
    QList<int> enabled(sims.size(), 1);
    ts::setUp(o, enabled, shown, 0);
    for (int i = 0; i < sims.size(); ++i) {
        ts::devices(o)[i].port = QString::number(sims.at(i)->port());
        ts::devices(o)[i].pin = QString::fromUtf8(sims.at(i)->model().pin);
    }
    A::busy(o) = false;
    A::screen(o).stopReadAll = true;
}

// Polls the shown device once and waits until the job has ended and the
// state and extra state are cached.
void pollOnce(Orvane &o, DeviceSimulator &sim)
{
    const int before = int(sim.commands().size());
    o.readDevices();
    QTRY_VERIFY_WITH_TIMEOUT(sim.commands().size() >= before + 2 && !A::busy(o), kWait);
}

} // namespace

class TestCommandsE2E : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void init()
    {
        sim = new DeviceSimulator;
        QVERIFY(sim->start());
        sim->model().setReg(8, (14u << 16) | 60u);  // alarm reminder 60 min, sensor cleaning 14 days
        o = new Orvane;
        o->startRefreshTimer(0);
        showDevice(*o, {sim});
        pollOnce(*o, *sim);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ts::record(*o, 0).alarmIntervall, 60);
        QCOMPARE(ts::record(*o, 0).alarmIntervallSensorReinigen, 14);
        sim->clearRequests();
    }
    void cleanup()
    {
        delete o;
        delete sim;
    }

    void writeGoesOutAfterStateReplyOnSameConnection();
    void connectionIsKeptAfterOk();
    void errorReplyLeavesCacheAsDeviceHoldsIt();
    void requestDuringWriteDoesNotResendTheWrite();
    void deviceNameWrittenWhileJobRuns();
    void pauseAllFeedersReachesEveryFeederDevice();
    void pauseAllFeedersSaysHowEachDeviceAnswered();
    void pauseAllFeedersPausesEachFeederOutput();
    void feederPauseOfTheShownDevicePausesItsFeeders();
    void pauseAllFeedersRunEndsWithItsResult();
    void pauseAllFeedersRunEndsWhateverIsTapped_data();
    void pauseAllFeedersRunEndsWhateverIsTapped();
    void listExportKeepsPollingEveryDevice();
    void strayAcknowledgementConfirmsNoWrite();

private:
    DeviceSimulator *sim = nullptr;
    Orvane *o = nullptr;
};

void TestCommandsE2E::writeGoesOutAfterStateReplyOnSameConnection()
{
    QSignalSpy ok(o, &Orvane::okReceived);
    const int connections = sim->connectionCount();
    o->readDevices();  // a state request is in flight
    QVERIFY(A::busy(*o));
    o->writeAlarmIntervall(90);

    QTRY_COMPARE_WITH_TIMEOUT(sim->model().reg(8), (14u << 16) | 90u, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(ok.size() >= 1, kWait);
    const QList<QByteArray> commands = sim->commands();
    QVERIFY(commands.size() >= 2);
    QCOMPARE(commands.at(0), StateRequest);
    QCOMPARE(commands.at(1), wr("0008000e005a"));
    QCOMPARE(sim->connectionCount(), connections + 1);

    // The state reply in flight was parsed after the write was cached; the
    // next state reply (on the connection kept open) shows what the device holds.
    o->readrefreshDeviceWindow();
    QTRY_COMPARE_WITH_TIMEOUT(ts::record(*o, 0).alarmIntervall, 90, kWait);
    QCOMPARE(sim->connectionCount(), connections + 1);
}

void TestCommandsE2E::connectionIsKeptAfterOk()
{
    QSignalSpy ok(o, &Orvane::okReceived);
    QSignalSpy empty(o, &Orvane::cmdBufferEmpty);
    const int connections = sim->connectionCount();
    o->writeFilterSettings(0x22);  // the write, then the state re-read on the same connection
    QTRY_VERIFY_WITH_TIMEOUT(ok.size() >= 1 && empty.size() >= 1, kWait);
    QCOMPARE(sim->model().reg(64), 0x22u);

    // The screen's follow-up request goes out on the connection kept open.
    o->readrefreshDeviceWindow();
    QTRY_VERIFY_WITH_TIMEOUT(sim->commands().count(StateRequest) >= 2, kWait);
    QCOMPARE(sim->connectionCount(), connections + 1);
    QCOMPARE(sim->commands().at(0), wr("004000000022"));
    QCOMPARE(sim->commands().at(1), StateRequest);

    // Without a write before it, the request's reply closes the connection.
    QTRY_COMPARE_WITH_TIMEOUT(sim->openConnectionCount(), 0, kWait);
}

void TestCommandsE2E::errorReplyLeavesCacheAsDeviceHoldsIt()
{
    sim->setCannedReply("$wrmm$0008", "$ER$");
    QSignalSpy ok(o, &Orvane::okReceived);
    QSignalSpy empty(o, &Orvane::cmdBufferEmpty);
    o->writeAlarmIntervall(90);
    QCOMPARE(ts::record(*o, 0).alarmIntervall, 90);  // shown at once
    QTRY_VERIFY_WITH_TIMEOUT(empty.size() >= 1, kWait);
    QCOMPARE(ok.size(), 0);
    QCOMPARE(sim->model().reg(8), (14u << 16) | 60u);

    // The next state reply brings the cache back to what the device holds.
    o->readrefreshDeviceWindow();
    QTRY_COMPARE_WITH_TIMEOUT(ts::record(*o, 0).alarmIntervall, 60, kWait);
    QCOMPARE(ts::record(*o, 0).alarmIntervallSensorReinigen, 14);
}

void TestCommandsE2E::requestDuringWriteDoesNotResendTheWrite()
{
    // A first write leaves the connection open; a second write goes out at
    // once on it, and a refresh request made while that write is in flight
    // waits for its reply instead of sending the write again.
    QSignalSpy empty(o, &Orvane::cmdBufferEmpty);
    o->writeAlarmIntervall(91);
    QTRY_VERIFY_WITH_TIMEOUT(empty.size() >= 1, kWait);
    o->writeAlarmIntervall(92);
    o->readrefreshDeviceWindow();
    QTRY_VERIFY_WITH_TIMEOUT(sim->commands().contains(StateRequest), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(sim->model().reg(8), (14u << 16) | 92u, kWait);
    QCOMPARE(sim->commands().count(wr("0008000e005c")), 1);
    const QList<QByteArray> commands = sim->commands();
    QCOMPARE(commands.mid(0, 3), (QList<QByteArray>{wr("0008000e005b"), wr("0008000e005c"), StateRequest}));
}

void TestCommandsE2E::deviceNameWrittenWhileJobRuns()
{
    o->readDevices();  // a state request is in flight
    QVERIFY(A::busy(*o));
    o->on_WriteMailMobil_clicked(10, QStringLiteral("Koi"));
    QTRY_COMPARE_WITH_TIMEOUT(sim->model().deviceName, QStringLiteral("Koi"), kWait);
    QVERIFY(sim->commands().contains(QByteArray("$emas$$d7$Koi$ws$$sc$")));
}

void TestCommandsE2E::pauseAllFeedersReachesEveryFeederDevice()
{
    // Devices 0 and 2 have a feeder on output 2; device 1 has none.
    DeviceSimulatorGroup group;
    QVERIFY(group.start(3));
    for (int i : {0, 2})
        group.device(i)->model().setReg(128 + 32 * 1, 5);
    group.device(1)->model().setReg(128 + 32 * 1, 6);
    showDevice(*o, group.devices(), 0);
    A::screen(*o).stopReadAll = false;

    // One polling cycle caches every device's outputs.
    o->resetDeviceState();
    QTRY_VERIFY_WITH_TIMEOUT(!A::busy(*o) && ts::record(*o, 2).aktorSettings1[1] == 5u
                                 && ts::record(*o, 1).aktorSettings1[1] == 6u,
                             kWait);

    QSignalSpy named(o, &Orvane::feederXwirdpausiertSignal);
    QSignalSpy done(o, &Orvane::alleFeederPausiertSignal);
    for (DeviceSimulator *d : group.devices())
        d->clearRequests();
    A::screen(*o).stopReadAll = true;  // the shell's device window
    A::screen(*o).sensorSlot = 1;
    o->on_AlleFeederAusFuer_pushButton_clicked(QStringLiteral("600"));

    const qint32 payload = (1 << 24) + 600;
    auto paused = [payload](DeviceSimulator *d) {
        for (const SimAction &a : d->actions())
            if (a.code == 17 && a.payload == payload)
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(paused(group.device(0)) && paused(group.device(2)), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(done.size() >= 1, kWait);
    QVERIFY(!paused(group.device(1)));
    QCOMPARE(group.device(1)->actions().size(), 0);

    QStringList names;
    for (const QList<QVariant> &args : qAsConst(named))
        names << args.at(0).toString();
    QVERIFY2(names.contains(QStringLiteral("dev0")) && names.contains(QStringLiteral("dev2")),
             qPrintable(names.join(QLatin1Char(','))));
    QVERIFY(!names.contains(QStringLiteral("dev1")));
    QVERIFY(!A::screen(*o).stopReadAll);
}

// Four feeder devices: the first confirms the pause ("$OK$"), the second refuses it
// ("$ER$"), the third has stopped answering, the fourth is saved with its read-only PIN
// and acknowledges without carrying it out ("$ROOK$"). Each is named once with its
// answer; the silent one's pause went out once (its retry after the time-out reads it).
void TestCommandsE2E::pauseAllFeedersSaysHowEachDeviceAnswered()
{
    DeviceSimulatorGroup group;
    QVERIFY(group.start(4));
    for (int i = 0; i < 4; ++i)
        group.device(i)->model().setReg(128 + 32 * 1, 5);  // a feeder on output 2
    group.device(3)->model().readOnlyPin = "5678";
    showDevice(*o, group.devices(), 0);
    ts::devices(*o)[3].pin = QStringLiteral("5678");
    A::screen(*o).stopReadAll = false;
    o->resetDeviceState();
    QTRY_VERIFY_WITH_TIMEOUT(!A::busy(*o) && ts::record(*o, 2).aktorSettings1[1] == 5u
                                 && ts::record(*o, 3).aktorSettings1[1] == 5u,
                             kWait);

    // the pause of output 2 for 600 s: action 17, slot 1 above the seconds
    group.device(1)->setCannedReply("$do$17\r", "$ER$");
    group.device(2)->setFaultMode(DeviceSimulator::NoAnswer);
    QSignalSpy results(o, SIGNAL(feederPauseResult(QString,QString)));
    QVERIFY(results.isValid());
    QSignalSpy done(o, &Orvane::alleFeederPausiertSignal);
    A::screen(*o).sensorSlot = 1;
    o->on_AlleFeederAusFuer_pushButton_clicked(QStringLiteral("600"));

    const auto answeredBy = [&results](const QString &name) {
        for (const QList<QVariant> &args : qAsConst(results))
            if (args.at(0).toString() == name)
                return true;
        return false;
    };
    // the devices are asked in list order
    QTRY_VERIFY_WITH_TIMEOUT(answeredBy(QStringLiteral("dev3")), 4 * kWait);
    QVERIFY(done.size() >= 1);
    QMap<QString, QString> outcome;
    for (const QList<QVariant> &args : qAsConst(results)) {
        const QString name = args.at(0).toString();
        QVERIFY2(!outcome.contains(name), qPrintable(name));
        outcome.insert(name, args.at(1).toString());
    }
    QCOMPARE(outcome, (QMap<QString, QString>{ { "dev0", "confirmed" }, { "dev1", "refused" },
                                               { "dev2", "notAnswered" }, { "dev3", "refused" } }));
    // every device received the pause; the refusing one did not take it up
    const QByteArray pause = "$do$17\r$pl$" + QByteArray::number((1 << 24) + 600) + "\r$do$$sc$";
    for (int i = 0; i < 4; ++i)
        QVERIFY2(group.device(i)->commands().contains(pause), qPrintable(QString::number(i)));
    QCOMPARE(group.device(0)->actions().size(), 1);
    QCOMPARE(group.device(1)->actions().size(), 0);
    QCOMPARE(group.device(2)->commands().count(pause), 1);
}

namespace {

// The "$do$" actions `d` received with `code`, as (slot, value) pairs in order.
QList<QPair<int, int>> actionsWithCode(DeviceSimulator *d, int code)
{
    QList<QPair<int, int>> out;
    for (const SimAction &a : d->actions())
        if (a.code == code)
            out.append({int(quint32(a.payload) >> 24), a.payload & 0xFFFFFF});
    return out;
}

} // namespace

// The user looked at output 3 last (slot 2), a light. Device 0 has feeders on outputs
// 2 and 6, device 1 one on output 4 only, device 2 feeders on outputs 2 and 6 and refuses
// the pause of output 6. Each device is paused on each of its own feeder outputs and
// never on output 3; a device counts as confirmed only when every pause it was sent was
// confirmed, one whose pauses went different ways is "mixed", and each is reported once.
void TestCommandsE2E::pauseAllFeedersPausesEachFeederOutput()
{
    DeviceSimulatorGroup group;
    QVERIFY(group.start(3));
    const int feederSlots[3][2] = {{1, 5}, {3, -1}, {1, 5}};
    for (int i = 0; i < 3; ++i) {
        for (int s = 0; s < 9; ++s)
            group.device(i)->model().setReg(128 + 32 * s, 6);  // timed outputs
        for (int s : feederSlots[i])
            if (s >= 0)
                group.device(i)->model().setReg(128 + 32 * s, 0x00010005);  // a feeder, with a parameter
    }
    showDevice(*o, group.devices(), 0);
    A::screen(*o).stopReadAll = false;
    o->resetDeviceState();
    QTRY_VERIFY_WITH_TIMEOUT(!A::busy(*o) && ts::record(*o, 0).aktorSettings1[5] == 0x00010005u
                                 && ts::record(*o, 1).aktorSettings1[3] == 0x00010005u
                                 && ts::record(*o, 2).aktorSettings1[5] == 0x00010005u,
                             kWait);

    // output 6 of device 2 refused: action 17, slot 5 above the 600 s
    group.device(2)->setCannedReply("$do$17\r$pl$" + QByteArray::number((5 << 24) + 600), "$ER$");
    for (DeviceSimulator *d : group.devices())
        d->clearRequests();
    QSignalSpy results(o, SIGNAL(feederPauseResult(QString,QString)));
    QVERIFY(results.isValid());
    A::screen(*o).stopReadAll = true;  // the shell's device window, output 3 viewed last
    A::screen(*o).sensorSlot = 2;
    o->on_AlleFeederAusFuer_pushButton_clicked(QStringLiteral("600"));

    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 3, 4 * kWait);
    QMap<QString, QString> outcome;
    for (const QList<QVariant> &args : qAsConst(results)) {
        QVERIFY2(!outcome.contains(args.at(0).toString()), qPrintable(args.at(0).toString()));
        outcome.insert(args.at(0).toString(), args.at(1).toString());
    }
    QCOMPARE(outcome, (QMap<QString, QString>{ { "dev0", "confirmed" }, { "dev1", "confirmed" },
                                               { "dev2", "mixed" } }));
    QCOMPARE(actionsWithCode(group.device(0), 17), (QList<QPair<int, int>>{{1, 600}, {5, 600}}));
    QCOMPARE(actionsWithCode(group.device(1), 17), (QList<QPair<int, int>>{{3, 600}}));
    // device 2 received both pauses and carried out the one it did not refuse
    const QByteArray pause1 = "$do$17\r$pl$" + QByteArray::number((1 << 24) + 600) + "\r$do$$sc$";
    const QByteArray pause5 = "$do$17\r$pl$" + QByteArray::number((5 << 24) + 600) + "\r$do$$sc$";
    QVERIFY(group.device(2)->commands().contains(pause1));
    QVERIFY(group.device(2)->commands().contains(pause5));
    QCOMPARE(actionsWithCode(group.device(2), 17), (QList<QPair<int, int>>{{1, 600}}));
}

namespace {

// The pause of output `slot` (0..8) for 600 s: action 17, the slot above the seconds.
QByteArray pause600(int slot)
{
    return "$do$17\r$pl$" + QByteArray::number(qint64(slot) * 16777216 + 600) + "\r$do$$sc$";
}

// Three devices read once: dev0 with feeders on outputs 2 and 6 (slots 1, 5), dev1
// with none, dev2 with one on output 4 (slot 3).
bool feederDevices(Orvane &o, DeviceSimulatorGroup &group)
{
    if (!group.start(3))
        return false;
    const QList<QList<int>> feeders{ { 1, 5 }, {}, { 3 } };
    for (int i = 0; i < 3; ++i) {
        for (int s = 0; s < 9; ++s)
            group.device(i)->model().setReg(128 + 32 * s, feeders.at(i).contains(s) ? 5 : 6);
    }
    showDevice(o, group.devices(), 0);
    A::screen(o).stopReadAll = false;
    o.resetDeviceState();
    return QTest::qWaitFor([&o]() {
        return !A::busy(o) && ts::record(o, 0).aktorSettings1[5] == 5u && ts::record(o, 2).aktorSettings1[3] == 5u;
    }, 4 * kWait);
}

} // namespace

// A pause of all feeders every device confirms: the run is numbered and started before
// its first device is named, and ends once with every feeder's fate, in the order the
// run took the devices.
void TestCommandsE2E::pauseAllFeedersRunEndsWithItsResult()
{
    DeviceSimulatorGroup group;
    QVERIFY(feederDevices(*o, group));
    QStringList order;
    connect(o, &Orvane::feederPauseRunStarted, o, [&order](double run) { order << QStringLiteral("run %1").arg(run); });
    connect(o, &Orvane::feederXwirdpausiertSignal, o, [&order](const QString &name) { order << name; });
    QSignalSpy ended(o, &Orvane::feederPauseRunEnded);
    for (DeviceSimulator *d : group.devices())
        d->clearRequests();
    o->on_AlleFeederAusFuer_pushButton_clicked(QStringLiteral("600"));
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 4 * kWait);
    QCOMPARE(order, (QStringList{ "run 1", "dev0", "dev2" }));
    const QVariantMap result = ended.first().first().toMap();
    QCOMPARE(result.value(QStringLiteral("run")).toDouble(), 1.0);
    QCOMPARE(feederRunLines(result), (QStringList{ "dev0 confirmed: 1 confirmed, 5 confirmed", "dev2 confirmed: 3 confirmed" }));
    QCOMPARE(group.device(0)->commands().count(pause600(1)), 1);
    QCOMPARE(group.device(0)->commands().count(pause600(5)), 1);
    QCOMPARE(group.device(2)->commands().count(pause600(3)), 1);
    QCOMPARE(group.device(1)->actions().size(), 0);

    // The next run is number 2: dev0 alone (the others switched off), 2 hours (action 20).
    QTRY_VERIFY_WITH_TIMEOUT(!A::busy(*o), kWait);
    o->enableDisableDevice(QStringLiteral("dev1"));
    o->enableDisableDevice(QStringLiteral("dev2"));
    o->on_AlleFeederAusFuerStunden_pushButton_clicked(2);
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 2, kWait);
    QCOMPARE(ended.at(1).first().toMap().value(QStringLiteral("run")).toDouble(), 2.0);
    QCOMPARE(feederRunLines(ended.at(1).first().toMap()), (QStringList{ "dev0 confirmed: 1 confirmed, 5 confirmed" }));
    // The ended run takes no device again: the device window's read of dev0 reads it.
    const QByteArray hours1 = "$do$20\r$pl$" + QByteArray::number(16777216 + 2) + "\r$do$$sc$";
    QTRY_VERIFY_WITH_TIMEOUT(!A::busy(*o), kWait);
    const int states = int(group.device(0)->commands().count(StateRequest));
    o->stopReadAllDevices(QStringLiteral("dev0"));
    o->refreshDeviceState();
    QTRY_VERIFY_WITH_TIMEOUT(group.device(0)->commands().count(StateRequest) > states && !A::busy(*o), kWait);
    QCOMPARE(group.device(0)->commands().count(hours1), 1);
    QCOMPARE(ended.size(), 2);

    // Run 3 ends too when no enabled device has a feeder.
    o->enableDisableDevice(QStringLiteral("dev0"));
    o->on_AlleFeederAusFuerStunden_pushButton_clicked(2);
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 3, kWait);
    QCOMPARE(ended.at(2).first().toMap().value(QStringLiteral("run")).toDouble(), 3.0);
    QCOMPARE(feederRunLines(ended.at(2).first().toMap()), QStringList());
}

// dev0 answers its pauses in 3 s. While its first pause waits for the answer, the user
// taps something that ends the run: the run ends once, the pause on the wire keeps its
// answer (dev0 carried it out: confirmed), its second pause is never written and said
// as not sent, and dev2, never reached, is listed with its feeder not sent.
void TestCommandsE2E::pauseAllFeedersRunEndsWhateverIsTapped_data()
{
    QTest::addColumn<QString>("tap");
    QTest::addColumn<QStringList>("result");
    const QStringList both{ "dev0 mixed: 1 confirmed, 5 notSent", "dev2 notSent: 3 notSent" };
    QTest::newRow("refresh") << QStringLiteral("refresh") << both;
    QTest::newRow("stop") << QStringLiteral("stop") << both;
    QTest::newRow("reorder") << QStringLiteral("reorder") << both;
    QTest::newRow("the list imported again") << QStringLiteral("import") << both;
    // the device left the list: its pause on the wire still keeps its answer
    QTest::newRow("the device deleted") << QStringLiteral("delete") << both;
    // the run ends before the new one begins; its pause on the wire keeps its answer
    QTest::newRow("a new run") << QStringLiteral("new run") << both;
}

void TestCommandsE2E::pauseAllFeedersRunEndsWhateverIsTapped()
{
    QFETCH(QString, tap);
    QFETCH(QStringList, result);
    DeviceSimulatorGroup group;
    QVERIFY(feederDevices(*o, group));
    if (tap == QLatin1String("import"))
        QVERIFY(o->exportListFile(QStringLiteral("Garden")));
    QSignalSpy ended(o, &Orvane::feederPauseRunEnded);
    for (DeviceSimulator *d : group.devices())
        d->clearRequests();
    group.device(0)->setSlowAnswerDelay(3000);
    group.device(0)->setFaultMode(DeviceSimulator::SlowAnswer);
    o->on_AlleFeederAusFuer_pushButton_clicked(QStringLiteral("600"));
    QTRY_VERIFY_WITH_TIMEOUT(group.device(0)->commands().contains(pause600(1)), kWait);

    if (tap == QLatin1String("refresh"))
        o->resetDeviceState();
    else if (tap == QLatin1String("stop"))
        o->on_StopAlleFeederAus_pushButton_clicked();
    else if (tap == QLatin1String("reorder"))
        o->sortiereRunter(QStringLiteral("dev1"));
    else if (tap == QLatin1String("import"))
        QVERIFY(o->importSetting(QStringLiteral("Garden.ini")));
    else if (tap == QLatin1String("delete"))
        o->removeDeviceFromSettings(QStringLiteral("dev0"));
    else
        o->on_AlleFeederAusFuer_pushButton_clicked(QStringLiteral("900"));

    QTRY_VERIFY_WITH_TIMEOUT(ended.size() >= 1, 4 * kWait);
    QCOMPARE(ended.first().first().toMap().value(QStringLiteral("run")).toDouble(), 1.0);
    QCOMPARE(feederRunLines(ended.first().first().toMap()), result);
    // The pause went out once, the second never; dev2 got no pause of this run.
    QTRY_VERIFY_WITH_TIMEOUT(!A::busy(*o), 4 * kWait);
    QCOMPARE(group.device(0)->commands().count(pause600(1)), 1);
    QVERIFY(!group.device(0)->commands().contains(pause600(5)));
    QVERIFY(!group.device(2)->commands().contains(pause600(3)));
    if (tap == QLatin1String("new run")) {
        // the new run ends with its own result: both devices paused for 900 s
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 2, 4 * kWait);
        QCOMPARE(ended.at(1).first().toMap().value(QStringLiteral("run")).toDouble(), 2.0);
        QCOMPARE(feederRunLines(ended.at(1).first().toMap()),
                 (QStringList{ "dev0 confirmed: 1 confirmed, 5 confirmed", "dev2 confirmed: 3 confirmed" }));
    } else {
        QCOMPARE(ended.size(), 1);
    }
}

// The device window's feeder pause, in hours, after output 3 (slot 2) was viewed: the
// shown device is paused on its feeder outputs 2 and 6. The output window's own pause
// still switches off the output it shows.
void TestCommandsE2E::feederPauseOfTheShownDevicePausesItsFeeders()
{
    sim->model().setReg(128 + 32 * 5, 5);  // a second feeder on output 6
    pollOnce(*o, *sim);
    QCOMPARE(ts::record(*o, 0).aktorSettings1[5] & 0xFFu, 5u);
    sim->clearRequests();
    A::screen(*o).sensorSlot = 2;
    o->on_FeederAusFuerStunden_pushButton_clicked(3);
    QTRY_COMPARE_WITH_TIMEOUT(actionsWithCode(sim, 20).size(), 2, kWait);
    QCOMPARE(actionsWithCode(sim, 20), (QList<QPair<int, int>>{{1, 3}, {5, 3}}));

    o->on_FeederAusFuer_pushButton_clicked(QStringLiteral("1800"));
    QTRY_COMPARE_WITH_TIMEOUT(actionsWithCode(sim, 17).size(), 2, kWait);
    QCOMPARE(actionsWithCode(sim, 17), (QList<QPair<int, int>>{{1, 1800}, {5, 1800}}));

    o->on_AktorAusFuer_pushButton_clicked(QStringLiteral("60"));
    QTRY_COMPARE_WITH_TIMEOUT(actionsWithCode(sim, 16).size(), 1, kWait);
    QCOMPARE(actionsWithCode(sim, 16), (QList<QPair<int, int>>{{2, 60}}));
}

void TestCommandsE2E::listExportKeepsPollingEveryDevice()
{
    DeviceSimulatorGroup group;
    QVERIFY(group.start(3));
    showDevice(*o, group.devices(), 0);
    A::screen(*o).stopReadAll = false;   // the overview
    o->resetDeviceState();
    QTRY_VERIFY_WITH_TIMEOUT(!A::busy(*o) && ts::record(*o, 2).fw > 0, kWait);

    // the list name popup's export, then the cycles go on as the refresh timer starts them
    o->setSettingsListName(QStringLiteral("Garden"));
    o->exportSetting(QStringLiteral("Garden"));
    QVERIFY(o->exportListFile(QStringLiteral("Garden")));
    for (DeviceSimulator *d : group.devices())
        d->clearRequests();
    auto polled = [](DeviceSimulator *d) { return d->commands().contains(StateRequest); };
    o->refreshDeviceState();
    // the rest of this cycle and the next one (half a minute later) reach every device
    QTRY_VERIFY_WITH_TIMEOUT(polled(group.device(0)) && polled(group.device(1)) && polled(group.device(2)),
                             4 * kWait);
    QVERIFY(!A::screen(*o).stopReadAll);
}

QTEST_GUILESS_MAIN(TestCommandsE2E)
#include "tst_commands_e2e.moc"

// A device that sends an "$OK$" no request asked for after its state reply. When it
// has reached the connection before the write that follows the state reply goes out,
// it answers nothing: the device refuses the write ("$ER$") and the controller says
// so; the stray "$OK$" confirms nothing.
void TestCommandsE2E::strayAcknowledgementConfirmsNoWrite()
{
    sim->setFaultMode(DeviceSimulator::StrayAcknowledgement);
    sim->setCannedReply("$wrmm$0008", "$ER$");
    QSignalSpy ok(o, &Orvane::okReceived);
    QSignalSpy fates(o, &Orvane::commandFate);
    QSignalSpy handedOver(o, &Orvane::emit_PayloadToWorker);
    QSignalSpy sent(sim, &DeviceSimulator::replySent);

    // The socket worker holds still once it has handed over the state reply, until the
    // stray "$OK$" has gone out to it and the controller has handed it the write: both
    // then wait for it at once, as when the device's bytes and the write meet.
    TcpWorker *worker = A::worker(*o).tcpWorker;
    struct Hold
    {
        QSemaphore go;
        std::atomic<bool> held{false};
    };
    const auto state = std::make_shared<Hold>();   // shared with the worker's thread
    const auto hold = QObject::connect(worker, &TcpWorker::worker_emitAnswer, worker,
        [state](const QByteArray &answer) {
            if (answer.startsWith("$DeviceState$") && !state->held.exchange(true))
                state->go.tryAcquire(1, 60000);
        }, Qt::DirectConnection);
    const auto letGo = qScopeGuard([state, hold] {   // never left holding, whatever fails
        QObject::disconnect(hold);
        state->go.release();
    });
    o->readDevices();               // the state request
    o->writeAlarmIntervall(90);     // queued behind it, sent on the same connection
    QTRY_VERIFY_WITH_TIMEOUT(state->held && handedOver.size() >= 1
                                 && std::any_of(sent.cbegin(), sent.cend(),
                                                [](const QList<QVariant> &r) { return r.at(0).toByteArray() == "$OK$"; }),
                             30000);
    state->go.release();

    QTRY_COMPARE_WITH_TIMEOUT(fates.size(), 1, 30000);
    QCOMPARE(fates.at(0).at(0).toMap().value(QStringLiteral("fate")).toString(), QStringLiteral("refused"));
    QCOMPARE(ok.size(), 0);
    QCOMPARE(sim->commands().mid(0, 2), (QList<QByteArray>{StateRequest, wr("0008000e005a")}));
    sim->setFaultMode(DeviceSimulator::None);
}
