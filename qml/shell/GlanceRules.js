.pragma library
// When a fate a screen said was read there, for both shells: once the screen is left,
// the shell says again only what the user could not read on it.

// How long (ms) a screen must have shown a fate for the user to have read it there. One
// fate is a line of a few words that says its gist first ("Befehl vom Filter abgelehnt",
// "Ausgang 2: Pause abgelehnt", "... gesendet, aber nicht bestätigt"), read at a glance,
// about a second, once the eye is on it. A Back tapped sooner than two seconds after the
// words came was aimed before they were read: the eye needs a moment to see that the
// screen changed, and aiming and tapping Back takes a good part of a second.
var glanceMs = 2000

// The clock the glance rules read (ms): the time of day, unless a test drives it. Every
// screen takes the moments it hands to these rules (`now`, `at`) from `now()`, so that a
// test that sets its own clock decides how long a fate stood before the screen was left.
var clock = null

function now() {
    return clock === null ? Date.now() : Number(clock())
}

// `fn` (returning ms) becomes the clock; null gives the time of day back.
function setClock(fn) {
    clock = typeof fn === "function" ? fn : null
}

// Those of the fates a screen took (`taken`, each { fate, command, at }: `at` when the
// screen showed it, ms, or null while it has not shown it) that it showed for less than
// a glance before it was left at `now`, or never showed: the user could not read them
// there. What it showed longer was read and is not said again.
function unreadOnLeaving(taken, now) {
    return taken.filter(function(t) {
        return t.at === null || t.at === undefined || Number(now) - Number(t.at) < glanceMs
    })
}

// `taken` with the fate `fate` of `command`, which a screen shows from `now` (ms) on.
function shownFrom(taken, fate, command, now) {
    return taken.concat([{ fate: fate, command: String(command), at: Number(now) }])
}

// `screen` was left at `now`: the shell's keeper of command fates (`keeper`) says again
// those of `taken` the user could not read on it, each once. What the screen keeps of
// its fates then: none.
function sayUnread(keeper, screen, taken, now) {
    var unread = unreadOnLeaving(taken, now)
    for (var i = 0; i < unread.length; ++i)
        keeper.sayLeft(screen, unread[i].fate, unread[i].command)
    return []
}
