// CSV exports of the device's measurement log (window 22) and event history
// (window 16): the start, one step per device reply or silent second, and the end.
#include "orvane.h"
#include "orvanelog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "csvformat.h"
#include "devicecommands.h"
#include "eventtexts.h"
#include "exportfile.h"
#include "exportpaths.h"
#include "historyexport.h"
#include "logpage.h"
#include "logpagecsv.h"
#include "replyroute.h"
#include "safepath.h"

namespace {
constexpr int DataWindow = OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindowSaveDeviceData;
constexpr int HistoryWindow = OrvaneEnums::OrvaneQmlWindowEnum_HistorySaveToFile;
constexpr int MaxHistoryBlocks = 100000;
const QString kEndText = QStringLiteral(" ");

using DeviceCommands::historyRequest;
using DeviceCommands::logPageRequest;

// The local clock of the running data export: the zone's offset is looked up once per
// hour of records, not once per record (the controller lives on the GUI thread).
logpage::LocalClock &exportClock()
{
    static logpage::LocalClock clock;
    return clock;
}

// The one-second tick hands the processors a message of one blank.
bool isTick(const QByteArray &message) { return message.trimmed().isEmpty(); }
} // namespace

bool Orvane::setExportFile(const QString &fileURL)
{
    const QFileInfo file(exportpaths::localPathFromUrl(fileURL));
    if (file.filePath().isEmpty() || !file.absoluteDir().exists()
        || safeChildPath(file.absolutePath(), file.fileName()).isEmpty())
        return false;
    // A file the live recording writes is never replaced by a read-out.
    if (exportpaths::saveTarget(file.filePath(), liveRecordingPaths()) == exportpaths::SaveTarget::Recording)
        return false;
    exportFolderPath = file.absolutePath();
    exportFileName = file.fileName();
    return true;
}

void Orvane::refuseExport(const char *reason)
{
    qCDebug(lcExchange) << "Export abgelehnt:" << reason;
    // The screens say why nothing is read.
    emit inputRefused(QStringLiteral("export"), QString::fromLatin1(reason));
    // The screens open their progress popup after the start call returns; the end
    // report follows once they have, so the popup closes again.
    QTimer::singleShot(0, this, [this]() { emit refreshSaveDataProgressbar(101, kEndText); });
}

bool Orvane::appendExportLines(const QStringList &lines)
{
    if (lines.isEmpty())
        return true;
    if (!exportFile.append(lines)) {
        qCDebug(lcExchange) << "Export: Datei nicht geschrieben" << exportFileName;
        return false;
    }
    return true;
}

void Orvane::startReadDeviceData(QString fileURL, int daysToRead)
{
    if (daysToRead < 1 || daysToRead > logpage::MaxDays)
        return refuseExport("count");
    if (cursor() < 0 || cursor() >= deviceSlots.size())
        return refuseExport("device");
    const int writeAddress = deviceSlots.at(cursor()).logWriteAddress;
    if (!logpage::isRingAddress(writeAddress))
        return refuseExport("noWriteAddress");
    if (!setExportFile(fileURL))
        return refuseExport("file");
    const DeviceStruct device = deviceSlots.at(cursor()).record;
    endCancelledExport();
    if (!exportFile.open(exportFolderPath + QLatin1Char('/') + exportFileName,
                         csvformat::logExportHeader(device.deviceType)))
        return refuseExport("unwritable");
    orvaneWindow = DataWindow;

    saveDataRunning = true;
    exportKind = DataWindow;
    pageReadEnd = logpage::alignedEnd(writeAddress);
    pageReadStart = logpage::startAddress(pageReadEnd, daysToRead);
    pageReadAddress = pageReadStart;
    pageReadCounter = 0;
    exportClock() = logpage::LocalClock();
    oneSecondTimer.start(1000);
    SendSocketActionCmd(OrvaneEnums::WlanDoActionEnum_GetSensorDataPage, pageReadStart);
}

int Orvane::answeredExportAddress(bool reply, int (*addressOf)(const QByteArray &))
{
    if (!reply)
        return -1;
    // Without a request on record (a processor called directly) the reply counts as
    // the answer for the current address.
    const int address = scheduler.requestOnWire() ? addressOf(scheduler.payloadOnWire()) : pageReadAddress;
    scheduler.clearOnWire();
    return address;
}

void Orvane::requestExportAddress(const QByteArray &request)
{
    currentPayload = request;
    // One request at a time: a second one for the same address would bring a second
    // answer, taken for the next page. A device that does not answer is retried by
    // the job's time-out (requestExportPageAgain).
    if (scheduler.busy())
        scheduler.markOnWire(currentPayload, -1);
    emit emit_PayloadToWorker(currentPayload);
    refreshTimer.start(60000);
}

