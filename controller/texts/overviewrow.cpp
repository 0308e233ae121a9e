// Device overview rows.
#include "overviewrow.h"

#include "connstatusrow.h"
#include "records.h"
#include "sensortext.h"
#include "valuetexts.h"

#include <cstring>

namespace overviewrow {

namespace {

const QString kBlank = QStringLiteral(" ");

struct Block
{
    bool sensorShown[6];
    LampRule lamps[9];
};

Block blockFor(int deviceType)
{
    using L = LampRule;
    switch (deviceType) {
    case 1: case 2: case 6:
        return { { true, true, true, false, false, false }, { L::F, L::F, L::F, L::None, L::None, L::None, L::S, L::S, L::S } };
    case 3:
        return { { true, false, false, false, false, false }, { L::F, L::F, L::R, L::None, L::None, L::None, L::None, L::None, L::None } };
    case 4:
        return { { true, true, true, true, false, false }, { L::None, L::None, L::None, L::None, L::None, L::None, L::None, L::None, L::None } };
    case 5:
        return { { true, true, true, true, true, true }, { L::F, L::F, L::R, L::F, L::F, L::F, L::R, L::R, L::R } };
    case 7:
        return { { true, true, false, false, false, false }, { L::F, L::F, L::None, L::None, L::None, L::None, L::None, L::None, L::None } };
    default:
        return { { false, false, false, false, false, false }, { L::None, L::None, L::None, L::None, L::None, L::None, L::None, L::None, L::None } };
    }
}

// The numbered keys of a row ("sensortext1v1", "a9statuscolor", ...) and the sensor
// labels, built once: every row uses the same texts.
struct RowKeys
{
    QString label[6], text[6], textV1[6], textV2[6], textVT[6], colourV1[6], colourV2[6], colourVT[6];
    QString lamp[9];
};

const RowKeys &rowKeys()
{
    static const RowKeys keys = [] {
        RowKeys k;
        for (int i = 0; i < 6; ++i) {
            const QString n = QString::number(i + 1);
            k.label[i] = QStringLiteral("S") + n + QStringLiteral(": ");
            k.text[i] = QStringLiteral("sensortext") + n;
            k.textV1[i] = k.text[i] + QStringLiteral("v1");
            k.textV2[i] = k.text[i] + QStringLiteral("v2");
            k.textVT[i] = k.text[i] + QStringLiteral("vt");
            k.colourV1[i] = QStringLiteral("sensorcolor") + n + QStringLiteral("v1");
            k.colourV2[i] = QStringLiteral("sensorcolor") + n + QStringLiteral("v2");
            k.colourVT[i] = QStringLiteral("sensorcolor") + n + QStringLiteral("vt");
        }
        for (int a = 0; a < 9; ++a)
            k.lamp[a] = QStringLiteral("a") + QString::number(a + 1) + QStringLiteral("statuscolor");
        return k;
    }();
    return keys;
}

const QString kWhite = QStringLiteral("white");

} // namespace

QString modelText(int deviceType)
{
    switch (deviceType) {
    case 1: return QStringLiteral("Filter|Control");
    case 2: return QStringLiteral("ZAVURidad");
    case 3: return QStringLiteral("Orvane|Vimo");
    case 4: return QStringLiteral("Monitor|Ruska");
    case 5: return QStringLiteral("Aquaculture|Zenta");
    case 6: return QStringLiteral("Lumba");
    case 7: return QStringLiteral("Orvane|Tako");
    default: return kBlank;
    }
}

int lampCode(LampRule rule, quint32 w)
{
    const bool alarm = w & 0x20000000u;
    const bool active = w & 0x4000u;
    const bool paused = w & 0x420u;
    switch (rule) {
    case LampRule::F:
        return alarm ? 4 : active ? 2 : paused ? 3 : 1;
    case LampRule::R:
        return active ? 2 : paused ? 3 : 1;
    case LampRule::S:
        return alarm ? 4 : active ? 2 : 1;
    case LampRule::None:
        break;
    }
    return 0;
}

QStringList sensorColours(quint32 s)
{
    const QString lime = QStringLiteral("lime"), yellow = QStringLiteral("yellow");
    if ((s & 0x7FFE3FFFu) == 0)
        return { lime, lime, lime };
    if (s & 0x3C00u) {
        const QString values = (s & 0x3000u) ? yellow : lime;
        return { values, values, (s & 0xC00u) ? yellow : lime };
    }
    const QString red = QStringLiteral("red");
    return { red, red, red };
}

QVariantMap overviewRecord(const DeviceConnEntry &entry, const DeviceStruct *record, const SlotState &state)
{
    QVariantMap row;
    row.insert(QStringLiteral("devicename"), entry.name);
    row.insert(QStringLiteral("ipaddress"), entry.ipaddress);
    row.insert(QStringLiteral("deviceisactive"), entry.deviceIsActive);

    if (record && state.hasWlanStatus) {
        QString serial;
        if (state.wlanStatus == 1)
            serial = QStringLiteral("SN: ") + QString::number(record->sno);
        else if (state.readOutCounter <= state.index)
            serial = kBlank;
        else if (entry.deviceIsActive != 0)
            serial = QStringLiteral("Connecting failed...");
        else
            serial = kBlank;
        row.insert(QStringLiteral("serialnumber"), serial);
    }

    row.insert(QStringLiteral("firmwareversiontext"), record ? disptext::firmwareText(record->fw) : kBlank);
    row.insert(QStringLiteral("devicetypetext"), record ? modelText(record->deviceType) : kBlank);
    row.insert(QStringLiteral("devicetypeenum"), record ? record->deviceType : 0);
    row.insert(QStringLiteral("devicewlanstatus"), state.hasWlanStatus ? state.wlanStatus : 0);
    row.insert(QStringLiteral("page"), QStringLiteral("FilterControl.qml"));
    row.insert(QStringLiteral("pinstatus"), state.pinStatus);
    row.insert(QStringLiteral("devicestatus"), state.deviceStatus);

    // A device without a record shows no sensor lines and no lamps.
    const Block block = blockFor(record ? record->deviceType : 0);
    const RowKeys &keys = rowKeys();
    for (int i = 0; i < 6; ++i) {
        if (block.sensorShown[i]) {
            const SensorTexts texts = sensortext::sensorTexts(*record, i);
            const QStringList colours = sensorColours(record->sensorStatus[i]);
            row.insert(keys.text[i], keys.label[i]);
            row.insert(keys.textV1[i], texts.strV1);
            row.insert(keys.textV2[i], texts.strV2);
            row.insert(keys.textVT[i], texts.strVT);
            row.insert(keys.colourV1[i], colours.at(0));
            row.insert(keys.colourV2[i], colours.at(1));
            row.insert(keys.colourVT[i], colours.at(2));
        } else {
            for (const QString *k : { &keys.text[i], &keys.textV1[i], &keys.textV2[i], &keys.textVT[i] })
                row.insert(*k, kBlank);
            for (const QString *k : { &keys.colourV1[i], &keys.colourV2[i], &keys.colourVT[i] })
                row.insert(*k, kWhite);
        }
    }
    for (int a = 0; a < 9; ++a)
        row.insert(keys.lamp[a], record ? lampCode(block.lamps[a], record->aktorStatus[a]) : 0);

    row.insert(QStringLiteral("timestamp"), record ? record->deviceTimestamp : kBlank);
    return row;
}

namespace {

// The sensor arrays the sensor texts of a row read (see sensortext::sensorTexts).
using IntSlots = int (DeviceStruct::*)[DeviceStruct::SensorSlots];
const IntSlots kSensorFields[] = {
    &DeviceStruct::sensorValue1, &DeviceStruct::sensorValue2, &DeviceStruct::sensorValueT,
    &DeviceStruct::sensorID, &DeviceStruct::sensorFunktion, &DeviceStruct::sensorSettings,
    &DeviceStruct::sensorOffset1, &DeviceStruct::sensorOffset2, &DeviceStruct::sensorSchwelleU,
    &DeviceStruct::sensorSchwelleO, &DeviceStruct::sensorHysterese,
    &DeviceStruct::sensorTemperaturSchwelleU, &DeviceStruct::sensorTemperaturSchwelleO,
    &DeviceStruct::sensorTemperaturHysterese, &DeviceStruct::sensorAlarmDelay,
    &DeviceStruct::sensorKaliCH1P1, &DeviceStruct::sensorKaliCH1K1, &DeviceStruct::sensorKaliCH1P2,
    &DeviceStruct::sensorKaliCH1K2, &DeviceStruct::sensorKaliCH2P1, &DeviceStruct::sensorKaliCH2K1,
    &DeviceStruct::sensorKaliCH2P2, &DeviceStruct::sensorKaliCH2K2, &DeviceStruct::sensorSchwelleUTemp,
    &DeviceStruct::sensorSchwelleOTemp, &DeviceStruct::sensorSchwelleBisTemp,
    &DeviceStruct::sensorTemperaturSchwelleUTemp, &DeviceStruct::sensorTemperaturSchwelleOTemp,
    &DeviceStruct::sensorTemperaturBisTemp,
};
static_assert(sizeof(kSensorFields) / sizeof(kSensorFields[0]) + 1 == RowInputs::SensorFields,
              "the status words take the last sensor field");

} // namespace

RowInputs rowInputs(const DeviceConnEntry &entry, const DeviceStruct *record, const SlotState &state,
                    int language, int listSize)
{
    RowInputs in;
    in.name = entry.name;
    in.ipaddress = entry.ipaddress;
    in.deviceIsActive = entry.deviceIsActive;
    in.hasRecord = record != nullptr;
    if (record) {
        in.sno = record->sno;
        in.fw = record->fw;
        in.deviceType = record->deviceType;
        in.peripherals = record->kvtPeripherieStatus;
        for (int a = 0; a < 9; ++a)
            in.lamps[a] = record->aktorStatus[a];
        int f = 0;
        for (const IntSlots field : kSensorFields) {
            for (int s = 0; s < RowInputs::Slots; ++s)
                in.sensors[f][s] = (record->*field)[s];
            ++f;
        }
        for (int s = 0; s < RowInputs::Slots; ++s)
            in.sensors[f][s] = qint32(record->sensorStatus[s]);
        in.timestamp = record->deviceTimestamp;
    }
    // The cursor counts only where the serial text reads it: a device with a record
    // and a connection state that is not reachable.
    in.cursorAtOrBefore = record && state.hasWlanStatus && state.wlanStatus != 1
        && state.readOutCounter <= state.index;
    in.hasWlanStatus = state.hasWlanStatus;
    in.wlanStatus = state.wlanStatus;
    in.pinStatus = state.pinStatus;
    in.deviceStatus = state.deviceStatus;
    in.language = language;
    in.listSize = listSize;
    return in;
}

bool RowInputs::operator==(const RowInputs &o) const
{
    return deviceIsActive == o.deviceIsActive && hasRecord == o.hasRecord && sno == o.sno && fw == o.fw
        && deviceType == o.deviceType && peripherals == o.peripherals
        && cursorAtOrBefore == o.cursorAtOrBefore && hasWlanStatus == o.hasWlanStatus
        && wlanStatus == o.wlanStatus && pinStatus == o.pinStatus && deviceStatus == o.deviceStatus
        && language == o.language && listSize == o.listSize
        && std::memcmp(lamps, o.lamps, sizeof lamps) == 0
        && std::memcmp(sensors, o.sensors, sizeof sensors) == 0
        && name == o.name && ipaddress == o.ipaddress && timestamp == o.timestamp;
}

QVariantMap savedDeviceRow(const DeviceConnEntry &entry, const DeviceStruct *record,
    const int *serial, const int *pinStatus, const int *deviceStatus)
{
    const QString blank = QStringLiteral(" ");
    QVariantMap row;
    row.insert(QStringLiteral("devicename"), entry.name);
    row.insert(QStringLiteral("ipaddress"), entry.ipaddress);
    row.insert(QStringLiteral("deviceisactive"), entry.deviceIsActive);
    row.insert(QStringLiteral("serialnumber"), serial ? QString::number(*serial) : blank);
    row.insert(QStringLiteral("firmwareversiontext"), record ? disptext::firmwareText(record->fw) : blank);
    row.insert(QStringLiteral("devicetypetext"), record ? ConnStatusRow::modelText(record->deviceType) : blank);
    row.insert(QStringLiteral("devicetypeenum"), record ? record->deviceType : 0);
    row.insert(QStringLiteral("devicewlanstatus"), record && record->reachCount != 0 ? 1 : 0);
    row.insert(QStringLiteral("page"), QStringLiteral("FilterControl.qml"));
    row.insert(QStringLiteral("pinstatus"), pinStatus ? *pinStatus : 0);
    row.insert(QStringLiteral("devicestatus"), deviceStatus ? *deviceStatus : 0);
    const RowKeys &keys = rowKeys();
    for (int i = 0; i < 6; ++i) {
        for (const QString *k : { &keys.text[i], &keys.textV1[i], &keys.textV2[i], &keys.textVT[i] })
            row.insert(*k, blank);
        for (const QString *k : { &keys.colourV1[i], &keys.colourV2[i], &keys.colourVT[i] })
            row.insert(*k, kWhite);
    }
    row.insert(QStringLiteral("timestamp"), blank);
    return row;
}

} // namespace overviewrow
