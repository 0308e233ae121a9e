/*
 * Sorts a device reply by the tokens found anywhere in it and names the route that handles it. The
 * tests run in order and the first match wins, so moving one changes the result. PIN errors,
 * acknowledgements and the device-data export are taken without an end token; the other named
 * routes need one, which isEnded checks.
 */
#include "replyroute.h"

#include "orvaneenums.h"

namespace ReplyRoute {

bool isEnded(const QByteArray &reply)
{
    return reply.contains("$End$") || reply.contains("$Ero$");
}

Route routeReply(const QByteArray &reply, int orvaneWindow)
{
    const bool ended = isEnded(reply);

    if (reply.contains("$PinError$"))
        return Route::PinError;
    // The two exports keep their connection and take their pages themselves; replies
    // they do not take go through the ordinary cases below.
    if (orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindowSaveDeviceData
        && (reply.contains("$OK$") || reply.contains("$ER$") || reply.contains("$ROOK$")))
        return Route::SaveData;
    if (orvaneWindow == OrvaneEnums::OrvaneQmlWindowEnum_HistorySaveToFile && ended
        && reply.contains("$hy$"))
        return Route::SaveHistory;
    if (ended && reply.contains("$SeHi$"))
        return Route::SensorHistory;
    if (ended && reply.contains("$hy$"))
        return Route::EventHistory;
    // Tested after the histories but before the state replies: an ended reply that gets here with
    // both $OK$ and $DeviceState$ counts as an acknowledgement.
    if (reply.contains("$OK$") || reply.contains("$ROOK$"))
        return Route::Acknowledged;
    if (ended && reply.contains("$DeviceState$"))
        return reply.contains("$Ero$") ? Route::DeviceStateReadOnly : Route::DeviceState;
    if (ended && reply.contains("$GetTimerTable$"))
        return Route::TimerTable;
    if (ended && reply.contains("$DeviceExtraState$"))
        return Route::ExtraState;
    if (ended && reply.contains("$Finsentinel$"))
        return Route::SensorMonitor;
    if (ended && reply.contains("$rs$$MM$"))
        return Route::RegisterRead;
    return Route::None;
}

} // namespace ReplyRoute
