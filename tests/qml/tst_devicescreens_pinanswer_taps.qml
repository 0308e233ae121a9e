import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/shell/gear/GearRules.js" as Gear
import "taps.js" as Taps

// The default shell's screens of the opened device that wait for its data (the device
// window's settings lists, the general settings and a drum filter's filter settings,
// and the event history) for a controller whose PIN was changed on the controller (it
// answers every request "$PinError$"), by taps in the real shell with the real
// controller and a simulated controller. The refusal is the controller's answer: the
// wait ends on it, the spinner stops and the screen says the PIN, never that the
// controller does not answer or sent no events. The shell's guard of a wait (its refresh
// timer, which ends a wait unanswered) is held: nothing but the answer can end the wait,
// however long a busy machine takes. Once the controller takes the PIN again, a refresh
// brings the rows back and the PIN line goes. The texts are the German ones, written out
// here.
TestCase {
    id: testCase

    name: "DeviceScreensPinAnswerTaps"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null

    readonly property string pinLine: "PIN-Fehler"
    readonly property string noAnswer: "Die Steuerung antwortet nicht. Bitte aktualisieren."
    readonly property string noEntries: "Keine Einträge empfangen.\nErneuter Versuch ..."

    SignalSpy { id: fates; signalName: "commandFate" }

    // The device window says the PIN after the controller's first acceptance of a
    // command (armed by the case that watches for it).
    property bool watchPinAgain: false
    property bool pinSaidAgain: false
    Timer {
        interval: 20
        repeat: true
        running: testCase.watchPinAgain
        onTriggered: {
            if (fates.count > 0 && testCase.shell.currentScreen === "ZentaWindow.qml"
                    && testCase.shownText(testCase.pinLine))
                testCase.pinSaidAgain = true
        }
    }

    function keepShot(name) {
        waitForRendering(shell.contentItem)
        grabImage(shell.contentItem).save(screenshotDir + "/" + name + ".png")
    }

    function shownText(text) {
        return Taps.itemInWindow(shell, text) !== null
    }

    function stateReads() {
        return simHarness.commands(0).filter(function (c) { return c.indexOf("$DeviceState$") === 0 }).length
    }

    function initTestCase() {
        simHarness.stopAll()
        AppStyle.language = 0
        shell = testShell.create(true)
        verify(shell !== null)
        fates.target = shell.controller
        verify(simHarness.holdWaitGuard(shell.controller, true))
        shell.controller.setSettingValue("AppSetting", "Sprache", 0)
        tryCompare(shell.shellStack, "depth", 2)
    }

    function cleanupTestCase() {
        simHarness.holdWaitGuard(shell.controller, false)
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function cleanup() {
        watchPinAgain = false
        simHarness.setFaultMode(0, "None")
        shell.homeButtonClicked()
        tryCompare(shell, "currentScreen", "DeviceOverview.qml", 20000)
        testShell.removeAllDevices()
        simHarness.stopAll()
    }

    // A simulated controller of `type` in the device list, its device window opened and
    // read.
    function openDevice(type) {
        var ports = simHarness.start(1, "1234", type)
        compare(ports.length, 1)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        if (shell.currentScreen !== "DeviceOverview.qml")
            Taps.tapBar(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml", 20000)
        Taps.openDeviceWindow(testCase, shell, "Sim 1")
    }

    function test_refreshRefusedForThePin_data() {
        return [
            { tag: "general settings", type: 5, row: "Serial-No:", label: "Sprache" },
            { tag: "filter settings", type: 1, row: "Filter", label: "Reinigungsdauer" }
        ]
    }
    // The PIN is changed on the controller while a settings list is shown, and the user
    // taps refresh.
    function test_refreshRefusedForThePin(data) {
        openDevice(data.type)
        Taps.tapShown(testCase, shell, data.row)
        tryVerify(function () { return shownText(data.label) }, 30000, "the list shows " + data.label)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)

        // the PIN is changed on the controller; the user taps refresh
        simHarness.setPin(0, "4711")
        simHarness.clearRequests(0)
        Taps.tapBar(testCase, shell, "refreshButton")
        tryVerify(function () { return shownText(pinLine) }, 60000, "the list says the PIN")
        compare(Taps.itemInWindow(shell, pinLine).objectName, "noAnswerText", "said over the list")
        keepShot("pinanswer_" + data.tag.replace(" ", "_"))
        compare(shell.busyIndicationMainRunning, false)
        verify(stateReads() >= 1, "the device was read")
        verify(!shownText(noAnswer), "said: no answer")
        compare(shell.currentScreen, "ZentaWindow.qml")
        // the window takes taps again: nothing lies over the screen
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")

        // the controller takes the PIN again: a refresh brings the rows back, the PIN
        // line goes
        simHarness.setPin(0, "1234")
        Taps.tapBar(testCase, shell, "refreshButton")
        tryVerify(function () { return shownText(data.label) }, 30000, "the list shows " + data.label)
        tryVerify(function () { return !shownText(pinLine) }, 30000, "the PIN line went")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        verify(!shownText(noAnswer), "said: no answer")
    }

    // The PIN is changed on the controller, and the user opens the event history (the
    // device window's (i)): the page's read is refused for the PIN. The spinner stops
    // on that answer (the shell's guard, which would make the screen anew with "no events
    // received", is held) and the empty page says the PIN.
    function test_historyRefusedForThePin() {
        openDevice(5)
        simHarness.setPin(0, "4711")
        simHarness.clearRequests(0)
        Taps.tapBar(testCase, shell, "appInfoButton")
        tryCompare(shell, "currentScreen", "History.qml", 20000)
        tryVerify(function () { return shownText(pinLine) }, 60000, "the history says the PIN")
        // On a busy machine the device window's own poll may be refused before the history
        // opens: the history then says the PIN at once, as it stands, while its read is
        // still owed; the spinner ends on that read's refusal.
        tryCompare(shell, "busyIndicationMainRunning", false, 60000)
        compare(Taps.itemInWindow(shell, pinLine).objectName, "emptyNotice", "said on the empty page")
        keepShot("pinanswer_history")
        verify(simHarness.commands(0).length >= 1, "the device was read")
        verify(!shownText(noEntries), "said: no events")
        compare(shell.currentScreen, "History.qml")
    }

    // The device already refuses when the event history is opened: the device window's
    // refresh was refused and said so. The history says the PIN at once, as it stands,
    // and its own read is refused too: that refusal is its answer and ends the spinner
    // (the controller says the PIN at every refusal, not only when it first comes).
    function test_historyOpenedWhileTheDeviceRefuses() {
        openDevice(5)
        simHarness.setPin(0, "4711")
        Taps.tapBar(testCase, shell, "refreshButton")
        tryVerify(function () { return shownText(pinLine) }, 60000, "the device window says the PIN")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        // nothing more on its way: what follows is the history's own read
        tryVerify(function () { return simHarness.commandsDone(shell.controller) }, 30000, "the controller is idle")
        simHarness.clearRequests(0)
        Taps.tapBar(testCase, shell, "appInfoButton")
        tryCompare(shell, "currentScreen", "History.qml", 20000)
        tryVerify(function () { var it = Taps.itemInWindow(shell, pinLine)
                                return it !== null && it.objectName === "emptyNotice" }, 60000,
                  "the history says the PIN")
        tryCompare(shell, "busyIndicationMainRunning", false, 60000)
        keepShot("pinanswer_history_opened")
        verify(simHarness.commands(0).length >= 1, "the device was read")
        compare(Taps.itemInWindow(shell, pinLine).objectName, "emptyNotice", "still said on the empty page")
        verify(!shownText(noEntries), "said: no events")
    }

    // Output 2 of the device window (a timed light), opened by its row and read; its list.
    function openOutput() {
        openDevice(5)
        simHarness.setOutput(0, 1, 6, "Light")
        Taps.tapBar(testCase, shell, "refreshButton")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        // output 2's row of the device window, scrolled into view as a finger would
        var row = Taps.deviceWindowRow(testCase, shell.shellStack.currentItem, 1, 8)
        Taps.tapItem(testCase, shell, row, "output 2's row")
        tryCompare(shell, "currentScreen", "ZentaWindow.qml", 20000)
        var output = null
        tryVerify(function () { output = Taps.findNamed(shell.shellStack.currentItem, "aktorInfoListView")
                                return output !== null && output.count > 0 }, 30000, "the output's rows")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        return output
    }

    // An output's screen (a timed light in output 2), and the PIN is changed on the
    // controller; the user taps refresh: the output's read is refused for the PIN. The
    // spinners stop on that answer (the shell's guard is held) and the screen says the
    // PIN below its rows. The controller takes the PIN again: a refresh's data takes the
    // line away.
    function test_outputRefreshRefusedForThePin() {
        openOutput()

        simHarness.setPin(0, "4711")
        simHarness.clearRequests(0)
        Taps.tapBar(testCase, shell, "refreshButton")
        tryVerify(function () { return shownText(pinLine) }, 60000, "the output's screen says the PIN")
        // (each read of the refresh starts the spinners and is refused in turn)
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        compare(Taps.itemInWindow(shell, pinLine).objectName, "failureText", "said below the output's rows")
        keepShot("pinanswer_output")
        verify(simHarness.commands(0).length >= 1, "the device was read")
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")

        simHarness.setPin(0, "1234")
        Taps.tapBar(testCase, shell, "refreshButton")
        tryVerify(function () { return !shownText(pinLine) }, 30000, "the PIN line went")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
    }

    // The device window's refresh is refused for the PIN ("PIN-Fehler"), then the PIN is
    // put right on the controller. The user pauses the feeders on outputs 2 and 4 (the
    // controller accepts both, answering after 2.5 s) and taps Back at once. Every answer
    // since the refusal was an acceptance: once the accepted pause took the PIN line
    // away, the window never says the PIN again, up to the read after the pauses.
    function test_noPinRefusalAfterAcceptedFeederPauses() {
        openDevice(5)
        simHarness.setOutput(0, 1, 5, "Futter")
        simHarness.setOutput(0, 3, 5, "Futter 2")
        Taps.tapBar(testCase, shell, "refreshButton")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)

        simHarness.setPin(0, "4711")
        Taps.tapBar(testCase, shell, "refreshButton")
        tryVerify(function () { return shownText(pinLine) }, 60000, "the device window says the PIN")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        tryVerify(function () { return simHarness.commandsDone(shell.controller) }, 30000, "the controller is idle")

        // the PIN put right; the controller answers after 2.5 s
        simHarness.setPin(0, "1234")
        simHarness.setSlowAnswerDelay(0, 2500)
        verify(simHarness.setFaultMode(0, "SlowAnswer"))
        simHarness.clearRequests(0)
        fates.clear()
        pinSaidAgain = false
        watchPinAgain = true
        Taps.holdUntilOpened(testCase, Taps.findNamed(shell.shellStack.currentItem, "feederPauseButton"),
                             shell.pausenzeitPausierenPopup)
        Taps.tapShown(testCase, shell, Gear.rowText(Gear.pauseRows[1], AppStyle, 0))
        tryCompare(shell, "currentScreen", "TimeEditorTumbler.qml")
        var editor = shell.shellStack.currentItem
        tryVerify(function () { return editor.loaded === true })
        Taps.tapShown(testCase, shell, editor.einschaltenButton)
        Taps.tapBar(testCase, shell, "backButton")
        tryCompare(shell, "currentScreen", "ZentaWindow.qml", 30000)

        tryVerify(function () { return fates.count === 2 }, 60000, "both pauses have their fate")
        for (var i = 0; i < 2; ++i)
            compare(fates.signalArguments[i][0].fate, "accepted")
        // up to the read after the pauses and its answer
        tryVerify(function () {
            return simHarness.commands(0).some(function (c) { return c.indexOf("$DeviceState$") === 0 })
        }, 30000, "read after the pauses")
        tryVerify(function () { return simHarness.commandsDone(shell.controller) }, 30000, "the controller is idle")
        watchPinAgain = false
        verify(!pinSaidAgain, "the device window said the PIN again")
        verify(!shownText(pinLine), "the device window says the PIN")
        compare(simHarness.actions(0).length, 2)
    }
}
