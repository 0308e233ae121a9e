// Device simulator: plays pond controllers on 127.0.0.1 for tests and for
// trying the application without hardware.
//
// ---------------------------------------------------------------------------
// Quick start (in a Qt Test):
//
//     DeviceSimulator sim;                  // default model: multi-purpose controller
//     QVERIFY(sim.start());                 // 127.0.0.1, port chosen by the system
//     sim.model().pin = "4711";             // change the device at any time
//     ... point the application at 127.0.0.1 : sim.port() with PIN "4711" ...
//     QTRY_VERIFY_WITH_TIMEOUT(sim.requests().size() >= 1, 10000);
//     QCOMPARE(sim.requests().first(), QByteArray("$DeviceState$$gs$$sc$$PW$4711\r\n"));
//
// Several devices: DeviceSimulatorGroup group; group.start(3); group.device(i)->port().
//
// ---------------------------------------------------------------------------
// The device model (SimDeviceModel)
//   Live values (sensor values and statuses, output statuses, levels, names,
//   counters, alarm recipients) are plain fields. Every setting that the
//   application writes with "$wrmm$" lives in `registers` (register number ->
//   32-bit word); the state, extra-state and timer-table replies read their
//   settings lines from these registers, so a register write shows up in the
//   next read exactly as a device would report it. The default constructor
//   fills a realistic multi-purpose controller (type 5, firmware 180, five
//   sensors, nine outputs, event history, measurement log).
//   SimDeviceModel::filterController() gives a drum-filter controller (type 1) with
//   filter control on, as a real one reports it.
//   Change the model through DeviceSimulator::model() (a reference; the
//   simulator lives in one thread, change it from that thread) or setModel().
//
// Requests and replies (a request is complete when the PIN block
// "$PW$" + PIN + "\r\n" has arrived; several requests may arrive on one
// connection, each is answered in turn; the connection stays open until the
// client closes it):
//   "$DeviceState$$gs$$sc$"        -> "$DeviceState$" + lines "id|value\r" + "$End$"
//   "$DeviceExtraState$$gs$$sc$"   -> "$DeviceExtraState$" + lines + "$End$"
//   "$GetTimerTable$$gs$$sc$"      -> "$GetTimerTable$" + 144 lines + "$End$"
//   "$History$<first>$gs$$sc$"     -> "$hy$" + entries + "$End$"  (packed 8-byte
//                                     entries from firmware 45, marker text below)
//   "$HS$<slot>$0$<span>$gs$$sc$"  -> "$SeHi$" + "S" rec ";S" rec ... ";S" + "$End$"
//   "$wrmm$<reg hex><value 8 hex>$ws$$sc$"   -> "$OK$"  (register map updated)
//   "$MM$<reg decimal>$rs$$sc$"    -> "$rs$$MM$" + reg(4 digits) + "|" + value(8 hex) + "\r$End$"
//   "$wrmma$<addr>$<size>$<bytes>$ws$$sc$"  -> "$OK$"  (areas 98+2s / 110+2a are
//                                     the sensor / output names, others go to memoryAreas)
//   "$emas$$e<n>$text$ws$$sc$", "$emas$$p<n>$text$ID$id$ws$$sc$",
//   "$emas$$d7$name$ws$$sc$"       -> "$OK$"  (e-mail, push recipient, device name)
//   "$do$<code>\r$pl$<payload>\r[text\r]$do$$sc$" -> "$OK$"; code 12 answers one page
//                                     of the measurement log: "SP" + page + "$OK$"
//                                     ("$ER$" for an address outside the log)
//                                     action 9 (pump on/off) changes over the
//                                     circulation-pump bit of kvtStatus
//   "$Finsentinel$$gs$$sc$"        -> "$Finsentinel$" + lines + "$End$" (a sensor-monitor
//                                     reply; no request of the application asks for it)
//   anything else                  -> "$ER$"
//   wrong PIN                      -> "$PinError$" (nothing is applied)
//   read-only PIN (model.readOnlyPin, when not empty): reads end with "$Ero$"
//                                     instead of "$End$", writes and actions are
//                                     answered "$ROOK$" and NOT applied.
//   Canned replies (setCannedReply) take precedence over all of the above.
//
// Fault modes (setFaultMode, any time; they act on the next reply):
//   None           normal replies
//   NoAnswer       accept and read, never answer
//   SlowAnswer     answer after setSlowAnswerDelay() ms (default 2000)
//   CloseMidReply  send the first half of the reply, then close the connection
//   CloseAfterReply  send the whole reply, then close the connection (a device that
//                  ends the connection on its own after an answer)
//   Garbage        send 512 bytes of garbage without any '$', then close
//                  (setGarbageCloses(false): keep the connection open)
//   NoTerminator   send the reply with every terminator token removed
//   HugeReply      stream a state-looking reply without terminator, at most
//                  setHugeReplyBytes() bytes (default 64 MiB), then stop sending
//   Refused        stop listening (connects are refused) but keep the port bound,
//                  so no other server can take it; any other mode listens again
//                  on the same port (setFaultMode returns false when it cannot)
//   StrayAcknowledgement  answer as usual, and send one "$OK$" more after every state
//                  reply, setStrayDelay() ms later (default 50) as a write of its own:
//                  bytes no request asked for, which can reach the application after
//                  it has written its next request (a write) and before that request's
//                  answer; replySent() announces the stray "$OK$" as it goes out
//   SilentAfterChange  the link is lost just after a change reached the device: the
//                  next write or action ("$wrmm$", "$wrmma$", "$emas$", "$do$" but the
//                  log page) is logged and carried out, but not answered, and for
//                  setSilence() ms after it (default 3000) every request is logged and
//                  left unanswered (nothing is carried out); then the device answers as
//                  usual again. The mode stays: the next change starts the next silence.
//   A wrong PIN is simply a PIN that differs from model.pin.
//   setHoldAnswers(true, prefix) holds every answer, whatever the mode, from the first
//                  request whose command starts with `prefix` on (an empty prefix: from the
//                  next request; the answers before it go out as usual, so a read already
//                  on its way does not hold up the command the test waits for): the
//                  request is received, recorded and carried out, its answer is kept back
//                  (heldAnswerCount()) until releaseAnswers() (or setHoldAnswers(false))
//                  sends what was held, in order, through the mode then set, and ends the
//                  hold. A test plays "the answer comes after the user's step" with it
//                  without a clock: hold, wait for the request, do the step, release. Keep
//                  the hold shorter than the application's own reply time-outs. An answer
//                  whose connection closed meanwhile is dropped.
//   setReplyChunks(n, gapMs) splits every reply into n writes gapMs apart.
//
// Recording: requests() holds every complete request byte-exact (PIN block
// included), requestReceived(QByteArray) announces each, commands() gives them
// without the PIN block, actions() the decoded "$do$" commands,
// connectionCount() counts accepted connections.
//
// Reply builders: the devsim:: functions build every reply from a model so
// protocol tests can use them as fixtures without sockets.
// ---------------------------------------------------------------------------
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

