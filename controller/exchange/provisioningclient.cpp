/*
 * Runs one exchange as a chain of callbacks: send() checks key and address, starts the GET and
 * returns, the GET's handler starts the POST, and the POST's handler closes the run through end().
 * A refusal before the GET emits finished directly and never sets busy, so end() serves only runs
 * that created an HTTP client. Key and profile are read when send() is called; later changes count
 * for the next run.
 */
#include "provisioningclient.h"
#include "orvanelog.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QStringList>
#include <QUrl>

#include "ownerfile.h"
#include "secretbox.h"

namespace {

// Settings of the provisioning in the application store: the host (and port) of the
// device's configuration page and the key the page expects with every request.
const QString kHostKey = QStringLiteral("Provisioning/Host");
const QString kKeyKey = QStringLiteral("Provisioning/Key");
const QString kDefaultHost = QStringLiteral("192.168.1.1");
// Milliseconds without any transfer before Qt aborts the request. An aborted GET ends the run as
// failed, an aborted POST still ends it as sent.
constexpr int GetTimeoutMs = 5000;
constexpr int PostTimeoutMs = 3000;

const QStringList kDeviceAccessPoints = {QStringLiteral("Orvane_AP"), QStringLiteral("Quellmoor Filter"),
                                         QStringLiteral("Quellmoor_AP")};

} // namespace

ProvisioningClient::ProvisioningClient(QObject *parent) : QObject(parent) {}

bool ProvisioningClient::onDeviceAccessPoint() const
{
    for (const QString &accessPoint : kDeviceAccessPoints) {
        // A case-sensitive substring match, so a longer reported name such as "Orvane_AP 2" counts
        // as well. An empty name matches nothing, since no entry of the list is empty.
        if (connected.contains(accessPoint))
            return true;
    }
    return false;
}

bool ProvisioningClient::onMobileData() const { return connected.contains(QLatin1String("$mbn$")); }

void ProvisioningClient::send()
{
    if (busy) {
        qCDebug(lcExchange) << "WLAN  Konfiguration laeuft bereits";
        return;
    }
    // Cleared ahead of the checks below, so a run refused for its key or host forgets the network
    // too; both network tests then give false until setConnectedNetwork() is called again.
    connected.clear();
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
    const QString host = store.value(kHostKey, kDefaultHost).toString().trimmed();
    // The key is kept sealed like the Wi-Fi passwords; a plain value still reads.
    const QString key = SecretBox(SecretBox::defaultKeyFile()).open(store.value(kKeyKey, QString()).toString());
    if (key.isEmpty()) {
        qCDebug(lcExchange) << "WLAN  Konfiguration: kein Schluessel eingestellt";
        emit finished(false);
        return;
    }
    const QByteArray base = "http://" + host.toUtf8();
    // The query arrives already percent-encoded, hence fromEncoded; strict mode turns a malformed
    // host into an invalid URL instead of a quietly corrected one.
    const QUrl getUrl = QUrl::fromEncoded(base + "/firstset.cgi?" + provisioning::getQuery(key, chosen),
                                          QUrl::StrictMode);
    const QUrl postUrl = QUrl::fromEncoded(base + "/", QUrl::StrictMode);
    if (host.isEmpty() || !getUrl.isValid() || getUrl.host().isEmpty() || !postUrl.isValid()) {
        qCDebug(lcExchange) << "WLAN  Konfiguration: ungueltiger Host" << host;
        emit finished(false);
        return;
    }
    const QByteArray loggable = base + "/firstset.cgi?" + provisioning::loggableQuery(chosen);
    qCDebug(lcExchange) << "WLAN  Settings: " << loggable;

    busy = true;
    client = new QNetworkAccessManager(this);
    QNetworkRequest getRequest(getUrl);
    getRequest.setTransferTimeout(GetTimeoutMs);
    QNetworkReply *getReply = client->get(getRequest);
    // Built now and captured by value, so that a setProfile() during the GET cannot make the POST
    // carry other values than the GET did.
    const QByteArray body = provisioning::postBody(key, chosen);
    connect(getReply, &QNetworkReply::finished, this, [this, getReply, postUrl, body, loggable]() {
        qCDebug(lcExchange) << "WLAN  reply: " << loggable;
        if (getReply->error() != QNetworkReply::NoError) {
            // The error text would repeat the URL with key and password: log the code only.
            qCDebug(lcExchange) << "WLAN  Fehler: " << getReply->error();
            end(false);
            return;
        }
        QNetworkRequest postRequest(postUrl);
        postRequest.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        postRequest.setTransferTimeout(PostTimeoutMs);
        QNetworkReply *postReply = client->post(postRequest, body);
        connect(postReply, &QNetworkReply::finished, this, [this, postReply]() {
            // The device restarts on the request and may cut the answer short.
            qCDebug(lcExchange) << "WLAN  reply: " << postReply->error();
            end(true);
        });
    });
}

// The signal goes out while busy is still true, so a slot that calls send() directly from it is
// turned away as already running.
void ProvisioningClient::end(bool sent)
{
    emit finished(sent);
    busy = false;
    // The client and its replies go once the current signal has been delivered.
    if (client)
        client->deleteLater();
    // Cleared at once although the deletion is deferred: the next run creates its own manager
    // while the old one waits for the event loop.
    client = nullptr;
}

void ProvisioningClient::storeKey(const QString &key)
{
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
    prepareOwnerOnlySettings(store);
    if (key.isEmpty()) {
        store.remove(kKeyKey);
    } else {
        const QString sealed = SecretBox(SecretBox::defaultKeyFile()).seal(key);
        // An empty result means that sealing failed; returning here leaves a key stored earlier in
        // place.
        if (sealed.isEmpty()) {
            qCDebug(lcExchange) << "Provisioning key not stored: the key file cannot be written";
            return;
        }
        store.setValue(kKeyKey, sealed);
    }
    syncOwnerOnly(store);
}
