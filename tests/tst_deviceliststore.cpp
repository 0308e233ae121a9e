// The device list where it is kept: the application's store (PINs sealed, an
// unchanged list not written again, the old format taken over once) and the list
// files (export, a new list, the checks before an import, the import itself).
// Each test function works on a settings file of its own and the list folder of
// the test's home.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "devicelistfile.h"
#include "deviceliststore.h"
#include "secretbox.h"
#include "testlog.h"

namespace {

// Gives a device whose values entryRefusal() accepts, so a test spells out only the name and PIN
// it cares about. Pass an empty QString to get a device without a PIN; leaving the argument out
// gives "1234".
DeviceConnEntry device(const QString &name, const QString &pin = QStringLiteral("1234"))
{
    DeviceConnEntry d;
    d.ipaddress = QStringLiteral("192.168.1.40");
    d.port = QStringLiteral("30000");
    d.name = name;
    d.pin = pin;
    d.deviceIsActive = 1;
    return d;
}

QStringList namesOf(const QList<DeviceConnEntry> &devices) { return deviceNames(devices); }

// Writes the bytes as they are, so a test can lay down files that QSettings itself would not
// produce, such as a cut-off array. A failed QVERIFY returns from this helper only; the calling
// test is marked as failed but runs on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    // init() deletes the list folder, so it has to be made again before a file in it can be
    // opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Opens a stored PIN with a box built from the key file on disk, independent of any
// DeviceListStore. The marker text keeps a PIN that does not open apart from one that opens to an
// empty string.
QString openPin(const QString &stored)
{
    SecretBox box(SecretBox::defaultKeyFile());
    bool ok = false;
    const QString pin = box.open(stored, &ok);
    return ok ? pin : QStringLiteral("<does not open>");
}

// One element of a list file's array, as the file format writes it.
QByteArray element(int n, const QByteArray &name, const QByteArray &pin = "1234",
    const QByteArray &port = "30000")
{
    // QSettings writes array elements in an INI file as number, backslash, key: for n = 2 the
    // lines begin with "2\name=", "2\ipaddress=" and so on. The size line is left to the caller,
    // who can therefore state a count that does not match the elements.
    const QByteArray i = QByteArray::number(n) + '\\';
    return i + "name=" + name + '\n' + i + "ipaddress=192.168.1.40\n" + i + "portnummer=" + port + '\n'
        + i + "pin=" + pin + '\n' + i + "deviceIsActive=1\n";
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot with a matching
// _data slot once for every row of that table. The functions share one temporary directory, so
// what keeps them apart is the clearing in init().
class tst_DeviceListStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    // Called before each test function and before each data row. Store, list folder and key file
    // go together: a leftover key would open PINs of an earlier test, and a leftover list file
    // could turn a "missing" case into an existing one.
    void init()
    {
        QVERIFY(m_dir.isValid());
        QFile::remove(storePath());
        QDir(deviceListFolder()).removeRecursively();
        QFile::remove(SecretBox::defaultKeyFile());
    }

    void entryRefusal_data();
    void entryRefusal();
    void renameRefusal_data();
    void renameRefusal();
    void savedPinsAreSealedAndReadBack();
    void unchangedListIsNotWrittenAgain();
    void pinInTheClearIsSealedAtTheNextSave();
    void oldFormatIsTakenOverOnce();
    void exportReplacesTheWholeFile();
    void mirrorKeepsKeysOfAnOlderFile();
    void newListEmptiesTheStoreAndWritesItsFile();
    void importCheck_data();
    void importCheck();
    void importTakesOnlyTheDeviceList();

private:
    // The same path throughout, so a second QSettings opened on it sees what the first one stored.
    QString storePath() const { return m_dir.filePath(QStringLiteral("OrvaneApp.ini")); }
    // A plain joining of strings: deviceListFolder() has to end in a separator, and the name has
    // to bring its ".ini" along.
    QString listFile(const QString &name) const { return deviceListFolder() + name; }

    QTemporaryDir m_dir;
};

// Every row gives its values in the order of the columns below. An empty field with an empty
// reason means that the entry is accepted; otherwise the field names the value that is refused.
void tst_DeviceListStore::entryRefusal_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("dynDns");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keptName");   // the stored name of a device being edited
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("reason");

