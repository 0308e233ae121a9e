.pragma library
// The screens table: every screen the shell and the screens push, by the file name the
// screens use, mapped to its folder in the resource tree, and the one way to push them.
// A screen whose file is not (yet) in the tree opens the "not available yet" page
// instead, so a missing screen is visible and never a QML error.
.import "resourcefiles.js" as Resources
.import OrvaneQmlEnums 1.0 as E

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
    "TimeEditorTumbler.qml": "editors",
    // the filter line's shell and screens
    "mainQuellmoor.qml": "quellmoor",
    "QuellmoorMainWindow.qml": "quellmoor",
    "QuellmoorFilterOverview.qml": "quellmoor",
    "QuellmoorAddFilter.qml": "quellmoor",
    "QuellmoorFilterControl.qml": "quellmoor",
    "QuellmoorFilterControlButtons.qml": "quellmoor",
    "QuellmoorFilterDetailsWindow.qml": "quellmoor",
    "QuellmoorFilterAlarmParameter.qml": "quellmoor",
    "QuellmoorSensorWindow.qml": "quellmoor",
    "QuellmoorWlanConfig.qml": "quellmoor",
    "QuellmoorHistory.qml": "quellmoor",
    "QuellmoorAlarmSettings.qml": "quellmoor"
}

// What a screen announces when it is shown, one line per screen:
//   window     the shell's shown-screen value (appWindows), -1 keeps the opener's
//   qmlWindow  the value handed to the controller's setOrvaneWindow, -1 for none
//   bar        the tool-bar items it sets (1 shows and enables, 0 hides and disables):
//              info, refresh, settings, recording, feeders (the all-feeders pause),
//              sonderInfo; an item it does not name stays as it is; feeders: feederList
//              shows the pause-all item when the list has a feeder
// A screen announces itself with mainWindow.announceScreen(name), which ShellScreen
// does when the screen is created.
function entry(window, qmlWindow, bar) {
    return { window: window, qmlWindow: qmlWindow, bar: bar || {} }
}

// The pause-all item as the device list has it (shown when a device has a feeder).
var feederList = "list"

