import QtQuick
import "../AppStyle.js" as AppStyle

// The filter line's logo: its name set in type on the white logo ground.
Item {
    id: logo

    property color textColor: "black"

    Text {
        anchors.fill: parent
        text: "Quellmoor"
        color: logo.textColor
        font.family: AppStyle.Schriftart
        font.bold: true
        font.pixelSize: Math.max(8, logo.height * 0.7)
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
