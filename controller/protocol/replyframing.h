#ifndef REPLYFRAMING_H
#define REPLYFRAMING_H

#include <QByteArray>
#include <QList>

// Framing of device replies. A device answers every request with ASCII tokens and
// lines (some replies carry packed binary records) and ends the reply with one of the
// terminator tokens; there is no length field. The socket worker accumulates what it
// receives and asks takeReply() whether a whole reply is there yet.
namespace replyframing {

// The terminator tokens, in the order they are searched.
const QList<QByteArray> &terminators();

// Largest receive buffer accepted while no terminator has arrived. The largest
// legitimate replies (a 2048-byte log page of the data export, a state reply of a few
// hundred lines) stay far below it; a buffer beyond it is a device gone wrong.
constexpr int MaxReplyBytes = 1024 * 1024;

enum class Status {
    NeedMore,   // no terminator yet: wait for more bytes
    Complete,   // `answer` is one reply, `rest` what followed it
    Overflow    // no terminator within maxBytes: give up on this reply
};

enum class Cut {
    // The answer ends with the first terminator in the buffer: used while several
    // requests wait for their answers, so each gets its own.
    AtFirstTerminator,
    // The answer runs up to the last terminator in the buffer: used while one request
    // waits, so everything the device sent for it until now belongs to its answer.
    AtLastTerminator
};

struct Frame {
    Status status = Status::NeedMore;
    QByteArray answer;
    QByteArray rest;
};

// Looks for a complete reply at the start of `buffer`. Terminators are searched only
// within the first `maxBytes` bytes. In a reply with a structured body (the state,
// extra-state, timer-table, sensor-monitor and register-read replies of lines ending
// in CR; the event and sensor histories of entries ending in ";H" and ";S") a
// terminator counts only right after the header token or after the end of a line or
// entry: one inside a name or other data does not end the reply.
Frame takeReply(const QByteArray &buffer, Cut cut, int maxBytes = MaxReplyBytes);

// Whether a terminator token found at `at` in `buffer` can end the reply there (the
// rule above); takeReply() passes over one that cannot.
bool terminatorCanStand(const QByteArray &buffer, qsizetype at);

} // namespace replyframing

#endif // REPLYFRAMING_H
