#ifndef POLLSCHEDULER_H
#define POLLSCHEDULER_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <utility>

#include "workerjob.h"

// The polling cycle's bookkeeping, apart from what the replies mean: the job that
// runs and what its end is to do, the cursor over the device list, the queue of
// commands waiting for their device's job, the request on the wire, and the
// watchdog intervals every job carries to the worker.
//
// The job's state:
//
//   Idle ──beginJob──> Running ──noteTimeOut──> TimedOut ──finishJob──> Idle
//                         │ stopToReadAgain       ▲
//                         ▼                       │ (a time-out outranks a stop)
//                      Stopping ──stopAtCycleEnd──> EndingCycle
//                         │                           │
//                         └──── stopToReset ───> Resetting <┘ (from every running state)
//
// Every running state ends with finishJob(), which returns the state the job ended
// in; the caller carries out what that state asks for (see State).
//
// Whether a request written on the job still waits for its answer is kept apart
// from the state: a job that is stopped or timed out can still have one noted until
// its end, and a reply the worker sent before it saw the stop is still matched to
// the command it answers.
class PollScheduler : public QObject
{
    Q_OBJECT
public:
    explicit PollScheduler(QObject *parent = nullptr);

    enum class State {
        // No job runs; the next one may start.
        Idle,
        // A job runs: it sends requests and receives their answers.
        Running,
        // The worker reported the job as timed out; its end counts the failure and
        // tries the device again or goes on.
        TimedOut,
        // The job was killed so that the device is read again at once (the polling
        // was refreshed); its end reads again in single-device mode and otherwise
        // goes on with the cycle.
        Stopping,
        // The refresh timer fired while the job ran (the job is killed), or the job
        // carries a change left over from such a job: its end closes the cycle, then
        // goes on as after Stopping.
        EndingCycle,
        // The job was killed to reset the polling state; its end resets.
        Resetting,
    };
    State state() const { return jobState; }
    // A job runs (any state but Idle) until its end is handled.
    bool busy() const { return jobState != State::Idle; }
    static const char *stateName(State state);

    // ---------------------------------------------------------------- job
    // Starts a job for `device` (named `deviceName` when it starts, its slot `deviceId`,
    // which names the device for as long as it is in the list): counts the generation,
    // gives it the watchdog intervals and hands it to the worker through jobReady.
    // Returns the generation.
    quint64 beginJob(WorkerJob job, int device, const QString &deviceName, quint64 deviceId = 0);
    // Counts the jobs handed over; a reply handler compares it before and after a parser.
    quint64 generation() const { return jobGeneration; }
    // The device the running job talks to, as it was when the job was handed over.
    // A job of a device that was removed since keeps knowing its device, at -1.
    bool jobDeviceKnown() const { return jobDeviceSet; }
    int jobDevice() const { return jobDeviceIndex; }
    const QString &jobDeviceName() const { return jobDeviceNameText; }
    quint64 jobDeviceId() const { return jobDeviceSlotId; }
    // The worker reported a time-out; false (nothing changed) when no job runs.
    bool noteTimeOut();
    // The job is to be killed and the device read again at its end. False when no
    // job runs (the caller reads at once).
    bool stopToReadAgain();
    // As stopToReadAgain, and the job's end also closes the cycle. (Without a kill it
    // only marks the running job as the cycle's last.)
    bool stopAtCycleEnd();
    // The job is to be killed and the polling state reset at its end.
    bool stopToReset();
    // The worker reported the job's end: the scheduler is idle again, the request on
    // the wire is forgotten (a command whose request went unanswered stays queued; the
    // controller drops a written write or action itself) and so is the job's device.
    // A change that left the queue while it was on the wire and whose answer never came
    // leaves now: unanswered when the worker wrote it, else not sent. Returns the state
    // the job ended in.
    State finishJob();
    // The worker was asked to close (or kill) the running job's connection: nothing
    // more goes out on it, and what is queued meanwhile waits for the job's end.
    void noteClosing() { closing = busy(); }
    bool connectionClosing() const { return closing; }

