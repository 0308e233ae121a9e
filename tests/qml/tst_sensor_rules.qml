import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/sensor/SensorRules.js" as Rules

// The sensor window's rules: rows by sensor group and firmware, taps, chart range, span
// request and where a history record goes.
TestCase {
    name: "SensorRules"

    function s(key, lang) { return AppStyle[key][lang === undefined ? 1 : lang] }

    function record(id, settings) {
        return {
            sensor_ID: id, sensor_Settings: settings || 0, sensorName: "Pond O2", sensorFunktion: "O2 Sensor",
            sensorValue1: "85 %a.s.", sensorValue2: "7.2 mg/l", sensorValueT: "18 °C", sensorStatus: "OK",
            sensorSchwelleU: "50", sensorSchwelleO: "120", sensorHysterese: "2", sensorTemperaturSchwelleU: "2",
            sensorTemperaturSchwelleO: "30", sensorTemperaturHysterese: "1", sensorAlarmDelay: "00:05:00",
            sensorSchwelleUTemp: "40", sensorSchwelleOTemp: "130", sensorSchwelleBisTemp: "01:00",
            sensorTemperaturSchwelleUTemp: "1", sensorTemperaturSchwelleOTemp: "31", sensorTemperaturBisTemp: "02:00",
            sensorKaliCH1P1: "P1", sensorKaliCH1K1: "K1", sensorKaliCH1P2: "P2", sensorKaliCH1K2: "K2",
            sensorKaliCH2P1: "Q1", sensorKaliCH2K1: "L1", sensorKaliCH2P2: "Q2", sensorKaliCH2K2: "L2",
            sensorKaliDatum: "01.02.24", sensor_Offset_1: 250, sensor_Offset_2: -15
        }
    }
    function names(id, fw, settings) {
        return Rules.rows(record(id, settings), fw, 1).map(function (x) { return x.name === " " && x.mitte !== " " ? "#" + x.mitte : x.name })
    }

    function test_barometerHasThreeRowsAndNoEditor() {
        var rows = Rules.rows(record(88), 192, 1)
        compare(rows.map(function (x) { return x.name }), [s("str_SensorTyp"), s("str_SensorWert"), s("str_GeraeteTemperatur")])
        for (var i = 0; i < rows.length; ++i)
            compare(Rules.tapAction(rows[i], false).action, "none")
    }

    function test_firmwareGates_data() {
        return [
            { tag: "168", fw: 168, delay: false, temp: false },
            { tag: "169", fw: 169, delay: false, temp: true },
            { tag: "173", fw: 173, delay: false, temp: true },
            { tag: "174", fw: 174, delay: true, temp: true }
        ]
    }
    function test_firmwareGates(data) {
        var n = names(21, data.fw)
        compare(n.indexOf(s("str_AlarmDelay")) >= 0, data.delay)
        compare(n.indexOf("#" + s("str_TemporaererAlarm")) >= 0, data.temp)
        compare(n.indexOf("Temp. " + s("str_Dauer")) >= 0, data.temp)
    }

    // An unknown sensor: rows 1-3, 7-9, 11-13, 17-21 and the calibration rows 25-27.
    function test_unknownSensor() {
        compare(names(99, 192), ["Name", s("str_SensorTyp"), s("str_SensorWert"), s("str_Status"),
            "#" + s("str_AlarmEinstellungen"), s("str_Alarmierung"), s("str_UntereAlarmschwelle"),
            s("str_ObereAlarmschwelle"), s("str_Hysterese"), s("str_AlarmDelay"), "#" + s("str_TemporaererAlarm"),
            "Temp. " + s("str_UntereAlarmschwelle"), "Temp. " + s("str_ObereAlarmschwelle"), "Temp. " + s("str_Dauer"),
            "#" + s("str_Kalibration"), "P1", "P2"])
    }

    function test_o2Sensor() {
        var rows = Rules.rows(record(10, 0x8 | 0x30), 192, 1)
        var n = rows.map(function (x) { return x.name })
        verify(n.indexOf(s("str_UntereAlarmschwelleTemperatur")) >= 0)
        verify(n.indexOf("Temp. " + s("str_Dauer") + " °C ") >= 0)
        verify(n.indexOf("Q2") >= 0)
        compare(rows[n.indexOf(s("str_AlarmEinheit"))].value, s("str_SauerstoffMgl"))
        compare(rows[n.indexOf(s("str_MitSensorAn"))].value, s("str_Steckplatz") + " 3")
        compare(Rules.tapAction(rows[n.indexOf(s("str_Modus"))], false).mode,
                OrvaneEnums.RadioButtonSettingsEnum_SensorKorrekturModus)
        // the value-2 row and the calibration rows open nothing
        compare(Rules.tapAction(rows[3], false).action, "none")
        compare(Rules.tapAction(rows[n.indexOf("P1")], false).action, "none")
        // the fixed correction value
        rows = Rules.rows(record(11, 0x4), 192, 1)
        n = rows.map(function (x) { return x.name })
        compare(rows[n.indexOf(s("str_Korrekturwert"))].value, "250 uS/cm")
        verify(n.indexOf("Q1") < 0)
    }

    function test_phSensorAndDecimals() {
        var rows = Rules.rows(record(21, 0x4), 192, 1)
        var n = rows.map(function (x) { return x.name })
        compare(rows[n.indexOf(s("str_TemperaturKorrektur"))].value, "25 °C")
        compare(rows[n.indexOf(s("str_Alkalinitaet"))].value, "-1.5 mg/l")
        compare(rows[n.indexOf(s("str_Kalibrationsdatum"))].value, "01.02.24")
        compare(Rules.correctionSlotText(0, 1), s("str_Steckplatz") + " 0")
    }

    function test_alarmUnits_data() {
        return [
            { tag: "level abs", id: 3, st: 0, unit: "abs. [cm]" },
            { tag: "level ref", id: 4, st: 8, unit: "ref. [cm]" },
            { tag: "flow l/min", id: 6, st: 8, unit: "l/min" },
            { tag: "flow m3/h", id: 6, st: 1, unit: "m³/h" },
            { tag: "flow m3", id: 6, st: 0, unit: "m³" },
            { tag: "humidity", id: 65, st: 0, unit: "%" },
            { tag: "pH has none", id: 21, st: 0, unit: null }
        ]
    }
    function test_alarmUnits(data) {
        var rows = Rules.rows(record(data.id, data.st), 192, 1)
        var n = rows.map(function (x) { return x.name })
        var i = n.indexOf(s("str_AlarmEinheit"))
        if (data.unit === null)
            compare(i, -1)
        else
            compare(rows[i].value, data.unit)
    }

    // Every editable label opens its own editor in every language, even where two labels
    // show the same text (the status row never opens the correction mode).
    function test_tapsFollowTheRowInEveryLanguage() {
        for (var lang = 0; lang < 6; ++lang) {
            var rows = Rules.rows(record(21, 0), 192, lang)
            var status = rows.filter(function (x) { return x.value === "OK" })[0]
            compare(Rules.tapAction(status, false).action, "none", "language " + lang)
            var seen = {}
            for (var i = 0; i < rows.length; ++i) {
                var a = Rules.tapAction(rows[i], false)
                if (a.action === "none")
                    continue
                var key = rows[i].name
                verify(seen[key] === undefined || seen[key] === a.mode, "language " + lang + ": " + key)
                seen[key] = a.mode
            }
        }
        var name = Rules.rows(record(21, 0), 192, 1)[0]
        compare(Rules.tapAction(name, false).file, "TextEditor.qml")
        compare(Rules.tapAction(name, true).action, "none")
    }

    function test_chartAndSelectors() {
        verify(Rules.unitSelectorShown(10))
        verify(!Rules.unitSelectorShown(11))
        compare(Rules.valueAxisRange(1, 10, 0, 100, 2, 12), { min: 2, max: 12 })
        compare(Rules.valueAxisRange(1, 11, 0, 100, 2, 12), { min: 0, max: 100 })
        compare(Rules.valueAxisRange(0, 10, 0, 100, 2, 12), { min: 0, max: 100 })
        compare(Rules.spanRequest(2, 1), "readNow")
        compare(Rules.spanRequest(2, 0), "sendSpan")
        compare(Rules.spanRequest(0, 1), "sendSpan")
        compare(Rules.spanTexts(0), ["8 Stunden", "1 Tag", "1 Woche", "1 Monat"])
        compare(Rules.clampIndex(7, 4), 3)
        compare(Rules.clampIndex(-1, 4), 0)
    }

    // The time axis takes a reply's range only where it has a length: a reply with the
    // device's current reading alone (or times that are no dates) leaves it as it is.
    function test_timeAxisRange_data() {
        var first = new Date(2026, 11, 17, 22, 38, 0)
        var last = new Date(2026, 11, 18, 6, 58, 0)
        return [
            { tag: "eight hours", start: first, end: last, range: { min: first, max: last } },
            { tag: "one second", start: last, end: new Date(last.getTime() + 1000),
              range: { min: last, max: new Date(last.getTime() + 1000) } },
            { tag: "one point", start: last, end: new Date(last.getTime()), range: null },
            { tag: "turned round", start: last, end: first, range: null },
            { tag: "no date", start: new Date(NaN), end: last, range: null }
        ]
    }
    function test_timeAxisRange(data) {
        var r = Rules.timeAxisRange(data.start, data.end)
        if (data.range === null) {
            compare(r, null)
            return
        }
        verify(r !== null)
        compare(r.min.getTime(), data.range.min.getTime())
        compare(r.max.getTime(), data.range.max.getTime())
    }

    function test_placeRecord_data() {
        return [
            { tag: "fresh reply clears", count: 40, n: 0, clear: true, index: 0 },
            { tag: "first reply on empty", count: 0, n: 0, clear: false, index: 0 },
            { tag: "next record appends", count: 1, n: 1, clear: false, index: 1 },
            { tag: "replay on empty table", count: 0, n: 1, clear: false, index: 0 },
            { tag: "replay shifts by one", count: 1, n: 2, clear: false, index: 1 },
            { tag: "in place", count: 10, n: 4, clear: false, index: 4 }
        ]
    }
    function test_placeRecord(data) {
        compare(Rules.placeRecord(data.count, data.n), { clear: data.clear, index: data.index })
    }
}
