// The data-exchange slots of the controller: CSV exports driven by device replies
// from the simulator's reply builders, the live recording, settings files and the
// nightly backup, and the Wi-Fi provisioning against a small HTTP server on 127.0.0.1.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QUrl>
#include <QtTest>

#include "fulldisk.h"
#include "devicesim.h"
#include "liverecording.h"
#include "orvane.h"
#include "orvanetestsetup.h"
#include "readoutjob.h"
#include "recordingfile.h"
#include "testlog.h"

using A = OrvaneTestAccess;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray golden(const char *name)
{
    return readAll(QStringLiteral(ORVANE_TEST_DATA_DIR "/dataexchange/") + QLatin1String(name));
}

int pageAddressOf(const QByteArray &request)
{
    // "$do$12\r$pl$<address>\r$do$$sc$"
    const int start = request.indexOf("$pl$") + 4;
    return request.mid(start, request.indexOf('\r', start) - start).toInt();
}

// One log record (64 bytes): packed time, a byte, six entries of type and two
// big-endian values, the rest not read.
QByteArray logRecord(quint32 time, int type, qint16 a, qint16 b)
{
    QByteArray r;
    for (int i = 0; i < 4; ++i)
        r += char((time >> (8 * i)) & 0xFF);
    r += char(0);
    r += char(type);
    r += char(quint16(a) >> 8);
    r += char(quint16(a) & 0xFF);
    r += char(quint16(b) >> 8);
    r += char(quint16(b) & 0xFF);
    r += char(0);
    r += QByteArray(64 - r.size(), '\0');
    return r;
}

void addDevice(Orvane &o, const QString &name, int type, int active = 1)
{
    DeviceConnEntry e;
    e.name = name;
    e.ipaddress = QStringLiteral("127.0.0.1");
    e.port = QStringLiteral("1");
    e.pin = QStringLiteral("1234");
    e.deviceIsActive = active;
    const int index = ts::devices(o).size();
    ts::devices(o).append(e);
    // the record stands for what the device said in its replies
    ts::readRecord(o, index).deviceType = type;
}

// The controller's device 0 is the simulated device, shown in the device window,
// with the log write address its last state reply reported.
void showSimulatedDevice(Orvane &o, const DeviceSimulator &sim)
{
    addDevice(o, QStringLiteral("Teich"), 5);
    ts::devices(o)[0].port = QString::number(sim.port());
    ts::devices(o)[0].pin = QString::fromLatin1(sim.model().pin);
    ts::records(o)[0].fw = sim.model().firmware;
    ts::showDevice(o, 0);
    ts::logWriteAddress(o, 0) = int(sim.model().logWriteAddress);
}

// A configuration page: answers every complete request with `status`, or closes
// the connection of a POST without an answer (the device restarting).
class ConfigPage : public QObject
{
public:
    QTcpServer server;
    QList<QByteArray> requests;
    QByteArray status = "200 OK";
    bool dropPost = false;

    bool start() { return server.listen(QHostAddress::LocalHost, 0); }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(server.serverPort()); }

    ConfigPage()
    {
        connect(&server, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                auto *buffer = new QByteArray;
                connect(s, &QTcpSocket::disconnected, s, [s, buffer]() { delete buffer; s->deleteLater(); });
                connect(s, &QTcpSocket::readyRead, this, [this, s, buffer]() {
                    *buffer += s->readAll();
                    const int headerEnd = buffer->indexOf("\r\n\r\n");
                    if (headerEnd < 0)
                        return;
                    int length = 0;
                    for (const QByteArray &line : buffer->left(headerEnd).split('\n')) {
                        if (line.toLower().startsWith("content-length:"))
                            length = line.mid(15).trimmed().toInt();
                    }
                    if (buffer->size() < headerEnd + 4 + length)
                        return;
                    requests << *buffer;
                    buffer->clear();
                    if (dropPost && requests.last().startsWith("POST")) {
                        s->abort();
                        return;
                    }
                    s->write("HTTP/1.1 " + status + "\r\nContent-Length: 2\r\nConnection: close\r\n\r\nOK");
                    s->disconnectFromHost();
                });
            }
        });
    }
};

void setProvisioningSettings(const QString &host, const QString &key)
{
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
    store.setValue(QStringLiteral("Provisioning/Host"), host);
    store.setValue(QStringLiteral("Provisioning/Key"), key);
    store.sync();
}

QByteArray csvformatHeaderZenta()
{
    return "Datum;Uhrzeit;Sensor1;Einheit; Sensor1 Temperatur;Einheit;Sensor2;Einheit;Sensor2 Temperatur;Einheit;"
           "Sensor3;Einheit;Sensor3 Temperatur;Einheit;Sensor4;Einheit;Sensor4 Temperatur;Einheit;"
           "Sensor5;Einheit;Sensor5 Temperatur;Einheit;Sensor6;Einheit;Sensor6 Temperatur;Einheit;";
}

} // namespace

class TstDataExchangeE2e : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestLog::routeOtherThreads(); }
    void dataExportRequestsPagesAndWritesFile();
    void dataExportAcrossRingEnd();
    void dataExportRepeatsPageWithoutReply();
    void cancelledExportEndsOnce_data();
    void cancelledExportEndsOnce();
    void exportStartsThatAreRefused_data();
    void exportStartsThatAreRefused();
    void exportFileReplacedOnlyAtTheEnd_data();
    void exportFileReplacedOnlyAtTheEnd();
    void exportFileThatCannotBePutInPlaceIsReported();
    void historyExportRequestsBlocksAndWritesFile();
    void dataExportOverTheWire();
    void historyExportOverTheWire();
    void cancelOverTheWire();
    void dataExportSurvivesLostConnection();

    void recordingWritesOneFilePerEnabledDevice();
    void recordingRefusesZeroInterval();
    void recordingOnAFullDiskKeepsWholeLines();
    void recordingIntoAFileThatCannotGrow();
    void recordingIntoEmptyFilesLeftByAFullDisk();
    void recordingFolderThatVanishes();
    void readoutFileStateAndTheRecordingsFiles();
    void recordingLeavesTheReadoutsFileAlone();

    void nightlyBackupOncePerDay();
    void nightlyBackupSkipsADeviceNotRead();
    void settingsExportOnlyOfADeviceRead_data();
    void settingsExportOnlyOfADeviceRead();
    void readMarksFollowTheDeviceAndEndWithTheList();
    void settingsExportAndImportStayInTheirFolder();
    void settingsFileRoundTripThroughDevice();
    void importedNamesPassTheTextCheck();

    void provisioningSendsGetThenPost();
    void provisioningFailures_data();
    void provisioningFailures();
    void provisioningSecondPressIgnored();
    void provisioningKeyIsStoredSealed();
    void provisioningStepsWithoutDeviceNetwork();
};

void TstDataExchangeE2e::dataExportRequestsPagesAndWritesFile()
{
    Orvane o;
    ts::quiet(o);
    addDevice(o, QStringLiteral("Teich"), 3);
    ts::openSlot(o, 0);   // the device the screens act on
    ts::records(o)[0].fw = 177;
    ts::logWriteAddress(o, 0) = 0x100340;   // the write address of the last state reply

    SimDeviceModel m;
    m.firmware = 177;
    m.deviceType = 3;
    m.logRecordCount = 0;   // everything erased except the two records below
    m.logRecords.insert(0xDC000, logRecord(devsim::packTime(30, 6, 15, 8, 5, 9), 41, 2387, 1234));
    m.logRecords.insert(0xDC040, logRecord(devsim::packTime(30, 6, 15, 8, 6, 24), 41, -150, 0));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("daten.csv"));
    QSignalSpy requests(&o, &Orvane::emit_PayloadToWorker);
    QSignalSpy progress(&o, &Orvane::refreshSaveDataProgressbar);
    QSignalSpy ok(&o, &Orvane::okReceived);
    QSignalSpy disconnects(&o, &Orvane::emit_disconnectWorkerSocket);

    o.startReadDeviceData(QUrl::fromLocalFile(path).toString(), 2);
    QCOMPARE(A::screen(o).window, 22);
    QVERIFY(A::pollFlags(o).saveDataRunning);
    QCOMPARE(A::readout(o).end(), 0x100000);
    QCOMPARE(A::readout(o).start(), 0x100000 - 2 * 0x12000);
    // The first page goes out as a queued device action.
    QCOMPARE(ts::queue(o), QList<QByteArray>{"$do$12\r$pl$" + QByteArray::number(0xDC000) + "\r$do$$sc$"});

    QList<int> asked{A::readout(o).start()};
    for (int guard = 0; guard < 200 && ok.isEmpty(); ++guard) {
        A::processData(o, devsim::buildLogPageReply(m, asked.last()));
        if (ok.isEmpty())
            asked << pageAddressOf(requests.last().first().toByteArray());
    }
    // Each erased page ends early (three empty records) and the page after it is skipped.
    QList<int> expected;
    for (int k = 0; k < 36; ++k)
        expected << 0xDC000 + k * 0x1000;
    QCOMPARE(asked, expected);
    QCOMPARE(requests.first().first().toByteArray(), QByteArray("$do$12\r$pl$" + QByteArray::number(0xDD000) + "\r$do$$sc$"));
    QCOMPARE(progress.first(), (QVariantList{2, QStringLiteral("00:00:56")}));
    QCOMPARE(progress.last(), (QVariantList{101, QStringLiteral(" ")}));
    QCOMPARE(ok.size(), 1);
    QCOMPARE(disconnects.size(), 1);
    QVERIFY(!A::pollFlags(o).saveDataRunning);
    QCOMPARE(readAll(path), golden("data-export-vimo.csv"));

    // Complete once: the window still says 22 until the screen moves on, and neither
    // its ticks nor a late reply repeat the end.
    const int progressCount = progress.size();
    A::tick(o);
    A::tick(o);
    A::processData(o, devsim::buildLogPageReply(m, 0xDC000));
    QCOMPARE(progress.size(), progressCount);
    QCOMPARE(ok.size(), 1);
    QCOMPARE(disconnects.size(), 1);
    QCOMPARE(requests.size(), 35);
    QCOMPARE(readAll(path), golden("data-export-vimo.csv"));
}

