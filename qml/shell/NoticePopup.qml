import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle
import "../controls"

// A message of the shell that the user closes with OK (or back and home), between the
// top bar and the logo bar; a long one scrolls (NoticeFrame). A message that arrives
// while it is shown or opening is added below the one shown, unless it says so already
// (NoticeLines). A notice with an `actionText` has a second button that closes it and
// says so (actionTapped).
Popup {
    id: notice

    property alias message: frame.message
    // shown or opening, and not closing (NoticeFrame)
    readonly property bool shown: frame.shown
    property string actionText: ""
    signal actionTapped()

    function show(text) {
        frame.show(text)
    }

    x: 0
    y: mainWindow.sharedToolBarHeight + mainWindow.height / 400
    width: mainWindow.width - 2
    height: mainWindow.height - mainWindow.logoheight - mainWindow.sharedToolBarHeight
            - mainWindow.height / 400
    modal: true
    closePolicy: Popup.CloseOnEscape
    background: Rectangle { color: "black" }

    NoticeFrame {
        id: frame

        popup: notice
        anchors.fill: parent
        font.pixelSize: mainWindow.height / 36
        buttonHeight: mainWindow.sharedToolBarHeight
        buttonSpacing: notice.width / 20

        NoticeButton {
            visible: notice.actionText !== ""
            width: notice.width / 2
            text: notice.actionText
            onTapped: {
                notice.close()
                notice.actionTapped()
            }
        }
        NoticeButton {
            width: notice.width / 3
            text: "OK"
            onTapped: notice.close()
        }
    }

    Connections {
        target: mainWindow
        function onCloseQMLPopUp() { notice.close() }
    }

    component NoticeButton: Rectangle {
        id: button

        property alias text: label.text
        signal tapped()

        height: parent.height
        color: "black"
        border.color: AppStyle.textColor
        border.width: AppStyle.buttonBorderWidth
        radius: AppStyle.buttonBorderRadius

        Text {
            id: label
            anchors.centerIn: parent
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
            font.pixelSize: mainWindow.height / 30
        }
        MouseArea {
            anchors.fill: parent
            onClicked: button.tapped()
        }
    }
}
