import QtQuick
import QtQuick.Layouts
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "../shell"
import "../controls"
import "QuellmoorFilterRules.js" as Rules
import "QuellmoorShellRules.js" as ShellRules

// The opened filter's status: its filter and pond water levels, last flush, last refill
// and temperature, and the buttons that lead to manual control, the event history and
// the alarm recipients. A filter that refuses its saved PIN is said so, with the way to
// correct it; one whose last read brought no answer, or a refusal, is said so in a red
// row (the rows keep what it last sent). Sized to the shell's content area; the button row and the logo
// strip sit at its bottom.
ShellScreen {
    id: screen

    screenName: "QuellmoorFilterControl.qml"

    // ---- what this screen uses of the shell ----
    readonly property real windowHeight: mainWindow.height
    readonly property var openedAddress: mainWindow.deviceIpAddress
    readonly property string openedName: mainWindow.deviceName
    readonly property bool showsTemperature: mainWindow.deviceIsQuellmoorType > 0
    readonly property real logoStripHeight: mainWindow.logoStripHeight
    readonly property bool pinRefused: mainWindow.openedPinRefused
    readonly property int openedType: mainWindow.deviceTypeEnum
    readonly property string readFault: mainWindow.openedReadFault

    property alias waterLevelFilter: filterLevelValue.text
    property alias lastCleaningFilter: lastCleaningValue.text
    property alias waterLevelTeich: pondLevelValue.text
    property alias lastRefill: lastRefillValue.text
    property alias lastRefillText: lastRefillLabel.text
    property alias temperaturFilter: temperatureValue.text

    readonly property real temperatureOpacity: temperatureValue.opacity
    readonly property var buttons: ({ "control": controlButton, "info": infoButton, "alarm": alarmButton })

    function actualizeFilterStatus(ipaddress, filterLevel, teichLevel, letzteReinigung, temperatur) {
        var v = Rules.filterStatus(screen.openedAddress, ipaddress, "", filterLevel, teichLevel,
                                   letzteReinigung, temperatur, screen.openedType)
        if (v === null)
            return
        waterLevelFilter = v.waterLevelFilter
        waterLevelTeich = v.waterLevelTeich
        lastCleaningFilter = v.lastCleaningFilter
        temperaturFilter = v.temperaturFilter
    }

    // The rows as before any answer: the opened device has said it is no filter.
    function clearValues() {
        waterLevelFilter = Rules.T.initialLevel
        waterLevelTeich = Rules.T.initialLevel
        lastCleaningFilter = Rules.T.initialCleaning
        temperaturFilter = Rules.T.initialTemperature
        lastRefill = Rules.T.initialRefill
        lastRefillText = Rules.T.lastRefill
    }

    function openButtons() {
        mainWindow.showScreen("QuellmoorFilterControlButtons.qml")
    }
    function openHistory() {
        mainWindow.showScreen("QuellmoorHistory.qml")
        mainWindow.aktuellesFenster = OrvaneEnums.AppWindow_ZAVURidad_History
    }
    function openAlarmSettings() {
        mainWindow.showScreen("QuellmoorAlarmSettings.qml")
    }

    Component.onCompleted: {
        AppStyle.buttonBorderRadius = (parent ? parent.height : screen.height) / 80
        orvaneLib.emit_refreshFilterScreenData(screen.openedName)
    }
    onOpenedTypeChanged: {
        if (Rules.saidNoFilter(screen.openedType))
            screen.clearValues()
    }

    Connections {
        target: orvaneLib
        enabled: screen.live

        function onRefreshFilterInfo(ipaddress, vorkammerLevel, filterLevel, teichLevel, letzteReinigung, temperatur) {
            screen.actualizeFilterStatus(ipaddress, filterLevel, teichLevel, letzteReinigung, temperatur)
        }
        // The refill output (output 2) of the shown device.
        function onRefreshQuellmoorControlWindow(filterSettings1, kvtSettings1, kvtStatus, aktorStatus2,
                                                 aktorEinschaltzeit2, aktorZeitinfo2) {
            if (Rules.saidNoFilter(screen.openedType))
                return
            var row = Rules.refillRow(aktorStatus2, aktorZeitinfo2, aktorEinschaltzeit2)
            screen.lastRefill = row.value
            screen.lastRefillText = row.label
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    // ---- information block ----
    Rectangle {
        id: infoBlock

        width: screen.width
        height: screen.height / 3
        color: "black"

        GridLayout {
            anchors.fill: parent
            anchors.margins: 10
            columns: 6
            rowSpacing: 10
            columnSpacing: 10

            component Cell: Text {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                // the five rows share the block's height evenly
                Layout.preferredHeight: 1
                color: AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.pixelSize: screen.windowHeight / 30
                fontSizeMode: Text.Fit
                minimumPixelSize: 8
                verticalAlignment: Text.AlignVCenter
            }

            Cell { Layout.columnSpan: 4; text: Rules.T.waterLevelFilter; horizontalAlignment: Text.AlignLeft }
            Cell { id: filterLevelValue; Layout.columnSpan: 2; text: Rules.T.initialLevel; horizontalAlignment: Text.AlignRight }
            Cell { Layout.columnSpan: 4; text: Rules.T.lastCleaning; horizontalAlignment: Text.AlignLeft }
            Cell { id: lastCleaningValue; Layout.columnSpan: 2; text: Rules.T.initialCleaning; horizontalAlignment: Text.AlignRight }
            Cell { Layout.columnSpan: 4; text: Rules.T.waterLevelPond; horizontalAlignment: Text.AlignLeft }
            Cell { id: pondLevelValue; Layout.columnSpan: 2; text: Rules.T.initialLevel; horizontalAlignment: Text.AlignRight }
            Cell { id: lastRefillLabel; Layout.columnSpan: 4; text: Rules.T.lastRefill; horizontalAlignment: Text.AlignLeft }
            Cell { id: lastRefillValue; Layout.columnSpan: 2; text: Rules.T.initialRefill; horizontalAlignment: Text.AlignRight }
            Cell {
                id: temperatureLabel
                Layout.columnSpan: 4
                text: Rules.T.temperature
                horizontalAlignment: Text.AlignLeft
                opacity: screen.showsTemperature ? 1 : 0
            }
            Cell {
                id: temperatureValue
                Layout.columnSpan: 2
                text: Rules.T.initialTemperature
                horizontalAlignment: Text.AlignRight
                opacity: screen.showsTemperature ? 1 : 0
            }
        }
    }

    // ---- the opened filter refuses its saved PIN ----
    Text {
        objectName: "pinNotice"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: infoBlock.bottom
        anchors.bottom: buttonRow.top
        anchors.margins: 10
        visible: text !== ""
        text: Rules.statusPinNotice(screen.pinRefused)
        color: "#FF6060"
        wrapMode: Text.WordWrap
        font.family: AppStyle.Schriftart
        font.pixelSize: screen.windowHeight / 40
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
        verticalAlignment: Text.AlignVCenter
    }

    // ---- the opened filter's last read brought no values ----
    Text {
        objectName: "readNotice"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: infoBlock.bottom
        anchors.bottom: buttonRow.top
        anchors.margins: 10
        visible: text !== ""
        text: ShellRules.readNotice(screen.pinRefused, screen.readFault)
        color: "#FF6060"
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.family: AppStyle.Schriftart
        font.pixelSize: screen.windowHeight / 30
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
        verticalAlignment: Text.AlignVCenter
    }

    // ---- button row, directly above the logo strip ----
    Rectangle {
        id: buttonRow

        width: screen.width
        height: screen.width / 3
        y: logoStrip.y - screen.width / 3
        color: "black"

        GridLayout {
            anchors.fill: parent
            anchors.margins: 10
            columns: 6
            rowSpacing: 10
            columnSpacing: 10

            QuellmoorButton {
                id: controlButton
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                text: Rules.T.buttonControl
                fontPixelSize: screen.windowHeight / 40
                onClicked: screen.openButtons()
            }
            QuellmoorButton {
                id: infoButton
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                text: Rules.T.buttonInfo
                fontPixelSize: screen.windowHeight / 40
                onClicked: screen.openHistory()
            }
            QuellmoorButton {
                id: alarmButton
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                text: Rules.T.buttonAlarm
                fontPixelSize: screen.windowHeight / 40
                onClicked: screen.openAlarmSettings()
            }
        }
    }

    // ---- logo strip ----
    Rectangle {
        id: logoStrip

        x: 10
        y: screen.height - screen.logoStripHeight + 10
        width: screen.width - 20
        height: Math.max(0, screen.logoStripHeight - 20)
        radius: AppStyle.buttonBorderRadius
        color: "white"
        border.color: "white"
        border.width: AppStyle.buttonBorderWidth

        SizedIcon {
            anchors.fill: parent
            anchors.margins: 4
            file: AppStyle.LogoPfad
        }
    }
}
