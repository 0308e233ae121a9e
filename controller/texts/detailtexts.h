#ifndef ORVANE_DETAILTEXTS_H
#define ORVANE_DETAILTEXTS_H

// Texts of the device-information and filter screens built from a device record:
// water levels, cleaning and dry-run statistics and the filter's water temperature.

#include <QString>

struct DeviceStruct;

namespace detailtexts {

// Peripheral status bits of the three level sensors.
constexpr unsigned PrechamberLevelBit = 0x1;
constexpr unsigned FilterLevelBit = 0x2;
constexpr unsigned PondLevelBit = 0x4;

// A level in tenths of a centimetre as "123.4 cm", or "--" without its sensor.
QString levelText(float level, bool sensorPresent);

// Cleanings in a window of `windowMinutes`: "48x | Ø 30min" (count and the mean
// minutes between two cleanings), "---" for no cleaning.
QString cleaningStatsText(int count, int windowMinutes);

// Dry runs: the 24-hour count with "x" after it, the 168-hour count bare.
QString dryRun24hText(int count);
QString dryRun168hText(int count);

// The water temperature of the filter summary, chosen by the device type:
// the filter controller's own temperature sensor, the first temperature-carrying
// sensor slot of a multi-purpose controller (" " when there is none), "--" else.
QString filterTemperatureText(const DeviceStruct &device);

} // namespace detailtexts

#endif // ORVANE_DETAILTEXTS_H
