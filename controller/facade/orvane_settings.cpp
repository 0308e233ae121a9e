// Application settings store: the two QSettings stores and their values.
//
// "OrvaneApp" holds the application's settings and the saved device list (with
// the device PINs), "AppSettings" the Wi-Fi values, the Wi-Fi profiles and the
// alarm log. Both files are kept owner-only; Wi-Fi passwords and device PINs are
// stored sealed, and a sealed value that does not open is kept as it is stored.
#include "orvane_p.h"
#include "orvanelog.h"

#include <QDebug>
#include <QSettings>

#include "deviceliststore.h"
#include "ownerfile.h"
#include "provisioningclient.h"
#include "secretbox.h"
#include "storeguard.h"

namespace {
const QString kOrganisation = QStringLiteral("Orvane");
const QString kWlanGroup = QStringLiteral("WLAN");
const QString kAppGroup = QStringLiteral("AppSetting");
} // namespace

void Orvane::checkSettingsExist()
{
    if (!d->storeGuard) {
        d->storeGuard = new StoreGuard(this);
        connect(d->storeGuard, &StoreGuard::storeDamaged, this, &Orvane::settingsStoreDamaged);
        connect(d->storeGuard, &StoreGuard::saveFailed, this, &Orvane::settingsSaveFailed);
        connect(d->storeGuard, &StoreGuard::listFileKept, this, &Orvane::listFileKept);
    }
    // Every operation starts on fresh store objects, at the stores' root.
    delete d->orvaneAppStore;
    delete d->appSettingsStore;
    d->orvaneAppStore = new QSettings(kOrganisation, QStringLiteral("OrvaneApp"));
    d->appSettingsStore = new QSettings(kOrganisation, QStringLiteral("AppSettings"));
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

bool Orvane::isSecretSettingKey(const QString &group, const QString &key)
{
    return group == kWlanGroup && key.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0;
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
    checkSettingsExist();
    d->orvaneAppStore->beginGroup(group);
    QVariant value = d->orvaneAppStore->value(key, defaultValue);
    d->orvaneAppStore->endGroup();
    if (isSecretSettingKey(group, key) && value.metaType().id() == QMetaType::QString)
        value = openSecret(value.toString());
    return value;
}

int Orvane::getSettingValueInt(QString group, QString key, QVariant defaultValue)
{
    checkSettingsExist();
    QSettings *store = group == kWlanGroup ? d->appSettingsStore : d->orvaneAppStore;
    store->beginGroup(group);
    const QVariant value = store->value(key, defaultValue);
    store->endGroup();
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : 0;
}

QString Orvane::getSettingValueString(QString group, QString key, QVariant defaultValue)
{
    checkSettingsExist();
    d->orvaneAppStore->beginGroup(group);
    QString text = d->orvaneAppStore->value(key, defaultValue).toString();
    d->orvaneAppStore->endGroup();
    if (group == kWlanGroup) {
        d->appSettingsStore->beginGroup(group);
        text = d->appSettingsStore->value(key, defaultValue).toString();
        d->appSettingsStore->endGroup();
    }
    if (isSecretSettingKey(group, key))
        text = openSecret(text);
    // One character (the blank placeholder included) stands for an empty text.
    return text.size() > 1 ? text : QString();
}

void Orvane::setSettingValue(QString group, QString key, QVariant value)
{
    checkSettingsExist();
    if (!mayWriteStore(false))
        return;
    if (isSecretSettingKey(group, key))
        value = sealSecret(value.toString());
    d->orvaneAppStore->beginGroup(group);
    d->orvaneAppStore->setValue(key, value);
    d->orvaneAppStore->endGroup();
    flushStores();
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
    checkSettingsExist();
    if (!mayWriteStore(false))
        return;
    d->orvaneAppStore->setValue(QStringLiteral("AppSetting/Listname"), text);
    flushStores();
}

void Orvane::checkFirebaseId()
{
    checkSettingsExist();
    d->firebaseId = d->orvaneAppStore->value(QStringLiteral("AppSetting/FireBaseID")).toString();
}

void Orvane::handleSendFirebaseId(QString firebaseId)
{
    d->firebaseId = firebaseId;
    checkSettingsExist();
    if (!mayWriteStore(false))
        return;
    d->orvaneAppStore->setValue(QStringLiteral("AppSetting/FireBaseID"), firebaseId);
    flushStores();
}

void Orvane::handleAppStorageState(int isGranted)
{
    checkSettingsExist();
    if (!mayWriteStore(false))
        return;
    d->orvaneAppStore->setValue(QStringLiteral("AppSetting/StoragePermission"), isGranted);
    flushStores();
    if (isGranted == 1 || isGranted == 2) {
        d->orvaneAppStore->setValue(QStringLiteral("AppSetting/StoragePermissionIgnore"),
            isGranted == 1 ? 0 : 2);
        flushStores();
        return;
    }
    if (d->orvaneAppStore->value(QStringLiteral("AppSetting/StoragePermissionIgnore"), 0).toInt() == 0)
        emit emit_openStorageAccessPopUpSignal();
}

void Orvane::writeAppSettings()
{
    checkSettingsExist();
    if (!mayWriteStore(true))
        return;
    const provisioning::Profile &wifi = provisioner().profile();
    d->appSettingsStore->beginGroup(kWlanGroup);
    d->appSettingsStore->setValue(QStringLiteral("ssid"), wifi.ssid);
    d->appSettingsStore->setValue(QStringLiteral("password"), sealSecret(wifi.password));
    d->appSettingsStore->setValue(QStringLiteral("dnssetting"), wifi.dnsSetting);
    d->appSettingsStore->setValue(QStringLiteral("authmode"), wifi.authMode);
    d->appSettingsStore->endGroup();
    flushStores();
}