class QTcpServer;
class QTcpSocket;

// One sensor slot as the device reports it (raw device units).
struct SimSensor {
    int type = 0;          // sensor type id (SensorIDEnum value)
    int function = 0;      // sensor function (SensorFunktionEnum value)
    qint32 value1 = 0;     // state ids 12-17
    qint32 value2 = 0;     // state ids 18-23
    qint32 valueT = 0;     // state ids 24-29
    quint32 status = 0;    // state ids 30-35 (SensorStatusEnum bits)
    QByteArray name = "        ";  // 8 bytes of the device memory map, blank padded
    std::array<quint32, 4> calibration{{0, 0, 0, 0}};  // extra ids 25-48 (CH1P1/K1 .. CH2P2/K2 words)
    quint32 calibrationDate = 0;   // extra ids 49-54
    // temporary alarm values set with actions 28 to 33 (extra ids 190-207)
    qint32 tempLow = 0, tempHigh = 0, tempUntil = 0;
    qint32 tempTempLow = 0, tempTempHigh = 0, tempTempUntil = 0;
};

// One output slot (0-5 the 24 V outputs, 6-8 the mains sockets).
struct SimOutput {
    quint32 status = 0;            // state ids 60-68 (AktorCtrlStatusENUM bits)
    quint32 timeInfo = 0;          // state ids 69-77, bits 0-23 seconds
    QString switchOnTime = " ";    // state ids 78-86
    QByteArray name = "        ";  // 8 bytes, blank padded; eight blanks = no name
    quint32 hourCounterHours = 0;  // extra ids 55-63, high half
    quint32 hourCounterSeconds = 0;// extra ids 55-63, low half
    quint32 gpVariable1 = 0;       // extra ids 64-72
    quint32 statisticsOnSeconds = 0; // extra ids 172-180, bits 0-23
};

