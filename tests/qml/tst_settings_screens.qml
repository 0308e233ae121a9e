import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// The general settings and filter settings screens in the real shell with the real
// controller and simulated devices: the device window leads to them, their rows follow
// the device, a saved edit sends its exact register write and shows after the next poll,
// the pause buttons send their device actions, a read-only device's rows open nothing,
// and a device that does not answer ends the wait visibly.
TestCase {
    id: testCase
    name: "SettingsScreens"
    when: windowShown

    TestShell { id: testShell }
    SignalSpy { id: clearSpy; signalName: "clearListSignal" }
    SignalSpy { id: tickSpy; signalName: "emit_refreshButtonClickSignal" }

    property var shell: null
    // simulator 0: multi-purpose controller ("Sim 1", read-only as "Nur lesen");
    // simulator 1: drum-filter controller ("Filter")
    readonly property int multi: 0
    readonly property int filter: 1

    // register values set on the devices (the screens' expected texts follow from them)
    readonly property int kvtStart: OrvaneEnums.KVTSettings1Enum_Sprache_DE | OrvaneEnums.KVTSettings1Enum_TaglTestAlarm
    readonly property int filterWord: OrvaneEnums.FilterCtrlSettingsEnum_ModusSchwerkraft
                                      | OrvaneEnums.FilterCtrlSettings1Enum_ModusSensor
    // register 66: cleaning 20 s, pre-cleaning 5 s, post-cleaning 3 s
    readonly property int reg66: 20 | (5 << 16) | (3 << 24)

    // pushes of the shown device's data (each completed state read)
    property int pushes: 0
    function countPush() { ++pushes }
    property int jobEnds: 0
    function countJobEnd() { ++jobEnds }

    function hasCommand(i, command) {
        return simHarness.commands(i).indexOf(command) >= 0
    }

    function initTestCase() {
        var p0 = simHarness.start(1)
        var p1 = simHarness.start(1, "1234", 1)
        compare(p0.length, 1)
        compare(p1.length, 1)
        simHarness.setReadOnlyPin(multi, "9999")
        simHarness.setRegister(multi, 16, kvtStart)
        simHarness.setRegister(multi, 8, (14 << 16) | 60)
        simHarness.setRegister(multi, 9, 0x0705)
        simHarness.setRegister(filter, 64, filterWord)
        simHarness.setRegister(filter, 66, reg66)
        simHarness.setRegister(filter, 67, 90 | (600 << 16))
        simHarness.setRegister(filter, 73, 20 | (125 << 8) | (40 << 16))
        shell = testShell.create(false)
        verify(shell !== null)
        // English labels (the shell has read its stored language by now)
        AppStyle.language = 1
        shell.controller.startRefreshTimer(0)
        shell.controller.refreshDeviceInfoEinzelnStatus_1.connect(countPush)
        shell.controller.cmdBufferEmpty.connect(countJobEnd)
        testShell.removeAllDevices()
        var c = shell.controller
        c.addDeviceToSettings("127.0.0.1", "Sim 1", "", String(p0[0]), "1234", false, false, "")
        c.addDeviceToSettings("127.0.0.1", "Filter", "", String(p1[0]), "1234", false, false, "")
        c.addDeviceToSettings("127.0.0.1", "Nur lesen", "", String(p0[0]), "9999", false, false, "")
    }

    function cleanupTestCase() {
        shell.controller.refreshDeviceInfoEinzelnStatus_1.disconnect(countPush)
        shell.controller.cmdBufferEmpty.disconnect(countJobEnd)
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
        AppStyle.language = 0
    }

    function init() {
        simHarness.setFaultMode(multi, "None")
        simHarness.setFaultMode(filter, "None")
        simHarness.clearRequests(multi)
        simHarness.clearRequests(filter)
        shell.popUpAktiv = 0
        shell.setBusyIndicationMainRunning(false)
    }

    // Makes `name` the shown device and reads it once (the read-only flag follows).
    function showDevice(name, fw, sim, type) {
        shell.deviceName = name
        shell.deviceTypeEnum = type === undefined ? OrvaneEnums.DeviceTypeEnum_ZentaV1 : type
        shell.deviceIpAddress = "127.0.0.1"
        shell.fw = fw
        shell.aktuellesFenster = OrvaneEnums.AppWindow_ZentaWindow
        shell.controller.stopReadAllDevices(name)
        var before = pushes
        var ended = jobEnds
        shell.controller.refreshDeviceState()
        tryVerify(function () { return pushes > before }, 15000, name)
        // the read's job has ended (its connection closes after the last reply)
        tryVerify(function () { return jobEnds > ended }, 15000, name)
        wait(300)
    }

    function host(file) {
        var screen = testShell.host(file, { popUpAktiv: 0 })
        verify(screen !== null)
        compare(shell.currentScreen, file)
        return screen
    }

    function list(screen) {
        return findChild(screen, "settingsList")
    }

    function rowIndex(screen, label) {
        var m = screen.rowModel
        for (var i = 0; i < m.count; ++i)
            if (m.get(i).name === label)
                return i
        return -1
    }

    function valueOf(screen, label) {
        var i = rowIndex(screen, label)
        return i < 0 ? undefined : screen.rowModel.get(i).value
    }

    function tapRow(screen, label) {
        var i = rowIndex(screen, label)
        verify(i >= 0, label)
        var view = list(screen)
        view.positionViewAtIndex(i, ListView.Contain)
        var item = view.itemAtIndex(i)
        verify(item !== null, label)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(item)
    }

    function allClickable(screen, on) {
        var m = screen.rowModel
        if (m.count === 0)
            return false
        for (var i = 0; i < m.count; ++i)
            if (m.get(i).itemclickable !== on)
                return false
        return true
    }

    // The screen that the shell shows after an editor returned (a new one).
    function waitForNewScreen(old, file) {
        tryVerify(function () {
            return shell.currentScreen === file && shell.shellStack.currentItem !== old
        }, 15000)
        return shell.shellStack.currentItem
    }

    // ---- general settings ----

    function test_deviceWindowOpensBothScreens() {
        showDevice("Filter", 160, filter, OrvaneEnums.DeviceTypeEnum_FilterCtrlV1)
        var zenta = testShell.host("ZentaWindow.qml", {})
        verify(zenta !== null)
        // the device-information entry
        zenta.onListItemClicked(0, 4)
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_DeviceInfoWindow)
        compare(shell.infoButtonOpacity, 0)
        var general = findChild(zenta, "settingsList")
        verify(general !== null)
        tryVerify(function () { return general.count >= 6 }, 5000)
        // the filter entry
        zenta.onListItemClicked(0, 3)
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_FilterInfoWindow)
        tryVerify(function () {
            var l = findChild(zenta, "settingsList")
            return l !== null && l.count === 34
        }, 5000)
        // back with nothing open: a new device window
        shell.backButtonClicked()
        compare(shell.currentScreen, "ZentaWindow.qml")
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_ZentaWindow)
    }

    function test_generalRowsFromDevice() {
        showDevice("Sim 1", 180, multi)
        var screen = host("DeviceInfoWindow.qml")
        tryCompare(screen.rowModel, "count", 8, 5000)
        compare(valueOf(screen, "Language"), "Deutsch")
        compare(valueOf(screen, "Auto. time sync"), "Disabled")
        compare(valueOf(screen, "Alarm reminder interval"), "60 min")
        compare(valueOf(screen, "Time test alarm"), "7:5")
        verify(allClickable(screen, true))
        // firmware 184 and above shows three more switches
        shell.fw = 184
        shell.controller.getDeviceSettings()
        compare(screen.rowModel.count, 11)
        compare(valueOf(screen, "Display Backlight"), "Enabled")
        shell.fw = 180
    }

    // A switch saved through its editor: the exact register write, the new screen reads
    // the device again and shows the new value.
    function test_generalEditSavedAndShown() {
        showDevice("Sim 1", 180, multi)
        var screen = host("DeviceInfoWindow.qml")
        tryCompare(screen.rowModel, "count", 8, 5000)
        tapRow(screen, "Auto. time sync")
        compare(shell.popUpAktiv, 5)
        compare(shell.radioButtonSetting, OrvaneEnums.RadioButtonSettingsEnum_AllgemeinAutoZeit)
        var options = findChild(screen, "optionList")
        verify(options !== null)
        tryVerify(function () { return options.count === 2 }, 5000)
        options.positionViewAtIndex(0, ListView.Contain)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(options.itemAtIndex(0))          // "Enabled"
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(findChild(screen, "saveButton"))
        // register 16 = 0x10: German 0x1, test alarm 0x40000, automatic time 0x1000
        tryVerify(function () { return hasCommand(multi, "$wrmm$001000041001$ws$$sc$") }, 15000)
        var fresh = waitForNewScreen(screen, "DeviceInfoWindow.qml")
        compare(shell.popUpAktiv, 0)
        // back from a row's editor the list is read again: empty and busy until the device answers
        tryVerify(function () {
            return fresh.rowModel.count === 8 && valueOf(fresh, "Auto. time sync") === "Enabled"
        }, 15000)
        tryCompare(shell, "busyIndicationMainRunning", false, 5000)
        simHarness.setRegister(multi, 16, kvtStart)
    }

    function test_alarmPause() {
        showDevice("Sim 1", 180, multi)
        var screen = host("DeviceInfoWindow.qml")
        tryCompare(screen.rowModel, "count", 8, 5000)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(findChild(screen, "alarmPauseArea"))
        compare(shell.popUpAktiv, 7)
        compare(shell.radioButtonSetting, OrvaneEnums.RadioButtonSettingsEnum_AlarmAusFuer)
        verify(findChild(screen, "timePicker") !== null)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(findChild(screen, "saveButton"))
        // action 18 (alarm off for), 0:30:00 = 1800 s
        tryVerify(function () { return hasCommand(multi, "$do$18\r$pl$1800\r$do$$sc$") }, 15000)
        var fresh = waitForNewScreen(screen, "DeviceInfoWindow.qml")
        // back from the alarm pause the rows show at once from the cache
        compare(fresh.rowModel.count, 8)
    }

    // ---- filter settings ----

    function test_filterRowsFromDevice() {
        showDevice("Filter", 160, filter)
        var screen = host("FilterInfoWindow.qml")
        tryCompare(screen.rowModel, "count", 34, 5000)
        compare(screen.settings1_int, filterWord)
        compare(valueOf(screen, "Filter mode"), "Gravity system")
        compare(valueOf(screen, "Mode"), "Automatic mode")
        compare(valueOf(screen, "Cleaning duration"), "20 sec")
        compare(valueOf(screen, "Pre-flushing duration"), "5 sec")
        compare(valueOf(screen, "Post-flushing duration"), "3 sec")
        compare(valueOf(screen, "Cleaning pause"), "1.5 min")
        compare(valueOf(screen, "Forced clean. cycle"), "600 min")
        compare(valueOf(screen, "Flush level"), "20 cm")
        compare(valueOf(screen, "Forced flush level"), "12.5 cm")
        compare(valueOf(screen, "Dry-run protection"), "40 cm")
        verify(allClickable(screen, true))
    }

    // Every poll writes the built list over in place: the rows stay the same items, a row
    // the device now needs is added, and taps wait while the device is read.
    function test_filterWrittenOverInPlace() {
        showDevice("Filter", 160, filter)
        var screen = host("FilterInfoWindow.qml")
        tryCompare(screen.rowModel, "count", 34, 5000)
        var view = list(screen)
        tryVerify(function () { return view.itemAtIndex(1) !== null }, 5000)
        var first = view.itemAtIndex(1)
        simHarness.setRegister(filter, 64, filterWord | OrvaneEnums.FilterCtrlSettingsEnum_EcoMode)
        // at the poll's start no row takes taps (this handler runs after the screen's)
        var seen = []
        var atStart = function () {
            seen.push(allClickable(screen, false))
            var view = list(screen)
            var i = rowIndex(screen, "Cleaning duration")
            view.positionViewAtIndex(i, ListView.Contain)
            tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
            mouseClick(view.itemAtIndex(i))
            seen.push(shell.popUpAktiv)
        }
        shell.controller.startReadingSignal.connect(atStart)
        shell.controller.refreshDeviceState()
        tryVerify(function () { return seen.length >= 2 }, 15000)
        shell.controller.startReadingSignal.disconnect(atStart)
        compare(seen.slice(0, 2), [true, 0])
        compare(findChild(screen, "valuePicker"), null)
        tryCompare(screen.rowModel, "count", 35, 15000)
        tryVerify(function () { return allClickable(screen, true) }, 15000)
        compare(view.itemAtIndex(1), first)
        compare(valueOf(screen, "Eco|Mode"), "Enabled")
        verify(rowIndex(screen, "Duration Eco|Mode") > 0)
        simHarness.setRegister(filter, 64, filterWord)
        shell.controller.refreshDeviceState()
        tryCompare(screen.rowModel, "count", 34, 15000)
        compare(screen.rowModel.get(33).name, "Alarm when less than 10 backwashs in")
        compare(view.itemAtIndex(1), first)
    }

    function test_filterEditSendsRegisterWrite() {
        showDevice("Filter", 160, filter)
        var screen = host("FilterInfoWindow.qml")
        tryCompare(screen.rowModel, "count", 34, 5000)
        tapRow(screen, "Cleaning duration")
        compare(shell.popUpAktiv, 3)
        compare(shell.radioButtonSetting, OrvaneEnums.RadioButtonSettingsEnum_FilterReinigungsdauer)
        var picker = findChild(screen, "valuePicker")
        verify(picker !== null)
        tryCompare(picker, "value", 20, 5000)
        picker.setValue(25)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(findChild(screen, "saveButton"))
        // register 66 = 0x42: 25 s in bits 0-15, pre-cleaning 5 and post-cleaning 3 unchanged
        tryVerify(function () { return hasCommand(filter, "$wrmm$004203050019$ws$$sc$") }, 15000)
        var fresh = waitForNewScreen(screen, "FilterInfoWindow.qml")
        compare(shell.popUpAktiv, 0)
        tryVerify(function () { return valueOf(fresh, "Cleaning duration") === "25 sec" }, 15000)
        // and the device is read again on the kept connection
        tryVerify(function () {
            var c = simHarness.commands(filter)
            var at = c.indexOf("$wrmm$004203050019$ws$$sc$")
            return at >= 0 && c.slice(at + 1).indexOf("$DeviceState$$gs$$sc$") >= 0
        }, 15000)
        simHarness.setRegister(filter, 66, reg66)
    }

    // The filter screen of a pumped system whose dry-run level is 10 cm.
    function showPumpedFilter() {
        simHarness.setRegister(filter, 64, OrvaneEnums.FilterCtrlSettings1Enum_ModusSensor)
        simHarness.setRegister(filter, 73, 20 | (125 << 8) | (40 << 16) | (10 << 24))
        showDevice("Filter", 160, filter)
        var screen = host("FilterInfoWindow.qml")
        tryCompare(screen.rowModel, "count", 35, 5000)
        return screen
    }

    // (a test that failed half-way leaves the filter as the others expect it)
    function cleanup() {
        simHarness.setRegister(filter, 64, filterWord)
        simHarness.setRegister(filter, 73, 20 | (125 << 8) | (40 << 16))
    }

    // On a pumped system the "Dry-run protection" row edits the pumped dry-run level: the
    // editor learns the system from this screen's settings word and writes byte 3 of 73.
    function test_pumpedDryRunLevel() {
        var screen = showPumpedFilter()
        compare(valueOf(screen, "Overflow protection pumped"), "40 cm")
        compare(valueOf(screen, "Dry-run protection"), "10 cm")
        tapRow(screen, "Dry-run protection")
        compare(shell.radioButtonSetting, OrvaneEnums.RadioButtonSettingsEnum_FilterNotaus)
        var picker = findChild(screen, "valuePicker")
        verify(picker !== null)
        tryCompare(picker, "value", 10, 5000)
        picker.setValue(15)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(findChild(screen, "saveButton"))
        // register 73 = 0x49: flush level 20, forced flush level 125, emergency-off 40, dry-run 15
        tryVerify(function () { return hasCommand(filter, "$wrmm$00490f287d14$ws$$sc$") }, 15000)
        var fresh = waitForNewScreen(screen, "FilterInfoWindow.qml")
        tryVerify(function () { return valueOf(fresh, "Dry-run protection") === "15 cm" }, 15000)
    }

    // Taps the editor's button that reads `text` (a finger's size, shown).
    function tapButton(screen, text) {
        var button = Taps.itemWithText(screen, text)
        verify(button !== null, text)
        verify(button.width >= Taps.fingerSize && button.height >= Taps.fingerSize, text)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(button)
    }

    // Presses the digit picker's slider `name` where it stands for `digit` (0 to 9).
    function pressDigit(picker, name, digit) {
        var s = findChild(picker, name)
        verify(s !== null && s.visible, name)
        var y = s.height * (1 - (digit + 0.5) / 9)
        mousePress(s, s.width / 2, y)
        mouseRelease(s, s.width / 2, y)
    }

    // A negative pre-cleaning time is a signed byte of register 66: -12 s goes out as
    // 0xf4, the list shows -12 sec, and the editor opens on -12, so that a save of the
    // untouched value writes the same byte again.
    function test_negativePreCleaningTime() {
        var label = "Pre-flushing duration"
        var save = AppStyle.text(AppStyle.str_Speichern)
        // register 66 = 0x42: cleaning 20 s, pre-cleaning -12 s (0xf4), post-cleaning 3 s
        var write = "$wrmm$004203f40014$ws$$sc$"
        showDevice("Filter", 160, filter)
        var screen = host("FilterInfoWindow.qml")
        tryCompare(screen.rowModel, "count", 34, 5000)
        compare(valueOf(screen, label), "5 sec")
        tapRow(screen, label)
        compare(shell.radioButtonSetting, OrvaneEnums.RadioButtonSettingsEnum_FilterVorreinigung)
        var picker = findChild(screen, "valuePicker")
        verify(picker !== null)
        tryCompare(picker, "value", 5, 5000)
        var sign = findChild(picker, "signSlider")
        verify(sign !== null && sign.visible)
        // (a finger taps what is drawn: the picker's columns are laid out by then)
        waitForRendering(picker)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(sign, sign.width / 2, sign.height * 0.9)
        pressDigit(picker, "digit10", 1)
        pressDigit(picker, "digit1", 2)
        compare(picker.value, -12)
        var before = pushes
        tapButton(screen, save)
        tryVerify(function () { return hasCommand(filter, write) }, 15000, JSON.stringify(simHarness.commands(filter)))

        // the list as the device reports it after the write
        var fresh = waitForNewScreen(screen, "FilterInfoWindow.qml")
        tryVerify(function () { return pushes > before }, 15000)
        tryVerify(function () { return allClickable(fresh, true) }, 15000)
        compare(valueOf(fresh, label), "-12 sec")
        list(fresh).positionViewAtIndex(rowIndex(fresh, label), ListView.Center)
        wait(300)
        grabImage(shell.contentItem).save(screenshotDir + "/settings_filter_negative_precleaning.png")

        // reopened and saved untouched: the same byte again
        simHarness.clearRequests(filter)
        tapRow(fresh, label)
        picker = findChild(fresh, "valuePicker")
        verify(picker !== null)
        tryCompare(picker, "value", -12, 5000)
        compare(findChild(picker, "valueLine").text, "-12 sec")
        before = pushes
        tapButton(fresh, save)
        tryVerify(function () { return hasCommand(filter, write) }, 15000, JSON.stringify(simHarness.commands(filter)))
        var again = waitForNewScreen(fresh, "FilterInfoWindow.qml")
        tryVerify(function () { return pushes > before }, 15000)
        tryVerify(function () { return allClickable(again, true) }, 15000)
        compare(valueOf(again, label), "-12 sec")
        simHarness.setRegister(filter, 66, reg66)
    }

    function test_flushPause() {
        showDevice("Filter", 160, filter)
        var screen = host("FilterInfoWindow.qml")
        tryCompare(screen.rowModel, "count", 34, 5000)
        // the button's text keeps clear of its border in every language
        var button = findChild(screen, "flushPauseButton")
        var label = findChild(screen, "flushPauseText")
        var shown = label.text
        for (var language = 0; language < AppStyle.languageCount; ++language) {
            label.text = AppStyle.str_SpuelpausePausieren[language]
            verify(label.contentWidth + 2 * 10 <= button.width && label.contentHeight <= button.height,
                   label.text + ": " + label.contentWidth + " in " + button.width)
        }
        label.text = shown
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(findChild(screen, "flushPauseArea"))
        compare(shell.popUpAktiv, 3)
        compare(shell.radioButtonSetting, OrvaneEnums.RadioButtonSettingsEnum_SpuelpauseAusFuer)
        var picker = findChild(screen, "valuePicker")
        verify(picker !== null)
        tryCompare(picker, "value", 5, 5000)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(findChild(screen, "saveButton"))
        // action 23 (cleaning pause off for) with 5 minutes
        tryVerify(function () { return hasCommand(filter, "$do$23\r$pl$5\r$do$$sc$") }, 15000)
        waitForNewScreen(screen, "FilterInfoWindow.qml")
    }

    // ---- a read-only device ----

    function test_readOnlyDevice() {
        showDevice("Nur lesen", 180, multi)
        tryCompare(shell, "readOnlyRequest", true, 15000)
        var general = host("DeviceInfoWindow.qml")
        tryCompare(general.rowModel, "count", 8, 5000)
        verify(allClickable(general, true))
        var mode = shell.radioButtonSetting
        tapRow(general, "Auto. time sync")
        tapRow(general, "Alarm reminder interval")
        tapRow(general, "Time test alarm")
        compare(shell.popUpAktiv, 0)
        compare(shell.radioButtonSetting, mode)
        compare(findChild(general, "optionList"), null)
        verify(!findChild(general, "alarmPauseArea").enabled)
        compare(String(findChild(general, "alarmPauseButton").color), "#808080")

        var filterScreen = host("FilterInfoWindow.qml")
        tryVerify(function () { return filterScreen.rowModel.count >= 33 }, 5000)
        tapRow(filterScreen, "Cleaning duration")
        tapRow(filterScreen, "Mode")
        compare(shell.popUpAktiv, 0)
        compare(findChild(filterScreen, "valuePicker"), null)
        // the flush pause still opens its editor
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(findChild(filterScreen, "flushPauseArea"))
        compare(shell.popUpAktiv, 3)
        verify(findChild(filterScreen, "valuePicker") !== null)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(findChild(filterScreen, "cancelButton"))
        waitForNewScreen(filterScreen, "FilterInfoWindow.qml")

        showDevice("Sim 1", 180, multi)
        tryCompare(shell, "readOnlyRequest", false, 15000)
    }

    // ---- a device that does not answer ----

    function test_refreshWithoutAnswer_data() {
        return [
            { tag: "general", file: "DeviceInfoWindow.qml", device: "Sim 1", sim: 0, rows: 8 },
            { tag: "filter", file: "FilterInfoWindow.qml", device: "Filter", sim: 1, rows: 34 }
        ]
    }
    // The device's silence is its last answer: the controller's read that went
    // unanswered ends the screen's wait (well before its own 45 s guard and the busy
    // refresh's tick), the spinner stops and the line says that the device does not
    // answer; the device answering again brings the list back and takes the line away.
    function test_refreshWithoutAnswer(data) {
        showDevice(data.device, data.sim === 0 ? 180 : 160, data.sim)
        var screen = host(data.file)
        tryCompare(screen.rowModel, "count", data.rows, 5000)
        compare(screen.answerTimeout, 45000)
        simHarness.setFaultMode(data.sim, "NoAnswer")
        clearSpy.target = shell.controller
        clearSpy.clear()
        tickSpy.target = shell.controller
        tickSpy.clear()
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(shell.shellItems.refreshButton)
        compare(clearSpy.count, 1)
        compare(screen.rowModel.count, 0)
        verify(shell.busyIndicationMainRunning)
        tryVerify(function () { return findChild(screen, "noAnswerText").visible }, 40000, "the silence is said")
        compare(tickSpy.count, 0, "said before the busy refresh's tick")
        verify(!shell.busyIndicationMainRunning)
        compare(findChild(screen, "noAnswerText").text, AppStyle.str_SteuerungAntwortetNicht[1])
        // the device answers again: the list comes back and the notice goes
        simHarness.setFaultMode(data.sim, "None")
        shell.refreshButtonClicked()
        tryCompare(screen.rowModel, "count", data.rows, 20000)
        verify(!screen.noAnswer)
        tryCompare(shell, "busyIndicationMainRunning", false, 5000)
    }

    // ---- every language ----

    // Every label and value of both lists fits its cell in all six languages (drawn
    // smaller where needed, never cut); the French and Vietnamese screens are kept as
    // screenshots.
    function test_textsFitInEveryLanguage_data() {
        const rows = new Array()
        for (var lang = 0; lang < 6; ++lang) {
            rows.push({ tag: "general " + lang, lang: lang, file: "DeviceInfoWindow.qml", device: "Sim 1",
                        sim: multi, fw: 192, rows: 12 })
            rows.push({ tag: "filter " + lang, lang: lang, file: "FilterInfoWindow.qml", device: "Filter",
                        sim: filter, fw: 192, rows: 36 })
        }
        return rows
    }
    function test_textsFitInEveryLanguage(data) {
        simHarness.setFirmware(data.sim, data.fw)
        simHarness.setRegister(multi, 16, 0x1 | 0x1000 | 0x20000 | 0x40000 | 0x100000)
        simHarness.setRegister(filter, 64, OrvaneEnums.FilterCtrlSettingsEnum_EcoMode | 0x10)
        showDevice(data.device, data.fw, data.sim)
        AppStyle.language = data.lang
        var screen = host(data.file)
        tryCompare(screen.rowModel, "count", data.rows, 5000)
        var view = list(screen)
        for (var i = 0; i < data.rows; ++i) {
            view.positionViewAtIndex(i, ListView.Contain)
            var item = view.itemAtIndex(i)
            verify(item !== null)
            var texts = ["nameText", "mitteText", "valueText"]
            for (var k = 0; k < texts.length; ++k) {
                var t = findChild(item, texts[k])
                verify(t.contentWidth <= t.width + 1, t.text + ": " + t.contentWidth + " > " + t.width)
            }
        }
        view.positionViewAtBeginning()
        if (data.lang === 2 || data.lang === 3) {
            waitForRendering(view, 5000)
            var image = grabImage(shell.contentItem)
            image.save(screenshotDir + "/" + (data.file === "DeviceInfoWindow.qml" ? "settings_general_" : "settings_filter_")
                       + (data.lang === 2 ? "vi" : "fr") + ".png")
        }
        AppStyle.language = 1
        simHarness.setFirmware(data.sim, data.sim === multi ? 180 : 160)
        simHarness.setRegister(multi, 16, kvtStart)
        simHarness.setRegister(filter, 64, filterWord)
    }
}
