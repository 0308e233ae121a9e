import QtQuick
import QtTest
import "taps.js" as Taps

// The default shell's openers double-tapped with the second tap on the same spot and
// 12, 24 and 48 px off it in each direction the layout leaves in the window: a device
// row of the overview, an output row of the device window and a row of the gear menu
// (ShellOpensCase.qml). And a deliberate tap elsewhere while the new screen is still new
// acts at once.
ShellOpensCase {
    id: opensCase

    name: "DoubleTapOpensShell"
    table: [].concat( // qmllint disable type
        opensCase.rows("device row", [0, 12, 24, 48], ["up", "down", "left", "right"]),
        opensCase.rows("output row", [0, 12, 24, 48], ["up", "down", "left", "right"]),
        opensCase.rows("gear: App Einstellungen", [0, 12, 24, 48], ["up", "down", "left", "right"]))

    // The top bar's info button over the overview tapped (it opens the app information
    // and closes nothing), then 250 ms later a deliberate tap on "Datenschutzbestimmungen"
    // at the foot of the new screen, well away from the first: the link is acted on at
    // once (the test platform opens no browser, so the screen shows the link's notice).
    function test_tapElsewhereActsAtOnce() {
        var info = openers["info button: app info"].reach()
        takesTaps()
        var spot = info.mapToItem(null, info.width / 2, info.height / 2)
        var start = Date.now()
        mouseClick(shell, spot.x, spot.y)
        compare(shell.currentScreen, "InfoWindow.qml")
        var screen = shell.shellStack.currentItem
        var privacy = Taps.findNamed(screen, "privacyButton")
        verify(privacy !== null && Taps.shown(privacy, null), "Datenschutzbestimmungen shown")
        var at = privacy.mapToItem(null, privacy.width / 2, privacy.height / 2)
        var far = Math.sqrt((at.x - spot.x) * (at.x - spot.x) + (at.y - spot.y) * (at.y - spot.y))
        verify(far > 60, "the link lies away from the first tap: " + far)
        wait(Math.max(0, 250 - (Date.now() - start)))
        mouseClick(shell, at.x, at.y)
        tryCompare(Taps.findNamed(screen, "linkNotice"), "visible", true, 10000)
        compare(shell.currentScreen, "InfoWindow.qml")
    }
}
