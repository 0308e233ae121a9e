// Choices in the Wi-Fi lists (a saved profile, a scanned network) and the settings
// export that tells its result.
#include <QtTest>

#include "tst_storefixture.h"
#include "testlog.h"
#include "wlanchoice.h"

using namespace storetest;

namespace {

// Takes its values in the order of Orvane::saveWlanSettings: SSID, password, authentication index,
// DHCP index. The auth indexes used here are 0 for open, 1 for WEP and 2 for WPA; a DHCP index of
// 0 means DHCP on and 1 means off.
WlanEntry entry(const QString &ssid, const QString &password, int auth, int dhcp)
{
    WlanEntry e;
    e.ssid = ssid;
    e.password = password;
    e.authindex = auth;
    e.dhcpindex = dhcp;
    return e;
}

struct LastUsed
{
    QString ssid;
    QString password;
    int auth;
    int dhcp;
};

// Reads the WLAN group, which holds one network apart from the saved list. The DHCP index is kept
// there under the key DNSMode, so a profile saved with dhcp 1 comes back as DNSMode 1.
LastUsed lastUsed(Orvane &o)
{
    return { o.getSettingValueString("WLAN", "SSID"), o.getSettingValueString("WLAN", "Password"),
             o.getSettingValueInt("WLAN", "AuthMode"), o.getSettingValueInt("WLAN", "DNSMode") };
}

// Collects the saved list as "ssid=password" strings in stored order, so one comparison covers
// names, passwords and order. The rows come from the signals that readWlanSettings() emits while
// it runs.
QStringList savedPasswords(Orvane &o)
{
    QStringList out;
    // The lambda takes just the first two arguments of the signal; Qt drops the rest. It holds a
    // reference to the local list.
    QObject::connect(&o, &Orvane::addWlanToList, &o,
                     [&out](QString ssid, QString password) { out << ssid + "=" + password; });
    o.readWlanSettings();
    // Must happen before returning: the connection would otherwise outlive the list it refers to,
    // and a second call on the same object would write into a dead variable.
    QObject::disconnect(&o, &Orvane::addWlanToList, &o, nullptr);
    return out;
}

} // namespace

class tst_WlanChoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void init() { resetEverything(); }

    void plainChoices();
    void savedProfileBecomesLastUsed();
    void unknownProfileChangesNothing();
    void scannedNetworkKeepsTheSavedPassword();
    void scannedNetworkWithoutProfile();
    void exportTellsItsResult();
};

void tst_WlanChoice::plainChoices()
{
    // Three entries cover both rules: "Pond" and "pond" differ only in case, and the second "Pond"
    // with p3 must never win over the first with p1.
    const QList<WlanEntry> list = { entry("Pond", "p1", 2, 1), entry("pond", "p2", 1, 0), entry("Pond", "p3", 0, 0) };
    // exact, case-sensitive, the first of two
    QCOMPARE(wlanchoice::savedProfile(list, "Pond")->password, QStringLiteral("p1"));
    QCOMPARE(wlanchoice::savedProfile(list, "pond")->password, QStringLiteral("p2"));
    QVERIFY(!wlanchoice::savedProfile(list, "POND").has_value());
    QVERIFY(!wlanchoice::savedProfile({}, "Pond").has_value());

    // The saved entry has auth 2 and DHCP off (1). The choice takes only its password: auth
    // becomes the 1 passed in, and DHCP goes back to 0.
    const WlanEntry kept = wlanchoice::networkChoice(list, "Pond", 1);
    QCOMPARE(kept.ssid, QStringLiteral("Pond"));
    QCOMPARE(kept.password, QStringLiteral("p1"));
    QCOMPARE(kept.authindex, 1);     // the scan's authentication
    QCOMPARE(kept.dhcpindex, 0);     // DHCP on
    const WlanEntry fresh = wlanchoice::networkChoice(list, "Other", 2);
    QCOMPARE(fresh.password, QString());
    QCOMPARE(fresh.authindex, 2);
}

