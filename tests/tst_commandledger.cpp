// The one place that says what became of a queued command: every way out of the
// scheduler's queue, written or not, gives one fate with the device the command was
// queued for, and the pause of all feeders settles from those fates and ends once
// with its result. Plain objects: a scheduler, a ledger, no sockets.
#include "feederrunlines.h"
#include <QSignalSpy>
#include <QTest>

#include "commandledger.h"
#include "pollscheduler.h"

namespace {

// Register 64 := 18, and a state read (no fate).
const QByteArray kWrite = "$wrmm$004000000012$ws$$sc$";
const QByteArray kRead = "$DeviceState$$gs$$sc$";
// Action 17 (a feeder pause) on output `slot` for 600 s: slot * 2^24 + 600.
QByteArray pause(int slot)
{
    return "$do$17\r$pl$" + QByteArray::number(qint64(slot) * 16777216 + 600) + "\r$do$$sc$";
}

// A scheduler wired to a ledger, as the controller wires them.
struct Bench
{
    PollScheduler scheduler;
    CommandLedger ledger;
    QList<QVariantMap> fates;
    QList<QVariantMap> results;
    Bench()
    {
        QObject::connect(&scheduler, &PollScheduler::commandLeft, &ledger, &CommandLedger::commandLeft);
        QObject::connect(&ledger, &CommandLedger::fate, &ledger, [this](const QVariantMap &f) { fates.append(f); });
        QObject::connect(&ledger, &CommandLedger::runEnded, &ledger,
                         [this](const QVariantMap &r) { results.append(r); });
    }
    quint64 queue(const QByteArray &bytes, int device)
    {
        scheduler.appendCommand(bytes, device, QStringLiteral("Pond %1").arg(device));
        return scheduler.newestCommandId();
    }
    // The command `id` goes as far as `reached`: "queued", "handed" (a job took it),
    // "written" (the worker wrote it), "ended" (handed, and its job ended without
    // writing it).
    void reach(quint64 id, const QString &reached)
    {
        if (reached == QLatin1String("queued"))
            return;
        const int i = scheduler.indexOfCommand(id);
        scheduler.beginJob(WorkerJob(), scheduler.commands().at(i).device, QString());
        scheduler.markOnWire(scheduler.commands().at(i).bytes, i, true);
        if (reached == QLatin1String("written"))
            scheduler.markWritten(scheduler.commands().at(i).bytes);
        if (reached == QLatin1String("ended"))
            scheduler.finishJob();
    }
};

QString fateLine(const QVariantMap &f)
{
    return QStringLiteral("%1 %2 %3").arg(f.value(QStringLiteral("device")).toInt())
        .arg(f.value(QStringLiteral("deviceName")).toString(), f.value(QStringLiteral("fate")).toString());
}


} // namespace

