.pragma library
.import "EditorModes.js" as Modes

// Rules of the option-list editor: for every mode the rows, the settings word it
// edits, how the marked rows follow from the word, how the new word is built and
// which controller slot writes it. The editor keeps up to 15 marks; mark k belongs
// to row k and may be set for a row that the list does not show.

var M = Modes.M

var MaxMarks = 15

// Kinds of selection.
var Single = 1        // exactly one mark
var SeveralNoneRow = 0  // several marks; row 0 stands for "no choice"
var Weekdays = 2      // several marks, no such row

// Groups: getter called at start and the load signal the derivation runs on.
var groups = {
    aktor: { getter: "getAktorInfos", loadSignal: "refreshAktorInfosSignal" },
    sensor: { getter: "getSensorInfos", loadSignal: "refreshSensorInfosSignal" },
    filter: { getter: "getFilterInfos", loadSignal: "refreshFilterInfoWindow1" },
    kvt: { getter: "getDeviceSettings", loadSignal: "refreshDeviceInfoWindow" }
}

// Device types (DeviceTypeEnum).
var FilterCtrlV1 = 1, FilterCtrlHydreloV1 = 2, VimoV1 = 3, RuskaV1 = 4, ZentaV1 = 5, LumbaV1 = 6, Tako = 7

function k(key) { return { key: key } }
function t(text) { return { text: text } }
function keyRows(keys) {
    var rows = []
    for (var i = 0; i < keys.length; ++i)
        rows.push(k(keys[i]))
    return rows
}

// Sensor-slot rows: slot i + 1 at position i, as many as the device type has slots.
function sensorSlotRows(ctx) {
    var n = 1
    switch (ctx.deviceType) {
    case Tako: n = 2; break
    case RuskaV1: n = 4; break
    case LumbaV1: case FilterCtrlV1: case FilterCtrlHydreloV1: n = 3; break
    case ZentaV1: n = 6; break
    }
    var rows = []
    for (var i = 1; i <= n; ++i)
        rows.push(k("SensorAnSteckplatz" + i))
    return rows
}

// Output-coupling rows: the stored number is the row position + 1.
function couplingRows(ctx) {
    var d = ctx.deviceType
    var rows = [k("MitAusgang1Koppeln"), k("MitAusgang2Koppeln")]
    var threeOutputs = d === LumbaV1 || d === FilterCtrlV1 || d === FilterCtrlHydreloV1 || d === ZentaV1
    if (threeOutputs || d === VimoV1)
        rows.push(k("MitAusgang3Koppeln"))
    if (d === ZentaV1)
        rows.push(k("MitAusgang4Koppeln"), k("MitAusgang5Koppeln"), k("MitAusgang6Koppeln"))
    if (threeOutputs)
        rows.push(k("MitSteckdose1Koppeln"), k("MitSteckdose2Koppeln"), k("MitSteckdose3Koppeln"))
    return rows
}

// Unit rows of a sensor output, by the type of the sensor it passes on.
function sensorOutUnitRows(sensorID) {
    switch (sensorID) {
    case 10: return [t("%a.s."), t("mg/l"), t("°C")]
    case 21: return [t("pH"), t("CO2 [mg/l]")]
    case 31: return [t("mV"), t("rH")]
    case 56: case 58: case 57: case 55: return [t("uS/cm"), t("°C")]
    case 59: case 54: return [t("mS/cm"), t("°C")]
    case 65: return [t("%"), t("°C")]
    case 41: case 42: case 43: case 44: case 45: case 46: return [t("°C")]
    case 3: case 2: case 4: return [t("cm")]
    case 5: return [t("mbar")]
    case 8: return [t("NTU")]
    }
    return [t(" ")]
}

function sensorAlarmUnitRows(sensorType) {
    if (sensorType === 3 || sensorType === 2 || sensorType === 4)
        return [t("abs. [cm]"), t("ref. [cm]")]
    if (sensorType === 6 || sensorType === 61)
        return [t("l/min"), t("m³/h")]
    return [k("SauerstoffAs"), k("SauerstoffMgl")]
}

// A feeder whose word 2 has daily feeding.
function isDailyFeeder(w1, w2) {
    return (w1 & 0xFF) === 5 && (w2 & 0x80000) !== 0
}

