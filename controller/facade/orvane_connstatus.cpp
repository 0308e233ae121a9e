// Overview rows while a device is being contacted or after it could not be reached.
#include "orvane_p.h"

#include "connstatusrow.h"

// The row is built afresh from the saved entry, the DynDNS flag, the record and the given status,
// and reaches the screens only through the signal.
void Orvane::updateDeviceOverview_ConnectionStatus(int elementNumber, int status)
{
    // With three saved devices, 0 to 2 pass; the -1 of a failed name lookup ends here without a
    // signal.
    if (elementNumber < 0 || elementNumber >= d->deviceSlots.savedCount()
        || elementNumber >= d->deviceSlots.size())
        return;
    const DeviceStruct *record =
        elementNumber < d->deviceSlots.size() ? &d->deviceSlots.at(elementNumber).record.get() : nullptr;
    const connstatusrow::Row row = connstatusrow::build(d->deviceSlots.at(elementNumber).entry,
                                                        d->deviceSlots.at(elementNumber).useDynDns != 0,
                                                        record, status);
    // Comes before the emit, because directly connected slots run inside it.
    forgetShownOverviewRow(elementNumber);
    emit addDeviceToOverviewList(row.device, row.fwVersion, elementNumber,
                                 d->deviceSlots.savedCount());
}
