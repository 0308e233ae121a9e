.pragma library
.import "EditorModes.js" as Modes
.import "../shell/DispatchLists.js" as Labels

// Rules of the option-list editor: for every mode the label list its rows come from
// (a list of shell/DispatchLists.js, the lists the text tests walk), the settings word it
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

// A row of the editor from an entry of a label list: a text key ("str_Modus") gives
// { key: "Modus" }, a fixed text { text }, a joined entry ([key, separator, key, ...])
// { keys, sep }.
function rowOf(entry) {
    if (Array.isArray(entry)) {
        var keys = []
        var sep = " "
        for (var i = 0; i < entry.length; ++i) {
            if (i % 2 === 0)
                keys.push(String(entry[i]).substring(4))
            else
                sep = entry[i]
        }
        return { keys: keys, sep: sep }
    }
    if (entry.indexOf("str_") === 0)
        return { key: entry.substring(4) }
    return { text: entry }
}

function range(from, count) {
    var r = []
    for (var i = 0; i < count; ++i)
        r.push(from + i)
    return r
}

// Sensor-slot rows: slot i + 1 at position i, as many as the device type has slots.
function sensorSlotPicks(ctx) {
    var n = 1
    switch (ctx.deviceType) {
    case Tako: n = 2; break
    case RuskaV1: n = 4; break
    case LumbaV1: case FilterCtrlV1: case FilterCtrlHydreloV1: n = 3; break
    case ZentaV1: n = 6; break
    }
    return range(0, n)
}

// Output-coupling rows: the stored number is the row position + 1. The list holds
// outputs 1 to 6, then sockets 1 to 3.
function couplingPicks(ctx) {
    var d = ctx.deviceType
    var picks = [0, 1]
    var threeOutputs = d === LumbaV1 || d === FilterCtrlV1 || d === FilterCtrlHydreloV1 || d === ZentaV1
    if (threeOutputs || d === VimoV1)
        picks.push(2)
    if (d === ZentaV1)
        picks.push(3, 4, 5)
    if (threeOutputs)
        picks.push(6, 7, 8)
    return picks
}

// Unit list of a sensor output, by the type of the sensor it passes on.
function sensorOutUnitList(sensorID) {
    switch (sensorID) {
    case 10: return "optionSensorOutOxygen"
    case 21: return "optionSensorOutPh"
    case 31: return "optionSensorOutRedox"
    case 56: case 58: case 57: case 55: return "optionSensorOutMicroSiemens"
    case 59: case 54: return "optionSensorOutMilliSiemens"
    case 65: return "optionSensorOutHumidity"
    case 41: case 42: case 43: case 44: case 45: case 46: return "optionSensorOutTemperature"
    case 3: case 2: case 4: return "optionSensorOutLevel"
    case 5: return "optionSensorOutPressure"
    case 8: return "optionSensorOutTurbidity"
    }
    return "optionSensorOutNone"
}

function sensorAlarmUnitList(sensorType) {
    if (sensorType === 3 || sensorType === 2 || sensorType === 4)
        return "optionSensorAlarmEinheitLevel"
    if (sensorType === 6 || sensorType === 61)
        return "optionSensorAlarmEinheitFlow"
    return "optionSensorAlarmEinheit"
}

// A feeder whose word 2 has daily feeding.
function isDailyFeeder(w1, w2) {
    return (w1 & 0xFF) === 5 && (w2 & 0x80000) !== 0
}

// One flag, two rows (the label list `list`): `setRow` stands for the flag set, the
// other row for it clear.
function onOff(group, word, slot, list, flag, setRow) {
    return {
        group: group, word: word, slot: slot, kind: Single, list: list,
        derive: function (w) { return (w & flag) !== 0 ? setRow : 1 - setRow },
        build: function (w, pos) { return pos === setRow ? (w | flag) : (w & ~flag) }
    }
}


var defs = {}

// ---- output settings word 1 ----
defs[M.AktorFunktion] = {
    group: "aktor", word: "w1", slot: "writeAktorSettings1", kind: Single,
    list: "optionAktorFunktion",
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
    list: "optionAktorExtraFunktion",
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
    list: "optionRegelungNach",
    derive: function (w) { var p = (w >> 16) & 0xF; return p <= 11 ? p : -1 },
    build: function (w, pos) { return (w & ~0xF0000) | (Math.max(pos, 0) << 16) }
}
defs[M.RegelungMitSteckplatz] = {
    group: "aktor", word: "w1", slot: "writeAktorSettings1", kind: Single,
    list: "optionSensorSlots",
    picks: sensorSlotPicks,
    derive: function (w) { var s = (w >> 20) & 0xF; return s <= 5 ? s : -1 },
    build: function (w, pos) { return (w & ~0xF00000) | (Math.max(pos, 0) << 20) }
}
defs[M.RegelungMitAktorSteckplatz] = {
    group: "aktor", word: "w1", slot: "writeAktorSettings1", kind: Single,
    list: "optionOutputCoupling",
    picks: couplingPicks,
    derive: function (w) { var n = (w >> 24) & 0xF; return n >= 1 && n <= 9 ? n - 1 : -1 },
    build: function (w, pos) { return (w & ~0xF000000) | (pos >= 0 ? (pos + 1) << 24 : 0) }
}

