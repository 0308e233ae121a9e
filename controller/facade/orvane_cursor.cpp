// Device cursor and selection: which device is polled, written or shown.
#include "orvane.h"
#include "orvanelog.h"
#include "historyparse.h"
#include "readoutjob.h"

#include <QDebug>
#include <QTimer>

int Orvane::firstEnabledDeviceFrom(int from) const
{
    for (int i = qMax(0, from); i < deviceSlots.savedCount(); ++i) {
        if (deviceSlots.at(i).entry.deviceIsActive == 1)
            return i;
    }
    return -1;
}

int Orvane::getIndexOfDeviceName(QString devicename)
{
    for (int i = deviceSlots.savedCount() - 1; i >= 0; --i) {
        if (deviceSlots.at(i).entry.name == devicename)
            return i;
    }
    return -1;
}

void Orvane::stopReadAllDevices(QString ipAddress)
{
    // The screens pass the device name.
    selectedDeviceIndex = qMax(0, getIndexOfDeviceName(ipAddress));
    stopReadAll = true;
    // The cursor moves to the opened device at once: every command given from now on
    // is queued for it, also while the job of the device polled before still ends
    // (that job's replies and end stay with its own device).
    scheduler.setCursor(selectedDeviceIndex);
    if (indexesDeviceRecord(selectedDeviceIndex))
        useDynDns = deviceSlots.at(selectedDeviceIndex).useDynDns;
    // The user opened the device: it is tried at once again, also back in the cycle.
    scheduler.forgetFailures(selectedDeviceIndex);
}

void Orvane::startReadAllDevices()
{
    stopReadAll = false;
    if (feederPausePending)
        return;
    if (scheduler.busy()) {
        selectedDeviceIndex = 0;
        return;
    }
    scheduler.setCursor(0);
    selectedDeviceIndex = 0;
    const int first = firstEnabledDeviceFrom(0);
    if (first >= 0) {
        scheduler.setCursor(first);
        selectedDeviceIndex = first;
    }
}

void Orvane::setStopReadAllDevices(bool state) { stopReadAll = state; }

bool Orvane::setNextDeviceToRead()
{
    const int count = deviceSlots.savedCount();
    bool result = true;
    if (count > 0) {
        int next = -1;
        if (cursor() >= 0 && cursor() < count) {
            next = firstEnabledDeviceFrom(cursor() + 1);
            if (next < 0) {
                // Wrapped: the cycle is complete.
                next = firstEnabledDeviceFrom(0);
                result = false;
            }
        } else {
            next = firstEnabledDeviceFrom(0);
        }
        if (next >= 0) {
            scheduler.setCursor(next);
            selectedDeviceIndex = next;
        }
    }

    int jump = 0;
    if (scheduler.takeNextRead(jump)) {
        // The list may have shrunk since the jump was asked for.
        if (jump >= 0 && jump < count) {
            scheduler.setCursor(jump);
            selectedDeviceIndex = jump;
        } else {
            qCDebug(lcPolling) << "Next read index out of range:" << jump;
        }
    }

    useDynDns = (cursor() >= 0 && cursor() < deviceSlots.size())
        ? deviceSlots.at(cursor()).useDynDns
        : 0;
    return result;
}

QString Orvane::getIPAddressToRead()
{
    if (!checkReadOutCounterIndex())
        return QString();
    const DeviceConnEntry &device = deviceSlots.at(cursor()).entry;
    if (useDynDns == 1 && device.dyndnsAddress.size() > 5)
        return device.dyndnsAddress;
    return device.ipaddress;
}

bool Orvane::checkReadOutCounterIndex()
{
    return cursor() >= 0 && cursor() < deviceSlots.savedCount();
}

void Orvane::clearCmdBuffer()
{
    scheduler.clearCommands();
}

void Orvane::sendReadHistoryCmd(int Address)
{
    clearCmdBuffer();
    orvaneWindow = 15;
    // The page address counts events. A device that answers with packed entries
    // (firmware 45 and above) sends 100 events per page and takes the address as it
    // is; one that answers with marker text sends at most 50 and is asked for half
    // the address, so the screen's steps of 100 neither skip nor repeat events.
    const bool wideAddresses = cursor() >= 0 && cursor() < deviceSlots.size()
        && historyparse::historyRepliesPacked(deviceSlots.at(cursor()).record->fw);
    historyAddress = wideAddresses ? Address : Address / 2;
}

void Orvane::sendReadSensorCmd(int Dauer) { sensorReadDauer = Dauer; }

void Orvane::setSensorSteckplatzToRead(int Steckplatz)
{
    if (Steckplatz < 0 || Steckplatz > MaxSlotNumber) {
        qCDebug(lcPolling) << "Slot number out of range:" << Steckplatz;
        return;
    }
    sensorSteckplatzToRead = Steckplatz >= 1 ? Steckplatz - 1 : Steckplatz;
}

void Orvane::resetReadDeviceExtraState()
{
    const bool known = selectedDeviceIndex >= 0 && selectedDeviceIndex < deviceSlots.size();
    if (!known)
        qCDebug(lcPolling) << "Selected device index out of range:" << selectedDeviceIndex;
    if (known && deviceSlots.at(selectedDeviceIndex).record->readOnly)
        emit roRequest();
    else
        emit nroRequest();
    readDeviceExtraState = true;
}

void Orvane::stopReadDeviceData() { readout->cancel(); }

void Orvane::onSocketStop()
{
    connectionState = false;
    refreshTimer.stop();
}

void Orvane::emitOkReceived() { emit okReceived(); }

bool Orvane::GetConnectionState() { return connectionState; }

void Orvane::onSocketConnected()
{
    currentPayload = QByteArrayLiteral(" ");
    connectionState = true;
}

void Orvane::onSocketDisconnected() { emit emit_disconnectWorkerSocket(); }

// A socket error is handled like a time-out of the job.
void Orvane::onSocketError() { onSocketTimeOut(); }