void tst_WlanChoice::savedProfileBecomesLastUsed()
{
    Orvane o;
    o.saveWlanSettings("Pond", "pond-pw", 2, 1);
    // Garden is saved last, so it is the last-used network until the choice below. Without this
    // save the test would pass even if choosing a profile did nothing.
    o.saveWlanSettings("Garden", "garden-pw", 1, 0);
    QVERIFY(o.useSavedWlanProfile("Pond"));
    const LastUsed l = lastUsed(o);
    QCOMPARE(l.ssid, QStringLiteral("Pond"));
    QCOMPARE(l.password, QStringLiteral("pond-pw"));
    QCOMPARE(l.auth, 2);
    QCOMPARE(l.dhcp, 1);
    // the saved list keeps its order and values
    QCOMPARE(savedPasswords(o), QStringList({ "Pond=pond-pw", "Garden=garden-pw" }));
}

void tst_WlanChoice::unknownProfileChangesNothing()
{
    Orvane o;
    o.saveWlanSettings("Pond", "pond-pw", 2, 1);
    // The false return is the only sign of an unknown name; neither the WLAN group nor the saved
    // list may be touched.
    QVERIFY(!o.useSavedWlanProfile("Gone"));
    QCOMPARE(lastUsed(o).ssid, QStringLiteral("Pond"));
    QCOMPARE(savedPasswords(o), QStringList({ "Pond=pond-pw" }));
}

void tst_WlanChoice::scannedNetworkKeepsTheSavedPassword()
{
    Orvane o;
    o.saveWlanSettings("Pond", "pond-pw", 2, 1);
    o.saveWlanSettings("Garden", "garden-pw", 1, 0);
    // Pond was saved with auth 2 and DHCP 1. Choosing it from the scan with auth 1 keeps pond-pw
    // but makes the last-used values 1 and 0.
    o.useScannedWlanNetwork("Pond", 1);
    const LastUsed l = lastUsed(o);
    QCOMPARE(l.ssid, QStringLiteral("Pond"));
    QCOMPARE(l.password, QStringLiteral("pond-pw"));
    QCOMPARE(l.auth, 1);
    QCOMPARE(l.dhcp, 0);
    QCOMPARE(savedPasswords(o), QStringList({ "Pond=pond-pw", "Garden=garden-pw" }));
}

void tst_WlanChoice::scannedNetworkWithoutProfile()
{
    Orvane o;
    o.saveWlanSettings("Pond", "pond-pw", 2, 1);
    // A scanned network with no profile is also appended to the saved list, with an empty
    // password, which gives the row "Cafe=".
    o.useScannedWlanNetwork("Cafe", 0);
    const LastUsed l = lastUsed(o);
    QCOMPARE(l.ssid, QStringLiteral("Cafe"));
    QCOMPARE(l.password, QString());
    QCOMPARE(savedPasswords(o), QStringList({ "Pond=pond-pw", "Cafe=" }));
}

void tst_WlanChoice::exportTellsItsResult()
{
    Orvane o;
    o.addDeviceToSettings("127.0.0.1", "Pond", "", "30000", "1234", false, false, " ");
    o.stopReadAllDevices("Pond");
    ts::readRecord(o, 0);   // the device has answered
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                           + "/Orvane/Settings/default/";
    QVERIFY(o.exportDeviceSettingFile("bk", ".orvaneZenta"));
    QVERIFY(QFileInfo(folder + "bk.orvaneZenta").isFile());
    // no name, a name that leaves the folder, a folder in the file's place
    QVERIFY(!o.exportDeviceSettingFile("", ".orvaneZenta"));
    QVERIFY(!o.exportDeviceSettingFile("../bk", ".orvaneZenta"));
    // A directory with the export's full file name makes opening that file for writing fail, so
    // the export has to report false although the name itself is acceptable.
    QVERIFY(QDir().mkpath(folder + "taken.orvaneZenta"));
    QVERIFY(!o.exportDeviceSettingFile("taken", ".orvaneZenta"));
}

QTEST_MAIN(tst_WlanChoice)
#include "tst_wlanchoice.moc"
