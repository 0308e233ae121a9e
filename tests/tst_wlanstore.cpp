// Saved Wi-Fi profiles (sealed passwords), their rows for the screens, and the
// networks reported by a platform scanner.
#include <QtTest>

#include "fulldisk.h"
#include "tst_storefixture.h"
#include "wlanscan.h"
#include "testlog.h"

using namespace storetest;
using A = OrvaneTestAccess;

namespace {

// The four values of a row that come from a saved profile, without the two display texts that the
// signal also carries.
struct Profile
{
    QString ssid;
    QString password;
    int auth;
    int dhcp;
};

// Turns recorded addWlanToList signals into rows. Arguments 0 and 1 are SSID and password, 4 and 5
// the auth and DHCP indexes. Arguments 2 and 3 are texts: auth and DHCP wording for a saved
// profile, signal and capability for a scanned network.
QList<Profile> rowsOf(const QSignalSpy &spy)
{
    QList<Profile> rows;
    for (const QList<QVariant> &args : spy)
        rows.append({ args.at(0).toString(), args.at(1).toString(), args.at(4).toInt(), args.at(5).toInt() });
    return rows;
}

// The caller owns the result and puts it in a QScopedPointer. Where a test writes through it, a
// block ends its life before an Orvane is created, because the destructor writes pending changes
// out.
QSettings *appSettings() { return new QSettings(QStringLiteral("Orvane"), QStringLiteral("AppSettings")); }

} // namespace

class tst_WlanStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    // Runs before every test function, and for data-driven tests before every row, so each starts
    // from a reset store.
    void init() { resetEverything(); }

    void saveUpdatesInPlaceOrAppends();
    void lastUsedGroupHoldsTheLastSave();
    void removal();
    void removalBeforeAnyLoadKeepsTheOthers();
    void rowTexts_data();
    void rowTexts();
    void passwordsAreSealed();
    void legacyPlainPasswordsReadAndGetSealed();
    void secretBox();
    void scanResult_data();
    void scanResult();
    void scanResultsAreCollected();
    void oversizedValuesAreRefused_data();
    void oversizedValuesAreRefused();
    void storedProfilesBeyondTheLimitAreKept();
    void damagedStoreKeepsItsProfiles();
    void failedSaveIsToldAndTriedAgain();
};

void tst_WlanStore::saveUpdatesInPlaceOrAppends()
{
    Orvane o;
    o.saveWlanSettings("Pond", "first-pw", 2, 0);
    o.saveWlanSettings("Garden", "garden-pw", 1, 1);
    o.saveWlanSettings("Pond", "second-pw", 1, 1);   // same network: changed in place
    o.saveWlanSettings("pond", "lower-pw", 0, 0);    // other case: another network

    QSignalSpy cleared(&o, &Orvane::clearWlanList);
    QSignalSpy rows(&o, &Orvane::addWlanToList);
    // Emits clearWlanList once and then one addWlanToList for each profile. The spies are created
    // after the saves, so they count this call alone.
    o.readWlanSettings();
    QCOMPARE(cleared.count(), 1);
    const QList<Profile> list = rowsOf(rows);
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0).ssid, QStringLiteral("Pond"));
    QCOMPARE(list.at(0).password, QStringLiteral("second-pw"));
    QCOMPARE(list.at(0).auth, 1);
    QCOMPARE(list.at(0).dhcp, 1);
    QCOMPARE(list.at(1).ssid, QStringLiteral("Garden"));
    QCOMPARE(list.at(2).ssid, QStringLiteral("pond"));

    // A network row picked from the scan list: empty password, open.
    o.saveWlanSettings("Garden", "", 0, 0);
    QScopedPointer<QSettings> store(appSettings());
    // Still 3: the save changed Garden in place. beginReadArray() returns the stored size.
    QCOMPARE(store->beginReadArray("WlanSettingsArray"), 3);
    // An empty password does replace one that could be read, here garden-pw. Only a password that
    // could not be opened survives a save with an empty one.
    QCOMPARE(storedWlanProfiles().at(1).password, QString());
    QCOMPARE(storedWlanProfiles().at(1).authindex, 0);
}

