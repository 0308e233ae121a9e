import QtQuick
import QtTest
import "taps.js" as Taps

// The filter line's list as a user meets it while devices say what they are, with the
// real controller and simulated devices: the add form does not silently replace the
// connection of a saved device that has not said yet what it is (a pond controller may
// be one), and a tap on the filter overview opens the filter that was under the finger
// when it was pressed, even when a row above it leaves the list meanwhile. Every step is
// a tap on what the user sees.
TestCase {
    id: testCase

    name: "QuellmoorListTaps"
    when: windowShown

    QuellmoorTestShell { id: testShell }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    property var shell: null

    function init() {
        simHarness.stopAll()
        shell = testShell.create(false)
        verify(shell !== null)
        shell.requestActivate()
        tryVerify(function() { return shell.active }, 30000)
        testShell.removeAllDevices()
    }

    function cleanup() {
        testShell.destroyShell()
        simHarness.stopAll()
    }

    function screen() {
        return shell.shellStack.currentItem
    }

    // The shown item of the screen with exactly this text (not an input field).
    function shownText(text) {
        return Taps.findItem(screen(), function(it) {
            return it.text === text && it.cursorPosition === undefined && Taps.shown(it, null)
                    && it.width > 0 && it.height > 0
        })
    }

    function tap(text) {
        tryVerify(testShell.settled, 30000)
        var item = null
        tryVerify(function() { item = shownText(text); return item !== null }, 30000, "shown: " + JSON.stringify(text))
        verify(item.width >= Taps.fingerSize && item.height >= Taps.fingerSize, text + " has a size a finger can hit")
        mouseClick(item)
    }

    function typeInto(name, text) {
        tryVerify(testShell.settled, 30000)
        var field = Taps.findNamed(screen(), name)
        verify(field !== null, name)
        mouseClick(field)
        tryCompare(field, "activeFocus", true)
        keySequence(StandardKey.SelectAll)
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
        compare(field.text, text)
    }

    function savedPort(name) {
        var port = ""
        var take = function(address, deviceName, dyndns, devicePort, pin) { port = devicePort }
        shell.controller.sendDeviceConnectionSettings.connect(take)
        shell.controller.showDeviceConnectionSettings(name)
        shell.controller.sendDeviceConnectionSettings.disconnect(take)
        return port
    }

    function savedType(name) {
        var d = shell.savedDevice(name)
        return d === null ? -1 : Number(d["devicetypeenum"])
    }

    function add(name, port) {
        shell.controller.addDeviceToSettings("127.0.0.1", name, "", String(port), "1234", false, false, "")
    }

    // ---- the add form and a device that has not said what it is ----

    // A pond controller saved as "Teich" has not answered in this run (its connection is
    // refused). The add form with that name does not ask as if it were a filter: its
    // question says plainly that the device has not said yet what it is. "Nein" changes
    // nothing; when the device has meanwhile said it is a pond controller, "Ja" replaces
    // nothing either and the name is refused as taken.
    function test_addFormWithUnidentifiedPondController() {
        var filters = simHarness.start(1, "1234", 1)
        var pond = simHarness.start(1, "1234", 5)
        compare(pond.length, 1)
        add("Sim 1", filters[0])
        add("Teich", pond[0])
        verify(simHarness.setFaultMode(1, "Refused"))
        shell.startUp()
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        tap("Filter hinzufügen")
        tryCompare(shell, "currentScreen", "QuellmoorAddFilter.qml", 30000)
        typeInto("nameField", "Teich")
        typeInto("addressField", "127.0.0.1")
        typeInto("portField", "30999")
        typeInto("pinField", "1234")
        compare(savedType("Teich"), 0)
        tap("Speichern")
        var asFilter = "\u201ETeich\u201C ist schon gespeichert.\nAdresse, Port und PIN dieses Filters ersetzen?"
        var unidentified = "\u201ETeich\u201C ist schon gespeichert, hat aber noch nicht gemeldet, was für ein Gerät es ist "
                + "\u2013 vielleicht ist es kein Filter.\nAdresse, Port und PIN dieses Geräts ersetzen?"
        tryVerify(function() { return shownText(unidentified) !== null }, 5000,
                  "the question says the device has not said what it is")
        verify(shownText(asFilter) === null, "not asked as a filter")
        var said = shownText(unidentified)
        verify(!said.truncated && said.y >= 0 && said.y + said.height <= screen().height, "the whole question shows")
        grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_add_filter_unidentified_device.png")
        tap("Nein")
        tryVerify(function() { return shownText(unidentified) === null }, 5000, "the question closes")
        compare(savedPort("Teich"), String(pond[0]))

        // asked again; meanwhile the device says it is a pond controller
        tap("Speichern")
        tryVerify(function() { return shownText(unidentified) !== null }, 5000, "asked again")
        verify(simHarness.setFaultMode(1, "None"))
        shell.controller.refreshDeviceState()
        tryVerify(function() { return savedType("Teich") === 5 }, 60000, "the pond controller said what it is")
        tap("Ja")
        var taken = "Steuerung nicht gespeichert:\nDiesen Namen hat schon eine andere Steuerung."
        tryVerify(function() { return shownText(taken) !== null }, 5000, "shown: " + taken)
        compare(shell.currentScreen, "QuellmoorAddFilter.qml")
        compare(savedPort("Teich"), String(pond[0]))
    }

    // ---- rows stay where they were first shown ----

    // The item of the overview's row of the device `name` (the row's rectangle), or null.
    function rowOf(name) {
        var it = shownText(name)
        while (it !== null && it.parent !== null && it.parent !== screen().list.contentItem)
            it = it.parent
        return it
    }

    // Where a finger taps a row: left of its middle, where the shell's busy indicator
    // (in the window's middle) does not lie over it.
    function middle(item) {
        return item.mapToItem(shell.contentItem, item.width / 4, item.height / 2)
    }

    // Whether a press where a finger taps the row `row` (middle) meets it, the window
    // takes taps and the row lies where it lay at the last look (`look`, {}).
    function fingerMeets(row, look) {
        if (row === null || !Taps.takesTaps(shell)) {
            look.last = ""
            return false
        }
        var hit = Taps.itemAt(shell, middle(row))
        while (hit !== null && hit !== row)
            hit = hit.parent
        return hit !== null && Taps.staysPut(row, look)
    }

    // A pond controller saved above two drum filters answers late: every row waits for
    // its first answer, then the pond controller says what it is. Its row keeps its place
    // and says that it is no filter; no row moves, so a tap where "Drum1" was shown opens
    // "Drum1", and a tap on the pond controller's row opens nothing. Shown again, the
    // overview lists the filters alone.
    function test_rowsKeepTheirPlaceWhenADeviceIsNoFilter() {
        var pond = simHarness.start(1, "1234", 5)
        var filters = simHarness.start(2, "1234", 1)
        compare(filters.length, 2)
        add("Teich", pond[0])
        add("Drum1", filters[0])
        add("Drum2", filters[1])
        // the pond controller does not answer before the list is shown
        verify(simHarness.setFaultMode(0, "Refused"))
        shell.startUp()
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        var overview = screen()
        tryVerify(function() { return overview.rows.count === 3 }, 30000, "three rows")
        var look = {}
        tryVerify(function() { return fingerMeets(rowOf("Drum1"), look) }, 30000, "Drum1's row shown and still")
        verify(rowOf("Teich") !== null && rowOf("Drum2") !== null, "every row shown")
        var drum1At = middle(rowOf("Drum1"))
        var drum2At = middle(rowOf("Drum2"))
        var teichAt = middle(rowOf("Teich"))
        verify(teichAt.y < drum1At.y && drum1At.y < drum2At.y, "Teich above Drum1 above Drum2")
        var removed = createTemporaryObject(signalSpy, testCase, { target: overview.rows, signalName: "rowsRemoved" })
        var inserted = createTemporaryObject(signalSpy, testCase, { target: overview.rows, signalName: "rowsInserted" })

        // the pond controller answers late, with the next round of polls, and says what it is
        simHarness.setSlowAnswerDelay(0, 3000)
        verify(simHarness.setFaultMode(0, "SlowAnswer"))
        var noFilter = "127.0.0.1  Port " + pond[0] + "  \u2013  kein Filter"
        tryVerify(function() { return simHarness.requests(0).length > 0 }, 120000, "Teich asked")
        tryVerify(function() { return rowOf("Teich") === null || shownText(noFilter) !== null }, 60000,
                  "Teich's row changed")
        compare(savedType("Teich"), 5, "Teich said it is a pond controller")
        tryVerify(function() {
            return shownText("127.0.0.1  Port " + filters[0] + "  \u2013  antwortet") !== null
                    && shownText("127.0.0.1  Port " + filters[1] + "  \u2013  antwortet") !== null
        }, 60000, "both filters answered")
        compare(removed.count, 0, "no row left the list")
        compare(inserted.count, 0, "no row came into the list")
        verify(shownText(noFilter) !== null, "the pond controller's row says it is no filter")
        verify(rowOf("Teich") !== null, "Teich's row shown")
        compare(middle(rowOf("Teich")).y, teichAt.y, "Teich's row where it was")
        compare(middle(rowOf("Drum1")).y, drum1At.y, "Drum1's row where it was")
        compare(middle(rowOf("Drum2")).y, drum2At.y, "Drum2's row where it was")
        grabImage(shell.contentItem).save(screenshotDir + "/quellmoor_overview_no_filter_row.png")

        // a tap on the pond controller's row opens nothing
        tryVerify(function() { return Taps.takesTaps(shell) }, 30000)
        var pondAsked = simHarness.requests(0).length
        mouseClick(shell.contentItem, teichAt.x, teichAt.y)
        tryVerify(function() { return Taps.takesTaps(shell) && testShell.settled() }, 30000)
        compare(shell.currentScreen, "QuellmoorFilterOverview.qml")
        verify(shownText(noFilter) !== null, "still said")
        compare(shell.deviceName !== "Teich", true, "the pond controller was not opened")

        // a tap where Drum1 was first shown opens Drum1, which is read at once
        var drum1Asked = simHarness.requests(1).length
        mouseClick(shell.contentItem, drum1At.x, drum1At.y)
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        compare(shell.deviceName, "Drum1")
        tryVerify(function() { return simHarness.requests(1).length > drum1Asked }, 60000, "Drum1 read")

        // shown again, the overview lists the filters alone
        tryVerify(testShell.settled, 30000)
        tryCompare(shell, "backButtonOpacity", 1, 30000)
        tryVerify(function() { return Taps.takesTaps(shell) }, 30000)
        mouseClick(shell.shellItems.backButton)
        tryCompare(shell, "currentScreen", "QuellmoorMainWindow.qml", 30000)
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        tryVerify(function() { return screen().rows.count === 2 }, 30000, "the filters alone")
        tryVerify(function() { return shownText("Drum1") !== null && shownText("Drum2") !== null }, 30000, "both filters shown")
        verify(shownText("Teich") === null)
    }

    // ---- a row leaves the overview under the finger ----

    // "Teich" has not said what it is and is listed above the filters; the user presses
    // on "Sim 1". Meanwhile "Teich" says it is a pond controller. The release, after the
    // small move of a finger, opens "Sim 1": the tap is neither lost nor taken by the
    // filter that would have moved up under the finger.
    function test_tapOpensTheRowPressed() {
        var pond = simHarness.start(1, "1234", 5)
        var filters = simHarness.start(2, "1234", 1)
        compare(filters.length, 2)
        add("Teich", pond[0])
        add("Sim 1", filters[0])
        add("Sim 2", filters[1])
        verify(simHarness.setFaultMode(0, "Refused"))
        shell.startUp()
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml", 30000)
        var overview = screen()
        tryVerify(function() { return overview.rows.count === 3 }, 30000, "three rows")
        tryVerify(testShell.settled, 30000)
        var pressed = shownText("Sim 1")
        verify(pressed !== null)
        var at = pressed.mapToItem(shell.contentItem, pressed.width / 2, pressed.height / 2)
        mousePress(shell.contentItem, at.x, at.y)
        verify(simHarness.setFaultMode(0, "None"))
        shell.controller.refreshDeviceState()
        tryVerify(function() { return simHarness.commands(0).length > 0 }, 60000, "Teich asked")
        tryVerify(function() { return savedType("Teich") === 5 }, 60000, "Teich said it is a pond controller")
        // a finger moves a little before it is lifted
        mouseMove(shell.contentItem, at.x, at.y + 1)
        mouseRelease(shell.contentItem, at.x, at.y + 1)
        tryCompare(shell, "currentScreen", "QuellmoorFilterControl.qml", 30000)
        compare(shell.deviceName, "Sim 1")
    }
}
