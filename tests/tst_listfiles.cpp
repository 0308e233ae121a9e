// Device-list files in the Documents folder: export, import, a new list, the
// folder scan, and the names that must never leave the list folder.
#include <QtTest>

#include "deviceliststore.h"
#include "safepath.h"
#include "tst_storefixture.h"
#include "testlog.h"

using namespace storetest;
using A = OrvaneTestAccess;

namespace {

QString listFile(const QString &name) { return listFolder() + name; }

QList<DeviceConnEntry> devicesInFile(const QString &name)
{
    QSettings file(listFile(name), QSettings::IniFormat);
    return readDeviceArray(file, 1000);
}

QVariant storeValue(const QString &key)
{
    return QSettings(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp")).value(key);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

DeviceConnEntry fullDevice(const QString &name, int n)
{
    DeviceConnEntry d = device(name, n % 2, QStringLiteral("192.168.2.%1").arg(n), QStringLiteral("p%1").arg(n));
    d.dyndnsAddress = QStringLiteral("host%1.example.net").arg(n);
    d.port = QString::number(30000 + n);
    d.saveDeviceName = n == 2;
    return d;
}

bool sameDevices(const QList<DeviceConnEntry> &a, const QList<DeviceConnEntry> &b) { return a == b; }

void setOldModificationTime(const QString &path, const QDateTime &when)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace

class tst_ListFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void init() { resetEverything(); }

    void safeChildPath_data();
    void safeChildPath();
    void freshStartCreatesDefaultFiles();
    void startExportWritesOnlyAListFileThatDiffers();
    void startExportRunsWhileTheControllerLives();
    void startExportRunsOnceTheWindowIsShown();
    void exportThenImportGivesTheSameDevices();
    void exportOverALongerListReplacesIt();
    void failedExportKeepsTheOldFile();
    void importOfAMissingFileChangesNothing();
    void damagedFileLeavesTheStoreAlone_data();
    void damagedFileLeavesTheStoreAlone();
    void namesLeavingTheFolderAreRefused_data();
    void namesLeavingTheFolderAreRefused();
    void importTakesOnlyRegularFilesInsideTheFolder();
    void importTakesOnlyTheDeviceList();
    void newListKeepsTheApplicationSettings();
    void listFilesCarryNothingOfTheInstallation_data();
    void listFilesCarryNothingOfTheInstallation();
    void folderScan();
};

void tst_ListFiles::safeChildPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "Garden.ini" << true;
    QTest::newRow("blanks and dots") << "Koi pond v.2.ini" << true;
    QTest::newRow("umlaut") << QStringLiteral("Teich Süd.ini") << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("climbs out") << "../x.ini" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("sub folder") << "a/b.ini" << false;
    QTest::newRow("backslash") << "..\\x.ini" << false;
    QTest::newRow("line feed") << "a\nb.ini" << false;
    QTest::newRow("NUL") << QString(QChar(0)) + "x.ini" << false;
    QTest::newRow("DEL") << QString("x") + QChar(0x7f) << false;
    QTest::newRow("C1 control") << QString("x") + QChar(0x85) << false;
}

void tst_ListFiles::safeChildPath()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    const QString folder = QStringLiteral("/srv/lists/");
    const QString path = ::safeChildPath(folder, name);
    if (accepted)
        QCOMPARE(path, QStringLiteral("/srv/lists/") + name);
    else
        QCOMPARE(path, QString());
}

// "Default.ini" and the file of a fresh start's list name "default" are one file: one
// list name, one file, whatever the case.
void tst_ListFiles::freshStartCreatesDefaultFiles()
{
    Orvane o;
    QVERIFY(QFileInfo(listFile("Default.ini")).isFile());
    QCOMPARE(QDir(listFolder()).entryList(QDir::Files), QStringList { "Default.ini" });
    QVERIFY(ownerOnly(listFile("Default.ini")));
}

