// What a crash, a power loss or a copy leaves of the settings stores: files of nothing,
// of zeroes, with zeroes inside, with a count that is no number or cut short, with a
// last line cut. Every whole entry is listed, the bytes are kept, the user is told,
// and neither the start nor the next change nor a restart loses a device, a profile
// or an alarm, the list file included. A store whose copy cannot be kept is written by
// no writer until the copy is kept. A list name the name rule refuses, from the store
// or a caller, names no list file, and a setting that cannot be saved is said as such.
#include <QtTest>

#include "fulldisk.h"
#include "storeguard.h"
#include "tst_storefixture.h"
#include "testlog.h"

using namespace storetest;
using A = OrvaneTestAccess;

namespace {

const char *const ListFileKept = SIGNAL(listFileKept(QString,QString,QString,int,int,QStringList));

QString defaultList() { return listFolder() + QStringLiteral("Default.ini"); }
// The copy a start keeps today of the list file `path`: a list file of its own.
QString keptCopyOf(const QString &path)
{
    return listFolder() + StoreGuard::keptListName(QFileInfo(path).fileName(), QDate::currentDate(), 1);
}

QStringList twelve(const QString &stem)
{
    QStringList names;
    for (int i = 1; i <= 12; ++i)
        names.append(stem + QLatin1Char(' ') + QString::number(i));
    return names;
}

// A whole store of twelve devices "Pond 1" ... "Pond 12", as a save writes it, and
// the list file Default.ini with the same twelve devices.
QByteArray wholeDeviceStore()
{
    resetEverything();
    QList<DeviceConnEntry> devices;
    for (const QString &name : twelve(QStringLiteral("Pond")))
        devices.append(device(name));
    storeDevices(devices);
    {
        QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
        store.setValue(QStringLiteral("AppSetting/Listname"), QStringLiteral("Default"));
        store.setValue(QStringLiteral("AppSetting/Sprache"), 1);
    }
    QDir().mkpath(listFolder());
    {
        QSettings file(defaultList(), QSettings::IniFormat);
        writeDeviceArray(file, devices);
        file.setValue(QStringLiteral("AppSetting/Listname"), QStringLiteral("Default"));
    }
    const QByteArray whole = bytesOf(appStore());
    resetEverything();
    return whole;
}

// A whole AppSettings store of twelve Wi-Fi profiles "Net 1" ... or twelve alarms from
// "Koi 1" ... (newest first).
QByteArray wholeSettingsStore(const QString &what)
{
    resetEverything();
    {
        QSettings store(QStringLiteral("Orvane"), QStringLiteral("AppSettings"));
        const QString array = what == QLatin1String("profiles") ? QStringLiteral("WlanSettingsArray")
                                                                : QStringLiteral("AlarmArray");
        store.beginWriteArray(array);
        const QStringList names = twelve(what == QLatin1String("profiles") ? QStringLiteral("Net") : QStringLiteral("Koi"));
        for (int i = 0; i < names.size(); ++i) {
            store.setArrayIndex(i);
            if (what == QLatin1String("profiles")) {
                store.setValue(QStringLiteral("ssid"), names.at(i));
                store.setValue(QStringLiteral("password"), QString());
                store.setValue(QStringLiteral("authindex"), 2);
                store.setValue(QStringLiteral("dhcpindex"), 0);
            } else {
                store.setValue(QStringLiteral("zeitstempel"), QStringLiteral("01.02.26\n10:00:00"));
                store.setValue(QStringLiteral("alarmgeber"), names.at(i));
                store.setValue(QStringLiteral("alarmart"), QStringLiteral("Stromausfall"));
            }
        }
        store.endArray();
    }
    const QByteArray whole = bytesOf(settingsStore());
    resetEverything();
    return whole;
}

// The element number of the line of `bytes` that holds `at`.
int elementAt(const QByteArray &bytes, qsizetype at)
{
    const qsizetype start = bytes.lastIndexOf('\n', at) + 1;
    return bytes.mid(start, bytes.indexOf('\\', start) - start).toInt();
}

// The lines of element `n` of the array (all of them, in one run) made NUL bytes, line
// ends included but the last.
QByteArray zeroElement(const QByteArray &whole, int n)
{
    const QByteArray head = '\n' + QByteArray::number(n) + '\\';
    const qsizetype first = whole.indexOf(head) + 1;
    qsizetype last = whole.lastIndexOf(head);
    last = whole.indexOf('\n', last + 1);
    QByteArray zeroed = whole;
    for (qsizetype i = first; i < last; ++i)
        zeroed[i] = '\0';
    return zeroed;
}

QStringList without(QStringList names, int n)
{
    names.removeAt(n - 1);
    return names;
}

QStringList listFileNames(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    return namesOf(readDeviceArray(file, 1000));
}

} // namespace