void TstDataExchangeE2e::dataExportAcrossRingEnd()
{
    Orvane o;
    ts::quiet(o);
    addDevice(o, QStringLiteral("Teich"), 5);
    ts::openSlot(o, 0);   // the read-out of its device window
    ts::records(o)[0].fw = 178;
    ts::logWriteAddress(o, 0) = 0x10000;
    SimDeviceModel m;
    m.firmware = 178;
    m.logRecordCount = 0;
    QTemporaryDir dir;
    QSignalSpy requests(&o, &Orvane::emit_PayloadToWorker);
    QSignalSpy ok(&o, &Orvane::okReceived);
    o.startReadDeviceData(QUrl::fromLocalFile(dir.filePath(QStringLiteral("d.csv"))).toString(), 2);
    const int start = 0x10000 - 0x24000 + 0x800000;
    QCOMPARE(A::readout(o).start(), start);
    QList<int> asked{start};
    for (int guard = 0; guard < 500 && ok.isEmpty(); ++guard) {
        A::processData(o, devsim::buildLogPageReply(m, asked.last()));
        if (ok.isEmpty())
            asked << pageAddressOf(requests.last().first().toByteArray());
    }
    QList<int> expected;
    for (int k = 0; k < 144; ++k)
        expected << (start + k * 0x400) % 0x800000;
    QCOMPARE(asked, expected);
    QVERIFY(asked.contains(0));
    QCOMPARE(A::readout(o).address(), 0x10000);
}

void TstDataExchangeE2e::dataExportRepeatsPageWithoutReply()
{
    Orvane o;
    ts::quiet(o);
    addDevice(o, QStringLiteral("Teich"), 5);
    ts::openSlot(o, 0);   // the read-out of its device window
    ts::logWriteAddress(o, 0) = 0x100000;
    QTemporaryDir dir;
    QSignalSpy requests(&o, &Orvane::emit_PayloadToWorker);
    o.startReadDeviceData(QUrl::fromLocalFile(dir.filePath(QStringLiteral("d.csv"))).toString(), 2);
    const QByteArray first = "$do$12\r$pl$" + QByteArray::number(A::readout(o).start()) + "\r$do$$sc$";
    A::tick(o);                        // a silent second: the request is still owed its answer
    QCOMPARE(requests.size(), 0);
    A::processData(o, "$ER$");         // an error reply to the page request
    A::tick(o);
    A::processData(o, "$OK$");         // an answer without page data
    QCOMPARE(requests.size(), 2);
    for (const QList<QVariant> &request : requests)
        QCOMPARE(request.first().toByteArray(), first);
    QVERIFY(A::pollFlags(o).saveDataRunning);
}

void TstDataExchangeE2e::cancelledExportEndsOnce_data()
{
    QTest::addColumn<bool>("history");
    QTest::addColumn<bool>("windowLeftFirst");
    QTest::newRow("data, cancel button") << false << true;
    QTest::newRow("data, stop while in the window") << false << false;
    QTest::newRow("history, cancel button") << true << true;
    QTest::newRow("history, stop while in the window") << true << false;
}

void TstDataExchangeE2e::cancelledExportEndsOnce()
{
    QFETCH(bool, history);
    QFETCH(bool, windowLeftFirst);
    Orvane o;
    ts::quiet(o);
    addDevice(o, QStringLiteral("Teich"), 5);
    ts::openSlot(o, 0);   // the read-out of its device window
    ts::logWriteAddress(o, 0) = 0x100000;
    A::busy(o) = true;   // no socket job of its own
    QTemporaryDir dir;
    const QString url = QUrl::fromLocalFile(dir.filePath(QStringLiteral("x.csv"))).toString();
    QSignalSpy progress(&o, &Orvane::refreshSaveDataProgressbar);
    QSignalSpy ok(&o, &Orvane::okReceived);
    QSignalSpy disconnects(&o, &Orvane::emit_disconnectWorkerSocket);
    if (history)
        o.startReadDeviceHistory(url, 10);
    else
        o.startReadDeviceData(url, 2);
    QVERIFY(A::pollFlags(o).saveDataRunning);

    // The shell's cancel button announces the device window, then stops the read-out.
    if (windowLeftFirst)
        A::screen(o).window = OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindow;
    A::readout(o).cancel();
    A::tick(o);
    QVERIFY(!A::pollFlags(o).saveDataRunning);
    QCOMPARE(progress.size(), 1);
    QCOMPARE(progress.first(), (QVariantList{101, QStringLiteral(" ")}));
    QCOMPARE(ok.size(), 1);
    QCOMPARE(disconnects.size(), 1);
    A::tick(o);
    A::tick(o);
    QCOMPARE(progress.size(), 1);
    QCOMPARE(ok.size(), 1);
}

void TstDataExchangeE2e::exportStartsThatAreRefused_data()
{
    QTest::addColumn<bool>("history");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("0 days") << false << 0 << "d.csv";
    QTest::newRow("negative days") << false << -3 << "d.csv";
    QTest::newRow("more days than the ring holds") << false << 114 << "d.csv";
    QTest::newRow("0 blocks") << true << 0 << "h.csv";
    QTest::newRow("folder without file name") << false << 2 << "";
    QTest::newRow("missing folder") << true << 10 << "missing/h.csv";
}

void TstDataExchangeE2e::exportStartsThatAreRefused()
{
    QFETCH(bool, history);
    QFETCH(int, count);
    QFETCH(QString, fileName);
    Orvane o;
    ts::quiet(o);
    addDevice(o, QStringLiteral("Teich"), 5);
    A::busy(o) = true;
    QTemporaryDir dir;
    const QString url = QUrl::fromLocalFile(dir.path() + QLatin1Char('/') + fileName).toString();
    QSignalSpy progress(&o, &Orvane::refreshSaveDataProgressbar);
    QSignalSpy requests(&o, &Orvane::emit_PayloadToWorker);
    if (history)
        o.startReadDeviceHistory(url, count);
    else
        o.startReadDeviceData(url, count);
    QCOMPARE(A::screen(o).window, 0);
    QVERIFY(!A::pollFlags(o).saveDataRunning);
    QVERIFY(ts::queue(o).isEmpty());
    // The end is reported after the call, once the screen has opened its progress popup.
    QCOMPARE(progress.size(), 0);
    QVERIFY(progress.wait(5000));
    QCOMPARE(progress.first(), (QVariantList{101, QStringLiteral(" ")}));
    A::tick(o);
    QCOMPARE(requests.size(), 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void TstDataExchangeE2e::exportFileReplacedOnlyAtTheEnd_data()
{
    QTest::addColumn<bool>("earlierFile");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("complete, an earlier file is replaced") << true << false;
    QTest::newRow("complete, no earlier file") << false << false;
    QTest::newRow("cancelled, an earlier file stays as it was") << true << true;
    QTest::newRow("cancelled, no earlier file: the rows read so far are kept") << false << true;
}

// The chosen file is written beside its place while the pages come in and takes its
// place at the end; a cancelled read-out never replaces a file that was there.
void TstDataExchangeE2e::exportFileReplacedOnlyAtTheEnd()
{
    QFETCH(bool, earlierFile);
    QFETCH(bool, cancel);
    Orvane o;
    ts::quiet(o);
    addDevice(o, QStringLiteral("Teich"), 5);
    ts::openSlot(o, 0);   // the read-out of its device window
    ts::records(o)[0].fw = 178;                  // 8 records a page
    SimDeviceModel m;                           // four days of records before 0x1A2340
    m.firmware = 178;
    ts::logWriteAddress(o, 0) = int(m.logWriteAddress);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("d.csv"));
    const QByteArray earlier("alt;\n");
    if (earlierFile) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    }
    QSignalSpy requests(&o, &Orvane::emit_PayloadToWorker);
    QSignalSpy ok(&o, &Orvane::okReceived);
    o.startReadDeviceData(QUrl::fromLocalFile(path).toString(), 2);
    QVERIFY(A::pollFlags(o).saveDataRunning);
    A::processData(o, devsim::buildLogPageReply(m, A::readout(o).start()));
    QCOMPARE(requests.size(), 1);
    // two pages in: the chosen file is not touched yet
    QCOMPARE(readAll(path), earlierFile ? earlier : QByteArray());
    QCOMPARE(QFileInfo::exists(path), earlierFile);

    if (cancel) {
        o.stopReadDeviceData();
        A::tick(o);
    } else {
        for (int guard = 0; guard < 400 && ok.isEmpty(); ++guard)   // 288 pages of 512 bytes
            A::processData(o, devsim::buildLogPageReply(m, pageAddressOf(requests.last().first().toByteArray())));
    }
    QCOMPARE(ok.size(), 1);
    QVERIFY(!A::pollFlags(o).saveDataRunning);
    const QList<QByteArray> lines = readAll(path).split('\n');
    if (cancel && earlierFile) {
        QCOMPARE(readAll(path), earlier);
    } else {
        QVERIFY(lines.first().startsWith("Datum;Uhrzeit;Sensor1;"));
        // one page of 8 records, or the two days' 2304
        QCOMPARE(lines.size(), 1 + (cancel ? 8 : 2 * 1152) + 1);
    }
    // nothing but the chosen file is left in the folder
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("d.csv")});
}

