// Hostile input from users, files, stores and devices: refused before it reaches a
// device or the store, visibly (inputRefused), and without losing what was there.
// Protocol cases run the real controller and worker against the simulator.
#include <QSignalSpy>
#include <QtTest>

#include "devicesim.h"
#include "inputcheck.h"
#include "loopbackdevice.h"
#include "tst_storefixture.h"

using namespace storetest;
using A = OrvaneTestAccess;

namespace {

const int kBound = 20000;

// "1234" CR LF "$do$1" CR "$pl$0" CR "$do$$sc$$PW$1234": a PIN that would append a
// "start cleaning" action to every request.
const QString kInjectingPin = QStringLiteral("1234\r\n$do$1\r$pl$0\r$do$$sc$$PW$1234");

QList<QVariantList> refusals(const QSignalSpy &spy)
{
    QList<QVariantList> list;
    for (const QList<QVariant> &args : spy)
        list.append(args);
    return list;
}

QVariantList refusal(const char *field, const QString &reason)
{
    return { QString::fromLatin1(field), reason };
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray listFileWith(const QString &pin, const QString &port)
{
    return "[DeviceSettingsArray]\n"
           "1\\ipaddress=192.168.1.40\n"
           "1\\name=Koi\n"
           "1\\portnummer=" + port.toUtf8() + "\n"
           "1\\pin=\"" + pin.toUtf8().replace("\r", "\\r").replace("\n", "\\n") + "\"\n"
           "1\\deviceIsActive=1\n"
           "size=1\n";
}

Orvane *makeController()
{
    auto *o = new Orvane;
    o->startRefreshTimer(0);
    return o;
}

} // namespace

class tst_Hardening : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void init() { resetEverything(); }

    // ---- PIN and port checks ---------------------------------------------------

