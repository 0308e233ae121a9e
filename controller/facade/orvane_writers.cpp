// The setting slots: each forwards to the register writer, which updates the cached
// record and queues the register write. The writer reaches the records, the
// current device and slot and the command queue through the port made here.
#include "orvane_p.h"

#include "registerwriter.h"

// Builds the port and the writer that the slots below use. They dereference d->registerWriter
// without a check, so this has to run before the first of them is called. The lambdas capture
// this, so the writer must not be used after the Orvane object is gone. Calling it again replaces
// the writer and destroys the former one.
void Orvane::makeRegisterWriter()
{
    RegisterWriter::Port port;
    // device and slot are references passed straight on, so commandTarget can fill them in for the
    // writer as well as return its verdict.
    port.target = [this](const char *what, int slotCount, int &device, int &slot) {
        return commandTarget(what, slotCount, device, slot);
    };
    // Returns a copy: what the writer changes in it does not reach the cached record until it
    // calls store.
    port.record = [this](int device) -> DeviceStruct { return d->deviceSlots.at(device).record; };
    // Replaces the whole record, not single fields, so anything else written to it between record
    // and store would be lost. The changes waiting in the same slot are left alone.
    port.store = [this](int device, const DeviceStruct &record) { d->deviceSlots[device].record = record; };
    port.writeRegister = [this](int device, int reg, quint32 value) { queueRegisterWrite(device, reg, value); };
    // For commands that are ready-made bytes rather than a register number and value. The flag is
    // set before queueing, so it is already true while queueCommand runs, and it is one flag for
    // the controller, not one for each device.
    port.write = [this](int device, const QByteArray &command) {
        d->readDeviceExtraState = true;
        queueCommand(device, command);
    };
    // appendCommand takes the command first and the device second, the reverse of queueCommand.
    // Unlike write, this path leaves readDeviceExtraState as it is.
    port.followUp = [this](int device, const QByteArray &command) { appendCommand(command, device); };
    // Read anew at each call, so the writer sees the state of that moment and not the one at
    // construction.
    port.exchangeRunning = [this] { return d->saveDataRunning; };
    port.nameRefused = [this] {
        emit inputRefused(QStringLiteral("name"), QStringLiteral("invalidCharacters"));
    };
    // Has to be called after the write was queued, because notePendingChange takes the scheduler's
    // newest change id as the id of this change.
    port.pending = [this](int device, const DeviceStruct &before, const pendingchanges::Redo &redo) {
        d->notePendingChange(device, before, redo);
    };
    d->registerWriter = std::make_unique<RegisterWriter>(std::move(port));
}

// ---- changes waiting for the device's answer ----------------------------------------

void Orvane::Private::notePendingChange(int device, const DeviceStruct &before, const pendingchanges::Redo &redo)
{
    // The id is not passed in but taken from the scheduler, so nothing else may be queued between
    // the write and this call, or the old record would be tied to the wrong command. An id of 0
    // counts as no change, and nothing is noted.
    const quint64 id = scheduler.newestChangeId();
    if (!deviceSlots.contains(device) || id == 0)
        return;
    DeviceSlot &slot = deviceSlots[device];
    // Made on the first change only. An empty pointer means that nothing waits, which the two
    // functions below rely on.
    if (!slot.pending)
        slot.pending = std::make_shared<pendingchanges::Pending>();
    // One entry for each id, and the first one wins. If id 7 is noted twice, the second call
    // returns here, so the record kept is the one from before the first edit.
    for (const pendingchanges::Change &known : std::as_const(slot.pending->changes))
        if (known.id == id)
            return;
    // Noted before the queue is checked, so that settlePendingChange can find the id and undo the
    // change in the same way as a refused one.
    pendingchanges::note(*slot.pending, id, before, redo);
    // A change that left the queue as it was queued never went out.
    if (scheduler.indexOfCommand(id) < 0)
        settlePendingChange(device, id, false);
}

