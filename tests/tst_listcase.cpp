// One list name in any case: the list "default" and the list "Default" are one list
// with one list file and one folder of device settings files. An entry whose name is
// the list's exactly comes first, then the first in name order that differs only in
// case; without one, the list's name as it is (nothing is moved or renamed).
#include <QtTest>

#include "safepath.h"
#include "tst_storefixture.h"

using namespace storetest;
using A = OrvaneTestAccess;

class tst_ListCase : public QObject
{
    Q_OBJECT

private:
    static QString settingsRoot() { return listFolder() + QStringLiteral("Settings"); }

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void init() { resetEverything(); }

    void settingsFolderOfList_data();
    void settingsFolderOfList();
    void listFileAndFolderFollowOneRule();
    void settingsFilesOfOtherCaseFolderAreUsed();
};

void tst_ListCase::settingsFolderOfList_data()
{
    QTest::addColumn<QStringList>("folders");   // folders of "Settings" before
    QTest::addColumn<QStringList>("files");     // plain files of "Settings" before
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("expected");      // the folder's name

    QTest::newRow("none yet") << QStringList{} << QStringList{} << "Default" << "Default";
    QTest::newRow("lower-case folder, list in capitals") << QStringList{ "default" } << QStringList{} << "Default" << "default";
    QTest::newRow("capital folder, lower-case list") << QStringList{ "Default" } << QStringList{} << "default" << "Default";
    QTest::newRow("exact name first") << QStringList{ "DEFAULT", "default" } << QStringList{} << "default" << "default";
    QTest::newRow("first in name order") << QStringList{ "default", "Default" } << QStringList{} << "DEFAULT" << "Default";
    QTest::newRow("a file is no folder") << QStringList{} << QStringList{ "default" } << "Default" << "Default";
    QTest::newRow("other names untouched") << QStringList{ "Pond", "defaults" } << QStringList{} << "Default" << "Default";
}

void tst_ListCase::settingsFolderOfList()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(QString, listName);
    QFETCH(QString, expected);
    const QString root = settingsRoot();
    QVERIFY(QDir().mkpath(root));
    for (const QString &f : folders)
        QVERIFY(QDir(root).mkdir(f));
    for (const QString &f : files) {
        QFile file(root + QLatin1Char('/') + f);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(QFileInfo(safeChildPathAnyCase(root, listName, QDir::Dirs)).fileName(), expected);

    Orvane o;
    o.setSettingsListName(listName);
    QCOMPARE(o.deviceSettingsFolderName(), expected);
    // nothing was made, moved or renamed
    QStringList before = folders + files;
    QStringList now = QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    before.sort();
    now.sort();
    QCOMPARE(now, before);
}

// The list file and the settings folder of a list take the same rule.
void tst_ListCase::listFileAndFolderFollowOneRule()
{
    QVERIFY(QDir().mkpath(settingsRoot() + QStringLiteral("/default")));
    QFile file(listFolder() + QStringLiteral("default.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(QFileInfo(deviceListFilePath(QStringLiteral("Default"))).fileName(), QStringLiteral("default.ini"));
    Orvane o;
    o.setSettingsListName(QStringLiteral("Default"));
    QCOMPARE(o.deviceSettingsFolderName(), QStringLiteral("default"));
    QVERIFY(o.listFileExists(QStringLiteral("Default")));
}

// The list is "Default", its files lie in "default" (made under that name on a first
// run): an export goes there, and the import reads them; no second folder is made.
void tst_ListCase::settingsFilesOfOtherCaseFolderAreUsed()
{
    const QString folder = settingsRoot() + QStringLiteral("/default");
    QVERIFY(QDir().mkpath(folder));
    Orvane o;
    ts::devices(o) = { device(QStringLiteral("Pond")) };
    ts::readRecord(o, 0);   // the device has answered
    A::scheduler(o).setCursor(0);
    ts::openSlot(o, 0);
    o.setSettingsListName(QStringLiteral("Default"));
    QVERIFY(o.exportDeviceSettingFile(QStringLiteral("bk"), QStringLiteral(".orvaneVimo")));
    QVERIFY(QFileInfo(folder + QStringLiteral("/bk.orvaneVimo")).isFile());
    QCOMPARE(QDir(settingsRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{ "default" });

    // the import finds the file: its writes are queued for the device
    A::busy(o) = true;
    QVERIFY(o.importDeviceSettingFile(QStringLiteral("bk.orvaneVimo")) > 0);
}

QTEST_GUILESS_MAIN(tst_ListCase)
#include "tst_listcase.moc"
