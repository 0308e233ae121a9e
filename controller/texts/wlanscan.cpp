/*
 * Turns Wi-Fi profile numbers and the printed text of one scan result into display texts. The
 * parser cuts each value out from between two fixed markers, independently of the other fields, so
 * a missing field affects only its own text. Nothing is kept between calls.
 */
#include "wlanscan.h"

namespace {

// Text between the first `open` and the first `close` after it; empty when either is missing.
QString between(const QString &text, const QString &open, const QString &close)
{
    const int start = text.indexOf(open);
    if (start < 0)
        return QString();
    const int from = start + open.size();
    // Searching from the end of the opening marker skips any closing marker that stands earlier in
    // the text.
    const int end = text.indexOf(close, from);
    return end < 0 ? QString() : text.mid(from, end - from);
}

} // namespace

QString wlanAuthText(int authindex)
{
    switch (authindex) {
    case 1: return QStringLiteral("WEP");
    case 2: return QStringLiteral("WPA / WPA2 Personal");
    default: return QStringLiteral("Open / Without Auth.");
    }
}

QString wlanDhcpText(int dhcpindex)
{
    return dhcpindex == 1 ? QStringLiteral("DHCP Off") : QStringLiteral("DHCP On");
}

WlanScanResult parseWlanScanResult(const QString &text)
{
    WlanScanResult result;
    if (text.contains(QLatin1String("SSID: ")) && text.contains(QLatin1String("BSSID: ")))
        result.ssid = between(text, QStringLiteral("SSID: "), QStringLiteral(", BSSID"));
    if (text.contains(QLatin1String("level: ")) && text.contains(QLatin1String(", frequency:"))) {
        result.signal = QStringLiteral("Signal Stärke: ")
            + between(text, QStringLiteral("level: "), QStringLiteral(", frequency:"))
            + QStringLiteral("dB");
    }
    result.capability = between(text, QStringLiteral("capabilities: ["), QStringLiteral("]"));
    // Covers a missing field and an empty name alike: "SSID: , BSSID: " also cuts out nothing.
    if (result.ssid.isEmpty())
        result.ssid = QStringLiteral("Verstecktes Netzwerk");
    return result;
}
