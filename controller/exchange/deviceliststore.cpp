#include "deviceliststore.h"
#include "orvanelog.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QVariantMap>

#include "devicelistfile.h"
#include "inputcheck.h"
#include "ownerfile.h"
#include "safepath.h"
#include "secretbox.h"
#include "storeguard.h"

namespace {
const QString kAppGroup = QStringLiteral("AppSetting");
const QString kArray = QStringLiteral("DeviceSettingsArray");
const QString kLegacyGroup = QStringLiteral("DEVICES");
} // namespace

DeviceListStore::DeviceListStore(int maxDevices)
    : m_maxDevices(maxDevices)
{
}

// ---------------------------------------------------------------------------
// What the list takes

EntryRefusal DeviceListStore::entryRefusal(const DeviceConnEntry &entry, const QString &keptName)
{
    using namespace inputcheck;
    const EntryRefusal checks[] = {
        { QStringLiteral("pin"), pinRefusal(entry.pin) },
        { QStringLiteral("port"), portRefusal(entry.port) },
        { QStringLiteral("address"), addressRefusal(entry.ipaddress) },
        { QStringLiteral("address"), addressRefusal(entry.dyndnsAddress) },
        { QStringLiteral("name"), entry.name.isEmpty() ? QStringLiteral("empty") : QString() },
        { QStringLiteral("name"), entry.name == keptName ? QString() : deviceNameRefusal(entry.name) },
    };
    for (const EntryRefusal &check : checks) {
        if (check.refused())
            return check;
    }
    return EntryRefusal();
}

QString DeviceListStore::renameRefusal(const QStringList &names, int index, const QString &newName)
{
    // The list is keyed by the name: two devices of one name would make the later one
    // unreachable by name until the next reload renamed it.
    if (newName.isEmpty())
        return QStringLiteral("empty");
    if (newName != names.value(index)) {
        const QString reason = inputcheck::deviceNameRefusal(newName);
        if (!reason.isEmpty())
            return reason;
    }
    QStringList others = names;
    if (index >= 0 && index < others.size())
        others.removeAt(index);
    if (others.contains(newName))
        return QStringLiteral("taken");
    return QString();
}

DeviceConnEntry DeviceListStore::withConnection(const DeviceConnEntry &saved, const QString &address,
                                                const QString &port, const QString &pin)
{
    DeviceConnEntry entry = saved;
    entry.ipaddress = address;
    entry.port = port;
    entry.pin = pin;
    if (!pin.isEmpty())
        entry.unopenedPin.clear();
    return entry;
}

// ---------------------------------------------------------------------------
// The list in the application's store

QList<DeviceConnEntry> DeviceListStore::read(QSettings &store, int *unopenedPins)
{
    int skipped = 0;
    bool exact = false;
    int unopened = 0;
    // PINs are kept sealed in the store; one in the clear is sealed at the next save.
    SecretBox box(SecretBox::defaultKeyFile());
    const QList<DeviceConnEntry> devices = readDeviceArray(store, m_maxDevices, &skipped, &exact, &box, &unopened);
    if (unopenedPins)
        *unopenedPins = unopened;
    if (exact)
        m_storeHolds = devices;
    else
        m_storeHolds.reset();
    if (skipped > 0)
        qCDebug(lcStore) << "Device list holds more devices than device slots; left out:" << skipped;
    return devices;
}

bool DeviceListStore::save(QSettings &store, const QList<DeviceConnEntry> &devices)
{
    // The list as the store already holds it is not written again (every start saves it).
    if (!m_storeHolds || *m_storeHolds != devices) {
        store.remove(kArray);
        SecretBox box(SecretBox::defaultKeyFile());
        writeDeviceArray(store, devices, &box);
        if (devices.isEmpty())
            store.setValue(kArray + QStringLiteral("/size"), 0);
        m_storeHolds = devices;
    }
    syncOwnerOnly(store);
    // A write that failed leaves the file as it was: the next save writes the list again.
    if (store.status() == QSettings::AccessError) {
        m_storeHolds.reset();
        return false;
    }
    return true;
}

void DeviceListStore::migrateLegacy(QSettings &store, QList<DeviceConnEntry> &devices)
{
    bool legacyFound = false;
    const int migrated = appendLegacyDevices(store, devices, m_maxDevices, &legacyFound);
    if (legacyFound) {
        qCDebug(lcStore) << "Devices taken over from the old list:" << migrated;
        clearLegacyDevices(store);
        syncOwnerOnly(store);
    }
}

// ---------------------------------------------------------------------------
// Device-list files

