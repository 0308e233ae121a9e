/*
 * Translates a device's settings into key/value pairs for a settings file, and the contents of
 * such a file into a list of writer calls for a target device. Nothing is sent or saved here: the
 * functions only build lists and texts from what they are given. On import, importRefusal() judges
 * the file, unsendableNames() tells which names will be left out, and importCalls() builds the
 * calls. importCalls() reads a missing or unreadable number as 0, so the refusal check has to come
 * first. importRefusal() also walks the list from exportEntries() by position, which ties its
 * constants to the order of that list.
 */
#include "settingsfile.h"
#include "orvanelog.h"

#include <QDebug>
#include <QHash>
#include <QRegularExpression>
#include <QTime>

#include "inputcheck.h"
#include "orvaneenums.h"
#include "records.h"

namespace settingsfile {

namespace {

// The flag is part of the pause value itself: 5 seconds stand in the file as 8192 + 5 = 8197, 5
// minutes as 5.
constexpr quint32 SecondsFlag = 0x2000;   // pause counts seconds, not minutes
// Bits 16 to 19 of an output's first settings word, compared as they stand, without shifting.
constexpr quint32 RegulationParameterMask = 0x000F0000;

// The slot number follows the name directly: "AktorName" and 3 give "AktorName3".
QString outputKey(const char *name, int a) { return QLatin1String(name) + QString::number(a); }

// The "i" keeps the two numbers apart: slot 1 with entry 12 gives "1i12" and slot 11 with entry 2
// gives "11i2", which would otherwise both end in "112".
QString phaseKey(const char *name, int a, int j)
{
    return QLatin1String(name) + QString::number(a) + QLatin1Char('i') + QString::number(j);
}

// The whole 32-bit field as the signed value the file stores.
QVariant word(quint32 v) { return QVariant(qint32(v)); }
// The overload for fields that are already signed, so that the export can treat both kinds alike.
QVariant word(int v) { return QVariant(v); }

// An integer key as a 32-bit value; decimal text with or without sign, missing = 0.
int intValue(const QVariantMap &file, const QString &key)
{
    // Going through 64 bits lets both spellings of a word in: "4294967295" and "-1" both end as
    // -1. Text that is no integer gives 0, the same as a missing key, so the caller cannot tell
    // them apart.
    bool ok = false;
    const qint64 v = file.value(key).toLongLong(&ok);
    return ok ? int(quint32(quint64(v))) : 0;
}

QString textValue(const QVariantMap &file, const QString &key) { return file.value(key).toString(); }

// A missing or unreadable time comes back as an invalid QTime, which importCalls() takes as the
// sign to skip the entry.
QTime timeValue(const QVariantMap &file, const QString &key) { return file.value(key).toTime(); }

bool sendableName(const QVariantMap &file, const QString &key)
{
    // An empty refusal text means that the name is accepted. unsendableNames() and importCalls()
    // both ask here, so the names reported as left out are exactly those for which no call is
    // made.
    return inputcheck::nameTextRefusal(textValue(file, key)).isEmpty();
}

void add(QList<WriterCall> &calls, int slot, const char *writer, QVariantList args)
{
    calls.append(WriterCall{slot, QByteArray(writer), std::move(args)});
}

} // namespace

// A type without a settings file of its own gives an empty text; callers have to test for it
// before building a file name.
QString extensionForType(int deviceType)
{
    switch (deviceType) {
    case OrvaneEnums::DeviceTypeEnum_FilterCtrlV1: return QStringLiteral(".orvaneFC");
    case OrvaneEnums::DeviceTypeEnum_FilterCtrlHydreloV1: return QStringLiteral(".quellmoor");
    case OrvaneEnums::DeviceTypeEnum_VimoV1: return QStringLiteral(".orvaneVimo");
    case OrvaneEnums::DeviceTypeEnum_RuskaV1: return QStringLiteral(".orvaneRuska");
    case OrvaneEnums::DeviceTypeEnum_ZentaV1: return QStringLiteral(".orvaneZenta");
    case OrvaneEnums::DeviceTypeEnum_LumbaV1: return QStringLiteral(".orvaneLumba");
    case OrvaneEnums::DeviceTypeEnum_Tako: return QStringLiteral(".orvaneTako");
    default: return QString();
    }
}

QStringList allExtensions()
{
    QStringList list;
    // Walks the enum by number, so it relies on the types between these two having consecutive
    // values. A type in that range without a case in extensionForType() would put an empty text
    // into the list.
    for (int type = OrvaneEnums::DeviceTypeEnum_FilterCtrlV1; type <= OrvaneEnums::DeviceTypeEnum_Tako; ++type)
        list << extensionForType(type);
    return list;
}

// The order and number of these entries are a contract with importRefusal(), which works out slot
// and base name from an entry's index. Adding, removing or moving a key here means adjusting
// PlainOutputKeys, MultiKeys, DeviceKeys or PerSensor there. All slots are exported whatever the
// device type; the limits per type apply on import only.
QList<QPair<QString, QVariant>> exportEntries(const DeviceStruct &d)
{
    QList<QPair<QString, QVariant>> e;
    for (int a = 0; a < DeviceStruct::OutputSlots; ++a) {
        e.append({outputKey("AktorName", a), d.aktorName[a]});
        // The keys do not always match the field names: this one has a single "s" in the middle
        // where the field has two, and "Aktor_Endzeit" comes from aktorStopzeit. importCalls() and
        // fieldKind() use the same spelling as here; a key changed in one place only would be
        // missed in the others.
        e.append({outputKey("Aktor_Ausgangsignal", a), word(d.aktorAusgangssignal[a])});
        e.append({outputKey("Aktor_Endzeit", a), word(d.aktorStopzeit[a])});
        e.append({outputKey("Aktor_GP_Reg1", a), word(d.aktorGPReg1[a])});
        e.append({outputKey("Aktor_GP_Reg2", a), word(d.aktorGPReg2[a])});
        e.append({outputKey("Aktor_GP_Reg3", a), word(d.aktorGPReg3[a])});
        e.append({outputKey("Aktor_GP_Reg4", a), word(d.aktorGPReg4[a])});
        e.append({outputKey("Aktor_IntervallDauer", a), word(d.aktorIntervallDauer[a])});
        e.append({outputKey("Aktor_IntervallPause", a), word(d.aktorIntervallPause[a])});
        e.append({outputKey("Aktor_KaliPunkt1", a), word(d.aktorKalipunkt1[a])});
        e.append({outputKey("Aktor_KaliPunkt2", a), word(d.aktorKalipunkt2[a])});
        e.append({outputKey("Aktor_Nachlaufzeit", a), word(d.aktorNachlaufzeit[a])});
        e.append({outputKey("Aktor_Rampendauer", a), word(d.aktorRampendauer[a])});
        e.append({outputKey("Aktor_AusgangAuspegel", a), word(d.aktorAusgangAuspegel[a])});
        e.append({outputKey("Aktor_AusgangMaxpegel", a), word(d.aktorAusgangMaxpegel[a])});
        e.append({outputKey("Aktor_StatistikDauer", a), word(d.aktorStatistikDauer[a])});
        e.append({outputKey("Aktor_RegelungDauer", a), word(d.aktorRegelungDauer[a])});
        e.append({outputKey("Aktor_RegelungPause", a), word(d.aktorRegelungPause[a])});
        e.append({outputKey("Aktor_Regelung_Aus", a), word(d.aktorRegelungAus[a])});
        e.append({outputKey("Aktor_Regelung_Ein", a), word(d.aktorRegelungEin[a])});
        e.append({outputKey("Aktor_Settings1", a), word(d.aktorSettings1[a])});
        e.append({outputKey("Aktor_Settings2", a), word(d.aktorSettings2[a])});
        e.append({outputKey("Aktor_Startzeit", a), word(d.aktorStartzeit[a])});
        e.append({outputKey("Aktor_Vorlaufzeit", a), word(d.aktorVorlaufzeit[a])});
        e.append({outputKey("Aktor_AlarmDelay", a), word(d.aktorAlarmDelay[a])});
        e.append({outputKey("Aktor_AlarmKoppelsteckplaetze", a), word(d.aktorAlarmKoppelSteckplaetze[a])});
        e.append({outputKey("Aktor_Settings3", a), word(d.aktorSettings3[a])});
        // The phases follow the 27 plain keys of the slot, four keys to each phase.
        // importRefusal() divides by four to find the phase again.
        for (int j = 0; j < DeviceStruct::MultiPhases; ++j) {
            e.append({phaseKey("Aktor_MultiIntervallDauer", a, j), word(d.aktorMultiDauer[a][j])});
            e.append({phaseKey("Aktor_MultiIntervallPause", a, j), word(d.aktorMultiPause[a][j])});
            e.append({phaseKey("Aktor_MultiIntervallStop", a, j), word(d.aktorMultiStop[a][j])});
            e.append({phaseKey("Aktor_MultiIntervallStart", a, j), word(d.aktorMultiStart[a][j])});
        }
        // Timer entries come last in a slot, as pairs of duration and start time. They are stored
        // as times rather than as words, and the import reads them back as such.
        for (int k = 0; k < DeviceStruct::TimerEntries; ++k) {
            e.append({phaseKey("TimerTableDauer", a, k), d.timerTableDauer[a][k]});
            e.append({phaseKey("TimerTableStartzeit", a, k), d.timerTableStartzeit[a][k]});
        }
    }

    // These keys belong to the whole device and carry no slot number. The list holds plain ints,
    // which is why the unsigned KVT word is cast to its signed form here.
    const QList<QPair<const char *, int>> deviceKeys = {
        {"Alarm_Interval", d.alarmIntervall},
        {"Alarm_IntervalSensorReinigen", d.alarmIntervallSensorReinigen},
        {"Alarm_TaglTestUhrzeit", d.alarmTestUhrzeit},
        {"Filter_Alarm_ErhoehteReinigungen", d.alarmErhoehteReinigungen},
        {"Filter_Alarm_NiedrigeReinigungen", d.alarmNiedrigeReinigungen},
        {"Filter_Alarm_WartungsIntervall", d.alarmWartungsIntervall},
        {"Filter_Intensivreinigung", d.intensivreinigung},
        {"Filter_Intensivreinigung_Dauer", d.intensivreinigungDauer},
        {"Filter_Intensivreinigung_Speed", d.intensivreinigungSpeed},
        {"Filter_Motorgeschwindigkeit", d.motorgeschwindigkeit},
        {"Filter_RinnenSpIntervall", d.rinnenSpIntervall},
        {"Filter_Ecodauer", d.ecodauer},
        {"Filter_Nachreinigungsdauer", d.nachreinigungsdauer},
        {"Filter_Notauspegel", d.notauspegel},
        {"Filter_Reinigungsdauer", d.reinigungsdauer},
        {"Filter_Reinigungsintervall", d.reinigungsintervall},
        {"Filter_Settings1", d.filterSettings1},
        {"Filter_Settings2", d.filterSettings2},
        {"Filter_Spuelpegel", d.spuelpegel},
        {"Filter_TrockenlaufpegelGepumpt", d.trockenlaufpegelGepumpt},
        {"Filter_Vorreinigungsdauer", d.vorreinigungsdauer},
        {"Filter_Zwangspuelpegel", d.zwangspuelpegel},
        {"Filter_Zwangsreinigung", d.zwangsreinigung},
        {"KVT_Settings1", qint32(d.kvtSettings1)},
    };
    for (const auto &key : deviceKeys)
        e.append({QLatin1String(key.first), QVariant(key.second)});

    // Eleven keys for each sensor, name first, at the very end of the list.
    for (int s = 0; s < 6; ++s) {
        e.append({outputKey("SensorName", s), d.sensorName[s]});
        e.append({outputKey("SensorTemperatur_Alarmschwelle_Hysterese", s), word(d.sensorTemperaturHysterese[s])});
        e.append({outputKey("SensorTemperatur_Alarmschwelle_Oben", s), word(d.sensorTemperaturSchwelleO[s])});
        e.append({outputKey("SensorTemperatur_Alarmschwelle_Unten", s), word(d.sensorTemperaturSchwelleU[s])});
        e.append({outputKey("Sensor_Alarmschwelle_Hysterese", s), word(d.sensorHysterese[s])});
        e.append({outputKey("Sensor_Alarmschwelle_Oben", s), word(d.sensorSchwelleO[s])});
        e.append({outputKey("Sensor_Alarmschwelle_Unten", s), word(d.sensorSchwelleU[s])});
        e.append({outputKey("Sensor_Alarmdelay", s), word(d.sensorAlarmDelay[s])});
        e.append({outputKey("Sensor_Settings", s), word(d.sensorSettings[s])});
        e.append({outputKey("Sensor_Offset1", s), word(d.sensorOffset1[s])});
        e.append({outputKey("Sensor_Offset2", s), word(d.sensorOffset2[s])});
    }
    return e;
}

// unsendableNames(), importCalls() and importRefusal() all take their loop limits from here, so a
// slot that is not written is neither checked nor reported. A type that is not named gets the
// largest counts.
SlotCounts importSlotCounts(int deviceType)
{
    switch (deviceType) {
    case OrvaneEnums::DeviceTypeEnum_VimoV1: return {1, 3};
    case OrvaneEnums::DeviceTypeEnum_Tako: return {2, 2};
    case OrvaneEnums::DeviceTypeEnum_RuskaV1: return {4, 0};
    default: return {6, 9};
    }
}

LeftOutNames unsendableNames(const QVariantMap &file, const DeviceStruct &target)
{
    // Only the slots that the target takes are looked at: a bad name in a slot beyond its counts
    // is not reported, since nothing of that slot is imported.
    LeftOutNames left;
    const SlotCounts counts = importSlotCounts(target.deviceType);
    for (int s = 0; s < counts.sensors; ++s) {
        if (!sendableName(file, outputKey("SensorName", s)))
            left.sensorSlots << s;
    }
    for (int a = 0; a < counts.outputs; ++a) {
        if (!sendableName(file, outputKey("AktorName", a)))
            left.outputSlots << a;
    }
    return left;
}

// Builds the calls in the order in which the settings are listed: outputs, then sensors, then the
// values of the whole device. The file supplies the values; the target only decides how many slots
// there are, how switch points are scaled, which zero point writer a sensor gets and what stands
// in for a missing KVT word.
QList<WriterCall> importCalls(const QVariantMap &f, const DeviceStruct &target)
{
    QList<WriterCall> calls;
    const SlotCounts counts = importSlotCounts(target.deviceType);

    for (int a = 0; a < counts.outputs; ++a) {
        // Reads one number of this slot: for slot 2, "Aktor_Startzeit" is looked up as
        // "Aktor_Startzeit2".
        auto v = [&](const char *name) { return intValue(f, outputKey(name, a)); };
        // A name that cannot be sent costs only the name; the other settings of the slot are still
        // written.
        if (sendableName(f, outputKey("AktorName", a)))
            add(calls, a, "writeAktorName", {textValue(f, outputKey("AktorName", a))});
        add(calls, a, "writeAktorRegelungStartStop", {v("Aktor_Startzeit"), v("Aktor_Endzeit")});
        add(calls, a, "writeFeederTableReg1", {v("Aktor_GP_Reg1")});
        add(calls, a, "writeFeederTableReg2", {v("Aktor_GP_Reg2")});
        add(calls, a, "writeFeederTableReg3", {v("Aktor_GP_Reg3")});
        add(calls, a, "writeFeederTableReg4", {v("Aktor_GP_Reg4")});
        // The flag in the pause picks the writer, and the value is passed on with the flag still
        // in it: 8197 goes to the seconds writer as 8197, 5 to the minutes writer as 5.
        const int intervalPause = v("Aktor_IntervallPause");
        add(calls, a,
            (quint32(intervalPause) & SecondsFlag) ? "writeAktorRegelungIntervallPauseSekundenDauer"
                                                   : "writeAktorRegelungIntervallPauseDauer",
            {intervalPause, v("Aktor_IntervallDauer")});
        add(calls, a, "writeAktorKali1Kali2", {v("Aktor_KaliPunkt1"), v("Aktor_KaliPunkt2")});
        add(calls, a, "writeAktorRegelungVorlaufNachlauf", {v("Aktor_Vorlaufzeit"), v("Aktor_Nachlaufzeit")});
        add(calls, a, "writeAktorAnlaufdauerAusgangssignal",
            {v("Aktor_AusgangAuspegel"), v("Aktor_Rampendauer"), v("Aktor_Ausgangsignal")});
        add(calls, a, "writeAktorDauerStundenzaehler", {v("Aktor_StatistikDauer"), v("Aktor_AusgangMaxpegel")});
        add(calls, a, "writeAktorRegelungPauseDauer", {v("Aktor_RegelungPause"), v("Aktor_RegelungDauer")});

        // The writer multiplies the switch points of a pH-regulated output by 10 (the
        // editors work in hundredths, the device in thousandths). The file holds the
        // device's value, so it goes to the writer divided by 10.
        int on = v("Aktor_Regelung_Ein");
        int off = v("Aktor_Regelung_Aus");
        // The target's own settings word decides about the scaling, not the one in the file, whose
        // Aktor_Settings1 is put on the list only after this call.
        if ((target.aktorSettings1[a] & RegulationParameterMask) == OrvaneEnums::AC_SensorRegelungParameter_pH) {
            // Integer division loses the last digit: 7255 goes out as 725, which the writer turns
            // into 7250. The loss is only logged, and the import goes on.
            if (on % 10 != 0 || off % 10 != 0)
                qCDebug(lcExchange) << "Import: pH switch point below a hundredth dropped, output" << a;
            on /= 10;
            off /= 10;
        }
        add(calls, a, "writeAktorRegelungEinAus", {on, off});
        add(calls, a, "writeAktorSettings1", {v("Aktor_Settings1")});
        add(calls, a, "writeAktorSettings2", {v("Aktor_Settings2")});
        add(calls, a, "writeAktorAlarmDelay", {v("Aktor_AlarmDelay")});
        add(calls, a, "writeAktorAlarmKoppelSteckplaetze", {v("Aktor_AlarmKoppelsteckplaetze")});
        add(calls, a, "writeAktorSettings3", {v("Aktor_Settings3")});

        for (int j = 0; j < DeviceStruct::MultiPhases; ++j) {
            auto pv = [&](const char *name) { return intValue(f, phaseKey(name, a, j)); };
            // Each phase carries its own seconds flag, so phases in minutes and phases in seconds
            // can stand side by side in one output. The phase number goes last in the arguments.
            const int pause = pv("Aktor_MultiIntervallPause");
            add(calls, a,
                (quint32(pause) & SecondsFlag) ? "writeAktorMultiPauseSekundenDauer" : "writeAktorMultiPauseDauer",
                {pause, pv("Aktor_MultiIntervallDauer"), j});
            add(calls, a, "writeAktorMultiStartStop",
                {pv("Aktor_MultiIntervallStart"), pv("Aktor_MultiIntervallStop"), j});
        }
        for (int k = 0; k < DeviceStruct::TimerEntries; ++k) {
            const QTime duration = timeValue(f, phaseKey("TimerTableDauer", a, k));
            const QTime start = timeValue(f, phaseKey("TimerTableStartzeit", a, k));
            // Both times must be readable, as the writer takes the entry as a whole; one half
            // alone would have nothing to go with.
            if (!duration.isValid() || !start.isValid())
                continue;   // never read from the device: the device keeps its entry
            // The start goes out in hours and minutes only, the duration down to the second: 08:30
            // for 00:01:15 in entry 0 becomes 0, 8, 30, 0, 1, 15.
            add(calls, a, "writeTimerTableEntry",
                {k, start.hour(), start.minute(), duration.hour(), duration.minute(), duration.second()});
        }
    }

    for (int s = 0; s < counts.sensors; ++s) {
        auto v = [&](const char *name) { return intValue(f, outputKey(name, s)); };
        // Read once, because the same value may go out twice: to the sensor's own offset and,
        // further down, to a filter zero point.
        const int offset1 = v("Sensor_Offset1");
        if (sendableName(f, outputKey("SensorName", s)))
            add(calls, s, "writeSensorName", {textValue(f, outputKey("SensorName", s))});
        add(calls, s, "writeSensorAlarmHysterese", {v("Sensor_Alarmschwelle_Hysterese")});
        add(calls, s, "writeSensorAlarmschwellenUnten", {v("Sensor_Alarmschwelle_Unten")});
        add(calls, s, "writeSensorAlarmschwellenOben", {v("Sensor_Alarmschwelle_Oben")});
        add(calls, s, "writeSensorAlarmschwellenTemperaturUnten", {v("SensorTemperatur_Alarmschwelle_Unten")});
        add(calls, s, "writeSensorAlarmschwellenTemperaturOben", {v("SensorTemperatur_Alarmschwelle_Oben")});
        add(calls, s, "writeSensorAlarmHystereseTemperatur", {v("SensorTemperatur_Alarmschwelle_Hysterese")});
        add(calls, s, "writeSensorAlarmDelay", {v("Sensor_Alarmdelay")});
        add(calls, s, "writeSensorSettings", {v("Sensor_Settings")});
        add(calls, s, "writeSensorOffset1", {offset1});
        add(calls, s, "writeSensorOffset2", {v("Sensor_Offset2")});
        // What the sensor does on the target decides which zero point also receives the offset. A
        // sensor with any other function gets the plain offset call alone.
        switch (target.sensorFunktion[s]) {
        case OrvaneEnums::SensorFunktionEnum_Filter:
            add(calls, s, "writeFilterNullpunktFilter", {offset1});
            break;
        case OrvaneEnums::SensorFunktionEnum_Vorkammer:
            add(calls, s, "writeFilterNullpunktVorkammer", {offset1});
            break;
        case OrvaneEnums::SensorFunktionEnum_Teich:
            add(calls, s, "writeFilterNullpunktTeich", {offset1});
            break;
        default:
            break;
        }
    }

    // Filter_Settings2 and Filter_Zwangspuelpegel are exported but have no writer here;
    // importRefusal() skips the same two keys. A key added to this list also needs an entry in
    // fieldKind(), or its range goes unchecked.
    const QList<QPair<const char *, const char *>> deviceKeys = {
        {"Alarm_Interval", "writeAlarmIntervall"},
        {"Alarm_IntervalSensorReinigen", "writeAlarmIntervallSensorReinigen"},
        {"Alarm_TaglTestUhrzeit", "writeTestAlarmUhrzeit"},
        {"Filter_Alarm_ErhoehteReinigungen", "writeFilterErhoehteReinigungen"},
        {"Filter_Alarm_NiedrigeReinigungen", "writeFilterNiedrigeReinigungen"},
        {"Filter_Alarm_WartungsIntervall", "writeFilterWartungsintervall"},
        {"Filter_Intensivreinigung", "writeFilterIntensivZyklus"},
        {"Filter_Intensivreinigung_Dauer", "writeFilterIntensivDauer"},
        {"Filter_Intensivreinigung_Speed", "writeFilterIntensivSpeed"},
        {"Filter_Motorgeschwindigkeit", "writeFilterMotorSpeed"},
        {"Filter_RinnenSpIntervall", "writeFilterRinnenSpIntervall"},
        {"Filter_Ecodauer", "writeFilterEcoDauer"},
        {"Filter_Nachreinigungsdauer", "writeFilterNachreinigung"},
        {"Filter_Notauspegel", "writeFilterNotaus"},
        {"Filter_Reinigungsdauer", "writeFilterReinigungsdauer"},
        {"Filter_Reinigungsintervall", "writeFilterSpuelpause"},
        {"Filter_Settings1", "writeFilterSettings"},
        {"Filter_Spuelpegel", "writeFilterSpuelpegel"},
        {"Filter_TrockenlaufpegelGepumpt", "writeFilterTrockenlaufGepumpt"},
        {"Filter_Vorreinigungsdauer", "writeFilterVorreinigung"},
        {"Filter_Zwangsreinigung", "writeFilterZwangsspuelzeit"},
    };
    // Slot -1 marks a call that belongs to the whole device rather than to an output or a sensor.
    for (const auto &key : deviceKeys)
        add(calls, -1, key.second, {intValue(f, QLatin1String(key.first))});
    const QString kvt = QStringLiteral("KVT_Settings1");
    // A file without this key sends the target's present word back to it, so the setting stays as
    // it is instead of being cleared to 0.
    add(calls, -1, "writeKVTSettings", {f.contains(kvt) ? intValue(f, kvt) : int(target.kvtSettings1)});
    return calls;
}

namespace {

// How a field's numbers may stand in a file: a 32-bit word in either form (the
// export writes words as signed values), a field the device reports as a signed
// number, or an unsigned field that takes 0 to its maximum only.
enum FieldSign { Word, Signed, Unsigned };

// The width and sign rule of one field, from which importRefusal() derives the lowest and highest
// number it accepts.
struct FieldKind
{
    int bits = 0;   // 0: not an integer the import sends
    FieldSign sign = Unsigned;
};

// The register field each imported integer key is written to.
FieldKind fieldKind(const QString &base)
{
    // Looked up by the name without slot and phase numbers, so one entry serves all slots. The
    // pause fields have 14 bits, enough for the seconds flag at 8192 and the 13 bits of time below
    // it. The table is built once, on the first call.
    static const QHash<QString, FieldKind> kinds = {
        {QStringLiteral("Aktor_Ausgangsignal"), {8, Unsigned}},
        {QStringLiteral("Aktor_Endzeit"), {16, Signed}},
        {QStringLiteral("Aktor_Startzeit"), {16, Unsigned}},
        {QStringLiteral("Aktor_GP_Reg1"), {32, Word}},
        {QStringLiteral("Aktor_GP_Reg2"), {32, Word}},
        {QStringLiteral("Aktor_GP_Reg3"), {32, Word}},
        {QStringLiteral("Aktor_GP_Reg4"), {32, Word}},
        {QStringLiteral("Aktor_IntervallDauer"), {18, Signed}},
        {QStringLiteral("Aktor_IntervallPause"), {14, Unsigned}},
        {QStringLiteral("Aktor_KaliPunkt1"), {16, Signed}},
        {QStringLiteral("Aktor_KaliPunkt2"), {16, Signed}},
        {QStringLiteral("Aktor_Nachlaufzeit"), {16, Signed}},
        {QStringLiteral("Aktor_Vorlaufzeit"), {16, Unsigned}},
        {QStringLiteral("Aktor_Rampendauer"), {16, Unsigned}},
        {QStringLiteral("Aktor_AusgangAuspegel"), {8, Unsigned}},
        {QStringLiteral("Aktor_AusgangMaxpegel"), {8, Unsigned}},
        {QStringLiteral("Aktor_StatistikDauer"), {8, Unsigned}},
        {QStringLiteral("Aktor_RegelungDauer"), {18, Signed}},
        {QStringLiteral("Aktor_RegelungPause"), {14, Unsigned}},
        {QStringLiteral("Aktor_Regelung_Aus"), {16, Signed}},
        {QStringLiteral("Aktor_Regelung_Ein"), {16, Signed}},
        {QStringLiteral("Aktor_Settings1"), {32, Word}},
        {QStringLiteral("Aktor_Settings2"), {32, Word}},
        {QStringLiteral("Aktor_Settings3"), {32, Word}},
        {QStringLiteral("Aktor_AlarmDelay"), {16, Unsigned}},
        {QStringLiteral("Aktor_AlarmKoppelsteckplaetze"), {16, Unsigned}},
        {QStringLiteral("Aktor_MultiIntervallDauer"), {18, Signed}},
        {QStringLiteral("Aktor_MultiIntervallPause"), {14, Unsigned}},
        {QStringLiteral("Aktor_MultiIntervallStart"), {16, Unsigned}},
        {QStringLiteral("Aktor_MultiIntervallStop"), {16, Signed}},
        {QStringLiteral("SensorTemperatur_Alarmschwelle_Hysterese"), {16, Signed}},
        {QStringLiteral("SensorTemperatur_Alarmschwelle_Oben"), {16, Signed}},
        {QStringLiteral("SensorTemperatur_Alarmschwelle_Unten"), {16, Signed}},
        {QStringLiteral("Sensor_Alarmschwelle_Hysterese"), {16, Signed}},
        {QStringLiteral("Sensor_Alarmschwelle_Oben"), {16, Signed}},
        {QStringLiteral("Sensor_Alarmschwelle_Unten"), {16, Signed}},
        {QStringLiteral("Sensor_Alarmdelay"), {16, Unsigned}},
        {QStringLiteral("Sensor_Settings"), {32, Word}},
        {QStringLiteral("Sensor_Offset1"), {16, Signed}},
        {QStringLiteral("Sensor_Offset2"), {16, Signed}},
        {QStringLiteral("Alarm_Interval"), {16, Unsigned}},
        {QStringLiteral("Alarm_IntervalSensorReinigen"), {16, Unsigned}},
        {QStringLiteral("Alarm_TaglTestUhrzeit"), {32, Word}},
        {QStringLiteral("Filter_Alarm_ErhoehteReinigungen"), {16, Unsigned}},
        {QStringLiteral("Filter_Alarm_NiedrigeReinigungen"), {32, Word}},
        {QStringLiteral("Filter_Alarm_WartungsIntervall"), {8, Unsigned}},
        {QStringLiteral("Filter_Intensivreinigung"), {8, Unsigned}},
        {QStringLiteral("Filter_Intensivreinigung_Dauer"), {8, Unsigned}},
        {QStringLiteral("Filter_Intensivreinigung_Speed"), {8, Unsigned}},
        {QStringLiteral("Filter_Motorgeschwindigkeit"), {8, Signed}},
        {QStringLiteral("Filter_RinnenSpIntervall"), {8, Signed}},
        {QStringLiteral("Filter_Ecodauer"), {8, Signed}},
        {QStringLiteral("Filter_Nachreinigungsdauer"), {8, Unsigned}},
        {QStringLiteral("Filter_Notauspegel"), {8, Signed}},
        {QStringLiteral("Filter_Reinigungsdauer"), {16, Unsigned}},
        {QStringLiteral("Filter_Reinigungsintervall"), {16, Unsigned}},
        {QStringLiteral("Filter_Settings1"), {32, Word}},
        {QStringLiteral("Filter_Spuelpegel"), {8, Signed}},
        {QStringLiteral("Filter_TrockenlaufpegelGepumpt"), {8, Signed}},
        {QStringLiteral("Filter_Vorreinigungsdauer"), {8, Signed}},
        {QStringLiteral("Filter_Zwangsreinigung"), {16, Unsigned}},
        {QStringLiteral("KVT_Settings1"), {32, Word}},
    };
    // An unknown name yields the default kind with 0 bits, which importRefusal() takes as having
    // no range to check.
    return kinds.value(base);
}

bool isTimerTableKey(const QString &key)
{
    // Matches by prefix, as the full key still carries its slot and entry numbers.
    return key.startsWith(QLatin1String("TimerTableDauer"))
        || key.startsWith(QLatin1String("TimerTableStartzeit"));
}

} // namespace

// Returns an empty text when the file can be imported, otherwise "incomplete", "notANumber" or
// "outOfRange" for the first fault found. The file is judged only by the keys that matter to this
// target, so a key it does not know is ignored.
QString importRefusal(const QVariantMap &file, const DeviceStruct &target)
{
    const SlotCounts counts = importSlotCounts(target.deviceType);
    // The export's order (see exportEntries) gives each key's slot and its name
    // without the slot and phase numbers.
    constexpr int PlainOutputKeys = 27;
    // These sizes are counted from exportEntries(): 27 plain keys, four for each phase and two for
    // each timer entry make up one output. A wrong count would shift every later key to the wrong
    // slot and base name.
    constexpr int MultiKeys = 4 * DeviceStruct::MultiPhases;
    constexpr int PerOutput = PlainOutputKeys + MultiKeys + 2 * DeviceStruct::TimerEntries;
    constexpr int OutputKeys = DeviceStruct::OutputSlots * PerOutput;
    constexpr int DeviceKeys = 24;
    constexpr int PerSensor = 11;
    // The target's values play no part in the check; the list serves for its keys, their order and
    // the type of each value.
    const auto entries = exportEntries(target);
    // Older files lack the timer table as a whole; a file that holds only part of it
    // was cut and is refused.
    int timerKeys = 0;
    int timerKeysPresent = 0;
    for (int index = 0; index < entries.size(); ++index) {
        const QString &key = entries.at(index).first;
        const QVariant &exported = entries.at(index).second;
        QString base = key;
        if (index < OutputKeys) {
            const int slot = index / PerOutput;
            // Position within the slot: 0 to 26 are plain keys, then come the phases, then the
            // timer entries.
            const int within = index % PerOutput;
            if (slot >= counts.outputs)
                continue;
            // The digits to cut are counted from the slot number, not found by stripping trailing
            // digits, because names end in digits too: "Aktor_GP_Reg12" in slot 2 must lose one
            // digit to become "Aktor_GP_Reg1".
            int suffix = int(QString::number(slot).size());
            // The extra 1 stands for the "i" between the numbers. For
            // "Aktor_MultiIntervallPause3i0", position 28 gives phase (28 - 27) / 4 = 0, so 1 + 1
            // + 1 = 3 characters are cut.
            if (within >= PlainOutputKeys + MultiKeys)
                suffix += 1 + int(QString::number((within - PlainOutputKeys - MultiKeys) / 2).size());
            else if (within >= PlainOutputKeys)
                suffix += 1 + int(QString::number((within - PlainOutputKeys) / 4).size());
            base = key.left(key.size() - suffix);
        } else if (index >= OutputKeys + DeviceKeys) {
            // Sensors start behind all outputs and the 24 device keys; entries between those two
            // limits keep their full key as the base name.
            const int slot = (index - OutputKeys - DeviceKeys) / PerSensor;
            if (slot >= counts.sensors)
                continue;
            base = key.left(key.size() - int(QString::number(slot).size()));
        }
        if (base == QLatin1String("Filter_Settings2") || base == QLatin1String("Filter_Zwangspuelpegel"))
            continue;   // not imported

        const bool present = file.contains(key);
        if (isTimerTableKey(key)) {
            // Counted only for slots that the target takes, since the others were skipped above.
            // Both counts are compared after the loop.
            ++timerKeys;
            if (present)
                ++timerKeysPresent;
            continue;   // an unreadable time is skipped by the import
        }
        if (!present) {
            if (base == QLatin1String("KVT_Settings1"))
                continue;   // the device's word is kept
            return QStringLiteral("incomplete");
        }
        const QVariant value = file.value(key);
        // The type is taken from the exported value, not from the file, where a number may also be
        // read back as text.
        if (exported.typeId() == QMetaType::QString)
            continue;   // a sensor or output name: one that cannot be sent is left out
        const FieldKind kind = fieldKind(base);
        const int bits = kind.bits;
        if (bits == 0)
            continue;
        // Accepts true integers as well as numbers written as text. A value of another type, such
        // as a double or a bool, leaves the text empty and ends as "notANumber".
        const bool numeric = value.typeId() == QMetaType::Int || value.typeId() == QMetaType::UInt
            || value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::ULongLong;
        const QString text = value.typeId() == QMetaType::QString ? value.toString().trimmed() : QString();
        bool ok = numeric;
        const qlonglong number = numeric ? value.toLongLong() : text.toLongLong(&ok, 10);
        if (!ok) {
            // Digits beyond the 64-bit range still are a number, only far too large.
            static const QRegularExpression digits(QStringLiteral("^[-+]?\\d+$"));
            // The pattern only runs after the conversion has failed: "99999999999999999999"
            // matches and is out of range, "12.5" or an empty text does not match and is no
            // number.
            return digits.match(text).hasMatch() ? QStringLiteral("outOfRange") : QStringLiteral("notANumber");
        }
        // A signed field or word also takes the unsigned form of the same bits.
        const qlonglong low = kind.sign == Unsigned ? 0 : -(qlonglong(1) << (bits - 1));
        // For 16 bits, a signed field takes -32768 to 65535 and an unsigned one 0 to 65535; a
        // 14-bit pause ends at 16383. Computing in 64 bits keeps the shift by 32 for whole words
        // from overflowing.
        const qlonglong high = (qlonglong(1) << bits) - 1;
        if (number < low || number > high)
            return QStringLiteral("outOfRange");
    }
    // No timer key at all passes as an older file, and a full set passes too; anything between is
    // refused. With no outputs to import both counts are 0, and the test does not apply.
    if (timerKeysPresent > 0 && timerKeysPresent < timerKeys)
        return QStringLiteral("incomplete");
    return QString();
}

} // namespace settingsfile
