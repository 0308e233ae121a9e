// Device refresh to the screens and the detail signals.
#include "orvane.h"

void Orvane::SendDeviceStatusToUI() {}
