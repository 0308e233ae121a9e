#include "devicelistfile.h"


#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QSettings>
#include <QStandardPaths>

#include "inputcheck.h"
#include "safepath.h"
#include "secretbox.h"
#include "settingsarray.h"

namespace {

const QString kArray = QStringLiteral("DeviceSettingsArray");
const QString kLegacyGroup = QStringLiteral("DEVICES");
const char *const kLegacyTextLists[] = { "DeviceIPList", "DeviceNameList",
    "DeviceDynDnsAddressList", "DeviceDynDnsPortList", "DevicePinList" };
const QString kLegacyActiveList = QStringLiteral("DeviceIsActiveList");

// A stored list as texts, whatever form the store gave it (a single text for a
// one-element list in the INI format, a text list, a variant list or a typed list).
QStringList storedList(const QVariant &value)
{
    if (!value.isValid())
        return {};
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString();
        return text.isEmpty() ? QStringList() : QStringList { text };
    }
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList();
    QStringList texts;
    const QVariantList items = value.value<QVariantList>();
    for (const QVariant &item : items)
        texts.append(item.toString());
    return texts;
}

} // namespace

QString uniqueDeviceName(const QString &name, const QStringList &taken)
{
    if (!taken.contains(name))
        return name;
    for (int n = 1;; ++n) {
        const QString candidate = name + QLatin1Char('_') + QString::number(n);
        if (!taken.contains(candidate))
            return candidate;
    }
}

QStringList deviceNames(const QList<DeviceConnEntry> &devices)
{
    QStringList names;
    names.reserve(devices.size());
    for (const DeviceConnEntry &d : devices)
        names.append(d.name);
    return names;
}

namespace {

const char *const kEntryKeys[] = { "deviceIsActive", "dyndnsAddress", "ipaddress", "name", "pin",
    "portnummer", "saveDeviceName" };

// True when `value` is a text equal to `text` (the form a text takes in the store).
bool storedText(const QVariant &value, const QString &text)
{
    return value.metaType().id() == QMetaType::QString && value.toString() == text;
}

// True when `value` is what writeDeviceArray() leaves for the element count `count`:
// a number set in this run, or its decimal text read back from the file.
bool storedCount(const QVariant &value, int count)
{
    switch (value.metaType().id()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
        return value.toLongLong() == count;
    default:
        break;
    }
    return storedText(value, QString::number(count));
}

// True when `value` is what writeDeviceArray() leaves for the flag `flag`.
bool storedFlag(const QVariant &value, bool flag)
{
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() == flag;
    return storedText(value, flag ? QStringLiteral("true") : QStringLiteral("false"));
}

// The flag `value` stands for: only a form a save writes ("true", "false") or a number
// of an earlier version ("1", "0") is taken; a cut or garbled value ("fals") is not set.
bool flagValue(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool();
    return storedText(value, QStringLiteral("true")) || storedText(value, QStringLiteral("1"));
}

// True when the keys of an element are exactly the seven of an entry.
bool entryKeysOnly(QStringList keys)
{
    constexpr int count = int(sizeof(kEntryKeys) / sizeof(kEntryKeys[0]));
    if (keys.size() != count)
        return false;
    keys.sort();
    for (int i = 0; i < count; ++i) {
        if (keys.at(i) != QLatin1String(kEntryKeys[i]))
            return false;
    }
    return true;
}

} // namespace

