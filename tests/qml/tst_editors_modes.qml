import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/editors/OptionRules.js" as OptionRules
import "qrc:/editors/NumericRules.js" as NumericRules
import "qrc:/editors/TimeRules.js" as TimeRules
import "qrc:/editors/TextRules.js" as TextRules
import "qrc:/editors/EditorText.js" as EditorText
import "qrc:/AppStyle.js" as AppStyle

// Every mode of every editor opens in the real shell on a polled device without a QML
// warning, loads its value, and names controller slots that exist.
TestCase {
    id: testCase
    name: "EditorsEveryMode"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null

    function initTestCase() {
        var ports = simHarness.start(1)
        shell = testShell.create(false)
        shell.controller.startRefreshTimer(0)
        testShell.addSimDevices(ports)
        shell.controller.stopReadAllDevices("Sim 1")
        shell.controller.setSensorSteckplatzToRead(1)
        shell.deviceName = "Sim 1"
        shell.deviceTypeEnum = OrvaneEnums.DeviceTypeEnum_ZentaV1
        shell.fw = 200
        shell.controller.refreshDeviceState()
        tryVerify(function () { shell.controller.getAktorInfos(); return shell.aktorname.trim() === "Pumpe" }, 15000)
    }

    function cleanupTestCase() {
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function slotExists(slot, onShell) {
        var target = onShell === true ? shell : shell.controller
        return typeof target[slot] === "function"
    }

    function openMode(file, popUpAktiv, mode) {
        var editor = testShell.host(file, { popUpAktiv: popUpAktiv, radioButtonSetting: mode })
        verify(editor !== null, file + " " + mode)
        compare(shell.currentScreen, file)
        return editor
    }

    function popUpFor(group) {
        return { aktor: 1, sensor: 2, filter: 3, kvt: 5, none: 6 }[group]
    }

    // Every title, caption and unit text the editors name is a text table.
    function test_textKeysExist() {
        function check(key) { verify(Array.isArray(AppStyle["str_" + key]), "text table str_" + key) }
        var modes = NumericRules.modeList()
        for (var i = 0; i < modes.length; ++i) {
            var keys = EditorText.keysOf(NumericRules.title(modes[i]))
            for (var k = 0; k < keys.length; ++k)
                check(keys[k])
        }
        check("Tage")
        check("Einschaltdauer")
        modes = TimeRules.modeList()
        for (i = 0; i < modes.length; ++i) {
            check(TimeRules.mode(modes[i]).title)
            check(TimeRules.mode(modes[i]).caption)
        }
        modes = TextRules.modeList()
        for (i = 0; i < modes.length; ++i) {
            keys = EditorText.keysOf(TextRules.mode(modes[i]).title)
            for (k = 0; k < keys.length; ++k)
                check(keys[k])
        }
        check("Speichern")
        check("Abbrechen")
        check("AusgangEinschalten")
    }

    function test_optionModes() {
        var modes = OptionRules.modeList()
        compare(modes.length, 54)
        for (var i = 0; i < modes.length; ++i) {
            var def = OptionRules.mode(modes[i])
            var editor = openMode("EinstellungenRadioButtons.qml", popUpFor(def.group), modes[i])
            verify(editor.loaded, "mode " + modes[i] + " loaded")
            verify(findChild(editor, "optionList").count >= 1)
            var write = OptionRules.save(modes[i], OptionRules.emptyMarks(), 0)
            verify(slotExists(write.slot), write.slot)
        }
    }

    function test_numericModes() {
        var modes = NumericRules.modeList()
        var notLoaded = []
        for (var i = 0; i < modes.length; ++i) {
            var group = NumericRules.group(modes[i])
            var editor = openMode("EditorTumbler.qml", popUpFor(group), modes[i])
            // a text without a number (an output that does not regulate) loads nothing: no save then
            if (!editor.loaded) {
                notLoaded.push(modes[i])
                verify(!findChild(editor, "saveButton").enabled)
                verify(editor.noValue)
            }
            var calls = NumericRules.save(modes[i], { value: 1, partner: 2, min: -100, max: 1000, sensorID: 41, gravity: true })
            verify(calls !== null, "mode " + modes[i])
            for (var c = 0; c < calls.length; ++c)
                verify(slotExists(calls[c].slot), calls[c].slot)
        }
        console.log("numeric modes without a value on this output:", notLoaded)
        verify(notLoaded.length < modes.length / 2)
    }

    function test_timeModes() {
        var modes = TimeRules.modeList()
        for (var i = 0; i < modes.length; ++i) {
            var editor = openMode("TimeEditorTumbler.qml", modes[i] === OrvaneEnums.RadioButtonSettingsEnum_RecordingTimeTumbler ? 8 : 1, modes[i])
            verify(editor.loaded, "mode " + modes[i] + " loaded")
            var calls = TimeRules.save(modes[i], { h: 1, m: 2, s: 3 },
                                       { zeit2: 4, pause: { h: 0, m: 1, s: 5 }, folder: "file:///tmp" }, 200)
            for (var c = 0; c < calls.length; ++c)
                verify(slotExists(calls[c].slot), calls[c].slot)
        }
    }

    function test_textModes() {
        var modes = TextRules.modeList()
        for (var i = 0; i < modes.length; ++i) {
            var editor = openMode("TextEditor.qml", 6, modes[i])
            tryVerify(function () { return editor.loaded }, 5000)
            // (a calibration point or a sensor id reset takes the slot alone)
            var text = TextRules.serviceRefusal(modes[i], "1 0800") === "serviceSlotOnly" ? "1" : "1 0800"
            var calls = TextRules.save(modes[i], text, { deviceIpAddress: "127.0.0.1", deviceName: "Sim 1" })
            verify(calls !== null, "mode " + modes[i])
            for (var c = 0; c < calls.length; ++c)
                verify(slotExists(calls[c].slot, calls[c].shell), calls[c].slot)
        }
    }
}
