// Saved device list ("DeviceSettingsArray" of the OrvaneApp store) and the
// device-list files in the Documents folder: the slots, which keep the device
// slots, the cursor and the overview in step with the list. Reading and writing
// the store and the files is DeviceListStore's (deviceliststore.h).
//
// Polling mode: saving the list after a change (add, edit, rename, remove,
// enable, disable, move, a name written after a state reply) mirrors it into the
// current list file and leaves the polling mode alone; so does the explicit export.
// Only the creation of a new list switches to single-device reading of the first
// device, as the list popups of the shell expect.
#include "orvane_p.h"
#include "orvanelog.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

#include "devicelistfile.h"
#include "deviceliststore.h"
#include "inputcheck.h"
#include "overviewrow.h"
#include "storeguard.h"

namespace {
// The start's list export runs once the shell has shown its first frame (windowShown),
// or this long after the controller is made when no shell says so: after the first
// frame, which it would otherwise delay.
constexpr int StartListExportDelayMs = 1500;
} // namespace

// ---------------------------------------------------------------------------
// Reading and saving

void Orvane::readDeviceSettingLists()
{
    checkSettingsExist();
    // A list whose last save failed is newer than the store's: it stays as it is, and
    // the next save writes it whole.
    if (!d->deviceListUnsaved) {
        d->deviceSlots.clearSavedEntries();
        // A store that could not be read whole gives the devices that could be read.
        int unopened = 0;
        d->deviceSlots.setSavedEntries(d->listStore->read(*d->orvaneAppStore, &unopened));
        reportUnopenedSecrets(QStringLiteral("pin"), unopened);
    }

    // "Default.ini" in any case ("default.ini", the file of a fresh installation's
    // list name, included): one list name, one file.
    if (!DeviceListStore::listFileExists(QStringLiteral("Default")))
        writeListFile(QStringLiteral("Default"));
}

void Orvane::setDeviceSettingLists()
{
    checkSettingsExist();
    // A save that fails (a full disk, say, or a damaged store of which no copy can be
    // kept yet) is told, and the next change saves the whole list again.
    const QList<DeviceConnEntry> entries = d->deviceSlots.savedEntries();
    if (!d->listStore->holds(entries) && !mayWriteStore(false, QStringLiteral("deviceList"))) {
        d->deviceListUnsaved = true;
        return;
    }
    // A crash between the two writes leaves the list file as it was: so the file drops
    // (or changes) what the list drops or changes first, and takes what it adds after the
    // store. A start that compares them then never finds a device the user deleted in
    // the file alone, nor an old value of a device the user changed.
    if (!d->deferListExport && !d->listStore->holds(entries)) {
        const QString path = deviceListFilePath(d->settingsListName);
        d->storeGuard->keepBeforeReplacing(path);
        if (d->storeGuard->mayReplaceListFile(path, false))
            d->listStore->narrowListFile(path, entries);
    }
    const bool saved = d->listStore->save(*d->orvaneAppStore, entries);
    d->deviceListUnsaved = !flushStores(QStringLiteral("deviceList")) || !saved;
    if (d->deferListExport) {
        if (!d->listExportPending) {
            d->listExportPending = true;
            QTimer::singleShot(StartListExportDelayMs, this, &Orvane::runPendingListExport);
        }
        return;
    }
    d->listExportPending = false;
    writeListFile(d->settingsListName);
}

// The window has shown its first frame: the start's list export, held back for it,
// runs on the next turn of the event loop.
void Orvane::windowShown()
{
    if (d->listExportPending)
        QTimer::singleShot(0, this, &Orvane::runPendingListExport);
}

void Orvane::runPendingListExport()
{
    if (!d->listExportPending)
        return;
    d->listExportPending = false;
    writeListFile(d->settingsListName, true);
}

