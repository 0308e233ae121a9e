/*
 * Keeps the books for polling devices one job at a time: the job's state, the command queue, the
 * request on the wire and the failing devices. beginJob sends a job out by signal, noteTimeOut and
 * the stop methods only record why it will end, and finishJob returns that reason and goes back to
 * idle. Commands go out of the books through leave, which emits commandLeft with their fate. A
 * change dropped from the queue while on the wire waits in offQueue for its answer or the job's
 * end. Device indexes are kept in several lists, which must all follow a swap or removal.
 */
#include "pollscheduler.h"

#include "devicecommands.h"

#include <utility>

PollScheduler::PollScheduler(QObject *parent)
    : QObject(parent)
{
    // Registered so that jobReady can carry the job through a queued connection.
    qRegisterMetaType<WorkerJob>();
    clock.start();
}

const char *PollScheduler::stateName(State state)
{
    switch (state) {
    case State::Idle: return "idle";
    case State::Running: return "running";
    case State::TimedOut: return "timed out";
    case State::Stopping: return "stopping";
    case State::EndingCycle: return "ending the cycle";
    case State::Resetting: return "resetting";
    }
    return "?";
}

// ---------------------------------------------------------------------------
// Job

quint64 PollScheduler::beginJob(WorkerJob job, int device, const QString &deviceName, quint64 deviceId)
{
    jobDeviceSlotId = deviceId;
    jobState = State::Running;
    closing = false;
    // The new number goes into the job and back to the caller, so that a job can be told from the
    // ones before it.
    ++jobGeneration;
    jobDeviceSet = true;
    jobDeviceIndex = device;
    jobDeviceNameText = deviceName;
    // The limits are copied here, so a later setWatchdog affects the next job, not this one.
    job.idleTimeoutMs = idleMs;
    job.answerDeadlineMs = answerMs;
    job.generation = jobGeneration;
    jobClock.start();
    emit jobReady(std::move(job));
    return jobGeneration;
}

bool PollScheduler::noteTimeOut()
{
    switch (jobState) {
    case State::Idle:
        return false;
    case State::Resetting:
        // The reset the job was killed for comes first; it starts afresh anyway.
        return true;
    case State::Running:
    case State::TimedOut:
    case State::Stopping:
    case State::EndingCycle:
        // A time-out replaces a stop or cycle end asked for earlier; only a reset outranks it.
        jobState = State::TimedOut;
        return true;
    }
    return true;
}

bool PollScheduler::stopToReadAgain()
{
    if (jobState == State::Idle)
        return false;
    if (jobState == State::Running)
        jobState = State::Stopping;
    // A job that timed out is tried again anyway; a cycle end or a reset asked for
    // earlier stays what its end does.
    return true;
}

bool PollScheduler::stopAtCycleEnd()
{
    if (jobState == State::Idle)
        return false;
    // Reasons to end only move up in rank: running, stopping, ending the cycle, timed out,
    // resetting. A job that has timed out therefore stays so here.
    if (jobState == State::Running || jobState == State::Stopping)
        jobState = State::EndingCycle;
    return true;
}

bool PollScheduler::stopToReset()
{
    if (jobState == State::Idle)
        return false;
    jobState = State::Resetting;
    return true;
}

PollScheduler::State PollScheduler::finishJob()
{
    // Saved before the reset to idle, because both the causes below and the caller need to know
    // how the job ended.
    const State ended = jobState;
    jobState = State::Idle;
    closing = false;
    jobDeviceSet = false;
    jobDeviceIndex = -1;
    jobDeviceNameText.clear();
    jobDeviceSlotId = 0;
    clearOnWire();
    // The worker reported every write before its end: what it did not write, it never will.
    for (Command &command : queue)
        command.handed = false;
    // Changes that left the queue on the wire and got no answer: sent without an answer
    // when written, else not sent (the device's doing when the job failed).
    const QList<Command> unanswered = std::exchange(offQueue, {});
    // Without a time-out the cause is the one announceDropped stored when the change left the
    // queue.
    for (const Command &command : unanswered)
        leaveUnanswered(command, ended == State::TimedOut ? Cause::Device : command.cause);
    return ended;
}

// ---------------------------------------------------------------------------
// Cursor

bool PollScheduler::takeNextRead(int &index)
{
    if (!nextReadPending)
        return false;
    // The request is used up by the first call; later calls return false and leave index untouched
    // until a new one is set.
    nextReadPending = false;
    index = nextReadIndex;
    return true;
}

