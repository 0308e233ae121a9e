import QtQuick
import QtTest
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/editors/FeederPauseFates.js" as Fates
import "qrc:/shell/GlanceRules.js" as Glance

// The device window's feeder pause: which word for which fates of its pauses.
TestCase {
    name: "FeederPauseFatesRules"

    // `fates`: the fate of each pause in the order they came, of the two queued, on
    // outputs 2 and 4 (slots 1 and 3), "" while it waits (the shell's keeper hands the
    // save its own fates, each once); the text in German, the failure code.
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
              text: "Nicht gesendet: Ausgang 2, Ausgang 4", code: "notDelivered" },
            // dropped by the user's own step: said as such, not as the device's silence
            { tag: "both dropped by the user's step", fates: ["notSent", "notSent"], cause: "userStep",
              settled: true, ok: false,
              text: "Ausgang 2, Ausgang 4: Nicht gesendet: durch Ihren letzten Schritt verworfen, bevor er an der Reihe war.", code: "notSentByStep" },
            { tag: "the second still waits", fates: ["accepted", ""], settled: false, ok: false },
            { tag: "the first still waits", fates: ["", "refused"], settled: false, ok: false }
        ]
    }

    function test_fates(data) {
        var pauses = []
        var slots = [1, 3]
        for (var i = 0; i < data.fates.length; ++i)
            if (data.fates[i] !== "")
                pauses = Fates.taken(pauses, slots[i], data.fates[i], data.cause === undefined ? "device" : data.cause)
        compare(Fates.settled(pauses, 2), data.settled)
        compare(Fates.allConfirmed(pauses, 2), data.ok)
        if (data.text !== undefined)
            compare(Fates.text(pauses, AppStyle, 0), data.text)
        if (data.code !== undefined)
            compare(Fates.failureCode(pauses), data.code)
    }

    function test_nothingSentIsNoSuccess() {
        compare(Fates.settled([], 0), false)
        compare(Fates.allConfirmed([], 0), false)
    }

    function test_everyLanguage() {
        var pauses = [{ slot: 0, fate: "accepted", cause: "" }, { slot: 2, fate: "refused", cause: "device" },
                      { slot: 4, fate: "unanswered", cause: "device" }, { slot: 8, fate: "notSent", cause: "device" }]
        for (var language = 0; language < 6; ++language) {
            var lines = Fates.text(pauses, AppStyle, language).split("\n")
            compare(lines.length, 4, "language " + language)
            verify(lines[0].indexOf(" 1") >= 0 && lines[1].indexOf(" 3") >= 0 && lines[2].indexOf(" 5") >= 0
                   && lines[3].indexOf(" 9") >= 0, lines.join(" / "))
            verify(lines.join("").indexOf("%") < 0, lines.join(" / "))
        }
    }

    // What of a save the editor took the shell says once it was left at `leftAt`: the fates
    // the device did not take, those the editor never showed, or showed (at `shownAt`, -1
    // never) for less than a glance (2 s) before.
    function test_unreadOnLeaving_data() {
        return [
            { tag: "accepted: kept for nothing", fates: ["accepted", "accepted"], shownAt: 1000, leftAt: 1100, said: [] },
            { tag: "a refusal not shown yet", fates: ["refused"], shownAt: -1, leftAt: 9000, said: ["refused"] },
            { tag: "shown 0.3 s", fates: ["accepted", "refused"], shownAt: 1000, leftAt: 1300, said: ["refused"] },
            { tag: "shown just under 2 s", fates: ["refused", "unanswered"], shownAt: 1000, leftAt: 2999,
              said: ["refused", "unanswered"] },
            { tag: "shown 2 s: read", fates: ["refused", "notSent"], shownAt: 1000, leftAt: 3000, said: [] },
            { tag: "shown 5 s: read", fates: ["unanswered"], shownAt: 1000, leftAt: 6000, said: [] }
        ]
    }
    function test_unreadOnLeaving(data) {
        var unshown = []
        for (var i = 0; i < data.fates.length; ++i)
            unshown = Fates.keptUntilShown(unshown, { id: i, slot: 2 * i + 1, fate: data.fates[i] }, "save")
        if (data.shownAt >= 0)
            unshown = Fates.shownAt(unshown, data.shownAt)
        var said = Glance.unreadOnLeaving(unshown, data.leftAt)
        compare(said.map(function (u) { return u.fate.fate }), data.said)
        said.forEach(function (u) { compare(u.command, "save") })
    }
}
