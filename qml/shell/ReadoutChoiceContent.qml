import QtQuick
import "../AppStyle.js" as AppStyle
import "../controls"

// Content of the read-out's choice: event history or stored sensor data, side by side
// in one strip above the bottom bar, each with a line on what it reads, and the way
// back to the device window in the bottom bar's place.
Item {
    id: content

    // the language of the texts, taken again whenever the popup opens (a language
    // chosen in the app settings shows at the next opening)
    property int lang: AppStyle.language

    property var popups

    readonly property real stripHeight: mainWindow.sharedToolBarHeight
    readonly property real buttonWidth: (content.width - 12) / 2

    function tr(table, language) {
        return language >= 0 ? AppStyle.text(table) : ""
    }

    // one line per choice, over its button
    Row {
        x: 5
        y: choices.y - height - 4
        height: content.stripHeight
        spacing: 2

        Repeater {
            model: [AppStyle.str_ReadoutHistoryZeile, AppStyle.str_ReadoutSensorDataZeile]

            FitText {
                required property var modelData

                width: content.buttonWidth
                height: content.stripHeight
                text: content.tr(modelData, content.lang)
                font.pixelSize: Math.max(1, mainWindow.height / 46)
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignBottom
            }
        }
    }

    Grid {
        id: choices

        x: 5
        y: mainWindow.stackViewHeight - content.stripHeight + 5
        width: content.width - 10
        height: content.stripHeight - 10
        columns: 2
        spacing: 2

        ChoiceButton {
            objectName: "readoutHistoryButton"
            width: content.buttonWidth
            height: parent.height
            text: AppStyle.text(AppStyle.str_ReadoutHistory)
            textScale: 0.9
            textMargin: 5
            onClicked: content.popups.chooseReadout(true)
        }
        ChoiceButton {
            objectName: "readoutSensorDataButton"
            width: content.buttonWidth
            height: parent.height
            text: AppStyle.text(AppStyle.str_ReadoutSensorData)
            textScale: 0.9
            textMargin: 5
            onClicked: content.popups.chooseReadout(false)
        }
    }

    ChoiceButton {
        objectName: "readoutChoiceBackButton"
        x: 5
        y: content.height - content.stripHeight + 5
        width: content.width - 10
        height: content.stripHeight - 10
        pressMargin: 0
        textScale: 0.45
        text: content.tr(AppStyle.str_Abbrechen, content.lang)
        onClicked: content.popups.auswahlDataHistoryPopup.close()
    }

    Connections {
        target: content.popups.auswahlDataHistoryPopup
        function onAboutToShow() {
            content.lang = AppStyle.language
        }
    }
}