QList<DeviceConnEntry> readDeviceArray(QSettings &store, int maxEntries, int *skipped, bool *exact,
    SecretBox *box, int *unopened)
{
    if (unopened)
        *unopened = 0;
    QList<DeviceConnEntry> devices;
    QStringList names;
    // Without its count (a damaged store) the array gives the elements it holds.
    bool counted = false;
    const int count = settingsarray::elementCount(store, kArray, &counted);
    const int taken = qBound(0, count, maxEntries);
    bool same = counted && count == taken;
    store.beginReadArray(kArray);
    for (int i = 0; i < taken; ++i) {
        store.setArrayIndex(i);
        // A damaged element count may claim elements the store does not hold; an
        // element of an array without its count that lost its name (cut short or
        // swallowed) is no device either.
        const QStringList keys = store.childKeys();
        if (keys.isEmpty() || (!counted && !keys.contains(QStringLiteral("name")))) {
            same = false;
            continue;
        }
        const QVariant ip = store.value(QStringLiteral("ipaddress"));
        const QVariant name = store.value(QStringLiteral("name"));
        const QVariant dyndns = store.value(QStringLiteral("dyndnsAddress"));
        const QVariant port = store.value(QStringLiteral("portnummer"));
        const QVariant pin = store.value(QStringLiteral("pin"));
        const QVariant active = store.value(QStringLiteral("deviceIsActive"));
        const QVariant flag = store.value(QStringLiteral("saveDeviceName"), false);
        DeviceConnEntry d;
        d.ipaddress = ip.toString();
        d.name = uniqueDeviceName(name.toString(), names);
        d.dyndnsAddress = dyndns.toString();
        d.port = port.toString();
        d.pin = pin.toString();
        bool pinAsWritten = storedText(pin, d.pin);
        if (box) {
            const QString stored = d.pin;
            // the sealed form, or an empty PIN (which stays empty)
            pinAsWritten = pin.metaType().id() == QMetaType::QString
                && (stored.startsWith(SecretBox::Marker) || stored.isEmpty());
            bool ok = true;
            d.pin = box->open(stored, &ok);
            if (!ok) {
                d.unopenedPin = stored;
                if (unopened)
                    ++*unopened;
            }
        }
        d.deviceIsActive = active.toInt();
        d.saveDeviceName = flagValue(flag);
        if (same && exact) {
            same = entryKeysOnly(keys) && storedText(name, d.name) && storedText(ip, d.ipaddress)
                && storedText(dyndns, d.dyndnsAddress) && storedText(port, d.port)
                && pinAsWritten && storedText(active, QString::number(d.deviceIsActive))
                && storedFlag(flag, d.saveDeviceName);
        }
        names.append(d.name);
        devices.append(d);
    }
    store.endArray();
    if (skipped)
        *skipped = qMax(0, count - taken);
    if (exact) {
        // nothing but the elements and their count: no element beyond the count, no other key
        if (same) {
            store.beginGroup(kArray);
            same = store.childGroups().size() == devices.size()
                && store.childKeys() == QStringList { QStringLiteral("size") }
                && storedCount(store.value(QStringLiteral("size")), int(devices.size()));
            store.endGroup();
        }
        *exact = same;
    }
    return devices;
}

void writeDeviceArray(QSettings &store, const QList<DeviceConnEntry> &devices, SecretBox *box)
{
    const auto storedPin = [box](const DeviceConnEntry &d) {
        if (!box)
            return d.pin;
        if (d.pin.isEmpty())
            return d.unopenedPin;
        const QString sealed = box->seal(d.pin);
        return sealed.isEmpty() ? d.pin : sealed;
    };
    store.beginWriteArray(kArray);
    for (int i = 0; i < devices.size(); ++i) {
        const DeviceConnEntry &d = devices.at(i);
        store.setArrayIndex(i);
        store.setValue(QStringLiteral("ipaddress"), d.ipaddress);
        store.setValue(QStringLiteral("name"), d.name);
        store.setValue(QStringLiteral("dyndnsAddress"), d.dyndnsAddress);
        store.setValue(QStringLiteral("portnummer"), d.port);
        store.setValue(QStringLiteral("pin"), storedPin(d));
        store.setValue(QStringLiteral("deviceIsActive"), QString::number(d.deviceIsActive));
        store.setValue(QStringLiteral("saveDeviceName"), d.saveDeviceName);
    }
    store.endArray();
}

int appendLegacyDevices(QSettings &store, QList<DeviceConnEntry> &devices, int maxEntries,
    bool *legacyFound)
{
    store.beginGroup(kLegacyGroup);
    QList<QStringList> texts;
    for (const char *key : kLegacyTextLists)
        texts.append(storedList(store.value(QLatin1String(key))));
    const QStringList active = storedList(store.value(kLegacyActiveList));
    store.endGroup();

    const QStringList &ips = texts.at(0);
    if (legacyFound)
        *legacyFound = !ips.isEmpty();
    auto at = [](const QStringList &list, int i) { return i < list.size() ? list.at(i) : QString(); };
    int appended = 0;
    for (int i = 0; i < ips.size() && devices.size() < maxEntries; ++i) {
        const QString name = at(texts.at(1), i);
        if (deviceNames(devices).contains(name))
            continue;
        DeviceConnEntry d;
        d.ipaddress = ips.at(i);
        d.name = name;
        d.dyndnsAddress = at(texts.at(2), i);
        d.port = at(texts.at(3), i);
        d.pin = at(texts.at(4), i);
        d.deviceIsActive = i < active.size() ? active.at(i).toInt() : 1;
        d.saveDeviceName = false;
        devices.append(d);
        ++appended;
    }
    return appended;
}

