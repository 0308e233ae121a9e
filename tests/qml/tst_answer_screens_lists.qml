import QtQuick

// The device window's general settings list with the device refusing the PIN, refusing
// the read or not answering (AnswerScreensCase.qml). It reads nothing when opened (it
// shows what the controller holds): opened while the device already refuses or is
// silent, it says so at once (within 2 s: sooner than the next poll could).
AnswerScreensCase {
    name: "AnswerScreensLists"

    function test_answer_data() {
        return rowsFor([
            { screen: "settings list", faultAt: -1, atOnce: true }
        ])
    }
}
