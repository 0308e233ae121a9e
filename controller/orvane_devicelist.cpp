// Saved device list and device-list files.
#include "orvane.h"

void Orvane::readDeviceSettingLists() {}
void Orvane::readMigrateSettings() {}
void Orvane::getSteuerungenFileList() {}
void Orvane::setDeviceSettingLists() {}
