// The setting writers of every register family: the record update with its
// texts, then the register built from the record.
#include "registerwriter.h"

#include <QDebug>

#include <utility>

#include "inputcheck.h"
#include "orvaneenums.h"
#include "orvanelog.h"
#include "valuetexts.h"

using namespace devicecommands;
using namespace disptext;

// The callbacks are moved in and kept for the writer's lifetime. Apart from pending, which is
// tested before use, they are called without a check, so the owner must set them: calling an empty
// std::function throws std::bad_function_call.
RegisterWriter::RegisterWriter(Port port) : port(std::move(port)) {}

// The change passed in may run twice, now on a copy of the cached record and later as the redo on
// a record the port chooses. It must therefore depend on nothing but its captured values and the
// record and slot it is given, and it must capture by value.
int RegisterWriter::writeSetting(const char *what, int slotCount,
                                 const std::function<RegisterWrite(DeviceStruct &, int)> &change)
{
    // Both are filled in by target. Controller-wide settings pass slotCount 0 and their changes
    // ignore the slot, so the 0 set here is harmless for them.
    int device = 0;
    int slot = 0;
    if (!port.target(what, slotCount, device, slot))
        return -1;
    DeviceStruct d = port.record(device);
    // The copy has to be taken before change runs. It is what the port gets as the state to go
    // back to if the device does not confirm the write.
    const DeviceStruct before = d;
    // The change first updates its field and then builds the register from the same record, so the
    // neighbours in that register keep their cached values. With a cached cleaning reminder of 7,
    // setting the alarm reminder to 30 sends register 8 with 30 in the low half and 7 in the high
    // half.
    const RegisterWrite write = change(d, slot);
    // The record is stored before the write is queued and without waiting for the reply. A second
    // setting in the same register, made right afterwards, then starts from the new value and does
    // not send the old one back.
    port.store(device, d);
    port.writeRegister(device, write.reg, write.value);
    // The redo outlives this call, while change is a reference to the caller's function object, so
    // the capture copies it. The slot is fixed here too: a replay reaches the slot that was
    // written even if another one has been selected since. The register the replayed change
    // returns is not needed and is dropped.
    if (port.pending)
        port.pending(device, before, [change, slot](DeviceStruct &record) { change(record, slot); });
    // Callers that append a read use this device number, so that the read goes to the device just
    // written.
    return device;
}

// Names follow the same steps as writeSetting but go out as an area write, not as a register. The
// address and store callbacks are plain function pointers, so lambdas passed here cannot capture
// anything; in return the redo can copy the pointer without any lifetime concern.
void RegisterWriter::name(const char *what, const QString &name, int slotCount, int (*address)(int slot),
                          void (*store)(DeviceStruct &, int slot, const QString &name))
{
    // The text is checked before the target is asked for, so a refused name is reported through
    // nameRefused even when there is no device to write to.
    if (!inputcheck::nameTextRefusal(name).isEmpty()) {
        qCDebug(lcCommands) << what << ": name contains \"$\" or a control character - refused, nothing sent";
        port.nameRefused();
        return;
    }
    int device = 0;
    int slot = 0;
    if (!port.target(what, slotCount, device, slot))
        return;
    DeviceStruct d = port.record(device);
    const DeviceStruct before = d;
    // The device holds what fits its area; the cache holds the same.
    const QString fitting = nameFittingArea(name);
    // The comparison serves the debug line alone; from here on the cut text is used for the
    // record, the bytes sent and the redo.
    if (fitting != name)
        qCDebug(lcCommands) << what << ": name longer than" << NameAreaSize << "bytes, cut to" << fitting;
    store(d, slot, fitting);
    port.store(device, d);
    const QByteArray bytes = nameAreaBytes(fitting);
    // The length comes from the encoded bytes and not from the character count of the text. As an
    // area write this goes through port.write, which closes the connection after the reply.
    port.write(device, areaWrite(address(slot), int(bytes.size()), bytes));
    if (port.pending)
        port.pending(device, before, [store, slot, fitting](DeviceStruct &record) { store(record, slot, fitting); });
}

// ---- controller, alarm and filter registers -------------------------------------

