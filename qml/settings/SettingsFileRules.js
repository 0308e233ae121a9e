.pragma library
// Rules of the device settings file screen: the file extension and the expected number
// of acknowledgements of an import by device type, the progress of a running import,
// the check of an export name and the message of a refused import.
.import OrvaneQmlEnums 1.0 as E
.import "../shell/CommandIds.js" as CommandIds

// Extension of the shown device's type; a type outside the table keeps `fallback`.
var defaultExtension = ".zenta"

function extension(deviceType) {
    var t = E.OrvaneEnums
    switch (deviceType) {
    case t.DeviceTypeEnum_Tako: return ".orvaneTako"
    case t.DeviceTypeEnum_VimoV1: return ".orvaneVimo"
    case t.DeviceTypeEnum_RuskaV1: return ".orvaneRuska"
    case t.DeviceTypeEnum_LumbaV1: return ".orvaneLumba"
    case t.DeviceTypeEnum_ZentaV1: return ".orvaneZenta"
    case t.DeviceTypeEnum_FilterCtrlV1: return ".orvaneFC"
    case t.DeviceTypeEnum_FilterCtrlHydreloV1: return ".quellmoor"
    default: return defaultExtension
    }
}

// The import popup lists the settings files of every device type.
var nameFilters = ["*.orvaneTako", "*.orvaneVimo", "*.orvaneRuska", "*.orvaneLumba",
                   "*.orvaneZenta", "*.quellmoor", "*.orvaneFC"]

// The device type a settings file extension names, as the question before a load of
// another type's file says it.
var typeNames = {
    ".orvaneTako": "Tako", ".orvaneVimo": "Vimo", ".orvaneRuska": "Ruska", ".orvaneLumba": "Lumba",
    ".orvaneZenta": "Zenta", ".quellmoor": "Quellmoor", ".orvaneFC": "Filter Control"
}

// The settings file extension of `fileName` as the import list offers it (its case as in
// nameFilters), or "" when it has none of them.
function extensionOf(fileName) {
    var name = String(fileName).toLowerCase()
    for (var i = 0; i < nameFilters.length; ++i) {
        var ext = nameFilters[i].substring(1)
        if (name.length > ext.length && name.substring(name.length - ext.length) === ext.toLowerCase())
            return ext
    }
    return ""
}

// The question before the file `fileName` is loaded into the device `deviceName` of type
// `deviceType`, in `language` of the style library `style`, naming both types; "" when the
// file is of the device's type. A device that has not said its type yet is asked about
// as one of another type ("?").
function otherTypeQuestion(style, fileName, deviceName, deviceType, language) {
    var fileExt = extensionOf(fileName)
    var deviceExt = extension(deviceType)
    if (fileExt !== "" && fileExt === deviceExt)
        return ""
    var fileType = fileExt === "" ? "?" : typeNames[fileExt]
    var shownType = typeNames[deviceExt] === undefined ? "?" : typeNames[deviceExt]
    var parts = [String(fileName), fileType, String(deviceName), shownType]
    // (each part put in once and as it is: "$" or "%2" in a name stay as they are)
    return style.text(style.str_EinstellungenAndererTyp, language).replace(/%([1-4])/g, function(m, n) {
        return parts[Number(n) - 1]
    })
}

// Writes per output slot, per sensor slot and device-wide.
var aktorAnzahl = 42
var sensorAnzahl = 11
var sonstigeAnzahl = 22

// Sensor and output slots the import writes for a device type.
function slotCounts(deviceType) {
    var t = E.OrvaneEnums
    switch (deviceType) {
    case t.DeviceTypeEnum_VimoV1: return { sensors: 1, outputs: 3 }
    case t.DeviceTypeEnum_Tako: return { sensors: 2, outputs: 2 }
    case t.DeviceTypeEnum_RuskaV1: return { sensors: 4, outputs: 0 }
    default: return { sensors: 6, outputs: 9 }
    }
}

function entriesToWrite(deviceType) {
    var c = slotCounts(deviceType)
    return c.sensors * sensorAnzahl + c.outputs * aktorAnzahl + sonstigeAnzahl
}