bool Orvane::exportPagesComplete() const
{
    if (exportKind == DataWindow)
        return logpage::isComplete(pageReadAddress, pageReadStart, pageReadEnd);
    return pageReadStart < 0
        || (pageReadAddress >= pageReadEnd * historyexport::EntriesPerBlock && pageReadEnd > pageReadStart);
}

void Orvane::requestExportPageAgain(bool withJob)
{
    // Only while an export still reads pages: a finished or cancelled export asks for
    // nothing more.
    if (!saveDataRunning || exportKind == 0 || exportPagesComplete())
        return;
    const int device = commandDevice("requestExportPageAgain");
    if (device < 0)
        return;
    refreshTimer.start(2000);
    // Queued once only: a second copy would be a second request for the same page.
    const QByteArray request =
        exportKind == DataWindow ? logPageRequest(pageReadAddress) : historyRequest(pageReadAddress);
    if (scheduler.indexOfCommand(device, request) < 0) {
        if (!withJob) {
            appendCommand(request, device);
            return;
        }
        // Like a command the user gives: with no job running it gets one at once.
        if (exportKind == DataWindow)
            queueAction(device, OrvaneEnums::WlanDoActionEnum_GetSensorDataPage, pageReadAddress);
        else
            queueCommand(device, request);
    } else if (withJob && !scheduler.busy()) {
        // Queued while the last job was closing its connection: it never went out.
        readDevices();
    }
}

void Orvane::ProcessSaveDataMessage(QByteArray ReceivedMessage)
{
    oneSecondTimer.start(1000);
    if (exportKind != DataWindow)
        return;   // no export runs (or it has ended): nothing to repeat
    const bool reply = !isTick(ReceivedMessage);
    const int answered = answeredExportAddress(reply, DeviceCommands::logPageAddressOf);
    // A reply to another command (one queued before the export) or a silent second
    // while the page request is still owed asks for nothing.
    const bool askAgain = reply ? answered >= 0 : !scheduler.requestOnWire() && scheduler.busy();
    // The two fields a page needs, read in place (a page must not copy the whole record).
    const bool onDevice = cursor() >= 0 && cursor() < deviceSlots.size();
    const auto firmware = onDevice ? deviceSlots.at(cursor()).record->fw : DeviceStruct().fw;
    const auto airPressure =
        onDevice ? deviceSlots.at(cursor()).record->sensorValue1[6] : DeviceStruct().sensorValue1[6];

    // A page reply carries its records after "SP"; an acknowledgement without them
    // (a command queued before the export) is no page and must not move the cursor.
    const bool pageReply = (ReceivedMessage.contains("$OK$") || ReceivedMessage.contains("$ROOK$"))
        && ReceivedMessage.contains("SP");
    if (pageReply && answered != pageReadAddress) {
        qCDebug(lcExchange) << "Export: page reply for address" << answered << "dropped, expected" << pageReadAddress;
    } else if (pageReply) {
        const logpage::PageResult page =
            logpage::decodePage(logpage::pageData(ReceivedMessage), firmware, QDateTime::currentSecsSinceEpoch(),
                                sensorReadEinheit, airPressure, exportClock());
        appendExportLines(page.lines);
        pageReadAddress = logpage::advance(pageReadAddress, page.emptyRun ? 2 : 1, firmware);
        ++pageReadCounter;
        if (pageReadStart >= 0) {
            const logpage::Progress p = logpage::progress(pageReadAddress, pageReadStart, pageReadEnd, firmware);
            emit refreshSaveDataProgressbar(p.percent, p.remaining);
        }
    }
    if (exportPagesComplete()) {
        finishExport(pageReadStart < 0);
        return;
    }
    if (askAgain)
        requestExportAddress(logPageRequest(pageReadAddress));
    else if (!reply && !scheduler.busy())
        requestExportPageAgain();   // no job runs: nothing else would ask again
}

void Orvane::startReadDeviceHistory(QString fileURL, int entriesToRead)
{
    if (entriesToRead < 1 || entriesToRead > MaxHistoryBlocks)
        return refuseExport("count");
    if (cursor() < 0 || cursor() >= deviceSlots.size()
        || cursor() >= deviceSlots.savedCount())
        return refuseExport("device");
    if (!setExportFile(fileURL))
        return refuseExport("file");
    endCancelledExport();
    if (!exportFile.open(exportFolderPath + QLatin1Char('/') + exportFileName,
                         QStringLiteral("Datum;Uhrzeit;Eintrag;")))
        return refuseExport("unwritable");
    orvaneWindow = HistoryWindow;

    pageReadEnd = entriesToRead;
    saveDataRunning = true;
    exportKind = HistoryWindow;
    pageReadAddress = 0;
    pageReadStart = 0;
    pageReadCounter = 0;
    currentPayload = historyRequest(0);
    appendCommand(currentPayload, cursor());
    emit startReadingSignal();
    oneSecondTimer.start(1000);
    if (scheduler.busy())
        return;   // the request goes out on the running job's connection
    const DeviceConnEntry &entry = deviceSlots.at(cursor()).entry;
    handOverJob(currentPayload, DeviceCommands::pinBlock(entry.pin), getIPAddressToRead(),
                entry.port.toInt());
}