int RegisterWriter::controllerField(const char *what, int DeviceStruct::*field, int value, int reg)
{
    // Slot count 0 asks for a device without a slot. The member pointer, value and register are
    // captured by copy because the change may be replayed after this function has returned.
    return writeSetting(what, 0, [=](DeviceStruct &d, int) {
        d.*field = value;
        return controllerWrite(d, reg);
    });
}

// The settings that are one field of the record, a row each: the writer, the name
// its debug lines use, the field, the register that carries it.
#define CONTROLLER_FIELD_WRITER(writer, what, field, reg) \
    void RegisterWriter::writer(int value) { controllerField(what, &DeviceStruct::field, value, reg); }
// Rows naming the same register resend each other's cached fields. For example
// filterVorreinigung(5) changes one field, yet register 66 also carries the cleaning and
// post-cleaning durations from the record. A row with the wrong register would update the cache
// but send a register without the new value.
CONTROLLER_FIELD_WRITER(alarmIntervall, "writeAlarmIntervall", alarmIntervall, AlarmIntervalle)
CONTROLLER_FIELD_WRITER(alarmIntervallSensorReinigen, "writeAlarmIntervallSensorReinigen", alarmIntervallSensorReinigen, AlarmIntervalle)
CONTROLLER_FIELD_WRITER(testAlarmUhrzeit, "writeTestAlarmUhrzeit", alarmTestUhrzeit, AlarmTestUhrzeit)
CONTROLLER_FIELD_WRITER(filterReinigungsdauer, "writeFilterReinigungsdauer", reinigungsdauer, FilterReinigung)
CONTROLLER_FIELD_WRITER(filterVorreinigung, "writeFilterVorreinigung", vorreinigungsdauer, FilterReinigung)
CONTROLLER_FIELD_WRITER(filterNachreinigung, "writeFilterNachreinigung", nachreinigungsdauer, FilterReinigung)
CONTROLLER_FIELD_WRITER(filterSpuelpause, "writeFilterSpuelpause", reinigungsintervall, FilterSpuelintervalle)
CONTROLLER_FIELD_WRITER(filterZwangsspuelzeit, "writeFilterZwangsspuelzeit", zwangsreinigung, FilterSpuelintervalle)
CONTROLLER_FIELD_WRITER(filterIntensivZyklus, "writeFilterIntensivZyklus", intensivreinigung, FilterIntensiv)
CONTROLLER_FIELD_WRITER(filterIntensivDauer, "writeFilterIntensivDauer", intensivreinigungDauer, FilterIntensiv)
CONTROLLER_FIELD_WRITER(filterIntensivSpeed, "writeFilterIntensivSpeed", intensivreinigungSpeed, FilterIntensiv)
CONTROLLER_FIELD_WRITER(filterMotorSpeed, "writeFilterMotorSpeed", motorgeschwindigkeit, FilterMotor)
CONTROLLER_FIELD_WRITER(filterEcoDauer, "writeFilterEcoDauer", ecodauer, FilterMotor)
CONTROLLER_FIELD_WRITER(filterRinnenSpIntervall, "writeFilterRinnenSpIntervall", rinnenSpIntervall, FilterMotor)
CONTROLLER_FIELD_WRITER(filterNullpunktFilter, "writeFilterNullpunktFilter", nullpunktFilter, FilterNullpunkte)
CONTROLLER_FIELD_WRITER(filterNullpunktVorkammer, "writeFilterNullpunktVorkammer", nullpunktVorkammer, FilterNullpunkte)
CONTROLLER_FIELD_WRITER(filterNullpunktTeich, "writeFilterNullpunktTeich", nullpunktTeich, FilterNullpunktTeich)
CONTROLLER_FIELD_WRITER(filterSpuelpegel, "writeFilterSpuelpegel", spuelpegel, FilterPegel)
CONTROLLER_FIELD_WRITER(filterNotaus, "writeFilterNotaus", notauspegel, FilterPegel)
CONTROLLER_FIELD_WRITER(filterTrockenlaufGepumpt, "writeFilterTrockenlaufGepumpt", trockenlaufpegelGepumpt, FilterPegel)
CONTROLLER_FIELD_WRITER(filterNiedrigeReinigungen, "writeFilterNiedrigeReinigungen", alarmNiedrigeReinigungen, FilterNiedrigeReinigungen)
CONTROLLER_FIELD_WRITER(filterWartungsintervall, "writeFilterWartungsintervall", alarmWartungsIntervall, FilterWartung)
CONTROLLER_FIELD_WRITER(filterErhoehteReinigungen, "writeFilterErhoehteReinigungen", alarmErhoehteReinigungen, FilterWartung)
#undef CONTROLLER_FIELD_WRITER

