import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle
import "../controls"
import "ReadoutRules.js" as ReadoutRules

// Content of the shell's data read-out popup: a spinner while the popup is open, the
// progress bar over it with the percent text below the bar, the remaining-time text
// above the cancel button at the foot. The figures live in the shell
// (`saveDataProgressbarId`, `readoutFortschrittText`, `readoutStatusfortschrittText`),
// where the device window sets them; this shows them.
Item {
    id: content

    // the language of the texts, taken again whenever the popup opens (a language
    // chosen in the app settings shows at the next opening)
    property int lang: AppStyle.language

    property var popup
    property var popups
    property var progress
    property var percent
    property var remaining
    property var controller

    readonly property real textPixelSize: Math.max(1, mainWindow.height / 30)

    CustomBusyIndicatorStyle {
        id: readoutStatusBusyIndication

        objectName: "readoutStatusBusyIndication"
        anchors.centerIn: parent
        width: content.width / 2
        height: width
        running: content.popup.opened
    }
    ProgressBar {
        id: saveDataProgressbar

        objectName: "saveDataProgressbar"
        anchors.centerIn: parent
        width: content.width / 3
        height: content.width / 6
        from: 0
        to: 100
        value: content.progress.value
        visible: content.progress.visible
    }
    Text {
        id: readoutFortschrittText

        objectName: "readoutFortschrittText"
        anchors.top: saveDataProgressbar.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        text: content.percent.text
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: content.textPixelSize
        horizontalAlignment: Text.AlignHCenter
    }
    Text {
        id: readoutStatusfortschrittText

        objectName: "readoutStatusfortschrittText"
        x: 10
        width: content.width - 20
        height: content.textPixelSize * 1.4
        y: readoutCancelButton.y - height
        text: content.remaining.text
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: content.textPixelSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 1
    }
    // The device refuses the pages, or has not answered for a while: said above the
    // remaining time, while the controller keeps asking and the cancel button stays the
    // way out.
    FitText {
        readonly property string key: ReadoutRules.stallKey(content.popups.readoutStall)

        objectName: "readoutNoAnswerText"
        x: 10
        width: content.width - 20
        height: content.textPixelSize * 3.2
        y: readoutStatusfortschrittText.y - height
        visible: key !== ""
        text: key === "" ? "" : content.tr(AppStyle[key], content.lang)
        font.pixelSize: content.textPixelSize
        wrapMode: Text.WordWrap
    }
    // As big as the other buttons of the shell's popups.
    ChoiceButton {
        id: readoutCancelButton

        objectName: "readoutCancelButton"
        y: content.height * 0.9
        width: content.width
        height: content.height / 10
        textScale: 0.4
        text: content.tr(AppStyle.str_Abbrechen, content.lang)
        onClicked: content.popup.stopReadout()
    }

    function tr(table, language) {
        return language >= 0 ? AppStyle.text(table) : ""
    }

    Connections {
        target: content.popup
        function onAboutToShow() {
            content.lang = AppStyle.language
        }
    }
}
