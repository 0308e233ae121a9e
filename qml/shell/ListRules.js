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
// it must be a single file name there. `controllerRefusal` is the controller's verdict
// on the name (its fileNameRefusal: the name rule of device names, "" when it takes
// it): a name with a character that shows nothing, turns the text around or breaks
// the line is refused with the reason the device form gives.
function nameRefusal(name, controllerRefusal) {
    switch (fileNameProblem(name)) {
    case "empty": return "str_ListenNameLeer"
    case "invalid": return "str_ListenNameUngueltig"
    }
    if (controllerRefusal === undefined || controllerRefusal === null || controllerRefusal === "")
        return ""
    return controllerRefusal === "empty" ? "str_ListenNameLeer" : "str_NameUnsichtbareZeichen"
}

// Whether `name` can be one file name inside a chosen folder: "" (it can), "empty"
// (nothing but blanks) or "invalid" (".", a path separator, "..", or a control
// character). The list popups and the read-out's save name share it.
function fileNameProblem(name) {
    var s = String(name === undefined || name === null ? "" : name)
    if (s.trim().length === 0)
        return "empty"
    if (s === "." || s.indexOf("/") >= 0 || s.indexOf("\\") >= 0 || s.indexOf("..") >= 0)
        return "invalid"
    for (var i = 0; i < s.length; ++i) {
        var c = s.charCodeAt(i)
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            return "invalid"
    }
    return ""
}

// Whether OK must ask before it writes the list file of `name`: a file of that name
// exists (`exists`, any case) and would be replaced. An export under the current list's
// own name, exactly as it is, only brings that list's file up to date and does not ask;
// the same name in other case asks as any other name does.
function asksBeforeReplacing(name, exists, newList, currentListName) {
    if (!exists)
        return false
    if (newList)
        return true
    return String(name) !== String(currentListName)
}

// The text key of the question before a list file is replaced.
function replaceQuestionKey(newList) {
    return newList ? "str_ListeLeerenFrage" : "str_ListeErsetzenFrage"
}

// The text key of why a list file was not loaded, by the controller's kind of refusal
// (listImportRefused); anything else reads as not readable.
function importRefusalKey(kind) {
    switch (kind) {
    case "tooManyDevices": return "str_ListeZuVieleGeraete"
    case "tooLarge": return "str_ListeDateiZuGross"
    case "deviceName": return "str_ListeUngueltigerName"
    case "deviceEntry": return "str_ListeUngueltigerEintrag"
    default: return "str_ListeNichtLesbar"
    }
}

// A text of the style library with "%1" replaced by `value`.
function withValue(style, key, value, language) {
    return style.text(style[key], language).replace("%1", String(value))
}
