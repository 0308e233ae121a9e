// Polling cycle: one socket job per enabled device, in list order.
#include "orvane.h"

void Orvane::refreshTimerTimeout() {}
void Orvane::onSocketTimeOut() {}
void Orvane::onWorkerSocketDisconnected() {}
