#include "commandledger.h"

#include "devicecommands.h"

namespace {
// The tally keeps a device's pauses by a key of its own: the output slot.
QByteArray slotKey(int slot) { return QByteArray::number(slot); }
}

CommandLedger::CommandLedger(QObject *parent)
    : QObject(parent)
{
}

// ---------------------------------------------------------------------------
// Fates

QString CommandLedger::pauseFate(PollScheduler::Fate fate)
{
    switch (fate) {
    case PollScheduler::Fate::Accepted: return feederpause::confirmed();
    case PollScheduler::Fate::Refused: return feederpause::refused();
    case PollScheduler::Fate::Unanswered: return feederpause::notAnswered();
    case PollScheduler::Fate::NotSent: return feederpause::notSent();
    }
    return feederpause::notSent();
}

void CommandLedger::commandLeft(const PollScheduler::Command &command, PollScheduler::Fate fate)
{
    const devicecommands::Change change = devicecommands::changeOf(command.bytes);
    if (change != devicecommands::Change::None) {
        // A fate without an answer has a cause; the device's when nothing else gave one.
        const PollScheduler::Cause cause = fate != PollScheduler::Fate::Accepted && command.cause == PollScheduler::Cause::None
            ? PollScheduler::Cause::Device
            : command.cause;
        emit this->fate(QVariantMap{ { QStringLiteral("id"), double(command.id) },
                                     { QStringLiteral("device"), command.device },
                                     { QStringLiteral("deviceName"), command.deviceName },
                                     { QStringLiteral("kind"), devicecommands::changeKindName(change) },
                                     { QStringLiteral("slot"), devicecommands::actionSlotOf(command.bytes) },
                                     { QStringLiteral("fate"), QString::fromLatin1(PollScheduler::fateName(fate)) },
                                     { QStringLiteral("cause"), QString::fromLatin1(PollScheduler::causeName(cause)) } });
    }
    if (const RunPtr run = runAwaiting(command.id))
        settlePause(run, command.id, fate, command.cause);
}

// ---------------------------------------------------------------------------
// The run

double CommandLedger::beginRun(int code, int value)
{
    // A run still going ends first, with its result (once its pauses on the wire have
    // their fates).
    if (current)
        endEarly(current, nullptr, {});
    current = std::make_shared<Run>();
    current->number = ++runCount;
    current->code = code;
    current->value = value;
    const double number = double(runCount);
    emit runStarted(number);
    return number;
}

bool CommandLedger::takeDevice(const Device &device)
{
    if (!takesDevices() || device.feeders.isEmpty())
        return false;
    QList<int> outputs;
    QList<QByteArray> keys;
    for (const Feeder &f : device.feeders) {
        outputs.append(f.slot);
        keys.append(slotKey(f.slot));
    }
    if (!current->tally.expect(device.key, outputs, keys))
        return false;
    current->taken.append(Taken{ device.key, device.name, device.feeders, QString(), QVariantList(), {} });
    return true;
}

void CommandLedger::bindPause(quint64 key, int slot, quint64 id)
{
    if (current && current->tally.awaits(key))
        current->pauseDevice.insert(id, qMakePair(key, slot));
}

QList<quint64> CommandLedger::awaitedPauses() const
{
    return current ? current->pauseDevice.keys() : QList<quint64>();
}

CommandLedger::RunPtr CommandLedger::runAwaiting(quint64 id) const
{
    if (current && current->pauseDevice.contains(id))
        return current;
    for (RunPtr run : ending)
        if (run->pauseDevice.contains(id))
            return run;
    return RunPtr();
}

QVariantList CommandLedger::feederList(const QList<Feeder> &feeders, const QList<feederpause::FeederFate> &fates,
                                       const QSet<int> &pinSlots)
{
    QVariantList out;
    for (const feederpause::FeederFate &f : fates) {
        QString name;
        for (const Feeder &feeder : feeders)
            if (feeder.slot == f.slot)
                name = feeder.name;
        out.append(QVariantMap{ { QStringLiteral("slot"), f.slot }, { QStringLiteral("name"), name },
                                { QStringLiteral("fate"), f.fate },
                                { QStringLiteral("pin"), f.fate == feederpause::refused() && pinSlots.contains(f.slot) } });
    }
    return out;
}

