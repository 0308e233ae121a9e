// Self-test of the device simulator (the test tool), with a plain QTcpSocket.
#include "devicesim.h"

#include <QHostAddress>
#include <QtEndian>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

bool hasTerminator(const QByteArray &b)
{
    for (const QByteArray &t : devsim::terminators)
        if (b.contains(t))
            return true;
    return false;
}

struct Client {
    QTcpSocket sock;
    QByteArray rx;
    Client() { QObject::connect(&sock, &QTcpSocket::readyRead, [this] { rx += sock.readAll(); }); }
    bool open(quint16 port)
    {
        sock.connectToHost(QHostAddress::LocalHost, port);
        return sock.waitForConnected(10000);
    }
    void send(const QByteArray &bytes)
    {
        rx.clear();
        sock.write(bytes);
        sock.flush();
    }
};

const int kWait = 10000;

// Sends one request and collects everything until the device closes the connection.
bool receiveUntilClosed(quint16 port, const QByteArray &request, QByteArray *received)
{
    Client c;
    if (!c.open(port))
        return false;
    QSignalSpy closed(&c.sock, &QTcpSocket::disconnected);
    c.send(request);
    if (!closed.wait(kWait))
        return false;
    *received = c.rx + c.sock.readAll();
    return true;
}

} // namespace

class TestDeviceSim : public QObject
{
    Q_OBJECT
private slots:
    void stateAndExtraStateOnOneConnection();
    void pinHandling_data();
    void pinHandling();
    void registerWriteChangesMapAndLaterReads();
    void filterControllerReportsFilterControl();
    void requestsRecordedByteExact();
    void areaWriteWithDollarInPayload();
    void refusedModeRefusesAndRecovers();
    void faultModesEndOrBoundTheReply();
    void silentAfterChangeCarriesOutThenSaysNothing();
    void heldAnswersGoOutWhenReleased();
    void packedLayouts_data();
    void packedLayouts();
    void historyAndSensorHistoryFraming();
    void logPageAndBlockReplies();
};

