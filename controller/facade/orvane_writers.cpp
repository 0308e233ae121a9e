// Setting writers: each stores the new value (and the text the screens show for
// it) in the cached record of the device being written, then writes the whole
// register, the unchanged fields taken from the cache.
#include "orvane.h"
#include "orvanelog.h"

#include <QDebug>

#include "devicecommands.h"
#include "inputcheck.h"

using namespace DeviceCommands;
using namespace disptext;

template <class Change>
int Orvane::writeSetting(const char *what, int slotCount, Change change)
{
    int device = 0;
    int slot = 0;
    DeviceStruct d;
    if (!beginWrite(what, slotCount, device, slot, d))
        return -1;
    const RegisterWrite write = change(d, slot);
    deviceSlots[device].record = d;
    queueRegisterWrite(device, write.reg, write.value);
    return device;
}

template <class Store>
void Orvane::writeName(const char *what, const QString &name, int slotCount, int areaBase, Store store)
{
    if (!inputcheck::nameTextRefusal(name).isEmpty()) {
        qCDebug(lcCommands) << what << ": name contains \"$\" or a control character - refused, nothing sent";
        emit inputRefused(QStringLiteral("name"), QStringLiteral("invalidCharacters"));
        return;
    }
    int device = 0;
    int slot = 0;
    DeviceStruct d;
    if (!beginWrite(what, slotCount, device, slot, d))
        return;
    // The device holds what fits its area; the cache holds the same.
    const QString fitting = nameFittingArea(name);
    if (fitting != name)
        qCDebug(lcCommands) << what << ": name longer than" << NameAreaSize << "bytes, cut to" << fitting;
    store(d, slot, fitting);
    deviceSlots[device].record = d;
    queueAreaWrite(device, areaBase + 2 * slot, nameAreaBytes(fitting));
}

// ---- controller, alarm and filter registers -------------------------------------

int Orvane::writeControllerField(const char *what, int DeviceStruct::*field, int value, int reg)
{
    return writeSetting(what, 0, [&](DeviceStruct &d, int) {
        d.*field = value;
        return controllerWrite(d, reg);
    });
}

void Orvane::writeAlarmIntervall(int setting)
{
    writeControllerField("writeAlarmIntervall", &DeviceStruct::alarmIntervall, setting, 8);
}

void Orvane::writeAlarmIntervallSensorReinigen(int setting)
{
    writeControllerField("writeAlarmIntervallSensorReinigen",
                         &DeviceStruct::alarmIntervallSensorReinigen, setting, 8);
}

void Orvane::writeTestAlarmUhrzeit(int setting)
{
    writeControllerField("writeTestAlarmUhrzeit", &DeviceStruct::alarmTestUhrzeit, setting, 9);
}

void Orvane::writeKVTSettings(int setting)
{
    writeSetting("writeKVTSettings", 0, [&](DeviceStruct &d, int) {
        d.kvtSettings1 = quint32(setting);
        return controllerWrite(d, 16);
    });
}

void Orvane::writeFilterSettings(int settings1)
{
    const int device =
        writeControllerField("writeFilterSettings", &DeviceStruct::filterSettings1, settings1, 64);
    // The filter settings word changes what the device reports: read its state
    // again right after the write's reply (not while an export or import runs).
    if (device >= 0 && !saveDataRunning)
        appendCommand(stateRequest(), device);
}

void Orvane::writeFilterReinigungsdauer(int setting)
{
    writeControllerField("writeFilterReinigungsdauer", &DeviceStruct::reinigungsdauer, setting, 66);
}

void Orvane::writeFilterVorreinigung(int setting)
{
    writeControllerField("writeFilterVorreinigung", &DeviceStruct::vorreinigungsdauer, setting, 66);
}

void Orvane::writeFilterNachreinigung(int setting)
{
    writeControllerField("writeFilterNachreinigung", &DeviceStruct::nachreinigungsdauer, setting, 66);
}

void Orvane::writeFilterSpuelpause(int setting)
{
    writeControllerField("writeFilterSpuelpause", &DeviceStruct::reinigungsintervall, setting, 67);
}

void Orvane::writeFilterZwangsspuelzeit(int setting)
{
    writeControllerField("writeFilterZwangsspuelzeit", &DeviceStruct::zwangsreinigung, setting, 67);
}

void Orvane::writeFilterIntensivZyklus(int setting)
{
    writeControllerField("writeFilterIntensivZyklus", &DeviceStruct::intensivreinigung, setting, 68);
}

