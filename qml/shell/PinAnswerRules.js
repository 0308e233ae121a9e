.pragma library
// The opened device's refusal of its saved PIN, as every screen of both shells that
// waits for the device takes it. The device answers a read (or a command) with the
// refusal: that is its answer, so a wait for its data ends with it at once and the PIN
// is named, never "no answer". The screens hear it from the device's last answer (the
// shell's openedAnswer, AnswerRules.js).

// What a screen with a notice says when the refusal comes in: the PIN ("pinRefused")
// whenever it ends a wait for the device's data (`waiting`), else once until the device
// sends its data again (`said`: said since then); "" says nothing.
function answer(waiting, said) {
    return waiting === true || said !== true ? "pinRefused" : ""
}

// The text key of the line a screen keeps for its wait on the device: the PIN while the
// device's last answer was the refusal (`pinRefused`, until it sends its data again), a
// wait that ran out (`noAnswer`), or none ("").
function waitLineKey(pinRefused, noAnswer) {
    if (pinRefused === true)
        return "str_PinFehler"
    return noAnswer === true ? "str_SteuerungAntwortetNicht" : ""
}