class tst_StoreLeftovers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void init() { resetEverything(); }

    void storeBytesThatAreNoWholeFile_data();
    void storeBytesThatAreNoWholeFile();
    void crashLeftoversAreKeptToldAndListed_data();
    void crashLeftoversAreKeptToldAndListed();
    void firstStartBesideAListFileKeepsItLoadable();
    void storeWithoutACopySurvivesEveryWriter();
    void damagedSettingsStoreHealsAtItsNextWrite();
    void oneDamageIsToldOnceOverFiveStarts_data();
    void oneDamageIsToldOnceOverFiveStarts();
    void everyCutOfTheSettingsStoreIsToldOnceAndHealed();
    void listNameSwallowedByAQuoteKeepsTheNameLastUsed();
    void listNameSlotTakesTheNameRule_data();
    void listNameSlotTakesTheNameRule();
    void failedSettingSaveIsNotTheDeviceList();
};

// What a settings file is made of: whole lines, a section or a key among them, no NUL.
void tst_StoreLeftovers::storeBytesThatAreNoWholeFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("a whole file") << QByteArray("[AppSetting]\nSprache=1\n") << false;
    QTest::newRow("a section only") << QByteArray("[DeviceSettingsArray]\n") << false;
    QTest::newRow("a key only, CR LF") << QByteArray("a=1\r\n") << false;
    QTest::newRow("no byte") << QByteArray() << true;
    QTest::newRow("line ends only") << QByteArray("\n\n\n") << true;
    QTest::newRow("blanks and a word") << QByteArray("  \nword\n") << true;
    QTest::newRow("an empty section and a key of no name") << QByteArray("[]\n=1\n") << true;
    QTest::newRow("NUL bytes only") << QByteArray(64, '\0') << true;
    QTest::newRow("NUL bytes inside") << QByteArray("[A]\nx=1\n\0\0\0\ny=2\n", 16) << true;
    QTest::newRow("last line cut") << QByteArray("[A]\nx=1\ny=") << true;
}

void tst_StoreLeftovers::storeBytesThatAreNoWholeFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, damaged);
    QCOMPARE(StoreGuard::damagedBytes(bytes), damaged);
}

void tst_StoreLeftovers::crashLeftoversAreKeptToldAndListed_data()
{
    QTest::addColumn<QString>("store");      // "deviceList", "settings"
    QTest::addColumn<QString>("what");       // "devices", "profiles", "alarms"
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<QStringList>("listed");

    const QByteArray devices = wholeDeviceStore();
    const QStringList ponds = twelve(QStringLiteral("Pond"));
    QVERIFY(devices.contains("size=12\n"));
    const auto count = [](QByteArray whole, const QByteArray &to) { return whole.replace("size=12\n", to); };
    QTest::newRow("devices: 0 bytes") << "deviceList" << "devices" << QByteArray() << QStringList();
    QTest::newRow("devices: only NUL bytes")
        << "deviceList" << "devices" << QByteArray(devices.size(), '\0') << QStringList();
    QTest::newRow("devices: NUL bytes inside an element")
        << "deviceList" << "devices" << zeroElement(devices, 5) << without(ponds, 5);
    QTest::newRow("devices: count of no digit") << "deviceList" << "devices" << count(devices, "size=\n") << ponds;
    QTest::newRow("devices: count of a letter") << "deviceList" << "devices" << count(devices, "size=x\n") << ponds;
    QTest::newRow("devices: count below zero") << "deviceList" << "devices" << count(devices, "size=-1\n") << ponds;
    QTest::newRow("devices: count cut with no line end")
        << "deviceList" << "devices" << devices.left(devices.indexOf("size=12") + 6) << ponds;
    // the last element's address line cut: that device lost its name, the rest is whole
    const qsizetype address = devices.lastIndexOf("\\ipaddress=");
    QTest::newRow("devices: element line cut with no line end")
        << "deviceList" << "devices" << devices.left(address + 15) << without(ponds, elementAt(devices, address));

    for (const char *what : { "profiles", "alarms" }) {
        const QByteArray whole = wholeSettingsStore(QLatin1String(what));
        const QStringList names = twelve(QLatin1String(what) == QLatin1String("profiles") ? QStringLiteral("Net")
                                                                                            : QStringLiteral("Koi"));
        QVERIFY(whole.contains("size=12\n"));
        const QString tag = QLatin1String(what) + QStringLiteral(": ");
        QTest::newRow(qPrintable(tag + "count of no digit")) << "settings" << what << count(whole, "size=\n") << names;
        QTest::newRow(qPrintable(tag + "count of a letter")) << "settings" << what << count(whole, "size=x\n") << names;
        QTest::newRow(qPrintable(tag + "count below zero")) << "settings" << what << count(whole, "size=-1\n") << names;
        // the count cut (the array ends the file here)
        const QByteArray cut = whole.left(whole.indexOf("size=12") + 6);
        QTest::newRow(qPrintable(tag + "count cut with no line end")) << "settings" << what << cut << names;
    }
}

