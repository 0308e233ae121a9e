.pragma library
.import "../AppStyle.js" as AppStyle

// Texts of the editors: a row or title names a text table of AppStyle by its key
// (without the "str_" prefix) or carries a literal text. A key whose table is not
// there yields the key itself, so a screen never shows "undefined".

function tr(key) {
    var table = AppStyle["str_" + key]
    if (table === undefined || table === null)
        return key
    var text = table[AppStyle.language]
    if (text === undefined)
        text = table[1]
    return text === undefined ? key : text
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
