// A start never takes a device out of a list file. Whatever a crash, a power loss or a
// lost key file left of the stores, the start, its list export, a device added without
// loading anything and a restart each leave a file that the list import offers with
// every device the list file held (name, address, port, PIN, switch) and a count that
// reads them all; the user is told at each start while the file holds more than the
// list. A list file that loses nothing is replaced as before, and normal starts tell
// nothing.
#include <QtTest>

#include <functional>

#include "deviceliststore.h"
#include "storeguard.h"
#include "tst_storefixture.h"

using namespace storetest;
using A = OrvaneTestAccess;

namespace {

// Five devices that differ in every value a list file keeps; "Pond 3" is switched off.
QList<DeviceConnEntry> fivePonds()
{
    QList<DeviceConnEntry> devices;
    for (int i = 1; i <= 5; ++i) {
        DeviceConnEntry d;
        d.name = QStringLiteral("Pond %1").arg(i);
        d.ipaddress = QStringLiteral("192.168.1.1%1").arg(i);
        d.port = QStringLiteral("3000%1").arg(i);
        d.pin = QString(4, QLatin1Char('0' + i));
        d.deviceIsActive = i == 3 ? 0 : 1;
        devices.append(d);
    }
    return devices;
}

void writeListFile(const QString &listName, const QList<DeviceConnEntry> &devices)
{
    QDir().mkpath(listFolder());
    QSettings file(listFolder() + listName + QStringLiteral(".ini"), QSettings::IniFormat);
    writeDeviceArray(file, devices);
    file.setValue(QStringLiteral("AppSetting/Listname"), listName);
}

// The application's store as a run leaves it: the extended layout, list "Default" and
// the five devices with their PINs sealed; Default.ini holds them in the clear.
void writeWholeStores()
{
    {
        QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
        store.setValue(QStringLiteral("AppSetting/Layout"), 1);
        store.setValue(QStringLiteral("AppSetting/Listname"), QStringLiteral("Default"));
        store.setValue(QStringLiteral("AppSetting/Sprache"), 1);
        SecretBox box(SecretBox::defaultKeyFile());
        writeDeviceArray(store, fivePonds(), &box);
    }
    {
        // three Wi-Fi profiles and the Wi-Fi values their save writes with them
        QSettings store(QStringLiteral("Orvane"), QStringLiteral("AppSettings"));
        store.setValue(QStringLiteral("WLAN/SSID"), QStringLiteral("Net 3"));
        store.setValue(QStringLiteral("WLAN/AuthMode"), 2);
        store.beginWriteArray(QStringLiteral("WlanSettingsArray"));
        for (int i = 0; i < 3; ++i) {
            store.setArrayIndex(i);
            store.setValue(QStringLiteral("ssid"), QStringLiteral("Net %1").arg(i + 1));
            store.setValue(QStringLiteral("password"), QString());
            store.setValue(QStringLiteral("authindex"), 2);
            store.setValue(QStringLiteral("dhcpindex"), 0);
        }
        store.endArray();
    }
    writeListFile(QStringLiteral("Default"), fivePonds());
}

// The lines of element `n` of the device array: from the start of its first line to the
// line end of its last.
QPair<qsizetype, qsizetype> elementSpan(const QByteArray &store, int n)
{
    const QByteArray head = '\n' + QByteArray::number(n) + '\\';
    const qsizetype first = store.indexOf(head) + 1;
    const qsizetype last = store.indexOf('\n', store.lastIndexOf(head) + 1);
    return { first, last };
}

// `bytes` with the value of the key `key` of element `n` (or all of its lines when
// `key` is empty) made NUL bytes.
QByteArray zeroed(QByteArray bytes, int n, const QByteArray &key)
{
    const QPair<qsizetype, qsizetype> span = elementSpan(bytes, n);
    qsizetype from = span.first;
    qsizetype to = span.second;
    if (!key.isEmpty()) {
        from = bytes.indexOf(QByteArray::number(n) + '\\' + key + '=', span.first) + key.size() + 3;
        to = bytes.indexOf('\n', from);
    }
    for (qsizetype i = from; i < to; ++i)
        bytes[i] = '\0';
    return bytes;
}

// `store` cut right after `text` of the last element (the device array's last element
// precedes its count).
QByteArray cutAfter(const QByteArray &store, const QByteArray &text)
{
    const qsizetype at = store.indexOf(text, elementSpan(store, 5).first);
    return at < 0 ? QByteArray() : store.left(at + text.size());
}

// The files the list import offers, by name: what DeviceListStore scans for.
QStringList offeredFiles()
{
    DeviceListStore store(MaxDeviceListEntries);
    store.scanListFolder();
    return store.listFiles();
}

bool sameDevice(const DeviceConnEntry &a, const DeviceConnEntry &b)
{
    return a.name == b.name && a.ipaddress == b.ipaddress && a.port == b.port && a.pin == b.pin
        && (a.deviceIsActive != 0) == (b.deviceIsActive != 0);
}

// The name of a file the list import offers and takes that holds every device of
// `devices` with its values, its count reading every device it holds; empty if none.
QString fileHoldingAll(const QList<DeviceConnEntry> &devices)
{
    for (const QString &name : offeredFiles()) {
        if (!DeviceListStore::checkImport(name).accepted())
            continue;
        QSettings file(listFolder() + name, QSettings::IniFormat);
        bool number = false;
        const int count = file.value(QStringLiteral("DeviceSettingsArray/size")).toString().toInt(&number);
        const QList<DeviceConnEntry> held = readDeviceArray(file, MaxDeviceListEntries);
        if (!number || count != held.size())
            continue;
        const bool all = std::all_of(devices.cbegin(), devices.cend(), [&held](const DeviceConnEntry &d) {
            return std::any_of(held.cbegin(), held.cend(), [&d](const DeviceConnEntry &h) { return sameDevice(d, h); });
        });
        if (all)
            return name;
    }
    return QString();
}

// The shell has drawn its first frame: the start's list export runs, and what it tells
// is delivered.
void runStartExport(Orvane &o)
{
    o.windowShown();
    // (the export is queued for the event loop's next turn)
    for (int turn = 0; turn < 10 && A::listExportPending(o); ++turn)
        QCoreApplication::processEvents();
    if (A::listExportPending(o))
        QTRY_VERIFY_WITH_TIMEOUT(!A::listExportPending(o), 30000);
    QCoreApplication::processEvents();
}

} // namespace