void tst_StoreLeftovers::crashLeftoversAreKeptToldAndListed()
{
    QFETCH(QString, store);
    QFETCH(QString, what);
    QFETCH(QByteArray, damaged);
    QFETCH(QStringList, listed);
    // every row starts beside a whole device store (unless it is the damaged one) and
    // the list file Default.ini of its twelve devices
    const QByteArray devices = wholeDeviceStore();
    const QStringList ponds = twelve(QStringLiteral("Pond"));
    {
        QList<DeviceConnEntry> entries;
        for (const QString &name : ponds)
            entries.append(device(name));
        QDir().mkpath(listFolder());
        QSettings file(defaultList(), QSettings::IniFormat);
        writeDeviceArray(file, entries);
        file.setValue(QStringLiteral("AppSetting/Listname"), QStringLiteral("Default"));
    }
    QCOMPARE(listFileNames(defaultList()), ponds);
    const bool deviceRow = store == QLatin1String("deviceList");
    const QString path = deviceRow ? appStore() : settingsStore();
    if (!deviceRow)
        writeBytes(appStore(), devices);
    writeBytes(path, damaged);
    const QString copy = damaged.isEmpty() ? QString() : path + QStringLiteral(".damaged");

    QStringList withNew;
    {
        Orvane o;
        QSignalSpy told(&o, &Orvane::settingsStoreDamaged);
        QSignalSpy kept(&o, ListFileKept);
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, 30000);
        QCOMPARE(told.at(0), (QList<QVariant> { store, path, copy }));
        if (!copy.isEmpty()) {
            QCOMPARE(bytesOf(copy), damaged);
            QVERIFY(ownerOnly(copy));
        }
        QCOMPARE(listedNow(o, what), listed);
        QCOMPARE(storedNow(what), listed);

        // the start's list export: the list file keeps every device it held
        o.windowShown();
        QTest::qWait(50);
        QCoreApplication::processEvents();
        QCOMPARE(listFileNames(defaultList()), ponds);
        QVERIFY(kept.isValid());
        const bool fewer = deviceRow && listed.size() < ponds.size();
        QCOMPARE(kept.count(), fewer ? 1 : 0);
        QString listCopy;
        if (fewer) {
            listCopy = keptCopyOf(defaultList());
            // (a store that lost its list name lists "default": one list name, one file)
            QCOMPARE(kept.at(0).at(0).toString().toLower(), QStringLiteral("default"));
            QCOMPARE(kept.at(0).mid(1, 3), (QList<QVariant> { defaultList(), listCopy, 12 }));
            QCOMPARE(listFileNames(listCopy), ponds);
        }

        // the next change saves what is listed and the new one
        withNew = addNew(o, what, listed);
        QCOMPARE(listedNow(o, what), withNew);
        QCOMPARE(storedNow(what), withNew);
        QCoreApplication::processEvents();
        QCOMPARE(told.count(), 1);
        if (!copy.isEmpty())
            QCOMPARE(bytesOf(copy), damaged);
        // no device of the list file is lost: it lists them, or its copy does
        if (fewer)
            QCOMPARE(listFileNames(listCopy), ponds);
        else
            QCOMPARE(listFileNames(defaultList()).mid(0, 12), ponds);
        QCOMPARE(kept.count(), fewer ? 1 : 0);
    }

    // a restart finds the store whole: everything listed, nothing to tell
    Orvane restarted;
    QSignalSpy told(&restarted, &Orvane::settingsStoreDamaged);
    QSignalSpy kept(&restarted, ListFileKept);
    QCOMPARE(listedNow(restarted, what), withNew);
    QCoreApplication::processEvents();
    QCOMPARE(told.count(), 0);
    QCOMPARE(kept.count(), 0);
}