void Orvane::readMigrateSettings()
{
    checkSettingsExist();
    // A list name the name rule refuses (a quote never closed swallows the rest of the
    // file into it) is damage of the store, told as such; the list file keeps the name
    // last used: the name's first line when the rule takes it, else the default. (An
    // empty name stays as an earlier version left it.)
    if (!d->settingsListName.isEmpty() && !DeviceListStore::listNameRefusal(d->settingsListName).isEmpty()) {
        d->storeGuard->look(StoreGuard::DeviceList, *d->orvaneAppStore, true);
        const QString firstLine = d->settingsListName.section(QLatin1Char('\n'), 0, 0);
        d->settingsListName = DeviceListStore::listNameRefusal(firstLine).isEmpty() ? firstLine
                                                                                      : QStringLiteral("default");
        if (!d->storeGuard->held(StoreGuard::DeviceList) && mayWriteStore(false)) {
            d->orvaneAppStore->setValue(QStringLiteral("AppSetting/Listname"), d->settingsListName);
            flushStores();
        }
    }
    // No list file is replaced where that loses a device of it: the guard compares each
    // file with the list read here, devices of the old group included.
    {
        QList<DeviceConnEntry> read = d->deviceSlots.savedEntries();
        appendLegacyDevices(*d->orvaneAppStore, read, MaxDeviceListEntries);
        d->storeGuard->setStartList(read);
    }
    if (d->storeGuard->held(StoreGuard::DeviceList)) {
        qCDebug(lcStore) << "Damaged device list store could not be copied; nothing migrated";
        return;
    }
    QList<DeviceConnEntry> saved = d->deviceSlots.savedEntries();
    d->listStore->migrateLegacy(*d->orvaneAppStore, saved);
    d->deviceSlots.setSavedEntries(saved);
    d->deferListExport = true;
    setDeviceSettingLists();
    d->deferListExport = false;
}

void Orvane::setSettingList(QString key)
{
    if (key.contains(QLatin1String("DeviceIsActiveList")))
        setDeviceSettingLists();
}

// ---------------------------------------------------------------------------
// Changes of the list

void Orvane::addDeviceToSettings(QString ipAddress, QString deviceName, QString dyndnsaddress,
    QString dyndnsport, QString devicePin, bool nameSchreiben, bool changeDeviceSettings,
    QString alterName)
{
    DeviceConnEntry entry;
    entry.ipaddress = ipAddress;
    entry.port = dyndnsport;
    entry.dyndnsAddress = dyndnsaddress;
    entry.pin = devicePin;
    entry.name = deviceName;
    entry.deviceIsActive = 1;
    entry.saveDeviceName = nameSchreiben;
    // Refused before anything is saved.
    const EntryRefusal refusal = DeviceListStore::entryRefusal(entry, changeDeviceSettings ? alterName : QString());
    if (refusal.refused()) {
        refuseInput("addDeviceToSettings", refusal.field, refusal.reason);
        return;
    }

    readDeviceSettingLists();

    if (!changeDeviceSettings) {
        if (d->deviceSlots.savedCount() >= DeviceSlotCount) {
            qCDebug(lcStore) << "Device list is full; device not added";
            emit deviceListFull(DeviceSlotCount);
            return;
        }
        entry.name = ::uniqueDeviceName(deviceName, deviceNames(d->deviceSlots.savedEntries()));
        d->deviceSlots.appendSavedEntry(entry);
        // nothing heard from the device just added
        d->forgetAnswer(this, entry.name);
    } else {
        // The edited device is the one saved under its old name; a new name that
        // another device already has gets a suffix instead of replacing that device.
        const int index = getIndexOfDeviceName(alterName);
        if (index < 0) {
            qCDebug(lcStore) << "Edited device is not in the list:" << alterName;
            return;
        }
        QStringList others = deviceNames(d->deviceSlots.savedEntries());
        others.removeAt(index);
        entry.name = ::uniqueDeviceName(deviceName, others);
        // A sealed PIN that did not open stays until a PIN is typed anew.
        if (entry.pin.isEmpty())
            entry.unopenedPin = d->deviceSlots.entry(index).unopenedPin;
        d->deviceSlots.entry(index) = entry;
        d->deviceSlots[index].history = DeviceHistoryStruct();
        // What the device answered under its old entry (its name, address, PIN) is not
        // its answer now.
        d->forgetAnswer(this, alterName);
        d->forgetAnswer(this, entry.name);
        // Its queued commands (and a job of it) go by the new name, as with a rename.
        d->scheduler.renameCommandDevice(index, entry.name);
    }
    if (entry.saveDeviceName)
        d->namesWritten.remove(nameWriteKey(entry));
    setDeviceSettingLists();
    d->scheduler.setCursor(0);
}