void tst_WlanStore::lastUsedGroupHoldsTheLastSave()
{
    Orvane o;
    // Every value differs between the two saves (2 and 1 against 1 and 0), so a field left over
    // from Pond would show up in the comparisons.
    o.saveWlanSettings("Pond", "pond-pass", 2, 1);
    o.saveWlanSettings("Garden", "garden-pass", 1, 0);
    QCOMPARE(o.getSettingValueString("WLAN", "SSID"), QStringLiteral("Garden"));
    QCOMPARE(o.getSettingValueString("WLAN", "Password"), QStringLiteral("garden-pass"));
    QCOMPARE(o.getSettingValueInt("WLAN", "AuthMode"), 1);
    QCOMPARE(o.getSettingValueInt("WLAN", "DNSMode"), 0);
}

void tst_WlanStore::removal()
{
    Orvane o;
    o.saveWlanSettings("Pond", "a-secret", 2, 0);
    // The two names differ only in case, so a removal that ignored case would take both and leave
    // no profile for the check below.
    o.saveWlanSettings("pond", "b-secret", 2, 0);

    o.removeWlanSettingFromList("Lake");   // unknown: the list is written unchanged
    QCOMPARE(storedWlanProfiles().size(), 2);

    o.removeWlanSettingFromList("Pond");
    QCOMPARE(storedWlanProfiles().size(), 1);
    QCOMPARE(storedWlanProfiles().at(0).ssid, QStringLiteral("pond"));

    o.removeWlanSettingFromList("pond");
    QScopedPointer<QSettings> store(appSettings());
    QCOMPARE(store->value("WlanSettingsArray/size").toInt(), 0);
    QVERIFY(!store->contains("WlanSettingsArray/1/password"));   // nothing left behind
    QVERIFY(storedWlanProfiles().isEmpty());
}

void tst_WlanStore::removalBeforeAnyLoadKeepsTheOthers()
{
    {
        Orvane o;
        o.saveWlanSettings("Pond", "a-secret", 2, 0);
        o.saveWlanSettings("Garden", "b-secret", 2, 0);
    }
    // A second object with an empty list in memory, while the store holds two profiles written by
    // the first one, which is already destroyed.
    Orvane o;   // the profile list is not loaded at start
    QVERIFY(A::wlanStore(o).profiles().isEmpty());
    // The removal has to read the stored list before it changes it. Writing back the empty list
    // from memory would delete Garden along with Pond.
    o.removeWlanSettingFromList("Pond");
    QCOMPARE(storedWlanProfiles().size(), 1);
    QCOMPARE(storedWlanProfiles().at(0).ssid, QStringLiteral("Garden"));
    QCOMPARE(storedWlanProfiles().at(0).password, QStringLiteral("b-secret"));
}

void tst_WlanStore::rowTexts_data()
{
    QTest::addColumn<int>("auth");
    QTest::addColumn<int>("dhcp");
    QTest::addColumn<QString>("authText");
    QTest::addColumn<QString>("dhcpText");
    QTest::newRow("open, DHCP on") << 0 << 0 << "Open / Without Auth." << "DHCP On";
    QTest::newRow("WEP, DHCP off") << 1 << 1 << "WEP" << "DHCP Off";
    QTest::newRow("WPA") << 2 << 0 << "WPA / WPA2 Personal" << "DHCP On";
    // Indexes outside the known range fall back to the texts for open and DHCP on. rowTexts() also
    // checks that the numbers 3 and 2 themselves reach the row unchanged.
    QTest::newRow("unknown values") << 3 << 2 << "Open / Without Auth." << "DHCP On";
}

