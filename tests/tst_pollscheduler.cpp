// The polling scheduler on its own: what each event does to the job's state, the
// queue, the request on the wire and the cursor, and the job message it hands out.
#include <QSignalSpy>
#include <QTest>

#include "pollscheduler.h"

using State = PollScheduler::State;

Q_DECLARE_METATYPE(PollScheduler::State)

namespace {

enum class Event { Begin, TimeOut, ReadAgain, CycleEnd, Reset, Finish };

// Applies one event; returns what the scheduler answered (false: nothing ran).
bool apply(PollScheduler &s, Event e)
{
    switch (e) {
    case Event::Begin:
        s.beginJob(WorkerJob(), 0, QStringLiteral("Pond"));
        return true;
    case Event::TimeOut: return s.noteTimeOut();
    case Event::ReadAgain: return s.stopToReadAgain();
    case Event::CycleEnd: return s.stopAtCycleEnd();
    case Event::Reset: return s.stopToReset();
    case Event::Finish: s.finishJob(); return true;
    }
    return false;
}

} // namespace

class TestPollScheduler : public QObject
{
    Q_OBJECT

private slots:
    // Each event in each state: the state it leads to. A time-out outranks a stop
    // to read again or to end the cycle (the device is tried again anyway); a
    // reset, once asked for, is what the job's end does whatever comes after; in
    // Idle no stop or time-out changes anything (the caller acts at once).
    void transitions_data()
    {
        QTest::addColumn<QList<int>>("events");
        QTest::addColumn<State>("expected");
        QTest::addColumn<bool>("lastAccepted");
        auto row = [](const char *name, QList<Event> events, State state, bool accepted) {
            QList<int> codes;
            for (Event e : events)
                codes << int(e);
            QTest::newRow(name) << codes << state << accepted;
        };
        using E = Event;
        row("job start", { E::Begin }, State::Running, true);
        row("time-out", { E::Begin, E::TimeOut }, State::TimedOut, true);
        row("refresh during a job", { E::Begin, E::ReadAgain }, State::Stopping, true);
        row("refresh tick during a job", { E::Begin, E::CycleEnd }, State::EndingCycle, true);
        row("refresh tick after a refresh", { E::Begin, E::ReadAgain, E::CycleEnd }, State::EndingCycle, true);
        row("refresh after a refresh tick", { E::Begin, E::CycleEnd, E::ReadAgain }, State::EndingCycle, true);
        row("time-out after a refresh", { E::Begin, E::ReadAgain, E::TimeOut }, State::TimedOut, true);
        row("time-out after a refresh tick", { E::Begin, E::CycleEnd, E::TimeOut }, State::TimedOut, true);
        row("refresh tick after a time-out", { E::Begin, E::TimeOut, E::CycleEnd }, State::TimedOut, true);
        row("refresh after a time-out", { E::Begin, E::TimeOut, E::ReadAgain }, State::TimedOut, true);
        row("reset during a job", { E::Begin, E::Reset }, State::Resetting, true);
        row("reset after a time-out", { E::Begin, E::TimeOut, E::Reset }, State::Resetting, true);
        row("reset after a refresh tick", { E::Begin, E::CycleEnd, E::Reset }, State::Resetting, true);
        row("refresh tick after a reset", { E::Begin, E::Reset, E::CycleEnd }, State::Resetting, true);
        row("refresh after a reset", { E::Begin, E::Reset, E::ReadAgain }, State::Resetting, true);
        row("time-out after a reset", { E::Begin, E::Reset, E::TimeOut }, State::Resetting, true);
        row("job end", { E::Begin, E::TimeOut, E::Finish }, State::Idle, true);
        row("time-out without a job", { E::TimeOut }, State::Idle, false);
        row("refresh without a job", { E::ReadAgain }, State::Idle, false);
        row("refresh tick without a job", { E::CycleEnd }, State::Idle, false);
        row("reset without a job", { E::Reset }, State::Idle, false);
        row("time-out after the end", { E::Begin, E::Finish, E::TimeOut }, State::Idle, false);
    }
    void transitions()
    {
        QFETCH(QList<int>, events);
        QFETCH(State, expected);
        QFETCH(bool, lastAccepted);
        PollScheduler s;
        bool accepted = false;
        for (int e : events)
            accepted = apply(s, Event(e));
        QCOMPARE(PollScheduler::stateName(s.state()), PollScheduler::stateName(expected));
        QCOMPARE(accepted, lastAccepted);
        QCOMPARE(s.busy(), expected != State::Idle);
    }

