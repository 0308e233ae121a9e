// The reads of the shown device its screen is owed apart from the polling: after the
// actions the device accepted, one read of it, whatever their number, once none of its
// changes waits; a refresh asked while its commands hold the job is kept and answered
// once they are done; what was owed to one device is forgotten when another is opened.
// A job's end says whether a read of it went without an answer (a job of actions alone
// never does). The rule (ReadsOwed) as a table, then the real controller and worker
// thread against simulated devices that answer slowly.
#include <QSignalSpy>
#include <QTest>

#include "devicesim.h"
#include "loopbackdevice.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "readsowed.h"
#include "testlog.h"

using A = OrvaneTestAccess;
using Why = ReadsOwed::Why;

namespace {

constexpr int kBound = 30000;
// The next poll comes 30 s after a job's end; the read the screen is owed comes within a
// few seconds. A read awaited longer would be the poll's.
constexpr int kBeforeThePoll = 15000;
const QByteArray kState = "$DeviceState$$gs$$sc$";
// Action 2 (the stop / reset button) and action 9 (the pump on or off), payload 0.
const QByteArray kStop = "$do$2\r$pl$0\r$do$$sc$";
const QByteArray kPump = "$do$9\r$pl$0\r$do$$sc$";
// Four bytes written at address 100 and at 104 of the device's memory (address, length
// and bytes).
const QByteArray kArea100 = "$wrmma$100$4$Teic$ws$$sc$";
const QByteArray kArea104 = "$wrmma$104$4$h   $ws$$sc$";

bool isChange(const QByteArray &c) { return c.startsWith("$do$") || c.startsWith("$wrmma$"); }

// The state reads the device received after the last write or action it received.
int readsAfterLastChange(const DeviceSimulator &sim)
{
    const QList<QByteArray> commands = sim.commands();
    int n = 0;
    for (qsizetype i = commands.size() - 1; i >= 0 && !isChange(commands.at(i)); --i)
        n += commands.at(i) == kState ? 1 : 0;
    return n;
}

QList<QByteArray> changesOf(const DeviceSimulator &sim)
{
    QList<QByteArray> out;
    for (const QByteArray &c : sim.commands())
        if (isChange(c))
            out << c;
    return out;
}

// The controller polls the simulated device alone, as for the device window, and has
// read it once (the window's first read); from then on the device takes `answerMs` for
// each answer, and what it received so far is forgotten. False when that read did not
// come.
bool deviceWindowRead(Orvane &o, DeviceSimulator &sim, int answerMs)
{
    ts::pollOnly(o, sim.port());
    A::screen(o).window = OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindow;
    o.readDevices();
    if (!QTest::qWaitFor([&]() { return sim.commands().contains(kState) && !A::busy(o); }, kBound))
        return false;
    sim.setSlowAnswerDelay(answerMs);
    if (!sim.setFaultMode(DeviceSimulator::SlowAnswer))
        return false;
    sim.clearRequests();
    return true;
}

} // namespace

