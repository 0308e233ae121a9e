import QtQuick
import QtTest
import "qrc:/shell/TapGateRules.js" as Gate
import "qrc:/shell/BackCodes.js" as BackCode

// The tap gate's rules as a table: which taps close the window's door behind them.
TestCase {
    name: "TapGateRules"

    // a look at the window: the popups shown, the shown screen and the stack's depth,
    // the back code (what lies over the shown screen), the newest command; at a press the
    // nested screen tapped, after the tap whether it is still shown
    function look(popups, depth, over, command, screen, tapped) {
        return { popups: popups, screen: screen === undefined ? "output" : screen, depth: depth, over: over,
                 command: command, tapped: tapped === undefined ? null : tapped, tappedShown: tapped !== false }
    }

    function test_closesOrStarts_data() {
        return [
            { tag: "nothing changed (a digit, a ring turned)",
              before: look(["picker"], 2, BackCode.outputEditor, 7), after: look(["picker"], 2, BackCode.outputEditor, 7),
              out: false },
            { tag: "a popup opened (its own buttons are the next decision)",
              before: look([], 2, BackCode.none, 7), after: look(["notice"], 2, BackCode.popup, 7), out: false },
            { tag: "an editor opened over the screen",
              before: look([], 2, BackCode.none, 7), after: look([], 2, BackCode.outputEditor, 7), out: false },
            { tag: "a screen replaced by the next one (a row opens a device)",
              before: look([], 2, BackCode.none, 7, "overview"), after: look([], 2, BackCode.none, 7, "device"),
              out: false },
            { tag: "a screen pushed on top",
              before: look([], 2, BackCode.none, 7), after: look([], 3, BackCode.none, 7), out: false },
            { tag: "the popup tapped closed",
              before: look(["notice"], 2, BackCode.none, 7), after: look([], 2, BackCode.none, 7), out: true },
            { tag: "one popup closed, another opened in its place",
              before: look(["choice"], 2, BackCode.popup, 7), after: look(["count"], 2, BackCode.popup, 7), out: true },
            { tag: "a popup under another one closed",
              before: look(["menu", "notice"], 2, BackCode.popup, 7), after: look(["notice"], 2, BackCode.popup, 7),
              out: true },
            { tag: "what lay over the screen closed (a table, an editor left by back)",
              before: look([], 2, BackCode.outputEditor, 7), after: look([], 2, BackCode.none, 7), out: true },
            { tag: "the screen beneath an editor rebuilt (the back code still waits for its data)",
              before: look([], 2, BackCode.outputEditor, 7, "output"),
              after: look([], 2, BackCode.outputEditor, 7, "output again"), out: true },
            { tag: "the table nested in the screen tapped, and gone with it (left by its own button)",
              before: look([], 2, BackCode.none, 7, "output", "feeder table"),
              after: look([], 2, BackCode.none, 7, "output again", false), out: true },
            { tag: "the table nested in the screen tapped, and still shown (a field, a digit)",
              before: look([], 2, BackCode.none, 7, "output", "feeder table"),
              after: look([], 2, BackCode.none, 7, "output", true), out: false },
            { tag: "a screen pushed on top taken off",
              before: look([], 3, BackCode.none, 7), after: look([], 2, BackCode.none, 7), out: true },
            { tag: "a command queued, nothing else changed",
              before: look([], 3, BackCode.outputEditor, 7), after: look([], 3, BackCode.outputEditor, 8), out: true },
            { tag: "the newest command's id went back (a restarted controller)",
              before: look([], 3, BackCode.none, 7), after: look([], 3, BackCode.none, 0), out: true }
        ]
    }

    function test_closesOrStarts(data) {
        compare(Gate.closesOrStarts(data.before, data.after), data.out)
    }

    function test_sameSpot_data() {
        return [
            { tag: "the same point", spot: { x: 100, y: 200 }, p: { x: 100, y: 200 }, out: true },
            { tag: "a finger's drift within the distance", spot: { x: 100, y: 200 }, p: { x: 106, y: 192 }, out: true },
            { tag: "just at the distance", spot: { x: 100, y: 200 }, p: { x: 110, y: 200 }, out: true },
            { tag: "beyond it (another control)", spot: { x: 100, y: 200 }, p: { x: 100, y: 211 }, out: false },
            { tag: "far away", spot: { x: 100, y: 200 }, p: { x: 400, y: 700 }, out: false },
            { tag: "the whole window guarded", spot: null, p: { x: 400, y: 700 }, out: true }
        ]
    }

    function test_sameSpot(data) {
        compare(Gate.sameSpot(data.spot, data.p, 10), data.out)
    }
}
