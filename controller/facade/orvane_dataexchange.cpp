// Live recording of the sensor values of every enabled device to one CSV file per
// device: the LiveRecording keeps the recording's state and writes; this side hands
// it the devices and tells the screens. (Settings files, exports and the Wi-Fi
// provisioning live in orvane_dx_*.cpp.)
#include "orvane_p.h"

#include "exportpaths.h"
#include "liverecording.h"
#include "readoutjob.h"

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

// The file the running read-out writes, as a list (empty while none runs).
QStringList readoutFiles(const ReadoutJob &readout)
{
    const QString path = readout.filePath();
    return path.isEmpty() ? QStringList() : QStringList{ path };
}

// The screens learn of each device that is not recorded once.
void reportSkipped(Orvane &o, const QList<LiveRecording::Skipped> &skipped)
{
    for (const LiveRecording::Skipped &device : skipped)
        emit o.deviceFileSkipped(device.name, QStringLiteral("recording"), device.reason);
}
} // namespace

void Orvane::startRecording(QString folderURL, int timerIntervall)
{
    if (!d->recording->start(folderURL, timerIntervall))
        return;
    const QList<LiveRecording::Device> devices = recordedDevices(d->deviceSlots);
    // A file a read-out writes is left to it (before any file is made), and a name
    // saved by an earlier version may make no file name.
    reportSkipped(*this, d->recording->holdBack(devices, readoutFiles(*d->readout)));
    reportSkipped(*this, d->recording->prepareFiles(devices, d->appLanguage));
    recordingTimerTimeout();
}

void Orvane::recordingTimerTimeout()
{
    const QList<LiveRecording::Device> devices = recordedDevices(d->deviceSlots);
    // A device enabled while a read-out writes its file is left to the read-out too.
    reportSkipped(*this, d->recording->holdBack(devices, readoutFiles(*d->readout)));
    const LiveRecording::Report report = d->recording->tick(devices, d->appLanguage);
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
