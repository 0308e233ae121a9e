import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle

// One line of the application's alarm log: the alarm's source as a title across the
// row, under it the time of the entry on the left and the alarm text on the right. It
// shows the three texts unchanged and takes no taps.
Item {
    id: row

    property string alarmUhrzeit: ""
    property string alarmDevice: ""
    property string alarmMessage: ""

    // declared for the list screens; a tap on the row does nothing
    signal clicked()

    width: mainWindow.width
    height: mainWindow.width < mainWindow.height ? mainWindow.mainWindowHeight / 8 : mainWindow.mainWindowHeight / 5

    GridLayout {
        id: grid

        readonly property real b: AppStyle.buttonBorderWidth

        anchors.fill: row
        anchors.topMargin: b
        anchors.bottomMargin: b
        anchors.leftMargin: 2 * b
        anchors.rightMargin: 2 * b
        columns: 4
        rowSpacing: 2
        columnSpacing: 2 * b

        Item {
            Layout.columnSpan: 4
            Layout.fillWidth: true
            Layout.preferredWidth: grid.width
            Layout.preferredHeight: 0.2 * grid.height

            Text {
                objectName: "deviceText"
                anchors.centerIn: parent
                text: row.alarmDevice
                color: AppStyle.buttonPressedColor
                font.family: AppStyle.Schriftart
                font.pixelSize: Math.max(1, 0.25 * grid.height)
            }
        }

        Item {
            id: timeBox
            Layout.fillWidth: true
            Layout.preferredWidth: 0.2 * grid.width
            Layout.preferredHeight: 0.8 * grid.height

            Text {
                objectName: "timeText"
                anchors.fill: parent
                text: row.alarmUhrzeit
                color: AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.pixelSize: Math.max(1, 0.18 * timeBox.height)
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignTop
            }
        }

        Item {
            id: messageBox
            objectName: "messageBox"
            Layout.columnSpan: 3
            Layout.fillWidth: true
            Layout.preferredWidth: 0.8 * grid.width
            // ends above the separator line, so a long text never runs over it
            Layout.preferredHeight: 0.8 * grid.height - 16
            Layout.alignment: Qt.AlignTop
            clip: true

            ScrollView {
                anchors.fill: parent
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                contentWidth: availableWidth

                Text {
                    objectName: "messageText"
                    width: messageBox.width
                    text: row.alarmMessage
                    color: AppStyle.textColor
                    font.family: AppStyle.Schriftart
                    font.pixelSize: Math.max(1, 0.20 * 0.8 * grid.height)
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.WordWrap
                    clip: true
                }
            }
        }
    }

    Rectangle {
        objectName: "separator"
        x: 10
        width: row.width - 20
        height: 2
        y: row.height - 10 - height
        color: "#424246"
    }
}
