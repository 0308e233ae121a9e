import QtQuick
import "../AppStyle.js" as AppStyle
import "../editors"
import "ReadoutRules.js" as Rules

// Content of the read-out's count picker: pages of the event history or days of stored
// data, in the range of the choice, and the cancel and start buttons.
Item {
    id: content

    // the language of the texts, taken again whenever the popup opens (a language
    // chosen in the app settings shows at the next opening)
    property int lang: AppStyle.language

    property var popups

    readonly property var range: Rules.countRange(mainWindow.readHistoryData)

    ValuePicker {
        id: dayValuePicker

        objectName: "dayValuePicker"
        width: content.width
        height: content.height * 0.9
        minValue: content.range.min
        maxValue: content.range.max
        nachkommastellen: 1
        einheit: " " + content.tr(AppStyle[content.range.unitKey], content.lang)
        onValueChanged: mainWindow.tumblerValue = value
    }
    // The shell's value is the picker's: a preset written there shows at once.
    Connections {
        target: mainWindow
        function onTumblerValueChanged() {
            if (dayValuePicker.value !== mainWindow.tumblerValue)
                dayValuePicker.setValue(mainWindow.tumblerValue)
        }
    }
    Component.onCompleted: dayValuePicker.setValue(mainWindow.tumblerValue)
    // cancel (nothing is read) and start, side by side at the foot
    ChoiceButton {
        objectName: "readoutCountCancelButton"
        x: 5
        y: content.height * 0.9
        width: content.width / 2 - 7
        height: content.height * 0.1 - 5
        pressMargin: 0
        textScale: 0.45
        text: content.tr(AppStyle.str_Abbrechen, content.lang)
        onClicked: content.popups.tageValuePickerPopup.close()
    }
    ChoiceButton {
        objectName: "readoutStartButton"
        x: content.width / 2 + 2
        y: content.height * 0.9
        width: content.width / 2 - 7
        height: content.height * 0.1 - 5
        pressMargin: 0
        textScale: 0.45
        text: content.tr(AppStyle.str_AuslesenStarten, content.lang)
        onClicked: content.popups.startReadout()
    }

    function tr(table, language) {
        return language >= 0 ? AppStyle.text(table) : ""
    }

    Connections {
        target: content.popups.tageValuePickerPopup
        function onAboutToShow() {
            content.lang = AppStyle.language
        }
    }
}
