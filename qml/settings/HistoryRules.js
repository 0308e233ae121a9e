.pragma library
// Rules of the event history screen: where a received event goes in the page list,
// how the page buttons move the read address, and the row geometry.
.import "../shell/PinAnswerRules.js" as Pin
.import "../shell/AnswerRules.js" as Answers

// Step of the read address per page.
var pageStep = 100

// Where the event with `entryNumber` goes in a list of `count` rows: a number the list
// already has replaces that row, any other (the next one or a gap) is appended.
function placeRow(count, entryNumber) {
    if (entryNumber >= 0 && entryNumber < count)
        return { op: "set", index: entryNumber }
    return { op: "append", index: count }
}

// The up arrow: one page back, never below 0. The arrow stays shown while the
// address is 100 or more.
function previousPage(address) {
    var a = address > pageStep - 1 ? address - pageStep : address
    return { address: a, upShown: a >= pageStep }
}

// The down arrow: one page on, without an upper limit.
function nextPage(address) {
    var a = address + pageStep
    return { address: a, upShown: a > 0 }
}

// Height of a row: an eighteenth of the window's height while the window is narrower
// than high, else a twelfth; whole pixels.
function rowHeight(windowWidth, windowHeight) {
    return Math.floor(windowWidth < windowHeight ? windowHeight / 18 : windowHeight / 12)
}

// Pixel size of the time text (a third of the row) and of the entry text.
function timePixelSize(rowHeight) {
    return Math.max(1, Math.floor(rowHeight / 3))
}

function entryPixelSize(windowHeight) {
    return Math.max(1, Math.floor(windowHeight / 35))
}

// What the empty page says: nothing while the first reading of a page runs, the
// notice of a reading that brought no event once the shell has asked again; the
// device's refusal of its saved PIN (`pinRefused`: its answer to the reading, until it
// sends events again) before either.
function emptyNotice(count, repeated, pinRefused) {
    if (count === 0 && pinRefused === true)
        return Pin.waitLineKey(true, false)
    return count === 0 && repeated ? "str_HistoryKeineEintraege" : ""
}

// The empty page's notice for the device's last answer said on the screen (`answer`,
// OrvaneEnums.DeviceAnswer_*: its PIN or the read refused, no answer) before the
// notice of a repeated read that brought no events.
function emptyNoticeFor(count, repeated, answer) {
    var said = Answers.textKey(answer, false)
    return count === 0 && said !== "" ? said : emptyNotice(count, repeated, false)
}
