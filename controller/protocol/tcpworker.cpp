#include "tcpworker.h"
#include "orvanelog.h"

#include <QHostAddress>

#include <QDebug>
#include <QTcpSocket>
#include <QTimer>

#include "replyframing.h"

TcpWorker::TcpWorker()
{
    watchdogTimer = new QTimer(this);
    socket = new QTcpSocket(this);
    idleTimer = new QElapsedTimer;
    connectSocketSignals();
    connect(watchdogTimer, &QTimer::timeout, this, &TcpWorker::watchdogTick);
    idleTimer->start();
}

TcpWorker::~TcpWorker() { delete idleTimer; }

void TcpWorker::connectSocketSignals()
{
    connect(socket, &QTcpSocket::connected, this, &TcpWorker::onSocketConnected);
    connect(socket, &QTcpSocket::disconnected, this, &TcpWorker::workerOnSocketDisconnected);
    connect(socket, &QTcpSocket::errorOccurred, this, &TcpWorker::onSocketError);
    connect(socket, &QTcpSocket::readyRead, this, &TcpWorker::onSocketMessageReceived,
            Qt::DirectConnection);
}

// ---------------------------------------------------------------------------
// Job start, requests, end

void TcpWorker::startJob(WorkerJob next)
{
    if (jobActive) {
        // The controller starts one job at a time; should a start still overtake the end
        // of the previous job, that job ends here so each start keeps its own end.
        qCDebug(lcPolling) << "TcpWorker: new job while the previous one runs, ending the previous one";
        closeExpected = true;
        socket->abort();
        endJob();
    } else if (socket->state() != QAbstractSocket::UnconnectedState) {
        closeExpected = true;
        socket->abort();
    }

    job = std::move(next);
    // A job that names no usable interval gets the defaults.
    if (job.idleTimeoutMs <= 0)
        job.idleTimeoutMs = IdleTimeoutMs;
    if (job.answerDeadlineMs <= 0)
        job.answerDeadlineMs = AnswerDeadlineMs;
    jobActive = true;
    failurePending = false;
    closeExpected = false;
    awaitedAnswers = 0;
    rxBuffer.clear();
    idleTimer->restart();
    // Checked every half second, or more often for shorter intervals, so a
    // time-out is reported at most an eighth of the shorter interval late.
    watchdogTimer->start(qBound(20, qMin(job.idleTimeoutMs, job.answerDeadlineMs) / 8, 500));
    if (!addressAllowed(job.address)) {
        // The watchdog reports the job as failed, like an unreachable host.
        qCDebug(lcPolling) << "TcpWorker: only loopback addresses may be contacted here, not" << job.address;
        return;
    }
    if (job.port < 1 || job.port > 65535) {
        // Never wrapped into another port: the job fails like an unreachable host.
        qCDebug(lcPolling) << "TcpWorker: port" << job.port << "outside 1 to 65535, not contacted";
        return;
    }
    socket->connectToHost(job.address, quint16(job.port), QIODevice::ReadWrite,
                          QAbstractSocket::IPv4Protocol);
}

bool TcpWorker::addressAllowed(const QString &host)
{
    // Test and demonstration runs set ORVANE_LOOPBACK_ONLY so that no device address
    // outside this machine is ever contacted (names are not even looked up).
    static const bool loopbackOnly = qEnvironmentVariableIsSet("ORVANE_LOOPBACK_ONLY");
    if (!loopbackOnly)
        return true;
    if (host == QLatin1String("localhost"))
        return true;
    const QHostAddress parsed(host);
    return !parsed.isNull() && parsed.isLoopback();
}

void TcpWorker::onSocketConnected()
{
    if (!jobActive) {
        closeExpected = true;
        socket->abort();
        return;
    }
    if (socket->state() != QAbstractSocket::ConnectedState) {
        failJob();
        return;
    }
    rxBuffer.clear();
    awaitedAnswers = 0;
    writeRequest(job.payload);
}

void TcpWorker::onSocketWriteData(QByteArray data)
{
    if (!jobActive || socket->state() != QAbstractSocket::ConnectedState) {
        qCDebug(lcPolling) << "TcpWorker: request dropped, no open connection";
        return;
    }
    job.payload = data;
    writeRequest(job.payload);
}

void TcpWorker::writeRequest(const QByteArray &command)
{
    if (awaitedAnswers == 0) {
        dropUnrequestedBytes();
        if (!jobActive || socket->state() != QAbstractSocket::ConnectedState) {
            qCDebug(lcPolling) << "TcpWorker: request not written, the connection ended";
            return;
        }
    }
    // A connection that ends while the request is being written fails the job as one
    // lost while its answer is awaited; the request then counts as not written.
    writingRequest = true;
    const qint64 taken = socket->write(command + job.pinBlock);
    socket->flush();
    writingRequest = false;
    if (!jobActive || failurePending || socket->state() != QAbstractSocket::ConnectedState) {
        qCDebug(lcPolling) << "TcpWorker: request not written, the connection ended";
        return;
    }
    if (awaitedAnswers <= 0)
        answerTimer.restart();
    ++awaitedAnswers;
    idleTimer->restart();
    if (taken > 0)
        emit worker_emitWritten(command);
}

