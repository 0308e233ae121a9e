#ifndef WORKERJOB_H
#define WORKERJOB_H

#include <QByteArray>
#include <QMetaType>
#include <QString>

// One socket job as the controller hands it to the worker: everything the worker needs
// to connect, send the first request and watch the connection, in one queued message.
// The PIN block is a secret: nothing prints a job.
struct WorkerJob
{
    // Milliseconds without activity after which a job times out.
    static constexpr int DefaultIdleTimeoutMs = 4000;
    // Longest wait for one answer, from its request on, however steadily bytes arrive:
    // far above the longest legitimate reply (a state reply or a log page takes well
    // under a second), so that a device that trickles its reply ends like a silent one
    // instead of holding the polling cycle. A paged export has this deadline per page.
    static constexpr int DefaultAnswerDeadlineMs = 2 * DefaultIdleTimeoutMs;

    // The first request, written as soon as the connection stands.
    QByteArray payload;
    // Appended to every request of the job.
    QByteArray pinBlock;
    QString address;
    int port = 0;
    int idleTimeoutMs = DefaultIdleTimeoutMs;
    int answerDeadlineMs = DefaultAnswerDeadlineMs;
    // The controller's count of jobs handed over; names the job in debug lines.
    quint64 generation = 0;
};

Q_DECLARE_METATYPE(WorkerJob)

#endif // WORKERJOB_H
