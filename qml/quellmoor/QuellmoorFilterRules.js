.pragma library
// Rules and fixed texts of the filter line's status and manual-control screens: which
// values a filter-status signal sets, what the status words show, the last-refill row
// and what the refill duration field sends. The filter line's texts are fixed German and English
// literals; they live here and nowhere else. At the end: the rules of the filter line's
// set-up screens (the add form's checks, the filter overview's rows and the Wi-Fi
// page's words), whose texts come from AppStyle's tables in the shown language.

.import OrvaneQmlEnums 1.0 as E
.import "../AppStyle.js" as AppStyle
.import "../setup/AddDeviceRules.js" as DeviceForm
.import "../shell/GlanceRules.js" as Glance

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
    // the opened filter answered its read with a refusal ("$ER$")
    readRefused: "Anfrage vom Filter abgelehnt",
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
    refillInitial: "00:00",
    // OK or Enter with an entry that is no whole time: nothing is sent
    refillRefused: "Keine ganze Zeit: mm:ss oder 4 Ziffern, bis 59:59",
    commandRefused: "Befehl vom Filter abgelehnt",
    commandNotDelivered: "Filter antwortet nicht: Befehl nicht gesendet",
    // the command went out, its answer never came: the filter may have carried it out
    commandUnanswered: "Filter antwortet nicht: Befehl gesendet, aber nicht bestätigt – bitte Zustand prüfen, bevor Sie ihn wiederholen",
    // the refill dialog's buttons
    refillOk: "OK",
    refillCancel: "Abbrechen"
}

// ---- what became of the manual control's commands ----

// The manual control's commands as its notices name them.
var commandNames = {
    cleanReset: "Clean / Reset",
    pump: "Pump on/off",
    beltRun: "Filter Belt Start (30 s)",
    beltStop: "Filter Belt Stopp",
    jetRun: "Jet Pump Start (30 s)",
    jetStop: "Jet Pump Stopp",
    refill: "Water Refill"
}

// What became of a command the filter did not take, as a line of a notice that names
// several: "refused" (the filter refused it), "pinRefused" (refused for the saved PIN),
// "notSent" (dropped before it went out: the filter did not answer), "userStep" (dropped
// before it went out by the user's own step: another screen, refresh, a list loaded),
// "unanswered" (it went out, its answer never came: the filter may have carried it out).
// The filter line says the user's step in German, as its other words.
var fateWords = {
    refused: "Befehl vom Filter abgelehnt",
    pinRefused: "PIN falsch: der Filter lehnt die gespeicherte PIN ab.",
    notSent: "Befehl nicht gesendet",
    userStep: AppStyle.text(AppStyle.str_BefehlVerworfenSchritt, 0, "str_BefehlVerworfenSchritt"),
    unanswered: "Befehl gesendet, aber nicht bestätigt"
}

// The fate a notice names for the controller's fate of a command: its `fate`
// (commandFate's "fate") and `cause` ("pin" a refusal of the saved PIN, "userStep" a
// command the user's own step dropped; undefined where the controller gives none, and
// then a refusal of a filter that refuses its saved PIN now, `pinRefused`, is the PIN's).
function fateOf(fate, pinRefused, cause) {
    var f = String(fate)
    if (f === "refused" && (cause === "pin" || (cause === undefined && pinRefused === true)))
        return "pinRefused"
    if (f === "notSent" && cause === "userStep")
        return "userStep"
    return f
}

// Whether a fate is one of a command the filter did not get or did not answer.
function unheard(fate) {
    return fate === "notSent" || fate === "unanswered" || fate === "userStep"
}

// Whether a fate says that the filter did not answer (the user's step is not the
// filter's silence).
function filterSilent(fate) {
    return fate === "notSent" || fate === "unanswered"
}
var fateHeader = "Filter antwortet nicht \u2013 bitte Zustand prüfen:"

// The most fates one notice names (the latest).
var maxFates = 4

