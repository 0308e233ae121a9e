import QtQuick
import "../shell"
import "QuellmoorShellRules.js" as Rules

// The opened filter's alarm parameters as the device keeps them: maintenance interval,
// the alarms for raised and for low cleaning counts and the emergency-off level; below
// them, the filter's refusal of its saved PIN or a read it did not answer.
ShellScreen {
    id: screen

    screenName: "QuellmoorFilterAlarmParameter.qml"

    // ---- what this screen uses of the shell ----
    readonly property real windowHeight: mainWindow.height
    readonly property string openedName: mainWindow.deviceName

    readonly property alias values: valueRows

    Component.onCompleted: {
        mainWindow.changeDeviceLabelText(Rules.titles[screenName], " ", screen.openedName)
        mainWindow.backButtonOpacity = 1
        valueRows.setRow(0, Rules.lineTexts.maintenance, Rules.noValue)
        valueRows.setRow(1, Rules.lineTexts.raisedCleanings, Rules.noValue)
        valueRows.setRow(2, Rules.lineTexts.lowCleanings, Rules.noValue)
        valueRows.setRow(3, Rules.lineTexts.emergencyLevel, Rules.noValue)
        orvaneLib.emit_refreshFilterScreenData(screen.openedName)
    }

    Connections {
        target: orvaneLib
        enabled: screen.live

        function onRefreshFilterInfoWindow2(motorSpeed, spuelpegel, zwangspuelpegel, notauspegel, trockenlaufGepumpt,
                                           wartungsIntervall, erhoehteReinigungen, niedrigeReinigungen, ecodauer) {
            valueRows.setRow(0, Rules.lineTexts.maintenance, wartungsIntervall + " x 1000")
            valueRows.setRow(1, Rules.lineTexts.raisedCleanings, erhoehteReinigungen + " min")
            valueRows.setRow(2, Rules.lineTexts.lowCleanings, niedrigeReinigungen + " min")
            valueRows.setRow(3, Rules.lineTexts.emergencyLevel, notauspegel + " cm")
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    QuellmoorValueRows {
        id: valueRows

        anchors.fill: parent
        anchors.margins: 10
        rowHeight: screen.windowHeight / 20
        fontPixelSize: screen.windowHeight / 34
    }

    // the filter's refusal of its saved PIN, or a read without an answer, below the values
    QuellmoorReadNotice {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        font.pixelSize: screen.windowHeight / 34
    }
}
