// Device actions: "$do$" commands that ask a device to do something at once,
// and the pause of the feeders of every device in the list.
#include "orvane_p.h"
#include "orvanelog.h"

#include <QDebug>
#include <QTimer>

#include "devicecommands.h"
#include "feederpause.h"

using namespace devicecommands;
using E = OrvaneEnums;

void Orvane::queueAction(int device, int code, qint32 payload)
{
    const QByteArray command = actionCommand(code, payload);
    // The payload of the PIN check is the device PIN: it never goes to the log.
    if (code == E::WlanDoActionEnum_PinCodeVerification)
        qCDebug(lcCommands) << "Action" << code;
    else
        qCDebug(lcCommands) << "Action" << code << "payload" << payload << command;
    queueCommand(device, command);
}

void Orvane::SendSocketActionCmd(int cmd, int payload)
{
    const int device = commandDevice("SendSocketActionCmd");
    if (device < 0)
        return;
    queueAction(device, cmd, payload);
}

void Orvane::on_sendActionCommand_clicked(int cmd, int payload) { SendSocketActionCmd(cmd, payload); }

void Orvane::sendSlotAction(const char *what, int code, int slotCount, int value)
{
    int device = 0;
    int slot = 0;
    if (!commandTarget(what, slotCount, device, slot))
        return;
    queueAction(device, code, slotPayload(slot, value));
}

// ---- actions without parameters ---------------------------------------------------

void Orvane::on_CleanFilter_pushButton_clicked() { SendSocketActionCmd(E::WlanDoActionEnum_StartCleaning, 0); }
void Orvane::on_Stop_pushButton_clicked() { SendSocketActionCmd(E::WlanDoActionEnum_ResetStopButton, 0); }
void Orvane::on_TestMail_pushButton_clicked() { SendSocketActionCmd(E::WlanDoActionEnum_TestMailer, 0); }
void Orvane::on_TestMobile_pushButton_clicked() { SendSocketActionCmd(E::WlanDoActionEnum_TestSmartphone, 0); }
void Orvane::on_updateStarten_pushButton_clicked() { SendSocketActionCmd(E::WlanDoActionEnum_StartUpdate, 0); }
void Orvane::on_StartUpdate_pushButton_clicked() { SendSocketActionCmd(E::WlanDoActionEnum_StartUpdate, 0); }
void Orvane::on_PumpOnOff_pushButton_clicked() { SendSocketActionCmd(E::WlanDoActionEnum_PumpOnOffButton, 0); }
void Orvane::on_LoadUpdate_pushButton_clicked() { SendSocketActionCmd(E::WlanDoActionEnum_LoadUpdate, 0); }
void Orvane::on_LoadDebugUpdate_pushButton_clicked() { SendSocketActionCmd(E::WlanDoActionEnum_LoadDebugUpdate, 0); }
void Orvane::on_LoadAlfaUpdate_pushButton_clicked() { SendSocketActionCmd(E::WlanDoActionEnum_LoadAlfaUpdate, 0); }
void Orvane::on_ResetSteuerung_pushButton_clicked() { SendSocketActionCmd(E::WlanDoActionEnum_ResetSteuerung, 0); }
void Orvane::on_LoadModuleUpdate_pushButton_clicked() { SendSocketActionCmd(E::WlanDoActionEnum_LoadModuleUpdate, 0); }

void Orvane::on_CleanIntensivFilter_pushButton_clicked()
{
    SendSocketActionCmd(E::WlanDoActionEnum_StartIntensivCleaning, 0);
}

// ---- actions with a plain value -------------------------------------------------

void Orvane::on_StartRefill_pushButton_clicked(QString Dauer)
{
    SendSocketActionCmd(E::WlanDoActionEnum_StartWaterRefill, getSecondsFromString(Dauer));
}

void Orvane::on_Rotate_pushButton_clicked(QString Dauer)
{
    SendSocketActionCmd(E::WlanDoActionEnum_RotateButton, getSecondsFromString(Dauer));
}

void Orvane::on_Jetpump_pushButton_clicked(QString Dauer)
{
    SendSocketActionCmd(E::WlanDoActionEnum_JetpumpButton, getSecondsFromString(Dauer));
}

void Orvane::on_PinCodeVerification_pushButton_clicked(QString pinCode)
{
    bool ok = false;
    const int pin = pinCode.toInt(&ok, 10);
    SendSocketActionCmd(E::WlanDoActionEnum_PinCodeVerification, ok ? pin : 0);
}