// Progress of an import in whole per cent, never above 100 (a device with level sensors
// acknowledges one write more per such sensor than the expected count).
function progressPercent(okCount, entries) {
    if (!(entries > 0) || !(okCount > 0))
        return 0
    return Math.min(100, Math.floor(okCount * 100 / entries))
}

// The progress bar's value, 0 to 1.
function barValue(okCount, entries) {
    if (!(entries > 0) || !(okCount > 0))
        return 0
    return Math.min(1, okCount / entries)
}

function percentText(percent) {
    return String(percent) + " %"
}

// Characters no file name may hold here or on the systems the files travel to.
var forbidden = "/\\:*?\"<>|"

// Why an export name is refused: "" (none), "empty" (nothing but blanks), "dots" ("." or
// "..", which name folders), "invalid" (a character no file name may hold, a control
// character) or "invisible". `controllerRefusal` is the controller's verdict on the name
// (its fileNameRefusal: the name rule of device names, "" when it takes it): a name
// with a character that shows nothing, turns the text around or breaks the line is
// "invisible".
function nameRefusal(name, controllerRefusal) {
    var s = name === undefined || name === null ? "" : String(name)
    if (s.trim().length === 0)
        return "empty"
    if (s === "." || s === "..")
        return "dots"
    for (var i = 0; i < s.length; ++i) {
        var c = s.charAt(i)
        if (s.charCodeAt(i) < 0x20 || s.charCodeAt(i) === 0x7f || forbidden.indexOf(c) >= 0)
            return "invalid"
    }
    if (controllerRefusal === undefined || controllerRefusal === null || controllerRefusal === "")
        return ""
    return controllerRefusal === "empty" ? "empty" : "invisible"
}

// Text table key of an export refusal or failure.
function exportMessageKey(refusal) {
    switch (refusal) {
    case "empty": return "str_EinstellungenNameFehlt"
    case "dots": return "str_EinstellungenNamePunkte"
    case "invalid": return "str_EinstellungenNameUngueltig"
    case "invisible": return "str_NameUnsichtbareZeichen"
    case "failed": return "str_EinstellungenExportFehlgeschlagen"
    default: return ""
    }
}

// Text table key of a refused import (the controller's inputRefused for field
// "settingsFile"); other fields are not the screen's.
function importRefusalKey(field, reason) {
    if (field !== "settingsFile")
        return ""
    if (reason === "tooLarge")
        return "str_EinstellungenDateiZuGross"
    // a missing file, or a link in its place
    if (reason === "unreadable")
        return "str_EinstellungenDateiFehlt"
    return "str_EinstellungenImportAbgelehnt"
}

// What a started import shows: "" (the progress: `queued` writes await their
// acknowledgement) or the text table key of why nothing was sent.
function importOutcome(queued, refused) {
    if (refused)
        return "str_EinstellungenImportAbgelehnt"
    return queued > 0 ? "" : "str_EinstellungenDateiFehlt"
}

// The folder the import lists: the current device list's settings folder under the
// shell's writable folder (which ends with "/"), for the maker's edition; any other
// edition lists the writable folder's "Settings/".
function importFolder(writeablePath, listName, edition) {
    var base = String(writeablePath)
    if (base.length > 0 && base.charAt(base.length - 1) !== "/")
        base += "/"
    if (edition !== 1)
        return base + "Settings/"
    return base + "Settings/" + listName + "/"
}

// The address of the file `fileName` in the folder `folderUrl` (ending with "/"), the
// name encoded, so that "#", "%" or "?" in it stay part of the name.
function fileUrl(folderUrl, fileName) {
    return String(folderUrl) + encodeURIComponent(String(fileName))
}

// How an import ended, once the device has worked off its queue: `confirmed` writes
// acknowledged of the `queued` ones, `dropped` writes that never reached the device (it
// stopped answering). Done only when every queued write was acknowledged.
function importFinished(confirmed, queued, dropped) {
    return queued > 0 && dropped === 0 && confirmed >= queued
}

