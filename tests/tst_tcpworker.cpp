// The socket worker on its own thread against a small scripted device on 127.0.0.1:
// request bytes, reply framing over several reads, one answer per request, time-outs,
// failed connects, closing and killing, and exactly one end per job.
#include <QHostAddress>
#include <QPointer>
#include <QSignalSpy>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include "replyframing.h"
#include "tcpworker.h"
#include "testlog.h"

namespace {

// The device side: accepts connections, keeps what it receives, writes what a test says.
class ScriptedDevice : public QObject
{
    Q_OBJECT
public:
    ScriptedDevice()
    {
        connect(&server, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                client = s;
                ++connections;
                connect(s, &QTcpSocket::readyRead, this, [this, s]() {
                    received += s->readAll();
                    emit bytesReceived();
                });
            }
        });
    }
    bool listen() { return server.listen(QHostAddress::LocalHost); }
    quint16 port() const { return server.serverPort(); }
    void send(const QByteArray &bytes)
    {
        QVERIFY(client);
        client->write(bytes);
        client->flush();
    }
    bool clientOpen() const
    {
        return client && client->state() == QAbstractSocket::ConnectedState;
    }

    QTcpServer server;
    QPointer<QTcpSocket> client;
    QByteArray received;
    int connections = 0;

signals:
    void bytesReceived();
};

// What the worker reported, in the order the controller would see it.
struct Event {
    enum Kind { Answer, Timeout, Finished } kind;
    QByteArray answer;
};

class Recorder : public QObject
{
    Q_OBJECT
public:
    QList<Event> events;
    // The requests announced as written, and how many events had come before each.
    QList<QByteArray> written;
    QList<int> writtenAfter;
    int count(Event::Kind kind) const
    {
        int n = 0;
        for (const Event &e : events)
            n += e.kind == kind;
        return n;
    }
    QList<QByteArray> answers() const
    {
        QList<QByteArray> list;
        for (const Event &e : events)
            if (e.kind == Event::Answer)
                list << e.answer;
        return list;
    }
public slots:
    void onAnswer(QByteArray a) { events.append(Event{Event::Answer, a}); }
    void onTimeout() { events.append(Event{Event::Timeout, QByteArray()}); }
    void onFinished() { events.append(Event{Event::Finished, QByteArray()}); }
    void onWritten(QByteArray r) { written.append(r); writtenAfter.append(int(events.size())); }
};

