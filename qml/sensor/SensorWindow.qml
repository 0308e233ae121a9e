import QtQuick
import QtQuick.Controls
import QtCharts
import OrvaneQmlEnums 1.0
import orvane.views 1.0
import "../AppStyle.js" as AppStyle
import "../shell/Screens.js" as Screens
import "../shell"
import "../controls"
import "SensorRules.js" as Rules
import "../shell/BackCodes.js" as BackCode

// The sensor window: the chart of the values the device recorded for the current sensor
// slot over the chosen span, the unit and span selectors and the sensor's settings list.
ShellScreen {
    id: sensorWindow
    screenName: "SensorWindow.qml"

    // shell state this screen uses
    readonly property int sensorId: mainWindow.sensor_ID
    readonly property bool readOnly: mainWindow.readOnlyRequest

    property string sensorKorrekturSteckplatz: "--"
    property bool plotShown: false
    // points received and handed to the chart (for the tests)
    property int pointsDrawn: 0
    readonly property alias chart: chartViewId
    readonly property alias valueSeries: lineSeriesValues1Id
    readonly property alias temperatureSeries: lineSeriesValuesTId
    readonly property alias valueAxis: axisYId
    readonly property alias temperatureAxis: axisYRightId
    readonly property alias timeAxis: chartXAxisId
    readonly property alias model: sensorInfoModel
    readonly property alias spanSelector: dauerComboBoxStyle
    readonly property alias unitSelector: einheitComboBoxStyle
    readonly property alias stackView: stackView

    width: mainWindow.width
    height: mainWindow.height

    function einheitChanged(currentIndex) {
        mainWindow.sensorEinheit = currentIndex
        orvaneLib.sendChangeSensorReadEinheit(currentIndex + 1)
    }

    function indexChanged(currentIndex) {
        if (mainWindow.aktuellesFenster === OrvaneEnums.AppWindow_SensorWindow)
            orvaneLib.setOrvaneWindow(OrvaneEnums.OrvaneQmlWindowEnum_SensorWindow)
        if (Rules.spanRequest(mainWindow.popUpAktiv, mainWindow.refreshDaten) === "sendSpan") {
            orvaneLib.sendChangeSensorReadDauer(currentIndex + 1)
            mainWindow.sensorReadDauer = currentIndex
            orvaneLib.readDevices()
        } else {
            orvaneLib.readSensorDataWindow()
        }
        mainWindow.setBusyIndicationMainRunning(true)
        // an editor open over this screen keeps its way back here
        if (stackView.depth <= 1)
            mainWindow.popUpAktiv = BackCode.none
    }

    function clearChart() {
        plotBuffer.clear()
        lineSeriesValues1Id.clear()
        lineSeriesValuesTId.clear()
        pointsDrawn = 0
    }

    // The settings list from the current sensor record, written over in place (the list
    // keeps its position), so that it always shows the device's values as last read.
    function buildList() {
        sensorKorrekturSteckplatz = Rules.correctionSlotText(mainWindow.sensor_Settings, AppStyle.language)
        var rows = Rules.rows(mainWindow, mainWindow.fw, AppStyle.language)
        for (var i = 0; i < rows.length; ++i) {
            rows[i].itemclickable = true
            if (i < sensorInfoModel.count)
                sensorInfoModel.set(i, rows[i])
            else
                sensorInfoModel.append(rows[i])
        }
        if (sensorInfoModel.count > rows.length)
            sensorInfoModel.remove(rows.length, sensorInfoModel.count - rows.length)
        returnRow.rowsIn()
    }

    function rowTapped(index) {
        var a = Rules.tapAction(sensorInfoModel.get(index), readOnly)
        if (a.action !== "editor")
            return
        mainWindow.popUpAktiv = BackCode.sensorEditor
        returnRow.leave(index)
        mainWindow.radioButtonSetting = a.mode
        Screens.push(stackView, a.file, {}, StackView.Immediate)
    }

    // The selectors report their stored choice once the screen has announced itself, so
    // the controller already polls for this screen when the unit and span reach it.
    property bool selectorsLive: false
    // back from an editor: the row it was opened from, shown where it was once the rows are in
    ReturnRow {
        id: returnRow
        list: sensorInfoListView
        backCode: BackCode.sensorEditor
    }
    // The unit report already polls: the span is handed over first (without a poll of its
    // own), so that first request carries the chosen span and not the controller's 0.
    Component.onCompleted: {
        returnRow.take()
        selectorsLive = true
        orvaneLib.sendReadSensorCmd(dauerComboBoxStyle.currentIndex + 1)
        einheitChanged(einheitComboBoxStyle.currentIndex)
        // what the last read of this sensor and span brought, until this screen's read is
        // answered: a refused or unanswered read leaves it (a refresh, Back from an editor
        // or the history make the screen anew)
        orvaneLib.showStoredSensorChart()
        indexChanged(dauerComboBoxStyle.currentIndex)
        mainWindow.setBusyIndicationMainRunning(true)
    }

    // The points of one reply reach the chart together: the buffer takes the controller's
    // refreshSensorPlot points itself (no script call per point) and hands them to both
    // series once, when the reply's points are in.
    SeriesBuffer {
        id: plotBuffer
        source: sensorWindow.live ? orvaneLib : null
        firstSeries: lineSeriesValues1Id
        secondSeries: lineSeriesValuesTId
        onFlushed: sensorWindow.pointsDrawn = count
    }

    Connections {
        target: orvaneLib
        enabled: sensorWindow.live
        function onStartReadingSignal() {
            for (var j = 0; j < sensorInfoModel.count; ++j)
                sensorInfoModel.setProperty(j, "itemclickable", true)
        }
        function onRefrehSensorInfoEinzelnTeil5() { sensorWindow.buildList() }
        function onRefreshDeviceInfoEinzelnStatus_1() {
            mainWindow.setBusyIndicationMainRunning(true)
            sensorWindow.einheitChanged(einheitComboBoxStyle.currentIndex)
            sensorWindow.indexChanged(dauerComboBoxStyle.currentIndex)
        }
        function onRefreshSensorPlotAxis(startzeit, endzeit, eintraege, v1min, v1max, v2min, v2max, vtmin, vtmax) {
            sensorWindow.clearChart()
            var times = Rules.timeAxisRange(startzeit, endzeit)
            if (times !== null) {
                chartXAxisId.min = times.min
                chartXAxisId.max = times.max
            }
            chartXAxisId.visible = true
            var range = Rules.valueAxisRange(mainWindow.sensorEinheit, sensorWindow.sensorId, v1min, v1max, v2min, v2max)
            axisYId.min = range.min
            axisYId.max = range.max
            axisYRightId.min = vtmin
            axisYRightId.max = vtmax
        }
        function onSetPlotScreen(showValue2, showTemperature, nameSensor1, nameSensor2, sensorTyp) {
            mainWindow.setBusyIndicationMainRunning(false)
            sensorWindow.plotShown = true
            axisYId.titleText = nameSensor1
            chartViewId.title = sensorTyp
            chartXAxisId.visible = true
            axisYId.visible = true
            // each reply says again whether the temperature curve shows
            lineSeriesValuesTId.visible = showTemperature
            lineSeriesValuesTId.opacity = showTemperature ? 1 : 0
            lineSeriesValuesTId.name = showTemperature ? nameSensor2 : ""
            if (showTemperature)
                axisYRightId.titleText = nameSensor2
            axisYRightId.visible = showTemperature
        }
    }

    // The device refused the PIN or the read, or left it unanswered: the wait ends, and
    // the chart's room says it until the device answers again.
    AnswerWatch {
        live: sensorWindow.live
        onWaitEnded: function (answer) { mainWindow.setBusyIndicationMainRunning(false) }
    }

    ListModel { id: sensorInfoModel }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    StackView {
        id: stackView
        anchors.fill: parent
        initialItem: Item {
            width: stackView.width
            height: stackView.height

            Rectangle {
                id: chartviewRectangle
                width: parent.width
                height: mainWindow.stackViewHeight / 2
                color: "black"

                ChartView {
                    id: chartViewId
                    anchors.fill: parent
                    antialiasing: true
                    backgroundColor: "black"
                    titleColor: "white"
                    legend.visible: false
                    title: ""

                    DateTimeAxis {
                        id: chartXAxisId
                        format: "dd.MM.hh:mm"
                        tickCount: 3
                        visible: false
                        labelsColor: "white"
                        labelsFont.pixelSize: Math.max(1, chartViewId.height * 0.04)
                    }
                    // The type description that comes with Qt Charts 6.4 describes its value axis
                    // class twice, under "ValueAxis" and under the old name "ValuesAxis"; the 6.4
                    // linter keeps only the second and so knows no ValueAxis, its properties, nor
                    // the axes' assignment to the series below. Those lines alone skip the checks.
                    // qmllint disable import type property
                    ValueAxis {
                        id: axisYId
                        titleText: " "
                        // the unit: in the text colour, as large as the time axis's labels
                        titleBrush: Qt.color(AppStyle.textColor)
                        titleFont.family: AppStyle.Schriftart
                        titleFont.pixelSize: Math.max(1, chartViewId.height * 0.04)
                        tickCount: 6
                        visible: false
                        labelsColor: AppStyle.buttonPressedColor
                        labelsFont.pixelSize: Math.max(1, chartViewId.height * 0.03)
                    }
                    ValueAxis {
                        id: axisYRightId
                        titleText: " "
                        // the unit: in the text colour, as large as the time axis's labels
                        titleBrush: Qt.color(AppStyle.textColor)
                        titleFont.family: AppStyle.Schriftart
                        titleFont.pixelSize: Math.max(1, chartViewId.height * 0.04)
                        tickCount: 6
                        visible: false
                        labelsColor: "gold"
                        labelsFont.pixelSize: Math.max(1, chartViewId.height * 0.03)
                    }
                    // qmllint enable import type property
                    SplineSeries {
                        id: lineSeriesValuesTId
                        name: "Temperatur"
                        color: "gold"
                        width: 3
                        axisX: chartXAxisId
                        axisYRight: axisYRightId // qmllint disable type
                    }
                    SplineSeries {
                        id: lineSeriesValues1Id
                        name: "Sensor"
                        color: AppStyle.buttonPressedColor
                        width: 3
                        axisX: chartXAxisId
                        axisY: axisYId // qmllint disable type
                    }
                }
            }

            // in the chart's own room, over no control; on a dark band of its own, so that
            // it reads over the curves the chart keeps
            Rectangle {
                x: answerLine.x
                y: answerLine.y
                width: answerLine.width
                height: answerLine.height
                color: "black"
                opacity: 0.85
                visible: answerLine.key !== ""
            }
            AnswerLine {
                id: answerLine
                objectName: "answerLine"
                deviceAnswer: mainWindow.openedAnswer
                // over the plot, clear of the axes' titles
                x: chartViewId.plotArea.x
                width: chartViewId.plotArea.width
                height: chartviewRectangle.height / 6
                y: (chartviewRectangle.height - height) / 2
                wrapMode: Text.WordWrap
                color: "red"
            }

            Rectangle {
                id: einheitComboBox
                y: chartviewRectangle.height
                width: parent.width * 0.9
                x: (parent.width - width) / 2
                height: mainWindow.height / 14
                radius: AppStyle.buttonBorderRadius
                border.color: AppStyle.buttonColor
                border.width: AppStyle.buttonBorderWidth
                color: "black"
                opacity: Rules.unitSelectorShown(sensorWindow.sensorId) ? 1 : 0

                CustomComboBoxStyle {
                    id: einheitComboBoxStyle
                    objectName: "einheitComboBoxStyle"
                    anchors.fill: parent
                    anchors.margins: AppStyle.buttonBorderRadius
                    model: Rules.unitTexts
                    implicitHeight: parent.height
                    currentIndex: Rules.clampIndex(mainWindow.sensorEinheit, 2)
                    onCurrentIndexChanged: {
                        if (!sensorWindow.selectorsLive)
                            return
                        sensorWindow.einheitChanged(currentIndex)
                        sensorWindow.clearChart()
                    }
                }
            }

            Rectangle {
                id: dauerComboBox
                y: einheitComboBox.opacity === 1 ? einheitComboBox.y + einheitComboBox.height + AppStyle.buttonBorderWidth
                                                 : chartviewRectangle.height
                width: parent.width * 0.9
                x: (parent.width - width) / 2
                height: mainWindow.height / 14
                radius: AppStyle.buttonBorderRadius
                border.color: AppStyle.buttonColor
                border.width: AppStyle.buttonBorderWidth
                color: "black"
                opacity: sensorWindow.plotShown ? 1 : 0

                CustomComboBoxStyle {
                    id: dauerComboBoxStyle
                    objectName: "dauerComboBoxStyle"
                    anchors.fill: parent
                    anchors.margins: AppStyle.buttonBorderRadius
                    model: Rules.spanTexts(AppStyle.language)
                    implicitHeight: parent.height
                    currentIndex: Rules.clampIndex(mainWindow.sensorReadDauer, 4)
                    onCurrentIndexChanged: {
                        if (!sensorWindow.selectorsLive)
                            return
                        sensorWindow.indexChanged(currentIndex)
                        sensorWindow.clearChart()
                    }
                }
            }

            Rectangle {
                id: sensorListViewRectangle
                y: dauerComboBox.y + dauerComboBox.height
                width: parent.width
                height: mainWindow.stackViewHeight / 2 - dauerComboBox.height
                        - (einheitComboBox.opacity === 1 ? einheitComboBox.height : 0)
                color: "black"

                ListView {
                    id: sensorInfoListView
                    objectName: "sensorInfoListView"
                    anchors.fill: parent
                    clip: true
                    spacing: 4
                    model: sensorInfoModel
                    delegate: SettingsRow {
                        required property var model
                        required property int index
                        settingName: model.name
                        settingMitte: model.mitte
                        settingValue: model.value
                        itemClickable: model.itemclickable === true
                        onClicked: sensorWindow.rowTapped(index)
                    }
                }
            }
        }
    }
}
