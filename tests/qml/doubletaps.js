.pragma library
.import "taps.js" as Taps
// A finger's double tap: its second tap lands beside the first, as far as a finger's
// width away. The rows of a double-tap table for one case: the second tap on the same
// spot, and 12, 24 and 48 px from the first in each direction.

var reaches = [12, 24, 48]
var directions = ["left", "right", "up", "down"]

// The rows for the case `tag` run by `run`; `second` is how far the second tap lands
// from the first ({x, y}, px). `only` (optional) names the directions the layout allows;
// `sameSpot` false leaves the row of the same spot out (a table split over two files
// has it once).
function rows(tag, run, only, sameSpot) {
    var offsets = sameSpot === false ? reaches : [0].concat(reaches)
    return Taps.offsetRows(tag, offsets, only === undefined ? directions : only).map(function (r) {
        return { "tag": r.tag, "run": run, "second": { "x": r.dx, "y": r.dy } }
    })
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
