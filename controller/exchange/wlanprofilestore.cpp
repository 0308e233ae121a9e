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
    // Every stored profile is read, so the next write keeps it. The stored element
    // count is not trusted: no element past the highest one the store holds is looked
    // for, and an element the store does not hold is no profile.
    const int highest = settingsarray::highestElement(store, kWlanArray);
    int count = 0;
    const QList<QVariantMap> elements
        = settingsarray::read(store, kWlanArray, qMin(highest, int(MaxStoredProfiles)), &count,
            // an array without its count (a damaged store): an element that lost its
            // network name (cut short or swallowed) is no profile
            QStringLiteral("ssid"));
    if (qMin(count, highest) > MaxStoredProfiles)
        qCDebug(lcStore) << "Wi-Fi profile list holds more than" << MaxStoredProfiles << "profiles; the rest is not read";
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

QString WlanProfileStore::valueRefusal(const QString &ssid, const QString &password)
{
    if (ssid.toUtf8().size() > MaxSsidBytes || password.size() > MaxPasswordLength)
        return QStringLiteral("tooLong");
    return QString();
}

QString WlanProfileStore::putRefusal(const QString &ssid, const QString &password) const
{
    const QString refusal = valueRefusal(ssid, password);
    if (!refusal.isEmpty())
        return refusal;
    for (const WlanEntry &entry : list) {
        if (entry.ssid == ssid)
            return QString();
    }
    return list.size() >= MaxProfiles ? QStringLiteral("tooMany") : QString();
}

bool WlanProfileStore::put(const QString &ssid, const QString &password, int authindex, int dhcpindex)
{
    const QString refusal = putRefusal(ssid, password);
    if (!refusal.isEmpty()) {
        qCDebug(lcStore) << "Wi-Fi profile not saved:" << refusal;
        return false;
    }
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
