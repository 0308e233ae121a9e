import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/shell/DispatchLists.js" as Dispatch
import "qrc:/settings/DeviceSettingsRules.js" as DeviceRules
import "qrc:/settings/FilterSettingsRules.js" as FilterRules
import "qrc:/settings/SettingsList.js" as List

// The rules of the general and the filter settings lists as tables: which rows show for
// which firmware and settings word, their value texts, and which editor a tapped label
// opens in every language.
TestCase {
    id: testCase
    name: "SettingsRules"

    readonly property int en: 1
    readonly property int de: 0

    ListModel { id: model }

    function labels(rows) {
        return rows.map(function (r) { return r.name === " " ? "[" + r.mitte + "]" : r.name })
    }
    function values(rows) {
        return rows.map(function (r) { return r.value })
    }
    function valueOf(rows, label) {
        for (var i = 0; i < rows.length; ++i)
            if (rows[i].name === label)
                return rows[i].value
        return undefined
    }

    // ---- general settings ----

    readonly property int sensorService: OrvaneEnums.KVTSettings1Enum_SensorReinigenAlarmEin
    readonly property int testAlarm: OrvaneEnums.KVTSettings1Enum_TaglTestAlarm

    function generalRows(fw, kvt, lang) {
        return DeviceRules.rows(AppStyle, lang === undefined ? en : lang, fw, kvt, 60, 14, 0x0705)
    }

    // A settings list's wait line: the device's last answer said on it before the
    // screen's own wait that ran out.
    function test_waitLineKey_data() {
        return [
            { tag: "PIN refused", answer: OrvaneEnums.DeviceAnswer_PinRefused, noAnswer: true, key: "str_PinFehler" },
            { tag: "read refused", answer: OrvaneEnums.DeviceAnswer_Refused, noAnswer: false, key: "str_AnfrageAbgelehnt" },
            { tag: "no answer", answer: OrvaneEnums.DeviceAnswer_NoAnswer, noAnswer: false,
              key: "str_SteuerungAntwortetNicht" },
            { tag: "the screen's wait ran out", answer: 0, noAnswer: true, key: "str_SteuerungAntwortetNicht" },
            { tag: "answered", answer: OrvaneEnums.DeviceAnswer_Answered, noAnswer: false, key: "" }
        ]
    }
    function test_waitLineKey(d) {
        compare(List.waitLineKey(d.answer, d.noAnswer), d.key)
    }

    function test_generalFirmwareGates_data() {
        var base = ["[Settings]", "Language", "Auto. time sync", "Alarm reminder interval",
                    "Alarm Feeding skipped", "Reminder sensor service"]
        var extra = ["Alarm abort sensor control", "Alarm Sensor Freezing", "Display Backlight"]
        return [
            { tag: "fw 153, nothing on", fw: 153, kvt: 0, rows: base },
            { tag: "fw 153, sensor service on", fw: 153, kvt: sensorService,
              rows: [...base, "Reminder interval sensor"] },
            { tag: "fw 153, test alarm bit set", fw: 153, kvt: testAlarm, rows: base },
            { tag: "fw 154, test alarm off", fw: 154, kvt: 0, rows: [...base, "Daily test alarm"] },
            { tag: "fw 154, test alarm on", fw: 154, kvt: testAlarm,
              rows: [...base, "Daily test alarm", "Time test alarm"] },
            { tag: "fw 183", fw: 183, kvt: sensorService | testAlarm,
              rows: [...base, "Reminder interval sensor", "Daily test alarm", "Time test alarm"] },
            { tag: "fw 184, all", fw: 184, kvt: sensorService | testAlarm,
              rows: [...base, "Reminder interval sensor", "Daily test alarm", "Time test alarm", ...extra] },
            { tag: "fw 184, nothing on", fw: 184, kvt: 0, rows: [...base, "Daily test alarm", ...extra] }
        ]
    }
    function test_generalFirmwareGates(data) {
        compare(labels(generalRows(data.fw, data.kvt)), data.rows)
    }

    function test_generalValues() {
        // every switch set: the "off" bits read Disabled, the "on" bits Enabled
        var all = 0x1 | OrvaneEnums.KVTSettings1Enum_AutoTime | OrvaneEnums.KVTSettings1Enum_FeederAlarmAus
                | sensorService | testAlarm | OrvaneEnums.KVTSettings1Enum_AbbruchSensorReg
                | OrvaneEnums.KVTSettings1Enum_DisplayLowPower | OrvaneEnums.KVTSettings1Enum_SensorFreezingOff
        compare(values(generalRows(192, all)),
                [" ", "Deutsch", "Enabled", "60 min", "Disabled", "Enabled", "14 Days", "Enabled", "7:5",
                 "Enabled", "Disabled", "Disabled"])
        compare(values(generalRows(192, 2)),
                [" ", "English", "Disabled", "60 min", "Enabled", "Disabled", "Disabled",
                 "Disabled", "Enabled", "Enabled"])
        // header and setting rows
        var rows = generalRows(192, 0)
        compare([rows[0].name, rows[0].mitte, rows[0].value], [" ", "Settings", " "])
        compare([rows[1].mitte], [" "])
    }

    function test_languageField_data() {
        return [
            { tag: "1 German", kvt: 1, text: "Deutsch" },
            { tag: "4 French", kvt: 4, text: "French" },
            { tag: "2 English", kvt: 2, text: "English" },
            { tag: "8 Italian", kvt: 8, text: "English" },
            { tag: "0", kvt: 0, text: "English" },
            { tag: "5 (German and French bits)", kvt: 5, text: "English" },
            { tag: "1 with other bits above", kvt: 0x3F1001, text: "Deutsch" },
            { tag: "4 in German", kvt: 4, text: "French", lang: 0 }
        ]
    }
    function test_languageField(data) {
        compare(generalRows(192, data.kvt, data.lang)[1].value, data.text)
    }

    function test_testAlarmTime_data() {
        return [
            { tag: "23:00", v: 0x1700, text: "23:0" },
            { tag: "07:05", v: 0x0705, text: "7:5" },
            { tag: "00:00", v: 0, text: "0:0" },
            { tag: "12:59", v: 12 * 256 + 59, text: "12:59" }
        ]
    }
    function test_testAlarmTime(data) {
        var rows = DeviceRules.rows(AppStyle, en, 192, testAlarm, 0, 1, data.v)
        compare(valueOf(rows, "Time test alarm"), data.text)
    }

    function test_sensorServiceDays() {
        compare(valueOf(DeviceRules.rows(AppStyle, en, 100, sensorService, 5, 14, 0), "Reminder interval sensor"),
                "14 Days")
        compare(valueOf(DeviceRules.rows(AppStyle, de, 100, sensorService, 5, 14, 0),
                        AppStyle.str_ErinnerungSensorIntervall[de]), "14 Tage")
    }

    // Every label of the list opens its own editor in every language, the header nothing.
    function test_generalDispatch_data() {
        var M = OrvaneEnums
        var radio = "EinstellungenRadioButtons.qml", num = "EditorTumbler.qml", time = "TimeEditorTumbler.qml"
        var cases = [
            ["str_Sprache", radio, M.RadioButtonSettingsEnum_AllgemeinSprache],
            ["str_AutoZeit", radio, M.RadioButtonSettingsEnum_AllgemeinAutoZeit],
            ["str_AlarmErinnerung", num, M.RadioButtonSettingsEnum_AllgemeinAlarmErinnerung],
            ["str_AlarmKeineFuetterung", radio, M.RadioButtonSettingsEnum_AllgemeinAlarmKeineFuetterung],
            ["str_ErinnerungSensorReinigen", radio, M.RadioButtonSettingsEnum_AllgemeinAlarmSensorReinigen],
            ["str_ErinnerungSensorIntervall", num, M.RadioButtonSettingsEnum_AllgemeinAlarmErinnerungSensorReinigen],
            ["str_TaglTestAlarm", radio, M.RadioButtonSettingsEnum_AllgemeinAlarmTaglTest],
            ["str_UhrzeitTestAlarm", time, M.RadioButtonSettingsEnum_AllgemeinAlarmTaglTestUhrzeit],
            ["str_AlarmAbbruchSensorRegelung", radio, M.RadioButtonSettingsEnum_AllgemeinAlarmAbbruchSensorReg],
            ["str_AlarmSensorFreezing", radio, M.RadioButtonSettingsEnum_AllgemeinAlarmSensorFreezingOff],
            ["str_DisplayBacklight", radio, M.RadioButtonSettingsEnum_AllgemeinBacklightAus]
        ]
        var out = []
        for (var lang = 0; lang < 6; ++lang)
            for (var i = 0; i < cases.length; ++i)
                out.push({ tag: cases[i][0] + " " + lang, lang: lang, label: AppStyle[cases[i][0]][lang],
                           editor: cases[i][1], mode: cases[i][2] })
        return out
    }
    function test_generalDispatch(data) {
        var t = DeviceRules.tapTarget(AppStyle, data.lang, data.label)
        verify(t !== null, data.label)
        compare(t.editor, data.editor)
        compare(t.mode, data.mode)
    }

    function test_generalDispatchNothing() {
        for (var lang = 0; lang < 6; ++lang) {
            compare(DeviceRules.tapTarget(AppStyle, lang, " "), null)
            // every setting row of a built list opens an editor
            var rows = DeviceRules.rows(AppStyle, lang, 192, sensorService | testAlarm, 1, 1, 1)
            for (var i = 1; i < rows.length; ++i)
                verify(DeviceRules.tapTarget(AppStyle, lang, rows[i].name) !== null, rows[i].name)
        }
        compare(DeviceRules.alarmPause.mode, OrvaneEnums.RadioButtonSettingsEnum_AlarmAusFuer)
        compare(DeviceRules.alarmPause.editor, "TimeEditorTumbler.qml")
    }

    // ---- filter settings ----

    readonly property int gravity: OrvaneEnums.FilterCtrlSettingsEnum_ModusSchwerkraft
    readonly property int eco: OrvaneEnums.FilterCtrlSettingsEnum_EcoMode

    // refreshFilterInfoWindow1 and 2 arguments of a sample device
    function args1(s1) { return [s1, 0, 20, -5, 3, 90, 720, 10, 15, 80, 7] }
    readonly property var args2: [90, -4, 125, 30, -12, 5, 60, 240, 4]

    function filterTexts(s1, lang) {
        var l = lang === undefined ? en : lang
        return FilterRules.merge(FilterRules.texts1(AppStyle, l, args1(s1)), FilterRules.texts2(args2))
    }
    function filterRows(fw, s1, lang) {
        var l = lang === undefined ? en : lang
        return FilterRules.rows(AppStyle, l, fw, s1, filterTexts(s1, l))
    }

    function test_filterFullList() {
        // pumped system, automatic mode, eco on, firmware 192: the longest list
        var s1 = eco | OrvaneEnums.FilterCtrlSettings1Enum_ModusSensor
        var rows = filterRows(192, s1)
        compare(labels(rows), [
            "[Settings]", "Filter mode", "Mode", "[Extras]", "Dynamic|Mode", "Eco|Mode", "Cover switch DF",
            "Cover switch EBF", "Dry-run protection on/off", "Dry-run protection pumped", "[Backwash settings]",
            "Cleaning duration", "Post-flushing duration", "Pre-flushing duration", "Cleaning pause",
            "Forced clean. cycle", "Intensive clean. cycle", "Duration intensive cleaning",
            "Speed intensive clean.", "Motor speed", "Duration Eco|Mode", "Flume cleaning", "[Water levels]",
            "Flush level", "Forced flush level", "Overflow protection pumped", "Dry-run protection",
            "[Alarm function]", "Forced clean. cycle alarm", "Service interval", "High backwash cycle",
            "Low backwash cycle", "[Alarm Settings]", "Alarm every", "Alarm when more than 10 backwashs in",
            "Alarm when less than 10 backwashs in"])
        compare(values(rows), [
            " ", "Pumped System", "Automatic mode", " ", "Disabled", "Enabled", "Enabled", "Disabled",
            "Enabled", "Disabled", " ", "20 sec", "3 sec", "-5 sec", "1.5 min", "720 min", "10x", "15 sec",
            "80%", "90%", "4 sec", "7x", " ", "-4 cm", "12.5 cm", "30 cm", "-12 cm", " ", "Disabled",
            "Disabled", "Disabled", "Disabled", " ", "5000 Reinigungen", "60 min", "240 min"])
        compare(rows.length, 36)
    }

    function test_filterConditionalRows_data() {
        return [
            { tag: "gravity, fw 100, eco off", fw: 100, s1: gravity, count: 33, eco: false, flume: false },
            { tag: "pumped, fw 100", fw: 100, s1: 0, count: 34, eco: false, flume: false },
            { tag: "eco on, fw 125", fw: 125, s1: gravity | eco, count: 33, eco: false, flume: false },
            { tag: "eco on, fw 126", fw: 126, s1: gravity | eco, count: 34, eco: true, flume: false },
            { tag: "eco off, fw 200", fw: 200, s1: gravity, count: 34, eco: false, flume: true },
            { tag: "fw 140", fw: 140, s1: gravity, count: 33, eco: false, flume: false },
            { tag: "fw 141", fw: 141, s1: gravity, count: 34, eco: false, flume: true },
            { tag: "pumped, eco, fw 141", fw: 141, s1: eco, count: 36, eco: true, flume: true }
        ]
    }
    function test_filterConditionalRows(data) {
        var l = labels(filterRows(data.fw, data.s1))
        compare(l.length, data.count)
        compare(l.indexOf("Duration Eco|Mode") >= 0, data.eco)
        compare(l.indexOf("Flume cleaning") >= 0, data.flume)
    }

    function test_levelRowsBySystem() {
        var g = filterRows(192, gravity)
        var at = labels(g).indexOf("Forced flush level")
        compare(labels(g).slice(at + 1, at + 3), ["Dry-run protection", "[Alarm function]"])
        compare(g[at + 1].value, "30 cm")      // emergency-off level
        var p = filterRows(192, 0)
        at = labels(p).indexOf("Forced flush level")
        compare(labels(p).slice(at + 1, at + 3), ["Overflow protection pumped", "Dry-run protection"])
        compare([p[at + 1].value, p[at + 2].value], ["30 cm", "-12 cm"])
        compare(filterTexts(gravity).funktionsweise, "Gravity system")
    }

    function test_modeField_data() {
        return [
            { tag: "0", s1: 0, text: "--" },
            { tag: "16 automatic", s1: 16, text: "Automatic mode" },
            { tag: "32 time", s1: 32, text: "Time-controlled" },
            { tag: "48 winter", s1: 48, text: "Winter mode" },
            { tag: "64", s1: 64, text: "--" },
            { tag: "240", s1: 240, text: "--" },
            { tag: "48 with gravity and alarms", s1: 48 | 1 | 0xF000000, text: "Winter mode" }
        ]
    }
    function test_modeField(data) {
        compare(filterTexts(data.s1).modus, data.text)
    }

    function test_switchTexts_data() {
        var M = OrvaneEnums
        return [
            { tag: "nothing set", s1: 0,
              v: ["Disabled", "Disabled", "Enabled", "Disabled", "Enabled", "Disabled", "Disabled", "Disabled", "Disabled", "Disabled"] },
            { tag: "both lid bits", s1: M.FilterCtrlSettingsEnum_Deckelschalter | M.FilterCtrlSettingsEnum_DeckelschalterEBF,
              v: ["Disabled", "Disabled", "Disabled", "Enabled", "Enabled", "Disabled", "Disabled", "Disabled", "Disabled", "Disabled"] },
            { tag: "lid DF bit", s1: M.FilterCtrlSettingsEnum_Deckelschalter,
              v: ["Disabled", "Disabled", "Disabled", "Disabled", "Enabled", "Disabled", "Disabled", "Disabled", "Disabled", "Disabled"] },
            { tag: "every switch bit", s1: 0xFFF0400 | M.FilterCtrlSettingsEnum_DynamikModeAktiv,
              v: ["Enabled", "Enabled", "Disabled", "Enabled", "Disabled", "Enabled", "Enabled", "Enabled", "Enabled", "Enabled"] }
        ]
    }
    function test_switchTexts(data) {
        var t = filterTexts(data.s1)
        compare([t.dynamicStatus, t.ecoStatus, t.deckelschalterTFStatus, t.deckelschalterEBFStatus,
                 t.trockenlaufschutzAktiv, t.trockenlaufschutzgepumpt, t.zwangsReinigungAlarm,
                 t.wartungsIntervallAlarm, t.erhoehteReinigungAlarm, t.niedrigeReinigungAlarm], data.v)
    }

    function test_quotients_data() {
        return [
            { tag: "90 s", n: 90, d: 60, text: "1.5" },
            { tag: "120 s", n: 120, d: 60, text: "2" },
            { tag: "100 s", n: 100, d: 60, text: "1.6666666666666667" },
            { tag: "0 s", n: 0, d: 60, text: "0" },
            { tag: "125 mm", n: 125, d: 10, text: "12.5" },
            { tag: "-15 mm", n: -15, d: 10, text: "-1.5" },
            { tag: "30 s", n: 30, d: 60, text: "0.5" }
        ]
    }
    function test_quotients(data) {
        compare(FilterRules.quotientText(data.n, data.d), data.text)
    }

    function test_untranslatedCleanings() {
        for (var lang = 0; lang < 6; ++lang)
            compare(filterTexts(gravity, lang).alarmWartungsIntervall, "5000 Reinigungen")
    }

    function test_filterDispatch_data() {
        var M = OrvaneEnums
        var r = "EinstellungenRadioButtons.qml", n = "EditorTumbler.qml"
        var cases = [
            ["str_FilterBetriebsmodus", r, M.RadioButtonSettingsEnum_FilterFunktion],
            ["str_Modus", r, M.RadioButtonSettingsEnum_FilterModus],
            ["str_DynamicMode", r, M.RadioButtonSettingsEnum_FilterDynamicMode],
            ["str_EcoMode", r, M.RadioButtonSettingsEnum_FilterEcoMode],
            ["str_DeckelschalterTF", r, M.RadioButtonSettingsEnum_FilterDeckelschalterTF],
            ["str_DeckelschalterEBF", r, M.RadioButtonSettingsEnum_FilterDeckelschalterEBF],
            ["str_TrockenlaufschutzAnAus", r, M.RadioButtonSettingsEnum_FilterTrockenlaufAnAus],
            ["str_TrockenlaufschutzGepumpt", r, M.RadioButtonSettingsEnum_FilterTrockenlaufGepumpt],
            ["str_Reinigungsdauer", n, M.RadioButtonSettingsEnum_FilterReinigungsdauer],
            ["str_NachReinigungsdauer", n, M.RadioButtonSettingsEnum_FilterNachreinigung],
            ["str_VorReinigungsdauer", n, M.RadioButtonSettingsEnum_FilterVorreinigung],
            ["str_Spuelpause", n, M.RadioButtonSettingsEnum_FilterSpuelpause],
            ["str_Zwangsreinigung", n, M.RadioButtonSettingsEnum_FilterZwangsspuelzeit],
            ["str_ZyklusIntensivreinigung", n, M.RadioButtonSettingsEnum_FilterIntensivZyklus],
            ["str_DauerIntensivreinigung", n, M.RadioButtonSettingsEnum_FilterIntensivDauer],
            ["str_GeschwindigkeitIntensivreinigung", n, M.RadioButtonSettingsEnum_FilterIntensivSpeed],
            ["str_MotorGeschwindigkeit", n, M.RadioButtonSettingsEnum_FilterMotorSpeed],
            ["str_DauerEcoMode", n, M.RadioButtonSettingsEnum_FilterEcoDauer],
            ["str_Rinnenspuelung", n, M.RadioButtonSettingsEnum_FilterRinnenSpIntervall],
            ["str_Spuelwasserstand", n, M.RadioButtonSettingsEnum_FilterSpuelpegel],
            ["str_Trockenlaufschutz", n, M.RadioButtonSettingsEnum_FilterNotaus],
            ["str_Ueberlaufschutz", n, M.RadioButtonSettingsEnum_FiltersUeberlauf],
            ["str_ZwangsreinigungAlarm", r, M.RadioButtonSettingsEnum_FilterZwangsreinigungAlarm],
            ["str_Wartungsintervall", r, M.RadioButtonSettingsEnum_FilterWartungsIntervallAlarm],
            ["str_ErhoehteReinigungen", r, M.RadioButtonSettingsEnum_FilterErhoehteRAlarm],
            ["str_NiedrigeReinigungen", r, M.RadioButtonSettingsEnum_FilterNiedrigeRAlarm],
            ["str_BenachrichtigungAlle", n, M.RadioButtonSettingsEnum_FilterWartungsIntervall],
            ["str_AlarmBeiMehrAls10ReinigungenIn", n, M.RadioButtonSettingsEnum_FilterErhoehteRAlarmMinuten],
            ["str_AlarmBeiwenigerAls10ReinigungenIn", n, M.RadioButtonSettingsEnum_FilterNiedrigeRAlarmMinuten]
        ]
        var out = []
        for (var lang = 0; lang < 6; ++lang)
            for (var i = 0; i < cases.length; ++i)
                out.push({ tag: cases[i][0] + " " + lang, lang: lang, label: AppStyle[cases[i][0]][lang],
                           editor: cases[i][1], mode: cases[i][2] })
        return out
    }
    function test_filterDispatch(data) {
        var t = FilterRules.tapTarget(AppStyle, data.lang, data.label)
        verify(t !== null, data.label)
        compare(t.editor, data.editor)
        compare(t.mode, data.mode)
    }

    // Headers and the forced flush level open nothing, in every language; every other
    // row of a built list opens an editor.
    function test_filterDispatchNothing() {
        for (var lang = 0; lang < 6; ++lang) {
            var rows = filterRows(192, eco, lang)
            var opening = 0
            for (var i = 0; i < rows.length; ++i) {
                var t = FilterRules.tapTarget(AppStyle, lang, rows[i].name)
                var none = rows[i].name === " " || rows[i].name === AppStyle.str_ZwangsreinigungBei[lang]
                compare(t === null, none, rows[i].name + " " + lang)
                if (t !== null)
                    ++opening
            }
            compare(opening, 36 - 6 - 1)
        }
        compare(FilterRules.flushPause.mode, OrvaneEnums.RadioButtonSettingsEnum_SpuelpauseAusFuer)
        compare(FilterRules.flushPause.editor, "EditorTumbler.qml")
    }

    // ---- writing a list over in place ----

    function test_writeOver() {
        model.clear()
        var longList = filterRows(192, eco)
        List.writeOver(model, longList)
        compare(model.count, 36)
        compare(model.get(0).itemclickable, false)
        List.setClickable(model, true)
        // eco mode switched off elsewhere: the eco row goes, the list ends with one last row
        var shorter = filterRows(192, 0)
        List.writeOver(model, shorter)
        compare(model.count, 35)
        compare(model.get(34).name, "Alarm when less than 10 backwashs in")
        compare(model.get(33).name, "Alarm when more than 10 backwashs in")
        compare(model.get(20).name, "Flume cleaning")
        // the flag of rows written over stays as it was
        compare(model.get(20).itemclickable, true)
        // switched on again: the new last row is appended and takes no taps yet
        List.writeOver(model, longList)
        compare(model.count, 36)
        compare(model.get(35).itemclickable, false)
        compare(model.get(20).name, "Duration Eco|Mode")
        for (var i = 0; i < longList.length; ++i)
            compare([model.get(i).name, model.get(i).mitte, model.get(i).value],
                    [longList[i].name, longList[i].mitte, longList[i].value])
        List.setClickable(model, false)
        compare(model.get(3).itemclickable, false)
    }
}
