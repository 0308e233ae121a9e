import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle

// The shell's opened device's last answer (the shell's openedAnswer) and the status line
// a screen keeps for it, with the real controller and a simulated controller: the line
// says the PIN refusal, a refused read and no answer in its room without moving or
// changing its size, and clears at the next answer; each refusal is told again (a wait
// ends on it); another device opened starts from what the controller knows of it. The
// texts are the German ones, written out here.
TestCase {
    id: testCase

    name: "AnswerLine"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null
    property var lib: null

    SignalSpy { id: came; signalName: "came" }

    // A status line of the shell's opened answer, 320 wide.
    function makeLine(properties) {
        var component = Qt.createComponent("qrc:/controls/AnswerLine.qml")
        compare(component.status, Component.Ready, component.errorString())
        properties.deviceAnswer = shell.openedAnswer
        properties.width = 320
        var line = createTemporaryObject(component, testCase, properties)
        verify(line !== null)
        return line
    }

    function initTestCase() {
        simHarness.stopAll()
        AppStyle.language = 0
        shell = testShell.create(false)
        verify(shell !== null)
        lib = shell.controller
        came.target = shell.openedAnswer
    }

    function cleanupTestCase() {
        simHarness.setFaultMode(0, "None")
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    // A refresh of the opened device, done when the controller is idle again.
    function refresh() {
        var before = simHarness.commands(0).length
        lib.refreshDeviceState()
        tryVerify(function () { return simHarness.commands(0).length > before }, 30000, "the device was asked")
        tryVerify(function () { return simHarness.commandsDone(lib) }, 60000, "the controller is idle")
    }

    function place(item) {
        return [item.x, item.y, item.width, item.height].join(",")
    }

    function test_saysEachKindInItsRoom() {
        var ports = simHarness.start(2, "1234", 5)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        shell.deviceName = "Sim 1"
        lib.stopReadAllDevices("Sim 1")
        var line = makeLine({})
        var filterLine = makeLine({ filterLine: true, y: 60 })
        compare(shell.openedAnswer.answer, OrvaneEnums.DeviceAnswer_Unknown)
        compare(line.text, "")
        verify(line.height > 0, "an empty line keeps its room")
        var room = place(line)

        refresh()
        compare(shell.openedAnswer.answer, OrvaneEnums.DeviceAnswer_Answered)
        verify(shell.openedAnswer.since >= 0)
        compare(line.text, "")

        // the PIN changed on the controller: said at each refusal, the kind unchanged
        simHarness.setPin(0, "4711")
        came.clear()
        refresh()
        compare(line.text, "PIN-Fehler")
        compare(filterLine.text, "PIN-Fehler")
        verify(shell.openedAnswer.pinRefused)
        compare(place(line), room)
        compare(came.count, 1)
        var since = shell.openedAnswer.since
        refresh()
        compare(came.count, 2)
        compare(came.signalArguments[1][0], OrvaneEnums.DeviceAnswer_PinRefused)
        compare(shell.openedAnswer.since, since)

        // the PIN put right, the read refused ("$ER$")
        simHarness.setPin(0, "1234")
        simHarness.setCannedReply(0, "$DeviceState$", "$ER$")
        refresh()
        compare(line.text, "Die Steuerung hat den Befehl abgelehnt.")
        compare(filterLine.text, "Anfrage vom Filter abgelehnt")
        verify(shell.openedAnswer.refused)
        compare(place(line), room)

        // no answer
        simHarness.setCannedReply(0, "", "")
        verify(simHarness.setFaultMode(0, "NoAnswer"))
        lib.refreshDeviceState()
        tryCompare(line, "text", "Die Steuerung antwortet nicht. Bitte aktualisieren.", 60000)
        verify(shell.openedAnswer.noAnswer)
        compare(place(line), room)

        // it answers again: the line clears, its room stays
        verify(simHarness.setFaultMode(0, "None"))
        tryCompare(shell.openedAnswer, "answer", OrvaneEnums.DeviceAnswer_Answered, 60000)
        compare(line.text, "")
        compare(place(line), room)

        // another device opened: nothing heard of it; back to the first, its last answer
        shell.deviceName = "Sim 2"
        compare(shell.openedAnswer.answer, OrvaneEnums.DeviceAnswer_Unknown)
        compare(shell.openedAnswer.since, -1)
        shell.deviceName = "Sim 1"
        compare(shell.openedAnswer.answer, OrvaneEnums.DeviceAnswer_Answered)
    }
}