void TestDeviceSim::stateAndExtraStateOnOneConnection()
{
    DeviceSimulator sim;
    QVERIFY(sim.start());
    QVERIFY(sim.port() != 0);
    Client c;
    QVERIFY(c.open(sim.port()));

    c.send("$DeviceState$$gs$$sc$$PW$1234\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(hasTerminator(c.rx), kWait);
    QVERIFY(c.rx.startsWith("$DeviceState$"));
    QVERIFY(c.rx.endsWith("\r$End$"));
    QVERIFY(c.rx.contains("$DeviceState$0|40123\r1|180\r2|5\r"));  // serial, firmware, type
    QVERIFY(c.rx.contains("\rc|955\r"));                           // id 12: value 1 of sensor slot 0
    QVERIFY(c.rx.contains("\r24|a000a\r"));                        // id 36: type 10 high, function 10 low
    QVERIFY(c.rx.contains("\rfc|800\r"));                          // id 252: test alarm 08:00

    c.send("$DeviceExtraState$$gs$$sc$$PW$1234\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(hasTerminator(c.rx), kWait);
    QVERIFY(c.rx.startsWith("$DeviceExtraState$1|"));
    QVERIFY(c.rx.endsWith("\r$End$"));
    QVERIFY(c.rx.contains("\r37|4d20237\r"));             // id 55: 1234 h, 567 s
    QVERIFY(c.rx.contains("\r59|" + QByteArray::number((215 << 16) | 1013) + "\r"));  // id 89 barometer
    QCOMPARE(sim.connectionCount(), 1);
    QCOMPARE(sim.requests().size(), 2);
}

void TestDeviceSim::pinHandling_data()
{
    QTest::addColumn<QByteArray>("pin");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("replyEnd");
    QTest::addColumn<bool>("applied");
    const QByteArray state = "$DeviceState$$gs$$sc$";
    const QByteArray write = "$wrmm$004000000012$ws$$sc$";
    QTest::newRow("right pin, state") << QByteArray("1234") << state << QByteArray("$End$") << false;
    QTest::newRow("wrong pin, state") << QByteArray("1235") << state << QByteArray("$PinError$") << false;
    QTest::newRow("empty pin") << QByteArray() << state << QByteArray("$PinError$") << false;
    QTest::newRow("read-only pin, state") << QByteArray("0000") << state << QByteArray("$Ero$") << false;
    QTest::newRow("right pin, write") << QByteArray("1234") << write << QByteArray("$OK$") << true;
    QTest::newRow("wrong pin, write") << QByteArray("9") << write << QByteArray("$PinError$") << false;
    QTest::newRow("read-only pin, write") << QByteArray("0000") << write << QByteArray("$ROOK$") << false;
}

void TestDeviceSim::pinHandling()
{
    QFETCH(QByteArray, pin);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, replyEnd);
    QFETCH(bool, applied);
    DeviceSimulator sim;
    sim.model().readOnlyPin = "0000";
    QVERIFY(sim.start());
    Client c;
    QVERIFY(c.open(sim.port()));
    c.send(command + "$PW$" + pin + "\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(hasTerminator(c.rx), kWait);
    QVERIFY2(c.rx.endsWith(replyEnd), c.rx.right(20).constData());
    if (replyEnd == "$PinError$")
        QCOMPARE(c.rx, QByteArray("$PinError$"));
    QCOMPARE(sim.model().reg(64) == 0x12, applied);
}

// The filter controller reports what a real one does: filter control on in the
// controller settings word (id 6, bit 4, with German and automatic time), its levels,
// its last cleaning and its cleaning and dry-run counters; the multi-purpose model
// has filter control off.
void TestDeviceSim::filterControllerReportsFilterControl()
{
    const QByteArray filter = devsim::buildStateReply(SimDeviceModel::filterController());
    QVERIFY(filter.contains("\r2|1\r"));                 // type 1
    QVERIFY(filter.contains("\r6|1011\r"));              // 0x1000 | 0x10 | 0x1
    QVERIFY(filter.contains("\r5|7\r"));                 // prechamber, filter and pond sensors
    QVERIFY(filter.contains("\r9|17.05.24 13:40\r"));    // last cleaning
    QVERIFY(filter.contains("\ra|310\r"));               // filter level
    QVERIFY(filter.contains("\ra6|342\r"));              // prechamber level (id 166)
    QVERIFY(filter.contains("\rf7|f00018\r"));           // cleanings: 24 a day, 240 a week
    QVERIFY(filter.contains("\rf8|90002\r"));            // dry-run protections: 2 a day, 9 a week

    const QByteArray multi = devsim::buildStateReply(SimDeviceModel());
    QVERIFY(multi.contains("\r6|1001\r"));
}

void TestDeviceSim::registerWriteChangesMapAndLaterReads()
{
    DeviceSimulator sim;
    QVERIFY(sim.start());
    Client c;
    QVERIFY(c.open(sim.port()));
    // register 131 (output 0, regulation pause/duration) with -1; register 64 with 18
    c.send("$wrmm$0083ffffffff$ws$$sc$$PW$1234\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(c.rx, QByteArray("$OK$"), kWait);
    QCOMPARE(sim.model().reg(131), 0xFFFFFFFFu);
    c.send("$wrmm$004000000012$ws$$sc$$PW$1234\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(c.rx, QByteArray("$OK$"), kWait);
    QCOMPARE(sim.model().reg(64), 0x12u);

    c.send("$MM$0064$rs$$sc$$PW$1234\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(hasTerminator(c.rx), kWait);
    QCOMPARE(c.rx, QByteArray("$rs$$MM$0064|00000012\r$End$"));

    c.send("$DeviceState$$gs$$sc$$PW$1234\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(hasTerminator(c.rx), kWait);
    QVERIFY(c.rx.contains("\r73|12\r"));        // id 115 filter settings word 1 = register 64
    QVERIFY(c.rx.contains("\r8b|ffffffff\r"));  // id 139 = register 128 + 3 of output 0

    // malformed writes are refused and change nothing
    const auto before = sim.model().registers;
    for (const QByteArray bad : {QByteArray("$wrmm$0040000012$ws$$sc$"), QByteArray("$wrmm$00400000001g$ws$$sc$")}) {
        c.send(bad + "$PW$1234\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(c.rx, QByteArray("$ER$"), kWait);
    }
    QCOMPARE(sim.model().registers, before);
}

void TestDeviceSim::requestsRecordedByteExact()
{
    DeviceSimulator sim;
    QVERIFY(sim.start());
    QSignalSpy spy(&sim, &DeviceSimulator::requestReceived);
    Client c;
    QVERIFY(c.open(sim.port()));
    const QByteArray stop = QByteArray("$do$2\r$pl$0\r$do$$sc$") + "$PW$1234\r\n";
    const QByteArray state = "$DeviceState$$gs$$sc$$PW$1234\r\n";
    // a request split over two writes, then two requests in one write
    c.sock.write(stop.left(7));
    c.sock.flush();
    QTest::qWait(50);  // let the first piece arrive alone; not a timing assertion
    c.sock.write(stop.mid(7) + state + stop);
    c.sock.flush();
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 3, kWait);
    QCOMPARE(sim.requests(), (QList<QByteArray>{stop, state, stop}));
    QCOMPARE(spy.at(1).at(0).toByteArray(), state);
    QCOMPARE(sim.commands().at(0), QByteArray("$do$2\r$pl$0\r$do$$sc$"));
    QCOMPARE(sim.actions().size(), 2);
    QCOMPARE(sim.actions().at(0).code, 2);
    QCOMPARE(sim.actions().at(0).payload, 0);
}

void TestDeviceSim::areaWriteWithDollarInPayload()
{
    DeviceSimulator sim;
    QVERIFY(sim.start());
    Client c;
    QVERIFY(c.open(sim.port()));
    // output 2 name (area 114); the payload holds "$PW$" and CR LF, which must not end the request
    const QByteArray payload("$PW$\r\n ab", 8);
    c.send("$wrmma$114$8$" + payload + "$ws$$sc$$PW$1234\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(c.rx, QByteArray("$OK$"), kWait);
    QCOMPARE(sim.model().outputs[2].name, payload);
    QCOMPARE(sim.requests().size(), 1);

    c.send("$emas$$p2$Anna$ID$xyz$ws$$sc$$PW$1234\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(c.rx, QByteArray("$OK$"), kWait);
    QCOMPARE(sim.model().pushName[1], QString("Anna"));
    QCOMPARE(sim.model().pushId[1], QByteArray("xyz"));
    c.send("$emas$$d7$Gartenteich$ws$$sc$$PW$1234\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(c.rx, QByteArray("$OK$"), kWait);
    QCOMPARE(sim.model().deviceName, QString("Gartenteich"));
}

void TestDeviceSim::refusedModeRefusesAndRecovers()
{
    DeviceSimulator sim;
    QVERIFY(sim.start());
    const quint16 port = sim.port();
    sim.setFaultMode(DeviceSimulator::Refused);
    QVERIFY(!sim.isListening());
    {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(!s.waitForConnected(kWait));
        QCOMPARE(s.error(), QAbstractSocket::ConnectionRefusedError);
    }
    // The port stays taken while refused: no other server (another test's simulated
    // device with another PIN) can get it.
    {
        QTcpServer other;
        QVERIFY(!other.listen(QHostAddress::LocalHost, port));
    }
    QVERIFY(sim.setFaultMode(DeviceSimulator::None));
    QVERIFY(sim.isListening());
    QCOMPARE(sim.port(), port);
    Client c;
    QVERIFY(c.open(port));
    c.send("$DeviceState$$gs$$sc$$PW$1234\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(c.rx.endsWith("$End$"), kWait);
    QCOMPARE(sim.connectionCount(), 1);

    // Refused from the start: a port is chosen and held all the same.
    DeviceSimulator refused;
    refused.setFaultMode(DeviceSimulator::Refused);
    QVERIFY(refused.start());
    QVERIFY(refused.port() != 0);
    QVERIFY(!refused.isListening());
    {
        QTcpServer other;
        QVERIFY(!other.listen(QHostAddress::LocalHost, refused.port()));
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, refused.port());
        QVERIFY(!s.waitForConnected(kWait));
        QCOMPARE(s.error(), QAbstractSocket::ConnectionRefusedError);
    }
    QVERIFY(refused.setFaultMode(DeviceSimulator::None));
    QVERIFY(refused.isListening());
}

// A link lost just after a change: the pump action is logged and carried out but not
// answered, a state request in the silence is logged and not answered, and after the
// silence the device answers again, with the pump changed over.
void TestDeviceSim::silentAfterChangeCarriesOutThenSaysNothing()
{
    DeviceSimulator sim(SimDeviceModel::filterController());
    QVERIFY(sim.start());
    sim.setSilence(1500);
    sim.setFaultMode(DeviceSimulator::SilentAfterChange);
    const QByteArray state = "$DeviceState$$gs$$sc$$PW$1234\r\n";
    const QByteArray pump = "$do$9\r$pl$0\r$do$$sc$$PW$1234\r\n";
    QCOMPARE(sim.model().kvtStatus & 0x100u, 0u);

    Client c;
    QVERIFY(c.open(sim.port()));
    c.send(state);   // reads before a change are answered
    QTRY_VERIFY_WITH_TIMEOUT(c.rx.endsWith("$End$"), kWait);
    c.send(pump);
    QTRY_COMPARE_WITH_TIMEOUT(sim.requests().size(), 2, kWait);
    QCOMPARE(sim.requests().at(1), pump);
    QCOMPARE(sim.actions().size(), 1);
    QCOMPARE(sim.actions().at(0).code, 9);
    QCOMPARE(sim.model().kvtStatus & 0x100u, 0x100u);
    QVERIFY(sim.isSilent());
    Client later;
    QVERIFY(later.open(sim.port()));
    later.send(state);
    QTRY_COMPARE_WITH_TIMEOUT(sim.requests().size(), 3, kWait);
    QTest::qWait(300);
    QVERIFY(c.rx.isEmpty());
    QVERIFY(later.rx.isEmpty());

    QTRY_VERIFY_WITH_TIMEOUT(!sim.isSilent(), kWait);
    later.send(state);
    QTRY_VERIFY_WITH_TIMEOUT(later.rx.endsWith("$End$"), kWait);
    // id 3, the status word, in hexadecimal: the circulation pump (bit 8) runs
    QVERIFY2(later.rx.contains("\r3|100\r"), later.rx.left(120).constData());
}

// A hold armed for writes: the read before the write is answered; the write is recorded
// and carried out, its answer and the next read's kept back until the release, then
// sent in order; after the release the device answers at once again.
void TestDeviceSim::heldAnswersGoOutWhenReleased()
{
    DeviceSimulator sim;
    QVERIFY(sim.start());
    const QByteArray state = "$DeviceState$$gs$$sc$$PW$1234\r\n";
    const QByteArray write = "$wrmm$0008000e005a$ws$$sc$$PW$1234\r\n";
    sim.setHoldAnswers(true, "$wrmm$");
    Client c;
    QVERIFY(c.open(sim.port()));
    c.send(state);
    QTRY_VERIFY_WITH_TIMEOUT(c.rx.endsWith("$End$"), kWait);
    QCOMPARE(c.rx, devsim::buildStateReply(sim.model()));
    QCOMPARE(sim.heldAnswerCount(), 0);

    c.send(write);
    QTRY_COMPARE_WITH_TIMEOUT(sim.requests().size(), 2, kWait);
    QCOMPARE(sim.model().reg(8), 0x000e005au);
    QCOMPARE(sim.heldAnswerCount(), 1);
    QVERIFY(sim.holdsAnswers());
    c.sock.write(state);
    c.sock.flush();
    QTRY_COMPARE_WITH_TIMEOUT(sim.requests().size(), 3, kWait);
    QCOMPARE(sim.heldAnswerCount(), 2);
    QCOMPARE(c.rx, QByteArray());

    sim.releaseAnswers();
    const QByteArray both = "$OK$" + devsim::buildStateReply(sim.model());
    QTRY_COMPARE_WITH_TIMEOUT(c.rx, both, kWait);
    QCOMPARE(sim.heldAnswerCount(), 0);
    QVERIFY(!sim.holdsAnswers());
    c.send(write);
    QTRY_COMPARE_WITH_TIMEOUT(c.rx, QByteArray("$OK$"), kWait);
}

void TestDeviceSim::faultModesEndOrBoundTheReply()
{
    DeviceSimulator sim;
    sim.model().clockText = "12:00:00";  // fixed device clock: replies are reproducible
    QVERIFY(sim.start());
    const QByteArray state = "$DeviceState$$gs$$sc$$PW$1234\r\n";

    // CloseMidReply: part of a reply, no terminator, then the device closes
    sim.setFaultMode(DeviceSimulator::CloseMidReply);
    QByteArray rx;
    QVERIFY(receiveUntilClosed(sim.port(), state, &rx));
    QVERIFY(rx.startsWith("$DeviceState$"));
    QVERIFY(!hasTerminator(rx));
    // Garbage: bytes without any token, then close
    sim.setFaultMode(DeviceSimulator::Garbage);
    QVERIFY(receiveUntilClosed(sim.port(), state, &rx));
    QCOMPARE(rx.size(), 512);
    QVERIFY(!rx.contains('$'));
    // NoTerminator: the whole reply minus its end token, connection stays open
    sim.setFaultMode(DeviceSimulator::NoTerminator);
    {
        Client c;
        QVERIFY(c.open(sim.port()));
        c.send(state);
        const QByteArray expected = devsim::buildStateReply(sim.model()).chopped(5);
        QTRY_COMPARE_WITH_TIMEOUT(c.rx.size(), expected.size(), kWait);
        QVERIFY(c.rx.startsWith("$DeviceState$0|40123\r"));
        QVERIFY(!hasTerminator(c.rx));
        QCOMPARE(c.sock.state(), QAbstractSocket::ConnectedState);
    }
    // HugeReply: streams exactly the configured amount and stops by itself
    sim.setFaultMode(DeviceSimulator::HugeReply);
    sim.setHugeReplyBytes(3 * 1024 * 1024 + 17);
    {
        Client c;
        QVERIFY(c.open(sim.port()));
        c.send(state);
        QTRY_COMPARE_WITH_TIMEOUT(c.rx.size(), 3 * 1024 * 1024 + 17, 60000);
        QVERIFY(!hasTerminator(c.rx));
    }
    // SlowAnswer and chunked replies still deliver the whole reply
    sim.setFaultMode(DeviceSimulator::SlowAnswer);
    sim.setSlowAnswerDelay(200);
    sim.setReplyChunks(3, 100);
    {
        Client c;
        QVERIFY(c.open(sim.port()));
        c.send(state);
        QTRY_VERIFY_WITH_TIMEOUT(c.rx.endsWith("$End$"), kWait);
        QCOMPARE(c.rx, devsim::buildStateReply(sim.model()));
    }
    // StrayAcknowledgement: the state reply whole, then one "$OK$" nobody asked for;
    // a write's answer gets none
    sim.setFaultMode(DeviceSimulator::StrayAcknowledgement);
    sim.setReplyChunks(1, 0);
    sim.setStrayDelay(100);
    {
        Client c;
        QVERIFY(c.open(sim.port()));
        c.send(state);
        QTRY_COMPARE_WITH_TIMEOUT(c.rx, devsim::buildStateReply(sim.model()) + "$OK$", kWait);
        c.rx.clear();
        c.send("$wrmm$0008000e005a$ws$$sc$$PW$1234\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(c.rx, QByteArray("$OK$"), kWait);
        QTest::qWait(300);
        QCOMPARE(c.rx, QByteArray("$OK$"));
    }
    // NoAnswer: the request is recorded
    sim.setFaultMode(DeviceSimulator::NoAnswer);
    {
        Client c;
        QVERIFY(c.open(sim.port()));
        const int before = sim.requests().size();
        c.send(state);
        QTRY_COMPARE_WITH_TIMEOUT(sim.requests().size(), before + 1, kWait);
    }
}

void TestDeviceSim::packedLayouts_data()
{
    QTest::addColumn<quint32>("packed");
    QTest::addColumn<QByteArray>("littleEndian");
    // 08:15:30 on 24.03.23 and 13:45:30 on 17.05.24, worked out by hand
    QTest::newRow("2023-03-24 08:15:30") << devsim::packTime(QDateTime(QDate(2023, 3, 24), QTime(8, 15, 30)))
                                         << QByteArray::fromHex("d760ef41");
    QTest::newRow("24-05-17 13:45:30") << devsim::packTime(24, 5, 17, 13, 45, 30) << QByteArray::fromHex("5845af6d");
}

void TestDeviceSim::packedLayouts()
{
    QFETCH(quint32, packed);
    QFETCH(QByteArray, littleEndian);
    SimHistoryEntry e{packed, 52, 0x2000};
    QCOMPARE(devsim::packEventEntry(e), littleEndian + QByteArray::fromHex("34000020"));
    SimSensorRecord r{packed, -1, 2, 0x1234};
    QCOMPARE(devsim::packSensorRecord(r), littleEndian + QByteArray::fromHex("ffff02003412"));
}

void TestDeviceSim::historyAndSensorHistoryFraming()
{
    SimDeviceModel m;
    m.history = {{1, 52, 0x2000}, {2, 60, 0x7000}, {3, 104, 5}};
    QByteArray e0 = devsim::packEventEntry(m.history[0]), e1 = devsim::packEventEntry(m.history[1]),
               e2 = devsim::packEventEntry(m.history[2]);
    QCOMPARE(devsim::buildEventHistoryReply(m, 0), "$hy$H" + e0 + ";H" + e1 + ";H" + e2 + ";H$End$");
    QCOMPARE(devsim::buildEventHistoryReply(m, 2), "$hy$H" + e2 + ";H$End$");
    QCOMPARE(devsim::buildEventHistoryReply(m, 100), QByteArray("$hy$$End$"));
    m.firmware = 40;
    m.history = {{devsim::packTime(24, 1, 1, 8, 5, 0), 52, 8192}};
    QCOMPARE(devsim::buildEventHistoryReply(m, 0), QByteArray("$hy$;C52;T8:05;P8192;H$End$"));

    m.sensorHistory[2] = {{7, 1, 2, 3}, {8, 4, 5, 6}};
    const QByteArray r0 = devsim::packSensorRecord(m.sensorHistory[2][0]), r1 = devsim::packSensorRecord(m.sensorHistory[2][1]);
    QCOMPARE(devsim::buildSensorHistoryReply(m, 2, 1), "$SeHi$S" + r0 + ";S" + r1 + ";S$End$");
    // generated history: 100 records, one span step apart, newest first
    m.clock = QDateTime(QDate(2024, 5, 17), QTime(12, 0, 0));
    const QList<SimSensorRecord> gen = devsim::sensorHistoryRecords(m, 0, 2);
    QCOMPARE(gen.size(), 100);
    QCOMPARE(gen[0].packedTime, devsim::packTime(24, 5, 17, 11, 45, 0));
    QCOMPARE(devsim::buildSensorHistoryReply(m, 0, 2).size(), 6 + 1 + 100 * 12 + 5);
}

void TestDeviceSim::logPageAndBlockReplies()
{
    SimDeviceModel m;
    m.clock = QDateTime(QDate(2025, 1, 10), QTime(12, 0, 0));
    m.logWriteAddress = 0x1000;
    m.logRecordCount = 10;
    // firmware 180: pages of 512 bytes; the 10 records before 0x1000 (0xD80 to 0xFC0) hold data
    const auto le32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    const QByteArray page = devsim::buildLogPageReply(m, 0xE00);
    QCOMPARE(page.size(), 2 + 512 + 4);
    QVERIFY(page.startsWith("SP") && page.endsWith("$OK$"));
    const QByteArray newest = page.mid(2 + 7 * 64, 64);              // 0xFC0: 75 s before the clock
    QCOMPARE(newest.left(4), le32(devsim::packTime(25, 1, 10, 11, 58, 45)));
    QCOMPARE(quint8(newest.at(5)), quint8(10));                      // entry 0: O2 sensor type
    QCOMPARE(newest.mid(6, 2), QByteArray::fromHex("03c1"));         // value 955 + (37 % 21 - 10) = 961, big-endian
    const QByteArray older = devsim::buildLogPageReply(m, 0xC00);
    QCOMPARE(older.mid(2, 64), QByteArray(64, char(0xFF)));          // 0xC00 lies before the filled range
    QCOMPARE(older.mid(2 + 6 * 64, 4), le32(devsim::packTime(25, 1, 10, 11, 47, 30)));  // 0xD80, 750 s back
    QCOMPARE(devsim::buildLogPageReply(m, 0x800000), QByteArray("$ER$"));
    m.firmware = 177;
    QCOMPARE(devsim::buildLogPageReply(m, 0).size(), 2 + 2048 + 4);

    // over the socket: action 12 gets the page, a read-only PIN gets "$ROOK$"
    DeviceSimulator sim(m);
    sim.model().readOnlyPin = "77";
    QVERIFY(sim.start());
    Client c;
    QVERIFY(c.open(sim.port()));
    c.send(QByteArray("$do$12\r$pl$0\r$do$$sc$") + "$PW$77\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(c.rx.endsWith("$ROOK$"), kWait);
    QCOMPARE(c.rx.size(), 2 + 2048 + 6);
    c.send("$History$100$gs$$sc$$PW$1234\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(c.rx.endsWith("$End$"), kWait);
    QCOMPARE(c.rx, devsim::buildEventHistoryReply(sim.model(), 100));
}

QTEST_GUILESS_MAIN(TestDeviceSim)
#include "tst_devicesim.moc"
