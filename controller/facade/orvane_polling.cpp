// Polling cycle: one socket job per enabled device, in list order.
//
// A job talks to the device under the scheduler's cursor: it sends the head of the
// command queue or the request the open screen needs, gets the replies of that command
// and of further queued commands on the same connection, and ends when the worker
// reports finished(). The end of a job starts the job of the next enabled device; after
// the last one refreshTimer starts the next cycle.
//
// Rules that keep jobs apart (the scheduler's state says which job runs and what its
// end is to do; see PollScheduler):
// - The scheduler is busy from the hand-over of a job until that job's end is handled.
//   A kill does not end it: the worker reports the end of the killed job, and only
//   then can the next job start.
// - Worker signals are handled one at a time, in the order they were emitted.
// - Queued commands carry the device they are meant for, and a job sends only those of
//   its own device, oldest first. A read whose job failed stays queued for the next
//   job of its device (the retry after a time-out, or the next cycle); jobs for other
//   devices pass it by. A write or action whose job failed is dropped and announced:
//   it never reaches the device late. One the worker had written (it may have been
//   carried out; its answer never came) is said "unanswered", one that never went
//   out "notSent" (commandFate). A write or action that was written is never
//   written again, whatever ends its job. Every way to end a job (a refresh, a reset of
//   the polling state, a cycle end, a screen change, another device opened) goes
//   through killRunningJob: a write or action on the wire keeps its answer, nothing
//   more is written on a job that is to end (the rest waits for the device's next job,
//   or is dropped as not sent while another device is open alone), and a job that
//   ends anyhow before that answer drops it as unanswered. What became of every
//   command is said once, by the ledger (CommandLedger). A command is also dropped,
//   with a debug line, when its device is no longer in the list; a reset of the polling
//   state and the screens' clearing empty the whole queue. A write or action on the wire
//   then keeps its answer (its fate comes from it, or from its job's end), and one that
//   leaves without the device's confirmation has its device read again. That read is
//   not lost to a screen's clearing before its answer: it is queued again at once.
// - Nothing is sent on a connection the controller has asked to close. A write or
//   action that is still queued for a device when its job ends (it came while the
//   connection was closing) gets a job of that device at once: in single-device
//   mode, and in the cycle before the cycle moves on; in single-device mode so does
//   a screen's read of the shown device.
// - Opening a device moves the cursor to it at once, also while the job of the device
//   polled before is still ending: commands given from then on are queued for the
//   opened device. The ending job's replies, time-out and end are handled with the
//   cursor on the job's own device, and only that device's commands go out on its
//   connection.
// - The shown device is read once after the actions it accepted, a moment after the
//   last of its changes left the queue (the screen shows what they changed), and a
//   refresh asked while its commands hold the job is kept until they are done: the end
//   of their job reads it (ReadsOwed). Any read of it that goes out meanwhile pays.
// - A failing device does not hold the cycle: a refused or cut connection fails at
//   once, the device gets one retry at once with its other address, and after that it
//   is tried at most once per cycle, backing off over cycles (PollScheduler).
#include "orvane_p.h"
#include "orvanelog.h"

#include <QDebug>
#include <QTimer>

#include "devicecommands.h"
#include "inputcheck.h"
#include "tcpworker.h"

namespace {
// Attempts of a failing device at once, after its first failure in a cycle.
constexpr int RetriesAtOnce = 1;

// A stored PIN and port a job can send (one saved by an older store may not be).
bool sendableEntry(const DeviceConnEntry &saved)
{
    return inputcheck::pinRefusal(saved.pin).isEmpty() && inputcheck::portNumber(saved.port) != 0;
}

// Whether a job can reach the saved device at the address it would use now.
bool contactable(const DeviceConnEntry &saved, int useDynDns)
{
    const QString &address = useDynDns == 1 && saved.dyndnsAddress.size() > 5 ? saved.dyndnsAddress : saved.ipaddress;
    return address.size() >= 6 && sendableEntry(saved);
}
} // namespace

using devicecommands::historyEntryOf;
using devicecommands::historyRequest;

// ---------------------------------------------------------------------------
// Small helpers

bool Orvane::indexesSavedDevice(int index) const
{
    return index >= 0 && index < d->deviceSlots.savedCount();
}

bool Orvane::indexesDeviceRecord(int index) const
{
    return index >= 0 && index < d->deviceSlots.size();
}