    void pinAndPortChecks_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("pinReason");
        QTest::addColumn<QString>("portReason");
        using namespace inputcheck;
        QTest::newRow("plain") << "1234" << "30000" << "" << "";
        QTest::newRow("injecting pin") << kInjectingPin << "1" << InvalidCharacters << "";
        QTest::newRow("dollar") << "12$4" << "65535" << InvalidCharacters << "";
        QTest::newRow("lf only") << "12\n4" << "80" << InvalidCharacters << "";
        QTest::newRow("tab") << "12\t4" << "80" << InvalidCharacters << "";
        QTest::newRow("long pin") << QString(33, QLatin1Char('7')) << "80" << TooLong << "";
        QTest::newRow("empty pin, 70000") << "" << "70000" << "" << OutOfRange;
        QTest::newRow("-1") << "1" << "-1" << "" << OutOfRange;
        QTest::newRow("131071") << "1" << "131071" << "" << OutOfRange;
        QTest::newRow("0") << "1" << "0" << "" << OutOfRange;
        QTest::newRow("huge") << "1" << "99999999999999999999" << "" << OutOfRange;
        QTest::newRow("letters") << "1" << "30a00" << "" << NotANumber;
        QTest::newRow("blank inside") << "1" << "30 000" << "" << NotANumber;
        QTest::newRow("empty port") << "1" << "" << "" << Incomplete;
        QTest::newRow("leading zeros") << "1" << "0030000" << "" << "";
    }
    void pinAndPortChecks()
    {
        QFETCH(QString, pin);
        QFETCH(QString, port);
        QFETCH(QString, pinReason);
        QFETCH(QString, portReason);
        QCOMPARE(inputcheck::pinRefusal(pin), pinReason);
        QCOMPARE(inputcheck::portRefusal(port), portReason);
        QCOMPARE(inputcheck::portNumber(port), portReason.isEmpty() ? port.toInt() : 0);
    }

    // Adding or editing a device with such a PIN or port saves nothing and says why.
    void addAndEditRefuseBadPinAndPort()
    {
        Orvane o;
        QSignalSpy refused(&o, &Orvane::inputRefused);
        o.addDeviceToSettings("192.168.1.30", "Koi", "", "30000", kInjectingPin, false, false, "");
        o.addDeviceToSettings("192.168.1.30", "Koi", "", "70000", "1234", false, false, "");
        o.addDeviceToSettings("192.168.1.30", "Koi", "", "-1", "1234", false, false, "");
        o.addDeviceToSettings("192.168.1.30\r\n", "Koi", "", "30000", "1234", false, false, "");
        QCOMPARE(refusals(refused), (QList<QVariantList>{ refusal("pin", "invalidCharacters"),
            refusal("port", "outOfRange"), refusal("port", "outOfRange"),
            refusal("address", "invalidCharacters") }));
        QVERIFY(A::devices(o).isEmpty());

        o.addDeviceToSettings("192.168.1.30", "Koi", "", "30000", "1234", false, false, "");
        QCOMPARE(A::devices(o).size(), 1);
        refused.clear();
        o.addDeviceToSettings("192.168.1.31", "Koi", "", "30000", "12\r34", false, true, "Koi");
        o.addDeviceToSettings("192.168.1.31", "Koi", "", "131071", "1234", false, true, "Koi");
        QCOMPARE(refusals(refused), (QList<QVariantList>{ refusal("pin", "invalidCharacters"),
            refusal("port", "outOfRange") }));
        A::readDeviceSettingLists(o);
        QCOMPARE(A::devices(o).size(), 1);
        QCOMPARE(A::devices(o).at(0).ipaddress, QStringLiteral("192.168.1.30"));
        QCOMPARE(A::devices(o).at(0).pin, QStringLiteral("1234"));
        QCOMPARE(A::devices(o).at(0).port, QStringLiteral("30000"));
    }

    // A list file that brings such a PIN or port is refused as a whole; the list stays.
    void listImportRefusesBadPinAndPort()
    {
        Orvane o;
        o.addDeviceToSettings("192.168.1.30", "Mine", "", "30000", "1234", false, false, "");
        QSignalSpy refused(&o, &Orvane::inputRefused);
        writeFile(listFolder() + "Evil.ini", listFileWith(kInjectingPin, "30000"));
        writeFile(listFolder() + "Wrap.ini", listFileWith("1234", "70000"));
        writeFile(listFolder() + "Legacy.ini",
            "[DEVICES]\nDeviceIPList=10.0.0.1\nDeviceNameList=Old\nDeviceDynDnsPortList=30000\n"
            "DevicePinList=\"1\\r\\n$do$1\"\n");
        o.importSetting("Evil.ini");
        o.importSetting("Wrap.ini");
        o.importSetting("Legacy.ini");
        QCOMPARE(refusals(refused), (QList<QVariantList>{ refusal("deviceList", "invalidCharacters"),
            refusal("deviceList", "outOfRange"), refusal("deviceList", "invalidCharacters") }));
        A::readDeviceSettingLists(o);
        QCOMPARE(namesOf(A::devices(o)), QStringList { "Mine" });

        // The same file with a sound PIN and port imports.
        writeFile(listFolder() + "Good.ini", listFileWith("4711", "30001"));
        refused.clear();
        o.importSetting("Good.ini");
        QCOMPARE(refused.count(), 0);
        QCOMPARE(namesOf(A::devices(o)), QStringList { "Koi" });
    }

    // A PIN or port already in the store (an older version saved it) never reaches a
    // device: nothing connects to the simulator, and the device shows as failed.
    void storedBadPinOrPortNeverConnects()
    {
        DeviceSimulator target;
        DeviceSimulator sound;
        QVERIFY(target.start());
        QVERIFY(sound.start());
        QList<DeviceConnEntry> devices { loopbackDevice("Injecting", target.port(), kInjectingPin),
            loopbackDevice("Wrapping", target.port()), loopbackDevice("Sound", sound.port()) };
        // 65536 more than the simulator's port: cut to 16 bits it would reach the simulator.
        devices[1].port = QString::number(int(target.port()) + 65536);
        storeDevices(devices);

        QScopedPointer<Orvane> o(makeController());
        A::readDeviceSettingLists(*o);
        QCOMPARE(A::devices(*o).size(), 3);
        QSignalSpy jobEnds(o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        A::stopReadAll(*o) = false;
        o->startRefreshTimer(10);
        QTRY_VERIFY_WITH_TIMEOUT(jobEnds.count() >= 1, kBound);
        QTRY_VERIFY_WITH_TIMEOUT(!A::workerBusy(*o), kBound);
        QCOMPARE(target.connectionCount(), 0);
        QVERIFY(!sound.requests().isEmpty());
        for (const QByteArray &request : sound.requests())
            QVERIFY2(request.endsWith("$gs$$sc$$PW$1234\r\n"), request.constData());
        QCOMPARE(A::wlanStatus(*o).value(0), 0);
        QCOMPARE(A::wlanStatus(*o).value(1), 0);

        // Single-device mode on the injecting device: still nothing is sent.
        A::stopReadAll(*o) = true;
        A::selected(*o) = 0;
        jobEnds.clear();
        o->readDevices();
        QTRY_VERIFY_WITH_TIMEOUT(jobEnds.count() >= 1, kBound);
        QCOMPARE(target.connectionCount(), 0);
    }

    // ---- refusals of texts sent to a device ---------------------------------------

    // Names, e-mail addresses and push texts that would end or split a command are
    // refused with a reason the screens can show; nothing is queued.
    void refusedDeviceTextsAreReported()
    {
        Orvane o;
        A::devices(o) = { device("Koi") };
        A::readOutCounter(o) = 0;
        A::selected(o) = 0;
        A::slot(o) = 0;
        A::workerBusy(o) = true;   // queued commands stay in the queue
        QSignalSpy refused(&o, &Orvane::inputRefused);

        o.writeSensorName(QStringLiteral("a$b"));
        o.writeAktorName(QStringLiteral("pump\r"));
        o.on_WriteMailMobil_clicked(2, QStringLiteral("a@b.example\r\n$do$1"));
        o.on_WriteMailMobil_clicked(5, QStringLiteral("Phone$"));
        o.on_WriteMailMobil_clicked(10, QStringLiteral("Pond\n"));
        A::firebaseId(o) = QStringLiteral("id$x");
        o.on_WriteMailMobil_clicked(4, QStringLiteral("Phone"));
        QCOMPARE(refusals(refused), (QList<QVariantList>{ refusal("name", "invalidCharacters"),
            refusal("name", "invalidCharacters"), refusal("email", "invalidCharacters"),
            refusal("push", "invalidCharacters"), refusal("name", "invalidCharacters"),
            refusal("push", "invalidCharacters") }));
        QVERIFY(A::cmdBuffer(o).isEmpty());

        refused.clear();
        o.on_WriteMailMobil_clicked(1, QStringLiteral("a@b.example"));
        o.writeSensorName(QStringLiteral("Teich"));
        QCOMPARE(refused.count(), 0);
        QCOMPARE(A::cmdBuffer(o).size(), 2);
    }

    // The signal keeps its place: appended after every signal the screens already use.
    void inputRefusedIsTheLastSignal()
    {
        const QMetaObject &meta = Orvane::staticMetaObject;
        int last = -1;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
            if (meta.method(i).methodType() == QMetaMethod::Signal)
                last = i;
        QCOMPARE(meta.method(last).methodSignature(), QByteArray("inputRefused(QString,QString)"));
        QCOMPARE(meta.method(last).parameterNames(), (QList<QByteArray>{ "field", "reason" }));
    }

    // ---- damaged settings store ----------------------------------------------------

    // Element counts of 2147483647 in the device list, the alarm log and the Wi-Fi
    // profiles: the start reads at most what each list can hold, makes no entry of an
    // element that is not there, and saves only the real ones.
    void hugeArrayCountsInTheStore()
    {
        const QString appFile = storeFile(QStringLiteral("OrvaneApp"));
        const QString settingsFile = storeFile(QStringLiteral("AppSettings"));
        writeFile(appFile,
            "[DeviceSettingsArray]\n1\\ipaddress=192.168.1.40\n1\\name=Koi\n1\\portnummer=30000\n"
            "1\\pin=1234\n1\\deviceIsActive=1\nsize=2147483647\n");
        writeFile(settingsFile,
            "[AlarmArray]\n1\\alarmart=Stromausfall\n1\\alarmgeber=Android\n"
            "1\\zeitstempel=01.01.26\nsize=2147483647\n"
            "[WlanSettingsArray]\n1\\ssid=Garden\n1\\authindex=2\n1\\dhcpindex=0\n"
            "size=2147483647\n");

        Orvane o;   // reads the device list and the alarm log, and saves the list
        QCOMPARE(namesOf(A::devices(o)), QStringList { "Koi" });
        QCOMPARE(A::alarms(o).size(), 1);
        QCOMPARE(A::alarms(o).at(0).alarmart, QStringLiteral("Stromausfall"));
        A::readWlanLists(o);
        QCOMPARE(A::wlanProfiles(o).size(), 1);
        QCOMPARE(A::wlanProfiles(o).at(0).ssid, QStringLiteral("Garden"));

        QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
        QCOMPARE(store.value(QStringLiteral("DeviceSettingsArray/size")).toInt(), 1);
        o.addAlarmMessage(QStringLiteral("Koi"), QStringLiteral("Test"));
        QSettings settings(QStringLiteral("Orvane"), QStringLiteral("AppSettings"));
        QCOMPARE(settings.value(QStringLiteral("AlarmArray/size")).toInt(), 2);
    }

    // Counts above the limits with every element present: the first ones are read.
    void arrayCountsClampedToTheLimits()
    {
        QList<DeviceConnEntry> many;
        for (int i = 0; i < 230; ++i)
            many.append(device(QStringLiteral("D%1").arg(i)));
        storeDevices(many);
        {
            QSettings settings(QStringLiteral("Orvane"), QStringLiteral("AppSettings"));
            settings.beginWriteArray(QStringLiteral("AlarmArray"));
            for (int i = 0; i < 150; ++i) {
                settings.setArrayIndex(i);
                settings.setValue(QStringLiteral("alarmart"), QString::number(i));
            }
            settings.endArray();
            settings.beginWriteArray(QStringLiteral("WlanSettingsArray"));
            for (int i = 0; i < 150; ++i) {
                settings.setArrayIndex(i);
                settings.setValue(QStringLiteral("ssid"), QString::number(i));
            }
            settings.endArray();
        }
        Orvane o;
        QCOMPARE(A::devices(o).size(), 200);
        QCOMPARE(A::devices(o).last().name, QStringLiteral("D199"));
        QCOMPARE(A::alarms(o).size(), 101);
        A::readWlanLists(o);
        QCOMPARE(A::wlanProfiles(o).size(), 100);
        // A full profile list takes no further profile; a known one still changes.
        o.saveWlanSettings(QStringLiteral("new"), QStringLiteral("pw"), 2, 0);
        o.saveWlanSettings(QStringLiteral("5"), QStringLiteral("pw5"), 1, 0);
        A::readWlanLists(o);
        QCOMPARE(A::wlanProfiles(o).size(), 100);
        QCOMPARE(A::wlanProfiles(o).at(5).password, QStringLiteral("pw5"));
    }

    // ---- device settings files ---------------------------------------------------------

    // A cut, malformed or out-of-range settings file is refused as a whole: nothing
    // is queued for the device and the screen learns why. A whole file imports.
    void settingsImportRefusesPartialOrBadFiles_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");
        QTest::newRow("whole file") << "" << "";
        QTest::newRow("first third") << "third" << "incomplete";
        QTest::newRow("key missing") << "drop Sensor_Offset23" << "incomplete";
        QTest::newRow("not a number") << "Alarm_Interval=abc" << "notANumber";
        QTest::newRow("beyond 32 bits") << "Aktor_GP_Reg12=99999999999" << "outOfRange";
        QTest::newRow("beyond 64 bits") << "Aktor_Settings10=999999999999999999999" << "outOfRange";
        QTest::newRow("16-bit field") << "Alarm_Interval=70000" << "outOfRange";
        QTest::newRow("byte field") << "Filter_Motorgeschwindigkeit=256" << "outOfRange";
        QTest::newRow("14-bit pause") << "Aktor_RegelungPause4=16384" << "outOfRange";
        QTest::newRow("name with $") << "SensorName2=ab$wrmm$" << "invalidCharacters";
        QTest::newRow("negative half") << "Sensor_Offset13=-5" << "";
        QTest::newRow("highest byte") << "Filter_Motorgeschwindigkeit=255" << "";
        QTest::newRow("32-bit word with bit 31") << "Aktor_Settings10=-2147483648" << "";
        QTest::newRow("older file without KVT_Settings1") << "drop KVT_Settings1" << "";
        QTest::newRow("timer entry missing") << "drop TimerTableDauer0i0" << "";
    }
    void settingsImportRefusesPartialOrBadFiles()
    {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        Orvane o;
        A::devices(o) = { device("Teich") };
        A::records(o)[0].deviceType = 5;
        A::records(o)[0].fw = 180;
        A::readOutCounter(o) = 0;
        A::selected(o) = 0;
        A::workerBusy(o) = true;
        A::listName(o) = QStringLiteral("Liste");
        o.exportDeviceSetting(QStringLiteral("Voll"), QStringLiteral(".orvaneZenta"));
        const QString folder = listFolder() + QStringLiteral("Settings/Liste/");
        QFile exported(folder + QStringLiteral("Voll.orvaneZenta"));
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = exported.readAll().split('\n');
        exported.close();

        if (change == QLatin1String("third")) {
            lines = lines.mid(0, lines.size() / 3);
        } else if (change.startsWith(QLatin1String("drop "))) {
            const QByteArray key = change.mid(5).toUtf8() + '=';
            const int before = lines.size();
            lines.erase(std::remove_if(lines.begin(), lines.end(),
                [&](const QByteArray &l) { return l.startsWith(key); }), lines.end());
            QCOMPARE(lines.size(), before - 1);
        } else if (!change.isEmpty()) {
            const QByteArray key = change.section(QLatin1Char('='), 0, 0).toUtf8() + '=';
            bool replaced = false;
            for (QByteArray &line : lines) {
                if (line.startsWith(key)) {
                    line = change.toUtf8();
                    replaced = true;
                }
            }
            QVERIFY(replaced);
        }
        writeFile(folder + QStringLiteral("Test.orvaneZenta"), lines.join('\n'));

        QSignalSpy refused(&o, &Orvane::inputRefused);
        o.importDeviceSetting(QStringLiteral("Test.orvaneZenta"));
        if (reason.isEmpty()) {
            QCOMPARE(refused.count(), 0);
            // The record was never read: its timer-table times are null and skipped.
            QCOMPARE(A::cmdBuffer(o).size(), 466 - 9 * 16);
        } else {
            QCOMPARE(refusals(refused), (QList<QVariantList>{ refusal("settingsFile", reason) }));
            QVERIFY(A::cmdBuffer(o).isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(tst_Hardening)
#include "tst_hardening.moc"
