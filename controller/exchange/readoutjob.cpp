/*
 * Drives a read-out as a cursor moving over a range: prepare checks the request and picks the
 * file, begin opens it and sets the range, then request() and the matching take method alternate
 * until complete() holds and end() closes the file. Log and history share the same cursor and
 * range fields but count differently: the log holds ring addresses in both, the history holds
 * entries in the cursor and blocks in the range end. A negative range start is the mark of
 * cancellation.
 */
#include "readoutjob.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include "csvformat.h"
#include "devicecommands.h"
#include "eventtexts.h"
#include "exportpaths.h"
#include "historyexport.h"
#include "logpagecsv.h"
#include "orvanelog.h"
#include "records.h"
#include "replyroute.h"
#include "safepath.h"

ReadoutJob::ReadoutJob() = default;
ReadoutJob::~ReadoutJob() = default;

// Assigns the two members only after every check has passed, so a refused choice leaves the
// previous one as it was.
bool ReadoutJob::chooseFile(const QString &fileURL, const QStringList &recordingPaths)
{
    const QFileInfo chosen(exportpaths::localPathFromUrl(fileURL));
    if (chosen.filePath().isEmpty() || !chosen.absoluteDir().exists()
        || safeChildPath(chosen.absolutePath(), chosen.fileName()).isEmpty())
        return false;
    // A file the live recording writes is never replaced by a read-out.
    if (exportpaths::saveTarget(chosen.filePath(), recordingPaths) == exportpaths::SaveTarget::Recording)
        return false;
    chosenFolder = chosen.absolutePath();
    chosenName = chosen.fileName();
    return true;
}

// The first failed check gives the reason. The file comes last because choosing it is the one step
// that changes the job.
const char *ReadoutJob::prepareLog(const QString &fileURL, const QStringList &recordingPaths, int days,
                                   bool deviceKnown, int writeAddress)
{
    if (days < 1 || days > MaxLogDays)
        return "count";
    if (!deviceKnown)
        return "device";
    if (!logpage::isRingAddress(writeAddress))
        return "noWriteAddress";
    if (!chooseFile(fileURL, recordingPaths))
        return "file";
    return nullptr;
}

const char *ReadoutJob::prepareHistory(const QString &fileURL, const QStringList &recordingPaths, int blocks,
                                       bool deviceKnown)
{
    if (blocks < 1 || blocks > MaxHistoryBlocks)
        return "count";
    if (!deviceKnown)
        return "device";
    if (!chooseFile(fileURL, recordingPaths))
        return "file";
    return nullptr;
}

// Nothing of the job's state changes before the file is open, so a failure leaves kind, range and
// cursor alone. The path is copied because chosenFolder and chosenName may be replaced while this
// file is still being written.
bool ReadoutJob::open(Kind kind, const QString &header, int first)
{
    const QString path = chosenFolder + QLatin1Char('/') + chosenName;
    if (!file.open(path, header))
        return false;
    openPath = path;
    jobKind = kind;
    rangeStart = first;
    cursor = first;
    pages = 0;
    return true;
}

bool ReadoutJob::beginLog(int days, int writeAddress, int deviceType)
{
    // The start is counted back from the aligned end, not from the raw write address, so both ends
    // of the range rest on the same value.
    const int end = logpage::alignedEnd(writeAddress);
    if (!open(Kind::Log, csvformat::logExportHeader(deviceType), logpage::startAddress(end, days)))
        return false;
    rangeEnd = end;
    // A fresh clock, so that no zone offset looked up for an earlier read-out carries over.
    clock = logpage::LocalClock();
    return true;
}

bool ReadoutJob::beginHistory(int blocks)
{
    if (!open(Kind::History, QStringLiteral("Datum;Uhrzeit;Eintrag;"), 0))
        return false;
    rangeEnd = blocks;
    return true;
}

// Leaves range and cursor untouched, so cancelled() and pagesRead() still describe the finished
// read-out until the next one opens.
bool ReadoutJob::end(bool cancelled)
{
    jobKind = Kind::None;
    return file.finish(cancelled ? ExportFile::End::Cancelled : ExportFile::End::Complete);
}

bool ReadoutJob::endCancelled()
{
    // A read-out cancelled a moment ago ends with the caller's next step; a new one
    // started before that ends it here, as that step would: its file keeps the rows
    // read so far instead of being dropped for the new file.
    if (jobKind == Kind::None && !file.isOpen())
        return false;
    qCDebug(lcExchange) << "Export abgebrochen";
    end(true);
    return true;
}

