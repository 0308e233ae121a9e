import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle
import "../controls"

// Content of the shell's data read-out popup: a spinner while the popup is open, the
// progress bar and the percent and remaining-time texts, and the cancel button. The
// figures live in the shell (`saveDataProgressbarId`, `readoutFortschrittText`,
// `readoutStatusfortschrittText`), where the device window sets them; this shows them.
Item {
    id: content

    property var popup
    property var progress
    property var percent
    property var remaining
    property var controller

    Column {
        anchors.centerIn: parent
        width: parent.width * 0.8
        spacing: AppStyle.buttonBorderRadius * 2

        CustomBusyIndicatorStyle {
            id: readoutStatusBusyIndication

            anchors.horizontalCenter: parent.horizontalCenter
            width: mainWindow.width / 4
            height: width
            running: content.popup.opened
        }
        ProgressBar {
            width: parent.width
            from: 0
            to: 100
            value: content.progress.value
        }
        Text {
            width: parent.width
            text: content.percent.text
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
            font.pointSize: AppStyle.OverviewItemSmallPointSize
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            width: parent.width
            text: content.remaining.text
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
            font.pointSize: AppStyle.OverviewItemSmallPointSize
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 1
        }
        Button {
            id: readoutCancelButton

            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width / 2
            height: mainWindow.logoheight
            contentItem: Text {
                text: AppStyle.text(AppStyle.str_Abbrechen)
                color: AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.pointSize: AppStyle.OverviewItemSmallPointSize
                fontSizeMode: Text.Fit
                minimumPointSize: 1
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: AppStyle.buttonBorderRadius
                border.color: AppStyle.buttonColor
                border.width: AppStyle.buttonBorderWidth
                color: readoutCancelButton.pressed ? AppStyle.buttonPressedColor : "transparent"
            }
            onClicked: {
                content.controller.stopReadDeviceData()
                content.popup.stopReadout()
            }
        }
    }
}
