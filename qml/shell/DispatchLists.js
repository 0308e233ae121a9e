.pragma library
.import "MenuLabels.js" as Menus
// The labels of every list whose rows the screens tell apart by their text: the settings
// lists (a tapped row opens the editor whose label equals the row's label in the current
// language), the option lists of the option-list editor, the gear menu, the pause-length
// popup and the device window's entry labels. Since a tap is matched by text, no two
// rows of one list may show the same text in any language; the text tests walk these
// lists in all six languages.
//
// An entry is either a text key of AppStyle ("str_Modus"), a fixed text ("Name"), or a
// list of such parts that the screen joins into one label (["Temp. ", "str_Dauer"]).
// A part is a text key when it starts with "str_"; every other part is taken as it is.
//
// The functions take the style library as an argument, so that the tests may pass a
// small table instead; how an entry reads is MenuLabels.js's rule.

function partText(style, part, language) {
    return Menus.partText(style, part, language)
}

// The label that an entry shows in the given language.
function labelText(style, entry, language) {
    return Menus.labelText(style, entry, language)
}

// Index of the first entry whose label equals text in the given language, or -1.
function firstMatch(style, entries, text, language) {
    for (var i = 0; i < entries.length; ++i) {
        if (labelText(style, entries[i], language) === text)
            return i
    }
    return -1
}

// Pairs of entries of one list that show the same label in the given language:
// [{ text, first, second }] with the entries' positions; empty when all differ.
function duplicates(style, entries, language) {
    var seen = {}
    var found = []
    for (var i = 0; i < entries.length; ++i) {
        var text = labelText(style, entries[i], language)
        if (Object.prototype.hasOwnProperty.call(seen, text))
            found.push({ text: text, first: seen[text], second: i })
        else
            seen[text] = i
    }
    return found
}

// Every text key that the lists below name, each once.
function keysUsed() {
    var keys = {}
    function add(entry) {
        if (Array.isArray(entry)) {
            entry.forEach(add)
        } else if (entry.indexOf("str_") === 0) {
            keys[entry] = true
        }
    }
    for (var name in lists)
        lists[name].forEach(add)
    return Object.keys(keys)
}

function range(from, to) {
    var r = []
    for (var i = from; i <= to; ++i)
        r.push(i)
    return r
}

// ---- settings lists (a tap opens an editor by label) ----

// General device settings: the labels in the order a tap compares them.
var deviceSettings = [
    "str_Sprache", "str_AutoZeit", "str_AlarmKeineFuetterung", "str_ErinnerungSensorReinigen",
    "str_TaglTestAlarm", "str_DisplayBacklight", "str_AlarmSensorFreezing",
    "str_AlarmAbbruchSensorRegelung", "str_AlarmErinnerung", "str_ErinnerungSensorIntervall",
    "str_UhrzeitTestAlarm"
]

// Filter settings: the labels in the order a tap compares them, then the one row that
// opens nothing (the forced flush level), which must not equal any of them.
var filterSettingsDispatch = [
    "str_FilterBetriebsmodus", "str_Modus", "str_DynamicMode", "str_EcoMode",
    "str_DeckelschalterTF", "str_DeckelschalterEBF", "str_TrockenlaufschutzAnAus",
    "str_TrockenlaufschutzGepumpt", "str_Reinigungsdauer", "str_NachReinigungsdauer",
    "str_VorReinigungsdauer", "str_Spuelpause", "str_Zwangsreinigung",
    "str_ZyklusIntensivreinigung", "str_DauerIntensivreinigung",
    "str_GeschwindigkeitIntensivreinigung", "str_MotorGeschwindigkeit", "str_Rinnenspuelung",
    "str_DauerEcoMode", "str_Spuelwasserstand", "str_Trockenlaufschutz", "str_Ueberlaufschutz",
    "str_ZwangsreinigungAlarm", "str_Wartungsintervall", "str_ErhoehteReinigungen",
    "str_NiedrigeReinigungen", "str_BenachrichtigungAlle", "str_AlarmBeiMehrAls10ReinigungenIn",
    "str_AlarmBeiwenigerAls10ReinigungenIn"
]
var filterSettings = filterSettingsDispatch.concat(["str_ZwangsreinigungBei"])

