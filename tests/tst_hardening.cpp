// Hostile input from users, files, stores and devices: refused before it reaches a
// device or the store, visibly (inputRefused), and without losing what was there.
// Protocol cases run the real controller and worker against the simulator.
#include <QDirIterator>
#include <QSignalSpy>
#include <QtTest>

#include <sodium.h>
#include <QtTest>

#include "alarmlog.h"
#include "devicesim.h"
#include "fulldisk.h"
#include "inputcheck.h"
#include "liverecording.h"
#include "loopbackdevice.h"
#include "replyframing.h"
#include "replyroute.h"
#include "settingsfile.h"
#include "statereply.h"
#include "tcpworker.h"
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

// Every file below `folder`, by its path inside it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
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
    // Its own timers start nothing while a test sets it up.
    auto *o = new Orvane;
    o->startRefreshTimer(0);
    // A failed attempt ends after half a second without activity instead of 4 s.
    ts::fastWatchdog(*o);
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
        QVERIFY(ts::devices(o).isEmpty());

        o.addDeviceToSettings("192.168.1.30", "Koi", "", "30000", "1234", false, false, "");
        QCOMPARE(ts::devices(o).size(), 1);
        refused.clear();
        o.addDeviceToSettings("192.168.1.31", "Koi", "", "30000", "12\r34", false, true, "Koi");
        o.addDeviceToSettings("192.168.1.31", "Koi", "", "131071", "1234", false, true, "Koi");
        QCOMPARE(refusals(refused), (QList<QVariantList>{ refusal("pin", "invalidCharacters"),
            refusal("port", "outOfRange") }));
        A::readDeviceSettingLists(o);
        QCOMPARE(ts::devices(o).size(), 1);
        QCOMPARE(ts::devices(o).at(0).ipaddress, QStringLiteral("192.168.1.30"));
        QCOMPARE(ts::devices(o).at(0).pin, QStringLiteral("1234"));
        QCOMPARE(ts::devices(o).at(0).port, QStringLiteral("30000"));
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
        QCOMPARE(namesOf(ts::devices(o)), QStringList { "Mine" });

        // The same file with a sound PIN and port imports.
        writeFile(listFolder() + "Good.ini", listFileWith("4711", "30001"));
        refused.clear();
        o.importSetting("Good.ini");
        QCOMPARE(refused.count(), 0);
        QCOMPARE(namesOf(ts::devices(o)), QStringList { "Koi" });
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
        QCOMPARE(ts::devices(*o).size(), 3);
        QSignalSpy jobEnds(o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        A::screen(*o).stopReadAll = false;
        ts::cycleStart(*o);
        QTRY_VERIFY_WITH_TIMEOUT(jobEnds.count() >= 1, kBound);
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(*o), kBound);
        QCOMPARE(target.connectionCount(), 0);
        QVERIFY(!sound.requests().isEmpty());
        for (const QByteArray &request : sound.requests())
            QVERIFY2(request.endsWith("$gs$$sc$$PW$1234\r\n"), request.constData());
        QCOMPARE(ts::wlanStatus(*o).value(0), 0);
        QCOMPARE(ts::wlanStatus(*o).value(1), 0);

        // Single-device mode on the injecting device: still nothing is sent.
        A::screen(*o).stopReadAll = true;
        A::screen(*o).selected = 0;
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
        ts::devices(o) = { device("Koi") };
        A::scheduler(o).setCursor(0);
        ts::openSlot(o, 0);
        A::screen(o).selected = 0;
        A::screen(o).sensorSlot = 0;
        A::busy(o) = true;   // queued commands stay in the queue
        QSignalSpy refused(&o, &Orvane::inputRefused);

        o.writeSensorName(QStringLiteral("a$b"));
        o.writeAktorName(QStringLiteral("pump\r"));
        o.on_WriteMailMobil_clicked(2, QStringLiteral("a@b.example\r\n$do$1"));
        o.on_WriteMailMobil_clicked(5, QStringLiteral("Phone$"));
        o.on_WriteMailMobil_clicked(10, QStringLiteral("Pond\n"));
        A::appSettings(o).firebaseId = QStringLiteral("id$x");
        o.on_WriteMailMobil_clicked(4, QStringLiteral("Phone"));
        QCOMPARE(refusals(refused), (QList<QVariantList>{ refusal("name", "invalidCharacters"),
            refusal("name", "invalidCharacters"), refusal("email", "invalidCharacters"),
            refusal("push", "invalidCharacters"), refusal("name", "invalidCharacters"),
            refusal("push", "invalidCharacters") }));
        QVERIFY(ts::queue(o).isEmpty());

        refused.clear();
        o.on_WriteMailMobil_clicked(1, QStringLiteral("a@b.example"));
        o.writeSensorName(QStringLiteral("Teich"));
        QCOMPARE(refused.count(), 0);
        QCOMPARE(ts::queue(o).size(), 2);
    }

    // The refusal signals keep their places: appended after every signal the screens
    // already use, in the order they came.
    void inputRefusedIsTheLastSignal()
    {
        const QMetaObject &meta = Orvane::staticMetaObject;
        QList<int> signalIndices;
        for (int i = QObject::staticMetaObject.methodCount(); i < meta.methodCount(); ++i)
            if (meta.method(i).methodType() == QMetaMethod::Signal)
                signalIndices.append(i);
        // (then the recording's notices, the damaged store's, the failed save's, the
        // kept list file's and the earlier version's kept list's, which came after them)
        QVERIFY(signalIndices.size() >= 9);
        const QList<int> lastThree = signalIndices.mid(signalIndices.size() - 9, 3);
        QCOMPARE(meta.method(lastThree.at(0)).methodSignature(), QByteArray("inputRefused(QString,QString)"));
        QCOMPARE(meta.method(lastThree.at(0)).parameterNames(), (QList<QByteArray>{ "field", "reason" }));
        QCOMPARE(meta.method(lastThree.at(1)).methodSignature(),
                 QByteArray("deviceFileSkipped(QString,QString,QString)"));
        QCOMPARE(meta.method(lastThree.at(1)).parameterNames(),
                 (QList<QByteArray>{ "deviceName", "purpose", "reason" }));
        QCOMPARE(meta.method(lastThree.at(2)).methodSignature(), QByteArray("storedSecretsUnreadable(QString,int)"));
        QCOMPARE(meta.method(lastThree.at(2)).parameterNames(), (QList<QByteArray>{ "kind", "count" }));
        const QMetaMethod failed = meta.method(signalIndices.at(signalIndices.size() - 6));
        const QMetaMethod resumed = meta.method(signalIndices.at(signalIndices.size() - 5));
        const QMetaMethod damaged = meta.method(signalIndices.at(signalIndices.size() - 4));
        const QMetaMethod saveFailed = meta.method(signalIndices.at(signalIndices.size() - 3));
        const QMetaMethod kept = meta.method(signalIndices.at(signalIndices.size() - 2));
        const QMetaMethod oldKept = meta.method(signalIndices.last());
        QCOMPARE(oldKept.methodSignature(), QByteArray("oldKeptListOffered(QString,QString,int)"));
        QCOMPARE(oldKept.parameterNames(), (QList<QByteArray>{ "keptPath", "copyPath", "devices" }));
        QCOMPARE(kept.methodSignature(), QByteArray("listFileKept(QString,QString,QString,int,int,QStringList)"));
        QCOMPARE(kept.parameterNames(),
                 (QList<QByteArray>{ "listName", "path", "copyPath", "devices", "listDevices", "differing" }));
        QCOMPARE(damaged.methodSignature(), QByteArray("settingsStoreDamaged(QString,QString,QString)"));
        QCOMPARE(damaged.parameterNames(), (QList<QByteArray>{ "store", "path", "copyPath" }));
        QCOMPARE(saveFailed.methodSignature(), QByteArray("settingsSaveFailed(QString,QString)"));
        QCOMPARE(saveFailed.parameterNames(), (QList<QByteArray>{ "store", "path" }));
        QCOMPARE(failed.methodSignature(), QByteArray("recordingWriteFailed(QString)"));
        QCOMPARE(failed.parameterNames(), QList<QByteArray>{ "reason" });
        QCOMPARE(resumed.methodSignature(), QByteArray("recordingWriteResumed(int)"));
        QCOMPARE(resumed.parameterNames(), QList<QByteArray>{ "linesLost" });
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
        QCOMPARE(namesOf(ts::devices(o)), QStringList { "Koi" });
        QCOMPARE(A::alarmLog(o).entries().size(), 1);
        QCOMPARE(A::alarmLog(o).entries().at(0).alarmart, QStringLiteral("Stromausfall"));
        QCOMPARE(storedWlanProfiles().size(), 1);
        QCOMPARE(storedWlanProfiles().at(0).ssid, QStringLiteral("Garden"));

        QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
        QCOMPARE(store.value(QStringLiteral("DeviceSettingsArray/size")).toInt(), 1);
        o.addAlarmMessage(QStringLiteral("Koi"), QStringLiteral("Test"));
        QSettings settings(QStringLiteral("Orvane"), QStringLiteral("AppSettings"));
        QCOMPARE(settings.value(QStringLiteral("AlarmArray/size")).toInt(), 2);
    }

    // Counts above the limits with every element present: the first ones are read
    // (every Wi-Fi profile, so that none is lost at the next save).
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
        QCOMPARE(ts::devices(o).size(), 200);
        QCOMPARE(ts::devices(o).last().name, QStringLiteral("D199"));
        QCOMPARE(A::alarmLog(o).entries().size(), 101);
        // Wi-Fi profiles beyond the limit are kept; a full list takes no further
        // profile, a known one still changes.
        QCOMPARE(storedWlanProfiles().size(), 150);
        o.saveWlanSettings(QStringLiteral("new"), QStringLiteral("pw"), 2, 0);
        o.saveWlanSettings(QStringLiteral("5"), QStringLiteral("pw5"), 1, 0);
        QCOMPARE(storedWlanProfiles().size(), 150);
        QCOMPARE(storedWlanProfiles().at(5).password, QStringLiteral("pw5"));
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
        QTest::newRow("negative half") << "Sensor_Offset13=-5" << "";
        QTest::newRow("highest byte") << "Filter_Motorgeschwindigkeit=255" << "";
        QTest::newRow("32-bit word with bit 31") << "Aktor_Settings10=-2147483648" << "";
        QTest::newRow("older file without KVT_Settings1") << "drop KVT_Settings1" << "";
        // Unsigned fields take 0 to their maximum: -1 must not wrap to 65535 s.
        QTest::newRow("negative 16-bit duration") << "Filter_Reinigungsdauer=-1" << "outOfRange";
        QTest::newRow("negative byte count") << "Filter_Intensivreinigung_Dauer=-1" << "outOfRange";
        QTest::newRow("negative 14-bit pause") << "Aktor_RegelungPause4=-1" << "outOfRange";
        QTest::newRow("negative start time") << "Aktor_Startzeit2=-30" << "outOfRange";
        QTest::newRow("negative alarm delay") << "Sensor_Alarmdelay1=-1" << "outOfRange";
        QTest::newRow("zero duration") << "Filter_Reinigungsdauer=0" << "";
        QTest::newRow("highest 16-bit duration") << "Filter_Reinigungsdauer=65535" << "";
        // Fields the device itself reports signed keep their negative values.
        QTest::newRow("negative signed byte") << "Filter_Motorgeschwindigkeit=-56" << "";
        QTest::newRow("negative stop time") << "Aktor_Endzeit3=-1" << "";
        QTest::newRow("negative threshold") << "Sensor_Alarmschwelle_Unten2=-40" << "";
        QTest::newRow("negative pre-cleaning time") << "Filter_Vorreinigungsdauer=-12" << "";
        QTest::newRow("pre-cleaning time as its byte") << "Filter_Vorreinigungsdauer=244" << "";
        QTest::newRow("pre-cleaning time beyond a byte") << "Filter_Vorreinigungsdauer=-129" << "outOfRange";
        QTest::newRow("negative flush level") << "Filter_Spuelpegel=-5" << "";
        // The timer table may be missing as a whole (older files), never in part.
        QTest::newRow("timer entry missing") << "drop TimerTableDauer0i0" << "incomplete";
        QTest::newRow("cut inside the timer table") << "cutat TimerTableStartzeit" << "incomplete";
        QTest::newRow("older file without timer table") << "dropall TimerTable" << "";
    }
    void settingsImportRefusesPartialOrBadFiles()
    {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        Orvane o;
        ts::devices(o) = { device("Teich") };
        ts::readRecord(o, 0).deviceType = 5;   // as the device said
        ts::records(o)[0].fw = 180;
        A::scheduler(o).setCursor(0);
        ts::openSlot(o, 0);
        A::screen(o).selected = 0;
        A::busy(o) = true;
        A::appSettings(o).listName = QStringLiteral("Liste");
        o.exportDeviceSetting(QStringLiteral("Voll"), QStringLiteral(".orvaneZenta"));
        const QString folder = listFolder() + QStringLiteral("Settings/Liste/");
        QFile exported(folder + QStringLiteral("Voll.orvaneZenta"));
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = exported.readAll().split('\n');
        exported.close();

        if (change == QLatin1String("third")) {
            lines = lines.mid(0, lines.size() / 3);
        } else if (change.startsWith(QLatin1String("cutat "))) {
            const QByteArray key = change.mid(6).toUtf8();
            const auto at = std::find_if(lines.begin(), lines.end(),
                [&](const QByteArray &l) { return l.startsWith(key); });
            QVERIFY(at != lines.end());
            lines.erase(at, lines.end());
        } else if (change.startsWith(QLatin1String("dropall "))) {
            const QByteArray key = change.mid(8).toUtf8();
            const int before = lines.size();
            lines.erase(std::remove_if(lines.begin(), lines.end(),
                [&](const QByteArray &l) { return l.startsWith(key); }), lines.end());
            QCOMPARE(lines.size(), before - 9 * 16 * 2);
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
            QCOMPARE(ts::queue(o).size(), 466 - 9 * 16);
        } else {
            QCOMPARE(refusals(refused), (QList<QVariantList>{ refusal("settingsFile", reason) }));
            QVERIFY(ts::queue(o).isEmpty());
        }
    }

    // ---- device names and list files -----------------------------------------------

    // A device name becomes part of file names (nightly backup, recording): the form's
    // limit of 23 characters, no "$" or control character, no "/", "\" or "..".
    void deviceNameChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        using namespace inputcheck;
        QTest::newRow("plain") << "Koi Teich 2" << "";
        QTest::newRow("23 characters") << QString(23, QLatin1Char('x')) << "";
        QTest::newRow("24 characters") << QString(24, QLatin1Char('x')) << TooLong;
        QTest::newRow("300 characters") << QString(300, QLatin1Char('x')) << TooLong;
        QTest::newRow("slash") << "A/B" << InvalidCharacters;
        QTest::newRow("dot dot") << ".." << InvalidCharacters;
        QTest::newRow("dot") << "." << InvalidCharacters;
        QTest::newRow("dots inside") << "Teich..2" << InvalidCharacters;
        QTest::newRow("backslash") << "Back\\slash" << InvalidCharacters;
        QTest::newRow("dollar") << "Ko$i" << InvalidCharacters;
        QTest::newRow("line feed") << "Ko\ni" << InvalidCharacters;
        QTest::newRow("C1 control") << QString("Ko") + QChar(0x85) + "i" << InvalidCharacters;
        QTest::newRow("umlaut and dot") << "Gärtnerei.Nord" << "";
        // Nothing but blanks shows as no name and makes a hidden file name (".csv").
        QTest::newRow("empty") << "" << Empty;
        QTest::newRow("blanks") << "   " << Empty;
        QTest::newRow("no-break spaces") << QString(3, QChar(0x00a0)) << Empty;
        QTest::newRow("blank inside") << " Koi Teich " << "";
        // A name of a character outside the basic plane is a name like any other.
        QTest::newRow("emoji") << QString("Koi ") + QString::fromUcs4(U"\U0001F41F", 1) << "";
        QTest::newRow("half a surrogate pair") << QString("Koi") + QChar(0xd83d) << InvalidCharacters;
    }
    void deviceNameChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QCOMPARE(inputcheck::deviceNameRefusal(name), reason);
        Orvane o;
        QCOMPARE(o.deviceNameRefusal(name), reason);
    }

    // Adding, editing or renaming a device under such a name saves nothing and says
    // why; an edit that keeps a longer stored name (a suffix the list added) saves.
    void addEditRenameRefuseUnsafeNames()
    {
        Orvane o;
        QSignalSpy refused(&o, &Orvane::inputRefused);
        o.addDeviceToSettings("192.168.1.30", "A/B", "", "30000", "1234", false, false, "");
        o.addDeviceToSettings("192.168.1.30", "..", "", "30000", "1234", false, false, "");
        o.addDeviceToSettings("192.168.1.30", QString(24, QLatin1Char('k')), "", "30000", "1234", false, false, "");
        QCOMPARE(refusals(refused), (QList<QVariantList>{ refusal("name", "invalidCharacters"),
            refusal("name", "invalidCharacters"), refusal("name", "tooLong") }));
        QVERIFY(ts::devices(o).isEmpty());

        const QString long23(23, QLatin1Char('k'));
        o.addDeviceToSettings("192.168.1.30", long23, "", "30000", "1234", false, false, "");
        o.addDeviceToSettings("192.168.1.31", long23, "", "30000", "1234", false, false, "");
        QCOMPARE(namesOf(ts::devices(o)), (QStringList { long23, long23 + "_1" }));
        refused.clear();
        o.addDeviceToSettings("192.168.1.32", long23 + "_1", "", "30000", "1234", false, true, long23 + "_1");
        o.addDeviceToSettings("192.168.1.33", "Back\\slash", "", "30000", "1234", false, true, long23);
        o.changeDeviceName(QString(), long23, "x/y");
        o.changeDeviceName(QString(), long23, QString(300, QLatin1Char('n')));
        QCOMPARE(refusals(refused), (QList<QVariantList>{ refusal("name", "invalidCharacters"),
            refusal("name", "invalidCharacters"), refusal("name", "tooLong") }));
        A::readDeviceSettingLists(o);
        QCOMPARE(namesOf(ts::devices(o)), (QStringList { long23, long23 + "_1" }));
        QCOMPARE(ts::devices(o).at(1).ipaddress, QStringLiteral("192.168.1.32"));
        o.changeDeviceName(QString(), long23, "Koi");
        QCOMPARE(namesOf(ts::devices(o)), (QStringList { "Koi", long23 + "_1" }));
    }

    // Control characters (TAB, 0x01, DEL) and text-direction overrides and isolates
    // (U+202A to U+202E, U+2066 to U+2069) in a name are refused wherever a name comes
    // in, with the refusal the device form gives: the form itself, a list file, a
    // settings file (sensor and output names) and the name editors. Nothing reaches the
    // device, the list or a file name.
    // The same for the zero-width and other format characters (Unicode category Cf:
    // U+200B to U+200F, U+FEFF, U+061C, U+00AD, U+2060, a tag character outside the basic
    // plane) and the line and paragraph separators U+2028 and U+2029: a name that shows
    // the same as another, or breaks the line it is shown in, is refused by the same rule.
    void nameCharactersRefusedEverywhere_data()
    {
        QTest::addColumn<QString>("c");
        QTest::newRow("TAB") << QString(QChar(0x09));
        QTest::newRow("0x01") << QString(QChar(0x01));
        QTest::newRow("DEL") << QString(QChar(0x7f));
        for (char32_t u : { 0x202a, 0x202b, 0x202c, 0x202d, 0x202e, 0x2066, 0x2067, 0x2068, 0x2069,
                            0x200b, 0x200c, 0x200d, 0x200e, 0x200f, 0xfeff, 0x061c, 0x00ad, 0x2060,
                            0x2028, 0x2029, 0xe0041 }) {
            QTest::newRow(qPrintable(QStringLiteral("U+%1").arg(uint(u), 4, 16, QLatin1Char('0')).toUpper()))
                << (QChar::requiresSurrogates(u) ? QString(QChar(QChar::highSurrogate(u))) + QChar(QChar::lowSurrogate(u))
                                                  : QString(QChar(char16_t(u))));
        }
    }
    void nameCharactersRefusedEverywhere()
    {
        QFETCH(QString, c);
        const QString name = QStringLiteral("Ko") + c + QStringLiteral("i");
        const QVariantList invalid = refusal("name", QStringLiteral("invalidCharacters"));
        QCOMPARE(inputcheck::deviceNameRefusal(name), QStringLiteral("invalidCharacters"));

        Orvane o;
        QCOMPARE(o.deviceNameRefusal(name), QStringLiteral("invalidCharacters"));
        QSignalSpy refused(&o, &Orvane::inputRefused);

        // the device form's save and a rename
        o.addDeviceToSettings("192.168.1.30", name, "", "30000", "1234", false, false, "");
        QCOMPARE(refusals(refused), QList<QVariantList>{ invalid });
        QVERIFY(ts::devices(o).isEmpty());
        o.addDeviceToSettings("192.168.1.30", "Koi", "", "30000", "1234", false, false, "");
        refused.clear();
        o.changeDeviceName(QString(), "Koi", name);
        QCOMPARE(refusals(refused), QList<QVariantList>{ invalid });
        QCOMPARE(namesOf(ts::devices(o)), QStringList { "Koi" });

        // a list file
        {
            QDir().mkpath(listFolder());
            QSettings file(listFolder() + "Other.ini", QSettings::IniFormat);
            writeDeviceArray(file, { device(name) });
            file.sync();
            QCOMPARE(file.status(), QSettings::NoError);
        }
        refused.clear();
        o.importSetting("Other.ini");
        QCOMPARE(refusals(refused), (QList<QVariantList>{ refusal("deviceList", "invalidCharacters") }));
        A::readDeviceSettingLists(o);
        QCOMPARE(namesOf(ts::devices(o)), QStringList { "Koi" });

        // a settings file with such a sensor or output name
        ts::readRecord(o, 0).deviceType = 5;   // as the device said
        ts::records(o)[0].fw = 180;
        A::scheduler(o).setCursor(0);
        ts::openSlot(o, 0);
        A::screen(o).selected = 0;
        A::screen(o).sensorSlot = 0;
        A::busy(o) = true;   // queued commands stay in the queue
        A::appSettings(o).listName = QStringLiteral("Liste");
        o.exportDeviceSetting(QStringLiteral("Voll"), QStringLiteral(".orvaneZenta"));
        const QString folder = listFolder() + QStringLiteral("Settings/Liste/");
        o.importDeviceSetting(QStringLiteral("Voll.orvaneZenta"));
        const QList<QByteArray> whole = ts::queue(o);
        o.clearCmdBuffer();
        // The file's other settings are sent; the name is left out and reported.
        QSignalSpy leftOut(&o, &Orvane::settingsNamesLeftOut);
        const struct { const char *key; QList<int> sensors, outputs; QByteArray area; } cases[] = {
            { "AktorName2", {}, { 2 }, "$wrmma$114$" },
            { "SensorName0", { 0 }, {}, "$wrmma$98$" },
        };
        for (const auto &c : cases) {
            QFile::remove(folder + "Test.orvaneZenta");
            QVERIFY(QFile::copy(folder + "Voll.orvaneZenta", folder + "Test.orvaneZenta"));
            {
                QSettings file(folder + "Test.orvaneZenta", QSettings::IniFormat);
                QVERIFY(file.contains(QLatin1String(c.key)));
                file.setValue(QLatin1String(c.key), name);
            }
            refused.clear();
            leftOut.clear();
            o.importDeviceSetting(QStringLiteral("Test.orvaneZenta"));
            QCOMPARE(refusals(refused), QList<QVariantList>{});
            QCOMPARE(leftOut.size(), 1);
            QCOMPARE(leftOut.first(), (QVariantList{ QVariant::fromValue(c.sensors), QVariant::fromValue(c.outputs) }));
            QList<QByteArray> expected = whole;
            QCOMPARE(expected.removeIf([&](const QByteArray &b) { return b.startsWith(c.area); }), qsizetype(1));
            QCOMPARE(ts::queue(o), expected);
            o.clearCmdBuffer();
        }

        // the name editors
        refused.clear();
        o.writeSensorName(name);
        o.writeAktorName(name);
        QCOMPARE(refusals(refused), (QList<QVariantList>{ invalid, invalid }));
        QVERIFY(ts::queue(o).isEmpty());

        // a list file's or a settings file's name: the list export, a new list and the
        // settings file export write nothing under it
        const QStringList filesBefore = filesBelow(listFolder());
        refused.clear();
        QVERIFY(!o.exportListFile(name));
        o.createNewSetting(name, QStringLiteral(".ini"));
        QVERIFY(!o.exportDeviceSettingFile(name, QStringLiteral(".orvaneZenta")));
        QCOMPARE(refusals(refused), (QList<QVariantList>{ refusal("deviceList", QStringLiteral("invalidCharacters")),
            refusal("deviceList", QStringLiteral("invalidCharacters")),
            refusal("settingsFile", QStringLiteral("invalidCharacters")) }));
        QCOMPARE(filesBelow(listFolder()), filesBefore);
        QCOMPARE(namesOf(ts::devices(o)), QStringList { "Koi" });
    }

    // The names the user gives a list file (list export, "Create new list") or a device
    // settings file (its export) follow the device names' rule, without its "$" and its
    // length: nothing or blanks only is no name, and no character that shows nothing,
    // turns the text around or breaks the line. Such a name is refused at every entry
    // (inputRefused, "deviceList" / "settingsFile") and no file is written under it;
    // the names accepted today (accented, blanks inside, "$", a dot) still write theirs.
    void fileNamesRefusedAtEveryEntry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("plain") << "Garden" << "";
        QTest::newRow("blank inside") << "Koi pond" << "";
        QTest::newRow("accented") << "Gärten Süd" << "";
        QTest::newRow("a dot") << "v1.2" << "";
        QTest::newRow("dollar") << "Koi $2" << "";
        QTest::newRow("emoji") << QString("Koi ") + QString::fromUcs4(U"\U0001F41F", 1) << "";
        QTest::newRow("longer than a device name") << QString(40, QLatin1Char('k')) << "";
        QTest::newRow("empty") << "" << "empty";
        QTest::newRow("blanks") << "   " << "empty";
        QTest::newRow("no-break spaces") << QString(3, QChar(0x00a0)) << "empty";
        QTest::newRow("right-to-left override") << QString("Koi") + QChar(0x202e) + "gpj.exe" << "invalidCharacters";
        QTest::newRow("line separator") << QString("Ko") + QChar(0x2028) + "i" << "invalidCharacters";
        QTest::newRow("paragraph separator") << QString("Ko") + QChar(0x2029) + "i" << "invalidCharacters";
        QTest::newRow("leading byte-order mark") << QString(QChar(0xfeff)) + "Garden" << "invalidCharacters";
        QTest::newRow("zero-width space inside") << QString("Gar") + QChar(0x200b) + "den" << "invalidCharacters";
        QTest::newRow("zero-width space only") << QString(QChar(0x200b)) << "invalidCharacters";
        QTest::newRow("blanks around a zero-width space") << QString("  ") + QChar(0x200b) + "  " << "invalidCharacters";
        QTest::newRow("half a surrogate pair") << QString("Koi") + QChar(0xd83d) << "invalidCharacters";
        QTest::newRow("TAB") << "Ko\ti" << "invalidCharacters";
    }
    void fileNamesRefusedAtEveryEntry()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QCOMPARE(inputcheck::fileNameRefusal(name), reason);
        Orvane o;
        QCOMPARE(o.fileNameRefusal(name), reason);
        o.addDeviceToSettings("192.168.1.30", "Koi", "", "30000", "1234", false, false, "");
        QCOMPARE(namesOf(ts::devices(o)), QStringList { "Koi" });
        ts::readRecord(o, 0).deviceType = 5;   // as the device said
        ts::records(o)[0].fw = 180;
        A::scheduler(o).setCursor(0);
        ts::openSlot(o, 0);
        A::appSettings(o).listName = QStringLiteral("Liste");
        const QString settingsFile = listFolder() + QStringLiteral("Settings/Liste/") + name + ".orvaneZenta";
        const QString listFile = listFolder() + name + ".ini";
        QSignalSpy refused(&o, &Orvane::inputRefused);
        const QStringList filesBefore = filesBelow(listFolder());

        const bool settingsWritten = o.exportDeviceSettingFile(name, QStringLiteral(".orvaneZenta"));
        const bool listWritten = o.exportListFile(name);
        if (!reason.isEmpty()) {
            QVERIFY(!settingsWritten);
            QVERIFY(!listWritten);
            o.createNewSetting(name, QStringLiteral(".ini"));
            QCOMPARE(refusals(refused), (QList<QVariantList>{ refusal("settingsFile", reason),
                refusal("deviceList", reason), refusal("deviceList", reason) }));
            QCOMPARE(filesBelow(listFolder()), filesBefore);
            QCOMPARE(namesOf(ts::devices(o)), QStringList { "Koi" });   // the list was not emptied
            return;
        }
        QVERIFY(settingsWritten);
        QVERIFY(listWritten);
        QVERIFY(QFileInfo(settingsFile).isFile());
        QVERIFY(fileText(listFile).contains("Koi"));
        QVERIFY(QFile::remove(listFile));
        o.createNewSetting(name, QStringLiteral(".ini"));
        QVERIFY(QFileInfo(listFile).isFile());
        QVERIFY(ts::devices(o).isEmpty());   // the new list starts empty
        QCOMPARE(refusals(refused), QList<QVariantList>{});
    }

    // A backup holds the names as the device reported them (an escape sequence, a
    // text-direction override, protocol tokens): importing it sends every other setting,
    // leaves out only the names that cannot be sent and says which, by slot. Slots the
    // device type has no import for are neither sent nor reported.
    void settingsBackupWithUnsendableNamesReadsBack_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QStringList>("sensorNames");
        QTest::addColumn<QStringList>("outputNames");
        QTest::addColumn<QList<int>>("leftSensors");
        QTest::addColumn<QList<int>>("leftOutputs");
        const QString esc = QStringLiteral("\x1b[2JKoi");
        const QString rlo = QStringLiteral("Koi") + QChar(0x202e) + QStringLiteral("gpj.exe");
        const QString tokens = QStringLiteral("ab$OK$");
        const auto names = [](int count, QList<QPair<int, QString>> set) {
            QStringList list(count, QStringLiteral("Name"));
            for (const auto &p : set)
                list[p.first] = p.second;
            return list;
        };
        QTest::newRow("ordinary names") << 5 << names(6, { { 2, QStringLiteral("Teich ü") } })
                                        << names(9, { { 1, QStringLiteral("        ") } }) << QList<int>{} << QList<int>{};
        QTest::newRow("escape sequence") << 5 << names(6, { { 1, esc } }) << names(9, {}) << QList<int>{ 1 }
                                         << QList<int>{};
        QTest::newRow("direction override") << 5 << names(6, {}) << names(9, { { 0, rlo } }) << QList<int>{}
                                            << QList<int>{ 0 };
        QTest::newRow("protocol tokens") << 5 << names(6, { { 5, tokens } }) << names(9, {}) << QList<int>{ 5 }
                                         << QList<int>{};
        QTest::newRow("several") << 5 << names(6, { { 0, esc }, { 3, tokens } })
                                 << names(9, { { 8, tokens }, { 3, QString(QChar(0x200b)) } })
                                 << QList<int>{ 0, 3 } << QList<int>{ 3, 8 };
        // one sensor and three outputs are imported
        QTest::newRow("slots the type does not import") << 3 << names(6, { { 0, esc }, { 4, esc } })
                                                        << names(9, { { 2, rlo }, { 7, rlo } })
                                                        << QList<int>{ 0 } << QList<int>{ 2 };
    }
    void settingsBackupWithUnsendableNamesReadsBack()
    {
        QFETCH(int, deviceType);
        QFETCH(QStringList, sensorNames);
        QFETCH(QStringList, outputNames);
        QFETCH(QList<int>, leftSensors);
        QFETCH(QList<int>, leftOutputs);
        Orvane o;
        ts::devices(o) = { device("Teich") };
        ts::readRecord(o, 0).deviceType = deviceType;   // as the device said
        ts::records(o)[0].fw = 180;
        A::scheduler(o).setCursor(0);
        ts::openSlot(o, 0);
        A::screen(o).selected = 0;
        A::busy(o) = true;   // queued commands stay in the queue
        A::appSettings(o).listName = QStringLiteral("Liste");
        const QString extension = settingsfile::extensionForType(deviceType);
        // the same file with ordinary names: every write of an import
        o.exportDeviceSetting(QStringLiteral("Gewoehnlich"), extension);
        o.importDeviceSetting(QStringLiteral("Gewoehnlich") + extension);
        const int whole = int(ts::queue(o).size());
        o.clearCmdBuffer();

        for (int s = 0; s < 6; ++s)
            ts::records(o)[0].sensorName[s] = sensorNames.at(s);
        for (int a = 0; a < 9; ++a)
            ts::records(o)[0].aktorName[a] = outputNames.at(a);
        o.exportDeviceSetting(QStringLiteral("Sicherung"), extension);
        QSignalSpy refused(&o, &Orvane::inputRefused);
        QSignalSpy leftOut(&o, &Orvane::settingsNamesLeftOut);
        o.importDeviceSetting(QStringLiteral("Sicherung") + extension);
        QCOMPARE(refusals(refused), QList<QVariantList>{});
        const QList<QByteArray> queue = ts::queue(o);
        QCOMPARE(int(queue.size()), whole - int(leftSensors.size() + leftOutputs.size()));
        if (leftSensors.isEmpty() && leftOutputs.isEmpty()) {
            QCOMPARE(leftOut.size(), 0);
        } else {
            QCOMPARE(leftOut.size(), 1);
            QCOMPARE(leftOut.first().at(0).value<QList<int>>(), leftSensors);
            QCOMPARE(leftOut.first().at(1).value<QList<int>>(), leftOutputs);
        }
        // no name area of a left-out slot is written; every other name is
        const auto written = [&](int area) {
            const QByteArray head = "$wrmma$" + QByteArray::number(area) + '$';
            return std::count_if(queue.begin(), queue.end(), [&](const QByteArray &c) { return c.startsWith(head); });
        };
        const settingsfile::SlotCounts counts = settingsfile::importSlotCounts(deviceType);
        for (int s = 0; s < counts.sensors; ++s)
            QCOMPARE(written(98 + 2 * s), leftSensors.contains(s) ? 0 : 1);
        for (int a = 0; a < counts.outputs; ++a)
            QCOMPARE(written(110 + 2 * a), leftOutputs.contains(a) ? 0 : 1);
    }

    // A device without a name is refused as the form refuses it; the list stays.
    void emptyDeviceNameIsRefused()
    {
        Orvane o;
        QSignalSpy refused(&o, &Orvane::inputRefused);
        o.addDeviceToSettings("192.168.1.30", "", "", "30000", "1234", false, false, "");
        QCOMPARE(refusals(refused), (QList<QVariantList>{ refusal("name", "empty") }));
        QVERIFY(ts::devices(o).isEmpty());
        o.addDeviceToSettings("192.168.1.30", "Koi", "", "30000", "1234", false, false, "");
        refused.clear();
        o.addDeviceToSettings("192.168.1.31", "", "", "30000", "1234", false, true, "Koi");
        QCOMPARE(refusals(refused), (QList<QVariantList>{ refusal("name", "empty") }));
        A::readDeviceSettingLists(o);
        QCOMPARE(namesOf(ts::devices(o)), QStringList { "Koi" });
        QCOMPARE(ts::devices(o).at(0).ipaddress, QStringLiteral("192.168.1.30"));
    }

    // A device saved without a name (or with blanks only) by an earlier version gets no
    // recording file: no hidden ".csv", and the recording says which device it skipped.
    void namelessDeviceRecordsNoHiddenFile()
    {
        QTemporaryDir dir;
        LiveRecording rec;
        QVERIFY(rec.start(QUrl::fromLocalFile(dir.path()).toString(), 60));
        const QList<LiveRecording::Skipped> skipped = rec.prepareFiles(
            { { QString(), true, nullptr }, { QStringLiteral("  "), true, nullptr },
              { QStringLiteral("Teich"), true, nullptr } }, 0);
        QCOMPARE(skipped.size(), 2);
        QCOMPARE(skipped.at(0).reason, QStringLiteral("empty"));
        QCOMPARE(skipped.at(1).reason, QStringLiteral("empty"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{ "Teich.csv" });
    }

    // A list file with a name that the form would refuse, or with more devices than the
    // list holds, is refused as a whole and the list stays; a huge name never reaches
    // the store.
    void listImportRefusesUnsafeNamesAndLongLists_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        const auto one = [](const QByteArray &name) {
            return QByteArray("[DeviceSettingsArray]\n1\\ipaddress=192.168.1.40\n1\\name=") + name
                + "\n1\\portnummer=30000\n1\\pin=1234\n1\\deviceIsActive=1\nsize=1\n";
        };
        const auto many = [](int count) {
            QByteArray text = "[DeviceSettingsArray]\n";
            for (int i = 1; i <= count; ++i) {
                const QByteArray n = QByteArray::number(i);
                text += n + "\\ipaddress=192.168.1.40\n" + n + "\\name=D" + n + "\n" + n
                    + "\\portnummer=30000\n" + n + "\\pin=1234\n" + n + "\\deviceIsActive=1\n";
            }
            return text + "size=" + QByteArray::number(count) + "\n";
        };
        QTest::newRow("300 characters") << one(QByteArray(300, 'x')) << "tooLong";
        QTest::newRow("slash") << one("A/B") << "invalidCharacters";
        QTest::newRow("dot dot") << one("..") << "invalidCharacters";
        QTest::newRow("backslash") << one("\"Back\\\\slash\"") << "invalidCharacters";
        QTest::newRow("old list with slash")
            << QByteArray("[DEVICES]\nDeviceIPList=10.0.0.1\nDeviceNameList=a/b\nDeviceDynDnsPortList=30000\n"
                          "DevicePinList=1\n") << "invalidCharacters";
        // No name, or one that shows as none, would be kept as "" and "_1" and record to
        // the hidden file ".csv"; one with an invisible character looks like another.
        QTest::newRow("empty name") << one("") << "empty";
        QTest::newRow("blank name") << one("\"   \"") << "empty";
        QTest::newRow("zero-width space") << one("Ko\\x200bi") << "invalidCharacters";
        QTest::newRow("byte-order mark") << one("\\xfeffKoi") << "invalidCharacters";
        QTest::newRow("paragraph separator") << one("Koi\\x2029") << "invalidCharacters";
        QTest::newRow("201 devices") << many(201) << "tooLarge";
        QTest::newRow("10000 counted") << QByteArray(many(1)).replace("size=1", "size=10000") << "tooLarge";
        QTest::newRow("a suffixed 23-character name") << one(QByteArray(23, 'x') + "_199") << "";
        QTest::newRow("200 devices") << many(200) << "";
    }
    void listImportRefusesUnsafeNamesAndLongLists()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        Orvane o;
        o.addDeviceToSettings("192.168.1.30", "Mine", "", "30000", "1234", false, false, "");
        writeFile(listFolder() + "Other.ini", content);
        QSignalSpy refused(&o, &Orvane::inputRefused);
        o.importSetting("Other.ini");
        A::readDeviceSettingLists(o);
        if (reason.isEmpty()) {
            QCOMPARE(refused.count(), 0);
            QVERIFY(ts::devices(o).size() >= 1);
            QVERIFY(namesOf(ts::devices(o)) != QStringList { "Mine" });
        } else {
            QCOMPARE(refusals(refused), (QList<QVariantList>{ refusal("deviceList", reason) }));
            QCOMPARE(namesOf(ts::devices(o)), QStringList { "Mine" });
        }
    }

    // Elements beyond the element count (an export never removes keys) are not taken
    // into the store, so the next export cannot carry them on.
    void listImportKeepsOnlyTheCountedDevices()
    {
        Orvane o;
        writeFile(listFolder() + "Other.ini",
            "[DeviceSettingsArray]\n"
            "1\\ipaddress=192.168.1.40\n1\\name=Koi\n1\\portnummer=30000\n1\\pin=1234\n1\\deviceIsActive=1\n"
            "2\\ipaddress=192.168.1.41\n2\\name=Stale\n2\\portnummer=30000\n2\\pin=\"1\\r\\n$do$1\"\n"
            "2\\deviceIsActive=1\n1\\junk=x\nsize=1\n");
        QSignalSpy refused(&o, &Orvane::inputRefused);
        o.importSetting("Other.ini");
        QCOMPARE(refused.count(), 0);
        QCOMPARE(namesOf(ts::devices(o)), QStringList { "Koi" });
        QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
        QVERIFY(!store.contains(QStringLiteral("DeviceSettingsArray/2/name")));
        QVERIFY(!store.contains(QStringLiteral("DeviceSettingsArray/1/junk")));
        o.exportSetting(QStringLiteral("Copy"));
        QVERIFY(!fileText(listFolder() + "Copy.ini").contains(QStringLiteral("Stale")));
    }

    // A list or settings file that is missing or a symbolic link is refused visibly.
    void missingFilesAndLinksAreRefusedVisibly()
    {
        Orvane o;
        o.addDeviceToSettings("192.168.1.30", "Mine", "", "30000", "1234", false, false, "");
        ts::records(o)[0].deviceType = 5;
        A::scheduler(o).setCursor(0);
        ts::openSlot(o, 0);
        A::busy(o) = true;
        A::appSettings(o).listName = QStringLiteral("Liste");
        const QString settingsFolder = listFolder() + QStringLiteral("Settings/Liste/");
        writeFile(QDir::tempPath() + "/outside.ini", listFileWith("4711", "30001"));
        writeFile(settingsFolder + "Real.orvaneZenta", "[General]\nAlarm_Interval=5\n");
        QVERIFY(QFile::link(QDir::tempPath() + "/outside.ini", listFolder() + "Link.ini"));
        QVERIFY(QFile::link(settingsFolder + "Real.orvaneZenta", settingsFolder + "Link.orvaneZenta"));

        QSignalSpy refused(&o, &Orvane::inputRefused);
        o.importSetting(QStringLiteral("Missing.ini"));
        o.importSetting(QStringLiteral("Link.ini"));
        o.importDeviceSetting(QStringLiteral("Missing.orvaneZenta"));
        o.importDeviceSetting(QStringLiteral("Link.orvaneZenta"));
        QCOMPARE(refusals(refused), (QList<QVariantList>{ refusal("deviceList", "unreadable"),
            refusal("deviceList", "unreadable"), refusal("settingsFile", "unreadable"),
            refusal("settingsFile", "unreadable") }));
        QCOMPARE(namesOf(ts::devices(o)), QStringList { "Mine" });
        QVERIFY(ts::queue(o).isEmpty());
        QFile::remove(QDir::tempPath() + "/outside.ini");
    }

    // The flag that lets a device's state reply rename its entry is taken only in a form
    // a save writes: a cut or garbled value ("fals") is not read as set, and the store is
    // not taken as holding what a save writes, so the next save writes it well formed.
    void saveDeviceNameTakesOnlyAWellFormedValue_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("asWritten");
        QTest::newRow("true") << QByteArray("true") << true << true;
        QTest::newRow("false") << QByteArray("false") << false << true;
        QTest::newRow("cut false") << QByteArray("fals") << false << false;
        QTest::newRow("cut true") << QByteArray("tru") << false << false;
        QTest::newRow("cut to nothing") << QByteArray("") << false << false;
        QTest::newRow("true and more") << QByteArray("truex") << false << false;
        QTest::newRow("other case") << QByteArray("TRUE") << false << false;
        QTest::newRow("a word") << QByteArray("ja") << false << false;
        QTest::newRow("zero") << QByteArray("0") << false << false;
        QTest::newRow("one") << QByteArray("1") << true << false;
    }
    void saveDeviceNameTakesOnlyAWellFormedValue()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, flag);
        QFETCH(bool, asWritten);
        // a file of its own for every row (the settings library keeps what it read of a path)
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("flag.ini"));
        writeFile(path, "[DeviceSettingsArray]\n1\\deviceIsActive=1\n1\\dyndnsAddress=\n1\\ipaddress=192.168.1.40\n"
                        "1\\name=Koi\n1\\pin=1234\n1\\portnummer=30000\n1\\saveDeviceName=" + value + "\nsize=1\n");
        bool exact = false;
        QList<DeviceConnEntry> read;
        {
            QSettings file(path, QSettings::IniFormat);
            read = readDeviceArray(file, 10, nullptr, &exact);
        }
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.at(0).name, QStringLiteral("Koi"));
        QCOMPARE(read.at(0).saveDeviceName, flag);
        QCOMPARE(exact, asWritten);
    }

    // ---- protocol tokens inside device data ------------------------------------------

    // Terminators and status tokens count only where they can stand; well-formed replies
    // are framed and routed as before.
    void tokensInsideDataAreData_data()
    {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QByteArray>("answer");   // empty: wait for more
        QTest::addColumn<int>("route");
        const QByteArray head = "$DeviceState$0|4711\r58|";
        QTest::newRow("e-mail holding $OK$") << head + "a$OK$b\r$End$" << head + "a$OK$b\r$End$"
            << int(replyroute::Route::DeviceState);
        QTest::newRow("push name holding $PinError$") << head + "p1:$PinError$\r$End$"
            << head + "p1:$PinError$\r$End$" << int(replyroute::Route::DeviceState);
        QTest::newRow("name holding $End$, cut after it") << head + "ab$End$" << QByteArray()
            << int(replyroute::Route::None);
        QTest::newRow("name holding $End$, whole") << head + "ab$End$c\r5b|1\r$End$"
            << head + "ab$End$c\r5b|1\r$End$" << int(replyroute::Route::DeviceState);
        QTest::newRow("name that is $Ero$") << head + "$Ero$\r$End$" << head + "$Ero$\r$End$"
            << int(replyroute::Route::DeviceState);
        QTest::newRow("read-only state") << head + "1\r$Ero$" << head + "1\r$Ero$"
            << int(replyroute::Route::DeviceStateReadOnly);
        QTest::newRow("empty state") << QByteArray("$DeviceState$$End$") << QByteArray("$DeviceState$$End$")
            << int(replyroute::Route::DeviceState);
        QTest::newRow("sensor history entry holding $End$") << QByteArray("$SeHi$S12$End$7890;S")
            << QByteArray() << int(replyroute::Route::None);
        QTest::newRow("event history") << QByteArray("$hy$H1234$OK$;H$End$")
            << QByteArray("$hy$H1234$OK$;H$End$") << int(replyroute::Route::EventHistory);
        QTest::newRow("plain acknowledgement") << QByteArray("$OK$") << QByteArray("$OK$")
            << int(replyroute::Route::Acknowledged);
        QTest::newRow("PIN error") << QByteArray("$PinError$") << QByteArray("$PinError$")
            << int(replyroute::Route::PinError);
    }
    void tokensInsideDataAreData()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(QByteArray, answer);
        QFETCH(int, route);
        for (const auto cut : { replyframing::Cut::AtLastTerminator, replyframing::Cut::AtFirstTerminator }) {
            const replyframing::Frame frame = replyframing::takeReply(buffer, cut);
            QCOMPARE(frame.answer, answer);
            QCOMPARE(frame.status, answer.isEmpty() ? replyframing::Status::NeedMore
                                                    : replyframing::Status::Complete);
        }
        if (!answer.isEmpty())
            QCOMPARE(int(replyroute::routeReply(answer, 21)), route);
    }

    // End to end: a device whose e-mail holds "$OK$", whose push name holds
    // "$PinError$" and whose first sensor name holds "$End$", its state reply sent in
    // two pieces cut right after that "$End$". The whole reply is parsed, the device
    // is shown as reached with its PIN accepted.
    void deviceDataHoldingTokensIsParsed()
    {
        SimDeviceModel model;
        model.firmware = 70;
        model.alarmEmail[0] = QStringLiteral("a$OK$@example.net");
        model.pushName[0] = QStringLiteral("$PinError$");
        model.sensors[0].name = "ab$End$c";
        model.sensors[5].name = "Last    ";
        const QByteArray reply = devsim::buildStateReply(model);
        const qsizetype cut = reply.indexOf("ab$End$") + 7;
        DeviceSimulator sim(model);
        sim.setCannedReply("$DeviceState$", reply.left(cut));
        QVERIFY(sim.start());
        storeDevices({ loopbackDevice("Koi", sim.port()) });

        QScopedPointer<Orvane> o(makeController());
        A::readDeviceSettingLists(*o);
        QSignalSpy jobEnds(o.data(), &Orvane::qmlWorkerDisconnectedSignal);
        QSignalSpy acknowledged(o.data(), &Orvane::okReceived);
        A::screen(*o).stopReadAll = true;
        A::screen(*o).selected = 0;
        o->readDevices();
        QTRY_COMPARE_WITH_TIMEOUT(sim.requests().size(), 1, kBound);
        QTest::qWait(300);   // the first piece is there and handled
        sim.sendRaw(reply.mid(cut));
        QTRY_COMPARE_WITH_TIMEOUT(jobEnds.count(), 1, kBound);

        const DeviceStruct &record = ts::records(*o).at(0);
        QCOMPARE(record.alarmEmail[0], QStringLiteral("a$OK$@example.net"));
        QCOMPARE(record.sensorName[5], QStringLiteral("Last    "));
        QCOMPARE(record.reachCount, 3);
        QCOMPARE(ts::pinStatus(*o).value(0), 0);
        QCOMPARE(acknowledged.count(), 0);
    }

    // ---- one slow device must not starve the others --------------------------------

    // A device that trickles its reply (one byte a second, or 200 bytes every 3 s) never
    // lets the idle watchdog fire; its job still ends at the answer deadline like a
    // time-out, and the healthy device behind it is polled in the same cycle, before
    // the next cycle polls the first device again.
    void tricklingDeviceDoesNotHoldTheCycle_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("gapMs");
        QTest::newRow("one byte a second") << 1 << 1000;
        QTest::newRow("200 bytes every 3 s") << 200 << 3000;
    }
    void tricklingDeviceDoesNotHoldTheCycle()
    {
        QFETCH(int, bytes);
        QFETCH(int, gapMs);
        SimDeviceModel model;
        model.firmware = 70;   // one request per job
        DeviceSimulator first(model);
        DeviceSimulator trickling(model);
        DeviceSimulator behind(model);
        QVERIFY(first.start());
        QVERIFY(trickling.start());
        QVERIFY(behind.start());
        trickling.setFaultMode(DeviceSimulator::Trickle);
        trickling.setTrickle(bytes, gapMs);
        storeDevices({ loopbackDevice("First", first.port()), loopbackDevice("Trickling", trickling.port()),
            loopbackDevice("Behind", behind.port()) });

        QScopedPointer<Orvane> o(makeController());
        // The idle watchdog as in use (the trickle's gaps stay below it); an answer
        // deadline of two and a half gaps.
        ts::setWatchdog(*o, 0, qMin(TcpWorker::AnswerDeadlineMs, 5 * gapMs / 2));
        A::readDeviceSettingLists(*o);
        // Two attempts on the failing device (the first and its retry at once) before it
        // is given up for this cycle.
        ts::twoAttemptsLeft(*o, 1);
        QSignalSpy rows(o.data(), &Orvane::addDeviceToOverviewList);
        A::screen(*o).stopReadAll = false;
        ts::cycleStart(*o);
        QTRY_VERIFY_WITH_TIMEOUT(!behind.requests().isEmpty(), 3 * TcpWorker::AnswerDeadlineMs + kBound);
        QCOMPARE(first.requests().size(), 1);
        QCOMPARE(trickling.requests().size(), 2);
        QCOMPARE(ts::wlanStatus(*o).value(1), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!A::busy(*o), kBound);
        QCOMPARE(ts::records(*o).at(2).reachCount, 3);
    }

    // ---- import size limits --------------------------------------------------------

    // List and settings files far above any real size are refused unread; one byte
    // less than the limit is read (and judged by its content).
    void oversizedImportFilesAreRefused()
    {
        Orvane o;
        o.addDeviceToSettings("192.168.1.30", "Mine", "", "30000", "1234", false, false, "");
        ts::records(o)[0].deviceType = 5;
        A::scheduler(o).setCursor(0);
        ts::openSlot(o, 0);
        A::busy(o) = true;
        A::appSettings(o).listName = QStringLiteral("Liste");
        const QString settingsFolder = listFolder() + QStringLiteral("Settings/Liste/");
        const auto makeFile = [](const QString &path, const QByteArray &head, qint64 size) {
            writeFile(path, head);
            QFile file(path);
            QVERIFY(file.resize(size));
        };
        const qint64 limit = inputcheck::MaxImportFileBytes;
        QCOMPARE(limit, qint64(16) * 1024 * 1024);
        // A list file holds at most 200 devices: far less than a MiB.
        const qint64 listLimit = inputcheck::MaxListFileBytes;
        QCOMPARE(listLimit, qint64(1024) * 1024);
        makeFile(listFolder() + "Huge.ini", listFileWith("4711", "30001"), listLimit + 1);
        makeFile(settingsFolder + "Huge.orvaneZenta", "[General]\nAlarm_Interval=5\n", limit + 1);
        makeFile(listFolder() + "Fits.ini", listFileWith("4711", "30001"), listLimit);
        // One huge name just under the old cap of 16 MiB.
        writeFile(listFolder() + "HugeName.ini", QByteArray(listFileWith("4711", "30001"))
            .replace("name=Koi", "name=" + QByteArray(limit - 200, 'K')));

        QSignalSpy refused(&o, &Orvane::inputRefused);
        o.importSetting(QStringLiteral("Huge.ini"));
        o.importDeviceSetting(QStringLiteral("Huge.orvaneZenta"));
        o.importSetting(QStringLiteral("Fits.ini"));   // NUL padding: not a list file
        o.importSetting(QStringLiteral("HugeName.ini"));
        QCOMPARE(refusals(refused), (QList<QVariantList>{ refusal("deviceList", "tooLarge"),
            refusal("settingsFile", "tooLarge"), refusal("deviceList", "unreadable"),
            refusal("deviceList", "tooLarge") }));
        QCOMPARE(namesOf(ts::devices(o)), QStringList { "Mine" });
        QVERIFY(ts::queue(o).isEmpty());
    }

    // ---- log volume ------------------------------------------------------------------

    // A reply with the same fault in every line writes that fault once, then one line
    // with the number of repeats, per reply; a second reply (the next job) again once.
    void repeatedFaultsAreLoggedOncePerReply()
    {
        Orvane o;
        ts::devices(o) = { device("Koi") };
        A::scheduler(o).setCursor(0);
        ts::openSlot(o, 0);
        QByteArray timerTable = "$GetTimerTable$";
        for (int i = 0; i < 144; ++i)
            timerTable += QByteArray::number(i, 16) + "|zz" + QByteArray::number(i) + "\r";
        timerTable += "$End$";
        QByteArray state = "$DeviceState$";
        for (int i = 0; i < 200; ++i)
            state += "no separator " + QByteArray::number(i) + "\r";
        state += "$End$";

        QStringList lines;
        {
            TestLog::Capture capture;
            for (int job = 0; job < 2; ++job)
                QVERIFY(QMetaObject::invokeMethod(&o, "ProcessTimerTableMessage", Qt::DirectConnection,
                                                  Q_ARG(QByteArray, timerTable)));
            DeviceStruct record;
            statereply::applyStateReply(state, record);
            lines = capture.lines();
        }
        const auto count = [&](const char *text) {
            return int(std::count_if(lines.cbegin(), lines.cend(),
                [&](const QString &l) { return l.contains(QLatin1String(text)); }));
        };
        QCOMPARE(count("boolretval false"), 2 + 2);   // the line and its summary, per reply
        QCOMPARE(count("repeated 143 more times in this reply"), 2);
        QCOMPARE(count("line without separator skipped"), 1);
        QCOMPARE(count("line without separator"), 1 + 1);
        QCOMPARE(count("repeated 199 more times in this reply"), 1);
        QVERIFY2(lines.size() < 20, qPrintable(QString::number(lines.size())));
    }

    // ---- sealed secrets --------------------------------------------------------------

    // New seals are libsodium secretboxes under the installation's key: "sbx:", then
    // Base64 of the 24-byte nonce and the box, which libsodium itself opens.
    void secretsAreSealedWithSecretbox()
    {
        const QString dir = QDir::tempPath() + QStringLiteral("/sbx-%1").arg(QCoreApplication::applicationPid());
        QDir(dir).removeRecursively();
        SecretBox box(dir + "/k.key");
        const QString secret = QStringLiteral("Teich-WLAN pässwort");
        const QString sealed = box.seal(secret);
        QVERIFY(sealed.startsWith(QLatin1String("sbx:")));
        QVERIFY(ownerOnly(dir + "/k.key"));

        QFile keyFile(dir + "/k.key");
        QVERIFY(keyFile.open(QIODevice::ReadOnly));
        const QByteArray key = keyFile.readAll();
        QCOMPARE(key.size(), 32);
        const QByteArray blob = QByteArray::fromBase64(sealed.mid(4).toLatin1());
        const QByteArray plain = secret.toUtf8();
        QCOMPARE(blob.size(), 24 + 16 + plain.size());
        QVERIFY(sodium_init() >= 0);
        QByteArray opened(plain.size(), '\0');
        QCOMPARE(crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(opened.data()),
                     reinterpret_cast<const unsigned char *>(blob.constData()) + 24, quint64(blob.size() - 24),
                     reinterpret_cast<const unsigned char *>(blob.constData()),
                     reinterpret_cast<const unsigned char *>(key.constData())), 0);
        QCOMPARE(opened, plain);
        QCOMPARE(SecretBox(dir + "/k.key").open(sealed), secret);

        bool ok = true;
        QByteArray damaged = blob;
        damaged[30] = char(damaged[30] ^ 1);
        QCOMPARE(SecretBox(dir + "/k.key").open(QStringLiteral("sbx:") + QString::fromLatin1(damaged.toBase64()), &ok),
                 QString());
        QVERIFY(!ok);
        QCOMPARE(SecretBox(dir + "/k.key").open(QStringLiteral("sbx:AAAA"), &ok), QString());
        QVERIFY(!ok);
        QDir(dir).removeRecursively();
    }

    // The key file is written whole or not at all: a write that fails (the disk full
    // after 16 bytes) leaves what was there byte for byte (no file, the empty file a
    // power loss left, a whole key), and once there is space the next seal writes a
    // whole owner-only key that opens what it sealed.
    void keyFileIsWrittenWholeOrNotAtAll_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("before");
        QByteArray key;
        for (int i = 0; i < 32; ++i)
            key.append(char(0x40 + i));
        QTest::newRow("no key file") << false << QByteArray();
        QTest::newRow("an empty key file") << true << QByteArray();
        QTest::newRow("a whole key") << true << key;
    }
    void keyFileIsWrittenWholeOrNotAtAll()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, before);
        const QString keyPath = SecretBox::defaultKeyFile();
        if (present) {
            writeFile(keyPath, before);
            QVERIFY(QFile::setPermissions(keyPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
        const QString folder = QFileInfo(keyPath).absolutePath();
        const QStringList filesBefore = filesBelow(folder);
        QString sealed;
        {
            const FullDisk full(16);
            QVERIFY(full.active());
            sealed = SecretBox(keyPath).seal(QStringLiteral("1234"));
        }
        QCOMPARE(QFileInfo::exists(keyPath), present);
        QCOMPARE(fileText(keyPath).toLatin1(), before);
        QCOMPARE(filesBelow(folder), filesBefore);   // no leftover beside it
        if (before.isEmpty()) {
            QCOMPARE(sealed, QString());
            sealed = SecretBox(keyPath).seal(QStringLiteral("1234"));
        }
        QVERIFY(sealed.startsWith(QLatin1String("sbx:")));
        QFile key(keyPath);
        QVERIFY(key.open(QIODevice::ReadOnly));
        const QByteArray written = key.readAll();
        QCOMPARE(written.size(), 32);
        if (!before.isEmpty())
            QCOMPARE(written, before);
        QVERIFY(ownerOnly(keyPath));
        QCOMPARE(SecretBox(keyPath).open(sealed), QStringLiteral("1234"));
        QStringList filesAfter = filesBefore;
        if (!present) {
            filesAfter.append(QFileInfo(keyPath).fileName());
            filesAfter.sort();
        }
        QCOMPARE(filesBelow(folder), filesAfter);
    }

    // A value sealed by the earlier "enc:" form (HMAC-SHA256 key stream and tag, worked
    // out separately for key bytes 0..31 and nonce bytes 100..115) still opens, and the
    // next save seals it again as "sbx:".
    void earlierSealsOpenAndAreSealedAgain()
    {
        const QString legacy = QStringLiteral(
            "enc:ZGVmZ2hpamtsbW5vcHFyc+e8SQvYq3bk/ak6fLJZa3SBFthjv1/0cufAhF4+5TcL0+KRBQ==");
        const QString secret = QStringLiteral("Teich-WLAN pässwort");
        QByteArray key;
        for (int i = 0; i < 32; ++i)
            key.append(char(i));
        writeFile(SecretBox::defaultKeyFile(), key);
        {
            QSettings settings(QStringLiteral("Orvane"), QStringLiteral("AppSettings"));
            settings.beginWriteArray(QStringLiteral("WlanSettingsArray"));
            settings.setArrayIndex(0);
            settings.setValue(QStringLiteral("ssid"), QStringLiteral("Garden"));
            settings.setValue(QStringLiteral("password"), legacy);
            settings.endArray();
            settings.setValue(QStringLiteral("WLAN/Password"), legacy);
        }
        QCOMPARE(SecretBox(SecretBox::defaultKeyFile()).open(legacy), secret);
        QString tampered = legacy;
        tampered[12] = tampered[12] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        bool ok = true;
        QCOMPARE(SecretBox(SecretBox::defaultKeyFile()).open(tampered, &ok), QString());
        QVERIFY(!ok);

        Orvane o;
        QCOMPARE(o.getSettingValueString(QStringLiteral("WLAN"), QStringLiteral("Password")), secret);
        QCOMPARE(storedWlanProfiles().at(0).password, secret);
        o.saveWlanSettings(QStringLiteral("Pond"), QStringLiteral("other"), 2, 0);
        QSettings settings(QStringLiteral("Orvane"), QStringLiteral("AppSettings"));
        const QString resealed = settings.value(QStringLiteral("WlanSettingsArray/1/password")).toString();
        QVERIFY2(resealed.startsWith(QLatin1String("sbx:")), qPrintable(resealed));
        QVERIFY(!fileText(settings.fileName()).contains(QLatin1String("enc:")));
        QCOMPARE(storedWlanProfiles().at(0).password, secret);
    }

    // A sealed Wi-Fi password that does not open (key file lost, value tampered) is
    // kept as it is stored through the next save of any profile, and the screens
    // learn how many values could not be opened.
    void unopenableWlanPasswordsAreKept()
    {
        Orvane o;
        o.saveWlanSettings(QStringLiteral("Garden"), QStringLiteral("garden-pass"), 2, 0);
        o.saveWlanSettings(QStringLiteral("Pond"), QStringLiteral("pond-pass"), 2, 0);
        QSettings settings(QStringLiteral("Orvane"), QStringLiteral("AppSettings"));
        const QString gardenSealed = settings.value(QStringLiteral("WlanSettingsArray/1/password")).toString();
        QString pondTampered = settings.value(QStringLiteral("WlanSettingsArray/2/password")).toString();
        QVERIFY(gardenSealed.startsWith(QLatin1String("sbx:")));
        pondTampered[10] = pondTampered[10] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        settings.setValue(QStringLiteral("WlanSettingsArray/2/password"), pondTampered);
        settings.sync();
        // The key file is lost: a new one is made at the next seal.
        QVERIFY(QFile::remove(SecretBox::defaultKeyFile()));

        QSignalSpy unreadable(&o, &Orvane::storedSecretsUnreadable);
        o.saveWlanSettings(QStringLiteral("Cafe"), QStringLiteral("cafe-pass"), 2, 0);
        QCOMPARE(unreadable.count(), 1);
        QCOMPARE(unreadable.at(0), (QVariantList{ QStringLiteral("wlanPassword"), 2 }));
        o.removeWlanSettingFromList(QStringLiteral("Nothing"));
        settings.sync();
        QCOMPARE(settings.value(QStringLiteral("WlanSettingsArray/1/password")).toString(), gardenSealed);
        QCOMPARE(settings.value(QStringLiteral("WlanSettingsArray/2/password")).toString(), pondTampered);
        QCOMPARE(storedWlanProfiles().at(0).password, QString());
        QCOMPARE(storedWlanProfiles().at(2).password, QStringLiteral("cafe-pass"));

        // A new password typed for the profile replaces the value that did not open.
        o.saveWlanSettings(QStringLiteral("Pond"), QStringLiteral("new-pond"), 2, 0);
        QCOMPARE(storedWlanProfiles().at(1).password, QStringLiteral("new-pond"));
        QCOMPARE(settings.value(QStringLiteral("WlanSettingsArray/1/password")).toString(), gardenSealed);
    }

    // PINs are sealed in the application's own store; a store of an earlier version
    // (PINs in the clear) is sealed at the next start. The device-list files keep the
    // PIN as other installations read it, in an owner-only file.
    void pinsAreSealedInTheStoreAndPlainInListFiles()
    {
        storeDevices({ device("Koi", 1, "192.168.1.10", "73915"), device("Teich", 1, "192.168.1.11", "") });
        const QString storePath = storeFile(QStringLiteral("OrvaneApp"));
        QVERIFY(fileText(storePath).contains(QLatin1String("73915")));
        {
            Orvane o;   // the start reads, migrates and saves the list
            QCOMPARE(ts::devices(o).at(0).pin, QStringLiteral("73915"));
            o.addDeviceToSettings("192.168.1.12", "Neu", "", "30000", "48151", false, false, "");
            o.exportSetting(QStringLiteral("Garten"));
        }
        QVERIFY(!fileText(storePath).contains(QLatin1String("73915")));
        QVERIFY(!fileText(storePath).contains(QLatin1String("48151")));
        QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
        QVERIFY(store.value(QStringLiteral("DeviceSettingsArray/1/pin")).toString().startsWith(QLatin1String("sbx:")));
        QCOMPARE(store.value(QStringLiteral("DeviceSettingsArray/2/pin")).toString(), QString());

        for (const QString &name : { QStringLiteral("Garten.ini"), QStringLiteral("Default.ini") }) {
            QSettings file(listFolder() + name, QSettings::IniFormat);
            QCOMPARE(file.value(QStringLiteral("DeviceSettingsArray/1/pin")).toString(), QStringLiteral("73915"));
            QCOMPARE(file.value(QStringLiteral("DeviceSettingsArray/3/pin")).toString(), QStringLiteral("48151"));
            QVERIFY(ownerOnly(listFolder() + name));
        }

        // The next start opens them again and writes nothing new.
        const QString before = fileText(storePath);
        Orvane again;
        QCOMPARE(ts::devices(again).at(0).pin, QStringLiteral("73915"));
        QCOMPARE(ts::devices(again).at(2).pin, QStringLiteral("48151"));
        QCOMPARE(fileText(storePath), before);

        // A list file brings its PINs in the clear; the store gets them sealed.
        again.importSetting(QStringLiteral("Garten.ini"));
        QCOMPARE(ts::devices(again).at(2).pin, QStringLiteral("48151"));
        QVERIFY(!fileText(storePath).contains(QLatin1String("48151")));
    }

    // A sealed PIN that does not open is kept in the store as it is, reported, and
    // never sent; other devices keep theirs.
    void unopenablePinsAreKept()
    {
        {
            Orvane o;
            o.addDeviceToSettings("192.168.1.10", "Koi", "", "30000", "73915", false, false, "");
            o.addDeviceToSettings("192.168.1.11", "Teich", "", "30000", "1234", false, false, "");
        }
        QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
        const QString sealed = store.value(QStringLiteral("DeviceSettingsArray/1/pin")).toString();
        QString tampered = sealed;
        tampered[10] = tampered[10] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        store.setValue(QStringLiteral("DeviceSettingsArray/1/pin"), tampered);
        store.sync();

        Orvane o;
        QSignalSpy unreadable(&o, &Orvane::storedSecretsUnreadable);
        o.setSavedDevicesToList();
        QCOMPARE(unreadable.count(), 1);
        QCOMPARE(unreadable.at(0), (QVariantList{ QStringLiteral("pin"), 1 }));
        QCOMPARE(ts::devices(o).at(0).pin, QString());
        QCOMPARE(ts::devices(o).at(1).pin, QStringLiteral("1234"));
        o.enableDisableDevice(QStringLiteral("Teich"));   // a save of the list
        store.sync();
        QCOMPARE(store.value(QStringLiteral("DeviceSettingsArray/1/pin")).toString(), tampered);
        // An edit that leaves the PIN field empty keeps it too; a PIN typed anew replaces it.
        o.addDeviceToSettings("192.168.1.10", "Koi", "", "30001", "", false, true, "Koi");
        store.sync();
        QCOMPARE(store.value(QStringLiteral("DeviceSettingsArray/1/pin")).toString(), tampered);
        QCOMPARE(store.value(QStringLiteral("DeviceSettingsArray/1/portnummer")).toString(), QStringLiteral("30001"));
        o.addDeviceToSettings("192.168.1.10", "Koi", "", "30000", "2222", false, true, "Koi");
        A::readDeviceSettingLists(o);
        QCOMPARE(ts::devices(o).at(0).pin, QStringLiteral("2222"));
    }

    // "Default.ini" and the list file of the name "default" are one list file: one name,
    // one file, whatever the case, on every file system.
    void defaultListHasOneFile()
    {
        {
            Orvane o;
            o.addDeviceToSettings("192.168.1.10", "Koi", "", "30000", "1234", false, false, "");
        }
        QStringList files = QDir(listFolder()).entryList(QStringList { QStringLiteral("*.ini") }, QDir::Files);
        QCOMPARE(files.size(), 1);
        QSettings file(listFolder() + files.at(0), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("DeviceSettingsArray/1/name")).toString(), QStringLiteral("Koi"));
        // An export under another case of an existing file's name writes that file.
        Orvane o;
        o.exportSetting(QStringLiteral("DEFAULT"));
        files = QDir(listFolder()).entryList(QStringList { QStringLiteral("*.ini") }, QDir::Files);
        QCOMPARE(files.size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_Hardening)
#include "tst_hardening.moc"
