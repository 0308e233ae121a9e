.pragma library
// Finding what a user taps: the item that shows a text, as drawn. A screen test taps
// it with mouseClick, so a button of no size or one hidden under another item fails
// there instead of passing a call of the screen's function.

// Whether `item` and every item above it (up to `root`) are visible and not
// transparent.
function shown(item, root) {
    for (var it = item; it !== null && it !== undefined; it = it.parent) {
        if (it.visible === false || it.opacity === 0)
            return false
        if (it === root)
            return true
    }
    return true
}

// The shown item in `root`'s tree whose text is `text` (the first found breadth
// first), or null.
function itemWithText(root, text) {
    var todo = [root]
    while (todo.length > 0) {
        var it = todo.shift()
        if (it === null || it === undefined)
            continue
        if (typeof it.text === "string" && it.text === text && shown(it, root))
            return it
        var kids = it.children
        if (kids !== undefined)
            for (var i = 0; i < kids.length; ++i)
                todo.push(kids[i])
        if (it.contentItem !== undefined && it.contentItem !== null && kids !== undefined
                && Array.prototype.indexOf.call(kids, it.contentItem) < 0)
            todo.push(it.contentItem)
    }
    return null
}

// The smallest size (in pixels) of something a finger is to hit.
var fingerSize = 20

// The first object below `root` (itself included, non-visual children and a control's
// content item too) for which `pred` holds, breadth first, or null. Looks at no more
// than 5,000 objects.
function findItem(root, pred) {
    var todo = [root]
    for (var seen = 0; todo.length > 0 && seen < 5000; ++seen) {
        var it = todo.shift()
        if (!it)
            continue
        if (pred(it))
            return it
        var kids = it.data !== undefined ? it.data : it.children
        if (kids !== undefined)
            for (var i = 0; i < kids.length; ++i)
                todo.push(kids[i])
        if (it.contentItem !== undefined && it.contentItem !== null && it.contentItem !== it)
            todo.push(it.contentItem)
    }
    return null
}

// The first object below `root` (as findItem) with this object name, or null.
function findNamed(root, name) {
    return findItem(root, function(it) { return it.objectName === name })
}

// The shown item of `window` (a shell window) that reads `text` and has a finger's size,
// searched in the popups first (they lie over the screen), then in the window; or null.
function itemInWindow(window, text) {
    var root = window.contentItem.parent
    for (var i = root.children.length - 1; i >= 0; --i) {
        var found = itemWithText(root.children[i], text)
        if (found !== null && found.width >= fingerSize && found.height >= fingerSize)
            return found
    }
    return null
}

// Whether the shell `window` takes taps: its tap gate lets none through for a moment
// after a tap that closed something or started a command (shell/TapGate.qml).
function takesTaps(window) {
    var items = window.shellItems
    var gate = items !== undefined ? items.tapGate : undefined
    return gate === undefined || gate === null || !gate.raised
}

// Whether `item` lies where it lay at the last look kept in `state` ({}), which keeps
// this look for the next call; false for no item.
function staysPut(item, state) {
    if (item === null || item === undefined) {
        state.last = ""
        return false
    }
    var p = item.mapToItem(null, item.width / 2, item.height / 2)
    var look = String(item) + ":" + p.x + "," + p.y + "," + item.width + "," + item.height
    var same = look === state.last
    state.last = look
    return same
}

// itemInWindow's item once it stays where it is between two looks (a list that is still
// laying out its rows moves them under the finger) and the window takes taps, else null;
// `state` ({}) keeps the last look between calls.
function settledInWindow(window, text, state) {
    if (!takesTaps(window)) {
        state.last = ""
        return null
    }
    var found = itemInWindow(window, text)
    return staysPut(found, state) ? found : null
}

// Whether `it` is an item a press stops at: a tap area (enabled or not), a control (a
// button, a field, a pane, a popup's own item), a text input, or the popups' layer while
// it shows one (a modal popup's shade).
function meetsPresses(it) {
    return it.acceptedButtons !== undefined || it.focusPolicy !== undefined
            || it.selectByMouse !== undefined || it.modeless !== undefined
}

// The shown item of `window` that a press at the window's point `p` meets first: of the
// items there that a press stops at (meetsPresses), the deepest of the topmost (by z,
// then by their order), as the window hands out presses, whatever their opacity; the
// tap gate, which lets every press through, aside. Null where none is.
function itemAt(window, p) {
    var gate = window.shellItems !== undefined ? window.shellItems.tapGate : undefined
    function deepest(it) {
        if (it === gate || !it.visible)
            return null
        var inside = it.contains(it.mapFromItem(null, p.x, p.y))
        if (it.clip && !inside)
            return null
        var kids = Array.prototype.slice.call(it.children)
        kids = kids.map(function (k, i) { return { item: k, i: i } })
        kids.sort(function (a, b) { return a.item.z !== b.item.z ? a.item.z - b.item.z : a.i - b.i })
        for (var k = kids.length - 1; k >= 0; --k) {
            var found = deepest(kids[k].item)
            if (found !== null)
                return found
        }
        return inside && meetsPresses(it) ? it : null
    }
    return deepest(window.contentItem.parent)
}