void RegisterWriter::kvtSettings(int value)
{
    writeSetting("writeKVTSettings", 0, [=](DeviceStruct &d, int) {
        // The cast keeps the 32 bits of the int: a word with the top bit set arrives as a negative
        // number, and -1 becomes 0xFFFFFFFF.
        d.kvtSettings1 = quint32(value);
        return controllerWrite(d, KvtSettings);
    });
}

void RegisterWriter::filterSettings(int value)
{
    // The result is -1 when there was no target; then no state request may be queued, as there is
    // no device to send it to.
    const int device = controllerField("writeFilterSettings", &DeviceStruct::filterSettings1, value, FilterSettings);
    // The filter settings word changes what the device reports: read its state
    // again right after the write's reply (not while an export or import runs).
    if (device >= 0 && !port.exchangeRunning())
        port.followUp(device, stateRequest());
}

// ---- sensor registers --------------------------------------------------------------

void RegisterWriter::sensorField(const char *what, SensorField field, int value, SensorRegister family,
                                 bool rereadExtraState)
{
    // The slot comes from the port and indexes the field's array directly, so target must deliver
    // a value from 0 to SensorSlotCount - 1.
    const int device = writeSetting(what, SensorSlotCount, [=](DeviceStruct &d, int slot) {
        (d.*field)[slot] = value;
        // In a paired family the register also holds the neighbouring slot. By the register map,
        // the hysteresis of slot 3 is in register 29 + 3 / 2 = 30, high half, and the low half is
        // resent with the cached value of slot 2.
        return sensorWrite(d, family, slot);
    });
    // The extra state reports the corrected sensor values.
    if (device >= 0 && rereadExtraState && !port.exchangeRunning())
        port.followUp(device, extraStateRequest());
}

// The sensor settings that are one field of the record, a row each: the writer, the
// name its debug lines use, the field, the register family that carries it, whether
// the extra state is read again after the write's reply.
#define SENSOR_FIELD_WRITER(writer, what, field, family, rereadExtraState) \
    void RegisterWriter::writer(int value) { sensorField(what, &DeviceStruct::field, value, family, rereadExtraState); }
// Lower and upper threshold of a slot share one register, as do its two offsets, so writing one
// resends the other from the record. Slot 4 has its thresholds in register 32 + 4 = 36.
SENSOR_FIELD_WRITER(sensorSchwelleUnten, "writeSensorAlarmschwellenUnten", sensorSchwelleU, SensorSchwellen, false)
SENSOR_FIELD_WRITER(sensorSchwelleOben, "writeSensorAlarmschwellenOben", sensorSchwelleO, SensorSchwellen, false)
SENSOR_FIELD_WRITER(sensorHysterese, "writeSensorAlarmHysterese", sensorHysterese, SensorHysterese, false)
SENSOR_FIELD_WRITER(sensorTemperaturSchwelleUnten, "writeSensorAlarmschwellenTemperaturUnten", sensorTemperaturSchwelleU, SensorTempSchwellen, false)
SENSOR_FIELD_WRITER(sensorTemperaturSchwelleOben, "writeSensorAlarmschwellenTemperaturOben", sensorTemperaturSchwelleO, SensorTempSchwellen, false)
SENSOR_FIELD_WRITER(sensorTemperaturHysterese, "writeSensorAlarmHystereseTemperatur", sensorTemperaturHysterese, SensorTempHysterese, false)
SENSOR_FIELD_WRITER(sensorAlarmDelay, "writeSensorAlarmDelay", sensorAlarmDelay, SensorAlarmDelay, false)
SENSOR_FIELD_WRITER(sensorOffset1, "writeSensorOffset1", sensorOffset1, SensorOffsets, true)
SENSOR_FIELD_WRITER(sensorOffset2, "writeSensorOffset2", sensorOffset2, SensorOffsets, true)
SENSOR_FIELD_WRITER(sensorSettings, "writeSensorSettings", sensorSettings, SensorSettingsWord, false)
#undef SENSOR_FIELD_WRITER