// The folder goes while the pages are read: the end cannot put the file in place and
// says so instead of ending as if it had.
void TstDataExchangeE2e::exportFileThatCannotBePutInPlaceIsReported()
{
    Orvane o;
    ts::quiet(o);
    addDevice(o, QStringLiteral("Teich"), 5);
    ts::openSlot(o, 0);   // the read-out of its device window
    ts::records(o)[0].fw = 178;
    SimDeviceModel m;
    m.firmware = 178;
    ts::logWriteAddress(o, 0) = int(m.logWriteAddress);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("weg")));
    const QString path = dir.filePath(QStringLiteral("weg/d.csv"));
    QSignalSpy requests(&o, &Orvane::emit_PayloadToWorker);
    QSignalSpy ok(&o, &Orvane::okReceived);
    QSignalSpy refused(&o, &Orvane::inputRefused);
    o.startReadDeviceData(QUrl::fromLocalFile(path).toString(), 2);
    QVERIFY(A::pollFlags(o).saveDataRunning);
    A::processData(o, devsim::buildLogPageReply(m, A::readout(o).start()));
    QVERIFY(QDir(dir.filePath(QStringLiteral("weg"))).removeRecursively());
    for (int guard = 0; guard < 400 && ok.isEmpty(); ++guard)
        A::processData(o, devsim::buildLogPageReply(m, pageAddressOf(requests.last().first().toByteArray())));
    QCOMPARE(ok.size(), 1);
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.first(), (QVariantList{QStringLiteral("export"), QStringLiteral("unwritable")}));
    QVERIFY(!QFileInfo::exists(path));
}

void TstDataExchangeE2e::historyExportRequestsBlocksAndWritesFile()
{
    Orvane o;
    ts::quiet(o);
    addDevice(o, QStringLiteral("Teich"), 5);
    ts::openSlot(o, 0);   // the read-out of its device window
    A::appSettings(o).language = 0;
    ts::records(o)[0].aktorName[2] = QStringLiteral("Pumpe   ");
    ts::records(o)[0].sensorName[1] = QStringLiteral("Temp    ");
    A::busy(o) = true;   // the first request waits in the queue

    SimDeviceModel m;
    m.history = {
        {devsim::packTime(26, 12, 13, 10, 0, 0), 2, 0},
        {devsim::packTime(26, 12, 13, 9, 30, 15), 50, 0x2000},
        {devsim::packTime(26, 12, 13, 9, 0, 0), 16, 0x3abc},
        {devsim::packTime(26, 12, 12, 23, 59, 59), 150, 0},
        {devsim::packTime(26, 12, 12, 23, 0, 0), 97, 0x1000},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("historie.csv"));
    QSignalSpy started(&o, &Orvane::startReadingSignal);
    QSignalSpy requests(&o, &Orvane::emit_PayloadToWorker);
    QSignalSpy progress(&o, &Orvane::refreshSaveDataProgressbar);
    QSignalSpy ok(&o, &Orvane::okReceived);

    o.startReadDeviceHistory(QUrl::fromLocalFile(path).toString(), 2);
    QCOMPARE(A::screen(o).window, 16);
    QCOMPARE(started.size(), 1);
    QCOMPARE(ts::queue(o), QList<QByteArray>{"$History$0$gs$$sc$"});

    A::processHistory(o, devsim::buildEventHistoryReply(m, 0));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.last().first().toByteArray(), QByteArray("$History$100$gs$$sc$"));
    QCOMPARE(progress.last(), (QVariantList{50, QStringLiteral("00:00:01")}));
    A::processHistory(o, devsim::buildEventHistoryReply(m, 100));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(progress.size(), 3);
    QCOMPARE(progress.at(1), (QVariantList{100, QStringLiteral("00:00:00")}));
    QCOMPARE(progress.at(2), (QVariantList{101, QStringLiteral(" ")}));
    QCOMPARE(ok.size(), 1);
    QVERIFY(!A::pollFlags(o).saveDataRunning);
    QCOMPARE(readAll(path), golden("history-export-de.csv"));
}

void TstDataExchangeE2e::dataExportOverTheWire()
{
    DeviceSimulator sim;   // firmware 180: pages of 512 bytes; four days of records
    QVERIFY(sim.start());
    Orvane o;
    ts::quiet(o);
    showSimulatedDevice(o, sim);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("draht.csv"));
    QSignalSpy ok(&o, &Orvane::okReceived);
    QSignalSpy progress(&o, &Orvane::refreshSaveDataProgressbar);
    o.startReadDeviceData(QUrl::fromLocalFile(path).toString(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!ok.isEmpty(), 120000);
    QCOMPARE(ok.size(), 1);
    QCOMPARE(progress.last(), (QVariantList{101, QStringLiteral(" ")}));

    const int end = int(sim.model().logWriteAddress) & ~0x7FF;
    QList<QByteArray> expected;
    for (int address = end - 2 * 0x12000; address < end; address += 0x200)
        expected << "$do$12\r$pl$" + QByteArray::number(address) + "\r$do$$sc$";
    QCOMPARE(sim.commands(), expected);

    // Every record of the two days, 75 s apart, one line each after the header.
    const QList<QByteArray> lines = readAll(path).split('\n');
    QCOMPARE(lines.size(), 1 + 2 * 1152 + 1);
    QCOMPARE(lines.first(), csvformatHeaderZenta());
    for (int i = 1; i <= 2 * 1152; ++i)
        QCOMPARE(lines.at(i).count(';'), 26);
    QTRY_COMPARE_WITH_TIMEOUT(sim.openConnectionCount(), 0, 10000);
}

