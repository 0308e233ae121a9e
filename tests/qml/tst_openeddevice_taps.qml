import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/settings/SettingsFileRules.js" as FileRules
import "taps.js" as Taps

// A screen acts on the device the user opened, by taps in the real shell with the real
// controller and two simulated controllers with PINs of their own, the bytes each of them
// received counted: "Birke" (PIN 5678) is polled first, then "Amsel" (PIN 1234), whose
// answers are held, so that the polling stands on "Amsel" while the user opens "Birke" by
// one of the ways in (its overview row: the device window; its row's gear: its connection
// form) and, through the gear, deletes the first e-mail recipient or sends a test mail
// ("Alarm Einstellungen"), or saves or loads a settings file ("Einstellungen
// laden/speichern"), the polling's cursor put on "Amsel" right before the tap that acts.
// Every byte reaches "Birke" with its own PIN and none "Amsel"; the saved
// file holds the values of "Birke"; a load is counted from what "Birke" confirmed. (No
// screen that acts on one device is reached with none opened: the overview opens none and
// the form of a device still to be added has no gear.) The texts are the German ones,
// written out here.
TestCase {
    id: testCase

    name: "OpenedDeviceTaps"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null
    property var lib: null
    property string extension: ""
    property int fileNumber: 0

    readonly property string deleteFirstMail: "$emas$$e1$$ws$$sc$"
    readonly property string testMail: "$do$3\r$pl$0\r$do$$sc$"

    function changes(i) {
        return simHarness.commands(i).filter(function (c) {
            return c.indexOf("$wrmm") === 0 || c.indexOf("$emas") === 0 || c.indexOf("$do$") === 0
        })
    }

    function home() {
        if (shell.currentScreen !== "DeviceOverview.qml")
            Taps.tapBar(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml", 20000)
    }

    // The gear of the shown screen, then its row `text`, which shows `screen`.
    function gearRow(text, screen) {
        Taps.tapBar(testCase, shell, "settingsButton")
        tryCompare(shell.appSettingsPopup, "opened", true, 10000)
        Taps.tapShown(testCase, shell, text)
        tryCompare(shell, "currentScreen", screen, 20000)
        return shell.shellStack.currentItem
    }

    // The overview row of `name`: the item that holds its state.
    function overviewRow(name) {
        var it = Taps.itemInWindow(shell, name)
        while (it !== null && it.shownWlanState === undefined)
            it = it.parent
        return it
    }

    // The shell's notice says `text`, all of it, over the screen `screen`; its OK closes it.
    function noticeSays(text, screen) {
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true, 60000)
        compare(notice.message, text)
        verify(Taps.itemInWindow(shell, text) !== null, "the notice shows its text")
        compare(shell.currentScreen, screen)
        Taps.tapShown(testCase, shell, "OK")
        tryCompare(notice, "visible", false, 10000)
        compare(shell.currentScreen, screen)
    }

    // "Speichern / Exportieren" of the settings file screen under the name `name`.
    function exportAs(screen, name, beforeOk) {
        Taps.tapShown(testCase, shell, "Speichern / Exportieren\nGeräteeinstellungen")
        tryCompare(screen.exportPopup, "opened", true, 10000)
        mouseClick(screen.nameField)
        tryVerify(function () { return screen.nameField.activeFocus })
        screen.nameField.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < name.length; ++i)
            keyClick(name.charAt(i))
        Taps.tapShownReading(testCase, shell, "Ok", beforeOk === undefined ? function () {} : beforeOk)
    }

    // The polling stands on "Amsel" when the user taps: whatever it reads next, the step
    // is the opened device's.
    function pollingOnAmsel() {
        verify(simHarness.setPollingCursor(lib, 1))
    }

    function filePath(name) {
        var folder = FileRules.importFolder(shell.writeable_path, lib.deviceSettingsFolderName(), AppStyle.isOrvaneApp)
        return String(folder).replace(/^file:\/\//, "") + name + extension
    }

    function initTestCase() {
        simHarness.stopAll()
        var ports = simHarness.start(2)
        compare(ports.length, 2)
        simHarness.setPin(0, "5678")
        // the first output's name tells the devices' settings files apart
        simHarness.setOutput(0, 0, 6, "BIRKE")
        simHarness.setOutput(1, 0, 6, "AMSEL")
        // a feeder on output 2 of "Amsel"
        simHarness.setOutput(1, 1, 5, "Futter")
        AppStyle.language = 0
        AppStyle.ansicht = 0
        shell = testShell.create(true)
        verify(shell !== null)
        lib = shell.controller
        lib.setSettingValue("AppSetting", "Sprache", 0)
        lib.setSettingValue("AppSetting", "Layout", 0)
        tryCompare(shell.shellStack, "depth", 2)
        testShell.removeAllDevices()
        lib.addDeviceToSettings("127.0.0.1", "Birke", "", String(ports[0]), "5678", false, false, "")
        lib.addDeviceToSettings("127.0.0.1", "Amsel", "", String(ports[1]), "1234", false, false, "")
        home()
        Taps.tapBar(testCase, shell, "refreshButton")
        tryVerify(function () { return Taps.deviceRowTakesTaps(shell, "Amsel") }, 60000, "Amsel answered")
        tryVerify(function () { return Taps.deviceRowTakesTaps(shell, "Birke") }, 60000, "Birke answered")

        // the file the loads take: the settings of "Birke", saved from its window
        Taps.openDeviceWindow(testCase, shell, "Birke")
        var screen = gearRow("Einstellungen laden/speichern", "DeviceSettingsLoadSave.qml")
        extension = screen.dateiendung
        exportAs(screen, "vorlage")
        noticeSays("Einstellungen gespeichert als „vorlage" + extension + "“.", "DeviceSettingsLoadSave.qml")
        compare(String(simHarness.readIni(filePath("vorlage"))["AktorName0"]).trim(), "BIRKE")
        home()
        tryVerify(function () { return simHarness.commandsDone(lib) }, 60000, "nothing left to send")
    }

    function cleanupTestCase() {
        simHarness.setWatchdog(lib, 0, 0)
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function cleanup() {
        simHarness.releaseAnswers(1)
        simHarness.setWatchdog(lib, 0, 0)
        var notice = shell.shellItems.storeNoticePopup
        if (notice.visible)
            Taps.tapShown(testCase, shell, "OK")
        // what the alarm screen said of the test mail's answer
        var shown = shell.shellStack.currentItem
        if (shown && shown.notice !== undefined && shown.notice.visible) {
            Taps.tapText(testCase, shell, shown.notice.contentItem, "Ok")
            tryCompare(shown.notice, "visible", false, 10000)
        }
        home()
    }

    // No screen a user reaches gives a command with no device opened; the controller is
    // asked as such a screen would ask it, on the overview: nothing goes out, and the
    // shell's notice says so over the overview.
    function test_noDeviceOpenedIsTold() {
        var birke = changes(0).length
        var amsel = changes(1).length
        lib.on_TestMail_pushButton_clicked()
        verify(!lib.exportDeviceSettingFile("keins", extension))
        noticeSays("Kein Gerät geöffnet: es wurde nichts gesendet und nichts gespeichert.\n"
                   + "Bitte zuerst ein Gerät in der Übersicht öffnen.", "DeviceOverview.qml")
        verify(!simHarness.fileExists(filePath("keins")), "no file was saved")
        compare(changes(0).length, birke)
        compare(changes(1).length, amsel)
    }

    // The device window's feeder pause (held, "Normal pausieren", "Futterautomaten
    // pausieren") of "Amsel", the second device of the list: the pause-length popup stops
    // the polling of the other devices, and the pause reaches "Amsel" alone.
    function test_feederPauseOfTheOpenedDevice() {
        var birke = changes(0).length
        var amsel = changes(1).length
        Taps.openDeviceWindow(testCase, shell, "Amsel")
        var hold = Taps.findNamed(shell.shellStack.currentItem, "feederPauseButton")
        tryVerify(function () { return Taps.shown(hold, null) && hold.enabled }, 20000, "hold button shown")
        verify(hold.width >= Taps.fingerSize && hold.height >= Taps.fingerSize)
        mousePress(hold, hold.width / 2, hold.height / 2)
        tryCompare(shell.pausenzeitPausierenPopup, "opened", true, 10000)
        mouseRelease(hold, hold.width / 2, hold.height / 2)
        Taps.tapShown(testCase, shell, "Normal pausieren (<24h)")
        tryCompare(shell, "currentScreen", "TimeEditorTumbler.qml")
        var editor = shell.shellStack.currentItem
        tryVerify(function () { return editor.loaded === true })
        compare(editor.hours * 3600 + editor.minutes * 60 + editor.seconds, 1800)
        Taps.tapShown(testCase, shell, "Futterautomaten pausieren")
        tryCompare(shell, "currentScreen", "ZentaWindow.qml", 30000)
        // the half-hour pause of output 2
        tryVerify(function () { return changes(1).length > amsel }, 60000, "Amsel received the pause")
        compare(changes(1).slice(amsel), ["$do$17\r$pl$" + String(16777216 + 1800) + "\r$do$$sc$"])
        compare(changes(0).length, birke, "Birke received no change")
    }

    function test_aScreenActsOnTheOpenedDevice_data() {
        var rows = []
        var ways = ["window", "form"]
        var steps = ["write", "action", "export", "import"]
        for (var w = 0; w < ways.length; ++w)
            for (var s = 0; s < steps.length; ++s)
                rows.push({ tag: ways[w] + " " + steps[s], way: ways[w], step: steps[s] }) // qmllint disable type
        return rows
    }

    function test_aScreenActsOnTheOpenedDevice(data) {
        var otherBefore = changes(1).length
        var openedBefore = changes(0).length
        var openedRequests = simHarness.requests(0).length

        // the polling stands on "Amsel", whose answers are held, after "Birke" answered
        simHarness.setWatchdog(lib, 20000, 20000)
        simHarness.holdAnswers(1, true)
        Taps.tapBar(testCase, shell, "refreshButton")
        tryVerify(function () { return simHarness.heldAnswers(1) > 0 }, 30000, "Amsel is asked")
        tryVerify(function () { return Taps.deviceRowTakesTaps(shell, "Birke") }, 30000, "Birke answered")

        // the way in
        if (data.way === "window") {
            Taps.tapShown(testCase, shell, "Birke")
            tryCompare(shell, "currentScreen", "ZentaWindow.qml", 30000)
        } else {
            var row = overviewRow("Birke")
            verify(row !== null, "the row of Birke")
            // the row's gear: the box of its settings icon
            var icon = Taps.findItem(row, function (it) {
                return it.file !== undefined && String(it.file).indexOf("Icon_Einstellungen") >= 0
            })
            verify(icon !== null, "the gear of the row of Birke")
            Taps.tapItem(testCase, shell, icon.parent, "the gear of the row of Birke")
            tryCompare(shell, "currentScreen", "AddDevice.qml", 20000)
        }

        // the step
        var screen = null
        var expected = []
        var name = "fall" + (++fileNumber)
        if (data.step === "write" || data.step === "action") {
            screen = gearRow("Alarm Einstellungen", "DeviceAlarmSettings.qml")
            var button = Taps.findNamed(screen, data.step === "write" ? "delete1" : "testMailButton")
            verify(button !== null, data.step)
            var look = {}
            tryVerify(function () { return Taps.tappable(shell, button, look) }, 30000, data.step + " can be tapped")
            pollingOnAmsel()
            mouseClick(button)
            expected = [data.step === "write" ? deleteFirstMail : testMail]
        } else {
            screen = gearRow("Einstellungen laden/speichern", "DeviceSettingsLoadSave.qml")
            if (data.step === "export") {
                exportAs(screen, name, pollingOnAmsel)
            } else {
                Taps.tapShown(testCase, shell, "Laden / Importieren\nGeräteeinstellungen")
                tryCompare(screen.importPopup, "opened", true, 10000)
                Taps.tapShownReading(testCase, shell, "vorlage" + extension, pollingOnAmsel)
            }
        }
        var shownScreen = shell.currentScreen
        simHarness.releaseAnswers(1)

        if (data.step === "export") {
            noticeSays("Einstellungen gespeichert als „" + name + extension + "“.", shownScreen)
            compare(String(simHarness.readIni(filePath(name))["AktorName0"]).trim(), "BIRKE")
        } else if (data.step === "import") {
            var notice = shell.shellItems.storeNoticePopup
            tryCompare(notice, "opened", true, 120000)
            var loaded = changes(0).length - openedBefore
            verify(loaded > 60, loaded + " writes reached Birke")
            noticeSays("Einstellungen geladen: die Steuerung hat alle " + loaded + " Einstellungen bestätigt.",
                       shownScreen)
        } else {
            tryVerify(function () { return changes(0).length - openedBefore >= 1 }, 60000, "Birke received it")
            // the screen's wait ends with the device's answer
            tryCompare(shell, "busyIndicationMainRunning", false, 60000)
            compare(shell.currentScreen, shownScreen)
        }
        compare(changes(1).length, otherBefore, "Amsel received no change")
        if (expected.length > 0)
            compare(changes(0).slice(openedBefore), expected)
        var requests = simHarness.requests(0).slice(openedRequests)
        for (var i = 0; i < requests.length; ++i)
            verify(requests[i].indexOf("$PW$5678") >= 0, "sent with the PIN of Birke: " + requests[i])
    }
}
