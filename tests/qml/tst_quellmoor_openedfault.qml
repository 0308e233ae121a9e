import QtQuick
import QtTest
import OrvaneQmlEnums 1.0

// A filter whose read faulted before it was opened (the filter overview's own read of
// it met the fault): tapped on the overview, its status screen says that fault at once,
// from what the controller knows of it, before the read of its opening has come back
// (its answers are held, so only the known fault can be said) (QuellmoorAnswerCase.qml).
QuellmoorAnswerCase {
    id: faultCase

    name: "QuellmoorOpenedFault"

    SignalSpy { id: answers; signalName: "deviceAnswerChanged" }

    function test_openedFilterSaysItsKnownFault_data() {
        return [
            { tag: "read refused", fault: "refused", answer: OrvaneEnums.DeviceAnswer_Refused },
            { tag: "no answer", fault: "silent", answer: OrvaneEnums.DeviceAnswer_NoAnswer }
        ]
    }

    function test_openedFilterSaysItsKnownFault(data) {
        setFault(data.fault, true)
        walk(["Filter Übersicht"])
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        tryVerify(function () { return shell.controller.deviceAnswer("Sim 1") === data.answer }, 120000,
                  "the overview's read met the fault")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)

        // the filter's answers to the opening's read are held: nothing it answers now
        // can be said before the known fault
        simHarness.holdAnswers(0, true, "$DeviceState$")
        answers.target = shell.controller
        var row = shownItem("Sim 1")
        // (from here on no event is handled before the tap)
        answers.clear()
        var heardAtWord = -1
        mouseClick(row)
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        tryVerify(function () {
            if (said(lineWords[data.fault]) === null)
                return false
            heardAtWord = answers.count
            return true
        }, 30000, "the status screen says: " + lineWords[data.fault])
        compare(heardAtWord, 0, "said before any answer of the opened filter came")
        compare(shell.controller.deviceAnswer("Sim 1"), data.answer)

        // the filter answers again: the word goes with its answer
        setFault(data.fault, false)
        simHarness.releaseAnswers(0)
        simHarness.holdAnswers(0, false)
        tap(refresh_)
        tryVerify(function () { return said(lineWords[data.fault]) === null }, 60000, "the word goes with the answer")
        tryCompare(shell, "busyIndicationMainRunning", false, 60000)
    }
}
