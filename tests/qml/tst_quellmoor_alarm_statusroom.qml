import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "taps.js" as Taps
import "places.js" as Places

// The filter line's alarm recipients keep their fields and buttons in place when the line
// that says why a character was not taken comes (a refused character typed) and goes
// (another field tapped): reached by taps from the filter's status screen, every item of
// the screen outside those lines lies where it lay before, at its size.
TestCase {
    id: testCase

    name: "QuellmoorAlarmStatusRoom"
    when: windowShown

    QuellmoorTestShell { id: testShell }

    property var shell: null

    function screen() { return shell.shellStack.currentItem }

    function part(name) {
        var found = Taps.findNamed(screen(), name)
        verify(found !== null, name)
        return found
    }

    function init() {
        AppStyle.language = 0
        simHarness.stopAll()
        shell = testShell.create(false)
        verify(shell !== null)
        testShell.removeAllDevices()
        testShell.addSimDevices(simHarness.start(1, "1234", 1))
    }

    function cleanup() {
        AppStyle.language = 0
        testShell.destroyShell()
        simHarness.stopAll()
    }

    // The alarm recipients of "Sim 1", as the user opens them from its status screen.
    function openAlarm() {
        var status = testShell.openFilter("Sim 1")
        compare(shell.currentScreen, "QuellmoorFilterControl.qml")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        tryVerify(testShell.settled, 30000)
        mouseClick(status.buttons.alarm)
        tryCompare(shell, "currentScreen", "QuellmoorAlarmSettings.qml")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        tryVerify(testShell.settled, 30000)
        return screen()
    }

    // A finger on the field (once the window takes taps and the read is over: the
    // shell's spinner, which takes no press, stands over the middle rows), then the keys.
    function typeInto(field, keys) {
        tryVerify(testShell.settled, 30000)
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window takes taps")
        tryCompare(shell, "busyIndicationMainRunning", false, 30000)
        verify(field.width >= Taps.fingerSize && field.height >= Taps.fingerSize)
        mouseClick(field)
        tryCompare(field, "activeFocus", true)
        for (var i = 0; i < keys.length; ++i)
            keyClick(keys[i])
    }

    // Every shown item of the screen but the lines that say why.
    function places(root) {
        // (a layout places its items only before the next frame is made)
        tryVerify(function () { return !Places.any(root, isPolishScheduled) }, 5000, "laid out")
        return Places.look(root, function (it) { return it.objectName.indexOf("why") === 0 })
    }

    // A "$" in the push receiver's field and a blank in an e-mail address: the line says
    // why below its field, and no field, button or label of any recipient moves; tapping
    // another field takes the line away and again nothing moves.
    function test_refusedCharacterMovesNothing_data() {
        return [
            { tag: "push receiver", field: "field4", key: "$", why: "why4", other: "field1" },
            { tag: "e-mail address", field: "field2", key: " ", why: "why2", other: "field3" }
        ]
    }
    function test_refusedCharacterMovesNothing(data) {
        var alarm = openAlarm()
        var field = part(data.field)
        typeInto(field, ["a"])
        verify(!part(data.why).visible)
        var before = places(alarm)
        compare(Places.names(before, [data.field, "save1", "delete4", "testMailButton"]), [], "compared")
        keyClick(data.key)
        var why = part(data.why)
        tryVerify(function () { return why.visible }, 5000, "the line says why")
        compare(why.text, "Dieses Zeichen ist hier nicht erlaubt.")
        compare(Places.moved(before, places(alarm)), [], "nothing moved with the line")
        // the line lies in sight below its field, over nothing that takes taps
        verify(why.mapToItem(alarm, 0, 0).y >= field.mapToItem(alarm, 0, field.height).y - 0.5)
        compare(Places.under(alarm, why, Taps.meetsPresses), [], "nothing that takes taps under the line")
        // read whole in its room
        verify(why.contentHeight <= why.height + 0.5 && why.contentWidth <= why.width + 0.5,
               why.contentWidth + " x " + why.contentHeight + " in " + why.width + " x " + why.height)
        typeInto(part(data.other), [])
        tryVerify(function () { return !why.visible }, 5000, "the line goes with the focus")
        compare(Places.moved(before, places(alarm)), [], "nothing moved when the line went")
    }
}
