import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps
import "noticefit.js" as NoticeFit

// The filter line's alarm recipients and history screens in the real filter-line shell
// with the real controller and a simulated drum filter, reached from the filter status
// screen as the user reaches them: what the device receives for each button, the rows
// of the first history page, refusals and unanswered reads shown to the user, and that
// leaving the history ends the history reads.
TestCase {
    id: testCase
    name: "QuellmoorAlarmHistoryScreens"
    when: windowShown

    property var shell: null
    property var controller: null
    // shells taken down stay referenced until deleted (see TestShell.qml, takenDown)
    property var takenDown: []

    Component { id: jobEndSpy; SignalSpy { signalName: "qmlWorkerDisconnectedSignal" } }

    // ---- the shell, as the user starts it, without its start-up ----

    function createShell() {
        var component = Qt.createComponent("qrc:/quellmoor/mainQuellmoor.qml")
        verify(component.status === Component.Ready, component.errorString())
        shell = component.createObject(null, { runStartUp: false, visible: true })
        verify(shell !== null)
        shell.prepareShell()
        controller = shell.controller
    }

    function savedDevices() {
        var list = []
        var collect = function(device, fw, index, size) { list[index] = device }
        controller.addDeviceToOverviewList.connect(collect)
        controller.setSavedDevicesToList()
        controller.addDeviceToOverviewList.disconnect(collect)
        return list
    }

    function tr(key) {
        return AppStyle.text(AppStyle[key])
    }

    // Depth-first search of the item tree (children, data and a control's content).
    function findIn(root, name) {
        if (!root)
            return null
        if (root.objectName === name)
            return root
        var kids = root.data !== undefined ? root.data : root.children
        if (kids !== undefined) {
            for (var i = 0; i < kids.length; ++i) {
                var found = findIn(kids[i], name)
                if (found !== null)
                    return found
            }
        }
        if (root.contentItem !== undefined && root.contentItem !== null && root.contentItem !== root)
            return findIn(root.contentItem, name)
        return null
    }

    function part(name) {
        var found = findIn(shell.shellStack.currentItem, name)
        verify(found !== null, name)
        return found
    }

    function received(command) {
        return simHarness.commands(0).indexOf(command) >= 0
    }

    function sentStartingWith(prefix) {
        return simHarness.commands(0).some(function (c) { return c.indexOf(prefix) === 0 })
    }

    function init() {
        simHarness.stopAll()
        createShell()
        var ports = simHarness.start(1, "1234", 1)
        compare(ports.length, 1)
        var old = savedDevices()
        for (var i = 0; i < old.length; ++i)
            controller.removeDeviceFromSettings(old[i]["devicename"])
        controller.addDeviceToSettings("127.0.0.1", "Sim 1", "", String(ports[0]), "1234", false, false, "")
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

    // The filter "Sim 1" opened and its state read: its filter status screen.
    function openStatus() {
        var list = savedDevices()
        shell.openFilter("Sim 1", list[0]["ipaddress"], list[0]["devicetypeenum"])
        compare(shell.currentScreen, "QuellmoorFilterControl.qml")
        var status = shell.shellStack.currentItem
        // the user asks for fresh values with the headline's left button
        settle()
        mouseClick(shell.shellItems.homeButton)
        tryCompare(status, "waterLevelFilter", "31.0 cm", 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        settle()
        return status
    }

    // A user looks at a new screen before tapping it: the shell takes every tap for the
    // double-tap interval after a screen change.
    function settle() {
        tryVerify(function() { return shell.screenSettling !== true }, 30000)
    }

    // A screen fills the shell's content area, not the whole window.
    function checkInContentArea(screen) {
        var area = shell.shellItems.contentArea
        compare(screen.width, area.width)
        compare(screen.height, area.height)
        verify(screen.height < shell.height)
    }

    // ---- history ----

    function openHistory() {
        var status = openStatus()
        simHarness.clearRequests(0)
        mouseClick(status.buttons.info)
        tryCompare(shell, "currentScreen", "QuellmoorHistory.qml")
        var screen = shell.shellStack.currentItem
        compare(screen.objectName, "quellmoorHistoryWindow")
        compare(shell.aktuellesFenster, 27)
        return screen
    }

    function test_historyFirstPage() {
        var screen = openHistory()
        checkInContentArea(screen)
        // empty, with the screen's own indicator, until the next poll brings the page;
        // the shell's busy state is not used
        compare(screen.historyPageModel.count, 0)
        compare(screen.indicatorRunning, true)
        compare(shell.busyIndicationMainRunning, false)
        // the controller's next poll (the refresh timer would start it within 30 s)
        controller.refreshTimerTimeout()
        tryVerify(function () { return received("$History$0$gs$$sc$") }, 30000, "first page asked for")
        var model = screen.historyPageModel
        // the simulated history: events an hour apart, newest (13:45:30 on 17.05.24) first
        tryCompare(model, "count", 100, 30000)
        compare(screen.indicatorRunning, false)
        compare(model.get(0).Uhrzeit, "13:45:30\n17.05.24")
        compare(model.get(4).Uhrzeit, "09:45:30\n17.05.24")
        compare(model.get(4).Eintrag, "Auto. Reinigung")
        compare(model.get(9).Eintrag, "System Start")
        compare(screen.noticeText, "")

        // the rows show time (two lines) and text within the screen
        var list = part("historyList")
        list.positionViewAtIndex(4, ListView.Contain)
        tryVerify(function () { return list.itemAtIndex(4) !== null }, 10000)
        var row = list.itemAtIndex(4)
        compare(findIn(row, "timeText").text, "09:45:30\n17.05.24")
        compare(findIn(row, "timeText").lineCount, 2)
        compare(findIn(row, "entryText").text, "Auto. Reinigung")
        compare(row.width, list.width)
        verify(list.height + part("logoBand").height <= screen.height)

        // page 0 read again rewrites the rows in place
        simHarness.clearRequests(0)
        controller.refreshTimerTimeout()
        tryVerify(function () { return received("$History$0$gs$$sc$") }, 30000, "page read again")
        wait(0)
        compare(model.count, 100)
        compare(model.get(4).Eintrag, "Auto. Reinigung")

        // the device's ten stored overview rows replace the list
        controller.refreshHistoryList()
        compare(model.count, 10)
    }

    // A list scrolled up is cut at its top: no row is drawn into the shell's upper rule.
    // Every pixel row of the rule (and of the black just above it) looks the same along
    // its whole straight length, wherever the rows stand after a drag; the list ends
    // above the logo band.
    function test_historyScrolledRowsStayOffTheRule() {
        var screen = openHistory()
        controller.refreshTimerTimeout()
        tryCompare(screen.historyPageModel, "count", 100, 30000)
        var list = part("historyList")
        var area = shell.shellItems.contentArea
        var drags = [0.7, 0.33, 0.51, 0.27]
        for (var d = 0; d < drags.length; ++d) {
            settle()
            // the user drags the list up and lets it go
            var before = list.contentY
            mouseDrag(list, list.width / 2, list.height * 0.9, 0, -list.height * drags[d])
            tryVerify(function () { return list.contentY > before }, 10000, "the list scrolled")
            tryVerify(function () { return !list.moving }, 10000, "the list stands")
            var image = grabImage(shell.contentItem.parent)
            if (d === 0)
                image.save(screenshotDir + "/quellmoor_history_scrolled.png")
            for (var y = Math.floor(area.y) - 6; y <= Math.floor(area.y); ++y) {
                var odd = []
                for (var x = 40; x < shell.width - 40; x += 2) {
                    if (Math.abs(image.red(x, y) - image.red(40, y)) > 8
                            || Math.abs(image.blue(x, y) - image.blue(40, y)) > 8)
                        odd.push(x)
                }
                compare(odd, [], "drag " + d + ": the rule's pixel row " + y + " is the same along its length")
            }
        }
        var band = part("logoBand")
        verify(list.mapToItem(null, 0, list.height).y <= band.mapToItem(null, 0, 0).y,
               "the list ends above the logo band")
    }

    // Leaving the history, by back to the filter details or to a screen that announces
    // no window of its own (the filter status): the polls read the device's state from
    // then on and never a history page again.
    function test_historyLeavingEndsHistoryReads_data() {
        return [
            { tag: "back", next: "QuellmoorFilterDetailsWindow.qml" },
            { tag: "to the filter status", next: "QuellmoorFilterControl.qml" }
        ]
    }
    function test_historyLeavingEndsHistoryReads(d) {
        var screen = openHistory()
        controller.refreshTimerTimeout()
        tryCompare(screen.historyPageModel, "count", 100, 30000)
        if (d.tag === "back")
            shell.backButtonClicked()
        else
            shell.showScreen(d.next)
        compare(shell.currentScreen, d.next)
        verify(!screen.live)
        simHarness.clearRequests(0)
        // two polls after leaving: each asks for the state, none for history
        for (var i = 0; i < 2; ++i) {
            var before = simHarness.commands(0).length
            controller.refreshTimerTimeout()
            tryVerify(function () {
                var c = simHarness.commands(0)
                return c.length > before && c.slice(before).indexOf("$DeviceState$$gs$$sc$") >= 0
            }, 30000, "state read " + i)
        }
        verify(!sentStartingWith("$History$"), simHarness.commands(0).join(" | "))
    }

    // The shell's refresh makes the screen anew: empty, indicator running, page 0
    // asked for again.
    function test_historyRefreshStartsAfresh() {
        var screen = openHistory()
        controller.refreshTimerTimeout()
        tryCompare(screen.historyPageModel, "count", 100, 30000)
        shell.refreshButtonClicked()
        var again = shell.shellStack.currentItem
        verify(again !== screen)
        compare(shell.currentScreen, "QuellmoorHistory.qml")
        compare(shell.aktuellesFenster, 27)
        compare(again.historyPageModel.count, 0)
        compare(again.indicatorRunning, true)
        simHarness.clearRequests(0)
        controller.refreshTimerTimeout()
        tryVerify(function () { return received("$History$0$gs$$sc$") }, 30000, "page 0 again")
        tryCompare(again.historyPageModel, "count", 100, 30000)
    }

    // The page on its way when the headline's refresh (the user's own step) ends the read:
    // the screen made anew does not take the cut read for one the filter left unanswered,
    // and its rows come with the next read.
    function test_refreshWhileThePageIsOnItsWay() {
        var screen = openHistory()
        var jobEnds = createTemporaryObject(jobEndSpy, testCase, { target: controller })
        simHarness.holdAnswers(0, true, "$History$")     // the page stays on its way until the refresh cut it
        controller.refreshTimerTimeout()
        tryVerify(function () { return received("$History$0$gs$$sc$") }, 30000, "the page asked for")
        jobEnds.clear()
        settle()
        // the headline's refresh, tapped while the filter has not answered yet
        var refresh = shell.shellItems.homeButton
        verify(refresh.visible && refresh.width > 0)
        mouseClick(refresh)
        var again = shell.shellStack.currentItem
        verify(again !== screen)
        compare(shell.currentScreen, "QuellmoorHistory.qml")
        // the read the refresh cut has ended: the new screen still waits, and says nothing
        tryVerify(function () { return jobEnds.count > 0 }, 30000, "the cut read ended")
        wait(0)
        compare(again.noticeText, "")
        compare(again.indicatorRunning, true)
        // the next read brings the rows
        simHarness.releaseAnswers(0)
        verify(simHarness.setFaultMode(0, "None"))
        simHarness.clearRequests(0)
        controller.refreshTimerTimeout()
        tryVerify(function () { return received("$History$0$gs$$sc$") }, 30000, "page 0 again")
        tryCompare(again.historyPageModel, "count", 100, 30000)
        compare(again.noticeText, "")
    }

    // A device that does not answer: the indicator stops and the list says so, in the
    // current language; when it answers again the rows come and the notice goes.
    function test_historyNoAnswer() {
        AppStyle.language = 3
        var screen = openHistory()
        simHarness.setFaultMode(0, "NoAnswer")
        controller.refreshTimerTimeout()
        tryCompare(screen, "indicatorRunning", false, 30000)
        compare(screen.historyPageModel.count, 0)
        compare(screen.noticeText, AppStyle.str_HistoryKeineEintraege[3])
        verify(part("emptyNotice").visible)
        simHarness.setFaultMode(0, "None")
        controller.refreshTimerTimeout()
        tryCompare(screen.historyPageModel, "count", 100, 30000)
        compare(screen.noticeText, "")
        compare(screen.indicatorRunning, false)
    }

    // ---- alarm recipients ----

    function openAlarm() {
        var status = openStatus()
        simHarness.clearRequests(0)
        mouseClick(status.buttons.alarm)
        tryCompare(shell, "currentScreen", "QuellmoorAlarmSettings.qml")
        var screen = shell.shellStack.currentItem
        compare(screen.objectName, "quellmoorAlarmWindow")
        settle()
        return screen
    }

    function typeInto(field, keys) {
        settle()
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(field)
        tryCompare(field, "activeFocus", true)
        for (var i = 0; i < keys.length; ++i)
            keyClick(keys[i])
    }

    // What the screen's notice shows now ("" while it is closed).
    function noticeShown(screen) {
        return screen.notice.visible ? findIn(screen.notice.contentItem, "noticeText").text : ""
    }

    // Waits until the notice has opened and says `text`, all of it and nothing else: a
    // wrong line beside the right one fails.
    function waitForNotice(screen, text) {
        tryVerify(function () { return noticeShown(screen) === text }, 30000,
                  "the notice says " + JSON.stringify(text) + ", it shows " + JSON.stringify(noticeShown(screen)))
        tryCompare(screen.notice, "opened", true, 30000)
        compare(noticeShown(screen), text)
    }

    // The notice says `text` (all of it); its Ok closes it.
    function closeNoticeSaying(screen, text) {
        waitForNotice(screen, text)
        settle()
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(findIn(screen.notice.contentItem, "noticeOk"))
        tryCompare(screen.notice, "visible", false)
    }

    // Taps the shown item that reads `text`, at a finger's size.
    function tapText(text) {
        settle()
        var item = null
        tryVerify(function () { item = Taps.itemWithText(shell.shellStack.currentItem, text); return item !== null },
                  30000, "shown: " + JSON.stringify(text))
        verify(item.width >= Taps.fingerSize && item.height >= Taps.fingerSize, text + " has a finger's size")
        mouseClick(item)
    }

    function closeNotice(screen, key) {
        waitForNotice(screen, tr(key))
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(findIn(screen.notice.contentItem, "noticeOk"))
        tryCompare(screen.notice, "visible", false)
    }

    function test_alarmOpens() {
        var screen = openAlarm()
        checkInContentArea(screen)
        compare(shell.aktuellesFenster, 29)
        compare(shell.letztesFenster, 20)
        // the recipients the controller last read from the device
        compare(screen.email1Text, "teich@example.org")
        compare(screen.email2Text, "")
        compare(screen.mobile1Text, "Handy")
        // label, field, save and delete side by side within the screen
        for (var r = 1; r <= 4; ++r) {
            var field = part("field" + r)
            var save = part("save" + r)
            var del = part("delete" + r)
            var fx = field.mapToItem(screen, 0, 0).x
            var sx = save.mapToItem(screen, 0, 0).x
            var dx = del.mapToItem(screen, 0, 0).x
            verify(field.width > 0 && save.width > 0 && del.width > 0, "row " + r)
            verify(fx + field.width <= sx && sx + save.width <= dx && dx + del.width <= screen.width,
                   "row " + r + ": " + [fx, field.width, sx, save.width, dx, del.width].join(" "))
        }
        // the hint of an empty field, in every language, fitted into the field
        var hintKeys = [["hint3", "str_QuellmoorMailHinweis"], ["hint4", "str_QuellmoorMobilHinweis"]]
        for (var l = 0; l < 6; ++l) {
            AppStyle.language = l
            shell.showScreen("QuellmoorAlarmSettings.qml")
            screen = shell.shellStack.currentItem
            screen.email3Text = ""
            screen.mobile1Text = ""
            for (var h = 0; h < hintKeys.length; ++h) {
                var hint = part(hintKeys[h][0])
                var tag = hintKeys[h][0] + " in language " + l
                compare(hint.text, AppStyle[hintKeys[h][1]][l])
                verify(hint.visible, tag)
                verify(!hint.truncated, tag)
                verify(hint.contentWidth <= hint.width && hint.contentHeight <= hint.height, tag)
            }
        }
        AppStyle.language = 0
        compare(AppStyle.str_QuellmoorMailHinweis[0], "E-Mail Adresse hier eingeben")
        compare(AppStyle.str_QuellmoorMobilHinweis[0], "Name für Gerät hier eingeben")
        compare(part("hint1").text, "")
        screen.mobile1Text = "Handy"
        verify(!part("hint4").visible)
        // every button is shown and active, test push included; the second push
        // receiver keeps its place and takes nothing
        compare(part("save4").takesTaps, true)
        compare(part("testMobileButton").visible, true)
        compare(part("field5").enabled, false)
        compare(part("save5").takesTaps, false)
        verify(part("field5").parent.opacity === 0)
        // no length limit: a long address is taken as typed
        var longText = "abcdefghijklmnopqrstuvwxyz0123456789@example.org"
        screen.email2Text = ""
        typeInto(part("field2"), longText.split(""))
        compare(screen.email2Text, longText)
        // back leads to the filter status again
        shell.backButtonClicked()
        compare(shell.currentScreen, "QuellmoorFilterControl.qml")
    }

    function test_alarmWritesRecipients() {
        var screen = openAlarm()
        // e-mail 2 typed and saved
        typeInto(part("field2"), ["a", "@", "b", ".", "d", "e"])
        compare(screen.email2Text, "a@b.de")
        verify(!sentStartingWith("$emas$"), "nothing written while typing")
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(part("save2"))
        tryVerify(function () { return received("$emas$$e2$a@b.de$ws$$sc$") }, 30000, "e-mail 2 written")
        compare(screen.email2Text, "a@b.de")
        // delete in row 3 empties field 3 only and deletes address 3
        screen.email3Text = "c@d.de"
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(part("delete3"))
        compare(screen.email3Text, "")
        compare(screen.email1Text, "teich@example.org")
        tryVerify(function () { return received("$emas$$e3$$ws$$sc$") }, 30000, "e-mail 3 deleted")
        // the push receiver: its name behind the desktop prefix, no push id stored
        screen.mobile1Text = ""
        typeInto(part("field4"), ["H", "e", "i", "m"])
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(part("save4"))
        tryVerify(function () { return received("$emas$$p1$$g$Heim$ID$$ws$$sc$") }, 30000, "push 1 written")
        // the two tests: device actions 3 and 5 with payload 0
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(part("testMailButton"))
        tryVerify(function () { return received("$do$3\r$pl$0\r$do$$sc$") }, 30000, "test mail")
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(part("testMobileButton"))
        tryVerify(function () { return received("$do$5\r$pl$0\r$do$$sc$") }, 30000, "test push")
        compare(screen.notice.opened, false)

        // the shell's refresh reads the device again: busy ends, the fields show what
        // the device now holds, the push name without its prefix
        screen.mobile1Text = "typed, not saved"
        shell.refreshButtonClicked()
        compare(shell.busyIndicationMainRunning, true)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        tryCompare(screen, "mobile1Text", "Heim", 30000)
        compare(screen.email2Text, "a@b.de")
        compare(screen.email3Text, "")
    }

    function test_alarmRefusals() {
        AppStyle.language = 1
        var screen = openAlarm()
        // a "$" typed into the push field is refused quietly: no notice covers the
        // screen, and the field's hint says why, once, however often it is typed
        screen.mobile1Text = "Ann"
        verify(!part("why4").visible)
        typeInto(part("field4"), ["$", "$", "x"])
        compare(screen.mobile1Text, "Annx")
        compare(screen.notice.visible, false)
        verify(part("why4").visible)
        compare(part("why4").text, "This character is not allowed here.")
        verify(part("why4").width > 0 && part("why4").height > 0)
        // a blank in an e-mail address: the same, in that field
        screen.email2Text = ""
        typeInto(part("field2"), ["a", " ", "b"])
        compare(screen.email2Text, "ab")
        compare(screen.notice.visible, false)
        compare(part("why2").text, "This character is not allowed here.")
        verify(part("why2").visible)
        verify(!part("why1").visible)
        // a text with "$" is no address: refused before it reaches the controller
        screen.email1Text = "a$b@c.de"
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(part("save1"))
        closeNotice(screen, "str_AlarmKeineAdresse")
        verify(!sentStartingWith("$emas$"))
        // the device refuses the write, and the test mail: each line names its command
        simHarness.setCannedReply(0, "$emas$$e1$", "$ER$")
        screen.email1Text = "x@y.de"
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(part("save1"))
        tryVerify(function () { return received("$emas$$e1$x@y.de$ws$$sc$") }, 30000)
        closeNoticeSaying(screen, "E-Mail 1: The device refused the command.")
        compare(part("save1").takesTaps, true)
        simHarness.setCannedReply(0, "$do$", "$ER$")
        tapText("Test Mail")
        tryVerify(function () { return received("$do$3\r$pl$0\r$do$$sc$") }, 30000, "test mail")
        closeNoticeSaying(screen, "Test Mail: The device refused the command.")
    }

    // A drum filter that refuses the saved PIN once it has said what it is (its PIN
    // changed on the device: it answers every request "$PinError$"): the alarm screen says
    // the PIN as the manual control does when it opens, when a save or a test mail is
    // refused for it (naming the command) and when a refresh's read is; the refused row
    // shows the address the filter keeps. (A device that never said it is a filter gets
    // no write at all.)
    function test_alarmWrongPinIsSaid() {
        var list = savedDevices()
        shell.openFilter("Sim 1", list[0]["ipaddress"], list[0]["devicetypeenum"])
        tryCompare(shell, "deviceTypeEnum", 1, 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        simHarness.setPin(0, "9999")
        settle()
        mouseClick(shell.shellItems.homeButton)
        tryCompare(shell, "openedPinRefused", true, 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        tapText("Alarm\nEinstellungen")
        tryCompare(shell, "currentScreen", "QuellmoorAlarmSettings.qml")
        var screen = shell.shellStack.currentItem
        var pin = "PIN falsch: der Filter lehnt die gespeicherte PIN ab."
        closeNoticeSaying(screen, pin)

        // a save refused for the PIN (the field emptied of what the filter sent before)
        simHarness.clearRequests(0)
        screen.email1Text = ""
        typeInto(part("field1"), ["x", "@", "y", ".", "d", "e"])
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(part("save1"))
        tryVerify(function () { return received("$emas$$e1$x@y.de$ws$$sc$") }, 30000, "e-mail 1 written")
        waitForNotice(screen, "E-Mail 1: " + pin)
        grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_alarm_save_wrong_pin.png")
        closeNoticeSaying(screen, "E-Mail 1: " + pin)
        // the test mail, refused for the PIN
        tapText("Test Mail")
        tryVerify(function () { return received("$do$3\r$pl$0\r$do$$sc$") }, 30000, "test mail")
        closeNoticeSaying(screen, "Test Mail: " + pin)
        // the shell's refresh: the read is refused for the PIN, which is said
        settle()
        mouseClick(shell.shellItems.homeButton)
        closeNoticeSaying(screen, pin)
        compare(shell.busyIndicationMainRunning, false)
        // (the filter keeps the address it had)
        compare(screen.email1Text, "teich@example.org")
        compare(shell.currentScreen, "QuellmoorAlarmSettings.qml")
    }

    // A filter that refuses its state reads: a write saved while a read is on its way
    // and that the filter takes says nothing; the read's refusal is not the write's.
    function test_alarmRefusedReadIsNotTheWrite() {
        var screen = openAlarm()
        var said = []
        var note = function () { said.push(screen.notice.message) }
        screen.notice.messageChanged.connect(note)
        simHarness.setCannedReply(0, "$DeviceState$", "$ER$")
        simHarness.setCannedReply(0, "$DeviceExtraState$", "$ER$")
        simHarness.clearRequests(0)
        screen.email1Text = "x@y.de"
        // the shell's refresh reads the filter, and the row's save follows at once
        mouseClick(shell.shellItems.homeButton)
        mouseClick(part("save1"))
        tryVerify(function () { return received("$emas$$e1$x@y.de$ws$$sc$") }, 30000)
        tryVerify(function () { return sentStartingWith("$DeviceState$") || sentStartingWith("$DeviceExtraState$") },
                  30000, "the filter was read")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        // (the refresh's read brought no data, and may say so; the write was taken)
        screen.notice.messageChanged.disconnect(note)
        compare(said.indexOf(tr("str_BefehlAbgelehnt")), -1, "said: " + JSON.stringify(said))
    }

    // The filter's PIN changed on the device while the alarm screen is shown: the next
    // save is refused for the PIN, and the notice says so, naming the save.
    function test_alarmPinChangedOnTheDevice() {
        var screen = openAlarm()
        simHarness.clearRequests(0)
        simHarness.setPin(0, "4711")
        screen.email2Text = ""
        typeInto(part("field2"), ["a", "@", "b", ".", "d", "e"])
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(part("save2"))
        tryVerify(function () { return received("$emas$$e2$a@b.de$ws$$sc$") }, 30000, "e-mail 2 written")
        closeNoticeSaying(screen, "E-Mail 2: PIN falsch: der Filter lehnt die gespeicherte PIN ab.")
        // (the filter keeps its empty second address)
        compare(screen.email2Text, "")
        compare(shell.openedPinRefused, true)
    }

    // The filter's refusal of its saved PIN becomes known while a command's notice is
    // shown: the general PIN line is added below the command's line, which stays.
    function test_alarmPinRefusalOverACommandsLine() {
        var screen = openAlarm()
        var pin = "PIN falsch: der Filter lehnt die gespeicherte PIN ab."
        var refusedLine = "E-Mail 2: Die Steuerung hat den Befehl abgelehnt."
        simHarness.clearRequests(0)
        simHarness.setCannedReply(0, "$emas$$e2$", "$ER$")
        screen.email2Text = ""
        typeInto(part("field2"), ["a", "@", "b", ".", "d", "e"])
        mouseClick(part("save2"))
        tryVerify(function () { return received("$emas$$e2$a@b.de$ws$$sc$") }, 30000, "e-mail 2 written")
        waitForNotice(screen, refusedLine)
        // the PIN changes on the device, and the controller's next poll is refused for it
        simHarness.setPin(0, "4711")
        controller.refreshTimerTimeout()
        tryCompare(shell, "openedPinRefused", true, 30000)
        compare(noticeShown(screen), refusedLine + "\n\n" + pin)
        closeNoticeSaying(screen, refusedLine + "\n\n" + pin)
        verify(part("save2").visible)
        compare(shell.currentScreen, "QuellmoorAlarmSettings.qml")
    }

    // A save's own PIN line is shown when the shell's refresh, tapped right after the
    // save, is refused for the PIN too (the filter answers slowly, so the save's answer
    // comes first and the read's second): the save's line stays, and the general line is
    // not said beside it, in whichever order the two came.
    function test_alarmSavesPinLineOutlivesTheReadsEnd() {
        var screen = openAlarm()
        var pin = "PIN falsch: der Filter lehnt die gespeicherte PIN ab."
        var jobEnds = 0
        var countEnd = function () { ++jobEnds }
        controller.qmlWorkerDisconnectedSignal.connect(countEnd)
        simHarness.clearRequests(0)
        screen.email2Text = ""
        typeInto(part("field2"), ["a", "@", "b", ".", "d", "e"])
        simHarness.setPin(0, "4711")
        simHarness.setSlowAnswerDelay(0, 1500)
        simHarness.setFaultMode(0, "SlowAnswer")
        mouseClick(part("save2"))
        mouseClick(shell.shellItems.homeButton)
        tryVerify(function () { return received("$emas$$e2$a@b.de$ws$$sc$") }, 30000, "e-mail 2 written")
        tryVerify(function () { return sentStartingWith("$DeviceState$") || sentStartingWith("$DeviceExtraState$") },
                  30000, "the filter was read: " + simHarness.commands(0).join(" | "))
        // the read's answer is on its way: the job that carries it ends, and what the
        // screen does at that end (a call later) has run
        var endsBefore = jobEnds
        tryVerify(function () { return jobEnds > endsBefore }, 30000, "the read's job ended")
        var flushed = false
        Qt.callLater(function () { flushed = true })
        tryVerify(function () { return flushed }, 30000)
        controller.qmlWorkerDisconnectedSignal.disconnect(countEnd)
        simHarness.setFaultMode(0, "None")
        // the save's line is shown, alone: the general line, said as the refusal became
        // known before or after it, is what the save's line says already
        compare(noticeShown(screen), "E-Mail 2: " + pin)
        closeNoticeSaying(screen, "E-Mail 2: " + pin)
        // (the filter keeps its empty second address)
        compare(screen.email2Text, "")
        compare(shell.openedPinRefused, true)
    }

    // An address that is none, or longer than the device keeps, is refused when saved:
    // a notice in the shown language, the field keeps the text, nothing reaches the
    // device. Typed as the user types it, saved with the row's own button.
    function test_alarmAddressRefused_data() {
        return [
            { tag: "no @", keys: "abc", notice: "str_AlarmKeineAdresse", language: 0 },
            { tag: "ends after @", keys: "x@", notice: "str_AlarmKeineAdresse", language: 3 },
            { tag: "no host dot", keys: "a@b", notice: "str_AlarmKeineAdresse", language: 2 },
            // 54 characters; the device keeps 32
            { tag: "longer than the device keeps", keys: "anna.maria.mustermann@teich-und-garten-haus.example.de",
              notice: "str_AlarmAdresseZuLang", language: 1 }
        ]
    }
    function test_alarmAddressRefused(data) {
        AppStyle.language = data.language
        var screen = openAlarm()
        simHarness.clearRequests(0)
        screen.email2Text = ""
        typeInto(part("field2"), data.keys.split(""))
        compare(screen.email2Text, data.keys)
        var save = part("save2")
        verify(save.width >= 20 && save.height >= 20, "save button " + save.width + "x" + save.height)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(save)
        var expected = AppStyle[data.notice][data.language].replace("%1", "32")
        verify(expected.indexOf("%1") < 0)
        waitForNotice(screen, expected)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(findIn(screen.notice.contentItem, "noticeOk"))
        tryCompare(screen.notice, "visible", false)
        compare(screen.email2Text, data.keys)
        // a valid address in the same field still goes out, so the device is listening
        screen.email2Text = "a@b.de"
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(part("save2"))
        tryVerify(function () { return received("$emas$$e2$a@b.de$ws$$sc$") }, 30000, "valid address written")
        var writes = simHarness.commands(0).filter(function (c) { return c.indexOf("$emas$") === 0 })
        compare(writes, ["$emas$$e2$a@b.de$ws$$sc$"])
        compare(screen.notice.opened, false)
    }

    // A long push name stays at the size of the screen's other texts; the field shows
    // what fits and keeps the text inside its frame.
    function test_alarmLongPushNameReadable() {
        var screen = openAlarm()
        screen.mobile1Text = ""
        var name = "Handy von Marie-Luise im Gartenhaus am Teich"
        typeInto(part("field4"), name.split(""))
        compare(screen.mobile1Text, name)
        var field = part("field4")
        // labels and fields: window height / 30 px in the shell's content area
        var label = findIn(field.parent, "label4")
        verify(label !== null)
        verify(field.font.pixelSize >= 14, "pixel size " + field.font.pixelSize)
        compare(field.font.pixelSize, label.font.pixelSize)
        verify(field.clip, "the text stays inside the field")
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        mouseClick(part("save4"))
        tryVerify(function () { return received("$emas$$p1$$g$" + name + "$ID$$ws$$sc$") }, 30000, "push 1 written")
    }

    // A refresh the device does not answer ends the busy state with a notice.
    function test_alarmRefreshUnanswered() {
        var screen = openAlarm()
        simHarness.setFaultMode(0, "NoAnswer")
        shell.refreshButtonClicked()
        compare(shell.busyIndicationMainRunning, true)
        closeNotice(screen, "str_AlarmKeineAntwort")
        compare(shell.busyIndicationMainRunning, false)
        compare(screen.email1Text, "teich@example.org")
    }

    // A bad connection: the filter answers nothing, and the user saves the three
    // addresses and the push receiver and sends both tests before the first fate comes
    // (the filter is given 10 s for its answer, so the taps come first on a busy machine
    // too): the first went out without an answer, the rest were not sent, each said on a
    // line of its own that names its command. The notice keeps the shell's headline and
    // its OK in sight, draws no line over them, every line can be brought into view by
    // dragging, and OK closes it.
    function test_alarmNoticeOfSixLinesCanBeRead() {
        var screen = openAlarm()
        screen.email2Text = "b@c.de"
        screen.email3Text = "d@e.de"
        verify(simHarness.setWatchdog(controller, 10000, 10000))
        simHarness.setFaultMode(0, "NoAnswer")
        simHarness.clearRequests(0)
        var taps = ["save1", "save2", "save3", "save4", "testMailButton", "testMobileButton"]
        for (var i = 0; i < taps.length; ++i) {
            var button = part(taps[i])
            var state = {}
            tryVerify(function () { return Taps.tappable(shell, button, state) }, 20000, taps[i] + " takes a tap")
            mouseClick(button)
        }
        var notSent = ": Nicht gesendet: die Steuerung antwortet nicht."
        var whole = ["E-Mail 1: Gesendet, aber nicht bestätigt: die Steuerung antwortet nicht. Der Befehl wurde "
                     + "vielleicht ausgeführt – bitte den Zustand prüfen, bevor Sie ihn wiederholen.",
                     "E-Mail 2" + notSent, "E-Mail 3" + notSent, "Mobile 1" + notSent, "Test Mail" + notSent,
                     "Test Mobile" + notSent].join("\n\n")
        tryVerify(function () { return screen.notice.opened && noticeShown(screen) === whole }, 60000,
                  "the notice says " + JSON.stringify(noticeShown(screen)))
        var text = findIn(screen.notice.contentItem, "noticeText")
        var ok = findIn(screen.notice.contentItem, "noticeOk")
        var area = shell.shellItems.contentArea
        var headline = { x: 0, y: 0, w: shell.width, h: NoticeFit.rectOf(area, shell).y }
        waitForRendering(screen.notice.contentItem)
        grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_alarm_notice_six_lines.png")
        NoticeFit.checkReadable(testCase, shell, text, headline, [ok], function () { return Taps.takesTaps(shell) },
                                "six lines")
        var state2 = {}
        tryVerify(function () { return Taps.tappable(shell, ok, state2) }, 20000, "OK takes a tap")
        mouseClick(ok)
        tryCompare(screen.notice, "visible", false)
        verify(simHarness.setWatchdog(controller, 0, 0))
    }
}
