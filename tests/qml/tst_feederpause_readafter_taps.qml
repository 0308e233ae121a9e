import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/shell/gear/GearRules.js" as Gear
import "taps.js" as Taps

// The device window's feeder pause of a controller with feeders on outputs 2 and 4, by
// taps in the real shell with the real controller and a simulated controller, with the
// bytes it received counted: held, "Normal pausieren", "Futterautomaten pausieren", and
// Back at once or the editor's own return; the controller answers at once or after
// 3.5 s. Each pause reaches it once and is confirmed; then the controller is read once,
// long before the next poll, and the device window never says "Verbindung
// fehlgeschlagen..." (the controller answered everything). The texts are the German ones.
TestCase {
    id: testCase

    name: "FeederPauseReadAfterTaps"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null
    property var lib: null
    // the device window said its connection failed, since the case began
    property bool failureShown: false
    readonly property string connectionFailed: "Verbindung fehlgeschlagen..."

    // The next poll comes 30 s after a job's end; the read after what the controller
    // accepted comes within a few seconds. A read awaited longer is the poll's.
    readonly property int beforeThePoll: 20000
    // "Normal pausieren" leaves the time editor at 30 minutes
    readonly property int halfHour: 1800

    SignalSpy { id: fates; signalName: "commandFate" }

    // Whatever device window is shown is watched for the failure as long as a case runs.
    Timer {
        interval: 20
        repeat: true
        running: testCase.shell !== null
        onTriggered: {
            var screen = testCase.shell.shellStack.currentItem
            if (screen && screen.screenName === "ZentaWindow.qml"
                    && (screen.contactProblemKind === "connectingFailed"
                        || Taps.itemWithText(screen, testCase.connectionFailed) !== null))
                testCase.failureShown = true
        }
    }

    // Holds a hold button until the pause-length popup opens.
    function holdUntilPausePopup(button) {
        tryVerify(function () { return Taps.shown(button, null) && button.enabled }, 20000, "hold button shown")
        verify(button.width >= Taps.fingerSize && button.height >= Taps.fingerSize)
        mousePress(button, button.width / 2, button.height / 2)
        tryCompare(shell.pausenzeitPausierenPopup, "opened", true, 10000)
        mouseRelease(button, button.width / 2, button.height / 2)
    }

    // The half-hour pause of output `output` (1-based) as the controller sends it.
    function pauseCommand(output) {
        return "$do$17\r$pl$" + String(((output - 1) * 16777216) + halfHour) + "\r$do$$sc$"
    }

    function count(list, entry) {
        return list.filter(function (c) { return c === entry }).length
    }

    // The state reads the controller received after its last action.
    function readsAfterLastAction() {
        var commands = simHarness.commands(0)
        var n = 0
        for (var i = commands.length - 1; i >= 0 && commands[i].indexOf("$do$") !== 0; --i)
            if (commands[i].indexOf("$DeviceState$") === 0)
                ++n
        return n
    }

    // The device's row of the overview, tapped: its window, read.
    function openDevice(name) {
        Taps.openDeviceWindow(testCase, shell, name)
    }

    function initTestCase() {
        simHarness.stopAll()
        var ports = simHarness.start(1, "1234", 5)
        compare(ports.length, 1)
        simHarness.setOutput(0, 1, 5, "Futter")
        simHarness.setOutput(0, 3, 5, "Futter 2")
        AppStyle.language = 0
        AppStyle.ansicht = 0
        shell = testShell.create(true)
        verify(shell !== null)
        lib = shell.controller
        fates.target = lib
        lib.setSettingValue("AppSetting", "Sprache", 0)
        lib.setSettingValue("AppSetting", "Layout", 0)
        tryCompare(shell.shellStack, "depth", 2)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        Taps.tapBarShown(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        tryVerify(function () { return Taps.deviceRowTakesTaps(shell, "Sim 1") }, 60000, "Sim 1 answered")
    }

    function cleanupTestCase() {
        simHarness.setFaultMode(0, "None")
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function init() {
        simHarness.setFaultMode(0, "None")
        shell.closeQMLPopUp()
        shell.popUpAktiv = 0
        if (shell.currentScreen !== "DeviceOverview.qml")
            Taps.tapBarShown(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        tryCompare(shell, "popUpAktiv", 0)
        openDevice("Sim 1")
        failureShown = false
    }

    function test_pauseThenOneRead_data() {
        return [
            { tag: "answered after 3.5 s, Back at once", delay: 3500, back: true },
            { tag: "answered after 3.5 s, the editor returns", delay: 3500, back: false },
            { tag: "answered at once, Back at once", delay: 0, back: true },
            { tag: "answered at once, the editor returns", delay: 0, back: false }
        ]
    }

    function test_pauseThenOneRead(data) {
        simHarness.clearRequests(0)
        if (data.delay > 0) {
            simHarness.setSlowAnswerDelay(0, data.delay)
            verify(simHarness.setFaultMode(0, "SlowAnswer"))
        }
        fates.clear()
        holdUntilPausePopup(Taps.findNamed(shell.shellStack.currentItem, "feederPauseButton"))
        Taps.tapShown(testCase, shell, Gear.rowText(Gear.pauseRows[1], AppStyle, 0))
        tryCompare(shell, "currentScreen", "TimeEditorTumbler.qml")
        var editor = shell.shellStack.currentItem
        tryVerify(function () { return editor.loaded === true })
        compare(editor.hours * 3600 + editor.minutes * 60 + editor.seconds, halfHour)
        compare(editor.einschaltenButton, "Futterautomaten pausieren")
        Taps.tapShown(testCase, shell, editor.einschaltenButton)
        if (data.back)
            Taps.tapBarShown(testCase, shell, "backButton")
        tryCompare(shell, "currentScreen", "ZentaWindow.qml", 30000)

        // both pauses are answered "$OK$", each once
        tryVerify(function () { return fates.count === 2 }, 60000, "both pauses have their fate")
        for (var i = 0; i < 2; ++i)
            compare(fates.signalArguments[i][0].fate, "accepted")
        // then the controller is read once, and the window shows what it read; it never
        // said its connection failed meanwhile
        tryVerify(function () { return readsAfterLastAction() >= 1 || failureShown }, beforeThePoll,
                  "read after the pauses; received " + JSON.stringify(simHarness.commands(0)))
        verify(!failureShown, "the device window said its connection failed")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        var commands = simHarness.commands(0)
        compare(count(commands, pauseCommand(2)), 1, "pause of output 2")
        compare(count(commands, pauseCommand(4)), 1, "pause of output 4")
        compare(simHarness.actions(0).length, 2)
        compare(readsAfterLastAction(), 1, "one read after the pauses")

        // the refresh reads it once more: no read of the pauses was left over, and the
        // window never said its connection failed
        simHarness.setFaultMode(0, "None")
        Taps.tapBarShown(testCase, shell, "refreshButton")
        tryVerify(function () { return readsAfterLastAction() >= 2 }, 30000, "read on the refresh")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        compare(readsAfterLastAction(), 2, "received " + JSON.stringify(simHarness.commands(0)))
        compare(shell.currentScreen, "ZentaWindow.qml")
        verify(!failureShown, "the device window said its connection failed")
        verify(Taps.itemWithText(shell.shellStack.currentItem, connectionFailed) === null)
    }
}
