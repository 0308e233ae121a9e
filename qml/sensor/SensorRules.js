.pragma library
// Rules of the sensor window and the sensor history table: the settings rows of a sensor
// slot by sensor group and firmware, what a tap on a row opens, the chart's value range,
// the span and unit choices, and where a history record goes in the table.
//
// Every row carries what a tap on it opens ("mode", "editor"), so a tap never depends on
// the row's label matching another row's label in the current language.
.import "../AppStyle.js" as AppStyle
.import OrvaneQmlEnums 1.0 as E
.import "../shell/BackCodes.js" as BackCode

var O = E.OrvaneEnums

var Numeric = "EditorTumbler.qml"
var Time = "TimeEditorTumbler.qml"
var Text = "TextEditor.qml"
var Radio = "EinstellungenRadioButtons.qml"

// The text of a style table's key in a language, through the style's one lookup.
function tr(key, lang) {
    return AppStyle.text(AppStyle[key], lang, key)
}

function inList(id, list) {
    return list.indexOf(id) >= 0
}

// Sensor groups by sensor ID.
var value2Sensors = [10, 11, 12, 54, 55, 56, 57, 58, 59, 65]
var outsideTemperatureSensors = [42, 44, 46]
var temperatureAlarmSensors = value2Sensors.concat(outsideTemperatureSensors)
var uncalibratedSensors = [2, 3, 4, 5, 7, 8]
var twoChannelSensors = [10, 42, 44, 46, 54, 55, 56, 57, 58, 59, 65]
var datedSensors = [21, 31, 41, 42, 44, 46, 54, 55, 56, 57, 58, 59]

// The span choices (sent as index + 1) and the unit choices of the O2 sensor.
var spanKeys = ["str_AchtStunden", "str_EinTag", "str_EineWoche", "str_EinMonat"]
var spanTextsGerman = ["8 Stunden", "1 Tag", "1 Woche", "1 Monat"]
var unitTexts = ["% a.s.", "mg/l"]

function spanTexts(lang) {
    return spanKeys.map(function (k) { return tr(k, lang) })
}

function clampIndex(i, count) {
    var n = Math.floor(Number(i))
    if (isNaN(n) || n < 0)
        return 0
    return n >= count ? count - 1 : n
}

// The slot whose sensor corrects this one: "Plug 3" from bits 4 to 7 of the settings word.
function correctionSlotText(settings, lang) {
    return tr("str_Steckplatz", lang) + " " + (((settings | 0) >> 4) & 0xF)
}

// A tenth value in its shortest form followed by a unit (250 -> "25 °C", -15 -> "-1.5 °C").
function tenthsWithUnit(v, unit) {
    return String((v | 0) / 10) + unit
}

