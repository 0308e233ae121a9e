import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// A sensor setting refused by the device after the user tapped Back out of its editor,
// in the default shell with the real controller and a simulated device that holds its
// answer until the user is back on the sensor window: the shell says the refusal once, the sensor window beneath says nothing of
// it, and the window shows the device's value again (the controller reads the device
// again after a write it did not take), not the unsaved one.
TestCase {
    id: testCase
    name: "ShellStepFates"
    when: windowShown

    TestShell { id: testShell }
    SignalSpy { id: fates; signalName: "commandFate" }
    SignalSpy { id: endSpy; signalName: "qmlWorkerDisconnectedSignal" }

    property var shell: null
    // every text the shell's notice was given, in order
    property var shellSaid: []

    function tr(key) { return AppStyle.text(AppStyle[key], 0) }

    function init() {
        simHarness.stopAll()
        AppStyle.language = 0
        shell = testShell.create(false)
        verify(shell !== null)
        testShell.removeAllDevices()
        testShell.addSimDevices(simHarness.start(1))
        fates.target = shell.controller
        endSpy.target = shell.controller
        shellSaid = []
        shell.shellItems.storeNoticePopup.messageChanged.connect(noteNotice)
    }

    function cleanup() {
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function noteNotice() {
        var m = shell.shellItems.storeNoticePopup.message
        if (m !== "")
            shellSaid = shellSaid.concat([m])
    }

    function commandsLike(prefix) {
        return simHarness.commands(0).filter(function (c) { return c.indexOf(prefix) === 0 })
    }

    function rowIndex(model, name) {
        for (var i = 0; i < model.count; ++i)
            if (model.get(i).name === name)
                return i
        return -1
    }

    // The sensor window of sensor 1 ("O2"), as the device window opens it, read.
    function openSensorWindow() {
        shell.deviceName = "Sim 1"
        shell.deviceIpAddress = "127.0.0.1"
        shell.deviceTypeEnum = 5
        shell.controller.stopReadAllDevices("Sim 1")
        endSpy.clear()
        shell.controller.refreshDeviceState()
        tryVerify(function () { return endSpy.count > 0 }, 20000)
        shell.controller.setSensorSteckplatzToRead(1)
        shell.aktuellesFenster = OrvaneEnums.AppWindow_ZentaWindow
        shell.fw = 180
        testShell.host("SensorWindow.qml", {})
        return sensorWindow()
    }

    // The sensor window shown, once its rows are in and it takes taps.
    function sensorWindow() {
        var screen = null
        tryVerify(function () {
            screen = shell.shellStack.currentItem
            return screen && screen.screenName === "SensorWindow.qml" && screen.model && screen.model.count > 3
                && !shell.busyIndicationMainRunning
        }, 30000, "the sensor window shows its rows")
        return screen
    }

    // The value the sensor window's row `label` shows, without the device's filling.
    function rowValue(label) {
        var screen = shell.shellStack.currentItem
        if (!screen || screen.screenName !== "SensorWindow.qml" || !screen.model)
            return undefined
        var k = rowIndex(screen.model, label)
        return k < 0 ? undefined : String(screen.model.get(k).value).replace(/ +$/, "")
    }

    // A shown text of the screen beneath the notice that holds `words`, or null.
    function screenSays(words) {
        var screen = shell.shellStack.currentItem
        return Taps.findItem(screen, function (it) {
            return typeof it.text === "string" && it.text.indexOf(words) >= 0 && Taps.shown(it, screen)
        })
    }

    // `label`: the row tapped; `change(editor)` enters the new value; `write`: the prefix
    // of the write the device refuses.
    function test_sensorSettingRefusedAfterBack_data() {
        return [
            { tag: "name", label: "Name", write: "$wrmma$", change: function (editor) {
                var field = findChild(editor, "textField")
                field.text = ""
                field.forceActiveFocus()
                keyClick(Qt.Key_O)
                keyClick(Qt.Key_X)
                keyClick(Qt.Key_B)
                compare(field.text.toLowerCase(), "oxb")
            } },
            { tag: "hysteresis", label: "str_Hysterese", write: "$wrmm$", change: function (editor) {
                var picker = findChild(editor, "valuePicker")
                picker.setValue(picker.value === picker.maxValue ? picker.minValue : picker.maxValue)
            } }
        ]
    }

    function test_sensorSettingRefusedAfterBack(data) {
        var label = data.label.indexOf("str_") === 0 ? tr(data.label) : data.label
        var screen = openSensorWindow()
        var before = rowValue(label)
        verify(before !== undefined && before !== "", label + " shows the device's value")
        if (data.label === "Name")
            compare(before, "O2")
        var k = rowIndex(screen.model, label)
        tryVerify(function () { return screen.model.get(k).itemclickable }, 20000, label + " takes taps")
        var view = findChild(screen, "sensorInfoListView")
        view.positionViewAtIndex(k, ListView.Contain)
        mouseClick(view.itemAtIndex(k))
        var editor = screen.stackView.currentItem
        tryVerify(function () { return editor.loaded }, 10000, "the editor has the device's value")
        data.change(editor)

        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, data.write, "$ER$")
        simHarness.holdAnswers(0, true, data.write)     // until the user is back on the sensor window
        fates.clear()
        Taps.tapIn(testCase, shell, editor, tr("str_Speichern"))
        tryVerify(function () { return commandsLike(data.write).length === 1 }, 20000, "the save went out")
        compare(fates.count, 0, "the device had not answered yet")
        var back = shell.shellItems.backButton
        verify(Taps.shown(back, null) && back.width >= Taps.fingerSize && back.height >= Taps.fingerSize)
        mouseClick(back)
        tryVerify(function () { return shell.shellStack.currentItem.screenName === "SensorWindow.qml"
                                && shell.shellStack.currentItem.stackView.depth === 1 }, 20000, "back on the sensor window")
        compare(fates.count, 0, "the device had not answered yet")
        simHarness.releaseAnswers(0)

        // told once, by the shell, on the screen shown
        var said = "Sim 1:\nDie Steuerung hat den Befehl abgelehnt."
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true, 30000)
        tryVerify(function () { return Taps.itemWithText(notice.contentItem, said) !== null }, 10000,
                  "the notice says " + JSON.stringify(notice.message))
        compare(fates.count, 1)
        compare(fates.signalArguments[0][0].fate, "refused")
        verify(screenSays("Die Steuerung hat den Befehl abgelehnt.") === null, "the sensor window says it too")

        // the window shows what the device kept once it was read again
        tryVerify(function () { return rowValue(label) === before }, 60000,
                  label + " shows " + JSON.stringify(rowValue(label)) + ", the device kept " + JSON.stringify(before))
        compare(shellSaid, [said])
        compare(commandsLike(data.write).length, 1, "the refused write went out once")
        grabImage(shell.contentItem).save(screenshotDir + "/shell_sensor_" + data.tag + "_refused_after_back.png")
        simHarness.setCannedReply(0, "", "")
        verify(simHarness.setFaultMode(0, "None"))
    }
}
