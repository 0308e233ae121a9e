import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// Back over the gear menu, by taps as a user does, in the real shell with the real
// controller and a simulated device: on every screen that shows the gear, Back closes
// the menu and leaves the screen as it was, with its title and its bars (not the device
// list's title and the overview's bottom bar).
TestCase {
    id: testCase

    name: "GearBackTaps"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null
    property var lib: null

    // A button of the bars, tapped once the window takes taps, as soon as it shows at a
    // finger's size.
    function tapBar(name) {
        tryVerify(function () { return Taps.takesTaps(shell) }, 30000, "the window takes taps")
        Taps.tapBarShown(testCase, shell, name)
    }

    // What the user sees of the shell around the screen.
    function look() {
        return {
            screen: shell.currentScreen, title: shell.devicesText,
            info: shell.infoButtonOpacity, refresh: shell.refreshButtonOpacity,
            gear: shell.settingsButtonOpacity, recording: shell.recordingOpacity,
            feeders: shell.alleFeederAusButtonOpacity
        }
    }

    function initTestCase() {
        simHarness.stopAll()
        var ports = simHarness.start(1)
        compare(ports.length, 1)
        AppStyle.language = 0
        AppStyle.ansicht = 0
        shell = testShell.create(true)
        verify(shell !== null)
        lib = shell.controller
        lib.setSettingValue("AppSetting", "Sprache", 0)
        lib.setSettingValue("AppSetting", "Layout", 0)
        tryCompare(shell.shellStack, "depth", 2)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        tapBar("homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
    }

    function cleanupTestCase() {
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    // Each test starts on the overview with nothing open.
    function init() {
        shell.closeQMLPopUp()
        tapBar("homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        tryCompare(shell, "popUpAktiv", 0)
    }

    // The device's row of the overview, tapped: its window, read.
    function openDevice() {
        // the row takes taps once its device has answered (grey and inert until then)
        Taps.openDeviceWindow(testCase, shell, "Sim 1")
    }

    // The device window's (i): its event history, with the first page read.
    function openHistory() {
        openDevice()
        tapBar("appInfoButton")
        tryCompare(shell, "currentScreen", "History.qml")
        tryVerify(function () { return shell.shellStack.currentItem.historyPageModel.count > 0 }, 30000,
                  "history page read")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
    }

    // The device window's name editor, opened by a tap on its title.
    function openNameEditor() {
        openDevice()
        tapBar("titleArea")
        tryCompare(shell, "currentScreen", "TextEditor.qml")
    }

    // `kept`: the screen is the same item afterwards (the device window is built again
    // by its rule, as it was); `next`: where Back leads afterwards.
    function test_backClosesTheGearMenuOnly_data() {
        return [
            { tag: "overview", open: function () {}, kept: true },
            { tag: "device window", open: openDevice, kept: false, next: "DeviceOverview.qml" },
            { tag: "event history", open: openHistory, kept: true, next: "ZentaWindow.qml",
              shot: "gear_back_history" },
            { tag: "name editor of the device window", open: openNameEditor, kept: true,
              next: "ZentaWindow.qml", shot: "gear_back_name_editor" }
        ]
    }

    function test_backClosesTheGearMenuOnly(data) {
        data.open()
        var before = look()
        var code = shell.popUpAktiv
        var screen = shell.shellStack.currentItem
        var rows = screen.historyPageModel !== undefined ? screen.historyPageModel.count : -1
        tapBar("settingsButton")
        tryCompare(shell.appSettingsPopup, "opened", true)
        tapBar("backButton")
        tryCompare(shell.appSettingsPopup, "visible", false)
        compare(shell.popUpAktiv, code)
        compare(JSON.stringify(look()), JSON.stringify(before))
        if (data.kept)
            verify(shell.shellStack.currentItem === screen, "the screen is kept")
        if (rows >= 0)
            compare(screen.historyPageModel.count, rows)   // the same page, not read anew
        // and so drawn, once the bar buttons have faded to it
        var items = shell.shellItems
        tryCompare(items.appInfoButton, "opacity", before.info)
        tryCompare(items.settingsButton, "opacity", before.gear)
        tryCompare(items.recordingButton, "opacity", before.recording)
        tryCompare(items.alleFeederAusButton, "opacity", before.feeders)
        if (data.shot !== undefined)
            grabImage(shell.contentItem).save(screenshotDir + "/" + data.shot + ".png")
        // Back once more leaves the screen by its own rule
        if (data.next !== undefined) {
            tapBar("backButton")
            tryCompare(shell, "currentScreen", data.next)
        }
    }
}
