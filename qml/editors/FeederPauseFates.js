.pragma library
.import "../shell/CommandIds.js" as CommandIds
// What the device window's feeder pause says once every pause it sent has its fate. The
// pause goes to each feeder output of the shown device as a command of its own; the
// shell's keeper (CommandFates) holds their ids and hands the editor the fate of each
// (commandFate): "accepted", "refused", "unanswered" (written, no answer came) or
// "notSent" (dropped before it was written; its "cause" tells whether the device did
// not answer or the user's own step dropped it).
//
// `pauses` is the list of the fates taken so far, in the order they came, each
// { slot (0..8), fate, cause }; `expected` is how many pauses the save queued.

// `pauses` with one more fate (a new list).
function taken(pauses, slot, fate, cause) {
    return pauses.concat([{ slot: Number(slot), fate: String(fate),
                            cause: cause === undefined || cause === null ? "" : String(cause) }])
}

// Every pause of the save has its fate.
function settled(pauses, expected) {
    return Number(expected) > 0 && pauses.length >= Number(expected)
}

// The save succeeded: every pause was sent and confirmed.
function allConfirmed(pauses, expected) {
    if (!settled(pauses, expected))
        return false
    for (var i = 0; i < pauses.length; ++i)
        if (pauses[i].fate !== "accepted")
            return false
    return true
}

// The refusal code (RefusalTexts.js) of a settled, not wholly confirmed save, for what
// the screen does next: "deviceRefused" when the device refused one (it has answered),
// else "sentUnanswered" when one went out unanswered, else "notDelivered" when one was
// dropped because the device did not answer, else "notSentByStep".
function failureCode(pauses) {
    var order = ["deviceRefused", "pinRefused", "sentUnanswered", "notDelivered", "notSentByStep"]
    var best = order.length
    for (var i = 0; i < pauses.length; ++i) {
        var at = order.indexOf(CommandIds.refusalCode(pauses[i].fate, pauses[i].cause))
        if (at >= 0 && at < best)
            best = at
    }
    return best < order.length ? order[best] : ""
}

// The kinds of line, in the order shown: [fate, cause rule, text key]; a dropped pause
// says whether the device or the user's own step dropped it.
var lineKinds = [
    ["accepted", "", "str_FeederPausePausiert"],
    ["refused", "", "str_FeederPauseAbgelehnt"],
    ["unanswered", "", "str_FeederPauseUnbestaetigt"],
    ["notSent", "device", "str_FeederPauseNichtGesendet"],
    ["notSent", "step", "str_BefehlVerworfenSchritt"]
]

function lineKindOf(p) {
    if (p.fate !== "notSent")
        return p.fate
    return CommandIds.refusalCode(p.fate, p.cause) === "notSentByStep" ? "notSent/step" : "notSent/device"
}

// One line per fate that occurred, in the order paused, refused, unanswered, not sent
// (the device did not answer), not sent (the user's step), each naming its outputs as
// the screens show them ("Ausgang 2, Ausgang 6").
function text(pauses, style, language) {
    var lines = []
    for (var k = 0; k < lineKinds.length; ++k) {
        var kind = lineKinds[k][0] + (lineKinds[k][1] === "" ? "" : "/" + lineKinds[k][1])
        var outputs = []
        for (var i = 0; i < pauses.length; ++i)
            if (lineKindOf(pauses[i]) === kind)
                outputs.push(style.text(style.str_Ausgang, language) + " " + String(pauses[i].slot + 1))
        if (outputs.length === 0)
            continue
        var words = style.text(style[lineKinds[k][2]], language)
        lines.push(words.indexOf("%1") >= 0 ? words.replace("%1", outputs.join(", "))
                                            : outputs.join(", ") + ": " + words)
    }
    return lines.join("\n")
}

// `unshown` (each { fate, command, at }) with the fate `fate` of `command` if the
// device did not take it, not shown yet (`at` null).
function keptUntilShown(unshown, fate, command) {
    if (CommandIds.refusalCode(fate) === "")
        return unshown
    return unshown.concat([{ fate: fate, command: String(command), at: null }])
}

// `unshown` with every fate not shown yet shown at `now` (the editor says the save's end).
function shownAt(unshown, now) {
    return unshown.map(function (u) {
        return { fate: u.fate, command: u.command, at: u.at === null ? Number(now) : u.at }
    })
}
