.pragma library
// The shell's navigation rules as tables: what back, refresh, home, the info button and
// a title tap do, decided from the back-rule code `popUpAktiv` and the shown screen
// `aktuellesFenster`. Each rule gives its number and the screen it shows (a file name,
// "overview" for the device overview of the current layout, "" for no change); the
// shell carries out the rest of the rule.

.import OrvaneQmlEnums 1.0 as E
.import "BackCodes.js" as BackCode
.import "Screens.js" as Screens

// appWindows values, read from the controller's enum OrvaneEnums.appWindows.
var W = {
    StartWindow: E.OrvaneEnums.AppWindow_StartWindow,
    MainWindow: E.OrvaneEnums.AppWindow_MainWindow,
    WlanKonfig: E.OrvaneEnums.AppWindow_WlanKonfig,
    WlanHistory: E.OrvaneEnums.AppWindow_WlanHistory,
    WlanNetworks: E.OrvaneEnums.AppWindow_WlanNetworks,
    AppSettings: E.OrvaneEnums.AppWindow_AppSettings,
    AppInfos: E.OrvaneEnums.AppWindow_AppInfos,
    AddNewDeviceWindow: E.OrvaneEnums.AppWindow_AddNewDeviceWindow,
    ZentaWindow: E.OrvaneEnums.AppWindow_ZentaWindow,
    HistoryWindow: E.OrvaneEnums.AppWindow_HistoryWindow,
    DeviceAlarmSettingWindow: E.OrvaneEnums.AppWindow_DeviceAlarmSettingWindow,
    DeviceLoadSaveSettingWindow: E.OrvaneEnums.AppWindow_DeviceLoadSaveSettingWindow,
    SensorWindow: E.OrvaneEnums.AppWindow_SensorWindow,
    SensorHistoryWindow: E.OrvaneEnums.AppWindow_SensorHistoryWindow,
    FilterInfoWindow: E.OrvaneEnums.AppWindow_FilterInfoWindow,
    DeviceInfoWindow: E.OrvaneEnums.AppWindow_DeviceInfoWindow,
    AktorInfoWindow: E.OrvaneEnums.AppWindow_AktorInfoWindow,
    AktorFeederKorrekturWindow: E.OrvaneEnums.AppWindow_AktorFeederKorrekturWindow
}

// A rule: its number, the named action the shell carries out and the screen it shows.
function rule(n, action, show, extra) {
    var r = { rule: n, action: action, show: show === undefined ? "" : show }
    for (var k in extra)
        r[k] = extra[k]
    return r
}

// The bars of the device window. A screen shown from it has them, with the items its own
// line of the screens table names over them.
var deviceWindowBars = { info: 1, refresh: 1, settings: 1, recording: 0, feeders: 0 }

function barsOverDeviceWindow(screenFile) {
    var bars = {}
    for (var k in deviceWindowBars)
        bars[k] = deviceWindowBars[k]
    var own = Screens.announcement(screenFile).bar
    for (var key in own)
        bars[key] = own[key]
    return bars
}

// Screens of a device that stay as they were when back closes a popup over them (the gear
// menu, the output's pause length), by shown screen: their file in the screens table.
var keptUnderPopup = {}
keptUnderPopup[W.HistoryWindow] = "History.qml"
keptUnderPopup[W.AktorInfoWindow] = "AktorInfoWindow.qml"

// The editors a device window opens as a screen of their own (its name, a feeder pause,
// the service rows); they keep the device window's shown-screen value.
var deviceWindowEditors = ["TextEditor.qml", "EditorTumbler.qml", "TimeEditorTumbler.qml",
                           "EinstellungenRadioButtons.qml"]

