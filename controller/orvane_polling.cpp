// Polling cycle: one socket job per enabled device, in list order.
#include "orvane.h"

void Orvane::refreshTimerTimeout() {}
void Orvane::onSocketTimeOut() {}
void Orvane::onWorkerSocketDisconnected() {}
void Orvane::readDevices() {}
void Orvane::refreshDeviceState() {}
void Orvane::resetDeviceState() {}
void Orvane::setOrvaneWindow(int window) { orvaneWindow = window; }
void Orvane::resetDeviceStateWorker() {}
void Orvane::ReadStatusCmd(QString ipAddress, QString portstring) { Q_UNUSED(ipAddress) Q_UNUSED(portstring) }
void Orvane::sendDataFromSocketBuffer() {}