var announcements = {
    // sensor and output screens
    "SensorWindow.qml": entry(E.OrvaneEnums.AppWindow_SensorWindow, E.OrvaneEnums.OrvaneQmlWindowEnum_SensorWindow, {}),
    "SensorHistoryWindow.qml": entry(E.OrvaneEnums.AppWindow_SensorHistoryWindow, E.OrvaneEnums.OrvaneQmlWindowEnum_SensorHistoryWindow, { info: 0 }),
    "AktorInfoWindow.qml": entry(E.OrvaneEnums.AppWindow_AktorInfoWindow, E.OrvaneEnums.OrvaneQmlWindowEnum_AktorInfoWindow, { info: 0, settings: 0, recording: 0, feeders: 0 }),
    "TimerTableWindow.qml": entry(-1, E.OrvaneEnums.OrvaneQmlWindowEnum_AktorInfoWindowReadTimerTable, {}),
    "FeederKorrekturTabelle.qml": entry(E.OrvaneEnums.AppWindow_AktorFeederKorrekturWindow, E.OrvaneEnums.OrvaneQmlWindowEnum_FeederKorrekturTabelle, {}),
    // device overview and device window
    "DeviceOverview.qml": entry(E.OrvaneEnums.AppWindow_MainWindow, E.OrvaneEnums.OrvaneQmlWindowEnum_DeviceOverview, { info: 1, refresh: 1, settings: 1, recording: 1, feeders: feederList }),
    "ExtendedDeviceOverview.qml": entry(E.OrvaneEnums.AppWindow_MainWindow, E.OrvaneEnums.OrvaneQmlWindowEnum_DeviceOverview, { info: 1, refresh: 1, settings: 1, recording: 1, feeders: feederList }),
    "ZentaWindow.qml": entry(E.OrvaneEnums.AppWindow_ZentaWindow, E.OrvaneEnums.OrvaneQmlWindowEnum_ZentaWindow, { settings: 1, recording: 0, feeders: 0 }),
    // device setup
    "AddDevice.qml": entry(E.OrvaneEnums.AppWindow_AddNewDeviceWindow, E.OrvaneEnums.OrvaneQmlWindowEnum_AddDevice, { info: 0, refresh: 0, recording: 0, feeders: 0 }),
    // setting editors (they keep their opener's shown-screen value)
    "EinstellungenRadioButtons.qml": entry(-1, E.OrvaneEnums.OrvaneQmlWindowEnum_EinstellungenRadioButton, { info: 0, refresh: 0 }),
    "EditorTumbler.qml": entry(-1, E.OrvaneEnums.OrvaneQmlWindowEnum_EditorTumbler, { info: 0, refresh: 0 }),
    "TextEditor.qml": entry(-1, E.OrvaneEnums.OrvaneQmlWindowEnum_TextEditor, { info: 0 }),
    "TimeEditorTumbler.qml": entry(-1, E.OrvaneEnums.OrvaneQmlWindowEnum_TimeEditorTumbler, { info: 0, refresh: 0 }),
    "DeviceSettingsLoadSave.qml": entry(E.OrvaneEnums.AppWindow_DeviceLoadSaveSettingWindow, E.OrvaneEnums.OrvaneQmlWindowEnum_DeviceOverviewLoadSave, { info: 0, refresh: 0 }),
    "WlanConfig.qml": entry(E.OrvaneEnums.AppWindow_WlanKonfig, E.OrvaneEnums.OrvaneQmlWindowEnum_WlanConfig, { info: 0, refresh: 0, settings: 0 }),
    "WlanHistoryWindow.qml": entry(E.OrvaneEnums.AppWindow_WlanHistory, E.OrvaneEnums.OrvaneQmlWindowEnum_WlanHistoryWindow, {}),
    "WlanNetworksWindow.qml": entry(E.OrvaneEnums.AppWindow_WlanNetworks, E.OrvaneEnums.OrvaneQmlWindowEnum_WlanNetworksWindow, {}),
    "DeviceInfoWindow.qml": entry(E.OrvaneEnums.AppWindow_DeviceInfoWindow, E.OrvaneEnums.OrvaneQmlWindowEnum_DeviceInfoWindow, { info: 0 }),
    "FilterInfoWindow.qml": entry(E.OrvaneEnums.AppWindow_FilterInfoWindow, E.OrvaneEnums.OrvaneQmlWindowEnum_FilterInfoWindow, { info: 0 }),
    // alarm recipients and event history
    "DeviceAlarmSettings.qml": entry(E.OrvaneEnums.AppWindow_DeviceAlarmSettingWindow, E.OrvaneEnums.OrvaneQmlWindowEnum_DeviceAlarmSettings, { info: 0, settings: 0, refresh: 1 }),
    "History.qml": entry(E.OrvaneEnums.AppWindow_HistoryWindow, E.OrvaneEnums.OrvaneQmlWindowEnum_History, { info: 0 }),
    // app screens
    "AppSettings.qml": entry(E.OrvaneEnums.AppWindow_AppSettings, E.OrvaneEnums.OrvaneQmlWindowEnum_AppSettings, { info: 0, refresh: 0, settings: 0, recording: 0, feeders: 0 }),
    "InfoWindow.qml": entry(E.OrvaneEnums.AppWindow_AppInfos, E.OrvaneEnums.OrvaneQmlWindowEnum_InfoWindow, { info: 0, refresh: 0, settings: 0, recording: 0, feeders: 0 }),
    // the filter line's screens (its shell has no tool-bar items)
    "QuellmoorMainWindow.qml": entry(E.OrvaneEnums.AppWindow_ZAVURidad_Main, -1, {}),
    "QuellmoorFilterOverview.qml": entry(E.OrvaneEnums.AppWindow_ZAVURidad_FilterOverview, E.OrvaneEnums.OrvaneQmlWindowEnum_QuellmoorFilterOverview, {}),
    "QuellmoorAddFilter.qml": entry(E.OrvaneEnums.AppWindow_ZAVURidad_AddFilter, -1, {}),
    "QuellmoorFilterControl.qml": entry(E.OrvaneEnums.AppWindow_ZAVURidad_FilterContorl, -1, {}),
    "QuellmoorFilterControlButtons.qml": entry(E.OrvaneEnums.AppWindow_ZAVURidad_FilterControlButtons, -1, {}),
    "QuellmoorFilterDetailsWindow.qml": entry(E.OrvaneEnums.AppWindow_ZAVURidad_FilterDetailsWindow, E.OrvaneEnums.OrvaneQmlWindowEnum_ZentaWindow, {}),
    "QuellmoorFilterAlarmParameter.qml": entry(E.OrvaneEnums.AppWindow_ZAVURidad_FilterAlarmParameterWindow, E.OrvaneEnums.OrvaneQmlWindowEnum_ZentaWindow, {}),
    "QuellmoorSensorWindow.qml": entry(E.OrvaneEnums.AppWindow_ZAVURidad_SensorWindow, E.OrvaneEnums.OrvaneQmlWindowEnum_ZentaWindow, {}),
    "QuellmoorWlanConfig.qml": entry(E.OrvaneEnums.AppWindow_ZAVURidad_WLANConfig, -1, {}),
    // the filter line's alarm recipients and history (the history request sets the controller's window)
    "QuellmoorAlarmSettings.qml": entry(E.OrvaneEnums.AppWindow_ZAVURidad_AlarmSettings, E.OrvaneEnums.OrvaneQmlWindowEnum_DeviceAlarmSettings, {}),
    "QuellmoorHistory.qml": entry(E.OrvaneEnums.AppWindow_ZAVURidad_History, -1, {}),
}

// The announcement of a screen; a screen missing from the table announces nothing
// (it keeps its opener's shown-screen value and tool bar).
function announcement(name) {
    var f = fileName(name)
    if (announcements.hasOwnProperty(f))
        return announcements[f]
    return entry(-1, -1, {})
}

// The appWindows value a screen announces, or -1 for one that keeps its opener's.
function windowOf(name) {
    var f = fileName(name)
    return announcements.hasOwnProperty(f) ? announcements[f].window : -1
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
