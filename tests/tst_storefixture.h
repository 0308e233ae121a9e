#ifndef TST_STOREFIXTURE_H
#define TST_STOREFIXTURE_H

// Shared by the tests of the settings store, the device list, the list files,
// the alarm log and the Wi-Fi profiles: access to the controller's state,
// clean stores between test functions and a capture of the debug output.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtTest>

#include "alarmlog.h"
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

inline QString appStore() { return storeFile(QStringLiteral("OrvaneApp")); }
inline QString settingsStore() { return storeFile(QStringLiteral("AppSettings")); }

inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes `bytes` as the whole file at `path` (a test step: fails the test when it cannot).
inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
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
        QString path;
        {
            QSettings store(QStringLiteral("Orvane"), QLatin1String(app));
            store.clear();
            store.sync();
            path = store.fileName();
        }
        // no file at all, as before a first start (an emptied store leaves a file of
        // no byte, which a start takes for one a crash left)
        QFile::remove(path);
        QSettings store(QStringLiteral("Orvane"), QLatin1String(app));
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

// What a running controller lists of `what`: device names, profile names or the
// sources of the alarms (newest first).
inline QStringList listedNow(Orvane &o, const QString &what)
{
    QStringList names;
    if (what == QLatin1String("devices"))
        return namesOf(ts::devices(o));
    if (what == QLatin1String("profiles")) {
        QSignalSpy rows(&o, &Orvane::addWlanToList);
        o.readWlanSettings();
        for (const QList<QVariant> &row : qAsConst(rows))
            names.append(row.at(0).toString());
        return names;
    }
    QSignalSpy rows(&o, &Orvane::sendAlarmHistoryEntry);
    o.getAlarmHistory();
    for (const QList<QVariant> &row : qAsConst(rows))
        names.append(row.at(1).toString());
    return names;
}

// What the stores hold of `what`.
inline QStringList storedNow(const QString &what)
{
    QStringList names;
    if (what == QLatin1String("devices")) {
        QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
        return namesOf(readDeviceArray(store, 1000));
    }
    if (what == QLatin1String("profiles")) {
        for (const WlanEntry &entry : storedWlanProfiles())
            names.append(entry.ssid);
        return names;
    }
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("AppSettings"));
    AlarmLog log;
    log.read(store);
    for (const AlarmEntry &entry : log.entries())
        names.append(entry.alarmgeber);
    return names;
}

// Adds one of `what` named "New" (an alarm goes first, the others last); the list
// expected afterwards.
inline QStringList addNew(Orvane &o, const QString &what, const QStringList &before)
{
    if (what == QLatin1String("devices"))
        o.addDeviceToSettings(QStringLiteral("192.168.1.30"), QStringLiteral("New"), QString(),
            QStringLiteral("30000"), QStringLiteral("1234"), false, false, QString());
    else if (what == QLatin1String("profiles"))
        o.saveWlanSettings(QStringLiteral("New"), QStringLiteral("new-pw"), 2, 0);
    else
        o.addAlarmMessage(QStringLiteral("New"), QStringLiteral("Test"));
    return what == QLatin1String("alarms") ? QStringList { "New" } + before : before + QStringList { "New" };
}

// Collects every debug line while it lives.
using DebugCapture = TestLog::Capture;

} // namespace storetest

#endif // TST_STOREFIXTURE_H
