import QtQuick
import QtQuick.Layouts
import "../../AppStyle.js" as AppStyle

// One row of the gear menu and of the pause-length popup: a framed label with the
// option rows' look (their check mark stays hidden here) that reports a tap.
Item {
    id: row

    property string radioButtonText: ""
    property real buttonActive: 0
    property int rowIndex: 0

    signal clicked()

    height: mainWindow.height > mainWindow.width ? mainWindow.height / 15 : mainWindow.height / 6

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: AppStyle.buttonBorderRadius / 2
        anchors.rightMargin: AppStyle.buttonBorderRadius / 2
        radius: AppStyle.buttonBorderRadius
        border.color: AppStyle.buttonColor
        border.width: AppStyle.buttonBorderWidth
        color: touch.pressed ? AppStyle.buttonPressedColor : "transparent"

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: AppStyle.buttonBorderRadius
            anchors.rightMargin: AppStyle.buttonBorderRadius
            spacing: 6

            Image {
                Layout.preferredWidth: row.height * 0.6
                Layout.preferredHeight: row.height * 0.6
                source: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Haken.png"
                sourceSize.width: row.height
                sourceSize.height: row.height
                fillMode: Image.PreserveAspectFit
                opacity: row.buttonActive
            }
            Text {
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: row.radioButtonText
                color: AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.pointSize: AppStyle.OverviewItemBigPointSize
                fontSizeMode: Text.Fit
                minimumPointSize: 1
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    MouseArea {
        id: touch

        anchors.fill: parent
        onClicked: row.clicked()
    }
}
