import QtQuick
import "doubletaps.js" as DoubleTaps

// The alarm settings' test mail notice, "Ok" double-tapped, the second tap on the same
// spot or as far as a finger's width beside the first, up and down
// (DoubleTapShellCase.qml; the same spot, left and right in
// tst_doubletap_reach_testmail.qml): one test mail, and the notice does not come again.
DoubleTapShellCase {
    name: "DoubleTapReachTestMailUpDown"

    function test_doubleTapActsOnce_data() {
        return DoubleTaps.rows("alarm settings: the test mail notice's Ok", alarmTestMailOk, ["up", "down"], false)
    }
}
