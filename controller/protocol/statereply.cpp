// State and extra-state reply parsers.
#include "statereply.h"
#include "orvanelog.h"

#include "faultlog.h"

#include <QDebug>

#include <optional>

#include "valuetexts.h"
#include "records.h"
#include "sensortext.h"

namespace statereply {

namespace {

using disptext::clockText;
using disptext::durationMinutesText;
using disptext::durationSecondsText;
using disptext::twoDigit;

// Stands for "no text applies". The switch-text functions start from it, so an output whose
// quantity they don't handle shows a blank instead of text left from an earlier reply.
const QString kBlank = QStringLiteral(" ");
const QString kDegC = QStringLiteral(" °C");

// Parts of a 32-bit word.
qint32 lo16s(quint32 v) { return qint16(quint16(v & 0xFFFFu)); }
// The unsigned halves are for fields that may exceed 32767; the signed ones read 0xFFFB as -5,
// which thresholds below zero need.
quint32 lo16u(quint32 v) { return v & 0xFFFFu; }
qint32 hi16s(quint32 v) { return qint16(quint16(v >> 16)); }
quint32 hi16u(quint32 v) { return v >> 16; }
// Byte n counts from the least significant, 0 to 3. The signed form reads 0xFE as -2, the unsigned
// one as 254.
qint32 byteS(quint32 v, int n) { return qint8(quint8((v >> (8 * n)) & 0xFFu)); }
quint32 byteU(quint32 v, int n) { return (v >> (8 * n)) & 0xFFu; }
// The value shifted right by 14, as a signed number.
qint32 upperFrom14(quint32 v) { return qint32(v) >> 14; }

QString num(qint64 x) { return QString::number(x); }
// Scales a fixed-point integer for display: 215 becomes 21.5 with one decimal.
QString tenths(qint64 x) { return disptext::fixed(double(float(x) / 10.0f), 1); }
QString hundredths(qint64 x, int decimals) { return disptext::fixed(double(float(x) / 100.0f), decimals); }

// Reads base 10 and returns nullopt for empty, non-numeric or out-of-range text, so a real 0 stays
// distinct from a failure.
std::optional<int> toDecimal(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// Reads base 16: the text "10" is 16 here but 10 in toDecimal(), so an id sent to the wrong reader
// gives a wrong number without any error. Text that doesn't fit 32 bits gives nullopt.
std::optional<quint32> toWord(const QString &text)
{
    bool ok = false;
    const quint32 v = text.trimmed().toUInt(&ok, 16);
    return ok ? std::optional<quint32>(v) : std::nullopt;
}

// Cuts the text into lines ending with a carriage return (at most maxLines)
// and hands key and value of each well-formed line to `apply`, which answers
// false for a value it could not use. A line without "|" is skipped. The text
// after the last carriage return (the end token) is not a line.
template <class Apply>
void forEachLine(const QString &text, int maxLines, const char *what, int &linesRead, int &linesSkipped,
                 Apply apply)
{
    // Limits the debug output: a line is logged only when first() says so for its kind of fault,
    // while linesSkipped still counts each one.
    RepeatedFaultLog faults(what);
    int pos = 0;
    // The limit applies to lines read, including blank and malformed ones, so the loop ends
    // however the reply is filled.
    while (linesRead < maxLines) {
        const int cr = text.indexOf(QLatin1Char('\r'), pos);
        if (cr < 0)
            break;
        const QString line = text.mid(pos, cr - pos);
        pos = cr + 1;
        ++linesRead;
        const int bar = line.indexOf(QLatin1Char('|'));
        if (bar < 0) {
            // A blank line counts as read but not as skipped; only text without a separator is a
            // fault.
            if (!line.trimmed().isEmpty()) {
                ++linesSkipped;
                if (faults.first("line without separator"))
                    qCDebug(lcReplies) << what << "line without separator skipped:" << line.left(40);
            }
            continue;
        }
        // Splits at the first bar, so a value may hold bars itself: "A7|Pump|2" gives key "A7" and
        // value "Pump|2".
        const QString key = line.left(bar);
        const QString value = line.mid(bar + 1);
        if (!apply(key, value)) {
            ++linesSkipped;
            if (faults.first("line with a malformed value"))
                qCDebug(lcReplies) << what << "line with a malformed value skipped, key" << key.left(8);
        }
    }
}

// The type of the sensor that regulates output a (slot in bits 20-23 of
// settings word 1, slot 0 when it is 6 or more).
int regulatingSensorType(const DeviceStruct &r, int a)
{
    // Slots 0 to 5 are the ones filled by state ids 36-41. The bound also keeps index 6, the
    // barometer entry, from being picked as a regulating sensor.
    int slot = int((r.aktorSettings1[a] >> 20) & 0xFu);
    if (slot >= 6)
        slot = 0;
    return r.sensorID[slot];
}

// The function code is the low byte of settings word 1. It decides how several later words of the
// same output are read, so the settings line has to be applied before them.
int outputFunction(const DeviceStruct &r, int a) { return int(r.aktorSettings1[a] & 0xFFu); }

// Switch-on and switch-off texts by the output's function and regulated quantity.
void setSwitchTexts(DeviceStruct &r, int a, quint32 v)
{
    // The low half is the switch-on value and the high half the switch-off value. Both signed and
    // unsigned readings are taken because the unit decides which one is right.
    const qint32 L = lo16s(v), H = hi16s(v);
    const quint32 Lu = lo16u(v), Hu = hi16u(v);
    QString ein = kBlank, aus = kBlank;
    auto both = [&](const QString &e, const QString &o) { ein = e; aus = o; };
    // Function 5 mixes units and ignores the regulated quantity: 0x00C8005A gives "90 %a.s." for
    // on and "200 mbar" for off.
    if (outputFunction(r, a) == 5) {
        both(num(L) + QStringLiteral(" %a.s."), num(H) + QStringLiteral(" mbar"));
    } else {
        // Bits 16-19 name the regulated quantity, which fixes scale and unit. With 0x50000, the
        // word 0x00E600D2 holds 210 and 230 and is shown as 21.0 and 23.0 °C.
        switch (r.aktorSettings1[a] & 0xF0000u) {
        case 0x10000: // O2 %a.s.
            both(num(L) + QStringLiteral(" %a.s."), num(H) + QStringLiteral(" %a.s."));
            break;
        case 0x20000: // O2 mg/l
            both(tenths(L) + QStringLiteral(" mg/l"), tenths(H) + QStringLiteral(" mg/l"));
            break;
        case 0x90000: // CO2
            both(hundredths(L, 1) + QStringLiteral(" mg/l"), hundredths(H, 1) + QStringLiteral(" mg/l"));
            break;
        case 0x30000: // pH
            both(hundredths(L, 2), hundredths(H, 2));
            break;
        case 0x40000: // ORP
            both(num(L) + QStringLiteral(" mV"), num(H) + QStringLiteral(" mV"));
            break;
        case 0x50000: // temperature
        case 0x80000: // second temperature sensor
            both(tenths(L) + kDegC, tenths(H) + kDegC);
            break;
        case 0x60000: // water level
            both(tenths(L) + QStringLiteral(" cm"), tenths(H) + QStringLiteral(" cm"));
            break;
        // Conductivity uses the unsigned halves, since 50000 uS/cm would turn negative as a signed
        // 16-bit value. For types 54 and 59 the integer division drops the last digit: 535 becomes
        // 53 mS/cm.
        case 0x70000: { // salinity
            const int type = regulatingSensorType(r, a);
            if (type == 54 || type == 59)
                both(num(Lu / 10) + QStringLiteral(" mS/cm"), num(Hu / 10) + QStringLiteral(" mS/cm"));
            else
                both(num(Lu) + QStringLiteral(" uS/cm"), num(Hu) + QStringLiteral(" uS/cm"));
            break;
        }
        case 0xA0000: // pressure
            both(num(L) + QStringLiteral(" mbar"), num(H) + QStringLiteral(" mbar"));
            break;
        case 0xB0000: // humidity
            both(tenths(L) + QStringLiteral(" %"), tenths(H) + QStringLiteral(" %"));
            break;
        default:
            break;
        }
    }
    r.aktorRegelungEinText[a] = ein;
    r.aktorRegelungAusText[a] = aus;
}

// Second pair of switch texts: the range of a sensor output, otherwise two temperatures.
void setSecondSwitchTexts(DeviceStruct &r, int a, quint32 v)
{
    const qint32 L = lo16s(v), H = hi16s(v);
    const quint32 Lu = lo16u(v), Hu = hi16u(v);
    QString ein = kBlank, aus = kBlank;
    auto both = [&](const QString &e, const QString &o) { ein = e; aus = o; };
    // Takes a plain char literal through QLatin1String, so the unit must be ASCII. The degree sign
    // goes through tenthsUnit() as a QString.
    auto unit = [&](qint64 l, qint64 h, const char *u) {
        both(num(l) + QLatin1String(u), num(h) + QLatin1String(u));
    };
    auto tenthsUnit = [&](qint64 l, qint64 h, const QString &u) { both(tenths(l) + u, tenths(h) + u); };
    // Two selector bits of settings word 2. They tell which measured quantity of a multi-channel
    // sensor the range belongs to, so ids 51-59 must be applied before ids 201-209.
    const bool U = r.aktorSettings2[a] & (1u << 18);
    const bool V = r.aktorSettings2[a] & (1u << 19);

    // Only function 10 takes its unit from the regulating sensor; for the others the word is two
    // temperatures in tenths of a degree.
    if (outputFunction(r, a) != 10) {
        tenthsUnit(L, H, kDegC);
    } else {
        switch (regulatingSensorType(r, a)) {
        // U takes precedence: with U set the range is mg/l in tenths, with neither bit it is whole
        // %a.s., and with V alone it is a temperature.
        case 10:
            if (U)
                tenthsUnit(L, H, QStringLiteral(" mg/l"));
            else if (!V)
                unit(L, H, " %a.s.");
            else
                tenthsUnit(L, H, kDegC);
            break;
        case 2: case 3: case 4:
            unit(L, H, " cm");
            break;
        case 21:
            if (U)
                tenthsUnit(L, H, QStringLiteral(" mg/l"));
            else
                both(hundredths(L, 2), hundredths(H, 2));
            break;
        case 31:
            if (U)
                unit(L, H, " rH");
            else
                unit(L, H, " mV");
            break;
        case 41: case 42: case 43: case 44: case 46:
            tenthsUnit(L, H, kDegC);
            break;
        // These types use the unsigned halves, so a conductivity limit above 32767 keeps its
        // value.
        case 55: case 56: case 57: case 58:
            if (U)
                tenthsUnit(Lu, Hu, kDegC);
            else
                unit(Lu, Hu, " uS/cm");
            break;
        case 54: case 59:
            if (U)
                tenthsUnit(Lu, Hu, kDegC);
            else
                unit(Lu, Hu, " mS/cm");
            break;
        case 65:
            if (U)
                tenthsUnit(L, H, kDegC);
            else
                unit(L, H, " %");
            break;
        case 5:
            unit(L, H, " mbar");
            break;
        case 8:
            unit(L, H, " NTU");
            break;
        case 7:
            tenthsUnit(L, H, QStringLiteral(" mg/l"));
            break;
        default:
            break;
        }
    }
    r.aktorRegelungEin2Text[a] = ein;
    r.aktorRegelungAus2Text[a] = aus;
}

void setRegulationPause(DeviceStruct &r, int a, quint32 v)
{
    // The word packs two fields: the low 14 bits (0 to 16383) and the signed 18 bits above them.
    // 0x0007800A gives P = 10 and D = 30.
    const int P = int(v & 0x3FFFu);
    const qint32 D = upperFrom14(v);
    r.aktorRegelungPause[a] = P;
    r.aktorRegelungDauer[a] = D;
    // The raw numbers are stored alike for each output, but the function decides what their texts
    // mean: percent and grams for function 5, otherwise times.
    const int function = outputFunction(r, a);
    if (function == 5) {
        r.aktorRegelungPauseText[a] = tenths(P) + QStringLiteral(" %");
        r.aktorRegelungDauerText[a] = num(D) + QStringLiteral(" g");
    } else if (function == 4 && (r.aktorSettings2[a] & (1u << 15))) {
        // In this mode the pause counts seconds: 95 splits into 1 minute and 35 seconds. Only the
        // pause text is written here. applyExtraWord() tests the same function and bit before it
        // replaces the output signal text.
        r.aktorRegelungPauseText[a] = twoDigit(P / 60) + QLatin1Char(':') + twoDigit(P % 60) + QStringLiteral(" m:s");
    } else {
        r.aktorRegelungPauseText[a] = durationMinutesText(P);
        r.aktorRegelungDauerText[a] = durationSecondsText(D);
    }
}

void setCalibrationPoints(DeviceStruct &r, int a, quint32 v)
{
    // Function 5 shows both points as tenths of a gram. For the others the first point is in
    // tenths and the second a whole number, so the two halves must not be swapped.
    const qint32 L = lo16s(v), H = hi16s(v);
    r.aktorKalipunkt1[a] = L;
    r.aktorKalipunkt2[a] = H;
    if (outputFunction(r, a) == 5) {
        r.aktorKalipunkt1Text[a] = tenths(L) + QStringLiteral(" g");
        r.aktorKalipunkt2Text[a] = tenths(H) + QStringLiteral(" g");
    } else {
        r.aktorKalipunkt1Text[a] = tenths(L);
        r.aktorKalipunkt2Text[a] = num(H);
    }
}

// ---- state reply ----

bool applyStateText(int id, const QString &value, DeviceStruct &r)
{
    // Each range is turned into a zero-based index by subtracting its first id: id 80 is
    // aktorEinschaltzeit[2]. The push names lose their first three characters, as they do in the
    // extra-state reply.
    if (id == 9)
        r.letzteReinigung = value;
    else if (id >= 78 && id <= 86)
        r.aktorEinschaltzeit[id - 78] = value;
    else if (id == 87)
        r.deviceTimestamp = value;
    else if (id >= 88 && id <= 90)
        r.alarmEmail[id - 88] = value;
    else if (id >= 91 && id <= 93)
        r.alarmPushName[id - 91] = value.mid(3);
    else if (id >= 167 && id <= 172)
        r.sensorName[id - 167] = cleanName(value);
    else if (id >= 173 && id <= 181)
        r.aktorName[id - 173] = cleanName(value);
    // Text has no malformed form, so no text line counts as skipped.
    return true;
}

bool isStateText(int id)
{
    // Must cover the same ids as applyStateText(). An id missing here would have its text parsed
    // as a hexadecimal word; an extra one would be accepted and dropped.
    return id == 9 || (id >= 78 && id <= 93) || (id >= 167 && id <= 181);
}

bool isStateDecimal(int id)
{
    // These ids are sent in base 10, unlike the hexadecimal words. Adding one needs a branch in
    // applyStateDecimal() too, because its last branch takes whatever is left.
    return id == 1 || id == 2 || id == 10 || id == 11 || (id >= 12 && id <= 29) || id == 166;
}

void applyStateDecimal(int id, int v, DeviceStruct &r)
{
    // Expects only ids accepted by isStateDecimal(). Id 166 has to be tested before the range
    // comparisons, or it would reach the last branch and index far past the six sensor entries.
    if (id == 1)
        r.fw = v;
    else if (id == 2)
        r.deviceType = v;
    else if (id == 10)
        r.filterLevel = float(v);
    else if (id == 11)
        r.teichLevel = float(v);
    else if (id == 166)
        r.vorkammerLevel = float(v);
    else if (id <= 17)
        r.sensorValue1[id - 12] = v;
    else if (id <= 23)
        r.sensorValue2[id - 18] = v;
    else
        r.sensorValueT[id - 24] = v;
}

void applyStateWord(int id, quint32 v, DeviceStruct &r, StateReplyResult &result)
{
    // Ranges include both ends. Most blocks hold one word for each of six sensors or nine outputs,
    // and the index is the id minus the first id of the block.
    auto in = [id](int first, int last) { return id >= first && id <= last; };

    if (id == 3) {
        r.kvtStatus = v;
    } else if (id == 4) {
        r.kvtHwStatus = v;
    } else if (id == 5) {
        r.kvtPeripherieStatus = v;
    } else if (id == 6) {
        r.kvtSettings1 = v;
    } else if (id == 7) {
        r.filterStatus = v;
        // May be replaced by a sensor line further down; applyStateReply() sets the class again at
        // the end for another bit of this word.
        if (v & 0x10u)
            result.statusClass = StatusFilterStop;
    } else if (id == 8) {
        r.pegelStatus = v;
    } else if (in(30, 35)) {
        r.sensorStatus[id - 30] = v;
        // Bits 10-13 mean alarm. For the error test bits 14-19 are masked out, and a word with bit
        // 31 set is negative and fails it: 0x400 is an alarm, 0x1 an error, 0x4000 neither. All
        // sensor lines write the same statusClass, so the last one that matches stands.
        if (v & 0x3C00u)
            result.statusClass = StatusSensorAlarm;
        else if (qint32(v & ~0xFC000u) > 0)
            result.statusClass = StatusSensorError;
    } else if (in(36, 41)) {
        // Function and type of each sensor are read later by the switch texts and by setOffsets(),
        // so these lines have to be applied first.
        r.sensorFunktion[id - 36] = int(lo16u(v));
        r.sensorID[id - 36] = hi16s(v);
    } else if (in(42, 50)) {
        r.aktorSettings1[id - 42] = v;
    } else if (in(51, 59)) {
        r.aktorSettings2[id - 51] = v;
    } else if (in(60, 68)) {
        r.aktorStatus[id - 60] = v;
    } else if (in(69, 77)) {
        // Only the low 24 bits are the time in seconds; the top byte is dropped.
        r.aktorZeitinfo[id - 69] = durationSecondsText(int(v & 0xFFFFFFu));
    } else if (in(94, 99)) {
        r.sensorSchwelleU[id - 94] = lo16s(v);
        r.sensorSchwelleO[id - 94] = hi16s(v);
    } else if (in(100, 105)) {
        r.sensorHysterese[id - 100] = lo16s(v);
    } else if (in(106, 114)) {
        const int a = id - 106;
        // The raw halves are kept next to the texts. The texts depend on the sensor types and
        // settings word 1 that the record holds at this moment, so ids 36-50 must come earlier in
        // the reply.
        r.aktorRegelungEin[a] = lo16s(v);
        r.aktorRegelungAus[a] = hi16s(v);
        setSwitchTexts(r, a, v);
    } else if (in(115, 124)) {
        // The order of the pointers is the mapping: id 115 is the first entry and 124 the tenth.
        // Inserting or moving an entry shifts the registers behind it. For id 118, both 0xFB and
        // 0xFFFFFFFB end up as -5.
        int *const fields[] = { &r.filterSettings1, &r.filterSettings2, &r.reinigungsdauer,
                                &r.vorreinigungsdauer, &r.nachreinigungsdauer, &r.reinigungsintervall,
                                &r.zwangsreinigung, &r.intensivreinigung, &r.intensivreinigungDauer,
                                &r.intensivreinigungSpeed };
        *fields[id - 115] = int(v);
        // The pre-cleaning time is a signed byte of its register (the pre-cleaning may
        // start up to 15 s before the cleaning): read as it is written, whether the
        // device reports the byte alone or sign-extended.
        if (id == 118)
            r.vorreinigungsdauer = byteS(v, 0);
    } else if (id == 126) {
        // Three signed bytes share one word: 0x00180A32 gives 50, 10 and 24.
        r.motorgeschwindigkeit = byteS(v, 0);
        r.ecodauer = byteS(v, 1);
        r.rinnenSpIntervall = byteS(v, 2);
    } else if (id == 127) {
        r.spuelpegel = byteS(v, 0);   // a signed byte: below the reference on pumped systems
    } else if (id == 128) {
        r.zwangspuelpegel = int(v);
    } else if (id == 129) {
        r.notauspegel = byteS(v, 0);
        r.trockenlaufpegelGepumpt = byteS(v, 1);
    } else if (in(130, 138)) {
        const int a = id - 130;
        // The start is read unsigned and the stop signed, so a negative stop value survives; the
        // extra-state windows are read the same way.
        r.aktorStartzeit[a] = int(lo16u(v));
        r.aktorStopzeit[a] = hi16s(v);
        r.aktorStartzeitText[a] = clockText(r.aktorStartzeit[a]);
        r.aktorStopzeitText[a] = clockText(r.aktorStopzeit[a]);
    } else if (in(139, 147)) {
        setRegulationPause(r, id - 139, v);
    } else if (in(148, 156)) {
        const int a = id - 148;
        // The ramp lies across the two middle bytes. 0x14001E64 is a signal of 100 %, a ramp of 30
        // s and an off level of 20 %.
        r.aktorAusgangssignal[a] = int(byteU(v, 0));
        r.aktorRampendauer[a] = int((v >> 8) & 0xFFFFu);
        r.aktorAusgangAuspegel[a] = int(byteU(v, 3));
        r.aktorAusgangssignalText[a] = num(r.aktorAusgangssignal[a]) + QStringLiteral(" %");
        r.aktorRampendauerText[a] = durationSecondsText(r.aktorRampendauer[a]);
        r.aktorAusgangAuspegelText[a] = num(r.aktorAusgangAuspegel[a]) + QStringLiteral(" %");
    } else if (in(157, 165)) {
        const int a = id - 157;
        // Same 14/18-bit split as in setRegulationPause(). The pause text also depends on the
        // firmware number, so id 1 has to be applied before this.
        r.aktorIntervallPause[a] = int(v & 0x3FFFu);
        r.aktorIntervallDauer[a] = upperFrom14(v);
        r.aktorIntervallPauseText[a] = disptext::pauseFieldText(r.aktorIntervallPause[a], r.fw);
        r.aktorIntervallDauerText[a] = durationSecondsText(r.aktorIntervallDauer[a]);
    } else if (id == 182) {
        // Goes into the result, not the record. The flag lets the caller tell a reported 0 from a
        // reply without this line.
        result.hasPageReadEnd = true;
        result.pageReadEnd = v;
    } else if (in(183, 191)) {
        const int a = id - 183;
        r.aktorVorlaufzeit[a] = int(lo16u(v));
        r.aktorNachlaufzeit[a] = hi16s(v);
        r.aktorVorlaufzeitText[a] = durationSecondsText(r.aktorVorlaufzeit[a]);
        r.aktorNachlaufzeitText[a] = durationSecondsText(r.aktorNachlaufzeit[a]);
    } else if (in(192, 200)) {
        setCalibrationPoints(r, id - 192, v);
    } else if (in(201, 209)) {
        setSecondSwitchTexts(r, id - 201, v);
    } else if (in(210, 218)) {
        r.aktorGPReg1[id - 210] = v;
    } else if (in(219, 227)) {
        r.aktorGPReg2[id - 219] = v;
    } else if (in(228, 236)) {
        r.aktorGPReg3[id - 228] = v;
    } else if (in(238, 246)) {
        // This block starts at 238, not 237: id 237 is passed over in applyStateReply(), and an
        // index based on 237 would shift all nine outputs.
        r.aktorGPReg4[id - 238] = v;
    } else if (id == 247) {
        r.reinigungenIn24h = int(lo16u(v));
        r.reinigungenIn168h = hi16s(v);
    } else if (id == 248) {
        r.trockenlaufIn24h = int(lo16u(v));
        r.trockenlaufIn168h = hi16s(v);
    } else if (id == 249) {
        r.alarmWartungsIntervall = int(byteU(v, 0));
        // The 16-bit count sits in the middle of the word, above the interval in byte 0, so
        // neither half-word helper fits.
        r.alarmErhoehteReinigungen = int((v >> 8) & 0xFFFFu);
    } else if (id == 250) {
        r.alarmIntervall = int(lo16u(v));
        r.alarmIntervallSensorReinigen = int(hi16u(v));
    } else if (id == 251) {
        r.alarmNiedrigeReinigungen = int(lo16u(v));
    } else if (id == 252) {
        r.alarmTestUhrzeit = int(lo16u(v));
    }
    // 125 and 237 carry nothing the controller keeps.
}

// ---- extra-state reply ----

void setStatisticsTexts(DeviceStruct &r, int a)
{
    // Counter times factor is computed in 64 bits: the counter alone can reach about 236 million
    // seconds, so even a factor of 20 would overflow 32 signed bits. Dividing by 3600 (or 60) then
    // turns seconds times rate into an amount.
    const qint64 F = r.aktorStatistikFaktor[a];
    const float G = float(qint64(r.aktorStundenzaehler[a]) * F);
    const float X = float(qint64(r.aktorStatistikEinschaltdauer[a]) * F);
    auto amount = [](float x) { return disptext::fixed(double(x), 1); };
    auto factor = [](float x) { return QString::number(double(x), 'g', 6); };
    QString unit, factorText, total, period;
    switch (r.aktorStatistikEinheit[a]) {
    // The rate is per minute, hence 60: 7200 s at a factor of 50 give 6000 l.
    case 1:
        unit = QStringLiteral("l/min");
        factorText = factor(float(F));
        total = amount(G / 60.0f) + QStringLiteral(" l");
        period = amount(X / 60.0f) + QStringLiteral(" l");
        break;
    // The factor is in tenths of a m³/h: 125 is shown as 12.5, and 7200 s give 900000 / 3600 / 10
    // = 25 m³. The extra division by 10 has to stay in the factor and both amounts.
    case 2:
        unit = QStringLiteral("m³/h");
        factorText = factor(float(F) / 10.0f);
        total = amount(G / 3600.0f / 10.0f) + QStringLiteral(" m³");
        period = amount(X / 3600.0f / 10.0f) + QStringLiteral(" m³");
        break;
    case 3:
        unit = QStringLiteral("kg/h");
        factorText = factor(float(F));
        total = amount(G / 3600.0f) + QStringLiteral(" kg");
        period = amount(X / 3600.0f) + QStringLiteral(" kg");
        break;
    case 4:
        unit = QStringLiteral("kW/h");
        factorText = factor(float(F));
        total = amount(G / 3600.0f) + QStringLiteral(" kW");
        period = amount(X / 3600.0f) + QStringLiteral(" kW");
        break;
    default:
        unit = QStringLiteral("--");
        factorText = factor(float(F) / 10.0f);
        total = amount(G / 3600.0f);
        period = amount(X / 3600.0f);
        break;
    }
    r.aktorStatistikEinheitText[a] = unit;
    r.aktorStatistikFaktorText[a] = factorText;
    r.aktorStatistikUmrechnungGesamt[a] = total;
    r.aktorStatistikUmrechnungXTage[a] = period;
}

void setOffsets(DeviceStruct &r, int s, quint32 v)
{
    // For type 10 both offsets are unsigned, and it returns early because no zero point belongs to
    // it. The type comes from the state reply, so that reply must have been applied to the record
    // before.
    if (r.sensorID[s] == 10) {
        r.sensorOffset2[s] = int(lo16u(v));
        r.sensorOffset1[s] = int(hi16u(v));
        return;
    }
    r.sensorOffset2[s] = lo16s(v);
    r.sensorOffset1[s] = hi16s(v);
    const int type = r.sensorID[s];
    // For these types the upper offset is also the zero point of one chamber, chosen by the
    // sensor's function; with another function only the offset is stored.
    if (type == 2 || type == 3 || type == 4) {
        switch (r.sensorFunktion[s]) {
        case 2: r.nullpunktFilter = hi16s(v); break;
        case 3: r.nullpunktTeich = hi16s(v); break;
        case 1: r.nullpunktVorkammer = hi16s(v); break;
        default: break;
        }
    }
}

void applyExtraWord(int id, quint32 v, DeviceStruct &r, const QDate &today, int language)
{
    auto in = [id](int first, int last) { return id >= first && id <= last; };

    if (in(1, 6)) {
        r.sensorTemperaturSchwelleU[id - 1] = lo16s(v);
        r.sensorTemperaturSchwelleO[id - 1] = hi16s(v);
    } else if (in(7, 12)) {
        r.sensorTemperaturHysterese[id - 7] = lo16s(v);
    } else if (in(25, 30)) {
        // In the four calibration blocks the low half is the P value and the high half the K
        // value, both signed.
        r.sensorKaliCH1P1[id - 25] = lo16s(v);
        r.sensorKaliCH1K1[id - 25] = hi16s(v);
    } else if (in(31, 36)) {
        r.sensorKaliCH1P2[id - 31] = lo16s(v);
        r.sensorKaliCH1K2[id - 31] = hi16s(v);
    } else if (in(37, 42)) {
        r.sensorKaliCH2P1[id - 37] = lo16s(v);
        r.sensorKaliCH2K1[id - 37] = hi16s(v);
    } else if (in(43, 48)) {
        r.sensorKaliCH2P2[id - 43] = lo16s(v);
        r.sensorKaliCH2K2[id - 43] = hi16s(v);
    } else if (in(49, 54)) {
        // The day is above bit 23, the month in bits 16-19 and the year in the low half:
        // 0x078407E8 gives "15.4.2024". Day and month get no leading zero.
        r.sensorKaliDatum[id - 49] = num(qint32(v) >> 23) + QLatin1Char('.') + num((v >> 16) & 0xFu)
            + QLatin1Char('.') + num(lo16s(v));
    } else if (in(55, 63)) {
        const int a = id - 55;
        // The low half holds the seconds within the hour, not a total: 0x000C0E0F is 12 h and 3599
        // s, so 46799 s in all. setStatisticsTexts() uses that sum.
        const quint32 hours = hi16u(v), seconds = lo16u(v);
        r.aktorStundenzaehler[a] = hours * 3600u + seconds;
        r.aktorStundenzaehlerText[a] = twoDigit(hours) + QLatin1Char(':') + twoDigit(seconds / 60) + QLatin1Char(':')
            + twoDigit(seconds % 60) + QStringLiteral(" h:m:s");
    } else if (in(64, 72)) {
        const int a = id - 64;
        r.aktorGPVariable1[a] = v;
        // For these outputs the signal text that the state reply set from its whole-percent byte
        // is replaced by this finer value: 455 becomes 45.5 %.
        if (outputFunction(r, a) == 4 && (r.aktorSettings2[a] & (1u << 15)))
            r.aktorAusgangssignalText[a] = tenths(qint32(v)) + QStringLiteral(" %");
    } else if (in(73, 78)) {
        r.sensorSettings[id - 73] = int(v);
    } else if (in(79, 84)) {
        setOffsets(r, id - 79, v);
    } else if (id == 85) {
        r.betriebsstunden = int(lo16u(v));
    } else if (id == 86) {
        r.reinigungenGesamt = int(lo16u(v));
    } else if (id == 87) {
        // "---" is what maintenanceDateText() returns for a date in the future; while the record
        // holds it, the count is shown as 0.
        r.reinigungenSeitWartung = r.wartungsDatum == QLatin1String("---") ? 0 : int(lo16u(v));
    } else if (id == 88) {
        r.wartungsDatum = maintenanceDateText(v, today);
    } else if (in(100, 135)) {
        // Four windows for each of nine outputs. Using id % 4 works because both blocks, from 100
        // and from 136, start at a multiple of 4: id 107 is output 1, window 3. A block starting
        // elsewhere would need its start subtracted first.
        const int a = (id - 100) / 4, p = id % 4;
        r.aktorMultiStart[a][p] = int(lo16u(v));
        r.aktorMultiStop[a][p] = hi16s(v);
        r.aktorMultiStartText[a][p] = clockText(r.aktorMultiStart[a][p]);
        r.aktorMultiStopText[a][p] = clockText(r.aktorMultiStop[a][p]);
    } else if (in(136, 171)) {
        const int a = (id - 136) / 4, p = id % 4;
        r.aktorMultiPause[a][p] = int(v & 0x3FFFu);
        r.aktorMultiDauer[a][p] = upperFrom14(v);
        r.aktorMultiDauerText[a][p] = durationSecondsText(r.aktorMultiDauer[a][p]);
        r.aktorMultiPauseText[a][p] = disptext::pauseFieldText(r.aktorMultiPause[a][p], r.fw);
    } else if (in(172, 180)) {
        const int a = id - 172;
        // The top byte is the length of the statistics period and the low 24 bits the seconds
        // switched on within it.
        r.aktorStatistikDauer[a] = int(byteU(v, 3));
        r.aktorStatistikEinschaltdauer[a] = v & 0xFFFFFFu;
        r.aktorStatistikEinschaltdauerText[a] = durationSecondsText(int(r.aktorStatistikEinschaltdauer[a]));
    } else if (in(181, 189)) {
        const int a = id - 181;
        // 0x007D0264 is a maximum level of 100 %, unit 2 and factor 125. The texts are built last,
        // since they need unit and factor from this word and the counters from ids 55-63 and
        // 172-180, which must already be in the record.
        r.aktorAusgangMaxpegel[a] = int(byteU(v, 0));
        r.aktorAusgangMaxpegelText[a] = num(r.aktorAusgangMaxpegel[a]) + QStringLiteral(" %");
        r.aktorStatistikEinheit[a] = int(byteU(v, 1));
        r.aktorStatistikFaktor[a] = int(hi16u(v));
        setStatisticsTexts(r, a);
    } else if (in(190, 195)) {
        r.sensorSchwelleUTemp[id - 190] = lo16s(v);
        r.sensorSchwelleOTemp[id - 190] = hi16s(v);
    } else if (in(196, 201)) {
        r.sensorTemperaturSchwelleUTemp[id - 196] = lo16s(v);
        r.sensorTemperaturSchwelleOTemp[id - 196] = hi16s(v);
    } else if (in(202, 207)) {
        r.sensorSchwelleBisTemp[id - 202] = int(lo16u(v));
        r.sensorTemperaturBisTemp[id - 202] = int(hi16u(v));
    } else if (in(208, 213)) {
        const int k = id - 208;
        // The delay is in minutes: 95 splits into 1 and 35.
        const quint32 high = hi16u(v);
        r.sensorAlarmDelay[k] = int(lo16u(v));
        r.aktorAlarmDelay[k] = int(high);
        r.aktorAlarmDelayText[k] = twoDigit(high / 60) + QLatin1Char(':') + twoDigit(high % 60) + QStringLiteral(" h:m:s");
    } else if (in(214, 222)) {
        r.aktorSettings3[id - 214] = v;
        r.aktorWeekdays[id - 214] = weekdayText(v, language);
    } else if (in(223, 231)) {
        r.aktorAlarmKoppelSteckplaetze[id - 223] = lo16u(v);
    }
}

} // namespace

QString cleanName(QString name)
{
    // Removes two different things: the six typed characters "0xFFFD" or "0xFFFF", and further
    // down the real character U+FFFD, which QString::fromUtf8() puts in place of invalid bytes.
    name.replace(QLatin1String("0xFFFD"), QLatin1String(" "));
    name.replace(QLatin1String("0xFFFF"), QLatin1String(" "));
    name.replace(QChar(0xFFFD), QLatin1Char(' '));
    return name;
}

QString weekdayText(quint32 word, int language)
{
    const bool de = language == 0;
    // No day set counts as all days, as do all seven with or without bit 7: 0, 0x7F and 0xFF. With
    // any bit above 7 set the days are listed one by one instead.
    const bool all = word == 0 || (word & ~0x80u) == 0x7Fu;
    // The key must hold everything the text depends on. Without the 0x100 flag, word 0 (all days)
    // and word 0x100 (no day listed) would share one entry.
    const qint64 key = (de ? 0x200 : 0) | (all ? 0x100 : 0) | (word & 0x7Fu);
    // Each thread has its own cache, so no lock is needed around it here.
    static thread_local disptext::SharedTexts texts;
    return texts.get(key, [word, de, all] {
        QString text = QStringLiteral(" ");
        if (all) {
            text += de ? QStringLiteral("Mo, Di, Mi, Do, Fr, Sa, So") : QStringLiteral("Mo, Tu, We, Th, Fr, Sa, Sun");
            return text;
        }
        // Bit 0 is Monday. Word 0x05 gives " Mo Mi " in German and " Mo Wed " in English.
        static const char *const german[] = { "Mo ", "Di ", "Mi ", "Do ", "Fr ", "Sa ", "So " };
        static const char *const english[] = { "Mo ", "Tue ", "Wed ", "Thu ", "Fri ", "Sat ", "Sun " };
        for (int bit = 0; bit < 7; ++bit)
            if (word & (1u << bit))
                text += QLatin1String(de ? german[bit] : english[bit]);
        return text;
    });
}

QString maintenanceDateText(quint32 word, const QDate &today)
{
    // Byte 2 is the day, byte 1 the month and byte 0 the years since 2000: 0x000F0418 is 15 April
    // 2024.
    const int day = int(byteU(word, 2));
    const int month = int(byteU(word, 1));
    const int year = int(byteU(word, 0)) + 2000;
    const QDate date(year, month, day);
    // Only a valid date after today is replaced by dashes. Today's date is shown, and an
    // impossible one such as word 0 is printed from its raw numbers.
    if (date.isValid() && date > today)
        return QStringLiteral("---");
    return twoDigit(day) + QLatin1Char('.') + twoDigit(month) + QLatin1Char('.') + num(year);
}

StateReplyResult applyStateReply(const QByteArray &reply, DeviceStruct &record)
{
    StateReplyResult result;
    // Invalid UTF-8 becomes U+FFFD here, which cleanName() later turns into spaces in the sensor
    // and output names.
    QString text = QString::fromUtf8(reply);
    // The header has no carriage return of its own, so it would otherwise stay glued to the key of
    // the first line.
    text.remove(QStringLiteral("$DeviceState$"));

    forEachLine(text, MaxStateLines, "State reply:", result.linesRead, result.linesSkipped,
                [&](const QString &key, const QString &value) {
                    bool ok = false;
                    // Keys are hexadecimal while the ids in this code are decimal: key "2A" is id
                    // 42, the first settings word.
                    const int id = key.trimmed().toInt(&ok, 16);
                    if (!ok || id == 0) {
                        // Serial number line (also any key that is not a number).
                        const auto serial = toDecimal(value);
                        if (!serial)
                            return false;
                        // A reported 0 leaves the known serial number in place and is still a
                        // usable line.
                        if (*serial != 0)
                            record.sno = *serial;
                        return true;
                    }
                    // An id outside the range is passed over without counting as malformed.
                    if (id < 0 || id > 252)
                        return true;
                    // The text test has to come before the number readers: a name made of digits
                    // would otherwise be taken as a value.
                    if (isStateText(id))
                        return applyStateText(id, value, record);
                    if (isStateDecimal(id)) {
                        const auto v = toDecimal(value);
                        if (v)
                            applyStateDecimal(id, *v, record);
                        return bool(v);
                    }
                    if (id == 125 || id == 237)
                        return true;
                    const auto word = toWord(value);
                    // A malformed word leaves the field as it was, so the record keeps the value
                    // of an earlier reply.
                    if (word)
                        applyStateWord(id, *word, record, result);
                    return bool(word);
                });

    // Done after the loop so that this bit outranks whatever class the sensor lines left. It reads
    // the record, so without a line for id 7 the status from an earlier reply decides.
    if (record.filterStatus & 0x100u)
        result.statusClass = StatusFilterStop;
    return result;
}

// Apply it to a record that already holds the state reply: the sensor types and functions, both
// output settings words and the firmware number stored there decide how several words here are
// read.
ExtraStateReplyResult applyExtraStateReply(const QByteArray &reply, DeviceStruct &record, const QDate &today,
                                           int language)
{
    ExtraStateReplyResult result;
    QString text = QString::fromUtf8(reply);
    text.remove(QStringLiteral("$DeviceExtraState$"));

    forEachLine(text, MaxExtraStateLines, "Extra-state reply:", result.linesRead, result.linesSkipped,
                [&](const QString &key, const QString &value) {
                    bool ok = false;
                    const int id = key.trimmed().toInt(&ok, 16);
                    // Unlike in the state reply, a key that is not a number carries no serial
                    // number here and is simply passed over.
                    if (!ok || id <= 0 || id > 231)
                        return true; // not an id of this reply
                    if ((id >= 13 && id <= 24) || (id >= 90 && id <= 93) || (id >= 97 && id <= 99))
                        return true;
                    if (id >= 94 && id <= 96) {
                        // Continues the list begun by state ids 91-93 with the same offset: ids 94
                        // to 96 fill entries 3 to 5.
                        record.alarmPushName[id - 91] = value.mid(3);
                        return true;
                    }
                    // Uses entry 6, behind the six sensor slots. Name, function and type are set
                    // before the value is read, so they stand even if the value is malformed.
                    if (id == 89) {
                        // The built-in barometer: pressure in the low half, temperature above.
                        record.sensorName[6] = QStringLiteral("Barometer");
                        record.sensorFunktion[6] = 12;
                        record.sensorID[6] = 88;
                        const auto v = toDecimal(value);
                        if (!v)
                            return false;
                        // The value is decimal text holding two halves: 1508341 is 23 * 65536 +
                        // 1013, so the pressure is 1013 and the temperature 23. The shift on the
                        // signed number keeps a temperature below zero negative.
                        record.sensorValue1[6] = int(quint32(*v) & 0xFFFFu);
                        record.sensorValueT[6] = *v >> 16;
                        return true;
                    }
                    const auto word = toWord(value);
                    if (word)
                        applyExtraWord(id, *word, record, today, language);
                    return bool(word);
                });
    return result;
}

bool settingsRead(int firmware, bool stateRead, bool extraStateRead)
{
    // Firmware below FirstExtraStateFirmware is not asked for an extra state, so waiting for one
    // there would leave the settings unread forever.
    return stateRead && (extraStateRead || firmware < FirstExtraStateFirmware);
}

StateFollowUp stateFollowUp(int firmware, bool shownDevice, bool waitForExtraState)
{
    StateFollowUp f;
    const bool extraState = firmware >= FirstExtraStateFirmware;
    // The shown device is refreshed at once unless an extra-state reply is still to come and the
    // caller wants to wait for it. Any other device is acknowledged instead.
    if (shownDevice)
        f.refreshShownDevice = !(extraState && waitForExtraState);
    else
        f.acknowledge = true;
    // Depends on the firmware alone, so a device that is not shown is also asked for its extra
    // state.
    f.requestExtraState = extraState;
    return f;
}

} // namespace statereply