// Sensor screen: the labels a tap compares (threshold rows first, then the others), then
// the rows that open nothing.
var sensorSettingsDispatch = [
    "str_UntereAlarmschwelle", "str_ObereAlarmschwelle", "str_Hysterese",
    "str_UntereAlarmschwelleTemperatur", "str_ObereAlarmschwelleTemperatur",
    "str_HystereseTemperatur",
    ["Temp. ", "str_UntereAlarmschwelle"], ["Temp. ", "str_ObereAlarmschwelle"],
    ["Temp. ", "str_Dauer"], ["Temp. ", "str_UntereAlarmschwelleTemperatur"],
    ["Temp. ", "str_ObereAlarmschwelleTemperatur"], ["Temp. ", "str_Dauer", " °C "],
    "str_AlarmDelay", "Name", "str_Alarmierung", "str_AlarmEinheit", "str_MitSensorAn",
    "str_Modus", "str_Korrekturwert", "str_TemperaturKorrektur", "str_Alkalinitaet"
]
var sensorSettings = sensorSettingsDispatch.concat([
    "str_SensorTyp", "str_SensorWert", "str_Temperatur", "str_TemperaturAussen", "str_Status",
    "str_Kalibrationsdatum", "str_GeraeteTemperatur"
])

// Output screen: every label its settings list can show (a statistics period of 7 days
// stands for any period), in the order of the screen's sections.
var outputSettings = [
    // status and statistics
    "Status", "str_LetzteEinschaltzeit", "--", "str_NaechsteEinschaltzeit", "str_PauseNoch",
    ["str_Restzeit", " ", "str_Pause"], "str_Restzeit", "str_AnSeit",
    "str_Stundenzaehler", ["str_Stundenzaehler", " 7 ", "str_Tage"],
    ["str_Stundenzaehler", " ", "str_EinTag"],
    ["str_Menge", " "], ["str_Menge", " 7 ", "str_Tage"],
    ["str_Umrechnung", " ", "str_Einheit"], ["str_Umrechnung", " ", "str_Faktor"],
    // head
    "Name", "str_Funktion",
    // feeder options
    "str_MinO2Abschaltung", "str_MinLuftdruckAbschaltung", "str_TemperaturAbschaltung",
    "str_TaeglFuttermenge", "str_TaeglSteigerungsrate", "str_TemperaturKorrektur",
    "str_BeiAlarmAus", "str_LichtStimulation",
    // sensor output
    "str_RegelungMit", "str_Einheit", "str_MinSensorWert", "str_MaxSensorWert",
    "str_Einheitssignal",
    // general function block
    "str_ExtraFunktion", "str_Regelungsstartzeit", "str_Regelungsendzeit", "str_Tage",
    "str_AusgangKopplung", "str_MitSteckplatz", "str_AlarmKopplung", "str_KoppelnMit",
    // sensor regulation
    "str_Regelungsparameter", "str_Sollwert", "str_ToleranzRichtung",
    ["str_Pausenzeit", " ", "str_Sollwert"], "str_EinschaltenBei", "str_AusschaltenBei",
    ["str_Modus", " ", "str_TaeglicheAenderung"], ["str_Modus", " ", "str_SollwertRegelung"],
    ["str_TaeglicheAenderung", " "], "str_BeiSensorFehler", "str_AlarmAktorLaufzeit",
    "str_PausenzeitModus", "str_PausenzeitBeiSystemstrt", "str_Pausenzeit", "str_MaxDauer",
    "str_DeltaTMax", "str_DauerMittelung", "str_GemittelteTemperatur",
    // feeder time block
    "str_Fuetterungsbeginn", "str_Fuetterungsende", "str_MinO2Wert", "str_MinLuftdruck",
    "str_MinTemperatur", "str_MaxTemperatur", "str_Futtermenge", "str_Kalibration5Sec",
    "str_Kalibration10Sec", "str_Steigerungsrate", "str_Modus", "str_Fuetterungspause",
    "str_Fuetterungsdauer", "str_ZeigeTimerTable",
    // general time block
    "str_ModusZeitregelung", "str_IntervallPeriode", "str_Dauer", "str_Vorlaufzeit",
    "str_Nachlaufzeit", "str_TaeglicheAenderung",
    // output settings
    "str_Modus24VOut", "str_Ausgangsstaerke", "str_Maxpegel", "str_Auspegel", "str_Polaritaet",
    "str_Anlaufdauer", "str_AlarmEingang", "str_AlarmDelay", "str_BeiFehler"
].concat(
    // the four multi-interval phases
    [].concat.apply([], range(1, 4).map(function (n) {
        return ["str_Startzeit", "str_Stopzeit", "str_Intervall", "str_Dauer"].map(function (k) {
            return ["str_Phase", " " + n + " ", k]
        })
    })),
    // the feeder's temperature correction rows
    range(1, 15).map(function (k) { return (2 * k) + "°C" })
)

