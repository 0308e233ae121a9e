import QtQuick
import QtQuick.Controls
import QtTest
import "taps.js" as Taps
import "doubletaps.js" as DoubleTaps
import "qrc:/shell/BackCodes.js" as BackCode

// The tap gate under a real pointer's timing, in the default shell with the real
// controller and a simulated device (DoubleTapShellCase.qml gives the ways to the
// screens): the second tap of a double tap handed to the window before the event loop
// ran after the first; a tap on the spot of a screen that an answer replaced; and taps
// that only read (the history's page arrows), which raise no guard.
DoubleTapShellCase {
    id: timing
    name: "TapGateTiming"

    // How the second tap comes (DoubleTapShellCase's doubleTap, the row's `late`), 150 ms
    // after the first by the events' time stamps: false: handed to the window right after
    // the first, before the event loop ran; true: handed out only once the event loop ran
    // so long that the gate lifted the first tap's guard (a busy program that gets to the
    // second press late).
    property bool late: false

    // A screen that takes a tap and does nothing with it.
    Component {
        id: stillScreen

        Item {}
    }

    // A stack transition whose frames the program's own thread does not draw (the
    // animators of a threaded render loop): nothing but the gate's timer wakes the
    // program while the stack moves.
    Transition {
        id: heldEnter

        PauseAnimation { duration: 600 }
    }
    Transition {
        id: heldExit

        PauseAnimation { duration: 600 }
    }

    SignalSpy { id: lastsSpy; signalName: "triggered" }

    function doubleTap(item, x, y) {
        var spot = item.mapToItem(null, x === undefined ? item.width / 2 : x, y === undefined ? item.height / 2 : y)
        since = DoubleTaps.mark(timing, shell, simHarness)
        verify(simHarness.pointerTap(shell, spot.x, spot.y, 0))
        if (late)
            tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the first tap's guard lifted")
        var before = shell.controller.lastCommandId()
        verify(simHarness.pointerTap(shell, spot.x + second.x, spot.y + second.y, 150))
        since.second = shell.controller.lastCommandId() - before
    }

    // The timer table's entry 0 in the time pickers, "Speichern" double-tapped on its left
    // part over the bins of the rows beneath (DoubleTapShellCase.timerTableSave), the
    // second tap on the same spot or 12 or 24 px right: entry 0 written once, no entry
    // deleted, however late the second press is handed out.
    function test_doubleTapActsOnce_data() {
        var rows = []
        ;[false, true].forEach(function (late) {
            DoubleTaps.rows("timer table's Speichern, " + (late ? "handed out late" : "at once"), timerTableSave,
                            ["right"]).forEach(function (r) {
                if (r.second.x <= 24) {
                    r.late = late
                    rows.push(r)
                }
            })
        })
        return rows
    }

    function test_doubleTapActsOnce(data) {
        late = data.late
        second = data.second
        data.run()
    }

    // A timed light's "Modus Zeitregelung", another mode saved, the device answering after
    // 2.2 s: the editor leaves with the answer, and a tap on the spot of its "Speichern"
    // as it leaves opens nothing of the output screen shown in its place; once the window
    // has settled, a tap there acts again.
    function test_tapOnScreenAnAnswerReplaced() {
        simHarness.setOutput(0, 1, 6, "Light")
        var output = openOutput()
        tapOutputRow(output, tr("str_ModusZeitregelung"))
        var editor = shownEditor()
        var options = Taps.findNamed(editor, "optionList")
        tryVerify(function () { return options.count > 1 }, 5000)
        options.positionViewAtIndex(1, ListView.Contain)
        mouseClick(options.itemAtIndex(1))
        var save = Taps.findNamed(editor, "saveButton")
        var spot = save.mapToItem(null, save.width / 2, save.height / 2)
        settle()
        simHarness.setFaultMode(0, "SlowAnswer")
        simHarness.setSlowAnswerDelay(0, 2200)
        simHarness.clearRequests(0)
        mouseClick(save)
        // the tap's own guard has ended long before the answer comes
        settle()
        tryVerify(function () { return !editor.live || !editor.visible }, 30000, "the editor left with the answer")
        simHarness.setFaultMode(0, "None")
        var shown = shell.shellStack.currentItem
        mouseClick(shell, spot.x, spot.y)
        wait(0)
        compare(shell.popUpAktiv, BackCode.none, "no editor opened")
        verify(shell.shellStack.currentItem === shown || shell.shellStack.currentItem.screenName === "AktorInfoWindow.qml",
               "the output screen stays")
        compare(commandsLike("$wrmm$").length, 1, JSON.stringify(commandsLike("$wrmm$")))
        // the user's next decision, on the screen now shown
        settle()
        mouseClick(shell, spot.x, spot.y)
        tryVerify(function () { return shell.popUpAktiv !== BackCode.none }, 5000, "the row beneath takes a tap again")
    }

    // The window says it takes every tap again only once the last tap no longer counts as
    // the first of a double tap: until then a press on its spot is looked at again and may
    // be taken as the second tap (what the first opened can show only after its release
    // was handled). The history's down arrow, a read, changes nothing the gate guards:
    // right after its tap the window still does not say so, and when it does, a tap on
    // the same spot turns the next page.
    function test_takesTapsOnceTheDoubleTapHasPassed() {
        openDeviceWindow()
        shell.infoClicked()
        compare(shell.currentScreen, "History.qml")
        var screen = shell.shellStack.currentItem
        tryCompare(screen.historyPageModel, "count", 100, 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        var down = Taps.findNamed(screen, "downButton")
        settle()
        mouseClick(down)
        compare(screen.readAddress, 100)
        verify(!Taps.takesTaps(shell), "the tap still counts as the first of a double tap")
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        mouseClick(down)
        compare(screen.readAddress, 200)
    }

    // While the stack moves after a tap's double tap has passed, the gate looks at the
    // stack again a frame later, not every millisecond: through one transition its timer
    // wakes the program no more than once a frame (16 ms).
    function test_stackLookedAtOnceAFrameWhileItMoves() {
        var gate = shell.shellItems.tapGate
        var lasts = Taps.findNamed(gate, "doubleTapLasts")
        verify(lasts !== null, "the gate's timer of the double tap")
        lastsSpy.target = lasts
        var stack = shell.shellStack
        stack.push(stillScreen, {}, StackView.Immediate)
        waitForRendering(shell.contentItem)
        settle()
        // the double tap has passed long before the transition ends
        simHarness.setDoubleTapInterval(20)
        stack.pushEnter = heldEnter
        stack.pushExit = heldExit
        var spot = stack.mapToItem(null, stack.width / 2, stack.height / 2)
        lastsSpy.clear()
        var start = Date.now()
        mouseClick(shell, spot.x, spot.y)
        stack.push(stillScreen)
        verify(stack.busy, "the stack moves")
        tryVerify(function () { return !stack.busy && Taps.takesTaps(shell) }, 20000, "the window settled")
        var took = Date.now() - start
        verify(lastsSpy.count >= 1, "the gate looked at the moving stack")
        verify(lastsSpy.count <= 2 + took / 16, lastsSpy.count + " wake-ups in " + took + " ms")
    }

    // The event history's page arrows: each tap turns a page, however soon after the one
    // before (the page is a read); the second tap `after` ms after the first.
    function test_pageArrowsTurnAPagePerTap_data() {
        return [
            { tag: "down, down 150 ms apart", first: "downButton", second: "downButton", after: 150, address: 300 },
            { tag: "down, down 300 ms apart", first: "downButton", second: "downButton", after: 300, address: 300 },
            { tag: "up, down 36 px and 250 ms apart", first: "upButton", second: "downButton", after: 250,
              address: 100 }
        ]
    }

    function test_pageArrowsTurnAPagePerTap(d) {
        openDeviceWindow()
        shell.infoClicked()
        compare(shell.currentScreen, "History.qml")
        var screen = shell.shellStack.currentItem
        tryCompare(screen.historyPageModel, "count", 100, 30000)
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        var down = Taps.findNamed(screen, "downButton")
        settle()
        // to the second page first: the up arrow shows
        mouseClick(down)
        compare(screen.readAddress, 100)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000)
        tryCompare(Taps.findNamed(screen, "upButton"), "opacity", 1)
        // the arrows lie side by side: the taps land 18 px off their common edge (36 px
        // apart), or on the middle of the down arrow
        var up = Taps.findNamed(screen, "upButton")
        var edge = up.mapToItem(null, up.width, up.height / 2)
        var middle = down.mapToItem(null, down.width / 2, down.height / 2)
        var at = { "upButton": { x: edge.x - 18, y: edge.y }, "downButton": d.first === "upButton"
                   ? { x: edge.x + 18, y: edge.y } : middle }
        mouseClick(shell, at[d.first].x, at[d.first].y)
        wait(d.after)
        mouseClick(shell, at[d.second].x, at[d.second].y)
        compare(screen.readAddress, d.address)
    }
}
