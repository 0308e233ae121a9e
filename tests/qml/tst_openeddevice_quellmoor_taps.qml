import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// The filter line's screens act on the filter the user opened, by taps in its real shell
// with the real controller and two simulated drum filters with PINs of their own, the
// bytes each of them received counted: "Birke" (PIN 5678) and "Amsel" (PIN 1234), polled
// in that order. "Birke" is opened by one of the ways in: its row of the filter overview
// (while the polling of the list stands on "Amsel", whose answers are held), the start
// option "--filter Birke", or the main menu's entry of the last filter (tapped while the
// filter overview's polling stands on "Amsel"); then its manual control's "Clean / Reset"
// or the first e-mail recipient's delete of its alarm screen. The command reaches "Birke"
// with its own PIN, and "Amsel" receives no command.
TestCase {
    id: testCase

    name: "OpenedDeviceQuellmoorTaps"
    when: windowShown

    property var shell: null
    property var lib: null
    // windows taken down, kept until they are deleted whole
    property var takenDown: []

    readonly property string deleteFirstMail: "$emas$$e1$$ws$$sc$"
    readonly property string cleanReset: "$do$2\r$pl$0\r$do$$sc$"

    function changes(i) {
        return simHarness.commands(i).filter(function (c) {
            return c.indexOf("$wrmm") === 0 || c.indexOf("$emas") === 0 || c.indexOf("$do$") === 0
        })
    }

    function savedNames() {
        var names = []
        var collect = function (device, fw, index, size) { names[index] = device["devicename"] }
        lib.addDeviceToOverviewList.connect(collect)
        lib.setSavedDevicesToList()
        lib.addDeviceToOverviewList.disconnect(collect)
        return names
    }

    // The polling of the list stands on "Amsel": the filter overview polls the list from
    // the first filter on, and the answers of "Amsel" are held.
    function pollingOnAmsel() {
        simHarness.setWatchdog(lib, 20000, 20000)
        simHarness.holdAnswers(1, true)
        Taps.tapShown(testCase, shell, "Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 20000)
        tryVerify(function () { return simHarness.heldAnswers(1) > 0 }, 30000, "Amsel is asked")
    }

    // The status screen of "Birke", read.
    function statusRead() {
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        tryCompare(shell.shellStack.currentItem, "waterLevelFilter", "31.0 cm", 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
    }

    function init() {
        simHarness.stopAll()
        AppStyle.language = 0
        var component = Qt.createComponent("qrc:/quellmoor/mainQuellmoor.qml")
        verify(component.status === Component.Ready, component.errorString())
        shell = component.createObject(null, { runStartUp: false, visible: true })
        verify(shell !== null)
        lib = shell.controller
        var ports = simHarness.start(2, "1234", 1)
        compare(ports.length, 2)
        simHarness.setPin(0, "5678")
        var old = savedNames()
        for (var i = 0; i < old.length; ++i)
            lib.removeDeviceFromSettings(old[i])
        lib.addDeviceToSettings("127.0.0.1", "Birke", "", String(ports[0]), "5678", false, false, "")
        lib.addDeviceToSettings("127.0.0.1", "Amsel", "", String(ports[1]), "1234", false, false, "")
    }

    function cleanup() {
        simHarness.releaseAnswers(1)
        if (lib)
            simHarness.setWatchdog(lib, 0, 0)
        if (shell) {
            shell.visible = false
            shell.destroy()
            takenDown.push(shell)
            shell = null
        }
        simHarness.stopAll()
    }

    function test_aFilterScreenActsOnTheOpenedFilter_data() {
        var rows = []
        var ways = ["overview", "start", "menu"]
        var steps = ["write", "action"]
        for (var w = 0; w < ways.length; ++w)
            for (var s = 0; s < steps.length; ++s)
                rows.push({ tag: ways[w] + " " + steps[s], way: ways[w], step: steps[s] }) // qmllint disable type
        return rows
    }

    function test_aFilterScreenActsOnTheOpenedFilter(data) {
        if (data.way === "start")
            shell.startFilterName = "Birke"
        shell.requestActivate()
        tryVerify(function () { return shell.active }, 30000)
        shell.startUp()

        if (data.way === "overview") {
            tryCompare(shell, "currentScreen", "QuellmoorMainWindow.qml", 20000)
            pollingOnAmsel()
            Taps.tapShown(testCase, shell, "Birke")
        } else if (data.way === "menu") {
            tryCompare(shell, "currentScreen", "QuellmoorMainWindow.qml", 20000)
            Taps.tapShown(testCase, shell, "Filter Übersicht")
            tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 20000)
            Taps.tapShown(testCase, shell, "Birke")
            statusRead()
            Taps.tapBar(testCase, shell, "backButton")
            tryCompare(shell, "currentScreen", "QuellmoorMainWindow.qml", 20000)
            pollingOnAmsel()
            Taps.tapBar(testCase, shell, "backButton")
            tryCompare(shell, "currentScreen", "QuellmoorMainWindow.qml", 20000)
            Taps.tapShown(testCase, shell, "Filter Control\nBirke")
        }
        statusRead()
        compare(shell.deviceName, "Birke")

        var openedBefore = changes(0).length
        var otherBefore = changes(1).length
        var openedRequests = simHarness.requests(0).length
        var expected = ""
        if (data.step === "write") {
            Taps.tapShown(testCase, shell, "Alarm\nEinstellungen")
            tryCompare(shell, "currentScreen", "QuellmoorAlarmSettings.qml", 20000)
            Taps.tapItem(testCase, shell, Taps.findNamed(shell.shellStack.currentItem, "delete1"), "delete1")
            expected = deleteFirstMail
        } else {
            Taps.tapShown(testCase, shell, "Filter\nControl")
            tryCompare(shell, "currentScreen", "QuellmoorFilterControlButtons.qml", 20000)
            var buttons = shell.shellStack.currentItem
            tryVerify(function () { return buttons.actionsAllowed }, 30000, "the filter said it is one")
            Taps.tapShown(testCase, shell, "Clean / Reset")
            expected = cleanReset
        }
        simHarness.releaseAnswers(1)
        tryVerify(function () { return changes(0).length > openedBefore }, 60000, "Birke received the command")
        compare(changes(0).slice(openedBefore), [expected])
        compare(changes(1).length, otherBefore, "Amsel received no command")
        var requests = simHarness.requests(0).slice(openedRequests)
        for (var i = 0; i < requests.length; ++i)
            verify(requests[i].indexOf("$PW$5678") >= 0, "sent with the PIN of Birke: " + requests[i])
    }
}