bool DeviceListStore::writeListFile(QSettings &store, const QString &listName)
{
    const QString path = deviceListFilePath(listName);
    if (path.isEmpty()) {
        qCDebug(lcStore) << "List name refused, no list file written:" << listName;
        return false;
    }
    if (!createOwnerOnlyFile(path)) {
        qCDebug(lcStore) << "List file cannot be created:" << path;
        return false;
    }
    // The list file is an exchange file that other installations read: it holds the
    // PINs as they were typed, while the store keeps them sealed. A list file that
    // already holds the store is not written again (every start exports the list);
    // its owner-only mode is kept all the same.
    syncOwnerOnly(store);
    SecretBox box(SecretBox::defaultKeyFile());
    const QVariantMap values = listFileValues(store, box);
    QSettings file(path, QSettings::IniFormat);
    // What an earlier version copied from the store and identifies this installation
    // leaves the file; its other keys stay.
    const QStringList fileKeys = file.allKeys();
    for (const QString &key : fileKeys) {
        if (isInstallationKey(key))
            file.remove(key);
    }
    if (file.status() != QSettings::NoError || !holdsAllValues(values, file)) {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            file.setValue(it.key(), it.value());
    }
    if (!syncOwnerOnly(file)) {
        qCDebug(lcStore) << "List file cannot be written:" << path;
        return false;
    }
    return true;
}

bool DeviceListStore::narrowListFile(const QString &path, const QList<DeviceConnEntry> &devices)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return true;
    QSettings file(path, QSettings::IniFormat);
    QList<DeviceConnEntry> held = readDeviceArray(file, MaxDeviceListEntries);
    bool legacy = false;
    appendLegacyDevices(file, held, MaxDeviceListEntries, &legacy);
    const QStringList names = deviceNames(held);
    QList<DeviceConnEntry> narrowed;
    for (const DeviceConnEntry &d : devices) {
        if (names.contains(d.name))
            narrowed.append(d);
    }
    if (StoreGuard::listFileLosses(held, narrowed).isEmpty())
        return true;
    file.remove(kArray);
    if (legacy)
        clearLegacyDevices(file);
    writeDeviceArray(file, narrowed);
    if (narrowed.isEmpty())
        file.setValue(kArray + QStringLiteral("/size"), 0);
    if (!syncOwnerOnly(file)) {
        qCDebug(lcStore) << "List file cannot be written:" << path;
        return false;
    }
    return true;
}

bool DeviceListStore::exportListFile(QSettings &store, const QString &listName)
{
    const QString path = deviceListFilePath(listName);
    if (path.isEmpty()) {
        qCDebug(lcStore) << "List name refused, no list file written:" << listName;
        return false;
    }
    // The file gets the list as it is now and nothing else: devices of an older list
    // under that name do not linger beyond the element count.
    syncOwnerOnly(store);
    SecretBox box(SecretBox::defaultKeyFile());
    const QVariantMap values = listFileValues(store, box);
    const bool written = replaceOwnerOnlySettingsFile(path, [&values](QSettings &file) {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            file.setValue(it.key(), it.value());
    });
    if (!written)
        qCDebug(lcStore) << "List file cannot be written:" << path;
    return written;
}

QString DeviceListStore::listNameRefusal(const QString &name)
{
    const QString refusal = inputcheck::fileNameRefusal(name);
    if (!refusal.isEmpty())
        return refusal;
    return deviceListFilePath(name).isEmpty() ? inputcheck::InvalidCharacters : QString();
}

