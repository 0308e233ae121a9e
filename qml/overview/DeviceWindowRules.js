.pragma library
.import OrvaneQmlEnums 1.0 as E
.import "../shell/RefusalTexts.js" as Refusals
.import "../shell/CommandIds.js" as CommandIds
.import "../shell/AnswerRules.js" as Answers
// Rules of the device window: which entries a device type lists, what each entry
// carries, the firmware text, the output summary texts, the special-information
// button, the enabling of the action bar and what a tapped entry opens.
// Everything here is a plain function of its arguments; the window only writes the
// results into its model and the shell.

// Device types (DeviceTypeEnum)
var DeviceTypeEnum_Error = E.OrvaneEnums.DeviceTypeEnum_Error
var DeviceTypeEnum_FilterCtrlV1 = E.OrvaneEnums.DeviceTypeEnum_FilterCtrlV1
var DeviceTypeEnum_FilterCtrlHydreloV1 = E.OrvaneEnums.DeviceTypeEnum_FilterCtrlHydreloV1
var DeviceTypeEnum_VimoV1 = E.OrvaneEnums.DeviceTypeEnum_VimoV1
var DeviceTypeEnum_RuskaV1 = E.OrvaneEnums.DeviceTypeEnum_RuskaV1
var DeviceTypeEnum_ZentaV1 = E.OrvaneEnums.DeviceTypeEnum_ZentaV1
var DeviceTypeEnum_LumbaV1 = E.OrvaneEnums.DeviceTypeEnum_LumbaV1
var DeviceTypeEnum_Tako = E.OrvaneEnums.DeviceTypeEnum_Tako

// Bits of the device words the window tests
var KVTSettings1Enum_FilterControl = E.OrvaneEnums.KVTSettings1Enum_FilterControl
var KVTPeripherieStatusEnum_Sensor_Vk = E.OrvaneEnums.KVTPeripherieStatusEnum_Sensor_Vk
var KVTStatusEnum_UpdateAvailable = E.OrvaneEnums.KVTStatusEnum_UpdateAvailable
var KVTHardwareStatusEnum_WLAN_ModuleUpdate = E.OrvaneEnums.KVTHardwareStatusEnum_WLAN_ModuleUpdate

// Output functions (settings word 1, bits 0-7) and mode bits (settings word 2)
var AC_Funktion_Inaktiv = E.OrvaneEnums.AC_Funktion_Inaktiv
var AC_Funktion_KreislaufPumpe = E.OrvaneEnums.AC_Funktion_KreislaufPumpe
var AC_Funktion_SensorRegelung = E.OrvaneEnums.AC_Funktion_SensorRegelung
var AC_Funktion_Futterautomat = E.OrvaneEnums.AC_Funktion_Futterautomat
var AC_Funktion_Zeitregelung = E.OrvaneEnums.AC_Funktion_Zeitregelung
var AC_Funktion_UVC = E.OrvaneEnums.AC_Funktion_UVC
var AC_Modus_Zeitregelung_Intervall = E.OrvaneEnums.AC_Modus_Zeitregelung_Intervall
var AC_Modus_Zeitregelung_Tageslicht = E.OrvaneEnums.AC_Modus_Zeitregelung_Tageslicht
var AC_Modus_Feeder_TempProtection = E.OrvaneEnums.AC_Modus_Feeder_TempProtection
var AC_Modus_Feeder_GrowCtrl = E.OrvaneEnums.AC_Modus_Feeder_GrowCtrl
var AC_Modus_Feeder_DailyFeeding = E.OrvaneEnums.AC_Modus_Feeder_DailyFeeding
var AC_Modus_Zeitregelung_IntervallFeeder = E.OrvaneEnums.AC_Modus_Zeitregelung_IntervallFeeder

// Entry kinds (listentrytype)
var EntrySensor = 0
var EntryOutput = 1
var EntryFilterStats = 2
var EntryFilter = 3
var EntryDeviceInfo = 4

var blank = " "

