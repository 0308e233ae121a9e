// The saved device list: unique names, add, edit, rename, remove, enable,
// disable, move, the migration of the old format and the rows sent before any
// device has answered.
#include <QtTest>

#include "fulldisk.h"
#include "alarmlog.h"
#include "connstatusrow.h"
#include "valuetexts.h"
#include "tst_storefixture.h"
#include "testlog.h"

using namespace storetest;
using A = OrvaneTestAccess;

namespace {

// The saved devices with their PINs opened (the store keeps them sealed).
QList<DeviceConnEntry> storedDevices()
{
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
    SecretBox box(SecretBox::defaultKeyFile());
    return readDeviceArray(store, 1000, nullptr, nullptr, &box);
}

QString storeText() { return fileText(storeFile(QStringLiteral("OrvaneApp"))); }

QStringList storedNames()
{
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
    QStringList names;
    const int count = store.beginReadArray(QStringLiteral("DeviceSettingsArray"));
    for (int i = 0; i < count; ++i) {
        store.setArrayIndex(i);
        names.append(store.value(QStringLiteral("name")).toString());
    }
    store.endArray();
    return names;
}

QByteArray storeBytes()
{
    QFile file(storeFile(QStringLiteral("OrvaneApp")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeStoreText(const QByteArray &text)
{
    const QString path = storeFile(QStringLiteral("OrvaneApp"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

void add(Orvane &o, const QString &name, const QString &pin = QStringLiteral("1234"))
{
    o.addDeviceToSettings(QStringLiteral("192.168.1.30"), name, QString(), QStringLiteral("30000"), pin,
        false, false, QString());
}

void edit(Orvane &o, const QString &oldName, const QString &newName, const QString &pin)
{
    o.addDeviceToSettings(QStringLiteral("10.0.0.9"), newName, QStringLiteral("pond.example.net"),
        QStringLiteral("30001"), pin, true, true, oldName);
}

} // namespace

class tst_DeviceList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void init() { resetEverything(); }

    void equalStoredNamesGetSuffixes();
    void addingMakesTheNameUnique_data();
    void addingMakesTheNameUnique();
    void editReplacesTheEntryInPlace();
    void editToAnotherDevicesNameKeepsThatDevice();
    void editOfAnUnsavedDeviceChangesNothing();
    void replaceConnectionKeepsTheRestOfTheEntry();
    void replaceConnectionRefusesBadValues();
    void renameRefusesATakenOrEmptyName();
    void uniqueDeviceNameTellsTheSavedName_data();
    void uniqueDeviceNameTellsTheSavedName();
    void removeMovesTheCursorToTheFirstEnabledDevice();
    void enableAndDisable();
    void enablingDuringAJobSetsTheJump_data();
    void enablingDuringAJobSetsTheJump();
    void moveUpAndDown();
    void queuedCommandsStayWithTheirDevice();
    void theWholeDeviceMovesAndLeaves();
    void recordsAreBuiltWhenFirstWritten();
    void the201stDeviceIsRefused();
    void storedListBeyondTheSlotsIsCut();
    void savesLeaveThePollingModeAlone();
    void migratesTheOldFormat_data();
    void migratesTheOldFormat();
    void rowsBeforeAnyReply();
    void writeNameFlagSurvivesRestart();
    void damagedStoreIsKeptAndListsWhatItCan_data();
    void damagedStoreIsKeptAndListsWhatItCan();
    void damagedStoreCopyTakesAFreeName();
    void damagedStoreWithoutACopyIsNotWritten();
    void partlyReadStoresAreKeptAndListed_data();
    void partlyReadStoresAreKeptAndListed();
    void failedSaveIsToldAndTriedAgain();
    void listImportKeepsWhatADamagedStoreHeld();
    void startSaveWritesOnlyAStoreThatDiffers_data();
    void startSaveWritesOnlyAStoreThatDiffers();
    void pinsNeverReachTheDebugOutput();
};

void tst_DeviceList::equalStoredNamesGetSuffixes()
{
    storeDevices({ device(QStringLiteral("Pump")), device(QStringLiteral("Pump")), device(QStringLiteral("Pump")) });
    Orvane o;   // reads the list and saves it at start
    const QStringList expected { QStringLiteral("Pump"), QStringLiteral("Pump_1"), QStringLiteral("Pump_2") };
    QCOMPARE(namesOf(ts::devices(o)), expected);
    QCOMPARE(namesOf(storedDevices()), expected);
}

void tst_DeviceList::addingMakesTheNameUnique_data()
{
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("next free suffix") << QStringList { "Pump", "Pump_1" } << "Pump" << "Pump_2";
    QTest::newRow("first gap") << QStringList { "Pump", "Pump_2" } << "Pump" << "Pump_1";
    QTest::newRow("case tells names apart") << QStringList { "Pump" } << "pump" << "pump";
    // (an empty name is refused: tst_hardening emptyDeviceNameIsRefused)
    QTest::newRow("suffixed name taken") << QStringList { "Pump", "Pump_1" } << "Pump_1" << "Pump_1_1";
    QTest::newRow("free name") << QStringList { "Pump" } << "Filter" << "Filter";
}

void tst_DeviceList::addingMakesTheNameUnique()
{
    QFETCH(QStringList, saved);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QList<DeviceConnEntry> list;
    for (const QString &n : saved)
        list.append(device(n));
    storeDevices(list);

    Orvane o;
    A::scheduler(o).setCursor(1);
    add(o, name);
    QCOMPARE(ts::devices(o).size(), saved.size() + 1);
    QCOMPARE(ts::devices(o).last().name, expected);
    QCOMPARE(ts::devices(o).last().deviceIsActive, 1);
    QCOMPARE(A::scheduler(o).cursor(), 0);
    QCOMPARE(storedDevices().last().name, expected);
}

void tst_DeviceList::editReplacesTheEntryInPlace()
{
    storeDevices({ device(QStringLiteral("A")), device(QStringLiteral("B"), 0), device(QStringLiteral("Z")) });
    Orvane o;
    ts::histories(o)[1].EintragString[0] = QStringLiteral("old event");
    ts::histories(o)[0].EintragString[0] = QStringLiteral("kept");

    edit(o, QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("9999"));
    const QList<DeviceConnEntry> list = storedDevices();
    QCOMPARE(namesOf(list), (QStringList { "A", "C", "Z" }));
    QCOMPARE(list.at(1).ipaddress, QStringLiteral("10.0.0.9"));
    QCOMPARE(list.at(1).dyndnsAddress, QStringLiteral("pond.example.net"));
    QCOMPARE(list.at(1).port, QStringLiteral("30001"));
    QCOMPARE(list.at(1).pin, QStringLiteral("9999"));
    QCOMPARE(list.at(1).deviceIsActive, 1);
    QCOMPARE(list.at(1).saveDeviceName, true);
    QCOMPARE(ts::histories(o).at(1).EintragString[0], QString());
    QCOMPARE(ts::histories(o).at(0).EintragString[0], QStringLiteral("kept"));

    // Keeping the name is an edit of the same entry, not a new "_1".
    edit(o, QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("5555"));
    QCOMPARE(namesOf(storedDevices()), (QStringList { "A", "C", "Z" }));
    QCOMPARE(storedDevices().at(1).pin, QStringLiteral("5555"));
}

void tst_DeviceList::editToAnotherDevicesNameKeepsThatDevice()
{
    storeDevices({ device(QStringLiteral("A"), 1, QStringLiteral("192.168.1.1"), QStringLiteral("1111")),
        device(QStringLiteral("B"), 1, QStringLiteral("192.168.1.2"), QStringLiteral("2222")) });
    Orvane o;
    edit(o, QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("9999"));
    const QList<DeviceConnEntry> list = storedDevices();
    QCOMPARE(namesOf(list), (QStringList { "A", "A_1" }));
    QCOMPARE(list.at(0).pin, QStringLiteral("1111"));
    QCOMPARE(list.at(0).ipaddress, QStringLiteral("192.168.1.1"));
    QCOMPARE(list.at(1).pin, QStringLiteral("9999"));
}

void tst_DeviceList::editOfAnUnsavedDeviceChangesNothing()
{
    storeDevices({ device(QStringLiteral("A")) });
    Orvane o;
    const QString before = storeText();
    DebugCapture debug;
    edit(o, QStringLiteral("Ghost"), QStringLiteral("A"), QStringLiteral("9999"));
    edit(o, QStringLiteral("Ghost"), QStringLiteral("New"), QStringLiteral("9999"));
    QCOMPARE(namesOf(ts::devices(o)), QStringList { "A" });
    QCOMPARE(storeText(), before);
    QVERIFY(debug.all().contains(QStringLiteral("Ghost")));
}

// The filter line corrects a saved device's address, port and PIN under its name: the
// entry keeps its place, its name, its DynDNS host, its switch and a pending name write.
void tst_DeviceList::replaceConnectionKeepsTheRestOfTheEntry()
{
    DeviceConnEntry b = device(QStringLiteral("B"), 0, QStringLiteral("192.168.1.2"), QStringLiteral("1111"));
    b.dyndnsAddress = QStringLiteral("pond.example.net");
    b.saveDeviceName = true;
    storeDevices({ device(QStringLiteral("A")), b, device(QStringLiteral("Z")) });
    Orvane o;
    QSignalSpy refused(&o, &Orvane::inputRefused);
    ts::histories(o)[1].EintragString[0] = QStringLiteral("old event");
    ts::histories(o)[0].EintragString[0] = QStringLiteral("kept");

    o.replaceDeviceConnection(QStringLiteral("B"), QStringLiteral("10.0.0.9"), QStringLiteral("30001"),
                              QStringLiteral("9999"));
    QCOMPARE(refused.size(), 0);
    for (const QList<DeviceConnEntry> &list : { QList<DeviceConnEntry>(ts::devices(o)), storedDevices() }) {
        QCOMPARE(namesOf(list), (QStringList { "A", "B", "Z" }));
        QCOMPARE(list.at(1).ipaddress, QStringLiteral("10.0.0.9"));
        QCOMPARE(list.at(1).port, QStringLiteral("30001"));
        QCOMPARE(list.at(1).pin, QStringLiteral("9999"));
        QCOMPARE(list.at(1).dyndnsAddress, QStringLiteral("pond.example.net"));
        QCOMPARE(list.at(1).deviceIsActive, 0);
        QCOMPARE(list.at(1).saveDeviceName, true);
        // the neighbours are untouched
        QCOMPARE(list.at(0), device(QStringLiteral("A")));
        QCOMPARE(list.at(2), device(QStringLiteral("Z")));
    }
    // the events read from the old address are not this device's any more
    QCOMPARE(ts::histories(o).at(1).EintragString[0], QString());
    QCOMPARE(ts::histories(o).at(0).EintragString[0], QStringLiteral("kept"));

    // a device that is not saved: nothing changes, nothing is refused
    const QString before = storeText();
    o.replaceDeviceConnection(QStringLiteral("Ghost"), QStringLiteral("10.0.0.7"), QStringLiteral("30000"),
                              QStringLiteral("1234"));
    o.replaceDeviceConnection(QStringLiteral("b"), QStringLiteral("10.0.0.7"), QStringLiteral("30000"),
                              QStringLiteral("1234"));
    QCOMPARE(storeText(), before);
    QCOMPARE(refused.size(), 0);
}

// A value the list does not take is refused as the device form's save refuses it, and
// the saved entry stays as it was.
void tst_DeviceList::replaceConnectionRefusesBadValues()
{
    storeDevices({ device(QStringLiteral("A"), 1, QStringLiteral("192.168.1.2"), QStringLiteral("1111")) });
    Orvane o;
    QSignalSpy refused(&o, &Orvane::inputRefused);
    const QString before = storeText();
    const DeviceConnEntry saved = ts::devices(o).at(0);
    struct Case { QString address, port, pin, field, reason; };
    const Case cases[] = {
        { QStringLiteral("10.0.0.9"), QStringLiteral("70000"), QStringLiteral("1234"), QStringLiteral("port"), QStringLiteral("outOfRange") },
        { QStringLiteral("10.0.0.9"), QString(), QStringLiteral("1234"), QStringLiteral("port"), QStringLiteral("incomplete") },
        { QStringLiteral("10.0.0.9"), QStringLiteral("30000"), QStringLiteral("12$4"), QStringLiteral("pin"), QStringLiteral("invalidCharacters") },
        { QStringLiteral("10.0.0.9"), QStringLiteral("30000"), QStringLiteral("123456789012345678901234567890123"), QStringLiteral("pin"), QStringLiteral("tooLong") },
        { QStringLiteral("10.0.0.9\n$do$7"), QStringLiteral("30000"), QStringLiteral("1234"), QStringLiteral("address"), QStringLiteral("invalidCharacters") },
    };
    for (const Case &c : cases) {
        refused.clear();
        o.replaceDeviceConnection(QStringLiteral("A"), c.address, c.port, c.pin);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.at(0), (QVariantList { c.field, c.reason }));
        QCOMPARE(ts::devices(o).at(0), saved);
        QCOMPARE(storeText(), before);
    }
}

void tst_DeviceList::renameRefusesATakenOrEmptyName()
{
    storeDevices({ device(QStringLiteral("A")), device(QStringLiteral("B")) });
    Orvane o;
    QSignalSpy refused(&o, &Orvane::inputRefused);
    const QString before = storeText();

    // another device's name: refused, nothing stored, both devices keep their names
    o.changeDeviceName(QString(), QStringLiteral("B"), QStringLiteral("A"));
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.at(0), (QVariantList { QStringLiteral("name"), QStringLiteral("taken") }));
    QCOMPARE(namesOf(ts::devices(o)), (QStringList { "A", "B" }));
    QCOMPARE(storeText(), before);

    // an empty name: refused the same way
    o.changeDeviceName(QString(), QStringLiteral("B"), QString());
    QCOMPARE(refused.size(), 2);
    QCOMPARE(refused.at(1), (QVariantList { QStringLiteral("name"), QStringLiteral("empty") }));
    QCOMPARE(storeText(), before);

    // names compare case-sensitively: "a" is free; the device's own name is no clash
    o.changeDeviceName(QString(), QStringLiteral("B"), QStringLiteral("a"));
    o.changeDeviceName(QString(), QStringLiteral("A"), QStringLiteral("A"));
    QCOMPARE(refused.size(), 2);
    QCOMPARE(storedNames(), (QStringList { "A", "a" }));

    // a device that is not saved: nothing happens, nothing is refused
    const QString after = storeText();
    o.changeDeviceName(QString(), QStringLiteral("Ghost"), QStringLiteral("X"));
    QCOMPARE(storeText(), after);
    QCOMPARE(refused.size(), 2);
}

// The name under which a save would keep a device: the add form shows it and the
// shell follows it after an edit.
void tst_DeviceList::uniqueDeviceNameTellsTheSavedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free name") << "Koi" << "" << "Koi";
    QTest::newRow("taken name gets the first free number") << "Pond" << "" << "Pond_2";
    QTest::newRow("case-sensitive") << "pond" << "" << "pond";
    QTest::newRow("an edit keeps its own name") << "Pond" << "Pond" << "Pond";
    QTest::newRow("an edit to another device's name") << "Pond" << "Pond_1" << "Pond_1";
    QTest::newRow("an edit of an unsaved device") << "Pond" << "Ghost" << "Pond_2";
}

void tst_DeviceList::uniqueDeviceNameTellsTheSavedName()
{
    QFETCH(QString, name);
    QFETCH(QString, edited);
    QFETCH(QString, expected);
    storeDevices({ device(QStringLiteral("Pond")), device(QStringLiteral("Pond_1")) });
    Orvane o;
    QCOMPARE(o.uniqueDeviceName(name, edited), expected);
}

void tst_DeviceList::removeMovesTheCursorToTheFirstEnabledDevice()
{
    storeDevices({ device(QStringLiteral("A")), device(QStringLiteral("B"), 0), device(QStringLiteral("C")) });
    Orvane o;
    QSignalSpy refreshed(&o, &Orvane::refreshDeviceOverviewList);
    A::scheduler(o).setCursor(2);
    A::screen(o).selected = 2;

    o.removeDeviceFromSettings(QStringLiteral("A"));
    QCOMPARE(namesOf(storedDevices()), (QStringList { "B", "C" }));
    QCOMPARE(A::scheduler(o).cursor(), 1);
    QCOMPARE(A::screen(o).selected, 1);
    QCOMPARE(refreshed.count(), 1);

    o.removeDeviceFromSettings(QStringLiteral("Ghost"));
    QCOMPARE(refreshed.count(), 1);

    o.removeDeviceFromSettings(QStringLiteral("B"));
    o.removeDeviceFromSettings(QStringLiteral("C"));
    QVERIFY(storedDevices().isEmpty());
    QCOMPARE(A::scheduler(o).cursor(), 0);
    QCOMPARE(A::screen(o).selected, 0);
    QCOMPARE(refreshed.count(), 3);
}

void tst_DeviceList::enableAndDisable()
{
    storeDevices({ device(QStringLiteral("A")), device(QStringLiteral("B")) });
    Orvane o;
    QSignalSpy refreshed(&o, &Orvane::refreshDeviceOverviewList);
    ts::records(o)[1].reachCount = 3;
    ts::wlanStatus(o)[1] = 1;

    o.enableDisableDevice(QStringLiteral("B"));
    QCOMPARE(storedDevices().at(1).deviceIsActive, 0);
    QCOMPARE(ts::records(o).at(1).reachCount, 0);
    QCOMPARE(ts::wlanStatus(o).at(1), 0);
    QCOMPARE(A::scheduler(o).nextRead(), 1);
    QCOMPARE(refreshed.count(), 1);

    A::scheduler(o).setNextReadPending(true);
    A::pollFlags(o).readAgainAfterReply = true;
    o.enableDisableDevice(QStringLiteral("B"));   // idle: no jump needed
    QCOMPARE(storedDevices().at(1).deviceIsActive, 1);
    QCOMPARE(A::scheduler(o).nextReadIsPending(), false);
    QCOMPARE(A::pollFlags(o).readAgainAfterReply, false);
    QCOMPARE(refreshed.count(), 2);

    o.enableDisableDevice(QStringLiteral("Ghost"));
    QCOMPARE(refreshed.count(), 2);
}

void tst_DeviceList::enablingDuringAJobSetsTheJump_data()
{
    QTest::addColumn<int>("polled");
    QTest::addColumn<bool>("expectJump");
    QTest::newRow("job further down the list") << 3 << true;
    QTest::newRow("job on the same device") << 1 << false;
    QTest::newRow("job before the device") << 0 << false;
}

void tst_DeviceList::enablingDuringAJobSetsTheJump()
{
    QFETCH(int, polled);
    QFETCH(bool, expectJump);
    storeDevices({ device(QStringLiteral("D0")), device(QStringLiteral("D1"), 0), device(QStringLiteral("D2")),
        device(QStringLiteral("D3")) });
    Orvane o;
    A::busy(o) = true;
    A::scheduler(o).setCursor(polled);
    o.enableDisableDevice(QStringLiteral("D1"));
    QCOMPARE(A::scheduler(o).nextRead(), 1);
    QCOMPARE(A::scheduler(o).nextReadIsPending(), expectJump);
    QCOMPARE(A::pollFlags(o).readAgainAfterReply, expectJump);
}

void tst_DeviceList::moveUpAndDown()
{
    storeDevices({ device(QStringLiteral("A")), device(QStringLiteral("B")), device(QStringLiteral("C")) });
    Orvane o;
    QSignalSpy moved(&o, &Orvane::changeListReihenfolge);

    o.sortiereHoch(QStringLiteral("A"));
    o.sortiereRunter(QStringLiteral("C"));
    o.sortiereRunter(QStringLiteral("Ghost"));
    QCOMPARE(moved.count(), 0);

    o.sortiereRunter(QStringLiteral("A"));
    QCOMPARE(namesOf(storedDevices()), (QStringList { "B", "A", "C" }));
    QCOMPARE(moved.last(), (QVariantList { 0, 1 }));

    o.sortiereHoch(QStringLiteral("C"));
    QCOMPARE(namesOf(storedDevices()), (QStringList { "B", "C", "A" }));
    QCOMPARE(moved.last(), (QVariantList { 2, 1 }));
}

void tst_DeviceList::queuedCommandsStayWithTheirDevice()
{
    storeDevices({ device(QStringLiteral("A")), device(QStringLiteral("B")), device(QStringLiteral("C")) });
    Orvane o;
    ts::setQueue(o, { "for A", "for B", "for C" }, { 0, 1, 2 });

    o.sortiereRunter(QStringLiteral("A"));           // B, A, C
    QCOMPARE(ts::queueDevices(o), (QList<int> { 1, 0, 2 }));

    o.removeDeviceFromSettings(QStringLiteral("A")); // B, C
    QCOMPARE(ts::queue(o), (QList<QByteArray> { "for B", "for C" }));
    QCOMPARE(ts::queueDevices(o), (QList<int> { 0, 1 }));

    QSignalSpy empty(&o, &Orvane::cmdBufferEmpty);
    o.removeDeviceFromSettings(QStringLiteral("B"));
    o.removeDeviceFromSettings(QStringLiteral("C"));
    QVERIFY(ts::queue(o).isEmpty());
    QCOMPARE(empty.count(), 1);
}

void tst_DeviceList::theWholeDeviceMovesAndLeaves()
{
    storeDevices({ device(QStringLiteral("A")), device(QStringLiteral("B")), device(QStringLiteral("C")) });
    Orvane o;
    DeviceSlotList &ds = A::deviceSlots(o);
    QSet<quint64> ids;
    for (const DeviceSlot &slot : ds)
        ids.insert(slot.id);
    QCOMPARE(ids.size(), ds.size());   // no id given twice

    // Every part of a device carries its number: 1 for A, 2 for B, 3 for C.
    for (int i = 0; i < 3; ++i) {
        DeviceSlot &slot = ds[i];
        slot.record.edit().sno = i + 1;
        slot.history.EintragString[0] = QString::number(i + 1);
        slot.serialNumber = i + 1;
        slot.pinStatus = i + 1;
        slot.useDynDns = i + 1;
        slot.deviceStatus = i + 1;
        slot.wlanStatus = i + 1;
    }
    const quint64 idA = ds.at(0).id, idB = ds.at(1).id, idC = ds.at(2).id;
    const auto checkSlot = [&ds](int index, const QString &name, int n, quint64 id) {
        const DeviceSlot &slot = ds.at(index);
        QCOMPARE(slot.entry.name, name);
        QCOMPARE(slot.id, id);
        QCOMPARE(slot.record->sno, n);
        QCOMPARE(slot.history.EintragString[0], QString::number(n));
        QCOMPARE(slot.serialNumber, n);
        QCOMPARE(slot.pinStatus, n);
        QCOMPARE(slot.useDynDns, n);
        QCOMPARE(slot.deviceStatus, n);
        QCOMPARE(slot.wlanStatus, n);
    };

    o.sortiereRunter(QStringLiteral("A"));   // B, A, C
    checkSlot(0, QStringLiteral("B"), 2, idB);
    checkSlot(1, QStringLiteral("A"), 1, idA);
    checkSlot(2, QStringLiteral("C"), 3, idC);

    o.changeDeviceName(QString(), QStringLiteral("A"), QStringLiteral("A2"));
    checkSlot(1, QStringLiteral("A2"), 1, idA);

    const int slotCount = ds.size();
    o.removeDeviceFromSettings(QStringLiteral("A2"));   // B, C
    QCOMPARE(ds.savedCount(), 2);
    QCOMPARE(ds.size(), slotCount);
    checkSlot(0, QStringLiteral("B"), 2, idB);
    checkSlot(1, QStringLiteral("C"), 3, idC);
    // The freed slot at the end is new: a fresh record and an id never given before.
    const DeviceSlot &fresh = ds.at(slotCount - 1);
    QVERIFY(!ids.contains(fresh.id));
    QCOMPARE(fresh.record->sno, 0);
    QCOMPARE(fresh.record->deviceTimestamp, QStringLiteral(" "));
    QCOMPARE(fresh.useDynDns, 1);
    QCOMPARE(fresh.pinStatus, 0);
    for (const DeviceSlot &slot : ds)
        QVERIFY(slot.id != idA);
}

// A start and a reset build no record; a slot's record exists once something is written
// to it, and a copy of the slot (a reorder) carries its own copy of the record.
void tst_DeviceList::recordsAreBuiltWhenFirstWritten()
{
    QList<DeviceConnEntry> many;
    for (int i = 0; i < 200; ++i)
        many.append(device(QStringLiteral("D%1").arg(i), 1, QStringLiteral("127.0.0.1")));
    storeDevices(many);
    Orvane o;
    o.resetDeviceState();
    DeviceSlotList &ds = A::deviceSlots(o);
    const auto builtCount = [&ds] {
        int n = 0;
        for (const DeviceSlot &slot : ds)
            n += slot.record.built() ? 1 : 0;
        return n;
    };
    QCOMPARE(builtCount(), 0);
    QCOMPARE(ds.at(7).record->deviceTimestamp, QStringLiteral(" "));   // a fresh slot's record
    QCOMPARE(ds.at(7).record->reachCount, 0);

    ds[7].record.set(&DeviceStruct::reachCount, 0);   // what it already reads: nothing built
    QCOMPARE(builtCount(), 0);
    ds[7].record.set(&DeviceStruct::reachCount, 3);
    QVERIFY(ds.at(7).record.built());
    QCOMPARE(ds.at(7).record->reachCount, 3);
    QCOMPARE(ds.at(7).record->deviceTimestamp, QStringLiteral(" "));   // built from a fresh one

    DeviceSlot copy = ds.at(7);
    copy.record.edit().reachCount = 9;
    QCOMPARE(ds.at(7).record->reachCount, 3);
    QCOMPARE(ds.at(8).record->reachCount, 0);   // the shared fresh record is never written

    o.sortiereHoch(QStringLiteral("D7"));
    QCOMPARE(ds.at(6).record->reachCount, 3);
    QVERIFY(!ds.at(7).record.built());
    QCOMPARE(builtCount(), 1);
}

void tst_DeviceList::the201stDeviceIsRefused()
{
    QList<DeviceConnEntry> full;
    for (int i = 0; i < Orvane::DeviceSlotCount; ++i)
        full.append(device(QStringLiteral("Dev%1").arg(i)));
    storeDevices(full);
    Orvane o;
    QSignalSpy refused(&o, &Orvane::deviceListFull);
    const QString before = storeText();

    add(o, QStringLiteral("One too many"));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.first().first().toInt(), Orvane::DeviceSlotCount);
    QCOMPARE(ts::devices(o).size(), Orvane::DeviceSlotCount);
    QCOMPARE(storeText(), before);

    // Editing a device of a full list still works.
    edit(o, QStringLiteral("Dev5"), QStringLiteral("Five"), QStringLiteral("1234"));
    QCOMPARE(storedDevices().at(5).name, QStringLiteral("Five"));
    QCOMPARE(refused.count(), 1);
}

void tst_DeviceList::storedListBeyondTheSlotsIsCut()
{
    QList<DeviceConnEntry> tooMany;
    for (int i = 0; i < Orvane::DeviceSlotCount + 5; ++i)
        tooMany.append(device(QStringLiteral("Dev%1").arg(i)));
    storeDevices(tooMany);
    DebugCapture debug;
    Orvane o;
    QCOMPARE(ts::devices(o).size(), Orvane::DeviceSlotCount);
    QCOMPARE(ts::devices(o).last().name, QStringLiteral("Dev199"));
    QVERIFY(debug.all().contains(QStringLiteral("left out: 5")));
}

void tst_DeviceList::savesLeaveThePollingModeAlone()
{
    storeDevices({ device(QStringLiteral("A")), device(QStringLiteral("B")), device(QStringLiteral("C")) });
    Orvane o;
    o.setSettingsListName(QStringLiteral("Garden"));
    A::screen(o).stopReadAll = false;
    A::screen(o).selected = 2;
    A::scheduler(o).setCursor(2);

    o.enableDisableDevice(QStringLiteral("B"));
    o.enableDisableDevice(QStringLiteral("B"));
    o.changeDeviceName(QString(), QStringLiteral("C"), QStringLiteral("Carp"));
    o.sortiereHoch(QStringLiteral("B"));
    o.setSettingList(QStringLiteral("DeviceIsActiveList"));   // a save as after a name was written to a device
    QCOMPARE(A::screen(o).stopReadAll, false);
    QCOMPARE(A::screen(o).selected, 2);

    // Every save is mirrored into the current list file.
    QSettings file(deviceListFolder() + QStringLiteral("Garden.ini"), QSettings::IniFormat);
    QCOMPARE(namesOf(readDeviceArray(file, 1000)), (QStringList { "B", "A", "Carp" }));

    add(o, QStringLiteral("D"));
    QCOMPARE(A::screen(o).stopReadAll, false);

    // The explicit export leaves the polling of every device as it was.
    o.exportSetting(QStringLiteral("Garden"));
    QCOMPARE(A::screen(o).stopReadAll, false);
    QVERIFY(o.exportListFile(QStringLiteral("Garden")));
    QCOMPARE(A::screen(o).stopReadAll, false);
    QCOMPARE(A::screen(o).selected, 2);
}

void tst_DeviceList::migratesTheOldFormat_data()
{
    QTest::addColumn<QByteArray>("fixture");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("active");

    QTest::newRow("three old devices, one already saved") << QByteArray(
        "[DEVICES]\n"
        "DeviceIPList=192.168.1.20, 192.168.1.21, 192.168.1.22\n"
        "DeviceNameList=Koi, Teich, Filter\n"
        "DeviceDynDnsAddressList=koi.example.net, , \n"
        "DeviceDynDnsPortList=30000, 30001, 30002\n"
        "DevicePinList=1111, 2222, 3333\n"
        "DeviceIsActiveList=1, 0, 0\n"
        "\n"
        "[DeviceSettingsArray]\n"
        "1\\name=Teich\n"
        "1\\ipaddress=192.168.1.5\n"
        "1\\pin=5555\n"
        "1\\deviceIsActive=1\n"
        "size=1\n")
        << QStringList { "Teich", "Koi", "Filter" } << QList<int> { 1, 1, 0 };

    QTest::newRow("one old device") << QByteArray(
        "[DEVICES]\n"
        "DeviceIPList=192.168.1.20\n"
        "DeviceNameList=Koi\n"
        "DeviceDynDnsAddressList=koi.example.net\n"
        "DeviceDynDnsPortList=30000\n"
        "DevicePinList=1111\n"
        "DeviceIsActiveList=0\n")
        << QStringList { "Koi" } << QList<int> { 0 };

    QTest::newRow("shorter lists") << QByteArray(
        "[DEVICES]\n"
        "DeviceIPList=192.168.1.20, 192.168.1.21\n"
        "DeviceNameList=Koi, Teich\n"
        "DeviceIsActiveList=0\n")
        << QStringList { "Koi", "Teich" } << QList<int> { 0, 1 };
}

void tst_DeviceList::migratesTheOldFormat()
{
    QFETCH(QByteArray, fixture);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, active);
    writeStoreText(fixture);