void TstDataExchangeE2e::historyExportOverTheWire()
{
    DeviceSimulator sim;   // 250 events
    SimDeviceModel &m = sim.model();
    m.history.clear();
    for (int i = 0; i < 250; ++i)
        m.history.append({devsim::packTime(26, 12, 13, 23 - i / 12, 59 - (i % 12) * 5, 0), 2, 0});
    QVERIFY(sim.start());
    Orvane o;
    ts::quiet(o);
    showSimulatedDevice(o, sim);
    A::appSettings(o).language = 1;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ereignisse.csv"));
    QSignalSpy ok(&o, &Orvane::okReceived);
    o.startReadDeviceHistory(QUrl::fromLocalFile(path).toString(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(!ok.isEmpty(), 60000);
    QCOMPARE(sim.commands(), (QList<QByteArray>{"$History$0$gs$$sc$", "$History$100$gs$$sc$", "$History$200$gs$$sc$"}));
    const QList<QByteArray> lines = readAll(path).split('\n');
    QCOMPARE(lines.size(), 1 + 250 + 1);
    QCOMPARE(lines.at(1), QByteArray("13.12.26;23:59:00;System Start;"));
    QCOMPARE(lines.at(250), QByteArray("13.12.26;03:14:00;System Start;"));
}

void TstDataExchangeE2e::cancelOverTheWire()
{
    DeviceSimulator sim;
    sim.setFaultMode(DeviceSimulator::NoAnswer);
    QVERIFY(sim.start());
    Orvane o;
    ts::quiet(o);
    showSimulatedDevice(o, sim);
    QTemporaryDir dir;
    QSignalSpy progress(&o, &Orvane::refreshSaveDataProgressbar);
    QSignalSpy ok(&o, &Orvane::okReceived);
    o.startReadDeviceData(QUrl::fromLocalFile(dir.filePath(QStringLiteral("x.csv"))).toString(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!sim.requests().isEmpty(), 10000);

    // The progress popup's cancel button.
    o.setOrvaneWindow(OrvaneEnums::OrvaneQmlWindowEnum_ZentaWindow);
    o.stopReadDeviceData();
    o.clearCmdBuffer();
    QTRY_VERIFY_WITH_TIMEOUT(!A::pollFlags(o).saveDataRunning, 10000);
    QCOMPARE(progress.size(), 1);
    QCOMPARE(progress.first(), (QVariantList{101, QStringLiteral(" ")}));
    QVERIFY(ok.size() >= 1);
    QTRY_COMPARE_WITH_TIMEOUT(sim.openConnectionCount(), 0, 10000);
    A::tick(o);   // further ticks report nothing more
    A::tick(o);
    QCOMPARE(progress.size(), 1);
}

void TstDataExchangeE2e::dataExportSurvivesLostConnection()
{
    DeviceSimulator sim;
    sim.model().firmware = 177;   // pages of 2048 bytes
    QVERIFY(sim.start());
    Orvane o;
    ts::quiet(o);
    showSimulatedDevice(o, sim);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("abbruch.csv"));
    QSignalSpy ok(&o, &Orvane::okReceived);

    // The device drops the connection in the middle of the third page.
    int pages = 0;
    connect(&sim, &DeviceSimulator::requestReceived, &sim, [&sim, &pages](const QByteArray &request) {
        if (request.startsWith("$do$12"))
            ++pages;
        sim.setFaultMode(pages == 3 ? DeviceSimulator::CloseMidReply : DeviceSimulator::None);
    });
    o.startReadDeviceData(QUrl::fromLocalFile(path).toString(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!ok.isEmpty(), 120000);
    QVERIFY(sim.connectionCount() >= 2);

    // Every page of the range was read; the third one twice.
    const int end = int(sim.model().logWriteAddress) & ~0x7FF;
    QList<int> asked;
    for (const QByteArray &command : sim.commands())
        asked << pageAddressOf(command);
    for (int address = end - 2 * 0x12000; address < end; address += 0x800)
        QVERIFY2(asked.contains(address), qPrintable(QString::number(address, 16)));
    QCOMPARE(readAll(path).split('\n').size(), 1 + 2 * 1152 + 1);
}

void TstDataExchangeE2e::recordingWritesOneFilePerEnabledDevice()
{
    Orvane o;
    ts::quiet(o);
    addDevice(o, QStringLiteral("Teich"), 5);
    addDevice(o, QStringLiteral("Aus"), 5, 0);
    addDevice(o, QStringLiteral("../Weg"), 5);
    ts::records(o)[0].sensorFunktion[0] = 9;
    ts::records(o)[0].sensorID[0] = 41;
    ts::records(o)[0].sensorValue1[0] = 1234;
    A::appSettings(o).language = 0;
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("rec")));
    const QString folder = dir.filePath(QStringLiteral("rec"));
    const QString url = QUrl::fromLocalFile(folder).toString();

    QSignalSpy skipped(&o, &Orvane::deviceFileSkipped);
    o.startRecording(url, 60);
    QVERIFY(A::recording(o).timer().isActive());
    QCOMPARE(A::recording(o).timer().interval(), 60000);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Teich.csv")});
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());   // nothing beside the folder
    // The device whose name makes no file name is reported once, at the start.
    QCOMPARE(skipped.count(), 1);
    QCOMPARE(skipped.at(0), (QVariantList{QStringLiteral("../Weg"), QStringLiteral("recording"),
                                          QStringLiteral("invalidCharacters")}));
    skipped.clear();

    o.startRecording(url, 30);   // a second start continues the files
    const QList<QByteArray> lines = readAll(folder + QStringLiteral("/Teich.csv")).split('\n');
    QCOMPARE(lines.size(), 4);   // header, two lines, the empty rest after the last line end
    QVERIFY(lines.at(0).startsWith("Datum;Uhrzeit;Sensor 1;Einheit; Sensor 1;"));
    const QByteArray tail = "12,3;°C;;;;;" + QByteArray(30, ';');
    QVERIFY2(lines.at(1).endsWith(tail), lines.at(1));
    QCOMPARE(lines.at(1).size(), 18 + tail.size());   // "dd.MM.yy;hh:mm:ss;" before the values

    // A device enabled later joins at the next tick, with its own header (English now).
    ts::devices(o)[1].deviceIsActive = 1;
    A::appSettings(o).language = 1;
    o.recordingTimerTimeout();
    QVERIFY(readAll(folder + QStringLiteral("/Aus.csv")).startsWith("Date;Time;Sensor 1;Unit;"));
    o.stopRecording();
    QVERIFY(!A::recording(o).timer().isActive());
}

// What the save dialog hears of a chosen file: new, there already, written by the
// running recording (also through a linked folder), or no file at all; a read-out into
// the recording's file is refused and leaves it as it was.
void TstDataExchangeE2e::readoutFileStateAndTheRecordingsFiles()
{
    Orvane o;
    ts::quiet(o);
    addDevice(o, QStringLiteral("Teich"), 5);
    ts::openSlot(o, 0);   // the read-out of its device window
    addDevice(o, QStringLiteral("Aus"), 5, 0);
    A::busy(o) = true;
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("rec/ordner.csv")));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("rec")), dir.filePath(QStringLiteral("link"))));
    {
        QFile old(dir.filePath(QStringLiteral("rec/alt.csv")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("alt\n");
    }
    const auto url = [&dir](const char *relative) {
        return QUrl::fromLocalFile(dir.filePath(QLatin1String(relative))).toString();
    };
    struct Case { const char *file; const char *before; const char *during; };
    const Case cases[] = {
        {"rec/Teich.csv", "free", "recording"},
        {"link/Teich.csv", "free", "recording"},
        {"rec/Aus.csv", "free", "free"},          // a disabled device is not recorded
        {"rec/alt.csv", "exists", "exists"},
        {"rec/neu.csv", "free", "free"},
        {"rec/ordner.csv", "invalid", "invalid"},
        {"rec/fehlt/a.csv", "invalid", "invalid"},
    };
    for (const Case &c : cases)
        QCOMPARE(o.readoutFileState(url(c.file)), QLatin1String(c.before));
    QCOMPARE(o.readoutFileState(QString()), QStringLiteral("invalid"));
    QCOMPARE(o.readoutFileState(QStringLiteral("http://127.0.0.1/a.csv")), QStringLiteral("invalid"));

    o.startRecording(url("rec"), 60);
    QVERIFY(A::recording(o).timer().isActive());
    for (const Case &c : cases)
        QCOMPARE(o.readoutFileState(url(c.file)), QLatin1String(c.during));

    const QByteArray recorded = readAll(dir.filePath(QStringLiteral("rec/Teich.csv")));
    QVERIFY(!recorded.isEmpty());
    QSignalSpy refused(&o, &Orvane::inputRefused);
    o.startReadDeviceHistory(url("link/Teich.csv"), 10);
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.first(), (QVariantList{QStringLiteral("export"), QStringLiteral("file")}));
    QVERIFY(!A::pollFlags(o).saveDataRunning);
    QCOMPARE(readAll(dir.filePath(QStringLiteral("rec/Teich.csv"))), recorded);

    // stopped: the file is an earlier file like any other
    o.stopRecording();
    QCOMPARE(o.readoutFileState(url("rec/Teich.csv")), QStringLiteral("exists"));
}

// A read-out writes "Teich.csv" into the folder where a recording then starts: the
// read-out's end would replace that file and every line recorded into it, so the
// recording leaves the file to the read-out and says so; the other devices are
// recorded. The read-out's file is what it read, and the recording does not take it
// up after the read-out's end (nor does it count it among its files).
void TstDataExchangeE2e::recordingLeavesTheReadoutsFileAlone()
{
    Orvane o;
    ts::quiet(o);
    addDevice(o, QStringLiteral("Teich"), 5);
    ts::openSlot(o, 0);   // the read-out of its device window
    addDevice(o, QStringLiteral("Filter"), 5);
    A::appSettings(o).language = 0;
    A::busy(o) = true;   // the read-out's request waits in the queue
    QTemporaryDir dir;
    const auto url = [&dir](const char *relative) {
        return QUrl::fromLocalFile(dir.filePath(QLatin1String(relative))).toString();
    };
    const QString teich = dir.filePath(QStringLiteral("Teich.csv"));
    const QString filter = dir.filePath(QStringLiteral("Filter.csv"));
    o.startReadDeviceHistory(url("Teich.csv"), 1);
    QVERIFY(A::pollFlags(o).saveDataRunning);

    QSignalSpy skipped(&o, &Orvane::deviceFileSkipped);
    QSignalSpy failed(&o, &Orvane::recordingWriteFailed);
    o.startRecording(url("."), 3600);
    QVERIFY(A::recording(o).timer().isActive());
    QCOMPARE(skipped.size(), 1);
    QCOMPARE(skipped.at(0), (QVariantList{QStringLiteral("Teich"), QStringLiteral("recording"),
                                          QStringLiteral("readout")}));
    QVERIFY(!QFileInfo::exists(teich));
    o.recordingTimerTimeout();
    QVERIFY(!QFileInfo::exists(teich));
    QCOMPARE(readAll(filter).count('\n'), 3);
    QCOMPARE(o.readoutFileState(url("Teich.csv")), QStringLiteral("free"));
    QCOMPARE(o.readoutFileState(url("Filter.csv")), QStringLiteral("recording"));

    SimDeviceModel m;
    m.history = { {devsim::packTime(26, 12, 13, 10, 0, 0), 2, 0} };
    A::processHistory(o, devsim::buildEventHistoryReply(m, 0));
    QVERIFY(!A::pollFlags(o).saveDataRunning);
    const QByteArray readOut = readAll(teich);
    QVERIFY2(readOut.startsWith("Datum;Uhrzeit;Eintrag;\n13.12.26;10:00:00;"), readOut.constData());

    o.recordingTimerTimeout();
    QCOMPARE(readAll(teich), readOut);
    QCOMPARE(readAll(filter).count('\n'), 4);
    QCOMPARE(o.readoutFileState(url("Teich.csv")), QStringLiteral("exists"));
    QCOMPARE(skipped.size(), 1);
    QCOMPARE(failed.size(), 0);

    // Started again, the recording continues the file like any other it finds.
    o.startRecording(url("."), 3600);
    QCOMPARE(skipped.size(), 1);
    const QByteArray continued = readAll(teich);
    QCOMPARE(continued.left(readOut.size()), readOut);
    QCOMPARE(continued.count('\n'), readOut.count('\n') + 1);
}

