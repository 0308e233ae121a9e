import QtQuick

// The filter line's screens that read, the filter not answering (QuellmoorAnswerCase.qml).
QuellmoorAnswerCase {
    name: "AnswerQuellmoorSilent"

    function test_screenSaysNoAnswer_data() { return rows(["silent"]) }
    function test_screenSaysNoAnswer(data) { screenSaysTheAnswer(data) }
}