    // The job's end reports the state the job ended in and forgets the job: its
    // device and the request on the wire; a command whose request went unanswered
    // stays queued for the device's next job.
    void endReportsAndForgets()
    {
        PollScheduler s;
        s.appendCommand("$a$", 2);
        s.beginJob(WorkerJob(), 2, QStringLiteral("Koi"));
        s.markOnWire("$a$", s.indexOfCommand(2, "$a$"));
        QVERIFY(s.requestOnWire());
        QVERIFY(s.commands().at(0).inFlight);
        QCOMPARE(s.commandOnWire(), s.commands().at(0).id);
        QVERIFY(s.jobDeviceKnown());
        QCOMPARE(s.jobDevice(), 2);
        QCOMPARE(s.jobDeviceName(), QStringLiteral("Koi"));
        s.stopAtCycleEnd();

        QCOMPARE(PollScheduler::stateName(s.finishJob()), PollScheduler::stateName(State::EndingCycle));
        QVERIFY(!s.busy());
        QVERIFY(!s.requestOnWire());
        QCOMPARE(s.commandOnWire(), quint64(0));
        QVERIFY(!s.jobDeviceKnown());
        QCOMPARE(s.queueSize(), 1);
        QVERIFY(!s.commands().at(0).inFlight);
    }

    // Every job carries the watchdog intervals set at its start (the defaults unless
    // changed) and its own generation, in one message.
    void jobMessageCarriesIntervalsAndGeneration()
    {
        PollScheduler s;
        QSignalSpy handed(&s, &PollScheduler::jobReady);
        WorkerJob job;
        job.payload = "$DeviceState$$gs$$sc$";
        job.pinBlock = "$PW$1234\r\n";
        job.address = QStringLiteral("127.0.0.1");
        job.port = 30000;
        job.idleTimeoutMs = 1;   // the scheduler's intervals replace whatever the caller set
        QCOMPARE(s.beginJob(job, 0, QString()), quint64(1));
        s.finishJob();
        s.setWatchdog(400, 900);
        QCOMPARE(s.beginJob(job, 0, QString()), quint64(2));
        s.finishJob();
        s.setWatchdog(0, -5);
        QCOMPARE(s.beginJob(job, 0, QString()), quint64(3));

        QCOMPARE(handed.size(), 3);
        const QList<QList<int>> expected = { { 4000, 8000, 1 }, { 400, 900, 2 }, { 4000, 8000, 3 } };
        for (int i = 0; i < handed.size(); ++i) {
            const WorkerJob sent = handed.at(i).at(0).value<WorkerJob>();
            QCOMPARE((QList<int>{ sent.idleTimeoutMs, sent.answerDeadlineMs, int(sent.generation) }),
                     expected.at(i));
            QCOMPARE(sent.payload, QByteArray("$DeviceState$$gs$$sc$"));
            QCOMPARE(sent.pinBlock, QByteArray("$PW$1234\r\n"));
            QCOMPARE(sent.address, QStringLiteral("127.0.0.1"));
            QCOMPARE(sent.port, 30000);
        }
    }

