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

void Tally::expect(const QString &name, const QList<QByteArray> &commands)
{
    if (!m_awaited.contains(name))
        m_awaited.insert(name, commands);
}

QString Tally::answer(const QString &name, const QByteArray &command, bool confirmedByDevice)
{
    auto it = m_awaited.find(name);
    if (it == m_awaited.end() || !it->contains(command))
        return QString();
    if (!confirmedByDevice) {
        m_awaited.erase(it);
        return refused();
    }
    it->removeOne(command);
    if (!it->isEmpty())
        return QString();
    m_awaited.erase(it);
    return confirmed();
}

QString Tally::dropped(const QString &name)
{
    return m_awaited.remove(name) > 0 ? notAnswered() : QString();
}

} // namespace feederpause