void TstDataExchangeE2e::recordingRefusesZeroInterval()
{
    Orvane o;
    ts::quiet(o);
    addDevice(o, QStringLiteral("Teich"), 5);
    QTemporaryDir dir;
    const QString url = QUrl::fromLocalFile(dir.path()).toString();
    o.startRecording(url, 0);
    QVERIFY(!A::recording(o).timer().isActive());
    o.startRecording(url, -5);
    QVERIFY(!A::recording(o).timer().isActive());
    o.startRecording(QUrl::fromLocalFile(dir.filePath(QStringLiteral("fehlt"))).toString(), 10);
    QVERIFY(!A::recording(o).timer().isActive());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

// What a recording file must be whatever happened while it was written: UTF-8, the
// header, then whole data lines of 38 columns each, every one with its line end.
void checkWholeLines(const QByteArray &bytes, int dataLines)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    QVERIFY2(!utf8.hasError(), bytes.constData());
    QVERIFY2(bytes.endsWith('\n'), bytes.constData());
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    QCOMPARE(lines.size(), 1 + dataLines);
    QVERIFY(lines.at(0).startsWith("Datum;Uhrzeit;Sensor 1;Einheit; Sensor 1;"));
    for (int i = 1; i < lines.size(); ++i) {
        QCOMPARE(lines.at(i).count(';'), 38);
        QVERIFY2(lines.at(i).contains(";12,3;°C;"), lines.at(i).constData());
    }
}

// Two devices with a temperature value of 12.3 °C, recorded into `folder` from now on.
void startTemperatureRecording(Orvane &o, const QStringList &names, const QString &folder)
{
    ts::quiet(o);
    for (int i = 0; i < names.size(); ++i) {
        addDevice(o, names.at(i), 5);
        ts::records(o)[i].sensorFunktion[0] = 9;
        ts::records(o)[i].sensorID[0] = 41;
        ts::records(o)[i].sensorValue1[0] = 1234;
    }
    A::appSettings(o).language = 0;
    o.startRecording(QUrl::fromLocalFile(folder).toString(), 3600);
    QVERIFY(A::recording(o).timer().isActive());
}

// A disk that fills up for a while: every write stops inside the "°" of a line. No cut
// line is left in any file, the lines are counted, the screens hear of it once when
// writing stops and once when it works again, with the number of lines lost.
void TstDataExchangeE2e::recordingOnAFullDiskKeepsWholeLines()
{
    Orvane o;
    QTemporaryDir dir;
    QSignalSpy failed(&o, &Orvane::recordingWriteFailed);
    QSignalSpy resumed(&o, &Orvane::recordingWriteResumed);
    startTemperatureRecording(o, { QStringLiteral("Teich"), QStringLiteral("Filter") }, dir.path());
    const QString teich = dir.filePath(QStringLiteral("Teich.csv"));
    const QString filter = dir.filePath(QStringLiteral("Filter.csv"));
    checkWholeLines(readAll(teich), 1);
    checkWholeLines(readAll(filter), 1);
    const QByteArray teichBefore = readAll(teich);

    int writes = 0;
    const auto restore = qScopeGuard([] { recordingfile::setWriter({}); });
    recordingfile::setWriter([&writes](QFile &file, const QByteArray &bytes) -> qint64 {
        ++writes;
        const qsizetype degree = bytes.indexOf("\xc2\xb0");
        return file.write(bytes.left(degree + 1));   // the first byte of "°", then the disk is full
    });
    // a device enabled meanwhile: its new file is not left behind with a cut header
    addDevice(o, QStringLiteral("Neu"), 5);
    ts::records(o)[2] = ts::records(o)[0];
    const QString neu = dir.filePath(QStringLiteral("Neu.csv"));
    for (int tick = 0; tick < 3; ++tick)
        o.recordingTimerTimeout();
    QCOMPARE(writes, 9);
    QCOMPARE(readAll(teich), teichBefore);
    checkWholeLines(readAll(filter), 1);
    QVERIFY(!QFileInfo::exists(neu));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0), QVariantList{ QStringLiteral("unwritable") });
    QCOMPARE(resumed.count(), 0);

    recordingfile::setWriter({});
    o.recordingTimerTimeout();
    QCOMPARE(resumed.count(), 1);
    QCOMPARE(resumed.at(0), QVariantList{ 9 });
    checkWholeLines(readAll(teich), 2);
    checkWholeLines(readAll(filter), 2);
    checkWholeLines(readAll(neu), 1);
    o.recordingTimerTimeout();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(resumed.count(), 1);
    checkWholeLines(readAll(teich), 3);

    // A line cut by someone else (another program, or an earlier run that ended in
    // between) is not the recording's to remove: it stays as it is and gets its line
    // end, so the next line never runs into it.
    const QByteArray cutLine = "15.12.26;10:00:00;12,3;\xc2";
    {
        QFile file(teich);
        QVERIFY(file.open(QIODevice::Append));
        file.write(cutLine);
    }
    const QByteArray withCutLine = readAll(teich);
    o.recordingTimerTimeout();
    const QByteArray after = readAll(teich);
    QCOMPARE(after.left(withCutLine.size()), withCutLine);
    QCOMPARE(after.at(withCutLine.size()), '\n');
    checkWholeLines(withCutLine.chopped(cutLine.size()) + after.mid(withCutLine.size() + 1), 4);
}

// The same with the file system's own refusal: the process may not make a file larger
// than a limit that lies in the middle of the next line.
void TstDataExchangeE2e::recordingIntoAFileThatCannotGrow()
{
    Orvane o;
    QTemporaryDir dir;
    QSignalSpy failed(&o, &Orvane::recordingWriteFailed);
    QSignalSpy resumed(&o, &Orvane::recordingWriteResumed);
    startTemperatureRecording(o, { QStringLiteral("Teich") }, dir.path());
    const QString path = dir.filePath(QStringLiteral("Teich.csv"));
    const QByteArray before = readAll(path);
    checkWholeLines(before, 1);
    const qsizetype lineLength = before.size() - before.indexOf('\n') - 1;

    {
        const FullDisk full(rlim_t(before.size() + lineLength / 2));
        QVERIFY(full.active());
        o.recordingTimerTimeout();
        o.recordingTimerTimeout();
    }
    QCOMPARE(readAll(path), before);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0), QVariantList{ QStringLiteral("unwritable") });

    o.recordingTimerTimeout();
    QCOMPARE(resumed.count(), 1);
    QCOMPARE(resumed.at(0), QVariantList{ 2 });
    checkWholeLines(readAll(path), 2);
}

// A full disk leaves the devices' files behind empty (made, nothing in them). A
// recording started while the disk is still full leaves them empty, not with a part
// of a header or a line; once there is room again, each gets its header before its
// first line, as a new file does.
void TstDataExchangeE2e::recordingIntoEmptyFilesLeftByAFullDisk()
{
    Orvane o;
    QTemporaryDir dir;
    const QString teich = dir.filePath(QStringLiteral("Teich.csv"));
    const QString filter = dir.filePath(QStringLiteral("Filter.csv"));
    for (const QString &path : { teich, filter }) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QSignalSpy failed(&o, &Orvane::recordingWriteFailed);
    QSignalSpy resumed(&o, &Orvane::recordingWriteResumed);
    // the devices of startTemperatureRecording, the start itself on the full disk
    ts::quiet(o);
    for (int i = 0; i < 2; ++i) {
        addDevice(o, i == 0 ? QStringLiteral("Teich") : QStringLiteral("Filter"), 5);
        ts::records(o)[i].sensorFunktion[0] = 9;
        ts::records(o)[i].sensorID[0] = 41;
        ts::records(o)[i].sensorValue1[0] = 1234;
    }
    A::appSettings(o).language = 0;

    {
        const FullDisk full(5);   // a few bytes of the first line fit, then the disk is full
        QVERIFY(full.active());
        o.startRecording(QUrl::fromLocalFile(dir.path()).toString(), 3600);
        o.recordingTimerTimeout();
    }
    QVERIFY(A::recording(o).timer().isActive());
    QCOMPARE(readAll(teich), QByteArray());
    QCOMPARE(readAll(filter), QByteArray());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0), QVariantList{ QStringLiteral("unwritable") });

    o.recordingTimerTimeout();
    QCOMPARE(resumed.count(), 1);
    QCOMPARE(resumed.at(0), QVariantList{ 4 });
    checkWholeLines(readAll(teich), 1);
    checkWholeLines(readAll(filter), 1);

    // Started again later, the recording continues the files it wrote.
    o.stopRecording();
    o.startRecording(QUrl::fromLocalFile(dir.path()).toString(), 3600);
    checkWholeLines(readAll(teich), 2);
    checkWholeLines(readAll(filter), 2);
}

