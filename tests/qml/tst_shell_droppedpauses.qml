import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/shell/gear/GearRules.js" as Gear
import "taps.js" as Taps

// The device window's feeder pause of a controller with two feeders (outputs 2 and 4)
// that answers in 8 s, by taps in the real shell with the real controller and two
// simulated controllers: the user leaves while the first pause is on the wire and opens
// the other controller. The pause on the wire keeps its answer; the one the user's own
// step dropped is said as not sent because of that step, naming its output, and it
// never reached the controller.
TestCase {
    id: testCase
    name: "ShellDroppedPauses"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null
    // every text the shell's notice was given, in order
    property var shellSaid: []

    function stateRead(i) {
        return simHarness.commands(i).some(function (c) { return c.indexOf("$DeviceState$") === 0 })
    }

    function openDevice(name) {
        Taps.openDeviceWindow(testCase, shell, name)
    }

    // The half-hour pauses of output `output` (1-based) the first controller received.
    function pauses(output) {
        var pause = "$do$17\r$pl$" + String(((output - 1) * 16777216) + 1800) + "\r$do$$sc$"
        return simHarness.commands(0).filter(function (c) { return c === pause })
    }

    function noteNotice() {
        var m = shell.shellItems.storeNoticePopup.message
        if (m !== "")
            shellSaid = shellSaid.concat([m])
    }

    function initTestCase() {
        simHarness.stopAll()
        var ports = simHarness.start(2, "1234", 5)
        compare(ports.length, 2)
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
        tryVerify(function () { return stateRead(0) && stateRead(1) }, 60000, "both devices read")
        shell.shellItems.storeNoticePopup.messageChanged.connect(noteNotice)
    }

    function cleanupTestCase() {
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function test_droppedPausesNameTheirOutputs() {
        simHarness.setOutput(0, 1, 5, "Futter")
        simHarness.setOutput(0, 3, 5, "Futter 2")
        openDevice("Sim 1")

        // the pause-length popup, "Normal pausieren", the time editor at its 30 minutes
        var button = Taps.findNamed(shell.shellStack.currentItem, "feederPauseButton")
        tryVerify(function () { return Taps.shown(button, null) && button.enabled }, 20000, "hold button shown")
        verify(button.width >= Taps.fingerSize && button.height >= Taps.fingerSize)
        mousePress(button, button.width / 2, button.height / 2)
        tryCompare(shell.pausenzeitPausierenPopup, "opened", true, 10000)
        mouseRelease(button, button.width / 2, button.height / 2)
        Taps.tapShown(testCase, shell, Gear.rowText(Gear.pauseRows[1], AppStyle, 0))
        tryCompare(shell, "currentScreen", "TimeEditorTumbler.qml")
        var editor = shell.shellStack.currentItem
        tryVerify(function () { return editor.loaded === true })

        // the first controller holds its answer until the user's step is done: the pause of
        // output 2 is on the wire, the pause of output 4 waits behind it
        simHarness.clearRequests(0)
        // (the watchdog waits longer than the answer, however busy the machine)
        verify(simHarness.setWatchdog(shell.controller, 30000, 60000))
        simHarness.holdAnswers(0, true, "$do$17")
        shellSaid = []
        Taps.tapShown(testCase, shell, editor.einschaltenButton)
        tryVerify(function () { return pauses(2).length === 1 }, 20000, "the first pause went out")
        // the user's own step: back to the overview and the other controller opened
        Taps.tapBarShown(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml", 20000)
        // (the first controller's answer comes once the other one's window was opened)
        tryVerify(function () { return Taps.deviceRowTakesTaps(shell, "Sim 2") }, 60000, "Sim 2 answered")
        Taps.tapShown(testCase, shell, "Sim 2")
        tryCompare(shell, "currentScreen", "ZentaWindow.qml", 30000)
        compare(shell.deviceName, "Sim 2")
        simHarness.releaseAnswers(0)
        tryVerify(function () { return shell.fw > 0 }, 30000, "the device window read the device")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)

        // the pause on the wire kept its answer; the one the step dropped is said so,
        // naming its output
        var step = AppStyle.text(AppStyle.str_BefehlVerworfenSchritt, 0)
        var said = "Sim 1, Ausgang 4:\n" + step
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true, 30000)
        tryVerify(function () { return notice.message === said }, 30000,
                  "the notice says " + JSON.stringify(notice.message))
        // the device window of the other controller says nothing of them
        var screen = shell.shellStack.currentItem
        verify(Taps.findItem(screen, function (it) {
            return typeof it.text === "string" && it.text.indexOf("Nicht gesendet") >= 0 && Taps.shown(it, screen)
        }) === null, "the device window beneath says it too")
        grabImage(shell.contentItem).save(screenshotDir + "/shell_dropped_pauses_by_step.png")
        // no pause reached the first controller
        verify(simHarness.setFaultMode(0, "None"))
        verify(simHarness.setWatchdog(shell.controller, 0, 0))
        shell.controller.refreshDeviceState()
        tryVerify(function () { return stateRead(1) }, 30000, "the shown controller read again")
        compare(pauses(2).length, 1, "the pause of output 2 went out once")
        compare(pauses(4).length, 0, "the pause of output 4 never went out")
        compare(shellSaid, [said])
        Taps.tapShown(testCase, shell, "OK")
        tryCompare(notice, "visible", false)
    }
}