bool DeviceListStore::listFileExists(const QString &listName)
{
    const QString path = deviceListFilePath(listName);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool DeviceListStore::startNewList(QSettings &store, const QString &path, const QString &currentListName,
    const QString &fileListName)
{
    // A new list starts without devices; the application's own settings stay.
    m_storeHolds.reset();
    store.remove(kArray);
    store.remove(kLegacyGroup);
    store.setValue(kArray + QStringLiteral("/size"), 0);
    store.setValue(kAppGroup + QStringLiteral("/Listname"), currentListName);
    syncOwnerOnly(store);

    // A file of that name (the shell asks before it replaces one) is written afresh:
    // no device of the older list stays in it.
    SecretBox box(SecretBox::defaultKeyFile());
    const QVariantMap values = listFileValues(store, box);
    const bool written = replaceOwnerOnlySettingsFile(path, [&values, &fileListName](QSettings &file) {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            file.setValue(it.key(), it.value());
        file.setValue(kAppGroup + QStringLiteral("/Listname"), fileListName);
    });
    if (!written)
        qCDebug(lcStore) << "List file cannot be written:" << path;
    return written;
}

ListImportCheck DeviceListStore::checkImport(const QString &fileName)
{
    ListImportCheck check;
    const QString folder = deviceListFolder();
    const QString path = safeChildPath(folder, fileName);
    if (!isRegularFileInside(folder, path)) {
        // missing, a link, a folder or a name that leads elsewhere
        check.kind = QStringLiteral("unreadable");
        check.reason = inputcheck::Unreadable;
        return check;
    }
    const QString sizeRefusal = inputcheck::importFileRefusal(path, inputcheck::MaxListFileBytes);
    if (!sizeRefusal.isEmpty()) {
        check.kind = sizeRefusal;
        check.reason = sizeRefusal;
        return check;
    }
    const QString countRefusal = deviceListCountRefusal(path);
    if (!countRefusal.isEmpty()) {
        check.kind = QStringLiteral("tooManyDevices");
        check.reason = countRefusal;
        return check;
    }
    if (!isReadableDeviceListFile(path)) {
        qCDebug(lcStore) << "List file is damaged or no device list; store left unchanged:" << fileName;
        check.kind = QStringLiteral("unreadable");
        check.reason = inputcheck::Unreadable;
        check.damaged = true;
        return check;
    }
    // Every device of the file must have a PIN and a port that can be sent as
    // they stand; one that cannot refuses the whole file.
    const QString entryRefusal = deviceListEntriesRefusal(path);
    if (!entryRefusal.isEmpty()) {
        check.kind = deviceListNamesRefusal(path).isEmpty() ? QStringLiteral("deviceEntry")
                                                            : QStringLiteral("deviceName");
        check.reason = entryRefusal;
        return check;
    }
    check.path = path;
    return check;
}

void DeviceListStore::importList(QSettings &store, const QString &path)
{
    // The file brings the device list and nothing else: the devices of its array and
    // the lists of the old group. Every other key of the store (the application's own
    // settings, the provisioning host and key, whatever a later version keeps there)
    // stays as it is, and every other key of the file stays out.
    // The devices go in as read and checked: elements beyond the element count and
    // keys an element does not use stay out of the store.
    // The file's PINs stand in the clear; the store gets them sealed.
    QSettings file(path, QSettings::IniFormat);
    const QList<DeviceConnEntry> devices = readDeviceArray(file, MaxDeviceListEntries);
    const QVariantMap legacy = legacyListValues(file);
    const int ignored = foreignListKeyCount(file);
    if (ignored > 0)
        qCDebug(lcStore) << "List import: keys of the file that are not the device list, left out:" << ignored;
    m_storeHolds.reset();
    store.remove(kArray);
    store.remove(kLegacyGroup);
    SecretBox box(SecretBox::defaultKeyFile());
    writeDeviceArray(store, devices, &box);
    if (devices.isEmpty())
        store.setValue(kArray + QStringLiteral("/size"), 0);
    for (auto it = legacy.cbegin(); it != legacy.cend(); ++it)
        store.setValue(it.key(), it.value());
    syncOwnerOnly(store);
}

void DeviceListStore::scanListFolder()
{
    const QDir folder(deviceListFolder());
    if (!folder.exists()) {
        qCDebug(lcStore) << "Speicherort nicht vorhanden";
        return;
    }
    // The files named "*.ini" in any case ("*.INI" too), as a name filter would find
    // them; compared by hand, so a start needs no pattern matching.
    m_listFiles.clear();
    const QStringList files = folder.entryList(QDir::Files, QDir::Unsorted);
    for (const QString &name : files) {
        if (name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
            m_listFiles.append(name);
    }
    for (const QString &name : std::as_const(m_listFiles))
        qCDebug(lcStore) << "Level " << name;
}

bool DeviceListStore::storeHoldsListName(const QByteArray &storeBytes)
{
    bool inGroup = false;
    qsizetype from = 0;
    while (from < storeBytes.size()) {
        const qsizetype end = storeBytes.indexOf('\n', from);
        if (end < 0)
            return false;   // the last line, cut: not whole
        const QByteArray line = storeBytes.mid(from, end - from).trimmed();
        from = end + 1;
        if (line.startsWith('['))
            inGroup = line == "[AppSetting]";
        else if (inGroup && line.startsWith("Listname="))
            return !line.contains('\0');
    }
    return false;
}

QString DeviceListStore::startListName(QSettings &store, const QByteArray &storeBytes, bool damaged,
    const QString &shellRecord, bool *fromStore)
{
    const QString listNameKey = QStringLiteral("AppSetting/Listname");
    *fromStore = store.contains(listNameKey) && (!damaged || storeHoldsListName(storeBytes));
    if (*fromStore) {
        const QString name = store.value(listNameKey).toString();
        return name == QLatin1String("Null") ? QStringLiteral("default") : name;
    }
    if (!shellRecord.isEmpty() && listNameRefusal(shellRecord).isEmpty())
        return shellRecord;
    if (!damaged)
        return QStringLiteral("default");
    const QDir folder(deviceListFolder());
    const QFileInfoList files = folder.entryInfoList({ QStringLiteral("*.ini") }, QDir::Files, QDir::Time);
    for (const QFileInfo &file : files) {
        const QString name = file.completeBaseName();
        if (file.isSymLink() || name.contains(QStringLiteral(" (kept ")) || !listNameRefusal(name).isEmpty())
            continue;
        return name.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0 ? QStringLiteral("default") : name;
    }
    return QStringLiteral("default");
}