// One event of the device's event history.
struct SimHistoryEntry {
    quint32 packedTime = 0;  // devsim::packTime layout
    qint16 code = 0;         // event code 0-104
    qint16 payload = 0;      // bits 12-15 slot, bits 0-11 detail
};

// One record of a sensor's recorded history (the "$SeHi$" reply).
struct SimSensorRecord {
    quint32 packedTime = 0;
    qint16 value1 = 0, value2 = 0, valueT = 0;
};

// A "$do$" action as the device received it.
struct SimAction {
    int code = -1;
    qint32 payload = 0;
    QByteArray text;  // the extra line of the oxygen-sensor command (code 24)
};

struct SimDeviceModel {
    SimDeviceModel();  // a multi-purpose controller with sensible defaults
    static SimDeviceModel filterController();  // a drum-filter controller (type 1)

    // identity and access
    int deviceType = 5;       // DeviceTypeEnum: 1 filter, 5 multi-purpose ...
    int firmware = 180;       // >74: the application reads the extra state; >=45 packed history; >=178 512-byte log pages
    qint32 serial = 40123;    // state id 0
    QString deviceName = "Teich";  // written with "$emas$$d7$"
    QByteArray pin = "1234";
    QByteArray readOnlyPin;   // empty: no read-only access

    // status words and levels
    quint32 kvtStatus = 0, kvtHwStatus = 0, kvtPeripherieStatus = 0;
    quint32 filterStatus = 0, pegelStatus = 0, filterSettings2 = 0;
    QString lastCleaning = " ";  // state id 9
    qint32 filterLevel = 0, pondLevel = 0, prechamberLevel = 0;  // ids 10, 11, 166
    QString clockText;           // id 87 "hh:mm:ss"; empty: the device clock (now())
    QDateTime clock;             // device clock; invalid: the current local time

    std::array<SimSensor, 6> sensors;
    qint32 barometerPressure = 1013;    // extra id 89, low half (mbar)
    qint32 barometerTemperature = 215;  // extra id 89, high half (tenths of a degree)
    std::array<SimOutput, 9> outputs;

    std::array<QString, 3> alarmEmail;      // ids 88-90
    std::array<QString, 6> pushName;        // ids 91-93, extra 94-96 (sent with a 3-character prefix)
    std::array<QByteArray, 6> pushId;       // the push registration id sent with "$ID$"

    // counters
    quint32 cleanings24h = 0, cleanings168h = 0;   // id 247
    quint32 dryRun24h = 0, dryRun168h = 0;         // id 248
    quint32 operatingHours = 0, cleaningsTotal = 0, cleaningsSinceService = 0;  // extra 85-87
    quint32 serviceDate = 0;  // extra 88: day << 16 | month << 8 | (year - 2000)

    // settings registers ("$wrmm$" / "$MM$")
    QMap<int, quint32> registers;
    QMap<int, QByteArray> memoryAreas;  // "$wrmma$" areas other than the names

    // event history, newest first ("$History$<first>": entries first .. first+99,
    // 49 for the marker-text format of firmware 44 and below)
    QList<SimHistoryEntry> history;

    // sensor history per slot, newest first; an empty list is generated from the
    // slot's live values (100 records, spacing by the requested span)
    std::array<QList<SimSensorRecord>, 6> sensorHistory;

    // measurement log: a ring of 8 MiB of 64-byte records. logWriteAddress is
    // reported in state id 182; the logRecordCount records before it hold data
    // generated from the live sensor values, 75 s apart, the newest 75 s before
    // now(); everything else is erased flash (0xFF). logRecords overrides single
    // records by address (64 bytes each).
    quint32 logWriteAddress = 0x1A2340;
    int logRecordCount = 4 * 1152;
    QMap<quint32, QByteArray> logRecords;

