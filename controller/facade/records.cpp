/*
 * Builds fresh device records whose timestamp is one space, not empty.
 */
#include "records.h"

void prepareSlotRecord(DeviceStruct &record)
{
    record.deviceTimestamp = QStringLiteral(" ");
}

DeviceStruct newDeviceSlotRecord()
{
    DeviceStruct record;
    prepareSlotRecord(record);
    return record;
}