// Hands the update from a reply to the changes still waiting. It does not touch slot.record, and
// with no device or nothing waiting, apply is not used at all.
void Orvane::Private::replyBesidePending(int device, const std::function<void(DeviceStruct &)> &apply)
{
    if (deviceSlots.contains(device) && deviceSlots.at(device).pending)
        pendingchanges::replied(*deviceSlots[device].pending, apply);
}

// Ends the wait for one change, confirmed or not. True means that the cached record was replaced;
// false also covers an unknown device and a device with nothing waiting.
bool Orvane::Private::settlePendingChange(int device, quint64 id, bool confirmed)
{
    if (!deviceSlots.contains(device) || !deviceSlots.at(device).pending)
        return false;
    DeviceSlot &slot = deviceSlots[device];
    // settle works on a copy, and the cached record is overwritten only if it reports a put-back.
    // Otherwise the copy is dropped.
    DeviceStruct record = slot.record;
    const bool putBack = pendingchanges::settle(*slot.pending, id, confirmed, record);
    if (putBack)
        slot.record = record;
    // Back to the empty pointer once the last change is settled, so a later call for this device
    // returns early and the next change starts with a fresh list.
    if (!slot.pending->waiting())
        slot.pending.reset();
    return putBack;
}

// ---- controller, alarm and filter registers -------------------------------------

void Orvane::writeAlarmIntervall(int setting) { d->registerWriter->alarmIntervall(setting); }
// The slots pass their numbers on unchecked and return nothing. What became of a queued write is
// told later by commandFate.
void Orvane::writeAlarmIntervallSensorReinigen(int setting) { d->registerWriter->alarmIntervallSensorReinigen(setting); }
void Orvane::writeTestAlarmUhrzeit(int setting) { d->registerWriter->testAlarmUhrzeit(setting); }
void Orvane::writeKVTSettings(int setting) { d->registerWriter->kvtSettings(setting); }
void Orvane::writeFilterSettings(int settings1) { d->registerWriter->filterSettings(settings1); }
void Orvane::writeFilterReinigungsdauer(int setting) { d->registerWriter->filterReinigungsdauer(setting); }
void Orvane::writeFilterVorreinigung(int setting) { d->registerWriter->filterVorreinigung(setting); }
void Orvane::writeFilterNachreinigung(int setting) { d->registerWriter->filterNachreinigung(setting); }
void Orvane::writeFilterSpuelpause(int setting) { d->registerWriter->filterSpuelpause(setting); }
void Orvane::writeFilterZwangsspuelzeit(int setting) { d->registerWriter->filterZwangsspuelzeit(setting); }
void Orvane::writeFilterIntensivZyklus(int setting) { d->registerWriter->filterIntensivZyklus(setting); }
void Orvane::writeFilterIntensivDauer(int setting) { d->registerWriter->filterIntensivDauer(setting); }
void Orvane::writeFilterIntensivSpeed(int setting) { d->registerWriter->filterIntensivSpeed(setting); }
void Orvane::writeFilterMotorSpeed(int setting) { d->registerWriter->filterMotorSpeed(setting); }
void Orvane::writeFilterEcoDauer(int setting) { d->registerWriter->filterEcoDauer(setting); }
void Orvane::writeFilterRinnenSpIntervall(int setting) { d->registerWriter->filterRinnenSpIntervall(setting); }
void Orvane::writeFilterNullpunktFilter(int setting) { d->registerWriter->filterNullpunktFilter(setting); }
void Orvane::writeFilterNullpunktVorkammer(int setting) { d->registerWriter->filterNullpunktVorkammer(setting); }
void Orvane::writeFilterNullpunktTeich(int setting) { d->registerWriter->filterNullpunktTeich(setting); }
void Orvane::writeFilterSpuelpegel(int setting) { d->registerWriter->filterSpuelpegel(setting); }
void Orvane::writeFilterNotaus(int setting) { d->registerWriter->filterNotaus(setting); }
void Orvane::writeFilterTrockenlaufGepumpt(int setting) { d->registerWriter->filterTrockenlaufGepumpt(setting); }
void Orvane::writeFilterNiedrigeReinigungen(int setting) { d->registerWriter->filterNiedrigeReinigungen(setting); }
void Orvane::writeFilterWartungsintervall(int setting) { d->registerWriter->filterWartungsintervall(setting); }
void Orvane::writeFilterErhoehteReinigungen(int setting) { d->registerWriter->filterErhoehteReinigungen(setting); }

