.pragma library
// Rules of the filter line's alarm recipients screen: its five rows (three e-mail
// addresses, one push receiver and a second push receiver that is laid out but not
// used), what a save writes, which notice a failure shows, and the layout sizes.
// The field rules and write texts are those of the device screens' alarm recipients.
.import "../settings/AlarmSettingsRules.js" as Alarm
.import "../AppStyle.js" as AppStyle
.import "QuellmoorFilterRules.js" as FilterRules

// Top to bottom: label (the same in every language), field kind, index of the
// recipient write, the text key of the empty field's hint ("" none) and whether the
// row takes input. The second push receiver keeps its place but is never shown.
var rows = [
    { label: Alarm.rows[0].label, kind: "email", index: 1, hintKey: "", shown: true },
    { label: Alarm.rows[1].label, kind: "email", index: 2, hintKey: "", shown: true },
    { label: Alarm.rows[2].label, kind: "email", index: 3, hintKey: "str_QuellmoorMailHinweis", shown: true },
    { label: Alarm.rows[3].label, kind: "push", index: 4, hintKey: "str_QuellmoorMobilHinweis", shown: true },
    { label: Alarm.rows[4].label, kind: "push", index: 5, hintKey: "str_QuellmoorMobilHinweis", shown: false }
]

var testMailLabel = Alarm.testMailLabel
var testMobileLabel = Alarm.testMobileLabel

// The fields take any length while typing (the field's own largest length stands in
// for none); a save refuses an address longer than the device keeps.
var noLimit = Number.POSITIVE_INFINITY
var fieldMaximumLength = 32767

// The text a save of `row` writes: an address as typed, a push name behind the push
// service's prefix ("$g$", "$a$" on Apple's mobile platform).
function saveText(row, text, isNotApple) {
    return Alarm.saveText(row.kind, text, isNotApple)
}

// Why a save of `text` in `row` is refused before anything is sent ("" none): an
// address is checked as on the device screens ("notAnAddress" for one that is none,
// "tooLong" for one longer than the device keeps, an empty one deletes the entry); a
// push name goes out as typed.
function saveRefusal(row, text) {
    return row.kind === "email" ? Alarm.saveRefusal(Alarm.rows[row.index - 1], text) : ""
}

// The longest address the device keeps, for the notice of one that is too long.
function addressLimit(row) {
    return Alarm.rows[row.index - 1].maxLength
}

// Whether typing `typed` over the selection [start, end) of `text` is refused.
function refusesKey(row, text, start, end, typed) {
    return Alarm.refusesKey(row.kind, text, start, end, typed, noLimit)
}

// The text key of a notice: "key" a refused keystroke, "notAnAddress" and "tooLong"
// an address refused before sending (see saveRefusal), "refused" the controller
// refused the text, "deviceRefused" the device answered with a refusal,
// "notDelivered" the device did not answer, so the command was dropped before it went
// out, "sentUnanswered" it went out and its answer never came, "noAnswer"
// a read of the device's data after a refresh went unanswered, "readRefused" the
// device refused that read.
function noticeKey(what) {
    return what === "readRefused" ? "str_AlarmAnfrageAbgelehnt" : Alarm.refusalKey(what)
}

// The screen's commands as its notices name them: the write of a row (a save or a
// delete) by the row's label, the tests by their buttons'.
function rowCommand(row) {
    return "row" + row.index
}

// Whether the fate `fate` of the screen's command `command` puts the recipient rows back
// to what the filter holds: a write of a row it did not take.
function putsRowsBack(fate, command) {
    return fate !== "accepted" && String(command).indexOf("row") === 0
}

function commandName(command) {
    for (var i = 0; i < rows.length; ++i)
        if (String(command) === rowCommand(rows[i]))
            return rows[i].label
    if (String(command) === "testMail")
        return testMailLabel
    if (String(command) === "testMobile")
        return testMobileLabel
    return ""
}

// The words in `language` for a fate as the filter line reads it (FilterRules.fateOf):
// a refusal of the saved PIN as the manual control says it, a command the user's own
// step dropped, and the device screens' words for the rest; "" for one the device took.
function fateWord(shown, language) {
    if (shown === "pinRefused")
        return FilterRules.pinRefusedLine
    if (shown === "userStep")
        return AppStyle.text(AppStyle.str_BefehlVerworfenSchritt, language, "str_BefehlVerworfenSchritt")
    var notices = { refused: "deviceRefused", notSent: "notDelivered", unanswered: "sentUnanswered" }
    var what = notices[String(shown)]
    return what === undefined ? "" : AppStyle.text(AppStyle[noticeKey(what)], language, noticeKey(what))
}

