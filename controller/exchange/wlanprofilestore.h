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

    // Most profiles the user can save (far more than anyone saves by hand). A store
    // that holds more (written elsewhere) keeps them all: none is dropped.
    static constexpr int MaxProfiles = 100;
    // Most elements read from a store, whatever its count claims.
    static constexpr int MaxStoredProfiles = 10000;
    // The longest values a profile takes: a network name of 32 bytes (UTF-8), a
    // password of 64 characters (a WPA passphrase has at most 63, a WPA key 64 hex
    // digits, a WEP key fewer).
    static constexpr int MaxSsidBytes = 32;
    static constexpr int MaxPasswordLength = 64;

    // "tooLong" when `ssid` or `password` is longer than a profile takes, else empty.
    static QString valueRefusal(const QString &ssid, const QString &password);

    // ---------------------------------------------------------------- profiles
    // The profiles as last read or changed (empty until the first read).
    const QList<WlanEntry> &profiles() const { return list; }
    // Replaces the list with the profiles of `store`, every one it holds (up to
    // MaxStoredProfiles). Returns how many stored passwords are sealed and do not
    // open; they are kept to be written back as they are.
    int read(QSettings &store);
    // Writes the list into `store`, replacing the stored array as a whole; `seal`
    // gives a password's stored form. The caller syncs the store.
    void write(QSettings &store, const std::function<QString(const QString &)> &seal) const;
    // Why put() would refuse these values: "tooLong" (valueRefusal), "tooMany" (a new
    // profile for a list of MaxProfiles or more), else empty.
    QString putRefusal(const QString &ssid, const QString &password) const;
    // Takes over the values for `ssid` (the profile of that name, or a new one at
    // the end). False, and nothing changed, when putRefusal() refuses them.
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