// The worker in its own thread, driven only by queued calls as the controller does.
class WorkerOnThread
{
public:
    WorkerOnThread()
    {
        worker = new TcpWorker;
        worker->moveToThread(&thread);
        QObject::connect(worker, &TcpWorker::worker_emitAnswer, &recorder, &Recorder::onAnswer);
        QObject::connect(worker, &TcpWorker::worker_emitTimeout, &recorder, &Recorder::onTimeout);
        QObject::connect(worker, &TcpWorker::finished, &recorder, &Recorder::onFinished);
        QObject::connect(worker, &TcpWorker::worker_emitWritten, &recorder, &Recorder::onWritten);
        thread.start();
    }
    ~WorkerOnThread()
    {
        QMetaObject::invokeMethod(worker, [w = worker]() { delete w; },
                                  Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    void startJob(const QByteArray &command, const QString &pin, quint16 port,
                  const QString &address = QStringLiteral("127.0.0.1"), int idleTimeoutMs = 0,
                  int answerDeadlineMs = 0)
    {
        WorkerJob job;
        if (idleTimeoutMs > 0)
            job.idleTimeoutMs = idleTimeoutMs;
        if (answerDeadlineMs > 0)
            job.answerDeadlineMs = answerDeadlineMs;
        job.payload = command;
        job.pinBlock = QByteArrayLiteral("$PW$") + pin.toUtf8() + QByteArrayLiteral("\r\n");
        job.address = address;
        job.port = port;
        QMetaObject::invokeMethod(worker, "startJob", Qt::QueuedConnection, Q_ARG(WorkerJob, job));
    }
    void write(const QByteArray &command)
    {
        QMetaObject::invokeMethod(worker, "onSocketWriteData", Qt::QueuedConnection,
                                  Q_ARG(QByteArray, command));
    }
    void close() { QMetaObject::invokeMethod(worker, "workerCloseSocket", Qt::QueuedConnection); }
    void kill() { QMetaObject::invokeMethod(worker, "workerKillSocket", Qt::QueuedConnection); }

    QThread thread;
    TcpWorker *worker = nullptr;
    Recorder recorder;
};

const QByteArray kStateCmd = "$DeviceState$$gs$$sc$";
const int kBound = 15000;

} // namespace

Q_DECLARE_METATYPE(QList<QByteArray>)

class TestTcpWorker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    // One write carries the command and the PIN block; a reply that arrives in three
    // reads is handed over once, whole; closing ends the job once.
    void requestAndReplyInPieces()
    {
        ScriptedDevice device;
        QVERIFY(device.listen());
        WorkerOnThread w;
        w.startJob(kStateCmd, QStringLiteral("4711"), device.port());

        QTRY_COMPARE_WITH_TIMEOUT(device.received, QByteArray("$DeviceState$$gs$$sc$$PW$4711\r\n"),
                                  kBound);
        device.send("$DeviceState$0|40123\r");
        QTest::qWait(100);
        device.send("1|180\r2|5\r");
        QTest::qWait(100);
        QCOMPARE(w.recorder.events.size(), 0);
        device.send("3|0\r$End$");
        QTRY_COMPARE_WITH_TIMEOUT(w.recorder.events.size(), 1, kBound);
        QCOMPARE(w.recorder.answers(),
                 QList<QByteArray>{ "$DeviceState$0|40123\r1|180\r2|5\r3|0\r$End$" });

        w.close();
        QTRY_COMPARE_WITH_TIMEOUT(w.recorder.events.size(), 2, kBound);
        QCOMPARE(w.recorder.events.last().kind, Event::Finished);
        QTRY_VERIFY_WITH_TIMEOUT(!device.clientOpen(), kBound);
        QCOMPARE(w.recorder.count(Event::Timeout), 0);
    }

    // Bytes after an answer, before the next request, are no answer: a late repeat of the
    // reply must not reach the controller a second time. The next request gets its own.
    void strayBytesAfterAnswerAreDropped()
    {
        ScriptedDevice device;
        QVERIFY(device.listen());
        WorkerOnThread w;
        w.startJob("$wrmm$004000000012$ws$$sc$", QStringLiteral("1234"), device.port());
        QTRY_VERIFY_WITH_TIMEOUT(device.received.endsWith("\r\n"), kBound);

        device.send("$OK$");
        QTRY_COMPARE_WITH_TIMEOUT(w.recorder.answers().size(), 1, kBound);
        device.send("stray line\r\n$DeviceState$0|1\r$End$");
        QTest::qWait(300);
        QCOMPARE(w.recorder.answers(), QList<QByteArray>{ "$OK$" });

        device.received.clear();
        w.write(kStateCmd);
        QTRY_COMPARE_WITH_TIMEOUT(device.received, QByteArray("$DeviceState$$gs$$sc$$PW$1234\r\n"),
                                  kBound);
        device.send("$DeviceState$0|2\r$End$");
        QTRY_COMPARE_WITH_TIMEOUT(w.recorder.answers().size(), 2, kBound);
        QCOMPARE(w.recorder.answers().last(), QByteArray("$DeviceState$0|2\r$End$"));
        QCOMPARE(w.recorder.count(Event::Finished), 0);
    }