void Orvane::ProcessSaveHistoryMessage(QByteArray ReceivedMessage)
{
    oneSecondTimer.start(1000);
    if (exportKind != HistoryWindow)
        return;
    const bool reply = !isTick(ReceivedMessage);
    const int answered = answeredExportAddress(reply, DeviceCommands::historyEntryOf);
    const bool askAgain = reply ? answered >= 0 : !scheduler.requestOnWire() && scheduler.busy();
    const bool ended = ReplyRoute::isEnded(ReceivedMessage);
    if (ended && ReceivedMessage.contains("$hy$") && answered != pageReadAddress) {
        qCDebug(lcExchange) << "Export: history block for entry" << answered << "dropped, expected" << pageReadAddress;
    } else if (ended && ReceivedMessage.contains("$hy$")) {
        const DeviceStruct device = (cursor() >= 0 && cursor() < deviceSlots.size())
            ? deviceSlots.at(cursor()).record.get()
            : DeviceStruct();
        QStringList lines;
        int previousHour = -1;
        for (const historyexport::Entry &entry : historyexport::parseBlock(ReceivedMessage)) {
            const int code = entry.code;
            const QString table = (code >= historyexport::FirstEventCode && code <= historyexport::LastEventCode)
                ? EventTexts::tableText(code, appLanguage)
                : QString();
            lines << historyexport::entryLine(entry, historyexport::entryText(entry, appLanguage, device, table));
            const int hour = logpage::unpackTime(entry.packedTime).hour;
            if (previousHour >= 0 && hour > previousHour)
                qCDebug(lcExchange) << "Eintrag alt " << hour << previousHour;
            previousHour = hour;
        }
        appendExportLines(lines);
        if (pageReadAddress < pageReadEnd * historyexport::EntriesPerBlock)
            pageReadAddress += historyexport::EntriesPerBlock;
        ++pageReadCounter;
        if (pageReadStart >= 0) {
            const historyexport::Progress p = historyexport::progress(pageReadAddress, pageReadEnd);
            emit refreshSaveDataProgressbar(p.percent, p.remaining);
        }
    }
    if (exportPagesComplete()) {
        finishExport(pageReadStart < 0);
        return;
    }
    if (askAgain)
        requestExportAddress(historyRequest(pageReadAddress));
    else if (!reply && !scheduler.busy())
        requestExportPageAgain();   // no job runs: nothing else would ask again
}

bool Orvane::endExportFile(bool cancelled)
{
    exportKind = 0;
    saveDataRunning = false;
    return exportFile.finish(cancelled ? ExportFile::End::Cancelled : ExportFile::End::Complete);
}

void Orvane::endCancelledExport()
{
    // A read-out cancelled a moment ago ends with the one-second tick; a new one
    // started before that tick ends it here, as the tick would: its file keeps the
    // rows read so far instead of being dropped for the new file.
    if (exportKind == 0 && !exportFile.isOpen())
        return;
    qCDebug(lcExchange) << "Export abgebrochen";
    endExportFile(true);
}

void Orvane::finishExport(bool cancelled)
{
    // The file is complete before anyone hears of the end.
    if (!endExportFile(cancelled) && !cancelled) {
        // The read lines could not be put in place (the folder went, the disk is full):
        // the user hears of it; an earlier file of the name stays as it was.
        qCDebug(lcExchange) << "Export: Datei nicht fertig geschrieben" << exportFileName;
        emit inputRefused(QStringLiteral("export"), QStringLiteral("unwritable"));
    }
    emit refreshSaveDataProgressbar(101, kEndText);
    emit emit_disconnectWorkerSocket();
    emit okReceived();
    refreshTimer.start(6000);
}

void Orvane::oneSecondTimerTimeout()
{
    if (orvaneWindow == DataWindow && exportKind == DataWindow) {
        ProcessSaveDataMessage(QByteArray(" "));
        qCDebug(lcExchange) << "refreshTimerTimeout from Save Data";
    } else if (orvaneWindow == HistoryWindow && exportKind == HistoryWindow) {
        ProcessSaveHistoryMessage(QByteArray(" "));
        qCDebug(lcExchange) << "refreshTimerTimeout from Save Data";
    } else if (exportKind != 0) {
        // The screens left the export (the cancel button announces the device window
        // first): end it here, once.
        qCDebug(lcExchange) << "Export abgebrochen";
        finishExport(true);
    }
    autoDeviceSettingBackup();
}
