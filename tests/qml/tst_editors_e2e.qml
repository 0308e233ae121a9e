import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// The editors end to end in the real shell with the real controller and a simulated
// device: opening loads the device's value, a save sends the exact command, "$OK$"
// brings the opener back, and a save the device does not confirm is shown and ends.
TestCase {
    id: testCase
    name: "EditorsEndToEnd"
    when: windowShown

    TestShell { id: testShell }
    SignalSpy { id: okSpy; signalName: "okReceived" }

    property var shell: null
    property var ports: []

    function hasCommand(command) {
        return simHarness.commands(0).indexOf(command) >= 0
    }

    // A device read of the shown device (state and extra state) has completed: its reply
    // was presented and its job ended. A push or an end counts only once the device had
    // received the read (the device runs in this thread, so an earlier job's signals were
    // handled before it); the screen shown during the read has then had the reply, and
    // no busy flag or data of the read arrives after the test's own screen opened.
    function pollShownDevice() {
        var before = simHarness.commands(0).length
        var mark = events.length
        shell.controller.refreshDeviceState()
        tryVerify(function () { return simHarness.commands(0).length >= before + 2 }, 15000)
        tryVerify(function () { return pushThenEnd(mark, before + 2) }, 15000,
                  "the read's reply presented and its job ended")
    }

    function initTestCase() {
        ports = simHarness.start(1)
        compare(ports.length, 1)
        simHarness.setRegister(0, 1032, 0x7F)                  // output 1: every weekday
        simHarness.setRegister(0, 8, (14 << 16) | 60)           // alarm reminder 60 min, cleaning 14 days
        simHarness.setRegister(0, 9, 8 * 256 + 15)              // daily test alarm 08:15
        simHarness.setRegister(0, 133, (20 << 14) | 2)          // output 1: interval 20 s every 2 min
        shell = testShell.create(false)
        verify(shell !== null)
        shell.controller.refreshDeviceInfoEinzelnStatus_1.connect(logPush)
        shell.controller.cmdBufferEmpty.connect(logEnd)
        shell.controller.startRefreshTimer(0)
        testShell.addSimDevices(ports)
        shell.controller.stopReadAllDevices("Sim 1")
        shell.controller.setSensorSteckplatzToRead(1)
        shell.deviceName = "Sim 1"
        shell.deviceIpAddress = "127.0.0.1"
        shell.deviceTypeEnum = OrvaneEnums.DeviceTypeEnum_ZentaV1
        shell.controller.refreshDeviceState()
        shell.aktorsettings3 = 0
        tryVerify(function () { shell.controller.getAktorInfos(); return shell.aktorsettings3 === 0x7F }, 15000)
        tryVerify(function () { return simHarness.commands(0).length >= 2 }, 15000)
    }

    function cleanupTestCase() {
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function init() {
        simHarness.clearRequests(0)
        simHarness.setFaultMode(0, "None")
        shell.setBusyIndicationMainRunning(false)
        // A read the device left unanswered in the test before would end as a failure
        // and take a save queued behind it along (a write never goes out late): the
        // shown device is read afresh first.
        pollShownDevice()
        // (a screen shown during that read may have raised the flag for it)
        shell.setBusyIndicationMainRunning(false)
        simHarness.clearRequests(0)
    }

    function open(file, state) {
        var editor = testShell.host(file, state)
        verify(editor !== null)
        compare(shell.currentScreen, file)
        // the editor of the test before, left at once with its failure shown: the shell
        // says that failure, and its notice is closed here
        var notice = shell.shellItems.storeNoticePopup
        if (notice.visible)
            notice.close()
        tryCompare(notice, "visible", false, 5000)
        waitForRendering(editor, 5000)
        // (the last test's last tap may have closed something on the spot of this one's)
        tryVerify(function () { return Taps.takesTaps(shell) }, 5000, "the window takes taps")
        return editor
    }

    // The opener is rebuilt once the device said "$OK$" (the rebuilt screen's name;
    // a screen this build does not have yet shows the not-available page under it).
    function waitForReturnTo(opener) {
        var mark = events.length
        tryCompare(shell, "currentScreen", opener, 15000)
        if (opener === "DeviceInfoWindow.qml") {
            // the general settings screen reads the device again when an editor returns to
            // it: let that read end, so that its reply reaches no later test's editor
            tryVerify(function () { return pushThenEnd(mark, 0) }, 15000)
        }
    }

    // pushes of the shown device's data and ends of socket jobs, in order
    property var events: []
    // the number of commands the device had received when each event was handled
    property var eventSimCounts: []
    function logPush() { events.push("push"); eventSimCounts.push(simHarness.commands(0).length) }
    function logEnd() { events.push("end"); eventSimCounts.push(simHarness.commands(0).length) }

    // Whether a push and then an end were handled since event `mark`, each once the device
    // had received at least `commands` commands.
    function pushThenEnd(mark, commands) {
        var pushed = false
        for (var i = mark; i < events.length; ++i) {
            if (eventSimCounts[i] < commands)
                continue
            if (events[i] === "push")
                pushed = true
            else if (pushed && events[i] === "end")
                return true
        }
        return false
    }

    function test_weekdayEditor() {
        var editor = open("EinstellungenRadioButtons.qml", {
            popUpAktiv: 1, aktuellesFenster: OrvaneEnums.AppWindow_AktorInfoWindow,
            radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_AktorRegelungszeitTage })
        verify(editor.loaded)
        var list = findChild(editor, "optionList")
        compare(list.count, 7)
        for (var i = 0; i < 7; ++i)
            compare(list.model.get(i).buttonisactive, 1, "day " + i)
        // untick Sunday by a tap on its row, then save
        list.positionViewAtIndex(6, ListView.Contain)
        var sunday = list.itemAtIndex(6)
        verify(sunday !== null)
        mouseClick(sunday)
        compare(list.model.get(6).buttonisactive, 0)
        mouseClick(findChild(editor, "saveButton"))
        verify(shell.busyIndicationMainRunning)
        compare(shell.refreshDaten, 1)
        tryVerify(function () { return hasCommand("$wrmm$04080000003f$ws$$sc$") }, 15000)
        waitForReturnTo("AktorInfoWindow.qml")
        compare(shell.popUpAktiv === 0 || shell.popUpAktiv === 1, true)
    }

    function test_alarmReminderEditor() {
        var editor = open("EditorTumbler.qml", {
            popUpAktiv: 5, aktuellesFenster: OrvaneEnums.AppWindow_DeviceInfoWindow,
            radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_AllgemeinAlarmErinnerung })
        verify(editor.loaded)
        var picker = findChild(editor, "valuePicker")
        compare(picker.value, 60)
        compare(picker.maxValue, 720)
        // tens digit dragged from the middle to above the top of its slider: 60 -> 40 -> 90
        var tens = findChild(picker, "digit10")
        verify(tens !== null)
        mousePress(tens, tens.width / 2, tens.height / 2)
        compare(picker.value, 40)
        mouseMove(tens, tens.width / 2, -20)
        mouseRelease(tens, tens.width / 2, -20)
        compare(picker.value, 90)
        mouseClick(findChild(editor, "saveButton"))
        tryVerify(function () { return hasCommand("$wrmm$0008000e005a$ws$$sc$") }, 15000)
        waitForReturnTo("DeviceInfoWindow.qml")
    }

    // A digit turned below a positive minimum (the sensor service reminder: 1 to 90
    // days) shows the minimum, the value the save sends, not the 0 the digits made.
    function test_digitsBelowTheMinimumShowWhatIsSent() {
        simHarness.setRegister(0, 8, (14 << 16) | 60)           // alarm reminder 60 min, cleaning 14 days
        pollShownDevice()
        var editor = open("EditorTumbler.qml", {
            popUpAktiv: 5, aktuellesFenster: OrvaneEnums.AppWindow_DeviceInfoWindow,
            radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_AllgemeinAlarmErinnerungSensorReinigen })
        tryCompare(editor, "loaded", true, 15000)
        var picker = findChild(editor, "valuePicker")
        var line = findChild(picker, "valueLine")
        compare(line.text, "14  Tage")
        // the tens and then the units dragged to the bottom of their sliders
        var tens = findChild(picker, "digit10")
        mousePress(tens, tens.width / 2, tens.height / 2)
        mouseMove(tens, tens.width / 2, tens.height + 20)
        mouseRelease(tens, tens.width / 2, tens.height + 20)
        compare(line.text, "4  Tage")
        var units = findChild(picker, "digit1")
        mousePress(units, units.width / 2, units.height / 2)
        mouseMove(units, units.width / 2, units.height + 20)
        mouseRelease(units, units.width / 2, units.height + 20)
        compare(line.text, "1  Tage")
        simHarness.clearRequests(0)
        Taps.tapIn(testCase, shell, editor, AppStyle.text(AppStyle.str_Speichern))
        // 1 day above the reminder's 60 min (0x3c) in register 8
        tryVerify(function () { return hasCommand("$wrmm$00080001003c$ws$$sc$") }, 15000)
        waitForReturnTo("DeviceInfoWindow.qml")
        // the other tests find the device's 14 days again (each test reads the device first)
        simHarness.setRegister(0, 8, (14 << 16) | 60)
    }

    function test_testAlarmTimeEditor() {
        var editor = open("TimeEditorTumbler.qml", {
            popUpAktiv: 5, aktuellesFenster: OrvaneEnums.AppWindow_DeviceInfoWindow,
            radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_AllgemeinAlarmTaglTestUhrzeit })
        verify(editor.loaded)
        compare(editor.hours, 8)
        compare(editor.minutes, 15)
        verify(!editor.secondsEnabled)
        editor.hours = 7
        editor.minutes = 5
        compare(findChild(editor, "valueText").text, "07:05:00")
        mouseClick(findChild(editor, "saveButton"))
        tryVerify(function () { return hasCommand("$wrmm$000900000705$ws$$sc$") }, 15000)
        waitForReturnTo("DeviceInfoWindow.qml")
    }

    // The time editor shows a whole time from its first frame on: never a ring's top
    // value (24 hours, 60 minutes or seconds), and the device's time once it is there.
    function test_timeEditorShowsOnlyWholeTimes() {
        simHarness.setRegister(0, 9, 9 * 256 + 40)              // daily test alarm 09:40
        pollShownDevice()
        var editor = open("TimeEditorTumbler.qml", {
            popUpAktiv: 5, aktuellesFenster: OrvaneEnums.AppWindow_DeviceInfoWindow,
            radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_AllgemeinAlarmTaglTestUhrzeit })
        var shownText = findChild(editor, "valueText")
        verify(shownText !== null)
        var parts = shownText.text.split(":").map(Number)
        compare(parts.length, 3)
        verify(parts[0] < 24 && parts[1] < 60 && parts[2] < 60, "shown at once: " + shownText.text)
        tryCompare(editor, "loaded", true, 15000)
        compare(shownText.text, "09:40:00")
        Taps.tapIn(testCase, shell, editor, AppStyle.text(AppStyle.str_Abbrechen))
        waitForReturnTo("DeviceInfoWindow.qml")
    }

    function test_outputNameEditor() {
        var editor = open("TextEditor.qml", {
            popUpAktiv: 1, aktuellesFenster: OrvaneEnums.AppWindow_AktorInfoWindow,
            radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_TextEditorAktorName })
        var field = findChild(editor, "textField")
        tryCompare(field, "text", "Pumpe")
        field.text = ""
        field.forceActiveFocus()
        keyClick(Qt.Key_K)
        keyClick(Qt.Key_O)
        keyClick(Qt.Key_I)
        keyClick(Qt.Key_Dollar)         // refused by the field
        compare(field.text.toLowerCase(), "koi")
        field.text = "Koi"
        mouseClick(findChild(editor, "saveButton"))
        tryVerify(function () { return hasCommand("$wrmma$110$8$Koi     $ws$$sc$") }, 15000)
        waitForReturnTo("AktorInfoWindow.qml")
    }

    // The device refuses the new name: the line that says so comes by itself, under the
    // field, and "Speichern" stays where it lay without it.
    function test_textEditorKeepsItsSaveWithItsNotice() {
        var editor = open("TextEditor.qml", {
            popUpAktiv: 1, aktuellesFenster: OrvaneEnums.AppWindow_AktorInfoWindow,
            radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_TextEditorAktorName })
        var field = findChild(editor, "textField")
        // (the name another test gave the output, or the device's first one)
        tryCompare(editor, "loaded", true, 15000)
        verify(field.text !== "")
        var placesBefore = buttonPlaces(editor, ["saveButton"])
        simHarness.setCannedReply(0, "$wrmma$", "$ER$")
        field.text = "Teich"
        Taps.tapIn(testCase, shell, editor, AppStyle.text(AppStyle.str_Speichern))
        var protocol = findChild(editor, "protocol")
        tryCompare(protocol, "failed", true, 15000)
        verify(Taps.itemWithText(editor, protocol.failureText()) !== null, "the refusal is said")
        compare(JSON.stringify(buttonPlaces(editor, ["saveButton"])), JSON.stringify(placesBefore))
        compare(shell.currentScreen, "TextEditor.qml")
        // the device got the name once and refused it
        compare(simHarness.commands(0).filter(function (c) { return c.indexOf("$wrmma$") === 0 }),
                ["$wrmma$110$8$Teich   $ws$$sc$"])
        simHarness.setCannedReply(0, "", "")
    }

    // An interval pause of 30 s on firmware above 153 goes out in seconds: the seconds
    // flag 0x2000 in the pause field, the duration of 20 s unchanged above it.
    function test_intervalPauseInSeconds() {
        shell.fw = 200
        var editor = open("TimeEditorTumbler.qml", {
            popUpAktiv: 1, aktuellesFenster: OrvaneEnums.AppWindow_AktorInfoWindow,
            radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_Intervallzeit })
        verify(editor.loaded)
        compare([editor.hours, editor.minutes, editor.seconds], [0, 2, 0])
        compare(editor.zeit2, 20)
        verify(editor.secondsEnabled)
        editor.minutes = 0
        editor.seconds = 30
        mouseClick(findChild(editor, "saveButton"))
        // (20 << 14) | 0x2000 | 30 = 0x0005201e in register 133 = 0x0085
        tryVerify(function () { return hasCommand("$wrmm$00850005201e$ws$$sc$") }, 15000)
        waitForReturnTo("AktorInfoWindow.qml")
    }

    // Rings turned to a time the device cannot keep as shown: the save sends nothing and
    // the status line says why, where a pause beyond 2:16:31 had gone out in whole minutes
    // without its seconds and a run-in beyond 18:12:15 had been cut to it.
    function test_timeTheDeviceCannotKeepIsRefused_data() {
        return [
            { tag: "interval pause 03:15:30", mode: OrvaneEnums.RadioButtonSettingsEnum_Intervallzeit,
              hours: 3, minutes: 15, seconds: 30, shown: "03:15:30",
              word: "Sekunden nur bis 2:16:31 – darüber ganze Minuten wählen." },
            { tag: "run-in 20:15:10", mode: OrvaneEnums.RadioButtonSettingsEnum_Vorlaufzeit,
              hours: 20, minutes: 15, seconds: 10, shown: "20:15:10", word: "Höchstens 18:12:15." }
        ]
    }
    function test_timeTheDeviceCannotKeepIsRefused(data) {
        shell.fw = 200
        AppStyle.language = 0
        var editor = open("TimeEditorTumbler.qml", {
            popUpAktiv: 1, aktuellesFenster: OrvaneEnums.AppWindow_AktorInfoWindow, radioButtonSetting: data.mode })
        tryCompare(editor, "loaded", true, 15000)
        verify(editor.secondsEnabled)
        // each ring turned to the middle of its step (away from its knob, which a press
        // would take up where it lies)
        Taps.turnRing(testCase, findChild(editor, "hoursRing"), (data.hours + 0.5) / 24)
        Taps.turnRing(testCase, findChild(editor, "minutesRing"), (data.minutes + 0.5) / 60)
        Taps.turnRing(testCase, findChild(editor, "secondsRing"), (data.seconds + 0.5) / 60)
        compare(findChild(editor, "valueText").text, data.shown)
        simHarness.clearRequests(0)
        Taps.tapIn(testCase, shell, editor, AppStyle.text(AppStyle.str_Speichern))
        tryVerify(function () { return Taps.itemWithText(editor, data.word) !== null }, 5000, "the editor says why")
        tryVerify(function () { return simHarness.commandsDone(shell.controller) }, 15000, "the controller is idle")
        compare(simHarness.commands(0).filter(function (c) { return c.indexOf("$wr") === 0 }), [])
        compare(shell.currentScreen, "TimeEditorTumbler.qml")
        Taps.tapIn(testCase, shell, editor, AppStyle.text(AppStyle.str_Abbrechen))
        waitForReturnTo("AktorInfoWindow.qml")
    }

    // The pause of all feeders for 3 hours reaches the device's feeder output; the run
    // (one feeder device) ends with the device's answer, and the shell's notice says how
    // it answered: confirmed, or refused ("$ER$": nothing is reported as sent).
    function test_allFeedersPause_data() {
        return [
            { tag: "confirmed", reply: "", text: "Futterpause an 1 Steuerung(en) gesendet." },
            { tag: "refused", reply: "$ER$", text: "Keine Steuerung hat die Futterpause bestätigt.\nAbgelehnt von: Sim 1" }
        ]
    }

    function test_allFeedersPause(data) {
        compare(AppStyle.language, 0)
        if (data.reply !== "")
            simHarness.setCannedReply(0, "$do$20\r", data.reply)
        var editor = open("EditorTumbler.qml", {
            popUpAktiv: 10, aktuellesFenster: OrvaneEnums.AppWindow_MainWindow,
            radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_AlleFeederAusFuer })
        verify(editor.loaded)
        var picker = findChild(editor, "valuePicker")
        compare(picker.value, 1)
        compare(picker.minValue, 1)
        compare(picker.maxValue, 100)
        picker.setValue(3)
        mouseClick(findChild(editor, "saveButton"))
        var result = shell.shellItems.storeNoticePopup
        tryCompare(result, "opened", true, 15000)
        simHarness.setCannedReply(0, "", "")
        var said = result.message
        // the notice took over from the editor: the overview shows under it
        tryVerify(function () { return shell.currentScreen.indexOf("DeviceOverview") >= 0 }, 15000)
        shell.closeQMLPopUp()
        tryCompare(shell, "popUpAktiv", 0, 5000)
        verify(!shell.alleFeederPausierenPopup.visible)
        tryCompare(result, "visible", false)
        wait(500)
        shell.controller.stopReadAllDevices("Sim 1")
        // once, although a run of one device reports its end twice
        compare(said, data.text)
        // action 20 with the device's feeder slot (1, output 2) above the hours:
        // 1 * 2^24 + 3, whatever slot the screens chose last (0)
        verify(hasCommand("$do$20\r$pl$16777219\r$do$$sc$"))
        compare(simHarness.actions(0).indexOf("20:16777219") >= 0, data.reply === "")
    }

    // Cancel after a save (before the device answered) returns with refreshDaten 0; the
    // write already queued still reaches the device.
    function test_optionCancelAfterSave() {
        var editor = open("EinstellungenRadioButtons.qml", {
            popUpAktiv: 1, aktuellesFenster: OrvaneEnums.AppWindow_AktorInfoWindow,
            radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_Polaritaet })
        verify(editor.loaded)
        okSpy.target = shell.controller
        okSpy.clear()
        var list = findChild(editor, "optionList")
        compare(list.model.get(0).buttonisactive, 1)
        mouseClick(list.itemAtIndex(1))
        mouseClick(findChild(editor, "saveButton"))
        compare(shell.refreshDaten, 1)
        editor.cancel()
        compare(shell.refreshDaten, 0)
        compare(shell.currentScreen, "AktorInfoWindow.qml")
        // output 1's word 2 is 0: low-active polarity sets 0x20 in register 129 = 0x0081
        tryVerify(function () { return hasCommand("$wrmm$008100000020$ws$$sc$") }, 15000)
        // the device's acceptance arrives with no editor left to return
        tryVerify(function () { return okSpy.count >= 1 }, 15000)
        wait(500)
        compare(shell.currentScreen, "AktorInfoWindow.qml")
    }

    // A text with "$" never goes out: the save stays disabled and the editor says why.
    function test_refusedTextSendsNothing() {
        var editor = open("TextEditor.qml", {
            popUpAktiv: 6, aktuellesFenster: OrvaneEnums.AppWindow_ZentaWindow,
            radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_ResetSensorID })
        var field = findChild(editor, "textField")
        field.text = "9"
        var save = findChild(editor, "saveButton")
        verify(!save.enabled)
        mouseClick(save)
        wait(200)
        compare(simHarness.commands(0).length, 0)
        compare(editor.saveButtonClicked, 0)
        verify(!shell.busyIndicationMainRunning)
    }

    // A service text that is not sent whole is not sent at all: a temperature point typed
    // beyond its 16 bits is not cut to them, and an O2 command without the blank after
    // its slot does not lose its first letter. The status line says what the field takes,
    // "Speichern" stays shut and nothing goes out.
    function test_serviceTextNotSentWholeSendsNothing_data() {
        return [
            { tag: "temperature point beyond 16 bits", mode: OrvaneEnums.RadioButtonSettingsEnum_SendO2SocketCmdTempLow,
              initial: "1 0800", typed: "1 70000", word: "Steckplatz 1 bis 6, ein Leerzeichen, eine Zahl bis 65535." },
            { tag: "O2 command without its blank", mode: OrvaneEnums.RadioButtonSettingsEnum_SendO2SocketCmd,
              initial: "1 repo", typed: "1CAL", word: "Steckplatz 1 bis 6, ein Leerzeichen, der Befehl." }
        ]
    }
    function test_serviceTextNotSentWholeSendsNothing(data) {
        var editor = open("TextEditor.qml", {
            popUpAktiv: 6, aktuellesFenster: OrvaneEnums.AppWindow_ZentaWindow, radioButtonSetting: data.mode })
        var field = findChild(editor, "textField")
        tryCompare(field, "text", data.initial)
        mouseClick(field)
        tryCompare(field, "activeFocus", true)
        field.selectAll()
        for (var i = 0; i < data.typed.length; ++i)
            keyClick(data.typed.charAt(i))
        compare(field.text, data.typed)
        tryVerify(function () { return Taps.itemWithText(editor, data.word) !== null }, 5000, "the editor says why")
        var save = findChild(editor, "saveButton")
        verify(!save.enabled)
        simHarness.clearRequests(0)
        mouseClick(save)
        tryVerify(function () { return simHarness.commandsDone(shell.controller) }, 15000, "the controller is idle")
        compare(simHarness.commands(0).filter(function (c) { return c.indexOf("$do$") === 0 }), [])
        compare(editor.saveButtonClicked, 0)
    }

    // A text the controller refuses ends the wait at once and says why; nothing is sent.
    function test_controllerRefusalShown() {
        var editor = open("TextEditor.qml", {
            popUpAktiv: 1, aktuellesFenster: OrvaneEnums.AppWindow_AktorInfoWindow,
            radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_TextEditorAktorName })
        var protocol = findChild(editor, "protocol")
        protocol.beginSave(false)
        verify(shell.busyIndicationMainRunning)
        shell.controller.writeAktorName("Ko$i")
        compare(protocol.failed, true)
        compare(protocol.refusal, "invalidCharacters")
        verify(!shell.busyIndicationMainRunning)
        verify(protocol.failureText() !== "")
        wait(200)
        compare(simHarness.commands(0).length, 0)
    }

    // The device does not confirm: the wait ends, the busy indication goes off and the
    // editor says the value was not saved.
    function test_unconfirmedSaveEnds() {
        var editor = open("EditorTumbler.qml", {
            popUpAktiv: 5, aktuellesFenster: OrvaneEnums.AppWindow_DeviceInfoWindow,
            radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_AllgemeinAlarmErinnerung })
        verify(editor.loaded)
        simHarness.setFaultMode(0, "NoAnswer")
        var protocol = findChild(editor, "protocol")
        protocol.answerTimeout = 2000
        mouseClick(findChild(editor, "saveButton"))
        verify(shell.busyIndicationMainRunning)
        tryCompare(protocol, "failed", true, 15000)
        verify(!shell.busyIndicationMainRunning)
        compare(editor.saveButtonClicked, 0)
        verify(findChild(editor, "saveButton").enabled)
        compare(shell.currentScreen, "EditorTumbler.qml")
        // the unanswered write is dropped, so no late acceptance reaches the next test
        shell.controller.clearCmdBuffer()
        simHarness.setFaultMode(0, "None")
        wait(1500)
    }

    // The link is lost just after the save went out: the device takes the value and says
    // nothing for a while. The editor does not say "not sent": it says that the value
    // was sent without a confirmation and may have been taken.
    function test_unansweredSaveIsNotCalledNotSent() {
        var editor = open("EditorTumbler.qml", {
            popUpAktiv: 5, aktuellesFenster: OrvaneEnums.AppWindow_DeviceInfoWindow,
            radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_AllgemeinAlarmErinnerung })
        verify(editor.loaded)
        var protocol = findChild(editor, "protocol")
        compare(protocol.answerTimeout, 15000)
        var placesBefore = buttonPlaces(editor)
        simHarness.setSilence(0, 6000)
        simHarness.setFaultMode(0, "SilentAfterChange")
        findChild(editor, "valuePicker").setValue(75)
        Taps.tapIn(testCase, shell, editor, AppStyle.text(AppStyle.str_Speichern))
        verify(shell.busyIndicationMainRunning)
        tryCompare(protocol, "failed", true, 14000)
        var said = "Gesendet, aber nicht bestätigt: die Steuerung antwortet nicht. Der Befehl wurde vielleicht "
                + "ausgeführt – bitte den Zustand prüfen, bevor Sie ihn wiederholen."
        compare(protocol.failureText(), said)
        verify(Taps.itemWithText(editor, said) !== null)
        verify(Taps.itemWithText(editor, "Nicht gesendet: die Steuerung antwortet nicht.") === null)
        verify(!shell.busyIndicationMainRunning)
        compare(shell.currentScreen, "EditorTumbler.qml")
        // the notice came by itself: both buttons lie where they lay without it
        compare(JSON.stringify(buttonPlaces(editor)), JSON.stringify(placesBefore))
        // the device received the write (reminder 75 min, cleaning 14 days) and took it
        verify(hasCommand("$wrmm$0008000e004b$ws$$sc$"), JSON.stringify(simHarness.commands(0)))
        // the editor made room for its notice: "Abbrechen" is whole inside the window,
        // above the bottom bar, of a finger's size
        var cancelText = AppStyle.text(AppStyle.str_Abbrechen)
        var cancel = Taps.itemInWindow(shell, cancelText)
        verify(cancel !== null, "\"" + cancelText + "\" is shown with a finger's size")
        var top = cancel.mapToItem(shell.contentItem, 0, 0)
        var bar = shell.shellItems.logoWindowRectId.mapToItem(shell.contentItem, 0, 0)
        verify(top.y >= 0 && top.x >= 0 && top.x + cancel.width <= shell.contentItem.width,
               "inside the window: " + top.x + ", " + top.y)
        verify(top.y + cancel.height <= bar.y, "above the bottom bar: " + (top.y + cancel.height) + " > " + bar.y)
        grabImage(shell.contentItem).save(screenshotDir + "/editor_numeric_sent_unanswered.png")
        tryVerify(function () { return !simHarness.isSilent(0) }, 20000)
        simHarness.setFaultMode(0, "None")
        // and the tap works: the editor returns to its opener
        mouseClick(cancel)
        waitForReturnTo("DeviceInfoWindow.qml")
    }

    // The time editor shows a notice of three lines (a save sent without an answer) in
    // its status line's room: its title and both buttons keep their size, whole inside
    // the window and above the bottom bar.
    function test_timeEditorKeepsItsButtonsWithItsNotice() {
        var editor = open("TimeEditorTumbler.qml", {
            popUpAktiv: 5, aktuellesFenster: OrvaneEnums.AppWindow_DeviceInfoWindow,
            radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_AllgemeinAlarmTaglTestUhrzeit })
        tryCompare(editor, "loaded", true, 15000)
        var saveText = editor.einschaltenButton
        var cancelText = AppStyle.text(AppStyle.str_Abbrechen)
        var sizes = function () {
            var a = Taps.itemInWindow(shell, saveText)
            var b = Taps.itemInWindow(shell, cancelText)
            var t = Taps.itemWithText(editor, editor.ueberschrift)
            verify(a !== null && b !== null && t !== null, "title and buttons shown")
            return { save: a.height, cancel: b.height, title: t.height, width: a.width }
        }
        wait(100)
        var before = sizes()
        var placesBefore = buttonPlaces(editor)
        verify(before.save >= 30 && before.cancel >= 30, JSON.stringify(before))
        var protocol = findChild(editor, "protocol")
        simHarness.setSilence(0, 6000)
        simHarness.setFaultMode(0, "SilentAfterChange")
        editor.hours = 6
        editor.minutes = 30
        Taps.tapIn(testCase, shell, editor, saveText)
        tryCompare(protocol, "failed", true, 20000)
        var said = "Gesendet, aber nicht bestätigt: die Steuerung antwortet nicht. Der Befehl wurde vielleicht "
                + "ausgeführt – bitte den Zustand prüfen, bevor Sie ihn wiederholen."
        verify(Taps.itemWithText(editor, said) !== null, "the notice is shown")
        wait(100)
        var after = sizes()
        compare(JSON.stringify(after), JSON.stringify(before))
        compare(JSON.stringify(buttonPlaces(editor)), JSON.stringify(placesBefore))
        var bar = shell.shellItems.logoWindowRectId.mapToItem(shell.contentItem, 0, 0)
        var cancel = Taps.itemInWindow(shell, cancelText)
        var top = cancel.mapToItem(shell.contentItem, 0, 0)
        verify(top.y + cancel.height <= bar.y, "above the bottom bar: " + (top.y + cancel.height) + " > " + bar.y)
        grabImage(shell.contentItem).save(screenshotDir + "/editor_time_sent_unanswered.png")
        tryVerify(function () { return !simHarness.isSilent(0) }, 20000)
        simHarness.setFaultMode(0, "None")
        mouseClick(cancel)
        waitForReturnTo("DeviceInfoWindow.qml")
    }

    // The rectangles in the window of an editor's save and cancel buttons (or of those
    // named `only`).
    function buttonPlaces(editor, only) {
        var out = {}
        var names = only !== undefined ? only : ["saveButton", "cancelButton"]
        for (var i = 0; i < names.length; ++i) {
            var b = findChild(editor, names[i])
            verify(b !== null && b.visible, names[i] + " shown")
            var p = b.mapToItem(null, 0, 0)
            out[names[i]] = [Math.round(p.x), Math.round(p.y), Math.round(b.width), Math.round(b.height)]
        }
        return out
    }

    // The device refuses the save ("$ER$"): the editor says so at once as a refusal (not
    // as a save left unconfirmed), stays open and can save again; it reads the device
    // again, so what the controller shows is the device's value.
    function test_deviceRefusalShownAtOnce() {
        var editor = open("EditorTumbler.qml", {
            popUpAktiv: 5, aktuellesFenster: OrvaneEnums.AppWindow_DeviceInfoWindow,
            radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_AllgemeinAlarmErinnerung })
        verify(editor.loaded)
        var protocol = findChild(editor, "protocol")
        compare(protocol.answerTimeout, 15000)
        simHarness.setCannedReply(0, "$wrmm$0008", "$ER$")
        findChild(editor, "valuePicker").setValue(90)
        Taps.tapIn(testCase, shell, editor, AppStyle.text(AppStyle.str_Speichern))
        verify(shell.busyIndicationMainRunning)
        tryCompare(protocol, "failed", true, 20000)
        compare(protocol.failureText(), AppStyle.text(AppStyle.str_BefehlAbgelehnt))
        verify(Taps.itemWithText(editor, AppStyle.text(AppStyle.str_BefehlAbgelehnt)) !== null)
        verify(!shell.busyIndicationMainRunning)
        compare(shell.currentScreen, "EditorTumbler.qml")
        verify(hasCommand("$wrmm$0008000e005a$ws$$sc$"))
        // the device is read again after the refusal
        tryVerify(function () { return hasCommand("$DeviceState$$gs$$sc$") }, 15000)

        // saved again, accepted: the editor returns
        simHarness.setCannedReply(0, "", "")
        Taps.tapIn(testCase, shell, editor, AppStyle.text(AppStyle.str_Speichern))
        waitForReturnTo("DeviceInfoWindow.qml")
    }

    // An acceptance of another command while the editor is open, unsaved, is not its
    // own: the editor stays. "$ROOK$" (a read-only device's answer) is a refusal, as the
    // command's fate says: the editor stays and says so, as every screen does.
    function test_onlyItsOwnAcceptanceReturns() {
        var editor = open("EditorTumbler.qml", {
            popUpAktiv: 5, aktuellesFenster: OrvaneEnums.AppWindow_DeviceInfoWindow,
            radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_AllgemeinAlarmErinnerung })
        verify(editor.loaded)
        okSpy.target = shell.controller
        okSpy.clear()
        // another screen's command, accepted by the device
        shell.controller.resetAktorStunden()
        tryVerify(function () { return okSpy.count > 0 }, 15000)
        wait(1000)
        compare(shell.currentScreen, "EditorTumbler.qml")
        verify(shell.shellStack.currentItem === editor)

        simHarness.setCannedReply(0, "$wrmm$0008", "$ROOK$")
        Taps.tapIn(testCase, shell, editor, AppStyle.text(AppStyle.str_Speichern))
        var protocol = findChild(editor, "protocol")
        tryCompare(protocol, "failed", true, 15000)
        verify(Taps.itemWithText(editor, "Die Steuerung hat den Befehl abgelehnt.") !== null, "the editor says it")
        compare(shell.currentScreen, "EditorTumbler.qml")
        simHarness.setCannedReply(0, "", "")
    }
}
