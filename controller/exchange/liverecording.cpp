/*
 * Appends one CSV line for each recorded device at a tick, and follows an outage from its first
 * lost line to its end. start() sets the folder and the timer and opens a run. prepareFiles()
 * makes the files that are not there yet, and holdBack() takes devices out of the run until the
 * next start. tick() passes its counts to noteTick(), which keeps the outage state and gives a
 * report other than Nothing only when that state changes.
 */
#include "liverecording.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include "csvformat.h"
#include "exportpaths.h"
#include "inputcheck.h"
#include "orvanelog.h"
#include "recordingfile.h"
#include "records.h"
#include "safepath.h"

LiveRecording::LiveRecording() = default;
LiveRecording::~LiveRecording() = default;

bool LiveRecording::start(const QString &folderURL, int intervalSeconds)
{
    // An interval of 0 s would fire the timer continuously.
    if (intervalSeconds < 1 || intervalSeconds > MaxIntervalSeconds) {
        qCDebug(lcExchange) << "Aufzeichnung: ungueltiges Intervall" << intervalSeconds;
        return false;
    }
    const QString path = exportpaths::localPathFromUrl(folderURL);
    if (path.isEmpty() || !QFileInfo(path).isDir()) {
        qCDebug(lcExchange) << "Aufzeichnung: Ordner nicht vorhanden";
        return false;
    }
    // Both checks stand before the first change, so a refused start leaves a running recording as
    // it was. The bound keeps the product within an int: 2147483 * 1000 is 2147483000, below
    // 2147483647. The outage count is not reset here, so an outage that began in the old folder
    // can end in the new one; the leftovers stay too, keyed by full path.
    tickTimer.start(intervalSeconds * 1000);
    recordingFolder = QDir(path).absolutePath();
    heldBack.clear();
    return true;
}

void LiveRecording::stop()
{
    tickTimer.stop();
    // The folder is kept, so folder() still answers after a stop; paths() therefore also asks the
    // timer whether a recording runs.
    isFailing = false;
    lostLines = 0;
    heldBack.clear();
    leftovers.clear();
}

QString LiveRecording::filePath(const QString &name) const
{
    if (!inputcheck::deviceNameRefusal(name, inputcheck::MaxListedDeviceNameLength).isEmpty())
        return QString();
    return safeChildPath(recordingFolder, name + QStringLiteral(".csv"));
}

QList<LiveRecording::Skipped> LiveRecording::prepareFiles(const QList<Device> &devices, int language) const
{
    QList<Skipped> skipped;
    for (const Device &device : devices) {
        // The record is not asked for here, unlike in tick(): an active device without one gets
        // its file too.
        if (!device.active || heldBack.contains(device.name))
            continue;
        // A name saved by an earlier version may make no file name: that device is
        // not recorded.
        QString reason = inputcheck::deviceNameRefusal(device.name, inputcheck::MaxListedDeviceNameLength);
        const QString path = reason.isEmpty() ? safeChildPath(recordingFolder, device.name + QStringLiteral(".csv"))
                                              : QString();
        if (reason.isEmpty() && path.isEmpty())
            reason = QStringLiteral("unwritable");   // a link, or a file reached outside the folder
        // A file that exists keeps its content and its header, even one in another language.
        if (reason.isEmpty() && !QFileInfo::exists(path)
            && !exportpaths::createWithHeader(path, csvformat::recordingHeader(language)))
            reason = QStringLiteral("unwritable");
        if (!reason.isEmpty())
            skipped.append({ device.name, reason });
    }
    return skipped;
}

