.pragma library
// The shell's navigation rules as tables: what back, refresh, home, the info button and
// a title tap do, decided from the back-rule code `popUpAktiv` and the shown screen
// `aktuellesFenster`. Each rule gives its number and the screen it shows (a file name,
// "overview" for the device overview of the current layout, "" for no change); the
// shell carries out the rest of the rule.

// appWindows values (the controller's enum OrvaneEnums.appWindows).
var W = {
    StartWindow: 0, MainWindow: 1, WlanKonfig: 2, WlanHistory: 3, WlanNetworks: 4,
    AppSettings: 5, AppInfos: 6, AddNewDeviceWindow: 7, ZentaWindow: 8, HistoryWindow: 9,
    DeviceAlarmSettingWindow: 10, DeviceLoadSaveSettingWindow: 11, SensorWindow: 13,
    SensorHistoryWindow: 14, FilterInfoWindow: 15, DeviceInfoWindow: 16, AktorInfoWindow: 17,
    AktorFeederKorrekturWindow: 18
}

function rule(n, show) {
    return { rule: n, show: show === undefined ? "" : show }
}

// Back. Rule 3 (the feeder table) comes before the popup codes 3 to 10.
function back(popUpAktiv, aktuellesFenster) {
    if (popUpAktiv === 1) return rule(1, "AktorInfoWindow.qml")
    if (popUpAktiv === 2) return rule(2, "SensorWindow.qml")
    if (aktuellesFenster === W.AktorFeederKorrekturWindow) return rule(3, "AktorInfoWindow.qml")
    if (popUpAktiv === 3) return rule(4, "FilterInfoWindow.qml")
    if (popUpAktiv === 5) return rule(5, "DeviceInfoWindow.qml")
    if (popUpAktiv === 4) {
        if (aktuellesFenster === W.AppSettings) return rule(6, "AppSettings.qml")
        if (aktuellesFenster === W.ZentaWindow || aktuellesFenster === W.DeviceLoadSaveSettingWindow)
            return rule(6, "ZentaWindow.qml")
        return rule(6)
    }
    if (popUpAktiv === 6) return rule(7, "ZentaWindow.qml")
    if (popUpAktiv === 7) return rule(8, "DeviceInfoWindow.qml")
    if (popUpAktiv === 8) return rule(9)
    if (popUpAktiv === 9) return rule(10)
    if (popUpAktiv === 10) return rule(11)
    switch (aktuellesFenster) {
    case W.ZentaWindow:
        return rule(12, "overview")
    case W.HistoryWindow: case W.SensorWindow: case W.FilterInfoWindow: case W.DeviceInfoWindow:
    case W.AktorInfoWindow: case W.DeviceLoadSaveSettingWindow: case W.DeviceAlarmSettingWindow:
        return rule(13, "ZentaWindow.qml")
    case W.AppSettings: case W.AppInfos: case W.WlanKonfig:
        return rule(14, "overview")
    case W.AddNewDeviceWindow:
        return rule(15, "overview")          // "ZentaWindow.qml" when backToZentaWindow is 1
    case W.WlanHistory: case W.WlanNetworks:
        return rule(16, "WlanConfig.qml")
    case W.SensorHistoryWindow:
        return rule(17, "SensorWindow.qml")
    case W.MainWindow:
        return rule(18)
    default:
        return rule(19, "overview")
    }
}

// Back rule 13 empties the command queue first for these screens.
function backClearsQueue(aktuellesFenster) {
    return aktuellesFenster === W.SensorWindow || aktuellesFenster === W.HistoryWindow
}

// Refresh.
function refresh(popUpAktiv, aktuellesFenster) {
    if (popUpAktiv === 4 || popUpAktiv === 1 || popUpAktiv === 2) return rule(1)
    switch (aktuellesFenster) {
    case W.MainWindow: return rule(2)
    case W.AppInfos: return rule(3, "InfoWindow.qml")
    case W.HistoryWindow: return rule(4, "History.qml")
    case W.SensorWindow: return rule(5, "SensorWindow.qml")
    case W.SensorHistoryWindow: return rule(6, "SensorHistoryWindow.qml")
    case W.DeviceAlarmSettingWindow: return rule(7)
    case W.ZentaWindow: return rule(8)
    default: return rule(9)
    }
}

// Info button of the top bar.
function info(aktuellesFenster) {
    switch (aktuellesFenster) {
    case W.MainWindow: return "InfoWindow.qml"
    case W.ZentaWindow: return "History.qml"
    case W.SensorWindow: return "SensorHistoryWindow.qml"
    default: return ""
    }
}

// Title tap: "nameEditor" on the device window, "import" on the overview, "" elsewhere.
function titleTap(aktuellesFenster) {
    if (aktuellesFenster === W.ZentaWindow) return "nameEditor"
    if (aktuellesFenster === W.MainWindow) return "import"
    return ""
}

// Home: the screen it shows ("" on the overview, which only goes to the background).
function home(aktuellesFenster) {
    return aktuellesFenster === W.MainWindow ? "" : "overview"
}

function homeClearsQueue(aktuellesFenster) {
    return aktuellesFenster === W.SensorWindow || aktuellesFenster === W.HistoryWindow
}

// The busy indicator never shows on the overview.
function busyState(aktuellesFenster, state) {
    return aktuellesFenster === W.MainWindow ? false : !!state
}

// Platform switch of the start-up: the flags and where the overview layout comes from
// ("store": the controller's "AppSetting"/"Layout", "settings": the shell's "ansicht").
function platform(os) {
    if (os === "android") return { isMobileApp: 1, isNotApple: 1, layoutFrom: "settings" }
    if (os === "ios") return { isMobileApp: 1, isNotApple: 0, layoutFrom: "settings" }
    if (os === "windows") return { isMobileApp: 0, isNotApple: 1, layoutFrom: "store" }
    return { isMobileApp: 0, isNotApple: 1, layoutFrom: "settings" }
}

// The version check runs at start-up on these systems only.
function checksVersion(os) {
    return os === "windows" || os === "osx"
}

// Documents folder of the shell's files: on Android the application's private part of
// the path is removed, so the folder lies in the shared Documents folder.
function writeablePath(documentsUrl, os, packageId) {
    var s = String(documentsUrl)
    if (os === "android" && packageId) {
        var seg = "Android/data/" + packageId + "/files/"
        var at = s.indexOf(seg)
        if (at >= 0)
            s = s.substring(0, at) + s.substring(at + seg.length)
    }
    while (s.length > 0 && s.charAt(s.length - 1) === "/")
        s = s.substring(0, s.length - 1)
    return s + "/Orvane/"
}
