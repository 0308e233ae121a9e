import QtQuick
import "doubletaps.js" as DoubleTaps

// The output screen's switch-on and switch-off editors, their own button double-tapped,
// the second tap on the same spot or as far as a finger's width beside the first
// (DoubleTapShellCase.qml): the output is switched once.
DoubleTapShellCase {
    name: "DoubleTapReachOutputs"

    function test_doubleTapActsOnce_data() {
        return DoubleTaps.rows("output: switched on", outputOn).concat(
            DoubleTaps.rows("output: switched off", outputOff))
    }
}