void tst_WlanStore::rowTexts()
{
    QFETCH(int, auth);
    QFETCH(int, dhcp);
    QFETCH(QString, authText);
    QFETCH(QString, dhcpText);
    {
        // Written directly, not through saveWlanSettings(), so the row texts are tested on
        // whatever indexes the store happens to contain. No password key is set, which reading has
        // to cope with.
        QScopedPointer<QSettings> store(appSettings());
        store->beginWriteArray("WlanSettingsArray");
        store->setArrayIndex(0);
        store->setValue("ssid", "Pond");
        store->setValue("authindex", auth);
        store->setValue("dhcpindex", dhcp);
        store->endArray();
    }
    Orvane o;
    QSignalSpy rows(&o, &Orvane::addWlanToList);
    o.readWlanSettings();
    QCOMPARE(rows.count(), 1);
    QCOMPARE(rows.at(0).at(2).toString(), authText);
    QCOMPARE(rows.at(0).at(3).toString(), dhcpText);
    QCOMPARE(rows.at(0).at(4).toInt(), auth);
    QCOMPARE(rows.at(0).at(5).toInt(), dhcp);
}

void tst_WlanStore::passwordsAreSealed()
{
    const QString secret = QStringLiteral("Koi&Lilly-77");
    // Created before the Orvane so that output from its construction is captured too.
    DebugCapture debug;
    Orvane o;
    o.saveWlanSettings("Pond", secret, 2, 0);
    // Removing an unknown network still rewrites the whole list, so together with the save and the
    // read every path that handles the password has run before the log and the file are searched.
    o.removeWlanSettingFromList("Other");
    o.readWlanSettings();

    QScopedPointer<QSettings> store(appSettings());
    QVERIFY(store->value("WlanSettingsArray/1/password").toString().startsWith("sbx:"));
    QVERIFY(!fileText(store->fileName()).contains(secret));
    // Opening a sealed password takes both the settings file and the key file, so both are checked
    // for owner-only access.
    QVERIFY(ownerOnly(store->fileName()));
    QVERIFY(ownerOnly(SecretBox::defaultKeyFile()));
    QVERIFY(!debug.all().contains(secret));
}

void tst_WlanStore::legacyPlainPasswordsReadAndGetSealed()
{
    {
        QScopedPointer<QSettings> store(appSettings());
        // Builds a store with unsealed passwords. Without the "sbx:" prefix they are read as they
        // stand.
        store->beginWriteArray("WlanSettingsArray");
        store->setArrayIndex(0);
        store->setValue("ssid", "Pond");
        store->setValue("password", "old-plain");
        store->setArrayIndex(1);
        store->setValue("ssid", "Garden");
        store->setValue("password", "other-plain");
        store->endArray();
    }
    Orvane o;
    QSignalSpy rows(&o, &Orvane::addWlanToList);
    o.readWlanSettings();
    QCOMPARE(rowsOf(rows).at(0).password, QStringLiteral("old-plain"));

    // Only Garden is changed, but a save writes the whole array, so Pond's plain password is
    // sealed by the same write. That is why old-plain must be gone from the file.
    o.saveWlanSettings("Garden", "new-secret", 2, 0);
    QScopedPointer<QSettings> store(appSettings());
    const QString text = fileText(store->fileName());
    QVERIFY(!text.contains("old-plain"));
    QVERIFY(!text.contains("new-secret"));
    // Sealing must not alter the value: Pond still opens to the text it was stored with.
    QCOMPARE(storedWlanProfiles().at(0).password, QStringLiteral("old-plain"));
    QCOMPARE(storedWlanProfiles().at(1).password, QStringLiteral("new-secret"));
}

