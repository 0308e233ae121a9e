.pragma library
// Rules of the device connection form: its fields (initial texts, placeholders, typing
// limits and input patterns), the checks of a save (address, name, host) and their
// texts, the default PIN of a new device, the name a save keeps, the removal question
// and the save mode.

// ---- fields ----

// Typing patterns. They filter keystrokes only: text that can still become a match
// stays in the field, and texts loaded from the saved list are shown as they are.
// Address: digits and dots. A group above 255 or a fifth group stays in the field as
// typed and the save refuses the address (checkSave), rather than a digit silently
// dropped: 10.0.0.256 cut to 10.0.0.25 would be another device's address.
var addressPattern = /^[0-9.]*$/
// Port: no "$", blank or control character. What is not a number from 1 to 65535 (a
// letter typed by mistake, 70000, a sixth digit) stays in the field as typed and is
// refused visibly when saving (the controller's check), rather than a keystroke silently
// dropped: a port cut to five digits would be another port.
var portPattern = /^[^$\s\x00-\x1f\x7f-\x9f]*$/
// PIN: one to four digits.
var pinPattern = /^(([0-9]?[0-9]?[0-9]?[0-9]))$/
// Name and dynamic-DNS host: anything but "$" and control characters, which would
// end a token or a line of the device protocol.
var textPattern = /^[^$\x00-\x1f\x7f-\x9f]*$/
// Dynamic-DNS host: no blank either.
var hostPattern = /^[^$\s\x00-\x1f\x7f-\x9f]*$/

var defaultPinShipped = "7493"
// Settings key (group "AppSetting") of the PIN offered for a new device.
var defaultPinGroup = "AppSetting"
var defaultPinKey = "DefaultDevicePin"

// The form's fields in the order of the form. `label` is a fixed text, `labelKey`
// a text table of AppStyle.
var fields = [
    { field: "name", label: "Name", initial: "", placeholder: "---", maxLength: 23 },
    { field: "address", labelKey: "str_IpAdresse", initial: "192.168.", placeholder: "---", maxLength: 23 },
    { field: "dyndns", label: "Dyn. DNS", initial: "", placeholder: "Dyn. DNS Adresse", maxLength: 48 },
    { field: "port", label: "Port", initial: "30000", placeholder: "---", maxLength: 23 },
    { field: "pin", label: "Pin", initial: "", placeholder: "---", maxLength: 23 }
]

function fieldInfo(field) {
    for (var i = 0; i < fields.length; ++i)
        if (fields[i].field === field)
            return fields[i]
    return null
}

// The PIN offered for a new device: the configured one when it is four digits,
// else the shipped one.
function defaultPin(configured) {
    var text = configured === undefined || configured === null ? "" : String(configured)
    return /^[0-9]{4}$/.test(text) ? text : defaultPinShipped
}

// The length limit of a field while it holds a text loaded from the saved list:
// the limit restricts typing only, so a longer loaded text stays whole, and the
// field only lets it shrink (`storedLength` is the length of the loaded text,
// `textLength` the current one).
function lengthLimit(limit, storedLength, textLength) {
    return Math.max(limit, Math.min(storedLength, textLength))
}

// ---- checks of a save ----

function hasUnsafeCharacters(text) {
    return !textPattern.test(text)
}

// A host (address or dynamic-DNS name) has no blank either.
function hasUnsafeHostCharacters(text) {
    return hasUnsafeCharacters(text) || /\s/.test(text)
}

// Longest host text the controller takes.
var maxHostLength = 253

// ---- addresses ----

var ipv4Group = /^(25[0-5]|2[0-4][0-9]|[01]?[0-9]?[0-9])$/

// Four decimal groups of 0 to 255 (leading zeros allowed, as the typing pattern has it).
function isIPv4(text) {
    var groups = String(text).split(".")
    if (groups.length !== 4)
        return false
    for (var i = 0; i < groups.length; ++i)
        if (!ipv4Group.test(groups[i]))
            return false
    return true
}

// Up to eight groups of one to four hex digits separated by ":", one "::" standing for
// the groups left out, and an IPv4 address in place of the last two groups.
function isIPv6(text) {
    var s = String(text)
    if (s.indexOf(":") < 0 || /[^0-9A-Fa-f:.]/.test(s))
        return false
    var halves = s.split("::")
    if (halves.length > 2)
        return false
    var groups = 0
    for (var h = 0; h < halves.length; ++h) {
        if (halves[h] === "")
            continue
        var parts = halves[h].split(":")
        for (var i = 0; i < parts.length; ++i) {
            var last = h === halves.length - 1 && i === parts.length - 1
            if (last && parts[i].indexOf(".") >= 0) {
                if (!isIPv4(parts[i]))
                    return false
                groups += 2
            } else if (/^[0-9A-Fa-f]{1,4}$/.test(parts[i])) {
                groups += 1
            } else {
                return false
            }
        }
    }
    return halves.length === 2 ? groups <= 7 : groups === 8
}

