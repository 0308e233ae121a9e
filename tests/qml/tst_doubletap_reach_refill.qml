import QtQuick
import "taps.js" as Taps
import "doubletaps.js" as DoubleTaps

// The filter line's refill OK double-tapped, the second tap on the same spot or as far
// as a finger's width beside the first (DoubleTapQuellmoorCase.qml): one refill, no
// filter-belt run; and a deliberate tap outside the closed dialog 250 ms after OK acts.
DoubleTapQuellmoorCase {
    id: refill

    name: "DoubleTapReachRefill"

    function test_doubleTapActsOnce_data() {
        return DoubleTaps.rows("filter control: Water Refill 1:5, OK", refillOk).concat([
            { tag: "filter control: Water Refill 1:5, OK, then Clean / Reset 250 ms later",
              run: function () { refillThenTap("cleanReset", action(2, 0)) } }
        ])
    }

    // OK tapped by a real pointer on a busy machine: the window gets the second press only
    // once it has settled after the first tap (the gate let go of OK's spot), while the
    // events' own time stamps say the second tap came `after` ms after the first one's
    // release, `dx` px to the right of it. Within the platform's interval (400 ms) it is
    // the second tap of a double tap, however late it is handled: after 1:5 one refill
    // and nothing beneath the closed dialog; after "123" (no whole time) the dialog is
    // kept with what was typed, its "Abbrechen" beside OK not reached. Made later than
    // the interval on "Abbrechen" (`dx` null: on its middle), it is the user's next
    // decision: "Abbrechen" closes the dialog.
    function test_secondTapHandedOutLate_data() {
        return [
            { tag: "1:5, same spot, 350 ms", entry: "1:5", dx: 0, after: 350, kept: false },
            { tag: "1:5, 48 px right, 390 ms", entry: "1:5", dx: 48, after: 390, kept: false },
            { tag: "123, 48 px right, 350 ms", entry: "123", dx: 48, after: 350, kept: true },
            { tag: "123, 85 px right, 390 ms", entry: "123", dx: 85, after: 390, kept: true },
            { tag: "123, Abbrechen, 600 ms", entry: "123", dx: null, after: 600, kept: false }
        ]
    }

    function test_secondTapHandedOutLate(data) {
        var screen = openRefill()
        var field = screen.refillField
        if (data.entry !== "1:5") {
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (var i = 0; i < data.entry.length; ++i)
                keyClick(data.entry[i])
            compare(field.text, data.entry)
        }
        var ok = screen.refillButton(0x00000400) // Dialog.Ok
        var spot = ok.mapToItem(null, ok.width / 2, ok.height / 2)
        since = DoubleTaps.mark(refill, shell, simHarness)
        verify(simHarness.pointerTap(shell, spot.x, spot.y, 0))
        tryVerify(function () { return Taps.takesTaps(shell) }, 20000, "the window settled after OK")
        // (the press of a pointer tap comes 20 ms before its release)
        var cancel = screen.refillButton(0x00400000) // Dialog.Cancel
        var to = data.dx === null ? cancel.mapToItem(null, cancel.width / 2, cancel.height / 2)
                                  : Qt.point(spot.x + data.dx, spot.y)
        verify(simHarness.pointerTap(shell, to.x, to.y, 20 + data.after))
        afterwards()
        if (data.entry === "1:5") {
            compare(actions(), [action(4, 65)])
            verify(!screen.refillDialog.visible, "the dialog closed")
        } else {
            compare(actions(), [])
            compare(screen.refillDialog.visible, data.kept, "the dialog kept")
            if (data.kept) {
                compare(field.text, "123")
                verify(screen.refillRefusal !== "", "the dialog says why nothing was sent")
            }
        }
    }
}
