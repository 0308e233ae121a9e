import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle
import "../controls"

// A notice of an alarm-recipients screen: a framed popup with the message and an OK
// button below it that closes it; a long message scrolls (NoticeFrame). The screen places
// it and gives its sizes. A line shown while it is shown or opening is added below what
// it shows (NoticeLines).
Popup {
    id: notice

    property alias message: frame.message
    // shown or opening, and not closing (NoticeFrame)
    readonly property bool shown: frame.shown
    property int textPixelSize: 1
    property real okHeight: 0

    function show(text) {
        frame.show(text)
    }

    objectName: "noticePopup"
    modal: true
    closePolicy: Popup.NoAutoClose
    background: Rectangle { color: "black"; border.color: AppStyle.buttonColor; border.width: AppStyle.buttonBorderWidth }

    NoticeFrame {
        id: frame

        popup: notice
        anchors.fill: parent
        spacing: 20
        font.pixelSize: notice.textPixelSize
        buttonHeight: notice.okHeight

        AlarmButton {
            objectName: "noticeOk"
            width: notice.availableWidth / 3
            height: notice.okHeight
            text: AppStyle.text(AppStyle.str_Ok)
            onClicked: notice.close()
        }
    }
}
