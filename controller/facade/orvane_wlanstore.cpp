// Wi-Fi profiles: array "WlanSettingsArray" and group "WLAN" of the AppSettings
// store, the profile rows for the screens and the networks a scanner reports.
// Passwords are stored sealed and never written to the debug log.
#include "orvane.h"
#include "orvanelog.h"

#include <QDebug>
#include <QSettings>

#include "secretbox.h"
#include "wlanscan.h"

namespace {
const QString kWlanArray = QStringLiteral("WlanSettingsArray");
}

void Orvane::readWlanLists()
{
    checkSettingsExist();
    wlanSettingsList.clear();
    QList<WlanEntry> stored;
    // The stored element count is not trusted: at most MaxWlanProfiles are read, and
    // an element the store does not hold is no profile.
    const int count = appSettingsStore->beginReadArray(kWlanArray);
    if (count > MaxWlanProfiles)
        qCDebug(lcStore) << "Wi-Fi profile list claims" << count << "profiles; reading the first" << MaxWlanProfiles;
    for (int i = 0; i < qMin(count, int(MaxWlanProfiles)); ++i) {
        appSettingsStore->setArrayIndex(i);
        if (appSettingsStore->childKeys().isEmpty())
            continue;
        WlanEntry entry;
        entry.ssid = appSettingsStore->value(QStringLiteral("ssid")).toString();
        entry.password = appSettingsStore->value(QStringLiteral("password")).toString();
        entry.authindex = appSettingsStore->value(QStringLiteral("authindex"), 0).toInt();
        entry.dhcpindex = appSettingsStore->value(QStringLiteral("dhcpindex"), 0).toInt();
        stored.append(entry);
    }
    appSettingsStore->endArray();
    // A sealed password that does not open stays stored as it is; the screens are told.
    SecretBox box(SecretBox::defaultKeyFile());
    int unopened = 0;
    for (WlanEntry &entry : stored) {
        bool ok = true;
        const QString plain = box.open(entry.password, &ok);
        entry.unopenedPassword = ok ? QString() : entry.password;
        entry.password = plain;
        if (!ok)
            ++unopened;
    }
    wlanSettingsList = stored;
    reportUnopenedSecrets(QStringLiteral("wlanPassword"), unopened);
}

void Orvane::saveWlanLists()
{
    QList<QString> sealed;
    for (const WlanEntry &entry : qAsConst(wlanSettingsList))
        sealed.append(entry.password.isEmpty() && !entry.unopenedPassword.isEmpty() ? entry.unopenedPassword
                                                                                    : sealSecret(entry.password));
    checkSettingsExist();
    // Rewritten from scratch, so no password of a removed profile stays behind.
    appSettingsStore->remove(kWlanArray);
    appSettingsStore->beginWriteArray(kWlanArray);
    for (int i = 0; i < wlanSettingsList.size(); ++i) {
        const WlanEntry &entry = wlanSettingsList.at(i);
        appSettingsStore->setArrayIndex(i);
        appSettingsStore->setValue(QStringLiteral("ssid"), entry.ssid);
        appSettingsStore->setValue(QStringLiteral("password"), sealed.at(i));
        appSettingsStore->setValue(QStringLiteral("authindex"), entry.authindex);
        appSettingsStore->setValue(QStringLiteral("dhcpindex"), entry.dhcpindex);
    }
    appSettingsStore->endArray();
    if (wlanSettingsList.isEmpty())
        appSettingsStore->setValue(kWlanArray + QStringLiteral("/size"), 0);
    flushStores();
}

void Orvane::removeWlanSettingFromList(QString ssid)
{
    // Work on the stored list: writing a list that was never loaded would
    // replace the stored profiles with an empty list.
    readWlanLists();
    for (int i = wlanSettingsList.size() - 1; i >= 0; --i) {
        if (wlanSettingsList.at(i).ssid == ssid)
            wlanSettingsList.removeAt(i);
    }
    saveWlanLists();
}

void Orvane::readWlanSettings()
{
    emit clearWlanList();
    readWlanLists();
    for (const WlanEntry &entry : qAsConst(wlanSettingsList)) {
        emit addWlanToList(entry.ssid, entry.password, wlanAuthText(entry.authindex),
            wlanDhcpText(entry.dhcpindex), entry.authindex, entry.dhcpindex);
    }
}

void Orvane::saveWlanSettings(QString ssid, QString password, int authtype, int dnstype)
{
    readWlanLists();
    const QString sealed = sealSecret(password);
    checkSettingsExist();
    appSettingsStore->beginGroup(QStringLiteral("WLAN"));
    appSettingsStore->setValue(QStringLiteral("SSID"), ssid);
    appSettingsStore->setValue(QStringLiteral("Password"), sealed);
    appSettingsStore->setValue(QStringLiteral("AuthMode"), authtype);
    appSettingsStore->setValue(QStringLiteral("DNSMode"), dnstype);
    appSettingsStore->endGroup();
    flushStores();

    bool found = false;
    for (WlanEntry &entry : wlanSettingsList) {
        if (entry.ssid == ssid) {
            // a password typed anew replaces one that did not open
            if (!password.isEmpty())
                entry.unopenedPassword.clear();
            entry.password = password;
            entry.authindex = authtype;
            entry.dhcpindex = dnstype;
            found = true;
        }
    }
    if (!found && wlanSettingsList.size() >= MaxWlanProfiles) {
        qCDebug(lcStore) << "Wi-Fi profile list is full; profile not added";
    } else if (!found) {
        WlanEntry entry;
        entry.ssid = ssid;
        entry.password = password;
        entry.authindex = authtype;
        entry.dhcpindex = dnstype;
        wlanSettingsList.append(entry);
    }
    saveWlanLists();
}

void Orvane::on_Scan_pushButton_clicked() { emit clearSsidToComboBox(); }

void Orvane::handleSendWlanInfos(QString wlaninfos)
{
    const WlanScanResult result = parseWlanScanResult(wlaninfos);
    const int known = scanSsidList.indexOf(result.ssid);
    if (known >= 0) {
        scanSignalList[known] = result.signal;
        scanCapabilityList[known] = result.capability;
    } else {
        scanSsidList.append(result.ssid);
        scanSignalList.append(result.signal);
        scanCapabilityList.append(result.capability);
    }
    emit clearSsidToComboBox();
    for (int i = 0; i < scanSsidList.size(); ++i)
        emit addWlanToList(scanSsidList.at(i), QString(), scanSignalList.at(i), scanCapabilityList.at(i), 0, 0);
}

void Orvane::handleConnectedWlanName(QString connectedwlanname) { connectedWlanName = connectedwlanname; }

void Orvane::getAndroidConnectedWlanName() { connectedWlanName.clear(); }
