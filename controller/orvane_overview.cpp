// Overview rows of the device list.
#include "orvane.h"

void Orvane::updateDeviceOverview() {}
void Orvane::updateDeviceOverview_ConnectionStatus(int elementNumber, int status) { Q_UNUSED(elementNumber) Q_UNUSED(status) }