// A host name: dot-separated labels of letters, digits and "-" (not at a label's
// start or end), one to 63 characters each, one trailing dot allowed. A name made of
// digits and dots only is an IPv4 address or nothing ("192.168." is neither).
function isHostName(text) {
    var s = String(text)
    if (s.length === 0 || s.length > maxHostLength)
        return false
    if (s.charAt(s.length - 1) === ".")
        s = s.substring(0, s.length - 1)
    if (/^[0-9.]*$/.test(s))
        return false
    var labels = s.split(".")
    for (var i = 0; i < labels.length; ++i)
        if (!/^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$/.test(labels[i]))
            return false
    return true
}

// Whether the device can be reached at `text`: an IPv4 or IPv6 address or a host name.
function isDeviceAddress(text) {
    return isIPv4(text) || isIPv6(text) || isHostName(text)
}

// ---- name ----

// The name a save keeps: a name that filled its field to the limit was cut there, and
// a blank the cut left at its end goes. Shorter names are kept as typed.
function nameToSave(text, limit) {
    var s = String(text)
    if (s.length < limit)
        return s
    return s.replace(/\s+$/, "")
}

// The question of the removal confirmation, naming the device it removes.
function removeQuestion(label, deviceName) {
    return label + " \u201c" + String(deviceName) + "\u201d?"
}

// Checks the entered texts {address, name, dyndns, port, pin} in the order of the
// form's save. Null when the save may go ahead; else {field, reason}. The address
// shorter than 7 characters or neither an IPv4/IPv6 address nor a host name
// ("192.168.", "192.168.1": reason "incomplete") and the empty name have popups of
// their own. An address with a blank, a control character or "$" is left to the
// controller, which refuses its characters. The name is checked here because the
// controller checks it only when it writes it to the device, and the dynamic-DNS
// host because the controller reports it as an address. The port and the PIN are
// the controller's to judge: it refuses them through inputRefused.
function checkSave(v) {
    if (v.address.length < 7)
        return { field: "address", reason: "tooShort" }
    if (!hasUnsafeHostCharacters(v.address) && !isDeviceAddress(v.address))
        return { field: "address", reason: "incomplete" }
    if (v.name.length === 0)
        return { field: "name", reason: "empty" }
    if (hasUnsafeCharacters(v.name))
        return { field: "name", reason: "invalidCharacters" }
    if (hasUnsafeHostCharacters(v.dyndns))
        return { field: "dyndns", reason: "invalidCharacters" }
    if (v.dyndns.length > maxHostLength)
        return { field: "dyndns", reason: "tooLong" }
    return null
}

// Which popup shows a refusal: the address and name popups of the form, or the
// general refusal notice.
function refusalPopup(refusal) {
    if (refusal.field === "address" && (refusal.reason === "tooShort" || refusal.reason === "incomplete"))
        return "address"
    if (refusal.field === "name" && refusal.reason === "empty")
        return "name"
    return "notice"
}

// ---- texts (AppStyle's tables, passed in as `style`) ----

// The reasons of a refusal and their texts; an unknown reason reads "was refused".
var reasonKeys = {
    invalidCharacters: "str_FormUnzulaessigeZeichen",
    tooLong: "str_FormZuLang",
    outOfRange: "str_FormAusserhalbBereich",
    notANumber: "str_FormKeineZahl",
    empty: "str_FormLeer",
    tooShort: "str_FormZuKurz",
    incomplete: "str_FormUnvollstaendig",
    tooLarge: "str_FormZuGross",
    unreadable: "str_FormNichtLesbar",
    refused: "str_FormAbgelehnt"
}

var nameInvalidCharactersKey = "str_FormNameUnzulaessigeZeichen"

// The allowed port range, added to its out-of-range text.
var portRangeText = " (1 - 65535)"

// The label of a field as the form shows it; a field the form does not have keeps
// its own name.
function fieldLabel(field, style, language) {
    var info = fieldInfo(field)
    if (info === null)
        return String(field)
    if (info.labelKey !== undefined && style[info.labelKey] !== undefined)
        return style.text(style[info.labelKey], language)
    return info.label
}

// Why a save was refused, in `language`: the form's own checks and the controller's
// refusals share it.
function refusalText(field, reason, style, language) {
    var key = reasonKeys.hasOwnProperty(reason) ? reasonKeys[reason] : reasonKeys.refused
    // a device name is also a file name: the controller refuses "/", "\\" and ".." in it too
    if (field === "name" && reason === "invalidCharacters")
        key = nameInvalidCharactersKey
    var text = fieldLabel(field, style, language) + " " + style.text(style[key], language)
    if (field === "port" && reason === "outOfRange")
        text = text.slice(0, -1) + portRangeText + "."
    return style.text(style.str_GeraetNichtGespeichert, language) + "\n" + text
}

function listFullText(maxDevices, style, language) {
    return style.text(style.str_GeraetelisteVoll, language).replace("%1", String(maxDevices))
}

// ---- saved list ----

// The name under which a save keeps the device is the controller's rule
// (`uniqueDeviceName`); the form asks the controller.

// Whether a save changes an existing entry (true) or adds one (false): an edit of
// a device that is no longer saved adds it again.
function changesExisting(editMode, oldNameSaved) {
    return editMode && oldNameSaved
}