// ---- output settings word 2, value fields ----
var couplingFlags = [0, 0x1, 0x2, 0x4, 0x8]
defs[M.AusgangKopplung] = {
    group: "aktor", word: "w2", slot: "writeAktorSettings2", kind: Single,
    list: "optionAusgangKopplung",
    derive: function (w) {
        for (var i = 1; i < couplingFlags.length; ++i)
            if ((w & couplingFlags[i]) !== 0)
                return i
        return 0
    },
    build: function (w, pos) { return (w & ~0xF) | (pos > 0 ? couplingFlags[pos] : 0) }
}
defs[M.AlarmKopplung] = onOff("aktor", "w2", "writeAktorSettings2", "optionAlarmKopplung", 0x200, 1)
var timeModeFlags = [0, 0x40, 0x80, 0x800, 0x400, 0x2000, 0x200000]
defs[M.ModusZeitregelung] = {
    group: "aktor", word: "w2", slot: "writeAktorSettings2", kind: Single,
    list: "optionModusZeitregelung",
    // the list holds both variants of the third row, and the feeder's extra row last
    picks: function (ctx) {
        return isDailyFeeder(ctx.w1, ctx.w2) ? [0, 1, 3, 4, 5, 6, 7] : [0, 1, 2, 4, 5, 6]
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
defs[M.Polaritaet] = onOff("aktor", "w2", "writeAktorSettings2", "optionPolaritaet", 0x20, 1)
defs[M.PolaritaetAlarmIn] = {
    group: "aktor", word: "w2", slot: "writeAktorSettings2", kind: Single,
    list: "optionPolaritaetAlarmIn",
    picks: function (ctx) { return ctx.fw > 168 ? [0, 1, 2] : [0, 1] },
    derive: function (w) { return (w & 0x4000000) !== 0 ? 2 : ((w & 0x10) !== 0 ? 1 : 0) },
    build: function (w, pos) {
        var v = w & ~(0x10 | 0x4000000)
        if (pos === 1) v |= 0x10
        if (pos === 2) v |= 0x4000000
        return v
    }
}
defs[M.AktorAlarmVerhalten] = onOff("aktor", "w2", "writeAktorSettings2", "optionAktorAlarmVerhalten", 0x10000000, 1)
defs[M.Modus24VOUT] = {
    group: "aktor", word: "w2", slot: "writeAktorSettings2", kind: Single,
    list: "optionModus24VOut",
    derive: function (w) { return (w & 0x20000000) !== 0 ? 2 : ((w & 0x8000000) !== 0 ? 1 : 0) },
    build: function (w, pos) {
        var v = w & ~(0x8000000 | 0x20000000)
        if (pos === 1) v |= 0x8000000
        if (pos === 2) v |= 0x20000000
        return v
    }
}
defs[M.AktorBeiSensorFehler] = onOff("aktor", "w2", "writeAktorSettings2",
    "optionAktorBeiSensorFehler",
    0x1000, 1)
defs[M.SensorOut_Einheitssignal] = {
    group: "aktor", word: "w2", slot: "writeAktorSettings2", kind: Single,
    list: "optionEinheitssignal",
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
    list: function (ctx) { return sensorOutUnitList(ctx.sensorID) },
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
    defs[w2Flags[i][0]] = onOff("aktor", "w2", "writeAktorSettings2", "optionOnOff", w2Flags[i][1], w2Flags[i][2])
defs[M.AktorSollwertModus] = {
    group: "aktor", word: "w2", slot: "writeAktorSettings2", kind: Single,
    list: "optionOnOff",
    derive: function (w) { return (w & 0x8000) !== 0 ? 0 : 1 },
    // Enabling the set-point mode also switches the pause off; disabling leaves the pause flag.
    build: function (w, pos) { return pos === 0 ? (w | 0x8000 | 0x1000000) : (w & ~0x8000) }
}

// ---- output settings word 3, alarm coupling, statistics unit ----
var dayBits = [0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40]
defs[M.AktorRegelungszeitTage] = {
    group: "aktor", word: "w3", slot: "writeAktorSettings3", kind: Weekdays,
    list: "optionWeekdays",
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
    list: "optionAlarmKopplungSteckplaetze",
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
    list: "optionAktorStatistikEinheit",
    derive: function (text) { var i = statisticUnits.indexOf(String(text)); return i > 0 ? i : 0 },
    build: function (w, pos) { return Math.max(pos, 0) }
}

// ---- sensor settings word ----
defs[M.SensorAlarmierungAktivieren] = onOff("sensor", "sensor", "writeSensorSettings", "optionOnOff", 0x2, 1)
defs[M.SensorAlarmEinheit] = {
    group: "sensor", word: "sensor", slot: "writeSensorSettings", kind: Single,
    loadsBeforeRows: true,
    list: function (ctx) { return sensorAlarmUnitList(ctx.sensorType) },
    derive: function (w) { return (w & 0x8) !== 0 ? 1 : 0 },
    build: function (w, pos) { return pos === 1 ? (w | 0x8) : (w & ~0x8) }
}
defs[M.SensorKorrekturModus] = onOff("sensor", "sensor", "writeSensorSettings",
    "optionSensorKorrekturModus", 0x4, 0)
defs[M.SensorKorrekturSteckplatz] = {
    group: "sensor", word: "sensor", slot: "writeSensorSettings", kind: Single,
    list: "optionSensorSlots",
    picks: sensorSlotPicks,
    derive: function (w) { var s = (w >> 4) & 0xF; return s >= 1 && s <= 6 ? s - 1 : -1 },
    build: function (w, pos) { return (w & ~0xF0) | (pos >= 0 ? (pos + 1) << 4 : 0) }
}

// ---- filter settings word 1 ----
var filterOnOff = [
    [M.FilterFunktion, "optionFilterFunktion", 0x1, 0],
    [M.FilterDynamicMode, "optionFilterDynamicMode", 0x20000, 0],
    [M.FilterEcoMode, "optionFilterEcoMode", 0x400, 0],
    [M.FilterTrockenlaufAnAus, "optionFilterTrockenlaufAnAus", 0x400000, 1],
    [M.FilterTrockenlaufGepumpt, "optionFilterTrockenlaufGepumpt", 0x800000, 0],
    [M.FilterZwangsreinigungAlarm, "optionFilterZwangsreinigungAlarm", 0x1000000, 0],
    [M.FilterWartungsIntervallAlarm, "optionFilterWartungsIntervallAlarm", 0x2000000, 0],
    [M.FilterErhoehteRAlarm, "optionFilterErhoehteRAlarm", 0x4000000, 0],
    [M.FilterNiedrigeRAlarm, "optionFilterNiedrigeRAlarm", 0x8000000, 0]
]
for (i = 0; i < filterOnOff.length; ++i)
    defs[filterOnOff[i][0]] = onOff("filter", "filter", "writeFilterSettings", filterOnOff[i][1],
                                    filterOnOff[i][2], filterOnOff[i][3])
defs[M.FilterModus] = {
    group: "filter", word: "filter", slot: "writeFilterSettings", kind: Single,
    list: "optionFilterModus",
    derive: function (w) { var m = w & 0xF0; return m === 0x10 ? 1 : (m === 0x20 ? 2 : 0) },
    build: function (w, pos) { return (w & ~0xF0) | (pos === 1 ? 0x10 : (pos === 2 ? 0x20 : 0)) }
}
defs[M.FilterDeckelschalterTF] = {
    group: "filter", word: "filter", slot: "writeFilterSettings", kind: Single,
    list: "optionFilterDeckelschalter",
    derive: function (w) { return (w & (0x100000 | 0x200000)) !== 0 ? 1 : 0 },
    build: function (w, pos) { return (w & ~(0x100000 | 0x200000)) | (pos === 1 ? 0x100000 : 0) }
}
defs[M.FilterDeckelschalterEBF] = {
    group: "filter", word: "filter", slot: "writeFilterSettings", kind: Single,
    list: "optionFilterDeckelschalter",
    derive: function (w) { return (w & 0x200000) !== 0 ? 0 : 1 },
    build: function (w, pos) {
        return pos === 0 ? ((w | 0x200000) & ~0x100000) : ((w & ~0x200000) | 0x100000)
    }
}

// ---- controller settings word ----
defs[M.AllgemeinSprache] = {
    group: "kvt", word: "kvt", slot: "writeKVTSettings", kind: Single,
    list: "optionAllgemeinSprache",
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
    defs[kvtOnOff[i][0]] = onOff("kvt", "kvt", "writeKVTSettings", "optionOnOff", kvtOnOff[i][1], kvtOnOff[i][2])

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
    return labelsOf(m, ctx).map(rowOf)
}

// The name of the label list (in shell/DispatchLists.js) whose entries the rows show,
// or "" for an unknown mode.
function listName(m, ctx) {
    var d = mode(m)
    if (d === null)
        return ""
    return typeof d.list === "function" ? d.list(ctx) : d.list
}

// The entries of that list that the rows show, in row order.
function labelsOf(m, ctx) {
    var d = mode(m)
    var list = Labels.lists[listName(m, ctx)]
    if (d === null || list === undefined)
        return []
    if (d.picks === undefined)
        return list.slice()
    return d.picks(ctx).map(function (i) { return list[i] })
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
