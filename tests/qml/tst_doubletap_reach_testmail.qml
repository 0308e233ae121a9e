import QtQuick
import "doubletaps.js" as DoubleTaps

// The alarm settings' test mail notice, "Ok" double-tapped, the second tap on the same
// spot or as far as a finger's width beside the first, to the left and right
// (DoubleTapShellCase.qml; up and down in tst_doubletap_reach_testmail_updown.qml): one
// test mail, and the notice does not come again.
DoubleTapShellCase {
    name: "DoubleTapReachTestMail"

    function test_doubleTapActsOnce_data() {
        return DoubleTaps.rows("alarm settings: the test mail notice's Ok", alarmTestMailOk, ["left", "right"])
    }
}
