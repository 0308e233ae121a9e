// The device a screen acts on is the device the user opened, wherever the polling
// stands: a setting write, a device action, a settings export and a settings import go
// to it alone, on its own connection with its own PIN, also while the job of another
// device is still on the wire; with no device opened nothing goes out and the screens
// are told. The opened device follows its device through moves and renames, and a
// removed device is opened no more. The real controller and worker thread against two
// simulated devices with PINs of their own.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "devicesim.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "testlog.h"

using A = OrvaneTestAccess;

namespace {

constexpr int kBound = 30000;
const QString kFirst = QStringLiteral("Amsel");
const QString kSecond = QStringLiteral("Birke");
const QString kExtension = QStringLiteral(".orvaneZenta");
// Register 100 set to 7, as the device receives it (register and value in hex).
const QByteArray kWrite = "$wrmm$006400000007$ws$$sc$";
// Action 2 (the stop / reset button), payload 0.
const QByteArray kStop = "$do$2\r$pl$0\r$do$$sc$";

bool isChange(const QByteArray &c)
{
    return c.startsWith("$do$") || c.startsWith("$wrmm") || c.startsWith("$emas");
}

QList<QByteArray> changesOf(const DeviceSimulator &sim)
{
    QList<QByteArray> commands = sim.commands();
    commands.removeIf([](const QByteArray &c) { return !isChange(c); });
    return commands;
}

// Every request the device received carries its own PIN.
bool allWithPin(const DeviceSimulator &sim, const QByteArray &pin)
{
    for (const QByteArray &r : sim.requests())
        if (devsim::pinOf(r) != pin)
            return false;
    return true;
}

// What the user does on the opened device's screens.
enum class Step { Write, Action, Export, Import };
// How the device came to be opened: its window (the polling stands on it alone) or a
// screen that leaves every device polled.
enum class Way { Alone, WhilePolling };

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Way)

class TestOpenedDevice : public QObject
{
    Q_OBJECT

    // Two devices, A polled first with its answers held, so that its job is on the wire
    // when the user opens B. Distinct values in their records tell their files apart.
    struct Pair
    {
        DeviceSimulatorGroup group;
        Orvane o;
        DeviceSimulator *first = nullptr;
        DeviceSimulator *second = nullptr;