void tst_WlanStore::secretBox()
{
    // The process id keeps parallel runs apart, and the directory is removed first so that no key
    // from an earlier run is picked up.
    const QString dir = QDir::tempPath() + QStringLiteral("/secretbox-%1").arg(QCoreApplication::applicationPid());
    QDir(dir).removeRecursively();
    SecretBox box(dir + "/a.key");
    QCOMPARE(box.open("plain"), QStringLiteral("plain"));   // not sealed: as stored
    QVERIFY(!QFileInfo::exists(dir + "/a.key"));              // reading creates no key

    const QString secret = QStringLiteral("Grüße 🙂 long enough to span two key-stream blocks, 0123456789");
    const QString sealed = box.seal(secret);
    QVERIFY(sealed.startsWith("sbx:"));
    QVERIFY(sealed != box.seal(secret));   // fresh nonce every time
    // A new object has to load the key from a.key, which shows that seal() stored it and did not
    // merely keep it in memory.
    QCOMPARE(SecretBox(dir + "/a.key").open(sealed), secret);
    // An empty password stays empty and gets no prefix, so a network without a password stays
    // recognisable in the store.
    QCOMPARE(box.seal(QString()), QString());

    // Starts as true, so the first failed open() below must set it to false itself.
    bool ok = true;
    QString tampered = sealed;
    // Indexes 0 to 3 hold "sbx:", so index 10 lies in the sealed part. Choosing between A and B
    // guarantees a real change whatever character was there.
    tampered[10] = tampered[10] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    QCOMPARE(SecretBox(dir + "/a.key").open(tampered, &ok), QString());
    QVERIFY(!ok);

    SecretBox other(dir + "/b.key");
    // Sealing anything makes this box create b.key. Without it the next check would test a missing
    // key, which is the separate case further down, and not a wrong one.
    other.seal("x");   // another installation's key
    QCOMPARE(other.open(sealed, &ok), QString());
    QVERIFY(!ok);
    QCOMPARE(SecretBox(dir + "/missing.key").open(sealed, &ok), QString());
    QVERIFY(!ok);
    QDir(dir).removeRecursively();
}

void tst_WlanStore::scanResult_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("capability");
    // The capability is the content of the first bracket pair only: [WPA2-PSK-CCMP][ESS] gives
    // WPA2-PSK-CCMP. The level -61 becomes the German signal text with dB added.
    QTest::newRow("full") << "SSID: Teich, BSSID: 00:11:22:33:44:55, capabilities: [WPA2-PSK-CCMP][ESS], level: -61, frequency: 2437"
                          << "Teich" << QStringLiteral("Signal Stärke: -61dB") << "WPA2-PSK-CCMP";
    // Each field is found by its marker, not by its position: level comes first here and the
    // capabilities come last.
    QTest::newRow("fields in another order") << "level: -70, frequency: 5180, SSID: Koi, BSSID: aa, capabilities: [ESS]"
                                             << "Koi" << QStringLiteral("Signal Stärke: -70dB") << "ESS";
    // An empty SSID is replaced by a placeholder name, and missing capabilities give an empty
    // string.
    QTest::newRow("hidden network") << "SSID: , BSSID: aa, level: -80, frequency: 2412"
                                    << "Verstecktes Netzwerk" << QStringLiteral("Signal Stärke: -80dB") << "";
    // Without a level the signal is an empty string, not the signal text with a gap in it.
    QTest::newRow("no markers") << "garbage" << "Verstecktes Netzwerk" << "" << "";
}

void tst_WlanStore::scanResult()
{
    QFETCH(QString, text);
    QFETCH(QString, ssid);
    QFETCH(QString, signal);
    QFETCH(QString, capability);
    const WlanScanResult r = parseWlanScanResult(text);
    QCOMPARE(r.ssid, ssid);
    QCOMPARE(r.signal, signal);
    QCOMPARE(r.capability, capability);
}

