import QtQuick
import QtTest
import "taps.js" as Taps

// A notice that comes and goes by itself moves no control of the filter line's manual
// control: its buttons lie where they lay before the notice came, while it is shown and
// after it went, and a tap where a button stood beside the notice reaches that button.
// With the real controller and a simulated drum filter; every step is a tap on what the
// user sees, and the bytes the filter received are counted.
TestCase {
    id: testCase

    name: "QuellmoorNoticePlace"
    when: windowShown

    QuellmoorTestShell { id: testShell }

    // every fate the controller tells
    SignalSpy { id: fates; signalName: "commandFate" }
    // the filter's data pushed to the screens (after each of its state replies)
    SignalSpy { id: filterData; signalName: "refreshDeviceInfoEinzelnStatus_1" }

    property var shell: null
    // a copy of the list file a test put in the list folder ("" none)
    property string keptCopy: ""

    readonly property var labels: ["Clean / Reset", "Pump on/off", "Filter Belt", "Jet Pump", "Water Refill"]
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
        fates.target = shell.controller
        fates.clear()
        filterData.target = shell.controller
        filterData.clear()
    }

    function cleanup() {
        testShell.destroyShell()
        simHarness.stopAll()
        if (keptCopy !== "")
            simHarness.removeFile(keptCopy)
        keptCopy = ""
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

    function tapRefresh() {
        tryVerify(testShell.settled, 30000)
        var refresh = shell.shellItems.homeButton
        verify(Taps.shown(refresh, null) && refresh.width >= Taps.fingerSize && refresh.height >= Taps.fingerSize,
               "the refresh button is shown at a finger's size")
        mouseClick(refresh)
    }

    function actionsReceived() {
        return simHarness.commands(0).filter(function(c) { return c.indexOf("$do$") === 0 })
    }

    // Each button's rectangle in the window, by its label.
    function rectangles() {
        var out = {}
        for (var i = 0; i < labels.length; ++i) {
            var b = button(labels[i])
            var p = b.mapToItem(null, 0, 0)
            out[labels[i]] = [Math.round(p.x), Math.round(p.y), Math.round(b.width), Math.round(b.height)]
        }
        return out
    }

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

    // The filter overview: a copy kept of the list file turns up in the list folder while
    // the overview is shown, and its button comes by itself. It takes no room from the
    // rows: a tap where the lowest whole row lay still opens that filter.
    function test_overviewRowsStayWhenTheKeptListButtonComes() {
        testShell.removeAllDevices()
        var ports = [simHarness.port(0)].concat(simHarness.start(5, "1234", 1))
        compare(ports.length, 6)
        testShell.addSimDevices(ports)
        var folder = simHarness.documentsPath() + "/Orvane"
        verify(simHarness.makeFolder(folder))
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        tryVerify(testShell.settled, 30000)
        verify(Taps.itemWithText(screen(), "Aufbewahrte Liste laden") === null, "no copy kept yet")
        // the lowest row whose middle lies inside the list
        var lowest = null
        for (var i = 1; i <= 6; ++i) {
            var row = button("Sim " + i).parent
            var list = row.parent.parent
            var middle = row.mapToItem(null, row.width / 2, row.height / 2)
            var top = list.mapToItem(null, 0, 0)
            if (middle.y > top.y && middle.y < top.y + list.height)
                lowest = { name: "Sim " + i, spot: middle }
        }
        verify(lowest !== null, "a row is shown")

        keptCopy = folder + "/Default (kept " + Qt.formatDate(new Date(), "yyyy-MM-dd") + ").ini"
        verify(simHarness.writeFile(keptCopy, "[DeviceSettingsArray]\nsize=0\n"))
        tryVerify(function() { return Taps.itemWithText(screen(), "Aufbewahrte Liste laden") !== null }, 30000,
                  "the kept list's button came")
        tryVerify(testShell.settled, 30000)
        var at = shell.contentItem.mapFromItem(null, lowest.spot.x, lowest.spot.y)
        mouseClick(shell.contentItem, at.x, at.y)
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        compare(shell.deviceName, lowest.name)
        verify(!shell.storeNoticePopup.opened, "no question of the kept list")
    }

    // The filter details: the filter stops answering, and its row says so by itself
    // above the buttons; the buttons lie where they lay without it.
    function test_detailsButtonsStayWithTheReadNotice() {
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        tap("Sim 1")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        tap("Filter\nInfo")
        tryCompare(shell, "currentScreen", "QuellmoorHistory.qml", 30000)
        tryVerify(testShell.settled, 30000)
        mouseClick(shell.shellItems.backButton)
        tryCompare(shell, "currentScreen", "QuellmoorFilterDetailsWindow.qml", 30000)
        var details = screen()
        var labels = ["Historie", "Sensoren", "Alarm Parameter"]
        var places = function() {
            var out = {}
            for (var i = 0; i < labels.length; ++i) {
                var b = button(labels[i])
                var p = b.mapToItem(null, 0, 0)
                out[labels[i]] = [Math.round(p.x), Math.round(p.y), Math.round(b.width), Math.round(b.height)]
            }
            return out
        }
        var before = places()
        verify(simHarness.setFaultMode(0, "Refused"))
        tapRefresh()
        tryCompare(shell, "openedReadFault", "noAnswer", 90000)
        tryVerify(function() { return Taps.itemWithText(details, "Keine Antwort vom Filter") !== null }, 30000,
                  "the details say the filter does not answer")
        compare(JSON.stringify(places()), JSON.stringify(before), "the buttons beside the row")
        grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_details_notice_place.png")
    }

    // The filter refuses the connection: "Clean / Reset" is not sent and the strip says
    // so; the filter answers again, and some seconds later the notice goes by itself.
    // The buttons lie where they lay without the notice all the while; a tap where
    // "Water Refill" stood beside the notice opens the refill dialog and starts no jet pump.
    function test_buttonsStayWhileANoticeComesAndGoes() {
        var buttons = openManualControl()
        var before = rectangles()
        simHarness.clearRequests(0)
        verify(simHarness.setFaultMode(0, "Refused"))
        tap("Clean / Reset")
        tryVerify(function() { return Taps.itemWithText(buttons, testCase.notSent) !== null }, 60000,
                  "the strip says the command was not sent; it says " + JSON.stringify(buttons.notice))
        compare(JSON.stringify(rectangles()), JSON.stringify(before), "the buttons beside the notice")
        var refill = button("Water Refill")
        var spot = refill.mapToItem(null, refill.width / 2, refill.height / 2)
        grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_filter_control_notice_place.png")

        // the filter answers again; the notice goes by itself after its reading time
        verify(simHarness.setFaultMode(0, "None"))
        filterData.clear()
        tapRefresh()
        tryVerify(function() { return filterData.count > 0 }, 60000, "the filter answered again")
        tryCompare(buttons, "notice", "", 60000)
        compare(JSON.stringify(rectangles()), JSON.stringify(before), "the buttons once the notice went")

        // the tap aimed at "Water Refill" while the notice stood
        tryVerify(testShell.settled, 30000)
        simHarness.clearRequests(0)
        var at = shell.contentItem.mapFromItem(null, spot.x, spot.y)
        mouseClick(shell.contentItem, at.x, at.y)
        tryCompare(buttons.refillDialog, "opened", true, 30000)
        compare(actionsReceived(), [], "no jet pump, no command at all")
        compare(fates.count, 1, "the one fate of Clean / Reset")
    }
}
