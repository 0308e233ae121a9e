import QtQuick
import "../AppStyle.js" as AppStyle
import "../controls"
import "AlarmSettingsRules.js" as Rules

// A button of the alarm recipients screen: framed, filled while pressed, grey and
// inert while the device is read-only or the shell is busy; an image or a text. The
// tap area reaches 10 px beyond its edges. `shown` 0 hides it (animated) and makes it
// inert.
Rectangle {
    id: button

    property url icon
    property string text: ""
    property int shown: 1
    property bool readOnly: false
    property bool busy: false
    readonly property bool takesTaps: Rules.buttonEnabled(readOnly, busy, shown === 1)

    signal clicked()

    radius: AppStyle.buttonBorderRadius
    border.color: AppStyle.buttonColor
    border.width: AppStyle.buttonBorderWidth
    color: Rules.buttonColor(readOnly, busy, tap.pressed, AppStyle.buttonPressedColor)
    opacity: shown
    Behavior on opacity { NumberAnimation { duration: 250 } }

    SizedIcon {
        anchors.fill: parent
        anchors.margins: 2
        visible: button.text === ""
        file: button.icon
    }
    FitText {
        anchors.fill: parent
        anchors.margins: 2
        visible: button.text !== ""
        text: button.text
        font.pixelSize: Math.max(1, Math.floor(button.height / 2))
        minimumPixelSize: 6
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        anchors.margins: -10
        enabled: button.takesTaps
        onClicked: button.clicked()
    }
}