// Every start exports the store into the current list file. A list file that already
// holds every key of the store with its value is left as it is; one that misses a
// key or holds another value gets the store's, and keeps keys of its own.
void tst_ListFiles::startExportWritesOnlyAListFileThatDiffers()
{
    storeDevices({ fullDevice(QStringLiteral("Koi"), 1), fullDevice(QStringLiteral("Carp"), 2) });
    { Orvane o; }
    const QString list = listFile("Default.ini");
    const QDateTime old(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC);

    // unchanged store and list: nothing written, the mode still owner-only
    setOldModificationTime(list, old);
    QFile::setPermissions(list, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    { Orvane o; }
    QCOMPARE(QFileInfo(list).lastModified(), old);
    QVERIFY(ownerOnly(list));

    // a list file in another order or with a key of its own still holds the store
    {
        QSettings file(list, QSettings::IniFormat);
        file.setValue(QStringLiteral("Notes/text"), QStringLiteral("kept"));
    }
    setOldModificationTime(list, old);
    { Orvane o; }
    QCOMPARE(QFileInfo(list).lastModified(), old);

    // a missing key is written from the store; the file's own key stays
    {
        QSettings file(list, QSettings::IniFormat);
        file.remove(QStringLiteral("DeviceSettingsArray/2/saveDeviceName"));
    }
    setOldModificationTime(list, old);
    { Orvane o; }
    QVERIFY(QFileInfo(list).lastModified() != old);
    QVERIFY(sameDevices(devicesInFile("Default.ini"),
        { fullDevice(QStringLiteral("Koi"), 1), fullDevice(QStringLiteral("Carp"), 2) }));
    QVERIFY(QSettings(list, QSettings::IniFormat).contains(QStringLiteral("DeviceSettingsArray/2/saveDeviceName")));
    QCOMPARE(QSettings(list, QSettings::IniFormat).value(QStringLiteral("Notes/text")).toString(),
        QStringLiteral("kept"));

    // a changed store reaches the list file where the file loses nothing: a device more
    storeDevices({ fullDevice(QStringLiteral("Koi"), 1), fullDevice(QStringLiteral("Carp"), 2),
        fullDevice(QStringLiteral("Pike"), 3) });
    { Orvane o; }
    QVERIFY(sameDevices(devicesInFile("Default.ini"), { fullDevice(QStringLiteral("Koi"), 1),
        fullDevice(QStringLiteral("Carp"), 2), fullDevice(QStringLiteral("Pike"), 3) }));

    // a value of the file that the store holds otherwise: the file is left as it is, and
    // a copy of it is kept as a list file of its own
    {
        QSettings file(list, QSettings::IniFormat);
        file.setValue(QStringLiteral("DeviceSettingsArray/1/pin"), QStringLiteral("9999"));
    }
    setOldModificationTime(list, old);
    const QByteArray before = fileText(list).toUtf8();
    { Orvane o; }
    QCOMPARE(QFileInfo(list).lastModified(), old);
    const QStringList files = QDir(listFolder()).entryList(QDir::Files);
    QCOMPARE(files.size(), 2);
    QVERIFY(files.at(0).startsWith(QStringLiteral("Default (kept ")));
    QCOMPARE(fileText(listFile(files.at(0))).toUtf8(), before);
}

// The start's export waits until the window is up, but not for the controller's end:
// a controller that keeps running writes it by itself.
void tst_ListFiles::startExportRunsWhileTheControllerLives()
{
    storeDevices({ fullDevice(QStringLiteral("Koi"), 1) });
    { Orvane o; }
    const QString list = listFile("Default.ini");
    storeDevices({ fullDevice(QStringLiteral("Koi"), 1), fullDevice(QStringLiteral("Carp"), 2) });
    Orvane o;
    QTRY_VERIFY_WITH_TIMEOUT(sameDevices(devicesInFile("Default.ini"),
        { fullDevice(QStringLiteral("Koi"), 1), fullDevice(QStringLiteral("Carp"), 2) }), 20000);
    QVERIFY(ownerOnly(list));
}

// The shell tells when its first frame is on screen: the held-back export runs on the
// next turn of the event loop, not a while later.
void tst_ListFiles::startExportRunsOnceTheWindowIsShown()
{
    storeDevices({ fullDevice(QStringLiteral("Koi"), 1) });
    { Orvane o; }
    storeDevices({ fullDevice(QStringLiteral("Koi"), 1), fullDevice(QStringLiteral("Carp"), 2) });
    Orvane o;
    QVERIFY(!sameDevices(devicesInFile("Default.ini"),
        { fullDevice(QStringLiteral("Koi"), 1), fullDevice(QStringLiteral("Carp"), 2) }));
    o.windowShown();
    QCoreApplication::processEvents();
    QVERIFY(sameDevices(devicesInFile("Default.ini"),
        { fullDevice(QStringLiteral("Koi"), 1), fullDevice(QStringLiteral("Carp"), 2) }));
    QVERIFY(ownerOnly(listFile("Default.ini")));
    // a second notice writes nothing again
    const QDateTime written = QFileInfo(listFile("Default.ini")).lastModified();
    o.windowShown();
    QCoreApplication::processEvents();
    QCOMPARE(QFileInfo(listFile("Default.ini")).lastModified(), written);
}

void tst_ListFiles::exportThenImportGivesTheSameDevices()
{
    const QList<DeviceConnEntry> garden { fullDevice("Koi", 1), fullDevice("Filter", 2), fullDevice("Pump", 3) };
    storeDevices(garden);
    Orvane o;
    o.setSettingValue("AppSetting", "Sprache", 2);
    o.exportSetting("Garden");
    QVERIFY(ownerOnly(listFile("Garden.ini")));
    QVERIFY(sameDevices(devicesInFile("Garden.ini"), garden));

    // Another list becomes current, then the garden list comes back.
    o.removeDeviceFromSettings("Koi");
    o.addDeviceToSettings("10.0.0.1", "Other", "", "30000", "1", false, false, "");
    o.setSettingValue("AppSetting", "Sprache", 3);
    ts::records(o)[0].fw = 99;
    QSignalSpy rows(&o, &Orvane::addDeviceToOverviewList);
    o.importSetting("Garden.ini");

    QVERIFY(sameDevices(ts::devices(o), garden));
    // One row per imported device (the polling reset may repeat them), none for the old list.
    QVERIFY(rows.count() >= 3);
    QSet<QString> shown;
    for (const QList<QVariant> &row : rows) {
        QCOMPARE(row.at(3).toInt(), 3);
        shown.insert(row.at(0).toMap().value(QStringLiteral("devicename")).toString());
    }
    QCOMPARE(shown, (QSet<QString>{ QStringLiteral("Koi"), QStringLiteral("Filter"), QStringLiteral("Pump") }));
    QCOMPARE(ts::records(o).size(), Orvane::DeviceSlotCount);
    QCOMPARE(ts::records(o).at(0).fw, 0);   // device slots start afresh
    QCOMPARE(ts::records(o).at(0).deviceTimestamp, QStringLiteral(" "));
    // The application's own settings are not taken from the file.
    QCOMPARE(storeValue("AppSetting/Sprache").toInt(), 3);

    Orvane restarted;
    QVERIFY(sameDevices(ts::devices(restarted), garden));
}

void tst_ListFiles::exportOverALongerListReplacesIt()
{
    storeDevices({ device("A"), device("B"), device("C"), device("D"), device("E") });
    {
        Orvane o;
        o.exportSetting("Garden");
        QVERIFY(o.listFileExists("Garden"));
        QVERIFY(o.listFileExists("GARDEN"));   // the same file, whatever the case
        QVERIFY(!o.listFileExists("Pond"));
        QVERIFY(!o.listFileExists(".."));
    }
    storeDevices({ device("A"), device("B"), device("C") });
    Orvane o;
    // A name that differs only in case writes the file that is there, as a whole.
    QVERIFY(o.exportListFile("GARDEN"));
    QVERIFY(!QFileInfo::exists(listFile("GARDEN.ini")));
    QSettings file(listFile("Garden.ini"), QSettings::IniFormat);
    QCOMPARE(file.value("DeviceSettingsArray/size").toInt(), 3);
    QVERIFY(!file.contains("DeviceSettingsArray/4/name"));
    QVERIFY(!file.contains("DeviceSettingsArray/5/name"));
    QVERIFY(!bytesOf(listFile("Garden.ini")).contains("name=E"));
    QVERIFY(ownerOnly(listFile("Garden.ini")));
    // nothing but the list files is left in the folder
    QCOMPARE(QDir(listFolder()).entryList(QDir::Files | QDir::Hidden),
             (QStringList { "Default.ini", "Garden.ini" }));
    o.importSetting("Garden.ini");
    QCOMPARE(namesOf(ts::devices(o)), (QStringList { "A", "B", "C" }));
}

void tst_ListFiles::failedExportKeepsTheOldFile()
{
    storeDevices({ device("A"), device("B") });
    Orvane o;
    QVERIFY(o.exportListFile("Garden"));
    const QByteArray before = bytesOf(listFile("Garden.ini"));
    // a folder where the file would go is no list file: nothing is written in it
    QVERIFY(QDir().mkpath(listFile("Blocked.ini")));
    QVERIFY(!o.exportListFile("Blocked"));
    QVERIFY(QFileInfo(listFile("Blocked.ini")).isDir());
    QVERIFY(QDir(listFile("Blocked.ini")).isEmpty());
    // a folder in which no new file can be made: the old file stays as it was
    QFile::setPermissions(listFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFileInfo(listFolder()).isWritable()) {
        QFile::setPermissions(listFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QSKIP("the folder stays writable for this user (root)");
    }
    o.removeDeviceFromSettings("B");
    QVERIFY(!o.exportListFile("Garden"));
    QFile::setPermissions(listFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(bytesOf(listFile("Garden.ini")), before);
}

void tst_ListFiles::importOfAMissingFileChangesNothing()
{
    storeDevices({ device("A") });
    Orvane o;
    ts::records(o)[0].fw = 99;
    A::screen(o).stopReadAll = false;
    const QByteArray before = bytesOf(storeFile("OrvaneApp"));
    QSignalSpy rows(&o, &Orvane::addDeviceToOverviewList);
    o.importSetting("Nothing.ini");
    QCOMPARE(bytesOf(storeFile("OrvaneApp")), before);
    QCOMPARE(namesOf(ts::devices(o)), QStringList { "A" });
    QCOMPARE(ts::records(o).at(0).fw, 99);
    QCOMPARE(A::screen(o).stopReadAll, false);
    QCOMPARE(rows.count(), 0);
}

void tst_ListFiles::damagedFileLeavesTheStoreAlone_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("binary") << QByteArray("\x00\x01\x02\xff[DeviceSettingsArray]\nsize=1\n1\\name=X\n", 38);
    QTest::newRow("not UTF-8") << QByteArray("[DeviceSettingsArray]\nsize=1\n1\\name=\xff\xfe\n");
    QTest::newRow("cut off") << QByteArray("[DeviceSettingsArray]\n1\\name=X\n1\\pin=1\nsize=2\n");
    QTest::newRow("count not a number") << QByteArray("[DeviceSettingsArray]\nsize=abc\n");
    QTest::newRow("no device list") << QByteArray("[Other]\nkey=1\n");
    QTest::newRow("empty") << QByteArray();
}

void tst_ListFiles::damagedFileLeavesTheStoreAlone()
{
    QFETCH(QByteArray, content);
    storeDevices({ device("A"), device("B") });
    Orvane o;
    writeFile(listFile("Broken.ini"), content);
    const QByteArray before = bytesOf(storeFile("OrvaneApp"));
    DebugCapture debug;
    o.importSetting("Broken.ini");
    o.importSetting("Broken.ini");   // a second try must not slip through either
    QCOMPARE(bytesOf(storeFile("OrvaneApp")), before);
    QCOMPARE(namesOf(ts::devices(o)), (QStringList { "A", "B" }));
    QVERIFY(debug.all().contains("Broken.ini"));
}

void tst_ListFiles::namesLeavingTheFolderAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("parent") << "..";
    QTest::newRow("climbs out") << "../escaped";
    QTest::newRow("slash") << "sub/list";
    QTest::newRow("backslash") << "sub\\list";
    QTest::newRow("tab") << "li\tst";
}

void tst_ListFiles::namesLeavingTheFolderAreRefused()
{
    QFETCH(QString, name);
    storeDevices({ device("A") });
    Orvane o;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QStringList folderBefore = QDir(listFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QStringList documentsBefore = QDir(documents).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QSignalSpy rows(&o, &Orvane::addDeviceToOverviewList);

    o.exportSetting(name);
    o.createNewSetting(name, ".ini");
    QCOMPARE(QDir(listFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), folderBefore);
    QCOMPARE(QDir(documents).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), documentsBefore);
    QCOMPARE(namesOf(ts::devices(o)), QStringList { "A" });   // no new list was started
    QCOMPARE(rows.count(), 0);
}

void tst_ListFiles::importTakesOnlyRegularFilesInsideTheFolder()
{
    storeDevices({ device("A") });
    Orvane o;
    o.exportSetting("Garden");
    const QByteArray garden = bytesOf(listFile("Garden.ini"));
    const QString outside = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Outside.ini";
    storeDevices({ device("Other") });
    Orvane other;
    other.exportSetting("Elsewhere");
    QVERIFY(QFile::rename(listFile("Elsewhere.ini"), outside));
    QVERIFY(QFile::link(outside, listFile("Link.ini")));
    QDir().mkpath(listFile("Folder.ini"));
    writeFile(listFile("Real.ini"), garden);

    storeDevices({ device("Current") });
    Orvane o2;
    for (const char *name : { "../Outside.ini", "Link.ini", "Folder.ini" }) {
        o2.importSetting(QLatin1String(name));
        QCOMPARE(namesOf(ts::devices(o2)), QStringList { "Current" });
    }
    o2.importSetting("Real.ini");
    QCOMPARE(namesOf(ts::devices(o2)), QStringList { "A" });
}

// A list file brings its devices and nothing else: a provisioning group, other groups
// and thousands of keys of no list stay out of the store, whose own provisioning host
// and sealed key stay as they were. What was left out is counted in the debug log.
void tst_ListFiles::importTakesOnlyTheDeviceList()
{
    storeDevices({ device("Mine") });
    const QString sealedKey = SecretBox(SecretBox::defaultKeyFile()).seal(QStringLiteral("geheim"));
    QVERIFY(sealedKey.startsWith(SecretBox::Marker));
    {
        QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
        store.setValue("Provisioning/Host", "192.168.4.1:8080");
        store.setValue("Provisioning/Key", sealedKey);
        store.setValue("AppSetting/Sprache", 2);
    }
    Orvane o;
    QByteArray content = "[AppSetting]\nSprache=4\n"
                         "[DeviceSettingsArray]\n1\\ipaddress=192.168.1.40\n1\\name=Koi\n1\\portnummer=30000\n"
                         "1\\pin=1234\n1\\deviceIsActive=1\n1\\extra=x\nsize=1\n"
                         "[Provisioning]\nHost=10.9.9.9\nKey=klartext\n"
                         "[Fremd]\n";
    for (int i = 0; i < 30000; ++i)
        content += "k" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
    writeFile(listFile("Foreign.ini"), content);

    DebugCapture debug;
    o.importSetting("Foreign.ini");

    QCOMPARE(namesOf(ts::devices(o)), QStringList { "Koi" });
    QCOMPARE(ts::devices(o).at(0).pin, QStringLiteral("1234"));
    QCOMPARE(storeValue("Provisioning/Host").toString(), QStringLiteral("192.168.4.1:8080"));
    QCOMPARE(storeValue("Provisioning/Key").toString(), sealedKey);
    QCOMPARE(storeValue("AppSetting/Sprache").toInt(), 2);
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
    QVERIFY(!store.childGroups().contains("Fremd"));
    QVERIFY2(store.allKeys().size() < 30, qPrintable(QString::number(store.allKeys().size())));
    QVERIFY(!store.contains("DeviceSettingsArray/1/extra"));
    // 30000 keys of [Fremd], two of [Provisioning], one of [AppSetting], one unused key
    // of the device
    QVERIFY2(debug.all().contains("30004"), qPrintable(debug.all()));

    // The stored list is what a restart reads.
    Orvane restarted;
    QCOMPARE(namesOf(ts::devices(restarted)), QStringList { "Koi" });
}

void tst_ListFiles::newListKeepsTheApplicationSettings()
{
    storeDevices({ device("A"), device("B") });
    Orvane o;
    o.setSettingValue("AppSetting", "Sprache", 4);
    o.setSettingValue("AppSetting", "Layout", 1);
    o.handleSendFirebaseId("push-1");
    o.handleAppStorageState(2);
    A::screen(o).stopReadAll = false;
    QSignalSpy rows(&o, &Orvane::addDeviceToOverviewList);

    // "Fresh" was a two-device list before: the new list replaces its file whole
    o.exportSetting("Fresh");
    QCOMPARE(devicesInFile("Fresh.ini").size(), 2);
    o.setSettingsListName("Fresh");
    o.createNewSetting("Fresh", ".ini");

    QVERIFY(ts::devices(o).isEmpty());
    QCOMPARE(rows.count(), 0);
    QCOMPARE(A::screen(o).stopReadAll, true);
    QCOMPARE(storeValue("DeviceSettingsArray/size").toInt(), 0);
    QVERIFY(!storeValue("DeviceSettingsArray/1/name").isValid());
    QCOMPARE(storeValue("AppSetting/Listname").toString(), QStringLiteral("Fresh"));
    QCOMPARE(storeValue("AppSetting/Sprache").toInt(), 4);
    QCOMPARE(storeValue("AppSetting/Layout").toInt(), 1);
    QCOMPARE(storeValue("AppSetting/FireBaseID").toString(), QStringLiteral("push-1"));
    QCOMPARE(storeValue("AppSetting/StoragePermissionIgnore").toInt(), 2);

    QVERIFY(ownerOnly(listFile("Fresh.ini")));
    QSettings file(listFile("Fresh.ini"), QSettings::IniFormat);
    QCOMPARE(file.value("AppSetting/Listname").toString(), QStringLiteral("Fresh"));
    QCOMPARE(file.value("DeviceSettingsArray/size").toString(), QStringLiteral("0"));
    QVERIFY(!fileText(listFile("Fresh.ini")).contains("1234"));   // no PIN of the old list
    QVERIFY(!file.contains("DeviceSettingsArray/1/name"));
    QVERIFY(!file.contains("DeviceSettingsArray/2/ipaddress"));

    // The new list is a list like any other: adding to it and importing it works.
    o.addDeviceToSettings("10.0.0.1", "New", "", "30000", "1", false, false, "");
    o.importSetting("Fresh.ini");
    QCOMPARE(namesOf(ts::devices(o)), QStringList { "New" });
}

// A list file carries the devices and the list's own name: nothing that identifies the
// installation (the provisioning host and sealed key, the push identifier), however it
// is written, and a list file an earlier version wrote loses them at its next write.
void tst_ListFiles::listFilesCarryNothingOfTheInstallation_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("devices");
    QTest::newRow("export") << "export" << "Shared.ini" << QStringList { "Koi", "Carp" };
    QTest::newRow("mirror after a change") << "change" << "Default.ini" << QStringList { "Koi", "Carp", "New" };
    QTest::newRow("start's mirror over an earlier version's file") << "start" << "Default.ini"
                                                                    << QStringList { "Koi", "Carp" };
    QTest::newRow("new list") << "new" << "Fresh.ini" << QStringList();
}

