import QtQuick
import "../AppStyle.js" as AppStyle

// A square button of the shell's bars: an icon in a framed square, filled with the accent
// colour while pressed. `shown` (0 or 1) both shows and enables it. `reach` widens the
// pressable area beyond the square on every side.
Item {
    id: button

    property real barHeight: 60
    property real windowHeight: 800
    property int shown: 1
    property url icon
    property bool fillWhenPressed: true
    property real reach: 0
    property real borderWidth: windowHeight / 400
    readonly property alias pressed: area.pressed
    readonly property alias mouseArea: area

    signal clicked()
    signal pressedDown()
    signal releasedOrCanceled()

    implicitWidth: barHeight * 0.9
    implicitHeight: barHeight * 0.9
    opacity: shown
    enabled: shown === 1

    Behavior on opacity {
        NumberAnimation { duration: 200 }
    }

    Rectangle {
        id: frame

        anchors.fill: parent
        radius: button.windowHeight / 80
        border.color: AppStyle.buttonColor
        border.width: button.borderWidth
        color: area.pressed && button.fillWhenPressed ? AppStyle.buttonPressedColor : "transparent"

        SizedIcon {
            anchors.fill: parent
            anchors.margins: frame.height / 9
            file: button.icon
        }
    }

    MouseArea {
        id: area

        anchors.fill: parent
        anchors.margins: -button.reach
        enabled: button.shown === 1
        onClicked: button.clicked()
        onPressed: button.pressedDown()
        onReleased: button.releasedOrCanceled()
        onCanceled: button.releasedOrCanceled()
    }
}
