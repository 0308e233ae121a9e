.pragma library
.import "../AppStyle.js" as AppStyle
// The words for a command that did not go through, one table for every screen: the
// controller's refusal codes (inputRefused) and the codes of a command's fate
// (commandFate, read through CommandIds.refusalCode): the device refused it
// ("deviceRefused"; "pinRefused" when it refused the PIN), it was dropped before it
// went out because the device did not answer ("notDelivered") or because of the
// user's own step ("notSentByStep": another device opened, the queue cleared, the
// device removed), it went out and its answer never came ("sentUnanswered"), or a save
// the device never confirmed ("noConfirmation"). Each code has one meaning. A code
// shown to the user is always one of these texts, never the code itself.

var keys = {
    // the device answered with a refusal ("$ER$", "$ROOK$", ...)
    deviceRefused: "str_BefehlAbgelehnt",
    // the device refused the PIN
    pinRefused: "str_PinFehler",
    // the device refused a read ("$ER$" to a request for its data)
    readRefused: "str_AnfrageAbgelehnt",
    // the device did not answer: the command was dropped before it went out, and is not
    // sent later
    notDelivered: "str_BefehlNichtZugestellt",
    // the user's own step emptied the queue before the command went out: not sent
    notSentByStep: "str_BefehlVerworfenSchritt",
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

// The codes of a command's fate the device did not take (CommandIds.refusalCode).
var fateCodes = ["deviceRefused", "pinRefused", "notDelivered", "notSentByStep", "sentUnanswered"]

// Whether `code` tells a command's fate (not a refusal of the input).
function isFateCode(code) {
    return fateCodes.indexOf(String(code)) >= 0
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
