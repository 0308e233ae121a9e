import QtQuick
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle

// The device window's bar of device actions. Every button acts only when held until
// the shell's hold counter completes (the shell counts and runs the action); a button
// is usable while its flag is set and the shell is not busy.
Rectangle {
    id: bar

    property int stopEnabled: 1
    property int cleanEnabled: 0
    property int intensiveCleanEnabled: 0
    property int rotateEnabled: 0
    property int pumpEnabled: 0
    property int feederPauseEnabled: 0
    property int downloadShown: 0

    readonly property string iconDir: "qrc:/png/icons_buttons/pngs/Icons_Buttons/"

    color: "black"
    border.color: "black"
    border.width: AppStyle.buttonBorderWidth

    component HoldButton: Rectangle {
        id: button

        property int constant: 0
        property int flag: 0
        property url icon
        readonly property bool usable: flag !== 0 && !mainWindow.busyIndicationMainRunning
        readonly property alias pressed: touch.pressed

        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: AppStyle.buttonBorderRadius
        border.color: AppStyle.buttonColor
        border.width: mainWindow.activeButton === constant ? mainWindow.delayButtonBorder : AppStyle.buttonBorderWidth
        color: usable ? "transparent" : "grey"

        Image {
            anchors.fill: parent
            anchors.margins: parent.border.width
            source: button.icon
            sourceSize.height: 128
            fillMode: Image.PreserveAspectFit
        }

        MouseArea {
            id: touch

            anchors.fill: parent
            anchors.margins: -10
            // A press in progress keeps its area until the finger lifts, also when the
            // confirmed action makes the shell busy: the release then ends the hold (and
            // stops a completed rotation) as the user lets go.
            enabled: button.usable || pressed
            onPressed: mainWindow.holdPressed(button.constant)
            onReleased: mainWindow.holdReleased()
            onCanceled: mainWindow.holdReleased()
        }
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: AppStyle.buttonBorderRadius / 2
        rowSpacing: AppStyle.buttonBorderRadius
        columnSpacing: AppStyle.buttonBorderRadius
        rows: 1

        HoldButton {
            id: stopButton
            objectName: "stopButton"
            constant: mainWindow.stopButtonEnum
            flag: bar.stopEnabled
            icon: bar.iconDir + "Fota-Buttons/Icon_Stop_512x512.png"
        }
        HoldButton {
            objectName: "cleanButton"
            constant: mainWindow.cleanButtonEnum
            flag: bar.cleanEnabled
            icon: bar.iconDir + "Fota-Buttons/Icon_CleanFilter_512x512.png"
        }
        HoldButton {
            objectName: "intensiveCleanButton"
            constant: mainWindow.intensiveCleanButtonEnum
            flag: bar.intensiveCleanEnabled
            icon: "qrc:/pngs/Icons_Buttons/Fota-Buttons/Transparent_Button_IntensiveCleaning.png"
        }
        HoldButton {
            objectName: "rotateButton"
            constant: mainWindow.rotateButtonEnum
            flag: bar.rotateEnabled
            icon: bar.iconDir + "Fota-Buttons/Icon_RotateMove_512x512.png"
        }
        HoldButton {
            objectName: "pumpButton"
            constant: mainWindow.pumpButtonEnum
            flag: bar.pumpEnabled
            icon: bar.iconDir + "Fota-Buttons/Icon_Pump_512x512.png"
        }
        HoldButton {
            objectName: "feederPauseButton"
            constant: mainWindow.feederPauseButtonEnum
            flag: bar.feederPauseEnabled
            icon: "qrc:/pngs/Icons_Buttons/Fuetterung_Pausieren.png"
        }
        HoldButton {
            objectName: "downloadButton"
            constant: mainWindow.downloadButtonEnum
            flag: bar.downloadShown
            visible: bar.downloadShown === 1
            Layout.fillWidth: bar.downloadShown === 1
            Layout.fillHeight: bar.downloadShown === 1
            Layout.preferredWidth: bar.downloadShown === 1 ? -1 : 0
            color: mainWindow.busyIndicationMainRunning ? "grey" : "transparent"
            icon: bar.iconDir + "Speichern2.png"
        }
    }
}
