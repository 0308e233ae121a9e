import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps
import "places.js" as Places

// The output's tables keep every control in its place and in sight when what they say
// of a save comes: reached by taps from the output screen of "Sim 1"'s output 2 (a
// feeder with the timer table and the temperature correction), a change the device
// refuses (or one the table itself refuses) brings the message, and every item of the
// table outside it lies where it lay before, at its size, and none that takes taps lies
// under the message.
TestCase {
    id: testCase
    name: "TablesStatusRoom"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null

    function tr(key) { return AppStyle.text(AppStyle[key]) }

    function init() {
        AppStyle.language = 0
        simHarness.stopAll()
        shell = testShell.create(false)
        verify(shell !== null)
        shell.controller.setSettingValue("AppSetting", "Sprache", 0)
        testShell.removeAllDevices()
        testShell.addSimDevices(simHarness.start(1))
        simHarness.setRegister(0, 161, 64 | 131072)   // output 2: timer table and temperature correction
    }

    function cleanup() {
        simHarness.setCannedReply(0, "", "")
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    // ---- the way there ----

    // The output screen of output 2, read.
    function openOutput() {
        return Taps.hostOutput(testCase, testShell, 2)
    }

    function rowIndex(model, name) {
        for (var i = 0; i < model.count; ++i)
            if (model.get(i).name === name || (model.get(i).name === " " && model.get(i).mitte === name))
                return i
        return -1
    }

    // Taps the output screen's row `label` once it takes taps; returns the screen it
    // opened in the output screen's own stack.
    function openTable(label, screenName) {
        var screen = openOutput()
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
            return top && top.screenName === screenName
        }, 20000, screenName)
        return screen.stackView.currentItem
    }

    // Taps the button of `popup` that reads `text` (a popup just opened is laid out
    // before it is drawn: its buttons get their size then).
    function tapInPopup(popup, text) {
        var it = null
        tryVerify(function () {
            it = Taps.itemWithText(popup.contentItem, text)
            return it !== null && it.width >= Taps.fingerSize && it.height >= Taps.fingerSize
        }, 5000, text + " shown")
        var button = it.parent
        var look = {}
        tryVerify(function () { return Taps.tappable(shell, button, look) }, 20000, text + " takes taps")
        mouseClick(button)
    }

    // ---- what is compared ----

    function places(root, message) {
        // (a layout places its items only before the next frame is made)
        tryVerify(function () { return !Places.any(root, isPolishScheduled) }, 5000, "laid out")
        return Places.look(root, function (it) { return it === message })
    }

    // The message's room: as high whatever it says, clipped, the text whole in it.
    function readsWhole(text) {
        var room = text
        while (room !== null && room.objectName !== "statusRoom")
            room = room.parent
        verify(room !== null, "the message has a room of its own")
        verify(room.clip, "nothing drawn outside the room")
        verify(text.implicitHeight <= room.height + 0.5, text.implicitHeight + " px in a room of " + room.height)
    }

    // ---- the output screen ----

    // The hour counter's reset, the question closed with "Nein" before the device's
    // refusal came (it answers after 3 s): the line that says why stands above the
    // buttons, over no row of the list scrolled to its end, and no row or button moved.
    function test_outputScreenFailureCoversNoRow() {
        var screen = openOutput()
        var view = findChild(screen, "aktorInfoListView")
        var label = tr("str_Stundenzaehler")
        tryVerify(function () {
            var i = rowIndex(screen.model, label)
            return i >= 0 && screen.model.get(i).itemclickable
        }, 20000, label)
        view.positionViewAtEnd()
        var row = null
        tryVerify(function () { return (row = view.itemAtIndex(rowIndex(screen.model, label))) !== null }, 5000)
        var look = {}
        tryVerify(function () { return Taps.tappable(shell, row, look) }, 20000, label + " takes taps")
        var failure = findChild(screen, "failureText")
        // (the rows themselves: the device's later answers fill them meanwhile; what lies
        // under the line is checked below)
        var skip = function (it) { return it === failure || it === view.contentItem }
        tryVerify(function () { return !Places.any(screen, isPolishScheduled) }, 5000, "laid out")
        var before = Places.look(screen, skip)
        compare(Places.names(before, ["aktorInfoListView", "manuellEinschaltenButton"]), [], "compared")
        simHarness.setCannedReply(0, "$do$", "$ER$")
        mouseClick(row)
        tryCompare(screen.resetPopup, "opened", true)
        simHarness.holdAnswers(0, true, "$do$")     // the refusal comes once the question closed
        tapInPopup(screen.resetPopup, tr("str_Ja"))
        tapInPopup(screen.resetPopup, tr("str_Nein"))
        tryCompare(screen.resetPopup, "visible", false, 5000)
        simHarness.releaseAnswers(0)
        verify(!findChild(screen.resetPopup.contentItem, "resetFailureText").visible, "the question said it")
        tryCompare(failure, "visible", true, 20000)
        compare(failure.text, "Die Steuerung hat den Befehl abgelehnt.")
        simHarness.setFaultMode(0, "None")
        tryVerify(function () { return !Places.any(screen, isPolishScheduled) }, 5000, "laid out")
        compare(Places.moved(before, Places.look(screen, skip)), [], "nothing moved with the line")
        verify(view.contentHeight > view.height, "the list fills its view")
        compare(Places.under(screen, failure, Taps.meetsPresses), [], "nothing that takes taps under the line")
        compare(simHarness.commands(0).filter(function (c) { return c.indexOf("$do$") === 0 }).length, 1)
    }

    // ---- the timer table ----

    // The last entries shown at the table's foot, the bin of the last one tapped: the
    // device refuses the deletion, and the message that says so covers no entry's bin
    // or times and moves none.
    function test_timerTableMessageCoversNoEntry() {
        var table = openTable(tr("str_ZeigeTimerTable"), "TimerTableWindow.qml")
        tryCompare(table.model, "count", 16, 20000)
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        var list = findChild(table, "timerList")
        list.positionViewAtEnd()
        var row = null
        tryVerify(function () {
            row = list.itemAtIndex(15)
            return row !== null && findChild(row, "binButton") !== null
        }, 20000, "the last entry shown")
        var bin = findChild(row, "binButton")
        var band = findChild(table, "messageBand")
        var look = {}
        tryVerify(function () { return Taps.tappable(shell, bin, look) }, 20000, "the last bin takes taps")
        var before = places(table, band)
        compare(Places.names(before, ["timerList", "binButton", "onTimeText"]), [], "compared")

        simHarness.setCannedReply(0, "$wrmm$", "$ER$")
        simHarness.clearRequests(0)
        mouseClick(bin)
        var message = findChild(table, "messageText")
        tryCompare(message, "visible", true, 20000)
        compare(message.text, "Die Steuerung hat den Befehl abgelehnt.")
        verify(band.visible)
        compare(Places.moved(before, places(table, band)), [], "nothing moved with the message")
        compare(Places.under(table, band, Taps.meetsPresses), [], "nothing that takes taps under the message")
        // inside the screen's part of the window, the text whole
        verify(band.y >= 0 && band.y + band.height <= shell.stackViewHeight, band.y + " + " + band.height)
        readsWhole(message)
        compare(simHarness.commands(0).filter(function (c) { return c.indexOf("$wrmm$") === 0 }).length, 1)
        grabImage(shell.contentItem).save(screenshotDir + "/output_timer_table_message_room.png")
    }

    // ---- the temperature correction table ----

    // "Speichern" with nothing changed (the table says so itself) and with a factor the
    // device refuses: the message stands between the last factors and the buttons, and
    // no field and no button moves when it comes.
    function test_feederTableMessageMovesNoField_data() {
        return [
            { tag: "nothing changed", said: "Keine Änderung" },
            { tag: "refused by the device", change: "2.5", reply: "$ER$",
              said: "Die Steuerung hat den Befehl abgelehnt." }
        ]
    }
    function test_feederTableMessageMovesNoField(data) {
        var table = openTable(tr("str_TemperaturKorrekturWerte"), "FeederKorrekturTabelle.qml")
        tryCompare(table, "tableInit", 1, 5000)
        var message = findChild(table, "messageText")
        var room = findChild(table, "statusRoom")
        verify(message !== null)
        // the button that reads "Speichern" (its tap area lies beside the text, in the button)
        var save = Taps.itemWithText(table, "Speichern").parent
        compare(save.objectName, "speichernButton")
        verify(save.width >= Taps.fingerSize && save.height >= Taps.fingerSize)
        var look = {}
        tryVerify(function () { return Taps.tappable(shell, save, look) }, 20000, "Speichern takes taps")
        if (data.change !== undefined) {
            var first = table.field(0)
            mouseClick(first)
            tryCompare(first, "activeFocus", true)
            first.selectAll()
            for (var c = 0; c < data.change.length; ++c)
                keyClick(data.change.charAt(c))
            compare(first.text, data.change)
            simHarness.setCannedReply(0, "$wrmm$", data.reply)
        }
        var skipped = room !== null ? room : message
        var before = places(table, skipped)
        compare(Places.names(before, ["speichernButton", "abbruchButton"]), [], "compared")
        simHarness.clearRequests(0)
        tryVerify(function () { return Taps.tappable(shell, save, look) }, 20000, "Speichern takes taps")
        mouseClick(save)
        tryCompare(message, "visible", true, 20000)
        compare(message.text, data.said)
        compare(Places.moved(before, places(table, skipped)), [], "nothing moved with the message")
        verify(room !== null, "the message has a room of its own")
        compare(Places.under(table, room, Taps.meetsPresses), [], "nothing that takes taps under the message")
        readsWhole(message)
        compare(simHarness.commands(0).filter(function (c) { return c.indexOf("$wrmm$") === 0 }).length,
                data.change !== undefined ? 1 : 0)
        compare(screenFor(table), table, "the table stays")
    }

    function screenFor(table) {
        var outputScreen = shell.shellStack.currentItem
        return outputScreen.stackView.currentItem
    }
}
