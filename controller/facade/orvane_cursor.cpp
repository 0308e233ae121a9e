// Device cursor and selection: which device is polled, written or shown.
#include "orvane_p.h"
#include "orvanelog.h"
#include "historyparse.h"
#include "readoutjob.h"

#include <QDebug>
#include <algorithm>
#include <QTimer>

namespace {
// Highest 1-based sensor or output slot a screen may choose.
constexpr int MaxSlotNumber = 9;
} // namespace

int Orvane::firstEnabledDeviceFrom(int from) const
{
    for (int i = qMax(0, from); i < d->deviceSlots.savedCount(); ++i) {
        if (d->deviceSlots.at(i).entry.deviceIsActive == 1)
            return i;
    }
    return -1;
}

int Orvane::getIndexOfDeviceName(QString devicename)
{
    for (int i = d->deviceSlots.savedCount() - 1; i >= 0; --i) {
        if (d->deviceSlots.at(i).entry.name == devicename)
            return i;
    }
    return -1;
}

int Orvane::openedDevice() const
{
    if (d->openedDeviceId == 0)
        return -1;
    for (int i = 0; i < d->deviceSlots.savedCount(); ++i) {
        if (d->deviceSlots.at(i).id == d->openedDeviceId)
            return i;
    }
    return -1;
}

void Orvane::openDevice(QString deviceName)
{
    const int index = getIndexOfDeviceName(deviceName);
    d->openedDeviceId = indexesDeviceRecord(index) ? d->deviceSlots.at(index).id : 0;
}

void Orvane::closeDevice() { d->openedDeviceId = 0; }

QVariantMap Orvane::openedDeviceInfo() const
{
    const int opened = openedDevice();
    if (!indexesDeviceRecord(opened))
        return {};
    const DeviceSlot &slot = d->deviceSlots.at(opened);
    return { { QStringLiteral("name"), slot.entry.name }, { QStringLiteral("type"), slot.record->deviceType } };
}

void Orvane::stopReadAllDevices(QString deviceName)
{
    // The screens pass the device name: that device is the one opened now. No name (the
    // gear menu, a list import, a new list), or a name that is no saved device, keeps the
    // device opened, and the polling stands on it. Every name is a device's name.
    const int named = deviceName.isNull() ? -1 : getIndexOfDeviceName(deviceName);
    if (named >= 0)
        openDevice(deviceName);
    const int opened = openedDevice();
    const int shown = opened >= 0 ? opened : qMax(0, named);
    // Reads owed to the screens of another device are owed no more.
    if (shown != d->selectedDeviceIndex)
        d->shownReads->forgetAll();
    d->selectedDeviceIndex = shown;
    d->stopReadAll = true;
    // The polling stands on the shown device at once (the job of the device polled
    // before still ends with its own replies); commands go to the opened device whatever
    // the cursor says.
    d->scheduler.setCursor(d->selectedDeviceIndex);
    if (indexesDeviceRecord(d->selectedDeviceIndex))
        d->useDynDns = d->deviceSlots.at(d->selectedDeviceIndex).useDynDns;
    // The user opened the device: it is tried at once again, also back in the cycle.
    d->scheduler.forgetFailures(d->selectedDeviceIndex);
}

void Orvane::startReadAllDevices()
{
    d->stopReadAll = false;
    // Every enabled device is polled in turn again: a refresh timer that a screen
    // stopped (the Wi-Fi form, onSocketStop) starts again, with the delay of the first
    // cycle after the start. A running timer keeps its interval and phase.
    if (!d->refreshTimer.isActive())
        d->refreshTimer.start(d->firstCycleDelayMs);
    if (d->ledger.takesDevices())
        return;
    // The next cycle begins with the first enabled device, now or once the running job
    // ended: a read that went on from the cursor would leave the devices before it out.
    d->readAgainAfterReply = true;
    if (d->scheduler.busy()) {
        d->selectedDeviceIndex = 0;
        return;
    }
    d->scheduler.setCursor(0);
    d->selectedDeviceIndex = 0;
    const int first = firstEnabledDeviceFrom(0);
    if (first >= 0) {
        d->scheduler.setCursor(first);
        d->selectedDeviceIndex = first;
    }
}

void Orvane::setStopReadAllDevices(bool state) { d->stopReadAll = state; }