    const QString name23(23, QLatin1Char('K'));
    const QString name24(24, QLatin1Char('K'));
    QTest::newRow("a sound device") << "1234" << "30000" << "192.168.1.40" << "koi.example.net" << "Koi" << "" << "" << "";
    // PIN and DynDNS host may both be empty, and 65535 is the highest port that fits into 16 bits.
    QTest::newRow("no PIN, no DynDNS host") << "" << "65535" << "10.0.0.1" << "" << "Koi" << "" << "" << "";
    QTest::newRow("PIN with $") << "12$4" << "30000" << "10.0.0.1" << "" << "Koi" << "" << "pin" << "invalidCharacters";
    QTest::newRow("PIN with a line feed") << "12\n34" << "30000" << "10.0.0.1" << "" << "Koi" << "" << "pin" << "invalidCharacters";
    // Digits alone, so the length is the sole ground for the refusal.
    QTest::newRow("PIN of 33 characters") << QString(33, QLatin1Char('1')) << "30000" << "10.0.0.1" << "" << "Koi" << ""
                                          << "pin" << "tooLong";
    // An empty port is "incomplete", while an empty name further down is "empty": the two reasons
    // are not interchangeable.
    QTest::newRow("empty port") << "1234" << "" << "10.0.0.1" << "" << "Koi" << "" << "port" << "incomplete";
    // 131071 is 2 * 65536 - 1. Cut to 16 bits it becomes 65535, a port that would pass, so the
    // range has to be checked on the full number.
    QTest::newRow("port that wraps around") << "1234" << "131071" << "10.0.0.1" << "" << "Koi" << "" << "port" << "outOfRange";
    QTest::newRow("port not a number") << "1234" << "30 000" << "10.0.0.1" << "" << "Koi" << "" << "port" << "notANumber";
    QTest::newRow("address with a blank") << "1234" << "30000" << "10.0.0.1 x" << "" << "Koi" << "" << "address" << "invalidCharacters";
    // The DynDNS host has no field name of its own: its refusal is reported under "address", like
    // that of the IP address.
    QTest::newRow("DynDNS host with $") << "1234" << "30000" << "10.0.0.1" << "koi$.net" << "Koi" << "" << "address"
                                        << "invalidCharacters";
    QTest::newRow("no name") << "1234" << "30000" << "10.0.0.1" << "" << "" << "" << "name" << "empty";
    QTest::newRow("name with a slash") << "1234" << "30000" << "10.0.0.1" << "" << "Koi/2" << "" << "name" << "invalidCharacters";
    // With the next row this pins the limit for a typed name: 23 characters pass, 24 do not.
    QTest::newRow("name of 23 characters") << "1234" << "30000" << "10.0.0.1" << "" << name23 << "" << "" << "";
    QTest::newRow("name of 24 characters") << "1234" << "30000" << "10.0.0.1" << "" << name24 << "" << "name" << "tooLong";
    // 23 characters plus "_1" make 25, over the limit for a typed name. It passes because it
    // equals the stored name, so such a device can still be edited.
    QTest::newRow("an edit keeps a longer stored name") << "1234" << "30000" << "10.0.0.1" << "" << name23 + "_1"
                                                        << name23 + "_1" << "" << "";
    // The new name has 24 characters and is shorter than the stored one with 25, yet it is
    // refused: the exception holds for the very same name, not for any length up to the stored
    // one.
    QTest::newRow("an edit to another long name") << "1234" << "30000" << "10.0.0.1" << "" << name24 << name23 + "_1"
                                                  << "name" << "tooLong";
    // The first refused value is the one reported.
    QTest::newRow("PIN before port") << "12$4" << "" << "10.0.0.1" << "" << "" << "" << "pin" << "invalidCharacters";
    // Port 0 lies below the range, and the name is empty as well. Together with the row before,
    // this fixes the order of the checks as PIN, port, name.
    QTest::newRow("port before name") << "1234" << "0" << "10.0.0.1" << "" << "" << "" << "port" << "outOfRange";
}

