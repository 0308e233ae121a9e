/*
 * Looks up saved profiles by SSID and builds the values for a chosen network, returning copies and
 * leaving the caller's list unchanged.
 */
#include "wlanchoice.h"

namespace wlanchoice {

std::optional<WlanEntry> savedProfile(const QList<WlanEntry> &profiles, const QString &ssid)
{
    for (const WlanEntry &entry : profiles) {
        if (entry.ssid == ssid)
            return entry;
    }
    return std::nullopt;
}

WlanEntry networkChoice(const QList<WlanEntry> &profiles, const QString &ssid, int authindex)
{
    WlanEntry chosen;
    chosen.ssid = ssid;
    chosen.authindex = authindex;
    // The saved profile's own dhcpindex and authindex are not taken over.
    chosen.dhcpindex = 0;
    if (const auto saved = savedProfile(profiles, ssid))
        chosen.password = saved->password;
    return chosen;
}

} // namespace wlanchoice
