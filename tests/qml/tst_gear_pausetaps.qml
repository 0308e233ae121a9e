import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/shell/gear/GearRules.js" as Gear
import "taps.js" as Taps

// The pause of all feeders from the overview, driven by taps as a user does, in the real
// shell with the real controller and two simulated devices that each have a feeder on
// output 2: the bottom bar's pause-all button held to the end, the pause-length popup
// and the time editor (the gear is away over both), and the word at the end of the run:
// how many devices confirmed the pause, and which refused it or did not answer. The
// texts are the English ones.
TestCase {
    id: testCase

    name: "GearPauseTaps"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null
    property var lib: null

    SignalSpy {
        id: rowSpy
        signalName: "addDeviceToOverviewList"
    }

    function tr(key) { return AppStyle.text(AppStyle[key]) }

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
        if (shell.currentScreen !== "DeviceOverview.qml")
            mouseClick(shell.shellItems.homeButton)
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

    // The gear is away while a pause popup is open: not shown and not tappable.
    function verifyGearAway(what) {
        var gear = shell.shellItems.settingsButton
        tryCompare(gear, "opacity", 0)
        verify(!gear.enabled, what + ": the gear takes no tap")
        mouseClick(gear)
        verify(!shell.appSettingsPopup.visible, what + ": the gear menu stays closed")
    }

    // The gear is back: shown, and a tap opens its menu (closed again by Back).
    function verifyGearBack(what) {
        var gear = shell.shellItems.settingsButton
        tryCompare(gear, "opacity", 1)
        mouseClick(gear)
        tryCompare(shell.appSettingsPopup, "opened", true)
        mouseClick(shell.shellItems.backButton)
        tryCompare(shell.appSettingsPopup, "visible", false)
    }

    // The gear is away over the pause-length popup and over the time editor that follows
    // it; Back from either brings it back.
    function test_1_gearMenuNotOverPausePopup() {
        holdPauseAll()
        verifyGearAway("pause-length popup")
        verify(shell.pausenzeitPausierenPopup.visible)
        mouseClick(shell.shellItems.backButton)
        tryCompare(shell.pausenzeitPausierenPopup, "visible", false)
        verifyGearBack("after the pause-length popup")

        holdPauseAll()
        Taps.tapShown(testCase, shell, Gear.rowText(Gear.pauseRows[1], AppStyle, 1))
        tryCompare(shell, "currentScreen", "TimeEditorTumbler.qml")
        tryCompare(shell.pausenzeitPausierenPopup, "visible", false)
        verifyGearAway("time editor")
        mouseClick(shell.shellItems.backButton)
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        verifyGearBack("after the time editor")
    }

    // Starts the pause of all feeders for 2 minutes from the bottom bar.
    function startPauseForTwoMinutes() {
        // the output viewed last (output 3) plays no part: each device is paused on its
        // own feeder, output 2
        lib.setSensorSteckplatzToRead(3)
        holdPauseAll()
        Taps.tapShown(testCase, shell, Gear.rowText(Gear.pauseRows[1], AppStyle, 1))
        tryCompare(shell, "currentScreen", "TimeEditorTumbler.qml")
        var editor = shell.shellStack.currentItem
        tryVerify(function () { return editor.loaded === true })
        editor.hours = 0
        editor.minutes = 2
        editor.seconds = 0
        Taps.tapShown(testCase, shell, editor.einschaltenButton)
    }

    // The shell's notice, once it says how the run went.
    function resultNotice() {
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true, 120000)
        return notice
    }

    // The word read and closed by its OK: the overview lies beneath, with the gear back
    // (also when the run ended while the run's notice was still opening).
    function closeNotice(notice) {
        verify(Taps.itemInWindow(shell, notice.message) !== null, "the notice shows its text")
        compare(shell.currentScreen, "DeviceOverview.qml")
        Taps.tapShown(testCase, shell, "OK")
        tryCompare(notice, "visible", false)
        verify(!shell.alleFeederPausierenPopup.visible)
        compare(shell.popUpAktiv, 0)
        compare(shell.currentScreen, "DeviceOverview.qml")
        verifyGearBack("after the run")
    }

    // The run ends with a notice that says how many devices confirmed the pause; each
    // device received it.
    function test_2_pauseAllSaysHowMany() {
        startPauseForTwoMinutes()
        var notice = resultNotice()
        compare(notice.message, "Feeder pause sent to 2 device(s).")
        grabImage(shell.contentItem).save(screenshotDir + "/gear_feeder_pause_result.png")
        closeNotice(notice)
        // each device received the pause of output 2 (slot 1): 120 s
        var expected = "17:" + ((1 << 24) | 120)
        tryVerify(function () { return simHarness.actions(0).indexOf(expected) >= 0 }, 60000, "first device paused")
        tryVerify(function () { return simHarness.actions(1).indexOf(expected) >= 0 }, 60000, "second device paused")
    }

    // The first device refuses the pause ("$ER$"): it received it, so both count as sent
    // to, and the first is named as refusing it.
    function test_3_pauseAllNamesTheRefusal() {
        simHarness.setCannedReply(0, "$do$17\r", "$ER$")
        startPauseForTwoMinutes()
        var notice = resultNotice()
        simHarness.setCannedReply(0, "", "")
        compare(notice.message, "Feeder pause sent to 2 device(s).\nRefused by: Sim 1")
        closeNotice(notice)
    }

    // The first device refuses, the second does not answer: no device confirmed it, and
    // both are named. While the run waits for the silent device, the gear stays away.
    function test_4_pauseAllNoneConfirmed() {
        simHarness.setCannedReply(0, "$do$17\r", "$ER$")
        simHarness.setFaultMode(1, "NoAnswer")
        startPauseForTwoMinutes()
        // the run waits for the silent device's time-out
        tryVerify(function () { return shell.alleFeederPausierenPopup.visible }, 10000, "the run's notice is shown")
        verifyGearAway("the run's notice")
        var notice = resultNotice()
        simHarness.setCannedReply(0, "", "")
        simHarness.setFaultMode(1, "None")
        compare(notice.message, "No device confirmed the feeder pause.\nRefused by: Sim 1\n"
                + "No answer from: Sim 2. Please check on the device whether the pause applies there.")
        grabImage(shell.contentItem).save(screenshotDir + "/gear_feeder_pause_none_confirmed.png")
        verify(simHarness.commands(1).some(function (c) { return c.indexOf("$do$17") === 0 }),
               "the silent device received the pause")
        closeNotice(notice)
    }

    // The overview's row of device i came since the spy was cleared.
    function rowRead(i) {
        for (var k = 0; k < rowSpy.count; ++k)
            if (rowSpy.signalArguments[k][2] === i)
                return true
        return false
    }

    // Back tapped at once after the time editor's button, while the run's notice is still
    // opening (a style whose popups fade in keeps it so a moment), on a run that finds no
    // feeder: back ends the run, its word comes over the overview, the run's notice stays
    // closed, the back code is the overview's and no pause went out.
    function test_5_backAsTheNoticeOpens() {
        for (var i = 0; i < 2; ++i)
            simHarness.setOutput(i, 1, 6, "Timer")
        rowSpy.target = lib
        rowSpy.clear()
        mouseClick(shell.shellItems.refreshButton)
        tryVerify(function () { return rowRead(0) && rowRead(1) }, 60000, "both devices read again")
        simHarness.clearRequests(0)
        simHarness.clearRequests(1)
        holdPauseAll()
        Taps.tapShown(testCase, shell, Gear.rowText(Gear.pauseRows[1], AppStyle, 1))
        tryCompare(shell, "currentScreen", "TimeEditorTumbler.qml")
        var editor = shell.shellStack.currentItem
        tryVerify(function () { return editor.loaded === true })
        var runNotice = shell.alleFeederPausierenPopup
        Taps.tapShown(testCase, shell, editor.einschaltenButton)
        var opening = runNotice.visible && !runNotice.opened
        mouseClick(shell.shellItems.backButton)
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true, 20000)
        compare(notice.message, "No enabled device has a feeder: no pause was sent.")
        tryCompare(runNotice, "visible", false)
        if (!opening)
            console.log("the run's notice was no longer opening when back came")
        closeNotice(notice)
        compare(simHarness.actions(0).length, 0)
        compare(simHarness.actions(1).length, 0)
        for (var k = 0; k < 2; ++k)
            simHarness.setOutput(k, 1, 5, "Futter")
    }
}
