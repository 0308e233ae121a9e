import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// Device lists and device settings files, driven by taps as a user does, in the real shell
// with the real controller and one simulated three-output device: the settings files of a
// device stay listed when the list's name changes only in case ("default" and
// "Default"), an export under the current list's own name in other case asks first,
// and an import the device refuses part-way says that the device refused.
// The texts are the English ones.
TestCase {
    id: testCase

    name: "ShellFileCases"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null
    property var lib: null
    property string listFolder: ""

    function tr(key) { return AppStyle.text(AppStyle[key]) }

    function shows(text) { return Taps.itemInWindow(shell, text) !== null }

    // Types `text` into `field` as over a keyboard, replacing what it held.
    function typeInto(field, text) {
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
        Taps.tapShown(testCase, shell, "OK")
        tryCompare(notice, "visible", false)
    }

    // Imports `file` from the screen's list; the number of writes the import sent.
    function importFile(screen, file) {
        Taps.tapShown(testCase, shell, "Load / Import\ndevice settings")
        tryCompare(screen.importPopup, "opened", true)
        Taps.tapShown(testCase, shell, file)
        tryCompare(screen.progressPopup, "opened", true)
        // how many depends on what the export found read (timer table, sensor details)
        verify(screen.entriesToWrite > 100, screen.entriesToWrite)
        return screen.entriesToWrite
    }

    function cleanup() {
        testShell.destroyShell()
        simHarness.stopAll()
        shell = null
        lib = null
        AppStyle.language = 0
    }

    // A fresh start with the one simulated device in the list, read once.
    function startWithDevice() {
        var ports = simHarness.start(1, "1234", OrvaneEnums.DeviceTypeEnum_VimoV1)
        AppStyle.language = 1
        AppStyle.ansicht = 0
        shell = testShell.create(true)
        verify(shell !== null)
        lib = shell.controller
        lib.setSettingValue("AppSetting", "Sprache", 1)
        AppStyle.language = 1
        tryCompare(shell.shellStack, "depth", 2)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        listFolder = String(shell.writeable_path)
        lib.stopReadAllDevices("Sim 1")
        lib.refreshDeviceState()
        tryVerify(function () { return simHarness.commands(0).length >= 2 }, 60000, "device read")
    }

    // The device window, then its gear menu's "Save/load settings".
    function openSettingsFileScreen() {
        shell.deviceName = "Sim 1"
        shell.deviceTypeEnum = OrvaneEnums.DeviceTypeEnum_VimoV1
        lib.stopReadAllDevices("Sim 1")
        shell.showScreen("ZentaWindow.qml")
        tryCompare(shell, "currentScreen", "ZentaWindow.qml")
        mouseClick(shell.shellItems.settingsButton)
        Taps.tapShown(testCase, shell, "Save/load settings")
        tryCompare(shell, "currentScreen", "DeviceSettingsLoadSave.qml")
        return shell.shellStack.currentItem
    }

    function exportSettings(screen, name) {
        Taps.tapShown(testCase, shell, "Save / Export\ndevice settings")
        tryCompare(screen.exportPopup, "opened", true)
        typeInto(screen.nameField, name)
        Taps.tapShown(testCase, shell, "Ok")
        noticeSays("Settings saved as \"" + name + ".orvaneVimo\".")
    }

    function openAppSettings() {
        mouseClick(shell.shellItems.homeButton)
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        mouseClick(shell.shellItems.settingsButton)
        Taps.tapShown(testCase, shell, "App Settings")
        tryCompare(shell, "currentScreen", "AppSettings.qml")
    }

    // A device's settings files stay listed and loadable when the list becomes the list
    // file "Default.ini" of the list "default" (one name, one folder), and no second
    // folder is made. First: it starts as a first run does.
    function test_1_settingsFilesAfterListSwitch() {
        startWithDevice()
        compare(shell.shellItems.appSettings.listName, "default")
        var screen = openSettingsFileScreen()
        exportSettings(screen, "bk")
        var settings = simHarness.documentsPath() + "/Orvane/Settings/"
        verify(simHarness.fileExists(settings + "default/bk.orvaneVimo"))
        verify(simHarness.fileExists(listFolder + "Default.ini"))

        // the list file "Default.ini" loaded: the list is "Default"
        openAppSettings()
        Taps.tapShown(testCase, shell, "Import")
        tryCompare(shell.shellItems.importPopup, "opened", true)
        Taps.tapShown(testCase, shell, "Default.ini")
        tryCompare(shell.shellItems.importPopup, "visible", false)
        compare(shell.shellItems.appSettings.listName, "Default")

        // the device's import list still shows the file, and it loads
        screen = openSettingsFileScreen()
        var sent = importFile(screen, "bk.orvaneVimo")
        noticeSays("Settings loaded: the device confirmed all " + sent + " settings.")
        // a new export goes to the same folder
        exportSettings(screen, "bk2")
        verify(simHarness.fileExists(settings + "default/bk2.orvaneVimo"))
        compare(simHarness.fileNames(settings + "default"), ["bk.orvaneVimo", "bk2.orvaneVimo"])
        compare(simHarness.fileNames(settings + "Default"), [])
    }

    // The export under the current list's own name in other case asks as any other
    // existing name does; the same name exactly only brings the list's file up to date.
    function test_2_exportUnderOwnNameInOtherCaseAsks() {
        startWithDevice()
        openAppSettings()
        Taps.tapShown(testCase, shell, "Export")
        var popup = shell.shellItems.exportPopup
        tryCompare(popup, "opened", true)
        var field = Taps.findNamed(popup.contentItem, "settingsNameTextFieldObject")
        typeInto(field, "Liste2")
        Taps.tapShown(testCase, shell, "Ok")
        noticeSays("List saved as \"Liste2\".")
        compare(shell.shellItems.appSettings.listName, "Liste2")
        var before = simHarness.readFile(listFolder + "Liste2.ini")

        openAppSettings()
        Taps.tapShown(testCase, shell, "Export")
        tryCompare(popup, "opened", true)
        typeInto(field, "LISTE2")
        Taps.tapShown(testCase, shell, "Ok")
        verify(shows("A list \"LISTE2\" already exists. Overwrite it with the current list? \"Abort\" keeps it."))
        Taps.tapShown(testCase, shell, "Abort")
        tryCompare(popup, "visible", false)
        compare(simHarness.readFile(listFolder + "Liste2.ini"), before)
        compare(shell.shellItems.appSettings.listName, "Liste2")

        // the own name exactly: no question
        openAppSettings()
        Taps.tapShown(testCase, shell, "Export")
        tryCompare(popup, "opened", true)
        typeInto(field, "Liste2")
        Taps.tapShown(testCase, shell, "Ok")
        noticeSays("List saved as \"Liste2\".")
    }

    // The device refuses one of the import's writes ("$ER$"): the result says that the
    // device refused it, not that the connection failed.
    function test_3_importRefusedPartWay() {
        startWithDevice()
        var screen = openSettingsFileScreen()
        exportSettings(screen, "bk")
        // output 1's settings word 1 (register 128)
        simHarness.setCannedReply(0, "$wrmm$0080", "$ER$")
        var sent = importFile(screen, "bk.orvaneVimo")
        noticeSays("Loading not completed: the device refused 1 of " + sent + " settings and confirmed "
                   + (sent - 1) + "; the refused settings were not written.", "settingsfile_import_refused")
    }
}