class TestCommandLedger : public QObject
{
    Q_OBJECT

private slots:
    // A write queued for "Pond 1" (of three devices, with a read beside it) leaves the
    // queue one way after it got as far as `reached`: one fate, with the device it was
    // queued for ("device name fate"), none for the read.
    void everyWayOutSaysOneFate_data()
    {
        QTest::addColumn<QString>("reached");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("expected");

        QTest::newRow("confirmed") << "written" << "accepted" << "1 Pond 1 accepted";
        QTest::newRow("refused") << "written" << "refused" << "1 Pond 1 refused";
        QTest::newRow("dropped after it was written") << "written" << "removed" << "1 Pond 1 unanswered";
        QTest::newRow("dropped before it went out") << "queued" << "removed" << "1 Pond 1 notSent";
        // handed to the worker, which may write it any moment (the job still connects):
        // it keeps its answer; its job ends without writing it: not sent
        QTest::newRow("queue cleared while its job connects") << "handed" << "cleared" << "1 Pond 1 notSent";
        QTest::newRow("queue cleared after a job that never wrote it") << "ended" << "cleared"
                                                                       << "1 Pond 1 notSent";
        QTest::newRow("queue cleared, written") << "written" << "cleared" << "1 Pond 1 unanswered";
        QTest::newRow("queue cleared, never sent") << "queued" << "cleared" << "1 Pond 1 notSent";
        // its device leaves the list: no index any more, its own name
        QTest::newRow("its device removed") << "queued" << "device removed" << "-1 Pond 1 notSent";
        QTest::newRow("its device removed while its job connects") << "handed" << "device removed"
                                                                   << "-1 Pond 1 notSent";
        QTest::newRow("its device missing from the list") << "queued" << "device missing" << "-1 Pond 1 notSent";
        // the list changes around it: the index follows its device
        QTest::newRow("the device before it removed") << "queued" << "first removed, cleared"
                                                       << "0 Pond 1 notSent";
        QTest::newRow("moved down") << "queued" << "swapped, cleared" << "2 Pond 1 notSent";
        QTest::newRow("renamed") << "written" << "renamed, cleared" << "1 Koi unanswered";
    }
    void everyWayOutSaysOneFate()
    {
        QFETCH(QString, reached);
        QFETCH(QString, way);
        QFETCH(QString, expected);
        Bench b;
        const quint64 id = b.queue(kWrite, 1);
        b.queue(kRead, 1);
        b.reach(id, reached);
        const int at = b.scheduler.indexOfCommand(id);
        if (way == QLatin1String("accepted"))
            b.scheduler.settleCommandAt(at, PollScheduler::Fate::Accepted);
        else if (way == QLatin1String("refused"))
            b.scheduler.settleCommandAt(at, PollScheduler::Fate::Refused);
        else if (way == QLatin1String("removed"))
            b.scheduler.removeCommandAt(at);
        else if (way == QLatin1String("device removed"))
            b.scheduler.dropCommandsOfDevice(1);
        else if (way == QLatin1String("device missing"))
            b.scheduler.dropCommandsUnless([](int device) { return device < 1; });
        else if (way.startsWith(QLatin1String("first removed")))
            b.scheduler.dropCommandsOfDevice(0);
        else if (way.startsWith(QLatin1String("swapped")))
            b.scheduler.swapCommandDevices(1, 2);
        else if (way.startsWith(QLatin1String("renamed")))
            b.scheduler.renameCommandDevice(1, QStringLiteral("Koi"));
        if (way.endsWith(QLatin1String("cleared")))
            b.scheduler.clearCommands();
        QVERIFY(b.scheduler.indexOfCommand(id) < 0);
        // (A write on the wire waits for its answer, or its job's end.)
        b.scheduler.finishJob();

        QCOMPARE(b.fates.size(), 1);
        QCOMPARE(b.fates.first().value(QStringLiteral("id")).toDouble(), double(id));
        QCOMPARE(fateLine(b.fates.first()), expected);
        QCOMPARE(b.fates.first().value(QStringLiteral("kind")).toString(), QStringLiteral("write"));
        // Whatever happens to the queue later, the command has had its fate.
        b.scheduler.clearCommands();
        b.scheduler.finishJob();
        QCOMPARE(b.fates.size(), 1);
    }

