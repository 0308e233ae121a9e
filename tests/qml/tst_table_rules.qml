import QtQuick
import QtTest
import "qrc:/sensor/TableRules.js" as Rules

// The rules of the timer table and the feeder's correction table: entry placement, time
// texts, the heads' common font size, and the factors' bytes in the four words.
TestCase {
    name: "TableRules"

    function test_timeTexts() {
        compare(Rules.onTimeText(7, 30), "07:30")
        compare(Rules.onTimeText("7", "5"), "07:05")
        compare(Rules.durationText(0, 15, 0), "00:15:00")
        compare(Rules.durationText(23, 59, 59), "23:59:59")
        compare(Rules.pad2("x"), "00")
    }

    function test_placeEntry_data() {
        return [
            { tag: "empty list appends", count: 0, entry: 5, expected: { index: 0, append: true } },
            { tag: "last of a filling list", count: 15, entry: 3, expected: { index: 15, append: true } },
            { tag: "full list: at its number", count: 16, entry: 3, expected: { index: 3, append: false } },
            { tag: "full list: last entry", count: 16, entry: 15, expected: { index: 15, append: false } },
            { tag: "full list: 16 dropped", count: 16, entry: 16, expected: null },
            { tag: "full list: negative dropped", count: 16, entry: -1, expected: null }
        ]
    }
    function test_placeEntry(data) {
        compare(Rules.placeEntry(data.count, data.entry), data.expected)
    }

    // Heads whose texts measure `advance` pixels at 100 pixels in columns `width` wide.
    function test_headPixelSize_data() {
        return [
            { tag: "the narrower fit wins", max: 30, heads: [{ width: 200, advance: 1000 }, { width: 300, advance: 500 }],
              expected: 20 },
            { tag: "short heads keep the row's size", max: 30, heads: [{ width: 400, advance: 1000 }, { width: 400, advance: 300 }],
              expected: 30 },
            { tag: "whole pixels, rounded down", max: 30, heads: [{ width: 155, advance: 1000 }], expected: 15 },
            { tag: "unmeasured head takes nothing off", max: 30, heads: [{ width: 100, advance: 0 }], expected: 30 },
            { tag: "unlaid column takes nothing off", max: 30, heads: [{ width: 0, advance: 800 }], expected: 30 },
            { tag: "never below 4", max: 30, heads: [{ width: 10, advance: 1000 }], expected: 4 },
            { tag: "no row height yet", max: NaN, heads: [{ width: 100, advance: 100 }], expected: 4 }
        ]
    }
    function test_headPixelSize(data) {
        compare(Rules.headPixelSize(data.max, 100, data.heads), data.expected)
    }

    // Word w, byte b holds factor 4w + b times 10; the top byte of word 4 holds none.
    function test_loadFactors() {
        var t = Rules.loadFactors([0x19000a05, 0x0a0a0a0a, 0, 0xff0000ff | 0])
        compare(t.length, 15)
        compare(t.slice(0, 4), ["0.5", "1", "0", "2.5"])
        compare(t.slice(4, 8), ["1", "1", "1", "1"])
        compare(t.slice(12), ["25.5", "0", "0"])
    }

    function test_factorByte_data() {
        return [
            { tag: "one", text: "1", byte: 10 },
            { tag: "decimal comma", text: "2,5", byte: 25 },
            { tag: "hundredths are not cut: refused", text: "1.25", byte: -2 },
            { tag: "1.15 is refused, not cut to 11", text: "1.15", byte: -2 },
            { tag: "thousandths", text: "2.501", byte: -2 },
            { tag: "trailing zeros are tenths", text: "1.50", byte: 15 },
            { tag: "0.1 is 1, not 0", text: "0.1", byte: 1 },
            { tag: "0.3 is 3 (0.3 * 10 is not exact)", text: "0.3", byte: 3 },
            { tag: "above the byte by hundredths", text: "25.56", byte: -1 },
            { tag: "blanks around", text: " 3 ", byte: 30 },
            { tag: "largest", text: "25.5", byte: 255 },
            { tag: "above the byte", text: "25.6", byte: -1 },
            { tag: "negative", text: "-0.1", byte: -1 },
            { tag: "empty", text: "", byte: 0 },
            { tag: "no number", text: "abc", byte: 0 }
        ]
    }
    function test_factorByte(data) {
        compare(Rules.factorByte(data.text), data.byte)
    }

    function test_packFactors() {
        var ones = ["1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"]
        var p = Rules.packFactors(ones)
        verify(p.ok)
        // 10 in every byte, and 0 in the unused top byte of word 4
        compare(p.words, [0x0a0a0a0a, 0x0a0a0a0a, 0x0a0a0a0a, 0x000a0a0a])

        var texts = ones.slice()
        texts[3] = "25.5"    // top byte of word 1: the word travels as a signed int
        texts[12] = "0"      // low byte of word 4
        p = Rules.packFactors(texts)
        verify(p.ok)
        compare(p.words, [0xff0a0a0a | 0, 0x0a0a0a0a, 0x0a0a0a0a, 0x000a0a00])

        texts[1] = "30"
        texts[14] = "-2"
        p = Rules.packFactors(texts)
        verify(!p.ok)
        compare(p.bad, [1, 14])
        compare(p.fine, [])

        texts[5] = "1.25"
        p = Rules.packFactors(texts)
        verify(!p.ok)
        compare(p.bad, [1, 14])
        compare(p.fine, [5])
        compare(Rules.factorPlaces(p.fine), "12°C")
        compare(Rules.factorPlaces(p.bad), "4°C, 30°C")
        compare(Rules.factorsRefused(p, "big: ", "fine: "), "big: 4°C, 30°C\nfine: 12°C")
    }

    function test_changedWords_data() {
        var w = [0x0a0a0a0a, 0x0a0a0a0a, 0x0a0a0a0a, 0x000a0a0a]
        return [
            { tag: "nothing changed", loaded: w, packed: w, expected: [] },
            { tag: "word 4's top byte is not a change", loaded: [w[0], w[1], w[2], 0x7f0a0a0a], packed: w, expected: [] },
            { tag: "words 1 and 4", loaded: w, packed: [0x0a0a0a19, w[1], w[2], 0x000c0a0a], expected: [0, 3] },
            { tag: "signed word", loaded: w, packed: [w[0], 0xff0a0a0a | 0, w[2], w[3]], expected: [1] }
        ]
    }
    function test_changedWords(data) {
        compare(Rules.changedWords(data.loaded, data.packed), data.expected)
    }
}
