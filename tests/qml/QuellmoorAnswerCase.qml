import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps

// The filter line's screens that read, and what each says of the opened filter's last
// answer, for the tables that derive from it (tst_answer_quellmoor*): in the real
// filter-line shell with the real controller and a simulated drum filter ("Sim 1"),
// every step a tap on what the user sees. The filter refuses its saved PIN, refuses the
// read ("$ER$") or does not answer; the fault comes while the screen shows (its refresh
// tapped) or before it was opened (seen on the status screen, then the screen opened).
// The screen says it in its own room, where no control moves, no spinner is left
// turning, and the filter's next answer takes it away. The words are the filter line's
// own, written out here.
TestCase {
    id: testCase

    when: windowShown

    QuellmoorTestShell { id: testShell }

    property var shell: null

    readonly property string back_: "<back>"
    readonly property string refresh_: "<refresh>"

    // what the filter line's screens say of each answer
    readonly property var lineWords: ({
        "pin": "PIN falsch: der Filter lehnt die gespeicherte PIN ab.",
        "refused": "Anfrage vom Filter abgelehnt",
        "silent": "Keine Antwort vom Filter"
    })
    // the alarm screen says them in its notice
    readonly property var alarmWords: ({
        "pin": "PIN falsch: der Filter lehnt die gespeicherte PIN ab.",
        "refused": "Anfrage vom Filter abgelehnt",
        "silent": "Die Steuerung antwortet nicht."
    })

    // The screens that read, as the user reaches them from the filter's status screen:
    // `path` the taps there, `clear` the taps after which the filter has been read again
    // (the sensors' refresh shows them anew from what was read: the details read), and
    // the controls that must not move when the word comes.
    readonly property var screens: ({
        "status": { file: "QuellmoorFilterControl.qml", path: [], clear: [refresh_],
                    controls: function (s) { return [s.buttons.control, s.buttons.info, s.buttons.alarm] } },
        "manual control": { file: "QuellmoorFilterControlButtons.qml", path: ["Filter\nControl"], clear: [refresh_],
                    controls: function (s) { return [s.buttons.cleanReset, s.buttons.pump, s.buttons.belt,
                                                     s.buttons.jet, s.buttons.refill] } },
        "details": { file: "QuellmoorFilterDetailsWindow.qml", path: ["Filter\nInfo", back_], clear: [refresh_],
                    controls: function (s) { return [s.values, s.buttons.history, s.buttons.sensors, s.buttons.alarm] } },
        "sensors": { file: "QuellmoorSensorWindow.qml", path: ["Filter\nInfo", back_, "Sensoren"],
                    clear: [back_, refresh_, "Sensoren"],
                    controls: function (s) { return [s.values] } },
        "alarm parameters": { file: "QuellmoorFilterAlarmParameter.qml", path: ["Filter\nInfo", back_, "Alarm Parameter"],
                    clear: [refresh_], controls: function (s) { return [s.values] } },
        "alarm screen": { file: "QuellmoorAlarmSettings.qml", path: ["Alarm\nEinstellungen"], clear: ["Ok", refresh_],
                    words: alarmWords,
                    controls: function (s) { return [Taps.findNamed(s, "testMailButton"), Taps.findNamed(s, "testMobileButton")] } }
    })

    function init() {
        AppStyle.language = 0
        simHarness.stopAll()
        shell = testShell.create(false)
        verify(shell !== null)
        shell.requestActivate()
        tryVerify(function () { return shell.active }, 30000)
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
        AppStyle.language = 0
    }

    // ---- taps as a user makes them ----

    function screen() {
        return shell.shellStack.currentItem
    }

    function tap(label) {
        tryVerify(testShell.settled, 30000)
        if (label === back_) {
            Taps.tapBar(testCase, shell, "backButton")
        } else if (label === refresh_) {
            Taps.tapBar(testCase, shell, "homeButton")
        } else {
            mouseClick(shownItem(label))
        }
    }

    // What shows the text `label` (a notice's button lies in the popups' layer), once it
    // stays put and the window takes taps.
    function shownItem(label) {
        tryVerify(testShell.settled, 30000)
        var it = null
        var look = {}
        tryVerify(function () { it = Taps.settledInWindow(shell, label, look); return it !== null }, 30000,
                  "shown: " + JSON.stringify(label))
        return it
    }

    function walk(path) {
        for (var i = 0; i < path.length; ++i)
            tap(path[i])
    }

    // the status screen of "Sim 1", opened from the overview, read and answered
    function openStatus() {
        walk(["Filter Übersicht", "Sim 1"])
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        tryCompare(screen(), "waterLevelFilter", "31.0 cm", 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
    }

    // ---- the filter's faults ----

    function setFault(fault, on) {
        if (fault === "pin")
            simHarness.setPin(0, on ? "4711" : "1234")
        else if (fault === "refused") {
            // every read refused: the history, which "Filter Info" opens and reads on
            // the way to the details, too
            simHarness.setCannedReply(0, on ? "$DeviceState$" : "", on ? "$ER$" : "")
            if (on)
                simHarness.setCannedReply(0, "$History$", "$ER$")
        }
        else if (fault === "silent")
            verify(simHarness.setFaultMode(0, on ? "NoAnswer" : "None"))
    }

    // ---- what a screen says ----

    // The shown text of the screen (or of a notice over it) that holds `words`, or null.
    function said(words) {
        var holds = function (it) {
            return typeof it.text === "string" && it.text.indexOf(words) >= 0 && Taps.shown(it, null)
                    && it.width > 0 && it.height > 0
        }
        var found = Taps.findItem(screen(), holds)
        return found !== null ? found : Taps.findItem(shell.overlay, holds)
    }

    function places(items) {
        var out = []
        for (var i = 0; i < items.length; ++i) {
            verify(items[i] !== null && items[i] !== undefined, "control " + i)
            var p = items[i].mapToItem(null, 0, 0)
            out.push([Math.round(p.x), Math.round(p.y), Math.round(items[i].width), Math.round(items[i].height)].join(","))
        }
        return out
    }

    // The manual control's status column as shown: whether any of it reads as a state.
    function showsOnOff(s) {
        return Taps.itemWithText(s, "ON") !== null || Taps.itemWithText(s, "OFF") !== null
    }

    // ---- the table ----

    // Rows for `faults` over every screen that reads, the fault on before and after it
    // was opened (the sensors' refresh reads nothing: only before).
    function rows(faults) {
        var out = []
        for (var name in screens) {
            for (var f = 0; f < faults.length; ++f) {
                var whens = name === "sensors" ? ["before"] : ["before", "after"]
                for (var w = 0; w < whens.length; ++w)
                    out.push({ tag: name + ", " + faults[f] + ", " + whens[w], screen: name, fault: faults[f],
                               when: whens[w] })
            }
        }
        return out
    }

    // How long the word may take: an answer is said at once (a screen that waited for
    // the time-out instead of the answer fails); a silent filter is said when the wait
    // for it ends.
    function sayWithin(fault) {
        return fault === "silent" ? 120000 : 15000
    }

    function screenSaysTheAnswer(data) {
        var row = screens[data.screen]
        var words = (row.words !== undefined ? row.words : lineWords)[data.fault]
        openStatus()
        if (data.when === "before") {
            // seen on the status screen first: its refresh
            setFault(data.fault, true)
            tap(refresh_)
            tryVerify(function () { return said(lineWords[data.fault]) !== null }, sayWithin(data.fault),
                      "the status screen says it")
            tryCompare(shell, "busyIndicationMainRunning", false, 30000)
            walk(row.path)
            tryCompare(shell, "currentScreen", row.file, 30000)
        } else {
            walk(row.path)
            tryCompare(shell, "currentScreen", row.file, 30000)
            tryCompare(shell, "busyIndicationMainRunning", false, 30000)
            if (data.screen === "manual control")
                tryVerify(function () { return showsOnOff(screen()) }, 30000, "the filter's outputs shown")
        }
        var shown = screen()
        tryVerify(testShell.settled, 30000)
        var before = places(row.controls(shown))
        verify(said(words) === null || data.when === "before", "said before the fault")
        if (data.when === "after") {
            setFault(data.fault, true)
            tap(refresh_)
        }
        var word = null
        tryVerify(function () { word = said(words); return word !== null }, sayWithin(data.fault),
                  "the screen says: " + words)
        // no spinner left turning, in its own room: nothing moved
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        verify(!shell.shellItems.busyIndicationMain.running)
        compare(screen(), shown, "the same screen")
        compare(places(row.controls(shown)), before, "nothing moved")
        if (data.screen === "manual control") {
            verify(!showsOnOff(shown), "old states shown as current")
            waitForRendering(shell.contentItem)
            grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_answer_manual_" + data.fault + ".png")
        }

        // the filter answers again: the word goes with its answer
        setFault(data.fault, false)
        walk(row.clear)
        tryCompare(shell, "currentScreen", row.file, 30000)
        tryVerify(function () { return said(words) === null }, 60000, "the word goes with the answer")
        tryCompare(shell, "busyIndicationMainRunning", false, 60000)
        if (data.screen === "manual control")
            tryVerify(function () { return showsOnOff(screen()) }, 30000, "the filter's outputs shown again")
    }
}