// Back actions (the shell's backActions carry them out):
//   show               show the screen `show`
//   closePopup         close the popup over the shown screen; show `show` if it names one;
//                      with `bars`, the shown screen stays as it was, with its title: it
//                      takes back these bar items (and the back code `code`, when given)
//   popTop             remove the screen pushed on top
//   closeOutputPopup   close the output popup, the bar's recording and pause-all items go
//   endAllFeedersPause end the pause of all feeders and show the overview
//   leave              busy off, then show `show`
//   backToDeviceWindow the device window again (after a screen it opened)
//   leaveDeviceForm    the device form's opener
//   wlanConfig         the Wi-Fi configuration again
//   toBackground       the application goes to the background
// Rule 3 (the feeder table) comes before the popup codes 3 to 10. `shownScreen` is the
// file name of the screen shown (an editor keeps its opener's aktuellesFenster).
function back(popUpAktiv, aktuellesFenster, shownScreen) {
    if (popUpAktiv === BackCode.outputEditor) return rule(1, "show", "AktorInfoWindow.qml")
    if (popUpAktiv === BackCode.sensorEditor) return rule(2, "show", "SensorWindow.qml")
    if (aktuellesFenster === W.AktorFeederKorrekturWindow) return rule(3, "show", "AktorInfoWindow.qml")
    if (popUpAktiv === BackCode.filterEditor) return rule(4, "show", "FilterInfoWindow.qml")
    if (popUpAktiv === BackCode.deviceSettingsEditor) return rule(5, "show", "DeviceInfoWindow.qml")
    if (popUpAktiv === BackCode.popup) {
        if (aktuellesFenster === W.AppSettings) return rule(6, "closePopup", "AppSettings.qml")
        // a popup over the device window's editor, the event history or the output window:
        // the screen stays as it was
        if (aktuellesFenster === W.ZentaWindow && deviceWindowEditors.indexOf(shownScreen) >= 0)
            return rule(6, "closePopup", "", { bars: barsOverDeviceWindow(shownScreen),
                                               code: BackCode.deviceWindowEditor })
        if (keptUnderPopup.hasOwnProperty(aktuellesFenster))
            return rule(6, "closePopup", "", { bars: barsOverDeviceWindow(keptUnderPopup[aktuellesFenster]) })
        if (aktuellesFenster === W.ZentaWindow || aktuellesFenster === W.DeviceLoadSaveSettingWindow)
            return rule(6, "closePopup", "ZentaWindow.qml")
        return rule(6, "closePopup")
    }
    if (popUpAktiv === BackCode.deviceWindowEditor) return rule(7, "show", "ZentaWindow.qml")
    if (popUpAktiv === BackCode.alarmPauseEditor) return rule(8, "show", "DeviceInfoWindow.qml")
    if (popUpAktiv === BackCode.recordingIntervalEditor) return rule(9, "popTop")
    if (popUpAktiv === BackCode.outputPopup) return rule(10, "closeOutputPopup")
    if (popUpAktiv === BackCode.allFeedersPause) return rule(11, "endAllFeedersPause", "overview")
    switch (aktuellesFenster) {
    case W.ZentaWindow:
        return rule(12, "leave", "overview")
    case W.HistoryWindow: case W.SensorWindow: case W.FilterInfoWindow: case W.DeviceInfoWindow:
    case W.AktorInfoWindow: case W.DeviceLoadSaveSettingWindow: case W.DeviceAlarmSettingWindow:
        return rule(13, "backToDeviceWindow", "ZentaWindow.qml")
    case W.AppSettings: case W.AppInfos: case W.WlanKonfig:
        return rule(14, "leave", "overview")
    case W.AddNewDeviceWindow:
        return rule(15, "leaveDeviceForm", "overview")   // "ZentaWindow.qml" when backToZentaWindow is 1
    case W.WlanHistory: case W.WlanNetworks:
        return rule(16, "wlanConfig", "WlanConfig.qml")
    case W.SensorHistoryWindow:
        return rule(17, "show", "SensorWindow.qml")
    case W.MainWindow:
        return rule(18, "toBackground")
    default:
        return rule(19, "leave", "overview")
    }
}

// Back rule 13 empties the command queue first for these screens.
function backClearsQueue(aktuellesFenster) {
    return aktuellesFenster === W.SensorWindow || aktuellesFenster === W.HistoryWindow
}

// Refresh actions:
//   none          nothing (a popup or an editor is open)
//   pollAll       the overview: every device is read again, all of them in turn
//   show          the screen `show` again (`qmlWindow`, when given, announced first)
//   reread        the shown device is read again: busy on, `qmlWindow` announced
//   rereadExtra   the shown device's extra state is read again
function refresh(popUpAktiv, aktuellesFenster) {
    if (popUpAktiv === BackCode.popup || popUpAktiv === BackCode.outputEditor
            || popUpAktiv === BackCode.sensorEditor)
        return rule(1, "none")
    switch (aktuellesFenster) {
    case W.MainWindow: return rule(2, "pollAll")
    case W.AppInfos: return rule(3, "show", "InfoWindow.qml")
    case W.HistoryWindow:
        return rule(4, "show", "History.qml", { qmlWindow: E.OrvaneEnums.OrvaneQmlWindowEnum_History })
    case W.SensorWindow:
        return rule(5, "show", "SensorWindow.qml", { qmlWindow: E.OrvaneEnums.OrvaneQmlWindowEnum_SensorWindow })
    case W.SensorHistoryWindow:
        return rule(6, "show", "SensorHistoryWindow.qml",
                    { qmlWindow: E.OrvaneEnums.OrvaneQmlWindowEnum_SensorHistoryWindow })
    case W.DeviceAlarmSettingWindow:
        return rule(7, "reread", "", { qmlWindow: E.OrvaneEnums.OrvaneQmlWindowEnum_DeviceAlarmSettings })
    case W.ZentaWindow:
        return rule(8, "reread", "", { qmlWindow: E.OrvaneEnums.OrvaneQmlWindowEnum_ZentaWindow })
    default: return rule(9, "rereadExtra")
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

// Home: the screen it shows: "" when the overview itself is shown (the application
// only goes to the background), else the overview. A screen that keeps its opener's
// value (an editor opened from the overview) is not the overview: `shownScreen` is the
// file name of the screen shown.
function home(aktuellesFenster, shownScreen) {
    var onOverview = shownScreen === undefined || shownScreen === "DeviceOverview.qml"
            || shownScreen === "ExtendedDeviceOverview.qml"
    return aktuellesFenster === W.MainWindow && onOverview ? "" : "overview"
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