// Renames the device saved as deviceNameAlt. An empty name or the name of another saved
// device (names compare case-sensitively) is refused through inputRefused ("name",
// "empty" / "taken") and nothing changes; an unknown deviceNameAlt changes nothing and
// refuses nothing.
void Orvane::changeDeviceName(QString ipAddress, QString deviceNameAlt, QString deviceName)
{
    Q_UNUSED(ipAddress)
    const int index = getIndexOfDeviceName(deviceNameAlt);
    if (index < 0)
        return;
    const QString reason = DeviceListStore::renameRefusal(deviceNames(d->deviceSlots.savedEntries()), index, deviceName);
    if (!reason.isEmpty()) {
        refuseInput("changeDeviceName", QStringLiteral("name"), reason);
        return;
    }
    d->deviceSlots.entry(index).name = deviceName;
    d->scheduler.renameCommandDevice(index, deviceName);
    d->forgetAnswer(this, deviceNameAlt);
    setDeviceSettingLists();
}

// Replaces the address, port and PIN of the device saved as `deviceName`, in its place in
// the list; its name and the rest of its entry (DynDNS host, switch, a name still to be
// written) stay. A value the list does not take is refused through inputRefused as a
// save refuses it, and nothing changes; an unknown name changes nothing.
void Orvane::replaceDeviceConnection(QString deviceName, QString ipAddress, QString port, QString devicePin)
{
    const int index = getIndexOfDeviceName(deviceName);
    if (index < 0) {
        qCDebug(lcStore) << "Device whose connection is to be replaced is not in the list:" << deviceName;
        return;
    }
    const DeviceConnEntry entry = DeviceListStore::withConnection(d->deviceSlots.entry(index), ipAddress, port, devicePin);
    const EntryRefusal refusal = DeviceListStore::entryRefusal(entry, entry.name);
    if (refusal.refused()) {
        refuseInput("replaceDeviceConnection", refusal.field, refusal.reason);
        return;
    }
    d->deviceSlots.entry(index) = entry;
    // the events read from the old address may be another device's, and so may its answers
    d->deviceSlots[index].history = DeviceHistoryStruct();
    d->forgetAnswer(this, entry.name);
    setDeviceSettingLists();
}

// The name under which a save of `deviceName` keeps the device (the list's unique-name
// rule): the name itself when it is free, else the name, "_" and the smallest free
// number. `alterName` is the device being edited (its own name does not count as taken);
// empty or unknown for a device being added.
QString Orvane::uniqueDeviceName(QString deviceName, QString alterName)
{
    QStringList taken = deviceNames(d->deviceSlots.savedEntries());
    const int index = alterName.isEmpty() ? -1 : getIndexOfDeviceName(alterName);
    if (index >= 0)
        taken.removeAt(index);
    return ::uniqueDeviceName(deviceName, taken);
}

void Orvane::removeDeviceFromSettings(QString ipAddress)
{
    const int index = getIndexOfDeviceName(ipAddress);
    if (index < 0)
        return;
    // A pause of all feeders ends with the list it was started on: a device it still
    // had to pause is named in its result, also the one removed now.
    endFeederRun();
    const QString removedName = d->deviceSlots.entry(index).name;
    removeDeviceData(index);
    d->forgetAnswer(this, removedName);
    retagQueuedCommands(index, -1);
    setDeviceSettingLists();
    d->scheduler.setCursor(0);
    d->selectedDeviceIndex = 0;
    const int first = firstEnabledDeviceFrom(0);
    if (first >= 0) {
        d->scheduler.setCursor(first);
        d->selectedDeviceIndex = first;
    }
    // A job of another device still runs: the cursor stays on that device until its
    // end, so its reply is stored with it.
    if (d->scheduler.busy() && d->scheduler.jobDeviceKnown() && d->scheduler.jobDevice() >= 0)
        d->scheduler.setCursor(d->scheduler.jobDevice());
    forgetShownOverviewRows();
    emit refreshDeviceOverviewList();
}

void Orvane::enableDisableDevice(QString ipAddress)
{
    const int index = getIndexOfDeviceName(ipAddress);
    if (index < 0)
        return;
    d->scheduler.setNextRead(index);
    DeviceSlot &slot = d->deviceSlots[index];
    DeviceConnEntry &entry = slot.entry;
    if (entry.deviceIsActive != 0) {
        entry.deviceIsActive = 0;
        slot.record.set(&DeviceStruct::reachCount, 0);
        slot.wlanStatus = 0;
    } else {
        entry.deviceIsActive = 1;
        if (!d->scheduler.busy()) {
            d->readAgainAfterReply = false;
            d->scheduler.setNextReadPending(false);
        } else if (cursor() > index) {
            // Poll the device just enabled right after the current reply.
            d->readAgainAfterReply = true;
            d->scheduler.setNextReadPending(true);
        }
    }
    setDeviceSettingLists();
    forgetShownOverviewRows();
    emit refreshDeviceOverviewList();
}

