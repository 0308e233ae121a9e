import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle
import "../shell"
import "../controls"
import "SensorRules.js" as Rules

// The sensor history table: the records the device keeps for the current sensor slot,
// newest first, under the span selector it shares with the sensor window's chart.
ShellScreen {
    id: sensorHistoryWindow
    screenName: "SensorHistoryWindow.qml"

    readonly property alias model: sensorDataModel
    readonly property alias spanSelector: dauerComboBoxStyle
    property bool selectorLive: false

    width: mainWindow.width
    height: mainWindow.height

    function spanChanged(index) {
        orvaneLib.sendChangeSensorReadDauer(index + 1)
        mainWindow.sensorReadDauer = index
        sensorDataModel.clear()
        mainWindow.setBusyIndicationMainRunning(true)
    }

    Component.onCompleted: {
        // the announcement replays the records the controller holds for this slot
        selectorLive = true
        if (sensorDataModel.count === 0)
            spanChanged(dauerComboBoxStyle.currentIndex)
        else
            orvaneLib.sendChangeSensorReadDauer(dauerComboBoxStyle.currentIndex + 1)
    }

    Connections {
        target: orvaneLib
        enabled: sensorHistoryWindow.live
        function onAddSensorDataToList(timeStamp, dateStamp, v1, v2, vt, v1f, v2f, vtf, entryNumber) {
            var p = Rules.placeRecord(sensorDataModel.count, entryNumber)
            if (p.clear)
                sensorDataModel.clear()
            var row = { "Uhrzeit": timeStamp, "Datum": dateStamp, "SensorWert1": v1, "SensorWert2": v2, "SensorWert3": vt }
            if (p.index >= sensorDataModel.count)
                sensorDataModel.append(row)
            else
                sensorDataModel.set(p.index, row)
            mainWindow.setBusyIndicationMainRunning(false)
        }
    }

    // The device refused the PIN or the read, or left it unanswered: the wait ends, and
    // the line below the table says it until the device answers again.
    AnswerWatch {
        live: sensorHistoryWindow.live
        onWaitEnded: function (answer) { mainWindow.setBusyIndicationMainRunning(false) }
    }

    ListModel { id: sensorDataModel }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Item {
        width: parent.width
        height: mainWindow.stackViewHeight

        ListView {
            id: table
            objectName: "historyTable"
            y: dauerComboBox.y + dauerComboBox.height
            width: parent.width
            // above the answer's room, whether it says something or not
            height: mainWindow.stackViewHeight - mainWindow.sharedToolBarHeight - y - answerLine.height
            clip: true
            model: sensorDataModel
            delegate: SensorDataDelegate {
                required property var model
                uhrzeitEintrag: model.Datum
                datumEintrag: model.Uhrzeit
                sensorValue1: model.SensorWert1
                sensorValue2: model.SensorWert2
                sensorValue3: model.SensorWert3
            }
        }

        AnswerLine {
            id: answerLine
            deviceAnswer: mainWindow.openedAnswer
            y: table.y + table.height
            x: parent.width * 0.05
            width: parent.width * 0.9
            height: mainWindow.stackViewHeight / 20
            color: "red"
        }

        Rectangle {
            id: dauerComboBox
            y: 5
            width: parent.width * 0.9
            x: (parent.width - width) / 2
            height: mainWindow.stackViewHeight / 14
            radius: AppStyle.buttonBorderRadius
            border.color: AppStyle.buttonColor
            border.width: AppStyle.buttonBorderWidth
            color: "black"

            CustomComboBoxStyle {
                id: dauerComboBoxStyle
                objectName: "dauerComboBoxStyle"
                anchors.fill: parent
                anchors.margins: AppStyle.buttonBorderRadius
                model: Rules.spanTextsGerman
                implicitHeight: parent.height
                currentIndex: Rules.clampIndex(mainWindow.sensorReadDauer, 4)
                onCurrentIndexChanged: {
                    if (sensorHistoryWindow.selectorLive)
                        sensorHistoryWindow.spanChanged(currentIndex)
                }
            }
        }
    }
}
