.pragma library
// Where every shown item of a screen lies: the screen tests compare two looks, taken
// before and after something came by itself (a status line, a refusal), to check that
// no control moved under a finger.

// Every shown item of `root`'s tree, but those for which `skip(item)` holds and what
// they hold, by its place in the tree (child indices): its rectangle in the window,
// rounded to the pixel, and its object name or text. A text input's own insides (its
// cursor blinks and follows the typing) are left out. With `keep`, only the items for
// which `keep(item)` holds are recorded (the controls, say), their trees still walked.
function look(root, skip, keep) {
    var out = {}
    var walk = function (it, path) {
        if (!it || it.visible !== true || skip(it))
            return
        var p = it.mapToItem(null, 0, 0)
        if (keep === undefined || keep(it))
            out[path] = [Math.round(p.x), Math.round(p.y), Math.round(it.width), Math.round(it.height)].join(",")
                    + " " + (it.objectName !== "" ? it.objectName : typeof it.text === "string" ? JSON.stringify(it.text) : "")
        if (it.cursorPosition !== undefined)
            return
        var kids = it.children
        for (var i = 0; i < kids.length; ++i)
            walk(kids[i], path + "/" + i)
    }
    walk(root, "")
    return out
}

// The items whose place differs between two looks, each as a line ([] when none did).
function moved(before, after) {
    var out = []
    var key
    for (key in before)
        if (after[key] !== before[key])
            out.push(key + ": " + before[key] + " -> " + (after[key] === undefined ? "gone" : after[key]))
    for (key in after)
        if (before[key] === undefined)
            out.push(key + ": new " + after[key])
    return out
}

// Whether `pred` holds for a shown item of `root`'s tree.
function any(root, pred) {
    if (!root || root.visible !== true)
        return false
    if (pred(root))
        return true
    var kids = root.children
    for (var i = 0; i < kids.length; ++i)
        if (any(kids[i], pred))
            return true
    return false
}

// Whether the look holds an item of each of these object names.
function names(look, wanted) {
    var text = JSON.stringify(look)
    return wanted.filter(function (n) { return text.indexOf(" " + n + "\"") < 0 })
}

// The window's rectangle of `it` ({x, y, w, h}).
function rectOf(it) {
    var p = it.mapToItem(null, 0, 0)
    return { x: p.x, y: p.y, w: it.width, h: it.height }
}

function cut(a, b) {
    var x = Math.max(a.x, b.x), y = Math.max(a.y, b.y)
    return { x: x, y: y, w: Math.min(a.x + a.w, b.x + b.w) - x, h: Math.min(a.y + a.h, b.y + b.h) - y }
}

// The shown items of `root`'s tree that a press stops at (`meets(item)`, such as
// taps.js's meetsPresses), drawn before `over` (beneath it: by z, then by their order),
// whose drawn part in sight (inside every clipping item above them) lies under `over`,
// each as a line ([] when none does). A finger cannot see what it taps there.
function under(root, over, meets) {
    var out = []
    var top = rectOf(over)
    var passed = false
    // what holds `over` lies beneath it by its nature
    var holders = []
    for (var h = over.parent; h; h = h.parent)
        holders.push(h)
    var walk = function (it, path, sight) {
        if (passed || !it || it.visible !== true)
            return
        if (it === over) {
            passed = true
            return
        }
        var r = rectOf(it)
        if (it.clip)
            sight = cut(sight, r)
        if (sight.w <= 0 || sight.h <= 0)
            return
        if (meets(it) && holders.indexOf(it) < 0) {
            // a tap area draws nothing: what a finger sees of it is the item it lies in
            // (an area a little larger than its button shows the button)
            var drawn = it.acceptedButtons !== undefined && it.parent ? cut(r, rectOf(it.parent)) : r
            var seen = cut(cut(drawn, sight), top)
            if (seen.w > 0.5 && seen.h > 0.5)
                out.push(path + " " + (it.objectName !== "" ? it.objectName : String(it)) + " at "
                         + [r.x, r.y, r.w, r.h].map(Math.round).join(","))
        }
        var kids = Array.prototype.map.call(it.children, function (k, i) { return { item: k, i: i } })
        kids.sort(function (a, b) { return a.item.z !== b.item.z ? a.item.z - b.item.z : a.i - b.i })
        for (var k = 0; k < kids.length; ++k)
            walk(kids[k].item, path + "/" + kids[k].i, sight)
    }
    walk(root, "", { x: -1e9, y: -1e9, w: 2e9, h: 2e9 })
    return out
}
