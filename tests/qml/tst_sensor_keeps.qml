import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// The sensor window keeps what it showed when a read brings nothing: a refresh the device
// refuses with "$ER$" or leaves unanswered leaves the chart (both curves, the time axis
// and its labels), the span button and the settings list as they were and says why over
// the chart; the next good read, by the device's own retry after the silence, draws the
// whole chart again and the word goes. By taps in the real shell with the real controller
// and a simulated multi-purpose controller ("Sim 1", its sensor 1 an O2 sensor with a
// temperature channel). The texts are the German ones, written out here.
TestCase {
    id: testCase
    name: "SensorWindowKeeps"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null

    readonly property var said: ({
        refused: "Die Steuerung hat die Anfrage abgelehnt.",
        noAnswer: "Die Steuerung antwortet nicht. Bitte aktualisieren."
    })

    function initTestCase() {
        simHarness.stopAll()
        AppStyle.language = 0
        shell = testShell.create(true)
        verify(shell !== null)
        shell.controller.setSettingValue("AppSetting", "Sprache", 0)
        tryCompare(shell.shellStack, "depth", 2)
    }

    function cleanupTestCase() {
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function cleanup() {
        if (simHarness.count() > 0)
            clearFault()
        shell.homeButtonClicked()
        tryCompare(shell, "currentScreen", "DeviceOverview.qml", 20000)
        testShell.removeAllDevices()
        simHarness.stopAll()
    }

    function setFault(kind) {
        if (kind === "refused")
            simHarness.setCannedReply(0, "$", "$ER$")
        else
            simHarness.setFaultMode(0, "NoAnswer")
    }

    function clearFault() {
        simHarness.setCannedReply(0, "", "")
        simHarness.setFaultMode(0, "None")
    }

    // The shown sensor window: the shell's screen, or the one the device window shows on
    // its own stack.
    function sensorWindow() {
        var top = shell.shellStack.currentItem
        if (shell.currentScreen === "SensorWindow.qml")
            return top
        return Taps.findItem(top, function (it) {
            return it.screenName === "SensorWindow.qml" && it.live === true && Taps.shown(it, top)
        })
    }

    // The sensor window of "Sim 1"'s sensor 1, opened by taps from the overview and read.
    function openSensorWindow() {
        var ports = simHarness.start(1, "1234", 5)
        compare(ports.length, 1)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        if (shell.currentScreen !== "DeviceOverview.qml")
            Taps.tapBar(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml", 20000)
        // the overview's refresh reads the new device at once
        Taps.tapBar(testCase, shell, "refreshButton")
        var deviceWindow = Taps.openDeviceWindow(testCase, shell, "Sim 1")
        Taps.tapItem(testCase, shell, Taps.deviceWindowRow(testCase, deviceWindow, 0, 1), "the O2 row")
        tryVerify(function () { return sensorWindow() !== null }, 30000, "the sensor window shown")
        return drawn()
    }

    // The sensor window once its read was drawn whole: what it shows.
    function drawn() {
        var look = null
        tryVerify(function () {
            var s = sensorWindow()
            if (s === null || shell.busyIndicationMainRunning)
                return false
            look = shows(s)
            return look.values > 1 && look.temperatures === look.values && look.rows > 4 && look.timeLabels
        }, 30000, "the chart and the list drawn")
        return look
    }

    // What the sensor window `s` shows of its read: the points of both curves, whether each
    // curve, axis and the time axis's labels show, the time axis's extent, the span
    // button and the settings list's rows.
    function shows(s) {
        var rows = []
        for (var i = 0; i < s.model.count; ++i)
            rows.push(s.model.get(i).name + "|" + s.model.get(i).mitte + "|" + s.model.get(i).value)
        return {
            values: s.valueSeries.count,
            temperatures: s.temperatureSeries.count,
            valueCurve: Taps.shown(s.valueSeries, null),
            temperatureCurve: Taps.shown(s.temperatureSeries, null),
            valueAxis: s.valueAxis.visible,
            temperatureAxis: s.temperatureAxis.visible,
            timeAxis: s.timeAxis.visible && s.timeAxis.labelsVisible,
            timeLabels: timeLabelsDrawn(s),
            timeSpan: s.timeAxis.max.getTime() - s.timeAxis.min.getTime(),
            title: s.chart.title,
            spanButton: Taps.shown(s.spanSelector, s),
            rows: rows.length,
            list: rows.join("\n")
        }
    }

    // Whether the time axis's labels are drawn: light pixels in the band below the chart's
    // plot area, as the eye sees them (the axis can be visible and draw none).
    function timeLabelsDrawn(s) {
        var image = grabImage(s.chart)
        var area = s.chart.plotArea
        var top = Math.ceil(area.y + area.height) + 3
        var bottom = Math.min(image.height, top + Math.ceil(s.chart.height * 0.06))
        var light = 0
        for (var y = top; y < bottom; ++y)
            for (var x = Math.ceil(area.x); x < area.x + area.width; x += 2) {
                var c = image.pixel(x, y)
                if (c.r + c.g + c.b > 1.5)
                    ++light
            }
        return light > 20
    }

    function shoot(name) {
        wait(300)   // spinners and fades end
        grabImage(shell.contentItem).save(screenshotDir + "/" + name + ".png")
    }

    function test_aReadThatBringsNothingKeepsTheWindow_data() {
        return [
            { tag: "refused", kind: "refused" },
            { tag: "unanswered", kind: "noAnswer" }
        ]
    }
    function test_aReadThatBringsNothingKeepsTheWindow(data) {
        var before = openSensorWindow()
        verify(before.valueCurve && before.temperatureCurve && before.valueAxis && before.temperatureAxis
               && before.timeAxis && before.timeLabels && before.timeSpan > 0 && before.spanButton, JSON.stringify(before))

        // the device refuses or is silent; the user refreshes
        tryVerify(function () { return simHarness.commandsDone(shell.controller) }, 30000, "the controller is idle")
        setFault(data.kind)
        Taps.tapBar(testCase, shell, "refreshButton")
        tryVerify(function () { return Taps.itemWithText(shell.contentItem, said[data.kind]) !== null }, 60000,
                  "said: " + said[data.kind])
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        var kept = JSON.stringify(before, null, 1)
        // (the chart lays out what it was given at its next frame)
        var now = ""
        tryVerify(function () { now = JSON.stringify(shows(sensorWindow()), null, 1); return now === kept }, 10000,
                  "the window as it was")
        compare(now, kept)
        shoot("sensor_keeps_" + data.tag)

        // the device answers again: the next read draws the whole chart and the word goes
        // (after the silence the device's own retry, without a refresh)
        clearFault()
        if (data.kind === "refused")
            Taps.tapBar(testCase, shell, "refreshButton")
        tryVerify(function () { return Taps.itemWithText(shell.contentItem, said[data.kind]) === null }, 60000,
                  "the word went")
        var after = drawn()
        verify(after.valueCurve && after.temperatureCurve && after.valueAxis && after.temperatureAxis
               && after.timeAxis && after.timeLabels && after.timeSpan > 0 && after.spanButton, JSON.stringify(after))
        compare(after.title, before.title)
        compare(after.list, before.list)
        shoot("sensor_keeps_" + data.tag + "_answered")
    }

    // The controller's PIN is changed after the device window's reads gave the device's
    // state, and the user taps its pH sensor (sensor 2), whose window was not shown
    // before: its read is refused for the PIN. The sensor window says the PIN over the
    // chart and shows the pH sensor's own controls and details as the controller holds
    // them: no unit selector (the O2 sensor's "% a.s."), the span button, and the settings
    // rows the window shows once the device takes the PIN again.
    function test_aSensorOpenedWhileThePinIsRefusedShowsItsOwnControls() {
        var ports = simHarness.start(1, "1234", 5)
        compare(ports.length, 1)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        if (shell.currentScreen !== "DeviceOverview.qml")
            Taps.tapBar(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml", 20000)
        Taps.tapBar(testCase, shell, "refreshButton")
        var deviceWindow = Taps.openDeviceWindow(testCase, shell, "Sim 1")
        tryVerify(function () { return simHarness.commandsDone(shell.controller) }, 30000, "the controller is idle")

        simHarness.setPin(0, "4711")
        Taps.tapItem(testCase, shell, Taps.deviceWindowRow(testCase, deviceWindow, 0, 2), "the pH row")
        var saysPin = function () {
            var w = sensorWindow()
            var line = w === null ? null : Taps.findNamed(w, "answerLine")
            return line !== null && Taps.shown(line, w) && String(line.text).indexOf("PIN") >= 0
        }
        tryVerify(saysPin, 60000, "the sensor window says the PIN")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        verify(saysPin(), "the PIN line stays")
        var s = sensorWindow()
        var refused = shows(s)
        compare(s.sensorId, OrvaneEnums.SensorIDEnum_pHSensor)
        verify(!Taps.shown(s.unitSelector, s), "no unit selector of an O2 sensor")
        verify(Taps.itemWithText(shell.contentItem, "% a.s.") === null, "no \"% a.s.\" shown")
        verify(refused.spanButton, "the span button")
        verify(refused.rows > 4, refused.list)
        shoot("sensor_pin_first_open")

        // the device takes the PIN again: its read shows the same rows
        simHarness.setPin(0, "1234")
        Taps.tapBar(testCase, shell, "refreshButton")
        tryVerify(function () { return !saysPin() }, 60000, "the PIN line went")
        tryVerify(function () {
            var w = sensorWindow()
            return w !== null && !shell.busyIndicationMainRunning && shows(w).values > 1
        }, 60000, "the chart drawn")
        compare(shows(sensorWindow()).list, refused.list)
        compare(sensorWindow().sensorId, OrvaneEnums.SensorIDEnum_pHSensor)
    }
}