    // Two requests written before either is answered each get their answer, also when
    // both answers come in one read.
    void twoRequestsInFlight()
    {
        ScriptedDevice device;
        QVERIFY(device.listen());
        WorkerOnThread w;
        w.startJob("$wrmm$004000000012$ws$$sc$", QStringLiteral("1234"), device.port());
        QTRY_VERIFY_WITH_TIMEOUT(device.received.count("\r\n") == 1, kBound);
        w.write(kStateCmd);
        QTRY_VERIFY_WITH_TIMEOUT(device.received.count("\r\n") == 2, kBound);

        device.send("$OK$$DeviceState$0|1\r$End$");
        QTRY_COMPARE_WITH_TIMEOUT(w.recorder.answers().size(), 2, kBound);
        QCOMPARE(w.recorder.answers(),
                 (QList<QByteArray>{ "$OK$", "$DeviceState$0|1\r$End$" }));
    }

    // A device that accepts but never answers: one time-out, one end, and nothing more
    // afterwards (no further time-outs of a job that has ended).
    void silentDeviceTimesOutOnce()
    {
        ScriptedDevice device;
        QVERIFY(device.listen());
        WorkerOnThread w;
        w.startJob(kStateCmd, QStringLiteral("1234"), device.port());
        QTRY_COMPARE_WITH_TIMEOUT(w.recorder.events.size(), 2, kBound);
        QCOMPARE(w.recorder.events.at(0).kind, Event::Timeout);
        QCOMPARE(w.recorder.events.at(1).kind, Event::Finished);
        QTest::qWait(TcpWorker::IdleTimeoutMs + 1000);
        QCOMPARE(w.recorder.events.size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!device.clientOpen(), kBound);
    }

    // A request the socket took is announced, without its PIN block, before the time-out
    // of a device that received it and said nothing; a refused connect wrote nothing and
    // announces nothing.
    void writtenRequestIsAnnounced()
    {
        ScriptedDevice device;
        QVERIFY(device.listen());
        WorkerOnThread w;
        w.startJob(kStateCmd, QStringLiteral("1234"), device.port(), QStringLiteral("127.0.0.1"), 500);
        QTRY_COMPARE_WITH_TIMEOUT(w.recorder.count(Event::Finished), 1, kBound);
        QCOMPARE(device.received, QByteArray("$DeviceState$$gs$$sc$$PW$1234\r\n"));
        QCOMPARE(w.recorder.written, QList<QByteArray>{ kStateCmd });
        QCOMPARE(w.recorder.writtenAfter, QList<int>{ 0 });
        QCOMPARE(w.recorder.events.at(0).kind, Event::Timeout);

        ScriptedDevice gone;
        QVERIFY(gone.listen());
        const quint16 port = gone.port();
        gone.server.close();
        WorkerOnThread refused;
        refused.startJob(kStateCmd, QStringLiteral("1234"), port, QStringLiteral("127.0.0.1"), 500);
        QTRY_COMPARE_WITH_TIMEOUT(refused.recorder.count(Event::Finished), 1, kBound);
        QCOMPARE(refused.recorder.count(Event::Timeout), 1);
        QVERIFY(refused.recorder.written.isEmpty());
    }

