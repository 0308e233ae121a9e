import QtQuick

// Every control of the filter line's shell whose tap closes a notice or a dialog or
// starts a command, double-tapped on the same spot (DoubleTapQuellmoorCase.qml): what
// one tap sends, and nothing beneath acts.
DoubleTapQuellmoorCase {
    name: "DoubleTapQuellmoor"

    function test_doubleTapActsOnce_data() {
        return [
            { tag: "alarm screen: the notice of a too long address, Ok over the test mail",
              run: function () { alarmTooLongOk("testMailButton") } },
            { tag: "alarm screen: the notice of a too long address, Ok over the test SMS",
              run: function () { alarmTooLongOk("testMobileButton") } },
            { tag: "filter control: Water Refill 1:5, OK", run: refillOk },
            { tag: "start: the damaged list's notice, Ok", run: damagedListOk }
        ]
    }
}
