.pragma library
// Rules of the Wi-Fi configuration form and its lists: the combo items, the length
// limit, the questions before sending and the notice of each controller answer.

var maxLength = 64

// Item texts, the same in every language.
var authItems = ["Open / Without Auth.", "WEP", "WPA / WPA2 Personal"]
var dnsItems = ["DHCP On", "DHCP Off"]

// A stored combo index as the combo can show it: anything but a whole number inside
// the item list (a damaged store) gives the first item.
function validIndex(value, count) {
    var n = Number(value)
    if (!isFinite(n) || Math.floor(n) !== n || n < 0 || n >= count)
        return 0
    return n
}

// An open network with a password asks first.
function asksAuth(password, authIndex) {
    return authIndex === 0 && String(password).length > 0
}

// A space character (U+0020 only) in the SSID or the password asks before sending.
function asksSpaces(ssid, password) {
    return String(ssid).indexOf(" ") >= 0 || String(password).indexOf(" ") >= 0
}

// The first step of a send: "noName" (no network name: nothing is sent or stored, the
// form says why), "auth" (the open-network question), "spaces" (the space question)
// or "send".
function firstStep(ssid, password, authIndex) {
    if (String(ssid).length === 0)
        return "noName"
    if (asksAuth(password, authIndex))
        return "auth"
    return asksSpaces(ssid, password) ? "spaces" : "send"
}

// The step after "Yes" to the open-network question.
function afterAuthYes(ssid, password) {
    return asksSpaces(ssid, password) ? "spaces" : "send"
}

// Notice of each answer of the controller: its text table key and whether the OK
// button's label is set anew.
var notices = {
    "emit_FalschesWlanNetzBeiKonfiguration": { key: "str_FalschesWlanNetz", setsOk: false },
    "emit_MobileDatenAusschalten": { key: "str_BitteMobileDatenAusschalten", setsOk: false },
    "emit_WlanNichtBereitIos": { key: "str_WlanNichtBereit", setsOk: false },
    "emit_WlanKonfigurationGesendet": { key: "str_WLANEinstellungenGesendet", setsOk: true },
    // the form's own notice: a send without a network name
    "noName": { key: "str_WlanNameFehlt", setsOk: false }
}

function notice(signalName) {
    return notices.hasOwnProperty(signalName) ? notices[signalName] : null
}

// Row height of the Wi-Fi lists: a fifteenth of the window's height while it is
// narrower than high, else a tenth.
function rowHeight(windowWidth, windowHeight) {
    return windowWidth < windowHeight ? windowHeight / 15 : windowHeight / 10
}

// A list row never holds a password: the row's entry keeps the key with an empty text.
function listEntry(ssid, authtype, dnstype, authtypeindex, dnstypeindex) {
    return { "wlanssid": String(ssid), "wlanpassword": "", "wlanauth": String(authtype),
             "wlandns": String(dnstype), "wlanauthindex": Number(authtypeindex) || 0,
             "wlandnsindex": Number(dnstypeindex) || 0 }
}

// Where a network that a platform scan reports goes in the networks list, whose rows
// name the networks `shown` (in their order): the row of the same name is updated in
// place, a network not listed yet is added at the end ({op: "set" or "append", index}).
// A report names again every network found so far: no row moves while the list is
// shown, and only the user's own scan empties it.
function reportedRow(shown, ssid) {
    var i = shown.indexOf(String(ssid))
    return i >= 0 ? { op: "set", index: i } : { op: "append", index: shown.length }
}
