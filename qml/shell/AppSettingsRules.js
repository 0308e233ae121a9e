.pragma library
// Rules of the app settings screen: the entries of its two choices and what a choice
// changes. The screen only carries out what these functions return.
.import "../AppStyle.js" as AppStyle
.import "BackCodes.js" as BackCode

// The language choice, in the order of the language index; the same in every language.
var languageEntries = ["Deutsch", "English", "Vietnamese", "French", "Dil", "Taal"]

// The layout choice, in the order of the layout value (0 standard, 1 extended list).
var layoutEntries = ["Standard Layout", "Extended Layout"]

// Where the two choices are stored in the controller's store.
var settingGroup = "AppSetting"
var languageKey = "Sprache"
var layoutKey = "Layout"

// The language to switch to when the user picks entry `selected` while `current` is
// shown, or -1 when nothing changes (the same entry, or no valid entry).
function languageChange(current, selected) {
    var n = Number(selected)
    if (!isFinite(n) || Math.floor(n) !== n || n < 0 || n >= languageEntries.length)
        return -1
    return n === AppStyle.validLanguage(current) ? -1 : n
}

// The layout to switch to, or -1 when nothing changes.
function layoutChange(current, selected) {
    var n = Number(selected)
    if (n !== 0 && n !== 1)
        return -1
    return n === AppStyle.validAnsicht(current) ? -1 : n
}

// What the import and export buttons do before their popup opens: the title, the
// popup (its name among the shell's shellItems), the back code and the bar items they hide.
var listButtons = {
    "import": { title: "Import", popup: "importPopup", popUpAktiv: BackCode.popup,
                hide: ["settings", "info", "refresh"] },
    "export": { title: "Export", popup: "exportPopup", popUpAktiv: BackCode.popup,
                hide: ["settings", "info", "refresh", "feeders"] }
}
