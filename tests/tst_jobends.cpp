// Every way a job ends, and what becomes of the writes and actions it carried or left
// queued: the fate, its cause and the device (index and name) of each command, with
// the changes each simulated device received. A job, its answer and its time-out
// belong to the job's own device and command, whatever happens to the list meanwhile.
// Real controller, real worker thread, simulated devices on 127.0.0.1.
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "devicesim.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "testlog.h"

using A = OrvaneTestAccess;

namespace {

constexpr int kBound = 60000;
const QByteArray kState = "$DeviceState$$gs$$sc$";
// Action 2 (the stop button), payload 0.
const QByteArray kStop = "$do$2\r$pl$0\r$do$$sc$";
// Action 16 (an output off for a while) on output 3 for 60 s: 3 * 2^24 + 60.
const QByteArray kOutput3Off = "$do$16\r$pl$50331708\r$do$$sc$";
// Register 64 := 18.
const QByteArray kWrite64 = "$wrmm$004000000012$ws$$sc$";

// The writes and actions a device received, in order (reads left out).
QList<QByteArray> changesReceived(const DeviceSimulator *sim)
{
    QList<QByteArray> out;
    for (const QByteArray &c : sim->commands())
        if (c.startsWith("$do$") || c.startsWith("$wrmm") || c.startsWith("$emas$"))
            out << c;
    return out;
}

// Two devices, "Pond 0" and "Pond 1", each its own simulator; every commandFate in
// order as "<id - base> <fate> <cause> <device> <name>".
struct Pair
{
    DeviceSimulatorGroup group;
    QScopedPointer<Orvane> o;
    QStringList lines;
    double base = 0;
    bool start(int idleMs = 0, int answerMs = 0)
    {
        if (!group.start(2))
            return false;
        o.reset(new Orvane);
        o->startRefreshTimer(0);
        ts::setWatchdog(*o, idleMs, answerMs);
        for (int i = 0; i < 2; ++i)
            ts::addDevice(*o, QStringLiteral("Pond %1").arg(i), group.device(i)->port());
        // Saved, as the device form finds the list.
        o->setSettingList(QStringLiteral("DeviceIsActiveList"));
        QObject::connect(o.data(), &Orvane::commandFate, o.data(), [this](const QVariantMap &f) {
            lines << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(f.value(QStringLiteral("id")).toDouble() - base)
                         .arg(f.value(QStringLiteral("fate")).toString(), f.value(QStringLiteral("cause")).toString())
                         .arg(f.value(QStringLiteral("device")).toInt())
                         .arg(f.value(QStringLiteral("deviceName")).toString());
        });
        return true;
    }
    // The device window of `index` has read its device once and no job runs.
    bool show(int index)
    {
        ts::showDevice(*o, index);
        o->refreshDeviceState();
        DeviceSimulator *sim = group.device(index);
        return QTest::qWaitFor([this, sim]() { return !A::busy(*o) && sim->commands().contains(kState); }, kBound);
    }
    bool answerSlowly(int index, int ms)
    {
        group.device(index)->setSlowAnswerDelay(ms);
        group.device(index)->setFaultMode(DeviceSimulator::SlowAnswer);
        return true;
    }
};

} // namespace

