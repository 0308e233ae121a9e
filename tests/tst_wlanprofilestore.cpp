// The Wi-Fi profile list on its own: limits, changes in place, what a write leaves
// in the store, and the scanned networks.
#include <QtTest>

#include "secretbox.h"
#include "testlog.h"
#include "wlanprofilestore.h"

namespace {

// Stands in for the sealing, so the stored form can be compared.
QString fakeSeal(const QString &password) { return QStringLiteral("sealed:") + password; }

// Keeps the list order, so comparing the result checks positions as well as names.
QStringList ssidsOf(const QList<WlanEntry> &profiles)
{
    QStringList ssids;
    for (const WlanEntry &entry : profiles)
        ssids << entry.ssid;
    return ssids;
}

} // namespace

class TstWlanProfileStore : public QObject
{
    Q_OBJECT

private slots:
    // No init() resets the store between these tests. The two that use QSettings clear it
    // themselves; the other two work only on a new WlanProfileStore in memory.
    void initTestCase() { TestLog::routeOtherThreads(); }
    void putChangesInPlaceUpToTheLimit();
    void writeReplacesTheStoredArray();
    void unopenedPasswordsAreWrittenBackAsStored();
    void scannedNetworksKeepTheirPlace();
};

void TstWlanProfileStore::putChangesInPlaceUpToTheLimit()
{
    WlanProfileStore store;
    QVERIFY(store.put(QStringLiteral("Pond"), QStringLiteral("a"), 2, 0));
    QVERIFY(store.put(QStringLiteral("pond"), QStringLiteral("b"), 1, 1));   // SSIDs are case-sensitive
    // The name is known, so password, auth and DHCP of entry 0 are all replaced and no third entry
    // appears.
    QVERIFY(store.put(QStringLiteral("Pond"), QStringLiteral("c"), 0, 1));
    QCOMPARE(ssidsOf(store.profiles()), (QStringList{QStringLiteral("Pond"), QStringLiteral("pond")}));
    QCOMPARE(store.profiles().at(0).password, QStringLiteral("c"));
    QCOMPARE(store.profiles().at(0).authindex, 0);
    QCOMPARE(store.profiles().at(0).dhcpindex, 1);

    // Starts at 2 because Pond and pond are already in the list. The names "2" to "99" add 98
    // entries, which brings it to the limit of 100.
    for (int i = 2; i < WlanProfileStore::MaxProfiles; ++i)
        QVERIFY(store.put(QString::number(i), QString(), 0, 0));
    QCOMPARE(store.profiles().size(), 100);
    // At the limit put() returns false for a new name and leaves the list as it is.
    QVERIFY(!store.put(QStringLiteral("one more"), QStringLiteral("x"), 0, 0));
    QVERIFY(store.put(QStringLiteral("pond"), QStringLiteral("d"), 0, 0));   // a known one still changes
    QCOMPARE(store.profiles().size(), 100);
    QCOMPARE(store.profiles().at(1).password, QStringLiteral("d"));

    // Removing an unknown name is a no-op. Removing Pond afterwards moves pond from index 1 to
    // index 0.
    store.remove(QStringLiteral("Lake"));
    QCOMPARE(store.profiles().size(), 100);
    store.remove(QStringLiteral("Pond"));
    QCOMPARE(store.profiles().first().ssid, QStringLiteral("pond"));
}

void TstWlanProfileStore::writeReplacesTheStoredArray()
{
    // The same organisation and application names as the program's own Wi-Fi store, so leftovers
    // from another test would be read as profiles; hence the clear().
    QSettings settings(QStringLiteral("Orvane"), QStringLiteral("AppSettings"));
    settings.clear();
    WlanProfileStore store;
    store.put(QStringLiteral("Pond"), QStringLiteral("one"), 2, 0);
    store.put(QStringLiteral("Garden"), QStringLiteral("two"), 1, 1);
    // write() passes each password through the function it is given. With fakeSeal the stored text
    // is predictable, which a real seal with its fresh nonce would not be.
    store.write(settings, fakeSeal);
    QCOMPARE(settings.value(QStringLiteral("WlanSettingsArray/size")).toInt(), 2);
    // QSettings numbers array elements from 1 in its keys, so Garden, at index 1 of the list, is
    // stored under element 2.
    QCOMPARE(settings.value(QStringLiteral("WlanSettingsArray/2/ssid")).toString(), QStringLiteral("Garden"));
    QCOMPARE(settings.value(QStringLiteral("WlanSettingsArray/2/password")).toString(), QStringLiteral("sealed:two"));
    QCOMPARE(settings.value(QStringLiteral("WlanSettingsArray/2/authindex")).toInt(), 1);
    QCOMPARE(settings.value(QStringLiteral("WlanSettingsArray/2/dhcpindex")).toInt(), 1);

    store.remove(QStringLiteral("Garden"));
    store.write(settings, fakeSeal);
    QCOMPARE(settings.value(QStringLiteral("WlanSettingsArray/size")).toInt(), 1);
    // Lowering the size alone would hide element 2 from readers but leave its password in the
    // file, so the keys themselves must be gone. The same is checked for element 1 once the list
    // is empty.
    QVERIFY(!settings.contains(QStringLiteral("WlanSettingsArray/2/password")));
    store.remove(QStringLiteral("Pond"));
    store.write(settings, fakeSeal);
    QCOMPARE(settings.value(QStringLiteral("WlanSettingsArray/size")).toInt(), 0);
    QVERIFY(!settings.contains(QStringLiteral("WlanSettingsArray/1/password")));

    // a count larger than the elements: only the elements the store holds are read
    settings.setValue(QStringLiteral("WlanSettingsArray/2/ssid"), QStringLiteral("Lone"));
    // The largest 32-bit int. A reader that looped up to this count would run about two billion
    // times, while only element 2 exists.
    settings.setValue(QStringLiteral("WlanSettingsArray/size"), 2147483647);
    WlanProfileStore reread;
    // read() returns the number of passwords it could not open, not the number of profiles: here
    // 0, although one profile was read.
    QCOMPARE(reread.read(settings), 0);
    QCOMPARE(ssidsOf(reread.profiles()), QStringList{QStringLiteral("Lone")});
}

