import QtQuick
import QtQuick.Layouts
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "../shell"
import "QuellmoorShellRules.js" as Rules

// The opened filter's details (serial number, firmware, operating hours, cleanings) and
// the way to its event history, sensors and alarm parameters. It announces the device
// window to the controller, so the polls read the device state again (also after the
// event history). A read of the filter that brought no answer, or a refusal, is said in
// a red row below the values; so is the filter's refusal of its saved PIN.
ShellScreen {
    id: screen

    screenName: "QuellmoorFilterDetailsWindow.qml"

    // ---- what this screen uses of the shell ----
    readonly property real windowHeight: mainWindow.height
    readonly property string openedName: mainWindow.deviceName
    readonly property bool pinRefused: mainWindow.openedPinRefused
    readonly property string readFault: mainWindow.openedReadFault

    readonly property alias values: valueRows
    readonly property var buttons: ({ "history": historyButton, "sensors": sensorButton, "alarm": alarmButton })

    function openHistory() {
        mainWindow.showScreen(Rules.S.history)
        mainWindow.aktuellesFenster = OrvaneEnums.AppWindow_ZAVURidad_History
    }

    function dataArrived() {
        if (mainWindow.busyIndicationMainRunning)
            mainWindow.setBusyIndicationMainRunning(false)
    }

    Component.onCompleted: {
        mainWindow.changeDeviceLabelText(Rules.titles[screenName], " ", screen.openedName)
        mainWindow.backButtonOpacity = 1
        valueRows.setRow(0, Rules.lineTexts.serial, Rules.noValue)
        valueRows.setRow(1, Rules.lineTexts.firmware, Rules.noValue)
        valueRows.setRow(2, Rules.lineTexts.operatingHours, Rules.noValue)
        valueRows.setRow(3, Rules.lineTexts.cleaningsTotal, Rules.noValue)
        valueRows.setRow(4, Rules.lineTexts.cleanings24h, Rules.noValue)
        orvaneLib.emit_refreshFilterScreenData(screen.openedName)
    }

    Connections {
        target: orvaneLib
        enabled: screen.live

        function onRefreshDeviceInfoEinzelnStatus_1(sno, fwVersion, devicetype, kvtStatus, kvtHwStatus) {
            valueRows.setRow(0, Rules.lineTexts.serial, sno)
            valueRows.setRow(1, Rules.lineTexts.firmware, (fwVersion / 100).toFixed(2))
            screen.dataArrived()
        }
        function onRefreshDeviceInfoEinzelnFilterStatus_2(timestamp, betriebsstunden, reinigungenGesamt,
                                                         reinigungenSeitWartung, wartungsDatum) {
            valueRows.setRow(2, Rules.lineTexts.operatingHours, betriebsstunden)
            valueRows.setRow(3, Rules.lineTexts.cleaningsTotal, reinigungenGesamt)
        }
        function onRefreshDeviceInfoEinzelnFilterStats(in24h, in168h, dry24h, dry168h, deviceState, settings1, settings2) {
            valueRows.setRow(4, Rules.lineTexts.cleanings24h, in24h)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        QuellmoorValueRows {
            id: valueRows

            Layout.fillWidth: true
            Layout.fillHeight: true
            rowHeight: screen.windowHeight / 22
            fontPixelSize: screen.windowHeight / 34
        }
        // its room is kept while it says nothing: the rows above keep their height
        Text {
            objectName: "readNotice"
            Layout.fillWidth: true
            Layout.preferredHeight: 2.6 * font.pixelSize
            opacity: text !== "" ? 1 : 0
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 8
            text: Rules.detailsNotice(screen.pinRefused, screen.readFault)
            color: "#FF6060"
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.family: AppStyle.Schriftart
            font.pixelSize: screen.windowHeight / 34
        }
        QuellmoorMenuButton {
            id: historyButton
            Layout.fillWidth: true
            Layout.preferredHeight: screen.windowHeight / 15
            text: Rules.lineTexts.history
            onClicked: screen.openHistory()
        }
        QuellmoorMenuButton {
            id: sensorButton
            Layout.fillWidth: true
            Layout.preferredHeight: screen.windowHeight / 15
            text: Rules.lineTexts.sensors
            onClicked: mainWindow.showScreen(Rules.S.sensor)
        }
        QuellmoorMenuButton {
            id: alarmButton
            Layout.fillWidth: true
            Layout.preferredHeight: screen.windowHeight / 15
            text: Rules.lineTexts.alarmParameter
            onClicked: mainWindow.showScreen(Rules.S.filterAlarmParameter)
        }
    }
}
