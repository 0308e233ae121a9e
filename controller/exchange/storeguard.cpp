#include "storeguard.h"
#include "orvanelog.h"

#include <algorithm>

#include <QDateTime>
#include <QDir>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "damagedcopy.h"
#include "devicelistfile.h"
#include "ownerfile.h"
#include "settingsarray.h"

namespace {

// Most elements of an array written back whole: more than any reader takes.
constexpr int MaxElements = 100000;

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True when the last line of `bytes` that is a section or a key is a section: the
// settings library writes no section without a key under it, so the file was cut there.
bool endsInASectionLine(const QByteArray &bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QByteArray line = it->trimmed();
        if (line.startsWith('[') && line.endsWith(']') && line.size() > 2)
            return true;
        if (line.indexOf('=') > 0)
            return false;
    }
    return false;
}

} // namespace

StoreGuard::StoreGuard(QObject *parent)
    : QObject(parent)
{
    m_state[DeviceList].kind = QStringLiteral("deviceList");
    m_state[DeviceList].emptyIsDamage = true;
    m_state[DeviceList].arrays = { { QStringLiteral("DeviceSettingsArray"), QStringLiteral("name") } };
    m_state[Settings].kind = QStringLiteral("settings");
    m_state[Settings].arrays = { { QStringLiteral("WlanSettingsArray"), QStringLiteral("ssid") },
        { QStringLiteral("AlarmArray"), QStringLiteral("zeitstempel") } };
}

bool StoreGuard::damagedBytes(const QByteArray &bytes)
{
    if (bytes.isEmpty() || bytes.contains('\0') || !bytes.endsWith('\n'))
        return true;
    for (const QByteArray &raw : bytes.split('\n')) {
        const QByteArray line = raw.trimmed();
        const bool section = line.startsWith('[') && line.endsWith(']') && line.size() > 2;
        const bool key = line.indexOf('=') > 0;
        if (section || key)
            return false;
    }
    return true;
}

void StoreGuard::look(Store which, QSettings &store, bool alsoDamaged)
{
    // The settings library reports a file it could not read whole once, when it first
    // reads it; what it could read goes on being used, and its next write drops the
    // rest. So the file's bytes are kept first, before anything is written. A file it
    // reads without an error may still have lost part of a list (a quote never closed
    // swallows the rest of the file, a file cut short lacks the element count), or be
    // no settings file at all: that is damage too. A write that failed is not.
    State &state = m_state[which];
    const bool fileBacked = isFileBacked(store);
    const QString path = store.fileName();
    const QFileInfo file(path);
    const bool firstLook = !state.looked;
    if (!state.looked) {
        state.looked = true;
        state.missingAtStart = fileBacked && !file.exists();
    }
    if (state.damaged)
        return;
    bool broken = alsoDamaged || store.status() == QSettings::FormatError;
    if (!broken) {
        const QString fileState = !fileBacked ? QStringLiteral("-")
            : file.exists() ? QString::number(file.size()) + QLatin1Char('/')
                    + QString::number(file.lastModified().toMSecsSinceEpoch())
                            : QString();
        if (fileState == state.fileState)
            return;
        state.fileState = fileState;
        const QByteArray bytes = fileBacked ? fileBytes(path) : QByteArray();
        // A missing file is a first start, not damage. A file of no byte is what the
        // start makes (owner-only before its first write): damage only where the store
        // was there at the start and is written at every start (the device list).
        const bool ownEmpty = file.size() == 0 && (state.missingAtStart || !state.emptyIsDamage);
        broken = fileBacked && file.exists() && !ownEmpty && damagedBytes(bytes);
        // a store found at the start that lost its arrays: cut short before them
        broken = broken || (firstLook && fileBacked && !state.missingAtStart && file.size() > 0
                               && (lacksItsArrays(which, store) || endsInASectionLine(bytes)));
        for (const QPair<QString, QString> &array : std::as_const(state.arrays))
            broken = broken || settingsarray::readInPart(store, array.first, array.second, bytes);
        if (!broken)
            return;
    }
    state.damaged = true;
    // A file of no byte holds nothing to keep; any other is kept before anything is
    // written into it.
    state.held = fileBacked && file.size() > 0;
    if (state.held && keepCopy(state, path))
        return;
    qCDebug(lcStore) << "Settings store cannot be read whole, no copy kept:" << path;
    QMetaObject::invokeMethod(this, [this, kind = state.kind, path]() { emit storeDamaged(kind, path, QString()); },
        Qt::QueuedConnection);
}

