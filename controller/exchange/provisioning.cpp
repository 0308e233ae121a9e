/*
 * Builds the texts that carry a Wi-Fi profile, as a GET query and as a POST body with field names
 * of its own. Key, SSID and password pass through lowerPercentEncoding(), so that a "&" or "=" in
 * them cannot end a field. query() takes the key and password ready encoded, which lets
 * loggableQuery() leave both empty.
 */
#include "provisioning.h"

namespace provisioning {

namespace {

QByteArray authPart(int authMode)
{
    if (authMode == 0)
        return "&IbssAuth=0&Auth=0";
    if (authMode == 1)
        return "&IbssAuth=0&Auth=1";
    return "&IbssAuth=0&Auth=2";
}

QByteArray getDhcpPart(int dnsSetting)
{
    return dnsSetting == 0 ? "&IP=&MASK=&GW=&DNS=&Dhcp=1" : "&IP=&MASK=&GW=&DNS=&Dhcp=0";
}

// The encoding yields ASCII only, so Latin-1 loses nothing.
QByteArray encoded(const QString &text) { return lowerPercentEncoding(text).toLatin1(); }

QByteArray query(const QByteArray &keyValue, const QByteArray &passwordValue, const Profile &p)
{
    return "KEY=" + keyValue + "&SSID=" + encoded(p.ssid) + "&PWD=" + passwordValue + getDhcpPart(p.dnsSetting)
        + authPart(p.authMode) + "&Mode=1&confirm=GO%21";
}

void appendEscape(QString &out, uint byte)
{
    static const char hex[] = "0123456789ABCDEF";
    out += QLatin1Char('%');
    out += QLatin1Char(hex[(byte >> 4) & 0xF]);
    out += QLatin1Char(hex[byte & 0xF]);
}

} // namespace

QString lowerPercentEncoding(const QString &text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.') {
            out += c;
        } else if (u <= 0xFF) {
            // Up to U+00FF the code itself is the one byte: "é" gives %E9, while "€" takes the
            // branch below and gives %E2%82%AC.
            appendEscape(out, u);
        } else {
            // Whole character (a surrogate pair stays together) as its UTF-8 bytes.
            int length = 1;
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                length = 2;
            const QByteArray utf8 = text.mid(i, length).toUtf8();
            for (const char byte : utf8)
                appendEscape(out, uchar(byte));
            // Steps over the low surrogate already written.
            i += length - 1;
        }
    }
    return out;
}

QByteArray getQuery(const QString &key, const Profile &profile)
{
    return query(encoded(key), encoded(profile.password), profile);
}

QByteArray loggableQuery(const Profile &profile)
{
    return query(QByteArray(), QByteArray(), profile);
}

QByteArray postBody(const QString &key, const Profile &profile)
{
    // For dnsSetting 0 this body says Dhcp=2 where the query says Dhcp=1; for other values both
    // say 0.
    return "Key=" + encoded(key) + "&Ssid=" + encoded(profile.ssid) + "&Pwd=" + encoded(profile.password)
        + (profile.dnsSetting == 0 ? "&Dhcp=2" : "&Dhcp=0") + authPart(profile.authMode) + "&Mode=1&Reboot=Push";
}

} // namespace provisioning
