import QtQuick
import "doubletaps.js" as DoubleTaps

// The filter line's alarm screen: the notice of an address longer than 32 characters,
// its "Ok" double-tapped over the test mail button, the second tap on the same spot or
// as far as a finger's width beside the first (DoubleTapQuellmoorCase.qml): no test
// message from the buttons beneath.
DoubleTapQuellmoorCase {
    name: "DoubleTapReachTooLongQuellmoor"

    function test_doubleTapActsOnce_data() {
        return DoubleTaps.rows("alarm screen: the notice of a too long address, Ok over the test mail",
                               function () { alarmTooLongOk("testMailButton") })
    }
}
