// The kind of each device's last answer (deviceanswers.h): set by the reply dispatch
// and the job's end, forgotten with the device, read by the screens.
#include "orvane_p.h"
#include "orvanelog.h"

#include <QDebug>

void Orvane::Private::noteAnswer(Orvane *o, int device, DeviceAnswers::Kind kind)
{
    if (!o->indexesSavedDevice(device))
        return;
    const QString name = deviceSlots.at(device).entry.name;
    // Any answer but a PIN refusal ends a PIN refusal in the overview row at once.
    if (kind != DeviceAnswers::PinRefused && deviceSlots.at(device).pinStatus != 0) {
        o->setPerDeviceEntry(&DeviceSlot::pinStatus, device, 0);
        o->updateChangedOverviewRows();
    }
    const bool changed = answers.set(name, kind);
    if (changed || DeviceAnswers::saidAgain(kind))
        emit o->deviceAnswerChanged(name, int(kind));
}

void Orvane::Private::forgetAnswer(Orvane *o, const QString &deviceName)
{
    if (answers.forget(deviceName))
        emit o->deviceAnswerChanged(deviceName, int(DeviceAnswers::Unknown));
}

void Orvane::Private::forgetAllAnswers(Orvane *o)
{
    for (const QString &name : answers.forgetAll())
        emit o->deviceAnswerChanged(name, int(DeviceAnswers::Unknown));
}

int Orvane::deviceAnswer(const QString &deviceName) const
{
    // (a name the saved list no longer holds was forgotten with its device)
    for (int i = 0; i < d->deviceSlots.savedCount(); ++i)
        if (d->deviceSlots.at(i).entry.name == deviceName)
            return int(d->answers.kind(deviceName));
    return int(DeviceAnswers::Unknown);
}

qint64 Orvane::deviceAnswerSince(const QString &deviceName) const
{
    return deviceAnswer(deviceName) != DeviceAnswers::Unknown ? d->answers.since(deviceName) : -1;
}