// The fates {command, fate} with one more: a later fate does not wipe out an earlier
// one that was not read yet (`command` one of commandNames' keys, or "" when not known).
function noteFate(fates, command, fate) {
    var out = fates.concat([{ command: String(command), fate: String(fate) }])
    return out.length > maxFates ? out.slice(out.length - maxFates) : out
}

// The strip's notice of the fates since the user's last command ("" for none). One fate
// reads as the strip has always said it; several name each command and what became of
// it, so that a run that went out is never hidden behind its stop that did not.
function commandNotice(fates) {
    if (fates.length === 0)
        return ""
    if (fates.length === 1) {
        var single = { refused: T.commandRefused, pinRefused: fateWords.pinRefused, notSent: T.commandNotDelivered,
                       userStep: fateWords.userStep, unanswered: T.commandUnanswered }
        return single[fates[0].fate] || ""
    }
    var lines = []
    var silent = false
    for (var i = 0; i < fates.length; ++i) {
        var name = commandNames[fates[i].command]
        var word = fateWords[fates[i].fate] || ""
        lines.push(name === undefined ? word : name + ": " + word)
        silent = silent || filterSilent(fates[i].fate)
    }
    return (silent ? fateHeader + "\n" : "") + lines.join("\n")
}

// The manual control's strip at its bottom, in logo strip heights: it holds the logo, or
// a notice of several lines in its place, and keeps its height either way.
var controlStripHeights = 2

// How long (ms) a notice of a command stands at least after it was shown and after the
// filter's answer that takes it away: a person reads it in that time.
var noticeReadMs = 10000

// The fates the strip said (`taken`, each { fate: commandFate's map, command, at: when it
// came, ms }) with one more, the latest `maxFates` as the strip names them.
function noteTaken(taken, fate, command, at) {
    var out = taken.concat([{ fate: fate, command: String(command), at: Number(at) }])
    return out.length > maxFates ? out.slice(out.length - maxFates) : out
}

// Those of the fates the strip said (as noteTaken keeps them) that it showed for less
// than a glance before the screen was left at `now` (GlanceRules.js).
function unreadOnLeaving(taken, now) {
    return Glance.unreadOnLeaving(taken, now)
}

// The fates once the filter has answered again: those of commands it did not get, or
// whose answer did not come (its state now shows what it did), go once the notice has
// stood its reading time (`readTimeOver`); a refusal stays until the next command.
function fatesAfterAnswer(fates, readTimeOver) {
    if (!readTimeOver)
        return fates
    return fates.filter(function(f) { return !unheard(f.fate) })
}

// The pump's text after a pump command's fate: one the filter never got or refused
// leaves it at what the filter last reported (`reported`); one that went out without an
// answer keeps what was asked for (`shown`) until the filter's next state reply.
function pumpAfterFate(shown, reported, fate) {
    return fate === "unanswered" ? String(shown) : String(reported)
}

// Run and stop of the held buttons (filter belt, jet pump): 30 seconds, then 0.
var holdRun = "00:30"
var holdStop = "00:00"

// Output slots (from 0) whose status words feed the manual-control texts.
var outputFilterBelt = 2
var outputJetPump = 6
var outputRefill = 1

