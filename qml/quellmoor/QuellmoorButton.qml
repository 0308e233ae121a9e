import QtQuick
import "../AppStyle.js" as AppStyle

// A large rounded button of the filter line: filled, black while pressed, a bold
// centred label; its touch area reaches 10 px beyond each edge.
Rectangle {
    id: button

    property alias text: label.text
    property color fillColor: AppStyle.buttonPressedColor
    property real fontPixelSize: 16
    readonly property alias pressed: area.pressed
    readonly property alias tapArea: area

    signal clicked()
    signal pressStarted()
    signal pressEnded()

    radius: AppStyle.buttonBorderRadius
    color: area.pressed ? "black" : fillColor
    border.color: fillColor
    border.width: AppStyle.buttonBorderWidth

    Text {
        id: label

        anchors.fill: parent
        anchors.margins: 4
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.bold: true
        font.pixelSize: button.fontPixelSize
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        id: area

        anchors.fill: parent
        anchors.margins: -10
        onClicked: button.clicked()
        // a press ends with its release, wherever the pointer is then, or when the area
        // loses it (cancelled, disabled, hidden): either way pressEnded comes
        onPressedChanged: {
            if (pressed)
                button.pressStarted()
            else
                button.pressEnded()
        }
    }
}