    // ---------------------------------------------------------------- cursor
    // The device slot the polling is at (may lie outside the list; callers check).
    int cursor() const { return cursorIndex; }
    void setCursor(int index) { cursorIndex = index; }
    // A device to read next, out of order, at the next step of the cursor.
    void setNextRead(int index) { nextReadIndex = index; }
    int nextRead() const { return nextReadIndex; }
    void setNextReadPending(bool pending) { nextReadPending = pending; }
    bool nextReadIsPending() const { return nextReadPending; }
    // Takes the pending jump (false when there is none).
    bool takeNextRead(int &index);

    // Where a device index ends up when the devices at `a` and `b` trade places.
    static int swappedIndex(int i, int a, int b) { return i == a ? b : (i == b ? a : i); }
    // Where a device index ends up when the device at `removed` leaves the list; -1
    // for that device.
    static int indexAfterRemoval(int i, int removed)
    {
        return i == removed ? -1 : (i > removed ? i - 1 : i);
    }
    // The devices at `from` and `to` traded places: the cursor, the jump and the
    // running job follow their devices (the queue: swapCommandDevices).
    void followDeviceSwap(int from, int to);
    // The device at `index` left the list: the jump and the running job follow the
    // devices behind it (a job of the removed device has no device any more). The
    // queue is left to dropCommandsOfDevice.
    void followDeviceRemoval(int index);