// The recording folder is removed while the recording runs: nothing is written
// anywhere else, the screens hear of it once, and once more when the folder is back.
void TstDataExchangeE2e::recordingFolderThatVanishes()
{
    Orvane o;
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("rec")));
    const QString folder = dir.filePath(QStringLiteral("rec"));
    QSignalSpy failed(&o, &Orvane::recordingWriteFailed);
    QSignalSpy resumed(&o, &Orvane::recordingWriteResumed);
    startTemperatureRecording(o, { QStringLiteral("Teich"), QStringLiteral("Filter") }, folder);
    const QStringList cwdBefore = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    QVERIFY(QDir(dir.path()).rename(QStringLiteral("rec"), QStringLiteral("weg")));
    o.recordingTimerTimeout();
    o.recordingTimerTimeout();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0), QVariantList{ QStringLiteral("folderMissing") });
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{ QStringLiteral("weg") });
    QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), cwdBefore);
    QCOMPARE(resumed.count(), 0);

    QVERIFY(QDir(dir.path()).rename(QStringLiteral("weg"), QStringLiteral("rec")));
    o.recordingTimerTimeout();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(resumed.count(), 1);
    QCOMPARE(resumed.at(0), QVariantList{ 4 });
    checkWholeLines(readAll(folder + QStringLiteral("/Teich.csv")), 2);
    checkWholeLines(readAll(folder + QStringLiteral("/Filter.csv")), 2);

    // A stop ends the outage: a later failure is told afresh.
    QVERIFY(QDir(dir.path()).rename(QStringLiteral("rec"), QStringLiteral("weg")));
    o.recordingTimerTimeout();
    QCOMPARE(failed.count(), 2);
    o.stopRecording();
    QVERIFY(QDir(dir.path()).rename(QStringLiteral("weg"), QStringLiteral("rec")));
    o.startRecording(QUrl::fromLocalFile(folder).toString(), 3600);
    QCOMPARE(resumed.count(), 1);
    QCOMPARE(failed.count(), 2);
}

void TstDataExchangeE2e::nightlyBackupOncePerDay()
{
    Orvane o;
    ts::quiet(o);
    addDevice(o, QStringLiteral("Teich"), 5);
    addDevice(o, QStringLiteral("Aus"), 5, 0);
    addDevice(o, QStringLiteral("Neu"), 0);
    addDevice(o, QStringLiteral("a/b"), 1);
    ts::records(o)[0].aktorSettings1[3] = 0x80000004u;
    A::scheduler(o).setCursor(1);
    const QString folder = ts::settingsFolder(o);
    QDateTime now;
    ts::setClock(o, &now);
    const auto tickAt = [&](const QDate &date, const QTime &time) {
        now = QDateTime(date, time);
        A::tick(o);
    };
    const auto takeFiles = [&folder]() {
        QStringList files = QDir(folder).entryList(QDir::Files);
        files.sort();
        for (const QString &f : files)
            QFile::remove(folder + f);
        return files;
    };
    const QDate d12(2026, 12, 12), d13(2026, 12, 13), d14(2026, 12, 14);
    QSignalSpy skipped(&o, &Orvane::deviceFileSkipped);

    // The day the program runs in is not backed up; nor is the evening before midnight.
    tickAt(d12, QTime(14, 0, 0));
    tickAt(d12, QTime(23, 59, 59));
    QCOMPARE(takeFiles(), QStringList());

    // The tick of 00:00:00 was missed (the timer was restarted): the first tick after
    // midnight backs up every enabled device, once.
    tickAt(d13, QTime(0, 0, 2));
    QCOMPARE(takeFiles(), (QStringList{QStringLiteral("Neu_13.12.26"), QStringLiteral("Teich_13.12.26.orvaneZenta")}));
    QCOMPARE(A::scheduler(o).cursor(), 1);
    // The device whose name makes no file name is reported, not only logged.
    QCOMPARE(skipped.count(), 1);
    QCOMPARE(skipped.at(0), (QVariantList{QStringLiteral("a/b"), QStringLiteral("backup"),
                                          QStringLiteral("invalidCharacters")}));
    tickAt(d13, QTime(0, 0, 3));
    tickAt(d13, QTime(0, 0, 0));   // the clock set back within the day
    tickAt(d13, QTime(23, 59, 59));
    QCOMPARE(takeFiles(), QStringList());

    // Exactly at midnight the next day.
    tickAt(d14, QTime(0, 0, 0));
    tickAt(d14, QTime(0, 0, 0));   // the same second twice
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
    QSettings saved(folder + QStringLiteral("Teich_14.12.26.orvaneZenta"), QSettings::IniFormat);
    QCOMPARE(saved.allKeys().size(), 765);
    QCOMPARE(saved.value(QStringLiteral("Aktor_Settings13")).toInt(), int(0x80000004u));
    QCOMPARE(A::scheduler(o).cursor(), 1);
}

// A device that has not answered since the start (switched off all day) gets no backup
// of zeros: it is skipped and reported; the devices that answered are backed up with
// what they said, each in a file of its own type.
void TstDataExchangeE2e::nightlyBackupSkipsADeviceNotRead()
{
    Orvane o;
    ts::quiet(o);
    addDevice(o, QStringLiteral("Teich"), 5);
    addDevice(o, QStringLiteral("Still"), 5);
    addDevice(o, QStringLiteral("Monitor"), 4);
    // what the fixture put in the records counts for nothing: every device is read by
    // its replies, "Still" by none
    for (int i = 0; i < 3; ++i) {
        A::deviceSlots(o)[i].stateRead = false;
        A::deviceSlots(o)[i].extraStateRead = false;
    }
    SimDeviceModel teich;
    teich.outputs[0].name = "Pumpe   ";
    teich.setReg(128 + 32 * 3, 0x80000004u);   // settings word 1 of output 4
    SimDeviceModel monitor;
    monitor.deviceType = 4;
    monitor.sensors[1].name = "Temp    ";
    A::scheduler(o).setCursor(0);
    ts::readDevice(o, teich);
    A::scheduler(o).setCursor(2);
    ts::readDevice(o, monitor);
    A::scheduler(o).setCursor(1);
    const QString folder = ts::settingsFolder(o);
    QDir(folder).removeRecursively();
    QDateTime now(QDate(2026, 12, 12), QTime(14, 0, 0));
    ts::setClock(o, &now);
    A::tick(o);
    QSignalSpy skipped(&o, &Orvane::deviceFileSkipped);

    now = QDateTime(QDate(2026, 12, 13), QTime(0, 0, 1));
    A::tick(o);
    QStringList files = QDir(folder).entryList(QDir::Files);
    files.sort();
    QCOMPARE(files, (QStringList{ QStringLiteral("Monitor_13.12.26.orvaneRuska"),
                                  QStringLiteral("Teich_13.12.26.orvaneZenta") }));
    QCOMPARE(skipped.count(), 1);
    QCOMPARE(skipped.at(0), (QVariantList{ QStringLiteral("Still"), QStringLiteral("backup"),
                                           QStringLiteral("notRead") }));
    QSettings t(folder + QStringLiteral("Teich_13.12.26.orvaneZenta"), QSettings::IniFormat);
    QCOMPARE(t.allKeys().size(), 765);
    QCOMPARE(t.value(QStringLiteral("AktorName0")).toString(), QStringLiteral("Pumpe   "));
    QCOMPARE(t.value(QStringLiteral("Aktor_Settings13")).toInt(), int(0x80000004u));
    QSettings m(folder + QStringLiteral("Monitor_13.12.26.orvaneRuska"), QSettings::IniFormat);
    QCOMPARE(m.value(QStringLiteral("SensorName1")).toString(), QStringLiteral("Temp    "));
    QCOMPARE(A::scheduler(o).cursor(), 1);
}

void TstDataExchangeE2e::settingsExportOnlyOfADeviceRead_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<bool>("state");
    QTest::addColumn<bool>("extraState");
    QTest::addColumn<bool>("written");
    QTest::newRow("never read") << 180 << false << false << false;
    QTest::newRow("state reply, its extra state still to come") << 180 << true << false << false;
    QTest::newRow("extra state without a state reply") << 180 << false << true << false;
    QTest::newRow("state and extra state") << 180 << true << true << true;
    QTest::newRow("firmware without extra state: state reply") << 74 << true << false << true;
}

// The export of the opened device writes what its device said at once, and nothing for
// a device whose replies have not come since the start: the export says so, naming the
// device, and no file is made.
void TstDataExchangeE2e::settingsExportOnlyOfADeviceRead()
{
    QFETCH(int, firmware);
    QFETCH(bool, state);
    QFETCH(bool, extraState);
    QFETCH(bool, written);
    Orvane o;
    ts::quiet(o);
    addDevice(o, QStringLiteral("Teich"), 5);
    addDevice(o, QStringLiteral("Koi"), 5);
    A::deviceSlots(o)[1].stateRead = false;
    A::deviceSlots(o)[1].extraStateRead = false;
    SimDeviceModel koi;
    koi.firmware = firmware;
    koi.outputs[0].name = "Pumpe   ";
    A::scheduler(o).setCursor(1);
    if (state)
        A::stateReply(o, devsim::buildStateReply(koi));
    if (extraState)
        A::extraStateReply(o, devsim::buildExtraStateReply(koi));
    o.clearCmdBuffer();
    A::scheduler(o).setCursor(0);
    ts::openSlot(o, 1);
    const QString folder = ts::settingsFolder(o);
    QDir(folder).removeRecursively();
    QSignalSpy skipped(&o, &Orvane::deviceFileSkipped);
    QSignalSpy refused(&o, &Orvane::inputRefused);

    QCOMPARE(o.exportDeviceSettingFile(QStringLiteral("Koi"), QStringLiteral(".orvaneZenta")), written);
    QCOMPARE(QFileInfo::exists(folder + QStringLiteral("Koi.orvaneZenta")), written);
    QCOMPARE(refused.count(), 0);
    if (written) {
        QCOMPARE(skipped.count(), 0);
        QSettings saved(folder + QStringLiteral("Koi.orvaneZenta"), QSettings::IniFormat);
        QCOMPARE(saved.value(QStringLiteral("AktorName0")).toString(), QStringLiteral("Pumpe   "));
    } else {
        QCOMPARE(skipped.count(), 1);
        QCOMPARE(skipped.at(0), (QVariantList{ QStringLiteral("Koi"), QStringLiteral("settingsFile"),
                                               QStringLiteral("notRead") }));
        QVERIFY(!QFileInfo::exists(folder));
    }
}

