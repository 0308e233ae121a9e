// Memory figures of this process, for the tests and benchmarks that watch for growth.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Resident set size and its peak, and the heap in use (allocated and not yet freed,
// all arenas), in KiB; 0 when unknown (the heap is known with the GNU C library only).
struct ProcessMemory
{
    long rssKiB = 0;
    long peakKiB = 0;
    long heapKiB = 0;
};

inline ProcessMemory processMemory()
{
    ProcessMemory m;
#if defined(__GLIBC__)
    m.heapKiB = long(mallinfo2().uordblks / 1024);
#endif
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return m;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            m.rssKiB = line.mid(6).trimmed().split(' ').first().toLong();
        else if (line.startsWith("VmHWM:"))
            m.peakKiB = line.mid(6).trimmed().split(' ').first().toLong();
    }
    return m;
}
