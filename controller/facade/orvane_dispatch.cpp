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
    return cursor() == d->scheduler.jobDevice() && indexesSavedDevice(d->scheduler.jobDevice())
        && d->deviceSlots.at(d->scheduler.jobDevice()).entry.name == d->scheduler.jobDeviceName();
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
        // The device was removed from the list (or the list changed under the job): its
        // reply must not land in another device's record.
        qCDebug(lcPolling) << "Reply dropped: device" << d->scheduler.jobDevice() << "is no longer the polled device";
        d->scheduler.clearOnWire();
        // Its commands go with it.
        for (int i = d->scheduler.firstCommandFor(d->scheduler.jobDevice()); i >= 0;
             i = d->scheduler.firstCommandFor(d->scheduler.jobDevice()))
            d->scheduler.removeCommandAt(i);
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
    const QByteArray answeredBytes = onWire >= 0 ? d->scheduler.commands().at(onWire).bytes : QByteArray();

    const Route route = replyroute::routeReply(reply, d->orvaneWindow);
    switch (route) {
    case Route::PinError:
        if (indexesDeviceRecord(device)) {
            setPerDeviceEntry(&DeviceSlot::pinStatus, device, 1);
            DeviceStruct record = d->deviceSlots.at(device).record;
            record.reachCount = 0;
            record.timeOutCounter = 0;
            d->deviceSlots[device].record = record;
            setPerDeviceEntry(&DeviceSlot::wlanStatus, device, 0);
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
        if (reply.contains("$ER$"))
            emit commandRefused();
        break;
    }
    if (d->scheduler.wireChanges() == wireBefore)
        d->scheduler.clearOnWire();
    // The answered command leaves the queue, when it is still there (the queue may
    // have been emptied while its request was on the wire), also when the job ended
    // while its reply was handled: it was answered, it never goes out again. Confirmed
    // is "$OK$" alone ("$ROOK$" acknowledges what the device did not carry out).
    // (A read answered while its job ended stays queued as before: it may be repeated.)
    const bool jobGoesOn = generation == d->scheduler.generation() && d->scheduler.busy();
    const int answeredIndex = d->scheduler.indexOfCommand(answered);
    if (answeredIndex >= 0
        && (jobGoesOn || devicecommands::changeOf(answeredBytes) != devicecommands::Change::None))
        d->scheduler.settleCommandAt(answeredIndex, route == Route::Acknowledged && !reply.endsWith("$ROOK$")
                                                        ? PollScheduler::Fate::Accepted
                                                        : PollScheduler::Fate::Refused);

    if (!jobGoesOn) {
        qCDebug(lcPolling) << "The job ended while its reply was handled; the rest of the queue left as it is";
        return;
    }

    // The queue counts as emptied when this device has no further command (commands
    // of other devices wait for their own jobs).
    if (answeredIndex >= 0 && d->scheduler.firstCommandFor(device) < 0)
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
