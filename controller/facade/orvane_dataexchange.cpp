// Live recording of the sensor values of every enabled device to one CSV file per
// device. (Settings files, exports and the Wi-Fi provisioning live in orvane_dx_*.cpp.)
#include "orvane.h"
#include "orvanelog.h"
#include "inputcheck.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <limits>

#include "csvformat.h"
#include "exportpaths.h"
#include "recordingfile.h"
#include "safepath.h"

namespace {
// Longest interval the recording timer can hold in milliseconds.
constexpr int MaxRecordingSeconds = std::numeric_limits<int>::max() / 1000;
} // namespace

void Orvane::startRecording(QString folderURL, int timerIntervall)
{
    // An interval of 0 s would fire the timer continuously.
    if (timerIntervall < 1 || timerIntervall > MaxRecordingSeconds) {
        qCDebug(lcExchange) << "Aufzeichnung: ungueltiges Intervall" << timerIntervall;
        return;
    }
    const QString folder = exportpaths::localPathFromUrl(folderURL);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        qCDebug(lcExchange) << "Aufzeichnung: Ordner nicht vorhanden";
        return;
    }
    recordingTimer.start(timerIntervall * 1000);
    recordingFolder = QDir(folder).absolutePath();
    for (int i = 0; i < deviceSlots.savedCount(); ++i) {
        const DeviceConnEntry &entry = deviceSlots.entry(i);
        if (entry.deviceIsActive == 0)
            continue;
        // A name saved by an earlier version may make no file name: that device is
        // not recorded, and the screens learn it once, here.
        QString reason = inputcheck::deviceNameRefusal(entry.name, inputcheck::MaxListedDeviceNameLength);
        const QString path = reason.isEmpty() ? safeChildPath(recordingFolder, entry.name + QStringLiteral(".csv"))
                                              : QString();
        if (reason.isEmpty() && path.isEmpty())
            reason = inputcheck::InvalidCharacters;
        if (reason.isEmpty() && !recordingFileReady(path))
            reason = QStringLiteral("unwritable");
        if (!reason.isEmpty())
            emit deviceFileSkipped(entry.name, QStringLiteral("recording"), reason);
    }
    recordingTimerTimeout();
}

bool Orvane::recordingFileReady(const QString &path)
{
    return QFileInfo::exists(path) || exportpaths::createWithHeader(path, csvformat::recordingHeader(appLanguage));
}

QString Orvane::recordingFilePath(int index) const
{
    const QString &name = deviceSlots.at(index).entry.name;
    if (!inputcheck::deviceNameRefusal(name, inputcheck::MaxListedDeviceNameLength).isEmpty())
        return QString();
    return safeChildPath(recordingFolder, name + QStringLiteral(".csv"));
}

void Orvane::recordingTimerTimeout()
{
    if (recordingFolder.isEmpty())
        return;
    // A folder that has gone is not made again: the user removed it. Its lines are
    // counted as lost until it is back.
    const bool folderThere = QFileInfo(recordingFolder).isDir();
    const int count = qMin(deviceSlots.savedCount(), deviceSlots.size());
    int written = 0;
    int lost = 0;
    QString reason;
    for (int i = 0; i < count; ++i) {
        if (deviceSlots.at(i).entry.deviceIsActive == 0)
            continue;
        // A name that makes no file name was reported at the start.
        const QString path = recordingFilePath(i);
        if (path.isEmpty()) {
            qCDebug(lcExchange) << "Aufzeichnung: ungueltiger Geraetename" << i;
            continue;
        }
        const DeviceStruct device = deviceSlots.at(i).record;
        const QString line = csvformat::recordingLine(device, QDateTime::currentDateTime());
        const recordingfile::Result result = folderThere
            ? recordingfile::appendLine(path, csvformat::recordingHeader(appLanguage), line)
            : recordingfile::Result::FolderMissing;
        switch (result) {
        case recordingfile::Result::Written:
            ++written;
            break;
        case recordingfile::Result::FolderMissing:
            ++lost;
            reason = QStringLiteral("folderMissing");
            break;
        case recordingfile::Result::Failed:
            ++lost;
            if (reason.isEmpty())
                reason = QStringLiteral("unwritable");
            break;
        }
    }
    noteRecordingTick(written, lost, reason);
}

void Orvane::noteRecordingTick(int written, int lost, const QString &reason)
{
    if (lost > 0) {
        recordingLinesLost += lost;
        qCDebug(lcExchange) << "Aufzeichnung: Zeilen nicht geschrieben" << lost << reason
                            << "seit Beginn der Stoerung" << recordingLinesLost;
        if (!recordingFailing) {
            recordingFailing = true;
            emit recordingWriteFailed(reason);
        }
        return;
    }
    if (recordingFailing && written > 0) {
        const int linesLost = recordingLinesLost;
        recordingFailing = false;
        recordingLinesLost = 0;
        qCDebug(lcExchange) << "Aufzeichnung: schreibt wieder, verlorene Zeilen" << linesLost;
        emit recordingWriteResumed(linesLost);
    }
}

QStringList Orvane::liveRecordingPaths() const
{
    QStringList paths;
    if (!recordingTimer.isActive() || recordingFolder.isEmpty())
        return paths;
    const int count = qMin(deviceSlots.savedCount(), deviceSlots.size());
    for (int i = 0; i < count; ++i) {
        if (deviceSlots.at(i).entry.deviceIsActive == 0)
            continue;
        const QString path = recordingFilePath(i);
        if (!path.isEmpty())
            paths << path;
    }
    return paths;
}

QString Orvane::readoutFileState(QString fileURL)
{
    switch (exportpaths::saveTarget(exportpaths::localPathFromUrl(fileURL), liveRecordingPaths())) {
    case exportpaths::SaveTarget::Free: return QStringLiteral("free");
    case exportpaths::SaveTarget::Exists: return QStringLiteral("exists");
    case exportpaths::SaveTarget::Recording: return QStringLiteral("recording");
    case exportpaths::SaveTarget::Invalid: break;
    }
    return QStringLiteral("invalid");
}
