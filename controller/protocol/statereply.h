#ifndef ORVANE_STATEREPLY_H
#define ORVANE_STATEREPLY_H

// Parsers of the device's state reply ("$DeviceState$") and extra-state reply
// ("$DeviceExtraState$"): numbered lines "id|value" + carriage return, the id in
// hexadecimal, the value a decimal number, a hexadecimal word or a text by id.
// They fill a device record (the caller passes a working copy and stores it
// back) and build the display texts that depend on the raw numbers.
//
// Device data is untrusted: a line without "|" or whose number does not
// convert is skipped with a debug line (the field keeps its value) and the rest
// of the reply still counts; ids outside the tables are ignored; every slot
// index is derived from a fixed id range or range-checked.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QtGlobal>

struct DeviceStruct;

namespace statereply {

// At most this many lines of a reply are read.
constexpr int MaxStateLines = 253;
constexpr int MaxExtraStateLines = 232;

// The extra state exists from this firmware number on.
constexpr int FirstExtraStateFirmware = 75;

// Status classes of a device (shown by the overview).
enum StatusClass { StatusNothing = 0, StatusSensorAlarm = 1, StatusFilterStop = 2, StatusSensorError = 3 };

struct StateReplyResult
{
    int statusClass = StatusNothing;
    bool hasPageReadEnd = false;   // id 182 was present
    quint32 pageReadEnd = 0;       // the device's current log write address
    int linesRead = 0;             // lines cut from the reply (at most MaxStateLines)
    int linesSkipped = 0;          // malformed lines that changed nothing
};

struct ExtraStateReplyResult
{
    int linesRead = 0;
    int linesSkipped = 0;
};

// Applies a state reply to `record` and classifies the device's status. The
// status class ends as 2 when the record's filter status (after the reply) has
// the pause bit (0x100) set.
StateReplyResult applyStateReply(const QByteArray &reply, DeviceStruct &record);

// Applies an extra-state reply to `record`. `today` decides whether the
// maintenance date is shown; `language` 0 gives German weekday texts, any
// other value English ones.
ExtraStateReplyResult applyExtraStateReply(const QByteArray &reply, DeviceStruct &record,
                                           const QDate &today, int language);

// Whether a record holds the settings its device gave (what a settings file holds): its
// state reply was applied and, for a firmware that has one, its extra-state reply too.
bool settingsRead(int firmware, bool stateRead, bool extraStateRead);

// What follows a state reply on the open connection.
struct StateFollowUp
{
    bool refreshShownDevice = false;  // refresh the device window now
    bool acknowledge = false;         // emit the acknowledgement signal
    bool requestExtraState = false;   // queue the extra-state request
};
// `shownDevice`: single-device mode and the reply belongs to the selected device.
// `waitForExtraState`: a writer asked that the screens refresh only after the
// extra state has been read.
StateFollowUp stateFollowUp(int firmware, bool shownDevice, bool waitForExtraState);


// Name texts from the device: "0xFFFD", "0xFFFF" and U+FFFD each become one blank.
QString cleanName(QString name);

// Weekday list of output settings word 3 (" Mo Di ..." or all days).
QString weekdayText(quint32 word, int language);

// Maintenance date text of extra-state id 88 (day in byte 2, month in byte 1,
// year - 2000 in byte 0): "dd.MM.yyyy" when the date is not after `today`
// (an impossible date counts as not after today), otherwise "---".
QString maintenanceDateText(quint32 word, const QDate &today);

} // namespace statereply

#endif // ORVANE_STATEREPLY_H
