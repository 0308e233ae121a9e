.pragma library
// The filter settings list: the value texts from the two filter signals, the rows with
// their conditions (gravity-fed or pumped system, eco mode from firmware 126, flume
// cleaning above firmware 140), and which editor a tapped row opens. The functions take
// the style library (its text tables) and the language index as arguments.
.import OrvaneQmlEnums 1.0 as E
.import "../shell/DispatchLists.js" as Dispatch
.import "SettingsList.js" as List

var K = E.OrvaneEnums

// The eco duration shows from this firmware on, the flume cleaning above the second.
var ecoFirmware = 126
var flumeFirmware = 140

var radioEditor = "EinstellungenRadioButtons.qml"
var numericEditor = "EditorTumbler.qml"

function radio(mode) { return { editor: radioEditor, mode: mode } }
function numeric(mode) { return { editor: numericEditor, mode: mode } }

// The editor and mode of each label of Dispatch.filterSettingsDispatch, in the same order.
var targets = [
    radio(K.RadioButtonSettingsEnum_FilterFunktion),
    radio(K.RadioButtonSettingsEnum_FilterModus),
    radio(K.RadioButtonSettingsEnum_FilterDynamicMode),
    radio(K.RadioButtonSettingsEnum_FilterEcoMode),
    radio(K.RadioButtonSettingsEnum_FilterDeckelschalterTF),
    radio(K.RadioButtonSettingsEnum_FilterDeckelschalterEBF),
    radio(K.RadioButtonSettingsEnum_FilterTrockenlaufAnAus),
    radio(K.RadioButtonSettingsEnum_FilterTrockenlaufGepumpt),
    numeric(K.RadioButtonSettingsEnum_FilterReinigungsdauer),
    numeric(K.RadioButtonSettingsEnum_FilterNachreinigung),
    numeric(K.RadioButtonSettingsEnum_FilterVorreinigung),
    numeric(K.RadioButtonSettingsEnum_FilterSpuelpause),
    numeric(K.RadioButtonSettingsEnum_FilterZwangsspuelzeit),
    numeric(K.RadioButtonSettingsEnum_FilterIntensivZyklus),
    numeric(K.RadioButtonSettingsEnum_FilterIntensivDauer),
    numeric(K.RadioButtonSettingsEnum_FilterIntensivSpeed),
    numeric(K.RadioButtonSettingsEnum_FilterMotorSpeed),
    numeric(K.RadioButtonSettingsEnum_FilterRinnenSpIntervall),
    numeric(K.RadioButtonSettingsEnum_FilterEcoDauer),
    numeric(K.RadioButtonSettingsEnum_FilterSpuelpegel),
    numeric(K.RadioButtonSettingsEnum_FilterNotaus),
    numeric(K.RadioButtonSettingsEnum_FiltersUeberlauf),
    radio(K.RadioButtonSettingsEnum_FilterZwangsreinigungAlarm),
    radio(K.RadioButtonSettingsEnum_FilterWartungsIntervallAlarm),
    radio(K.RadioButtonSettingsEnum_FilterErhoehteRAlarm),
    radio(K.RadioButtonSettingsEnum_FilterNiedrigeRAlarm),
    numeric(K.RadioButtonSettingsEnum_FilterWartungsIntervall),
    numeric(K.RadioButtonSettingsEnum_FilterErhoehteRAlarmMinuten),
    numeric(K.RadioButtonSettingsEnum_FilterNiedrigeRAlarmMinuten)
]

// The flush-pause button's editor.
var flushPause = numeric(K.RadioButtonSettingsEnum_SpuelpauseAusFuer)

function has(word, bit) {
    return (word & bit) !== 0
}

function gravityFed(settings1) {
    return has(settings1, K.FilterCtrlSettingsEnum_ModusSchwerkraft)
}

// A quotient as the shortest decimal text that reads back as the same number, without
// trailing zeros: 90 / 60 gives "1.5", 120 / 60 "2", 100 / 60 "1.6666666666666667".
function quotientText(n, d) {
    return String(n / d)
}

