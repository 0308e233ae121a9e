.pragma library
// A finger's double tap: its second tap lands beside the first, as far as a finger's
// width away. The rows of a double-tap table for one case: the second tap on the same
// spot, and 12, 24 and 48 px from the first in each direction.

var reaches = [12, 24, 48]
var directions = [
    { name: "left", x: -1, y: 0 },
    { name: "right", x: 1, y: 0 },
    { name: "up", x: 0, y: -1 },
    { name: "down", x: 0, y: 1 }
]

// The rows for the case `tag` run by `run`; `second` is how far the second tap lands
// from the first ({x, y}, px). `only` (optional) names the directions the layout allows.
function rows(tag, run, only) {
    var out = [{ "tag": tag + ", the same spot", "run": run, "second": { "x": 0, "y": 0 } }]
    for (var i = 0; i < directions.length; ++i) {
        var d = directions[i]
        if (only !== undefined && only.indexOf(d.name) < 0)
            continue
        for (var k = 0; k < reaches.length; ++k)
            out.push({ "tag": tag + ", the second tap " + reaches[k] + " px " + d.name, "run": run,
                       "second": { "x": d.x * reaches[k], "y": d.y * reaches[k] } })
    }
    return out
}

// Where the second tap lands: `first` (a point of the window) moved by `second`, or null
// when that lies outside the window (`width` x `height`).
function secondPoint(first, second, width, height) {
    var x = first.x + second.x
    var y = first.y + second.y
    if (x < 1 || y < 1 || x > width - 1 || y > height - 1)
        return null
    return { "x": x, "y": y }
}
