import QtQuick
import "../AppStyle.js" as AppStyle
import "../controls"

// A button of the recording and read-out dialogs: the shell's button border, filled
// while pressed, its text shrinking to fit; the press area reaches 10 pixels beyond it.
Rectangle {
    id: button

    property string text: ""
    property bool alignLeft: false
    // share of the height the text starts from before it shrinks to fit
    property real textScale: 0.6
    property real textMargin: 10
    // how far the press area reaches beyond the button (0 for rows of a list)
    property real pressMargin: 10

    signal clicked()

    radius: AppStyle.buttonBorderRadius
    border.color: AppStyle.buttonColor
    border.width: AppStyle.buttonBorderWidth
    color: press.pressed ? AppStyle.buttonPressedColor : "transparent"
    opacity: enabled ? 1 : 0.4

    FitText {
        anchors.fill: parent
        anchors.margins: button.textMargin
        text: button.text
        font.pixelSize: Math.max(1, button.height * button.textScale)
        elide: button.alignLeft ? Text.ElideMiddle : Text.ElideNone
        horizontalAlignment: button.alignLeft ? Text.AlignLeft : Text.AlignHCenter
    }
    MouseArea {
        id: press

        anchors.fill: parent
        anchors.margins: -button.pressMargin
        onClicked: button.clicked()
    }
}
