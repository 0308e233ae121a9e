import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// The filter line's screens that read when they are shown do so at once, not at the next
// poll (30 s later): "Filter Übersicht" reads every listed filter, the first in the list
// too (with two filters saved, the first one's row says how it answered, or that it
// refuses its PIN, whichever filter was read last); "Historie" asks for its page.
TestCase {
    id: testCase

    name: "QuellmoorReadsWhenShown"
    when: windowShown

    QuellmoorTestShell { id: testShell }

    property var shell: null

    // The next poll comes 30 s after a job's end; the overview's own read comes at once.
    readonly property int beforeThePoll: 20000

    function init() {
        AppStyle.language = 0
        simHarness.stopAll()
        shell = testShell.create(false)
        verify(shell !== null)
        shell.requestActivate()
        tryVerify(function () { return shell.active }, 30000)
        var ports = simHarness.start(2, "1234", 1)
        compare(ports.length, 2)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        shell.startUp()
        compare(shell.currentScreen, "QuellmoorMainWindow.qml")
    }

    function cleanup() {
        testShell.destroyShell()
        simHarness.stopAll()
        AppStyle.language = 0
    }

    function rowText(device, state) {
        return "127.0.0.1  Port " + simHarness.port(device) + "  \u2013  " + state
    }

    function reads(device, request) {
        var head = request === undefined ? "$DeviceState$" : request
        return simHarness.commands(device).filter(function (c) { return c.indexOf(head) === 0 }).length
    }

    function showOverview() {
        Taps.tapShown(testCase, shell, "Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
    }

    function test_firstFilterReadWhenShown_data() {
        return [
            { tag: "shown first", pin: "1234", row: "antwortet" },
            { tag: "shown first, the first filter refusing its PIN", pin: "4711", row: "PIN falsch" },
            { tag: "shown again after the second filter's status", pin: "1234", row: "antwortet", again: true },
            { tag: "shown again, the first filter now refusing its PIN", pin: "4711", row: "PIN falsch", again: true }
        ]
    }

    function test_firstFilterReadWhenShown(data) {
        if (data.again) {
            // the second filter opened and read: the controller reads it alone meanwhile
            showOverview()
            tryVerify(function () { return Taps.itemWithText(shell.shellStack.currentItem, rowText(0, "antwortet")) !== null },
                      120000, "the first filter read once")
            Taps.tapShown(testCase, shell, "Sim 2")
            tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
            tryCompare(shell, "busyIndicationMainRunning", false, 30000)
            Taps.tapBarShown(testCase, shell, "backButton")
            tryCompare(shell, "currentScreen", "QuellmoorMainWindow.qml", 30000)
            tryVerify(function () { return simHarness.commandsDone(shell.controller) }, 120000, "the reads ended")
        }
        simHarness.setPin(0, data.pin)
        simHarness.clearRequests(0)
        showOverview()
        tryVerify(function () { return reads(0) >= 1 }, beforeThePoll, "the overview reads the first filter")
        tryVerify(function () { return Taps.itemWithText(shell.shellStack.currentItem, rowText(0, data.row)) !== null },
                  30000, "shown: " + rowText(0, data.row))
    }

    // "Sim 1", "Filter Info" (its history): the page is asked for as the screen shows,
    // and its rows come; so again for "Historie" on the details beneath
    function test_historyReadWhenShown() {
        showOverview()
        Taps.tapShown(testCase, shell, "Sim 1")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        tryVerify(function () { return simHarness.commandsDone(shell.controller) }, 120000, "the reads ended")
        var path = [{ tap: "Filter\nInfo", beneath: "QuellmoorFilterDetailsWindow.qml" }, { tap: "Historie" }]
        for (var i = 0; i < path.length; ++i) {
            simHarness.clearRequests(0)
            Taps.tapShown(testCase, shell, path[i].tap)
            tryCompare(shell, "currentScreen", "QuellmoorHistory.qml", 30000)
            tryVerify(function () { return reads(0, "$History$") >= 1 }, beforeThePoll, path[i].tap + ": the page asked for")
            tryVerify(function () { return shell.shellStack.currentItem.historyPageModel.count > 0 }, 30000, "its rows shown")
            if (path[i].beneath === undefined)
                continue
            Taps.tapBarShown(testCase, shell, "backButton")
            tryCompare(shell, "currentScreen", path[i].beneath, 30000)
            tryVerify(function () { return simHarness.commandsDone(shell.controller) }, 120000, "the reads ended")
        }
    }
}