void Orvane::writeFilterIntensivDauer(int setting)
{
    writeControllerField("writeFilterIntensivDauer", &DeviceStruct::intensivreinigungDauer, setting, 68);
}

void Orvane::writeFilterIntensivSpeed(int setting)
{
    writeControllerField("writeFilterIntensivSpeed", &DeviceStruct::intensivreinigungSpeed, setting, 68);
}

void Orvane::writeFilterMotorSpeed(int setting)
{
    writeControllerField("writeFilterMotorSpeed", &DeviceStruct::motorgeschwindigkeit, setting, 69);
}

void Orvane::writeFilterEcoDauer(int setting)
{
    writeControllerField("writeFilterEcoDauer", &DeviceStruct::ecodauer, setting, 69);
}

void Orvane::writeFilterRinnenSpIntervall(int setting)
{
    writeControllerField("writeFilterRinnenSpIntervall", &DeviceStruct::rinnenSpIntervall, setting, 69);
}

void Orvane::writeFilterNullpunktFilter(int setting)
{
    writeControllerField("writeFilterNullpunktFilter", &DeviceStruct::nullpunktFilter, setting, 70);
}

void Orvane::writeFilterNullpunktVorkammer(int setting)
{
    writeControllerField("writeFilterNullpunktVorkammer", &DeviceStruct::nullpunktVorkammer, setting, 70);
}

void Orvane::writeFilterNullpunktTeich(int setting)
{
    writeControllerField("writeFilterNullpunktTeich", &DeviceStruct::nullpunktTeich, setting, 71);
}

void Orvane::writeFilterSpuelpegel(int setting)
{
    writeControllerField("writeFilterSpuelpegel", &DeviceStruct::spuelpegel, setting, 73);
}

void Orvane::writeFilterNotaus(int setting)
{
    writeControllerField("writeFilterNotaus", &DeviceStruct::notauspegel, setting, 73);
}

void Orvane::writeFilterTrockenlaufGepumpt(int setting)
{
    writeControllerField("writeFilterTrockenlaufGepumpt", &DeviceStruct::trockenlaufpegelGepumpt,
                         setting, 73);
}

void Orvane::writeFilterNiedrigeReinigungen(int setting)
{
    writeControllerField("writeFilterNiedrigeReinigungen", &DeviceStruct::alarmNiedrigeReinigungen,
                         setting, 74);
}

void Orvane::writeFilterWartungsintervall(int setting)
{
    writeControllerField("writeFilterWartungsintervall", &DeviceStruct::alarmWartungsIntervall,
                         setting, 78);
}

void Orvane::writeFilterErhoehteReinigungen(int setting)
{
    writeControllerField("writeFilterErhoehteReinigungen", &DeviceStruct::alarmErhoehteReinigungen,
                         setting, 78);
}

// ---- sensor registers --------------------------------------------------------------

void Orvane::writeSensorField(const char *what, SensorField field, int value, int family,
                              bool rereadExtraState)
{
    const int device = writeSetting(what, SensorSlotCount, [&](DeviceStruct &d, int slot) {
        (d.*field)[slot] = value;
        return sensorWrite(d, SensorRegister(family), slot);
    });
    // The extra state reports the corrected sensor values.
    if (device >= 0 && rereadExtraState && !saveDataRunning)
        appendCommand(extraStateRequest(), device);
}

void Orvane::writeSensorAlarmschwellenUnten(int schwelle_unten)
{
    writeSensorField("writeSensorAlarmschwellenUnten", &DeviceStruct::sensorSchwelleU, schwelle_unten,
                     SensorSchwellen, false);
}

void Orvane::writeSensorAlarmschwellenOben(int schwelle_oben)
{
    writeSensorField("writeSensorAlarmschwellenOben", &DeviceStruct::sensorSchwelleO, schwelle_oben,
                     SensorSchwellen, false);
}

void Orvane::writeSensorAlarmHysterese(int hysterese)
{
    writeSensorField("writeSensorAlarmHysterese", &DeviceStruct::sensorHysterese, hysterese,
                     SensorHysterese, false);
}

void Orvane::writeSensorAlarmschwellenTemperaturUnten(int schwelle_unten)
{
    writeSensorField("writeSensorAlarmschwellenTemperaturUnten",
                     &DeviceStruct::sensorTemperaturSchwelleU, schwelle_unten, SensorTempSchwellen, false);
}