void tst_DeviceListStore::entryRefusal()
{
    QFETCH(QString, pin);
    QFETCH(QString, port);
    QFETCH(QString, address);
    QFETCH(QString, dynDns);
    QFETCH(QString, name);
    QFETCH(QString, keptName);
    QFETCH(QString, field);
    QFETCH(QString, reason);

    // Just the five values under test are set; the check must not depend on the other members of
    // the entry.
    DeviceConnEntry entry;
    entry.pin = pin;
    entry.port = port;
    entry.ipaddress = address;
    entry.dyndnsAddress = dynDns;
    entry.name = name;
    const EntryRefusal refusal = DeviceListStore::entryRefusal(entry, keptName);
    QCOMPARE(refusal.field, field);
    QCOMPARE(refusal.reason, reason);
    // refused() has to agree with the reason: an entry is refused exactly when a reason is given.
    QCOMPARE(refusal.refused(), !reason.isEmpty());
}

// The index is the position of the device to be renamed in the list that renameRefusal() builds,
// so the order of the names there and the rows here belong together. An empty reason allows the
// new name.
void tst_DeviceListStore::renameRefusal_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("reason");

    // The list: Koi, Teich, and a name a suffix made longer than the form takes.
    QTest::newRow("a free name") << 0 << "Carp" << "";
    // The device's own place is left out when looking for a taken name; otherwise confirming a
    // name without changing it would be refused.
    QTest::newRow("its own name") << 1 << "Teich" << "";
    // Device names are compared with regard to case: "teich" is free beside "Teich". List names
    // behave differently, see exportReplacesTheWholeFile().
    QTest::newRow("another case of a taken name") << 0 << "teich" << "";
    QTest::newRow("another device's name") << 0 << "Teich" << "taken";
    QTest::newRow("empty") << 0 << "" << "empty";
    QTest::newRow("with a slash") << 0 << "x/y" << "invalidCharacters";
    QTest::newRow("too long") << 0 << QString(24, QLatin1Char('n')) << "tooLong";
    // These 25 characters pass only as the name already held at index 2; the row above refuses 24
    // characters as a new name.
    QTest::newRow("its own long name") << 2 << QString(23, QLatin1Char('K')) + "_1" << "";
}

void tst_DeviceListStore::renameRefusal()
{
    QFETCH(int, index);
    QFETCH(QString, newName);
    QFETCH(QString, reason);
    const QStringList names { "Koi", "Teich", QString(23, QLatin1Char('K')) + "_1" };
    QCOMPARE(DeviceListStore::renameRefusal(names, index, newName), reason);
}

void tst_DeviceListStore::savedPinsAreSealedAndReadBack()
{
    {
        // The inner scope destroys the settings object, which writes the file, and the list that
        // saved. What is read afterwards comes from objects that took no part in the save.
        QSettings store(storePath(), QSettings::IniFormat);
        DeviceListStore list(200);
        list.save(store, { device(QStringLiteral("Koi"), QStringLiteral("1234")), device(QStringLiteral("Teich"), QString()) });
    }
    QSettings store(storePath(), QSettings::IniFormat);
    // QSettings counts array elements from 1 in its keys, so the device at list index 0 is found
    // under "1/".
    const QString stored = store.value(QStringLiteral("DeviceSettingsArray/1/pin")).toString();
    QVERIFY(!stored.contains(QLatin1String("1234")));
    QCOMPARE(openPin(stored), QStringLiteral("1234"));
    QCOMPARE(store.value(QStringLiteral("DeviceSettingsArray/2/pin")).toString(), QString());   // empty stays empty

    DeviceListStore list(200);
    // Starts at -1 so that the 0 expected below shows that read() has set the count.
    int unopened = -1;
    const QList<DeviceConnEntry> read = list.read(store, &unopened);
    QCOMPARE(namesOf(read), (QStringList { "Koi", "Teich" }));
    QCOMPARE(read.at(0).pin, QStringLiteral("1234"));
    QCOMPARE(unopened, 0);

    // With another key the sealed PIN no longer opens: the device is read without it
    // and counted.
    QFile::remove(SecretBox::defaultKeyFile());
    // The same list object reads again after its key file is gone. The count is 1, not 2: the
    // empty PIN of "Teich" needs no opening and is not a failure.
    const QList<DeviceConnEntry> without = list.read(store, &unopened);
    QCOMPARE(without.at(0).pin, QString());
    QCOMPARE(unopened, 1);

    // At most as many devices as the store keeps.
    DeviceListStore small(1);
    // The store holds two devices and the limit is 1, so the first in stored order remains. The
    // counter argument may be left out.
    QCOMPARE(namesOf(small.read(store)), QStringList { "Koi" });
}

