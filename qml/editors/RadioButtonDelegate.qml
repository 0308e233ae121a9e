import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle

// One option row: a framed row with a check mark and its label. The row never changes
// its own mark; the list's owner sets `buttonActive` (1 shown, 0 hidden).
Item {
    id: row

    property string radioButtonText: ""
    property real buttonActive: 0
    property int index: 0

    signal clicked()

    width: Window.width
    height: Window.height > Window.width ? Window.height / 15 : Window.height / 6

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: AppStyle.buttonBorderRadius / 2
        anchors.rightMargin: AppStyle.buttonBorderRadius / 2
        radius: AppStyle.buttonBorderRadius
        border.color: AppStyle.buttonColor
        border.width: AppStyle.buttonBorderWidth
        color: tapArea.pressed ? AppStyle.buttonPressedColor : "transparent"

        RowLayout {
            anchors.fill: parent
            spacing: 6

            Item {
                Layout.preferredWidth: row.height
                Layout.preferredHeight: row.height
                Image {
                    anchors.fill: parent
                    anchors.margins: row.height * 0.15
                    source: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Haken.png"
                    sourceSize.height: row.height
                    fillMode: Image.PreserveAspectFit
                    opacity: row.buttonActive
                }
            }
            Text {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.rightMargin: AppStyle.buttonBorderRadius
                text: row.radioButtonText
                color: AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.pointSize: AppStyle.OverviewItemBigPointSize
                fontSizeMode: Text.Fit
                minimumPointSize: 6
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    MouseArea {
        id: tapArea
        anchors.fill: parent
        onClicked: row.clicked()
    }
}
