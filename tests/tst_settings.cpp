// The two settings stores: getters and setters by group and key, the intended
// routing of the group "WLAN", the list name at start, the push id and the
// storage-permission flags; owner-only store files and sealed Wi-Fi passwords.
#include <QtTest>

#include "tst_storefixture.h"
#include "testlog.h"

using namespace storetest;
using A = OrvaneTestAccess;

namespace {
// Stores one value directly, bypassing the setters of Orvane, so a test can prepare a store or
// replace a value in it. A slash in the key separates group and name: "AppSetting/Listname" is the
// key Listname in the group AppSetting.
void writeStore(const QString &application, const QString &key, const QVariant &value)
{
    QSettings store(QStringLiteral("Orvane"), application);
    store.setValue(key, value);
    // Writes the change out before returning, so code that looks at the store or its file next
    // finds the value there.
    store.sync();
}

// Returns the raw stored value, without the conversions the getters of Orvane apply. A missing key
// gives an invalid QVariant, which lets callers tell "never written" from a stored 0 or an empty
// text.
QVariant readStore(const QString &application, const QString &key)
{
    QSettings store(QStringLiteral("Orvane"), application);
    return store.value(key);
}
} // namespace

// Qt Test runs the private slots as test functions. A slot ending in _data fills the table for the
// slot of the same name, which then runs once per row.
class tst_Settings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    // Runs before each test function and also before each data row. Rows that write nothing, such
    // as "absent", depend on this reset to not see the value of the row before.
    void init() { resetEverything(); }

    void listNameAtStart_data();
    void listNameAtStart();
    void integerRoundTrips();
    void shortTextsReadEmpty_data();
    void shortTextsReadEmpty();
    void wlanGroupIsRoutedOnlyByTheTwoGetters();
    void groupsDoNotLeakIntoTheNextRead();
    void storagePermissionPopup();
    void pushIdSurvivesRestart();
    void unsafeListNameIsRefused_data();
    void unsafeListNameIsRefused();
    void wifiPasswordsAreSealedAndReadBack();
    void storeFilesAreOwnerOnly();
};

void tst_Settings::listNameAtStart_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");
    // An invalid QVariant marks a row for which nothing is written. The default name is expected
    // only for a missing key or the exact text "Null"; "null" and an empty text are kept as they
    // are.
    QTest::newRow("absent") << QVariant() << "default";
    QTest::newRow("Null") << QVariant(QStringLiteral("Null")) << "default";
    QTest::newRow("null in lower case") << QVariant(QStringLiteral("null")) << "null";
    QTest::newRow("empty") << QVariant(QString()) << "";
    QTest::newRow("a name") << QVariant(QStringLiteral("Koi pond")) << "Koi pond";
}

void tst_Settings::listNameAtStart()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);
    if (stored.isValid())
        writeStore(QStringLiteral("OrvaneApp"), QStringLiteral("AppSetting/Listname"), stored);
    // Built only after the store is prepared, because the list name is checked straight after
    // construction with no further call to load it.
    Orvane o;
    QCOMPARE(A::appSettings(o).listName, expected);
}

void tst_Settings::integerRoundTrips()
{
    Orvane o;
    QCOMPARE(o.getSettingValueInt(QStringLiteral("AppSetting"), QStringLiteral("Sprache"), 3), 3);
    // Also shows that the read above did not save its fallback: had 3 been stored, this would
    // return 3 instead of 0.
    QCOMPARE(o.getSettingValueInt(QStringLiteral("AppSetting"), QStringLiteral("Sprache")), 0);

    o.setSettingValue(QStringLiteral("AppSetting"), QStringLiteral("Sprache"), 5);
    QCOMPARE(readStore(QStringLiteral("OrvaneApp"), QStringLiteral("AppSetting/Sprache")).toInt(), 5);
    QCOMPARE(o.getSettingValueInt(QStringLiteral("AppSetting"), QStringLiteral("Sprache"), 3), 5);
    // The language held in the app settings is compared only after this call, which brings it in
    // line with the stored 5.
    o.refreshLanguage();
    QCOMPARE(A::appSettings(o).language, 5);

    o.setSettingValue(QStringLiteral("AppSetting"), QStringLiteral("Layout"), QStringLiteral("wide"));
    // The fallback stands in for a missing key only. "wide" exists but is no number, so the result
    // is 0 and not the fallback 1.
    QCOMPARE(o.getSettingValueInt(QStringLiteral("AppSetting"), QStringLiteral("Layout"), 1), 0);

    QCOMPARE(o.getSettingValue(QStringLiteral("AppSetting"), QStringLiteral("Nothing"), 7).toInt(), 7);
    QVERIFY(!o.getSettingValue(QStringLiteral("AppSetting"), QStringLiteral("Nothing")).isValid());
}

