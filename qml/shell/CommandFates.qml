import QtQuick
import "CommandIds.js" as CommandIds

// The shell's one keeper of the commands the user's taps queued, and of what became of
// each. A screen hands it the call that queues its command:
//
//   mainWindow.commandFates.give(screen, "pump", function() { orvaneLib.on_...() })
//
// While the screen is shown (its `live` is true), the fate of each of its commands goes
// to it, as screen.takeFate(fate, command), and the screen says it as it always did. A
// screen that says some fates only (the device window: not a refusal while a detail
// screen lies over its list) tells which by a function says(fate) instead.
// Once the screen was left, a fate the device did not take (refused, not sent, sent and
// not answered) is said by the shell instead, through `leftFate`. Each fate is passed
// on once: the id is let go when its fate comes.
Item {
    id: keeper

    property var controller: null

    // The fate of a command of the screen `screenName` ("" when it was not told) that
    // was left before the fate came, one the device did not take: the shell says it.
    signal leftFate(var fate, string screenName, string command)

    // Runs `send`, which queues commands for `screen`, and keeps their ids as the
    // screen's, each named `command`. Returns how many were queued.
    function give(screen, command, send) {
        var before = controller.lastCommandId()
        send()
        var after = controller.lastCommandId()
        if (after <= before)
            return 0
        var name = screen && screen.screenName !== undefined ? String(screen.screenName) : ""
        priv.owned = CommandIds.own(priv.owned, before, after, command, priv.keyOf(screen), name)
        return after - before
    }

    // A fate `screen` took while it was shown, named `command`, which its user had no
    // time to read there before leaving it: the shell says it as one that came after.
    function sayLeft(screen, fate, command) {
        var name = screen && screen.screenName !== undefined ? String(screen.screenName) : ""
        keeper.leftFate(fate, name, String(command))
    }

    // Whether a command of `screen` named `command` still waits for its fate.
    function waiting(screen, command) {
        var key = priv.knownKey(screen)
        return key !== "" && CommandIds.waiting(priv.owned, command, key)
    }

    // Whether any command of `screen` still waits for its fate.
    function waitingAny(screen) {
        var key = priv.knownKey(screen)
        return key !== "" && CommandIds.ownsAny(priv.owned, key)
    }

    // Drops the commands of `screen` still queued (each one's fate comes as not sent);
    // the commands of every other screen and device stay.
    function dropOwn(screen) {
        var key = priv.knownKey(screen)
        if (key !== "")
            controller.clearCommands(CommandIds.idsOf(priv.owned, key))
    }

    // The screen has said what became of its commands (a time-out of its own, say): the
    // shell says nothing more of those still waiting.
    function letGo(screen) {
        var key = priv.knownKey(screen)
        if (key === "")
            return
        priv.owned = CommandIds.releaseOwner(priv.owned, key)
        priv.forget(key)
    }

    // The fate of a command (orvaneLib.commandFate): passed on to its screen or said by
    // the shell, once; a fate of a command nobody gave here is nobody's. A fate the
    // user's own step brought about (back cut the job on the wire, another screen
    // emptied the queue) comes while that step still runs: it is routed once the step
    // is done, so a screen the step leaves is no longer taken for shown.
    function take(fate) {
        priv.pending = priv.pending.concat([fate])
        Qt.callLater(priv.flush) // qmllint disable type
    }

    function route(fate) {
        if (!CommandIds.owns(priv.owned, fate.id))
            return
        var command = CommandIds.nameOf(priv.owned, fate.id)
        var key = CommandIds.ownerOf(priv.owned, fate.id)
        var file = CommandIds.screenOf(priv.owned, fate.id)
        var screen = priv.screenOf(key)
        var shown = screen !== null
                && (typeof screen.says === "function" ? screen.says(fate) === true : screen.live === true)
        var where = CommandIds.route(priv.owned, fate.id, shown, fate.fate)
        priv.owned = CommandIds.release(priv.owned, fate.id)
        if (!CommandIds.ownsAny(priv.owned, key))
            priv.forget(key)
        if (where === "screen" && typeof screen.takeFate === "function")
            screen.takeFate(fate, command)
        else if (where === "shell")
            keeper.leftFate(fate, file, command)
    }

    visible: false

    QtObject {
        id: priv

        // id -> { command, owner, screen } (CommandIds)
        property var owned: ({})
        // the screens that have commands waiting, and their keys (a number each)
        property var screens: []
        property var keys: []
        property int nextKey: 1
        // fates taken and not routed yet, in the order they came
        property var pending: []

        function flush() {
            var fates = pending
            pending = []
            for (var i = 0; i < fates.length; ++i)
                keeper.route(fates[i])
        }

        function knownKey(screen) {
            var at = screens.indexOf(screen)
            return at < 0 ? "" : String(keys[at])
        }
        function keyOf(screen) {
            var known = knownKey(screen)
            if (known !== "")
                return known
            screens = screens.concat([screen])
            keys = keys.concat([nextKey])
            ++nextKey
            return String(keys[keys.length - 1])
        }
        // The screen of `key`; null once it is gone.
        function screenOf(key) {
            var at = keys.indexOf(Number(key))
            if (at < 0)
                return null
            var screen = screens[at]
            return screen === undefined || screen === null ? null : screen
        }
        function forget(key) {
            var at = keys.indexOf(Number(key))
            if (at < 0)
                return
            screens = screens.slice(0, at).concat(screens.slice(at + 1))
            keys = keys.slice(0, at).concat(keys.slice(at + 1))
        }
    }

    Connections {
        target: keeper.controller

        function onCommandFate(fate) {
            keeper.take(fate)
        }
    }
}