void Orvane::writeSensorAlarmschwellenTemperaturOben(int schwelle_oben)
{
    writeSensorField("writeSensorAlarmschwellenTemperaturOben",
                     &DeviceStruct::sensorTemperaturSchwelleO, schwelle_oben, SensorTempSchwellen, false);
}

void Orvane::writeSensorAlarmHystereseTemperatur(int hysterese)
{
    writeSensorField("writeSensorAlarmHystereseTemperatur", &DeviceStruct::sensorTemperaturHysterese,
                     hysterese, SensorTempHysterese, false);
}

void Orvane::writeSensorAlarmDelay(int alarmdelay)
{
    writeSensorField("writeSensorAlarmDelay", &DeviceStruct::sensorAlarmDelay, alarmdelay,
                     SensorAlarmDelay, false);
}

void Orvane::writeSensorOffset1(int offset)
{
    writeSensorField("writeSensorOffset1", &DeviceStruct::sensorOffset1, offset, SensorOffsets, true);
}

void Orvane::writeSensorOffset2(int offset)
{
    writeSensorField("writeSensorOffset2", &DeviceStruct::sensorOffset2, offset, SensorOffsets, true);
}

void Orvane::writeSensorSettings(int settings1)
{
    writeSensorField("writeSensorSettings", &DeviceStruct::sensorSettings, settings1,
                     SensorSettingsWord, false);
}

void Orvane::writeSensorName(QString aktorName)
{
    writeName("writeSensorName", aktorName, SensorSlotCount, 98,
              [](DeviceStruct &d, int slot, const QString &name) { d.sensorName[slot] = name; });
}

// ---- output registers ----------------------------------------------------------------

namespace {

// The fields of output register +8 with their texts.
void setAusgangssignal(DeviceStruct &d, int s, int value)
{
    d.aktorAusgangssignal[s] = value;
    d.aktorAusgangssignalText[s] = percentText(value & 0xFF);
}

void setAuspegel(DeviceStruct &d, int s, int value)
{
    d.aktorAusgangAuspegel[s] = value;
    d.aktorAusgangAuspegelText[s] = percentText(value);
}

void setRampendauer(DeviceStruct &d, int s, int value)
{
    d.aktorRampendauer[s] = value;
    d.aktorRampendauerText[s] = durationSecondsText(value);
}

// A pause field with its text: with `seconds` the pause carries bit 13 and its
// text shows the seconds of the low 13 bits, otherwise it is minutes.
int pauseField(int pause, bool seconds) { return seconds ? (pause | PauseSecondsFlag) : pause; }

QString pauseText(int pause, bool seconds)
{
    return seconds ? durationSecondsText(pause & (PauseSecondsFlag - 1)) : durationMinutesText(pause);
}

} // namespace

void Orvane::writeOutputWord(const char *what, OutputWord field, int value, int offset)
{
    writeSetting(what, OutputSlotCount, [&](DeviceStruct &d, int s) {
        (d.*field)[s] = quint32(value);
        return outputWrite(d, s, offset);
    });
}

void Orvane::writeAktorSettings1(int settings1)
{
    writeOutputWord("writeAktorSettings1", &DeviceStruct::aktorSettings1, settings1, OutSettings1);
}

void Orvane::writeAktorSettings2(int settings2)
{
    writeOutputWord("writeAktorSettings2", &DeviceStruct::aktorSettings2, settings2, OutSettings2);
}

void Orvane::writeAktorSettings3(int settings)
{
    writeSetting("writeAktorSettings3", OutputSlotCount, [&](DeviceStruct &d, int s) {
        qCDebug(lcCommands) << " set3" << settings << s;
        d.aktorSettings3[s] = quint32(settings);
        return outputSettings3Write(d, s);
    });
}

void Orvane::writeAktorRegelungStartStop(int startzeit, int stopzeit)
{
    writeSetting("writeAktorRegelungStartStop", OutputSlotCount, [&](DeviceStruct &d, int s) {
        d.aktorStartzeit[s] = startzeit;
        d.aktorStopzeit[s] = stopzeit;
        d.aktorStartzeitText[s] = clockText(startzeit);
        d.aktorStopzeitText[s] = clockText(stopzeit);
        return outputWrite(d, s, OutStartStop);
    });
}

