import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/settings/HistoryRules.js" as History
import "qrc:/settings/AlarmSettingsRules.js" as Alarm

// Table tests of the rules of the event history and alarm recipients screens.
TestCase {
    name: "HistAlarmRules"

    function test_placeRow_data() {
        return [
            { tag: "first event of an empty page", count: 0, n: 0, op: "append", index: 0 },
            { tag: "next event in order", count: 3, n: 3, op: "append", index: 3 },
            { tag: "same number again replaces", count: 3, n: 1, op: "set", index: 1 },
            { tag: "row 0 of a full page", count: 100, n: 0, op: "set", index: 0 },
            { tag: "a gap is appended, not placed", count: 2, n: 7, op: "append", index: 2 },
            { tag: "negative number appended", count: 2, n: -1, op: "append", index: 2 }
        ]
    }
    function test_placeRow(d) {
        var p = History.placeRow(d.count, d.n)
        compare(p.op, d.op)
        compare(p.index, d.index)
    }

    // Keys written as letters: a read of the page shown again starts with the events
    // logged since. Marker-text events keep only hh:mm, so one key can come twice on a
    // page ("a" 24 hours apart); the rows shown are found as a run, not by their first.
    // `above`: rows put above the rows shown; `newRows`: of them, those said as new
    // entries; `count`: the rows the list holds afterwards. On the first page the rows
    // shown stay below the new ones (events that moved on to the next page while shown);
    // on a later page (`later`) the rows that come above slid over from the page before
    // (no new entries) and the page holds just what the device sent for it.
    function test_mergeRead_data() {
        return [
            { tag: "first read of an empty list", shown: [], read: ["a", "b"], above: 0, newRows: 0, replace: true, count: 2 },
            { tag: "same page again", shown: ["a", "b", "c"], read: ["a", "b", "c"], above: 0, newRows: 0, replace: false, count: 3 },
            { tag: "one new event", shown: ["a", "b", "c"], read: ["n", "a", "b"], above: 1, newRows: 1, replace: false, count: 4 },
            { tag: "three new events", shown: ["a", "b", "c", "d"], read: ["x", "y", "n", "a"], above: 3, newRows: 3, replace: false, count: 7 },
            { tag: "new event equal to a later row", shown: ["a", "b", "c"], read: ["b", "a", "b"], above: 1, newRows: 1, replace: false, count: 4 },
            { tag: "shown first key again further down", shown: ["a", "b", "a"], read: ["n", "a", "b", "a"], above: 1, newRows: 1, replace: false, count: 4 },
            { tag: "a run that breaks is no match", shown: ["a", "b", "c"], read: ["a", "x", "c"], above: 0, newRows: 0, replace: true, count: 3 },
            { tag: "page grew at its end", shown: ["a", "b"], read: ["a", "b", "c"], above: 0, newRows: 0, replace: false, count: 3 },
            { tag: "read shorter than the rows shown", shown: ["a", "b", "c"], read: ["n", "a"], above: 1, newRows: 1, replace: false, count: 4 },
            { tag: "every event new (another page, history cleared)", shown: ["a", "b"], read: ["x", "y"], above: 0, newRows: 0, replace: true, count: 2 },
            { tag: "read without events changes nothing", shown: ["a"], read: [], above: 0, newRows: 0, replace: false, count: 1 },
            { tag: "later page: the same page again", later: true, shown: ["a", "b"], read: ["a", "b"], above: 0, newRows: 0, replace: false, count: 2 },
            { tag: "later page: rows slid over from the page before are no new entries", later: true,
              shown: ["a", "b", "c"], read: ["x", "y", "a"], above: 2, newRows: 0, replace: false, count: 3 },
            { tag: "later page: rows past the page's end go", later: true,
              shown: ["a", "b", "c", "d"], read: ["n", "a", "b", "c"], above: 1, newRows: 0, replace: false, count: 4 },
            { tag: "later page: a short page grows above", later: true,
              shown: ["a", "b"], read: ["n", "a", "b"], above: 1, newRows: 0, replace: false, count: 3 },
            { tag: "later page: a read without events empties it", later: true,
              shown: ["a", "b"], read: [], above: 0, newRows: 0, replace: true, count: 0 },
            { tag: "later page: another page taken as it stands", later: true,
              shown: ["a", "b"], read: ["x", "y", "z"], above: 0, newRows: 0, replace: true, count: 3 }
        ]
    }
    function test_mergeRead(d) {
        var p = History.mergeRead(d.shown, d.read, d.later === true)
        compare(p.above, d.above, "above")
        compare(p.newRows, d.newRows, "new rows")
        compare(p.replace, d.replace, "replace")
        compare(p.count, d.count, "count")
    }

    function test_keptTop_data() {
        return [
            { tag: "top row kept below the new ones", top: { index: 0, offset: 0 }, above: 3, kept: { index: 3, offset: 0 } },
            { tag: "a row cut at the top keeps its cut", top: { index: 12, offset: -17 }, above: 1, kept: { index: 13, offset: -17 } },
            { tag: "nothing came above", top: { index: 5, offset: -2 }, above: 0, kept: null },
            { tag: "no row in view", top: null, above: 2, kept: null },
            { tag: "no row at the top", top: { index: -1, offset: 0 }, above: 2, kept: null }
        ]
    }
    function test_keptTop(d) {
        compare(History.keptTop(d.top, d.above), d.kept)
    }

    function test_unseenAbove_data() {
        return [
            { tag: "first new event above the view", unseen: 0, above: 1, replace: false, first: 1, left: 1 },
            { tag: "more come", unseen: 2, above: 1, replace: false, first: 3, left: 3 },
            { tag: "view moved up over some", unseen: 3, above: 0, replace: false, first: 1, left: 1 },
            { tag: "view at the top: all seen", unseen: 3, above: 0, replace: false, first: 0, left: 0 },
            { tag: "view moved down: none seen again", unseen: 2, above: 0, replace: false, first: 40, left: 2 },
            { tag: "list pulled past its start", unseen: 2, above: 0, replace: false, first: -1, left: 2 },
            { tag: "a read taken as it stands", unseen: 2, above: 0, replace: true, first: 5, left: 0 },
            { tag: "a list shorter than the view shows them", unseen: 0, above: 2, replace: false, first: 0, left: 0 }
        ]
    }
    function test_unseenAbove(d) {
        compare(History.unseenAbove(d.unseen, d.above, d.replace, d.first), d.left)
    }

    function test_pages_data() {
        return [
            { tag: "next from the first page", dir: "next", from: 0, to: 100, up: true },
            { tag: "next without limit", dir: "next", from: 9900, to: 10000, up: true },
            { tag: "previous to the first page hides the arrow", dir: "prev", from: 100, to: 0, up: false },
            { tag: "previous keeps the arrow above the first page", dir: "prev", from: 300, to: 200, up: true },
            { tag: "previous on the first page stays", dir: "prev", from: 0, to: 0, up: false },
            { tag: "previous from 99 stays", dir: "prev", from: 99, to: 99, up: false }
        ]
    }
    function test_pages(d) {
        var p = d.dir === "next" ? History.nextPage(d.from) : History.previousPage(d.from)
        compare(p.address, d.to)
        compare(p.upShown, d.up)
    }

    function test_rowGeometry_data() {
        return [
            { tag: "portrait 480 x 800", w: 480, h: 800, row: 44, time: 14, entry: 22 },
            { tag: "landscape 800 x 480", w: 800, h: 480, row: 40, time: 13, entry: 13 },
            { tag: "square counts as landscape", w: 600, h: 600, row: 50, time: 16, entry: 17 }
        ]
    }
    function test_rowGeometry(d) {
        var row = History.rowHeight(d.w, d.h)
        compare(row, d.row)
        compare(History.timePixelSize(row), d.time)
        compare(History.entryPixelSize(d.h), d.entry)
    }

    // The empty page says the device's last answer before anything else: its PIN or
    // the read refused, no answer; a page with rows says none of it.
    function test_emptyNoticeFor_data() {
        return [
            { tag: "PIN refused", count: 0, repeated: true, answer: OrvaneEnums.DeviceAnswer_PinRefused, key: "str_PinFehler" },
            { tag: "read refused", count: 0, repeated: false, answer: OrvaneEnums.DeviceAnswer_Refused,
              key: "str_AnfrageAbgelehnt" },
            { tag: "no answer", count: 0, repeated: true, answer: OrvaneEnums.DeviceAnswer_NoAnswer,
              key: "str_SteuerungAntwortetNicht" },
            { tag: "answered, read again", count: 0, repeated: true, answer: OrvaneEnums.DeviceAnswer_Answered,
              key: "str_HistoryKeineEintraege" },
            { tag: "nothing said, first read", count: 0, repeated: false, answer: 0, key: "" },
            { tag: "rows shown", count: 3, repeated: true, answer: OrvaneEnums.DeviceAnswer_PinRefused, key: "" }
        ]
    }
    function test_emptyNoticeFor(d) {
        compare(History.emptyNoticeFor(d.count, d.repeated, d.answer), d.key)
    }

    function test_emptyNotice() {
        compare(History.emptyNotice(0, false), "")
        compare(History.emptyNotice(0, true), "str_HistoryKeineEintraege")
        compare(History.emptyNotice(3, true), "")
        verify(AppStyle[History.emptyNotice(0, true)] !== undefined)
    }

    function test_rows() {
        compare(Alarm.rows.length, 9)
        for (var i = 0; i < 9; ++i) {
            compare(Alarm.rows[i].index, i + 1)
            compare(Alarm.rows[i].kind, i < 3 ? "email" : "push")
            compare(Alarm.rows[i].maxLength, i < 3 ? 32 : 23)
            compare(Alarm.rows[i].placeholder, i < 3 ? "---" : "Name")
            compare(Alarm.rows[i].label, i < 3 ? "E-Mail " + (i + 1) : "Mobile " + (i - 2))
        }
    }

    // What an e-mail field holds after typing: a whole address or the beginning of one.
    function test_emailAccepts_data() {
        return [
            { tag: "empty", text: "", ok: true },
            { tag: "whole address", text: "a@b.de", ok: true },
            { tag: "dotted, 32 characters", text: "anna.maria@teich-haus.example.de", ok: true },
            { tag: "apostrophe and plus", text: "o'neil+x@b.de", ok: true },
            { tag: "underscore and digits", text: "a_1@b2.c3", ok: true },
            { tag: "ends after the host", text: "a@b", ok: true },
            { tag: "ends after @", text: "a@", ok: true },
            { tag: "ends after a separator", text: "a.", ok: true },
            { tag: "ends after a host dot", text: "a@b.", ok: true },
            { tag: "space", text: "a b", ok: false },
            { tag: "second @", text: "a@b@c", ok: false },
            { tag: "two separators", text: "a..b", ok: false },
            { tag: "separator at the start", text: ".a", ok: false },
            { tag: "@ at the start", text: "@b.de", ok: false },
            { tag: "plus in the host", text: "a@b+c", ok: false },
            { tag: "dollar", text: "a$b", ok: false },
            { tag: "umlaut is no word character", text: "m\u00fcller@b.de", ok: false },
            { tag: "33 characters", text: "abcdefghij@abcdefghij.abcdefghijk", ok: false }
        ]
    }
    function test_emailAccepts(d) {
        compare(Alarm.accepts("email", d.text, 32), d.ok)
    }

    function test_isEmail_data() {
        return [
            { text: "a@b.de", ok: true }, { text: "a@b", ok: false }, { text: "", ok: false },
            { text: "a.b-c@x-y.z.de", ok: true }, { text: "a@b.", ok: false }
        ]
    }
    function test_isEmail(d) {
        compare(Alarm.isEmail(d.text), d.ok)
    }

    function test_pushAccepts_data() {
        return [
            { tag: "plain name", text: "Anna's phone", ok: true },
            { tag: "umlauts and blanks", text: "K\u00fcche 2", ok: true },
            { tag: "dollar", text: "a$b", ok: false },
            { tag: "23 characters", text: "abcdefghijklmnopqrstuvw", ok: true },
            { tag: "24 characters", text: "abcdefghijklmnopqrstuvwx", ok: false }
        ]
    }
    function test_pushAccepts(d) {
        compare(Alarm.accepts("push", d.text, 23), d.ok)
    }

    // A refused keystroke is reported; keys without text and typing into a full field
    // are not.
    function test_refusesKey_data() {
        return [
            { tag: "dollar in a push name", kind: "push", text: "Ann", s: 3, e: 3, key: "$", max: 23, refused: true },
            { tag: "letter in a push name", kind: "push", text: "Ann", s: 3, e: 3, key: "a", max: 23, refused: false },
            { tag: "space in an address", kind: "email", text: "a@b", s: 3, e: 3, key: " ", max: 32, refused: true },
            { tag: "second @", kind: "email", text: "a@b", s: 3, e: 3, key: "@", max: 32, refused: true },
            { tag: "dot after the host", kind: "email", text: "a@b", s: 3, e: 3, key: ".", max: 32, refused: false },
            { tag: "@ over the whole selection", kind: "email", text: "ab", s: 0, e: 2, key: "@", max: 32, refused: true },
            { tag: "letter at the start", kind: "email", text: "@b", s: 0, e: 0, key: "a", max: 32, refused: false },
            { tag: "backspace", kind: "email", text: "a", s: 1, e: 1, key: "\b", max: 32, refused: false },
            { tag: "no text", kind: "push", text: "a", s: 1, e: 1, key: "", max: 23, refused: false },
            { tag: "full field", kind: "push", text: "abcdefghijklmnopqrstuvw", s: 23, e: 23, key: "$", max: 23, refused: false }
        ]
    }
    function test_refusesKey(d) {
        compare(Alarm.refusesKey(d.kind, d.text, d.s, d.e, d.key, d.max), d.refused)
    }

    function test_saveText_data() {
        return [
            { tag: "address as typed", kind: "email", text: "a@b", apple: 1, out: "a@b" },
            { tag: "empty address", kind: "email", text: "", apple: 1, out: "" },
            { tag: "push name", kind: "push", text: "Handy", apple: 1, out: "$g$Handy" },
            { tag: "push name on iOS", kind: "push", text: "Handy", apple: 0, out: "$a$Handy" },
            { tag: "empty push name", kind: "push", text: "", apple: 1, out: "$g$" }
        ]
    }
    function test_saveText(d) {
        compare(Alarm.saveText(d.kind, d.text, d.apple), d.out)
    }

    function test_buttons_data() {
        return [
            { tag: "idle", ro: false, busy: false, pressed: false, shown: true, color: "transparent", enabled: true },
            { tag: "pressed", ro: false, busy: false, pressed: true, shown: true, color: "#123456", enabled: true },
            { tag: "busy", ro: false, busy: true, pressed: false, shown: true, color: "grey", enabled: false },
            { tag: "read-only", ro: true, busy: false, pressed: true, shown: true, color: "grey", enabled: false },
            { tag: "hidden on the desktop", ro: false, busy: false, pressed: false, shown: false, color: "transparent", enabled: false }
        ]
    }
    function test_buttons(d) {
        compare(Alarm.buttonColor(d.ro, d.busy, d.pressed, "#123456"), d.color)
        compare(Alarm.buttonEnabled(d.ro, d.busy, d.shown), d.enabled)
    }

    function test_timeoutNotice_data() {
        return [
            { tag: "write unconfirmed", write: true, refresh: false, out: "noConfirmation" },
            { tag: "write unconfirmed during a refresh", write: true, refresh: true, out: "noConfirmation" },
            { tag: "refresh unanswered a whole period", write: false, refresh: true, out: "noAnswer" },
            { tag: "nothing waits", write: false, refresh: false, out: "" }
        ]
    }
    function test_timeoutNotice(d) {
        compare(Alarm.timeoutNotice(d.write, d.refresh), d.out)
    }

    function test_platform() {
        compare(Alarm.mobileOnlyShown(0), false)
        compare(Alarm.mobileOnlyShown(1), true)
        compare(Alarm.pushPrefix(1), "$g$")
        compare(Alarm.pushPrefix(0), "$a$")
    }

    // Every notice has its text in all six languages.
    function test_noticeTexts() {
        var keys = [Alarm.refusalKey("key"), Alarm.refusalKey("refused"), Alarm.refusalKey("noConfirmation"),
                    Alarm.refusalKey("noAnswer"), "str_HistoryKeineEintraege"]
        for (var i = 0; i < keys.length; ++i) {
            var t = AppStyle[keys[i]]
            verify(t !== undefined, keys[i])
            compare(t.length, 6)
            for (var l = 0; l < 6; ++l)
                verify(t[l].length > 0, keys[i] + " " + l)
        }
        compare(Alarm.concernsScreen("email"), true)
        compare(Alarm.concernsScreen("push"), true)
        compare(Alarm.concernsScreen("pin"), false)
    }
}
