// A minimal HTTP/1.1 server on 127.0.0.1 for the tests of the version check: it answers
// every GET with one fixed body (and status), or, when silent, takes the connection and
// never answers. It remembers the request lines it received.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

class LocalHttpServer : public QObject
{
public:
    explicit LocalHttpServer(QObject *parent = nullptr) : QObject(parent)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                s->setParent(this);
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s]() { onReadable(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

    bool start() { return m_server.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return m_server.serverPort(); }
    void stop() { m_server.close(); }

    void setBody(const QByteArray &body, int status = 200)
    {
        m_body = body;
        m_status = status;
    }
    // True: connections are taken and never answered.
    void setSilent(bool silent) { m_silent = silent; }
    // True: the answer's head goes out at once, its body one byte every 100 ms.
    void setTrickle(bool trickle) { m_trickle = trickle; }
    // "GET /path HTTP/1.1" of every request received.
    QStringList requestLines() const { return m_requestLines; }

private:
    void onReadable(QTcpSocket *s)
    {
        QByteArray &buffer = m_buffers[s];
        buffer += s->readAll();
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        m_requestLines << QString::fromLatin1(buffer.left(buffer.indexOf("\r\n")));
        m_buffers.remove(s);
        if (m_silent)
            return;
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(m_status)
            + (m_status == 200 ? " OK" : " Error") + "\r\nContent-Type: text/plain\r\nContent-Length: "
            + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body;
        if (m_trickle) {
            const int head = reply.size() - m_body.size();
            s->write(reply.left(head));
            auto *timer = new QTimer(s);
            auto sent = std::make_shared<int>(head);
            QObject::connect(timer, &QTimer::timeout, s, [s, reply, sent]() {
                if (*sent < reply.size())
                    s->write(reply.mid((*sent)++, 1));
            });
            timer->start(100);
            return;
        }
        s->write(reply);
        s->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QByteArray m_body;
    int m_status = 200;
    bool m_silent = false;
    bool m_trickle = false;
    QStringList m_requestLines;
};
