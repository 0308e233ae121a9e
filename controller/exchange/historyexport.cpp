/*
 * Decodes blocks of a device's history reply into entries and turns each entry into a CSV line.
 * parseBlock() yields the raw time, code and payload; entryText() words the code and payload with
 * the device's names, and entryLine() joins that text to the time columns. The functions keep no
 * state, so the caller tracks the cursor that progress() measures.
 */
#include "historyexport.h"

#include "csvformat.h"
#include "logpagecsv.h"
#include "records.h"

namespace historyexport {

namespace {

bool hasName(const QString &name)
{
    // Eight blanks (or a name never received) is no name.
    return !name.trimmed().isEmpty();
}

struct SlotWords
{
    QString output;   // W
    QString socket;   // M
    QString separator;  // D
};

SlotWords slotWords(int language)
{
    switch (language) {
    case 2:
        return {QStringLiteral("Ngõ ra "), QStringLiteral("Phích cắm 230V "), QStringLiteral(": ")};
    case 4:
        return {QStringLiteral("Çıkış "), QStringLiteral("230 V fiş "), QStringLiteral(": ")};
    case 5:
        return {QStringLiteral("Uitgang "), QStringLiteral("Stoppcontact "), QStringLiteral(" ")};
    default:
        return {QStringLiteral("Plug "), QStringLiteral("Mains plug "), QStringLiteral(" ")};
    }
}

QString outputEventText(int slot, int language, const DeviceStruct &device, const QString &t)
{
    // The slot test comes first because it keeps the index into aktorName within 0 to 8; a slot
    // can be as high as 15.
    const bool named = slot <= 8 && hasName(device.aktorName[slot]);
    if (language == 0) {
        // In language 0 a name replaces the numbered label, while the other languages show both.
        // Slot 6 named "Pump" gives "Pump: " here, but "Mains plug 1 Pump: " with the default
        // words.
        if (named)
            return device.aktorName[slot] + QStringLiteral(": ") + t;
        if (slot <= 5)
            return QStringLiteral("Ausgang %1 ").arg(slot + 1) + t;
        if (slot <= 8)
            return QStringLiteral("230V %1 ").arg(slot - 5) + t;
        return t;
    }
    const SlotWords w = slotWords(language);
    if (slot <= 5)
        return w.output + QString::number(slot + 1)
            + (named ? QLatin1Char(' ') + device.aktorName[slot] : QString()) + QStringLiteral(": ") + t;
    if (slot <= 8)
        return w.socket + QString::number(slot - 5)
            + (named ? QLatin1Char(' ') + device.aktorName[slot] : QString()) + QStringLiteral(": ") + t;
    // Slots 9 to 15 have no name to look up and are the only ones to use the separator: slot 9
    // gives "Mains plug 4 " with the default words.
    return w.socket + QString::number(slot - 5) + w.separator + t;
}

} // namespace

QList<Entry> parseBlock(const QByteArray &reply)
{
    QList<Entry> entries;
    const int hy = reply.indexOf("$hy$");
    if (hy < 0)
        return entries;
    const int first = reply.indexOf('H', hy + 4);
    if (first < 0)
        return entries;
    int start = first + 1;
    while (entries.size() < EntriesPerBlock) {
        // The search starts behind the fixed-size data, so binary bytes that happen to read ";H"
        // do not end an entry early. An entry without this end mark is dropped, and a found mark
        // guarantees that mid() returns all its bytes.
        const int end = reply.indexOf(";H", start + EntryBytes);
        if (end < 0)
            break;
        const QByteArray data = reply.mid(start, EntryBytes);
        const auto *p = reinterpret_cast<const uchar *>(data.constData());
        Entry e;
        e.packedTime = logpage::readLe32(data, 0);
        e.code = qint16(quint16(p[4]) | quint16(p[5]) << 8);
        e.payload = qint16(quint16(p[6]) | quint16(p[7]) << 8);
        entries << e;
        start = end + 2;
    }
    return entries;
}

QString unknownCodeText(int code)
{
    return QStringLiteral("Code %1").arg(code);
}

QString entryText(const Entry &entry, int language, const DeviceStruct &device, const QString &eventText)
{
    const int code = entry.code;
    // Taken as unsigned so that the shift brings in no sign bits: a payload of -1 gives slot 15,
    // not -1.
    const quint16 payload = quint16(entry.payload);
    const int slot = payload >> 12;
    if (code < FirstEventCode || code > LastEventCode)
        return unknownCodeText(code);
    // The low twelve bits and the slot are both printed in hexadecimal: payload 0x3A5F becomes
    // "Log a5f 3".
    if (code == 16)
        return QStringLiteral("Log ") + QString::number(payload & 0x0FFF, 16) + QLatin1Char(' ')
            + QString::number(slot, 16);
    // Here the whole payload is one signed number, so these two codes must be caught before the
    // sensor branch reads a slot from it.
    if (code == 103 || code == 104)
        return QString::number(entry.payload) + QLatin1Char(' ') + eventText;
    if (code >= 96) {
        if (slot <= 5)
            return QStringLiteral("Sensor %1 ").arg(slot + 1) + device.sensorName[slot] + QStringLiteral(": ")
                + eventText;
        return eventText;
    }
    if (code >= 41)
        return outputEventText(slot, language, device, eventText);
    return eventText;
}

QString entryLine(const Entry &entry, const QString &text)
{
    // The text holds the device's names: it stays one cell, and no formula.
    return logpage::dateTimeColumns(logpage::unpackTime(entry.packedTime)) + QLatin1Char(';')
        + csvformat::textCell(text) + QLatin1Char(';');
}

Progress progress(int cursor, int blocks)
{
    Progress p;
    const int total = blocks * EntriesPerBlock;
    if (total > 0)
        p.percent = cursor * 100 / total;
    const int remaining = total - cursor;
    // Counts 100 entries per second: 400000 remaining are 4000 seconds, passed on as 1 hour, 6
    // minutes and 40 seconds.
    p.remaining = csvformat::hoursMinutesSeconds(remaining / 360000, (remaining / 100) % 3600 / 60,
                                                 (remaining / 100) % 60);
    return p;
}

} // namespace historyexport
