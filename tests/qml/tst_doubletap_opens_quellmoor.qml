import QtQuick
import QtTest
import "taps.js" as Taps
import "doubletaps.js" as DoubleTaps

// The filter status's "Filter Info" double-tapped, the second tap on the same spot and
// 12, 24 and 48 px off it in each direction: the history opens once and nothing on it
// acts (QuellmoorOpensCase.qml). And a deliberate tap elsewhere while the new screen is
// still new acts at once; a screen that no tap put in place of the one the user tapped
// takes no tap until the window has settled, as in the default shell.
QuellmoorOpensCase {
    id: opensCase

    name: "DoubleTapOpensQuellmoor"
    table: opensCase.rows("Filter Info", [0, 12, 24, 48], ["up", "down", "left", "right"])

    // "Filter Control" tapped, then 250 ms later a deliberate tap on "Pump on/off" of
    // the manual control, well away from the first: the pump, off as the filter says, is
    // switched (action 9, payload 0) at once, while the screen is still new.
    function test_tapElsewhereActsAtOnce() {
        toStatus()
        var button = shown("Filter\nControl")
        DoubleTaps.clearRequests(opensCase, shell, simHarness)
        tryVerify(function () { return Taps.takesTaps(shell) }, 30000, "the window takes taps")
        var spot = button.mapToItem(null, button.width / 2, button.height / 2)
        var start = Date.now()
        mouseClick(shell, spot.x, spot.y)
        compare(shell.currentScreen, "QuellmoorFilterControlButtons.qml")
        var screen = screenShown()
        verify(screen.actionsAllowed, "the filter has said what it is: the actions are open")
        var pump = screen.buttons.pump
        var at = pump.mapToItem(null, pump.width / 2, pump.height / 2)
        var far = Math.sqrt((at.x - spot.x) * (at.x - spot.x) + (at.y - spot.y) * (at.y - spot.y))
        verify(far > 60, "the pump lies away from the first tap: " + far)
        wait(Math.max(0, 250 - (Date.now() - start)))
        mouseClick(shell, at.x, at.y)
        tryVerify(function () { return simHarness.actions(0).length > 0 }, 30000, "the tap acts")
        afterwards()
        compare(simHarness.actions(0), ["9:0"])
    }

    function settled() { return shell.screenSettling !== true }

    // The user taps the status screen (on its title, which does nothing); later the
    // program itself puts the manual control in its place, as an answer replaces a
    // screen (no screen of this shell is replaced so today, the gate's rule is the
    // default shell's). A tap on "Pump on/off" at once was aimed at the status screen and
    // acts on nothing; once the window has settled the same tap switches the pump.
    function test_screenNoTapReplacedTakesNoTapUntilSettled() {
        toStatus()
        var status = screenShown()
        tryVerify(settled, 30000)
        mouseClick(shell, shell.width / 2, 20)
        compare(screenShown(), status, "the tap on the title changed nothing")
        DoubleTaps.clearRequests(opensCase, shell, simHarness)
        tryVerify(settled, 30000)
        since = DoubleTaps.mark(opensCase, shell, simHarness)
        shell.showScreen("QuellmoorFilterControlButtons.qml")
        var screen = screenShown()
        verify(screen !== status)
        var pump = screen.buttons.pump
        var at = pump.mapToItem(null, pump.width / 2, pump.height / 2)
        mouseClick(shell, at.x, at.y)
        verify(!settled(), "the window is settling")
        tryVerify(settled, 30000)
        compare(simHarness.actions(0), [], "the tap aimed at the status screen acted on nothing")
        mouseClick(shell, at.x, at.y)
        tryVerify(function () { return simHarness.actions(0).length > 0 }, 30000, "the tap acts")
        afterwards()
        compare(simHarness.actions(0), ["9:0"])
    }
}
