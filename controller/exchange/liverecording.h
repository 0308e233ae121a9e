#ifndef ORVANE_LIVERECORDING_H
#define ORVANE_LIVERECORDING_H

// The live recording: at every tick of its timer one CSV line with the current values
// of each enabled device, appended to the device's own file "<device name>.csv" in
// the chosen folder. The recording counts the lines it could not write from the
// first failed tick on, and says when writing stops working and when it works again;
// the caller tells the screens. A file a read-out writes at the same time is left to
// the read-out for the rest of the run.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <limits>

#include "recordingfile.h"

struct DeviceStruct;

class LiveRecording
{
public:
    LiveRecording();
    ~LiveRecording();
    LiveRecording(const LiveRecording &) = delete;
    LiveRecording &operator=(const LiveRecording &) = delete;

    // Longest interval the timer can hold in milliseconds.
    static constexpr int MaxIntervalSeconds = std::numeric_limits<int>::max() / 1000;

    // A device of the saved list as the recording sees it. Only an active device with
    // a record is written at a tick; `record` is read during the call only.
    struct Device
    {
        QString name;
        bool active = false;
        const DeviceStruct *record = nullptr;
    };

    // Starts the timer with `intervalSeconds` between two ticks, writing into the
    // folder of `folderURL` (a recording that runs goes on into the new folder). False,
    // and nothing changes, for an interval outside 1 .. MaxIntervalSeconds or a folder
    // that does not exist.
    bool start(const QString &folderURL, int intervalSeconds);
    // Stops the timer; a stopped recording has no outage left to end, and its next
    // start begins a new run (the files it then finds are continued as they are).
    void stop();
    const QTimer &timer() const { return tickTimer; }
    QTimer &timer() { return tickTimer; }
    // The folder of the last start (empty before the first).
    const QString &folder() const { return recordingFolder; }

    // The active devices that cannot be recorded, with the reason: a name that makes
    // no file name (a reason code of the name check) or a file that cannot be made
    // ("unwritable"). The files of the others exist afterwards, a new one with the
    // header in `language`.
    struct Skipped
    {
        QString name;
        QString reason;
    };
    QList<Skipped> prepareFiles(const QList<Device> &devices, int language) const;

    // The active devices whose file a running read-out writes (`readoutFiles`, its
    // final place): the read-out's end would replace that file and every line
    // recorded into it. Those devices are left out of the recording until its next
    // start (no file made, no line written, not among paths()); the ones not left out
    // before are returned with the reason "readout". Nothing before the first start.
    QList<Skipped> holdBack(const QList<Device> &devices, const QStringList &readoutFiles);

    // What a tick means for the screens: writing stopped working (`reason`
    // "folderMissing" or "unwritable"), or works again after `linesLost` lines.
    struct Report
    {
        enum class Kind { Nothing, Failed, Resumed };
        Kind kind = Kind::Nothing;
        QString reason;
        int linesLost = 0;
    };
    // One tick: a line for each active device with the time it is written (nothing
    // before the first start). A device file that has become a link, or one that
    // reaches outside the folder, is not written: its lines are lost ("unwritable").
    // A folder that has gone is not made again: the user removed it. Its lines are
    // counted as lost until it is back.
    Report tick(const QList<Device> &devices, int language);
    // Counts the lines a tick wrote and lost.
    Report noteTick(int written, int lost, const QString &reason);
    bool failing() const { return isFailing; }
    int linesLost() const { return lostLines; }

    // The file of the device named `name` in the folder, or an empty text when its
    // name makes no file name there.
    QString filePath(const QString &name) const;
    // The files the running recording writes (none while it does not run).
    QStringList paths(const QList<Device> &devices) const;

private:
    QTimer tickTimer;
    QString recordingFolder;
    bool isFailing = false;
    int lostLines = 0;
    // The devices left to a read-out until the next start (holdBack).
    QStringList heldBack;
    // Per file, part of a line this run wrote and could not take back.
    QHash<QString, recordingfile::Leftover> leftovers;
};

#endif // ORVANE_LIVERECORDING_H
