import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/settings/SettingsFileRules.js" as FileRules
import "taps.js" as Taps

// A settings file holds only what its device said and carries that device's type, by
// taps in the real shell with the real controller and three simulated controllers, the
// bytes each of them received counted: "Zenta" (a multi-purpose controller), "Ruska" (a
// monitor, another type) and "Stumm", whose extra state (half of what a settings file
// holds) the device refuses, so that it has never been read whole since the start. The
// device window of "Zenta" is opened first each time, then the device of the case by one
// of the ways in (its overview row: the device window; its row's gear: its connection
// form) and, through the gear, "Einstellungen laden/speichern" saves or loads. The texts
// are the German ones, written out here.
TestCase {
    id: testCase

    name: "SettingsFileWays"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null
    property var lib: null
    property int fileNumber: 0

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

    // The gear of the shown screen, then "Einstellungen laden/speichern".
    function settingsFileScreen() {
        Taps.tapBar(testCase, shell, "settingsButton")
        tryCompare(shell.appSettingsPopup, "opened", true, 10000)
        Taps.tapShown(testCase, shell, "Einstellungen laden/speichern")
        tryCompare(shell, "currentScreen", "DeviceSettingsLoadSave.qml", 20000)
        var screen = shell.shellStack.currentItem
        tryVerify(function () { return screen.exportPopup !== undefined && !shell.shellStack.busy })
        return screen
    }

    // The overview row of `name`: the item that holds its state.
    function overviewRow(name) {
        var it = Taps.itemInWindow(shell, name)
        while (it !== null && it.shownWlanState === undefined)
            it = it.parent
        return it
    }

    // The device `name` opened by the way `way`: its device window, or the connection form
    // its row's gear opens.
    function openBy(way, name) {
        home()
        if (way === "window") {
            tryVerify(function () { return Taps.deviceRowTakesTaps(shell, name) }, 60000, name + " takes taps")
            Taps.tapShown(testCase, shell, name)
            tryCompare(shell, "currentScreen", "ZentaWindow.qml", 30000)
            return
        }
        // the row's gear: the box of its settings icon, once the overview shows the row
        var icon = null
        tryVerify(function () {
            var row = overviewRow(name)
            icon = row === null ? null : Taps.findItem(row, function (it) {
                return it.file !== undefined && String(it.file).indexOf("Icon_Einstellungen") >= 0
            })
            return icon !== null
        }, 30000, "the gear of the row of " + name)
        Taps.tapItem(testCase, shell, icon.parent, "the gear of the row of " + name)
        tryCompare(shell, "currentScreen", "AddDevice.qml", 20000)
    }

    // "Speichern / Exportieren" under the name `name`, typed, then "Ok".
    function exportAs(screen, name) {
        Taps.tapShown(testCase, shell, "Speichern / Exportieren\nGeräteeinstellungen")
        tryCompare(screen.exportPopup, "opened", true, 10000)
        mouseClick(screen.nameField)
        tryVerify(function () { return screen.nameField.activeFocus })
        screen.nameField.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < name.length; ++i)
            keyClick(name.charAt(i))
        Taps.tapShown(testCase, shell, "Ok")
    }

    function folder() {
        var url = FileRules.importFolder(shell.writeable_path, lib.deviceSettingsFolderName(), AppStyle.isOrvaneApp)
        return String(url).replace(/^file:\/\//, "")
    }

    // The files of the settings folder whose names begin with `name` and a dot.
    function filesNamed(name) {
        return simHarness.fileNames(folder()).filter(function (f) { return f.indexOf(name + ".") === 0 })
    }

    function noticeSays(text, screen) {
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true, 60000)
        compare(notice.message, text)
        verify(Taps.itemInWindow(shell, text) !== null, "the notice shows its text")
        compare(shell.currentScreen, screen)
        Taps.tapShown(testCase, shell, "OK")
        tryCompare(notice, "visible", false, 10000)
    }

    function initTestCase() {
        simHarness.stopAll()
        var zenta = simHarness.start(1, "1234", 5)
        var ruska = simHarness.start(1, "5678", 4)
        var stumm = simHarness.start(1, "4321", 5)
        compare(zenta.length + ruska.length + stumm.length, 3)
        // the first output's name tells the devices' files apart
        simHarness.setOutput(0, 0, 6, "ZENTA")
        simHarness.setOutput(1, 0, 6, "RUSKA")
        simHarness.setCannedReply(2, "$DeviceExtraState$", "$ER$")
        AppStyle.language = 0
        AppStyle.ansicht = 0
        shell = testShell.create(true)
        verify(shell !== null)
        lib = shell.controller
        lib.setSettingValue("AppSetting", "Sprache", 0)
        lib.setSettingValue("AppSetting", "Layout", 0)
        tryCompare(shell.shellStack, "depth", 2)
        testShell.removeAllDevices()
        lib.addDeviceToSettings("127.0.0.1", "Zenta", "", String(zenta[0]), "1234", false, false, "")
        lib.addDeviceToSettings("127.0.0.1", "Ruska", "", String(ruska[0]), "5678", false, false, "")
        lib.addDeviceToSettings("127.0.0.1", "Stumm", "", String(stumm[0]), "4321", false, false, "")
        home()
        Taps.tapBar(testCase, shell, "refreshButton")
        tryVerify(function () { return Taps.deviceRowTakesTaps(shell, "Zenta") }, 60000, "Zenta answered")
        tryVerify(function () { return Taps.deviceRowTakesTaps(shell, "Ruska") }, 60000, "Ruska answered")
        tryVerify(function () { return Taps.deviceRowTakesTaps(shell, "Stumm") }, 60000, "Stumm answered its state")
        tryVerify(function () {
            return simHarness.commands(2).indexOf("$DeviceExtraState$$gs$$sc$") >= 0
        }, 60000, "Stumm was asked for its extra state")
        // the file the load takes: the settings of "Zenta", saved from its window
        openBy("window", "Zenta")
        var screen = settingsFileScreen()
        exportAs(screen, "vorlage")
        noticeSays("Einstellungen gespeichert als „vorlage.orvaneZenta“.", "DeviceSettingsLoadSave.qml")
        compare(String(simHarness.readIni(folder() + "vorlage.orvaneZenta")["AktorName0"]).trim(), "ZENTA")
        home()
    }

    function cleanupTestCase() {
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function cleanup() {
        var notice = shell.shellItems.storeNoticePopup
        if (notice.visible)
            Taps.tapShown(testCase, shell, "OK")
        home()
    }

    function test_exportByEveryWayIn_data() {
        var rows = []
        var ways = ["window", "form"]
        var devices = [{ name: "Stumm", read: false }, { name: "Ruska", read: true }]
        for (var w = 0; w < ways.length; ++w)
            for (var d = 0; d < devices.length; ++d)
                rows.push({ tag: ways[w] + " " + devices[d].name, way: ways[w], device: devices[d].name, // qmllint disable type
                            read: devices[d].read })
        return rows
    }

    // The export of a device never read whole writes nothing and says so, naming the
    // device; of a device read, the file holds its values and carries its type, whatever
    // device window was opened before. The screen names the device it saves from.
    function test_exportByEveryWayIn(data) {
        openBy("window", "Zenta")
        openBy(data.way, data.device)
        var screen = settingsFileScreen()
        compare(shell.devicesText, data.device, "the title names the device")
        var name = "fall" + (++fileNumber)
        exportAs(screen, name)
        if (!data.read) {
            var said = "„" + data.device + "“ hat noch nicht geantwortet: es wurde nichts gespeichert."
            tryCompare(screen, "exportMessage", said, 10000)
            verify(Taps.itemInWindow(shell, said) !== null, "the popup shows it")
            grabImage(shell.contentItem).save(screenshotDir + "/settings_file_not_read_" + data.way + ".png")
            verify(screen.exportPopup.opened, "the name popup stays open")
            compare(shell.shellItems.storeNoticePopup.visible, false, "nothing said as saved")
            compare(filesNamed(name), [])
            compare(shell.currentScreen, "DeviceSettingsLoadSave.qml")
            Taps.tapShown(testCase, shell, "Abbrechen")
            tryCompare(screen.exportPopup, "visible", false, 10000)
            return
        }
        noticeSays("Einstellungen gespeichert als „" + name + ".orvaneRuska“.", "DeviceSettingsLoadSave.qml")
        compare(filesNamed(name), [name + ".orvaneRuska"])
        compare(String(simHarness.readIni(folder() + name + ".orvaneRuska")["AktorName0"]).trim(), "RUSKA")
    }

    // A file of another type than the opened device's is loaded only when the user says
    // so: the question names both types; "Nein" sends nothing and keeps the list open.
    function test_loadOfAnotherTypeAsksFirst_data() {
        return [{ tag: "window", way: "window" }, { tag: "form", way: "form" }]
    }

    function test_loadOfAnotherTypeAsksFirst(data) {
        openBy("window", "Zenta")
        openBy(data.way, "Ruska")
        var screen = settingsFileScreen()
        var before = [changes(0).length, changes(1).length, changes(2).length]
        var requests = simHarness.requests(1).length
        Taps.tapShown(testCase, shell, "Laden / Importieren\nGeräteeinstellungen")
        tryCompare(screen.importPopup, "opened", true, 10000)
        // every type is offered
        tryVerify(function () { return Taps.itemInWindow(shell, "vorlage.orvaneZenta") !== null }, 10000)
        Taps.tapShown(testCase, shell, "vorlage.orvaneZenta")
        var question = shell.shellItems.replaceFileQuestion
        tryCompare(question, "opened", true, 10000)
        var asked = "Die Datei „vorlage.orvaneZenta“ ist für den Gerätetyp Zenta, „Ruska“ ist vom Typ Ruska.\n"
                    + "Trotzdem laden?"
        compare(findChild(question.contentItem, "replaceQuestionText").text, asked)
        verify(Taps.itemInWindow(shell, asked) !== null, "the question shows its text")
        grabImage(shell.contentItem).save(screenshotDir + "/settings_file_other_type_" + data.way + ".png")
        Taps.tapIn(testCase, shell, question.contentItem, "Nein")
        tryCompare(question, "visible", false, 10000)
        verify(screen.importPopup.opened, "the list stays open")
        compare(screen.progressPopup.visible, false)
        // a poll of the device goes on meanwhile: nothing but reads reaches it
        tryVerify(function () { return simHarness.requests(1).length > requests + 1 }, 60000, "Ruska is read on")
        compare([changes(0).length, changes(1).length, changes(2).length], before, "nothing was sent")
        Taps.tapShown(testCase, shell, "Abbrechen")
        tryCompare(screen.importPopup, "visible", false, 10000)
    }
}