// The settings rows of a sensor slot: [{ name, mitte, value, mode, editor }].
//   r   the shell's current-sensor record
//   fw  the device's firmware number
function rows(r, fw, lang) {
    var out = []
    var id = r.sensor_ID | 0
    var st = r.sensor_Settings | 0
    var M = function (name) { return O["RadioButtonSettingsEnum_" + name] }
    function s(key) { return tr(key, lang) }
    function row(name, value, mode, editor) {
        out.push({ name: name, mitte: " ", value: String(value), mode: mode === undefined ? -1 : mode,
                   editor: editor === undefined ? "" : editor })
    }
    function header(title) {
        out.push({ name: " ", mitte: title, value: " ", mode: -1, editor: "" })
    }

    if (id === O.SensorIDEnum_Barometer) {
        row(s("str_SensorTyp"), r.sensorFunktion)
        row(s("str_SensorWert"), r.sensorValue1)
        row(s("str_GeraeteTemperatur"), r.sensorValueT)
        return out
    }
    var tempAlarm = inList(id, temperatureAlarmSensors)
    var calibrated = !inList(id, uncalibratedSensors)
    var fixed = (st & O.SensorSettingsEnum_KorrekturFix) !== 0
    var unit2 = (st & O.SensorSettingsEnum_AlarmEinheit2) !== 0

    row("Name", r.sensorName, M("TextEditorSensorName"), Text)
    row(s("str_SensorTyp"), r.sensorFunktion)
    row(s("str_SensorWert"), r.sensorValue1)
    if (inList(id, value2Sensors)) {
        row(" ", r.sensorValue2)
        row(s("str_Temperatur"), r.sensorValueT)
    }
    if (inList(id, outsideTemperatureSensors))
        row(s("str_TemperaturAussen"), r.sensorValue2)
    row(s("str_Status"), r.sensorStatus)
    header(s("str_AlarmEinstellungen"))
    row(s("str_Alarmierung"), (st & O.SensorSettingsEnum_AlarmInactive) ? s("str_Deaktiviert") : s("str_Aktiviert"),
        M("SensorAlarmierungAktivieren"), Radio)
    var alarmUnit = null
    if (id === 10 || id === 11 || id === 12)
        alarmUnit = unit2 ? s("str_SauerstoffMgl") : s("str_SauerstoffAs")
    else if (id === 2 || id === 3 || id === 4)
        alarmUnit = unit2 ? "ref. [cm]" : "abs. [cm]"
    else if (id === 6)
        alarmUnit = unit2 ? "l/min" : (st & O.SensorSettingsEnum_o2mgl) ? "m³/h" : "m³"
    else if (id === 65)
        alarmUnit = "%"
    if (alarmUnit !== null)
        row(s("str_AlarmEinheit"), alarmUnit, M("SensorAlarmEinheit"), Radio)
    row(s("str_UntereAlarmschwelle"), r.sensorSchwelleU, M("SensorAlarmUnten"), Numeric)
    row(s("str_ObereAlarmschwelle"), r.sensorSchwelleO, M("SensorAlarmOben"), Numeric)
    row(s("str_Hysterese"), r.sensorHysterese, M("SensorAlarmHysterese"), Numeric)
    if (tempAlarm) {
        row(s("str_UntereAlarmschwelleTemperatur"), r.sensorTemperaturSchwelleU, M("SensorAlarmUntenTemperatur"), Numeric)
        row(s("str_ObereAlarmschwelleTemperatur"), r.sensorTemperaturSchwelleO, M("SensorAlarmObenTemperatur"), Numeric)
        row(s("str_HystereseTemperatur"), r.sensorTemperaturHysterese, M("SensorAlarmHystereseTemperatur"), Numeric)
    }
    if (fw > 173)
        row(s("str_AlarmDelay"), r.sensorAlarmDelay, M("SensorAlarmDelay"), Time)
    if (fw > 168) {
        header(s("str_TemporaererAlarm"))
        row("Temp. " + s("str_UntereAlarmschwelle"), r.sensorSchwelleUTemp, M("SensorAlarmUntenTemp"), Numeric)
        row("Temp. " + s("str_ObereAlarmschwelle"), r.sensorSchwelleOTemp, M("SensorAlarmObenTemp"), Numeric)
        row("Temp. " + s("str_Dauer"), r.sensorSchwelleBisTemp, M("SensorAlarmBisTemp"), Time)
        if (tempAlarm) {
            row("Temp. " + s("str_UntereAlarmschwelleTemperatur"), r.sensorTemperaturSchwelleUTemp,
                M("SensorAlarmUntenTemperaturTemp"), Numeric)
            row("Temp. " + s("str_ObereAlarmschwelleTemperatur"), r.sensorTemperaturSchwelleOTemp,
                M("SensorAlarmObenTemperaturTemp"), Numeric)
            row("Temp. " + s("str_Dauer") + " °C ", r.sensorTemperaturBisTemp, M("SensorAlarmBisTemperaturTemp"), Time)
        }
    }
    if (calibrated) {
        header(s("str_Kalibration"))
        row(r.sensorKaliCH1P1, r.sensorKaliCH1K1)
        row(r.sensorKaliCH1P2, r.sensorKaliCH1K2)
        if (inList(id, twoChannelSensors)) {
            row(r.sensorKaliCH2P1, r.sensorKaliCH2K1)
            row(r.sensorKaliCH2P2, r.sensorKaliCH2K2)
        }
        if (inList(id, datedSensors))
            row(s("str_Kalibrationsdatum"), r.sensorKaliDatum)
    }
    var modeText = fixed ? s("str_FestwertKorrektur") : s("str_SensorKorrektur")
    if (id === 10 || id === 11) {
        header(s("str_LeitfaehigkeitKorrektur"))
        row(s("str_Modus"), modeText, M("SensorKorrekturModus"), Radio)
        if (fixed)
            row(s("str_Korrekturwert"), (r.sensor_Offset_1 | 0) + " uS/cm", M("SensorKorrekturWert"), Numeric)
        else
            row(s("str_MitSensorAn"), correctionSlotText(st, lang), M("SensorKorrekturSteckplatz"), Radio)
    }
    if (id === O.SensorIDEnum_pHSensor) {
        header(s("str_CO2Berechnung"))
        row(s("str_Modus"), modeText, M("SensorKorrekturModus"), Radio)
        if (fixed)
            row(s("str_TemperaturKorrektur"), tenthsWithUnit(r.sensor_Offset_1, " °C"), M("SensorKorrekturTemperatur"), Numeric)
        else
            row(s("str_MitSensorAn"), correctionSlotText(st, lang), M("SensorKorrekturSteckplatz"), Radio)
        row(s("str_Alkalinitaet"), tenthsWithUnit(r.sensor_Offset_2, " mg/l"), M("SensorAlkalinitaetpH"), Numeric)
    }
    return out
}

// What a tap on a row does: { action: "none" | "editor", mode, file }.
function tapAction(row, readOnly) {
    if (readOnly || !row || row.editor === "" || row.mode < 0)
        return { action: "none" }
    return { action: "editor", mode: row.mode, file: row.editor }
}

// The unit selector is shown for the O2 sensor with two units only.
function unitSelectorShown(sensorId) {
    return sensorId === O.SensorIDEnum_O2PresensSensor
}

// The value axis range: the value-2 range for the O2 sensor in mg/l, else the value-1 one.
function valueAxisRange(unitIndex, sensorId, v1min, v1max, v2min, v2max) {
    if (unitIndex === 1 && sensorId === O.SensorIDEnum_O2PresensSensor)
        return { min: v2min, max: v2max }
    return { min: v1min, max: v1max }
}

// The time axis's range for a reply's oldest and newest point ({ min, max }), or null
// where it has no length (a reply with the device's current reading alone, times that are
// no dates): the axis then stays as it is, for an axis once given a range of no length
// draws no time labels again, whatever range follows.
function timeAxisRange(start, end) {
    var a = start instanceof Date ? start.getTime() : NaN
    var b = end instanceof Date ? end.getTime() : NaN
    return b > a ? { min: start, max: end } : null
}

// What the span change asks of the controller: re-read right after an editor saved,
// else send the span and poll.
function spanRequest(popUpAktiv, refreshDaten) {
    return (popUpAktiv === BackCode.sensorEditor && refreshDaten !== 0) ? "readNow" : "sendSpan"
}

// Where a record of a sensor-history reply goes in a table of `count` rows:
// { clear: bool, index }. Record 0 starts a fresh reply: the table is emptied first, so
// it never keeps rows of an earlier reply (another span, another slot).
function placeRecord(count, entryNumber) {
    var n = entryNumber | 0
    if (n <= 0)
        return { clear: count > 0, index: 0 }
    return { clear: false, index: Math.min(n, count) }
}
