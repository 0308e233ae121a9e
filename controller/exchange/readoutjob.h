#ifndef ORVANE_READOUTJOB_H
#define ORVANE_READOUTJOB_H

// One read-out of a device into a CSV file: the measurement log, page by page from
// an address range of the log's ring, or the event history, block by block of 100
// entries. The job keeps the chosen file, the range and the cursor over it; the
// caller talks to the device (it writes the request for the current address and
// hands every reply and silent second back) and reports to the screens.
//
//   None ──prepare…, begin…──> Log or History ──end()──> None
//
// A read-out runs until end(): after its last page, when it was cancelled (cancel()
// marks it; the caller ends it at its next step), or when a new one starts and ends
// it as cancelled.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "exportfile.h"
#include "logpage.h"

struct DeviceStruct;

class ReadoutJob
{
public:
    ReadoutJob();
    ~ReadoutJob();
    ReadoutJob(const ReadoutJob &) = delete;
    ReadoutJob &operator=(const ReadoutJob &) = delete;

    enum class Kind { None, Log, History };
    Kind kind() const { return jobKind; }

    // The most a read-out asks for: days of the log, blocks of the history.
    static constexpr int MaxLogDays = logpage::MaxDays;
    static constexpr int MaxHistoryBlocks = 100000;

    // A read-out starts in two steps, with the end of one still open between them
    // (endCancelled): prepare checks what the user asked for and chooses the file,
    // begin opens the file and sets the range.
    //
    // Checks a read-out of the last `days` days of the measurement log up to the log's
    // write address `writeAddress` (as the device reported it) into the file of
    // `fileURL`; `deviceKnown` says whether the device to read is in the list. Returns
    // nullptr when it may start (its file chosen), otherwise the reason it is refused,
    // and nothing changes: "count", "device", "noWriteAddress" or "file" (no file
    // inside an existing folder, or one the live recording writes: `recordingPaths`).
    const char *prepareLog(const QString &fileURL, const QStringList &recordingPaths, int days, bool deviceKnown,
                           int writeAddress);
    // As prepareLog for the first `blocks` blocks of the event history.
    const char *prepareHistory(const QString &fileURL, const QStringList &recordingPaths, int blocks,
                               bool deviceKnown);
    // Opens the chosen file with its header and starts the range (the arguments of
    // prepareLog again); false when the file cannot be written (nothing runs then).
    bool beginLog(int days, int writeAddress, int deviceType);
    bool beginHistory(int blocks);
    // A read-out still open (one whose end was not reached yet) ends as cancelled;
    // true when there was one.
    bool endCancelled();
    // Ends the read-out and its file; a cancelled one keeps an earlier file of its
    // name. True when the chosen file now holds what was written.
    bool end(bool cancelled);

    // The user stopped the read-out: it counts as complete, its next step ends it.
    void cancel() { rangeStart = -1; }
    bool cancelled() const { return rangeStart < 0; }
    // The last page or block has been read (or the read-out was cancelled).
    bool complete() const;

    // What a reply did to the read-out: whether it took a page or block, and the
    // progress to show then (only while the read-out is not cancelled).
    struct Step
    {
        bool taken = false;
        bool progress = false;
        int percent = 0;
        QString remaining;
    };
    // A reply (or a silent second) of the log read-out; `answered` is the address it
    // answers (-1: the answer to another command). A page reply for the current address
    // writes its records and moves the cursor; one for another address is dropped.
    // `firmware`, `o2Unit`, `airPressure` and `now` (seconds since the epoch) feed the
    // records' columns.
    Step takeLogPage(const QByteArray &message, int answered, int firmware, int o2Unit, int airPressure,
                     qint64 now);
    // As takeLogPage for a block reply of the history read-out; the event texts are in
    // `language`, the names of outputs and sensors those of `device`.
    Step takeHistoryBlock(const QByteArray &message, int answered, int language, const DeviceStruct &device);

    // The request for the current page or block.
    QByteArray request() const;
    // The range: the first address (or entry), the current one, the end (the log's
    // aligned write address, or the number of history blocks) and the pages read.
    int start() const { return rangeStart; }
    int address() const { return cursor; }
    int end() const { return rangeEnd; }
    int pagesRead() const { return pages; }
    // The name of the chosen file.
    const QString &fileName() const { return chosenName; }
    // The place of the file an open read-out writes (put in place at its end), also
    // while a new file is chosen before it ends; empty while none is open.
    QString filePath() const;

private:
    friend struct OrvaneTestAccess;

    // Chooses the file; false (and nothing chosen) when it is unusable.
    bool chooseFile(const QString &fileURL, const QStringList &recordingPaths);
    // Opens the chosen file with `header` as its first line and starts a read-out of
    // `kind` over an empty range from `first`.
    bool open(Kind kind, const QString &header, int first);
    bool appendLines(const QStringList &lines);

    Kind jobKind = Kind::None;
    QString chosenFolder;
    QString chosenName;
    ExportFile file;
    QString openPath;   // the place of the open file (a new choice may follow meanwhile)
    int rangeStart = 0;
    int rangeEnd = 0;
    int cursor = 0;
    int pages = 0;
    // The local clock of the log's records: the zone's offset is looked up once per
    // hour of records, not once per record.
    logpage::LocalClock clock;
};

#endif // ORVANE_READOUTJOB_H
