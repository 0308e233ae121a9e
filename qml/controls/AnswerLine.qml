import QtQuick
import "../AppStyle.js" as AppStyle
import "../shell/AnswerRules.js" as Answers

// The line a screen keeps in its status room for the opened device's last answer
// (`deviceAnswer`: the shell's openedAnswer): the PIN refusal, a refused read (in the
// filter line's words with `filterLine`) or no answer, in the current language, until
// the device answers again. It keeps its room while it says nothing, so nothing moves
// when it comes or goes: the screen gives it its place and width (its height is one
// line of its font unless the screen gives another).
Text {
    id: line

    property var deviceAnswer: null
    property bool filterLine: false
    // the text key said now ("" while the device answers)
    readonly property string key: deviceAnswer ? Answers.textKey(deviceAnswer.answer, filterLine) : ""

    objectName: "answerLine"
    height: Math.ceil(metrics.height)
    text: key === "" ? "" : AppStyle.text(AppStyle[key])
    color: AppStyle.textColor
    font.family: AppStyle.Schriftart
    font.pixelSize: 18
    fontSizeMode: Text.Fit
    minimumPixelSize: 8
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    FontMetrics {
        id: metrics
        font: line.font
    }
}
