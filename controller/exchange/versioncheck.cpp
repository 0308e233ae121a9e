/*
 * Runs one download at a time and turns its bytes into a version answer. Arriving parts gather in
 * fileBytes; completion, the overall timer or an oversized body all lead to finish(), which
 * parses, drops the reply and emits the result. The member reply marks the running check: each
 * callback compares it with the reply it was made for and does nothing once they differ.
 */
#include "versioncheck.h"
#include "orvanelog.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "versionfile.h"

VersionCheck::VersionCheck(QObject *parent) : QObject(parent) {}

bool VersionCheck::start(const QUrl &url, const QString &platformName, const QString &ownVersionText)
{
    if (reply)
        return false;
    platform = platformName;
    ownVersion = ownVersionText;
    fileBytes.clear();
    if (!client)
        client = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    request.setTransferTimeout(waitMs);
    reply = client->get(request);
    QNetworkReply *current = reply;
    // the transfer time-out ends a silent server; this ends one that trickles
    QTimer::singleShot(waitMs, current, [this, current]() {
        if (current != reply)
            return;
        qCDebug(lcCore) << "Version check: no whole answer in time";
        finish(false);
    });
    connect(current, &QNetworkReply::readyRead, this, [this, current]() {
        if (current != reply)
            return;
        // Asks for at most one byte past the limit: 65536 bytes are still accepted, a 65537th
        // shows the file is too large.
        fileBytes += current->read(versionfile::MaxFileBytes + 1 - fileBytes.size());
        if (fileBytes.size() > versionfile::MaxFileBytes) {
            qCDebug(lcCore) << "Version file too large";
            finish(false);
        }
    });
    connect(current, &QNetworkReply::finished, this, [this, current]() {
        if (current != reply)
            return;
        // the body is read whatever the HTTP status; a failed request leaves it empty
        if (current->isOpen() && fileBytes.size() <= versionfile::MaxFileBytes)
            fileBytes += current->read(versionfile::MaxFileBytes + 1 - fileBytes.size());
        if (current->error() != QNetworkReply::NoError)
            qCDebug(lcCore) << "Version check:" << current->errorString();
        finish(fileBytes.size() <= versionfile::MaxFileBytes);
    });
    return true;
}

void VersionCheck::finish(bool read)
{
    QNetworkReply *ended = reply;
    // Cleared before abort(), which can emit the reply's finished at once; otherwise finish()
    // could be entered twice.
    reply = nullptr;
    versionfile::Versions versions;
    if (read)
        versions = versionfile::read(fileBytes);
    fileBytes.clear();
    if (ended) {
        ended->disconnect(this);
        ended->abort();
        // Not deleted directly, since finish() may be running inside one of this reply's own
        // signals.
        ended->deleteLater();
    }
    const bool newer = versionfile::updateAvailable(platform, versions, ownVersion);
    if (newer)
        qCDebug(lcCore) << "PopUP auf " << *versionfile::versionFor(platform, versions);
    // Comes last, with reply already null, so a connected slot can start the next check.
    emit finished(versions.windows.value_or(0), versions.mac.value_or(0), newer);
}
