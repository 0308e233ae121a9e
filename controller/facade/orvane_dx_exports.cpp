// CSV read-outs of the device's measurement log (window 22) and event history
// (window 16): the start, one step per device reply or silent second, and the end.
// The read-out's own state is the ReadoutJob's; this is its side towards the device
// and the screens.
#include "orvane_p.h"
#include "orvanelog.h"

#include <QDebug>
#include <QTimer>

#include "devicecommands.h"
#include "readoutjob.h"

namespace {
constexpr int DataWindow = OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindowSaveDeviceData;
constexpr int HistoryWindow = OrvaneEnums::OrvaneQmlWindowEnum_HistorySaveToFile;
const QString kEndText = QStringLiteral(" ");

// The one-second tick hands the processors a message of one blank.
bool isTick(const QByteArray &message) { return message.trimmed().isEmpty(); }
} // namespace

void Orvane::refuseExport(const char *reason)
{
    qCDebug(lcExchange) << "Export abgelehnt:" << reason;
    // The screens say why nothing is read.
    emit inputRefused(QStringLiteral("export"), QString::fromLatin1(reason));
    // The screens open their progress popup after the start call returns; the end
    // report follows once they have, so the popup closes again.
    QTimer::singleShot(0, this, [this]() { emit refreshSaveDataProgressbar(101, kEndText); });
}

void Orvane::startReadDeviceData(QString fileURL, int daysToRead)
{
    // The read-out is the opened device's: its address, type and PIN, whatever device
    // the polling reads next.
    const int device = openedDevice();
    const bool onDevice = indexesDeviceRecord(device);
    const int writeAddress = onDevice ? d->deviceSlots.at(device).logWriteAddress : -1;
    if (const char *refusal = d->readout->prepareLog(fileURL, liveRecordingPaths(), daysToRead, onDevice, writeAddress))
        return refuseExport(refusal);
    endCancelledExport();
    if (!d->readout->beginLog(daysToRead, writeAddress, d->deviceSlots.at(device).record->deviceType))
        return refuseExport("unwritable");
    d->orvaneWindow = DataWindow;

    d->saveDataRunning = true;
    d->oneSecondTimer.start(1000);
    SendSocketActionCmd(OrvaneEnums::WlanDoActionEnum_GetSensorDataPage, d->readout->start());
}

int Orvane::answeredExportAddress(bool reply, int (*addressOf)(const QByteArray &))
{
    if (!reply)
        return -1;
    // Without a request on record (a processor called directly) the reply counts as
    // the answer for the current address.
    const int address = d->scheduler.requestOnWire() ? addressOf(d->scheduler.payloadOnWire()) : d->readout->address();
    d->scheduler.clearOnWire();
    return address;
}

void Orvane::requestExportAddress(const QByteArray &request)
{
    d->currentPayload = request;
    // A job that is to end (killed once the answer to its change is in, or closing)
    // writes nothing more: its end would cut the page. The request waits in the queue
    // for the device's next job.
    // So does the request while the running job is another device's: its connection
    // never carries a page request of the opened device.
    if (d->scheduler.busy()
        && (d->killAfterAnswer || d->scheduler.connectionClosing() || connectionDevice() != openedDevice())) {
        requestExportPageAgain(false);
        return;
    }
    // One request at a time: a second one for the same address would bring a second
    // answer, taken for the next page. A device that does not answer is retried by
    // the job's time-out (requestExportPageAgain).
    if (d->scheduler.busy())
        d->scheduler.markOnWire(d->currentPayload, -1);
    emit emit_PayloadToWorker(d->currentPayload);
    d->refreshTimer.start(60000);
}

void Orvane::requestExportPageAgain(bool withJob)
{
    // Only while an export still reads pages: a finished or cancelled export asks for
    // nothing more.
    if (!d->saveDataRunning || d->readout->kind() == ReadoutJob::Kind::None || d->readout->complete())
        return;
    // The opened device's read-out; none opened (a list edit removed it): nothing more
    // is asked, and nothing is said here (the read-out's own silence tells it).
    const int device = openedDevice();
    if (!indexesDeviceRecord(device))
        return;
    d->refreshTimer.start(2000);
    // Queued once only: a second copy would be a second request for the same page.
    const QByteArray request = d->readout->request();
    if (d->scheduler.indexOfCommand(device, request) < 0) {
        if (!withJob) {
            appendCommand(request, device);
            return;
        }
        // Like a command the user gives: with no job running it gets one at once.
        if (d->readout->kind() == ReadoutJob::Kind::Log)
            queueAction(device, OrvaneEnums::WlanDoActionEnum_GetSensorDataPage, d->readout->address());
        else
            queueCommand(device, request);
    } else if (withJob && !d->scheduler.busy()) {
        // Queued while the last job was closing its connection: it never went out.
        readDevices();
    }
}

void Orvane::continueExport(bool reply, bool askAgain)
{
    if (d->readout->complete()) {
        finishExport(d->readout->cancelled());
        return;
    }
    if (askAgain)
        requestExportAddress(d->readout->request());
    else if (!reply && !d->scheduler.busy())
        requestExportPageAgain();   // no job runs: nothing else would ask again
}

