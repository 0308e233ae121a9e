// Polling cycle: one socket job per enabled device, in list order.
//
// A job talks to the device under the cursor (readOutCounter): it sends the head of the
// command queue or the request the open screen needs, gets the replies of that command
// and of further queued commands on the same connection, and ends when the worker
// reports finished(). The end of a job starts the job of the next enabled device; after
// the last one refreshTimer starts the next cycle.
//
// Rules that keep jobs apart:
// - workerBusy is set when a job is handed to the worker and cleared only when that
//   job's end is handled. A kill does not clear it: the worker reports the end of the
//   killed job, and only then can the next job start.
// - Worker signals are handled one at a time, in the order they were emitted.
// - Queued commands carry the device they are meant for, and a job sends only those of
//   its own device, oldest first. A command whose job failed stays queued for the next
//   job of its device (the retry after a time-out, or the next cycle); jobs for other
//   devices pass it by. A command is dropped, with a debug line, only when its device is
//   no longer in the list; a reset of the polling state and the screens' clearing empty
//   the whole queue.
#include "orvane.h"
#include "orvanelog.h"

#include <QDebug>
#include <QTimer>

#include "devicecommands.h"
#include "inputcheck.h"
#include "tcpworker.h"

using DeviceCommands::historyRequest;

// ---------------------------------------------------------------------------
// Small helpers

bool Orvane::indexesSavedDevice(int index) const
{
    return index >= 0 && index < deviceSettingsList.size();
}

bool Orvane::indexesDeviceRecord(int index) const
{
    return index >= 0 && index < deviceStructList.size();
}

QString Orvane::savedPortTextOf(int index) const
{
    return indexesSavedDevice(index) ? deviceSettingsList.at(index).port : QStringLiteral("30000");
}

int Orvane::deviceSlotsInUse() const
{
    return qMax(qMax(int(DeviceSlotCount), int(deviceSettingsList.size())), int(deviceStructList.size()));
}

void Orvane::setPerDeviceEntry(QList<int> &list, int index, int value)
{
    if (index < 0 || index >= deviceSlotsInUse()) {
        qCDebug(lcPolling) << "Per-device entry" << index << "out of range";
        return;
    }
    while (list.size() <= index)
        list.append(0);
    list[index] = value;
}

int Orvane::firstQueuedCommandFor(int device) const
{
    for (int i = 0; i < cmdBuffer.size(); ++i)
        if (cmdBufferDevice.value(i, -1) == device)
            return i;
    return -1;
}

void Orvane::removeQueuedCommandAt(int index)
{
    if (index < 0 || index >= cmdBuffer.size())
        return;
    if (index == 0) {
        removeCommandHead();
        return;
    }
    // The device tags and identities run parallel to the commands; all lose the same entry.
    syncCommandSerials();
    cmdBuffer.removeAt(index);
    if (index < cmdBufferDevice.size())
        cmdBufferDevice.removeAt(index);
    cmdBufferSerial.removeAt(index);
}

void Orvane::dropCommandsOfMissingDevices()
{
    const bool hadCommands = !cmdBuffer.isEmpty();
    for (int i = int(cmdBuffer.size()) - 1; i >= 0; --i) {
        const int device = cmdBufferDevice.value(i, -1);
        if (!indexesSavedDevice(device)) {
            qCDebug(lcPolling) << "Queued command dropped: device" << device << "is not in the list";
            removeQueuedCommandAt(i);
        }
    }
    if (hadCommands && cmdBuffer.isEmpty())
        emit cmdBufferEmpty();
}

void Orvane::moveCursorsToFirstEnabledDevice()
{
    const int first = firstEnabledDeviceFrom(0);
    if (first >= 0) {
        readOutCounter = first;
        selectedDeviceIndex = first;
    }
}

// ---------------------------------------------------------------------------
// Worker signals, one at a time