QString Orvane::savedPortTextOf(int index) const
{
    return indexesSavedDevice(index) ? d->deviceSlots.at(index).entry.port : QStringLiteral("30000");
}

int Orvane::deviceSlotsInUse() const
{
    return qMax(qMax(int(DeviceSlotCount), d->deviceSlots.savedCount()), d->deviceSlots.size());
}

void Orvane::setPerDeviceEntry(int DeviceSlot::*field, int index, int value)
{
    if (index < 0 || index >= deviceSlotsInUse()) {
        qCDebug(lcPolling) << "Per-device entry" << index << "out of range";
        return;
    }
    d->deviceSlots.growTo(index + 1);
    d->deviceSlots[index].*field = value;
}

void Orvane::dropCommandsOfMissingDevices()
{
    const bool hadCommands = !d->scheduler.queueEmpty();
    d->scheduler.dropCommandsUnless([this](int device) {
        if (indexesSavedDevice(device))
            return true;
        qCDebug(lcPolling) << "Queued command dropped: device" << device << "is not in the list";
        return false;
    });
    if (hadCommands && d->scheduler.queueEmpty())
        emit cmdBufferEmpty();
}

void Orvane::moveCursorsToFirstEnabledDevice()
{
    const int first = firstEnabledDeviceFrom(0);
    if (first >= 0) {
        d->scheduler.setCursor(first);
        d->selectedDeviceIndex = first;
    }
}

// ---------------------------------------------------------------------------
// Worker signals, one at a time

void Orvane::handleWorkerEvent(WorkerEvent kind, const QByteArray &reply)
{
    if (d->workerEventDepth > 0) {
        // Another worker signal is still being handled (its handler let the event loop
        // run): this one waits until that handler has returned.
        d->pendingWorkerEvents.append(Private::PendingWorkerEvent{ kind, reply });
        return;
    }
    ++d->workerEventDepth;
    runWorkerEvent(kind, reply);
    while (!d->pendingWorkerEvents.isEmpty()) {
        const Private::PendingWorkerEvent event = d->pendingWorkerEvents.takeFirst();
        runWorkerEvent(event.kind, event.reply);
    }
    --d->workerEventDepth;
}

void Orvane::runWorkerEvent(WorkerEvent kind, const QByteArray &reply)
{
    // The user may have opened another device while this job still runs: the cursor
    // already points at that device (the commands given now are queued for it), but
    // the job's replies, its time-out and its end belong to the job's own device.
    const int userCursor = cursor();
    const bool elsewhere = d->scheduler.busy() && d->scheduler.jobDeviceKnown() && d->scheduler.jobDevice() >= 0
        && d->scheduler.jobDevice() != userCursor;
    const int jobDevice = d->scheduler.jobDevice();
    if (elsewhere)
        d->scheduler.setCursor(jobDevice);

    switch (kind) {
    case WorkerEvent::Written: d->scheduler.markWritten(reply); break;
    case WorkerEvent::Answer: dispatchReply(reply); break;
    case WorkerEvent::TimeOut: handleJobTimeOut(); break;
    case WorkerEvent::JobEnd: handleJobEnd(); break;
    }
    // A kill that waited for the answer to a write or action goes out once that answer
    // is in (and no further change went out on the job meanwhile).
    if (d->killAfterAnswer && d->scheduler.busy() && !d->scheduler.changeOnWire() && !d->scheduler.connectionClosing()) {
        d->killAfterAnswer = false;
        emit killWorkerSocket();
    }

    // Back to the device the user opened, unless the handler moved on itself (a job
    // end that started the next job).
    if (elsewhere && cursor() == jobDevice) {
        d->scheduler.setCursor(userCursor);
        if (indexesDeviceRecord(userCursor))
            d->useDynDns = d->deviceSlots.at(userCursor).useDynDns;
    }
}

// ---------------------------------------------------------------------------
// Starting jobs

