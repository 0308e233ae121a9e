import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/shell/gear/GearRules.js" as Gear
import "taps.js" as Taps
import "doubletaps.js" as DoubleTaps

// A quick finger taps a control that opens a screen twice, 150 ms apart, the second tap
// a little off the first. In the default shell, with the real controller and a simulated
// multi-purpose device ("Sim 1", its feeder on output 2), every opener of the table is
// tapped so through the window once the window takes taps: the screen it opens shows,
// and only it (nothing opened on it: no sensor or output screen in the device window,
// no table, editor or popup), and the device receives no command that a control of the
// new screen sends (no action, no write, no history or sensor history read, no timer
// table read unless the opener opens the table). Offsets up to a finger's width (48 px)
// reach nothing.
//
// A test file names its rows (`table`, built with `rows()`), the shared case runs them:
//
//   ShellOpensCase { id: c; name: "..."; table: c.rows("output row", [0, 24], ["down"]) }
TestCase {
    id: testCase

    when: windowShown

    // the rows of test_doubleTapOpensOnce
    property var table: []

    TestShell { id: testShell }

    property var shell: null

    function tr(key) { return AppStyle.text(AppStyle[key]) }

    function init() {
        AppStyle.language = 0
        AppStyle.ansicht = 0
        simHarness.stopAll()
        shell = testShell.create(false)
        verify(shell !== null)
        // the overview's rows take taps once the device answered the first poll
        verify(simHarness.setFirstCycleDelay(shell.controller, 500))
        shell.controller.setSettingValue("AppSetting", "Sprache", 0)
        testShell.removeAllDevices()
        testShell.addSimDevices(simHarness.start(1))
    }

    function cleanup() {
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    // ---- reaching the openers ----

    // The shown item of the window that reads `text`, once it stays where it is and the
    // window takes taps.
    function shown(text) {
        var it = null
        var look = {}
        tryVerify(function () { it = Taps.settledInWindow(shell, text, look); return it !== null }, 30000,
                  "shown: " + text)
        return it
    }

    function takesTaps() {
        tryVerify(function () { return Taps.takesTaps(shell) }, 30000, "the window takes taps")
    }

    // The device overview with "Sim 1" answered; its row.
    function deviceRow() {
        shell.aktuellesFenster = OrvaneEnums.AppWindow_StartWindow
        shell.showScreen("overview")
        tryVerify(function () { return Taps.deviceRowTakesTaps(shell, "Sim 1") }, 60000, "Sim 1 answered")
        var it = Taps.itemInWindow(shell, "Sim 1")
        while (it !== null && it.shownWlanState === undefined)
            it = it.parent
        return it
    }

    // The device window of "Sim 1", read.
    function deviceWindow() {
        shell.deviceName = "Sim 1"
        shell.deviceIpAddress = "127.0.0.1"
        shell.deviceTypeEnum = 5
        shell.controller.stopReadAllDevices("Sim 1")
        shell.showScreen("ZentaWindow.qml")
        var window = shell.shellStack.currentItem
        tryVerify(function () { return shell.fw > 0 }, 30000, "device window read the device")
        tryCompare(window.entryModel, "count", 18, 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        return window
    }

    // The device window's row of `type` (0 a sensor, 1 an output, 4 the device
    // information) and number.
    function deviceWindowRow(type, number) {
        var window = deviceWindow()
        var m = window.entryModel
        var index = -1
        tryVerify(function () {
            for (var i = 0; i < m.count; ++i)
                if (m.get(i).listentrytype === type && m.get(i).listindexnumber === number && m.get(i).itemclickable) {
                    index = i
                    return true
                }
            return false
        }, 30000, "the row takes taps")
        var view = Taps.findItem(window, function (it) { return it.model === m && it.itemAtIndex !== undefined })
        verify(view !== null, "the device window's list")
        view.positionViewAtIndex(index, ListView.Contain)
        var row = null
        tryVerify(function () { row = view.itemAtIndex(index); return row !== null }, 5000)
        return row
    }

    // The output screen of output 2 (the feeder), read, as the device window opens it.
    function outputScreen() {
        var row = deviceWindowRow(1, 8)
        takesTaps()
        mouseClick(row)
        var screen = null
        tryVerify(function () { screen = nestedScreens()[0]; return screen !== undefined }, 30000, "output screen")
        compare(screen.screenName, "AktorInfoWindow.qml")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        return screen
    }

    function rowIndex(model, name) {
        for (var i = 0; i < model.count; ++i)
            if (model.get(i).name === name || (model.get(i).name === " " && model.get(i).mitte === name))
                return i
        return -1
    }

    // The output screen's row `label`, once it takes taps.
    function outputRow(label) {
        var screen = outputScreen()
        tryVerify(function () {
            var i = rowIndex(screen.model, label)
            return i >= 0 && screen.model.get(i).itemclickable
        }, 30000, label)
        var view = Taps.findNamed(screen, "aktorInfoListView")
        var i = rowIndex(screen.model, label)
        view.positionViewAtIndex(i, ListView.Contain)
        return view.itemAtIndex(i)
    }

    // The sensor screen of sensor 1, read, and its row `label`.
    function sensorRow(label) {
        var row = deviceWindowRow(0, 1)
        takesTaps()
        mouseClick(row)
        var screen = null
        tryVerify(function () { screen = nestedScreens()[0]; return screen !== undefined }, 30000, "sensor screen")
        compare(screen.screenName, "SensorWindow.qml")
        tryVerify(function () {
            var k = rowIndex(screen.model, label)
            return k >= 0 && screen.model.get(k).itemclickable && !shell.busyIndicationMainRunning
        }, 30000, label)
        var view = Taps.findNamed(screen, "sensorInfoListView")
        var i = rowIndex(screen.model, label)
        view.positionViewAtIndex(i, ListView.Contain)
        return view.itemAtIndex(i)
    }

    // The gear menu's row `text` (on the overview or over the device window).
    function gearRow(onOverview, text) {
        if (onOverview)
            deviceRow()
        else
            deviceWindow()
        takesTaps()
        mouseClick(shell.shellItems.settingsButton)
        tryCompare(shell.appSettingsPopup, "opened", true)
        return shown(text)
    }

    // The top bar's info button over the screen `reach` shows.
    function infoButton(reach) {
        reach()
        var button = shell.shellItems.appInfoButton
        tryCompare(button, "opacity", 1, 30000)
        return button
    }

    // The control of the shown screen (nested ones included) with this object name.
    function named(name) {
        return function () { return Taps.findNamed(shell.shellStack.currentItem, name) }
    }

    // The openers: how the screen holding it is reached (returns the opener), the screen
    // it opens (`at`: the shell's shown screen; `nested`: the screen opened inside it),
    // the commands its own opening sends (`reads`) and the control of the new screen that
    // a second tap reaching it would act on (`toward`).
    readonly property var openers: ({
        "device row": { reach: deviceRow, at: "ZentaWindow.qml" },
        "sensor row": { reach: function () { return deviceWindowRow(0, 1) }, at: "ZentaWindow.qml",
                        nested: "SensorWindow.qml" },
        "output row": { reach: function () { return deviceWindowRow(1, 8) }, at: "ZentaWindow.qml",
                        nested: "AktorInfoWindow.qml" },
        "device information row": { reach: function () { return deviceWindowRow(4, 0) }, at: "ZentaWindow.qml",
                                    nested: "DeviceInfoWindow.qml", toward: named("alarmPauseButton") },
        "output: Zeige Timer Table": { reach: function () { return outputRow(tr("str_ZeigeTimerTable")) },
                                       at: "ZentaWindow.qml", nested: "AktorInfoWindow.qml",
                                       table: "TimerTableWindow.qml", reads: ["$GetTimerTable$"] },
        "output: Temperatur Korrektur Werte": {
            reach: function () {
                simHarness.setRegister(0, 161, 64 | 131072)   // output 2: timer table and temperature correction
                return outputRow(tr("str_TemperaturKorrekturWerte"))
            }, at: "ZentaWindow.qml", nested: "AktorInfoWindow.qml", table: "FeederKorrekturTabelle.qml" },
        "sensor: Temp. Untere Alarmschwelle": {
            reach: function () { return sensorRow("Temp. " + tr("str_UntereAlarmschwelle")) }, editor: true,
            beneath: "SensorWindow.qml", toward: named("saveButton") },
        "output: Modus Zeitregelung": {
            reach: function () {
                simHarness.setOutput(0, 1, 6, "Light")   // output 2: a timed light
                return outputRow(tr("str_ModusZeitregelung"))
            }, editor: true, beneath: "AktorInfoWindow.qml" },
        "info button: event history": { reach: function () { return infoButton(deviceWindow) },
                                        at: "History.qml", reads: ["$History$"] },
        "info button: sensor history": {
            reach: function () {
                return infoButton(function () { sensorRow("Temp. " + tr("str_UntereAlarmschwelle")) })
            }, at: "SensorHistoryWindow.qml", reads: ["$SeHi$"] },
        "info button: app info": { reach: function () { return infoButton(deviceRow) }, at: "InfoWindow.qml",
                                   toward: named("privacyButton") },
        "gear: App Einstellungen": { reach: function () { return gearRow(true, tr("str_AppEinstellungen")) },
                                     at: "AppSettings.qml" },
        "gear: WLAN Einstellungen": { reach: function () { return gearRow(true, tr("str_WLANEinstellungen")) },
                                      at: "WlanConfig.qml" },
        "gear: Gerät hinzufügen": { reach: function () { return gearRow(true, tr("str_GeraetHinzufuegen")) },
                                    at: "AddDevice.qml", toward: named("deviceNameField") },
        "gear: Verbindungseinstellungen": {
            reach: function () { return gearRow(false, tr("str_VerbindungsEinstellungen")) }, at: "AddDevice.qml",
            toward: named("removeDeviceToAppButton") },
        "gear: Alarm Einstellungen": { reach: function () { return gearRow(false, tr("str_AlarmEinstellungen")) },
                                       at: "DeviceAlarmSettings.qml", toward: named("testMailButton") },
        "gear: Einstellungen Laden/Speichern": {
            reach: function () { return gearRow(false, tr("str_EinstellungenLadenSpeichern")) },
            at: "DeviceSettingsLoadSave.qml" }
    })

    // ---- what the window shows ----

    function shownPopups() {
        return Taps.shownPopups(shell)
    }

    // The screens shown inside the shell's shown screen (a sensor or output screen of the
    // device window, a table or an editor on those), outermost first.
    function nestedScreens() {
        var out = []
        var todo = [shell.shellStack.currentItem]
        var screen = shell.shellStack.currentItem
        for (var seen = 0; todo.length > 0 && seen < 20000; ++seen) {
            var it = todo.shift()
            if (!it || it.visible === false)
                continue
            if (it !== screen && typeof it.screenName === "string" && it.screenName !== "")
                out.push(it)
            var kids = it.children
            if (kids !== undefined)
                for (var i = 0; i < kids.length; ++i)
                    todo.push(kids[i])
        }
        return out
    }

    function names(list) {
        return list.map(function (s) { return s.screenName })
    }

    function commandsLike(prefix) {
        return simHarness.commands(0).filter(function (c) { return c.indexOf(prefix) === 0 })
    }

    // The screens the opener opens show, and only they, and the device received nothing
    // a control of them sends.
    function onlyOpened(opener) {
        compare(shownPopups(), [], "no popup")
        if (opener.editor) {
            // an editor opened inside the screen beneath, and nothing opened on it
            compare(shell.currentScreen, "ZentaWindow.qml")
            var nested = nestedScreens()
            compare(nested.length, 2, "the screens shown inside ZentaWindow.qml: " + names(nested))
            compare(nested[0].screenName, opener.beneath)
            verify(nested[1].loaded !== undefined, "an editor shows: " + nested[1].screenName)
        } else {
            compare(shell.currentScreen, opener.at)
            compare(shell.shellStack.currentItem.screenName, opener.at)
            var want = []
            if (opener.nested !== undefined)
                want.push(opener.nested)
            if (opener.table !== undefined)
                want.push(opener.table)
            compare(names(nestedScreens()), want, "the screens shown inside " + opener.at)
        }
        compare(simHarness.actions(0), [], "no action")
        compare(commandsLike("$wr"), [], "no write")
        var reads = opener.reads || []
        var others = ["$History$", "$SeHi$", "$GetTimerTable$"]
        for (var i = 0; i < others.length; ++i)
            if (reads.indexOf(others[i]) < 0)
                compare(commandsLike(others[i]), [], "no read " + others[i])
    }

    // the controller's and the device's count at the first tap (DoubleTaps.mark)
    property var since: ({ "id": 0, "sent": 0, "second": null })

    // What the device has received, once whatever the taps set going has ended
    // (DoubleTaps.afterwards); the second tap queued nothing.
    function afterwards() {
        DoubleTaps.afterwards(testCase, shell, simHarness, since, true)
    }

    // ---- the table ----

    function rows(name, offsets, directions) {
        return Taps.offsetRows(name, offsets, directions)
    }

    function test_doubleTapOpensOnce_data() {
        return table
    }

    // Two taps 150 ms apart: the first on the opener's middle, the second (dx, dy) off it or
    // toward the control of the new screen that the opener names (`toward`).
    function test_doubleTapOpensOnce(data) {
        var opener = openers[data.opener]
        var button = opener.reach()
        verify(button !== null, "the opener")
        verify(button.width >= Taps.fingerSize && button.height >= Taps.fingerSize, "a finger's size")
        DoubleTaps.clearRequests(testCase, shell, simHarness)
        takesTaps()
        var spot = button.mapToItem(null, button.width / 2, button.height / 2)
        since = DoubleTaps.mark(testCase, shell, simHarness)
        var start = Date.now()
        mouseClick(shell, spot.x, spot.y)
        var target = data.toward === undefined ? null : opener.toward()
        verify(data.toward === undefined || (target !== null && Taps.shown(target, null)),
               "the control of the new screen that the second tap goes toward")
        var second = Taps.secondSpot(spot, data, target)
        verify(second.x >= 0 && second.x < shell.width && second.y >= 0 && second.y < shell.height,
               "the second tap lands in the window")
        wait(Math.max(0, 150 - (Date.now() - start)))
        // the screens the first tap showed
        var opened = [shell.shellStack.currentItem].concat(nestedScreens())
        DoubleTaps.secondTap(testCase, shell, since, second)
        afterwards()
        onlyOpened(opener)
        var now = [shell.shellStack.currentItem].concat(nestedScreens())
        for (var i = 0; i < now.length; ++i)
            verify(opened.indexOf(now[i]) >= 0, "the screens the first tap opened, none made again: "
                   + now[i].screenName)
    }
}
