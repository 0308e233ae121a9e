import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle

// The room of an editor's status line (EditorStatusLine): `lines` lines of it high,
// whether it says something or nothing, so that no part of the editor moves when a line
// comes or goes by itself (the value read, a save not confirmed). A text of more lines
// scrolls inside the room (a bar at its right edge says so) and draws nothing outside
// it; a new text shows from its first line.
Flickable {
    id: room

    property alias text: line.text
    property alias failure: line.failure
    // the object name of the line itself (a screen's tests find it by it)
    property alias lineObjectName: line.objectName
    // how many lines the room shows at once
    property int lines: 3
    // the room's height: as high as `lines` lines of the status line's type
    readonly property real roomHeight: Math.ceil(measure.implicitHeight)

    objectName: "statusRoom"
    implicitHeight: roomHeight
    clip: true
    contentWidth: width
    contentHeight: Math.max(height, line.implicitHeight)
    interactive: line.implicitHeight > height + 0.5
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {
        active: room.interactive
        contentItem: Rectangle {
            implicitWidth: 4
            radius: 2
            color: AppStyle.textColor
            opacity: room.interactive ? 0.6 : 0
        }
    }

    onTextChanged: contentY = 0

    EditorStatusLine {
        id: line

        width: room.width
        height: room.contentHeight
        verticalAlignment: Text.AlignVCenter
        // clear of the scroll bar, on both sides so that the lines stay centred
        leftPadding: 8
        rightPadding: 8
    }

    // `lines` lines in the status line's type, never shown
    EditorStatusLine {
        id: measure

        visible: false
        text: new Array(room.lines).fill("X").join("\n")
    }
}