void Orvane::readDevices()
{
    if (d->deviceSlots.savedCount() == 0 || d->scheduler.busy())
        return;

    if (d->stopReadAll) {
        d->readAgainAfterReply = false;
        if (!indexesSavedDevice(d->selectedDeviceIndex)) {
            qCDebug(lcPolling) << "readDevices: selected device" << d->selectedDeviceIndex << "is not in the list";
            return;
        }
        d->scheduler.setCursor(d->selectedDeviceIndex);
        if (cursor() < d->deviceSlots.size())
            d->useDynDns = d->deviceSlots.at(cursor()).useDynDns;
        QString address = getIPAddressToRead();
        if (address.size() < 5)
            address = d->deviceSlots.at(cursor()).entry.ipaddress;
        ReadStatusCmd(address, savedPortTextOf(cursor()));
        return;
    }

    if (startOpenedDeviceJob())
        return;

    if (d->readAgainAfterReply) {
        d->readAgainAfterReply = false;
        d->scheduler.countCycle();
        // A pause of all feeders goes on with the first device that has a pause waiting,
        // else with the next feeder device it has still to pause (named as its job
        // starts).
        int next = -1;
        for (int i = 0; d->ledger.takesDevices() && next < 0 && i < d->deviceSlots.savedCount(); ++i) {
            if (feederDeviceToPause(i)
                || (d->deviceSlots.at(i).entry.deviceIsActive == 1 && d->scheduler.hasQueuedChange(i)))
                next = i;
        }
        if (next >= 0) {
            d->scheduler.setCursor(next);
        } else {
            d->scheduler.setCursor(d->deviceSlots.savedCount());
            d->selectedDeviceIndex = 0;
            d->useDynDns = 0;
            setNextDeviceToRead();
        }
    } else {
        setNextDeviceToRead();
    }
    startCycleJobAtCursor();
}

bool Orvane::startOpenedDeviceJob()
{
    // A write or action the user gave the opened device goes out with the next job,
    // wherever the cycle stands; the cycle goes on from that device. (A read waits for
    // the device's turn: a device that fails would otherwise be asked in a loop.)
    const int opened = openedDevice();
    if (d->stopReadAll || d->scheduler.busy() || d->ledger.takesDevices() || !indexesSavedDevice(opened)
        || !d->scheduler.hasQueuedChange(opened))
        return false;
    // A device that is switched off or cannot be contacted (its address too short, its
    // stored PIN or port refused) gets no job: its changes are told not sent now, and
    // the cycle goes on where it stands.
    const DeviceConnEntry &saved = d->deviceSlots.at(opened).entry;
    if (saved.deviceIsActive != 1) {
        dropUndeliveredChanges(opened, false, true);
        return false;
    }
    if (!contactable(saved, indexesDeviceRecord(opened) ? d->deviceSlots.at(opened).useDynDns : 0)) {
        dropUndeliveredChanges(opened);
        return false;
    }
    d->scheduler.setCursor(opened);
    d->useDynDns = indexesDeviceRecord(opened) ? d->deviceSlots.at(opened).useDynDns : 0;
    startCycleJobAtCursor();
    return d->scheduler.busy();
}

void Orvane::startCycleJobAtCursor()
{
    for (int guard = 0; guard <= d->deviceSlots.savedCount(); ++guard) {
        if (!indexesSavedDevice(cursor())
            || d->deviceSlots.at(cursor()).entry.deviceIsActive != 1)
            return;
        if (!d->scheduler.deviceDue(cursor()) && !d->scheduler.hasQueuedChange(cursor()) && !feederDeviceToPause(cursor())) {
            // Failed in the cycles before: not tried in this one (a write or action
            // waiting for it is tried at once, so it fails or goes out now, and so is
            // a device the pause of all feeders has still to pause). Its row keeps
            // showing the failure.
            qCDebug(lcPolling) << "Device" << cursor() << "held back after"
                               << d->scheduler.failedCycles(cursor()) << "failed cycles";
            const bool further = firstEnabledDeviceFrom(cursor() + 1) >= 0;
            setNextDeviceToRead();
            if (!further) {
                if (d->appInactive)
                    d->refreshTimer.start(3000000);
                return;
            }
            continue;
        }
        const QString address = getIPAddressToRead();
        const DeviceConnEntry &saved = d->deviceSlots.at(cursor()).entry;
        const bool sendable = sendableEntry(saved);
        if (address.size() >= 6 && sendable) {
            ReadStatusCmd(address, savedPortTextOf(cursor()));
            return;
        }
        if (sendable)
            qCDebug(lcPolling) << "Device" << cursor() << "skipped: its address is too short to contact";
        else
            qCDebug(lcPolling) << "Device" << cursor() << "skipped: its stored PIN or port is refused";
        if (indexesDeviceRecord(cursor()))
            setPerDeviceEntry(&DeviceSlot::wlanStatus, cursor(), 0);
        // It cannot be contacted: its row says it failed, not that its turn is to come.
        d->deviceSlots[cursor()].asked = true;
        updateDeviceOverview_ConnectionStatus(cursor(), 1);
        const bool further = firstEnabledDeviceFrom(cursor() + 1) >= 0;
        setNextDeviceToRead();
        if (!further) {
            // The cursor wrapped to the first enabled device: the cycle has ended.
            if (d->appInactive)
                d->refreshTimer.start(3000000);
            return;
        }
    }
}