// What was read stays with its device when the list is reordered or the device renamed;
// a new list starts with no device read, even in slots that held a device read before.
void TstDataExchangeE2e::readMarksFollowTheDeviceAndEndWithTheList()
{
    Orvane o;
    ts::quiet(o);
    // the stores outlive the test function: the list in use before comes back, empty
    const QString listBefore = A::appSettings(o).listName;
    const auto restore = qScopeGuard([&o, listBefore]() { o.createNewSetting(listBefore, QStringLiteral(".ini")); });
    o.createNewSetting(QStringLiteral("Marken"), QStringLiteral(".ini"));
    o.addDeviceToSettings(QStringLiteral("127.0.0.1"), QStringLiteral("Teich"), QString(), QStringLiteral("30000"),
                          QStringLiteral("1234"), false, false, QString());
    o.addDeviceToSettings(QStringLiteral("127.0.0.1"), QStringLiteral("Koi"), QString(), QStringLiteral("30001"),
                          QStringLiteral("1234"), false, false, QString());
    A::scheduler(o).setCursor(1);
    ts::readDevice(o, SimDeviceModel());
    QSignalSpy skipped(&o, &Orvane::deviceFileSkipped);
    const auto exportOf = [&o](const QString &device) {
        o.openDevice(device);
        return o.exportDeviceSettingFile(QStringLiteral("probe"), QStringLiteral(".orvaneZenta"));
    };
    QVERIFY(exportOf(QStringLiteral("Koi")));
    QVERIFY(!exportOf(QStringLiteral("Teich")));
    o.sortiereHoch(QStringLiteral("Koi"));
    QCOMPARE(A::deviceSlots(o).entry(0).name, QStringLiteral("Koi"));
    QVERIFY(exportOf(QStringLiteral("Koi")));
    QVERIFY(!exportOf(QStringLiteral("Teich")));
    o.changeDeviceName(QStringLiteral("127.0.0.1"), QStringLiteral("Koi"), QStringLiteral("Karpfen"));
    QVERIFY(exportOf(QStringLiteral("Karpfen")));
    QCOMPARE(skipped.count(), 2);

    o.createNewSetting(QStringLiteral("Leer"), QStringLiteral(".ini"));
    o.addDeviceToSettings(QStringLiteral("127.0.0.1"), QStringLiteral("Neu"), QString(), QStringLiteral("30002"),
                          QStringLiteral("1234"), false, false, QString());
    QVERIFY(!exportOf(QStringLiteral("Neu")));
    QCOMPARE(skipped.count(), 3);
    QCOMPARE(skipped.last(), (QVariantList{ QStringLiteral("Neu"), QStringLiteral("settingsFile"),
                                            QStringLiteral("notRead") }));
}

void TstDataExchangeE2e::settingsExportAndImportStayInTheirFolder()
{
    Orvane o;
    ts::quiet(o);
    addDevice(o, QStringLiteral("Teich"), 5);
    ts::openSlot(o, 0);   // the device the screens act on
    A::appSettings(o).listName = QStringLiteral("Sicherheit");
    const QString folder = ts::settingsFolder(o);
    const QString parent = QDir(folder).absoluteFilePath(QStringLiteral(".."));

    o.exportDeviceSetting(QStringLiteral("Teich"), QStringLiteral(".orvaneZenta"));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("Teich.orvaneZenta")));
    for (const QString &bad : {QStringLiteral("../Weg"), QStringLiteral("a\\b"), QStringLiteral(""),
                               QStringLiteral("x\ny"), QStringLiteral("..")})
        o.exportDeviceSetting(bad, QStringLiteral(".orvaneZenta"));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Teich.orvaneZenta")});
    QVERIFY(!QFileInfo::exists(parent + QStringLiteral("/Weg.orvaneZenta")));

    // A list name that would leave the settings folder is refused as well.
    A::appSettings(o).listName = QStringLiteral("../..");
    o.exportDeviceSetting(QStringLiteral("Teich"), QStringLiteral(".orvaneZenta"));
    QVERIFY(!QFileInfo::exists(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               + QStringLiteral("/Teich.orvaneZenta")));
    A::appSettings(o).listName = QStringLiteral("Sicherheit");

    // The import reads nothing outside the folder and changes nothing for a missing file.
    QFile outside(parent + QStringLiteral("/Fremd.orvaneZenta"));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.write("[General]\nAlarm_Interval=5\n");
    outside.close();
    o.importDeviceSetting(QStringLiteral("../Fremd.orvaneZenta"));
    o.importDeviceSetting(QStringLiteral("Fehlt.orvaneZenta"));
    QVERIFY(ts::queue(o).isEmpty());
    QVERIFY(!A::pollFlags(o).saveDataRunning);
}

void TstDataExchangeE2e::settingsFileRoundTripThroughDevice()
{
    // A device whose output 2 regulates pH (parameter 3 in settings word 1): its
    // switch points are held in thousandths, 7.000 and 7.500.
    SimDeviceModel device;
    device.setReg(128 + 32 * 1, 0x00030004u);
    device.setReg(132 + 32 * 1, 7500u << 16 | 7000u);
    device.setReg(133 + 32 * 3, 600u << 14 | 0x2000u | 45u);   // interval pause in seconds
    device.setReg(140 + 32 * 0 + 5, 3723u << 14 | 7u << 8 | 30u);   // timer entry 07:30 for 1:02:03
    device.setReg(16, 0x80000001u);
    device.outputs[4].name = "Skimmer ";
    device.sensors[1].name = "Temp    ";

    Orvane o;
    ts::quiet(o);
    addDevice(o, QStringLiteral("Teich"), 5);
    ts::openSlot(o, 0);   // the device the screens act on
    A::appSettings(o).listName = QStringLiteral("Runde");
    ts::readDevice(o, device);
    const QString folder = ts::settingsFolder(o);
    o.exportDeviceSetting(QStringLiteral("Erst"), QStringLiteral(".orvaneZenta"));
    const QByteArray first = readAll(folder + QStringLiteral("Erst.orvaneZenta"));
    QVERIFY(first.contains("Aktor_Regelung_Ein1=7000\n"));

    // Loading the file into the same device writes back exactly what it holds.
    o.importDeviceSetting(QStringLiteral("Erst.orvaneZenta"));
    QVERIFY(!A::pollFlags(o).saveDataRunning);
    const QList<QByteArray> commands = ts::queue(o);
    int levelSensors = 0;   // their zero point is written once more
    for (const SimSensor &sensor : device.sensors)
        levelSensors += (sensor.function >= 1 && sensor.function <= 3) ? 1 : 0;
    QCOMPARE(commands.size(), 466 + levelSensors);
    QVERIFY(commands.contains("$wrmm$00a41d4c1b58$ws$$sc$"));   // register 164: 7500 << 16 | 7000
    SimDeviceModel after = device;
    for (const QByteArray &command : commands)
        QCOMPARE(devsim::handleCommand(after, command, devsim::Access::Full), QByteArray("$OK$"));
    // Registers missing from the map read 0 on the device.
    QStringList changed;
    for (const int reg : (after.registers.keys() + device.registers.keys())) {
        if (after.reg(reg) != device.reg(reg))
            changed << QStringLiteral("%1: %2 -> %3").arg(reg).arg(device.reg(reg), 0, 16).arg(after.reg(reg), 0, 16);
    }
    QCOMPARE(changed, QStringList());
    QCOMPARE(after.outputs[4].name, QByteArray("Skimmer "));
    QCOMPARE(after.sensors[1].name, QByteArray("Temp    "));

    // Read again and exported again: the same file.
    ts::readDevice(o, after);
    o.exportDeviceSetting(QStringLiteral("Zweit"), QStringLiteral(".orvaneZenta"));
    QCOMPARE(readAll(folder + QStringLiteral("Zweit.orvaneZenta")), first);
}

