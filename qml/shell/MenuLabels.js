.pragma library
// The label lists of the shell's menus (the gear menu and the pause-length popup) and
// how an entry of any label list reads. DispatchLists.js takes these lists into the
// lists the text tests walk; the gear menu's rules take them from here, so that the
// shell's start loads only this small file and not every label list.
//
// An entry is a text key of AppStyle ("str_Modus"), a fixed text ("Name"), or a list of
// such parts joined into one label (["Temp. ", "str_Dauer"]). A part is a text key when
// it starts with "str_". `style` is the AppStyle library (or a small stand-in table).
// A key reads through the style library's one lookup with its one fallback (German,
// then the key itself).
.import "../AppStyle.js" as AppStyle

function partText(style, part, language) {
    if (typeof part === "string" && part.indexOf("str_") === 0)
        return AppStyle.text(style[part], language, part)
    return part
}

// The label that an entry shows in the given language.
function labelText(style, entry, language) {
    if (Array.isArray(entry)) {
        var s = ""
        for (var i = 0; i < entry.length; ++i)
            s += partText(style, entry[i], language)
        return s
    }
    return partText(style, entry, language)
}

// ---- shell menus ----

var gearMenuOverview = ["str_AppEinstellungen", "str_GeraetHinzufuegen", "str_WLANEinstellungen"]
var gearMenuDevice = [
    "str_AlarmEinstellungen", "str_VerbindungsEinstellungen", "str_EinstellungenLadenSpeichern",
    "LoadAlfa", "LoadDebug", "Reset Steuerung", "Load Module Update", "sendSocketO2Cmd",
    "Get In Status", "O2 0%", "O2 100%", "O2 Temp Low", "O2 Temp High", "ResetSensorID"
]
var pauseLengthPopup = ["str_LangePausieren", "str_NormalPausieren"]