void tst_WlanStore::scanResultsAreCollected()
{
    // Each report updates the collected list and sends it to the screens again in full: one clear,
    // then one row for each network.
    Orvane o;
    QSignalSpy cleared(&o, &Orvane::clearSsidToComboBox);
    QSignalSpy rows(&o, &Orvane::addWlanToList);
    o.handleSendWlanInfos("SSID: Teich, BSSID: aa, capabilities: [WPA2-PSK-CCMP][ESS], level: -61, frequency: 2437");
    o.handleSendWlanInfos("SSID: Koi, BSSID: bb, capabilities: [ESS], level: -75, frequency: 2412");
    o.handleSendWlanInfos("SSID: , BSSID: cc, level: -80, frequency: 2412");
    // Hidden networks share the placeholder name and names are the key, so this report overwrites
    // the one before: a single hidden row remains, with -82 instead of -80.
    o.handleSendWlanInfos("SSID: , BSSID: dd, level: -82, frequency: 2412");
    // Forgets the rows of the first four reports, so that only those sent after the fifth are
    // counted. The clear signals are not reset, which is why that count reaches 5.
    rows.clear();
    o.handleSendWlanInfos("SSID: Teich, BSSID: aa, capabilities: [WPA2-PSK-CCMP][ESS], level: -50, frequency: 2437");
    QCOMPARE(cleared.count(), 5);
    QCOMPARE(rows.count(), 3);
    // Teich keeps its first place with the new level. A scanned row has an empty password and 0
    // for both indexes, and uses the two text columns for signal and capability.
    QCOMPARE(rows.at(0), (QVariantList { "Teich", "", QStringLiteral("Signal Stärke: -50dB"), "WPA2-PSK-CCMP", 0, 0 }));
    QCOMPARE(rows.at(1).at(0).toString(), QStringLiteral("Koi"));
    QCOMPARE(rows.at(2).at(0).toString(), QStringLiteral("Verstecktes Netzwerk"));
    QCOMPARE(rows.at(2).at(2).toString(), QStringLiteral("Signal Stärke: -82dB"));

    // Starting a scan clears the shown list once more, which takes the count from 5 to 6.
    o.on_Scan_pushButton_clicked();
    QCOMPARE(cleared.count(), 6);
}

// A network name takes 32 bytes (UTF-8), a password 64 characters (a WPA passphrase 63,
// a WPA key 64 hex digits): longer ones are refused before anything is stored, and a
// stored profile with such a value stays stored but is not shown.
void tst_WlanStore::oversizedValuesAreRefused_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("taken");
    const QString umlaut = QStringLiteral("\u00e4");   // two bytes in UTF-8
    QTest::newRow("32-byte name") << QString(32, 'n') << "pw" << true;
    QTest::newRow("33-byte name") << QString(33, 'n') << "pw" << false;
    QTest::newRow("16 umlauts, 32 bytes") << umlaut.repeated(16) << "pw" << true;
    // Only 17 characters, so a limit that counted characters would let it through; in bytes it is
    // 2 over the limit.
    QTest::newRow("17 umlauts, 34 bytes") << umlaut.repeated(17) << "pw" << false;
    QTest::newRow("63-character passphrase") << "Pond" << QString(63, 'p') << true;
    QTest::newRow("64 hex digits") << "Pond" << QString(64, 'a') << true;
    // One character past the limit, right next to the 64 that are still taken.
    QTest::newRow("65 characters") << "Pond" << QString(65, 'p') << false;
    QTest::newRow("15 MiB") << "Pond" << QString(15 * 1024 * 1024, 'p') << false;
}

