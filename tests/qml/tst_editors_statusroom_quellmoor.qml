import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "places.js" as Places

// The filter line's add form keeps its fields and its "Speichern" in place when its
// refusal line comes: reached by taps from the main menu, a save the form refuses (or a
// character a field leaves out) brings the line, and every item of the form outside
// the line lies in the window where it lay before, at its size.
TestCase {
    id: testCase

    name: "EditorsStatusRoomQuellmoor"
    when: windowShown

    QuellmoorTestShell { id: testShell }

    property var shell: null

    function findItem(root, test) {
        const todo = [root]
        while (todo.length > 0) {
            const it = todo.shift()
            if (!it)
                continue
            if (test(it))
                return it
            var kids = it.data !== undefined ? it.data : it.children
            if (kids !== undefined)
                for (var i = 0; i < kids.length; ++i)
                    todo.push(kids[i])
            if (it.contentItem !== undefined && it.contentItem !== null && it.contentItem !== it)
                todo.push(it.contentItem)
        }
        return null
    }

    function shown(item) {
        if (!item || item.width < 1 || item.height < 1)
            return false
        for (var p = item; p; p = p.parent) {
            if (!p.visible || p.opacity === 0)
                return false
        }
        return true
    }

    function screen() { return shell.shellStack.currentItem }

    function shownText(text) {
        return findItem(screen(), function (it) {
            return it.text === text && it.cursorPosition === undefined && shown(it)
        })
    }

    function part(name) {
        var found = findItem(screen(), function (it) { return it.objectName === name })
        verify(found !== null, name)
        return found
    }

    // Taps what shows `text`, as a finger does: it must be big enough to hit.
    function tap(text) {
        tryVerify(testShell.settled, 30000)
        var item = shownText(text)
        verify(item !== null, "shown: " + JSON.stringify(text))
        verify(item.width >= 20 && item.height >= 10, text + " is " + item.width + " x " + item.height)
        mouseClick(item)
    }

    function typeInto(field, text) {
        tryVerify(testShell.settled, 30000)
        mouseClick(field)
        tryCompare(field, "activeFocus", true)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    function init() {
        simHarness.stopAll()
        shell = testShell.create(false)
        verify(shell !== null)
        shell.requestActivate()
        tryVerify(function () { return shell.active }, 5000)
        var ports = simHarness.start(1, "1234", 1)
        compare(ports.length, 1)
        testShell.removeAllDevices()
        testShell.addSimDevices(ports)
        shell.startUp()
        compare(shell.currentScreen, "QuellmoorMainWindow.qml")
    }

    function cleanup() {
        AppStyle.language = 0
        testShell.destroyShell()
        simHarness.stopAll()
    }

    // Every shown item of the form but the refusal line.
    function places(root) {
        // (a layout places its items only before the next frame is made)
        tryVerify(function () { return !Places.any(root, isPolishScheduled) }, 5000, "laid out")
        return Places.look(root, function (it) { return it.objectName === "refusalText" })
    }

    // A save the form refuses (the address left empty): the line of two lines says so,
    // and nothing of the form moved.
    function test_addFormKeepsItsSave() {
        tap("Filter Übersicht")
        tryCompare(shell, "currentScreen", "QuellmoorFilterOverview.qml")
        tap("Filter hinzufügen")
        tryCompare(shell, "currentScreen", "QuellmoorAddFilter.qml")
        var form = screen()
        var save = part("saveButton")
        verify(save.width >= 20 && save.height >= 20, "Speichern a finger's size")
        typeInto(part("nameField"), "Teich")
        var before = places(form)
        compare(Places.names(before, ["saveButton", "nameField", "pinField"]), [], "compared")
        compare(part("refusalText").text, "")
        tap("Speichern")
        var line = part("refusalText")
        verify(line.text !== "" && shown(line), "the refusal line shown")
        compare(line.text, "Steuerung nicht gespeichert:\nIP Adresse ist leer.")
        compare(shell.currentScreen, "QuellmoorAddFilter.qml")
        compare(Places.moved(before, places(form)), [], "nothing moved with the refusal line")
        compare(testShell.savedDevices().length, 1, "nothing saved")
    }
}