// The window's notice of why it has no fresh data, by kind: the device could not be
// reached ("connectingFailed"), refused the PIN ("pinError"), refused the read
// ("readRefused", in the words of every screen for it) or refused a command
// ("refused") or did not answer in time, so a command was dropped before it went out
// ("notDelivered") or after it went out, unanswered ("sentUnanswered"), or the user's
// own step dropped a command before it went out ("notSentByStep");
// "" shows no notice (a blank). `style` is AppStyle's text tables.
// (a refused or dropped command reads as on every other screen)
var noticeKeys = {
    connectingFailed: "str_VerbindungFehlgeschlagen",
    pinError: "str_PinFehler",
    readRefused: Refusals.key("readRefused"),
    refused: Refusals.key("deviceRefused"),
    notDelivered: Refusals.key("notDelivered"),
    sentUnanswered: Refusals.key("sentUnanswered"),
    notSentByStep: Refusals.key("notSentByStep")
}

function noticeText(kind, style, language) {
    var key = noticeKeys[kind]
    if (key === undefined || style[key] === undefined)
        return blank
    return style.text(style[key], language)
}

// The notice has two parts, kept apart so that neither wipes out the other: what became
// of the user's last command (`command`: "refused", "notDelivered", "sentUnanswered",
// "notSentByStep")
// and how reaching the device went (`contact`: "connectingFailed", "pinError",
// "readRefused").
// The device's next state ends the second. The first stays until the user acts (taps
// the notice away, or the device accepts a command) or the next command's own notice
// replaces it; once it has been shown for `commandNoticeMs`, a state of the device
// that says what it did ends it too.
var commandKinds = ["refused", "notDelivered", "sentUnanswered", "notSentByStep"]
var contactKinds = ["connectingFailed", "pinError", "readRefused"]
var commandNoticeMs = 15000

function noNotice() {
    return { command: "", contact: "" }
}

// The notice after `event`: a kind above, "stateReply" (the device's state came;
// `shownMs`: how long the command's part has been shown), "accepted" (the device
// accepted a command), "dismissed" (the user tapped the notice away) or "answered" (the
// device answered otherwise than with a PIN refusal: a PIN error or a refused read
// goes). Anything else leaves it as it was.
function noticeAfter(notice, event, shownMs) {
    var n = { command: notice.command, contact: notice.contact }
    if (commandKinds.indexOf(event) >= 0) {
        n.command = event
    } else if (contactKinds.indexOf(event) >= 0) {
        n.contact = event
    } else if (event === "stateReply") {
        n.contact = ""
        if (shownMs >= commandNoticeMs)
            n.command = ""
    } else if (event === "accepted" || event === "dismissed") {
        n = noNotice()
    } else if (event === "answered" && (n.contact === "pinError" || n.contact === "readRefused")) {
        // the device answered otherwise: it took the PIN (and a refused read, said again
        // where it is one, is over)
        n.contact = ""
    }
    return n
}

// The kind of notice for the device's last answer (OrvaneEnums.DeviceAnswer_*) where it
// brought no data: its PIN refused, the read refused, no answer; "" (no event) for any
// other answer.
function answerNotice(answer) {
    if (Answers.pinRefused(answer))
        return "pinError"
    if (Answers.refused(answer))
        return "readRefused"
    return Answers.noAnswer(answer) ? "connectingFailed" : ""
}

// The event of the notice for the fate of one of the window's actions (commandFate's
// map): "accepted" when the device took it, else the kind of notice that says what
// became of it ("$ROOK$" is a refusal: the controller says so in the fate).
function fateNotice(fate) {
    var code = CommandIds.refusalCode(fate)
    var kinds = { "": "accepted", deviceRefused: "refused", pinRefused: "pinError", notDelivered: "notDelivered",
                  sentUnanswered: "sentUnanswered", notSentByStep: "notSentByStep" }
    return kinds[code]
}

// The kind that leads the notice: the command's, else the connection's ("" for none).
function noticeKind(notice) {
    return notice.command !== "" ? notice.command : notice.contact
}

