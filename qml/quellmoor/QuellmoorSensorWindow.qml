import QtQuick
import "../shell"
import "QuellmoorShellRules.js" as Rules

// The opened filter's sensors: one row per sensor slot with its name and first value;
// below them, the filter's refusal of its saved PIN or a read it did not answer.
ShellScreen {
    id: screen

    screenName: "QuellmoorSensorWindow.qml"

    // ---- what this screen uses of the shell ----
    readonly property real windowHeight: mainWindow.height
    readonly property string openedName: mainWindow.deviceName

    readonly property alias values: valueRows
    readonly property int slots: 6
    property var names: ["", "", "", "", "", ""]

    function label(slot) {
        var n = names[slot]
        return n !== undefined && String(n).trim() !== "" ? String(n).trim() : Rules.lineTexts.sensor + " " + (slot + 1)
    }

    Component.onCompleted: {
        mainWindow.changeDeviceLabelText(Rules.titles[screenName], " ", screen.openedName)
        mainWindow.backButtonOpacity = 1
        for (var s = 0; s < slots; ++s)
            valueRows.setRow(s, label(s), Rules.noValue)
        orvaneLib.emit_refreshFilterScreenData(screen.openedName)
    }

    Connections {
        target: orvaneLib
        enabled: screen.live

        function onRefreshSensorInfoListEinzelnStatus(sensorID, sensorStatus, sensorName, slot) {
            if (slot < 0 || slot >= screen.slots)
                return
            var list = screen.names.slice()
            list[slot] = sensorName
            screen.names = list
            valueRows.setRow(slot, screen.label(slot), valueRows.valueAt(slot))
        }
        function onRefreshSensorInfoListEinzelnWerte(v1, v2, vt, slot) {
            if (slot < 0 || slot >= screen.slots)
                return
            valueRows.setRow(slot, screen.label(slot), String(v1).trim() === "" ? Rules.noValue : v1)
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
