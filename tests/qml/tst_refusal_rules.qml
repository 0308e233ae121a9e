import QtQuick
import QtTest
import "qrc:/shell/RefusalTexts.js" as Refusals
import "qrc:/AppStyle.js" as AppStyle

// The one table from a refusal or undelivered-command code to the words a screen shows:
// every code the controller and the screens use has a text in all six languages, none
// of them the code itself, and an unknown code still reads as a refusal.
TestCase {
    name: "RefusalRules"

    // code -> the English words (written out here from what each code means)
    function test_codeToText_data() {
        return [
            { tag: "device refused", code: "deviceRefused", en: "The device refused the command." },
            { tag: "PIN refused", code: "pinRefused", en: "Pin Error" },
            // a read the device refused: a request, not a command
            { tag: "read refused", code: "readRefused", en: "The device refused the request." },
            { tag: "not delivered", code: "notDelivered", en: "Not sent: the device does not answer." },
            // dropped by the user's own step: the device is not blamed
            { tag: "not sent, the user's step", code: "notSentByStep",
              en: "Not sent: dropped by your last step before its turn came." },
            // the run's word for a pause written without an answer is no code of this table
            { tag: "the run's word", code: "notAnswered", en: "Not sent: the input was refused." },
            // written to the device, its answer never came: it may have been carried out
            { tag: "sent, unanswered", code: "sentUnanswered",
              en: "Sent, but not confirmed: the device does not answer. The command may have been carried out – please check the state before repeating it." },
            { tag: "no confirmation", code: "noConfirmation", en: "Not saved: the device did not confirm." },
            { tag: "characters", code: "invalidCharacters", en: "Letters, digits and blanks only." },
            { tag: "too long", code: "tooLong", en: "The text is too long." },
            { tag: "range", code: "outOfRange", en: "Not sent: the value is outside the allowed range." },
            { tag: "number", code: "notANumber", en: "Not sent: the value is not a number." },
            { tag: "incomplete", code: "incomplete", en: "Not sent: the entry is incomplete." },
            { tag: "too large", code: "tooLarge", en: "Refused: the file is too large." },
            { tag: "unreadable", code: "unreadable", en: "Refused: the file cannot be read." },
            { tag: "unwritable", code: "unwritable", en: "The file cannot be written." },
            { tag: "unknown code", code: "somethingNew", en: "Not sent: the input was refused." },
            { tag: "empty code", code: "", en: "Not sent: the input was refused." }
        ]
    }
    function test_codeToText(d) {
        compare(Refusals.text(d.code, 1), d.en)
        for (var l = 0; l < AppStyle.languageCount; ++l) {
            var t = Refusals.text(d.code, l)
            verify(t.length > 0, d.code + " in language " + l)
            verify(t !== d.code, d.code + " shown as it stands in language " + l)
            // a code of two words ("notAnswered") never shows inside the words
            if (/[A-Z]/.test(d.code))
                verify(t.indexOf(d.code) < 0, d.code + " shown inside the words in language " + l)
        }
    }

    // The words follow the current language when none is named.
    function test_currentLanguage() {
        var saved = AppStyle.language
        AppStyle.language = 0
        compare(Refusals.text("notDelivered"), "Nicht gesendet: die Steuerung antwortet nicht.")
        compare(Refusals.text("deviceRefused"), "Die Steuerung hat den Befehl abgelehnt.")
        compare(Refusals.text("sentUnanswered"), "Gesendet, aber nicht bestätigt: die Steuerung antwortet nicht. Der Befehl wurde vielleicht ausgeführt – bitte den Zustand prüfen, bevor Sie ihn wiederholen.")
        AppStyle.language = saved
    }

    // Each fate code has words of its own in every language: a command the user's step
    // dropped, one its device did not take before it went out and one written without an
    // answer never read alike; every fate code is known as one.
    function test_fateCodesApart() {
        var codes = ["deviceRefused", "pinRefused", "notDelivered", "notSentByStep", "sentUnanswered"]
        for (var l = 0; l < AppStyle.languageCount; ++l) {
            var seen = {}
            for (var i = 0; i < codes.length; ++i) {
                verify(Refusals.isFateCode(codes[i]), codes[i])
                var t = Refusals.text(codes[i], l)
                verify(seen[t] === undefined, codes[i] + " reads as " + seen[t] + " in language " + l)
                seen[t] = codes[i]
            }
        }
        verify(!Refusals.isFateCode("notAnswered"))
        verify(!Refusals.isFateCode("tooLong"))
    }
}
