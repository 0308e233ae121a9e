.pragma library
// The screens table: every screen the shell and the screens push, by the file name the
// screens use, mapped to its folder in the resource tree, and the one way to push them.
// A screen whose file is not (yet) in the tree opens the "not available yet" page
// instead, so a missing screen is visible and never a QML error.
.import "resourcefiles.js" as Resources

var notAvailablePage = "qrc:/shell/NotAvailable.qml"

var folders = {
    // shell and app screens
    "InfoWindow.qml": "shell",
    "AppSettings.qml": "shell",
    // device overview and device window
    "DeviceOverview.qml": "overview",
    "ExtendedDeviceOverview.qml": "overview",
    "ZentaWindow.qml": "overview",
    // sensor and output screens
    "SensorWindow.qml": "sensor",
    "SensorHistoryWindow.qml": "sensor",
    "AktorInfoWindow.qml": "sensor",
    "TimerTableWindow.qml": "sensor",
    "FeederKorrekturTabelle.qml": "sensor",
    // device settings, alarm and history screens
    "DeviceInfoWindow.qml": "settings",
    "FilterInfoWindow.qml": "settings",
    "DeviceAlarmSettings.qml": "settings",
    "DeviceSettingsLoadSave.qml": "settings",
    "History.qml": "settings",
    // device setup and Wi-Fi screens
    "AddDevice.qml": "setup",
    "WlanConfig.qml": "setup",
    "WlanHistoryWindow.qml": "setup",
    "WlanNetworksWindow.qml": "setup",
    // setting editors
    "EinstellungenRadioButtons.qml": "editors",
    "EditorTumbler.qml": "editors",
    "TextEditor.qml": "editors",
    "TimeEditorTumbler.qml": "editors"
}

// The shown-screen value (appWindows) of each top-level screen, which the screen sets
// when it is created; the editors and the timer table keep the value of their opener.
var windows = {
    "DeviceOverview.qml": 1, "ExtendedDeviceOverview.qml": 1, "WlanConfig.qml": 2,
    "WlanHistoryWindow.qml": 3, "WlanNetworksWindow.qml": 4, "AppSettings.qml": 5,
    "InfoWindow.qml": 6, "AddDevice.qml": 7, "ZentaWindow.qml": 8, "History.qml": 9,
    "DeviceAlarmSettings.qml": 10, "DeviceSettingsLoadSave.qml": 11, "SensorWindow.qml": 13,
    "SensorHistoryWindow.qml": 14, "FilterInfoWindow.qml": 15, "DeviceInfoWindow.qml": 16,
    "AktorInfoWindow.qml": 17, "FeederKorrekturTabelle.qml": 18
}

// The appWindows value a screen announces, or -1 for one that keeps its opener's.
function windowOf(name) {
    var f = fileName(name)
    return windows.hasOwnProperty(f) ? windows[f] : -1
}

// "qrc:/History.qml", "History.qml" and "History" all name "History.qml".
function fileName(name) {
    var s = String(name)
    var slash = s.lastIndexOf("/")
    if (slash >= 0)
        s = s.substring(slash + 1)
    if (s.length > 0 && s.indexOf(".qml") !== s.length - 4)
        s += ".qml"
    return s
}

// Path of the screen inside the resource tree ("overview/ZentaWindow.qml"), or "" for a
// name the table does not know.
function resourcePath(name) {
    var f = fileName(name)
    if (!folders.hasOwnProperty(f))
        return ""
    return folders[f] + "/" + f
}

function exists(name) {
    var p = resourcePath(name)
    return p !== "" && Resources.files.hasOwnProperty(p)
}

// The address to push: the screen's own, or the "not available yet" page.
function url(name) {
    return exists(name) ? "qrc:/" + resourcePath(name) : notAvailablePage
}

// The device overview of the layout (0 standard list, 1 extended list).
function overviewName(ansicht) {
    return ansicht === 1 ? "ExtendedDeviceOverview.qml" : "DeviceOverview.qml"
}

// Pushes a screen onto a StackView by its name; the "not available yet" page learns the
// name it stands for. Returns the new item.
function push(view, name, properties, operation) {
    var props = properties || {}
    if (!exists(name)) {
        props = { "screenName": fileName(name) }
    }
    if (operation === undefined)
        return view.push(url(name), props)
    return view.push(url(name), props, operation)
}
