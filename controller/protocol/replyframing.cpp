#include "replyframing.h"

namespace replyframing {

const QList<QByteArray> &terminators()
{
    static const QList<QByteArray> tokens = {
        QByteArrayLiteral("$OK$"),    QByteArrayLiteral("$ROOK$"),     QByteArrayLiteral("$End$"),
        QByteArrayLiteral("$Ero$"),   QByteArrayLiteral("$PinError$"), QByteArrayLiteral("$ER$"),
    };
    return tokens;
}

namespace {

// Replies whose body has a structure of its own: after the header token the body
// is made of items that each end with `itemEnd`, and the terminator follows the
// header or the end of an item. A terminator anywhere else is part of the data
// (a device or sensor name, an e-mail address holding "$End$").
struct Structured {
    QByteArray header;
    QByteArray itemEnd;
};

const QList<Structured> &structuredReplies()
{
    static const QList<Structured> replies = {
        { QByteArrayLiteral("$DeviceState$"), QByteArrayLiteral("\r") },
        { QByteArrayLiteral("$DeviceExtraState$"), QByteArrayLiteral("\r") },
        { QByteArrayLiteral("$GetTimerTable$"), QByteArrayLiteral("\r") },
        { QByteArrayLiteral("$Finsentinel$"), QByteArrayLiteral("\r") },
        { QByteArrayLiteral("$rs$$MM$"), QByteArrayLiteral("\r") },
        { QByteArrayLiteral("$hy$"), QByteArrayLiteral(";H") },
        { QByteArrayLiteral("$SeHi$"), QByteArrayLiteral(";S") },
    };
    return replies;
}

} // namespace

bool terminatorCanStand(const QByteArray &buffer, qsizetype at)
{
    // Acknowledgements in front of a reply (answers of earlier requests in the same
    // buffer) are passed over.
    qsizetype from = 0;
    for (;;) {
        if (buffer.mid(from, 4) == "$OK$")
            from += 4;
        else if (buffer.mid(from, 6) == "$ROOK$")
            from += 6;
        else
            break;
    }
    if (at < from)
        return true;
    for (const Structured &reply : structuredReplies()) {
        if (buffer.mid(from, reply.header.size()) != reply.header)
            continue;
        const qsizetype bodyStart = from + reply.header.size();
        if (at == bodyStart)
            return true;
        return at >= bodyStart + reply.itemEnd.size()
            && buffer.mid(at - reply.itemEnd.size(), reply.itemEnd.size()) == reply.itemEnd;
    }
    return true;
}

Frame takeReply(const QByteArray &buffer, Cut cut, int maxBytes)
{
    Frame frame;
    const QByteArray window = buffer.left(qMax(0, maxBytes));

    // End position (one past the token) of the chosen terminator, -1 for none.
    qsizetype end = -1;
    for (const QByteArray &token : terminators()) {
        if (cut == Cut::AtFirstTerminator) {
            qsizetype at = window.indexOf(token);
            while (at >= 0 && !terminatorCanStand(window, at))
                at = window.indexOf(token, at + 1);
            if (at >= 0 && (end < 0 || at + token.size() < end))
                end = at + token.size();
        } else {
            qsizetype at = window.lastIndexOf(token);
            while (at >= 0 && !terminatorCanStand(window, at))
                at = at > 0 ? window.lastIndexOf(token, at - 1) : -1;
            if (at >= 0 && at + token.size() > end)
                end = at + token.size();
        }
    }

    if (end >= 0) {
        frame.status = Status::Complete;
        frame.answer = buffer.left(end);
        frame.rest = buffer.mid(end);
    } else if (buffer.size() > maxBytes) {
        frame.status = Status::Overflow;
    }
    return frame;
}

} // namespace replyframing
