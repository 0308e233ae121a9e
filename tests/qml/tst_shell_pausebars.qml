import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// The top bar over the device window's feeder pause, by taps as a user does, in the real
// shell with the real controller and a simulated device with a feeder on output 2: while
// the pause-length popup is open, the bar's buttons (info, the title, the gear) do
// nothing, so the screen beneath the popup stays; Back closes the popup and the bar
// works again.
TestCase {
    id: testCase

    name: "ShellPauseBars"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null

    function initTestCase() {
        simHarness.stopAll()
        var ports = simHarness.start(1)
        compare(ports.length, 1)
        AppStyle.language = 0
        AppStyle.ansicht = 0
        shell = testShell.create(true)
        verify(shell !== null)
        shell.controller.setSettingValue("AppSetting", "Sprache", 0)
        shell.controller.setSettingValue("AppSetting", "Layout", 0)
        tryCompare(shell.shellStack, "depth", 2)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        Taps.tapBarShown(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
    }

    function cleanupTestCase() {
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    // The device window, opened by a tap on its row and read, with its feeder pause
    // button held until the pause-length popup opens.
    function openFeederPause() {
        // the row takes taps once its device has answered (grey and inert until then)
        tryVerify(function () { return Taps.deviceRowTakesTaps(shell, "Sim 1") }, 60000, "Sim 1 answered")
        Taps.tapShown(testCase, shell, "Sim 1")
        tryCompare(shell, "currentScreen", "ZentaWindow.qml", 20000)
        tryVerify(function () { return shell.fw > 0 }, 30000, "device window read the device")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        var win = shell.shellStack.currentItem
        var hold = findChild(win, "feederPauseButton")
        verify(hold !== null)
        tryVerify(function () { return hold.usable }, 30000, "the feeder pause is offered")
        verify(hold.width >= Taps.fingerSize && hold.height >= Taps.fingerSize)
        mousePress(hold, hold.width / 2, hold.height / 2)
        tryCompare(shell.pausenzeitPausierenPopup, "opened", true, 10000)
        mouseRelease(hold, hold.width / 2, hold.height / 2)
        return win
    }

    // Info and the title under the popup: nothing happens, the device window and the
    // popup stay; after Back, info opens the event history again.
    function test_topBarDoesNothingUnderTheFeederPause() {
        var win = openFeederPause()
        var items = shell.shellItems
        // the info button is away, as the gear is, and takes no tap
        tryCompare(items.appInfoButton, "opacity", 0)
        tryCompare(items.settingsButton, "opacity", 0)
        mouseClick(items.appInfoButton)
        mouseClick(items.titleArea)
        mouseClick(items.sonderInfoButton)
        wait(300)
        compare(shell.currentScreen, "ZentaWindow.qml")
        verify(shell.shellStack.currentItem === win, "the device window stays beneath the popup")
        verify(shell.pausenzeitPausierenPopup.opened, "the popup stays")
        grabImage(shell.contentItem).save(screenshotDir + "/shell_feeder_pause_top_bar.png")

        Taps.tapBarShown(testCase, shell, "backButton")
        tryCompare(shell.pausenzeitPausierenPopup, "visible", false)
        compare(shell.currentScreen, "ZentaWindow.qml")
        tryCompare(items.appInfoButton, "opacity", 1)
        Taps.tapBarShown(testCase, shell, "appInfoButton")
        tryCompare(shell, "currentScreen", "History.qml")
    }
}
