#include "shownreads.h"

#include <QDebug>

#include "devicecommands.h"
#include "orvanelog.h"

ShownReads::ShownReads(Port port)
    : port(std::move(port))
{
    timer.setSingleShot(true);
    timer.setInterval(ReadAfterActionsMs);
    QObject::connect(&timer, &QTimer::timeout, &timer, [this]() { readIfDue(true); });
}

void ShownReads::commandLeft(int device, const QByteArray &bytes, bool accepted)
{
    const devicecommands::Change change = devicecommands::changeOf(bytes);
    if (change == devicecommands::Change::None || device < 0)
        return;
    if (change == devicecommands::Change::Action && accepted && device == port.shownDevice())
        reads.owe(device, ReadsOwed::Why::ActionsAccepted);
    // The read after actions comes a moment after the last change of the device left,
    // whatever became of it (one the device did not confirm is read again anyhow).
    if (reads.owed(device) == ReadsOwed::Why::ActionsAccepted)
        timer.start();
}

void ShownReads::requestOut(int device, const QByteArray &payload)
{
    // Any read of the device but the follow-up of a state read (the state itself went
    // out before it, or goes out with it) brings what the screen shows.
    if (devicecommands::changeOf(payload) == devicecommands::Change::None
        && payload != devicecommands::extraStateRequest())
        reads.paid(device);
}

void ShownReads::readIfDue(bool momentCome)
{
    const int device = port.shownDevice();
    if (device < 0) {
        // Polling every device again, or the device left the list: the screen that was
        // owed a read is gone.
        reads.forgetAll();
        return;
    }
    if (!reads.due(device, port.changesWait(device), momentCome))
        return;
    qCDebug(lcPolling) << "Device" << device << "is read: it accepted an action, or a refresh waited for its commands";
    reads.paid(device);
    port.read();
}
