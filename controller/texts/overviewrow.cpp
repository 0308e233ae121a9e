// Device overview rows.
#include "overviewrow.h"

#include "connstatusrow.h"
#include "records.h"
#include "sensortext.h"
#include "valuetexts.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <iterator>
#include <numeric>

namespace overviewrow {

namespace {

const QString kBlank = QStringLiteral(" ");

// What a device type shows: which of the six sensor lines, and by which rule each of the nine
// lamps gets its code. lamps[a] goes with aktorStatus[a].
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
        // Type 0 ends up here, which is what overviewRecord passes for a device without a record.
        return { { false, false, false, false, false, false }, { L::None, L::None, L::None, L::None, L::None, L::None, L::None, L::None, L::None } };
    }
}

// Every key a row may carry. A sensor line n (0..5) has seven keys from
// SensorFirst + 7 * n: its label, its three values and their three colours.
enum Field {
    // The numbers are indexes into RowLayout::keys and the arrays of RowValues. The fields before
    // SensorFirst must stay in the order of the fixed names in layout(); a field added here needs
    // its name at the same place there.
    DeviceName, IpAddress, DeviceIsActive, SerialNumber, FirmwareText, TypeText, TypeEnum,
    WlanStatus, Page, PinStatus, DeviceStatus, Asked, SensorFirst,
    LampFirst = SensorFirst + 6 * 7, Timestamp = LampFirst + 9, FieldCount
};
enum SensorPart { Label, V1, V2, VT, ColourV1, ColourV2, ColourVT, SensorParts };

// SensorParts is 7, the distance between two lines. With SensorFirst at 12, slot 2 and part V1
// give 12 + 2 * 7 + 1 = 27.
int sensorField(int slot, SensorPart part) { return SensorFirst + slot * SensorParts + part; }

// The keys, built once, and the order in which a map holds them: a row is built by
// putting each key in at the end of the map, with no search.
struct RowLayout
{
    QString keys[FieldCount];
    int order[FieldCount];
    QString labels[6];   // "S1: " to "S6: "
};

// Builds the keys on the first call and returns the same object afterwards; a local static is
// initialised once even with several threads.
const RowLayout &layout()
{
    static const RowLayout rows = [] {
        RowLayout l;
        const char *const fixed[] = { "devicename", "ipaddress", "deviceisactive", "serialnumber",
            "firmwareversiontext", "devicetypetext", "devicetypeenum", "devicewlanstatus", "page",
            "pinstatus", "devicestatus", "asked" };
        for (int f = 0; f < SensorFirst; ++f)
            l.keys[f] = QLatin1String(fixed[f]);
        for (int n = 0; n < 6; ++n) {
            const QString number = QString::number(n + 1);
            const QString text = QStringLiteral("sensortext") + number;
            const QString colour = QStringLiteral("sensorcolor") + number;
            l.keys[sensorField(n, Label)] = text;
            l.keys[sensorField(n, V1)] = text + QStringLiteral("v1");
            l.keys[sensorField(n, V2)] = text + QStringLiteral("v2");
            l.keys[sensorField(n, VT)] = text + QStringLiteral("vt");
            l.keys[sensorField(n, ColourV1)] = colour + QStringLiteral("v1");
            l.keys[sensorField(n, ColourV2)] = colour + QStringLiteral("v2");
            l.keys[sensorField(n, ColourVT)] = colour + QStringLiteral("vt");
            l.labels[n] = QStringLiteral("S") + number + QStringLiteral(": ");
        }
        for (int a = 0; a < 9; ++a)
            l.keys[LampFirst + a] = QStringLiteral("a") + QString::number(a + 1) + QStringLiteral("statuscolor");
        l.keys[Timestamp] = QStringLiteral("timestamp");
        std::iota(std::begin(l.order), std::end(l.order), 0);
        // Sorts the field numbers by their key text, in the same order that QMap keeps its keys.
        // RowValues::map relies on it.
        std::sort(std::begin(l.order), std::end(l.order), [&l](int a, int b) { return l.keys[a] < l.keys[b]; });
        return l;
    }();
    return rows;
}

// The values of one row by field; the map is made in one pass in key order.
class RowValues
{
public:
    // Setting a field again replaces its value. A field that is never set is missing from the map,
    // not present with an empty value.
    void set(int field, const QVariant &value)
    {
        m_values[field] = value;
        m_present.set(field);
    }
    QVariantMap map() const
    {
        const RowLayout &l = layout();
        QVariantMap row;
        for (const int f : l.order) {
            // The hint cend() fits only because order is ascending; otherwise the map would have
            // to search for the place.
            if (m_present.test(f))
                row.insert(row.cend(), l.keys[f], m_values[f]);
        }
        return row;
    }

private:
    std::array<QVariant, FieldCount> m_values;
    std::bitset<FieldCount> m_present;
};

