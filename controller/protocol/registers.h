#ifndef ORVANE_REGISTERS_H
#define ORVANE_REGISTERS_H

// The device's register map: every register number and memory-map address the
// controller writes, in one place. The writers and the command packing
// (devicecommands.h) take their numbers from here only.
//
//   8, 9, 16, 64 to 78   alarm reminders, daily test alarm, controller settings
//                        word, filter parameters
//   29 to 61             sensor slots 0 to 5
//   128 + 32 * output    the block of one output (0 to 8): settings +0 to +11,
//                        timer table +12 to +27, general-purpose registers +28 to +31
//   960 to 1031          multi-phase start/stop and pause/duration, 4 per output
//   1032 + output        third output settings word
//   areas 98, 110        sensor and output names, 8 bytes, 2 addresses apart

namespace deviceregisters {

// ---- controller, alarm and filter registers ------------------------------------
constexpr int AlarmIntervalle = 8;          // low: alarm reminder, high: sensor cleaning reminder
constexpr int AlarmTestUhrzeit = 9;         // daily test alarm
constexpr int KvtSettings = 16;             // controller settings word
constexpr int FilterSettings = 64;          // filter settings word 1
constexpr int FilterReinigung = 66;         // cleaning, pre- and post-cleaning duration
constexpr int FilterSpuelintervalle = 67;   // flush pause, forced flush time
constexpr int FilterIntensiv = 68;          // intensive cleaning cycle, duration, speed
constexpr int FilterMotor = 69;             // motor speed, eco duration, gutter flush interval
constexpr int FilterNullpunkte = 70;        // zero points of pre-chamber and filter
constexpr int FilterNullpunktTeich = 71;    // zero point of the pond
constexpr int FilterPegel = 73;             // flush, forced flush, emergency and dry-run levels
constexpr int FilterNiedrigeReinigungen = 74;
constexpr int FilterWartung = 78;           // maintenance interval, raised cleaning count

// ---- sensor slots 0 to 5 --------------------------------------------------------
// Families named by their first register. The paired families hold two slots per
// register (even slot low half, odd slot high half): first + slot / 2; the others
// one register per slot: first + slot.
enum SensorRegister : int {
    SensorHysterese = 29,        // paired
    SensorSchwellen = 32,        // low lower threshold, high upper threshold
    SensorOffsets = 38,          // low offset 2, high offset 1
    SensorSettingsWord = 44,
    SensorTempSchwellen = 50,    // low lower, high upper temperature threshold
    SensorTempHysterese = 56,    // paired
    SensorAlarmDelay = 59        // paired
};

// ---- outputs 0 to 8 --------------------------------------------------------------
constexpr int OutputBlockBase = 128;
constexpr int OutputBlockSize = 32;
// Offsets in the block of one output.
enum OutputRegister : int {
    OutSettings1 = 0,
    OutSettings2 = 1,
    OutStartStop = 2,
    OutRegelungPauseDauer = 3,
    OutRegelungEinAus = 4,
    OutIntervallPauseDauer = 5,
    OutStatistik = 6,
    OutVorlaufNachlauf = 7,
    OutSignalRampeAuspegel = 8,
    OutKalipunkte = 9,
    OutRegelungEinAus2 = 10,
    OutAlarmDelayKopplung = 11,
    OutTimerTable = 12,          // 16 entries, +12 to +27
    OutGPReg1 = 28,
    OutGPReg2 = 29,
    OutGPReg3 = 30,
    OutGPReg4 = 31
};
constexpr int OutputSettings3Base = 1032;   // + output
// Multi-phase intervals: first + 4 * output + phase.
constexpr int MultiStartStopBase = 960;
constexpr int MultiPauseDauerBase = 996;
constexpr int MultiPhasesPerOutput = 4;

// ---- names in the memory map ------------------------------------------------------
constexpr int SensorNameArea = 98;          // + 2 * sensor slot
constexpr int OutputNameArea = 110;         // + 2 * output slot
constexpr int NameAreaStep = 2;

} // namespace deviceregisters

#endif // ORVANE_REGISTERS_H