void Orvane::writeAktorRegelungPauseDauer(int pausenzeit, int regelungsdauer)
{
    writeSetting("writeAktorRegelungPauseDauer", OutputSlotCount, [&](DeviceStruct &d, int s) {
        d.aktorRegelungPause[s] = pausenzeit;
        d.aktorRegelungDauer[s] = regelungsdauer;
        const quint32 function = d.aktorSettings1[s] & 0xFFu;
        if (function == quint32(OrvaneEnums::AC_Funktion_Futterautomat)) {
            // A feeder keeps its daily increase (tenths of a percent) and its quantity here.
            d.aktorRegelungPauseText[s] = tenthsText(pausenzeit, 1, " %");
            d.aktorRegelungDauerText[s] = QString::number(regelungsdauer) + QStringLiteral(" g");
        } else {
            d.aktorRegelungDauerText[s] = durationSecondsText(regelungsdauer);
            const bool setpointMode = function == quint32(OrvaneEnums::AC_Funktion_SensorRegelung)
                && (d.aktorSettings2[s] & quint32(OrvaneEnums::AC_Modus_Feeder_TempProtection));
            d.aktorRegelungPauseText[s] =
                setpointMode ? shortDurationText(pausenzeit) : durationMinutesText(pausenzeit);
        }
        return outputWrite(d, s, OutRegelungPauseDauer);
    });
}

void Orvane::writeAktorRegelungEinAus(int regelung_ein, int regelung_aus)
{
    writeSetting("writeAktorRegelungEinAus", OutputSlotCount, [&](DeviceStruct &d, int s) {
        d.aktorRegelungEin[s] = regelung_ein;
        d.aktorRegelungAus[s] = regelung_aus;
        d.aktorRegelungEinText[s] = regulationValueText(d.aktorSettings1[s], regelung_ein, false);
        d.aktorRegelungAusText[s] = regulationValueText(d.aktorSettings1[s], regelung_aus, true);
        return outputWrite(d, s, OutRegelungEinAus);
    });
}

void Orvane::writeIntervallPauseDauer(const char *what, int pause, int dauer, bool pauseInSeconds)
{
    writeSetting(what, OutputSlotCount, [&](DeviceStruct &d, int s) {
        const bool seconds = pauseInSeconds && d.fw >= FirstFirmwareWithPauseSeconds;
        d.aktorIntervallPause[s] = pauseField(pause, seconds);
        d.aktorIntervallDauer[s] = dauer;
        d.aktorIntervallPauseText[s] = pauseText(pause, seconds);
        d.aktorIntervallDauerText[s] = durationSecondsText(dauer);
        return outputWrite(d, s, OutIntervallPauseDauer);
    });
}

void Orvane::writeAktorRegelungIntervallPauseDauer(int pausenzeit, int regelungsdauer)
{
    writeIntervallPauseDauer("writeAktorRegelungIntervallPauseDauer", pausenzeit, regelungsdauer, false);
}

void Orvane::writeAktorRegelungIntervallPauseSekundenDauer(int pausenzeit, int regelungsdauer)
{
    writeIntervallPauseDauer("writeAktorRegelungIntervallPauseSekundenDauer", pausenzeit,
                             regelungsdauer, true);
}

void Orvane::writeAktorDauerStundenzaehler(int dauer, int maxpegel)
{
    writeSetting("writeAktorDauerStundenzaehler", OutputSlotCount, [&](DeviceStruct &d, int s) {
        d.aktorStatistikDauer[s] = dauer;
        d.aktorAusgangMaxpegel[s] = maxpegel;
        d.aktorAusgangMaxpegelText[s] = percentText(maxpegel);
        return outputWrite(d, s, OutStatistik);
    });
}

void Orvane::writeAktorStatistikFaktor(int faktor)
{
    writeSetting("writeAktorStatistikFaktor", OutputSlotCount, [&](DeviceStruct &d, int s) {
        d.aktorStatistikFaktor[s] = faktor;
        d.aktorStatistikFaktorText[s] = QString::number(faktor);
        return outputWrite(d, s, OutStatistik);
    });
}

void Orvane::writeAktorStatistikEinheit(int einheit)
{
    writeSetting("writeAktorStatistikEinheit", OutputSlotCount, [&](DeviceStruct &d, int s) {
        qCDebug(lcCommands) << "writeAktorStatistikEinheit" << einheit;
        d.aktorStatistikEinheit[s] = einheit;
        d.aktorStatistikEinheitText[s] = statisticsUnitText(einheit);
        d.aktorStatistikFaktorText[s] = statisticsFactorText(einheit, d.aktorStatistikFaktor[s]);
        return outputWrite(d, s, OutStatistik);
    });
}

