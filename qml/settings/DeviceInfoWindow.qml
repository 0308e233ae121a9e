pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "../shell"
import "../shell/screens.js" as Screens
import "../shell/backcodes.js" as BackCode
import "DeviceSettingsRules.js" as Rules
import "SettingsList.js" as List

// The general settings of the shown device (display language, automatic time, alarm
// reminders, daily test alarm and, on newer firmware, further alarm and display
// switches), from the controller settings word. A row opens its editor in this screen's
// own stack view; the button at the bottom pauses the device's alarms for a chosen time.
ShellScreen {
    id: screen

    // shell state this screen uses
    readonly property int firmware: mainWindow.fw
    readonly property bool readOnly: mainWindow.readOnlyRequest

    // the rows and the notice, for the tests
    readonly property ListModel rowModel: deviceInfoModel
    readonly property bool noAnswer: priv.noAnswer
    // how long a refresh waits for the device before the screen gives up
    property int answerTimeout: 45000

    function rowTapped(index) {
        if (screen.readOnly || index < 0 || index >= deviceInfoModel.count)
            return
        var row = deviceInfoModel.get(index)
        if (!row.itemclickable)
            return
        stackView.pop(null, StackView.Immediate)
        var target = Rules.tapTarget(AppStyle, AppStyle.language, row.name)
        if (target === null)
            return
        mainWindow.popUpAktiv = BackCode.deviceSettingsEditor
        mainWindow.radioButtonSetting = target.mode
        Screens.push(stackView, target.editor, {}, StackView.Immediate)
    }

    function alarmPauseTapped() {
        if (screen.readOnly)
            return
        stackView.pop(null, StackView.Immediate)
        mainWindow.radioButtonSetting = Rules.alarmPause.mode
        mainWindow.popUpAktiv = BackCode.alarmPauseEditor
        Screens.push(stackView, Rules.alarmPause.editor, {}, StackView.Immediate)
    }

    screenName: "DeviceInfoWindow.qml"
    width: mainWindow.width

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

    QtObject {
        id: priv
        property bool noAnswer: false

        // A refresh waits for the device; the busy refresh's ticks (every 30 s) ask
        // again while it waits, but the wait counts from the first ask.
        function waitForDevice() {
            noAnswer = false
            if (!answerGuard.running)
                answerGuard.start()
        }
        function deviceAnswered() {
            answerGuard.stop()
            noAnswer = false
        }
    }

    ListModel { id: deviceInfoModel }

    // The device read after a refresh ends here at the latest: the busy indication goes
    // off and the screen says that the device did not answer.
    Timer {
        id: answerGuard
        interval: screen.answerTimeout
        onTriggered: {
            if (!screen.live)
                return
            priv.noAnswer = true
            mainWindow.setBusyIndicationMainRunning(false)
        }
    }

    Connections {
        target: orvaneLib
        enabled: screen.live

        function onRefreshDeviceInfoEinzelnStatus_1() {
            priv.deviceAnswered()
            orvaneLib.getDeviceSettings()
            mainWindow.setBusyIndicationMainRunning(false)
        }
        function onRefreshDeviceInfoWindow(KVTSettings, AlarmIntervall, AlarmIntervallSensorReinigen, AlarmTestUhrzeit) {
            List.writeOver(deviceInfoModel, Rules.rows(AppStyle, AppStyle.language, screen.firmware, KVTSettings,
                                                       AlarmIntervall, AlarmIntervallSensorReinigen, AlarmTestUhrzeit))
            List.setClickable(deviceInfoModel, true)
        }
        function onStartReadingSignal() {
            List.setClickable(deviceInfoModel, false)
        }
        function onClearListSignal() {
            deviceInfoModel.clear()
            mainWindow.setBusyIndicationMainRunning(true)
            priv.waitForDevice()
        }
    }

    Rectangle {
        width: screen.width
        height: Math.max(screen.height, mainWindow.stackViewHeight)
        color: "black"
    }

    StackView {
        id: stackView

        anchors.fill: parent
        initialItem: Item {
            width: stackView.width
            height: mainWindow.stackViewHeight

            ListView {
                id: deviceInfoList

                objectName: "settingsList"
                width: parent.width
                height: mainWindow.stackViewHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                spacing: 4
                model: deviceInfoModel
                delegate: FilterInfoDelegate {
                    required property int index
                    required property string name
                    required property string mitte
                    required property string value
                    required property bool itemclickable

                    settingName: name
                    settingMitte: mitte
                    settingValue: value
                    itemClickable: itemclickable
                    onClicked: screen.rowTapped(index)
                }
            }

            Text {
                objectName: "noAnswerText"
                anchors.horizontalCenter: parent.horizontalCenter
                y: mainWindow.sharedToolBarHeight
                width: parent.width - 30
                height: mainWindow.sharedToolBarHeight
                visible: priv.noAnswer
                text: AppStyle.text(AppStyle.str_SteuerungAntwortetNicht)
                color: AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.pixelSize: Math.max(1, 0.5 * height)
                fontSizeMode: Text.Fit
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            Rectangle {
                id: bottomBar

                y: mainWindow.stackViewHeight - mainWindow.sharedToolBarHeight
                width: parent.width
                height: mainWindow.sharedToolBarHeight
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
    }
}