    {
        Orvane o;
        QCOMPARE(namesOf(ts::devices(o)), names);
    }
    const QList<DeviceConnEntry> list = storedDevices();
    QCOMPARE(namesOf(list), names);
    for (int i = 0; i < list.size(); ++i)
        QCOMPARE(list.at(i).deviceIsActive, active.at(i));
    if (names.contains(QStringLiteral("Koi"))) {
        const DeviceConnEntry koi = list.at(names.indexOf(QStringLiteral("Koi")));
        QCOMPARE(koi.ipaddress, QStringLiteral("192.168.1.20"));
        QCOMPARE(koi.saveDeviceName, false);
    }

    // The old lists are emptied: the next start migrates nothing.
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
    QVERIFY(store.value(QStringLiteral("DEVICES/DeviceIPList")).toStringList().isEmpty());
    store.remove(QStringLiteral("DeviceSettingsArray"));
    store.sync();
    Orvane again;
    QVERIFY(ts::devices(again).isEmpty());
}

void tst_DeviceList::rowsBeforeAnyReply()
{
    storeDevices({ device(QStringLiteral("A")), device(QStringLiteral("B"), 0) });
    Orvane o;
    ts::records(o)[0].fw = 178;
    ts::records(o)[0].deviceType = 5;
    ts::records(o)[0].reachCount = 3;
    QSignalSpy rows(&o, &Orvane::addDeviceToOverviewList);
    o.setSavedDevicesToList();
    QCOMPARE(rows.count(), 2);

    const QVariantMap first = rows.at(0).at(0).toMap();
    QCOMPARE(rows.at(0).at(1).toInt(), 178);
    QCOMPARE(rows.at(0).at(2).toInt(), 0);
    QCOMPARE(rows.at(0).at(3).toInt(), 2);
    QCOMPARE(first.value("devicename").toString(), QStringLiteral("A"));
    QCOMPARE(first.value("firmwareversiontext").toString(), QStringLiteral("01.78"));
    QCOMPARE(first.value("devicetypetext").toString(), QStringLiteral("Aquaculture Zenta"));
    QCOMPARE(first.value("devicewlanstatus").toInt(), 1);
    QCOMPARE(first.value("serialnumber").toString(), QStringLiteral("0"));
    QCOMPARE(first.value("page").toString(), QStringLiteral("FilterControl.qml"));
    QCOMPARE(first.value("sensorcolor6vt").toString(), QStringLiteral("white"));
    QCOMPARE(first.value("sensortext3v2").toString(), QStringLiteral(" "));
    QVERIFY(!first.contains("a1statuscolor"));

    const QVariantMap second = rows.at(1).at(0).toMap();
    QCOMPARE(second.value("deviceisactive").toInt(), 0);
    QCOMPARE(second.value("firmwareversiontext").toString(), QStringLiteral("00.00"));
    QCOMPARE(second.value("devicetypetext").toString(), QStringLiteral(" "));
    QCOMPARE(disptext::firmwareText(12345), QStringLiteral("12.345"));
}

