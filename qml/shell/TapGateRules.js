.pragma library
.import "BackCodes.js" as BackCode
// The tap gate's rule (shell/TapGate.qml): which taps close the door behind them.
//
// A look at the window is { popups: [the popup items shown], screen: the shown screen
// of the shell's stack, depth: its depth, over: the shell's back code (what lies over
// the shown screen, BackCodes.js), command: the id of the newest write or action queued
// (a read, a page, a refresh leaves it) }; the look
// at a press also names the screen nested in the shown one that was tapped (`tapped`, a
// table or an editor on the shown screen's own stack; null: none), and the look after
// the tap says whether it is still shown (`tappedShown`).

// Whether a tap closed something or started something, from the looks before the tap
// (at its press) and after it (once its handlers ran): a popup shown before is gone,
// what lay over the shown screen (an editor, a table, a popup of the screen) was closed
// or the screen beneath it rebuilt, the nested screen tapped is gone, a screen pushed on
// top was taken off, or a change or an action was queued. Such a tap is the last
// one the window takes until it has settled: a second tap of a double tap would reach
// whatever lies beneath, or the same button again. Opening something closes nothing:
// the taps on what opened are the user's next decision.
function closesOrStarts(before, after) {
    if (after.command !== before.command)
        return true
    for (var i = 0; i < before.popups.length; ++i)
        if (after.popups.indexOf(before.popups[i]) < 0)
            return true
    if (before.over !== BackCode.none && (after.over === BackCode.none || after.screen !== before.screen))
        return true
    if (before.tapped !== null && !after.tappedShown)
        return true
    return after.depth < before.depth
}

// Whether a tap opened something, from the same looks: a screen pushed on the shell's
// stack or put in place of the shown one, something laid over the shown screen (the
// back code changed to another editor or popup, a popup shown that was not), or a screen
// nested in the shown one (a table, an editor) that now lies under the tap's spot
// (`after.nested`). The new screen or popup appears under the finger: the second tap of a
// double tap would reach whatever it shows on that spot.
function opens(before, after) {
    if (after.depth > before.depth || after.screen !== before.screen)
        return true
    if (after.over !== before.over && after.over !== BackCode.none)
        return true
    for (var i = 0; i < after.popups.length; ++i)
        if (before.popups.indexOf(after.popups[i]) < 0)
            return true
    return after.nested !== undefined && after.nested !== null && after.nested !== before.tapped
}

// The rectangles of the window (taken at the tap's press: `before.popupAreas`, one for
// each of `before.popups`, `before.tappedArea`, `before.screenArea`) of what the tap
// closed: each popup gone, the nested screen tapped that is gone, and the shown screen
// when it was taken off the stack or replaced while something lay over it (an editor
// shown as a screen of its own, or the screen beneath one rebuilt). The second tap of a
// double tap lands anywhere on what the first one closed.
function closedAreas(before, after) {
    var out = []
    for (var i = 0; i < before.popups.length; ++i)
        if (after.popups.indexOf(before.popups[i]) < 0 && before.popupAreas && before.popupAreas[i])
            out.push(before.popupAreas[i])
    if (before.tapped !== null && !after.tappedShown && before.tappedArea)
        out.push(before.tappedArea)
    if (before.screenArea && (after.depth < before.depth
                              || (before.over !== BackCode.none && after.screen !== before.screen)))
        out.push(before.screenArea)
    return out
}

// The guard a tap leaves behind, from the look at its press (`first`, with its point
// `at`) and a look at the window now (once its handlers ran, or at any later press or
// look while the double tap lasts): { spot: the tap's point, areas: the rectangles of
// what it closed } when it closed, started or opened something, else null. Each look
// compares the window with the one at the first press, so whatever arrived meanwhile (the
// release, the popup's closing, the queued write, in any order) counts at the next.
function guardAfter(first, now) {
    if (first === null || first === undefined)
        return null
    if (closesOrStarts(first, now))
        return { "spot": first.at, "areas": closedAreas(first, now) }
    if (opens(first, now))
        return { "spot": first.at, "areas": [] }
    return null
}

// A finger's width (px): a finger's second tap lands up to about this far from its first
// (touch platforms count a second touch much further away as the same double tap).
var fingerWidth = 48

// How far from the guarded spot a press still is the second tap of a double tap: a
// finger's width, or the platform's double-tap distance where that is larger.
function guardRadius(doubleTapDistance) {
    return Math.max(fingerWidth, doubleTapDistance)
}

// Whether a press at `p` falls on the spot the gate guards: within `distance` of it
// (inclusive), or anywhere when the gate guards the whole window (`spot` null).
function sameSpot(spot, p, distance) {
    if (spot === null || spot === undefined)
        return true
    var dx = p.x - spot.x
    var dy = p.y - spot.y
    return dx * dx + dy * dy <= distance * distance
}

// Whether `p` lies on the rectangle `r` ({x, y, width, height}), its edges included.
function onArea(r, p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height
}

// Whether a press is the second tap of the double tap of the tap before it, by the events'
// own time stamps (ms), as the platform counts a double tap: `releaseStamp` is the time
// stamp of that tap's release (or of the last further tap of it the window took as such),
// `pressStamp` the press's, `interval` the platform's double-tap interval. However late
// the window handles either event, a press made within the interval after the release is
// the second tap; one made later is not. Null when the stamps tell nothing: one is
// missing (0), or the press's is older than the release's (events of another clock).
function secondTapByStamps(releaseStamp, pressStamp, interval) {
    if (!(releaseStamp > 0) || !(pressStamp > 0) || pressStamp < releaseStamp)
        return null
    return pressStamp - releaseStamp < interval
}

// Whether a press at `p` is taken by a guard after a tap: `guard` is { spot: the tap's
// point, areas: the rectangles of what it closed } (null: no guard). The press is the
// second tap of the double tap when it lands within `radius` of the spot or on any of
// the areas.
function guarded(guard, p, radius) {
    if (guard === null || guard === undefined)
        return false
    if (guard.spot !== null && guard.spot !== undefined && sameSpot(guard.spot, p, radius))
        return true
    var areas = guard.areas || []
    for (var i = 0; i < areas.length; ++i)
        if (onArea(areas[i], p))
            return true
    return false
}
