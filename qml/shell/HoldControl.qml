import QtQuick
import "../AppStyle.js" as AppStyle
import "HoldRules.js" as Hold

// The hold-to-confirm protocol of every hold button (the device window's actions and
// the bottom bar's pause of all feeders): press, the button-delay timer's ticks, the
// action once the hold completes, release. Its rules are in HoldRules.js; the window
// (mainWindow) keeps the state and calls these by the same names.
QtObject {
    id: holdControl

    // Hold protocol of every hold button: press, then release (or a cancelled press,
    // which counts as a release: a button that its own action disabled while held never
    // sees its release).
    function holdPressed(button) {
        mainWindow.shellPopups().openHoldProgress()
        mainWindow.activeButton = button
        orvaneLib.startButtonDelayTimer()
    }

    function holdReleased() {
        mainWindow.shellPopups().closeHoldProgress()
        orvaneLib.stopButtonDelayTimer()
        if (Hold.releaseStopsRotation(mainWindow.activeButton, mainWindow.delayButtonBorder))
            holdControl.send("rotate", function() { orvaneLib.on_Rotate_pushButton_clicked("00:00") })
        mainWindow.delayButtonBorder = AppStyle.buttonBorderWidth
    }

    // Runs `queue`, which queues a device action. The shell's keeper holds its id as the
    // device window's: whichever device window is shown when its fate comes (also one
    // opened again since) says it, else the shell.
    function send(command, queue) {
        if (mainWindow.commandFates)
            mainWindow.commandFates.give(deviceWindows, command, queue)
        else
            queue()
    }

    // The owner of the device actions held on a device window (CommandFates).
    property QtObject deviceWindows: QtObject {
        readonly property string screenName: "ZentaWindow.qml"

        // Whether the device window shown says `fate` itself.
        function says(fate) {
            var screen = mainWindow.shellStack.currentItem
            return screen !== null && screen !== undefined && screen.actionFates !== undefined
                    && screen.actionFates.says(fate)
        }
        // The device window shown says it (says() above chose it).
        function takeFate(fate, command) {
            var screen = mainWindow.shellStack.currentItem
            if (screen !== null && screen !== undefined && screen.actionFates !== undefined)
                screen.actionFates.takeFate(fate, command)
        }
    }

    // One tick of the button-delay timer.
    function aquacultureButton() {
        var t = Hold.tick(mainWindow.delayButtonBorder)
        mainWindow.delayButtonBorder = t.counter
        if (!t.fire)
            return
        orvaneLib.stopButtonDelayTimer()
        var a = Hold.action(mainWindow.activeButton)
        if (a.slot !== undefined) {
            holdControl.send(a.slot, function() { orvaneLib[a.slot].apply(orvaneLib, a.args) })
            if (a.busy)
                mainWindow.setBusyIndicationMainRunning(true)
        } else if (a.open === "readout") {
            mainWindow.shellPopups().openReadoutSaveDialog()
            mainWindow.shellPopups().closeHoldProgress()
            mainWindow.delayButtonBorder = AppStyle.buttonBorderWidth
        } else if (a.open === "pause") {
            mainWindow.pausenzeitPausierenPopup.open()
        } else if (a.open === "pauseAll") {
            mainWindow.openPauseForAllFeeders()
            mainWindow.refreshButtonOpacity = 0
            mainWindow.recordingOpacity = 0
            mainWindow.alleFeederAusButtonOpacity = 0
        }
    }
}
