.pragma library
.import "../shell/RefusalTexts.js" as Refusals
.import "../shell/PinAnswerRules.js" as Pin
.import "../shell/AnswerRules.js" as Answers
// Rules of the alarm recipients screen: its nine rows, what the fields take, what a
// save and a delete write, and how the buttons look.

// The rows, top to bottom: the label (the same in every language), the field kind,
// the index of the recipient write, the longest text and the empty field's text.
var rows = [
    { label: "E-Mail 1", kind: "email", index: 1, maxLength: 32, placeholder: "---" },
    { label: "E-Mail 2", kind: "email", index: 2, maxLength: 32, placeholder: "---" },
    { label: "E-Mail 3", kind: "email", index: 3, maxLength: 32, placeholder: "---" },
    { label: "Mobile 1", kind: "push", index: 4, maxLength: 23, placeholder: "Name" },
    { label: "Mobile 2", kind: "push", index: 5, maxLength: 23, placeholder: "Name" },
    { label: "Mobile 3", kind: "push", index: 6, maxLength: 23, placeholder: "Name" },
    { label: "Mobile 4", kind: "push", index: 7, maxLength: 23, placeholder: "Name" },
    { label: "Mobile 5", kind: "push", index: 8, maxLength: 23, placeholder: "Name" },
    { label: "Mobile 6", kind: "push", index: 9, maxLength: 23, placeholder: "Name" }
]

var testMailLabel = "Test Mail"
var testMobileLabel = "Test Mobile"

