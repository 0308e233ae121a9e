#ifndef ORVANE_RECORDS_H
#define ORVANE_RECORDS_H

// Value records of the controller: the cache of one device slot, the saved
// device entry, the per-device event-history cache, the application alarm log
// line, the saved Wi-Fi profile and the legacy per-sensor record.
//
// All are plain value types: member-wise copy/move, no pointers, every field
// zero or empty after default construction (default member initialisers, so
// `DeviceStruct r;` is as defined as `DeviceStruct r{}`). They live by value in
// QLists of the controller; a reader copies an entry out, a writer copies it
// out, changes the copy and assigns the whole copy back.
//
// Widths: int = signed 32 bit, quint32 = 32-bit bit set ("word"), float 32 bit.
// Arrays are indexed from 0: [7] by sensor slot (0..5 = sensor slots 1..6,
// 6 = built-in barometer), [9] by output slot (0..8 = outputs 1..9),
// [9][4] by output and multi-interval phase, [9][16] by output and timer-table
// entry. Numbers are the device's raw integers; scaling belongs to the
// presentation. Signed 16-bit device values are stored sign-extended.

#include <QMetaType>
#include <QString>
#include <QTime>
#include <QtGlobal>

struct DeviceStruct
{
    // Array dimensions.
    static constexpr int SensorSlots = 7;   // 6 device slots + barometer
    static constexpr int OutputSlots = 9;
    static constexpr int MultiPhases = 4;
    static constexpr int TimerEntries = 16;
    static constexpr int AlarmEmails = 3;
    static constexpr int AlarmPushNames = 6;

    // Identity and reachability. reachCount is 3 after every state, extra-state
    // or sensor-data reply and counts down on unanswered polls; 0 = not
    // answered yet. deviceType is a DeviceTypeEnum value.
    int reachCount = 0;
    int timeOutCounter = 0;   // socket time-outs in a row
    int sno = 0;              // serial number
    int fw = 0;               // firmware number
    int deviceType = 0;

    // Status words (bit sets): controller status, hardware status, peripherals
    // present (bit 0 prechamber, 1 filter, 2 pond level sensor, 8 temperature
    // sensor), controller settings, filter state, level status.
    quint32 kvtStatus = 0;
    quint32 kvtHwStatus = 0;
    quint32 kvtPeripherieStatus = 0;
    quint32 kvtSettings1 = 0;
    quint32 filterStatus = 0;
    quint32 pegelStatus = 0;

    // Filter parameters: settings words 1 and 2, cleaning durations and
    // intervals (reinigungsintervall = flush pause in seconds), intensive
    // cleaning, motor speed, eco, gutter flush, the level thresholds and the
    // zero points of the three level sensors.
    int filterSettings1 = 0;
    int filterSettings2 = 0;
    int reinigungsdauer = 0;
    int vorreinigungsdauer = 0;
    int nachreinigungsdauer = 0;
    int reinigungsintervall = 0;
    int zwangsreinigung = 0;
    int intensivreinigung = 0;
    int intensivreinigungDauer = 0;
    int intensivreinigungSpeed = 0;
    int motorgeschwindigkeit = 0;
    int ecodauer = 0;
    int rinnenSpIntervall = 0;
    int spuelpegel = 0;
    int zwangspuelpegel = 0;
    int notauspegel = 0;
    int trockenlaufpegelGepumpt = 0;
    int nullpunktFilter = 0;
    int nullpunktVorkammer = 0;
    int nullpunktTeich = 0;

    // Filter state: last cleaning as the device sends it; water levels of
    // prechamber, filter chamber and pond in tenths of a centimetre.
    QString letzteReinigung;
    float vorkammerLevel = 0.0f;
    float filterLevel = 0.0f;
    float teichLevel = 0.0f;