void CommandLedger::settlePause(RunPtr run, quint64 id, PollScheduler::Fate fate, PollScheduler::Cause cause)
{
    const auto it = run->pauseDevice.constFind(id);
    if (it == run->pauseDevice.cend())
        return;
    const quint64 key = it->first;
    const int slot = it->second;
    run->pauseDevice.erase(it);
    if (fate == PollScheduler::Fate::Refused && cause == PollScheduler::Cause::Pin)
        for (Taken &t : run->taken)
            if (t.key == key)
                t.pinSlots.insert(slot);
    settleSlot(run, key, slot, pauseFate(fate));
}

void CommandLedger::settleSlot(RunPtr run, quint64 key, int slot, const QString &what)
{
    const feederpause::Settled settled = what == feederpause::confirmed() || what == feederpause::refused()
        ? run->tally.answer(key, slotKey(slot), what == feederpause::confirmed())
        : run->tally.dropped(key, slotKey(slot), what == feederpause::notAnswered());
    if (settled.isNull())
        return;
    for (Taken &t : run->taken) {
        if (t.key != key || !t.outcome.isEmpty())
            continue;
        t.outcome = settled.outcome;
        t.fates = feederList(t.feeders, settled.feeders, t.pinSlots);
        // A run ended early tells the rest in its result only. The signal takes copies:
        // a slot of it may begin the next run, which changes the runs.
        if (!run->endingEarly) {
            const QString name = t.name;
            const QVariantList fates = t.fates;
            const QString outcome = t.outcome;
            emit deviceSettled(name, fates, outcome);
        }
        break;
    }
    endIfSettled(run);
}

void CommandLedger::noteAllTaken()
{
    if (!current)
        return;
    current->allTaken = true;
    endIfSettled(current);
}

void CommandLedger::endRun(PollScheduler &scheduler, const QList<Device> &untaken)
{
    if (current)
        endEarly(current, &scheduler, untaken);
}

void CommandLedger::endEarly(RunPtr run, PollScheduler *scheduler, const QList<Device> &untaken)
{
    // The run ends early before anything of it leaves the queue: what settles from now
    // on is told in its result only.
    run->endingEarly = true;
    // Its pauses still queued and never handed to a job do not go out any more; one
    // handed over keeps its answer, and the run ends with it.
    const QList<quint64> awaited = run->pauseDevice.keys();
    for (quint64 id : awaited) {
        const int i = scheduler ? scheduler->indexOfCommand(id) : -1;
        if (i >= 0 && !scheduler->commands().at(i).handed && !scheduler->commands().at(i).written)
            scheduler->removeCommandAt(i);
    }
    if (!run->allTaken) {
        for (const Device &device : untaken) {
            if (device.feeders.isEmpty() || run->tally.took(device.key))
                continue;
            QList<feederpause::FeederFate> fates;
            for (const Feeder &f : device.feeders)
                fates.append(feederpause::FeederFate{ f.slot, feederpause::notSent() });
            run->taken.append(Taken{ device.key, device.name, device.feeders, feederpause::notSent(),
                                     feederList(device.feeders, fates), {} });
        }
    }
    run->allTaken = true;
    // A device taken whose pauses were never bound to a command (none was queued)
    // cannot settle by its commands: its pauses were not sent.
    QSet<quint64> bound;
    for (auto it = run->pauseDevice.cbegin(); it != run->pauseDevice.cend(); ++it)
        bound.insert(it->first);
    QList<QPair<quint64, int>> unbound;
    for (const Taken &t : std::as_const(run->taken))
        if (t.outcome.isEmpty() && !bound.contains(t.key))
            for (const Feeder &f : t.feeders)
                unbound.append(qMakePair(t.key, f.slot));
    // The run waits beside the next one for the answers on the wire.
    if (current == run) {
        current.reset();
        ending.append(run);
    }
    for (const auto &pause : unbound)
        settleSlot(run, pause.first, pause.second, feederpause::notSent());
    endIfSettled(run);
}

void CommandLedger::endIfSettled(RunPtr run)
{
    if (!run->allTaken)
        return;
    for (const Taken &t : std::as_const(run->taken))
        if (t.outcome.isEmpty())
            return;
    if (current == run)
        current.reset();
    else if (!ending.removeOne(run))
        return;   // ended already
    QVariantList devices;
    for (const Taken &t : std::as_const(run->taken))
        devices.append(QVariantMap{ { QStringLiteral("name"), t.name }, { QStringLiteral("outcome"), t.outcome },
                                    { QStringLiteral("feeders"), t.fates } });
    const QVariantMap result{ { QStringLiteral("run"), double(run->number) }, { QStringLiteral("devices"), devices } };
    emit runEnded(result);
}
