#ifndef ORVANE_OVERVIEWROW_H
#define ORVANE_OVERVIEWROW_H

// The record of one device overview row: identity, connection, PIN and alarm
// state, serial, firmware and model texts, up to six sensor lines of three
// values with a colour each, and up to nine output lamps. Which sensor lines
// and lamps a row carries is fixed by the device type.

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtGlobal>

struct DeviceStruct;
struct DeviceConnEntry;

namespace overviewrow {

// Controller state of the device the row is built for. The per-device lists
// may be shorter than the saved list; a missing entry reads as 0, and without a
// connection-state entry the row has no "serialnumber" key.
struct SlotState
{
    int index = 0;             // index in the saved device list
    int readOutCounter = 0;    // the device the polling cycle is at
    bool hasWlanStatus = false;
    int wlanStatus = 0;        // 1 = reachable
    int pinStatus = 0;         // 1 = the device refused the PIN
    int deviceStatus = 0;      // status class of the last state reply
    bool asked = false;        // the polling has contacted the device in this run
};

// Lamp rules of the outputs: F full, R without the alarm test, S without the
// paused test; None = no lamp.
enum class LampRule { None, F, R, S };

// The row of saved device `entry`; `record` is its device record or null when
// the device has no record slot.
QVariantMap overviewRecord(const DeviceConnEntry &entry, const DeviceStruct *record, const SlotState &state);

// Every key an overview record can carry.
QStringList rowKeys();

// Everything overviewRecord() reads, copied out so that two moments compare
// cheaply: rows with equal inputs are equal. The cursor counts only as whether it
// stands at or before the device, and only where the row reads it; the language and
// the list length are part of what a shown row was built for.
struct RowInputs
{
    // Sensor fields the sensor texts read, per slot 1..6.
    static constexpr int SensorFields = 30;
    static constexpr int Slots = 6;

    QString name;
    QString ipaddress;
    int deviceIsActive = 0;
    bool hasRecord = false;
    int sno = 0;
    int fw = 0;
    int deviceType = 0;
    quint32 peripherals = 0;
    quint32 lamps[9] = {};
    qint32 sensors[SensorFields][Slots] = {};
    QString timestamp;
    bool cursorAtOrBefore = false;
    bool hasWlanStatus = false;
    int wlanStatus = 0;
    int pinStatus = 0;
    int deviceStatus = 0;
    bool asked = false;
    int language = 0;
    int listSize = 0;

    bool operator==(const RowInputs &other) const;
    bool operator!=(const RowInputs &other) const { return !(*this == other); }
};

RowInputs rowInputs(const DeviceConnEntry &entry, const DeviceStruct *record, const SlotState &state,
                    int language, int listSize);

// The overview row of a saved device before the device has answered. `record`
// may be null (no device slot at that position); `serial`, `pinStatus` and
// `deviceStatus` are null when the slot lists have no element there. `asked`: the
// polling has contacted the device in this run.
QVariantMap savedDeviceRow(const DeviceConnEntry &entry, const DeviceStruct *record,
    const int *serial, const int *pinStatus, const int *deviceStatus, bool asked = false);

// Model text by device type ("Aquaculture|Zenta" for 5, " " for unknown types).
QString modelText(int deviceType);
// Lamp code 0..4 of an output status word under a rule.
int lampCode(LampRule rule, quint32 statusWord);
// Colours of value 1, value 2 and value T of a sensor status word.
QStringList sensorColours(quint32 status);

} // namespace overviewrow

#endif // ORVANE_OVERVIEWROW_H
