.pragma library
.import "../MenuLabels.js" as Labels
.import "GearRules.js" as Gear
// The outcome of a pause of all feeders, as the controller reports it: the devices it
// names (feederXwirdpausiertSignal), the end of its search for further feeder devices
// (alleFeederPausiertSignal) and, per named device, how the device answered the pause
// (feederPauseResult: "confirmed" for "$OK$", "refused" for any other answer such as
// "$ER$", "notAnswered" when the pause was dropped because the device did not answer).
//
// A run is a plain record that every step replaces (never changed in place):
//   names     the named devices, in the order named (each once)
//   outcomes  name -> outcome, for the devices that answered or were given up
//   ended     the controller names no further device
// The run is settled when it has ended and every named device has an outcome; only then
// can the user be told how it went.

var outcomeConfirmed = "confirmed"
var outcomeRefused = "refused"
var outcomeNotAnswered = "notAnswered"

function empty() {
    return { names: [], outcomes: {}, ended: false }
}

function copyOutcomes(outcomes) {
    var out = {}
    for (var k in outcomes)
        out[k] = outcomes[k]
    return out
}

// `name` is named; a name named again (the first device is named once more when its
// command goes out) changes nothing.
function named(run, name) {
    if (run.names.indexOf(name) >= 0)
        return run
    return { names: run.names.concat([name]), outcomes: copyOutcomes(run.outcomes), ended: run.ended }
}

function ended(run) {
    return { names: run.names.slice(), outcomes: copyOutcomes(run.outcomes), ended: true }
}

// The answer of a named device; one of a device this run did not name (a run given up
// before) and an unknown outcome change nothing.
function answered(run, name, outcome) {
    if (run.names.indexOf(name) < 0)
        return run
    if (outcome !== outcomeConfirmed && outcome !== outcomeRefused && outcome !== outcomeNotAnswered)
        return run
    var outcomes = copyOutcomes(run.outcomes)
    outcomes[name] = outcome
    return { names: run.names.slice(), outcomes: outcomes, ended: run.ended }
}

function settled(run) {
    if (!run.ended)
        return false
    for (var i = 0; i < run.names.length; ++i)
        if (run.outcomes[run.names[i]] === undefined)
            return false
    return true
}

// The named devices with `outcome`, in the order named.
function namesWith(run, outcome) {
    return run.names.filter(function (n) { return run.outcomes[n] === outcome })
}

// What a settled run says: how many devices confirmed the pause (or that none did, or
// that no enabled device has a feeder), then one line naming the devices that refused
// it and one naming those that did not answer.
function resultText(run, style, language) {
    var confirmed = namesWith(run, outcomeConfirmed).length
    // the existing word when no device has a feeder or some confirmed
    var lines = [run.names.length === 0 || confirmed > 0
                 ? Gear.resultText(confirmed, style, language)
                 : Labels.labelText(style, "str_FeederPauseKeineBestaetigung", language)]
    var refused = namesWith(run, outcomeRefused)
    if (refused.length > 0)
        lines.push(Labels.labelText(style, "str_FeederPauseAbgelehntVon", language)
                   .replace("%1", function () { return refused.join(", ") }))
    var silent = namesWith(run, outcomeNotAnswered)
    if (silent.length > 0)
        lines.push(Labels.labelText(style, "str_FeederPauseKeineAntwortVon", language)
                   .replace("%1", function () { return silent.join(", ") }))
    return lines.join("\n")
}