void tst_DeviceListStore::unchangedListIsNotWrittenAgain()
{
    QSettings store(storePath(), QSettings::IniFormat);
    DeviceListStore list(200);
    const QList<DeviceConnEntry> devices { device(QStringLiteral("Koi")), device(QStringLiteral("Teich")) };
    list.save(store, devices);
    // A key written beside the list shows whether the next save rewrote the array.
    store.setValue(QStringLiteral("DeviceSettingsArray/1/marker"), 1);
    // Saving a list that has changed clears the whole array group first, the marker included. The
    // marker still being there is therefore proof that this save wrote nothing.
    list.save(store, devices);
    QVERIFY(store.contains(QStringLiteral("DeviceSettingsArray/1/marker")));

    // A changed list is written afresh, down to no device at all.
    QList<DeviceConnEntry> changed = devices;
    // One changed member is enough to make the list differ. Index 1 here is element 2 in the
    // store.
    changed[1].deviceIsActive = 0;
    list.save(store, changed);
    QVERIFY(!store.contains(QStringLiteral("DeviceSettingsArray/1/marker")));
    QCOMPARE(store.value(QStringLiteral("DeviceSettingsArray/2/deviceIsActive")).toString(), QStringLiteral("0"));
    // An empty list has to remove the old elements as well as set the size to 0, which is why both
    // are checked.
    list.save(store, {});
    QCOMPARE(store.value(QStringLiteral("DeviceSettingsArray/size")).toInt(), 0);
    QVERIFY(!store.contains(QStringLiteral("DeviceSettingsArray/1/name")));

    // Read lists count as known too; a store changed by someone else after the read is not.
    list.save(store, devices);
    DeviceListStore fresh(200);
    const QList<DeviceConnEntry> read = fresh.read(store);
    // The sealed PINs come back opened, so the read list equals the saved one, member for member
    // as the comparison goes. Without that equality the save below would see a change.
    QVERIFY(read == devices);
    store.setValue(QStringLiteral("DeviceSettingsArray/1/marker"), 1);
    // This object has not saved anything yet. Its read() alone makes the list known, so handing
    // the same list back leaves the array as it is.
    fresh.save(store, read);
    QVERIFY(store.contains(QStringLiteral("DeviceSettingsArray/1/marker")));
}

void tst_DeviceListStore::pinInTheClearIsSealedAtTheNextSave()
{
    // An earlier version kept PINs in the clear; reading the list is no reason to
    // skip its save.
    QSettings store(storePath(), QSettings::IniFormat);
    // Puts the array into the store without going through DeviceListStore::save(), so the PIN
    // stands there as given.
    writeDeviceArray(store, { device(QStringLiteral("Koi"), QStringLiteral("4711")) });
    DeviceListStore list(200);
    const QList<DeviceConnEntry> read = list.read(store);
    QCOMPARE(read.at(0).pin, QStringLiteral("4711"));
    // The list is equal to the one just read, which in unchangedListIsNotWrittenAgain() means no
    // write. Here it must be written, since otherwise the PIN would stay readable in the store for
    // as long as nobody edits a device.
    list.save(store, read);
    const QString stored = store.value(QStringLiteral("DeviceSettingsArray/1/pin")).toString();
    QVERIFY(stored != QLatin1String("4711"));
    QCOMPARE(openPin(stored), QStringLiteral("4711"));
}

