// The setting slots: each forwards to the register writer, which updates the cached
// record and queues the register write. The writer reaches the records, the
// current device and slot and the command queue through the port made here.
#include "orvane.h"

#include "registerwriter.h"

void Orvane::makeRegisterWriter()
{
    RegisterWriter::Port port;
    port.target = [this](const char *what, int slotCount, int &device, int &slot) {
        return commandTarget(what, slotCount, device, slot);
    };
    port.record = [this](int device) -> DeviceStruct { return deviceSlots.at(device).record; };
    port.store = [this](int device, const DeviceStruct &record) { deviceSlots[device].record = record; };
    port.writeRegister = [this](int device, int reg, quint32 value) { queueRegisterWrite(device, reg, value); };
    port.write = [this](int device, const QByteArray &command) {
        readDeviceExtraState = true;
        queueCommand(device, command);
    };
    port.followUp = [this](int device, const QByteArray &command) { appendCommand(command, device); };
    port.exchangeRunning = [this] { return saveDataRunning; };
    port.nameRefused = [this] {
        emit inputRefused(QStringLiteral("name"), QStringLiteral("invalidCharacters"));
    };
    registerWriter = std::make_unique<RegisterWriter>(std::move(port));
}

// ---- controller, alarm and filter registers -------------------------------------

void Orvane::writeAlarmIntervall(int setting) { registerWriter->alarmIntervall(setting); }
void Orvane::writeAlarmIntervallSensorReinigen(int setting) { registerWriter->alarmIntervallSensorReinigen(setting); }
void Orvane::writeTestAlarmUhrzeit(int setting) { registerWriter->testAlarmUhrzeit(setting); }
void Orvane::writeKVTSettings(int setting) { registerWriter->kvtSettings(setting); }
void Orvane::writeFilterSettings(int settings1) { registerWriter->filterSettings(settings1); }
void Orvane::writeFilterReinigungsdauer(int setting) { registerWriter->filterReinigungsdauer(setting); }
void Orvane::writeFilterVorreinigung(int setting) { registerWriter->filterVorreinigung(setting); }
void Orvane::writeFilterNachreinigung(int setting) { registerWriter->filterNachreinigung(setting); }
void Orvane::writeFilterSpuelpause(int setting) { registerWriter->filterSpuelpause(setting); }
void Orvane::writeFilterZwangsspuelzeit(int setting) { registerWriter->filterZwangsspuelzeit(setting); }
void Orvane::writeFilterIntensivZyklus(int setting) { registerWriter->filterIntensivZyklus(setting); }
void Orvane::writeFilterIntensivDauer(int setting) { registerWriter->filterIntensivDauer(setting); }
void Orvane::writeFilterIntensivSpeed(int setting) { registerWriter->filterIntensivSpeed(setting); }
void Orvane::writeFilterMotorSpeed(int setting) { registerWriter->filterMotorSpeed(setting); }
void Orvane::writeFilterEcoDauer(int setting) { registerWriter->filterEcoDauer(setting); }
void Orvane::writeFilterRinnenSpIntervall(int setting) { registerWriter->filterRinnenSpIntervall(setting); }
void Orvane::writeFilterNullpunktFilter(int setting) { registerWriter->filterNullpunktFilter(setting); }
void Orvane::writeFilterNullpunktVorkammer(int setting) { registerWriter->filterNullpunktVorkammer(setting); }
void Orvane::writeFilterNullpunktTeich(int setting) { registerWriter->filterNullpunktTeich(setting); }
void Orvane::writeFilterSpuelpegel(int setting) { registerWriter->filterSpuelpegel(setting); }
void Orvane::writeFilterNotaus(int setting) { registerWriter->filterNotaus(setting); }
void Orvane::writeFilterTrockenlaufGepumpt(int setting) { registerWriter->filterTrockenlaufGepumpt(setting); }
void Orvane::writeFilterNiedrigeReinigungen(int setting) { registerWriter->filterNiedrigeReinigungen(setting); }
void Orvane::writeFilterWartungsintervall(int setting) { registerWriter->filterWartungsintervall(setting); }
void Orvane::writeFilterErhoehteReinigungen(int setting) { registerWriter->filterErhoehteReinigungen(setting); }

// ---- sensor registers --------------------------------------------------------------

void Orvane::writeSensorAlarmschwellenUnten(int schwelle_unten) { registerWriter->sensorSchwelleUnten(schwelle_unten); }
void Orvane::writeSensorAlarmschwellenOben(int schwelle_oben) { registerWriter->sensorSchwelleOben(schwelle_oben); }
void Orvane::writeSensorAlarmHysterese(int hysterese) { registerWriter->sensorHysterese(hysterese); }
void Orvane::writeSensorAlarmschwellenTemperaturUnten(int schwelle_unten)
{
    registerWriter->sensorTemperaturSchwelleUnten(schwelle_unten);
}
void Orvane::writeSensorAlarmschwellenTemperaturOben(int schwelle_oben)
{
    registerWriter->sensorTemperaturSchwelleOben(schwelle_oben);
}
void Orvane::writeSensorAlarmHystereseTemperatur(int hysterese) { registerWriter->sensorTemperaturHysterese(hysterese); }
void Orvane::writeSensorAlarmDelay(int alarmdelay) { registerWriter->sensorAlarmDelay(alarmdelay); }
void Orvane::writeSensorOffset1(int offset) { registerWriter->sensorOffset1(offset); }
void Orvane::writeSensorOffset2(int offset) { registerWriter->sensorOffset2(offset); }
void Orvane::writeSensorSettings(int settings1) { registerWriter->sensorSettings(settings1); }
void Orvane::writeSensorName(QString aktorName) { registerWriter->sensorName(aktorName); }

