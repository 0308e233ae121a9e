import QtQuick

// The alarm screen with the device refusing the PIN, refusing the read or not answering
// (AnswerScreensCase.qml): it says each in its notice. It reads nothing when opened (it
// shows what the controller holds): opened while the device already refuses or is
// silent, it says so at once (within 2 s: sooner than the next poll could).
AnswerScreensCase {
    name: "AnswerScreensAlarm"

    function test_answer_data() {
        return rowsFor([
            { screen: "alarm screen", closeWith: "Ok", faultAt: -1, atOnce: true,
              texts: { noAnswer: "Die Steuerung antwortet nicht.\nBitte Verbindung prüfen." } }
        ])
    }
}