// ---- sensor registers --------------------------------------------------------------

void Orvane::writeSensorAlarmschwellenUnten(int schwelle_unten) { d->registerWriter->sensorSchwelleUnten(schwelle_unten); }
void Orvane::writeSensorAlarmschwellenOben(int schwelle_oben) { d->registerWriter->sensorSchwelleOben(schwelle_oben); }
void Orvane::writeSensorAlarmHysterese(int hysterese) { d->registerWriter->sensorHysterese(hysterese); }
// The temperature limits have writer methods of their own, apart from the limits for the measured
// values above.
void Orvane::writeSensorAlarmschwellenTemperaturUnten(int schwelle_unten)
{
    d->registerWriter->sensorTemperaturSchwelleUnten(schwelle_unten);
}
void Orvane::writeSensorAlarmschwellenTemperaturOben(int schwelle_oben)
{
    d->registerWriter->sensorTemperaturSchwelleOben(schwelle_oben);
}
void Orvane::writeSensorAlarmHystereseTemperatur(int hysterese) { d->registerWriter->sensorTemperaturHysterese(hysterese); }
void Orvane::writeSensorAlarmDelay(int alarmdelay) { d->registerWriter->sensorAlarmDelay(alarmdelay); }
void Orvane::writeSensorOffset1(int offset) { d->registerWriter->sensorOffset1(offset); }
void Orvane::writeSensorOffset2(int offset) { d->registerWriter->sensorOffset2(offset); }
void Orvane::writeSensorSettings(int settings1) { d->registerWriter->sensorSettings(settings1); }
// Despite the parameter's name, the text goes to sensorName, not to outputName.
void Orvane::writeSensorName(QString aktorName) { d->registerWriter->sensorName(aktorName); }

// ---- output registers ----------------------------------------------------------------

