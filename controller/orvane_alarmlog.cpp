// Application alarm log.
#include "orvane.h"

void Orvane::readAlarmHistory() {}
