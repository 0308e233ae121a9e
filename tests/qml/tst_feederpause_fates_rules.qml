import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/editors/FeederPauseFates.js" as Fates

// The device window's feeder pause: which word for which fates of its pauses.
TestCase {
    name: "FeederPauseFatesRules"

    // `fates`: the fate of each pause in the order queued (ids 8 and 9), on outputs 2 and
    // 4 (slots 1 and 3), "" while it waits; the text in German, the failure code.
    function test_fates_data() {
        return [
            { tag: "both confirmed", fates: ["accepted", "accepted"], settled: true, ok: true,
              text: "Pausiert: Ausgang 2, Ausgang 4" },
            { tag: "the second refused", fates: ["accepted", "refused"], settled: true, ok: false,
              text: "Pausiert: Ausgang 2\nAbgelehnt: Ausgang 4", code: "deviceRefused" },
            { tag: "the first refused, the second confirmed", fates: ["refused", "accepted"], settled: true, ok: false,
              text: "Pausiert: Ausgang 4\nAbgelehnt: Ausgang 2", code: "deviceRefused" },
            { tag: "the first unanswered, the second not sent", fates: ["unanswered", "notSent"], settled: true,
              ok: false, text: "Gesendet, aber nicht bestätigt: Ausgang 2\nNicht gesendet: Ausgang 4",
              code: "sentUnanswered" },
            { tag: "both not sent", fates: ["notSent", "notSent"], settled: true, ok: false,
              text: "Nicht gesendet: Ausgang 2, Ausgang 4", code: "notAnswered" },
            { tag: "the second still waits", fates: ["accepted", ""], settled: false, ok: false },
            { tag: "the first still waits", fates: ["", "refused"], settled: false, ok: false }
        ]
    }

    function test_fates(data) {
        var pauses = Fates.queued(7, 9)
        compare(pauses.length, 2)
        verify(Fates.owns(pauses, 8) && Fates.owns(pauses, 9) && !Fates.owns(pauses, 7) && !Fates.owns(pauses, 10))
        var slots = [1, 3]
        for (var i = 0; i < data.fates.length; ++i)
            if (data.fates[i] !== "")
                pauses = Fates.withFate(pauses, 8 + i, slots[i], data.fates[i])
        compare(Fates.settled(pauses), data.settled)
        compare(Fates.allConfirmed(pauses), data.ok)
        if (data.text !== undefined)
            compare(Fates.text(pauses, AppStyle, 0), data.text)
        if (data.code !== undefined)
            compare(Fates.failureCode(pauses), data.code)
    }

    function test_nothingSentIsNoSuccess() {
        compare(Fates.settled([]), false)
        compare(Fates.allConfirmed([]), false)
    }

    // A fate for an output that no longer waits, or is none of the pauses, changes nothing.
    function test_fateOnce() {
        var pauses = Fates.withFate(Fates.queued(0, 1), 1, 1, "refused")
        compare(Fates.withFate(pauses, 1, 1, "accepted")[0].fate, "refused")
        compare(JSON.stringify(Fates.withFate(pauses, 5, 1, "accepted")), JSON.stringify(pauses))
    }

    function test_everyLanguage() {
        var pauses = [{ id: 1, slot: 0, fate: "accepted" }, { id: 2, slot: 2, fate: "refused" },
                      { id: 3, slot: 4, fate: "unanswered" }, { id: 4, slot: 8, fate: "notSent" }]
        for (var language = 0; language < 6; ++language) {
            var lines = Fates.text(pauses, AppStyle, language).split("\n")
            compare(lines.length, 4, "language " + language)
            verify(lines[0].indexOf(" 1") >= 0 && lines[1].indexOf(" 3") >= 0 && lines[2].indexOf(" 5") >= 0
                   && lines[3].indexOf(" 9") >= 0, lines.join(" / "))
            verify(lines.join("").indexOf("%") < 0, lines.join(" / "))
        }
    }
}
