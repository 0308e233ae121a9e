import QtQuick
import QtQuick.Controls

// A popup of a screen on black that holds the screen until one of its own buttons
// closes it: modal, and neither a tap outside nor Escape closes it. The screen places
// and sizes it and gives it its content.
Popup {
    modal: true
    closePolicy: Popup.NoAutoClose
    background: Rectangle { color: "black" }
}
