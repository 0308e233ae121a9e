import QtQuick
import QtTest
import "qrc:/setup/AddDeviceRules.js" as Rules
import "qrc:/AppStyle.js" as AppStyle

// The device connection form's rules: save checks (addresses, names), texts of a
// refusal, the default PIN, the typing limit of loaded texts, the removal question
// and the save mode.
TestCase {
    name: "AddDeviceRules"

    // the texts come from the application's one set of tables
    readonly property var style: AppStyle

    function entry(changes) {
        var v = { address: "192.168.1.10", name: "Pond", dyndns: "", port: "30000", pin: "1234" }
        for (var k in changes)
            v[k] = changes[k]
        return v
    }

    function test_checkSave_data() {
        return [
            { tag: "complete entry", changes: {}, field: "", reason: "" },
            { tag: "untouched address and a name", changes: { address: "192.168." }, field: "address", reason: "incomplete" },
            { tag: "untouched address before empty name", changes: { address: "192.168.", name: "" }, field: "address", reason: "incomplete" },
            { tag: "seven characters", changes: { address: "1.1.1.1" }, field: "", reason: "" },
            { tag: "incomplete address of 9", changes: { address: "192.168.1" }, field: "address", reason: "incomplete" },
            { tag: "host name as address", changes: { address: "pond.example.net" }, field: "", reason: "" },
            { tag: "IPv6 address", changes: { address: "fe80::1c2:3" }, field: "", reason: "" },
            { tag: "five characters", changes: { address: "1.2.3" }, field: "address", reason: "tooShort" },
            { tag: "short address before empty name", changes: { address: "1.2.3", name: "" }, field: "address", reason: "tooShort" },
            { tag: "empty name", changes: { name: "" }, field: "name", reason: "empty" },
            { tag: "a blank is a name", changes: { name: " " }, field: "", reason: "" },
            { tag: "name with $", changes: { name: "Po$nd" }, field: "name", reason: "invalidCharacters" },
            { tag: "name with CR", changes: { name: "Pond\r" }, field: "name", reason: "invalidCharacters" },
            { tag: "name with tab", changes: { name: "Po\tnd" }, field: "name", reason: "invalidCharacters" },
            { tag: "name with DEL", changes: { name: "Pond\u007f" }, field: "name", reason: "invalidCharacters" },
            { tag: "port, PIN and address text are the controller's", changes: { port: "70000", pin: "1$", address: "10.0.0.1\n" }, field: "", reason: "" },
            { tag: "name checked before the host", changes: { name: "", dyndns: "a b" }, field: "name", reason: "empty" },
            { tag: "name of 40 characters", changes: { name: "abcdefghijabcdefghijabcdefghijabcdefghij" }, field: "", reason: "" },
            { tag: "umlauts in the name", changes: { name: "Teich Süd" }, field: "", reason: "" },
            { tag: "host with $", changes: { dyndns: "my$host.example" }, field: "dyndns", reason: "invalidCharacters" },
            { tag: "host", changes: { dyndns: "pond.example.net" }, field: "", reason: "" },
            { tag: "host with a blank", changes: { dyndns: "pond example.net" }, field: "dyndns", reason: "invalidCharacters" },
            { tag: "host of 254 characters", changes: { dyndns: new Array(255).join("a") }, field: "dyndns", reason: "tooLong" },
            { tag: "host of 253 characters", changes: { dyndns: new Array(254).join("a") }, field: "", reason: "" },
        ]
    }

    function test_checkSave(data) {
        var r = Rules.checkSave(entry(data.changes))
        if (data.field === "") {
            compare(r, null)
        } else {
            verify(r !== null)
            compare(r.field, data.field)
            compare(r.reason, data.reason)
        }
    }

    function test_refusalPopup_data() {
        return [
            { tag: "short address", field: "address", reason: "tooShort", popup: "address" },
            { tag: "incomplete address", field: "address", reason: "incomplete", popup: "address" },
            { tag: "empty name", field: "name", reason: "empty", popup: "name" },
            { tag: "bad address text", field: "address", reason: "invalidCharacters", popup: "notice" },
            { tag: "port", field: "port", reason: "outOfRange", popup: "notice" },
            { tag: "controller's PIN refusal", field: "pin", reason: "tooLong", popup: "notice" }
        ]
    }

    function test_refusalPopup(data) {
        compare(Rules.refusalPopup({ field: data.field, reason: data.reason }), data.popup)
    }

    function test_refusalText_data() {
        return [
            { tag: "port range, English", field: "port", reason: "outOfRange", language: 1,
              text: "Device not saved:\nPort is outside the allowed range (1 - 65535)." },
            { tag: "PIN, German", field: "pin", reason: "invalidCharacters", language: 0,
              text: "Steuerung nicht gespeichert:\nPin enthält unzulässige Zeichen ($ oder Steuerzeichen)." },
            { tag: "address label from the style, Dutch", field: "address", reason: "invalidCharacters", language: 5,
              text: "Apparaat niet opgeslagen:\nIP-adres bevat niet-toegestane tekens ($ of stuurtekens)." },
            { tag: "name with characters a file name cannot hold, English", field: "name", reason: "invalidCharacters", language: 1,
              text: "Device not saved:\nName contains characters that are not allowed ($, /, \\, .., control or invisible characters)." },
            { tag: "name too long, French", field: "name", reason: "tooLong", language: 3,
              text: "Appareil non enregistré :\nName est trop long." },
            { tag: "incomplete, Turkish", field: "address", reason: "incomplete", language: 4,
              text: "Cihaz kaydedilmedi:\nIP adresi eksik." },
            { tag: "unknown reason", field: "name", reason: "somethingNew", language: 1,
              text: "Device not saved:\nName was refused." },
            { tag: "unknown field", field: "ssid", reason: "tooLong", language: 1,
              text: "Device not saved:\nssid is too long." },
            { tag: "language out of range", field: "port", reason: "notANumber", language: 9,
              text: "Steuerung nicht gespeichert:\nPort ist keine Zahl." }
        ]
    }

    function test_refusalText(data) {
        compare(Rules.refusalText(data.field, data.reason, style, data.language), data.text)
    }

    // Every reason names a table of the style with a text in all six languages, and
    // none is empty.
    function test_reasonTextsComplete() {
        var keys = ["str_GeraetNichtGespeichert", "str_GeraetelisteVoll", Rules.nameInvalidCharactersKey]
        for (var reason in Rules.reasonKeys)
            keys.push(Rules.reasonKeys[reason])
        compare(keys.length, 13)
        for (var k = 0; k < keys.length; ++k) {
            var table = AppStyle[keys[k]]
            verify(Array.isArray(table), keys[k])
            compare(table.length, 6, keys[k])
            for (var i = 0; i < 6; ++i)
                verify(table[i].length > 0, keys[k] + " " + i)
        }
    }

    function test_listFullText() {
        compare(Rules.listFullText(200, AppStyle, 1), "The device list is full (200 devices). The device was not added.")
        compare(Rules.listFullText(200, AppStyle, 0), "Die Geräteliste ist voll (200 Steuerungen). Die Steuerung wurde nicht hinzugefügt.")
        compare(Rules.listFullText(200, AppStyle, 7), "Die Geräteliste ist voll (200 Steuerungen). Die Steuerung wurde nicht hinzugefügt.")
    }

    function test_defaultPin_data() {
        return [
            { tag: "nothing configured", configured: "", pin: "7493" },
            { tag: "undefined", configured: undefined, pin: "7493" },
            { tag: "configured", configured: "0815", pin: "0815" },
            { tag: "three digits", configured: "123", pin: "7493" },
            { tag: "five digits", configured: "12345", pin: "7493" },
            { tag: "not digits", configured: "12a4", pin: "7493" },
            { tag: "control character", configured: "123\n", pin: "7493" }
        ]
    }

    function test_defaultPin(data) {
        compare(Rules.defaultPin(data.configured), data.pin)
    }

    // The limit of a field holding a loaded text: never below that text's length
    // while it is whole, back to the limit once it has shrunk below it.
    function test_lengthLimit_data() {
        return [
            { tag: "nothing loaded", limit: 23, stored: 0, length: 5, expected: 23 },
            { tag: "loaded 30", limit: 23, stored: 30, length: 30, expected: 30 },
            { tag: "loaded 30, one deleted", limit: 23, stored: 30, length: 29, expected: 29 },
            { tag: "loaded 30, shrunk to 10", limit: 23, stored: 30, length: 10, expected: 23 },
            { tag: "loaded shorter than the limit", limit: 48, stored: 12, length: 12, expected: 48 }
        ]
    }

    function test_lengthLimit(data) {
        compare(Rules.lengthLimit(data.limit, data.stored, data.length), data.expected)
    }

    // What the device can be reached at: an IPv4 or IPv6 address or a host name.
    function test_deviceAddress_data() {
        return [
            { tag: "IPv4", text: "192.168.178.20", ok: true },
            { tag: "IPv4 with leading zeros", text: "010.000.001.009", ok: true },
            { tag: "IPv4 group of 255", text: "255.255.255.255", ok: true },
            { tag: "IPv4 group of 256", text: "10.0.0.256", ok: false },
            { tag: "untouched form", text: "192.168.", ok: false },
            { tag: "three groups", text: "192.168.1", ok: false },
            { tag: "five groups", text: "1.2.3.4.5", ok: false },
            { tag: "empty group", text: "1..2.3", ok: false },
            { tag: "host name", text: "pond.example.net", ok: true },
            { tag: "single label", text: "teichpc", ok: true },
            { tag: "host name with trailing dot", text: "pond.example.net.", ok: true },
            { tag: "host with digits first", text: "1pond.example", ok: true },
            { tag: "label starting with -", text: "-pond.example", ok: false },
            { tag: "label ending with -", text: "pond-.example", ok: false },
            { tag: "empty label", text: "pond..example", ok: false },
            { tag: "label of 64", text: new Array(65).join("a") + ".net", ok: false },
            { tag: "underscore", text: "my_pond.net", ok: false },
            { tag: "IPv6 loopback", text: "::1", ok: true },
            { tag: "IPv6 full", text: "2001:0db8:0000:0000:0000:ff00:0042:8329", ok: true },
            { tag: "IPv6 short", text: "2001:db8::ff00:42:8329", ok: true },
            { tag: "IPv6 with IPv4", text: "::ffff:192.168.1.2", ok: true },
            { tag: "IPv6 two gaps", text: "2001::db8::1", ok: false },
            { tag: "IPv6 nine groups", text: "1:2:3:4:5:6:7:8:9", ok: false },
            { tag: "IPv6 seven groups without gap", text: "1:2:3:4:5:6:7", ok: false },
            { tag: "IPv6 group of five", text: "12345::1", ok: false },
            { tag: "empty", text: "", ok: false }
        ]
    }

    function test_deviceAddress(data) {
        compare(Rules.isDeviceAddress(data.text), data.ok)
    }

    // A name cut at the field's limit loses the blank the cut left at its end.
    function test_nameToSave_data() {
        return [
            { tag: "short name keeps its blank", text: "Pond ", expected: "Pond " },
            { tag: "a single blank", text: " ", expected: " " },
            { tag: "cut after a blank", text: "abcdefghijabcdefghijab ", expected: "abcdefghijabcdefghijab" },
            { tag: "cut after two blanks", text: "abcdefghijabcdefghija  ", expected: "abcdefghijabcdefghija" },
            { tag: "full name without blank", text: "abcdefghijabcdefghijabc", expected: "abcdefghijabcdefghijabc" },
            { tag: "longer loaded name", text: "Teich am Gartenhaus Nord ", expected: "Teich am Gartenhaus Nord" }
        ]
    }

    function test_nameToSave(data) {
        compare(Rules.nameToSave(data.text, 23), data.expected)
    }

    function test_removeQuestion() {
        compare(Rules.removeQuestion("Remove device", "Koi pond"), "Remove device \u201cKoi pond\u201d?")
        compare(Rules.removeQuestion("Steuerung entfernen", " "), "Steuerung entfernen \u201c \u201d?")
    }

    function test_changesExisting() {
        compare(Rules.changesExisting(false, false), false)
        compare(Rules.changesExisting(false, true), false)
        compare(Rules.changesExisting(true, true), true)
        // an edit of a device that is no longer saved adds it
        compare(Rules.changesExisting(true, false), false)
    }

    function test_fields() {
        var expected = [
            ["name", "", "---", 23], ["address", "192.168.", "---", 23],
            ["dyndns", "", "Dyn. DNS Adresse", 48], ["port", "30000", "---", 23], ["pin", "", "---", 23]
        ]
        compare(Rules.fields.length, expected.length)
        for (var i = 0; i < expected.length; ++i) {
            var f = Rules.fields[i]
            compare([f.field, f.initial, f.placeholder, f.maxLength], expected[i])
        }
    }
}
