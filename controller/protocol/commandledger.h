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

#include "feederpause.h"
#include "pollscheduler.h"

// What became of the commands the controller queued, said in one place. Every way a
// command leaves the scheduler's queue (an answer, a refusal, a time-out, the end of
// its job, a cleared queue, its device removed) ends here, once per command
// (PollScheduler::commandLeft): a write or action gets its fate (`fate`), a read none.
//
// The ledger also keeps the run that pauses the feeders of every device: the devices
// it took, in order, each with its pauses by command id, so that a pause settles with
// the fate of its own command whatever way that command leaves the queue. A run ends
// with its result exactly once: when every device it took has settled after the last
// was taken, when it is ended early (the devices still to take listed as not sent),
// or when the next run starts.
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
    // Starts a run (the running one ends first, with its result); returns its number:
    // 1, 2, 3 ... in a process.
    double beginRun();
    bool runActive() const { return active; }
    double runNumber() const { return double(runCount); }
    // The run took `name` (it is paused once in a run).
    bool took(const QString &name) const { return active && tally.took(name); }
    // The run takes `name` with `feeders`; bindPause then names the command of each.
    // False, and nothing changes, when no run is active or it took the device already.
    bool takeDevice(const QString &name, const QList<Feeder> &feeders);
    // The command `id` pauses output `slot` of `name`.
    void bindPause(const QString &name, int slot, quint64 id);
    // The pauses still awaited in the run, by command id.
    QList<quint64> awaitedPauses() const { return pauseDevice.keys(); }
    // No further device follows: the run ends as soon as every device it took has
    // settled (at once when they have).
    void noteAllTaken();
    // The run ends early: `untaken` (the feeder devices it still had to pause) are
    // listed as not sent. Pauses whose command is still queued settle with that
    // command; the run ends once they have (at once when none is awaited).
    void endRun(const QList<QPair<QString, QList<Feeder>>> &untaken);
    // The run ends now, whatever is awaited (the next run starts, the controller
    // closes): a pause still awaited counts as sent without an answer.
    void forceEnd();

signals:
    // The fate map of a write or action (see Orvane::commandFate).
    void fate(QVariantMap fate);
    void runStarted(double run);
    // Every pause `name` was sent in the run has its fate: each one's, and the outcome.
    void deviceSettled(QString name, QVariantList feeders, QString outcome);
    void runEnded(QVariantMap result);

private:
    struct Taken
    {
        QString name;
        QList<Feeder> feeders;
        QString outcome;
        QVariantList fates;
    };
    static QVariantList feederList(const QList<Feeder> &feeders, const QList<feederpause::FeederFate> &fates);
    void settlePause(quint64 id, PollScheduler::Fate fate);
    void settleSlot(const QString &name, int slot, const QString &what);
    void endIfSettled();

    bool active = false;
    bool allTaken = false;
    quint64 runCount = 0;
    feederpause::Tally tally;
    QList<Taken> taken;
    // Command id -> the device (its name) and the output slot it pauses, while awaited.
    QHash<quint64, QPair<QString, int>> pauseDevice;
};

#endif // COMMANDLEDGER_H
