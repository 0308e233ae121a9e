import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle
import "NoticeLines.js" as NoticeLines

// What every notice of both shells shows inside its popup: its text in an area of its
// own, which scrolls when the text is longer than the area (a bar at its right edge says
// so) and draws nothing outside it, and its buttons in a row below the area, always in
// sight. The popup that holds it places and sizes it; the buttons are its children.
//
//   ScreenPopup { id: popup
//       NoticeFrame { id: frame; popup: popup; anchors.fill: parent
//           SomeButton { text: "OK"; onClicked: popup.close() } } }
//   frame.show(line)
//
// `show(line)` opens the popup with the line, or adds the line below what the notice
// says while it is shown or opening (NoticeLines). A notice counts as shown from its open
// to the start of its close: one that is closing (a style whose popups fade out keeps it
// visible a moment longer) takes no line, the line opens it anew.
Item {
    id: frame

    // the popup the frame fills
    required property Popup popup
    // what the notice says
    property string message: ""
    // shown or opening, and not closing
    readonly property bool shown: priv.shown
    // the text's look and the room around it
    property alias font: messageText.font
    property alias horizontalAlignment: messageText.horizontalAlignment
    property real spacing: 10
    property real buttonHeight: 40
    property alias buttonSpacing: buttonRow.spacing
    // the height the frame needs to show its whole text without scrolling: the text, the
    // button row, and the spacing above the text, between the two and below the row
    readonly property real wholeHeight: messageText.implicitHeight + 3 * spacing + buttonHeight
    // the buttons, in a row below the text
    default property alias buttons: buttonRow.data

    // the notice starts anew: it was closed or closing when a line came
    signal startedAnew()

    function show(line) {
        var anew = !priv.shown
        // (opening counts as shown from here on, whatever the popup's transition)
        priv.shown = true
        if (anew) {
            textArea.contentY = 0
            startedAnew()
        }
        message = NoticeLines.next(!anew, message, line)
        priv.said = true
        popup.open()
    }

    QtObject {
        id: priv
        property bool shown: false
        // the message is what show() said (a closed notice forgets it), not a text the
        // popup was given to show whenever it opens
        property bool said: false
    }

    Connections {
        target: frame.popup
        function onAboutToShow() { priv.shown = true }
        function onAboutToHide() { priv.shown = false }
        function onClosed() {
            if (priv.shown || !priv.said)
                return
            priv.said = false
            frame.message = ""
        }
    }

    Flickable {
        id: textArea

        objectName: "noticeArea"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: buttonRow.top
        anchors.margins: frame.spacing
        clip: true
        contentWidth: width
        contentHeight: Math.max(height, messageText.implicitHeight)
        interactive: messageText.implicitHeight > height
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {
            active: textArea.interactive
            contentItem: Rectangle {
                implicitWidth: 4
                radius: 2
                color: AppStyle.textColor
                opacity: textArea.interactive ? 0.6 : 0
            }
        }

        Text {
            id: messageText

            objectName: "noticeText"
            width: textArea.width
            height: textArea.contentHeight
            text: frame.message
            // paths and device names from files go in as they stand: no markup
            textFormat: Text.PlainText
            // a file's path has no blanks: broken where it must
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // clear of the scroll bar, on both sides so that the lines stay centred
            leftPadding: 8
            rightPadding: 8
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
        }
    }

    Row {
        id: buttonRow

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: frame.spacing
        height: frame.buttonHeight
        spacing: frame.spacing
    }
}
