import QtQuick
import "doubletaps.js" as DoubleTaps

// The filter line's alarm screen: the test mail's notice (the filter refused it), "Ok"
// double-tapped, the second tap on the same spot or as far as a finger's width beside the
// first (DoubleTapQuellmoorCase.qml): one test mail, and the notice does not come again.
DoubleTapQuellmoorCase {
    name: "DoubleTapReachTestMailQuellmoor"

    function test_doubleTapActsOnce_data() {
        return DoubleTaps.rows("alarm screen: the test mail's notice, Ok", alarmTestMailOk)
    }
}
