import QtQuick
import "../AppStyle.js" as AppStyle
import "../controls"

// Content of the storage-permission popup: the notice about lists and backups of
// earlier versions over the whole width, and below it the Ignore button on the left and
// the grant button on the right, each a fifth of the area high.
Item {
    id: content

    property var popup

    Item {
        id: area

        x: 10
        y: 10
        width: content.width - 20
        height: content.height - 20

        readonly property real spacing: AppStyle.buttonBorderRadius
        readonly property real cellWidth: (width - spacing) / 2
        readonly property real buttonHeight: height / 5

        Text {
            objectName: "storageText"
            width: area.width
            height: area.height - area.buttonHeight - 2 * area.spacing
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

        Row {
            y: area.height - area.buttonHeight
            spacing: area.spacing

            Repeater {
                model: [
                    { "name": "ignoreButton", "act": "ignore" },
                    { "name": "grantButton", "act": "grant" }
                ]

                delegate: Rectangle {
                    id: button

                    required property var modelData

                    objectName: button.modelData.name
                    width: area.cellWidth
                    height: area.buttonHeight
                    radius: AppStyle.buttonBorderRadius
                    border.color: AppStyle.buttonColor
                    border.width: AppStyle.buttonBorderWidth
                    color: press.pressed ? AppStyle.buttonPressedColor : "transparent"

                    FitText {
                        anchors.fill: parent
                        anchors.margins: 10
                        text: button.modelData.act === "ignore" ? content.popup.ignoreText : content.popup.grantText
                        font.pixelSize: Math.max(1, parent.height * 0.3)
                        wrapMode: Text.WordWrap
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
}