void Orvane::ReadStatusCmd(QString ipAddress, QString portstring)
{
    bool ok = false;
    int port = portstring.toInt(&ok, 10);
    if (!ok)
        port = 0;
    QString address = ipAddress;

    dropCommandsOfMissingDevices();
    const int queued = d->scheduler.firstCommandFor(cursor());
    // A feeder device the pause of all feeders has still to pause gets its pauses now,
    // behind what waits for it already (a read left over from a failed job).
    const bool feederTurn = feederDeviceToPause(cursor());

    if (!indexesDeviceRecord(cursor())) {
        // More saved devices than device slots: no record to fill, read register 0 only.
        d->currentPayload = devicecommands::registerZeroProbe();
        appendCommand(d->currentPayload, cursor());
    } else if (queued >= 0 && !feederTurn) {
        updateDeviceOverview_ConnectionStatus(cursor(), 0);
        d->refreshTimer.start();
        d->currentPayload = d->scheduler.commands().at(queued).bytes;  // stays queued until its reply
    } else if (!feederTurn
               && (d->orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_SensorHistoryWindow
                   || d->orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_SensorWindow)) {
        d->currentPayload = devicecommands::sensorHistoryRequest(d->sensorSteckplatzToRead, d->sensorReadDauer);
        d->refreshTimer.start(30000);
        appendCommand(d->currentPayload, cursor());
    } else if (!feederTurn && d->orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_History) {
        d->currentPayload = historyRequest(d->historyAddress);
        appendCommand(d->currentPayload, cursor());
    } else if (!feederTurn && d->orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_AktorInfoWindowReadTimerTable) {
        d->currentPayload = devicecommands::timerTableRequest();
        appendCommand(d->currentPayload, cursor());
    } else if (!feederTurn && !d->ledger.takesDevices()) {
        d->currentPayload = devicecommands::stateRequest();
        appendCommand(d->currentPayload, cursor());
        if (d->deviceSlots.at(cursor()).record->reachCount == 0)
            updateDeviceOverview_ConnectionStatus(cursor(), 0);
    } else {
        // Pause-all-feeders run: the next feeder device is paused on each of its own
        // feeder outputs. Once every feeder device was taken, the device is read.
        bool furtherFollows = false;
        const int found = announceFeederDevice(cursor(), furtherFollows);
        if (found >= 0)
            d->scheduler.setCursor(found);
        if (!indexesDeviceRecord(cursor()) || !indexesSavedDevice(cursor())) {
            qCDebug(lcPolling) << "Feeder pause: device" << cursor() << "is not in the list";
            return;
        }
        if ((found >= 0 ? queueFeederPauses(cursor()) : 0) == 0)
            appendCommand(devicecommands::stateRequest(), cursor());
        // Commands that already wait for that device go first.
        d->currentPayload = d->scheduler.commands().at(d->scheduler.firstCommandFor(cursor())).bytes;
        address = getIPAddressToRead();
        port = savedPortTextOf(cursor()).toInt(&ok, 10);
        if (!ok)
            port = 0;
    }

    if (d->deviceSlots.contains(cursor()))
        d->deviceSlots[cursor()].asked = true;
    // Reachability: a device that stops answering counts down at every poll start.
    if (indexesDeviceRecord(cursor())) {
        DeviceStruct device = d->deviceSlots.at(cursor()).record;
        if (device.reachCount > 0 && !d->stopReadAll) {
            --device.reachCount;
            d->deviceSlots[cursor()].record = device;
        }
        if (device.reachCount <= 1)
            setPerDeviceEntry(&DeviceSlot::wlanStatus, cursor(), device.reachCount);
    }

    emit startReadingSignal();

    QString pin =
        indexesSavedDevice(cursor()) ? d->deviceSlots.at(cursor()).entry.pin : QString();
    if (!inputcheck::pinRefusal(pin).isEmpty() || (indexesSavedDevice(cursor())
            && inputcheck::portNumber(savedPortTextOf(cursor())) == 0)) {
        // A stored PIN or port that could not be saved today (an older store):
        // the device is never contacted and its job fails like an unreachable one.
        qCDebug(lcPolling) << "Device" << cursor() << "not contacted: its stored PIN or port is refused";
        pin.clear();
        port = 0;
    }
    const QString pinBlock = devicecommands::pinBlock(pin);

    if (!d->scheduler.busy())
        handOverJob(d->currentPayload, pinBlock, address, port);
}

