.pragma library
// The tap gate's rules (shell/TapGate.qml): which taps close the door behind them, and
// when it opens again.
//
// A look at the window is { popups: [the popup items shown], screen: the shown screen
// of the shell's stack, depth: the stack's depth, screenLive: whether the screen of an
// earlier look is still on the stack, command: the newest queued command's id }.

// Whether a tap closed something or started something, from the looks before the tap
// (at its press) and after it (once its handlers ran): a popup shown before is gone, the
// shown screen was replaced or taken off (a screen pushed over it closes nothing: the
// one beneath stays), or a command was queued. Such a tap is the last one the window
// takes until it has settled: a second tap of a double tap would reach whatever lies
// beneath the closed popup or screen, or the same button again.
function closesOrStarts(before, after) {
    if (after.command !== before.command)
        return true
    for (var i = 0; i < before.popups.length; ++i)
        if (after.popups.indexOf(before.popups[i]) < 0)
            return true
    if (after.screen === before.screen)
        return false
    var pushedOver = after.depth > before.depth && after.screenLive
    return !pushedOver
}

// Whether two looks show the same: the same popups, the same screen, no new command.
// The gate opens only after the window kept one look for a whole double-tap interval.
function same(a, b) {
    if (a.command !== b.command || a.screen !== b.screen || a.depth !== b.depth)
        return false
    if (a.popups.length !== b.popups.length)
        return false
    for (var i = 0; i < a.popups.length; ++i)
        if (b.popups.indexOf(a.popups[i]) < 0)
            return false
    return true
}
