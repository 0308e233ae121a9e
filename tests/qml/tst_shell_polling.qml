import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// The overview's polling after the Wi-Fi configuration screen, driven by taps as a user
// does, in the real shell with the real controller and three simulated devices: the gear
// menu's "Send WLAN Settings" pauses the polling; leaving the screen again (Back, Home,
// Back after a send) polls every enabled device again. The texts are the English ones.
TestCase {
    id: testCase

    name: "ShellPolling"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null
    // socket jobs started and not yet ended
    property int jobsRunning: 0

    Connections {
        target: testCase.shell ? testCase.shell.controller : null
        function onStartReadingSignal() { testCase.jobsRunning += 1 }
        function onQmlWorkerDisconnectedSignal() { testCase.jobsRunning = Math.max(0, testCase.jobsRunning - 1) }
    }

    function tr(key) { return AppStyle.text(AppStyle[key]) }

    function tap(button) {
        verify(button.visible && button.enabled && button.opacity > 0)
        verify(button.width >= Taps.fingerSize && button.height >= Taps.fingerSize)
        mouseClick(button)
    }

    function forgetRequests() {
        for (var i = 0; i < simHarness.count(); ++i)
            simHarness.clearRequests(i)
    }

    // Waits until every simulated device was asked for its state since forgetRequests().
    function everyDevicePolled(what) {
        tryVerify(function () {
            for (var i = 0; i < simHarness.count(); ++i)
                if (simHarness.requests(i).length === 0)
                    return false
            return true
        }, 120000, "every device polled " + what)
    }

    // The overview's gear menu, "Send WLAN Settings", tapped in the pause between two
    // cycles (a job that still ran would start the next cycle at its end): the cycle that
    // polled every device since the requests were last forgotten (at the start, or after
    // leaving the form in the test before) has ended.
    function openWlanForm() {
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        tryVerify(function () {
            for (var i = 0; i < simHarness.count(); ++i)
                if (simHarness.requests(i).length === 0)
                    return false
            return testCase.jobsRunning === 0
        }, 120000, "a cycle ended")
        tap(shell.shellItems.settingsButton)
        // the menu's three rows laid out
        tryCompare(shell.appSettingsPopup, "opened", true)
        var rows = Taps.findItem(shell.appSettingsPopup.contentItem, function (it) {
            return it.count !== undefined && it.model !== undefined && it.spacing !== undefined })
        verify(rows !== null)
        tryCompare(rows, "count", 3)
        waitForItemPolished(rows)
        Taps.tapShown(testCase, shell, tr("str_WLANEinstellungen"))
        tryCompare(shell, "currentScreen", "WlanConfig.qml")
        var form = shell.shellStack.currentItem
        tryVerify(function () { return form.ssidField !== undefined })
        return form
    }

    function initTestCase() {
        simHarness.stopAll()
        var ports = simHarness.start(3)
        AppStyle.language = 1
        AppStyle.ansicht = 0
        shell = testShell.create(true)
        verify(shell !== null)
        // the polling starts 2 s (not 15 s) after the start and after each screen that
        // stopped it: every test waits for such a start
        verify(simHarness.setFirstCycleDelay(shell.controller, 2000))
        shell.controller.setSettingValue("AppSetting", "Sprache", 1)
        AppStyle.language = 1
        tryCompare(shell.shellStack, "depth", 2)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        shell.showScreen("overview")
        everyDevicePolled("at the start")
    }

    function cleanupTestCase() {
        testShell.destroyShell()
        simHarness.stopAll()
        AppStyle.language = 0
    }

    function test_backFromWlanForm() {
        openWlanForm()
        tap(shell.shellItems.backButton)
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        forgetRequests()
        everyDevicePolled("after Back")
    }

    function test_homeFromWlanForm() {
        openWlanForm()
        tap(shell.shellItems.homeButton)
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        forgetRequests()
        everyDevicePolled("after Home")
    }

    // A saved network list opened from the form, then Home from there.
    function test_homeFromSavedNetworks() {
        openWlanForm()
        Taps.tapShown(testCase, shell, tr("str_GespeicherteWLANNetze"))
        tryCompare(shell, "currentScreen", "WlanConfig.qml")
        tap(shell.shellItems.homeButton)
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        forgetRequests()
        everyDevicePolled("after Home from the saved networks")
    }

    function test_backAfterSend() {
        var form = openWlanForm()
        mouseClick(form.ssidField)
        form.ssidField.text = "Pond"
        form.passwordField.text = ""
        Taps.tapShown(testCase, shell, tr("str_EinstellungenAnSteuerungUebertragen"))
        tryCompare(form.noticePopup, "opened", true)
        Taps.tapShown(testCase, shell, form.okButtonText)
        tryCompare(form.noticePopup, "visible", false)
        tap(shell.shellItems.backButton)
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        forgetRequests()
        everyDevicePolled("after a send and Back")
    }
}
