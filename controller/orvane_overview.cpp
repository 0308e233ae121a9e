// Overview rows of the device list.
#include "orvane.h"

void Orvane::updateDeviceOverview() {}
