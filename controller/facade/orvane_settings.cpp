// Application settings store: the two QSettings stores and their values.
//
// "OrvaneApp" holds the application's settings and the saved device list (with
// the device PINs), "AppSettings" the Wi-Fi values, the Wi-Fi profiles and the
// alarm log. Both files are kept owner-only; Wi-Fi passwords and device PINs are
// stored sealed, and a sealed value that does not open is kept as it is stored.
#include "orvane_p.h"
#include "orvanelog.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "damagedcopy.h"
#include "devicelistfile.h"
#include "ownerfile.h"
#include "provisioningclient.h"
#include "secretbox.h"
#include "settingsarray.h"

namespace {
const QString kOrganisation = QStringLiteral("Orvane");
const QString kWlanGroup = QStringLiteral("WLAN");
const QString kAppGroup = QStringLiteral("AppSetting");
} // namespace

void Orvane::checkSettingsExist()
{
    // Every operation starts on fresh store objects, at the stores' root.
    delete d->orvaneAppStore;
    delete d->appSettingsStore;
    d->orvaneAppStore = new QSettings(kOrganisation, QStringLiteral("OrvaneApp"));
    d->appSettingsStore = new QSettings(kOrganisation, QStringLiteral("AppSettings"));
    prepareOwnerOnlySettings(*d->orvaneAppStore);
    prepareOwnerOnlySettings(*d->appSettingsStore);
    noteDamagedStore(*d->orvaneAppStore, QStringLiteral("deviceList"),
        { { QStringLiteral("DeviceSettingsArray"), QStringLiteral("name") } }, d->orvaneAppStoreLooked,
        d->orvaneAppStoreDamaged, d->orvaneAppStoreHeld);
    noteDamagedStore(*d->appSettingsStore, QStringLiteral("settings"),
        { { QStringLiteral("WlanSettingsArray"), QStringLiteral("ssid") },
          { QStringLiteral("AlarmArray"), QStringLiteral("zeitstempel") } },
        d->appSettingsStoreLooked, d->appSettingsStoreDamaged, d->appSettingsStoreHeld);
}

void Orvane::noteDamagedStore(QSettings &store, const QString &kind, const QList<QPair<QString, QString>> &arrays,
    QString &looked, bool &damaged, bool &held)
{
    // The settings library reports a file it could not read whole once, when it first
    // reads it; what it could read goes on being used, and its next write drops the
    // rest. So the file's bytes are kept first, before this operation writes anything.
    // A file it reads without an error may still have lost part of a list (a quote
    // never closed swallows the rest of the file, a file cut short lacks the element
    // count): that is damage too. A write that failed (AccessError) is not.
    if (damaged)
        return;
    const bool fileBacked = isFileBacked(store);
    const QString path = store.fileName();
    bool broken = store.status() == QSettings::FormatError;
    if (!broken) {
        const QFileInfo file(path);
        const QString state = !fileBacked ? QStringLiteral("-")
            : file.exists() ? QString::number(file.size()) + QLatin1Char('/')
                    + QString::number(file.lastModified().toMSecsSinceEpoch())
                            : QString();
        if (state == looked)
            return;
        looked = state;
        QByteArray bytes;
        if (fileBacked) {
            QFile raw(path);
            if (raw.open(QIODevice::ReadOnly))
                bytes = raw.readAll();
        }
        for (const QPair<QString, QString> &array : arrays)
            broken = broken || settingsarray::readInPart(store, array.first, array.second, bytes);
        if (!broken)
            return;
    }
    damaged = true;
    const QString copy = fileBacked ? damagedcopy::keepCopy(path) : QString();
    held = fileBacked && copy.isEmpty();
    qCDebug(lcStore) << "Settings store cannot be read whole:" << path << "kept as:" << copy;
    // Told once the operation (the controller's start, say) has returned, so that
    // the shell that made the controller hears it too.
    QMetaObject::invokeMethod(this, [this, kind, path, copy]() { emit settingsStoreDamaged(kind, path, copy); },
        Qt::QueuedConnection);
}

bool Orvane::noteSaved(QSettings &store, const QString &kind, bool &failed)
{
    const bool written = store.status() != QSettings::AccessError;
    if (written || failed) {
        failed = !written;
        return written;
    }
    failed = true;
    const QString path = store.fileName();
    qCDebug(lcStore) << "Settings store cannot be written:" << path;
    // Told once the operation has returned, as a damaged store is (the start saves too).
    QMetaObject::invokeMethod(this, [this, kind, path]() { emit settingsSaveFailed(kind, path); },
        Qt::QueuedConnection);
    return false;
}

void Orvane::flushStores()
{
    if (d->orvaneAppStore) {
        syncOwnerOnly(*d->orvaneAppStore);
        noteSaved(*d->orvaneAppStore, QStringLiteral("deviceList"), d->orvaneAppSaveFailed);
    }
    if (d->appSettingsStore) {
        syncOwnerOnly(*d->appSettingsStore);
        noteSaved(*d->appSettingsStore, QStringLiteral("settings"), d->appSettingsSaveFailed);
    }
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
    // settings files; a name that would leave the list folder is refused.
    if (deviceListFilePath(text).isEmpty()) {
        qCDebug(lcStore) << "List name refused:" << text;
        return;
    }
    d->settingsListName = text;
    checkSettingsExist();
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
    d->orvaneAppStore->setValue(QStringLiteral("AppSetting/FireBaseID"), firebaseId);
    flushStores();
}

void Orvane::handleAppStorageState(int isGranted)
{
    checkSettingsExist();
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
    const provisioning::Profile &wifi = provisioner().profile();
    d->appSettingsStore->beginGroup(kWlanGroup);
    d->appSettingsStore->setValue(QStringLiteral("ssid"), wifi.ssid);
    d->appSettingsStore->setValue(QStringLiteral("password"), sealSecret(wifi.password));
    d->appSettingsStore->setValue(QStringLiteral("dnssetting"), wifi.dnsSetting);
    d->appSettingsStore->setValue(QStringLiteral("authmode"), wifi.authMode);
    d->appSettingsStore->endGroup();
    flushStores();
}
