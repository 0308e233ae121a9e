import QtQuick
import QtQuick.Controls
import "TapGateRules.js" as Rules

// The window's door for taps. It lies over everything the window shows, popups
// included, and watches every press and release without taking them. A tap that closed
// a popup or what lay over the shown screen (an editor, a table), took a screen off the
// stack or queued a command (TapGateRules.closesOrStarts) is the last one the window
// takes until it has settled: from then every press is taken here, wherever it lands,
// until the shell's stack has ended its transitions and the platform's double-tap
// interval has passed. So the second tap of a fast double tap reaches neither what lay
// beneath nor the button that sent the command. Every other press passes through
// untouched. A shell raises it itself where a change of its own asks for it (`raise()`);
// `raised` tells the tests when the window takes taps again.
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

    // Takes every press from now until the window has settled.
    function raise() {
        priv.raised = true
        settle.restart()
    }

    parent: gate.window.contentItem.parent
    anchors.fill: parent
    // above the popups' layer (which lies at 1000001)
    z: 2000000
    acceptedButtons: Qt.AllButtons
    // (the press was looked at by the handler below, which sees it first)
    onPressed: function(mouse) { mouse.accepted = priv.raised }
    onWheel: function(wheel) { wheel.accepted = priv.raised }

    QtObject {
        id: priv

        property bool raised: false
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
                "command": gate.controller.lastCommandId()
            }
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
                gate.raise()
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
                priv.pressLook = priv.raised ? null : priv.look(point.scenePosition)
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
