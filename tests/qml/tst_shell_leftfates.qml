import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// An editor's save, or a device action held on the device window, whose fate comes after
// the user left its screen, in the default shell with the real controller and a
// simulated device: the shell says what became of it, once; a screen still shown says it
// itself, and the shell says nothing.
TestCase {
    id: testCase
    name: "ShellLeftFates"
    when: windowShown

    TestShell { id: testShell }
    SignalSpy { id: fates; signalName: "commandFate" }
    SignalSpy { id: filterData; signalName: "refreshDeviceInfoEinzelnStatus_1" }
    // the overview's record of a device read
    SignalSpy { id: overviewData; signalName: "addDeviceToOverviewList" }

    property var shell: null
    // every text the shell's notice was given, in order
    property var shellSaid: []

    readonly property string write75: "$wrmm$0008000e004b$ws$$sc$"
    // the stop action: code 2, payload 0
    readonly property string stopAction: "$do$2\r$pl$0\r$do$$sc$"

    function init() {
        simHarness.stopAll()
        AppStyle.language = 0
        var ports = simHarness.start(1)
        compare(ports.length, 1)
        simHarness.setRegister(0, 8, (14 << 16) | 60)           // alarm reminder 60 min, cleaning 14 days
        simHarness.setFirmware(0, 180)
        shell = testShell.create(false)
        verify(shell !== null)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        shell.controller.stopReadAllDevices("Sim 1")
        shell.deviceName = "Sim 1"
        shell.deviceIpAddress = "127.0.0.1"
        shell.deviceTypeEnum = OrvaneEnums.DeviceTypeEnum_ZentaV1
        filterData.target = shell.controller
        filterData.clear()
        shell.controller.refreshDeviceState()
        tryVerify(function () { return filterData.count > 0 }, 30000, "the device was read")
        fates.target = shell.controller
        fates.clear()
        shellSaid = []
        var notice = shell.shellItems.storeNoticePopup
        notice.messageChanged.connect(noteNotice)
    }

    function cleanup() {
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function noteNotice() {
        var m = shell.shellItems.storeNoticePopup.message
        if (m !== "")
            shellSaid = shellSaid.concat([m])
    }

    function writes() {
        return simHarness.commands(0).filter(function (c) { return c.indexOf("$wrmm$") === 0 })
    }

    // The alarm reminder's editor, opened from the general settings, its value 75 saved;
    // the device refuses the write, its answer held until the test releases it.
    function saveRefusedLate() {
        var editor = testShell.host("EditorTumbler.qml", {
            popUpAktiv: 5, aktuellesFenster: OrvaneEnums.AppWindow_DeviceInfoWindow,
            radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_AllgemeinAlarmErinnerung })
        tryCompare(editor, "loaded", true, 30000)
        waitForRendering(editor, 5000)
        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$wrmm$", "$ER$")
        simHarness.holdAnswers(0, true, "$wrmm$")
        findChild(editor, "valuePicker").setValue(75)
        Taps.tapIn(testCase, shell, editor, AppStyle.text(AppStyle.str_Speichern))
        tryVerify(function () { return writes().length === 1 }, 30000, "the save went out")
        return editor
    }

    // The shell's back button, tapped while the device holds its answer: `from` is left.
    // The caller releases the answer (soon: the link's idle time ends a job in 4 s).
    function tapBack(from) {
        var back = shell.shellItems.backButton
        verify(Taps.shown(back, null) && back.width >= Taps.fingerSize && back.height >= Taps.fingerSize,
               "the back button is shown at a finger's size")
        compare(fates.count, 0, "the device had not answered yet")
        mouseClick(back)
        tryVerify(function () { return shell.currentScreen !== from }, 30000, from + " was left")
    }

    // A shown text of the screen beneath the notice (the shell's shown screen) that holds
    // `words`, or null.
    function screenSays(words) {
        var screen = shell.shellStack.currentItem
        return Taps.findItem(screen, function (it) {
            return typeof it.text === "string" && it.text.indexOf(words) >= 0 && Taps.shown(it, screen)
        })
    }

    // The shell's notice says `said`, once, the screen beneath says nothing of it, and
    // the device got `sent` once.
    function saidOnceByTheShell(said, sent, prefix) {
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true, 60000)
        tryVerify(function () { return Taps.itemWithText(notice.contentItem, said) !== null }, 30000,
                  "shown: " + JSON.stringify(said) + ", the notice says " + JSON.stringify(notice.message))
        compare(fates.count, 1)
        compare(fates.signalArguments[0][0].fate, "refused")
        var words = said.split("\n").pop()
        var beneath = screenSays(words)
        verify(beneath === null, shell.currentScreen + " beneath the notice says it too: " + JSON.stringify(
                   beneath === null ? "" : beneath.text))
        // the device is read again: nothing more is said of the save
        simHarness.setCannedReply(0, "", "")
        verify(simHarness.setFaultMode(0, "None"))
        filterData.clear()
        overviewData.target = shell.controller
        overviewData.clear()
        shell.controller.refreshDeviceState()
        tryVerify(function () { return filterData.count > 0 || overviewData.count > 0 }, 60000,
                  "the device answered again")
        compare(shellSaid, [said])
        verify(screenSays(words) === null, shell.currentScreen + " beneath the notice says it after the next read")
        compare(simHarness.commands(0).filter(function (c) { return c.indexOf(prefix) === 0 }), [sent])
    }

    // The user goes back before the device answers: the shell says the refusal, once.
    function test_saveRefusedAfterLeaving() {
        saveRefusedLate()
        tapBack("EditorTumbler.qml")
        simHarness.releaseAnswers(0)
        saidOnceByTheShell("Sim 1:\nDie Steuerung hat den Befehl abgelehnt.", write75, "$wrmm$")
        grabImage(shell.contentItem).save(screenshotDir + "/shell_left_editor_save_refused.png")
    }

    // An alarm recipient's save, refused after the user went back from the alarm screen.
    function test_alarmSaveRefusedAfterLeaving() {
        shell.showScreen("ZentaWindow.qml")
        shell.appSettingsPopup.open()
        tryCompare(shell.appSettingsPopup, "opened", true, 30000)
        shell.appSettingsItemClicked(0)
        compare(shell.currentScreen, "DeviceAlarmSettings.qml")
        var screen = shell.shellStack.currentItem
        waitForRendering(screen, 5000)
        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$emas$$e3$", "$ER$")
        simHarness.holdAnswers(0, true, "$emas$")
        screen.email3Text = "x@y.de"
        var save = Taps.findNamed(screen, "save3")
        verify(save !== null && save.width >= Taps.fingerSize && save.height >= Taps.fingerSize, "the row's save")
        mouseClick(save)
        tryVerify(function () { return simHarness.commands(0).some(function (c) { return c.indexOf("$emas$") === 0 }) },
                  30000, "the save went out")
        tapBack("DeviceAlarmSettings.qml")
        simHarness.releaseAnswers(0)
        saidOnceByTheShell("Sim 1:\nDie Steuerung hat den Befehl abgelehnt.", "$emas$$e3$x@y.de$ws$$sc$", "$emas$")
        grabImage(shell.contentItem).save(screenshotDir + "/shell_left_alarm_save_refused.png")
    }

    // The editor still shown says the refusal itself; the shell says nothing.
    function test_saveRefusedWhileShown() {
        var editor = saveRefusedLate()
        simHarness.releaseAnswers(0)
        var protocol = findChild(editor, "protocol")
        tryCompare(protocol, "failed", true, 60000)
        var said = "Die Steuerung hat den Befehl abgelehnt."
        verify(Taps.itemWithText(editor, said) !== null, "the editor says it")
        compare(fates.count, 1)
        simHarness.setCannedReply(0, "", "")
        verify(simHarness.setFaultMode(0, "None"))
        filterData.clear()
        shell.controller.refreshDeviceState()
        tryVerify(function () { return filterData.count > 0 }, 60000, "the device answered again")
        compare(shellSaid, [])
        compare(writes(), [write75])
    }

    // The device window of "Sim 1", its stop button held until the action goes out; the
    // device refuses it, its answer held until the test releases it (before the link's
    // idle time of 4 s ends the job).
    function stopHeldRefusedLate(answer) {
        shell.showScreen("ZentaWindow.qml")
        var screen = shell.shellStack.currentItem
        compare(screen.screenName, "ZentaWindow.qml")
        var stop = Taps.findNamed(screen, "stopButton")
        verify(stop !== null)
        tryVerify(function () { return stop.usable && Taps.shown(stop, null) }, 30000, "the stop button can be held")
        verify(stop.width >= Taps.fingerSize && stop.height >= Taps.fingerSize, "the stop button has a finger's size")
        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$do$2", answer === undefined ? "$ER$" : answer)
        simHarness.holdAnswers(0, true, stopAction)
        mousePress(stop, stop.width / 2, stop.height / 2)
        tryCompare(shell, "delayButtonBorder", 40, 30000)
        mouseRelease(stop, stop.width / 2, stop.height / 2)
        tryVerify(function () { return simHarness.commands(0).indexOf(stopAction) >= 0 }, 30000,
                  "the stop went out")
        return screen
    }

    // The user goes back to the overview before the device answers: the shell says the
    // refusal, once.
    function test_actionRefusedAfterLeaving() {
        stopHeldRefusedLate()
        tapBack("ZentaWindow.qml")
        simHarness.releaseAnswers(0)
        saidOnceByTheShell("Sim 1:\nDie Steuerung hat den Befehl abgelehnt.", stopAction, "$do$")
        grabImage(shell.contentItem).save(screenshotDir + "/shell_left_action_refused.png")
    }

    // The device window still shown says the refusal in its notice; the shell says
    // nothing. "$ROOK$" (a read-only device's answer) is a refusal as well: the window
    // says what the command's fate says.
    function test_actionRefusedWhileShown_data() {
        return [{ tag: "$ER$", answer: "$ER$" }, { tag: "$ROOK$", answer: "$ROOK$" }]
    }
    function test_actionRefusedWhileShown(data) {
        var screen = stopHeldRefusedLate(data.answer)
        simHarness.releaseAnswers(0)
        tryVerify(function () { return fates.count === 1 }, 60000, "the device answered")
        compare(fates.signalArguments[0][0].fate, "refused")
        var said = "Die Steuerung hat den Befehl abgelehnt."
        tryVerify(function () { return Taps.itemWithText(screen, said) !== null }, 30000, "the window says it")
        grabImage(shell.contentItem).save(screenshotDir + "/shell_shown_action_refused.png")
        simHarness.setCannedReply(0, "", "")
        verify(simHarness.setFaultMode(0, "None"))
        filterData.clear()
        shell.controller.refreshDeviceState()
        tryVerify(function () { return filterData.count > 0 }, 60000, "the device answered again")
        compare(shellSaid, [])
        compare(simHarness.commands(0).filter(function (c) { return c.indexOf("$do$") === 0 }), [stopAction])
    }

    // Back to the overview and "Sim 1" opened again before the device answers: the
    // device window shown says the refusal in its notice; the shell says nothing.
    function test_actionRefusedAfterReopening() {
        stopHeldRefusedLate()
        tapBack("ZentaWindow.qml")
        Taps.tapIn(testCase, shell, shell.shellStack.currentItem, "Sim 1")
        tryCompare(shell, "currentScreen", "ZentaWindow.qml", 30000)
        var screen = shell.shellStack.currentItem
        compare(fates.count, 0, "the device had not answered yet")
        simHarness.releaseAnswers(0)
        tryVerify(function () { return fates.count === 1 }, 60000, "the device answered")
        compare(fates.signalArguments[0][0].fate, "refused")
        var said = "Die Steuerung hat den Befehl abgelehnt."
        tryVerify(function () { return Taps.itemWithText(screen, said) !== null }, 30000, "the window says it")
        simHarness.setCannedReply(0, "", "")
        verify(simHarness.setFaultMode(0, "None"))
        filterData.clear()
        shell.controller.refreshDeviceState()
        tryVerify(function () { return filterData.count > 0 }, 60000, "the device answered again")
        compare(shellSaid, [])
        compare(simHarness.commands(0).filter(function (c) { return c.indexOf("$do$") === 0 }), [stopAction])
    }
}
