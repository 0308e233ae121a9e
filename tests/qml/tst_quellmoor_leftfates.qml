import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps
import "glanceclock.js" as GlanceClock

// What the filter line says of a command whose answer comes after the user left its
// screen, of a read the filter refuses on the alarm screen, of a command the filter
// refuses for its PIN and of a command the user's own step dropped, with the real
// controller and a simulated drum filter. Every step is a tap on what the user sees.
// The glance rules' clock is held: how long the strip was read is what the test moves
// it on (glanceclock.js), not the time the machine takes.
TestCase {
    id: testCase

    name: "QuellmoorLeftFates"
    when: windowShown

    QuellmoorTestShell { id: testShell }

    // every fate the controller tells
    SignalSpy { id: fates; signalName: "commandFate" }
    // the filter's data pushed to the screens (after each of its state replies)
    SignalSpy { id: filterData; signalName: "refreshDeviceInfoEinzelnStatus_1" }

    property var shell: null
    property int port: 0
    // every text the shell's command notice was given, in order
    property var shellSaid: []

    function init() {
        GlanceClock.hold()
        simHarness.stopAll()
        AppStyle.language = 0
        shell = testShell.create(false)
        verify(shell !== null)
        shell.requestActivate()
        tryVerify(function() { return shell.active }, 30000)
        var ports = simHarness.start(1, "1234", 1)
        compare(ports.length, 1)
        port = ports[0]
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        shell.startUp()
        compare(shell.currentScreen, "QuellmoorMainWindow.qml")
        fates.target = shell.controller
        fates.clear()
        filterData.target = shell.controller
        filterData.clear()
        shellSaid = []
        // (a shell without the notice fails where the notice is looked for)
        if (shell.commandNoticePopup !== undefined)
            shell.commandNoticePopup.messageChanged.connect(noteShellNotice)
    }

    function cleanup() {
        GlanceClock.release()
        AppStyle.language = 0
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function noteShellNotice() {
        var m = shell.commandNoticePopup.message
        if (m !== "")
            shellSaid = shellSaid.concat([m])
    }

    function screen() {
        return shell.shellStack.currentItem
    }

    function button(label) {
        var item = null
        tryVerify(function() { item = Taps.itemWithText(screen(), label); return item !== null }, 30000,
                  "visible: " + JSON.stringify(label))
        verify(item.width >= Taps.fingerSize && item.height >= Taps.fingerSize,
               label + " has a size a finger can hit")
        return item
    }

    function tap(label) {
        tryVerify(testShell.settled, 30000)
        mouseClick(button(label))
    }

    // one of the headline's buttons ("homeButton": refresh, "backButton": back), tapped
    function tapHeadline(name) {
        tryVerify(testShell.settled, 30000)
        Taps.tapBar(testCase, shell, name)
    }

    function action(code, payload) {
        return "$do$" + code + "\r$pl$" + payload + "\r$do$$sc$"
    }

    function received(prefix) {
        return simHarness.commands(0).filter(function(c) { return c.indexOf(prefix) === 0 })
    }

    // the filter status of "Sim 1", its filter read and answered
    function openStatus() {
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        tap("Sim 1")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        tryCompare(screen(), "waterLevelFilter", "31.0 cm", 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
    }

    function openManualControl() {
        openStatus()
        tap("Filter\nControl")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControlButtons.qml", 30000)
        tryVerify(testShell.settled, 30000)
        var buttons = screen()
        tryVerify(function() { return buttons.actionsAllowed }, 30000, "the filter said it is one")
        return buttons
    }

    function openAlarm() {
        openStatus()
        tap("Alarm\nEinstellungen")
        tryCompare(shell, "currentScreen", "QuellmoorAlarmSettings.qml", 30000)
        tryVerify(testShell.settled, 30000)
        return screen()
    }

    // The shell's command notice shows `text` (drawn, readable), with its OK.
    function shellNoticeShows(text) {
        var notice = shell.commandNoticePopup
        verify(notice !== undefined, "the shell has a notice for commands")
        tryCompare(notice, "opened", true, 60000)
        tryVerify(function() { return Taps.itemWithText(notice.contentItem, text) !== null }, 30000,
                  "shown: " + JSON.stringify(text) + ", the notice says " + JSON.stringify(notice.message))
    }

    function closeShellNotice() {
        var notice = shell.commandNoticePopup
        var ok = Taps.itemWithText(notice.contentItem, "Ok")
        verify(ok !== null && ok.width >= Taps.fingerSize && ok.height >= Taps.fingerSize, "its OK")
        mouseClick(ok)
        tryCompare(notice, "visible", false, 30000)
    }

    // The filter answers a read after all of this: nothing more is said of the command.
    function nothingMoreAfterAnAnswer() {
        verify(simHarness.setFaultMode(0, "None"))
        simHarness.setCannedReply(0, "", "")
        filterData.clear()
        tapHeadline("homeButton")
        tryVerify(function() { return filterData.count > 0 }, 60000, "the filter answered again")
        tryCompare(shell, "busyIndicationMainRunning", false, 60000)
        verify(shell.commandNoticePopup === undefined || !shell.commandNoticePopup.opened)
    }

    // ---- a refused command, the screen left or still shown ----

    function test_pumpRefused_data() {
        return [
            // back on the status screen when the refusal comes: the shell says it, once
            { tag: "screen left", leave: true },
            // still on the manual control: its strip says it, as it always did, and the
            // shell says nothing
            { tag: "screen shown", leave: false }
        ]
    }

    function test_pumpRefused(data) {
        var buttons = openManualControl()
        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$do$", "$ER$")
        simHarness.holdAnswers(0, true, "$do$")     // the refusal comes when the test lets it
        tap("Pump on/off")
        tryVerify(function() { return received("$do$").length === 1 }, 30000, "the command went out")
        if (data.leave) {
            tapHeadline("backButton")
            tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
            verify(fates.count === 0, "the filter had not answered yet")
            simHarness.releaseAnswers(0)
            var said = "Filter Control \u2013 Sim 1\nPump on/off: Befehl vom Filter abgelehnt"
            shellNoticeShows(said)
            grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_left_pump_refused.png")
            closeShellNotice()
            nothingMoreAfterAnAnswer()
            compare(shellSaid, [said])
        } else {
            simHarness.releaseAnswers(0)
            tryCompare(buttons, "notice", "Befehl vom Filter abgelehnt", 60000)
            verify(Taps.itemWithText(buttons, "Befehl vom Filter abgelehnt") !== null)
            nothingMoreAfterAnAnswer()
            compare(shellSaid, [])
            compare(buttons.notice, "Befehl vom Filter abgelehnt")
        }
        // the filter refused the command and got it once
        compare(fates.count, 1)
        compare(fates.signalArguments[0][0].fate, "refused")
        compare(received("$do$"), [action(9, 0)])
    }

    // ---- a command not sent, its screen left at once ----

    // The filter refuses the connection: "Pump on/off" is dropped unsent at once, and the
    // user goes back before the strip's word could be read (or before it came). The
    // shell says it once, naming the command, beside the status screen's own row of the
    // filter that does not answer; the filter never got the command.
    function test_pumpNotSentScreenLeftAtOnce_data() {
        return [
            // the fate came while the manual control was still shown, for an instant
            { tag: "fate before leaving", waitForFate: true },
            // back is tapped as soon as the window takes a tap again
            { tag: "left at once", waitForFate: false }
        ]
    }

    function test_pumpNotSentScreenLeftAtOnce(data) {
        openManualControl()
        simHarness.clearRequests(0)
        verify(simHarness.setFaultMode(0, "Refused"))
        tap("Pump on/off")
        if (data.waitForFate)
            tryCompare(fates, "count", 1, 60000)
        tapHeadline("backButton")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        var said = "Filter Control \u2013 Sim 1\nPump on/off: Filter antwortet nicht: Befehl nicht gesendet"
        shellNoticeShows(said)
        tryCompare(fates, "count", 1, 60000)
        compare(fates.signalArguments[0][0].fate, "notSent")
        grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_left_pump_not_sent.png")
        closeShellNotice()
        compare(shell.currentScreen, "QuellmoorFilterControl.qml")
        nothingMoreAfterAnAnswer()
        compare(shellSaid, [said])
        compare(received("$do$"), [])
    }

    // ---- a fate the strip said, read there or not ----

    // "Pump on/off" meets its fate while the manual control is shown, and the strip says
    // it. A user who read it there for 3 s and goes back is not told it again; one who
    // taps Back as soon as it came (the strip showed it a fraction of a second) is told
    // it once by the shell, naming the command.
    function test_fateOnTheStripThenBack_data() {
        var refused = "Befehl vom Filter abgelehnt"
        var pin = "PIN falsch: der Filter lehnt die gespeicherte PIN ab."
        var unanswered = "Filter antwortet nicht: Befehl gesendet, aber nicht bestätigt – bitte Zustand prüfen,"
                + " bevor Sie ihn wiederholen"
        var head = "Filter Control \u2013 Sim 1\nPump on/off: "
        return [
            { tag: "refused, read 3 s", fault: "refused", strip: refused, readMs: 3000, said: [] },
            { tag: "refused, left at once", fault: "refused", strip: refused, readMs: 0,
              said: [head + "Befehl vom Filter abgelehnt"] },
            { tag: "PIN refused, read 3 s", fault: "pin", strip: pin, readMs: 3000, said: [] },
            { tag: "PIN refused, left at once", fault: "pin", strip: pin, readMs: 0, said: [head + pin] },
            { tag: "sent unanswered, read 3 s", fault: "unanswered", strip: unanswered, readMs: 3000, said: [] }
        ]
    }

    function test_fateOnTheStripThenBack(data) {
        var buttons = openManualControl()
        simHarness.clearRequests(0)
        if (data.fault === "refused") {
            // refused 1.5 s after the tap: the window takes taps again when it comes
            simHarness.setCannedReply(0, "$do$", "$ER$")
            simHarness.setSlowAnswerDelay(0, 1500)
            verify(simHarness.setFaultMode(0, "SlowAnswer"))
        } else if (data.fault === "pin") {
            simHarness.setPin(0, "4711")
            simHarness.setSlowAnswerDelay(0, 1500)
            verify(simHarness.setFaultMode(0, "SlowAnswer"))
        } else {
            // the link goes silent once the command is on the wire
            verify(simHarness.setFaultMode(0, "SilentAfterChange"))
        }
        tap("Pump on/off")
        tryVerify(function() { return received("$do$").length === 1 }, 30000, "the command went out")
        if (data.fault === "unanswered")
            verify(simHarness.setFaultMode(0, "NoAnswer"))
        // the strip says the command's fate once the screen took it (the shell hands it
        // over on its next turn): the filter's refusal of the PIN shows the same words as
        // its answer at once, and a glance read before the screen took the fate was no
        // glance at it
        tryCompare(buttons, "notice", data.strip, 60000)
        tryVerify(function() { return Taps.itemWithText(buttons, data.strip) !== null }, 60000,
                  "the strip says " + JSON.stringify(data.strip) + ", it says " + JSON.stringify(buttons.notice))
        // the user reads the strip, or goes back at once
        GlanceClock.advance(data.readMs)
        tapHeadline("backButton")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        if (data.said.length > 0) {
            shellNoticeShows(data.said[0])
            closeShellNotice()
        }
        if (data.fault === "pin")
            simHarness.setPin(0, "1234")
        nothingMoreAfterAnAnswer()
        compare(shellSaid, data.said)
        compare(received("$do$"), [action(9, 0)])
    }

    // ---- an alarm recipient's save refused after the user went back ----

    function test_alarmSaveRefusedAfterLeaving() {
        var alarm = openAlarm()
        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$emas$$e1$", "$ER$")
        simHarness.holdAnswers(0, true, "$emas$")     // until the user went back
        alarm.email1Text = "x@y.de"
        var save = Taps.findNamed(alarm, "save1")
        verify(save !== null && save.width >= Taps.fingerSize && save.height >= Taps.fingerSize, "the row's save")
        mouseClick(save)
        tryVerify(function() { return received("$emas$").length === 1 }, 30000, "the save went out")
        tapHeadline("backButton")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        verify(fates.count === 0, "the filter had not answered yet")
        simHarness.releaseAnswers(0)
        var said = "Alarm Einstellungen \u2013 Sim 1\nE-Mail 1: Die Steuerung hat den Befehl abgelehnt."
        shellNoticeShows(said)
        grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_left_alarm_save_refused.png")
        closeShellNotice()
        nothingMoreAfterAnAnswer()
        compare(shellSaid, [said])
        compare(received("$emas$"), ["$emas$$e1$x@y.de$ws$$sc$"])
    }

    // ---- the alarm screen's read refused ----

    // The filter refuses the read the refresh asks for ("$ER$" at once): the screen
    // says the filter refused it, in the shown language, not that it does not answer.
    function test_alarmReadRefused_data() {
        return [
            { tag: "German", language: 0, said: "Anfrage vom Filter abgelehnt" },
            { tag: "English", language: 1, said: "The filter refused the request." }
        ]
    }

    function test_alarmReadRefused(data) {
        AppStyle.language = data.language
        var alarm = openAlarm()
        simHarness.setCannedReply(0, "$DeviceState$", "$ER$")
        simHarness.setCannedReply(0, "$DeviceExtraState$", "$ER$")
        tapHeadline("homeButton")
        tryCompare(alarm.notice, "opened", true, 60000)
        tryVerify(function() { return Taps.itemWithText(alarm.notice.contentItem, data.said) !== null }, 30000,
                  "shown: " + JSON.stringify(data.said) + ", the notice says " + JSON.stringify(alarm.notice.message))
        compare(alarm.notice.message, data.said)
        compare(shell.busyIndicationMainRunning, false)
        grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_alarm_read_refused_" + data.language + ".png")
    }

    // ---- a wrong PIN on a filter already identified ----

    // The filter was opened with its PIN; then its PIN changed on the device. A command
    // of the manual control is refused for the PIN ("$PinError$"): the strip says the
    // PIN is wrong; after leaving the screen, so does the shell.
    function test_wrongPinOfAnIdentifiedFilter_data() {
        return [
            { tag: "screen shown", leave: false },
            { tag: "screen left", leave: true }
        ]
    }

    function test_wrongPinOfAnIdentifiedFilter(data) {
        var buttons = openManualControl()
        simHarness.clearRequests(0)
        simHarness.setPin(0, "4711")
        if (data.leave)
            simHarness.holdAnswers(0, true, "$do$")     // until the user went back
        tap("Clean / Reset")
        tryVerify(function() { return received("$do$").length === 1 }, 30000, "the command went out")
        var pinLine = "PIN falsch: der Filter lehnt die gespeicherte PIN ab."
        if (data.leave) {
            tapHeadline("backButton")
            tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
            compare(fates.count, 0, "the filter had not answered yet")
            simHarness.releaseAnswers(0)
            var said = "Filter Control \u2013 Sim 1\nClean / Reset: " + pinLine
            shellNoticeShows(said)
            grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_left_wrong_pin.png")
            compare(shellSaid, [said])
        } else {
            tryCompare(buttons, "notice", pinLine, 60000)
            verify(Taps.itemWithText(buttons, pinLine) !== null)
            verify(Taps.itemWithText(buttons, "Befehl vom Filter abgelehnt") === null)
            grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_filter_control_wrong_pin.png")
            compare(shellSaid, [])
        }
        // the filter carried nothing out: the command was refused for its PIN
        compare(simHarness.actions(0).length, 0)
    }

    // ---- the user's own step empties the queue ----

    // "Clean / Reset" waits for its answer (the filter holds it until the user's steps are
    // done) with "Pump on/off"
    // queued behind it; the user goes back and opens "Filter Info", whose history read
    // empties the queue. The command on the wire keeps its answer: the filter carried it
    // out, and nothing blames the filter for it. The pump command never went out, because
    // of the user's step: the shell says that, naming it, and not that the filter does
    // not answer.
    function test_filterInfoWhileCleanResetWaits() {
        openManualControl()
        simHarness.clearRequests(0)
        simHarness.holdAnswers(0, true, "$do$")
        tap("Clean / Reset")
        tryVerify(function() { return received("$do$").length === 1 }, 30000, "Clean / Reset went out")
        tap("Pump on/off")
        tapHeadline("backButton")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        tap("Filter\nInfo")
        tryCompare(shell, "currentScreen", "QuellmoorHistory.qml", 30000)
        for (var k = 0; k < fates.count; ++k)
            verify(fates.signalArguments[k][0].fate !== "accepted", "the filter had not answered Clean / Reset yet")
        simHarness.releaseAnswers(0)

        var said = "Filter Control \u2013 Sim 1\nPump on/off: Nicht gesendet: durch Ihren letzten Schritt verworfen,"
                + " bevor er an der Reihe war."
        shellNoticeShows(said)
        tryCompare(fates, "count", 2, 30000)
        var byCommand = {}
        for (var i = 0; i < fates.count; ++i)
            byCommand[fates.signalArguments[i][0].id] = fates.signalArguments[i][0]
        var ids = Object.keys(byCommand).map(Number).sort(function(a, b) { return a - b })
        compare(byCommand[ids[0]].fate, "accepted", "Clean / Reset")
        compare(byCommand[ids[0]].cause, "")
        compare(byCommand[ids[1]].fate, "notSent", "Pump on/off")
        compare(byCommand[ids[1]].cause, "userStep")
        // the filter got Clean / Reset once and never the pump command
        compare(received("$do$"), [action(2, 0)])
        grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_left_user_step.png")
        closeShellNotice()
        // one line, of the pump command: nothing of Clean / Reset, no word of the filter not answering
        compare(shellSaid, [said])
        // the history beneath the notice is the screen shown
        compare(shell.currentScreen, "QuellmoorHistory.qml")
        compare(received("$do$"), [action(2, 0)])
    }
}
