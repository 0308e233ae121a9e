.pragma library
.import "BackCodes.js" as BackCode
// The tap gate's rule (shell/TapGate.qml): which taps close the door behind them.
//
// A look at the window is { popups: [the popup items shown], screen: the shown screen
// of the shell's stack, depth: its depth, over: the shell's back code (what lies over
// the shown screen, BackCodes.js), command: the newest queued command's id }; the look
// at a press also names the screen nested in the shown one that was tapped (`tapped`, a
// table or an editor on the shown screen's own stack; null: none), and the look after
// the tap says whether it is still shown (`tappedShown`).

// Whether a tap closed something or started something, from the looks before the tap
// (at its press) and after it (once its handlers ran): a popup shown before is gone,
// what lay over the shown screen (an editor, a table, a popup of the screen) was closed
// or the screen beneath it rebuilt, the nested screen tapped is gone, a screen pushed on
// top was taken off, or a command was queued. Such a tap is the last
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

// Whether a press at `p` falls on the spot the gate guards: within `distance` of it (the
// platform's double-tap distance: the second tap of a double tap lands there), or
// anywhere when the gate guards the whole window (`spot` null).
function sameSpot(spot, p, distance) {
    if (spot === null || spot === undefined)
        return true
    var dx = p.x - spot.x
    var dy = p.y - spot.y
    return dx * dx + dy * dy <= distance * distance
}
