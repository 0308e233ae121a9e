import QtQuick
import "../AppStyle.js" as AppStyle

// A save or cancel button of the editors: framed, filled while pressed, grey while a
// save waits for the device; the tap area reaches 10 beyond its edges.
Rectangle {
    id: button

    property string text: ""
    property bool waiting: false

    signal clicked()

    radius: AppStyle.buttonBorderRadius
    border.color: AppStyle.buttonColor
    border.width: AppStyle.buttonBorderWidth
    color: tapArea.pressed ? AppStyle.buttonPressedColor : (waiting ? "grey" : "transparent")
    opacity: enabled ? 1 : 0.5

    Text {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 3
        anchors.bottomMargin: 3
        text: button.text
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: Math.max(1, button.height * 0.9)
        fontSizeMode: Text.Fit
        minimumPixelSize: 6
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        id: tapArea
        anchors.fill: parent
        anchors.margins: -10
        enabled: button.enabled
        onClicked: button.clicked()
    }
}