void Orvane::handOverJob(const QByteArray &payload, const QString &pinBlock,
                         const QString &address, int port)
{
    WorkerJob job;
    job.payload = payload;
    job.pinBlock = pinBlock.toUtf8();
    job.address = address;
    job.port = port;
    const int device = cursor();
    const bool saved = indexesSavedDevice(device);
    d->scheduler.beginJob(std::move(job), device, saved ? d->deviceSlots.at(device).entry.name : QString(),
                          saved ? d->deviceSlots.at(device).id : 0);
    // The job writes one of the device's queued commands first.
    d->scheduler.markOnWire(payload, d->scheduler.indexOfCommand(device, payload), true);
    d->shownReads->requestOut(device, payload);
    emit startWorkerSignal();

    d->elapsedTimer.restart();
    d->refreshTimer.start();
}

int Orvane::connectionDevice() const
{
    if (d->scheduler.busy() && d->scheduler.jobDeviceKnown())
        return d->scheduler.jobDevice();
    return cursor();
}

void Orvane::sendDataFromSocketBuffer()
{
    // Only a command of the device the open connection talks to goes out on it.
    const int queued = d->scheduler.firstCommandFor(connectionDevice());
    if (queued < 0)
        return;
    d->refreshTimer.start();
    d->currentPayload = d->scheduler.commands().at(queued).bytes;
    if (d->scheduler.busy())
        d->scheduler.markOnWire(d->currentPayload, queued);
    d->shownReads->requestOut(connectionDevice(), d->currentPayload);
    emit emit_PayloadToWorker(d->currentPayload);
}

// ---------------------------------------------------------------------------
// Time-outs and job ends

void Orvane::onSocketTimeOut() { handleWorkerEvent(WorkerEvent::TimeOut); }

void Orvane::onRequestWritten(QByteArray request) { handleWorkerEvent(WorkerEvent::Written, request); }

void Orvane::handleJobTimeOut()
{
    if (!d->scheduler.noteTimeOut()) {
        qCDebug(lcPolling) << "Time-out without a running job ignored";
        return;
    }
    d->refreshTimer.start(10000);
    d->elapsedTimer.restart();
}

void Orvane::onWorkerSocketDisconnected() { handleWorkerEvent(WorkerEvent::JobEnd); }

