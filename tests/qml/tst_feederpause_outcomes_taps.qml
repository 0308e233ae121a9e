import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/shell/gear/GearRules.js" as Gear
import "qrc:/editors/FeederPauseFates.js" as Fates
import "taps.js" as Taps

// What the feeder pauses say, by taps in the real shell with the real controller and two
// simulated controllers, with the bytes each controller received checked. A pause of all
// feeders that finds no controller with a feeder lets the polling go on at once. The
// device window's feeder pause of a controller with two feeders (outputs 2 and 4) waits
// for the fate of both pauses and says what became of each.
TestCase {
    id: testCase

    name: "FeederPauseOutcomesTaps"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null
    property var lib: null

    SignalSpy {
        id: rowSpy
        signalName: "addDeviceToOverviewList"
    }

    // The overview row of controller i came since the spy was cleared.
    function rowRead(i) {
        for (var k = 0; k < rowSpy.count; ++k)
            if (rowSpy.signalArguments[k][2] === i)
                return true
        return false
    }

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

    // "Normal pausieren", then the time editor's own button at its 30 minutes; `before`
    // runs just before that last tap.
    function pauseForHalfAnHour(before) {
        Taps.tapShown(testCase, shell, Gear.rowText(Gear.pauseRows[1], AppStyle, 0))
        tryCompare(shell, "currentScreen", "TimeEditorTumbler.qml")
        var editor = shell.shellStack.currentItem
        tryVerify(function () { return editor.loaded === true })
        compare(editor.hours * 3600 + editor.minutes * 60 + editor.seconds, halfHour)
        if (before)
            before()
        Taps.tapShown(testCase, shell, editor.einschaltenButton)
        return editor
    }

    function stateRead(i) {
        var commands = simHarness.commands(i)
        for (var k = 0; k < commands.length; ++k)
            if (commands[k].indexOf("$DeviceState$") === 0)
                return true
        return false
    }

    // The device's row of the overview, tapped: its window, read.
    function openDevice(name) {
        Taps.openDeviceWindow(testCase, shell, name)
    }

    function initTestCase() {
        simHarness.stopAll()
        var ports = simHarness.start(2, "1234", 5)
        compare(ports.length, 2)
        AppStyle.language = 0
        AppStyle.ansicht = 0
        shell = testShell.create(true)
        verify(shell !== null)
        lib = shell.controller
        rowSpy.target = lib
        lib.setSettingValue("AppSetting", "Sprache", 0)
        lib.setSettingValue("AppSetting", "Layout", 0)
        tryCompare(shell.shellStack, "depth", 2)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        Taps.tapBarShown(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        tryVerify(function () { return stateRead(0) && stateRead(1) }, 60000, "both devices read")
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
    }

    // No controller has a feeder: the run says so, sends no pause, and the polling goes
    // on at once (a refresh cycle is up to a minute and a half away: both controllers
    // are read again well before that).
    function test_1_noFeederControllerPollingGoesOn() {
        // the first controller's window showed its feeder (output 2): the bar offers the
        // pause of all feeders from then on
        openDevice("Sim 1")
        Taps.tapBarShown(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        // then output 2 of both became a timed output, and the overview's refresh read them
        for (var i = 0; i < 2; ++i)
            simHarness.setOutput(i, 1, 6, "Timer")
        rowSpy.clear()
        Taps.tapBarShown(testCase, shell, "refreshButton")
        tryVerify(function () { return rowSpy.count > 0 && rowRead(1) }, 60000, "both controllers read again")

        holdUntilPausePopup(shell.shellItems.alleFeederAusButton)
        pauseForHalfAnHour(function () {
            simHarness.clearRequests(0)
            simHarness.clearRequests(1)
        })
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true, 20000)
        compare(notice.message, Gear.resultText(0, AppStyle, 0))
        tryVerify(function () { return stateRead(0) && stateRead(1) }, 30000, "both controllers read again")
        compare(simHarness.actions(0).length, 0)
        compare(simHarness.actions(1).length, 0)
        Taps.tapShown(testCase, shell, "OK")
        tryCompare(notice, "visible", false)
    }

    // The half-hour pause of output `output` (1-based) as the controller sends it.
    function pauseCommand(output) {
        return "$do$17\r$pl$" + String(((output - 1) * 16777216) + halfHour) + "\r$do$$sc$"
    }

    function count(list, entry) {
        var n = 0
        for (var i = 0; i < list.length; ++i)
            if (list[i] === entry)
                ++n
        return n
    }

    // The expected line of the editor, in German: { paused: [outputs], refused: [...], ... }.
    function fateText(fates) {
        var pauses = []
        var outputs = [2, 4]
        for (var i = 0; i < fates.length; ++i)
            pauses.push({ id: i, slot: outputs[i] - 1, fate: fates[i] })
        return Fates.text(pauses, AppStyle, 0)
    }

    // The device window's feeder pause of the first controller, with its feeders on
    // outputs 2 and 4, held and chosen by taps: the editor is left open with its word
    // unless both pauses were confirmed, then the device window is back.
    function test_2_deviceWindowPauseSaysEveryFate_data() {
        return [
            { tag: "the second refused", first: null, second: "$ER$", fates: ["accepted", "refused"],
              sent: [1, 1], carried: [2] },
            { tag: "the first refused, the second confirmed", first: "$ER$", second: null,
              fates: ["refused", "accepted"], sent: [1, 1], carried: [4] },
            // the first is written and never answered: the job ends at the watchdog, the
            // second is dropped before it was written
            { tag: "the first unanswered", first: "", second: null, fates: ["unanswered", "notSent"],
              sent: [1, 0], carried: [] },
            { tag: "both confirmed", first: null, second: null, fates: ["accepted", "accepted"], sent: [1, 1],
              carried: [2, 4] }
        ]
    }

    function test_2_deviceWindowPauseSaysEveryFate(data) {
        simHarness.setCannedReply(0, "", "")
        simHarness.setOutput(0, 1, 5, "Futter")
        simHarness.setOutput(0, 3, 5, "Futter 2")
        openDevice("Sim 1")
        simHarness.clearRequests(0)
        if (data.first !== null)
            simHarness.setCannedReply(0, pauseCommand(2).split("\r$do$$sc$")[0], data.first)
        if (data.second !== null)
            simHarness.setCannedReply(0, pauseCommand(4).split("\r$do$$sc$")[0], data.second)
        holdUntilPausePopup(Taps.findNamed(shell.shellStack.currentItem, "feederPauseButton"))
        var editor = pauseForHalfAnHour()

        if (data.fates[0] === "accepted" && data.fates[1] === "accepted") {
            tryCompare(shell, "currentScreen", "ZentaWindow.qml", 60000)
        } else {
            var expected = fateText(data.fates)
            tryVerify(function () { return Taps.itemWithText(editor, expected) !== null }, 60000,
                      "the editor says: " + expected)
            compare(shell.currentScreen, "TimeEditorTumbler.qml")
            grabImage(shell.contentItem).save(screenshotDir + "/editor_feeder_pause_"
                                              + data.fates.join("_") + ".png")
        }
        // each pause reached the controller at most once, and what it carried out
        var commands = simHarness.commands(0)
        compare(count(commands, pauseCommand(2)), data.sent[0], "pause of output 2")
        compare(count(commands, pauseCommand(4)), data.sent[1], "pause of output 4")
        var carried = []
        var actions = simHarness.actions(0)
        for (var k = 0; k < actions.length; ++k)
            if (actions[k].split(":")[0] === "17")
                carried.push(((Number(actions[k].split(":")[1]) >>> 24) & 0xFF) + 1)
        compare(carried, data.carried)
        simHarness.setCannedReply(0, "", "")
        if (shell.currentScreen === "TimeEditorTumbler.qml")
            Taps.tapShown(testCase, shell, editor.ausschaltenButton)
        tryCompare(shell, "currentScreen", "ZentaWindow.qml", 20000)
    }

    // The pause of all feeders while the second controller refuses its saved PIN (it
    // was changed on the controller after both were read with their feeders): the first
    // controller's two pauses are confirmed, the second's pause is refused for the PIN,
    // and the word names the PIN for it, not a refusal of its own. Each pause reached
    // its controller once.
    function test_3_pauseAllNamesThePin() {
        simHarness.setCannedReply(0, "", "")
        simHarness.setOutput(0, 1, 5, "Futter")
        simHarness.setOutput(0, 3, 5, "Futter 2")
        simHarness.setOutput(1, 1, 5, "Futter")
        // the first controller's window shows its feeders: the bar offers the pause of
        // all feeders
        openDevice("Sim 1")
        Taps.tapBarShown(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        // the second controller's row once it was read again (its row said after the
        // controller received the read): it has shown its feeder
        simHarness.clearRequests(1)
        var rowsAfterRead = 0
        var afterRead = function (device, fw, index) {
            if (index === 1 && stateRead(1))
                ++rowsAfterRead
        }
        lib.addDeviceToOverviewList.connect(afterRead)
        Taps.tapBarShown(testCase, shell, "refreshButton")
        tryVerify(function () { return rowsAfterRead > 0 }, 60000, "the second controller read again")
        lib.addDeviceToOverviewList.disconnect(afterRead)
        simHarness.setPin(1, "4711")

        holdUntilPausePopup(shell.shellItems.alleFeederAusButton)
        pauseForHalfAnHour(function () {
            simHarness.clearRequests(0)
            simHarness.clearRequests(1)
        })
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true, 60000)
        compare(notice.message, "Futterpause an 2 Steuerung(en) gesendet.\nPIN-Fehler: Sim 2")
        compare(count(simHarness.commands(0), pauseCommand(2)), 1)
        compare(count(simHarness.commands(0), pauseCommand(4)), 1)
        compare(count(simHarness.commands(1), pauseCommand(2)), 1)
        compare(simHarness.actions(1).length, 0)
        // the screen beneath the notice is the overview
        compare(shell.currentScreen, "DeviceOverview.qml")
        grabImage(shell.contentItem).save(screenshotDir + "/feeder_pause_all_pin_refused.png")
        Taps.tapShown(testCase, shell, "OK")
        tryCompare(notice, "visible", false)
        simHarness.setPin(1, "1234")
    }
}
