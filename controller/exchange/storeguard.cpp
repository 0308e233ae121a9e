#include "storeguard.h"
#include "orvanelog.h"

#include <QDateTime>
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
    // Every array as it was read, with its count: the next start finds the store whole.
    for (const QPair<QString, QString> &array : state.arrays) {
        if (!store.contains(array.first + QStringLiteral("/size"))
            && settingsarray::highestElement(store, array.first) == 0)
            continue;
        const QList<QVariantMap> elements = settingsarray::read(store, array.first, MaxElements, nullptr, array.second);
        settingsarray::write(store, array.first, elements);
        if (elements.isEmpty())
            store.setValue(array.first + QStringLiteral("/size"), 0);
    }
    // A store written at every start (the device list) holds its list's count even when
    // nothing of it was read: a file of no byte is not what it writes.
    const QString first = state.arrays.constFirst().first + QStringLiteral("/size");
    if (state.emptyIsDamage && !store.contains(first))
        store.setValue(first, 0);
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

void StoreGuard::checkListFile(const QString &listName, int listDevices)
{
    if (!lostAtStart(DeviceList) || !m_listPath.isEmpty())
        return;
    const QString path = deviceListFilePath(listName);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    int devices = 0;
    {
        QSettings file(path, QSettings::IniFormat);
        devices = int(readDeviceArray(file, MaxDeviceListEntries).size());
    }
    if (devices <= listDevices)
        return;
    m_listPath = path;
    m_listGuarded = true;
    m_listCopy = damagedcopy::keepCopy(path, QStringLiteral(".kept"));
    qCDebug(lcStore) << "List file holds more devices than the list the start found; kept as:" << m_listCopy;
    QMetaObject::invokeMethod(
        this, [this, listName, path, copy = m_listCopy, devices]() { emit listFileKept(listName, path, copy, devices); },
        Qt::QueuedConnection);
}

bool StoreGuard::mayReplaceListFile(const QString &path, bool startExport) const
{
    if (!m_listGuarded || path != m_listPath)
        return true;
    return !startExport && !m_listCopy.isEmpty();
}

QString StoreGuard::keptListSource() const
{
    return m_listCopy.isEmpty() ? m_listPath : m_listCopy;
}

void StoreGuard::keptListLoaded()
{
    // the list holds the devices the file held: its file follows the list again
    m_listGuarded = false;
}
