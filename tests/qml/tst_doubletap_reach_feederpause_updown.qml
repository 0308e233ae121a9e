import QtQuick
import "doubletaps.js" as DoubleTaps

// The device window's feeder pause ("Normal pausieren"), the time editor's own button
// double-tapped, the second tap on the same spot or as far as a finger's width beside
// the first, up and down (DoubleTapShellCase.qml; the same spot, left and
// right in tst_doubletap_reach_feederpause.qml): the feeder is paused once, and the
// sensor row beneath the button does not open, also when the second tap comes only once
// the editor has left.
DoubleTapShellCase {
    name: "DoubleTapReachFeederPauseUpDown"

    function test_doubleTapActsOnce_data() {
        return DoubleTaps.rows("device window: the feeder pause", feederPause, ["up", "down"], false).concat(
            DoubleTaps.lateRows("device window: the feeder pause", feederPause, ["up", "down"], [24]))
    }
}
