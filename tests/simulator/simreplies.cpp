// Device model defaults, reply builders and command handling of the device
// simulator. Everything here is plain functions over bytes and the model.
#include "devicesim.h"

#include <QtGlobal>

namespace {

// Size of the measurement log in bytes. It is a multiple of the record size, so reducing an
// address modulo the ring never moves it off a record boundary.
constexpr quint32 kLogRing = 0x800000;
// Must stay a power of two: logRecord() rounds addresses down with the mask ~(kLogRecord - 1),
// which turns 0x1A2345 into 0x1A2340.
constexpr int kLogRecord = 64;

// Writes no leading zeros; a reply with fixed-width fields has to pad the result itself, as
// buildRegisterReadReply() does.
QByteArray hexWord(quint32 v) { return QByteArray::number(v, 16); }

// Builder of "id|value\r" lines; the id is written in lower-case hexadecimal.
struct Lines {
    QByteArray out;
    // The ids in the builders below are decimal in the source but hexadecimal on the wire: id 182
    // goes out as "b6|". The value is added unescaped, so it must not contain '\r', which ends the
    // line.
    void raw(int id, const QByteArray &value) { out += QByteArray::number(id, 16) + '|' + value + '\r'; }
    void hex(int id, quint32 v) { raw(id, hexWord(v)); }
    void dec(int id, qint64 v) { raw(id, QByteArray::number(v)); }
    void text(int id, const QString &t) { raw(id, t.toUtf8()); }
};

quint32 half(quint32 word, bool high) { return (high ? word >> 16 : word) & 0xFFFF; }
// The low half is masked so that a negative value does not spill its sign bits into the high half:
// pack16(-1, 2) gives 0x0002FFFF.
quint32 pack16(qint32 low, qint32 high) { return (quint32(high) << 16) | (quint32(low) & 0xFFFF); }
// First register of an output's block of 32: output 0 starts at 128, output 1 at 160, output 8 at
// 384. Settings are addressed as an offset from it, and offsets 12 to 27 hold the output's 16
// timer-table entries.
int outBase(int a) { return 128 + 32 * a; }

// n counts from 0 while the number in the prefix counts from 1, so recipient 0 named "Handy" is
// reported as "p1:Handy". An unset name still yields the prefix alone.
QByteArray pushText(const SimDeviceModel &m, int n)
{
    // The device reports a push recipient with a 3-character prefix before the name.
    return "p" + QByteArray::number(n + 1) + ":" + m.pushName[size_t(n)].toUtf8();
}

// Limits instead of wrapping, so a raw value of 40000 is sent as 32767 and does not turn negative.
qint16 clamp16(qint64 v) { return qint16(qBound(qint64(-32768), v, qint64(32767))); }

void appendLE32(QByteArray &b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}
void appendLE16(QByteArray &b, quint16 v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}
// High byte first, used for the sensor values of log records; the event and sensor history use the
// little-endian helpers above. Swapping the two garbles the values without changing any length.
void appendBE16(QByteArray &b, quint16 v)
{
    b.append(char(v >> 8));
    b.append(char(v & 0xFF));
}

// Stricter than QByteArray::toUInt(), which also takes surrounding blanks and a "0x" prefix.
// Checking first lets the caller convert without looking at an ok flag.
bool isHexText(const QByteArray &t)
{
    if (t.isEmpty())
        return false;
    for (char c : t)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

// Refuses signs and blanks as well as empty text, so a number that passed this test cannot be
// negative. It does not limit the length; range checks are up to the caller.
bool isDecText(const QByteArray &t)
{
    if (t.isEmpty())
        return false;
    for (char c : t)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Reads the low 24 bits as a signed number and drops the byte above them, which carries the slot
// in action payloads: 0xFFFFFF becomes -1, 0x800000 becomes -8388608.
qint32 signExtend24(qint32 v)
{
    v &= 0xFFFFFF;
    return (v & 0x800000) ? v - 0x1000000 : v;
}

} // namespace

// ---------------------------------------------------------------------------
// Model defaults

SimDeviceModel::SimDeviceModel()
{
    kvtStatus = 0;
    kvtHwStatus = 0x1 | 0x2 | 0x4 | 0x800 | 0x1000 | 0x2000;  // memories, barometer, PSU, battery, Wi-Fi ok
    kvtPeripherieStatus = 0x4 | 0x40 | 0x80 | 0x100 | 0x200;   // pond level, pH, redox, temperature, O2
    filterStatus = 0x1;
    lastCleaning = "17.05.24 13:40";
    pondLevel = 1200;

    // sensors: O2, pH, temperature, redox, pond level, empty slot
    auto sensor = [](int type, int function, qint32 v1, qint32 v2, qint32 vt, const QByteArray &name) {
        // Fields not set here keep the struct's defaults, so each sensor starts with status 0, no
        // calibration words and no temporary alarm values.
        SimSensor s;
        s.type = type;
        s.function = function;
        s.value1 = v1;
        s.value2 = v2;
        s.valueT = vt;
        s.name = name;
        return s;
    };
    sensors[0] = sensor(10, 10, 955, 8900, 1850, "O2      ");
    sensors[1] = sensor(21, 7, 7450, 0, 0, "pH      ");
    sensors[2] = sensor(41, 9, 1850, 0, 0, "Wasser  ");
    sensors[3] = sensor(31, 8, 2450, 0, 0, "Redox   ");
    sensors[4] = sensor(2, 3, 1200, 0, 0, "Teich   ");
    sensors[5] = sensor(0, 0, 0, 0, 0, "        ");

    // outputs
    const struct { quint32 settings1, settings2, status; const char *name; } outs[9] = {
        {3, 0, 0x1000 | 0x2000, "Pumpe   "},            // circulation pump, on
        {5, 64, 0x2, "Futter  "},                      // feeder on the timer table
        {4 | 0x10000, 0, 0x10, "Belueft "},             // O2 regulation on sensor slot 0
        {8, 0, 0x1000 | 0x8000, "UVC     "},            // UV lamp, on
        {6, 0, 0x1, "Licht   "},                       // timed output 08:00-20:00
        {0, 0, 0, "        "},
        {7, 0, 0x1000, "Heizung "},                    // mains socket, always on
        {9, 0, 0, "        "},                         // alarm output
        {0, 0, 0, "        "},
    };
    // Status and name are live fields, but both settings words go into the registers, because
    // buildStateReply() reads ids 42 to 59 from there and "$wrmm$" changes them there.
    for (int a = 0; a < 9; ++a) {
        outputs[size_t(a)].status = outs[a].status;
        outputs[size_t(a)].name = outs[a].name;
        setReg(outBase(a) + 0, outs[a].settings1);
        setReg(outBase(a) + 1, outs[a].settings2);
    }
    outputs[0].timeInfo = 3600;
    outputs[0].switchOnTime = "06:00";
    outputs[0].hourCounterHours = 1234;
    outputs[0].hourCounterSeconds = 567;
    // Half of the seven-day statistics period: 302400 seconds, which fits the 24 bits the extra
    // state has for it.
    outputs[0].statisticsOnSeconds = 7 * 86400 / 2;
    outputs[3].hourCounterHours = 812;
    setReg(outBase(0) + 6, 7 | (100u << 8) | (20u << 16) | (1u << 28));  // statistics: 7 days, 100 %, 20 l/min
    setReg(outBase(1) + 3, 15u << 14 | 50);                          // feeder: 15 g, +5.0 %
    setReg(outBase(1) + 9, pack16(120, 250));                        // feeder calibration
    for (int r = 0; r < 4; ++r)
        setReg(outBase(1) + 28 + r, r == 3 ? 0x000a0a0a : 0x0a0a0a0a);  // feeder correction 1.0
    setReg(outBase(2) + 4, pack16(80, 95));                          // O2 on at 80 %, off at 95 %
    // Times of day are minutes since midnight, here 480 in the low half for switching on and 1200
    // in the high half for switching off.
    setReg(outBase(4) + 2, pack16(8 * 60, 20 * 60));                 // 08:00 to 20:00
    setReg(outBase(2) + 5, (600u << 14) | 30);                       // interval 30 min pause, 600 s
    // feeder timer table: 07:30, 12:00, 17:30, 15 s each
    setReg(140 + 32 * 1 + 0, (15u << 14) | (7u << 8) | 30);
    // A timer-table entry keeps the minute in bits 0 to 7, the hour from bit 8 and the duration in
    // seconds from bit 14. Entries that are never set read as 0 through reg().
    setReg(140 + 32 * 1 + 1, (15u << 14) | (12u << 8) | 0);
    setReg(140 + 32 * 1 + 2, (15u << 14) | (17u << 8) | 30);
    // Each output has four phase registers from 960 on and four more from 996 on, so output 4
    // starts at 976 and 1012. The extra state reports these two as ids 116 and 152.
    setReg(960 + 4 * 4 + 0, pack16(6 * 60, 9 * 60));                 // output 4 phase 0
    setReg(996 + 4 * 4 + 0, (900u << 14) | 20);

    // controller, alarm and filter registers
    setReg(8, pack16(60, 30));
    setReg(9, 8 * 256);
    setReg(16, 0x1 | 0x1000);
    setReg(64, 16);
    setReg(66, 20 | (5u << 16) | (5u << 24));
    setReg(67, 60 | (720u << 16));
    setReg(68, 3 | (10u << 8) | (80u << 16));
    setReg(69, 80 | (30u << 8) | (5u << 16));
    setReg(70, 0);
    setReg(71, 0);
    setReg(73, 8 | (10u << 8) | (3u << 16) | (2u << 24));
    setReg(74, 30);
    setReg(78, 5 | (60u << 16));

    // sensor registers: thresholds (low, high), hysteresis, temperature thresholds, delays
    const qint32 thr[6][2] = {{600, 1200}, {6500, 8500}, {400, 2800}, {1000, 4000}, {1000, 1400}, {0, 0}};
    for (int s = 0; s < 6; ++s)
        setReg(32 + s, pack16(thr[s][0], thr[s][1]));
    // Registers 29 to 31 each serve two sensor slots, the even slot in the low half and the odd
    // one in the high half: slot 0 gets 20 and slot 1 gets 100. Registers 56 to 61 below are
    // shared the same way.
    setReg(29, pack16(20, 100));
    setReg(30, pack16(50, 100));
    setReg(31, pack16(20, 0));
    setReg(50, pack16(20, 280));
    setReg(56, pack16(5, 0));
    setReg(59, pack16(60, 60));
    setReg(60, pack16(60, 60));
    setReg(61, pack16(60, 0));

    alarmEmail[0] = "teich@example.org";
    pushName[0] = "Handy";
    cleaningsTotal = 5120;
    cleaningsSinceService = 311;
    operatingHours = 9876;
    serviceDate = (13u << 16) | (12u << 8) | 24u;  // 13.12.2024
    cleanings24h = 48;
    cleanings168h = 320;

    // event history, newest first, one hour apart
    const struct { qint16 code, payload; } ev[] = {
        {52, 0x1000}, {61, 0x6000}, {97, 0x0000}, {98, 0x0000}, {13, 0}, {60, 0x6000},
        {48, 0x4000}, {49, 0x4000}, {11, 0}, {2, 0}, {16, 0x21A5}, {104, 5},
    };
    // A fixed time rather than now(), so the default history gives the same bytes on every run.
    const QDateTime base(QDate(2024, 5, 17), QTime(13, 45, 30));
    for (int i = 0; i < 250; ++i) {
        // The twelve sample events repeat over 250 entries, enough for a client to need three
        // packed pages of 100, 100 and 50 entries.
        const auto &e = ev[i % int(sizeof ev / sizeof ev[0])];
        history.append({devsim::packTime(base.addSecs(-3600ll * i)), e.code, e.payload});
    }
}

SimDeviceModel SimDeviceModel::filterController()
{
    // Starts from the multi-purpose defaults and replaces what differs, so anything not set below,
    // such as the event history, the alarm e-mail and the sensor threshold registers, is carried
    // over.
    SimDeviceModel m;
    m.deviceType = 1;
    m.firmware = 160;
    m.serial = 20456;
    m.kvtPeripherieStatus = 0x1 | 0x2 | 0x4;
    m.filterStatus = 0x1 | 0x2;
    // controller settings: German, filter control, automatic time
    m.setReg(16, 0x1 | 0x10 | 0x1000);
    m.cleanings24h = 24;
    m.cleanings168h = 240;
    m.dryRun24h = 2;
    m.dryRun168h = 9;
    m.filterLevel = 310;
    m.pondLevel = 355;
    m.prechamberLevel = 342;
    // Slots 0 to 2 repeat prechamberLevel, filterLevel and pondLevel as sensor values. The state
    // reply sends both, so keep each pair equal when changing one of them.
    m.sensors[0] = {};
    m.sensors[0].type = 2; m.sensors[0].function = 1; m.sensors[0].value1 = 342; m.sensors[0].name = "Vorkamm ";
    m.sensors[1] = {};
    m.sensors[1].type = 2; m.sensors[1].function = 2; m.sensors[1].value1 = 310; m.sensors[1].name = "Filter  ";
    m.sensors[2] = {};
    m.sensors[2].type = 2; m.sensors[2].function = 3; m.sensors[2].value1 = 355; m.sensors[2].name = "Teich   ";
    for (int s = 3; s < 6; ++s)
        m.sensors[size_t(s)] = {};
    // Clears the live fields and the two settings words of each output; the registers from offset
    // 2 on keep their default contents.
    for (int a = 0; a < 9; ++a) {
        m.outputs[size_t(a)] = {};
        m.setReg(outBase(a), 0);
        m.setReg(outBase(a) + 1, 0);
    }
    m.setReg(outBase(0), 1);  // filter motor
    m.outputs[0].name = "Motor   ";
    m.setReg(outBase(1), 2);  // filter pump
    m.outputs[1].name = "Spuelp. ";
    m.setReg(outBase(6), 3);  // circulation pump
    m.outputs[6].status = 0x1000 | 0x2000;
    return m;
}

QDateTime SimDeviceModel::now() const
{
    return clock.isValid() ? clock : QDateTime::currentDateTime();
}

// ---------------------------------------------------------------------------
// Helpers

namespace devsim {

const QList<QByteArray> terminators = {"$OK$", "$ROOK$", "$End$", "$Ero$", "$PinError$", "$ER$"};

// Each part is masked to its field, so a year offset of 32 wraps to 0. 17.05.24 13:45:30 packs to
// 0x6DAF4558. The year sits in the lowest bits and the hour in the highest, so packed values
// cannot be compared to find the earlier time.
quint32 packTime(int year2, int month, int day, int hour, int minute, int second)
{
    return (quint32(year2) & 0x1F) | ((quint32(month) & 0xF) << 6) | ((quint32(day) & 0x1F) << 10)
           | ((quint32(second) & 0x3F) << 15) | ((quint32(minute) & 0x3F) << 21) | ((quint32(hour) & 0x1F) << 27);
}

quint32 packTime(const QDateTime &dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    return packTime(d.year() - 2000, d.month(), d.day(), t.hour(), t.minute(), t.second());
}

// Finds the end of the first request only; bytes after the returned length belong to the next one.
// A result of 0 asks for more data and does not mean that the request is bad.
int requestLength(const QByteArray &buffer)
{
    qsizetype from = 0;
    // An area write carries raw payload bytes; skip them before looking for the PIN block.
    if (buffer.startsWith("$wrmma$")) {
        const qsizetype d1 = buffer.indexOf('$', 7);
        const qsizetype d2 = d1 < 0 ? -1 : buffer.indexOf('$', d1 + 1);
        if (d2 < 0)
            return 0;
        bool ok1 = false, ok2 = false;
        buffer.mid(7, d1 - 7).toInt(&ok1);
        const int size = buffer.mid(d1 + 1, d2 - d1 - 1).toInt(&ok2);
        // For "$wrmma$98$8$" the payload starts at index 12 and the search at 20, so a "$PW$"
        // inside the payload is not taken for the PIN block. With unusable numbers the search
        // starts at 0, so the request still gets framed and handleAreaWrite() can refuse it.
        if (ok1 && ok2 && size >= 0)
            from = d2 + 1 + size;
    }
    const qsizetype pw = buffer.indexOf("$PW$", from);
    if (pw < 0)
        return 0;
    const qsizetype end = buffer.indexOf("\r\n", pw + 4);
    return end < 0 ? 0 : int(end + 2);
}

QByteArray commandOf(const QByteArray &request)
{
    // The PIN block is the last part of a request, so the search runs from the end and passes over
    // the same characters in an area write's payload.
    const qsizetype pw = request.lastIndexOf("$PW$");
    return pw < 0 ? request : request.left(pw);
}

QByteArray pinOf(const QByteArray &request)
{
    const qsizetype pw = request.lastIndexOf("$PW$");
    if (pw < 0)
        return {};
    QByteArray pin = request.mid(pw + 4);
    if (pin.endsWith("\r\n"))
        pin.chop(2);
    return pin;
}

// Replies with another ending, such as "$ER$" or "$PinError$", come back unchanged. A reply
// already converted does too, because "$ROOK$" does not end with "$OK$".
QByteArray readOnlyVariant(const QByteArray &reply)
{
    if (reply.endsWith("$End$"))
        return reply.left(reply.size() - 5) + "$Ero$";
    if (reply.endsWith("$OK$"))
        return reply.left(reply.size() - 4) + "$ROOK$";
    return reply;
}

// The full PIN is compared first, so it wins when both PINs are the same. An empty read-only PIN
// must be excluded explicitly, or a request with an empty PIN would match it.
Access accessFor(const SimDeviceModel &m, const QByteArray &pin)
{
    if (pin == m.pin)
        return Access::Full;
    if (!m.readOnlyPin.isEmpty() && pin == m.readOnlyPin)
        return Access::ReadOnly;
    return Access::Denied;
}

// ---------------------------------------------------------------------------
// State and extra state

QByteArray buildStateReply(const SimDeviceModel &m)
{
    // Settings come from the registers and live values from the model's fields, so a register
    // write is visible in the next reply without any copying. Ids 125 and 237 have no line, which
    // is why some runs below do not follow on directly.
    Lines L;
    L.dec(0, m.serial);
    L.dec(1, m.firmware);
    L.dec(2, m.deviceType);
    L.hex(3, m.kvtStatus);
    L.hex(4, m.kvtHwStatus);
    L.hex(5, m.kvtPeripherieStatus);
    L.hex(6, m.reg(16));
    L.hex(7, m.filterStatus);
    L.hex(8, m.pegelStatus);
    L.text(9, m.lastCleaning);
    L.dec(10, m.filterLevel);
    L.dec(11, m.pondLevel);
    for (int s = 0; s < 6; ++s) L.dec(12 + s, m.sensors[size_t(s)].value1);
    for (int s = 0; s < 6; ++s) L.dec(18 + s, m.sensors[size_t(s)].value2);
    for (int s = 0; s < 6; ++s) L.dec(24 + s, m.sensors[size_t(s)].valueT);
    for (int s = 0; s < 6; ++s) L.hex(30 + s, m.sensors[size_t(s)].status);
    // Function goes into the low half and type into the high half: the default pH sensor, type 21
    // with function 7, is sent as "25|150007".
    for (int s = 0; s < 6; ++s)
        L.hex(36 + s, pack16(m.sensors[size_t(s)].function, m.sensors[size_t(s)].type));
    for (int a = 0; a < 9; ++a) L.hex(42 + a, m.reg(outBase(a) + 0));
    for (int a = 0; a < 9; ++a) L.hex(51 + a, m.reg(outBase(a) + 1));
    for (int a = 0; a < 9; ++a) L.hex(60 + a, m.outputs[size_t(a)].status);
    for (int a = 0; a < 9; ++a) L.hex(69 + a, m.outputs[size_t(a)].timeInfo & 0xFFFFFF);
    for (int a = 0; a < 9; ++a) L.text(78 + a, m.outputs[size_t(a)].switchOnTime);
    L.text(87, m.clockText.isEmpty() ? m.now().time().toString(QStringLiteral("hh:mm:ss")) : m.clockText);
    for (int e = 0; e < 3; ++e) L.text(88 + e, m.alarmEmail[size_t(e)]);
    for (int p = 0; p < 3; ++p) L.raw(91 + p, pushText(m, p));
    for (int s = 0; s < 6; ++s) L.hex(94 + s, m.reg(32 + s));
    // Unpacks the registers shared by two slots: slot 3 reads the high half of register 30, which
    // is 100 by default and goes out as "64".
    for (int s = 0; s < 6; ++s) L.hex(100 + s, half(m.reg(29 + s / 2), s % 2));
    for (int a = 0; a < 9; ++a) L.hex(106 + a, m.reg(outBase(a) + 4));
    L.hex(115, m.reg(64));
    L.hex(116, m.filterSettings2);
    // These registers hold several settings each, which the reply spreads over separate ids. By
    // default register 66 gives 20, 5 and 5 for ids 117 to 119.
    const quint32 r66 = m.reg(66), r67 = m.reg(67), r68 = m.reg(68), r73 = m.reg(73), r78 = m.reg(78);
    L.hex(117, r66 & 0xFFFF);
    L.hex(118, (r66 >> 16) & 0xFF);
    L.hex(119, r66 >> 24);
    L.hex(120, r67 & 0xFFFF);
    L.hex(121, r67 >> 16);
    L.hex(122, r68 & 0xFF);
    L.hex(123, (r68 >> 8) & 0xFF);
    L.hex(124, (r68 >> 16) & 0xFF);
    L.hex(126, m.reg(69) & 0xFFFFFF);
    L.hex(127, r73 & 0xFF);
    L.hex(128, (r73 >> 8) & 0xFF);
    L.hex(129, ((r73 >> 16) & 0xFF) | (((r73 >> 24) & 0xFF) << 8));
    for (int a = 0; a < 9; ++a) L.hex(130 + a, m.reg(outBase(a) + 2));
    for (int a = 0; a < 9; ++a) L.hex(139 + a, m.reg(outBase(a) + 3));
    for (int a = 0; a < 9; ++a) L.hex(148 + a, m.reg(outBase(a) + 8));
    for (int a = 0; a < 9; ++a) L.hex(157 + a, m.reg(outBase(a) + 5));
    L.dec(166, m.prechamberLevel);
    for (int s = 0; s < 6; ++s) L.raw(167 + s, m.sensors[size_t(s)].name);
    for (int a = 0; a < 9; ++a) L.raw(173 + a, m.outputs[size_t(a)].name);
    L.hex(182, m.logWriteAddress);
    for (int a = 0; a < 9; ++a) L.hex(183 + a, m.reg(outBase(a) + 7));
    for (int a = 0; a < 9; ++a) L.hex(192 + a, m.reg(outBase(a) + 9));
    for (int a = 0; a < 9; ++a) L.hex(201 + a, m.reg(outBase(a) + 10));
    for (int a = 0; a < 9; ++a) L.hex(210 + a, m.reg(outBase(a) + 28));
    for (int a = 0; a < 9; ++a) L.hex(219 + a, m.reg(outBase(a) + 29));
    for (int a = 0; a < 9; ++a) L.hex(228 + a, m.reg(outBase(a) + 30));
    for (int a = 0; a < 9; ++a) L.hex(238 + a, m.reg(outBase(a) + 31));
    L.hex(247, pack16(qint32(m.cleanings24h), qint32(m.cleanings168h)));
    L.hex(248, pack16(qint32(m.dryRun24h), qint32(m.dryRun168h)));
    // The reply packs the two fields closer than the register does: the high half moves down to
    // bit 8. The default 5 | 60 << 16 is therefore reported as 0x3C05.
    L.hex(249, (r78 & 0xFF) | (((r78 >> 16) & 0xFFFF) << 8));
    L.hex(250, m.reg(8));
    L.hex(251, m.reg(74) & 0xFFFF);
    L.hex(252, m.reg(9) & 0xFFFF);
    return "$DeviceState$" + L.out + "$End$";
}

QByteArray buildExtraStateReply(const SimDeviceModel &m)
{
    Lines L;
    for (int s = 0; s < 6; ++s) L.hex(1 + s, m.reg(50 + s));
    for (int s = 0; s < 6; ++s) L.hex(7 + s, half(m.reg(56 + s / 2), s % 2));
    // The ids run through all six slots for one calibration word before the next word starts: word
    // 1 of slot 2 has id 25 + 6 + 2 = 33.
    for (int c = 0; c < 4; ++c)
        for (int s = 0; s < 6; ++s)
            L.hex(25 + 6 * c + s, m.sensors[size_t(s)].calibration[size_t(c)]);
    for (int s = 0; s < 6; ++s) L.hex(49 + s, m.sensors[size_t(s)].calibrationDate);
    // Hours and seconds share one word, 16 bits each: 1234 hours and 567 seconds give 0x04D20237.
    for (int a = 0; a < 9; ++a)
        L.hex(55 + a, (m.outputs[size_t(a)].hourCounterHours << 16) | (m.outputs[size_t(a)].hourCounterSeconds & 0xFFFF));
    for (int a = 0; a < 9; ++a) L.hex(64 + a, m.outputs[size_t(a)].gpVariable1);
    for (int s = 0; s < 6; ++s) L.hex(73 + s, m.reg(44 + s));
    for (int s = 0; s < 6; ++s) L.hex(79 + s, m.reg(38 + s));
    L.hex(85, m.operatingHours & 0xFFFF);
    L.hex(86, m.cleaningsTotal & 0xFFFF);
    L.hex(87, m.cleaningsSinceService & 0xFFFF);
    L.hex(88, m.serviceDate);
    // Sent as a signed decimal, unlike the packed words around it, so a negative temperature in
    // the high half makes the whole number negative. The defaults 1013 and 215 give 14091253.
    L.dec(89, qint32(pack16(m.barometerPressure, m.barometerTemperature)));
    for (int p = 3; p < 6; ++p) L.raw(91 + p, pushText(m, p));
    for (int r = 0; r < 36; ++r) L.hex(100 + r, m.reg(960 + r));
    for (int r = 0; r < 36; ++r) L.hex(136 + r, m.reg(996 + r));
    // The low byte of register offset 6 goes above the 24-bit counter: 7 days and 302400 seconds
    // give 0x07049D40. The remaining bits of the same register follow in ids 181 to 189.
    for (int a = 0; a < 9; ++a)
        L.hex(172 + a, ((m.reg(outBase(a) + 6) & 0xFF) << 24) | (m.outputs[size_t(a)].statisticsOnSeconds & 0xFFFFFF));
    for (int a = 0; a < 9; ++a) {
        const quint32 r6 = m.reg(outBase(a) + 6);
        // Rearranges the rest of the register: bits 8 to 15 go to the bottom, bits 28 to 31 to bit
        // 8 and bits 16 to 27 to bit 16. The default of output 0 (100, 1 and 20) becomes 0x140164.
        L.hex(181 + a, ((r6 >> 8) & 0xFF) | (((r6 >> 28) & 0xF) << 8) | (((r6 >> 16) & 0xFFF) << 16));
    }
    for (int s = 0; s < 6; ++s) L.hex(190 + s, pack16(m.sensors[size_t(s)].tempLow, m.sensors[size_t(s)].tempHigh));
    for (int s = 0; s < 6; ++s) L.hex(196 + s, pack16(m.sensors[size_t(s)].tempTempLow, m.sensors[size_t(s)].tempTempHigh));
    for (int s = 0; s < 6; ++s) L.hex(202 + s, pack16(m.sensors[size_t(s)].tempUntil, m.sensors[size_t(s)].tempTempUntil));
    // Combines two sources: the low half of the output's register offset 11 goes into the high
    // half, and the delay of sensor slot k into the low half. The other half of offset 11 is sent
    // in ids 223 to 231.
    for (int k = 0; k < 6; ++k)
        L.hex(208 + k, (half(m.reg(outBase(k) + 11), false) << 16) | half(m.reg(59 + k / 2), k % 2));
    for (int a = 0; a < 9; ++a) L.hex(214 + a, m.reg(1032 + a));
    for (int a = 0; a < 9; ++a) L.hex(223 + a, half(m.reg(outBase(a) + 11), true));
    return "$DeviceExtraState$" + L.out + "$End$";
}

QByteArray buildTimerTableReply(const SimDeviceModel &m)
{
    Lines L;
    for (int i = 0; i < 144; ++i)
        L.hex(i, m.reg(140 + 32 * (i / 16) + i % 16));
    return "$GetTimerTable$" + L.out + "$End$";
}

QByteArray buildSensorMonitorReply(const SimDeviceModel &m)
{
    Lines L;
    L.dec(0, m.serial);
    L.dec(1, m.firmware);
    L.text(2, m.now().toString(QStringLiteral("dd.MM.yy hh:mm:ss")));
    for (int s = 0; s < 6; ++s) L.dec(3 + s, m.sensors[size_t(s)].value1);
    for (int s = 0; s < 6; ++s) L.dec(9 + s, m.sensors[size_t(s)].value2);
    for (int s = 0; s < 6; ++s) L.dec(15 + s, m.sensors[size_t(s)].valueT);
    for (int s = 0; s < 6; ++s) L.hex(21 + s, quint32(m.sensors[size_t(s)].type));
    for (int s = 0; s < 6; ++s) L.raw(167 + s, m.sensors[size_t(s)].name);
    return "$Finsentinel$" + L.out + "$End$";
}

QByteArray buildRegisterReadReply(const SimDeviceModel &m, int reg)
{
    // Both numbers are padded to a fixed width, the register in decimal and the value in
    // hexadecimal: register 16 gives "0016|00001001" by default. A register never written reads as
    // 0 and is no error.
    return "$rs$$MM$" + QByteArray::number(reg).rightJustified(4, '0') + '|'
           + hexWord(m.reg(reg)).rightJustified(8, '0') + "\r$End$";
}

// ---------------------------------------------------------------------------
// Event history

QByteArray packEventEntry(const SimHistoryEntry &e)
{
    // The casts to quint16 keep the bit pattern, so negative codes and payloads survive the
    // packing.
    QByteArray b;
    appendLE32(b, e.packedTime);
    appendLE16(b, quint16(e.code));
    appendLE16(b, quint16(e.payload));
    return b;
}

QByteArray buildEventHistoryReply(const SimDeviceModel &m, int firstEntry)
{
    QByteArray out = "$hy$";
    // A start beyond the end is pulled back to the list size, which leaves the loops nothing to
    // send: the reply is then "$hy$$End$", so paging past the last entry ends without an error.
    firstEntry = qBound(0, firstEntry, int(m.history.size()));
    if (m.firmware >= 45) {
        // "H" entry ";H" entry ... ";H": every entry is followed by ";H".
        const int last = qMin(int(m.history.size()), firstEntry + 100);
        for (int i = firstEntry; i < last; ++i) {
            // Only the first entry needs an "H" of its own; the later ones use the one that closes
            // the entry before. The packed bytes can take any value, including those of ";H", so
            // entries have to be read by their length of eight.
            out += (i == firstEntry) ? QByteArray("H") : QByteArray();
            out += packEventEntry(m.history.at(i)) + ";H";
        }
    } else {
        // Marker text: ";C" code ";T" h:mm ";P" payload ";H".
        const int last = qMin(int(m.history.size()), firstEntry + 50);
        for (int i = firstEntry; i < last; ++i) {
            const SimHistoryEntry &e = m.history.at(i);
            // This format carries the time of day but no date. The payload is printed unsigned, so
            // one with bit 15 set does not show a minus sign.
            const int hour = int((e.packedTime >> 27) & 0x1F), minute = int((e.packedTime >> 21) & 0x3F);
            out += ";C" + QByteArray::number(e.code) + ";T" + QByteArray::number(hour) + ':'
                   + QByteArray::number(minute).rightJustified(2, '0') + ";P"
                   + QByteArray::number(quint16(e.payload)) + ";H";
        }
    }
    return out + "$End$";
}

// ---------------------------------------------------------------------------
// Sensor history

QByteArray packSensorRecord(const SimSensorRecord &r)
{
    QByteArray b;
    appendLE32(b, r.packedTime);
    appendLE16(b, quint16(r.value1));
    appendLE16(b, quint16(r.value2));
    appendLE16(b, quint16(r.valueT));
    return b;
}

QList<SimSensorRecord> sensorHistoryRecords(const SimDeviceModel &m, int slot, int span)
{
    // Records set by a test are returned as they are, at most 100 of them, and the span is not
    // applied to them.
    if (slot >= 0 && slot < 6 && !m.sensorHistory[size_t(slot)].isEmpty())
        return m.sensorHistory[size_t(slot)].mid(0, 100);
    // Slot 6, the highest that handleCommand() lets through, is no sensor slot and keeps these
    // barometer values; slots 0 to 5 replace them.
    qint32 v1 = m.barometerPressure, v2 = 0, vt = m.barometerTemperature;
    if (slot >= 0 && slot < 6) {
        const SimSensor &s = m.sensors[size_t(slot)];
        v1 = s.value1;
        v2 = s.value2;
        vt = s.valueT;
    }
    // A hundred records at these spacings cover 25 hours for span 2, just under seven days for
    // span 3 and 30 days for span 4. Any other span uses 300 seconds, or a little over eight
    // hours.
    const int spacing = span == 2 ? 900 : span == 3 ? 6000 : span == 4 ? 25920 : 300;
    const QDateTime now = m.now();
    QList<SimSensorRecord> records;
    for (int k = 1; k <= 100; ++k) {
        SimSensorRecord r;
        r.packedTime = packTime(now.addSecs(-qint64(spacing) * k));
        // A variation between -10 and 10 computed from k alone, so the same model gives the same
        // curve each time; k = 1 adds 6. Values of 0 are left alone, which keeps an empty slot
        // flat.
        const int wobble = (k * 37) % 21 - 10;
        r.value1 = clamp16(qint64(v1) + (v1 ? wobble : 0));
        r.value2 = clamp16(qint64(v2) + (v2 ? wobble : 0));
        r.valueT = clamp16(qint64(vt) + (vt ? (k * 13) % 11 - 5 : 0));
        records.append(r);
    }
    return records;
}

QByteArray buildSensorHistoryReply(const SimDeviceModel &m, int slot, int span)
{
    // "S" record ";S" record ... ";S": every record is followed by ";S".
    QByteArray out = "$SeHi$";
    const QList<SimSensorRecord> records = sensorHistoryRecords(m, slot, span);
    for (int i = 0; i < records.size(); ++i)
        out += (i == 0 ? QByteArray("S") : QByteArray()) + packSensorRecord(records.at(i)) + ";S";
    return out + "$End$";
}

// ---------------------------------------------------------------------------
// Measurement log

QByteArray logRecord(const SimDeviceModel &m, quint32 address)
{
    // Addresses beyond the ring wrap to its start and those inside a record go down to its first
    // byte. Overrides in logRecords are looked up by this result, so their keys must be multiples
    // of 64 below the ring size.
    address = (address % kLogRing) & ~quint32(kLogRecord - 1);
    const auto it = m.logRecords.constFind(address);
    if (it != m.logRecords.constEnd()) {
        QByteArray r = it.value().left(kLogRecord);
        // An override shorter than a record is filled up with erased flash, so that every record
        // keeps its 64 bytes and the page its length.
        r.append(QByteArray(kLogRecord - r.size(), char(0xFF)));
        return r;
    }
    const quint32 write = (m.logWriteAddress % kLogRing) & ~quint32(kLogRecord - 1);
    // Adding the ring size before subtracting keeps the unsigned result right across the wrap.
    // With the write address at 0x40, the record at 0x7FFFC0 lies 0x80 bytes back, so it is the
    // second newest.
    const quint32 back = (write + kLogRing - address) % kLogRing;  // bytes before the write address
    const qint64 k = back / kLogRecord;                             // 1 = newest record
    // k is 0 at the write address itself, which is the next record to be written and so still
    // reads as erased.
    if (k < 1 || k > m.logRecordCount)
        return QByteArray(kLogRecord, char(0xFF));
    // Layout: four bytes of time, one zero byte, then six bytes per sensor slot (type, value1,
    // valueT and a zero byte), together 41 bytes. Zeros fill the record up to 64. value2 is not
    // logged.
    QByteArray r;
    appendLE32(r, packTime(m.now().addSecs(-75 * k)));
    r.append(char(0));
    for (int j = 0; j < 6; ++j) {
        const SimSensor &s = m.sensors[size_t(j)];
        const int wobble = s.value1 ? int(k * 37 % 21) - 10 : 0;
        r.append(char(s.type & 0xFF));
        appendBE16(r, quint16(clamp16(qint64(s.value1) + wobble)));
        appendBE16(r, quint16(clamp16(s.valueT)));
        r.append(char(0));
    }
    r.append(QByteArray(kLogRecord - r.size(), char(0)));
    return r;
}

QByteArray buildLogPageReply(const SimDeviceModel &m, qint64 address)
{
    if (address < 0 || address >= kLogRing)
        return "$ER$";
    QByteArray page;
    const int size = m.logPageSize();
    page.reserve(size);
    // A page is 8 records of 64 bytes, or 32 with firmware below 178. A page that starts near the
    // end of the ring continues at its start, because logRecord() wraps each address.
    for (int off = 0; off < size; off += kLogRecord)
        page += logRecord(m, quint32(address) + quint32(off));
    return "SP" + page + "$OK$";
}

// ---------------------------------------------------------------------------
// Commands

namespace {

// The length test stops head and tail from sharing characters. "$do$$sc$" both starts with "$do$"
// and ends with "$do$$sc$", but with 8 of the 12 characters needed it is refused. `mid` is written
// only on success.
bool between(const QByteArray &cmd, const char *head, const char *tail, QByteArray *mid)
{
    const QByteArray h(head), t(tail);
    if (!cmd.startsWith(h) || !cmd.endsWith(t) || cmd.size() < h.size() + t.size())
        return false;
    *mid = cmd.mid(h.size(), cmd.size() - h.size() - t.size());
    return true;
}

// The format is checked whether or not the write applies, so with the read-only PIN a malformed
// request still gets "$ER$" and a correct one is acknowledged without a change.
QByteArray handleAreaWrite(SimDeviceModel &m, const QByteArray &cmd, bool apply)
{
    const qsizetype d1 = cmd.indexOf('$', 7);
    const qsizetype d2 = d1 < 0 ? -1 : cmd.indexOf('$', d1 + 1);
    if (d2 < 0)
        return "$ER$";
    const QByteArray addrText = cmd.mid(7, d1 - 7), sizeText = cmd.mid(d1 + 1, d2 - d1 - 1);
    if (!isDecText(addrText) || !isDecText(sizeText))
        return "$ER$";
    const int addr = addrText.toInt(), size = sizeText.toInt();
    // The declared size must account for every byte between the header and the 8-character tail.
    // This holds even if the payload itself contains '$' or the text of the tail.
    if (size < 0 || cmd.size() != d2 + 1 + size + 8 || cmd.mid(d2 + 1 + size) != "$ws$$sc$")
        return "$ER$";
    if (apply) {
        const QByteArray payload = cmd.mid(d2 + 1, size);
        // Names lie two addresses apart: 100 is sensor 1 and 112 is output 1. Odd addresses in
        // these ranges are stored as ordinary memory areas.
        if (addr >= 98 && addr <= 108 && addr % 2 == 0)
            m.sensors[size_t((addr - 98) / 2)].name = payload;
        else if (addr >= 110 && addr <= 126 && addr % 2 == 0)
            m.outputs[size_t((addr - 110) / 2)].name = payload;
        else
            m.memoryAreas.insert(addr, payload);
    }
    return "$OK$";
}

QByteArray handleRecipient(SimDeviceModel &m, const QByteArray &entry, bool apply)
{
    // "$e1$text", "$p1$text$ID$id", "$d7$name"
    if (entry.size() < 3 || entry.at(0) != '$')
        return "$ER$";
    const char kind = entry.at(1);
    const qsizetype d = entry.indexOf('$', 2);
    if (d < 0 || !isDecText(entry.mid(2, d - 2)))
        return "$ER$";
    const int n = entry.mid(2, d - 2).toInt();
    QByteArray text = entry.mid(d + 1);
    if (kind == 'e' && n >= 1 && n <= 3) {
        if (apply)
            m.alarmEmail[size_t(n - 1)] = QString::fromUtf8(text);
    } else if (kind == 'p' && n >= 1 && n <= 6) {
        // Without "$ID$" the whole text is the name and the stored id is cleared.
        // "$p1$$g$Handy$ID$abc" stores the name "Handy" and the id "abc" for recipient 0.
        const qsizetype id = text.indexOf("$ID$");
        if (apply) {
            QByteArray name = id < 0 ? text : text.left(id);
            // The push service's prefix ("$g$", "$a$") is the device's to keep; it
            // reports the name alone behind its own 3-character prefix.
            if (name.startsWith("$g$") || name.startsWith("$a$"))
                name = name.mid(3);
            m.pushName[size_t(n - 1)] = QString::fromUtf8(name);
            m.pushId[size_t(n - 1)] = id < 0 ? QByteArray() : text.mid(id + 4);
        }
    } else if (kind == 'd' && n == 7) {
        if (apply)
            m.deviceName = QString::fromUtf8(text);
    } else {
        return "$ER$";
    }
    return "$OK$";
}

// Positions count from the two carriage returns: cr1 + 5 skips the '\r' and "$pl$".
// "22\r$pl$16777216\r" gives code 22 and payload 0x01000000, which is slot 1. On false, `a` may be
// partly filled and must not be used.
bool parseAction(const QByteArray &body, SimAction *a)
{
    // body: code "\r$pl$" payload "\r" [text "\r"]
    const qsizetype cr1 = body.indexOf('\r');
    if (cr1 < 0 || body.mid(cr1 + 1, 4) != "$pl$")
        return false;
    const qsizetype cr2 = body.indexOf('\r', cr1 + 5);
    if (cr2 < 0)
        return false;
    bool ok1 = false, ok2 = false;
    a->code = body.left(cr1).toInt(&ok1);
    a->payload = body.mid(cr1 + 5, cr2 - cr1 - 5).toInt(&ok2);
    QByteArray rest = body.mid(cr2 + 1);
    if (rest.endsWith('\r'))
        rest.chop(1);
    a->text = rest;
    return ok1 && ok2;
}

QByteArray handleAction(SimDeviceModel &m, const SimAction &a, bool apply)
{
    // For actions on a slot, the top payload byte selects it and the lower 24 bits are a signed
    // value: 0x02FFFFF6 means slot 2 and -10.
    const int slot = int((quint32(a.payload) >> 24) & 0xFF);
    const qint32 value = signExtend24(a.payload);
    switch (a.code) {
    case 12:  // one page of the measurement log
        // Here the whole payload is the log address, so slot and value are not used. The page is a
        // read and is delivered even when `apply` is false.
        return buildLogPageReply(m, a.payload);
    case 1:   // start a cleaning
        if (apply) {
            ++m.cleaningsTotal;
            ++m.cleaningsSinceService;
            ++m.cleanings24h;
            ++m.cleanings168h;
        }
        break;
    case 9:   // pump on/off: a drum filter's circulation pump changes over
        // The bit is toggled without looking at the payload, so sending the action twice restores
        // the earlier state.
        if (apply)
            m.kvtStatus ^= 0x100u;   // the state's circulation-pump bit
        break;
    case 22:  // reset the hour counter of an output
        if (slot > 8)
            return "$ER$";
        if (apply) {
            m.outputs[size_t(slot)].hourCounterHours = 0;
            m.outputs[size_t(slot)].hourCounterSeconds = 0;
        }
        break;
    case 28: case 29: case 30: case 31: case 32: case 33: {  // temporary alarm values
        if (slot > 5)
            return "$ER$";
        if (apply) {
            SimSensor &s = m.sensors[size_t(slot)];
            // The order must match the action codes, since the code minus 28 is the index: 28 sets
            // tempLow, 31 tempTempLow and 33 tempTempUntil.
            qint32 *fields[] = {&s.tempLow, &s.tempHigh, &s.tempUntil, &s.tempTempLow, &s.tempTempHigh, &s.tempTempUntil};
            *fields[a.code - 28] = value;
        }
        break;
    }
    default:
        // Codes from 0 to 42 without a case of their own are acknowledged but leave the model as
        // it is.
        if (a.code < 0 || a.code > 42)
            return "$ER$";
        break;
    }
    return "$OK$";
}

} // namespace

QByteArray handleCommand(SimDeviceModel &m, const QByteArray &cmd, Access access, QList<SimAction> *actions)
{
    if (access == Access::Denied)
        return "$PinError$";
    const bool full = access == Access::Full;
    // Builders and handlers always produce the full-access form, and this turns it into the
    // read-only one where needed. The direct "$ER$" returns can skip it, because readOnlyVariant()
    // leaves them unchanged.
    const auto answer = [full](const QByteArray &reply) { return full ? reply : readOnlyVariant(reply); };
    QByteArray mid;

    if (cmd == "$DeviceState$$gs$$sc$")
        return answer(buildStateReply(m));
    if (cmd == "$DeviceExtraState$$gs$$sc$")
        return answer(buildExtraStateReply(m));
    if (cmd == "$GetTimerTable$$gs$$sc$")
        return answer(buildTimerTableReply(m));
    if (cmd == "$Finsentinel$$gs$$sc$")
        return answer(buildSensorMonitorReply(m));
    if (between(cmd, "$History$", "$gs$$sc$", &mid)) {
        bool ok = false;
        const int first = mid.toInt(&ok);
        if (!isDecText(mid) || !ok || first > 1000000)
            return "$ER$";
        return answer(buildEventHistoryReply(m, first));
    }
    if (between(cmd, "$HS$", "$gs$$sc$", &mid)) {
        // "$HS$0$0$2$gs$$sc$" leaves "0$0$2", slot 0 and span 2; the middle part is not examined.
        // Limiting slot and span to two digits keeps both conversions in range.
        const QList<QByteArray> parts = mid.split('$');  // slot, 0, span
        if (parts.size() != 3 || !isDecText(parts[0]) || !isDecText(parts[2]) || parts[0].size() > 2 || parts[2].size() > 2)
            return "$ER$";
        const int slot = parts[0].toInt();
        if (slot > 6)
            return "$ER$";
        return answer(buildSensorHistoryReply(m, slot, parts[2].toInt()));
    }
    if (between(cmd, "$wrmm$", "$ws$$sc$", &mid)) {
        // The last 8 digits are the value and the 4 to 8 before them the register, so the split is
        // made from the right: "001000001001" writes 0x1001 to register 16.
        if (mid.size() < 12 || mid.size() > 16 || !isHexText(mid))
            return "$ER$";
        const int reg = int(mid.left(mid.size() - 8).toUInt(nullptr, 16));
        const quint32 value = mid.right(8).toUInt(nullptr, 16);
        if (full)
            m.setReg(reg, value);
        return answer("$OK$");
    }
    if (between(cmd, "$MM$", "$rs$$sc$", &mid)) {
        if (!isDecText(mid) || mid.size() > 6)
            return "$ER$";
        return answer(buildRegisterReadReply(m, mid.toInt()));
    }
    if (cmd.startsWith("$wrmma$"))
        return answer(handleAreaWrite(m, cmd, full));
    if (between(cmd, "$emas$", "$ws$$sc$", &mid))
        return answer(handleRecipient(m, mid, full));
    if (between(cmd, "$do$", "$do$$sc$", &mid)) {
        SimAction a;
        if (!parseAction(mid, &a))
            return "$ER$";
        // Recorded before it is carried out, so the list also contains actions sent with the
        // read-only PIN and those answered "$ER$" for their slot or code. A command that cannot be
        // parsed is not recorded.
        if (actions)
            actions->append(a);
        return answer(handleAction(m, a, full));
    }
    return "$ER$";
}

} // namespace devsim