void RegisterWriter::sensorName(const QString &text)
{
    // By the register map the name of slot 3 starts at address 98 + 2 * 3 = 104. The lambda
    // captures nothing, which lets it convert to the function pointer that name() expects.
    name("writeSensorName", text, SensorSlotCount, sensorNameAddress,
         [](DeviceStruct &d, int slot, const QString &fitting) { d.sensorName[slot] = fitting; });
}

// ---- output registers ----------------------------------------------------------------

namespace {

// The fields of output register +8 with their texts.
void setAusgangssignal(DeviceStruct &d, int s, int value)
{
    // The record keeps the whole value while the text shows its low byte: 306 (256 + 50) is stored
    // as 306 and shown as 50 percent.
    d.aktorAusgangssignal[s] = value;
    d.aktorAusgangssignalText[s] = percentText(value & 0xFF);
}

// Like its two neighbours, this helper changes the record and sends nothing. That lets one writer
// set a single field of register +8 and another set three of them before one write.
void setAuspegel(DeviceStruct &d, int s, int value)
{
    d.aktorAusgangAuspegel[s] = value;
    d.aktorAusgangAuspegelText[s] = percentText(value);
}

// The text is formatted as seconds, so the value has to be given in seconds.
void setRampendauer(DeviceStruct &d, int s, int value)
{
    d.aktorRampendauer[s] = value;
    d.aktorRampendauerText[s] = durationSecondsText(value);
}

// A pause field with its text: with `seconds` the pause carries bit 13 and its
// text shows the seconds of the low 13 bits, otherwise it is minutes.
int pauseField(int pause, bool seconds) { return seconds ? (pause | PauseSecondsFlag) : pause; }

// Takes the same pause and flag as pauseField, so number and text must be made with the same
// `seconds`. A pause of 90 seconds is stored as 90 + 8192 = 8282 and shown as 90 seconds. The
// seconds have 13 bits, so they must not exceed 8191.
QString pauseText(int pause, bool seconds)
{
    return seconds ? durationSecondsText(pause & (PauseSecondsFlag - 1)) : durationMinutesText(pause);
}

} // namespace

// For settings that fill a whole register, so no neighbouring field has to be merged. The offset
// counts within the output's block: by the register map, offset 1 of output 2 is register 128 + 2
// * 32 + 1 = 193.
void RegisterWriter::outputWord(const char *what, OutputWord field, int value, int offset)
{
    writeSetting(what, OutputSlotCount, [=](DeviceStruct &d, int s) {
        (d.*field)[s] = quint32(value);
        return outputWrite(d, s, offset);
    });
}

// The output settings that are one word of the record, a row each: the writer, the
// name its debug lines use, the word, its register in the output's block.
#define OUTPUT_WORD_WRITER(writer, what, field, offset) \
    void RegisterWriter::writer(int value) { outputWord(what, &DeviceStruct::field, value, offset); }
// The alarm coupling shares register +11 with the delay written by outputAlarmDelay; either writer
// sends the other's cached value along. The low byte of settings word 1 is the output's function,
// which later decides how outputRegelungPauseDauer words its texts.
OUTPUT_WORD_WRITER(outputSettings1, "writeAktorSettings1", aktorSettings1, OutSettings1)
OUTPUT_WORD_WRITER(outputSettings2, "writeAktorSettings2", aktorSettings2, OutSettings2)
OUTPUT_WORD_WRITER(outputAlarmKopplung, "writeAktorAlarmKoppelSteckplaetze", aktorAlarmKoppelSteckplaetze, OutAlarmDelayKopplung)
#undef OUTPUT_WORD_WRITER