class tst_ListStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void init() { resetEverything(); }

    void whatReplacingAListFileLoses_data();
    void whatReplacingAListFileLoses();
    void keptCopiesAreListFilesOfTheirOwn();
    void storesCutBeforeTheirArraysAreDamage_data();
    void storesCutBeforeTheirArraysAreDamage();
    void noStartLosesADeviceOfTheListFile_data();
    void noStartLosesADeviceOfTheListFile();
    void everyCutAndNulLineKeepsTheList();
    void keptListLoadedBringsThePinsBack();
    void listsKeptByTheVersionBeforeAreOffered();
    void changesOfTheUserAreNoLoss();
    void listInUseIsTakenFromWhatSurvived_data();
    void listInUseIsTakenFromWhatSurvived();
    void keptListButtonLoadsWhatTheNoticeNamed();
    void listKeptByTheVersionBeforeIsToldOnce();
    void lostStoreNamesTheListFileWhateverCopiesExist_data();
    void lostStoreNamesTheListFileWhateverCopiesExist();
};

// Replacing a list file by a list loses each device of the file that the list lacks or
// holds with another value; order and devices the file lacks lose nothing.
void tst_ListStart::whatReplacingAListFileLoses_data()
{
    QTest::addColumn<QList<DeviceConnEntry>>("list");
    QTest::addColumn<QStringList>("lost");
    const QList<DeviceConnEntry> five = fivePonds();
    const auto changed = [&five](int i, const std::function<void(DeviceConnEntry &)> &change) {
        QList<DeviceConnEntry> list = five;
        change(list[i]);
        return list;
    };
    QList<DeviceConnEntry> reordered = five;
    std::reverse(reordered.begin(), reordered.end());
    QTest::newRow("the same") << five << QStringList();
    QTest::newRow("reordered, one more") << reordered + QList<DeviceConnEntry> { device("New") } << QStringList();
    QTest::newRow("a new save-name flag") << changed(0, [](DeviceConnEntry &d) { d.saveDeviceName = true; })
                                          << QStringList();
    QTest::newRow("empty") << QList<DeviceConnEntry>() << namesOf(five);
    QTest::newRow("one fewer") << five.mid(0, 4) << QStringList { "Pond 5" };
    QTest::newRow("name cut") << changed(4, [](DeviceConnEntry &d) { d.name = "Pon"; }) << QStringList { "Pond 5" };
    QTest::newRow("address") << changed(1, [](DeviceConnEntry &d) { d.ipaddress.clear(); }) << QStringList { "Pond 2" };
    QTest::newRow("DynDNS host") << changed(1, [](DeviceConnEntry &d) { d.dyndnsAddress = "x"; })
                                 << QStringList { "Pond 2" };
    QTest::newRow("port cut") << changed(4, [](DeviceConnEntry &d) { d.port = "3000"; }) << QStringList { "Pond 5" };
    QTest::newRow("PIN that did not open")
        << changed(2, [](DeviceConnEntry &d) { d.pin.clear(); d.unopenedPin = "sbx:x"; }) << QStringList { "Pond 3" };
    QTest::newRow("switched on") << changed(2, [](DeviceConnEntry &d) { d.deviceIsActive = 1; })
                                 << QStringList { "Pond 3" };
    QTest::newRow("switched off") << changed(0, [](DeviceConnEntry &d) { d.deviceIsActive = 0; })
                                  << QStringList { "Pond 1" };
}