const QString kWhite = QStringLiteral("white");

} // namespace

// Not the same texts as connstatusrow::modelText: types 5 and 6 differ, so one cannot stand in for
// the other.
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

// Turns a status word into a lamp code: 4 alarm, 2 active, 3 paused, 1 none of these, 0 no lamp.
// The rules differ in the bits they look at: R ignores the alarm and S the pause. The word
// 0x20004000 gives 4 for F and S but 2 for R; 0x20 gives 3 for F and R but 1 for S.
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

// Returns the colours for V1, V2 and VT in that order; overviewRecord reads them by index.
QStringList sensorColours(quint32 s)
{
    const QString lime = QStringLiteral("lime"), yellow = QStringLiteral("yellow");
    // The mask leaves out bits 14, 15, 16 and 31, so 0x8000 alone still gives lime.
    if ((s & 0x7FFE3FFFu) == 0)
        return { lime, lime, lime };
    // Bits 10 to 13 take precedence over red: bits 12 and 13 turn V1 and V2 yellow, bits 10 and 11
    // VT. So 0x1000 and 0x1001 both give yellow, yellow, lime, while 0x1 gives red for all three.
    if (s & 0x3C00u) {
        const QString values = (s & 0x3000u) ? yellow : lime;
        return { values, values, (s & 0xC00u) ? yellow : lime };
    }
    const QString red = QStringLiteral("red");
    return { red, red, red };
}

// Lists the keys in field order, not in the sorted order of a map, including keys that a given row
// leaves out.
QStringList rowKeys()
{
    const RowLayout &l = layout();
    return QStringList(std::begin(l.keys), std::end(l.keys));
}

// Builds the full row from the saved entry, the record and the polling state. record may be null:
// what would come from it is then blank or 0, and the serial key is left out.
QVariantMap overviewRecord(const DeviceConnEntry &entry, const DeviceStruct *record, const SlotState &state)
{
    RowValues row;
    row.set(DeviceName, entry.name);
    row.set(IpAddress, entry.ipaddress);
    row.set(DeviceIsActive, entry.deviceIsActive);

    if (record && state.hasWlanStatus) {
        QString serial;
        // Only status 1 shows the serial number. Otherwise the cursor decides: at index 3 a
        // readOutCounter of 3 or less leaves the text blank, and 4 or more shows the failure if
        // the device is active.
        if (state.wlanStatus == 1)
            serial = QStringLiteral("SN: ") + QString::number(record->sno);
        else if (state.readOutCounter <= state.index)
            serial = kBlank;
        else if (entry.deviceIsActive != 0)
            serial = QStringLiteral("Connecting failed...");
        else
            serial = kBlank;
        row.set(SerialNumber, serial);
    }

    row.set(FirmwareText, record ? disptext::firmwareText(record->fw) : kBlank);
    row.set(TypeText, record ? modelText(record->deviceType) : kBlank);
    row.set(TypeEnum, record ? record->deviceType : 0);
    row.set(WlanStatus, state.hasWlanStatus ? state.wlanStatus : 0);
    row.set(Page, QStringLiteral("FilterControl.qml"));
    row.set(PinStatus, state.pinStatus);
    row.set(DeviceStatus, state.deviceStatus);
    // Apart from the serial text: "Connecting failed..." also stands for a device the
    // cycle passed without contacting it (the user opened another one); 0 says so.
    row.set(Asked, state.asked ? 1 : 0);

    // A device without a record shows no sensor lines and no lamps.
    const Block block = blockFor(record ? record->deviceType : 0);
    for (int n = 0; n < 6; ++n) {
        if (block.sensorShown[n]) {
            // Dereferences record without a test: a null record gives type 0 above, whose block
            // shows no sensor line.
            const SensorTexts texts = sensortext::sensorTexts(*record, n);
            const QStringList colours = sensorColours(record->sensorStatus[n]);
            row.set(sensorField(n, Label), layout().labels[n]);
            row.set(sensorField(n, V1), texts.strV1);
            row.set(sensorField(n, V2), texts.strV2);
            row.set(sensorField(n, VT), texts.strVT);
            row.set(sensorField(n, ColourV1), colours.at(0));
            row.set(sensorField(n, ColourV2), colours.at(1));
            row.set(sensorField(n, ColourVT), colours.at(2));
        } else {
            for (const SensorPart part : { Label, V1, V2, VT })
                row.set(sensorField(n, part), kBlank);
            for (const SensorPart part : { ColourV1, ColourV2, ColourVT })
                row.set(sensorField(n, part), kWhite);
        }
    }
    for (int a = 0; a < 9; ++a)
        row.set(LampFirst + a, record ? lampCode(block.lamps[a], record->aktorStatus[a]) : 0);

    row.set(Timestamp, record ? record->deviceTimestamp : kBlank);
    return row.map();
}