    // A pause of all feeders over "Pond 0" (feeders 2 and 6) and "Pond 1" (feeder 1):
    // `steps` happen in order; the run ends once, with `result`, after the step
    // `endsAfter` (counted from 1; 0: it has not ended). `told`: the devices said
    // settled on their own before that (a run ended early tells the rest in its result).
    void runSettlesAndEndsOnce_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("endsAfter");
        QTest::addColumn<QStringList>("result");
        QTest::addColumn<int>("told");
        // Steps: "take 0" (the run takes the device and queues its pauses), "all taken",
        // "ok 0/2" / "er 0/2" / "pin 0/2" (the device answers the pause of output 2:
        // confirmed, refused, refused for the saved PIN),
        // "write 0/2" (the pause goes out on a job), "job end", "clear" (the queue is
        // cleared), "remove 0" (the device leaves the list), "end" (the run is ended
        // early; Pond 1 is still to take unless taken), "new run", "rename 0" (the
        // device is offered to the run again under another name).
        QTest::newRow("every pause confirmed")
            << QStringList{ "take 0", "ok 0/2", "ok 0/6", "take 1", "all taken", "ok 1/1" } << 6
            << QStringList{ "Pond 0 confirmed: 2 confirmed, 6 confirmed", "Pond 1 confirmed: 1 confirmed" } << 2;
        QTest::newRow("the last device answers after it was taken last")
            << QStringList{ "take 0", "take 1", "all taken", "ok 1/1", "er 0/6", "ok 0/2" } << 6
            << QStringList{ "Pond 0 mixed: 2 confirmed, 6 refused", "Pond 1 confirmed: 1 confirmed" } << 2;
        // a refusal of the saved PIN is told apart from another refusal
        QTest::newRow("every pause refused for the PIN")
            << QStringList{ "take 0", "pin 0/2", "pin 0/6", "take 1", "all taken", "ok 1/1" } << 6
            << QStringList{ "Pond 0 refused: 2 refused (PIN), 6 refused (PIN)", "Pond 1 confirmed: 1 confirmed" } << 2;
        QTest::newRow("one pause refused for the PIN, the other refused")
            << QStringList{ "take 0", "take 1", "all taken", "er 0/2", "pin 0/6", "pin 1/1" } << 6
            << QStringList{ "Pond 0 refused: 2 refused, 6 refused (PIN)", "Pond 1 refused: 1 refused (PIN)" } << 2;
        QTest::newRow("refresh: the pause on the wire answered, the rest cleared")
            << QStringList{ "take 0", "write 0/2", "ok 0/2", "clear", "end" } << 5
            << QStringList{ "Pond 0 mixed: 2 confirmed, 6 notSent", "Pond 1 notSent: 1 notSent" } << 1;
        QTest::newRow("refresh while the first pause connects, never written")
            << QStringList{ "take 0", "write 0/2", "clear", "end", "job end" } << 5
            << QStringList{ "Pond 0 notSent: 2 notSent, 6 notSent", "Pond 1 notSent: 1 notSent" } << 0;
        QTest::newRow("a job that never wrote its pause ends, then the queue is cleared")
            << QStringList{ "take 0", "write 0/2", "job end", "clear", "end" } << 5
            << QStringList{ "Pond 0 notSent: 2 notSent, 6 notSent", "Pond 1 notSent: 1 notSent" } << 1;
        QTest::newRow("ended early: the pause on the wire keeps its answer")
            << QStringList{ "take 0", "write 0/2", "end", "ok 0/2" } << 4
            << QStringList{ "Pond 0 mixed: 2 confirmed, 6 notSent", "Pond 1 notSent: 1 notSent" } << 0;
        // the pause still queued leaves as the run ends: said in the result only
        QTest::newRow("ended early: the last pause dropped")
            << QStringList{ "take 0", "write 0/2", "ok 0/2", "end" } << 4
            << QStringList{ "Pond 0 mixed: 2 confirmed, 6 notSent", "Pond 1 notSent: 1 notSent" } << 0;
        QTest::newRow("its device removed")
            << QStringList{ "take 0", "remove 0", "end" } << 3
            << QStringList{ "Pond 0 notSent: 2 notSent, 6 notSent", "Pond 1 notSent: 1 notSent" } << 1;
        QTest::newRow("stopped before any pause went out") << QStringList{ "end" } << 1
                                                           << QStringList{ "Pond 0 notSent: 2 notSent, 6 notSent",
                                                                           "Pond 1 notSent: 1 notSent" } << 0;
        // the controller ends the run before the next one begins: the pause on the wire
        // keeps its answer, which comes while the next run goes on
        QTest::newRow("a new run started while a pause waits for its answer")
            << QStringList{ "take 0", "take 1", "write 0/2", "ok 0/6", "end", "new run", "ok 0/2" } << 7
            << QStringList{ "Pond 0 confirmed: 2 confirmed, 6 confirmed", "Pond 1 notSent: 1 notSent" } << 0;
        QTest::newRow("a device renamed during the run is taken once")
            << QStringList{ "take 0", "rename 0", "all taken", "ok 0/2", "ok 0/6" } << 5
            << QStringList{ "Pond 0 confirmed: 2 confirmed, 6 confirmed" } << 1;
        QTest::newRow("no device has a feeder") << QStringList{ "all taken" } << 1 << QStringList{} << 0;
        QTest::newRow("still waiting for an answer")
            << QStringList{ "take 0", "take 1", "all taken", "ok 0/2", "ok 0/6" } << 0 << QStringList{} << 1;
    }
    void runSettlesAndEndsOnce()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, endsAfter);
        QFETCH(QStringList, result);
        QFETCH(int, told);
        Bench b;
        // the devices by the keys the run knows them by
        const QList<CommandLedger::Device> devices{
            { 10, QStringLiteral("Pond 0"), { { 2, QStringLiteral("Futter links") }, { 6, QString() } } },
            { 11, QStringLiteral("Pond 1"), { { 1, QStringLiteral("Futter") } } } };
        QSignalSpy started(&b.ledger, &CommandLedger::runStarted);
        QSignalSpy settled(&b.ledger, &CommandLedger::deviceSettled);
        const double run = b.ledger.beginRun(17, 600);
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().first().toDouble(), run);
        QVERIFY(b.ledger.runActive());

        QHash<QString, quint64> ids;   // "0/2" -> the pause's command id
        int endedAt = 0;
        for (int i = 0; i < steps.size(); ++i) {
            const QStringList parts = steps.at(i).split(QLatin1Char(' '));
            const QString what = parts.first();
            const QString arg = parts.value(1);
            if (what == QLatin1String("take")) {
                const int device = arg.toInt();
                const CommandLedger::Device &taken = devices.at(device);
                QVERIFY(b.ledger.takeDevice(taken));
                QVERIFY(!b.ledger.takeDevice(taken));   // once in a run
                QVERIFY(b.ledger.took(taken.key));
                for (const CommandLedger::Feeder &f : taken.feeders) {
                    const quint64 id = b.queue(pause(f.slot), device);
                    b.ledger.bindPause(taken.key, f.slot, id);
                    ids.insert(QStringLiteral("%1/%2").arg(device).arg(f.slot), id);
                }
            } else if (what == QLatin1String("all") && arg == QLatin1String("taken")) {
                b.ledger.noteAllTaken();
            } else if (what == QLatin1String("ok") || what == QLatin1String("er") || what == QLatin1String("pin")) {
                b.scheduler.settleCommandAt(b.scheduler.indexOfCommand(ids.value(arg)),
                                            what == QLatin1String("ok") ? PollScheduler::Fate::Accepted
                                                                        : PollScheduler::Fate::Refused,
                                            what == QLatin1String("pin") ? PollScheduler::Cause::Pin
                                                                         : PollScheduler::Cause::Device);
            } else if (what == QLatin1String("write")) {
                b.reach(ids.value(arg), QStringLiteral("handed"));
            } else if (what == QLatin1String("job")) {
                b.scheduler.finishJob();
            } else if (what == QLatin1String("clear")) {
                b.scheduler.clearCommands();
            } else if (what == QLatin1String("remove")) {
                b.scheduler.dropCommandsOfDevice(arg.toInt());
            } else if (what == QLatin1String("end")) {
                // ended early as the controller ends it: its pauses still queued leave,
                // the devices it did not take yet are listed
                QList<CommandLedger::Device> untaken;
                for (const CommandLedger::Device &device : devices)
                    if (!b.ledger.took(device.key))
                        untaken.append(device);
                b.ledger.endRun(b.scheduler, untaken);
            } else if (what == QLatin1String("new")) {
                QCOMPARE(b.ledger.beginRun(17, 600), run + 1);
            } else if (what == QLatin1String("rename")) {
                // the device keeps its key under another name: the run took it already
                QVERIFY(!b.ledger.takeDevice({ devices.at(arg.toInt()).key, QStringLiteral("Koi"),
                                               devices.at(arg.toInt()).feeders }));
            }
            if (!b.results.isEmpty() && endedAt == 0)
                endedAt = i + 1;
        }
        QCOMPARE(endedAt, endsAfter);
        QCOMPARE(b.results.size(), endsAfter > 0 ? 1 : 0);
        if (endsAfter == 0)
            return;
        const QVariantMap ended = b.results.first();
        QCOMPARE(ended.value(QStringLiteral("run")).toDouble(), run);
        QCOMPARE(feederRunLines(ended), result);
        // a device it took was said settled once, before the run ended (one still to take
        // was never named, and has no result of its own)
        QCOMPARE(settled.size(), told);
        // the output names travel with the fates
        if (!result.isEmpty() && result.first().startsWith(QLatin1String("Pond 0"))) {
            const QVariantMap first = ended.value(QStringLiteral("devices")).toList().first().toMap();
            QCOMPARE(first.value(QStringLiteral("feeders")).toList().first().toMap().value(QStringLiteral("name")),
                     QVariant(QStringLiteral("Futter links")));
        }
        // Later news changes nothing: the queue emptied, the run ended again (a run
        // started last ends with it, once).
        const bool another = steps.contains(QStringLiteral("new run"));
        b.scheduler.clearCommands();
        b.ledger.endRun(b.scheduler, {});
        b.ledger.endRun(b.scheduler, {});
        QCOMPARE(b.results.size(), another ? 2 : 1);
        QVERIFY(!b.ledger.runActive());
    }
};

QTEST_GUILESS_MAIN(TestCommandLedger)
#include "tst_commandledger.moc"
