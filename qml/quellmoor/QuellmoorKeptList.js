.pragma library
.import "../shell/StoreNotice.js" as StoreNotice
// The filter line's way to a list file that a start kept before it replaced it: the
// shell has no list import, so its filter overview offers the newest copy kept of the
// list in use for as long as one is in the list folder, and its notices name that way
// instead of the import.

// The day and number of `fileName` when it is a copy kept of the list file
// `listFileName` ("Default.ini"): "Default (kept 2026-12-16).ini" is { day:
// "2026-12-16", n: 1 }, "Default (kept 2026-12-16) 2.ini" is { day: "2026-12-16", n: 2 };
// null for any other name. Names compare without regard to case, as list files do.
function keptCopy(fileName, listFileName) {
    var list = String(listFileName)
    var dot = list.lastIndexOf(".")
    var base = dot > 0 ? list.substring(0, dot) : list
    var suffix = dot > 0 ? list.substring(dot) : ""
    var name = String(fileName)
    var head = base + " (kept "
    if (name.length < head.length + suffix.length
            || name.substring(0, head.length).toLowerCase() !== head.toLowerCase()
            || name.substring(name.length - suffix.length).toLowerCase() !== suffix.toLowerCase())
        return null
    var rest = name.substring(head.length, name.length - suffix.length)
    var match = /^(\d{4}-\d{2}-\d{2})\)(?: ([1-9]\d*))?$/.exec(rest)
    if (match === null)
        return null
    var n = match[2] === undefined ? 1 : Number(match[2])
    if (match[2] !== undefined && n < 2)
        return null
    return { "day": match[1], "n": n }
}

// The newest copy kept of the list file `listFileName` among `fileNames` (the later
// day, then the higher number); "" when there is none.
function newestKeptCopy(fileNames, listFileName) {
    var newest = ""
    var newestCopy = null
    for (var i = 0; i < fileNames.length; ++i) {
        var copy = keptCopy(fileNames[i], listFileName)
        if (copy === null)
            continue
        if (newestCopy === null || copy.day > newestCopy.day || (copy.day === newestCopy.day && copy.n > newestCopy.n)) {
            newest = String(fileNames[i])
            newestCopy = copy
        }
    }
    return newest
}

// The list file of the list `listName` (the stored list name; none stored: "default").
function listFileName(listName) {
    var name = String(listName === undefined || listName === null ? "" : listName)
    return (name === "" ? "default" : name) + ".ini"
}

// What the filter line says of a list file kept at the start (listFileKept): the words
// of the default shell's notice, with the filter overview's button where those name the
// list import, which this shell does not have.
function keptListText(style, path, copyPath, devices, language, listDevices, differing) {
    var own = Object.create(style)
    own.str_ListenDateiKopiert = style.str_QuellmoorListenDateiKopiert
    own.str_ListenDateiAbweichendKopiert = style.str_QuellmoorListenDateiAbweichendKopiert
    return StoreNotice.keptListText(own, path, copyPath, devices, language, listDevices, differing)
}

// What the filter line says of a list an earlier version kept beside its list file,
// which the start made a list file of its own (oldKeptListOffered).
function oldKeptListText(style, keptPath, copyPath, devices, language) {
    var own = Object.create(style)
    own.str_FruehereListeAngeboten = style.str_QuellmoorFruehereListeAngeboten
    return StoreNotice.oldKeptListText(own, keptPath, copyPath, devices, language)
}

// The question before the filter overview's button loads the kept copy `fileName`.
function loadQuestion(style, fileName, language) {
    return style.text(style.str_QuellmoorAufbewahrteListeFrage, language).replace("%1", function() { return fileName })
}

// The start's one notice when the device list store was damaged and its list file kept:
// `shown` is what the notice shows now ("" when it is closed), the store's words
// `damageText` among them; those go, and `lead` (the store's file and copy, as the first
// words) and the kept list's words `keptText` come first, with whatever else was shown
// after them. Without the store's words shown, the kept list's words follow what is shown.
function oneNotice(shown, damageText, lead, keptText) {
    var at = damageText === "" ? -1 : shown.indexOf(damageText)
    if (at < 0)
        return shown === "" ? keptText : shown + "\n\n" + keptText
    var rest = (shown.substring(0, at) + shown.substring(at + damageText.length))
            .replace(/^\n+|\n+$/g, "").replace(/\n{3,}/g, "\n\n")
    return lead + " " + keptText + (rest === "" ? "" : "\n\n" + rest)
}