void TcpWorker::dropUnrequestedBytes()
{
    // Bytes the device sent after its last answer answer no request: a stray "$OK$"
    // must not become the answer to the request written next. What has reached the
    // system's buffer but has not been read yet is taken in now (without waiting), so
    // that it is dropped with the rest (onSocketMessageReceived drops what arrives while
    // no answer is awaited). A connection that ends meanwhile fails the request.
    writingRequest = true;
    for (int round = 0; round < 16 && socket->state() == QAbstractSocket::ConnectedState; ++round) {
        if (!socket->waitForReadyRead(0))
            break;
    }
    writingRequest = false;
    if (socket->bytesAvailable() > 0)
        rxBuffer.append(socket->readAll());
    if (!rxBuffer.isEmpty()) {
        qCDebug(lcPolling) << "TcpWorker: dropped" << rxBuffer.size() << "unrequested bytes";
        rxBuffer.clear();
    }
}

void TcpWorker::workerCloseSocket()
{
    idleTimer->restart();
    const auto state = socket->state();
    if (state == QAbstractSocket::ConnectedState || state == QAbstractSocket::BoundState) {
        closeExpected = true;
        awaitedAnswers = 0;
        socket->close();
    }
}

void TcpWorker::workerKillSocket()
{
    closeExpected = true;
    socket->abort();
    endJob();
}

void TcpWorker::failJob()
{
    if (!jobActive)
        return;
    emit worker_emitTimeout();
    closeExpected = true;
    socket->abort();
    endJob();
    idleTimer->restart();
}

void TcpWorker::failJobAtWatchdog(const char *reason)
{
    if (!jobActive || failurePending)
        return;
    qCDebug(lcPolling) << "TcpWorker:" << reason;
    // The job has failed; the watchdog reports it as a time-out one idle time-out from now, so a
    // device that fails at once is not contacted again faster than a silent one.
    failurePending = true;
    awaitedAnswers = 0;
    rxBuffer.clear();
    closeExpected = true;
    socket->abort();
    idleTimer->restart();
}

void TcpWorker::endJob()
{
    watchdogTimer->stop();
    if (!jobActive)
        return;
    jobActive = false;
    failurePending = false;
    awaitedAnswers = 0;
    rxBuffer.clear();
    emit finished();
}

// ---------------------------------------------------------------------------
// Socket events

void TcpWorker::onSocketMessageReceived()
{
    idleTimer->restart();
    rxBuffer.append(socket->readAll());

    while (!rxBuffer.isEmpty()) {
        if (awaitedAnswers <= 0) {
            qCDebug(lcPolling) << "TcpWorker: dropped" << rxBuffer.size() << "bytes received after the answer";
            rxBuffer.clear();
            return;
        }
        const replyframing::Frame frame = replyframing::takeReply(
            rxBuffer, awaitedAnswers > 1 ? replyframing::Cut::AtFirstTerminator
                                         : replyframing::Cut::AtLastTerminator);
        switch (frame.status) {
        case replyframing::Status::NeedMore:
            return;
        case replyframing::Status::Overflow:
            failJobAtWatchdog("reply without terminator exceeds the receive buffer, giving up");
            return;
        case replyframing::Status::Complete:
            rxBuffer = frame.rest;
            --awaitedAnswers;
            answerTimer.restart();   // the next answer's deadline runs from here
            emit worker_emitAnswer(frame.answer);
            break;
        }
    }
}

void TcpWorker::workerOnSocketDisconnected()
{
    if (failurePending)
        return;  // the watchdog ends this job
    idleTimer->restart();
    if (jobActive && socket->bytesAvailable() > 0)
        onSocketMessageReceived();
    if (jobActive && !closeExpected && (awaitedAnswers > 0 || writingRequest)) {
        // The device cut the reply (or reset the connection): nothing more can come,
        // so the job fails now instead of holding the polling cycle until the watchdog.
        qCDebug(lcPolling) << "TcpWorker: connection lost before the answer (job" << job.generation << ")";
        failJob();
        return;
    }
    endJob();
}

// A refused connect fails the job at once: the device is not there, and waiting for
// the watchdog would only hold the polling cycle. Other errors (a lost connection is
// handled by its disconnect; a connect that hangs) are left to the watchdog.
void TcpWorker::onSocketError()
{
    if (!jobActive || failurePending || closeExpected)
        return;
    if (socket->error() == QAbstractSocket::ConnectionRefusedError
        && socket->state() != QAbstractSocket::ConnectedState) {
        qCDebug(lcPolling) << "TcpWorker: connection refused (job" << job.generation << ")";
        failJob();
    }
}

void TcpWorker::watchdogTick()
{
    if (jobActive && !failurePending && awaitedAnswers > 0 && answerTimer.isValid()
        && answerTimer.elapsed() > job.answerDeadlineMs) {
        qCDebug(lcPolling) << "TcpWorker: no whole answer within" << job.answerDeadlineMs
                           << "ms, giving up (job" << job.generation << ")";
        failJob();
        return;
    }
    if (idleTimer->elapsed() <= job.idleTimeoutMs)
        return;
    if (jobActive)
        failJob();
    else
        watchdogTimer->stop();
}

void TcpWorker::onWorkerSocketTimeOut() { failJob(); }

