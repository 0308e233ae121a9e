.pragma library
.import "EditorModes.js" as Modes

// Rules of the time editor and its ring picker: how the display texts of the shell's
// records are read into hours, minutes and seconds, the rings each mode shows, its
// start values, and the controller call of a save with the conversion into the unit
// the device keeps (minutes of the day, minutes, seconds).

var M = Modes.M

var SecondsPauseMax = 8191        // a pause in seconds has 13 bits
var RunTimeMax = 65535            // run-in and run-on have 16 bits each
var LastMinuteOfDay = 23 * 60 + 59
var FirstSecondsFirmware = 154    // firmware that knows seconds-based pauses

function trunc(x) { return x < 0 ? Math.ceil(x) : Math.floor(x) }

function num(part) {
    var s = String(part).trim()
    if (!/^-?\d+$/.test(s))
        return 0
    return parseInt(s, 10)
}

function upToBlank(text) { return String(text).split(" ")[0] }

// "hh:mm Uhr", also the until-time "hh:mm h:m".
function timeOfDay(text) {
    var s = String(text)
    var colon = s.indexOf(":")
    if (colon < 0)
        return { h: 0, m: 0, s: 0 }
    return { h: num(s.substring(0, colon)), m: num(upToBlank(s.substring(colon + 1))), s: 0 }
}

// "hh:mm:ss h:m:s" (minute-based pauses "hh:mm:00 h:m:s").
function duration(text) {
    var s = upToBlank(text)
    var first = s.indexOf(":")
    var last = s.lastIndexOf(":")
    if (first < 0)
        return { h: 0, m: 0, s: 0 }
    return { h: num(s.substring(0, first)), m: num(s.substring(first + 1, last)), s: num(s.substring(last + 1)) }
}

// "mm:ss m:s".
function shortDuration(text) {
    var s = String(text)
    var colon = s.indexOf(":")
    if (colon < 0)
        return { h: 0, m: 0, s: 0 }
    return { h: 0, m: num(s.substring(0, colon)), s: num(upToBlank(s.substring(colon + 1))) }
}

function isShortForm(text) {
    var s = String(text).trim()
    return s.length >= 4 && s.substring(s.length - 4) === " m:s" && upToBlank(s).split(":").length === 2
}

function secondsOf(t) { return t.h * 3600 + t.m * 60 + t.s }
function minutesOf(t) { return t.h * 60 + t.m }

// A time of day never beyond 23:59 (the rings reach 24 h and 60 min).
function minuteOfDay(h, m) {
    var v = h * 60 + m
    return v > LastMinuteOfDay ? LastMinuteOfDay : (v < 0 ? 0 : v)
}

// A pause read from the device: seconds dropped on firmware without seconds pauses.
function loadedPause(text, fw) {
    var p = duration(text)
    if (fw < FirstSecondsFirmware)
        p.s = 0
    return p
}

// A pause is written in seconds when it has at most 2 hours, some seconds, the
// firmware knows the form and the seconds fit its 13 bits; in minutes otherwise.
function pauseInSeconds(t, fw) {
    return t.h <= 2 && t.s > 0 && fw >= FirstSecondsFirmware && secondsOf(t) <= SecondsPauseMax
}

function runTime(seconds) { return seconds > RunTimeMax ? RunTimeMax : seconds }

// ---- what a save may not send as shown ----
// Each names the editor's status line that says why the save sends nothing ("" when it
// may): the rings reach values the device cannot keep, and the save would otherwise
// send another time than the one shown.

// A time of day the rings show beyond 23:59 (24:00, 23:60).
function timeOfDayRefusal(t) {
    return t.h * 60 + t.m > LastMinuteOfDay ? "timeOfDay" : ""
}

// A pause with seconds that goes in whole minutes (beyond 2:16:31): its seconds would be
// dropped.
function pauseRefusal(t, st, fw) {
    return t.s > 0 && !pauseInSeconds(t, fw) ? "pauseSeconds" : ""
}

// A run-in or run-on beyond its 16 bits of seconds (18:12:15).
function runTimeRefusal(t) {
    return secondsOf(t) > RunTimeMax ? "runTimeTooLong" : ""
}

// ---- the modes ----
// rings: which rings besides the minutes ring are on; hours "off" also sets the hours to 0.
// load(rec, fw) -> { h, m, s, zeit2, pause } from the record; start: fixed start values.

var defs = {}
function def(m, d) { defs[m] = d }
function rings(hours, seconds) { return { hours: hours, seconds: seconds } }

