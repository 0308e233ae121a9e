// Texts of the device-information and filter screens.
#include "detailtexts.h"

#include "orvaneenums.h"
#include "records.h"

namespace detailtexts {

namespace {

QString celsiusText(int hundredths)
{
    // Sensor values are whole hundredths of a degree: 2150 gives "21.5 °C".
    return QString::number(double(float(hundredths) / 100.0f), 'f', 1) + QStringLiteral(" °C");
}

} // namespace

QString levelText(float level, bool sensorPresent)
{
    // The flag decides, not the value: a level of 0 with a sensor present reads "0.0 cm".
    if (!sensorPresent)
        return QStringLiteral("--");
    return QString::number(double(level / 10.0f), 'f', 1) + QStringLiteral(" cm");
}

QString cleaningStatsText(int count, int windowMinutes)
{
    // Also keeps a count of zero away from the division below.
    if (count <= 0)
        return QStringLiteral("---");
    // Whole-number division drops the rest: 1440 minutes and 7 cleanings give 205, not 205.7.
    return QString::number(count) + QStringLiteral("x | Ø ") + QString::number(windowMinutes / count)
        + QStringLiteral("min");
}

QString dryRun24hText(int count) { return QString::number(count) + QLatin1Char('x'); }

QString dryRun168hText(int count) { return QString::number(count); }

QString filterTemperatureText(const DeviceStruct &device)
{
    if (device.deviceType == OrvaneEnums::DeviceTypeEnum_FilterCtrlHydreloV1) {
        // The sensor must be both enabled in the settings and reported by the peripheral status;
        // its reading is in the second slot.
        if ((device.kvtSettings1 & OrvaneEnums::KVTSettings1Enum_Hydrelo_Temperatur)
            && (device.kvtPeripherieStatus & OrvaneEnums::KVTPeripherieStatusEnum_Sensor_Temperatur))
            return celsiusText(device.sensorValue1[1]);
        return QStringLiteral("--");
    }
    if (device.deviceType == OrvaneEnums::DeviceTypeEnum_ZentaV1) {
        // The first slot with a matching function wins. Salinity, O2 and humidity slots carry
        // their temperature in sensorValueT, a pure temperature slot in sensorValue1.
        for (int slot = 0; slot < 6; ++slot) {
            switch (device.sensorFunktion[slot]) {
            case OrvaneEnums::SensorFunktionEnum_Salinity:
            case OrvaneEnums::SensorFunktionEnum_O2:
            case OrvaneEnums::SensorFunktionEnum_HumidityTemperatur:
                return celsiusText(device.sensorValueT[slot]);
            case OrvaneEnums::SensorFunktionEnum_Temperatur:
                return celsiusText(device.sensorValue1[slot]);
            default:
                break;
            }
        }
        return QStringLiteral(" ");
    }
    return QStringLiteral("--");
}

} // namespace detailtexts
