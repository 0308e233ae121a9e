import QtQuick
import "doubletaps.js" as DoubleTaps

// The output's time control mode and the sensor's temporary threshold, their editor's
// "Speichern" double-tapped, the second tap on the same spot or as far as a finger's
// width beside the first (DoubleTapShellCase.qml): written once, and nothing of the
// screen beneath opens, also when the second tap comes only once the editor has left.
DoubleTapShellCase {
    name: "DoubleTapReachSaves"

    function test_doubleTapActsOnce_data() {
        return DoubleTaps.rows("output: Modus Zeitregelung saved", timeControlMode).concat(
            DoubleTaps.lateRows("output: Modus Zeitregelung saved", timeControlMode),
            DoubleTaps.rows("sensor: the temporary lower threshold saved", temporaryThreshold),
            DoubleTaps.lateRows("sensor: the temporary lower threshold saved", temporaryThreshold))
    }
}
