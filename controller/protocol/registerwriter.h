#ifndef ORVANE_REGISTERWRITER_H
#define ORVANE_REGISTERWRITER_H

// The setting writers: each stores the new value (and the text the screens show
// for it) in the cached record of the device being written, then queues one
// write of the whole register, the unchanged fields taken from that record, and
// tells the port what the record was and what the change does, so that a change
// the device does not confirm can be taken back.
// Which device and slot a write goes to, where the records live and how a
// command reaches the device is the controller's: it hands them in as a Port.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

#include "devicecommands.h"
#include "records.h"

class RegisterWriter
{
public:
    struct Port
    {
        // Device and slot (slotCount 0: none) a write goes to; false when there
        // is nothing to write to (the port writes its own debug line naming `what`).
        std::function<bool(const char *what, int slotCount, int &device, int &slot)> target;
        std::function<DeviceStruct(int device)> record;
        std::function<void(int device, const DeviceStruct &record)> store;
        // Queues a register write whose reply keeps the connection for the screen's
        // follow-up request.
        std::function<void(int device, int reg, quint32 value)> writeRegister;
        // Queues an area or timer-table write; the connection closes after its reply.
        std::function<void(int device, const QByteArray &command)> write;
        // Appends a read that goes out after the write's reply.
        std::function<void(int device, const QByteArray &command)> followUp;
        // An export or a settings import runs: the writes queue no follow-up reads.
        std::function<bool()> exchangeRunning;
        // A name was refused before anything was sent.
        std::function<void()> nameRefused;
        // The write just queued for `device` waits for the device's answer: `before` is
        // the record as it was before the write changed it, `redo` the change played
        // again on a record (optional).
        std::function<void(int device, const DeviceStruct &before,
                           const std::function<void(DeviceStruct &)> &redo)> pending;
    };

    explicit RegisterWriter(Port port);

    // Controller, alarm and filter registers.
    void alarmIntervall(int value);
    void alarmIntervallSensorReinigen(int value);
    void testAlarmUhrzeit(int value);
    void kvtSettings(int value);
    // Reads the device state again after the write's reply.
    void filterSettings(int value);
    void filterReinigungsdauer(int value);
    void filterVorreinigung(int value);
    void filterNachreinigung(int value);
    void filterSpuelpause(int value);
    void filterZwangsspuelzeit(int value);
    void filterIntensivZyklus(int value);
    void filterIntensivDauer(int value);
    void filterIntensivSpeed(int value);
    void filterMotorSpeed(int value);
    void filterEcoDauer(int value);
    void filterRinnenSpIntervall(int value);
    void filterNullpunktFilter(int value);
    void filterNullpunktVorkammer(int value);
    void filterNullpunktTeich(int value);
    void filterSpuelpegel(int value);
    void filterNotaus(int value);
    void filterTrockenlaufGepumpt(int value);
    void filterNiedrigeReinigungen(int value);
    void filterWartungsintervall(int value);
    void filterErhoehteReinigungen(int value);

    // Sensor registers and names of the current sensor slot. The offsets read the
    // extra state again after the write's reply (it reports the corrected values).
    void sensorSchwelleUnten(int value);
    void sensorSchwelleOben(int value);
    void sensorHysterese(int value);
    void sensorTemperaturSchwelleUnten(int value);
    void sensorTemperaturSchwelleOben(int value);
    void sensorTemperaturHysterese(int value);
    void sensorAlarmDelay(int value);
    void sensorOffset1(int value);
    void sensorOffset2(int value);
    void sensorSettings(int value);
    // A name with "$" or a control character is refused; a longer one is cut to
    // what fits the 8-byte area.
    void sensorName(const QString &name);

    // Output registers and names of the current output slot.
    void outputSettings1(int value);
    void outputSettings2(int value);
    void outputSettings3(int value);
    void outputStartStop(int start, int stop);
    void outputRegelungPauseDauer(int pause, int dauer);
    void outputRegelungEinAus(int ein, int aus);
    // The pause in minutes; in seconds (from the firmware that knows them) with
    // pauseInSeconds.
    void outputIntervallPauseDauer(int pause, int dauer, bool pauseInSeconds);
    void outputDauerMaxpegel(int dauer, int maxpegel);
    void outputStatistikFaktor(int faktor);
    void outputStatistikEinheit(int einheit);
    void outputVorlaufNachlauf(int vorlauf, int nachlauf);
    void outputAusgangssignal(int signal);
    void outputAuspegel(int auspegel);
    void outputAnlaufdauer(int anlaufdauer);
    void outputAnlaufdauerAusgangssignal(int auspegel, int anlaufdauer, int signal);
    void outputKalipunkte(int kali1, int kali2);
    void outputRegelungEinAus2(int ein, int aus);
    void outputAlarmDelay(int delay);
    void outputAlarmKopplung(int bitmuster);
    void outputName(const QString &name);

    // Timer table (leaves the record alone: the table is read back from the device),
    // general-purpose registers 1 to 4, multi-phase times of phase 0 to 3.
    void timerTableEntry(int entry, int einhh, int einmm, int dauerhh, int dauermm, int dauerss);
    void deleteTimerTableEntry(int entry);
    void outputGPReg(int number, int value);
    void multiStartStop(int start, int stop, int phase);
    void multiPauseDauer(int pause, int dauer, int phase, bool pauseInSeconds);

private:
    using SensorField = int (DeviceStruct::*)[DeviceStruct::SensorSlots];
    using OutputWord = quint32 (DeviceStruct::*)[DeviceStruct::OutputSlots];

    // The writer pattern: copy the record of the device being written, let
    // change(record, slot) update it and name the register to write, store the
    // record back and queue one write of the whole register. Returns the device
    // written, or -1 when nothing was sent.
    int writeSetting(const char *what, int slotCount,
                     const std::function<devicecommands::RegisterWrite(DeviceStruct &, int)> &change);
    int controllerField(const char *what, int DeviceStruct::*field, int value, int reg);
    void sensorField(const char *what, SensorField field, int value, devicecommands::SensorRegister family,
                     bool rereadExtraState);
    void outputWord(const char *what, OutputWord field, int value, int offset);
    // Stores a sensor or output name (store(record, slot, name)) and writes its
    // 8-byte area at address(slot).
    void name(const char *what, const QString &name, int slotCount, int (*address)(int slot),
              void (*store)(DeviceStruct &, int slot, const QString &name));
    void timerTableRegister(const char *what, int entry, quint32 value);

    Port port;
};

#endif // ORVANE_REGISTERWRITER_H
