#pragma once
// What a choice in the Wi-Fi lists stores as the last-used Wi-Fi values: a saved profile
// is taken over whole; a network of the scan list brings its name and authentication,
// DHCP on, and the password of the saved profile of that name, if there is one (a scan
// knows no password, and choosing a network must not wipe the one the user saved).
#include <optional>

#include <QList>
#include <QString>

#include "records.h"

namespace wlanchoice {

// The first saved profile whose SSID equals `ssid` exactly (case-sensitive).
std::optional<WlanEntry> savedProfile(const QList<WlanEntry> &profiles, const QString &ssid);

// The values stored for a chosen network of the scan list.
WlanEntry networkChoice(const QList<WlanEntry> &profiles, const QString &ssid, int authindex);

} // namespace wlanchoice
