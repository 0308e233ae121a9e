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
    table: [].concat(
        opensCase.rows("device row", [0, 12, 24, 48], ["up", "down", "left", "right"]),
        opensCase.rows("output row", [0, 12, 24, 48], ["up", "down", "left", "right"]),
        opensCase.rows("gear: App Einstellungen", [0, 12, 24, 48], ["up", "down", "left", "right"]))

    // The gear menu's "App Einstellungen" tapped, then 250 ms later a deliberate tap on
    // "Importieren" of the app settings, well away from the first: the list import opens
    // at once, while the screen is still new.
    function test_tapElsewhereActsAtOnce() {
        var entry = gearRow(true, tr("str_AppEinstellungen"))
        takesTaps()
        var spot = entry.mapToItem(null, entry.width / 2, entry.height / 2)
        var start = Date.now()
        mouseClick(shell, spot.x, spot.y)
        compare(shell.currentScreen, "AppSettings.qml")
        var button = Taps.itemInWindow(shell, tr("str_Importieren"))
        verify(button !== null, "Importieren shown")
        var at = button.mapToItem(null, button.width / 2, button.height / 2)
        var far = Math.sqrt((at.x - spot.x) * (at.x - spot.x) + (at.y - spot.y) * (at.y - spot.y))
        verify(far > 60, "Importieren lies away from the first tap: " + far)
        wait(Math.max(0, 250 - (Date.now() - start)))
        mouseClick(shell, at.x, at.y)
        tryCompare(shell.shellItems.importPopup, "opened", true, 10000)
        compare(shell.currentScreen, "AppSettings.qml")
    }
}
