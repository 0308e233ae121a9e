import QtQuick
import QtQuick.Controls
import "TapGateRules.js" as Rules

// The window's door for taps. It lies over everything the window shows, popups
// included, and watches every press and release without taking them. A tap that closed
// a popup or a screen, or queued a command (TapGateRules.closesOrStarts), is the last one
// the window takes until it has settled: from then every press is taken here, wherever
// it lands, until the shell's stack has ended its transitions and the window kept one
// look (its popups, its shown screen, no new command) for the platform's double-tap
// interval. So the second tap of a fast double tap reaches neither what lay beneath the
// closed popup or screen nor the button that sent the command. Every other press passes
// through untouched. A shell raises it itself where a change of its own asks for it
// (`raise()`); `raised` tells the tests when the window takes taps again.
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
        priv.settleLook = priv.look(null)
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
        // the look the window has to keep for a whole interval before the gate opens
        property var settleLook: null
        readonly property var styleHints: Qt.styleHints

        // What the window shows now (TapGateRules.js); `earlier` is a look whose screen
        // is asked for: is it still on the stack?
        function look(earlier) {
            var popups = []
            var layer = gate.Overlay.overlay
            if (layer)
                for (var i = 0; i < layer.children.length; ++i)
                    if (layer.children[i].visible)
                        popups.push(layer.children[i])
            var past = earlier ? earlier.screen : null
            return {
                "popups": popups,
                "screen": gate.stack.currentItem,
                "depth": gate.stack.depth,
                "screenLive": past !== null && past !== undefined && past.live !== false,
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
            if (Rules.closesOrStarts(before, look(before)))
                gate.raise()
        }
    }

    // Sees every press and release passively: the press goes on to what lies beneath.
    PointHandler {
        onActiveChanged: {
            if (active) {
                priv.checkTap()
                priv.pressLook = priv.raised ? null : priv.look(null)
            } else if (priv.pressLook !== null) {
                // the released control's handlers run after this one
                Qt.callLater(priv.checkTap) // qmllint disable type
            }
        }
    }

    // The window has settled when its stack has ended its transitions and it kept one
    // look for the whole interval; else the interval starts again.
    Timer {
        id: settle

        interval: priv.styleHints.mouseDoubleClickInterval
        onTriggered: {
            var now = priv.look(null)
            if (gate.stack.busy || !Rules.same(priv.settleLook, now)) {
                priv.settleLook = now
                restart()
                return
            }
            priv.raised = false
        }
    }
}