void tst_DeviceList::writeNameFlagSurvivesRestart()
{
    {
        Orvane o;
        o.addDeviceToSettings(QStringLiteral("192.168.1.30"), QStringLiteral("Koi"), QString(),
            QStringLiteral("30000"), QStringLiteral("1234"), true, false, QString());
        o.setSavedDevicesToList();
        QCOMPARE(ts::devices(o).at(0).saveDeviceName, true);
    }
    Orvane o;
    QCOMPARE(ts::devices(o).at(0).saveDeviceName, true);
}

// A store the settings library cannot read whole: the user is told once where it is,
// its bytes are kept beside it before anything is written, what can be read is listed,
// and what the user adds is saved from then on.
void tst_DeviceList::damagedStoreIsKeptAndListsWhatItCan_data()
{
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<QStringList>("listed");
    const QByteArray koi("[DeviceSettingsArray]\n1\\deviceIsActive=1\n1\\ipaddress=192.168.1.10\n1\\name=Koi\n"
                         "1\\pin=1234\n1\\portnummer=30000\nsize=1\n");
    QTest::newRow("unclosed section after the list") << koi + "[Broken\n" << QStringList { "Koi" };
    QTest::newRow("unclosed section before the list") << "[Broken\nx=1\n" + koi << QStringList { "Koi" };
    QTest::newRow("unclosed section between settings and list")
        << "[AppSetting]\nSprache=1\n[Broken\n" + koi << QStringList { "Koi" };
    // binary garbage and the list's own heading broken: the device it holds is listed,
    // the user is told and the bytes are kept
    QTest::newRow("garbage and the list's heading unclosed")
        << QByteArray("\x00\x01 garbage\n[DeviceSettingsArray\n1\\name=Koi\nsize=1\n", 46) << QStringList { "Koi" };
}

