/*
 * Builds the text commands a device understands, recognises some of them again from their bytes,
 * and packs fields of a DeviceStruct into 32-bit register values. A register change takes two
 * steps: a function such as sensorWrite pairs the register number with the value composed from the
 * record, and registerWrite turns a number and value into text. The parsers rely on the exact
 * layout the builders emit, so the two must change together. No state is kept between calls, and
 * slots and phases index the record's arrays directly, so callers must pass them in range.
 */
#include "devicecommands.h"

#include <limits>

#include "orvaneenums.h"

namespace devicecommands {

namespace {

// Masking keeps a negative or oversized field out of its neighbours when values are packed:
// low16(-1) is 0xFFFF and low8(300) is 44.
quint32 low16(int value) { return quint32(value) & 0xFFFFu; }
quint32 low8(int value) { return quint32(value) & 0xFFu; }

} // namespace

// ---- texts sent to a device -------------------------------------------------

bool isSafeDeviceText(const QString &text)
{
    // These characters delimit the parts of a command, so one inside a text would end its field
    // early.
    for (const QChar c : text) {
        if (c == QLatin1Char('$') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return false;
    }
    return true;
}

// Entries 4 to 9 may start with a three-character `$g$` or `$a$` tag, whose dollar signs are
// allowed; only the text after the tag is checked. For other entries the same prefix makes the
// text fail.
bool isSafeRecipientText(int index, const QString &text)
{
    const bool pushEntry = index >= 4 && index <= 9;
    if (pushEntry && (text.startsWith(QLatin1String("$g$")) || text.startsWith(QLatin1String("$a$"))))
        return isSafeDeviceText(text.mid(3));
    return isSafeDeviceText(text);
}

bool isSafeDeviceBytes(const QByteArray &bytes)
{
    return !bytes.contains('$') && !bytes.contains('\r') && !bytes.contains('\n');
}

// Cuts by UTF-8 bytes, not by characters. With one byte left, a two-byte character ends the name,
// even if a one-byte character after it would still fit.
QString nameFittingArea(const QString &name)
{
    // Whole characters only: a character whose UTF-8 form no longer fits is
    // dropped together with everything after it.
    QString fitting;
    int bytes = 0;
    // Going by code points keeps a surrogate pair together, so a character outside the 16-bit
    // range is measured and kept as one.
    const QList<uint> codePoints = name.toUcs4();
    for (const uint cp : codePoints) {
        const char32_t one = char32_t(cp);
        const QString character = QString::fromUcs4(&one, 1);
        const int size = int(character.toUtf8().size());
        if (bytes + size > NameAreaSize)
            break;
        bytes += size;
        fitting += character;
    }
    return fitting;
}

// Pads with blanks after the cut, counting bytes, so the result is exactly NameAreaSize long; an
// empty name gives an area of blanks only.
QByteArray nameAreaBytes(const QString &name)
{
    QByteArray bytes = nameFittingArea(name).toUtf8();
    while (bytes.size() < NameAreaSize)
        bytes.append(' ');
    return bytes;
}

// ---- command builders -------------------------------------------------------

QByteArray registerWrite(int reg, quint32 value)
{
    // Both numbers are zero-padded hexadecimal: register 26 with value 255 becomes
    // `$wrmm$001a000000ff$ws$$sc$`.
    return QByteArrayLiteral("$wrmm$")
        + QByteArray::number(uint(reg), 16).rightJustified(4, '0')
        + QByteArray::number(value, 16).rightJustified(8, '0')
        + QByteArrayLiteral("$ws$$sc$");
}

QByteArray registerRead(int reg)
{
    // The register number is decimal here, unlike in registerWrite: register 26 is read as `0026`
    // but written as `001a`.
    return QByteArrayLiteral("$MM$") + QByteArray::number(reg).rightJustified(4, '0')
        + QByteArrayLiteral("$rs$$sc$");
}

// The size is sent as given, not measured from the payload, so the caller keeps the two in step.
// The payload goes in as raw bytes; isSafeDeviceBytes tells whether it is free of delimiters.
QByteArray areaWrite(int address, int size, const QByteArray &payload)
{
    return QByteArrayLiteral("$wrmma$") + QByteArray::number(address) + '$'
        + QByteArray::number(size) + '$' + payload + QByteArrayLiteral("$ws$$sc$");
}

bool isRecipientIndex(int index) { return index >= 1 && index <= 10; }

// Maps the index to a tagged entry: 1 to 3 become e1 to e3, 4 to 9 become p1 to p6 with the push
// id appended, and 10 becomes d7, the device name. The index is not checked here, so
// isRecipientIndex must hold for it. Only the p entries use pushId.
QByteArray recipientWrite(int index, const QString &text, const QString &pushId)
{
    QByteArray entry;
    if (index <= 3) {
        entry = "$e" + QByteArray::number(index) + '$' + text.toUtf8();
    } else if (index <= 9) {
        entry = "$p" + QByteArray::number(index - 3) + '$' + text.toUtf8()
            + QByteArrayLiteral("$ID$") + pushId.toUtf8();
    } else {
        entry = "$d" + QByteArray::number(index - 3) + '$' + text.toUtf8();
    }
    return QByteArrayLiteral("$emas$") + entry + QByteArrayLiteral("$ws$$sc$");
}

QByteArray deviceNameWrite(const QString &name) { return recipientWrite(10, name, QString()); }

// The code and the payload each end with a carriage return, which is where actionSlotOf and
// logPageAddressOf stop reading. The payload is signed decimal, so a packed slot of 128 or more
// appears as a negative number.
QByteArray actionCommand(int code, qint32 payload)
{
    return QByteArrayLiteral("$do$") + QByteArray::number(code) + '\r' + QByteArrayLiteral("$pl$")
        + QByteArray::number(payload) + '\r' + QByteArrayLiteral("$do$$sc$");
}

// Has the layout of actionCommand plus a third field, the text, also closed by a carriage return;
// the text must therefore contain none itself.
QByteArray o2SensorCommand(int sensorNr, const QString &text)
{
    return QByteArrayLiteral("$do$") + QByteArray::number(int(OrvaneEnums::WlanDoActionEnum_SendO2Cmd))
        + '\r' + QByteArrayLiteral("$pl$") + QByteArray::number(sensorNr) + '\r' + text.toUtf8()
        + '\r' + QByteArrayLiteral("$do$$sc$");
}

QByteArray sensorHistoryRequest(int slot, int span)
{
    return QByteArrayLiteral("$HS$") + QByteArray::number(slot) + QByteArrayLiteral("$0$")
        + QByteArray::number(span) + QByteArrayLiteral("$gs$$sc$");
}

QByteArray stateRequest() { return QByteArrayLiteral("$DeviceState$$gs$$sc$"); }

QByteArray extraStateRequest() { return QByteArrayLiteral("$DeviceExtraState$$gs$$sc$"); }

QByteArray timerTableRequest() { return QByteArrayLiteral("$GetTimerTable$$gs$$sc$"); }

QByteArray historyRequest(int firstEntry)
{
    return QByteArrayLiteral("$History$") + QByteArray::number(firstEntry) + QByteArrayLiteral("$gs$$sc$");
}

// Not the same bytes as registerRead(0), which pads the number to `0000`.
QByteArray registerZeroProbe() { return QByteArrayLiteral("$MM$0$rs$$sc$"); }

// Sent in the form of an action although it only fetches data; changeOf recognises it by
// logPageAddressOf and reports no change.
QByteArray logPageRequest(int address)
{
    return actionCommand(int(OrvaneEnums::WlanDoActionEnum_GetSensorDataPage), address);
}

namespace {
// The number between `prefix` and `end` of a request, or -1 for another request.
int numberIn(const QByteArray &request, const QByteArray &prefix, char end)
{
    if (!request.startsWith(prefix))
        return -1;
    const int stop = request.indexOf(end, prefix.size());
    bool ok = false;
    const int value = request.mid(prefix.size(), stop - prefix.size()).toInt(&ok);
    // A failed conversion yields 0, which is also a valid address or entry, so `ok` has to be
    // tested as well. Negative numbers are turned away to keep -1 free as the sign for another
    // request.
    return ok && value >= 0 ? value : -1;
}
} // namespace

int logPageAddressOf(const QByteArray &request)
{
    return numberIn(request,
        "$do$" + QByteArray::number(OrvaneEnums::WlanDoActionEnum_GetSensorDataPage) + "\r$pl$", '\r');
}

int historyEntryOf(const QByteArray &request)
{
    return numberIn(request, QByteArrayLiteral("$History$"), '$');
}

// Drops dollar signs and control characters instead of rejecting the name, so it takes any text:
// `Pond$1` is sent as `Pond1`. deviceNameWrite uses the same d7 entry but inserts the name
// unchanged.
QByteArray deviceNameWriteCommand(const QString &name)
{
    QString plain;
    plain.reserve(name.size());
    for (const QChar c : name)
        if (c != QLatin1Char('$') && c.unicode() >= 0x20 && c.unicode() != 0x7F)
            plain.append(c);
    return QByteArrayLiteral("$emas$$d7$") + plain.toUtf8() + QByteArrayLiteral("$ws$$sc$");
}

QString pinBlock(const QString &pin) { return QStringLiteral("$PW$") + pin + QStringLiteral("\r\n"); }

// Puts the slot in the top byte and the value in the lower 24 bits: slot 2 with value 300 gives
// 33554732. The mask stops a negative value from altering the slot byte.
qint32 slotPayload(int slot, int value)
{
    return qint32((quint32(slot) << 24) + (quint32(value) & 0xFFFFFFu));
}

// Undoes slotPayload for an action command: payload 33554732 shifted right by 24 bits gives slot
// 2. Other commands, malformed ones and actions outside the list below give -1.
int actionSlotOf(const QByteArray &command)
{
    using E = OrvaneEnums;
    if (!command.startsWith("$do$"))
        return -1;
    const int codeEnd = command.indexOf('\r', 4);
    if (codeEnd < 0 || command.mid(codeEnd + 1, 4) != "$pl$")
        return -1;
    bool ok = false;
    const int code = command.mid(4, codeEnd - 4).toInt(&ok);
    if (!ok)
        return -1;
    switch (code) {
    // Only for these codes is the top byte read as a slot. A new action that packs a slot must be
    // added here, or its slot is reported as -1.
    case E::WlanDoActionEnum_AktorEinFuer:
    case E::WlanDoActionEnum_AktorAusFuer:
    case E::WlanDoActionEnum_FeederAusFuer:
    case E::WlanDoActionEnum_AktorAusFuerStunden:
    case E::WlanDoActionEnum_FeederAusFuerStunden:
    case E::WlanDoActionEnum_AktorStundenReset:
    case E::WlanDoActionEnum_TempAlarmUnten:
    case E::WlanDoActionEnum_TempAlarmOben:
    case E::WlanDoActionEnum_TempAlarmBis:
    case E::WlanDoActionEnum_TempAlarmUntenTemperatur:
    case E::WlanDoActionEnum_TempAlarmObenTemperatur:
    case E::WlanDoActionEnum_TempAlarmBisTemperatur:
    case E::WlanDoActionEnum_FinsentinelSetOut:
    case E::WlanDoActionEnum_SensorReferenzieren:
    case E::WlanDoActionEnum_ResetSensorID:
        break;
    default:
        return -1;
    }
    // Skips the carriage return and the four characters of `$pl$`.
    const int payloadStart = codeEnd + 5;
    const int payloadEnd = command.indexOf('\r', payloadStart);
    if (payloadEnd < 0)
        return -1;
    // Read as 64 bits so that both the signed and the unsigned spelling of a 32-bit payload are
    // accepted; slot 200 arrives as a negative number from actionCommand.
    const qint64 payload = command.mid(payloadStart, payloadEnd - payloadStart).toLongLong(&ok);
    if (!ok || payload < std::numeric_limits<qint32>::min() || payload > std::numeric_limits<quint32>::max())
        return -1;
    return int((quint32(payload) >> 24) & 0xFFu);
}

// ---- register numbers -------------------------------------------------------

int sensorRegister(SensorRegister family, int slot)
{
    switch (family) {
    case SensorHysterese:
    case SensorTempHysterese:
    case SensorAlarmDelay:
        // These families share one register between two slots: slots 4 and 5 both use the family's
        // base plus 2.
        return int(family) + slot / 2;
    default:
        return int(family) + slot;
    }
}

// Each output owns a block of OutputBlockSize registers, and the offset selects one inside it.
// Timer table entries lie in the same block, from OutTimerTable on.
int outputRegister(int slot, int offset) { return OutputBlockBase + OutputBlockSize * slot + offset; }
int outputSettings3Register(int slot) { return OutputSettings3Base + slot; }
int timerTableRegister(int slot, int entry) { return outputRegister(slot, OutTimerTable + entry); }
int multiStartStopRegister(int slot, int phase)
{
    // All phases of one output are adjacent, followed by those of the next output.
    return MultiStartStopBase + MultiPhasesPerOutput * slot + phase;
}
int multiPauseDauerRegister(int slot, int phase)
{
    return MultiPauseDauerBase + MultiPhasesPerOutput * slot + phase;
}
int sensorNameAddress(int slot) { return SensorNameArea + NameAreaStep * slot; }
int outputNameAddress(int slot) { return OutputNameArea + NameAreaStep * slot; }

// ---- register values --------------------------------------------------------

quint32 halves(int low, int high) { return (quint32(high) << 16) | low16(low); }

// The pause takes the lower 14 bits and the duration the 18 above: pause 10 with duration 3 gives
// 49162. A pause above 16383 wraps around.
quint32 pauseDauer(int pause, int dauer) { return (quint32(dauer) << 14) | (quint32(pause) & 0x3FFFu); }

quint32 timerTableValue(int einhh, int einmm, int dauerhh, int dauermm, int dauerss)
{
    // Minutes fill bits 0 to 7, hours bits 8 to 13, and the duration in seconds starts at bit 14.
    // A start at 6:30 for 90 seconds gives 1476126.
    const quint32 seconds = quint32(dauerhh * 3600 + dauermm * 60 + dauerss);
    return (seconds << 14) | ((quint32(einhh) & 63u) << 8) | low8(einmm);
}

// Lists the same registers as controllerRegisterValue and must stay in step with it, because that
// function answers 0 for an unknown register, which could also be a real value.
bool isControllerRegister(int reg)
{
    switch (reg) {
    case AlarmIntervalle:
    case AlarmTestUhrzeit:
    case KvtSettings:
    case FilterSettings:
    case FilterReinigung:
    case FilterSpuelintervalle:
    case FilterIntensiv:
    case FilterMotor:
    case FilterNullpunkte:
    case FilterNullpunktTeich:
    case FilterPegel:
    case FilterNiedrigeReinigungen:
    case FilterWartung:
        return true;
    default:
        return false;
    }
}

quint32 controllerRegisterValue(const DeviceStruct &d, int reg)
{
    switch (reg) {
    case AlarmIntervalle:
        return halves(d.alarmIntervall, d.alarmIntervallSensorReinigen);
    case AlarmTestUhrzeit:
        return quint32(d.alarmTestUhrzeit);
    case KvtSettings:
        return d.kvtSettings1;
    case FilterSettings:
        return quint32(d.filterSettings1);
    // The cleaning time has the lower 16 bits, the times before and after it one byte each: 600,
    // 20 and 30 give 0x1E140258.
    case FilterReinigung:
        return low16(d.reinigungsdauer) | (low8(d.vorreinigungsdauer) << 16)
            | (low8(d.nachreinigungsdauer) << 24);
    case FilterSpuelintervalle:
        return halves(d.reinigungsintervall, d.zwangsreinigung);
    case FilterIntensiv:
        return low8(d.intensivreinigung) | (low8(d.intensivreinigungDauer) << 8)
            | (low8(d.intensivreinigungSpeed) << 16);
    case FilterMotor: {
        quint32 value = low8(d.motorgeschwindigkeit);
        // The register grows with the firmware: below 125 it holds the speed alone, from 125 also
        // the second byte, and from 141 the third. Fields the firmware is too old for stay zero.
        if (d.fw >= 125)
            value |= low8(d.ecodauer) << 8;
        if (d.fw > 140)
            value |= low8(d.rinnenSpIntervall) << 16;
        return value;
    }
    case FilterNullpunkte:
        return halves(d.nullpunktVorkammer, d.nullpunktFilter);
    case FilterNullpunktTeich:
        return low16(d.nullpunktTeich);
    case FilterPegel:
        return low8(d.spuelpegel) | (low8(d.zwangspuelpegel) << 8) | (low8(d.notauspegel) << 16)
            | (low8(d.trockenlaufpegelGepumpt) << 24);
    case FilterNiedrigeReinigungen:
        return quint32(d.alarmNiedrigeReinigungen);
    case FilterWartung:
        // Bits 8 to 15 stay zero; the second field starts at the upper half.
        return low8(d.alarmWartungsIntervall) | (quint32(d.alarmErhoehteReinigungen) << 16);
    default:
        return 0;
    }
}

quint32 sensorRegisterValue(const DeviceStruct &d, SensorRegister family, int slot)
{
    // Clearing or setting the lowest bit finds both slots of a shared register: slot 4 and slot 5
    // each give even 4 and odd 5. Writing one slot therefore rewrites its partner, so the record
    // must hold current values for both.
    const int even = slot & ~1;
    const int odd = slot | 1;
    switch (family) {
    case SensorHysterese:
        return halves(d.sensorHysterese[even], d.sensorHysterese[odd]);
    case SensorSchwellen:
        return halves(d.sensorSchwelleU[slot], d.sensorSchwelleO[slot]);
    case SensorOffsets:
        // The order is reversed against the numbering: offset 2 is in the low half and offset 1 in
        // the high half.
        return halves(d.sensorOffset2[slot], d.sensorOffset1[slot]);
    case SensorSettingsWord:
        return quint32(d.sensorSettings[slot]);
    case SensorTempSchwellen:
        return halves(d.sensorTemperaturSchwelleU[slot], d.sensorTemperaturSchwelleO[slot]);
    case SensorTempHysterese:
        return halves(d.sensorTemperaturHysterese[even], d.sensorTemperaturHysterese[odd]);
    case SensorAlarmDelay:
        return halves(d.sensorAlarmDelay[even], d.sensorAlarmDelay[odd]);
    }
    return 0;
}

quint32 outputRegisterValue(const DeviceStruct &d, int slot, int offset)
{
    const int s = slot;
    switch (offset) {
    case OutSettings1:
        return d.aktorSettings1[s];
    case OutSettings2:
        return d.aktorSettings2[s];
    case OutStartStop:
        return halves(d.aktorStartzeit[s], d.aktorStopzeit[s]);
    case OutRegelungPauseDauer:
        return pauseDauer(d.aktorRegelungPause[s], d.aktorRegelungDauer[s]);
    case OutRegelungEinAus: {
        // pH goes to the device in hundredths: the record keeps tenths.
        const bool pH = (d.aktorSettings1[s] & 0xF0000u)
            == quint32(OrvaneEnums::AC_SensorRegelungParameter_pH);
        // The four bits are compared as a whole, because testing single bits could match another
        // selection. With pH chosen, a stored 72 is sent as 720; other values go out unscaled.
        const int factor = pH ? 10 : 1;
        return halves(d.aktorRegelungEin[s] * factor, d.aktorRegelungAus[s] * factor);
    }
    case OutIntervallPauseDauer:
        return pauseDauer(d.aktorIntervallPause[s], d.aktorIntervallDauer[s]);
    case OutStatistik:
        // From the top: unit in 4 bits, factor in 12, maximum level and duration in 8 each.
        // Without its mask, a factor above 4095 would run into the unit.
        return (quint32(d.aktorStatistikEinheit[s]) << 28)
            | ((quint32(d.aktorStatistikFaktor[s]) & 0xFFFu) << 16)
            | (low8(d.aktorAusgangMaxpegel[s]) << 8) | low8(d.aktorStatistikDauer[s]);
    case OutVorlaufNachlauf:
        return halves(d.aktorVorlaufzeit[s], d.aktorNachlaufzeit[s]);
    case OutSignalRampeAuspegel:
        // The ramp time spans 16 bits across the middle: signal 1, ramp 300 and off level 10 give
        // 0x0A012C01.
        return (low8(d.aktorAusgangAuspegel[s]) << 24) | (low16(d.aktorRampendauer[s]) << 8)
            | low8(d.aktorAusgangssignal[s]);
    case OutKalipunkte:
        return halves(d.aktorKalipunkt1[s], d.aktorKalipunkt2[s]);
    case OutAlarmDelayKopplung:
        return halves(d.aktorAlarmDelay[s], int(d.aktorAlarmKoppelSteckplaetze[s]));
    case OutGPReg1:
        return d.aktorGPReg1[s];
    case OutGPReg2:
        return d.aktorGPReg2[s];
    case OutGPReg3:
        return d.aktorGPReg3[s];
    case OutGPReg4:
        return d.aktorGPReg4[s];
    // Timer table entries have no case here and would come out as 0; timerTableValue composes
    // them.
    default:
        return 0;
    }
}

quint32 outputSettings3Value(const DeviceStruct &d, int slot) { return d.aktorSettings3[slot]; }

quint32 multiStartStopValue(const DeviceStruct &d, int slot, int phase)
{
    return halves(d.aktorMultiStart[slot][phase], d.aktorMultiStop[slot][phase]);
}

quint32 multiPauseDauerValue(const DeviceStruct &d, int slot, int phase)
{
    return pauseDauer(d.aktorMultiPause[slot][phase], d.aktorMultiDauer[slot][phase]);
}

RegisterWrite controllerWrite(const DeviceStruct &d, int reg)
{
    return {reg, controllerRegisterValue(d, reg)};
}

// For the families that share registers, both slots of a pair produce the same write, so one of
// them is enough after changing either or both.
RegisterWrite sensorWrite(const DeviceStruct &d, SensorRegister family, int slot)
{
    return {sensorRegister(family, slot), sensorRegisterValue(d, family, slot)};
}

RegisterWrite outputWrite(const DeviceStruct &d, int slot, int offset)
{
    return {outputRegister(slot, offset), outputRegisterValue(d, slot, offset)};
}

RegisterWrite outputSettings3Write(const DeviceStruct &d, int slot)
{
    return {outputSettings3Register(slot), outputSettings3Value(d, slot)};
}

RegisterWrite multiStartStopWrite(const DeviceStruct &d, int slot, int phase)
{
    return {multiStartStopRegister(slot, phase), multiStartStopValue(d, slot, phase)};
}

RegisterWrite multiPauseDauerWrite(const DeviceStruct &d, int slot, int phase)
{
    return {multiPauseDauerRegister(slot, phase), multiPauseDauerValue(d, slot, phase)};
}

// ---- display texts ----------------------------------------------------------

// ---- what a command changes ------------------------------------------------

Change changeOf(const QByteArray &command)
{
    // Both register prefixes are needed, since `$wrmma$` does not start with `$wrmm$`: they differ
    // in the sixth character.
    if (command.startsWith("$wrmm$") || command.startsWith("$wrmma$") || command.startsWith("$emas$"))
        return Change::Write;
    // A log page request shares the action prefix but changes nothing, so it has to be told apart
    // before the rest counts as actions. CommandLedger reports a fate only for commands that are
    // not None.
    if (command.startsWith("$do$"))
        return logPageAddressOf(command) >= 0 ? Change::None : Change::Action;
    return Change::None;
}

// These words go into the ledger's fate map as `kind`, so changing them changes what receivers of
// that signal see. None gives an empty string.
QString changeKindName(Change change)
{
    switch (change) {
    case Change::Write: return QStringLiteral("write");
    case Change::Action: return QStringLiteral("action");
    case Change::None: break;
    }
    return QString();
}

} // namespace devicecommands
