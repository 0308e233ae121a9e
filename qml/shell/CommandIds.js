.pragma library
.import "RefusalTexts.js" as Refusals
.import "../AppStyle.js" as AppStyle

// The commands the user's taps queued, known by the ids the controller gave them: the
// caller notes orvaneLib.lastCommandId() before the call that queues them and owns the
// ids up to lastCommandId() after it. A command fate (orvaneLib.commandFate) concerns
// its owner only when its id is one of them; every other fate is another screen's, or
// a command the user never gave.
//
// Each id keeps { command: the screen's name of the command, owner: the key of the
// screen that queued it ("" when not told), screen: that screen's file name }.

// `owned` with the ids in (before, after] added, each named `command`, of the screen
// `owner` (its key) shown from the file `screen`.
function own(owned, before, after, command, owner, screen) {
    var out = {}
    for (var key in owned)
        out[key] = owned[key]
    for (var id = Number(before) + 1; id <= Number(after); ++id)
        out[String(id)] = { command: String(command), owner: owner === undefined ? "" : String(owner),
                            screen: screen === undefined ? "" : String(screen) }
    return out
}

// Whether the command `id` is one of `owned`.
function owns(owned, id) {
    return Object.prototype.hasOwnProperty.call(owned, String(Number(id)))
}

// The screen's name of the command `id` ("" when it is not owned).
function nameOf(owned, id) {
    return owns(owned, id) ? owned[String(Number(id))].command : ""
}

// The key of the screen that queued the command `id` ("" when it is not owned).
function ownerOf(owned, id) {
    return owns(owned, id) ? owned[String(Number(id))].owner : ""
}

// The file name of the screen that queued the command `id` ("" when it is not owned).
function screenOf(owned, id) {
    return owns(owned, id) ? owned[String(Number(id))].screen : ""
}

// `owned` without the command `id` (its fate is known: it is done with).
function release(owned, id) {
    var out = {}
    var gone = String(Number(id))
    for (var key in owned)
        if (key !== gone)
            out[key] = owned[key]
    return out
}

// `owned` without the commands of the screen `owner`.
function releaseOwner(owned, owner) {
    var out = {}
    for (var key in owned)
        if (owned[key].owner !== String(owner))
            out[key] = owned[key]
    return out
}

// Whether any command of `owned` named `command` still waits for its fate (of the
// screen `owner` only, when given).
function waiting(owned, command, owner) {
    for (var key in owned)
        if (owned[key].command === String(command) && (owner === undefined || owned[key].owner === String(owner)))
            return true
    return false
}

// The ids of the commands of the screen `owner` still waiting for their fates.
function idsOf(owned, owner) {
    var ids = []
    for (var key in owned)
        if (owned[key].owner === String(owner))
            ids.push(Number(key))
    return ids
}

// Whether the screen `owner` still has a command waiting for its fate.
function ownsAny(owned, owner) {
    for (var key in owned)
        if (owned[key].owner === String(owner))
            return true
    return false
}

// Who tells the user the fate `fateWord` (commandFate's "fate") of the command `id`:
// "" nobody (not a command the user gave, or one the device took while its screen was
// no longer shown), "screen" the screen that queued it (it is still shown and says it
// as it always did), "shell" the shell, once, in its notice (the screen was left).
function route(owned, id, screenShown, fateWord) {
    if (!owns(owned, id))
        return ""
    if (screenShown === true)
        return "screen"
    return String(fateWord) === "accepted" ? "" : "shell"
}

// The refusal code (RefusalTexts.js) of a fate the device did not take, "" for a
// command it took. `fate` is commandFate's map (its "fate" and "cause") or its "fate"
// word alone, with `cause` beside it: "refused" is "deviceRefused" ("pinRefused" when
// the device refused the PIN), "unanswered" is "sentUnanswered" (it went out, its answer
// never came), "notSent" is "notSentByStep" when the user's own step dropped it (cause
// "userStep" or "removed") and "notDelivered" when its device did not answer before it
// went out.
function refusalCode(fate, cause) {
    var word = fate
    var why = cause
    if (fate !== null && typeof fate === "object") {
        word = fate.fate
        why = fate.cause
    }
    word = String(word)
    why = why === undefined || why === null ? "" : String(why)
    if (word === "refused")
        return why === "pin" ? "pinRefused" : "deviceRefused"
    if (word === "unanswered")
        return "sentUnanswered"
    if (word === "notSent")
        return why === "userStep" || why === "removed" ? "notSentByStep" : "notDelivered"
    return ""
}

// The text table key of what became of a command the device did not take ("" for one
// it took); arguments as refusalCode's.
function refusalKey(fate, cause) {
    var code = refusalCode(fate, cause)
    return code === "" ? "" : Refusals.key(code)
}

// The output or sensor slot a fate names, as the screens show it ("Ausgang 2",
// "Sensor 3"), "" when it names none: the fate of a per-slot action carries the slot
// (0 based); `command` is the screen's name of the command, "sensor" for a sensor's.
function slotText(fate, command, language) {
    var slot = Number(fate.slot)
    if (fate.slot === undefined || !isFinite(slot) || slot < 0 || slot > 8)
        return ""
    var table = String(command) === "sensor" ? AppStyle.str_Sensor : AppStyle.str_Ausgang
    return AppStyle.text(table, language) + " " + String(slot + 1)
}

// The default shell's notice of a fate whose screen was left: the device's name (and
// the output the command was for), then what became of the command, in `language`
// ("" for a command the device took). `command` as for slotText.
function shellText(fate, language, command) {
    var code = refusalCode(fate)
    if (code === "")
        return ""
    var name = String(fate.deviceName === undefined ? "" : fate.deviceName)
    var slot = slotText(fate, command, language)
    var head = slot === "" ? name : (name === "" ? slot : name + ", " + slot)
    var word = Refusals.text(code, language)
    return head === "" ? word : head + ":\n" + word
}
