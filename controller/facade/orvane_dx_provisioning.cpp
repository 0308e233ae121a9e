// Wi-Fi provisioning: the steps of the Wi-Fi configuration screens; the requests to
// the device's configuration page are ProvisioningClient's.
#include "orvane_p.h"
#include "orvanelog.h"

#include <QDebug>
#include <QNetworkReply>

#include "provisioning.h"
#include "provisioningclient.h"

// Builds the client on the first call and returns the same one afterwards, so a profile set in one
// step is still there when a later step sends. The connection is made along with the client: made
// on each call, it would report one result several times.
ProvisioningClient &Orvane::provisioner()
{
    if (!d->provisioningClient) {
        d->provisioningClient = new ProvisioningClient(this);
        connect(d->provisioningClient, &ProvisioningClient::finished, this, [this](bool sent) {
            if (sent)
                emit emit_WlanKonfigurationGesendet();
            else
                emit emit_FalschesWlanNetzBeiKonfiguration();
        });
    }
    return *d->provisioningClient;
}

// The profile is set and saved before the network check, so it is kept whichever signal follows.
void Orvane::on_pConnectToNetwork_pushButton_clicked(QString SSID, QString PASSWORD, int AUTHMODE, int DNSMODE)
{
    provisioner().setProfile({SSID, PASSWORD, AUTHMODE, DNSMODE});
    saveWlanSettings(SSID, PASSWORD, AUTHMODE, DNSMODE);
    if (provisioner().onMobileData())
        emit emit_MobileDatenAusschalten();
    else
        emit emit_FalschesWlanNetzBeiKonfiguration();
}

// Index 0 takes in the entries; index 1 ignores its other arguments and works with the profile set
// earlier. Any other index is only logged.
void Orvane::on_startWifiConfiguration(QString SSID, QString PASSWORD, int AUTHMODE, int DNSMODE, int index)
{
    if (index == 0) {
        provisioner().setProfile({SSID, PASSWORD, AUTHMODE, DNSMODE});
        saveWlanSettings(SSID, PASSWORD, AUTHMODE, DNSMODE);
    }
    qCDebug(lcExchange) << "Index " << index;
    if (index == 0) {
        provisioner().setConnectedNetwork(QString());
        emit emit_MobileDatenAusschalten();
    } else if (index == 1) {
        if (provisioner().onDeviceAccessPoint()) {
            // The outcome reaches the screens through the handler connected in provisioner().
            sendNetworkConfiguration();
            return;
        }
        emit emit_VerbindeMitHotspot();
    }
}

void Orvane::sendWlanSettings() { sendNetworkConfiguration(); }

QString Orvane::lowerPercentEncoding(QString str) { return provisioning::lowerPercentEncoding(str); }

void Orvane::sendNetworkConfiguration() { provisioner().send(); }

void Orvane::replyFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    reply->readAll();
    reply->abort();
    // Deleted from the event loop, since the reply may itself be the sender of the signal being
    // handled.
    reply->deleteLater();
}

void Orvane::replyError(QNetworkReply *reply) { replyFinished(reply); }

void Orvane::setProvisioningKey(QString key)
{
    // the application's store is written through its guard only
    checkSettingsExist();
    // On refusal the key is not stored.
    if (!mayWriteStore(false))
        return;
    flushStores();
    ProvisioningClient::storeKey(key);
}