void tst_ListStart::whatReplacingAListFileLoses()
{
    QFETCH(QList<DeviceConnEntry>, list);
    QFETCH(QStringList, lost);
    QCOMPARE(StoreGuard::listFileLosses(fivePonds(), list), lost);
}

// The copy's name reads as the list's, with the day of the keep; the import offers it.
void tst_ListStart::keptCopiesAreListFilesOfTheirOwn()
{
    const QDate day(2026, 12, 16);
    QCOMPARE(StoreGuard::keptListName("Default.ini", day, 1), QStringLiteral("Default (kept 2026-12-16).ini"));
    QCOMPARE(StoreGuard::keptListName("Pond.ini", day, 2), QStringLiteral("Pond (kept 2026-12-16) 2.ini"));
    QVERIFY(StoreGuard::isKeptListOf("Default (kept 2026-12-16).ini", "Default.ini"));
    QVERIFY(StoreGuard::isKeptListOf("Default (kept 2026-12-16) 12.ini", "Default.ini"));
    QVERIFY(!StoreGuard::isKeptListOf("Default (kept 2026-12-16).ini", "Pond.ini"));
    QVERIFY(!StoreGuard::isKeptListOf("Default (kept 2026-13-16).ini", "Default.ini"));
    QVERIFY(!StoreGuard::isKeptListOf("Default (kept 2026-12-16) x.ini", "Default.ini"));
    QVERIFY(!StoreGuard::isKeptListOf("Default (kept 2026-12-16).ini.kept", "Default.ini"));
    QVERIFY(DeviceListStore::listNameRefusal("Default (kept 2026-12-16)").isEmpty());
}

// A store that was there and lost its arrays is damage; one that never held them is not.
void tst_ListStart::storesCutBeforeTheirArraysAreDamage_data()
{
    QTest::addColumn<QString>("app");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("devices: settings only") << "OrvaneApp" << QByteArray("[AppSetting]\nLayout=1\nSprache=1\n") << true;
    QTest::newRow("devices: empty array") << "OrvaneApp"
                                          << QByteArray("[AppSetting]\nSprache=1\n\n[DeviceSettingsArray]\nsize=0\n")
                                          << false;
    QTest::newRow("devices: old group only") << "OrvaneApp" << QByteArray("[DEVICES]\nDeviceIPList=1.2.3.4\n") << false;
    QTest::newRow("settings: Wi-Fi values, no profiles")
        << "AppSettings" << QByteArray("[WLAN]\nAuthMode=2\nSSID=Net 3\n") << true;
    QTest::newRow("settings: Wi-Fi values and profiles")
        << "AppSettings" << QByteArray("[WLAN]\nSSID=Net 3\n\n[WlanSettingsArray]\n1\\ssid=Net 3\nsize=1\n") << false;
    QTest::newRow("settings: provisioning values only")
        << "AppSettings" << QByteArray("[WLAN]\nauthmode=2\nssid=Net 3\n") << false;
}

void tst_ListStart::storesCutBeforeTheirArraysAreDamage()
{
    QFETCH(QString, app);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, damaged);
    const QString path = storeFile(app);
    writeBytes(path, bytes);
    Orvane o;
    QSignalSpy told(&o, &Orvane::settingsStoreDamaged);
    runStartExport(o);
    QCOMPARE(told.count(), damaged ? 1 : 0);
    if (damaged) {
        QCOMPARE(told.at(0).at(1).toString(), path);
        QCOMPARE(bytesOf(told.at(0).at(2).toString()), bytes);
    }
}

