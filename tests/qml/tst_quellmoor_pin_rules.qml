import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/quellmoor/QuellmoorShellRules.js" as Shell
import "qrc:/quellmoor/QuellmoorFilterRules.js" as Filter
import "qrc:/AppStyle.js" as AppStyle

// The filter line's rules of a filter that refuses its saved PIN, as tables: what the
// overview row and the status screen say of it, that the wait for the opened filter ends
// with the refusal, and what the add form does with the name of a saved device.
TestCase {
    name: "QuellmoorPinRules"

    function record(name, active, wlan, serial, pin) {
        return { devicename: name, deviceisactive: active, devicewlanstatus: wlan, serialnumber: serial,
                 pinstatus: pin }
    }

    // pinstatus 1: the device answered "$PinError$" to its last request (the controller
    // sets the reach value to 0 with it); a state reply sets it back to 0.
    function test_rowReach_data() {
        return [
            { tag: "refused, cycle at the device", active: 1, wlan: 0, serial: " ", pin: 1, state: "pinWrong" },
            { tag: "refused, cycle past the device", active: 1, wlan: 0, serial: "Connecting failed...", pin: 1,
              state: "pinWrong" },
            { tag: "refused, asked again", active: 1, wlan: -1, serial: "Connecting to 127.0.0.1...", pin: 1,
              state: "pinWrong" },
            { tag: "refused, then switched off", active: 0, wlan: 0, serial: " ", pin: 1, state: "off" },
            { tag: "took the PIN", active: 1, wlan: 1, serial: "SN: 40123", pin: 0, state: "answers" },
            { tag: "no answer", active: 1, wlan: 0, serial: "Connecting failed...", pin: 0, state: "noAnswer" },
            { tag: "not asked yet", active: 1, wlan: 0, serial: " ", pin: 0, state: "pending" },
            { tag: "record without PIN state", active: 1, wlan: 1, serial: "SN: 40123", pin: undefined,
              state: "answers" }
        ]
    }

    function test_rowReach(data) {
        compare(Filter.rowReach(data.active, data.wlan, data.serial, data.pin), data.state)
    }

    // The row's second line in the shown language.
    function test_pinWrongLine_data() {
        return [
            { tag: "German", language: 0, line: "127.0.0.1  Port 30001  \u2013  PIN falsch" },
            { tag: "English", language: 1, line: "127.0.0.1  Port 30001  \u2013  wrong PIN" },
            { tag: "Vietnamese", language: 2, line: "127.0.0.1  Port 30001  \u2013  sai mã PIN" },
            { tag: "French", language: 3, line: "127.0.0.1  Port 30001  \u2013  code PIN erroné" },
            { tag: "Turkish", language: 4, line: "127.0.0.1  Port 30001  \u2013  PIN yanlış" },
            { tag: "Dutch", language: 5, line: "127.0.0.1  Port 30001  \u2013  onjuiste pincode" }
        ]
    }

    function test_pinWrongLine(data) {
        compare(Filter.connectionLine("127.0.0.1", "30001", "pinWrong", AppStyle, data.language), data.line)
    }

    function test_reachWarns_data() {
        return [
            { tag: "no answer", state: "noAnswer", warns: true },
            { tag: "wrong PIN", state: "pinWrong", warns: true },
            { tag: "answers", state: "answers", warns: false },
            { tag: "pending", state: "pending", warns: false },
            { tag: "off", state: "off", warns: false }
        ]
    }

    function test_reachWarns(data) {
        compare(Filter.reachWarns(data.state), data.warns)
    }

    // The status screen's line (its texts are German, whatever the app's language).
    function test_statusPinNotice() {
        compare(Filter.statusPinNotice(true),
                "PIN falsch: der Filter lehnt die gespeicherte PIN ab.\n"
                + "Korrigieren: unter \u201EFilter hinzufügen\u201C den Namen dieses Filters mit der richtigen PIN eingeben.")
        compare(Filter.statusPinNotice(false), "")
    }

    // The alarm screen's band: a known filter that refuses its saved PIN keeps the PIN
    // line there while the refusal stands, as its status and manual control do; why
    // the writes are shut says more where they are. German whatever the app's language.
    function test_alarmBandText_data() {
        var pin = "PIN falsch: der Filter lehnt die gespeicherte PIN ab."
        return [
            { tag: "filter, PIN refused", type: OrvaneEnums.DeviceTypeEnum_FilterCtrlV1, pin: true, band: pin },
            { tag: "filter with temperature, PIN refused", type: OrvaneEnums.DeviceTypeEnum_FilterCtrlHydreloV1,
              pin: true, band: pin },
            { tag: "filter, took its PIN", type: OrvaneEnums.DeviceTypeEnum_FilterCtrlV1, pin: false, band: "" },
            { tag: "not said what it is, PIN refused", type: OrvaneEnums.DeviceTypeEnum_Error, pin: true, band: pin },
            { tag: "not said what it is", type: OrvaneEnums.DeviceTypeEnum_Error, pin: false,
              band: "Gerät noch nicht als Filter erkannt" },
            { tag: "pond controller, PIN refused", type: OrvaneEnums.DeviceTypeEnum_ZentaV1, pin: true,
              band: "Gerät \"Teich\" ist kein Filter" }
        ]
    }

    function test_alarmBandText(data) {
        var saved = AppStyle.language
        AppStyle.language = 3
        try {
            compare(Shell.alarmBandText(data.type, "Teich", data.pin), data.band)
        } finally {
            AppStyle.language = saved
        }
    }

    // The add form with a name: a new one is saved; the name of a saved filter (or of a
    // device that has not said what it is yet) asks whether to replace its connection;
    // the name of a device known to be no filter is refused as taken.
    function test_addFilterAction_data() {
        return [
            { tag: "new name", type: null, action: "save" },
            { tag: "drum filter", type: OrvaneEnums.DeviceTypeEnum_FilterCtrlV1, action: "ask" },
            { tag: "drum filter with temperature", type: OrvaneEnums.DeviceTypeEnum_FilterCtrlHydreloV1, action: "ask" },
            { tag: "not said what it is yet", type: OrvaneEnums.DeviceTypeEnum_Error, action: "ask" },
            { tag: "pond controller", type: OrvaneEnums.DeviceTypeEnum_ZentaV1, action: "refuse" }
        ]
    }

    function test_addFilterAction(data) {
        compare(Filter.addFilterAction(data.type), data.action)
    }

    function test_replaceQuestion_data() {
        return [
            { tag: "German", language: 0,
              text: "\u201ETeich B\u201C ist schon gespeichert.\nAdresse, Port und PIN dieses Filters ersetzen?" },
            { tag: "English", language: 1,
              text: "\u201CTeich B\u201D is already saved.\nReplace this filter's address, port and PIN?" },
            { tag: "French", language: 3,
              text: "« Teich B » est déjà enregistré.\nRemplacer l'adresse, le port et le code PIN de ce filtre ?" },
            { tag: "Dutch", language: 5,
              text: "\u201CTeich B\u201D is al opgeslagen.\nAdres, poort en pincode van deze filter vervangen?" },
            // a name is put in as it is
            { tag: "replacement pattern in the name", language: 0, name: "A$&B",
              text: "\u201EA$&B\u201C ist schon gespeichert.\nAdresse, Port und PIN dieses Filters ersetzen?" }
        ]
    }

    function test_replaceQuestion(data) {
        compare(Filter.replaceQuestionText(data.name === undefined ? "Teich B" : data.name, AppStyle, data.language),
                data.text)
    }

    // The question about a saved device by what the list knows of it: a filter is asked
    // about as one; a device that has not said what it is is said to be one that may be
    // no filter.
    function test_replaceQuestionByKind_data() {
        var asFilter = "\u201ETeich\u201C ist schon gespeichert.\nAdresse, Port und PIN dieses Filters ersetzen?"
        var unknown = "\u201ETeich\u201C ist schon gespeichert, hat aber noch nicht gemeldet, was für ein Gerät es ist "
                + "\u2013 vielleicht ist es kein Filter.\nAdresse, Port und PIN dieses Geräts ersetzen?"
        return [
            { tag: "drum filter", type: OrvaneEnums.DeviceTypeEnum_FilterCtrlV1, language: 0, text: asFilter },
            { tag: "drum filter with temperature", type: OrvaneEnums.DeviceTypeEnum_FilterCtrlHydreloV1, language: 0,
              text: asFilter },
            { tag: "not said what it is yet", type: OrvaneEnums.DeviceTypeEnum_Error, language: 0, text: unknown },
            { tag: "not said, English", type: OrvaneEnums.DeviceTypeEnum_Error, language: 1,
              text: "\u201CTeich\u201D is already saved, but has not said yet what kind of device it is \u2013 it may not be "
                    + "a filter.\nReplace this device's address, port and PIN?" }
        ]
    }

    function test_replaceQuestionByKind(data) {
        compare(Filter.replaceQuestionText("Teich", AppStyle, data.language, data.type), data.text)
    }
}
