import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/shell/gear/GearRules.js" as Gear
import "taps.js" as Taps

// A pause of all feeders always ends with its word, whatever the user taps while it runs:
// by taps in the real shell with the real controller and two simulated controllers, the
// first with two feeders (outputs 2 and 4, "Futter" and "Futter 2") that answers in 3 s,
// the second with one (output 2, "Futter"). While the notice names the first controller,
// the user taps the overview's refresh, or hides the notice (Escape: the run goes on)
// and loads a list or removes the second controller: each time the run ends with a word
// that names every feeder it did not pause, no pause reaches a controller twice, and the
// next run ends with its word too. A list of the same controllers in another order,
// loaded while the first pause waits for its answer, keeps that pause confirmed. The
// texts are the German ones.
TestCase {
    id: testCase

    name: "FeederPauseRunEndsTaps"
    when: windowShown

    TestShell { id: testShell }

    property var shell: null
    property var lib: null
    // the word of the run that came while the user was tapping elsewhere
    property string takenResult: ""
    // the case running, for the screenshot's name
    property string currentCase: ""
    // the fates the controller said, in order
    property var fates: []

    Connections {
        target: testCase.lib
        function onCommandFate(fate) { testCase.fates.push(fate) }
    }

    // "Normal pausieren" leaves the time editor at 30 minutes
    readonly property int halfHour: 1800

    function resultNotice() {
        return shell.shellItems.storeNoticePopup
    }

    function resultShown() {
        return resultNotice().opened
    }

    // The run's word, shown on whatever screen the user is: read and closed by its "OK".
    function takeResult() {
        if (!resultShown())
            return
        verify(takenResult === "", "the run's word came once")
        takenResult = resultNotice().message
        grabImage(shell.contentItem).save(screenshotDir + "/feeder_pause_run_ended_" + currentCase + ".png")
        Taps.tapShown(testCase, shell, "OK")
        tryCompare(resultNotice(), "visible", false)
    }

    // Taps `what` (a text, or a bar button's name) until `done()`: the run's word may
    // come up over the screen at any moment and take the tap; it is read and closed, and
    // the tap made again.
    function tapOnto(what, done) {
        for (var attempt = 0; attempt < 3 && !done(); ++attempt) {
            takeResult()
            if (shell.shellItems[what] !== undefined)
                Taps.tapBarShown(testCase, shell, what)
            else
                Taps.tapShown(testCase, shell, what)
            tryVerify(function () { return done() || resultShown() }, 20000, "after the tap on " + what)
        }
        verify(done(), "the tap on " + what + " took")
    }

    // Holds the bottom bar's pause-all button until the pause-length popup opens.
    function holdPauseAll() {
        var button = shell.shellItems.alleFeederAusButton
        tryVerify(function () { return Taps.shown(button, null) && button.enabled }, 20000, "hold button shown")
        verify(button.width >= Taps.fingerSize && button.height >= Taps.fingerSize)
        mousePress(button, button.width / 2, button.height / 2)
        tryCompare(shell.pausenzeitPausierenPopup, "opened", true, 10000)
        mouseRelease(button, button.width / 2, button.height / 2)
    }

    // The pause of all feeders for half an hour by taps; `before` runs just before the
    // time editor's last tap.
    function pauseAllForHalfAnHour(before) {
        holdPauseAll()
        Taps.tapShown(testCase, shell, Gear.rowText(Gear.pauseRows[1], AppStyle, 0))
        tryCompare(shell, "currentScreen", "TimeEditorTumbler.qml")
        var editor = shell.shellStack.currentItem
        tryVerify(function () { return editor.loaded === true })
        compare(editor.hours * 3600 + editor.minutes * 60 + editor.seconds, halfHour)
        if (before)
            before()
        Taps.tapShown(testCase, shell, editor.einschaltenButton)
    }

    // The half-hour pause of output `output` (1-based) as the controller sends it.
    function pauseCommand(output) {
        return "$do$17\r$pl$" + String(((output - 1) * 16777216) + halfHour) + "\r$do$$sc$"
    }

    function count(list, entry) {
        var n = 0
        for (var i = 0; i < list.length; ++i)
            if (list[i] === entry)
                ++n
        return n
    }

    function stateRead(i) {
        return simHarness.commands(i).some(function (c) { return c.indexOf("$DeviceState$") === 0 })
    }

    function initTestCase() {
        simHarness.stopAll()
        var ports = simHarness.start(2, "1234", 5)
        compare(ports.length, 2)
        simHarness.setOutput(0, 1, 5, "Futter")
        simHarness.setOutput(0, 3, 5, "Futter 2")
        simHarness.setOutput(1, 1, 5, "Futter")
        simHarness.setSlowAnswerDelay(0, 3000)
        AppStyle.language = 0
        AppStyle.ansicht = 0
        shell = testShell.create(true)
        verify(shell !== null)
        lib = shell.controller
        lib.setSettingValue("AppSetting", "Sprache", 0)
        lib.setSettingValue("AppSetting", "Layout", 0)
        tryCompare(shell.shellStack, "depth", 2)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        // the list "Teich" holds the same two controllers, "Umgekehrt" the two in the
        // other order
        lib.sortiereRunter("Sim 1")
        compare(testShell.savedDeviceNames(), ["Sim 2", "Sim 1"])
        lib.exportSetting("Umgekehrt")
        lib.sortiereRunter("Sim 2")
        compare(testShell.savedDeviceNames(), ["Sim 1", "Sim 2"])
        lib.exportSetting("Teich")
        verify(simHarness.fileExists(String(shell.writeable_path) + "Teich.ini"))
        verify(simHarness.fileExists(String(shell.writeable_path) + "Umgekehrt.ini"))
        Taps.tapBarShown(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        tryVerify(function () { return Taps.deviceRowTakesTaps(shell, "Sim 1") }, 60000, "Sim 1 answered")
        // the first controller's window showed its feeders: the bar offers the pause of
        // all feeders from then on
        Taps.tapShown(testCase, shell, "Sim 1")
        tryCompare(shell, "currentScreen", "ZentaWindow.qml", 20000)
        tryVerify(function () { return shell.fw > 0 }, 30000, "device window read the device")
        tryCompare(shell, "alleFeederAusButtonOpacityList", 1, 60000)
        Taps.tapBarShown(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        tryVerify(function () { return stateRead(0) && stateRead(1) }, 60000, "both controllers read")
    }

    function cleanupTestCase() {
        simHarness.setFaultMode(0, "None")
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function init() {
        simHarness.setFaultMode(0, "None")
        takenResult = ""
        shell.closeQMLPopUp()
        shell.popUpAktiv = 0
        if (shell.currentScreen !== "DeviceOverview.qml")
            Taps.tapBarShown(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        tryCompare(shell, "popUpAktiv", 0)
        // the list's order as each case begins (a case that failed may have left another)
        if (testShell.savedDeviceNames()[0] !== "Sim 1")
            lib.sortiereRunter("Sim 2")
        compare(testShell.savedDeviceNames(), ["Sim 1", "Sim 2"])
        // A run takes the controllers whose answer showed a feeder output: a request the
        // simulator received is not yet an answer the controller has read.
        bothControllersAnswered()
    }

    function bothControllersAnswered() {
        var names = testShell.savedDeviceNames()
        for (var i = 0; i < names.length; ++i) {
            var name = names[i]
            tryVerify(function () { return Taps.deviceRowTakesTaps(shell, name) }, 60000, name + " answered")
        }
    }

    function tapRefresh() {
        Taps.tapBarShown(testCase, shell, "refreshButton")
    }

    function tapBack() {
        Taps.tapBarShown(testCase, shell, "backButton")
    }

    function tapHome() {
        Taps.tapBarShown(testCase, shell, "homeButton")
    }

    // Escape hides the notice (back would end the run); the run goes on.
    function hideNotice() {
        shell.requestActivate()
        tryCompare(shell, "active", true)
        keyClick(Qt.Key_Escape)
        tryCompare(shell.alleFeederPausierenPopup, "visible", false)
    }

    // The gear, "App Einstellungen", "Importieren", the list `name`.
    function loadListNamed(name) {
        hideNotice()
        tapOnto("settingsButton", function () { return shell.appSettingsPopup.opened })
        tapOnto("App Einstellungen", function () { return shell.currentScreen === "AppSettings.qml" })
        tapOnto(AppStyle.text(AppStyle.str_Importieren, 0),
                function () { return shell.shellItems.importPopup.opened })
        tapOnto(name + ".ini", function () { return !shell.shellItems.importPopup.visible })
        compare(shell.shellItems.appSettings.listName, name)
    }

    function loadList() {
        loadListNamed("Teich")
    }

    // The second controller's window, its gear, "Verbindungseinstellungen", "Steuerung
    // entfernen", "Ja".
    function removeSecond() {
        hideNotice()
        tryVerify(function () { return Taps.deviceRowTakesTaps(shell, "Sim 2") }, 60000, "Sim 2 answered")
        tapOnto("Sim 2", function () { return shell.currentScreen === "ZentaWindow.qml" })
        tapOnto("settingsButton", function () { return shell.appSettingsPopup.opened })
        tapOnto("Verbindungseinstellungen", function () { return shell.currentScreen === "AddDevice.qml" })
        tapOnto("Steuerung entfernen", function () { return Taps.itemInWindow(shell, "Ja") !== null })
        tapOnto("Ja", function () { return testShell.savedDeviceNames().indexOf("Sim 2") < 0 })
        compare(testShell.savedDeviceNames(), ["Sim 1"])
    }

    // `action` is tapped while the notice names the first controller, whose first pause
    // (output 2) is on its way: the run ends with its word, which names the feeders it did
    // not pause; the pause that went out reached the controller once.
    function test_runEndsWhateverIsTapped_data() {
        return [
            { tag: "refresh", action: "tapRefresh", devicesAfter: 2 },
            // back and home end the run and close its notice; the word still comes, once
            { tag: "back", action: "tapBack", devicesAfter: 2 },
            { tag: "home", action: "tapHome", devicesAfter: 2 },
            { tag: "list loaded", action: "loadList", devicesAfter: 2 },
            // the run ends with the list it was started on: the removed controller is
            // named as not sent
            { tag: "device removed", action: "removeSecond", devicesAfter: 1 }
        ]
    }

    function test_runEndsWhateverIsTapped(data) {
        currentCase = data.action
        pauseAllForHalfAnHour(function () {
            simHarness.clearRequests(0)
            simHarness.clearRequests(1)
            simHarness.setFaultMode(0, "SlowAnswer")
        })
        var notice = shell.alleFeederPausierenPopup
        tryVerify(function () { return notice.visible && notice.noticeText === "Futterautomat\nSim 1\nwird pausiert." },
                  20000, "the notice names the first controller")
        tryVerify(function () { return count(simHarness.commands(0), pauseCommand(2)) === 1 }, 20000,
                  "the first pause on its way")
        testCase[data.action]()
        // the run's word: on the overview, or taken on the way
        tryVerify(function () { return takenResult !== "" || resultShown() }, 30000, "the run's word")
        takeResult()
        simHarness.setFaultMode(0, "None")

        // the second controller was never sent its pause: the run ended before it
        compare(count(simHarness.commands(1), pauseCommand(2)), 0)
        // the first controller's first pause went out once and was confirmed; its second
        // one went out once at most (the run may have reached it before it ended)
        compare(count(simHarness.commands(0), pauseCommand(2)), 1)
        var second = count(simHarness.commands(0), pauseCommand(4))
        verify(second <= 1, "the pause of output 4 reached the controller " + second + " times")
        compare(takenResult, second === 0
                ? "Futterpause an 1 Steuerung(en) gesendet.\nNicht gesendet an: Sim 1 (Ausgang 4: Futter 2), Sim 2"
                : "Futterpause an 1 Steuerung(en) gesendet.\nNicht gesendet an: Sim 2")
        verify(!notice.visible)
        compare(shell.popUpAktiv, 0)
        // the gear is back once the word is closed
        tryCompare(shell.shellItems.settingsButton, "opacity", 1)

        // the polling goes on, and sends no pause again
        if (shell.currentScreen !== "DeviceOverview.qml")
            Taps.tapBarShown(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml")
        simHarness.clearRequests(0)
        simHarness.clearRequests(1)
        tryVerify(function () { return stateRead(0) }, 90000, "the first controller read again")
        compare(simHarness.actions(0).length, 0)
        compare(simHarness.actions(1).length, 0)

        // the next run pauses every feeder and ends with its word
        bothControllersAnswered()
        takenResult = ""
        pauseAllForHalfAnHour(function () {
            simHarness.clearRequests(0)
            simHarness.clearRequests(1)
        })
        tryVerify(resultShown, 60000, "the next run's word")
        compare(resultNotice().message, "Futterpause an " + data.devicesAfter + " Steuerung(en) gesendet.")
        Taps.tapShown(testCase, shell, "OK")
        tryCompare(resultNotice(), "visible", false)
        compare(count(simHarness.commands(0), pauseCommand(2)), 1)
        compare(count(simHarness.commands(0), pauseCommand(4)), 1)
        compare(count(simHarness.commands(1), pauseCommand(2)), data.devicesAfter === 2 ? 1 : 0)
    }

    // The same two controllers in the other order, loaded from a list while the first
    // pause waits for its answer: the run ends with its word, and the pause the first
    // controller answered "$OK$" is said confirmed, once, for that controller (wherever
    // the list puts it now).
    function test_listLoadedKeepsTheAnsweredPauseConfirmed() {
        currentCase = "reorderedList"
        pauseAllForHalfAnHour(function () {
            simHarness.clearRequests(0)
            simHarness.clearRequests(1)
            simHarness.setFaultMode(0, "SlowAnswer")
        })
        var notice = shell.alleFeederPausierenPopup
        tryVerify(function () { return notice.visible && notice.noticeText === "Futterautomat\nSim 1\nwird pausiert." },
                  20000, "the notice names the first controller")
        tryVerify(function () { return count(simHarness.commands(0), pauseCommand(2)) === 1 }, 20000,
                  "the first pause on its way")
        fates = []
        loadListNamed("Umgekehrt")
        compare(testShell.savedDeviceNames(), ["Sim 2", "Sim 1"])
        // the list was loaded before the answer came (else this case shows nothing)
        verify(!fates.some(function (f) { return f.fate === "accepted" }), "the list came before the answer")
        tryVerify(function () { return takenResult !== "" || resultShown() }, 30000, "the run's word")
        takeResult()
        simHarness.setFaultMode(0, "None")
        compare(takenResult, "Futterpause an 1 Steuerung(en) gesendet.\nNicht gesendet an: Sim 1 (Ausgang 4: Futter 2), Sim 2")
        var accepted = fates.filter(function (f) { return f.fate === "accepted" })
        compare(accepted.length, 1)
        compare(accepted[0].deviceName, "Sim 1")
        compare(count(simHarness.commands(0), pauseCommand(2)), 1)
        compare(count(simHarness.commands(0), pauseCommand(4)), 0)
        compare(count(simHarness.commands(1), pauseCommand(2)), 0)
    }
}
