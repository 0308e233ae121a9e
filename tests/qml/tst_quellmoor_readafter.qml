import QtQuick
import QtTest
import "taps.js" as Taps

// The filter is read once after what it accepted, on the filter line's manual control,
// with the real controller and a simulated drum filter that answers in 3 s: "Clean /
// Reset", then "Pump on/off" while the first waits for its answer; with or without the
// refresh tapped while they run. Both commands reach the filter once, then it is read
// once (its state request), long before the next poll (30 s after the job), and the
// screen shows what the read brought. Every step is a tap on what the user sees; the
// bytes the filter received are counted.
TestCase {
    id: testCase

    name: "QuellmoorReadAfter"
    when: windowShown

    QuellmoorTestShell { id: testShell }

    // every fate the controller tells
    SignalSpy { id: fates; signalName: "commandFate" }
    // the filter's data pushed to the screens (after each of its state replies)
    SignalSpy { id: filterData; signalName: "refreshDeviceInfoEinzelnStatus_1" }

    property var shell: null

    // The next poll comes 30 s after a job's end; the read after a command comes within
    // a few seconds. A read awaited longer than this is the poll's, not the command's.
    readonly property int beforeThePoll: 20000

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
        fates.target = shell.controller
        fates.clear()
        filterData.target = shell.controller
        filterData.clear()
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

    function action(code, payload) {
        return "$do$" + code + "\r$pl$" + payload + "\r$do$$sc$"
    }

    function isRead(c) {
        return c.indexOf("$DeviceState$") === 0
    }

    // What the filter received since the requests were cleared: its actions, in order,
    // and its state reads after the last of them.
    function actionsReceived() {
        return simHarness.commands(0).filter(function(c) { return c.indexOf("$do$") === 0 })
    }
    function readsAfterLastAction() {
        var commands = simHarness.commands(0)
        var n = 0
        for (var i = commands.length - 1; i >= 0 && commands[i].indexOf("$do$") !== 0; --i)
            if (isRead(commands[i]))
                ++n
        return n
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

    function test_commandsThenOneRead_data() {
        return [
            { tag: "one command", pump: false, refresh: false },
            { tag: "two commands", pump: true, refresh: false },
            { tag: "two commands, refresh tapped meanwhile", pump: true, refresh: true },
            { tag: "one command, refresh tapped meanwhile", pump: false, refresh: true }
        ]
    }

    function test_commandsThenOneRead(data) {
        var buttons = openManualControl()
        compare(buttons.pumpOnOffStatus, "OFF")
        simHarness.clearRequests(0)
        simHarness.holdAnswers(0, true, "$do$")     // the first answer comes after the user's taps
        fates.clear()
        tap("Clean / Reset")
        tryVerify(function() { return actionsReceived().length === 1 }, 30000, "the first command went out")
        var expected = [action(2, 0)]
        if (data.pump) {
            tap("Pump on/off")
            expected.push(action(9, 0))
        }
        if (data.refresh)
            tapRefresh()
        compare(fates.count, 0, "the filter had not answered yet")
        // what the filter says from now on comes after the commands' answers
        filterData.clear()
        simHarness.releaseAnswers(0)
        tryVerify(function() { return fates.count === expected.length }, 60000, "every command has its fate")
        for (var i = 0; i < fates.count; ++i)
            compare(fates.signalArguments[i][0].fate, "accepted")
        // the commands were answered: the filter is read once after them, before the poll
        tryVerify(function() { return readsAfterLastAction() >= 1 && filterData.count > 0 }, beforeThePoll,
                  "read after the commands; received " + JSON.stringify(simHarness.commands(0)))
        compare(actionsReceived(), expected)
        compare(readsAfterLastAction(), 1, "one read after the commands")
        // what the filter now says is on the screen: the pump runs after its tap
        if (data.pump)
            tryCompare(buttons, "pumpOnOffStatus", "ON", 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        verify(simHarness.setFaultMode(0, "None"))
        // a refresh tapped now reads it once more: no read of the commands was left over
        filterData.clear()
        tapRefresh()
        tryVerify(function() { return readsAfterLastAction() >= 2 && filterData.count > 0 }, 60000,
                  "read again on the refresh")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        compare(readsAfterLastAction(), 2, "received " + JSON.stringify(simHarness.commands(0)))
        compare(actionsReceived(), expected)
        compare(buttons.notice, "")
    }
}
