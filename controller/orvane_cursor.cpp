// Device cursor and selection: which device is polled, written or shown.
#include "orvane.h"

QString Orvane::getIPAddressToRead() { return QString(); }
void Orvane::setNextDeviceToRead() {}
int Orvane::getIndexOfDeviceName(QString name) { Q_UNUSED(name) return -1; }
