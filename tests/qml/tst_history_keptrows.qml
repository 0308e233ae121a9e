import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps
import "historyrows.js" as HistoryRows

// The default shell's event history while the device logs new events: every poll reads
// the shown page again, and each new event comes first on the device's page. The rows
// in view keep their place in the window across the reads, whether the list shows its
// top or was dragged down; the new events come above them, a line says so, and a tap on
// it shows them. By taps in the real shell with the real controller and a simulated
// device; German texts, written out here.
//
// The poll's read is driven by the controller's refresh timer: its slot
// (refreshTimerTimeout, what the timer's timeout runs) is called where the timer would
// run out after 30 s.
TestCase {
    id: testCase

    name: "HistoryKeptRows"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null

    // the simulated device's newest event: 13:45:30 on 17.05.24, code 52; the new events
    // come one hour apart after it, with code 13 ("Auto. Reinigung")
    readonly property var newEvents: [
        { at: "2024-05-17T14:45:30", time: "14:45:30\n17.05.24" },
        { at: "2024-05-17T15:45:30", time: "15:45:30\n17.05.24" },
        { at: "2024-05-17T16:45:30", time: "16:45:30\n17.05.24" }
    ]
    readonly property string newEventText: "Auto. Reinigung"
    readonly property string newEntriesLine: "Neue Einträge oben"

    function initTestCase() {
        simHarness.stopAll()
        AppStyle.language = 0
        shell = testShell.create(true)
        verify(shell !== null)
        shell.controller.setSettingValue("AppSetting", "Sprache", 0)
        tryCompare(shell.shellStack, "depth", 2)
    }

    function cleanupTestCase() {
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function cleanup() {
        shell.homeButtonClicked()
        tryCompare(shell, "currentScreen", "DeviceOverview.qml", 20000)
        testShell.removeAllDevices()
        simHarness.stopAll()
    }

    // The event history of a simulated device (firmware 180, packed events) opened by
    // taps: its row in the overview, then the info button of the device window.
    function openHistory() {
        var ports = simHarness.start(1)
        compare(ports.length, 1)
        testShell.addSimDevices(ports)
        tryVerify(function () { return Taps.deviceRowTakesTaps(shell, "Sim 1") }, 60000, "Sim 1 answered")
        var row = null
        var look = {}
        tryVerify(function () { row = Taps.settledInWindow(shell, "Sim 1", look); return row !== null }, 20000,
                  "Sim 1 can be tapped")
        mouseClick(row)
        tryCompare(shell, "currentScreen", "ZentaWindow.qml", 20000)
        tryVerify(function () { return shell.fw === 180 }, 30000, "device window read the device")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        Taps.tapBar(testCase, shell, "appInfoButton")
        tryCompare(shell, "currentScreen", "History.qml", 20000)
        var screen = shell.shellStack.currentItem
        tryCompare(screen.historyPageModel, "count", 100, 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        return screen
    }

    function historyList() {
        var list = Taps.findNamed(shell.shellStack.currentItem, "historyList")
        verify(list !== null, "the event list")
        // the rows as the next frame draws them
        list.forceLayout()
        return list
    }

    function rowsInView(list) {
        return HistoryRows.rowsInView(list, shell.contentItem)
    }

    // The device logs a new event and the poll reads the page again.
    function newEventRead(screen, k) {
        verify(simHarness.addHistoryEvent(0, newEvents[k].at, 13))
        simHarness.clearRequests(0)
        shell.controller.refreshTimerTimeout()
        tryVerify(function () { return simHarness.commands(0).indexOf("$History$0$gs$$sc$") >= 0 }, 30000,
                  "page read again")
        var model = screen.historyPageModel
        tryVerify(function () { return model.count > 0 && model.get(0).Uhrzeit === newEvents[k].time }, 30000,
                  "new event " + (k + 1) + " read")
        compare(model.get(0).Eintrag, newEventText)
    }

    function test_rowsInViewStay_data() {
        return [
            { tag: "list at its top", dragged: false },
            { tag: "list dragged down", dragged: true }
        ]
    }

    function test_rowsInViewStay(data) {
        var screen = openHistory()
        var list = historyList()
        if (data.dragged) {
            // the user drags the list up to read older events
            mouseDrag(list, list.width / 2, list.height * 0.8, 0, -list.height * 0.6)
            tryCompare(list, "moving", false, 20000)
            list = historyList()
            verify(!list.atYBeginning, "the list was dragged")
        } else {
            verify(list.atYBeginning)
        }
        var before = rowsInView(list)
        var times = Object.keys(before)
        verify(times.length >= 5, "rows in view: " + times.length)
        if (!data.dragged)
            verify(before["13:45:30\n17.05.24"] !== undefined, "the newest event in view")
        verify(Taps.itemInWindow(shell, newEntriesLine) === null, "no line of new entries yet")

        for (var k = 0; k < newEvents.length; ++k) {
            newEventRead(screen, k)
            // nothing came into view: the new events lie above
            var absent = newEvents.slice(0, k + 1).map(function (e) { return e.time })
            HistoryRows.checkRowsStay(testCase, before, rowsInView(historyList()), absent, "read " + (k + 1))
            tryVerify(function () { return Taps.itemInWindow(shell, newEntriesLine) !== null }, 10000,
                      "the line of new entries")
        }
        if (data.dragged) {
            waitForRendering(shell.contentItem)
            grabImage(shell.contentItem).save(screenshotDir + "/history_new_entries.png")
        }
        // the page still holds every event it showed, below the new ones
        verify(screen.historyPageModel.count >= 100)

        // a tap on the line shows the newest events at the top; the line goes
        Taps.tapText(testCase, shell, shell.contentItem, newEntriesLine)
        tryVerify(function () { return historyList().atYBeginning }, 20000, "the list at its top")
        var top = rowsInView(historyList())
        for (k = 0; k < newEvents.length; ++k)
            verify(top[newEvents[k].time] !== undefined, "new event " + (k + 1) + " in view")
        tryVerify(function () { return Taps.itemInWindow(shell, newEntriesLine) === null }, 10000,
                  "the line of new entries gone")
    }

    // The times of the rows of the page shown, in order.
    function rowTimes(screen) {
        var model = screen.historyPageModel
        var out = []
        for (var i = 0; i < model.count; ++i)
            out.push(model.get(i).Uhrzeit)
        return out
    }

    // The device changes (`change` run once no read is on its way, so every read that
    // ends afterwards was answered after it) and the poll reads the page at `address`
    // again; waits until its read has gone into the rows.
    function pageReadAgain(address, change) {
        tryVerify(function () { return simHarness.commandsDone(shell.controller) }, 30000, "no read on its way")
        change()
        simHarness.clearRequests(0)
        readEnds.clear()
        shell.controller.refreshTimerTimeout()
        tryVerify(function () { return simHarness.commands(0).indexOf("$History$" + address + "$gs$$sc$") >= 0 }, 30000,
                  "page read again")
        tryVerify(function () { return readEnds.count > 0 }, 30000, "the read ended")
    }

    SignalSpy { id: readEnds; signalName: "historyReadEnded" }

    // A later page read again after the device logged three events: its first rows are
    // the three the page before ended with (they slid over, no new entries: no line says
    // so), the page keeps its size (its last three rows moved on to the page after), and
    // the rows in view keep their place. A read of it that brings no events (the device's
    // history cleared) leaves it empty.
    function test_laterPageReadAgain_data() {
        return [
            { tag: "second page", downs: 1, address: 100, before: 100, after: 100 },
            { tag: "third page", downs: 2, address: 200, before: 50, after: 53 }
        ]
    }

    function test_laterPageReadAgain(data) {
        var screen = openHistory()
        readEnds.target = shell.controller
        var slid = []
        for (var d = 0; d < data.downs; ++d) {
            var previous = rowTimes(screen)
            slid = previous.slice(previous.length - 3)
            var down = Taps.findNamed(screen, "downButton")
            Taps.tapItem(testCase, shell, down, "the down arrow")
            tryVerify(function () {
                var now = rowTimes(screen)
                return now.length > 0 && now[0] !== previous[0]
            }, 30000, "the next page read")
            tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        }
        tryCompare(screen, "readAddress", data.address)
        compare(screen.historyPageModel.count, data.before)
        var shown = rowTimes(screen)
        var list = historyList()
        verify(list.atYBeginning)
        var before = rowsInView(list)

        pageReadAgain(data.address, function () {
            for (var k = 0; k < newEvents.length; ++k)
                verify(simHarness.addHistoryEvent(0, newEvents[k].at, 13))
        })
        compare(screen.historyPageModel.count, data.after)
        compare(rowTimes(screen), slid.concat(shown.slice(0, data.after - 3)))
        HistoryRows.checkRowsStay(testCase, before, rowsInView(historyList()), slid, "read again")
        verify(Taps.itemInWindow(shell, newEntriesLine) === null, "no line of new entries")

        // the device's page holds no event any more
        pageReadAgain(data.address, function () { simHarness.setCannedReply(0, "$History$", "$hy$$End$") })
        compare(screen.historyPageModel.count, 0)
        simHarness.setCannedReply(0, "", "")
    }
}
