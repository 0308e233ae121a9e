// A read-out of the measurement log asks for its next page on the running job's
// connection, but not on a job that is to end: killed once the answer to its change is
// in, or closing its connection. The kill would cut the page on the wire; the request
// waits in the queue, once, for the device's next job. No sockets: the worker counts as
// busy and the requests handed to it are counted.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "orvane.h"
#include "orvanetestsetup.h"
#include "testlog.h"

using A = OrvaneTestAccess;

class TestExportJobEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }

    void nextPageWaitsForTheNextJob_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<int>("written");
        QTest::newRow("running") << QStringLiteral("running") << 1;
        QTest::newRow("killed after its change's answer") << QStringLiteral("kill after answer") << 0;
        QTest::newRow("closing its connection") << QStringLiteral("closing") << 0;
    }
    void nextPageWaitsForTheNextJob()
    {
        QFETCH(QString, job);
        QFETCH(int, written);
        Orvane o;
        // the log's write address 0x1A2000: one day is 36 pages of 2048 bytes
        ts::closedPortDeviceWithLog(o, "001a2000");
        QTemporaryDir dir;
        o.startReadDeviceData(QUrl::fromLocalFile(dir.filePath(QStringLiteral("log.csv"))).toString(), 1);
        QVERIFY(A::pollFlags(o).saveDataRunning);
        const QByteArray firstPage = "$do$12\r$pl$" + QByteArray::number(0x1A2000 - 0x12000) + "\r$do$$sc$";
        QCOMPARE(ts::queue(o), QByteArrayList{ firstPage });

        // A job runs with nothing on the wire; the export's second asks for its page.
        A::busy(o) = true;
        A::scheduler(o).clearOnWire();
        if (job == QLatin1String("kill after answer"))
            A::pollFlags(o).killAfterAnswer = true;
        else if (job == QLatin1String("closing"))
            A::scheduler(o).noteClosing();
        QSignalSpy toWorker(&o, &Orvane::emit_PayloadToWorker);
        A::processData(o, QByteArray(" "));
        QCOMPARE(int(toWorker.size()), written);
        if (written > 0)
            QCOMPARE(toWorker.first().first().toByteArray(), firstPage);
        // the request is queued once, for the device's next job
        QCOMPARE(ts::queue(o), QByteArrayList{ firstPage });
        A::pollFlags(o).killAfterAnswer = false;
        A::busy(o) = false;
    }
};

QTEST_GUILESS_MAIN(TestExportJobEnd)
#include "tst_exportjobend.moc"
