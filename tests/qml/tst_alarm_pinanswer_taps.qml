import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// "Alarm Einstellungen" of the default shell for a controller whose PIN was changed on
// the controller (it answers every request "$PinError$"), by taps in the real shell with
// the real controller and a simulated controller, with the bytes it received counted.
// The refusal is the controller's answer: a refresh ends its wait on it and the notice
// says the PIN (the shell's guard of a wait, its refresh timer, is held: nothing but the
// answer can end the wait, however long a busy machine takes); after a save the
// controller did not answer, the read that follows is refused for the PIN and the PIN is
// said below the save's line. The screen never says that the controller does not
// answer. The texts are the German ones, written out here.
TestCase {
    id: testCase

    name: "AlarmPinAnswerTaps"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null
    property var lib: null
    // every text the alarm screen's notice showed since the case began
    property var said: []

    readonly property string pinLine: "PIN-Fehler"
    readonly property string noAnswer: "Die Steuerung antwortet nicht.\nBitte Verbindung prüfen."
    readonly property string sentUnanswered: "Gesendet, aber nicht bestätigt: die Steuerung antwortet nicht. "
                                             + "Der Befehl wurde vielleicht ausgeführt – bitte den Zustand prüfen, "
                                             + "bevor Sie ihn wiederholen."
    readonly property string stateRead: "$DeviceState$$gs$$sc$"

    function noteSaid(text) {
        said.push(String(text))
    }

    // The control named `name` of the alarm screen, tapped once a press at its middle
    // meets it.
    function tapNamed(screen, name) {
        Taps.tapItem(testCase, shell, Taps.findNamed(screen, name), name)
    }

    function count(entry) {
        return simHarness.commands(0).filter(function (c) { return c === entry }).length
    }

    // Waits until the screen's notice is shown and says `text`, all of it.
    function waitForNotice(screen, text) {
        tryCompare(screen.notice, "message", text, 60000)
        tryCompare(screen.notice, "visible", true, 10000)
    }

    // The device window of "Sim 1", its gear, "Alarm Einstellungen": the alarm screen,
    // its notices watched.
    function openAlarm() {
        Taps.openDeviceWindow(testCase, shell, "Sim 1")
        Taps.tapBar(testCase, shell, "settingsButton")
        tryCompare(shell.appSettingsPopup, "opened", true, 10000)
        Taps.tapShown(testCase, shell, "Alarm Einstellungen")
        tryCompare(shell, "currentScreen", "DeviceAlarmSettings.qml", 20000)
        var screen = shell.shellStack.currentItem
        compare(screen.objectName, "deviceAlarmWindow")
        screen.notice.messageChanged.connect(function () { testCase.noteSaid(screen.notice.message) })
        return screen
    }

    function closeNotice(screen) {
        Taps.tapText(testCase, shell, screen.notice.contentItem, "Ok")
        tryCompare(screen.notice, "visible", false, 10000)
    }

    function neverSaidNoAnswer() {
        for (var i = 0; i < said.length; ++i)
            verify(said[i].indexOf(noAnswer) < 0, "said: " + JSON.stringify(said[i]))
    }

    function initTestCase() {
        simHarness.stopAll()
        AppStyle.language = 0
        shell = testShell.create(true)
        verify(shell !== null)
        lib = shell.controller
        verify(simHarness.holdWaitGuard(lib, true))
        lib.setSettingValue("AppSetting", "Sprache", 0)
        tryCompare(shell.shellStack, "depth", 2)
    }

    function cleanupTestCase() {
        simHarness.holdWaitGuard(lib, false)
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function init() {
        said = []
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
        simHarness.setFaultMode(0, "None")
        shell.homeButtonClicked()
        tryCompare(shell, "currentScreen", "DeviceOverview.qml", 20000)
        testShell.removeAllDevices()
        simHarness.stopAll()
    }

    // The PIN is changed on the controller, and the user taps refresh: the read is
    // refused for the PIN. That answer ends the wait at once: the notice says the PIN and
    // the spinner has stopped, with the shell's guard held (the words come from the
    // answer, not from a wait that ran out). The screen beneath keeps what it showed and
    // takes taps again once the notice is closed.
    function test_refreshRefusedForThePin() {
        var screen = openAlarm()
        simHarness.setPin(0, "4711")
        simHarness.clearRequests(0)
        Taps.tapBar(testCase, shell, "refreshButton")
        waitForNotice(screen, pinLine)
        compare(shell.busyIndicationMainRunning, false)
        verify(count(stateRead) >= 1, "the device was read")
        neverSaidNoAnswer()
        compare(shell.currentScreen, "DeviceAlarmSettings.qml")
        compare(screen.email1Text, "teich@example.org")
        closeNotice(screen)
        compare(Taps.findNamed(screen, "save1").takesTaps, true)
        neverSaidNoAnswer()

        // a second refresh, the PIN still refused: said again, as the refresh's answer
        simHarness.clearRequests(0)
        Taps.tapBar(testCase, shell, "refreshButton")
        waitForNotice(screen, pinLine)
        compare(shell.busyIndicationMainRunning, false)
        verify(count(stateRead) >= 1, "the device was read")
        closeNotice(screen)
        neverSaidNoAnswer()
    }

    // The PIN is changed on the controller and the link is lost as the user saves e-mail
    // 1: the save goes out and is not answered, which is said; the read the controller
    // makes after it is refused for the PIN, which is said below it. The save went out
    // once.
    function test_saveUnansweredThenReadRefusedForThePin() {
        var screen = openAlarm()
        simHarness.setPin(0, "4711")
        simHarness.setFaultMode(0, "NoAnswer")
        simHarness.clearRequests(0)
        tapNamed(screen, "save1")
        var write = "$emas$$e1$teich@example.org$ws$$sc$"
        tryVerify(function () { return count(write) === 1 }, 20000, "e-mail 1 written")
        // the link is back for what follows: the controller's read of the device
        simHarness.setFaultMode(0, "None")
        var both = sentUnanswered + "\n\n" + pinLine
        waitForNotice(screen, both)
        waitForRendering(screen.notice.contentItem)
        grabImage(shell.contentItem).save(screenshotDir + "/alarm_save_unanswered_pin_refused.png")
        compare(shell.busyIndicationMainRunning, false)
        verify(count(stateRead) >= 1, "the device was read after the save")
        compare(count(write), 1)
        neverSaidNoAnswer()
        compare(shell.currentScreen, "DeviceAlarmSettings.qml")
        closeNotice(screen)
        compare(Taps.findNamed(screen, "save1").takesTaps, true)
        compare(count(write), 1)
    }
}
