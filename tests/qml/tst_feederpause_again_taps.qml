import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/shell/gear/GearRules.js" as Gear
import "taps.js" as Taps

// A pause of all feeders asked again while one runs: by taps in the real shell with the
// real controller and two simulated controllers with a feeder on output 2 ("Futter"),
// the first answering its pauses in 3 s. While the notice names the first controller,
// the user holds the pause-all button again, chooses "Normal pausieren" and starts the
// pause from the time editor. The running pause ends with its word (the pause on its way
// keeps its answer, the second controller was not reached yet), the new one pauses both
// controllers and ends with its word, and every controller is read again afterwards.
// The texts are the German ones.
TestCase {
    id: testCase

    name: "FeederPauseAgainTaps"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null
    property var lib: null
    // the words the user read, in order
    property var words: []

    // "Normal pausieren" leaves the time editor at 30 minutes
    readonly property int halfHour: 1800

    function resultNotice() {
        return shell.shellItems.storeNoticePopup
    }

    function resultShown() {
        return resultNotice().opened
    }

    // A word shown over the screen: read (each message of it) and closed by its "OK". It
    // is read as the "OK" is tapped: a word that comes while the button settles joins the
    // notice and closes with it.
    function takeWords() {
        if (!resultShown())
            return
        Taps.tapShownReading(testCase, shell, "OK", function () {
            var parts = resultNotice().message.split("\n\n")
            for (var i = 0; i < parts.length; ++i)
                words.push(parts[i])
        })
        tryCompare(resultNotice(), "visible", false)
    }

    // Taps `what` until `done()`; a word that comes up over the screen meanwhile is read
    // and closed, and the tap made again.
    function tapOnto(what, done) {
        for (var attempt = 0; attempt < 3 && !done(); ++attempt) {
            takeWords()
            Taps.tapShown(testCase, shell, what)
            tryVerify(function () { return done() || resultShown() }, 20000, "after the tap on " + what)
        }
        verify(done(), "the tap on " + what + " took")
    }

    // Holds the bottom bar's pause-all button until the pause-length popup opens.
    function holdPauseAll() {
        var button = shell.shellItems.alleFeederAusButton
        tryVerify(function () { return Taps.shown(button, null) && button.enabled }, 20000, "hold button shown")
        verify(button.width >= Taps.fingerSize && button.height >= Taps.fingerSize)
        mousePress(button, button.width / 2, button.height / 2)
        tryCompare(shell.pausenzeitPausierenPopup, "opened", true, 10000)
        mouseRelease(button, button.width / 2, button.height / 2)
    }

    // From the pause-length popup: "Normal pausieren", then the time editor's own button
    // at its 30 minutes.
    function chooseHalfAnHour() {
        var normal = Gear.rowText(Gear.pauseRows[1], AppStyle, 0)
        compare(normal.indexOf("Normal pausieren"), 0)
        tapOnto(normal, function () { return shell.currentScreen === "TimeEditorTumbler.qml" })
        var editor = shell.shellStack.currentItem
        tryVerify(function () { return editor.loaded === true })
        compare(editor.hours * 3600 + editor.minutes * 60 + editor.seconds, halfHour)
        // the editor is what the user sees: no notice lies over it
        verify(!shell.alleFeederPausierenPopup.visible, "the editor is not hidden under the notice")
        tapOnto(editor.einschaltenButton, function () { return shell.currentScreen !== "TimeEditorTumbler.qml" })
    }

    // The half-hour pause of output 2 as the controller sends it: action 17, the 0-based
    // slot 1 in the payload's top byte.
    readonly property string pauseOfOutput2: "$do$17\r$pl$" + String(16777216 + halfHour) + "\r$do$$sc$"

    function count(list, entry) {
        var n = 0
        for (var i = 0; i < list.length; ++i)
            if (list[i] === entry)
                ++n
        return n
    }

    function stateRead(i) {
        return simHarness.commands(i).some(function (c) { return c.indexOf("$DeviceState$") === 0 })
    }

    function initTestCase() {
        simHarness.stopAll()
        var ports = simHarness.start(2, "1234", 5)
        compare(ports.length, 2)
        simHarness.setOutput(0, 1, 5, "Futter")
        simHarness.setOutput(1, 1, 5, "Futter")
        AppStyle.language = 0
        AppStyle.ansicht = 0
        shell = testShell.create(true)
        verify(shell !== null)
        lib = shell.controller
        lib.setSettingValue("AppSetting", "Sprache", 0)
        lib.setSettingValue("AppSetting", "Layout", 0)
        tryCompare(shell.shellStack, "depth", 2)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        Taps.tapBarShown(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        tryVerify(function () { return Taps.deviceRowTakesTaps(shell, "Sim 1") }, 60000, "Sim 1 answered")
        // the first controller's window showed its feeder: the bar offers the pause of
        // all feeders from then on
        Taps.tapShown(testCase, shell, "Sim 1")
        tryCompare(shell, "currentScreen", "ZentaWindow.qml", 20000)
        tryVerify(function () { return shell.fw > 0 }, 30000, "device window read the device")
        tryCompare(shell, "alleFeederAusButtonOpacityList", 1, 60000)
        Taps.tapBarShown(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        tryVerify(function () { return stateRead(0) && stateRead(1) }, 60000, "both controllers read")
        tryVerify(function () { return Taps.deviceRowTakesTaps(shell, "Sim 2") }, 60000, "Sim 2 answered")
    }

    function cleanupTestCase() {
        simHarness.setFaultMode(0, "None")
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function test_askedAgainDuringARun() {
        holdPauseAll()
        simHarness.clearRequests(0)
        simHarness.clearRequests(1)
        simHarness.holdAnswers(0, true, "$do$17")     // the first controller answers once asked again
        chooseHalfAnHour()
        var notice = shell.alleFeederPausierenPopup
        tryVerify(function () { return notice.visible && notice.noticeText === "Futterautomat\nSim 1\nwird pausiert." },
                  20000, "the notice names the first controller")
        tryVerify(function () { return count(simHarness.commands(0), pauseOfOutput2) === 1 }, 20000,
                  "the first pause on its way")

        // asked again while the first controller's answer is still to come
        holdPauseAll()
        simHarness.releaseAnswers(0)
        chooseHalfAnHour()

        // both words come: the first run's, then the new run's, each once
        tryVerify(function () { takeWords(); return words.length >= 2 }, 30000, "both runs' words")
        compare(words, ["Futterpause an 1 Steuerung(en) gesendet.\nNicht gesendet an: Sim 2",
                        "Futterpause an 2 Steuerung(en) gesendet."])
        // the screen beneath: the overview, no notice left over it
        compare(shell.currentScreen, "DeviceOverview.qml")
        verify(!notice.visible)
        compare(shell.popUpAktiv, 0)
        tryCompare(shell.shellItems.settingsButton, "opacity", 1)
        // each controller was sent each run's pause once: the first two, the second one
        compare(count(simHarness.commands(0), pauseOfOutput2), 2)
        compare(count(simHarness.commands(1), pauseOfOutput2), 1)

        // the polling goes on: every controller is read within one cycle (30 s), and no
        // pause goes out again
        simHarness.setFaultMode(0, "None")
        simHarness.clearRequests(0)
        simHarness.clearRequests(1)
        tryVerify(function () { return stateRead(0) && stateRead(1) }, 75000, "every controller read again")
        compare(simHarness.actions(0).length, 0)
        compare(simHarness.actions(1).length, 0)
        verify(!resultShown(), "no further word")
    }
}