void tst_WlanStore::oversizedValuesAreRefused()
{
    QFETCH(QString, ssid);
    QFETCH(QString, password);
    QFETCH(bool, taken);
    {
        Orvane o;
        // Gives the refused save something to leave alone: Garden must remain both the only stored
        // profile and the last-used one.
        o.saveWlanSettings("Garden", "garden-pw", 2, 0);
        QSignalSpy refused(&o, &Orvane::inputRefused);
        o.saveWlanSettings(ssid, password, 2, 0);
        // A refused save emits exactly one notice that names the kind of input and the reason; a
        // taken one emits none.
        QCOMPARE(refused.count(), taken ? 0 : 1);
        if (!taken)
            QCOMPARE(refused.at(0), (QList<QVariant> { QStringLiteral("wlanProfile"), QStringLiteral("tooLong") }));
        QCOMPARE(storedWlanProfiles().size(), taken ? 2 : 1);
        // the last-used group keeps the last save that was taken
        QScopedPointer<QSettings> store(appSettings());
        QCOMPARE(store->value("WLAN/SSID").toString(), taken ? ssid : QStringLiteral("Garden"));
    }
    // The rest puts a refused value into the store by hand, so it applies only to the rows with
    // taken set to false.
    if (taken)
        return;
    // written elsewhere (an earlier version took it): kept, not shown, told
    {
        QScopedPointer<QSettings> store(appSettings());
        // Adds element 2 behind Garden by writing the raw keys, which bypasses the check in
        // saveWlanSettings(). The size has to be raised as well, or the new element would not
        // count as part of the array.
        store->setValue("WlanSettingsArray/2/ssid", ssid);
        store->setValue("WlanSettingsArray/2/password", password);
        store->setValue("WlanSettingsArray/size", 2);
    }
    Orvane o;
    QSignalSpy rows(&o, &Orvane::addWlanToList);
    QSignalSpy refused(&o, &Orvane::inputRefused);
    o.readWlanSettings();
    QCOMPARE(rowsOf(rows).size(), 1);
    QCOMPARE(rowsOf(rows).at(0).ssid, QStringLiteral("Garden"));
    // One notice for the read, with the same arguments as for a refused save.
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.at(0), (QList<QVariant> { QStringLiteral("wlanProfile"), QStringLiteral("tooLong") }));
    // Changes only Garden, yet writes the whole list. The hidden profile has to be carried along
    // at index 1, or a save would silently delete it.
    o.saveWlanSettings("Garden", "new-pw", 2, 0);
    QCOMPARE(storedWlanProfiles().size(), 2);
    QCOMPARE(storedWlanProfiles().at(1).ssid, ssid);
}

// A store with more profiles than the user can save (written elsewhere) keeps every one
// through the next save; a new profile for the full list is refused and said so.
void tst_WlanStore::storedProfilesBeyondTheLimitAreKept()
{
    {
        QScopedPointer<QSettings> store(appSettings());
        store->beginWriteArray("WlanSettingsArray");
        // 150 profiles, 50 more than the WlanProfileStore limit of 100. The names equal their
        // indexes, so a shifted or missing entry is easy to detect.
        for (int i = 0; i < 150; ++i) {
            store->setArrayIndex(i);
            store->setValue("ssid", QString::number(i));
        }
        store->endArray();
    }
    Orvane o;
    QSignalSpy refused(&o, &Orvane::inputRefused);
    // The list is not loaded at start, so this save has to read all 150 entries first. Cutting
    // them to 100 on reading would make the write lose the last 50.
    o.saveWlanSettings("5", "pw5", 1, 0);          // a known one still changes
    o.saveWlanSettings("new", "pw", 2, 0);         // a new one is refused
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.at(0), (QList<QVariant> { QStringLiteral("wlanProfile"), QStringLiteral("tooMany") }));
    const QList<WlanEntry> stored = storedWlanProfiles();
    QCOMPARE(stored.size(), 150);
    QCOMPARE(stored.at(149).ssid, QStringLiteral("149"));
    QCOMPARE(stored.at(5).password, QStringLiteral("pw5"));
    // Removal works above the limit too and drops only the named entry: 150 becomes 149.
    o.removeWlanSettingFromList("0");
    QCOMPARE(storedWlanProfiles().size(), 149);
}

