/*
 * Builds the map shown for a device that is being contacted or whose contact failed. build starts
 * with the saved entry, then fills the identity fields either from a record that has been reached
 * before or with blanks and the text from connectionText. Sensor lines carry no readings: the
 * first one repeats the contact text and the others stay blank.
 */
#include "connstatusrow.h"

#include "valuetexts.h"

namespace connstatusrow {

namespace {
const QString kFailed = QStringLiteral("Connecting failed...");
const QString kBlank = QStringLiteral(" ");
} // namespace

QString connectionText(const DeviceConnEntry &entry, bool dynDnsChosen)
{
    QString host = entry.ipaddress;
    // A DynDNS name of up to four characters is not used and the IP address is shown instead. A
    // longer one is masked: "abcdefghij" becomes "abc***ghij".
    if (dynDnsChosen && entry.dyndnsAddress.size() > 4)
        host = entry.dyndnsAddress.left(3) + QStringLiteral("***") + entry.dyndnsAddress.right(4);
    return QStringLiteral("Connecting to ") + host + QStringLiteral("...");
}

QString modelText(int deviceType)
{
    switch (deviceType) {
    case 1: return QStringLiteral("Filter|Control");
    case 2: return QStringLiteral("ZAVURidad");
    case 3: return QStringLiteral("Orvane|Vimo");
    case 4: return QStringLiteral("Monitor|Ruska");
    case 5: return QStringLiteral("Aquaculture Zenta");
    case 6: return QStringLiteral("Aquaculture Lumba");
    case 7: return QStringLiteral("Orvane|Tako");
    default: return kBlank;
    }
}

Row build(const DeviceConnEntry &entry, bool dynDnsChosen, const DeviceStruct *record, int status)
{
    Row result;
    QVariantMap &row = result.device;
    row.insert(QStringLiteral("devicename"), entry.name);
    row.insert(QStringLiteral("ipaddress"), entry.ipaddress);
    row.insert(QStringLiteral("deviceisactive"), entry.deviceIsActive);

    // A record alone is not enough: with a reachCount of 0 its serial number and firmware are not
    // shown.
    const bool answered = record && record->reachCount > 0;
    QString contact = connectionText(entry, dynDnsChosen);
    if (answered) {
        contact = QStringLiteral("SN: ") + QString::number(record->sno);
        row.insert(QStringLiteral("serialnumber"), contact);
        row.insert(QStringLiteral("firmwareversiontext"), disptext::firmwareText(record->fw));
        row.insert(QStringLiteral("devicetypetext"), modelText(record->deviceType));
        row.insert(QStringLiteral("devicetypeenum"), record->deviceType);
        row.insert(QStringLiteral("devicewlanstatus"), 2);
        result.fwVersion = record->fw;
    } else {
        row.insert(QStringLiteral("serialnumber"), status == 1 ? kFailed : contact);
        row.insert(QStringLiteral("firmwareversiontext"), kBlank);
        row.insert(QStringLiteral("devicetypetext"), kBlank);
        row.insert(QStringLiteral("devicetypeenum"), 0);
        // 0 marks the failed contact and -1 one still being made; an answered device has 2
        // whatever the status.
        row.insert(QStringLiteral("devicewlanstatus"), status == 1 ? 0 : -1);
    }
    row.insert(QStringLiteral("page"), QStringLiteral("FilterControl.qml"));
    row.insert(QStringLiteral("pinstatus"), 0);
    row.insert(QStringLiteral("devicestatus"), 0);

    for (int slot = 1; slot <= 6; ++slot) {
        const QString n = QString::number(slot);
        const QString label = QStringLiteral("sensortext") + n;
        // The status decides here even for an answered device: with status 1 this line reads
        // "Connecting failed..." while serialnumber keeps the serial number.
        if (slot == 1)
            row.insert(label, status == 1 ? kFailed : contact);
        else
            row.insert(label, kBlank);
        for (const char *part : { "v1", "v2", "vt" }) {
            row.insert(label + QLatin1String(part), kBlank);
            row.insert(QStringLiteral("sensorcolor") + n + QLatin1String(part), QStringLiteral("white"));
        }
    }
    row.insert(QStringLiteral("timestamp"), kBlank);
    return result;
}

} // namespace connstatusrow
