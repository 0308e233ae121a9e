#ifndef ORVANE_PROVISIONING_H
#define ORVANE_PROVISIONING_H

// Requests to a device's configuration web page (its own access point): a GET of
// "/firstset.cgi" with the Wi-Fi profile in the query, then a POST of the same
// values with a reboot request to the root path.

#include <QByteArray>
#include <QString>

namespace provisioning {

struct Profile
{
    QString ssid;
    QString password;     // never logged
    int authMode = 0;     // 0 open, 1 WEP, other WPA / WPA2
    int dnsSetting = 0;   // 0 DHCP on, other DHCP off
};

// A-Z, a-z, 0-9 and "." unchanged; every other UTF-16 code unit up to 0xFF as "%"
// and two upper-case hex digits; a code unit above 0xFF as the escaped bytes of the
// character's UTF-8 form.
QString lowerPercentEncoding(const QString &text);

// Query of the GET (without "?"): KEY, SSID, PWD, IP, MASK, GW, DNS, Dhcp, IbssAuth,
// Auth, Mode, confirm.
QByteArray getQuery(const QString &key, const Profile &profile);
// The same query with the values of KEY and PWD left out, for the debug log.
QByteArray loggableQuery(const Profile &profile);
// Form body of the POST: Key, Ssid, Pwd, Dhcp, IbssAuth, Auth, Mode, Reboot.
QByteArray postBody(const QString &key, const Profile &profile);

} // namespace provisioning

#endif // ORVANE_PROVISIONING_H
