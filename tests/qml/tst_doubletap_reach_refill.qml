import QtQuick
import "doubletaps.js" as DoubleTaps

// The filter line's refill OK double-tapped, the second tap on the same spot or as far
// as a finger's width beside the first (DoubleTapQuellmoorCase.qml): one refill, no
// filter-belt run; and a deliberate tap outside the closed dialog 250 ms after OK acts.
DoubleTapQuellmoorCase {
    name: "DoubleTapReachRefill"

    function test_doubleTapActsOnce_data() {
        return DoubleTaps.rows("filter control: Water Refill 1:5, OK", refillOk).concat([
            { tag: "filter control: Water Refill 1:5, OK, then Clean / Reset 250 ms later",
              run: function () { refillThenTap("cleanReset", action(2, 0)) } }
        ])
    }
}