void tst_DeviceList::damagedStoreIsKeptAndListsWhatItCan()
{
    QFETCH(QByteArray, damaged);
    QFETCH(QStringList, listed);
    // (the file's name asked after the bytes were written would read them, and the
    // settings library reports a damaged file to its first reader only)
    const QString path = storeFile(QStringLiteral("OrvaneApp"));
    const QString copy = path + QStringLiteral(".damaged");
    writeStoreText(damaged);
    {
        Orvane o;
        QSignalSpy told(&o, &Orvane::settingsStoreDamaged);
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, 30000);
        QCOMPARE(told.at(0), (QList<QVariant> { QStringLiteral("deviceList"), path, copy }));
        QCOMPARE(namesOf(ts::devices(o)), listed);
        QVERIFY(ownerOnly(copy));
        QCOMPARE(QFile(copy).size(), qint64(damaged.size()));
        {
            QFile kept(copy);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), damaged);
        }

        add(o, QStringLiteral("New"));
        QCOMPARE(namesOf(ts::devices(o)), listed + QStringList { "New" });
        QVERIFY(storeBytes() != damaged);
        o.setSavedDevicesToList();
        QCoreApplication::processEvents();
        QCOMPARE(told.count(), 1);   // told once
    }
    QFile kept(copy);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), damaged);

    // the store is whole again: a restart lists both and has nothing to tell
    Orvane restarted;
    QSignalSpy told(&restarted, &Orvane::settingsStoreDamaged);
    QCOMPARE(namesOf(ts::devices(restarted)), listed + QStringList { "New" });
    QCOMPARE(namesOf(storedDevices()), listed + QStringList { "New" });
    QCoreApplication::processEvents();
    QCOMPARE(told.count(), 0);
}

