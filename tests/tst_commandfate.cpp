// The fate of every write and action the controller queues, told once per command
// with the device and the command it belongs to, and the rule that a write or action
// that went out is never written again, whatever ends its job. Real controller, real
// worker thread, simulated devices on 127.0.0.1.
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "devicesim.h"
#include "loopbackdevice.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "testlog.h"

using A = OrvaneTestAccess;

namespace {

constexpr int kBound = 60000;
const QByteArray kState = "$DeviceState$$gs$$sc$";
// Register 64 := 18.
const QByteArray kWrite64 = "$wrmm$004000000012$ws$$sc$";
// Action 2 (the stop button), payload 0.
const QByteArray kStop = "$do$2\r$pl$0\r$do$$sc$";
// Action 16 (an output off for a while) on output 3 for 60 s: 3 * 2^24 + 60.
const QByteArray kOutput3Off = "$do$16\r$pl$50331708\r$do$$sc$";

// Every commandFate, in order.
struct Fates
{
    QList<QVariantMap> all;
    void attach(Orvane &o)
    {
        QObject::connect(&o, &Orvane::commandFate, &o, [this](const QVariantMap &f) { all.append(f); });
    }
    QVariantMap of(double id) const
    {
        for (const QVariantMap &f : all)
            if (f.value(QStringLiteral("id")).toDouble() == id)
                return f;
        return {};
    }
    int countOf(double id) const
    {
        int n = 0;
        for (const QVariantMap &f : all)
            n += f.value(QStringLiteral("id")).toDouble() == id ? 1 : 0;
        return n;
    }
};

QVariantMap fate(double id, int device, const QString &name, const QString &kind, int slot, const QString &what,
                 const QString &cause)
{
    return QVariantMap{ { QStringLiteral("id"), id },       { QStringLiteral("device"), device },
                        { QStringLiteral("deviceName"), name }, { QStringLiteral("kind"), kind },
                        { QStringLiteral("slot"), slot },   { QStringLiteral("fate"), what },
                        { QStringLiteral("cause"), cause } };
}

// `n` simulated devices in one list, the first shown in the device window (polled
// alone), and a controller whose own timers start no cycle.
// A watchdog that a slowed answer of a few seconds never meets, for the tests that hold
// a job open with one (the default's margin over 3 s is too thin on a loaded machine).
constexpr int kPatientIdleMs = 20000;
constexpr int kPatientAnswerMs = 30000;

struct Devices
{
    DeviceSimulatorGroup group;
    QScopedPointer<Orvane> o;
    Fates fates;
    bool start(int n, int idleMs = 0, int answerMs = 0)
    {
        if (!group.start(n))
            return false;
        o.reset(new Orvane);
        o->startRefreshTimer(0);
        ts::setWatchdog(*o, idleMs, answerMs);
        for (int i = 0; i < n; ++i)
            ts::addDevice(*o, QStringLiteral("Pond %1").arg(i), group.device(i)->port());
        fates.attach(*o);
        return true;
    }
    // The shown device has been read once and no job runs.
    bool showFirst()
    {
        ts::showDevice(*o, 0);
        o->refreshDeviceState();
        return QTest::qWaitFor([this]() { return !A::busy(*o) && group.device(0)->commands().contains(kState); },
                               kBound);
    }
};

} // namespace

