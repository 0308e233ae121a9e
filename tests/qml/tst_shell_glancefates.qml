import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/shell/gear/GearRules.js" as Gear
import "taps.js" as Taps
import "glanceclock.js" as GlanceClock

// Editors left by Back while or after they say what became of their save, in the default
// shell with the real controller and a simulated controller (feeders on outputs 2 and 4):
// the shell says, once, what the editor had not shown, or had shown for less than a
// glance (2 s) before Back; what the editor showed longer was read and is not said again.
// The glance rules' clock is held (glanceclock.js): the user's reading time is the time
// the test moves it on, not the time the machine takes.
TestCase {
    id: testCase

    name: "ShellGlanceFates"
    when: windowShown

    TestShell { id: testShell }
    SignalSpy { id: fates; signalName: "commandFate" }
    SignalSpy { id: stateData; signalName: "refreshDeviceInfoEinzelnStatus_1" }

    property var shell: null
    // every text the shell's notice was given, in order
    property var shellSaid: []

    readonly property int halfHour: 1800
    readonly property string refused2: "Sim 1, Ausgang 2:\nDie Steuerung hat den Befehl abgelehnt."
    readonly property string refused4: "Sim 1, Ausgang 4:\nDie Steuerung hat den Befehl abgelehnt."

    // The half-hour pause of output `output` (1-based) as the controller sends it, without
    // its end.
    function pausePrefix(output) {
        return "$do$17\r$pl$" + String(((output - 1) * 16777216) + halfHour)
    }
    function pauseCommand(output) {
        return pausePrefix(output) + "\r$do$$sc$"
    }

    function noteNotice() {
        var m = shell.shellItems.storeNoticePopup.message
        if (m !== "")
            shellSaid = shellSaid.concat([m])
    }

    // How often the shell's notice said `text`, counted over what it showed last.
    function timesSaid(text) {
        var m = shell.shellItems.storeNoticePopup.message
        return m.split(text).length - 1
    }

    // The device read again, its answer in.
    function readAgain() {
        stateData.target = shell.controller
        stateData.clear()
        shell.controller.refreshDeviceState()
        tryVerify(function () { return stateData.count > 0 }, 60000, "the device answered again")
    }

    function initTestCase() {
        simHarness.stopAll()
        var ports = simHarness.start(1)
        compare(ports.length, 1)
        AppStyle.language = 0
        shell = testShell.create(false)
        verify(shell !== null)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        fates.target = shell.controller
        shell.shellItems.storeNoticePopup.messageChanged.connect(noteNotice)
    }

    function init() {
        GlanceClock.hold()
    }

    function cleanup() {
        GlanceClock.release()
    }

    function cleanupTestCase() {
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    // "Sim 1"'s device window, read, its feeder pause held and "Normal pausieren" chosen:
    // the time editor at its 30 minutes.
    function openDeviceWindow() {
        shell.closeQMLPopUp()
        shell.popUpAktiv = 0
        simHarness.setCannedReply(0, "", "")
        simHarness.setOutput(0, 1, 5, "Futter")
        simHarness.setOutput(0, 3, 5, "Futter 2")
        shell.showScreen("DeviceOverview.qml")
        Taps.openDeviceWindow(testCase, shell, "Sim 1")
    }

    function openPauseEditor() {
        openDeviceWindow()
        var button = Taps.findNamed(shell.shellStack.currentItem, "feederPauseButton")
        tryVerify(function () { return Taps.shown(button, null) && button.enabled }, 30000, "the pause button")
        verify(button.width >= Taps.fingerSize && button.height >= Taps.fingerSize)
        mousePress(button, button.width / 2, button.height / 2)
        tryCompare(shell.pausenzeitPausierenPopup, "opened", true, 30000)
        mouseRelease(button, button.width / 2, button.height / 2)
        Taps.tapShown(testCase, shell, Gear.rowText(Gear.pauseRows[1], AppStyle, 0))
        tryCompare(shell, "currentScreen", "TimeEditorTumbler.qml", 30000)
        var editor = shell.shellStack.currentItem
        tryVerify(function () { return editor.loaded === true }, 30000)
        compare(editor.hours * 3600 + editor.minutes * 60 + editor.seconds, halfHour)
        return editor
    }

    // `second`: the answer to output 4's pause ("" none: it stays unanswered);
    // `back`: "firstFate" (Back once output 2's refusal came, before the editor says
    // anything), "atOnce" (Back as soon as the editor says both refusals), "afterReading"
    // (Back 3 s after it said them); `said`: what the shell says, each once.
    function test_backAfterTheEditorsWord_data() {
        return [
            { tag: "a fate the editor took and had not shown yet", second: "", back: "firstFate",
              said: [refused2, "Sim 1, Ausgang 4:\n"] },
            { tag: "both refusals, Back at once", second: "$ER$", back: "atOnce", said: [refused2, refused4] },
            { tag: "both refusals, read 3 s", second: "$ER$", back: "afterReading", said: [] }
        ]
    }

    function test_backAfterTheEditorsWord(data) {
        var editor = openPauseEditor()
        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, pausePrefix(2), "$ER$")
        simHarness.setCannedReply(0, pausePrefix(4), data.second)
        fates.clear()
        shellSaid = []
        Taps.tapShown(testCase, shell, editor.einschaltenButton)
        var word = "Abgelehnt: Ausgang 2, Ausgang 4"
        if (data.back === "firstFate") {
            tryVerify(function () { return fates.count === 1 }, 30000, "output 2's pause was refused")
            compare(fates.signalArguments[0][0].fate, "refused")
            verify(Taps.itemWithText(editor, "Abgelehnt: Ausgang 2") === null, "the editor said nothing yet")
        } else {
            tryVerify(function () { return fates.count === 2 }, 30000, "both pauses were refused")
            tryVerify(function () { return Taps.itemWithText(editor, word) !== null }, 30000,
                      "the editor says the refusals")
            if (data.back === "afterReading")
                GlanceClock.advance(3000)
        }
        Taps.tapBar(testCase, shell, "backButton")
        tryCompare(shell, "currentScreen", "ZentaWindow.qml", 30000)
        if (data.said.length > 0) {
            var notice = shell.shellItems.storeNoticePopup
            tryCompare(notice, "opened", true, 60000)
            tryVerify(function () { return fates.count === 2 }, 60000, "both pauses have their fate")
            tryVerify(function () {
                return data.said.every(function (s) { return timesSaid(s) === 1 })
            }, 30000, "the shell says " + JSON.stringify(data.said) + ", it says " + JSON.stringify(notice.message))
            grabImage(shell.contentItem).save(screenshotDir + "/shell_glance_" + data.back + ".png")
            verify(timesSaid("Ausgang 2") === 1 && timesSaid("Ausgang 4") === 1,
                   "each output once: " + JSON.stringify(notice.message))
            notice.close()
            tryCompare(notice, "opened", false, 30000)
        } else {
            // the device is read again: the shell says nothing of the pauses
            readAgain()
            compare(shellSaid, [])
        }
        // each pause went out once
        var commands = simHarness.commands(0)
        compare(commands.filter(function (c) { return c === pauseCommand(2) }).length, 1)
        compare(commands.filter(function (c) { return c === pauseCommand(4) }).length, 1)
        simHarness.setCannedReply(0, "", "")
    }

    // An editor whose save ends at the device's refusal says it at once; Back at once has
    // the shell say it, once; Back after 3 s says nothing more.
    function test_refusedSaveThenBack_data() {
        return [
            { tag: "Back at once", readMs: 0, said: ["Sim 1:\nDie Steuerung hat den Befehl abgelehnt."] },
            { tag: "read 3 s", readMs: 3000, said: [] }
        ]
    }

    function test_refusedSaveThenBack(data) {
        openDeviceWindow()
        var editor = testShell.host("EditorTumbler.qml", {
            popUpAktiv: 5, aktuellesFenster: OrvaneEnums.AppWindow_DeviceInfoWindow,
            radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_AllgemeinAlarmErinnerung })
        tryCompare(editor, "loaded", true, 30000)
        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$wrmm$", "$ER$")
        fates.clear()
        shellSaid = []
        findChild(editor, "valuePicker").setValue(75)
        Taps.tapShown(testCase, shell, AppStyle.text(AppStyle.str_Speichern))
        tryVerify(function () { return Taps.itemWithText(editor, "Die Steuerung hat den Befehl abgelehnt.") !== null },
                  30000, "the editor says the refusal")
        GlanceClock.advance(data.readMs)
        Taps.tapBar(testCase, shell, "backButton")
        tryVerify(function () { return shell.currentScreen !== "EditorTumbler.qml" }, 30000, "the editor was left")
        var notice = shell.shellItems.storeNoticePopup
        if (data.said.length > 0) {
            tryCompare(notice, "opened", true, 30000)
            compare(notice.message, data.said[0])
            notice.close()
            tryCompare(notice, "visible", false, 30000)
        }
        // the device is read again: nothing more is said
        simHarness.setCannedReply(0, "", "")
        readAgain()
        compare(shellSaid, data.said)
        compare(fates.count, 1)
        compare(simHarness.commands(0).filter(function (c) { return c.indexOf("$wrmm$") === 0 }).length, 1)
    }
}
