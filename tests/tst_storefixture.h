#ifndef TST_STOREFIXTURE_H
#define TST_STOREFIXTURE_H

// Shared by the tests of the settings store, the device list, the list files,
// the alarm log and the Wi-Fi profiles: access to the controller's state,
// clean stores between test functions and a capture of the debug output.

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtTest>

#include "devicelistfile.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "secretbox.h"
#include "testlog.h"
#include "wlanprofilestore.h"

namespace storetest {

inline QString listFolder() { return deviceListFolder(); }

inline QString storeFile(const QString &application)
{
    return QSettings(QStringLiteral("Orvane"), application).fileName();
}

inline QString fileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

inline bool ownerOnly(const QString &path)
{
    return QFile::permissions(path) == (QFileDevice::ReadOwner | QFileDevice::WriteOwner
               | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

// Empties both stores, the list folder and the key file: every test function
// starts like a fresh installation.
inline void resetEverything()
{
    for (const char *app : { "OrvaneApp", "AppSettings" }) {
        QSettings store(QStringLiteral("Orvane"), QLatin1String(app));
        store.clear();
        store.sync();
        // copies kept of a damaged store, and what a test put in their place
        const QFileInfo file(store.fileName());
        QDir folder(file.absolutePath());
        const QStringList copies = folder.entryList({ file.fileName() + QStringLiteral(".damaged*") },
            QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString &copy : copies) {
            if (!QFile::remove(folder.filePath(copy)))
                QDir(folder.filePath(copy)).removeRecursively();
        }
    }
    QDir(listFolder()).removeRecursively();
    QFile::remove(SecretBox::defaultKeyFile());
}

// Writes saved devices straight into the OrvaneApp store, as an earlier run left them.
inline void storeDevices(const QList<DeviceConnEntry> &devices)
{
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
    store.remove(QStringLiteral("DeviceSettingsArray"));
    writeDeviceArray(store, devices);
    store.sync();
}

inline DeviceConnEntry device(const QString &name, int active = 1, const QString &ip = QStringLiteral("192.168.1.10"),
    const QString &pin = QStringLiteral("1234"))
{
    DeviceConnEntry d;
    d.ipaddress = ip;
    d.port = QStringLiteral("30000");
    d.name = name;
    d.pin = pin;
    d.deviceIsActive = active;
    return d;
}

inline QStringList namesOf(const QList<DeviceConnEntry> &devices) { return deviceNames(devices); }

// The Wi-Fi profiles as the AppSettings store holds them, passwords opened.
inline QList<WlanEntry> storedWlanProfiles()
{
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("AppSettings"));
    WlanProfileStore profiles;
    profiles.read(store);
    return profiles.profiles();
}

// Collects every debug line while it lives.
using DebugCapture = TestLog::Capture;

} // namespace storetest

#endif // TST_STOREFIXTURE_H
