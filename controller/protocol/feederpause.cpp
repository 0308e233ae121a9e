/*
 * Turns a device record into one pause command per feeder output and keeps track of what became of
 * each. Tally::expect must register a device's commands before answer or dropped can report on
 * them; both translate their news into a fate and pass it to settle. A device moves from m_awaited
 * to m_settled with its last missing fate, and the call that brings it is the one that returns a
 * non-null result.
 */
#include "feederpause.h"

#include "devicecommands.h"
#include "orvaneenums.h"

namespace feederpause {

QList<int> feederSlots(const DeviceStruct &record)
{
    QList<int> out;
    for (int s = 0; s < DeviceStruct::OutputSlots; ++s) {
        if ((record.aktorSettings1[s] & 0xFFu) == quint32(OrvaneEnums::AC_Funktion_Futterautomat))
            out.append(s);
    }
    return out;
}

QList<QByteArray> pauseCommands(const DeviceStruct &record, int code, int value)
{
    QList<QByteArray> out;
    for (int s : feederSlots(record))
        out.append(devicecommands::actionCommand(code, devicecommands::slotPayload(s, value)));
    return out;
}

bool Tally::expect(quint64 key, const QList<int> &outputs, const QList<QByteArray> &commands)
{
    if (took(key) || commands.isEmpty())
        return false;
    QList<Pause> pauses;
    for (int i = 0; i < commands.size(); ++i)
        pauses.append(Pause{ commands.at(i), FeederFate{ outputs.value(i, -1), QString() } });
    m_awaited.insert(key, pauses);
    return true;
}

Settled Tally::settle(quint64 key, const QByteArray &command, const QString &fate)
{
    auto it = m_awaited.find(key);
    if (it == m_awaited.end())
        return Settled();
    bool found = false;
    for (Pause &p : *it) {
        // Commands are compared byte for byte and only with pauses still awaited, so two equal
        // commands take two reports in turn.
        if (p.command == command && p.fate.fate.isEmpty()) {
            p.fate.fate = fate;
            found = true;
            break;
        }
    }
    if (!found)
        return Settled();
    Settled out;
    for (const Pause &p : std::as_const(*it)) {
        if (p.fate.fate.isEmpty())
            return Settled();
        out.feeders.append(p.fate);
        if (out.outcome.isEmpty())
            out.outcome = p.fate.fate;
        else if (out.outcome != p.fate.fate)
            out.outcome = mixed();
    }
    // The key moves to m_settled so that took() stays true and expect() refuses the device until
    // clear().
    m_awaited.erase(it);
    m_settled.insert(key);
    return out;
}

Settled Tally::answer(quint64 key, const QByteArray &command, bool confirmedByDevice)
{
    return settle(key, command, confirmedByDevice ? confirmed() : refused());
}

Settled Tally::dropped(quint64 key, const QByteArray &command, bool written)
{
    return settle(key, command, written ? notAnswered() : notSent());
}

} // namespace feederpause
