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

// The byte of a factor text: the number times 10; a decimal comma is read as a point;
// an empty text or no number gives 0. Returns -1 for a factor that does not fit its byte
// (above 25.5) or is negative, and -2 for one finer than tenths (1.25): the byte keeps
// tenths only, and a factor cut to them would not be the one typed.
function factorByte(text) {
    var s = String(text).trim().replace(",", ".")
    if (s === "" || s === "." || s === "-")
        return 0
    var v = Number(s)
    if (isNaN(v))
        return 0
    var tenths = Math.round(v * 10)
    if (tenths < 0 || tenths > 255)
        return -1
    if (Math.abs(v * 10 - tenths) > 1e-6)
        return -2
    return tenths
}

// Packs the 15 factor texts into the four words (the top byte of word 4 stays 0).
// { ok, words, bad: [indexes of factors that do not fit], fine: [indexes of factors
// finer than tenths] }
function packFactors(texts) {
    var words = [0, 0, 0, 0]
    var bad = []
    var fine = []
    for (var k = 0; k < factorCount; ++k) {
        var b = factorByte(texts[k])
        if (b < 0) {
            (b === -2 ? fine : bad).push(k)
            continue
        }
        var w = Math.floor(k / 4)
        words[w] = (words[w] | (b << (8 * (k % 4)))) | 0
    }
    return { ok: bad.length === 0 && fine.length === 0, words: words, bad: bad, fine: fine }
}

// The label of factor k: "Faktor 2°C" ... "Faktor 30°C".
function factorLabel(k) {
    return "Faktor " + (2 * (k + 1)) + "°C"
}

// The places of the factors k as a refusal names them: "2°C, 10°C".
function factorPlaces(ks) {
    return ks.map(function (k) { return (2 * (k + 1)) + "°C" }).join(", ")
}

// What the table says of a pack that is not ok: a line for the factors above 25.5 and
// one for those finer than tenths, each led by its text and naming the factors.
function factorsRefused(p, tooLarge, tooFine) {
    var lines = []
    if (p.bad.length > 0)
        lines.push(tooLarge + factorPlaces(p.bad))
    if (p.fine.length > 0)
        lines.push(tooFine + factorPlaces(p.fine))
    return lines.join("\n")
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
