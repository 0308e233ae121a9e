import QtQuick
import "../AppStyle.js" as AppStyle

// Content of the storage-permission popup: the notice about lists and backups of
// earlier versions, and the Ignore and grant buttons.
Item {
    id: content

    property var popup

    Grid {
        id: grid

        x: 10
        y: 10
        width: content.width - 20
        height: content.height - 20
        columns: 2
        spacing: AppStyle.buttonBorderRadius

        readonly property real cellWidth: (width - spacing) / 2
        readonly property real buttonHeight: height / 5
        readonly property real textHeight: height - buttonHeight - 2 * spacing - buttonHeight / 2

        // row 0 over both columns: the notice
        Text {
            objectName: "storageText"
            width: grid.width
            height: grid.textHeight
            text: content.popup.noticeText
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
            font.pointSize: AppStyle.OverviewItemSmallPointSize
            fontSizeMode: Text.Fit
            minimumPointSize: 1
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Item { width: 0; height: grid.textHeight }
        // row 1: space between the notice and the buttons
        Item { width: grid.cellWidth; height: grid.buttonHeight / 2 }
        Item { width: grid.cellWidth; height: grid.buttonHeight / 2 }

        // row 2: Ignore and grant
        Repeater {
            model: [
                { "name": "ignoreButton", "act": "ignore" },
                { "name": "grantButton", "act": "grant" }
            ]

            delegate: Rectangle {
                id: button

                required property var modelData

                objectName: button.modelData.name
                width: grid.cellWidth
                height: grid.buttonHeight
                radius: AppStyle.buttonBorderRadius
                border.color: AppStyle.buttonColor
                border.width: AppStyle.buttonBorderWidth
                color: press.pressed ? AppStyle.buttonPressedColor : "transparent"

                Text {
                    anchors.fill: parent
                    anchors.margins: 10
                    text: button.modelData.act === "ignore" ? content.popup.ignoreText : content.popup.grantText
                    color: AppStyle.textColor
                    font.family: AppStyle.Schriftart
                    font.pixelSize: Math.max(1, parent.height * 0.3)
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 1
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                MouseArea {
                    id: press

                    anchors.fill: parent
                    anchors.margins: -10
                    onClicked: button.modelData.act === "ignore" ? content.popup.ignore() : content.popup.grant()
                }
            }
        }
    }
}
