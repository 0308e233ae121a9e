import QtQuick
import QtTest
import "qrc:/editors/TextRules.js" as Rules
import "qrc:/editors/EditorModes.js" as Modes

// The text editor's rules: limits, the check of what may go to the device, and the
// calls of a save (names, controller name, service commands).
TestCase {
    name: "EditorsTextRules"

    readonly property var m: Modes.M
    readonly property var ctx: ({ deviceIpAddress: "127.0.0.1", deviceName: "Teich" })

    function test_limits() {
        compare(Rules.mode(m.TextEditorAktorName).limit, 8)
        compare(Rules.mode(m.TextEditorSensorName).limit, 8)
        compare(Rules.mode(m.TextEditorSteuerungName).limit, 15)
        compare(Rules.mode(m.ResetSensorID).limit, 15)
        compare(Rules.modeList().length, 9)
    }

    function test_refusal_data() {
        return [
            { tag: "plain", mode: m.TextEditorAktorName, text: "Pumpe 1", reason: "" },
            { tag: "dollar", mode: m.TextEditorAktorName, text: "a$wrmm$", reason: "invalidCharacters" },
            { tag: "line feed", mode: m.TextEditorSteuerungName, text: "Koi\nTeich", reason: "invalidCharacters" },
            { tag: "carriage return", mode: m.TextEditorSensorName, text: "O2\r", reason: "invalidCharacters" },
            { tag: "umlaut", mode: m.TextEditorSensorName, text: "Teich\u00e4", reason: "invalidCharacters" },
            { tag: "ninth character", mode: m.TextEditorAktorName, text: "ABCDEFGHI", reason: "tooLong" },
            { tag: "sixteenth character", mode: m.TextEditorSteuerungName, text: "ABCDEFGHIJKLMNOP", reason: "tooLong" },
            { tag: "fifteen", mode: m.TextEditorSteuerungName, text: "ABCDEFGHIJKLMNO", reason: "" }
        ]
    }
    function test_refusal(data) {
        compare(Rules.refusal(data.mode, data.text), data.reason)
        if (data.reason !== "")
            compare(Rules.save(data.mode, data.text, ctx), null)
    }

    function test_save_data() {
        return [
            { tag: "empty output name", mode: m.TextEditorAktorName, text: "", calls: [["writeAktorName", ["        "]]] },
            { tag: "output name", mode: m.TextEditorAktorName, text: "Koi", calls: [["writeAktorName", ["Koi"]]] },
            { tag: "sensor name", mode: m.TextEditorSensorName, text: "O2 Teich", calls: [["writeSensorName", ["O2 Teich"]]] },
            { tag: "controller name", mode: m.TextEditorSteuerungName, text: "Garten",
              calls: [["changeDeviceName", ["127.0.0.1", "Teich", "Garten"]], ["deviceRenamed", ["Teich", "Garten"]],
                      ["on_WriteMailMobil_clicked", [10, "Garten"]]] },
            { tag: "O2 command", mode: m.SendO2SocketCmd, text: "1 repo", calls: [["sendSocketO2Cmd", [0, "repo"]]] },
            { tag: "O2 command of two words, slot 6", mode: m.SendO2SocketCmd, text: "6 CAL 1", calls: [["sendSocketO2Cmd", [5, "CAL 1"]]] },
            { tag: "O2 0 percent slot 2", mode: m.SendO2SocketCmd0P, text: "2", calls: [["on_sendActionCommand_clicked", [42, 1 << 29]]] },
            { tag: "O2 100 percent", mode: m.SendO2SocketCmd100P, text: "1", calls: [["on_sendActionCommand_clicked", [42, 1 << 27]]] },
            { tag: "O2 temp low", mode: m.SendO2SocketCmdTempLow, text: "1 0800", calls: [["on_sendActionCommand_clicked", [42, (2 << 27) | 800]]] },
            { tag: "O2 temp high slot 6", mode: m.SendO2SocketCmdTempHigh, text: "6 3100", calls: [["on_sendActionCommand_clicked", [42, (5 << 29) | (3 << 27) | 3100]]] },
            { tag: "O2 temp high, the largest", mode: m.SendO2SocketCmdTempHigh, text: "1 65535", calls: [["on_sendActionCommand_clicked", [42, (3 << 27) | 65535]]] },
            { tag: "reset sensor id slot 3", mode: m.ResetSensorID, text: "3", calls: [["on_sendActionCommand_clicked", [39, 2 << 24]]] }
        ]
    }
    function test_save(data) {
        var calls = Rules.save(data.mode, data.text, ctx)
        verify(calls !== null)
        compare(calls.length, data.calls.length)
        for (var i = 0; i < calls.length; ++i) {
            compare(calls[i].slot, data.calls[i][0])
            compare(calls[i].args, data.calls[i][1])
        }
    }

    // Nothing is sent for an empty controller name or a slot character outside 1 to 6.
    function test_nothingSent_data() {
        return [
            { tag: "empty controller name", mode: m.TextEditorSteuerungName, text: "" },
            { tag: "slot 0", mode: m.ResetSensorID, text: "0" },
            { tag: "slot 7", mode: m.SendO2SocketCmd0P, text: "7" },
            { tag: "slot letter", mode: m.SendO2SocketCmd, text: "a repo" },
            { tag: "empty service", mode: m.SendO2SocketCmd100P, text: "" },
            { tag: "temperature not a number", mode: m.SendO2SocketCmdTempLow, text: "1 abc", why: "serviceSlotNumber" },
            // a number is sent whole or not at all: never cut to its 16 bits, nor a character passed over
            { tag: "temperature above 16 bits", mode: m.SendO2SocketCmdTempLow, text: "1 70000", why: "serviceSlotNumber" },
            { tag: "temperature of six digits", mode: m.SendO2SocketCmdTempHigh, text: "1 065535", why: "serviceSlotNumber" },
            { tag: "temperature without its blank", mode: m.SendO2SocketCmdTempLow, text: "1x0800", why: "serviceSlotNumber" },
            { tag: "temperature after two blanks", mode: m.SendO2SocketCmdTempLow, text: "1  800", why: "serviceSlotNumber" },
            { tag: "calibration point with more than the slot", mode: m.SendO2SocketCmd0P, text: "17", why: "serviceSlotOnly" },
            { tag: "sensor id reset with more than the slot", mode: m.ResetSensorID, text: "3 4", why: "serviceSlotOnly" },
            { tag: "O2 command without text", mode: m.SendO2SocketCmd, text: "1", why: "serviceFormat" },
            // the blank after the slot is part of the text: nothing of the command is passed over
            { tag: "O2 command without its blank", mode: m.SendO2SocketCmd, text: "1CAL", why: "serviceSlotCommand" },
            { tag: "O2 command, another character for the blank", mode: m.SendO2SocketCmd, text: "2-repo", why: "serviceSlotCommand" },
            { tag: "O2 command of blanks", mode: m.SendO2SocketCmd, text: "1   ", why: "serviceSlotCommand" },
            { tag: "O2 command, the blank alone", mode: m.SendO2SocketCmd, text: "1 ", why: "serviceSlotCommand" }
        ]
    }
    function test_nothingSent(data) {
        compare(Rules.save(data.mode, data.text, ctx), null)
        if (data.why !== undefined)
            compare(Rules.serviceRefusal(data.mode, data.text), data.why)
    }

    function test_initialText() {
        function read(name) { return { aktorname: "        ", sensorName: "pH Teich", devicesText: "Koi Teich" }[name] }
        compare(Rules.initialText(m.TextEditorAktorName, read), "")
        compare(Rules.initialText(m.TextEditorSensorName, read), "pH Teich")
        compare(Rules.shownName("Pumpe   "), "Pumpe")
        compare(Rules.initialText(m.TextEditorSteuerungName, read), "Koi Teich")
        compare(Rules.initialText(m.SendO2SocketCmdTempLow, read), "1 0800")
    }
}