// Whether every write of an import has had its outcome: confirmed, dropped or refused by
// the device (`refused`, "$ER$"; a device that cannot be reached keeps its queue holding
// the next read, so no end of the queue is reported then).
function importWorkedOff(confirmed, queued, dropped, refused) {
    return queued > 0 && confirmed + dropped + (refused > 0 ? refused : 0) >= queued
}

// The text of an ended import, in `language` of the style library `style`. Writes the
// device refused (`refused`) are named as refused: the connection was not at fault.
// Writes that went out but were never answered (`unanswered`, counted in `dropped` too)
// are named as sent without an answer: the device may have applied them.
// `keys` names the texts (importKeys when not given); a refused text may name, as "%4",
// the writes never sent after the refusal.
function importResultText(style, confirmed, queued, dropped, language, refused, unanswered, keys) {
    var k = keys === undefined ? importKeys : keys
    var shown = Math.max(0, Math.min(confirmed, queued))
    if (refused > 0)
        return style.text(style[k.refused], language).replace("%1", String(shown))
                    .replace("%2", String(queued)).replace("%3", String(refused))
                    .replace("%4", String(Math.max(0, queued - shown - refused)))
    var sent = unanswered > 0 ? Math.min(unanswered, queued - shown) : 0
    if (sent > 0) {
        return style.text(style[k.unanswered], language).replace("%1", String(shown))
                    .replace("%2", String(queued)).replace("%3", String(sent))
                    .replace("%4", String(Math.max(0, queued - shown - sent)))
    }
    var done = importFinished(confirmed, queued, dropped)
    return style.text(style[done ? k.done : k.incomplete], language).replace("%1", String(done ? queued : shown))
                                                                   .replace("%2", String(queued))
}

// The texts that tell how a run of writes ended (text table keys): every write
// confirmed, some not written, some refused, some sent without an answer, and the
// user's step stopped it.
var importKeys = {
    done: "str_EinstellungenImportFertig", incomplete: "str_EinstellungenImportUnvollstaendig",
    refused: "str_EinstellungenImportVerweigert", unanswered: "str_EinstellungenImportUnbeantwortet",
    stopped: "str_EinstellungenImportAbgebrochen", pinRefused: "str_EinstellungenImportPinFehler"
}

// The text of an import the user ended (importTally's `stopped`) once every write has
// its fate: as importResultText, but when the device confirmed every write that went out
// and the rest was never sent, it says that the user's step stopped it, how many went out
// and how many did not (the connection was not at fault). An import that the device's
// refusal of the PIN ended (the controller sends none of its writes after the first
// refusal) says the PIN, how many writes were confirmed, refused for the PIN and never
// sent.
function importEndText(style, tally, language) {
    var confirmed = Math.max(0, Math.min(tally.confirmed, tally.queued))
    if (tally.pinRefused > 0 && tally.keys.pinRefused !== undefined) {
        return style.text(style[tally.keys.pinRefused], language).split("%1").join(String(confirmed))
                    .replace("%2", String(tally.queued)).replace("%3", String(tally.pinRefused))
                    .replace("%4", String(Math.max(0, tally.dropped - tally.unanswered)))
    }
    if (tally.stopped && tally.refused === 0 && tally.unanswered === 0
            && !importFinished(tally.confirmed, tally.queued, tally.dropped)) {
        return style.text(style[tally.keys.stopped], language).replace("%1", String(confirmed))
                    .replace("%2", String(tally.queued)).replace("%3", String(tally.queued - confirmed))
    }
    return importResultText(style, tally.confirmed, tally.queued, tally.dropped, language, tally.refused,
                            tally.unanswered, tally.keys)
}

