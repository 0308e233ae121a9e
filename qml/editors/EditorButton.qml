import QtQuick
import "../controls"

// A save or cancel button of the editors: framed, filled while pressed, grey while a
// save waits for the device; the tap area reaches 10 beyond its edges. A button that
// confirms (`once`: it sends or leaves) takes one tap per opening of its editor: the
// device may answer the first before the editor closes, and a second tap of a double
// tap would send again. A failure the editor shows (`failureShown` turning true) is a
// result the user sees: the button takes a tap again, a new decision. (`spent`: tapped
// since the editor opened or since it last showed a failure.)
FramedButton {
    id: button

    property bool waiting: false
    property bool once: false
    property bool failureShown: false

    idleColor: waiting || spent ? "grey" : "transparent"
    opacity: enabled ? 1 : 0.5
    textSize: height * 0.9
    minimumPixelSize: 6
    textMargin: 10
    textVerticalMargin: 3
    onClicked: {
        if (once)
            spent = true
    }
    onFailureShownChanged: {
        if (failureShown)
            spent = false
    }
}
