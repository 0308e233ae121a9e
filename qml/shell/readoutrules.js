.pragma library
.import OrvaneQmlEnums 1.0 as E
.import "listrules.js" as Names
// Rules of the recording and read-out dialogs: the count picker's range per choice,
// the count handed to the controller, the save name and the folder choice, and when
// the progress popup's figures are shown again.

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

// The file address inside folder `folderUrl` (a "file:" address without a closing "/").
function fileUrl(folderUrl, fileName) {
    var f = String(folderUrl)
    return (f.charAt(f.length - 1) === "/" ? f : f + "/") + encodeURIComponent(fileName)
}

// The folder one up from `folderUrl`, never above `rootUrl`.
function folderUp(folderUrl, rootUrl) {
    var f = String(folderUrl).replace(/\/+$/, "")
    var root = String(rootUrl).replace(/\/+$/, "")
    if (f === root || f.indexOf(root + "/") !== 0)
        return root
    return f.substring(0, f.lastIndexOf("/"))
}

// The folder shown as a path below the root's own name ("Documents/Logs").
function folderLabel(folderUrl, rootUrl) {
    var f = String(folderUrl).replace(/\/+$/, "")
    var root = String(rootUrl).replace(/\/+$/, "")
    var base = root.substring(root.lastIndexOf("/") + 1)
    var rest = f.indexOf(root + "/") === 0 ? f.substring(root.length) : ""
    return decodeURIComponent(base + rest)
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

// What the read-out's start does after the controller refused it: the text key shown.
function refusalText(reason) {
    if (reason === "noWriteAddress")
        return "str_AuslesenKeineDaten"
    if (reason === "file" || reason === "unwritable")
        return "str_AuslesenAbgelehnt"
    return "str_AuslesenNichtGestartet"
}

// The editor mode and back code of the recording interval editor.
var intervalEditorMode = E.OrvaneEnums.RadioButtonSettingsEnum_RecordingTimeTumbler
var intervalEditorBackCode = 8