        bool start()
        {
            if (!group.start(2))
                return false;
            first = group.device(0);
            second = group.device(1);
            first->model().pin = "1234";
            second->model().pin = "5678";
            o.startRefreshTimer(0);
            ts::addDevice(o, kFirst, first->port(), QStringLiteral("1234"));
            ts::addDevice(o, kSecond, second->port(), QStringLiteral("5678"));
            // (as the devices said them)
            ts::readRecord(o, 0).aktorSettings1[3] = 0x11;
            ts::readRecord(o, 1).aktorSettings1[3] = 0x22;
            first->setHoldAnswers(true);
            // a polling cycle starts: A first
            ts::cycleStart(o);
            return QTest::qWaitFor([this]() { return !first->requests().isEmpty() && A::busy(o); }, kBound);
        }
    };

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }

    void everyStepReachesTheOpenedDevice_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<Step>("step");
        const QList<QPair<const char *, Way>> ways{ { "window", Way::Alone }, { "polling", Way::WhilePolling } };
        const QList<QPair<const char *, Step>> steps{ { "write", Step::Write }, { "action", Step::Action },
                                                      { "export", Step::Export }, { "import", Step::Import } };
        for (const auto &way : ways)
            for (const auto &step : steps)
                QTest::addRow("%s %s", way.first, step.first) << way.second << step.second;
    }

    void everyStepReachesTheOpenedDevice()
    {
        QFETCH(Way, way);
        QFETCH(Step, step);
        Pair p;
        QVERIFY(p.start());
        Orvane &o = p.o;
        // an import file made of the second device's values beforehand
        const QString folder = ts::settingsFolder(o);
        QDir(folder).removeRecursively();
        if (step == Step::Import) {
            ts::openSlot(o, 1);
            QVERIFY(o.exportDeviceSettingFile(QStringLiteral("Vorlage"), kExtension));
            ts::openSlot(o, -1);
        }

        if (way == Way::Alone)
            o.stopReadAllDevices(kSecond);
        else
            o.openDevice(kSecond);
        QSignalSpy told(&o, &Orvane::noDeviceOpened);
        int expected = 0;
        switch (step) {
        case Step::Write: o.writeMemoryMapRegister(100, 7); expected = 1; break;
        case Step::Action: o.on_Stop_pushButton_clicked(); expected = 1; break;
        case Step::Export:
            QVERIFY(o.exportDeviceSettingFile(kSecond, kExtension));
            break;
        case Step::Import:
            expected = o.importDeviceSettingFile(QStringLiteral("Vorlage") + kExtension);
            QVERIFY(expected > 60);
            break;
        }
        QCOMPARE(told.count(), 0);
        p.first->releaseAnswers();

        QTRY_COMPARE_WITH_TIMEOUT(changesOf(*p.second).size(), expected, kBound);
        QTRY_VERIFY_WITH_TIMEOUT(A::scheduler(o).queueEmpty() || !A::scheduler(o).hasQueuedChange(1), kBound);
        QCOMPARE(changesOf(*p.second).size(), expected);
        QCOMPARE(changesOf(*p.first), QList<QByteArray>());
        QVERIFY(allWithPin(*p.second, "5678"));
        QVERIFY(allWithPin(*p.first, "1234"));
        if (step == Step::Write)
            QCOMPARE(changesOf(*p.second), QList<QByteArray>{ kWrite });
        if (step == Step::Action)
            QCOMPARE(changesOf(*p.second), QList<QByteArray>{ kStop });
        if (step == Step::Export) {
            QSettings saved(folder + kSecond + kExtension, QSettings::IniFormat);
            QCOMPARE(saved.value(QStringLiteral("Aktor_Settings13")).toInt(), 0x22);
        }
    }

    // With no device opened (the overview, a form of a device still to be saved), none of
    // the steps sends or writes anything, and the screens are told each time.
    void nothingGoesOutWithNoDeviceOpened()
    {
        Pair p;
        QVERIFY(p.start());
        Orvane &o = p.o;
        const QString folder = ts::settingsFolder(o);
        QDir(folder).removeRecursively();
        ts::openSlot(o, 1);
        QVERIFY(o.exportDeviceSettingFile(QStringLiteral("Vorlage"), kExtension));
        o.stopReadAllDevices(kSecond);
        o.closeDevice();

        QSignalSpy told(&o, &Orvane::noDeviceOpened);
        const quint64 before = A::scheduler(o).newestCommandId();
        o.writeMemoryMapRegister(100, 7);
        o.on_Stop_pushButton_clicked();
        QVERIFY(!o.exportDeviceSettingFile(QStringLiteral("Leer"), kExtension));
        QCOMPARE(o.importDeviceSettingFile(QStringLiteral("Vorlage") + kExtension), 0);
        QCOMPARE(told.count(), 4);
        QVERIFY(!QFile::exists(folder + QStringLiteral("Leer") + kExtension));
        for (const PollScheduler::Command &c : A::scheduler(o).commands())
            QVERIFY2(c.id <= before || !isChange(c.bytes), c.bytes.constData());

        p.first->releaseAnswers();
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o), kBound);
        QCOMPARE(changesOf(*p.first), QList<QByteArray>());
        QCOMPARE(changesOf(*p.second), QList<QByteArray>());
    }

    // The opened device is the device, not its place or its name: moved and renamed it
    // stays opened; removed, no device is opened and nothing is sent.
    void theOpenedDeviceFollowsListEdits()
    {
        Orvane o;
        ts::quiet(o);
        ts::addDevice(o, kFirst, 1);
        ts::addDevice(o, kSecond, 2);
        ts::addDevice(o, QStringLiteral("Ceder"), 3);
        o.openDevice(kSecond);
        QSignalSpy told(&o, &Orvane::noDeviceOpened);
        const auto writeGoesTo = [&o]() {
            ts::clearQueue(o);
            o.writeMemoryMapRegister(100, 7);
            const PollScheduler::Command *found = nullptr;
            for (const PollScheduler::Command &c : A::scheduler(o).commands())
                if (c.bytes == kWrite)
                    found = &c;
            return found ? A::deviceSlots(o).entry(found->device).name : QString();
        };
        QCOMPARE(writeGoesTo(), kSecond);
        o.sortiereRunter(kSecond);
        QCOMPARE(A::deviceSlots(o).entry(2).name, kSecond);
        QCOMPARE(writeGoesTo(), kSecond);
        o.sortiereHoch(kSecond);
        o.sortiereHoch(kSecond);
        QCOMPARE(A::deviceSlots(o).entry(0).name, kSecond);
        QCOMPARE(writeGoesTo(), kSecond);
        o.changeDeviceName(QStringLiteral("127.0.0.1"), kSecond, QStringLiteral("Buche"));
        QCOMPARE(writeGoesTo(), QStringLiteral("Buche"));
        QCOMPARE(told.count(), 0);
        o.removeDeviceFromSettings(QStringLiteral("Buche"));
        QCOMPARE(writeGoesTo(), QString());
        QCOMPARE(told.count(), 1);
        // another device's name opens that device; a name that is no device opens none
        o.openDevice(QStringLiteral("Ceder"));
        QCOMPARE(writeGoesTo(), QStringLiteral("Ceder"));
        o.openDevice(QStringLiteral("Niemand"));
        QCOMPARE(writeGoesTo(), QString());
    }
};

QTEST_MAIN(TestOpenedDevice)
#include "tst_openeddevice.moc"
