#ifndef CONNSTATUSROW_H
#define CONNSTATUSROW_H

#include <QString>
#include <QVariantMap>

#include "records.h"

// The overview row of a device while the polling contacts it or after the contact
// failed: it shows the contacted host, "Connecting failed..." or, for a device that has
// answered before, its serial number with a busy state. It carries no lamp keys, so a
// row replaced by it keeps its output lamps.
namespace connstatusrow {

struct Row {
    QVariantMap device;  // the overview record
    int fwVersion = 0;   // firmware number of an answered device, else 0
};

// `dynDnsChosen`: the device's entry in the DynDNS list is not 0.
// `record`: the device's record, or nullptr for a saved device without one.
// `status`: 1 the contact failed, anything else it is being made.
Row build(const DeviceConnEntry &entry, bool dynDnsChosen, const DeviceStruct *record, int status);

// "Connecting to " + host + "...", the DynDNS host masked to its first 3 and last 4
// characters.
QString connectionText(const DeviceConnEntry &entry, bool dynDnsChosen);

// Model text of the connection row by device type.
QString modelText(int deviceType);

} // namespace connstatusrow

#endif // CONNSTATUSROW_H
