import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps
import "historyrows.js" as HistoryRows

// The filter line's history while the filter logs new events: every poll reads the first
// page again, and each new event comes first on it. The rows in view keep their place in
// the window across three reads, whether the list shows its top or was dragged down; the
// new events come above them and a line says so (the line's texts are German). In the
// real filter-line shell with the real controller and a simulated drum filter.
//
// The poll's read is driven by the controller's refresh timer: its slot
// (refreshTimerTimeout, what the timer's timeout runs) is called where the timer would
// run out after 30 s.
TestCase {
    id: testCase
    name: "QuellmoorHistoryKeptRows"
    when: windowShown

    property var shell: null
    // shells taken down stay referenced until deleted (see TestShell.qml, takenDown)
    property var takenDown: []

    function init() {
        simHarness.stopAll()
        var component = Qt.createComponent("qrc:/quellmoor/mainQuellmoor.qml")
        verify(component.status === Component.Ready, component.errorString())
        shell = component.createObject(null, { runStartUp: false, visible: true })
        verify(shell !== null)
        shell.prepareShell()
        var ports = simHarness.start(1, "1234", 1)
        compare(ports.length, 1)
        shell.controller.addDeviceToSettings("127.0.0.1", "Sim 1", "", String(ports[0]), "1234", false, false, "")
    }

    function cleanup() {
        if (shell) {
            shell.controller.removeDeviceFromSettings("Sim 1")
            shell.visible = false
            shell.destroy()
            takenDown.push(shell)
            shell = null
        }
        simHarness.stopAll()
    }

    function settle() {
        tryVerify(function() { return shell.screenSettling !== true }, 30000)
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

    // The filter opened as `--filter Sim 1` opens it, then its history by its button.
    function openHistory() {
        shell.openFilter("Sim 1", "127.0.0.1", 1)
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 20000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        settle()
        Taps.tapText(testCase, shell, shell.shellStack.currentItem, "Filter\nInfo")
        tryCompare(shell, "currentScreen", "QuellmoorHistory.qml", 20000)
        var screen = shell.shellStack.currentItem
        shell.controller.refreshTimerTimeout()
        tryCompare(screen.historyPageModel, "count", 100, 30000)
        settle()
        return screen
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
            mouseDrag(list, list.width / 2, list.height * 0.8, 0, -list.height * 0.6)
            tryCompare(list, "moving", false, 20000)
            list = historyList()
            verify(!list.atYBeginning, "the list was dragged")
        }
        var before = rowsInView(list)
        verify(Object.keys(before).length >= 3, "rows in view")
        // the simulated filter's newest event is 13:45:30 on 17.05.24; three new ones
        // an hour apart after it, code 13 ("Auto. Reinigung")
        var absent = []
        for (var k = 0; k < 3; ++k) {
            var time = (14 + k) + ":45:30\n17.05.24"
            verify(simHarness.addHistoryEvent(0, "2024-05-17T" + (14 + k) + ":45:30", 13))
            shell.controller.refreshTimerTimeout()
            var model = screen.historyPageModel
            tryVerify(function () { return model.get(0).Uhrzeit === time }, 30000, "new event " + (k + 1) + " read")
            compare(model.get(0).Eintrag, "Auto. Reinigung")
            absent.push(time)
            HistoryRows.checkRowsStay(testCase, before, rowsInView(historyList()), absent, "read " + (k + 1))
            verify(Taps.itemInWindow(shell, "Neue Einträge oben") !== null, "the line of new entries")
        }
    }
}