def(M.AllgemeinAlarmTaglTestUhrzeit, { getter: "getDeviceSettings", source: "kvt", title: "UhrzeitTestAlarm",
    caption: "Speichern", rings: rings(true, false), refuse: timeOfDayRefusal,
    load: function (r) { var v = r.AlarmTestUhrzeit; return { h: (v >> 8) & 0xFF, m: v & 0xFF, s: 0 } },
    save: function (t) {
        var v = minuteOfDay(t.h, t.m)
        return [{ slot: "writeTestAlarmUhrzeit", args: [trunc(v / 60) * 256 + v % 60] }]
    } })
def(M.AktorRegelungsstartzeit, { getter: "getAktorInfos", source: "aktor", title: "Regelungsstartzeit",
    caption: "Speichern", rings: rings(true, false), refuse: timeOfDayRefusal,
    load: function (r) { var t = timeOfDay(r.aktorstartzeit); t.zeit2 = minutesOf(timeOfDay(r.aktorstopzeit)); return t },
    save: function (t, st) { return [{ slot: "writeAktorRegelungStartStop", args: [minuteOfDay(t.h, t.m), st.zeit2] }] } })
def(M.AktorRegelungsstopzeit, { getter: "getAktorInfos", source: "aktor", title: "Regelungsendzeit",
    caption: "Speichern", rings: rings(true, false), refuse: timeOfDayRefusal,
    load: function (r) { var t = timeOfDay(r.aktorstopzeit); t.zeit2 = minutesOf(timeOfDay(r.aktorstartzeit)); return t },
    save: function (t, st) { return [{ slot: "writeAktorRegelungStartStop", args: [st.zeit2, minuteOfDay(t.h, t.m)] }] } })
// The pause of a regulation: in minutes, or for an output in set-point mode (whose
// pause text has the short form) in seconds, as the set-point pause editor writes it.
def(M.AktorPausenzeit, { getter: "getAktorInfos", source: "aktor", title: "Pausenzeit",
    caption: "Speichern", rings: rings(true, false),
    refuse: function (t, st) { return st.setPoint && t.h > 0 ? "setPointPauseHours" : "" },
    load: function (r, fw) {
        var t
        if (isShortForm(r.aktorregelungPause)) {
            t = shortDuration(r.aktorregelungPause)
            t.setPoint = true
        } else {
            t = loadedPause(r.aktorregelungPause, fw)
        }
        t.zeit2 = secondsOf(duration(r.aktorregelungDauer))
        return t
    },
    save: function (t, st) {
        var pause = st.setPoint ? t.m * 60 + t.s : minutesOf(t)
        return [{ slot: "writeAktorRegelungPauseDauer", args: [pause, st.zeit2] }]
    } })
def(M.AktorPausenzeitSollwert, { getter: "getAktorInfos", source: "aktor", title: "Pausenzeit",
    caption: "Speichern", rings: rings(false, true),
    load: function (r) { var t = shortDuration(r.aktorregelungPause); t.zeit2 = secondsOf(duration(r.aktorregelungDauer)); return t },
    save: function (t, st) { return [{ slot: "writeAktorRegelungPauseDauer", args: [t.m * 60 + t.s, st.zeit2] }] } })
def(M.AktorMaxDauer, { getter: "getAktorInfos", source: "aktor", title: "MaxDauer",
    caption: "Speichern", rings: rings(true, true),
    load: function (r) {
        var t = duration(r.aktorregelungDauer)
        t.zeit2 = isShortForm(r.aktorregelungPause) ? secondsOf(shortDuration(r.aktorregelungPause))
                                                    : minutesOf(duration(r.aktorregelungPause))
        return t
    },
    save: function (t, st) { return [{ slot: "writeAktorRegelungPauseDauer", args: [st.zeit2, secondsOf(t)] }] } })
def(M.AktorAlarmSensorLaufzeit, { getter: "getAktorInfos", source: "aktor", title: "AlarmAktorLaufzeit",
    caption: "Speichern", rings: rings(true, true),
    load: function (r) {
        var v = typeof r.aktorgP_Reg2 === "number" ? r.aktorgP_Reg2 : 0
        return { h: trunc(v / 3600), m: trunc(v / 60) % 60, s: v % 60 }
    },
    save: function (t) { return [{ slot: "writeFeederTableReg2", args: [secondsOf(t)] }] } })
def(M.Anlaufdauer, { getter: "getAktorInfos", source: "aktor", title: "Anlaufdauer",
    caption: "Speichern", rings: rings(false, true),
    load: function (r) { return shortDuration(r.aktorrampendauer) },
    save: function (t) { return [{ slot: "writeAktorAnlaufdauer", args: [t.m * 60 + t.s] }] } })