// A first start on a computer whose documents hold the list file with devices (no
// store at all): the list file is left as it is, the user is told, and the devices
// are loaded from it on request.
void tst_StoreLeftovers::firstStartBesideAListFileKeepsItLoadable()
{
    QFile::remove(appStore());
    QDir().mkpath(listFolder());
    const QStringList ponds = twelve(QStringLiteral("Pond")).mid(0, 5);
    {
        QList<DeviceConnEntry> entries;
        for (const QString &name : ponds)
            entries.append(device(name));
        QSettings file(defaultList(), QSettings::IniFormat);
        writeDeviceArray(file, entries);
    }
    const QByteArray listBytes = bytesOf(defaultList());
    QVERIFY(!QFileInfo::exists(appStore()));
    {
        Orvane o;
        QSignalSpy kept(&o, ListFileKept);
        QVERIFY(kept.isValid());
        QSignalSpy told(&o, &Orvane::settingsStoreDamaged);
        QTRY_COMPARE_WITH_TIMEOUT(kept.count(), 1, 30000);
        const QString listCopy = keptCopyOf(defaultList());
        QCOMPARE(kept.at(0).at(0).toString().toLower(), QStringLiteral("default"));
        QCOMPARE(kept.at(0).at(1).toString(), defaultList());
        QCOMPARE(kept.at(0).at(2).toString(), listCopy);
        QCOMPARE(kept.at(0).at(3).toInt(), 5);
        QCOMPARE(bytesOf(listCopy), listBytes);
        QCOMPARE(told.count(), 0);   // a first start, no damage
        QVERIFY(ts::devices(o).isEmpty());
        o.windowShown();
        QTest::qWait(50);
        QCoreApplication::processEvents();
        QCOMPARE(listFileNames(defaultList()), ponds);

        bool loaded = false;
        QVERIFY(QMetaObject::invokeMethod(&o, "restoreKeptList", Q_RETURN_ARG(bool, loaded)));
        QVERIFY(loaded);
        QCOMPARE(namesOf(ts::devices(o)), ponds);
        QCOMPARE(storedNow(QStringLiteral("devices")), ponds);
    }
    Orvane restarted;
    QSignalSpy kept(&restarted, ListFileKept);
    QCOMPARE(namesOf(ts::devices(restarted)), ponds);
    QCoreApplication::processEvents();
    QCOMPARE(kept.count(), 0);
}

// A damaged store whose copy cannot be kept (the disk is full) is written by none of
// its writers; a change not saved is said once; once there is space the next write
// keeps the copy, says so and saves the store whole.
void tst_StoreLeftovers::storeWithoutACopySurvivesEveryWriter()
{
    const QByteArray devices = wholeDeviceStore();
    QByteArray damagedApp = devices;
    damagedApp.replace("size=12\n", "size=x\n");
    const QByteArray damagedSettings = wholeSettingsStore(QStringLiteral("alarms")).replace("size=12\n", "size=\n");
    writeBytes(appStore(), damagedApp);
    writeBytes(settingsStore(), damagedSettings);
    const QStringList ponds = twelve(QStringLiteral("Pond"));

    std::unique_ptr<FullDisk> full = std::make_unique<FullDisk>(16);
    QVERIFY(full->active());
    {
        Orvane o;
        QSignalSpy told(&o, &Orvane::settingsStoreDamaged);
        QSignalSpy saveFailed(&o, &Orvane::settingsSaveFailed);
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), 2, 30000);
        for (const QList<QVariant> &notice : qAsConst(told))
            QCOMPARE(notice.at(2).toString(), QString());
        QCOMPARE(namesOf(ts::devices(o)), ponds);

        // every writer, with the disk still full
        o.setSettingValue(QStringLiteral("AppSetting"), QStringLiteral("Sprache"), 3);
        o.setSettingsListName(QStringLiteral("Garden"));
        o.addDeviceToSettings(QStringLiteral("192.168.1.30"), QStringLiteral("New"), QString(), QStringLiteral("30000"),
            QStringLiteral("1234"), false, false, QString());
        o.saveWlanSettings(QStringLiteral("Net"), QStringLiteral("pw"), 2, 0);
        o.addAlarmMessage(QStringLiteral("New"), QStringLiteral("Test"));
        QCOMPARE(bytesOf(appStore()), damagedApp);
        QCOMPARE(bytesOf(settingsStore()), damagedSettings);
        QTRY_VERIFY_WITH_TIMEOUT(saveFailed.count() >= 2, 30000);
        QCoreApplication::processEvents();
        const int failedBefore = saveFailed.count();
        o.addAlarmMessage(QStringLiteral("Again"), QStringLiteral("Test"));
        QCoreApplication::processEvents();
        QCOMPARE(saveFailed.count(), failedBefore);   // said once
        QCOMPARE(bytesOf(settingsStore()), damagedSettings);

        // what was changed meanwhile stays in use
        QCOMPARE(namesOf(ts::devices(o)), ponds + QStringList { "New" });
        QCOMPARE(listedNow(o, QStringLiteral("profiles")), QStringList { "Net" });
        QCOMPARE(listedNow(o, QStringLiteral("alarms")).mid(0, 2), (QStringList { "Again", "New" }));
        QCOMPARE(o.getSettingValueInt(QStringLiteral("AppSetting"), QStringLiteral("Sprache")), 3);
        QCOMPARE(o.getSettingValueString(QStringLiteral("AppSetting"), QStringLiteral("Listname")), QStringLiteral("Garden"));
        QCOMPARE(bytesOf(appStore()), damagedApp);
        QCOMPARE(bytesOf(settingsStore()), damagedSettings);

        // space again: the first write into each store keeps its copy, says so and writes the
        // store whole, with everything changed while it was held
        full.reset();
        o.setSettingValue(QStringLiteral("AppSetting"), QStringLiteral("Layout"), 2);
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), 3, 30000);
        QCOMPARE(told.at(2), (QList<QVariant> { QStringLiteral("deviceList"), appStore(), appStore() + ".damaged" }));
        QCOMPARE(bytesOf(appStore() + ".damaged"), damagedApp);
        QCOMPARE(storedNow(QStringLiteral("devices")), ponds + QStringList { "New" });
        o.addAlarmMessage(QStringLiteral("Last"), QStringLiteral("Test"));
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), 4, 30000);
        QCOMPARE(told.at(3), (QList<QVariant> { QStringLiteral("settings"), settingsStore(), settingsStore() + ".damaged" }));
        QCOMPARE(bytesOf(settingsStore() + ".damaged"), damagedSettings);
        QCOMPARE(storedNow(QStringLiteral("alarms")).mid(0, 3), (QStringList { "Last", "Again", "New" }));
        QCOMPARE(storedNow(QStringLiteral("alarms")).size(), 15);
        QCOMPARE(storedNow(QStringLiteral("profiles")), QStringList { "Net" });
        {
            QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
            QCOMPARE(store.value(QStringLiteral("AppSetting/Sprache")).toInt(), 3);
            QCOMPARE(store.value(QStringLiteral("AppSetting/Listname")).toString(), QStringLiteral("Garden"));
            QCOMPARE(store.value(QStringLiteral("AppSetting/Layout")).toInt(), 2);
        }
        QCOMPARE(storedWlanProfiles().at(0).password, QStringLiteral("pw"));
        QCOMPARE(saveFailed.count(), failedBefore);
    }
    // a restart finds it all, and nothing to tell
    Orvane restarted;
    QSignalSpy told(&restarted, &Orvane::settingsStoreDamaged);
    QCOMPARE(namesOf(ts::devices(restarted)), ponds + QStringList { "New" });
    QCOMPARE(listedNow(restarted, QStringLiteral("profiles")), QStringList { "Net" });
    QCOMPARE(listedNow(restarted, QStringLiteral("alarms")).mid(0, 3), (QStringList { "Last", "Again", "New" }));
    QCOMPARE(restarted.getSettingValueInt(QStringLiteral("AppSetting"), QStringLiteral("Sprache")), 3);
    QCOMPARE(restarted.getSettingValueString(QStringLiteral("AppSetting"), QStringLiteral("Listname")),
        QStringLiteral("Garden"));
    QCoreApplication::processEvents();
    QCOMPARE(told.count(), 0);
}

