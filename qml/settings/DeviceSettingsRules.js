.pragma library
// The general device settings list: its rows from the controller settings word and the
// three numbers that come with it, the firmware gates, and which editor a tapped row
// opens. The functions take the style library (its text tables) and the language index
// as arguments, so the table tests can run them in every language.
.import OrvaneQmlEnums 1.0 as E
.import "../shell/DispatchLists.js" as Dispatch
.import "SettingsList.js" as List

var K = E.OrvaneEnums

// Firmware above these numbers shows the daily test alarm, resp. the abort, freezing and
// backlight switches.
var testAlarmFirmware = 153
var extraSwitchesFirmware = 183

var radioEditor = "EinstellungenRadioButtons.qml"
var numericEditor = "EditorTumbler.qml"
var timeEditor = "TimeEditorTumbler.qml"

// The editor and mode of each label of Dispatch.deviceSettings, in the same order.
var targets = [
    { editor: radioEditor, mode: K.RadioButtonSettingsEnum_AllgemeinSprache },
    { editor: radioEditor, mode: K.RadioButtonSettingsEnum_AllgemeinAutoZeit },
    { editor: radioEditor, mode: K.RadioButtonSettingsEnum_AllgemeinAlarmKeineFuetterung },
    { editor: radioEditor, mode: K.RadioButtonSettingsEnum_AllgemeinAlarmSensorReinigen },
    { editor: radioEditor, mode: K.RadioButtonSettingsEnum_AllgemeinAlarmTaglTest },
    { editor: radioEditor, mode: K.RadioButtonSettingsEnum_AllgemeinBacklightAus },
    { editor: radioEditor, mode: K.RadioButtonSettingsEnum_AllgemeinAlarmSensorFreezingOff },
    { editor: radioEditor, mode: K.RadioButtonSettingsEnum_AllgemeinAlarmAbbruchSensorReg },
    { editor: numericEditor, mode: K.RadioButtonSettingsEnum_AllgemeinAlarmErinnerung },
    { editor: numericEditor, mode: K.RadioButtonSettingsEnum_AllgemeinAlarmErinnerungSensorReinigen },
    { editor: timeEditor, mode: K.RadioButtonSettingsEnum_AllgemeinAlarmTaglTestUhrzeit }
]

// The alarm pause button's editor.
var alarmPause = { editor: timeEditor, mode: K.RadioButtonSettingsEnum_AlarmAusFuer }

function has(word, bit) {
    return (word & bit) !== 0
}

// The controller's display language: only the field values of German and French have
// a name of their own, every other value shows as English. These names stay untranslated.
function languageName(kvt) {
    var field = kvt & 0xF
    if (field === K.KVTSettings1Enum_Sprache_DE)
        return "Deutsch"
    if (field === K.KVTSettings1Enum_Sprache_FR)
        return "French"
    return "English"
}

// Hour and minute of the test alarm (hour x 256 + minute), without leading zeros: "7:5".
function testAlarmTime(value) {
    return String(value >> 8) + ":" + String(value & 0xFF)
}

// The rows of the list, in order: [{ name, mitte, value }].
function rows(style, language, fw, kvt, alarmIntervall, sensorDays, testTime) {
    var t = function (key) { return Dispatch.labelText(style, key, language) }
    var onOff = function (on) { return t(on ? "str_Aktiviert" : "str_Deaktiviert") }
    var out = [List.header(t("str_Einstellungen"))]
    var add = function (key, value) { out.push(List.setting(t(key), value)) }

    add("str_Sprache", languageName(kvt))
    add("str_AutoZeit", onOff(has(kvt, K.KVTSettings1Enum_AutoTime)))
    add("str_AlarmErinnerung", String(alarmIntervall) + " min")
    add("str_AlarmKeineFuetterung", onOff(!has(kvt, K.KVTSettings1Enum_FeederAlarmAus)))
    var sensorService = has(kvt, K.KVTSettings1Enum_SensorReinigenAlarmEin)
    add("str_ErinnerungSensorReinigen", onOff(sensorService))
    if (sensorService)
        add("str_ErinnerungSensorIntervall", String(sensorDays) + " " + t("str_Tage"))
    if (fw > testAlarmFirmware) {
        var testAlarm = has(kvt, K.KVTSettings1Enum_TaglTestAlarm)
        add("str_TaglTestAlarm", onOff(testAlarm))
        if (testAlarm)
            add("str_UhrzeitTestAlarm", testAlarmTime(testTime))
    }
    if (fw > extraSwitchesFirmware) {
        add("str_AlarmAbbruchSensorRegelung", onOff(has(kvt, K.KVTSettings1Enum_AbbruchSensorReg)))
        add("str_AlarmSensorFreezing", onOff(!has(kvt, K.KVTSettings1Enum_SensorFreezingOff)))
        add("str_DisplayBacklight", onOff(!has(kvt, K.KVTSettings1Enum_DisplayLowPower)))
    }
    return out
}

// The editor a tapped row opens ({ editor, mode }), or null: the first label of the
// comparison order that equals the row's label wins; the header matches none.
function tapTarget(style, language, label) {
    var i = Dispatch.firstMatch(style, Dispatch.deviceSettings, label, language)
    return i < 0 ? null : targets[i]
}
