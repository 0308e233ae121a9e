.pragma library
// Rules and fixed texts of the filter line's status and manual-control screens: which
// values a filter-status signal sets, what the status words show, the last-refill row
// and the refill duration field. The filter line's texts are fixed German and English
// literals; they live here and nowhere else.

.import OrvaneQmlEnums 1.0 as E

var T = {
    // status screen
    waterLevelFilter: "Wasserstand Filter",
    lastCleaning: "Letzter Spülvorgang",
    waterLevelPond: "Wasserstand Teich",
    lastRefill: "Letzter Refill",
    temperature: "Temperatur",
    initialLevel: "--" + " cm",
    initialCleaning: "--" + " Uhr",
    initialTemperature: "--" + " °C",
    initialRefill: " ",
    refillStill: "Füllung noch",
    refillSince: "Füllung seit",
    refillLast: "Letzte Füllung",
    buttonControl: "Filter\nControl",
    buttonInfo: "Filter\nInfo",
    buttonAlarm: "Alarm\nEinstellungen",
    // manual control screen
    cleanReset: "Clean / Reset",
    pumpOnOff: "Pump on/off",
    filterBelt: "Filter Belt",
    jetPump: "Jet Pump",
    waterRefill: "Water Refill",
    on: "ON",
    off: "OFF",
    refillFor: "Wasser nachfüllen für ",
    refillUnit: "mm:ss",
    refillStopHint: "00:00 = Stop / Abbruch",
    refillInitial: "00:00"
}

// Run and stop of the held buttons (filter belt, jet pump): 30 seconds, then 0.
var holdRun = "00:30"
var holdStop = "00:00"

// Output slots (from 0) whose status words feed the manual-control texts.
var outputFilterBelt = 2
var outputJetPump = 6
var outputRefill = 1

// The values a filter-status signal sets on the status screen, or null when it is for
// another device than the opened one (plain text equality of the addresses). The
// prechamber level is not shown.
function filterStatus(openedAddress, ipaddress, vorkammerLevel, filterLevel, teichLevel, letzteReinigung, temperatur) {
    if (String(ipaddress) !== String(openedAddress))
        return null
    return { waterLevelFilter: filterLevel, waterLevelTeich: teichLevel,
             lastCleaningFilter: letzteReinigung, temperaturFilter: temperatur }
}

function onOff(on) {
    return on ? T.on : T.off
}

// "ON" while the circulation pump runs.
function pumpStatus(kvtStatus) {
    return onOff((kvtStatus & E.OrvaneEnums.KVTStatusEnum_Kreislaufpumpe) !== 0)
}

// "ON" while the filter cleans.
function cleanStatus(filterStatusWord) {
    return onOff((filterStatusWord & E.OrvaneEnums.FilterStatusEnum_ReinigungAktiv) !== 0)
}

// "ON" while an output is switched on.
function outputStatus(statusWord) {
    return onOff((statusWord & E.OrvaneEnums.AktorCtrlStatusEnum_AktorEin) !== 0)
}

// A click on "Pump on/off" flips the text at once, before the device answers.
function togglePump(text) {
    return String(text).indexOf(T.off) >= 0 ? T.on : T.off
}

// The last-refill row from the refill output's status word, time-info text and
// switch-on time text.
function refillRow(statusWord, zeitinfo, einschaltzeit) {
    var running = E.OrvaneEnums.AktorCtrlStatusEnum_TimerTimeAktiv | E.OrvaneEnums.AktorCtrlStatusEnum_TimerTableAktiv
            | E.OrvaneEnums.AktorCtrlStatusEnum_TimerIntervallAktiv
    var active = running | E.OrvaneEnums.AktorCtrlStatusEnum_Sensor1Aktiv
    if ((statusWord & active) !== 0)
        return { value: zeitinfo, label: (statusWord & running) !== 0 ? T.refillStill : T.refillSince }
    return { value: einschaltzeit, label: T.refillLast }
}

// What the duration field takes while typing: seconds up to 59, optionally after
// minutes up to 59 and a colon.
var refillPattern = /^(([0-5]?\d):)?([0-5]?\d)$/

// True for a text that OK or Enter sends: an acceptable duration, minutes followed by
// the colon alone (those minutes), or the empty text (0, stop).
function refillSendable(text) {
    var s = String(text)
    return s === "" || refillPattern.test(s) || /^[0-5]?\d:$/.test(s)
}