// A settings store whose alarm log lost its count: one copy and one notice, and its
// next write (a Wi-Fi profile) writes every array whole, so the next start finds it whole.
void tst_StoreLeftovers::damagedSettingsStoreHealsAtItsNextWrite()
{
    QByteArray alarms = wholeSettingsStore(QStringLiteral("alarms"));
    alarms = alarms.left(alarms.indexOf("size=12"));   // cut before the count
    QByteArray store = alarms;
    store.append("[WlanSettingsArray]\n1\\authindex=2\n1\\dhcpindex=0\n1\\password=\n1\\ssid=Garden\nsize=1\n");
    // (the arrays in the order the settings library writes them)
    writeBytes(settingsStore(), store);
    for (int start = 0; start < 3; ++start) {
        Orvane o;
        QSignalSpy told(&o, &Orvane::settingsStoreDamaged);
        QCOMPARE(listedNow(o, QStringLiteral("alarms")), twelve(QStringLiteral("Koi")));
        QCoreApplication::processEvents();
        QTest::qWait(20);
        QCoreApplication::processEvents();
        QCOMPARE(told.count(), start == 0 ? 1 : 0);
        if (start == 0)
            o.saveWlanSettings(QStringLiteral("Shed"), QStringLiteral("pw"), 2, 0);
        QCOMPARE(listedNow(o, QStringLiteral("profiles")), (QStringList { "Garden", "Shed" }));
    }
    QVERIFY(QFileInfo::exists(settingsStore() + ".damaged"));
    QVERIFY(!QFileInfo::exists(settingsStore() + ".damaged-2"));
}

