import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/shell/ReadoutRules.js" as Rules
import "qrc:/AppStyle.js" as AppStyle

// The rules of the recording and read-out dialogs as tables: the count picker's range
// and the count handed over, the save name's checks and the file address inside the
// chosen folder, what follows the save dialog, and when a progress report is drawn.
TestCase {
    name: "ReadoutRules"

    function test_countRange_data() {
        return [
            { tag: "history", history: true, preset: 100, min: 10, max: 1000, unit: "Seiten" },
            { tag: "sensor data", history: false, preset: 2, min: 2, max: 90, unit: "Days" }
        ]
    }
    function test_countRange(d) {
        var r = Rules.countRange(d.history)
        compare([r.preset, r.min, r.max], [d.preset, d.min, d.max])
        var saved = AppStyle.language
        AppStyle.language = 1
        compare(AppStyle.text(AppStyle[r.unitKey]), d.unit)
        AppStyle.language = saved
        compare(Rules.startSlot(d.history), d.history ? "startReadDeviceHistory" : "startReadDeviceData")
    }

    function test_startCount_data() {
        return [
            { tag: "history 0 pages is raised to 10", value: 0, history: true, count: 10 },
            { tag: "history 9", value: 9, history: true, count: 10 },
            { tag: "history 10", value: 10, history: true, count: 10 },
            { tag: "history 1000", value: 1000, history: true, count: 1000 },
            { tag: "history above the range", value: 1234, history: true, count: 1000 },
            { tag: "days 1 is raised to 2", value: 1, history: false, count: 2 },
            { tag: "days 7", value: 7, history: false, count: 7 },
            { tag: "days 90", value: 90, history: false, count: 90 },
            { tag: "days 91", value: 91, history: false, count: 90 },
            { tag: "not a number", value: "x", history: false, count: 2 }
        ]
    }
    function test_startCount(d) {
        compare(Rules.startCount(d.value, d.history), d.count)
    }

    function test_fileNameRefusal_data() {
        return [
            { tag: "plain", name: "Teich", key: "" },
            { tag: "with suffix", name: "teich-2026.csv", key: "" },
            { tag: "blanks inside", name: "Teich Mai", key: "" },
            { tag: "umlauts", name: "Prüfung", key: "" },
            { tag: "empty", name: "", key: "str_DateiNameLeer" },
            { tag: "blanks only", name: "   ", key: "str_DateiNameLeer" },
            { tag: "slash", name: "a/b", key: "str_DateiNameUngueltig" },
            { tag: "backslash", name: "a\\b", key: "str_DateiNameUngueltig" },
            { tag: "parent", name: "..", key: "str_DateiNameUngueltig" },
            { tag: "parent prefix", name: "..x", key: "str_DateiNameUngueltig" },
            { tag: "dot", name: ".", key: "str_DateiNameUngueltig" },
            { tag: "line feed", name: "a\nb", key: "str_DateiNameUngueltig" },
            { tag: "nul", name: "a\u0000b", key: "str_DateiNameUngueltig" },
            { tag: "delete", name: "a\u007Fb", key: "str_DateiNameUngueltig" },
            { tag: "C1 control", name: "a\u0085b", key: "str_DateiNameUngueltig" }
        ]
    }
    function test_fileNameRefusal(d) {
        compare(Rules.fileNameRefusal(d.name), d.key)
        if (d.key !== "")
            verify(AppStyle[d.key].length === 6)
    }

    function test_csvFileName_data() {
        return [
            { tag: "no suffix", name: "Teich", file: "Teich.csv" },
            { tag: "csv", name: "Teich.csv", file: "Teich.csv" },
            { tag: "other suffix kept", name: "Teich.txt", file: "Teich.txt" },
            { tag: "trailing dot", name: "Teich.", file: "Teich..csv" },
            { tag: "leading dot only", name: ".hidden", file: ".hidden.csv" },
            { tag: "blanks around", name: " Teich ", file: "Teich.csv" }
        ]
    }
    function test_csvFileName(d) {
        compare(Rules.csvFileName(d.name), d.file)
    }

    // The save dialog delivers an address; the name checked is its last part, decoded.
    function test_savedFileUrl_data() {
        return [
            { tag: "plain", url: "file:///home/u/Documents/a.csv", name: "a.csv", csv: "file:///home/u/Documents/a.csv" },
            { tag: "blank as the dialog shows it", url: "file:///d/Teich Mai", name: "Teich Mai", csv: "file:///d/Teich%20Mai.csv" },
            { tag: "blank encoded", url: "file:///d/Mai%201.csv", name: "Mai 1.csv", csv: "file:///d/Mai%201.csv" },
            { tag: "percent sign stays in the name", url: "file:///d/50%25", name: "50%", csv: "file:///d/50%25.csv" },
            { tag: "hash stays in the name", url: "file:///d/a%23b", name: "a#b", csv: "file:///d/a%23b.csv" },
            { tag: "other suffix kept", url: "file:///d/a.txt", name: "a.txt", csv: "file:///d/a.txt" },
            { tag: "broken escape taken as it is", url: "file:///d/a%zz", name: "a%zz", csv: "file:///d/a%25zz.csv" },
            { tag: "no name", url: "file:///d/", name: "", csv: "file:///d/.csv" },
            { tag: "Windows drive", url: "file:///C:/Users/u/Desktop/Teich", name: "Teich", csv: "file:///C:/Users/u/Desktop/Teich.csv" }
        ]
    }
    function test_asFileUrl_data() {
        return [
            { tag: "file address kept", url: "file:///d/Mai%201.csv", out: "file:///d/Mai%201.csv" },
            { tag: "path address", url: "/tmp/x/Teich Mai", out: "file:///tmp/x/Teich Mai" },
            { tag: "path address with encoded characters", url: "/d/a%0Ab%2350%25", out: "file:///d/a%0Ab%2350%25" },
            { tag: "Windows path address", url: "C:/Users/u/Teich 1", out: "file:///C:/Users/u/Teich 1" }
        ]
    }
    function test_asFileUrl(d) {
        compare(Rules.asFileUrl(d.url), d.out)
    }
    // a line feed typed in the built-in dialog reaches the name check as a line feed
    function test_controlCharacterReachesTheCheck() {
        var name = Rules.fileNameOfUrl(Rules.asFileUrl("/d/a%0Ab"))
        compare(name, "a\nb")
        compare(Rules.fileNameRefusal(name), "str_DateiNameUngueltig")
    }

    function test_savedFileUrl(d) {
        compare(Rules.fileNameOfUrl(d.url), d.name)
        compare(Rules.withCsvSuffix(d.url), d.csv)
    }

    // What follows the save dialog: only a new file goes on at once; an existing one is
    // asked about; the recording's file and an unusable place are refused with a text.
    function test_saveStep_data() {
        return [
            { tag: "new file", state: "free", step: "start", key: "" },
            { tag: "existing file", state: "exists", step: "ask", key: "str_ReadoutDateiErsetzen" },
            { tag: "the recording's file", state: "recording", step: "refuse", key: "str_ReadoutAufzeichnungsdatei" },
            { tag: "no file there", state: "invalid", step: "refuse", key: "str_AuslesenAbgelehnt" },
            { tag: "unknown state", state: "", step: "refuse", key: "str_AuslesenAbgelehnt" }
        ]
    }
    function test_saveStep(d) {
        var r = Rules.saveStep(d.state)
        compare(r.step, d.step)
        compare(r.key, d.key)
        if (d.key !== "")
            compare(AppStyle[d.key].length, 6)
    }

    function test_progressDue_data() {
        return [
            { tag: "first report", last: null, percent: 0, now: 0, due: true },
            { tag: "same percent at once", last: { percent: 5, at: 1000 }, percent: 5, now: 1100, due: false },
            { tag: "same percent just before the interval", last: { percent: 5, at: 1000 }, percent: 5, now: 1249, due: false },
            { tag: "same percent after the interval", last: { percent: 5, at: 1000 }, percent: 5, now: 1250, due: true },
            { tag: "new percent at once", last: { percent: 5, at: 1000 }, percent: 6, now: 1001, due: true },
            { tag: "a new read-out from 0", last: { percent: 100, at: 1000 }, percent: 0, now: 1001, due: true },
            { tag: "the end", last: { percent: 100, at: 1000 }, percent: 100, now: 1001, due: true },
            { tag: "the end report", last: { percent: 99, at: 1000 }, percent: 101, now: 1001, due: true }
        ]
    }
    function test_progressDue(d) {
        compare(Rules.progressDue(d.last, d.percent, d.now), d.due)
    }

    function test_refusalTexts_data() {
        return [
            { tag: "no write address", reason: "noWriteAddress", running: false, key: "str_AuslesenKeineDaten" },
            { tag: "file", reason: "file", running: false, key: "str_AuslesenAbgelehnt" },
            { tag: "unwritable", reason: "unwritable", running: false, key: "str_AuslesenAbgelehnt" },
            { tag: "no device", reason: "device", running: false, key: "str_AuslesenNichtGestartet" },
            { tag: "count", reason: "count", running: false, key: "str_AuslesenNichtGestartet" },
            { tag: "file not put in place at the end", reason: "unwritable", running: true, key: "str_AuslesenNichtGespeichert" }
        ]
    }
    function test_refusalTexts(d) {
        compare(Rules.refusalText(d.reason, d.running), d.key)
        compare(AppStyle[d.key].length, 6)
    }

    // A read-out ends on the device's refusal of the PIN, not on a refused page or a
    // silence (those are asked again), and never when none runs; its notice says how far
    // it got.
    function test_endsOnAnswer_data() {
        return [
            { tag: "PIN refused", running: true, answer: OrvaneEnums.DeviceAnswer_PinRefused, ends: true },
            { tag: "PIN refused, no read-out", running: false, answer: OrvaneEnums.DeviceAnswer_PinRefused, ends: false },
            { tag: "page refused", running: true, answer: OrvaneEnums.DeviceAnswer_Refused, ends: false },
            { tag: "no answer", running: true, answer: OrvaneEnums.DeviceAnswer_NoAnswer, ends: false },
            { tag: "answered", running: true, answer: OrvaneEnums.DeviceAnswer_Answered, ends: false },
            { tag: "nothing heard", running: true, answer: OrvaneEnums.DeviceAnswer_Unknown, ends: false }
        ]
    }
    function test_endsOnAnswer(d) {
        compare(Rules.endsOnAnswer(d.running, d.answer), d.ends)
    }

    // What the progress popup says of a read-out that does not move on: a refused page
    // is said as the refusal at once, the silence only once the timer ran out without a
    // report or a refusal, and a report takes either away. Each step starts from the
    // word before it; the popup shows the text of the word.
    function test_stall_data() {
        var A = OrvaneEnums
        return [
            { tag: "a page refused", stall: "", running: true, answer: A.DeviceAnswer_Refused, after: "refused",
              text: "Die Steuerung lehnt das Auslesen ab. Es wird weiter gefragt; „Abbrechen“ beendet das Auslesen." },
            { tag: "refused after a silence", stall: "silent", running: true, answer: A.DeviceAnswer_Refused, after: "refused",
              text: "Die Steuerung lehnt das Auslesen ab. Es wird weiter gefragt; „Abbrechen“ beendet das Auslesen." },
            { tag: "a refusal while none runs says nothing", stall: "", running: false, answer: A.DeviceAnswer_Refused, after: "",
              text: "" },
            { tag: "an answer keeps the refusal", stall: "refused", running: true, answer: A.DeviceAnswer_Answered,
              after: "refused",
              text: "Die Steuerung lehnt das Auslesen ab. Es wird weiter gefragt; „Abbrechen“ beendet das Auslesen." },
            { tag: "no answer waits for the timer", stall: "", running: true, answer: A.DeviceAnswer_NoAnswer, after: "",
              text: "" },
            { tag: "the timer ran out", stall: "", event: "quiet", after: "silent",
              text: "Die Steuerung antwortet nicht. Es wird weiter gefragt; „Abbrechen“ beendet das Auslesen." },
            { tag: "the timer ran out after refusals", stall: "refused", event: "quiet", after: "silent",
              text: "Die Steuerung antwortet nicht. Es wird weiter gefragt; „Abbrechen“ beendet das Auslesen." },
            { tag: "a page read ends the refusal", stall: "refused", event: "progress", after: "", text: "" },
            { tag: "a page read ends the silence", stall: "silent", event: "progress", after: "", text: "" }
        ]
    }
    function test_stall(d) {
        var event = d.event !== undefined ? d.event : Rules.stallEventOfAnswer(d.running, d.answer)
        var after = Rules.stallAfter(d.stall, event)
        compare(after, d.after)
        var key = Rules.stallKey(after)
        compare(key === "" ? "" : AppStyle.text(AppStyle[key], 0), d.text)
        if (key !== "")
            compare(AppStyle[key].length, 6)
    }

    function test_pinEndText() {
        compare(Rules.pinEndText(AppStyle, "37 %", 0),
                "PIN-Fehler: Das Auslesen endete bei 37 %. Was bis dahin gelesen war, steht in der Datei.")
        compare(Rules.pinEndText(AppStyle, "0 %", 1),
                "PIN error: the read-out ended at 0 %. What was read until then is in the file.")
        compare(AppStyle.str_ReadoutPinFehler.length, 6)
    }

    function test_intervalEditor() {
        compare(Rules.intervalEditorMode, OrvaneEnums.RadioButtonSettingsEnum_RecordingTimeTumbler)
        compare(Rules.intervalEditorBackCode, 8)
    }
}
