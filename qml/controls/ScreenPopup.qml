import QtQuick
import QtQuick.Controls

// A popup of a screen on black that holds the screen until one of its own buttons
// closes it: neither a tap outside nor Escape closes it. It lies over the screen, not
// over the shell's bars: the screen beneath takes no tap while it is open, but back and
// home do, and close it (the shell's closeQMLPopUp) as they close every other popup. The
// screen places and sizes it and gives it its content.
Popup {
    id: popup

    modal: false
    closePolicy: Popup.NoAutoClose
    background: Rectangle { color: "black" }

    Connections {
        target: mainWindow
        function onCloseQMLPopUp() { popup.close() }
    }
    // nor does it stay when its screen goes (back leaves a screen without a popup code)
    Connections {
        target: popup.parent
        function onVisibleChanged() {
            if (popup.parent && !popup.parent.visible)
                popup.close()
        }
    }

    // Over the screen that holds the popup, below the popup: takes every tap that would
    // reach the screen beside the popup.
    MouseArea {
        parent: popup.parent
        anchors.fill: parent
        z: 10000
        visible: popup.visible
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onWheel: function(wheel) { wheel.accepted = true }
    }
}