    // Sensor slots: values (main, second, temperature), status word, type
    // (SensorIDEnum), function (SensorFunktionEnum), settings word, offsets,
    // alarm thresholds and hystereses, alarm delay in seconds. Slot 6 is the
    // barometer; only the extra-state reply fills its value1, valueT, ID,
    // function and name.
    int sensorValue1[SensorSlots] = {};
    int sensorValue2[SensorSlots] = {};
    int sensorValueT[SensorSlots] = {};
    quint32 sensorStatus[SensorSlots] = {};
    int sensorID[SensorSlots] = {};
    int sensorFunktion[SensorSlots] = {};
    int sensorSettings[SensorSlots] = {};
    int sensorOffset1[SensorSlots] = {};
    int sensorOffset2[SensorSlots] = {};
    int sensorSchwelleU[SensorSlots] = {};
    int sensorSchwelleO[SensorSlots] = {};
    int sensorHysterese[SensorSlots] = {};
    int sensorTemperaturSchwelleU[SensorSlots] = {};
    int sensorTemperaturSchwelleO[SensorSlots] = {};
    int sensorTemperaturHysterese[SensorSlots] = {};
    int sensorAlarmDelay[SensorSlots] = {};
    // Calibration of channel 1 and 2: point 1, value 1, point 2, value 2.
    int sensorKaliCH1P1[SensorSlots] = {};
    int sensorKaliCH1K1[SensorSlots] = {};
    int sensorKaliCH1P2[SensorSlots] = {};
    int sensorKaliCH1K2[SensorSlots] = {};
    int sensorKaliCH2P1[SensorSlots] = {};
    int sensorKaliCH2K1[SensorSlots] = {};
    int sensorKaliCH2P2[SensorSlots] = {};
    int sensorKaliCH2K2[SensorSlots] = {};
    // Sensor name and calibration date ("d.m.y", three numbers).
    QString sensorName[SensorSlots];
    QString sensorKaliDatum[SensorSlots];
    // Temporary thresholds and their end in minutes (unsigned 16 bit).
    int sensorSchwelleUTemp[SensorSlots] = {};
    int sensorSchwelleOTemp[SensorSlots] = {};
    int sensorSchwelleBisTemp[SensorSlots] = {};
    int sensorTemperaturSchwelleUTemp[SensorSlots] = {};
    int sensorTemperaturSchwelleOTemp[SensorSlots] = {};
    int sensorTemperaturBisTemp[SensorSlots] = {};

    // Output slots: name; settings word 1 (bits 0-7 function, 8-12 extra
    // functions, 16-19 regulation parameter, 20-23 regulating sensor slot,
    // 24-27 coupled output), word 2 (mode bits), word 3 (bits 0-6 weekdays
    // Monday..Sunday); general-purpose registers 1-4 and variable; status word;
    // time information and switch-on time texts.
    QString aktorName[OutputSlots];
    quint32 aktorSettings1[OutputSlots] = {};
    quint32 aktorSettings2[OutputSlots] = {};
    quint32 aktorSettings3[OutputSlots] = {};
    quint32 aktorGPReg1[OutputSlots] = {};
    quint32 aktorGPReg2[OutputSlots] = {};
    quint32 aktorGPReg3[OutputSlots] = {};
    quint32 aktorGPReg4[OutputSlots] = {};
    quint32 aktorGPVariable1[OutputSlots] = {};
    quint32 aktorStatus[OutputSlots] = {};
    QString aktorZeitinfo[OutputSlots];
    QString aktorEinschaltzeit[OutputSlots];

    // Device texts: the device clock as sent, alarm e-mail recipients 1-3,
    // push-message recipient names 1-6.
    QString deviceTimestamp;
    QString alarmEmail[AlarmEmails];
    QString alarmPushName[AlarmPushNames];

    // Output display texts, built by the parsers and writers and shown as
    // they are (values carry their unit or time label after one blank).
    QString aktorRegelungEinText[OutputSlots];
    QString aktorRegelungAusText[OutputSlots];
    QString aktorRegelungEin2Text[OutputSlots];
    QString aktorRegelungAus2Text[OutputSlots];
    QString aktorStartzeitText[OutputSlots];
    QString aktorStopzeitText[OutputSlots];
    QString aktorIntervallDauerText[OutputSlots];
    QString aktorIntervallPauseText[OutputSlots];
    QString aktorRegelungDauerText[OutputSlots];
    QString aktorRegelungPauseText[OutputSlots];
    QString aktorAusgangssignalText[OutputSlots];
    QString aktorVorlaufzeitText[OutputSlots];
    QString aktorNachlaufzeitText[OutputSlots];
    QString aktorRampendauerText[OutputSlots];
    QString aktorAusgangAuspegelText[OutputSlots];
    QString aktorAusgangMaxpegelText[OutputSlots];
    QString aktorKalipunkt1Text[OutputSlots];
    QString aktorKalipunkt2Text[OutputSlots];
    QString aktorStundenzaehlerText[OutputSlots];

