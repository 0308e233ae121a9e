.pragma library
// Font fitting of the text field: as large as possible up to half the field's height
// and 70 % of its width, shrinking in steps of 10 %; a text that already fits the width
// gains one pixel. The field is anything with `fontsize` (the font's pixel size before
// it is cut to a whole number) and the measured `contentWidth`/`contentHeight`, which
// follow `fontsize` at once.
//
// A font is never smaller than `minSize` pixels, so the loops end for a field too small
// for any text (a zero-size field included) and the font never gets a pixel size of 0.

var minSize = 1
var shrink = 0.9

function canShrink(field) {
    return Math.floor(field.fontsize * shrink) >= minSize
}

function fit(field, referenceHeight) {
    var start = 0.5 * referenceHeight
    field.fontsize = (isFinite(start) && start >= minSize) ? start : minSize
    while (field.contentHeight > 0.5 * field.height && canShrink(field))
        field.fontsize = field.fontsize * shrink
    if (field.contentWidth > 0.7 * field.width) {
        while (field.contentWidth > 0.7 * field.width && canShrink(field))
            field.fontsize = field.fontsize * shrink
    } else {
        field.fontsize = field.fontsize + 1
    }
    return field.fontsize
}

// The whole-number pixel size for a fontsize (fraction dropped, never below minSize).
function pixelSize(fontsize) {
    var n = Math.floor(fontsize)
    return n >= minSize ? n : minSize
}