class TestCommandFate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void cleanup() { QSettings(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp")).clear(); }

    // A write the device confirms and a per-slot action it refuses: each has one fate
    // with its id, device, kind and slot; the reads around them have none; the ids are
    // the ones lastCommandId counted.
    void acceptedAndRefusedCommandsHaveOneFateEach()
    {
        Devices f;
        QVERIFY(f.start(1));
        DeviceSimulator *sim = f.group.device(0);
        Orvane &o = *f.o;
        sim->setCannedReply(kOutput3Off, "$ER$");
        QVERIFY(f.showFirst());
        QVERIFY(f.fates.all.isEmpty());   // the state reads have no fate
        // the reads were queued, and counted as commands, not as changes
        QVERIFY(o.lastCommandId() > 0);
        QCOMPARE(o.lastChangeId(), 0.0);

        const double before = o.lastCommandId();
        o.writeMemoryMapRegister(64, 18);
        o.on_sendActionCommand_clicked(16, (3 << 24) + 60);
        QCOMPARE(o.lastCommandId(), before + 2);
        QCOMPARE(o.lastChangeId(), before + 2);

        QTRY_COMPARE_WITH_TIMEOUT(f.fates.all.size(), 2, kBound);
        QCOMPARE(f.fates.of(before + 1), fate(before + 1, 0, QStringLiteral("Pond 0"), QStringLiteral("write"), -1,
                                              QStringLiteral("accepted"), QString()));
        QCOMPARE(f.fates.of(before + 2), fate(before + 2, 0, QStringLiteral("Pond 0"), QStringLiteral("action"), 3,
                                              QStringLiteral("refused"), QStringLiteral("device")));
        QCOMPARE(sim->commands().count(kWrite64), 1);
        QCOMPARE(sim->commands().count(kOutput3Off), 1);

        // Another read of the device: no further fate.
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o), kBound);
        const int states = int(sim->commands().count(kState));
        o.refreshDeviceState();
        QTRY_VERIFY_WITH_TIMEOUT(sim->commands().count(kState) > states && !A::busy(o), kBound);
        QCOMPARE(f.fates.all.size(), 2);
    }

    // A device that goes silent just after a change reached it: the change is told as
    // unanswered, the write behind it as never sent; one fate each.
    void unansweredAndNotSentCommandsHaveOneFateEach()
    {
        Devices f;
        QVERIFY(f.start(2, 500, 1000));
        DeviceSimulator *sim = f.group.device(0);
        Orvane &o = *f.o;
        QVERIFY(f.showFirst());

        sim->setSilence(2500);
        sim->setFaultMode(DeviceSimulator::SilentAfterChange);
        const double before = o.lastCommandId();
        o.on_Stop_pushButton_clicked();
        o.writeMemoryMapRegister(64, 18);
        QCOMPARE(o.lastCommandId(), before + 2);

        QTRY_COMPARE_WITH_TIMEOUT(f.fates.all.size(), 2, kBound);
        QCOMPARE(f.fates.of(before + 1), fate(before + 1, 0, QStringLiteral("Pond 0"), QStringLiteral("action"), -1,
                                              QStringLiteral("unanswered"), QStringLiteral("device")));
        QCOMPARE(f.fates.of(before + 2), fate(before + 2, 0, QStringLiteral("Pond 0"), QStringLiteral("write"), -1,
                                              QStringLiteral("notSent"), QStringLiteral("device")));
        QTRY_VERIFY_WITH_TIMEOUT(!sim->isSilent(), kBound);
        sim->setFaultMode(DeviceSimulator::None);
        const int states = int(sim->commands().count(kState));
        o.refreshDeviceState();
        QTRY_VERIFY_WITH_TIMEOUT(sim->commands().count(kState) > states && !A::busy(o), kBound);
        QCOMPARE(f.fates.all.size(), 2);
        QCOMPARE(sim->commands().count(kStop), 1);
        QVERIFY(!sim->commands().contains(kWrite64));
    }

    // Commands that leave the queue unsent in other ways (the device is removed from
    // the list, the queue is cleared) are told as not sent, with the device they were
    // queued for.
    void droppedQueueTellsEachCommandAsNotSent()
    {
        Devices f;
        QVERIFY(f.start(2));
        Orvane &o = *f.o;
        ts::showOnly(o, 1);
        A::busy(o) = true;   // nothing goes out: the commands stay queued
        const double before = o.lastCommandId();
        o.writeMemoryMapRegister(64, 18);
        A::queueCommand(o, kState, 1);
        A::queueCommand(o, kStop, 0);
        ts::clearQueue(o);
        A::busy(o) = false;
        QCOMPARE(f.fates.all.size(), 2);
        QCOMPARE(f.fates.of(before + 1), fate(before + 1, 1, QStringLiteral("Pond 1"), QStringLiteral("write"), -1,
                                              QStringLiteral("notSent"), QStringLiteral("userStep")));
        QCOMPARE(f.fates.of(before + 3), fate(before + 3, 0, QStringLiteral("Pond 0"), QStringLiteral("action"), -1,
                                              QStringLiteral("notSent"), QStringLiteral("userStep")));
    }

    // A write or action whose answer is on its way when its job is ended (the user's
    // refresh, the device window shown again, the refresh timer closing the cycle, a
    // reset of the polling state) reaches the device once: it is never written again by
    // the next job, and its one fate is the device's answer: confirmed.
    void changeAwaitingItsAnswerIsNotWrittenAgain_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("refresh") << QStringLiteral("refresh");
        QTest::newRow("device window shown") << QStringLiteral("window");
        QTest::newRow("cycle end") << QStringLiteral("cycle");
        QTest::newRow("reset") << QStringLiteral("reset");
    }
    void changeAwaitingItsAnswerIsNotWrittenAgain()
    {
        QFETCH(QString, ending);
        Devices f;
        // a watchdog far beyond the slow answers below: on a loaded machine the 1.5 s
        // answer must not count as no answer
        QVERIFY(f.start(1, kPatientIdleMs, kPatientAnswerMs));
        DeviceSimulator *sim = f.group.device(0);
        Orvane &o = *f.o;
        QSignalSpy asked(sim, &DeviceSimulator::requestReceived);
        if (ending == QLatin1String("cycle")) {
            ts::openSlot(o, 0);   // the device's screen is shown, every device polled
            ts::cycleStart(o);   // the polling cycle, all devices
            QVERIFY(A::busy(o));
        } else {
            QVERIFY(f.showFirst());
        }
        // Answers take 1.5 s from now on, well within the answer time.
        sim->setSlowAnswerDelay(1500);
        sim->setFaultMode(DeviceSimulator::SlowAnswer);
        if (!A::busy(o))
            o.refreshDeviceState();
        QTRY_VERIFY_WITH_TIMEOUT(sim->commands().contains(kState), kBound);

        const double id = o.lastCommandId() + 1;
        o.on_Stop_pushButton_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(sim->commands().contains(kStop), kBound);
        // The stop waits for its answer: the job is ended now.
        if (ending == QLatin1String("refresh"))
            o.refreshDeviceState();
        else if (ending == QLatin1String("window"))
            o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindow);
        else if (ending == QLatin1String("reset"))
            o.resetDeviceState();
        else
            ts::cycleStart(o);

        QTRY_COMPARE_WITH_TIMEOUT(f.fates.countOf(id), 1, kBound);
        // The device is read again after that, and nothing writes the stop again.
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o), kBound);
        const int states = int(sim->commands().count(kState));
        if (ending == QLatin1String("cycle"))
            ts::cycleStart(o);
        else
            o.refreshDeviceState();
        QTRY_VERIFY_WITH_TIMEOUT(sim->commands().count(kState) > states && !A::busy(o), kBound);
        o.refreshTimerStop();
        QCOMPARE(sim->commands().count(kStop), 1);
        QCOMPARE(sim->actions().size(), 1);
        QCOMPARE(f.fates.countOf(id), 1);
        QCOMPARE(f.fates.of(id), fate(id, 0, QStringLiteral("Pond 0"), QStringLiteral("action"), -1,
                                      QStringLiteral("accepted"), QString()));
    }

    // The queue is cleared (the sensor history asked for again, the event history
    // opened) right after an action started its job: the worker writes the action on
    // connect and the device confirms it, so it keeps that answer.
    void commandHandedToTheWorkerIsNotSaidAsNotSent()
    {
        Devices f;
        QVERIFY(f.start(1));
        DeviceSimulator *sim = f.group.device(0);
        Orvane &o = *f.o;
        QVERIFY(f.showFirst());
        const double id = o.lastCommandId() + 1;
        o.on_Stop_pushButton_clicked();
        QVERIFY(A::busy(o));   // its job connects
        o.clearCmdBuffer();
        QTRY_VERIFY_WITH_TIMEOUT(sim->commands().contains(kStop), kBound);
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o), kBound);
        QCOMPARE(f.fates.countOf(id), 1);
        QCOMPARE(f.fates.of(id), fate(id, 0, QStringLiteral("Pond 0"), QStringLiteral("action"), -1,
                                      QStringLiteral("accepted"), QString()));
        QCOMPARE(sim->commands().count(kStop), 1);
    }

    // "Pond 0" is deleted with two feeder pauses queued for it: their fates name it,
    // without an index (it left the list), and never the device that moved into its
    // place; neither pause reaches any device.
    void deletedDeviceNamesItsOwnCommands()
    {
        Devices f;
        QVERIFY(f.start(2));
        Orvane &o = *f.o;
        ts::showOnly(o, 0);
        A::busy(o) = true;   // a job of another screen runs: the pauses wait
        const double before = o.lastCommandId();
        o.on_sendActionCommand_clicked(17, (1 << 24) + 600);
        o.on_sendActionCommand_clicked(17, (5 << 24) + 600);
        o.removeDeviceFromSettings(QStringLiteral("Pond 0"));
        A::busy(o) = false;
        QCOMPARE(f.fates.all.size(), 2);
        QCOMPARE(f.fates.of(before + 1), fate(before + 1, -1, QStringLiteral("Pond 0"), QStringLiteral("action"), 1,
                                              QStringLiteral("notSent"), QStringLiteral("removed")));
        QCOMPARE(f.fates.of(before + 2), fate(before + 2, -1, QStringLiteral("Pond 0"), QStringLiteral("action"), 5,
                                              QStringLiteral("notSent"), QStringLiteral("removed")));
        // "Pond 1", now first, is read and gets no pause.
        ts::showOnly(o, 0);
        o.refreshDeviceState();
        QTRY_VERIFY_WITH_TIMEOUT(f.group.device(1)->commands().contains(kState) && !A::busy(o), kBound);
        QVERIFY(f.group.device(1)->actions().isEmpty());
        QVERIFY(f.group.device(0)->actions().isEmpty());
    }

    // Three actions queued for "Pond 0", which answers each in 3 s; while the first waits
    // for its answer the user opens "Pond 1": its first read goes out right after that one
    // answer, the two actions behind it are never written (Pond 0 is not polled while
    // Pond 1 is open alone) and are said as not sent.
    void openingAnotherDeviceWaitsForTheOneAnswerOnTheWire()
    {
        Devices f;
        // the 3 s answers are answers, however loaded the machine (see above)
        QVERIFY(f.start(2, kPatientIdleMs, kPatientAnswerMs));
        Orvane &o = *f.o;
        DeviceSimulator *a = f.group.device(0);
        DeviceSimulator *b = f.group.device(1);
        QVERIFY(f.showFirst());
        QStringList arrivals;
        connect(a, &DeviceSimulator::requestReceived, &o, [&arrivals, a]() {
            arrivals << QStringLiteral("A ") + QString::fromLatin1(a->commands().last());
        });
        connect(b, &DeviceSimulator::requestReceived, &o, [&arrivals, b]() {
            arrivals << QStringLiteral("B ") + QString::fromLatin1(b->commands().last());
        });
        a->setSlowAnswerDelay(3000);
        a->setFaultMode(DeviceSimulator::SlowAnswer);
        const double first = o.lastCommandId() + 1;
        o.on_Stop_pushButton_clicked();
        o.on_sendActionCommand_clicked(16, (3 << 24) + 60);
        o.on_CleanFilter_pushButton_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(a->commands().contains(kStop), kBound);

        // the overview, then the device window of Pond 1
        o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindow);
        o.stopReadAllDevices(QStringLiteral("Pond 1"));
        o.refreshDeviceState();
        QTRY_VERIFY_WITH_TIMEOUT(b->commands().contains(kState), kBound);
        QTRY_COMPARE_WITH_TIMEOUT(f.fates.all.size(), 3, kBound);
        QCOMPARE(arrivals.first(), QStringLiteral("A ") + QString::fromLatin1(kStop));
        QCOMPARE(arrivals.at(1), QStringLiteral("B ") + QString::fromLatin1(kState));
        QCOMPARE(f.fates.of(first).value(QStringLiteral("fate")).toString(), QStringLiteral("accepted"));
        QCOMPARE(f.fates.of(first + 1), fate(first + 1, 0, QStringLiteral("Pond 0"), QStringLiteral("action"), 3,
                                             QStringLiteral("notSent"), QStringLiteral("userStep")));
        QCOMPARE(f.fates.of(first + 2).value(QStringLiteral("fate")).toString(), QStringLiteral("notSent"));
        QCOMPARE(f.fates.of(first + 2).value(QStringLiteral("cause")).toString(), QStringLiteral("userStep"));
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o), kBound);
        QCOMPARE(a->actions().size(), 1);
        QVERIFY(!a->commands().contains(kOutput3Off));
    }
};

QTEST_GUILESS_MAIN(TestCommandFate)
#include "tst_commandfate.moc"
