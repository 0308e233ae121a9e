import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/shell/gear/GearRules.js" as Gear
import "taps.js" as Taps

// A feeder pause pauses the feeders, whatever output the user looked at before: by taps,
// in the real shell with the real controller and two simulated controllers whose feeders
// sit on different outputs (the first on output 2, the second on output 4) and whose
// output 3 is a timed light ("Light"). Both the pause of all feeders from the overview's
// bar and the device window's feeder pause are started after the light's output screen
// was open. The bytes each simulated controller received are checked: action 17, and the
// output's 0-based slot in the payload's top byte.
TestCase {
    id: testCase

    name: "FeederPauseTaps"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null
    property var lib: null

    // the output slots: the light on output 3, the feeders on outputs 2 and 4
    readonly property int lightSlot: 2
    readonly property int firstFeederSlot: 1
    readonly property int secondFeederSlot: 3
    // "Normal pausieren" leaves the time editor at 30 minutes
    readonly property int halfHour: 1800

    // Holds a hold button until the pause-length popup opens.
    function holdUntilPausePopup(button) {
        tryVerify(function () { return Taps.shown(button, null) && button.enabled }, 20000, "hold button shown")
        verify(button.width >= Taps.fingerSize && button.height >= Taps.fingerSize)
        mousePress(button, button.width / 2, button.height / 2)
        tryCompare(shell.pausenzeitPausierenPopup, "opened", true, 10000)
        mouseRelease(button, button.width / 2, button.height / 2)
    }

    // "Normal pausieren", then the time editor's own button at its 30 minutes.
    function pauseForHalfAnHour() {
        var normal = Gear.rowText(Gear.pauseRows[1], AppStyle, 0)
        compare(normal.indexOf("Normal pausieren"), 0)
        Taps.tapShown(testCase, shell, normal)
        tryCompare(shell, "currentScreen", "TimeEditorTumbler.qml")
        var editor = shell.shellStack.currentItem
        tryVerify(function () { return editor.loaded === true })
        compare(editor.hours * 3600 + editor.minutes * 60 + editor.seconds, halfHour)
        Taps.tapShown(testCase, shell, editor.einschaltenButton)
    }

    // The slots of the feeder pauses (action 17) device i received, in order.
    function pausedSlots(i) {
        var out = []
        var actions = simHarness.actions(i)
        for (var k = 0; k < actions.length; ++k) {
            var parts = actions[k].split(":")
            if (parts[0] === "17")
                out.push({ slot: (Number(parts[1]) >>> 24) & 0xFF, value: Number(parts[1]) & 0xFFFFFF })
        }
        return out
    }

    // Device i received the half-hour pause on `slot` and no feeder pause on any other slot.
    function verifyPausedOnly(i, slot) {
        tryVerify(function () { return pausedSlots(i).length > 0 }, 60000, "device " + (i + 1) + " paused")
        var got = pausedSlots(i)
        for (var k = 0; k < got.length; ++k) {
            verify(got[k].slot !== lightSlot, "device " + (i + 1) + ": the light's slot was paused")
            compare(got[k].slot, slot, "device " + (i + 1) + ": the feeder's slot")
            compare(got[k].value, halfHour)
        }
    }

    // The device's row of the overview, tapped: its window, read.
    function openDevice(name) {
        Taps.openDeviceWindow(testCase, shell, name)
    }

    // The open device's output 3 ("Light"), tapped in the device window and left by Back.
    function viewTheLight() {
        var window = shell.shellStack.currentItem
        // the list scrolled to the output, as a finger would
        var list = Taps.findItem(window, function (it) {
            return it.model === window.entryModel && it.positionViewAtIndex !== undefined })
        verify(list !== null)
        var row = -1
        var shown = ""
        tryVerify(function () {
            for (var i = 0; i < window.entryModel.count; ++i) {
                var e = window.entryModel.get(i)
                if (e.sensorsteckplatzoben === "Ausgang 3" && String(e.sensorsteckplatz).trim() === "Light") {
                    row = i
                    shown = e.sensorsteckplatz   // as the device sends it, padded with blanks
                }
            }
            return row >= 0
        }, 20000, "the device window lists output 3, \"Light\"")
        list.positionViewAtIndex(row, ListView.Contain)
        Taps.tapShown(testCase, shell, shown)
        // the output screen opens inside the device window
        tryCompare(shell, "aktuellesFenster", OrvaneEnums.AppWindow_AktorInfoWindow, 20000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        grabImage(shell.contentItem).save(screenshotDir + "/feeder_pause_light_viewed.png")
        Taps.tapBarShown(testCase, shell, "backButton")
        tryCompare(shell, "aktuellesFenster", OrvaneEnums.AppWindow_ZentaWindow, 20000)
        compare(shell.currentScreen, "ZentaWindow.qml")
    }

    function initTestCase() {
        simHarness.stopAll()
        var ports = simHarness.start(2, "1234", 5)
        compare(ports.length, 2)
        for (var i = 0; i < 2; ++i)
            simHarness.setOutput(i, lightSlot, 6, "Light")
        // the second controller's feeder on output 4, output 2 a timer there
        simHarness.setOutput(1, firstFeederSlot, 6, "Timer")
        simHarness.setOutput(1, secondFeederSlot, 5, "Futter")
        AppStyle.language = 0
        AppStyle.ansicht = 0
        shell = testShell.create(true)
        verify(shell !== null)
        lib = shell.controller
        lib.setSettingValue("AppSetting", "Sprache", 0)
        lib.setSettingValue("AppSetting", "Layout", 0)
        tryCompare(shell.shellStack, "depth", 2)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        Taps.tapBarShown(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        tryVerify(function () { return simHarness.requests(0).length > 0 && simHarness.requests(1).length > 0 },
                  60000, "both devices read")
    }

    function cleanupTestCase() {
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function init() {
        shell.closeQMLPopUp()
        shell.popUpAktiv = 0
        if (shell.currentScreen !== "DeviceOverview.qml")
            Taps.tapBarShown(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        tryCompare(shell, "popUpAktiv", 0)
        simHarness.clearRequests(0)
        simHarness.clearRequests(1)
    }

    // After the first controller's light was viewed, the pause of all feeders pauses each
    // controller's own feeder: output 2 on the first, output 4 on the second.
    function test_1_pauseAllPausesEachControllersFeeder() {
        openDevice("Sim 1")
        viewTheLight()
        Taps.tapBarShown(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        holdUntilPausePopup(shell.shellItems.alleFeederAusButton)
        pauseForHalfAnHour()
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true, 120000)
        verifyPausedOnly(0, firstFeederSlot)
        verifyPausedOnly(1, secondFeederSlot)
        compare(notice.message, Gear.resultText(2, AppStyle, 0))
        Taps.tapShown(testCase, shell, "OK")
        tryCompare(notice, "visible", false)
    }

    // The device window's feeder pause of the second controller, after its light was
    // viewed, pauses its feeder on output 4 and nothing of the first controller.
    function test_2_deviceWindowPausesItsFeeder() {
        openDevice("Sim 2")
        viewTheLight()
        holdUntilPausePopup(Taps.findNamed(shell.shellStack.currentItem, "feederPauseButton"))
        pauseForHalfAnHour()
        verifyPausedOnly(1, secondFeederSlot)
        compare(pausedSlots(0).length, 0)
    }
}
