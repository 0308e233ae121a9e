import QtQuick
import QtTest
import "taps.js" as Taps

// What the manual control of the filter line says of commands the filter did not take,
// as a user meets it with the real controller and a simulated drum filter: a held run
// that went out without an answer and whose stop was then dropped unsent is said as
// both, and stays readable when the filter answers again; a pump tap that never went
// out leaves the pump text at what the filter last reported. Every step is a tap on
// what the user sees.
TestCase {
    id: testCase

    name: "QuellmoorCommandFate"
    when: windowShown

    QuellmoorTestShell { id: testShell }

    // the filter's data pushed to the screens (after each of its state replies)
    SignalSpy { id: filterData; signalName: "refreshDeviceInfoEinzelnStatus_1" }
    // every refused read the controller took in
    SignalSpy { id: refusals; signalName: "readRefused" }

    property var shell: null

    readonly property string notSent: "Filter antwortet nicht: Befehl nicht gesendet"

    function init() {
        simHarness.stopAll()
        shell = testShell.create(false)
        verify(shell !== null)
        shell.requestActivate()
        tryVerify(function() { return shell.active }, 30000)
        var ports = simHarness.start(1, "1234", 1)
        compare(ports.length, 1)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        shell.startUp()
        compare(shell.currentScreen, "QuellmoorMainWindow.qml")
        filterData.target = shell.controller
        filterData.clear()
        refusals.target = shell.controller
        refusals.clear()
    }

    function cleanup() {
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function screen() {
        return shell.shellStack.currentItem
    }

    function button(label) {
        var item = null
        tryVerify(function() { item = Taps.itemWithText(screen(), label); return item !== null }, 30000,
                  "visible: " + JSON.stringify(label))
        verify(item.width >= Taps.fingerSize && item.height >= Taps.fingerSize,
               label + " has a size a finger can hit")
        return item
    }

    function tap(label) {
        tryVerify(testShell.settled, 30000)
        mouseClick(button(label))
    }

    // the shell's refresh button, tapped
    function tapRefresh() {
        tryVerify(testShell.settled, 30000)
        var refresh = shell.shellItems.homeButton
        verify(Taps.shown(refresh, null) && refresh.width >= Taps.fingerSize && refresh.height >= Taps.fingerSize,
               "the refresh button is shown at a finger's size")
        mouseClick(refresh)
    }

    function count(list, item) {
        return list.filter(function(c) { return c === item }).length
    }

    function action(code, payload) {
        return "$do$" + code + "\r$pl$" + payload + "\r$do$$sc$"
    }

    function actionsReceived() {
        return simHarness.commands(0).filter(function(c) { return c.indexOf("$do$") === 0 })
    }

    // the manual control of "Sim 1", its filter read and answered
    function openManualControl() {
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        tap("Sim 1")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        tryCompare(screen(), "waterLevelFilter", "31.0 cm", 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        tap("Filter\nControl")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControlButtons.qml", 30000)
        tryVerify(testShell.settled, 30000)
        var buttons = screen()
        tryVerify(function() { return buttons.actionsAllowed }, 30000, "the filter said it is one")
        return buttons
    }

    // ---- a held run that went out unanswered, its stop dropped unsent ----

    function test_runSentStopDropped_data() {
        return [
            { tag: "filter belt", label: "Filter Belt", code: 7,
              said: "Filter antwortet nicht – bitte Zustand prüfen:\n"
                    + "Filter Belt Start (30 s): Befehl gesendet, aber nicht bestätigt\n"
                    + "Filter Belt Stopp: Befehl nicht gesendet" },
            { tag: "jet pump", label: "Jet Pump", code: 8,
              said: "Filter antwortet nicht – bitte Zustand prüfen:\n"
                    + "Jet Pump Start (30 s): Befehl gesendet, aber nicht bestätigt\n"
                    + "Jet Pump Stopp: Befehl nicht gesendet" }
        ]
    }

    // The link is lost just after the run reached the filter (it runs); the stop of the
    // release waits behind the run's answer, which never comes, and is dropped unsent.
    // The strip says both: that the run went out, and that the stop did not. When the
    // filter then answers its next read, the notice is still there to be read.
    function test_runSentStopDropped(data) {
        var buttons = openManualControl()
        simHarness.clearRequests(0)
        simHarness.setSilence(0, 1500)
        verify(simHarness.setFaultMode(0, "SilentAfterChange"))
        var b = button(data.label)
        mousePress(b, b.width / 2, b.height / 2)
        tryVerify(function() { return actionsReceived().length >= 1 }, 30000, "the run went out")
        // from here on it says nothing at all, until the test lets it answer again
        verify(simHarness.setFaultMode(0, "NoAnswer"))
        mouseRelease(b, b.width / 2, b.height / 2)
        tryVerify(function() { return Taps.itemWithText(buttons, data.said) !== null }, 60000,
                  "shown: " + JSON.stringify(data.said) + ", the strip says " + JSON.stringify(buttons.notice))
        // the filter got the run and never the stop
        compare(actionsReceived(), [action(data.code, 30)])
        // the filter answers its next read: what happened stays on the strip
        filterData.clear()
        verify(simHarness.setFaultMode(0, "None"))
        tryVerify(function() { return filterData.count > 0 }, 60000, "the filter answered again")
        verify(Taps.itemWithText(buttons, data.said) !== null,
               "still shown after the answer; the strip says " + JSON.stringify(buttons.notice))
        compare(actionsReceived(), [action(data.code, 30)])
        // the notice is readable: its lines are drawn at a size a person can read
        var shown = Taps.itemWithText(buttons, data.said)
        verify(!shown.truncated, "the whole notice shows")
        var lineHeight = shown.contentHeight / Math.max(1, shown.lineCount)
        verify(lineHeight >= 12, "readable: lines of " + lineHeight + " px")
        grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_filter_control_run_sent_stop_dropped.png")
        // the user's next command starts afresh
        verify(simHarness.setFaultMode(0, "None"))
        tap("Clean / Reset")
        tryCompare(buttons, "notice", "", 30000)
    }

    // ---- a command that went out is not sent again ----

    // A filter that answers in 1.2 s (an ordinary Wi-Fi answer time): "Clean / Reset"
    // tapped, refresh tapped while its answer is on its way. The filter gets the command
    // once, is read again, and the strip says nothing (the filter took it).
    function test_cleanResetThenRefreshSendsOnce() {
        var buttons = openManualControl()
        simHarness.clearRequests(0)
        simHarness.setSlowAnswerDelay(0, 1200)
        verify(simHarness.setFaultMode(0, "SlowAnswer"))
        tap("Clean / Reset")
        tryVerify(function() { return actionsReceived().length === 1 }, 30000, "the command went out")
        var reads = simHarness.commands(0).length
        tapRefresh()
        tryVerify(function() { return simHarness.commands(0).length > reads + 1 }, 60000, "read again")
        verify(simHarness.setFaultMode(0, "None"))
        tryCompare(shell, "busyIndicationMainRunning", false, 60000)
        reads = simHarness.commands(0).length
        tapRefresh()
        tryVerify(function() { return simHarness.commands(0).length > reads }, 60000, "read once more")
        tryCompare(shell, "busyIndicationMainRunning", false, 60000)
        compare(actionsReceived(), [action(2, 0)])
        compare(buttons.notice, "")
    }

    // ---- only the screen's own commands ----

    // A filter that refuses its state reads with "$ER$": with no tap the strip adds no
    // line; a command the user taps and the filter refuses still says its line, once,
    // while the refused reads go on.
    function test_refusedReadsAreNoCommandOfTheScreen() {
        var buttons = openManualControl()
        simHarness.setCannedReply(0, "$DeviceState$", "$ER$")
        simHarness.setCannedReply(0, "$DeviceExtraState$", "$ER$")
        refusals.clear()
        tapRefresh()
        tryVerify(function() { return refusals.count > 0 }, 60000, "a read was refused")
        tryCompare(shell, "busyIndicationMainRunning", false, 60000)
        compare(buttons.notice, "")
        compare(Taps.itemWithText(buttons, "Befehl vom Filter abgelehnt"), null)

        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$do$", "$ER$")
        tap("Clean / Reset")
        tryCompare(buttons, "notice", "Befehl vom Filter abgelehnt", 60000)
        verify(Taps.itemWithText(buttons, "Befehl vom Filter abgelehnt") !== null)
        refusals.clear()
        tapRefresh()
        tryVerify(function() { return refusals.count > 0 }, 60000, "a read was refused again")
        tryCompare(shell, "busyIndicationMainRunning", false, 60000)
        compare(buttons.notice, "Befehl vom Filter abgelehnt")
        compare(actionsReceived(), [action(2, 0)])
    }

    // ---- a pump tap that never went out ----

    // The filter's connection is refused: the tap says "Befehl nicht gesendet", and the
    // pump text goes back to what the filter last reported (its pump is off), also while
    // the filter stays unreachable.
    function test_pumpTapNotSentKeepsTheReportedState() {
        var buttons = openManualControl()
        compare(buttons.pumpOnOffStatus, "OFF")
        verify(Taps.itemWithText(buttons, "OFF") !== null)
        simHarness.clearRequests(0)
        verify(simHarness.setFaultMode(0, "Refused"))
        tap("Pump on/off")
        tryVerify(function() { return Taps.itemWithText(buttons, testCase.notSent) !== null }, 60000,
                  "the command's fate is named; the strip says " + JSON.stringify(buttons.notice))
        compare(buttons.pumpOnOffStatus, "OFF")
        compare(actionsReceived(), [])
        compare(simHarness.kvtStatus(0) & 0x100, 0)
    }
}
