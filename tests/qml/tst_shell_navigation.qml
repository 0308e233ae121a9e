import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/shell/Screens.js" as Screens

// The real shell window: start-up, layout, back and refresh as tables (back code and
// shown screen to the screen pushed), home, the busy rule and the copy handlers. Every
// screen the shell shows is replaced by the not-available page, so the rules are seen
// on their own; the name it stands for is the shell's `currentScreen`.
TestCase {
    id: testCase

    name: "ShellNavigation"
    when: windowShown

    TestShell { id: testShell }

    SignalSpy { id: closeSpy; signalName: "closeQMLPopUp" }
    SignalSpy { id: refreshSpy; signalName: "refreshButtonClickedSignal" }
    SignalSpy { id: sensorSpy; signalName: "refreshSensorInfosSignal" }
    SignalSpy { id: aktorSpy; signalName: "refreshAktorInfosSignal" }

    property var shell: null
    readonly property string stub: "qrc:/shell/NotAvailable.qml"

    function init() {
        shell = testShell.create(false, { screenSubstitute: stub })
        verify(shell !== null)
        closeSpy.target = shell
        refreshSpy.target = shell
        sensorSpy.target = shell
        aktorSpy.target = shell
        closeSpy.clear()
        refreshSpy.clear()
    }

    function cleanup() {
        testShell.destroyShell()
        shell = null
    }

    function test_startUp() {
        testShell.destroyShell()
        shell = testShell.create(true, { screenSubstitute: stub })
        compare(shell.currentScreen, "DeviceOverview.qml")
        compare(shell.shellStack.depth, 2)
        // the overview itself sets the shown screen; the substitute leaves the start value
        compare(shell.aktuellesFenster, 0)
        compare(shell.letztesFenster, 1)
        compare(shell.recordingOpacity, 1)
        compare(shell.alleFeederAusButtonOpacity, 0)
        compare(shell.busyIndicationMainRunning, false)
        compare(AppStyle.buttonBorderRadius, 10)
        compare(AppStyle.buttonBorderWidth, 2)
        compare(AppStyle.isMobileApp, 0)
        compare(AppStyle.isNotApple, 1)
        verify(String(shell.writeable_path).match(/^file:.*\/Orvane\/$/) !== null, shell.writeable_path)
        compare(shell.devicesText, "Start")
        compare(shell.title, "Orvane Control App")
    }

    function test_layout() {
        compare(shell.width, 480)
        compare(shell.height, 800)
        compare(shell.logoheight, 66)
        fuzzyCompare(shell.sharedToolBarHeight, 66.67, 0.01)
        compare(shell.stackViewHeight, 667)
        compare(shell.listviewheight, 600)
        compare(shell.shellItems.querstrichRect.height, 2)
        compare(shell.shellItems.busyIndicationMain.width, 120)
        compare(shell.shellItems.busyIndicationMain.height, 120)
        compare(shell.shellItems.toolBarBorder.height, shell.sharedToolBarHeight)
        compare(shell.shellItems.logoWindowRectId.height, 66)
        compare(shell.shellItems.logoWindowRectId.y, 800 - 66)
    }

    function test_initialState() {
        compare(shell.popUpAktiv, 0)
        compare(shell.deviceName, "Orvane")
        compare(shell.deviceIpAddress, "0.0.0.0")
        compare(shell.fw, 0)
        compare(shell.sensorName, " ")
        compare(shell.sensor_ID, 0)
        compare(shell.aktorname, " ")
        compare(shell.aktorgP_Reg1, 0)
        compare(shell.infoButtonOpacity, 1)
        compare(shell.settingsButtonOpacity, 1)
        compare(shell.refreshButtonOpacity, 1)
        compare(shell.sonderInfoButtonOpacity, 0)
        compare(shell.stopButtonEnum, 0)
        compare(shell.downloadButtonEnum, 6)
        compare(shell.feederPauseButtonEnum, 7)
        compare(shell.alleFeederPauseButtonEnum, 8)
    }

    // A stored language outside 0 to 5 falls back to German; the layout comes from the
    // shell's own setting on every system but Windows.
    function test_storedLanguageAndLayout_data() {
        return [
            { tag: "English", stored: 1, language: 1 },
            { tag: "Dutch", stored: 5, language: 5 },
            { tag: "out of range", stored: 9, language: 0 },
            { tag: "negative", stored: -3, language: 0 }
        ]
    }

    function test_storedLanguageAndLayout(data) {
        shell.controller.setSettingValue("AppSetting", "Sprache", data.stored)
        shell.controller.setSettingValue("AppSetting", "Layout", 1)
        shell.shellItems.appSettings.ansicht = 0
        shell.prepareShell()
        compare(AppStyle.language, data.language)
        compare(AppStyle.ansicht, Qt.platform.os === "windows" ? 1 : 0)
        shell.controller.setSettingValue("AppSetting", "Sprache", 0)
    }

    // The back rule: back code and shown screen before, the screen shown after ("" =
    // unchanged), the code after and whether the popups were told to close.
    function test_back_data() {
        return [
            { tag: "1 editor over output", code: 1, win: 17, show: "AktorInfoWindow.qml", codeAfter: 1, closes: 0 },
            { tag: "2 editor over sensor", code: 2, win: 13, show: "SensorWindow.qml", codeAfter: 2, closes: 0 },
            { tag: "3 feeder table", code: 0, win: 18, show: "AktorInfoWindow.qml", codeAfter: 0, closes: 0 },
            { tag: "4 editor over filter", code: 3, win: 15, show: "FilterInfoWindow.qml", codeAfter: 3, closes: 0 },
            { tag: "5 editor over settings", code: 5, win: 16, show: "DeviceInfoWindow.qml", codeAfter: 5, closes: 0 },
            { tag: "6 popup on app settings", code: 4, win: 5, show: "AppSettings.qml", codeAfter: 0, closes: 1 },
            { tag: "6 popup on device window", code: 4, win: 8, show: "ZentaWindow.qml", codeAfter: 0, closes: 1 },
            { tag: "6 popup on settings files", code: 4, win: 11, show: "ZentaWindow.qml", codeAfter: 0, closes: 1 },
            { tag: "6 popup on overview", code: 4, win: 1, show: "", codeAfter: 0, closes: 1 },
            { tag: "7 editor from device window", code: 6, win: 8, show: "ZentaWindow.qml", codeAfter: 6, closes: 0 },
            { tag: "8 alarm pause editor", code: 7, win: 16, show: "DeviceInfoWindow.qml", codeAfter: 7, closes: 0 },
            { tag: "10 output popup", code: 9, win: 17, show: "", codeAfter: 0, closes: 1 },
            { tag: "11 all feeders", code: 10, win: 1, show: "DeviceOverview.qml", codeAfter: 0, closes: 1 },
            { tag: "12 device window", code: 0, win: 8, show: "DeviceOverview.qml", codeAfter: 0, closes: 0 },
            { tag: "13 history", code: 0, win: 9, show: "ZentaWindow.qml", codeAfter: 0, closes: 0 },
            { tag: "13 sensor", code: 0, win: 13, show: "ZentaWindow.qml", codeAfter: 0, closes: 0 },
            { tag: "13 output", code: 0, win: 17, show: "ZentaWindow.qml", codeAfter: 0, closes: 0 },
            { tag: "13 alarm recipients", code: 0, win: 10, show: "ZentaWindow.qml", codeAfter: 0, closes: 0 },
            { tag: "14 app settings", code: 0, win: 5, show: "DeviceOverview.qml", codeAfter: 0, closes: 0 },
            { tag: "14 wlan", code: 0, win: 2, show: "DeviceOverview.qml", codeAfter: 0, closes: 0 },
            { tag: "15 add device", code: 0, win: 7, show: "DeviceOverview.qml", codeAfter: 0, closes: 0 },
            { tag: "15 add device from device", code: 0, win: 7, toZenta: 1, show: "ZentaWindow.qml", codeAfter: 0, closes: 0 },
            { tag: "16 wlan networks", code: 0, win: 4, show: "WlanConfig.qml", codeAfter: 0, closes: 0 },
            { tag: "17 sensor history", code: 0, win: 14, show: "SensorWindow.qml", codeAfter: 0, closes: 0 },
            { tag: "18 overview", code: 0, win: 1, show: "", codeAfter: 0, closes: 0 },
            { tag: "19 other", code: 0, win: 12, show: "DeviceOverview.qml", codeAfter: 0, closes: 0 }
        ]
    }

    function test_back(data) {
        shell.showScreen("Before.qml")
        shell.popUpAktiv = data.code
        shell.aktuellesFenster = data.win
        shell.backToZentaWindow = data.toZenta === undefined ? 0 : data.toZenta
        shell.deleteDeviceButtonOpacity = 1
        shell.infoButtonOpacity = 0
        shell.sonderInfoButtonOpacity = 1
        closeSpy.clear()
        shell.backButtonClicked()
        compare(shell.currentScreen, data.show === "" ? "Before.qml" : data.show)
        // one top-level screen above the initial item: the old one is gone
        compare(shell.shellStack.depth, 2)
        compare(shell.popUpAktiv, data.codeAfter)
        compare(closeSpy.count, data.closes)
        compare(shell.backToZentaWindow, 0)
        compare(shell.deleteDeviceButtonOpacity, 0)
        compare(shell.sonderInfoButtonOpacity, 0)
        compare(shell.infoButtonOpacity, data.win === 4 ? 0 : 1)
    }

    // A release of the Back key runs the back rule.
    function test_backKey() {
        shell.showScreen("ZentaWindow.qml")
        shell.aktuellesFenster = 8
        shell.requestActivate()
        tryCompare(shell, "active", true)
        shell.shellStack.forceActiveFocus()
        keyClick(Qt.Key_Back)
        compare(shell.currentScreen, "DeviceOverview.qml")
    }

    function test_backSideEffects() {
        // 13: back from the sensor screen returns to the device window as the shown screen
        shell.showScreen("SensorWindow.qml")
        shell.aktuellesFenster = 13
        shell.backButtonClicked()
        compare(shell.aktuellesFenster, 8)
        // 6 on the overview: the title becomes the list name, the busy indicator goes off
        shell.aktuellesFenster = 1
        shell.popUpAktiv = 4
        shell.backButtonClicked()
        compare(shell.devicesText, "default")
        // 10: output popup hides the recording and pause-all buttons
        shell.recordingOpacity = 1
        shell.alleFeederAusButtonOpacity = 1
        shell.popUpAktiv = 9
        shell.backButtonClicked()
        compare(shell.recordingOpacity, 0)
        compare(shell.alleFeederAusButtonOpacity, 0)
        // 18: the overview copies the feeder flag
        shell.alleFeederAusButtonOpacityList = 1
        shell.alleFeederAusButtonOpacity = 0
        shell.aktuellesFenster = 1
        shell.backButtonClicked()
        compare(shell.alleFeederAusButtonOpacity, 1)
        // 16: the wlan lists go back to the form, titled "WLAN Settings"
        shell.aktuellesFenster = 3
        shell.backButtonClicked()
        compare(shell.devicesText, "WLAN Settings")
        compare(shell.refreshButtonOpacity, 0)
    }

    // Code 8: the recording-interval editor lies on top of the screen beneath, which back
    // shows again as it was (not rebuilt); the next back follows that screen's own rule.
    function test_backFromRecordingEditor() {
        shell.showScreen("DeviceOverview.qml")
        var beneath = shell.shellStack.currentItem
        shell.pushOnTop("TimeEditorTumbler.qml")
        compare(shell.shellStack.depth, 3)
        shell.popUpAktiv = 8
        shell.aktuellesFenster = 1
        shell.backButtonClicked()
        compare(shell.shellStack.depth, 2)
        verify(shell.shellStack.currentItem === beneath)
        compare(shell.currentScreen, "DeviceOverview.qml")
        compare(shell.popUpAktiv, 0)
        compare(shell.recordingOpacity, 1)
    }

    // The add-device screen opens on top; back removes it and the screen beneath.
    function test_addDeviceOnTopThenBack() {
        shell.showScreen("ZentaWindow.qml")
        shell.addDeviceButtonClicked("Pond")
        compare(shell.deviceName, "Pond")
        compare(shell.shellStack.depth, 3)
        compare(shell.currentScreen, "AddDevice.qml")
        shell.aktuellesFenster = 7
        shell.backToZentaWindow = 1
        shell.backButtonClicked()
        compare(shell.currentScreen, "ZentaWindow.qml")
        compare(shell.shellStack.depth, 2)
    }

    // A screen this build does not have shows the not-available page, which names itself
    // the screen it stands for, so back leaves it by that screen's rule.
    function test_notAvailablePageLeavesByBack() {
        testShell.destroyShell()
        shell = testShell.create(false)
        closeSpy.target = shell
        var missing = ""
        var candidates = ["InfoWindow.qml", "AppSettings.qml", "WlanConfig.qml", "History.qml"]
        for (var i = 0; i < candidates.length && missing === ""; ++i)
            if (!Screens.exists(candidates[i]))
                missing = candidates[i]
        if (missing === "")
            skip("every candidate screen exists")
        shell.aktuellesFenster = 1
        shell.showScreen(missing)
        compare(String(shell.shellStack.currentItem.screenName), missing)
        compare(shell.aktuellesFenster, Screens.windowOf(missing))
        compare(shell.letztesFenster, 1)
        shell.backButtonClicked()
        verify(shell.currentScreen !== missing)
    }

    function test_refresh_data() {
        return [
            { tag: "1 popup", code: 4, win: 8, show: "", busy: false },
            { tag: "1 editor over output", code: 1, win: 17, show: "", busy: false },
            { tag: "1 editor over sensor", code: 2, win: 13, show: "", busy: false },
            { tag: "2 overview", code: 0, win: 1, show: "", busy: false },
            { tag: "3 app info", code: 0, win: 6, show: "InfoWindow.qml", busy: false },
            { tag: "4 history", code: 0, win: 9, show: "History.qml", busy: false },
            { tag: "5 sensor", code: 0, win: 13, show: "SensorWindow.qml", busy: false },
            { tag: "6 sensor history", code: 0, win: 14, show: "SensorHistoryWindow.qml", busy: false },
            { tag: "7 alarm recipients", code: 0, win: 10, show: "", busy: true },
            { tag: "8 device window", code: 0, win: 8, show: "", busy: true },
            { tag: "9 output", code: 0, win: 17, show: "", busy: false },
            { tag: "9 filter with its editor code", code: 3, win: 15, show: "", busy: false }
        ]
    }

    function test_refresh(data) {
        shell.showScreen("Before.qml")
        shell.popUpAktiv = data.code
        shell.aktuellesFenster = data.win
        refreshSpy.clear()
        shell.refreshButtonClicked()
        compare(refreshSpy.count, 1)
        compare(shell.currentScreen, data.show === "" ? "Before.qml" : data.show)
        compare(shell.busyIndicationMainRunning, data.busy)
        shell.setBusyIndicationMainRunning(false)
    }

    // The controller's QML refresh timer reaches the shell as a refresh.
    function test_refreshTimerTick() {
        shell.aktuellesFenster = 17
        refreshSpy.clear()
        shell.controller.emit_refreshButtonClickSignal()
        compare(refreshSpy.count, 1)
    }

    function test_busyNeverOnOverview() {
        shell.aktuellesFenster = 1
        shell.setBusyIndicationMainRunning(true)
        compare(shell.busyIndicationMainRunning, false)
        compare(shell.shellItems.busyIndicationMain.running, false)
        shell.aktuellesFenster = 8
        shell.setBusyIndicationMainRunning(true)
        compare(shell.busyIndicationMainRunning, true)
        compare(shell.shellItems.busyIndicationMain.running, true)
        shell.setBusyIndicationMainRunning(false)
        compare(shell.busyIndicationMainRunning, false)
    }

    function test_home() {
        shell.showScreen("SensorWindow.qml")
        shell.aktuellesFenster = 13
        shell.popUpAktiv = 2
        shell.backToZentaWindow = 1
        shell.infoButtonOpacity = 0
        shell.alleFeederAusButtonOpacityList = 1
        closeSpy.clear()
        shell.homeButtonClicked()
        compare(shell.currentScreen, "DeviceOverview.qml")
        compare(shell.shellStack.depth, 2)
        compare(shell.popUpAktiv, 0)
        compare(closeSpy.count, 1)
        compare(shell.backToZentaWindow, 0)
        compare(shell.infoButtonOpacity, 1)
        compare(shell.recordingOpacity, 1)
        compare(shell.alleFeederAusButtonOpacity, 1)
        // on the overview home changes no screen
        shell.aktuellesFenster = 1
        var item = shell.shellStack.currentItem
        shell.homeButtonClicked()
        verify(shell.shellStack.currentItem === item)
    }

    function test_infoAndTitle() {
        shell.aktuellesFenster = 1
        shell.infoClicked()
        compare(shell.currentScreen, "InfoWindow.qml")
        shell.aktuellesFenster = 8
        shell.infoClicked()
        compare(shell.currentScreen, "History.qml")
        shell.aktuellesFenster = 13
        shell.infoClicked()
        compare(shell.currentScreen, "SensorHistoryWindow.qml")
        shell.aktuellesFenster = 17
        shell.infoClicked()
        compare(shell.currentScreen, "SensorHistoryWindow.qml")
        // title: the controller-name editor on top of the device window
        shell.aktuellesFenster = 8
        shell.titleClicked()
        compare(shell.currentScreen, "TextEditor.qml")
        compare(shell.shellStack.depth, 3)
        compare(shell.popUpAktiv, 6)
        compare(shell.radioButtonSetting, 56)
        // title elsewhere does nothing
        shell.popUpAktiv = 0
        shell.aktuellesFenster = 13
        shell.titleClicked()
        compare(shell.popUpAktiv, 0)
        compare(shell.currentScreen, "TextEditor.qml")
        // title on the overview: list import, bars hidden
        shell.aktuellesFenster = 1
        shell.titleClicked()
        compare(shell.popUpAktiv, 4)
        compare(shell.devicesText, "Import")
        compare(shell.settingsButtonOpacity, 0)
        compare(shell.refreshButtonOpacity, 0)
        compare(shell.recordingOpacity, 0)
        verify(shell.shellItems.importPopup.visible)
        shell.backButtonClicked()
        verify(!shell.shellItems.importPopup.visible)
    }

    function test_specialInfoIcon_data() {
        return [
            { tag: "none", text: 0, red: false }, { tag: "firmware", text: 1, red: false },
            { tag: "module", text: 2, red: false }, { tag: "dry run", text: 3, red: true },
            { tag: "sensor error", text: 4, red: true }, { tag: "app update", text: 5, red: false }
        ]
    }

    function test_specialInfoIcon(data) {
        shell.infoPopText = data.text
        var icon = String(shell.shellItems.sonderInfoButton.icon)
        compare(icon.indexOf("Zustand_Warnung_rot") >= 0, data.red)
        compare(icon.indexOf("Zustand_Warnung_gelb") >= 0, !data.red)
    }

    // Every controller member the shell calls is a function QML can reach.
    function test_controllerMembersTheShellCalls() {
        var names = ["setOrvaneWindow", "getSettingValueInt", "setSettingValue", "checkAndoridPermissions",
                     "qmlRefreshTimerStart", "qmlRefreshTimerStop", "resetDeviceState",
                     "setStopReadAllDevices", "refreshDeviceState", "resetReadDeviceExtraState",
                     "clearListSlot", "clearCmdBuffer", "sendAppToBackground", "setSavedDevicesToList",
                     "on_StopAlleFeederAus_pushButton_clicked", "startButtonDelayTimer",
                     "stopButtonDelayTimer", "on_Stop_pushButton_clicked",
                     "on_CleanFilter_pushButton_clicked", "on_CleanIntensivFilter_pushButton_clicked",
                     "on_PumpOnOff_pushButton_clicked", "on_Rotate_pushButton_clicked",
                     "stopReadAllDevices", "stopRecording", "stopReadDeviceData", "getAktorInfos",
                     "getSensorInfos", "addDeviceToSettings", "removeDeviceFromSettings"]
        for (var i = 0; i < names.length; ++i)
            compare(typeof shell.controller[names[i]], "function", names[i])
    }

    function test_readOnlySignals() {
        shell.controller.roRequest()
        compare(shell.readOnlyRequest, true)
        shell.controller.nroRequest()
        compare(shell.readOnlyRequest, false)
    }

    // The copy handlers store every argument and mark the records complete.
    function test_copyHandlers() {
        var c = shell.controller
        sensorSpy.clear()
        aktorSpy.clear()
        c.refrehSensorInfoEinzelnTeil1(3, 17, "pH", "7.00 pH", "b", "21.5 C")
        c.refrehSensorInfoEinzelnTeil2("6.50 pH", "8.50 pH", "0.10 pH", "Teich", "1", "2", "3", "OK")
        c.refrehSensorInfoEinzelnTeil3("p1", "k1", "p2", "k2")
        c.refrehSensorInfoEinzelnTeil4("q1", "l1", "q2", "l2")
        c.refrehSensorInfoEinzelnTeil6("a", "b", "c", "d", "e", "f")
        compare(sensorSpy.count, 0)
        c.refrehSensorInfoEinzelnTeil5("01.02.26", -4, 7, "01:30 m:s")
        compare(sensorSpy.count, 1)
        compare(shell.sensor_ID, 3)
        compare(shell.sensor_Settings, 17)
        compare(shell.sensorValueT, "21.5 C")
        compare(shell.sensorName, "Teich")
        compare(shell.sensorStatus, "OK")
        compare(shell.sensorKaliCH1K2, "k2")
        compare(shell.sensorKaliCH2P1, "q1")
        compare(shell.sensor_Offset_1, -4)
        compare(shell.sensorAlarmDelay, "01:30 m:s")
        compare(shell.sensorTemperaturBisTemp, "f")

        compare(shell.alleFeederAusButtonOpacityList, 0)
        c.refreshAktorInfoWindowTeil0(0x105, 2, 3, "zeit", "ein")
        compare(shell.alleFeederAusButtonOpacityList, 1)
        c.refreshAktorInfoWindowTeil0(0x101, 2, 3, "zeit", "ein")
        compare(shell.alleFeederAusButtonOpacityList, 1)
        compare(shell.aktorsettings1, 0x101)
        c.refreshAktorInfoWindowTeil4(11, 12, 13, 14, "5 h", 9)
        c.refreshAktorInfoWindowTeil9(30, "x", "80 %", 4)
        compare(aktorSpy.count, 0)
        c.refreshAktorInfoWindowTeil11(127, "Mo Di", 5)
        compare(aktorSpy.count, 1)
        compare(shell.aktorgP_Reg4, 14)
        compare(shell.aktorgP_Variable1, 9)
        compare(shell.aktortSteckplatz, 4)
        compare(shell.aktorausgangmaxpegel, "80 %")
        compare(shell.aktorsettings3, 127)
        compare(shell.aktorWeekdays, "Mo Di")
        compare(shell.aktorAlarmKoppelsteckplaetze, 5)
    }

    // The controller's getters fill the records inside the call.
    function test_gettersFillRecordsSynchronously() {
        var ports = simHarness.start(1)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        shell.controller.stopReadAllDevices("Sim 1")
        shell.controller.setSensorSteckplatzToRead(1)
        aktorSpy.clear()
        shell.controller.getAktorInfos()
        compare(aktorSpy.count, 1)
        compare(shell.aktortSteckplatz, 0)
        simHarness.stopAll()
    }
}
