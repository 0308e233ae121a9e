// State and extra-state replies: parse into the device's record, then decide
// what follows on the open connection.
#include "orvane.h"

#include <QDebug>

#include "devicecommands.h"
#include "statereply.h"

namespace {

// Sets entry i of a per-device list, growing it with `fill` where it is shorter.
void setSlotEntry(QList<int> &list, int i, int value, int fill)
{
    while (list.size() <= i)
        list.append(fill);
    list[i] = value;
}

} // namespace

int Orvane::markReplyingDevice(const char *what)
{
    const int i = readOutCounter;
    const int slotCount = qMax(qMax(int(DeviceSlotCount), int(deviceSettingsList.size())), int(deviceStructList.size()));
    if (i < 0 || i >= slotCount) {
        qDebug() << what << "for no device, index" << i;
        return -1;
    }
    setSlotEntry(pinStatusList, i, 0, 0);
    while (deviceStructList.size() <= i)
        deviceStructList.append(DeviceStruct());
    DeviceStruct device = deviceStructList.at(i);
    device.reachCount = 3;
    deviceStructList.replace(i, device);
    setSlotEntry(deviceWlanStatusList, i, 1, 0);
    return i;
}

void Orvane::ProcessDeviceStateMessage(QByteArray ReceivedMessage)
{
    const int i = markReplyingDevice("State reply");
    if (i < 0)
        return;

    DeviceStruct device = deviceStructList.at(i);
    const statereply::StateReplyResult result = statereply::applyStateReply(ReceivedMessage, device);
    if (result.hasPageReadEnd)
        pageReadEnd = int(result.pageReadEnd);
    setSlotEntry(deviceStatusList, i, result.statusClass, 0);
    deviceStructList.replace(i, device);

    const bool shownDevice = stopReadAll && i == selectedDeviceIndex;
    const statereply::StateFollowUp next = statereply::stateFollowUp(device.fw, shownDevice, readDeviceExtraState);
    if (next.refreshShownDevice)
        SendDeviceStatusToUI(i);
    if (next.acknowledge)
        emit okReceived();

    // A name changed here goes to the device on this connection.
    if (i < deviceSettingsList.size() && deviceSettingsList.at(i).saveDeviceName) {
        DeviceConnEntry entry = deviceSettingsList.at(i);
        entry.saveDeviceName = false;
        deviceSettingsList.replace(i, entry);
        setDeviceSettingLists();
        appendCommand(DeviceCommands::deviceNameWriteCommand(entry.name), i);
    }

    // The dispatcher sends the queued request after this reply's command is removed.
    if (next.requestExtraState) {
        appendCommand(DeviceCommands::extraStateRequest(), i);
        readDeviceExtraState = false;
    }
}

void Orvane::ProcessDeviceExtraStateMessage(QByteArray ReceivedMessage)
{
    const int i = markReplyingDevice("Extra-state reply");
    if (i < 0)
        return;

    DeviceStruct device = deviceStructList.at(i);
    const QDate today = stateReplyToday.isValid() ? stateReplyToday : QDate::currentDate();
    statereply::applyExtraStateReply(ReceivedMessage, device, today, appLanguage);
    deviceStructList.replace(i, device);

    if (stopReadAll && i == selectedDeviceIndex)
        SendDeviceStatusToUI(i);
}