    // The queue per device: a job finds the oldest command of its own device; the
    // request on the wire is matched by identity, so a reply removes the command it
    // answers even when an equal command of the same device waits behind it or the
    // commands ahead of it left the queue.
    void queueIdentityAndWire()
    {
        PollScheduler s;
        s.appendCommand("$x$", 1);
        s.appendCommand("$y$", 0);
        s.appendCommand("$y$", 0);
        QCOMPARE(s.firstCommandFor(0), 1);
        QCOMPARE(s.firstCommandFor(3), -1);
        QVERIFY(!s.isOnlyCommandFor(0));
        s.beginJob(WorkerJob(), 0, QString());
        s.markOnWire("$y$", 1);
        const quint64 onWire = s.commandOnWire();
        QCOMPARE(onWire, s.commands().at(1).id);
        QVERIFY(s.commands().at(1).id != s.commands().at(2).id);
        s.removeCommandAt(0);
        QCOMPARE(s.indexOfCommand(onWire), 0);
        const quint64 changes = s.wireChanges();
        s.clearOnWire();
        QVERIFY(s.wireChanges() != changes);
        QCOMPARE(s.commandOnWire(), quint64(0));
        QCOMPARE(s.indexOfCommand(quint64(0)), -1);
        // A request that is not queued (an export page) is on the wire without a command.
        s.markOnWire("$History$0$gs$$sc$", -1);
        QVERIFY(s.requestOnWire());
        QCOMPARE(s.commandOnWire(), quint64(0));
        QCOMPARE(s.payloadOnWire(), QByteArray("$History$0$gs$$sc$"));
    }

    // Only the command on the wire whose bytes the worker wrote counts as written; an
    // equal command waiting behind it does not, a report of other bytes (a request that
    // left the wire meanwhile) marks nothing, and the mark outlives the job.
    void writtenMarksTheCommandOnTheWire()
    {
        PollScheduler s;
        s.appendCommand("$do$2\r$pl$0\r$do$$sc$", 0);
        s.appendCommand("$do$2\r$pl$0\r$do$$sc$", 0);
        s.appendCommand("$wrmm$00800000a5a5$ws$$sc$", 0);
        s.beginJob(WorkerJob(), 0, QString());
        s.markOnWire("$do$2\r$pl$0\r$do$$sc$", 0);
        s.markWritten("$wrmm$00800000a5a5$ws$$sc$");
        for (const PollScheduler::Command &c : s.commands())
            QVERIFY(!c.written);
        s.markWritten("$do$2\r$pl$0\r$do$$sc$");
        QCOMPARE(s.commands().at(0).written, true);
        QCOMPARE(s.commands().at(1).written, false);
        QCOMPARE(s.commands().at(2).written, false);
        s.finishJob();
        QCOMPARE(s.commands().at(0).written, true);
        // nothing on the wire: a late report marks nothing
        s.markWritten("$do$2\r$pl$0\r$do$$sc$");
        QCOMPARE(s.commands().at(1).written, false);
    }

    // A reorder moves the cursor, the jump and the running job with their devices, and
    // the queued commands with theirs; a removal drops the removed device's commands
    // and moves the devices behind it up, and the running job of the removed device
    // keeps knowing it has no device.
    void devicesMoveAndLeave()
    {
        PollScheduler s;
        s.appendCommand("for A", 0);
        s.appendCommand("for B", 1);
        s.appendCommand("for C", 2);
        s.setCursor(1);
        s.setNextRead(0);
        s.beginJob(WorkerJob(), 1, QStringLiteral("B"));

        s.followDeviceSwap(0, 1);
        s.swapCommandDevices(0, 1);
        QCOMPARE(s.cursor(), 0);
        QCOMPARE(s.nextRead(), 1);
        QCOMPARE(s.jobDevice(), 0);
        QList<int> devices;
        for (const auto &c : s.commands())
            devices << c.device;
        QCOMPARE(devices, (QList<int>{ 1, 0, 2 }));

        s.followDeviceRemoval(0);
        QCOMPARE(s.dropCommandsOfDevice(0), 1);
        QVERIFY(s.jobDeviceKnown());
        QCOMPARE(s.jobDevice(), -1);
        QCOMPARE(s.nextRead(), 0);
        QList<QByteArray> left;
        devices.clear();
        for (const auto &c : s.commands()) {
            left << c.bytes;
            devices << c.device;
        }
        QCOMPARE(left, (QList<QByteArray>{ "for A", "for C" }));
        QCOMPARE(devices, (QList<int>{ 0, 1 }));
    }