// The mode field (word 1 masked with 240) as its label key, "" for a value without one.
function modeKey(settings1) {
    switch (settings1 & 0xF0) {
    case K.FilterCtrlSettings1Enum_ModusSensor: return "str_Automatikbertrieb"
    case K.FilterCtrlSettings1Enum_ModusZeit: return "str_Zeitbetrieb"
    case K.FilterCtrlSettings1Enum_ModusWinter: return "str_Winterbetrieb"
    default: return ""
    }
}

// The texts of refreshFilterInfoWindow1's arguments
// (Settings1, Settings2, Reinigungsdauer, Vorreinigungsdauer, Nachreinigungsdauer,
//  Reinigungsintervall, Zwangsreinigung, Intensivreinigung, Intensivreinigung_Dauer,
//  Intensivreinigung_Speed, RinnenSpIntervall).
function texts1(style, language, a) {
    var t = function (key) { return Dispatch.labelText(style, key, language) }
    var onOff = function (on) { return t(on ? "str_Aktiviert" : "str_Deaktiviert") }
    var s1 = a[0]
    var mode = modeKey(s1)
    var lidTF = has(s1, K.FilterCtrlSettingsEnum_Deckelschalter) || has(s1, K.FilterCtrlSettingsEnum_DeckelschalterEBF)
    return {
        funktionsweise: t(gravityFed(s1) ? "str_SchwerkraftSystem" : "str_GepumptesSystem"),
        modus: mode === "" ? "--" : t(mode),
        dynamicStatus: onOff(has(s1, K.FilterCtrlSettingsEnum_DynamikModeAktiv)),
        ecoStatus: onOff(has(s1, K.FilterCtrlSettingsEnum_EcoMode)),
        deckelschalterTFStatus: onOff(!lidTF),
        deckelschalterEBFStatus: onOff(has(s1, K.FilterCtrlSettingsEnum_DeckelschalterEBF)),
        trockenlaufschutzAktiv: onOff(!has(s1, K.FilterCtrlSettingsEnum_TrockenlaufschutzAus)),
        trockenlaufschutzgepumpt: onOff(has(s1, K.FilterCtrlSettingsEnum_TrockenlaufschutzGepumpt)),
        zwangsReinigungAlarm: onOff(has(s1, K.FilterCtrlSettingsEnum_AlarmZwangsReinigung)),
        wartungsIntervallAlarm: onOff(has(s1, K.FilterCtrlSettingsEnum_AlarmWartungsI)),
        erhoehteReinigungAlarm: onOff(has(s1, K.FilterCtrlSettingsEnum_AlarmErhoehteR)),
        niedrigeReinigungAlarm: onOff(has(s1, K.FilterCtrlSettingsEnum_AlarmNiedrigeR)),
        reinigungsdauer: a[2] + " sec",
        vorreinigungsdauer: a[3] + " sec",
        nachreinigungsdauer: a[4] + " sec",
        reinigungsinterval: quotientText(a[5], 60) + " min",
        zwangsreinigung: a[6] + " min",
        intensivreinigung: a[7] + "x",
        intensivreinigungdauer: a[8] + " sec",
        intensivreinigungspeed: a[9] + "%",
        rinnenspintervall: a[10] + "x"
    }
}

// The texts of refreshFilterInfoWindow2's arguments
// (Motorgeschwindigkeit, Spuelpegel, Zwangspuelpegel, Notauspegel, TrockenlaufpegelGepumpt,
//  Filter_Alarm_WartungsIntervall, Filter_Alarm_ErhoehteReinigungen,
//  Filter_Alarm_NiedrigeReinigungen, Filter_Ecodauer). "Reinigungen" is not translated.
function texts2(a) {
    return {
        motorgeschwindigkeit: a[0] + "%",
        spuelpegel: a[1] + " cm",
        zwangsspuelpegel: quotientText(a[2], 10) + " cm",
        notauspegel: a[3] + " cm",
        trockenlaufpegelgepumpt: a[4] + " cm",
        alarmWartungsIntervall: (a[5] * 1000) + " Reinigungen",
        alarmErhoehteReinigungen: a[6] + " min",
        alarmNiedrigeReinigungen: a[7] + " min",
        ecodauer: a[8] + " sec"
    }
}

