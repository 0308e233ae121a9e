// Overview rows of the device list.
#include "orvane_p.h"

#include "overviewrow.h"

int Orvane::rowCursorFor(int i) const
{
    // A device held back after failed cycles counts as passed by every cycle: its row
    // keeps showing the failure until it answers or the user refreshes, also while the
    // cycle has not come to it (or skips it).
    return d->scheduler.failedCycles(i) > 0 ? qMax(cursor(), i + 1) : cursor();
}

overviewrow::RowInputs Orvane::overviewRowInputs(int i) const
{
    overviewrow::SlotState state;
    state.index = i;
    state.readOutCounter = rowCursorFor(i);
    const bool hasSlot = d->deviceSlots.contains(i);
    state.hasWlanStatus = hasSlot;
    state.wlanStatus = hasSlot ? d->deviceSlots.at(i).wlanStatus : 0;
    state.pinStatus = hasSlot ? d->deviceSlots.at(i).pinStatus : 0;
    state.deviceStatus = hasSlot ? d->deviceSlots.at(i).deviceStatus : 0;
    state.asked = hasSlot && d->deviceSlots.at(i).asked;
    const DeviceStruct *record = i < d->deviceSlots.size() ? &d->deviceSlots.at(i).record.get() : nullptr;
    return overviewrow::rowInputs(d->deviceSlots.at(i).entry, record, state, d->appLanguage,
                                  d->deviceSlots.savedCount());
}

void Orvane::emitOverviewRow(int i, const overviewrow::RowInputs &inputs)
{
    overviewrow::SlotState state;
    state.index = i;
    state.readOutCounter = rowCursorFor(i);
    state.hasWlanStatus = inputs.hasWlanStatus;
    state.wlanStatus = inputs.wlanStatus;
    state.pinStatus = inputs.pinStatus;
    state.deviceStatus = inputs.deviceStatus;
    state.asked = inputs.asked;

    const DeviceConnEntry entry = d->deviceSlots.at(i).entry;
    const bool hasRecord = i < d->deviceSlots.size();
    const DeviceStruct *record = hasRecord ? &d->deviceSlots.at(i).record.get() : nullptr;
    const QVariantMap row = overviewrow::overviewRecord(entry, record, state);
    const int fw = record ? record->fw : 0;
    ShownOverviewRow &shown = d->deviceSlots[i].shownRow;
    shown.shown = true;
    shown.inputs = inputs;
    emit addDeviceToOverviewList(row, fw, i, d->deviceSlots.savedCount());
}

void Orvane::updateDeviceOverview()
{
    // The list is read anew after every row: a screen handler may change it.
    for (int i = 0; i < d->deviceSlots.savedCount(); ++i)
        emitOverviewRow(i, overviewRowInputs(i));
}

void Orvane::updateChangedOverviewRows()
{
    // As above, the list may change under a screen handler.
    for (int i = 0; i < d->deviceSlots.savedCount(); ++i) {
        const overviewrow::RowInputs inputs = overviewRowInputs(i);
        const ShownOverviewRow &shown = d->deviceSlots.at(i).shownRow;
        if (shown.shown && shown.inputs == inputs)
            continue;
        emitOverviewRow(i, inputs);
    }
}

void Orvane::forgetShownOverviewRow(int index)
{
    if (d->deviceSlots.contains(index))
        d->deviceSlots[index].shownRow.shown = false;
}

void Orvane::forgetShownOverviewRows()
{
    for (DeviceSlot &slot : d->deviceSlots)
        slot.shownRow.shown = false;
}