void RegisterWriter::outputSettings3(int value)
{
    // This word is outside the 32-register block of the output, so it has its own packing function
    // and no block offset. By the register map, output 4 has it in register 1032 + 4 = 1036.
    writeSetting("writeAktorSettings3", OutputSlotCount, [=](DeviceStruct &d, int s) {
        qCDebug(lcCommands) << " set3" << value << s;
        d.aktorSettings3[s] = quint32(value);
        return outputSettings3Write(d, s);
    });
}

void RegisterWriter::outputStartStop(int startzeit, int stopzeit)
{
    // Start and stop travel in one register and are both replaced, so a caller changing one of
    // them must pass the current value of the other.
    writeSetting("writeAktorRegelungStartStop", OutputSlotCount, [=](DeviceStruct &d, int s) {
        d.aktorStartzeit[s] = startzeit;
        d.aktorStopzeit[s] = stopzeit;
        d.aktorStartzeitText[s] = clockText(startzeit);
        d.aktorStopzeitText[s] = clockText(stopzeit);
        return outputWrite(d, s, OutStartStop);
    });
}

void RegisterWriter::outputRegelungPauseDauer(int pausenzeit, int regelungsdauer)
{
    writeSetting("writeAktorRegelungPauseDauer", OutputSlotCount, [=](DeviceStruct &d, int s) {
        d.aktorRegelungPause[s] = pausenzeit;
        d.aktorRegelungDauer[s] = regelungsdauer;
        // The function is read from the cached settings word, not passed in. When function and
        // times change together, the settings word has to be written first, or the texts are
        // worded for the old function.
        const quint32 function = d.aktorSettings1[s] & 0xFFu;
        if (function == quint32(OrvaneEnums::AC_Funktion_Futterautomat)) {
            // A feeder keeps its daily increase (tenths of a percent) and its quantity here.
            d.aktorRegelungPauseText[s] = tenthsText(pausenzeit, 1, " %");
            // The same register field means grams for a feeder and seconds for the other
            // functions; the number sent is the same, and the difference is in the text alone.
            d.aktorRegelungDauerText[s] = QString::number(regelungsdauer) + QStringLiteral(" g");
        } else {
            d.aktorRegelungDauerText[s] = durationSecondsText(regelungsdauer);
            // The function is tested together with the mode bit, because the bit alone does not
            // decide: for any other non-feeder function the pause is shown in minutes even if the
            // bit is set.
            const bool setpointMode = function == quint32(OrvaneEnums::AC_Funktion_SensorRegelung)
                && (d.aktorSettings2[s] & quint32(OrvaneEnums::AC_Modus_Feeder_TempProtection));
            d.aktorRegelungPauseText[s] =
                setpointMode ? shortDurationText(pausenzeit) : durationMinutesText(pausenzeit);
        }
        return outputWrite(d, s, OutRegelungPauseDauer);
    });
}

void RegisterWriter::outputRegelungEinAus(int regelung_ein, int regelung_aus)
{
    writeSetting("writeAktorRegelungEinAus", OutputSlotCount, [=](DeviceStruct &d, int s) {
        d.aktorRegelungEin[s] = regelung_ein;
        d.aktorRegelungAus[s] = regelung_aus;
        // How a switching value is worded depends on settings word 1 of this output, so the cached
        // word must be current. The last argument tells the switch-on value (false) from the
        // switch-off value (true).
        d.aktorRegelungEinText[s] = regulationValueText(d.aktorSettings1[s], regelung_ein, false);
        d.aktorRegelungAusText[s] = regulationValueText(d.aktorSettings1[s], regelung_aus, true);
        return outputWrite(d, s, OutRegelungEinAus);
    });
}

