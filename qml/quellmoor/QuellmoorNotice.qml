import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle
import "../controls/NoticeLines.js" as NoticeLines

// A notice of the filter line's shell over its content area: the message (wrapped, long
// ones scroll), an OK that closes it and, when the notice is given one, a button of its
// own that closes it and does its action. A message that arrives while it is open is
// added below the one shown, also while it is opening, unless it says so already
// (NoticeLines); a button given with it replaces the one shown.
//
//   notice.show(text)                          // OK only
//   notice.show(text, label, function() {...}) // the button `label`, then OK
Popup {
    id: notice

    property string message: ""
    // the notice's own button: its label ("" none) and what it does
    property string actionLabel: ""
    property var action: null

    function show(text, label, act) {
        message = NoticeLines.next(visible, message, text)
        if (label !== undefined && label !== "") {
            actionLabel = label
            action = act
        }
        open()
    }

    function act() {
        var what = action
        close()
        if (typeof what === "function")
            what()
    }

    x: 0
    y: mainWindow.hauptmenu_pos
    width: mainWindow.width
    height: mainWindow.hauptmenu_height
    padding: 10
    modal: true
    closePolicy: Popup.CloseOnEscape
    background: Rectangle {
        color: "black"
        radius: AppStyle.buttonBorderRadius
        border.color: "white"
        border.width: AppStyle.buttonBorderWidth
    }
    onClosed: {
        message = ""
        actionLabel = ""
        action = null
    }

    Flickable {
        id: textArea

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: buttons.top
        anchors.margins: 10
        clip: true
        contentWidth: width
        contentHeight: Math.max(height, messageText.implicitHeight)
        interactive: messageText.implicitHeight > height
        boundsBehavior: Flickable.StopAtBounds

        Text {
            id: messageText

            width: textArea.width
            height: textArea.contentHeight
            text: notice.message
            textFormat: Text.PlainText
            // a file's path has no blanks: broken where it must
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
            font.pixelSize: mainWindow.height / 36
        }
    }

    Row {
        id: buttons

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        spacing: 20

        QuellmoorButton {
            width: notice.availableWidth / 2 - 20
            height: mainWindow.height / 14
            visible: notice.actionLabel !== ""
            text: notice.actionLabel
            fontPixelSize: mainWindow.height / 34
            onClicked: notice.act()
        }
        QuellmoorButton {
            width: notice.availableWidth / 3
            height: mainWindow.height / 14
            text: AppStyle.text(AppStyle.str_Ok)
            fontPixelSize: mainWindow.height / 34
            onClicked: notice.close()
        }
    }
}