void Orvane::swapDevices(int from, int to)
{
    endFeederRun();
    swapDeviceData(from, to);
    retagQueuedCommands(from, to);
    setDeviceSettingLists();
    forgetShownOverviewRows();
    emit changeListReihenfolge(from, to);
}

void Orvane::swapDeviceData(int from, int to)
{
    // The whole device moves: saved entry, record, history and status entries.
    d->deviceSlots.swapItemsAt(from, to);
    // The cursor, the shown device and a running job follow their device, so a
    // reply on the wire lands in the record of the device that was asked.
    d->scheduler.followDeviceSwap(from, to);
    d->selectedDeviceIndex = PollScheduler::swappedIndex(d->selectedDeviceIndex, from, to);
    if (d->sensorHistoryDevice >= 0)
        d->sensorHistoryDevice = PollScheduler::swappedIndex(d->sensorHistoryDevice, from, to);
}

void Orvane::removeDeviceData(int index)
{
    // The whole device leaves; the slot count stays, the freed last slot starts anew.
    d->deviceSlots.removeDevice(index);
    // A job for the removed device has no device any more: its reply is dropped.
    d->scheduler.followDeviceRemoval(index);
    if (d->sensorHistoryDevice >= 0)
        d->sensorHistoryDevice = PollScheduler::indexAfterRemoval(d->sensorHistoryDevice, index);
}

void Orvane::sortiereHoch(QString ipAddress)
{
    const int index = getIndexOfDeviceName(ipAddress);
    if (index > 0 && index < d->deviceSlots.savedCount())
        swapDevices(index, index - 1);
}

void Orvane::sortiereRunter(QString ipAddress)
{
    const int index = getIndexOfDeviceName(ipAddress);
    if (index >= 0 && index < d->deviceSlots.savedCount() - 1)
        swapDevices(index, index + 1);
}

void Orvane::setSavedDevicesToList()
{
    readDeviceSettingLists();
    const int count = d->deviceSlots.savedCount();
    for (int i = 0; i < count; ++i) {
        const DeviceSlot &slot = d->deviceSlots.at(i);
        const QVariantMap row = overviewrow::savedDeviceRow(slot.entry, &slot.record.get(), &slot.serialNumber,
                                                            &slot.pinStatus, &slot.deviceStatus, slot.asked);
        const int fw = slot.record->fw;
        forgetShownOverviewRow(i);
        emit addDeviceToOverviewList(row, fw, i, count);
    }
}

// ---------------------------------------------------------------------------
// Device-list files

// Writes the whole OrvaneApp store into the list file of `listName` without touching
// the polling mode. False (and a debug line) when the name is refused, the file cannot
// be written, or the store guard keeps it from the start's export (`startExport`).
bool Orvane::writeListFile(const QString &listName, bool startExport)
{
    checkSettingsExist();
    const QString path = deviceListFilePath(listName);
    d->storeGuard->keepBeforeReplacing(path);
    if (!d->storeGuard->mayReplaceListFile(path, startExport)) {
        qCDebug(lcStore) << "List file holds devices the list lacks; left as it is";
        return false;
    }
    const bool written = d->listStore->writeListFile(*d->orvaneAppStore, listName);
    if (written)
        d->storeGuard->listFileHoldsList(path);
    return written;
}

void Orvane::exportSetting(QString SettingsName)
{
    exportListFile(SettingsName);
}

// The export of the list name popup with its result: the current list is written afresh
// into the list file of `SettingsName` (an existing file of that name, in any case, is
// replaced as a whole); the polling goes on as it was. False when the name is refused or
// the file cannot be written (an existing file then stays as it was); a name
// fileNameRefusal refuses is also told through inputRefused ("deviceList").
bool Orvane::exportListFile(QString SettingsName)
{
    // A name of nothing but blanks, or one with a character that shows nothing or
    // breaks the line, names no list file.
    const QString refusal = inputcheck::fileNameRefusal(SettingsName);
    if (!refusal.isEmpty()) {
        refuseInput("exportListFile", QStringLiteral("deviceList"), refusal);
        return false;
    }
    // The polling mode stays: every enabled device is read on as before.
    checkSettingsExist();
    const bool written = d->listStore->exportListFile(*d->orvaneAppStore, SettingsName);
    if (written)
        d->storeGuard->listFileHoldsList(deviceListFilePath(SettingsName));
    return written;
}

