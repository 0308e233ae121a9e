#include "wlanprofilestore.h"
#include "orvanelog.h"

#include <QDebug>
#include <QSettings>

#include "secretbox.h"
#include "settingsarray.h"

namespace {
const QString kWlanArray = QStringLiteral("WlanSettingsArray");
}

WlanProfileStore::WlanProfileStore(QObject *parent) : QObject(parent) {}

int WlanProfileStore::read(QSettings &store)
{
    list.clear();
    QList<WlanEntry> stored;
    // The stored element count is not trusted: at most MaxProfiles are read, and
    // an element the store does not hold is no profile.
    int count = 0;
    const QList<QVariantMap> elements = settingsarray::read(store, kWlanArray, MaxProfiles, &count);
    if (count > MaxProfiles)
        qCDebug(lcStore) << "Wi-Fi profile list claims" << count << "profiles; reading the first" << MaxProfiles;
    for (const QVariantMap &element : elements) {
        WlanEntry entry;
        entry.ssid = element.value(QStringLiteral("ssid")).toString();
        entry.password = element.value(QStringLiteral("password")).toString();
        entry.authindex = element.value(QStringLiteral("authindex"), 0).toInt();
        entry.dhcpindex = element.value(QStringLiteral("dhcpindex"), 0).toInt();
        stored.append(entry);
    }
    // A sealed password that does not open stays stored as it is.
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
    list = stored;
    return unopened;
}

void WlanProfileStore::write(QSettings &store, const std::function<QString(const QString &)> &seal) const
{
    // Rewritten from scratch, so no password of a removed profile stays behind.
    QList<QVariantMap> elements;
    for (const WlanEntry &entry : list) {
        const QString password = entry.password.isEmpty() && !entry.unopenedPassword.isEmpty()
            ? entry.unopenedPassword
            : seal(entry.password);
        elements.append({{QStringLiteral("ssid"), entry.ssid},
                         {QStringLiteral("password"), password},
                         {QStringLiteral("authindex"), entry.authindex},
                         {QStringLiteral("dhcpindex"), entry.dhcpindex}});
    }
    settingsarray::write(store, kWlanArray, elements);
    if (list.isEmpty())
        store.setValue(kWlanArray + QStringLiteral("/size"), 0);
}

bool WlanProfileStore::put(const QString &ssid, const QString &password, int authindex, int dhcpindex)
{
    bool found = false;
    for (WlanEntry &entry : list) {
        if (entry.ssid == ssid) {
            // a password typed anew replaces one that did not open
            if (!password.isEmpty())
                entry.unopenedPassword.clear();
            entry.password = password;
            entry.authindex = authindex;
            entry.dhcpindex = dhcpindex;
            found = true;
        }
    }
    if (found)
        return true;
    if (list.size() >= MaxProfiles) {
        qCDebug(lcStore) << "Wi-Fi profile list is full; profile not added";
        return false;
    }
    WlanEntry entry;
    entry.ssid = ssid;
    entry.password = password;
    entry.authindex = authindex;
    entry.dhcpindex = dhcpindex;
    list.append(entry);
    return true;
}

void WlanProfileStore::remove(const QString &ssid)
{
    for (int i = int(list.size()) - 1; i >= 0; --i) {
        if (list.at(i).ssid == ssid)
            list.removeAt(i);
    }
}

void WlanProfileStore::noteScanned(const WlanScanResult &result)
{
    for (WlanScanResult &known : scanList) {
        if (known.ssid == result.ssid) {
            known.signal = result.signal;
            known.capability = result.capability;
            return;
        }
    }
    scanList.append(result);
}