// One flag, two rows: `setRow` stands for the flag set, the other row for it clear.
function onOff(group, word, slot, rows, flag, setRow) {
    return {
        group: group, word: word, slot: slot, kind: Single,
        rows: function () { return rows },
        derive: function (w) { return (w & flag) !== 0 ? setRow : 1 - setRow },
        build: function (w, pos) { return pos === setRow ? (w | flag) : (w & ~flag) }
    }
}

function activeRows() { return [k("Aktiviert"), k("Deaktiviert")] }

var defs = {}

// ---- output settings word 1 ----
defs[M.AktorFunktion] = {
    group: "aktor", word: "w1", slot: "writeAktorSettings1", kind: Single,
    rows: function () {
        return keyRows(["Deaktiviert", "FilterMotor", "FilterPumpe", "Kreislaufpumpe", "SensorRegelung",
                        "Futterautomat", "Zeitregelung", "DauerAn", "UVCLampe", "AlarmAusgang", "Sensorweitergabe"])
    },
    derive: function (w) { var f = w & 0xFF; return f <= 10 ? f : 0 },
    build: function (w, pos) {
        var v = (w & ~0xFF) | Math.max(pos, 0)
        if (pos === 5)
            v |= 0x400
        return v
    }
}
var extraFlags = [0, 0x100, 0x200, 0x400, 0x800, 0x1000]
defs[M.AktorExtraFunktion] = {
    group: "aktor", word: "w1", slot: "writeAktorSettings1", kind: SeveralNoneRow,
    rows: function () {
        return keyRows(["KeineExtraFunktion", "AlarmKopplung", "AktorKopplung", "Zeitregelung",
                        "MotorFrequenzumrichter", "Rinnenspuelung"])
    },
    field: 0x3F00,
    bits: extraFlags,
    build: function (w, marks) {
        var v = w & ~0x3F00
        for (var i = 1; i < extraFlags.length; ++i)
            if (marks[i])
                v |= extraFlags[i]
        return v
    }
}
defs[M.RegelungNach] = {
    group: "aktor", word: "w1", slot: "writeAktorSettings1", kind: Single,
    rows: function () {
        return keyRows(["Deaktiviert", "SauerstoffAs", "SauerstoffMgl", "pH", "Redox", "TemperaturGradC",
                        "WasserstandCm", "LeitfaehigkeitUScm", "KelbinGradC", "CO2mgl", "DruckmBar", "Feuchtigkeit"])
    },
    derive: function (w) { var p = (w >> 16) & 0xF; return p <= 11 ? p : -1 },
    build: function (w, pos) { return (w & ~0xF0000) | (Math.max(pos, 0) << 16) }
}
defs[M.RegelungMitSteckplatz] = {
    group: "aktor", word: "w1", slot: "writeAktorSettings1", kind: Single,
    rows: sensorSlotRows,
    derive: function (w) { var s = (w >> 20) & 0xF; return s <= 5 ? s : -1 },
    build: function (w, pos) { return (w & ~0xF00000) | (Math.max(pos, 0) << 20) }
}
defs[M.RegelungMitAktorSteckplatz] = {
    group: "aktor", word: "w1", slot: "writeAktorSettings1", kind: Single,
    rows: couplingRows,
    derive: function (w) { var n = (w >> 24) & 0xF; return n >= 1 && n <= 9 ? n - 1 : -1 },
    build: function (w, pos) { return (w & ~0xF000000) | (pos >= 0 ? (pos + 1) << 24 : 0) }
}

