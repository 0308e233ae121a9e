#ifndef TCPWORKER_H
#define TCPWORKER_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include "workerjob.h"

class QTcpSocket;
class QTimer;

// Carries out one socket job at a time for the controller, in a thread of its own:
// connect, send the command with the PIN block, collect the reply until a terminator
// token arrives, hand it back, and close or abort on request. Reached only through
// queued signals and queued calls from the controller.
//
// Guarantees the controller relies on:
// - every startJob() is followed by exactly one finished(), the end of that job;
// - a request the socket took on an open connection is announced (worker_emitWritten)
//   before its answer, its time-out and the job's end: the device may have received it;
//   one whose connection ended before or while it was written is not (it never went out);
// - answers and time-outs of a job are emitted before its finished(), never after;
// - at most one answer per written request: bytes that arrive while no request waits
//   for an answer are dropped, also those that have reached the socket unread when the
//   next request is written (they can be no answer to it);
// - a job that gets no answer ends as a time-out: a refused connect and a connection
//   lost (cut or reset) while an answer is awaited are reported at once; a connect
//   that neither succeeds nor fails, a device that connects and says nothing, and a
//   receive buffer that outgrows replyframing::MaxReplyBytes without a terminator
//   (closed and freed at once) are reported by the watchdog, the job's idle time-out
//   after the last activity. The controller spaces its own retries (it does not try
//   a failed device again and again);
// - an answer that is not whole the job's answer deadline after its request (a device that
//   trickles its reply and so keeps the idle watchdog quiet) ends the job as a time-out.
class TcpWorker : public QObject
{
    Q_OBJECT
public:
    TcpWorker();
    ~TcpWorker() override;

    // The watchdog's intervals when a job names none other (see WorkerJob).
    static constexpr int IdleTimeoutMs = WorkerJob::DefaultIdleTimeoutMs;
    static constexpr int AnswerDeadlineMs = WorkerJob::DefaultAnswerDeadlineMs;

signals:
    void worker_emitAnswer(QByteArray answer);
    // `request` (without the PIN block) was written to the open connection: the device
    // may receive it even when its answer never comes. Emitted before that answer.
    void worker_emitWritten(QByteArray request);
    void worker_emitTimeout();
    void finished();

public slots:
    // Starts `job`; a job still running ends first.
    void startJob(WorkerJob job);
    void onSocketWriteData(QByteArray data);
    void workerCloseSocket();
    void workerKillSocket();

private slots:
    void onSocketConnected();
    void workerOnSocketDisconnected();
    void onSocketError();
    void onSocketMessageReceived();
    void watchdogTick();
    void onWorkerSocketTimeOut();

private:
    static bool addressAllowed(const QString &host);
    void connectSocketSignals();
    void writeRequest(const QByteArray &command);
    void dropUnrequestedBytes();
    void failJob();
    void failJobAtWatchdog(const char *reason);
    void endJob();

    QTcpSocket *socket = nullptr;
    // The running job (its payload is the last request written).
    WorkerJob job;
    QByteArray rxBuffer;
    QTimer *watchdogTimer = nullptr;
    QElapsedTimer *idleTimer = nullptr;

    // A job runs: started by startJob, ended by the one finished() it emits.
    bool jobActive = false;
    // The job has failed and waits for the watchdog to report it.
    bool failurePending = false;
    // Requests written on this job that have not been answered yet.
    int awaitedAnswers = 0;
    // A request is about to be written (the bytes before it are being dropped): a
    // connection lost now fails it as one lost while its answer is awaited.
    bool writingRequest = false;
    // Time since the oldest unanswered request was written (or its predecessor answered).
    QElapsedTimer answerTimer;
    // The controller asked to close or kill, or the job already failed: the coming
    // disconnect is the expected end, not a lost connection.
    bool closeExpected = false;
};

#endif // TCPWORKER_H
