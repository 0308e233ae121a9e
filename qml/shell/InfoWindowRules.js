.pragma library
// Rules of the app information screen: the labels of its information box, the addresses
// of its two links and what is said when a link could not be opened. The hosts are
// settings of the controller's store (group "AppSetting"); the paths and schemes are fixed.

// The information box's labels: the same in every language.
var labels = { version: "App Version", minFirmware: "Min. FW Version", alarmLog: "Alarm Log" }

var settingGroup = "AppSetting"
var wikiHostKey = "WikiHost"
var webHostKey = "WebHost"
var defaultWikiHost = "wiki.orvane.example"
var defaultWebHost = "www.orvane.example"

var releaseNotesPath = "/wiki/index.php?title=Steuerungstechnik"

// A host as a link may use it: a name or address with an optional port, nothing that
// would change the path or the user part of the address. Anything else gives `fallback`.
function validHost(host, fallback) {
    var h = String(host === undefined || host === null ? "" : host).trim()
    if (h.length === 0 || h.length > 253 || !/^[A-Za-z0-9.-]+(:[0-9]{1,5})?$/.test(h))
        return fallback
    return h
}

// The release notes, over plain HTTP on the wiki host.
function releaseNotesUrl(host) {
    return "http://" + validHost(host, defaultWikiHost) + releaseNotesPath
}

// The privacy policy, over HTTPS on the web-site host: the German page for German
// (language 0), the English one for every other language.
function privacyUrl(language, host) {
    return "https://" + validHost(host, defaultWebHost) + (Number(language) === 0 ? "/datenschutz/" : "/privacy")
}

// The address the screen shows after an attempt to open `address`: none when the
// system opened it (`opened` true), else the address itself, for the user to copy.
function addressToShow(opened, address) {
    return opened === true ? "" : String(address)
}