// The Wi-Fi store's file cannot be read whole: its bytes are kept beside it before
// anything is written, its profiles are listed, a save keeps them, and the screens are
// told once.
void tst_WlanStore::damagedStoreKeepsItsProfiles()
{
    const QString path = storeFile(QStringLiteral("AppSettings"));   // asked before the bytes are there
    // The section header in the first line lacks its closing bracket, which is what makes the file
    // faulty. The array after it is intact, with a plain password, so its one profile can still be
    // recovered.
    const QByteArray damaged("[Broken\n[WlanSettingsArray]\n1\\ssid=Garden\n1\\password=garden-pw\n"
                             "1\\authindex=2\n1\\dhcpindex=0\nsize=1\n");
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The bytes are written with QFile because QSettings would not produce a faulty file. The
        // block closes the file before the Orvane opens the store.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
    }
    Orvane o;
    QSignalSpy told(&o, &Orvane::settingsStoreDamaged);
    // The spy can only be attached after construction, so the notice has to come later through the
    // event loop, which this macro keeps running for up to 30 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, 30000);
    QCOMPARE(told.at(0), (QList<QVariant> { QStringLiteral("settings"), path, path + QStringLiteral(".damaged") }));
    QSignalSpy rows(&o, &Orvane::addWlanToList);
    o.readWlanSettings();
    QCOMPARE(rowsOf(rows).size(), 1);
    QCOMPARE(rowsOf(rows).at(0).password, QStringLiteral("garden-pw"));
    o.saveWlanSettings("Pond", "pond-pw", 2, 0);
    // The recovered Garden and the new Pond: the save must not start from an empty list because
    // the file was faulty.
    QCOMPARE(storedWlanProfiles().size(), 2);
    // Compared after the save, so this shows that the copy holds the bytes from before the store
    // was rewritten.
    QCOMPARE(fileText(path + QStringLiteral(".damaged")).toUtf8(), damaged);
    // Delivers any notice still queued; without it a second one would go unnoticed by the count
    // below.
    QCoreApplication::processEvents();
    QCOMPARE(told.count(), 1);
}

// A profile save that fails (the disk is full) is no damage: the user is told that
// saving failed, and the next save writes every profile.
void tst_WlanStore::failedSaveIsToldAndTriedAgain()
{
    const QString path = storeFile(QStringLiteral("AppSettings"));
    Orvane o;
    QSignalSpy saveFailed(&o, &Orvane::settingsSaveFailed);
    // Watched beside saveFailed, because a failed write must not be reported as a damaged store.
    QSignalSpy damaged(&o, &Orvane::settingsStoreDamaged);
    o.saveWlanSettings("Garden", "garden-pw", 2, 0);
    {
        const FullDisk full(16);
        // Makes sure the full disk is really in force; otherwise the saves below would succeed and
        // the test would prove nothing.
        QVERIFY(full.active());
        // Two writes, a profile and an alarm, fail while the disk is full. Both together lead to
        // one notice, as the count below shows.
        o.saveWlanSettings("Pond", "pond-pw", 2, 0);
        o.addAlarmMessage("Koi", "Stromausfall");
    }
    QTRY_COMPARE_WITH_TIMEOUT(saveFailed.count(), 1, 30000);
    QCOMPARE(saveFailed.at(0), (QList<QVariant> { QStringLiteral("settings"), path }));

    // The first save with room on the disk again. It writes the whole list, including Pond, which
    // so far exists only in memory.
    o.saveWlanSettings("Shed", "shed-pw", 3, 1);
    QCoreApplication::processEvents();
    QCOMPARE(saveFailed.count(), 1);
    QCOMPARE(damaged.count(), 0);

    // Has its own empty list, so the names it reports come from the store and not from the memory
    // of the first object.
    Orvane restarted;
    QSignalSpy told(&restarted, &Orvane::settingsStoreDamaged);
    QSignalSpy rows(&restarted, &Orvane::addWlanToList);
    restarted.readWlanSettings();
    QStringList names;
    for (const Profile &row : rowsOf(rows))
        names << row.ssid;
    // All three in the order they were saved. Pond in the middle shows that the failed save was
    // made good and kept its place.
    QCOMPARE(names, (QStringList { "Garden", "Pond", "Shed" }));
    QSignalSpy alarms(&restarted, &Orvane::sendAlarmHistoryEntry);
    restarted.getAlarmHistory();
    // The alarm from the full disk is there once: neither lost nor written twice by the later
    // attempt.
    QCOMPARE(alarms.count(), 1);
    QCOMPARE(alarms.at(0).at(1).toString(), QStringLiteral("Koi"));
    QCoreApplication::processEvents();
    // The failed write left a store that reads without a damage notice. Events are processed first
    // so that a late notice would be counted.
    QCOMPARE(told.count(), 0);
}

// Runs with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(tst_WlanStore)
#include "tst_wlanstore.moc"
