import QtQuick
import QtTest
import "taps.js" as Taps
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle

// The event history and alarm recipients screens in the real shell with the real
// controller and a simulated device: reached as a user reaches them, the exact
// requests the device receives, typing through the real fields, refusals and the
// busy state.
TestCase {
    id: testCase
    name: "HistAlarmScreens"
    when: windowShown

    TestShell { id: testShell }

    SignalSpy {
        id: okSpy
        signalName: "okReceived"
    }

    property var shell: null
    property var controller: null

    function tr(key) {
        return AppStyle.text(AppStyle[key])
    }

    function findIn(root, name) {
        const todo = [root]
        while (todo.length > 0) {
            const it = todo.shift()
            if (!it)
                continue
            if (it.objectName === name)
                return it
            var kids = it.data !== undefined ? it.data : it.children
            if (kids !== undefined)
                for (var i = 0; i < kids.length; ++i)
                    todo.push(kids[i])
            if (it.contentItem !== undefined && it.contentItem !== null && it.contentItem !== it)
                todo.push(it.contentItem)
        }
        return null
    }

    function part(name) {
        var found = findIn(shell.shellStack.currentItem, name)
        verify(found !== null, name)
        return found
    }

    function commands() {
        return simHarness.commands(0)
    }

    function received(command) {
        return commands().indexOf(command) >= 0
    }

    function sentStartingWith(prefix) {
        var c = commands()
        for (var i = 0; i < c.length; ++i)
            if (c[i].indexOf(prefix) === 0)
                return true
        return false
    }

    // Taps `item` as a finger does once it can: the window takes taps and the item is
    // laid out where a press at its middle meets it (a screen just made places its rows
    // and bars only before it is first drawn).
    function tap(item, what) {
        var look = {}
        tryVerify(function () { return Taps.tappable(shell, item, look) }, 20000, what + " can be tapped")
        mouseClick(item)
    }

    function initTestCase() {
        shell = testShell.create(true)
        verify(shell !== null)
        controller = shell.controller
    }

    function cleanupTestCase() {
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function cleanup() {
        AppStyle.language = 0
        shell.readOnlyRequest = false
        shell.homeButtonClicked()
        testShell.removeAllDevices()
        simHarness.stopAll()
    }

    // One simulated device with firmware `fw` in the list, its window open and read.
    function openDevice(fw) {
        var ports = simHarness.start(1)
        compare(ports.length, 1)
        simHarness.setFirmware(0, fw)
        testShell.addSimDevices(ports)
        shell.deviceName = "Sim 1"
        shell.deviceIpAddress = "127.0.0.1"
        shell.deviceTypeEnum = 5
        controller.stopReadAllDevices("Sim 1")
        shell.showScreen("ZentaWindow.qml")
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_ZentaWindow)
        tryVerify(function () { return shell.fw === fw }, 30000, "device window read the device")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
    }

    // ---- event history ----

    function test_historyPages_data() {
        // Default simulated history: events newest first, one hour apart from
        // 13:45:30 on 17.05.24, codes repeating 52, 61, 97, 98, 13, 60, 48, 49, 11, 2,
        // 16 (payload 0x21A5), 104 (payload 5); 250 events. German texts.
        return [
            { tag: "fw 180: packed, full address", fw: 180, rows1: 100,
              row4: ["09:45:30\n17.05.24", "Auto. Reinigung"], row9: ["04:45:30\n17.05.24", "System Start"],
              row10: "Log 1a5 2", row11: "5 WLAN Error",
              next: "$History$100$gs$$sc$", rows2: 100, row0next: ["09:45:30\n13.05.24", "Auto. Reinigung"] },
            // packed entries at firmware 45 as well: the second page starts at event
            // 100, so no event shows on two pages
            { tag: "fw 45: packed, full address", fw: 45, rows1: 100,
              row4: ["09:45:30\n17.05.24", "Auto. Reinigung"], row9: ["04:45:30\n17.05.24", "System Start"],
              row10: "Log 1a5 2", row11: "5 WLAN Error",
              next: "$History$100$gs$$sc$", rows2: 100, row0next: ["09:45:30\n13.05.24", "Auto. Reinigung"] },
            // marker text: 50 events a page, half the address (event 50: code 97)
            { tag: "fw 44: marker text, half address", fw: 44, rows1: 50,
              row4: ["09:45", "Auto. Reinigung"], row9: ["04:45", "System Start"],
              row10: "Modus geänd.", row11: "5 WLAN Error",
              next: "$History$50$gs$$sc$", rows2: 50, row0next: ["11:45", "Steckplatz 1 Sensor Alarm"] }
        ]
    }

    function test_historyPages(d) {
        openDevice(d.fw)
        simHarness.clearRequests(0)
        // the info button of the device window
        shell.infoClicked()
        compare(shell.currentScreen, "History.qml")
        var screen = shell.shellStack.currentItem
        compare(screen.objectName, "historyWindow")
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_HistoryWindow)
        compare(shell.letztesFenster, OrvaneEnums.AppWindow_ZentaWindow)
        compare(shell.infoButtonOpacity, 0)

        tryVerify(function () { return received("$History$0$gs$$sc$") }, 30000, "first page asked for")
        var model = screen.historyPageModel
        tryCompare(model, "count", d.rows1, 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        compare(model.get(4).Uhrzeit, d.row4[0])
        compare(model.get(4).Eintrag, d.row4[1])
        compare(model.get(9).Uhrzeit, d.row9[0])
        compare(model.get(9).Eintrag, d.row9[1])
        compare(model.get(10).Eintrag, d.row10)
        compare(model.get(11).Eintrag, d.row11)

        // the rows show the texts, the time on two lines where it has a date
        var list = part("historyList")
        // the list builds its rows when it is next laid out
        list.positionViewAtIndex(4, ListView.Contain)
        tryVerify(function () { return list.itemAtIndex(4) !== null }, 10000)
        var row = list.itemAtIndex(4)
        compare(findIn(row, "timeText").text, d.row4[0])
        compare(findIn(row, "entryText").text, d.row4[1])
        verify(findIn(row, "timeText").lineCount === (d.fw >= 45 ? 2 : 1))
        verify(findIn(row, "entryText").x >= findIn(row, "timeText").width + 50)

        // the up arrow is hidden and inert on the first page
        var up = part("upButton")
        var down = part("downButton")
        compare(screen.upButtonOpacity, false)
        tap(up, "the hidden up arrow")
        wait(0)
        compare(screen.readAddress, 0)

        // a later reading of the same page rewrites the rows in place
        simHarness.clearRequests(0)
        controller.refreshTimerTimeout()
        tryVerify(function () { return received("$History$0$gs$$sc$") }, 30000, "page read again")
        tryVerify(function () { return !shell.busyIndicationMainRunning }, 30000)
        compare(model.count, d.rows1)

        // next page
        simHarness.clearRequests(0)
        tap(down, "the down arrow")
        compare(screen.readAddress, 100)
        compare(screen.upButtonOpacity, true)
        tryVerify(function () { return received(d.next) }, 30000, d.next)
        tryVerify(function () { return model.count === d.rows2 && model.get(0).Uhrzeit === d.row0next[0] }, 30000,
                  "second page shown")
        compare(model.get(0).Eintrag, d.row0next[1])
        tryCompare(up, "opacity", 1)

        // back to the first page: the arrow hides again
        simHarness.clearRequests(0)
        tap(up, "the up arrow")
        compare(screen.readAddress, 0)
        compare(screen.upButtonOpacity, false)
        tryVerify(function () { return received("$History$0$gs$$sc$") }, 30000, "first page again")
        tryVerify(function () { return model.count === d.rows1 && model.get(4).Uhrzeit === d.row4[0] }, 30000)

        // back leads to a new device window, which reads the state again
        shell.backButtonClicked()
        compare(shell.currentScreen, "ZentaWindow.qml")
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_ZentaWindow)
        compare(shell.infoButtonOpacity, 1)
    }

    // The shell's refresh makes the screen anew; a page that brought no event says so.
    function test_historyRefreshAndEmptyPage() {
        openDevice(180)
        shell.infoClicked()
        var screen = shell.shellStack.currentItem
        tryCompare(screen.historyPageModel, "count", 100, 30000)
        // the device stops answering; the shell's refresh timer runs out
        simHarness.setFaultMode(0, "NoAnswer")
        controller.emit_refreshButtonClickSignal()
        var again = shell.shellStack.currentItem
        verify(again !== screen)
        compare(shell.currentScreen, "History.qml")
        compare(again.readAddress, 0)
        compare(again.historyPageModel.count, 0)
        compare(shell.busyIndicationMainRunning, true)
        var notice = part("emptyNotice")
        compare(notice.visible, true)
        compare(notice.text, tr("str_HistoryKeineEintraege"))
        // the device answers again: the rows come and the notice goes
        simHarness.setFaultMode(0, "None")
        controller.refreshTimerTimeout()
        tryCompare(again.historyPageModel, "count", 100, 30000)
        compare(notice.visible, false)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
    }

    // refreshHistoryList replaces the page by the device's ten stored overview rows.
    function test_historyOverviewRows() {
        openDevice(180)
        shell.infoClicked()
        var screen = shell.shellStack.currentItem
        tryCompare(screen.historyPageModel, "count", 100, 30000)
        controller.refreshHistoryList()
        compare(screen.historyPageModel.count, 10)
        compare(shell.busyIndicationMainRunning, false)
        // the next reading rewrites rows 0 to 9 and appends the rest
        controller.refreshTimerTimeout()
        tryVerify(function () { return screen.historyPageModel.count === 100
                                     && screen.historyPageModel.get(4).Eintrag === "Auto. Reinigung" }, 30000)
    }

    // ---- alarm recipients ----

    function openAlarmScreen() {
        openDevice(180)
        shell.appSettingsPopup.open()
        tryCompare(shell.appSettingsPopup, "opened", true)
        shell.appSettingsItemClicked(0)
        compare(shell.currentScreen, "DeviceAlarmSettings.qml")
        var screen = shell.shellStack.currentItem
        compare(screen.objectName, "deviceAlarmWindow")
        return screen
    }

    function typeInto(field, keys) {
        tap(field, "the field")
        tryCompare(field, "activeFocus", true)
        for (var i = 0; i < keys.length; ++i)
            keyClick(keys[i])
    }

    function test_alarmOpens() {
        var screen = openAlarmScreen()
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_DeviceAlarmSettingWindow)
        compare(shell.letztesFenster, OrvaneEnums.AppWindow_ZentaWindow)
        compare(shell.devicesText, tr("str_Einstellungen"))
        compare(shell.infoButtonOpacity, 0)
        compare(shell.settingsButtonOpacity, 0)
        compare(shell.refreshButtonOpacity, 1)
        // what the controller last read from the device, without traffic of its own
        compare(screen.email1Text, "teich@example.org")
        compare(screen.email2Text, "")
        compare(screen.mobile1Text, "Handy")
        compare(part("field2").placeholderText, "---")
        compare(part("field5").placeholderText, "Name")
        // on the desktop push receivers can be deleted, not saved; no test push
        compare(part("save4").opacity, 0)
        compare(part("save4").takesTaps, false)
        compare(part("delete4").takesTaps, true)
        compare(part("testMobileButton").opacity, 0)
        compare(part("testMailButton").takesTaps, true)
        compare(shell.busyIndicationMainRunning, false)

        // back: a new device window
        shell.backButtonClicked()
        compare(shell.currentScreen, "ZentaWindow.qml")
        compare(shell.settingsButtonOpacity, 1)
    }

    function test_alarmSaveEmail() {
        var screen = openAlarmScreen()
        var field = part("field2")
        simHarness.clearRequests(0)
        typeInto(field, ["a", "@", "b", ".", "d", "e"])
        compare(field.text, "a@b.de")
        // a space and a second "@" are refused, with a notice
        keyClick(" ")
        compare(field.text, "a@b.de")
        var notice = screen.notice
        tryCompare(notice, "opened", true)
        compare(findIn(notice.contentItem, "noticeText").text, tr("str_AlarmZeichenNichtErlaubt"))
        tap(findIn(notice.contentItem, "noticeOk"), "the notice's OK")
        tryCompare(notice, "visible", false)
        verify(!sentStartingWith("$emas$"), "nothing written while typing")

        tap(part("save2"), "save2")
        compare(shell.busyIndicationMainRunning, true)
        compare(part("save1").takesTaps, false)
        tryVerify(function () { return received("$emas$$e2$a@b.de$ws$$sc$") }, 30000, "e-mail 2 written")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        compare(field.text, "a@b.de")
        compare(part("save1").takesTaps, true)

        // the delete button empties the field and deletes the address
        simHarness.clearRequests(0)
        tap(part("delete2"), "delete2")
        compare(field.text, "")
        tryVerify(function () { return received("$emas$$e2$$ws$$sc$") }, 30000, "e-mail 2 deleted")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
    }

    function test_alarmEmailFieldRules() {
        var screen = openAlarmScreen()
        var field = part("field3")
        typeInto(field, [".", "x", "@", "@", "y", ".", ".", "z"])
        compare(field.text, "x@y.z")
        // the refused keys are said once; the notice lies over the field until its OK
        tryCompare(screen.notice, "opened", true)
        compare(findIn(screen.notice.contentItem, "noticeText").text, tr("str_AlarmZeichenNichtErlaubt"))
        tap(findIn(screen.notice.contentItem, "noticeOk"), "the notice's OK")
        tryCompare(screen.notice, "visible", false)
        // a longer text than the device keeps is not cut while typing (a save refuses it)
        field.text = ""
        const keys = new Array()
        for (var i = 0; i < 40; ++i)
            keys.push("q")
        typeInto(field, keys)
        compare(field.text.length, 40)
    }

    // Only an address that looks like one, and that the device can keep whole (32
    // characters), is sent; anything else is refused with a notice and nothing reaches
    // the device.
    function test_alarmAddressRefused_data() {
        return [
            { tag: "no @", keys: "abc", notice: "str_AlarmKeineAdresse" },
            { tag: "ends after @", keys: "x@", notice: "str_AlarmKeineAdresse" },
            { tag: "no host dot", keys: "a@b", notice: "str_AlarmKeineAdresse" },
            // 54 characters
            { tag: "longer than the device keeps", keys: "anna.maria.mustermann@teich-und-garten-haus.example.de",
              notice: "str_AlarmAdresseZuLang" }
        ]
    }
    function test_alarmAddressRefused(data) {
        var screen = openAlarmScreen()
        var field = part("field2")
        simHarness.clearRequests(0)
        field.text = ""
        typeInto(field, data.keys.split(""))
        compare(field.text, data.keys)
        tap(part("save2"), "save2")
        tryCompare(screen.notice, "opened", true)
        var expected = tr(data.notice).replace("%1", "32")
        compare(findIn(screen.notice.contentItem, "noticeText").text, expected)
        verify(expected.indexOf("%1") < 0)
        compare(shell.busyIndicationMainRunning, false)
        tap(findIn(screen.notice.contentItem, "noticeOk"), "the notice's OK")
        tryCompare(screen.notice, "visible", false)
        compare(field.text, data.keys)
        wait(300)
        verify(!sentStartingWith("$emas$"))
    }

    function test_alarmPushDollarRefused() {
        var screen = openAlarmScreen()
        var field = part("field5")
        simHarness.clearRequests(0)
        typeInto(field, ["A", "n", "n", "$"])
        compare(field.text, "Ann")
        tryCompare(screen.notice, "opened", true)
        compare(findIn(screen.notice.contentItem, "noticeText").text, tr("str_AlarmZeichenNichtErlaubt"))
        tap(findIn(screen.notice.contentItem, "noticeOk"), "the notice's OK")
        tryCompare(screen.notice, "visible", false)
        typeInto(field, [" ", "2"])
        compare(field.text, "Ann 2")
        verify(!sentStartingWith("$emas$"))
        // 23 characters at most
        field.text = "abcdefghijklmnopqrstuvw"
        typeInto(field, ["x"])
        compare(field.text, "abcdefghijklmnopqrstuvw")

        // delete of push receiver 2: an empty name, the registration id (none here)
        tap(part("delete5"), "delete5")
        compare(field.text, "")
        tryVerify(function () { return received("$emas$$p2$$ID$$ws$$sc$") }, 30000, "push 2 deleted")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
    }

    // A text with "$" (put in from outside the field) is no address: a notice, the
    // buttons stay, nothing reaches the device.
    function test_alarmControllerRefusal() {
        var screen = openAlarmScreen()
        simHarness.clearRequests(0)
        screen.email1Text = "a$b@c.de"
        tap(part("save1"), "save1")
        tryCompare(screen.notice, "opened", true)
        compare(findIn(screen.notice.contentItem, "noticeText").text, tr("str_AlarmKeineAdresse"))
        compare(shell.busyIndicationMainRunning, false)
        compare(part("save1").takesTaps, true)
        tap(findIn(screen.notice.contentItem, "noticeOk"), "the notice's OK")
        wait(50)
        verify(!sentStartingWith("$emas$"))
    }

    // The device refuses the write ("$ER$"): the screen says so at once, the buttons
    // come back and the row shows what the device keeps (no third address).
    function test_alarmDeviceRefusal() {
        var screen = openAlarmScreen()
        simHarness.setCannedReply(0, "$emas$$e3$", "$ER$")
        simHarness.clearRequests(0)
        okSpy.target = controller
        okSpy.clear()
        screen.email3Text = "x@y.de"
        tap(part("save3"), "save3")
        compare(shell.busyIndicationMainRunning, true)
        compare(part("testMailButton").takesTaps, false)
        tryVerify(function () { return received("$emas$$e3$x@y.de$ws$$sc$") }, 30000)
        tryCompare(screen.notice, "opened", true, 20000)
        compare(okSpy.count, 0)
        compare(findIn(screen.notice.contentItem, "noticeText").text, tr("str_BefehlAbgelehnt"))
        compare(shell.busyIndicationMainRunning, false)
        compare(part("testMailButton").takesTaps, true)
        compare(screen.email3Text, "")
    }

    // The refresh button: busy while the state is read, the buttons come back with the
    // status refresh; the fields stay.
    function test_alarmRefreshEndsBusy() {
        var screen = openAlarmScreen()
        screen.email2Text = "typed@not.saved"
        simHarness.clearRequests(0)
        shell.refreshButtonClicked()
        compare(shell.busyIndicationMainRunning, true)
        tryVerify(function () { return received("$DeviceState$$gs$$sc$") }, 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        compare(part("save2").takesTaps, true)
        compare(screen.email2Text, "typed@not.saved")
        compare(screen.email1Text, "teich@example.org")

        // a tick of the refresh timer after an answered refresh reports nothing; the
        // shell reads the state again
        controller.emit_refreshButtonClickSignal()
        compare(screen.notice.opened, false)
        compare(shell.busyIndicationMainRunning, true)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)

        // the device stops answering: the tick a whole period after the refresh, still
        // without an answer, says so and the buttons come back
        simHarness.setFaultMode(0, "NoAnswer")
        shell.refreshButtonClicked()
        compare(shell.busyIndicationMainRunning, true)
        controller.emit_refreshButtonClickSignal()
        tryCompare(screen.notice, "opened", true)
        compare(findIn(screen.notice.contentItem, "noticeText").text, tr("str_AlarmKeineAntwort"))
        compare(shell.busyIndicationMainRunning, false)
        compare(part("save2").takesTaps, true)
        simHarness.setFaultMode(0, "None")
    }

    function test_alarmTestMailAndReadOnly() {
        var screen = openAlarmScreen()
        simHarness.clearRequests(0)
        tap(part("testMailButton"), "testMailButton")
        compare(shell.busyIndicationMainRunning, true)
        tryVerify(function () {
            return simHarness.actions(0).indexOf(OrvaneEnums.WlanDoActionEnum_TestMailer + ":0") >= 0 }, 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        // the device's acceptance is said in words
        tryCompare(screen.notice, "opened", true, 5000)
        compare(findIn(screen.notice.contentItem, "noticeText").text, tr("str_AlarmTestGesendet"))
        tap(findIn(screen.notice.contentItem, "noticeOk"), "the notice's OK")
        tryCompare(screen.notice, "visible", false)

        // read-only: every button grey and inert
        shell.readOnlyRequest = true
        var names = ["delete1", "save1", "delete9", "testMailButton"]
        for (var i = 0; i < names.length; ++i) {
            compare(part(names[i]).takesTaps, false, names[i])
            compare(String(part(names[i]).color), String(Qt.color("grey")), names[i])
        }
        simHarness.clearRequests(0)
        tap(part("delete1"), "delete1")
        compare(screen.email1Text, "teich@example.org")
        wait(50)
        verify(!sentStartingWith("$emas$"))
    }
}