void RegisterWriter::outputIntervallPauseDauer(int pause, int dauer, bool pauseInSeconds)
{
    const char *what = pauseInSeconds ? "writeAktorRegelungIntervallPauseSekundenDauer"
                                      : "writeAktorRegelungIntervallPauseDauer";
    writeSetting(what, OutputSlotCount, [=](DeviceStruct &d, int s) {
        // The firmware is known only from the record of the device being written, so this is
        // decided inside the change. The result steers both the stored number and its text, which
        // keeps the two in the same unit.
        const bool seconds = pauseInSeconds && d.fw >= FirstFirmwareWithPauseSeconds;
        d.aktorIntervallPause[s] = pauseField(pause, seconds);
        d.aktorIntervallDauer[s] = dauer;
        d.aktorIntervallPauseText[s] = pauseText(pause, seconds);
        d.aktorIntervallDauerText[s] = durationSecondsText(dauer);
        return outputWrite(d, s, OutIntervallPauseDauer);
    });
}

void RegisterWriter::outputDauerMaxpegel(int dauer, int maxpegel)
{
    // Register +6 is shared with outputStatistikFaktor and outputStatistikEinheit. Their factor
    // and unit stay as they are in the record.
    writeSetting("writeAktorDauerStundenzaehler", OutputSlotCount, [=](DeviceStruct &d, int s) {
        d.aktorStatistikDauer[s] = dauer;
        d.aktorAusgangMaxpegel[s] = maxpegel;
        d.aktorAusgangMaxpegelText[s] = percentText(maxpegel);
        return outputWrite(d, s, OutStatistik);
    });
}

void RegisterWriter::outputStatistikFaktor(int faktor)
{
    writeSetting("writeAktorStatistikFaktor", OutputSlotCount, [=](DeviceStruct &d, int s) {
        d.aktorStatistikFaktor[s] = faktor;
        d.aktorStatistikFaktorText[s] = QString::number(faktor);
        return outputWrite(d, s, OutStatistik);
    });
}

void RegisterWriter::outputStatistikEinheit(int einheit)
{
    writeSetting("writeAktorStatistikEinheit", OutputSlotCount, [=](DeviceStruct &d, int s) {
        qCDebug(lcCommands) << "writeAktorStatistikEinheit" << einheit;
        d.aktorStatistikEinheit[s] = einheit;
        d.aktorStatistikEinheitText[s] = statisticsUnitText(einheit);
        // The wording of the factor depends on the unit, so a new unit needs the factor text
        // rebuilt. The factor itself is left unchanged.
        d.aktorStatistikFaktorText[s] = statisticsFactorText(einheit, d.aktorStatistikFaktor[s]);
        return outputWrite(d, s, OutStatistik);
    });
}

void RegisterWriter::outputVorlaufNachlauf(int vorlauf, int nachlauf)
{
    // Both times are in seconds and share one register; the two are replaced together.
    writeSetting("writeAktorRegelungVorlaufNachlauf", OutputSlotCount, [=](DeviceStruct &d, int s) {
        d.aktorVorlaufzeit[s] = vorlauf;
        d.aktorNachlaufzeit[s] = nachlauf;
        d.aktorVorlaufzeitText[s] = durationSecondsText(vorlauf);
        d.aktorNachlaufzeitText[s] = durationSecondsText(nachlauf);
        return outputWrite(d, s, OutVorlaufNachlauf);
    });
}

void RegisterWriter::outputAusgangssignal(int ausgangssignal)
{
    // Changes the signal alone; the ramp time and the level in register +8 go out again from the
    // record.
    writeSetting("writeAktorAusgangssignal", OutputSlotCount, [=](DeviceStruct &d, int s) {
        setAusgangssignal(d, s, ausgangssignal);
        return outputWrite(d, s, OutSignalRampeAuspegel);
    });
}

void RegisterWriter::outputAuspegel(int auspegel)
{
    writeSetting("writeAktorAusgangAuspegel", OutputSlotCount, [=](DeviceStruct &d, int s) {
        setAuspegel(d, s, auspegel);
        return outputWrite(d, s, OutSignalRampeAuspegel);
    });
}

void RegisterWriter::outputAnlaufdauer(int anlaufdauer)
{
    writeSetting("writeAktorAnlaufdauer", OutputSlotCount, [=](DeviceStruct &d, int s) {
        setRampendauer(d, s, anlaufdauer);
        return outputWrite(d, s, OutSignalRampeAuspegel);
    });
}

