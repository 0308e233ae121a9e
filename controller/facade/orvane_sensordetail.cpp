// Sensor texts of one slot and the detail signals of the current sensor.
#include "orvane_p.h"
#include "orvanelog.h"

#include <QDebug>

#include "sensortext.h"

// Each out-pointer may be null, so a caller passes only the strings it wants. The index is checked
// here, while sensornummer goes on unchecked to sensortext::sensorTexts.
void Orvane::GetSensorStrings(int listIndex, int sensornummer, QString *sensorStrV1, QString *sensorStrV2,
    QString *sensorStrVT, QString *sensorSchwelleU, QString *sensorSchwelleO, QString *sensorHysterese,
    QString *sensorTemperaturSchwelleU, QString *sensorTemperaturSchwelleO,
    QString *sensorTemperaturHysterese, QString *sensorStatus, QString *sensorKaliCH1P1,
    QString *sensorKaliCH1K1, QString *sensorKaliCH1P2, QString *sensorKaliCH1K2, QString *sensorKaliCH2P1,
    QString *sensorKaliCH2K1, QString *sensorKaliCH2P2, QString *sensorKaliCH2K2,
    QString *sensorSchwelleUTemp, QString *sensorSchwelleOTemp, QString *sensorSchwelleBisTemp,
    QString *sensorTemperaturSchwelleUTemp, QString *sensorTemperaturSchwelleOTemp,
    QString *sensorTemperaturSchwelleBisTemp, QString *sensorAlarmDelay)
{
    // Starts with the defaults of SensorTexts. A listIndex outside the list leaves them in place,
    // and they are still copied out below, so the caller's strings don't keep texts from an
    // earlier slot.
    SensorTexts t;
    if (listIndex >= 0 && listIndex < d->deviceSlots.size())
        t = sensortext::sensorTexts(d->deviceSlots.at(listIndex).record, sensornummer);
    else
        qCDebug(lcCore) << "Sensor texts: no device record" << listIndex;

    // Ties each parameter to its field in t; the row order is free, the pairing is not. A new text
    // needs a parameter, a field and a row here: without the row the code still compiles, but the
    // caller's string stays unchanged.
    const std::pair<QString *, const QString *> outputs[] = {
        { sensorStrV1, &t.strV1 }, { sensorStrV2, &t.strV2 }, { sensorStrVT, &t.strVT },
        { sensorSchwelleU, &t.schwelleU }, { sensorSchwelleO, &t.schwelleO }, { sensorHysterese, &t.hysterese },
        { sensorTemperaturSchwelleU, &t.temperaturSchwelleU }, { sensorTemperaturSchwelleO, &t.temperaturSchwelleO },
        { sensorTemperaturHysterese, &t.temperaturHysterese }, { sensorStatus, &t.status },
        { sensorKaliCH1P1, &t.kaliCH1P1 }, { sensorKaliCH1K1, &t.kaliCH1K1 }, { sensorKaliCH1P2, &t.kaliCH1P2 },
        { sensorKaliCH1K2, &t.kaliCH1K2 }, { sensorKaliCH2P1, &t.kaliCH2P1 }, { sensorKaliCH2K1, &t.kaliCH2K1 },
        { sensorKaliCH2P2, &t.kaliCH2P2 }, { sensorKaliCH2K2, &t.kaliCH2K2 },
        { sensorSchwelleUTemp, &t.schwelleUTemp }, { sensorSchwelleOTemp, &t.schwelleOTemp },
        { sensorSchwelleBisTemp, &t.schwelleBisTemp }, { sensorTemperaturSchwelleUTemp, &t.temperaturSchwelleUTemp },
        { sensorTemperaturSchwelleOTemp, &t.temperaturSchwelleOTemp },
        { sensorTemperaturSchwelleBisTemp, &t.temperaturSchwelleBisTemp }, { sensorAlarmDelay, &t.alarmDelay },
    };
    for (const auto &out : outputs)
        if (out.first)
            *out.first = *out.second;
}

// Takes its target from shared state instead of arguments: the opened device and
// d->sensorSteckplatzToRead must both be set before the call. If either is out of range, it logs
// and emits nothing.
void Orvane::getSensorInfos()
{
    // Both values are used as direct indexes below, hence the range check: with two device slots,
    // i may be 0 or 1, and -1 or 2 ends the call.
    const int i = openedDevice();
    const int s = d->sensorSteckplatzToRead;
    if (i < 0 || i >= d->deviceSlots.size() || s < 0 || s >= DeviceStruct::SensorSlots) {
        qCDebug(lcCore) << "Sensor infos: no such device or slot" << i << s;
        return;
    }
    // The type name is looked up in the language set at this moment, so a later language change
    // needs another call.
    emitSensorDetailParts(i, s, sensortext::sensorTypeName(d->deviceSlots.at(i).record->sensorFunktion[s], d->appLanguage));
}