void TstDataExchangeE2e::importedNamesPassTheTextCheck()
{
    Orvane o;
    ts::quiet(o);
    addDevice(o, QStringLiteral("Teich"), 3);   // one sensor, three outputs
    ts::openSlot(o, 0);   // the device the screens act on
    A::appSettings(o).listName = QStringLiteral("Namen");
    QDir().mkpath(ts::settingsFolder(o));
    // A whole file of this device, then names that would end or split a command.
    o.exportDeviceSetting(QStringLiteral("Boese"), QStringLiteral(".orvaneVimo"));
    const auto setNames = [&](const QStringList &names) {
        QSettings file(ts::settingsFolder(o) + QStringLiteral("Boese.orvaneVimo"), QSettings::IniFormat);
        file.setValue(QStringLiteral("AktorName0"), names.at(0));
        file.setValue(QStringLiteral("AktorName1"), names.at(1));
        file.setValue(QStringLiteral("AktorName2"), names.at(2));
        file.setValue(QStringLiteral("SensorName0"), names.at(3));
    };
    const auto areaWrites = [&]() {
        QStringList writes;
        for (const QByteArray &command : ts::queue(o)) {
            if (command.startsWith("$wrmma$"))
                writes << QString::fromLatin1(command);
        }
        return writes;
    };
    setNames({ QStringLiteral("a$wrmm$"), QStringLiteral("b\r\n$x"), QStringLiteral("Gut"), QStringLiteral("c\n") });
    QSignalSpy refused(&o, &Orvane::inputRefused);
    QSignalSpy leftOut(&o, &Orvane::settingsNamesLeftOut);
    o.importDeviceSetting(QStringLiteral("Boese.orvaneVimo"));
    // Such names never reach the device: they are left out and reported by slot; the
    // file's other settings, the harmless name among them, are sent.
    QCOMPARE(refused.size(), 0);
    QCOMPARE(leftOut.size(), 1);
    QCOMPARE(leftOut.at(0), (QVariantList{ QVariant::fromValue(QList<int>{ 0 }), QVariant::fromValue(QList<int>{ 0, 1 }) }));
    QCOMPARE(areaWrites(), QStringList{ QStringLiteral("$wrmma$114$8$Gut     $ws$$sc$") });
    QVERIFY(ts::queue(o).size() > 100);
    o.clearCmdBuffer();

    // With harmless names the same file writes them, padded to the name area.
    setNames({ QStringLiteral("Eins"), QStringLiteral("Zwei"), QStringLiteral("Gut"), QStringLiteral("Vier") });
    o.importDeviceSetting(QStringLiteral("Boese.orvaneVimo"));
    QVERIFY(areaWrites().contains(QStringLiteral("$wrmma$114$8$Gut     $ws$$sc$")));
    QCOMPARE(areaWrites().size(), 4);
    QCOMPARE(leftOut.size(), 1);
}

void TstDataExchangeE2e::provisioningSendsGetThenPost()
{
    ConfigPage page;
    QVERIFY(page.start());
    setProvisioningSettings(page.host(), QStringLiteral("abcdefghi"));
    Orvane o;
    ts::quiet(o);
    QSignalSpy hint(&o, &Orvane::emit_FalschesWlanNetzBeiKonfiguration);
    QSignalSpy sent(&o, &Orvane::emit_WlanKonfigurationGesendet);
    o.on_pConnectToNetwork_pushButton_clicked(QStringLiteral("My Pond!"), QStringLiteral("p w%d&"), 5, 1);
    QCOMPARE(hint.size(), 1);   // the connect button only saves and hints on the desktop

    QStringList messages;
    {
        TestLog::Capture capture;
        o.sendWlanSettings();
        QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, 15000);
        messages = capture.lines();
    }

    QCOMPARE(page.requests.size(), 2);
    const QByteArray get = page.requests.at(0);
    QVERIFY2(get.startsWith("GET /firstset.cgi?KEY=abcdefghi&SSID=My%20Pond%21&PWD=p%20w%25d%26"
                            "&IP=&MASK=&GW=&DNS=&Dhcp=0&IbssAuth=0&Auth=2&Mode=1&confirm=GO%21 HTTP/1.1\r\n"),
             get);
    const QByteArray post = page.requests.at(1);
    QVERIFY2(post.startsWith("POST / HTTP/1.1\r\n"), post);
    QVERIFY(post.toLower().contains("content-type: application/x-www-form-urlencoded"));
    QVERIFY(post.endsWith("\r\n\r\nKey=abcdefghi&Ssid=My%20Pond%21&Pwd=p%20w%25d%26&Dhcp=0&IbssAuth=0&Auth=2"
                          "&Mode=1&Reboot=Push"));
    QCOMPARE(hint.size(), 1);
    for (const QString &line : qAsConst(messages)) {
        QVERIFY2(!line.contains(QLatin1String("abcdefghi")), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("p%20w")) && !line.contains(QLatin1String("p w%d")), qPrintable(line));
    }
}

void TstDataExchangeE2e::provisioningKeyIsStoredSealed()
{
    ConfigPage page;
    QVERIFY(page.start());
    setProvisioningSettings(page.host(), QString());
    Orvane o;
    ts::quiet(o);
    o.setProvisioningKey(QStringLiteral("qwertzuio"));
    {
        QSettings store(QStringLiteral("Orvane"), QStringLiteral("OrvaneApp"));
        const QString stored = store.value(QStringLiteral("Provisioning/Key")).toString();
        QVERIFY(stored.startsWith(QLatin1String("sbx:")));
        QFile file(store.fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("qwertzuio"));
        QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }
    QSignalSpy sent(&o, &Orvane::emit_WlanKonfigurationGesendet);
    o.on_pConnectToNetwork_pushButton_clicked(QStringLiteral("Teich"), QStringLiteral("secret1"), 2, 0);
    o.sendWlanSettings();
    QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, 15000);
    QVERIFY2(page.requests.value(0).startsWith("GET /firstset.cgi?KEY=qwertzuio&"), page.requests.value(0));
}

void TstDataExchangeE2e::provisioningFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<int>("requests");
    QTest::newRow("page not found") << "404" << false << 1;
    QTest::newRow("nothing listening") << "refused" << false << 0;
    QTest::newRow("no key set") << "nokey" << false << 0;
    QTest::newRow("no host set") << "nohost" << false << 0;
    QTest::newRow("device restarts during the POST") << "droppost" << true << 2;
}

void TstDataExchangeE2e::provisioningFailures()
{
    QFETCH(QString, fault);
    QFETCH(bool, sent);
    QFETCH(int, requests);
    ConfigPage page;
    QVERIFY(page.start());
    QString host = page.host();
    QString key = QStringLiteral("abcdefghi");
    if (fault == QLatin1String("404"))
        page.status = "404 Not Found";
    if (fault == QLatin1String("refused"))
        page.server.close();
    if (fault == QLatin1String("nokey"))
        key.clear();
    if (fault == QLatin1String("nohost"))
        host = QStringLiteral(" ");
    page.dropPost = fault == QLatin1String("droppost");
    setProvisioningSettings(host, key);

    Orvane o;
    ts::quiet(o);
    QSignalSpy hint(&o, &Orvane::emit_FalschesWlanNetzBeiKonfiguration);
    QSignalSpy done(&o, &Orvane::emit_WlanKonfigurationGesendet);
    o.sendWlanSettings();
    QTRY_COMPARE_WITH_TIMEOUT(hint.size() + done.size(), 1, 15000);
    QCOMPARE(done.size(), sent ? 1 : 0);
    QCOMPARE(hint.size(), sent ? 0 : 1);
    // Qt sends a POST once more when the connection closes before any answer.
    if (fault == QLatin1String("droppost"))
        QVERIFY(page.requests.size() >= requests);
    else
        QCOMPARE(page.requests.size(), requests);
    QVERIFY(page.requests.isEmpty() || page.requests.first().startsWith("GET "));
    // A later press runs again: the run has ended and its client is gone.
    QVERIFY(o.findChildren<QNetworkAccessManager *>().size() <= 2);
}

void TstDataExchangeE2e::provisioningSecondPressIgnored()
{
    ConfigPage page;
    QVERIFY(page.start());
    setProvisioningSettings(page.host(), QStringLiteral("abcdefghi"));
    Orvane o;
    ts::quiet(o);
    QSignalSpy done(&o, &Orvane::emit_WlanKonfigurationGesendet);
    const int clientsBefore = o.findChildren<QNetworkAccessManager *>().size();
    o.sendWlanSettings();
    o.sendWlanSettings();
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 15000);
    QCOMPARE(page.requests.size(), 2);
    // The run's client is released once the run has ended.
    QTRY_COMPARE_WITH_TIMEOUT(o.findChildren<QNetworkAccessManager *>().size(), clientsBefore, 5000);
    o.sendWlanSettings();
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 2, 15000);
    QCOMPARE(page.requests.size(), 4);
}

void TstDataExchangeE2e::provisioningStepsWithoutDeviceNetwork()
{
    ConfigPage page;
    QVERIFY(page.start());
    setProvisioningSettings(page.host(), QStringLiteral("abcdefghi"));
    Orvane o;
    ts::quiet(o);
    QSignalSpy mobile(&o, &Orvane::emit_MobileDatenAusschalten);
    QSignalSpy hotspot(&o, &Orvane::emit_VerbindeMitHotspot);
    QSignalSpy done(&o, &Orvane::emit_WlanKonfigurationGesendet);
    o.on_startWifiConfiguration(QStringLiteral("Teich"), QStringLiteral("pw"), 2, 0, 0);
    QCOMPARE(mobile.size(), 1);
    o.on_startWifiConfiguration(QString(), QString(), 0, 0, 1);
    QCOMPARE(hotspot.size(), 1);
    // On the device's access point the second step sends.
    o.handleConnectedWlanName(QStringLiteral("Quellmoor Filter"));
    o.on_startWifiConfiguration(QString(), QString(), 0, 0, 1);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 15000);
    QVERIFY(page.requests.at(0).contains("SSID=Teich&PWD=pw&IP="));
    QCOMPARE(o.lowerPercentEncoding(QStringLiteral("a-b")), QStringLiteral("a%2Db"));
}

QTEST_MAIN(TstDataExchangeE2e)
#include "tst_dataexchange_e2e.moc"
