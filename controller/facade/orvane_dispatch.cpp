// Reply dispatch: route each complete reply by its tokens, then remove the answered
// command from the queue and send the next one, keep the connection or close it.
#include "orvane_p.h"
#include "orvanelog.h"

#include <QDebug>
#include <QTimer>

#include "devicecommands.h"
#include "replyroute.h"

using replyroute::Route;

void Orvane::ProcessReceivedMessage(QByteArray ReceivedMessage)
{
    handleWorkerEvent(WorkerEvent::Answer, ReceivedMessage);
}

bool Orvane::replyBelongsToJobDevice() const
{
    if (!d->scheduler.jobDeviceKnown())
        return true;
    // The job follows its device through reorders, removals and renames; the slot's id
    // and the name tell whether the device at its index is still the one (a list loaded
    // since brings other devices, and a list begun anew other entries in the same slots).
    const int device = d->scheduler.jobDevice();
    return indexesSavedDevice(device) && d->deviceSlots.at(device).id == d->scheduler.jobDeviceId()
        && d->deviceSlots.at(device).entry.name == d->scheduler.jobDeviceName();
}

void Orvane::settleAnsweredCommand(quint64 id, const QByteArray &reply)
{
    switch (replyroute::verdictOf(reply)) {
    case replyroute::Verdict::Confirmed:
        d->scheduler.settleCommand(id, PollScheduler::Fate::Accepted, PollScheduler::Cause::None);
        break;
    case replyroute::Verdict::Refused:
        d->scheduler.settleCommand(id, PollScheduler::Fate::Refused, PollScheduler::Cause::Device);
        break;
    case replyroute::Verdict::PinRefused:
        d->scheduler.settleCommand(id, PollScheduler::Fate::Refused, PollScheduler::Cause::Pin);
        endImportOnPinRefusal(id);
        break;
    }
}

void Orvane::readAgainAfterFailedChanges()
{
    const QByteArray state = devicecommands::stateRequest();
    for (int device : d->scheduler.takeDevicesToReadAgain()) {
        if (!indexesSavedDevice(device) || !indexesDeviceRecord(device))
            continue;
        const int queued = d->scheduler.indexOfCommand(device, state);
        if (queued >= 0) {
            d->scheduler.markPutsRecordRight(queued);
            continue;
        }
        qCDebug(lcPolling) << "Device" << device << "is read again: a change of it was not confirmed";
        d->readDeviceExtraState = true;
        appendCommand(state, device);
        d->scheduler.markPutsRecordRight(d->scheduler.queueSize() - 1);
    }
}

