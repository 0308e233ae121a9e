// The application's version check: the download server's address from the settings,
// the check itself in VersionCheck.
#include "orvane.h"

#include "versioncheck.h"
#include "versionfile.h"

namespace {
const QString kSettingGroup = QStringLiteral("AppSetting");
const QString kVersionHostKey = QStringLiteral("VersionHost");
const QString kDownloadHostKey = QStringLiteral("DownloadHost");
} // namespace

VersionCheck &Orvane::versionChecker()
{
    if (!versionCheck) {
        versionCheck = new VersionCheck(this);
        connect(versionCheck, &VersionCheck::finished, this, &Orvane::appVersionChecked);
    }
    return *versionCheck;
}

void Orvane::startVersionCheck(QString platform, QString ownVersion)
{
    if (versionChecker().running())
        return;
    const QUrl url = versionfile::serverUrl(
        getSettingValueString(kSettingGroup, kVersionHostKey, QLatin1String(versionfile::DefaultVersionHost)),
        QLatin1String(versionfile::DefaultVersionHost), QLatin1String(versionfile::FilePath));
    versionChecker().start(url, platform, ownVersion);
}

QString Orvane::appDownloadAddress(QString platform)
{
    return versionfile::downloadUrl(platform,
                                    getSettingValueString(kSettingGroup, kDownloadHostKey,
                                                          QLatin1String(versionfile::DefaultDownloadHost)))
        .toString();
}