void tst_DeviceListStore::oldFormatIsTakenOverOnce()
{
    QSettings store(storePath(), QSettings::IniFormat);
    store.beginGroup(QStringLiteral("DEVICES"));
    store.setValue(QStringLiteral("DeviceIPList"), QStringList { "10.0.0.1", "10.0.0.2" });
    store.setValue(QStringLiteral("DeviceNameList"), QStringList { "Old", "Koi" });
    store.setValue(QStringLiteral("DeviceDynDnsAddressList"), QStringList { "", "" });
    store.setValue(QStringLiteral("DeviceDynDnsPortList"), QStringList { "30001", "30002" });
    store.setValue(QStringLiteral("DevicePinList"), QStringList { "11", "22" });
    store.setValue(QStringLiteral("DeviceIsActiveList"), QVariantList { 0, 1 });
    store.endGroup();

    DeviceListStore list(200);
    QList<DeviceConnEntry> devices { device(QStringLiteral("Koi")) };
    list.migrateLegacy(store, devices);
    // "Koi" is in the list already: only "Old" is taken over, disabled as it was.
    QCOMPARE(namesOf(devices), (QStringList { "Koi", "Old" }));
    QCOMPARE(devices.at(1).ipaddress, QStringLiteral("10.0.0.1"));
    QCOMPARE(devices.at(1).port, QStringLiteral("30001"));
    QCOMPARE(devices.at(1).pin, QStringLiteral("11"));
    QCOMPARE(devices.at(1).deviceIsActive, 0);
    QCOMPARE(devices.at(1).saveDeviceName, false);

    // The old lists are left empty: a second run takes nothing over.
    QSettings reread(storePath(), QSettings::IniFormat);
    QCOMPARE(reread.value(QStringLiteral("DEVICES/DeviceIPList")).toStringList(), QStringList());
    // This list lacks "Old" on purpose: if the old lists were still filled, the second run would
    // add it again.
    QList<DeviceConnEntry> again { device(QStringLiteral("Koi")) };
    list.migrateLegacy(reread, again);
    QCOMPARE(namesOf(again), QStringList { "Koi" });
}