    // Output values: hour counter in seconds, alarm delay and weekday texts,
    // alarm-coupling mask (bits 0-5 sensors 1-6, 6-11 outputs 1-6, bit 12 "TS";
    // 0 couples every alarm), switch values, daily start/stop in minutes after
    // midnight, interval and regulation duration (s) and pause (14-bit field:
    // minutes, or seconds in bits 0-12 when bit 13 is set), output signal and
    // levels in percent, run-in/run-on and ramp in seconds, calibration points,
    // output alarm delay in seconds.
    quint32 aktorStundenzaehler[OutputSlots] = {};
    QString aktorAlarmDelayText[OutputSlots];
    QString aktorWeekdays[OutputSlots];
    quint32 aktorAlarmKoppelSteckplaetze[OutputSlots] = {};
    int aktorRegelungEin[OutputSlots] = {};
    int aktorRegelungAus[OutputSlots] = {};
    int aktorStartzeit[OutputSlots] = {};
    int aktorStopzeit[OutputSlots] = {};
    int aktorIntervallDauer[OutputSlots] = {};
    int aktorIntervallPause[OutputSlots] = {};
    int aktorRegelungDauer[OutputSlots] = {};
    int aktorRegelungPause[OutputSlots] = {};
    int aktorAusgangssignal[OutputSlots] = {};
    int aktorAusgangAuspegel[OutputSlots] = {};
    int aktorAusgangMaxpegel[OutputSlots] = {};
    int aktorVorlaufzeit[OutputSlots] = {};
    int aktorNachlaufzeit[OutputSlots] = {};
    int aktorRampendauer[OutputSlots] = {};
    int aktorKalipunkt1[OutputSlots] = {};
    int aktorKalipunkt2[OutputSlots] = {};
    int aktorAlarmDelay[OutputSlots] = {};

    // Multi-interval phases per output: duration (s), pause (14-bit field),
    // end and start in minutes after midnight, and their texts.
    int aktorMultiDauer[OutputSlots][MultiPhases] = {};
    int aktorMultiPause[OutputSlots][MultiPhases] = {};
    int aktorMultiStop[OutputSlots][MultiPhases] = {};
    int aktorMultiStart[OutputSlots][MultiPhases] = {};
    QString aktorMultiDauerText[OutputSlots][MultiPhases];
    QString aktorMultiPauseText[OutputSlots][MultiPhases];
    QString aktorMultiStopText[OutputSlots][MultiPhases];
    QString aktorMultiStartText[OutputSlots][MultiPhases];

    // Output statistics: period in days, rate while running, unit
    // (StatistikEinheitenEnum), converted amounts, unit text and running time
    // in the period (text and seconds, 24 bits).
    int aktorStatistikDauer[OutputSlots] = {};
    int aktorStatistikFaktor[OutputSlots] = {};
    QString aktorStatistikFaktorText[OutputSlots];
    int aktorStatistikEinheit[OutputSlots] = {};
    QString aktorStatistikUmrechnungGesamt[OutputSlots];
    QString aktorStatistikUmrechnungXTage[OutputSlots];
    QString aktorStatistikEinheitText[OutputSlots];
    QString aktorStatistikEinschaltdauerText[OutputSlots];
    quint32 aktorStatistikEinschaltdauer[OutputSlots] = {};

    // Access, counters and device alarms. readOnly: the last state request was
    // answered with the read-only end token. alarmTestUhrzeit = hour*256+minute.
    // reinigungenSeitWartung is 0 while wartungsDatum is "---".
    bool readOnly = false;
    int reinigungenIn24h = 0;
    int reinigungenIn168h = 0;
    int trockenlaufIn24h = 0;
    int trockenlaufIn168h = 0;
    int alarmWartungsIntervall = 0;
    int alarmErhoehteReinigungen = 0;
    int alarmNiedrigeReinigungen = 0;
    int alarmIntervall = 0;
    int alarmIntervallSensorReinigen = 0;
    int alarmTestUhrzeit = 0;
    int betriebsstunden = 0;
    int reinigungenGesamt = 0;
    int reinigungenSeitWartung = 0;
    QString wartungsDatum;

    // Timer tables per output: switch-on time and duration (held as a time of
    // day) of each entry; a null QTime is an empty entry.
    QTime timerTableStartzeit[OutputSlots][TimerEntries];
    QTime timerTableDauer[OutputSlots][TimerEntries];
};

