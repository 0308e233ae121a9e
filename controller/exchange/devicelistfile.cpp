#include "devicelistfile.h"


#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QSettings>
#include <QStandardPaths>

#include "inputcheck.h"
#include "safepath.h"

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

QList<DeviceConnEntry> readDeviceArray(QSettings &store, int maxEntries, int *skipped)
{
    QList<DeviceConnEntry> devices;
    QStringList names;
    const int count = store.beginReadArray(kArray);
    const int taken = qBound(0, count, maxEntries);
    for (int i = 0; i < taken; ++i) {
        store.setArrayIndex(i);
        // A damaged element count may claim elements the store does not hold.
        if (store.childKeys().isEmpty())
            continue;
        DeviceConnEntry d;
        d.ipaddress = store.value(QStringLiteral("ipaddress")).toString();
        d.name = uniqueDeviceName(store.value(QStringLiteral("name")).toString(), names);
        d.dyndnsAddress = store.value(QStringLiteral("dyndnsAddress")).toString();
        d.port = store.value(QStringLiteral("portnummer")).toString();
        d.pin = store.value(QStringLiteral("pin")).toString();
        d.deviceIsActive = store.value(QStringLiteral("deviceIsActive")).toInt();
        d.saveDeviceName = store.value(QStringLiteral("saveDeviceName"), false).toBool();
        names.append(d.name);
        devices.append(d);
    }
    store.endArray();
    if (skipped)
        *skipped = qMax(0, count - taken);
    return devices;
}

void writeDeviceArray(QSettings &store, const QList<DeviceConnEntry> &devices)
{
    store.beginWriteArray(kArray);
    for (int i = 0; i < devices.size(); ++i) {
        const DeviceConnEntry &d = devices.at(i);
        store.setArrayIndex(i);
        store.setValue(QStringLiteral("ipaddress"), d.ipaddress);
        store.setValue(QStringLiteral("name"), d.name);
        store.setValue(QStringLiteral("dyndnsAddress"), d.dyndnsAddress);
        store.setValue(QStringLiteral("portnummer"), d.port);
        store.setValue(QStringLiteral("pin"), d.pin);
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
    return safeChildPath(deviceListFolder(), listName + extension);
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

QString deviceListEntriesRefusal(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    QList<DeviceConnEntry> devices = readDeviceArray(file, MaxDeviceListEntries);
    appendLegacyDevices(file, devices, 2 * MaxDeviceListEntries);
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

void copyAllKeys(QSettings &from, QSettings &to)
{
    const QStringList keys = from.allKeys();
    for (const QString &key : keys)
        to.setValue(key, from.value(key));
}
