// The command queue as the writers see it: register and area writes, register
// reads, alarm recipients and the device name, and the screens' requests, which
// go out on a connection kept open after a write or on a new one.
#include "orvane_p.h"
#include "orvanelog.h"

#include <QDebug>
#include <QTimer>

#include "devicecommands.h"

using namespace devicecommands;

namespace {
// The register numbers the command form can carry (at least 4 hex digits).
bool isRegisterNumber(int reg) { return reg >= 0 && reg <= 0xFFFF; }
}

int Orvane::commandDevice(const char *what)
{
    const int device = openedDevice();
    if (device < 0 || device >= d->deviceSlots.size()) {
        qCDebug(lcCommands) << what << ": no device opened - nothing sent";
        emit noDeviceOpened();
        return -1;
    }
    return device;
}

int Orvane::commandSlot(const char *what, int count) const
{
    if (d->sensorSteckplatzToRead < 0 || d->sensorSteckplatzToRead >= count) {
        qCDebug(lcCommands) << what << ": slot" << d->sensorSteckplatzToRead << "outside 0 to" << count - 1
                 << "- nothing sent";
        return -1;
    }
    return d->sensorSteckplatzToRead;
}

bool Orvane::commandTarget(const char *what, int slotCount, int &device, int &slot)
{
    device = commandDevice(what);
    if (device < 0)
        return false;
    slot = slotCount > 0 ? commandSlot(what, slotCount) : 0;
    return slot >= 0;
}

bool Orvane::beginWrite(const char *what, int slotCount, int &device, int &slot, DeviceStruct &record)
{
    if (!commandTarget(what, slotCount, device, slot))
        return false;
    record = d->deviceSlots.at(device).record;
    return true;
}

void Orvane::queueCommand(int device, const QByteArray &command)
{
    const bool waiting = d->scheduler.firstCommandFor(device) >= 0;
    appendCommand(command, device);
    sendQueued(device, waiting);
}

void Orvane::sendQueued(int device, bool othersWaiting)
{
    if (!d->scheduler.busy()) {
        readDevices();
    } else if (device == connectionDevice() && !othersWaiting && !d->scheduler.requestOnWire()
               && !d->scheduler.connectionClosing() && !d->killAfterAnswer) {
        // A job for this device runs with nothing in flight: its connection
        // was kept open after the last reply. Send on it now instead of
        // leaving the command until the watchdog ends the job as a time-out.
        // (A request on the wire whose command left the queue is still owed
        // an answer: the new command waits for it.)
        sendDataFromSocketBuffer();
    }
    // Otherwise the command waits behind the one in flight; the dispatcher
    // sends it on the same connection after the current reply. On a connection
    // that is closing it waits for the job's end, which starts a job for it.
}

void Orvane::queueRegisterWrite(int device, int reg, quint32 value)
{
    d->readDeviceExtraState = true;
    // The reply of the screen's follow-up request comes on this connection; not on
    // the connection of another device's job that is still ending (held open for
    // nothing, it would end as that device's time-out).
    if (!d->scheduler.busy() || device == connectionDevice())
        d->keepSocket = true;
    queueCommand(device, registerWrite(reg, value));
    d->refreshTimer.start(30000);
}

void Orvane::queueAreaWrite(int device, int address, const QByteArray &payload)
{
    d->readDeviceExtraState = true;
    queueCommand(device, areaWrite(address, int(payload.size()), payload));
}

void Orvane::writeMemoryMapRegister(int index, uint payload)
{
    if (!isRegisterNumber(index)) {
        qCDebug(lcCommands) << "writeMemoryMapRegister: register" << index << "out of range - nothing sent";
        return;
    }
    const int device = commandDevice("writeMemoryMapRegister");
    if (device < 0)
        return;
    queueRegisterWrite(device, index, payload);
}

void Orvane::addWriteMemoryMapRegisterToCmdBuffer(int index, int payload)
{
    if (!isRegisterNumber(index)) {
        qCDebug(lcCommands) << "addWriteMemoryMapRegisterToCmdBuffer: register" << index
                 << "out of range - nothing queued";
        return;
    }
    const int device = commandDevice("addWriteMemoryMapRegisterToCmdBuffer");
    if (device < 0)
        return;
    appendCommand(registerWrite(index, quint32(payload)), device);
}

void Orvane::readMemoryMapRegister(int address)
{
    if (address < 0 || address > 9999) {
        qCDebug(lcCommands) << "readMemoryMapRegister: register" << address << "out of range - nothing sent";
        return;
    }
    const int device = commandDevice("readMemoryMapRegister");
    if (device < 0)
        return;
    queueCommand(device, registerRead(address));
}

void Orvane::on_WriteMemMapArea(int address, int size, QByteArray payload)
{
    if (address < 0 || size != payload.size()) {
        qCDebug(lcCommands) << "on_WriteMemMapArea: address" << address << "size" << size << "for"
                 << payload.size() << "bytes - nothing sent";
        return;
    }
    if (!isSafeDeviceBytes(payload)) {
        qCDebug(lcCommands) << "on_WriteMemMapArea: payload contains \"$\", CR or LF - refused, nothing sent";
        return;
    }
    const int device = commandDevice("on_WriteMemMapArea");
    if (device < 0)
        return;
    queueAreaWrite(device, address, payload);
}

void Orvane::on_WriteMailMobil_clicked(int index, QString mail)
{
    if (!isRecipientIndex(index)) {
        qCDebug(lcCommands) << "on_WriteMailMobil_clicked: index" << index << "outside 1 to 10 - nothing sent";
        return;
    }
    const bool pushEntry = index >= 4 && index <= 9;
    if (!isSafeRecipientText(index, mail) || (pushEntry && !isSafeDeviceText(d->firebaseId))) {
        qCDebug(lcCommands) << "on_WriteMailMobil_clicked: text contains \"$\", CR or LF - refused, nothing sent";
        const QString field = index <= 3 ? QStringLiteral("email")
            : pushEntry                  ? QStringLiteral("push")
                                         : QStringLiteral("name");
        emit inputRefused(field, QStringLiteral("invalidCharacters"));
        return;
    }
    const int device = commandDevice("on_WriteMailMobil_clicked");
    if (device < 0)
        return;
    // Queued like every other write: while a job runs it waits behind the
    // command in flight and goes out on the same connection.
    queueCommand(device, recipientWrite(index, mail, d->firebaseId));
}

void Orvane::readSensorDataWindow()
{
    const int device = commandDevice("readSensorDataWindow");
    if (device < 0)
        return;
    // Sensor slots 0..5 and the built-in barometer (6) have a history.
    const int slot = commandSlot("readSensorDataWindow", DeviceStruct::SensorSlots);
    if (slot < 0)
        return;
    queueCommand(device, sensorHistoryRequest(slot, d->sensorReadDauer));
}

void Orvane::readrefreshDeviceWindow()
{
    qCDebug(lcCommands) << "readrefreshDeviceWindow";
    const int device = commandDevice("readrefreshDeviceWindow");
    if (device < 0)
        return;
    queueCommand(device, stateRequest());
}