bool StoreGuard::keepCopy(State &state, const QString &path)
{
    const QString copy = damagedcopy::keepCopy(path);
    if (copy.isEmpty())
        return false;
    state.held = false;
    qCDebug(lcStore) << "Settings store cannot be read whole:" << path << "kept as:" << copy;
    // Told once the operation (the controller's start, say) has returned, so that the
    // shell that made the controller hears it too.
    QMetaObject::invokeMethod(this, [this, kind = state.kind, path, copy]() { emit storeDamaged(kind, path, copy); },
        Qt::QueuedConnection);
    return true;
}

void StoreGuard::tellUnsaved(State &state, const QString &kind, const QString &path)
{
    if (state.failed.contains(kind))
        return;
    state.failed.insert(kind);
    qCDebug(lcStore) << "Settings store cannot be written:" << path;
    QMetaObject::invokeMethod(this, [this, kind, path]() { emit saveFailed(kind, path); }, Qt::QueuedConnection);
}

void StoreGuard::writeArraysWhole(const State &state, QSettings &store)
{
    // Every array as it was read, with its count, an array of which nothing was read too
    // (the store was cut before it, or left its section line only): the next start finds
    // the store whole.
    for (const QPair<QString, QString> &array : state.arrays) {
        const QList<QVariantMap> elements = settingsarray::read(store, array.first, MaxElements, nullptr, array.second);
        settingsarray::write(store, array.first, elements);
        if (elements.isEmpty())
            store.setValue(array.first + QStringLiteral("/size"), 0);
    }
}

bool StoreGuard::mayWrite(Store which, QSettings &store, const QString &kind)
{
    State &state = m_state[which];
    if (!state.damaged)
        return true;
    const QString path = store.fileName();
    // nothing is written into a damaged file before its bytes are kept
    if (state.held && !keepCopy(state, path)) {
        qCDebug(lcStore) << "Damaged settings store could not be copied; the change is not saved";
        tellUnsaved(state, kind, path);
        return false;
    }
    if (!state.healed) {
        state.healed = true;
        writeArraysWhole(state, store);
    }
    // what was changed while the store was held, until a flush of it works
    for (auto it = state.heldValues.cbegin(); it != state.heldValues.cend(); ++it)
        store.setValue(it.key(), it.value());
    state.heldValuesWritten = true;
    if (state.heldWriter)
        state.heldWriter(store);
    return true;
}

bool StoreGuard::flush(Store which, QSettings &store, const QString &kind)
{
    State &state = m_state[which];
    // a store that takes no write has nothing written to flush
    if (state.held)
        return false;
    syncOwnerOnly(store);
    if (store.status() != QSettings::AccessError) {
        state.failed.clear();
        if (state.heldValuesWritten)
            state.heldValues.clear();
        state.heldValuesWritten = false;
        return true;
    }
    state.heldValuesWritten = false;
    tellUnsaved(state, kind, store.fileName());
    return false;
}

bool StoreGuard::healAtStart(Store which, QSettings &store)
{
    State &state = m_state[which];
    if (!state.damaged || state.held || state.healed || !isFileBacked(store))
        return false;
    if (!mayWrite(which, store, state.kind) || !flush(which, store, state.kind))
        return false;
    // A store of which nothing could be read writes nothing back: its file is made
    // afresh from what it holds, so that the next start does not find the damage again.
    const QString path = store.fileName();
    const QByteArray bytes = fileBytes(path);
    const bool ownEmpty = bytes.isEmpty() && !state.emptyIsDamage;
    if (!ownEmpty && damagedBytes(bytes)) {
        const QStringList keys = store.allKeys();
        replaceOwnerOnlySettingsFile(path, [&store, &keys](QSettings &fresh) {
            for (const QString &key : keys)
                fresh.setValue(key, store.value(key));
        });
    }
    return true;
}

void StoreGuard::holdValue(Store which, const QString &key, const QVariant &value)
{
    m_state[which].heldValues.insert(key, value);
}

bool StoreGuard::heldValue(Store which, const QString &key, QVariant *value) const
{
    const auto it = m_state[which].heldValues.constFind(key);
    if (it == m_state[which].heldValues.cend())
        return false;
    if (value)
        *value = it.value();
    return true;
}

void StoreGuard::setHeldWriter(Store which, std::function<void(QSettings &)> writer)
{
    m_state[which].heldWriter = std::move(writer);
}

