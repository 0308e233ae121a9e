import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// The overview polls every enabled device, whatever screen was shown before, driven by
// taps as a user does, in the real shell with the real controller and three simulated
// devices: back from the device window after the device was removed there, and while
// "App Settings" is open over the polling. The texts are the English ones.
TestCase {
    id: testCase

    name: "ShellPollReturn"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null
    property var ports: []
    // socket jobs started and not yet ended
    property int jobsRunning: 0

    readonly property string stateRead: "$DeviceState$$gs$$sc$"

    Connections {
        target: testCase.shell ? testCase.shell.controller : null
        function onStartReadingSignal() { testCase.jobsRunning += 1 }
        function onQmlWorkerDisconnectedSignal() { testCase.jobsRunning = Math.max(0, testCase.jobsRunning - 1) }
    }

    function tr(key) { return AppStyle.text(AppStyle[key]) }

    // The gear menu's row `key`, tapped once the menu's rows are laid out.
    function tapGearRow(key) {
        Taps.tapBarShown(testCase, shell, "settingsButton")
        tryCompare(shell.appSettingsPopup, "opened", true)
        Taps.tapShown(testCase, shell, tr(key))
    }

    function forgetRequests() {
        for (var i = 0; i < simHarness.count(); ++i)
            simHarness.clearRequests(i)
    }

    // State reads simulated device `i` received since its requests were last forgotten.
    function stateReads(i) {
        var n = 0
        var commands = simHarness.commands(i)
        for (var k = 0; k < commands.length; ++k)
            if (commands[k] === stateRead)
                ++n
        return n
    }

    // On the overview, in the pause between two cycles: every device was read since the
    // requests were last forgotten and no job runs.
    function waitForCyclePause(what) {
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        tryVerify(function () {
            for (var i = 0; i < simHarness.count(); ++i)
                if (stateReads(i) === 0)
                    return false
            return testCase.jobsRunning === 0
        }, 120000, "a cycle ended " + what)
    }

    function initTestCase() {
        simHarness.stopAll()
        ports = simHarness.start(3)
        compare(ports.length, 3)
        AppStyle.language = 1
        AppStyle.ansicht = 0
        shell = testShell.create(true)
        verify(shell !== null)
        // the first cycle starts 2 s (not 15 s) after the start
        verify(simHarness.setFirstCycleDelay(shell.controller, 2000))
        shell.controller.setSettingValue("AppSetting", "Sprache", 1)
        shell.controller.setSettingValue("AppSetting", "Layout", 0)
        AppStyle.language = 1
        tryCompare(shell.shellStack, "depth", 2)
    }

    function cleanupTestCase() {
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
        AppStyle.language = 0
    }

    // Each test starts on the overview with the three devices saved, after a whole cycle.
    function init() {
        shell.closeQMLPopUp()
        if (shell.currentScreen !== "DeviceOverview.qml")
            Taps.tapBarShown(testCase, shell, "homeButton")
        if (testShell.savedDeviceNames().length !== ports.length) {
            testShell.removeAllDevices()
            testShell.addSimDevices(ports)
            shell.showScreen("overview")
        }
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        forgetRequests()
        waitForCyclePause("at the start")
    }

    // Gear, "Connection Settings", "Remove device", "Yes" on the device window of the
    // middle device: back on the overview the two others are read again at once (the
    // overview begins a fresh cycle), and the one removed is not asked any more.
    function test_removedFromItsDeviceWindow() {
        tryVerify(function () { return Taps.deviceRowTakesTaps(shell, "Sim 2") }, 60000, "Sim 2 answered")
        Taps.tapShown(testCase, shell, "Sim 2")
        tryCompare(shell, "currentScreen", "ZentaWindow.qml", 20000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        tapGearRow("str_VerbindungsEinstellungen")
        tryCompare(shell, "currentScreen", "AddDevice.qml")
        Taps.tapShown(testCase, shell, tr("str_SteuerungEntfernen"))
        Taps.tapShown(testCase, shell, tr("str_Ja"))
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        compare(testShell.savedDeviceNames(), ["Sim 1", "Sim 3"])
        forgetRequests()
        tryVerify(function () { return stateReads(0) > 0 && stateReads(2) > 0 }, 120000,
                  "both devices left read again")
        grabImage(shell.contentItem).save(screenshotDir + "/poll_after_device_removed.png")
        // and once more, in the next cycle: the overview polls them in turn, not one alone
        forgetRequests()
        tryVerify(function () { return stateReads(0) > 0 && stateReads(2) > 0 }, 120000,
                  "both devices left read in the next cycle")
        compare(simHarness.requests(1), [])
        // every row of the list shows its device reached
        tryVerify(function () { return Taps.deviceRowTakesTaps(shell, "Sim 1")
                                && Taps.deviceRowTakesTaps(shell, "Sim 3") }, 30000, "both rows reached")
    }

    // "App Settings" open over the polling: every device is read in each cycle. Three
    // cycles counted by the last device's reads (each cycle reads the three in list
    // order, and the requests were forgotten in the pause between two cycles, before
    // the taps).
    function test_everyDeviceReadWithAppSettingsOpen() {
        forgetRequests()
        tapGearRow("str_AppEinstellungen")
        tryCompare(shell, "currentScreen", "AppSettings.qml")
        tryVerify(function () { return stateReads(2) >= 3 }, 240000, "three cycles")
        grabImage(shell.contentItem).save(screenshotDir + "/poll_with_app_settings.png")
        var reads = [stateReads(0), stateReads(1), stateReads(2)]
        verify(reads[0] >= 3 && reads[1] >= 3, "reads per device: " + reads)
        compare(shell.currentScreen, "AppSettings.qml")
        // back on the overview the polling goes on as before
        Taps.tapBarShown(testCase, shell, "backButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        forgetRequests()
        waitForCyclePause("after App Settings")
    }
}