def(M.Intervallzeit, { getter: "getAktorInfos", source: "aktor", title: "IntervallPeriode",
    caption: "Speichern", rings: rings(true, "fw"), refuse: pauseRefusal,
    load: function (r, fw) { var t = loadedPause(r.aktorintervallPause, fw); t.zeit2 = secondsOf(duration(r.aktorintervallDauer)); return t },
    save: function (t, st, fw) {
        if (pauseInSeconds(t, fw))
            return [{ slot: "writeAktorRegelungIntervallPauseSekundenDauer", args: [secondsOf(t), st.zeit2] }]
        return [{ slot: "writeAktorRegelungIntervallPauseDauer", args: [minutesOf(t), st.zeit2] }]
    } })
def(M.Intervalldauer, { getter: "getAktorInfos", source: "aktor", title: "Dauer",
    caption: "Speichern", rings: rings(true, true),
    load: function (r, fw) { var t = duration(r.aktorintervallDauer); t.pause = loadedPause(r.aktorintervallPause, fw); return t },
    save: function (t, st, fw) {
        if (pauseInSeconds(st.pause, fw))
            return [{ slot: "writeAktorRegelungIntervallPauseSekundenDauer", args: [secondsOf(st.pause), secondsOf(t)] }]
        return [{ slot: "writeAktorRegelungIntervallPauseDauer", args: [minutesOf(st.pause), secondsOf(t)] }]
    } })
def(M.Vorlaufzeit, { getter: "getAktorInfos", source: "aktor", title: "Vorlaufzeit",
    caption: "Speichern", rings: rings(true, true), refuse: runTimeRefusal,
    load: function (r) { var t = duration(r.aktorvorlaufzeit); t.zeit2 = secondsOf(duration(r.aktornachlaufzeit)); return t },
    save: function (t, st) { return [{ slot: "writeAktorRegelungVorlaufNachlauf", args: [runTime(secondsOf(t)), st.zeit2] }] } })
def(M.Nachlaufzeit, { getter: "getAktorInfos", source: "aktor", title: "Nachlaufzeit",
    caption: "Speichern", rings: rings(true, true), refuse: runTimeRefusal,
    load: function (r) { var t = duration(r.aktornachlaufzeit); t.zeit2 = secondsOf(duration(r.aktorvorlaufzeit)); return t },
    save: function (t, st) { return [{ slot: "writeAktorRegelungVorlaufNachlauf", args: [st.zeit2, runTime(secondsOf(t))] }] } })
def(M.AktorAlarmDelay, { getter: "getAktorInfos", source: "aktor", title: "AlarmDelay",
    caption: "Speichern", rings: rings(false, true),
    load: function (r) { return shortDuration(r.aktorAlarmDelay) },
    save: function (t) { return [{ slot: "writeAktorAlarmDelay", args: [t.m * 60 + t.s] }] } })

function phaseModes(n) {
    var phase = n - 1
    var base = M.MultiIntervallStartP1 + 4 * phase
    def(base, { getter: "getAktorInfos", source: "aktor", title: "Startzeit", caption: "Speichern", rings: rings(true, false),
        refuse: timeOfDayRefusal,
        load: function (r) { var t = timeOfDay(r["aktormultiStart" + n]); t.zeit2 = minutesOf(timeOfDay(r["aktormultiStop" + n])); return t },
        save: function (t, st) { return [{ slot: "writeAktorMultiStartStop", args: [minuteOfDay(t.h, t.m), st.zeit2, phase] }] } })
    def(base + 1, { getter: "getAktorInfos", source: "aktor", title: "Stopzeit", caption: "Speichern", rings: rings(true, false),
        refuse: timeOfDayRefusal,
        load: function (r) { var t = timeOfDay(r["aktormultiStop" + n]); t.zeit2 = minutesOf(timeOfDay(r["aktormultiStart" + n])); return t },
        save: function (t, st) { return [{ slot: "writeAktorMultiStartStop", args: [st.zeit2, minuteOfDay(t.h, t.m), phase] }] } })
    def(base + 2, { getter: "getAktorInfos", source: "aktor", title: "Intervall", caption: "Speichern", rings: rings(true, "fw"),
        refuse: pauseRefusal,
        load: function (r, fw) { var t = loadedPause(r["aktormultiPause" + n], fw); t.zeit2 = secondsOf(duration(r["aktormultiDauer" + n])); return t },
        save: function (t, st, fw) {
            if (pauseInSeconds(t, fw))
                return [{ slot: "writeAktorMultiPauseSekundenDauer", args: [secondsOf(t), st.zeit2, phase] }]
            return [{ slot: "writeAktorMultiPauseDauer", args: [minutesOf(t), st.zeit2, phase] }]
        } })
    def(base + 3, { getter: "getAktorInfos", source: "aktor", title: "Dauer", caption: "Speichern", rings: rings(true, true),
        load: function (r, fw) { var t = duration(r["aktormultiDauer" + n]); t.pause = loadedPause(r["aktormultiPause" + n], fw); return t },
        save: function (t, st, fw) {
            if (pauseInSeconds(st.pause, fw))
                return [{ slot: "writeAktorMultiPauseSekundenDauer", args: [secondsOf(st.pause), secondsOf(t), phase] }]
            return [{ slot: "writeAktorMultiPauseDauer", args: [minutesOf(st.pause), secondsOf(t), phase] }]
        } })
}
for (var n = 1; n <= 4; ++n)
    phaseModes(n)

