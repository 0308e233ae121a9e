import QtQuick
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle
import "TableRules.js" as Rules
import "../controls"

// One entry of the timer table: bin button, on-time, duration. A tap outside the bin
// edits the entry, the bin clears it.
Item {
    id: row

    property int eintragIndex: 0
    property int einschaltZeitHH: 0
    property int einschaltZeitMM: 0
    property int einschaltDauerHH: 0
    property int einschaltDauerMM: 0
    property int einschaltDauerSS: 0
    readonly property bool portrait: mainWindow.width < mainWindow.height
    readonly property real widthButtons: 0.8 * height
    signal addEntryClicked()
    signal deleteEntryClicked()

    width: (ListView.view ? ListView.view.width : mainWindow.width) * 0.95
    height: portrait ? mainWindow.mainWindowHeight / 12 : mainWindow.mainWindowHeight / 5.5

    Component.onCompleted: {
        mainWindow.infoButtonOpacity = 0
        mainWindow.refreshButtonOpacity = 0
    }

    Rectangle {
        x: 10
        width: row.width - 20
        height: 2
        color: "#424246"
    }
    MouseArea {
        x: binButton.x + binButton.width + layout.x
        width: row.width - x
        height: row.height - 10
        onClicked: row.addEntryClicked()
    }
    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 5
        anchors.leftMargin: 15
        anchors.rightMargin: 15
        spacing: 5

        Rectangle {
            id: binButton
            objectName: "binButton"
            Layout.minimumWidth: row.widthButtons
            Layout.minimumHeight: row.widthButtons
            Layout.maximumWidth: row.widthButtons
            radius: AppStyle.buttonBorderRadius
            border.color: AppStyle.buttonColor
            border.width: AppStyle.buttonBorderWidth
            color: binArea.pressed ? AppStyle.buttonPressedColor : "transparent"
            Image {
                anchors.fill: parent
                anchors.margins: 2
                source: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Muelleimer.png"
                fillMode: Image.PreserveAspectFit
            }
            MouseArea {
                id: binArea
                anchors.fill: parent
                anchors.margins: -10
                onClicked: row.deleteEntryClicked()
            }
        }
        FitText {
            objectName: "onTimeText"
            Layout.fillWidth: true
            Layout.minimumHeight: row.widthButtons
            text: Rules.onTimeText(row.einschaltZeitHH, row.einschaltZeitMM)
            font.pixelSize: Math.max(1, layout.height * 0.7)
            minimumPixelSize: 4
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 0.005 * (row.width - 2 * row.widthButtons)
            Layout.minimumHeight: row.widthButtons
        }
        FitText {
            objectName: "durationText"
            Layout.fillWidth: true
            Layout.minimumHeight: row.widthButtons
            text: Rules.durationText(row.einschaltDauerHH, row.einschaltDauerMM, row.einschaltDauerSS)
            font.pixelSize: Math.max(1, layout.height * 0.7)
            minimumPixelSize: 4
        }
    }
}
