import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// The device window's rows as a user meets them while the device changes what it
// reports, with the real controller and a simulated device: while the window is shown
// no row moves. A row the device no longer reports keeps its place, says so and opens
// nothing; a row it reports anew comes at the end. A tap lands on the row that was
// under the finger. Shown again, the window takes its rows anew.
TestCase {
    id: testCase
    name: "OverviewDeviceRows"
    when: windowShown

    TestShell { id: testShell }

    Component {
        id: signalSpy

        SignalSpy {}
    }

    property var shell: null

    function init() {
        simHarness.stopAll()
        shell = testShell.create(false)
        verify(shell !== null)
        testShell.removeAllDevices()
    }

    function cleanup() {
        testShell.removeAllDevices()
        testShell.destroyShell()
        shell = null
        simHarness.stopAll()
    }

    function win() {
        return shell.shellStack.currentItem
    }

    // The device window's list.
    function listOf(w) {
        return Taps.findItem(w, function(it) { return it.itemAtIndex !== undefined && it.model === w.entryModel })
    }

    // The row (delegate) whose left label column reads `label` (its top line), or null.
    function rowLabelled(w, label) {
        var list = listOf(w)
        for (var i = 0; i < list.count; ++i) {
            var row = list.itemAtIndex(i)
            if (row !== null && row.sensorSteckplatzOben === label)
                return row
        }
        return null
    }

    // Where a finger taps a row: left of its middle, where the shell's busy indicator
    // (in the window's middle) does not lie over it.
    function spot(row) {
        return row.mapToItem(shell.contentItem, row.width / 4, row.height / 2)
    }

    // Whether a press on the row's spot meets the row, the window takes taps and the row
    // lies where it lay at the last look (`look`, {}).
    function fingerMeets(row, look) {
        if (row === null || !Taps.takesTaps(shell)) {
            look.last = ""
            return false
        }
        var hit = Taps.itemAt(shell, spot(row))
        while (hit !== null && hit !== row)
            hit = hit.parent
        return hit !== null && Taps.staysPut(row, look)
    }

    function kinds(model) {
        var a = []
        for (var i = 0; i < model.count; ++i)
            a.push(model.get(i).listentrytype)
        return a
    }

    function sensorLabel(n) {
        return AppStyle.text(AppStyle.str_Sensor) + " " + n
    }

    function historyReads() {
        return simHarness.commands(0).filter(function(c) { return c.indexOf("$HS$") === 0 })
    }

    // The shown device window of device 0 ("Sim 1"), read once and at rest.
    function openWindow(rows) {
        testShell.addSimDevices([simHarness.port(0)])
        shell.aktuellesFenster = OrvaneEnums.AppWindow_StartWindow
        var overview = testShell.host("DeviceOverview.qml")
        tryVerify(function() { return Taps.deviceRowTakesTaps(shell, "Sim 1") }, 30000, "Sim 1 answered")
        var row = Taps.itemInWindow(shell, "Sim 1")
        while (row !== null && row.shownWlanState === undefined)
            row = row.parent
        var look = {}
        tryVerify(function() { return Taps.tappable(shell, row, look) }, 30000, "Sim 1 can be tapped")
        mouseClick(row, row.width / 4, row.height / 2)
        tryCompare(shell, "currentScreen", "ZentaWindow.qml", 30000)
        var w = win()
        tryCompare(w.entryModel, "count", rows, 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        tryVerify(function() { return simHarness.commandsDone(shell.controller) }, 30000, "the reads are done")
        return w
    }

    // The device's answer changes what it reports while its window is shown: with filter
    // control cleared it reports no filter statistics (a row in the middle of the list), with
    // filter control set it reports them anew. The sensor rows below stay where they were:
    // a tap where a sensor row stood opens that sensor (its history is read for its slot),
    // never its neighbour. The statistics row no longer reported says so and opens nothing;
    // statistics reported anew come at the end. Shown again after Back, the window lists its
    // rows in their order.
    function test_rowsKeepTheirPlaces_data() {
        return [
            { tag: "filter statistics no longer reported", type: 1, before: 0x1011, after: 0x1001,
              rows: 13, rowsAfter: 13, tapSensor: 1, clean: 0, gone: true,
              shownAgain: [4, 3, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1] },
            { tag: "filter statistics reported anew", type: 5, before: 0x1001, after: 0x1011,
              rows: 18, rowsAfter: 19, tapSensor: 2, clean: 1, gone: false,
              shownAgain: [4, 3, 2, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1] }
        ]
    }
    function test_rowsKeepTheirPlaces(data) {
        compare(simHarness.start(1, "1234", data.type).length, 1)
        simHarness.setRegister(0, 16, data.before)
        var w = openWindow(data.rows)
        var model = w.entryModel
        var statsLabel = AppStyle.text(AppStyle.str_ReinigungenIn24h)
        var sensor = rowLabelled(w, sensorLabel(data.tapSensor))
        verify(sensor !== null, "the sensor's row is shown")
        var look = {}
        tryVerify(function() { return fingerMeets(sensor, look) }, 30000, "the sensor's row shown and still")
        var sensorAt = spot(sensor)
        var stats = rowLabelled(w, statsLabel)
        var statsAt = stats !== null ? spot(stats) : null
        var removed = createTemporaryObject(signalSpy, testCase, { target: model, signalName: "rowsRemoved" })
        var inserted = createTemporaryObject(signalSpy, testCase, { target: model, signalName: "rowsInserted" })

        // the device's next answer reports otherwise
        simHarness.setRegister(0, 16, data.after)
        var refresh = shell.shellItems.refreshButton
        var refreshLook = {}
        tryVerify(function() { return Taps.tappable(shell, refresh, refreshLook) }, 30000, "refresh can be tapped")
        simHarness.clearRequests(0)
        mouseClick(refresh)
        tryCompare(w, "cleanButtonEnabled", data.clean, 30000)
        tryVerify(function() { return simHarness.commandsDone(shell.controller) }, 30000, "the reads are done")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        grabImage(shell.contentItem).save(screenshotDir + "/devicewindow_rows_" + (data.gone ? "gone" : "new") + ".png")
        if (data.gone) {
            // the statistics row says the device no longer reports it; a tap where it
            // stood opens nothing
            var said = Taps.itemWithText(rowLabelled(w, statsLabel), AppStyle.text(AppStyle.str_NichtMehrGemeldet))
            verify(said !== null && said.width > 0 && said.height > 0, "the statistics row says it is no longer reported")
            tryVerify(function() { return Taps.takesTaps(shell) }, 30000)
            mouseClick(shell.contentItem, statsAt.x, statsAt.y)
            tryVerify(function() { return Taps.takesTaps(shell) && simHarness.commandsDone(shell.controller) }, 30000)
            compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_ZentaWindow, "nothing opened")
            compare(win(), w)
            compare(historyReads(), [])
        }

        // a tap where the sensor's row stood opens that sensor
        tryVerify(function() { return Taps.takesTaps(shell) }, 30000)
        mouseClick(shell.contentItem, sensorAt.x, sensorAt.y)
        tryCompare(shell, "aktuellesFenster", OrvaneEnums.AppWindow_SensorWindow, 30000)
        tryVerify(function() { return historyReads().length > 0 }, 30000, "the sensor's history read")
        tryVerify(function() { return simHarness.commandsDone(shell.controller) }, 30000, "the reads are done")
        compare(historyReads().map(function(c) { return c.substring(0, 6) }), ["$HS$" + (data.tapSensor - 1) + "$"])

        // what the list shows beneath the sensor's screen
        compare(removed.count, 0, "no row left the list")
        compare(model.count, data.rowsAfter)
        if (data.rowsAfter > data.rows) {
            // reported anew: at the end, below every row that was shown
            compare(inserted.count, 1)
            compare(model.get(model.count - 1).listentrytype, 2)
        } else {
            compare(inserted.count, 0, "no row came into the list")
        }
        compare(spot(rowLabelled(w, sensorLabel(data.tapSensor))).y, sensorAt.y, "the sensor's row where it was")
        if (data.gone) {
            stats = rowLabelled(w, statsLabel)
            verify(stats !== null, "the statistics row is still shown")
            compare(spot(stats).y, statsAt.y, "the statistics row where it was")
        }

        // shown again, the window lists its rows in their order
        var back = shell.shellItems.backButton
        var backLook = {}
        tryVerify(function() { return Taps.tappable(shell, back, backLook) }, 30000, "Back can be tapped")
        mouseClick(back)
        tryCompare(shell, "currentScreen", "ZentaWindow.qml", 30000)
        tryVerify(function() { return win() !== w }, 30000, "the window shown anew")
        tryCompare(win().entryModel, "count", data.shownAgain.length, 30000)
        compare(kinds(win().entryModel), data.shownAgain)
        verify(Taps.itemWithText(win(), AppStyle.text(AppStyle.str_NichtMehrGemeldet)) === null, "every row reported")
    }
}