void Orvane::writeAktorSettings1(int settings1) { d->registerWriter->outputSettings1(settings1); }
void Orvane::writeAktorSettings2(int settings2) { d->registerWriter->outputSettings2(settings2); }
void Orvane::writeAktorSettings3(int settings) { d->registerWriter->outputSettings3(settings); }
// Both times travel in one call, so a caller that changes one has to supply the other too.
void Orvane::writeAktorRegelungStartStop(int startzeit, int stopzeit)
{
    d->registerWriter->outputStartStop(startzeit, stopzeit);
}
void Orvane::writeAktorRegelungPauseDauer(int pausenzeit, int regelungsdauer)
{
    d->registerWriter->outputRegelungPauseDauer(pausenzeit, regelungsdauer);
}
void Orvane::writeAktorRegelungEinAus(int regelung_ein, int regelung_aus)
{
    d->registerWriter->outputRegelungEinAus(regelung_ein, regelung_aus);
}
// Differs from the seconds slot below only in the last argument: (30, 10) becomes
// outputIntervallPauseDauer(30, 10, false) here and (30, 10, true) there.
void Orvane::writeAktorRegelungIntervallPauseDauer(int pausenzeit, int regelungsdauer)
{
    d->registerWriter->outputIntervallPauseDauer(pausenzeit, regelungsdauer, false);
}
void Orvane::writeAktorRegelungIntervallPauseSekundenDauer(int pausenzeit, int regelungsdauer)
{
    d->registerWriter->outputIntervallPauseDauer(pausenzeit, regelungsdauer, true);
}
void Orvane::writeAktorDauerStundenzaehler(int dauer, int maxpegel)
{
    d->registerWriter->outputDauerMaxpegel(dauer, maxpegel);
}
void Orvane::writeAktorStatistikFaktor(int faktor) { d->registerWriter->outputStatistikFaktor(faktor); }
void Orvane::writeAktorStatistikEinheit(int einheit) { d->registerWriter->outputStatistikEinheit(einheit); }
void Orvane::writeAktorRegelungVorlaufNachlauf(int vorlauf, int nachlauf)
{
    d->registerWriter->outputVorlaufNachlauf(vorlauf, nachlauf);
}
void Orvane::writeAktorAusgangssignal(int ausgangssignal) { d->registerWriter->outputAusgangssignal(ausgangssignal); }
void Orvane::writeAktorAusgangAuspegel(int auspegel) { d->registerWriter->outputAuspegel(auspegel); }
void Orvane::writeAktorAnlaufdauer(int anlaufdauer) { d->registerWriter->outputAnlaufdauer(anlaufdauer); }
// Three plain ints in a fixed order: swapped arguments would compile and end up in the wrong
// setting.
void Orvane::writeAktorAnlaufdauerAusgangssignal(int auspegel, int anlaufdauer, int ausgangssignal)
{
    d->registerWriter->outputAnlaufdauerAusgangssignal(auspegel, anlaufdauer, ausgangssignal);
}
void Orvane::writeAktorKali1Kali2(int kali1, int kali2) { d->registerWriter->outputKalipunkte(kali1, kali2); }
// The second pair of switching values, which the writer keeps apart from the pair of
// writeAktorRegelungEinAus.
void Orvane::writeAktorRegelungEinAus2(int regelung_ein, int regelung_aus)
{
    d->registerWriter->outputRegelungEinAus2(regelung_ein, regelung_aus);
}
void Orvane::writeAktorAlarmDelay(int delay) { d->registerWriter->outputAlarmDelay(delay); }
void Orvane::writeAktorAlarmKoppelSteckplaetze(int bitmuster) { d->registerWriter->outputAlarmKopplung(bitmuster); }
void Orvane::writeAktorName(QString aktorName) { d->registerWriter->outputName(aktorName); }

// ---- timer table, general-purpose registers, multi-phase times ---------------------

void Orvane::writeTimerTableEntry(int timerTableEintrag, int einhh, int einmm, int dauerhh, int dauermm,
                                  int dauerss)
{
    // The switch-on time has hours and minutes, the duration also seconds: (2, 6, 30, 0, 1, 15)
    // means entry 2, on at 06:30 for 1 minute 15 seconds.
    d->registerWriter->timerTableEntry(timerTableEintrag, einhh, einmm, dauerhh, dauermm, dauerss);
}
void Orvane::deleteTimerTableEntry(int timerTableEintrag) { d->registerWriter->deleteTimerTableEntry(timerTableEintrag); }
// The four slots share one writer method and differ only in the register number, its first
// argument. reg is the value: writeFeederTableReg3(5) calls outputGPReg(3, 5).
void Orvane::writeFeederTableReg1(int reg) { d->registerWriter->outputGPReg(1, reg); }
void Orvane::writeFeederTableReg2(int reg) { d->registerWriter->outputGPReg(2, reg); }
void Orvane::writeFeederTableReg3(int reg) { d->registerWriter->outputGPReg(3, reg); }
void Orvane::writeFeederTableReg4(int reg) { d->registerWriter->outputGPReg(4, reg); }
// phase comes last and is not checked here.
void Orvane::writeAktorMultiStartStop(int startzeit, int stopzeit, int phase)
{
    d->registerWriter->multiStartStop(startzeit, stopzeit, phase);
}
// The flag works as in the interval slots: (30, 10, 2) becomes multiPauseDauer(30, 10, 2, false),
// and the seconds slot below passes true.
void Orvane::writeAktorMultiPauseDauer(int pausenzeit, int regelungsdauer, int phase)
{
    d->registerWriter->multiPauseDauer(pausenzeit, regelungsdauer, phase, false);
}
void Orvane::writeAktorMultiPauseSekundenDauer(int pausenzeit, int regelungsdauer, int phase)
{
    d->registerWriter->multiPauseDauer(pausenzeit, regelungsdauer, phase, true);
}
