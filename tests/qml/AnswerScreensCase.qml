import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps
import "places.js" as Places

// The default shell's screens that read the opened device, for the tables that derive
// from it (tst_answer_screens*): the device refuses the PIN ("$PinError$"), refuses the
// read ("$ER$") or does not answer, once with the screen shown (the user taps refresh)
// and once before the screen is opened (the user taps its way there). Each time the
// screen says it, within the shell's guard of a wait for a refusal and within the
// screen's wait for no answer, in a room of its own: no control of the window moves,
// comes or goes, and no spinner is left turning. The device answers again: a refresh
// takes the word away. By taps in the real shell with the real controller and a
// simulated multi-purpose controller ("Sim 1", its output 2 a feeder on the timer table
// with the temperature correction, its sensor 1 an O2 sensor). The texts are the German
// ones, written out here.
TestCase {
    id: testCase

    when: windowShown

    TestShell { id: testShell }

    property var shell: null

    // what each fault makes a screen say; a row names its own where the screen keeps an
    // older word for it (`texts`)
    readonly property var said: ({
        pin: "PIN-Fehler",
        refused: "Die Steuerung hat die Anfrage abgelehnt.",
        noAnswer: "Die Steuerung antwortet nicht. Bitte aktualisieren."
    })

    // the shell's guard of a wait: its refresh timer, which ends a wait unanswered
    SignalSpy { id: guard; signalName: "emit_refreshButtonClickSignal" }

    function tr(key) { return AppStyle.text(AppStyle[key]) }

    function initTestCase() {
        simHarness.stopAll()
        AppStyle.language = 0
        shell = testShell.create(true)
        verify(shell !== null)
        guard.target = shell.controller
        shell.controller.setSettingValue("AppSetting", "Sprache", 0)
        tryCompare(shell.shellStack, "depth", 2)
    }

    function cleanupTestCase() {
        testShell.removeAllDevices()
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function cleanup() {
        if (simHarness.count() > 0)
            clearFault()
        shell.homeButtonClicked()
        tryCompare(shell, "currentScreen", "DeviceOverview.qml", 20000)
        testShell.removeAllDevices()
        simHarness.stopAll()
    }

    // ---- the device's faults ----

    property string fault: ""

    function setFault(kind) {
        fault = kind
        if (kind === "pin")
            simHarness.setPin(0, "4711")
        else if (kind === "refused")
            simHarness.setCannedReply(0, "$", "$ER$")
        else
            simHarness.setFaultMode(0, "NoAnswer")
    }

    function clearFault() {
        simHarness.setPin(0, "1234")
        simHarness.setCannedReply(0, "", "")
        simHarness.setFaultMode(0, "None")
        fault = ""
    }

    // ---- the way there ----

    // Taps the row of the list of `screen` that reads `text`, scrolled into the list's
    // view as a finger would.
    function tapRow(screen, text) {
        var view = null
        var index = -1
        tryVerify(function () {
            view = Taps.findItem(screen, function (it) {
                return it.itemAtIndex !== undefined && it.model !== null && it.model.count > 0 && Taps.shown(it, screen)
            })
            index = view === null ? -1 : rowIndex(view.model, text)
            return index >= 0
        }, 30000, "row " + text)
        view.positionViewAtIndex(index, ListView.Contain)
        var row = null
        tryVerify(function () { row = view.itemAtIndex(index); return row !== null }, 5000, "row " + text + " made")
        tapShown(row, text)
    }

    // The index of the row of `model` one of whose texts reads `text` (a name the device
    // pads with blanks reads as itself), or -1.
    function rowIndex(model, text) {
        for (var i = 0; i < model.count; ++i) {
            var r = model.get(i)
            for (var key in r)
                if (typeof r[key] === "string" && r[key].trim() === text)
                    return i
        }
        return -1
    }

    // The shown text of `root` that reads `text` (a name the device pads with blanks
    // reads as itself), or null.
    function labelOf(root, text) {
        return Taps.findItem(root, function (it) {
            return typeof it.text === "string" && it.text.trim() === text && Taps.shown(it, root)
        })
    }

    // Taps the text of `root` that reads `text` (a row's label, whose tap area lies beside
    // it in the row) once it stays put and the window takes taps.
    function tapShown(root, text) {
        var it = null
        var look = {}
        tryVerify(function () {
            if (!Taps.takesTaps(shell))
                return false
            it = labelOf(root, text)
            return Taps.staysPut(it, look) && it.width >= Taps.fingerSize && it.height >= Taps.fingerSize
        }, 20000, "shown: " + text)
        mouseClick(it)
    }

    // The device window of "Sim 1", read.
    function openDevice() {
        tapShown(shell.contentItem, "Sim 1")
        tryCompare(shell, "currentScreen", "ZentaWindow.qml", 20000)
    }

    // The output screen of output 2 (nested in the device window).
    function openOutput() {
        tapRow(shell.shellStack.currentItem, "Futter")
    }

    function openNested(text) {
        var output = outputItem()
        tryVerify(function () { return output.model.count > 0 && !shell.busyIndicationMainRunning }, 30000,
                  "the output's rows")
        tapRow(output, text)
    }

    // How each screen of the table is reached from the device window, and whether it is
    // shown once it is (`shown(screen)`: the item that holds it).
    readonly property var ways: ({
        "device window": { steps: [], item: function () { return shell.shellStack.currentItem } },
        "output screen": { steps: [openOutput], item: outputItem },
        "timer table": { steps: [openOutput, function () { openNested(tr("str_ZeigeTimerTable")) }],
                         item: function () { return nestedItem("TimerTableWindow.qml") } },
        "correction table": { steps: [openOutput, function () { openNested(tr("str_TemperaturKorrekturWerte")) }],
                              item: function () { return nestedItem("FeederKorrekturTabelle.qml") } },
        "settings list": { steps: [function () { tapRow(shell.shellStack.currentItem, "Serial-No:") }],
                           item: function () { return Taps.findNamed(shell.shellStack.currentItem, "noAnswerText") !== null
                                                      ? shell.shellStack.currentItem : null } },
        "sensor window": { steps: [function () { tapRow(shell.shellStack.currentItem, "O2") }],
                           item: function () { return screenNamed("SensorWindow.qml") } },
        "sensor history": { steps: [function () { tapRow(shell.shellStack.currentItem, "O2") },
                                    function () { tryVerify(function () { return screenNamed("SensorWindow.qml") !== null },
                                                            20000, "sensor window shown")
                                                  Taps.tapBar(testCase, shell, "appInfoButton") }],
                            item: function () { return screenNamed("SensorHistoryWindow.qml") } },
        "event history": { steps: [function () { Taps.tapBar(testCase, shell, "appInfoButton") }],
                           item: function () { return screenNamed("History.qml") } },
        "alarm screen": { steps: [function () { Taps.tapBar(testCase, shell, "settingsButton")
                                                tryCompare(shell.appSettingsPopup, "opened", true, 10000)
                                                tapShown(shell.appSettingsPopup.contentItem, "Alarm Einstellungen") }],
                          item: function () { return screenNamed("DeviceAlarmSettings.qml") } }
    })

    // The shown screen `name`: the shell's, or one nested in it (the device window
    // shows its sensor and output screens on a stack of its own).
    function screenNamed(name) {
        var top = shell.shellStack.currentItem
        if (shell.currentScreen === name)
            return top
        return Taps.findItem(top, function (it) { return it.screenName === name && it.live === true && Taps.shown(it, top) })
    }

    function outputItem() {
        var list = Taps.findNamed(shell.shellStack.currentItem, "aktorInfoListView")
        var screen = list
        while (screen !== null && screen.screenName === undefined)
            screen = screen.parent
        return screen
    }

    function nestedItem(name) {
        var output = outputItem()
        var top = output !== null && output.stackView !== undefined ? output.stackView.currentItem : null
        return top !== null && top.screenName === name ? top : null
    }

    // Opens the row's screen from the overview and waits until it is shown.
    function openScreen(data) {
        var way = ways[data.screen]
        var faultAt = data.faultAt !== undefined ? data.faultAt : way.steps.length - 1
        if (data.before && (way.steps.length === 0 || faultAt < 0))
            setFault(data.kind)
        openDevice()
        tryVerify(function () { return shell.fw > 0 }, 30000, "device window read the device")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        for (var i = 0; i < way.steps.length; ++i) {
            if (i === faultAt && data.before)
                setFault(data.kind)
            way.steps[i]()
        }
        tryVerify(function () { return way.item() !== null }, 30000, data.screen + " shown")
        return way.item()
    }

    // ---- what is compared ----

    // Where each control of the window lies (the rows of lists aside: a read fills them).
    function controls() {
        var gate = shell.shellItems.tapGate
        tryVerify(function () { return !Places.any(shell.contentItem, isPolishScheduled) }, 5000, "laid out")
        return Places.look(shell.contentItem, function (it) {
            return it === gate || (it.parent !== null && it.parent.contentItem === it && it.parent.contentY !== undefined)
        }, Taps.meetsPresses)
    }

    // The path of `it` in the window's content as Places.look names it.
    function pathOf(it) {
        var path = ""
        while (it !== null && it !== shell.contentItem) {
            var kids = it.parent !== null ? it.parent.children : []
            path = "/" + Array.prototype.indexOf.call(kids, it) + path
            it = it.parent
        }
        return it === null ? "outside" : path + "/"
    }

    function textOf(data) {
        return data.texts !== undefined && data.texts[data.kind] !== undefined ? data.texts[data.kind] : said[data.kind]
    }

    function saying(data) {
        return Taps.itemWithText(shell.contentItem.parent, textOf(data))
    }

    // The screen says the fault: before the shell's guard fired for a refusal (opened
    // while it stands, by a screen that says it at once: within 2 s of being shown, sooner
    // than any read of the device), the spinner stopped, and no control moved since
    // `before`.
    function checkSaid(data, before, what) {
        var text = textOf(data)
        var wait = data.before && data.atOnce ? 2000 : 60000
        tryVerify(function () { return saying(data) !== null }, wait, what + ": said " + JSON.stringify(text))
        if (data.kind !== "noAnswer")
            compare(guard.count, 0, what + ": said before the shell's guard ran out")
        tryCompare(shell, "busyIndicationMainRunning", false, 20000)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps again")
        // (the spinner's end, laid out)
        // (what came is the word's own room, or what holds the word)
        var word = saying(data)
        var room = pathOf(word.parent)
        var moved = Places.moved(before, controls()).filter(function (line) {
            var key = line.substring(0, line.indexOf(":")) + "/"
            return !(line.indexOf(": new ") > 0 && (room.indexOf(key) === 0 || key.indexOf(room) === 0))
        })
        compare(moved, [], what + ": nothing moved")
        verify(saying(data) !== null, what + ": still said")
    }

    // The device answers again: a refresh takes the word away (on a screen without a
    // refresh of its own: it is opened again).
    function checkCleared(data, what) {
        clearFault()
        // (a screen that says it in a notice over itself: the notice read and closed)
        if (data.closeWith !== undefined)
            tapShown(shell.contentItem.parent, data.closeWith)
        if (data.noRefresh) {
            Taps.tapBar(testCase, shell, "backButton")
            var way = ways[data.screen]
            tryVerify(function () { return way.item() === null }, 20000, data.screen + " left")
            way.steps[way.steps.length - 1]()
            tryVerify(function () { return way.item() !== null }, 30000, data.screen + " shown again")
        } else {
            Taps.tapBar(testCase, shell, "refreshButton")
        }
        tryVerify(function () { return saying(data) === null }, 60000, what + ": the word went")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
    }

    // The table's rows: each screen ({ screen, texts, noRefresh: its refresh reads nothing
    // at once, closeWith: the button of the notice it says it in, faultAt: the step of
    // the way there before which the fault comes, the last one when not given, -1 before
    // the device window is opened, atOnce: opened while the fault stands, it says it at
    // once }) with each fault.
    function rowsFor(screens) {
        var rows = []
        var kinds = ["pin", "refused", "noAnswer"]
        for (var i = 0; i < screens.length; ++i)
            for (var k = 0; k < kinds.length; ++k)
                rows.push({ tag: screens[i].screen + ", " + kinds[k], screen: screens[i].screen, kind: kinds[k],
                            texts: screens[i].texts, noRefresh: screens[i].noRefresh === true,
                            closeWith: screens[i].closeWith, faultAt: screens[i].faultAt,
                            atOnce: screens[i].atOnce === true })
        return rows
    }

    // "Sim 1" started, in the list and answering on the overview.
    function startDevice() {
        var ports = simHarness.start(1, "1234", 5)
        compare(ports.length, 1)
        simHarness.setRegister(0, 161, 64 | 131072)   // output 2: timer table and temperature correction
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        if (shell.currentScreen !== "DeviceOverview.qml")
            Taps.tapBar(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml", 20000)
        // the overview's refresh reads the new device at once (else its row waits for the
        // next cycle)
        Taps.tapBar(testCase, shell, "refreshButton")
        tryVerify(function () { return Taps.deviceRowTakesTaps(shell, "Sim 1") }, 60000, "Sim 1 answered")
    }

    // The device falls silent on the overview: the overview's next read of it goes
    // unanswered (its row still opens the device window). The next read comes with the
    // overview's cycle (up to 30 s) and goes unanswered only when its job runs out.
    function silentOnOverview() {
        setFault("noAnswer")
        tryVerify(function () { return shell.controller.deviceAnswer("Sim 1") === OrvaneEnums.DeviceAnswer_NoAnswer },
                  120000, "the overview's read went unanswered")
    }

    // One row: `screen` (a key of `ways`), `kind` ("pin", "refused", "noAnswer"), and the
    // screen's options (rowsFor).
    function test_answer(data) {
        startDevice()

        // shown and read, then the fault, and refresh
        var row = { screen: data.screen, kind: data.kind, texts: data.texts, before: false, noRefresh: data.noRefresh,
                    closeWith: data.closeWith, faultAt: data.faultAt, atOnce: data.atOnce }
        openScreen(row)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps")
        var opened = controls()
        if (!data.noRefresh) {
            // the screen as a refresh shows it (the device window's sensor screen is
            // shown anew in the window's place)
            Taps.tapBar(testCase, shell, "refreshButton")
            tryVerify(function () { return ways[data.screen].item() !== null }, 30000, data.screen + " shown")
            tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        }
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps")
        var before = controls()
        tryVerify(function () { return simHarness.commandsDone(shell.controller) }, 30000, "the controller is idle")
        if (!data.noRefresh) {
            setFault(data.kind)
            guard.clear()
            Taps.tapBar(testCase, shell, "refreshButton")
            checkSaid(row, before, "refreshed")
            checkCleared(row, "refreshed")
        }

        // the fault before the screen is opened
        Taps.tapBar(testCase, shell, "homeButton")
        tryCompare(shell, "currentScreen", "DeviceOverview.qml", 20000)
        tryVerify(function () { return simHarness.commandsDone(shell.controller) }, 30000, "the controller is idle")
        row.before = true
        guard.clear()
        openScreen(row)
        checkSaid(row, opened, "opened")
        checkCleared(row, "opened")
    }
}