// What the notice says: the command's part above the connection's, one under the
// other; a blank when there is neither.
function noticeLines(notice, style, language) {
    var lines = []
    var parts = [notice.command, notice.contact]
    for (var i = 0; i < parts.length; ++i) {
        var t = parts[i] === "" ? blank : noticeText(parts[i], style, language)
        if (t !== blank)
            lines.push(t) // qmllint disable type
    }
    return lines.length === 0 ? blank : lines.join("\n")
}

// Reading the device failed when a request ended without an answer twice in a row, or
// once with no new request following at once (a request the window ended itself on
// purpose is followed by the next one straight away).
function readFailed(unansweredInARow, followedAtOnce) {
    return unansweredInARow >= 2 || (unansweredInARow === 1 && !followedAtOnce)
}

// Firmware number as the device window shows it: 186 -> "1.86", 170 -> "1.7",
// 200 -> "2", 100 -> "01.00", 0 -> "00.00", 45 -> "00.45", 5 -> "00.5".
function firmwareText(fw) {
    fw = Math.trunc(Number(fw))
    if (!isFinite(fw))
        fw = 0
    if (fw > 100)
        return String(fw / 100)
    if (fw % 100 === 0)
        return "0" + (fw / 100) + ".00"
    return "00." + fw
}

function filterCapable(type) {
    return type === DeviceTypeEnum_ZentaV1 || type === DeviceTypeEnum_LumbaV1
        || type === DeviceTypeEnum_FilterCtrlV1 || type === DeviceTypeEnum_FilterCtrlHydreloV1
}

function hasBit(word, bit) {
    return (word & bit) !== 0
}

// Sensor slot indexes (0-based) of the numbered sensor entries of a device type.
function sensorSlots(type) {
    switch (type) {
    case DeviceTypeEnum_Tako:
        return [0, 1]
    case DeviceTypeEnum_LumbaV1:
    case DeviceTypeEnum_FilterCtrlV1:
    case DeviceTypeEnum_FilterCtrlHydreloV1:
        return [0, 1, 2]
    case DeviceTypeEnum_RuskaV1:
        return [0, 1, 2, 3]
    case DeviceTypeEnum_ZentaV1:
        return [0, 1, 2, 3, 4, 5]
    default:
        return [0]
    }
}

// listindexnumber of the slot-7 entry of a type; 0 = the type has none.
function slot7Number(type) {
    switch (type) {
    case DeviceTypeEnum_LumbaV1:
    case DeviceTypeEnum_FilterCtrlV1:
    case DeviceTypeEnum_FilterCtrlHydreloV1:
        return 4
    case DeviceTypeEnum_VimoV1:
        return 2
    case DeviceTypeEnum_RuskaV1:
        return 5
    case DeviceTypeEnum_ZentaV1:
        return 7
    case DeviceTypeEnum_Tako:
        return 3
    default:
        return 0
    }
}

// Output indexes (0-based; 6 to 8 are the sockets) of the output entries of a type.
function outputIndexes(type) {
    switch (type) {
    case DeviceTypeEnum_RuskaV1:
        return []
    case DeviceTypeEnum_Tako:
        return [0, 1]
    case DeviceTypeEnum_ZentaV1:
        return [0, 1, 2, 3, 4, 5, 6, 7, 8]
    case DeviceTypeEnum_LumbaV1:
    case DeviceTypeEnum_FilterCtrlV1:
    case DeviceTypeEnum_FilterCtrlHydreloV1:
        return [0, 1, 2, 6, 7, 8]
    default:
        return [0, 1, 2]
    }
}

function entry(kind, number, mitte, oben, unten, v1, v2, vt, id, status, alarmUnten, alarmOben) {
    return {
        listentrytype: kind,
        listindexnumber: number,
        sensorsteckplatz: mitte,
        sensorsteckplatzoben: oben,
        sensorsteckplatzunten: unten,
        sensorvalue1: v1,
        sensorvalue2: v2,
        sensorvaluet: vt,
        sensorid: id,
        sensorstatus: status,
        sensoralarmunten: alarmUnten,
        sensoralarmmitte: blank,
        sensoralarmoben: alarmOben,
        itemclickable: 1
    }
}

