import QtQuick
import QtQuick.Controls
import "TapGateRules.js" as Rules

// The window's door for taps. It lies over everything the window shows, popups
// included, and watches every press and release without taking them. A tap that closed
// a popup or what lay over the shown screen (an editor, a table), took a screen off the
// stack or queued a command (TapGateRules.closesOrStarts), or that opened a screen, a
// table or editor nested in the shown one or something over it (TapGateRules.opens), is
// the last one the window takes on that spot until it has settled: from its release
// every press within a finger's reach of it (TapGateRules.guardRadius) or on the area of
// what it closed (its rectangle at the tap's press) is taken here, until the shell's
// stack has ended its transitions and the platform's double-tap interval has passed. So
// the second tap of a fast double tap, wherever the finger lands it, reaches neither
// what lay beneath, nor the button that sent the command, nor what the new screen shows
// there; a tap elsewhere is the user's next decision (and frees the spot). Every other
// press passes through untouched. A shell raises it itself for the whole window where a
// change of its own asks for it (`raise()`); `raised` tells the tests when the window
// takes every tap again.
//
//   TapGate { window: mainWindow; stack: stackView; controller: orvaneLib }
MouseArea {
    id: gate

    // the shell's window, its navigation stack and its controller
    required property var window
    required property var stack
    required property var controller
    // true while the gate guards a spot (and the areas of what a tap closed) or the
    // whole window: the window takes every tap again once it is false
    readonly property bool raised: priv.raised

    // Takes every press from now until the window has settled (near `spot`, a point of
    // the window, or on one of `areas`, rectangles of the window, when a spot is given;
    // else wherever it lands, popups excepted).
    function raise(spot, areas) {
        if (spot === undefined || spot === null)
            priv.whole = true
        else
            priv.guard = { "spot": Qt.point(spot.x, spot.y), "areas": areas === undefined ? [] : areas }
        settle.restart()
    }

    // The shell replaced its shown screen. A tap being made did it: that tap guards its
    // own spot once its handlers ran (an opening tap), and a tap elsewhere is the user's
    // next decision. Otherwise (an answer, a time-out) the user's taps were aimed at the
    // screen before: the whole window takes no tap until it has settled.
    function screenChanged() {
        if (priv.pressLook === null)
            raise()
    }

    parent: gate.window.contentItem.parent
    anchors.fill: parent
    // above the popups' layer (which lies at 1000001)
    z: 2000000
    acceptedButtons: Qt.AllButtons
    // (the press was looked at by the handler below, which sees it first)
    onPressed: function(mouse) { mouse.accepted = priv.swallows(Qt.point(mouse.x, mouse.y)) }
    onWheel: function(wheel) { wheel.accepted = priv.whole }

    QtObject {
        id: priv

        readonly property bool raised: whole || guard !== null
        // the shell raised the gate for the whole window
        property bool whole: false
        // the guard of the last tap that closed, started or opened something: { spot: its
        // point of the window, areas: the rectangles of what it closed }, or null
        property var guard: null
        // how far from the spot a press is part of the same double tap (px)
        readonly property real guardRadius: Rules.guardRadius(Math.max(styleHints.mouseDoubleClickDistance,
                                                                        styleHints.touchDoubleTapDistance))
        // the window's look at the press of the tap being made (null: none, or the press
        // was taken here)
        property var pressLook: null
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
            var popups = []
            var popupAreas = []
            var layer = gate.Overlay.overlay
            if (layer)
                for (var i = 0; i < layer.children.length; ++i) {
                    var it = layer.children[i]
                    if (it.visible) {
                        popups.push(it)
                        // a popup's own item (not the shade of a modal one)
                        popupAreas.push(at && it.header !== undefined ? areaOf(it) : null)
                    }
                }
            var tapped = at ? nestedScreenAt(at) : null
            return {
                "popups": popups,
                "popupAreas": popupAreas,
                "screen": gate.stack.currentItem,
                "screenArea": at ? areaOf(gate.stack.currentItem) : null,
                "depth": gate.stack.depth,
                "over": gate.window.popUpAktiv,
                "tapped": tapped,
                "tappedArea": areaOf(tapped),
                "at": at ? Qt.point(at.x, at.y) : null,
                "command": gate.controller.lastCommandId()
            }
        }

        // Whether the press at `p` (a point of the window) is taken here. The shell's own
        // raise guards its screens, not a popup shown over them (a notice that came with
        // the new screen takes its taps).
        function swallows(p) {
            if (Rules.guarded(guard, p, guardRadius))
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
                if (it.visible && it.header !== undefined && it.contains(it.mapFromItem(null, p.x, p.y)))
                    return true
            }
            return false
        }

        // The tap whose press was looked at has ended and its handlers ran: the gate
        // closes on its spot if it closed, started or opened something, and on the areas
        // of what it closed.
        function checkTap() {
            if (pressLook === null)
                return
            var before = pressLook
            pressLook = null
            var after = look(null)
            after.tappedShown = before.tapped === null || (before.tapped.live && before.tapped.visible)
            after.nested = nestedScreenAt(before.at)
            if (Rules.closesOrStarts(before, after))
                gate.raise(before.at, Rules.closedAreas(before, after))
            else if (Rules.opens(before, after))
                gate.raise(before.at)
        }
    }

    // Sees every press and release passively: the press goes on to what lies beneath.
    // The release reaches the released control after this handler; the window lets go
    // of the handler's passive grab once the control's handlers ran, and the tap is
    // looked at then (or, should that not come, once the event loop runs again).
    PointHandler {
        onActiveChanged: {
            if (active) {
                priv.checkTap()
                var at = point.scenePosition
                if (priv.swallows(at)) {
                    priv.pressLook = null
                    return
                }
                // a tap elsewhere ends the double tap: the spot is free again
                if (priv.guard !== null) {
                    priv.guard = null
                    if (!priv.whole)
                        settle.stop()
                }
                priv.pressLook = priv.look(at)
            } else if (priv.pressLook !== null) {
                Qt.callLater(priv.checkTap) // qmllint disable type
            }
        }
        onGrabChanged: function(transition, point) {
            if (transition === PointerDevice.UngrabPassive && !active)
                priv.checkTap()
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
                priv.guard = null
            }
        }
    }
}
