import QtQuick
import QtTest
import "taps.js" as Taps

// A device action that went out reaches the device once, also when the user refreshes
// while its answer is on its way: by taps, in the real shell with the real controller
// and one simulated controller that takes 6 s for every answer (within the answer time).
// The bytes the controller received are checked.
TestCase {
    id: testCase

    name: "ShellSentOnce"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null

    function count(list, item) {
        var n = 0
        for (var i = 0; i < list.length; ++i)
            if (list[i] === item)
                ++n
        return n
    }

    function states() {
        return count(simHarness.commands(0), "$DeviceState$$gs$$sc$")
    }

    function init() {
        simHarness.stopAll()
        var ports = simHarness.start(1)
        compare(ports.length, 1)
        shell = testShell.create(true)
        verify(shell !== null)
        tryCompare(shell.shellStack, "depth", 2, 30000)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        Taps.tapBarShown(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml", 30000)
        // the device's row, tapped once it takes taps (grey and inert until the device
        // answered): its window, read
        tryVerify(function () { return Taps.deviceRowTakesTaps(shell, "Sim 1") }, 60000, "Sim 1 answered")
        Taps.tapShown(testCase, shell, "Sim 1")
        tryCompare(shell, "currentScreen", "ZentaWindow.qml", 20000)
        tryVerify(function () { return shell.fw > 0 }, 30000, "device window read the device")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
    }

    function cleanup() {
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    // Stop held until it goes out, refresh tapped while its answer is on its way: the
    // device receives the stop once, and is read again.
    function test_stopHeldThenRefresh() {
        simHarness.clearRequests(0)
        var stop = Taps.findNamed(shell.shellStack.currentItem, "stopButton")
        verify(stop !== null)
        tryVerify(function () { return Taps.shown(stop, null) && stop.enabled }, 20000, "stop shown")
        verify(stop.width >= Taps.fingerSize && stop.height >= Taps.fingerSize)
        // The device turns slow and the press comes while nothing is on the wire, with no
        // turn of the event loop between: a read of the window's own polling still on its
        // way would take 6 s, go unanswered and take the stop queued behind it with it (a
        // device that does not answer gets no change sent later).
        tryVerify(function () { return simHarness.commandsDone(shell.controller) }, 60000, "nothing on the wire")
        simHarness.setSlowAnswerDelay(0, 6000)
        verify(simHarness.setFaultMode(0, "SlowAnswer"))
        mousePress(stop, stop.width / 2, stop.height / 2)
        tryVerify(function () { return count(simHarness.actions(0), "2:0") === 1 }, 30000, "the stop went out")
        mouseRelease(stop, stop.width / 2, stop.height / 2)
        var before = states()
        Taps.tapBarShown(testCase, shell, "refreshButton")
        // the device is read again after the refresh
        tryVerify(function () { return states() > before }, 60000, "read again")
        verify(simHarness.setFaultMode(0, "None"))
        tryCompare(shell, "busyIndicationMainRunning", false, 60000)
        before = states()
        Taps.tapBarShown(testCase, shell, "refreshButton")
        tryVerify(function () { return states() > before }, 60000, "read once more")
        compare(count(simHarness.actions(0), "2:0"), 1)
        compare(count(simHarness.commands(0), "$do$2\r$pl$0\r$do$$sc$"), 1)
    }
}
