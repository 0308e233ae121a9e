// Wi-Fi provisioning: sends a Wi-Fi profile to the configuration page that a device
// serves on its own access point (plain HTTP, as the device speaks it), with the
// page's address and key from the application store.
#pragma once

#include <QObject>
#include <QString>

#include "provisioning.h"

class QNetworkAccessManager;

class ProvisioningClient : public QObject
{
    Q_OBJECT
public:
    explicit ProvisioningClient(QObject *parent = nullptr);

    // The Wi-Fi values a run sends: the last ones the user chose.
    void setProfile(const provisioning::Profile &profile) { chosen = profile; }
    const provisioning::Profile &profile() const { return chosen; }

    // The network this machine is connected to, as the platform reports it (empty:
    // not known). A run forgets it: the device's network goes when the device restarts.
    void setConnectedNetwork(const QString &name) { connected = name; }
    const QString &connectedNetwork() const { return connected; }
    // The connected network is one of the devices' own access points.
    bool onDeviceAccessPoint() const;
    // The connected network is the mobile data connection.
    bool onMobileData() const;

    // Sends the profile: a GET of the page with the profile, then the POST that makes
    // the device take it and restart. The page's host (and port) is the store's
    // "Provisioning/Host" (192.168.1.1 when none is set), its key "Provisioning/Key".
    // Every run ends with finished, one without a key or with a host that makes no
    // address at once. A call while a run goes on does nothing.
    void send();
    bool running() const { return busy; }

    // Stores the page's key in the application store, sealed; empty removes it.
    static void storeKey(const QString &key);

signals:
    // The end of a run: true when the POST went out (the device restarts on it and
    // may cut its answer short), false when no run could start or the GET failed.
    void finished(bool sent);

private:
    void end(bool sent);

    provisioning::Profile chosen;
    QString connected;
    // One run at a time; its HTTP client lives for the run only.
    bool busy = false;
    QNetworkAccessManager *client = nullptr;
};
