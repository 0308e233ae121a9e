import QtQuick
import "../shell/RefusalTexts.js" as Refusals
import "../shell/BackCodes.js" as BackCode
import "../AppStyle.js" as AppStyle
import "FeederPauseFates.js" as Fates
import "../shell/GlanceRules.js" as Glance

// What every editor does around a save: it announces itself, turns the busy
// indication on when it saves, hands the calls that queue its commands to the shell's
// keeper (CommandFates) and waits for the fate of each of them (takeFate, its own ids
// only), waits 300 ms on the controller's delay timer once the device took them and
// lets the shell rebuild the screen that opened it. A save the device refuses (also
// "$ROOK$"), one the controller refuses or drops, and one the device does not confirm
// within `answerTimeout` end the wait: the busy indication goes off, the buttons work
// again and `failed` tells the editor to show why. Once the editor was left, the shell
// says the fate of a save the device did not take, and what the editor had taken of it
// and not shown, or shown for less than a glance, before it was left.
Item {
    id: protocol

    // the shell window and its controller (found by name, as every screen finds them)
    readonly property var shell: mainWindow
    readonly property var controller: orvaneLib
    property int windowValue: 0
    // false once the editor is taken off the navigation stack: it then takes no answer
    property bool live: true
    // the time editor's recording mode returns at once and waits for no fate
    property bool ignoreOk: false
    property bool saving: false
    property bool failed: false
    // why the last save did not go through ("" when it was not confirmed in time)
    property string refusal: ""
    property int answerTimeout: 15000
    // A save that sends one command per feeder output (the device window's feeder
    // pause): it succeeds only when every one was confirmed, and else says what became
    // of each (FeederPauseFates.js).
    property bool countFates: false
    // the fates of the save's commands taken so far, how many it queued, and what the
    // last counted save said
    property var pauses: []
    property int expected: 0
    property string fateText: ""
    // the fates of the save the device did not take, as the editor took them, each
    // { fate, command, at: when the editor showed it, null before }
    property var unshown: []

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
    // The shell's keeper holds the ids of what they queued as this editor's; the save
    // waits for their fates. Not so for a save whose result another notice says
    // (`toldElsewhere`: the pause of all feeders).
    function call(calls, toldElsewhere) {
        pauses = []
        expected = 0
        fateText = ""
        unshown = []
        var run = function() {
            for (var i = 0; i < calls.length; ++i) {
                if (protocol.failed)
                    return
                var target = calls[i].shell === true ? shell : controller
                target[calls[i].slot].apply(target, calls[i].args)
            }
        }
        if (toldElsewhere === true || ignoreOk) {
            run()
            return
        }
        // a sensor's per-slot command is named so that its slot reads as the sensor's
        var name = shell.popUpAktiv === BackCode.sensorEditor ? "sensor" : "save"
        // (the keeper hands over a fate only once the calls have run)
        var queued = shell.commandFates.give(protocol, name, run)
        if (!failed)
            expected = queued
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
        shell.commandFates.letGo(protocol)
        refusal = code
        saving = false
        failed = true
        // what the editor took of the save it now says (a time-out names none of it)
        if (code !== "")
            unshown = Fates.shownAt(unshown, Glance.now())
        shell.setBusyIndicationMainRunning(false)
        // the controller took the unsaved value into its record when it queued the
        // write: the device's own value replaces it with the next state reply. After a
        // fate the controller reads the device again by itself; a save that had none in
        // time is asked again here, behind whatever waits for the device.
        if (code === "")
            controller.readrefreshDeviceWindow()
    }

    function leave() {
        answerGuard.stop()
        shell.backButtonClicked()
    }

    // The fate of a command of this editor's save while it is shown (the shell's keeper
    // hands over its own ids only, each once).
    function takeFate(fate, command) {
        if (!saving)
            return
        pauses = Fates.taken(pauses, fate.slot, fate.fate, fate.cause)
        unshown = Fates.keptUntilShown(unshown, fate, command)
        answerGuard.restart()
        priv.weigh()
    }

    // Left: what the user could not read here the shell says, once, as a fate that came
    // after the leaving.
    onLiveChanged: {
        if (live)
            return
        answerGuard.stop()
        unshown = Glance.sayUnread(shell.commandFates, protocol, unshown, Glance.now())
    }

    Timer {
        id: answerGuard
        interval: protocol.answerTimeout
        onTriggered: protocol.fail("")
    }

    QtObject {
        id: priv
        property bool returning: false

        // The fates taken so far: a counted save ends once every pause has its fate;
        // any other save ends at the first fate the device did not take, or once
        // every command of it was taken.
        function weigh() {
            var p = protocol.pauses
            if (protocol.countFates) {
                if (!Fates.settled(p, protocol.expected))
                    return
                if (Fates.allConfirmed(p, protocol.expected)) {
                    accept()
                    return
                }
                protocol.fateText = Fates.text(p, AppStyle, AppStyle.validLanguage(AppStyle.language))
                protocol.fail(Fates.failureCode(p))
                return
            }
            var code = Fates.failureCode(p)
            if (code !== "")
                protocol.fail(code)
            else if (Fates.allConfirmed(p, protocol.expected))
                accept()
        }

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
        // The controller refused the text or number of a save: nothing went to the
        // device. (What became of a command that was queued its fate says.)
        function onInputRefused(field, reason) {
            if (protocol.saving && field !== "device")
                protocol.fail(reason)
        }
        function onQmlDelayTimerTimeoutSignal() {
            if (!priv.returning)
                return
            priv.returning = false
            protocol.leave()
        }
    }
}
