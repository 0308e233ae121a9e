import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "glanceclock.js" as GlanceClock
import "taps.js" as Taps

// The editors of the sensor window, by taps in the default shell with the real controller
// and a simulated multi-purpose device ("Sim 1", its sensor 1 the O2 sensor): the user
// changes a setting and saves it, and the device does not take it (refused, refused for
// the PIN, or no answer), its answer held until the user has stayed in the editor or
// tapped Back to the sensor window. Afterwards the sensor window's row shows what the
// device holds, never the value typed; the write reached the device once and the user
// was told once (the reading time in the editor is what the test moves the glance
// rules' clock on: glanceclock.js). The texts are the German ones, written out here.
TestCase {
    id: testCase
    name: "EditorsShownValue"
    when: windowShown

    TestShell { id: testShell }
    SignalSpy { id: fates; signalName: "commandFate" }

    property var shell: null
    // every text the shell's notice was given since the case began
    property var shellSaid: []

    function tr(key) { return AppStyle.text(AppStyle[key], 0) }

    function initTestCase() {
        simHarness.stopAll()
        AppStyle.language = 0
        shell = testShell.create(true)
        verify(shell !== null)
        shell.controller.setSettingValue("AppSetting", "Sprache", 0)
        fates.target = shell.controller
        shell.shellItems.storeNoticePopup.messageChanged.connect(noteNotice)
        tryCompare(shell.shellStack, "depth", 2)
    }

    function cleanupTestCase() {
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function init() {
        GlanceClock.hold()
    }

    function cleanup() {
        GlanceClock.release()
        if (simHarness.count() > 0) {
            simHarness.releaseAnswers(0)
            simHarness.setCannedReply(0, "", "")
            simHarness.setFaultMode(0, "None")
        }
        var notice = shell.shellItems.storeNoticePopup
        if (notice.opened)
            notice.close()
        shell.homeButtonClicked()
        tryCompare(shell, "currentScreen", "DeviceOverview.qml", 20000)
        testShell.removeAllDevices()
        simHarness.stopAll()
    }

    function noteNotice() {
        var m = shell.shellItems.storeNoticePopup.message
        if (m !== "")
            shellSaid = shellSaid.concat([m])
    }

    function commandsLike(prefix) {
        return simHarness.commands(0).filter(function (c) { return c.indexOf(prefix) === 0 })
    }

    // The window the rows are read from: the sensor window, or the output window.
    property string windowFile: "SensorWindow.qml"

    // The shown sensor (output) window: the one the device window shows on its own stack.
    function sensorWindow() {
        var top = shell.shellStack.currentItem
        if (shell.currentScreen === windowFile)
            return top
        return Taps.findItem(top, function (it) {
            return it.screenName === windowFile && it.live === true && Taps.shown(it, top)
        })
    }

    function rowIndex(model, name) {
        for (var i = 0; i < model.count; ++i)
            if (model.get(i).name === name)
                return i
        return -1
    }

    // The value the shown sensor window's row `label` shows, without the device's filling.
    function rowValue(label) {
        var s = sensorWindow()
        if (s === null || !s.model)
            return undefined
        var k = rowIndex(s.model, label)
        return k < 0 ? undefined : String(s.model.get(k).value).replace(/ +$/, "")
    }

    // "Sim 1" started, listed and read; its device window opened by a tap on its overview
    // row, and sensor 1 (`output`: output 1, "Pumpe"; `output` 2: output 2, "Futter", the
    // feeder, given the timer table and the temperature correction) by a tap on its row
    // there. Returns the sensor (output) window, its rows in.
    function openSensorWindow(output) {
        windowFile = output ? "AktorInfoWindow.qml" : "SensorWindow.qml"
        var ports = simHarness.start(1, "1234", 5)
        compare(ports.length, 1)
        if (output === 2)
            simHarness.setRegister(0, 161, 64 | 131072)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        if (shell.currentScreen !== "DeviceOverview.qml")
            Taps.tapBar(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml", 20000)
        // the overview's refresh reads the new device at once
        Taps.tapBar(testCase, shell, "refreshButton")
        var deviceWindow = Taps.openDeviceWindow(testCase, shell, "Sim 1")
        if (output)
            Taps.tapItem(testCase, shell, Taps.deviceWindowRow(testCase, deviceWindow, 1, output === 2 ? 8 : 7),
                         "the row of output " + (output === 2 ? 2 : 1))
        else
            Taps.tapItem(testCase, shell, Taps.deviceWindowRow(testCase, deviceWindow, 0, 1), "the O2 row")
        var s = null
        tryVerify(function () {
            s = sensorWindow()
            return s !== null && s.model.count > 4 && !shell.busyIndicationMainRunning
        }, 30000, "the sensor window shows its rows")
        return s
    }

    // The row `label` of the sensor window `s` tapped as a finger does; returns the editor
    // it opened once it holds the device's value.
    function openEditor(s, label) {
        var k = rowIndex(s.model, label)
        verify(k >= 0, label + " is a row")
        tryVerify(function () { return s.model.get(k).itemclickable }, 20000, label + " takes taps")
        var view = Taps.findNamed(s, windowFile === "SensorWindow.qml" ? "sensorInfoListView" : "aktorInfoListView")
        view.positionViewAtIndex(k, ListView.Contain)
        var row = null
        tryVerify(function () { row = view.itemAtIndex(k); return row !== null }, 10000, "the row is laid out")
        Taps.tapItem(testCase, shell, row, label)
        var editor = null
        tryVerify(function () {
            editor = s.stackView.currentItem
            return s.stackView.depth === 2 && editor !== null && editor.loaded === true
        }, 20000, "the editor has the device's value")
        waitForRendering(editor, 5000)
        return editor
    }

    // The sensor window shown again after Back from its editor (made anew), its rows in.
    function backOnSensorWindow() {
        tryVerify(function () {
            var w = sensorWindow()
            return w !== null && w.stackView.depth === 1 && w.model.count > 4
        }, 20000, "back on the sensor window")
    }

    // The device read again after the write of `prefix` (its state asked and answered), and
    // the controller idle: every reply of that read has reached the screens. After a PIN
    // refusal the controller holds the device's values already and reads nothing more
    // (`readAgain` false): the controller idle.
    function readAgainAfter(prefix, readAgain) {
        tryVerify(function () {
            if (!readAgain)
                return simHarness.commandsDone(shell.controller)
            var c = simHarness.commands(0)
            var w = -1
            for (var i = 0; i < c.length && w < 0; ++i)
                if (c[i].indexOf(prefix) === 0)
                    w = i
            return w >= 0 && c.slice(w + 1).indexOf("$DeviceState$$gs$$sc$") >= 0
                && simHarness.commandsDone(shell.controller)
        }, 60000, "the device read again after the write")
    }

    // The shell's back button, tapped at a finger's size.
    function tapBack() {
        var back = shell.shellItems.backButton
        verify(Taps.shown(back, null) && back.width >= Taps.fingerSize && back.height >= Taps.fingerSize,
               "the back button is shown at a finger's size")
        mouseClick(back)
    }

    // Words of what the shell's notice (device name first) tells of each fate when the
    // user had left the editor before it came.
    readonly property var said: ({
        "$ER$": "Die Steuerung hat den Befehl abgelehnt.",
        "$PinError$": "PIN",
        "": "antwortet nicht"
    })

    // `answer`: the device's answer to the write ("" none: the link idles out); `left`:
    // the user tapped Back to the sensor window before it came.
    function test_nameNotTaken_data() {
        return [
            { tag: "refused, stayed", answer: "$ER$", left: false },
            { tag: "refused, left", answer: "$ER$", left: true },
            { tag: "PIN refused, stayed", answer: "$PinError$", left: false },
            { tag: "PIN refused, left", answer: "$PinError$", left: true },
            { tag: "unanswered, stayed", answer: "", left: false },
            { tag: "unanswered, left", answer: "", left: true }
        ]
    }

    function test_nameNotTaken(data) {
        var s = openSensorWindow()
        compare(rowValue("Name"), "O2")
        var editor = openEditor(s, "Name")
        var field = Taps.findNamed(editor, "textField")
        compare(field.text.replace(/ +$/, ""), "O2")
        field.text = ""
        field.forceActiveFocus()
        keyClick(Qt.Key_O)
        keyClick(Qt.Key_X)
        keyClick(Qt.Key_B)
        // (the test's keys carry no case)
        compare(field.text.toLowerCase(), "oxb")
        field.text = "Oxb"

        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$wrmma$", data.answer)
        simHarness.holdAnswers(0, true, "$wrmma$")
        fates.clear()
        shellSaid = []
        Taps.tapIn(testCase, shell, editor, tr("str_Speichern"))
        tryVerify(function () { return commandsLike("$wrmma$").length === 1 }, 20000, "the save went out")
        // the name area of sensor 1 (slot 0, byte 98) takes "Oxb", padded to 8
        compare(commandsLike("$wrmma$"), ["$wrmma$98$8$Oxb     $ws$$sc$"])
        if (data.left) {
            tapBack()
            backOnSensorWindow()
        }
        compare(fates.count, 0, "the device had not answered yet")
        simHarness.releaseAnswers(0)
        tryCompare(fates, "count", 1, 30000)
        verify(fates.signalArguments[0][0].fate !== "accepted", fates.signalArguments[0][0].fate)

        if (data.left) {
            var notice = shell.shellItems.storeNoticePopup
            tryCompare(notice, "opened", true, 30000)
            verify(notice.message.indexOf(said[data.answer]) >= 0, notice.message)
        } else {
            var protocol = Taps.findNamed(editor, "protocol")
            tryCompare(protocol, "failed", true, 30000)
            verify(Taps.itemWithText(editor, protocol.failureText()) !== null, "the editor says it")
            // read, and left
            GlanceClock.advance(3000)
            tapBack()
            backOnSensorWindow()
        }
        // the row shows the device's name once the device has been read again (at once
        // where the controller holds it)
        readAgainAfter("$wrmma$", data.answer !== "$PinError$")
        compare(rowValue("Name"), "O2", "the device keeps \"O2\"")
        compare(commandsLike("$wrmma$"), ["$wrmma$98$8$Oxb     $ws$$sc$"], "the write went out once")
        compare(fates.count, 1)
        // told once: by the editor that stayed, or by the shell
        compare(shellSaid.length, data.left ? 1 : 0, JSON.stringify(shellSaid))
    }

    // The option list's other choice tapped.
    function otherChoice(editor) {
        var list = Taps.findNamed(editor, "optionList")
        var other = list.model.get(0).buttonisactive === 1 ? 1 : 0
        list.positionViewAtIndex(other, ListView.Contain)
        Taps.tapItem(testCase, shell, list.itemAtIndex(other), "the other choice")
        compare(list.model.get(other).buttonisactive, 1)
    }

    // The other editor kinds of the sensor window, and the output window's option list
    // (output 1's polarity): the row `label` tapped, `change(editor)` enters another value,
    // "Speichern"; the device refuses the write (or refuses it for the PIN) after the user
    // tapped Back to the window. Afterwards the row shows what it showed before the
    // change, as the device still holds it.
    function test_settingNotTaken_data() {
        var rows = []
        var kinds = [
            { kind: "digit picker", label: "str_Hysterese", change: function (editor) {
                var picker = Taps.findNamed(editor, "valuePicker")
                picker.setValue(picker.value === picker.maxValue ? picker.minValue : picker.maxValue)
            } },
            { kind: "option list", label: "str_Alarmierung", change: otherChoice },
            { kind: "output's option list", label: "str_Polaritaet", output: true, change: otherChoice },
            { kind: "time picker", label: "str_AlarmDelay", change: function (editor) {
                var ring = Taps.findNamed(editor, "minutesRing")
                Taps.turnRing(testCase, ring, ((editor.minutes + 7) % 60 + 0.5) / 60)
            } }
        ]
        var answers = [{ word: "refused", answer: "$ER$" }, { word: "PIN refused", answer: "$PinError$" }]
        for (var k = 0; k < kinds.length; ++k)
            for (var a = 0; a < answers.length; ++a)
                rows.push({ tag: kinds[k].kind + ", " + answers[a].word + ", left", label: kinds[k].label,
                            output: kinds[k].output === true, change: kinds[k].change, answer: answers[a].answer })
        return rows
    }

    function test_settingNotTaken(data) {
        var label = tr(data.label)
        var s = openSensorWindow(data.output)
        var before = rowValue(label)
        verify(before !== undefined && before !== "", label + " shows the device's value")
        var editor = openEditor(s, label)
        data.change(editor)

        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$wrmm$", data.answer)
        simHarness.holdAnswers(0, true, "$wrmm$")
        fates.clear()
        shellSaid = []
        Taps.tapIn(testCase, shell, editor, tr("str_Speichern"))
        tryVerify(function () { return commandsLike("$wrmm$").length === 1 }, 20000, "the save went out")
        var sent = commandsLike("$wrmm$")
        tapBack()
        backOnSensorWindow()
        compare(fates.count, 0, "the device had not answered yet")
        simHarness.releaseAnswers(0)
        tryCompare(fates, "count", 1, 30000)
        verify(fates.signalArguments[0][0].fate !== "accepted", fates.signalArguments[0][0].fate)
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true, 30000)
        verify(notice.message.indexOf(said[data.answer]) >= 0, notice.message)

        readAgainAfter("$wrmm$", data.answer !== "$PinError$")
        compare(rowValue(label), before, "the device keeps " + JSON.stringify(before))
        compare(commandsLike("$wrmm$"), sent, "the write went out once")
        compare(fates.count, 1)
        compare(shellSaid.length, 1, JSON.stringify(shellSaid))
    }

    // The output window's row `label` tapped; returns the table it opened (`screenName`)
    // on the window's own stack.
    function openTable(s, label, screenName) {
        var k = -1
        // (a row of the output window's middle column has its text there)
        var find = function () {
            for (var i = 0; i < s.model.count; ++i)
                if (s.model.get(i).name === label || (s.model.get(i).name === " " && s.model.get(i).mitte === label))
                    return i
            return -1
        }
        tryVerify(function () {
            k = find()
            return k >= 0 && s.model.get(k).itemclickable
        }, 20000, label + " takes taps")
        var view = Taps.findNamed(s, "aktorInfoListView")
        view.positionViewAtIndex(k, ListView.Contain)
        var row = null
        tryVerify(function () { row = view.itemAtIndex(k); return row !== null }, 10000, "the row is laid out")
        Taps.tapItem(testCase, shell, row, label)
        var table = null
        tryVerify(function () {
            table = s.stackView.currentItem
            return s.stackView.depth === 2 && table !== null && table.screenName === screenName
        }, 20000, screenName)
        return table
    }

    // The timer table of output 2, read; its entries as "hh:mm hh:mm:ss" (on time, duration).
    function openTimerTable(s) {
        var table = openTable(s, tr("str_ZeigeTimerTable"), "TimerTableWindow.qml")
        tryCompare(table.model, "count", 16, 20000)
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        return table
    }
    function timerEntry(table, i) {
        var e = table.model.get(i)
        return e.einschaltzeithh + ":" + e.einschaltzeitmm + " "
            + e.einschaltdauerhh + ":" + e.einschaltdauermm + ":" + e.einschaltdauerss
    }

    // The temperature correction table of output 2, its factors in.
    function openCorrectionTable(s) {
        var table = openTable(s, tr("str_TemperaturKorrekturWerte"), "FeederKorrekturTabelle.qml")
        tryCompare(table, "tableInit", 1, 20000)
        return table
    }

    // The feeder's two tables (output 2): one entry (one factor) changed and saved, the
    // device refuses the write (or refuses it for the PIN) after the user tapped Back to the
    // output window. Opened again, the table shows what the device holds: its first timer
    // entry 07:30 for 15 s (register 172 of the simulated device), its first factor 1.0
    // (byte 10 of register 28 of output 2's settings, tenths), shown "1".
    function test_tableNotTaken_data() {
        var rows = []
        var kinds = [
            { kind: "timer table", open: openTimerTable, shown: function (t) { return timerEntry(t, 0) },
              before: "07:30 00:00:15", told: function (answer) { return said[answer] }, change: function (table) {
                  var list = Taps.findNamed(table, "timerList")
                  tryVerify(function () { return list.itemAtIndex(0) !== null }, 10000, "entry 0 laid out")
                  Taps.tapItem(testCase, shell, list.itemAtIndex(0), "entry 0")
                  tryCompare(table.editPopup, "opened", true, 5000)
                  waitForRendering(table, 5000)
                  var ring = Taps.findNamed(table.onTimePicker, "minutesRing")
                  Taps.turnRing(testCase, ring, 37.5 / 60)
                  compare(table.onTimePicker.minute, 37)
                  return { root: table.editPopup.contentItem, button: tr("str_Speichern") }
              } },
            { kind: "correction table", open: openCorrectionTable, shown: function (t) { return t.field(0).text },
              before: "1", told: function (answer) {
                  // the save of one word, that word refused (the PIN's refusal too)
                  return "Korrekturtabelle nicht vollständig gespeichert: die Steuerung hat 1 von 1 Teilen"
                      + " abgelehnt und 0 bestätigt; 0 wurden nicht gesendet."
              }, change: function (table) {
                  var first = table.field(0)
                  mouseClick(first)
                  tryCompare(first, "activeFocus", true)
                  first.selectAll()
                  keyClick("2")
                  keyClick(".")
                  keyClick("5")
                  compare(first.text, "2.5")
                  return { root: table, button: tr("str_Speichern") }
              } }
        ]
        var answers = [{ word: "refused", answer: "$ER$" }, { word: "PIN refused", answer: "$PinError$" }]
        for (var k = 0; k < kinds.length; ++k)
            for (var a = 0; a < answers.length; ++a)
                rows.push({ tag: kinds[k].kind + ", " + answers[a].word + ", left", open: kinds[k].open,
                            shown: kinds[k].shown, before: kinds[k].before, told: kinds[k].told, change: kinds[k].change,
                            answer: answers[a].answer })
        return rows
    }

    function test_tableNotTaken(data) {
        var s = openSensorWindow(2)
        compare(rowValue("Name"), "Futter")
        var table = data.open(s)
        compare(data.shown(table), data.before)
        var save = data.change(table)

        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$wrmm$", data.answer)
        simHarness.holdAnswers(0, true, "$wrmm$")
        fates.clear()
        shellSaid = []
        Taps.tapIn(testCase, shell, save.root, save.button)
        tryVerify(function () { return commandsLike("$wrmm$").length === 1 }, 20000, "the save went out")
        var sent = commandsLike("$wrmm$")
        tapBack()
        backOnSensorWindow()
        s = sensorWindow()
        compare(fates.count, 0, "the device had not answered yet")
        simHarness.releaseAnswers(0)
        tryCompare(fates, "count", 1, 30000)
        verify(fates.signalArguments[0][0].fate !== "accepted", fates.signalArguments[0][0].fate)
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true, 30000)
        verify(notice.message.indexOf(data.told(data.answer)) >= 0, notice.message)
        tryVerify(function () { return simHarness.commandsDone(shell.controller) }, 60000, "the controller idle")
        compare(shellSaid.length, 1, JSON.stringify(shellSaid))
        Taps.tapIn(testCase, shell, notice.contentItem, "OK")
        tryCompare(notice, "visible", false, 10000)

        table = data.open(s)
        compare(data.shown(table), data.before, "the device keeps " + data.before)
        compare(commandsLike("$wrmm$"), sent, "the write went out once")
        compare(fates.count, 1)
        compare(shellSaid.length, 1, JSON.stringify(shellSaid))
    }
}
