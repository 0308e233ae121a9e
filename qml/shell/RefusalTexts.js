.pragma library
.import "../AppStyle.js" as AppStyle
// The words for a command that did not go through, one table for every screen: the
// controller's refusal codes (inputRefused), the device's refusal ("$ER$", which the
// controller reports as commandRefused), a command dropped because the device did not
// answer before it went out (commandNotDelivered, and inputRefused "notAnswered"), one
// that went out and whose answer never came (commandUnanswered, and inputRefused
// "sentUnanswered") and a save the device never confirmed. A code shown to the user is
// always one of these texts, never the code itself.

var keys = {
    // the device answered "$ER$"
    deviceRefused: "str_BefehlAbgelehnt",
    // the device did not answer: the command was dropped, it is not sent later
    notAnswered: "str_BefehlNichtZugestellt",
    notDelivered: "str_BefehlNichtZugestellt",
    // the command went out, its answer never came: it may have been carried out, and
    // is not sent again
    sentUnanswered: "str_BefehlUnbestaetigt",
    // no acknowledgement came within the wait
    noConfirmation: "str_EditorNoAnswer",
    // the controller refused the input before anything was sent
    invalidCharacters: "str_EditorInvalidCharacters",
    tooLong: "str_EditorTooLong",
    outOfRange: "str_MeldungAusserhalbBereich",
    notANumber: "str_MeldungKeineZahl",
    incomplete: "str_MeldungUnvollstaendig",
    tooLarge: "str_MeldungZuGross",
    unreadable: "str_MeldungNichtLesbar",
    unwritable: "str_MeldungNichtSchreibbar"
}

// Any other code: the input was refused, nothing was sent.
var otherKey = "str_EditorRefused"

// The text table key of `code`.
function key(code) {
    return keys.hasOwnProperty(code) ? keys[code] : otherKey
}

// The text of `code` in `language` (the current language when not given).
function text(code, language) {
    return AppStyle.text(AppStyle[key(code)], language)
}
