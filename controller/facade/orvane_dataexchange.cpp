// Live recording of the sensor values of every enabled device to one CSV file per
// device: the LiveRecording keeps the recording's state and writes; this side hands
// it the devices and tells the screens. (Settings files, exports and the Wi-Fi
// provisioning live in orvane_dx_*.cpp.)
#include "orvane_p.h"

#include "exportpaths.h"
#include "liverecording.h"

namespace {
// The saved devices as the recording sees them.
QList<LiveRecording::Device> recordedDevices(const DeviceSlotList &deviceSlots)
{
    QList<LiveRecording::Device> devices;
    for (int i = 0; i < deviceSlots.savedCount(); ++i) {
        const DeviceConnEntry &entry = deviceSlots.entry(i);
        devices.append({ entry.name, entry.deviceIsActive != 0,
                         i < deviceSlots.size() ? &deviceSlots.at(i).record.get() : nullptr });
    }
    return devices;
}
} // namespace

void Orvane::startRecording(QString folderURL, int timerIntervall)
{
    if (!d->recording->start(folderURL, timerIntervall))
        return;
    // A name saved by an earlier version may make no file name: the screens learn it
    // once, here.
    for (const LiveRecording::Skipped &skipped : d->recording->prepareFiles(recordedDevices(d->deviceSlots), d->appLanguage))
        emit deviceFileSkipped(skipped.name, QStringLiteral("recording"), skipped.reason);
    recordingTimerTimeout();
}

void Orvane::recordingTimerTimeout()
{
    const LiveRecording::Report report = d->recording->tick(recordedDevices(d->deviceSlots), d->appLanguage);
    if (report.kind == LiveRecording::Report::Kind::Failed)
        emit recordingWriteFailed(report.reason);
    else if (report.kind == LiveRecording::Report::Kind::Resumed)
        emit recordingWriteResumed(report.linesLost);
}

QStringList Orvane::liveRecordingPaths() const { return d->recording->paths(recordedDevices(d->deviceSlots)); }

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
