#ifndef ORVANE_DEVICECOMMANDS_H
#define ORVANE_DEVICECOMMANDS_H

// The commands the controller sends to a device, and the packing of every
// settings register from the cached device record. Plain functions over
// values and a DeviceStruct: no sockets, no controller state.
//
// Command forms (the worker appends the PIN block to each on the wire):
//   register write   "$wrmm$" + register (hex, >= 4 digits) + value (8 hex) + "$ws$$sc$"
//   register read    "$MM$" + register (decimal, 4 digits) + "$rs$$sc$"
//   area write       "$wrmma$" + address + "$" + size + "$" + bytes + "$ws$$sc$"
//   recipient write  "$emas$" + entry + "$ws$$sc$"
//   action           "$do$" + code + CR + "$pl$" + payload + CR + "$do$$sc$"
// Hex digits are lower case; a value goes as its unsigned 32-bit form.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "records.h"
#include "registers.h"
#include "valuetexts.h"

namespace devicecommands {

// ---- slots of a device ----------------------------------------------------
constexpr int SensorSlotCount = 6;        // registers and names exist for 0..5
constexpr int OutputSlotCount = 9;        // 0..8
constexpr int TimerTableEntryCount = 16;  // 0..15
constexpr int MultiPhaseCount = deviceregisters::MultiPhasesPerOutput;  // 0..3
constexpr int NameAreaSize = 8;           // bytes of one name in the memory map

inline bool isSensorSlot(int slot) { return slot >= 0 && slot < SensorSlotCount; }
inline bool isOutputSlot(int slot) { return slot >= 0 && slot < OutputSlotCount; }

// ---- texts sent to a device -------------------------------------------------
// A text is safe when it cannot end a token or a command line: no "$", no CR,
// no LF. Every text that goes into a command (names, e-mail addresses, push
// names, the device name, service texts) must pass this test.
bool isSafeDeviceText(const QString &text);
bool isSafeDeviceBytes(const QByteArray &bytes);
// The text of a recipient write (index as in recipientWrite): a push receiver's
// name may start with the push service's prefix, "$g$" or "$a$", which the device
// takes as part of the entry; the name behind it and every other text must be safe.
bool isSafeRecipientText(int index, const QString &text);

// The 8 bytes of a name area: the UTF-8 form of the name, cut after the last
// whole character that fits, then filled with blanks.
QByteArray nameAreaBytes(const QString &name);
// The part of `name` that fits the name area (what the device will hold).
QString nameFittingArea(const QString &name);

// ---- command builders -------------------------------------------------------
QByteArray registerWrite(int reg, quint32 value);
QByteArray registerRead(int reg);
QByteArray areaWrite(int address, int size, const QByteArray &payload);
// Entry by index: 1..3 e-mail address ("$e<n>$"), 4..9 push recipient
// ("$p<n-3>$" + text + "$ID$" + push id), 10 the device name ("$d7$").
bool isRecipientIndex(int index);
QByteArray recipientWrite(int index, const QString &text, const QString &pushId);
QByteArray deviceNameWrite(const QString &name);  // index 10
QByteArray actionCommand(int code, qint32 payload);
QByteArray o2SensorCommand(int sensorNr, const QString &text);  // action 24, three lines
QByteArray sensorHistoryRequest(int slot, int span);
QByteArray stateRequest();
QByteArray extraStateRequest();
QByteArray timerTableRequest();                 // "$GetTimerTable$$gs$$sc$"
QByteArray historyRequest(int firstEntry);      // "$History$" + first entry + "$gs$$sc$"
// The register read the sensor-monitor screen polls with: "$MM$0$rs$$sc$" (register
// number without padding, unlike registerRead).
QByteArray registerZeroProbe();
// One page of the measurement log: action 12 with the page address.
QByteArray logPageRequest(int address);
// The address a logPageRequest asks for, or -1 for another request.
int logPageAddressOf(const QByteArray &request);
// The first entry a historyRequest asks for, or -1 for another request.
int historyEntryOf(const QByteArray &request);
// The device-name write "$emas$$d7$" + name + "$ws$$sc$" of a name changed here.
// The name goes out as plain text: "$" and control characters, which would end or
// split the command on the device, are left out.
QByteArray deviceNameWriteCommand(const QString &name);
// The PIN block the worker appends to every request: "$PW$" + PIN + CR LF.
QString pinBlock(const QString &pin);

// What a queued command does to the device, for the commands that must not reach it
// late: a register, area or recipient write, or an action (a log page request is an
// action by its form but only reads). Reads the polling repeats anyway are None.
enum class Change { None, Write, Action };
Change changeOf(const QByteArray &command);
// "write" or "action" for a change, "" for None (the "kind" of a command's fate).
QString changeKindName(Change change);

// Per-slot action payload: the slot in the top byte, the value in the low 24 bits.
qint32 slotPayload(int slot, int value);
// The output or sensor slot an action command addresses: the top byte of its payload,
// for the actions that carry a slot payload (an output on or off for a while, a feeder
// pause, an output's hour counter, a temporary alarm value, a sensor's reference,
// position or id reset). -1 for every other command: reads, writes, actions of the
// whole device, and a command that is not a well-formed action.
int actionSlotOf(const QByteArray &command);

// ---- register numbers -------------------------------------------------------
// The numbers themselves are the table of registers.h.
using namespace deviceregisters;
int sensorRegister(SensorRegister family, int slot);
// Output block: OutputBlockBase + OutputBlockSize * slot + offset.
int outputRegister(int slot, int offset);
int outputSettings3Register(int slot);
int timerTableRegister(int slot, int entry);
int multiStartStopRegister(int slot, int phase);
int multiPauseDauerRegister(int slot, int phase);
// The 8-byte name area of a sensor or output slot.
int sensorNameAddress(int slot);
int outputNameAddress(int slot);

// ---- register values from the record ------------------------------------------
// One register write: the register and the whole 32-bit value.
struct RegisterWrite
{
    int reg = -1;
    quint32 value = 0;
};

// Controller, alarm and filter registers 8, 9, 16, 64, 66 to 71, 73, 74, 78.
// Register 69 carries the eco duration from firmware 125 and the gutter-flush
// interval above firmware 140. Returns false for any other register.
bool isControllerRegister(int reg);
quint32 controllerRegisterValue(const DeviceStruct &d, int reg);
quint32 sensorRegisterValue(const DeviceStruct &d, SensorRegister family, int slot);
// Offsets 0 to 11 (except 10, which the record does not hold) and 28 to 31.
quint32 outputRegisterValue(const DeviceStruct &d, int slot, int offset);
quint32 outputSettings3Value(const DeviceStruct &d, int slot);
quint32 multiStartStopValue(const DeviceStruct &d, int slot, int phase);
quint32 multiPauseDauerValue(const DeviceStruct &d, int slot, int phase);
// The same as register and value together.
RegisterWrite controllerWrite(const DeviceStruct &d, int reg);
RegisterWrite sensorWrite(const DeviceStruct &d, SensorRegister family, int slot);
RegisterWrite outputWrite(const DeviceStruct &d, int slot, int offset);
RegisterWrite outputSettings3Write(const DeviceStruct &d, int slot);
RegisterWrite multiStartStopWrite(const DeviceStruct &d, int slot, int phase);
RegisterWrite multiPauseDauerWrite(const DeviceStruct &d, int slot, int phase);
// Two 16-bit halves: `high` in bits 16-31, `low` in bits 0-15.
quint32 halves(int low, int high);
// A duration in bits 14-31 and a 14-bit pause field in bits 0-13.
quint32 pauseDauer(int pause, int dauer);
// Timer-table entry: duration seconds << 14 | (hour & 63) << 8 | (minute & 255).
quint32 timerTableValue(int einhh, int einmm, int dauerhh, int dauermm, int dauerss);

using disptext::PauseSecondsFlag;
using disptext::FirstFirmwareWithPauseSeconds;

} // namespace devicecommands

#endif // ORVANE_DEVICECOMMANDS_H
