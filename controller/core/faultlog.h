#ifndef ORVANE_FAULTLOG_H
#define ORVANE_FAULTLOG_H

// Keeps the debug log readable when one reply carries the same fault many times:
// a parser logs the first line of each kind of fault, counts the repeats, and
// writes one summary line per kind at the end of the reply.

#include <QByteArray>
#include <QList>
#include <QPair>

#include "orvanelog.h"

class RepeatedFaultLog
{
public:
    explicit RepeatedFaultLog(const char *what) : m_what(what) {}
    ~RepeatedFaultLog() { flush(); }
    RepeatedFaultLog(const RepeatedFaultLog &) = delete;
    RepeatedFaultLog &operator=(const RepeatedFaultLog &) = delete;

    // True for the first fault of `kind` (the caller writes its line then).
    bool first(const char *kind)
    {
        for (auto &entry : m_counts) {
            if (entry.first == kind) {
                ++entry.second;
                return false;
            }
        }
        m_counts.append({ QByteArray(kind), 1 });
        return true;
    }

    // Writes one line per kind that repeated; called by the destructor.
    void flush()
    {
        for (const auto &entry : qAsConst(m_counts)) {
            if (entry.second > 1)
                qCDebug(lcReplies).noquote() << m_what << "the same fault repeated" << entry.second - 1
                                   << "more times in this reply:" << entry.first;
        }
        m_counts.clear();
    }

private:
    const char *m_what;
    QList<QPair<QByteArray, int>> m_counts;
};

#endif // ORVANE_FAULTLOG_H
