// The saved Wi-Fi profiles (array "WlanSettingsArray" of a settings store, passwords
// sealed) and the networks a platform scanner reports.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

#include "records.h"
#include "wlanscan.h"

class QSettings;

class WlanProfileStore : public QObject
{
    Q_OBJECT
public:
    explicit WlanProfileStore(QObject *parent = nullptr);

    // Most profiles the list keeps (far more than anyone saves by hand).
    static constexpr int MaxProfiles = 100;

    // ---------------------------------------------------------------- profiles
    // The profiles as last read or changed (empty until the first read).
    const QList<WlanEntry> &profiles() const { return list; }
    // Replaces the list with the profiles of `store`. Returns how many stored
    // passwords are sealed and do not open; they are kept to be written back as
    // they are.
    int read(QSettings &store);
    // Writes the list into `store`, replacing the stored array as a whole; `seal`
    // gives a password's stored form. The caller syncs the store.
    void write(QSettings &store, const std::function<QString(const QString &)> &seal) const;
    // Takes over the values for `ssid` (the profile of that name, or a new one at
    // the end). False when the list is full and holds no profile of that name.
    bool put(const QString &ssid, const QString &password, int authindex, int dhcpindex);
    // Removes every profile named `ssid`.
    void remove(const QString &ssid);

    // ---------------------------------------------------------------- scanned networks
    // Networks in the order of their first report; a network reported again takes
    // the new signal and capability in its place.
    const QList<WlanScanResult> &scanned() const { return scanList; }
    void noteScanned(const WlanScanResult &result);

private:
    QList<WlanEntry> list;
    QList<WlanScanResult> scanList;
};