void Orvane::handleJobEnd()
{
    if (!d->scheduler.busy()) {
        qCDebug(lcPolling) << "Job end without a running job ignored";
        return;
    }
    d->elapsedTimer.restart();
    d->refreshTimer.start(30000);
    // Whether a read of the device went without its answer: a job of writes and
    // actions alone (their fates say what became of them) is no failed read, and nor is
    // a read whose job the application ended itself before its answer could come (a
    // read-out cancelled, a screen left, a refresh): only a read the device left
    // unanswered counts.
    const bool readUnanswered = d->scheduler.readOnWire() && !d->scheduler.connectionClosing();
    const int jobDevice = d->scheduler.jobDeviceKnown() ? d->scheduler.jobDevice() : cursor();
    // (the device that was asked, while it is still in the list)
    if (readUnanswered && replyBelongsToJobDevice())
        d->noteAnswer(this, jobDevice, DeviceAnswers::NoAnswer);
    emit qmlWorkerDisconnectedSignal(readUnanswered);
    d->killAfterAnswer = false;
    // The connection is gone: a read still unanswered stays queued for the next job; a
    // write or action that was written and not answered is dropped as sent and
    // unconfirmed, whatever ended the job: it is never written again.
    const PollScheduler::State ended = d->scheduler.finishJob();
    if (ended != PollScheduler::State::TimedOut && jobDevice >= 0)
        dropUndeliveredChanges(jobDevice, true);
    // Another device is open alone: the ended job's device is not polled, so a change
    // still queued for it may not wait.
    if (ended != PollScheduler::State::TimedOut && d->stopReadAll && jobDevice >= 0
        && jobDevice != d->selectedDeviceIndex)
        dropUndeliveredChanges(jobDevice, false, true);
    // A device whose change was not confirmed is read again.
    if (ended != PollScheduler::State::TimedOut)
        readAgainAfterFailedChanges();

    switch (ended) {
    case PollScheduler::State::TimedOut:
        if (jobDevice < 0) {
            // The job's device left the list: the time-out is nobody's in the list, and
            // the polling goes on.
            readDevices();
            return;
        }
        // (The cursor is on the job's device while its events are handled.)
        dropUndeliveredChanges(jobDevice);
        readAgainAfterFailedChanges();
        updateDeviceOverview_ConnectionStatus(jobDevice, 1);
        onWorkerSocketTimeout();
        return;
    case PollScheduler::State::Resetting:
        if (indexesSavedDevice(cursor()))
            qCDebug(lcPolling) << "Polling state reset after the job of" << d->deviceSlots.at(cursor()).entry.name;
        resetDeviceStateWorker();
        return;
    case PollScheduler::State::EndingCycle:
        if (!d->stopReadAll && d->deviceSlots.savedCount() > 0) {
            // A write or action queued for the device whose job the refresh timer ended
            // goes out now, with a job of its own, instead of after the pause between
            // cycles; that job's end closes the cycle.
            if (indexesSavedDevice(cursor()) && d->deviceSlots.at(cursor()).entry.deviceIsActive == 1
                && d->scheduler.hasQueuedChange(cursor())) {
                startCycleJobAtCursor();
                if (d->scheduler.busy()) {
                    d->scheduler.stopAtCycleEnd();
                    return;
                }
            }
            d->scheduler.countCycle();
            d->scheduler.setCursor(d->deviceSlots.savedCount() - 1);
        }
        break;
    case PollScheduler::State::Idle:
    case PollScheduler::State::Running:
    case PollScheduler::State::Stopping:
        break;
    }

    if (d->orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindowSaveDeviceData
        || d->orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_HistorySaveToFile) {
        requestExportPageAgain();
        return;
    }

    if (d->stopReadAll
        && (ended == PollScheduler::State::Stopping || ended == PollScheduler::State::EndingCycle)) {
        // The killed job's follow-up read (the extra-state request its state reply
        // queued) does not go out on its own: the new read asks for the state first
        // and then for the extra state again.
        const QByteArray followUp = devicecommands::extraStateRequest();
        for (int i = d->scheduler.indexOfCommand(cursor(), followUp); i >= 0;
             i = d->scheduler.indexOfCommand(cursor(), followUp))
            d->scheduler.removeCommandAt(i);
        // Commands queued for the shown device go out first, on the new job: the read
        // asked for is kept until they are done (that job's end reads the device).
        if (d->scheduler.firstCommandFor(d->selectedDeviceIndex) >= 0)
            d->shownReads->owe(d->selectedDeviceIndex, ReadsOwed::Why::RefreshAsked);
        readDevices();
        return;
    }

    // A command can be queued for the device while its job already closes the
    // connection after the last reply: the job's end is the first moment it can go
    // out. It gets a job of its own now, like a command queued while no job runs,
    // instead of waiting for the device's next turn or the pause between cycles: in
    // single-device mode also a screen's read (the shown device's screen waits for
    // it); while polling, a read left over from the job waits for the next poll.
    if (d->stopReadAll) {
        if (d->scheduler.firstCommandFor(d->selectedDeviceIndex) >= 0)
            readDevices();
        else
            d->shownReads->readIfDue(false);
        return;
    }

    if (startOpenedDeviceJob())
        return;

    if (!indexesSavedDevice(cursor()))
        return;

    if (ended != PollScheduler::State::EndingCycle && d->scheduler.hasQueuedChange(cursor())
        && d->deviceSlots.at(cursor()).entry.deviceIsActive == 1) {
        // The same device once more; the cycle goes on after that job's end.
        startCycleJobAtCursor();
        return;
    }

    if (cursor() == d->deviceSlots.savedCount() - 1) {
        moveCursorsToFirstEnabledDevice();
        return;
    }

    const bool further = firstEnabledDeviceFrom(cursor() + 1) >= 0;
    setNextDeviceToRead();
    if (further)
        startCycleJobAtCursor();
    else if (d->appInactive)
        d->refreshTimer.start(3000000);
}