// One damage, one copy, one notice: the start that kept the copy and told it writes the
// store whole, so the next starts find nothing to tell, also where nothing at the start
// writes the store (the settings store) or where the damaged bytes read back as the
// values a save would write (NUL bytes inside a sealed PIN).
void tst_StoreLeftovers::oneDamageIsToldOnceOverFiveStarts_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<QByteArray>("key");   // the key file the PINs were sealed with

    const QByteArray alarms = wholeSettingsStore(QStringLiteral("alarms"));
    QTest::newRow("settings: alarm count of a letter")
        << "settings" << "alarms" << QByteArray(alarms).replace("size=12\n", "size=x\n") << QByteArray();
    const QByteArray profiles = wholeSettingsStore(QStringLiteral("profiles"));
    QTest::newRow("settings: profile count cut")
        << "settings" << "profiles" << profiles.left(profiles.indexOf("size=12") + 6) << QByteArray();
    // nothing of it reads: nothing is written back, the file is made afresh
    QTest::newRow("settings: only NUL bytes") << "settings" << "alarms" << QByteArray(alarms.size(), '\0') << QByteArray();

    // a store as the application saves it: PINs sealed
    resetEverything();
    {
        Orvane o;
        for (int i = 1; i <= 3; ++i)
            o.addDeviceToSettings(QStringLiteral("192.168.1.%1").arg(40 + i), QStringLiteral("Pond %1").arg(i),
                QString(), QStringLiteral("30000"), QStringLiteral("1234"), false, false, QString());
    }
    QByteArray sealed = bytesOf(appStore());
    resetEverything();
    const QByteArray key = bytesOf(SecretBox::defaultKeyFile());
    const qsizetype pin = sealed.indexOf("2\\pin=\"sbx:");
    QVERIFY(pin > 0);
    QByteArray nuls = sealed;
    for (qsizetype i = pin + 20; i < pin + 24; ++i)
        nuls[i] = '\0';
    QTest::newRow("devices: NUL bytes inside a sealed PIN") << "deviceList" << "devices" << nuls << key;
}

void tst_StoreLeftovers::oneDamageIsToldOnceOverFiveStarts()
{
    QFETCH(QString, store);
    QFETCH(QString, what);
    QFETCH(QByteArray, damaged);
    QFETCH(QByteArray, key);
    const QString path = store == QLatin1String("deviceList") ? appStore() : settingsStore();
    writeBytes(path, damaged);
    if (!key.isEmpty())
        writeBytes(SecretBox::defaultKeyFile(), key);
    QStringList listedFirst;
    int notices = 0;
    for (int start = 0; start < 5; ++start) {
        Orvane o;
        QSignalSpy told(&o, &Orvane::settingsStoreDamaged);
        const QStringList listed = listedNow(o, what);
        if (start == 0) {
            QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, 30000);
            QCOMPARE(told.at(0), (QList<QVariant> { store, path, path + QStringLiteral(".damaged") }));
            listedFirst = listed;
        } else {
            QCOMPARE(listed, listedFirst);
        }
        o.windowShown();
        QTest::qWait(20);
        QCoreApplication::processEvents();
        notices += told.count();
        QVERIFY2(notices == 1, qPrintable(QStringLiteral("start %1: %2 notices").arg(start + 1).arg(notices)));
    }
    QCOMPARE(bytesOf(path + QStringLiteral(".damaged")), damaged);
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".damaged-2")));
    QVERIFY(!bytesOf(path).contains('\0'));
    QCOMPARE(storedNow(what), listedFirst);
}

