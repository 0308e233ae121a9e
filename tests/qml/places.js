.pragma library
// Where every shown item of a screen lies: the screen tests compare two looks, taken
// before and after something came by itself (a status line, a refusal), to check that
// no control moved under a finger.

// Every shown item of `root`'s tree, but those for which `skip(item)` holds and what
// they hold, by its place in the tree (child indices): its rectangle in the window,
// rounded to the pixel, and its object name or text. A text input's own insides (its
// cursor blinks and follows the typing) are left out.
function look(root, skip) {
    var out = {}
    var walk = function (it, path) {
        if (!it || it.visible !== true || skip(it))
            return
        var p = it.mapToItem(null, 0, 0)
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