    // ---------------------------------------------------------------- queue
    // One queued command: the device slot it is meant for, its bytes, and whether
    // its request is on the wire and waits for its answer. `id` identifies it for
    // as long as it is queued (never 0, never reused). `written`: the worker wrote it
    // to a connection at least once, so the device may have received it (kept after
    // its job, until it leaves the queue).
    // `deviceName`: the device's name (queued for it, renamed since: its new name); a
    // command keeps it after its device left the list (and its device is -1 then).
    // `handed`: handed to the worker as its job's first request, which it writes on
    // connect (it is not written before the worker says so).
    // `cause`: why it left without the device's confirmation (set as it leaves).
    // `putsRecordRight`: a read that brings the device's values back into its record
    // after a change the device did not confirm (takeDevicesToReadAgain).
    enum class Cause {
        None,       // it was confirmed
        Device,     // the device refused it, or did not answer before or after it went out
        Pin,        // the device refused the PIN
        UserStep,   // the user's own step emptied the queue
        Removed,    // its device was removed from the list
    };
    static const char *causeName(Cause cause);
    struct Command
    {
        int device = -1;
        QByteArray bytes;
        bool inFlight = false;
        quint64 id = 0;
        bool written = false;
        QString deviceName;
        bool handed = false;
        Cause cause = Cause::None;
        bool putsRecordRight = false;
    };
    // What became of a command when it left the queue: the device confirmed it or
    // answered it otherwise (the caller tells which, settleCommandAt), or it left
    // without an answer: after it was written (Unanswered: it may have been carried
    // out) or before (NotSent: it never went out).
    enum class Fate { Accepted, Refused, Unanswered, NotSent };
    static const char *fateName(Fate fate);
    const QList<Command> &commands() const { return queue; }
    bool queueEmpty() const { return queue.isEmpty(); }
    int queueSize() const { return int(queue.size()); }
    void appendCommand(const QByteArray &bytes, int device, const QString &deviceName = QString());
    // The id of the newest command queued so far (0 before any); ids count up by one.
    quint64 newestCommandId() const { return lastCommandId; }
    // The id of the newest write or action queued so far (0 before any): reads leave it.
    quint64 newestChangeId() const { return lastChangeId; }
    // Every way out of the queue below announces the command with commandLeft, once,
    // after the queue has changed: an answered one with the fate its caller gives,
    // every other one as Unanswered (cause Device) when the worker wrote it, else as
    // NotSent with the cause given (by default: the user's step took it out).
    void removeCommandAt(int index, Cause notSentCause = Cause::UserStep);
    void settleCommandAt(int index, Fate fate, Cause cause = Cause::Device);
    // Settles the command `id` (queued, or on the wire after it left the queue) with the
    // device's answer; false when no such command waits.
    bool settleCommand(quint64 id, Fate fate, Cause cause);
    // Empties the queue: the commands leave as not sent with `cause`, but a write or
    // action on the wire keeps its answer (it leaves with that answer, or at the job's end).
    void clearCommands(Cause cause = Cause::UserStep);
    // The same for the commands of these ids alone (one screen's): the others stay.
    void clearCommands(const QList<quint64> &ids);
    // The oldest command for `device`, or -1.
    int firstCommandFor(int device) const;
    // A write or action waits in the queue for `device`.
    bool hasQueuedChange(int device) const;
    // The request on the running job's wire is a write or action (queued, or left the
    // queue and still owed its answer).
    bool changeOnWire() const;
    // The request on the running job's wire is a read (no write or action) still owed
    // its answer.
    bool readOnWire() const;
    // The last queued command is the only one for `device`.
    bool isOnlyCommandFor(int device) const;
    // The place of the command `id`, or -1 (also for 0).
    int indexOfCommand(quint64 id) const;
    // The oldest command for `device` with these bytes, or -1.
    int indexOfCommand(int device, const QByteArray &bytes) const;
    // The commands of the devices at `from` and `to` follow their devices.
    void swapCommandDevices(int from, int to);
    // The device at `device` was renamed: its commands (and its running job) carry the
    // new name.
    void renameCommandDevice(int device, const QString &name);
    // Drops every command of `device` (said with device -1 and cause Removed: it left
    // the list; a change on the wire keeps its answer); the commands of devices behind
    // it move up one slot. Returns the number dropped.
    int dropCommandsOfDevice(int device);
    // Drops every command whose device fails `keep` (it is not in the list: said with
    // device -1 and cause Removed). Returns the number dropped.
    template <class Keep>
    int dropCommandsUnless(Keep keep)
    {
        QList<Command> gone;
        for (int i = 0; i < queue.size();) {
            if (!keep(queue.at(i).device)) {
                gone.append(queue.takeAt(i));
                gone.last().device = -1;
            } else {
                ++i;
            }
        }
        announceDropped(gone, Cause::Removed);
        return int(gone.size());
    }
    // The devices (in the list) whose write or action left without the device's
    // confirmation since the last call, for any cause but a PIN error: their records
    // may show a value the device does not hold, so they are to be read again.
    // The read queued for that (markPutsRecordRight) does not end this: when it leaves
    // unanswered for another cause than its device's removal or a PIN error (a screen
    // emptied the queue), its device is to be read again as before.
    QList<int> takeDevicesToReadAgain() { return std::exchange(readAgain, {}); }
    void markPutsRecordRight(int index, bool puts = true)
    {
        if (index >= 0 && index < queue.size())
            queue[index].putsRecordRight = puts;
    }

    // ---------------------------------------------------------------- wire
    // `payload` was written on the running job; queueIndex is its command's place in
    // the queue, or -1 for a request that is not queued (an export page). `jobStart`:
    // it is the job's first request, which the worker writes on connect, whatever
    // becomes of the queue meanwhile (the command counts as handed over).
    void markOnWire(const QByteArray &payload, int queueIndex, bool jobStart = false);
    // The worker wrote `payload` to the connection: the queued command on the wire with
    // these bytes counts as written (nothing else changes).
    void markWritten(const QByteArray &payload);
    // The request on the wire is done with (answered, or its connection is gone).
    void clearOnWire();
    bool requestOnWire() const { return wireOwed; }
    // The id of the command on the wire (queued, or a change that left the queue while
    // on the wire); 0 when none is or the request is not a command (an export page).
    quint64 commandOnWire() const;
    const QByteArray &payloadOnWire() const { return wirePayload; }
    // Counts every change of the wire, so the dispatcher sees whether a reply
    // handler consumed the request on the wire or wrote a new one.
    quint64 wireChanges() const { return wireChangeCount; }