class TestReadsOwed : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }

    // ---- the rule ----

    void rule_data()
    {
        QTest::addColumn<QList<int>>("owed");          // Why, in the order they arose
        QTest::addColumn<bool>("paidAfter");
        QTest::addColumn<bool>("commandsWait");
        QTest::addColumn<bool>("momentCome");
        QTest::addColumn<bool>("due");
        const int actions = int(Why::ActionsAccepted);
        const int refresh = int(Why::RefreshAsked);
        QTest::newRow("nothing owed") << QList<int>{} << false << false << true << false;
        QTest::newRow("actions, before their moment") << QList<int>{ actions } << false << false << false << false;
        QTest::newRow("actions, their moment") << QList<int>{ actions } << false << false << true << true;
        QTest::newRow("actions, a change still waits") << QList<int>{ actions } << false << true << true << false;
        QTest::newRow("many actions, one read") << QList<int>{ actions, actions, actions } << false << false << true
                                                << true;
        QTest::newRow("a refresh, at once") << QList<int>{ refresh } << false << false << false << true;
        QTest::newRow("a refresh, its commands still wait") << QList<int>{ refresh } << false << true << false
                                                            << false;
        QTest::newRow("a refresh outranks actions after it") << QList<int>{ refresh, actions } << false << false
                                                             << false << true;
        QTest::newRow("actions, then a refresh") << QList<int>{ actions, refresh } << false << false << false << true;
        QTest::newRow("paid by a read") << QList<int>{ actions, refresh } << true << false << true << false;
    }

    void rule()
    {
        QFETCH(QList<int>, owed);
        QFETCH(bool, paidAfter);
        QFETCH(bool, commandsWait);
        QFETCH(bool, momentCome);
        QFETCH(bool, due);
        ReadsOwed reads;
        for (int why : owed)
            reads.owe(3, Why(why));
        if (paidAfter)
            reads.paid(3);
        QCOMPARE(reads.due(3, commandsWait, momentCome), due);
        // another device owes nothing
        QVERIFY(!reads.due(4, false, true));
        reads.forgetAll();
        QVERIFY(!reads.due(3, false, true));
    }

    // ---- by the real controller ----

    // The shown device, answering in 1 s: one or two actions of the user's, or two
    // writes, with or without a refresh asked while the first waits for its answer. Each
    // change reaches the device once, and then the device is read once: for the actions
    // it accepted, and for the refresh (writes owe no read) once the second write, which
    // went out on a job of its own after the refresh ended the first one, is done.
    void readOnceAfterChanges_data()
    {
        QTest::addColumn<bool>("writes");
        QTest::addColumn<bool>("second");
        QTest::addColumn<bool>("refresh");
        QTest::newRow("one action") << false << false << false;
        QTest::newRow("two actions") << false << true << false;
        QTest::newRow("two actions, a refresh meanwhile") << false << true << true;
        QTest::newRow("one action, a refresh meanwhile") << false << false << true;
        QTest::newRow("two writes, a refresh meanwhile") << true << true << true;
    }

    void readOnceAfterChanges()
    {
        QFETCH(bool, writes);
        QFETCH(bool, second);
        QFETCH(bool, refresh);
        DeviceSimulator sim;
        QVERIFY(sim.start());
        Orvane o;
        QVERIFY(deviceWindowRead(o, sim, 1000));
        QSignalSpy fates(&o, &Orvane::commandFate);
        QSignalSpy jobEnds(&o, &Orvane::qmlWorkerDisconnectedSignal);
        QList<QByteArray> expected{ writes ? kArea100 : kStop };
        if (writes)
            o.on_WriteMemMapArea(100, 4, "Teic");
        else
            o.on_Stop_pushButton_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(sim.commands().contains(expected.first()), kBound);
        if (second) {
            expected << (writes ? kArea104 : kPump);
            if (writes)
                o.on_WriteMemMapArea(104, 4, "h   ");
            else
                o.on_PumpOnOff_pushButton_clicked();
        }
        if (refresh)
            o.refreshDeviceState();
        QTRY_COMPARE_WITH_TIMEOUT(fates.size(), int(expected.size()), kBound);
        for (const QList<QVariant> &f : std::as_const(fates))
            QCOMPARE(f.at(0).toMap().value(QStringLiteral("fate")).toString(), QStringLiteral("accepted"));
        // no read went out between the changes: they were answered first
        QCOMPARE(changesOf(sim), expected);
        const QList<QByteArray> beforeRead = sim.commands();
        for (qsizetype i = 0; i < beforeRead.size() && beforeRead.at(i) != expected.last(); ++i)
            QVERIFY2(isChange(beforeRead.at(i)), beforeRead.at(i).constData());

        // then the device is read, once: nothing more is owed or waits for its moment
        QTRY_VERIFY_WITH_TIMEOUT(readsAfterLastChange(sim) >= 1, kBeforeThePoll);
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o) && !A::shownReads(o).pause().isActive(), kBound);
        QCOMPARE(A::shownReads(o).owed().owed(0), Why::None);
        QCOMPARE(readsAfterLastChange(sim), 1);
        QCOMPARE(changesOf(sim), expected);
        // no job of these said a read went without its answer (a refresh waits for the
        // answer on the wire before it ends the job)
        QVERIFY(!jobEnds.isEmpty());
        for (const QList<QVariant> &end : std::as_const(jobEnds))
            QVERIFY(!end.at(0).toBool());
    }

    // A read owed to one device's screen is owed no more once another device is opened:
    // the device that accepted an action is left before the moment of the read after it
    // (kept, the debt would read it for a screen long gone, at the end of a job of its
    // own write when it is shown again, or that of the device that takes its index).
    void readOwedToADeviceLeftIsForgotten()
    {
        DeviceSimulatorGroup group;
        QVERIFY(group.start(2));
        DeviceSimulator &pond = *group.device(0);
        DeviceSimulator &garden = *group.device(1);
        Orvane o;
        o.startRefreshTimer(0);
        ts::addDevice(o, QStringLiteral("Pond"), pond.port());
        ts::addDevice(o, QStringLiteral("Garden"), garden.port());
        A::screen(o).window = OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindow;
        o.stopReadAllDevices(QStringLiteral("Pond"));
        o.readDevices();
        QTRY_VERIFY_WITH_TIMEOUT(pond.commands().contains(kState) && !A::busy(o), kBound);

        QSignalSpy fates(&o, &Orvane::commandFate);
        pond.clearRequests();
        o.on_Stop_pushButton_clicked();
        QTRY_COMPARE_WITH_TIMEOUT(fates.size(), 1, kBound);
        // the read after the action waits for its moment
        QVERIFY(A::shownReads(o).pause().isActive());
        QCOMPARE(A::shownReads(o).owed().owed(0), Why::ActionsAccepted);

        o.stopReadAllDevices(QStringLiteral("Garden"));
        QCOMPARE(A::shownReads(o).owed().owed(0), Why::None);
        o.refreshDeviceState();
        // the moment of the read comes with the other device shown: nothing is read for it
        QTRY_VERIFY_WITH_TIMEOUT(garden.commands().contains(kState) && !A::busy(o)
                                     && !A::shownReads(o).pause().isActive(), kBound);
        QCOMPARE(pond.commands(), QList<QByteArray>{ kStop });
        QCOMPARE(A::shownReads(o).owed().owed(0), Why::None);
    }

    // A job's end says whether a read of it went without its answer: not for a job of
    // an action answered "$OK$", but for a read the device never answered.
    void jobEndSaysWhetherAReadWentUnanswered()
    {
        DeviceSimulator sim;
        QVERIFY(sim.start());
        Orvane o;
        ts::pollOnly(o, sim.port());
        ts::fastWatchdog(o);
        A::screen(o).window = OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindow;
        o.readDevices();
        QTRY_VERIFY_WITH_TIMEOUT(sim.commands().contains(kState) && !A::busy(o), kBound);

        QSignalSpy jobEnds(&o, &Orvane::qmlWorkerDisconnectedSignal);
        sim.clearRequests();
        o.on_Stop_pushButton_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(!jobEnds.isEmpty(), kBound);
        QCOMPARE(sim.commands(), QList<QByteArray>{ kStop });
        QCOMPARE(jobEnds.first().at(0).toBool(), false);

        // the read after it: the device now says nothing
        QVERIFY(sim.setFaultMode(DeviceSimulator::NoAnswer));
        jobEnds.clear();
        QTRY_VERIFY_WITH_TIMEOUT(!jobEnds.isEmpty(), kBound);
        // (the device window tries again without end)
        QCOMPARE(sim.commands().mid(0, 2), (QList<QByteArray>{ kStop, kState }));
        QCOMPARE(jobEnds.first().at(0).toBool(), true);
        QVERIFY(sim.setFaultMode(DeviceSimulator::None));
    }

    // A read whose job the application ends itself before the answer could come (the
    // device window announced again: a read-out cancelled, a screen left) went without
    // an answer through no fault of the device: its job's end says no read went
    // unanswered.
    void readCutByTheApplicationIsNoUnansweredRead()
    {
        DeviceSimulator sim;
        QVERIFY(sim.start());
        Orvane o;
        QVERIFY(deviceWindowRead(o, sim, 1500));
        QSignalSpy jobEnds(&o, &Orvane::qmlWorkerDisconnectedSignal);
        o.readDevices();
        QTRY_VERIFY_WITH_TIMEOUT(sim.commands().contains(kState), kBound);
        QVERIFY(A::busy(o));
        o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindow);
        QTRY_VERIFY_WITH_TIMEOUT(!jobEnds.isEmpty(), kBound);
        QCOMPARE(jobEnds.first().at(0).toBool(), false);
        QVERIFY(sim.setFaultMode(DeviceSimulator::None));
    }
};

QTEST_MAIN(TestReadsOwed)
#include "tst_readsowed.moc"