// ---- option lists of the option-list editor (a tap marks a row by its position) ----

var sensorSlotRows = range(1, 6).map(function (n) { return "str_SensorAnSteckplatz" + n })
var outputCouplingRows = range(1, 6).map(function (n) { return "str_MitAusgang" + n + "Koppeln" })
    .concat(range(1, 3).map(function (n) { return "str_MitSteckdose" + n + "Koppeln" }))
var onOffRows = ["str_Aktiviert", "str_Deaktiviert"]

var optionAktorFunktion = [
    "str_Deaktiviert", "str_FilterMotor", "str_FilterPumpe", "str_Kreislaufpumpe",
    "str_SensorRegelung", "str_Futterautomat", "str_Zeitregelung", "str_DauerAn", "str_UVCLampe",
    "str_AlarmAusgang", "str_Sensorweitergabe"
]
var optionAktorExtraFunktion = [
    "str_KeineExtraFunktion", "str_AlarmKopplung", "str_AktorKopplung", "str_Zeitregelung",
    "str_MotorFrequenzumrichter", "str_Rinnenspuelung"
]
var optionRegelungNach = [
    "str_Deaktiviert", "str_SauerstoffAs", "str_SauerstoffMgl", "str_pH", "str_Redox",
    "str_TemperaturGradC", "str_WasserstandCm", "str_LeitfaehigkeitUScm", "str_KelbinGradC",
    "str_CO2mgl", "str_DruckmBar", "str_Feuchtigkeit"
]
var optionAusgangKopplung = [
    "str_Deaktiviert", "str_AusWennAn", "str_AusWennAus", "str_AnWennAn", "str_AnWennAus"
]
var optionAlarmKopplung = ["str_BeiAlarmEin", "str_BeiAlarmAus"]
// Both variants of the third row (a feeder with daily feeding shows the interval duration).
var optionModusZeitregelung = [
    "str_Deaktiviert", "str_Zeitschaltuhr", "str_IntervallModus", "str_IntervallDauer",
    "str_AusgangKopplung", "str_Tageslicht", "str_MultiIntervall", "str_IntervallPeriode"
]
var optionPolaritaetAlarmIn = ["High Active", "Low Active", "str_Deaktiviert"]
var optionAktorAlarmVerhalten = ["str_Deaktiviert", "str_VerhaltenBeiAlarm"]
var optionAktorBeiSensorFehler = [
    ["str_BeiSensorFehler", " ", "str_AusgangAus"], ["str_BeiSensorFehler", " ", "str_AusgangAn"]
]
var optionWeekdays = ["str_Mon", "str_Tue", "str_Wed", "str_Thu", "str_Fri", "str_Sat", "str_Sun"]
var optionAlarmKopplungSteckplaetze = ["str_BeiJedemAlarm"]
    .concat(range(1, 6).map(function (n) { return "Sensor " + n }))
    .concat(range(1, 6).map(function (n) { return "Aktor " + n }))
    .concat(["str_Trockenlaufschutz"])