    // ---------------------------------------------------------------- failing devices
    // A device whose jobs fail gets one retry at once (with its other address) in the
    // cycle of its first failure; after that it is tried at most once per cycle, and
    // only every 1, 2, 4 ... cycles, but never less than once a minute. A device that
    // answers, a reset of the polling state and the user opening the device end this.
    //
    // Cycles started (by the refresh timer or a reset); numbers the cycles for the above.
    void countCycle() { ++cycleCount; }
    quint64 cycle() const { return cycleCount; }
    // The device's jobs failed in this cycle: it is given up until its next turn.
    void noteDeviceFailed(int device);
    // The device answered: it is tried in every cycle again.
    void noteDeviceAnswered(int device) { failing.remove(device); }
    void forgetFailures(int device) { failing.remove(device); }
    void forgetAllFailures() { failing.clear(); }
    // Cycles in a row in which the device failed (0: it is not held back).
    int failedCycles(int device) const { return failing.value(device).failedCycles; }
    // Whether a job for the device may start in this cycle.
    bool deviceDue(int device) const;
    // The rule itself: after `failed` failed cycles in a row, with the last attempt
    // `cyclesSince` cycles and `msSince` ms ago. At once after 0 failed cycles.
    static bool backoffDue(int failed, quint64 cyclesSince, qint64 msSince);
    // The longest a failing device waits for its next attempt.
    static constexpr qint64 MaxBackoffMs = 60000;
    // Milliseconds since the last job was handed over (a retry of a device that failed
    // at once waits until a silent device would have failed).
    qint64 msSinceJobStart() const { return jobClock.isValid() ? jobClock.elapsed() : 0; }

    // ---------------------------------------------------------------- watchdog
    // The watchdog intervals every job handed over from now on carries; 0 or less
    // restores the default.
    void setWatchdog(int idleTimeoutMs, int answerDeadlineMs);
    int idleTimeoutMs() const { return idleMs; }
    int answerDeadlineMs() const { return answerMs; }

signals:
    // Connected, queued, to TcpWorker::startJob.
    void jobReady(WorkerJob job);
    // A command left the queue (see removeCommandAt).
    void commandLeft(const PollScheduler::Command &command, PollScheduler::Fate fate);

private:
    // A command that leaves without an answer went out only when the worker wrote it.
    static Fate fateWithoutAnswer(const Command &command)
    {
        return command.written ? Fate::Unanswered : Fate::NotSent;
    }
    void leave(Command command, Fate fate, Cause cause);
    void leaveUnanswered(const Command &command, Cause notSentCause);
    // Moves the queued commands in `gone` out; a change on the wire waits off the queue
    // for its answer, the rest leave unanswered with `cause`.
    void announceDropped(QList<Command> gone, Cause cause);
    template <class F>
    void forEachCommand(F f)
    {
        for (Command &c : queue)
            f(c);
        for (Command &c : offQueue)
            f(c);
    }

    friend struct OrvaneTestAccess;

    State jobState = State::Idle;
    bool closing = false;
    quint64 jobGeneration = 0;
    int jobDeviceIndex = -1;
    bool jobDeviceSet = false;
    QString jobDeviceNameText;
    quint64 jobDeviceSlotId = 0;

    int cursorIndex = 0;
    int nextReadIndex = 0;
    bool nextReadPending = false;

    QList<Command> queue;
    // Changes that left the queue while on the wire: they keep their answer, or leave at
    // the job's end.
    QList<Command> offQueue;
    QList<int> readAgain;
    quint64 lastCommandId = 0;
    quint64 lastChangeId = 0;

    bool wireOwed = false;
    QByteArray wirePayload;
    quint64 wireChangeCount = 0;

    struct Failing
    {
        int failedCycles = 0;
        quint64 lastCycle = 0;
        qint64 lastAttemptMs = 0;
    };
    QHash<int, Failing> failing;
    quint64 cycleCount = 0;
    QElapsedTimer clock;
    QElapsedTimer jobClock;

    int idleMs = WorkerJob::DefaultIdleTimeoutMs;
    int answerMs = WorkerJob::DefaultAnswerDeadlineMs;
};

#endif // POLLSCHEDULER_H