    // The watchdog runs on the intervals the job names: a silent device is given up
    // after the job's idle time-out, a device that trickles its reply (and so keeps
    // the idle watchdog quiet) after the job's answer deadline. Neither is reported
    // early, and both long before the defaults would fire.
    void watchdogIntervalsComeWithTheJob_data()
    {
        QTest::addColumn<bool>("trickle");
        QTest::addColumn<int>("idleMs");
        QTest::addColumn<int>("answerMs");
        QTest::addColumn<int>("expectedMs");
        QTest::newRow("silent device, idle time-out") << false << 300 << 0 << 300;
        QTest::newRow("trickling device, answer deadline") << true << 0 << 700 << 700;
    }
    void watchdogIntervalsComeWithTheJob()
    {
        QFETCH(bool, trickle);
        QFETCH(int, idleMs);
        QFETCH(int, answerMs);
        QFETCH(int, expectedMs);
        ScriptedDevice device;
        QVERIFY(device.listen());
        WorkerOnThread w;
        QElapsedTimer clock;
        clock.start();
        w.startJob(kStateCmd, QStringLiteral("1234"), device.port(), QStringLiteral("127.0.0.1"),
                   idleMs, answerMs);
        QTRY_VERIFY_WITH_TIMEOUT(device.received.endsWith("\r\n"), kBound);
        QTimer drip;
        QObject::connect(&drip, &QTimer::timeout, &device, [&device]() {
            if (device.clientOpen())
                device.send("x");
        });
        if (trickle)
            drip.start(50);
        QTRY_COMPARE_WITH_TIMEOUT(w.recorder.count(Event::Finished), 1, kBound);
        const qint64 took = clock.elapsed();
        QCOMPARE(w.recorder.count(Event::Timeout), 1);
        QCOMPARE(w.recorder.events.last().kind, Event::Finished);
        QVERIFY2(took >= expectedMs, qPrintable(QString::number(took)));
        QVERIFY2(took < TcpWorker::IdleTimeoutMs, qPrintable(QString::number(took)));
    }

    // A reply that keeps growing without a terminator is given up like a time-out.
    void endlessReplyIsCut()
    {
        ScriptedDevice device;
        QVERIFY(device.listen());
        WorkerOnThread w;
        w.startJob(kStateCmd, QStringLiteral("1234"), device.port());
        QTRY_VERIFY_WITH_TIMEOUT(device.received.endsWith("\r\n"), kBound);

        const QByteArray chunk(64 * 1024, 'x');
        for (int sent = 0; sent <= 2 * replyframing::MaxReplyBytes && device.clientOpen();
             sent += chunk.size()) {
            device.send(chunk);
            QTest::qWait(5);
        }
        QTRY_COMPARE_WITH_TIMEOUT(w.recorder.events.size(), 2, kBound);
        QCOMPARE(w.recorder.events.at(0).kind, Event::Timeout);
        QCOMPARE(w.recorder.events.at(1).kind, Event::Finished);
    }

