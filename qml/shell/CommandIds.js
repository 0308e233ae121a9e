.pragma library
.import "RefusalTexts.js" as Refusals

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

// The refusal code (RefusalTexts.js) of a fate the device did not take: "deviceRefused"
// (it answered with a refusal), "notDelivered" (dropped before it went out),
// "sentUnanswered" (it went out, its answer never came); "" for a command it took.
function refusalCode(fateWord) {
    var codes = { refused: "deviceRefused", notSent: "notDelivered", unanswered: "sentUnanswered" }
    return codes[String(fateWord)] || ""
}

// The text table key of what became of a command the device did not take ("" for one
// it took).
function refusalKey(fateWord) {
    var code = refusalCode(fateWord)
    return code === "" ? "" : Refusals.key(code)
}

// The default shell's notice of a fate whose screen was left: the device's name, then
// what became of the command, in `language` ("" for a command the device took).
function shellText(fate, language) {
    var code = refusalCode(fate.fate)
    if (code === "")
        return ""
    var name = String(fate.deviceName === undefined ? "" : fate.deviceName)
    var word = Refusals.text(code, language)
    return name === "" ? word : name + ":\n" + word
}