// The settings store as a run leaves it, cut at every line end and inside every line:
// the start that finds the cut tells it once, keeps the bytes in one copy and writes
// the store whole, so the next start tells nothing and keeps no second copy; every
// profile and alarm whose lines were whole before the cut is listed by both starts,
// with the Wi-Fi values last saved. A file of no byte, or one cut right after the
// alarm log, is what a store that never held a profile looks like: nothing is told.
void tst_StoreLeftovers::everyCutOfTheSettingsStoreIsToldOnceAndHealed()
{
    // two alarms and two Wi-Fi profiles, saved as a user saves them (passwords sealed)
    {
        Orvane o;
        o.addAlarmMessage(QStringLiteral("Koi"), QStringLiteral("Stromausfall"));
        o.addAlarmMessage(QStringLiteral("Shed"), QStringLiteral("Wasserstand"));
        o.saveWlanSettings(QStringLiteral("Garden"), QStringLiteral("garden-pw"), 2, 0);
        o.saveWlanSettings(QStringLiteral("Barn"), QStringLiteral("barn-pw"), 1, 1);
    }
    const QByteArray whole = bytesOf(settingsStore());
    const QByteArray key = bytesOf(SecretBox::defaultKeyFile());
    const QByteArray app = bytesOf(appStore());
    QVERIFY(whole.startsWith("[AlarmArray]\n"));
    QVERIFY(whole.contains("\n[WLAN]\n") && whole.contains("\nSSID=Barn\n"));
    QVERIFY(whole.endsWith("\\ssid=Barn\nsize=2\n"));
    const QStringList alarms { "Shed", "Koi" };        // newest first
    const QStringList profiles { "Garden", "Barn" };
    // where the alarm log ends: its count line and the blank line after it
    const qsizetype alarmLogEnd = whole.indexOf("size=2\n") + 7;
    QCOMPARE(whole.mid(alarmLogEnd, 8), QByteArray("\n[WLAN]\n"));

    // every line end, and the middle of every line that is not blank
    QList<qsizetype> cuts { 0 };
    for (qsizetype start = 0; start < whole.size();) {
        const qsizetype end = whole.indexOf('\n', start);
        if (end > start)
            cuts.append(start + (end - start + 1) / 2);
        cuts.append(end + 1);
        start = end + 1;
    }
    cuts.removeLast();   // (the whole file)
    // 25 lines, two of them blank: no byte, 24 line ends, 23 halves of a line
    QVERIFY2(cuts.size() == 48, whole.constData());

    // The names of array `name` whose element lines are all whole in `bytes`: its last
    // key `last` ends with its line end.
    const auto wholeIn = [](const QByteArray &bytes, const QStringList &names, const QByteArray &last) {
        QStringList found;
        for (int n = 1; n <= names.size(); ++n) {
            const QByteArray line = QByteArray::number(n) + '\\' + last + '=';
            const qsizetype at = bytes.indexOf(line);
            if (at >= 0 && bytes.indexOf('\n', at) > 0)
                found.append(names.at(n - 1));
        }
        return found;
    };

    for (const qsizetype cut : std::as_const(cuts)) {
        resetEverything();
        const QByteArray damaged = whole.left(cut);
        writeBytes(settingsStore(), damaged);
        writeBytes(appStore(), app);
        writeBytes(SecretBox::defaultKeyFile(), key);
        const QString where = QStringLiteral("cut at %1 of %2: ...%3")
                                  .arg(cut)
                                  .arg(whole.size())
                                  .arg(QString::fromUtf8(damaged.right(24)).replace('\n', QStringLiteral("|")));
        const bool looksUnused = cut == 0 || cut == alarmLogEnd || cut == alarmLogEnd + 1;
        const QStringList wholeAlarms = wholeIn(damaged, alarms, "zeitstempel");
        const QStringList wholeProfiles = wholeIn(damaged, profiles, "ssid");

        QStringList listedAlarms, listedProfiles;
        for (int start = 1; start <= 2; ++start) {
            Orvane o;
            QSignalSpy told(&o, &Orvane::settingsStoreDamaged);
            const QStringList nowAlarms = listedNow(o, QStringLiteral("alarms"));
            const QStringList nowProfiles = listedNow(o, QStringLiteral("profiles"));
            o.windowShown();
            QTest::qWait(20);
            QCoreApplication::processEvents();
            const QString at = where + QStringLiteral(", start %1").arg(start);
            if (start == 1) {
                if (looksUnused) {
                    QVERIFY2(told.isEmpty(), qPrintable(at));
                } else {
                    QVERIFY2(told.count() == 1, qPrintable(at + QStringLiteral(": %1 notices").arg(told.count())));
                    QCOMPARE(told.at(0), (QList<QVariant> { "settings", settingsStore(), settingsStore() + ".damaged" }));
                }
                for (const QString &name : wholeAlarms)
                    QVERIFY2(nowAlarms.contains(name), qPrintable(at + QStringLiteral(": alarm ") + name));
                for (const QString &name : wholeProfiles)
                    QVERIFY2(nowProfiles.contains(name), qPrintable(at + QStringLiteral(": profile ") + name));
                listedAlarms = nowAlarms;
                listedProfiles = nowProfiles;
            } else {
                QVERIFY2(told.isEmpty(), qPrintable(at + QStringLiteral(": told again")));
                QVERIFY2(nowAlarms == listedAlarms, qPrintable(at + QStringLiteral(": ") + nowAlarms.join(',')));
                QVERIFY2(nowProfiles == listedProfiles, qPrintable(at + QStringLiteral(": ") + nowProfiles.join(',')));
            }
            // what was read stays stored, with the Wi-Fi values of the last save
            QVERIFY2(storedNow(QStringLiteral("alarms")) == listedAlarms, qPrintable(at));
            QVERIFY2(storedNow(QStringLiteral("profiles")) == listedProfiles, qPrintable(at));
            if (damaged.contains("\nSSID=Barn\n"))
                QVERIFY2(o.getSettingValueString(QStringLiteral("WLAN"), QStringLiteral("SSID")) == QLatin1String("Barn"),
                    qPrintable(at));
        }
        // one copy, of the bytes as they were
        QVERIFY2(QFileInfo::exists(settingsStore() + ".damaged") == !looksUnused, qPrintable(where));
        if (!looksUnused)
            QCOMPARE(bytesOf(settingsStore() + ".damaged"), damaged);
        QVERIFY2(!QFileInfo::exists(settingsStore() + ".damaged-2"), qPrintable(where + QStringLiteral(": a second copy")));
    }
}

