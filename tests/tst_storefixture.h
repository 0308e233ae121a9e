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
#include "secretbox.h"
#include "testlog.h"

struct OrvaneTestAccess
{
    static QList<DeviceConnEntry> &devices(Orvane &o) { return o.deviceSettingsList; }
    static QList<DeviceStruct> &records(Orvane &o) { return o.deviceStructList; }
    static QList<DeviceHistoryStruct> &histories(Orvane &o) { return o.deviceHistoryList; }
    static QList<int> &useDynDnsList(Orvane &o) { return o.useDynDnsList; }
    static QList<int> &wlanStatus(Orvane &o) { return o.deviceWlanStatusList; }
    static QList<int> &pinStatus(Orvane &o) { return o.pinStatusList; }
    static QList<WlanEntry> &wlanProfiles(Orvane &o) { return o.wlanSettingsList; }
    static QList<AlarmEntry> &alarms(Orvane &o) { return o.alarmHistoryList; }
    static QList<QByteArray> &cmdBuffer(Orvane &o) { return o.cmdBuffer; }
    static QList<int> &cmdBufferDevice(Orvane &o) { return o.cmdBufferDevice; }
    static QStringList &fileList(Orvane &o) { return o.steuerungenFileList; }
    static int &readOutCounter(Orvane &o) { return o.readOutCounter; }
    static int &selected(Orvane &o) { return o.selectedDeviceIndex; }
    static int &useDynDns(Orvane &o) { return o.useDynDns; }
    static bool &stopReadAll(Orvane &o) { return o.stopReadAll; }
    static bool &workerBusy(Orvane &o) { return o.workerBusy; }
    static bool &feederPausePending(Orvane &o) { return o.feederPausePending; }
    static bool &nextReadIndexPending(Orvane &o) { return o.nextReadIndexPending; }
    static int &nextReadIndex(Orvane &o) { return o.nextReadIndex; }
    static bool &readAgainAfterReply(Orvane &o) { return o.readAgainAfterReply; }
    static bool &readDeviceExtraState(Orvane &o) { return o.readDeviceExtraState; }
    static int &historyAddress(Orvane &o) { return o.historyAddress; }
    static int &orvaneWindow(Orvane &o) { return o.orvaneWindow; }
    static int &slot(Orvane &o) { return o.sensorSteckplatzToRead; }
    static int &appLanguage(Orvane &o) { return o.appLanguage; }
    static QString &listName(Orvane &o) { return o.settingsListName; }
    static QString &firebaseId(Orvane &o) { return o.firebaseId; }
    static QString &wlanPassword(Orvane &o) { return o.wlanPassword; }

    static void readDeviceSettingLists(Orvane &o) { o.readDeviceSettingLists(); }
    static void cycleStart(Orvane &o) { o.refreshTimerTimeout(); }
    static void setDeviceSettingLists(Orvane &o) { o.setDeviceSettingLists(); }
    static void readWlanLists(Orvane &o) { o.readWlanLists(); }
    static void writeAppSettings(Orvane &o) { o.writeAppSettings(); }
    static int indexOf(Orvane &o, const QString &name) { return o.getIndexOfDeviceName(name); }
};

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

// Collects every debug line while it lives.
using DebugCapture = TestLog::Capture;

} // namespace storetest

#endif // TST_STOREFIXTURE_H
