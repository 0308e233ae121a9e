import QtQuick
import QtTest
import "qrc:/editors/TimeRules.js" as Rules
import "qrc:/editors/EditorModes.js" as Modes

// The time editor's rules: text readings, rings per mode, loads and the calls a save
// makes, with the seconds-based pauses; and the ring picker's geometry.
TestCase {
    name: "EditorsTimeRules"

    readonly property var m: Modes.M

    function test_readings_data() {
        return [
            { tag: "time of day", f: Rules.timeOfDay, text: "06:30 Uhr", h: 6, m: 30, s: 0 },
            { tag: "duration", f: Rules.duration, text: "01:02:03 h:m:s", h: 1, m: 2, s: 3 },
            { tag: "minute-based duration", f: Rules.duration, text: "00:10:00 h:m:s", h: 0, m: 10, s: 0 },
            { tag: "short", f: Rules.shortDuration, text: "02:45 m:s", h: 0, m: 2, s: 45 },
            { tag: "until", f: Rules.timeOfDay, text: "17:05 h:m", h: 17, m: 5, s: 0 },
            { tag: "blank", f: Rules.duration, text: " ", h: 0, m: 0, s: 0 },
            { tag: "not numbers", f: Rules.duration, text: "aa:bb:cc h:m:s", h: 0, m: 0, s: 0 }
        ]
    }
    function test_readings(data) {
        var t = data.f(data.text)
        compare([t.h, t.m, t.s], [data.h, data.m, data.s])
    }

    function rec(fields) { return fields }

    // Load from the record, set the rings, save: the calls.
    function test_modes_data() {
        return [
            { tag: "start time", mode: m.AktorRegelungsstartzeit, fw: 200,
              rec: { aktorstartzeit: "06:30 Uhr", aktorstopzeit: "22:00 Uhr" },
              loaded: [6, 30, 0], set: [6, 30, 0], calls: [["writeAktorRegelungStartStop", [390, 1320]]] },
            { tag: "stop time keeps start", mode: m.AktorRegelungsstopzeit, fw: 200,
              rec: { aktorstartzeit: "06:30 Uhr", aktorstopzeit: "22:00 Uhr" },
              loaded: [22, 0, 0], set: [21, 15, 0], calls: [["writeAktorRegelungStartStop", [390, 1275]]] },
            { tag: "time of day at most 23:59", mode: m.AktorRegelungsstopzeit, fw: 200,
              rec: { aktorstartzeit: "06:30 Uhr", aktorstopzeit: "22:00 Uhr" },
              loaded: [22, 0, 0], set: [24, 0, 0], calls: [["writeAktorRegelungStartStop", [390, 1439]]] },
            { tag: "test alarm 7:05", mode: m.AllgemeinAlarmTaglTestUhrzeit, fw: 200,
              rec: { AlarmTestUhrzeit: 8 * 256 + 15 },
              loaded: [8, 15, 0], set: [7, 5, 0], calls: [["writeTestAlarmUhrzeit", [1797]]] },
            { tag: "test alarm 23:60 clamped", mode: m.AllgemeinAlarmTaglTestUhrzeit, fw: 200,
              rec: { AlarmTestUhrzeit: 0 },
              loaded: [0, 0, 0], set: [23, 60, 0], calls: [["writeTestAlarmUhrzeit", [23 * 256 + 59]]] },
            { tag: "interval pause fw 153 minutes", mode: m.Intervallzeit, fw: 153,
              rec: { aktorintervallPause: "00:02:30 h:m:s", aktorintervallDauer: "00:00:20 h:m:s" },
              loaded: [0, 2, 0], set: [0, 0, 30], calls: [["writeAktorRegelungIntervallPauseDauer", [0, 20]]] },
            { tag: "interval pause 30 s in seconds", mode: m.Intervallzeit, fw: 154,
              rec: { aktorintervallPause: "00:02:00 h:m:s", aktorintervallDauer: "00:00:20 h:m:s" },
              loaded: [0, 2, 0], set: [0, 0, 30], calls: [["writeAktorRegelungIntervallPauseSekundenDauer", [30, 20]]] },
            { tag: "interval pause 2 min in minutes", mode: m.Intervallzeit, fw: 154,
              rec: { aktorintervallPause: "00:00:30 h:m:s", aktorintervallDauer: "00:00:20 h:m:s" },
              loaded: [0, 0, 30], set: [0, 2, 0], calls: [["writeAktorRegelungIntervallPauseDauer", [2, 20]]] },
            { tag: "seconds pause never above 8191", mode: m.Intervallzeit, fw: 200,
              rec: { aktorintervallPause: "00:00:30 h:m:s", aktorintervallDauer: "00:00:20 h:m:s" },
              loaded: [0, 0, 30], set: [2, 60, 60], calls: [["writeAktorRegelungIntervallPauseDauer", [180, 20]]] },
            { tag: "seconds pause 8191 still seconds", mode: m.Intervallzeit, fw: 200,
              rec: { aktorintervallPause: "00:00:30 h:m:s", aktorintervallDauer: "00:00:20 h:m:s" },
              loaded: [0, 0, 30], set: [2, 16, 31], calls: [["writeAktorRegelungIntervallPauseSekundenDauer", [8191, 20]]] },
            { tag: "duration keeps 45 s pause", mode: m.Intervalldauer, fw: 200,
              rec: { aktorintervallPause: "00:00:45 h:m:s", aktorintervallDauer: "00:01:00 h:m:s" },
              loaded: [0, 1, 0], set: [0, 2, 0], calls: [["writeAktorRegelungIntervallPauseSekundenDauer", [45, 120]]] },
            { tag: "duration keeps 10 min pause", mode: m.Intervalldauer, fw: 200,
              rec: { aktorintervallPause: "00:10:00 h:m:s", aktorintervallDauer: "00:01:00 h:m:s" },
              loaded: [0, 1, 0], set: [0, 1, 30], calls: [["writeAktorRegelungIntervallPauseDauer", [10, 90]]] },
            { tag: "multi pause phase 3", mode: m.MultiIntervallzeitP3, fw: 200,
              rec: { aktormultiPause3: "00:05:00 h:m:s", aktormultiDauer3: "00:00:40 h:m:s" },
              loaded: [0, 5, 0], set: [0, 0, 50], calls: [["writeAktorMultiPauseSekundenDauer", [50, 40, 2]]] },
            { tag: "multi duration phase 4", mode: m.MultiIntervalldauerP4, fw: 100,
              rec: { aktormultiPause4: "00:05:07 h:m:s", aktormultiDauer4: "00:00:40 h:m:s" },
              loaded: [0, 0, 40], set: [0, 1, 0], calls: [["writeAktorMultiPauseDauer", [5, 60, 3]]] },
            { tag: "multi start phase 1", mode: m.MultiIntervallStartP1, fw: 200,
              rec: { aktormultiStart1: "08:00 Uhr", aktormultiStop1: "09:30 Uhr" },
              loaded: [8, 0, 0], set: [8, 15, 0], calls: [["writeAktorMultiStartStop", [495, 570, 0]]] },
            { tag: "set-point pause no hours", mode: m.AktorPausenzeitSollwert, fw: 200,
              rec: { aktorregelungPause: "02:30 m:s", aktorregelungDauer: "00:10:00 h:m:s" },
              loaded: [0, 2, 30], set: [5, 3, 15], calls: [["writeAktorRegelungPauseDauer", [195, 600]]] },
            { tag: "pause minutes", mode: m.AktorPausenzeit, fw: 150,
              rec: { aktorregelungPause: "01:20:00 h:m:s", aktorregelungDauer: "00:10:00 h:m:s" },
              loaded: [1, 20, 0], set: [1, 30, 0], calls: [["writeAktorRegelungPauseDauer", [90, 600]]] },
            { tag: "max duration keeps set-point pause", mode: m.AktorMaxDauer, fw: 200,
              rec: { aktorregelungPause: "02:30 m:s", aktorregelungDauer: "00:10:00 h:m:s" },
              loaded: [0, 10, 0], set: [0, 20, 0], calls: [["writeAktorRegelungPauseDauer", [150, 1200]]] },
            { tag: "run-in at most 65535", mode: m.Vorlaufzeit, fw: 200,
              rec: { aktorvorlaufzeit: "00:00:10 h:m:s", aktornachlaufzeit: "00:01:00 h:m:s" },
              loaded: [0, 0, 10], set: [24, 0, 0], calls: [["writeAktorRegelungVorlaufNachlauf", [65535, 60]]] },
            { tag: "run-on keeps run-in", mode: m.Nachlaufzeit, fw: 200,
              rec: { aktorvorlaufzeit: "00:00:10 h:m:s", aktornachlaufzeit: "00:01:00 h:m:s" },
              loaded: [0, 1, 0], set: [0, 2, 5], calls: [["writeAktorRegelungVorlaufNachlauf", [10, 125]]] },
            { tag: "output alarm delay", mode: m.AktorAlarmDelay, fw: 200,
              rec: { aktorAlarmDelay: "1:30" },
              loaded: [0, 1, 30], set: [0, 2, 0], calls: [["writeAktorAlarmDelay", [120]]] },
            { tag: "sensor alarm delay", mode: m.SensorAlarmDelay, fw: 200,
              rec: { sensorAlarmDelay: "00:45 m:s" },
              loaded: [0, 0, 45], set: [0, 1, 45], calls: [["writeSensorAlarmDelay", [105]]] },
            { tag: "run-time alarm", mode: m.AktorAlarmSensorLaufzeit, fw: 200,
              rec: { aktorgP_Reg2: 3725 },
              loaded: [1, 2, 5], set: [1, 2, 5], calls: [["writeFeederTableReg2", [3725]]] },
            { tag: "start-up time", mode: m.Anlaufdauer, fw: 200,
              rec: { aktorrampendauer: "00:20 m:s" },
              loaded: [0, 0, 20], set: [0, 1, 0], calls: [["writeAktorAnlaufdauer", [60]]] }
        ]
    }
    function test_modes(data) {
        var t = Rules.load(data.mode, data.rec, data.fw)
        compare([t.h, t.m, t.s], data.loaded)
        var calls = Rules.save(data.mode, { h: data.set[0], m: data.set[1], s: data.set[2] }, t, data.fw)
        compare(calls.length, data.calls.length)
        for (var i = 0; i < calls.length; ++i) {
            compare(calls[i].slot, data.calls[i][0])
            compare(calls[i].args, data.calls[i][1])
        }
    }

    function test_rings_data() {
        return [
            { tag: "interval fw 153", mode: m.Intervallzeit, fw: 153, hours: true, seconds: false },
            { tag: "interval fw 154", mode: m.Intervallzeit, fw: 154, hours: true, seconds: true },
            { tag: "set-point pause", mode: m.AktorPausenzeitSollwert, fw: 200, hours: false, seconds: true },
            { tag: "alarm delay", mode: m.AktorAlarmDelay, fw: 200, hours: false, seconds: true },
            { tag: "start time", mode: m.AktorRegelungsstartzeit, fw: 200, hours: true, seconds: false },
            { tag: "manual on", mode: m.ManuellEin, fw: 200, hours: true, seconds: true }
        ]
    }
    function test_rings(data) {
        var r = Rules.ringsFor(data.mode, data.fw)
        compare(r.hours, data.hours)
        compare(r.seconds, data.seconds)
    }

    function test_actions_data() {
        return [
            { tag: "manual on", mode: m.ManuellEin, start: [0, 1, 0], set: [0, 1, 30], slot: "on_AktorEinFuer_pushButton_clicked", args: ["90"] },
            { tag: "manual off", mode: m.ManuellAus, start: [0, 1, 0], set: [1, 0, 0], slot: "on_AktorAusFuer_pushButton_clicked", args: ["3600"] },
            { tag: "feeder pause", mode: m.FeederAusFuer, start: [0, 30, 0], set: [0, 30, 0], slot: "on_FeederAusFuer_pushButton_clicked", args: ["1800"] },
            { tag: "all feeders", mode: m.AlleFeederAusFuer, start: [0, 30, 0], set: [0, 45, 0], slot: "on_AlleFeederAusFuer_pushButton_clicked", args: ["2700"] },
            { tag: "alarms off", mode: m.AlarmAusFuer, start: [0, 30, 0], set: [0, 30, 0], slot: "on_AlarmAusFuer_pushButton_clicked", args: ["1800"] },
            { tag: "temporary until", mode: m.SensorAlarmBisTemp, start: [0, 5, 0], set: [1, 5, 0], slot: "on_setTempAlarmschwelleBis", args: ["65"] },
            { tag: "unlisted mode is manual on", mode: m.AktorFunktion, start: [0, 1, 0], set: [0, 2, 0], slot: "on_AktorEinFuer_pushButton_clicked", args: ["120"] }
        ]
    }
    function test_actions(data) {
        var s = Rules.startValues(data.mode)
        compare([s.h, s.m, s.s], data.start)
        var calls = Rules.save(data.mode, { h: data.set[0], m: data.set[1], s: data.set[2] }, {}, 200)
        compare(calls.length, 1)
        compare(calls[0].slot, data.slot)
        compare(calls[0].args, data.args)
    }

    function test_recording() {
        var calls = Rules.save(m.RecordingTimeTumbler, { h: 0, m: 5, s: 0 }, { folder: "file:///tmp/rec" }, 0)
        compare(calls[0].slot, "startRecording")
        compare(calls[0].args, ["file:///tmp/rec", 300])
        // a zero interval starts nothing
        compare(Rules.save(m.RecordingTimeTumbler, { h: 0, m: 0, s: 0 }, { folder: "x" }, 0), null)
    }

    // ---- ring picker ----

    function test_valueText() {
        compare(Rules.valueText(8, 5, 0), "08:05:00")
        compare(Rules.valueText(24, 60, 60), "24:60:60")
    }

    function test_ring_data() {
        return [
            { tag: "minutes at the right is 15", dx: 10, dy: 0, unit: 0, max: 60, value: 15 },
            { tag: "minutes at the bottom is 30", dx: 0, dy: 10, unit: 0, max: 60, value: 30 },
            { tag: "minutes just short of the top from the left", dx: -0.01, dy: -10, unit: 0, max: 60, value: 59 },
            { tag: "hours at the left is 18", dx: -10, dy: 0, unit: 0, max: 24, value: 18 },
            { tag: "seconds at the bottom", dx: 0, dy: 10, unit: 1, max: 60, value: 30 }
        ]
    }
    function test_ring(data) {
        var f = Rules.fractionOf(data.dx, data.dy)
        compare(Rules.valueAt(f, data.unit, 0, data.max), data.value)
    }

    // The pointer's direction is taken from the ring's true centre: on a ring of odd or
    // fractional width, a whole-pixel centre tilts the 9 o'clock drag below 45.
    function test_pointerOnRing_data() {
        return [
            { tag: "9 o'clock on a ring 101 wide is 45", w: 101, x: 4, y: 50.5, max: 60, value: 45 },
            { tag: "9 o'clock on a ring 300.3 wide is 45", w: 300.3, x: 7, y: 150.15, max: 60, value: 45 },
            { tag: "3 o'clock on a ring 101 wide is 15", w: 101, x: 97, y: 50.5, max: 60, value: 15 },
            { tag: "6 o'clock on a ring 101 wide is 30", w: 101, x: 50.5, y: 97, max: 60, value: 30 },
            { tag: "hours at 9 o'clock is 18", w: 101, x: 4, y: 50.5, max: 24, value: 18 },
            { tag: "just short of the top from the left is 59", w: 100, x: 49.99, y: 3, max: 60, value: 59 }
        ]
    }
    function test_pointerOnRing(data) {
        var f = Rules.pointerFraction(data.x, data.y, 0, 0, data.w)
        compare(Rules.valueAt(f, 0, 0, data.max), data.value)
        // the press offset from the knob's centre is taken off the pointer
        f = Rules.pointerFraction(data.x + 2.5, data.y - 1.5, 2.5, -1.5, data.w)
        compare(Rules.valueAt(f, 0, 0, data.max), data.value)
    }

    function test_pointerAtCentre() {
        compare(Rules.pointerFraction(50.5, 50.5, 0, 0, 101), -1)
    }

    function test_knob() {
        compare(Rules.knobFraction(15, 0, 0, 60), 0.25)
        compare(Rules.knobFraction(60, 1, 0, 60), 0)
        compare(Rules.knobFraction(24, 0, 0, 24), 1)
        var c = Rules.knobCentre(0.25, 100, 10)
        fuzzyCompare(c.x, 95, 1e-9)
        fuzzyCompare(c.y, 50, 1e-9)
        verify(Rules.inBand(45, 100, 10))
        verify(!Rules.inBand(40, 100, 10))
        verify(!Rules.inBand(50, 100, 10))
    }
}
