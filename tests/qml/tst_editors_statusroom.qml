import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/shell/RefusalTexts.js" as Refusals
import "taps.js" as Taps
import "places.js" as Places

// The picker editors keep every part in its place when their status line comes: reached
// by taps from the output screen of "Sim 1"'s output 2, a save the simulated device
// refuses (or leaves unanswered) brings the line, and every item of the editor outside
// the line (title, value, dial, rings and knobs, digit wheels, Min/Max labels, option
// rows, buttons) lies in the window where it lay before it, at its size. A finger on the
// dial or a wheel at that moment keeps the control it touched.
TestCase {
    id: testCase
    name: "EditorsStatusRoom"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null

    function tr(key) { return AppStyle.text(AppStyle[key]) }

    function init() {
        AppStyle.language = 0
        simHarness.stopAll()
        shell = testShell.create(false)
        verify(shell !== null)
        verify(simHarness.setFirstCycleDelay(shell.controller, 500))
        shell.controller.setSettingValue("AppSetting", "Sprache", 0)
        testShell.removeAllDevices()
        testShell.addSimDevices(simHarness.start(1))
    }

    function cleanup() {
        simHarness.setCannedReply(0, "", "")
        simHarness.setFaultMode(0, "None")
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    // ---- the way there ----

    // The output screen of output 2, read.
    function openOutput() {
        return Taps.hostOutput(testCase, testShell, 2)
    }

    function rowIndex(model, name) {
        for (var i = 0; i < model.count; ++i)
            if (model.get(i).name === name)
                return i
        return -1
    }

    // Taps the output screen's row `label` once it takes taps.
    function tapOutputRow(screen, label) {
        tryVerify(function () {
            var i = rowIndex(screen.model, label)
            return i >= 0 && screen.model.get(i).itemclickable
        }, 20000, label)
        var view = findChild(screen, "aktorInfoListView")
        var i = rowIndex(screen.model, label)
        view.positionViewAtIndex(i, ListView.Contain)
        var item = view.itemAtIndex(i)
        verify(item !== null, label)
        var look = {}
        tryVerify(function () { return Taps.tappable(shell, item, look) }, 20000, label + " takes taps")
        mouseClick(item)
    }

    // The editor shown on top (of the shell's stack or of the shown screen's own one),
    // loaded, its save button where a finger can tap it.
    function shownEditor() {
        var editor = null
        tryVerify(function () {
            editor = shell.shellStack.currentItem
            if (editor && editor.stackView && editor.stackView.currentItem)
                editor = editor.stackView.currentItem
            return editor && editor.loaded === true
        }, 20000, "the editor loaded")
        var save = Taps.findNamed(editor, "saveButton")
        var look = {}
        tryVerify(function () { return Taps.tappable(shell, save, look) }, 20000, "the editor settled")
        return editor
    }

    // ---- what is compared ----

    // Whether `it` is (or holds) the status line: the room of its own it now has, or the
    // line itself (a wrapping text that tells a failure).
    function isStatus(it) {
        return it.objectName === "statusRoom"
            || (typeof it.failure === "boolean" && typeof it.text === "string" && it.wrapMode !== undefined)
    }

    function places(root) {
        // (a layout places its items only before the next frame is made)
        tryVerify(function () { return !Places.any(root, isPolishScheduled) }, 5000, "laid out")
        return Places.look(root, isStatus)
    }

    // The named parts of the editor (the controls a finger works) are among the compared.
    function hasParts(look, names) {
        compare(Places.names(look, names), [], "compared")
    }

    // The commands the device received that start with `prefix`.
    function sentLike(prefix) {
        return simHarness.commands(0).filter(function (c) { return c.indexOf(prefix) === 0 })
    }

    // Saves with the editor's save button and waits for the failure the status line says.
    function saveAndFail(editor, saveText, said) {
        Taps.tapText(testCase, shell, editor, saveText)
        var protocol = findChild(editor, "protocol")
        tryCompare(protocol, "failed", true, 30000)
        if (said !== undefined)
            compare(protocol.failureText(), said)
        var line = Taps.itemWithText(editor, protocol.failureText())
        verify(line !== null, "the status line says " + JSON.stringify(protocol.failureText()))
        return line
    }

    // ---- the cases ----

    // "Ausgang einschalten für ...": the time editor ("Einschaltdauer"); the device
    // refuses the switching on, or leaves it unanswered (a status line of several lines).
    function test_timeEditorKeepsItsDial_data() {
        return [
            { tag: "refused", reply: "$ER$", said: "Die Steuerung hat den Befehl abgelehnt." },
            { tag: "sent, unanswered", silent: true,
              said: "Gesendet, aber nicht bestätigt: die Steuerung antwortet nicht. Der Befehl wurde vielleicht "
                    + "ausgeführt – bitte den Zustand prüfen, bevor Sie ihn wiederholen." }
        ]
    }
    function test_timeEditorKeepsItsDial(data) {
        var output = openOutput()
        var on = Taps.findNamed(output, "manuellEinschaltenButton")
        var look = {}
        tryVerify(function () { return on.opacity === 1 && on.enabled && Taps.tappable(shell, on, look) },
                  20000, "switch-on button shown")
        mouseClick(on)
        var editor = shownEditor()
        compare(editor.screenName, "TimeEditorTumbler.qml")
        verify(Taps.itemWithText(editor, "Einschaltdauer") !== null, "the time editor of the output")
        var before = places(editor)
        hasParts(before, ["timePicker", "valueText", "hoursRing", "minutesRing", "secondsRing", "knob",
                          "saveButton", "cancelButton"])
        simHarness.clearRequests(0)
        if (data.silent) {
            simHarness.setSilence(0, 6000)
            simHarness.setFaultMode(0, "SilentAfterChange")
        } else {
            simHarness.setCannedReply(0, "$do$11", data.reply)
        }
        var line = saveAndFail(editor, editor.einschaltenButton, data.said)
        var after = places(editor)
        compare(Places.moved(before, after), [], "nothing moved with the status line")
        // the device got the switching on once
        compare(sentLike("$do$11").length, 1, JSON.stringify(simHarness.commands(0)))
        // the room shows the warning whole, without a drag
        var room = roomOf(line)
        verify(line.implicitHeight <= room.height + 0.5, line.implicitHeight + " px in a room of " + room.height)
        if (data.silent) {
            grabImage(shell.contentItem).save(screenshotDir + "/editor_time_status_long.png")
            tryVerify(function () { return !simHarness.isSilent(0) }, 20000)
        }
    }

    // "Ausgangsstärke": the numeric editor, its digit wheels and Min/Max labels; the
    // device refuses the write.
    function test_numericEditorKeepsItsWheels() {
        var output = openOutput()
        tapOutputRow(output, tr("str_Ausgangsstaerke"))
        var editor = shownEditor()
        compare(editor.screenName, "EditorTumbler.qml")
        verify(Taps.itemWithText(editor, "Ausgangsstärke %") !== null, "the output strength's editor")
        var before = places(editor)
        hasParts(before, ["valuePicker", "valueLine", "digit1", "digit10", "digit100", "saveButton", "cancelButton"])
        var text = JSON.stringify(before)
        verify(text.indexOf("Min.: 5 %") >= 0 && text.indexOf("Max.: 100 %") >= 0, text)
        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$wrmm$", "$ER$")
        saveAndFail(editor, tr("str_Speichern"), tr("str_BefehlAbgelehnt"))
        compare(Places.moved(before, places(editor)), [], "nothing moved with the status line")
        compare(sentLike("$wrmm$").length, 1, JSON.stringify(simHarness.commands(0)))
    }

    // "Modus Zeitregelung" of a timed light: the option editor, its rows and buttons;
    // the device refuses the write.
    function test_optionEditorKeepsItsRows() {
        simHarness.setOutput(0, 1, 6, "Light")   // output 2: a timed light
        var output = openOutput()
        tapOutputRow(output, tr("str_ModusZeitregelung"))
        var editor = shownEditor()
        compare(editor.screenName, "EinstellungenRadioButtons.qml")
        var options = Taps.findNamed(editor, "optionList")
        tryVerify(function () { return options.count > 1 }, 5000)
        var row = options.itemAtIndex(1)
        var look = {}
        tryVerify(function () { return Taps.tappable(shell, row, look) }, 20000, "the second option takes taps")
        mouseClick(row)
        var before = places(editor)
        hasParts(before, ["optionList", "saveButton"])
        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$wrmm$", "$ER$")
        saveAndFail(editor, tr("str_Speichern"), tr("str_BefehlAbgelehnt"))
        compare(Places.moved(before, places(editor)), [], "nothing moved with the status line")
        compare(sentLike("$wrmm$").length, 1, JSON.stringify(simHarness.commands(0)))
    }

    // The status line's room of its own: clipped, and the line lies in it whole.
    function roomOf(line) {
        var room = line
        while (room !== null && room.objectName !== "statusRoom")
            room = room.parent
        verify(room !== null, "the status line has a room of its own")
        verify(room.clip, "nothing drawn outside the room")
        return room
    }

    Window {
        id: host
        width: 480
        height: 800
        visible: true
    }

    function makeRoom() {
        var component = Qt.createComponent("qrc:/editors/EditorStatusRoom.qml")
        compare(component.status, Component.Ready, component.errorString())
        var room = createTemporaryObject(component, host.contentItem, { width: 460 })
        verify(room !== null)
        return room
    }

    // Whatever an editor says of a save that did not go through (a fate the device did
    // not take, no confirmation, a refused input) reads whole in its room, in every
    // language: no drag is needed to learn that a command may have been carried out.
    function test_everyRefusalReadsWhole() {
        var room = makeRoom()
        var codes = Object.keys(Refusals.keys).concat(["anotherRefusal"])
        var cut = []
        for (var l = 0; l < 6; ++l)
            for (var k = 0; k < codes.length; ++k) {
                room.text = Refusals.text(codes[k], l)
                verify(room.text !== "", codes[k])
                if (room.interactive)
                    cut.push(codes[k] + "/" + l)
            }
        compare(cut, [], "texts longer than the room")
    }

    // A status line longer than its room (the feeder pause's fates, a line each) scrolls
    // inside it: dragged, its last line comes into view at the room's foot; a new text
    // shows from its first line. The room keeps its height whatever it says.
    function test_longStatusScrollsInItsRoom() {
        var room = makeRoom()
        var empty = room.height
        verify(empty > 0, "a room while it says nothing")
        room.text = "Ausgang 1: pausiert"
        compare(room.height, empty)
        verify(!room.interactive, "a short line does not scroll")
        var lines = []
        for (var i = 1; i <= 6; ++i)
            lines.push("Ausgang " + i + ": nicht gesendet, die Steuerung antwortet nicht.")
        room.text = lines.join("\n")
        compare(room.height, empty)
        verify(room.interactive, "a longer text scrolls")
        var line = room.contentItem.children[0]
        verify(line.implicitHeight > room.height)
        var y = room.height - 2
        mousePress(room, room.width / 2, y)
        for (var step = 1; step <= 10; ++step)
            mouseMove(room, room.width / 2, y - step * line.implicitHeight / 5)
        mouseRelease(room, room.width / 2, y - 2 * line.implicitHeight)
        tryVerify(function () { return !room.moving }, 5000)
        compare(room.contentY, line.implicitHeight - room.height, "dragged to its last line")
        room.text = "Die Steuerung hat den Befehl abgelehnt."
        compare(room.contentY, 0, "a new text from its first line")
        compare(room.height, empty)
    }
}
