import QtQuick
import QtQuick.Dialogs
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/shell/gear/GearRules.js" as Gear
import "taps.js" as Taps
import "doubletaps.js" as DoubleTaps

// The default shell's double-tap cases, for the tables that derive from it
// (tst_doubletap_shell, tst_doubletap_reach_*): a person confirming quickly taps twice,
// 150 ms apart, the second tap on the same spot or as far as a finger's width beside it
// (the row's `second`). In the default shell, with the real controller and a simulated multi-purpose device ("Sim 1", its
// feeder on output 2), every case of the table is tapped so through the window: the
// device receives exactly what one tap sends, and nothing beneath the closed popup or
// screen opens (the second tap of "Ja" reaches no overview row, that of the time
// picker's "Speichern" no bin of the timer table, ...).
TestCase {
    id: testCase

    when: windowShown

    TestShell { id: testShell }

    SignalSpy { id: endSpy; signalName: "qmlWorkerDisconnectedSignal" }

    property var shell: null

    function tr(key) { return AppStyle.text(AppStyle[key]) }

    function init() {
        AppStyle.language = 0
        AppStyle.ansicht = 0
        simHarness.stopAll()
        shell = testShell.create(false)
        verify(shell !== null)
        // the device window and the overview's rows wait for the polling's first answer
        verify(simHarness.setFirstCycleDelay(shell.controller, 500))
        shell.controller.setSettingValue("AppSetting", "Sprache", 0)
        testShell.removeAllDevices()
        testShell.addSimDevices(simHarness.start(1))
    }

    function cleanup() {
        simHarness.setDoubleTapInterval(0)
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    // ---- taps ----

    // Two taps on the window, 150 ms apart, as a quick finger confirms: the first over
    // `item` (its middle when no spot is given), the second `second` beside it. (The
    // second lands on whatever the window shows there by then.)
    function doubleTap(item, x, y) {
        verify(item !== null, "the item to tap")
        var px = x === undefined ? item.width / 2 : x
        var py = y === undefined ? item.height / 2 : y
        verify(item.width >= Taps.fingerSize && item.height >= Taps.fingerSize, "a finger's size")
        var spot = item.mapToItem(null, px, py)
        var to = DoubleTaps.secondPoint(spot, second, shell.width, shell.height)
        if (to === null)
            skip("the second tap would land outside the window")
        since = DoubleTaps.mark(testCase, shell, simHarness)
        mouseClick(shell, spot.x, spot.y)
        if (late) {
            // the platform's long interval from the first tap on: the test's clicks carry
            // time stamps half a second apart whenever they are made, so taps made long
            // before would count as the first tap of this one under the long interval
            simHarness.setDoubleTapInterval(1500)
            // handled once the first tap's control has left its spot, while the window
            // still counts it as the same double tap
            tryVerify(function () { return !DoubleTaps.under(shell, spot, item) }, 20000, "the tapped control left")
            verify(shell.shellItems.tapGate.raised, "inside the double-tap interval")
        } else {
            wait(150)
        }
        DoubleTaps.secondTap(testCase, shell, since, to)
    }

    // The shown item of the window that reads `text`, once it stays where it is and the
    // window takes taps again.
    function shown(text) {
        var it = null
        var look = {}
        tryVerify(function () { it = Taps.settledInWindow(shell, text, look); return it !== null }, 20000,
                  "shown: " + text)
        return it
    }

    function tapText(text) {
        mouseClick(shown(text))
    }

    // The window takes taps again (the shell's gate is open) and nothing moves any more.
    function settle() {
        var gate = shell.shellItems.tapGate
        if (gate !== undefined)
            tryVerify(function () { return !gate.raised }, 20000, "the window takes taps again")
    }

    // The popups shown (the popups' layer lies over the screens).
    function shownPopups() {
        var root = shell.contentItem.parent
        var out = []
        for (var i = 0; i < root.children.length; ++i) {
            var layer = root.children[i]
            if (layer.z < 1000000 || layer === shell.shellItems.tapGate)
                continue
            for (var k = 0; k < layer.children.length; ++k)
                if (layer.children[k].visible)
                    out.push(layer.children[k])
        }
        return out
    }

    // What the device has received, once whatever the taps set going has ended
    // (DoubleTaps.afterwards): every command queued since the first tap went out.
    function afterwards() {
        DoubleTaps.afterwards(testCase, shell, simHarness, since)
    }

    // The screen shown and those shown inside it (DoubleTaps.shownScreens).
    function screens() {
        return DoubleTaps.shownScreens(shell)
    }

    // The commands the device received since its requests were cleared (their first
    // tokens), its state reads aside: those the shown screen makes on its own.
    function sent() {
        return DoubleTaps.kinds(simHarness.commands(0)).filter(function (c) {
            return c !== "$DeviceState$" && c !== "$DeviceExtraState$"
        })
    }

    function commandsLike(prefix) {
        return simHarness.commands(0).filter(function (c) { return c.indexOf(prefix) === 0 })
    }

    function actionsOf(code) {
        return simHarness.actions(0).filter(function (a) { return a.split(":")[0] === String(code) })
    }

    // ---- the ways to the cases ----

    // The device window of "Sim 1", read.
    function openDeviceWindow() {
        shell.deviceName = "Sim 1"
        shell.deviceIpAddress = "127.0.0.1"
        shell.deviceTypeEnum = 5
        shell.controller.stopReadAllDevices("Sim 1")
        shell.showScreen("ZentaWindow.qml")
        tryVerify(function () { return shell.fw > 0 }, 30000, "device window read the device")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        return shell.shellStack.currentItem
    }

    // The output screen of output 2 (the feeder), read.
    function openOutput() {
        shell.deviceName = "Sim 1"
        shell.deviceIpAddress = "127.0.0.1"
        shell.deviceTypeEnum = 5
        shell.controller.stopReadAllDevices("Sim 1")
        shell.controller.setSensorSteckplatzToRead(2)
        shell.aktuellesFenster = OrvaneEnums.AppWindow_ZentaWindow
        shell.fw = 180
        shell.controller.refreshDeviceState()
        var screen = testShell.host("AktorInfoWindow.qml", {})
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        return screen
    }

    function rowIndex(model, name) {
        for (var i = 0; i < model.count; ++i)
            if (model.get(i).name === name || (model.get(i).name === " " && model.get(i).mitte === name))
                return i
        return -1
    }

    // Taps the output screen's row `label` once it takes taps.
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
        settle()
        mouseClick(item)
    }

    // The device overview with "Sim 1" answered (its row takes taps).
    function openOverview() {
        shell.aktuellesFenster = OrvaneEnums.AppWindow_StartWindow
        shell.showScreen("overview")
        tryVerify(function () { return Taps.deviceRowTakesTaps(shell, "Sim 1") }, 60000, "Sim 1 answered")
    }

    // ---- the cases ----

    // The output's timer table, its entry 0 opened in the time pickers.
    function openTimerPicker(output) {
        tapOutputRow(output, tr("str_ZeigeTimerTable"))
        var table = output.stackView.currentItem
        compare(table.screenName, "TimerTableWindow.qml")
        tryCompare(table.model, "count", 16, 20000)
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        var list = findChild(table, "timerList")
        tryVerify(function () { return list.itemAtIndex(0) !== null })
        settle()
        mouseClick(list.itemAtIndex(0))
        tryCompare(table.editPopup, "opened", true, 5000)
        return table
    }

    // The timer table's entry 0 opened, its pickers' "Speichern" double-tapped on its left
    // part, over the bins of the rows beneath: entry 0 is written (register 0xac) once,
    // and no entry is deleted.
    function timerTableSave() {
        var output = openOutput()
        var table = openTimerPicker(output)
        var list = findChild(table, "timerList")
        var save = Taps.findNamed(table.editPopup.contentItem, "saveButton")
        // the spot: over the bins' column, inside the button
        var bin = findChild(list.itemAtIndex(0), "binButton")
        var binX = bin.mapToItem(null, bin.width / 2, 0).x
        var x = Math.max(5, Math.min(save.width - 5, binX - save.mapToItem(null, 0, 0).x))
        settle()
        DoubleTaps.clearRequests(testCase, shell, simHarness)
        doubleTap(save, x, save.height / 2)
        tryVerify(function () { return commandsLike("$wrmm$").length > 0 }, 20000, "the entry written")
        // the table is read again after the device's answer
        tryVerify(function () { return commandsLike("$GetTimerTable$").length > 0 }, 20000, "the table read again")
        tryCompare(table.model, "count", 16, 20000)
        afterwards()
        var writes = commandsLike("$wrmm$")
        compare(writes.length, 1, JSON.stringify(writes))
        compare(writes[0].indexOf("$wrmm$00ac"), 0)
        verify(output.stackView.currentItem === table, "the timer table stays")
        verify(!table.editPopup.visible)
        compare(screens(), ["AktorInfoWindow.qml", "TimerTableWindow.qml"])
        compare(sent(), ["$wrmm$", "$GetTimerTable$"])
    }

    // "Test Mail", then the notice of its acceptance with "Ok" double-tapped: one test
    // message, and the notice does not come again.
    function alarmTestMailOk() {
        openDeviceWindow()
        shell.appSettingsPopup.open()
        tryCompare(shell.appSettingsPopup, "opened", true)
        shell.appSettingsItemClicked(0)
        compare(shell.currentScreen, "DeviceAlarmSettings.qml")
        var screen = shell.shellStack.currentItem
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        // (a style whose popups fade out keeps the gear menu's shade over the screen a
        // moment longer)
        var testMail = findChild(screen, "testMailButton")
        var look = {}
        tryVerify(function () { return Taps.tappable(shell, testMail, look) }, 20000, "Test Mail takes taps")
        DoubleTaps.clearRequests(testCase, shell, simHarness)
        mouseClick(testMail)
        tryCompare(screen.notice, "opened", true, 30000)
        compare(actionsOf(OrvaneEnums.WlanDoActionEnum_TestMailer).length, 1)
        settle()
        doubleTap(Taps.findNamed(screen.notice.contentItem, "noticeOk"))
        tryCompare(screen.notice, "visible", false)
        afterwards()
        compare(actionsOf(OrvaneEnums.WlanDoActionEnum_TestMailer).length, 1)
        verify(!screen.notice.visible, "the notice does not come again")
        compare(shell.currentScreen, "DeviceAlarmSettings.qml")
        compare(screens(), ["DeviceAlarmSettings.qml"])
        compare(sent(), ["$do$3"])
    }

    // The feeder correction table of output 2, left by "Abbruch" or saved by
    // "Speichern", double-tapped: the output screen comes back and none of its editors
    // opens; "Speichern" writes the changed word once.
    function feederTable(button) {
        simHarness.setRegister(0, 161, 64 | 131072)   // output 2: timer table and temperature correction
        var output = openOutput()
        tapOutputRow(output, tr("str_TemperaturKorrekturWerte"))
        var table = output.stackView.currentItem
        compare(table.screenName, "FeederKorrekturTabelle.qml")
        tryCompare(table, "tableInit", 1, 5000)
        table.field(0).text = "2.5"
        settle()
        DoubleTaps.clearRequests(testCase, shell, simHarness)
        doubleTap(Taps.findNamed(table, button))
        tryVerify(function () {
            var top = shell.shellStack.currentItem
            return top && top.screenName === "AktorInfoWindow.qml" && top !== table
                && (!top.stackView || !top.stackView.currentItem || top.stackView.currentItem.screenName === undefined
                    || top.stackView.depth <= 1)
        }, 30000, "the output screen is back")
        afterwards()
        var top = shell.shellStack.currentItem
        compare(shell.currentScreen, "AktorInfoWindow.qml")
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_AktorInfoWindow)
        verify(top.stackView.depth <= 1, "no editor of the output opened: " + top.stackView.depth)
        compare(shownPopups().length, 0)
        compare(commandsLike("$wrmm$").length, button === "speichernButton" ? 1 : 0)
        compare(screens(), ["AktorInfoWindow.qml"])
        compare(sent(), button === "speichernButton" ? ["$wrmm$"] : [])
    }

    function feederTableCancel() { feederTable("abbruchButton") }
    function feederTableSave() { feederTable("speichernButton") }

    // The device window's feeder pause ("Normal pausieren", the time editor's own
    // button) double-tapped: the feeder is paused once, and the device window stays
    // (the sensor row beneath the button does not open).
    function feederPause() {
        // a sensor in slot 6 too: its row lies beneath the time editor's button
        simHarness.copySensor(0, 0, 5)
        var window = openDeviceWindow()
        var button = Taps.findNamed(window, "feederPauseButton")
        tryVerify(function () { return Taps.shown(button, null) && button.enabled }, 20000, "hold button shown")
        mousePress(button, button.width / 2, button.height / 2)
        tryCompare(shell.pausenzeitPausierenPopup, "opened", true, 10000)
        mouseRelease(button, button.width / 2, button.height / 2)
        tapText(Gear.rowText(Gear.pauseRows[1], AppStyle, 0))
        tryCompare(shell, "currentScreen", "TimeEditorTumbler.qml")
        var editor = shell.shellStack.currentItem
        tryVerify(function () { return editor.loaded === true })
        var ok = shown(editor.einschaltenButton)
        settle()
        DoubleTaps.clearRequests(testCase, shell, simHarness)
        doubleTap(ok)
        tryVerify(function () { return actionsOf(17).length > 0 }, 30000, "the feeder paused")
        tryVerify(function () { return shell.currentScreen !== "TimeEditorTumbler.qml" }, 30000, "the editor left")
        afterwards()
        compare(actionsOf(17).length, 1, JSON.stringify(simHarness.actions(0)))
        compare(screens(), ["ZentaWindow.qml"])
        compare(sent(), ["$do$17"])
    }

    // The editor shown on top (of the shell's stack or of the shown screen's own one),
    // loaded.
    function shownEditor() {
        var editor = null
        tryVerify(function () {
            editor = shell.shellStack.currentItem
            if (editor && editor.stackView && editor.stackView.currentItem)
                editor = editor.stackView.currentItem
            return editor && editor.loaded === true
        }, 20000, "the editor loaded")
        return editor
    }

    // The device window's feeder pause for long ("Lange pausieren"), its "Speichern"
    // double-tapped: the long pause (action 20) goes out once.
    function longFeederPause() {
        var window = openDeviceWindow()
        var button = Taps.findNamed(window, "feederPauseButton")
        tryVerify(function () { return Taps.shown(button, null) && button.enabled }, 20000, "hold button shown")
        mousePress(button, button.width / 2, button.height / 2)
        tryCompare(shell.pausenzeitPausierenPopup, "opened", true, 10000)
        mouseRelease(button, button.width / 2, button.height / 2)
        tapText(Gear.rowText(Gear.pauseRows[0], AppStyle, 0))
        tryVerify(function () { return shell.currentScreen !== "ZentaWindow.qml" }, 10000, "the editor shown")
        var editor = shownEditor()
        var save = shown(tr("str_Speichern"))
        settle()
        DoubleTaps.clearRequests(testCase, shell, simHarness)
        doubleTap(save)
        tryVerify(function () { return actionsOf(20).length > 0 }, 30000, "the long pause sent")
        afterwards()
        compare(actionsOf(20).length, 1, JSON.stringify(simHarness.actions(0)))
        compare(screens(), ["ZentaWindow.qml"])
        compare(sent(), ["$do$20"])
    }

    // The output screen's "Ausgang einschalten für ..." (the time editor's own button
    // double-tapped): the output is switched on once (action 11).
    function outputOn() {
        var output = openOutput()
        var on = Taps.findNamed(output, "manuellEinschaltenButton")
        tryVerify(function () { return on.opacity === 1 && on.enabled }, 20000, "switch-on button shown")
        settle()
        mouseClick(on)
        var editor = shownEditor()
        var ok = shown(editor.einschaltenButton)
        settle()
        DoubleTaps.clearRequests(testCase, shell, simHarness)
        doubleTap(ok)
        tryVerify(function () { return actionsOf(11).length > 0 }, 30000, "the output switched on")
        afterwards()
        compare(simHarness.actions(0).length, 1, JSON.stringify(simHarness.actions(0)))
        compare(screens(), ["AktorInfoWindow.qml"])
        compare(sent(), ["$do$11"])
    }

    // The output screen's "Ausgang ausschalten/pausieren für ...", "Normal pausieren",
    // the time editor's own button double-tapped: the output is switched off once.
    function outputOff() {
        var output = openOutput()
        var off = Taps.findNamed(output, "manuellAusschaltenButton")
        tryVerify(function () { return off.opacity === 1 && off.enabled }, 20000, "switch-off button shown")
        settle()
        mouseClick(off)
        tryCompare(shell.pausenzeitPausierenPopup, "opened", true)
        tapText(Gear.rowText(Gear.pauseRows[1], AppStyle, 0))
        var editor = shownEditor()
        var ok = shown(editor.einschaltenButton)
        settle()
        DoubleTaps.clearRequests(testCase, shell, simHarness)
        doubleTap(ok)
        tryVerify(function () { return simHarness.actions(0).length > 0 }, 30000, "the output switched off")
        afterwards()
        compare(simHarness.actions(0).length, 1, JSON.stringify(simHarness.actions(0)))
        compare(screens(), ["AktorInfoWindow.qml"])
        compare(sent(), ["$do$16"])
    }

    // A timed light's "Modus Zeitregelung", another mode chosen, "Speichern" double-tapped:
    // the output's register is written once.
    function timeControlMode() {
        simHarness.setOutput(0, 1, 6, "Light")   // output 2: a timed light
        var output = openOutput()
        tapOutputRow(output, tr("str_ModusZeitregelung"))
        var editor = shownEditor()
        var options = Taps.findNamed(editor, "optionList")
        tryVerify(function () { return options.count > 1 }, 5000)
        options.positionViewAtIndex(1, ListView.Contain)
        mouseClick(options.itemAtIndex(1))
        var save = Taps.findNamed(editor, "saveButton")
        settle()
        DoubleTaps.clearRequests(testCase, shell, simHarness)
        doubleTap(save)
        tryVerify(function () { return commandsLike("$wrmm$").length > 0 }, 30000, "the mode written")
        tryVerify(function () { return !editor.live || !editor.visible }, 30000, "the editor left")
        afterwards()
        compare(commandsLike("$wrmm$").length, 1, JSON.stringify(commandsLike("$wrmm$")))
        compare(screens(), ["AktorInfoWindow.qml"])
        compare(sent(), ["$wrmm$"])
    }

    // Sensor 1's temporary lower threshold ("Temp. Untere Alarmschwelle"), its editor's
    // "Speichern" double-tapped: the threshold (action 28) goes out once.
    function temporaryThreshold() {
        shell.deviceName = "Sim 1"
        shell.deviceIpAddress = "127.0.0.1"
        shell.deviceTypeEnum = 5
        shell.controller.stopReadAllDevices("Sim 1")
        // the device's state read first: the sensor's thresholds come with it
        endSpy.target = shell.controller
        endSpy.clear()
        shell.controller.refreshDeviceState()
        tryVerify(function () { return endSpy.count > 0 }, 20000, "the device read")
        shell.controller.setSensorSteckplatzToRead(1)
        shell.aktuellesFenster = OrvaneEnums.AppWindow_ZentaWindow
        shell.fw = 180
        var screen = testShell.host("SensorWindow.qml", {})
        var label = "Temp. " + tr("str_UntereAlarmschwelle")
        tryVerify(function () {
            var k = rowIndex(screen.model, label)
            return k >= 0 && screen.model.get(k).itemclickable && !shell.busyIndicationMainRunning
        }, 30000, label)
        var view = findChild(screen, "sensorInfoListView")
        view.positionViewAtIndex(rowIndex(screen.model, label), ListView.Contain)
        settle()
        mouseClick(view.itemAtIndex(rowIndex(screen.model, label)))
        var editor = shownEditor()
        var save = Taps.findNamed(editor, "saveButton")
        settle()
        DoubleTaps.clearRequests(testCase, shell, simHarness)
        doubleTap(save)
        tryVerify(function () { return actionsOf(28).length > 0 }, 30000, "the threshold sent")
        tryVerify(function () { return !editor.live || !editor.visible }, 30000, "the editor left")
        afterwards()
        compare(actionsOf(28).length, 1, JSON.stringify(simHarness.actions(0)))
        compare(screens(), ["SensorWindow.qml"])
        compare(sent(), ["$do$28", "$HS$"])
    }

    // The list import's file tapped twice ("teich.ini", the list in use exported under
    // that name): the list is loaded and the overview shows; no device window opens.
    function listImportFile() {
        openOverview()
        shell.controller.exportSetting("teich")
        settle()
        mouseClick(shell.shellItems.settingsButton)
        tapText(tr("str_AppEinstellungen"))
        tryCompare(shell, "currentScreen", "AppSettings.qml", 10000)
        tapText(tr("str_Importieren"))
        var popup = shell.shellItems.importPopup
        tryCompare(popup, "opened", true)
        var file = shown("teich.ini")
        settle()
        doubleTap(file)
        tryCompare(popup, "visible", false, 10000)
        afterwards()
        compare(shell.currentScreen, "DeviceOverview.qml")
        compare(shownPopups().length, 0)
        compare(shell.shellItems.appSettings.listName, "teich")
        compare(screens(), ["DeviceOverview.qml"])
    }

    // The device window's read-out: held until the save dialog opens, a name given, and
    // the choice's cancel double-tapped: the choice closes, the device window stays, no
    // sensor screen opens beneath and nothing is read out.
    function readoutCancel() {
        var window = openDeviceWindow()
        tryCompare(window.entryModel, "count", 18, 20000)
        var button = Taps.findNamed(window, "downloadButton")
        tryVerify(function () { return button.usable }, 30000, "the read-out button is usable")
        settle()
        mousePress(button, button.width / 2, button.height / 2)
        var dialog = shell.shellItems.fileDialog
        tryCompare(dialog, "visible", true, 10000)
        mouseRelease(button, button.width / 2, button.height / 2)
        dialog.currentFolder = "file://" + simHarness.documentsPath()
        var field = findChild(shell.contentItem.parent, "fileNameTextField")
        verify(field !== null && field.visible, "the dialog's name field")
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        keyClick("x")
        dialog.accept()
        tryCompare(dialog, "visible", false)
        var choice = shell.shellItems.auswahlDataHistoryPopup
        tryCompare(choice, "opened", true)
        var cancel = Taps.itemWithText(choice.contentItem, tr("str_Abbrechen"))
        verify(cancel !== null, "the choice's cancel")
        settle()
        DoubleTaps.clearRequests(testCase, shell, simHarness)
        doubleTap(cancel)
        tryCompare(choice, "visible", false)
        afterwards()
        compare(shell.currentScreen, "ZentaWindow.qml")
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_ZentaWindow)
        compare(shownPopups().length, 0)
        compare(commandsLike("$History$").length, 0)
        compare(screens(), ["ZentaWindow.qml"])
        compare(sent(), [])
    }

    // "Steuerung entfernen", "Ja" double-tapped, six devices listed: the device is removed
    // and the overview stays; the row beneath (another device) opens no device window.
    function removeDeviceYes() {
        simHarness.stopAll()
        testShell.removeAllDevices()
        testShell.addSimDevices(simHarness.start(6))
        openOverview()
        for (var i = 2; i <= 6; ++i) {
            var name = "Sim " + i
            tryVerify(function () { return Taps.deviceRowTakesTaps(shell, name) }, 60000, name + " answered")
        }
        shell.deleteDeviceButtonOpacity = 1
        shell.addDeviceButtonClicked("Sim 1")
        compare(shell.currentScreen, "AddDevice.qml")
        var form = shell.shellStack.currentItem
        settle()
        mouseClick(Taps.findNamed(form, "removeDeviceToAppButton"))
        var popup = Taps.findNamed(form, "popup")
        tryCompare(popup, "opened", true)
        settle()
        doubleTap(Taps.findNamed(form, "removeYesButton"))
        tryCompare(shell, "currentScreen", "DeviceOverview.qml", 10000)
        afterwards()
        compare(shell.currentScreen, "DeviceOverview.qml")
        compare(testShell.savedDeviceNames(), ["Sim 2", "Sim 3", "Sim 4", "Sim 5", "Sim 6"])
        compare(screens(), ["DeviceOverview.qml"])
        compare(shownPopups().length, 0)
    }

    // The gear menu's "App Einstellungen" double-tapped: the app settings show, and
    // their language box stays closed.
    function gearAppSettings() {
        openOverview()
        settle()
        mouseClick(shell.shellItems.settingsButton)
        tryCompare(shell.appSettingsPopup, "opened", true)
        var entry = shown(tr("str_AppEinstellungen"))
        settle()
        doubleTap(entry)
        tryCompare(shell, "currentScreen", "AppSettings.qml", 10000)
        afterwards()
        compare(shell.currentScreen, "AppSettings.qml")
        compare(shownPopups().length, 0)
        compare(screens(), ["AppSettings.qml"])
        compare(sent(), [])
    }

    // The Wi-Fi form's notice ("sent") with "Ok" double-tapped: the notice closes and the
    // DHCP box beneath stays closed.
    function wlanNoticeOk() {
        shell.showScreen("overview")
        shell.aktuellesFenster = OrvaneEnums.AppWindow_MainWindow
        shell.appSettingsItemClicked(2)
        compare(shell.currentScreen, "WlanConfig.qml")
        var form = shell.shellStack.currentItem
        shell.controller.emit_WlanKonfigurationGesendet()
        tryCompare(form.noticePopup, "opened", true)
        var ok = shown(form.okButtonText)
        settle()
        doubleTap(ok)
        tryCompare(form.noticePopup, "visible", false)
        afterwards()
        compare(shownPopups().length, 0)
        compare(shell.currentScreen, "WlanConfig.qml")
        compare(screens(), ["WlanConfig.qml"])
        compare(sent(), [])
    }

    // where the second tap of the row lands, from the first ({x, y}, px)
    property var second: ({ "x": 0, "y": 0 })
    // the second tap comes once the first tap's control has left (DoubleTaps.lateRows)
    property bool late: false
    // the controller's and the devices' count at the first tap (DoubleTaps.mark)
    property var since: ({ "id": 0, "sent": 0, "second": null })

    // A row of a table (the derived test's test_doubleTapActsOnce_data): `run` taps its
    // case, the second tap `second` from the first (the same spot when not given). A late
    // second tap comes on a platform with a long double-tap interval (1.5 s), so that it
    // lands inside the interval however slowly the first tap's answer comes.
    function test_doubleTapActsOnce(data) {
        second = data.second === undefined ? { "x": 0, "y": 0 } : data.second
        late = data.late === true
        data.run()
    }
}
