import QtQuick
import QtQuick.Controls
import QtTest
import "taps.js" as Taps
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle

// What the user is told after saving and loading files, driven by taps as a user does:
// the device settings file screen's export and import (a good import, one the device
// stops answering part-way, one to a device that cannot be reached), the device-list
// name popup over a list that exists (asked first; Abort keeps the file byte for byte),
// the polling of every device after a list export, and why a list file was not loaded.
// The texts are the English ones.
TestCase {
    id: testCase

    name: "ShellFileResults"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null
    property var lib: null
    property string listFolder: ""

    // ---- finding and tapping what the user sees ----

    function findItem(root, test) {
        const todo = [root]
        while (todo.length > 0) {
            const it = todo.shift()
            if (!it)
                continue
            if (test(it))
                return it
            for (var i = 0; i < it.children.length; ++i)
                todo.push(it.children[i])
            // the rows of a list view sit in its content item
            if (it.contentItem !== undefined && it.contentItem !== null && it.contentItem.parent === it)
                todo.push(it.contentItem)
        }
        return null
    }

    // A shown text (visible, with a size a finger can hit, inside the window), searched in
    // the popups first (they cover the screen), then in the window.
    function shownText(text) {
        var test = function (it) {
            if (it.text !== text || !it.visible || it.width < 4 || it.height < 4 || it.opacity === 0)
                return false
            var p = it.mapToItem(null, it.width / 2, it.height / 2)
            return p.x > 0 && p.y > 0 && p.x < shell.width && p.y < shell.height
        }
        // the window's root holds its content and, after it, the popups' layer
        var root = shell.contentItem.parent
        for (var i = root.children.length - 1; i >= 0; --i) {
            var found = findItem(root.children[i], test)
            if (found)
                return found
        }
        return null
    }

    function tapText(text) {
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        var it = null
        tryVerify(function () { it = shownText(text); return it !== null }, 10000, "shown: " + text)
        mouseClick(it)
        return it
    }

    function shows(text) { return shownText(text) !== null }

    // Types `text` into `field` as over a keyboard, replacing what it held.
    function typeInto(field, text) {
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(field)
        tryVerify(function () { return field.activeFocus }, 5000, "field has the focus")
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
        compare(field.text, text)
    }

    // The notice's text, once it shows; its OK closes it.
    function noticeSays(text, shot) {
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true, 120000)
        compare(notice.message, text)
        verify(shows(text), "the notice shows its text")
        if (shot !== undefined)
            grabImage(shell.contentItem).save(screenshotDir + "/" + shot + ".png")
        tapText("OK")
        tryCompare(notice, "visible", false)
    }

    function initTestCase() {
        simHarness.stopAll()
    }

    function cleanup() {
        testShell.destroyShell()
        simHarness.stopAll()
        shell = null
        lib = null
        AppStyle.language = 0
    }

    function startShell(startUp) {
        AppStyle.language = 1
        AppStyle.ansicht = 0
        shell = testShell.create(startUp)
        verify(shell !== null)
        lib = shell.controller
        // the start takes the language of the settings: English
        lib.setSettingValue("AppSetting", "Sprache", 1)
        AppStyle.language = 1
        if (startUp)
            tryCompare(shell.shellStack, "depth", 2)
        testShell.removeAllDevices()
        listFolder = String(shell.writeable_path)
    }

    // ---- the device settings file screen ----

    // The device window of the one simulated three-output device, then its gear menu's
    // "Save/load settings".
    function openSettingsFileScreen() {
        shell.deviceName = "Sim 1"
        shell.deviceTypeEnum = OrvaneEnums.DeviceTypeEnum_VimoV1
        shell.showScreen("ZentaWindow.qml")
        tryCompare(shell, "currentScreen", "ZentaWindow.qml")
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_ZentaWindow)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(shell.shellItems.settingsButton)
        tapText("Save/load settings")
        tryCompare(shell, "currentScreen", "DeviceSettingsLoadSave.qml")
        return shell.shellStack.currentItem
    }

    function importFile(screen, file) {
        tapText("Load / Import\ndevice settings")
        tryCompare(screen.importPopup, "opened", true)
        tapText(file)
        tryCompare(screen.progressPopup, "opened", true)
    }

    function test_settingsFileResults() {
        var ports = simHarness.start(1, "1234", OrvaneEnums.DeviceTypeEnum_VimoV1)
        startShell(false)
        lib.startRefreshTimer(0)
        testShell.addSimDevices(ports)
        lib.stopReadAllDevices("Sim 1")
        lib.refreshDeviceState()
        tryVerify(function () { return simHarness.commands(0).length >= 2 }, 15000, "device read")
        var folder = simHarness.documentsPath() + "/Orvane/Settings/" + shell.shellItems.appSettings.listName + "/"

        var screen = openSettingsFileScreen()
        // the export: ".." names no file, and says so; a good name says where it went
        tapText("Save / Export\ndevice settings")
        tryCompare(screen.exportPopup, "opened", true)
        typeInto(screen.nameField, "..")
        tapText("Ok")
        compare(screen.exportPopup.visible, true)
        verify(shows("The name cannot be \".\" or \"..\"."))
        typeInto(screen.nameField, "bk")
        tapText("Ok")
        noticeSays("Settings saved as \"bk.orvaneVimo\".")
        verify(simHarness.fileExists(folder + "bk.orvaneVimo"))

        // a good import: one sensor, three outputs without timer entries (never read, so
        // never sent): 11 + 3 x (42 - 16) + 22 = 111 writes, each confirmed
        simHarness.clearRequests(0)
        importFile(screen, "bk.orvaneVimo")
        noticeSays("Settings loaded: the device confirmed all 111 settings.")
        compare(screen.progressPopup.visible, false)

        // a backup that holds names the device reported but cannot take back (protocol
        // tokens, an escape sequence): the rest loads, and the notice names the slots
        var text = simHarness.readText(folder + "bk.orvaneVimo")
        text = text.replace(/^SensorName0=.*$/m, "SensorName0=a$OK$").replace(/^AktorName1=.*$/m, "AktorName1=\\x1b[2J")
        verify(simHarness.writeText(folder + "names.orvaneVimo", text))
        simHarness.clearRequests(0)
        importFile(screen, "names.orvaneVimo")
        noticeSays("Settings loaded: the device confirmed all 109 settings.\n\nThese names were not sent, they "
                   + "hold characters the device cannot take; it keeps its names: Sensor 1, Output 2")

        // a device that cannot be reached gets none of them (it refuses new connections,
        // and the one the last import's job may still hold is gone with it)
        verify(simHarness.setFaultMode(0, "Refused"))
        simHarness.closeConnections(0)
        importFile(screen, "bk.orvaneVimo")
        noticeSays("Loading not completed: the device confirmed only 0 of 111 settings; the others "
                   + "were not written. Please check the connection and load again.")
        verify(simHarness.setFaultMode(0, "None"))

        // the device stops answering after 50 writes: the one on its way went out without
        // an answer (the device may have taken it), the rest never reaches it
        var confirmed = 0
        var stopAtFifty = function () {
            confirmed += 1
            if (confirmed === 50)
                simHarness.setFaultMode(0, "NoAnswer")
        }
        lib.okReceived.connect(stopAtFifty)
        simHarness.clearRequests(0)
        importFile(screen, "bk.orvaneVimo")
        noticeSays("Loading not completed: the device confirmed only 50 of 111 settings; 1 sent, but not "
                   + "confirmed (may have been applied); 60 not written. Please check the connection and load again.",
                   "settingsfile_import_unanswered")
        lib.okReceived.disconnect(stopAtFifty)
        compare(confirmed, 50)
        compare(screen.progressPopup.visible, false)

        // and back leads to the device window as before
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(shell.shellItems.backButton)
        tryCompare(shell, "currentScreen", "ZentaWindow.qml")
    }

    // ---- the device-list popups ----

    function openAppSettings() {
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(shell.shellItems.settingsButton)
        tapText("App Settings")
        tryCompare(shell, "currentScreen", "AppSettings.qml")
    }

    function nameField() {
        var popup = shell.shellItems.exportPopup
        tryCompare(popup, "opened", true)
        return findItem(popup.contentItem, function (i) { return i.objectName === "settingsNameTextFieldObject" })
    }

    function listBytes(name) { return simHarness.readFile(listFolder + name) }

    function test_listNameOverAnExistingList() {
        var ports = simHarness.start(2)
        startShell(true)
        testShell.addSimDevices(ports)
        lib.exportSetting("casenames")
        var before = listBytes("casenames.ini")
        verify(before.indexOf("Sim 2") >= 0, before)
        lib.removeDeviceFromSettings("Sim 2")
        compare(testShell.savedDeviceNames(), ["Sim 1"])
        var listName = shell.shellItems.appSettings.listName
        verify(listName.toLowerCase() !== "casenames")

        // the export under the same name in capitals asks first; Abort keeps the file
        openAppSettings()
        tapText("Export")
        typeInto(nameField(), "CASENAMES")
        tapText("Ok")
        verify(shows("A list \"CASENAMES\" already exists. Overwrite it with the current list? \"Abort\" keeps it."))
        compare(shell.shellItems.exportPopup.visible, true)
        tapText("Abort")
        tryCompare(shell.shellItems.exportPopup, "visible", false)
        compare(listBytes("casenames.ini"), before)
        verify(!simHarness.fileExists(listFolder + "CASENAMES.ini"))
        compare(shell.shellItems.appSettings.listName, listName)

        // asked again (Abort returned to the settings screen), Overwrite writes the
        // current list over it, and nothing else stays
        tryCompare(shell, "currentScreen", "AppSettings.qml")
        tapText("Export")
        typeInto(nameField(), "CASENAMES")
        tapText("Ok")
        tapText("Overwrite")
        noticeSays("List saved as \"CASENAMES\".")
        var after = listBytes("casenames.ini")
        verify(after.indexOf("Sim 1") >= 0, after)
        verify(after.indexOf("Sim 2") < 0, after)
        verify(after.indexOf("2\\name") < 0, after)
        verify(!simHarness.fileExists(listFolder + "CASENAMES.ini"))

        // "Create new list" under that name asks too; Abort keeps list and file
        lib.exportSetting("pond")
        var pond = listBytes("pond.ini")
        openAppSettings()
        tapText("Import")
        tapText("Create new list")
        typeInto(nameField(), "pond")
        tapText("Ok")
        verify(shows("A list \"pond\" already exists. Replace it with a new, empty list? Its devices will be lost. \"Abort\" keeps it."))
        tapText("Abort")
        tryCompare(shell.shellItems.exportPopup, "visible", false)
        compare(listBytes("pond.ini"), pond)
        compare(testShell.savedDeviceNames(), ["Sim 1"])
        // typing another name asks anew; the new name is free and starts at once
        tryCompare(shell, "currentScreen", "AppSettings.qml")
        tapText("Import")
        tapText("Create new list")
        typeInto(nameField(), "pond")
        tapText("Ok")
        verify(shows("Overwrite"))
        typeInto(nameField(), "lake")
        verify(!shows("Overwrite"))
        tapText("Ok")
        tryCompare(shell.shellItems.exportPopup, "visible", false)
        compare(testShell.savedDeviceNames(), [])
        compare(listBytes("pond.ini"), pond)
        verify(simHarness.fileExists(listFolder + "lake.ini"))
    }

    // After the list's export the overview polls every enabled device again, not only the
    // first (the next cycle starts on the refresh timer, half a minute later).
    function test_exportKeepsPollingEveryDevice() {
        var ports = simHarness.start(3)
        startShell(true)
        testShell.addSimDevices(ports)
        shell.showScreen("overview")
        tryVerify(function () {
            return simHarness.requests(1).length > 0 && simHarness.requests(2).length > 0
        }, 60000, "every device polled")
        openAppSettings()
        tapText("Export")
        typeInto(nameField(), "Garden")
        tapText("Ok")
        noticeSays("List saved as \"Garden\".")
        compare(shell.currentScreen, "DeviceOverview.qml")
        for (var i = 0; i < 3; ++i)
            simHarness.clearRequests(i)
        tryVerify(function () {
            return simHarness.requests(0).length > 0 && simHarness.requests(1).length > 0
                && simHarness.requests(2).length > 0
        }, 120000, "every device polled after the export")
    }

    function deviceLines(count, name, pin) {
        var text = "[DeviceSettingsArray]\n"
        for (var i = 1; i <= count; ++i) {
            text += i + "\\ipaddress=192.168.1.40\n" + i + "\\name=" + (name || ("D" + i)) + "\n"
                + i + "\\portnummer=30000\n" + i + "\\pin=" + (pin || "1234") + "\n" + i + "\\deviceIsActive=1\n"
        }
        return text + "size=" + count + "\n"
    }

    function test_listImportSaysWhy_data() {
        var huge = "[AppSetting]\nx=" + "y".repeat(1100 * 1024) + "\n"
        return [
            { tag: "too many devices", content: deviceLines(201),
              text: "This list holds more than 200 devices and was not loaded; the current list stays." },
            { tag: "device name", content: deviceLines(1, "A/B"),
              text: "A device name in this list is not allowed (empty, too long, / \\ .. $, control or invisible characters); "
                    + "it was not loaded, the current list stays." },
            { tag: "PIN", content: deviceLines(1, "Koi", "12$4"),
              text: "A device in this list has an address, port or PIN that is not allowed; it was not loaded, "
                    + "the current list stays." },
            { tag: "file size", content: huge,
              text: "This list file is too large and was not loaded; the current list stays." },
            { tag: "no device list", content: "[Other]\nkey=1\n",
              text: "This list no longer exists or cannot be read; the current list stays." }
        ]
    }

    function test_listImportSaysWhy(data) {
        var ports = simHarness.start(1)
        startShell(true)
        testShell.addSimDevices(ports)
        verify(simHarness.writeFile(listFolder + "Other.ini", data.content))
        var listName = shell.shellItems.appSettings.listName
        openAppSettings()
        tapText("Import")
        var popup = shell.shellItems.importPopup
        tryCompare(popup, "opened", true)
        tapText("Other.ini")
        verify(shows(data.text), data.text)
        compare(popup.opened, true)
        compare(testShell.savedDeviceNames(), ["Sim 1"])
        compare(shell.shellItems.appSettings.listName, listName)
        verify(simHarness.removeFile(listFolder + "Other.ini"))
    }
}
