// The kind of each device's last answer: the rule (DeviceAnswers) as a table with a
// clock the test drives, then the real controller and worker thread against a simulated
// device on 127.0.0.1: every answer of the device sets it, a PIN refusal ends at the
// next answer of any kind (in the overview row too), a read refused or left unanswered
// is said, and a read the application cut itself is no unanswered read.
#include <QSignalSpy>
#include <QTest>

#include "deviceanswers.h"
#include "devicesim.h"
#include "loopbackdevice.h"
#include "orvane.h"
#include "orvaneenums.h"
#include "orvanetestsetup.h"
#include "testlog.h"

using A = OrvaneTestAccess;

namespace {

constexpr int kBound = 30000;
const QByteArray kState = "$DeviceState$$gs$$sc$";
// Register 64 := 18.
const QByteArray kWrite64 = "$wrmm$004000000012$ws$$sc$";

constexpr int kUnknown = OrvaneEnums::DeviceAnswer_Unknown;
constexpr int kAnswered = OrvaneEnums::DeviceAnswer_Answered;
constexpr int kPinRefused = OrvaneEnums::DeviceAnswer_PinRefused;
constexpr int kRefused = OrvaneEnums::DeviceAnswer_Refused;
constexpr int kNoAnswer = OrvaneEnums::DeviceAnswer_NoAnswer;

// Every deviceAnswerChanged as "name kind", and for each what the device had received
// by then and the overview's PIN flag of device 0.
struct Said
{
    QStringList lines;
    QList<int> statesReceived;
    QList<int> pinFlag;
    QList<int> rowPinFlags;   // "pinstatus" of every overview row sent
    void attach(Orvane &o, const DeviceSimulator &sim)
    {
        QObject::connect(&o, &Orvane::deviceAnswerChanged, &o, [this, &o, &sim](const QString &name, int answer) {
            lines << QStringLiteral("%1 %2").arg(name).arg(answer);
            statesReceived << int(sim.commands().count(kState));
            pinFlag << ts::pinStatusOf(o, 0);
        });
        QObject::connect(&o, &Orvane::addDeviceToOverviewList, &o, [this](const QVariantMap &row) {
            rowPinFlags << row.value(QStringLiteral("pinstatus")).toInt();
        });
    }
};

QString line(int answer) { return QStringLiteral("Pond %1").arg(answer); }

// The device window polls the simulated device alone and has read it once.
bool deviceWindowRead(Orvane &o, DeviceSimulator &sim)
{
    ts::pollOnly(o, sim.port());
    ts::fastWatchdog(o);
    A::screen(o).window = OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindow;
    o.readDevices();
    return QTest::qWaitFor([&]() { return sim.commands().contains(kState) && !A::busy(o); }, kBound);
}

// A simulated device its window has read, and what the controller said of it since.
struct ShownDevice
{
    DeviceSimulator sim;
    Orvane o;
    Said said;
    bool start()
    {
        if (!sim.start() || !deviceWindowRead(o, sim))
            return false;
        said.attach(o, sim);
        return true;
    }
};

} // namespace