void PollScheduler::followDeviceSwap(int from, int to)
{
    QHash<int, Failing> moved;
    // Built in a second hash, because changing keys in place could overwrite one of the two
    // devices: when 2 and 5 swap, each needs the other's key. Commands still in the queue are
    // handled by swapCommandDevices.
    for (auto it = failing.cbegin(); it != failing.cend(); ++it)
        moved.insert(swappedIndex(it.key(), from, to), it.value());
    failing = moved;
    cursorIndex = swappedIndex(cursorIndex, from, to);
    nextReadIndex = swappedIndex(nextReadIndex, from, to);
    if (jobDeviceSet)
        jobDeviceIndex = swappedIndex(jobDeviceIndex, from, to);
    for (Command &command : offQueue)
        command.device = swappedIndex(command.device, from, to);
    for (int &device : readAgain)
        device = swappedIndex(device, from, to);
}

void PollScheduler::followDeviceRemoval(int index)
{
    QHash<int, Failing> moved;
    // A negative new index means the entry belonged to the removed device, so its failure record
    // goes with it.
    for (auto it = failing.cbegin(); it != failing.cend(); ++it)
        if (indexAfterRemoval(it.key(), index) >= 0)
            moved.insert(indexAfterRemoval(it.key(), index), it.value());
    failing = moved;
    // If the device to be read next is the removed one, the next read falls back to index 0.
    nextReadIndex = qMax(0, indexAfterRemoval(nextReadIndex, index));
    if (jobDeviceSet)
        jobDeviceIndex = indexAfterRemoval(jobDeviceIndex, index);
    // Changes of the removed device stay in the list with a negative index, since their answer may
    // still come; leave then asks for no new read. The queue's own tags are shifted by
    // dropCommandsOfDevice.
    for (Command &command : offQueue)
        command.device = indexAfterRemoval(command.device, index);
    QList<int> kept;
    for (int device : std::as_const(readAgain))
        if (indexAfterRemoval(device, index) >= 0)
            kept.append(indexAfterRemoval(device, index));
    readAgain = kept;
}

// ---------------------------------------------------------------------------
// Queue

const char *PollScheduler::fateName(Fate fate)
{
    switch (fate) {
    case Fate::Accepted: return "accepted";
    case Fate::Refused: return "refused";
    case Fate::Unanswered: return "unanswered";
    case Fate::NotSent: return "notSent";
    }
    return "?";
}

const char *PollScheduler::causeName(Cause cause)
{
    switch (cause) {
    case Cause::None: return "";
    case Cause::Device: return "device";
    case Cause::Pin: return "pin";
    case Cause::UserStep: return "userStep";
    case Cause::Removed: return "removed";
    }
    return "";
}

void PollScheduler::appendCommand(const QByteArray &bytes, int device, const QString &deviceName)
{
    // Each command gets the next id, by which it can be found after its position in the queue has
    // moved.
    queue.append(Command{ device, bytes, false, ++lastCommandId, false, deviceName, false, Cause::None });
    if (devicecommands::changeOf(bytes) != devicecommands::Change::None)
        lastChangeId = lastCommandId;
}

void PollScheduler::leave(Command command, Fate fate, Cause cause)
{
    command.cause = fate == Fate::Accepted ? Cause::None : cause;
    const bool change = devicecommands::changeOf(command.bytes) != devicecommands::Change::None;
    // A read that was to put the record right and got no answer leaves the record as
    // wrong as it was (its device's removal and a PIN error end that anyway).
    const bool readLost = command.putsRecordRight && (fate == Fate::NotSent || fate == Fate::Unanswered)
        && cause != Cause::Removed;
    // A change that was not accepted leaves it open what the device now holds, so the device is
    // noted for another read. Two failed changes on device 3 note it once; a negative index, of a
    // removed device, is not noted. This comes before the signal, so a slot already sees the list
    // updated.
    if (fate != Fate::Accepted && cause != Cause::Pin && command.device >= 0 && (change || readLost)
        && !readAgain.contains(command.device))
        readAgain.append(command.device);
    emit commandLeft(command, fate);
}

// Settles a command for which no answer will come. The caller's cause counts only if the command
// was not sent; a sent one without an answer is put down to the device.
void PollScheduler::leaveUnanswered(const Command &command, Cause notSentCause)
{
    const Fate fate = fateWithoutAnswer(command);
    leave(command, fate, fate == Fate::Unanswered ? Cause::Device : notSentCause);
}