    // Connects that fail and connections that drop before the answer end the job as a
    // time-out, reported by the watchdog; a drop after the answer is a plain end.
    void failedContacts_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("refused port") << "refused";
        QTest::newRow("device closes mid-reply") << "midreply";
        QTest::newRow("device closes after the answer") << "afteranswer";
    }
    void failedContacts()
    {
        QFETCH(QString, scenario);
        ScriptedDevice device;
        QVERIFY(device.listen());
        quint16 port = device.port();
        if (scenario == QLatin1String("refused"))
            device.server.close();

        WorkerOnThread w;
        w.startJob(kStateCmd, QStringLiteral("1234"), port);
        if (scenario != QLatin1String("refused")) {
            QTRY_VERIFY_WITH_TIMEOUT(device.received.endsWith("\r\n"), kBound);
            if (scenario == QLatin1String("midreply"))
                device.send("$DeviceState$0|40123\r1|18");
            else
                device.send("$DeviceState$0|40123\r$End$");
            QTest::qWait(100);
            device.client->disconnectFromHost();
        }
        QTRY_COMPARE_WITH_TIMEOUT(w.recorder.count(Event::Finished), 1, kBound);
        QTest::qWait(300);
        QCOMPARE(w.recorder.count(Event::Finished), 1);
        QCOMPARE(w.recorder.events.last().kind, Event::Finished);
        if (scenario == QLatin1String("afteranswer")) {
            QCOMPARE(w.recorder.count(Event::Timeout), 0);
            QCOMPARE(w.recorder.answers().size(), 1);
        } else {
            QCOMPARE(w.recorder.count(Event::Timeout), 1);
            QCOMPARE(w.recorder.answers().size(), 0);
        }
    }

    // Kill and close in every phase end the job exactly once; closing a socket that the
    // device already closed does nothing.
    void killAndClose()
    {
        ScriptedDevice device;
        QVERIFY(device.listen());

        {   // kill right after the start, while connecting
            WorkerOnThread w;
            w.startJob(kStateCmd, QStringLiteral("1234"), device.port());
            w.kill();
            QTRY_COMPARE_WITH_TIMEOUT(w.recorder.count(Event::Finished), 1, kBound);
            QTest::qWait(300);
            QCOMPARE(w.recorder.events.size(), 1);
            // a second kill of the ended job reports nothing
            w.kill();
            QTest::qWait(200);
            QCOMPARE(w.recorder.events.size(), 1);
        }
        {   // kill while waiting for the answer: an end, no time-out
            WorkerOnThread w;
            w.startJob(kStateCmd, QStringLiteral("1234"), device.port());
            QTRY_VERIFY_WITH_TIMEOUT(device.clientOpen() && device.received.endsWith("\r\n"), kBound);
            w.kill();
            QTRY_COMPARE_WITH_TIMEOUT(w.recorder.count(Event::Finished), 1, kBound);
            QTest::qWait(200);
            QCOMPARE(w.recorder.events.size(), 1);
            QTRY_VERIFY_WITH_TIMEOUT(!device.clientOpen(), kBound);
        }
        {   // the device closed after answering; a close request afterwards does nothing
            device.received.clear();
            WorkerOnThread w;
            w.startJob(kStateCmd, QStringLiteral("1234"), device.port());
            QTRY_VERIFY_WITH_TIMEOUT(device.received.endsWith("\r\n"), kBound);
            device.send("$OK$");
            QTest::qWait(100);
            device.client->disconnectFromHost();
            QTRY_COMPARE_WITH_TIMEOUT(w.recorder.count(Event::Finished), 1, kBound);
            w.close();
            w.write(kStateCmd);  // no connection: dropped
            QTest::qWait(300);
            QCOMPARE(w.recorder.events.size(), 2);
        }
    }

    // One worker serves job after job, each with its own device and parameters; a start
    // that overtakes the end of a running job still gives every job its own end.
    void jobAfterJob()
    {
        ScriptedDevice first, second;
        QVERIFY(first.listen());
        QVERIFY(second.listen());
        WorkerOnThread w;

        w.startJob(kStateCmd, QStringLiteral("1111"), first.port());
        QTRY_VERIFY_WITH_TIMEOUT(first.received.endsWith("\r\n"), kBound);
        first.send("$DeviceState$0|1\r$End$");
        QTRY_COMPARE_WITH_TIMEOUT(w.recorder.answers().size(), 1, kBound);
        w.close();
        QTRY_COMPARE_WITH_TIMEOUT(w.recorder.count(Event::Finished), 1, kBound);

        w.startJob("$GetTimerTable$$gs$$sc$", QStringLiteral("2222"), second.port());
        QTRY_COMPARE_WITH_TIMEOUT(second.received,
                                  QByteArray("$GetTimerTable$$gs$$sc$$PW$2222\r\n"), kBound);
        // started again while this job still waits for its answer
        w.startJob(kStateCmd, QStringLiteral("1111"), first.port());
        QTRY_COMPARE_WITH_TIMEOUT(w.recorder.count(Event::Finished), 2, kBound);
        QTRY_COMPARE_WITH_TIMEOUT(first.connections, 2, kBound);
        QTRY_VERIFY_WITH_TIMEOUT(first.received.endsWith("$DeviceState$$gs$$sc$$PW$1111\r\n"
                                                          "$DeviceState$$gs$$sc$$PW$1111\r\n"),
                                 kBound);
        w.kill();
        QTRY_COMPARE_WITH_TIMEOUT(w.recorder.count(Event::Finished), 3, kBound);
        QCOMPARE(w.recorder.count(Event::Timeout), 0);
    }
};

QTEST_GUILESS_MAIN(TestTcpWorker)
#include "tst_tcpworker.moc"
