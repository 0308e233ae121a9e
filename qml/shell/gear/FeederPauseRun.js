.pragma library
.import "../MenuLabels.js" as Labels
.import "GearRules.js" as Gear
// What the end of a pause of all feeders says. The controller gives a run's result once,
// when the run ends (feederPauseRunEnded):
//   run       the run's number
//   devices   the devices in the order the run took them, each
//               { name, outcome, feeders: [{ slot (0..8), name (may be ""), fate, pin }] }
//             outcome "confirmed" (every pause answered "$OK$"), "refused" (any other
//             answer such as "$ER$"; `pin` true on a feeder whose pause the device
//             refused for its saved PIN), "notAnswered" (a pause went out and no answer came),
//             "notSent" (no pause went out: dropped before it was written, or the run
//             ended before it reached the device) or "mixed" (the pauses went different
//             ways); a feeder's fate is one of the first four.
//             An empty list: no enabled device has a feeder.

var outcomeConfirmed = "confirmed"
var outcomeRefused = "refused"
var outcomeNotAnswered = "notAnswered"
var outcomeNotSent = "notSent"
var outcomeMixed = "mixed"
// not the controller's: a pause the device refused for its saved PIN, named on a line of
// its own (byPin)
var outcomePinRefused = "pinRefused"

// A list as the controller gives one (an array, or a list it converted), not a text.
function isList(list) {
    return list !== null && typeof list === "object" && typeof list.length === "number"
}

// The entries of a list as a plain array of records ([] for what is no list).
function recordsIn(list) {
    if (!isList(list))
        return []
    var out = []
    for (var i = 0; i < list.length; ++i)
        if (list[i] !== null && typeof list[i] === "object")
            out.push(list[i])
    return out
}

// The devices of a result.
function devicesOf(result) {
    return recordsIn(result ? result.devices : undefined)
}

// The feeders of a device.
function feedersOf(device) {
    return recordsIn(device.feeders)
}

// A pause that went out: the device took it in, whatever it answered.
function wentOut(fate) {
    return fate === outcomeConfirmed || fate === outcomeRefused || fate === outcomePinRefused
            || fate === outcomeNotAnswered
}

// The devices with the refusals of their saved PIN told apart from other refusals: a
// feeder refused for the PIN has the fate "pinRefused", and so has a refused device all
// of whose pauses were refused for it (one refused partly for it is "mixed"). New
// records: the result stays as it was given.
function byPin(devices) {
    return devices.map(function (d) {
        var feeders = feedersOf(d).map(function (f) {
            return { slot: f.slot, name: f.name,
                     fate: f.fate === outcomeRefused && f.pin === true ? outcomePinRefused : f.fate }
        })
        var outcome = d.outcome
        if (outcome === outcomeRefused && feeders.length > 0) {
            var pins = feeders.filter(function (f) { return f.fate === outcomePinRefused }).length
            outcome = pins === feeders.length ? outcomePinRefused : pins > 0 ? outcomeMixed : outcome
        }
        return { name: d.name, outcome: outcome, feeders: feeders }
    })
}

// The device received at least one of its pauses.
function reached(device) {
    var feeders = feedersOf(device)
    if (device.outcome === outcomeMixed && feeders.length === 0)
        return true     // pauses that went different ways: at most one way is "not sent"
    if (feeders.length === 0)
        return wentOut(device.outcome)
    return feeders.some(function (f) { return wentOut(f.fate) })
}

// The device confirmed at least one of its pauses.
function confirmedAny(device) {
    if (device.outcome === outcomeConfirmed)
        return true
    return device.outcome === outcomeMixed
            && feedersOf(device).some(function (f) { return f.fate === outcomeConfirmed })
}

// The number of devices the pause was sent to: those that received at least one of
// their pauses, whatever they answered (not those the pause never reached).
function sentCount(result) {
    return devicesOf(result).filter(reached).length
}

// An output as the screens show it: "Ausgang 6", with the output's name when it has one.
function outputText(feeder, style, language) {
    var text = Labels.labelText(style, "str_Ausgang", language) + " " + String(Number(feeder.slot) + 1)
    var name = feeder.name === undefined || feeder.name === null ? "" : String(feeder.name).trim()
    return name === "" ? text : text + ": " + name
}

// The devices to name for `fate`, in the run's order: a device whose pauses all went
// that way by its name, one whose pauses went different ways by its name and the
// outputs whose pause went that way (a mixed device not told its outputs counts as
// refused).
function entriesWith(devices, fate, style, language) {
    var out = []
    for (var i = 0; i < devices.length; ++i) {
        var d = devices[i]
        var name = String(d.name)
        if (d.outcome === fate) {
            out.push(name)
        } else if (d.outcome === outcomeMixed) {
            var fates = feedersOf(d)
            if (fates.length === 0) {
                if (fate === outcomeRefused)
                    out.push(name)
                continue
            }
            var outputs = fates.filter(function (f) { return f.fate === fate })
                               .map(function (f) { return outputText(f, style, language) })
            if (outputs.length > 0)
                out.push(name + " (" + outputs.join(", ") + ")")
        }
    }
    return out
}

// What a run's result says: how many devices the pause was sent to (or that no device
// confirmed it, or that no enabled device has a feeder), then one line each naming the
// devices that refused it, that refused their saved PIN (as every screen says the PIN),
// that did not answer and that it was never sent to.
function resultText(result, style, language) {
    var devices = byPin(devicesOf(result))
    var lines = [devices.length === 0 || devices.some(confirmedAny)
                 ? Gear.resultText(sentCount(result), style, language)
                 : Labels.labelText(style, "str_FeederPauseKeineBestaetigung", language)]
    var rows = [[outcomeRefused, "str_FeederPauseAbgelehntVon"], [outcomePinRefused, "str_PinFehler"],
                [outcomeNotAnswered, "str_FeederPauseKeineAntwortVon"], [outcomeNotSent, "str_FeederPauseNichtGesendetAn"]]
    for (var i = 0; i < rows.length; ++i) {
        var named = entriesWith(devices, rows[i][0], style, language)
        if (named.length === 0)
            continue
        // "PIN-Fehler" has no place for the names: they follow it ("PIN-Fehler: Teich A")
        var words = Labels.labelText(style, rows[i][1], language)
        lines.push(words.indexOf("%1") < 0 ? words + ": " + named.join(", ")
                                           : words.replace("%1", function () { return named.join(", ") }))
    }
    return lines.join("\n")
}
