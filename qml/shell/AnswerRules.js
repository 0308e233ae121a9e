.pragma library
.import OrvaneQmlEnums 1.0 as E
.import "../AppStyle.js" as AppStyle
// The opened device's last answer (the controller's deviceAnswerChanged and deviceAnswer,
// held by each shell in one DeviceAnswer, `openedAnswer`), as the screens take it: the
// kinds OrvaneEnums.DeviceAnswer_*, what a screen says of each, and which end a wait.

// Whether `answer` is the refusal of the device's saved PIN ("$PinError$").
function pinRefused(answer) {
    return Number(answer) === E.OrvaneEnums.DeviceAnswer_PinRefused
}

// Whether `answer` is a read the device refused ("$ER$").
function refused(answer) {
    return Number(answer) === E.OrvaneEnums.DeviceAnswer_Refused
}

// Whether `answer` is a read the device left unanswered.
function noAnswer(answer) {
    return Number(answer) === E.OrvaneEnums.DeviceAnswer_NoAnswer
}

// Whether `answer` says the device took its PIN: it answered (a command's refusal is an
// answer too) or refused a read. Either ends what a screen said of a PIN refusal.
function pinTaken(answer) {
    return Number(answer) === E.OrvaneEnums.DeviceAnswer_Answered || refused(answer)
}

// Whether `answer` ends a screen's wait for its read without its data: the PIN refused,
// the read refused or left unanswered (the data of an answer ends the wait itself).
function endsWait(answer) {
    return pinRefused(answer) || refused(answer) || noAnswer(answer)
}

// The text key of what a screen's status line says of `answer`: the PIN refusal, the
// refused read (in the filter line, `filterLine`, the filter's words), no answer; ""
// for an answer or nothing heard yet.
function textKey(answer, filterLine) {
    if (pinRefused(answer))
        return "str_PinFehler"
    if (noAnswer(answer))
        return "str_SteuerungAntwortetNicht"
    if (refused(answer))
        return filterLine === true ? "str_AlarmAnfrageAbgelehnt" : "str_BefehlAbgelehnt"
    return ""
}

// The text of textKey in `language` (the current language when not given); "" for none.
function text(answer, filterLine, language) {
    var key = textKey(answer, filterLine)
    return key === "" ? "" : AppStyle.text(AppStyle[key], language)
}
