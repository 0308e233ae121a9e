import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/shell/GlanceRules.js" as Glance
import "taps.js" as Taps
import "glanceclock.js" as GlanceClock

// The default shell's screens that say a command's failure in a line or notice of their
// own (not an editor), with the real controller and a simulated device that refuses the
// command: Back tapped as soon as the screen says it has the shell say it, once; a
// failure the screen showed for 3 s was read there and is not said again. The glance
// rules' clock is held (glanceclock.js): the reading time is what the test moves it on.
TestCase {
    id: testCase
    name: "ShellGlanceScreens"
    when: windowShown

    TestShell { id: testShell }
    SignalSpy { id: fates; signalName: "commandFate" }
    SignalSpy { id: stateData; signalName: "refreshDeviceInfoEinzelnStatus_1" }
    SignalSpy { id: overviewData; signalName: "addDeviceToOverviewList" }

    property var shell: null
    // every text the shell's notice was given, in order
    property var shellSaid: []

    readonly property string refusedWords: "Die Steuerung hat den Befehl abgelehnt."

    function tr(key) { return AppStyle.text(AppStyle[key]) }

    function init() {
        GlanceClock.hold()
        simHarness.stopAll()
        AppStyle.language = 0
        var ports = simHarness.start(1)
        compare(ports.length, 1)
        simHarness.setFirmware(0, 180)
        simHarness.setRegister(0, 161, 64)   // output 2: the timer table
        shell = testShell.create(false)
        verify(shell !== null)
        shell.controller.setSettingValue("AppSetting", "Sprache", 0)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        shell.controller.stopReadAllDevices("Sim 1")
        shell.deviceName = "Sim 1"
        shell.deviceIpAddress = "127.0.0.1"
        shell.deviceTypeEnum = OrvaneEnums.DeviceTypeEnum_ZentaV1
        shell.fw = 180
        fates.target = shell.controller
        stateData.target = shell.controller
        overviewData.target = shell.controller
        shellSaid = []
        shell.shellItems.storeNoticePopup.messageChanged.connect(noteNotice)
    }

    function cleanup() {
        GlanceClock.release()
        simHarness.setCannedReply(0, "", "")
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function noteNotice() {
        var m = shell.shellItems.storeNoticePopup.message
        if (m !== "")
            shellSaid = shellSaid.concat([m])
    }

    function rowIndex(model, name) {
        for (var i = 0; i < model.count; ++i)
            if (model.get(i).name === name || (model.get(i).name === " " && model.get(i).mitte === name))
                return i
        return -1
    }

    function tapInPopup(popup, text) {
        var it = null
        tryVerify(function () {
            it = Taps.itemWithText(popup.contentItem, text)
            return it !== null && it.width >= Taps.fingerSize && it.height >= Taps.fingerSize
        }, 10000, text + " shown")
        Taps.tapItem(testCase, shell, it.parent, text)
    }

    // The device window of "Sim 1", read.
    function openDeviceWindow() {
        stateData.clear()
        shell.controller.refreshDeviceState()
        tryVerify(function () { return stateData.count > 0 }, 30000, "the device was read")
        shell.showScreen("ZentaWindow.qml")
        var window = shell.shellStack.currentItem
        compare(window.screenName, "ZentaWindow.qml")
        tryCompare(window.entryModel, "count", 18, 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        return window
    }

    // The output screen of output 2, tapped in the device window, read.
    function openOutput() {
        var window = openDeviceWindow()
        Taps.tapItem(testCase, shell, Taps.deviceWindowRow(testCase, window, 1, 8), "output 2's row")
        var screen = null
        tryVerify(function () {
            screen = Taps.findItem(window, function (it) { return it.screenName === "AktorInfoWindow.qml" && it.visible })
            return screen !== null
        }, 30000, "the output screen")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        return screen
    }

    // The output screen's row `label`, tapped once it takes taps.
    function tapOutputRow(screen, label) {
        tryVerify(function () {
            var i = rowIndex(screen.model, label)
            return i >= 0 && screen.model.get(i).itemclickable
        }, 30000, label)
        var view = findChild(screen, "aktorInfoListView")
        var i = rowIndex(screen.model, label)
        view.positionViewAtIndex(i, ListView.Contain)
        var row = null
        tryVerify(function () { return (row = view.itemAtIndex(rowIndex(screen.model, label))) !== null }, 10000)
        Taps.tapItem(testCase, shell, row, label)
    }

    // ---- the screens: each opens, has its command refused, and tells when it says so ----

    // The device window: the stop button held until the action goes out.
    function deviceWindow() {
        var screen = openDeviceWindow()
        var stop = Taps.findNamed(screen, "stopButton")
        tryVerify(function () { return stop.usable && Taps.shown(stop, null) }, 30000, "the stop button can be held")
        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$do$2", "$ER$")
        mousePress(stop, stop.width / 2, stop.height / 2)
        tryCompare(shell, "delayButtonBorder", 40, 30000)
        mouseRelease(stop, stop.width / 2, stop.height / 2)
        tryVerify(function () { return Taps.itemWithText(screen, refusedWords) !== null }, 30000,
                  "the window says the refusal")
        return { screen: screen, prefix: "$do$" }
    }

    // The output screen: "Ja" to the hour counter's reset.
    function outputScreen() {
        var screen = openOutput()
        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$do$", "$ER$")
        tapOutputRow(screen, tr("str_Stundenzaehler"))
        tryCompare(screen.resetPopup, "opened", true, 30000)
        tapInPopup(screen.resetPopup, tr("str_Ja"))
        var line = findChild(screen.resetPopup.contentItem, "resetFailureText")
        tryCompare(line, "visible", true, 30000)
        compare(line.text, refusedWords)
        // (said in the question: it is left when the question closes)
        return { screen: screen, prefix: "$do$", question: screen.resetPopup }
    }

    // The timer table of output 2: the bin of its first entry.
    function timerTable() {
        var output = openOutput()
        tapOutputRow(output, tr("str_ZeigeTimerTable"))
        tryVerify(function () {
            var top = output.stackView.currentItem
            return top && top.screenName === "TimerTableWindow.qml"
        }, 30000, "the timer table")
        var table = output.stackView.currentItem
        tryCompare(table.model, "count", 16, 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        var list = findChild(table, "timerList")
        var row = null
        tryVerify(function () {
            row = list.itemAtIndex(0)
            return row !== null && findChild(row, "binButton") !== null
        }, 30000, "the first entry shown")
        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$wrmm$", "$ER$")
        Taps.tapItem(testCase, shell, findChild(row, "binButton"), "the bin")
        var message = findChild(table, "messageText")
        tryCompare(message, "visible", true, 30000)
        compare(message.text, refusedWords)
        return { screen: table, prefix: "$wrmm$" }
    }

    // The alarm recipients: the third address saved.
    function alarmRecipients() {
        shell.showScreen("ZentaWindow.qml")
        shell.appSettingsPopup.open()
        tryCompare(shell.appSettingsPopup, "opened", true, 30000)
        shell.appSettingsItemClicked(0)
        compare(shell.currentScreen, "DeviceAlarmSettings.qml")
        var screen = shell.shellStack.currentItem
        waitForRendering(screen, 5000)
        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$emas$$e3$", "$ER$")
        screen.email3Text = "x@y.de"
        Taps.tapItem(testCase, shell, Taps.findNamed(screen, "save3"), "the row's save")
        tryCompare(screen.notice, "opened", true, 30000)
        tryVerify(function () { return Taps.itemWithText(screen.notice.contentItem, refusedWords) !== null }, 30000,
                  "the screen says the refusal")
        return { screen: screen, prefix: "$emas$", ok: Taps.findNamed(screen.notice.contentItem, "noticeOk") }
    }

    // Back, tapped until the screen is left (a question over it closes first), or the
    // question that said the failure (`shown.question`) is; a notice that holds the screen
    // until its OK is tapped is closed with OK first.
    function leave(shown) {
        var screen = shown.screen
        if (shown.ok) {
            Taps.tapItem(testCase, shell, shown.ok, "the notice's OK")
            tryCompare(screen.notice, "visible", false, 30000)
        }
        var left = shown.question ? function () { return !shown.question.visible } : function () { return !screen.live }
        var back = shell.shellItems.backButton
        for (var i = 0; i < 4 && !left(); ++i) {
            tryVerify(function () { return Taps.shown(back, null) && Taps.takesTaps(shell) }, 10000,
                      "the back button takes taps")
            verify(back.width >= Taps.fingerSize && back.height >= Taps.fingerSize)
            mouseClick(back)
        }
        tryVerify(left, 30000, (shown.question ? "the question" : screen.screenName) + " was left")
    }

    // What a screen showed and when, handed to the shell's keeper once it was left at
    // 10000 ms: shown at 8001 (1999 ms before) is said, at 8000 (a full glance) is not;
    // each said once, under the screen's own command name, and nothing kept.
    function test_sayUnread() {
        var fateA = { id: 1, fate: "refused" }
        var fateB = { id: 2, fate: "notSent" }
        var taken = Glance.shownFrom(Glance.shownFrom([], fateA, "write", 8000), fateB, "delete", 8001)
        compare(taken.map(function (t) { return t.at }), [8000, 8001])
        var said = []
        var keeper = { sayLeft: function (screen, fate, command) { said.push([screen, fate.id, command]) } }
        var screen = { screenName: "TimerTableWindow.qml" }
        compare(Glance.sayUnread(keeper, screen, taken, 10000), [])
        compare(said.length, 1)
        verify(said[0][0] === screen)
        compare(said[0][1], 2)
        compare(said[0][2], "delete")
    }

    // (the alarm recipients' notice holds the screen until its OK is tapped: it was read
    // there whenever Back comes)
    function test_failureThenBack_data() {
        return [
            { tag: "the device window, Back at once", open: deviceWindow, readMs: 0, said: 1 },
            { tag: "the device window, read 3 s", open: deviceWindow, readMs: 3000, said: 0 },
            { tag: "the output screen, Back at once", open: outputScreen, readMs: 0, said: 1 },
            { tag: "the output screen, read 3 s", open: outputScreen, readMs: 3000, said: 0 },
            { tag: "the timer table, Back at once", open: timerTable, readMs: 0, said: 1 },
            { tag: "the timer table, read 3 s", open: timerTable, readMs: 3000, said: 0 },
            { tag: "the alarm recipients, OK and Back at once", open: alarmRecipients, readMs: 0, said: 0 },
            { tag: "the alarm recipients, read 3 s", open: alarmRecipients, readMs: 3000, said: 0 }
        ]
    }

    function test_failureThenBack(data) {
        fates.clear()
        var shown = data.open()
        compare(fates.count, 1)
        compare(fates.signalArguments[0][0].fate, "refused")
        GlanceClock.advance(data.readMs)
        shellSaid = []
        leave(shown)
        var notice = shell.shellItems.storeNoticePopup
        if (data.said > 0) {
            tryCompare(notice, "opened", true, 30000)
            compare(notice.message.split(refusedWords).length - 1, 1, JSON.stringify(notice.message))
            verify(notice.message.indexOf("Sim 1") === 0, JSON.stringify(notice.message))
            // the screen beneath the notice does not say it as well
            var beneath = shell.shellStack.currentItem
            verify(Taps.findItem(beneath, function (it) {
                return typeof it.text === "string" && it.text.indexOf(refusedWords) >= 0 && Taps.shown(it, beneath)
            }) === null, shell.currentScreen + " beneath the notice says it too")
            grabImage(shell.contentItem).save(screenshotDir + "/shell_glance_" + data.tag.split(",")[0].replace(/ /g, "_") + ".png")
            notice.close()
            tryCompare(notice, "visible", false, 30000)
        }
        // the device is read again: nothing more is said. (The overview shows a row again
        // only when it changed, and a read in the same second of the device's clock as the
        // one before changes nothing: the read is awaited on the wire and its job's end.)
        simHarness.setCannedReply(0, "", "")
        var sent = simHarness.commands(0).length
        shell.controller.refreshDeviceState()
        tryVerify(function () {
            return simHarness.commands(0).slice(sent).indexOf("$DeviceState$$gs$$sc$") >= 0
                && simHarness.commandsDone(shell.controller)
        }, 60000, "the device answered again")
        compare(shellSaid.length, data.said, JSON.stringify(shellSaid))
        compare(fates.count, 1)
        // the refused command went out once
        compare(simHarness.commands(0).filter(function (c) { return c.indexOf(shown.prefix) === 0 }).length, 1)
    }

    // ---- the hour counter's reset: its refusal said once, wherever it was read ----

    // The user reads what the window shows for `ms` ms: the glance rules' held clock is
    // moved on by that much (the screen reads it when it shows a fate and when it is left).
    function readFor(ms) {
        GlanceClock.advance(ms)
    }

    // Whether a shown item of `root` says `text` (as the whole of its text or a part).
    function says(root, text) {
        return Taps.findItem(root, function (it) {
            return typeof it.text === "string" && it.text.indexOf(text) >= 0 && Taps.shown(it, root)
        }) !== null
    }

    // "Ja" to the hour counter's reset of output 2 and the device refuses it: the question
    // says why. The user reads it for `readMs` and closes the question with `close`
    // ("back": the shell's Back button; "Nein"), then leaves the output screen by Back. What
    // was read on the question for 3 s is said nowhere else: not on the output screen's
    // failure line, not by the shell; what was read for 0.3 s the shell says once, over
    // the output screen, which does not say it too, naming the device and the output.
    function test_hourCounterRefusal_data() {
        return [
            { tag: "read 3 s, Back", readMs: 3000, close: "back", said: [] },
            { tag: "read 0.3 s, Back", readMs: 300, close: "back", said: ["Sim 1, Ausgang 2:\n" + refusedWords] },
            { tag: "read 0.3 s, Nein", readMs: 300, close: "Nein", said: ["Sim 1, Ausgang 2:\n" + refusedWords] }
        ]
    }

    function test_hourCounterRefusal(data) {
        var screen = openOutput()
        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$do$", "$ER$")
        fates.clear()
        tapOutputRow(screen, tr("str_Stundenzaehler"))
        var question = screen.resetPopup
        tryCompare(question, "opened", true, 30000)
        Taps.tapText(testCase, shell, question.contentItem, tr("str_Ja"))
        var onQuestion = findChild(question.contentItem, "resetFailureText")
        tryCompare(onQuestion, "visible", true, 30000)
        compare(onQuestion.text, refusedWords)
        compare(fates.count, 1)
        shellSaid = []
        readFor(data.readMs)
        if (data.close === "back")
            Taps.tapBar(testCase, shell, "backButton")
        else
            Taps.tapText(testCase, shell, question.contentItem, tr("str_Nein"))
        tryCompare(question, "visible", false, 30000)
        verify(screen.live, "the output screen is still shown")
        var notice = shell.shellItems.storeNoticePopup
        if (data.said.length > 0) {
            tryCompare(notice, "opened", true, 30000)
            compare(notice.message, data.said[0])
        }
        // the output screen beneath says it no more
        verify(!says(screen, refusedWords), "the output screen says the refusal again")
        compare(findChild(screen, "failureText").visible, false)
        if (data.said.length > 0) {
            Taps.tapText(testCase, shell, notice.contentItem, "OK")
            tryCompare(notice, "visible", false, 30000)
        }
        Taps.tapBar(testCase, shell, "backButton")
        tryVerify(function () { return !screen.live }, 30000, "the output screen was left")
        // the device is read again: nothing more is said
        simHarness.setCannedReply(0, "", "")
        stateData.clear()
        overviewData.clear()
        shell.controller.refreshDeviceState()
        tryVerify(function () { return stateData.count > 0 || overviewData.count > 0 }, 60000,
                  "the device answered again")
        compare(shellSaid, data.said)
        compare(fates.count, 1)
        // the refused reset went out once
        compare(simHarness.commands(0).filter(function (c) { return c.indexOf("$do$") === 0 }),
                ["$do$22\r$pl$16777216\r$do$$sc$"])
    }

    // The reset refused, and "Ja" tapped again at once (well within a glance of the
    // refusal): the device takes it and the question closes. The user answered the
    // refusal by asking again: nothing is said of it after the question, by the shell
    // or on the failure line. (Should the second "Ja" come later than a glance on a busy
    // machine, the case still holds; it then no longer tells.)
    function test_hourCounterRefusalThenAccepted() {
        var screen = openOutput()
        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$do$", "$ER$")
        tapOutputRow(screen, tr("str_Stundenzaehler"))
        var question = screen.resetPopup
        tryCompare(question, "opened", true, 30000)
        Taps.tapText(testCase, shell, question.contentItem, tr("str_Ja"))
        tryCompare(findChild(question.contentItem, "resetFailureText"), "visible", true, 30000)
        simHarness.setCannedReply(0, "", "")
        fates.clear()
        shellSaid = []
        Taps.tapText(testCase, shell, question.contentItem, tr("str_Ja"))
        tryVerify(function () { return fates.count === 1 }, 30000, "the second reset has its fate")
        compare(fates.signalArguments[0][0].fate, "accepted")
        tryCompare(question, "visible", false, 30000)
        compare(findChild(screen, "failureText").visible, false)
        stateData.clear()
        overviewData.clear()
        shell.controller.refreshDeviceState()
        tryVerify(function () { return stateData.count > 0 || overviewData.count > 0 }, 60000,
                  "the device answered again")
        compare(shellSaid, [])
        compare(simHarness.commands(0).filter(function (c) { return c.indexOf("$do$") === 0 }),
                ["$do$22\r$pl$16777216\r$do$$sc$", "$do$22\r$pl$16777216\r$do$$sc$"])
    }
}