var optionSensorAlarmEinheit = ["str_SauerstoffAs", "str_SauerstoffMgl"]
var optionSensorKorrekturModus = ["str_FestwertKorrektur", "str_SensorKorrektur"]
var optionFilterFunktion = ["str_SchwerkraftSystem", "str_GepumptesSystem"]
var optionFilterModus = ["str_Deaktiviert", "str_Automatikbertrieb", "str_Zeitbetrieb"]
var optionFilterDynamicMode = ["str_DynamicModeAn", "str_DynamichModeAus"]
var optionFilterEcoMode = ["str_EcoModeAn", "str_EcoModeAus"]
var optionFilterDeckelschalter = ["str_DeckelschalterAktiviert", "str_DeckelschalterDeaktiviert"]
var optionFilterTrockenlaufAnAus = ["str_TrockenlaufschutzAn", "str_TrockenlaufschutzAus"]
var optionFilterTrockenlaufGepumpt = ["str_TrockenlaufschutzGepumptAn", "str_TrockenlaufschutzGepumptAus"]
var optionFilterZwangsreinigungAlarm = ["str_AlarmBeiZwangsreinigung", "str_KeinAlarmBeiZwangsreinigung"]
var optionFilterWartungsIntervallAlarm = [
    "str_AlarmWennWartungsintervallErreicht", "str_KeinAlarmWennWartungsintervallErreicht"
]
var optionFilterErhoehteRAlarm = [
    "str_AlarmBeiErhoehtemReinigungsintervalWartungsintervallErreicht",
    "str_KeinAlarmBeiErhoehtemReinigungsintervalWartungsintervallErreicht"
]
var optionFilterNiedrigeRAlarm = [
    "str_AlarmBeiNiedrigenReinigungsintervalWartungsintervallErreicht",
    "str_KeinAlarmBeiNiedrigenReinigungsintervalWartungsintervallErreicht"
]

// Option lists of fixed texts (the same in every language).
var optionPolaritaet = ["High Active", "Low Active"]
var optionModus24VOut = ["PWM", "On/Off", "Power Supply"]
var optionEinheitssignal = ["0-20mA / 0-10V", "4-20mA / 2-10V", "Custom"]
var optionAktorStatistikEinheit = ["--", "l/min", "m³/h", "kg/h", "kW/h"]
var optionAllgemeinSprache = ["Deutsch", "English"]
var optionSensorAlarmEinheitLevel = ["abs. [cm]", "ref. [cm]"]
var optionSensorAlarmEinheitFlow = ["l/min", "m³/h"]
// The units a sensor output passes on, by the kind of sensor it passes on.
var optionSensorOutOxygen = ["%a.s.", "mg/l", "°C"]
var optionSensorOutPh = ["pH", "CO2 [mg/l]"]
var optionSensorOutRedox = ["mV", "rH"]
var optionSensorOutMicroSiemens = ["uS/cm", "°C"]
var optionSensorOutMilliSiemens = ["mS/cm", "°C"]
var optionSensorOutHumidity = ["%", "°C"]
var optionSensorOutTemperature = ["°C"]
var optionSensorOutLevel = ["cm"]
var optionSensorOutPressure = ["mbar"]
var optionSensorOutTurbidity = ["NTU"]
// any other sensor type: a single blank row (the one blank label of these lists)
var optionSensorOutNone = [" "]

// ---- shell menus and the device window ----

// (the gear menu's and the pause-length popup's lists are in MenuLabels.js, which the
// shell loads at its start without the lists above)
var gearMenuOverview = Menus.gearMenuOverview
var gearMenuDevice = Menus.gearMenuDevice
var pauseLengthPopup = Menus.pauseLengthPopup

// The entries of the device window: their middle labels (names of sensors and outputs
// come from the device) and their top labels.
var deviceWindowEntries = ["str_Uhrzeit", "str_Filter", "str_ReinigungenIn7d"]
var deviceWindowTopLabels = ["Serial-No:", "str_Vorkammer", "str_Teich", "str_ReinigungenIn24h"]
    .concat(range(1, 6).map(function (n) { return ["str_Sensor", " " + n] }))
    .concat(range(1, 6).map(function (n) { return ["str_Ausgang", " " + n] }))
    .concat(range(1, 3).map(function (n) { return ["str_Steckdose", " " + n] }))

