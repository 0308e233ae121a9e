import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle
import "fontfit.js" as FontFit

// Single-line text field that fits its font to its size when it is created and on every
// change of its text (not on a resize).
TextField {
    id: field

    property real fontsize: 1

    color: "black"
    font.family: AppStyle.Schriftart
    font.pixelSize: FontFit.pixelSize(fontsize)
    placeholderText: "---"
    selectByMouse: true
    maximumLength: 23
    verticalAlignment: TextInput.AlignVCenter

    background: Rectangle {
        anchors.fill: parent
        color: "white"
        radius: AppStyle.buttonBorderRadius
        border.color: AppStyle.buttonColor
        border.width: AppStyle.buttonBorderWidth
    }

    Component.onCompleted: FontFit.fit(field, field.parent ? field.parent.height : field.height)
    onTextChanged: FontFit.fit(field, field.height)
}