class TestDeviceAnswers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }

    // ---- the rule ----

    // One script over two devices, each step at the clock's time: whether the step
    // changed the kind, and the device's kind and since after it.
    void kindsAndTimes()
    {
        using K = DeviceAnswers::Kind;
        qint64 now = 0;
        DeviceAnswers answers([&now]() { return now; });
        struct Step
        {
            const char *what;   // "set", "forget"
            const char *device;
            K kind;
            qint64 at;
            bool changed;
            K after;
            qint64 since;
        };
        const Step steps[] = {
            // nothing heard yet
            { "set", "A", K::Answered, 100, true, K::Answered, 100 },
            // a further answer changes nothing, not even the time
            { "set", "A", K::Answered, 200, false, K::Answered, 100 },
            { "set", "A", K::PinRefused, 300, true, K::PinRefused, 300 },
            { "set", "A", K::PinRefused, 350, false, K::PinRefused, 300 },
            // another device is its own
            { "set", "B", K::NoAnswer, 400, true, K::NoAnswer, 400 },
            { "set", "B", K::NoAnswer, 500, false, K::NoAnswer, 400 },
            { "set", "A", K::Refused, 600, true, K::Refused, 600 },
            { "set", "A", K::Answered, 700, true, K::Answered, 700 },
            // forgotten: Unknown, with no time; forgetting it again changes nothing
            { "forget", "A", K::Unknown, 800, true, K::Unknown, -1 },
            { "forget", "A", K::Unknown, 850, false, K::Unknown, -1 },
            // set to Unknown is a forget
            { "set", "B", K::Unknown, 900, true, K::Unknown, -1 },
            { "set", "B", K::Answered, 950, true, K::Answered, 950 },
        };
        for (const Step &s : steps) {
            now = s.at;
            const QString device = QString::fromLatin1(s.device);
            const bool changed = qstrcmp(s.what, "set") == 0 ? answers.set(device, s.kind) : answers.forget(device);
            const QByteArray where = QByteArray(s.what) + ' ' + s.device + " at " + QByteArray::number(s.at);
            QVERIFY2(changed == s.changed, where.constData());
            QVERIFY2(answers.kind(device) == s.after, where.constData());
            QVERIFY2(answers.since(device) == s.since, where.constData());
        }
        QCOMPARE(answers.kind(QStringLiteral("never heard")), K::Unknown);

        // The list loaded anew: every device forgotten, the names that had a kind told.
        answers.set(QStringLiteral("A"), K::PinRefused);
        QCOMPARE(answers.forgetAll(), (QStringList{ QStringLiteral("A"), QStringLiteral("B") }));
        QCOMPARE(answers.kind(QStringLiteral("A")), K::Unknown);
        QCOMPARE(answers.forgetAll(), QStringList());
    }

    // The kinds are the screens' numbers.
    void kindsAreTheScreensNumbers()
    {
        QCOMPARE(int(DeviceAnswers::Unknown), kUnknown);
        QCOMPARE(int(DeviceAnswers::Answered), kAnswered);
        QCOMPARE(int(DeviceAnswers::PinRefused), kPinRefused);
        QCOMPARE(int(DeviceAnswers::Refused), kRefused);
        QCOMPARE(int(DeviceAnswers::NoAnswer), kNoAnswer);
    }

    // ---- the controller ----

    // The device refuses the PIN at a read, then the PIN is put right on the device: the
    // next answer of any kind ends the refusal at once, before any state read answered,
    // in the state and in the overview row. A write's "$ER$" is an answer (its fate says
    // the refusal), not a refused read.
    void pinRefusalEndsAtTheNextAnswer_data()
    {
        QTest::addColumn<QString>("next");
        QTest::newRow("$OK$ to a write") << QStringLiteral("ok");
        QTest::newRow("$ER$ to a write") << QStringLiteral("er");
        QTest::newRow("a state reply") << QStringLiteral("state");
    }
    void pinRefusalEndsAtTheNextAnswer()
    {
        QFETCH(QString, next);
        ShownDevice f;
        QVERIFY(f.start());
        DeviceSimulator &sim = f.sim;
        Orvane &o = f.o;
        Said &said = f.said;
        QCOMPARE(o.deviceAnswer(QStringLiteral("Pond")), kAnswered);
        QSignalSpy fates(&o, &Orvane::commandFate);

        sim.model().pin = "4711";
        o.readDevices();
        QTRY_COMPARE_WITH_TIMEOUT(said.lines, QStringList{ line(kPinRefused) }, kBound);
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o), kBound);
        QCOMPARE(ts::pinStatusOf(o, 0), 1);
        QCOMPARE(o.deviceAnswer(QStringLiteral("Pond")), kPinRefused);

        sim.model().pin = "1234";
        const int states = int(sim.commands().count(kState));
        if (next == QLatin1String("state")) {
            o.readDevices();
        } else {
            if (next == QLatin1String("er"))
                sim.setCannedReply(kWrite64, "$ER$");
            o.writeMemoryMapRegister(64, 18);
        }
        QTRY_COMPARE_WITH_TIMEOUT(said.lines, (QStringList{ line(kPinRefused), line(kAnswered) }), kBound);
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o), kBound);
        QCOMPARE(o.deviceAnswer(QStringLiteral("Pond")), kAnswered);
        // Said at the answer itself: for a write before any state read came back, and
        // with the PIN flag already down.
        QCOMPARE(said.statesReceived.last(), next == QLatin1String("state") ? states + 1 : states);
        QCOMPARE(said.pinFlag.last(), 0);
        QCOMPARE(ts::pinStatusOf(o, 0), 0);
        QVERIFY(!said.rowPinFlags.isEmpty());
        QCOMPARE(said.rowPinFlags.last(), 0);
        if (next != QLatin1String("state")) {
            QCOMPARE(sim.commands().count(kWrite64), 1);
            QCOMPARE(fates.size(), 1);
            QCOMPARE(fates.first().first().toMap().value(QStringLiteral("fate")).toString(),
                     next == QLatin1String("ok") ? QStringLiteral("accepted") : QStringLiteral("refused"));
        }
    }

    // A read refused with "$ER$" is Refused (and the read's refusal is said as before);
    // a read left unanswered is NoAnswer, said at each further unanswered read, so a
    // screen that waits for its own read ends its wait; the next answer ends it.
    void refusedAndUnansweredReads()
    {
        ShownDevice f;
        QVERIFY(f.start());
        DeviceSimulator &sim = f.sim;
        Orvane &o = f.o;
        Said &said = f.said;
        QSignalSpy readRefused(&o, &Orvane::readRefused);

        sim.setCannedReply(kState, "$ER$");
        o.readDevices();
        QTRY_COMPARE_WITH_TIMEOUT(said.lines, QStringList{ line(kRefused) }, kBound);
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o), kBound);
        QCOMPARE(readRefused.count(), 1);
        QCOMPARE(o.deviceAnswer(QStringLiteral("Pond")), kRefused);
        QVERIFY(o.deviceAnswerSince(QStringLiteral("Pond")) >= 0);

        sim.clearCannedReplies();
        QVERIFY(sim.setFaultMode(DeviceSimulator::NoAnswer));
        o.readDevices();
        QTRY_COMPARE_WITH_TIMEOUT(said.lines, (QStringList{ line(kRefused), line(kNoAnswer) }), kBound);
        const qint64 since = o.deviceAnswerSince(QStringLiteral("Pond"));
        // (the device window asks again by itself)
        QTRY_COMPARE_WITH_TIMEOUT(said.lines.size(), 3, kBound);
        QCOMPARE(said.lines.last(), line(kNoAnswer));
        QCOMPARE(o.deviceAnswerSince(QStringLiteral("Pond")), since);

        QVERIFY(sim.setFaultMode(DeviceSimulator::None));
        QTRY_COMPARE_WITH_TIMEOUT(said.lines.last(), line(kAnswered), kBound);
        QCOMPARE(o.deviceAnswer(QStringLiteral("Pond")), kAnswered);
    }

    // A read whose job the application ends itself (the device window announced again
    // while the read waits for its slow answer) sets nothing.
    void readCutByTheApplicationSetsNothing()
    {
        ShownDevice f;
        QVERIFY(f.start());
        DeviceSimulator &sim = f.sim;
        Orvane &o = f.o;
        Said &said = f.said;
        ts::setWatchdog(o, 20000, 30000);
        sim.setSlowAnswerDelay(1500);
        QVERIFY(sim.setFaultMode(DeviceSimulator::SlowAnswer));
        sim.clearRequests();
        QSignalSpy jobEnds(&o, &Orvane::qmlWorkerDisconnectedSignal);
        o.readDevices();
        QTRY_VERIFY_WITH_TIMEOUT(sim.commands().contains(kState), kBound);
        o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindow);
        QTRY_VERIFY_WITH_TIMEOUT(!jobEnds.isEmpty(), kBound);
        QCOMPARE(jobEnds.first().at(0).toBool(), false);
        QCOMPARE(said.lines, QStringList());
        QCOMPARE(o.deviceAnswer(QStringLiteral("Pond")), kAnswered);
        QVERIFY(sim.setFaultMode(DeviceSimulator::None));
    }

    // A device renamed or removed is forgotten, and Unknown is said for its old name.
    void forgottenWithItsDevice()
    {
        ShownDevice f;
        QVERIFY(f.start());
        DeviceSimulator &sim = f.sim;
        Orvane &o = f.o;
        Said &said = f.said;
        o.changeDeviceName(QString(), QStringLiteral("Pond"), QStringLiteral("Teich"));
        QCOMPARE(said.lines, QStringList{ QStringLiteral("Pond %1").arg(kUnknown) });
        QCOMPARE(o.deviceAnswer(QStringLiteral("Teich")), kUnknown);
        QCOMPARE(o.deviceAnswerSince(QStringLiteral("Teich")), qint64(-1));

        o.readDevices();
        QTRY_COMPARE_WITH_TIMEOUT(said.lines.last(), QStringLiteral("Teich %1").arg(kAnswered), kBound);
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o), kBound);
        o.removeDeviceFromSettings(QStringLiteral("Teich"));
        QCOMPARE(said.lines.last(), QStringLiteral("Teich %1").arg(kUnknown));
        QCOMPARE(o.deviceAnswer(QStringLiteral("Teich")), kUnknown);
    }
};

QTEST_MAIN(TestDeviceAnswers)
#include "tst_deviceanswers.moc"
