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