// The rows of the list, in order ([{ name, mitte, value }]), from filter settings word 1,
// the firmware number and the value texts of both signals (v: texts1 and texts2 merged).
function rows(style, language, fw, settings1, v) {
    var t = function (key) { return Dispatch.labelText(style, key, language) }
    var out = []
    var head = function (key) { out.push(List.header(t(key))) }
    var add = function (key, value) { out.push(List.setting(t(key), value)) }
    var gravity = gravityFed(settings1)

    head("str_Einstellungen")
    add("str_FilterBetriebsmodus", v.funktionsweise)
    add("str_Modus", v.modus)
    head("str_Extras")
    add("str_DynamicMode", v.dynamicStatus)
    add("str_EcoMode", v.ecoStatus)
    add("str_DeckelschalterTF", v.deckelschalterTFStatus)
    add("str_DeckelschalterEBF", v.deckelschalterEBFStatus)
    add("str_TrockenlaufschutzAnAus", v.trockenlaufschutzAktiv)
    add("str_TrockenlaufschutzGepumpt", v.trockenlaufschutzgepumpt)
    head("str_Reinigungsparameter")
    add("str_Reinigungsdauer", v.reinigungsdauer)
    add("str_NachReinigungsdauer", v.nachreinigungsdauer)
    add("str_VorReinigungsdauer", v.vorreinigungsdauer)
    add("str_Spuelpause", v.reinigungsinterval)
    add("str_Zwangsreinigung", v.zwangsreinigung)
    add("str_ZyklusIntensivreinigung", v.intensivreinigung)
    add("str_DauerIntensivreinigung", v.intensivreinigungdauer)
    add("str_GeschwindigkeitIntensivreinigung", v.intensivreinigungspeed)
    add("str_MotorGeschwindigkeit", v.motorgeschwindigkeit)
    if (has(settings1, K.FilterCtrlSettingsEnum_EcoMode) && fw >= ecoFirmware)
        add("str_DauerEcoMode", v.ecodauer)
    if (fw > flumeFirmware)
        add("str_Rinnenspuelung", v.rinnenspintervall)
    head("str_Wasserstaende")
    add("str_Spuelwasserstand", v.spuelpegel)
    add("str_ZwangsreinigungBei", v.zwangsspuelpegel)
    if (gravity) {
        add("str_Trockenlaufschutz", v.notauspegel)
    } else {
        add("str_Ueberlaufschutz", v.notauspegel)
        add("str_Trockenlaufschutz", v.trockenlaufpegelgepumpt)
    }
    head("str_AlarmFunktion")
    add("str_ZwangsreinigungAlarm", v.zwangsReinigungAlarm)
    add("str_Wartungsintervall", v.wartungsIntervallAlarm)
    add("str_ErhoehteReinigungen", v.erhoehteReinigungAlarm)
    add("str_NiedrigeReinigungen", v.niedrigeReinigungAlarm)
    head("str_AlarmEinstellungen")
    add("str_BenachrichtigungAlle", v.alarmWartungsIntervall)
    add("str_AlarmBeiMehrAls10ReinigungenIn", v.alarmErhoehteReinigungen)
    add("str_AlarmBeiwenigerAls10ReinigungenIn", v.alarmNiedrigeReinigungen)
    return out
}

// Both texts objects as one.
function merge(a, b) {
    var out = {}
    for (var k in a) out[k] = a[k]
    for (var j in b) out[j] = b[j]
    return out
}

// The editor a tapped row opens ({ editor, mode }), or null: the first label of the
// comparison order that equals the row's label wins; headers and the forced flush level
// match none.
function tapTarget(style, language, label) {
    var i = Dispatch.firstMatch(style, Dispatch.filterSettingsDispatch, label, language)
    return i < 0 ? null : targets[i]
}
