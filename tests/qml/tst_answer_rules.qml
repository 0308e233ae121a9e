import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/shell/AnswerRules.js" as Answers
import "qrc:/overview/DeviceWindowRules.js" as DeviceWindow

// A device's last answer as the screens of both shells take it: what each kind says
// (and which notice of the device window), which end a wait, which end a PIN refusal. The texts are the German ones, written out.
TestCase {
    name: "AnswerRules"

    function test_kinds_data() {
        return [
            { tag: "nothing heard", answer: OrvaneEnums.DeviceAnswer_Unknown, text: "", filterText: "",
              endsWait: false, pinTaken: false, deviceWindow: "" },
            { tag: "answered", answer: OrvaneEnums.DeviceAnswer_Answered, text: "", filterText: "",
              endsWait: false, pinTaken: true, deviceWindow: "" },
            { tag: "PIN refused", answer: OrvaneEnums.DeviceAnswer_PinRefused, text: "PIN-Fehler",
              filterText: "PIN-Fehler", endsWait: true, pinTaken: false, deviceWindow: "pinError" },
            { tag: "read refused", answer: OrvaneEnums.DeviceAnswer_Refused,
              text: "Die Steuerung hat die Anfrage abgelehnt.", filterText: "Anfrage vom Filter abgelehnt",
              endsWait: true, pinTaken: true, deviceWindow: "readRefused" },
            { tag: "no answer", answer: OrvaneEnums.DeviceAnswer_NoAnswer,
              text: "Die Steuerung antwortet nicht. Bitte aktualisieren.",
              filterText: "Die Steuerung antwortet nicht. Bitte aktualisieren.", endsWait: true, pinTaken: false,
              deviceWindow: "connectingFailed" },
            { tag: "a number no kind has", answer: 9, text: "", filterText: "", endsWait: false, pinTaken: false,
              deviceWindow: "" }
        ]
    }
    function test_kinds(d) {
        compare(Answers.text(d.answer, false, 0), d.text)
        compare(Answers.text(d.answer, true, 0), d.filterText)
        compare(Answers.endsWait(d.answer), d.endsWait)
        compare(Answers.pinTaken(d.answer), d.pinTaken)
        compare(Answers.pinRefused(d.answer), d.answer === OrvaneEnums.DeviceAnswer_PinRefused)
        // the device window's notice for it (its own word for no answer)
        compare(DeviceWindow.answerNotice(d.answer), d.deviceWindow)
        // a text in every language
        for (var language = 0; language < 6; ++language)
            compare(Answers.text(d.answer, false, language) !== "", d.text !== "", "language " + language)
    }

    // The device window's notice: an answer other than a PIN refusal takes back its PIN
    // error or refused read, and nothing else.
    function test_deviceWindowNotice_data() {
        return [
            { tag: "PIN error goes", before: { command: "", contact: "pinError" }, after: { command: "", contact: "" } },
            { tag: "a refused read goes", before: { command: "", contact: "readRefused" },
              after: { command: "", contact: "" } },
            { tag: "a command's part stays", before: { command: "refused", contact: "pinError" },
              after: { command: "refused", contact: "" } },
            { tag: "a failed connection stays", before: { command: "", contact: "connectingFailed" },
              after: { command: "", contact: "connectingFailed" } }
        ]
    }
    function test_deviceWindowNotice(d) {
        compare(DeviceWindow.noticeAfter(d.before, "answered", 0), d.after)
    }
}