void Orvane::on_StartRefill_pushButton_clickedSeconds(int Dauer)
{
    // Always output slot index 1.
    SendSocketActionCmd(E::WlanDoActionEnum_AktorEinFuer, slotPayload(1, Dauer));
}

void Orvane::on_AlarmAusFuer_pushButton_clicked(QString Dauer)
{
    SendSocketActionCmd(E::WlanDoActionEnum_AlarmAusFuer, getSecondsFromString(Dauer) & 0xFFFFFF);
}

void Orvane::on_SpuelpauseAusFuer_pushButton_clicked(int Dauer)
{
    SendSocketActionCmd(E::WlanDoActionEnum_SpuelpauseAusFuer, Dauer);
}

void Orvane::sendSocketO2Cmd(int sensorNr, QString o2cmd)
{
    if (!isSafeDeviceText(o2cmd)) {
        qCDebug(lcCommands) << "sendSocketO2Cmd: text contains \"$\", CR or LF - refused, nothing sent";
        return;
    }
    if (!isSensorSlot(sensorNr)) {
        qCDebug(lcCommands) << "sendSocketO2Cmd: sensor" << sensorNr << "outside 0 to 5 - nothing sent";
        return;
    }
    const int device = commandDevice("sendSocketO2Cmd");
    if (device < 0)
        return;
    const QByteArray command = o2SensorCommand(sensorNr, o2cmd);
    qCDebug(lcCommands) << "sendSocketO2Cmd" << sensorNr << o2cmd << command;
    queueCommand(device, command);
}

void Orvane::on_SensorReferenzieren_pushButton_clicked(int SensorSteckplatz)
{
    if (!isOutputSlot(SensorSteckplatz)) {
        qCDebug(lcCommands) << "on_SensorReferenzieren_pushButton_clicked: slot" << SensorSteckplatz
                 << "out of range - nothing sent";
        return;
    }
    SendSocketActionCmd(E::WlanDoActionEnum_SensorReferenzieren, slotPayload(SensorSteckplatz, 0));
}

// ---- actions on the current slot ------------------------------------------------

void Orvane::on_AktorEinFuer_pushButton_clicked(QString Dauer)
{
    sendSlotAction("on_AktorEinFuer_pushButton_clicked", E::WlanDoActionEnum_AktorEinFuer,
                   OutputSlotCount, getSecondsFromString(Dauer));
}

void Orvane::on_AktorAusFuer_pushButton_clicked(QString Dauer)
{
    sendSlotAction("on_AktorAusFuer_pushButton_clicked", E::WlanDoActionEnum_AktorAusFuer,
                   OutputSlotCount, getSecondsFromString(Dauer));
}

void Orvane::on_FeederAusFuer_pushButton_clicked(QString Dauer)
{
    pauseShownFeeders("on_FeederAusFuer_pushButton_clicked", E::WlanDoActionEnum_FeederAusFuer,
                      getSecondsFromString(Dauer));
}

void Orvane::on_AktorAusFuerStunden_pushButton_clicked(int Dauer)
{
    sendSlotAction("on_AktorAusFuerStunden_pushButton_clicked", E::WlanDoActionEnum_AktorAusFuerStunden,
                   OutputSlotCount, Dauer);
}

void Orvane::on_FeederAusFuerStunden_pushButton_clicked(int Dauer)
{
    pauseShownFeeders("on_FeederAusFuerStunden_pushButton_clicked", E::WlanDoActionEnum_FeederAusFuerStunden,
                      Dauer);
}

// A feeder pause pauses the device's feeders, whatever output the user looked at last:
// one pause per feeder output, none for a device without one.
void Orvane::pauseShownFeeders(const char *what, int code, int value)
{
    const int device = commandDevice(what);
    if (device < 0)
        return;
    const QList<int> feeders = feederpause::feederSlots(d->deviceSlots.at(device).record);
    if (feeders.isEmpty())
        qCDebug(lcCommands) << what << ": the device has no feeder output - nothing sent";
    for (int slot : feeders)
        queueAction(device, code, slotPayload(slot, value));
}

void Orvane::resetAktorStunden()
{
    sendSlotAction("resetAktorStunden", E::WlanDoActionEnum_AktorStundenReset, OutputSlotCount, 0);
}

void Orvane::on_SensorPositionSetzen_pushButton_clicked(int SensorPosition)
{
    sendSlotAction("on_SensorPositionSetzen_pushButton_clicked", E::WlanDoActionEnum_FinsentinelSetOut,
                   OutputSlotCount, SensorPosition);
}

// ---- temporary alarm thresholds -----------------------------------------------------

