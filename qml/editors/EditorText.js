.pragma library
.import "../AppStyle.js" as AppStyle

// Texts of the editors: a row or title names a text table of AppStyle by its key
// (without the "str_" prefix) or carries a literal text. A key reads through the
// style's one lookup in the current language; a key whose table is not there reads as
// the key itself, so a screen never shows "undefined".

function tr(key) {
    return AppStyle.text(AppStyle["str_" + key], undefined, key)
}

// A label: { key: "Deaktiviert" }, { text: "PWM" } or
// { keys: ["BeiSensorFehler", "AusgangAus"], sep: " " } (joined translations).
function label(row) {
    if (row === undefined || row === null)
        return ""
    if (row.text !== undefined)
        return row.text
    if (row.keys !== undefined) {
        var parts = []
        for (var i = 0; i < row.keys.length; ++i)
            parts.push(tr(row.keys[i]))
        return parts.join(row.sep === undefined ? " " : row.sep)
    }
    return tr(row.key) + (row.suffix === undefined ? "" : row.suffix)
}

// Every text key a label uses (for the check that all of them exist).
function keysOf(row) {
    if (row.keys !== undefined)
        return row.keys.slice()
    if (row.key !== undefined)
        return [row.key]
    return []
}

// The editors' own status lines: their six-language tables are in AppStyle
// (str_Editor...), looked up by these names. Why a save did not go through (the
// device's or the controller's refusal, no answer) reads as every screen says it:
// shell/RefusalTexts.js.
var status = {
    loading: "str_EditorLoading",
    noValue: "str_EditorNoValue",
    zeroTime: "str_EditorZeroTime",
    timeOfDay: "str_EditorTimeOfDay",
    pauseSeconds: "str_EditorPauseSeconds",
    runTimeTooLong: "str_EditorRunTimeTooLong",
    setPointPauseHours: "str_EditorSetPointPauseHours",
    invalidCharacters: "str_EditorInvalidCharacters",
    tooLong: "str_EditorTooLong",
    serviceFormat: "str_EditorServiceFormat",
    serviceSlotOnly: "str_EditorServiceSlotOnly",
    serviceSlotNumber: "str_EditorServiceSlotNumber",
    serviceSlotCommand: "str_EditorServiceSlotCommand",
    empty: "str_EditorEmpty",
    taken: "str_EditorTaken",
    notWritable: "str_EditorNotWritable"
}

function statusText(name) {
    var key = status[name]
    return key === undefined ? "" : AppStyle.text(AppStyle[key])
}
