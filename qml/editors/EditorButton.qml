import QtQuick
import "../controls"

// A save or cancel button of the editors: framed, filled while pressed, grey while a
// save waits for the device; the tap area reaches 10 beyond its edges.
FramedButton {
    id: button

    property bool waiting: false

    idleColor: waiting ? "grey" : "transparent"
    opacity: enabled ? 1 : 0.5
    textSize: height * 0.9
    minimumPixelSize: 6
    textMargin: 10
    textVerticalMargin: 3
}