def(M.SensorAlarmBisTemp, { getter: "getSensorInfos", source: "sensor", title: "TemporaererAlarm",
    caption: "Aktivieren", rings: rings(true, false), start: { h: 0, m: 5, s: 0 }, loadsAfterStart: true,
    load: function (r) { return timeOfDay(r.sensorSchwelleBisTemp) },
    save: function (t) { return [{ slot: "on_setTempAlarmschwelleBis", args: [String(minutesOf(t))] }] } })
def(M.SensorAlarmBisTemperaturTemp, { getter: "getSensorInfos", source: "sensor", title: "TemporaererAlarm",
    caption: "Aktivieren", rings: rings(true, false), start: { h: 0, m: 5, s: 0 }, loadsAfterStart: true,
    load: function (r) { return timeOfDay(r.sensorTemperaturBisTemp) },
    save: function (t) { return [{ slot: "on_setTempAlarmschwelleBisTemp", args: [String(minutesOf(t))] }] } })
def(M.SensorAlarmDelay, { getter: "getSensorInfos", source: "sensor", title: "AlarmDelay",
    caption: "Speichern", rings: rings(false, true),
    load: function (r) { return shortDuration(r.sensorAlarmDelay) },
    save: function (t) { return [{ slot: "writeSensorAlarmDelay", args: [t.m * 60 + t.s] }] } })

function actionMode(m, getter, title, caption, start, slot, extra) {
    var d = { getter: getter, source: "none", title: title, caption: caption, rings: rings(true, true), start: start,
              save: function (t) { return [{ slot: slot, args: [String(secondsOf(t))] }] } }
    for (var key in extra)
        d[key] = extra[key]
    def(m, d)
}
var oneMinute = { h: 0, m: 1, s: 0 }
var halfHour = { h: 0, m: 30, s: 0 }
actionMode(M.ManuellEin, "", "Einschaltdauer", "AusgangEinschalten", oneMinute, "on_AktorEinFuer_pushButton_clicked", {})
actionMode(M.ManuellAus, "getAktorInfos", "Ausschaltdauer", "AusgangAusschalten", oneMinute, "on_AktorAusFuer_pushButton_clicked", {})
// one pause per feeder output of the shown device: the save counts the fate of each
actionMode(M.FeederAusFuer, "getAktorInfos", "Pausenzeit", "FutterautomatenPausieren", halfHour, "on_FeederAusFuer_pushButton_clicked",
           { countsFates: true })
actionMode(M.AlleFeederAusFuer, "getAktorInfos", "Pausenzeit", "FutterautomatenPausieren", halfHour,
           "on_AlleFeederAusFuer_pushButton_clicked", { opensAllFeedersNotice: true })
actionMode(M.AlarmAusFuer, "getAktorInfos", "Pausenzeit", "AlarmPausierenFuer", halfHour, "on_AlarmAusFuer_pushButton_clicked", {})
def(M.RecordingTimeTumbler, { getter: "", source: "none", title: "Aufzeichnungsintervall", caption: "AufzeichnenStarten",
    rings: rings(true, true), start: { h: 0, m: 5, s: 0 }, recording: true,
    save: function (t, st) {
        var seconds = secondsOf(t)
        return seconds > 0 ? [{ slot: "startRecording", args: [st.folder, seconds] }] : null
    } })

// ---- interface of the editor ----

