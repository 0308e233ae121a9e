#ifndef ORVANE_WLANSCAN_H
#define ORVANE_WLANSCAN_H

// Texts of the Wi-Fi profile rows and the parser of one platform scan result.

#include <QString>

// "Open / Without Auth." (0 and unknown values), "WEP" (1), "WPA / WPA2 Personal" (2).
QString wlanAuthText(int authindex);
// "DHCP Off" for 1, "DHCP On" for every other value.
QString wlanDhcpText(int dhcpindex);

struct WlanScanResult
{
    QString ssid;        // "Verstecktes Netzwerk" when the result names no network
    QString signal;      // "Signal Stärke: <level>dB" or empty
    QString capability;  // text inside the first "capabilities: [...]" or empty
};

// Parses one scan result as a platform scanner prints it: comma-separated
// fields "SSID: ", "BSSID: ", "capabilities: [...]", "level: ", "frequency: "...
WlanScanResult parseWlanScanResult(const QString &text);

#endif // ORVANE_WLANSCAN_H
