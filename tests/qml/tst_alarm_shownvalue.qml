import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// "Alarm Einstellungen" of the default shell: the user deletes E-Mail 1, the field empties
// on the tap, and the device does not take it (refused, refused for the PIN, or no answer),
// its answer held until the user has stayed or left the screen. Afterwards the field shows
// the address the simulated device still holds, whether the screen stayed shown or was
// opened again, and the user was told once. Real shell, real controller, by taps.
TestCase {
    id: testCase

    name: "AlarmShownValue"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null
    property var lib: null
    // how often the alarm screen's notice came up since the case began
    property int noticesShown: 0

    readonly property string deviceAddress: "teich@example.org"
    readonly property string deleteWrite: "$emas$$e1$$ws$$sc$"

    SignalSpy { id: fates; signalName: "commandFate" }

    function count(entry) {
        return simHarness.commands(0).filter(function (c) { return c === entry }).length
    }

    // (a screen taken down since has no notice)
    function noteShown(screen) {
        if (screen && screen.notice && screen.notice.visible)
            ++noticesShown
    }

    // The device window of "Sim 1", its gear, "Alarm Einstellungen".
    function openAlarm(fromOverview) {
        if (fromOverview)
            Taps.openDeviceWindow(testCase, shell, "Sim 1")
        Taps.tapBar(testCase, shell, "settingsButton")
        tryCompare(shell.appSettingsPopup, "opened", true, 10000)
        Taps.tapShown(testCase, shell, "Alarm Einstellungen")
        tryCompare(shell, "currentScreen", "DeviceAlarmSettings.qml", 20000)
        var screen = shell.shellStack.currentItem
        compare(screen.objectName, "deviceAlarmWindow")
        screen.notice.visibleChanged.connect(function () { testCase.noteShown(screen) })
        return screen
    }

    function initTestCase() {
        simHarness.stopAll()
        AppStyle.language = 0
        shell = testShell.create(true)
        verify(shell !== null)
        lib = shell.controller
        fates.target = lib
        lib.setSettingValue("AppSetting", "Sprache", 0)
        tryCompare(shell.shellStack, "depth", 2)
    }

    function cleanupTestCase() {
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function init() {
        noticesShown = 0
        var ports = simHarness.start(1, "1234", 5)
        compare(ports.length, 1)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        if (shell.currentScreen !== "DeviceOverview.qml")
            Taps.tapBar(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml", 20000)
        tryVerify(function () { return Taps.deviceRowTakesTaps(shell, "Sim 1") }, 60000, "Sim 1 answered")
    }

    function cleanup() {
        simHarness.setCannedReply(0, "", "")
        simHarness.setFaultMode(0, "None")
        if (shell.shellItems.storeNoticePopup.opened)
            shell.shellItems.storeNoticePopup.close()
        shell.homeButtonClicked()
        tryCompare(shell, "currentScreen", "DeviceOverview.qml", 20000)
        testShell.removeAllDevices()
        simHarness.stopAll()
    }

    // the device's answer to the delete ("" none: the link idles out)
    function test_deleteNotTaken_data() {
        return [
            { tag: "refused, stayed", answer: "$ER$", left: false },
            { tag: "refused, left and came back", answer: "$ER$", left: true },
            { tag: "PIN refused, stayed", answer: "$PinError$", left: false },
            { tag: "PIN refused, left and came back", answer: "$PinError$", left: true },
            { tag: "unanswered, stayed", answer: "", left: false },
            { tag: "unanswered, left and came back", answer: "", left: true }
        ]
    }

    function test_deleteNotTaken(data) {
        var screen = openAlarm(true)
        tryCompare(screen, "email1Text", deviceAddress, 20000)
        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$emas$$e1$", data.answer)
        simHarness.holdAnswers(0, true, "$emas$")
        fates.clear()
        Taps.tapItem(testCase, shell, Taps.findNamed(screen, "delete1"), "delete1")
        // emptied on the tap
        compare(screen.email1Text, "")
        tryVerify(function () { return count(deleteWrite) === 1 }, 20000, "the delete went out")
        if (data.left) {
            var back = shell.shellItems.backButton
            mouseClick(back)
            tryVerify(function () { return shell.currentScreen !== "DeviceAlarmSettings.qml" }, 20000, "left")
        }
        compare(fates.count, 0, "the device had not answered yet")
        simHarness.releaseAnswers(0)
        tryCompare(fates, "count", 1, 30000)
        verify(fates.signalArguments[0][0].fate !== "accepted")
        if (data.left) {
            // the shell says it; then the user comes back to the screen
            var told = shell.shellItems.storeNoticePopup
            tryCompare(told, "opened", true, 30000)
            told.close()
            tryCompare(told, "opened", false, 10000)
            screen = openAlarm(false)
        } else {
            tryCompare(screen.notice, "visible", true, 30000)
        }
        // the field shows what the device holds, as its bytes say
        tryCompare(screen, "email1Text", deviceAddress, 20000)
        compare(simHarness.commands(0).filter(function (c) { return c.indexOf("$emas$") === 0 }), [deleteWrite])
        compare(fates.count, 1)
        // told once: by the screen that stayed, or by the shell (the screen opened again
        // says nothing of it)
        compare(noticesShown, data.left ? 0 : 1)
    }
}
