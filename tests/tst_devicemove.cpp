// Moving a device up or down the list, or removing one, keeps everything that belongs
// to each device with that device: its record (serial number, settings), its PIN and
// reach state, its queued commands, and a reply on the wire. Real controller, real
// worker thread, simulated devices on 127.0.0.1.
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

constexpr int kCycleBound = 60000;
constexpr int kFirstSerial = 40123;   // the simulator group counts serial numbers up from here

// Register 66: cleaning time (bits 0-15), pre-cleaning (16-23), post-cleaning (24-31).
quint32 cleaningWord(int cleaning, int pre, int post)
{
    return quint32(cleaning) | quint32(pre) << 16 | quint32(post) << 24;
}

struct Row {
    QString name;
    QString serial;
    int pinStatus;
};

// The rows of one overview refresh, in list order.
QList<Row> overviewRows(Orvane &o)
{
    QSignalSpy rows(&o, &Orvane::addDeviceToOverviewList);
    o.updateDeviceOverview();
    QList<Row> result;
    for (const QList<QVariant> &args : rows) {
        const QVariantMap row = args.at(0).toMap();
        result.append(Row{ row.value(QStringLiteral("devicename")).toString(),
                           row.value(QStringLiteral("serialnumber")).toString(),
                           row.value(QStringLiteral("pinstatus")).toInt() });
    }
    return result;
}

QString sn(int serial) { return QStringLiteral("SN: %1").arg(serial); }

// Simulated devices "Pond 0", "Pond 1", ... in one list; the controller's own timers
// start no cycle. The device at `wrongPin` (if any) is saved with a PIN it refuses.
struct Devices
{
    DeviceSimulatorGroup group;
    QScopedPointer<Orvane> o;

    bool start(int count, int wrongPin = -1)
    {
        if (!group.start(count))
            return false;
        for (int i = 0; i < count; ++i)
            group.device(i)->model().setReg(66, cleaningWord(20 + i, 5 + i, 7 + i));
        o.reset(new Orvane);
        o->startRefreshTimer(0);
        ts::clearDevices(*o);
        for (int i = 0; i < count; ++i)
            ts::addDevice(*o, QStringLiteral("Pond %1").arg(i), group.device(i)->port(),
                         i == wrongPin ? QStringLiteral("0000") : QStringLiteral("1234"));
        return true;
    }
    DeviceSimulator *sim(int i) const { return group.device(i); }
};

} // namespace