    quint32 reg(int number) const { return registers.value(number, 0); }
    void setReg(int number, quint32 value) { registers.insert(number, value); }
    QDateTime now() const;       // `clock` or the current local time
    int logPageSize() const { return firmware >= 178 ? 0x200 : 0x800; }
};

namespace devsim {

// Terminator tokens of the protocol, in the order the application searches them.
extern const QList<QByteArray> terminators;

// Packed time stamp: bits 0-4 year - 2000, 6-9 month, 10-14 day, 15-20 second,
// 21-26 minute, 27-31 hour.
quint32 packTime(const QDateTime &dt);
quint32 packTime(int year2, int month, int day, int hour, int minute, int second);

// Request framing: length of the first complete request in `buffer`
// (command + "$PW$" + PIN + "\r\n"), 0 while it is incomplete.
int requestLength(const QByteArray &buffer);
QByteArray commandOf(const QByteArray &request);  // request without the PIN block
QByteArray pinOf(const QByteArray &request);      // the PIN of the PIN block

// Reply builders (full access; see readOnlyVariant).
QByteArray buildStateReply(const SimDeviceModel &m);
QByteArray buildExtraStateReply(const SimDeviceModel &m);
QByteArray buildTimerTableReply(const SimDeviceModel &m);
QByteArray buildSensorMonitorReply(const SimDeviceModel &m);
QByteArray buildEventHistoryReply(const SimDeviceModel &m, int firstEntry);
QByteArray buildSensorHistoryReply(const SimDeviceModel &m, int slot, int span);
QByteArray buildRegisterReadReply(const SimDeviceModel &m, int reg);
QByteArray buildLogPageReply(const SimDeviceModel &m, qint64 address);
QByteArray logRecord(const SimDeviceModel &m, quint32 address);  // 64 bytes
QByteArray packEventEntry(const SimHistoryEntry &e);             // 8 bytes
QByteArray packSensorRecord(const SimSensorRecord &r);           // 10 bytes
QList<SimSensorRecord> sensorHistoryRecords(const SimDeviceModel &m, int slot, int span);
// "$End$" -> "$Ero$" and "$OK$" -> "$ROOK$" at the end of a reply.
QByteArray readOnlyVariant(const QByteArray &reply);

enum class Access { Denied, ReadOnly, Full };
Access accessFor(const SimDeviceModel &m, const QByteArray &pin);

// Answers one command (without PIN block) and applies its effect to the model
// when `access` is Full. Decoded actions are appended to `actions` if given.
QByteArray handleCommand(SimDeviceModel &m, const QByteArray &command, Access access,
                         QList<SimAction> *actions = nullptr);

} // namespace devsim

// One simulated device on its own port of 127.0.0.1.
class DeviceSimulator : public QObject
{
    Q_OBJECT
public:
    // Trickle: the reply goes out a few bytes at a time (setTrickle), never idle long
    // enough for a watchdog of a few seconds, yet taking far longer than any reply should.
    enum FaultMode { None, NoAnswer, SlowAnswer, CloseMidReply, Garbage, NoTerminator, HugeReply, Refused,
                     Trickle, CloseAfterReply, StrayAcknowledgement, SilentAfterChange };
    Q_ENUM(FaultMode)

    explicit DeviceSimulator(QObject *parent = nullptr);
    explicit DeviceSimulator(const SimDeviceModel &model, QObject *parent = nullptr);
    ~DeviceSimulator() override;

    bool start(quint16 port = 0);  // listen on 127.0.0.1; false when the port is taken
    void stop();                   // stop listening and close every connection
    quint16 port() const { return m_port; }
    bool isListening() const;

    SimDeviceModel &model() { return m_model; }
    const SimDeviceModel &model() const { return m_model; }
    void setModel(const SimDeviceModel &model) { m_model = model; }