// A copy that is there already is never written over: the next free name takes the
// bytes. The start writes the store whole; the same damage seen again is the copy there.
void tst_DeviceList::damagedStoreCopyTakesAFreeName()
{
    const QString path = storeFile(QStringLiteral("OrvaneApp"));
    const QByteArray older("older copy, the user's own\n");
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QFile f(path + ".damaged");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(older);
    }
    QVERIFY(QDir().mkpath(path + ".damaged-2"));   // not a file either
    // a store that holds its list as saved: the start writes nothing
    const QByteArray damaged("[AppSetting]\nSprache=1\n[DeviceSettingsArray]\nsize=0\n[Broken\n");
    writeStoreText(damaged);
    {
        Orvane o;
        QSignalSpy told(&o, &Orvane::settingsStoreDamaged);
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, 30000);
        QCOMPARE(told.at(0).at(2).toString(), path + ".damaged-3");
    }
    QCOMPARE(fileText(path + ".damaged"), QString::fromUtf8(older));
    QCOMPARE(fileText(path + ".damaged-3"), QString::fromUtf8(damaged));

    // the start that kept the copy wrote the store whole: the next start finds it whole
    QVERIFY(storeBytes() != damaged);
    {
        Orvane whole;
        QSignalSpy told(&whole, &Orvane::settingsStoreDamaged);
        QCOMPARE(whole.getSettingValueInt(QStringLiteral("AppSetting"), QStringLiteral("Sprache")), 1);
        QCoreApplication::processEvents();
        QCOMPARE(told.count(), 0);
    }
    // the same damage again is the copy there
    writeStoreText(damaged);
    Orvane again;
    QSignalSpy told(&again, &Orvane::settingsStoreDamaged);
    QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, 30000);
    QCOMPARE(told.at(0).at(2).toString(), path + ".damaged-3");
    QVERIFY(!QFileInfo::exists(path + ".damaged-4"));
}