void Orvane::onWorkerSocketTimeout()
{
    d->oneSecondTimer.start();
    d->refreshTimer.start();

    const int device = cursor();
    const bool hasRecord = indexesDeviceRecord(device);
    int countBefore = 0;
    int reach = 0;
    if (hasRecord) {
        DeviceStruct record = d->deviceSlots.at(device).record;
        countBefore = record.timeOutCounter;
        ++record.timeOutCounter;
        if (record.reachCount > 0 && !d->stopReadAll)
            --record.reachCount;
        d->deviceSlots[device].record = record;
        reach = record.reachCount;
        if (reach <= 1)
            setPerDeviceEntry(&DeviceSlot::wlanStatus, device, reach);
    } else {
        qCDebug(lcPolling) << "Time-out of device" << device << "without a device record";
    }

    if (d->orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindowSaveDeviceData
        || d->orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_HistorySaveToFile) {
        // Goes out with the retry below (or the export's next tick), not at once: a
        // device that refuses every connection is not contacted in a tight loop.
        requestExportPageAgain(false);
    } else if (d->orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_SensorWindow) {
        // The sensor window keeps the chart and the rows of the last reply: a time-out is
        // no reply (the device's silence reaches the screens as its answer), and the
        // stored series stays for the history table and a screen made anew. The poll's
        // timer stops as a sensor-history reply stops it; the retry below asks again.
        d->refreshTimer.stop();
    } else if (hasRecord && device < d->deviceSlots.size()) {
        // Try the other address next: the dynamic-DNS host and the saved address alternate.
        if (d->stopReadAll) {
            if (reach <= 6) {
                d->deviceSlots[device].useDynDns = d->deviceSlots.at(device).useDynDns == 1 ? 0 : 1;
                d->useDynDns = d->deviceSlots.at(device).useDynDns;
            }
        } else {
            // The next attempt, now or in a later cycle, uses the other address.
            d->useDynDns = d->useDynDns == 1 ? 0 : 1;
            d->deviceSlots[device].useDynDns = d->useDynDns;
            if (countBefore < RetriesAtOnce && d->scheduler.failedCycles(device) == 0) {
                // Step back so that the next step polls the same device again.
                d->scheduler.setCursor(device == 0 ? d->deviceSlots.savedCount() : device - 1);
            } else {
                // Given up for this cycle; later cycles try it less and less often.
                DeviceStruct record = d->deviceSlots.at(device).record;
                record.timeOutCounter = 0;
                d->deviceSlots[device].record = record;
                d->scheduler.noteDeviceFailed(device);
                if (indexesSavedDevice(device) && firstEnabledDeviceFrom(device + 1) < 0) {
                    // It was the last enabled device: the cycle ends here, with the
                    // pause between cycles, as after an answer.
                    moveCursorsToFirstEnabledDevice();
                    if (d->appInactive)
                        d->refreshTimer.start(3000000);
                    return;
                }
            }
        }
    }

    if (d->stopReadAll) {
        // The device the user opened is tried again without end, but a device that
        // fails at once (refused, cut) is not contacted faster than a silent one.
        const qint64 wait = d->scheduler.idleTimeoutMs() - d->scheduler.msSinceJobStart();
        if (wait > 0) {
            d->retryTimer.start(int(wait));
            return;
        }
    }
    readDevices();
}

void Orvane::dropUndeliveredChanges(int device, bool sentOnly, bool byUserStep)
{
    bool dropped = false;
    for (int i = 0; i < d->scheduler.queueSize();) {
        const PollScheduler::Command &command = d->scheduler.commands().at(i);
        const devicecommands::Change change = devicecommands::changeOf(command.bytes);
        if (command.device != device || change == devicecommands::Change::None || (sentOnly && !command.written)) {
            ++i;
            continue;
        }
        const bool written = command.written;
        qCDebug(lcPolling) << "Device" << device << (byUserStep ? "is not polled now:" : "did not answer:")
                           << devicecommands::changeKindName(change)
                           << (written ? "written, unanswered" : "never written") << "- dropped, not sent later";
        d->scheduler.removeCommandAt(i, byUserStep ? PollScheduler::Cause::UserStep : PollScheduler::Cause::Device);
        dropped = true;
    }
    if (!dropped)
        return;
    d->keepSocket = false;
    // (Each dropped command's fate, with its cause, is said by the ledger.)
    if (d->scheduler.firstCommandFor(device) < 0)
        emit cmdBufferEmpty();
}

// ---------------------------------------------------------------------------
// Killing, resetting, cycle start

void Orvane::refreshDeviceState()
{
    d->retryTimer.stop();
    d->refreshTimer.start();
    d->restartScreensTick();
    if (d->scheduler.stopToReadAgain()) {
        // The scheduler stays busy until the killed job's end arrives; that end then
        // polls again (single-device mode) or continues the cycle.
        killRunningJob();
    } else {
        readDevices();
    }
}