    // After n failed cycles in a row a device waits 2^(n-1) cycles, or a minute at
    // most, for its next attempt.
    void backoffRule_data()
    {
        QTest::addColumn<int>("failed");
        QTest::addColumn<int>("cyclesSince");
        QTest::addColumn<int>("msSince");
        QTest::addColumn<bool>("due");
        QTest::newRow("never failed") << 0 << 0 << 0 << true;
        QTest::newRow("1 failed cycle, same cycle") << 1 << 0 << 500 << false;
        QTest::newRow("1 failed cycle, next cycle") << 1 << 1 << 500 << true;
        QTest::newRow("2 failed cycles, next cycle") << 2 << 1 << 500 << false;
        QTest::newRow("2 failed cycles, second cycle") << 2 << 2 << 500 << true;
        QTest::newRow("3 failed cycles, third cycle") << 3 << 3 << 500 << false;
        QTest::newRow("3 failed cycles, fourth cycle") << 3 << 4 << 500 << true;
        QTest::newRow("10 failed cycles, 100 cycles") << 10 << 100 << 59999 << false;
        QTest::newRow("10 failed cycles, a minute") << 10 << 1 << 60000 << true;
        QTest::newRow("many failed cycles, a minute") << 5000 << 1 << 60000 << true;
        QTest::newRow("many failed cycles, same cycle") << 5000 << 0 << 1000 << false;
    }

    void backoffRule()
    {
        QFETCH(int, failed);
        QFETCH(int, cyclesSince);
        QFETCH(int, msSince);
        QFETCH(bool, due);
        QCOMPARE(PollScheduler::backoffDue(failed, quint64(cyclesSince), msSince), due);
    }

    // A failing device is held back by cycles; it follows its device through swaps
    // and removals, and an answer, the user or a reset lets it be tried at once.
    void failingDevicesAreHeldBackByCycles()
    {
        PollScheduler s;
        s.countCycle();
        QVERIFY(s.deviceDue(2));
        s.noteDeviceFailed(2);
        QVERIFY(!s.deviceDue(2));   // not again in the same cycle
        s.countCycle();
        QVERIFY(s.deviceDue(2));
        s.noteDeviceFailed(2);
        s.countCycle();
        QVERIFY(!s.deviceDue(2));   // two failed cycles: every second cycle
        s.countCycle();
        QVERIFY(s.deviceDue(2));
        QCOMPARE(s.failedCycles(2), 2);

        s.followDeviceSwap(2, 0);
        QCOMPARE(s.failedCycles(0), 2);
        QCOMPARE(s.failedCycles(2), 0);
        s.followDeviceRemoval(0);   // the failing device leaves the list
        QCOMPARE(s.failedCycles(0), 0);
        s.noteDeviceFailed(3);
        s.followDeviceRemoval(1);
        QCOMPARE(s.failedCycles(2), 1);
        QCOMPARE(s.failedCycles(3), 0);
        s.noteDeviceAnswered(2);
        QCOMPARE(s.failedCycles(2), 0);
        s.noteDeviceFailed(4);
        s.forgetAllFailures();
        QVERIFY(s.deviceDue(4));
    }