void tst_DeviceListStore::exportReplacesTheWholeFile()
{
    // A five-device file under the name, then an export of a three-device list:
    // the file holds three devices and nothing of the other two; PINs in the clear.
    writeBytes(listFile(QStringLiteral("Garten.ini")),
        "[DeviceSettingsArray]\n" + element(1, "A") + element(2, "B") + element(3, "C") + element(4, "D")
            + element(5, "E") + "size=5\n");
    QSettings store(storePath(), QSettings::IniFormat);
    DeviceListStore list(200);
    list.save(store, { device(QStringLiteral("X"), QStringLiteral("91")), device(QStringLiteral("Y")),
                         device(QStringLiteral("Z")) });
    // The devices come from the store, not from an argument, so the list has to be saved before.
    // The name is given without ".ini".
    QVERIFY(list.exportListFile(store, QStringLiteral("Garten")));

    QSettings file(listFile(QStringLiteral("Garten.ini")), QSettings::IniFormat);
    QCOMPARE(namesOf(readDeviceArray(file, 200)), (QStringList { "X", "Y", "Z" }));
    // The same PIN is sealed in the store, so the export has to open it on the way out.
    QCOMPARE(file.value(QStringLiteral("DeviceSettingsArray/1/pin")).toString(), QStringLiteral("91"));
    // Reading by the element count would hide leftovers: with size 3, elements 4 and 5 are not
    // looked at. They are therefore asked for by key.
    QVERIFY(!file.contains(QStringLiteral("DeviceSettingsArray/4/name")));
    QVERIFY(!file.contains(QStringLiteral("DeviceSettingsArray/5/name")));
    QVERIFY(DeviceListStore::listFileExists(QStringLiteral("Garten")));
    QVERIFY(DeviceListStore::listFileExists(QStringLiteral("garten")));   // one list name, one file

    // A name that would leave the list folder writes nothing.
    QVERIFY(!list.exportListFile(store, QStringLiteral("../Garten")));
    QVERIFY(!list.writeListFile(store, QStringLiteral("../Garten")));
    // A false return alone would not show that nothing was written, so the place one folder up is
    // checked too.
    QVERIFY(!QFileInfo::exists(QDir::cleanPath(deviceListFolder() + QStringLiteral("../Garten.ini"))));

    // Nor does a name with half of a surrogate pair, which makes no file name of the
    // system: the export fails, the folder keeps what it held.
    const QStringList before = QDir(deviceListFolder()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY(!list.exportListFile(store, QStringLiteral("Garten") + QChar(0xd83d)));
    QCOMPARE(QDir(deviceListFolder()).entryList(QDir::Files | QDir::Hidden), before);
}

void tst_DeviceListStore::mirrorKeepsKeysOfAnOlderFile()
{
    // The mirror after a change adds and overwrites keys and removes none: readers go
    // by the element count.
    writeBytes(listFile(QStringLiteral("Garten.ini")),
        "[DeviceSettingsArray]\n" + element(1, "A") + element(2, "B") + "size=2\n");
    QSettings store(storePath(), QSettings::IniFormat);
    DeviceListStore list(200);
    // One device goes over a file of two: element 1 is overwritten and the size becomes 1, while
    // "2\name=B" stays in the file beyond the count. exportListFile() would drop it.
    list.save(store, { device(QStringLiteral("X"), QStringLiteral("91")) });
    QVERIFY(list.writeListFile(store, QStringLiteral("Garten")));
    QSettings file(listFile(QStringLiteral("Garten.ini")), QSettings::IniFormat);
    QCOMPARE(namesOf(readDeviceArray(file, 200)), QStringList { "X" });
    QCOMPARE(file.value(QStringLiteral("DeviceSettingsArray/1/pin")).toString(), QStringLiteral("91"));
    QCOMPARE(file.value(QStringLiteral("DeviceSettingsArray/2/name")).toString(), QStringLiteral("B"));
}

void tst_DeviceListStore::newListEmptiesTheStoreAndWritesItsFile()
{
    QSettings store(storePath(), QSettings::IniFormat);
    store.setValue(QStringLiteral("AppSetting/Sprache"), 1);
    store.setValue(QStringLiteral("DEVICES/DeviceIPList"), QStringList { "10.0.0.1" });
    DeviceListStore list(200);
    const QList<DeviceConnEntry> devices { device(QStringLiteral("Koi")) };
    list.save(store, devices);
    // An older file of that name with a device of its own.
    writeBytes(listFile(QStringLiteral("Neu.ini")), "[DeviceSettingsArray]\n" + element(1, "Alt") + "size=1\n");

    QVERIFY(list.startNewList(store, listFile(QStringLiteral("Neu.ini")), QStringLiteral("Neu"), QStringLiteral("Neu")));
    QCOMPARE(store.value(QStringLiteral("DeviceSettingsArray/size")).toInt(), 0);
    QVERIFY(!store.contains(QStringLiteral("DeviceSettingsArray/1/name")));
    QVERIFY(!store.contains(QStringLiteral("DEVICES/DeviceIPList")));
    QCOMPARE(store.value(QStringLiteral("AppSetting/Listname")).toString(), QStringLiteral("Neu"));
    QCOMPARE(store.value(QStringLiteral("AppSetting/Sprache")).toInt(), 1);

    QSettings file(listFile(QStringLiteral("Neu.ini")), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("DeviceSettingsArray/size")).toInt(), 0);
    // Unlike writeListFile(), starting a new list leaves no element of an older file behind, not
    // even beyond the count.
    QVERIFY(!file.contains(QStringLiteral("DeviceSettingsArray/1/name")));
    QCOMPARE(file.value(QStringLiteral("AppSetting/Listname")).toString(), QStringLiteral("Neu"));

    // What the store held before the new list is not taken for known: saving the old
    // devices again writes them.
    list.save(store, devices);
    QCOMPARE(namesOf(readDeviceArray(store, 200)), QStringList { "Koi" });
}

