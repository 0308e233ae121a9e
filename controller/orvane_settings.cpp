// Application settings store: the two QSettings stores and their values.
#include "orvane.h"

#include <QSettings>

void Orvane::checkSettingsExist()
{
    if (!orvaneAppStore)
        orvaneAppStore = new QSettings(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
    if (!appSettingsStore)
        appSettingsStore = new QSettings(QStringLiteral("Orvane"), QStringLiteral("AppSettings"));
}

void Orvane::checkFirebaseId() {}

void Orvane::refreshLanguage() {}
