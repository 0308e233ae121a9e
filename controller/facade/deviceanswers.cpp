/*
 * Keeps one hash entry per device name with its latest answer kind and start time; a missing entry
 * means Unknown.
 */
#include "deviceanswers.h"

#include <chrono>

DeviceAnswers::DeviceAnswers(Clock clock)
    : clock(std::move(clock))
{
    if (!this->clock)
        this->clock = []() {
            return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count());
        };
}

bool DeviceAnswers::set(const QString &device, Kind kind)
{
    // Unknown is never stored, so forget() returns true only for a device that had a kind.
    if (kind == Unknown)
        return forget(device);
    auto it = entries.find(device);
    if (it != entries.end() && it->kind == kind)
        return false;
    entries.insert(device, Entry{ kind, clock() });
    return true;
}

DeviceAnswers::Kind DeviceAnswers::kind(const QString &device) const
{
    // A missing name yields a default Entry (Unknown, -1) without inserting one.
    return entries.value(device).kind;
}

qint64 DeviceAnswers::since(const QString &device) const
{
    return entries.value(device).since;
}

bool DeviceAnswers::forget(const QString &device)
{
    return entries.remove(device) > 0;
}

QStringList DeviceAnswers::forgetAll()
{
    QStringList known = entries.keys();
    // QHash returns keys in no fixed order.
    known.sort();
    entries.clear();
    return known;
}