void tst_Settings::shortTextsReadEmpty_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");
    // The limit lies between one and two characters: " " and "x" have length 1 and read as empty,
    // while "xy" has length 2 and comes back unchanged.
    QTest::newRow("absent (default blank)") << QVariant() << "";
    QTest::newRow("blank") << QVariant(QStringLiteral(" ")) << "";
    QTest::newRow("one character") << QVariant(QStringLiteral("x")) << "";
    QTest::newRow("two characters") << QVariant(QStringLiteral("xy")) << "xy";
}

void tst_Settings::shortTextsReadEmpty()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);
    if (stored.isValid()) {
        writeStore(QStringLiteral("OrvaneApp"), QStringLiteral("AppSetting/Text"), stored);
        // The text getter takes "WLAN" from this other store, so the same value goes into both and
        // one expected text covers both routes.
        writeStore(QStringLiteral("AppSettings"), QStringLiteral("WLAN/Password"), stored);
    }
    Orvane o;
    QCOMPARE(o.getSettingValueString(QStringLiteral("AppSetting"), QStringLiteral("Text")), expected);
    QCOMPARE(o.getSettingValueString(QStringLiteral("WLAN"), QStringLiteral("Password")), expected);
}

void tst_Settings::wlanGroupIsRoutedOnlyByTheTwoGetters()
{
    Orvane o;
    // The generic setter writes the OrvaneApp store, also for "WLAN" ...
    o.setSettingValue(QStringLiteral("WLAN"), QStringLiteral("AuthMode"), 1);
    o.setSettingValue(QStringLiteral("WLAN"), QStringLiteral("SSID"), QStringLiteral("Garden"));
    QCOMPARE(readStore(QStringLiteral("OrvaneApp"), QStringLiteral("WLAN/AuthMode")).toInt(), 1);
    QVERIFY(!readStore(QStringLiteral("AppSettings"), QStringLiteral("WLAN/AuthMode")).isValid());
    QCOMPARE(o.getSettingValue(QStringLiteral("WLAN"), QStringLiteral("AuthMode")).toInt(), 1);

    // ... while the int and text getters read "WLAN" from the AppSettings store.
    QCOMPARE(o.getSettingValueInt(QStringLiteral("WLAN"), QStringLiteral("AuthMode")), 0);
    QCOMPARE(o.getSettingValueString(QStringLiteral("WLAN"), QStringLiteral("SSID")), QString());
    // The values differ from those in the OrvaneApp store, 2 against 1 and "Pond" against
    // "Garden", so each result shows which store answered.
    writeStore(QStringLiteral("AppSettings"), QStringLiteral("WLAN/AuthMode"), 2);
    writeStore(QStringLiteral("AppSettings"), QStringLiteral("WLAN/SSID"), QStringLiteral("Pond"));
    QCOMPARE(o.getSettingValueInt(QStringLiteral("WLAN"), QStringLiteral("AuthMode")), 2);
    QCOMPARE(o.getSettingValueString(QStringLiteral("WLAN"), QStringLiteral("SSID")), QStringLiteral("Pond"));

    // Other groups are read from the OrvaneApp store only; "wlan" is another group.
    writeStore(QStringLiteral("AppSettings"), QStringLiteral("wlan/SSID"), QStringLiteral("Lake"));
    QCOMPARE(o.getSettingValueString(QStringLiteral("wlan"), QStringLiteral("SSID")), QString());
}