    // A change on the wire when the queue is emptied (the user's step) or its device is
    // removed keeps its answer; the commands behind it leave at once, not sent, with that
    // cause. Without an answer it leaves at the job's end: unanswered when the worker
    // wrote it, else not sent (handed to the worker is not written).
    void changeOnTheWireKeepsItsAnswer_data()
    {
        QTest::addColumn<QString>("step");      // "clear" or "remove"
        QTest::addColumn<QString>("end");       // "answer", "written", "handed", "failed"
        QTest::addColumn<QStringList>("fates");
        QTest::newRow("cleared, answered") << "clear" << "answer"
                                           << QStringList{ "2 notSent userStep 0", "1 accepted  0" };
        QTest::newRow("cleared, written, job ends") << "clear" << "written"
                                                    << QStringList{ "2 notSent userStep 0", "1 unanswered device 0" };
        QTest::newRow("cleared, never written, job killed") << "clear" << "handed"
                                                            << QStringList{ "2 notSent userStep 0", "1 notSent userStep 0" };
        QTest::newRow("cleared, never written, connect failed") << "clear" << "failed"
                                                                << QStringList{ "2 notSent userStep 0", "1 notSent device 0" };
        QTest::newRow("removed, answered") << "remove" << "answer"
                                           << QStringList{ "2 notSent removed -1", "1 accepted  -1" };
        QTest::newRow("removed, written, job ends") << "remove" << "written"
                                                    << QStringList{ "2 notSent removed -1", "1 unanswered device -1" };
    }
    void changeOnTheWireKeepsItsAnswer()
    {
        QFETCH(QString, step);
        QFETCH(QString, end);
        QFETCH(QStringList, fates);
        const QByteArray stop = "$do$2\r$pl$0\r$do$$sc$";
        const QByteArray write = "$wrmm$00800000a5a5$ws$$sc$";
        PollScheduler s;
        QStringList said;
        connect(&s, &PollScheduler::commandLeft, this, [&said](const PollScheduler::Command &c, PollScheduler::Fate f) {
            said << QStringLiteral("%1 %2 %3 %4").arg(c.id).arg(QLatin1String(PollScheduler::fateName(f)),
                                                             QLatin1String(PollScheduler::causeName(c.cause))).arg(c.device);
        });
        s.appendCommand(stop, 0, QStringLiteral("Pond"));
        s.appendCommand(write, 0, QStringLiteral("Pond"));
        s.beginJob(WorkerJob(), 0, QStringLiteral("Pond"));
        s.markOnWire(stop, 0, true);
        if (end == QLatin1String("answer") || end == QLatin1String("written"))
            s.markWritten(stop);
        if (step == QLatin1String("clear")) {
            s.clearCommands();
        } else {
            s.followDeviceRemoval(0);
            s.dropCommandsOfDevice(0);
        }
        QCOMPARE(said, fates.mid(0, 1));
        QVERIFY(s.changeOnWire());
        QCOMPARE(s.commandOnWire(), quint64(1));
        if (end == QLatin1String("answer")) {
            QVERIFY(s.settleCommand(1, PollScheduler::Fate::Accepted, PollScheduler::Cause::None));
            QVERIFY(!s.settleCommand(1, PollScheduler::Fate::Accepted, PollScheduler::Cause::None));
            s.finishJob();
        } else {
            if (end == QLatin1String("failed"))
                s.noteTimeOut();
            s.finishJob();
        }
        QCOMPARE(said, fates);
        s.finishJob();
        QCOMPARE(said, fates);   // said once
        // Devices whose change was not confirmed are to be read again, once each.
        const QList<int> again = s.takeDevicesToReadAgain();
        QCOMPARE(again, step == QLatin1String("clear") ? QList<int>{ 0 } : QList<int>{});
        QVERIFY(s.takeDevicesToReadAgain().isEmpty());
    }

    // A jump asked for is taken once.
    void nextReadIsTakenOnce()
    {
        PollScheduler s;
        int index = -1;
        QVERIFY(!s.takeNextRead(index));
        s.setNextRead(3);
        s.setNextReadPending(true);
        QVERIFY(s.takeNextRead(index));
        QCOMPARE(index, 3);
        QVERIFY(!s.nextReadIsPending());
        QVERIFY(!s.takeNextRead(index));
    }
};

QTEST_GUILESS_MAIN(TestPollScheduler)
#include "tst_pollscheduler.moc"
