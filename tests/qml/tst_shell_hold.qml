import QtQuick
import QtTest

// Hold-to-confirm with the real controller, its 30 ms button-delay timer and one
// simulated device: the action goes out once, at a count of exactly 40 and never
// before; the rotation stops on release; a press that is cancelled (its button got
// disabled while held) ends the hold like a release.
TestCase {
    id: testCase

    name: "ShellHold"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null

    function init() {
        simHarness.stopAll()
        shell = testShell.create(false, { screenSubstitute: "qrc:/shell/NotAvailable.qml" })
        var ports = simHarness.start(1)
        compare(ports.length, 1)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        compare(testShell.savedDeviceNames(), ["Sim 1"])
        // the device window of "Sim 1" is shown: only that device is read
        shell.controller.stopReadAllDevices("Sim 1")
        shell.aktuellesFenster = 8
        shell.showScreen("ZentaWindow.qml")
        compare(shell.delayButtonBorder, 2)
    }

    function cleanup() {
        shell.holdReleased()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function count(list, item) {
        var n = 0
        for (var i = 0; i < list.length; ++i)
            if (list[i] === item)
                ++n
        return n
    }

    // Ticks one by one: 37 ticks (counter 39) send nothing, the 38th sends the stop once,
    // and further ticks do not send it again.
    function test_firesAtExactly40() {
        shell.activeButton = shell.stopButtonEnum
        for (var i = 0; i < 37; ++i)
            shell.aquacultureButton()
        compare(shell.delayButtonBorder, 39)
        wait(1500)
        compare(count(simHarness.actions(0), "2:0"), 0)
        compare(shell.busyIndicationMainRunning, false)
        shell.aquacultureButton()
        compare(shell.delayButtonBorder, 40)
        compare(shell.busyIndicationMainRunning, true)
        tryVerify(function() { return count(simHarness.actions(0), "2:0") === 1 }, 10000)
        for (i = 0; i < 5; ++i)
            shell.aquacultureButton()
        wait(1500)
        compare(count(simHarness.actions(0), "2:0"), 1)
    }

    // The real timer: held until it fires, the counter stays at 40 (the timer stopped
    // itself) and the popup stays open until the release.
    function test_heldWithTheTimer_data() {
        return [
            { tag: "stop", button: 0, action: "2:0" },
            { tag: "clean", button: 1, action: "1:0" },
            { tag: "intensive clean", button: 2, action: "15:0" },
            { tag: "pump", button: 3, action: "9:0" }
        ]
    }

    function test_heldWithTheTimer(data) {
        shell.holdPressed(data.button)
        verify(shell.shellItems.buttonDelayPopup.visible)
        tryCompare(shell, "delayButtonBorder", 40, 10000)
        wait(300)
        compare(shell.delayButtonBorder, 40)
        verify(shell.shellItems.buttonDelayPopup.visible)
        tryVerify(function() { return count(simHarness.actions(0), data.action) === 1 }, 10000)
        shell.holdReleased()
        verify(!shell.shellItems.buttonDelayPopup.visible)
        compare(shell.delayButtonBorder, 2)
        wait(500)
        compare(count(simHarness.actions(0), data.action), 1)
    }

    function test_releasedEarlySendsNothing() {
        shell.holdPressed(shell.stopButtonEnum)
        tryVerify(function() { return shell.delayButtonBorder >= 10 }, 5000)
        shell.holdReleased()
        compare(shell.delayButtonBorder, 2)
        var after = shell.delayButtonBorder
        wait(1500)
        compare(shell.delayButtonBorder, after)      // the timer stopped
        compare(simHarness.actions(0).length, 0)
    }

    // Rotate: 30 s when it fires, 0 on the release after that; nothing at all when
    // released before.
    function test_rotateRelease() {
        shell.holdPressed(shell.rotateButtonEnum)
        tryCompare(shell, "delayButtonBorder", 40, 10000)
        tryVerify(function() { return count(simHarness.actions(0), "7:30") === 1 }, 10000)
        shell.holdReleased()
        tryVerify(function() { return count(simHarness.actions(0), "7:0") === 1 }, 10000)
        var a = simHarness.actions(0)
        verify(a.indexOf("7:30") < a.indexOf("7:0"), a)
    }

    function test_rotateReleasedEarly() {
        shell.holdPressed(shell.rotateButtonEnum)
        tryVerify(function() { return shell.delayButtonBorder >= 20 }, 5000)
        shell.holdReleased()
        wait(1500)
        compare(simHarness.actions(0).length, 0)
    }

    // The bottom bar's pause-all button, pressed with the mouse: the hold runs; when the
    // button is disabled while held (here by hiding it), the cancelled press ends the
    // hold as a release would.
    function test_cancelledPressEndsTheHold() {
        shell.aktuellesFenster = 1
        shell.alleFeederAusButtonOpacity = 1
        var button = shell.shellItems.alleFeederAusButton
        tryCompare(button, "opacity", 1, 2000)
        mousePress(button, button.width / 2, button.height / 2)
        compare(shell.activeButton, shell.alleFeederPauseButtonEnum)
        verify(shell.shellItems.buttonDelayPopup.visible)
        tryVerify(function() { return shell.delayButtonBorder >= 8 }, 5000)
        compare(button.borderWidth, shell.delayButtonBorder)
        shell.alleFeederAusButtonOpacity = 0
        verify(!shell.shellItems.buttonDelayPopup.visible)
        compare(shell.delayButtonBorder, 2)
        wait(300)
        compare(shell.delayButtonBorder, 2)
        mouseRelease(button, button.width / 2, button.height / 2)
    }

    function test_pressAndReleaseWithTheMouse() {
        shell.aktuellesFenster = 1
        shell.alleFeederAusButtonOpacity = 1
        var button = shell.shellItems.alleFeederAusButton
        tryCompare(button, "opacity", 1, 2000)
        mousePress(button, button.width / 2, button.height / 2)
        tryVerify(function() { return shell.delayButtonBorder >= 8 }, 5000)
        mouseRelease(button, button.width / 2, button.height / 2)
        verify(!shell.shellItems.buttonDelayPopup.visible)
        compare(shell.delayButtonBorder, 2)
    }

    // The pause of all feeders stops the polling of all devices and hides the refresh,
    // recording and pause-all buttons until back or home.
    function test_pauseAllFires() {
        shell.aktuellesFenster = 1
        shell.activeButton = shell.alleFeederPauseButtonEnum
        shell.delayButtonBorder = 39
        shell.aquacultureButton()
        compare(shell.refreshButtonOpacity, 0)
        compare(shell.recordingOpacity, 0)
        compare(shell.alleFeederAusButtonOpacity, 0)
        verify(shell.pausenzeitPausierenPopup.visible)
        shell.holdReleased()
        shell.backButtonClicked()
        compare(shell.refreshButtonOpacity, 1)
        verify(!shell.pausenzeitPausierenPopup.visible)
    }

    // The read-out opens the save dialog and closes the hold popup at once.
    function test_readoutFires() {
        shell.holdPressed(shell.downloadButtonEnum)
        shell.controller.stopButtonDelayTimer()
        shell.delayButtonBorder = 39
        shell.aquacultureButton()
        verify(!shell.shellItems.buttonDelayPopup.visible)
        compare(shell.delayButtonBorder, 2)
        verify(shell.shellItems.fileDialog.visible)
    }
}