class TestDeviceMove : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }

    // Pond 0 moves below Pond 1, Pond 2 above Pond 1: each row still shows its own
    // device's serial number and PIN state.
    void reorderKeepsEveryRow()
    {
        Devices d;
        QVERIFY(d.start(3, 2));
        QVERIFY(runPollingCycle(*d.o, kCycleBound));
        const QList<Row> before = overviewRows(*d.o);
        QCOMPARE(before.size(), 3);
        QCOMPARE(before.at(0).serial, sn(kFirstSerial));
        QCOMPARE(before.at(1).serial, sn(kFirstSerial + 1));
        QCOMPARE(before.at(2).pinStatus, 1);

        d.o->sortiereRunter(QStringLiteral("Pond 0"));   // Pond 1, Pond 0, Pond 2
        d.o->sortiereHoch(QStringLiteral("Pond 2"));     // Pond 1, Pond 2, Pond 0
        const QList<Row> rows = overviewRows(*d.o);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).name, QStringLiteral("Pond 1"));
        QCOMPARE(rows.at(0).serial, sn(kFirstSerial + 1));
        QCOMPARE(rows.at(0).pinStatus, 0);
        QCOMPARE(rows.at(1).name, QStringLiteral("Pond 2"));
        QVERIFY(!rows.at(1).serial.startsWith(QLatin1String("SN:")));
        QCOMPARE(rows.at(1).pinStatus, 1);
        QCOMPARE(rows.at(2).name, QStringLiteral("Pond 0"));
        QCOMPARE(rows.at(2).serial, sn(kFirstSerial));
        QCOMPARE(rows.at(2).pinStatus, 0);
    }

    // Removing the middle device: the devices behind it keep their data; the freed
    // slot at the end is empty again.
    void removeMiddleKeepsEveryRow()
    {
        Devices d;
        QVERIFY(d.start(4, 3));
        QVERIFY(runPollingCycle(*d.o, kCycleBound));

        d.o->removeDeviceFromSettings(QStringLiteral("Pond 1"));
        const QList<Row> rows = overviewRows(*d.o);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).name, QStringLiteral("Pond 0"));
        QCOMPARE(rows.at(0).serial, sn(kFirstSerial));
        QCOMPARE(rows.at(1).name, QStringLiteral("Pond 2"));
        QCOMPARE(rows.at(1).serial, sn(kFirstSerial + 2));
        QCOMPARE(rows.at(1).pinStatus, 0);
        QCOMPARE(rows.at(2).name, QStringLiteral("Pond 3"));
        QCOMPARE(rows.at(2).pinStatus, 1);
        QCOMPARE(A::deviceSlots(*d.o).size(), Orvane::DeviceSlotCount);
        QCOMPARE(ts::records(*d.o).at(3).sno, 0);
    }

    // The device being polled moves while its answer is on the wire: the answer lands
    // in that device's record at its new place, the other device keeps its own.
    void reorderWhileAJobRuns()
    {
        Devices d;
        QVERIFY(d.start(3));
        QVERIFY(runPollingCycle(*d.o, kCycleBound));

        d.sim(0)->model().serial = 50000;
        d.sim(0)->setSlowAnswerDelay(1500);
        d.sim(0)->setFaultMode(DeviceSimulator::SlowAnswer);
        QSignalSpy asked(d.sim(0), &DeviceSimulator::requestReceived);
        ts::cycleStart(*d.o);
        QVERIFY(asked.wait(10000));
        QVERIFY(A::busy(*d.o));
        d.o->sortiereRunter(QStringLiteral("Pond 0"));   // Pond 1, Pond 0, Pond 2
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(*d.o), kCycleBound);
        d.o->refreshTimerStop();

        const QList<Row> rows = overviewRows(*d.o);
        QCOMPARE(rows.at(0).name, QStringLiteral("Pond 1"));
        QCOMPARE(rows.at(0).serial, sn(kFirstSerial + 1));
        QCOMPARE(rows.at(1).name, QStringLiteral("Pond 0"));
        QCOMPARE(rows.at(1).serial, sn(50000));
        QCOMPARE(rows.at(2).serial, sn(kFirstSerial + 2));
    }

    // A register writer after a move builds its word from the written device's own
    // cached values: the cleaning time of Pond 0 (pre-cleaning 5, post-cleaning 7)
    // goes out as 0x07050028, to Pond 0 only.
    void writeAfterReorderUsesTheDevicesOwnRecord()
    {
        Devices d;
        QVERIFY(d.start(2));
        QVERIFY(runPollingCycle(*d.o, kCycleBound));
        d.o->sortiereRunter(QStringLiteral("Pond 0"));   // Pond 1, Pond 0
        d.sim(0)->clearRequests();
        d.sim(1)->clearRequests();

        ts::showOnly(*d.o, 1);
        d.o->writeFilterReinigungsdauer(40);
        const QByteArray expected = "$wrmm$004207050028$ws$$sc$";
        QTRY_VERIFY_WITH_TIMEOUT(d.sim(0)->commands().contains(expected), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(*d.o), kCycleBound);
        for (const QByteArray &c : d.sim(1)->commands())
            QVERIFY2(!c.startsWith("$wrmm$"), c.constData());
        QCOMPARE(d.sim(0)->model().reg(66), cleaningWord(40, 5, 7));
        QCOMPARE(d.sim(1)->model().reg(66), cleaningWord(21, 6, 8));
    }
};

QTEST_MAIN(TestDeviceMove)
#include "tst_devicemove.moc"