void RegisterWriter::outputAnlaufdauerAusgangssignal(int auspegel, int anlaufdauer, int ausgangssignal)
{
    // One change for three fields gives one write and one pending entry, so the three are
    // confirmed or taken back together. The helpers touch different fields, so their order does
    // not matter, but the register must be built after the last of them.
    writeSetting("writeAktorAnlaufdauerAusgangssignal", OutputSlotCount, [=](DeviceStruct &d, int s) {
        setAuspegel(d, s, auspegel);
        setRampendauer(d, s, anlaufdauer);
        setAusgangssignal(d, s, ausgangssignal);
        return outputWrite(d, s, OutSignalRampeAuspegel);
    });
}

void RegisterWriter::outputKalipunkte(int kali1, int kali2)
{
    writeSetting("writeAktorKali1Kali2", OutputSlotCount, [=](DeviceStruct &d, int s) {
        d.aktorKalipunkt1[s] = kali1;
        d.aktorKalipunkt2[s] = kali2;
        // The calibration points are in tenths of a gram: 125 reads as 12.5 g.
        d.aktorKalipunkt1Text[s] = tenthsText(kali1, 1, " g");
        d.aktorKalipunkt2Text[s] = tenthsText(kali2, 1, " g");
        return outputWrite(d, s, OutKalipunkte);
    });
}

void RegisterWriter::outputRegelungEinAus2(int regelung_ein, int regelung_aus)
{
    writeSetting("writeAktorRegelungEinAus2", OutputSlotCount, [=](DeviceStruct &d, int s) {
        // The record holds only the texts of this pair, and only for a
        // feeder's temperature window; the register comes from the arguments.
        if (d.aktorSettings2[s] & quint32(OrvaneEnums::AC_Modus_Feeder_TemperatureCtrl)) {
            d.aktorRegelungEin2Text[s] = tenthsText(regelung_ein, 1, " °C");
            d.aktorRegelungAus2Text[s] = tenthsText(regelung_aus, 1, " °C");
        }
        // Built directly instead of through outputWrite, since the record has no numbers for this
        // pair to pack. A replay of this change on a record can therefore restore the texts but no
        // values. By the register map, output 1 has the pair in register 128 + 32 + 10 = 170.
        return RegisterWrite{outputRegister(s, OutRegelungEinAus2), halves(regelung_ein, regelung_aus)};
    });
}

void RegisterWriter::outputAlarmDelay(int delay)
{
    // The coupling word in the same register is taken from the record, so setting a delay leaves
    // the coupled slots as cached.
    writeSetting("writeAktorAlarmDelay", OutputSlotCount, [=](DeviceStruct &d, int s) {
        d.aktorAlarmDelay[s] = delay;
        return outputWrite(d, s, OutAlarmDelayKopplung);
    });
}

void RegisterWriter::outputName(const QString &text)
{
    // By the register map, output 8 has its name at 110 + 2 * 8 = 126. The sensor names end before
    // this range: slot 5 starts at 108 and takes two addresses.
    name("writeAktorName", text, OutputSlotCount, outputNameAddress,
         [](DeviceStruct &d, int slot, const QString &fitting) { d.aktorName[slot] = fitting; });
}

// ---- timer table, general-purpose registers, multi-phase times ---------------------

// The timer-table writers leave the record alone (the table is read back from
// the device) and keep neither the connection nor the refresh timer.
void RegisterWriter::timerTableRegister(const char *what, int entry, quint32 value)
{
    int device = 0;
    int slot = 0;
    if (!port.target(what, OutputSlotCount, device, slot))
        return;
    // Without this limit an entry of 16 would address offset 12 + 16 = 28, the first
    // general-purpose register of the output.
    if (entry < 0 || entry >= TimerTableEntryCount) {
        qCDebug(lcCommands) << what << ": entry" << entry << "outside 0 to 15 - nothing sent";
        return;
    }
    // The namespace must be spelled out: inside this class the bare name finds the member function
    // and not the address calculation. Output 1, entry 3 is register 128 + 32 + 12 + 3 = 175. As
    // the record is untouched, nothing is stored or reported as pending.
    port.write(device, registerWrite(devicecommands::timerTableRegister(slot, entry), value));
}

