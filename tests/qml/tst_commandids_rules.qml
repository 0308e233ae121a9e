import QtQuick
import QtTest
import "qrc:/shell/CommandIds.js" as CommandIds

// A screen owns the commands its own call queued, by their ids, and takes only their
// fates: the ids between the controller's newest id before and after the call.
TestCase {
    name: "CommandIdsRules"

    function test_ownedIds_data() {
        return [
            // one call that queued one command, and one that queued two (a feeder pause
            // of two feeders): each id carries the screen's name of its command
            { tag: "one command", before: 4, after: 5, asks: [4, 5, 6], names: ["", "pump", ""] },
            { tag: "two commands", before: 7, after: 9, asks: [7, 8, 9, 10], names: ["", "pump", "pump", ""] },
            // a call that queued nothing (no device to send to) owns nothing
            { tag: "nothing queued", before: 3, after: 3, asks: [3, 4], names: ["", ""] },
            // the ids come from the controller as numbers (doubles in QML)
            { tag: "ids as doubles", before: 11.0, after: 12.0, asks: [12.0, 12], names: ["pump", "pump"] }
        ]
    }

    function test_ownedIds(data) {
        var owned = CommandIds.own({}, data.before, data.after, "pump")
        for (var i = 0; i < data.asks.length; ++i) {
            compare(CommandIds.owns(owned, data.asks[i]), data.names[i] !== "", "owns " + data.asks[i])
            compare(CommandIds.nameOf(owned, data.asks[i]), data.names[i], "name of " + data.asks[i])
        }
    }

    // Commands of several calls are told apart; a fate releases its command only, and a
    // screen sees whether a command of a name still waits for its fate.
    function test_releaseAndWaiting() {
        var owned = CommandIds.own({}, 1, 2, "beltRun")
        owned = CommandIds.own(owned, 2, 3, "beltStop")
        compare(CommandIds.nameOf(owned, 2), "beltRun")
        compare(CommandIds.nameOf(owned, 3), "beltStop")
        verify(CommandIds.waiting(owned, "beltRun"))
        var after = CommandIds.release(owned, 2)
        verify(!CommandIds.owns(after, 2))
        verify(!CommandIds.waiting(after, "beltRun"))
        verify(CommandIds.waiting(after, "beltStop"))
        // the owned map itself is left as it was
        verify(CommandIds.owns(owned, 2))
        // releasing an id that is not owned changes nothing
        compare(Object.keys(CommandIds.release(after, 17)), Object.keys(after))
    }
    // The ids keep the screen that queued them: a screen sees only its own commands
    // waiting, and a screen that has said what became of its commands lets them go.
    function test_owners() {
        var owned = CommandIds.own({}, 1, 3, "save", "7", "TextEditor.qml")
        owned = CommandIds.own(owned, 3, 4, "save", "8", "EditorTumbler.qml")
        compare(CommandIds.ownerOf(owned, 2), "7")
        compare(CommandIds.screenOf(owned, 2), "TextEditor.qml")
        compare(CommandIds.ownerOf(owned, 4), "8")
        compare(CommandIds.ownerOf(owned, 5), "")
        verify(CommandIds.waiting(owned, "save", "7"))
        verify(!CommandIds.waiting(owned, "pump", "7"))
        verify(CommandIds.ownsAny(owned, "8"))
        // the ids a screen drops when it drops its own commands, and no other screen's
        compare(CommandIds.idsOf(owned, "7"), [2, 3])
        compare(CommandIds.idsOf(owned, "8"), [4])
        compare(CommandIds.idsOf(owned, "9"), [])
        var rest = CommandIds.releaseOwner(owned, "7")
        compare(Object.keys(rest), ["4"])
        verify(!CommandIds.waiting(rest, "save", "7"))
        verify(CommandIds.waiting(rest, "save", "8"))
        verify(!CommandIds.ownsAny(CommandIds.release(rest, 4), "8"))
    }

    // Who says a fate: nobody for a command the user did not give here; the screen while
    // it is shown, whatever the fate (it says it as it always did); the shell once the
    // screen was left, unless the device took the command.
    function test_route_data() {
        return [
            { tag: "not owned", id: 9, shown: true, fate: "refused", to: "" },
            { tag: "not owned, screen left", id: 9, shown: false, fate: "refused", to: "" },
            { tag: "shown, taken", id: 2, shown: true, fate: "accepted", to: "screen" },
            { tag: "shown, refused", id: 2, shown: true, fate: "refused", to: "screen" },
            { tag: "left, taken", id: 2, shown: false, fate: "accepted", to: "" },
            { tag: "left, refused", id: 2, shown: false, fate: "refused", to: "shell" },
            { tag: "left, not sent", id: 2, shown: false, fate: "notSent", to: "shell" },
            { tag: "left, unanswered", id: 2, shown: false, fate: "unanswered", to: "shell" }
        ]
    }

    function test_route(data) {
        var owned = CommandIds.own({}, 1, 2, "pump", "1", "QuellmoorFilterControlButtons.qml")
        compare(CommandIds.route(owned, data.id, data.shown, data.fate), data.to)
    }

    // The default shell's notice of a fate whose screen was left: the device, then the
    // words every screen uses for that fate, in the language asked for.
    function test_shellText_data() {
        return [
            { tag: "refused", fate: "refused", device: "Teich 2", language: 0,
              text: "Teich 2:\nDie Steuerung hat den Befehl abgelehnt." },
            { tag: "not sent", fate: "notSent", device: "Teich 2", language: 1,
              text: "Teich 2:\nNot sent: the device does not answer." },
            { tag: "unanswered", fate: "unanswered", device: "Pond", language: 1,
              text: "Pond:\nSent, but not confirmed: the device does not answer. The command may have been "
                    + "carried out \u2013 please check the state before repeating it." },
            { tag: "no device name", fate: "refused", device: "", language: 1, text: "The device refused the command." },
            { tag: "taken", fate: "accepted", device: "Teich 2", language: 0, text: "" },
            // "$ROOK$" is a refusal: the controller says so in the fate, with its cause
            { tag: "refused, the device", fate: "refused", cause: "device", device: "Teich 2", language: 0,
              text: "Teich 2:\nDie Steuerung hat den Befehl abgelehnt." },
            { tag: "refused, the PIN", fate: "refused", cause: "pin", device: "Teich 2", language: 0,
              text: "Teich 2:\nPIN-Fehler" },
            { tag: "not sent, the device did not answer", fate: "notSent", cause: "device", device: "Teich 2",
              language: 0, text: "Teich 2:\nNicht gesendet: die Steuerung antwortet nicht." },
            // dropped by the user's own step: said so, and each line names its output
            { tag: "not sent, another device opened", fate: "notSent", cause: "userStep", slot: 1, kind: "action",
              device: "Teich 2", language: 0,
              text: "Teich 2, Ausgang 2:\nNicht gesendet: durch Ihren letzten Schritt verworfen, bevor er an der Reihe war." },
            { tag: "not sent, the device removed", fate: "notSent", cause: "removed", slot: 5, kind: "action",
              device: "Pond", language: 1,
              text: "Pond, Output 6:\nNot sent: dropped by your last step before its turn came." },
            { tag: "a sensor's action", fate: "refused", cause: "device", slot: 2, kind: "action", command: "sensor",
              device: "Pond", language: 1, text: "Pond, Sensor 3:\nThe device refused the command." },
            { tag: "a write names no slot", fate: "unanswered", cause: "device", slot: -1, kind: "write",
              device: "Pond", language: 1,
              text: "Pond:\nSent, but not confirmed: the device does not answer. The command may have been "
                    + "carried out \u2013 please check the state before repeating it." }
        ]
    }

    function test_shellText(data) {
        var fate = { id: 3, fate: data.fate, deviceName: data.device, slot: data.slot === undefined ? -1 : data.slot,
                     kind: data.kind === undefined ? "write" : data.kind }
        if (data.cause !== undefined)
            fate.cause = data.cause
        compare(CommandIds.shellText(fate, data.language, data.command === undefined ? "save" : data.command),
                data.text)
    }

    // The fate's word and cause give one refusal code each; the word alone (a fate
    // without a cause) keeps its meaning.
    function test_refusalCode_data() {
        return [
            { tag: "accepted", fate: "accepted", cause: "", code: "" },
            { tag: "refused by the device", fate: "refused", cause: "device", code: "deviceRefused" },
            { tag: "refused, the PIN", fate: "refused", cause: "pin", code: "pinRefused" },
            { tag: "unanswered", fate: "unanswered", cause: "device", code: "sentUnanswered" },
            { tag: "not sent, the device", fate: "notSent", cause: "device", code: "notDelivered" },
            { tag: "not sent, the user's step", fate: "notSent", cause: "userStep", code: "notSentByStep" },
            { tag: "not sent, removed", fate: "notSent", cause: "removed", code: "notSentByStep" },
            { tag: "not sent, no cause", fate: "notSent", code: "notDelivered" },
            { tag: "refused, no cause", fate: "refused", code: "deviceRefused" }
        ]
    }

    function test_refusalCode(data) {
        var fate = { id: 1, fate: data.fate }
        if (data.cause !== undefined)
            fate.cause = data.cause
        compare(CommandIds.refusalCode(fate), data.code)
        compare(CommandIds.refusalCode(data.fate, data.cause), data.code)
    }
}
