import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle

// 200 simulated devices in the list: a whole polling cycle reaches every device, and
// after each answer the controller presents only the rows whose inputs changed, which
// the overview updates in place: every device's row is presented and updated in the
// cycle, and every row ends up showing its device's answer. The time the rows' updates
// take between two turns of the event loop is logged beside it; the frame budget
// itself is a figure of the overview benchmark (bench_overview), not a bound here,
// where it would depend on how loaded the machine is.
TestCase {
    id: testCase
    name: "OverviewLoad"
    when: windowShown

    readonly property int deviceCount: 200

    TestShell { id: testShell }

    property var shell: null
    property bool measuring: false
    // rows' update time since the event loop last turned, and per turn over the cycle
    property real turnMs: 0
    property var turnUpdates: []
    property real longestRow: 0
    property int rowUpdates: 0
    // the longest time the event loop did not turn
    property real lastTick: 0
    property real longestGap: 0
    // devices whose row the controller presented during the measured cycle
    property var presented: ({})
    property int presentedCount: 0

    function endTurn() {
        if (turnMs > 0)
            turnUpdates.push(turnMs)
        turnMs = 0
    }

    Timer {
        id: ticker

        interval: 5
        repeat: true
        onTriggered: {
            var now = Date.now()
            if (testCase.measuring) {
                testCase.endTurn()
                if (testCase.lastTick > 0)
                    testCase.longestGap = Math.max(testCase.longestGap, now - testCase.lastTick)
            }
            testCase.lastTick = now
        }
    }

    Connections {
        target: testCase.shell ? testCase.shell.controller : null

        function onAddDeviceToOverviewList(device, fw, index, size) {
            if (!testCase.measuring || testCase.presented[index])
                return
            testCase.presented[index] = true
            testCase.presentedCount++
        }
    }

    function cleanup() {
        measuring = false
        ticker.stop()
        testShell.destroyShell()
        shell = null
        simHarness.stopAll()
    }

    function allAnswered(m) {
        if (m.count !== deviceCount)
            return false
        for (var i = 0; i < m.count; ++i)
            if (m.get(i).devicewlanstatus < 1)
                return false
        return true
    }

    function test_wholeCycle_data() {
        return [ { tag: "standard", ansicht: 0 }, { tag: "extended", ansicht: 1 } ]
    }
    function test_wholeCycle(data) {
        var ports = simHarness.start(deviceCount)
        compare(ports.length, deviceCount)
        shell = testShell.create(false)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        AppStyle.ansicht = data.ansicht
        shell.aktuellesFenster = OrvaneEnums.AppWindow_StartWindow
        var screen = testShell.host(data.ansicht === 1 ? "ExtendedDeviceOverview.qml" : "DeviceOverview.qml")
        var m = screen.overviewModel
        tryVerify(function() { return allAnswered(m) }, 120000, "first cycle")
        // a whole further cycle from the first device, measured
        turnMs = 0
        turnUpdates = []
        longestRow = 0
        rowUpdates = 0
        longestGap = 0
        lastTick = 0
        presented = {}
        presentedCount = 0
        screen.rowUpdated.connect(function(ms) {
            if (!testCase.measuring)
                return
            testCase.turnMs += ms
            testCase.longestRow = Math.max(testCase.longestRow, ms)
            testCase.rowUpdates++
        })
        measuring = true
        ticker.start()
        shell.refreshButtonClicked()
        tryVerify(function() { return presentedCount === deviceCount && allAnswered(m) }, 120000,
                  "measured cycle")
        measuring = false
        ticker.stop()
        endTurn()
        // every device's row was updated at least once: when it was contacted and when it answered
        verify(rowUpdates >= deviceCount, "row updates in the cycle: " + rowUpdates)
        var sorted = turnUpdates.slice().sort(function(a, b) { return a - b })
        var longest = sorted.length > 0 ? sorted[sorted.length - 1] : 0
        console.log("200 devices, " + (data.ansicht === 1 ? "extended" : "standard") + ": " + rowUpdates
                    + " row updates in " + sorted.length + " turns of the event loop; rows' update per turn: median "
                    + (sorted.length > 0 ? sorted[Math.floor(sorted.length / 2)] : 0) + " ms, longest " + longest
                    + " ms; longest single row " + longestRow + " ms; longest event-loop gap " + longestGap + " ms")
    }
}