// The notice line of the fate of one of the screen's commands, in `language`: the
// command's name, then what became of it (commandFate's "fate" and "cause"; a filter
// that refuses its saved PIN now, `pinRefused`, stands for the cause "pin" where the
// controller gives none). "" when there is nothing to say (the device took it).
function fateLine(fate, cause, pinRefused, command, language) {
    var word = fateWord(FilterRules.fateOf(fate, pinRefused, cause), language)
    if (word === "")
        return ""
    var name = commandName(command)
    return name === "" ? word : name + ": " + word
}

// The notice line of a command of the screen that was dropped unsent because the opened
// device `name` said it is no drum filter after the command was queued, in `language`.
function notAFilterLine(command, name, language) {
    var word = AppStyle.text(AppStyle.str_BefehlKeinFilter, language, "str_BefehlKeinFilter")
            .replace("%1", function() { return String(name) })
    var label = commandName(command)
    return label === "" ? word : label + ": " + word
}

// Whether an inputRefused of the controller concerns this screen's writes.
function concernsScreen(field) {
    return Alarm.concernsScreen(field)
}

// A socket job that started while the screen waited for the device's data (after
// the shell's refresh) and ended without bringing it: the wait is over, unanswered.
function readUnanswered(waiting, jobSeen, answered) {
    return waiting && jobSeen && !answered
}

// How the read after the shell's refresh ended, when it brought no data (see
// readUnanswered): "pinRefused" the filter refuses the saved PIN (`pinRefused`, as the
// shell knows it), "readRefused" the filter refused the read (`readRefused`),
// "noAnswer" no answer came; "" when there is nothing to say.
function readEnd(waiting, jobSeen, answered, readRefused, pinRefused) {
    if (!readUnanswered(waiting, jobSeen, answered))
        return ""
    if (pinRefused === true)
        return "pinRefused"
    return readRefused === true ? "readRefused" : "noAnswer"
}

// What the screen says when it opens of the filter's last read, where it brought no
// data (the shell's `readFault`: "refused", "noAnswer"): the fields cannot show what the
// filter keeps. The PIN has its own line (pinRefusalSaid); "" says nothing.
function openingNotice(pinRefused, readFault) {
    if (pinRefused === true)
        return ""
    if (readFault === "refused")
        return "readRefused"
    return readFault === "noAnswer" ? "noAnswer" : ""
}

// What the screen says as the shell's word on the filter's refusal of its saved PIN
// (`pinRefused`) turns on: the alarm screens' rule (AlarmSettingsRules.pinAnswer): said
// when it ends the wait for the filter's data after a refresh (`waiting`), else not when
// the general PIN line was said already (`said`) and the filter has sent no data since
// (the shell's word on the refusal turns off and on again at every read of the filter);
// "" says nothing.
function pinRefusalSaid(pinRefused, waiting, said) {
    return pinRefused === true ? Alarm.pinAnswer(waiting, said) : ""
}

// The words of a notice `what` (noticeKey, or "pinRefused") in `language`; "%1" stands
// for `limit`, the longest address.
function noticeText(what, language, limit) {
    if (what === "pinRefused")
        return FilterRules.pinRefusedLine
    var key = noticeKey(what)
    return AppStyle.text(AppStyle[key], language, key).replace("%1", String(limit))
}

// Sizes from the height of the area the screen is shown in: the logo band at the
// bottom, and the text size of labels, fields and test buttons.
function logoBandHeight(areaHeight) {
    return Math.max(0, Math.floor(areaHeight / 8))
}

function textPixelSize(areaHeight) {
    return Math.max(1, Math.floor(areaHeight / 20))
}

// The line below a row that says why a character was not taken: a little over half
// the text size, never below a readable 12 px.
function notePixelSize(areaHeight) {
    return Math.max(12, Math.floor(textPixelSize(areaHeight) * 0.55))
}

// The field's validator: the whole address pattern for an e-mail field (a text that
// can still become an address is taken while typing), no "$" in a push name.
function validatorPattern(row) {
    return row.kind === "email" ? Alarm.emailValidatorPattern : Alarm.pushValidatorPattern
}

// The widest label, which sets the width of the label column.
function longestLabel() {
    var longest = ""
    for (var i = 0; i < rows.length; ++i)
        if (rows[i].label.length > longest.length)
            longest = rows[i].label
    return longest
}