function text(value) {
    return value === undefined || value === null ? blank : String(value)
}

// The entries of the device part: device information, then for filter-capable
// types the filter entry and (FilterControl bit set) the filter statistics.
// st: { deviceTimeStamp, sno, fw, kvt_settings1, kvt_peripherie_status, filterlevel,
//       vorkammerlevel, teichlevel, lastcleaning, reinigungen24h, reinigungen168h,
//       trockenlauf24h }
// labels: { uhrzeit, filter, vorkammer, teich, letzteReinigung, reinigungen7d,
//           reinigungen24h, trockenlauf24h }
function devicePart(type, st, labels) {
    var out = [entry(EntryDeviceInfo, 0, labels.uhrzeit, "Serial-No:", "Firmware:",
                     text(st.deviceTimeStamp), String(Math.trunc(Number(st.sno) || 0)),
                     firmwareText(st.fw), 0, 0, blank, blank)]
    if (!filterCapable(type))
        return out
    var control = hasBit(st.kvt_settings1, KVTSettings1Enum_FilterControl)
    if (!control) {
        out.push(entry(EntryFilter, 0, labels.filter, labels.vorkammer, labels.letzteReinigung,
                       "---", "---", "---", 0, 0, blank, blank))
        return out
    }
    var vk = hasBit(st.kvt_peripherie_status, KVTPeripherieStatusEnum_Sensor_Vk)
    out.push(entry(EntryFilter, 0, labels.filter, vk ? labels.vorkammer : labels.teich,
                   labels.letzteReinigung, text(st.filterlevel),
                   text(vk ? st.vorkammerlevel : st.teichlevel), text(st.lastcleaning), 0, 0,
                   blank, blank))
    out.push(entry(EntryFilterStats, 0, labels.reinigungen7d, labels.reinigungen24h,
                   labels.trockenlauf24h, text(st.reinigungen168h), text(st.reinigungen24h),
                   text(st.trockenlauf24h), 0, 0, blank, blank))
    return out
}

// The entries of the sensor part. sensors: arrays of 7 per slot index
// { value1, value2, valuet, schwelleu, schwelleo, id, status, name }.
function sensorPart(type, sensors, labels) {
    var out = []
    var slots = sensorSlots(type)
    function slotEntry(index, number, oben) {
        return entry(EntrySensor, number, text(sensors.name[index]), oben, blank,
                     text(sensors.value1[index]), text(sensors.value2[index]),
                     text(sensors.valuet[index]), sensors.id[index] | 0,
                     sensors.status[index] | 0, text(sensors.schwelleu[index]),
                     text(sensors.schwelleo[index]))
    }
    for (var i = 0; i < slots.length; ++i)
        out.push(slotEntry(slots[i], slots[i] + 1, labels.sensor + " " + (slots[i] + 1)))
    var n7 = slot7Number(type)
    if (n7 > 0)
        out.push(slotEntry(6, n7, blank))
    return out
}

// The entries of the output part. outputs: arrays of 9 per output index
// { settings1, status, name, einschaltwert, ausschaltwert }; summaries: arrays of 9
// { oben, mitte, unten }.
function outputPart(type, outputs, summaries, labels) {
    var out = []
    var list = outputIndexes(type)
    for (var j = 0; j < list.length; ++j) {
        var i = list[j]
        var k = i + 1
        var oben = k <= 6 ? labels.ausgang + " " + k : labels.steckdose + " " + (k - 6)
        var s = summaries[i]
        out.push(entry(EntryOutput, 6 + k, text(outputs.name[i]), oben, blank, text(s.mitte),
                       text(s.oben), text(s.unten), outputs.settings1[i] | 0,
                       outputs.status[i] | 0, text(outputs.einschaltwert[i]),
                       text(outputs.ausschaltwert[i])))
    }
    return out
}

