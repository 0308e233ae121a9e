import QtQuick
import QtTest
import "taps.js" as Taps

// The filter line's shell and its filter status and manual-control screens with the real
// controller and a simulated drum filter: what the screens show of the device, the exact
// commands the device receives for each button, the refill dialog, the held buttons whose
// release never comes, the back and refresh rules as the user meets them, and that every
// screen keeps to the shell's content area.
TestCase {
    id: testCase

    name: "QuellmoorScreens"
    when: windowShown

    QuellmoorTestShell { id: testShell }

    // the end of the controller's socket jobs (every poll job ends with it)
    SignalSpy { id: jobEnds; signalName: "cmdBufferEmpty" }
    // the refill dialog's closes
    SignalSpy { id: refillCloses; signalName: "closed" }

    property var shell: null

    // what the refill dialog says of an entry that is no whole time
    readonly property string refillRefusedWord: "Keine ganze Zeit: mm:ss oder 4 Ziffern, bis 59:59"

    // the device action command of a code and payload, as the device receives it
    function action(code, payload) {
        return "$do$" + code + "\r$pl$" + payload + "\r$do$$sc$"
    }

    function commandsLike(prefix) {
        return simHarness.commands(0).filter(function(c) { return c.indexOf(prefix) === 0 })
    }

    function init() {
        simHarness.stopAll()
        shell = testShell.create(false)
        verify(shell !== null)
        // the keys go to this test's window, not to one of an earlier test
        shell.requestActivate()
        tryVerify(function() { return shell.active }, 5000)
        var ports = simHarness.start(1, "1234", 1)
        compare(ports.length, 1)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        jobEnds.target = shell.controller
        jobEnds.clear()
    }

    function cleanup() {
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function openStatus() {
        var screen = testShell.openFilter("Sim 1")
        verify(screen !== null)
        compare(shell.currentScreen, "QuellmoorFilterControl.qml")
        compare(shell.aktuellesFenster, 20)
        // the filter is read as it opens: its answer ends the busy state
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        tryVerify(testShell.settled, 30000)
        return screen
    }

    function openButtons() {
        var status = openStatus()
        mouseClick(status.buttons.control)
        tryCompare(shell, "currentScreen", "QuellmoorFilterControlButtons.qml")
        var screen = shell.shellStack.currentItem
        compare(shell.aktuellesFenster, 21)
        simHarness.clearRequests(0)
        tryVerify(testShell.settled, 30000)
        return screen
    }

    // ---- filter status ----

    function test_statusShowsTheOpenedFilter() {
        var screen = openStatus()
        // the user asks for fresh values with the headline's left button
        mouseClick(shell.shellItems.homeButton)
        tryCompare(screen, "waterLevelFilter", "31.0 cm", 30000)
        compare(screen.waterLevelTeich, "35.5 cm")
        compare(screen.lastCleaningFilter, "17.05.24 13:40")
        // the prechamber level (34.2 cm) is never shown
        verify([screen.waterLevelFilter, screen.waterLevelTeich, screen.lastCleaningFilter,
                screen.temperaturFilter, screen.lastRefill].indexOf("34.2 cm") < 0)
        // a drum filter without temperature sensor: the row keeps its place, hidden
        compare(shell.deviceIsQuellmoorType, 0)
        compare(screen.temperatureOpacity, 0)
        // a filter with a temperature sensor shows the row
        shell.deviceIsQuellmoorType = 1
        compare(screen.temperatureOpacity, 1)
    }

    function test_filterWithTemperatureSensorShowsIt() {
        var port = simHarness.startTemperatureFilter(2150)
        verify(port > 0)
        shell.controller.addDeviceToSettings("127.0.0.1", "Warm", "", String(port), "1234", false, false, "")
        var screen = testShell.openFilter("Warm")
        mouseClick(shell.shellItems.homeButton)
        // its type arrives with its data: the row shows
        tryCompare(shell, "deviceIsQuellmoorType", 1, 30000)
        compare(shell.deviceTypeEnum, 2)
        compare(screen.temperatureOpacity, 1)
        tryCompare(screen, "temperaturFilter", "21.5 °C", 30000)
        compare(screen.waterLevelFilter, "31.0 cm")
    }

    function test_initialTextsBeforeAnyData() {
        // a saved device never read: the screen shows what the controller sends for it,
        // and the rows it sends nothing for keep their first texts
        shell.deviceName = "Not saved"
        shell.deviceIpAddress = "10.1.1.1"
        shell.showScreen("QuellmoorFilterControl.qml")
        var screen = shell.shellStack.currentItem
        compare(screen.waterLevelFilter, "-- cm")
        compare(screen.lastCleaningFilter, "-- Uhr")
        compare(screen.waterLevelTeich, "-- cm")
        compare(screen.lastRefill, " ")
        compare(screen.lastRefillText, "Letzter Refill")
        compare(screen.temperaturFilter, "-- °C")
    }

    function test_statusIgnoresOtherAddresses() {
        var screen = openStatus()
        screen.actualizeFilterStatus(shell.deviceIpAddress, "12.0 cm", "20.0 cm", "08:00", "--")
        compare(screen.waterLevelFilter, "12.0 cm")
        screen.actualizeFilterStatus("10.9.9.9", "99.0 cm", "99.0 cm", "09:00", "30.0 °C")
        compare(screen.waterLevelFilter, "12.0 cm")
        compare(screen.lastCleaningFilter, "08:00")
        // a second signal for the opened address overwrites every value
        screen.actualizeFilterStatus(shell.deviceIpAddress, "--", "13.5 cm", "10:15", " ")
        compare(screen.waterLevelFilter, "--")
        compare(screen.waterLevelTeich, "13.5 cm")
        compare(screen.lastCleaningFilter, "10:15")
        compare(screen.temperaturFilter, " ")
    }

    function test_statusButtonsLead_data() {
        return [
            { tag: "filter control", button: "control", screen: "QuellmoorFilterControlButtons.qml", window: 21 },
            { tag: "filter info", button: "info", screen: "QuellmoorHistory.qml", window: 27 },
            { tag: "alarm settings", button: "alarm", screen: "QuellmoorAlarmSettings.qml", window: -1 }
        ]
    }

    function test_statusButtonsLead(data) {
        var screen = openStatus()
        mouseClick(screen.buttons[data.button])
        tryCompare(shell, "currentScreen", data.screen)
        if (data.window >= 0)
            compare(shell.aktuellesFenster, data.window)
        // the shown screen replaced the status screen: the stack holds the one screen
        compare(shell.shellStack.depth, 2)
    }

    // ---- manual control: the commands the device receives ----

    function test_clickButtonsSend_data() {
        return [
            { tag: "clean / reset", button: "cleanReset", command: "$do$2\r$pl$0\r$do$$sc$" },
            { tag: "pump on/off", button: "pump", command: "$do$9\r$pl$0\r$do$$sc$" }
        ]
    }

    function test_clickButtonsSend(data) {
        var screen = openButtons()
        mouseClick(screen.buttons[data.button])
        tryVerify(function() { return simHarness.commands(0).indexOf(data.command) >= 0 }, 20000)
        compare(commandsLike("$do$").length, 1)
    }

    // After a filter has been read, a command for the filter opened next (or the same one
    // again) goes out at once, not after the next poll.
    function test_commandAfterAnotherFilterWasRead_data() {
        return [
            { tag: "another filter", first: "Sim 2" },
            { tag: "the same filter", first: "Sim 1" }
        ]
    }

    function test_commandAfterAnotherFilterWasRead(data) {
        var ports = simHarness.start(1, "1234", 1)
        shell.controller.addDeviceToSettings("127.0.0.1", "Sim 2", "", String(ports[0]), "1234", false, false, "")
        var deviceOf = { "Sim 1": 0, "Sim 2": 1 }
        testShell.openFilter(data.first)
        mouseClick(shell.shellItems.homeButton)
        tryVerify(function() { return simHarness.commands(deviceOf[data.first]).length >= 2 }, 30000, "first filter read")
        wait(1000)
        shell.showScreen("QuellmoorMainWindow.qml")
        var screen = openButtons()
        mouseClick(screen.buttons.cleanReset)
        // well before the next poll (30 s)
        tryVerify(function() { return commandsLike("$do$2").length === 1 }, 10000, JSON.stringify(simHarness.commands(0)))
    }

    // A command the device refuses is named on the screen; the next accepted one clears it.
    function test_refusedCommandIsShown() {
        var screen = openButtons()
        simHarness.setCannedReply(0, "$do$", "$ER$")
        mouseClick(screen.buttons.cleanReset)
        tryCompare(screen, "notice", "Befehl vom Filter abgelehnt", 20000)
        simHarness.setCannedReply(0, "", "")
        tryVerify(testShell.settled, 30000)
        mouseClick(screen.buttons.cleanReset)
        tryCompare(screen, "notice", "", 20000)
    }

    function test_heldButtonsSendRunThenStop_data() {
        return [
            { tag: "filter belt", button: "belt", run: "$do$7\r$pl$30\r$do$$sc$", stop: "$do$7\r$pl$0\r$do$$sc$" },
            { tag: "jet pump", button: "jet", run: "$do$8\r$pl$30\r$do$$sc$", stop: "$do$8\r$pl$0\r$do$$sc$" }
        ]
    }

    function test_heldButtonsSendRunThenStop(data) {
        var screen = openButtons()
        var b = screen.buttons[data.button]
        mousePress(b, b.width / 2, b.height / 2)
        mouseRelease(b, b.width / 2, b.height / 2)
        tryVerify(function() { return commandsLike("$do$").length >= 2 }, 20000)
        compare(commandsLike("$do$"), [data.run, data.stop])
    }

    function test_releaseOutsideTheButtonStillStops() {
        var screen = openButtons()
        var b = screen.buttons.belt
        mousePress(b, b.width / 2, b.height / 2)
        mouseMove(b, b.width * 3, -b.height * 2)
        mouseRelease(b, b.width * 3, -b.height * 2)
        tryVerify(function() { return commandsLike("$do$").length >= 2 }, 20000)
        compare(commandsLike("$do$"), [action(7, 30), action(7, 0)])
    }

    // A press whose release never reaches the screen: the stop still goes out, once,
    // when the screen is left, when the window loses the focus or when the press is taken.
    function test_pressWithoutReleaseStillStops_data() {
        return [
            { tag: "back while held", how: "back" },
            { tag: "window inactive", how: "inactive" },
            { tag: "press taken from the button", how: "cancel" }
        ]
    }

    function test_pressWithoutReleaseStillStops(data) {
        var screen = openButtons()
        var b = screen.buttons.jet
        mousePress(b, b.width / 2, b.height / 2)
        tryVerify(function() { return commandsLike("$do$").length >= 1 }, 20000)
        if (data.how === "back") {
            shell.backButtonClicked()
            compare(shell.currentScreen, "QuellmoorFilterControl.qml")
        } else if (data.how === "inactive") {
            screen.stopHeldRuns() // what the window's focus loss calls
        } else {
            b.visible = false // the mouse area loses the press without a release
        }
        tryVerify(function() { return commandsLike("$do$").length >= 2 }, 20000)
        compare(commandsLike("$do$"), [action(8, 30), action(8, 0)])
        if (data.how === "cancel")
            b.visible = true
        // the late release (if it ever comes) sends nothing more
        mouseRelease(shell, shell.width / 2, shell.height / 2)
        wait(300)
        compare(commandsLike("$do$").length, 2, "the stop goes out once")
    }

    // The text flips at the tap; a status from before the command (the controller's
    // record, whose status word lacks the circulation-pump bit) does not turn it back;
    // once the filter has taken the command its status words are shown again.
    function test_pumpTextFlipsAtOnceThenFollowsTheDevice() {
        var screen = openButtons()
        compare(screen.pumpOnOffStatus, "OFF")
        // What the screen shows once it has taken the filter's acceptance, before anything
        // else runs (the read after the command may answer soon after it). The
        // controller's okReceived would not do: the screen takes the fate a turn of the
        // event loop after it, and a state reply says okReceived too.
        var afterFate = null
        var onAsked = function() {
            if (afterFate !== null || screen.pumpAsked)
                return
            shell.controller.emit_refreshFilterScreenData("Sim 1")
            afterFate = screen.pumpOnOffStatus
        }
        screen.pumpAskedChanged.connect(onAsked)
        mouseClick(screen.buttons.pump)
        compare(screen.pumpOnOffStatus, "ON")
        shell.controller.emit_refreshFilterScreenData("Sim 1")
        compare(screen.pumpOnOffStatus, "ON")
        tryVerify(function() { return afterFate !== null }, 20000, "the filter took the command")
        screen.pumpAskedChanged.disconnect(onAsked)
        compare(simHarness.actions(0).length, 1, "the filter got the command once")
        // the record's status word, from before the command, is the device's word again
        compare(afterFate, "OFF")
        // the filter's next state reply: its pump runs
        mouseClick(shell.shellItems.homeButton)
        tryCompare(screen, "pumpOnOffStatus", "ON", 20000)
        compare(simHarness.kvtStatus(0) & 0x100, 0x100)
    }

    // The link is lost just after "Pump on/off" went out: the filter switches its pump
    // and then says nothing for a while. The line says that the command was sent but not
    // confirmed (not that it was not sent), the pump keeps showing what was asked for
    // until the filter's next state reply, and that reply (pump on) is shown. The
    // command is not sent again. The tap comes while the polling's read is on its way:
    // the answer to that read (pump off, from before the command) does not turn it back.
    function test_pumpToggleToSilentFilterIsSaidAsSentUnanswered() {
        var screen = openButtons()
        compare(screen.pumpOnOffStatus, "OFF")
        var shown = []
        var record = function() { shown.push(screen.pumpOnOffStatus) }
        screen.pumpOnOffStatusChanged.connect(record)
        simHarness.setSilence(0, 9000)
        verify(simHarness.setFaultMode(0, "SilentAfterChange"))
        // the polling reads the filter (as its timer does), whose answer takes 1.5 s
        simHarness.setReplyChunks(0, 2, 1500)
        shell.controller.refreshDeviceState()
        tryVerify(function() { return simHarness.commands(0).length > 0 }, 5000, "the read is on its way")
        mouseClick(screen.buttons.pump)
        compare(screen.pumpOnOffStatus, "ON")
        var said = "Filter antwortet nicht: Befehl gesendet, aber nicht bestätigt – bitte Zustand prüfen, "
                + "bevor Sie ihn wiederholen"
        tryCompare(screen, "notice", said, 30000)
        verify(Taps.itemWithText(screen, said) !== null)
        verify(Taps.itemWithText(screen, "Filter antwortet nicht: Befehl nicht gesendet") === null)
        // the filter got the command once, after the read, and carried it out (its pump runs)
        compare(commandsLike("$do$"), [action(9, 0)])
        verify(simHarness.commands(0).indexOf("$DeviceState$$gs$$sc$") < simHarness.commands(0).indexOf(action(9, 0)),
               JSON.stringify(simHarness.commands(0)))
        compare(simHarness.kvtStatus(0) & 0x100, 0x100)
        // while the filter is silent the pump does not jump back to OFF
        verify(simHarness.isSilent(0))
        compare(screen.pumpOnOffStatus, "ON")
        // the filter answers again: its state reply is shown (pump on)
        tryVerify(function() { return !simHarness.isSilent(0) }, 30000)
        verify(simHarness.setFaultMode(0, "None"))
        mouseClick(shell.shellItems.homeButton)
        tryVerify(function() { return screen.notice === "" }, 30000, "the filter's answer is shown")
        compare(screen.pumpOnOffStatus, "ON")
        screen.pumpOnOffStatusChanged.disconnect(record)
        verify(shown.indexOf("OFF") < 0, JSON.stringify(shown))
        compare(commandsLike("$do$"), [action(9, 0)])
    }

    // ---- refill dialog ----

    function typeRefill(screen, text) {
        mouseClick(screen.buttons.refill)
        tryCompare(screen.refillDialog, "opened", true)
        var field = screen.refillField
        tryVerify(function() { return field.activeFocus }, 2000, "the field takes the keys")
        // the dialog opens with the whole text selected
        compare(field.selectedText, field.text)
        keyClick(Qt.Key_Backspace)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
        return field
    }

    function okButton(screen) {
        return screen.refillButton(0x00000400) // Dialog.Ok
    }

    function test_refillOkSends_data() {
        return [
            { tag: "1:5", text: "1:5", payload: 65 },
            { tag: "00:00", text: "00:00", payload: 0 },
            { tag: "0", text: "0", payload: 0 },
            { tag: "empty", text: "", payload: 0 },
            { tag: "59:59", text: "59:59", payload: 3599 },
            { tag: "minutes and colon", text: "5:", payload: 300 }
        ]
    }

    function test_refillOkSends(data) {
        var screen = openButtons()
        var field = typeRefill(screen, data.text)
        compare(field.text, data.text)
        mouseClick(okButton(screen))
        tryVerify(function() { return commandsLike("$do$").length >= 1 }, 20000)
        compare(commandsLike("$do$"), [action(4, data.payload)])
        tryCompare(screen.refillDialog, "visible", false)
    }

    // Typed into the field as a user types it and OK tapped: what goes out is the time the
    // user meant (four digits read as mm:ss), or nothing goes out and the dialog says why;
    // nothing typed is dropped from the field. OK tapped twice as a person confirming
    // quickly does (`second`: the second tap that far to the right, 150 ms after the
    // first): the refused entry keeps the dialog where it is, with its word, and the
    // second tap acts on nothing new (the dialog is never closed by it).
    function test_refillTypedTimes_data() {
        return [
            { tag: "four digits as mm:ss", typed: "0130", payload: 90 },
            { tag: "mm:ss", typed: "01:30", payload: 90 },
            { tag: "four digits, 59:59", typed: "5959", payload: 3599 },
            { tag: "three digits", typed: "130", payload: -1 },
            { tag: "123", typed: "123", payload: -1 },
            { tag: "60 seconds", typed: "60", payload: -1 },
            { tag: "1:60", typed: "1:60", payload: -1 },
            { tag: "four digits, 60 seconds", typed: "0160", payload: -1 },
            { tag: "a letter", typed: "a1", payload: -1 },
            { tag: "a digit after mm:ss", typed: "01:305", payload: -1 },
            { tag: "123, double tap, 48 px", typed: "123", payload: -1, second: 48 },
            { tag: "123, double tap, 85 px", typed: "123", payload: -1, second: 85 }
        ]
    }

    function test_refillTypedTimes(data) {
        var screen = openButtons()
        Taps.tapText(testCase, shell, screen, "Water Refill")
        tryCompare(screen.refillDialog, "opened", true)
        var field = screen.refillField
        tryVerify(function() { return field.activeFocus }, 2000, "the field takes the keys")
        // the last duration is selected: the first key replaces it
        for (var i = 0; i < data.typed.length; ++i)
            keyClick(data.typed.charAt(i))
        compare(field.text, data.typed, "the field holds what was typed")
        var ok = Taps.itemWithText(screen.refillDialog.footer, "OK")
        var okAt = ok.mapToItem(null, 0, 0)
        refillCloses.target = screen.refillDialog
        refillCloses.clear()
        if (data.second === undefined) {
            Taps.tapText(testCase, shell, screen.refillDialog.footer, "OK")
        } else {
            verify(ok.width >= Taps.fingerSize && ok.height >= Taps.fingerSize, "a finger's size")
            tryVerify(testShell.settled, 30000)
            var spot = ok.mapToItem(null, ok.width / 2, ok.height / 2)
            verify(spot.x + data.second < shell.width, "the second tap lies in the window")
            mouseClick(shell, spot.x, spot.y)
            wait(150)
            mouseClick(shell, spot.x + data.second, spot.y)
            tryVerify(testShell.settled, 30000)
            compare(refillCloses.count, 0, "the dialog was closed")
        }
        if (data.payload >= 0) {
            tryVerify(function() { return commandsLike("$do$").length >= 1 }, 20000)
            compare(commandsLike("$do$"), [action(4, data.payload)])
            tryCompare(screen.refillDialog, "visible", false)
            return
        }
        // refused: the dialog stays with the word, the text and its buttons where they were
        tryVerify(function() {
            return screen.refillDialog.opened
                && Taps.itemWithText(screen.refillDialog.contentItem, refillRefusedWord) !== null
        }, 20000, "the dialog says why nothing went out")
        compare(field.text, data.typed)
        var okNow = Taps.itemWithText(screen.refillDialog.footer, "OK").mapToItem(null, 0, 0)
        compare(okNow.x, okAt.x)
        compare(okNow.y, okAt.y)
        // the word goes with the next key
        keyClick(Qt.Key_Backspace)
        tryVerify(function() {
            return Taps.itemWithText(screen.refillDialog.contentItem, refillRefusedWord) === null
        }, 2000, "the word goes once the entry changes")
        // nothing went out: the stop tapped next is the only command the filter receives
        Taps.tapText(testCase, shell, screen.refillDialog.footer, "Abbrechen")
        tryCompare(screen.refillDialog, "visible", false)
        Taps.tapText(testCase, shell, screen, "Clean / Reset")
        tryVerify(function() { return commandsLike("$do$").length >= 1 }, 20000)
        compare(commandsLike("$do$"), [action(2, 0)])
    }

    function test_refillEnterSends() {
        var screen = openButtons()
        typeRefill(screen, "1:5")
        keyClick(Qt.Key_Return)
        tryVerify(function() { return commandsLike("$do$").length >= 1 }, 20000)
        compare(commandsLike("$do$"), [action(4, 65)])
        tryCompare(screen.refillDialog, "visible", false)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        // opened again it shows the last duration, wholly selected
        mouseClick(screen.buttons.refill)
        tryCompare(screen.refillDialog, "opened", true)
        compare(screen.refillField.text, "1:5")
        compare(screen.refillField.selectedText, "1:5")
    }

    function test_refillNotSentWithoutOk_data() {
        return [
            { tag: "cancel", how: "cancel" },
            { tag: "focus taken by another control", how: "focus" },
            { tag: "enter with a partial text", how: "partial" }
        ]
    }

    function test_refillNotSentWithoutOk(data) {
        var screen = openButtons()
        typeRefill(screen, data.how === "partial" ? "013" : "2:30")
        if (data.how === "cancel") {
            mouseClick(screen.refillButton(0x00400000)) // Dialog.Cancel
            tryCompare(screen.refillDialog, "visible", false)
        } else if (data.how === "focus") {
            screen.forceActiveFocus()
            verify(!screen.refillField.activeFocus)
            mouseClick(screen.buttons.cleanReset)
        } else {
            keyClick(Qt.Key_Return)
        }
        // anything sent would have gone out with the stop button's command (focus) or
        // by now; only the stop button's own command may arrive
        wait(1500)
        var sent = commandsLike("$do$4")
        compare(sent.length, 0, "no refill sent: " + JSON.stringify(sent))
    }

    // ---- the shell as the user meets it ----

    function test_backFromButtonsRebuildsStatusThenMainMenu() {
        openButtons()
        tryCompare(shell, "backButtonOpacity", 1)
        mouseClick(shell.shellItems.backButton)
        compare(shell.currentScreen, "QuellmoorFilterControl.qml")
        compare(shell.backButtonOpacity, 1)
        shell.hauptmenuZeileText = "Sim 1"
        shell.backButtonClicked()
        compare(shell.currentScreen, "QuellmoorMainWindow.qml")
        compare(shell.aktuellesFenster, 19)
        compare(shell.hauptmenueName, "Hauptmenü")
        compare(shell.hauptmenuZeileText, " ")
        tryCompare(shell, "homeButtonOpacity", 1)
        tryCompare(shell, "backButtonOpacity", 0)
        compare(shell.shellStack.depth, 2)
    }

    function test_hiddenButtonsIgnoreTapsBackKeyStillWorks() {
        openStatus()
        shell.backButtonOpacity = 0
        shell.homeButtonOpacity = 0
        // the buttons fade out; hidden, they take no taps
        tryVerify(function() { return !shell.shellItems.backTapArea.enabled && !shell.shellItems.homeTapArea.enabled })
        mouseClick(shell.shellItems.backButton)
        compare(shell.currentScreen, "QuellmoorFilterControl.qml")
        shell.shellStack.forceActiveFocus()
        keyPress(Qt.Key_Back)
        keyRelease(Qt.Key_Back)
        compare(shell.currentScreen, "QuellmoorMainWindow.qml")
    }

    function test_popupBackOnlyClosesAndRefreshDoesNothingMore() {
        openStatus()
        // the read of the opening has ended (its extra request included)
        tryVerify(function() { return jobEnds.count > 0 }, 30000, "opening read ended")
        shell.popUpAktiv = 4
        var closed = 0
        var refreshed = 0
        var onClose = function() { ++closed }
        var onRefresh = function() { ++refreshed }
        shell.closeQMLPopUp.connect(onClose)
        shell.refreshButtonClickedSignal.connect(onRefresh)
        shell.backButtonClicked()
        shell.backButtonClicked()
        compare(closed, 2)
        compare(shell.popUpAktiv, 4)
        compare(shell.currentScreen, "QuellmoorFilterControl.qml")
        compare(shell.hauptmenueName, "Hauptmenü")
        simHarness.clearRequests(0)
        shell.refreshButtonClicked()
        compare(refreshed, 1)
        shell.closeQMLPopUp.disconnect(onClose)
        shell.refreshButtonClickedSignal.disconnect(onRefresh)
        wait(500)
        compare(simHarness.commands(0).length, 0, JSON.stringify(simHarness.commands(0)))
    }

    function test_busyNeverInTheMainMenu() {
        shell.showScreen("QuellmoorMainWindow.qml")
        compare(shell.aktuellesFenster, 19)
        shell.setBusyIndicationMainRunning(true)
        compare(shell.busyIndicationMainRunning, false)
        verify(!shell.shellItems.busyIndicationMain.running)
    }

    function test_refreshOnDetailsRereadsAndEndsBusy() {
        openStatus()
        shell.showScreen("QuellmoorFilterDetailsWindow.qml")
        compare(shell.aktuellesFenster, 23)
        simHarness.clearRequests(0)
        shell.refreshButtonClicked()
        compare(shell.busyIndicationMainRunning, true)
        // the device's answer ends the busy state
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        verify(simHarness.commands(0).length > 0)
    }

    // Leaving the event history: the next screen announces the device window, so the
    // polls read the device state again instead of history pages.
    function test_leavingHistoryEndsHistoryReads() {
        openStatus()
        // the device answers every request two seconds late: the history page asked for
        // below is still on its way when the user leaves
        verify(simHarness.setFaultMode(0, "SlowAnswer"))
        // what the history screen does when it opens: page 0 from the next poll on
        shell.controller.sendReadHistoryCmd(0)
        shell.aktuellesFenster = 27
        simHarness.clearRequests(0)
        shell.controller.refreshDeviceState()
        tryVerify(function() { return commandsLike("$History$").length > 0 }, 30000, "history page read")
        shell.backButtonClicked()
        compare(shell.currentScreen, "QuellmoorFilterDetailsWindow.qml")
        tryVerify(function() { return !shell.busyIndicationMainRunning }, 30000)
        simHarness.clearRequests(0)
        shell.refreshButtonClicked()
        // the refresh reads the state, and its answer ends the busy state; a history
        // read left over from the history screen would have gone out before it
        tryVerify(function() { return commandsLike("$DeviceState$").length > 0 }, 30000, "device read again")
        tryVerify(function() { return !shell.busyIndicationMainRunning }, 30000, "state answered")
        compare(commandsLike("$History$").length, 0, JSON.stringify(simHarness.commands(0)))
    }

    // Adding a filter from the overview: a valid entry is saved and the overview shows it;
    // a refused one is named on the form and nothing is saved.
    function test_addFilter_data() {
        return [
            { tag: "valid", name: "Koi Teich", address: "127.0.0.1", port: "30001", pin: "4321", saved: true },
            { tag: "address with a command", name: "Bad", address: "1.2.3.4$do$", port: "30001", pin: "4321", saved: false },
            { tag: "empty name", name: "", address: "127.0.0.1", port: "30001", pin: "4321", saved: false },
            { tag: "blank name", name: "  ", address: "127.0.0.1", port: "30001", pin: "4321", saved: false },
            // the name of a saved filter asks whether to replace its connection (nothing saved yet)
            { tag: "name taken", name: "Sim 1", address: "127.0.0.1", port: "30001", pin: "4321", saved: false,
              asks: true }
        ]
    }

    function test_addFilter(data) {
        shell.showScreen("QuellmoorFilterOverview.qml")
        var overview = shell.shellStack.currentItem
        tryCompare(overview.rows, "count", 1)
        tryVerify(testShell.settled, 30000)
        mouseClick(overview.addButton)
        compare(shell.currentScreen, "QuellmoorAddFilter.qml")
        compare(shell.aktuellesFenster, 32)
        var form = shell.shellStack.currentItem
        form.nameField.text = data.name
        form.addressField.text = data.address
        form.portField.text = data.port
        form.pinField.text = data.pin
        form.save()
        var names = testShell.savedDevices().map(function(d) { return d["devicename"] })
        if (data.saved) {
            compare(names, ["Sim 1", data.name])
            compare(shell.currentScreen, "QuellmoorFilterOverview.qml")
            var list = shell.shellStack.currentItem
            tryCompare(list.rows, "count", 2)
            compare(shell.shellStack.depth, 2)
        } else {
            compare(names, ["Sim 1"])
            compare(shell.currentScreen, "QuellmoorAddFilter.qml")
            if (data.asks) {
                compare(form.refusal.text, "")
                verify(form.question.visible, "the question is shown")
                compare(testShell.savedDevices()[0]["ipaddress"], "127.0.0.1")
                return
            }
            verify(form.refusal.text.indexOf("Steuerung nicht gespeichert:\n") === 0, form.refusal.text)
        }
    }

    // Every screen of this shell keeps to the content area below the headline.
    function test_screensSizedToTheContentArea_data() {
        return [
            { tag: "main menu", file: "QuellmoorMainWindow.qml" },
            { tag: "filter status", file: "QuellmoorFilterControl.qml" },
            { tag: "filter buttons", file: "QuellmoorFilterControlButtons.qml" },
            { tag: "filter overview", file: "QuellmoorFilterOverview.qml" },
            { tag: "add filter", file: "QuellmoorAddFilter.qml" },
            { tag: "filter details", file: "QuellmoorFilterDetailsWindow.qml" },
            { tag: "alarm parameters", file: "QuellmoorFilterAlarmParameter.qml" },
            { tag: "sensors", file: "QuellmoorSensorWindow.qml" },
            { tag: "wlan", file: "QuellmoorWlanConfig.qml" }
        ]
    }

    function test_screensSizedToTheContentArea(data) {
        testShell.openFilter("Sim 1")
        shell.showScreen(data.file)
        var screen = shell.shellStack.currentItem
        var area = shell.shellItems.contentArea
        compare(screen.width, area.width)
        compare(screen.height, area.height)
        var top = screen.mapToItem(shell.contentItem, 0, 0)
        compare(top.y, area.y)
        verify(area.y + area.height <= shell.height, "the content area ends inside the window")
    }
}
