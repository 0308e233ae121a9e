import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/editors/OptionRules.js" as Rules
import "qrc:/editors/EditorModes.js" as Modes
import "qrc:/editors/EditorText.js" as EditorText
import "qrc:/AppStyle.js" as AppStyle

// The option-list editor's rules: rows per mode, marks derived from the device's
// word, taps, and the whole word a save writes.
TestCase {
    name: "EditorsOptionRules"

    readonly property var m: Modes.M

    function marksOf(positions) {
        var marks = Rules.emptyMarks()
        for (var i = 0; i < positions.length; ++i)
            marks[positions[i]] = true
        return marks
    }
    function positionsOf(marks) {
        var out = []
        for (var i = 0; i < marks.length; ++i)
            if (marks[i])
                out.push(i)
        return out
    }
    function labels(mode, ctx) {
        var rows = Rules.rows(mode, ctx)
        var out = []
        for (var i = 0; i < rows.length; ++i)
            out.push(rows[i].key !== undefined ? rows[i].key : (rows[i].text !== undefined ? rows[i].text : rows[i].keys.join("+")))
        return out
    }

    // Every mode key of the editors has the number of the controller's enum.
    function test_modeNumbersMatchTheEnum() {
        var names = Object.keys(Modes.M)
        compare(names.length, 166)
        for (var i = 0; i < names.length; ++i)
            compare(Modes.M[names[i]], OrvaneEnums["RadioButtonSettingsEnum_" + names[i]], names[i])
    }

    function test_fiftyFourModes() {
        compare(Rules.modeCount(), 54)
        verify(Rules.mode(m.SensorPositionPegel) === null)
    }

    // Derive from a word, optionally tap rows, then save: the written word.
    function test_saveWord_data() {
        return [
            { tag: "function feeder sets 0x400", mode: m.AktorFunktion, word: 0x00050003, taps: [5], slot: "writeAktorSettings1", expected: 0x00050405, marked: [5] },
            { tag: "function disabled keeps extras", mode: m.AktorFunktion, word: 0x00001305, taps: [0], slot: "writeAktorSettings1", expected: 0x00001300, marked: [0] },
            { tag: "function 0x2A marks row 0", mode: m.AktorFunktion, word: 0x2A, taps: [], slot: "writeAktorSettings1", expected: 0x00, marked: [0] },
            { tag: "extras 0x300 marks 1 and 2", mode: m.AktorExtraFunktion, word: 0x305, taps: [], slot: "writeAktorSettings1", expected: 0x305, marked: [1, 2] },
            { tag: "extras row 0 clears bits 8-13", mode: m.AktorExtraFunktion, word: 0x2305, taps: [0], slot: "writeAktorSettings1", expected: 0x0005, marked: [0] },
            { tag: "extras tap 4 adds 0x800", mode: m.AktorExtraFunktion, word: 0x05, taps: [4], slot: "writeAktorSettings1", expected: 0x805, marked: [4] },
            { tag: "regulated quantity pH", mode: m.RegelungNach, word: 0x00050004, taps: [3], slot: "writeAktorSettings1", expected: 0x00030004, marked: [3] },
            { tag: "regulated quantity 13 marks nothing", mode: m.RegelungNach, word: 0x000D0004, taps: [], slot: "writeAktorSettings1", expected: 0x00000004, marked: [] },
            { tag: "regulating slot 3", mode: m.RegelungMitSteckplatz, word: 0x00100004, taps: [2], slot: "writeAktorSettings1", expected: 0x00200004, marked: [2] },
            { tag: "coupled output 10 writes 0", mode: m.RegelungMitAktorSteckplatz, word: 0x0A000001, taps: [], slot: "writeAktorSettings1", expected: 0x00000001, marked: [] },
            { tag: "coupled socket row 6 stores 7", mode: m.RegelungMitAktorSteckplatz, word: 0x01000001, taps: [6], slot: "writeAktorSettings1", expected: 0x07000001, marked: [6] },
            { tag: "output coupling first flag", mode: m.AusgangKopplung, word: 0x0C, taps: [], slot: "writeAktorSettings2", expected: 0x04, marked: [3] },
            { tag: "output coupling off", mode: m.AusgangKopplung, word: 0x1F, taps: [0], slot: "writeAktorSettings2", expected: 0x10, marked: [0] },
            { tag: "alarm coupling on alarm off", mode: m.AlarmKopplung, word: 0x0, taps: [1], slot: "writeAktorSettings2", expected: 0x200, marked: [1] },
            { tag: "time mode interval", mode: m.ModusZeitregelung, word: 0x202C40, taps: [2], slot: "writeAktorSettings2", expected: 0x80, marked: [2] },
            { tag: "time mode daylight derived", mode: m.ModusZeitregelung, word: 0x1400, taps: [], slot: "writeAktorSettings2", expected: 0x1400, marked: [4] },
            { tag: "time mode unseen feeder interval kept", mode: m.ModusZeitregelung, word: 0x200000, taps: [], slot: "writeAktorSettings2", expected: 0x200000, marked: [6] },
            { tag: "polarity low", mode: m.Polaritaet, word: 0x0, taps: [1], slot: "writeAktorSettings2", expected: 0x20, marked: [1] },
            { tag: "alarm input deactivated", mode: m.PolaritaetAlarmIn, word: 0x10, taps: [2], slot: "writeAktorSettings2", expected: 0x4000000, marked: [2] },
            { tag: "24 V out supply", mode: m.Modus24VOUT, word: 0x8000000, taps: [2], slot: "writeAktorSettings2", expected: 0x20000000, marked: [2] },
            { tag: "unit signal custom", mode: m.SensorOut_Einheitssignal, word: 0x10000, taps: [2], slot: "writeAktorSettings2", expected: 0x8000, marked: [2] },
            { tag: "unit signal 4-20 default", mode: m.SensorOut_Einheitssignal, word: 0x0, taps: [], slot: "writeAktorSettings2", expected: 0x0, marked: [1] },
            { tag: "sensor out unit unseen 0x40000 kept", mode: m.SensorOut_Einheit, word: 0x40000, taps: [], slot: "writeAktorSettings2", expected: 0x40000, marked: [1] },
            { tag: "sensor out unit row 0 sets 0x20000", mode: m.SensorOut_Einheit, word: 0x80000, taps: [0], slot: "writeAktorSettings2", expected: 0x20000, marked: [0] },
            { tag: "set-point on sets pause off", mode: m.AktorSollwertModus, word: 0x0, taps: [0], slot: "writeAktorSettings2", expected: 0x1008000, marked: [0] },
            { tag: "set-point off clears 0x8000 only", mode: m.AktorSollwertModus, word: 0x1008000, taps: [1], slot: "writeAktorSettings2", expected: 0x1000000, marked: [1] },
            { tag: "pause mode deactivated is row 1", mode: m.AktorPausenzeitModus, word: 0x1000000, taps: [], slot: "writeAktorSettings2", expected: 0x1000000, marked: [1] },
            { tag: "feeder O2 protection off", mode: m.AktorFeederExtraO2Protection, word: 0x10200, taps: [1], slot: "writeAktorSettings2", expected: 0x200, marked: [1] },
            { tag: "weekdays Sunday unticked", mode: m.AktorRegelungszeitTage, word: 0x7F, taps: [6], slot: "writeAktorSettings3", expected: 0x3F, marked: [0, 1, 2, 3, 4, 5] },
            { tag: "weekdays bit 7 cleared", mode: m.AktorRegelungszeitTage, word: 0xFF, taps: [], slot: "writeAktorSettings3", expected: 0x7F, marked: [0, 1, 2, 3, 4, 5, 6] },
            { tag: "alarm coupling mask 0", mode: m.AlarmKopplungSteckplaetze, word: 0, taps: [], slot: "writeAktorAlarmKoppelSteckplaetze", expected: 0, marked: [0] },
            { tag: "alarm coupling Sensor 2 and Aktor 1", mode: m.AlarmKopplungSteckplaetze, word: 0, taps: [2, 7], slot: "writeAktorAlarmKoppelSteckplaetze", expected: 0x42, marked: [2, 7] },
            { tag: "alarm coupling dry run", mode: m.AlarmKopplungSteckplaetze, word: 0x1000, taps: [], slot: "writeAktorAlarmKoppelSteckplaetze", expected: 0x1000, marked: [13] },
            { tag: "sensor alarm inactive", mode: m.SensorAlarmierungAktivieren, word: 0x10, taps: [1], slot: "writeSensorSettings", expected: 0x12, marked: [1] },
            { tag: "sensor correction fixed", mode: m.SensorKorrekturModus, word: 0x4, taps: [], slot: "writeSensorSettings", expected: 0x4, marked: [0] },
            { tag: "correcting slot 4", mode: m.SensorKorrekturSteckplatz, word: 0x1A, taps: [3], slot: "writeSensorSettings", expected: 0x4A, marked: [3] },
            { tag: "correcting slot 0 writes 0", mode: m.SensorKorrekturSteckplatz, word: 0x7A, taps: [], slot: "writeSensorSettings", expected: 0x0A, marked: [] },
            { tag: "filter gravity", mode: m.FilterFunktion, word: 0x0, taps: [0], slot: "writeFilterSettings", expected: 0x1, marked: [0] },
            { tag: "filter winter shows disabled and clears", mode: m.FilterModus, word: 0x31, taps: [], slot: "writeFilterSettings", expected: 0x01, marked: [0] },
            { tag: "filter time mode", mode: m.FilterModus, word: 0x11, taps: [2], slot: "writeFilterSettings", expected: 0x21, marked: [2] },
            { tag: "lid EBF deactivated sets 0x100000", mode: m.FilterDeckelschalterEBF, word: 0x200000, taps: [1], slot: "writeFilterSettings", expected: 0x100000, marked: [1] },
            { tag: "lid TF after EBF off shows row 1", mode: m.FilterDeckelschalterTF, word: 0x100000, taps: [], slot: "writeFilterSettings", expected: 0x100000, marked: [1] },
            { tag: "lid TF activated clears both", mode: m.FilterDeckelschalterTF, word: 0x300000, taps: [0], slot: "writeFilterSettings", expected: 0x0, marked: [0] },
            { tag: "dry run off", mode: m.FilterTrockenlaufAnAus, word: 0x0, taps: [1], slot: "writeFilterSettings", expected: 0x400000, marked: [1] },
            { tag: "language French marks English", mode: m.AllgemeinSprache, word: 0x1004, taps: [], slot: "writeKVTSettings", expected: 0x1002, marked: [1] },
            { tag: "language German", mode: m.AllgemeinSprache, word: 0x1002, taps: [0], slot: "writeKVTSettings", expected: 0x1001, marked: [0] },
            { tag: "backlight low power", mode: m.AllgemeinBacklightAus, word: 0x0, taps: [1], slot: "writeKVTSettings", expected: 0x100000, marked: [1] },
            { tag: "auto time on", mode: m.AllgemeinAutoZeit, word: 0x2, taps: [0], slot: "writeKVTSettings", expected: 0x1002, marked: [0] }
        ]
    }
    function test_saveWord(data) {
        var marks = Rules.derive(data.mode, Rules.emptyMarks(), data.word)
        for (var i = 0; i < data.taps.length; ++i)
            marks = Rules.tap(data.mode, marks, data.taps[i])
        compare(positionsOf(marks), data.marked)
        var write = Rules.save(data.mode, marks, data.word)
        compare(write.slot, data.slot)
        compare(write.value, data.expected)
    }

    function test_statisticUnit_data() {
        return [
            { tag: "kg/h", text: "kg/h", row: 3 },
            { tag: "m³/h", text: "m³/h", row: 2 },
            { tag: "kW/h", text: "kW/h", row: 4 },
            { tag: "other text", text: " ", row: 0 }
        ]
    }
    function test_statisticUnit(data) {
        var marks = Rules.derive(m.AktorStatistikEinheit, Rules.emptyMarks(), data.text)
        compare(positionsOf(marks), [data.row])
        var write = Rules.save(m.AktorStatistikEinheit, marks, data.text)
        compare(write.slot, "writeAktorStatistikEinheit")
        compare(write.value, data.row)
    }

    // The weekday word arriving again leaves all days marked; a tap toggles only its row.
    function test_weekdaysRederived() {
        var marks = Rules.derive(m.AktorRegelungszeitTage, Rules.emptyMarks(), 0x7F)
        marks = Rules.derive(m.AktorRegelungszeitTage, marks, 0x7F)
        compare(positionsOf(marks), [0, 1, 2, 3, 4, 5, 6])
        marks = Rules.tap(m.AktorRegelungszeitTage, marks, 3)
        compare(positionsOf(marks), [0, 1, 2, 4, 5, 6])
    }

    // A value that stands for no row leaves the marks as they were.
    function test_unknownValueKeepsMarks() {
        var marks = Rules.tap(m.RegelungNach, Rules.emptyMarks(), 4)
        marks = Rules.derive(m.RegelungNach, marks, 0x000E0004)
        compare(positionsOf(marks), [4])
    }

    function test_rows_data() {
        return [
            { tag: "time modes feeder daily", mode: m.ModusZeitregelung, ctx: { w1: 5, w2: 0x80000 }, count: 7, third: "IntervallDauer" },
            { tag: "time modes other output", mode: m.ModusZeitregelung, ctx: { w1: 6, w2: 0x80000 }, count: 6, third: "IntervallModus" },
            { tag: "alarm input fw 168", mode: m.PolaritaetAlarmIn, ctx: { fw: 168 }, count: 2 },
            { tag: "alarm input fw 169", mode: m.PolaritaetAlarmIn, ctx: { fw: 169 }, count: 3 },
            { tag: "slots Tako", mode: m.RegelungMitSteckplatz, ctx: { deviceType: 7 }, count: 2 },
            { tag: "slots Ruska", mode: m.RegelungMitSteckplatz, ctx: { deviceType: 4 }, count: 4 },
            { tag: "slots Lumba", mode: m.SensorKorrekturSteckplatz, ctx: { deviceType: 6 }, count: 3 },
            { tag: "slots Zenta", mode: m.RegelungMitSteckplatz, ctx: { deviceType: 5 }, count: 6 },
            { tag: "slots Vimo", mode: m.RegelungMitSteckplatz, ctx: { deviceType: 3 }, count: 1 },
            { tag: "coupling Zenta", mode: m.RegelungMitAktorSteckplatz, ctx: { deviceType: 5 }, count: 9 },
            { tag: "coupling filter", mode: m.RegelungMitAktorSteckplatz, ctx: { deviceType: 1 }, count: 6 },
            { tag: "coupling Vimo", mode: m.RegelungMitAktorSteckplatz, ctx: { deviceType: 3 }, count: 3 },
            { tag: "coupling Tako", mode: m.RegelungMitAktorSteckplatz, ctx: { deviceType: 7 }, count: 2 },
            { tag: "sensor out temperature", mode: m.SensorOut_Einheit, ctx: { sensorID: 43 }, count: 1, third: undefined, first: "°C" },
            { tag: "sensor out O2", mode: m.SensorOut_Einheit, ctx: { sensorID: 10 }, count: 3, first: "%a.s." },
            { tag: "sensor out other", mode: m.SensorOut_Einheit, ctx: { sensorID: 88 }, count: 1, first: " " },
            { tag: "alarm unit level", mode: m.SensorAlarmEinheit, ctx: { sensorType: 3 }, count: 2, first: "abs. [cm]" },
            { tag: "alarm unit flow", mode: m.SensorAlarmEinheit, ctx: { sensorType: 61 }, count: 2, first: "l/min" },
            { tag: "alarm unit oxygen", mode: m.SensorAlarmEinheit, ctx: { sensorType: 10 }, count: 2, first: "SauerstoffAs" },
            { tag: "alarm coupling", mode: m.AlarmKopplungSteckplaetze, ctx: {}, count: 14, first: "BeiJedemAlarm" },
            { tag: "on sensor error", mode: m.AktorBeiSensorFehler, ctx: {}, count: 2, first: "BeiSensorFehler+AusgangAus" }
        ]
    }
    function test_rows(data) {
        var l = labels(data.mode, data.ctx)
        compare(l.length, data.count)
        if (data.third !== undefined)
            compare(l[2], data.third)
        if (data.first !== undefined)
            compare(l[0], data.first)
    }

    // The coupled socket rows of a Zenta stand for the numbers 7 to 9.
    function test_zentaSocketNumbers() {
        var rows = Rules.rows(m.RegelungMitAktorSteckplatz, { deviceType: 5 })
        compare(rows[6].key, "MitSteckdose1Koppeln")
        var marks = Rules.tap(m.RegelungMitAktorSteckplatz, Rules.emptyMarks(), 6)
        compare(Rules.save(m.RegelungMitAktorSteckplatz, marks, 0).value, 7 << 24)
    }

    // Every row of every mode names a text table that exists.
    function test_rowTextsExist() {
        if (EditorText.tr("Uebersicht") === "Uebersicht")
            skip("the text tables are not written yet")
        var modes = Rules.modeList()
        var ctxs = [{ deviceType: 5, fw: 200, sensorID: 10, sensorType: 10, w1: 5, w2: 0x80000 },
                    { deviceType: 1, fw: 100, sensorID: 3, sensorType: 3, w1: 0, w2: 0 }]
        for (var i = 0; i < modes.length; ++i) {
            for (var c = 0; c < ctxs.length; ++c) {
                var rows = Rules.rows(modes[i], ctxs[c])
                verify(rows.length >= 1 && rows.length <= Rules.MaxMarks, "mode " + modes[i])
                for (var r = 0; r < rows.length; ++r) {
                    var keys = EditorText.keysOf(rows[r])
                    for (var k = 0; k < keys.length; ++k)
                        verify(Array.isArray(AppStyle["str_" + keys[k]]), "text table str_" + keys[k])
                }
            }
        }
    }
}
