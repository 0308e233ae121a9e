// The Wi-Fi lists' choices and the settings file screen's export with its result.
#include "orvane_p.h"
#include "orvanelog.h"

#include <QDebug>

#include "wlanchoice.h"
#include "wlanprofilestore.h"

namespace {

// Commands of `device` in the queue that the device acknowledges with "$OK$": register
// and area writes and the recipient and name writes.
int acknowledgedWrites(const PollScheduler &scheduler, int device)
{
    int n = 0;
    for (const auto &command : scheduler.commands()) {
        if (command.device == device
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
    return exportSettingsOfDevice(cursor(), SettingsName, DateiEndung);
}

int Orvane::importDeviceSettingFile(QString SettingsName)
{
    const int device = cursor();
    const int before = acknowledgedWrites(d->scheduler, device);
    importDeviceSetting(SettingsName);
    return qMax(0, acknowledgedWrites(d->scheduler, device) - before);
}
