import QtQuick
import "../AppStyle.js" as AppStyle
import "DigitRules.js" as Digits
import "../controls"

// The sign of the digit picker: the upper half stands for +, the lower half for -.
Rectangle {
    id: slider

    property int value: 1
    readonly property real position: value > -1 ? 0 : height / 2

    signal dragged(int sign)

    radius: width / 4
    color: AppStyle.textColor

    Rectangle {
        x: 0
        y: slider.position
        width: parent.width
        height: parent.height / 2
        radius: slider.radius
        color: AppStyle.buttonPressedColor
    }
    FitText {
        x: 0
        y: 0
        width: parent.width
        height: parent.height / 2
        text: "+"
        color: "black"
        font.pixelSize: Math.max(1, slider.width * 0.8)
        minimumPixelSize: 4
    }
    FitText {
        x: 0
        y: parent.height / 2
        width: parent.width
        height: parent.height / 2
        text: "-"
        color: "black"
        font.pixelSize: Math.max(1, slider.width * 0.8)
        minimumPixelSize: 4
    }

    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onPressed: (mouse) => slider.dragged(Digits.signAt(mouse.y, slider.height))
        onPositionChanged: (mouse) => slider.dragged(Digits.signAt(mouse.y, slider.height))
    }
}
