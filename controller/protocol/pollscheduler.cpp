#include "pollscheduler.h"

#include "devicecommands.h"

PollScheduler::PollScheduler(QObject *parent)
    : QObject(parent)
{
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

quint64 PollScheduler::beginJob(WorkerJob job, int device, const QString &deviceName)
{
    jobState = State::Running;
    closing = false;
    ++jobGeneration;
    jobDeviceSet = true;
    jobDeviceIndex = device;
    jobDeviceNameText = deviceName;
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
    const State ended = jobState;
    jobState = State::Idle;
    closing = false;
    jobDeviceSet = false;
    jobDeviceIndex = -1;
    jobDeviceNameText.clear();
    clearOnWire();
    // The worker reported every write before its end: what it did not write, it never will.
    for (Command &command : queue)
        command.handed = false;
    return ended;
}

// ---------------------------------------------------------------------------
// Cursor

bool PollScheduler::takeNextRead(int &index)
{
    if (!nextReadPending)
        return false;
    nextReadPending = false;
    index = nextReadIndex;
    return true;
}

void PollScheduler::followDeviceSwap(int from, int to)
{
    QHash<int, Failing> moved;
    for (auto it = failing.cbegin(); it != failing.cend(); ++it)
        moved.insert(swappedIndex(it.key(), from, to), it.value());
    failing = moved;
    cursorIndex = swappedIndex(cursorIndex, from, to);
    nextReadIndex = swappedIndex(nextReadIndex, from, to);
    if (jobDeviceSet)
        jobDeviceIndex = swappedIndex(jobDeviceIndex, from, to);
}

void PollScheduler::followDeviceRemoval(int index)
{
    QHash<int, Failing> moved;
    for (auto it = failing.cbegin(); it != failing.cend(); ++it)
        if (indexAfterRemoval(it.key(), index) >= 0)
            moved.insert(indexAfterRemoval(it.key(), index), it.value());
    failing = moved;
    nextReadIndex = qMax(0, indexAfterRemoval(nextReadIndex, index));
    if (jobDeviceSet)
        jobDeviceIndex = indexAfterRemoval(jobDeviceIndex, index);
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

void PollScheduler::appendCommand(const QByteArray &bytes, int device, const QString &deviceName)
{
    queue.append(Command{ device, bytes, false, ++lastCommandId, false, deviceName, false });
}

void PollScheduler::removeCommandAt(int index)
{
    if (index < 0 || index >= queue.size())
        return;
    const Command gone = queue.takeAt(index);
    emit commandLeft(gone, fateWithoutAnswer(gone));
}

void PollScheduler::settleCommandAt(int index, Fate fate)
{
    if (index < 0 || index >= queue.size())
        return;
    const Command gone = queue.takeAt(index);
    emit commandLeft(gone, fate);
}

void PollScheduler::clearCommands()
{
    QList<Command> gone;
    gone.swap(queue);
    announceDropped(gone);
}

void PollScheduler::announceDropped(const QList<Command> &gone)
{
    for (const Command &command : gone)
        emit commandLeft(command, fateWithoutAnswer(command));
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
    const int onWire = indexOfCommand(commandOnWire());
    return onWire >= 0 && devicecommands::changeOf(queue.at(onWire).bytes) != devicecommands::Change::None;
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
    for (Command &command : queue)
        if (command.device == device)
            command.deviceName = name;
}

int PollScheduler::dropCommandsOfDevice(int device)
{
    QList<Command> gone;
    for (int i = 0; i < queue.size();) {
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
    announceDropped(gone);
    return int(gone.size());
}

// ---------------------------------------------------------------------------
// Wire

void PollScheduler::markOnWire(const QByteArray &payload, int queueIndex, bool jobStart)
{
    ++wireChangeCount;
    wireOwed = true;
    wirePayload = payload;
    for (int i = 0; i < queue.size(); ++i)
        queue[i].inFlight = i == queueIndex;
    // The job's first request: the worker writes it on connect.
    if (jobStart && queueIndex >= 0 && queueIndex < queue.size() && busy())
        queue[queueIndex].handed = true;
}

void PollScheduler::markWritten(const QByteArray &payload)
{
    if (!wireOwed || wirePayload != payload)
        return;
    for (Command &command : queue)
        if (command.inFlight && command.bytes == payload)
            command.written = true;
}

void PollScheduler::clearOnWire()
{
    ++wireChangeCount;
    wireOwed = false;
    wirePayload.clear();
    for (Command &command : queue)
        command.inFlight = false;
}

quint64 PollScheduler::commandOnWire() const
{
    if (!wireOwed)
        return 0;
    for (const Command &command : queue)
        if (command.inFlight)
            return command.id;
    return 0;
}

// ---------------------------------------------------------------------------
// Failing devices

void PollScheduler::noteDeviceFailed(int device)
{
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
    const quint64 interval = quint64(1) << qMin(failed - 1, 20);
    return cyclesSince >= interval || msSince >= MaxBackoffMs;
}

// ---------------------------------------------------------------------------
// Watchdog

void PollScheduler::setWatchdog(int idleTimeoutMs, int answerDeadlineMs)
{
    idleMs = idleTimeoutMs > 0 ? idleTimeoutMs : WorkerJob::DefaultIdleTimeoutMs;
    answerMs = answerDeadlineMs > 0 ? answerDeadlineMs : WorkerJob::DefaultAnswerDeadlineMs;
}