QString ReadoutJob::filePath() const
{
    return file.isOpen() ? openPath : QString();
}

bool ReadoutJob::complete() const
{
    if (jobKind == Kind::Log)
        return logpage::isComplete(cursor, rangeStart, rangeEnd);
    // The end counts blocks while the cursor counts entries: with 3 blocks of 100 entries the
    // cursor goes 0, 100, 200 and the read-out is complete at 300. The last condition keeps an
    // empty range from counting as complete.
    return rangeStart < 0 || (cursor >= rangeEnd * historyexport::EntriesPerBlock && rangeEnd > rangeStart);
}

// Any kind but Log yields a history request, so ask only while a read-out runs.
QByteArray ReadoutJob::request() const
{
    return jobKind == Kind::Log ? devicecommands::logPageRequest(cursor) : devicecommands::historyRequest(cursor);
}

bool ReadoutJob::appendLines(const QStringList &lines)
{
    if (lines.isEmpty())
        return true;
    if (!file.append(lines)) {
        qCDebug(lcExchange) << "Export: Datei nicht geschrieben" << chosenName;
        return false;
    }
    return true;
}

ReadoutJob::Step ReadoutJob::takeLogPage(const QByteArray &message, int answered, int firmware, int o2Unit,
                                         int airPressure, qint64 now)
{
    Step step;
    // A page reply carries its records after "SP"; an acknowledgement without them
    // (a command queued before the read-out) is no page and must not move the cursor.
    const bool pageReply = (message.contains("$OK$") || message.contains("$ROOK$")) && message.contains("SP");
    if (!pageReply)
        return step;
    // Guards against late or repeated replies: once the cursor has moved on, a second copy of the
    // previous page no longer matches and its records are not written twice.
    if (answered != cursor) {
        qCDebug(lcExchange) << "Export: page reply for address" << answered << "dropped, expected" << cursor;
        return step;
    }
    const logpage::PageResult page =
        logpage::decodePage(logpage::pageData(message), firmware, now, o2Unit, airPressure, clock);
    appendLines(page.lines);
    // A page reported as an empty run moves the cursor two steps instead of one, yet counts as a
    // single page read.
    cursor = logpage::advance(cursor, page.emptyRun ? 2 : 1, firmware);
    ++pages;
    step.taken = true;
    // After cancel() a matching page is still written, but there is no range start left to measure
    // progress from.
    if (rangeStart >= 0) {
        const logpage::Progress p = logpage::progress(cursor, rangeStart, rangeEnd, firmware);
        step.progress = true;
        step.percent = p.percent;
        step.remaining = p.remaining;
    }
    return step;
}

ReadoutJob::Step ReadoutJob::takeHistoryBlock(const QByteArray &message, int answered, int language,
                                              const DeviceStruct &device)
{
    Step step;
    if (!replyroute::isEnded(message) || !message.contains("$hy$"))
        return step;
    if (answered != cursor) {
        qCDebug(lcExchange) << "Export: history block for entry" << answered << "dropped, expected" << cursor;
        return step;
    }
    QStringList lines;
    // -1 stands for no entry yet. The comparison only feeds the debug log, and every line is kept:
    // hours 1, 0, 23 log a note at 23, because it is above the 0 before it.
    int previousHour = -1;
    for (const historyexport::Entry &entry : historyexport::parseBlock(message)) {
        const int code = entry.code;
        // Only codes within the event range are looked up in the text table; for others
        // entryText() gets an empty text.
        const QString table = (code >= historyexport::FirstEventCode && code <= historyexport::LastEventCode)
            ? eventtexts::tableText(code, language)
            : QString();
        lines << historyexport::entryLine(entry, historyexport::entryText(entry, language, device, table));
        const int hour = logpage::unpackTime(entry.packedTime).hour;
        if (previousHour >= 0 && hour > previousHour)
            qCDebug(lcExchange) << "Eintrag alt " << hour << previousHour;
        previousHour = hour;
    }
    appendLines(lines);
    // Stops the cursor at the end of the range: with 3 blocks of 100 entries it stays at 300
    // however many further replies are taken.
    if (cursor < rangeEnd * historyexport::EntriesPerBlock)
        cursor += historyexport::EntriesPerBlock;
    ++pages;
    step.taken = true;
    if (rangeStart >= 0) {
        const historyexport::Progress p = historyexport::progress(cursor, rangeEnd);
        step.progress = true;
        step.percent = p.percent;
        step.remaining = p.remaining;
    }
    return step;
}