// Calls `f(QString &)` for every text of the record (a new text field belongs here too).
template <typename F>
void forEachRecordText(DeviceStruct &r, F &&f)
{
    constexpr int O = DeviceStruct::OutputSlots;
    constexpr int S = DeviceStruct::SensorSlots;
    for (QString *text : { &r.letzteReinigung, &r.deviceTimestamp, &r.wartungsDatum })
        f(*text);
    for (int i = 0; i < S; ++i) {
        f(r.sensorName[i]);
        f(r.sensorKaliDatum[i]);
    }
    for (QString &text : r.alarmEmail)
        f(text);
    for (QString &text : r.alarmPushName)
        f(text);
    for (QString(DeviceStruct::*field)[O] :
         { &DeviceStruct::aktorName, &DeviceStruct::aktorZeitinfo, &DeviceStruct::aktorEinschaltzeit,
           &DeviceStruct::aktorRegelungEinText, &DeviceStruct::aktorRegelungAusText,
           &DeviceStruct::aktorRegelungEin2Text, &DeviceStruct::aktorRegelungAus2Text,
           &DeviceStruct::aktorStartzeitText, &DeviceStruct::aktorStopzeitText,
           &DeviceStruct::aktorIntervallDauerText, &DeviceStruct::aktorIntervallPauseText,
           &DeviceStruct::aktorRegelungDauerText, &DeviceStruct::aktorRegelungPauseText,
           &DeviceStruct::aktorAusgangssignalText, &DeviceStruct::aktorVorlaufzeitText,
           &DeviceStruct::aktorNachlaufzeitText, &DeviceStruct::aktorRampendauerText,
           &DeviceStruct::aktorAusgangAuspegelText, &DeviceStruct::aktorAusgangMaxpegelText,
           &DeviceStruct::aktorKalipunkt1Text, &DeviceStruct::aktorKalipunkt2Text,
           &DeviceStruct::aktorStundenzaehlerText, &DeviceStruct::aktorAlarmDelayText,
           &DeviceStruct::aktorWeekdays, &DeviceStruct::aktorStatistikFaktorText,
           &DeviceStruct::aktorStatistikUmrechnungGesamt, &DeviceStruct::aktorStatistikUmrechnungXTage,
           &DeviceStruct::aktorStatistikEinheitText, &DeviceStruct::aktorStatistikEinschaltdauerText }) {
        for (QString &text : r.*field)
            f(text);
    }
    for (QString(DeviceStruct::*field)[O][DeviceStruct::MultiPhases] :
         { &DeviceStruct::aktorMultiDauerText, &DeviceStruct::aktorMultiPauseText,
           &DeviceStruct::aktorMultiStopText, &DeviceStruct::aktorMultiStartText }) {
        for (auto &phases : r.*field)
            for (QString &text : phases)
                f(text);
    }
}

// The record of a freshly created device slot: a default record whose
// deviceTimestamp is " " (one blank stands for an empty text).
DeviceStruct newDeviceSlotRecord();

// One saved device: how to reach it and whether to poll it. Its index in the
// saved list is the device index everywhere.
struct DeviceConnEntry
{
    // Reachability: LAN address or host, TCP port as text, unique name,
    // dynamic-DNS host (used only when longer than 5 characters and the
    // device's DynDNS flag is set), device PIN (never logged).
    QString ipaddress;
    QString port;
    QString name;
    QString dyndnsAddress;
    QString pin;
    // 1: polled, 0: skipped.
    int deviceIsActive = 0;
    // The name was changed here and still has to be written to the device.
    bool saveDeviceName = false;
    // A sealed PIN of the store that did not open (key file lost, value damaged):
    // kept as it is stored while `pin` is empty, so a save does not erase it.
    QString unopenedPin;

    bool operator==(const DeviceConnEntry &o) const
    {
        return ipaddress == o.ipaddress && port == o.port && name == o.name
            && dyndnsAddress == o.dyndnsAddress && pin == o.pin && deviceIsActive == o.deviceIsActive
            && saveDeviceName == o.saveDeviceName && unopenedPin == o.unopenedPin;
    }
    bool operator!=(const DeviceConnEntry &o) const { return !(*this == o); }
};

// Cache of the last ten event-history entries of one device slot.
struct DeviceHistoryStruct
{
    static constexpr int Entries = 10;
    // Time text, entry text, payload and event code of entries 0..9.
    QString Zeit[Entries];
    QString EintragString[Entries];
    int Payload[Entries] = {};
    int Eintrag[Entries] = {};
};

// One line of the application's alarm log (kept newest first).
struct AlarmEntry
{
    QString zeitstempel;   // "dd.MM.yy", a line break, then the time
    QString alarmgeber;    // source: device name or "Android"
    QString alarmart;      // alarm message text
};

// One saved Wi-Fi profile; the SSID is its key (case-sensitive).
struct WlanEntry
{
    QString ssid;
    QString password;      // never logged
    // A sealed password of the store that did not open: kept as it is stored
    // while `password` is empty, so a save does not erase it.
    QString unopenedPassword;
    int authindex = 0;     // 0 open, 1 WEP, 2 WPA/WPA2
    int dhcpindex = 0;     // 0 DHCP on, 1 DHCP off
};

// Legacy per-sensor record returned by the controller's GetSensor slot;
// nothing fills or reads its fields. Registered as "SensorStruct".
struct Sensoren_Struct
{
    int sensorValue1 = 0;
    int sensorValue2 = 0;
    int sensorValueT = 0;
    quint32 sensorStatus = 0;
    int sensorID = 0;
    int sensorFunktion = 0;
};

Q_DECLARE_METATYPE(Sensoren_Struct)

#endif // ORVANE_RECORDS_H
