import QtQuick

// The device window and its output screen with the device refusing the PIN, refusing
// the read or not answering (AnswerScreensCase.qml).
AnswerScreensCase {
    name: "AnswerScreens"

    function test_answer_data() {
        return rowsFor([
            { screen: "device window", texts: { noAnswer: "Verbindung fehlgeschlagen..." } },
            { screen: "output screen" }
        ])
    }
}