namespace {

// The sensor arrays the sensor texts of a row read (see sensortext::sensorTexts).
using IntSlots = int (DeviceStruct::*)[DeviceStruct::SensorSlots];
// Each entry fills one row of RowInputs::sensors. A sensor array that sensorTexts begins to read
// must be added here too, or a change in it would leave two snapshots equal.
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

// Copies what overviewRecord reads into flat fields that operator== can compare without building
// the rows. language and listSize are not read there, but a change in either makes the snapshots
// differ too.
RowInputs rowInputs(const DeviceConnEntry &entry, const DeviceStruct *record, const SlotState &state,
                    int language, int listSize)
{
    RowInputs in;
    in.name = entry.name;
    in.ipaddress = entry.ipaddress;
    in.deviceIsActive = entry.deviceIsActive;
    in.hasRecord = record != nullptr;
    // Without a record these fields keep the starting values of RowInputs, and hasRecord tells
    // that case from a record of zeros.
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
        // After the loop f is the last row, which the assertion above reserves for the status
        // words.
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
    in.asked = state.asked;
    in.language = language;
    in.listSize = listSize;
    return in;
}

// Compares plain numbers first, then the arrays, then the strings, so that && can stop early on
// the cheap tests. A member added to RowInputs must be compared here as well. Since
// cursorAtOrBefore replaces the raw counter, a cursor moving from 1 to 2 leaves the snapshot for
// index 5 equal.
bool RowInputs::operator==(const RowInputs &o) const
{
    return deviceIsActive == o.deviceIsActive && hasRecord == o.hasRecord && sno == o.sno && fw == o.fw
        && deviceType == o.deviceType && peripherals == o.peripherals
        && cursorAtOrBefore == o.cursorAtOrBefore && hasWlanStatus == o.hasWlanStatus
        && wlanStatus == o.wlanStatus && pinStatus == o.pinStatus && deviceStatus == o.deviceStatus
        && asked == o.asked
        && language == o.language && listSize == o.listSize
        && std::memcmp(lamps, o.lamps, sizeof lamps) == 0
        && std::memcmp(sensors, o.sensors, sizeof sensors) == 0
        && name == o.name && ipaddress == o.ipaddress && timestamp == o.timestamp;
}

// Builds a row from saved data, without sensor readings. A null pointer argument gives a blank or
// 0 for its fields. No lamp field is set, so the map lacks those keys, unlike a row of
// overviewRecord.
QVariantMap savedDeviceRow(const DeviceConnEntry &entry, const DeviceStruct *record,
    const int *serial, const int *pinStatus, const int *deviceStatus, bool asked)
{
    RowValues row;
    row.set(DeviceName, entry.name);
    row.set(IpAddress, entry.ipaddress);
    row.set(DeviceIsActive, entry.deviceIsActive);
    row.set(SerialNumber, serial ? QString::number(*serial) : kBlank);
    row.set(FirmwareText, record ? disptext::firmwareText(record->fw) : kBlank);
    row.set(TypeText, record ? connstatusrow::modelText(record->deviceType) : kBlank);
    row.set(TypeEnum, record ? record->deviceType : 0);
    // No polling state is passed in, so a reachCount other than 0 stands for status 1.
    row.set(WlanStatus, record && record->reachCount != 0 ? 1 : 0);
    row.set(Page, QStringLiteral("FilterControl.qml"));
    row.set(PinStatus, pinStatus ? *pinStatus : 0);
    row.set(DeviceStatus, deviceStatus ? *deviceStatus : 0);
    row.set(Asked, asked ? 1 : 0);
    for (int n = 0; n < 6; ++n) {
        for (const SensorPart part : { Label, V1, V2, VT })
            row.set(sensorField(n, part), kBlank);
        for (const SensorPart part : { ColourV1, ColourV2, ColourVT })
            row.set(sensorField(n, part), kWhite);
    }
    row.set(Timestamp, kBlank);
    return row.map();
}

} // namespace overviewrow
