import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle
import "../controls/NoticeLines.js" as NoticeLines

// A message of the shell that the user closes with OK (or back and home); a message that
// arrives while it is open or opening is added below the one shown, unless it says so
// already (NoticeLines). A notice with an `actionText`
// has a second button that closes it and says so (actionTapped).
Popup {
    id: notice

    property string message: ""
    property string actionText: ""
    signal actionTapped()

    function show(text) {
        message = NoticeLines.next(visible, message, text)
        open()
    }

    x: 0
    y: mainWindow.sharedToolBarHeight + mainWindow.height / 400
    width: mainWindow.width - 2
    height: mainWindow.height - mainWindow.logoheight - mainWindow.sharedToolBarHeight
            - mainWindow.height / 400
    modal: true
    closePolicy: Popup.CloseOnEscape
    background: Rectangle { color: "black" }
    onClosed: message = ""

    Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: buttons.top
        anchors.margins: 10
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // a file's path has no blanks: broken where it must
        wrapMode: Text.Wrap
        // paths and device names from files go in as they stand: no markup
        textFormat: Text.PlainText
        text: notice.message
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: mainWindow.height / 36
    }

    Row {
        id: buttons

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: notice.width / 20

        Rectangle {
            visible: notice.actionText !== ""
            width: notice.width / 2
            height: mainWindow.sharedToolBarHeight
            color: "black"
            border.color: AppStyle.textColor
            border.width: AppStyle.buttonBorderWidth
            radius: AppStyle.buttonBorderRadius

            Text {
                anchors.centerIn: parent
                text: notice.actionText
                color: AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.pixelSize: mainWindow.height / 30
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    notice.close()
                    notice.actionTapped()
                }
            }
        }

        Rectangle {
            width: notice.width / 3
            height: mainWindow.sharedToolBarHeight
            color: "black"
            border.color: AppStyle.textColor
            border.width: AppStyle.buttonBorderWidth
            radius: AppStyle.buttonBorderRadius

            Text {
                anchors.centerIn: parent
                text: "OK"
                color: AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.pixelSize: mainWindow.height / 30
            }
            MouseArea {
                anchors.fill: parent
                onClicked: notice.close()
            }
        }
    }

    Connections {
        target: mainWindow
        function onCloseQMLPopUp() { notice.close() }
    }
}
