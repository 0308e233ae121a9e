import QtQuick

// The device window and what opens in it (the output screen, its timer table and
// temperature correction table, the general settings list) with the device refusing the
// PIN, refusing the read or not answering (AnswerScreensCase.qml).
AnswerScreensCase {
    name: "AnswerScreens"

    function test_answer_data() {
        return rowsFor([
            { screen: "device window", texts: { noAnswer: "Verbindung fehlgeschlagen..." } },
            { screen: "output screen" },
            { screen: "timer table", noRefresh: true },
            { screen: "correction table" },
            { screen: "settings list" }
        ])
    }
}