QVariantMap legacyListValues(QSettings &file)
{
    QVariantMap values;
    QStringList keys;
    for (const char *key : kLegacyTextLists)
        keys.append(QLatin1String(key));
    keys.append(kLegacyActiveList);
    for (const QString &key : qAsConst(keys)) {
        const QString full = kLegacyGroup + QLatin1Char('/') + key;
        if (file.contains(full))
            values.insert(full, file.value(full));
    }
    return values;
}

int foreignListKeyCount(QSettings &file)
{
    const int count = qBound(0, file.beginReadArray(kArray), int(MaxDeviceListEntries));
    file.endArray();
    const QVariantMap legacy = legacyListValues(file);
    const QString prefix = kArray + QLatin1Char('/');
    int foreign = 0;
    const QStringList keys = file.allKeys();
    for (const QString &key : keys) {
        if (legacy.contains(key) || key == prefix + QLatin1String("size"))
            continue;
        if (key.startsWith(prefix)) {
            // "DeviceSettingsArray/<n>/<key>", n from 1 to the element count
            const QStringList parts = key.mid(prefix.size()).split(QLatin1Char('/'));
            bool ok = false;
            const int n = parts.size() == 2 ? parts.at(0).toInt(&ok) : 0;
            bool entryKey = false;
            for (const char *k : kEntryKeys)
                entryKey = entryKey || parts.value(1) == QLatin1String(k);
            if (ok && n >= 1 && n <= count && entryKey)
                continue;
        }
        ++foreign;
    }
    return foreign;
}

void clearLegacyDevices(QSettings &store)
{
    store.beginGroup(kLegacyGroup);
    for (const char *key : kLegacyTextLists)
        store.setValue(QLatin1String(key), QStringList());
    store.setValue(kLegacyActiveList, QVariantList());
    store.endGroup();
}

QString deviceListFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        + QStringLiteral("/Orvane/");
}

QString deviceListFilePath(const QString &listName, const QString &extension)
{
    if (listName.isEmpty())
        return QString();
    return safeChildPathAnyCase(deviceListFolder(), listName + extension, QDir::Files);
}