// No copy can be kept (every name is taken): the user is told, and the list is not
// written over the damaged file.
void tst_DeviceList::damagedStoreWithoutACopyIsNotWritten()
{
    const QString path = storeFile(QStringLiteral("OrvaneApp"));
    QVERIFY(QDir().mkpath(path + ".damaged"));
    for (int n = 2; n <= 100; ++n)
        QVERIFY(QDir().mkpath(path + ".damaged-" + QString::number(n)));
    const QByteArray damaged("[DeviceSettingsArray]\n1\\name=Koi\n1\\pin=1234\nsize=1\n[Broken\n");
    writeStoreText(damaged);
    Orvane o;
    QSignalSpy told(&o, &Orvane::settingsStoreDamaged);
    QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, 30000);
    QCOMPARE(told.at(0), (QList<QVariant> { QStringLiteral("deviceList"), path, QString() }));
    QCOMPARE(namesOf(ts::devices(o)), QStringList { "Koi" });
    add(o, QStringLiteral("New"));
    o.importSetting(QStringLiteral("Default.ini"));
    o.createNewSetting(QStringLiteral("Fresh"), QStringLiteral(".ini"));
    QCOMPARE(storeBytes(), damaged);
}

// Stores the settings library reads without an error but only in part: a quote that is
// never closed swallows the rest of the file, a file cut short before the element
// count, a malformed section line that moves the rest of an array into another
// section. The devices, profiles and alarms the file holds are listed (or the user is
// told and the bytes are kept), and neither the start's save nor the next change
// loses one; what the user adds afterwards survives a restart.
void tst_DeviceList::partlyReadStoresAreKeptAndListed_data()
{
    QTest::addColumn<QString>("store");         // "deviceList", "settings"
    QTest::addColumn<QString>("what");          // "devices", "profiles", "alarms"
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<bool>("told");

    const QByteArray koi("1\\deviceIsActive=1\n1\\dyndnsAddress=\n1\\ipaddress=192.168.1.10\n1\\name=Koi\n"
                         "1\\pin=1234\n1\\portnummer=30000\n1\\saveDeviceName=false\n");
    const QByteArray filter("2\\deviceIsActive=1\n2\\dyndnsAddress=\n2\\ipaddress=192.168.1.11\n2\\name=Filter\n"
                            "2\\pin=1234\n2\\portnummer=30000\n2\\saveDeviceName=false\n");
    const QByteArray pondHead("3\\deviceIsActive=0\n3\\dyndnsAddress=\n");
    const QByteArray pondTail("3\\ipaddress=192.168.1.12\n3\\name=Pond\n3\\pin=1234\n3\\portnummer=30000\n"
                              "3\\saveDeviceName=false\n");
    const QByteArray settings("[AppSetting]\nListname=Default\nSprache=1\n");
    const QByteArray head("[DeviceSettingsArray]\n");
    const QStringList all { "Koi", "Filter", "Pond" };
    QTest::newRow("devices: quote never closed inside the array")
        << "deviceList" << "devices"
        << settings + head + koi + QByteArray(filter).replace("2\\dyndnsAddress=", "2\\dyndnsAddress=\"abc")
            + pondHead + pondTail + "size=3\n"
        << QStringList { "Koi" } << true;
    QTest::newRow("devices: quote never closed before the array")
        << "deviceList" << "devices"
        << QByteArray("[AppSetting]\nListname=\"Default\nSprache=1\n") + head + koi + filter + pondHead + pondTail
            + "size=3\n"
        << QStringList() << true;
    QTest::newRow("devices: cut before the count")
        << "deviceList" << "devices" << settings + head + koi + filter + pondHead + pondTail << all << true;
    QTest::newRow("devices: cut inside the last device")
        << "deviceList" << "devices" << settings + head + koi + filter + pondHead
        << QStringList { "Koi", "Filter" } << true;
    QTest::newRow("devices: malformed section line inside the array")
        << "deviceList" << "devices" << settings + head + koi + filter + "[[broken\n" + pondHead + pondTail + "size=3\n"
        << QStringList { "Koi", "Filter" } << true;
    QTest::newRow("devices: malformed section line heads the array")
        << "deviceList" << "devices" << settings + head + "[[broken\n" + koi + filter + pondHead + pondTail + "size=3\n"
        << QStringList() << true;
    // whole stores: nothing to tell
    QTest::newRow("devices: count below the elements")
        << "deviceList" << "devices" << settings + head + koi + filter + pondHead + pondTail + "size=2\n"
        << QStringList { "Koi", "Filter" } << false;
    QTest::newRow("devices: empty list") << "deviceList" << "devices" << settings + head + "size=0\n"
        << QStringList() << false;

    const QByteArray garden("1\\authindex=2\n1\\dhcpindex=0\n1\\password=garden-pw\n1\\ssid=Garden\n");
    const QByteArray pond("2\\authindex=2\n2\\dhcpindex=0\n2\\password=pond-pw\n2\\ssid=Pond\n");
    const QByteArray shed("3\\authindex=3\n3\\dhcpindex=1\n3\\password=shed-pw\n3\\ssid=Shed\n");
    const QByteArray wlan("[WLAN]\nssid=Garden\n[WlanSettingsArray]\n");
    QTest::newRow("profiles: quote never closed inside the array")
        << "settings" << "profiles"
        << wlan + garden + pond + QByteArray(shed).replace("3\\dhcpindex=1", "3\\dhcpindex=\"1") + "size=3\n"
        << QStringList { "Garden", "Pond" } << true;
    QTest::newRow("profiles: quote never closed before the array")
        << "settings" << "profiles" << "[WLAN]\nssid=\"Garden\n[WlanSettingsArray]\n" + garden + pond + shed + "size=3\n"
        << QStringList() << true;
    QTest::newRow("profiles: cut before the count")
        << "settings" << "profiles" << wlan + garden + pond + shed << QStringList { "Garden", "Pond", "Shed" } << true;
    QTest::newRow("profiles: malformed section line inside the array")
        << "settings" << "profiles" << wlan + garden + pond + "[[broken\n" + shed + "size=3\n"
        << QStringList { "Garden", "Pond" } << true;
    QTest::newRow("profiles: count below the elements")
        << "settings" << "profiles" << wlan + garden + pond + shed + "size=3\n"
        << QStringList { "Garden", "Pond", "Shed" } << false;

    const QByteArray alarms("[AlarmArray]\n1\\alarmart=Stromausfall\n1\\alarmgeber=Koi\n1\\zeitstempel=01.02.26\n"
                            "2\\alarmart=Pumpe\n2\\alarmgeber=Filter\n2\\zeitstempel=31.01.26\n");
    QTest::newRow("alarms: cut before the count")
        << "settings" << "alarms" << alarms << QStringList { "Koi", "Filter" } << true;
    QTest::newRow("alarms: quote never closed inside the array")
        << "settings" << "alarms" << QByteArray(alarms).replace("2\\alarmgeber=", "2\\alarmgeber=\"") + "size=2\n"
        << QStringList { "Koi" } << true;
}

