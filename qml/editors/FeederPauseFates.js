.pragma library
// What the device window's feeder pause says once every pause it sent has its fate. The
// pause goes to each feeder output of the shown device as a command of its own; the
// controller tells the fate of each (commandFate): "accepted", "refused", "unanswered"
// (written, no answer came) or "notSent" (dropped before it was written).
//
// `pauses` is the list of the screen's own pauses in the order queued, each
// { id (the controller's command id), slot (0..8; -1 until its fate tells it), fate }
// with fate "" while it still waits.

// The pauses with the ids in (before, after], all waiting.
function queued(before, after) {
    var out = []
    for (var id = Number(before) + 1; id <= Number(after); ++id)
        out.push({ id: id, slot: -1, fate: "" })
    return out
}

// Whether `id` is one of the pauses.
function owns(pauses, id) {
    for (var i = 0; i < pauses.length; ++i)
        if (pauses[i].id === Number(id))
            return true
    return false
}

var fateKeys = [
    ["accepted", "str_FeederPausePausiert"],
    ["refused", "str_FeederPauseAbgelehnt"],
    ["unanswered", "str_FeederPauseUnbestaetigt"],
    ["notSent", "str_FeederPauseNichtGesendet"]
]

// Every pause has its fate.
function settled(pauses) {
    for (var i = 0; i < pauses.length; ++i)
        if (pauses[i].fate === "" || pauses[i].fate === undefined)
            return false
    return pauses.length > 0
}

// The save succeeded: every pause was sent and confirmed.
function allConfirmed(pauses) {
    if (!settled(pauses))
        return false
    for (var i = 0; i < pauses.length; ++i)
        if (pauses[i].fate !== "accepted")
            return false
    return true
}

// `pauses` with the pause `id`, if it still waits, set to `fate` on output `slot` (a new
// list; an id that is none of them or no longer waits leaves it as it was).
function withFate(pauses, id, slot, fate) {
    var out = []
    for (var i = 0; i < pauses.length; ++i) {
        var p = { id: pauses[i].id, slot: pauses[i].slot, fate: pauses[i].fate }
        if (p.id === Number(id) && p.fate === "") {
            p.slot = Number(slot)
            p.fate = String(fate)
        }
        out.push(p)
    }
    return out
}

// The failure code of a settled, not wholly confirmed save, for what the screen does
// next: "deviceRefused" when the device refused one (it has answered: read it at once),
// else "sentUnanswered" when one went out unanswered, else "notAnswered".
function failureCode(pauses) {
    var code = "notAnswered"
    for (var i = 0; i < pauses.length; ++i) {
        if (pauses[i].fate === "refused")
            return "deviceRefused"
        if (pauses[i].fate === "unanswered")
            code = "sentUnanswered"
    }
    return code
}

// One line per fate that occurred, in the order paused, refused, unanswered, not sent,
// each naming its outputs as the screens show them ("Ausgang 2, Ausgang 6").
function text(pauses, style, language) {
    var lines = []
    for (var k = 0; k < fateKeys.length; ++k) {
        var outputs = []
        for (var i = 0; i < pauses.length; ++i)
            if (pauses[i].fate === fateKeys[k][0])
                outputs.push(style.str_Ausgang[language] + " " + String(pauses[i].slot + 1))
        if (outputs.length > 0)
            lines.push(style[fateKeys[k][1]][language].replace("%1", outputs.join(", ")))
    }
    return lines.join("\n")
}
