// The Wi-Fi lists' choices and the settings file screen's export with its result.
#include "orvane_p.h"
#include "orvanelog.h"

#include <QDebug>

#include "wlanchoice.h"
#include "wlanprofilestore.h"

namespace {

// Commands for `device` queued after the command `afterId` that the device acknowledges
// with "$OK$": register and area writes and the recipient and name writes.
int acknowledgedWritesSince(const PollScheduler &scheduler, int device, quint64 afterId)
{
    int n = 0;
    for (const auto &command : scheduler.commands()) {
        if (command.id > afterId && command.device == device
            && (command.bytes.startsWith("$wrmm") || command.bytes.startsWith("$emas")))
            ++n;
    }
    return n;
}

} // namespace

bool Orvane::useSavedWlanProfile(QString ssid)
{
    readWlanLists();
    const auto saved = wlanchoice::savedProfile(wlanStore().profiles(), ssid);
    if (!saved) {
        qCDebug(lcStore) << "Wi-Fi profile to use is not saved";
        return false;
    }
    saveWlanSettings(saved->ssid, saved->password, saved->authindex, saved->dhcpindex);
    return true;
}

void Orvane::useScannedWlanNetwork(QString ssid, int authtype)
{
    readWlanLists();
    const WlanEntry chosen = wlanchoice::networkChoice(wlanStore().profiles(), ssid, authtype);
    saveWlanSettings(chosen.ssid, chosen.password, chosen.authindex, chosen.dhcpindex);
}

bool Orvane::exportDeviceSettingFile(QString SettingsName, QString DateiEndung)
{
    qCDebug(lcExchange) << "Speichere Einstellungen: " << SettingsName;
    return exportOpenedDevice(SettingsName, DateiEndung);
}

int Orvane::importDeviceSettingFile(QString SettingsName)
{
    // The import's own writes, all for the opened device: what the device will be asked
    // to confirm (none when no device is opened).
    const int device = openedDevice();
    const quint64 before = d->scheduler.newestCommandId();
    importDeviceSetting(SettingsName);
    return device < 0 ? 0 : acknowledgedWritesSince(d->scheduler, device, before);
}
