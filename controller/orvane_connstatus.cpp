// Overview rows while a device is being contacted or after it could not be reached.
#include "orvane.h"

void Orvane::updateDeviceOverview_ConnectionStatus(int elementNumber, int status) { Q_UNUSED(elementNumber) Q_UNUSED(status) }
