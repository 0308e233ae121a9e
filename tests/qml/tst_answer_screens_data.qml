import QtQuick

// The screens of the device's recorded data and its alarms (the sensor window, the
// sensor history, the event history, the alarm screen) with the device refusing the
// PIN, refusing the read or not answering (AnswerScreensCase.qml).
AnswerScreensCase {
    name: "AnswerScreensData"

    function test_answer_data() {
        return rowsFor([
            { screen: "sensor window" },
            { screen: "sensor history" },
            { screen: "event history" },
            { screen: "alarm screen", closeWith: "Ok", texts: { noAnswer: "Die Steuerung antwortet nicht.\nBitte Verbindung prüfen." } }
        ])
    }
}
