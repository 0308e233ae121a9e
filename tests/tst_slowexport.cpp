// The CSV exports of a device that takes longer than a second per answer: the file is
// exactly the file of a fast device. Real controller, real worker thread, the device
// simulator answering every request after 1.3 s.
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "devicesim.h"
#include "loopbackdevice.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "testlog.h"

namespace {

constexpr int kSlowMs = 1300;
constexpr int kBound = 180000;

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A device with a fixed clock, so two simulators hold the same log and history.
SimDeviceModel fixedModel()
{
    SimDeviceModel m;
    m.firmware = 177;   // 2048-byte pages: one day is 36 pages
    const QDateTime now = QDateTime::currentDateTime();
    m.clock = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute()));
    m.history.clear();
    for (int i = 0; i < 250; ++i)
        m.history.append({ devsim::packTime(26, 12, 13, 23 - i / 12, 59 - (i % 12) * 5, 0), 2, 0 });
    return m;
}

enum class Kind { Data, History };

// Runs one export against a simulator holding `model` and answering after `delayMs`
// (0: at once), and returns the file and the requests the device saw.
QByteArray exportFrom(const SimDeviceModel &model, Kind kind, int delayMs, QList<QByteArray> *requests)
{
    DeviceSimulator sim(model);
    if (!sim.start())
        return "simulator does not start";
    if (delayMs > 0) {
        sim.setSlowAnswerDelay(delayMs);
        sim.setFaultMode(DeviceSimulator::SlowAnswer);
    }
    Orvane o;
    ts::showSimulatedDevice(o, sim);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.csv"));
    QSignalSpy ok(&o, &Orvane::okReceived);
    if (kind == Kind::Data)
        o.startReadDeviceData(QUrl::fromLocalFile(path).toString(), 1);
    else
        o.startReadDeviceHistory(QUrl::fromLocalFile(path).toString(), 3);
    if (!QTest::qWaitFor([&ok]() { return !ok.isEmpty(); }, kBound))
        return "export did not end";
    *requests = sim.commands();
    return readAll(path);
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestSlowExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }

    void slowDeviceGivesTheSameFile_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("measurement log") << Kind::Data;
        QTest::newRow("event history") << Kind::History;
    }

    // Every page or block is asked for once and written once, in order.
    void slowDeviceGivesTheSameFile()
    {
        QFETCH(Kind, kind);
        QList<QByteArray> fastRequests;
        QList<QByteArray> slowRequests;
        // One model for both runs: its clock is read once, so a minute that turns
        // between the two exports cannot give the two devices different logs.
        const SimDeviceModel model = fixedModel();
        const QByteArray fast = exportFrom(model, kind, 0, &fastRequests);
        const QByteArray slow = exportFrom(model, kind, kSlowMs, &slowRequests);
        QVERIFY2(fast.count('\n') > 2, fast.left(200).constData());
        QCOMPARE(slow, fast);
        QCOMPARE(slowRequests, fastRequests);
        if (kind == Kind::Data)
            QCOMPARE(fastRequests.size(), 36);
        else
            QCOMPARE(fastRequests,
                     (QList<QByteArray>{ "$History$0$gs$$sc$", "$History$100$gs$$sc$", "$History$200$gs$$sc$" }));
    }
};

QTEST_MAIN(TestSlowExport)
#include "tst_slowexport.moc"