// ---- output settings word 2, value fields ----
var couplingFlags = [0, 0x1, 0x2, 0x4, 0x8]
defs[M.AusgangKopplung] = {
    group: "aktor", word: "w2", slot: "writeAktorSettings2", kind: Single,
    rows: function () { return keyRows(["Deaktiviert", "AusWennAn", "AusWennAus", "AnWennAn", "AnWennAus"]) },
    derive: function (w) {
        for (var i = 1; i < couplingFlags.length; ++i)
            if ((w & couplingFlags[i]) !== 0)
                return i
        return 0
    },
    build: function (w, pos) { return (w & ~0xF) | (pos > 0 ? couplingFlags[pos] : 0) }
}
defs[M.AlarmKopplung] = onOff("aktor", "w2", "writeAktorSettings2", keyRows(["BeiAlarmEin", "BeiAlarmAus"]), 0x200, 1)
var timeModeFlags = [0, 0x40, 0x80, 0x800, 0x400, 0x2000, 0x200000]
defs[M.ModusZeitregelung] = {
    group: "aktor", word: "w2", slot: "writeAktorSettings2", kind: Single,
    rows: function (ctx) {
        var daily = isDailyFeeder(ctx.w1, ctx.w2)
        var rows = [k("Deaktiviert"), k("Zeitschaltuhr"), k(daily ? "IntervallDauer" : "IntervallModus"),
                    k("AusgangKopplung"), k("Tageslicht"), k("MultiIntervall")]
        if (daily)
            rows.push(k("IntervallPeriode"))
        return rows
    },
    derive: function (w) {
        var timer = w & 0xC0
        if (timer === 0x80) return 2
        if (timer === 0x40) return 1
        if ((w & 0x800) !== 0) return 3
        if ((w & 0x400) !== 0) return 4
        if ((w & 0x2000) !== 0) return 5
        if ((w & 0x200000) !== 0) return 6
        return 0
    },
    build: function (w, pos) { return (w & ~(0x200000 | 0x2CC0)) | (pos > 0 ? timeModeFlags[pos] : 0) }
}
defs[M.Polaritaet] = onOff("aktor", "w2", "writeAktorSettings2", [t("High Active"), t("Low Active")], 0x20, 1)
defs[M.PolaritaetAlarmIn] = {
    group: "aktor", word: "w2", slot: "writeAktorSettings2", kind: Single,
    rows: function (ctx) {
        var rows = [t("High Active"), t("Low Active")]
        if (ctx.fw > 168)
            rows.push(k("Deaktiviert"))
        return rows
    },
    derive: function (w) { return (w & 0x4000000) !== 0 ? 2 : ((w & 0x10) !== 0 ? 1 : 0) },
    build: function (w, pos) {
        var v = w & ~(0x10 | 0x4000000)
        if (pos === 1) v |= 0x10
        if (pos === 2) v |= 0x4000000
        return v
    }
}
defs[M.AktorAlarmVerhalten] = onOff("aktor", "w2", "writeAktorSettings2", keyRows(["Deaktiviert", "VerhaltenBeiAlarm"]), 0x10000000, 1)
defs[M.Modus24VOUT] = {
    group: "aktor", word: "w2", slot: "writeAktorSettings2", kind: Single,
    rows: function () { return [t("PWM"), t("On/Off"), t("Power Supply")] },
    derive: function (w) { return (w & 0x20000000) !== 0 ? 2 : ((w & 0x8000000) !== 0 ? 1 : 0) },
    build: function (w, pos) {
        var v = w & ~(0x8000000 | 0x20000000)
        if (pos === 1) v |= 0x8000000
        if (pos === 2) v |= 0x20000000
        return v
    }
}
defs[M.AktorBeiSensorFehler] = onOff("aktor", "w2", "writeAktorSettings2",
    [{ keys: ["BeiSensorFehler", "AusgangAus"], sep: " " }, { keys: ["BeiSensorFehler", "AusgangAn"], sep: " " }],
    0x1000, 1)
defs[M.SensorOut_Einheitssignal] = {
    group: "aktor", word: "w2", slot: "writeAktorSettings2", kind: Single,
    rows: function () { return [t("0-20mA / 0-10V"), t("4-20mA / 2-10V"), t("Custom")] },
    derive: function (w) { return (w & 0x10000) !== 0 ? 0 : ((w & 0x8000) !== 0 ? 2 : 1) },
    build: function (w, pos) {
        var v = w & ~(0x10000 | 0x8000)
        if (pos === 0) v |= 0x10000
        if (pos === 2) v |= 0x8000
        return v
    }
}
defs[M.SensorOut_Einheit] = {
    group: "aktor", word: "w2", slot: "writeAktorSettings2", kind: Single,
    rows: function (ctx) { return sensorOutUnitRows(ctx.sensorID) },
    derive: function (w) { return (w & 0x40000) !== 0 ? 1 : ((w & 0x80000) !== 0 ? 2 : 0) },
    build: function (w, pos) {
        var v = w & ~(0x20000 | 0x40000 | 0x80000)
        if (pos === 1) return v | 0x40000
        if (pos === 2) return v | 0x80000
        return v | 0x20000
    }
}

