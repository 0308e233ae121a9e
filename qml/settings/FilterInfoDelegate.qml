import QtQuick
import "../AppStyle.js" as AppStyle

// The row of every settings list: a setting (label left, value right) or a section
// header (a centred title). It shows its three texts unchanged and reports a tap, only
// while it is clickable; the list screen decides what a tap opens.
Item {
    id: row

    property string settingName: ""
    property string settingMitte: ""
    property string settingValue: ""
    property bool itemClickable: false

    signal clicked()

    width: mainWindow.width
    height: mainWindow.mainWindowHeight / 23

    QtObject {
        id: priv
        readonly property real margin: 15
        readonly property real spacing: 5
        readonly property real textHeight: Math.max(1, row.height - 10)
        readonly property real pixelSize: Math.max(1, 0.9 * textHeight)
        readonly property real available: Math.max(0, row.width - 2 * margin - 2 * spacing)
        // The three cells share the width in the ratio of their texts' natural widths,
        // so a text is drawn smaller only when the row cannot hold all three.
        readonly property real total: nameMetrics.advanceWidth + mitteMetrics.advanceWidth + valueMetrics.advanceWidth
        function share(w) {
            return total > 0 ? available * w / total : available / 3
        }
    }

    TextMetrics { id: nameMetrics; font.family: AppStyle.Schriftart; font.pixelSize: priv.pixelSize; text: row.settingName }
    TextMetrics { id: mitteMetrics; font.family: AppStyle.Schriftart; font.pixelSize: priv.pixelSize; text: row.settingMitte }
    TextMetrics { id: valueMetrics; font.family: AppStyle.Schriftart; font.pixelSize: priv.pixelSize; text: row.settingValue }

    Row {
        x: priv.margin
        y: 5
        height: priv.textHeight
        spacing: priv.spacing

        Text {
            objectName: "nameText"
            width: priv.share(nameMetrics.advanceWidth)
            height: parent.height
            text: row.settingName
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
            font.pixelSize: priv.pixelSize
            fontSizeMode: Text.Fit
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }
        Text {
            objectName: "mitteText"
            width: priv.share(mitteMetrics.advanceWidth)
            height: parent.height
            text: row.settingMitte
            color: AppStyle.buttonPressedColor
            font.family: AppStyle.Schriftart
            font.pixelSize: priv.pixelSize
            fontSizeMode: Text.Fit
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Text {
            objectName: "valueText"
            width: priv.share(valueMetrics.advanceWidth)
            height: parent.height
            text: row.settingValue
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
            font.pixelSize: priv.pixelSize
            fontSizeMode: Text.Fit
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    Rectangle {
        objectName: "separator"
        x: 15
        width: row.width - 30
        height: 2
        anchors.bottom: row.bottom
        color: "#424246"
    }

    MouseArea {
        objectName: "tapArea"
        anchors.fill: row
        enabled: row.itemClickable
        onClicked: row.clicked()
    }
}