// The kind is empty for an accepted file and otherwise names what is refused. The flag tells two
// sorts of "unreadable" apart: it is false when there is no file to be had under the name, true
// when the file was read but does not hold a whole device list.
void tst_DeviceListStore::importCheck_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");   // written as the file `fileName`; empty: none
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("damaged");

    const QByteArray one = "[DeviceSettingsArray]\n" + element(1, "Koi") + "size=1\n";
    QTest::newRow("a list") << "Garten.ini" << one << "" << "" << false;
    // A size of 0 is a complete list without devices, not a damaged file.
    QTest::newRow("an empty list") << "Leer.ini" << QByteArray("[DeviceSettingsArray]\nsize=0\n") << "" << "" << false;
    QTest::newRow("the old format") << "Alt.ini"
        << QByteArray("[DEVICES]\nDeviceIPList=10.0.0.1\nDeviceNameList=Old\nDevicePinList=11\n") << "" << "" << false;
    QTest::newRow("missing") << "Fehlt.ini" << QByteArray() << "unreadable" << "unreadable" << false;
    // importCheck() does write this file, one level above the list folder. It exists and its
    // content is sound, so the refusal rests on where it lies.
    QTest::newRow("outside the folder") << "../Garten.ini" << one << "unreadable" << "unreadable" << false;
    // One byte over 1 MiB, that is 1048577 bytes. The content is no device list either, yet the
    // size is what is reported and the file does not count as damaged.
    QTest::newRow("too large") << "Gross.ini" << QByteArray(1024 * 1024 + 1, '#') << "tooLarge" << "tooLarge" << false;
    // The size line claims 201 while just one element is present. The count is judged before the
    // elements, otherwise this would be reported as a cut-off file.
    QTest::newRow("more devices than a list holds") << "Viele.ini"
        << QByteArray("[DeviceSettingsArray]\n" + element(1, "Koi") + "size=201\n") << "tooManyDevices" << "tooLarge" << false;
    // The size promises two devices, but the second has nothing except its address.
    QTest::newRow("cut off") << "Kurz.ini"
        << QByteArray("[DeviceSettingsArray]\n" + element(1, "Koi") + "2\\ipaddress=10.0.0.2\nsize=2\n")
        << "unreadable" << "unreadable" << true;
    QTest::newRow("no device list") << "Andere.ini" << QByteArray("[AppSetting]\nSprache=1\n")
        << "unreadable" << "unreadable" << true;
    QTest::newRow("PIN with $") << "Pin.ini" << QByteArray("[DeviceSettingsArray]\n" + element(1, "Koi", "12$4") + "size=1\n")
        << "deviceEntry" << "invalidCharacters" << false;
    QTest::newRow("port not a number") << "Port.ini"
        << QByteArray("[DeviceSettingsArray]\n" + element(1, "Koi", "1234", "3000x") + "size=1\n")
        << "deviceEntry" << "notANumber" << false;
    QTest::newRow("name with a slash") << "Name.ini"
        << QByteArray("[DeviceSettingsArray]\n" + element(1, "Koi/2") + "size=1\n") << "deviceName" << "invalidCharacters" << false;
    // With the next row this sets the limit for imported names: 27 characters pass, 28 do not. It
    // is wider than the 23 for typed names, so a name lengthened by a suffix, such as 23 + 2 = 25,
    // can be imported.
    QTest::newRow("name of 28 characters") << "Lang.ini"
        << QByteArray("[DeviceSettingsArray]\n" + element(1, QByteArray(28, 'K')) + "size=1\n") << "deviceName" << "tooLong" << false;
    QTest::newRow("name of 27 characters") << "Lang27.ini"
        << QByteArray("[DeviceSettingsArray]\n" + element(1, QByteArray(27, 'K')) + "size=1\n") << "" << "" << false;
}