// Every list above by name, for the tests' walk.
var lists = {
    deviceSettings: deviceSettings,
    filterSettings: filterSettings,
    sensorSettings: sensorSettings,
    outputSettings: outputSettings,
    optionAktorFunktion: optionAktorFunktion,
    optionAktorExtraFunktion: optionAktorExtraFunktion,
    optionRegelungNach: optionRegelungNach,
    optionSensorSlots: sensorSlotRows,
    optionOutputCoupling: outputCouplingRows,
    optionAusgangKopplung: optionAusgangKopplung,
    optionAlarmKopplung: optionAlarmKopplung,
    optionModusZeitregelung: optionModusZeitregelung,
    optionPolaritaetAlarmIn: optionPolaritaetAlarmIn,
    optionAktorAlarmVerhalten: optionAktorAlarmVerhalten,
    optionAktorBeiSensorFehler: optionAktorBeiSensorFehler,
    optionOnOff: onOffRows,
    optionWeekdays: optionWeekdays,
    optionAlarmKopplungSteckplaetze: optionAlarmKopplungSteckplaetze,
    optionSensorAlarmEinheit: optionSensorAlarmEinheit,
    optionSensorKorrekturModus: optionSensorKorrekturModus,
    optionFilterFunktion: optionFilterFunktion,
    optionFilterModus: optionFilterModus,
    optionFilterDynamicMode: optionFilterDynamicMode,
    optionFilterEcoMode: optionFilterEcoMode,
    optionFilterDeckelschalter: optionFilterDeckelschalter,
    optionFilterTrockenlaufAnAus: optionFilterTrockenlaufAnAus,
    optionFilterTrockenlaufGepumpt: optionFilterTrockenlaufGepumpt,
    optionFilterZwangsreinigungAlarm: optionFilterZwangsreinigungAlarm,
    optionFilterWartungsIntervallAlarm: optionFilterWartungsIntervallAlarm,
    optionFilterErhoehteRAlarm: optionFilterErhoehteRAlarm,
    optionFilterNiedrigeRAlarm: optionFilterNiedrigeRAlarm,
    optionPolaritaet: optionPolaritaet,
    optionModus24VOut: optionModus24VOut,
    optionEinheitssignal: optionEinheitssignal,
    optionAktorStatistikEinheit: optionAktorStatistikEinheit,
    optionAllgemeinSprache: optionAllgemeinSprache,
    optionSensorAlarmEinheitLevel: optionSensorAlarmEinheitLevel,
    optionSensorAlarmEinheitFlow: optionSensorAlarmEinheitFlow,
    optionSensorOutOxygen: optionSensorOutOxygen,
    optionSensorOutPh: optionSensorOutPh,
    optionSensorOutRedox: optionSensorOutRedox,
    optionSensorOutMicroSiemens: optionSensorOutMicroSiemens,
    optionSensorOutMilliSiemens: optionSensorOutMilliSiemens,
    optionSensorOutHumidity: optionSensorOutHumidity,
    optionSensorOutTemperature: optionSensorOutTemperature,
    optionSensorOutLevel: optionSensorOutLevel,
    optionSensorOutPressure: optionSensorOutPressure,
    optionSensorOutTurbidity: optionSensorOutTurbidity,
    optionSensorOutNone: optionSensorOutNone,
    gearMenuOverview: gearMenuOverview,
    gearMenuDevice: gearMenuDevice,
    pauseLengthPopup: pauseLengthPopup,
    deviceWindowEntries: deviceWindowEntries,
    deviceWindowTopLabels: deviceWindowTopLabels
}

// The output screen opens the statistics-period editor for any label that contains the
// hour counter's text (other than the counter row itself). The labels of that list that
// must therefore not contain it: all but the counter rows.
function outputLabelsWithoutCounter() {
    return outputSettings.filter(function (entry) {
        return !(entry === "str_Stundenzaehler"
                 || (Array.isArray(entry) && entry[0] === "str_Stundenzaehler"))
    })
}
