// The controller's reply path: a complete reply handed to the dispatcher as if
// the socket worker had received it during a job, routed by its tokens and the
// open screen to the parser slots, which fill the device record and emit the
// screens' signals. The first input byte chooses the open screen, the device
// slot, the sensor slot and single-device mode; the rest is the reply. The
// controller has no saved devices, so no job ever reaches a socket.
#include "fuzzcommon.h"

#include <QTimer>

#include <memory>

#include "orvane.h"
#include "orvane_p.h"
#include "records.h"

struct OrvaneTestAccess
{
    static void prepare(Orvane &o, int window, int device, int sensorSlot, bool single)
    {
        o.d->orvaneWindow = window;
        o.d->scheduler.setCursor(device);
        o.d->selectedDeviceIndex = device;
        o.d->stopReadAll = single;
        o.d->sensorSteckplatzToRead = sensorSlot;
        // The reply arrives during a job whose device is not known.
        o.d->scheduler.finishJob();
        o.d->scheduler.jobState = PollScheduler::State::Running;
        o.d->keepSocket = false;
        o.d->readAgainAfterReply = false;
    }
    static void reset(Orvane &o, const QList<DeviceStruct> &records)
    {
        o.d->scheduler.clearCommands();
        o.d->scheduler.finishJob();
        for (int i = 0; i < records.size() && i < o.d->deviceSlots.size(); ++i)
            o.d->deviceSlots[i].record = records.at(i);
    }
    static bool hasSavedDevices(Orvane &o) { return o.d->deviceSlots.savedCount() > 0; }
    static QList<DeviceStruct> records(Orvane &o)
    {
        QList<DeviceStruct> list;
        for (const DeviceSlot &slot : o.d->deviceSlots)
            list.append(slot.record.get());
        return list;
    }
    static void stopTimers(Orvane &o)
    {
        o.d->refreshTimer.stop();
        o.d->oneSecondTimer.stop();
    }
    static void dispatch(Orvane &o, const QByteArray &reply) { o.ProcessReceivedMessage(reply); }
};
using A = OrvaneTestAccess;

namespace {
std::unique_ptr<Orvane> gOrvane;
QList<DeviceStruct> gRecords;

// The screens that steer routing and parsing: none special, timer table, event
// history, history export, device window, data export, sensor history table,
// sensor screen.
const int kWindows[] = { 0, 3, 15, 16, 21, 22, 23, 24 };
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzcommon::useTemporaryHome();
    fuzzcommon::init(argc, argv);
    gOrvane = std::make_unique<Orvane>();
    atexit([] { gOrvane.reset(); });
    if (A::hasSavedDevices(*gOrvane))
        abort();
    A::stopTimers(*gOrvane);
    gRecords = A::records(*gOrvane);
    // Give the first record the firmware of a device that sends packed histories and
    // extra states; the last slot stays as the controller made it.
    gRecords[0].fw = 180;
    gRecords[0].deviceType = 5;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    Orvane &o = *gOrvane;
    const int window = kWindows[data[0] & 7];
    // Device slot 0, the last slot, and one past the slots.
    const int device = ((data[0] >> 3) & 3) == 0 ? 0 : ((data[0] >> 3) & 3) == 1 ? int(gRecords.size()) - 1
                                                                                   : int(gRecords.size());
    const int sensorSlot = (data[0] >> 5) & 7;   // 7 is outside 0..6
    const bool single = data[0] & 0x80;

    A::prepare(o, window, device, sensorSlot, single);
    A::dispatch(o, fuzzcommon::bytes(data + 1, size - 1));
    A::reset(o, gRecords);
    // Deliver what the handlers posted (zero-time timers, deferred deletes).
    QCoreApplication::processEvents();
    return 0;
}