void Orvane::sendTemporaryAlarm(const char *what, int code, int value)
{
    int device = 0;
    int slot = 0;
    DeviceStruct d;
    if (!beginWrite(what, SensorSlotCount, device, slot, d))
        return;
    const DeviceStruct before = d;
    const auto change = [code, slot, value](DeviceStruct &r) {
        switch (code) {
        case E::WlanDoActionEnum_TempAlarmUnten: r.sensorSchwelleUTemp[slot] = value; break;
        case E::WlanDoActionEnum_TempAlarmOben: r.sensorSchwelleOTemp[slot] = value; break;
        case E::WlanDoActionEnum_TempAlarmBis: r.sensorSchwelleBisTemp[slot] = value; break;
        case E::WlanDoActionEnum_TempAlarmUntenTemperatur: r.sensorTemperaturSchwelleUTemp[slot] = value; break;
        case E::WlanDoActionEnum_TempAlarmObenTemperatur: r.sensorTemperaturSchwelleOTemp[slot] = value; break;
        case E::WlanDoActionEnum_TempAlarmBisTemperatur: r.sensorTemperaturBisTemp[slot] = value; break;
        default: break;
        }
    };
    change(d);
    this->d->deviceSlots[device].record = d;
    queueAction(device, code, slotPayload(slot, value));
    this->d->notePendingChange(device, before, change);
    // Like a register write: keep the connection for the screen's re-read.
    this->d->readDeviceExtraState = true;
    this->d->keepSocket = true;
    this->d->refreshTimer.start(30000);
}

void Orvane::on_setTempAlarmschwelleUnten(int schwelle)
{
    sendTemporaryAlarm("on_setTempAlarmschwelleUnten", E::WlanDoActionEnum_TempAlarmUnten, schwelle);
}

void Orvane::on_setTempAlarmschwelleOben(int schwelle)
{
    sendTemporaryAlarm("on_setTempAlarmschwelleOben", E::WlanDoActionEnum_TempAlarmOben, schwelle);
}

void Orvane::on_setTempAlarmschwelleBis(QString Dauer)
{
    sendTemporaryAlarm("on_setTempAlarmschwelleBis", E::WlanDoActionEnum_TempAlarmBis,
                       getSecondsFromString(Dauer));
}

void Orvane::on_setTempAlarmschwelleUntenTemp(int schwelle)
{
    sendTemporaryAlarm("on_setTempAlarmschwelleUntenTemp", E::WlanDoActionEnum_TempAlarmUntenTemperatur,
                       schwelle);
}

void Orvane::on_setTempAlarmschwelleObenTemp(int schwelle)
{
    sendTemporaryAlarm("on_setTempAlarmschwelleObenTemp", E::WlanDoActionEnum_TempAlarmObenTemperatur,
                       schwelle);
}

void Orvane::on_setTempAlarmschwelleBisTemp(QString Dauer)
{
    sendTemporaryAlarm("on_setTempAlarmschwelleBisTemp", E::WlanDoActionEnum_TempAlarmBisTemperatur,
                       getSecondsFromString(Dauer));
}

// ---- pausing the feeders of every device --------------------------------------------

namespace {

// First enabled device with a feeder output at index `from` or later that the run
// has not taken yet, or -1.
int nextFeederDevice(const DeviceSlotList &devices, const CommandLedger &ledger, int from)
{
    const int count = int(qMin(devices.savedCount(), devices.size()));
    for (int i = qMax(from, 0); i < count; ++i) {
        if (devices.at(i).entry.deviceIsActive == 1 && feederpause::hasFeeder(devices.at(i).record)
            && !ledger.took(devices.at(i).id))
            return i;
    }
    return -1;
}

// The feeder outputs of `device`, each with its output's name as the device sends it,
// without padding; the device known by its slot's id.
CommandLedger::Device feederDevice(const DeviceSlot &device)
{
    CommandLedger::Device out{ device.id, device.entry.name, {} };
    for (int slot : feederpause::feederSlots(device.record))
        out.feeders.append(CommandLedger::Feeder{ slot, device.record->aktorName[slot].trimmed() });
    return out;
}

} // namespace

int Orvane::announceFeederDevice(int from, bool &furtherFollows)
{
    furtherFollows = false;
    const int found = nextFeederDevice(d->deviceSlots, d->ledger, from);
    if (found < 0) {
        emit alleFeederPausiertSignal();
        d->ledger.noteAllTaken();
        return -1;
    }
    // A device is paused once in a run, also when a retry or a later cycle comes back
    // to it: the run takes it now (its pauses are queued right after).
    const DeviceSlot &device = d->deviceSlots.at(found);
    d->ledger.takeDevice(feederDevice(device));
    emit feederXwirdpausiertSignal(device.entry.name);
    furtherFollows = nextFeederDevice(d->deviceSlots, d->ledger, found + 1) >= 0;
    if (!furtherFollows) {
        emit alleFeederPausiertSignal();
        d->ledger.noteAllTaken();
    }
    return found;
}