void PollScheduler::removeCommandAt(int index, Cause notSentCause)
{
    if (index < 0 || index >= queue.size())
        return;
    leaveUnanswered(queue.takeAt(index), notSentCause);
}

void PollScheduler::settleCommandAt(int index, Fate fate, Cause cause)
{
    if (index < 0 || index >= queue.size())
        return;
    // Taken out of the queue before leave emits its signal, so a slot that looks at the queue no
    // longer finds it.
    leave(queue.takeAt(index), fate, cause);
}

bool PollScheduler::settleCommand(quint64 id, Fate fate, Cause cause)
{
    const int queued = indexOfCommand(id);
    if (queued >= 0) {
        settleCommandAt(queued, fate, cause);
        return true;
    }
    // The command may have been dropped from the queue while on the wire, so its answer is matched
    // here too. Id 0 stands for no command and matches nothing.
    for (int i = 0; id != 0 && i < offQueue.size(); ++i) {
        if (offQueue.at(i).id == id) {
            leave(offQueue.takeAt(i), fate, cause);
            return true;
        }
    }
    return false;
}

void PollScheduler::clearCommands(Cause cause)
{
    // The queue is emptied before the first signal, so a command that a slot appends meanwhile is
    // not dropped with the old ones.
    announceDropped(std::exchange(queue, {}), cause);
}

void PollScheduler::clearCommands(const QList<quint64> &ids)
{
    QList<Command> gone;
    for (int i = 0; i < queue.size();) {
        if (ids.contains(queue.at(i).id))
            gone.append(queue.takeAt(i));
        else
            ++i;
    }
    announceDropped(gone, Cause::UserStep);
}

void PollScheduler::announceDropped(QList<Command> gone, Cause cause)
{
    // The change on the wire went out (or goes out on connect): its answer decides.
    for (int i = 0; i < gone.size();) {
        const Command &command = gone.at(i);
        // Reads are not held back: a dropped read leaves at once even when it is on the wire,
        // since it changes nothing on the device.
        if (busy() && wireOwed && command.inFlight && (command.written || command.handed)
            && devicecommands::changeOf(command.bytes) != devicecommands::Change::None) {
            offQueue.append(gone.takeAt(i));
            // Kept for finishJob, which reports this cause if the change turns out not to have
            // been sent.
            offQueue.last().cause = cause;
        } else {
            ++i;
        }
    }
    for (const Command &command : std::as_const(gone))
        leaveUnanswered(command, cause);
}

int PollScheduler::firstCommandFor(int device) const
{
    for (int i = 0; i < queue.size(); ++i)
        if (queue.at(i).device == device)
            return i;
    return -1;
}

bool PollScheduler::hasQueuedChange(int device) const
{
    for (const Command &command : queue)
        if (command.device == device && devicecommands::changeOf(command.bytes) != devicecommands::Change::None)
            return true;
    return false;
}

bool PollScheduler::changeOnWire() const
{
    if (!wireOwed)
        return false;
    // offQueue receives nothing but changes, so the in-flight flag is enough here; a command in
    // the queue must also be checked for being a change.
    for (const Command &command : offQueue)
        if (command.inFlight)
            return true;
    const int onWire = indexOfCommand(commandOnWire());
    return onWire >= 0 && devicecommands::changeOf(queue.at(onWire).bytes) != devicecommands::Change::None;
}

bool PollScheduler::readOnWire() const
{
    // Judged by the payload and not by the queue, so a read that was sent without a queued command
    // counts as well.
    return wireOwed && devicecommands::changeOf(wirePayload) == devicecommands::Change::None;
}

bool PollScheduler::isOnlyCommandFor(int device) const
{
    return firstCommandFor(device) == queue.size() - 1;
}

int PollScheduler::indexOfCommand(quint64 id) const
{
    if (id == 0)
        return -1;
    for (int i = 0; i < queue.size(); ++i)
        if (queue.at(i).id == id)
            return i;
    return -1;
}

int PollScheduler::indexOfCommand(int device, const QByteArray &bytes) const
{
    for (int i = 0; i < queue.size(); ++i)
        if (queue.at(i).device == device && queue.at(i).bytes == bytes)
            return i;
    return -1;
}

void PollScheduler::swapCommandDevices(int from, int to)
{
    for (Command &command : queue)
        command.device = swappedIndex(command.device, from, to);
}