bool StoreGuard::lacksItsArrays(Store which, QSettings &store)
{
    const QStringList groups = store.childGroups();
    // Every start saves the device list with its count, an empty one too; a Wi-Fi save
    // writes its values ("WLAN/AuthMode", "WLAN/DNSMode", "WLAN/Password", "WLAN/SSID")
    // and then the profiles. (The provisioning's values, "WLAN/ssid" ..., come without
    // profiles.)
    if (which == DeviceList)
        return !groups.contains(QStringLiteral("DeviceSettingsArray")) && !groups.contains(QStringLiteral("DEVICES"));
    bool saved = false;
    for (const char *key : { "WLAN/AuthMode", "WLAN/DNSMode", "WLAN/Password", "WLAN/SSID" })
        saved = saved || store.contains(QLatin1String(key));
    return saved && !groups.contains(QStringLiteral("WlanSettingsArray"));
}

QStringList StoreGuard::listFileLosses(const QList<DeviceConnEntry> &file, const QList<DeviceConnEntry> &list)
{
    QHash<QString, const DeviceConnEntry *> byName;
    for (const DeviceConnEntry &entry : list)
        byName.insert(entry.name, &entry);
    QStringList lost;
    for (const DeviceConnEntry &entry : file) {
        const DeviceConnEntry *there = byName.value(entry.name);
        // a PIN that did not open is an empty PIN in the list: the file's is lost
        const bool same = there && there->ipaddress == entry.ipaddress && there->dyndnsAddress == entry.dyndnsAddress
            && there->port == entry.port && there->pin == entry.pin
            && (there->deviceIsActive != 0) == (entry.deviceIsActive != 0);
        if (!same)
            lost.append(entry.name);
    }
    return lost;
}

QString StoreGuard::keptListName(const QString &fileName, const QDate &date, int n)
{
    const QFileInfo file(fileName);
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    return file.completeBaseName() + QStringLiteral(" (kept ") + date.toString(Qt::ISODate) + QLatin1Char(')')
        + (n > 1 ? QLatin1Char(' ') + QString::number(n) : QString()) + suffix;
}

bool StoreGuard::isKeptListOf(const QString &fileName, const QString &listFileName)
{
    const QFileInfo list(listFileName);
    const QString head = list.completeBaseName() + QStringLiteral(" (kept ");
    if (!fileName.startsWith(head, Qt::CaseInsensitive))
        return false;
    const QString rest = fileName.mid(head.size());
    // "<date>)<suffix>" or "<date>) <n><suffix>"
    const QDate date = QDate::fromString(rest.left(10), Qt::ISODate);
    if (!date.isValid() || rest.mid(10, 1) != QLatin1String(")"))
        return false;
    QString tail = rest.mid(11);
    const QString suffix = list.suffix().isEmpty() ? QString() : QLatin1Char('.') + list.suffix();
    if (!tail.endsWith(suffix, Qt::CaseInsensitive))
        return false;
    tail.chop(suffix.size());
    if (tail.isEmpty())
        return true;
    bool number = false;
    return tail.startsWith(QLatin1Char(' ')) && tail.mid(1).toInt(&number) > 1 && number;
}

void StoreGuard::setStartList(const QList<DeviceConnEntry> &devices)
{
    if (m_startListKnown)
        return;
    m_startListKnown = true;
    m_startList = devices;
    offerOldKeptLists();
}

QString StoreGuard::keptCopyHolding(const QDir &folder, const QString &listFileName, const QString &path)
{
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        if (isKeptListOf(name, listFileName) && sameFileBytes(path, folder.filePath(name)))
            return folder.filePath(name);
    }
    return QString();
}

int StoreGuard::keptCopiesOfDay(const QDir &folder, const QString &listFileName, const QDate &day)
{
    const QString head = QFileInfo(listFileName).completeBaseName() + QStringLiteral(" (kept ")
        + day.toString(Qt::ISODate) + QLatin1Char(')');
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    return int(std::count_if(names.cbegin(), names.cend(), [&](const QString &name) {
        return name.startsWith(head, Qt::CaseInsensitive) && isKeptListOf(name, listFileName);
    }));
}

