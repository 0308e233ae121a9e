pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "../shell"
import "../shell/screens.js" as Screens
import "../shell/backcodes.js" as BackCode
import "FilterSettingsRules.js" as Rules
import "SettingsList.js" as List

// The drum-filter settings of the shown device: filter system and mode, the extra
// functions, the cleaning parameters, the water levels, the filter alarms and their
// thresholds. The list is built once and written over in place on every poll. A row
// opens its editor in this screen's own stack view; the button at the bottom switches
// the cleaning pause off for a number of minutes.
ShellScreen {
    id: screen

    // shell state this screen uses
    readonly property int firmware: mainWindow.fw
    readonly property bool readOnly: mainWindow.readOnlyRequest

    // filter settings word 1 of the last filter signal; the numeric editor reads it
    property int settings1_int: 0

    // the rows and the notice, for the tests
    readonly property ListModel rowModel: filterInfoModel
    readonly property bool noAnswer: priv.noAnswer
    // how long a refresh waits for the device before the screen gives up
    property int answerTimeout: 45000

    function rowTapped(index) {
        if (screen.readOnly || index < 0 || index >= filterInfoModel.count)
            return
        var row = filterInfoModel.get(index)
        if (!row.itemclickable)
            return
        var target = Rules.tapTarget(AppStyle, AppStyle.language, row.name)
        if (target === null)
            return
        stackView.pop(null, StackView.Immediate)
        mainWindow.popUpAktiv = BackCode.filterEditor
        mainWindow.radioButtonSetting = target.mode
        Screens.push(stackView, target.editor, {}, StackView.Immediate)
    }

    // Also on a read-only device.
    function flushPauseTapped() {
        stackView.pop(null, StackView.Immediate)
        mainWindow.radioButtonSetting = Rules.flushPause.mode
        mainWindow.popUpAktiv = BackCode.filterEditor
        Screens.push(stackView, Rules.flushPause.editor, {}, StackView.Immediate)
    }

    screenName: "FilterInfoWindow.qml"
    width: mainWindow.width

    Component.onCompleted: {
        AppStyle.buttonBorderRadius = Math.max(1, screen.height) / 80
        orvaneLib.getFilterInfos()
        if (mainWindow.popUpAktiv === BackCode.filterEditor) {
            // back from an editor: the cached values show, the device is read again
            orvaneLib.readrefreshDeviceWindow()
        }
        mainWindow.popUpAktiv = BackCode.none
    }

    QtObject {
        id: priv
        property bool noAnswer: false
        // the value texts of the last first signal of the pair
        property var texts1: null

        // A refresh waits for the device; the busy refresh's ticks (every 30 s) ask
        // again while it waits, but the wait counts from the first ask.
        function waitForDevice() {
            noAnswer = false
            if (!answerGuard.running)
                answerGuard.start()
        }
    }

    ListModel { id: filterInfoModel }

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

        function onRefreshFilterInfoWindow1(Settings1, Settings2, Reinigungsdauer, Vorreinigungsdauer,
                                            Nachreinigungsdauer, Reinigungsintervall, Zwangsreinigung,
                                            Intensivreinigung, Intensivreinigung_Dauer,
                                            Intensivreinigung_Speed, RinnenSpIntervall) {
            screen.settings1_int = Settings1
            priv.texts1 = Rules.texts1(AppStyle, AppStyle.language,
                                       [Settings1, Settings2, Reinigungsdauer, Vorreinigungsdauer,
                                        Nachreinigungsdauer, Reinigungsintervall, Zwangsreinigung,
                                        Intensivreinigung, Intensivreinigung_Dauer,
                                        Intensivreinigung_Speed, RinnenSpIntervall])
        }
        function onRefreshFilterInfoWindow2(Motorgeschwindigkeit, Spuelpegel, Zwangspuelpegel, Notauspegel,
                                            TrockenlaufpegelGepumpt, Filter_Alarm_WartungsIntervall,
                                            Filter_Alarm_ErhoehteReinigungen,
                                            Filter_Alarm_NiedrigeReinigungen, Filter_Ecodauer) {
            if (priv.texts1 === null)
                return
            answerGuard.stop()
            priv.noAnswer = false
            mainWindow.setBusyIndicationMainRunning(false)
            var texts = Rules.merge(priv.texts1,
                                    Rules.texts2([Motorgeschwindigkeit, Spuelpegel, Zwangspuelpegel, Notauspegel,
                                                  TrockenlaufpegelGepumpt, Filter_Alarm_WartungsIntervall,
                                                  Filter_Alarm_ErhoehteReinigungen,
                                                  Filter_Alarm_NiedrigeReinigungen, Filter_Ecodauer]))
            List.writeOver(filterInfoModel, Rules.rows(AppStyle, AppStyle.language, screen.firmware,
                                                       screen.settings1_int, texts))
            List.setClickable(filterInfoModel, true)
        }
        function onStartReadingSignal() {
            List.setClickable(filterInfoModel, false)
        }
        function onClearListSignal() {
            filterInfoModel.clear()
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
                id: filterInfoList

                objectName: "settingsList"
                width: parent.width
                height: mainWindow.stackViewHeight - mainWindow.sharedToolBarHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                spacing: 4
                model: filterInfoModel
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

            Item {
                id: bottomBar

                y: mainWindow.stackViewHeight - mainWindow.sharedToolBarHeight - AppStyle.buttonBorderWidth
                width: parent.width
                height: mainWindow.sharedToolBarHeight

                Rectangle {
                    id: flushPauseButton

                    objectName: "flushPauseButton"
                    anchors.fill: parent
                    anchors.margins: AppStyle.buttonBorderWidth
                    radius: AppStyle.buttonBorderRadius
                    border.color: AppStyle.buttonColor
                    border.width: AppStyle.buttonBorderWidth
                    color: flushPauseArea.pressed ? AppStyle.buttonPressedColor : "transparent"

                    Text {
                        objectName: "flushPauseText"
                        anchors.fill: parent
                        anchors.margins: 10
                        text: AppStyle.text(AppStyle.str_SpuelpausePausieren)
                        color: AppStyle.textColor
                        font.family: AppStyle.Schriftart
                        font.pixelSize: Math.max(1, 0.5 * flushPauseButton.height)
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 1
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    MouseArea {
                        id: flushPauseArea

                        objectName: "flushPauseArea"
                        anchors.fill: parent
                        anchors.margins: -10
                        onClicked: screen.flushPauseTapped()
                    }
                }
            }
        }
    }
}
