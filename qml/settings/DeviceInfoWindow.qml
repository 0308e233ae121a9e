import QtQuick
import QtQuick.Controls
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "../shell/Screens.js" as Screens
import "../shell/BackCodes.js" as BackCode
import "DeviceSettingsRules.js" as Rules

// The general settings of the shown device (display language, automatic time, alarm
// reminders, daily test alarm and, on newer firmware, further alarm and display
// switches), from the controller settings word. A row opens its editor in this screen's
// own stack view; the button at the bottom pauses the device's alarms for a chosen time.
SettingsListScreen {
    id: screen

    function rowTapped(index) {
        var row = screen.tappableRow(index)
        if (row === null)
            return
        screen.editorStack.pop(null, StackView.Immediate)
        var target = Rules.tapTarget(AppStyle, AppStyle.language, row.name)
        if (target === null)
            return
        mainWindow.popUpAktiv = BackCode.deviceSettingsEditor
        mainWindow.radioButtonSetting = target.mode
        Screens.push(screen.editorStack, target.editor, {}, StackView.Immediate)
    }

    function alarmPauseTapped() {
        if (screen.readOnly)
            return
        screen.editorStack.pop(null, StackView.Immediate)
        mainWindow.radioButtonSetting = Rules.alarmPause.mode
        mainWindow.popUpAktiv = BackCode.alarmPauseEditor
        Screens.push(screen.editorStack, Rules.alarmPause.editor, {}, StackView.Immediate)
    }

    screenName: "DeviceInfoWindow.qml"
    onRowClicked: function(index) { screen.rowTapped(index) }

    Component.onCompleted: {
        AppStyle.buttonBorderRadius = Math.max(1, screen.height) / 80
        if (mainWindow.popUpAktiv === BackCode.deviceSettingsEditor) {
            // back from a row's editor: read the device again
            mainWindow.refreshButtonClicked()
        } else {
            orvaneLib.getDeviceSettings()
        }
        mainWindow.popUpAktiv = BackCode.none
    }

    Connections {
        target: orvaneLib
        enabled: screen.live

        function onRefreshDeviceInfoEinzelnStatus_1() {
            screen.deviceAnswered()
            orvaneLib.getDeviceSettings()
            mainWindow.setBusyIndicationMainRunning(false)
        }
        function onRefreshDeviceInfoWindow(KVTSettings, AlarmIntervall, AlarmIntervallSensorReinigen, AlarmTestUhrzeit) {
            screen.showRows(Rules.rows(AppStyle, AppStyle.language, screen.firmware, KVTSettings,
                                       AlarmIntervall, AlarmIntervallSensorReinigen, AlarmTestUhrzeit))
        }
    }

    // the alarm-pause button
    bottomBar: Rectangle {
        color: "black"
        border.color: "black"
        border.width: AppStyle.buttonBorderWidth

        Rectangle {
            id: alarmPauseButton

            objectName: "alarmPauseButton"
            anchors.fill: parent
            anchors.margins: 5
            radius: AppStyle.buttonBorderRadius
            border.color: AppStyle.buttonColor
            border.width: AppStyle.buttonBorderWidth
            color: screen.readOnly ? "grey"
                                   : (alarmPauseArea.pressed ? AppStyle.buttonPressedColor : "transparent")

            Text {
                anchors.fill: parent
                anchors.margins: 5
                text: AppStyle.text(AppStyle.str_AlarmPausierenFuer)
                color: AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.pixelSize: Math.max(1, 0.9 * alarmPauseButton.height)
                fontSizeMode: Text.Fit
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            MouseArea {
                id: alarmPauseArea

                objectName: "alarmPauseArea"
                anchors.fill: parent
                anchors.margins: -10
                enabled: !screen.readOnly
                onClicked: screen.alarmPauseTapped()
            }
        }
    }
}
