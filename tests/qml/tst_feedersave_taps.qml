import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps
import "glanceclock.js" as GlanceClock

// The save of the feeder's temperature correction table, by taps: the output screen of
// "Sim 1"'s output 2 (a feeder with the temperature correction), its row
// "Temperatur-Korrekturwerte", three factors changed (one in each of the first three
// words of the table), "Speichern". However the save ends, the user is told once, on the
// screen then shown, how far it got, counted against the writes the device received;
// after Back no write goes out. A failure line the table showed for less than a glance
// before the user left is said again by the shell (the glance rules' clock is held, and
// the reading time is what the test moves it on: glanceclock.js). The texts are the
// German ones.
TestCase {
    id: testCase
    name: "FeederSaveTaps"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null

    SignalSpy { id: noticeOpens; signalName: "opened" }

    function tr(key) { return AppStyle.text(AppStyle[key]) }

    function init() {
        GlanceClock.hold()
        AppStyle.language = 0
        simHarness.stopAll()
        shell = testShell.create(false)
        verify(shell !== null)
        shell.controller.setSettingValue("AppSetting", "Sprache", 0)
        testShell.removeAllDevices()
        testShell.addSimDevices(simHarness.start(1))
        simHarness.setRegister(0, 161, 64 | 131072)   // output 2: timer table and temperature correction
        noticeOpens.target = shell.shellItems.storeNoticePopup
        noticeOpens.clear()
    }

    function cleanup() {
        GlanceClock.release()
        simHarness.setFaultMode(0, "None")
        simHarness.setCannedReply(0, "", "")
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function rowIndex(model, name) {
        for (var i = 0; i < model.count; ++i)
            if (model.get(i).name === name || (model.get(i).name === " " && model.get(i).mitte === name))
                return i
        return -1
    }

    // The output screen of output 2, read; its row opens the table in its own stack.
    function openTable() {
        shell.deviceName = "Sim 1"
        shell.deviceIpAddress = "127.0.0.1"
        shell.deviceTypeEnum = 5
        shell.controller.stopReadAllDevices("Sim 1")
        shell.controller.setSensorSteckplatzToRead(2)
        shell.aktuellesFenster = OrvaneEnums.AppWindow_ZentaWindow
        shell.fw = 180
        shell.controller.refreshDeviceState()
        var screen = testShell.host("AktorInfoWindow.qml", {})
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        var label = tr("str_TemperaturKorrekturWerte")
        tryVerify(function () {
            var i = rowIndex(screen.model, label)
            return i >= 0 && screen.model.get(i).itemclickable
        }, 20000, label)
        var view = findChild(screen, "aktorInfoListView")
        var i = rowIndex(screen.model, label)
        view.positionViewAtIndex(i, ListView.Contain)
        var item = view.itemAtIndex(i)
        verify(item !== null, label)
        var look = {}
        tryVerify(function () { return Taps.tappable(shell, item, look) }, 20000, label + " takes taps")
        mouseClick(item)
        tryVerify(function () {
            var top = screen.stackView.currentItem
            return top && top.screenName === "FeederKorrekturTabelle.qml"
        }, 20000, "the table opened")
        var table = screen.stackView.currentItem
        tryCompare(table, "tableInit", 1, 20000)
        return table
    }

    // The screen shown inside the output screen.
    function shownInOutput() {
        var outputScreen = shell.shellStack.currentItem
        return outputScreen.stackView.currentItem
    }

    // Factors 2 °C, 10 °C and 18 °C set to 2.5: one in each of the table's first three words.
    function changeThreeWords(table) {
        var fields = [0, 4, 8]
        for (var n = 0; n < fields.length; ++n) {
            var f = table.field(fields[n])
            verify(f.text !== "2.5", "the factor changes")
            mouseClick(f)
            tryCompare(f, "activeFocus", true)
            f.selectAll()
            keyClick("2")
            keyClick(".")
            keyClick("5")
            compare(f.text, "2.5")
        }
    }

    // The table's button that reads `text` (its tap area lies beside the text, in the button).
    function tapButton(table, text) {
        var label = Taps.itemWithText(table, text)
        verify(label !== null, text)
        Taps.tapItem(testCase, shell, label.parent, text)
    }

    function writes() {
        return simHarness.commands(0).filter(function (c) { return c.indexOf("$wrmm$") === 0 })
    }

    // The notice over the screen shown says `text` (and nothing else said it before).
    function noticeSays(text) {
        var notice = shell.shellItems.storeNoticePopup
        tryCompare(notice, "opened", true, 60000)
        compare(notice.message, text)
        verify(Taps.itemInWindow(shell, text) !== null, "the notice shows its text")
        compare(noticeOpens.count, 1)
        Taps.tapText(testCase, shell, notice.contentItem, "OK")
        tryCompare(notice, "visible", false)
    }

    // The controller worked off all it had; nothing more went out, nothing more was said.
    function nothingMore(sent, notices) {
        simHarness.setFaultMode(0, "None")
        shell.controller.refreshDeviceState()
        tryVerify(function () { return simHarness.commandsDone(shell.controller) }, 30000, "the controller is idle")
        compare(writes().length, sent)
        compare(noticeOpens.count, notices === undefined ? 1 : notices)
    }

    // Back (the shell's or the table's "Abbruch") while the first word waits for its
    // answer: the word on its way is answered and confirmed, the other two never go out,
    // and the notice over the output screen says so.
    function test_backMidSaveIsTold_data() {
        return [ { tag: "Back" }, { tag: "Abbruch" } ]
    }
    function test_backMidSaveIsTold(data) {
        var table = openTable()
        changeThreeWords(table)
        simHarness.clearRequests(0)
        simHarness.holdAnswers(0, true, "$wrmm$")     // the first word's answer comes once the table was left
        tapButton(table, "Speichern")
        tryVerify(function () { return writes().length === 1 }, 30000, "the first word went out")
        if (data.tag === "Back")
            Taps.tapBar(testCase, shell, "backButton")
        else
            tapButton(table, "Abbruch")
        tryVerify(function () { return shownInOutput() !== table }, 20000, "the table was left")
        simHarness.releaseAnswers(0)
        noticeSays("Speichern abgebrochen: 1 von 3 Teilen der Korrekturtabelle wurden gesendet und von der "
                   + "Steuerung bestätigt; 2 wurden nicht gesendet.")
        compare(writes().length, 1)
        nothingMore(1)
    }

    // Every word confirmed: the table closes and says nothing more.
    function test_allConfirmedClosesTheTable() {
        var table = openTable()
        changeThreeWords(table)
        simHarness.clearRequests(0)
        tapButton(table, "Speichern")
        tryVerify(function () { return shownInOutput() !== table }, 30000, "the table closed")
        compare(writes().length, 3)
        // the table closing says it, as an editor's save does: no notice to close
        nothingMore(3, 0)
        compare(shell.shellItems.storeNoticePopup.opened, false)
    }

    // A factor typed with a digit the table cannot keep (it keeps tenths) is not cut to
    // tenths: the save writes nothing and says which factor, the text stays as typed.
    function test_factorFinerThanTenthsIsRefused_data() {
        return [
            { tag: "1.25", typed: "1.25" },
            { tag: "0.05", typed: "0.05" },
            { tag: "2.501", typed: "2.501" }
        ]
    }
    function test_factorFinerThanTenthsIsRefused(data) {
        var table = openTable()
        var f = table.field(0)
        mouseClick(f)
        tryCompare(f, "activeFocus", true)
        f.selectAll()
        for (var i = 0; i < data.typed.length; ++i)
            keyClick(data.typed.charAt(i))
        compare(f.text, data.typed)
        simHarness.clearRequests(0)
        tapButton(table, "Speichern")
        var word = "Faktor mit mehr als einer Nachkommastelle – nicht gespeichert: 2°C"
        tryVerify(function () { return Taps.itemWithText(table, word) !== null }, 20000, "the table says which factor")
        compare(f.text, data.typed)
        compare(shownInOutput(), table)
        nothingMore(0, 0)
    }

    // The device refuses the first word: the table says it, and how far the save got,
    // in its own line; nothing more goes out. Left at once, the shell says the refusal
    // again; left after reading it, nothing more is said.
    function test_refusedThenBack_data() {
        return [
            { tag: "Back at once", readMs: 0, said: "Sim 1:\nDie Steuerung hat den Befehl abgelehnt." },
            { tag: "read 3 s", readMs: 3000, said: "" }
        ]
    }
    function test_refusedThenBack(data) {
        var table = openTable()
        changeThreeWords(table)
        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$wrmm$", "$ER$")
        tapButton(table, "Speichern")
        var line = "Die Steuerung hat den Befehl abgelehnt.\nKorrekturtabelle nicht vollständig gespeichert: "
                + "die Steuerung hat 1 von 3 Teilen abgelehnt und 0 bestätigt; 2 wurden nicht gesendet."
        var message = findChild(table, "messageText")
        tryCompare(message, "text", line, 30000)
        verify(Taps.itemWithText(table, line) !== null, "the table shows its line")
        compare(noticeOpens.count, 0, "said once, in the table's line")
        GlanceClock.advance(data.readMs)
        Taps.tapBar(testCase, shell, "backButton")
        tryVerify(function () { return shownInOutput() !== table }, 20000, "the table was left")
        simHarness.setCannedReply(0, "", "")
        var notice = shell.shellItems.storeNoticePopup
        if (data.said !== "") {
            noticeSays(data.said)
            nothingMore(1)
        } else {
            simHarness.setFaultMode(0, "None")
            shell.controller.refreshDeviceState()
            tryVerify(function () { return simHarness.commandsDone(shell.controller) }, 30000, "the controller is idle")
            compare(writes().length, 1)
            compare(noticeOpens.count, 0)
        }
    }
}
