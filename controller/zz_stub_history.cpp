// Temporary stand-in for the sensor texts until they are merged; each text names
// its device, slot and position so that callers can be checked for passing them on.
#include "orvane.h"

// Writes "t<listIndex>.<sensornummer>.<position>" through each pointer, the position counting the
// text parameters from 0. For list index 3 and sensor 2, sensorStrV1 becomes "t3.2.0" and
// sensorAlarmDelay "t3.2.24". The pointers are written without a check, so callers must pass a
// valid string for each one.
void Orvane::GetSensorStrings(int listIndex, int sensornummer, QString *sensorStrV1, QString *sensorStrV2,
    QString *sensorStrVT, QString *sensorSchwelleU, QString *sensorSchwelleO, QString *sensorHysterese,
    QString *sensorTemperaturSchwelleU, QString *sensorTemperaturSchwelleO, QString *sensorTemperaturHysterese,
    QString *sensorStatus, QString *sensorKaliCH1P1, QString *sensorKaliCH1K1, QString *sensorKaliCH1P2,
    QString *sensorKaliCH1K2, QString *sensorKaliCH2P1, QString *sensorKaliCH2K1, QString *sensorKaliCH2P2,
    QString *sensorKaliCH2K2, QString *sensorSchwelleUTemp, QString *sensorSchwelleOTemp,
    QString *sensorSchwelleBisTemp, QString *sensorTemperaturSchwelleUTemp,
    QString *sensorTemperaturSchwelleOTemp, QString *sensorTemperaturSchwelleBisTemp, QString *sensorAlarmDelay)
{
    // Keeps the order of the parameter list; swapping two entries here would swap the positions
    // that callers see in their texts.
    QString *out[] = { sensorStrV1, sensorStrV2, sensorStrVT, sensorSchwelleU, sensorSchwelleO, sensorHysterese,
        sensorTemperaturSchwelleU, sensorTemperaturSchwelleO, sensorTemperaturHysterese, sensorStatus,
        sensorKaliCH1P1, sensorKaliCH1K1, sensorKaliCH1P2, sensorKaliCH1K2, sensorKaliCH2P1, sensorKaliCH2K1,
        sensorKaliCH2P2, sensorKaliCH2K2, sensorSchwelleUTemp, sensorSchwelleOTemp, sensorSchwelleBisTemp,
        sensorTemperaturSchwelleUTemp, sensorTemperaturSchwelleOTemp, sensorTemperaturSchwelleBisTemp,
        sensorAlarmDelay };
    // The bound must match the number of entries in the array above.
    for (int i = 0; i < 25; ++i)
        *out[i] = QStringLiteral("t%1.%2.%3").arg(listIndex).arg(sensornummer).arg(i);
}