void RegisterWriter::timerTableEntry(int entry, int einhh, int einmm, int dauerhh, int dauermm, int dauerss)
{
    // One negative part rejects the whole entry. Upper limits are not tested here, and the entry
    // number is checked later in timerTableRegister.
    if (einhh < 0 || einmm < 0 || dauerhh < 0 || dauermm < 0 || dauerss < 0) {
        // An invalid time (a null time reads as -1) must not overwrite the entry.
        qCDebug(lcCommands) << "writeTimerTableEntry: negative time part - nothing sent";
        return;
    }
    timerTableRegister("writeTimerTableEntry", entry, timerTableValue(einhh, einmm, dauerhh, dauermm, dauerss));
}

void RegisterWriter::deleteTimerTableEntry(int entry)
{
    // Deleting means writing 0 to the entry's register, with the same target and range checks as a
    // normal entry.
    timerTableRegister("deleteTimerTableEntry", entry, 0);
}

void RegisterWriter::outputGPReg(int number, int value)
{
    // The four registers are separate fields of the record, so the number has to be mapped to a
    // member pointer and its matching offset; both must be changed together.
    switch (number) {
    case 1: outputWord("writeFeederTableReg1", &DeviceStruct::aktorGPReg1, value, OutGPReg1); break;
    case 2: outputWord("writeFeederTableReg2", &DeviceStruct::aktorGPReg2, value, OutGPReg2); break;
    case 3: outputWord("writeFeederTableReg3", &DeviceStruct::aktorGPReg3, value, OutGPReg3); break;
    case 4: outputWord("writeFeederTableReg4", &DeviceStruct::aktorGPReg4, value, OutGPReg4); break;
    // Any other number is ignored without a debug line, and the port is not asked for a target.
    default: break;
    }
}

namespace {
// The phase indexes arrays of the record, so both multi-phase writers call this before anything
// else touches the record. It also protects the register address: phase 4 of output 0 would be 960
// + 4 = 964, which belongs to phase 0 of output 1.
bool isPhase(const char *what, int phase)
{
    if (phase >= 0 && phase < MultiPhaseCount)
        return true;
    qCDebug(lcCommands) << what << ": phase" << phase << "outside 0 to 3 - nothing sent";
    return false;
}
} // namespace

void RegisterWriter::multiStartStop(int startzeit, int stopzeit, int phase)
{
    if (!isPhase("writeAktorMultiStartStop", phase))
        return;
    // The phase is captured, so a replay changes the same phase. By the register map, output 2,
    // phase 3 goes to register 960 + 4 * 2 + 3 = 971.
    writeSetting("writeAktorMultiStartStop", OutputSlotCount, [=](DeviceStruct &d, int s) {
        d.aktorMultiStart[s][phase] = startzeit;
        d.aktorMultiStop[s][phase] = stopzeit;
        d.aktorMultiStartText[s][phase] = clockText(startzeit);
        d.aktorMultiStopText[s][phase] = clockText(stopzeit);
        return multiStartStopWrite(d, s, phase);
    });
}

void RegisterWriter::multiPauseDauer(int pause, int dauer, int phase, bool pauseInSeconds)
{
    // The name is chosen before the phase check so that the refusal line already shows which of
    // the two variants was called.
    const char *what = pauseInSeconds ? "writeAktorMultiPauseSekundenDauer" : "writeAktorMultiPauseDauer";
    if (!isPhase(what, phase))
        return;
    writeSetting(what, OutputSlotCount, [=](DeviceStruct &d, int s) {
        const bool seconds = pauseInSeconds && d.fw >= FirstFirmwareWithPauseSeconds;
        // The stored pause includes the seconds flag, so code reading this field must mask it
        // before calculating with it. The text is made from the same pause and unit and shows the
        // plain time.
        d.aktorMultiPause[s][phase] = pauseField(pause, seconds);
        d.aktorMultiDauer[s][phase] = dauer;
        d.aktorMultiPauseText[s][phase] = pauseText(pause, seconds);
        d.aktorMultiDauerText[s][phase] = durationSecondsText(dauer);
        return multiPauseDauerWrite(d, s, phase);
    });
}
