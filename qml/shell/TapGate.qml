import QtQuick
import QtQuick.Controls
import orvane.lib
import "TapGateRules.js" as Rules

// The window's door for taps. It lies over everything the window shows, popups
// included, and watches every press and release without taking them. A tap that closed
// a popup or what lay over the shown screen (an editor, a table), took a screen off the
// stack or queued a change or an action (TapGateRules.closesOrStarts), or that opened a
// screen, a table or editor nested in the shown one or something over it
// (TapGateRules.opens), is the last one the window takes on that spot until it has
// settled: every press within a finger's reach of it (TapGateRules.guardRadius) or on the
// area of what it closed (its rectangle at the tap's press) is taken here, until the
// shell's stack has ended its transitions and the platform's double-tap interval has
// passed, and after that every such press made within the interval after the tap's
// release by the events' own time stamps, however late the window gets it. The window is
// compared with the look at the tap's press once its handlers ran, and again at every
// press and every change of the shown screen through the double-tap interval after its
// release (TapGateRules.guardAfter): whatever order the release, a popup's closing and
// the queued command come in, the second tap of a fast double tap, wherever the finger
// lands it, reaches neither what lay beneath, nor the button that sent the command, nor
// what the new screen shows there. A tap elsewhere is the user's
// next decision (and frees the spot). A read (a page, a refresh) queues no change and
// raises nothing. When the shown screen or what lies over it changes with no tap being
// made (an answer, a time-out) after the user tapped the screen before, the taps that
// follow were aimed at that screen: the whole window takes no tap (popups shown over the
// new screen aside) until it has settled. A popup counts as shown while it is opened or
// opening, not while it closes. Every other press passes through untouched. `raised`
// tells the tests when the window takes every tap again: not while a tap's double tap
// lasts, as the window is looked at again at the next press and may guard its spot then
// (what a tap opens may show only after its release was handled).
//
//   TapGate { window: mainWindow; stack: stackView; controller: orvaneLib }
MouseArea {
    id: gate

    // the shell's window, its navigation stack and its controller
    required property var window
    required property var stack
    required property var controller
    // true while the gate guards a spot (and the areas of what a tap closed) or the
    // whole window, or while the last tap's double tap lasts: the window takes every tap
    // again once it is false
    readonly property bool raised: priv.raised

    // Takes every press from now until the window has settled (near `spot`, a point of
    // the window, or on one of `areas`, rectangles of the window, when a spot is given;
    // else wherever it lands, popups excepted).
    function raise(spot, areas) {
        if (spot === undefined || spot === null)
            priv.whole = true
        else
            priv.guard = { "spot": Qt.point(spot.x, spot.y), "areas": areas === undefined ? [] : areas }
        priv.guardSettled = false
        settle.restart()
    }

    parent: gate.window.contentItem.parent
    anchors.fill: parent
    // above the popups' layer (which lies at 1000001)
    z: 2000000
    acceptedButtons: Qt.AllButtons
    // (the press was looked at by the handler below, which sees it first)
    onPressed: function(mouse) {
        mouse.accepted = priv.swallows(Qt.point(mouse.x, mouse.y))
        // the press's time stamp counts for this press only
        priv.newStamp = 0
    }
    onWheel: function(wheel) { wheel.accepted = priv.whole }

    QtObject {
        id: priv

        readonly property bool raised: whole || (guard !== null && !guardSettled) || lasting
        // the last tap taken is being made, or its double-tap interval has not passed
        // since its release (or the stack still moves)
        property bool lasting: false
        // the shell raised the gate for the whole window
        property bool whole: false
        // the guard of the last tap that closed, started or opened something: { spot: its
        // point of the window, areas: the rectangles of what it closed }, or null
        property var guard: null
        // the window has settled since the guard was raised: the guard takes a press on its
        // spot now only when the press's time stamp says it was made within the double-tap
        // interval (a busy program hands out a quick finger's second press late)
        property bool guardSettled: false
        // the time stamp of the release of the last tap the window saw (taken, or taken
        // by the guard as a further tap of a double tap; ms, 0: none)
        property real lastReleaseStamp: 0
        // how far from the spot a press is part of the same double tap (px)
        readonly property real guardRadius: Rules.guardRadius(Math.max(styleHints.mouseDoubleClickDistance,
                                                                        styleHints.touchDoubleTapDistance))
        // the window's look at the press of the last tap the window took (null: none yet,
        // or a tap elsewhere has been taken since the press the gate took)
        property var first: null
        // when that tap was released (Date.now(); 0: not yet seen), and the time stamps
        // of its press and release events (ms; 0: not seen)
        property real releasedAt: 0
        property real pressStamp: 0
        property real releaseStamp: 0
        // the time stamp of the press being handed out now (ms; 0: none is)
        property real newStamp: 0
        // that tap is being made: pressed, and its handlers have not been seen to run
        property bool tapping: false
        // the shell's shown screen when the window last took a tap, and the one shown now
        property var tappedScreen: null
        property var shownScreen: null
        readonly property var styleHints: Qt.styleHints

        // The screen nested in the shown one (a table or an editor on the shown screen's
        // own stack) that lies under the window's point `at`, or null.
        function nestedScreenAt(at) {
            var top = gate.stack.currentItem
            var found = null
            for (var it = top; it !== null && it !== undefined; ) {
                if (it !== top && it.screenName !== undefined && it.live !== undefined)
                    found = it
                var p = gate.mapToItem(it, at.x, at.y)
                it = it.childAt(p.x, p.y)
            }
            return found
        }

        // The rectangle of the window that `item` covers ({x, y, width, height}), or null.
        function areaOf(item) {
            if (item === null || item === undefined)
                return null
            var r = item.mapToItem(null, 0, 0, item.width, item.height)
            return { "x": r.x, "y": r.y, "width": r.width, "height": r.height }
        }

        // What the window shows now (TapGateRules.js); `at`: the point of a press, whose
        // nested screen and whose areas (the popups', the nested screen's, the shown
        // screen's) are looked at.
        function look(at) {
            var shown = []
            var popupAreas = []
            var layer = gate.Overlay.overlay
            if (layer)
                for (var i = 0; i < layer.children.length; ++i) {
                    var it = layer.children[i]
                    if (PopupStates.shown(it)) {
                        shown[shown.length] = it
                        // a popup's own item (not the shade of a modal one)
                        popupAreas[popupAreas.length] = at && it.header !== undefined ? areaOf(it) : null
                    }
                }
            var tapped = at ? nestedScreenAt(at) : null
            return {
                "popups": shown,
                "popupAreas": popupAreas,
                "screen": gate.stack.currentItem,
                "screenArea": at ? areaOf(gate.stack.currentItem) : null,
                "depth": gate.stack.depth,
                "over": gate.window.popUpAktiv,
                "tapped": tapped,
                "tappedArea": areaOf(tapped),
                "at": at ? Qt.point(at.x, at.y) : null,
                "command": gate.controller.lastChangeId()
            }
        }

        // Whether the press at `p` (a point of the window) is taken here: by the guard of
        // the tap before, as it is now (the window looked at again while the double tap
        // lasts), until the window has settled and after that for a press made within the
        // double-tap interval by the events' own time stamps (Rules.secondTapByStamps: a
        // quick finger's second press, handed out late); or by the whole window's guard,
        // which guards the screens, not a popup shown over them (a notice that came with
        // the new screen takes its taps).
        function swallows(p) {
            lookAgain()
            if (Rules.guarded(guard, p, guardRadius)
                    && (!guardSettled || gate.stack.busy
                        || Rules.secondTapByStamps(lastReleaseStamp, newStamp,
                                                   styleHints.mouseDoubleClickInterval) === true))
                return true
            return whole && !onPopup(p)
        }

        // Whether `p` lies on a popup shown (its own item, not the shade of a modal one).
        function onPopup(p) {
            var layer = gate.Overlay.overlay
            if (!layer)
                return false
            for (var i = 0; i < layer.children.length; ++i) {
                var it = layer.children[i]
                if (PopupStates.shown(it) && it.header !== undefined && it.contains(it.mapFromItem(null, p.x, p.y)))
                    return true
            }
            return false
        }

        // Whether the last tap taken is still the first of a double tap: being made, or
        // released no longer ago than the double-tap interval (or while the stack moves).
        // A busy program hands out a press later than it was made: a press made within the
        // interval by the events' own time stamps counts, whenever it comes.
        function doubleTapLasts() {
            if (first === null)
                return false
            var interval = styleHints.mouseDoubleClickInterval
            var made = releaseStamp > 0 ? releaseStamp : pressStamp
            return releasedAt === 0 || gate.stack.busy || Date.now() - releasedAt < interval
                    || (made > 0 && newStamp >= made && newStamp - made < interval)
        }

        // The window compared with the look at the last tap's press, while the double tap
        // lasts: the gate closes on its spot if it closed, started or opened something,
        // and on the areas of what it closed.
        function lookAgain() {
            if (!doubleTapLasts())
                return
            var now = look(null)
            now.tappedShown = first.tapped === null || (first.tapped.live && first.tapped.visible)
            now.nested = nestedScreenAt(first.at)
            var g = Rules.guardAfter(first, now)
            if (g !== null)
                gate.raise(g.spot, g.areas)
        }

        // The tap being made has ended and its handlers ran.
        function tapEnded() {
            if (!tapping)
                return
            tapping = false
            releasedAt = Date.now()
            lasts.interval = styleHints.mouseDoubleClickInterval
            lasts.restart()
            lookAgain()
        }

        // The shown screen or what lies over it changed: by the tap being made or while its
        // double tap lasts, that tap guards its spot; else no tap made it (an answer, a
        // time-out), and when the user was tapping the screen before, the taps that follow
        // were aimed at it.
        function shownChanged() {
            var before = shownScreen
            shownScreen = gate.stack.currentItem
            if (tapping)
                return
            if (doubleTapLasts())
                lookAgain()
            else if (tappedScreen !== null && tappedScreen === before)
                gate.raise()
        }
    }

    // Sees every press and release passively: the press goes on to what lies beneath.
    // The release reaches the released control after this handler; the window lets go
    // of the handler's passive grab once the control's handlers ran, and the tap is
    // looked at then (or, should that not come, once the event loop runs again; and at
    // the next press in any case).
    PointHandler {
        onActiveChanged: {
            if (active) {
                priv.tapEnded()
                var at = point.scenePosition
                if (priv.swallows(at))
                    return
                // a tap elsewhere ends the double tap: the spot is free again
                if (priv.guard !== null) {
                    priv.guard = null
                    if (!priv.whole)
                        settle.stop()
                }
                priv.first = priv.look(at)
                priv.tappedScreen = gate.stack.currentItem
                priv.releasedAt = 0
                priv.pressStamp = priv.newStamp
                priv.releaseStamp = 0
                priv.tapping = true
                priv.lasting = true
                lasts.stop()
            } else if (priv.tapping) {
                Qt.callLater(priv.tapEnded) // qmllint disable type
            }
        }
        // (the passive grab of a press comes before the handler becomes active)
        onGrabChanged: function(transition, point) {
            if (transition === PointerDevice.GrabPassive) {
                priv.newStamp = point.timestamp
            } else if (transition === PointerDevice.UngrabPassive && !active) {
                priv.lastReleaseStamp = point.timestamp
                if (priv.tapping)
                    priv.releaseStamp = point.timestamp
                priv.tapEnded()
            }
        }
    }

    Connections {
        target: gate.stack
        function onCurrentItemChanged() { priv.shownChanged() }
    }
    Connections {
        target: gate.window
        function onPopUpAktivChanged() { priv.shownChanged() }
    }

    // The last tap's double tap has passed a whole interval after its release by the
    // clock doubleTapLasts() reads (a timer may fire a little early), once the stack has
    // ended its transitions (looked at again a frame later while it moves).
    Timer {
        id: lasts

        // (the tests count its wake-ups)
        objectName: "doubleTapLasts"
        onTriggered: {
            var left = priv.styleHints.mouseDoubleClickInterval - (Date.now() - priv.releasedAt)
            if (gate.stack.busy || left > 0) {
                interval = left > 0 ? left + 1 : 16
                restart()
            } else {
                priv.lasting = false
            }
        }
    }

    // The window has settled when its stack has ended its transitions and a whole
    // interval has passed; while the stack moves, the interval starts again.
    Timer {
        id: settle

        interval: priv.styleHints.mouseDoubleClickInterval
        onTriggered: {
            if (gate.stack.busy) {
                restart()
            } else {
                priv.whole = false
                priv.guardSettled = true
            }
        }
    }
}
