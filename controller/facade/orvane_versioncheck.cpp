// The application's version check: one GET of the download server's version file,
// read as a whole, with a time-out and a size limit of its own.
#include "orvane.h"
#include "orvanelog.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "versionfile.h"

namespace {
const QString kSettingGroup = QStringLiteral("AppSetting");
const QString kVersionHostKey = QStringLiteral("VersionHost");
const QString kDownloadHostKey = QStringLiteral("DownloadHost");
} // namespace

void Orvane::startVersionCheck(QString platform, QString ownVersion)
{
    if (versionReply)
        return;
    const QUrl url = VersionFile::serverUrl(
        getSettingValueString(kSettingGroup, kVersionHostKey, QLatin1String(VersionFile::DefaultVersionHost)),
        QLatin1String(VersionFile::DefaultVersionHost), QLatin1String(VersionFile::FilePath));
    versionPlatform = platform;
    versionOwn = ownVersion;
    versionFileBytes.clear();
    if (!versionClient)
        versionClient = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    request.setTransferTimeout(versionCheckTimeoutMs);
    versionReply = versionClient->get(request);
    QNetworkReply *reply = versionReply;
    // the transfer time-out ends a silent server; this ends one that trickles
    QTimer::singleShot(versionCheckTimeoutMs, reply, [this, reply]() {
        if (reply != versionReply)
            return;
        qCDebug(lcCore) << "Version check: no whole answer in time";
        finishVersionCheck(false);
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply]() {
        if (reply != versionReply)
            return;
        versionFileBytes += reply->read(VersionFile::MaxFileBytes + 1 - versionFileBytes.size());
        if (versionFileBytes.size() > VersionFile::MaxFileBytes) {
            qCDebug(lcCore) << "Version file too large";
            finishVersionCheck(false);
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply]() {
        if (reply != versionReply)
            return;
        // the body is read whatever the HTTP status; a failed request leaves it empty
        if (reply->isOpen() && versionFileBytes.size() <= VersionFile::MaxFileBytes)
            versionFileBytes += reply->read(VersionFile::MaxFileBytes + 1 - versionFileBytes.size());
        if (reply->error() != QNetworkReply::NoError)
            qCDebug(lcCore) << "Version check:" << reply->errorString();
        finishVersionCheck(versionFileBytes.size() <= VersionFile::MaxFileBytes);
    });
}

void Orvane::finishVersionCheck(bool read)
{
    QNetworkReply *reply = versionReply;
    versionReply = nullptr;
    VersionFile::Versions versions;
    if (read)
        versions = VersionFile::read(versionFileBytes);
    versionFileBytes.clear();
    if (reply) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    const bool newer = VersionFile::updateAvailable(versionPlatform, versions, versionOwn);
    if (newer)
        qCDebug(lcCore) << "PopUP auf " << *VersionFile::versionFor(versionPlatform, versions);
    emit appVersionChecked(versions.windows.value_or(0), versions.mac.value_or(0), newer);
}

QString Orvane::appDownloadAddress(QString platform)
{
    return VersionFile::downloadUrl(platform,
                                    getSettingValueString(kSettingGroup, kDownloadHostKey,
                                                          QLatin1String(VersionFile::DefaultDownloadHost)))
        .toString();
}
