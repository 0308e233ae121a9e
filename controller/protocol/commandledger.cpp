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
    settlePause(command.id, fate);
}

// ---------------------------------------------------------------------------
// The run

double CommandLedger::beginRun()
{
    forceEnd();
    active = true;
    allTaken = false;
    endingEarly = false;
    tally.clear();
    taken.clear();
    pauseDevice.clear();
    ++runCount;
    emit runStarted(double(runCount));
    return double(runCount);
}

bool CommandLedger::takeDevice(const QString &name, const QList<Feeder> &feeders)
{
    if (!active || allTaken || feeders.isEmpty())
        return false;
    QList<int> outputs;
    QList<QByteArray> keys;
    for (const Feeder &f : feeders) {
        outputs.append(f.slot);
        keys.append(slotKey(f.slot));
    }
    if (!tally.expect(name, outputs, keys))
        return false;
    taken.append(Taken{ name, feeders, QString(), QVariantList() });
    return true;
}

void CommandLedger::bindPause(const QString &name, int slot, quint64 id)
{
    if (active && tally.awaits(name))
        pauseDevice.insert(id, qMakePair(name, slot));
}

QVariantList CommandLedger::feederList(const QList<Feeder> &feeders, const QList<feederpause::FeederFate> &fates)
{
    QVariantList out;
    for (const feederpause::FeederFate &f : fates) {
        QString name;
        for (const Feeder &feeder : feeders)
            if (feeder.slot == f.slot)
                name = feeder.name;
        out.append(QVariantMap{ { QStringLiteral("slot"), f.slot }, { QStringLiteral("name"), name },
                                { QStringLiteral("fate"), f.fate } });
    }
    return out;
}

void CommandLedger::settlePause(quint64 id, PollScheduler::Fate fate)
{
    const auto it = pauseDevice.constFind(id);
    if (it == pauseDevice.cend())
        return;
    const QString name = it->first;
    const int slot = it->second;
    pauseDevice.erase(it);
    settleSlot(name, slot, pauseFate(fate));
}

void CommandLedger::settleSlot(const QString &name, int slot, const QString &what)
{
    const feederpause::Settled settled = what == feederpause::confirmed() || what == feederpause::refused()
        ? tally.answer(name, slotKey(slot), what == feederpause::confirmed())
        : tally.dropped(name, slotKey(slot), what == feederpause::notAnswered());
    if (settled.isNull())
        return;
    for (Taken &t : taken) {
        if (t.name != name || !t.outcome.isEmpty())
            continue;
        t.outcome = settled.outcome;
        t.fates = feederList(t.feeders, settled.feeders);
        // A run ended early tells the rest in its result only.
        if (!endingEarly)
            emit deviceSettled(name, t.fates, t.outcome);
        break;
    }
    endIfSettled();
}

void CommandLedger::noteAllTaken()
{
    if (!active)
        return;
    allTaken = true;
    endIfSettled();
}

void CommandLedger::endRun(const QList<QPair<QString, QList<Feeder>>> &untaken)
{
    if (!active)
        return;
    endingEarly = true;
    if (!allTaken) {
        for (const auto &device : untaken) {
            if (device.second.isEmpty() || tally.took(device.first))
                continue;
            QList<feederpause::FeederFate> fates;
            for (const Feeder &f : device.second)
                fates.append(feederpause::FeederFate{ f.slot, feederpause::notSent() });
            taken.append(Taken{ device.first, device.second, feederpause::notSent(),
                                feederList(device.second, fates) });
        }
    }
    allTaken = true;
    // A device taken whose pauses were never bound to a command (none was queued)
    // cannot settle by its commands: its pauses were not sent.
    QSet<QString> bound;
    for (auto it = pauseDevice.cbegin(); it != pauseDevice.cend(); ++it)
        bound.insert(it->first);
    QList<QPair<QString, int>> unbound;
    for (const Taken &t : std::as_const(taken))
        if (t.outcome.isEmpty() && !bound.contains(t.name))
            for (const Feeder &f : t.feeders)
                unbound.append(qMakePair(t.name, f.slot));
    for (const auto &pause : unbound)
        settleSlot(pause.first, pause.second, feederpause::notSent());
    endIfSettled();
}

void CommandLedger::forceEnd()
{
    if (!active)
        return;
    allTaken = true;
    endingEarly = true;
    // Pauses still awaited: handed over (or about to be) without an answer.
    const QList<quint64> ids = pauseDevice.keys();
    for (quint64 id : ids)
        settlePause(id, PollScheduler::Fate::Unanswered);
    endRun({});
}

void CommandLedger::endIfSettled()
{
    if (!active || !allTaken)
        return;
    for (const Taken &t : std::as_const(taken))
        if (t.outcome.isEmpty())
            return;
    active = false;
    QVariantList devices;
    for (const Taken &t : std::as_const(taken))
        devices.append(QVariantMap{ { QStringLiteral("name"), t.name }, { QStringLiteral("outcome"), t.outcome },
                                    { QStringLiteral("feeders"), t.fates } });
    const QVariantMap result{ { QStringLiteral("run"), double(runCount) }, { QStringLiteral("devices"), devices } };
    taken.clear();
    pauseDevice.clear();
    tally.clear();
    emit runEnded(result);
}
