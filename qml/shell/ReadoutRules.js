.pragma library
.import OrvaneQmlEnums 1.0 as E
.import "ListRules.js" as Names
.import "BackCodes.js" as BackCode
.import "AnswerRules.js" as Answers
// Rules of the recording and read-out dialogs: the count picker's range per choice,
// the count handed to the controller, the save name and what follows the save dialog,
// and when the progress popup's figures are shown again.

// The choice buttons' and the unit's texts are the device's own words, the same in
// every language.
var choices = ["History", "Sensor Data"]

// The picker's range for the choice: history pages or days of stored data. `unitKey`
// names the unit's text in the style library.
function countRange(readHistoryData) {
    return readHistoryData
        ? { preset: 100, min: 10, max: 1000, unitKey: "str_ReadoutSeiten" }
        : { preset: 2, min: 2, max: 90, unitKey: "str_Tage" }
}

// The count handed to the controller: the picker's value, raised to the range's
// minimum (a history read-out never starts with 0 pages) and kept within its maximum.
function startCount(value, readHistoryData) {
    var r = countRange(readHistoryData)
    var v = Math.round(Number(value))
    if (isNaN(v) || v < r.min)
        return r.min
    return v > r.max ? r.max : v
}

// The controller's slot that starts the read-out of the choice.
function startSlot(readHistoryData) {
    return readHistoryData ? "startReadDeviceHistory" : "startReadDeviceData"
}

// Why `name` cannot name the read-out's file inside the chosen folder, as a text key of
// the style library, or "" when it can: it must be one file name there.
function fileNameRefusal(name) {
    switch (Names.fileNameProblem(name)) {
    case "empty": return "str_DateiNameLeer"
    case "invalid": return "str_DateiNameUngueltig"
    default: return ""
    }
}

// The file name written: the name as typed, with ".csv" added when it has no suffix
// of its own.
function csvFileName(name) {
    var s = String(name).trim()
    var dot = s.lastIndexOf(".")
    return (dot <= 0 || dot === s.length - 1) ? s + ".csv" : s
}

// The file name at the end of the address `url` the save dialog delivered, decoded
// ("" when there is none).
function fileNameOfUrl(url) {
    var s = String(url)
    var name = s.substring(s.lastIndexOf("/") + 1)
    try {
        return decodeURIComponent(name)
    } catch (e) {
        return name
    }
}

// The dialog's choice as a "file:" address: an address with a scheme as it is; the
// address of a local path without its scheme (as the built-in dialog delivers it, in
// address form: "%" and control characters still encoded) gets "file:".
function asFileUrl(url) {
    var s = String(url)
    if (/^[A-Za-z][A-Za-z0-9+.-]+:/.test(s))
        return s
    return /^[A-Za-z]:\//.test(s) ? "file:///" + s : "file://" + s
}

// The address `url` with the file name of csvFileName(): ".csv" added to a name without
// a suffix of its own, the folder part as it was.
function withCsvSuffix(url) {
    var s = String(url)
    var name = fileNameOfUrl(s)
    var file = csvFileName(name)
    if (file === name)
        return s
    return s.substring(0, s.lastIndexOf("/") + 1) + encodeURIComponent(file)
}

// What follows the save dialog for the controller's state of the chosen file
// (readoutFileState): "start" the choice of what to read, "ask" whether an existing
// file is replaced, or "refuse" with the text key that says why.
function saveStep(state) {
    switch (state) {
    case "free": return { step: "start", key: "" }
    case "exists": return { step: "ask", key: "str_ReadoutDateiErsetzen" }
    case "recording": return { step: "refuse", key: "str_ReadoutAufzeichnungsdatei" }
    default: return { step: "refuse", key: "str_AuslesenAbgelehnt" }
    }
}

// Whether a progress report is shown now: the first one, the end (100 and more), a new
// percent, or a quarter of a second after the last shown one. `last` is
// { percent, at } of the last shown report (at in ms), or null.
var redrawInterval = 250
function progressDue(last, percent, nowMs) {
    if (last === null || last === undefined || percent >= 100)
        return true
    return percent !== last.percent || nowMs - last.at >= redrawInterval
}

// The text key shown for the controller's refusal `reason` of a read-out: at its start
// (`running` false) nothing was read; a running read-out whose file could not be put
// in place at its end read its pages but saved nothing.
function refusalText(reason, running) {
    if (running && (reason === "file" || reason === "unwritable"))
        return "str_AuslesenNichtGespeichert"
    if (reason === "noWriteAddress")
        return "str_AuslesenKeineDaten"
    if (reason === "file" || reason === "unwritable")
        return "str_AuslesenAbgelehnt"
    return "str_AuslesenNichtGestartet"
}

// Whether the opened device's answer `answer` (OrvaneEnums.DeviceAnswer_*) ends a read-out
// (`running`): its refusal of the PIN does; a refused page or a silence is asked again.
function endsOnAnswer(running, answer) {
    return running === true && Answers.pinRefused(answer)
}

// What the notice says of a read-out that the device's refusal of the PIN ended: the
// PIN, and how far it got (`percentText`, the progress as last shown, "37 %"); the rows
// read until then stay in the file. `style` is AppStyle.
function pinEndText(style, percentText, language) {
    return style.text(style.str_ReadoutPinFehler, language).replace("%1", String(percentText))
}

// How long a running read-out may go without a report or a refusal before the progress
// popup says that the device does not answer (the controller's page time-out and re-ask
// take a few seconds).
var silenceMs = 10000

// What the progress popup says while a running read-out does not move on: "" nothing,
// "refused" (the device refuses the pages it is asked for) or "silent" (no report and no
// refusal for silenceMs). `event`: "progress" (a report came), "refused" (the device
// refused a page with "$ER$"), "quiet" (silenceMs passed without either). The
// controller asks again either way; a page read takes the words away.
function stallAfter(stall, event) {
    switch (event) {
    case "progress": return ""
    case "refused": return "refused"
    case "quiet": return "silent"
    default: return stall === "refused" || stall === "silent" ? stall : ""
    }
}

// The event of stallAfter that the opened device's answer `answer`
// (OrvaneEnums.DeviceAnswer_*) is to a running read-out (`running`): a refused read is
// "refused"; anything else is none ("").
function stallEventOfAnswer(running, answer) {
    return running === true && Answers.refused(answer) ? "refused" : ""
}

// The text key of what the progress popup says for `stall` ("" for nothing).
function stallKey(stall) {
    if (stall === "refused")
        return "str_ReadoutAbgelehnt"
    return stall === "silent" ? "str_ReadoutKeineAntwort" : ""
}

// The editor mode and back code of the recording interval editor.
var intervalEditorMode = E.OrvaneEnums.RadioButtonSettingsEnum_RecordingTimeTumbler
var intervalEditorBackCode = BackCode.recordingIntervalEditor
