import QtQuick
import QtQuick.Controls
import "TapGateRules.js" as Rules

// The window's door for taps. It lies over everything the window shows, popups
// included, and watches every press and release without taking them. A tap that closed
// a popup or what lay over the shown screen (an editor, a table), took a screen off the
// stack or queued a command (TapGateRules.closesOrStarts) is the last one the window
// takes on that spot until it has settled: from then every press within the platform's
// double-tap distance of it is taken here, until the shell's stack has ended its
// transitions and the platform's double-tap interval has passed. So the second tap of a
// fast double tap reaches neither what lay beneath nor the button that sent the command,
// while a tap elsewhere is the user's next decision (and frees the spot). Every other press passes through
// untouched. A shell raises it itself for the whole window where a change of its own
// asks for it (`raise()`); `raised` tells the tests when the window takes every tap
// again.
//
//   TapGate { window: mainWindow; stack: stackView; controller: orvaneLib }
MouseArea {
    id: gate

    // the shell's window, its navigation stack and its controller
    required property var window
    required property var stack
    required property var controller
    // true while the window takes no tap
    readonly property bool raised: priv.raised

    // Takes every press from now until the window has settled (near `spot`, a point of
    // the window, when one is given; else wherever it lands).
    function raise(spot) {
        priv.spot = spot === undefined ? null : spot
        priv.raised = true
        settle.restart()
    }

    parent: gate.window.contentItem.parent
    anchors.fill: parent
    // above the popups' layer (which lies at 1000001)
    z: 2000000
    acceptedButtons: Qt.AllButtons
    // (the press was looked at by the handler below, which sees it first)
    onPressed: function(mouse) { mouse.accepted = priv.swallows(Qt.point(mouse.x, mouse.y)) }
    onWheel: function(wheel) { wheel.accepted = priv.raised && priv.spot === null }

    QtObject {
        id: priv

        property bool raised: false
        // the tap that raised the gate (a point of the window), or null: the whole window
        property var spot: null
        // how far from it a press is part of the same double tap (px)
        readonly property real doubleTapDistance: Math.max(styleHints.mouseDoubleClickDistance,
                                                           styleHints.touchDoubleTapDistance)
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

        // What the window shows now (TapGateRules.js); `at`: the point of a press, whose
        // nested screen is looked for.
        function look(at) {
            var popups = []
            var layer = gate.Overlay.overlay
            if (layer)
                for (var i = 0; i < layer.children.length; ++i)
                    if (layer.children[i].visible)
                        popups.push(layer.children[i])
            return {
                "popups": popups,
                "screen": gate.stack.currentItem,
                "depth": gate.stack.depth,
                "over": gate.window.popUpAktiv,
                "tapped": at ? nestedScreenAt(at) : null,
                "at": at ? Qt.point(at.x, at.y) : null,
                "command": gate.controller.lastCommandId()
            }
        }

        // Whether the press at `p` (a point of the window) is taken here. The shell's own
        // raise guards its screens, not a popup shown over them (a notice that came with
        // the new screen takes its taps).
        function swallows(p) {
            if (!raised || !Rules.sameSpot(spot, p, doubleTapDistance))
                return false
            return spot !== null || !onPopup(p)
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
        // closes if it closed or started something.
        function checkTap() {
            if (pressLook === null)
                return
            var before = pressLook
            pressLook = null
            var after = look(null)
            after.tappedShown = before.tapped === null || (before.tapped.live && before.tapped.visible)
            if (Rules.closesOrStarts(before, after))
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
                if (priv.raised && priv.spot !== null) {
                    settle.stop()
                    priv.raised = false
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
            if (gate.stack.busy)
                restart()
            else
                priv.raised = false
        }
    }
}
