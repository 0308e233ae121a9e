import QtQuick

// The filter line's screens that read, the filter refusing its saved PIN
// (QuellmoorAnswerCase.qml).
QuellmoorAnswerCase {
    name: "AnswerQuellmoor"

    function test_screenSaysThePin_data() { return rows(["pin"]) }
    function test_screenSaysThePin(data) { screenSaysTheAnswer(data) }
}
