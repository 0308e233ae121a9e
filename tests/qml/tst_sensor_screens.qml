import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// The sensor and output screens end to end: the real shell, the real controller and a
// simulated multi-purpose device ("Sim 1"), whose output 2 is a feeder on the timer table
// and whose sensor 1 is an O2 sensor.
TestCase {
    id: testCase
    name: "SensorScreens"
    when: windowShown

    TestShell { id: testShell }

    SignalSpy { id: plotSpy; signalName: "refreshSensorPlot" }
    SignalSpy { id: axisSpy; signalName: "refreshSensorPlotAxis" }
    SignalSpy { id: okSpy; signalName: "okReceived" }
    SignalSpy { id: endSpy; signalName: "qmlWorkerDisconnectedSignal" }

    property var shell: null

    function tr(key) { return AppStyle[key][AppStyle.language] }

    function init() {
        simHarness.stopAll()
        shell = testShell.create(false)
        testShell.removeAllDevices()
        testShell.addSimDevices(simHarness.start(1))
        plotSpy.target = shell.controller
        axisSpy.target = shell.controller
        okSpy.target = shell.controller
        endSpy.target = shell.controller
        endSpy.clear()
        plotSpy.clear()
        axisSpy.clear()
        okSpy.clear()
    }

    function cleanup() {
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
        if (savedLanguage >= 0) {
            AppStyle.language = savedLanguage
            savedLanguage = -1
        }
    }

    // the language before a test that switched it, -1 when none did
    property int savedLanguage: -1

    // A fresh shell whose bars and screens all speak `language`, as after a start with
    // that language chosen in the app settings.
    function restartInLanguage(language) {
        if (savedLanguage < 0)
            savedLanguage = AppStyle.language
        shell.controller.setSettingValue("AppSetting", "Sprache", language)
        AppStyle.language = language
        testShell.removeAllDevices()
        simHarness.stopAll()
        shell = testShell.create(false)
        compare(AppStyle.language, language)
        testShell.removeAllDevices()
        testShell.addSimDevices(simHarness.start(1))
        plotSpy.target = shell.controller
        axisSpy.target = shell.controller
        okSpy.target = shell.controller
        endSpy.target = shell.controller
    }

    function shoot(name) {
        wait(300)   // spinners and fades end
        grabImage(shell.contentItem).save(screenshotDir + "/" + name + ".png")
    }

    function commandsLike(prefix) {
        return simHarness.commands(0).filter(function (c) { return c.indexOf(prefix) === 0 })
    }

    // One state read of the shown device ("Sim 1"), ended.
    function readShownDevice() {
        shell.deviceName = "Sim 1"
        shell.controller.stopReadAllDevices("Sim 1")
        endSpy.clear()
        shell.controller.refreshDeviceState()
        tryVerify(function () { return endSpy.count > 0 }, 20000)
    }

    // The device window's way into a detail screen: the device shown, its slot chosen.
    function openDevice(slot, screen) {
        shell.deviceName = "Sim 1"
        shell.deviceIpAddress = "127.0.0.1"
        shell.deviceTypeEnum = 5
        shell.controller.stopReadAllDevices("Sim 1")
        shell.controller.setSensorSteckplatzToRead(slot)
        shell.aktuellesFenster = OrvaneEnums.AppWindow_ZentaWindow
        shell.fw = 180
        // the sensor screens read the sensor history themselves; a state read running
        // at the same time would hold their first request back until the next poll
        if (screen === "AktorInfoWindow.qml")
            shell.controller.refreshDeviceState()
        return testShell.host(screen, {})
    }

    // Taps the output window's row `label` once it takes taps.
    function tapOutputRow(screen, label) {
        tryVerify(function () {
            var i = rowIndex(screen.model, label)
            return i >= 0 && screen.model.get(i).itemclickable
        }, 20000, label)
        var view = findChild(screen, "aktorInfoListView")
        var i = rowIndex(screen.model, label)
        view.positionViewAtIndex(i, ListView.Contain)
        var item = view.itemAtIndex(i)
        verify(item !== null, label)
        mouseClick(item)
    }

    function rowIndex(model, name) {
        for (var i = 0; i < model.count; ++i)
            if (model.get(i).name === name || (model.get(i).name === " " && model.get(i).mitte === name))
                return i
        return -1
    }

    function test_outputWindowTimerTableWritesTheEntry() {
        var screen = openDevice(2, "AktorInfoWindow.qml")
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_AktorInfoWindow)
        tryVerify(function () { return rowIndex(screen.model, tr("str_ZeigeTimerTable")) >= 0 }, 20000)
        var name = screen.model.get(rowIndex(screen.model, "Name"))
        compare(name.value.trim(), "Futter")
        compare(screen.model.get(rowIndex(screen.model, tr("str_Funktion"))).value, tr("str_Futterautomat"))

        simHarness.clearRequests(0)
        screen.rowTapped(rowIndex(screen.model, tr("str_ZeigeTimerTable")))
        compare(shell.popUpAktiv, 1)
        var table = screen.stackView.currentItem
        compare(table.screenName, "TimerTableWindow.qml")
        tryVerify(function () { return commandsLike("$GetTimerTable$").length > 0 }, 20000)
        tryCompare(table.model, "count", 16, 20000)
        compare(table.model.get(0).einschaltzeithh, "07")
        compare(table.model.get(0).einschaltzeitmm, "30")
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)

        // entry 3 at 07:30 for 15 minutes
        table.edit(3)
        verify(table.editPopup.opened)
        compare(table.aktuellerIndex, 3)
        table.onTimePicker.hour = 7
        table.onTimePicker.minute = 30
        table.durationPicker.hour = 0
        table.durationPicker.minute = 15
        table.durationPicker.second = 0
        simHarness.clearRequests(0)
        table.save()
        verify(!table.editPopup.opened)
        tryVerify(function () { return commandsLike("$wrmm$00af").length > 0 }, 20000)
        compare(commandsLike("$wrmm$00af"), ["$wrmm$00af00e1071e$ws$$sc$"])
        // the acknowledgement empties the list and reads again
        tryVerify(function () { return okSpy.count > 0 }, 20000)
        tryVerify(function () { return commandsLike("$GetTimerTable$").length > 0 }, 20000)
        tryCompare(table.model, "count", 16, 20000)
        compare(table.model.get(3).einschaltzeithh, "07")
        compare(table.model.get(3).einschaltdauermm, "15")

        // the bin clears entry 1 at once
        simHarness.clearRequests(0)
        table.model.count > 1 && shell.controller.deleteTimerTableEntry(1)
        tryVerify(function () { return commandsLike("$wrmm$00ad").length > 0 }, 45000)
        compare(commandsLike("$wrmm$00ad"), ["$wrmm$00ad00000000$ws$$sc$"])
    }

    function test_feederTableWritesOnlyChangedWordsAfterSave() {
        simHarness.setRegister(0, 161, 64 | 131072)   // output 2: timer table and temperature correction
        var screen = openDevice(2, "AktorInfoWindow.qml")
        tryVerify(function () { return rowIndex(screen.model, "2°C") >= 0 }, 20000)
        compare(screen.model.get(rowIndex(screen.model, "2°C")).value, "1.0")
        compare(screen.model.get(rowIndex(screen.model, "30°C")).value, "1.0")
        screen.rowTapped(rowIndex(screen.model, tr("str_TemperaturKorrekturWerte")))
        var table = screen.stackView.currentItem
        compare(table.screenName, "FeederKorrekturTabelle.qml")
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_AktorFeederKorrekturWindow)
        tryCompare(table, "tableInit", 1, 5000)
        compare(table.field(0).text, "1")

        // an acknowledgement before the save writes nothing
        simHarness.clearRequests(0)
        shell.controller.okReceived()
        wait(300)
        compare(commandsLike("$wrmm$").length, 0)
        compare(table.saveButtonClicked, 0)

        // a factor above 25.5 refuses the save, visibly
        table.field(14).text = "30"
        table.saveSettings()
        verify(table.message.indexOf("30°C") >= 0)
        compare(table.saveButtonClicked, 0)
        table.field(14).text = "1"

        // a factor finer than tenths is not cut to them: it refuses the save, visibly
        table.field(14).text = "1.25"
        table.saveSettings()
        compare(table.message, tr("str_FaktorZuFein") + "30°C")
        compare(table.saveButtonClicked, 0)
        compare(table.field(14).text, "1.25")

        // 2 °C to 2,5 (decimal comma) and 1.2 at 30 °C: words 1 and 4
        table.field(0).text = "2,5"
        table.field(14).text = "1.2"
        table.saveSettings()
        compare(table.field(0).text, "2.5")
        tryVerify(function () { return commandsLike("$wrmm$").length >= 2 }, 20000)
        compare(commandsLike("$wrmm$"), ["$wrmm$00bc0a0a0a19$ws$$sc$", "$wrmm$00bf000c0a0a$ws$$sc$"])
        // after the last acknowledgement the output window comes back
        tryCompare(shell, "currentScreen", "AktorInfoWindow.qml", 20000)
        tryVerify(function () { return shell.shellStack.currentItem.screenName === "AktorInfoWindow.qml" }, 20000)
    }

    function test_outputRefreshWithFewerRowsLeavesNone() {
        var screen = openDevice(2, "AktorInfoWindow.qml")
        tryVerify(function () { return screen.model.count > 10 }, 20000)
        var before = screen.model.count
        shell.aktorsettings1 = 10   // a sensor output has far fewer rows
        screen.refreshAktorInfoWindow()
        verify(screen.model.count < before)
        compare(screen.model.get(screen.model.count - 1).name, tr("str_Auspegel"))
    }

    // The hour-counter question as a user answers it: "Nein" closes it and sends
    // nothing; "Ja" sends the reset action of this output (action 22, the output's
    // slot, here output 2 = slot 1, in the top byte of the payload: 1 << 24 = 16777216)
    // and the question closes on the device's answer.
    function test_hourCounterReset() {
        var screen = openDevice(2, "AktorInfoWindow.qml")
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        tapOutputRow(screen, tr("str_Stundenzaehler"))
        compare(shell.popUpAktiv, 9)
        tryCompare(screen.resetPopup, "opened", true)
        simHarness.clearRequests(0)
        Taps.tapIn(testCase, shell, screen.resetPopup.contentItem, tr("str_Nein"))
        tryCompare(screen.resetPopup, "visible", false)
        compare(shell.popUpAktiv, 0)
        wait(500)
        compare(simHarness.actions(0), [])

        okSpy.clear()
        tapOutputRow(screen, tr("str_Stundenzaehler"))
        tryCompare(screen.resetPopup, "opened", true)
        Taps.tapIn(testCase, shell, screen.resetPopup.contentItem, tr("str_Ja"))
        tryVerify(function () { return commandsLike("$do$").length > 0 }, 20000)
        compare(commandsLike("$do$"), ["$do$22\r$pl$16777216\r$do$$sc$"])
        compare(simHarness.actions(0), ["22:16777216"])
        tryVerify(function () { return okSpy.count > 0 }, 20000)
        tryCompare(screen.resetPopup, "visible", false, 5000)
        compare(shell.popUpAktiv, 0)
    }

    // The device refuses the reset ("$ER$"): the question stays, says so at once and in
    // words, the spinner stops, and "Ja" asks again.
    function test_hourCounterResetRefused() {
        var screen = openDevice(2, "AktorInfoWindow.qml")
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        simHarness.setCannedReply(0, "$do$", "$ER$")
        tapOutputRow(screen, tr("str_Stundenzaehler"))
        tryCompare(screen.resetPopup, "opened", true)
        simHarness.clearRequests(0)
        Taps.tapIn(testCase, shell, screen.resetPopup.contentItem, tr("str_Ja"))
        var failure = findChild(screen.resetPopup.contentItem, "resetFailureText")
        tryCompare(failure, "visible", true, 20000)
        compare(failure.text, tr("str_BefehlAbgelehnt"))
        verify(failure.height >= Taps.fingerSize)
        verify(!shell.busyIndicationMainRunning)
        verify(screen.resetPopup.opened)
        compare(commandsLike("$do$"), ["$do$22\r$pl$16777216\r$do$$sc$"])
        shoot("output_hour_counter_refused")

        simHarness.setCannedReply(0, "", "")
        okSpy.clear()
        Taps.tapIn(testCase, shell, screen.resetPopup.contentItem, tr("str_Ja"))
        tryVerify(function () { return okSpy.count > 0 }, 20000)
        tryCompare(screen.resetPopup, "visible", false, 5000)
        compare(commandsLike("$do$").length, 2)
    }

    // The device refuses a word of the feeder table: the table stops at once with words
    // on the screen instead of waiting, and the next "Speichern" writes the words the
    // device has not taken (here word 4; word 1 was taken).
    function test_feederTableRefusedWord() {
        simHarness.setRegister(0, 161, 64 | 131072)   // output 2: timer table and temperature correction
        var screen = openDevice(2, "AktorInfoWindow.qml")
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        tapOutputRow(screen, tr("str_TemperaturKorrekturWerte"))
        var table = screen.stackView.currentItem
        compare(table.screenName, "FeederKorrekturTabelle.qml")
        tryCompare(table, "tableInit", 1, 5000)
        // word 4 is output 2's general-purpose register 4: 155 + 4 + 32 = 191 = 0xbf
        simHarness.setCannedReply(0, "$wrmm$00bf", "$ER$")
        simHarness.clearRequests(0)
        table.field(0).text = "2.5"
        table.field(14).text = "1.2"
        Taps.tapIn(testCase, shell, table, "Speichern")
        var message = findChild(table, "messageText")
        tryCompare(message, "visible", true, 20000)
        // why, and how far the save got: word 1 confirmed, word 4 refused
        compare(message.text, tr("str_BefehlAbgelehnt") + "\nKorrekturtabelle nicht vollständig gespeichert: "
                + "die Steuerung hat 1 von 2 Teilen abgelehnt und 1 bestätigt; 0 wurden nicht gesendet.")
        // the message line covers no field of the table
        var last = table.field(14)
        verify(last.mapToItem(table, 0, last.height).y <= message.mapToItem(table, 0, 0).y,
               "the message covers the last row")
        verify(!shell.busyIndicationMainRunning)
        // word 1 (register 188 = 0xbc): 1.0, 1.0, 1.0 and 2.5 from the top byte down;
        // word 4: 0, 1.2, 1.0, 1.0
        compare(commandsLike("$wrmm$"), ["$wrmm$00bc0a0a0a19$ws$$sc$", "$wrmm$00bf000c0a0a$ws$$sc$"])
        compare(screen.stackView.currentItem, table)
        shoot("output_feeder_table_refused")

        simHarness.setCannedReply(0, "", "")
        simHarness.clearRequests(0)
        Taps.tapIn(testCase, shell, table, "Speichern")
        tryCompare(shell, "currentScreen", "AktorInfoWindow.qml", 20000)
        tryVerify(function () { return shell.shellStack.currentItem !== screen }, 20000)
        compare(commandsLike("$wrmm$"), ["$wrmm$00bf000c0a0a$ws$$sc$"])
    }

    // The long notice of a write sent without an answer, as a user reads it: whole
    // lines of a readable size, drawn inside the text's box, which lies inside `frame`
    // (`inset` from its edges) and above `below`.
    function verifyReadable(text, frame, inset, below) {
        verify(text.visible && text.lineCount >= 2, "wrapped: " + text.lineCount + " line(s)")
        var line = text.contentHeight / text.lineCount
        verify(line >= 16, "a line is " + line + " px high")
        verify(text.contentHeight <= text.height + 1, text.contentHeight + " > " + text.height)
        verify(text.contentWidth <= text.width + 1, text.contentWidth + " > " + text.width)
        var top = text.mapToItem(frame, 0, (text.height - text.contentHeight) / 2)
        verify(top.y >= inset && top.y + text.contentHeight <= frame.height - inset,
               "inside its frame: " + top.y + " .. " + (top.y + text.contentHeight) + " of " + frame.height)
        verify(top.x >= inset && top.x + text.width <= frame.width - inset)
        if (below !== null)
            verify(frame.mapToItem(below, 0, frame.height).y <= 0.5, "above " + below.objectName)
    }

    // (in the language of the test before: the screens of every language come first)
    function sentUnansweredText() { return tr("str_BefehlUnbestaetigt") }

    // The feeder table's word goes out and its answer never comes: the table says so in
    // wrapped lines a user can read, between the last row of factors and the buttons.
    function test_feederTableUnansweredWordIsReadable() {
        simHarness.setRegister(0, 161, 64 | 131072)   // output 2: timer table and temperature correction
        var screen = openDevice(2, "AktorInfoWindow.qml")
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        tapOutputRow(screen, tr("str_TemperaturKorrekturWerte"))
        var table = screen.stackView.currentItem
        compare(table.screenName, "FeederKorrekturTabelle.qml")
        tryCompare(table, "tableInit", 1, 5000)
        simHarness.setSilence(0, 3000)
        verify(simHarness.setFaultMode(0, "SilentAfterChange"))
        simHarness.clearRequests(0)
        table.field(0).text = "2.5"
        Taps.tapIn(testCase, shell, table, "Speichern")
        var message = findChild(table, "messageText")
        tryCompare(message, "visible", true, 30000)
        compare(message.text, sentUnansweredText())
        var last = table.field(14)
        verify(last.mapToItem(table, 0, last.height).y <= message.mapToItem(table, 0, 0).y,
               "the message covers the last row")
        verifyReadable(message, message, 0, findChild(table, "speichernButton"))
        compare(commandsLike("$wrmm$"), ["$wrmm$00bc0a0a0a19$ws$$sc$"])
        shoot("output_feeder_table_unanswered")
        tryVerify(function () { return !simHarness.isSilent(0) }, 20000)
        verify(simHarness.setFaultMode(0, "None"))
    }

    // The timer table's change goes out and its answer never comes: the notice is
    // wrapped inside its red frame, off the frame's border.
    function test_timerTableUnansweredChangeStaysInItsFrame() {
        var screen = openDevice(2, "AktorInfoWindow.qml")
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        tapOutputRow(screen, tr("str_ZeigeTimerTable"))
        var table = screen.stackView.currentItem
        compare(table.screenName, "TimerTableWindow.qml")
        tryCompare(table.model, "count", 16, 20000)
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        simHarness.setSilence(0, 3000)
        verify(simHarness.setFaultMode(0, "SilentAfterChange"))
        simHarness.clearRequests(0)
        mouseClick(findChild(shownTimerRow(table, 1), "binButton"))
        var message = findChild(table, "messageText")
        tryCompare(message, "visible", true, 30000)
        compare(message.text, sentUnansweredText())
        var band = findChild(table, "messageBand")
        verifyReadable(message, band, band.border.width + 4, null)
        verify(band.y >= 0 && band.y + band.height <= shell.stackViewHeight, band.y + " + " + band.height)
        shoot("output_timer_table_unanswered")
        tryVerify(function () { return !simHarness.isSilent(0) }, 20000)
        verify(simHarness.setFaultMode(0, "None"))
    }

    // The rebuilt sensor window of sensor 2, once it shows the device's data again.
    function sensorWindowShown(old) {
        var screen = null
        tryVerify(function () {
            screen = shell.shellStack.currentItem
            return screen && screen !== old && screen.screenName === "SensorWindow.qml" && screen.model
                && screen.model.count > 3
        }, 20000)
        return screen
    }

    // The timer table's row `index` once the list shows it: the list makes its rows as it
    // is laid out, after the model's rows are in.
    function shownTimerRow(table, index) {
        var list = findChild(table, "timerList")
        var row = null
        tryVerify(function () {
            row = list.itemAtIndex(index)
            return row !== null && findChild(row, "binButton") !== null
        }, 20000, "timer table row " + index + " shown")
        return row
    }

    // Taps the sensor window's row `label` once it takes taps (and the window does: a
    // window rebuilt by an answer takes none until it has settled); returns the editor
    // opened.
    function tapSensorRow(screen, label) {
        tryVerify(function () {
            var k = rowIndex(screen.model, label)
            return k >= 0 && screen.model.get(k).itemclickable && !shell.busyIndicationMainRunning
                && Taps.takesTaps(shell)
        }, 20000, label)
        var i = rowIndex(screen.model, label)
        var view = findChild(screen, "sensorInfoListView")
        view.positionViewAtIndex(i, ListView.Contain)
        mouseClick(view.itemAtIndex(i))
        var editor = screen.stackView.currentItem
        tryVerify(function () { return editor.loaded }, 5000)
        return editor
    }

    // Sensor 2: a threshold saved, then the sensor renamed. The name's write closes its
    // connection after the device's "$OK$"; the rebuilt sensor window's request goes out
    // at once all the same, and the window shows its data well before the next poll
    // (30 s between cycles).
    function test_renamedSensorShowsItsDataAtOnce() {
        readShownDevice()
        openDevice(2, "SensorWindow.qml")
        var screen = sensorWindowShown(null)
        tryVerify(function () { return !shell.busyIndicationMainRunning }, 20000)

        var editor = tapSensorRow(screen, tr("str_UntereAlarmschwelle"))
        compare(editor.screenName, "EditorTumbler.qml")
        var picker = findChild(editor, "valuePicker")
        picker.setValue(picker.value === picker.maxValue ? picker.minValue : picker.maxValue)
        okSpy.clear()
        Taps.tapIn(testCase, shell, editor, tr("str_Speichern"))
        tryVerify(function () { return okSpy.count > 0 }, 20000)
        screen = sensorWindowShown(screen)
        tryVerify(function () { return !shell.busyIndicationMainRunning }, 20000)

        editor = tapSensorRow(screen, "Name")
        compare(editor.screenName, "TextEditor.qml")
        var field = findChild(editor, "textField")
        field.text = ""
        field.forceActiveFocus()
        keyClick(Qt.Key_B)
        keyClick(Qt.Key_E)
        keyClick(Qt.Key_C)
        okSpy.clear()
        simHarness.clearRequests(0)
        Taps.tapIn(testCase, shell, editor, tr("str_Speichern"))
        tryVerify(function () { return commandsLike("$wrmma$100$8$").length > 0 }, 20000)
        tryVerify(function () { return okSpy.count > 0 }, 20000)
        screen = sensorWindowShown(screen)
        // well inside the pause between cycles: the window's own request went out
        tryVerify(function () { return commandsLike("$HS$1$").length > 0 }, 10000,
                  JSON.stringify(simHarness.commands(0)))
        tryVerify(function () { return !shell.busyIndicationMainRunning }, 10000)
        compare(screen.model.get(rowIndex(screen.model, "Name")).value.toLowerCase().indexOf("bec"), 0)
        shoot("sensor_after_rename")
    }

    // A sensor setting the device refuses ("$ER$"): its editor says so at once; back on
    // the sensor window, the row shows the device's value, not the unsaved one.
    function test_sensorSettingRefused() {
        readShownDevice()
        openDevice(1, "SensorWindow.qml")
        // (the shell may build the window once more when the device's first reply comes)
        var screen = null
        tryVerify(function () {
            screen = shell.shellStack.currentItem
            return screen && screen.screenName === "SensorWindow.qml" && screen.model
                && screen.model.count > 3 && !shell.busyIndicationMainRunning
        }, 20000)
        var label = tr("str_Hysterese")
        tryVerify(function () {
            var k = rowIndex(screen.model, label)
            return k > 0 && screen.model.get(k).itemclickable
        }, 20000)
        var i = rowIndex(screen.model, label)
        var before = screen.model.get(i).value
        var view = findChild(screen, "sensorInfoListView")
        view.positionViewAtIndex(i, ListView.Contain)
        mouseClick(view.itemAtIndex(i))
        var editor = screen.stackView.currentItem
        compare(editor.screenName, "EditorTumbler.qml")
        tryVerify(function () { return editor.loaded }, 5000)
        var picker = findChild(editor, "valuePicker")
        var old = picker.value
        picker.setValue(old === picker.maxValue ? picker.minValue : picker.maxValue)
        verify(picker.value !== old)
        simHarness.setCannedReply(0, "$wrmm$", "$ER$")
        simHarness.clearRequests(0)
        Taps.tapIn(testCase, shell, editor, tr("str_Speichern"))
        var protocol = findChild(editor, "protocol")
        tryCompare(protocol, "failed", true, 20000)
        compare(protocol.failureText(), tr("str_BefehlAbgelehnt"))
        simHarness.setCannedReply(0, "", "")
        // the device is read again: the window beneath the editor shows its value
        tryVerify(function () { return commandsLike("$DeviceState$").length > 0 }, 20000)
        tryVerify(function () {
            var k = rowIndex(screen.model, label)
            return k > 0 && screen.model.get(k).value === before && !shell.busyIndicationMainRunning
        }, 30000, label + " beneath the editor shows " + before)
        compare(shell.popUpAktiv, 2)
        mouseClick(shell.shellItems.backButton)
        tryVerify(function () {
            var s = shell.shellStack.currentItem
            return s !== screen && s.screenName === "SensorWindow.qml"
        }, 20000)
        // The rebuilt window reads the device (a read that meets the connection as it
        // closes goes out with a job of its own when that connection's job ends).
        tryVerify(function () {
            var again = shell.shellStack.currentItem
            if (!again || again.screenName !== "SensorWindow.qml" || !again.model)
                return false
            var k = rowIndex(again.model, label)
            return k > 0 && again.model.get(k).value === before
        }, 80000, label + " shows " + before)
    }

    // After a save the rebuilt output window shows the row the editor was opened from,
    // not the top of its list.
    function test_outputListKeepsItsPlaceAfterASave() {
        var screen = openDevice(1, "AktorInfoWindow.qml")
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        var label = tr("str_AlarmEingang")
        findChild(screen, "aktorInfoListView").positionViewAtEnd()
        tapOutputRow(screen, label)
        var view = findChild(screen, "aktorInfoListView")
        verify(view.contentY > 0)
        var editor = screen.stackView.currentItem
        compare(editor.screenName, "EinstellungenRadioButtons.qml")
        tryVerify(function () { return editor.loaded }, 5000)
        Taps.tapIn(testCase, shell, editor, tr("str_Speichern"))
        tryVerify(function () {
            var s = shell.shellStack.currentItem
            return s !== screen && s.screenName === "AktorInfoWindow.qml"
        }, 20000)
        var again = shell.shellStack.currentItem
        var list = findChild(again, "aktorInfoListView")
        tryVerify(function () {
            var i = rowIndex(again.model, label)
            if (i < 0)
                return false
            var item = list.itemAtIndex(i)
            return item !== null && list.contentY > 0 && item.y >= list.contentY
                    && item.y + item.height <= list.contentY + list.height + 1
        }, 20000)
    }

    // The rectangle of the list's row `index` in the window, once the list shows it.
    function rowRect(list, index) {
        var item = list.itemAtIndex(index)
        if (item === null)
            return null
        var p = item.mapToItem(shell.contentItem, 0, 0)
        return [Math.round(p.x), Math.round(p.y), Math.round(item.width), Math.round(item.height)].join(" ")
    }

    // A row in the middle of the output window's list ("Polarität", the list scrolled so
    // that rows lie below it), its option editor saved: the rebuilt window shows that row
    // where it was, and it stays there while the rows are read again.
    function test_outputListRowStaysWhereItWasAfterASave() {
        var screen = openDevice(1, "AktorInfoWindow.qml")
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        var label = tr("str_Polaritaet")
        tryVerify(function () {
            var k = rowIndex(screen.model, label)
            return k >= 0 && screen.model.get(k).itemclickable
        }, 20000, label)
        var i = rowIndex(screen.model, label)
        var view = findChild(screen, "aktorInfoListView")
        view.positionViewAtIndex(i, ListView.Center)
        verify(view.contentY > 0, "the list is scrolled")
        var before = rowRect(view, i)
        verify(before !== null)
        verify(rowRect(view, i + 1) !== null, "a row lies below it")
        mouseClick(view.itemAtIndex(i))
        var editor = screen.stackView.currentItem
        compare(editor.screenName, "EinstellungenRadioButtons.qml")
        tryVerify(function () { return editor.loaded }, 5000)
        Taps.tapIn(testCase, shell, editor, tr("str_Speichern"))
        tryVerify(function () {
            var s = shell.shellStack.currentItem
            return s !== screen && s.screenName === "AktorInfoWindow.qml"
        }, 20000)
        var again = shell.shellStack.currentItem
        var list = findChild(again, "aktorInfoListView")
        tryVerify(function () { return rowIndex(again.model, label) === i && rowRect(list, i) !== null }, 20000)
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        tryVerify(function () { return again.model.get(i).itemclickable }, 20000)
        compare(rowRect(list, i), before, "the saved row where it was")
    }

    // Back from an editor, the rebuilt sensor window shows the row the editor was opened
    // from, not the top of its list.
    function test_sensorListKeepsItsPlaceAfterAnEditor() {
        readShownDevice()
        var screen = openDevice(1, "SensorWindow.qml")
        tryVerify(function () { return screen.model.count > 3 && !shell.busyIndicationMainRunning }, 20000)
        var i = screen.model.count - 1
        while (i > 0 && (screen.model.get(i).editor === "" || screen.model.get(i).mode < 0))
            --i
        verify(i > 0)
        var label = screen.model.get(i).name
        var view = findChild(screen, "sensorInfoListView")
        view.positionViewAtEnd()
        tryVerify(function () { return screen.model.get(i).itemclickable && view.itemAtIndex(i) !== null }, 20000)
        verify(view.contentY > 0)
        mouseClick(view.itemAtIndex(i))
        compare(screen.stackView.depth, 2)
        mouseClick(shell.shellItems.backButton)
        tryVerify(function () {
            var s = shell.shellStack.currentItem
            return s !== screen && s.screenName === "SensorWindow.qml"
        }, 20000)
        var again = shell.shellStack.currentItem
        var list = findChild(again, "sensorInfoListView")
        tryVerify(function () {
            var k = rowIndex(again.model, label)
            if (k < 0)
                return false
            var item = list.itemAtIndex(k)
            return item !== null && list.contentY > 0 && item.y >= list.contentY
                    && item.y + item.height <= list.contentY + list.height + 1
        }, 20000)
    }

    // A row of the sensor window's list with rows below it in view, its editor left by
    // Back: the rebuilt window shows that row where it was.
    function test_sensorListRowStaysWhereItWasAfterAnEditor() {
        readShownDevice()
        var screen = openDevice(1, "SensorWindow.qml")
        tryVerify(function () { return screen.model.count > 3 && !shell.busyIndicationMainRunning }, 20000)
        var view = findChild(screen, "sensorInfoListView")
        // the last row that opens an editor and has a row below it
        var i = screen.model.count - 2
        while (i > 0 && (screen.model.get(i).editor === "" || screen.model.get(i).mode < 0))
            --i
        verify(i > 0)
        var label = screen.model.get(i).name
        view.positionViewAtIndex(i, ListView.Center)
        tryVerify(function () { return screen.model.get(i).itemclickable && rowRect(view, i) !== null }, 20000)
        verify(view.contentY > 0, "the list is scrolled")
        var before = rowRect(view, i)
        verify(rowRect(view, i + 1) !== null, "a row lies below it")
        mouseClick(view.itemAtIndex(i))
        compare(screen.stackView.depth, 2)
        mouseClick(shell.shellItems.backButton)
        tryVerify(function () {
            var s = shell.shellStack.currentItem
            return s !== screen && s.screenName === "SensorWindow.qml"
        }, 20000)
        var again = shell.shellStack.currentItem
        var list = findChild(again, "sensorInfoListView")
        tryVerify(function () { return rowIndex(again.model, label) === i && rowRect(list, i) !== null }, 20000)
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        compare(rowRect(list, i), before, "the row where it was")
    }

    // The device refuses a change of the timer table: the table says so at once.
    function test_timerTableRefusal() {
        var screen = openDevice(2, "AktorInfoWindow.qml")
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        tapOutputRow(screen, tr("str_ZeigeTimerTable"))
        var table = screen.stackView.currentItem
        compare(table.screenName, "TimerTableWindow.qml")
        tryCompare(table.model, "count", 16, 20000)
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        simHarness.setCannedReply(0, "$wrmm$", "$ER$")
        simHarness.clearRequests(0)
        var bin = findChild(shownTimerRow(table, 1), "binButton")
        verify(bin.width >= Taps.fingerSize && bin.height >= Taps.fingerSize)
        mouseClick(bin)
        var message = findChild(table, "messageText")
        tryCompare(message, "visible", true, 20000)
        compare(message.text, tr("str_BefehlAbgelehnt"))
        verify(message.height >= Taps.fingerSize)
        // inside the screen's part of the window, not under the shell's bottom bar
        var band = findChild(table, "messageBand")
        verify(band.y >= 0 && band.y + band.height <= shell.stackViewHeight, band.y + " + " + band.height)
        verify(!shell.busyIndicationMainRunning)
        compare(commandsLike("$wrmm$").length, 1)
        shoot("output_timer_table_refused")
        simHarness.setCannedReply(0, "", "")
    }

    function test_sensorWindowAsksForTheSpanAndDrawsThePoints() {
        shell.sensorReadDauer = 0
        shell.sensorEinheit = 0
        simHarness.clearRequests(0)
        var screen = openDevice(1, "SensorWindow.qml")
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_SensorWindow)

        // the opening read: the stored span (8 hours, sent as 1), once, with slot 1 as 0
        tryVerify(function () { return screen.plotShown && endSpy.count > 0 }, 20000)
        compare(commandsLike("$HS$"), ["$HS$0$0$1$gs$$sc$"])

        // one week: the request once, the reply's points drawn
        simHarness.clearRequests(0)
        plotSpy.clear()
        axisSpy.clear()
        screen.spanSelector.currentIndex = 2
        compare(shell.sensorReadDauer, 2)
        tryVerify(function () { return axisSpy.count > 0 && plotSpy.count > 0 }, 20000)
        tryVerify(function () { return screen.plotShown }, 20000)
        tryVerify(function () { return screen.valueSeries.count === plotSpy.count }, 20000)
        compare(commandsLike("$HS$"), ["$HS$0$0$3$gs$$sc$"])
        var n = plotSpy.count
        verify(n > 10)
        compare(screen.valueSeries.at(0).x, plotSpy.signalArguments[0][1].getTime())
        compare(screen.valueSeries.at(n - 1).x, plotSpy.signalArguments[n - 1][1].getTime())
        compare(screen.valueSeries.at(n - 1).y, plotSpy.signalArguments[n - 1][2])
        compare(screen.temperatureSeries.count, n)
    }

    // The five screens in each of the six languages, each kept as a screenshot
    // (sensor_lang<language>_<screen>.png) to look at: text fits, nothing overlaps. The
    // timer table's two column heads are one font size in each.
    function test_screensInEveryLanguage_data() {
        var rows = []
        for (var language = 0; language < AppStyle.languageCount; ++language)
            rows.push({ tag: AppStyle.str_Sprache[language], language: language })
        return rows
    }
    function test_screensInEveryLanguage(data) {
        restartInLanguage(data.language)
        var prefix = "sensor_lang" + data.language + "_"
        simHarness.setRegister(0, 161, 64 | 131072)   // output 2: timer table and temperature correction

        // the device's state read once, as the device window has done before a user
        // opens a sensor: the sensor window shows that sensor's record
        readShownDevice()
        var sensor = openDevice(1, "SensorWindow.qml")
        tryVerify(function () { return sensor.plotShown && sensor.pointsDrawn > 10 && sensor.model.count > 3
                                       && !shell.busyIndicationMainRunning }, 20000)
        compare(sensor.sensorId, OrvaneEnums.SensorIDEnum_O2PresensSensor)
        compare(sensor.unitSelector.parent.opacity, 1)
        verify(rowIndex(sensor.model, tr("str_SensorTyp")) >= 0)
        verify(sensor.model.get(rowIndex(sensor.model, tr("str_SensorTyp"))).value.trim() !== "")
        shoot(prefix + "window")
        // the span box's text whole
        var spanText = sensor.spanSelector.contentItem
        verify(!spanText.truncated && spanText.contentWidth <= spanText.width, spanText.text)

        var history = openDevice(1, "SensorHistoryWindow.qml")
        tryVerify(function () { return history.model.count > 10 && !shell.busyIndicationMainRunning }, 20000)
        shoot(prefix + "history")

        // the output screens on a fresh shell: this one runs no refresh timer to ask again
        // for the device's state while the sensor history is still being read
        restartInLanguage(data.language)
        simHarness.setRegister(0, 161, 64 | 131072)
        var output = openDevice(2, "AktorInfoWindow.qml")
        tryVerify(function () { return rowIndex(output.model, tr("str_TemperaturKorrekturWerte")) >= 0 }, 20000)
        tryVerify(function () {
            var i = rowIndex(output.model, "Name")
            return i >= 0 && output.model.get(i).value.trim() === "Futter"
        }, 20000)
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        shoot(prefix + "output")

        output.rowTapped(rowIndex(output.model, tr("str_ZeigeTimerTable")))
        var timers = output.stackView.currentItem
        compare(timers.screenName, "TimerTableWindow.qml")
        tryVerify(function () { return timers.model.count === 16 && !shell.busyIndicationMainRunning }, 20000)
        var onHead = findChild(timers, "onTimeHead")
        var durationHead = findChild(timers, "durationHead")
        verify(onHead !== null && durationHead !== null)
        compare(onHead.text, tr("str_Einschaltzeit"))
        compare(durationHead.text, tr("str_Dauer"))
        compare(onHead.fontInfo.pixelSize, durationHead.fontInfo.pixelSize)
        verify(onHead.contentWidth <= onHead.width)
        verify(durationHead.contentWidth <= durationHead.width)
        shoot(prefix + "timer_table")
        output = openDevice(2, "AktorInfoWindow.qml")
        tryVerify(function () { return rowIndex(output.model, tr("str_TemperaturKorrekturWerte")) >= 0 }, 20000)
        output.rowTapped(rowIndex(output.model, tr("str_TemperaturKorrekturWerte")))
        var feeder = output.stackView.currentItem
        compare(feeder.screenName, "FeederKorrekturTabelle.qml")
        tryCompare(feeder, "tableInit", 1, 5000)
        shoot(prefix + "feeder_table")
    }

    // The device window's screen inside the shell's stack with the given name, or null.
    function findScreen(root, file) {
        var todo = [root]
        for (var k = 0; k < todo.length; ++k) {
            var it = todo[k]
            if (!it)
                continue
            if (it !== root && it.screenName === file)
                return it
            for (var i = 0; it.children !== undefined && i < it.children.length; ++i)
                todo.push(it.children[i])
        }
        return null
    }

    // A tap on a sensor or output entry of the device window opens that slot's screen
    // over it; back returns to the device window.
    function test_deviceWindowRowsOpenTheirScreens_data() {
        return [
            // entry type 0: sensor slot 1 (O2); type 1: output entries are numbered 7 and up
            { tag: "sensor 1", type: 0, number: 1, file: "SensorWindow.qml",
              window: OrvaneEnums.AppWindow_SensorWindow },
            { tag: "output 2", type: 1, number: 8, file: "AktorInfoWindow.qml",
              window: OrvaneEnums.AppWindow_AktorInfoWindow }
        ]
    }
    function test_deviceWindowRowsOpenTheirScreens(data) {
        shell.deviceName = "Sim 1"
        shell.deviceIpAddress = "127.0.0.1"
        shell.deviceTypeEnum = 5
        shell.controller.stopReadAllDevices("Sim 1")
        var win = testShell.host("ZentaWindow.qml", {})
        tryVerify(function () { return win.entryModel.count >= 18 && !shell.busyIndicationMainRunning }, 20000)
        var row = -1
        for (var i = 0; i < win.entryModel.count; ++i) {
            var r = win.entryModel.get(i)
            if (r.listentrytype === data.type && r.listindexnumber === data.number)
                row = i
        }
        verify(row >= 0)
        simHarness.clearRequests(0)
        win.onListItemClicked(data.number, data.type)
        var screen = findScreen(win, data.file)
        verify(screen !== null)
        compare(shell.aktuellesFenster, data.window)
        if (data.type === 0) {
            // the sensor history of slot 1 (sent 0-based)
            tryVerify(function () { return commandsLike("$HS$").length > 0 }, 20000)
            compare(commandsLike("$HS$")[0].indexOf("$HS$0$0$"), 0)
        } else {
            // its details come with the next poll; this shell runs no refresh timer, so the
            // poll is asked for as the timer would
            shell.controller.refreshDeviceState()
            tryVerify(function () {
                var i = rowIndex(screen.model, "Name")
                return i >= 0 && screen.model.get(i).value.trim() === "Futter"
            }, 20000)
        }
        shell.backButtonClicked()
        tryVerify(function () { return shell.currentScreen === "ZentaWindow.qml"
                                       && shell.aktuellesFenster === OrvaneEnums.AppWindow_ZentaWindow }, 5000)
        tryVerify(function () { return findScreen(shell.shellStack.currentItem, data.file) === null }, 5000)
    }

    function test_sensorRowOpensItsEditor() {
        var screen = openDevice(1, "SensorWindow.qml")
        tryVerify(function () { return screen.model.count > 3 }, 20000)
        var i = rowIndex(screen.model, tr("str_Hysterese"))
        verify(i > 0)
        screen.model.setProperty(i, "itemclickable", true)
        screen.rowTapped(i)
        compare(shell.popUpAktiv, 2)
        compare(shell.radioButtonSetting, OrvaneEnums.RadioButtonSettingsEnum_SensorAlarmHysterese)
        compare(screen.stackView.depth, 2)
        // the status row opens nothing, whatever its text
        var depth = screen.stackView.depth
        screen.rowTapped(rowIndex(screen.model, tr("str_Status")))
        compare(screen.stackView.depth, depth)
    }

    function test_historyTableClearsOnAFreshReply() {
        var screen = openDevice(1, "SensorHistoryWindow.qml")
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_SensorHistoryWindow)
        shell.controller.readDevices()
        tryVerify(function () { return screen.model.count > 10 }, 20000)
        // a fresh reply starts with record 0 and leaves no row of the earlier one
        shell.controller.addSensorDataToList("10:00:00", "01.01.25", "1", "2", "3", 1, 2, 3, 0)
        compare(screen.model.count, 1)
        compare(screen.model.get(0).Uhrzeit, "10:00:00")
    }

    // ---- taps as a user makes them ----

    // Taps the row `index` of the list view `view` in its middle, once it is shown.
    function tapListRow(view, index) {
        view.positionViewAtIndex(index, ListView.Contain)
        var item = view.itemAtIndex(index)
        verify(item !== null && item.width > 10 && item.height > 10, "row " + index)
        mouseClick(item)
    }

    // Taps the settings row with the text `label` of a detail screen's list.
    function tapSettingsRow(screen, listName, label) {
        var i = rowIndex(screen.model, label)
        verify(i >= 0, label)
        tapListRow(findChild(screen, listName), i)
    }

    // The output window's timer table, opened by a tap on its row, with its 16 entries.
    function openTimerTableByTap() {
        var output = openDevice(2, "AktorInfoWindow.qml")
        tryVerify(function () { return rowIndex(output.model, tr("str_ZeigeTimerTable")) >= 0 }, 20000)
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        tapSettingsRow(output, "aktorInfoListView", tr("str_ZeigeTimerTable"))
        var table = output.stackView.currentItem
        compare(table.screenName, "TimerTableWindow.qml")
        tryVerify(function () { return table.model.count === 16 && !shell.busyIndicationMainRunning }, 20000)
        return table
    }

    // A tap on an entry opens the pickers on that entry's whole times: the on-time has no
    // seconds ring, its text reads the seconds as 00; Save sends the entry back unchanged.
    function test_timerTableEntryTappedShowsItsWholeTimes() {
        var table = openTimerTableByTap()
        var row = table.model.get(0)
        compare([row.einschaltzeithh, row.einschaltzeitmm], ["07", "30"])
        tapListRow(findChild(table, "timerList"), 0)
        tryCompare(table.editPopup, "opened", true, 5000)
        compare(findChild(table.onTimePicker, "valueText").text, "07:30:00")
        shoot("sensor_timer_table_pickers")
        compare(findChild(table.durationPicker, "valueText").text,
                row.einschaltdauerhh + ":" + row.einschaltdauermm + ":" + row.einschaltdauerss)

        // entry 0 of output 2: register 140 + 32 = 172 (0xac); bits 0-7 the minute,
        // 8-13 the hour, 14-31 the duration in seconds
        var seconds = Number(row.einschaltdauerhh) * 3600 + Number(row.einschaltdauermm) * 60
                + Number(row.einschaltdauerss)
        var word = seconds * 16384 + 7 * 256 + 30
        var hex = ("0000000" + word.toString(16)).slice(-8)
        simHarness.clearRequests(0)
        var save = findChild(table.editPopup.contentItem, "saveButton")
        verify(save !== null && save.width > 10 && save.height > 10)
        mouseClick(save)
        tryVerify(function () { return commandsLike("$wrmm$00ac").length > 0 }, 20000)
        compare(commandsLike("$wrmm$00ac"), ["$wrmm$00ac" + hex + "$ws$$sc$"])
    }

    // Back from the feeder table: the output window is titled with the device again.
    function test_outputWindowTitleAfterTheFeederTable() {
        simHarness.setRegister(0, 161, 64 | 131072)   // output 2: timer table and temperature correction
        var output = openDevice(2, "AktorInfoWindow.qml")
        shell.changeDeviceLabelText("Sim 1", " ", " ")  // as the device window left it
        tryVerify(function () { return rowIndex(output.model, tr("str_TemperaturKorrekturWerte")) >= 0 }, 20000)
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        tapSettingsRow(output, "aktorInfoListView", tr("str_TemperaturKorrekturWerte"))
        var feeder = output.stackView.currentItem
        compare(feeder.screenName, "FeederKorrekturTabelle.qml")
        compare(shell.devicesText, "Korrekturwerte")
        mouseClick(shell.shellItems.backButton)
        tryVerify(function () {
            var top = shell.shellStack.currentItem
            return top && top !== output && top.screenName === "AktorInfoWindow.qml"
        }, 20000)
        compare(shell.devicesText, "Sim 1")
    }

    // Back over the output's pause-length popup ("Switch output off/pause out for ..."):
    // the popup closes and the output window stays as it was, titled with the device and
    // without the overview's bottom bar.
    function test_outputWindowAfterBackOverThePausePopup() {
        var output = openDevice(2, "AktorInfoWindow.qml")
        shell.changeDeviceLabelText("Sim 1", " ", " ")  // as the device window left it
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        var before = { title: shell.devicesText, info: shell.infoButtonOpacity, gear: shell.settingsButtonOpacity,
                       recording: shell.recordingOpacity, feeders: shell.alleFeederAusButtonOpacity }
        var off = findChild(output, "manuellAusschaltenButton")
        tryVerify(function () { return off.opacity === 1 }, 20000, "switch-off button shown")
        mouseClick(off)
        tryCompare(shell.pausenzeitPausierenPopup, "opened", true)
        mouseClick(shell.shellItems.backButton)
        tryCompare(shell.pausenzeitPausierenPopup, "visible", false)
        compare(shell.popUpAktiv, 0)
        verify(shell.shellStack.currentItem === output, "the output window is kept")
        compare(JSON.stringify({ title: shell.devicesText, info: shell.infoButtonOpacity,
                                 gear: shell.settingsButtonOpacity, recording: shell.recordingOpacity,
                                 feeders: shell.alleFeederAusButtonOpacity }), JSON.stringify(before))
    }

    // The span box shows the stored span, and its list, opened by a tap, highlights that
    // same entry; after a choice from the list the next opening highlights the choice.
    function test_spanBoxListHighlightsTheShownSpan() {
        shell.sensorReadDauer = 1
        var screen = openDevice(1, "SensorWindow.qml")
        tryVerify(function () { return screen.plotShown && !shell.busyIndicationMainRunning }, 20000)
        var box = screen.spanSelector
        compare(box.displayText, tr("str_EinTag"))
        var chosen = [2, 3]
        for (var round = 0; round < chosen.length; ++round) {
            tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
            mouseClick(box)
            tryCompare(box.popup, "opened", true, 5000)
            var list = box.popup.contentItem
            tryVerify(function () { return list.count === 4 && list.itemAtIndex(3) !== null }, 5000)
            var shown = round === 0 ? 1 : chosen[round - 1]
            // the one marked entry is the one the box shows
            for (var i = 0; i < 4; ++i)
                compare(list.itemAtIndex(i).highlighted, i === shown, "entry " + i)
            compare(list.itemAtIndex(shown).contentItem.text, box.displayText)
            // every entry whole, all in one size
            for (var j = 0; j < 4; ++j) {
                var t = list.itemAtIndex(j).contentItem
                verify(!t.truncated && t.fontInfo.pixelSize === box.contentItem.fontInfo.pixelSize, t.text)
            }
            if (round === 0)
                shoot("sensor_span_list_open")
            // choose the next span by a tap on its entry
            var next = list.itemAtIndex(chosen[round])
            tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
            mouseClick(next)
            tryCompare(box.popup, "visible", false, 5000)
            compare(box.currentIndex, chosen[round])
        }
        compare(shell.sensorReadDauer, 3)
    }

    // The chart's axis titles (the units) read in the text colour, as large as the time
    // axis's labels, on the chart's black.
    function test_chartAxisTitlesAreReadable() {
        var screen = openDevice(1, "SensorWindow.qml")
        tryVerify(function () { return screen.plotShown && !shell.busyIndicationMainRunning }, 20000)
        var labelSize = Math.max(1, screen.chart.height * 0.04)
        verify(labelSize >= 10, "chart height " + screen.chart.height)
        var white = "QColor(ARGB 1, 1, 1, 1),SolidPattern"
        compare(AppStyle.textColor, "white")
        var axes = [{ name: "value", axis: screen.valueAxis }, { name: "temperature", axis: screen.temperatureAxis }]
        for (var i = 0; i < axes.length; ++i) {
            var axis = axes[i].axis
            compare(axis.titleFont.pixelSize, Math.floor(labelSize), axes[i].name)
            verify(String(axis.titleBrush).indexOf(white) >= 0, axes[i].name + ": " + String(axis.titleBrush))
        }
        verify(screen.valueAxis.visible)
    }
}