void PollScheduler::renameCommandDevice(int device, const QString &name)
{
    forEachCommand([&](Command &command) {
        if (command.device == device)
            command.deviceName = name;
    });
    if (jobDeviceSet && jobDeviceIndex == device)
        jobDeviceNameText = name;
}

int PollScheduler::dropCommandsOfDevice(int device)
{
    QList<Command> gone;
    for (int i = 0; i < queue.size();) {
        // Later devices move down one place: on removal of device 2, tags 1, 2 and 3 become 1,
        // dropped and 2. The reference must not be used after takeAt, hence the continue.
        int &tag = queue[i].device;
        if (tag == device) {
            gone.append(queue.takeAt(i));
            gone.last().device = -1;
            continue;
        }
        if (tag > device)
            --tag;
        ++i;
    }
    announceDropped(gone, Cause::Removed);
    // announceDropped works on its own copy of the list, so the count still includes changes that
    // moved to offQueue.
    return int(gone.size());
}

// ---------------------------------------------------------------------------
// Wire

void PollScheduler::markOnWire(const QByteArray &payload, int queueIndex, bool jobStart)
{
    ++wireChangeCount;
    wireOwed = true;
    wirePayload = payload;
    // At most one queued command is in flight. An index outside the queue, such as -1, flags none,
    // which suits a request that is no queued command.
    for (int i = 0; i < queue.size(); ++i)
        queue[i].inFlight = i == queueIndex;
    // A new request ends the wait of an earlier dropped change, but its written flag stays.
    for (Command &command : offQueue)
        command.inFlight = false;
    // The job's first request: the worker writes it on connect.
    if (jobStart && queueIndex >= 0 && queueIndex < queue.size() && busy())
        queue[queueIndex].handed = true;
}

void PollScheduler::markWritten(const QByteArray &payload)
{
    // A report about an earlier request must not mark the present one as written.
    if (!wireOwed || wirePayload != payload)
        return;
    forEachCommand([&](Command &command) {
        if (command.inFlight && command.bytes == payload)
            command.written = true;
    });
}

void PollScheduler::clearOnWire()
{
    ++wireChangeCount;
    wireOwed = false;
    wirePayload.clear();
    // Only the in-flight flag goes. Written stays, because it separates sent without an answer
    // from not sent when the command leaves.
    forEachCommand([](Command &command) { command.inFlight = false; });
}

quint64 PollScheduler::commandOnWire() const
{
    if (!wireOwed)
        return 0;
    // A command sits in one of the two lists, so the order of the searches does not matter; 0
    // means that the request belongs to no command.
    for (const Command &command : queue)
        if (command.inFlight)
            return command.id;
    for (const Command &command : offQueue)
        if (command.inFlight)
            return command.id;
    return 0;
}

// ---------------------------------------------------------------------------
// Failing devices

void PollScheduler::noteDeviceFailed(int device)
{
    // The first failure creates the entry. Both the cycle and the clock time are stored, because
    // backoffDue accepts whichever wait ends first.
    Failing &f = failing[device];
    ++f.failedCycles;
    f.lastCycle = cycleCount;
    f.lastAttemptMs = clock.elapsed();
}

bool PollScheduler::deviceDue(int device) const
{
    const auto it = failing.constFind(device);
    if (it == failing.cend())
        return true;
    return backoffDue(it->failedCycles, cycleCount - it->lastCycle, clock.elapsed() - it->lastAttemptMs);
}

bool PollScheduler::backoffDue(int failed, quint64 cyclesSince, qint64 msSince)
{
    if (failed <= 0)
        return true;
    // The wait doubles with each failure: 1, 2, 4, 8 cycles after 1, 2, 3, 4 failures. The
    // exponent stops at 20, which keeps the shift in range however long a device fails.
    const quint64 interval = quint64(1) << qMin(failed - 1, 20);
    return cyclesSince >= interval || msSince >= MaxBackoffMs;
}

// ---------------------------------------------------------------------------
// Watchdog

void PollScheduler::setWatchdog(int idleTimeoutMs, int answerDeadlineMs)
{
    // Zero or a negative value selects the default, so neither limit can be switched off here.
    idleMs = idleTimeoutMs > 0 ? idleTimeoutMs : WorkerJob::DefaultIdleTimeoutMs;
    answerMs = answerDeadlineMs > 0 ? answerDeadlineMs : WorkerJob::DefaultAnswerDeadlineMs;
}
