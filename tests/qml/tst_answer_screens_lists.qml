import QtQuick

// The device window's general settings list and the alarm screen with the device
// refusing the PIN, refusing the read or not answering (AnswerScreensCase.qml). Both
// show what the controller holds when opened and hear the device at its next poll.
AnswerScreensCase {
    name: "AnswerScreensLists"

    function test_answer_data() {
        return rowsFor([
            { screen: "settings list" },
            { screen: "alarm screen", closeWith: "Ok", texts: { noAnswer: "Die Steuerung antwortet nicht.\nBitte Verbindung prüfen." } }
        ])
    }
}
