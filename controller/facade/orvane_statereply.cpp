// State and extra-state replies: parse into the device's record, then decide
// what follows on the open connection.
#include "orvane_p.h"
#include "orvanelog.h"

#include <QDebug>

#include "devicecommands.h"
#include "statereply.h"

int Orvane::markDeviceAnswered(const char *what, bool countReach)
{
    const int i = cursor();
    if (i < 0 || i >= deviceSlotsInUse()) {
        qCDebug(lcReplies) << what << "for no device slot, index" << i;
        return -1;
    }
    setPerDeviceEntry(&DeviceSlot::pinStatus, i, 0);
    if (!countReach)
        return i;
    d->deviceSlots.growTo(i + 1);
    d->deviceSlots[i].record.edit().reachCount = 3;   // in place: the record is large
    setPerDeviceEntry(&DeviceSlot::wlanStatus, i, 1);
    return i;
}

void Orvane::ProcessDeviceStateMessage(QByteArray ReceivedMessage)
{
    const int i = markDeviceAnswered("State reply", true);
    if (i < 0)
        return;

    DeviceStruct device = d->deviceSlots.at(i).record;
    const statereply::StateReplyResult result = statereply::applyStateReply(ReceivedMessage, device);
    d->replyBesidePending(i, [&](DeviceStruct &said) { statereply::applyStateReply(ReceivedMessage, said); });
    d->recordTexts.shareRecordTexts(device);
    // The device's own log write address; a read-out copies it into its range when it
    // starts, so a reply that comes in while one runs leaves that range alone.
    if (result.hasPageReadEnd)
        d->deviceSlots[i].logWriteAddress = int(result.pageReadEnd);
    setPerDeviceEntry(&DeviceSlot::deviceStatus, i, result.statusClass);
    d->deviceSlots[i].record = device;
    d->deviceSlots[i].stateRead = true;

    const bool shown = d->stopReadAll && i == shownDevice();
    const statereply::StateFollowUp next = statereply::stateFollowUp(device.fw, shown, d->readDeviceExtraState);
    if (next.refreshShownDevice)
        SendDeviceStatusToUI(i);
    if (next.acknowledge)
        emit okReceived();

    // A name changed here goes to the device on this connection, once a run.
    if (i < d->deviceSlots.savedCount() && d->deviceSlots.at(i).entry.saveDeviceName) {
        DeviceConnEntry entry = d->deviceSlots.at(i).entry;
        entry.saveDeviceName = false;
        d->deviceSlots[i].entry = entry;
        setDeviceSettingLists();
        if (!d->namesWritten.contains(nameWriteKey(entry))) {
            d->namesWritten.insert(nameWriteKey(entry));
            appendCommand(devicecommands::deviceNameWriteCommand(entry.name), i);
        }
    }

    // The dispatcher sends the queued request after this reply's command is removed.
    if (next.requestExtraState) {
        appendCommand(devicecommands::extraStateRequest(), i);
        d->readDeviceExtraState = false;
    }
}

void Orvane::ProcessDeviceExtraStateMessage(QByteArray ReceivedMessage)
{
    const int i = markDeviceAnswered("Extra-state reply", true);
    if (i < 0)
        return;

    DeviceStruct device = d->deviceSlots.at(i).record;
    const QDate today = d->stateReplyToday.isValid() ? d->stateReplyToday : QDate::currentDate();
    statereply::applyExtraStateReply(ReceivedMessage, device, today, d->appLanguage);
    d->replyBesidePending(i, [&](DeviceStruct &said) {
        statereply::applyExtraStateReply(ReceivedMessage, said, today, d->appLanguage);
    });
    d->recordTexts.shareRecordTexts(device);
    d->deviceSlots[i].record = device;
    d->deviceSlots[i].extraStateRead = true;

    if (d->stopReadAll && i == shownDevice())
        SendDeviceStatusToUI(i);
}
