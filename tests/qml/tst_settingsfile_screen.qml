import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// The device settings file screen end to end, in the real shell with the real controller
// and one simulated three-output device: the export of "bk" and its file, the import of
// that file with the device's acknowledgements, refused names and files, read-only access.
TestCase {
    id: testCase
    name: "SettingsFileScreen"
    when: windowShown

    TestShell { id: testShell }
    SignalSpy { id: okSpy; signalName: "okReceived" }
    SignalSpy { id: emptySpy; signalName: "cmdBufferEmpty" }

    property var shell: null
    property string folder: ""

    function tr(key) { return AppStyle.text(AppStyle[key]) }

    function writes() {
        return simHarness.commands(0).filter(function (c) {
            return c.indexOf("$wrmm") === 0 || c.indexOf("$emas") === 0
        })
    }

    function openScreen() {
        // the device window's gear menu, third entry
        shell.showScreen("ZentaWindow.qml")
        shell.aktuellesFenster = OrvaneEnums.AppWindow_ZentaWindow
        shell.appSettingsItemClicked(2)
        compare(shell.currentScreen, "DeviceSettingsLoadSave.qml")
        var screen = shell.shellStack.currentItem
        tryVerify(function () { return screen.exportPopup !== undefined })
        return screen
    }

    // A button of the shell's bars, tapped.
    function tapBar(name) {
        var button = shell.shellItems[name]
        // (the bars' items fade in)
        tryVerify(function () { return button.visible && button.opacity === 1 }, 5000, name + " shown")
        verify(button.width >= Taps.fingerSize && button.height >= Taps.fingerSize, name + " can be hit")
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(button)
    }

    // The device window, its gear, "Save/load settings": the settings file screen.
    function tapToScreen() {
        shell.showScreen("ZentaWindow.qml")
        tryCompare(shell, "aktuellesFenster", OrvaneEnums.AppWindow_ZentaWindow)
        tapBar("settingsButton")
        tryCompare(shell.appSettingsPopup, "opened", true)
        // (the rows of the menu's last opening are gone once it is drawn)
        waitForRendering(shell.appSettingsPopup.contentItem)
        Taps.tapIn(testCase, shell, shell.appSettingsPopup.contentItem, tr("str_EinstellungenLadenSpeichern"))
        tryCompare(shell, "currentScreen", "DeviceSettingsLoadSave.qml")
        var screen = shell.shellStack.currentItem
        tryVerify(function () { return screen.exportPopup !== undefined && !shell.shellStack.busy })
        return screen
    }

    function initTestCase() {
        var ports = simHarness.start(1, "1234", OrvaneEnums.DeviceTypeEnum_VimoV1)
        compare(ports.length, 1)
        simHarness.setRegister(0, 8, (14 << 16) | 60)       // alarm reminder 60 min, cleaning 14 days
        simHarness.setRegister(0, 9, 8 * 256 + 15)          // daily test alarm 08:15
        shell = testShell.create(false)
        verify(shell !== null)
        shell.controller.startRefreshTimer(0)
        testShell.addSimDevices(ports)
        shell.controller.stopReadAllDevices("Sim 1")
        shell.deviceName = "Sim 1"
        shell.deviceTypeEnum = OrvaneEnums.DeviceTypeEnum_VimoV1
        shell.controller.refreshDeviceState()
        tryVerify(function () { return simHarness.commands(0).length >= 2 }, 15000)
        okSpy.target = shell.controller
        emptySpy.target = shell.controller
        folder = simHarness.documentsPath() + "/Orvane/Settings/default/"
    }

    function cleanupTestCase() {
        testShell.destroyShell()
        simHarness.stopAll()
    }

    // The import list has ways out, also while it is empty: its cancel (the screen stays,
    // with its bars), back (the device window) and home (the overview). Nothing is
    // written to the device.
    function test_0_importListWaysOut() {
        simHarness.clearRequests(0)
        var screen = tapToScreen()
        compare(screen.fileModel.count, 0)
        Taps.tapIn(testCase, shell, screen, tr("str_GeraeteImportieren"))
        tryCompare(screen.importPopup, "opened", true)
        compare(shell.popUpAktiv, 4)
        Taps.tapIn(testCase, shell, screen.importPopup.contentItem, tr("str_Abbrechen"))
        tryCompare(screen.importPopup, "visible", false)
        compare(shell.currentScreen, "DeviceSettingsLoadSave.qml")
        compare(shell.popUpAktiv, 0)
        compare(shell.settingsButtonOpacity, 1)

        Taps.tapIn(testCase, shell, screen, tr("str_GeraeteImportieren"))
        tryCompare(screen.importPopup, "opened", true)
        tapBar("backButton")
        tryCompare(shell, "currentScreen", "ZentaWindow.qml")
        verify(!screen.importPopup.visible)
        compare(shell.popUpAktiv, 0)

        screen = tapToScreen()
        Taps.tapIn(testCase, shell, screen, tr("str_GeraeteImportieren"))
        tryCompare(screen.importPopup, "opened", true)
        tapBar("homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        verify(!screen.importPopup.visible)
        compare(shell.popUpAktiv, 0)
        compare(writes(), [])
        // the shown device again, as the other functions expect it
        shell.controller.stopReadAllDevices("Sim 1")
    }

    // The export's name popup: back and home close it and nothing is written; the name
    // of the last export is selected when it opens, so typing replaces it.
    function test_8_exportWaysOutAndName() {
        var screen = tapToScreen()
        Taps.tapIn(testCase, shell, screen, tr("str_GeraeteExportieren"))
        tryCompare(screen.exportPopup, "opened", true)
        compare(shell.popUpAktiv, 4)
        tapBar("backButton")
        tryCompare(shell, "currentScreen", "ZentaWindow.qml")
        verify(!screen.exportPopup.visible)

        screen = tapToScreen()
        Taps.tapIn(testCase, shell, screen, tr("str_GeraeteExportieren"))
        tryCompare(screen.exportPopup, "opened", true)
        tapBar("homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        verify(!screen.exportPopup.visible)
        verify(!simHarness.fileExists(folder + ".orvaneVimo"))
        shell.controller.stopReadAllDevices("Sim 1")

        // the name typed before shows selected when the popup opens again, and typed
        // keys replace it
        screen = tapToScreen()
        Taps.tapIn(testCase, shell, screen, tr("str_GeraeteExportieren"))
        tryCompare(screen.exportPopup, "opened", true)
        verify(screen.nameField.activeFocus)
        keyClick(Qt.Key_B)
        keyClick(Qt.Key_K)
        compare(screen.nameField.text, "bk")
        Taps.tapIn(testCase, shell, screen.exportPopup.contentItem, tr("str_Abbrechen"))
        tryCompare(screen.exportPopup, "visible", false)
        Taps.tapIn(testCase, shell, screen, tr("str_GeraeteExportieren"))
        tryCompare(screen.exportPopup, "opened", true)
        compare(screen.nameField.text, "bk")
        compare(screen.nameField.selectedText, "bk")
        verify(screen.nameField.activeFocus)
        keyClick(Qt.Key_N)
        keyClick(Qt.Key_E)
        keyClick(Qt.Key_U)
        compare(screen.nameField.text, "neu")
        Taps.tapIn(testCase, shell, screen.exportPopup.contentItem, tr("str_Abbrechen"))
        tryCompare(screen.exportPopup, "visible", false)
        compare(shell.popUpAktiv, 0)
        verify(!simHarness.fileExists(folder + "neu.orvaneVimo"))
    }

    // An export over a file of the same name asks first: "no" keeps the file as it was
    // and the name popup open; "yes" replaces it.
    function test_9_exportAsksBeforeReplacing() {
        // an older export: a reminder of 5 minutes (the device has 60)
        var kept = "[General]\nAlarm_Interval=5\n"
        verify(simHarness.writeText(folder + "alt.orvaneVimo", kept))
        var screen = tapToScreen()
        Taps.tapIn(testCase, shell, screen, tr("str_GeraeteExportieren"))
        tryCompare(screen.exportPopup, "opened", true)
        screen.nameField.text = "alt"
        Taps.tapIn(testCase, shell, screen.exportPopup.contentItem, tr("str_Ok"))
        var question = shell.shellItems.replaceFileQuestion
        tryCompare(question, "opened", true)
        compare(findChild(question.contentItem, "replaceQuestionText").text,
                tr("str_ReadoutDateiErsetzen").replace("%1", "alt.orvaneVimo"))
        Taps.tapIn(testCase, shell, question.contentItem, tr("str_Nein"))
        tryCompare(question, "visible", false)
        compare(simHarness.readText(folder + "alt.orvaneVimo"), kept)
        verify(screen.exportPopup.opened)

        Taps.tapIn(testCase, shell, screen.exportPopup.contentItem, tr("str_Ok"))
        tryCompare(question, "opened", true)
        Taps.tapIn(testCase, shell, question.contentItem, tr("str_Ja"))
        tryCompare(screen, "exportMessage", "")
        tryCompare(screen.exportPopup, "visible", false)
        verify(simHarness.readText(folder + "alt.orvaneVimo") !== kept)
        compare(simHarness.readIni(folder + "alt.orvaneVimo")["Alarm_Interval"], "60")
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true)
        notice.close()

        // a new name goes on without a question
        Taps.tapIn(testCase, shell, screen, tr("str_GeraeteExportieren"))
        tryCompare(screen.exportPopup, "opened", true)
        screen.nameField.text = "frisch"
        Taps.tapIn(testCase, shell, screen.exportPopup.contentItem, tr("str_Ok"))
        tryCompare(screen.exportPopup, "visible", false)
        verify(!question.visible)
        verify(simHarness.fileExists(folder + "frisch.orvaneVimo"))
        tryCompare(notice, "opened", true)
        notice.close()
    }

    function test_1_screenStart() {
        var screen = openScreen()
        compare(screen.dateiendung, ".orvaneVimo")
        // one sensor, three outputs: 11 + 3 x 42 + 22
        compare(screen.entriesToWrite, 159)
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_DeviceLoadSaveSettingWindow)
        compare(shell.infoButtonOpacity, 0)
        compare(shell.refreshButtonOpacity, 0)
    }

    function test_2_exportWritesTheFile() {
        var screen = openScreen()
        screen.exportClicked()
        tryCompare(screen.exportPopup, "opened", true)
        compare(shell.popUpAktiv, 4)
        screen.nameField.text = "bk"
        screen.exportOk()
        tryCompare(screen.exportPopup, "visible", false)
        compare(screen.exportMessage, "")
        var path = folder + "bk.orvaneVimo"
        verify(simHarness.fileExists(path), path)
        var ini = simHarness.readIni(path)
        // every key for all 9 outputs and 6 sensor slots: 9 x (27 + 16 + 32) + 6 x 11 + 24
        compare(Object.keys(ini).length, 765)
        // the values as the device reported them, unscaled
        compare(ini["Aktor_Settings10"], "3")               // output 1: circulation pump
        compare(ini["Aktor_Settings21"], "64")              // output 2: settings word 2
        compare(ini["Aktor_Settings12"], String(4 | 0x10000))  // output 3: O2 regulation on slot 0
        compare(ini["Alarm_Interval"], "60")
        compare(ini["Alarm_IntervalSensorReinigen"], "14")
        compare(ini["Alarm_TaglTestUhrzeit"], String(8 * 256 + 15))
        // the timer table was never read: null times
        compare(ini["TimerTableDauer0i0"], "null")
        compare(ini["TimerTableStartzeit8i15"], "null")
        // the popup shows the name typed before when it opens again
        screen.exportClicked()
        tryCompare(screen.exportPopup, "opened", true)
        compare(screen.nameField.text, "bk")
        screen.exportPopup.close()
    }

    function test_3_exportRefusals_data() {
        return [
            { tag: "empty", name: "", key: "str_EinstellungenNameFehlt" },
            { tag: "blanks", name: "   ", key: "str_EinstellungenNameFehlt" },
            { tag: "slash", name: "a/b", key: "str_EinstellungenNameUngueltig" },
            { tag: "parent", name: "..", key: "str_EinstellungenNamePunkte" },
            { tag: "colon", name: "c:x", key: "str_EinstellungenNameUngueltig" },
            { tag: "right-to-left override", name: "bk\u202Egpj", key: "str_NameUnsichtbareZeichen" },
            { tag: "line separator", name: "b\u2028k", key: "str_NameUnsichtbareZeichen" },
            { tag: "leading byte-order mark", name: "\uFEFFbk", key: "str_NameUnsichtbareZeichen" },
            { tag: "zero-width space", name: "b\u200Bk", key: "str_NameUnsichtbareZeichen" }
        ]
    }

    function test_3_exportRefusals(data) {
        var screen = openScreen()
        screen.exportClicked()
        tryCompare(screen.exportPopup, "opened", true)
        screen.nameField.text = data.name
        screen.exportOk()
        // the popup stays open with the message
        compare(screen.exportPopup.visible, true)
        compare(screen.exportMessage, tr(data.key))
        verify(!simHarness.fileExists(folder + data.name + ".orvaneVimo"))
        screen.exportPopup.close()
    }

    function test_4_failedExportIsReported() {
        // a folder where the file should go: nothing can be written there
        verify(simHarness.makePath(folder + "blocked.orvaneVimo"))
        var screen = openScreen()
        screen.exportClicked()
        tryCompare(screen.exportPopup, "opened", true)
        screen.nameField.text = "blocked"
        screen.exportOk()
        compare(screen.exportPopup.visible, true)
        compare(screen.exportMessage, tr("str_EinstellungenExportFehlgeschlagen"))
        screen.exportPopup.close()
    }

    // Imports `file` from the shown screen's list and waits until its progress popup closes.
    function importAndWait(screen, file) {
        screen.importClicked()
        tryCompare(screen.importPopup, "opened", true)
        tryVerify(function () {
            for (var i = 0; i < screen.fileModel.count; ++i)
                if (screen.fileModel.get(i, "fileName") === file)
                    return true
            return false
        }, 10000, file + " listed")
        simHarness.clearRequests(0)
        okSpy.clear()
        screen.startImport(file)
        compare(screen.importMessage, "")
        compare(screen.importPopup.visible, false)
        tryCompare(screen.progressPopup, "opened", true)
        compare(screen.percentText.opacity, 1)
        // the popup closes after the last acknowledgement
        tryCompare(screen.progressPopup, "visible", false, 60000)
        compare(screen.progressBar.visible, false)
    }

    function test_5_importReachesHundred() {
        verify(simHarness.fileExists(folder + "bk.orvaneVimo"))
        var screen = openScreen()
        // "bk" was exported before the timer table was read: its 3 x 16 entries of the
        // three outputs hold no time and are not sent, so 3 x (42 - 16) + 11 + 22 = 111
        importAndWait(screen, "bk.orvaneVimo")
        compare(okSpy.count, 111)
        compare(screen.entriesToWrite, 111)
        compare(screen.progress, 100)
        compare(screen.percentText.text, "100 %")
        // the device received the writes: output 1's settings word 1 (register 128 = 0x80,
        // value 3) and output 3's (register 192 = 0xc0, value 0x10004)
        var w = writes()
        verify(w.indexOf("$wrmm$008000000003$ws$$sc$") >= 0)
        verify(w.indexOf("$wrmm$00c000010004$ws$$sc$") >= 0)
        compare(w.length, 111)

        // with the timer table read, the export holds every entry: 11 + 3 x 42 + 22 = 159
        var tableSpy = Qt.createQmlObject('import QtTest; SignalSpy { signalName: "timerTableReceived" }', testCase)
        tableSpy.target = shell.controller
        shell.controller.setOrvaneWindow(OrvaneEnums.OrvaneQmlWindowEnum_AktorInfoWindowReadTimerTable)
        shell.controller.refreshDeviceState()
        tryVerify(function () { return tableSpy.count > 0 }, 20000, "timer table read")
        tableSpy.destroy()
        screen.exportClicked()
        tryCompare(screen.exportPopup, "opened", true)
        screen.nameField.text = "full"
        screen.exportOk()
        tryCompare(screen.exportPopup, "visible", false)
        var ini = simHarness.readIni(folder + "full.orvaneVimo")
        verify(ini["TimerTableDauer0i0"] !== "null")
        importAndWait(screen, "full.orvaneVimo")
        compare(screen.entriesToWrite, 159)
        compare(okSpy.count, 159)
        compare(screen.percentText.text, "100 %")
        compare(writes().length, 159)

        // a second import starts at 0 % again; back empties the queue and returns to the
        // device window
        screen.importClicked()
        tryCompare(screen.importPopup, "opened", true)
        screen.startImport("bk.orvaneVimo")
        compare(screen.progress, 0)
        compare(screen.percentText.opacity, 1)
        shell.backButtonClicked()
        compare(shell.currentScreen, "ZentaWindow.qml")
        compare(shell.popUpAktiv, 0)
    }

    function test_5b_vanishedFile() {
        var screen = openScreen()
        screen.importClicked()
        tryCompare(screen.importPopup, "opened", true)
        simHarness.clearRequests(0)
        screen.startImport("gone.orvaneVimo")
        compare(screen.progressPopup.visible, false)
        compare(screen.importPopup.visible, true)
        compare(screen.importMessage, tr("str_EinstellungenDateiFehlt"))
        compare(writes().length, 0)
        shell.backButtonClicked()
    }

    function test_6_truncatedFileRefused() {
        var good = simHarness.readText(folder + "bk.orvaneVimo")
        verify(good.length > 1000)
        // cut in the middle of the sensor keys' line, as a write broken off there leaves it
        var at = good.indexOf("Sensor_Alarmdelay0")
        verify(at > 0)
        verify(simHarness.writeText(folder + "cut.orvaneVimo", good.substring(0, at + 10)))
        var screen = openScreen()
        screen.importClicked()
        tryCompare(screen.importPopup, "opened", true)
        wait(500)
        simHarness.clearRequests(0)
        okSpy.clear()
        screen.startImport("cut.orvaneVimo")
        // the list stays open with the message; nothing is sent
        compare(screen.importPopup.visible, true)
        compare(screen.progressPopup.visible, false)
        compare(screen.importMessage, tr("str_EinstellungenImportAbgelehnt"))
        wait(1500)
        compare(writes().length, 0)
        compare(okSpy.count, 0)
        shell.backButtonClicked()
        compare(shell.currentScreen, "ZentaWindow.qml")
    }

    function test_7_readOnlyImport() {
        var screen = openScreen()
        shell.readOnlyRequest = true
        compare(screen.importButton.inert, true)
        compare(String(screen.importButton.color), String(Qt.color("grey")))
        screen.importClicked()
        compare(screen.importPopup.visible, false)
        compare(shell.popUpAktiv, 0)
        // export stays possible
        screen.exportClicked()
        tryCompare(screen.exportPopup, "opened", true)
        screen.exportPopup.close()
        shell.readOnlyRequest = false
        compare(screen.importButton.inert, false)
    }
}