void Orvane::writeAktorRegelungVorlaufNachlauf(int vorlauf, int nachlauf)
{
    writeSetting("writeAktorRegelungVorlaufNachlauf", OutputSlotCount, [&](DeviceStruct &d, int s) {
        d.aktorVorlaufzeit[s] = vorlauf;
        d.aktorNachlaufzeit[s] = nachlauf;
        d.aktorVorlaufzeitText[s] = durationSecondsText(vorlauf);
        d.aktorNachlaufzeitText[s] = durationSecondsText(nachlauf);
        return outputWrite(d, s, OutVorlaufNachlauf);
    });
}

void Orvane::writeAktorAusgangssignal(int ausgangssignal)
{
    writeSetting("writeAktorAusgangssignal", OutputSlotCount, [&](DeviceStruct &d, int s) {
        setAusgangssignal(d, s, ausgangssignal);
        return outputWrite(d, s, OutSignalRampeAuspegel);
    });
}

void Orvane::writeAktorAusgangAuspegel(int auspegel)
{
    writeSetting("writeAktorAusgangAuspegel", OutputSlotCount, [&](DeviceStruct &d, int s) {
        setAuspegel(d, s, auspegel);
        return outputWrite(d, s, OutSignalRampeAuspegel);
    });
}

void Orvane::writeAktorAnlaufdauer(int anlaufdauer)
{
    writeSetting("writeAktorAnlaufdauer", OutputSlotCount, [&](DeviceStruct &d, int s) {
        setRampendauer(d, s, anlaufdauer);
        return outputWrite(d, s, OutSignalRampeAuspegel);
    });
}

void Orvane::writeAktorAnlaufdauerAusgangssignal(int auspegel, int anlaufdauer, int ausgangssignal)
{
    writeSetting("writeAktorAnlaufdauerAusgangssignal", OutputSlotCount, [&](DeviceStruct &d, int s) {
        setAuspegel(d, s, auspegel);
        setRampendauer(d, s, anlaufdauer);
        setAusgangssignal(d, s, ausgangssignal);
        return outputWrite(d, s, OutSignalRampeAuspegel);
    });
}

void Orvane::writeAktorKali1Kali2(int kali1, int kali2)
{
    writeSetting("writeAktorKali1Kali2", OutputSlotCount, [&](DeviceStruct &d, int s) {
        d.aktorKalipunkt1[s] = kali1;
        d.aktorKalipunkt2[s] = kali2;
        d.aktorKalipunkt1Text[s] = tenthsText(kali1, 1, " g");
        d.aktorKalipunkt2Text[s] = tenthsText(kali2, 1, " g");
        return outputWrite(d, s, OutKalipunkte);
    });
}

void Orvane::writeAktorRegelungEinAus2(int regelung_ein, int regelung_aus)
{
    writeSetting("writeAktorRegelungEinAus2", OutputSlotCount, [&](DeviceStruct &d, int s) {
        // The record holds only the texts of this pair, and only for a
        // feeder's temperature window; the register comes from the arguments.
        if (d.aktorSettings2[s] & quint32(OrvaneEnums::AC_Modus_Feeder_TemperatureCtrl)) {
            d.aktorRegelungEin2Text[s] = tenthsText(regelung_ein, 1, " °C");
            d.aktorRegelungAus2Text[s] = tenthsText(regelung_aus, 1, " °C");
        }
        return RegisterWrite{outputRegister(s, OutRegelungEinAus2), halves(regelung_ein, regelung_aus)};
    });
}

void Orvane::writeAktorAlarmDelay(int delay)
{
    writeSetting("writeAktorAlarmDelay", OutputSlotCount, [&](DeviceStruct &d, int s) {
        d.aktorAlarmDelay[s] = delay;
        return outputWrite(d, s, OutAlarmDelayKopplung);
    });
}

void Orvane::writeAktorAlarmKoppelSteckplaetze(int bitmuster)
{
    writeOutputWord("writeAktorAlarmKoppelSteckplaetze", &DeviceStruct::aktorAlarmKoppelSteckplaetze,
                    bitmuster, OutAlarmDelayKopplung);
}

void Orvane::writeAktorName(QString aktorName)
{
    writeName("writeAktorName", aktorName, OutputSlotCount, 110,
              [](DeviceStruct &d, int slot, const QString &name) { d.aktorName[slot] = name; });
}

