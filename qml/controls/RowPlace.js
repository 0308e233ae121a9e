.pragma library
// Where a row of a list stands in its view, to show it there again in the list built
// anew (a screen rebuilt after the editor opened from the row): { index, offset }, the
// row's index and its distance below the view's top.

// The place of a row at `rowY` of a list scrolled to `contentY`.
function placeOf(index, rowY, contentY) {
    return { index: Number(index), offset: Number(rowY) - Number(contentY) }
}

// The list's position that puts a row at `rowY` at `offset` below the view's top, as
// far as the list's ends let it (`originY`, `contentHeight`, the view's `height`): a list
// that now ends earlier shows its end, one that begins later its beginning.
function contentYFor(rowY, offset, originY, contentHeight, height) {
    var last = originY + Math.max(0, contentHeight - height)
    return Math.max(originY, Math.min(rowY - offset, last))
}

// A place that names row `index` of a list of `count` rows.
function names(place, count) {
    return place !== null && typeof place === "object" && place.index >= 0 && place.index < count
}
