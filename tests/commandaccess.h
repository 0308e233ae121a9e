// Controller state the command tests set up and inspect.
#pragma once

#include <QTimer>

#include "commandfixture.h"
#include "orvane.h"

struct OrvaneTestAccess
{
    // Saved devices with the given enabled flags; the cursor and the shown
    // device on `cursor`, the current slot `slot`. The worker counts as busy,
    // so queued commands stay in the queue for inspection.
    static void setUp(Orvane &o, const QList<int> &enabled, int cursor, int slot)
    {
        o.deviceSettingsList = savedDevices(enabled);
        o.readOutCounter = cursor;
        o.selectedDeviceIndex = cursor;
        o.sensorSteckplatzToRead = slot;
        o.workerBusy = true;
        o.keepSocket = false;
        o.readDeviceExtraState = false;
        o.feederPausePending = false;
        o.readAgainAfterReply = false;
        o.stopReadAll = true;
        o.pendingFeederCmd.clear();
        o.cmdBuffer.clear();
        o.cmdBufferDevice.clear();
    }
    static DeviceStruct &record(Orvane &o, int i) { return o.deviceStructList[i]; }
    static QList<DeviceConnEntry> &devices(Orvane &o) { return o.deviceSettingsList; }
    static QList<QByteArray> &queue(Orvane &o) { return o.cmdBuffer; }
    static QList<int> &queueDevices(Orvane &o) { return o.cmdBufferDevice; }
    static bool &busy(Orvane &o) { return o.workerBusy; }
    static bool &keepSocket(Orvane &o) { return o.keepSocket; }
    static bool &readDeviceExtraState(Orvane &o) { return o.readDeviceExtraState; }
    static bool &saveDataRunning(Orvane &o) { return o.saveDataRunning; }
    static bool &feederPausePending(Orvane &o) { return o.feederPausePending; }
    static bool &readAgainAfterReply(Orvane &o) { return o.readAgainAfterReply; }
    static bool &stopReadAll(Orvane &o) { return o.stopReadAll; }
    static QByteArray &pendingFeederCmd(Orvane &o) { return o.pendingFeederCmd; }
    static int &readOutCounter(Orvane &o) { return o.readOutCounter; }
    static int &selectedDeviceIndex(Orvane &o) { return o.selectedDeviceIndex; }
    static int &slot(Orvane &o) { return o.sensorSteckplatzToRead; }
    static QString &firebaseId(Orvane &o) { return o.firebaseId; }
    static int refreshInterval(Orvane &o) { return o.refreshTimer->interval(); }
};

using A = OrvaneTestAccess;