// The key of an entry: its kind and number name the same row in every answer.
function entryKey(e) {
    return e.listentrytype + ":" + e.listindexnumber
}

// A row whose entry the device no longer reports: it keeps its labels, says `goneText`
// in place of its values and opens nothing.
function goneEntry(e, goneText) {
    var g = {}
    for (var k in e)
        g[k] = e[k]
    g.sensorvalue1 = goneText
    g.sensorvalue2 = blank
    g.sensorvaluet = blank
    g.sensoralarmunten = blank
    g.sensoralarmoben = blank
    g.sensorid = 0
    g.sensorstatus = 0
    g.itemclickable = 0
    return g
}

// The rows of the shown window after an answer with `entries` (device, sensor and output
// parts in their order), `rows` being the rows it shows: no row moves under a finger. Each
// row keeps its place and takes its entry of the answer; a row the answer no longer has
// keeps its place as a goneEntry; an entry no row has yet comes at the end. The window
// takes its rows anew (from no rows) when it is shown again.
function keptRows(rows, entries, goneText) {
    var byKey = {}
    for (var i = 0; i < entries.length; ++i)
        byKey[entryKey(entries[i])] = entries[i]
    var out = []
    var placed = {}
    for (var r = 0; r < rows.length; ++r) {
        var key = entryKey(rows[r])
        var e = byKey[key]
        out.push(e !== undefined && !placed[key] ? e : goneEntry(rows[r], goneText)) // qmllint disable type
        placed[key] = true
    }
    for (var n = 0; n < entries.length; ++n) {
        var k = entryKey(entries[n])
        if (!placed[k]) {
            out.push(entries[n]) // qmllint disable type
            placed[k] = true
        }
    }
    return out
}

// A text with its first " h:m:s" removed.
function withoutUnit(t) {
    t = text(t)
    var at = t.indexOf(" h:m:s")
    return at < 0 ? t : t.substring(0, at) + t.substring(at + 6)
}

// Summary texts of output index i (0..8): { oben, mitte, unten }, or null when the
// output keeps its previous texts. o: { settings1, settings2, stundenzaehler,
// regelungDauer, regelungPause, intervallDauer, intervallPause, regelungStart,
// regelungEnde, ausgangssignal } of that output.
function outputSummary(i, o) {
    var f = (o.settings1 | 0) & 0xFF
    var s2 = o.settings2 | 0
    if (f === AC_Funktion_UVC) {
        var hours = text(o.stundenzaehler)
        var colon = hours.indexOf(":")
        return { oben: blank, mitte: (colon < 0 ? "" : hours.substring(0, colon)) + " h", unten: blank }
    }
    if (f === AC_Funktion_Futterautomat) {
        var daily = hasBit(s2, AC_Modus_Feeder_DailyFeeding)
        var interval = hasBit(s2, AC_Modus_Zeitregelung_Intervall)
            || hasBit(s2, AC_Modus_Zeitregelung_IntervallFeeder)
        return {
            oben: daily ? text(o.regelungDauer) + "/d" : blank,
            mitte: interval ? withoutUnit(o.intervallDauer) + " | " + withoutUnit(o.intervallPause) : blank,
            unten: daily && hasBit(s2, AC_Modus_Feeder_GrowCtrl) ? text(o.regelungPause) : blank
        }
    }
    if (f === AC_Funktion_Zeitregelung && hasBit(s2, AC_Modus_Zeitregelung_Tageslicht))
        return { oben: text(o.regelungStart), mitte: blank, unten: text(o.regelungEnde) }
    if (i < 6 && (f === AC_Funktion_KreislaufPumpe
                  || (f === AC_Funktion_SensorRegelung && hasBit(s2, AC_Modus_Feeder_TempProtection))))
        return { oben: blank, mitte: text(o.ausgangssignal), unten: blank }
    if (f !== AC_Funktion_Inaktiv && f !== AC_Funktion_SensorRegelung)
        return { oben: blank, mitte: blank, unten: blank }
    return null
}