void TstWlanProfileStore::unopenedPasswordsAreWrittenBackAsStored()
{
    QSettings settings(QStringLiteral("Orvane"), QStringLiteral("AppSettings"));
    settings.clear();
    // Removing the default key file makes sure that the store does not start with a key left by an
    // earlier test.
    QFile::remove(SecretBox::defaultKeyFile());
    // sealed under another installation's key
    const QString otherKey = QDir::tempPath() + QStringLiteral("/other-%1.key").arg(QCoreApplication::applicationPid());
    // Sealing creates the key file on demand. It is deleted right after, so nothing later in the
    // test can open this text. The process id in its name keeps parallel runs apart.
    const QString foreign = SecretBox(otherKey).seal(QStringLiteral("lost"));
    QFile::remove(otherKey);
    QVERIFY(foreign.startsWith(QLatin1String("sbx:")));
    settings.beginWriteArray(QStringLiteral("WlanSettingsArray"));
    settings.setArrayIndex(0);
    settings.setValue(QStringLiteral("ssid"), QStringLiteral("Pond"));
    settings.setValue(QStringLiteral("password"), foreign);
    settings.setArrayIndex(1);
    settings.setValue(QStringLiteral("ssid"), QStringLiteral("Garden"));
    settings.setValue(QStringLiteral("password"), QStringLiteral("old-plain"));
    settings.endArray();

    WlanProfileStore store;
    // Only Pond's password counts as unopened. Garden's has no "sbx:" prefix, so it is taken as
    // plain text and does not add to the count.
    QCOMPARE(store.read(settings), 1);
    QCOMPARE(store.profiles().at(0).password, QString());
    QCOMPARE(store.profiles().at(1).password, QStringLiteral("old-plain"));
    store.write(settings, fakeSeal);
    // The stored text is written back as it was, without going through the seal function. Sealing
    // the empty password shown for Pond would destroy a value that its own key could still open.
    QCOMPARE(settings.value(QStringLiteral("WlanSettingsArray/1/password")).toString(), foreign);
    QCOMPARE(settings.value(QStringLiteral("WlanSettingsArray/2/password")).toString(), QStringLiteral("sealed:old-plain"));

    // a password typed anew replaces it; an empty one does not
    store.put(QStringLiteral("Pond"), QString(), 2, 0);
    store.write(settings, fakeSeal);
    QCOMPARE(settings.value(QStringLiteral("WlanSettingsArray/1/password")).toString(), foreign);
    // A non-empty password drops the kept text, so from here on Pond is sealed like the other
    // profiles.
    store.put(QStringLiteral("Pond"), QStringLiteral("new"), 2, 0);
    store.write(settings, fakeSeal);
    QCOMPARE(settings.value(QStringLiteral("WlanSettingsArray/1/password")).toString(), QStringLiteral("sealed:new"));
}

void TstWlanProfileStore::scannedNetworksKeepTheirPlace()
{
    WlanProfileStore store;
    // The SSID is the key. The third call finds Teich again and replaces its signal and capability
    // at index 0 instead of adding a third entry after Koi.
    store.noteScanned({QStringLiteral("Teich"), QStringLiteral("Signal Stärke: -61dB"), QStringLiteral("WPA2")});
    store.noteScanned({QStringLiteral("Koi"), QStringLiteral("Signal Stärke: -75dB"), QStringLiteral("ESS")});
    store.noteScanned({QStringLiteral("Teich"), QStringLiteral("Signal Stärke: -50dB"), QStringLiteral("WPA3")});
    QCOMPARE(store.scanned().size(), 2);
    QCOMPARE(store.scanned().at(0).ssid, QStringLiteral("Teich"));
    QCOMPARE(store.scanned().at(0).signal, QStringLiteral("Signal Stärke: -50dB"));
    QCOMPARE(store.scanned().at(0).capability, QStringLiteral("WPA3"));
    QCOMPARE(store.scanned().at(1).ssid, QStringLiteral("Koi"));
    // the profiles are another list
    QVERIFY(store.profiles().isEmpty());
}

// Needs only a core application, as nothing here uses the GUI. The moc include below is required
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TstWlanProfileStore)
#include "tst_wlanprofilestore.moc"