bool isReadableDeviceListFile(const QString &path)
{
    QFile raw(path);
    if (!raw.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = raw.readAll();
    raw.close();
    if (bytes.contains('\0'))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(bytes);
    Q_UNUSED(decoded)
    if (utf8.hasError())
        return false;

    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        return false;
    const QStringList keys = file.allKeys();
    const QString sizeKey = kArray + QStringLiteral("/size");
    if (keys.contains(sizeKey)) {
        const QString size = file.value(sizeKey).toString();
        bool ok = true;
        const int count = size.isEmpty() ? 0 : size.toInt(&ok);
        if (!ok || count < 0)
            return false;
        for (int i = 1; i <= count; ++i) {
            if (!keys.contains(kArray + QStringLiteral("/%1/name").arg(i)))
                return false;
        }
        return true;
    }
    for (const QString &key : keys) {
        if (key.startsWith(kLegacyGroup + QLatin1Char('/')))
            return true;
    }
    return false;
}

QString deviceListCountRefusal(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    const int count = file.beginReadArray(kArray);
    file.endArray();
    file.beginGroup(kLegacyGroup);
    const int legacy = int(storedList(file.value(QLatin1String(kLegacyTextLists[0]))).size());
    file.endGroup();
    if (count > MaxDeviceListEntries || legacy > MaxDeviceListEntries)
        return inputcheck::TooLarge;
    return QString();
}

// The names of the device array as the file holds them, before reading makes them
// unique with a suffix.
static QStringList arrayNamesAsWritten(QSettings &file)
{
    QStringList names;
    const int count = qMin(file.beginReadArray(kArray), int(MaxDeviceListEntries));
    for (int i = 0; i < count; ++i) {
        file.setArrayIndex(i);
        names.append(file.value(QStringLiteral("name")).toString());
    }
    file.endArray();
    return names;
}

QString deviceListNamesRefusal(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    // The names as the file holds them (reading makes them unique with a suffix).
    QStringList names = arrayNamesAsWritten(file);
    QList<DeviceConnEntry> legacy;
    appendLegacyDevices(file, legacy, 2 * MaxDeviceListEntries);
    for (const DeviceConnEntry &d : qAsConst(legacy))
        names.append(d.name);
    for (const QString &name : qAsConst(names)) {
        const QString reason = inputcheck::deviceNameRefusal(name, inputcheck::MaxListedDeviceNameLength);
        if (!reason.isEmpty())
            return reason;
    }
    return QString();
}

QString deviceListEntriesRefusal(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    QList<DeviceConnEntry> devices = readDeviceArray(file, MaxDeviceListEntries);
    // The names as the file holds them (reading makes them unique with a suffix).
    QStringList names = arrayNamesAsWritten(file);
    const int arrayDevices = int(devices.size());
    appendLegacyDevices(file, devices, 2 * MaxDeviceListEntries);
    for (int i = arrayDevices; i < devices.size(); ++i)
        names.append(devices.at(i).name);
    for (const QString &name : qAsConst(names)) {
        const QString reason = inputcheck::deviceNameRefusal(name, inputcheck::MaxListedDeviceNameLength);
        if (!reason.isEmpty())
            return reason;
    }
    for (const DeviceConnEntry &d : qAsConst(devices)) {
        QString reason = inputcheck::pinRefusal(d.pin);
        if (reason.isEmpty() && !d.port.isEmpty())
            reason = inputcheck::portRefusal(d.port);
        if (reason.isEmpty())
            reason = inputcheck::addressRefusal(d.ipaddress);
        if (reason.isEmpty())
            reason = inputcheck::addressRefusal(d.dyndnsAddress);
        if (!reason.isEmpty())
            return reason;
    }
    return QString();
}

namespace {

// True when a value read back from `to` is the one `from` holds: equal values, or a
// text read from a file that is what the file format writes for a number or a flag.
bool sameStoredValue(const QVariant &a, const QVariant &b)
{
    if (a.metaType() == b.metaType())
        return a == b;
    const auto scalar = [](const QVariant &v) {
        switch (v.metaType().id()) {
        case QMetaType::Bool: case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return true;
        default:
            return false;
        }
    };
    if (a.metaType().id() == QMetaType::QString && scalar(b))
        return a.toString() == b.toString();
    if (b.metaType().id() == QMetaType::QString && scalar(a))
        return b.toString() == a.toString();
    return false;
}

} // namespace

bool sameFileBytes(const QString &a, const QString &b)
{
    QFile first(a), second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    if (first.size() != second.size() || first.size() == 0)
        return false;
    return first.readAll() == second.readAll();
}

namespace {
bool isListPinKey(const QString &key)
{
    // "DeviceSettingsArray/<n>/pin"
    if (!key.startsWith(kArray + QLatin1Char('/')) || !key.endsWith(QLatin1String("/pin")))
        return false;
    return key.count(QLatin1Char('/')) == 2;
}
} // namespace

bool isListFileKey(const QString &key)
{
    return key.startsWith(kArray + QLatin1Char('/')) || key.startsWith(kLegacyGroup + QLatin1Char('/'))
        || key == QLatin1String("AppSetting/Listname");
}

bool isInstallationKey(const QString &key)
{
    return key.startsWith(QLatin1String("Provisioning/")) || key == QLatin1String("AppSetting/FireBaseID");
}

QVariantMap listFileValues(QSettings &store, SecretBox &box)
{
    QVariantMap values;
    const QStringList keys = store.allKeys();
    for (const QString &key : keys) {
        if (!isListFileKey(key))
            continue;
        QVariant value = store.value(key);
        // (a value the settings library could not make anything of carries nothing and
        // would be written as "@Invalid()")
        if (!value.isValid())
            continue;
        if (isListPinKey(key) && value.metaType().id() == QMetaType::QString) {
            bool ok = true;
            // one that does not open is of no use to another installation: left empty
            // there, kept in the store
            const QString plain = box.open(value.toString(), &ok);
            value = ok ? plain : QString();
        }
        values.insert(key, value);
    }
    return values;
}

bool holdsAllValues(const QVariantMap &values, QSettings &to)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QVariant there = to.value(it.key());
        if (!there.isValid() || !sameStoredValue(it.value(), there))
            return false;
    }
    return true;
}
