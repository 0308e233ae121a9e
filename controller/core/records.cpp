/*
 * Builds a slot's starting record by value, so each caller owns its copy.
 */
#include "records.h"

DeviceStruct newDeviceSlotRecord()
{
    DeviceStruct record;
    record.deviceTimestamp = QStringLiteral(" ");
    return record;
}