// ---- output settings word 2, on/off flags ----
var w2Flags = [
    [M.AktorFeederExtraO2Protection, 0x10000, 0],
    [M.AktorFeederExtraTempProtection, 0x8000, 0],
    [M.AktorFeederExtraLuftdruckProtection, 0x100000, 0],
    [M.AktorFeederExtraLichtStimulation, 0x4000, 0],
    [M.AktorFeederExtraFuttermenge, 0x80000, 0],
    [M.AktorFeederExtraFuttersteigerung, 0x40000, 0],
    [M.AktorFeederExtraFutterTempKorrektur, 0x20000, 0],
    [M.AktorFeederExtraFutterBeiAlarmAus, 0x200, 0],
    [M.AktorPausenzeitModus, 0x1000000, 1],
    [M.AktorTaeglAenderungModus, 0x20000, 0],
    [M.AktorPausenzeitBeiSystemstart, 0x2000000, 0]
]
for (var i = 0; i < w2Flags.length; ++i)
    defs[w2Flags[i][0]] = onOff("aktor", "w2", "writeAktorSettings2", activeRows(), w2Flags[i][1], w2Flags[i][2])
defs[M.AktorSollwertModus] = {
    group: "aktor", word: "w2", slot: "writeAktorSettings2", kind: Single,
    rows: activeRows,
    derive: function (w) { return (w & 0x8000) !== 0 ? 0 : 1 },
    // Enabling the set-point mode also switches the pause off; disabling leaves the pause flag.
    build: function (w, pos) { return pos === 0 ? (w | 0x8000 | 0x1000000) : (w & ~0x8000) }
}

