import QtQuick
import QtTest
import "taps.js" as Taps

// What the filter line's shell says of the opened filter, as a user meets it with the
// real controller and a simulated drum filter: a busy state ends when the filter
// answers, whatever screen started it; a command notice of a filter that did not answer
// goes when it answers again; a filter whose connection is refused is said to give no
// answer at once; the filter overview keeps a filter's last known state when it opens
// again; the main menu and the overview always have the refresh button; the note of an
// unknown start filter wraps instead of shrinking. Every step is a tap on what the user
// sees.
TestCase {
    id: testCase

    name: "QuellmoorStates"
    when: windowShown

    QuellmoorTestShell { id: testShell }

    property var shell: null

    readonly property string back_: "<back>"
    readonly property string refresh_: "<refresh>"
    // the title's second line of "Sim 1" when it does not answer: its name, then the note
    readonly property string noAnswer: "Sim 1\nKeine Antwort vom Filter"
    // the red row of the screen shown when the filter does not answer, and when it refuses
    readonly property string noAnswerWord: "Keine Antwort vom Filter"
    readonly property string refused: "Anfrage vom Filter abgelehnt"

    function init() {
        simHarness.stopAll()
        shell = testShell.create(false)
        verify(shell !== null)
        shell.requestActivate()
        tryVerify(function() { return shell.active }, 30000)
        var ports = simHarness.start(1, "1234", 1)
        compare(ports.length, 1)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        shell.startUp()
        compare(shell.currentScreen, "QuellmoorMainWindow.qml")
    }

    function cleanup() {
        testShell.destroyShell()
        simHarness.stopAll()
    }

    // ---- taps as a user makes them ----

    function screen() {
        return shell.shellStack.currentItem
    }

    // A user looks at the new screen before tapping again.
    function settle() {
        tryVerify(function() { return shell.screenSettling !== true }, 30000)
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
        settle()
        if (label === back_) {
            tryCompare(shell, "backButtonOpacity", 1, 30000)
            mouseClick(shell.shellItems.backButton)
        } else if (label === refresh_) {
            tryCompare(shell, "homeButtonOpacity", 1, 30000)
            mouseClick(shell.shellItems.homeButton)
        } else {
            mouseClick(button(label))
        }
    }

    function walk(path) {
        for (var i = 0; i < path.length; ++i)
            tap(path[i])
    }

    // the shown filter status of "Sim 1", read and answered
    function openSim1() {
        walk(["Filter Übersicht", "Sim 1"])
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        tryCompare(screen(), "waterLevelFilter", "31.0 cm", 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
    }

    // ---- busy states end on the answer ----

    // A refresh on the alarm recipients while the filter is slow, then back: the filter's
    // answer ends the busy state the refresh started, long before the time-out, and no
    // no-answer note appears.
    function test_refreshBusyEndsOnTheAnswerAfterBack() {
        openSim1()
        tap("Alarm\nEinstellungen")
        tryCompare(shell, "currentScreen", "QuellmoorAlarmSettings.qml", 30000)
        verify(simHarness.setFaultMode(0, "SlowAnswer"))
        tap(refresh_)
        verify(shell.busyIndicationMainRunning, "busy after the refresh")
        tap(back_)
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        // the answer comes about 2 s after each request; the time-out would be 45 s
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        verify(!shell.shellItems.busyIndicationMain.running)
        compare(shell.hauptmenuZeileText, "Sim 1")
    }

    // ---- the notice of an undelivered or unanswered command ----

    // A command the filter never got (its connection refused) is said as not sent; one
    // that went out and whose answer never came as sent but not confirmed (the filter
    // may have carried it out). Either notice goes when the filter answers again.
    function test_notDeliveredNoticeGoesWhenTheFilterAnswers_data() {
        return [
            { tag: "never sent", fault: "Refused", said: "Filter antwortet nicht: Befehl nicht gesendet" },
            { tag: "sent, unanswered", fault: "NoAnswer",
              said: "Filter antwortet nicht: Befehl gesendet, aber nicht bestätigt – bitte Zustand prüfen, bevor Sie ihn wiederholen" }
        ]
    }

    function test_notDeliveredNoticeGoesWhenTheFilterAnswers(data) {
        openSim1()
        tap("Filter\nControl")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControlButtons.qml", 30000)
        var buttons = screen()
        verify(simHarness.setFaultMode(0, data.fault))
        tap("Clean / Reset")
        tryVerify(function() { return Taps.itemWithText(buttons, data.said) !== null },
                  60000, "the command's fate is named")
        var other = data.fault === "Refused"
                ? "Filter antwortet nicht: Befehl gesendet, aber nicht bestätigt – bitte Zustand prüfen, bevor Sie ihn wiederholen"
                : "Filter antwortet nicht: Befehl nicht gesendet"
        verify(Taps.itemWithText(buttons, other) === null)
        verify(simHarness.setFaultMode(0, "None"))
        tap(refresh_)
        // the filter answers again: the notice goes, the logo is back
        tryCompare(buttons, "notice", "", 60000)
        verify(Taps.itemWithText(buttons, data.said) === null)
    }

    // ---- a refused connection ----

    // The controller reports the connection refused: the opening's busy state ends and
    // the title says the filter does not answer, without waiting for the time-out.
    function test_refusedConnectionIsSaidAtOnce_data() {
        return [
            { tag: "from the overview", path: ["Filter Übersicht", "Sim 1"] },
            { tag: "from the main menu", path: ["Filter Übersicht", "Sim 1", back_, "Filter Control\nSim 1"] }
        ]
    }

    function test_refusedConnectionIsSaidAtOnce(data) {
        // a filter this controller never reached
        verify(simHarness.setFaultMode(0, "Refused"))
        walk(data.path)
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        tryCompare(shell, "hauptmenuZeileText", noAnswer, 30000)
        compare(shell.busyIndicationMainRunning, false)
        verify(!shell.shellItems.busyIndicationMain.running)
        // it answers again: the note goes
        verify(simHarness.setFaultMode(0, "None"))
        tap(refresh_)
        tryCompare(screen(), "waterLevelFilter", "31.0 cm", 60000)
        tryCompare(shell, "hauptmenuZeileText", "Sim 1", 30000)
    }

    // The filter named at the start ("--filter Sim 1") that this run never reaches: its
    // rows keep their texts with the unit ("-- cm", "-- Uhr"), not a bare "--" and a blank
    // last flush, and the title still names the filter above the note that it does not
    // answer.
    function test_neverAnsweredFilterKeepsRowsAndName() {
        verify(simHarness.setFaultMode(0, "Refused"))
        testShell.destroyShell()
        shell = testShell.create(true, { startFilterName: "Sim 1" })
        verify(shell !== null)
        compare(shell.currentScreen, "QuellmoorFilterControl.qml")
        tryCompare(shell, "hauptmenuZeileText", noAnswer, 30000)
        compare(shell.busyIndicationMainRunning, false)
        var status = screen()
        var rows = [["Wasserstand Filter", "-- cm"], ["Letzter Spülvorgang", "-- Uhr"], ["Wasserstand Teich", "-- cm"]]
        for (var i = 0; i < rows.length; ++i)
            verify(Taps.itemWithText(status, rows[i][0]) !== null, "shown: " + rows[i][0])
        compare(status.waterLevelFilter, "-- cm")
        compare(status.lastCleaningFilter, "-- Uhr")
        compare(status.waterLevelTeich, "-- cm")
        verify(Taps.itemWithText(status, "-- Uhr") !== null, "the last flush shows -- Uhr")
        // the name and the note, both drawn whole in the headline
        var subtitle = Taps.itemWithText(shell.contentItem, noAnswer)
        verify(subtitle !== null, "the headline names the filter and says it does not answer")
        verify(!subtitle.truncated, "nothing of it cut off")
        compare(subtitle.lineCount, 2)
        wait(300)
        grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_status_never_answered.png")

        // it answers: its values replace the rows, the note goes, the name stays
        verify(simHarness.setFaultMode(0, "None"))
        tap(refresh_)
        tryCompare(status, "waterLevelFilter", "31.0 cm", 60000)
        tryCompare(shell, "hauptmenuZeileText", "Sim 1", 30000)
    }

    // ---- what the screens say of the filter as it is now ----

    function shownText(text) {
        return Taps.itemWithText(screen(), text)
    }

    function shoot(fileName) {
        wait(300)   // the fades of the headline buttons end
        grabImage(shell.contentItem).save(screenshotDir + "/" + fileName + ".png")
    }

    function isRed(item) {
        return Qt.colorEqual(item.color, "#FF6060")
    }

    // ---- the status screen of a filter that falls silent ----

    // The opened filter falls silent: the status screen says so in a red row while its
    // rows keep the last values; the refresh shows that it asks (busy) and ends with the
    // word. The filter answers again: the refresh ends with its values and the word goes.
    function test_silentFilterIsSaidOnTheStatusScreen() {
        openSim1()
        verify(shownText(noAnswerWord) === null, "an answering filter is not said silent")
        verify(simHarness.setFaultMode(0, "NoAnswer"))
        tap(refresh_)
        verify(shell.busyIndicationMainRunning, "the refresh shows that it asks")
        verify(shell.shellItems.busyIndicationMain.running)
        var word = null
        tryVerify(function() { word = shownText(noAnswerWord); return word !== null }, 60000,
                  "the status screen says the filter does not answer")
        verify(isRed(word), "in the warning colour")
        verify(word.width > 0 && word.height > 0)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        compare(screen().waterLevelFilter, "31.0 cm")
        shoot("quellmoor_filter_status_silent")

        verify(simHarness.setFaultMode(0, "None"))
        tap(refresh_)
        verify(shell.busyIndicationMainRunning, "the refresh shows that it asks")
        tryCompare(shell, "busyIndicationMainRunning", false, 60000)
        tryVerify(function() { return shownText(noAnswerWord) === null }, 30000, "the word goes with the answer")
    }

    // Nobody taps: the filter falls silent while its status screen shows; the screen says
    // so once the controller's next read of it went unanswered.
    function test_filterFallingSilentUnwatchedIsSaid() {
        openSim1()
        verify(simHarness.setFaultMode(0, "NoAnswer"))
        tryVerify(function() { return shownText(noAnswerWord) !== null }, 120000,
                  "the status screen says the filter does not answer")
        compare(shell.currentScreen, "QuellmoorFilterControl.qml")
    }

    // ---- the overview of a run started on another filter ----

    // Started on the second of three answering filters ("--filter Sim 2"), back, the
    // overview: the first filter, which this run never asked, is never said to fail (nor
    // in red) while the overview's read comes to it; it is said as not asked yet or being
    // asked, and then as answering.
    function test_filterNotAskedYetIsNotSaidFailing() {
        var more = simHarness.start(2, "1234", 1)
        compare(more.length, 2)
        for (var i = 0; i < more.length; ++i)
            shell.controller.addDeviceToSettings("127.0.0.1", "Sim " + (i + 2), "", String(more[i]), "1234",
                                                 false, false, "")
        testShell.destroyShell()
        shell = testShell.create(true, { startFilterName: "Sim 2" })
        verify(shell !== null)
        shell.requestActivate()
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        tryCompare(screen(), "waterLevelFilter", "31.0 cm", 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        walk([back_, "Filter Übersicht"])
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        var overview = screen()
        var failing = connectionText(simHarness.port(0), "antwortet nicht")
        var notAsked = connectionText(simHarness.port(0), "noch nicht abgefragt")
        var answering = connectionText(simHarness.port(0), "antwortet")
        var seen = []
        var saidFailing = false
        var saidRed = false
        tryVerify(function() {
            if (Taps.itemWithText(overview, failing) !== null)
                saidFailing = true
            for (var r = 0; r < overview.rows.count; ++r) {
                var row = overview.rows.get(r)
                if (row.devicename !== "Sim 1")
                    continue
                if (seen.indexOf(row.connection) < 0)
                    seen.push(row.connection)
                if (row.reach === "noAnswer" || row.reach === "pinWrong")
                    saidRed = true
            }
            return Taps.itemWithText(overview, answering) !== null
        }, 120000, "the first filter is asked and answers")
        verify(!saidFailing, "never said to fail: " + JSON.stringify(seen))
        verify(!saidRed, "never in the warning colour: " + JSON.stringify(seen))
        var asking = connectionText(simHarness.port(0), "wird abgefragt \u2026")
        verify(seen[0] === notAsked || seen[0] === asking, "said first as not asked yet or being asked: "
               + JSON.stringify(seen))
    }

    // ---- a refusal on the details screen ----

    // The filter answers the details screen's refresh with a refusal: the busy sign ends
    // with it and the screen says the filter refused, long before the 45 s a silent
    // filter is given, and does not call it silent. The filter answers again: the word goes.
    function test_refusalOnTheDetailsScreenIsSaidAtOnce() {
        openSim1()
        walk(["Filter\nInfo", back_])
        tryCompare(shell, "currentScreen", "QuellmoorFilterDetailsWindow.qml", 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        simHarness.setCannedReply(0, "$DeviceState$", "$ER$")
        tap(refresh_)
        verify(shell.busyIndicationMainRunning, "the refresh shows that it asks")
        var word = null
        // the refusal comes back at once; 45 s would be the wait for a silent filter
        tryVerify(function() { word = shownText(refused); return word !== null }, 15000,
                  "the details screen says the filter refused")
        verify(isRed(word), "in the warning colour")
        compare(shell.busyIndicationMainRunning, false)
        verify(shownText(noAnswerWord) === null, "a refusal is not silence")
        verify(shell.hauptmenuZeileText.indexOf(noAnswerWord) < 0, "a refusal is not silence")
        shoot("quellmoor_filter_details_refused")

        simHarness.setCannedReply(0, "", "")
        tap(refresh_)
        tryVerify(function() { return shownText(refused) === null }, 60000, "the word goes with the answer")
        tryCompare(shell, "busyIndicationMainRunning", false, 60000)
    }

    // ---- the overview keeps what it knows ----

    function connectionText(port, state) {
        return "127.0.0.1  Port " + port + "  \u2013  " + state
    }

    function test_overviewKeepsTheLastKnownState() {
        var closed = simHarness.closedPort()
        shell.controller.addDeviceToSettings("127.0.0.1", "Stummer Filter", "", String(closed), "1234",
                                             false, false, "")
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        tap(refresh_)
        var silent = connectionText(closed, "antwortet nicht")
        var answering = connectionText(simHarness.port(0), "antwortet")
        tryVerify(function() { return Taps.itemWithText(screen(), silent) !== null }, 60000, "shown: " + silent)
        tryVerify(function() { return Taps.itemWithText(screen(), answering) !== null }, 60000, "shown: " + answering)
        for (var again = 0; again < 2; ++again) {
            walk([back_, "Filter Übersicht"])
            tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
            // as soon as the list is filled: what was known of each filter, not "being
            // asked" (the rows' texts, before any new poll could change them) ...
            var rowsNow = []
            for (var r = 0; r < screen().rows.count; ++r)
                rowsNow.push(screen().rows.get(r).connection)
            compare(rowsNow, [answering, silent])
            // ... and so the list shows them
            tryVerify(function() { return Taps.itemWithText(screen(), silent) !== null }, 30000, "shown: " + silent)
            tryVerify(function() { return Taps.itemWithText(screen(), answering) !== null }, 30000, "shown: " + answering)
        }
    }

    // ---- the refresh button ----

    // Wherever the user comes from, the main menu and the overview opened from it show
    // the refresh button, and the Wi-Fi pages do not.
    function test_refreshButtonOnMenuAndOverview_data() {
        return [
            { tag: "after the Wi-Fi page", path: ["WLAN Einstellungen", back_] },
            { tag: "after the saved profiles", path: ["WLAN Einstellungen", "Gespeicherte WLAN Profile", back_, back_] },
            { tag: "after app info", path: ["App Info", back_] },
            { tag: "after the add form", path: ["Filter Übersicht", "Filter hinzufügen", back_, back_] },
            { tag: "after the filter status", path: ["Filter Übersicht", "Sim 1", back_] }
        ]
    }

    function test_refreshButtonOnMenuAndOverview(data) {
        walk(data.path)
        tryCompare(shell, "currentScreen", "QuellmoorMainWindow.qml", 30000)
        settle()
        tryCompare(shell, "homeButtonOpacity", 1, 30000)
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        settle()
        tryCompare(shell, "homeButtonOpacity", 1, 30000)
        tap(back_)
        tryCompare(shell, "currentScreen", "QuellmoorMainWindow.qml", 30000)
        tap("WLAN Einstellungen")
        tryCompare(shell, "currentScreen", "QuellmoorWlanConfig.qml", 30000)
        settle()
        tryCompare(shell, "homeButtonOpacity", 0, 30000)
        verify(!shell.shellItems.homeTapArea.enabled)
    }

    // ---- the note of an unknown start filter ----

    function test_unknownStartFilterNoteWraps() {
        testShell.destroyShell()
        var name = "Teich am Haus mit Koi u"
        shell = testShell.create(true, { startFilterName: name })
        verify(shell !== null)
        var note = "Filter \"" + name + "\" nicht gefunden"
        compare(shell.hauptmenuZeileText, note)
        var shown = Taps.itemWithText(shell.contentItem, note)
        verify(shown !== null)
        tryVerify(function() { return shown.width > 0 && shown.height > 0 }, 30000)
        verify(!shown.truncated, "the whole note shows")
        verify(shown.lineCount >= 2, "wrapped: " + shown.lineCount + " lines")
        // the fitted text's lines, not the size asked for, tell how big it is drawn
        var lineHeight = shown.contentHeight / shown.lineCount
        verify(lineHeight >= 14, "readable: lines of " + lineHeight + " px")
    }
}