void tst_ListStart::noStartLosesADeviceOfTheListFile_data()
{
    QTest::addColumn<std::function<void()>>("leave");   // what a crash left, over the whole stores
    QTest::addColumn<int>("starts");                     // starts before the device is added
    QTest::addColumn<QString>("renameTo");               // the list name the overview gives
    QTest::addColumn<QString>("damagedStore");           // told as damaged at the first start
    QTest::addColumn<int>("told");                       // list files kept and told

    writeWholeStores();
    const QByteArray app = bytesOf(appStore());
    const QByteArray settings = bytesOf(settingsStore());
    resetEverything();
    QVERIFY(app.contains("\n[DeviceSettingsArray]\n"));
    QVERIFY(settings.contains("\n[WlanSettingsArray]\n"));
    const auto appBytes = [](const QByteArray &bytes) {
        return std::function<void()>([bytes]() { writeBytes(appStore(), bytes); });
    };
    const auto keyFile = [](const QByteArray *bytes) {
        return std::function<void()>([bytes]() {
            const QString key = SecretBox::defaultKeyFile();
            const qint64 size = QFileInfo(key).size();
            QVERIFY(size > 0);
            if (!bytes)
                QVERIFY(QFile::remove(key));
            else
                writeBytes(key, bytes->isNull() ? QByteArray(size, '\0') : *bytes);
        });
    };
    static const QByteArray zeroedKey;            // null: NUL bytes of the key's size
    static const QByteArray emptyKey("");

    QTest::newRow("whole stores") << std::function<void()>([]() {}) << 1 << QString() << QString() << 0;
    QTest::newRow("device store cut at the line end before its array")
        << appBytes(app.left(app.indexOf("[DeviceSettingsArray]"))) << 1 << QString() << "deviceList" << 1;
    QTest::newRow("settings store cut at the line end before its profiles")
        << std::function<void()>([settings]() {
               writeBytes(settingsStore(), settings.left(settings.indexOf("[WlanSettingsArray]")));
           })
        << 1 << QString() << "settings" << 0;
    QTest::newRow("last device: name cut") << appBytes(cutAfter(app, "5\\name=Pon")) << 1 << QString() << "deviceList"
                                           << 1;
    QTest::newRow("last device: port cut") << appBytes(cutAfter(app, "5\\portnummer=3000")) << 1 << QString()
                                           << "deviceList" << 1;
    QTest::newRow("last device: no PIN") << appBytes(cutAfter(app, "5\\name=Pond 5\n")) << 1 << QString()
                                         << "deviceList" << 1;
    QTest::newRow("NUL bytes over a device") << appBytes(zeroed(app, 3, QByteArray())) << 1 << QString() << "deviceList"
                                             << 1;
    QTest::newRow("NUL bytes over an address") << appBytes(zeroed(app, 2, "ipaddress")) << 1 << QString()
                                               << "deviceList" << 1;
    QTest::newRow("NUL bytes over a PIN") << appBytes(zeroed(app, 4, "pin")) << 1 << QString() << "deviceList" << 1;
    QTest::newRow("NUL bytes over a switch") << appBytes(zeroed(app, 3, "deviceIsActive")) << 1 << QString()
                                             << "deviceList" << 1;
    QTest::newRow("key file zeroed") << keyFile(&zeroedKey) << 1 << QString() << QString() << 1;
    QTest::newRow("key file missing") << keyFile(nullptr) << 1 << QString() << QString() << 1;
    QTest::newRow("key file empty") << keyFile(&emptyKey) << 1 << QString() << QString() << 1;
    // (told at each start while the list file holds more than the list)
    QTest::newRow("first start without a store, then two more")
        << std::function<void()>([]() { QVERIFY(QFile::remove(appStore())); }) << 3 << QString() << QString() << 3;
    QTest::newRow("store of 0 bytes, OK, a device added") << appBytes(QByteArray()) << 1 << QString() << "deviceList"
                                                          << 1;
    QTest::newRow("zeroed store, the overview names its list Pond")
        << std::function<void()>([app]() {
               writeBytes(appStore(), QByteArray(app.size(), '\0'));
               QVERIFY(QFile::rename(listFolder() + "Default.ini", listFolder() + "Pond.ini"));
           })
        << 1 << "Pond" << "deviceList" << 1;
}

