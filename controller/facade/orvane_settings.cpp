// Application settings store: the two QSettings stores and their values.
//
// "OrvaneApp" holds the application's settings and the saved device list (with
// the device PINs), "AppSettings" the Wi-Fi values, the Wi-Fi profiles and the
// alarm log. Both files are kept owner-only; Wi-Fi passwords and device PINs are
// stored sealed, and a sealed value that does not open is kept as it is stored.
#include "orvane_p.h"
#include "orvanelog.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>

#include "alarmlog.h"
#include "devicelistfile.h"
#include "deviceliststore.h"
#include "ownerfile.h"
#include "provisioningclient.h"
#include "secretbox.h"
#include "storeguard.h"
#include "wlanprofilestore.h"

namespace {
const QString kOrganisation = QStringLiteral("Orvane");
const QString kWlanGroup = QStringLiteral("WLAN");
const QString kAppGroup = QStringLiteral("AppSetting");

// The key of `key` in `group` at a store's root.
QString settingKey(const QString &group, const QString &key)
{
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
}

// Wi-Fi passwords are the values kept sealed in the stores.
bool isSecretSettingKey(const QString &group, const QString &key)
{
    return group == kWlanGroup && key.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0;
}
} // namespace

void Orvane::checkSettingsExist()
{
    if (!d->storeGuard) {
        d->storeGuard = new StoreGuard(this);
        connect(d->storeGuard, &StoreGuard::storeDamaged, this, &Orvane::settingsStoreDamaged);
        connect(d->storeGuard, &StoreGuard::saveFailed, this, &Orvane::settingsSaveFailed);
        connect(d->storeGuard, &StoreGuard::listFileKept, this, &Orvane::listFileKept);
        connect(d->storeGuard, &StoreGuard::oldKeptListOffered, this, &Orvane::oldKeptListOffered);
        d->storeGuard->setHeldWriter(StoreGuard::DeviceList, [this](QSettings &store) { writeHeldLists(false, store); });
        d->storeGuard->setHeldWriter(StoreGuard::Settings, [this](QSettings &store) { writeHeldLists(true, store); });
    }
    // Every operation starts on fresh store objects, at the stores' root.
    const bool firstOpen = !d->orvaneAppStore;
    delete d->orvaneAppStore;
    delete d->appSettingsStore;
    d->orvaneAppStore = new QSettings(kOrganisation, QStringLiteral("OrvaneApp"));
    d->appSettingsStore = new QSettings(kOrganisation, QStringLiteral("AppSettings"));
    // What the writes of a run that ended in their middle left beside the stores and the
    // list files (new files never put in place, lock files of an ended holder) goes.
    if (firstOpen) {
        QStringList removed;
        if (isFileBacked(*d->orvaneAppStore))
            removed += removeStaleWriteLeftovers(QFileInfo(d->orvaneAppStore->fileName()).absolutePath());
        removed += removeStaleWriteLeftovers(deviceListFolder());
        if (!removed.isEmpty())
            qCDebug(lcStore) << "Left by writes of an earlier run, removed:" << removed;
    }
    // (looked at before the files are made for a first start)
    d->storeGuard->look(StoreGuard::DeviceList, *d->orvaneAppStore);
    d->storeGuard->look(StoreGuard::Settings, *d->appSettingsStore);
    prepareOwnerOnlySettings(*d->orvaneAppStore);
    prepareOwnerOnlySettings(*d->appSettingsStore);
}

bool Orvane::mayWriteStore(bool settingsStore, const QString &kind)
{
    return settingsStore ? d->storeGuard->mayWrite(StoreGuard::Settings, *d->appSettingsStore, QStringLiteral("settings"))
                         : d->storeGuard->mayWrite(StoreGuard::DeviceList, *d->orvaneAppStore, kind);
}

bool Orvane::flushStores(const QString &kind)
{
    const bool written = !d->orvaneAppStore || d->storeGuard->flush(StoreGuard::DeviceList, *d->orvaneAppStore, kind);
    if (d->appSettingsStore)
        d->storeGuard->flush(StoreGuard::Settings, *d->appSettingsStore, QStringLiteral("settings"));
    return written;
}

bool Orvane::writeStoreValues(bool settingsStore, const QVariantMap &values)
{
    checkSettingsExist();
    if (!mayWriteStore(settingsStore)) {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            d->storeGuard->holdValue(settingsStore ? StoreGuard::Settings : StoreGuard::DeviceList, it.key(), it.value());
        return false;
    }
    QSettings *store = settingsStore ? d->appSettingsStore : d->orvaneAppStore;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        store->setValue(it.key(), it.value());
    flushStores();
    return true;
}

QVariant Orvane::storeValue(bool settingsStore, const QString &key, const QVariant &defaultValue)
{
    checkSettingsExist();
    QVariant value;
    if (d->storeGuard->heldValue(settingsStore ? StoreGuard::Settings : StoreGuard::DeviceList, key, &value))
        return value;
    return (settingsStore ? d->appSettingsStore : d->orvaneAppStore)->value(key, defaultValue);
}

