import QtQuick
import "../AppStyle.js" as AppStyle
import "../controls"

// One row of a settings list: label on the left, a section title centred (header rows),
// the value on the right, a separator along the top edge. A tap is passed on only while
// the row is clickable.
Item {
    id: row

    property string settingName: ""
    property string settingMitte: ""
    property string settingValue: ""
    property bool itemClickable: false
    signal clicked()

    width: ListView.view ? ListView.view.width : 480
    height: Math.max(1, Math.floor(mainWindow.mainWindowHeight / 23))

    Rectangle {
        x: 10
        width: row.width - 20
        height: 2
        color: "#424246"
    }
    Text {
        x: 10
        y: 2
        width: row.width * 0.58 - 10
        height: row.height - 2
        text: row.settingName
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: Math.max(1, Math.floor(height * 0.6))
        fontSizeMode: Text.Fit
        minimumPixelSize: 6
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
    FitText {
        x: 10
        y: 2
        width: row.width - 20
        height: row.height - 2
        text: row.settingMitte
        color: AppStyle.buttonPressedColor
        font.pixelSize: Math.max(1, Math.floor(height * 0.65))
        minimumPixelSize: 6
    }
    FitText {
        x: row.width * 0.58 + 4
        y: 2
        width: row.width * 0.42 - 14
        height: row.height - 2
        text: row.settingValue
        font.pixelSize: Math.max(1, Math.floor(height * 0.6))
        minimumPixelSize: 6
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignRight
    }
    MouseArea {
        anchors.fill: parent
        enabled: row.itemClickable
        onClicked: row.clicked()
    }
}
