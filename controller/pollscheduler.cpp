/*
 * Stamps the current watchdog intervals on each job and passes it on through jobReady, whose
 * argument type is registered first so queued connections can carry it.
 */
#include "pollscheduler.h"

PollScheduler::PollScheduler(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<WorkerJob>();
}

void PollScheduler::setWatchdog(int idleTimeoutMs, int answerDeadlineMs)
{
    idleMs = idleTimeoutMs > 0 ? idleTimeoutMs : WorkerJob::DefaultIdleTimeoutMs;
    answerMs = answerDeadlineMs > 0 ? answerDeadlineMs : WorkerJob::DefaultAnswerDeadlineMs;
}

void PollScheduler::handOver(WorkerJob job)
{
    job.idleTimeoutMs = idleMs;
    job.answerDeadlineMs = answerMs;
    emit jobReady(std::move(job));
}
