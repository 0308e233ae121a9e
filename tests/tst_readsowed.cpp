// The reads of the shown device its screen is owed apart from the polling: after the
// actions the device accepted, one read of it, whatever their number, once none of its
// changes waits; a refresh asked while its commands hold the job is kept and answered
// once they are done. A job's end says whether a read of it went without an answer (a
// job of actions alone never does). The rule (ReadsOwed) as a table, then the real
// controller and worker thread against a simulated device that answers slowly.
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

bool isAction(const QByteArray &c) { return c.startsWith("$do$"); }

// The state reads the device received after the last action it received.
int readsAfterLastAction(const DeviceSimulator &sim)
{
    const QList<QByteArray> commands = sim.commands();
    int n = 0;
    for (qsizetype i = commands.size() - 1; i >= 0 && !isAction(commands.at(i)); --i)
        n += commands.at(i) == kState ? 1 : 0;
    return n;
}

QList<QByteArray> actionsOf(const DeviceSimulator &sim)
{
    QList<QByteArray> out;
    for (const QByteArray &c : sim.commands())
        if (isAction(c))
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

    // The shown device, answering in 1 s: one or two actions of the user's, with or
    // without a refresh asked while the first waits for its answer. Each action reaches
    // the device once, and then the device is read once.
    void readOnceAfterAcceptedActions_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<bool>("refresh");
        QTest::newRow("one action") << false << false;
        QTest::newRow("two actions") << true << false;
        QTest::newRow("two actions, a refresh meanwhile") << true << true;
        QTest::newRow("one action, a refresh meanwhile") << false << true;
    }

    void readOnceAfterAcceptedActions()
    {
        QFETCH(bool, second);
        QFETCH(bool, refresh);
        DeviceSimulator sim;
        QVERIFY(sim.start());
        Orvane o;
        QVERIFY(deviceWindowRead(o, sim, 1000));
        QSignalSpy fates(&o, &Orvane::commandFate);
        QSignalSpy jobEnds(&o, &Orvane::qmlWorkerDisconnectedSignal);
        o.on_Stop_pushButton_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(sim.commands().contains(kStop), kBound);
        QList<QByteArray> expected{ kStop };
        if (second) {
            o.on_PumpOnOff_pushButton_clicked();
            expected << kPump;
        }
        if (refresh)
            o.refreshDeviceState();
        QTRY_COMPARE_WITH_TIMEOUT(fates.size(), int(expected.size()), kBound);
        for (const QList<QVariant> &f : std::as_const(fates))
            QCOMPARE(f.at(0).toMap().value(QStringLiteral("fate")).toString(), QStringLiteral("accepted"));
        // no read went out between the actions: they were answered first
        QCOMPARE(actionsOf(sim), expected);
        const QList<QByteArray> beforeRead = sim.commands();
        for (qsizetype i = 0; i < beforeRead.size() && beforeRead.at(i) != expected.last(); ++i)
            QVERIFY2(isAction(beforeRead.at(i)), beforeRead.at(i).constData());

        // then the device is read, once: nothing more is owed or waits for its moment
        QTRY_VERIFY_WITH_TIMEOUT(readsAfterLastAction(sim) >= 1, kBeforeThePoll);
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o) && !A::readsOwed(o).pause.isActive(), kBound);
        QCOMPARE(A::readsOwed(o).owed.owed(0), Why::None);
        QCOMPARE(readsAfterLastAction(sim), 1);
        QCOMPARE(actionsOf(sim), expected);
        // no job of these said a read went without its answer (a refresh waits for the
        // answer on the wire before it ends the job)
        QVERIFY(!jobEnds.isEmpty());
        for (const QList<QVariant> &end : std::as_const(jobEnds))
            QVERIFY(!end.at(0).toBool());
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
