import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.folderlistmodel
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// The device-list popups of the shell (import, export and new list) with the real
// controller, its list files in the test's Documents folder and a simulated device.
TestCase {
    id: testCase

    name: "AppScreensLists"
    when: windowShown

    TestShell { id: testShell }

    // puts a text on the clipboard, as a text copied elsewhere (a single-line field:
    // a line separator stays one)
    TextInput {
        id: clipboardSource
        visible: false
    }

    property var shell: null
    property var lib: null
    property string folder: ""
    property var created: []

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
        }
        return null
    }

    function named(root, name) {
        var it = findItem(root, function (i) { return i.objectName === name })
        verify(it !== null, name)
        return it
    }

    function initTestCase() {
        simHarness.stopAll()
    }

    function init() {
        AppStyle.language = 0
        AppStyle.ansicht = 0
        shell = testShell.create(true)
        verify(shell !== null)
        lib = shell.controller
        tryCompare(shell.shellStack, "depth", 2)
        testShell.removeAllDevices()
        folder = String(shell.writeable_path)
        created = []
    }

    function cleanup() {
        for (var i = 0; i < created.length; ++i)
            simHarness.removeFile(folder + created[i])
        testShell.destroyShell()
        simHarness.stopAll()
        shell = null
        lib = null
    }

    function makeList(name) {
        lib.exportSetting(name)
        created.push(name + ".ini")
        verify(simHarness.fileExists(folder + name + ".ini"), name)
    }

    function openFromSettings(button) {
        shell.appSettingsPopup.open()
        shell.appSettingsItemClicked(0)
        tryCompare(shell, "currentScreen", "AppSettings.qml")
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(named(shell.shellStack.currentItem, button))
    }

    function importPopup() {
        var popup = shell.shellItems.importPopup
        tryCompare(popup, "opened", true)
        tryCompare(popup.files, "status", FolderListModel.Ready)
        return popup
    }

    function listedFiles(popup) {
        var names = []
        for (var i = 0; i < popup.files.count; ++i)
            names.push(popup.files.get(i, "fileName"))
        return names
    }

    function rowOf(popup, fileName) {
        var list = named(popup.contentItem, "listFileList")
        var row = null
        tryVerify(function () {
            row = findItem(list.contentItem, function (it) { return it.fileName === fileName })
            return row !== null
        }, 5000, fileName)
        return row
    }

    function nameField() {
        return named(shell.shellItems.exportPopup.contentItem, "settingsNameTextFieldObject")
    }

    function test_importListsExactlyTheListFiles() {
        verify(simHarness.fileExists(folder + "Default.ini"))
        makeList("alpha")
        verify(simHarness.writeFile(folder + "Beta.INI", "[AppSetting]\n"))
        verify(simHarness.writeFile(folder + "notes.txt", "x"))
        verify(simHarness.makeFolder(folder + "sub.ini"))
        created.push("Beta.INI", "notes.txt")
        openFromSettings("importButton")
        var popup = importPopup()
        compare(shell.popUpAktiv, 4)
        compare(shell.devicesText, "Import")
        // every file of the folder with the extension ".ini" in any case, by name
        // without regard to case; other files and folders not
        var expected = simHarness.fileNames(folder).filter(function (n) { return /\.ini$/i.test(n) })
        expected.sort(function (a, b) { return a.toLowerCase() < b.toLowerCase() ? -1 : 1 })
        verify(expected.indexOf("alpha.ini") >= 0 && expected.indexOf("Beta.INI") >= 0
               && expected.indexOf("Default.ini") >= 0, expected.join())
        tryCompare(popup.files, "count", expected.length)
        compare(listedFiles(popup), expected)
        verify(listedFiles(popup).indexOf("notes.txt") < 0)
        verify(listedFiles(popup).indexOf("sub.ini") < 0)
        compare(named(popup.contentItem, "listFileList").count, expected.length)
    }

    function test_importSwitchesTheList() {
        var ports = simHarness.start(1)
        testShell.addSimDevices(ports)
        makeList("Pond")
        lib.createNewSetting("Empty", ".ini")
        created.push("Empty.ini")
        compare(testShell.savedDeviceNames(), [])
        // the title tap of the device overview opens the import popup
        shell.showScreen("overview")
        shell.titleClicked()
        var popup = importPopup()
        compare(shell.devicesText, "Import")
        compare(shell.recordingOpacity, 0)
        simHarness.clearRequests(0)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(rowOf(popup, "Pond.ini"))
        tryCompare(popup, "visible", false)
        compare(shell.popUpAktiv, 0)
        compare(shell.shellItems.appSettings.listName, "Pond")
        compare(lib.getSettingValueString("AppSetting", "Listname", ""), "Pond")
        compare(testShell.savedDeviceNames(), ["Sim 1"])
        compare(shell.currentScreen, "DeviceOverview.qml")
        // polling restarted on the imported list
        tryVerify(function () { return simHarness.requests(0).length > 0 }, 30000, "device of the list polled")
    }

    function test_capitalExtensionStaysInTheName() {
        makeList("Koi")
        verify(simHarness.renameFile(folder + "Koi.ini", folder + "Koi.INI"))
        created.push("Koi.INI")
        openFromSettings("importButton")
        var popup = importPopup()
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(rowOf(popup, "Koi.INI"))
        tryCompare(popup, "visible", false)
        compare(shell.shellItems.appSettings.listName, "Koi.INI")
    }

    function test_vanishedFileKeepsTheList() {
        makeList("Gone")
        lib.setSettingsListName("Keep")
        shell.shellItems.appSettings.listName = "Keep"
        openFromSettings("importButton")
        var popup = importPopup()
        var row = rowOf(popup, "Gone.ini")
        verify(simHarness.removeFile(folder + "Gone.ini"))
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(row)
        compare(popup.opened, true)
        compare(popup.message, AppStyle.str_ListeNichtLesbar[0])
        verify(named(popup.contentItem, "listRefusal").visible)
        compare(shell.shellItems.appSettings.listName, "Keep")
        compare(lib.getSettingValueString("AppSetting", "Listname", ""), "Keep")
        compare(shell.popUpAktiv, 4)
        // back closes it and leaves the settings screen as it was
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(shell.shellItems.backButton)
        tryCompare(popup, "visible", false)
    }

    function test_nameRefused_data() {
        return [
            { tag: "empty", name: "", key: "str_ListenNameLeer" },
            { tag: "blanks", name: "   ", key: "str_ListenNameLeer" },
            { tag: "slash", name: "a/b", key: "str_ListenNameUngueltig" },
            { tag: "backslash", name: "a\\b", key: "str_ListenNameUngueltig" },
            { tag: "parent", name: "..", key: "str_ListenNameUngueltig" },
            { tag: "dots inside", name: "x..y", key: "str_ListenNameUngueltig" },
            { tag: "control character", name: "a\tb", key: "str_ListenNameUngueltig" }
        ]
    }

    function test_nameRefused(data) {
        shell.shellItems.appSettings.listName = "Keep"
        openFromSettings("exportButton")
        var popup = shell.shellItems.exportPopup
        tryCompare(popup, "opened", true)
        compare(shell.devicesText, "Export")
        nameField().text = data.name
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(named(popup.contentItem, "nameOkButton"))
        compare(popup.opened, true)
        compare(popup.message, AppStyle[data.key][0])
        verify(named(popup.contentItem, "nameRefusal").visible)
        compare(shell.shellItems.appSettings.listName, "Keep")
        compare(shell.popUpAktiv, 4)
        compare(nameField().text, data.name)
    }

    function test_exportWritesTheList() {
        var ports = simHarness.start(1)
        testShell.addSimDevices(ports)
        openFromSettings("exportButton")
        var popup = shell.shellItems.exportPopup
        tryCompare(popup, "opened", true)
        nameField().text = "Garden"
        created.push("Garden.ini")
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(named(popup.contentItem, "nameOkButton"))
        tryCompare(popup, "visible", false)
        verify(simHarness.fileExists(folder + "Garden.ini"))
        verify(simHarness.readFile(folder + "Garden.ini").indexOf("Sim 1") >= 0)
        compare(shell.shellItems.appSettings.listName, "Garden")
        compare(lib.getSettingValueString("AppSetting", "Listname", ""), "Garden")
        compare(testShell.savedDeviceNames(), ["Sim 1"])
        compare(shell.popUpAktiv, 0)
        compare(shell.currentScreen, "DeviceOverview.qml")
        // the field keeps the last name for the next opening
        shell.shellItems.exportPopup.open()
        compare(nameField().text, "Garden")
        shell.shellItems.exportPopup.close()
    }

    function test_newListModeHoldsForOneOpening() {
        var ports = simHarness.start(1)
        testShell.addSimDevices(ports)
        openFromSettings("importButton")
        var popup = importPopup()
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(named(popup.contentItem, "newListButton"))
        var namePopup = shell.shellItems.exportPopup
        tryCompare(namePopup, "opened", true)
        tryCompare(popup, "visible", false)
        compare(shell.neueListeErstellen, 1)
        compare(shell.popUpAktiv, 4)
        // cancel leaves it as back does: the settings screen again, its Export button exports
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(named(namePopup.contentItem, "nameCancelButton"))
        tryCompare(namePopup, "visible", false)
        compare(shell.neueListeErstellen, 0)
        compare(shell.popUpAktiv, 0)
        tryCompare(shell, "currentScreen", "AppSettings.qml")
        compare(shell.devicesText, AppStyle.str_Einstellungen[0])
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(named(shell.shellStack.currentItem, "exportButton"))
        tryCompare(namePopup, "opened", true)
        nameField().text = "Garden2"
        created.push("Garden2.ini")
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(named(namePopup.contentItem, "nameOkButton"))
        tryCompare(namePopup, "visible", false)
        compare(testShell.savedDeviceNames(), ["Sim 1"])
        verify(simHarness.fileExists(folder + "Garden2.ini"))
        // the export says where the list went; the user closes that first
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true)
        compare(notice.message, "Liste gespeichert als „Garden2“.")
        notice.close()
        // and the new-list button with OK starts an empty list
        openFromSettings("importButton")
        popup = importPopup()
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(named(popup.contentItem, "newListButton"))
        tryCompare(namePopup, "opened", true)
        nameField().text = "Fresh"
        created.push("Fresh.ini")
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(named(namePopup.contentItem, "nameOkButton"))
        tryCompare(namePopup, "visible", false)
        compare(shell.neueListeErstellen, 0)
        compare(testShell.savedDeviceNames(), [])
        verify(simHarness.fileExists(folder + "Fresh.ini"))
        compare(shell.shellItems.appSettings.listName, "Fresh")
        compare(shell.currentScreen, "DeviceOverview.qml")
    }

    // The overview's title tap, "Create new list", then cancel: the overview as it was
    // (its title, the gear and the info button, nothing open), the list unchanged. The
    // prompt asks for the new list's name.
    function test_newListAbortKeepsTheOverview() {
        shell.shellItems.appSettings.listName = "Keep"
        shell.showScreen("overview")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        var before = { title: shell.devicesText, settings: shell.settingsButtonOpacity,
                       info: shell.infoButtonOpacity, refresh: shell.refreshButtonOpacity,
                       recording: shell.recordingOpacity, feeders: shell.alleFeederAusButtonOpacity }
        compare([before.settings, before.info], [1, 1])
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(shell.shellItems.titleArea)
        var popup = importPopup()
        compare(shell.devicesText, "Import")
        Taps.tapIn(testCase, shell, popup.contentItem, AppStyle.str_NeueListe[0])
        var namePopup = shell.shellItems.exportPopup
        tryCompare(namePopup, "opened", true)
        verify(Taps.itemWithText(namePopup.contentItem, AppStyle.str_BitteNamenVergebenNeueListe[0]) !== null,
               "the prompt asks for the new list's name")
        verify(Taps.itemWithText(namePopup.contentItem, AppStyle.str_BitteNamenVergebenEinstellungen[0]) === null)
        Taps.tapIn(testCase, shell, namePopup.contentItem, AppStyle.str_Abbrechen[0])
        tryCompare(namePopup, "visible", false)
        verify(!popup.visible)
        compare(shell.currentScreen, "DeviceOverview.qml")
        compare(shell.popUpAktiv, 0)
        compare({ title: shell.devicesText, settings: shell.settingsButtonOpacity,
                  info: shell.infoButtonOpacity, refresh: shell.refreshButtonOpacity,
                  recording: shell.recordingOpacity, feeders: shell.alleFeederAusButtonOpacity }, before)
        compare(shell.shellItems.appSettings.listName, "Keep")
        compare(shell.neueListeErstellen, 0)
        verify(!simHarness.fileExists(folder + ".ini"))
    }

    // Pastes `text` into `field` in place of what it held, as a name copied elsewhere
    // (the characters in question cannot be typed on a keyboard).
    function pasteInto(field, text) {
        clipboardSource.text = text
        clipboardSource.selectAll()
        clipboardSource.copy()
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(field)
        tryCompare(field, "activeFocus", true)
        keySequence(StandardKey.SelectAll)
        keySequence(StandardKey.Paste)
    }

    // A name with a character that shows nothing, turns the text around or breaks the
    // line, pasted into the name prompt of the list export or of "Create new list": OK
    // says why, the prompt stays open with the name, and no list file is written; the
    // list keeps its name and its devices.
    function test_invisibleCharactersNameNoList_data() {
        return [
            { tag: "export, right-to-left override", newList: false, name: "Koi\u202Egpj.exe" },
            { tag: "export, line separator", newList: false, name: "Ko\u2028i" },
            { tag: "export, zero-width space", newList: false, name: "Gar\u200Bden" },
            { tag: "new list, leading byte-order mark", newList: true, name: "\uFEFFGarden" },
            { tag: "new list, zero-width space", newList: true, name: "Gar\u200Bden" },
            { tag: "new list, right-to-left override", newList: true, name: "Koi\u202Egpj.exe" }
        ]
    }
    function test_invisibleCharactersNameNoList(data) {
        testShell.addSimDevices(simHarness.start(1))
        shell.shellItems.appSettings.listName = "Keep"
        var before = simHarness.fileNames(folder)
        if (data.newList) {
            openFromSettings("importButton")
            Taps.tapIn(testCase, shell, importPopup().contentItem, AppStyle.str_NeueListe[0])
        } else {
            openFromSettings("exportButton")
        }
        var namePopup = shell.shellItems.exportPopup
        tryCompare(namePopup, "opened", true)
        compare(shell.neueListeErstellen, data.newList ? 1 : 0)
        pasteInto(nameField(), data.name)
        compare(nameField().text, data.name)
        Taps.tapIn(testCase, shell, namePopup.contentItem, AppStyle.str_Ok[0])
        compare(namePopup.opened, true)
        verify(Taps.itemWithText(namePopup.contentItem, AppStyle.str_NameUnsichtbareZeichen[0]) !== null,
               "the refusal is shown")
        compare(nameField().text, data.name)
        compare(simHarness.fileNames(folder), before)
        compare(shell.shellItems.appSettings.listName, "Keep")
        compare(testShell.savedDeviceNames(), ["Sim 1"])
        Taps.tapIn(testCase, shell, namePopup.contentItem, AppStyle.str_Abbrechen[0])
        tryCompare(namePopup, "visible", false)
    }

    // The popups live as long as the shell: their texts follow the language chosen in
    // the app settings without a restart, refusals included.
    function test_popupsSpeakTheChosenLanguage() {
        shell.appSettingsPopup.open()
        shell.appSettingsItemClicked(0)
        tryCompare(shell, "currentScreen", "AppSettings.qml")
        shell.shellStack.currentItem.selectLanguage(5)
        compare(AppStyle.language, 5)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(named(shell.shellStack.currentItem, "importButton"))
        var popup = importPopup()
        compare(named(popup.contentItem, "newListButton").children[0].text, "Nieuwe lijst maken")
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(named(popup.contentItem, "newListButton"))
        var namePopup = shell.shellItems.exportPopup
        tryCompare(namePopup, "opened", true)
        compare(named(namePopup.contentItem, "nameCancelButton").children[0].text, "Annuleren")
        nameField().text = ""
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(named(namePopup.contentItem, "nameOkButton"))
        compare(namePopup.message, "Voer een naam in.")
        compare(shell.neueListeErstellen, 1)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(shell.shellItems.backButton)
        tryCompare(namePopup, "visible", false)
        compare(shell.neueListeErstellen, 0)
        lib.setSettingValue("AppSetting", "Sprache", 0)
        AppStyle.language = 0
    }
}
