// Reply framing: a receive buffer cut into replies by the terminator tokens,
// with either cut and a receive limit chosen by the first input byte.
#include "fuzzcommon.h"

#include "replyframing.h"

using namespace replyframing;

ORVANE_FUZZ_INIT

namespace {

bool endsWithTerminator(const QByteArray &answer)
{
    for (const QByteArray &token : terminators())
        if (answer.endsWith(token))
            return true;
    return false;
}

// A terminator that can end the reply (one inside a line or entry of a structured
// reply is data).
bool hasTerminator(const QByteArray &bytes)
{
    for (const QByteArray &token : terminators())
        for (qsizetype at = bytes.indexOf(token); at >= 0; at = bytes.indexOf(token, at + 1))
            if (terminatorCanStand(bytes, at))
                return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const Cut cut = (data[0] & 1) ? Cut::AtFirstTerminator : Cut::AtLastTerminator;
    // Small limits reach the overflow paths; 0x7F picks the real one.
    const int limit = (data[0] >> 1) == 0x7F ? MaxReplyBytes : (data[0] >> 1);
    QByteArray buffer = fuzzcommon::bytes(data + 1, size - 1);

    // Take replies off the buffer as the worker does, until it needs more bytes.
    const qsizetype rounds = buffer.size() + 1;
    for (qsizetype round = 0; round < rounds; ++round) {
        const Frame frame = takeReply(buffer, cut, limit);
        if (frame.status == Status::NeedMore) {
            if (buffer.size() > limit || hasTerminator(buffer.left(limit)))
                __builtin_trap();
            return 0;
        }
        if (frame.status == Status::Overflow) {
            if (buffer.size() <= limit)
                __builtin_trap();
            return 0;
        }
        if (frame.answer + frame.rest != buffer || !endsWithTerminator(frame.answer)
            || frame.answer.size() > limit)
            __builtin_trap();
        buffer = frame.rest;
    }
    __builtin_trap();   // every complete reply shortens the buffer
}
