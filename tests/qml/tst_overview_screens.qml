import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// The overviews and the device window in the real shell, with the real controller and
// simulated devices on 127.0.0.1.
TestCase {
    id: testCase
    name: "OverviewScreens"
    when: windowShown

    TestShell { id: testShell }

    SignalSpy {
        id: jobEndSpy

        target: testCase.shell ? testCase.shell.controller : null
        signalName: "qmlWorkerDisconnectedSignal"
    }

    SignalSpy {
        id: burstSpy

        target: testCase.shell ? testCase.shell.controller : null
        signalName: "refreshDeviceInfoEinzelnStatus_1"
    }

    SignalSpy {
        id: refillSpy

        target: testCase.shell ? testCase.shell.controller : null
        signalName: "refreshDeviceOverviewList"
    }

    property var shell: null

    function init() {
        simHarness.stopAll()
    }

    // The language a test switched from, restored after it (-1: none switched).
    property int savedLanguage: -1

    // The list name a test changed, restored after it (null: none changed).
    property var savedListName: null

    function cleanup() {
        if (savedListName !== null) {
            shell.shellItems.appSettings.listName = savedListName.shown
            shell.controller.setSettingValue("AppSetting", "Listname", savedListName.stored)
            savedListName = null
        }
        if (savedLanguage >= 0) {
            AppStyle.language = savedLanguage
            savedLanguage = -1
        }
        testShell.destroyShell()
        shell = null
        simHarness.stopAll()
    }

    // Shell with `count` simulated devices of `type` saved, showing the overview of
    // layout `ansicht`.
    function start(count, type, ansicht) {
        var ports = simHarness.start(count, "1234", type === undefined ? 5 : type)
        compare(ports.length, count)
        shell = testShell.create(false)
        verify(shell !== null)
        // the saved list outlives a shell: start from an empty one
        for (var pass = 0; pass < 3; ++pass)
            for (var n = 1; n <= 210; ++n)
                shell.controller.removeDeviceFromSettings("Sim " + n)
        testShell.addSimDevices(ports)
        AppStyle.ansicht = ansicht === undefined ? 0 : ansicht
        shell.aktuellesFenster = OrvaneEnums.AppWindow_StartWindow
        return testShell.host(ansicht === 1 ? "ExtendedDeviceOverview.qml" : "DeviceOverview.qml")
    }

    function shoot(name) {
        wait(300)   // spinners and fades end
        grabImage(shell.contentItem).save(screenshotDir + "/" + name + ".png")
    }

    function modelOf(screen) {
        return screen.overviewModel
    }

    function waitAnswered(screen, count) {
        var m = modelOf(screen)
        tryVerify(function() {
            if (m.count !== count)
                return false
            for (var i = 0; i < count; ++i)
                if (m.get(i).devicewlanstatus !== 1 && m.get(i).devicewlanstatus !== 2)
                    return false
            return true
        }, 20000, "every device answered")
    }

    function test_threeDevicesShowTheirSerials_data() {
        return [ { tag: "standard", ansicht: 0 }, { tag: "extended", ansicht: 1 } ]
    }
    function test_threeDevicesShowTheirSerials(data) {
        var screen = start(3, 5, data.ansicht)
        var m = modelOf(screen)
        tryCompare(m, "count", 3, 10000)
        tryVerify(function() {
            for (var i = 0; i < 3; ++i)
                if (m.get(i).serialnumber !== "SN: " + simHarness.serial(i))
                    return false
            return true
        }, 20000, "serials of the simulator")
        for (var i = 0; i < 3; ++i) {
            compare(m.get(i).devicename, "Sim " + (i + 1))
            compare(m.get(i).firmwareversiontext.length, 5)
        }
        // the rows show the records
        var list = screen.overviewList
        tryCompare(list, "count", 3)
        var row = list.itemAtIndex(0)
        verify(row !== null)
        compare(row.deviceName, "Sim 1")
        compare(row.firmwareVersion, "FW: " + m.get(0).firmwareversiontext)
        if (data.ansicht === 0)
            compare(row.serialNumber, "SN: " + simHarness.serial(0))
        compare(shell.devicesText, AppStyle.str_Uebersicht[AppStyle.language])
    }

    // A disabled device keeps its row but is not polled any more.
    function test_disabledDeviceIsNotPolled() {
        var screen = start(3, 5, 0)
        waitAnswered(screen, 3)
        var list = screen.overviewList
        var row = list.itemAtIndex(1)
        mouseClick(row, row.height * 0.25, row.height / 2)
        var m = screen.overviewModel
        tryCompare(m, "count", 3)
        tryVerify(function() { return m.get(1).deviceisactive === 0 }, 5000)
        // a whole cycle later the other two devices were asked again, the disabled one not
        simHarness.clearRequests(0)
        simHarness.clearRequests(1)
        simHarness.clearRequests(2)
        shell.refreshButtonClicked()
        tryVerify(function() { return simHarness.requests(0).length > 0 && simHarness.requests(2).length > 0 },
                  20000, "the enabled devices are polled")
        shell.refreshButtonClicked()
        tryVerify(function() { return simHarness.requests(2).length > 1 }, 20000, "a second cycle")
        compare(simHarness.requests(1).length, 0)
        compare(m.get(1).devicename, "Sim 2")
        verify(m.get(1).devicewlanstatus <= 0)
        // and enabled again, it is polled again
        row = list.itemAtIndex(1)
        mouseClick(row, row.height * 0.25, row.height / 2)
        tryVerify(function() { return m.get(1).deviceisactive === 1 }, 5000)
        shell.refreshButtonClicked()
        tryVerify(function() { return simHarness.requests(1).length > 0 }, 20000, "polled after enabling")
    }

    function openDevice(screen, index) {
        var list = screen.overviewList
        tryVerify(function() { return list.itemAtIndex(index) !== null })
        var row = list.itemAtIndex(index)
        mouseClick(row, row.width / 2, row.height * 0.4)
        tryVerify(function() { return shell.currentScreen === "ZentaWindow.qml" }, 5000, "the device window opens")
        return shell.shellStack.currentItem
    }

    function kinds(model) {
        var a = []
        for (var i = 0; i < model.count; ++i)
            a.push(model.get(i).listentrytype)
        return a
    }
    function numbers(model) {
        var a = []
        for (var i = 0; i < model.count; ++i)
            a.push(model.get(i).listindexnumber)
        return a
    }

    // Tapping a device opens its window with the entries of its type: a multi-purpose
    // controller without filter control lists device information, filter, sensors 1-6,
    // slot 7, outputs 1-6 and sockets 1-3. Filter control set while the window is shown:
    // the statistics entry comes at the end, no row moves; cleared again, that row stays,
    // says it is no longer reported and opens nothing (no stale figures).
    function test_tapOpensDeviceWindow_data() {
        return [ { tag: "standard", ansicht: 0 }, { tag: "extended", ansicht: 1 } ]
    }
    function test_tapOpensDeviceWindow(data) {
        var screen = start(3, 5, data.ansicht)
        waitAnswered(screen, 3)
        var win = openDevice(screen, 1)
        compare(shell.deviceName, "Sim 2")
        compare(shell.aktuellesFenster, OrvaneEnums.AppWindow_ZentaWindow)
        compare(shell.devicesText, "Sim 2")
        var m = win.entryModel
        tryCompare(m, "count", 18, 20000)
        compare(kinds(m), [4, 3, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1])
        compare(numbers(m), [0, 0, 1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 13, 14, 15])
        compare(m.get(0).sensorvalue2, String(simHarness.serial(1)))
        compare(m.get(0).sensorvaluet, "1.8")
        compare(m.get(0).sensorsteckplatzoben, "Serial-No:")
        compare(m.get(1).sensorvalue1, "---")
        compare(m.get(9).sensorsteckplatzoben, "Ausgang 1".replace("Ausgang", AppStyle.str_Ausgang[AppStyle.language]))
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)

        // filter control on: the statistics entry comes at the end (each read is asked
        // for once the connection of the read before has closed)
        tryVerify(function() { return jobEndSpy.count > 0 }, 20000)
        jobEndSpy.clear()
        simHarness.setRegister(1, 16, 0x1011)
        shell.refreshButtonClicked()
        tryCompare(m, "count", 19, 20000)
        compare(kinds(m), [4, 3, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2])
        compare(numbers(m).slice(-4), [13, 14, 15, 0])
        compare([m.get(18).sensorvalue1, m.get(18).sensorvalue2, m.get(18).sensorvaluet],
                ["320x | \u00d8 31min", "48x | \u00d8 30min", "0x"])
        // and off again: the statistics row stays where it is and says it is no longer
        // reported, without its figures
        tryVerify(function() { return jobEndSpy.count > 0 }, 20000)
        simHarness.setRegister(1, 16, 0x1001)
        shell.refreshButtonClicked()
        tryCompare(win, "cleanButtonEnabled", 0, 20000)
        compare(m.count, 19)
        compare(numbers(m), [0, 0, 1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0])
        compare([m.get(18).listentrytype, m.get(18).sensorvalue1, m.get(18).sensorvalue2, m.get(18).sensorvaluet,
                 m.get(18).itemclickable],
                [2, AppStyle.text(AppStyle.str_NichtMehrGemeldet), " ", " ", 0])
        compare(win.stopButtonOpacity, 1)
    }

    // Holding the stop button until the hold completes sends exactly one stop action;
    // the device is read again after its acknowledgement.
    function test_stopHeldSendsOneStop() {
        var screen = start(1, 5, 0)
        waitAnswered(screen, 1)
        var win = openDevice(screen, 0)
        tryCompare(win.entryModel, "count", 18, 20000)
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        var stop = findChild(win, "stopButton")
        verify(stop !== null)
        tryVerify(function() { return stop.usable }, 5000)
        simHarness.clearRequests(0)
        mousePress(stop, stop.width / 2, stop.height / 2)
        tryVerify(function() { return simHarness.actions(0).indexOf("2:0") >= 0 }, 10000, "stop sent")
        mouseRelease(stop, stop.width / 2, stop.height / 2)
        compare(shell.delayButtonBorder, shell.mainWindowHeight / 400)
        verify(!shell.shellItems.buttonDelayPopup.opened)
        // the acknowledgement makes the window read the device again (about 1.2 s later)
        burstSpy.clear()
        tryVerify(function() { return burstSpy.count > 0 }, 10000, "read again after the stop")
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        var stops = simHarness.actions(0).filter(function(a) { return a === "2:0" })
        compare(stops.length, 1)
    }

    // The shell taken down while the device window reads its device: until the window's
    // deletion runs, the controller still delivers what its worker had sent, and the
    // device window and the shell handle it with the shell in place, even when the
    // garbage collector runs first (as it does now and then under load); the deletion
    // then takes the shell and its screens down whole. Any QML warning fails the file.
    function test_shellTakenDownWhileTheDeviceIsRead() {
        var screen = start(1, 5, 0)
        waitAnswered(screen, 1)
        var win = openDevice(screen, 0)
        tryCompare(win.entryModel, "count", 18, 20000)
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        var controller = shell.controller
        burstSpy.clear()
        shell.refreshButtonClicked()
        tryVerify(function() { return burstSpy.count > 0 }, 20000, "a read under way")
        screen = null
        testShell.destroyShell()
        shell = null
        gc()
        // the rest of a burst (sensors, outputs, the end of the job), as the worker sends it
        for (var n = 0; n < 7; ++n) {
            controller.refreshSensorInfoListEinzelnWerte("7.1", "7.2", "21.0", n)
            controller.refreshSensorInfoListEinzelnSchwellen("6.5", "8.5", "0.1", n)
            controller.refreshSensorInfoListEinzelnStatus(0, 0, "", n)
        }
        for (var i = 0; i < 9; ++i) {
            controller.refreshDeviceAktorInfoEinzelnStatus(0, 0, 0, i)
            controller.refreshDeviceAktorInfoEinzelnInfos1(" ", " ", " ", " ", " ", "0", i)
            controller.refreshDeviceAktorInfoEinzelnInfos2(" ", " ", " ", " ", " ", " ", " ", i)
            controller.refreshAktorInfoWindowTeil0(0, 0, 0, " ", " ")
        }
        controller.qmlWorkerDisconnectedSignal(false)
        // the device window took them as a shown window does: nothing took it off yet
        verify(win.live)
        verify(win.entryModel.count >= 18)
        win = null
        controller = null
        // the deletion runs (and the next collection finds nothing alive to take apart)
        wait(200)
        gc()
        wait(200)
    }

    // A device that stops answering: the window says so and stops waiting.
    function test_unreachableDeviceIsShown() {
        var screen = start(1, 5, 0)
        waitAnswered(screen, 1)
        var win = openDevice(screen, 0)
        tryCompare(win.entryModel, "count", 18, 20000)
        verify(simHarness.setFaultMode(0, "Refused"))
        shell.refreshButtonClicked()
        compare(shell.busyIndicationMainRunning, true)
        tryVerify(function() { return win.contactProblem !== " " }, 30000, "the failure is shown")
        compare(win.contactProblemKind, "connectingFailed")
        compare(win.contactProblem, AppStyle.text(AppStyle.str_VerbindungFehlgeschlagen))
        tryCompare(shell, "busyIndicationMainRunning", false, 5000)
    }

    // The failure notice is in the user's language (Dutch here), not English.
    function test_unreachableDeviceInDutch() {
        var screen = start(1, 5, 0)
        waitAnswered(screen, 1)
        var win = openDevice(screen, 0)
        tryCompare(win.entryModel, "count", 18, 20000)
        savedLanguage = AppStyle.language
        AppStyle.language = 5
        verify(simHarness.setFaultMode(0, "Refused"))
        shell.refreshButtonClicked()
        tryVerify(function() { return win.contactProblem !== " " }, 30000, "the failure is shown")
        compare(win.contactProblem, "Verbinden mislukt...")
    }

    // A device that refuses a command ("$ER$") is shown as refusing it, not as a failed
    // connection; busy ends; the next accepted command clears the notice.
    // A stop held while the device does not answer is dropped, said so in the window,
    // and never sent once the device answers again.
    function test_undeliveredStopIsShownAndNeverSentLater() {
        var screen = start(1, 5, 0)
        waitAnswered(screen, 1)
        var win = openDevice(screen, 0)
        tryCompare(win.entryModel, "count", 18, 20000)
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        var stop = findChild(win, "stopButton")
        tryVerify(function() { return stop.usable }, 5000)
        var kinds = []
        var record = function() { kinds.push(win.contactProblemKind) }
        win.contactProblemKindChanged.connect(record)
        verify(simHarness.setFaultMode(0, "Refused"))
        simHarness.clearRequests(0)
        mousePress(stop, stop.width / 2, stop.height / 2)
        tryVerify(function() { return kinds.indexOf("notDelivered") >= 0 }, 20000, "dropped stop shown")
        mouseRelease(stop, stop.width / 2, stop.height / 2)
        win.contactProblemKindChanged.disconnect(record)
        // the failed connection is said too, and does not wipe out what became of the stop
        var notSent = "Nicht gesendet: die Steuerung antwortet nicht."
        var failed = AppStyle.text(AppStyle.str_VerbindungFehlgeschlagen)
        tryVerify(function() { return win.contactProblem.indexOf(failed) >= 0 }, 30000, "failed connection shown")
        verify(win.contactProblem.indexOf(notSent) >= 0, win.contactProblem)
        var shown = Taps.itemWithText(win, win.contactProblem)
        verify(shown !== null, "the notice is on screen")
        verify(shown.contentHeight <= shown.height + 1, shown.contentHeight + " > " + shown.height)
        shoot("overview_device_window_not_sent_and_failed")
        // the device answers again: reads go on, the stop stays dropped
        verify(simHarness.setFaultMode(0, "None"))
        burstSpy.clear()
        shell.refreshButtonClicked()
        tryVerify(function() { return burstSpy.count > 0 }, 30000, "read again")
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        verify(!simHarness.commands(0).some(function(c) { return c.indexOf("$do$") === 0 }),
               JSON.stringify(simHarness.commands(0)))
    }

    // The link is lost just after the stop went out: the device carries it out and says
    // nothing for a while. The window says that the stop was sent without an answer
    // (it may have been carried out), not that it was not sent; it is not sent again.
    function test_unansweredStopIsSaidAsSentNotAsNotSent() {
        var screen = start(1, 5, 0)
        waitAnswered(screen, 1)
        var win = openDevice(screen, 0)
        tryCompare(win.entryModel, "count", 18, 20000)
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        var stop = findChild(win, "stopButton")
        tryVerify(function() { return stop.usable }, 5000)
        var kinds = []
        var texts = []
        // what the window shows, at every change of its notice (its text and its kind,
        // read together once both have followed the change)
        var note = function() { kinds.push(win.contactProblemKind); texts.push(win.contactProblem) }
        var record = function() { Qt.callLater(note) } // qmllint disable type
        win.contactProblemChanged.connect(record)
        win.contactProblemKindChanged.connect(record)
        simHarness.setSilence(0, 8000)
        verify(simHarness.setFaultMode(0, "SilentAfterChange"))
        simHarness.clearRequests(0)
        // held until the stop goes out
        mousePress(stop, stop.width / 2, stop.height / 2)
        tryVerify(function() { return simHarness.actions(0).length > 0 }, 10000, "stop sent")
        mouseRelease(stop, stop.width / 2, stop.height / 2)
        tryVerify(function() { return kinds.indexOf("sentUnanswered") >= 0 }, 30000, "unanswered stop shown")
        win.contactProblemChanged.disconnect(record)
        win.contactProblemKindChanged.disconnect(record)
        // (its first line: a failed connection may be said below it)
        compare(texts[kinds.indexOf("sentUnanswered")].split("\n")[0],
                "Gesendet, aber nicht bestätigt: die Steuerung antwortet nicht. Der Befehl wurde vielleicht "
                + "ausgeführt – bitte den Zustand prüfen, bevor Sie ihn wiederholen.")
        verify(kinds.indexOf("notDelivered") < 0, JSON.stringify(kinds))
        verify(texts.indexOf("Nicht gesendet: die Steuerung antwortet nicht.") < 0, JSON.stringify(texts))
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        // the device got the stop, once, and carried it out
        compare(simHarness.commands(0).filter(function(c) { return c.indexOf("$do$") === 0 }),
                ["$do$2\r$pl$0\r$do$$sc$"])
        compare(simHarness.actions(0), ["2:0"])
        // it answers again: reads go on, the stop is not repeated
        tryVerify(function() { return !simHarness.isSilent(0) }, 30000)
        verify(simHarness.setFaultMode(0, "None"))
        burstSpy.clear()
        shell.refreshButtonClicked()
        tryVerify(function() { return burstSpy.count > 0 }, 30000, "read again")
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        compare(simHarness.commands(0).filter(function(c) { return c.indexOf("$do$") === 0 }).length, 1)
    }

    // What became of a command stays readable: only the stop's answer is lost, so the
    // device's next state reply follows at once; the window still says, seconds after
    // that reply, that the stop went out without an answer.
    function test_unansweredStopStaysAfterTheNextStateReply() {
        var screen = start(1, 5, 0)
        waitAnswered(screen, 1)
        var win = openDevice(screen, 0)
        tryCompare(win.entryModel, "count", 18, 20000)
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        var stop = findChild(win, "stopButton")
        tryVerify(function() { return stop.usable }, 5000)
        var said = "Gesendet, aber nicht bestätigt: die Steuerung antwortet nicht. Der Befehl wurde vielleicht "
                + "ausgeführt – bitte den Zustand prüfen, bevor Sie ihn wiederholen."
        // what happened, in order: the notice shown, the device's state replies
        var events = []
        var noticed = function() { if (win.contactProblem.indexOf(said) >= 0) events.push("notice") }
        var replied = function() { events.push("reply") }
        win.contactProblemChanged.connect(noticed)
        shell.controller.refreshDeviceInfoEinzelnFilterStats.connect(replied)
        simHarness.setSilence(0, 0)
        verify(simHarness.setFaultMode(0, "SilentAfterChange"))
        simHarness.clearRequests(0)
        mousePress(stop, stop.width / 2, stop.height / 2)
        tryVerify(function() { return simHarness.actions(0).length > 0 }, 10000, "stop sent")
        mouseRelease(stop, stop.width / 2, stop.height / 2)
        tryVerify(function() { return events.indexOf("notice") >= 0 }, 30000, "unanswered stop shown")
        // the device's next state reply after the notice
        tryVerify(function() { return events.indexOf("reply", events.indexOf("notice")) >= 0 }, 30000,
                  "a state reply after the notice " + JSON.stringify(events))
        win.contactProblemChanged.disconnect(noticed)
        shell.controller.refreshDeviceInfoEinzelnFilterStats.disconnect(replied)
        wait(3200)
        var shown = Taps.itemWithText(win, win.contactProblem)
        verify(shown !== null && shown.height > 0, "the notice is on screen")
        verify(win.contactProblem.indexOf(said) >= 0, win.contactProblem)
        // fully readable: drawn inside its box, above the action bar, over the list
        verify(shown.contentHeight <= shown.height + 1, shown.contentHeight + " > " + shown.height)
        verify(shown.font.pixelSize >= 14, "font " + shown.font.pixelSize)
        var bar = findChild(win, "stopButton")
        verify(shown.mapToItem(shell.contentItem, 0, shown.height).y <= bar.mapToItem(shell.contentItem, 0, 0).y)
        verify(simHarness.setFaultMode(0, "None"))
        shoot("overview_device_window_unanswered_after_reply")
        // a tap on the notice puts it away
        mouseClick(shown)
        tryCompare(win, "contactProblem", " ", 5000)
        compare(simHarness.actions(0), ["2:0"])
    }

    function test_refusedCommandIsShownAsRefusal() {
        var screen = start(1, 5, 0)
        waitAnswered(screen, 1)
        var win = openDevice(screen, 0)
        tryCompare(win.entryModel, "count", 18, 20000)
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        var stop = findChild(win, "stopButton")
        tryVerify(function() { return stop.usable }, 5000)
        simHarness.setCannedReply(0, "$do$", "$ER$")
        simHarness.clearRequests(0)
        mousePress(stop, stop.width / 2, stop.height / 2)
        tryVerify(function() { return simHarness.commands(0).some(function(c) { return c.indexOf("$do$") === 0 }) },
                  10000, "stop sent")
        mouseRelease(stop, stop.width / 2, stop.height / 2)
        tryCompare(win, "contactProblemKind", "refused", 20000)
        compare(win.contactProblem, AppStyle.text(AppStyle.str_BefehlAbgelehnt))
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        // reads go on; the refusal is not turned into a failed connection
        burstSpy.clear()
        shell.refreshButtonClicked()
        tryVerify(function() { return burstSpy.count > 0 }, 20000, "read again")
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        compare(win.contactProblemKind, "refused")
        // an accepted stop clears it
        simHarness.setCannedReply(0, "", "")
        tryVerify(function() { return stop.usable && Taps.takesTaps(shell) }, 5000)
        mousePress(stop, stop.width / 2, stop.height / 2)
        tryVerify(function() { return win.contactProblemKind === "" }, 20000, "accepted")
        mouseRelease(stop, stop.width / 2, stop.height / 2)
        compare(win.contactProblem, " ")
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
    }

    // The extended overview's arrows move a device in the saved list; the rows follow
    // in the new order.
    function test_arrowsMoveDevices() {
        var screen = start(3, 5, 1)
        waitAnswered(screen, 3)
        var m = screen.overviewModel
        var list = screen.overviewList
        var row = list.itemAtIndex(0)
        // down on the first device
        var down = findChild(row, "runterButton")
        verify(down !== null)
        mouseClick(down, down.width / 2, down.height / 2)
        tryVerify(function() { return m.get(0).devicename === "Sim 2" && m.get(1).devicename === "Sim 1" }, 10000)
        compare(m.get(2).devicename, "Sim 3")
        // up on the last device
        row = list.itemAtIndex(2)
        var up = findChild(row, "hochButton")
        mouseClick(up, up.width / 2, up.height / 2)
        tryVerify(function() { return m.get(1).devicename === "Sim 3" && m.get(2).devicename === "Sim 1" }, 10000)
        // up on the first device changes nothing
        row = list.itemAtIndex(0)
        up = findChild(row, "hochButton")
        mouseClick(up, up.width / 2, up.height / 2)
        wait(200)
        compare([m.get(0).devicename, m.get(1).devicename, m.get(2).devicename], ["Sim 2", "Sim 3", "Sim 1"])
        compare(m.count, 3)
        waitAnswered(screen, 3)
    }

    // The extended overview scrolled down keeps its place when its rows are built again:
    // a device switched off on its check box refills the list, which comes back where it
    // was, and the shell keeps that place for the next overview.
    function test_extendedListKeepsItsPlaceOnRefill() {
        var screen = start(8, 5, 1)
        waitAnswered(screen, 8)
        var m = screen.overviewModel
        var list = screen.overviewList
        list.positionViewAtIndex(4, ListView.Beginning)
        var place = list.contentY
        verify(place > 0, "the list scrolls")
        compare(shell.listViewYPosition, place)
        tryVerify(function() { return list.itemAtIndex(5) !== null })
        var row = list.itemAtIndex(5)
        var box = row.g.checkBox
        var refills = refillSpy.count
        mouseClick(row, box.x + box.w / 2, box.y + box.h / 2)
        tryVerify(function() { return refillSpy.count > refills }, 5000, "the list is built again")
        tryVerify(function() { return m.count === 8 && m.get(5).deviceisactive === 0 }, 10000)
        verify(shell.shellStack.currentItem === screen)
        tryCompare(list, "contentY", place, 5000)
        compare(shell.listViewYPosition, place)
        compare(m.get(5).devicename, "Sim 6")
    }

    // The progress of a data read-out: the first report opens the shell's popup, the
    // next ones fill it, 100 or more closes it.
    function test_readoutProgress() {
        var screen = start(1, 5, 0)
        waitAnswered(screen, 1)
        var win = openDevice(screen, 0)
        tryCompare(win.entryModel, "count", 18, 20000)
        var popup = shell.shellItems.readoutStatusPopup
        verify(!popup.visible)
        shell.controller.refreshSaveDataProgressbar(0, "5 min")
        tryVerify(function() { return popup.visible }, 5000)
        shell.controller.refreshSaveDataProgressbar(40, "3 min")
        verify(popup.visible)
        shell.controller.refreshSaveDataProgressbar(101, "")
        tryVerify(function() { return !popup.visible }, 5000)
    }

    // A drum-filter controller: its entries (device information, filter, sensors 1-3,
    // slot 7, outputs 1-3, sockets 1-3) and its action bar: with filter control the
    // cleaning and rotation buttons are usable, its circulation pump on socket 1 makes
    // the pump button usable; a completed rotation hold starts the rotation for 30 s and
    // letting go stops it.
    // The simulator's filter controller reports filter control as a real one does: its
    // window shows the filter levels, the last cleaning and the statistics.
    function test_filterControllerWindow() {
        var screen = start(1, 1, 0)
        waitAnswered(screen, 1)
        var win = openDevice(screen, 0)
        var m = win.entryModel
        tryCompare(m, "count", 13, 20000)
        compare(kinds(m), [4, 3, 2, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1])
        compare(numbers(m), [0, 0, 0, 1, 2, 3, 4, 7, 8, 9, 13, 14, 15])
        // filter level, prechamber level (the prechamber sensor is there), last cleaning
        tryVerify(function() { return m.get(1).sensorvalue1 === "31.0 cm" }, 20000)
        compare([m.get(1).sensorvalue2, m.get(1).sensorvaluet], ["34.2 cm", "17.05.24 13:40"])
        compare(m.get(1).sensorsteckplatzoben, AppStyle.text(AppStyle.str_Vorkammer))
        // cleanings a week (240 in 10080 min) and a day (24 in 1440 min) with their mean
        // interval, dry-run protections a day
        compare([m.get(2).sensorvalue1, m.get(2).sensorvalue2, m.get(2).sensorvaluet],
                ["240x | \u00d8 42min", "24x | \u00d8 60min", "2x"])
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        compare([win.stopButtonOpacity, win.cleanButtonEnabled, win.intensiveCleanButtonEnabled,
                 win.rotateButtonEnabled, win.feederPauseButtonEnabled], [1, 1, 1, 1, 0])
        // the pump flag follows the outputs of the burst before, so it is set by now
        tryCompare(win, "pumpButtonEnabled", 1, 20000)
        var rotate = findChild(win, "rotateButton")
        tryVerify(function() { return rotate.usable }, 5000)
        simHarness.clearRequests(0)
        mousePress(rotate, rotate.width / 2, rotate.height / 2)
        tryVerify(function() { return simHarness.actions(0).indexOf("7:30") >= 0 }, 10000, "rotation started")
        mouseRelease(rotate, rotate.width / 2, rotate.height / 2)
        tryVerify(function() { return simHarness.actions(0).indexOf("7:0") >= 0 }, 10000, "rotation stopped")
        compare(simHarness.actions(0).filter(function(a) { return a === "7:30" }).length, 1)
    }

    // With the FilterControl bit cleared the same device shows "---" for its filter and
    // offers stop and pump but no cleaning, intensive cleaning or rotation.
    function test_filterControllerWithoutFilterControl() {
        var screen = start(1, 1, 0)
        simHarness.setRegister(0, 16, 0x1001)
        waitAnswered(screen, 1)
        var win = openDevice(screen, 0)
        var m = win.entryModel
        tryCompare(m, "count", 12, 20000)
        compare(kinds(m), [4, 3, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1])
        compare([m.get(1).sensorvalue1, m.get(1).sensorvalue2, m.get(1).sensorvaluet], ["---", "---", "---"])
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        compare([win.stopButtonOpacity, win.cleanButtonEnabled, win.intensiveCleanButtonEnabled,
                 win.rotateButtonEnabled, win.feederPauseButtonEnabled], [1, 0, 0, 0, 0])
        tryCompare(win, "pumpButtonEnabled", 1, 20000)
    }

    // Back from the list import popup, which a tap on the overview's title opens: the
    // overview's own title again (the list "default" is shown by the overview's text).
    function test_titleAfterBackFromTheImportPopup_data() {
        return [
            { tag: "standard, default list", ansicht: 0, list: "default", title: "str_Uebersicht" },
            { tag: "standard, named list", ansicht: 0, list: "Teich", title: "str_Uebersicht" },
            { tag: "extended, default list", ansicht: 1, list: "default", title: "str_Uebersicht" },
            { tag: "extended, named list", ansicht: 1, list: "Teich", title: "" }
        ]
    }
    function test_titleAfterBackFromTheImportPopup(data) {
        shell = testShell.create(false)
        verify(shell !== null)
        var settings = shell.shellItems.appSettings
        savedListName = { shown: settings.listName,
                          stored: shell.controller.getSettingValueString("AppSetting", "Listname", "") }
        settings.listName = data.list
        AppStyle.ansicht = data.ansicht
        shell.aktuellesFenster = OrvaneEnums.AppWindow_StartWindow
        testShell.host(data.ansicht === 1 ? "ExtendedDeviceOverview.qml" : "DeviceOverview.qml")
        var title = data.title === "" ? data.list : AppStyle.text(AppStyle[data.title])
        compare(shell.devicesText, title)

        var titleArea = shell.shellItems.titleArea
        verify(titleArea.width > 10 && titleArea.height > 10)
        mouseClick(titleArea)
        var popup = shell.shellItems.importPopup
        tryCompare(popup, "opened", true, 5000)
        compare(shell.devicesText, "Import")
        mouseClick(shell.shellItems.backButton)
        tryCompare(popup, "visible", false, 5000)
        compare(shell.devicesText, title)
    }
}