// Whether a finger can tap `item` of the shell `window` now: the window takes taps, a
// press at the item's middle meets the item (or what lies in it) and no other item laid
// over it (a row or grid that has not placed its items yet lets them overlap), and the
// item lies where it lay at the last look (`state`, {}, kept between calls).
function tappable(window, item, state) {
    if (!takesTaps(window)) {
        state.last = ""
        return false
    }
    var hit = itemAt(window, item.mapToItem(null, item.width / 2, item.height / 2))
    while (hit !== null && hit !== item)
        hit = hit.parent
    if (hit === null) {
        state.last = ""
        return false
    }
    return staysPut(item, state)
}

// Taps the shown item of `root` that reads `text` (a notice's button, say) as a finger
// does: once it has a finger's size, a press at its middle meets it (a row that has not
// placed a button it just showed lets its buttons overlap) and it stays put. `test`: the
// TestCase; `window`: the shell.
function tapText(test, window, root, text) {
    var item = itemWithText(root, text)
    test.verify(item !== null, "shown: " + text)
    test.verify(item.width >= fingerSize && item.height >= fingerSize, text + ": a finger's size")
    var look = {}
    test.tryVerify(function () { return tappable(window, item, look) }, 30000, text + " can be tapped")
    test.mouseClick(item)
}

// Taps the shell's bar button `name` (an entry of the shell's `shellItems`: "refreshButton",
// "backButton", ...) as a finger does, once it is shown with a finger's size and a press at
// its middle meets it. `test`: the TestCase; `window`: the shell.
function tapBar(test, window, name) {
    var button = window.shellItems[name]
    var look = {}
    test.tryVerify(function () { return shown(button, null) && button.width >= fingerSize
                                 && button.height >= fingerSize && tappable(window, button, look) },
                   30000, name + " can be tapped")
    test.mouseClick(button)
}

// Holds the hold button `button` as a finger does until the popup `popup` opens, then
// lets go. `test`: the TestCase.
function holdUntilOpened(test, button, popup) {
    test.tryVerify(function () { return shown(button, null) && button.enabled }, 20000, "hold button shown")
    test.verify(button.width >= fingerSize && button.height >= fingerSize, "hold button: a finger's size")
    test.mousePress(button, button.width / 2, button.height / 2)
    test.tryCompare(popup, "opened", true, 10000)
    test.mouseRelease(button, button.width / 2, button.height / 2)
}

// Whether the overview row of the device named `name` takes taps: a row is grey and
// inert while its device counts as not reached (before its first answer, after polls
// that failed), and opens the device window once it has answered.
function deviceRowTakesTaps(window, name) {
    var it = itemInWindow(window, name)
    while (it !== null && it.shownWlanState === undefined)
        it = it.parent
    return it !== null && it.shownWlanState > 0
}

// The popups `window` shows (the items of its popups' layer that are visible; the
// window's tap gate, which lies as high, is none), as texts.
function shownPopups(window) {
    var root = window.contentItem.parent
    var gate = window.shellItems !== undefined ? window.shellItems.tapGate : undefined
    var out = []
    for (var i = 0; i < root.children.length; ++i) {
        var layer = root.children[i]
        if (layer.z < 1000000 || layer === gate)
            continue
        for (var k = 0; k < layer.children.length; ++k)
            if (layer.children[k].visible)
                out.push(String(layer.children[k]))
    }
    return out
}

// Rows of a double-tap table for the control `name`: one per offset of the second tap
// from the first (px) and direction ("up", "down", "left", "right", or "toward": toward
// the control of the new screen that the case names); offset 0 gives one row ("same
// spot"). Each row is { tag, opener: name, dx, dy } ("toward": { ..., toward: offset }).
function offsetRows(name, offsets, directions) {
    var out = []
    var dirs = { "up": [0, -1], "down": [0, 1], "left": [-1, 0], "right": [1, 0], "toward": [0, 0] }
    for (var i = 0; i < offsets.length; ++i) {
        var list = offsets[i] === 0 ? ["up"] : directions
        for (var k = 0; k < list.length; ++k) {
            var d = dirs[list[k]]
            var row = { tag: name + ", " + (offsets[i] === 0 ? "same spot" : offsets[i] + " px " + list[k]),
                        opener: name, dx: d[0] * offsets[i], dy: d[1] * offsets[i] }
            if (list[k] === "toward")
                row.toward = offsets[i]
            out.push(row)
        }
    }
    return out
}

// Where the second tap of a row of offsetRows lands, the first at `spot` (a point of the
// window): `dx, dy` off it, or `toward` px toward the middle of `target` (on its middle
// when that lies nearer).
function secondSpot(spot, row, target) {
    if (row.toward === undefined)
        return { x: spot.x + row.dx, y: spot.y + row.dy }
    var c = target.mapToItem(null, target.width / 2, target.height / 2)
    var d = Math.sqrt((c.x - spot.x) * (c.x - spot.x) + (c.y - spot.y) * (c.y - spot.y))
    var step = d > 0 ? Math.min(row.toward, d) / d : 0
    return { x: spot.x + (c.x - spot.x) * step, y: spot.y + (c.y - spot.y) * step }
}
