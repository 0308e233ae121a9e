import QtQuick
import "doubletaps.js" as DoubleTaps

// The device window's long feeder pause ("Lange pausieren"), its "Speichern"
// double-tapped, the second tap on the same spot or as far as a finger's width beside
// the first, up and down (DoubleTapShellCase.qml; the same spot, left and
// right in tst_doubletap_reach_longpause.qml): the long pause goes out once.
DoubleTapShellCase {
    name: "DoubleTapReachLongPauseUpDown"

    function test_doubleTapActsOnce_data() {
        return DoubleTaps.rows("device window: the long feeder pause's Speichern", longFeederPause, ["up", "down"], false)
    }
}