void tst_DeviceList::partlyReadStoresAreKeptAndListed()
{
    QFETCH(QString, store);
    QFETCH(QString, what);
    QFETCH(QByteArray, damaged);
    QFETCH(QStringList, listed);
    QFETCH(bool, told);
    const QString path = storeFile(store == QLatin1String("deviceList") ? QStringLiteral("OrvaneApp")
                                                                        : QStringLiteral("AppSettings"));
    const QString copy = path + QStringLiteral(".damaged");
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
    }
    QStringList withNew;
    {
        Orvane o;
        QSignalSpy damagedSpy(&o, &Orvane::settingsStoreDamaged);
        if (told) {
            QTRY_COMPARE_WITH_TIMEOUT(damagedSpy.count(), 1, 30000);
            QCOMPARE(damagedSpy.at(0), (QList<QVariant> { store, path, copy }));
            QCOMPARE(fileText(copy).toUtf8(), damaged);
        } else {
            QCoreApplication::processEvents();
            QCOMPARE(damagedSpy.count(), 0);
            QVERIFY(!QFileInfo::exists(copy));
        }
        QCOMPARE(listedNow(o, what), listed);
        // the start's save and the list file lose nothing of it
        QCOMPARE(storedNow(what), listed);
        o.windowShown();   // the start's list export
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(listFolder() + QStringLiteral("Default.ini")), 30000);
        QCoreApplication::processEvents();
        if (what == QLatin1String("devices")) {
            QSettings file(listFolder() + QStringLiteral("Default.ini"), QSettings::IniFormat);
            QCOMPARE(namesOf(readDeviceArray(file, 1000)), listed);
        }
        QVERIFY(!fileText(listFolder() + QStringLiteral("Default.ini")).contains(QLatin1String("@Invalid")));

        const QStringList expected = addNew(o, what, listed);
        withNew = expected;
        QCOMPARE(listedNow(o, what), expected);
        QCOMPARE(storedNow(what), expected);
        QVERIFY(!fileText(listFolder() + QStringLiteral("Default.ini")).contains(QLatin1String("@Invalid")));
        QCoreApplication::processEvents();
        QCOMPARE(damagedSpy.count(), told ? 1 : 0);
        if (told)
            QCOMPARE(fileText(copy).toUtf8(), damaged);
    }

    Orvane restarted;
    QSignalSpy damagedSpy(&restarted, &Orvane::settingsStoreDamaged);
    QCOMPARE(listedNow(restarted, what), withNew);
    QCoreApplication::processEvents();
    QCOMPARE(damagedSpy.count(), 0);
}

// A save that fails (the disk is full) is no damage: the user is told that saving
// failed, the list is kept and saved whole at the next change, and a restart lists it.
void tst_DeviceList::failedSaveIsToldAndTriedAgain()
{
    const QString path = storeFile(QStringLiteral("OrvaneApp"));
    // (read without a settings object of the store: a new one writes what waits)
    const auto bytesOnDisk = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    Orvane o;
    QSignalSpy saveFailed(&o, &Orvane::settingsSaveFailed);
    QSignalSpy damaged(&o, &Orvane::settingsStoreDamaged);
    add(o, QStringLiteral("Koi"));
    QCOMPARE(namesOf(storedDevices()), QStringList { "Koi" });
    const QByteArray saved = bytesOnDisk();

    // no file may grow beyond a few bytes: the disk is full
    {
        const FullDisk full(16);
        QVERIFY(full.active());
        add(o, QStringLiteral("Filter"));
        QCOMPARE(namesOf(ts::devices(o)), (QStringList { "Koi", "Filter" }));
        o.setSavedDevicesToList();
        QCOMPARE(namesOf(ts::devices(o)), (QStringList { "Koi", "Filter" }));
    }
    QCOMPARE(bytesOnDisk(), saved);
    QTRY_COMPARE_WITH_TIMEOUT(saveFailed.count(), 1, 30000);
    QCOMPARE(saveFailed.at(0), (QList<QVariant> { QStringLiteral("deviceList"), path }));

    // space again: the next change saves the whole list
    add(o, QStringLiteral("Pond"));
    QCOMPARE(namesOf(ts::devices(o)), (QStringList { "Koi", "Filter", "Pond" }));
    QCOMPARE(namesOf(storedDevices()), (QStringList { "Koi", "Filter", "Pond" }));
    QCoreApplication::processEvents();
    QCOMPARE(damaged.count(), 0);
    QCOMPARE(saveFailed.count(), 1);

    Orvane restarted;
    QSignalSpy told(&restarted, &Orvane::settingsStoreDamaged);
    QCOMPARE(namesOf(ts::devices(restarted)), (QStringList { "Koi", "Filter", "Pond" }));
    QCOMPARE(namesOf(storedDevices()), (QStringList { "Koi", "Filter", "Pond" }));
    QCoreApplication::processEvents();
    QCOMPARE(told.count(), 0);
}

