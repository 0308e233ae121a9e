// The application's version check: the download server's address from the settings,
// the check itself in VersionCheck.
#include "orvane_p.h"

#include "versioncheck.h"
#include "versionfile.h"

namespace {
const QString kSettingGroup = QStringLiteral("AppSetting");
const QString kVersionHostKey = QStringLiteral("VersionHost");
const QString kDownloadHostKey = QStringLiteral("DownloadHost");
} // namespace

// Creates the checker on first use, with this object as its Qt parent. The connect belongs inside
// that branch: repeated on every call, it would emit appVersionChecked several times for one
// result.
VersionCheck &Orvane::versionChecker()
{
    if (!d->versionCheck) {
        d->versionCheck = new VersionCheck(this);
        connect(d->versionCheck, &VersionCheck::finished, this, &Orvane::appVersionChecked);
    }
    return *d->versionCheck;
}

void Orvane::startVersionCheck(QString platform, QString ownVersion)
{
    // A request during a running check is dropped, not queued, and its platform and version are
    // ignored.
    if (versionChecker().running())
        return;
    // The default host is passed twice because getSettingValueString turns a stored text of one
    // character or none into an empty string, so serverUrl can still receive an empty host.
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