void tst_ListStart::noStartLosesADeviceOfTheListFile()
{
    QFETCH(std::function<void()>, leave);
    QFETCH(int, starts);
    QFETCH(QString, renameTo);
    QFETCH(QString, damagedStore);
    QFETCH(int, told);
    writeWholeStores();
    leave();
    const QList<DeviceConnEntry> five = fivePonds();
    QVERIFY(!fileHoldingAll(five).isEmpty());

    int kept = 0;
    // starts, each with its list export; after the last a device is added; a restart
    for (int run = 1; run <= starts + 1; ++run) {
        Orvane o;
        QSignalSpy keptSpy(&o, &Orvane::listFileKept);
        QSignalSpy damaged(&o, &Orvane::settingsStoreDamaged);
        if (!renameTo.isEmpty())
            o.setSettingsListName(renameTo);
        runStartExport(o);
        // (a settings store is healed by its next write, which a start does not make)
        if (run == 1 || damagedStore != QLatin1String("settings"))
            QCOMPARE(damaged.count(), run == 1 && !damagedStore.isEmpty() ? 1 : 0);
        if (run == 1 && !damagedStore.isEmpty())
            QCOMPARE(damaged.at(0).at(0).toString(), damagedStore);
        QVERIFY2(!fileHoldingAll(five).isEmpty(), qPrintable(QStringLiteral("after start %1").arg(run)));
        if (run == starts) {
            o.addDeviceToSettings(QStringLiteral("192.168.1.30"), QStringLiteral("New"), QString(),
                QStringLiteral("30000"), QStringLiteral("1234"), false, false, QString());
            QCOMPARE(namesOf(ts::devices(o)).last(), QStringLiteral("New"));
            QCoreApplication::processEvents();
            QVERIFY2(!fileHoldingAll(five).isEmpty(), "after a device was added");
        }
        kept += keptSpy.count();
        for (const QList<QVariant> &notice : qAsConst(keptSpy)) {
            // the copy is a list file the import offers and takes
            const QString copy = QFileInfo(notice.at(2).toString()).fileName();
            QVERIFY(offeredFiles().contains(copy));
            QVERIFY(DeviceListStore::checkImport(copy).accepted());
            QCOMPARE(notice.at(3).toInt(), 5);
        }
    }
    QCOMPARE(kept, told);
    // nothing kept where nothing was lost: no copy besides the list files
    if (told == 0)
        QCOMPARE(offeredFiles().size(), 1);
}

// Cuts of the device store at every line end and all over its last device, and NUL bytes
// over each of its lines: the start and its export leave the five devices in a file the
// import offers. (Every byte's cut takes some ten times as long and finds nothing more.)
void tst_ListStart::everyCutAndNulLineKeepsTheList()
{
    writeWholeStores();
    const QByteArray app = bytesOf(appStore());
    const QList<DeviceConnEntry> five = fivePonds();
    // cuts at every line end and at every byte of the last device (the one a cut in the
    // middle of the array leaves whole, bar its name, port, PIN or switch)
    QList<QPair<QString, QByteArray>> leftovers;
    const QPair<qsizetype, qsizetype> last = elementSpan(app, 5);
    for (qsizetype at = 0; at < app.size(); ++at) {
        if ((at > 0 && app.at(at - 1) == '\n') || (at >= last.first && at <= last.second))
            leftovers.append({ QStringLiteral("cut at %1 of %2").arg(at).arg(app.size()), app.left(at) });
    }
    for (qsizetype from = 0; from < app.size();) {
        const qsizetype to = app.indexOf('\n', from);
        QByteArray zeroed = app;
        for (qsizetype i = from; i < to; ++i)
            zeroed[i] = '\0';
        leftovers.append({ QStringLiteral("NUL bytes over the line at %1").arg(from), zeroed });
        from = to + 1;
    }
    for (const QPair<QString, QByteArray> &leftover : std::as_const(leftovers)) {
        resetEverything();
        writeWholeStores();
        writeBytes(appStore(), leftover.second);
        {
            Orvane o;
            runStartExport(o);
        }
        QVERIFY2(!fileHoldingAll(five).isEmpty(), qPrintable(leftover.first));
    }
}

// A lost key file: the kept list, loaded, brings the PINs back into the list and the store.
void tst_ListStart::keptListLoadedBringsThePinsBack()
{
    writeWholeStores();
    QVERIFY(QFile::remove(SecretBox::defaultKeyFile()));
    Orvane o;
    QSignalSpy kept(&o, &Orvane::listFileKept);
    o.windowShown();
    QTRY_COMPARE_WITH_TIMEOUT(kept.count(), 1, 30000);
    QCOMPARE(kept.at(0).at(5).toStringList(), namesOf(fivePonds()));
    QCOMPARE(ts::devices(o).at(0).pin, QString());
    bool loaded = false;
    QVERIFY(QMetaObject::invokeMethod(&o, "restoreKeptList", Q_RETURN_ARG(bool, loaded)));
    QVERIFY(loaded);
    QCOMPARE(QList<DeviceConnEntry>(ts::devices(o)), fivePonds());
    o.addDeviceToSettings(QStringLiteral("192.168.1.30"), QStringLiteral("New"), QString(), QStringLiteral("30000"),
        QStringLiteral("1234"), false, false, QString());
    QSettings file(listFolder() + "Default.ini", QSettings::IniFormat);
    QCOMPARE(readDeviceArray(file, 200).mid(0, 5), fivePonds());
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
    SecretBox box(SecretBox::defaultKeyFile());
    QCOMPARE(readDeviceArray(store, 200, nullptr, nullptr, &box).mid(0, 5), fivePonds());
}

