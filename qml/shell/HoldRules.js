.pragma library
// Hold-to-confirm: a device action runs only when its button is held until the hold
// counter, one step per 30 ms tick of the controller's button-delay timer, reaches 40.
// The counter starts at the normal border width and is also the held button's border.

var fireAt = 40

var stopButtonEnum = 0
var cleanButtonEnum = 1
var intensiveCleanButtonEnum = 2
var pumpButtonEnum = 3
var rotateButtonEnum = 4
var downloadButtonEnum = 6
var feederPauseButtonEnum = 7
var alleFeederPauseButtonEnum = 8

// One tick: the new counter and whether the action fires now (exactly once, at 40).
function tick(counter) {
    var next = counter + 1
    return { counter: next, fire: next === fireAt }
}

// What fires for the held button: a controller slot with its arguments followed by the
// busy indicator, or one of the shell's own openings.
function action(activeButton) {
    switch (activeButton) {
    case stopButtonEnum: return { slot: "on_Stop_pushButton_clicked", args: [], busy: true }
    case pumpButtonEnum: return { slot: "on_PumpOnOff_pushButton_clicked", args: [], busy: true }
    case cleanButtonEnum: return { slot: "on_CleanFilter_pushButton_clicked", args: [], busy: true }
    case intensiveCleanButtonEnum:
        return { slot: "on_CleanIntensivFilter_pushButton_clicked", args: [], busy: true }
    case rotateButtonEnum: return { slot: "on_Rotate_pushButton_clicked", args: ["00:30"], busy: true }
    case downloadButtonEnum: return { open: "readout" }
    case feederPauseButtonEnum: return { open: "pause" }
    case alleFeederPauseButtonEnum: return { open: "pauseAll" }
    default: return {}
    }
}

// On release (or a cancelled press): whether the rotation must be stopped, which is
// when the rotate button's action had fired.
function releaseStopsRotation(activeButton, counter) {
    return activeButton === rotateButtonEnum && counter === fireAt
}

// Progress shown in the hold popup, 0 to 1.
function progress(counter) {
    return Math.max(0, Math.min(1, counter / fireAt))
}
