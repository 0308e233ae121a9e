import QtQuick
import QtQuick.Controls
import QtTest
import orvane.lib
import "qrc:/shell/TapGateRules.js" as Gate
import "qrc:/shell/BackCodes.js" as BackCode

// The tap gate's rules as a table: which taps close the window's door behind them.
TestCase {
    name: "TapGateRules"
    when: windowShown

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

    // a look at a press with the areas of what is shown (rectangles of the window)
    function pressLook(popups, popupAreas, depth, over, screen, tapped, tappedArea) {
        var l = look(popups, depth, over, 7, screen, tapped)
        l.popupAreas = popupAreas
        l.tappedArea = tappedArea === undefined ? null : tappedArea
        l.screenArea = { x: 0, y: 100, width: 480, height: 600 }
        return l
    }

    function test_opens_data() {
        return [
            { tag: "nothing changed (a digit, a ring turned)",
              before: look(["picker"], 2, BackCode.outputEditor, 7), after: look(["picker"], 2, BackCode.outputEditor, 7),
              out: false },
            { tag: "a command queued only", before: look([], 2, BackCode.none, 7), after: look([], 2, BackCode.none, 8),
              out: false },
            { tag: "a screen pushed on top",
              before: look([], 2, BackCode.none, 7), after: look([], 3, BackCode.none, 7), out: true },
            { tag: "the shown screen replaced by the next one (Filter Info, a device row)",
              before: look([], 2, BackCode.none, 7, "status"), after: look([], 2, BackCode.none, 7, "history"),
              out: true },
            { tag: "an editor laid over the screen",
              before: look([], 2, BackCode.none, 7), after: look([], 2, BackCode.outputEditor, 7), out: true },
            { tag: "a popup opened over the screen",
              before: look([], 2, BackCode.none, 7), after: look(["menu"], 2, BackCode.popup, 7), out: true },
            { tag: "a popup opened without a back code (a dialog of the screen)",
              before: look([], 2, BackCode.none, 7), after: look(["dialog"], 2, BackCode.none, 7), out: true },
            { tag: "what lay over the screen closed (opens nothing)",
              before: look([], 2, BackCode.outputEditor, 7), after: look([], 2, BackCode.none, 7), out: false },
            { tag: "a popup closed (opens nothing)",
              before: look(["notice"], 2, BackCode.popup, 7), after: look([], 2, BackCode.popup, 7), out: false },
            { tag: "a table nested in the screen opened under the tap",
              before: look([], 2, BackCode.none, 7), after: (function () {
                  var l = look([], 2, BackCode.none, 7); l.nested = "timer table"; return l })(), out: true },
            { tag: "the nested table tapped still under the tap (a field)",
              before: look([], 2, BackCode.none, 7, "output", "timer table"), after: (function () {
                  var l = look([], 2, BackCode.none, 7, "output", true); l.nested = "timer table"; return l })(),
              out: false },
            { tag: "an editor nested in place of the table tapped (a row of it)",
              before: look([], 2, BackCode.none, 7, "output", "timer table"), after: (function () {
                  var l = look([], 2, BackCode.none, 7, "output", true); l.nested = "time editor"; return l })(),
              out: true }
        ]
    }

    function test_opens(data) {
        compare(Gate.opens(data.before, data.after), data.out)
    }

    readonly property var noticeArea: ({ x: 40, y: 300, width: 400, height: 200 })
    readonly property var tableArea: ({ x: 0, y: 150, width: 480, height: 500 })

    function test_closedAreas_data() {
        return [
            { tag: "nothing closed (a command queued)",
              before: pressLook([], [], 2, BackCode.none), after: look([], 2, BackCode.none, 8), out: [] },
            { tag: "the notice closed: its rectangle at the press",
              before: pressLook(["shade", "notice"], [null, noticeArea], 2, BackCode.popup),
              after: look([], 2, BackCode.none, 7), out: [noticeArea] },
            { tag: "the popup beneath stays, the one on top closed",
              before: pressLook(["menu", "notice"], [tableArea, noticeArea], 2, BackCode.popup),
              after: look(["menu"], 2, BackCode.popup, 7), out: [noticeArea] },
            { tag: "the nested table tapped left by its own button",
              before: pressLook([], [], 2, BackCode.none, "output", "feeder table", tableArea),
              after: look([], 2, BackCode.none, 7, "output again", false), out: [tableArea] },
            { tag: "an editor on top of the stack taken off: the screen's rectangle",
              before: pressLook([], [], 3, BackCode.none), after: look([], 2, BackCode.none, 7),
              out: [{ x: 0, y: 100, width: 480, height: 600 }] },
            { tag: "an editor shown as the screen, replaced by the screen it came from",
              before: pressLook([], [], 2, BackCode.deviceWindowEditor, "time editor"),
              after: look([], 2, BackCode.none, 7, "device window"), out: [{ x: 0, y: 100, width: 480, height: 600 }] },
            { tag: "a screen replaced with nothing over it (a row opens a device): nothing closed",
              before: pressLook([], [], 2, BackCode.none, "overview"), after: look([], 2, BackCode.none, 7, "device"),
              out: [] }
        ]
    }

    function test_closedAreas(data) {
        compare(JSON.stringify(Gate.closedAreas(data.before, data.after)), JSON.stringify(data.out))
    }

    // The guard a tap leaves, judged from the look at its press against the window as it
    // is at a later look (its release, or the next press before the release was looked
    // at): whatever came in between counts, in any order.
    function test_guardAfter_data() {
        var spot = { x: 40, y: 695 }
        function at(l) { l.at = spot; return l }
        var picker = { x: 0, y: 2, width: 480, height: 720 }
        return [
            { tag: "nothing came yet (the press looked at before the picker closed)",
              first: at(pressLook(["picker"], [picker], 3, BackCode.outputEditor)),
              now: look(["picker"], 3, BackCode.outputEditor, 7), out: null },
            { tag: "the picker closed, its write not yet queued",
              first: at(pressLook(["picker"], [picker], 3, BackCode.outputEditor)),
              now: look([], 3, BackCode.outputEditor, 7), out: { spot: spot, areas: [picker] } },
            { tag: "the write queued, the picker still closing (shown no more)",
              first: at(pressLook(["picker"], [picker], 3, BackCode.outputEditor)),
              now: look([], 3, BackCode.outputEditor, 8), out: { spot: spot, areas: [picker] } },
            { tag: "the write queued, the picker still shown",
              first: at(pressLook(["picker"], [picker], 3, BackCode.outputEditor)),
              now: look(["picker"], 3, BackCode.outputEditor, 8), out: { spot: spot, areas: [] } },
            { tag: "a screen opened: its spot only",
              first: at(pressLook([], [], 2, BackCode.none)), now: look([], 3, BackCode.none, 7),
              out: { spot: spot, areas: [] } },
            { tag: "no look at a press", first: null, now: look([], 3, BackCode.none, 7), out: null }
        ]
    }

    function test_guardAfter(data) {
        compare(JSON.stringify(Gate.guardAfter(data.first, data.now)), JSON.stringify(data.out))
    }

    // A popup whose style animates its entry and exit: shown while it opens and while
    // it is open, no longer once it closes, though its item stays visible through the
    // exit.
    Popup {
        id: fading
        width: 100
        height: 100
        enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 } }
        exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 300 } }
    }

    function test_closingPopupIsNotShown() {
        var item = fading.contentItem.parent
        verify(!PopupStates.shown(item))
        fading.open()
        verify(!fading.opened)
        verify(PopupStates.shown(item), "opening")
        tryCompare(fading, "opened", true)
        verify(PopupStates.shown(item), "open")
        fading.close()
        verify(item.visible)
        verify(!PopupStates.shown(item), "closing")
        tryCompare(item, "visible", false)
        verify(!PopupStates.shown(item), "closed")
    }

    function test_guardRadius() {
        compare(Gate.guardRadius(10), 48)
        compare(Gate.guardRadius(0), 48)
        compare(Gate.guardRadius(100), 100)
    }

    // A guard after a tap at (100, 400) that closed a notice lying at x 40..440, y 300..500.
    function test_guarded_data() {
        var spot = { x: 100, y: 400 }
        var withNotice = { spot: spot, areas: [noticeArea] }
        var spotOnly = { spot: spot, areas: [] }
        return [
            { tag: "no guard", guard: null, p: { x: 100, y: 400 }, out: false },
            { tag: "the same point", guard: spotOnly, p: { x: 100, y: 400 }, out: true },
            { tag: "12 px beside it", guard: spotOnly, p: { x: 88, y: 400 }, out: true },
            { tag: "24 px below it", guard: spotOnly, p: { x: 100, y: 424 }, out: true },
            { tag: "a finger's width away, inclusive", guard: spotOnly, p: { x: 52, y: 400 }, out: true },
            { tag: "a finger's width aslant", guard: spotOnly, p: { x: 133, y: 434 }, out: true },
            { tag: "just beyond a finger's width", guard: spotOnly, p: { x: 100, y: 449 }, out: false },
            { tag: "far away, spot only", guard: spotOnly, p: { x: 400, y: 460 }, out: false },
            { tag: "far from the spot, on the closed notice", guard: withNotice, p: { x: 400, y: 460 }, out: true },
            { tag: "on the notice's corner", guard: withNotice, p: { x: 440, y: 500 }, out: true },
            { tag: "just outside the notice, beyond the radius", guard: withNotice, p: { x: 441, y: 500 }, out: false },
            { tag: "outside the notice, within the radius of a spot near its edge",
              guard: { spot: { x: 100, y: 310 }, areas: [noticeArea] }, p: { x: 100, y: 264 }, out: true },
            { tag: "outside the notice, just beyond the radius of a spot near its edge",
              guard: { spot: { x: 100, y: 310 }, areas: [noticeArea] }, p: { x: 100, y: 261 }, out: false },
            { tag: "elsewhere in the window", guard: withNotice, p: { x: 200, y: 700 }, out: false }
        ]
    }

    function test_guarded(data) {
        compare(Gate.guarded(data.guard, data.p, 48), data.out)
    }

    // Whether a press is the second tap of a double tap, by the events' own time stamps
    // (ms) and the platform's interval of 400 ms counted from the first tap's release,
    // whenever the window handles either event.
    function test_secondTapByStamps_data() {
        return [
            { tag: "150 ms after the release", release: 5000, press: 5150, out: true },
            { tag: "350 ms after", release: 5000, press: 5350, out: true },
            { tag: "390 ms after", release: 5000, press: 5390, out: true },
            { tag: "the last millisecond of the interval", release: 5000, press: 5399, out: true },
            { tag: "a whole interval after: the next decision", release: 5000, press: 5400, out: false },
            { tag: "a deliberate tap 600 ms after", release: 5000, press: 5600, out: false },
            { tag: "in the same millisecond as the release", release: 5000, press: 5000, out: true },
            { tag: "no release seen", release: 0, press: 5150, out: null },
            { tag: "a press without a time stamp", release: 5000, press: 0, out: null },
            { tag: "a press stamped before the release (another clock)", release: 5000, press: 4900, out: null }
        ]
    }

    function test_secondTapByStamps(data) {
        compare(Gate.secondTapByStamps(data.release, data.press, 400), data.out)
    }
}
