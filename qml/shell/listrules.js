.pragma library
// Rules of the device-list popups: which names a list may have and the list name of a
// list file.

// The list name of a list file: the first lower-case ".ini" removed (an extension in
// capitals stays part of the name).
function listNameOf(fileName) {
    var s = String(fileName)
    var at = s.indexOf(".ini")
    return at < 0 ? s : s.substring(0, at) + s.substring(at + 4)
}

// Why `name` cannot name a list file in the list folder, as a text key of the style
// library, or "" when it can. The name becomes name + ".ini" inside the list folder:
// it must be a single file name there.
function nameRefusal(name) {
    var s = String(name === undefined || name === null ? "" : name)
    if (s.trim().length === 0)
        return "str_ListenNameLeer"
    if (s === "." || s === ".." || s.indexOf("/") >= 0 || s.indexOf("\\") >= 0 || s.indexOf("..") >= 0)
        return "str_ListenNameUngueltig"
    for (var i = 0; i < s.length; ++i) {
        var c = s.charCodeAt(i)
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            return "str_ListenNameUngueltig"
    }
    return ""
}