// The version before kept a list file as "<file>.kept" beside it, which the import does
// not offer: a start offers a copy of it under a list file's name, once.
void tst_ListStart::listsKeptByTheVersionBeforeAreOffered()
{
    writeWholeStores();
    const QString old = listFolder() + QStringLiteral("Default.ini.kept");
    const QString older = listFolder() + QStringLiteral("Default.ini.kept-2");
    QList<DeviceConnEntry> other = fivePonds();
    other[0].pin = QStringLiteral("9999");
    QVERIFY(QFile::copy(listFolder() + QStringLiteral("Default.ini"), old));
    writeListFile(QStringLiteral("Other"), other);
    QVERIFY(QFile::rename(listFolder() + QStringLiteral("Other.ini"), older));
    const QByteArray oldBytes = bytesOf(old);
    QVERIFY(fileHoldingAll(other).isEmpty());
    for (int run = 0; run < 2; ++run) {
        Orvane o;
        QSignalSpy kept(&o, &Orvane::listFileKept);
        runStartExport(o);
        QCOMPARE(kept.count(), 0);
        QCOMPARE(offeredFiles().size(), 3);
        QVERIFY(!fileHoldingAll(other).isEmpty());
        QCOMPARE(bytesOf(old), oldBytes);
    }
}

// What the user changes goes into the list file as before: removing a device, renaming
// the list to a name of its own and importing another list keep nothing and tell nothing.
void tst_ListStart::changesOfTheUserAreNoLoss()
{
    writeWholeStores();
    writeListFile(QStringLiteral("Shed"), { device(QStringLiteral("Shed 1")) });
    for (int run = 0; run < 2; ++run) {
        Orvane o;
        QSignalSpy kept(&o, &Orvane::listFileKept);
        runStartExport(o);
        if (run == 0) {
            o.removeDeviceFromSettings(QStringLiteral("Pond 2"));
            o.exportListFile(QStringLiteral("Garden"));
            o.setSettingsListName(QStringLiteral("Garden"));
            o.removeDeviceFromSettings(QStringLiteral("Pond 4"));
            QVERIFY(o.importSetting(QStringLiteral("Shed.ini")));
            o.setSettingsListName(QStringLiteral("Shed"));
            o.addDeviceToSettings(QStringLiteral("192.168.1.30"), QStringLiteral("Shed 2"), QString(),
                QStringLiteral("30000"), QStringLiteral("1234"), false, false, QString());
        }
        QCoreApplication::processEvents();
        QCOMPARE(kept.count(), 0);
    }
    QCOMPARE(offeredFiles().size(), 3);
    QSettings shed(listFolder() + "Shed.ini", QSettings::IniFormat);
    QCOMPARE(namesOf(readDeviceArray(shed, 200)), (QStringList { "Shed 1", "Shed 2" }));
}

// The store cannot say which list was in use (no byte left, a cut inside its list name,
// NULs over it): the start takes the list from what survived, the shell's own record of
// the list name, else the list file written last. Its file is named in the one notice,
// with its devices, and its button loads them; the store then names that list.
void tst_ListStart::listInUseIsTakenFromWhatSurvived_data()
{
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<QString>("shellRecord");

    // what the store said before the crash: the list "Teich" and its five devices
    QByteArray whole;
    {
        QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
        store.setValue(QStringLiteral("AppSetting/Listname"), QStringLiteral("Teich"));
        SecretBox box(SecretBox::defaultKeyFile());
        writeDeviceArray(store, fivePonds(), &box);
        store.sync();
        whole = bytesOf(store.fileName());
    }
    const qsizetype name = whole.indexOf("Listname=Teich");
    QVERIFY(name > 0);
    QByteArray nulName = whole;
    for (qsizetype i = name + 9; i < name + 14; ++i)
        nulName[i] = '\0';

    QTest::newRow("no byte, the shell's record") << QByteArray() << QStringLiteral("Teich");
    QTest::newRow("no byte, the list file written last") << QByteArray() << QString();
    QTest::newRow("cut inside the list name, the shell's record") << whole.left(name + 11) << QStringLiteral("Teich");
    QTest::newRow("cut inside the list name, the list file written last") << whole.left(name + 11) << QString();
    QTest::newRow("NULs over the list name, the shell's record") << nulName << QStringLiteral("Teich");
}