// The values a filter-status signal sets on the status screen, or null when it is for
// another device than the opened one (plain text equality of the addresses), the
// opened one has not answered yet (`deviceType` still unknown) or has said that it is
// no drum filter: what the controller holds of it then are no filter's values, and the
// rows keep their texts ("-- cm"). The prechamber level is not shown.
function filterStatus(openedAddress, ipaddress, vorkammerLevel, filterLevel, teichLevel, letzteReinigung, temperatur,
                      deviceType) {
    if (String(ipaddress) !== String(openedAddress))
        return null
    if (deviceType !== undefined && deviceKind(deviceType) !== "filter")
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

// The pump's text when the filter's status arrives: the device's word, except while a
// pump command is on its way (`asked`, from the click until the device accepted or
// refused it or the command was dropped): the status may answer a read that went out
// before the command, so the text the click set (`shown`) stays until then.
function pumpShown(shown, kvtStatus, asked) {
    return asked ? String(shown) : pumpStatus(kvtStatus)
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

// The refill time the dialog's field holds, as typed: seconds ("45"), minutes and
// seconds ("1:30", "01:30"; "1:5" is 1 min 5 s), minutes and the colon alone ("5:", five
// minutes), four digits read as mm:ss ("0130", 1 min 30 s), or nothing (0: stop); blanks
// at either end do not count. Minutes and seconds each go up to 59.
// {seconds, text}: the text goes to the filter as mm:ss. Anything else (three digits,
// 60 or more seconds or minutes, a letter, one digit more) is no whole time:
// {seconds: -1, refusal} with the dialog's word, and nothing goes out.
function refillEntry(text) {
    var s = String(text).trim()
    var m = 0
    var sec = 0
    var parts
    if (s === "") {
        m = 0
    } else if (/^\d{1,2}$/.test(s)) {
        sec = parseInt(s, 10)
    } else if (/^\d{4}$/.test(s)) {
        m = parseInt(s.substring(0, 2), 10)
        sec = parseInt(s.substring(2), 10)
    } else if ((parts = /^(\d{1,2}):(\d{0,2})$/.exec(s)) !== null) {
        m = parseInt(parts[1], 10)
        sec = parts[2] === "" ? 0 : parseInt(parts[2], 10)
    } else {
        return { seconds: -1, refusal: T.refillRefused }
    }
    if (m > 59 || sec > 59)
        return { seconds: -1, refusal: T.refillRefused }
    return { seconds: m * 60 + sec, text: (m < 10 ? "0" : "") + m + ":" + (sec < 10 ? "0" : "") + sec }
}

// ---- add form ----

// The add form's fields in the order of the form, with the device form's typing
// patterns and limits: the name as a device name, the address as a host (no blank,
// "$" or control character), the port as up to five digits; the PIN up to eight digits.
var addFields = [
    { field: "name", pattern: DeviceForm.textPattern, maxLength: DeviceForm.fieldInfo("name").maxLength },
    { field: "address", pattern: DeviceForm.hostPattern, maxLength: DeviceForm.maxHostLength },
    { field: "port", pattern: DeviceForm.portPattern, maxLength: 5 },
    { field: "pin", pattern: /^[0-9]{0,8}$/, maxLength: 8 }
]

function addField(field) {
    for (var i = 0; i < addFields.length; ++i)
        if (addFields[i].field === field)
            return addFields[i]
    return null
}

var portInitial = "30000"

// The name a save keeps and checks against the saved ones: without blanks at either
// end ("Neu 1 " is "Neu 1"), and as the device form keeps it.
function nameToSave(text, limit) {
    return DeviceForm.nameToSave(String(text).trim(), limit)
}

// What a field takes of a typed or pasted text: the characters its pattern allows, up
// to its length. {text, dropped (characters left out), cut (cut at the length)}.
function takeInput(field, text) {
    var f = addField(field)
    var s = String(text)
    var kept = ""
    for (var i = 0; i < s.length; ++i) {
        var c = s.charAt(i)
        if (f.pattern.test(c))
            kept += c
    }
    var dropped = kept.length < s.length
    var cut = kept.length > f.maxLength
    return { text: cut ? kept.substring(0, f.maxLength) : kept, dropped: dropped, cut: cut }
}

// What the form says of what a field did not take ("" when it took everything).
function inputNoteText(field, taken, style, language) {
    var label = addFieldLabel(field, style, language) + ": "
    var lines = []
    if (taken.dropped)
        lines.push(label + style.text(style.str_QuellmoorZeichenEntfernt, language))
    if (taken.cut)
        lines.push(label + style.text(style.str_QuellmoorGekuerzt, language).replace("%1", String(addField(field).maxLength)))
    return lines.join("\n")
}

// A field's label as the form shows it (the same words a refusal names it with).
function addFieldLabel(field, style, language) {
    return DeviceForm.fieldLabel(field, style, language)
}

// The checks of a save over the entered texts {name, address, port, pin}, in the order
// of the device form: the address, then the name. Null when the save may go to the
// controller, which judges the port and the PIN; else {field, reason}. A name in use
// by another saved device (`nameTaken`) is refused: a filter is known by its name.
//   empty    the address or the name is empty (a name of blanks is empty)
//   invalid  the address is no IPv4 or IPv6 address and no host name ("999.1.1.1")
//   taken    the name is in use
function addFilterRefusal(v, nameTaken) {
    var address = String(v.address)
    var name = String(v.name)
    if (address.length === 0)
        return { field: "address", reason: "empty" }
    var refusal = DeviceForm.checkSave({ address: address, name: name, dyndns: "", port: String(v.port),
                                         pin: String(v.pin) })
    if (refusal !== null && refusal.field === "address"
            && (refusal.reason === "tooShort" || refusal.reason === "incomplete"))
        return { field: "address", reason: "invalid" }
    if (refusal !== null)
        return refusal
    if (name.trim().length === 0)
        return { field: "name", reason: "empty" }
    if (name.length > addField("name").maxLength)
        return { field: "name", reason: "tooLong" }
    if (nameTaken)
        return { field: "name", reason: "taken" }
    return null
}

// The message of a refusal in `language`: "not saved", then the field as the form names
// it and why. The reasons are the device form's and the controller's, and two of the
// add form's own.
function addRefusalText(field, reason, style, language) {
    if (reason === "taken")
        return style.text(style.str_GeraetNichtGespeichert, language) + "\n"
                + style.text(style.str_EditorTaken, language)
    if (reason === "invalid")
        return style.text(style.str_GeraetNichtGespeichert, language) + "\n"
                + addFieldLabel(field, style, language) + " " + style.text(style.str_QuellmoorUngueltig, language)
    return DeviceForm.refusalText(field, reason, style, language)
}

function listFullText(maxDevices, style, language) {
    return DeviceForm.listFullText(maxDevices, style, language)
}

// ---- filter overview ----

// The device types of the drum filters this shell serves, with and without the
// temperature sensor.
var filterTypes = [E.OrvaneEnums.DeviceTypeEnum_FilterCtrlV1, E.OrvaneEnums.DeviceTypeEnum_FilterCtrlHydreloV1]

// What the shell knows of a device from the type of its last state reply (the device
// records' type, 0 until the device has answered):
//   "filter"   a drum filter
//   "unknown"  it has not said what it is yet
//   "other"    any other device (or no type at all)
function deviceKind(deviceType) {
    if (deviceType === null || deviceType === undefined || String(deviceType).trim() === "")
        return "other"
    var t = Number(deviceType)
    if (filterTypes.indexOf(t) >= 0)
        return "filter"
    return t === E.OrvaneEnums.DeviceTypeEnum_Error ? "unknown" : "other"
}

// Whether the opened device (its type `deviceType`, the shell's) has said that it is
// something else than a drum filter: the filter's screens then show none of what it
// sent as a filter's values. Before its first answer it has said nothing.
function saidNoFilter(deviceType) {
    return deviceType !== undefined && deviceKind(deviceType) === "other"
}

// A device known to be something else than a drum filter is not opened as one.
function opensAsFilter(deviceType) {
    return deviceKind(deviceType) !== "other"
}

// The devices this shell serves: the drum filters. A device that has not answered yet
// has type 0 and is listed until it says what it is.
function listsDevice(deviceType) {
    return opensAsFilter(deviceType)
}

// The text key of the overview without a row: nothing saved yet, or saved devices
// none of which is a filter (`savedCount` devices in the list).
function emptyListKey(savedCount) {
    return savedCount > 0 ? "str_QuellmoorKeinFilter" : "str_QuellmoorKeinFilterGespeichert"
}

// The serial text with which the controller's overview record says that a device
// could not be reached.
var connectingFailedText = "Connecting failed..."

// What a row says of its device, from the overview record's fields:
//   off       switched off in the list, not asked
//   answers   it answered (2: it answered before and is being read now)
//   pending   it is being asked, or its turn comes again
//   notAsked  this run has not asked it yet (`asked` 0: the record says so; a cycle that
//             passed it unasked, to read another filter alone, does not make it fail)
//   noAnswer  it was asked and did not answer
// A record without `asked` (the row of a contact) is read from its other fields.
function reachState(deviceIsActive, wlanStatus, serialText, asked) {
    if (Number(deviceIsActive) === 0)
        return "off"
    var w = Number(wlanStatus)
    if (w > 0)
        return "answers"
    if (w < 0)
        return "pending"
    if (asked !== undefined && asked !== null && Number(asked) === 0)
        return "notAsked"
    return String(serialText) === connectingFailedText ? "noAnswer" : "pending"
}

// What a row shows: what the record says, but while the controller only says that it
// asks the filter (again), what was last known of it (`last`, undefined for nothing).
function shownReach(reported, last) {
    if (reported === "pending" && (last === "answers" || last === "noAnswer"))
        return last
    return reported
}

// The controller's kind of a device's last answer (OrvaneEnums.DeviceAnswer_*) as the
// filter line's screens name it: "answered", "pinRefused", "refused" (a read refused,
// "$ER$"), "noAnswer", or "" for nothing heard (or no kind).
function answerWord(kind) {
    if (typeof kind !== "number")
        return ""
    if (kind === E.OrvaneEnums.DeviceAnswer_Answered)
        return "answered"
    if (kind === E.OrvaneEnums.DeviceAnswer_PinRefused)
        return "pinRefused"
    if (kind === E.OrvaneEnums.DeviceAnswer_Refused)
        return "refused"
    if (kind === E.OrvaneEnums.DeviceAnswer_NoAnswer)
        return "noAnswer"
    return ""
}

// What a row says of a device whose last answer (`answer`: "answered", "pinRefused",
// "refused", "noAnswer", or "" for nothing heard since the list was taken) is known: a
// device that refused its PIN or did not answer is said so whatever an older record
// left; one that answered (a refusal of a request is an answer too) is said to answer
// where the record still says it does not or is being asked. A device switched off stays
// off; without an answer the record's reach stands.
function answerReach(reach, answer) {
    if (reach === "off")
        return reach
    if (answer === "pinRefused")
        return "pinWrong"
    if (answer === "noAnswer")
        return "noAnswer"
    if ((answer === "answered" || answer === "refused") && (reach === "noAnswer" || reach === "pinWrong"))
        return "answers"
    return reach
}

var reachKeys = {
    off: "str_QuellmoorFilterAus",
    answers: "str_QuellmoorFilterAntwortet",
    pending: "str_QuellmoorFilterWirdAbgefragt",
    noAnswer: "str_QuellmoorFilterAntwortetNicht",
    pinWrong: "str_QuellmoorFilterPinFalsch",
    notAsked: "str_QuellmoorFilterNochNichtAbgefragt",
    noFilter: "str_QuellmoorFilterKeinFilter"
}

function reachText(state, style, language) {
    return style.text(style[reachKeys[state] || reachKeys.pending], language)
}

// The second line of a row: address, port and what the device does.
function connectionLine(address, port, state, style, language) {
    return String(address) + "  Port " + String(port) + "  \u2013  " + reachText(state, style, language)
}

// What the filter overview does with the overview record of the saved device `name` in
// the controller's slot `slot` of `size` saved devices, once it shows the rows it took
// when it was shown (`names`: the device names by slot it took then, `savedCount` their
// number):
//   "update"   the slot's row, where it has one, is updated in place: a device that has
//              turned out to be no filter keeps its row, which says so and opens nothing
//              (rowOpens), until the overview is shown again
//   "rebuild"  the saved list itself has changed (a list loaded, a device removed): the
//              rows are taken anew
// A device's answer never adds or removes a row while the list is shown: the rows below
// would move under a finger aimed at one of them.
function overviewRecordStep(names, savedCount, slot, name, size) {
    if (Number(size) !== Number(savedCount) || slot < 0 || slot >= names.length || names[slot] !== String(name))
        return "rebuild"
    return "update"
}

// What a shown row of the overview says of its device: its reach (reachState, as the
// row shows it), or "noFilter" for a device known to be no filter.
function rowState(deviceType, reach) {
    return listsDevice(deviceType) ? reach : "noFilter"
}

// Whether a tap on an overview row with this state opens its device.
function rowOpens(state) {
    return state !== "noFilter"
}

// Where the row of the controller's slot `slot` goes in the list of rows `slots`
// (their slots in ascending order): {index, replace}.
function rowPlace(slots, slot) {
    for (var i = 0; i < slots.length; ++i) {
        if (slots[i] === slot)
            return { index: i, replace: true }
        if (slots[i] > slot)
            return { index: i, replace: false }
    }
    return { index: slots.length, replace: false }
}

// ---- Wi-Fi page ----

// What the page says of the saved profiles: what the list is, and how many it holds.
function profilesText(count, style, language) {
    var n = Number(count)
    var amount = n > 0 ? style.text(style.str_QuellmoorWlanProfilAnzahl, language).replace("%1", String(n))
                       : style.text(style.str_QuellmoorWlanKeinProfil, language)
    return style.text(style.str_QuellmoorWlanProfilListe, language) + "\n" + amount
}

// What the page says of the networks list: only a mobile platform's scan fills it.
function networksText(isMobileApp, style, language) {
    var text = style.text(style.str_QuellmoorWlanNetzListe, language)
    if (Number(isMobileApp) !== 1)
        text += "\n" + style.text(style.str_QuellmoorWlanKeineSuche, language)
    return text
}

// ---- a filter that refuses its saved PIN ----

// Whether the device of an overview record refused its saved PIN at its last answer
// ("pinstatus" 1, until a state reply says it took the PIN). A switched-off device is
// not asked: what it refused before is not said.
function pinRefused(deviceIsActive, pinStatus) {
    return Number(deviceIsActive) !== 0 && Number(pinStatus) > 0
}

// What a row says of its device (reachState), with "pinWrong" before anything else while
// the device refuses its saved PIN: the controller keeps that until the device takes one,
// also while it asks the device again.
function rowReach(deviceIsActive, wlanStatus, serialText, pinStatus, asked) {
    if (pinRefused(deviceIsActive, pinStatus))
        return "pinWrong"
    return reachState(deviceIsActive, wlanStatus, serialText, asked)
}

// The row states said in the warning colour: the device does not answer, or refuses its PIN.
function reachWarns(state) {
    return state === "noAnswer" || state === "pinWrong"
}

// The status screen's line of the opened filter: what is wrong and how to correct it in
// this shell ("" while the filter takes its PIN).
var pinRefusedLine = fateWords.pinRefused
var pinNotice = pinRefusedLine + "\n"
        + "Korrigieren: unter \u201EFilter hinzufügen\u201C den Namen dieses Filters mit der richtigen PIN eingeben."

function statusPinNotice(refused) {
    return refused ? pinNotice : ""
}

// What a save of the add form does with a name, from the device type of the saved device
// of that name (null: no device has it):
//   "save"    a new name: the filter is added
//   "ask"     the name of a saved filter, or of a device that has not said what it is
//             yet: the form asks whether to replace its address, port and PIN
//   "refuse"  the name of a device known to be no filter: refused as taken
function addFilterAction(savedType) {
    if (savedType === null || savedType === undefined)
        return "save"
    return opensAsFilter(savedType) ? "ask" : "refuse"
}

// The question of a save with the name of a saved device: of a filter, whether to
// replace its address, port and PIN; of a device that has not said yet what it is
// (`savedType` its type), it says so plainly, for it may be no filter at all.
function replaceQuestionText(name, style, language, savedType) {
    var table = savedType === undefined || deviceKind(savedType) === "filter" ? style.str_QuellmoorVerbindungErsetzen
                                                                              : style.str_QuellmoorGeraetErsetzenUnbekannt
    return style.text(table, language).replace("%1", function() { return String(name) })
}
