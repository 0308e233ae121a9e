import QtQuick
import "doubletaps.js" as DoubleTaps

// The filter status screen's "Filter Info" double-tapped, the second tap on the same spot
// or as far as a finger's width beside the first (DoubleTapQuellmoorCase.qml): the
// history opens once, and nothing on it acts.
DoubleTapQuellmoorCase {
    name: "DoubleTapReachFilterInfo"

    function test_doubleTapActsOnce_data() {
        return DoubleTaps.rows("filter status: Filter Info", filterInfo)
    }
}
