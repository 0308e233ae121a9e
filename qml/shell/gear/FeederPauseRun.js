.pragma library
.import "../MenuLabels.js" as Labels
.import "GearRules.js" as Gear
// The outcome of a pause of all feeders, as the controller reports it: the devices it
// names (feederXwirdpausiertSignal), the end of its search for further feeder devices
// (alleFeederPausiertSignal) and, per named device, what became of its pauses
// (feederPauseResult: "confirmed" for "$OK$", "refused" for any other answer such as
// "$ER$", "notAnswered" when a pause went out and no answer came, "notSent" when it was
// dropped before it went out, "mixed" when a device's pauses went different ways; just
// before it, feederPauseFeeders gives the fate of each of the device's feeder outputs).
//
// A run is a plain record that every step replaces (never changed in place):
//   names     the named devices, in the order named (each once)
//   outcomes  name -> outcome, for the devices whose pauses all have their fate
//   feeders   name -> [{ slot, name, fate }], the fate of each feeder output
//   ended     the controller names no further device
// The run is settled when it has ended and every named device has an outcome; only then
// can the user be told how it went.

var outcomeConfirmed = "confirmed"
var outcomeRefused = "refused"
var outcomeNotAnswered = "notAnswered"
var outcomeNotSent = "notSent"
var outcomeMixed = "mixed"

function empty() {
    return { names: [], outcomes: {}, feeders: {}, ended: false }
}

function copyOutcomes(outcomes) {
    var out = {}
    for (var k in outcomes)
        out[k] = outcomes[k]
    return out
}

function copyRun(run) {
    return { names: run.names.slice(), outcomes: copyOutcomes(run.outcomes), feeders: copyOutcomes(run.feeders),
             ended: run.ended }
}

// `name` is named; a name named again (the first device is named once more when its
// command goes out) changes nothing.
function named(run, name) {
    if (run.names.indexOf(name) >= 0)
        return run
    var next = copyRun(run)
    next.names.push(name)
    return next
}

function ended(run) {
    var next = copyRun(run)
    next.ended = true
    return next
}

// The answer of a named device; one of a device this run did not name (a run given up
// before) and an unknown outcome change nothing.
function answered(run, name, outcome) {
    if (run.names.indexOf(name) < 0)
        return run
    if ([outcomeConfirmed, outcomeRefused, outcomeNotAnswered, outcomeNotSent, outcomeMixed].indexOf(outcome) < 0)
        return run
    var next = copyRun(run)
    next.outcomes[name] = outcome
    return next
}

// The fate of each feeder output of a named device: [{ slot (0..8), name, fate }].
function feeders(run, name, fates) {
    if (run.names.indexOf(name) < 0 || !fates || fates.length === undefined)
        return run
    var list = []
    for (var i = 0; i < fates.length; ++i)
        list.push({ slot: Number(fates[i].slot), name: fates[i].name, fate: fates[i].fate })
    var next = copyRun(run)
    next.feeders[name] = list
    return next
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

// An output as the screens show it: "Ausgang 6", with the output's name when it has one.
function outputText(feeder, style, language) {
    var text = Labels.labelText(style, "str_Ausgang", language) + " " + String(feeder.slot + 1)
    var name = feeder.name === undefined ? "" : String(feeder.name).trim()
    return name === "" ? text : text + ": " + name
}

// The devices to name for `fate`, in the order named: a device whose pauses all went
// that way by its name, one whose pauses went different ways by its name and the
// outputs whose pause went that way (a mixed device not told its outputs counts as
// refused).
function entriesWith(run, fate, style, language) {
    var out = []
    for (var i = 0; i < run.names.length; ++i) {
        var n = run.names[i]
        var outcome = run.outcomes[n]
        if (outcome === fate) {
            out.push(n)
        } else if (outcome === outcomeMixed) {
            var fates = run.feeders[n] || []
            if (fates.length === 0) {
                if (fate === outcomeRefused)
                    out.push(n)
                continue
            }
            var outputs = fates.filter(function (f) { return f.fate === fate })
                               .map(function (f) { return outputText(f, style, language) })
            if (outputs.length > 0)
                out.push(n + " (" + outputs.join(", ") + ")")
        }
    }
    return out
}

// What a settled run says: how many devices confirmed every pause (or that none did, or
// that no enabled device has a feeder), then one line each naming the devices that
// refused it, that did not answer and that it was never sent to.
function resultText(run, style, language) {
    var confirmed = namesWith(run, outcomeConfirmed).length
    // the existing word when no device has a feeder or some confirmed
    var lines = [run.names.length === 0 || confirmed > 0
                 ? Gear.resultText(confirmed, style, language)
                 : Labels.labelText(style, "str_FeederPauseKeineBestaetigung", language)]
    var rows = [[outcomeRefused, "str_FeederPauseAbgelehntVon"], [outcomeNotAnswered, "str_FeederPauseKeineAntwortVon"],
                [outcomeNotSent, "str_FeederPauseNichtGesendetAn"]]
    for (var i = 0; i < rows.length; ++i) {
        var named = entriesWith(run, rows[i][0], style, language)
        if (named.length > 0)
            lines.push(Labels.labelText(style, rows[i][1], language)
                       .replace("%1", function () { return named.join(", ") }))
    }
    return lines.join("\n")
}
