.pragma library
// Where a notice's text can be read in its window: the rectangle its lines are drawn in,
// cut by every item above it that clips, and what lies beside it (the headline above the
// notice, its buttons). The notice tests of both shells check with these that a long
// notice keeps its headline and buttons in sight and that every line can be brought into
// view (`NoticeCheck.qml` does the taps).

// `item`'s rectangle in the window `win` ({ x, y, w, h }).
function rectOf(item, win) {
    var p = item.mapToItem(win.contentItem, 0, 0)
    return { x: p.x, y: p.y, w: item.width, h: item.height }
}

function windowRect(win) {
    return { x: 0, y: 0, w: win.width, h: win.height }
}

function intersection(a, b) {
    var x = Math.max(a.x, b.x)
    var y = Math.max(a.y, b.y)
    return { x: x, y: y, w: Math.max(0, Math.min(a.x + a.w, b.x + b.w) - x),
             h: Math.max(0, Math.min(a.y + a.h, b.y + b.h) - y) }
}

// Whether two rectangles share more than a rounding's worth of area.
function overlap(a, b) {
    var r = intersection(a, b)
    return r.w > 0.5 && r.h > 0.5
}

// Whether `inner` lies inside `outer` (half a pixel of rounding allowed).
function inside(inner, outer) {
    return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5
            && inner.x + inner.w <= outer.x + outer.w + 0.5 && inner.y + inner.h <= outer.y + outer.h + 0.5
}

// The part of the window that `item` can draw in: the window, cut by every item above it
// that clips.
function drawArea(item, win) {
    var r = windowRect(win)
    for (var p = item.parent; p; p = p.parent) {
        if (p.clip === true)
            r = intersection(r, rectOf(p, win))
    }
    return r
}

// The rectangle a Text item's lines are drawn in (its alignment within its own height).
function linesRect(text, win) {
    var r = rectOf(text, win)
    var top = 0
    if (text.verticalAlignment === Qt.AlignVCenter)
        top = (text.height - text.contentHeight) / 2
    else if (text.verticalAlignment === Qt.AlignBottom)
        top = text.height - text.contentHeight
    return { x: r.x, y: r.y + top, w: r.w, h: text.contentHeight }
}

// What of the text can be seen now.
function seenText(text, win) {
    return intersection(linesRect(text, win), drawArea(text, win))
}

// One line's height of the text.
function lineHeight(text) {
    return text.contentHeight / Math.max(1, text.lineCount)
}

// Whether the text's first line shows whole.
function firstLineSeen(text, win) {
    var lines = linesRect(text, win)
    var area = drawArea(text, win)
    return lines.y >= area.y - 0.5 && lines.y + lineHeight(text) <= area.y + area.h + 0.5
}

// Whether the text's last line shows whole.
function lastLineSeen(text, win) {
    var lines = linesRect(text, win)
    var area = drawArea(text, win)
    var bottom = lines.y + lines.h
    return bottom <= area.y + area.h + 0.5 && bottom - lineHeight(text) >= area.y - 0.5
}

function describe(r) {
    return "(" + [Math.round(r.x), Math.round(r.y), Math.round(r.w), Math.round(r.h)].join(", ") + ")"
}

// The nearest item above `item` that scrolls (a Flickable), or null.
function scroller(item) {
    for (var p = item.parent; p; p = p.parent) {
        if (p.contentY !== undefined && p.flicking !== undefined)
            return p
    }
    return null
}

