.pragma library
// Rules of the filter line's history screen: the first page of the device's event
// history, when the screen's own busy indicator runs and what an empty list says (its
// rows are the shared history list's, settings/HistoryRowsList.qml).
.import "QuellmoorFilterRules.js" as FilterRules

// The one page this screen reads.
var firstPage = 0

// A socket job that started while the screen was shown and ended without bringing
// an entry (the device did not answer, or its page holds no event).
function readUnanswered(jobSeen, answered) {
    return jobSeen && !answered
}

// The indicator runs from the screen's start until the first entry arrives, a read
// ends without one or the filter refuses its saved PIN (`pinRefused`: its answer to
// the read); it does not start again while the list is filled.
function indicatorRunning(waiting, readFailed, pinRefused) {
    return waiting && !readFailed && pinRefused !== true
}

// What the empty list says: nothing while the first read runs, the notice of a read
// that brought no entry (the controller keeps asking at each poll) once one ended.
function noticeKey(count, readFailed) {
    return count === 0 && readFailed ? "str_HistoryKeineEintraege" : ""
}

// What the empty list says, as text: the filter's refusal of its saved PIN while it
// refuses it (the read brought no entry because of it), else the text of noticeKey
// (`text(key)` gives a key's words).
function noticeText(count, readFailed, pinRefused, text) {
    if (count === 0 && pinRefused === true)
        return FilterRules.pinRefusedLine
    var key = noticeKey(count, readFailed)
    return key === "" ? "" : text(key)
}

// Sizes from the area the screen is shown in: the logo band at the bottom takes an
// eighth of it, the list the rest.
function logoBandHeight(areaHeight) {
    return Math.max(0, Math.floor(areaHeight / 8))
}

function listHeight(areaHeight) {
    return Math.max(0, areaHeight - logoBandHeight(areaHeight))
}
