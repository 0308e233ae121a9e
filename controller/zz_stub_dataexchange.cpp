// Temporary bodies of entry points that other concerns provide; removed when they land.
#include "orvane.h"

void Orvane::saveWlanSettings(QString ssid, QString password, int authtype, int dnstype)
{
    Q_UNUSED(ssid) Q_UNUSED(password) Q_UNUSED(authtype) Q_UNUSED(dnstype)
}

// Event text of a code in the language's table; the event-text tables provide it.
QString dxEventText(int code, int language)
{
    Q_UNUSED(code) Q_UNUSED(language)
    return QString();
}