void Orvane::dispatchReply(const QByteArray &reply)
{
    if (!d->scheduler.busy()) {
        qCDebug(lcPolling) << "Reply without a running job dropped";
        return;
    }
    // This reply answers the request on the wire; which queued command that was
    // (if any) is known by its identity. The export handlers read the request
    // themselves; for every other reply it is done with after the handler.
    const quint64 answered = d->scheduler.commandOnWire();
    const quint64 wireBefore = d->scheduler.wireChanges();
    if (!replyBelongsToJobDevice()) {
        // The device was removed from the list (or another list was loaded): its reply
        // must not land in another device's record, but it still answers the command
        // on the wire. Its queued commands left with it.
        qCDebug(lcPolling) << "Reply of" << d->scheduler.jobDeviceName() << "not stored: the device left the list";
        d->scheduler.clearOnWire();
        settleAnsweredCommand(answered, reply);
        dropCommandsOfMissingDevices();
        emit emit_disconnectWorkerSocket();
        return;
    }

    d->elapsedTimer.restart();
    const int device = cursor();
    const quint64 generation = d->scheduler.generation();
    // The device answers (also with a PIN error): it is polled in every cycle again.
    d->scheduler.noteDeviceAnswered(device);

    const int onWire = d->scheduler.indexOfCommand(answered);
    // Its answer is in: whatever the reply's screens do to the queue meanwhile, the read
    // is not lost.
    d->scheduler.markPutsRecordRight(onWire, false);
    // (A change on the wire whose queue was emptied meanwhile waits off the queue.)
    const bool answersChange = answered != 0
        && (onWire < 0 || devicecommands::changeOf(d->scheduler.commands().at(onWire).bytes) != devicecommands::Change::None);

    const Route route = replyroute::routeReply(reply, d->orvaneWindow);
    // A read refused with "$ER$" is said as the device's refusal (a page of the log
    // read-out too, which the read-out asks for again); a write's or action's "$ER$" is an
    // answer like its "$OK$" (its fate tells the refusal).
    const bool pageRefused = route == Route::SaveData && reply.endsWith("$ER$");
    const bool readRefusedByDevice =
        ((route == Route::None && reply.contains("$ER$")) || pageRefused) && !answersChange;
    d->noteAnswer(this, device,
                  route == Route::PinError ? DeviceAnswers::PinRefused
                  : readRefusedByDevice    ? DeviceAnswers::Refused
                                           : DeviceAnswers::Answered);
    switch (route) {
    case Route::PinError:
        if (indexesDeviceRecord(device)) {
            setPerDeviceEntry(&DeviceSlot::pinStatus, device, 1);
            DeviceStruct record = d->deviceSlots.at(device).record;
            record.reachCount = 0;
            record.timeOutCounter = 0;
            d->deviceSlots[device].record = record;
            setPerDeviceEntry(&DeviceSlot::wlanStatus, device, 0);
            // (Every refusal is said to the screens by deviceAnswerChanged; the row is
            // sent when it changed.)
        } else {
            qCDebug(lcPolling) << "PIN error of device" << device << "without a device record";
        }
        updateChangedOverviewRows();
        break;
    case Route::SaveData:
        ProcessSaveDataMessage(reply);
        break;
    case Route::SaveHistory:
        ProcessSaveHistoryMessage(reply);
        break;
    case Route::SensorHistory:
        ProcessSensorDataMessage(reply);
        break;
    case Route::EventHistory:
        ProcessHistoryDataMessage(reply);
        break;
    case Route::Acknowledged:
        emit okReceived();
        break;
    case Route::DeviceState:
    case Route::DeviceStateReadOnly: {
        const bool readOnly = route == Route::DeviceStateReadOnly;
        if (indexesDeviceRecord(device)) {
            DeviceStruct record = d->deviceSlots.at(device).record;
            record.readOnly = readOnly;
            d->deviceSlots[device].record = record;
        }
        if (readOnly)
            emit roRequest();
        else
            emit nroRequest();
        ProcessDeviceStateMessage(reply);
        break;
    }
    case Route::TimerTable:
        ProcessTimerTableMessage(reply);
        break;
    case Route::ExtraState:
        ProcessDeviceExtraStateMessage(reply);
        break;
    case Route::SensorMonitor:
        ProcessFinsentinelMessage(reply);
        break;
    case Route::RegisterRead:
        qCDebug(lcPolling) << "Register: " << reply;
        break;
    case Route::None:
        // A write's or action's refusal is its fate; a read's is said here.
        if (readRefusedByDevice)
            emit readRefused();
        break;
    }
    if (d->scheduler.wireChanges() == wireBefore)
        d->scheduler.clearOnWire();
    // The answered command leaves with the answer (also one whose queue was emptied
    // while its request was on the wire), also when the job ended while its reply was
    // handled: it was answered, it never goes out again. Confirmed is "$OK$" alone
    // ("$ROOK$" acknowledges what the device did not carry out).
    // (A read answered while its job ended stays queued as before: it may be repeated.)
    const bool jobGoesOn = generation == d->scheduler.generation() && d->scheduler.busy();
    const int answeredIndex = d->scheduler.indexOfCommand(answered);
    const bool settled = (answeredIndex >= 0 || answersChange) && (jobGoesOn || answersChange);
    if (settled)
        settleAnsweredCommand(answered, reply);
    // A change the device did not confirm: the device is read again, so its record
    // holds the device's values.
    readAgainAfterFailedChanges();

    if (!jobGoesOn) {
        qCDebug(lcPolling) << "The job ended while its reply was handled; the rest of the queue left as it is";
        return;
    }

    // The queue counts as emptied when this device has no further command (commands
    // of other devices wait for their own jobs).
    if (settled && d->scheduler.firstCommandFor(device) < 0)
        emit cmdBufferEmpty();

    updateChangedOverviewRows();

    if (d->scheduler.firstCommandFor(device) >= 0) {
        // A handler may already have written the next request. A job that is to end
        // writes nothing more: the rest waits for the device's next job.
        if (!d->scheduler.requestOnWire() && !d->killAfterAnswer && !d->scheduler.connectionClosing()) {
            d->refreshTimer.start();
            sendDataFromSocketBuffer();
        }
    } else if (!d->keepSocket) {
        // The exports ask for their next page on the open connection themselves.
        if (d->orvaneWindow != OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindowSaveDeviceData
            && d->orvaneWindow != OrvaneEnums::OrvaneQmlWindowEnum_HistorySaveToFile)
            emit emit_disconnectWorkerSocket();
    } else {
        d->keepSocket = false;
    }

    if (d->readAgainAfterReply)
        readDevices();
}
