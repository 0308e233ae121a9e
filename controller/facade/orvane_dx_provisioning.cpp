// Wi-Fi provisioning: sends a Wi-Fi profile to the configuration page that a device
// serves on its own access point (plain HTTP, as the device speaks it).
#include "orvane.h"
#include "orvanelog.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QUrl>

#include "ownerfile.h"
#include "provisioning.h"
#include "secretbox.h"

namespace {

// Settings of the provisioning in the application store: the host (and port) of the
// device's configuration page and the key the page expects with every request.
const QString kHostKey = QStringLiteral("Provisioning/Host");
const QString kKeyKey = QStringLiteral("Provisioning/Key");
const QString kDefaultHost = QStringLiteral("192.168.1.1");
constexpr int GetTimeoutMs = 5000;
constexpr int PostTimeoutMs = 3000;

const QStringList kDeviceAccessPoints = {QStringLiteral("Orvane_AP"), QStringLiteral("Quellmoor Filter"),
                                         QStringLiteral("Quellmoor_AP")};

} // namespace

void Orvane::on_pConnectToNetwork_pushButton_clicked(QString SSID, QString PASSWORD, int AUTHMODE, int DNSMODE)
{
    wlanPassword = PASSWORD;
    wlanSsid = SSID;
    wlanAuthMode = AUTHMODE;
    wlanDnsSetting = DNSMODE;
    saveWlanSettings(SSID, PASSWORD, AUTHMODE, DNSMODE);
    if (connectedWlanName.contains(QLatin1String("$mbn$")))
        emit emit_MobileDatenAusschalten();
    else
        emit emit_FalschesWlanNetzBeiKonfiguration();
}

void Orvane::on_startWifiConfiguration(QString SSID, QString PASSWORD, int AUTHMODE, int DNSMODE, int index)
{
    if (index == 0) {
        wlanPassword = PASSWORD;
        wlanSsid = SSID;
        wlanAuthMode = AUTHMODE;
        wlanDnsSetting = DNSMODE;
        saveWlanSettings(SSID, PASSWORD, AUTHMODE, DNSMODE);
    }
    qCDebug(lcExchange) << "Index " << index;
    if (index == 0) {
        connectedWlanName.clear();
        emit emit_MobileDatenAusschalten();
    } else if (index == 1) {
        for (const QString &accessPoint : kDeviceAccessPoints) {
            if (connectedWlanName.contains(accessPoint)) {
                sendNetworkConfiguration();
                return;
            }
        }
        emit emit_VerbindeMitHotspot();
    }
}

void Orvane::sendWlanSettings() { sendNetworkConfiguration(); }

QString Orvane::lowerPercentEncoding(QString str) { return provisioning::lowerPercentEncoding(str); }

void Orvane::sendNetworkConfiguration()
{
    if (provisioningRunning) {
        qCDebug(lcExchange) << "WLAN  Konfiguration laeuft bereits";
        return;
    }
    connectedWlanName.clear();
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
    const QString host = store.value(kHostKey, kDefaultHost).toString().trimmed();
    // The key is kept sealed like the Wi-Fi passwords; a plain value still reads.
    const QString key = SecretBox(SecretBox::defaultKeyFile()).open(store.value(kKeyKey, QString()).toString());
    if (key.isEmpty()) {
        qCDebug(lcExchange) << "WLAN  Konfiguration: kein Schluessel eingestellt";
        emit emit_FalschesWlanNetzBeiKonfiguration();
        return;
    }
    const provisioning::Profile profile{wlanSsid, wlanPassword, wlanAuthMode, wlanDnsSetting};
    const QByteArray base = "http://" + host.toUtf8();
    const QUrl getUrl = QUrl::fromEncoded(base + "/firstset.cgi?" + provisioning::getQuery(key, profile),
                                          QUrl::StrictMode);
    const QUrl postUrl = QUrl::fromEncoded(base + "/", QUrl::StrictMode);
    if (host.isEmpty() || !getUrl.isValid() || getUrl.host().isEmpty() || !postUrl.isValid()) {
        qCDebug(lcExchange) << "WLAN  Konfiguration: ungueltiger Host" << host;
        emit emit_FalschesWlanNetzBeiKonfiguration();
        return;
    }
    const QByteArray loggable = base + "/firstset.cgi?" + provisioning::loggableQuery(profile);
    qCDebug(lcExchange) << "WLAN  Settings: " << loggable;

    provisioningRunning = true;
    provisioningClient = new QNetworkAccessManager(this);
    QNetworkRequest getRequest(getUrl);
    getRequest.setTransferTimeout(GetTimeoutMs);
    QNetworkReply *getReply = provisioningClient->get(getRequest);
    const QByteArray body = provisioning::postBody(key, profile);
    connect(getReply, &QNetworkReply::finished, this, [this, getReply, postUrl, body, loggable]() {
        qCDebug(lcExchange) << "WLAN  reply: " << loggable;
        if (getReply->error() != QNetworkReply::NoError) {
            // The error text would repeat the URL with key and password: log the code only.
            qCDebug(lcExchange) << "WLAN  Fehler: " << getReply->error();
            endProvisioning(false);
            return;
        }
        QNetworkRequest postRequest(postUrl);
        postRequest.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        postRequest.setTransferTimeout(PostTimeoutMs);
        QNetworkReply *postReply = provisioningClient->post(postRequest, body);
        connect(postReply, &QNetworkReply::finished, this, [this, postReply]() {
            // The device restarts on the request and may cut the answer short.
            qCDebug(lcExchange) << "WLAN  reply: " << postReply->error();
            endProvisioning(true);
        });
    });
}

void Orvane::endProvisioning(bool sent)
{
    if (sent)
        emit emit_WlanKonfigurationGesendet();
    else
        emit emit_FalschesWlanNetzBeiKonfiguration();
    provisioningRunning = false;
    // The client and its replies go once the current signal has been delivered.
    if (provisioningClient)
        provisioningClient->deleteLater();
    provisioningClient = nullptr;
}

void Orvane::replyFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    reply->readAll();
    reply->abort();
    reply->deleteLater();
}

void Orvane::replyError(QNetworkReply *reply) { replyFinished(reply); }

void Orvane::setProvisioningKey(QString key)
{
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
    prepareOwnerOnlySettings(store);
    if (key.isEmpty()) {
        store.remove(kKeyKey);
    } else {
        const QString sealed = SecretBox(SecretBox::defaultKeyFile()).seal(key);
        if (sealed.isEmpty()) {
            qCDebug(lcExchange) << "Provisioning key not stored: the key file cannot be written";
            return;
        }
        store.setValue(kKeyKey, sealed);
    }
    syncOwnerOnly(store);
}