class TestJobEnds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void cleanup() { QSettings(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp")).clear(); }

    void eachWayAJobEnds_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QStringList>("fates");
        QTest::addColumn<QList<QByteArray>>("pond0Got");
        QTest::addColumn<QList<QByteArray>>("pond1Got");
        const QList<QByteArray> none;
        // The device confirms ("$OK$").
        QTest::newRow("answer") << QStringLiteral("answer") << QStringList{ "1 accepted  0 Pond 0" }
                                << QList<QByteArray>{ kStop } << none;
        QTest::newRow("refusal") << QStringLiteral("refusal") << QStringList{ "1 refused device 0 Pond 0" }
                                 << QList<QByteArray>{ kStop } << none;
        // Acknowledged without being carried out (a read-only PIN): refused, decided once.
        QTest::newRow("$ROOK$") << QStringLiteral("rook") << QStringList{ "1 refused device 0 Pond 0" }
                                << QList<QByteArray>{ kStop } << none;
        QTest::newRow("PIN error") << QStringLiteral("pin") << QStringList{ "1 refused pin 0 Pond 0" }
                                   << QList<QByteArray>{ kStop } << none;
        // Pond 0 is silent; it is deleted while its stop waits for the answer. The stop
        // went out (unanswered), the action behind it goes with its device, and the time-out
        // is Pond 0's: the write queued for Pond 1 (now first) goes out and is confirmed.
        QTest::newRow("time-out of a removed device")
            << QStringLiteral("removed")
            << QStringList{ "2 notSent removed -1 Pond 0", "1 unanswered device -1 Pond 0", "3 accepted  0 Pond 1" }
            << QList<QByteArray>{ kStop } << QList<QByteArray>{ kWrite64 };
        // Another list is loaded while the stop waits for its answer: the answer settles
        // the stop; the action queued behind it was dropped by the load.
        QTest::newRow("list loaded") << QStringLiteral("load")
                                     << QStringList{ "1 accepted  0 Pond 0", "2 notSent userStep 0 Pond 0" }
                                     << QList<QByteArray>{ kStop } << none;
        // Pond 1 is renamed through the device form while its state read is on the wire
        // and a stop waits behind it: the reply is Pond 1's, the stop goes out after it and
        // names the new name (the state read is command 1).
        QTest::newRow("rename by the form") << QStringLiteral("rename") << QStringList{ "2 accepted  1 Teich 1" }
                                            << none << QList<QByteArray>{ kStop };
        // The event history is opened while the stop waits for its answer: the queue is
        // emptied, the stop keeps its answer.
        QTest::newRow("queue cleared by a screen")
            << QStringLiteral("history") << QStringList{ "2 notSent userStep 0 Pond 0", "1 accepted  0 Pond 0" }
            << QList<QByteArray>{ kStop } << none;
        // The device answers and closes the connection at once.
        QTest::newRow("answer, then the device closes") << QStringLiteral("close")
                                                        << QStringList{ "1 accepted  0 Pond 0" }
                                                        << QList<QByteArray>{ kStop } << none;
        // The device refuses the connection: nothing was written, nothing was received.
        QTest::newRow("connection refused") << QStringLiteral("refused")
                                            << QStringList{ "1 notSent device 0 Pond 0" } << none << none;
        // The same, with the queue emptied by the user while the stop's job connects: the
        // stop was handed to the worker, never written: not sent, for the device's doing.
        QTest::newRow("queue cleared, connection refused")
            << QStringLiteral("refused, cleared") << QStringList{ "1 notSent device 0 Pond 0" } << none << none;
    }
    void eachWayAJobEnds()
    {
        QFETCH(QString, way);
        QFETCH(QStringList, fates);
        QFETCH(QList<QByteArray>, pond0Got);
        QFETCH(QList<QByteArray>, pond1Got);
        Pair f;
        QVERIFY(f.start(way == QLatin1String("removed") ? 500 : 0, way == QLatin1String("removed") ? 1000 : 0));
        Orvane &o = *f.o;
        DeviceSimulator *a = f.group.device(0);
        DeviceSimulator *b = f.group.device(1);
        if (way == QLatin1String("load")) {
            // The other list: the same devices in the other order.
            o.sortiereRunter(QStringLiteral("Pond 0"));
            QVERIFY(o.exportListFile(QStringLiteral("Swapped")));
            o.sortiereHoch(QStringLiteral("Pond 0"));
            QCOMPARE(ts::indexOf(o, QStringLiteral("Pond 0")), 0);
        }
        QVERIFY(f.show(way == QLatin1String("rename") ? 1 : 0));
        f.base = o.lastCommandId();

        if (way == QLatin1String("answer")) {
            o.on_Stop_pushButton_clicked();
        } else if (way == QLatin1String("refusal") || way == QLatin1String("rook") || way == QLatin1String("pin")) {
            a->setCannedReply(kStop, way == QLatin1String("refusal") ? "$ER$"
                                     : way == QLatin1String("rook")  ? "$ROOK$"
                                                                     : "$PinError$");
            o.on_Stop_pushButton_clicked();
        } else if (way == QLatin1String("removed")) {
            a->setFaultMode(DeviceSimulator::NoAnswer);
            o.on_Stop_pushButton_clicked();
            o.on_sendActionCommand_clicked(16, (3 << 24) + 60);
            A::queueCommand(o, kWrite64, 1);
            QTRY_VERIFY_WITH_TIMEOUT(a->commands().contains(kStop), kBound);
            o.removeDeviceFromSettings(QStringLiteral("Pond 0"));
        } else if (way == QLatin1String("load")) {
            f.answerSlowly(0, 1500);
            o.on_Stop_pushButton_clicked();
            o.on_sendActionCommand_clicked(16, (3 << 24) + 60);
            QTRY_VERIFY_WITH_TIMEOUT(a->commands().contains(kStop), kBound);
            QVERIFY(o.importSetting(QStringLiteral("Swapped.ini")));
        } else if (way == QLatin1String("rename")) {
            f.answerSlowly(1, 1500);
            const int states = int(b->commands().count(kState));
            o.refreshDeviceState();
            QTRY_VERIFY_WITH_TIMEOUT(b->commands().count(kState) > states, kBound);
            o.on_Stop_pushButton_clicked();
            o.addDeviceToSettings(QStringLiteral("127.0.0.1"), QStringLiteral("Teich 1"), QString(),
                                  QString::number(b->port()), QStringLiteral("1234"), false, true,
                                  QStringLiteral("Pond 1"));
            QCOMPARE(ts::indexOf(o, QStringLiteral("Teich 1")), 1);
        } else if (way == QLatin1String("history")) {
            f.answerSlowly(0, 1500);
            o.on_Stop_pushButton_clicked();
            o.on_sendActionCommand_clicked(16, (3 << 24) + 60);
            QTRY_VERIFY_WITH_TIMEOUT(a->commands().contains(kStop), kBound);
            o.sendReadHistoryCmd(0);
        } else if (way == QLatin1String("close")) {
            a->setFaultMode(DeviceSimulator::CloseAfterReply);
            o.on_Stop_pushButton_clicked();
        } else if (way.startsWith(QLatin1String("refused"))) {
            QVERIFY(a->setFaultMode(DeviceSimulator::Refused));
            o.on_Stop_pushButton_clicked();
            QVERIFY(A::busy(o));
            if (way.endsWith(QLatin1String("cleared")))
                o.clearCmdBuffer();
        }

        QTRY_COMPARE_WITH_TIMEOUT(f.lines.size(), fates.size(), kBound);
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o), kBound);
        // Once more through the polling: nothing further is said or written.
        a->setFaultMode(DeviceSimulator::None);
        b->setFaultMode(DeviceSimulator::None);
        const int shown = A::screen(o).selected;
        DeviceSimulator *polled = f.group.device(shown == ts::indexOf(o, QStringLiteral("Pond 0")) ? 0 : 1);
        const int asked = int(polled->commands().size());
        o.refreshDeviceState();
        QTRY_VERIFY_WITH_TIMEOUT(polled->commands().size() > asked && !A::busy(o), kBound);
        QCOMPARE(f.lines, fates);
        QCOMPARE(changesReceived(a), pond0Got);
        QCOMPARE(changesReceived(b), pond1Got);
        if (way == QLatin1String("removed")) {
            // The time-out was Pond 0's, not counted against the device now first.
            QCOMPARE(ts::record(o, 0).timeOutCounter, 0);
        }
    }

    // Sensor 1 is named "O2" with its hysteresis on the device. A new name (or
    // hysteresis) is saved, the device refuses it, and the user is back in the sensor
    // window (which reads the sensor's history, not the state): the controller reads the
    // device again by itself, so the record holds the device's values again.
    void refusedSaveIsReadBackFromTheDevice_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::newRow("name") << QStringLiteral("name");
        QTest::newRow("hysteresis") << QStringLiteral("hysteresis");
    }
    void refusedSaveIsReadBackFromTheDevice()
    {
        QFETCH(QString, setting);
        Pair f;
        QVERIFY(f.start());
        Orvane &o = *f.o;
        DeviceSimulator *a = f.group.device(0);
        a->model().sensors[0].name = "O2      ";
        QVERIFY(f.show(0));
        QCOMPARE(ts::record(o, 0).sensorName[0].trimmed(), QStringLiteral("O2"));
        const int hysteresis = ts::record(o, 0).sensorHysterese[0];

        a->setCannedReply("$wrmm", "$ER$");
        o.setSensorSteckplatzToRead(1);
        f.base = o.lastCommandId();
        if (setting == QLatin1String("name")) {
            o.writeSensorName(QStringLiteral("Oxb"));
            QCOMPARE(ts::record(o, 0).sensorName[0].trimmed(), QStringLiteral("Oxb"));
        } else {
            o.writeSensorAlarmHysterese(hysteresis + 15);
            QCOMPARE(ts::record(o, 0).sensorHysterese[0], hysteresis + 15);
        }
        o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_SensorWindow);
        QTRY_COMPARE_WITH_TIMEOUT(f.lines, QStringList{ "1 refused device 0 Pond 0" }, kBound);
        if (setting == QLatin1String("name"))
            QTRY_COMPARE_WITH_TIMEOUT(ts::record(o, 0).sensorName[0].trimmed(), QStringLiteral("O2"), kBound);
        else
            QTRY_COMPARE_WITH_TIMEOUT(ts::record(o, 0).sensorHysterese[0], hysteresis, kBound);
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o), kBound);
        QCOMPARE(changesReceived(a).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestJobEnds)
#include "tst_jobends.moc"
