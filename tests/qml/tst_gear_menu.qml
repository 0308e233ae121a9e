import QtQuick
import QtQuick.Controls
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// The gear menu, the pause-length popup and the all-feeders notice in the real shell
// with the real controller.
TestCase {
    id: testCase
    name: "GearMenu"
    when: windowShown

    property var shell: null
    property var controller: null
    property var stack: null

    function findItem(root, test) {
        const todo = [root]
        while (todo.length > 0) {
            const it = todo.shift()
            if (test(it))
                return it
            for (var i = 0; i < it.children.length; ++i)
                todo.push(it.children[i])
        }
        return null
    }

    function initTestCase() {
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        shell = component.createObject(null)
        verify(shell !== null)
        for (var i = 0; i < shell.contentData.length; ++i) {
            if (shell.contentData[i].getSecondsFromString !== undefined)
                controller = shell.contentData[i]
        }
        verify(controller !== null)
        stack = findItem(shell.contentItem, function (it) { return it.depth !== undefined && it.currentItem !== undefined })
        verify(stack !== null)
        tryVerify(function () { return stack.currentItem !== null }, 5000)
    }

    function cleanupTestCase() {
        if (shell)
            shell.destroy()
    }

    function init() {
        shell.homeButtonClicked()
        shell.aktuellesFenster = OrvaneEnums.AppWindow_MainWindow
        shell.popUpAktiv = 0
        shell.backToZentaWindow = 0
        shell.deleteDeviceButtonOpacity = 0
    }

    function menuRows(popup) {
        var view = findItem(popup.contentItem, function (it) {
            return it.model !== undefined && it.count !== undefined && it.spacing !== undefined })
        verify(view !== null, "row list")
        var texts = []
        for (var r = 0; r < view.count; ++r)
            texts.push(view.model.get(r).radiobuttontext)
        return texts
    }

    function openGear(screen) {
        shell.aktuellesFenster = screen
        shell.appSettingsPopup.open()
        tryCompare(shell.appSettingsPopup, "opened", true)
    }

    function tr(key) {
        return AppStyle.text(AppStyle[key])
    }

    function test_rowsPerScreen_data() {
        return [
            { tag: "overview", screen: OrvaneEnums.AppWindow_MainWindow,
              keys: ["str_AppEinstellungen", "str_GeraetHinzufuegen", "str_WLANEinstellungen"] },
            { tag: "device window", screen: OrvaneEnums.AppWindow_ZentaWindow,
              keys: ["str_AlarmEinstellungen", "str_VerbindungsEinstellungen", "str_EinstellungenLadenSpeichern"] },
            { tag: "output screen", screen: OrvaneEnums.AppWindow_AktorInfoWindow,
              keys: ["str_AlarmEinstellungen", "str_VerbindungsEinstellungen", "str_EinstellungenLadenSpeichern"] }
        ]
    }

    // Opening hides the bar buttons, sets the popup code and lists the screen's rows.
    function test_rowsPerScreen(data) {
        shell.recordingOpacity = 1
        shell.refreshButtonOpacity = 1
        shell.infoButtonOpacity = 1
        shell.alleFeederAusButtonOpacity = 1
        shell.settingsButtonOpacity = 1
        openGear(data.screen)
        compare(shell.popUpAktiv, 4)
        compare([shell.recordingOpacity, shell.refreshButtonOpacity, shell.infoButtonOpacity,
                 shell.alleFeederAusButtonOpacity, shell.settingsButtonOpacity], [0, 0, 0, 0, 0])
        var expected = data.keys.map(tr)
        compare(menuRows(shell.appSettingsPopup), expected)
        shell.backButtonClicked()
        tryCompare(shell.appSettingsPopup, "visible", false)
        compare(shell.popUpAktiv, 0)
    }

    function test_addDeviceFromOverview() {
        openGear(OrvaneEnums.AppWindow_MainWindow)
        shell.deleteDeviceButtonOpacity = 1
        shell.appSettingsItemClicked(1)
        tryCompare(shell.appSettingsPopup, "visible", false)
        compare(shell.deviceName, " ")
        compare(shell.deleteDeviceButtonOpacity, 0)
        compare(shell.popUpAktiv, 0)
        compare(shell.currentScreen, "AddDevice.qml")
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_AddNewDeviceWindow)
        compare(shell.devicesText, tr("str_GeraetHinzufuegen"))
        shell.backButtonClicked()
    }

    function test_connectionSettingsFromDeviceWindow() {
        shell.deviceName = "Pond"
        openGear(OrvaneEnums.AppWindow_ZentaWindow)
        shell.appSettingsItemClicked(1)
        tryCompare(shell.appSettingsPopup, "visible", false)
        compare(shell.deviceName, "Pond")
        compare(shell.deleteDeviceButtonOpacity, 1)
        compare(shell.backToZentaWindow, 1)
        compare(shell.currentScreen, "AddDevice.qml")
        shell.backButtonClicked()
        compare(shell.backToZentaWindow, 0)
        compare(shell.currentScreen, "ZentaWindow.qml")
    }

    // Rows that show a screen replace the shown one (a missing screen shows the
    // "not available yet" page under its name).
    function test_rowsShowingScreens_data() {
        return [
            { tag: "app settings", screen: OrvaneEnums.AppWindow_MainWindow, index: 0, shows: "AppSettings.qml", title: "str_Einstellungen" },
            // the Wi-Fi form names itself "WLAN Settings" in every language
            { tag: "wlan", screen: OrvaneEnums.AppWindow_MainWindow, index: 2, shows: "WlanConfig.qml", title: "", fixedTitle: "WLAN Settings" },
            { tag: "alarm settings", screen: OrvaneEnums.AppWindow_ZentaWindow, index: 0, shows: "DeviceAlarmSettings.qml", title: "str_Einstellungen" },
            { tag: "settings files", screen: OrvaneEnums.AppWindow_ZentaWindow, index: 2, shows: "DeviceSettingsLoadSave.qml", title: "" }
        ]
    }

    function test_rowsShowingScreens(data) {
        shell.devicesText = "before"
        openGear(data.screen)
        shell.appSettingsItemClicked(data.index)
        tryCompare(shell.appSettingsPopup, "visible", false)
        compare(shell.currentScreen, data.shows)
        compare(stack.depth, 2)
        var item = stack.currentItem
        if (item.screenName !== undefined)
            compare(item.screenName, data.shows)
        if (data.fixedTitle !== undefined)
            compare(shell.devicesText, data.fixedTitle)
        else
            compare(shell.devicesText, data.title === "" ? "before" : tr(data.title))
        if (data.index === 2 && data.screen === OrvaneEnums.AppWindow_ZentaWindow) {
            compare(shell.deleteDeviceButtonOpacity, 1)
            compare(shell.backToZentaWindow, 1)
        }
    }

    // The pause-length popup chooses its flow by the shown screen and replaces the
    // top-level screen by the editor.
    function test_pauseFlows_data() {
        return [
            { tag: "overview, long", screen: OrvaneEnums.AppWindow_MainWindow, index: 0, code: 10,
              mode: OrvaneEnums.RadioButtonSettingsEnum_AlleFeederAusFuer, editor: "EditorTumbler.qml" },
            { tag: "overview, normal", screen: OrvaneEnums.AppWindow_MainWindow, index: 1, code: 10,
              mode: OrvaneEnums.RadioButtonSettingsEnum_AlleFeederAusFuer, editor: "TimeEditorTumbler.qml" },
            { tag: "output screen", screen: OrvaneEnums.AppWindow_AktorInfoWindow, index: 1, code: 1,
              mode: OrvaneEnums.RadioButtonSettingsEnum_ManuellAus, editor: "TimeEditorTumbler.qml" },
            { tag: "device window", screen: OrvaneEnums.AppWindow_ZentaWindow, index: 0, code: 6,
              mode: OrvaneEnums.RadioButtonSettingsEnum_FeederAusFuer, editor: "EditorTumbler.qml" }
        ]
    }

    function test_pauseFlows(data) {
        shell.aktuellesFenster = data.screen
        shell.popUpAktiv = 9
        shell.pausenzeitPausierenPopup.open()
        tryCompare(shell.pausenzeitPausierenPopup, "opened", true)
        compare(shell.popUpAktiv, 4)
        compare(menuRows(shell.pausenzeitPausierenPopup), [tr("str_LangePausieren"), tr("str_NormalPausieren")])
        shell.pausenzeitPausierenItemClicked(data.index)
        tryCompare(shell.pausenzeitPausierenPopup, "visible", false)
        compare(shell.popUpAktiv, data.code)
        compare(shell.radioButtonSetting, data.mode)
        compare(shell.currentScreen, data.editor)
        compare(stack.depth, 2)
    }

    function noticeText() {
        return shell.alleFeederPausierenPopup.noticeText
    }

    // The shell's notice after a run says `text`; it is closed again.
    function resultSays(text) {
        var result = shell.shellItems.storeNoticePopup
        tryCompare(result, "opened", true)
        compare(result.message, text)
        result.close()
        tryCompare(result, "visible", false)
    }

    // A device of a run's result: its feeder on output 2 went `fate`.
    function device(name, fate) {
        return { name: name, outcome: fate, feeders: [{ slot: 1, name: "", fate: fate }] }
    }

    // The notice follows the controller's run: it names each device and closes when the
    // run ends; the shell's notice then says what the run's result says: to how many
    // devices the pause was sent, and the one that refused it.
    function test_allFeedersNotice() {
        var notice = shell.alleFeederPausierenPopup
        shell.aktuellesFenster = OrvaneEnums.AppWindow_MainWindow
        controller.feederPauseRunStarted(101)
        controller.feederXwirdpausiertSignal("Pond")
        notice.open()
        tryCompare(notice, "opened", true)
        compare(shell.popUpAktiv, 10)
        compare(shell.busyIndicationMainRunning, false)
        compare(noticeText(), tr("str_Futterautomat") + "\nPond" + tr("str_WirdPausiert"))
        controller.feederPauseResult("Pond", "confirmed")
        controller.feederXwirdpausiertSignal("Koi")
        compare(noticeText(), tr("str_Futterautomat") + "\nKoi" + tr("str_WirdPausiert"))
        shell.refreshButtonOpacity = 0
        controller.alleFeederPausiertSignal()
        controller.feederPauseResult("Koi", "refused")
        // the run has not ended: the per-device words do not end it
        verify(notice.visible)
        compare(shell.popUpAktiv, 10)
        // the end of another run is not this one's
        controller.feederPauseRunEnded({ run: 100, devices: [] })
        verify(notice.visible)
        controller.feederPauseRunEnded({ run: 101, devices: [device("Pond", "confirmed"), device("Koi", "refused")] })
        tryCompare(notice, "visible", false)
        compare(shell.popUpAktiv, 0)
        compare(shell.refreshButtonOpacity, 1)
        resultSays(tr("str_FeederPauseGesendet").replace("%1", "2") + "\n"
                   + tr("str_FeederPauseAbgelehntVon").replace("%1", "Koi"))
    }

    // A run that has ended before the notice opens (one feeder device, or none): the
    // notice closes as it opens, and the shell's notice says how the run ended, once.
    function test_allFeedersNoticeAfterTheEnd() {
        var notice = shell.alleFeederPausierenPopup
        shell.aktuellesFenster = OrvaneEnums.AppWindow_MainWindow
        controller.feederPauseRunStarted(102)
        controller.feederXwirdpausiertSignal("Pond")
        controller.alleFeederPausiertSignal()
        controller.feederPauseResult("Pond", "confirmed")
        controller.feederPauseRunEnded({ run: 102, devices: [device("Pond", "confirmed")] })
        notice.open()
        tryCompare(notice, "visible", false)
        compare(shell.popUpAktiv, 0)
        compare(shell.currentScreen, "DeviceOverview.qml")
        resultSays(tr("str_FeederPauseGesendet").replace("%1", "1"))
        // the next run finds no feeder: it names no device, not one of the run before
        controller.feederPauseRunStarted(103)
        controller.alleFeederPausiertSignal()
        controller.feederPauseRunEnded({ run: 103, devices: [] })
        notice.open()
        tryCompare(notice, "visible", false)
        compare(noticeText(), tr("str_WirdPausiert"))
        compare(shell.popUpAktiv, 0)
        resultSays(tr("str_FeederPauseKeinGeraet"))
    }

    // Escape hides the notice without ending the run: the code stays 10, so back still
    // closes it, and the run's end sets 0 and is told.
    function test_allFeedersNoticeEscape() {
        var notice = shell.alleFeederPausierenPopup
        shell.aktuellesFenster = OrvaneEnums.AppWindow_MainWindow
        shell.requestActivate()
        tryCompare(shell, "active", true)
        controller.feederPauseRunStarted(104)
        controller.feederXwirdpausiertSignal("Pond")
        notice.open()
        tryCompare(notice, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(notice, "visible", false)
        compare(shell.popUpAktiv, 10)
        controller.alleFeederPausiertSignal()
        compare(shell.popUpAktiv, 10)
        controller.feederPauseRunEnded({ run: 104, devices: [device("Pond", "confirmed")] })
        compare(shell.popUpAktiv, 0)
        resultSays(tr("str_FeederPauseGesendet").replace("%1", "1"))
    }

    // Back closes the notice, the run goes on: its word comes when it ends, once, on the
    // screen the user went to, and leaves that screen's state alone.
    function test_allFeedersNoticeBack() {
        var notice = shell.alleFeederPausierenPopup
        shell.aktuellesFenster = OrvaneEnums.AppWindow_MainWindow
        controller.feederPauseRunStarted(105)
        controller.feederXwirdpausiertSignal("Pond")
        notice.open()
        tryCompare(notice, "opened", true)
        mouseClick(shell.shellItems.backButton)
        tryCompare(notice, "visible", false)
        compare(shell.popUpAktiv, 0)
        // the user opened the pause-length popup meanwhile
        shell.pausenzeitPausierenPopup.open()
        tryCompare(shell.pausenzeitPausierenPopup, "opened", true)
        var code = shell.popUpAktiv
        verify(code !== 10 && code !== 0)
        controller.feederPauseRunEnded({ run: 105, devices: [device("Pond", "refused")] })
        compare(shell.popUpAktiv, code)
        resultSays(tr("str_FeederPauseKeineBestaetigung") + "\n"
                   + tr("str_FeederPauseAbgelehntVon").replace("%1", "Pond"))
        shell.pausenzeitPausierenPopup.close()
        tryCompare(shell.pausenzeitPausierenPopup, "visible", false)
        // said once: the same end again says nothing more
        controller.feederPauseRunEnded({ run: 105, devices: [device("Pond", "refused")] })
        verify(!shell.shellItems.storeNoticePopup.visible)
    }

    // A run ended by back whose end has not come yet does not hold up the next one: a new
    // run begins afresh and closes with its own word; the old run's late end gives its
    // own word, once, and leaves the new run's notice open.
    function test_allFeedersNoticeNewRunAfterAStuckOne() {
        var notice = shell.alleFeederPausierenPopup
        shell.aktuellesFenster = OrvaneEnums.AppWindow_MainWindow
        controller.feederPauseRunStarted(106)
        controller.feederXwirdpausiertSignal("Pond")
        notice.open()
        tryCompare(notice, "opened", true)
        tryVerify(function () { return Taps.takesTaps(shell) }, 5000, "the window takes taps")
        mouseClick(shell.shellItems.backButton)
        tryCompare(notice, "visible", false)
        controller.feederPauseRunStarted(107)
        controller.feederXwirdpausiertSignal("Koi")
        notice.open()
        tryCompare(notice, "opened", true)
        compare(noticeText(), tr("str_Futterautomat") + "\nKoi" + tr("str_WirdPausiert"))
        controller.feederPauseRunEnded({ run: 106, devices: [device("Pond", "refused")] })
        verify(notice.visible)
        resultSays(tr("str_FeederPauseKeineBestaetigung") + "\n"
                   + tr("str_FeederPauseAbgelehntVon").replace("%1", "Pond"))
        controller.feederPauseRunEnded({ run: 106, devices: [device("Pond", "refused")] })
        verify(!shell.shellItems.storeNoticePopup.visible)
        verify(notice.visible)
        controller.feederPauseRunEnded({ run: 107, devices: [device("Koi", "confirmed")] })
        tryCompare(notice, "visible", false)
        compare(shell.popUpAktiv, 0)
        resultSays(tr("str_FeederPauseGesendet").replace("%1", "1"))
    }

    // The controller's own run with no feeder device in the list: the end arrives
    // inside the call and says that nothing was sent; the notice opened afterwards closes.
    function test_allFeedersRunWithoutFeeders() {
        var notice = shell.alleFeederPausierenPopup
        shell.aktuellesFenster = OrvaneEnums.AppWindow_MainWindow
        shell.popUpAktiv = 10
        controller.on_AlleFeederAusFuer_pushButton_clicked("60")
        compare(shell.popUpAktiv, 0)
        notice.open()
        tryCompare(notice, "visible", false)
        compare(shell.popUpAktiv, 0)
        resultSays(tr("str_FeederPauseKeinGeraet"))
    }

    // The service build adds rows 3 to 13 on the device screens; their device actions
    // reach the open device.
    function test_serviceRows() {
        simHarness.stopAll()
        var ports = simHarness.start(1, "1234", 5)
        controller.addDeviceToSettings("127.0.0.1", "Service", "", String(ports[0]), "1234", false, false, " ")
        controller.stopReadAllDevices("Service")
        AppStyle.isPembaApp = 1
        openGear(OrvaneEnums.AppWindow_ZentaWindow)
        var rows = menuRows(shell.appSettingsPopup)
        compare(rows.length, 14)
        compare(rows.slice(3), ["LoadAlfa", "LoadDebug", "Reset Steuerung", "Load Module Update", "sendSocketO2Cmd",
                                "Get In Status", "O2 0%", "O2 100%", "O2 Temp Low", "O2 Temp High", "ResetSensorID"])
        shell.appSettingsItemClicked(8)
        tryCompare(shell.appSettingsPopup, "visible", false)
        // the bar buttons stay hidden after a row that shows no screen
        compare([shell.refreshButtonOpacity, shell.settingsButtonOpacity], [0, 0])
        tryVerify(function () { return simHarness.actions(0).indexOf("34:2") >= 0 }, 30000, "debug status asked")
        openGear(OrvaneEnums.AppWindow_ZentaWindow)
        shell.appSettingsItemClicked(3)
        tryVerify(function () { return simHarness.actions(0).indexOf("21:0") >= 0 }, 30000, "alfa update asked")
        openGear(OrvaneEnums.AppWindow_ZentaWindow)
        shell.appSettingsItemClicked(9)
        compare(shell.popUpAktiv, 6)
        compare(shell.radioButtonSetting, OrvaneEnums.RadioButtonSettingsEnum_SendO2SocketCmd0P)
        compare(shell.currentScreen, "TextEditor.qml")
        AppStyle.isPembaApp = 0
        shell.homeButtonClicked()
        openGear(OrvaneEnums.AppWindow_ZentaWindow)
        compare(menuRows(shell.appSettingsPopup).length, 3)
        controller.removeDeviceFromSettings("Service")
        simHarness.stopAll()
    }
}
