// Overview rows of the device list.
#include "orvane.h"

#include "overviewrow.h"

void Orvane::updateDeviceOverview()
{
    // The list is read anew after every row: a screen handler may change it.
    for (int i = 0; i < deviceSettingsList.size(); ++i) {
        overviewrow::SlotState state;
        state.index = i;
        state.readOutCounter = readOutCounter;
        state.hasWlanStatus = i < deviceWlanStatusList.size();
        state.wlanStatus = deviceWlanStatusList.value(i, 0);
        state.pinStatus = pinStatusList.value(i, 0);
        state.deviceStatus = deviceStatusList.value(i, 0);

        const DeviceConnEntry entry = deviceSettingsList.at(i);
        const bool hasRecord = i < deviceStructList.size();
        const DeviceStruct record = hasRecord ? deviceStructList.at(i) : DeviceStruct();
        const QVariantMap row = overviewrow::overviewRecord(entry, hasRecord ? &record : nullptr, state);
        emit addDeviceToOverviewList(row, hasRecord ? record.fw : 0, i, int(deviceSettingsList.size()));
    }
}
