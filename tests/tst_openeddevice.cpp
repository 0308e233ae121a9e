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
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "devicesim.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "signalrecorder.h"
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
            if (!connect(QStringLiteral("5678")))
                return false;
            // (as the devices said them)
            ts::readRecord(o, 0).aktorSettings1[3] = 0x11;
            ts::readRecord(o, 1).aktorSettings1[3] = 0x22;
            // a polling cycle starts: A first
            return pollFirst();
        }

        // Both devices read from their simulators, each with values of its own: serial
        // number, last cleaning, alarm interval, filter setting, the name of output 4 and
        // of sensor 1, and B reached with its read-only PIN.
        bool startRead()
        {
            if (!connect(QStringLiteral("9999")))
                return false;
            SimDeviceModel &a = first->model();
            SimDeviceModel &b = second->model();
            a.serial = 40001;
            b.serial = 52345;
            a.lastCleaning = QStringLiteral("01.12.26");
            b.lastCleaning = QStringLiteral("24.12.26");
            a.setReg(8, 30);
            b.setReg(8, 45);
            a.filterSettings2 = 0x11;
            b.filterSettings2 = 0x22;
            a.outputs[3].name = "Heizstab";
            b.outputs[3].name = "Bachlauf";
            a.sensors[0].name = "Sauerst.";
            b.sensors[0].name = "Teich pH";
            b.readOnlyPin = "9999";
            ts::cycleStart(o);
            return QTest::qWaitFor([this]() {
                return ts::record(o, 0).sno == 40001 && ts::record(o, 1).sno == 52345 && !A::busy(o);
            }, kBound);
        }

        // The polling reads A (again), its answers held: its job is on the wire and the
        // polling stands on it.
        bool pollFirst()
        {
            first->setHoldAnswers(true);
            const qsizetype before = first->requests().size();
            ts::cycleStart(o);
            return QTest::qWaitFor([this, before]() { return first->requests().size() > before && A::busy(o); },
                                   kBound);
        }

    private:
        bool connect(const QString &secondPin)
        {
            if (!group.start(2))
                return false;
            first = group.device(0);
            second = group.device(1);
            first->model().pin = "1234";
            second->model().pin = "5678";
            o.startRefreshTimer(0);
            ts::addDevice(o, kFirst, first->port(), QStringLiteral("1234"));
            ts::addDevice(o, kSecond, second->port(), secondPin);
            return true;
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

    // A read-out is the opened device's, whatever device the polling reads next: with the
    // polling on the other device (its job on the wire, another PIN, no log position
    // known), every page request reaches the opened device with its own PIN, and the
    // file is complete.
    void aReadOutReadsTheOpenedDevice_data()
    {
        QTest::addColumn<bool>("history");
        QTest::newRow("measurement log") << false;
        QTest::newRow("event history") << true;
    }

    void aReadOutReadsTheOpenedDevice()
    {
        QFETCH(bool, history);
        Pair p;
        QVERIFY(p.start());
        p.second->model().history = {
            { devsim::packTime(26, 12, 13, 10, 0, 0), 2, 0 },
            { devsim::packTime(26, 12, 13, 9, 30, 15), 50, 0x2000 },
        };
        Orvane &o = p.o;
        ts::record(o, 1).fw = p.second->model().firmware;
        ts::logWriteAddress(o, 1) = int(p.second->model().logWriteAddress);
        ts::logWriteAddress(o, 0) = -1;
        o.openDevice(kSecond);
        QCOMPARE(A::scheduler(o).cursor(), 0);

        QTemporaryDir dir;
        const QString url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("r.csv"))).toString();
        QSignalSpy refused(&o, &Orvane::inputRefused);
        QSignalSpy progress(&o, &Orvane::refreshSaveDataProgressbar);
        if (history)
            o.startReadDeviceHistory(url, 1);
        else
            o.startReadDeviceData(url, 1);
        QCOMPARE(refused.count(), 0);
        p.first->releaseAnswers();
        // the end: 101 percent
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().first().toInt() == 101, kBound);
        QCOMPARE(refused.count(), 0);

        const QByteArray page = history ? "$History$" : "$do$12";
        const auto pages = [&page](const DeviceSimulator &sim) {
            QList<QByteArray> out = sim.commands();
            out.removeIf([&page](const QByteArray &c) { return !c.startsWith(page); });
            return out;
        };
        // one request of 100 events; one day of the log: 0x12000 bytes in pages of 0x200
        QCOMPARE(pages(*p.second).size(), history ? 1 : 0x12000 / 0x200);
        QCOMPARE(pages(*p.first), QList<QByteArray>());
        QVERIFY(allWithPin(*p.second, "5678"));
        QVERIFY(allWithPin(*p.first, "1234"));
    }

    // The screens' getters tell the opened device's sensor, wherever the polling stands:
    // its type (a pH sensor) and, for an output, the sensor that regulates it, not the
    // other device's (an O2 sensor in the same slot).
    void gettersTellTheOpenedDevicesSensor()
    {
        Orvane o;
        ts::quiet(o);
        ts::addDevice(o, kFirst, 1);
        ts::addDevice(o, kSecond, 2);
        // slot 1: an O2 sensor (id 6) in the first device, a pH sensor (id 3) in the second;
        // output 1 of each regulated by sensor slot 1 (bits 20-23 of its settings)
        ts::record(o, 0).sensorID[1] = 6;
        ts::record(o, 1).sensorID[1] = 3;
        ts::record(o, 0).aktorSettings1[1] = 1u << 20;
        ts::record(o, 1).aktorSettings1[1] = 1u << 20;
        ts::openSlot(o, 1);
        A::scheduler(o).setCursor(0);
        A::screen(o).selected = 0;
        o.setSensorSteckplatzToRead(2);

        QSignalSpy sensor(&o, &Orvane::refrehSensorInfoEinzelnTeil1);
        QSignalSpy regulating(&o, &Orvane::sensorOutSensorIDSignal);
        o.getSensorInfos();
        QCOMPARE(sensor.count(), 1);
        QCOMPARE(sensor.last().at(0).toInt(), 3);
        o.getSensorIdSensorOutFunktion();
        QCOMPARE(regulating.count(), 1);
        QCOMPARE(regulating.last().at(0).toInt(), 3);
        // the sensor window opened with no series of its own read yet shows the sensor's
        // details and its controls all the same
        QSignalSpy plot(&o, &Orvane::setPlotScreen);
        o.showStoredSensorChart();
        QCOMPARE(sensor.count(), 2);
        QCOMPARE(sensor.last().at(0).toInt(), 3);
        QCOMPARE(plot.count(), 1);
    }

    // The screens' getters, the device window's refresh and the extra-state read tell the
    // opened device's values while the polling reads the other device next.
    void screenGettersTellTheOpenedDevice_data()
    {
        QTest::addColumn<QByteArray>("getter");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<int>("emission");   // of the signals the getter emits
        QTest::addColumn<int>("argument");   // -1: the signal carries none
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("device infos")
            << QByteArray("getDeviceInfos") << QByteArray("refreshDeviceInfoEinzelnStatus_1") << 0 << 0 << QVariant(52345);
        QTest::newRow("device infos: last cleaning") << QByteArray("getDeviceInfos")
            << QByteArray("refreshDeviceInfoEinzelnFilterStatus_1") << 0 << 0 << QVariant(QStringLiteral("24.12.26"));
        QTest::newRow("device settings")
            << QByteArray("getDeviceSettings") << QByteArray("refreshDeviceInfoWindow") << 0 << 1 << QVariant(45);
        QTest::newRow("filter settings")
            << QByteArray("getFilterInfos") << QByteArray("refreshFilterInfoWindow1") << 0 << 1 << QVariant(0x22);
        QTest::newRow("filter line") << QByteArray("getFilterInfo") << QByteArray("refreshFilterInfo") << 0 << 4
                                     << QVariant(QStringLiteral("24.12.26"));
        QTest::newRow("output rows") << QByteArray("getDeviceAktorInfos")
            << QByteArray("refreshDeviceAktorInfoEinzelnInfos1") << 3 << 4 << QVariant(QStringLiteral("Bachlauf"));
        QTest::newRow("output 4") << QByteArray("getAktorInfos") << QByteArray("refreshAktorInfoWindowTeil2") << 0 << 6
                                  << QVariant(QStringLiteral("Bachlauf"));
        QTest::newRow("device window: device infos") << QByteArray("refrehsDeviceOverview")
            << QByteArray("refreshDeviceInfoEinzelnStatus_1") << 0 << 0 << QVariant(52345);
        QTest::newRow("device window: sensor rows") << QByteArray("refrehsDeviceOverview")
            << QByteArray("refreshSensorInfoListEinzelnStatus") << 0 << 2 << QVariant(QStringLiteral("Teich pH"));
        QTest::newRow("device window: output rows") << QByteArray("refrehsDeviceOverview")
            << QByteArray("refreshDeviceAktorInfoEinzelnInfos1") << 3 << 4 << QVariant(QStringLiteral("Bachlauf"));
        QTest::newRow("extra state: read-only") << QByteArray("resetReadDeviceExtraState") << QByteArray("roRequest")
                                                << 0 << -1 << QVariant();
    }

    void screenGettersTellTheOpenedDevice()
    {
        QFETCH(QByteArray, getter);
        QFETCH(QByteArray, signal);
        QFETCH(int, emission);
        QFETCH(int, argument);
        QFETCH(QVariant, expected);
        Pair p;
        QVERIFY(p.startRead());
        QVERIFY(ts::record(p.o, 1).readOnly);
        QVERIFY(!ts::record(p.o, 0).readOnly);
        QVERIFY(p.pollFirst());
        Orvane &o = p.o;
        o.openDevice(kSecond);
        QCOMPARE(A::scheduler(o).cursor(), 0);
        QCOMPARE(A::screen(o).selected, 0);
        o.setSensorSteckplatzToRead(4);

        SignalRecorder rec(&o);
        QVERIFY(QMetaObject::invokeMethod(&o, getter.constData()));
        const QList<QVariantList> emitted = rec.argsOf(signal.constData());
        QVERIFY2(emitted.size() > emission, signal.constData());
        if (argument >= 0)
            QCOMPARE(emitted.at(emission).at(argument), expected);
        if (signal == "roRequest")
            QVERIFY(rec.argsOf("nroRequest").isEmpty());
        p.first->releaseAnswers();
    }

    // While the opened device is polled alone, a reply of the other device (its job was
    // on the wire when the device was opened) rebuilds none of the screens; the opened
    // device's own replies rebuild them with its values.
    void onlyTheOpenedDevicesReplyRebuildsTheScreens()
    {
        Pair p;
        QVERIFY(p.startRead());
        p.first->model().lastCleaning = QStringLiteral("02.12.26");
        QVERIFY(p.pollFirst());
        Orvane &o = p.o;
        o.stopReadAllDevices(kSecond);
        SignalRecorder rec(&o);
        p.first->releaseAnswers();
        // the other device's reply is in its record
        QTRY_VERIFY_WITH_TIMEOUT(ts::record(o, 0).letzteReinigung == QStringLiteral("02.12.26") && !A::busy(o),
                                 kBound);
        QCOMPARE(rec.argsOf("refreshDeviceInfoEinzelnStatus_1"), QList<QVariantList>());
        QCOMPARE(rec.argsOf("refreshSensorInfoListEinzelnStatus"), QList<QVariantList>());

        ts::cycleStart(o);
        QTRY_VERIFY_WITH_TIMEOUT(!rec.argsOf("refreshHistoryList").isEmpty(), kBound);
        for (const QVariantList &args : rec.argsOf("refreshDeviceInfoEinzelnStatus_1"))
            QCOMPARE(args.at(0), QVariant(52345));
        for (const QVariantList &args : rec.argsOf("refreshDeviceAktorInfoEinzelnInfos1"))
            if (args.last().toInt() == 3)
                QCOMPARE(args.at(4), QVariant(QStringLiteral("Bachlauf")));
        QCOMPARE(rec.argsOf("refreshSensorInfoListEinzelnStatus").first().at(2), QVariant(QStringLiteral("Teich pH")));
    }

    // A change for the opened device that cannot be contacted (switched off, its address
    // too short, its stored PIN one that cannot be sent) is told not sent at once, and the
    // polling of the other device goes on as before, cycle after cycle.
    void aChangeThatCannotGoOutIsToldAtOnce_data()
    {
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("cause");
        QTest::newRow("switched off") << "off" << "userStep";
        QTest::newRow("address too short") << "address" << "device";
        QTest::newRow("stored PIN refused") << "pin" << "device";
    }

    void aChangeThatCannotGoOutIsToldAtOnce()
    {
        QFETCH(QString, why);
        QFETCH(QString, cause);
        DeviceSimulator sim;
        QVERIFY(sim.start());
        Orvane o;
        o.startRefreshTimer(0);
        ts::addDevice(o, kFirst, sim.port());
        if (why == QLatin1String("address"))
            ts::addDeviceAt(o, kSecond, QStringLiteral("1.2"), 1, QStringLiteral("5678"));
        else
            ts::addDevice(o, kSecond, 1, why == QLatin1String("pin") ? QStringLiteral("56$8") : QStringLiteral("5678"),
                          why != QLatin1String("off"));
        o.openDevice(kSecond);
        QSignalSpy fates(&o, &Orvane::commandFate);
        o.writeMemoryMapRegister(100, 7);
        QCOMPARE(fates.count(), 1);
        const QVariantMap fate = fates.first().first().toMap();
        QCOMPARE(fate.value(QStringLiteral("fate")).toString(), QStringLiteral("notSent"));
        QCOMPARE(fate.value(QStringLiteral("cause")).toString(), cause);
        QCOMPARE(fate.value(QStringLiteral("deviceName")).toString(), kSecond);
        QVERIFY(!A::scheduler(o).hasQueuedChange(1));

        for (int cycle = 1; cycle <= 2; ++cycle) {
            QTRY_VERIFY_WITH_TIMEOUT(!A::busy(o), kBound);
            const qsizetype before = sim.requests().size();
            ts::cycleStart(o);
            QTRY_VERIFY2_WITH_TIMEOUT(sim.requests().size() > before,
                                      qPrintable(QStringLiteral("cycle %1 polls the first device").arg(cycle)), kBound);
        }
        QCOMPARE(fates.count(), 1);
    }

    // "0" is a device's name like any other: the screens' call that stops the polling of
    // the others without naming a device (the pause of all feeders, a list import, a new
    // list) keeps the opened device; naming "0" opens the device of that name.
    void aDeviceNamedZeroIsLikeAnyOther()
    {
        Orvane o;
        ts::quiet(o);
        ts::addDevice(o, kFirst, 1);
        ts::addDevice(o, QStringLiteral("0"), 2);
        const auto writeGoesTo = [&o]() {
            ts::clearQueue(o);
            o.writeMemoryMapRegister(100, 7);
            const QList<int> devices = ts::queueDevices(o);
            return devices.isEmpty() ? QString() : A::deviceSlots(o).entry(devices.last()).name;
        };
        o.stopReadAllDevices(kFirst);
        QCOMPARE(writeGoesTo(), kFirst);
        QVERIFY(QMetaObject::invokeMethod(&o, "stopReadAllDevices"));
        QCOMPARE(writeGoesTo(), kFirst);
        QCOMPARE(A::screen(o).selected, 0);
        o.stopReadAllDevices(QStringLiteral("0"));
        QCOMPARE(writeGoesTo(), QStringLiteral("0"));
        QCOMPARE(A::screen(o).selected, 1);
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
