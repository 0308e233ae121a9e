import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps
import "doubletaps.js" as DoubleTaps

// The filter line's double-tap cases, for the tables that derive from it
// (tst_doubletap_quellmoor, tst_doubletap_reach_*): a person confirming quickly taps
// twice, 150 ms apart, the second tap on the same spot or as far as a finger's width
// beside it (the row's `second`). In the filter line's shell, with the real controller and a simulated drum filter ("Sim 1"), every
// case of the table is tapped so through the window: the filter receives exactly what
// one tap sends ("$do$4" with 65 for a refill of 1:5, nothing for a notice), and
// nothing beneath the closed notice or dialog acts (no test message, no filter-belt run,
// no App Info).
TestCase {
    id: testCase

    when: windowShown

    QuellmoorTestShell { id: testShell }

    property var shell: null

    function init() {
        AppStyle.language = 0
        simHarness.stopAll()
    }

    function cleanup() {
        testShell.destroyShell()
        simHarness.stopAll()
        AppStyle.language = 0
    }

    // A fresh shell with one simulated filter saved as "Sim 1".
    function createWithFilter() {
        shell = testShell.create(false)
        verify(shell !== null)
        shell.requestActivate()
        tryVerify(function () { return shell.active }, 5000)
        var ports = simHarness.start(1, "1234", 1)
        compare(ports.length, 1)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
    }

    // Two taps on the window, 150 ms apart: the first over `item` (its middle when no
    // spot is given), the second `second` beside it.
    function doubleTap(item, x, y) {
        verify(item !== null, "the item to tap")
        verify(item.width >= Taps.fingerSize && item.height >= Taps.fingerSize, "a finger's size")
        var spot = item.mapToItem(null, x === undefined ? item.width / 2 : x,
                                 y === undefined ? item.height / 2 : y)
        var to = DoubleTaps.secondPoint(spot, second, shell.width, shell.height)
        if (to === null)
            skip("the second tap would land outside the window")
        since = DoubleTaps.mark(testCase, shell, simHarness)
        mouseClick(shell, spot.x, spot.y)
        wait(150)
        DoubleTaps.secondTap(testCase, shell, since, to)
    }

    // the controller's and the filter's count at the first tap (DoubleTaps.mark)
    property var since: ({ "id": 0, "sent": 0, "second": null })

    // What the filter has received, once whatever the taps set going has ended
    // (DoubleTaps.afterwards): every command queued since the first tap went out.
    function afterwards() {
        DoubleTaps.afterwards(testCase, shell, simHarness, since)
    }

    function actions() {
        return simHarness.commands(0).filter(function (c) { return c.indexOf("$do$") === 0 })
    }

    function action(code, payload) {
        return "$do$" + code + "\r$pl$" + payload + "\r$do$$sc$"
    }

    // The opened filter's status screen, read.
    function openStatus() {
        var screen = testShell.openFilter("Sim 1")
        verify(screen !== null)
        compare(shell.currentScreen, "QuellmoorFilterControl.qml")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        tryVerify(testShell.settled, 30000)
        return screen
    }

    // ---- the cases ----

    // An address longer than the filter keeps, saved: the notice "Nicht gesendet: ...
    // höchstens 32 Zeichen" with its "Ok" double-tapped where the test button `beneath`
    // lies under it. Neither the test mail nor the test SMS goes out.
    function alarmTooLongOk(beneath) {
        createWithFilter()
        var status = openStatus()
        mouseClick(status.buttons.alarm)
        tryCompare(shell, "currentScreen", "QuellmoorAlarmSettings.qml")
        var screen = shell.shellStack.currentItem
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        tryVerify(testShell.settled, 30000)
        screen.email2Text = "anna.maria.mustermann@teich-und-garten-haus.example.de"
        DoubleTaps.clearRequests(testCase, shell, simHarness)
        mouseClick(Taps.findNamed(screen, "save2"))
        tryCompare(screen.notice, "opened", true, 30000)
        compare(Taps.findNamed(screen.notice.contentItem, "noticeText").text,
                AppStyle.text(AppStyle.str_AlarmAdresseZuLang).replace("%1", "32"))
        tryVerify(testShell.settled, 30000)
        var ok = Taps.findNamed(screen.notice.contentItem, "noticeOk")
        var button = Taps.findNamed(screen, beneath)
        verify(button !== null, beneath)
        // the spot: over the test button's lower edge where "Ok" covers it, else as near
        // to it as "Ok" reaches
        var under = button.mapToItem(null, button.width / 2, button.height - 3)
        var corner = ok.mapToItem(null, 0, 0)
        doubleTap(ok, Math.max(4, Math.min(ok.width - 4, under.x - corner.x)),
                  Math.max(2, Math.min(ok.height - 2, under.y - corner.y)))
        tryCompare(screen.notice, "visible", false)
        afterwards()
        compare(actions(), [])
        verify(!screen.notice.visible, "no notice of a test message")
        compare(shell.currentScreen, "QuellmoorAlarmSettings.qml")
    }

    // "Filter Control", "Water Refill", "1:5" typed: the manual control with its refill
    // dialog open, the filter's requests cleared.
    function openRefill() {
        createWithFilter()
        var status = openStatus()
        mouseClick(status.buttons.control)
        tryCompare(shell, "currentScreen", "QuellmoorFilterControlButtons.qml")
        var screen = shell.shellStack.currentItem
        tryVerify(testShell.settled, 30000)
        mouseClick(screen.buttons.refill)
        tryCompare(screen.refillDialog, "opened", true)
        var field = screen.refillField
        tryVerify(function () { return field.activeFocus }, 5000, "the field takes the keys")
        keyClick(Qt.Key_Backspace)
        keyClick("1")
        keyClick(":")
        keyClick("5")
        compare(field.text, "1:5")
        DoubleTaps.clearRequests(testCase, shell, simHarness)
        tryVerify(testShell.settled, 30000)
        return screen
    }

    // "Filter Control", "Water Refill", "1:5", OK double-tapped: the refill goes out once
    // (action 4, 65 s) and no filter-belt run (action 7) follows.
    function refillOk() {
        var screen = openRefill()
        doubleTap(screen.refillButton(0x00000400)) // Dialog.Ok
        tryVerify(function () { return actions().length > 0 }, 20000, "the refill sent")
        tryCompare(screen.refillDialog, "visible", false)
        afterwards()
        compare(actions(), [action(4, 65)])
    }

    // The refill's OK tapped once, then 250 ms later the manual control's `button`, which
    // lies outside the closed dialog and a finger's width away from OK: the user's next
    // decision acts at once (`sent`: its action, after the refill's).
    function refillThenTap(button, sent) {
        var screen = openRefill()
        var dialog = screen.refillDialog
        var ok = screen.refillButton(0x00000400) // Dialog.Ok
        var first = ok.mapToItem(null, ok.width / 2, ok.height / 2)
        var next = screen.buttons[button]
        var spot = next.mapToItem(null, next.width / 2, next.height / 2)
        var area = dialog.contentItem.parent.mapToItem(null, 0, 0, dialog.width, dialog.height)
        verify(spot.x < area.x || spot.x > area.x + area.width || spot.y < area.y || spot.y > area.y + area.height,
               "the button lies outside the dialog")
        verify(Math.abs(spot.x - first.x) > 48 || Math.abs(spot.y - first.y) > 48, "a finger's width away from OK")
        since = DoubleTaps.mark(testCase, shell, simHarness)
        mouseClick(shell, first.x, first.y)
        wait(250)
        mouseClick(shell, spot.x, spot.y)
        tryVerify(function () { return actions().length >= 2 }, 20000, JSON.stringify(actions()))
        afterwards()
        compare(actions(), [action(4, 65), sent])
    }

    // "Filter Info" on the filter's status screen double-tapped: the history opens once,
    // and the second tap, which lands where the history now shows, opens nothing more and
    // sends no action.
    function filterInfo() {
        createWithFilter()
        var status = openStatus()
        DoubleTaps.clearRequests(testCase, shell, simHarness)
        doubleTap(status.buttons.info)
        tryCompare(shell, "currentScreen", "QuellmoorHistory.qml", 30000)
        var history = shell.shellStack.currentItem
        afterwards()
        compare(shell.currentScreen, "QuellmoorHistory.qml")
        verify(shell.shellStack.currentItem === history, "the same history screen")
        compare(shell.shellStack.depth, 2)
        compare(actions(), [])
    }

    // The alarm screen's "Test Mail", refused by the filter, then the notice of its fate
    // with "Ok" double-tapped: one test message, and the notice does not come again.
    function alarmTestMailOk() {
        createWithFilter()
        var status = openStatus()
        mouseClick(status.buttons.alarm)
        tryCompare(shell, "currentScreen", "QuellmoorAlarmSettings.qml")
        var screen = shell.shellStack.currentItem
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        tryVerify(testShell.settled, 30000)
        DoubleTaps.clearRequests(testCase, shell, simHarness)
        simHarness.setCannedReply(0, "$do$", "$ER$")
        mouseClick(Taps.findNamed(screen, "testMailButton"))
        tryCompare(screen.notice, "opened", true, 30000)
        tryVerify(testShell.settled, 30000)
        var sent = actions()
        compare(sent.length, 1, JSON.stringify(sent))
        compare(sent[0].indexOf("$do$3\r"), 0, "the test mail")
        doubleTap(Taps.findNamed(screen.notice.contentItem, "noticeOk"))
        tryCompare(screen.notice, "visible", false)
        afterwards()
        compare(actions(), sent)
        verify(!screen.notice.visible, "the notice does not come again")
        compare(shell.currentScreen, "QuellmoorAlarmSettings.qml")
    }

    // A damaged device list told at the start, the notice's "Ok" double-tapped over the
    // main menu: the main menu stays, App Info does not open.
    function damagedListOk() {
        var port = simHarness.start(1, "1234", 1)[0]
        var path = simHarness.settingsStoreFile("OrvaneApp")
        verify(simHarness.writeFile(path, "[AppSetting]\nSprache=0\n[Broken\n[DeviceSettingsArray]\n"
                                    + "1\\deviceIsActive=1\n1\\ipaddress=127.0.0.1\n1\\name=Koi\n1\\pin=1234\n"
                                    + "1\\portnummer=" + port + "\nsize=1\n"))
        shell = testShell.create(true)
        verify(shell !== null)
        var notice = shell.storeNoticePopup
        tryCompare(notice, "opened", true, 30000)
        tryVerify(testShell.settled, 30000)
        var menu = shell.currentScreen
        doubleTap(Taps.itemWithText(notice.contentItem, "Ok"))
        tryCompare(notice, "visible", false)
        afterwards()
        compare(shell.currentScreen, menu)
        simHarness.removeFile(path + ".damaged")
    }

    // where the second tap of the row lands, from the first ({x, y}, px)
    property var second: ({ "x": 0, "y": 0 })

    // A row of a table (the derived test's test_doubleTapActsOnce_data): `run` taps its
    // case, the second tap `second` from the first (the same spot when not given).
    function test_doubleTapActsOnce(data) {
        second = data.second === undefined ? { "x": 0, "y": 0 } : data.second
        data.run()
    }
}
