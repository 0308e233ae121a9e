import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle
import "../controls/NoticeLines.js" as NoticeLines

// A notice of an alarm-recipients screen: a framed popup with the message and an OK
// button below it that closes it. The screen places it and gives its sizes. A line shown
// while it is shown or opening is added below what it shows (NoticeLines).
Popup {
    id: notice

    property string message: ""
    property int textPixelSize: 1
    property real okHeight: 0

    function show(text) {
        message = NoticeLines.next(visible, message, text)
        open()
    }

    objectName: "noticePopup"
    modal: true
    closePolicy: Popup.NoAutoClose
    background: Rectangle { color: "black"; border.color: AppStyle.buttonColor; border.width: AppStyle.buttonBorderWidth }

    Text {
        objectName: "noticeText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: noticeOk.top
        anchors.margins: 20
        text: notice.message
        color: AppStyle.textColor
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: AppStyle.Schriftart
        font.pixelSize: notice.textPixelSize
    }
    AlarmButton {
        id: noticeOk
        objectName: "noticeOk"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: parent.width / 3
        height: notice.okHeight
        text: AppStyle.text(AppStyle.str_Ok)
        onClicked: notice.close()
    }
}
