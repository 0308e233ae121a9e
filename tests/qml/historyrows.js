.pragma library
// What a user sees of an event history list: the rows it shows and where they lie in the
// window, to check that rows in view keep their place while the list is read again.

// `item`'s rectangle in the window whose content item is `windowItem`.
function windowRect(item, windowItem) {
    var p = item.mapToItem(windowItem, 0, 0)
    return Qt.rect(p.x, p.y, item.width, item.height)
}

// The rows `list` (the history's ListView) shows inside its viewport, by their time text
// (each event's time is its own): { time: { rect, text } }, rectangles in the window.
function rowsInView(list, windowItem) {
    var view = windowRect(list, windowItem)
    var rows = {}
    var kids = list.contentItem.children
    for (var i = 0; i < kids.length; ++i) {
        var row = kids[i]
        if (row.uhrzeitEintrag === undefined || !row.visible)
            continue
        var r = windowRect(row, windowItem)
        if (r.y + r.height > view.y && r.y < view.y + view.height)
            rows[row.uhrzeitEintrag] = { rect: r, text: row.eintragEintrag }
    }
    return rows
}

// Checks with `test` (the TestCase) that every row of `before` is in `now` with the same
// text and rectangle, and that none of the times `absent` is; `what` names the step.
function checkRowsStay(test, before, now, absent, what) {
    var times = Object.keys(before)
    for (var i = 0; i < times.length; ++i) {
        var t = times[i]
        var row = what + ": row " + JSON.stringify(t)
        test.verify(now[t] !== undefined, row + " still in view")
        test.compare(now[t].text, before[t].text, row + " text")
        test.compare(now[t].rect, before[t].rect, row + " in its place")
    }
    for (var k = 0; k < absent.length; ++k)
        test.verify(now[absent[k]] === undefined, what + ": " + JSON.stringify(absent[k]) + " out of view")
}