bool Orvane::setNextDeviceToRead()
{
    const int count = d->deviceSlots.savedCount();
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
            d->scheduler.setCursor(next);
            d->selectedDeviceIndex = next;
        }
    }

    int jump = 0;
    if (d->scheduler.takeNextRead(jump)) {
        // The list may have shrunk since the jump was asked for.
        if (jump >= 0 && jump < count) {
            d->scheduler.setCursor(jump);
            d->selectedDeviceIndex = jump;
        } else {
            qCDebug(lcPolling) << "Next read index out of range:" << jump;
        }
    }

    d->useDynDns = (cursor() >= 0 && cursor() < d->deviceSlots.size())
        ? d->deviceSlots.at(cursor()).useDynDns
        : 0;
    return result;
}

QString Orvane::getIPAddressToRead()
{
    if (!checkReadOutCounterIndex())
        return QString();
    const DeviceConnEntry &device = d->deviceSlots.at(cursor()).entry;
    if (d->useDynDns == 1 && device.dyndnsAddress.size() > 5)
        return device.dyndnsAddress;
    return device.ipaddress;
}

bool Orvane::checkReadOutCounterIndex()
{
    return cursor() >= 0 && cursor() < d->deviceSlots.savedCount();
}

void Orvane::clearCmdBuffer()
{
    const QList<PollScheduler::Command> &queued = d->scheduler.commands();
    const bool readLost = std::any_of(queued.cbegin(), queued.cend(),
                                      [](const PollScheduler::Command &c) { return c.putsRecordRight; });
    d->scheduler.clearCommands();
    // A read that was to bring a refused change's device values back goes first again:
    // what the screen asks for next is answered from a record that holds them. (Changes
    // cleared unsent have their device read again as before, once the job ends.)
    if (readLost)
        readAgainAfterFailedChanges();
}

void Orvane::clearCommands(const QVariantList &ids)
{
    // A screen drops its own commands (their ids, as lastCommandId gave them): those of
    // every other screen and device stay queued. Each one dropped is told not sent.
    QList<quint64> own;
    for (const QVariant &id : ids)
        own.append(quint64(id.toDouble()));
    const bool hadCommands = !d->scheduler.queueEmpty();
    d->scheduler.clearCommands(own);
    if (hadCommands && d->scheduler.queueEmpty())
        emit cmdBufferEmpty();
}

void Orvane::sendReadHistoryCmd(int Address)
{
    clearCmdBuffer();
    d->orvaneWindow = 15;
    // The page address counts events. A device that answers with packed entries
    // (firmware 45 and above) sends 100 events per page and takes the address as it
    // is; one that answers with marker text sends at most 50 and is asked for half
    // the address, so the screen's steps of 100 neither skip nor repeat events.
    const int device = openedDevice();
    const bool wideAddresses = indexesDeviceRecord(device)
        && historyparse::historyRepliesPacked(d->deviceSlots.at(device).record->fw);
    d->historyAddress = wideAddresses ? Address : Address / 2;
}

void Orvane::sendReadSensorCmd(int Dauer) { d->sensorReadDauer = Dauer; }

void Orvane::setSensorSteckplatzToRead(int Steckplatz)
{
    if (Steckplatz < 0 || Steckplatz > MaxSlotNumber) {
        qCDebug(lcPolling) << "Slot number out of range:" << Steckplatz;
        return;
    }
    d->sensorSteckplatzToRead = Steckplatz >= 1 ? Steckplatz - 1 : Steckplatz;
}

void Orvane::resetReadDeviceExtraState()
{
    const int device = shownDevice();
    if (device < 0)
        qCDebug(lcPolling) << "No device shown to read the extra state of:" << d->selectedDeviceIndex;
    if (device >= 0 && d->deviceSlots.at(device).record->readOnly)
        emit roRequest();
    else
        emit nroRequest();
    d->readDeviceExtraState = true;
}

void Orvane::stopReadDeviceData() { d->readout->cancel(); }

void Orvane::onSocketStop()
{
    d->connectionState = false;
    d->refreshTimer.stop();
}

void Orvane::emitOkReceived() { emit okReceived(); }

bool Orvane::GetConnectionState() { return d->connectionState; }

void Orvane::onSocketConnected()
{
    d->currentPayload = QByteArrayLiteral(" ");
    d->connectionState = true;
}

void Orvane::onSocketDisconnected() { emit emit_disconnectWorkerSocket(); }

// A socket error is handled like a time-out of the job.
void Orvane::onSocketError() { onSocketTimeOut(); }
