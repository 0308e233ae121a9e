import QtQuick

// The output's timer table and temperature correction table with the device refusing the
// PIN, refusing the read or not answering (AnswerScreensCase.qml).
AnswerScreensCase {
    name: "AnswerScreensTables"

    function test_answer_data() {
        return rowsFor([
            { screen: "timer table", noRefresh: true },
            { screen: "correction table" }
        ])
    }
}
