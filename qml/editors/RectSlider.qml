import QtQuick
import "../AppStyle.js" as AppStyle
import "DigitRules.js" as Digits
import "../controls"

// One digit of the digit picker: a bar filled from the bottom up to the digit (0 empty,
// 9 full). Pressing and dragging picks the digit under the pointer, kept within
// minimumValue..maximumValue; the picker owns the digit and is told by `dragged`.
Rectangle {
    id: slider

    property int value: 0
    property real minimumValue: 0
    property real maximumValue: 100
    readonly property real position: Math.max(0, Math.min(9, value)) / 9 * height

    signal dragged(int digit)

    function pick(y) {
        slider.dragged(Digits.digitAt(y, slider.height, slider.minimumValue, slider.maximumValue))
    }

    radius: width / 4
    color: AppStyle.textColor

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: slider.position
        radius: slider.radius
        color: AppStyle.buttonPressedColor
    }

    FitText {
        anchors.centerIn: parent
        width: parent.width
        height: parent.width
        text: slider.value
        color: "black"
        font.pixelSize: Math.max(1, slider.width * 0.75)
        minimumPixelSize: 4
    }

    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onPressed: (mouse) => slider.pick(mouse.y)
        onPositionChanged: (mouse) => slider.pick(mouse.y)
    }
}