// Any mode the table does not list behaves as the manual switch-on.
function mode(m) {
    var d = defs[m]
    return d === undefined ? defs[M.ManuellEin] : d
}

function isListed(m) { return defs[m] !== undefined }

function modeList() { return Modes.listOf(defs) }

// Rings shown: { hours, seconds } for the device's firmware.
function ringsFor(m, fw) {
    var r = mode(m).rings
    return { hours: r.hours, seconds: r.seconds === "fw" ? fw >= FirstSecondsFirmware : r.seconds }
}

// Values at start before any load: the table's start values, else 0:00:00.
function startValues(m) {
    var s = mode(m).start
    return s === undefined ? null : { h: s.h, m: s.m, s: s.s }
}

// Whether a load source feeds this mode: "aktor", "sensor", "kvt" or "none".
function source(m) { return mode(m).source }

// Values from a load. r: the record (or the device settings arguments for "kvt").
// Rings that are off hold 0 hours; the seconds of a mode without seconds ring are 0.
function load(m, r, fw) {
    var d = mode(m)
    if (d.load === undefined)
        return null
    var t = d.load(r, fw)
    var rg = ringsFor(m, fw)
    if (!rg.hours)
        t.h = 0
    return t
}

// Why a save of the rings' values sends nothing (the status line's name), or "" when
// it may. Takes the values as the save does (the hours of a mode without hours ring
// are 0).
function refusal(m, t, st, fw) {
    var d = mode(m)
    if (d.refuse === undefined)
        return ""
    var r = { h: Math.round(t.h), m: Math.round(t.m), s: Math.round(t.s) }
    if (!ringsFor(m, fw).hours)
        r.h = 0
    return d.refuse(r, st === undefined || st === null ? {} : st, fw)
}

// The calls of a save: list of { slot, args }, null when nothing is to be sent.
// t: { h, m, s } of the rings; st: the loaded state (zeit2, pause, setPoint) and
// folder (recording).
function save(m, t, st, fw) {
    var r = { h: Math.round(t.h), m: Math.round(t.m), s: Math.round(t.s) }
    var rg = ringsFor(m, fw)
    if (!rg.hours)
        r.h = 0
    return mode(m).save(r, st === undefined || st === null ? {} : st, fw)
}

// ---- the ring picker ----

function pad2(v) {
    v = Math.round(v)
    return v < 10 && v >= 0 ? "0" + v : String(v)
}

function valueText(h, m, s) { return pad2(h) + ":" + pad2(m) + ":" + pad2(s) }

// Fraction of a full turn (clockwise from the top) at which a ring shows `value`.
// unit 1: 60 steps a turn; unit 0: a turn covers the range.
function knobFraction(value, unit, minimumValue, maximumValue) {
    if (unit === 1)
        return (value % 60) / 60
    var range = maximumValue - minimumValue
    return range === 0 ? 0 : (value - minimumValue) / range
}

// Fraction of a full turn of the direction (dx, dy) from the centre (y downwards).
function fractionOf(dx, dy) {
    var a = Math.atan2(dx, -dy) / (2 * Math.PI)
    return a < 0 ? a + 1 : a
}

// Fraction of a turn at which the pointer (x, y) stands on a ring item of width w, the
// press offset from the knob's centre (offsetX, offsetY) taken off; -1 at the centre.
// The direction is taken from the ring's true centre, not a whole-pixel one: on a ring
// of odd or fractional width a rounded centre tilts every direction by up to half a
// pixel, and the left side then reads one step low (44 for 9 o'clock).
function pointerFraction(x, y, offsetX, offsetY, w) {
    var c = w / 2
    var dx = x - offsetX - c
    var dy = y - offsetY - c
    if (dx === 0 && dy === 0)
        return -1
    return fractionOf(dx, dy)
}

// Ring value at fraction f of a turn.
function valueAt(f, unit, minimumValue, maximumValue) {
    if (unit === 1) {
        var v = Math.floor(60 * f)
        return v < minimumValue ? minimumValue : (v > maximumValue ? maximumValue : v)
    }
    return Math.floor(minimumValue + f * (maximumValue - minimumValue))
}

// Knob centre for fraction f on a ring item of width w with knob diameter k.
function knobCentre(f, w, k) {
    var r = (w - k) / 2
    return { x: w / 2 + r * Math.sin(2 * Math.PI * f), y: w / 2 - r * Math.cos(2 * Math.PI * f) }
}

// Whether a press at distance `dist` from the centre lies in a ring's touch band.
function inBand(dist, w, k) {
    return dist > w / 2 - k && dist < w / 2
}