void Orvane::writeHeldLists(bool settingsStore, QSettings &store)
{
    // (called inside the guard's leave of a write: the store objects are the current ones)
    if (!settingsStore) {
        if (d->deviceListUnsaved && d->listStore)
            d->deviceListUnsaved = !d->listStore->save(store, d->deviceSlots.savedEntries());
        return;
    }
    if (!d->alarmLogUnsaved && !d->wlanListUnsaved)
        return;
    if (d->alarmLogUnsaved && d->alarmLog)
        d->alarmLog->write(store);
    if (d->wlanListUnsaved)
        wlanStore().write(store, [this](const QString &password) { return sealSecret(password); });
    syncOwnerOnly(store);
    if (store.status() != QSettings::AccessError) {
        d->alarmLogUnsaved = false;
        d->wlanListUnsaved = false;
    }
}

QString Orvane::sealSecret(const QString &secret)
{
    SecretBox box(SecretBox::defaultKeyFile());
    const QString sealed = box.seal(secret);
    if (sealed.isEmpty() && !secret.isEmpty())
        qCDebug(lcStore) << "Wi-Fi password not stored: key file not available";
    return sealed;
}

QString Orvane::openSecret(const QString &stored)
{
    SecretBox box(SecretBox::defaultKeyFile());
    bool ok = true;
    const QString plain = box.open(stored, &ok);
    if (!ok)
        qCDebug(lcStore) << "Stored Wi-Fi password cannot be read";
    return plain;
}

void Orvane::reportUnopenedSecrets(const QString &kind, int count)
{
    if (d->reportedUnopenedSecrets.value(kind, 0) == count)
        return;
    d->reportedUnopenedSecrets.insert(kind, count);
    qCDebug(lcStore) << "Stored sealed values that do not open:" << kind << count;
    emit storedSecretsUnreadable(kind, count);
}

QVariant Orvane::getSettingValue(QString group, QString key, QVariant defaultValue)
{
    QVariant value = storeValue(false, settingKey(group, key), defaultValue);
    if (isSecretSettingKey(group, key) && value.metaType().id() == QMetaType::QString)
        value = openSecret(value.toString());
    return value;
}

int Orvane::getSettingValueInt(QString group, QString key, QVariant defaultValue)
{
    const QVariant value = storeValue(group == kWlanGroup, settingKey(group, key), defaultValue);
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : 0;
}

QString Orvane::getSettingValueString(QString group, QString key, QVariant defaultValue)
{
    QString text = storeValue(group == kWlanGroup, settingKey(group, key), defaultValue).toString();
    if (isSecretSettingKey(group, key))
        text = openSecret(text);
    // One character (the blank placeholder included) stands for an empty text.
    return text.size() > 1 ? text : QString();
}

void Orvane::setSettingValue(QString group, QString key, QVariant value)
{
    if (isSecretSettingKey(group, key))
        value = sealSecret(value.toString());
    writeStoreValues(false, { { settingKey(group, key), value } });
}

void Orvane::refreshLanguage()
{
    d->appLanguage = getSettingValueInt(kAppGroup, QStringLiteral("Sprache"), 0);
}

void Orvane::setSettingsListName(QString text)
{
    // The list name names a file in the list folder and the folder of the device
    // settings files: the one name rule of list names.
    const QString refusal = DeviceListStore::listNameRefusal(text);
    if (!refusal.isEmpty()) {
        refuseInput("setSettingsListName", QStringLiteral("deviceList"), refusal);
        return;
    }
    d->settingsListName = text;
    writeStoreValues(false, { { QStringLiteral("AppSetting/Listname"), text } });
}

void Orvane::checkFirebaseId()
{
    checkSettingsExist();
    d->firebaseId = d->orvaneAppStore->value(QStringLiteral("AppSetting/FireBaseID")).toString();
}

void Orvane::handleSendFirebaseId(QString firebaseId)
{
    d->firebaseId = firebaseId;
    writeStoreValues(false, { { QStringLiteral("AppSetting/FireBaseID"), firebaseId } });
}

void Orvane::handleAppStorageState(int isGranted)
{
    QVariantMap values { { QStringLiteral("AppSetting/StoragePermission"), isGranted } };
    if (isGranted == 1 || isGranted == 2) {
        values.insert(QStringLiteral("AppSetting/StoragePermissionIgnore"), isGranted == 1 ? 0 : 2);
        writeStoreValues(false, values);
        return;
    }
    writeStoreValues(false, values);
    if (storeValue(false, QStringLiteral("AppSetting/StoragePermissionIgnore"), 0).toInt() == 0)
        emit emit_openStorageAccessPopUpSignal();
}

void Orvane::writeAppSettings()
{
    const provisioning::Profile &wifi = provisioner().profile();
    writeStoreValues(true, { { settingKey(kWlanGroup, QStringLiteral("ssid")), wifi.ssid },
                               { settingKey(kWlanGroup, QStringLiteral("password")), sealSecret(wifi.password) },
                               { settingKey(kWlanGroup, QStringLiteral("dnssetting")), wifi.dnsSetting },
                               { settingKey(kWlanGroup, QStringLiteral("authmode")), wifi.authMode } });
}