void Orvane::handleWorkerEvent(WorkerEvent kind, const QByteArray &reply)
{
    if (workerEventDepth > 0) {
        // Another worker signal is still being handled (its handler let the event loop
        // run): this one waits until that handler has returned.
        pendingWorkerEvents.append(PendingWorkerEvent{ kind, reply });
        return;
    }
    ++workerEventDepth;
    runWorkerEvent(kind, reply);
    while (!pendingWorkerEvents.isEmpty()) {
        const PendingWorkerEvent event = pendingWorkerEvents.takeFirst();
        runWorkerEvent(event.kind, event.reply);
    }
    --workerEventDepth;
}

void Orvane::runWorkerEvent(WorkerEvent kind, const QByteArray &reply)
{
    switch (kind) {
    case WorkerEvent::Answer: dispatchReply(reply); break;
    case WorkerEvent::TimeOut: handleJobTimeOut(); break;
    case WorkerEvent::JobEnd: handleJobEnd(); break;
    }
}

// ---------------------------------------------------------------------------
// Starting jobs

void Orvane::readDevices()
{
    if (deviceSettingsList.isEmpty() || workerBusy)
        return;

    if (stopReadAll) {
        readAgainAfterReply = false;
        if (!indexesSavedDevice(selectedDeviceIndex)) {
            qCDebug(lcPolling) << "readDevices: selected device" << selectedDeviceIndex << "is not in the list";
            return;
        }
        readOutCounter = selectedDeviceIndex;
        if (readOutCounter < useDynDnsList.size())
            useDynDns = useDynDnsList.at(readOutCounter);
        QString address = getIPAddressToRead();
        if (address.size() < 5)
            address = deviceSettingsList.at(readOutCounter).ipaddress;
        ReadStatusCmd(address, savedPortTextOf(readOutCounter));
        return;
    }

    if (readAgainAfterReply) {
        readAgainAfterReply = false;
        if (feederPausePending) {
            readOutCounter = 0;
            feederPausePending = checkWeitererFeederPausieren();
        } else {
            readOutCounter = int(deviceSettingsList.size());
            selectedDeviceIndex = 0;
            useDynDns = 0;
            setNextDeviceToRead();
        }
    } else {
        setNextDeviceToRead();
    }
    startCycleJobAtCursor();
}