void Orvane::ProcessSaveDataMessage(QByteArray ReceivedMessage)
{
    d->oneSecondTimer.start(1000);
    if (d->readout->kind() != ReadoutJob::Kind::Log)
        return;   // no export runs (or it has ended): nothing to repeat
    const bool reply = !isTick(ReceivedMessage);
    const int answered = answeredExportAddress(reply, devicecommands::logPageAddressOf);
    // A reply to another command (one queued before the export) or a silent second
    // while the page request is still owed asks for nothing.
    const bool askAgain = reply ? answered >= 0 : !d->scheduler.requestOnWire() && d->scheduler.busy();
    // The two fields a page needs, read in place (a page must not copy the whole record).
    const int device = openedDevice();
    const bool onDevice = indexesDeviceRecord(device);
    const auto firmware = onDevice ? d->deviceSlots.at(device).record->fw : DeviceStruct().fw;
    const auto airPressure =
        onDevice ? d->deviceSlots.at(device).record->sensorValue1[6] : DeviceStruct().sensorValue1[6];
    const ReadoutJob::Step step = d->readout->takeLogPage(ReceivedMessage, answered, firmware, d->sensorReadEinheit,
                                                       airPressure, QDateTime::currentSecsSinceEpoch());
    if (step.progress)
        emit refreshSaveDataProgressbar(step.percent, step.remaining);
    continueExport(reply, askAgain);
}

void Orvane::startReadDeviceHistory(QString fileURL, int entriesToRead)
{
    const int device = openedDevice();
    const bool onDevice = indexesDeviceRecord(device) && indexesSavedDevice(device);
    if (const char *refusal = d->readout->prepareHistory(fileURL, liveRecordingPaths(), entriesToRead, onDevice))
        return refuseExport(refusal);
    endCancelledExport();
    if (!d->readout->beginHistory(entriesToRead))
        return refuseExport("unwritable");
    d->orvaneWindow = HistoryWindow;

    d->saveDataRunning = true;
    d->currentPayload = d->readout->request();
    emit startReadingSignal();
    d->oneSecondTimer.start(1000);
    // Queued for the opened device: it goes out on that device's running job after its
    // reply, or on a job of its own (a job of another device passes it by; its end asks
    // for the page again).
    if (d->scheduler.busy())
        appendCommand(d->currentPayload, device);
    else
        queueCommand(device, d->currentPayload);
}

void Orvane::ProcessSaveHistoryMessage(QByteArray ReceivedMessage)
{
    d->oneSecondTimer.start(1000);
    if (d->readout->kind() != ReadoutJob::Kind::History)
        return;
    const bool reply = !isTick(ReceivedMessage);
    const int answered = answeredExportAddress(reply, devicecommands::historyEntryOf);
    const bool askAgain = reply ? answered >= 0 : !d->scheduler.requestOnWire() && d->scheduler.busy();
    static const DeviceStruct noDevice;
    const int opened = openedDevice();
    const DeviceStruct &device = indexesDeviceRecord(opened) ? d->deviceSlots.at(opened).record.get() : noDevice;
    const ReadoutJob::Step step = d->readout->takeHistoryBlock(ReceivedMessage, answered, d->appLanguage, device);
    if (step.progress)
        emit refreshSaveDataProgressbar(step.percent, step.remaining);
    continueExport(reply, askAgain);
}

bool Orvane::endExportFile(bool cancelled)
{
    d->saveDataRunning = false;
    return d->readout->end(cancelled);
}

void Orvane::endCancelledExport()
{
    if (d->readout->endCancelled())
        d->saveDataRunning = false;
}

void Orvane::finishExport(bool cancelled)
{
    // The file is complete before anyone hears of the end.
    if (!endExportFile(cancelled) && !cancelled) {
        // The read lines could not be put in place (the folder went, the disk is full):
        // the user hears of it; an earlier file of the name stays as it was.
        qCDebug(lcExchange) << "Export: Datei nicht fertig geschrieben" << d->readout->fileName();
        emit inputRefused(QStringLiteral("export"), QStringLiteral("unwritable"));
    }
    emit refreshSaveDataProgressbar(101, kEndText);
    emit emit_disconnectWorkerSocket();
    emit okReceived();
    d->refreshTimer.start(6000);
}

void Orvane::oneSecondTimerTimeout()
{
    const ReadoutJob::Kind kind = d->readout->kind();
    if (d->orvaneWindow == DataWindow && kind == ReadoutJob::Kind::Log) {
        ProcessSaveDataMessage(QByteArray(" "));
        qCDebug(lcExchange) << "refreshTimerTimeout from Save Data";
    } else if (d->orvaneWindow == HistoryWindow && kind == ReadoutJob::Kind::History) {
        ProcessSaveHistoryMessage(QByteArray(" "));
        qCDebug(lcExchange) << "refreshTimerTimeout from Save Data";
    } else if (kind != ReadoutJob::Kind::None) {
        // The screens left the export (the cancel button announces the device window
        // first): end it here, once.
        qCDebug(lcExchange) << "Export abgebrochen";
        finishExport(true);
    }
    autoDeviceSettingBackup();
}
