import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle
import "../controls"

// A notice of the filter line's shell over its content area: the message (wrapped, long
// ones scroll: NoticeFrame), an OK that closes it and, when the notice is given one, a
// button of its own that closes it and does its action. A message that arrives while it
// is shown or opening is added below the one shown, unless it says so already
// (NoticeLines); a button given with it replaces the one shown. A notice that is closing
// starts anew, without the button it had.
//
//   notice.show(text)                          // OK only
//   notice.show(text, label, function() {...}) // the button `label`, then OK
Popup {
    id: notice

    property alias message: frame.message
    // shown or opening, and not closing (NoticeFrame)
    readonly property bool shown: frame.shown
    // the notice's own button: its label ("" none) and what it does
    property string actionLabel: ""
    property var action: null

    function show(text, label, act) {
        frame.show(text)
        if (label !== undefined && label !== "") {
            actionLabel = label
            action = act
        }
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
        if (!shown) {
            actionLabel = ""
            action = null
        }
    }

    NoticeFrame {
        id: frame

        popup: notice
        anchors.fill: parent
        font.pixelSize: mainWindow.height / 36
        buttonHeight: mainWindow.height / 14
        buttonSpacing: 20
        onStartedAnew: {
            notice.actionLabel = ""
            notice.action = null
        }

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