// A quote never closed swallows the rest of the store into the list name: the store is
// told as damaged, the list file of the name last used (the name's first line) is kept
// as it is at the start and follows the next change, and a restart finds the name.
void tst_StoreLeftovers::listNameSwallowedByAQuoteKeepsTheNameLastUsed()
{
    QDir().mkpath(listFolder());
    const QString koi = listFolder() + QStringLiteral("Koi.ini");
    {
        QSettings file(koi, QSettings::IniFormat);
        writeDeviceArray(file, { device(QStringLiteral("Pond 1")), device(QStringLiteral("Pond 2")) });
    }
    const QByteArray damaged("[AppSetting]\nListname=\"Koi\nSprache=1\n[DeviceSettingsArray]\n1\\name=Pond 1\n"
                             "1\\pin=1234\n2\\name=Pond 2\n2\\pin=1234\nsize=2\n");
    writeBytes(appStore(), damaged);
    {
        Orvane o;
        QSignalSpy told(&o, &Orvane::settingsStoreDamaged);
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, 30000);
        QCOMPARE(told.at(0), (QList<QVariant> { QStringLiteral("deviceList"), appStore(), appStore() + ".damaged" }));
        o.windowShown();
        QTest::qWait(50);
        QCoreApplication::processEvents();
        QCOMPARE(listFileNames(koi), (QStringList { "Pond 1", "Pond 2" }));
        o.addDeviceToSettings(QStringLiteral("192.168.1.30"), QStringLiteral("New"), QString(),
            QStringLiteral("30000"), QStringLiteral("1234"), false, false, QString());
        QCOMPARE(listFileNames(koi), QStringList { "New" });
        QCOMPARE(listFileNames(keptCopyOf(koi)), (QStringList { "Pond 1", "Pond 2" }));
        QCOMPARE(QDir(listFolder()).entryList(QDir::Files),
            (QStringList { "Default.ini", QFileInfo(keptCopyOf(koi)).fileName(), "Koi.ini" }));
    }
    Orvane restarted;
    QSignalSpy told(&restarted, &Orvane::settingsStoreDamaged);
    QCOMPARE(restarted.getSettingValueString(QStringLiteral("AppSetting"), QStringLiteral("Listname")), QStringLiteral("Koi"));
    QCOMPARE(namesOf(ts::devices(restarted)), QStringList { "New" });
    QCoreApplication::processEvents();
    QCOMPARE(told.count(), 0);
}

// The list name slot takes the one name rule of list names: a name it refuses is told
// and changes nothing.
void tst_StoreLeftovers::listNameSlotTakesTheNameRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("text-direction override") << QStringLiteral("Koi\u202E") << QStringLiteral("invalidCharacters");
    QTest::newRow("line break") << QStringLiteral("Koi\nSprache=1") << QStringLiteral("invalidCharacters");
    QTest::newRow("blanks only") << QStringLiteral("   ") << QStringLiteral("empty");
    QTest::newRow("a taken name") << QStringLiteral("Garden") << QString();
}

void tst_StoreLeftovers::listNameSlotTakesTheNameRule()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    Orvane o;
    o.setSettingsListName(QStringLiteral("Pond"));
    QSignalSpy refused(&o, &Orvane::inputRefused);
    o.setSettingsListName(name);
    const QString stored = o.getSettingValueString(QStringLiteral("AppSetting"), QStringLiteral("Listname"));
    if (reason.isEmpty()) {
        QCOMPARE(refused.count(), 0);
        QCOMPARE(stored, name);
        return;
    }
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.at(0), (QList<QVariant> { QStringLiteral("deviceList"), reason }));
    QCOMPARE(stored, QStringLiteral("Pond"));
}

// A language change on a full disk says that the settings could not be saved, not the
// device list.
void tst_StoreLeftovers::failedSettingSaveIsNotTheDeviceList()
{
    Orvane o;
    QSignalSpy saveFailed(&o, &Orvane::settingsSaveFailed);
    o.setSettingValue(QStringLiteral("AppSetting"), QStringLiteral("Sprache"), 1);
    {
        const FullDisk full(16);
        QVERIFY(full.active());
        o.setSettingValue(QStringLiteral("AppSetting"), QStringLiteral("Sprache"), 3);
    }
    QTRY_COMPARE_WITH_TIMEOUT(saveFailed.count(), 1, 30000);
    QCOMPARE(saveFailed.at(0), (QList<QVariant> { QStringLiteral("appSettings"), appStore() }));
}

QTEST_GUILESS_MAIN(tst_StoreLeftovers)
#include "tst_storeleftovers.moc"