// A word character is an ASCII letter, a digit or "_".
// The whole address: word ( [-+.'] word )* @ word ( [-.] word )* . word ( [-.] word )*
var emailPattern = /^[A-Za-z0-9_]+([-+.'][A-Za-z0-9_]+)*@[A-Za-z0-9_]+([-.][A-Za-z0-9_]+)*\.[A-Za-z0-9_]+([-.][A-Za-z0-9_]+)*$/

// A text that is an address or can still become one by typing on: the local part with
// at most one separator at its end, or the local part, "@" and the beginning of the
// host, again with at most one separator at its end.
var emailPrefixPattern = /^([A-Za-z0-9_]+([-+.'][A-Za-z0-9_]+)*[-+.']?)?$|^[A-Za-z0-9_]+([-+.'][A-Za-z0-9_]+)*@([A-Za-z0-9_]+([-.][A-Za-z0-9_]+)*[-.]?)?$/

// The field validator's expression (matched against the whole text).
var emailValidatorPattern = "[A-Za-z0-9_]+([-+.'][A-Za-z0-9_]+)*@[A-Za-z0-9_]+([-.][A-Za-z0-9_]+)*\\.[A-Za-z0-9_]+([-.][A-Za-z0-9_]+)*"
var pushValidatorPattern = "[^$]*"

function isEmail(text) {
    return emailPattern.test(text)
}

// The longest text an address field takes while typing or pasting: longer than the
// device keeps, so that an address is never cut silently (a save refuses it instead).
var emailFieldLength = 254

// The limit of the field of `row`.
function fieldLength(row) {
    return row.kind === "email" ? emailFieldLength : row.maxLength
}

// Why a save of `text` in `row` is refused before anything is sent: "notAnAddress"
// (an address that is not one), "tooLong" (more than the device keeps), "" none. An
// empty address deletes the entry.
function saveRefusal(row, text) {
    var t = String(text)
    if (row.kind !== "email" || t === "")
        return t.length > row.maxLength ? "tooLong" : ""
    if (t.length > row.maxLength)
        return "tooLong"
    return isEmail(t) ? "" : "notAnAddress"
}

// Whether a field of `kind` takes `text` as typed.
function accepts(kind, text, maxLength) {
    if (text.length > maxLength)
        return false
    if (kind === "email")
        return emailPrefixPattern.test(text)
    return text.indexOf("$") < 0
}

// The text after typing `typed` over the selection [start, end) of `text`.
function typedText(text, start, end, typed) {
    return text.substring(0, start) + typed + text.substring(end)
}

// Whether typing `typed` (a key's text) is refused with a notice: a character the
// field does not take. Keys without text (arrows, Backspace) and control characters
// are the field's own business, and a full field just ignores more typing.
function refusesKey(kind, text, start, end, typed, maxLength) {
    if (typed === undefined || typed.length === 0 || typed.charCodeAt(0) < 32 || typed.charCodeAt(0) === 127)
        return false
    var after = typedText(text, start, end, typed)
    if (after.length > maxLength)
        return false
    return !accepts(kind, after, maxLength)
}

// The platform prefix of a push name: "$g$" on every platform but iOS ("$a$").
function pushPrefix(isNotApple) {
    return isNotApple === 0 ? "$a$" : "$g$"
}

// The text a save writes: an address as typed, a push name behind its prefix.
function saveText(kind, text, isNotApple) {
    return kind === "push" ? pushPrefix(isNotApple) + text : text
}

// Push saves and "Test Mobile" exist on the mobile platforms only.
function mobileOnlyShown(isMobileApp) {
    return isMobileApp === 1
}

// Whether a button takes taps.
function buttonEnabled(readOnly, busy, platformShown) {
    return !readOnly && !busy && platformShown !== false
}

// Fill of a button.
function buttonColor(readOnly, busy, pressed, pressedColor) {
    if (readOnly)
        return "grey"
    if (pressed)
        return pressedColor
    return busy ? "grey" : "transparent"
}

// The text key of a notice the screen shows: a refused keystroke, an address that is
// none or too long for the device ("%1" in its text is the longest), the controller's
// refusal of a write (inputRefused) of an address or a push name, the device's
// refusal of a command ("deviceRefused", "pinRefused"), a command dropped before it
// went out ("notDelivered": the device did not answer; "notSentByStep": the user's own
// step) or one that went out unanswered ("sentUnanswered"), a write or
// read left unanswered, or a test the device accepted ("testSent").
function refusalKey(what) {
    if (what === "key")
        return "str_AlarmZeichenNichtErlaubt"
    if (what === "notAnAddress")
        return "str_AlarmKeineAdresse"
    if (what === "tooLong")
        return "str_AlarmAdresseZuLang"
    if (what === "testSent")
        return "str_AlarmTestGesendet"
    if (Refusals.isFateCode(what) || what === "readRefused")
        return Refusals.key(what)
    if (what === "noConfirmation")
        return "str_AlarmKeineBestaetigung"
    if (what === "noAnswer")
        return "str_AlarmKeineAntwort"
    return "str_AlarmNichtGesendet"
}

// Whether row `index` (1 to 9) takes the controller's recipients when `only` is being
// put back (0: every row does, as when the screen is opened).
function takesRow(only, index) {
    return only === 0 || only === index
}

// Whether an inputRefused of the controller concerns this screen's writes.
function concernsScreen(field) {
    return field === "email" || field === "push"
}

// ---- the device's refusal of its saved PIN (the alarm screens of both shells) ----
// The rule every screen that waits for the device takes (shell/PinAnswerRules.js).

function pinAnswer(waiting, said) {
    return Pin.answer(waiting, said)
}

// What the default shell's alarm screen says when the device's last answer (`answer`,
// OrvaneEnums.DeviceAnswer_*) comes: its PIN refused ("pinRefused"), the read refused
// ("readRefused") or left unanswered ("noAnswer"), whenever it ends a wait for the
// device's data (`waiting`), else once until the device sends its data again (`said`:
// said since then); "" says nothing.
function answerNotice(answer, waiting, said) {
    if (!Answers.endsWait(answer) || (waiting !== true && said === true))
        return ""
    if (Answers.pinRefused(answer))
        return "pinRefused"
    return Answers.refused(answer) ? "readRefused" : "noAnswer"
}

// What the screen reports when the shell's refresh timer runs out: a write still
// unconfirmed, or a state read that already went unanswered for a whole period (a
// tick after a refresh that was answered, or while nothing waits, reports nothing).
function timeoutNotice(writePending, refreshUnanswered) {
    if (writePending)
        return "noConfirmation"
    return refreshUnanswered ? "noAnswer" : ""
}