// True when the list folder holds a list file of `listName` (its name compared without
// regard to case, as the export and the new list find it).
bool Orvane::listFileExists(QString listName)
{
    return DeviceListStore::listFileExists(listName);
}

// Starts a new, empty list of that name and writes its list file; a name fileNameRefusal
// refuses changes nothing and is told through inputRefused ("deviceList").
void Orvane::createNewSetting(QString SettingsName, QString DateiEndung)
{
    qCDebug(lcStore) << "Speichere Einstellungen Neue Liste: " << SettingsName;
    const QString refusal = inputcheck::fileNameRefusal(SettingsName);
    if (!refusal.isEmpty()) {
        refuseInput("createNewSetting", QStringLiteral("deviceList"), refusal);
        return;
    }
    const QString path = deviceListFilePath(SettingsName, DateiEndung);
    if (path.isEmpty()) {
        qCDebug(lcStore) << "List name refused, no new list created:" << SettingsName;
        return;
    }
    checkSettingsExist();
    if (!mayWriteStore(false, QStringLiteral("deviceList")))
        return;
    endFeederRun();
    d->deviceSlots.clearSavedEntries();
    // Nothing of the devices of the list before is kept for those added to the new one.
    recreateDeviceSlots();
    d->deviceListUnsaved = false;
    if (d->listStore->startNewList(*d->orvaneAppStore, path, d->settingsListName, SettingsName))
        d->storeGuard->listFileHoldsList(path);

    resetDeviceState();
    setSavedDevicesToList();
    stopReadAllDevices();
}

void Orvane::recreateDeviceSlots()
{
    // Fresh slots for every device; the saved entries stay where they are.
    d->deviceSlots.recreate(DeviceSlotCount);
    d->forgetAllAnswers(this);
}

// Loads the devices of the list file `SettingsName` into the current list and saves it.
// False when the file is refused (told through listImportRefused and inputRefused) or
// the store cannot be written.
bool Orvane::importSetting(QString SettingsName)
{
    const ListImportCheck check = DeviceListStore::checkImport(SettingsName);
    if (!check.accepted()) {
        emit listImportRefused(SettingsName, check.kind, MaxDeviceListEntries);
        if (check.damaged)
            emit inputRefused(QStringLiteral("deviceList"), check.reason);
        else
            refuseInput("importSetting", QStringLiteral("deviceList"), check.reason);
        return false;
    }
    checkSettingsExist();
    if (!mayWriteStore(false, QStringLiteral("deviceList")))
        return false;
    endFeederRun();
    recreateDeviceSlots();
    d->deviceListUnsaved = false;
    qCDebug(lcStore) << "Settings exist";
    // A store that could not be read whole keeps what could be read (its file's bytes
    // were kept beside it): the import replaces its devices only.
    d->listStore->importList(*d->orvaneAppStore, check.path);
    d->storeGuard->listFileHoldsList(deviceListFilePath(QFileInfo(check.path).completeBaseName()));

    setSavedDevicesToList();
    resetDeviceState();
    return true;
}

// The notice of listFileKept: loads the devices of the list file kept at the start (from
// its copy, or from the file while it still holds them) as the list import does. False
// when nothing was kept or it cannot be loaded.
bool Orvane::restoreKeptList()
{
    const QString source = d->storeGuard ? d->storeGuard->keptListSource() : QString();
    if (source.isEmpty() || !importSetting(QFileInfo(source).fileName()))
        return false;
    d->storeGuard->keptListLoaded();
    return true;
}

void Orvane::getSteuerungenFileList()
{
    d->listStore->scanListFolder();
}

void Orvane::retagQueuedCommands(int from, int to)
{
    // Queued commands are tagged with the list index of their device; keep each one with
    // its device when the list changes. to < 0: the device at from was removed.
    if (to >= 0) {
        d->scheduler.swapCommandDevices(from, to);
        return;
    }
    const bool hadCommands = !d->scheduler.queueEmpty();
    if (d->scheduler.dropCommandsOfDevice(from) > 0)
        qCDebug(lcStore) << "Queued commands dropped: their device was removed from the list";
    if (hadCommands && d->scheduler.queueEmpty())
        emit cmdBufferEmpty();
}
