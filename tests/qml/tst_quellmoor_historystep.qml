import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle

// The filter line's history, its first page on its way when the user's own step (the
// headline's refresh) ends the read, in the real filter-line shell with the real
// controller and a simulated drum filter that answers late: the screen made anew does
// not take the read the step cut for one the filter left unanswered, and its rows come
// with the next read.
TestCase {
    id: testCase
    name: "QuellmoorHistoryStep"
    when: windowShown

    property var shell: null
    property var controller: null
    // shells taken down stay referenced until deleted (see TestShell.qml, takenDown)
    property var takenDown: []

    SignalSpy { id: jobEnds; signalName: "qmlWorkerDisconnectedSignal" }

    // ---- the shell, as the user starts it, without its start-up ----

    function createShell() {
        var component = Qt.createComponent("qrc:/quellmoor/mainQuellmoor.qml")
        verify(component.status === Component.Ready, component.errorString())
        shell = component.createObject(null, { runStartUp: false, visible: true })
        verify(shell !== null)
        shell.prepareShell()
        controller = shell.controller
    }

    function savedDevices() {
        var list = []
        var collect = function(device, fw, index, size) { list[index] = device }
        controller.addDeviceToOverviewList.connect(collect)
        controller.setSavedDevicesToList()
        controller.addDeviceToOverviewList.disconnect(collect)
        return list
    }

    function tr(key) {
        return AppStyle.text(AppStyle[key])
    }

    // Depth-first search of the item tree (children, data and a control's content).
    function findIn(root, name) {
        if (!root)
            return null
        if (root.objectName === name)
            return root
        var kids = root.data !== undefined ? root.data : root.children
        if (kids !== undefined) {
            for (var i = 0; i < kids.length; ++i) {
                var found = findIn(kids[i], name)
                if (found !== null)
                    return found
            }
        }
        if (root.contentItem !== undefined && root.contentItem !== null && root.contentItem !== root)
            return findIn(root.contentItem, name)
        return null
    }

    function part(name) {
        var found = findIn(shell.shellStack.currentItem, name)
        verify(found !== null, name)
        return found
    }

    function received(command) {
        return simHarness.commands(0).indexOf(command) >= 0
    }

    function sentStartingWith(prefix) {
        return simHarness.commands(0).some(function (c) { return c.indexOf(prefix) === 0 })
    }

    function init() {
        simHarness.stopAll()
        createShell()
        var ports = simHarness.start(1, "1234", 1)
        compare(ports.length, 1)
        var old = savedDevices()
        for (var i = 0; i < old.length; ++i)
            controller.removeDeviceFromSettings(old[i]["devicename"])
        controller.addDeviceToSettings("127.0.0.1", "Sim 1", "", String(ports[0]), "1234", false, false, "")
    }

    function cleanup() {
        AppStyle.language = 0
        if (shell) {
            shell.visible = false
            shell.destroy()
            takenDown.push(shell)
            shell = null
        }
        simHarness.stopAll()
    }

    // The filter "Sim 1" opened and its state read: its filter status screen.
    function openStatus() {
        var list = savedDevices()
        shell.openFilter("Sim 1", list[0]["ipaddress"], list[0]["devicetypeenum"])
        compare(shell.currentScreen, "QuellmoorFilterControl.qml")
        var status = shell.shellStack.currentItem
        // the user asks for fresh values with the headline's left button
        settle()
        mouseClick(shell.shellItems.homeButton)
        tryCompare(status, "waterLevelFilter", "31.0 cm", 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        settle()
        return status
    }

    // A user looks at a new screen before tapping it: the shell takes every tap for the
    // double-tap interval after a screen change.
    function settle() {
        tryVerify(function() { return shell.screenSettling !== true }, 30000)
    }

    // A screen fills the shell's content area, not the whole window.
    function checkInContentArea(screen) {
        var area = shell.shellItems.contentArea
        compare(screen.width, area.width)
        compare(screen.height, area.height)
        verify(screen.height < shell.height)
    }

    // ---- history ----

    function openHistory() {
        var status = openStatus()
        simHarness.clearRequests(0)
        mouseClick(status.buttons.info)
        tryCompare(shell, "currentScreen", "QuellmoorHistory.qml")
        var screen = shell.shellStack.currentItem
        compare(screen.objectName, "quellmoorHistoryWindow")
        compare(shell.aktuellesFenster, 27)
        return screen
    }

    function test_refreshWhileThePageIsOnItsWay() {
        var screen = openHistory()
        jobEnds.target = controller
        simHarness.setSlowAnswerDelay(0, 3000)
        verify(simHarness.setFaultMode(0, "SlowAnswer"))
        controller.refreshTimerTimeout()
        tryVerify(function () { return received("$History$0$gs$$sc$") }, 30000, "the page asked for")
        jobEnds.clear()
        settle()
        // the headline's refresh, tapped while the filter has not answered yet
        var refresh = shell.shellItems.homeButton
        verify(refresh.visible && refresh.width > 0)
        mouseClick(refresh)
        var again = shell.shellStack.currentItem
        verify(again !== screen)
        compare(shell.currentScreen, "QuellmoorHistory.qml")
        // the read the refresh cut has ended: the new screen still waits, and says nothing
        tryVerify(function () { return jobEnds.count > 0 }, 30000, "the cut read ended")
        wait(0)
        compare(again.noticeText, "")
        compare(again.indicatorRunning, true)
        // the next read brings the rows
        verify(simHarness.setFaultMode(0, "None"))
        simHarness.clearRequests(0)
        controller.refreshTimerTimeout()
        tryVerify(function () { return received("$History$0$gs$$sc$") }, 30000, "page 0 again")
        tryCompare(again.historyPageModel, "count", 100, 30000)
        compare(again.noticeText, "")
    }
}