void tst_Settings::groupsDoNotLeakIntoTheNextRead()
{
    writeStore(QStringLiteral("OrvaneApp"), QStringLiteral("AppSetting/Sprache"), 2);
    writeStore(QStringLiteral("OrvaneApp"), QStringLiteral("Other/Key"), QStringLiteral("top"));
    // A trap for a group left open: if the read of Sprache stayed inside AppSetting, looking up
    // Other/Key would end at AppSetting/Other/Key and return "nested" instead of "top".
    writeStore(QStringLiteral("OrvaneApp"), QStringLiteral("AppSetting/Other/Key"), QStringLiteral("nested"));
    Orvane o;
    QCOMPARE(o.getSettingValueInt(QStringLiteral("AppSetting"), QStringLiteral("Sprache")), 2);
    QCOMPARE(o.getSettingValueString(QStringLiteral("Other"), QStringLiteral("Key")), QStringLiteral("top"));
    QCOMPARE(o.getSettingValue(QStringLiteral("Other"), QStringLiteral("Key")).toString(), QStringLiteral("top"));
}

void tst_Settings::storagePermissionPopup()
{
    Orvane o;
    // The spy has to be connected before the first state is handled. It is never cleared, so the
    // counts below are running totals.
    QSignalSpy popup(&o, &Orvane::emit_openStorageAccessPopUpSignal);
    o.handleAppStorageState(0);
    QCOMPARE(popup.count(), 1);
    QCOMPARE(readStore(QStringLiteral("OrvaneApp"), QStringLiteral("AppSetting/StoragePermission")).toInt(), 0);

    // State 2 is remembered as the ignore flag, so the 0 that follows opens no further popup and
    // the total stays at 1.
    o.handleAppStorageState(2);
    o.handleAppStorageState(0);
    QCOMPARE(popup.count(), 1);
    QCOMPARE(readStore(QStringLiteral("OrvaneApp"), QStringLiteral("AppSetting/StoragePermissionIgnore")).toInt(), 2);

    // State 1 opens no popup itself but ends the suppression: the next 0 raises the total from 1
    // to 2.
    o.handleAppStorageState(1);
    QCOMPARE(popup.count(), 1);
    o.handleAppStorageState(0);
    QCOMPARE(popup.count(), 2);
}

void tst_Settings::pushIdSurvivesRestart()
{
    {
        // The inner scope destroys this object before the next one is built, so the second can't
        // get the id from the first one's members.
        Orvane o;
        QCOMPARE(A::appSettings(o).firebaseId, QString());
        o.handleSendFirebaseId(QStringLiteral("push-123"));
        QCOMPARE(A::appSettings(o).firebaseId, QStringLiteral("push-123"));
    }
    Orvane o;
    QCOMPARE(A::appSettings(o).firebaseId, QStringLiteral("push-123"));
}

void tst_Settings::unsafeListNameIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("parent") << "..";
    QTest::newRow("climbs out") << "../../evil";
    QTest::newRow("slash") << "sub/list";
    // The escaped pair is a single backslash in the name.
    QTest::newRow("backslash") << "sub\\list";
    QTest::newRow("control character") << "li\nst";
}

void tst_Settings::unsafeListNameIsRefused()
{
    QFETCH(QString, name);
    Orvane o;
    // A valid name is set first so that a refusal is visible: both the name in memory and the
    // stored one must still be "Garden" afterwards.
    o.setSettingsListName(QStringLiteral("Garden"));
    QCOMPARE(A::appSettings(o).listName, QStringLiteral("Garden"));
    o.setSettingsListName(name);
    QCOMPARE(A::appSettings(o).listName, QStringLiteral("Garden"));
    QCOMPARE(readStore(QStringLiteral("OrvaneApp"), QStringLiteral("AppSetting/Listname")).toString(),
        QStringLiteral("Garden"));
}

