#ifndef DEVICEANSWERS_H
#define DEVICEANSWERS_H

// The kind of each device's last answer and since when it is that kind, kept by the
// device's name as the screens know it. Every answer the device gives sets it:
// - Answered: a state, a page, a table, "$OK$", "$ROOK$", extra state, a history page,
//   also a write's or action's "$ER$" (the device answered; the command's fate says
//   what became of it);
// - PinRefused: "$PinError$";
// - Refused: a read refused with "$ER$";
// - NoAnswer: a read of the device went unanswered (its job ran out, or the connection
//   failed with the read still owed). A job the application ended itself is no answer
//   of the device and sets nothing.
// Unknown is a device nothing was heard from since the list was loaded or the device
// added, renamed or given another connection (the controller forgets it then).
// The kinds are the values of OrvaneEnums::DeviceAnswer_*.

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class DeviceAnswers
{
public:
    enum Kind : int { Unknown = 0, Answered, PinRefused, Refused, NoAnswer };
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    // `clock` empty: the machine's monotonic clock.
    explicit DeviceAnswers(Clock clock = {});

    // Sets the kind of `device`'s last answer; true when it changed (its time is the
    // time of the change: a kind given again keeps the time it came first).
    bool set(const QString &device, Kind kind);
    Kind kind(const QString &device) const;
    // When the device's kind became what it is; -1 for Unknown.
    qint64 since(const QString &device) const;

    // A failure given again is said again: a screen that waits for its own read ends its
    // wait on it, even when the device already refused or left a read unanswered before.
    // A further answer is not (its data says it).
    static bool saidAgain(Kind kind) { return kind == PinRefused || kind == Refused || kind == NoAnswer; }

    // Forgets `device` (it reads Unknown again); true when it had a kind.
    bool forget(const QString &device);
    // Forgets every device; returns the names that had a kind.
    QStringList forgetAll();

private:
    struct Entry
    {
        Kind kind = Unknown;
        qint64 since = -1;
    };
    Clock clock;
    QHash<QString, Entry> entries;
};

#endif // DEVICEANSWERS_H
