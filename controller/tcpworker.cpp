/*
 * Keeps the address, port, PIN and payload of a socket job and owns the socket and both timers.
 */
#include "tcpworker.h"

#include <QTcpSocket>
#include <QTimer>

// Placeholder bodies; the socket job logic lives here.
TcpWorker::TcpWorker()
{
    // Timer and socket are children of the worker, so they move with it to another thread and are
    // deleted with it.
    halfSecondTimer = new QTimer(this);
    socket = new QTcpSocket(this);
    idleTimer = new QElapsedTimer;
    idleTimer->start();
}

// QElapsedTimer is no QObject and so has no parent to delete it.
TcpWorker::~TcpWorker() { delete idleTimer; }

void TcpWorker::startConnection() {}
void TcpWorker::onSocketWriteData(QByteArray) {}
void TcpWorker::workerCloseSocket() {}
void TcpWorker::workerKillSocket() { if (socket) socket->abort(); }
void TcpWorker::setPayload(QByteArray p) { payload = p; }
void TcpWorker::setTCPAddress(QString a) { address = a; }
void TcpWorker::setTCPPort(int p) { port = p; }
void TcpWorker::setDevicePin(QString pin) { pinBlock = pin.toUtf8(); }
// Text that is not a number gives port 0.
void TcpWorker::setTCPPortstring(QString s) { port = s.toInt(); }
void TcpWorker::onSocketConnected() {}
void TcpWorker::workerOnSocketDisconnected() {}
void TcpWorker::onSocketError() {}
void TcpWorker::onSocketMessageReceived() {}
void TcpWorker::halfSecondTimerTimeout() {}
void TcpWorker::onWorkerSocketTimeOut() {}
void TcpWorker::initWorkerSocket() {}
void TcpWorker::getTcpStatusString() {}
