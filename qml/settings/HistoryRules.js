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

// A row's identity: its time and its text (each event of a page has its own time).
function rowKey(row) {
    return String(row.Uhrzeit) + "\u0001" + String(row.Eintrag)
}

// How the rows of a read (`read`, their keys in the device's order, newest first) go
// into the rows shown (`shown`, their keys): a read of the page shown again starts with
// the rows that came to the page since, followed by the rows shown. `above`: the count of
// rows that go above the rows shown; the rows from there on take the read's rows in place
// (equal where the page is the same). `count`: the rows the list holds afterwards.
// On the first page the rows above are events logged since (`newRows`, said as new
// entries), and rows shown beyond the read's end stay (events that moved on to the next
// page while shown). On a later page (`laterPage`) the rows above slid over from the page
// before, no new entries (`newRows` 0), and the page holds the read's rows alone: the
// rows past its end moved on to the page after, and a read without events leaves it
// empty. A read none of whose rows follows on the rows shown in that order (a list still
// empty, another page, the device's history cleared) is taken as it stands (`replace`:
// the rows become the read's rows). On the first page a read without events changes
// nothing.
function mergeRead(shown, read, laterPage) {
    var later = laterPage === true
    var taken = { above: 0, newRows: 0, replace: true, count: read.length }
    if (read.length === 0)
        return later ? taken : { above: 0, newRows: 0, replace: false, count: shown.length }
    if (shown.length === 0)
        return taken
    for (var j = 0; j < read.length; ++j) {
        var overlap = Math.min(shown.length, read.length - j)
        var same = true
        for (var i = 0; i < overlap && same; ++i)
            same = read[j + i] === shown[i]
        if (same)
            return { above: j, newRows: later ? 0 : j, replace: false,
                     count: later ? read.length : Math.max(shown.length + j, read.length) }
    }
    return taken
}

// The place kept while new rows come above: the row at the top of the view
// (`top`: { index, offset }, its index and how far its top lies below the view's top,
// or null for a list that shows no row) is the row `above` places further down after
// the new rows came, and stays at the same offset. Null: nothing to keep (no row shown,
// no row came above).
function keptTop(top, above) {
    if (top === null || top === undefined || top.index < 0 || above <= 0)
        return null
    return { index: top.index + above, offset: top.offset }
}

// How many new rows lie above the view unseen: those a read put above (`above`) join
// the ones before; a view whose top row is `firstIndex` has shown the rows from there on
// (-1: no row at the top, as while the list is pulled past its start, which changes
// nothing). A read taken as it stands (`replace`) leaves none.
function unseenAbove(unseen, above, replace, firstIndex) {
    var n = replace === true ? 0 : unseen + Math.max(0, above)
    return firstIndex >= 0 ? Math.min(n, firstIndex) : n
}

// Height of the line above the list that says there are new rows above the view: it
// keeps its room while it says nothing, so the list never moves for it; at least a
// finger's size, as it takes a tap.
function newRowsLineHeight(rowHeight) {
    return Math.max(24, Math.round(rowHeight * 0.55))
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
