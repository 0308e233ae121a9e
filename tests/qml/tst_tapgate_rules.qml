import QtQuick
import QtTest
import "qrc:/shell/TapGateRules.js" as Gate

// The tap gate's rules as a table: which taps close the window's door behind them, and
// which looks count as the same while it waits to open again.
TestCase {
    name: "TapGateRules"

    // a look at the window: the popups shown, the shown screen and the stack's depth,
    // whether the screen of the earlier look is still on the stack, the newest command
    function look(popups, screen, depth, screenLive, command) {
        return { popups: popups, screen: screen, depth: depth, screenLive: screenLive, command: command }
    }

    function test_closesOrStarts_data() {
        return [
            { tag: "nothing changed (a digit, a ring turned)",
              before: look(["editor"], "output", 2, true, 7), after: look(["editor"], "output", 2, true, 7), out: false },
            { tag: "a popup opened (its own buttons are the next decision)",
              before: look([], "output", 2, true, 7), after: look(["notice"], "output", 2, true, 7), out: false },
            { tag: "the popup tapped closed",
              before: look(["notice"], "alarm", 2, true, 7), after: look([], "alarm", 2, true, 7), out: true },
            { tag: "one popup closed, another opened in its place",
              before: look(["choice"], "device", 2, true, 7), after: look(["count"], "device", 2, true, 7), out: true },
            { tag: "a popup under another one closed",
              before: look(["menu", "notice"], "device", 2, true, 7), after: look(["notice"], "device", 2, true, 7),
              out: true },
            { tag: "a command queued, nothing else changed",
              before: look([], "editor", 3, true, 7), after: look([], "editor", 3, true, 8), out: true },
            { tag: "the newest command's id went back (a restarted controller)",
              before: look([], "editor", 3, true, 7), after: look([], "editor", 3, true, 0), out: true },
            { tag: "the shown screen replaced",
              before: look([], "overview", 2, false, 7), after: look([], "device", 2, false, 7), out: true },
            { tag: "the shown screen taken off (back to the one beneath)",
              before: look([], "feeder table", 3, false, 7), after: look([], "output", 2, false, 7), out: true },
            { tag: "a screen pushed over the shown one, which stays",
              before: look([], "overview", 2, true, 7), after: look([], "add device", 3, true, 7), out: false },
            { tag: "deeper, but the screen tapped is gone",
              before: look([], "overview", 2, true, 7), after: look([], "device", 3, false, 7), out: true }
        ]
    }

    function test_closesOrStarts(data) {
        compare(Gate.closesOrStarts(data.before, data.after), data.out)
    }

    function test_same_data() {
        return [
            { tag: "the same", a: look(["a", "b"], "s", 2, true, 3), b: look(["a", "b"], "s", 2, true, 3), out: true },
            { tag: "the same popups in another order",
              a: look(["a", "b"], "s", 2, true, 3), b: look(["b", "a"], "s", 2, true, 3), out: true },
            { tag: "a popup more", a: look(["a"], "s", 2, true, 3), b: look(["a", "b"], "s", 2, true, 3), out: false },
            { tag: "a popup less", a: look(["a", "b"], "s", 2, true, 3), b: look(["a"], "s", 2, true, 3), out: false },
            { tag: "another popup", a: look(["a"], "s", 2, true, 3), b: look(["c"], "s", 2, true, 3), out: false },
            { tag: "another screen", a: look([], "s", 2, true, 3), b: look([], "t", 2, true, 3), out: false },
            { tag: "another depth", a: look([], "s", 2, true, 3), b: look([], "s", 3, true, 3), out: false },
            { tag: "a new command", a: look([], "s", 2, true, 3), b: look([], "s", 2, true, 4), out: false }
        ]
    }

    function test_same(data) {
        compare(Gate.same(data.a, data.b), data.out)
    }
}
