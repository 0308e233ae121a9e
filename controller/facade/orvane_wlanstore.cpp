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
    // Profiles changed since the store's last write (a damaged store held) are newer
    // than the store's: they stay as they are, and the first write that works saves them.
    if (d->wlanListUnsaved)
        return;
    // A sealed password that does not open stays stored as it is; the screens are told.
    const int unopened = wlanStore().read(*d->appSettingsStore);
    reportUnopenedSecrets(QStringLiteral("wlanPassword"), unopened);
}

void Orvane::saveWlanLists()
{
    checkSettingsExist();
    // A damaged store of which no copy can be kept is not written over: the profiles
    // stay in use, and the store's first write that works saves them.
    d->wlanListUnsaved = true;
    if (!mayWriteStore(true))
        return;
    wlanStore().write(*d->appSettingsStore, [this](const QString &password) { return sealSecret(password); });
    flushStores();
    d->wlanListUnsaved = d->appSettingsStore->status() == QSettings::AccessError;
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
    // (while the store is held the values and the profile stay in use for its first
    // write that works)
    writeStoreValues(true, { { QStringLiteral("WLAN/SSID"), ssid }, { QStringLiteral("WLAN/Password"), sealed },
                               { QStringLiteral("WLAN/AuthMode"), authtype }, { QStringLiteral("WLAN/DNSMode"), dnstype } });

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
