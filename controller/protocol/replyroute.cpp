#include "replyroute.h"

#include "orvaneenums.h"

namespace replyroute {

namespace {

// The reply without acknowledgements in front of it: a reply that follows an
// acknowledgement in the same buffer keeps its first token.
QByteArray withoutLeadingAcknowledgements(const QByteArray &reply)
{
    qsizetype from = 0;
    for (;;) {
        if (reply.mid(from).startsWith("$OK$"))
            from += 4;
        else if (reply.mid(from).startsWith("$ROOK$"))
            from += 6;
        else
            return reply.mid(from);
    }
}

} // namespace

Verdict verdictOf(const QByteArray &reply)
{
    if (reply.startsWith("$PinError$") || reply.endsWith("$PinError$"))
        return Verdict::PinRefused;
    return reply.endsWith("$OK$") ? Verdict::Confirmed : Verdict::Refused;
}

bool isEnded(const QByteArray &reply)
{
    return reply.endsWith("$End$") || reply.endsWith("$Ero$");
}

Route routeReply(const QByteArray &reply, int orvaneWindow)
{
    // Status tokens count only where they can stand: as the reply's first token or as
    // its terminator at the end. The same token inside the data (a device name or an
    // e-mail address holding "$OK$" or "$PinError$") is data. The worker hands over
    // every reply ending with its terminator.
    const bool ended = isEnded(reply);
    const QByteArray body = withoutLeadingAcknowledgements(reply);
    const bool acknowledged = reply.endsWith("$OK$") || reply.endsWith("$ROOK$");

    if (reply.startsWith("$PinError$") || reply.endsWith("$PinError$"))
        return Route::PinError;
    // The two exports keep their connection and take their pages themselves; replies
    // they do not take go through the ordinary cases below.
    if (orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindowSaveDeviceData
        && (acknowledged || reply.endsWith("$ER$")))
        return Route::SaveData;
    if (orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_HistorySaveToFile && ended
        && body.startsWith("$hy$"))
        return Route::SaveHistory;
    if (ended && body.startsWith("$SeHi$"))
        return Route::SensorHistory;
    if (ended && body.startsWith("$hy$"))
        return Route::EventHistory;
    if (acknowledged)
        return Route::Acknowledged;
    if (ended && body.startsWith("$DeviceState$"))
        return reply.endsWith("$Ero$") ? Route::DeviceStateReadOnly : Route::DeviceState;
    if (ended && body.startsWith("$GetTimerTable$"))
        return Route::TimerTable;
    if (ended && body.startsWith("$DeviceExtraState$"))
        return Route::ExtraState;
    if (ended && body.startsWith("$Finsentinel$"))
        return Route::SensorMonitor;
    if (ended && body.startsWith("$rs$$MM$"))
        return Route::RegisterRead;
    return Route::None;
}

} // namespace replyroute