// ---- a running import ----
// The writes of one import, counted as their fates come. The shell's keeper of the
// user's commands (CommandFates) holds them as the tally's, and hands it every fate
// whether or not the screen that started the import is still shown: after Back or Home
// the answer to the write on its way comes later. However the import ends (every write
// worked off, the device fell silent, the user's step), the user is told once how far it
// got, in the shell's notice over the screen shown then.
// `parts`: { keeper: the shell's keeper, popups: the shell's popups (showNotice), style:
// the style library, screen: the screen that shows the progress, or null }. The screen
// is told importProgressed(tally) and importEnded(tally) while the tally names it; one
// that is left sets `screen` to null. A screen that says the result itself returns true
// from importEnded: the notice then says nothing.
function importTally(parts) {
    return writeTally(parts, "DeviceSettingsLoadSave.qml", "import", importKeys)
}

// A tally of any run of writes, as importTally: the screen `screenName` gives them to the
// keeper named `command`, and `keys` (as importKeys) names the texts of the result. A
// screen that writes one after another gives the next in importProgressed: the run ends
// once none waits.
function writeTally(parts, screenName, command, keys) {
    var tally = {
        screenName: screenName, command: command, keys: keys, keeper: parts.keeper, popups: parts.popups,
        style: parts.style, screen: parts.screen === undefined ? null : parts.screen,
        // the writes queued, and of them confirmed, refused by the device (of those,
        // refused for the PIN), dropped (never sent, or sent without an answer) and, of
        // the dropped, sent without an answer
        queued: 0, confirmed: 0, refused: 0, pinRefused: 0, dropped: 0, unanswered: 0,
        // the user ended it; the result was said; the names it left out ("" none); the
        // last fate counted (null before the first)
        stopped: false, ended: false, leftOut: "", lastFate: null
    }
    tally.says = function (fate) { return true }
    tally.takeFate = function (fate, command) { countImportFate(tally, fate) }
    return tally
}

// The fate of one of the tally's writes: counted, and the import ends once no write of
// it waits any more, or every queued write has had its outcome.
function countImportFate(tally, fate) {
    if (tally.ended)
        return
    tally.lastFate = fate
    var code = CommandIds.refusalCode(fate)
    if (code === "") {
        tally.confirmed += 1
    } else if (code === "deviceRefused" || code === "pinRefused") {
        tally.refused += 1
        if (code === "pinRefused")
            tally.pinRefused += 1
    } else {
        tally.dropped += 1
        if (code === "sentUnanswered")
            tally.unanswered += 1
    }
    if (tally.screen !== null)
        tally.screen.importProgressed(tally)
    if (!tally.keeper.waiting(tally, tally.command)
            || importWorkedOff(tally.confirmed, tally.queued, tally.dropped, tally.refused))
        endImportTally(tally)
}

// The import has ended: the screen (while shown) closes its progress, and the result is
// said, once.
function endImportTally(tally) {
    if (tally.ended)
        return
    tally.ended = true
    if (tally.screen !== null && tally.screen.importEnded(tally) === true)
        return
    var text = importEndText(tally.style, tally, tally.style.language)
    tally.popups.showNotice(tally.leftOut === "" ? text : text + "\n\n" + tally.leftOut)
}

// The line that names the sensor and output names an import left out because they
// cannot be sent (the controller's settingsNamesLeftOut: slots from 0), or "" when
// there are none, in `language` of the style library `style`: "Sensor 2, Output 1".
function leftOutNamesText(style, sensorSlots, outputSlots, language) {
    var slots = []
    var sensors = sensorSlots === undefined || sensorSlots === null ? [] : sensorSlots
    var outputs = outputSlots === undefined || outputSlots === null ? [] : outputSlots
    for (var i = 0; i < sensors.length; ++i)
        slots.push(style.text(style.str_Sensor, language) + " " + String(Number(sensors[i]) + 1))
    for (var j = 0; j < outputs.length; ++j)
        slots.push(style.text(style.str_Ausgang, language) + " " + String(Number(outputs[j]) + 1))
    if (slots.length === 0)
        return ""
    var list = slots.join(", ")
    // (a function, so that "$" in the list stays as it is)
    return style.text(style.str_EinstellungenNamenAusgelassen, language).replace("%1", function() { return list })
}

// The text of a written export file (`fileName` with its extension).
function exportDoneText(style, fileName, language) {
    return style.text(style.str_EinstellungenGespeichertAls, language).replace("%1", String(fileName))
}