int Orvane::queueFeederPauses(int device)
{
    if (!indexesSavedDevice(device) || !indexesDeviceRecord(device))
        return 0;
    const CommandLedger::Device feeder = feederDevice(d->deviceSlots.at(device));
    const int code = d->ledger.pauseCode();
    const int value = d->ledger.pauseValue();
    for (const CommandLedger::Feeder &f : feeder.feeders) {
        appendCommand(actionCommand(code, slotPayload(f.slot, value)), device);
        d->ledger.bindPause(feeder.key, f.slot, d->scheduler.newestCommandId());
    }
    return int(feeder.feeders.size());
}

void Orvane::endFeederRun()
{
    if (!d->ledger.runActive())
        return;
    QList<CommandLedger::Device> untaken;
    for (int i = nextFeederDevice(d->deviceSlots, d->ledger, 0); i >= 0;
         i = nextFeederDevice(d->deviceSlots, d->ledger, i + 1))
        untaken.append(feederDevice(d->deviceSlots.at(i)));
    d->ledger.endRun(d->scheduler, untaken);
}

bool Orvane::feederDeviceToPause(int device) const
{
    return d->ledger.takesDevices() && indexesSavedDevice(device) && indexesDeviceRecord(device)
        && nextFeederDevice(d->deviceSlots, d->ledger, device) == device;
}

bool Orvane::checkWeitererFeederPausieren()
{
    bool furtherFollows = false;
    const int found = announceFeederDevice(cursor(), furtherFollows);
    if (found >= 0) {
        d->scheduler.setCursor(found);
        // The device the run took is sent its pauses: a device taken leaves the run
        // only with their fates.
        const bool waiting = d->scheduler.firstCommandFor(found) >= 0;
        if (d->ledger.took(d->deviceSlots.at(found).id) && queueFeederPauses(found) > 0)
            sendQueued(found, waiting);
    }
    return furtherFollows;
}

void Orvane::startAllFeedersPause(const char *what, int code, int value)
{
    // Every device is paused on its own feeder outputs, whatever output the user
    // looked at last.
    qCDebug(lcCommands) << what << ": pausing the feeders of every device";
    // A run still going ends first, with its result (a pause of it on the wire keeps
    // its answer).
    endFeederRun();
    startReadAllDevices();
    d->ledger.beginRun(code, value);

    // While a job runs the cursor belongs to that job (its reply is stored
    // under it), so the search then leaves the cursor alone.
    bool furtherFollows = false;
    if (!d->scheduler.busy())
        d->scheduler.setCursor(0);
    const int first = announceFeederDevice(0, furtherFollows);
    if (first < 0) {
        emit okReceived();
        // The pause-length popup stopped the polling of every device: it goes on now,
        // with a cycle over every enabled device (a running job's end goes on with the
        // cycle by itself).
        if (!d->scheduler.busy() && d->deviceSlots.savedCount() > 0) {
            d->readAgainAfterReply = true;
            readDevices();
        }
        return;
    }
    if (!d->scheduler.busy())
        d->scheduler.setCursor(0);
    d->readAgainAfterReply = true;
    // The first pauses are meant for the first feeder device, not for the device a
    // running job happens to talk to.
    const bool waiting = d->scheduler.firstCommandFor(first) >= 0;
    if (queueFeederPauses(first) > 0)
        sendQueued(first, waiting);
}

void Orvane::on_AlleFeederAusFuer_pushButton_clicked(QString Dauer)
{
    startAllFeedersPause("on_AlleFeederAusFuer_pushButton_clicked", E::WlanDoActionEnum_FeederAusFuer,
                         getSecondsFromString(Dauer));
}

void Orvane::on_AlleFeederAusFuerStunden_pushButton_clicked(int Dauer)
{
    startAllFeedersPause("on_AlleFeederAusFuerStunden_pushButton_clicked",
                         E::WlanDoActionEnum_FeederAusFuerStunden, Dauer);
}

void Orvane::on_StopAlleFeederAus_pushButton_clicked()
{
    endFeederRun();
    d->stopReadAll = false;
    if (d->scheduler.busy()) {
        d->selectedDeviceIndex = 0;
        return;
    }
    const int first = qMax(0, firstEnabledDeviceFrom(0));
    d->scheduler.setCursor(first);
    d->selectedDeviceIndex = first;
}
