import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// The filter line's "Alarm Einstellungen" for a filter whose PIN was changed on the
// filter (it answers every request "$PinError$"), by taps in the real filter-line shell
// with the real controller and a simulated drum filter, with the bytes it received
// counted. The refusal is the filter's answer: a refresh ends its wait on it and the
// notice says the PIN while the shell's guards (its refresh timer and its busy limit)
// have not fired; after a save the filter did not answer, the read that follows is
// refused for the PIN and the PIN is said below the save's line; a no-answer note in
// the title goes when the filter answers with a refusal. The texts are the German
// ones, written out here.
TestCase {
    id: testCase

    name: "QuellmoorAlarmPinAnswer"
    when: windowShown

    property var shell: null
    property var lib: null
    // shells taken down stay referenced until deleted (see TestShell.qml, takenDown)
    property var takenDown: []
    // every text the alarm screen's notice showed since the case began
    property var said: []

    readonly property string pinLine: "PIN falsch: der Filter lehnt die gespeicherte PIN ab."
    readonly property string noAnswer: "Die Steuerung antwortet nicht.\nBitte Verbindung prüfen."
    readonly property string noAnswerNote: "Sim 1\nKeine Antwort vom Filter"
    readonly property string sentUnanswered: "Gesendet, aber nicht bestätigt: die Steuerung antwortet nicht. "
                                             + "Der Befehl wurde vielleicht ausgeführt – bitte den Zustand prüfen, "
                                             + "bevor Sie ihn wiederholen."

    // the shell's refresh timer, which ends a wait unanswered
    SignalSpy { id: guard; signalName: "emit_refreshButtonClickSignal" }

    function noteSaid(text) {
        said.push(String(text))
    }

    function savedDevices() {
        var list = []
        var collect = function(device, fw, index, size) { list[index] = device }
        lib.addDeviceToOverviewList.connect(collect)
        lib.setSavedDevicesToList()
        lib.addDeviceToOverviewList.disconnect(collect)
        return list
    }

    function reads() {
        return simHarness.commands(0).filter(function (c) {
            return c.indexOf("$DeviceState$") === 0 || c.indexOf("$DeviceExtraState$") === 0 }).length
    }

    function count(entry) {
        return simHarness.commands(0).filter(function (c) { return c === entry }).length
    }

    // The headline's refresh button (on the left).
    function tapRefresh() {
        Taps.tapBar(testCase, shell, "homeButton")
    }

    function tapNamed(screen, name) {
        Taps.tapItem(testCase, shell, Taps.findNamed(screen, name), name)
    }

    // Waits until the screen's notice is shown and says `text`, all of it.
    function waitForNotice(screen, text) {
        tryCompare(screen.notice, "message", text, 60000)
        tryCompare(screen.notice, "visible", true, 10000)
    }

    function closeNotice(screen) {
        Taps.tapText(testCase, shell, screen.notice.contentItem, "Ok")
        tryCompare(screen.notice, "visible", false, 10000)
    }

    function neverSaidNoAnswer() {
        for (var i = 0; i < said.length; ++i)
            verify(said[i].indexOf(noAnswer) < 0, "said: " + JSON.stringify(said[i]))
    }

    // "Filter Übersicht", the filter "Sim 1" (opened and read), then "Alarm
    // Einstellungen": the alarm screen, its notices watched.
    function openAlarm() {
        Taps.tapShown(testCase, shell, "Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 20000)
        Taps.tapShown(testCase, shell, "Sim 1")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 20000)
        tryCompare(shell.shellStack.currentItem, "waterLevelFilter", "31.0 cm", 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        Taps.tapShown(testCase, shell, "Alarm\nEinstellungen")
        tryCompare(shell, "currentScreen", "QuellmoorAlarmSettings.qml", 20000)
        var screen = shell.shellStack.currentItem
        compare(screen.objectName, "quellmoorAlarmWindow")
        screen.notice.messageChanged.connect(function () { testCase.noteSaid(screen.notice.message) })
        return screen
    }

    function init() {
        said = []
        simHarness.stopAll()
        var component = Qt.createComponent("qrc:/quellmoor/mainQuellmoor.qml")
        verify(component.status === Component.Ready, component.errorString())
        shell = component.createObject(null, { runStartUp: false, visible: true })
        verify(shell !== null)
        lib = shell.controller
        guard.target = lib
        var ports = simHarness.start(1, "1234", 1)
        compare(ports.length, 1)
        var old = savedDevices()
        for (var i = 0; i < old.length; ++i)
            lib.removeDeviceFromSettings(old[i]["devicename"])
        lib.addDeviceToSettings("127.0.0.1", "Sim 1", "", String(ports[0]), "1234", false, false, "")
        shell.startUp()
        tryCompare(shell, "currentScreen", "QuellmoorMainWindow.qml", 20000)
    }

    function cleanup() {
        AppStyle.language = 0
        if (shell) {
            shell.visible = false
            shell.destroy()
            takenDown.push(shell)
            shell = null
        }
        simHarness.stopAll()
    }

    // The PIN is changed on the filter, and the user taps refresh: the read is refused
    // for the PIN. That answer ends the wait at once: the notice says the PIN, the
    // spinner has stopped, and neither of the shell's guards has fired. The screen
    // beneath keeps what it showed.
    function test_refreshRefusedForThePin() {
        var screen = openAlarm()
        simHarness.setPin(0, "4711")
        simHarness.clearRequests(0)
        guard.clear()
        tapRefresh()
        waitForNotice(screen, pinLine)
        compare(guard.count, 0, "the shell's refresh timer fired")
        compare(shell.busyIndicationMainRunning, false)
        verify(reads() >= 1, "the filter was read")
        compare(shell.hauptmenuZeileText, "Sim 1")
        compare(shell.currentScreen, "QuellmoorAlarmSettings.qml")
        compare(screen.email1Text, "teich@example.org")
        closeNotice(screen)
        neverSaidNoAnswer()
    }

    // The filter, known as a drum filter, begins to refuse its saved PIN: after the
    // notice's OK the band in the logo's place says the PIN, and goes on saying it while
    // the filter refuses the next read too; the addresses and the buttons stay as the
    // manual control's buttons stay. The PIN is set back on the filter, and its answer
    // to the next refresh takes the line away: the logo is back.
    function test_pinLineStaysUntilTheNextAnswer() {
        var screen = openAlarm()
        var band = Taps.findNamed(screen, "writesNotice")
        compare(band.visible, false)
        simHarness.setPin(0, "4711")
        tapRefresh()
        waitForNotice(screen, pinLine)
        closeNotice(screen)
        compare(band.text, pinLine)
        verify(Taps.shown(band, null), "the PIN line is shown")
        var bandChanges = Qt.createQmlObject("import QtTest; SignalSpy { signalName: \"textChanged\" }", testCase)
        bandChanges.target = band
        simHarness.clearRequests(0)
        tapRefresh()
        waitForNotice(screen, pinLine)
        verify(reads() >= 1, "the filter was read again")
        closeNotice(screen)
        compare(bandChanges.count, 0, "the PIN line stayed")
        compare(band.text, pinLine)
        compare(screen.email1Text, "teich@example.org")
        compare(Taps.findNamed(screen, "testMailButton").enabled, true)
        compare(Taps.findNamed(screen, "field1").readOnly, false)

        simHarness.setPin(0, "1234")
        tapRefresh()
        tryCompare(band, "text", "", 60000)
        compare(band.visible, false)
        compare(shell.currentScreen, "QuellmoorAlarmSettings.qml")
        bandChanges.destroy()
    }

    // The PIN is changed on the filter and the link is lost as the user saves e-mail 1:
    // the save goes out and is not answered, which is said; the read that follows is
    // refused for the PIN, which is said below it. The save went out once.
    function test_saveUnansweredThenReadRefusedForThePin() {
        var screen = openAlarm()
        simHarness.setPin(0, "4711")
        simHarness.setFaultMode(0, "NoAnswer")
        simHarness.clearRequests(0)
        tapNamed(screen, "save1")
        var write = "$emas$$e1$teich@example.org$ws$$sc$"
        tryVerify(function () { return count(write) === 1 }, 20000, "e-mail 1 written")
        simHarness.setFaultMode(0, "None")
        waitForNotice(screen, "E-Mail 1: " + sentUnanswered + "\n\n" + pinLine)
        compare(shell.busyIndicationMainRunning, false)
        compare(count(write), 1)
        neverSaidNoAnswer()
        closeNotice(screen)
        compare(count(write), 1)
    }

    // The filter gives no answer to a refresh: the title's second line says so under its
    // name, and the screen says it; the user closes that notice.
    function noAnswerNoted() {
        var screen = openAlarm()
        simHarness.setFaultMode(0, "NoAnswer")
        tapRefresh()
        tryCompare(shell, "hauptmenuZeileText", noAnswerNote, 90000)
        waitForNotice(screen, noAnswer)
        closeNotice(screen)
        return screen
    }

    // Then the PIN is changed on the filter, and the filter answers the controller's next
    // read with the refusal: that is an answer, so the note goes at once (the filter's
    // name stays) and the PIN is said.
    function test_pinRefusalReplacesTheNoAnswerNote() {
        var screen = noAnswerNoted()
        simHarness.setPin(0, "4711")
        simHarness.clearRequests(0)
        simHarness.setFaultMode(0, "None")
        waitForNotice(screen, pinLine)
        verify(reads() >= 1, "the filter was read")
        compare(shell.hauptmenuZeileText, "Sim 1")
        compare(shell.busyIndicationMainRunning, false)
        compare(shell.currentScreen, "QuellmoorAlarmSettings.qml")
        closeNotice(screen)
    }

    // Then the filter refuses the read the user's next refresh asks for: that is an
    // answer too, so the note goes and the refusal is said.
    function test_readRefusalReplacesTheNoAnswerNote() {
        var screen = noAnswerNoted()
        simHarness.setCannedReply(0, "$DeviceState$", "$ER$")
        simHarness.setCannedReply(0, "$DeviceExtraState$", "$ER$")
        simHarness.clearRequests(0)
        simHarness.setFaultMode(0, "None")
        tapRefresh()
        waitForNotice(screen, "Anfrage vom Filter abgelehnt")
        verify(reads() >= 1, "the filter was read")
        compare(shell.hauptmenuZeileText, "Sim 1")
        compare(shell.busyIndicationMainRunning, false)
        compare(shell.currentScreen, "QuellmoorAlarmSettings.qml")
        closeNotice(screen)
    }
}
