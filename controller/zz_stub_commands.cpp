// Temporary stand-in until the cursor concern provides the real slot.
#include "orvane.h"

void Orvane::startReadAllDevices() { stopReadAll = false; }