// ---- output registers ----------------------------------------------------------------

void Orvane::writeAktorSettings1(int settings1) { registerWriter->outputSettings1(settings1); }
void Orvane::writeAktorSettings2(int settings2) { registerWriter->outputSettings2(settings2); }
void Orvane::writeAktorSettings3(int settings) { registerWriter->outputSettings3(settings); }
void Orvane::writeAktorRegelungStartStop(int startzeit, int stopzeit)
{
    registerWriter->outputStartStop(startzeit, stopzeit);
}
void Orvane::writeAktorRegelungPauseDauer(int pausenzeit, int regelungsdauer)
{
    registerWriter->outputRegelungPauseDauer(pausenzeit, regelungsdauer);
}
void Orvane::writeAktorRegelungEinAus(int regelung_ein, int regelung_aus)
{
    registerWriter->outputRegelungEinAus(regelung_ein, regelung_aus);
}
void Orvane::writeAktorRegelungIntervallPauseDauer(int pausenzeit, int regelungsdauer)
{
    registerWriter->outputIntervallPauseDauer(pausenzeit, regelungsdauer, false);
}
void Orvane::writeAktorRegelungIntervallPauseSekundenDauer(int pausenzeit, int regelungsdauer)
{
    registerWriter->outputIntervallPauseDauer(pausenzeit, regelungsdauer, true);
}
void Orvane::writeAktorDauerStundenzaehler(int dauer, int maxpegel)
{
    registerWriter->outputDauerMaxpegel(dauer, maxpegel);
}
void Orvane::writeAktorStatistikFaktor(int faktor) { registerWriter->outputStatistikFaktor(faktor); }
void Orvane::writeAktorStatistikEinheit(int einheit) { registerWriter->outputStatistikEinheit(einheit); }
void Orvane::writeAktorRegelungVorlaufNachlauf(int vorlauf, int nachlauf)
{
    registerWriter->outputVorlaufNachlauf(vorlauf, nachlauf);
}
void Orvane::writeAktorAusgangssignal(int ausgangssignal) { registerWriter->outputAusgangssignal(ausgangssignal); }
void Orvane::writeAktorAusgangAuspegel(int auspegel) { registerWriter->outputAuspegel(auspegel); }
void Orvane::writeAktorAnlaufdauer(int anlaufdauer) { registerWriter->outputAnlaufdauer(anlaufdauer); }
void Orvane::writeAktorAnlaufdauerAusgangssignal(int auspegel, int anlaufdauer, int ausgangssignal)
{
    registerWriter->outputAnlaufdauerAusgangssignal(auspegel, anlaufdauer, ausgangssignal);
}
void Orvane::writeAktorKali1Kali2(int kali1, int kali2) { registerWriter->outputKalipunkte(kali1, kali2); }
void Orvane::writeAktorRegelungEinAus2(int regelung_ein, int regelung_aus)
{
    registerWriter->outputRegelungEinAus2(regelung_ein, regelung_aus);
}
void Orvane::writeAktorAlarmDelay(int delay) { registerWriter->outputAlarmDelay(delay); }
void Orvane::writeAktorAlarmKoppelSteckplaetze(int bitmuster) { registerWriter->outputAlarmKopplung(bitmuster); }
void Orvane::writeAktorName(QString aktorName) { registerWriter->outputName(aktorName); }

// ---- timer table, general-purpose registers, multi-phase times ---------------------

void Orvane::writeTimerTableEntry(int timerTableEintrag, int einhh, int einmm, int dauerhh, int dauermm,
                                  int dauerss)
{
    registerWriter->timerTableEntry(timerTableEintrag, einhh, einmm, dauerhh, dauermm, dauerss);
}
void Orvane::deleteTimerTableEntry(int timerTableEintrag) { registerWriter->deleteTimerTableEntry(timerTableEintrag); }
void Orvane::writeFeederTableReg1(int reg) { registerWriter->outputGPReg(1, reg); }
void Orvane::writeFeederTableReg2(int reg) { registerWriter->outputGPReg(2, reg); }
void Orvane::writeFeederTableReg3(int reg) { registerWriter->outputGPReg(3, reg); }
void Orvane::writeFeederTableReg4(int reg) { registerWriter->outputGPReg(4, reg); }
void Orvane::writeAktorMultiStartStop(int startzeit, int stopzeit, int phase)
{
    registerWriter->multiStartStop(startzeit, stopzeit, phase);
}
void Orvane::writeAktorMultiPauseDauer(int pausenzeit, int regelungsdauer, int phase)
{
    registerWriter->multiPauseDauer(pausenzeit, regelungsdauer, phase, false);
}
void Orvane::writeAktorMultiPauseSekundenDauer(int pausenzeit, int regelungsdauer, int phase)
{
    registerWriter->multiPauseDauer(pausenzeit, regelungsdauer, phase, true);
}