// ---- timer table, general-purpose registers, multi-phase times ---------------------

// The timer-table writers leave the record alone (the table is read back from
// the device) and keep neither the connection nor the refresh timer.
void Orvane::writeTimerTableRegister(const char *what, int entry, quint32 value)
{
    int device = 0;
    int slot = 0;
    if (!commandTarget(what, OutputSlotCount, device, slot))
        return;
    if (entry < 0 || entry >= TimerTableEntryCount) {
        qCDebug(lcCommands) << what << ": entry" << entry << "outside 0 to 15 - nothing sent";
        return;
    }
    readDeviceExtraState = true;
    queueCommand(device, registerWrite(timerTableRegister(slot, entry), value));
}

void Orvane::writeTimerTableEntry(int timerTableEintrag, int einhh, int einmm, int dauerhh, int dauermm,
                                  int dauerss)
{
    if (einhh < 0 || einmm < 0 || dauerhh < 0 || dauermm < 0 || dauerss < 0) {
        // An invalid time (a null time reads as -1) must not overwrite the entry.
        qCDebug(lcCommands) << "writeTimerTableEntry: negative time part - nothing sent";
        return;
    }
    writeTimerTableRegister("writeTimerTableEntry", timerTableEintrag,
                            timerTableValue(einhh, einmm, dauerhh, dauermm, dauerss));
}

void Orvane::deleteTimerTableEntry(int timerTableEintrag)
{
    writeTimerTableRegister("deleteTimerTableEntry", timerTableEintrag, 0);
}

void Orvane::writeFeederTableReg1(int reg)
{
    writeOutputWord("writeFeederTableReg1", &DeviceStruct::aktorGPReg1, reg, OutGPReg1);
}

void Orvane::writeFeederTableReg2(int reg)
{
    writeOutputWord("writeFeederTableReg2", &DeviceStruct::aktorGPReg2, reg, OutGPReg2);
}

void Orvane::writeFeederTableReg3(int reg)
{
    writeOutputWord("writeFeederTableReg3", &DeviceStruct::aktorGPReg3, reg, OutGPReg3);
}

void Orvane::writeFeederTableReg4(int reg)
{
    writeOutputWord("writeFeederTableReg4", &DeviceStruct::aktorGPReg4, reg, OutGPReg4);
}

namespace {
bool isPhase(const char *what, int phase)
{
    if (phase >= 0 && phase < MultiPhaseCount)
        return true;
    qCDebug(lcCommands) << what << ": phase" << phase << "outside 0 to 3 - nothing sent";
    return false;
}
} // namespace

void Orvane::writeAktorMultiStartStop(int startzeit, int stopzeit, int phase)
{
    if (!isPhase("writeAktorMultiStartStop", phase))
        return;
    writeSetting("writeAktorMultiStartStop", OutputSlotCount, [&](DeviceStruct &d, int s) {
        d.aktorMultiStart[s][phase] = startzeit;
        d.aktorMultiStop[s][phase] = stopzeit;
        d.aktorMultiStartText[s][phase] = clockText(startzeit);
        d.aktorMultiStopText[s][phase] = clockText(stopzeit);
        return multiStartStopWrite(d, s, phase);
    });
}

void Orvane::writeMultiPauseDauer(const char *what, int pause, int dauer, int phase, bool pauseInSeconds)
{
    if (!isPhase(what, phase))
        return;
    writeSetting(what, OutputSlotCount, [&](DeviceStruct &d, int s) {
        const bool seconds = pauseInSeconds && d.fw >= FirstFirmwareWithPauseSeconds;
        d.aktorMultiPause[s][phase] = pauseField(pause, seconds);
        d.aktorMultiDauer[s][phase] = dauer;
        d.aktorMultiPauseText[s][phase] = pauseText(pause, seconds);
        d.aktorMultiDauerText[s][phase] = durationSecondsText(dauer);
        return multiPauseDauerWrite(d, s, phase);
    });
}

void Orvane::writeAktorMultiPauseDauer(int pausenzeit, int regelungsdauer, int phase)
{
    writeMultiPauseDauer("writeAktorMultiPauseDauer", pausenzeit, regelungsdauer, phase, false);
}

void Orvane::writeAktorMultiPauseSekundenDauer(int pausenzeit, int regelungsdauer, int phase)
{
    writeMultiPauseDauer("writeAktorMultiPauseSekundenDauer", pausenzeit, regelungsdauer, phase, true);
}
