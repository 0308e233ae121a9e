#ifndef COMMANDLEDGER_H
#define COMMANDLEDGER_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

#include "feederpause.h"
#include "pollscheduler.h"

// What became of the commands the controller queued, said in one place. Every way a
// command leaves the scheduler's queue (an answer, a refusal, a time-out, the end of
// its job, a cleared queue, its device removed) ends here, once per command
// (PollScheduler::commandLeft): a write or action gets its fate (`fate`), a read none.
//
// The ledger also keeps the run that pauses the feeders of every device, and it alone:
// the pause it sends, the devices it took, in order, each with its pauses by command
// id, so that a pause settles with the fate of its own command whatever way that
// command leaves the queue. A run ends with its result exactly once: when every device
// it took has settled after the last was taken, or, ended early (the user's step, the
// next run), once the pauses it had on the wire have their fates (the devices still
// to take listed as not sent).
class CommandLedger : public QObject
{
    Q_OBJECT
public:
    explicit CommandLedger(QObject *parent = nullptr);

    // ---------------------------------------------------------------- fates
    // `command` left the queue with `fate`. Its device and name are the ones it was
    // queued for (the index followed the list's swaps; -1 once its device left the
    // list). Says `fate` for a write or action, and settles its pause in the run.
    void commandLeft(const PollScheduler::Command &command, PollScheduler::Fate fate);
    // A pause's fate by the fate of its command.
    static QString pauseFate(PollScheduler::Fate fate);

    // ---------------------------------------------------------------- the run
    // One feeder output of a device the run takes: its slot and its output's name.
    struct Feeder
    {
        int slot = -1;
        QString name;
    };
    // A feeder device: `key` names it for the whole run (the device slot's id: a rename
    // or a reorder does not make it another device), `name` is told in the result.
    struct Device
    {
        quint64 key = 0;
        QString name;
        QList<Feeder> feeders;
    };
    // Starts a run that pauses with action `code` and `value`; returns its number: 1, 2,
    // 3 ... in a process. A run still taking devices is ended early first (see endRun,
    // with nothing untaken). A run that still waits for the answer to a pause on the
    // wire keeps waiting beside the new one and ends with its own result.
    double beginRun(int code = 0, int value = 0);
    // A run takes devices: begun, and not yet told that every device was taken nor
    // ended early.
    bool takesDevices() const { return current && !current->allTaken; }
    // The run that takes devices, or that was told all were and waits for their answers
    // (not one ended early).
    bool runActive() const { return current != nullptr; }
    double runNumber() const { return double(runCount); }
    // The pause the run sends: the action's code and value.
    int pauseCode() const { return current ? current->code : 0; }
    int pauseValue() const { return current ? current->value : 0; }
    // The run took the device `key` (it is paused once in a run).
    bool took(quint64 key) const { return current && current->tally.took(key); }
    // The run takes `device`; bindPause then names the command of each of its feeders.
    // False, and nothing changes, when no run takes devices or it took the device already.
    bool takeDevice(const Device &device);
    // The command `id` pauses output `slot` of device `key`.
    void bindPause(quint64 key, int slot, quint64 id);
    // The pauses still awaited by the run (not by one ended early), by command id.
    QList<quint64> awaitedPauses() const;
    // No further device follows: the run ends as soon as every device it took has
    // settled (at once when they have).
    void noteAllTaken();
    // The run is ended early, as the user's step ends it: from now on it tells its
    // devices in its result only. Its pauses still queued in `scheduler` and not handed
    // to a job leave the queue (not sent); `untaken` (the feeder devices it still had to
    // pause) are listed as not sent. A pause on the wire keeps its answer: the run ends
    // once every such pause has its fate (at once when none is awaited).
    void endRun(PollScheduler &scheduler, const QList<Device> &untaken);

signals:
    // The fate map of a write or action (see Orvane::commandFate).
    void fate(QVariantMap fate);
    void runStarted(double run);
    // Every pause `name` was sent in the run has its fate: each one's (a refused one says
    // whether it was refused for the saved PIN), and the outcome (not once the run is
    // ended early).
    void deviceSettled(QString name, QVariantList feeders, QString outcome);
    void runEnded(QVariantMap result);

private:
    struct Taken
    {
        quint64 key = 0;
        QString name;
        QList<Feeder> feeders;
        QString outcome;
        QVariantList fates;
        // the output slots whose pause the device refused for its saved PIN
        QSet<int> pinSlots;
    };
    struct Run
    {
        quint64 number = 0;
        int code = 0;
        int value = 0;
        bool allTaken = false;
        // Ended early: devices settling from then on are told in the result only.
        bool endingEarly = false;
        feederpause::Tally tally;
        QList<Taken> taken;
        // Command id -> the device (its key) and the output slot it pauses, while awaited.
        QHash<quint64, QPair<quint64, int>> pauseDevice;
    };
    using RunPtr = std::shared_ptr<Run>;
    static QVariantList feederList(const QList<Feeder> &feeders, const QList<feederpause::FeederFate> &fates,
                                   const QSet<int> &pinSlots = {});
    // The run (the current one or one ended early) that awaits the pause `id`.
    RunPtr runAwaiting(quint64 id) const;
    // Ends `run` early: its queued pauses leave `scheduler` (none given: they stay
    // queued and settle as they leave), `untaken` are listed as not sent.
    void endEarly(RunPtr run, PollScheduler *scheduler, const QList<Device> &untaken);
    void settlePause(RunPtr run, quint64 id, PollScheduler::Fate fate, PollScheduler::Cause cause);
    void settleSlot(RunPtr run, quint64 key, int slot, const QString &what);
    void endIfSettled(RunPtr run);

    quint64 runCount = 0;
    // The run that takes devices or waits for the answers of every device it took.
    RunPtr current;
    // Runs ended early that wait for the answers to pauses on the wire.
    QList<RunPtr> ending;
};

#endif // COMMANDLEDGER_H
