.pragma library
.import QtQuick as QQ
.import OrvaneQmlEnums 1.0 as E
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
// tap gate, which lets every press through, aside (and `passed`, when given: an item a
// press at `p` goes through, with what it holds). Null where none is.
function itemAt(window, p, passed) {
    var gate = window.shellItems !== undefined ? window.shellItems.tapGate : undefined
    function deepest(it) {
        if (it === gate || it === passed || !it.visible)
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
    var hit = takesTaps(window) ? itemAt(window, item.mapToItem(null, item.width / 2, item.height / 2)) : null
    return metAndPut(hit, item, state)
}

// Whether the item a press met (`hit`, null for none) is `item` or lies in it, and `item`
// lies where it lay at the last look (`state`, {}, kept between calls).
function metAndPut(hit, item, state) {
    while (hit !== null && hit !== item)
        hit = hit.parent
    if (hit === null) {
        state.last = ""
        return false
    }
    return staysPut(item, state)
}

// Whether a finger can tap the label `item` of a button whose tap area lies beside it in
// the same parent, over it (a text and a MouseArea in one rectangle): as tappable, with
// that tap area met at the label's middle.
function labelTappable(window, item, state) {
    if (!takesTaps(window)) {
        state.last = ""
        return false
    }
    var hit = itemAt(window, item.mapToItem(null, item.width / 2, item.height / 2))
    if (hit === null || hit === item || hit.parent !== item.parent || hit.acceptedButtons === undefined) {
        state.last = ""
        return false
    }
    return staysPut(item, state)
}

// Taps the shown item of `root` that reads `text` (a notice's button, say) as a finger
// does: once it has a finger's size (a layout sizes what a popup just showed only before
// the next frame), a press at its middle meets it or the tap area of the button it labels
// (a row that has not placed a button it just showed lets its buttons overlap) and it
// stays put. `test`: the TestCase; `window`: the shell.
function tapText(test, window, root, text) {
    var item = itemWithText(root, text)
    test.verify(item !== null, "shown: " + text)
    test.tryVerify(function () { return item.width >= fingerSize && item.height >= fingerSize }, 10000,
                   text + ": a finger's size")
    var look = {}
    var labelLook = {}
    test.tryVerify(function () { return tappable(window, item, look) || labelTappable(window, item, labelLook) },
                   30000, text + " can be tapped")
    test.mouseClick(item)
}

// The point of a ring of the time dial (editors/CircularSlider.qml) at `fraction` of a
// turn clockwise from the top, on its band, in the ring's own coordinates.
function ringPoint(ring, fraction) {
    var r = (ring.width - ring.windowSize) / 2
    return { x: ring.width / 2 + r * Math.sin(2 * Math.PI * fraction),
             y: ring.width / 2 - r * Math.cos(2 * Math.PI * fraction) }
}

// Turns `ring` of the time dial as a finger does: a press on its band at `fraction` of a
// turn and a short move along it.
function turnRing(test, ring, fraction) {
    var p = ringPoint(ring, fraction)
    test.mousePress(ring, p.x, p.y)
    test.mouseMove(ring, p.x, p.y - 1)
    test.mouseRelease(ring, p.x, p.y - 1)
}

// Taps the shown item of `root` that reads `text` once it comes: as soon as it shows at a
// finger's size (a popup just opened is laid out before it is drawn) and the window takes
// taps (a tap on the spot of one that closed something waits for the tap gate). Unlike
// tapText, which taps what shows already, it waits for the item. `test`: the TestCase;
// `window`: the shell.
function tapIn(test, window, root, text) {
    var it = null
    test.tryVerify(function () { it = itemWithText(root, text); return it !== null }, 30000,
                   "nothing shown reads " + JSON.stringify(text))
    test.tryVerify(function () { return it.width >= fingerSize && it.height >= fingerSize }, 30000,
                   JSON.stringify(text) + " is " + it.width + " x " + it.height + " px")
    test.tryVerify(function () { return takesTaps(window) }, 30000, "the window takes taps")
    test.mouseClick(it)
}

// Taps the shell's bar button `name` (an entry of the shell's `shellItems`: "refreshButton",
// "backButton", ...) as a finger does, once it is shown with a finger's size and a press at
// its middle meets it. `test`: the TestCase; `window`: the shell.
function tapBar(test, window, name) {
    var button = window.shellItems[name]
    var look = {}
    var besideLook = {}
    test.tryVerify(function () { return shown(button, null) && button.width >= fingerSize
                                 && button.height >= fingerSize
                                 && (tappable(window, button, look) || besidePopup(window, button, besideLook)) },
                   30000, name + " can be tapped")
    test.mouseClick(button)
}

// Whether the popups' layer `layer` shows a modal popup's shade: a modal popup takes every
// press outside it, a non-modal one (a question laid over a screen) lets it through.
function showsShade(layer) {
    var kids = layer.children
    for (var i = 0; i < kids.length; ++i)
        if (kids[i].visible && String(kids[i]).indexOf("QQuickPopupItem") !== 0)
            return true
    return false
}

// Whether a finger can tap `item` of the shell `window` beside a non-modal popup: the
// window takes taps, a press at the item's middle meets the popups' layer, which shows no
// modal popup's shade, and beneath it the item (or what lies in it); and it stays put
// (`state`, {}, kept between calls).
function besidePopup(window, item, state) {
    var p = item.mapToItem(null, item.width / 2, item.height / 2)
    var layer = takesTaps(window) ? itemAt(window, p) : null
    var hit = layer !== null && layer.modeless !== undefined && !showsShade(layer) ? itemAt(window, p, layer) : null
    return metAndPut(hit, item, state)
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

// Taps the shell's bar button `name` as soon as it shows at a finger's size, whatever
// lies over the screen (the popup or notice the tap is to close or leave): the bars take
// their taps above the screen's popups. `test`: the TestCase; `window`: the shell.
function tapBarShown(test, window, name) {
    var button = window.shellItems[name]
    test.tryVerify(function () { return shown(button, null) && button.width >= fingerSize
                                 && button.height >= fingerSize }, 30000, name + " shown")
    test.mouseClick(button)
}

// Taps the item of the shell `window` that reads `text` (its popups first, then the
// screen: itemInWindow) as a finger does, once it is shown at a finger's size, the window
// takes taps and the item lies where it lay at the last look. `test`: the TestCase.
function tapShown(test, window, text) {
    tapShownReading(test, window, text, function () {})
}

// As tapShown, and `read()` is called right before the tap, with nothing handled in
// between: what it reads is what the tap closes. A notice that takes further words while
// its button settles ends with all of them, so the words read before that wait are not
// all the tap closes.
function tapShownReading(test, window, text, read) {
    var it = null
    var look = {}
    test.tryVerify(function () { it = settledInWindow(window, text, look); return it !== null }, 30000,
                   "shown: " + JSON.stringify(text))
    read()
    test.mouseClick(it)
}

// Taps `item` of the shell `window` (a row, a control found by its name) as a finger
// does: once a press at its middle meets it and it stays put (tappable), at a finger's
// size. `what` names it in a failure.
function tapItem(test, window, item, what) {
    var look = {}
    test.verify(item !== null && item !== undefined, what + " is there")
    test.tryVerify(function () { return tappable(window, item, look) }, 30000, what + " can be tapped")
    test.verify(item.width >= fingerSize && item.height >= fingerSize, what + ": a finger's size")
    test.mouseClick(item)
}

// The overview of the shell `window` shown: taps the row of the device named `name` once
// it takes taps; the device window then reads the device. Returns the device window.
function openDeviceWindow(test, window, name) {
    test.tryVerify(function () { return deviceRowTakesTaps(window, name) }, 60000, name + " answered")
    tapShown(test, window, name)
    test.tryCompare(window, "currentScreen", "ZentaWindow.qml", 30000)
    test.compare(window.deviceName, name)
    test.tryVerify(function () { return window.fw > 0 }, 30000, "the device window read the device")
    test.tryCompare(window, "busyIndicationMainRunning", false, 30000)
    return window.shellStack.currentItem
}

// The row of the device window `deviceWindow` of entry type `type` (0 a sensor, 1 an
// output, 4 the device information) and list number `number` (output 2: 8), once it
// takes taps, scrolled into view as a finger scrolls the list.
function deviceWindowRow(test, deviceWindow, type, number) {
    var m = deviceWindow.entryModel
    var index = -1
    test.tryVerify(function () {
        for (var i = 0; i < m.count; ++i)
            if (m.get(i).listentrytype === type && m.get(i).listindexnumber === number && m.get(i).itemclickable) {
                index = i
                return true
            }
        return false
    }, 30000, "the device window's row " + type + ":" + number + " takes taps")
    var view = findItem(deviceWindow, function (it) { return it.model === m && it.itemAtIndex !== undefined })
    test.verify(view !== null, "the device window's list")
    view.positionViewAtIndex(index, QQ.ListView.Contain)
    var row = null
    test.tryVerify(function () { row = view.itemAtIndex(index); return row !== null }, 10000, "the row is laid out")
    return row
}

// The output screen of "Sim 1" (a device of type 5 at 127.0.0.1, firmware 180) for the
// output in slot `slot` (as the controller reads it: output 2 is 2), hosted in the test
// shell `testShell` over the device window as that window opens it, once read. `test`:
// the TestCase.
function hostOutput(test, testShell, slot) {
    var shell = testShell.shell
    shell.deviceName = "Sim 1"
    shell.deviceIpAddress = "127.0.0.1"
    shell.deviceTypeEnum = 5
    shell.controller.stopReadAllDevices("Sim 1")
    shell.controller.setSensorSteckplatzToRead(slot)
    shell.aktuellesFenster = E.OrvaneEnums.AppWindow_ZentaWindow
    shell.fw = 180
    shell.controller.refreshDeviceState()
    var screen = testShell.host("AktorInfoWindow.qml", {})
    test.tryCompare(shell, "busyIndicationMainRunning", false, 30000)
    return screen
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
