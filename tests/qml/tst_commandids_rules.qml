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
}
