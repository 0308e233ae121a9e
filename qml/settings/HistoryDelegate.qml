import QtQuick
import "../AppStyle.js" as AppStyle
import "HistoryRules.js" as Rules

// One event of the history list: its time on the left (two lines: time of day and
// date) and its text beside it. The row takes no taps.
Item {
    id: row

    property string uhrzeitEintrag: ""
    property string eintragEintrag: ""

    // shell values this row uses; a list in another shell sets them from its own
    property real windowWidth: mainWindow.width
    property real windowHeight: mainWindow.mainWindowHeight

    width: windowWidth
    height: Rules.rowHeight(windowWidth, windowHeight)

    Text {
        id: timeText
        objectName: "timeText"
        x: 15
        anchors.verticalCenter: parent.verticalCenter
        text: row.uhrzeitEintrag
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: Rules.timePixelSize(row.height)
    }

    Text {
        id: entryText
        objectName: "entryText"
        x: timeText.width + 50
        width: Math.max(0, row.width - x - 15)
        anchors.verticalCenter: parent.verticalCenter
        text: row.eintragEintrag
        color: AppStyle.textColor
        elide: Text.ElideRight
        font.family: AppStyle.Schriftart
        font.pixelSize: Rules.entryPixelSize(row.windowHeight)
    }

    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 15
        anchors.rightMargin: 15
        height: 2
        color: "#424246"
    }
}
