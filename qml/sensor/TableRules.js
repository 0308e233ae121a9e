.pragma library
// Rules of the timer table and the feeder correction table.

// ---- timer table ----

// A time field: a leading "0" below 10, its own digits from 10 on.
function pad2(n) {
    var v = Math.floor(Number(n))
    if (isNaN(v))
        v = 0
    return v < 10 && v >= 0 ? "0" + v : String(v)
}

function onTimeText(hh, mm) {
    return pad2(hh) + ":" + pad2(mm)
}

function durationText(hh, mm, ss) {
    return pad2(hh) + ":" + pad2(mm) + ":" + pad2(ss)
}

// Where an entry of a timer-table reply goes in a list of `count` rows: appended while
// the list has fewer than 16 rows, else at its own number (entries outside 0..15 are
// dropped). { index, append } or null.
function placeEntry(count, entry) {
    var e = entry | 0
    if (count < 16)
        return { index: count, append: true }
    if (e < 0 || e > 15)
        return null
    return { index: e, append: false }
}

// One pixel size for the column heads of the timer table, so that they read alike: the
// largest size up to `maxSize` at which every head fits its column. `heads` lists
// { width, advance }: the column's width and the advance of the head's text drawn at
// `refSize` pixels. A head with no advance or no width takes nothing off; the size is
// a whole number and never below 4 pixels.
function headPixelSize(maxSize, refSize, heads) {
    var size = Number(maxSize)
    for (var i = 0; i < heads.length; ++i) {
        var h = heads[i]
        if (h.advance > 0 && h.width > 0)
            size = Math.min(size, h.width * refSize / h.advance)
    }
    size = Math.floor(size)
    return size >= 4 ? size : 4
}

// ---- feeder correction table ----

var factorCount = 15

// The 15 factors of the four words as texts in their shortest form (0, 1, 1.5, 25.5).
function loadFactors(words) {
    var out = []
    for (var k = 0; k < factorCount; ++k) {
        var b = ((words[Math.floor(k / 4)] | 0) >>> (8 * (k % 4))) & 0xFF
        out.push(String(b / 10))
    }
    return out
}

// The byte of a factor text: the number times 10, cut toward zero; a decimal comma is
// read as a point; an empty text or no number gives 0. Returns -1 for a factor that does
// not fit its byte (above 25.5) or is negative.
function factorByte(text) {
    var s = String(text).trim().replace(",", ".")
    if (s === "" || s === "." || s === "-")
        return 0
    var v = Number(s)
    if (isNaN(v))
        return 0
    var b = Math.trunc(Math.round(v * 1000) / 100)
    if (b < 0 || b > 255)
        return -1
    return b
}

// Packs the 15 factor texts into the four words (the top byte of word 4 stays 0).
// { ok, words, bad: [indexes of factors that do not fit] }
function packFactors(texts) {
    var words = [0, 0, 0, 0]
    var bad = []
    for (var k = 0; k < factorCount; ++k) {
        var b = factorByte(texts[k])
        if (b < 0) {
            bad.push(k)
            continue
        }
        var w = Math.floor(k / 4)
        words[w] = (words[w] | (b << (8 * (k % 4)))) | 0
    }
    return { ok: bad.length === 0, words: words, bad: bad }
}

// The label of factor k: "Faktor 2°C" ... "Faktor 30°C".
function factorLabel(k) {
    return "Faktor " + (2 * (k + 1)) + "°C"
}

// The words (0-based numbers) a save writes: those that differ from the device's words
// as loaded (word 4 compared without its unused top byte, which a save writes as 0).
function changedWords(loaded, packed) {
    var out = []
    for (var w = 0; w < 4; ++w) {
        var before = loaded[w] | 0
        if (w === 3)
            before = before & 0x00FFFFFF
        if ((packed[w] | 0) !== before)
            out.push(w)
    }
    return out
}
