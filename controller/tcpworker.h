#ifndef TCPWORKER_H
#define TCPWORKER_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QTcpSocket;
class QTimer;

// Carries out one socket job at a time for the controller, in a thread of its own:
// connect, send the command with the PIN block, collect the reply until a terminator
// token arrives, hand it back, and close or abort on request. Reached only through
// queued signals and queued calls from the controller.
class TcpWorker : public QObject
{
    Q_OBJECT
public:
    TcpWorker();
    ~TcpWorker() override;

signals:
    void worker_emitAnswer(QByteArray answer);
    void worker_emitTimeout();
    void finished();
    void error(QString err);
    void worker_emitDisconnected();

public slots:
    void startConnection();
    void onSocketWriteData(QByteArray data);
    void workerCloseSocket();
    void workerKillSocket();

    void setPayload(QByteArray payload);
    void setTCPAddress(QString ipaddress);
    void setTCPPort(int port);
    void setDevicePin(QString pin);
    void setTCPPortstring(QString portstring);

private slots:
    void onSocketConnected();
    void workerOnSocketDisconnected();
    void onSocketError();
    void onSocketMessageReceived();
    void halfSecondTimerTimeout();
    void onWorkerSocketTimeOut();
    void initWorkerSocket();
    void getTcpStatusString();

private:
    QTcpSocket *socket = nullptr;
    QByteArray payload;
    QByteArray pinBlock;
    QString address;
    int port = 0;
    QByteArray rxBuffer;
    QTimer *halfSecondTimer = nullptr;
    QElapsedTimer *idleTimer = nullptr;
};

#endif // TCPWORKER_H
