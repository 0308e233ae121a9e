import QtQuick
import "doubletaps.js" as DoubleTaps

// The timer table's time pickers, "Speichern" double-tapped on its left part, the second
// tap on the same spot or as far as a finger's width beside the first
// (DoubleTapShellCase.qml): entry 0 written once, no entry deleted.
DoubleTapShellCase {
    name: "DoubleTapReachTimer"

    function test_doubleTapActsOnce_data() {
        return DoubleTaps.rows("timer table: the pickers' Speichern", timerTableSave)
    }
}
