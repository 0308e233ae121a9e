import QtQuick
import "doubletaps.js" as DoubleTaps

// The device window's feeder pause ("Normal pausieren"), the time editor's own button
// double-tapped, the second tap on the same spot or as far as a finger's width beside
// the first, to the left and right (DoubleTapShellCase.qml; up and down in
// tst_doubletap_reach_feederpause_updown.qml): the feeder is paused once, and the sensor
// row beneath the button does not open, also when the second tap comes only once the
// editor has left.
DoubleTapShellCase {
    name: "DoubleTapReachFeederPause"

    function test_doubleTapActsOnce_data() {
        return DoubleTaps.rows("device window: the feeder pause", feederPause, ["left", "right"]).concat(
            DoubleTaps.lateRows("device window: the feeder pause", feederPause, ["left", "right"]))
    }
}
