import QtQuick

// The filter line's screens that read, the filter refusing the read with "$ER$"
// (QuellmoorAnswerCase.qml).
QuellmoorAnswerCase {
    name: "AnswerQuellmoorRefused"

    function test_screenSaysTheRefusal_data() { return rows(["refused"]) }
    function test_screenSaysTheRefusal(data) { screenSaysTheAnswer(data) }
}
