import QtQuick
import "../shell/RefusalTexts.js" as Refusals
import "../AppStyle.js" as AppStyle
import "FeederPauseFates.js" as Fates

// What every editor does around a save: it announces itself, turns the busy
// indication on when it saves, waits for the device's acceptance of that save ("$OK$"
// or "$ROOK$" arrive as okReceived), waits 300 ms on the controller's delay timer and
// lets the shell rebuild the screen that opened it. An acceptance while no save of the
// editor waits is not its own and leaves it open. A save the device refuses ("$ER$"),
// one the controller refuses or drops, and one the device does not confirm within
// `answerTimeout` end the wait: the busy indication goes off, the buttons work again,
// `failed` tells the editor to show why, and the device is read again so that the
// opener shows the device's value, not the unsaved one.
Item {
    id: protocol

    // the shell window and its controller (found by name, as every screen finds them)
    readonly property var shell: mainWindow
    readonly property var controller: orvaneLib
    property int windowValue: 0
    // false once the editor is taken off the navigation stack: it then takes no answer
    property bool live: true
    // the time editor's recording mode returns at once and takes no "$OK$"
    property bool ignoreOk: false
    property bool saving: false
    property bool failed: false
    // why the controller refused the input of the last save ("" when it did not)
    property string refusal: ""
    property int answerTimeout: 15000
    // A save that sends one command per feeder output (the device window's feeder
    // pause): the save owns the ids of the commands its calls queued and waits for the
    // fate of each (commandFate) instead of the first acceptance; it succeeds only when
    // every one was confirmed, and else says what became of each (FeederPauseFates.js).
    property bool countFates: false
    // the save's own commands and their fates, and what the last counted save said
    property var pauses: []
    property string fateText: ""

    // The device accepted a command (the editor returns 300 ms later).
    signal accepted()

    function announce() {
        controller.setOrvaneWindow(windowValue)
    }

    // Busy indication on, then the editor's calls; `setRefresh` marks the opener to
    // read the device again when it is rebuilt.
    function beginSave(setRefresh) {
        shell.setBusyIndicationMainRunning(true)
        if (setRefresh)
            shell.refreshDaten = 1
        failed = false
        refusal = ""
        saving = true
        answerGuard.restart()
    }

    // Runs the calls of a save: [{ slot, args, shell }] on the controller (or the shell).
    // A call the controller refuses (inputRefused) ends the save: the calls after it
    // do not run.
    // The shell keeps the ids of what they queued (CommandFates): once the editor was
    // left, it says the fate of a command the device did not take; not so for a save
    // whose result another notice says (`toldElsewhere`: the pause of all feeders).
    function call(calls, toldElsewhere) {
        var before = countFates ? controller.lastCommandId() : 0
        pauses = []
        fateText = ""
        var run = function() {
            for (var i = 0; i < calls.length; ++i) {
                if (protocol.failed)
                    return
                var target = calls[i].shell === true ? shell : controller
                target[calls[i].slot].apply(target, calls[i].args)
            }
        }
        if (shell.commandFates && toldElsewhere !== true)
            shell.commandFates.give(protocol, "save", run)
        else
            run()
        if (failed)
            return
        if (countFates && saving)
            pauses = Fates.queued(before, controller.lastCommandId())
    }

    // The save waits for the fates of its own commands.
    function counting() {
        return countFates && pauses.length > 0
    }

    // The line that tells why the last save did not go through.
    function failureText() {
        if (!failed)
            return ""
        if (fateText !== "")
            return fateText
        return Refusals.text(refusal === "" ? "noConfirmation" : refusal)
    }

    // The save ended without the device's acceptance (`code` "" when it was not
    // confirmed in time).
    function fail(code) {
        answerGuard.stop()
        // the editor says what became of its save: the shell says nothing more of it
        if (shell.commandFates)
            shell.commandFates.letGo(protocol)
        refusal = code
        saving = false
        failed = true
        shell.setBusyIndicationMainRunning(false)
        // the controller took the unsaved value into its record when it queued the
        // write: the device's own value replaces it with the next state reply. The
        // device that refused has answered: it is read at once; one that did not
        // answer is asked again behind whatever waits for it.
        if (code === "deviceRefused")
            controller.refreshDeviceState()
        else if (code === "" || code === "notAnswered" || code === "sentUnanswered")
            controller.readrefreshDeviceWindow()
    }

    function leave() {
        answerGuard.stop()
        shell.backButtonClicked()
    }

    // The fate of a command of the editor while it is shown: the signals below tell it.
    function takeFate(fate, command) {
    }

    onLiveChanged: if (!live) answerGuard.stop()

    Timer {
        id: answerGuard
        interval: protocol.answerTimeout
        onTriggered: protocol.fail("")
    }

    QtObject {
        id: priv
        property bool returning: false

        // The device accepted the save: the editor returns 300 ms later.
        function accept() {
            protocol.saving = false
            answerGuard.stop()
            protocol.failed = false
            protocol.accepted()
            returning = true
            protocol.controller.qmlDelayTimerStart()
        }
    }

    Connections {
        target: protocol.controller
        enabled: protocol.live
        function onOkReceived() {
            if (protocol.ignoreOk || !protocol.saving || protocol.counting())
                return
            priv.accept()
        }
        // The controller refused the text or number of a save: nothing went to the device.
        // (A counted save learns of its dropped commands from their fates.)
        function onInputRefused(field, reason) {
            if (!protocol.saving)
                return
            if (protocol.counting() && (reason === "sentUnanswered" || reason === "notAnswered"))
                return
            protocol.fail(reason)
        }
        // The device answered the save with a refusal ("$ER$").
        function onCommandRefused() {
            if (protocol.saving && !protocol.counting())
                protocol.fail("deviceRefused")
        }
        function onCommandFate(fate) {
            if (!protocol.saving || !protocol.counting() || !Fates.owns(protocol.pauses, fate.id))
                return
            protocol.pauses = Fates.withFate(protocol.pauses, fate.id, fate.slot, fate.fate)
            answerGuard.restart()
            if (!Fates.settled(protocol.pauses))
                return
            if (Fates.allConfirmed(protocol.pauses)) {
                priv.accept()
                return
            }
            protocol.fateText = Fates.text(protocol.pauses, AppStyle, AppStyle.validLanguage(AppStyle.language))
            protocol.fail(Fates.failureCode(protocol.pauses))
        }
        function onQmlDelayTimerTimeoutSignal() {
            if (!priv.returning)
                return
            priv.returning = false
            protocol.leave()
        }
    }
}