QList<LiveRecording::Skipped> LiveRecording::holdBack(const QList<Device> &devices, const QStringList &readoutFiles)
{
    QList<Skipped> held;
    if (recordingFolder.isEmpty() || readoutFiles.isEmpty())
        return held;
    for (const Device &device : devices) {
        if (!device.active || heldBack.contains(device.name))
            continue;
        const QString path = filePath(device.name);
        if (path.isEmpty() || !exportpaths::isAnyOf(path, readoutFiles))
            continue;
        qCDebug(lcExchange) << "Aufzeichnung: Datei wird gerade ausgelesen" << device.name;
        // Kept by name: prepareFiles(), tick() and paths() skip the device from here on, and a
        // second call does not report it again.
        heldBack << device.name;
        held.append({ device.name, QStringLiteral("readout") });
    }
    return held;
}

LiveRecording::Report LiveRecording::tick(const QList<Device> &devices, int language)
{
    if (recordingFolder.isEmpty())
        return {};
    const bool folderThere = QFileInfo(recordingFolder).isDir();
    int written = 0;
    int lost = 0;
    QString reason;
    for (const Device &device : devices) {
        if (!device.active || !device.record || heldBack.contains(device.name))
            continue;
        // A name that makes no file name was reported at the start.
        if (!inputcheck::deviceNameRefusal(device.name, inputcheck::MaxListedDeviceNameLength).isEmpty()) {
            qCDebug(lcExchange) << "Aufzeichnung: ungueltiger Geraetename" << device.name;
            continue;
        }
        // A name that passed the check makes a path unless the file is a link or reaches
        // outside the folder: that file is not written, through the link or anywhere.
        const QString path = filePath(device.name);
        const QString line = csvformat::recordingLine(*device.record, QDateTime::currentDateTime());
        // Stands when the folder is gone: neither branch below runs, and the line counts as lost.
        recordingfile::Result result = recordingfile::Result::FolderMissing;
        if (folderThere && path.isEmpty()) {
            qCDebug(lcExchange) << "Aufzeichnung: Datei ist eine Verknuepfung" << device.name;
            result = recordingfile::Result::Failed;
        } else if (folderThere) {
            result = recordingfile::appendLine(path, csvformat::recordingHeader(language), line, leftovers[path]);
        }
        switch (result) {
        case recordingfile::Result::Written:
            ++written;
            break;
        case recordingfile::Result::FolderMissing:
            ++lost;
            // Replaces an earlier "unwritable", while that one never replaces this: if one device
            // fails and the next finds the folder gone, the tick reports the folder.
            reason = QStringLiteral("folderMissing");
            break;
        case recordingfile::Result::Failed:
            ++lost;
            if (reason.isEmpty())
                reason = QStringLiteral("unwritable");
            break;
        }
    }
    return noteTick(written, lost, reason);
}

LiveRecording::Report LiveRecording::noteTick(int written, int lost, const QString &reason)
{
    Report report;
    // One lost line makes the whole tick a failed one, whatever else was written. Ticks that lose
    // 2, lose 2 and then write 2 give Failed, Nothing and Resumed with 4 lines lost.
    if (lost > 0) {
        lostLines += lost;
        qCDebug(lcExchange) << "Aufzeichnung: Zeilen nicht geschrieben" << lost << reason
                            << "seit Beginn der Stoerung" << lostLines;
        if (!isFailing) {
            isFailing = true;
            report.kind = Report::Kind::Failed;
            report.reason = reason;
        }
        return report;
    }
    // A tick that wrote nothing and lost nothing, with no device to record, is no proof that
    // writing works, so the outage goes on.
    if (isFailing && written > 0) {
        report.kind = Report::Kind::Resumed;
        report.linesLost = lostLines;
        isFailing = false;
        lostLines = 0;
        qCDebug(lcExchange) << "Aufzeichnung: schreibt wieder, verlorene Zeilen" << report.linesLost;
    }
    return report;
}

QStringList LiveRecording::paths(const QList<Device> &devices) const
{
    QStringList files;
    if (!tickTimer.isActive() || recordingFolder.isEmpty())
        return files;
    for (const Device &device : devices) {
        if (!device.active || !device.record || heldBack.contains(device.name))
            continue;
        const QString path = filePath(device.name);
        if (!path.isEmpty())
            files << path;
    }
    return files;
}
