import QtQuick
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle

// One record of the sensor history table: five cells (date, time, value 1, value 2,
// temperature as the history window binds them). Rows take no taps.
Item {
    id: row

    property string uhrzeitEintrag: ""
    property string datumEintrag: ""
    property string sensorValue1: ""
    property string sensorValue2: ""
    property string sensorValue3: ""

    width: ListView.view ? ListView.view.width : mainWindow.width
    height: mainWindow.height > mainWindow.width ? mainWindow.mainWindowHeight / 25 : mainWindow.mainWindowHeight / 20

    Rectangle {
        x: 15
        width: row.width - 30
        height: 2
        color: "#424246"
    }
    GridLayout {
        id: grid
        anchors.fill: parent
        anchors.margins: 5
        columns: 5
        rowSpacing: 5
        columnSpacing: 2 * AppStyle.buttonBorderWidth

        Repeater {
            model: [row.uhrzeitEintrag, row.datumEintrag, row.sensorValue1, row.sensorValue2, row.sensorValue3]
            delegate: Rectangle {
                id: cell
                required property string modelData
                Layout.preferredWidth: grid.width / 5
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: "transparent"
                Text {
                    anchors.fill: parent
                    text: cell.modelData
                    color: AppStyle.textColor
                    font.family: AppStyle.Schriftart
                    font.pixelSize: Math.max(1, cell.height * 0.7)
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 4
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