void StoreGuard::offerOldKeptLists()
{
    const QDir folder(deviceListFolder());
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QHash<QString, int> oldOfDay;   // old copies of a list file and day looked at so far
    for (const QString &name : names) {
        // "<list file>.kept" or "<list file>.kept-<n>"
        const int at = int(name.lastIndexOf(QLatin1String(".kept")));
        const QString rest = at < 0 ? QString() : name.mid(at + 5);
        bool number = rest.isEmpty();
        if (rest.startsWith(QLatin1Char('-')))
            rest.mid(1).toInt(&number);
        const QString listFileName = at < 0 ? QString() : name.left(at);
        const QFileInfo old(folder.filePath(name));
        if (!number || !listFileName.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive) || old.isSymLink())
            continue;
        const QDate day = old.lastModified().date();
        const int nth = ++oldOfDay[listFileName.toLower() + QLatin1Char('/') + day.toString(Qt::ISODate)];
        // offered at an earlier start
        if (!keptCopyHolding(folder, listFileName, old.filePath()).isEmpty()
            || keptCopiesOfDay(folder, listFileName, day) >= nth)
            continue;
        const QString copy = damagedcopy::keepCopyAs(old.filePath(),
            [&folder, &listFileName, &day](int n) { return folder.filePath(keptListName(listFileName, day, n)); });
        qCDebug(lcStore) << "List kept by an earlier version offered as:" << copy;
        if (copy.isEmpty())
            continue;
        int devices = 0;
        {
            QSettings file(copy, QSettings::IniFormat);
            QList<DeviceConnEntry> held = readDeviceArray(file, MaxDeviceListEntries);
            appendLegacyDevices(file, held, MaxDeviceListEntries);
            devices = int(held.size());
        }
        QMetaObject::invokeMethod(
            this, [this, path = old.filePath(), copy, devices]() { emit oldKeptListOffered(path, copy, devices); },
            Qt::QueuedConnection);
    }
}

StoreGuard::ListFile StoreGuard::lookAtListFile(const QString &path)
{
    ListFile look;
    if (!QFileInfo(path).isFile())
        return look;
    QList<DeviceConnEntry> devices;
    {
        QSettings file(path, QSettings::IniFormat);
        devices = readDeviceArray(file, MaxDeviceListEntries);
        appendLegacyDevices(file, devices, MaxDeviceListEntries);
    }
    const QStringList lost = listFileLosses(devices, m_startList);
    if (lost.isEmpty())
        return look;
    look.guarded = true;
    m_keptPath = path;
    // Told whenever the file holds more than the list: a copy of these very bytes kept
    // already (at an earlier loss, loaded since, or by an earlier version) is the copy,
    // and no second one is made.
    const QFileInfo file(path);
    const QDir folder = file.absoluteDir();
    look.copy = keptCopyHolding(folder, file.fileName(), path);
    if (look.copy.isEmpty()) {
        const QDate today = QDate::currentDate();
        look.copy = damagedcopy::keepCopyAs(
            path, [&folder, &file, &today](int n) { return folder.filePath(keptListName(file.fileName(), today, n)); });
    }
    m_keptCopy = look.copy;
    qCDebug(lcStore) << "List file holds devices the list lacks or holds otherwise; kept as:" << look.copy;
    const QString listName = file.completeBaseName();
    QMetaObject::invokeMethod(
        this,
        [this, listName, path, copy = look.copy, devices = int(devices.size()), listDevices = int(m_startList.size()),
            lost]() { emit listFileKept(listName, path, copy, devices, listDevices, lost); },
        Qt::QueuedConnection);
    return look;
}

void StoreGuard::keepBeforeReplacing(const QString &path)
{
    if (!m_startListKnown || path.isEmpty())
        return;
    auto it = m_listFiles.find(path);
    if (it == m_listFiles.end())
        it = m_listFiles.insert(path, lookAtListFile(path));
    ListFile &look = it.value();
    if (!look.guarded || !look.copy.isEmpty())
        return;
    // no copy could be kept: tried again at every write
    const QFileInfo file(path);
    const QDate today = QDate::currentDate();
    look.copy = damagedcopy::keepCopyAs(path, [&file, &today](int n) {
        return file.absoluteDir().filePath(keptListName(file.fileName(), today, n));
    });
    if (path == m_keptPath && m_keptCopy.isEmpty())
        m_keptCopy = look.copy;
}

bool StoreGuard::mayReplaceListFile(const QString &path, bool startExport) const
{
    if (!m_startListKnown || path.isEmpty())
        return true;
    const auto it = m_listFiles.constFind(path);
    if (it == m_listFiles.cend() || !it->guarded)
        return true;
    return !startExport && !it->copy.isEmpty();
}

void StoreGuard::listFileHoldsList(const QString &path)
{
    if (!path.isEmpty())
        m_listFiles.insert(path, ListFile());
}

QString StoreGuard::keptListSource() const
{
    return m_keptCopy.isEmpty() ? m_keptPath : m_keptCopy;
}

void StoreGuard::keptListLoaded()
{
    // the list holds the devices the file held: its file follows the list again
    listFileHoldsList(m_keptPath);
    m_keptPath.clear();
    m_keptCopy.clear();
}
