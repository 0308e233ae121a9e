// Overview rows while a device is being contacted or after it could not be reached.
#include "orvane.h"

#include "connstatusrow.h"

// Builds one overview row from the saved entry, the device record and a connection status, then
// emits it. An index outside either list emits nothing.
void Orvane::updateDeviceOverview_ConnectionStatus(int elementNumber, int status)
{
    if (elementNumber < 0 || elementNumber >= deviceSettingsList.size()
        || elementNumber >= useDynDnsList.size())
        return;
    const DeviceStruct *record =
        elementNumber < deviceStructList.size() ? &deviceStructList.at(elementNumber) : nullptr;
    const ConnStatusRow::Row row = ConnStatusRow::build(deviceSettingsList.at(elementNumber),
                                                        useDynDnsList.at(elementNumber) != 0,
                                                        record, status);
    // This row replaces the remembered one on screen, so the next updateChangedOverviewRows must
    // emit the device again.
    forgetShownOverviewRow(elementNumber);
    emit addDeviceToOverviewList(row.device, row.fwVersion, elementNumber,
                                 int(deviceSettingsList.size()));
}
