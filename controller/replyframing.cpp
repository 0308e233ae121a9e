/*
 * Cuts one reply off the front of the receive buffer by searching its first maxBytes bytes for the
 * terminator tokens; the caller keeps the rest for the next call.
 */
#include "replyframing.h"

namespace ReplyFraming {

const QList<QByteArray> &terminators()
{
    static const QList<QByteArray> tokens = {
        QByteArrayLiteral("$OK$"),    QByteArrayLiteral("$ROOK$"),     QByteArrayLiteral("$End$"),
        QByteArrayLiteral("$Ero$"),   QByteArrayLiteral("$PinError$"), QByteArrayLiteral("$ER$"),
    };
    return tokens;
}

Frame takeReply(const QByteArray &buffer, Cut cut, int maxBytes)
{
    Frame frame;
    // A token that straddles the maxBytes limit is not found, so that buffer counts as overflow.
    const QByteArray window = buffer.left(qMax(0, maxBytes));

    // End position (one past the token) of the chosen terminator, -1 for none.
    qsizetype end = -1;
    // For "a$OK$b$End$" the first cut ends at 5 and leaves "b$End$"; the last cut ends at 11 and
    // leaves nothing.
    for (const QByteArray &token : terminators()) {
        if (cut == Cut::AtFirstTerminator) {
            const qsizetype at = window.indexOf(token);
            if (at >= 0 && (end < 0 || at + token.size() < end))
                end = at + token.size();
        } else {
            const qsizetype at = window.lastIndexOf(token);
            if (at >= 0 && at + token.size() > end)
                end = at + token.size();
        }
    }

    if (end >= 0) {
        frame.status = Status::Complete;
        frame.answer = buffer.left(end);
        // Taken from the whole buffer, so bytes beyond the window are kept.
        frame.rest = buffer.mid(end);
    } else if (buffer.size() > maxBytes) {
        frame.status = Status::Overflow;
    }
    return frame;
}

} // namespace ReplyFraming
