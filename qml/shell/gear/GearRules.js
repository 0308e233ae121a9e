.pragma library
.import "../MenuLabels.js" as Labels
.import "../BackCodes.js" as BackCode
// Rows and actions of the gear menu and of the pause-length popup.
//
// The menus show different rows on the device overview and on every other screen.
// A row is {rbindex, entry}: its position and its entry in the menu's label list of
// shell/MenuLabels.js (taken into the lists the text tests walk); service rows carry fixed texts,
// the same in every language. An action is a plain record that the
// popup carries out in this order:
//   deleteDeviceButtonOpacity, backToZentaWindow, popUpAktiv, radioButtonSetting  (shell state)
//   title         text key for changeDeviceLabelText
//   controller    name of a controller slot, called with `args`
//   addDevice     open the device connection form ("blank": a new device, "open": the open device)
//   show          screen that replaces the current one (pop, then push)
//   onTop         screen pushed on top of the current one

// ---- gear menu ----

// A row of a menu: its position in the menu's label list (rbindex) and the list's entry.
function listRows(list, from, to) {
    var rows = []
    for (var i = from; i < (to === undefined ? list.length : to); ++i)
        rows.push({ rbindex: i, entry: list[i] })
    return rows
}

var overviewRows = listRows(Labels.gearMenuOverview, 0)
var deviceRows = listRows(Labels.gearMenuDevice, 0, 3)
// Service rows: only in the service build.
var serviceRows = listRows(Labels.gearMenuDevice, 3)

var overviewActions = [
    { title: "str_Einstellungen", show: "AppSettings.qml" },
    { deleteDeviceButtonOpacity: 0, addDevice: "blank" },
    { controller: "onSocketStop", args: [], show: "WlanConfig.qml" }
]

function serviceEditor(mode) {
    return { popUpAktiv: BackCode.deviceWindowEditor, radioButtonSetting: mode, onTop: "TextEditor.qml", service: true }
}

var deviceActions = [
    { title: "str_Einstellungen", show: "DeviceAlarmSettings.qml" },
    { deleteDeviceButtonOpacity: 1, backToZentaWindow: 1, addDevice: "open" },
    { deleteDeviceButtonOpacity: 1, backToZentaWindow: 1, show: "DeviceSettingsLoadSave.qml" },
    { controller: "on_LoadAlfaUpdate_pushButton_clicked", args: [], service: true },
    { controller: "on_LoadDebugUpdate_pushButton_clicked", args: [], service: true },
    { controller: "on_ResetSteuerung_pushButton_clicked", args: [], service: true },
    { controller: "on_LoadModuleUpdate_pushButton_clicked", args: [], service: true },
    serviceEditor("RadioButtonSettingsEnum_SendO2SocketCmd"),
    // action 34 (get debug status) with payload 2
    { controller: "on_sendActionCommand_clicked", args: [34, 2], service: true },
    serviceEditor("RadioButtonSettingsEnum_SendO2SocketCmd0P"),
    serviceEditor("RadioButtonSettingsEnum_SendO2SocketCmd100P"),
    serviceEditor("RadioButtonSettingsEnum_SendO2SocketCmdTempLow"),
    serviceEditor("RadioButtonSettingsEnum_SendO2SocketCmdTempHigh"),
    serviceEditor("RadioButtonSettingsEnum_ResetSensorID")
]

// The rows of the gear menu on the overview (`onOverview`) or any other screen.
function gearRows(onOverview, serviceBuild) {
    if (onOverview)
        return overviewRows.slice()
    return serviceBuild ? deviceRows.concat(serviceRows) : deviceRows.slice()
}

// The action of row `index`, or null for a row that the menu does not offer.
function gearAction(onOverview, serviceBuild, index) {
    var table = onOverview ? overviewActions : deviceActions
    if (index < 0 || index >= table.length)
        return null
    var action = table[index]
    if (action.service && !serviceBuild)
        return null
    return action
}

// ---- pause-length popup ----

var pauseRows = listRows(Labels.pauseLengthPopup, 0)

// Row 0: a long pause in whole hours; row 1: hours, minutes and seconds.
var pauseEditors = ["EditorTumbler.qml", "TimeEditorTumbler.qml"]

// The flow of the pause-length popup follows the screen alone: the output screen
// switches its output off for a time, the overview pauses the feeders of all devices,
// any other screen (the device window) pauses the feeders of the open device.
// `screen` is the shell's aktuellesFenster; the other two are the appWindows values of
// the overview and of the output screen.
function pauseFlow(screen, overviewWindow, outputWindow) {
    if (screen === outputWindow)
        return { popUpAktiv: BackCode.outputEditor, radioButtonSetting: "RadioButtonSettingsEnum_ManuellAus" }
    if (screen === overviewWindow)
        return { popUpAktiv: BackCode.allFeedersPause,
                 radioButtonSetting: "RadioButtonSettingsEnum_AlleFeederAusFuer" }
    return { popUpAktiv: BackCode.deviceWindowEditor, radioButtonSetting: "RadioButtonSettingsEnum_FeederAusFuer" }
}

function pauseEditor(index) {
    return (index >= 0 && index < pauseEditors.length) ? pauseEditors[index] : ""
}

// ---- texts ----

// The shown text of a row in `language`; `style` is the AppStyle library.
function rowText(row, style, language) {
    var text = Labels.labelText(style, row.entry, language)
    return text === undefined ? "" : text
}

// Option list rows {rbindex, buttonisactive, radiobuttontext} for a ListModel.
function modelRows(rows, style, language) {
    var out = []
    for (var i = 0; i < rows.length; ++i)
        out.push({ rbindex: rows[i].rbindex, buttonisactive: 0,
                   radiobuttontext: rowText(rows[i], style, language) })
    return out
}

// ---- all-feeders notice ----

// The notice names the device being paused; before any device it reads only the
// "will be paused" text.
function noticeText(deviceName, style, language) {
    var paused = Labels.labelText(style, "str_WirdPausiert", language)
    if (deviceName === undefined || deviceName === null || deviceName === "")
        return paused
    return Labels.labelText(style, "str_Futterautomat", language) + "\n" + deviceName + paused
}

// What the end of the run says: the number of devices the pause was sent to, or that
// no enabled device has a feeder (`count` 0: nothing was sent).
function resultText(count, style, language) {
    if (!(count > 0))
        return Labels.labelText(style, "str_FeederPauseKeinGeraet", language)
    return Labels.labelText(style, "str_FeederPauseGesendet", language).replace("%1", String(count))
}
