import QtQuick
import QtQuick.Controls
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "../shell/Screens.js" as Screens
import "../shell/BackCodes.js" as BackCode
import "FilterSettingsRules.js" as Rules
import "../controls"

// The drum-filter settings of the shown device: filter system and mode, the extra
// functions, the cleaning parameters, the water levels, the filter alarms and their
// thresholds. The list is built once and written over in place on every poll. A row
// opens its editor in this screen's own stack view; the button at the bottom switches
// the cleaning pause off for a number of minutes.
SettingsListScreen {
    id: screen

    // filter settings word 1 of the last filter signal; the numeric editor reads it
    property int settings1_int: 0

    function rowTapped(index) {
        var row = screen.tappableRow(index)
        if (row === null)
            return
        var target = Rules.tapTarget(AppStyle, AppStyle.language, row.name)
        if (target === null)
            return
        screen.editorStack.pop(null, StackView.Immediate)
        mainWindow.popUpAktiv = BackCode.filterEditor
        mainWindow.radioButtonSetting = target.mode
        Screens.push(screen.editorStack, target.editor, {}, StackView.Immediate)
    }

    // Also on a read-only device.
    function flushPauseTapped() {
        screen.editorStack.pop(null, StackView.Immediate)
        mainWindow.radioButtonSetting = Rules.flushPause.mode
        mainWindow.popUpAktiv = BackCode.filterEditor
        Screens.push(screen.editorStack, Rules.flushPause.editor, {}, StackView.Immediate)
    }

    screenName: "FilterInfoWindow.qml"
    listHeight: mainWindow.stackViewHeight - mainWindow.sharedToolBarHeight
    bottomBarY: mainWindow.stackViewHeight - mainWindow.sharedToolBarHeight - AppStyle.buttonBorderWidth
    onRowClicked: function(index) { screen.rowTapped(index) }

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
        // the value texts of the last first signal of the pair
        property var texts1: null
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
            screen.deviceAnswered()
            mainWindow.setBusyIndicationMainRunning(false)
            var texts = Rules.merge(priv.texts1,
                                    Rules.texts2([Motorgeschwindigkeit, Spuelpegel, Zwangspuelpegel, Notauspegel,
                                                  TrockenlaufpegelGepumpt, Filter_Alarm_WartungsIntervall,
                                                  Filter_Alarm_ErhoehteReinigungen,
                                                  Filter_Alarm_NiedrigeReinigungen, Filter_Ecodauer]))
            screen.showRows(Rules.rows(AppStyle, AppStyle.language, screen.firmware, screen.settings1_int, texts))
        }
    }

    // the flush-pause button
    bottomBar: Item {
        Rectangle {
            id: flushPauseButton

            objectName: "flushPauseButton"
            anchors.fill: parent
            anchors.margins: AppStyle.buttonBorderWidth
            radius: AppStyle.buttonBorderRadius
            border.color: AppStyle.buttonColor
            border.width: AppStyle.buttonBorderWidth
            color: flushPauseArea.pressed ? AppStyle.buttonPressedColor : "transparent"

            FitText {
                objectName: "flushPauseText"
                anchors.fill: parent
                anchors.margins: 10
                text: AppStyle.text(AppStyle.str_SpuelpausePausieren)
                font.pixelSize: Math.max(1, 0.5 * flushPauseButton.height)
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