void tst_ListStart::listInUseIsTakenFromWhatSurvived()
{
    QFETCH(QByteArray, store);
    QFETCH(QString, shellRecord);
    resetEverything();
    // Default.ini holds an older list of one device; Teich.ini, written last, the five
    writeListFile(QStringLiteral("Default"), { device(QStringLiteral("Old")) });
    writeListFile(QStringLiteral("Teich"), fivePonds());
    {
        QFile teich(listFolder() + QStringLiteral("Teich.ini"));
        QVERIFY(teich.open(QIODevice::ReadWrite));
        teich.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    }
    const QByteArray teichBytes = bytesOf(listFolder() + QStringLiteral("Teich.ini"));
    const QByteArray defaultBytes = bytesOf(listFolder() + QStringLiteral("Default.ini"));
    {
        QSettings shell;
        shell.remove(QStringLiteral("listName"));
        if (!shellRecord.isEmpty())
            shell.setValue(QStringLiteral("listName"), shellRecord);
    }
    writeBytes(appStore(), store);

    {
        Orvane o;
        QSignalSpy kept(&o, &Orvane::listFileKept);
        runStartExport(o);
        QTRY_COMPARE_WITH_TIMEOUT(kept.count(), 1, 30000);
        QCOMPARE(kept.at(0).at(0).toString(), QStringLiteral("Teich"));
        QCOMPARE(kept.at(0).at(1).toString(), listFolder() + QStringLiteral("Teich.ini"));
        QCOMPARE(kept.at(0).at(3).toInt(), 5);
        QCOMPARE(bytesOf(kept.at(0).at(2).toString()), teichBytes);
        bool loaded = false;
        QVERIFY(QMetaObject::invokeMethod(&o, "restoreKeptList", Q_RETURN_ARG(bool, loaded)));
        QVERIFY(loaded);
        QCOMPARE(QList<DeviceConnEntry>(ts::devices(o)), fivePonds());
        QCOMPARE(o.getSettingValue(QStringLiteral("AppSetting"), QStringLiteral("Listname")).toString(),
            QStringLiteral("Teich"));
        QCoreApplication::processEvents();
        QCOMPARE(kept.count(), 1);
    }
    // the older list is left as it was; no empty list of a cut name was made
    QCOMPARE(bytesOf(listFolder() + QStringLiteral("Default.ini")), defaultBytes);
    QVERIFY(!QFileInfo::exists(listFolder() + QStringLiteral("Te.ini")));
    QSettings after(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
    QCOMPARE(after.value(QStringLiteral("AppSetting/Listname")).toString(), QStringLiteral("Teich"));
    QSettings teich(listFolder() + QStringLiteral("Teich.ini"), QSettings::IniFormat);
    QCOMPARE(readDeviceArray(teich, 200), fivePonds());
    QSettings().remove(QStringLiteral("listName"));
}

// The notice's button loads the copy the notice named, also after the list was saved
// meanwhile and replaced the list file (a name written after a device's answer, say).
void tst_ListStart::keptListButtonLoadsWhatTheNoticeNamed()
{
    writeWholeStores();
    const QByteArray whole = bytesOf(appStore());
    // cut inside the last device's port
    writeBytes(appStore(), cutAfter(whole, "portnummer=300"));
    Orvane o;
    QSignalSpy kept(&o, &Orvane::listFileKept);
    runStartExport(o);
    QTRY_COMPARE_WITH_TIMEOUT(kept.count(), 1, 30000);
    const QString copy = kept.at(0).at(2).toString();
    QVERIFY(!copy.isEmpty());
    // the list is saved while the notice is open: Default.ini takes the list as it is
    o.changeDeviceName(QString(), QStringLiteral("Pond 1"), QStringLiteral("Pond 1 new"));
    {
        QSettings file(listFolder() + QStringLiteral("Default.ini"), QSettings::IniFormat);
        QCOMPARE(namesOf(readDeviceArray(file, 200)).first(), QStringLiteral("Pond 1 new"));
    }
    bool loaded = false;
    QVERIFY(QMetaObject::invokeMethod(&o, "restoreKeptList", Q_RETURN_ARG(bool, loaded)));
    QVERIFY(loaded);
    QCOMPARE(QList<DeviceConnEntry>(ts::devices(o)), fivePonds());
    QSettings file(copy, QSettings::IniFormat);
    QCOMPARE(readDeviceArray(file, 200), fivePonds());
}

// An earlier version's kept list, turned into a list file the import offers, is told
// once; imported and changed, it gets no second copy at a later start.
void tst_ListStart::listKeptByTheVersionBeforeIsToldOnce()
{
    writeWholeStores();
    const QString old = listFolder() + QStringLiteral("Default.ini.kept");
    QList<DeviceConnEntry> other = fivePonds();
    other[0].pin = QStringLiteral("9999");
    writeListFile(QStringLiteral("Other"), other);
    QVERIFY(QFile::rename(listFolder() + QStringLiteral("Other.ini"), old));
    QString copyName;
    {
        Orvane o;
        QSignalSpy told(&o, &Orvane::oldKeptListOffered);
        runStartExport(o);
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, 30000);
        QCOMPARE(told.at(0).at(0).toString(), old);
        copyName = QFileInfo(told.at(0).at(1).toString()).fileName();
        QVERIFY(StoreGuard::isKeptListOf(copyName, QStringLiteral("Default.ini")));
        QCOMPARE(told.at(0).at(2).toInt(), 5);
        // the user loads it, makes it the list in use and changes it
        QVERIFY(o.importSetting(copyName));
        o.setSettingsListName(QFileInfo(copyName).completeBaseName());
        o.removeDeviceFromSettings(QStringLiteral("Pond 2"));
    }
    const QStringList offered = offeredFiles();
    for (int run = 0; run < 2; ++run) {
        Orvane o;
        QSignalSpy told(&o, &Orvane::oldKeptListOffered);
        QSignalSpy kept(&o, &Orvane::listFileKept);
        runStartExport(o);
        QCOMPARE(told.count(), 0);
        QCOMPARE(kept.count(), 0);
        QCOMPARE(offeredFiles(), offered);
    }
}

