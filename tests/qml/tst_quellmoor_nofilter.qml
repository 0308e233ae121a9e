import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// A saved device that had not said what it is when it was opened as a filter, and then
// answers as a pond controller: opened by the start option ("--filter Koi") and by its
// row in the filter overview. Once it answered, every screen of the opened filter says
// that it is no filter and shows none of its values. Every step is a tap on what the
// user sees, with the real controller and a simulated multi-purpose pond controller.
TestCase {
    id: testCase

    name: "QuellmoorNoFilter"
    when: windowShown

    QuellmoorTestShell { id: testShell }

    SignalSpy { id: filterInfo; signalName: "refreshFilterInfo" }

    property var shell: null
    property int port: 0

    readonly property string pondName: "Koi"
    readonly property string notAFilter: "Gerät \"Koi\" ist kein Filter"
    // the multi-purpose model's type
    readonly property int pondType: 5

    function init() {
        simHarness.stopAll()
        AppStyle.language = 0
        var ports = simHarness.start(1, "1234", pondType)
        compare(ports.length, 1)
        port = ports[0]
    }

    function cleanup() {
        AppStyle.language = 0
        testShell.destroyShell()
        simHarness.stopAll()
    }

    // The window of the filter line, the pond controller saved as "Koi" and not read yet;
    // `startFilter` given: started with "--filter" and that name.
    function startShell(startFilter) {
        shell = testShell.create(false)
        verify(shell !== null)
        testShell.removeAllDevices()
        shell.controller.addDeviceToSettings("127.0.0.1", pondName, "", String(port), "1234", false, false, "")
        compare(testShell.savedDevices()[0]["devicetypeenum"], 0, "not read yet")
        filterInfo.target = shell.controller
        filterInfo.clear()
        if (startFilter !== undefined)
            shell.startFilterName = startFilter
        shell.requestActivate()
        tryVerify(function() { return shell.active }, 30000)
        shell.startUp()
    }

    function screen() {
        return shell.shellStack.currentItem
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
        tryVerify(testShell.settled, 30000)
        mouseClick(button(label))
    }

    function tapHeadline(name) {
        tryVerify(testShell.settled, 30000)
        var b = shell.shellItems[name]
        verify(Taps.shown(b, null) && b.width >= Taps.fingerSize && b.height >= Taps.fingerSize,
               name + " is shown at a finger's size")
        mouseClick(b)
    }

    // The device answered its read as a pond controller, and what the controller pushes
    // of it with that answer has reached the screens.
    function answeredAsPond() {
        tryCompare(shell, "deviceTypeEnum", pondType, 60000)
        tryVerify(function() { return filterInfo.count > 0 }, 60000, "its data were pushed")
        tryCompare(shell, "busyIndicationMainRunning", false, 60000)
    }

    // The shown screen's headline says that the opened device is no filter.
    function saysNoFilter(where) {
        tryCompare(shell, "hauptmenuZeileText", notAFilter, 30000, where)
        verify(Taps.itemWithText(shell.contentItem, notAFilter) !== null, where + ": the headline shows it")
    }

    // The texts the value rows of the shown screen draw ([label, value] of each row), or
    // null while a row is not drawn yet.
    function drawnRows(rows) {
        var out = []
        for (var i = 0; i < rows.count; ++i) {
            var row = rows.itemAtIndex(i)
            if (row === null)
                return null
            var texts = []
            for (var k = 0; k < row.children.length; ++k)
                texts.push(row.children[k].text)
            out.push(texts)
        }
        return out
    }

    function noValuesIn(rows, where) {
        var drawn = null
        tryVerify(function() { drawn = drawnRows(rows); return drawn !== null && drawn.length > 0 }, 30000,
                  where + ": rows drawn")
        for (var i = 0; i < drawn.length; ++i)
            compare(drawn[i][1], "--", where + ", row " + drawn[i][0])
    }

    // The status screen shows none of the pond controller's values, its headline says it
    // is no filter, and so does every screen of the filter reached from it; the manual
    // control's buttons stay shut.
    function everyFilterScreenSaysSo() {
        compare(shell.currentScreen, "QuellmoorFilterControl.qml")
        var status = screen()
        compare(status.waterLevelFilter, "-- cm")
        compare(status.lastCleaningFilter, "-- Uhr")
        compare(status.waterLevelTeich, "-- cm")
        compare(status.lastRefill, " ")
        compare(status.lastRefillText, "Letzter Refill")
        verify(Taps.itemWithText(status, "Letzter Spülvorgang") !== null)
        verify(Taps.itemWithText(status, "-- Uhr") !== null, "the last flush shows no time")
        saysNoFilter("status")
        grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_no_filter_status.png")

        tap("Filter\nControl")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControlButtons.qml", 30000)
        saysNoFilter("manual control")
        verify(Taps.itemWithText(screen(), notAFilter) !== null, "the strip says so")
        compare(button("Pump on/off").enabled, false)
        // nor does its status column show what the device's outputs do
        var control = screen()
        var states = [control.cleanResetStatus, control.pumpOnOffStatus, control.filterbeltStatus,
                      control.jetpumpStatus, control.refillStatus]
        compare(states, ["--", "--", "--", "--", "--"])
        grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_no_filter_control.png")
        tapHeadline("backButton")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        saysNoFilter("status after the manual control")

        tap("Alarm\nEinstellungen")
        tryCompare(shell, "currentScreen", "QuellmoorAlarmSettings.qml", 30000)
        saysNoFilter("alarm recipients")
        tapHeadline("backButton")
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)

        tap("Filter\nInfo")
        tryCompare(shell, "currentScreen", "QuellmoorHistory.qml", 30000)
        saysNoFilter("history")
        tapHeadline("backButton")
        tryCompare(shell, "currentScreen", "QuellmoorFilterDetailsWindow.qml", 30000)
        saysNoFilter("details")
        tryCompare(shell, "busyIndicationMainRunning", false, 60000)
        noValuesIn(screen().values, "details")
        grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_no_filter_details.png")

        tap("Sensoren")
        tryCompare(shell, "currentScreen", "QuellmoorSensorWindow.qml", 30000)
        saysNoFilter("sensors")
        noValuesIn(screen().values, "sensors")
        tapHeadline("backButton")
        tryCompare(shell, "currentScreen", "QuellmoorFilterDetailsWindow.qml", 30000)

        tap("Alarm Parameter")
        tryCompare(shell, "currentScreen", "QuellmoorFilterAlarmParameter.qml", 30000)
        saysNoFilter("alarm parameters")
        noValuesIn(screen().values, "alarm parameters")

        // the device got no action at all
        compare(simHarness.actions(0).length, 0)
    }

    // What the device received that changes it: an action, a register or area write, an
    // alarm recipient.
    function changesReceived() {
        return simHarness.commands(0).filter(function(c) {
            return c.indexOf("$do$") === 0 || c.indexOf("$wrmm") === 0 || c.indexOf("$emas$") === 0
        })
    }

    // Taps the alarm screen's icon button of this object name (a row's save or delete).
    function tapIcon(name) {
        tryVerify(testShell.settled, 30000)
        var item = Taps.findNamed(screen(), name)
        verify(item !== null && Taps.shown(item, null), name + " is shown")
        verify(item.width >= Taps.fingerSize && item.height >= Taps.fingerSize, name + " has a size a finger can hit")
        var look = {}
        tryVerify(function() { return Taps.tappable(shell, item, look) }, 30000, name + " can be tapped")
        mouseClick(item)
    }

    // The alarm recipients screen of a device that has said it is a pond controller:
    // "Test Mail", "Test Mobile" and the rows' saves and deletes are shut, the logo band
    // says why, and tapping each of them queues nothing, empties no field and sends the
    // device no action and no write. Said before the screen was opened, and while it is
    // shown (the start's read went unanswered, the refresh on the alarm screen answered).
    function test_alarmScreenSendsNothing_data() {
        return [
            { tag: "said before the screen opened", before: true },
            { tag: "said while the screen is shown", before: false }
        ]
    }

    function test_alarmScreenSendsNothing(data) {
        if (!data.before)
            verify(simHarness.setFaultMode(0, "Refused"))
        startShell(pondName)
        compare(shell.currentScreen, "QuellmoorFilterControl.qml")
        if (data.before)
            answeredAsPond()
        else
            tryCompare(shell, "busyIndicationMainRunning", false, 60000)
        tap("Alarm\nEinstellungen")
        tryCompare(shell, "currentScreen", "QuellmoorAlarmSettings.qml", 30000)
        if (!data.before) {
            compare(shell.deviceTypeEnum, 0, "it had not said what it is")
            // opened after the start's read went unanswered, the screen says so first;
            // the user reads it and closes it
            tryCompare(screen().notice, "opened", true, 30000)
            Taps.tapText(this, shell, screen().notice.contentItem, "Ok")
            tryCompare(screen().notice, "opened", false, 30000)
            verify(simHarness.setFaultMode(0, "None"))
            tapHeadline("homeButton")
            tryCompare(shell, "deviceTypeEnum", pondType, 60000)
            tryCompare(shell, "busyIndicationMainRunning", false, 60000)
        }
        saysNoFilter("alarm recipients")
        var alarm = screen()

        tryVerify(function() { return simHarness.commandsDone(shell.controller) }, 30000, "nothing on the wire")
        simHarness.clearRequests(0)
        var changes = shell.controller.lastChangeId()
        var mail1 = alarm.email1Text
        tap("Test Mail")
        compare(shell.controller.lastChangeId(), changes, "Test Mail queued nothing")
        tap("Test Mobile")
        compare(shell.controller.lastChangeId(), changes, "Test Mobile queued nothing")
        tapIcon("save4")
        compare(shell.controller.lastChangeId(), changes, "the push receiver's save queued nothing")
        tapIcon("delete1")
        compare(shell.controller.lastChangeId(), changes, "e-mail 1's delete queued nothing")
        compare(alarm.email1Text, mail1, "the delete emptied no field")
        compare(alarm.notice.opened, false, "no notice over the screen")
        compare(shell.currentScreen, "QuellmoorAlarmSettings.qml")

        tryVerify(function() { return simHarness.commandsDone(shell.controller) }, 30000, "nothing on the wire")
        compare(changesReceived(), [], "what the device received that changes it")
        compare(simHarness.actions(0), [])
        // where the user taps, the screen says why nothing went
        verify(Taps.itemWithText(alarm, notAFilter) !== null, "the logo band says why")
        grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_no_filter_alarm.png")
    }

    // "--filter Koi", the pond controller's first read held: "Alarm Einstellungen", then
    // "Test Mail", "Test Mobile" and the "+" of the empty "E-Mail 1" tapped before its
    // answer. Until the device has said that it is a drum filter nothing is queued, the
    // logo band says why, and once it answered as a pond controller it has received no
    // action and no write.
    function test_alarmScreenTappedBeforeTheAnswer() {
        simHarness.holdAnswers(0, true, "$DeviceState$")
        startShell(pondName)
        compare(shell.currentScreen, "QuellmoorFilterControl.qml")
        tryVerify(function() { return simHarness.heldAnswers(0) > 0 }, 30000, "its first read is held")
        tap("Alarm\nEinstellungen")
        tryCompare(shell, "currentScreen", "QuellmoorAlarmSettings.qml", 30000)
        var alarm = screen()
        compare(shell.deviceTypeEnum, 0, "it has not said what it is")
        var changes = shell.controller.lastChangeId()
        compare(alarm.email1Text, "", "E-Mail 1 is empty")
        tap("Test Mail")
        tap("Test Mobile")
        tapIcon("save1")
        var saidWhy = Taps.itemWithText(alarm, "Gerät noch nicht als Filter erkannt") !== null

        // it answers: a pond controller
        simHarness.releaseAnswers(0)
        simHarness.holdAnswers(0, false)
        tapHeadline("homeButton")
        answeredAsPond()
        saysNoFilter("alarm recipients")
        tryVerify(function() { return simHarness.commandsDone(shell.controller) }, 30000, "nothing on the wire")
        compare(changesReceived(), [], "what the device received that changes it")
        compare(simHarness.actions(0), [])
        compare(shell.controller.lastChangeId(), changes, "nothing was queued")
        verify(saidWhy, "before the answer the logo band said why nothing went")
        verify(Taps.itemWithText(alarm, notAFilter) !== null, "the logo band says why")
    }

    // The alarm screen of a device that said it is a drum filter, whose saved connection
    // then leads to the pond controller: "Test Mail" tapped while the refresh's read of
    // it waits for its answer is dropped once the answer says it is no filter. Nothing
    // reaches the pond controller, and the notice names the command and why. The screen
    // drops its own command alone: a register read queued meanwhile, as another screen
    // queues it, still goes out.
    function test_commandQueuedBeforeTheDeviceSaysItIsNoFilter() {
        var filterPort = simHarness.start(1, "1234", 1)[0]
        shell = testShell.create(false)
        verify(shell !== null)
        testShell.removeAllDevices()
        shell.controller.addDeviceToSettings("127.0.0.1", pondName, "", String(filterPort), "1234", false, false, "")
        shell.startFilterName = pondName
        shell.requestActivate()
        tryVerify(function() { return shell.active }, 30000)
        shell.startUp()
        tryCompare(shell, "deviceTypeEnum", 1, 60000)
        tryCompare(shell, "busyIndicationMainRunning", false, 60000)
        tap("Alarm\nEinstellungen")
        tryCompare(shell, "currentScreen", "QuellmoorAlarmSettings.qml", 30000)
        var alarm = screen()
        tryCompare(shell, "busyIndicationMainRunning", false, 60000)
        tryVerify(function() { return simHarness.commandsDone(shell.controller) }, 30000, "nothing on the wire")

        // its connection now leads to the pond controller, whose answer is held
        shell.controller.replaceDeviceConnection(pondName, "127.0.0.1", String(port), "1234")
        simHarness.holdAnswers(0, true, "$DeviceState$")
        tapHeadline("homeButton")
        tryVerify(function() { return simHarness.heldAnswers(0) > 0 }, 30000, "the refresh's read is held")
        var changes = shell.controller.lastChangeId()
        tap("Test Mail")
        verify(shell.controller.lastChangeId() > changes, "Test Mail was queued")
        shell.controller.readMemoryMapRegister(100)
        simHarness.releaseAnswers(0)
        simHarness.holdAnswers(0, false)

        tryCompare(shell, "deviceTypeEnum", pondType, 60000)
        tryVerify(function() { return simHarness.commandsDone(shell.controller) }, 30000, "nothing on the wire")
        compare(changesReceived(), [], "what the pond controller received that changes it")
        compare(simHarness.actions(0), [])
        compare(simHarness.commands(0).filter(function(c) { return c.indexOf("$MM$0100$rs$") === 0 }).length, 1,
                "the other screen's read went out")
        tryCompare(alarm.notice, "opened", true, 30000)
        var text = Taps.findNamed(alarm.notice.contentItem, "noticeText").text
        verify(text.indexOf("Test Mail: Nicht gesendet: Gerät \"Koi\" ist kein Filter.") >= 0, text)
    }

    function test_startOptionNamesAPondController() {
        startShell(pondName)
        compare(shell.currentScreen, "QuellmoorFilterControl.qml")
        answeredAsPond()
        everyFilterScreenSaysSo()
    }

    // Its row tapped in the filter overview before it answered: it does not answer the
    // opening's read (its connection refused) and does answer the refresh tapped then.
    function test_overviewRowTappedBeforeTheAnswer() {
        verify(simHarness.setFaultMode(0, "Refused"))
        startShell()
        compare(shell.currentScreen, "QuellmoorMainWindow.qml")
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        var row = null
        tryVerify(function() { row = Taps.itemWithText(screen(), pondName); return row !== null }, 30000,
                  "its row is listed")
        tap(pondName)
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        compare(shell.deviceTypeEnum, 0, "it had not said what it is")
        tryCompare(shell, "busyIndicationMainRunning", false, 60000)
        verify(simHarness.setFaultMode(0, "None"))
        tapHeadline("homeButton")
        answeredAsPond()
        everyFilterScreenSaysSo()
    }
}