void Orvane::startCycleJobAtCursor()
{
    for (int guard = 0; guard <= deviceSettingsList.size(); ++guard) {
        if (!indexesSavedDevice(readOutCounter)
            || deviceSettingsList.at(readOutCounter).deviceIsActive != 1)
            return;
        const QString address = getIPAddressToRead();
        const DeviceConnEntry &saved = deviceSettingsList.at(readOutCounter);
        const bool sendable = inputcheck::pinRefusal(saved.pin).isEmpty()
            && inputcheck::portNumber(saved.port) != 0;
        if (address.size() >= 6 && sendable) {
            ReadStatusCmd(address, savedPortTextOf(readOutCounter));
            return;
        }
        if (sendable)
            qCDebug(lcPolling) << "Device" << readOutCounter << "skipped: its address is too short to contact";
        else
            qCDebug(lcPolling) << "Device" << readOutCounter << "skipped: its stored PIN or port is refused";
        if (indexesDeviceRecord(readOutCounter))
            setPerDeviceEntry(deviceWlanStatusList, readOutCounter, 0);
        updateDeviceOverview_ConnectionStatus(readOutCounter, 1);
        const bool further = firstEnabledDeviceFrom(readOutCounter + 1) >= 0;
        setNextDeviceToRead();
        if (!further) {
            // The cursor wrapped to the first enabled device: the cycle has ended.
            if (appInactive)
                refreshTimer->start(3000000);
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
    const int queued = firstQueuedCommandFor(readOutCounter);

    if (!indexesDeviceRecord(readOutCounter)) {
        // More saved devices than device slots: no record to fill, read register 0 only.
        currentPayload = DeviceCommands::registerZeroProbe();
        appendCommand(currentPayload, readOutCounter);
    } else if (queued >= 0) {
        updateDeviceOverview_ConnectionStatus(readOutCounter, 0);
        refreshTimer->start();
        currentPayload = cmdBuffer.at(queued);  // stays queued until its reply
    } else if (orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_SensorHistoryWindow
               || orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_SensorWindow) {
        currentPayload = DeviceCommands::sensorHistoryRequest(sensorSteckplatzToRead, sensorReadDauer);
        refreshTimer->start(30000);
        appendCommand(currentPayload, readOutCounter);
    } else if (orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_History) {
        currentPayload = historyRequest(historyAddress);
        appendCommand(currentPayload, readOutCounter);
    } else if (orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_AktorInfoWindowReadTimerTable) {
        currentPayload = DeviceCommands::timerTableRequest();
        appendCommand(currentPayload, readOutCounter);
    } else if (!feederPausePending) {
        currentPayload = DeviceCommands::stateRequest();
        appendCommand(currentPayload, readOutCounter);
        if (deviceStructList.at(readOutCounter).reachCount == 0)
            updateDeviceOverview_ConnectionStatus(readOutCounter, 0);
    } else {
        // Pause-all-feeders run: the command goes to the next feeder device.
        feederPausePending = checkWeitererFeederPausieren();
        if (!indexesSavedDevice(readOutCounter)) {
            qCDebug(lcPolling) << "Feeder pause: device" << readOutCounter << "is not in the list";
            return;
        }
        appendCommand(pendingFeederCmd, readOutCounter);
        // Commands that already wait for that device go first.
        currentPayload = cmdBuffer.at(firstQueuedCommandFor(readOutCounter));
        address = getIPAddressToRead();
        port = savedPortTextOf(readOutCounter).toInt(&ok, 10);
        if (!ok)
            port = 0;
    }

    // Reachability: a device that stops answering counts down at every poll start.
    if (indexesDeviceRecord(readOutCounter)) {
        DeviceStruct device = deviceStructList.at(readOutCounter);
        if (device.reachCount > 0 && !stopReadAll) {
            --device.reachCount;
            deviceStructList[readOutCounter] = device;
        }
        if (device.reachCount <= 1)
            setPerDeviceEntry(deviceWlanStatusList, readOutCounter, device.reachCount);
    }

    emit startReadingSignal();

    QString pin =
        indexesSavedDevice(readOutCounter) ? deviceSettingsList.at(readOutCounter).pin : QString();
    if (!inputcheck::pinRefusal(pin).isEmpty() || (indexesSavedDevice(readOutCounter)
            && inputcheck::portNumber(savedPortTextOf(readOutCounter)) == 0)) {
        // A stored PIN or port that could not be saved today (an older store):
        // the device is never contacted and its job fails like an unreachable one.
        qCDebug(lcPolling) << "Device" << readOutCounter << "not contacted: its stored PIN or port is refused";
        pin.clear();
        port = 0;
    }
    const QString pinBlock = DeviceCommands::pinBlock(pin);

    if (!workerBusy)
        handOverJob(currentPayload, pinBlock, address, port);
}

void Orvane::handOverJob(const QByteArray &payload, const QString &pinBlock,
                         const QString &address, int port)
{
    workerBusy = true;
    socketTimedOut = false;
    ++jobGeneration;
    jobDeviceKnown = true;
    jobDeviceIndex = readOutCounter;
    jobDeviceName = indexesSavedDevice(readOutCounter) ? deviceSettingsList.at(readOutCounter).name
                                                       : QString();
    // The job writes one of the device's queued commands first.
    int queued = -1;
    for (int i = 0; i < cmdBuffer.size() && queued < 0; ++i)
        if (cmdBufferDevice.value(i, -1) == readOutCounter && cmdBuffer.at(i) == payload)
            queued = i;
    markOnWire(payload, queued);

    WorkerJob job;
    job.payload = payload;
    job.pinBlock = pinBlock.toUtf8();
    job.address = address;
    job.port = port;
    job.generation = jobGeneration;
    scheduler.handOver(std::move(job));
    emit startWorkerSignal();

    elapsedTimer->restart();
    refreshTimer->start();
}

void Orvane::sendDataFromSocketBuffer()
{
    const int queued = firstQueuedCommandFor(readOutCounter);
    if (queued < 0)
        return;
    refreshTimer->start();
    currentPayload = cmdBuffer.at(queued);
    if (workerBusy)
        markOnWire(currentPayload, queued);
    emit emit_PayloadToWorker(currentPayload);
}

// ---------------------------------------------------------------------------
// Time-outs and job ends

void Orvane::onSocketTimeOut() { handleWorkerEvent(WorkerEvent::TimeOut); }

void Orvane::handleJobTimeOut()
{
    if (!workerBusy) {
        qCDebug(lcPolling) << "Time-out without a running job ignored";
        return;
    }
    socketTimedOut = true;
    refreshTimer->start(10000);
    elapsedTimer->restart();
}

void Orvane::onWorkerSocketDisconnected() { handleWorkerEvent(WorkerEvent::JobEnd); }

void Orvane::handleJobEnd()
{
    if (!workerBusy) {
        qCDebug(lcPolling) << "Job end without a running job ignored";
        return;
    }
    elapsedTimer->restart();
    refreshTimer->start(30000);
    emit qmlWorkerDisconnectedSignal();
    workerBusy = false;
    jobDeviceKnown = false;
    // The connection is gone: a request still unanswered stays queued for the next job.
    clearOnWire();

    if (socketTimedOut) {
        socketTimedOut = false;
        cycleEndAtJobEnd = false;
        updateDeviceOverview_ConnectionStatus(readOutCounter, 1);
        onWorkerSocketTimeout();
        return;
    }

    if (WorkerWhatToDo & 1) {
        if (indexesSavedDevice(readOutCounter))
            qCDebug(lcPolling) << "WorkerWhatToDo_ResetDeviceState - Client disconnected "
                     << deviceSettingsList.at(readOutCounter).name;
        WorkerWhatToDo &= ~1;
        cycleEndAtJobEnd = false;
        resetDeviceStateWorker();
        return;
    }

    if (cycleEndAtJobEnd) {
        cycleEndAtJobEnd = false;
        if (!stopReadAll && !deviceSettingsList.isEmpty())
            readOutCounter = int(deviceSettingsList.size()) - 1;
    }

    if (orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindowSaveDeviceData
        || orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_HistorySaveToFile) {
        requestExportPageAgain();
        return;
    }

    if (stopReadAll && (WorkerWhatToDo & 4)) {
        WorkerWhatToDo &= ~4;
        // The killed job's follow-up read (the extra-state request its state reply
        // queued) does not go out on its own: the new read asks for the state first
        // and then for the extra state again.
        for (int i = int(cmdBuffer.size()) - 1; i >= 0; --i)
            if (cmdBufferDevice.value(i, -1) == readOutCounter
                && cmdBuffer.at(i) == DeviceCommands::extraStateRequest())
                removeQueuedCommandAt(i);
        readDevices();
        return;
    }

    if (!indexesSavedDevice(readOutCounter))
        return;

    if (readOutCounter == deviceSettingsList.size() - 1) {
        if (!stopReadAll)
            moveCursorsToFirstEnabledDevice();
        return;
    }

    if (stopReadAll)
        return;

    const bool further = firstEnabledDeviceFrom(readOutCounter + 1) >= 0;
    setNextDeviceToRead();
    if (further)
        startCycleJobAtCursor();
    else if (appInactive)
        refreshTimer->start(3000000);
}

void Orvane::requestExportPageAgain()
{
    // Only while an export still reads pages: a finished export (also one whose range
    // wraps around the log's end) asks for nothing more.
    if (!saveDataRunning || pageReadStart < 1
        || (pageReadAddress >= pageReadEnd && pageReadEnd > pageReadStart))
        return;
    refreshTimer->start(2000);
    if (orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindowSaveDeviceData) {
        SendSocketActionCmd(OrvaneEnums::WlanDoActionEnum_GetSensorDataPage, pageReadAddress);
    } else {
        currentPayload = historyRequest(pageReadAddress);
        appendCommand(currentPayload, readOutCounter);
    }
}

void Orvane::onWorkerSocketTimeout()
{
    oneSecondTimer->start();
    refreshTimer->start();

    const int device = readOutCounter;
    const bool hasRecord = indexesDeviceRecord(device);
    int countBefore = 0;
    int reach = 0;
    if (hasRecord) {
        DeviceStruct record = deviceStructList.at(device);
        countBefore = record.timeOutCounter;
        ++record.timeOutCounter;
        if (record.reachCount > 0 && !stopReadAll)
            --record.reachCount;
        deviceStructList[device] = record;
        reach = record.reachCount;
        if (reach <= 1)
            setPerDeviceEntry(deviceWlanStatusList, device, reach);
    } else {
        qCDebug(lcPolling) << "Time-out of device" << device << "without a device record";
    }

    if (orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindowSaveDeviceData
        || orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_HistorySaveToFile) {
        requestExportPageAgain();
    } else if (orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_SensorWindow) {
        ProcessSensorDataMessage(QByteArray());
    } else if (hasRecord && device < useDynDnsList.size()) {
        // Try the other address next: the dynamic-DNS host and the saved address alternate.
        if (stopReadAll) {
            if (reach <= 6) {
                useDynDnsList[device] = useDynDnsList.at(device) == 1 ? 0 : 1;
                useDynDns = useDynDnsList.at(device);
            }
        } else {
            useDynDns = useDynDns == 1 ? 0 : 1;
            useDynDnsList[device] = useDynDns;
            if (countBefore > 4) {
                // Given up for this cycle: next time start with the host again.
                useDynDnsList[device] = 1;
                DeviceStruct record = deviceStructList.at(device);
                record.timeOutCounter = 0;
                deviceStructList[device] = record;
            } else {
                // Step back so that the next step polls the same device again.
                readOutCounter = device == 0 ? int(deviceSettingsList.size()) : device - 1;
            }
        }
    }

    readDevices();
}

// ---------------------------------------------------------------------------
// Killing, resetting, cycle start

void Orvane::refreshDeviceState()
{
    refreshTimer->start();
    qmlRefreshTimer->start(30000);
    if (workerBusy) {
        // The busy flag stays set until the killed job's end arrives; that end then polls
        // again (single-device mode) or continues the cycle.
        WorkerWhatToDo = 4;
        emit killWorkerSocket();
    } else {
        readDevices();
    }
}

void Orvane::resetDeviceState()
{
    if (workerBusy) {
        WorkerWhatToDo |= 1;
        emit killWorkerSocket();
    } else {
        resetDeviceStateWorker();
    }
}

void Orvane::resetDeviceStateWorker()
{
    while (!cmdBuffer.isEmpty())
        removeCommandHead();
    for (DeviceStruct &record : deviceStructList)
        record.reachCount = 0;
    useDynDnsList.fill(1);
    deviceStatusList.fill(0);
    deviceWlanStatusList = QList<int>(DeviceSlotCount, 0);
    updateChangedOverviewRows();
    readAgainAfterReply = true;
    readDevices();
}

void Orvane::beginPollingCycle(bool logCursorMove)
{
    if (!stopReadAll && !deviceSettingsList.isEmpty()) {
        if (workerBusy) {
            // A job still runs (it is killed below): its end closes the cycle. The cursor
            // stays on that job's device until then, so its replies stay with it.
            cycleEndAtJobEnd = true;
        } else {
            readOutCounter = int(deviceSettingsList.size()) - 1;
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
    orvaneWindow = window;
    if (window == OrvaneEnums::OrvaneQmlWindowEnum_SensorHistoryWindow)
        sendSensorDataToHistoryList();
    if (window == OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindow && workerBusy)
        emit killWorkerSocket();
}

void Orvane::sendAppToBackground(QString text)
{
    Q_UNUSED(text)
    appInactive = true;
}

void Orvane::handleAppActiveState(int isInActive)
{
    if (isInActive != 1 && appInactive)
        refreshDeviceState();
    appInactive = isInActive == 1;
    qCDebug(lcPolling) << "App is inactive: " << (appInactive ? "true" : "false");
}