void tst_Settings::wifiPasswordsAreSealedAndReadBack()
{
    const QString secret = QStringLiteral("Seerose#2024");
    // Created before any call that handles the password, so the check at the end covers the debug
    // output of all steps.
    DebugCapture debug;
    Orvane o;
    o.saveWlanSettings(QStringLiteral("Pond"), secret, 2, 0);

    const QString stored = fileText(storeFile(QStringLiteral("AppSettings")));
    // Without this check a missing or empty file would pass the next one, since an empty text
    // contains no password.
    QVERIFY(!stored.isEmpty());
    QVERIFY(!stored.contains(secret));
    // Reads past the getters to see the value as stored; the prefix "sbx:" marks a sealed one.
    QVERIFY(readStore(QStringLiteral("AppSettings"), QStringLiteral("WLAN/Password")).toString().startsWith(QStringLiteral("sbx:")));
    QCOMPARE(o.getSettingValueString(QStringLiteral("WLAN"), QStringLiteral("Password")), secret);
    QCOMPARE(o.getSettingValueString(QStringLiteral("WLAN"), QStringLiteral("SSID")), QStringLiteral("Pond"));
    QCOMPARE(o.getSettingValueInt(QStringLiteral("WLAN"), QStringLiteral("AuthMode")), 2);

    // The unused mirror of the provisioning values is sealed as well.
    o.on_pConnectToNetwork_pushButton_clicked(QStringLiteral("Pond"), secret, 2, 0);
    A::writeAppSettings(o);
    QVERIFY(!fileText(storeFile(QStringLiteral("AppSettings"))).contains(secret));

    // The generic setter seals a password written to the OrvaneApp store.
    o.setSettingValue(QStringLiteral("WLAN"), QStringLiteral("Password"), secret);
    QVERIFY(!fileText(storeFile(QStringLiteral("OrvaneApp"))).contains(secret));
    QCOMPARE(o.getSettingValue(QStringLiteral("WLAN"), QStringLiteral("Password")).toString(), secret);

    // A plain value of an earlier version still reads as the password.
    writeStore(QStringLiteral("AppSettings"), QStringLiteral("WLAN/Password"), QStringLiteral("oldplain"));
    QCOMPARE(o.getSettingValueString(QStringLiteral("WLAN"), QStringLiteral("Password")), QStringLiteral("oldplain"));

    // A sealed value that no longer opens (key file lost) reads empty, not as cipher text.
    o.saveWlanSettings(QStringLiteral("Pond"), secret, 2, 0);
    // The save above is needed because the step before left a plain value, which would read back
    // without any key. Checking the result of the removal makes sure there was a key file to lose.
    QVERIFY(QFile::remove(SecretBox::defaultKeyFile()));
    QCOMPARE(o.getSettingValueString(QStringLiteral("WLAN"), QStringLiteral("Password")), QString());

    QVERIFY(!debug.all().contains(secret));
}

void tst_Settings::storeFilesAreOwnerOnly()
{
    Orvane o;
    o.setSettingValue(QStringLiteral("AppSetting"), QStringLiteral("Sprache"), 1);
    // Together with the setter above this creates the files checked below: one store each, and the
    // key file through sealing the password.
    o.saveWlanSettings(QStringLiteral("Pond"), QStringLiteral("pw123456"), 2, 0);
    for (const char *app : { "OrvaneApp", "AppSettings" }) {
        const QString path = storeFile(QLatin1String(app));
        // Existence is checked apart from the permissions, so a failure tells a file that was
        // never written from one with the wrong mode; the message names the path.
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QVERIFY2(ownerOnly(path), qPrintable(path));
    }
    QVERIFY(ownerOnly(SecretBox::defaultKeyFile()));
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_settings.moc"