// A store lost at a start while a copy of the list file's very bytes is kept already (an
// earlier loss, loaded since; last week's copy; an earlier version's kept list offered
// under a dated name): the notice names the list file all the same, and its button loads
// its devices with their ports and PINs. No second copy of the same bytes is made.
void tst_ListStart::lostStoreNamesTheListFileWhateverCopiesExist_data()
{
    QTest::addColumn<std::function<void()>>("before");   // what is there besides the list file
    const auto keepAs = [](const QString &name) {
        return std::function<void()>([name]() { QVERIFY(QFile::copy(listFolder() + "Default.ini", listFolder() + name)); });
    };
    QTest::newRow("lost twice, the kept list loaded between") << std::function<void()>([]() {
        writeBytes(appStore(), QByteArray());
        Orvane o;
        QSignalSpy kept(&o, &Orvane::listFileKept);
        runStartExport(o);
        QTRY_COMPARE_WITH_TIMEOUT(kept.count(), 1, 30000);
        bool loaded = false;
        QVERIFY(QMetaObject::invokeMethod(&o, "restoreKeptList", Q_RETURN_ARG(bool, loaded)));
        QVERIFY(loaded);
        QCOMPARE(QList<DeviceConnEntry>(ts::devices(o)), fivePonds());
    });
    QTest::newRow("last week's copy of the same bytes")
        << keepAs(StoreGuard::keptListName("Default.ini", QDate::currentDate().addDays(-7), 1));
    QTest::newRow("an earlier version's kept list of the same bytes") << keepAs("Default.ini.kept");
}

void tst_ListStart::lostStoreNamesTheListFileWhateverCopiesExist()
{
    QFETCH(std::function<void()>, before);
    writeWholeStores();
    const QString list = listFolder() + "Default.ini";
    const QByteArray listBytes = bytesOf(list);
    before();
    if (QTest::currentTestFailed())
        return;
    const QStringList offered = offeredFiles();
    writeBytes(appStore(), QByteArray());

    Orvane o;
    QSignalSpy kept(&o, &Orvane::listFileKept);
    runStartExport(o);
    QTRY_COMPARE_WITH_TIMEOUT(kept.count(), 1, 30000);
    QCOMPARE(kept.at(0).at(0).toString(), QStringLiteral("Default"));
    QCOMPARE(kept.at(0).at(1).toString(), list);
    QCOMPARE(bytesOf(kept.at(0).at(2).toString()), listBytes);
    QCOMPARE(kept.at(0).at(3).toInt(), 5);
    QCOMPARE(kept.at(0).at(5).toStringList(), namesOf(fivePonds()));
    QCOMPARE(bytesOf(list), listBytes);
    bool loaded = false;
    QVERIFY(QMetaObject::invokeMethod(&o, "restoreKeptList", Q_RETURN_ARG(bool, loaded)));
    QVERIFY(loaded);
    QCOMPARE(QList<DeviceConnEntry>(ts::devices(o)), fivePonds());
    // one copy of these bytes: no second one beside the first
    QStringList copies;
    for (const QString &name : offeredFiles()) {
        if (name != QLatin1String("Default.ini") && bytesOf(listFolder() + name) == listBytes)
            copies.append(name);
    }
    QCOMPARE(copies.size(), 1);
    QCOMPARE(offeredFiles().size(), qMax(offered.size(), 2));
}

QTEST_GUILESS_MAIN(tst_ListStart)
#include "tst_liststart.moc"
