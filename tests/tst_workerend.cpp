// The end of the socket worker when the controller goes: the thread is asked to quit,
// and its finished signal deletes the worker inside that thread, after the thread's
// event loop has ended. Also with a job on an open connection to a device.
#include <QMutex>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include "devicesim.h"
#include "loopbackdevice.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "tcpworker.h"
#include "testlog.h"

using A = OrvaneTestAccess;

namespace {

// What happens in the worker's thread while the controller is destroyed, in order.
struct EndLog
{
    QMutex mutex;
    QStringList events;
    bool workerDeletedInItsThread = false;

    void watch(Orvane &o)
    {
        QThread *thread = A::worker(o).workerThread;
        TcpWorker *worker = A::worker(o).tcpWorker;
        QObject::connect(thread, &QThread::finished, thread, [this]() { add(QStringLiteral("thread finished")); },
                         Qt::DirectConnection);
        QObject::connect(worker, &QObject::destroyed, worker, [this, thread]() {
            QMutexLocker lock(&mutex);
            workerDeletedInItsThread = QThread::currentThread() == thread;
            events << QStringLiteral("worker deleted");
        }, Qt::DirectConnection);
    }
    void add(const QString &e)
    {
        QMutexLocker lock(&mutex);
        events << e;
    }
};

} // namespace

class TestWorkerEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }

    void idleControllerEndsItsWorkerAfterTheThread()
    {
        EndLog log;
        {
            Orvane o;
            log.watch(o);
        }
        QCOMPARE(log.events, (QStringList{ QStringLiteral("thread finished"), QStringLiteral("worker deleted") }));
        QVERIFY(log.workerDeletedInItsThread);
    }

    // A job waits for a device that never answers: the connection is closed with the
    // worker, and nothing of the worker runs after the controller has gone.
    void controllerGoesWhileAJobRuns()
    {
        DeviceSimulator sim;
        QVERIFY(sim.start());
        sim.setFaultMode(DeviceSimulator::NoAnswer);
        QSignalSpy asked(&sim, &DeviceSimulator::requestReceived);
        EndLog log;
        {
            Orvane o;
            ts::pollOnly(o, sim.port());
            log.watch(o);
            o.readDevices();
            QVERIFY(asked.wait(10000));
            QVERIFY(A::busy(o));
            QCOMPARE(sim.openConnectionCount(), 1);
        }
        QCOMPARE(log.events, (QStringList{ QStringLiteral("thread finished"), QStringLiteral("worker deleted") }));
        QVERIFY(log.workerDeletedInItsThread);
        QTRY_COMPARE_WITH_TIMEOUT(sim.openConnectionCount(), 0, 10000);
    }
};

QTEST_MAIN(TestWorkerEnd)
#include "tst_workerend.moc"
