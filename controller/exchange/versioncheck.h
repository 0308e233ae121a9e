// The application's version check: one GET of the download server's version file,
// read as a whole, with a time-out and a size limit of its own.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

class VersionCheck : public QObject
{
    Q_OBJECT
public:
    explicit VersionCheck(QObject *parent = nullptr);

    // Fetches the version file at `url` and answers with finished. `platform` is the
    // shell's platform name ("windows", "osx"), `ownVersion` the application's version
    // text ("02.92"). False (and nothing done) while a check runs.
    bool start(const QUrl &url, const QString &platform, const QString &ownVersion);
    bool running() const { return reply != nullptr; }

    // How long a check waits for the whole file (and at most between two parts of
    // it); read when a check starts.
    void setTimeoutMs(int ms) { waitMs = ms; }
    int timeoutMs() const { return waitMs; }

signals:
    // The end of a check: the Windows and macOS versions the file names (0 when none
    // could be read: no file, no marker, no number, an unreachable server, no answer
    // in time, a reply too large) and whether the platform's version is newer.
    void finished(int windowsVersion, int macVersion, bool newer);

private:
    void finish(bool read);

    QNetworkAccessManager *client = nullptr;
    QNetworkReply *reply = nullptr;
    QByteArray fileBytes;
    QString platform;
    QString ownVersion;
    int waitMs = 10000;
};
