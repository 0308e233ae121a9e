import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle

// 200 simulated devices in the list: a whole polling cycle keeps the window responsive.
// After every answer the controller presents every device of the list again; the rows
// are updated in place, and the overview's own work for one such update of all 200
// rows stays below 50 ms. The machine is shared, so single updates that a busy machine
// or a garbage collection stretches are allowed to 1 in 20: the 95th percentile of the
// updates of a whole cycle must stay below 50 ms. The longest update, the whole batch
// (the controller's records included) and the longest time the event loop did not turn
// are reported beside it.
TestCase {
    id: testCase
    name: "OverviewLoad"
    when: windowShown

    readonly property int deviceCount: 200
    readonly property int limitMs: 50

    TestShell { id: testShell }

    property var shell: null
    // the longest time the event loop did not turn, and the longest update batch
    property real lastTick: 0
    property real longestGap: 0
    property real batchStart: 0
    property real longestBatch: 0
    property int batches: 0
    property bool measuring: false
    property var rowUpdates: []

    Timer {
        id: ticker

        interval: 5
        repeat: true
        onTriggered: {
            var now = Date.now()
            if (testCase.measuring && testCase.lastTick > 0)
                testCase.longestGap = Math.max(testCase.longestGap, now - testCase.lastTick)
            testCase.lastTick = now
        }
    }

    Connections {
        target: testCase.shell ? testCase.shell.controller : null

        function onAddDeviceToOverviewList(device, fw, index, size) {
            if (!testCase.measuring)
                return
            var now = Date.now()
            if (index === 0)
                testCase.batchStart = now
            if (index === size - 1 && testCase.batchStart > 0) {
                testCase.longestBatch = Math.max(testCase.longestBatch, now - testCase.batchStart)
                testCase.batches++
                testCase.batchStart = 0
            }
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
        longestGap = 0
        longestBatch = 0
        rowUpdates = []
        screen.rowsUpdated.connect(function(ms) {
            if (testCase.measuring)
                testCase.rowUpdates.push(ms)
        })
        batches = 0
        lastTick = 0
        measuring = true
        ticker.start()
        shell.refreshButtonClicked()
        tryVerify(function() { return batches > deviceCount && allAnswered(m) }, 120000, "measured cycle")
        measuring = false
        ticker.stop()
        var sorted = rowUpdates.slice().sort(function(a, b) { return a - b })
        verify(sorted.length > deviceCount)
        var median = sorted[Math.floor(sorted.length / 2)]
        var p95 = sorted[Math.floor(sorted.length * 0.95)]
        var longest = sorted[sorted.length - 1]
        console.log("200 devices, " + (data.ansicht === 1 ? "extended" : "standard") + ": rows' update over "
                    + sorted.length + " updates: median " + median + " ms, 95th percentile " + p95
                    + " ms, longest " + longest + " ms; whole batch with the controller's records up to "
                    + longestBatch + " ms; longest event-loop gap " + longestGap + " ms")
        verify(p95 < limitMs, "rows' update, 95th percentile " + p95 + " ms")
    }
}