// Special-information button: { text: infoPopText or -1 (unchanged), opacity }.
function specialInfo(deviceStatus, kvtStatus, hwStatus) {
    if (deviceStatus === 2)
        return { text: 3, opacity: 1 }
    if (deviceStatus === 3)
        return { text: 4, opacity: 1 }
    if (hasBit(kvtStatus, KVTStatusEnum_UpdateAvailable))
        return { text: 1, opacity: 1 }
    if (hasBit(hwStatus, KVTHardwareStatusEnum_WLAN_ModuleUpdate))
        return { text: 2, opacity: 1 }
    return { text: -1, opacity: 0 }
}

function anyFunction(settings1, fn) {
    for (var i = 0; i < settings1.length; ++i)
        if (((settings1[i] | 0) & 0xFF) === fn)
            return true
    return false
}

// Action bar flags at creation: { stop, clean, intensive, rotate, pump, feeder }.
function initialFlags(type) {
    return { stop: type === DeviceTypeEnum_RuskaV1 ? 0 : 1, clean: 0, intensive: 0, rotate: 0,
             pump: 0, feeder: 0 }
}

function copyFlags(f) {
    return { stop: f.stop, clean: f.clean, intensive: f.intensive, rotate: f.rotate,
             pump: f.pump, feeder: f.feeder }
}

// Flags after the device part of a burst. A device that is writable again gets its
// stop button back whatever its type (except the type without one).
function deviceFlags(flags, type, readOnly, kvtSettings1, settings1) {
    var f = copyFlags(flags)
    if (readOnly) {
        f.clean = 0; f.intensive = 0; f.rotate = 0; f.pump = 0; f.stop = 0
        return f
    }
    f.stop = type === DeviceTypeEnum_RuskaV1 ? 0 : 1
    if (filterCapable(type)) {
        var control = hasBit(kvtSettings1, KVTSettings1Enum_FilterControl) ? 1 : 0
        f.clean = control; f.intensive = control; f.rotate = control
        if (anyFunction(settings1, AC_Funktion_KreislaufPumpe))
            f.pump = 1
    }
    return f
}

// Flags at the start of the output part: { flags, feederList } where feederList
// tells the shell that this device has a feeder to pause.
function outputFlags(flags, readOnly, settings1) {
    var f = copyFlags(flags)
    var feederList = false
    if (!readOnly && anyFunction(settings1, AC_Funktion_KreislaufPumpe))
        f.pump = 1
    if (anyFunction(settings1, AC_Funktion_Futterautomat)) {
        if (readOnly) {
            f.feeder = 0
        } else {
            f.feeder = 1
            feederList = true
        }
    }
    return { flags: f, feederList: feederList }
}

// What a tapped entry opens: { screen, steckplatz } (steckplatz 0 = none chosen);
// screen "" = nothing.
function openTarget(itemNumber, itemType, deviceType) {
    switch (itemType) {
    case EntrySensor:
        var n7 = slot7Number(deviceType)
        return { screen: "SensorWindow", steckplatz: n7 > 0 && itemNumber === n7 ? 7 : itemNumber }
    case EntryOutput:
        return { screen: "AktorInfoWindow", steckplatz: itemNumber - 6 }
    case EntryFilter:
        return { screen: "FilterInfoWindow", steckplatz: 0 }
    case EntryDeviceInfo:
        return { screen: "DeviceInfoWindow", steckplatz: 0 }
    default:
        return { screen: "", steckplatz: 0 }
    }
}

// Read-out progress step: { open, close, value, percentText, restText }.
function progressStep(popupVisible, readAddress, restZeit, verbleibend) {
    var r = { open: !popupVisible, close: readAddress >= 100, value: -1, percentText: "", restText: "" }
    if (popupVisible) {
        r.value = Math.max(0, Math.min(100, readAddress))
        r.percentText = readAddress + " %"
        r.restText = verbleibend + text(restZeit)
    }
    return r
}