void Orvane::killRunningJob()
{
    if (d->scheduler.busy() && d->scheduler.changeOnWire()) {
        qCDebug(lcPolling) << "The job ends after the answer to its write or action";
        d->killAfterAnswer = true;
        return;
    }
    emit killWorkerSocket();
}

void Orvane::resetDeviceState()
{
    // The job ends as every job is ended: after the answer to a change on its wire.
    if (d->scheduler.stopToReset())
        killRunningJob();
    else
        resetDeviceStateWorker();
}

void Orvane::resetDeviceStateWorker()
{
    // A pause of all feeders ends before its pauses leave with the queue: it tells
    // them in its result only.
    endFeederRun();
    d->scheduler.clearCommands();
    // A refresh by the user tries every device at once again.
    d->scheduler.forgetAllFailures();
    for (DeviceSlot &slot : d->deviceSlots) {
        slot.record.set(&DeviceStruct::reachCount, 0);
        slot.useDynDns = 1;
        slot.deviceStatus = 0;
        slot.wlanStatus = 0;
    }
    updateChangedOverviewRows();
    d->readAgainAfterReply = true;
    readDevices();
}

void Orvane::beginPollingCycle(bool logCursorMove)
{
    if (!d->stopReadAll && d->deviceSlots.savedCount() > 0) {
        if (d->scheduler.stopAtCycleEnd()) {
            // A job still runs (it is killed below): its end closes the cycle. The cursor
            // stays on that job's device until then, so its replies stay with it.
        } else {
            d->scheduler.countCycle();
            d->scheduler.setCursor(d->deviceSlots.savedCount() - 1);
            if (logCursorMove)
                qCDebug(lcPolling) << "$DeviceReadOutCounter Changed";
        }
    }
    refreshDeviceState();
}

void Orvane::refreshTimerTimeout() { beginPollingCycle(false); }

void Orvane::jobServiceRefreshTimerTimeout() { beginPollingCycle(true); }

void Orvane::setOrvaneWindow(int window)
{
    const auto readsSensorHistory = [](int w) {
        return w == OrvaneEnums::OrvaneQmlWindowEnum_SensorHistoryWindow
            || w == OrvaneEnums::OrvaneQmlWindowEnum_SensorWindow;
    };
    const int previous = d->orvaneWindow;
    const bool askedForHistory = readsSensorHistory(previous);
    d->orvaneWindow = window;
    // Leaving the event history: a page read still queued is not asked for any more. It
    // may be the one on the wire, whose job ends before its answer; it would otherwise
    // stay queued and go out again with the next job.
    if (previous == OrvaneEnums::OrvaneQmlWindowEnum_History && window != previous) {
        for (int i = 0; i < d->scheduler.queueSize();) {
            if (historyEntryOf(d->scheduler.commands().at(i).bytes) >= 0)
                d->scheduler.removeCommandAt(i);
            else
                ++i;
        }
    }
    if (window == OrvaneEnums::OrvaneQmlWindowEnum_SensorHistoryWindow)
        sendSensorDataToHistoryList();
    if (window == OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindow && d->scheduler.busy())
        killRunningJob();
    // A sensor screen opened while another read of the shown device runs: that read is
    // stopped and its end asks for the sensor history at once, instead of the screen
    // waiting (busy) for the next poll. A read that already asks for the history runs on.
    if (!askedForHistory && readsSensorHistory(window) && d->stopReadAll && d->scheduler.stopToReadAgain())
        killRunningJob();
    // The output window opened from the device window shows the output as the device
    // holds it now: the device is read at once (state and extra state, which carries the
    // output's details; the screens are refreshed after the latter) instead of with the
    // next poll. A read that runs already brings them.
    if (window == OrvaneEnums::OrvaneQmlWindowEnum_AktorInfoWindow
        && previous == OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindow && d->stopReadAll && !d->scheduler.busy()) {
        d->readDeviceExtraState = true;
        readDevices();
    }
}

void Orvane::sendAppToBackground(QString text)
{
    Q_UNUSED(text)
    d->appInactive = true;
}

void Orvane::handleAppActiveState(int isInActive)
{
    if (isInActive != 1 && d->appInactive)
        refreshDeviceState();
    d->appInactive = isInActive == 1;
    qCDebug(lcPolling) << "App is inactive: " << (d->appInactive ? "true" : "false");
}
