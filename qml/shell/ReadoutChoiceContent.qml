import QtQuick
import "../AppStyle.js" as AppStyle

// Content of the read-out's choice: event history or stored sensor data, side by side
// in one strip above the bottom bar.
Item {
    id: content

    property var popups

    Grid {
        x: 5
        y: mainWindow.stackViewHeight - mainWindow.sharedToolBarHeight + 5
        width: content.width - 10
        height: mainWindow.sharedToolBarHeight - 10
        columns: 2
        spacing: 2

        ChoiceButton {
            objectName: "readoutHistoryButton"
            width: (parent.width - 2) / 2
            height: parent.height
            text: AppStyle.text(AppStyle.str_ReadoutHistory)
            textScale: 0.9
            textMargin: 5
            onClicked: content.popups.chooseReadout(true)
        }
        ChoiceButton {
            objectName: "readoutSensorDataButton"
            width: (parent.width - 2) / 2
            height: parent.height
            text: AppStyle.text(AppStyle.str_ReadoutSensorData)
            textScale: 0.9
            textMargin: 5
            onClicked: content.popups.chooseReadout(false)
        }
    }
}
