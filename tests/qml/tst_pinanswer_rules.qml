import QtQuick
import QtTest
import "qrc:/shell/PinAnswerRules.js" as Pin
import "qrc:/settings/HistoryRules.js" as History
import "qrc:/quellmoor/QuellmoorHistoryRules.js" as FilterHistory
import "qrc:/quellmoor/QuellmoorShellRules.js" as FilterShell

// The device's refusal of its saved PIN on the screens that wait for its data: what
// their lines say, in both shells.
TestCase {
    name: "PinAnswerRules"

    readonly property string filterPinLine: "PIN falsch: der Filter lehnt die gespeicherte PIN ab."

    // the line a settings list keeps for its wait: the PIN before a wait that ran out
    function test_waitLineKey_data() {
        return [
            { tag: "answered", pin: false, noAnswer: false, out: "" },
            { tag: "no answer", pin: false, noAnswer: true, out: "str_SteuerungAntwortetNicht" },
            { tag: "PIN refused", pin: true, noAnswer: false, out: "str_PinFehler" },
            { tag: "both", pin: true, noAnswer: true, out: "str_PinFehler" }
        ]
    }
    function test_waitLineKey(d) {
        compare(Pin.waitLineKey(d.pin, d.noAnswer), d.out)
    }

    // the default shell's history page: the PIN on an empty page, never "no events"
    function test_historyEmptyNotice_data() {
        return [
            { tag: "first reading", count: 0, repeated: false, pin: false, out: "" },
            { tag: "asked again, empty", count: 0, repeated: true, pin: false, out: "str_HistoryKeineEintraege" },
            { tag: "PIN refused", count: 0, repeated: false, pin: true, out: "str_PinFehler" },
            { tag: "PIN refused, asked again", count: 0, repeated: true, pin: true, out: "str_PinFehler" },
            { tag: "events shown", count: 3, repeated: true, pin: true, out: "" }
        ]
    }
    function test_historyEmptyNotice(d) {
        compare(History.emptyNotice(d.count, d.repeated, d.pin), d.out)
    }

    // the filter line's history: the indicator stops on the refusal, the empty page
    // names the PIN
    function test_filterHistory_data() {
        return [
            { tag: "waiting", count: 0, waiting: true, failed: false, pin: false, running: true, text: "" },
            { tag: "read failed", count: 0, waiting: true, failed: true, pin: false, running: false, text: "key:str_HistoryKeineEintraege" },
            { tag: "PIN refused", count: 0, waiting: true, failed: false, pin: true, running: false, text: filterPinLine },
            { tag: "PIN refused, read failed", count: 0, waiting: true, failed: true, pin: true, running: false, text: filterPinLine },
            { tag: "entries shown", count: 2, waiting: false, failed: false, pin: true, running: false, text: "" }
        ]
    }
    function test_filterHistory(d) {
        compare(FilterHistory.indicatorRunning(d.waiting, d.failed, d.pin), d.running)
        compare(FilterHistory.noticeText(d.count, d.failed, d.pin, function (key) { return "key:" + key }), d.text)
    }

    // the filter's details: the PIN in the red row, else how the last read ended
    function test_detailsNotice_data() {
        return [
            { tag: "answered", pin: false, fault: "", out: "" },
            { tag: "PIN refused", pin: true, fault: "", out: filterPinLine },
            { tag: "PIN refused after no answer", pin: true, fault: "noAnswer", out: filterPinLine },
            { tag: "no answer", pin: false, fault: "noAnswer", out: "Keine Antwort vom Filter" }
        ]
    }
    function test_detailsNotice(d) {
        compare(FilterShell.detailsNotice(d.pin, d.fault), d.out)
    }
}
