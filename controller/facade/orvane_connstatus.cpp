// Overview rows while a device is being contacted or after it could not be reached.
#include "orvane.h"

#include "connstatusrow.h"

void Orvane::updateDeviceOverview_ConnectionStatus(int elementNumber, int status)
{
    if (elementNumber < 0 || elementNumber >= deviceSlots.savedCount()
        || elementNumber >= deviceSlots.size())
        return;
    const DeviceStruct *record =
        elementNumber < deviceSlots.size() ? &deviceSlots.at(elementNumber).record.get() : nullptr;
    const connstatusrow::Row row = connstatusrow::build(deviceSlots.at(elementNumber).entry,
                                                        deviceSlots.at(elementNumber).useDynDns != 0,
                                                        record, status);
    forgetShownOverviewRow(elementNumber);
    emit addDeviceToOverviewList(row.device, row.fwVersion, elementNumber,
                                 deviceSlots.savedCount());
}
