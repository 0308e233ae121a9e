import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// Both overviews of the default shell with a device that refuses the overview's read
// ("$ER$"): its row says so in its status place as soon as the answer comes, without
// changing its size or place, and the device's next answer takes the word away. By
// taps in the real shell, with the real controller and a simulated device.
TestCase {
    id: testCase
    name: "OverviewAnswer"
    when: windowShown

    TestShell { id: testShell }

    SignalSpy {
        id: answers

        target: testCase.shell ? testCase.shell.controller : null
        signalName: "deviceAnswerChanged"
    }

    property var shell: null

    function cleanup() {
        AppStyle.ansicht = 0
        testShell.destroyShell()
        shell = null
        simHarness.stopAll()
    }

    // The last answer the controller said of "Sim 1" since the spy was cleared (-1: none).
    function lastAnswer() {
        for (var i = answers.count - 1; i >= 0; --i)
            if (answers.signalArguments[i][0] === "Sim 1")
                return answers.signalArguments[i][1]
        return -1
    }

    function place(item) {
        var p = item.mapToItem(shell.contentItem, 0, 0)
        return [p.x, p.y, item.width, item.height]
    }

    function test_refusedReadIsSaid_data() {
        return [
            { tag: "standard", ansicht: 0, screen: "DeviceOverview.qml" },
            { tag: "extended", ansicht: 1, screen: "ExtendedDeviceOverview.qml" }
        ]
    }

    function test_refusedReadIsSaid(data) {
        var ports = simHarness.start(1, "1234", 5)
        compare(ports.length, 1)
        shell = testShell.create(false)
        verify(shell !== null)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        AppStyle.ansicht = data.ansicht
        shell.aktuellesFenster = OrvaneEnums.AppWindow_StartWindow
        var screen = testShell.host(data.screen)
        var row = null
        tryVerify(function () {
            row = screen.overviewList.itemAtIndex(0)
            return row !== null && row.shownWlanState > 0
        }, 60000, "Sim 1 answered")
        tryVerify(function () { return simHarness.commandsDone(shell.controller) }, 30000, "the controller is idle")
        var before = place(row)

        // every read refused: the overview's refresh reads the device at once
        simHarness.setCannedReply(0, "$", "$ER$")
        answers.clear()
        Taps.tapBar(testCase, shell, "refreshButton")
        tryVerify(function () { return lastAnswer() === OrvaneEnums.DeviceAnswer_Refused }, 30000,
                  "the device refused the read")
        // (said by a binding on the controller's signal: at once, well within 2 s)
        var word = null
        tryVerify(function () { word = Taps.itemWithText(row, "Abgelehnt"); return word !== null }, 2000,
                  "the row says the refused read")
        verify(Taps.shown(word, shell.contentItem), "the word is shown")
        verify(Taps.itemWithText(row, "Pin Error") === null, "no PIN refusal said")
        compare(screen.overviewList.itemAtIndex(0), row, "the same row")
        compare(place(row), before, "the row keeps its place and size")

        // the device answers again: the next answer takes the word away
        simHarness.setCannedReply(0, "", "")
        answers.clear()
        Taps.tapBar(testCase, shell, "refreshButton")
        tryVerify(function () { return lastAnswer() === OrvaneEnums.DeviceAnswer_Answered }, 30000,
                  "the device answered")
        tryVerify(function () { return Taps.itemWithText(row, "Abgelehnt") === null }, 2000, "the word went")
        compare(place(row), before, "the row keeps its place and size")
    }
}
