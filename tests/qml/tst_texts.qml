import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/shell/DispatchLists.js" as Dispatch
import "qrc:/editors/OptionRules.js" as OptionRules
import "qrc:/editors/EditorText.js" as EditorText
import "qrc:/shell/gear/GearRules.js" as Gear
import "qrc:/sensor/SensorRules.js" as SensorRules
import "qrc:/sensor/OutputRules.js" as OutputRules

// The six-language text tables: every key with its six texts, the texts that are fixed
// word for word, and the lists whose rows are told apart by their label, walked in every
// language.
TestCase {
    name: "Texts"

    readonly property int languageCount: 6
    readonly property var languageNames: ["German", "English", "Vietnamese", "French", "Turkish", "Dutch"]

    // Tables in which a language shows the English text because the word is the same
    // there (units, product words, "Status" in Dutch, ...): key -> those languages.
    readonly property var sameAsEnglish: ({
        str_Ok: [2, 3, 5],
        str_Filter: [5],
        str_Sensor: [5],
        str_Phase: [3],
        str_DeltaTMax: [3, 5],
        str_Extras: [3],
        str_Status: [5],
        str_Modus: [3],
        str_Intervall: [5],
        str_CO2mgl: [2, 3, 4, 5],
        str_pH: [2, 3, 4, 5],
        str_Redox: [2],
        str_KelbinGradC: [2, 3, 4, 5],
        str_Sollwert: [5],
        str_Umrechnung: [3],
        str_Faktor: [5],
        // the device's own words on the read-out choice and the picker's page unit
        str_ReadoutHistory: [2, 3, 4, 5],
        str_ReadoutSensorData: [2, 3, 4, 5],
        str_ReadoutSeiten: [2, 3, 4, 5],
        str_QuellmoorFirmware: [5]
    })

    function table(key) {
        return AppStyle[key]
    }

    // Every table the style library holds (its "str_" members, listed from the library
    // itself, so that a new text can never escape the check) has six texts.
    function tableNames() {
        return Object.keys(AppStyle).filter(function(name) { return name.indexOf("str_") === 0 })
    }

    function test_everyTableOfTheStyleHasSixTexts() {
        var names = tableNames()
        // the tables the screens had when the list was last counted: none may go
        verify(names.length >= 480, "only " + names.length + " tables")
        for (var i = 0; i < names.length; ++i) {
            var t = table(names[i])
            verify(Array.isArray(t), names[i] + " is no table")
            compare(t.length, languageCount, names[i] + " has " + t.length + " texts")
            for (var l = 0; l < languageCount; ++l)
                verify(typeof t[l] === "string" && t[l].length > 0,
                       names[i] + " has no " + languageNames[l] + " text")
        }
    }

    // One lookup, one fallback: the text in the asked language; German for a language
    // that is not 0 to 5 or that the table lacks; the key itself for a table that is not
    // there (so that it shows on the screen), "" when there is not even a key.
    function test_oneLookupOneFallback_data() {
        var full = ["de", "en", "vi", "fr", "tr", "nl"]
        var partial = ["Nur", "Only"]
        return [
            { tag: "the asked language", table: full, language: 3, out: "fr" },
            { tag: "the last language", table: full, language: 5, out: "nl" },
            { tag: "a language past the last", table: full, language: 6, out: "de" },
            { tag: "a negative language", table: full, language: -1, out: "de" },
            { tag: "a fractional language", table: full, language: 1.5, out: "de" },
            { tag: "a language that is no number", table: full, language: "x", out: "de" },
            { tag: "a language the table lacks", table: partial, language: 4, out: "Nur" },
            { tag: "a German text that is no text", table: [7, "en"], language: 0, key: "k", out: "k" },
            { tag: "no table, its key", table: undefined, language: 1, key: "str_Missing", out: "str_Missing" },
            { tag: "no table, no key", table: undefined, language: 1, out: "" },
            { tag: "an empty table", table: [], language: 2, key: "str_Empty", out: "str_Empty" },
            { tag: "a string instead of a table", table: "Hallo", language: 0, key: "k", out: "k" }
        ]
    }

    function test_oneLookupOneFallback(data) {
        compare(AppStyle.text(data.table, data.language, data.key), data.out)
    }

    // The lookups of the label lists, the sensor and output rules and the editors are
    // forwards of the one lookup: for a present key, a missing one and a language out of
    // range they all read the same.
    function test_everyLookupForwardsToTheOne() {
        var saved = AppStyle.language
        try {
            for (var l = -1; l <= languageCount; ++l) {
                var expected = AppStyle.str_Aus[l >= 0 && l < languageCount ? l : 0]
                compare(AppStyle.text(AppStyle.str_Aus, l), expected, "style " + l)
                compare(Dispatch.labelText(AppStyle, "str_Aus", l), expected, "label lists " + l)
                compare(SensorRules.tr("str_Aus", l), expected, "sensor rules " + l)
                compare(OutputRules.tr("str_Aus", l), expected, "output rules " + l)
                AppStyle.language = l
                compare(EditorText.tr("Aus"), expected, "editors " + l)
                compare(AppStyle.text(AppStyle.str_Aus), expected, "current language " + l)
                compare(Dispatch.labelText(AppStyle, "str_GibtEsNicht", l), "str_GibtEsNicht")
                compare(SensorRules.tr("str_GibtEsNicht", l), "str_GibtEsNicht")
                compare(OutputRules.tr("str_GibtEsNicht", l), "str_GibtEsNicht")
                // the editors name their tables without the prefix and show that name
                compare(EditorText.tr("GibtEsNicht"), "GibtEsNicht")
                compare(EditorText.label({ keys: ["Aus", "GibtEsNicht"], sep: "/" }), expected + "/GibtEsNicht")
            }
        } finally {
            AppStyle.language = saved
        }
    }

    function test_fixedText_data() {
        return [
            { tag: "str_EsWirdGPSBenoetigt/0", key: "str_EsWirdGPSBenoetigt", language: 0, text: "Es wird GPS benötigt" },
            { tag: "str_EsWirdGPSBenoetigt/1", key: "str_EsWirdGPSBenoetigt", language: 1, text: "GPS is needed" },
            { tag: "str_Aus/0", key: "str_Aus", language: 0, text: "Aus" },
            { tag: "str_Aus/1", key: "str_Aus", language: 1, text: "Off" },
            { tag: "str_NameInSteuerungSpeichern/0", key: "str_NameInSteuerungSpeichern", language: 0, text: "Name in Steuerung speichern?" },
            { tag: "str_NameInSteuerungSpeichern/1", key: "str_NameInSteuerungSpeichern", language: 1, text: "Save name to device?" },
            { tag: "str_IpAdresse/1", key: "str_IpAdresse", language: 1, text: "IP Address" },
            { tag: "str_ErklaerungIP/0", key: "str_ErklaerungIP", language: 0, text: "Geben Sie die IP Adresse der gewünschten Steuerung ein. Die Steuerung muss im gleichen WLAN Netz wie Ihr Smartphone / Tablet / PC sein, falls kein dyn. DNS vorhanden ist." },
            { tag: "str_ErklaerungIP/1", key: "str_ErklaerungIP", language: 1, text: "Please enter the IP Address of the device. If there is no dyn. DNS specified, the device must be in the same WLAN network of your Smartphone / Tablet / PC" },
            { tag: "str_Nein/0", key: "str_Nein", language: 0, text: "Nein" },
            { tag: "str_Nein/1", key: "str_Nein", language: 1, text: "No" },
            { tag: "str_Ja/0", key: "str_Ja", language: 0, text: "Ja" },
            { tag: "str_Ja/1", key: "str_Ja", language: 1, text: "Yes" },
            { tag: "str_Ok/0", key: "str_Ok", language: 0, text: "Ok" },
            { tag: "str_Ok/1", key: "str_Ok", language: 1, text: "Ok" },
            { tag: "str_IpFehlerDialog/0", key: "str_IpFehlerDialog", language: 0, text: "Bitte IP Adresse eintragen.\nDie IP Adresse finden Sie im Menüpunkt \"WLAN Infos\"" },
            { tag: "str_IpFehlerDialog/1", key: "str_IpFehlerDialog", language: 1, text: "Please enter valid IP address.\nYou can find the IP address in menue \"WLAN Infos\"" },
            { tag: "str_BitteNamenVergebenSteuerung/0", key: "str_BitteNamenVergebenSteuerung", language: 0, text: "Bitte vergeben Sie einen Namen für die Steuerung." },
            { tag: "str_BitteNamenVergebenSteuerung/1", key: "str_BitteNamenVergebenSteuerung", language: 1, text: "Please enter a name for the controller." },
            { tag: "str_SSIDoderPasswort/0", key: "str_SSIDoderPasswort", language: 0, text: "SSID oder Passwort enthält Leerzeichen.\nIst das gewünscht?" },
            { tag: "str_SSIDoderPasswort/1", key: "str_SSIDoderPasswort", language: 1, text: "SSID or password contains spaces.\nIs this correct?" },
            { tag: "str_FalschesWlanNetz/0", key: "str_FalschesWlanNetz", language: 0, text: "Bitte mit zuerst mit dem WLAN Netz Orvane_AP Verbinden.\n\nAndroid & iPhone:\n Es wird die Standort Berechtigung benötigt und die Standort Funktion bzw. der Ortungsdienst muss aktiviert sein." },
            { tag: "str_FalschesWlanNetz/1", key: "str_FalschesWlanNetz", language: 1, text: "Please connect to the WLAN network Orvane_AP\nbefore pushing the connect button.\n\nAndroid & iPhone:\nPlease provide the location permission and activate location service." },
            { tag: "str_WlanNichtBereit/0", key: "str_WlanNichtBereit", language: 0, text: "iOS WLAN Verbindung nicht bereit.\nBitte warten bis das WLAN Symbol angezeigt wird.\n" },
            { tag: "str_WlanNichtBereit/1", key: "str_WlanNichtBereit", language: 1, text: "iOS WLAN connection not ready.\nPlease wait until the WLAN symbol is available.\n" },
            { tag: "str_BitteMobileDatenAusschalten/0", key: "str_BitteMobileDatenAusschalten", language: 0, text: "Bitte schalten Sie\nwährend der Konfiguration\n die mobilen Daten aus." },
            { tag: "str_BitteMobileDatenAusschalten/1", key: "str_BitteMobileDatenAusschalten", language: 1, text: "Please switch mobile data\n off while WLAN configuration." },
            { tag: "str_Uebersicht/0", key: "str_Uebersicht", language: 0, text: "Übersicht" },
            { tag: "str_Uebersicht/1", key: "str_Uebersicht", language: 1, text: "Overview" },
            { tag: "str_Sprache/1", key: "str_Sprache", language: 1, text: "Language" },
            { tag: "str_Teich/0", key: "str_Teich", language: 0, text: "Teich" },
            { tag: "str_Teich/1", key: "str_Teich", language: 1, text: "Pond" },
            { tag: "str_Vorkammer/0", key: "str_Vorkammer", language: 0, text: "Vorkammer" },
            { tag: "str_Vorkammer/1", key: "str_Vorkammer", language: 1, text: "Pre-chamber" },
            { tag: "str_Filter/0", key: "str_Filter", language: 0, text: "Filter" },
            { tag: "str_Filter/1", key: "str_Filter", language: 1, text: "Filter" },
            { tag: "str_ReinigungenIn24h/0", key: "str_ReinigungenIn24h", language: 0, text: "Reinigungen pro Tag" },
            { tag: "str_ReinigungenIn24h/1", key: "str_ReinigungenIn24h", language: 1, text: "Back-washes per day" },
            { tag: "str_ReinigungenIn7d/0", key: "str_ReinigungenIn7d", language: 0, text: "Reinigungen pro Woche" },
            { tag: "str_ReinigungenIn7d/1", key: "str_ReinigungenIn7d", language: 1, text: "Back-washes per week" },
            { tag: "str_TrockenlaufschutzIn24h/0", key: "str_TrockenlaufschutzIn24h", language: 0, text: "Trockenlaufschutz pro Tag" },
            { tag: "str_TrockenlaufschutzIn24h/1", key: "str_TrockenlaufschutzIn24h", language: 1, text: "Dry-run protections per day" },
            { tag: "str_LetzteReinigung/0", key: "str_LetzteReinigung", language: 0, text: "Reinigung" },
            { tag: "str_LetzteReinigung/1", key: "str_LetzteReinigung", language: 1, text: "Back-wash" },
            { tag: "str_Uhrzeit/0", key: "str_Uhrzeit", language: 0, text: "Uhrzeit" },
            { tag: "str_Uhrzeit/1", key: "str_Uhrzeit", language: 1, text: "Timestamp" },
            { tag: "str_Sensor/0", key: "str_Sensor", language: 0, text: "Sensor" },
            { tag: "str_Sensor/1", key: "str_Sensor", language: 1, text: "Sensor" },
            { tag: "str_Ausgang/0", key: "str_Ausgang", language: 0, text: "Ausgang" },
            { tag: "str_Ausgang/1", key: "str_Ausgang", language: 1, text: "Output" },
            { tag: "str_Steckdose/0", key: "str_Steckdose", language: 0, text: "Steckdose" },
            { tag: "str_Steckdose/1", key: "str_Steckdose", language: 1, text: "230V Plug" },
            { tag: "str_Passwort/1", key: "str_Passwort", language: 1, text: "Pass-\nword" },
            { tag: "str_Verschluesselung/1", key: "str_Verschluesselung", language: 1, text: "Encry-\nption" },
            { tag: "str_EinstellungenAnSteuerungUebertragen/1", key: "str_EinstellungenAnSteuerungUebertragen", language: 1, text: "Send settings\nto device" },
            { tag: "str_GespeicherteWLANNetze/1", key: "str_GespeicherteWLANNetze", language: 1, text: "Show saved\nWLAN Networks" },
            { tag: "str_VerfuegbareWLANNetze/1", key: "str_VerfuegbareWLANNetze", language: 1, text: "Show available\nWLAN Networks" },
            { tag: "str_Aktualisieren/1", key: "str_Aktualisieren", language: 1, text: "Refresh" },
            { tag: "str_ErklaerungPort/0", key: "str_ErklaerungPort", language: 0, text: "Geben Sie die dyn. DNS Adresse der gewünschten Steuerung ein. Die Steuerung muss im Router eine entsprechende Freigabe besitzen. Portbereich: 30000-31000. " },
            { tag: "str_ErklaerungPort/1", key: "str_ErklaerungPort", language: 1, text: "Please enter the dyn. DNS address of your router. There must be a port forwarding for the device in your router. Port space: 30000-31000." },
            { tag: "str_SteuerungHinzufuegen/1", key: "str_SteuerungHinzufuegen", language: 1, text: "Add device" },
            { tag: "str_SteuerungEntfernen/1", key: "str_SteuerungEntfernen", language: 1, text: "Remove device" },
            { tag: "str_SensorTyp/0", key: "str_SensorTyp", language: 0, text: "Sensor Typ" },
            { tag: "str_SensorTyp/1", key: "str_SensorTyp", language: 1, text: "Sensor type" },
            { tag: "str_SensorWert/0", key: "str_SensorWert", language: 0, text: "Sensor Wert" },
            { tag: "str_SensorWert/1", key: "str_SensorWert", language: 1, text: "Sensor value" },
            { tag: "str_UntereAlarmschwelle/0", key: "str_UntereAlarmschwelle", language: 0, text: "Untere Alarmschwelle" },
            { tag: "str_UntereAlarmschwelle/1", key: "str_UntereAlarmschwelle", language: 1, text: "Lower Alarm Threshold" },
            { tag: "str_ObereAlarmschwelle/0", key: "str_ObereAlarmschwelle", language: 0, text: "Obere Alarmschwelle" },
            { tag: "str_ObereAlarmschwelle/1", key: "str_ObereAlarmschwelle", language: 1, text: "Upper Alarm Threshold" },
            { tag: "str_Hysterese/0", key: "str_Hysterese", language: 0, text: "Hysterese" },
            { tag: "str_Hysterese/1", key: "str_Hysterese", language: 1, text: "Hysteresis" },
            { tag: "str_AlarmDelay/0", key: "str_AlarmDelay", language: 0, text: "Alarm Verzögerung" },
            { tag: "str_AlarmDelay/1", key: "str_AlarmDelay", language: 1, text: "Alarm Delay" },
            { tag: "str_UntereAlarmschwelleTemperatur/0", key: "str_UntereAlarmschwelleTemperatur", language: 0, text: "Untere Alarmschwelle °C" },
            { tag: "str_UntereAlarmschwelleTemperatur/1", key: "str_UntereAlarmschwelleTemperatur", language: 1, text: "Lower Alarm Threshold °C" },
            { tag: "str_ObereAlarmschwelleTemperatur/0", key: "str_ObereAlarmschwelleTemperatur", language: 0, text: "Obere Alarmschwelle °C" },
            { tag: "str_ObereAlarmschwelleTemperatur/1", key: "str_ObereAlarmschwelleTemperatur", language: 1, text: "Upper Alarm Threshold °C" },
            { tag: "str_HystereseTemperatur/0", key: "str_HystereseTemperatur", language: 0, text: "Hysterese °C" },
            { tag: "str_HystereseTemperatur/1", key: "str_HystereseTemperatur", language: 1, text: "Hysteresis °C" },
            { tag: "str_Wartungsintervall/1", key: "str_Wartungsintervall", language: 1, text: "Service interval" },
            { tag: "str_ErhoehteReinigungen/1", key: "str_ErhoehteReinigungen", language: 1, text: "High backwash cycle" },
            { tag: "str_AlarmBeiMehrAls10ReinigungenIn/0", key: "str_AlarmBeiMehrAls10ReinigungenIn", language: 0, text: "Alarm bei mehr als 10 Reinigungen in" },
            { tag: "str_AlarmBeiMehrAls10ReinigungenIn/1", key: "str_AlarmBeiMehrAls10ReinigungenIn", language: 1, text: "Alarm when more than 10 backwashs in" },
            { tag: "str_BenachrichtigungAlle/1", key: "str_BenachrichtigungAlle", language: 1, text: "Alarm every" },
            { tag: "str_AlarmFunktion/0", key: "str_AlarmFunktion", language: 0, text: "Alarm Funktion" },
            { tag: "str_AlarmFunktion/1", key: "str_AlarmFunktion", language: 1, text: "Alarm function" },
            { tag: "str_AlarmEinstellungen/0", key: "str_AlarmEinstellungen", language: 0, text: "Alarm Einstellungen" },
            { tag: "str_AlarmEinstellungen/1", key: "str_AlarmEinstellungen", language: 1, text: "Alarm Settings" },
            { tag: "str_Steckplatz/0", key: "str_Steckplatz", language: 0, text: "Steckplatz" },
            { tag: "str_Steckplatz/1", key: "str_Steckplatz", language: 1, text: "Plug" },
            { tag: "str_DauerAn/0", key: "str_DauerAn", language: 0, text: "Dauer an" },
            { tag: "str_DauerAn/1", key: "str_DauerAn", language: 1, text: "Constant on" },
            { tag: "str_FilterPumpe/0", key: "str_FilterPumpe", language: 0, text: "Filter Pumpe" },
            { tag: "str_FilterPumpe/1", key: "str_FilterPumpe", language: 1, text: "Spray pump" },
            { tag: "str_UVCLampe/0", key: "str_UVCLampe", language: 0, text: "UVC Lampe" },
            { tag: "str_UVCLampe/1", key: "str_UVCLampe", language: 1, text: "UVC lamp" },
            { tag: "str_Futterautomat/0", key: "str_Futterautomat", language: 0, text: "Futterautomat" },
            { tag: "str_Futterautomat/1", key: "str_Futterautomat", language: 1, text: "Feeder" },
            { tag: "str_Zeitregelung/0", key: "str_Zeitregelung", language: 0, text: "Zeitregelung" },
            { tag: "str_Zeitregelung/1", key: "str_Zeitregelung", language: 1, text: "Time-controlled" },
            { tag: "str_Kreislaufpumpe/0", key: "str_Kreislaufpumpe", language: 0, text: "Kreislaufpumpe" },
            { tag: "str_Kreislaufpumpe/1", key: "str_Kreislaufpumpe", language: 1, text: "Circulation pump" },
            { tag: "str_SensorGeregelt/0", key: "str_SensorGeregelt", language: 0, text: "Sensorregelung" },
            { tag: "str_SensorGeregelt/1", key: "str_SensorGeregelt", language: 1, text: "Sensor control" },
            { tag: "str_Temperatur/0", key: "str_Temperatur", language: 0, text: "Temperatur" },
            { tag: "str_Temperatur/1", key: "str_Temperatur", language: 1, text: "Temperature" },
            { tag: "str_GeraeteTemperatur/0", key: "str_GeraeteTemperatur", language: 0, text: "Gerätetemperatur" },
            { tag: "str_GeraeteTemperatur/1", key: "str_GeraeteTemperatur", language: 1, text: "Device temperature" },
            { tag: "str_TemperaturAussen/0", key: "str_TemperaturAussen", language: 0, text: "Temperatur außen" },
            { tag: "str_TemperaturAussen/1", key: "str_TemperaturAussen", language: 1, text: "Temperature outside" },
            { tag: "str_Leitfaehigkeit/0", key: "str_Leitfaehigkeit", language: 0, text: "Leitfähigkeit" },
            { tag: "str_Leitfaehigkeit/1", key: "str_Leitfaehigkeit", language: 1, text: "Conductivity" },
            { tag: "str_Wasserstand/0", key: "str_Wasserstand", language: 0, text: "Wasserstand" },
            { tag: "str_Wasserstand/1", key: "str_Wasserstand", language: 1, text: "Water level" },
            { tag: "str_IntervallModus/0", key: "str_IntervallModus", language: 0, text: "Intervall Modus" },
            { tag: "str_IntervallModus/1", key: "str_IntervallModus", language: 1, text: "Interval mode" },
            { tag: "str_Kopplung/0", key: "str_Kopplung", language: 0, text: "Kopplung" },
            { tag: "str_Kopplung/1", key: "str_Kopplung", language: 1, text: "Coupling" },
            { tag: "str_MultiIntervall/0", key: "str_MultiIntervall", language: 0, text: "Multi Intervall" },
            { tag: "str_MultiIntervall/1", key: "str_MultiIntervall", language: 1, text: "Multi Interval" },
            { tag: "str_Phase/0", key: "str_Phase", language: 0, text: "Phase" },
            { tag: "str_Phase/1", key: "str_Phase", language: 1, text: "Phase" },
            { tag: "str_Startzeit/0", key: "str_Startzeit", language: 0, text: "Startzeit" },
            { tag: "str_Startzeit/1", key: "str_Startzeit", language: 1, text: "Start Time" },
            { tag: "str_Stopzeit/0", key: "str_Stopzeit", language: 0, text: "Stopzeit" },
            { tag: "str_Stopzeit/1", key: "str_Stopzeit", language: 1, text: "Stop Time" },
            { tag: "str_Tageslicht/0", key: "str_Tageslicht", language: 0, text: "Tageslicht" },
            { tag: "str_Tageslicht/1", key: "str_Tageslicht", language: 1, text: "Daylight" },
            { tag: "str_TaeglicheAenderung/0", key: "str_TaeglicheAenderung", language: 0, text: "Tägliche Änderung" },
            { tag: "str_TaeglicheAenderung/1", key: "str_TaeglicheAenderung", language: 1, text: "Daily change" },
            { tag: "str_AusWennAus/0", key: "str_AusWennAus", language: 0, text: "Aus wenn aus" },
            { tag: "str_AusWennAus/1", key: "str_AusWennAus", language: 1, text: "Off when off" },
            { tag: "str_AusWennAn/0", key: "str_AusWennAn", language: 0, text: "Aus wenn an" },
            { tag: "str_AusWennAn/1", key: "str_AusWennAn", language: 1, text: "Off when on" },
            { tag: "str_AnWennAn/0", key: "str_AnWennAn", language: 0, text: "An wenn an" },
            { tag: "str_AnWennAn/1", key: "str_AnWennAn", language: 1, text: "On when on" },
            { tag: "str_AnWennAus/0", key: "str_AnWennAus", language: 0, text: "An wenn aus" },
            { tag: "str_AnWennAus/1", key: "str_AnWennAus", language: 1, text: "On when off" },
            { tag: "str_BeiAlarmEin/0", key: "str_BeiAlarmEin", language: 0, text: "Bei Alarm ein" },
            { tag: "str_BeiAlarmEin/1", key: "str_BeiAlarmEin", language: 1, text: "When alarm on" },
            { tag: "str_BeiAlarmAus/0", key: "str_BeiAlarmAus", language: 0, text: "Bei Alarm aus" },
            { tag: "str_BeiAlarmAus/1", key: "str_BeiAlarmAus", language: 1, text: "When alarm off" },
            { tag: "str_Aktiviert/0", key: "str_Aktiviert", language: 0, text: "Aktiviert" },
            { tag: "str_Aktiviert/1", key: "str_Aktiviert", language: 1, text: "Enabled" },
            { tag: "str_Deaktiviert/0", key: "str_Deaktiviert", language: 0, text: "Deaktiviert" },
            { tag: "str_Deaktiviert/1", key: "str_Deaktiviert", language: 1, text: "Disabled" },
            { tag: "str_ZeitregelungAn/0", key: "str_ZeitregelungAn", language: 0, text: "Zeitregelung an" },
            { tag: "str_ZeitregelungAn/1", key: "str_ZeitregelungAn", language: 1, text: "Time-control on" },
            { tag: "str_AusgangAn/0", key: "str_AusgangAn", language: 0, text: "Ausgang an" },
            { tag: "str_AusgangAn/1", key: "str_AusgangAn", language: 1, text: "Output on" },
            { tag: "str_AusgangAus/0", key: "str_AusgangAus", language: 0, text: "Ausgang aus" },
            { tag: "str_AusgangAus/1", key: "str_AusgangAus", language: 1, text: "Output off" },
            { tag: "str_AnSeit/0", key: "str_AnSeit", language: 0, text: "An seit" },
            { tag: "str_AnSeit/1", key: "str_AnSeit", language: 1, text: "On since" },
            { tag: "str_SensorRegelungAn/0", key: "str_SensorRegelungAn", language: 0, text: "Sensor Regelung an" },
            { tag: "str_SensorRegelungAn/1", key: "str_SensorRegelungAn", language: 1, text: "Sensor-control active" },
            { tag: "str_KelbinRegelung/0", key: "str_KelbinRegelung", language: 0, text: "Kelbin Regelung" },
            { tag: "str_KelbinRegelung/1", key: "str_KelbinRegelung", language: 1, text: "Kelbin control" },
            { tag: "str_DeltaTMax/0", key: "str_DeltaTMax", language: 0, text: "Delta T Max." },
            { tag: "str_DeltaTMax/1", key: "str_DeltaTMax", language: 1, text: "Delta T max." },
            { tag: "str_DauerMittelung/0", key: "str_DauerMittelung", language: 0, text: "Dauer der Mittelung" },
            { tag: "str_DauerMittelung/1", key: "str_DauerMittelung", language: 1, text: "Averaging duration" },
            { tag: "str_GemittelteTemperatur/0", key: "str_GemittelteTemperatur", language: 0, text: "Gemittelte Temperatur" },
            { tag: "str_GemittelteTemperatur/1", key: "str_GemittelteTemperatur", language: 1, text: "Average temperatur" },
            { tag: "str_AusgangPausiert/0", key: "str_AusgangPausiert", language: 0, text: "Ausgang pausiert" },
            { tag: "str_AusgangPausiert/1", key: "str_AusgangPausiert", language: 1, text: "Output paused" },
            { tag: "str_Pause/0", key: "str_Pause", language: 0, text: "Pause" },
            { tag: "str_Pause/1", key: "str_Pause", language: 1, text: "break" },
            { tag: "str_PauseNoch/0", key: "str_PauseNoch", language: 0, text: "Pause noch" },
            { tag: "str_PauseNoch/1", key: "str_PauseNoch", language: 1, text: "Remaining pause" },
            { tag: "str_PausenzeitAktiv/0", key: "str_PausenzeitAktiv", language: 0, text: "Pausenzeit aktiv" },
            { tag: "str_PausenzeitAktiv/1", key: "str_PausenzeitAktiv", language: 1, text: "Break-time active" },
            { tag: "str_Restzeit/0", key: "str_Restzeit", language: 0, text: "Restzeit" },
            { tag: "str_Restzeit/1", key: "str_Restzeit", language: 1, text: "Remaining time" },
            { tag: "str_NaechsteEinschaltzeit/0", key: "str_NaechsteEinschaltzeit", language: 0, text: "Nächste Einschaltzeit" },
            { tag: "str_NaechsteEinschaltzeit/1", key: "str_NaechsteEinschaltzeit", language: 1, text: "Next turn-on time" },
            { tag: "str_AusserhalbRegelungszeit/0", key: "str_AusserhalbRegelungszeit", language: 0, text: "Ausserhalb Regelungszeit" },
            { tag: "str_AusserhalbRegelungszeit/1", key: "str_AusserhalbRegelungszeit", language: 1, text: "Out of regulation time" },
            { tag: "str_AusgangManuellDeakt/0", key: "str_AusgangManuellDeakt", language: 0, text: "Ausgang manuell deakt." },
            { tag: "str_AusgangManuellDeakt/1", key: "str_AusgangManuellDeakt", language: 1, text: "Output man. switched off " },
            { tag: "str_TrockenlaufschutzAn/0", key: "str_TrockenlaufschutzAn", language: 0, text: "Trockenlaufschutz aktiv" },
            { tag: "str_TrockenlaufschutzAn/1", key: "str_TrockenlaufschutzAn", language: 1, text: "Dry-run protection active" },
            { tag: "str_LetzteEinschaltzeit/0", key: "str_LetzteEinschaltzeit", language: 0, text: "Letzte Einschaltzeit" },
            { tag: "str_LetzteEinschaltzeit/1", key: "str_LetzteEinschaltzeit", language: 1, text: "Last turn-on time" },
            { tag: "str_Ausschaltdauer/0", key: "str_Ausschaltdauer", language: 0, text: "Ausschaltdauer" },
            { tag: "str_Ausschaltdauer/1", key: "str_Ausschaltdauer", language: 1, text: "Power-off duration" },
            { tag: "str_Einschaltdauer/0", key: "str_Einschaltdauer", language: 0, text: "Einschaltdauer" },
            { tag: "str_Einschaltdauer/1", key: "str_Einschaltdauer", language: 1, text: "Power-on duration" },
            { tag: "str_Einschaltzeit/0", key: "str_Einschaltzeit", language: 0, text: "Einschaltzeit" },
            { tag: "str_Einschaltzeit/1", key: "str_Einschaltzeit", language: 1, text: "Start time" },
            { tag: "str_Einstellungen/0", key: "str_Einstellungen", language: 0, text: "Einstellungen" },
            { tag: "str_Einstellungen/1", key: "str_Einstellungen", language: 1, text: "Settings" },
            { tag: "str_FilterBetriebsmodus/1", key: "str_FilterBetriebsmodus", language: 1, text: "Filter mode" },
            { tag: "str_Funktion/0", key: "str_Funktion", language: 0, text: "Funktion" },
            { tag: "str_Funktion/1", key: "str_Funktion", language: 1, text: "Function" },
            { tag: "str_ExtraFunktion/0", key: "str_ExtraFunktion", language: 0, text: "Extra Funktion" },
            { tag: "str_ExtraFunktion/1", key: "str_ExtraFunktion", language: 1, text: "Extra function" },
            { tag: "str_Extras/1", key: "str_Extras", language: 1, text: "Extras" },
            { tag: "str_MinO2Abschaltung/0", key: "str_MinO2Abschaltung", language: 0, text: "Min. O2 Abschaltung" },
            { tag: "str_MinO2Abschaltung/1", key: "str_MinO2Abschaltung", language: 1, text: "Low oxygen protection" },
            { tag: "str_MinLuftdruckAbschaltung/0", key: "str_MinLuftdruckAbschaltung", language: 0, text: "Min. Luftdruck Abschaltung" },
            { tag: "str_MinLuftdruckAbschaltung/1", key: "str_MinLuftdruckAbschaltung", language: 1, text: "Barometric pressure protection" },
            { tag: "str_TemperaturAbschaltung/0", key: "str_TemperaturAbschaltung", language: 0, text: "Temperatur Abschaltung" },
            { tag: "str_TemperaturAbschaltung/1", key: "str_TemperaturAbschaltung", language: 1, text: "Temperature protection" },
            { tag: "str_TaeglFuttermenge/0", key: "str_TaeglFuttermenge", language: 0, text: "Tägl. Futtermenge" },
            { tag: "str_TaeglFuttermenge/1", key: "str_TaeglFuttermenge", language: 1, text: "Daily feed amount" },
            { tag: "str_TaeglSteigerungsrate/0", key: "str_TaeglSteigerungsrate", language: 0, text: "Tägl. Steigerungsrate" },
            { tag: "str_TaeglSteigerungsrate/1", key: "str_TaeglSteigerungsrate", language: 1, text: "Daily increase" },
            { tag: "str_TemperaturKorrektur/0", key: "str_TemperaturKorrektur", language: 0, text: "Temperatur Korrektur" },
            { tag: "str_TemperaturKorrektur/1", key: "str_TemperaturKorrektur", language: 1, text: "Temperature correction" },
            { tag: "str_LichtStimulation/0", key: "str_LichtStimulation", language: 0, text: "Licht Stimulation" },
            { tag: "str_LichtStimulation/1", key: "str_LichtStimulation", language: 1, text: "Light stimulation" },
            { tag: "str_Regelungsstartzeit/0", key: "str_Regelungsstartzeit", language: 0, text: "Regelungsstartzeit" },
            { tag: "str_Regelungsstartzeit/1", key: "str_Regelungsstartzeit", language: 1, text: "Start of regulation" },
            { tag: "str_Regelungsendzeit/0", key: "str_Regelungsendzeit", language: 0, text: "Regelungsendzeit" },
            { tag: "str_Regelungsendzeit/1", key: "str_Regelungsendzeit", language: 1, text: "End of regulation" },
            { tag: "str_AusgangKopplung/0", key: "str_AusgangKopplung", language: 0, text: "Ausgang Kopplung" },
            { tag: "str_AusgangKopplung/1", key: "str_AusgangKopplung", language: 1, text: "Output coupling" },
            { tag: "str_AusgangEinschalten/0", key: "str_AusgangEinschalten", language: 0, text: "Ausgang einschalten" },
            { tag: "str_AusgangEinschalten/1", key: "str_AusgangEinschalten", language: 1, text: "Switch output on" },
            { tag: "str_AusgangAusschalten/0", key: "str_AusgangAusschalten", language: 0, text: "Ausgang ausschalten" },
            { tag: "str_AusgangAusschalten/1", key: "str_AusgangAusschalten", language: 1, text: "Switch output off" },
            { tag: "str_FutterautomatenPausieren/0", key: "str_FutterautomatenPausieren", language: 0, text: "Futterautomaten pausieren" },
            { tag: "str_FutterautomatenPausieren/1", key: "str_FutterautomatenPausieren", language: 1, text: "Pause feeding" },
            { tag: "str_AusgangEinschaltenFuer/0", key: "str_AusgangEinschaltenFuer", language: 0, text: "Ausgang einschalten\nfür ..." },
            { tag: "str_AusgangEinschaltenFuer/1", key: "str_AusgangEinschaltenFuer", language: 1, text: "Switch output\non for ..." },
            { tag: "str_AusgangAusschaltenPausieren/0", key: "str_AusgangAusschaltenPausieren", language: 0, text: "Ausgang ausschalten/\npausieren für ..." },
            { tag: "str_AusgangAusschaltenPausieren/1", key: "str_AusgangAusschaltenPausieren", language: 1, text: "Switch output off/\npause out for ..." },
            { tag: "str_AlarmPausierenFuer/0", key: "str_AlarmPausierenFuer", language: 0, text: "Alarm pausieren für ..." },
            { tag: "str_AlarmPausierenFuer/1", key: "str_AlarmPausierenFuer", language: 1, text: "Pause alarm for ..." },
            { tag: "str_MitSteckplatz/0", key: "str_MitSteckplatz", language: 0, text: "Mit Steckplatz" },
            { tag: "str_MitSteckplatz/1", key: "str_MitSteckplatz", language: 1, text: "with plug" },
            { tag: "str_AlarmKopplung/0", key: "str_AlarmKopplung", language: 0, text: "Alarm Kopplung" },
            { tag: "str_AlarmKopplung/1", key: "str_AlarmKopplung", language: 1, text: "Alarm coupling" },
            { tag: "str_Regelungsparameter/0", key: "str_Regelungsparameter", language: 0, text: "Regelungsparameter" },
            { tag: "str_Regelungsparameter/1", key: "str_Regelungsparameter", language: 1, text: "Control parameter" },
            { tag: "str_RegelungMit/0", key: "str_RegelungMit", language: 0, text: "Regelung mit " },
            { tag: "str_RegelungMit/1", key: "str_RegelungMit", language: 1, text: "Control with " },
            { tag: "str_EinschaltenBei/0", key: "str_EinschaltenBei", language: 0, text: "Einschalten bei" },
            { tag: "str_EinschaltenBei/1", key: "str_EinschaltenBei", language: 1, text: "Switch on at" },
            { tag: "str_AusschaltenBei/0", key: "str_AusschaltenBei", language: 0, text: "Ausschalten bei" },
            { tag: "str_AusschaltenBei/1", key: "str_AusschaltenBei", language: 1, text: "Switch off at" },
            { tag: "str_Pausenzeit/0", key: "str_Pausenzeit", language: 0, text: "Pausenzeit" },
            { tag: "str_Pausenzeit/1", key: "str_Pausenzeit", language: 1, text: "Break time" },
            { tag: "str_PausenzeitModus/0", key: "str_PausenzeitModus", language: 0, text: "Pausenzeit Modus" },
            { tag: "str_PausenzeitModus/1", key: "str_PausenzeitModus", language: 1, text: "Break time mode" },
            { tag: "str_PausenzeitBeiSystemstrt/0", key: "str_PausenzeitBeiSystemstrt", language: 0, text: "Pausenzeit bei System Start" },
            { tag: "str_PausenzeitBeiSystemstrt/1", key: "str_PausenzeitBeiSystemstrt", language: 1, text: "Break time @ System start" },
            { tag: "str_MaxDauer/0", key: "str_MaxDauer", language: 0, text: "Max. Dauer" },
            { tag: "str_MaxDauer/1", key: "str_MaxDauer", language: 1, text: "Max. duration" },
            { tag: "str_Fuetterungsbeginn/0", key: "str_Fuetterungsbeginn", language: 0, text: "Fütterungsbeginn" },
            { tag: "str_Fuetterungsbeginn/1", key: "str_Fuetterungsbeginn", language: 1, text: "Start of feeding" },
            { tag: "str_Fuetterungsende/0", key: "str_Fuetterungsende", language: 0, text: "Fütterungsende" },
            { tag: "str_Fuetterungsende/1", key: "str_Fuetterungsende", language: 1, text: "End of feeding" },
            { tag: "str_EinstellungenFuetterung/0", key: "str_EinstellungenFuetterung", language: 0, text: "Einstellungen Fütterung" },
            { tag: "str_EinstellungenFuetterung/1", key: "str_EinstellungenFuetterung", language: 1, text: "Feeder settings" },
            { tag: "str_EinstellungenSensorRegelung/0", key: "str_EinstellungenSensorRegelung", language: 0, text: "Einstellungen Sensor Regelung" },
            { tag: "str_EinstellungenSensorRegelung/1", key: "str_EinstellungenSensorRegelung", language: 1, text: "Sensor control settings" },
            { tag: "str_StatusAusgang/0", key: "str_StatusAusgang", language: 0, text: "Status Ausgang" },
            { tag: "str_StatusAusgang/1", key: "str_StatusAusgang", language: 1, text: "Status Output" },
            { tag: "str_Status/0", key: "str_Status", language: 0, text: "Status" },
            { tag: "str_Status/1", key: "str_Status", language: 1, text: "Status" },
            { tag: "str_MinO2Wert/0", key: "str_MinO2Wert", language: 0, text: "Min. O2 Wert" },
            { tag: "str_MinO2Wert/1", key: "str_MinO2Wert", language: 1, text: "Min. O2 value" },
            { tag: "str_MinLuftdruck/0", key: "str_MinLuftdruck", language: 0, text: "Min. Luftdruck" },
            { tag: "str_MinLuftdruck/1", key: "str_MinLuftdruck", language: 1, text: "Min. barometric pressure" },
            { tag: "str_MinTemperatur/0", key: "str_MinTemperatur", language: 0, text: "Min. Temperatur" },
            { tag: "str_MinTemperatur/1", key: "str_MinTemperatur", language: 1, text: "Min. temperature" },
            { tag: "str_MaxTemperatur/0", key: "str_MaxTemperatur", language: 0, text: "Max. Temperatur" },
            { tag: "str_MaxTemperatur/1", key: "str_MaxTemperatur", language: 1, text: "Max. temperature" },
            { tag: "str_Futtermenge/0", key: "str_Futtermenge", language: 0, text: "Futtermenge" },
            { tag: "str_Futtermenge/1", key: "str_Futtermenge", language: 1, text: "Feed amount" },
            { tag: "str_Kalibration5Sec/0", key: "str_Kalibration5Sec", language: 0, text: "Kalibration 5 sec" },
            { tag: "str_Kalibration5Sec/1", key: "str_Kalibration5Sec", language: 1, text: "Calibration 5 sec" },
            { tag: "str_Kalibration10Sec/0", key: "str_Kalibration10Sec", language: 0, text: "Kalibration 10 sec" },
            { tag: "str_Kalibration10Sec/1", key: "str_Kalibration10Sec", language: 1, text: "Calibration 10 sec" },
            { tag: "str_Kalibration/0", key: "str_Kalibration", language: 0, text: "Kalibration" },
            { tag: "str_Kalibration/1", key: "str_Kalibration", language: 1, text: "Calibration" },
            { tag: "str_Steigerungsrate/0", key: "str_Steigerungsrate", language: 0, text: "Steigerungsrate" },
            { tag: "str_Steigerungsrate/1", key: "str_Steigerungsrate", language: 1, text: "Increase rate" },
            { tag: "str_Modus/0", key: "str_Modus", language: 0, text: "Modus" },
            { tag: "str_Modus/1", key: "str_Modus", language: 1, text: "Mode" },
            { tag: "str_Fuetterungspause/0", key: "str_Fuetterungspause", language: 0, text: "Fütterungspause" },
            { tag: "str_Fuetterungspause/1", key: "str_Fuetterungspause", language: 1, text: "Feeding pause" },
            { tag: "str_Fuetterungsdauer/0", key: "str_Fuetterungsdauer", language: 0, text: "Fütterungsdauer" },
            { tag: "str_Fuetterungsdauer/1", key: "str_Fuetterungsdauer", language: 1, text: "Feeding duration" },
            { tag: "str_TemperaturKorrekturWerte/0", key: "str_TemperaturKorrekturWerte", language: 0, text: "Temperatur Korrekturwerte" },
            { tag: "str_TemperaturKorrekturWerte/1", key: "str_TemperaturKorrekturWerte", language: 1, text: "Temperature correction values" },
            { tag: "str_EinstellungenZeitregelung/0", key: "str_EinstellungenZeitregelung", language: 0, text: "Einstellungen Zeitregelung" },
            { tag: "str_EinstellungenZeitregelung/1", key: "str_EinstellungenZeitregelung", language: 1, text: "Settings time control" },
            { tag: "str_ModusZeitregelung/0", key: "str_ModusZeitregelung", language: 0, text: "Modus Zeitregelung" },
            { tag: "str_ModusZeitregelung/1", key: "str_ModusZeitregelung", language: 1, text: "Time control mode" },
            { tag: "str_IntervallPeriode/0", key: "str_IntervallPeriode", language: 0, text: "Intervall Periode" },
            { tag: "str_IntervallPeriode/1", key: "str_IntervallPeriode", language: 1, text: "Interval periode" },
            { tag: "str_Intervall/0", key: "str_Intervall", language: 0, text: "Intervall" },
            { tag: "str_Intervall/1", key: "str_Intervall", language: 1, text: "Interval" },
            { tag: "str_ZeigeTimerTable/0", key: "str_ZeigeTimerTable", language: 0, text: "Zeige Timer Table" },
            { tag: "str_ZeigeTimerTable/1", key: "str_ZeigeTimerTable", language: 1, text: "Show Timer Table" },
            { tag: "str_Dauer/0", key: "str_Dauer", language: 0, text: "Dauer" },
            { tag: "str_Dauer/1", key: "str_Dauer", language: 1, text: "Duration" },
            { tag: "str_Vorlaufzeit/0", key: "str_Vorlaufzeit", language: 0, text: "Vorlaufzeit" },
            { tag: "str_Vorlaufzeit/1", key: "str_Vorlaufzeit", language: 1, text: "Turn on time" },
            { tag: "str_Nachlaufzeit/0", key: "str_Nachlaufzeit", language: 0, text: "Nachlaufzeit" },
            { tag: "str_Nachlaufzeit/1", key: "str_Nachlaufzeit", language: 1, text: "Turn off time" },
            { tag: "str_EinstellungenAusgang/0", key: "str_EinstellungenAusgang", language: 0, text: "Einstellungen Ausgang" },
            { tag: "str_EinstellungenAusgang/1", key: "str_EinstellungenAusgang", language: 1, text: "Output settings" },
            { tag: "str_Polaritaet/0", key: "str_Polaritaet", language: 0, text: "Polarität" },
            { tag: "str_Polaritaet/1", key: "str_Polaritaet", language: 1, text: "Polarity" },
            { tag: "str_Ausgangsstaerke/0", key: "str_Ausgangsstaerke", language: 0, text: "Ausgangsstärke" },
            { tag: "str_Ausgangsstaerke/1", key: "str_Ausgangsstaerke", language: 1, text: "Output strength" },
            { tag: "str_Anlaufdauer/0", key: "str_Anlaufdauer", language: 0, text: "Anlaufdauer" },
            { tag: "str_Anlaufdauer/1", key: "str_Anlaufdauer", language: 1, text: "Start-up duration" },
            { tag: "str_Speichern/0", key: "str_Speichern", language: 0, text: "Speichern" },
            { tag: "str_Speichern/1", key: "str_Speichern", language: 1, text: "Save" },
            { tag: "str_Abbrechen/0", key: "str_Abbrechen", language: 0, text: "Abbrechen" },
            { tag: "str_Abbrechen/1", key: "str_Abbrechen", language: 1, text: "Abort" },
            { tag: "str_Reinigungsparameter/1", key: "str_Reinigungsparameter", language: 1, text: "Backwash settings" },
            { tag: "str_Reinigungsdauer/1", key: "str_Reinigungsdauer", language: 1, text: "Cleaning duration" },
            { tag: "str_VorReinigungsdauer/1", key: "str_VorReinigungsdauer", language: 1, text: "Pre-flushing duration" },
            { tag: "str_NachReinigungsdauer/1", key: "str_NachReinigungsdauer", language: 1, text: "Post-flushing duration" },
            { tag: "str_Spuelpause/1", key: "str_Spuelpause", language: 1, text: "Cleaning pause" },
            { tag: "str_Zwangsreinigung/1", key: "str_Zwangsreinigung", language: 1, text: "Forced clean. cycle" },
            { tag: "str_ZwangsreinigungAlarm/1", key: "str_ZwangsreinigungAlarm", language: 1, text: "Forced clean. cycle alarm" },
            { tag: "str_ZyklusIntensivreinigung/1", key: "str_ZyklusIntensivreinigung", language: 1, text: "Intensive clean. cycle" },
            { tag: "str_DauerIntensivreinigung/1", key: "str_DauerIntensivreinigung", language: 1, text: "Duration intensive cleaning" },
            { tag: "str_GeschwindigkeitIntensivreinigung/1", key: "str_GeschwindigkeitIntensivreinigung", language: 1, text: "Speed intensive clean." },
            { tag: "str_MotorGeschwindigkeit/1", key: "str_MotorGeschwindigkeit", language: 1, text: "Motor speed" },
            { tag: "str_Spuelwasserstand/1", key: "str_Spuelwasserstand", language: 1, text: "Flush level" },
            { tag: "str_Wasserstaende/1", key: "str_Wasserstaende", language: 1, text: "Water levels" },
            { tag: "str_ZwangsreinigungBei/1", key: "str_ZwangsreinigungBei", language: 1, text: "Forced flush level" },
            { tag: "str_Trockenlaufschutz/1", key: "str_Trockenlaufschutz", language: 1, text: "Dry-run protection" },
            { tag: "str_Ueberlaufschutz/1", key: "str_Ueberlaufschutz", language: 1, text: "Overflow protection pumped" },
            { tag: "str_TrockenlaufschutzAnAus/1", key: "str_TrockenlaufschutzAnAus", language: 1, text: "Dry-run protection on/off" },
            { tag: "str_TrockenlaufschutzGepumpt/1", key: "str_TrockenlaufschutzGepumpt", language: 1, text: "Dry-run protection pumped" },
            { tag: "str_WLANNetzauswahl/1", key: "str_WLANNetzauswahl", language: 1, text: "Available networks" },
            { tag: "str_WLANAuswahl/1", key: "str_WLANAuswahl", language: 1, text: "Saved networks" },
            { tag: "str_WLANEinstellungen/1", key: "str_WLANEinstellungen", language: 1, text: "Send WLAN Settings" },
            { tag: "str_WLANEinstellungenGesendet/0", key: "str_WLANEinstellungenGesendet", language: 0, text: "WLAN Einstellungen übertragen" },
            { tag: "str_WLANEinstellungenGesendet/1", key: "str_WLANEinstellungenGesendet", language: 1, text: "WLAN Settings transmitted" },
            { tag: "str_GeraetHinzufuegen/1", key: "str_GeraetHinzufuegen", language: 1, text: "Add device" },
            { tag: "str_SauerstoffAs/0", key: "str_SauerstoffAs", language: 0, text: "Sauerstoff [%a.s.]" },
            { tag: "str_SauerstoffAs/1", key: "str_SauerstoffAs", language: 1, text: "Oxygen [%a.s.]" },
            { tag: "str_SauerstoffMgl/0", key: "str_SauerstoffMgl", language: 0, text: "Sauerstoff [mg/l]" },
            { tag: "str_SauerstoffMgl/1", key: "str_SauerstoffMgl", language: 1, text: "Oxygen [mg/l]" },
            { tag: "str_CO2mgl/0", key: "str_CO2mgl", language: 0, text: "CO2 [mg/l]" },
            { tag: "str_CO2mgl/1", key: "str_CO2mgl", language: 1, text: "CO2 [mg/l]" },
            { tag: "str_DruckmBar/0", key: "str_DruckmBar", language: 0, text: "Druck [mbar]" },
            { tag: "str_DruckmBar/1", key: "str_DruckmBar", language: 1, text: "Pressure [mbar]" },
            { tag: "str_Feuchtigkeit/0", key: "str_Feuchtigkeit", language: 0, text: "Feuchtigkeit [%]" },
            { tag: "str_Feuchtigkeit/1", key: "str_Feuchtigkeit", language: 1, text: "Humidity [%]" },
            { tag: "str_pH/0", key: "str_pH", language: 0, text: "pH [ ]" },
            { tag: "str_pH/1", key: "str_pH", language: 1, text: "pH [ ]" },
            { tag: "str_Redox/0", key: "str_Redox", language: 0, text: "Redox [mV]" },
            { tag: "str_Redox/1", key: "str_Redox", language: 1, text: "ORP [mV]" },
            { tag: "str_TemperaturGradC/0", key: "str_TemperaturGradC", language: 0, text: "Temperatur [°C]" },
            { tag: "str_TemperaturGradC/1", key: "str_TemperaturGradC", language: 1, text: "Temperature [°C]" },
            { tag: "str_WasserstandCm/0", key: "str_WasserstandCm", language: 0, text: "Wasserstand [cm]" },
            { tag: "str_WasserstandCm/1", key: "str_WasserstandCm", language: 1, text: "Water level [cm]" },
            { tag: "str_KelbinGradC/0", key: "str_KelbinGradC", language: 0, text: "Kelbin [°C]" },
            { tag: "str_KelbinGradC/1", key: "str_KelbinGradC", language: 1, text: "Kelbin [°C]" },
            { tag: "str_LeitfaehigkeitUScm/0", key: "str_LeitfaehigkeitUScm", language: 0, text: "Leitfähigkeit [uS/cm]" },
            { tag: "str_LeitfaehigkeitUScm/1", key: "str_LeitfaehigkeitUScm", language: 1, text: "Conductivity [uS/cm]" },
            { tag: "str_LeitfaehigkeitKorrektur/0", key: "str_LeitfaehigkeitKorrektur", language: 0, text: "Leitfähigkeit Korrektur" },
            { tag: "str_LeitfaehigkeitKorrektur/1", key: "str_LeitfaehigkeitKorrektur", language: 1, text: "Conductivity Correction" },
            { tag: "str_Korrekturwert/0", key: "str_Korrekturwert", language: 0, text: "Korrekturwert" },
            { tag: "str_Korrekturwert/1", key: "str_Korrekturwert", language: 1, text: "Correction value" },
            { tag: "str_FestwertKorrektur/0", key: "str_FestwertKorrektur", language: 0, text: "Festwert korrigiert" },
            { tag: "str_FestwertKorrektur/1", key: "str_FestwertKorrektur", language: 1, text: "Fix value correction" },
            { tag: "str_SensorKorrektur/0", key: "str_SensorKorrektur", language: 0, text: "Sensor korrigiert" },
            { tag: "str_SensorKorrektur/1", key: "str_SensorKorrektur", language: 1, text: "Sensor correction" },
            { tag: "str_CO2Berechnung/0", key: "str_CO2Berechnung", language: 0, text: "CO2 Berechnung" },
            { tag: "str_CO2Berechnung/1", key: "str_CO2Berechnung", language: 1, text: "CO2 Calculation" },
            { tag: "str_Alkalinitaet/0", key: "str_Alkalinitaet", language: 0, text: "Alkalinität" },
            { tag: "str_Alkalinitaet/1", key: "str_Alkalinitaet", language: 1, text: "Alkalinity" },
            { tag: "str_MitSensorAn/0", key: "str_MitSensorAn", language: 0, text: "Mit Sensor an" },
            { tag: "str_MitSensorAn/1", key: "str_MitSensorAn", language: 1, text: "With sensor at" },
            { tag: "str_SchwerkraftSystem/1", key: "str_SchwerkraftSystem", language: 1, text: "Gravity system" },
            { tag: "str_GepumptesSystem/1", key: "str_GepumptesSystem", language: 1, text: "Pumped System" },
            { tag: "str_Automatikbertrieb/1", key: "str_Automatikbertrieb", language: 1, text: "Automatic mode" },
            { tag: "str_Zeitbetrieb/1", key: "str_Zeitbetrieb", language: 1, text: "Time-controlled" },
            { tag: "str_Winterbetrieb/1", key: "str_Winterbetrieb", language: 1, text: "Winter mode" },
            { tag: "str_DeckelschalterTF/1", key: "str_DeckelschalterTF", language: 1, text: "Cover switch DF" },
            { tag: "str_DeckelschalterEBF/1", key: "str_DeckelschalterEBF", language: 1, text: "Cover switch EBF" },
            { tag: "str_Stundenzaehler/0", key: "str_Stundenzaehler", language: 0, text: "Stundenzähler" },
            { tag: "str_Stundenzaehler/1", key: "str_Stundenzaehler", language: 1, text: "Hours of operation" },
            { tag: "str_StundenzaehlerReset/0", key: "str_StundenzaehlerReset", language: 0, text: "Stundenzähler\nzurücksetzen?" },
            { tag: "str_StundenzaehlerReset/1", key: "str_StundenzaehlerReset", language: 1, text: "Reset hours of \noperation counter?" },
            { tag: "str_AutoZeit/1", key: "str_AutoZeit", language: 1, text: "Auto. time sync" },
            { tag: "str_AlarmErinnerung/1", key: "str_AlarmErinnerung", language: 1, text: "Alarm reminder interval" },
            { tag: "str_AlarmKeineFuetterung/1", key: "str_AlarmKeineFuetterung", language: 1, text: "Alarm Feeding skipped" },
            { tag: "str_AchtStunden/0", key: "str_AchtStunden", language: 0, text: "8 Stunden" },
            { tag: "str_AchtStunden/1", key: "str_AchtStunden", language: 1, text: "8 Hours" },
            { tag: "str_Tage/0", key: "str_Tage", language: 0, text: "Tage" },
            { tag: "str_Tage/1", key: "str_Tage", language: 1, text: "Days" },
            { tag: "str_EinTag/0", key: "str_EinTag", language: 0, text: "1 Tag" },
            { tag: "str_EinTag/1", key: "str_EinTag", language: 1, text: "1 Day" },
            { tag: "str_EineWoche/0", key: "str_EineWoche", language: 0, text: "1 Woche" },
            { tag: "str_EineWoche/1", key: "str_EineWoche", language: 1, text: "1 Week" },
            { tag: "str_EinMonat/0", key: "str_EinMonat", language: 0, text: "1 Monat" },
            { tag: "str_EinMonat/1", key: "str_EinMonat", language: 1, text: "1 Month" },
            { tag: "str_Kalibrationsdatum/0", key: "str_Kalibrationsdatum", language: 0, text: "Kalibrationsdatum" },
            { tag: "str_Kalibrationsdatum/1", key: "str_Kalibrationsdatum", language: 1, text: "Calibration date" },
            { tag: "str_VerbleibendeZeit/0", key: "str_VerbleibendeZeit", language: 0, text: "Verbleibende Zeit ca. " },
            { tag: "str_VerbleibendeZeit/1", key: "str_VerbleibendeZeit", language: 1, text: "Remaining time... " },
            { tag: "str_GeraeteExportieren/1", key: "str_GeraeteExportieren", language: 1, text: "Save / Export\ndevice settings" },
            { tag: "str_GeraeteImportieren/1", key: "str_GeraeteImportieren", language: 1, text: "Load / Import\ndevice settings" },
            { tag: "str_BitteNamenVergebenEinstellungen/0", key: "str_BitteNamenVergebenEinstellungen", language: 0, text: "Bitte Namen für die Einstellungen vergeben." },
            { tag: "str_BitteNamenVergebenEinstellungen/1", key: "str_BitteNamenVergebenEinstellungen", language: 1, text: "Please enter a name for the settings." },
            { tag: "str_AppEinstellungen/1", key: "str_AppEinstellungen", language: 1, text: "App Settings" },
            { tag: "str_Alarmierung/0", key: "str_Alarmierung", language: 0, text: "Alarmierung" },
            { tag: "str_Alarmierung/1", key: "str_Alarmierung", language: 1, text: "Alarming" },
            { tag: "str_AlarmEinheit/0", key: "str_AlarmEinheit", language: 0, text: "Alarm Einheit" },
            { tag: "str_AlarmEinheit/1", key: "str_AlarmEinheit", language: 1, text: "Alarm Unit" },
            { tag: "str_VerbindungsEinstellungen/1", key: "str_VerbindungsEinstellungen", language: 1, text: "Connection Settings" },
            { tag: "str_EinstellungenLadenSpeichern/1", key: "str_EinstellungenLadenSpeichern", language: 1, text: "Save/load settings" },
            { tag: "str_ModuleUpdateInfo/0", key: "str_ModuleUpdateInfo", language: 0, text: "WLAN Module\nFirmware Update verfügbar.\n\nSie können das Update im Menü WLAN-->Module Update starten.\n\nEventuell müssen danach die WLAN Zugangsdaten erneut übertragen werden." },
            { tag: "str_ModuleUpdateInfo/1", key: "str_ModuleUpdateInfo", language: 1, text: "WLAN module\nupdate available.\n\nYou can start the update via the menu WLAN-->Module Update.\n\nYou may have to do the WLAN configuration after the update again." },
            { tag: "str_FwUpdateInfo/0", key: "str_FwUpdateInfo", language: 0, text: "Firmware Update verfügbar.\n\nSie können das Update im Menü \"WLAN-->Update starten\" starten." },
            { tag: "str_FwUpdateInfo/1", key: "str_FwUpdateInfo", language: 1, text: "Firmware update available.\n\nYou can start the update via the menu \"WLAN-->Start update\"." },
            { tag: "str_PauseAktiv/0", key: "str_PauseAktiv", language: 0, text: "Trockenlaufschutz / Pause aktiv" },
            { tag: "str_PauseAktiv/1", key: "str_PauseAktiv", language: 1, text: "Dry run protection / pause active" },
            { tag: "str_SensorFehler/0", key: "str_SensorFehler", language: 0, text: "Sensor Fehler!\n Bitte Sensor überprüfen." },
            { tag: "str_SensorFehler/1", key: "str_SensorFehler", language: 1, text: "Sensor faiulre\nPlease check the sensor." },
            { tag: "str_TasteHalten/0", key: "str_TasteHalten", language: 0, text: "Taste gedrückt\nhalten..." },
            { tag: "str_TasteHalten/1", key: "str_TasteHalten", language: 1, text: "Keep button\npressed..." },
            { tag: "str_Aufzeichnungsintervall/0", key: "str_Aufzeichnungsintervall", language: 0, text: "Aufzeichnungsintervall" },
            { tag: "str_Aufzeichnungsintervall/1", key: "str_Aufzeichnungsintervall", language: 1, text: "Recording interval" },
            { tag: "str_AufzeichnenStarten/0", key: "str_AufzeichnenStarten", language: 0, text: "Aufzeichnen starten" },
            { tag: "str_AufzeichnenStarten/1", key: "str_AufzeichnenStarten", language: 1, text: "Start recording" },
            { tag: "str_LangePausieren/0", key: "str_LangePausieren", language: 0, text: "Lange pausieren (>24h)" },
            { tag: "str_LangePausieren/1", key: "str_LangePausieren", language: 1, text: "Long break(>24h)" },
            { tag: "str_NormalPausieren/0", key: "str_NormalPausieren", language: 0, text: "Normal pausieren (<24h)" },
            { tag: "str_NormalPausieren/1", key: "str_NormalPausieren", language: 1, text: "Normal break (<24h)" },
            { tag: "str_AppUpdateVerfuegbar/0", key: "str_AppUpdateVerfuegbar", language: 0, text: "Neue\nApp Version\nverfügbar" },
            { tag: "str_AppUpdateVerfuegbar/1", key: "str_AppUpdateVerfuegbar", language: 1, text: "New\nApp Version\navailable" },
            { tag: "str_Download/1", key: "str_Download", language: 1, text: "Download" },
            { tag: "str_SpuelpausePausieren/1", key: "str_SpuelpausePausieren", language: 1, text: "Pause cleaning pause for" },
            { tag: "str_WirdPausiert/0", key: "str_WirdPausiert", language: 0, text: "\nwird pausiert." },
            { tag: "str_WirdPausiert/1", key: "str_WirdPausiert", language: 1, text: "\nwill be paused." },
            { tag: "str_NeueListe/1", key: "str_NeueListe", language: 1, text: "Create new list" },
            { tag: "str_Sensorweitergabe/0", key: "str_Sensorweitergabe", language: 0, text: "Sensorweitergabe" },
            { tag: "str_Sensorweitergabe/1", key: "str_Sensorweitergabe", language: 1, text: "Sensor Forwarding" },
            { tag: "str_MinSensorWert/0", key: "str_MinSensorWert", language: 0, text: "Min. Sensor Wert" },
            { tag: "str_MinSensorWert/1", key: "str_MinSensorWert", language: 1, text: "Min. Sensor Value" },
            { tag: "str_MaxSensorWert/0", key: "str_MaxSensorWert", language: 0, text: "Max. Sensor Wert" },
            { tag: "str_MaxSensorWert/1", key: "str_MaxSensorWert", language: 1, text: "Max. Sensor Value" },
            { tag: "str_Einheitssignal/0", key: "str_Einheitssignal", language: 0, text: "Einheitssignal" },
            { tag: "str_Einheitssignal/1", key: "str_Einheitssignal", language: 1, text: "Standard Signal" },
            { tag: "str_Auspegel/0", key: "str_Auspegel", language: 0, text: "Min. Pegel" },
            { tag: "str_Auspegel/1", key: "str_Auspegel", language: 1, text: "Min. level" },
            { tag: "str_AlarmEingang/0", key: "str_AlarmEingang", language: 0, text: "Alarm Eingang" },
            { tag: "str_AlarmEingang/1", key: "str_AlarmEingang", language: 1, text: "Alarm in" },
            { tag: "str_ErinnerungSensorReinigen/1", key: "str_ErinnerungSensorReinigen", language: 1, text: "Reminder sensor service" },
            { tag: "str_ErinnerungSensorIntervall/1", key: "str_ErinnerungSensorIntervall", language: 1, text: "Reminder interval sensor" },
            { tag: "str_Einheit/0", key: "str_Einheit", language: 0, text: "Einheit" },
            { tag: "str_Einheit/1", key: "str_Einheit", language: 1, text: "Unit" },
            { tag: "str_AuthFrage/0", key: "str_AuthFrage", language: 0, text: "Passwort eingegeben, aber\nkeine Verschlüsselung eingegeben.\nIst das gewünscht?" },
            { tag: "str_AuthFrage/1", key: "str_AuthFrage", language: 1, text: "Password entered, but\nno encryption selected.\nIs this correct?" },
            { tag: "str_AlarmBeiwenigerAls10ReinigungenIn/0", key: "str_AlarmBeiwenigerAls10ReinigungenIn", language: 0, text: "Alarm bei weniger als 10 Reinigungen in" },
            { tag: "str_AlarmBeiwenigerAls10ReinigungenIn/1", key: "str_AlarmBeiwenigerAls10ReinigungenIn", language: 1, text: "Alarm when less than 10 backwashs in" },
            { tag: "str_NiedrigeReinigungen/1", key: "str_NiedrigeReinigungen", language: 1, text: "Low backwash cycle" },
            { tag: "str_Rinnenspuelung/0", key: "str_Rinnenspuelung", language: 0, text: "Rinnenspülung" },
            { tag: "str_Rinnenspuelung/1", key: "str_Rinnenspuelung", language: 1, text: "Flume cleaning" },
            { tag: "str_Maxpegel/0", key: "str_Maxpegel", language: 0, text: "Max. Pegel" },
            { tag: "str_Maxpegel/1", key: "str_Maxpegel", language: 1, text: "Max. level" },
            { tag: "str_TaglTestAlarm/1", key: "str_TaglTestAlarm", language: 1, text: "Daily test alarm" },
            { tag: "str_DisplayBacklight/1", key: "str_DisplayBacklight", language: 1, text: "Display Backlight" },
            { tag: "str_UhrzeitTestAlarm/0", key: "str_UhrzeitTestAlarm", language: 0, text: "Uhrzeit Alarm Test" },
            { tag: "str_UhrzeitTestAlarm/1", key: "str_UhrzeitTestAlarm", language: 1, text: "Time test alarm" },
            { tag: "str_IntervallDauer/0", key: "str_IntervallDauer", language: 0, text: "Intervall Dauer" },
            { tag: "str_IntervallDauer/1", key: "str_IntervallDauer", language: 1, text: "Interval duration" },
            { tag: "str_TemporaererAlarm/0", key: "str_TemporaererAlarm", language: 0, text: "Temporärer Alarm" },
            { tag: "str_TemporaererAlarm/1", key: "str_TemporaererAlarm", language: 1, text: "Temporarily Alarm" },
            { tag: "str_Aktivieren/0", key: "str_Aktivieren", language: 0, text: "Aktivieren" },
            { tag: "str_Aktivieren/1", key: "str_Aktivieren", language: 1, text: "Enable" },
            { tag: "str_SollwertRegelung/0", key: "str_SollwertRegelung", language: 0, text: "Sollwert Regelung" },
            { tag: "str_SollwertRegelung/1", key: "str_SollwertRegelung", language: 1, text: "Setpoint control" },
            { tag: "str_Sollwert/0", key: "str_Sollwert", language: 0, text: "Sollwert" },
            { tag: "str_Sollwert/1", key: "str_Sollwert", language: 1, text: "Setpoint" },
            { tag: "str_BeiSensorFehler/0", key: "str_BeiSensorFehler", language: 0, text: "Bei Sensor Fehler" },
            { tag: "str_BeiSensorFehler/1", key: "str_BeiSensorFehler", language: 1, text: "At sensor error" },
            { tag: "str_Umrechnung/0", key: "str_Umrechnung", language: 0, text: "Umrechnung" },
            { tag: "str_Umrechnung/1", key: "str_Umrechnung", language: 1, text: "Conversion" },
            { tag: "str_Faktor/0", key: "str_Faktor", language: 0, text: "Faktor" },
            { tag: "str_Faktor/1", key: "str_Faktor", language: 1, text: "Factor" },
            { tag: "str_Statistik/0", key: "str_Statistik", language: 0, text: "Statistik" },
            { tag: "str_Statistik/1", key: "str_Statistik", language: 1, text: "Statistics" },
            { tag: "str_Menge/0", key: "str_Menge", language: 0, text: "Menge" },
            { tag: "str_Menge/1", key: "str_Menge", language: 1, text: "Amount" },
            { tag: "str_AlarmSensorFreezing/1", key: "str_AlarmSensorFreezing", language: 1, text: "Alarm Sensor Freezing" },
            { tag: "str_AlarmAbbruchSensorRegelung/1", key: "str_AlarmAbbruchSensorRegelung", language: 1, text: "Alarm abort sensor control" },
            { tag: "str_Modus24VOut/0", key: "str_Modus24VOut", language: 0, text: "Modus 24VDC Out" },
            { tag: "str_Modus24VOut/1", key: "str_Modus24VOut", language: 1, text: "Mode 24VDC Out" },
            { tag: "str_BeiFehler/0", key: "str_BeiFehler", language: 0, text: "Bei Fehler" },
            { tag: "str_BeiFehler/1", key: "str_BeiFehler", language: 1, text: "If error" },
            { tag: "str_KoppelnMit/0", key: "str_KoppelnMit", language: 0, text: "Koppeln mit" },
            { tag: "str_KoppelnMit/1", key: "str_KoppelnMit", language: 1, text: "Coupling with" },
            { tag: "str_BeiJedemAlarm/0", key: "str_BeiJedemAlarm", language: 0, text: "Bei jedem Alarm" },
            { tag: "str_BeiJedemAlarm/1", key: "str_BeiJedemAlarm", language: 1, text: "with each alarm" },
            { tag: "str_ToleranzRichtung/0", key: "str_ToleranzRichtung", language: 0, text: "Toleranz / Richtung" },
            { tag: "str_ToleranzRichtung/1", key: "str_ToleranzRichtung", language: 1, text: "Tolerance / Direction" },
            { tag: "str_Ignorieren/0", key: "str_Ignorieren", language: 0, text: "Ignorieren" },
            { tag: "str_Ignorieren/1", key: "str_Ignorieren", language: 1, text: "Ignore" },
            { tag: "str_BerechtigungErteilen/0", key: "str_BerechtigungErteilen", language: 0, text: "Berechtigung erteilen" },
            { tag: "str_BerechtigungErteilen/1", key: "str_BerechtigungErteilen", language: 1, text: "Authorize permission" },
            { tag: "str_AlarmAktorLaufzeit/0", key: "str_AlarmAktorLaufzeit", language: 0, text: "Alarm Aktor Laufzeit" },
            { tag: "str_AlarmAktorLaufzeit/1", key: "str_AlarmAktorLaufzeit", language: 1, text: "Alarm actuator runtime" },
            { tag: "str_AppUpdateStorageInfo/0", key: "str_AppUpdateStorageInfo", language: 0, text: "Lieber Nutzer,\naufgrund neuer Richtlinien von Google können vorhandene Listen sowie gespeicherte Backups nicht mehr nutzbar sein. Sollten Sie nach dem App Update diese Daten nicht mehr finden, bitte befolgen Sie die Anweisungen in den Release Notes. Wir bitten um Entschuldigung für die Unannehmlichkeiten.\nIhr Team von Orvane" },
            { tag: "str_AppUpdateStorageInfo/1", key: "str_AppUpdateStorageInfo", language: 1, text: "Dear User,\ndue to new guidelines from Google, existing lists as well as saved backups may no longer be usable. If you cannot find this data after the app update, please follow the instructions in the release notes. We apologize for the inconvenience.\nYour team from Orvane" },
            { tag: "str_DynamicMode/1", key: "str_DynamicMode", language: 1, text: "Dynamic|Mode" },
            { tag: "str_EcoMode/1", key: "str_EcoMode", language: 1, text: "Eco|Mode" },
            { tag: "str_DauerEcoMode/1", key: "str_DauerEcoMode", language: 1, text: "Duration Eco|Mode" }
        ]
    }

    function test_fixedText(data) {
        var t = table(data.key)
        verify(Array.isArray(t), data.key + " is missing")
        compare(t[data.language], data.text)
    }

    // A text that a screen joins with a value keeps its leading or trailing break or blank
    // in every language.
    function test_joinedTextsKeepTheirEdges_data() {
        return [
            { tag: "WirdPausiert starts with a line break", key: "str_WirdPausiert", start: "\n" },
            { tag: "WlanNichtBereit ends with a line break", key: "str_WlanNichtBereit", end: "\n" },
            { tag: "VerbleibendeZeit ends with a blank", key: "str_VerbleibendeZeit", end: " " },
            { tag: "RegelungMit ends with a blank", key: "str_RegelungMit", end: " " }
        ]
    }

    function test_joinedTextsKeepTheirEdges(data) {
        var t = table(data.key)
        for (var l = 0; l < languageCount; ++l) {
            if (data.start !== undefined)
                verify(t[l].indexOf(data.start) === 0, languageNames[l] + ": " + JSON.stringify(t[l]))
            if (data.end !== undefined)
                verify(t[l].length >= data.end.length
                       && t[l].lastIndexOf(data.end) === t[l].length - data.end.length,
                       languageNames[l] + ": " + JSON.stringify(t[l]))
        }
    }

    // Every language has its own text, except where the word is the same as in English.
    function test_translationsAreTheirOwn() {
        var wrong = []
        var names = tableNames()
        for (var i = 0; i < names.length; ++i) {
            var t = table(names[i])
            var allowed = sameAsEnglish[names[i]] || []
            for (var l = 2; l < languageCount; ++l) {
                if (t[l] === t[1] && allowed.indexOf(l) < 0)
                    wrong.push(names[i] + " in " + languageNames[l] + ": " + JSON.stringify(t[l]))
            }
        }
        compare(wrong, [])
    }

    function test_labelListsHaveNoDuplicates_data() {
        var rows = []
        for (var name in Dispatch.lists) {
            for (var l = 0; l < languageCount; ++l)
                rows.push({ tag: name + "/" + languageNames[l], list: name, language: l })
        }
        return rows
    }

    function test_labelListsHaveNoDuplicates(data) {
        var entries = Dispatch.lists[data.list]
        verify(entries.length > 0)
        for (var i = 0; i < entries.length; ++i) {
            var text = Dispatch.labelText(AppStyle, entries[i], data.language)
            // the units of a sensor output whose sensor type has none: one blank row
            var blankAllowed = data.list === "optionSensorOutNone"
            verify(typeof text === "string" && (blankAllowed || text.trim().length > 0),
                   "entry " + i + " " + JSON.stringify(entries[i]) + " has no text")
        }
        var dups = Dispatch.duplicates(AppStyle, entries, data.language)
        var found = dups.map(function (d) {
            return JSON.stringify(d.text) + " at " + d.first + " and " + d.second
        })
        compare(found, [])
    }

    // The output screen opens the statistics-period editor for a label that contains the
    // hour counter's text, so no other label of that list may contain it.
    function test_onlyCounterRowsContainTheCounterText() {
        var others = Dispatch.outputLabelsWithoutCounter()
        for (var l = 0; l < languageCount; ++l) {
            var counter = AppStyle.str_Stundenzaehler[l]
            for (var i = 0; i < others.length; ++i) {
                var text = Dispatch.labelText(AppStyle, others[i], l)
                verify(text.indexOf(counter) < 0, languageNames[l] + ": " + JSON.stringify(text))
            }
        }
    }

    function test_dispatchHelpers() {
        var style = {
            str_A: ["Modus", "Mode", "Mode", "Mode", "Mod", "Modus"],
            str_B: ["Status", "Status", "Status", "État", "Mod", "Status"],
            str_C: ["Nur", "Only"]
        }
        compare(Dispatch.labelText(style, "str_A", 1), "Mode")
        compare(Dispatch.labelText(style, "Name", 3), "Name")
        compare(Dispatch.labelText(style, ["Temp. ", "str_A", " °C "], 0), "Temp. Modus °C ")
        // the style's one fallback: a missing key shows as itself, a language a short
        // table lacks as its German text
        compare(Dispatch.labelText(style, "str_Missing", 0), "str_Missing")
        compare(Dispatch.labelText(style, ["x", "str_Missing"], 0), "xstr_Missing")
        compare(Dispatch.labelText(style, "str_C", 4), "Nur")
        // the first equal label wins
        compare(Dispatch.firstMatch(style, ["str_B", "str_A"], "Mod", 4), 0)
        compare(Dispatch.firstMatch(style, ["str_B", "str_A"], "Mode", 1), 1)
        compare(Dispatch.firstMatch(style, ["str_B", "str_A"], "Nothing", 1), -1)
        var dups = Dispatch.duplicates(style, ["str_A", "str_B"], 4)
        compare(dups.length, 1)
        compare(dups[0].text, "Mod")
        compare(dups[0].first, 0)
        compare(dups[0].second, 1)
        compare(Dispatch.duplicates(style, ["str_A", "str_B"], 0), [])
    }

    function test_everyKeyOfTheListsExists() {
        var used = Dispatch.keysUsed()
        verify(used.length > 100)
        for (var i = 0; i < used.length; ++i)
            verify(Array.isArray(table(used[i])), used[i] + " is not a text table")
    }

    // The option-list editor shows the rows of the lists walked above, not copies of its
    // own: for every mode, in every device context, each row is the entry of its named
    // list, and shows that entry's text in every language.
    function test_optionEditorRowsAreWalkedLists() {
        var modes = OptionRules.modeList()
        var ctxs = [
            { deviceType: 5, fw: 200, sensorID: 10, sensorType: 10, w1: 5, w2: 0x80000 },
            { deviceType: 1, fw: 100, sensorID: 3, sensorType: 3, w1: 0, w2: 0 },
            { deviceType: 7, fw: 192, sensorID: 21, sensorType: 6, w1: 0, w2: 0 },
            { deviceType: 3, fw: 169, sensorID: 56, sensorType: 88, w1: 0, w2: 0 }
        ]
        var saved = AppStyle.language
        var wrong = []
        for (var i = 0; i < modes.length; ++i) {
            for (var c = 0; c < ctxs.length; ++c) {
                var name = OptionRules.listName(modes[i], ctxs[c])
                var list = Dispatch.lists[name]
                if (list === undefined) {
                    wrong.push("mode " + modes[i] + ": no walked list " + JSON.stringify(name))
                    continue
                }
                var entries = OptionRules.labelsOf(modes[i], ctxs[c])
                var rows = OptionRules.rows(modes[i], ctxs[c])
                compare(rows.length, entries.length)
                for (var l = 0; l < languageCount; ++l) {
                    AppStyle.language = l
                    for (var r = 0; r < rows.length; ++r) {
                        if (list.indexOf(entries[r]) < 0)
                            wrong.push("mode " + modes[i] + " row " + r + " is not in " + name)
                        var shown = EditorText.label(rows[r])
                        if (shown !== Dispatch.labelText(AppStyle, entries[r], l))
                            wrong.push("mode " + modes[i] + " row " + r + " in " + languageNames[l]
                                       + " shows " + JSON.stringify(shown))
                    }
                }
            }
        }
        AppStyle.language = saved
        compare(wrong, [])
    }

    // The gear menu and the pause-length popup show the walked lists' entries, at their
    // positions in those lists.
    function test_menuRowsAreWalkedLists_data() {
        return [
            { tag: "overview", rows: Gear.gearRows(true, true), list: "gearMenuOverview" },
            { tag: "device window", rows: Gear.gearRows(false, true), list: "gearMenuDevice" },
            { tag: "pause length", rows: Gear.pauseRows, list: "pauseLengthPopup" }
        ]
    }

    function test_menuRowsAreWalkedLists(data) {
        var list = Dispatch.lists[data.list]
        compare(data.rows.length, list.length)
        for (var l = 0; l < languageCount; ++l) {
            var shown = Gear.modelRows(data.rows, AppStyle, l).map(function (r) { return r.radiobuttontext })
            var expected = list.map(function (e) { return Dispatch.labelText(AppStyle, e, l) })
            compare(shown, expected, languageNames[l])
        }
    }
}