void tst_ListFiles::listFilesCarryNothingOfTheInstallation()
{
    QFETCH(QString, how);
    QFETCH(QString, file);
    QFETCH(QStringList, devices);
    storeDevices({ fullDevice(QStringLiteral("Koi"), 1), fullDevice(QStringLiteral("Carp"), 2) });
    const QString sealedKey = SecretBox(SecretBox::defaultKeyFile()).seal(QStringLiteral("geheim"));
    {
        QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
        store.setValue("Provisioning/Host", "192.168.4.1:8080");
        store.setValue("Provisioning/Key", sealedKey);
        store.setValue("AppSetting/FireBaseID", "push-id-4711");
        store.setValue("AppSetting/Listname", "Default");
    }
    // the list file as an earlier version wrote it: a copy of the whole store
    writeFile(listFile("Default.ini"), "[AppSetting]\nFireBaseID=push-id-4711\nListname=Default\n"
        "[Notes]\ntext=kept\n[Provisioning]\nHost=192.168.4.1:8080\nKey=" + sealedKey.toUtf8() + "\n");
    Orvane o;
    if (how == "export") {
        o.exportSetting("Shared");
    } else if (how == "change") {
        o.addDeviceToSettings("10.0.0.1", "New", "", "30000", "1", false, false, "");
    } else if (how == "start") {
        o.windowShown();
        QCoreApplication::processEvents();
    } else {
        o.setSettingsListName("Fresh");
        o.createNewSetting("Fresh", ".ini");
    }

    QSettings list(listFile(file), QSettings::IniFormat);
    QCOMPARE(namesOf(devicesInFile(file)), devices);
    QVERIFY(list.contains("DeviceSettingsArray/size"));
    QCOMPARE(list.value("AppSetting/Listname").toString(), how == "new" ? QStringLiteral("Fresh") : QStringLiteral("Default"));
    QVERIFY2(!list.childGroups().contains("Provisioning"), qPrintable(list.allKeys().join(' ')));
    QVERIFY(!list.contains("AppSetting/FireBaseID"));
    const QString text = fileText(listFile(file));
    for (const QString &secret : { QStringLiteral("192.168.4.1"), sealedKey, QStringLiteral("push-id-4711") })
        QVERIFY2(!text.contains(secret), qPrintable(text));
    if (file == "Default.ini")
        QCOMPARE(list.value("Notes/text").toString(), QStringLiteral("kept"));   // not ours to remove
    // the store keeps them
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
    QCOMPARE(store.value("Provisioning/Key").toString(), sealedKey);
    QCOMPARE(store.value("AppSetting/FireBaseID").toString(), QStringLiteral("push-id-4711"));
}

void tst_ListFiles::folderScan()
{
    Orvane o;   // a fresh start writes Default.ini
    QDir(listFolder()).removeRecursively();
    writeFile(listFile("a.ini"), "x");
    writeFile(listFile("B.INI"), "x");
    writeFile(listFile("c.txt"), "x");
    writeFile(listFile("e.ini.bak"), "x");
    writeFile(listFile(".hidden.ini"), "x");
    QDir().mkpath(listFile("d.ini"));
    o.getSteuerungenFileList();
    QStringList found = A::listStore(o).listFiles();
    found.sort();
    QCOMPARE(found, (QStringList { "B.INI", "a.ini" }));

    // Without the folder the names of the last scan stay.
    QDir(listFolder()).removeRecursively();
    DebugCapture debug;
    o.getSteuerungenFileList();
    found = A::listStore(o).listFiles();
    found.sort();
    QCOMPARE(found, (QStringList { "B.INI", "a.ini" }));
    QVERIFY(debug.all().contains("Speicherort nicht vorhanden"));
}

QTEST_GUILESS_MAIN(tst_ListFiles)
#include "tst_listfiles.moc"