// A list import onto a damaged store replaces its devices and keeps the rest of what
// could be read (the copy was kept first).
void tst_DeviceList::listImportKeepsWhatADamagedStoreHeld()
{
    storeDevices({ device(QStringLiteral("Garden")) });
    {
        Orvane o;
        o.exportSetting(QStringLiteral("Garden"));
    }
    const QByteArray damaged("[AppSetting]\nSprache=3\n[Broken\n[DeviceSettingsArray]\n1\\name=Koi\nsize=1\n");
    writeStoreText(damaged);
    Orvane o;
    QSignalSpy told(&o, &Orvane::settingsStoreDamaged);
    o.importSetting(QStringLiteral("Garden.ini"));
    QCOMPARE(namesOf(ts::devices(o)), QStringList { "Garden" });
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
    QCOMPARE(store.value(QStringLiteral("AppSetting/Sprache")).toInt(), 3);
    QCOMPARE(fileText(storeFile(QStringLiteral("OrvaneApp")) + ".damaged"), QString::fromUtf8(damaged));
    QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, 30000);
}

// Every start saves the list. A store that already holds it as a save writes it is
// left untouched; any other store is written in the saved form.
void tst_DeviceList::startSaveWritesOnlyAStoreThatDiffers_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("untouched");
    QTest::addColumn<QStringList>("names");
    const QByteArray one("1\\deviceIsActive=1\n1\\dyndnsAddress=\n1\\ipaddress=192.168.1.10\n1\\name=Koi\n"
                         "1\\pin=1234\n1\\portnummer=30000\n1\\saveDeviceName=false\n");
    const QByteArray two("2\\deviceIsActive=0\n2\\dyndnsAddress=pond.example.net\n2\\ipaddress=10.0.0.9\n"
                         "2\\name=Filter\n2\\pin=5678\n2\\portnummer=30001\n2\\saveDeviceName=true\n");
    const QStringList both { QStringLiteral("Koi"), QStringLiteral("Filter") };
    const QByteArray head("[DeviceSettingsArray]\n");
    QTest::newRow("saved form") << head + one + two + "size=2\n" << true << both;
    QTest::newRow("no device") << head + "size=0\n" << true << QStringList();
    QTest::newRow("active flag as 01") << head + one + QByteArray(two).replace("deviceIsActive=0", "deviceIsActive=00")
        + "size=2\n" << false << both;
    QTest::newRow("flag as 1") << head + one + QByteArray(two).replace("saveDeviceName=true", "saveDeviceName=1")
        + "size=2\n" << false << both;
    QTest::newRow("unknown key in an element") << head + one + "1\\colour=red\n" + two + "size=2\n" << false << both;
    QTest::newRow("unknown key in the array") << head + one + two + "note=x\nsize=2\n" << false << both;
    QTest::newRow("element past the count") << head + one + two + "size=1\n" << false
        << QStringList { QStringLiteral("Koi") };
    QTest::newRow("count past the elements") << head + one + two + "size=3\n" << false << both;
    QTest::newRow("key missing") << head + QByteArray(one).replace("1\\pin=1234\n", "") + two + "size=2\n"
        << false << both;
    QTest::newRow("equal names") << head + one + QByteArray(two).replace("name=Filter", "name=Koi") + "size=2\n"
        << false << QStringList { QStringLiteral("Koi"), QStringLiteral("Koi_1") };
    QTest::newRow("name read as a list") << head + QByteArray(one).replace("name=Koi", "name=Koi, Carp") + two
        + "size=2\n" << false << QStringList { QString(), QStringLiteral("Filter") };
    // a store cut short before its count is damaged: it lists the devices it holds
    // (tst_DeviceList::partlyReadStoresAreKeptAndListed), and the start saves them
    QTest::newRow("no count") << head + one + two << false << both;
    // An earlier version kept the PINs in the clear: the start seals them.
    QTest::newRow("PINs in the clear") << head + one + two + "size=2\n" << false << both;
}

void tst_DeviceList::startSaveWritesOnlyAStoreThatDiffers()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, untouched);
    QFETCH(QStringList, names);
    // The saved form holds the PINs sealed.
    if (QByteArray(QTest::currentDataTag()) != "PINs in the clear") {
        SecretBox box(SecretBox::defaultKeyFile());
        stored.replace("pin=1234\n", "pin=" + box.seal(QStringLiteral("1234")).toLatin1() + "\n");
        stored.replace("pin=5678\n", "pin=" + box.seal(QStringLiteral("5678")).toLatin1() + "\n");
    }
    writeStoreText(stored);
    const QString path = storeFile(QStringLiteral("OrvaneApp"));
    const QDateTime old(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    {
        Orvane o;
        QCOMPARE(namesOf(ts::devices(o)), names);
    }
    QCOMPARE(QFileInfo(path).lastModified() == old, untouched);
    if (untouched)
        QCOMPARE(storeBytes(), stored);
    // what is stored now reads back as the same list, in the saved form
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
    bool exact = false;
    SecretBox box(SecretBox::defaultKeyFile());
    QCOMPARE(namesOf(readDeviceArray(store, 1000, nullptr, &exact, &box)), names);
    QVERIFY(exact);
}

void tst_DeviceList::pinsNeverReachTheDebugOutput()
{
    const QString pin = QStringLiteral("73915");
    DebugCapture debug;
    storeDevices({ device(QStringLiteral("A"), 1, QStringLiteral("192.168.1.1"), pin) });
    Orvane o;
    add(o, QStringLiteral("B"), pin);
    edit(o, QStringLiteral("B"), QStringLiteral("A"), pin);
    edit(o, QStringLiteral("Ghost"), QStringLiteral("C"), pin);
    o.replaceDeviceConnection(QStringLiteral("A"), QStringLiteral("10.0.0.9"), QStringLiteral("30001"), pin);
    o.replaceDeviceConnection(QStringLiteral("A"), QStringLiteral("10.0.0.9"), QStringLiteral("70000"), pin);
    o.changeDeviceName(QString(), QStringLiteral("A"), QStringLiteral("Koi"));
    o.exportSetting(QStringLiteral("Garden"));
    o.importSetting(QStringLiteral("Garden.ini"));
    o.removeDeviceFromSettings(QStringLiteral("Koi"));
    QVERIFY(!debug.all().contains(pin));
    // kept for the devices: sealed in the store, as typed in the exchange file
    QVERIFY(!fileText(storeFile(QStringLiteral("OrvaneApp"))).contains(pin));
    QVERIFY(fileText(listFolder() + QStringLiteral("Garden.ini")).contains(pin));
}

QTEST_GUILESS_MAIN(tst_DeviceList)
#include "tst_devicelist.moc"