void tst_DeviceListStore::importCheck()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QFETCH(bool, damaged);

    QDir().mkpath(deviceListFolder());
    // Rows without bytes stand for a file that does not exist, so nothing is created for them.
    if (!bytes.isEmpty())
        writeBytes(QDir::cleanPath(deviceListFolder() + fileName), bytes);
    const ListImportCheck check = DeviceListStore::checkImport(fileName);
    QCOMPARE(check.kind, kind);
    QCOMPARE(check.reason, reason);
    QCOMPARE(check.damaged, damaged);
    QCOMPARE(check.accepted(), kind.isEmpty());
    // The canonical form makes two spellings of one file compare equal. A refused check has to
    // give an empty path, so that its result holds nothing that could be passed on to
    // importList().
    if (check.accepted())
        QCOMPARE(QFileInfo(check.path).canonicalFilePath(), QFileInfo(listFile(fileName)).canonicalFilePath());
    else
        QCOMPARE(check.path, QString());
}

void tst_DeviceListStore::importTakesOnlyTheDeviceList()
{
    // The file carries more than an import may take: foreign settings, an extra key in element 1
    // and a third element although the size is 2.
    writeBytes(listFile(QStringLiteral("Garten.ini")),
        "[AppSetting]\nSprache=3\nVersionHost=elsewhere\n"
        "[DEVICES]\nDeviceIPList=10.0.0.9\nDeviceNameList=Old\n"
        "[DeviceSettingsArray]\n" + element(1, "Koi", "4711") + "1\\extra=1\n" + element(2, "Teich")
            + "3\\name=beyond the count\nsize=2\n");
    QSettings store(storePath(), QSettings::IniFormat);
    store.setValue(QStringLiteral("AppSetting/Sprache"), 1);
    DeviceListStore list(200);
    // Three devices against the two of the file, so an element left over from the old list would
    // be noticed.
    list.save(store, { device(QStringLiteral("A")), device(QStringLiteral("B")), device(QStringLiteral("C")) });

    const ListImportCheck check = DeviceListStore::checkImport(QStringLiteral("Garten.ini"));
    QVERIFY(check.accepted());
    // The path comes from the accepted check, which settles location, size and content before the
    // store is touched.
    list.importList(store, check.path);

    QSettings reread(storePath(), QSettings::IniFormat);
    QCOMPARE(namesOf(list.read(reread)), (QStringList { "Koi", "Teich" }));
    // Two sources could leave a third element: "C" from the store and "3\name" from the file.
    // Neither may remain.
    QVERIFY(!reread.contains(QStringLiteral("DeviceSettingsArray/3/name")));
    QVERIFY(!reread.contains(QStringLiteral("DeviceSettingsArray/1/extra")));
    QCOMPARE(reread.value(QStringLiteral("AppSetting/Sprache")).toInt(), 1);   // the store's own settings stay
    QVERIFY(!reread.contains(QStringLiteral("AppSetting/VersionHost")));
    // The lists of the old format do come along with an import; they are the ones migrateLegacy()
    // reads.
    QCOMPARE(reread.value(QStringLiteral("DEVICES/DeviceNameList")).toString(), QStringLiteral("Old"));
    const QString stored = reread.value(QStringLiteral("DeviceSettingsArray/1/pin")).toString();
    // The file has the PIN in the clear, so the import must seal it while writing the store.
    QVERIFY(stored != QLatin1String("4711"));
    QCOMPARE(openPin(stored), QStringLiteral("4711"));

}

// Supplies a main() with a QCoreApplication, so the test runs without a display. The .moc file has
// to be included after the class because Q_OBJECT is used in a source file.
QTEST_GUILESS_MAIN(tst_DeviceListStore)
#include "tst_deviceliststore.moc"
