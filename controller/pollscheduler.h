#ifndef POLLSCHEDULER_H
#define POLLSCHEDULER_H

#include <QObject>

#include "workerjob.h"

// The polling cycle's bookkeeping: which job runs and what its end is to do.
class PollScheduler : public QObject
{
    Q_OBJECT
public:
    explicit PollScheduler(QObject *parent = nullptr);

    // The watchdog intervals every job handed over from now on carries; 0 or less
    // restores the default.
    void setWatchdog(int idleTimeoutMs, int answerDeadlineMs);
    int idleTimeoutMs() const { return idleMs; }
    int answerDeadlineMs() const { return answerMs; }

    // Hands `job` to the worker (through jobReady) with the watchdog intervals.
    void handOver(WorkerJob job);

signals:
    // Connected, queued, to TcpWorker::startJob.
    void jobReady(WorkerJob job);

private:
    int idleMs = WorkerJob::DefaultIdleTimeoutMs;
    int answerMs = WorkerJob::DefaultAnswerDeadlineMs;
};

#endif // POLLSCHEDULER_H
