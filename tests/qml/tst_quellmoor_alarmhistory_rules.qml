import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/quellmoor/QuellmoorAlarmRules.js" as Alarm
import "qrc:/quellmoor/QuellmoorHistoryRules.js" as History

// Table tests of the rules of the filter line's alarm recipients and history screens.
TestCase {
    name: "QuellmoorAlarmHistoryRules"

    function test_rows_data() {
        return [
            { tag: "e-mail 1", row: 0, label: "E-Mail 1", kind: "email", index: 1, hint: "", shown: true },
            { tag: "e-mail 2", row: 1, label: "E-Mail 2", kind: "email", index: 2, hint: "", shown: true },
            { tag: "e-mail 3 with its hint", row: 2, label: "E-Mail 3", kind: "email", index: 3,
              hint: "E-Mail Adresse hier eingeben", shown: true },
            { tag: "push receiver 1", row: 3, label: "Mobile 1", kind: "push", index: 4,
              hint: "Name für Gerät hier eingeben", shown: true },
            { tag: "push receiver 2 keeps its place, hidden", row: 4, label: "Mobile 2", kind: "push", index: 5,
              hint: "Name für Gerät hier eingeben", shown: false }
        ]
    }
    function test_rows(d) {
        compare(Alarm.rows.length, 5)
        var r = Alarm.rows[d.row]
        compare(r.label, d.label)
        compare(r.kind, d.kind)
        compare(r.index, d.index)
        compare(r.shown, d.shown)
        // German is the line's own text; every language has one
        compare(r.hintKey === "" ? "" : AppStyle[r.hintKey][0], d.hint)
        if (r.hintKey !== "")
            for (var l = 0; l < 6; ++l)
                verify(AppStyle[r.hintKey][l].length > 0, r.hintKey + " " + l)
    }

    function test_saveText_data() {
        return [
            { tag: "address as typed", row: 0, text: "a@b.de", apple: 1, out: "a@b.de" },
            { tag: "empty address clears it", row: 2, text: "", apple: 1, out: "" },
            { tag: "push name behind the desktop prefix", row: 3, text: "Heim", apple: 1, out: "$g$Heim" },
            { tag: "push name on Apple's mobile platform", row: 3, text: "Heim", apple: 0, out: "$a$Heim" },
            { tag: "empty push name: the prefix alone", row: 3, text: "", apple: 1, out: "$g$" }
        ]
    }
    function test_saveText(d) {
        compare(Alarm.saveText(Alarm.rows[d.row], d.text, d.apple), d.out)
    }

    // Typing: the e-mail fields take what can still become an address, the push
    // field everything but "$"; no field has a length limit.
    // An address is refused before sending when it is none or longer than the device
    // keeps (32 characters); empty deletes; a push name goes out as typed.
    function test_saveRefusal_data() {
        return [
            { tag: "address", row: 0, text: "teich@example.org", refusal: "" },
            { tag: "empty deletes", row: 1, text: "", refusal: "" },
            { tag: "no @", row: 1, text: "abc", refusal: "notAnAddress" },
            { tag: "ends after @", row: 2, text: "x@", refusal: "notAnAddress" },
            { tag: "no host dot", row: 0, text: "a@b", refusal: "notAnAddress" },
            { tag: "dollar", row: 0, text: "a$b@c.de", refusal: "notAnAddress" },
            // 32 characters: kept whole
            { tag: "32 characters", row: 0, text: "abcdefghijklmnopqrstuvwxyz@ab.de", refusal: "" },
            { tag: "33 characters", row: 0, text: "abcdefghijklmnopqrstuvwxyz1@ab.de", refusal: "tooLong" },
            { tag: "long push name", row: 3, text: "Handy von Marie-Luise im Gartenhaus am Teich", refusal: "" }
        ]
    }
    function test_saveRefusal(d) {
        compare(Alarm.saveRefusal(Alarm.rows[d.row], d.text), d.refusal)
        if (d.row < 3)
            compare(Alarm.addressLimit(Alarm.rows[d.row]), 32)
    }

    function test_refusesKey_data() {
        var longText = "abcdefghijklmnopqrstuvwxyz0123456789@example"
        return [
            { tag: "letter into an empty e-mail field", row: 0, text: "", typed: "a", refused: false },
            { tag: "blank in an address", row: 0, text: "a@b", typed: " ", refused: true },
            { tag: "second at sign", row: 1, text: "a@b", typed: "@", refused: true },
            { tag: "separator at the start", row: 1, text: "", typed: ".", refused: true },
            { tag: "two separators in a row", row: 2, text: "a.", typed: ".", refused: true },
            { tag: "host without a dot may stand", row: 2, text: "a@", typed: "b", refused: false },
            { tag: "an address past 32 characters", row: 0, text: longText, typed: "x", refused: false },
            { tag: "dollar into the push field", row: 3, text: "Ann", typed: "$", refused: true },
            { tag: "blank into the push field", row: 3, text: "Ann", typed: " ", refused: false },
            { tag: "a push name past 23 characters", row: 3, text: longText, typed: "x", refused: false },
            { tag: "a key without text", row: 3, text: "Ann", typed: "", refused: false }
        ]
    }
    function test_refusesKey(d) {
        var n = d.text.length
        compare(Alarm.refusesKey(Alarm.rows[d.row], d.text, n, n, d.typed), d.refused)
    }

    function test_validators() {
        var email = new RegExp("^(?:" + Alarm.validatorPattern(Alarm.rows[0]) + ")$")
        verify(email.test("teich@example.org"))
        verify(!email.test("teich example.org"))
        var push = new RegExp("^(?:" + Alarm.validatorPattern(Alarm.rows[3]) + ")$")
        verify(push.test("Handy Anna"))
        verify(!push.test("Han$dy"))
        compare(Alarm.longestLabel().length, 8)
    }

    function test_notices_data() {
        return [
            { tag: "refused keystroke", what: "key", key: "str_AlarmZeichenNichtErlaubt" },
            { tag: "controller refused the text", what: "refused", key: "str_AlarmNichtGesendet" },
            { tag: "device refused the command", what: "deviceRefused", key: "str_BefehlAbgelehnt" },
            { tag: "dropped, the device did not answer", what: "notDelivered", key: "str_BefehlNichtZugestellt" },
            { tag: "sent, its answer never came", what: "sentUnanswered", key: "str_BefehlUnbestaetigt" },
            { tag: "read after a refresh unanswered", what: "noAnswer", key: "str_AlarmKeineAntwort" },
            { tag: "read after a refresh refused", what: "readRefused", key: "str_AlarmAnfrageAbgelehnt" }
        ]
    }
    function test_notices(d) {
        compare(Alarm.noticeKey(d.what), d.key)
        compare(AppStyle[d.key].length, 6)
    }

    // The fate of one of the screen's own commands as the line of the notice it opens:
    // the command by its row's label or its test button's, then what became of it; a
    // refusal of the saved PIN as the manual control says it (cause "pin", or a filter
    // that refuses its PIN now where the controller gives no cause); a command the
    // user's own step dropped as that step, not as the filter's silence.
    function test_fateLines_data() {
        var pin = "PIN falsch: der Filter lehnt die gespeicherte PIN ab."
        return [
            { tag: "taken", fate: "accepted", command: "row1", line: "" },
            { tag: "e-mail save refused", fate: "refused", cause: "device", command: "row1",
              line: "E-Mail 1: Die Steuerung hat den Befehl abgelehnt." },
            { tag: "test mail refused", fate: "refused", cause: "device", command: "testMail",
              line: "Test Mail: Die Steuerung hat den Befehl abgelehnt." },
            { tag: "test push refused, English", fate: "refused", cause: "device", command: "testMobile", language: 1,
              line: "Test Mobile: The device refused the command." },
            { tag: "push save refused for the PIN", fate: "refused", cause: "pin", command: "row4",
              line: "Mobile 1: " + pin },
            { tag: "PIN cause, English: the line's own words", fate: "refused", cause: "pin", command: "row2", language: 1,
              line: "E-Mail 2: " + pin },
            { tag: "no cause given, the filter refuses its PIN", fate: "refused", pin: true, command: "row3",
              line: "E-Mail 3: " + pin },
            { tag: "the device's refusal while its PIN was refused before", fate: "refused", cause: "device", pin: true,
              command: "row1", line: "E-Mail 1: Die Steuerung hat den Befehl abgelehnt." },
            { tag: "never sent, the device did not answer", fate: "notSent", cause: "device", command: "row2",
              line: "E-Mail 2: Nicht gesendet: die Steuerung antwortet nicht." },
            { tag: "never sent, the user's step", fate: "notSent", cause: "userStep", command: "testMail",
              line: "Test Mail: Nicht gesendet: durch Ihren letzten Schritt verworfen, bevor er an der Reihe war." },
            { tag: "sent, unanswered", fate: "unanswered", cause: "device", command: "row1",
              line: "E-Mail 1: Gesendet, aber nicht bestätigt: die Steuerung antwortet nicht. Der Befehl wurde "
                    + "vielleicht ausgeführt \u2013 bitte den Zustand prüfen, bevor Sie ihn wiederholen." },
            { tag: "a command not named", fate: "refused", cause: "device", command: "",
              line: "Die Steuerung hat den Befehl abgelehnt." },
            { tag: "unknown fate", fate: "later", command: "row1", line: "" }
        ]
    }
    function test_fateLines(d) {
        compare(Alarm.fateLine(d.fate, d.cause, d.pin === true, d.command, d.language === undefined ? 0 : d.language),
                d.line)
    }

    // the new words in every language
    function test_userStepWords() {
        compare(AppStyle.str_BefehlVerworfenSchritt.length, 6)
        for (var l = 0; l < 6; ++l)
            verify(AppStyle.str_BefehlVerworfenSchritt[l].length > 10, "language " + l)
    }

    function test_alarmReadUnanswered_data() {
        return [
            { tag: "nothing asked", waiting: false, job: true, answered: false, out: false },
            { tag: "asked, no job yet", waiting: true, job: false, answered: false, out: false },
            { tag: "asked, job answered", waiting: true, job: true, answered: true, out: false },
            { tag: "asked, job ended unanswered", waiting: true, job: true, answered: false, out: true }
        ]
    }
    function test_alarmReadUnanswered(d) {
        compare(Alarm.readUnanswered(d.waiting, d.job, d.answered), d.out)
    }

    // How the read after a refresh ended without data: refused for the saved PIN when the
    // filter refuses it, refused when the filter refused the read, else unanswered;
    // nothing to say when it was answered or nothing was asked.
    function test_alarmReadEnd_data() {
        return [
            { tag: "nothing asked", waiting: false, job: true, answered: false, refused: true, pin: true, out: "" },
            { tag: "answered", waiting: true, job: true, answered: true, refused: false, pin: false, out: "" },
            { tag: "answered after a refusal", waiting: true, job: true, answered: true, refused: true, pin: false, out: "" },
            { tag: "no answer", waiting: true, job: true, answered: false, refused: false, pin: false, out: "noAnswer" },
            { tag: "refused", waiting: true, job: true, answered: false, refused: true, pin: false, out: "readRefused" },
            { tag: "PIN refused", waiting: true, job: true, answered: false, refused: false, pin: true, out: "pinRefused" },
            { tag: "PIN refused, also refused", waiting: true, job: true, answered: false, refused: true, pin: true,
              out: "pinRefused" }
        ]
    }
    function test_alarmReadEnd(d) {
        compare(Alarm.readEnd(d.waiting, d.job, d.answered, d.refused, d.pin), d.out)
    }

    // Opened after the filter's last read brought no data: the screen says how it ended;
    // the PIN has its own line.
    function test_alarmOpeningNotice_data() {
        return [
            { tag: "answered", pin: false, fault: "", out: "" },
            { tag: "refused", pin: false, fault: "refused", out: "readRefused" },
            { tag: "no answer", pin: false, fault: "noAnswer", out: "noAnswer" },
            { tag: "PIN refused", pin: true, fault: "", out: "" },
            { tag: "PIN refused, no answer before", pin: true, fault: "noAnswer", out: "" }
        ]
    }
    function test_alarmOpeningNotice(d) {
        compare(Alarm.openingNotice(d.pin, d.fault), d.out)
    }

    // The PIN's general line is news once: again only after the filter sent its data, or
    // as the answer to a refresh.
    function test_alarmPinRefusalSaid_data() {
        return [
            { tag: "refused, not said yet", refused: true, waiting: false, said: false, out: "pinRefused" },
            { tag: "refused again at the next read, said already", refused: true, waiting: false, said: true, out: "" },
            { tag: "refused again, the answer to a refresh", refused: true, waiting: true, said: true, out: "pinRefused" },
            { tag: "taken", refused: false, waiting: false, said: false, out: "" },
            { tag: "taken for a moment during a read", refused: false, waiting: false, said: true, out: "" },
            { tag: "taken for a moment during a refresh's read", refused: false, waiting: true, said: true, out: "" }
        ]
    }
    function test_alarmPinRefusalSaid(d) {
        compare(Alarm.pinRefusalSaid(d.refused, d.waiting, d.said), d.out)
    }

    // the words of the read's notices, in the shown language; the PIN's as the manual
    // control says them
    function test_readEndTexts_data() {
        return [
            { tag: "no answer", what: "noAnswer", language: 0, text: "Die Steuerung antwortet nicht.\nBitte Verbindung prüfen." },
            { tag: "refused, English", what: "readRefused", language: 1, text: "The filter refused the request." },
            { tag: "PIN", what: "pinRefused", language: 0, text: "PIN falsch: der Filter lehnt die gespeicherte PIN ab." },
            { tag: "PIN, English", what: "pinRefused", language: 1, text: "PIN falsch: der Filter lehnt die gespeicherte PIN ab." },
            { tag: "too long, its limit", what: "tooLong", language: 0, limit: 32,
              text: "Nicht gesendet:\ndie Steuerung speichert höchstens 32 Zeichen." }
        ]
    }
    function test_readEndTexts(d) {
        compare(Alarm.noticeText(d.what, d.language, d.limit), d.text)
    }

    // the refused read's words, German as the filter's status screen says them
    function test_readRefusedText() {
        compare(AppStyle.str_AlarmAnfrageAbgelehnt[0], "Anfrage vom Filter abgelehnt")
        compare(AppStyle.str_AlarmAnfrageAbgelehnt[1], "The filter refused the request.")
    }

    // The indicator and the notice of the empty list over the screen's life.
    function test_historyIndicator_data() {
        return [
            { tag: "opened, waiting", waiting: true, failed: false, count: 0, running: true, notice: "" },
            { tag: "a read ended without an entry", waiting: true, failed: true, count: 0, running: false,
              notice: "str_HistoryKeineEintraege" },
            { tag: "entries came", waiting: false, failed: false, count: 12, running: false, notice: "" },
            { tag: "a later read failed, rows kept", waiting: false, failed: true, count: 12, running: false,
              notice: "" }
        ]
    }
    function test_historyIndicator(d) {
        compare(History.indicatorRunning(d.waiting, d.failed), d.running)
        compare(History.noticeKey(d.count, d.failed), d.notice)
        compare(History.readUnanswered(true, false), true)
        compare(History.readUnanswered(true, true), false)
        compare(History.readUnanswered(false, false), false)
    }

    function test_sizes_data() {
        return [
            { tag: "the shell's content area", area: 520, band: 65, list: 455, text: 26, note: 14 },
            { tag: "half the window", area: 400, band: 50, list: 350, text: 20, note: 12 },
            { tag: "no area", area: 0, band: 0, list: 0, text: 1, note: 12 }
        ]
    }
    function test_sizes(d) {
        compare(History.logoBandHeight(d.area), d.band)
        compare(History.listHeight(d.area), d.list)
        compare(Alarm.logoBandHeight(d.area), d.band)
        compare(Alarm.textPixelSize(d.area), d.text)
        // the line that says why a character was not taken stays readable
        compare(Alarm.notePixelSize(d.area), d.note)
    }
    // A write of a recipient row the filter did not take puts the rows back to what it
    // holds; a test message's fate and a row taken leave them.
    function test_putsRowsBack_data() {
        return [
            { tag: "row refused", fate: "refused", command: "row1", out: true },
            { tag: "row unanswered", fate: "unanswered", command: "row2", out: true },
            { tag: "row not sent", fate: "notSent", command: "row4", out: true },
            { tag: "row taken", fate: "accepted", command: "row1", out: false },
            { tag: "test mail refused", fate: "refused", command: "testMail", out: false },
            { tag: "test push unanswered", fate: "unanswered", command: "testMobile", out: false }
        ]
    }
    function test_putsRowsBack(d) {
        compare(Alarm.putsRowsBack(d.fate, d.command), d.out)
    }
}
