.pragma library

// The commands a screen queued itself, known by the ids the controller gave them: the
// screen notes orvaneLib.lastCommandId() before the call that queues them and owns the
// ids up to lastCommandId() after it. A command fate (orvaneLib.commandFate) concerns
// the screen only when its id is one of them; every other fate is another screen's, or
// a command the user never gave here.

// `owned` (id -> the screen's name of the command) with the ids in (before, after]
// added, each named `command`.
function own(owned, before, after, command) {
    var out = {}
    for (var key in owned)
        out[key] = owned[key]
    for (var id = Number(before) + 1; id <= Number(after); ++id)
        out[String(id)] = String(command)
    return out
}

// Whether the command `id` is one of `owned`.
function owns(owned, id) {
    return Object.prototype.hasOwnProperty.call(owned, String(Number(id)))
}

// The screen's name of the command `id` ("" when it is not the screen's).
function nameOf(owned, id) {
    return owns(owned, id) ? owned[String(Number(id))] : ""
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

// Whether any command of `owned` named `command` still waits for its fate.
function waiting(owned, command) {
    for (var key in owned)
        if (owned[key] === String(command))
            return true
    return false
}
