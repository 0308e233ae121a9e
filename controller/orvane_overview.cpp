// Overview rows of the device list.
#include "orvane.h"

#include "overviewrow.h"

// Emits device rows and remembers the inputs behind each one. updateDeviceOverview sends every
// row, updateChangedOverviewRows just those whose inputs differ or were forgotten; both take a
// snapshot from overviewRowInputs and hand it to emitOverviewRow. The index must lie within
// deviceSettingsList, while a shorter status list counts as 0.
overviewrow::RowInputs Orvane::overviewRowInputs(int i) const
{
    overviewrow::SlotState state;
    state.index = i;
    state.readOutCounter = cursor();
    state.hasWlanStatus = i < deviceWlanStatusList.size();
    state.wlanStatus = deviceWlanStatusList.value(i, 0);
    state.pinStatus = pinStatusList.value(i, 0);
    state.deviceStatus = deviceStatusList.value(i, 0);
    const DeviceStruct *record = i < deviceStructList.size() ? &deviceStructList.at(i) : nullptr;
    return overviewrow::rowInputs(deviceSettingsList.at(i), record, state, appLanguage,
                                  int(deviceSettingsList.size()));
}

void Orvane::emitOverviewRow(int i, const overviewrow::RowInputs &inputs)
{
    overviewrow::SlotState state;
    state.index = i;
    state.readOutCounter = cursor();
    // Taken from the snapshot, not from the lists, so the emitted row matches the inputs
    // remembered for it.
    state.hasWlanStatus = inputs.hasWlanStatus;
    state.wlanStatus = inputs.wlanStatus;
    state.pinStatus = inputs.pinStatus;
    state.deviceStatus = inputs.deviceStatus;

    const DeviceConnEntry entry = deviceSettingsList.at(i);
    const bool hasRecord = i < deviceStructList.size();
    const DeviceStruct *record = hasRecord ? &deviceStructList.at(i) : nullptr;
    const QVariantMap row = overviewrow::overviewRecord(entry, record, state);
    const int fw = record ? record->fw : 0;
    // Grows but never shrinks: with 5 entries remembered and 3 devices saved, it stays at 5.
    if (shownOverviewRows.size() < deviceSettingsList.size())
        shownOverviewRows.resize(deviceSettingsList.size());
    // Remembered before the emit: a handler that forgets this row would otherwise have its mark
    // overwritten afterwards.
    shownOverviewRows[i].shown = true;
    shownOverviewRows[i].inputs = inputs;
    emit addDeviceToOverviewList(row, fw, i, int(deviceSettingsList.size()));
}

void Orvane::updateDeviceOverview()
{
    // The list is read anew after every row: a screen handler may change it.
    for (int i = 0; i < deviceSettingsList.size(); ++i)
        emitOverviewRow(i, overviewRowInputs(i));
}

void Orvane::updateChangedOverviewRows()
{
    // As above, the list may change under a screen handler.
    for (int i = 0; i < deviceSettingsList.size(); ++i) {
        const overviewrow::RowInputs inputs = overviewRowInputs(i);
        if (i < shownOverviewRows.size() && shownOverviewRows.at(i).shown
            && shownOverviewRows.at(i).inputs == inputs)
            continue;
        emitOverviewRow(i, inputs);
    }
}

void Orvane::forgetShownOverviewRow(int index)
{
    if (index >= 0 && index < shownOverviewRows.size())
        shownOverviewRows[index].shown = false;
}

// With no entries left, the next updateChangedOverviewRows emits every row.
void Orvane::forgetShownOverviewRows() { shownOverviewRows.clear(); }