    // False when leaving Refused could not listen on the port again.
    bool setFaultMode(FaultMode mode);
    FaultMode faultMode() const { return m_fault; }
    void setSlowAnswerDelay(int ms) { m_slowDelayMs = ms; }
    void setGarbageCloses(bool closes) { m_garbageCloses = closes; }
    void setHugeReplyBytes(qint64 bytes) { m_hugeBytes = bytes; }
    void setReplyChunks(int parts, int gapMs);
    void setTrickle(int bytes, int gapMs);   // Trickle mode: `bytes` every `gapMs` (default 1 per 1000 ms)
    void setStrayDelay(int ms) { m_strayDelayMs = qMax(0, ms); }   // StrayAcknowledgement mode
    void setSilence(int ms) { m_silenceMs = qMax(0, ms); }          // SilentAfterChange mode
    // SilentAfterChange mode: the device is silent now (a change started the silence).
    bool isSilent() const;

    // Answers held back until released (see the header's notes).
    void setHoldAnswers(bool hold, const QByteArray &fromCommand = QByteArray());
    void releaseAnswers() { setHoldAnswers(false); }
    bool holdsAnswers() const { return m_holding; }   // holding now, not just armed
    int heldAnswerCount() const { return int(m_held.size()); }

    // A request whose command starts with `commandPrefix` gets `reply` verbatim
    // (PIN still checked first).
    void setCannedReply(const QByteArray &commandPrefix, const QByteArray &reply);
    void clearCannedReplies() { m_canned.clear(); }

    QList<QByteArray> requests() const { return m_requests; }
    QList<QByteArray> commands() const;
    QList<SimAction> actions() const { return m_actions; }
    void clearRequests() { m_requests.clear(); m_actions.clear(); }
    int connectionCount() const { return m_connectionCount; }
    int openConnectionCount() const { return int(m_conns.size()); }

    void sendRaw(const QByteArray &bytes);  // write bytes to every open connection
    void closeConnections();                // close every open connection

signals:
    void requestReceived(const QByteArray &request);
    void replySent(const QByteArray &reply);
    void clientConnected();
    void clientDisconnected();

private:
    struct Conn {
        QByteArray buffer;
        qint64 hugeLeft = 0;
    };
    void onNewConnection();
    void onReadyRead(QTcpSocket *s);
    void handleRequest(QTcpSocket *s, const QByteArray &request);
    void sendReply(QTcpSocket *s, const QByteArray &reply);
    void writeChunked(QTcpSocket *s, const QByteArray &reply);
    void pumpHuge(QTcpSocket *s);
    void trickle(QTcpSocket *s, const QByteArray &reply, qsizetype from);
    bool listen();
    // Refused mode: the port stays bound by a socket that does not listen.
    bool holdPort();
    void releasePort();

    SimDeviceModel m_model;
    QTcpServer *m_server = nullptr;
    quint16 m_port = 0;
    int m_holdFd = -1;
    bool m_started = false;
    FaultMode m_fault = None;
    int m_slowDelayMs = 2000;
    bool m_garbageCloses = true;
    qint64 m_hugeBytes = 64ll * 1024 * 1024;
    int m_chunks = 1;
    int m_chunkGapMs = 0;
    int m_trickleBytes = 1;
    int m_trickleGapMs = 1000;
    int m_strayDelayMs = 50;
    int m_silenceMs = 3000;
    QDateTime m_silentUntil;   // SilentAfterChange: no answer before this time
    bool m_holdArmed = false;      // holding starts at a request that starts with m_holdFrom
    QByteArray m_holdFrom;
    bool m_holding = false;
    QList<QPair<QPointer<QTcpSocket>, QByteArray>> m_held;   // in the order they were due
    QList<QPair<QByteArray, QByteArray>> m_canned;
    QList<QByteArray> m_requests;
    QList<SimAction> m_actions;
    int m_connectionCount = 0;
    QHash<QTcpSocket *, Conn> m_conns;
};

// Several devices, each on its own port.
class DeviceSimulatorGroup : public QObject
{
    Q_OBJECT
public:
    explicit DeviceSimulatorGroup(QObject *parent = nullptr) : QObject(parent) {}
    // `count` devices from `model`, serial numbers counting up; firstPort 0: every
    // device gets a port of the system's choice, else consecutive ports.
    bool start(int count, quint16 firstPort = 0, const SimDeviceModel &model = SimDeviceModel());
    void stop();
    int count() const { return int(m_devices.size()); }
    DeviceSimulator *device(int i) const { return m_devices.value(i); }
    QList<DeviceSimulator *> devices() const { return m_devices; }

private:
    QList<DeviceSimulator *> m_devices;
};
