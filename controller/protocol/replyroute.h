#ifndef REPLYROUTE_H
#define REPLYROUTE_H

#include <QByteArray>

// Which handler a complete device reply goes to, decided by its first token and its
// terminator and, in the two export screens, by the screen that is open.
namespace replyroute {

enum class Route {
    PinError,             // "$PinError$": the device refused the PIN
    SaveData,             // a page of the measurement-log export (screen 22)
    SaveHistory,          // a block of the event-history export (screen 16)
    SensorHistory,        // "$SeHi$"
    EventHistory,         // "$hy$"
    Acknowledged,         // "$OK$" or "$ROOK$"
    DeviceState,          // "$DeviceState$" with full access
    DeviceStateReadOnly,  // "$DeviceState$" ended by "$Ero$": read-only access
    TimerTable,           // "$GetTimerTable$"
    ExtraState,           // "$DeviceExtraState$"
    SensorMonitor,        // "$Finsentinel$"
    RegisterRead,         // "$rs$$MM$"
    None                  // nothing to parse (a lone "$ER$", unknown tokens)
};

// What a reply says of the write or action it answers: confirmed by "$OK$" alone;
// a PIN error refuses the PIN; anything else ("$ER$", "$ROOK$", which acknowledges
// what the device did not carry out, another token) refuses the command.
enum class Verdict { Confirmed, Refused, PinRefused };
Verdict verdictOf(const QByteArray &reply);

// A reply counts as ended when it ends with "$End$" or "$Ero$".
bool isEnded(const QByteArray &reply);

// The first matching case wins; see the order in the implementation.
Route routeReply(const QByteArray &reply, int orvaneWindow);

} // namespace replyroute

#endif // REPLYROUTE_H