// ---- output settings word 3, alarm coupling, statistics unit ----
var dayBits = [0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40]
defs[M.AktorRegelungszeitTage] = {
    group: "aktor", word: "w3", slot: "writeAktorSettings3", kind: Weekdays,
    rows: function () { return keyRows(["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]) },
    bits: dayBits,
    build: function (w, marks) {
        var v = w & ~0xFF
        for (var i = 0; i < dayBits.length; ++i)
            if (marks[i])
                v |= dayBits[i]
        return v
    }
}
var couplingMaskBits = [0]
for (var b = 0; b < 13; ++b)
    couplingMaskBits.push(1 << b)
defs[M.AlarmKopplungSteckplaetze] = {
    group: "aktor", word: "mask", slot: "writeAktorAlarmKoppelSteckplaetze", kind: SeveralNoneRow,
    storesMask: true,
    rows: function () {
        var rows = [k("BeiJedemAlarm")]
        for (var i = 1; i <= 6; ++i)
            rows.push(t("Sensor " + i))
        for (i = 1; i <= 6; ++i)
            rows.push(t("Aktor " + i))
        rows.push(k("Trockenlaufschutz"))
        return rows
    },
    field: 0x1FFF,
    bits: couplingMaskBits,
    build: function (w, marks) {
        var v = 0
        for (var i = 1; i < couplingMaskBits.length; ++i)
            if (marks[i])
                v |= couplingMaskBits[i]
        return v
    }
}
var statisticUnits = ["--", "l/min", "m³/h", "kg/h", "kW/h"]
defs[M.AktorStatistikEinheit] = {
    group: "aktor", word: "unitText", slot: "writeAktorStatistikEinheit", kind: Single,
    rows: function () { return [t("--"), t("l/min"), t("m³/h"), t("kg/h"), t("kW/h")] },
    derive: function (text) { var i = statisticUnits.indexOf(String(text)); return i > 0 ? i : 0 },
    build: function (w, pos) { return Math.max(pos, 0) }
}

// ---- sensor settings word ----
defs[M.SensorAlarmierungAktivieren] = onOff("sensor", "sensor", "writeSensorSettings", activeRows(), 0x2, 1)
defs[M.SensorAlarmEinheit] = {
    group: "sensor", word: "sensor", slot: "writeSensorSettings", kind: Single,
    loadsBeforeRows: true,
    rows: function (ctx) { return sensorAlarmUnitRows(ctx.sensorType) },
    derive: function (w) { return (w & 0x8) !== 0 ? 1 : 0 },
    build: function (w, pos) { return pos === 1 ? (w | 0x8) : (w & ~0x8) }
}
defs[M.SensorKorrekturModus] = onOff("sensor", "sensor", "writeSensorSettings",
    keyRows(["FestwertKorrektur", "SensorKorrektur"]), 0x4, 0)
defs[M.SensorKorrekturSteckplatz] = {
    group: "sensor", word: "sensor", slot: "writeSensorSettings", kind: Single,
    rows: sensorSlotRows,
    derive: function (w) { var s = (w >> 4) & 0xF; return s >= 1 && s <= 6 ? s - 1 : -1 },
    build: function (w, pos) { return (w & ~0xF0) | (pos >= 0 ? (pos + 1) << 4 : 0) }
}

// ---- filter settings word 1 ----
var filterOnOff = [
    [M.FilterFunktion, ["SchwerkraftSystem", "GepumptesSystem"], 0x1, 0],
    [M.FilterDynamicMode, ["DynamicModeAn", "DynamichModeAus"], 0x20000, 0],
    [M.FilterEcoMode, ["EcoModeAn", "EcoModeAus"], 0x400, 0],
    [M.FilterTrockenlaufAnAus, ["TrockenlaufschutzAn", "TrockenlaufschutzAus"], 0x400000, 1],
    [M.FilterTrockenlaufGepumpt, ["TrockenlaufschutzGepumptAn", "TrockenlaufschutzGepumptAus"], 0x800000, 0],
    [M.FilterZwangsreinigungAlarm, ["AlarmBeiZwangsreinigung", "KeinAlarmBeiZwangsreinigung"], 0x1000000, 0],
    [M.FilterWartungsIntervallAlarm, ["AlarmWennWartungsintervallErreicht", "KeinAlarmWennWartungsintervallErreicht"], 0x2000000, 0],
    [M.FilterErhoehteRAlarm, ["AlarmBeiErhoehtemReinigungsintervalWartungsintervallErreicht",
                              "KeinAlarmBeiErhoehtemReinigungsintervalWartungsintervallErreicht"], 0x4000000, 0],
    [M.FilterNiedrigeRAlarm, ["AlarmBeiNiedrigenReinigungsintervalWartungsintervallErreicht",
                              "KeinAlarmBeiNiedrigenReinigungsintervalWartungsintervallErreicht"], 0x8000000, 0]
]
for (i = 0; i < filterOnOff.length; ++i)
    defs[filterOnOff[i][0]] = onOff("filter", "filter", "writeFilterSettings", keyRows(filterOnOff[i][1]),
                                    filterOnOff[i][2], filterOnOff[i][3])
defs[M.FilterModus] = {
    group: "filter", word: "filter", slot: "writeFilterSettings", kind: Single,
    rows: function () { return keyRows(["Deaktiviert", "Automatikbertrieb", "Zeitbetrieb"]) },
    derive: function (w) { var m = w & 0xF0; return m === 0x10 ? 1 : (m === 0x20 ? 2 : 0) },
    build: function (w, pos) { return (w & ~0xF0) | (pos === 1 ? 0x10 : (pos === 2 ? 0x20 : 0)) }
}
defs[M.FilterDeckelschalterTF] = {
    group: "filter", word: "filter", slot: "writeFilterSettings", kind: Single,
    rows: function () { return keyRows(["DeckelschalterAktiviert", "DeckelschalterDeaktiviert"]) },
    derive: function (w) { return (w & (0x100000 | 0x200000)) !== 0 ? 1 : 0 },
    build: function (w, pos) { return (w & ~(0x100000 | 0x200000)) | (pos === 1 ? 0x100000 : 0) }
}
defs[M.FilterDeckelschalterEBF] = {
    group: "filter", word: "filter", slot: "writeFilterSettings", kind: Single,
    rows: function () { return keyRows(["DeckelschalterAktiviert", "DeckelschalterDeaktiviert"]) },
    derive: function (w) { return (w & 0x200000) !== 0 ? 0 : 1 },
    build: function (w, pos) {
        return pos === 0 ? ((w | 0x200000) & ~0x100000) : ((w & ~0x200000) | 0x100000)
    }
}

// ---- controller settings word ----
defs[M.AllgemeinSprache] = {
    group: "kvt", word: "kvt", slot: "writeKVTSettings", kind: Single,
    rows: function () { return [t("Deutsch"), t("English")] },
    derive: function (w) { return (w & 0xF) === 1 ? 0 : 1 },
    build: function (w, pos) { return (w & ~0xF) | (pos === 1 ? 2 : 1) }
}
var kvtOnOff = [
    [M.AllgemeinAutoZeit, 0x1000, 0],
    [M.AllgemeinAlarmKeineFuetterung, 0x10000, 1],
    [M.AllgemeinAlarmSensorReinigen, 0x20000, 0],
    [M.AllgemeinAlarmTaglTest, 0x40000, 0],
    [M.AllgemeinBacklightAus, 0x100000, 1],
    [M.AllgemeinAlarmAbbruchSensorReg, 0x80000, 0],
    [M.AllgemeinAlarmSensorFreezingOff, 0x200000, 1]
]
for (i = 0; i < kvtOnOff.length; ++i)
    defs[kvtOnOff[i][0]] = onOff("kvt", "kvt", "writeKVTSettings", activeRows(), kvtOnOff[i][1], kvtOnOff[i][2])

// ---- interface of the editor ----

function mode(m) { return Modes.lookup(defs, m) }

function modeCount() {
    var n = 0
    for (var key in defs)
        ++n
    return n
}

function modeList() { return Modes.listOf(defs) }

// ctx: { deviceType, fw, sensorID (of the regulating sensor), sensorType (sensor_ID
// of the current sensor), w1, w2 (output words at start) }.
function rows(m, ctx) {
    var d = mode(m)
    return d === null ? [] : d.rows(ctx)
}

function emptyMarks() {
    var marks = []
    for (var i = 0; i < MaxMarks; ++i)
        marks.push(false)
    return marks
}

// The word a mode edits, taken from the group's source
// ({ w1, w2, w3, mask, unitText } for outputs, { sensor }, { filter }, { kvt }).
function wordOf(m, src) {
    var d = mode(m)
    return d === null ? 0 : src[d.word]
}

// Marks after a tap on row `index`.
function tap(m, marks, index) {
    var d = mode(m)
    var out = marks.slice()
    if (d === null || index < 0 || index >= MaxMarks)
        return out
    if (d.kind === Single) {
        out = emptyMarks()
        out[index] = true
    } else if (d.kind === SeveralNoneRow) {
        if (index === 0) {
            out = emptyMarks()
            out[0] = true
        } else {
            out[index] = !out[index]
            out[0] = false
        }
    } else {
        out[index] = !out[index]
    }
    return out
}

// Marks after the word arrived (again) from the device.
function derive(m, marks, word) {
    var d = mode(m)
    if (d === null)
        return marks.slice()
    if (d.kind === Single) {
        var pos = d.derive(word)
        return pos < 0 ? marks.slice() : tap(m, marks, pos)
    }
    var out = emptyMarks()
    if (d.kind === SeveralNoneRow) {
        for (var i = 1; i < d.bits.length; ++i)
            out[i] = (word & d.bits[i]) !== 0
        out[0] = (word & d.field) === 0
    } else {
        for (i = 0; i < d.bits.length; ++i)
            out[i] = (word & d.bits[i]) !== 0
    }
    return out
}

function markedPosition(marks) {
    for (var i = 0; i < marks.length; ++i)
        if (marks[i])
            return i
    return -1
}

// The write of a save: { slot, value, storesMask } with the whole new word.
function save(m, marks, word) {
    var d = mode(m)
    if (d === null)
        return null
    var value = d.kind === Single ? d.build(word, markedPosition(marks)) : d.build(word, marks)
    return { slot: d.slot, value: value | 0, storesMask: d.storesMask === true }
}
