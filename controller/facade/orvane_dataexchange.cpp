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

void Orvane::recordingTimerTimeout()
{
    if (recordingFolder.isEmpty())
        return;
    const int count = qMin(deviceSlots.savedCount(), deviceSlots.size());
    for (int i = 0; i < count; ++i) {
        const DeviceConnEntry &entry = deviceSlots.at(i).entry;
        if (entry.deviceIsActive == 0)
            continue;
        const QString path = safeChildPath(recordingFolder, entry.name + QStringLiteral(".csv"));
        if (path.isEmpty()) {
            qCDebug(lcExchange) << "Aufzeichnung: ungueltiger Geraetename" << i;
            continue;
        }
        if (!recordingFileReady(path))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            continue;
        const DeviceStruct device = deviceSlots.at(i).record;
        file.write(csvformat::recordingLine(device, QDateTime::currentDateTime()).toUtf8() + '\n');
    }
}

QStringList Orvane::liveRecordingPaths() const
{
    QStringList paths;
    if (!recordingTimer.isActive() || recordingFolder.isEmpty())
        return paths;
    const int count = qMin(deviceSlots.savedCount(), deviceSlots.size());
    for (int i = 0; i < count; ++i) {
        const DeviceConnEntry &entry = deviceSlots.at(i).entry;
        if (entry.deviceIsActive == 0)
            continue;
        const QString path = safeChildPath(recordingFolder, entry.name + QStringLiteral(".csv"));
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
