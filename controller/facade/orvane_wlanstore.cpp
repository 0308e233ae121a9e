// Wi-Fi profiles: array "WlanSettingsArray" and group "WLAN" of the AppSettings
// store, the profile rows for the screens and the networks a scanner reports.
// Passwords are stored sealed and never written to the debug log.
#include "orvane_p.h"
#include "orvanelog.h"

#include <QSettings>

#include "provisioningclient.h"
#include "wlanprofilestore.h"
#include "wlanscan.h"

WlanProfileStore &Orvane::wlanStore()
{
    if (!d->wlanProfileStore)
        d->wlanProfileStore = new WlanProfileStore(this);
    return *d->wlanProfileStore;
}

void Orvane::readWlanLists()
{
    checkSettingsExist();
    // A sealed password that does not open stays stored as it is; the screens are told.
    const int unopened = wlanStore().read(*d->appSettingsStore);
    reportUnopenedSecrets(QStringLiteral("wlanPassword"), unopened);
}

void Orvane::saveWlanLists()
{
    checkSettingsExist();
    // A damaged store of which no copy can be kept is not written over.
    if (!mayWriteStore(true))
        return;
    wlanStore().write(*d->appSettingsStore, [this](const QString &password) { return sealSecret(password); });
    flushStores();
}

void Orvane::removeWlanSettingFromList(QString ssid)
{
    // Work on the stored list: writing a list that was never loaded would
    // replace the stored profiles with an empty list.
    readWlanLists();
    wlanStore().remove(ssid);
    saveWlanLists();
}

void Orvane::readWlanSettings()
{
    emit clearWlanList();
    readWlanLists();
    // A stored profile with a value longer than a profile takes (written elsewhere) is
    // kept in the store as it is, but not shown; the screens are told.
    bool oversized = false;
    for (const WlanEntry &entry : wlanStore().profiles()) {
        if (!WlanProfileStore::valueRefusal(entry.ssid, entry.password).isEmpty()) {
            oversized = true;
            continue;
        }
        emit addWlanToList(entry.ssid, entry.password, wlanAuthText(entry.authindex),
            wlanDhcpText(entry.dhcpindex), entry.authindex, entry.dhcpindex);
    }
    if (oversized)
        refuseInput("readWlanSettings", QStringLiteral("wlanProfile"), QStringLiteral("tooLong"));
}

void Orvane::saveWlanSettings(QString ssid, QString password, int authtype, int dnstype)
{
    readWlanLists();
    // Refused before anything is stored: a name or password longer than a profile
    // takes, or a new profile for a full list.
    const QString refusal = wlanStore().putRefusal(ssid, password);
    if (!refusal.isEmpty()) {
        refuseInput("saveWlanSettings", QStringLiteral("wlanProfile"), refusal);
        return;
    }
    const QString sealed = sealSecret(password);
    checkSettingsExist();
    if (!mayWriteStore(true))
        return;
    d->appSettingsStore->beginGroup(QStringLiteral("WLAN"));
    d->appSettingsStore->setValue(QStringLiteral("SSID"), ssid);
    d->appSettingsStore->setValue(QStringLiteral("Password"), sealed);
    d->appSettingsStore->setValue(QStringLiteral("AuthMode"), authtype);
    d->appSettingsStore->setValue(QStringLiteral("DNSMode"), dnstype);
    d->appSettingsStore->endGroup();
    flushStores();

    wlanStore().put(ssid, password, authtype, dnstype);
    saveWlanLists();
}

void Orvane::on_Scan_pushButton_clicked() { emit clearSsidToComboBox(); }

void Orvane::handleSendWlanInfos(QString wlaninfos)
{
    wlanStore().noteScanned(parseWlanScanResult(wlaninfos));
    emit clearSsidToComboBox();
    for (const WlanScanResult &network : wlanStore().scanned())
        emit addWlanToList(network.ssid, QString(), network.signal, network.capability, 0, 0);
}

void Orvane::handleConnectedWlanName(QString connectedwlanname)
{
    provisioner().setConnectedNetwork(connectedwlanname);
}

void Orvane::getAndroidConnectedWlanName() { provisioner().setConnectedNetwork(QString()); }