// Checks, in `testCase`, that the notice text `text` in the window `win` can be read
// whole: the headline (`headline`, a rectangle of the window) and every button of
// `buttons` lie in the window and no line is drawn over them, the first line shows, and
// a finger that drags the text up brings the last line into view. `takesTaps()` says
// when the window takes a press again. `tag` names the case.
function checkReadable(testCase, win, text, headline, buttons, takesTaps, tag) {
    testCase.verify(text !== null && text.visible, tag + ": the text shows")
    testCase.verify(text.contentHeight > 0 && text.lineCount > 0, tag + ": the text has lines")
    // (the size it is drawn at, after any fitting)
    testCase.verify(text.fontInfo.pixelSize >= 12, tag + ": the text is readable, " + text.fontInfo.pixelSize + " px")
    var win0 = windowRect(win)
    var check = function(when) {
        var seen = seenText(text, win)
        testCase.verify(!overlap(seen, headline),
                        tag + ", " + when + ": the text " + describe(seen) + " lies over the headline " + describe(headline))
        for (var i = 0; i < buttons.length; ++i) {
            var b = rectOf(buttons[i], win)
            testCase.verify(buttons[i].visible && inside(b, win0),
                            tag + ", " + when + ": button " + i + " " + describe(b) + " in the window")
            testCase.verify(!overlap(seen, b),
                            tag + ", " + when + ": the text " + describe(seen) + " lies over button " + i + " " + describe(b))
        }
    }
    check("at first")
    testCase.verify(firstLineSeen(text, win), tag + ": the first line shows, lines " + describe(linesRect(text, win))
                    + " in " + describe(drawArea(text, win)))
    if (lastLineSeen(text, win))
        return
    var flick = scroller(text)
    testCase.verify(flick !== null, tag + ": the last line is hidden and the text does not scroll, lines "
                    + describe(linesRect(text, win)) + " in " + describe(drawArea(text, win)))
    for (var n = 0; n < 40 && !lastLineSeen(text, win); ++n) {
        var area = drawArea(text, win)
        testCase.tryVerify(takesTaps, 20000, tag + ": the window takes a press")
        testCase.mouseDrag(win.contentItem, area.x + area.w / 2, area.y + area.h * 0.8, 0, -area.h * 0.5)
        testCase.tryVerify(function() { return !flick.moving }, 20000, tag + ": the text comes to rest")
        check("dragged " + (n + 1) + " times")
    }
    testCase.verify(lastLineSeen(text, win), tag + ": dragging brings the last line into view, lines "
                    + describe(linesRect(text, win)) + " in " + describe(drawArea(text, win)))
}

// What a notice may keep around its text besides its buttons (its frame's and popup's
// spacing, above, between and below): a text that fits the window's room with this much
// to spare has to show whole.
var spareRoom = 60

// The height the window has for a notice's text: from the lower edge of `headline` (a
// rectangle of the window the notice stays below) to the upper edge of `footer` (one it
// stays above; null: the window's lower edge), less the height of its buttons' row, as
// high as its highest button. It counts the window's room, not the one the notice gives
// its text: a notice that keeps its text in a strip at its top has the room all the same.
function roomHeight(win, headline, footer, buttons) {
    var bottom = footer === null || footer === undefined ? win.height : footer.y
    var row = 0
    for (var i = 0; i < buttons.length; ++i)
        row = Math.max(row, buttons[i].height)
    return bottom - (headline.y + headline.h) - row
}

// Checks, in `testCase`, a notice's text against the room the window has for it
// (roomHeight): a text that fits it, spareRoom to spare, shows every line at once,
// without a drag; a longer one is readable as checkReadable says (its first line shows,
// dragging brings the last one into view), its headline and buttons in sight either way.
function checkFits(testCase, win, text, headline, footer, buttons, takesTaps, tag) {
    var room = roomHeight(win, headline, footer, buttons)
    var whole = text.contentHeight
    if (whole + spareRoom <= room) {
        testCase.verify(firstLineSeen(text, win) && lastLineSeen(text, win),
                        tag + ": the text, " + Math.round(whole) + " px high, fits the window's " + Math.round(room)
                        + " px and shows whole without scrolling, lines " + describe(linesRect(text, win))
                        + " in " + describe(drawArea(text, win)))
        var flick = scroller(text)
        testCase.verify(flick === null || !flick.interactive || flick.contentHeight <= flick.height + 0.5,
                        tag + ": a text that fits does not scroll")
    }
    checkReadable(testCase, win, text, headline, buttons, takesTaps, tag)
}
