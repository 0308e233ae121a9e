#ifndef ORVANE_SENSORTEXT_H
#define ORVANE_SENSORTEXT_H

// Display texts built from the raw numbers of a device record: the number
// formats shared by the reply parsers and the presentation, and the 25
// texts of one sensor slot (values with units, thresholds, calibration points,
// status, temporary thresholds, alarm delay).
//
// Every number is printed as the C locale prints it: a point as decimal
// separator, no group separators, a leading minus.

#include <QString>
#include <QtGlobal>

#include "valuetexts.h"

struct DeviceStruct;


// The 25 texts of one sensor slot, in the order the controller hands them out.
struct SensorTexts
{
    QString strV1;
    QString strV2;
    QString strVT;
    QString schwelleU = QStringLiteral(" ");
    QString schwelleO = QStringLiteral(" ");
    QString hysterese = QStringLiteral(" ");
    QString temperaturSchwelleU = QStringLiteral("--");
    QString temperaturSchwelleO = QStringLiteral("--");
    QString temperaturHysterese = QStringLiteral("--");
    QString status;
    QString kaliCH1P1 = QStringLiteral("--");
    QString kaliCH1K1 = QStringLiteral("--");
    QString kaliCH1P2 = QStringLiteral("--");
    QString kaliCH1K2 = QStringLiteral("--");
    QString kaliCH2P1 = QStringLiteral("--");
    QString kaliCH2K1 = QStringLiteral("--");
    QString kaliCH2P2 = QStringLiteral("--");
    QString kaliCH2K2 = QStringLiteral("--");
    QString schwelleUTemp = QStringLiteral("--");
    QString schwelleOTemp = QStringLiteral("--");
    QString schwelleBisTemp;
    QString temperaturSchwelleUTemp = QStringLiteral("--");
    QString temperaturSchwelleOTemp = QStringLiteral("--");
    QString temperaturSchwelleBisTemp;
    QString alarmDelay;
};

namespace sensortext {

// Texts of sensor slot `slot` (0..6) of `record`. A slot outside 0..6 yields
// the preset texts with empty value and time texts and writes a debug line.
SensorTexts sensorTexts(const DeviceStruct &record, int slot);

// Status text of a sensor status word ("Sensor OK", an error name, or the word
// in hexadecimal).
QString statusText(quint32 status);

// Name of the sensor type by its function; language 0 German, any other English.
QString sensorTypeName(int function, int language);

} // namespace sensortext

#endif // ORVANE_SENSORTEXT_H
