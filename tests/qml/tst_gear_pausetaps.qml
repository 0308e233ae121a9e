import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/shell/gear/GearRules.js" as Gear
import "taps.js" as Taps

// The pause of all feeders from the overview, driven by taps as a user does, in the real
// shell with the real controller and two simulated devices that each have a feeder on
// output 2: the bottom bar's pause-all button held to the end, the pause-length popup
// (the gear menu does not open over it), the time editor, and the word at the end of the
// run of how many devices the pause was sent to. The texts are the English ones.
TestCase {
    id: testCase

    name: "GearPauseTaps"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null
    property var lib: null

    function tr(key) { return AppStyle.text(AppStyle[key]) }

    function tapText(text) {
        var it = null
        var look = {}
        tryVerify(function () { it = Taps.settledInWindow(shell, text, look); return it !== null }, 10000,
                  "shown: " + text)
        mouseClick(it)
    }

    function cleanupTestCase() {
        testShell.destroyShell()
        simHarness.stopAll()
        AppStyle.language = 0
    }

    function initTestCase() {
        simHarness.stopAll()
        var ports = simHarness.start(2, "1234", 5)
        AppStyle.language = 1
        AppStyle.ansicht = 0
        shell = testShell.create(true)
        verify(shell !== null)
        lib = shell.controller
        lib.setSettingValue("AppSetting", "Sprache", 1)
        AppStyle.language = 1
        tryCompare(shell.shellStack, "depth", 2)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        // the first device's window shows its feeder: from then on the overview's bar
        // offers the pause of all feeders
        shell.deviceName = "Sim 1"
        lib.stopReadAllDevices("Sim 1")
        shell.showScreen("ZentaWindow.qml")
        tryCompare(shell, "alleFeederAusButtonOpacityList", 1, 60000)
        mouseClick(shell.shellItems.homeButton)
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        tryCompare(shell, "alleFeederAusButtonOpacity", 1)
        tryVerify(function () { return simHarness.requests(0).length > 0 && simHarness.requests(1).length > 0 },
                  60000, "both devices read")
    }

    // Each test starts on the overview with no popup open.
    function init() {
        shell.closeQMLPopUp()
        shell.popUpAktiv = 0
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
    }

    // Holds the bottom bar's pause-all button until the pause-length popup opens.
    function holdPauseAll() {
        var button = shell.shellItems.alleFeederAusButton
        verify(button.width >= Taps.fingerSize && button.height >= Taps.fingerSize)
        mousePress(button, button.width / 2, button.height / 2)
        tryCompare(shell.pausenzeitPausierenPopup, "opened", true, 10000)
        mouseRelease(button, button.width / 2, button.height / 2)
    }

    // The gear button does nothing while the pause-length popup is open; Back closes the
    // popup and the gear opens its menu again.
    function test_1_gearMenuNotOverPausePopup() {
        holdPauseAll()
        var gear = shell.shellItems.settingsButton
        mouseClick(gear)
        verify(!shell.appSettingsPopup.visible, "the gear menu stays closed")
        verify(shell.pausenzeitPausierenPopup.visible)
        mouseClick(shell.shellItems.backButton)
        tryCompare(shell.pausenzeitPausierenPopup, "visible", false)
        mouseClick(gear)
        tryCompare(shell.appSettingsPopup, "opened", true)
        mouseClick(shell.shellItems.backButton)
        tryCompare(shell.appSettingsPopup, "visible", false)
    }

    // The run ends with a notice that says how many devices the pause was sent to; each
    // device received it.
    function test_2_pauseAllSaysHowMany() {
        // output 2 is the output every device receives
        lib.setSensorSteckplatzToRead(2)
        holdPauseAll()
        tapText(Gear.rowText(Gear.pauseRows[1], AppStyle, 1))
        tryCompare(shell, "currentScreen", "TimeEditorTumbler.qml")
        var editor = shell.shellStack.currentItem
        tryVerify(function () { return editor.loaded === true })
        editor.hours = 0
        editor.minutes = 2
        editor.seconds = 0
        tapText(editor.einschaltenButton)
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true, 120000)
        compare(notice.message, "Feeder pause sent to 2 device(s).")
        verify(Taps.itemInWindow(shell, notice.message) !== null, "the notice shows its text")
        grabImage(shell.contentItem).save(screenshotDir + "/gear_feeder_pause_result.png")
        tapText("OK")
        tryCompare(notice, "visible", false)
        verify(!shell.alleFeederPausierenPopup.visible)
        compare(shell.popUpAktiv, 0)
        // each device received the pause of output 2 (slot 1): 120 s
        var expected = "17:" + ((1 << 24) | 120)
        tryVerify(function () { return simHarness.actions(0).indexOf(expected) >= 0 }, 60000, "first device paused")
        tryVerify(function () { return simHarness.actions(1).indexOf(expected) >= 0 }, 60000, "second device paused")
    }
}
