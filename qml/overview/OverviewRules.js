.pragma library
.import OrvaneQmlEnums 1.0 as E
.import "../AppStyle.js" as AppStyle
.import "../shell/AnswerRules.js" as Answers
// Rules of the two device overviews and their rows: filling the list from the
// controller's records, the start calls and title, the row sizes, the status
// picture, the busy spinner, the output lamps and the geometry of the extended row.

var iconDir = "qrc:/png/icons_buttons/pngs/Icons_Buttons/"

// Screen codes (appWindows) the start rule tells apart
var AppWindow_StartWindow = E.OrvaneEnums.AppWindow_StartWindow
var AppWindow_AddNewDeviceWindow = E.OrvaneEnums.AppWindow_AddNewDeviceWindow

// Pixel size from a box height and a factor, fraction dropped. The small epsilon keeps
// products such as 0.9 x 160/9 (exactly 16 on paper) from dropping to 15.
function pixelSize(height, factor) {
    return Math.max(1, Math.floor(height * factor + 1e-9))
}

// Controller calls of the start rule by the screen shown before. Whatever came before,
// no device is opened on the overview and it polls every enabled device: single-device
// mode ends first (a device window set it, also one left through its device form, where
// the device may have been removed), then the polling starts afresh or the rows are filled.
function startCalls(previousScreen) {
    if (previousScreen === AppWindow_StartWindow || previousScreen === AppWindow_AddNewDeviceWindow)
        return ["closeDevice", "startReadAllDevices", "resetDeviceState"]
    return ["closeDevice", "startReadAllDevices", "updateDeviceOverview"]
}

// Title of the extended overview: { title, listName } (listName "" = not passed on).
function extendedTitle(listName, overviewText) {
    var name = listName === undefined || listName === null ? "default" : String(listName)
    if (name.localeCompare("default") === 0)
        return { title: overviewText, listName: "" }
    return { title: name, listName: name }
}

// The title the shown screen takes back when a popup over it closes (the import popup
// opened by a tap on the overview's title): an overview's own title rule, the list's
// name on any other screen.
function titleAfterPopup(screenName, listName, overviewText) {
    if (screenName === "ExtendedDeviceOverview.qml")
        return extendedTitle(listName, overviewText).title
    if (screenName === "DeviceOverview.qml")
        return overviewText
    return listName === undefined || listName === null ? "" : String(listName)
}

// Row heights.
function standardRowHeight(winWidth, winHeight) {
    return winHeight > winWidth ? winHeight / 10 : winHeight / 5.5
}

function extendedRowHeight(winWidth, winHeight) {
    return winWidth < winHeight ? winHeight / 5 : winHeight / 4
}

// Status picture of a row.
function statusIcon(wlanState, deviceState, isOrvaneApp) {
    if (wlanState > 0) {
        if (deviceState > 1)
            return iconDir + "Zustand_Warnung_rot.png"
        if (deviceState === 1)
            return iconDir + "Zustand_Warnung_gelb.png"
        return iconDir + "Zustand_Sensor_ok.png"
    }
    return iconDir + (isOrvaneApp > 0 ? "WLAN-Kein-Empfang_rot.png" : "WLAN-Kein-Empfang.png")
}

// Busy spinner of a row.
function busyRunning(wlanState, deviceActive) {
    return wlanState > 1 || (wlanState < 0 && deviceActive > 0)
}

// Fill colour of output lamp `lamp` (1..9) for a lamp code.
function lampColor(lamp, code) {
    if (code === 0)
        return "transparent"
    if (code < 0 || code === 1)
        return "black"
    if (code === 2)
        return "green"
    if (code === 3)
        return "darkgrey"
    return lamp <= 6 ? "red" : "darkgrey"
}

// Check box tap: the row's own values until the controller's next record arrives.
function checkBoxTap(deviceActive) {
    if (deviceActive === 1)
        return { deviceActive: 0, wlanState: 0, busy: false }
    return { deviceActive: 1, wlanState: undefined, busy: true }
}

// Geometry of the extended row of width W and height H: every element as
// { x, y, w, h }, plus the line height and the pixel sizes.
function extendedGeometry(W, H) {
    var L = H / 9
    var m = 0.05 * H
    var E = 0.35 * H
    var g = {}
    g.L = L
    g.m = m
    g.E = E
    g.tap = { x: E, y: 0, w: W - 0.3 * H, h: H }
    g.checkBox = { x: m, y: m, w: 0.3 * H, h: 0.45 * H }
    g.settings = { x: m, y: H - m - 0.45 * H, w: 0.3 * H, h: 0.45 * H }
    g.title = { x: E, y: 0, w: W - 0.35 * W - 0.3 * H, h: 0.2 * H }
    g.timeStamp = { x: 0.65 * W, y: 0, w: 0.35 * W, h: L }
    g.firmware = { x: 0.65 * W, y: L, w: 0.35 * W, h: L }
    var bx = W - m - 0.125 * W
    g.up = { x: bx, y: m, w: 0.125 * W, h: 0.25 * H }
    g.status = { x: bx, y: 0.3 * H, w: 0.125 * W, h: 0.4 * H }
    g.down = { x: bx, y: H - m - 0.25 * H, w: 0.125 * W, h: 0.25 * H }
    g.lamps = { x: E, y: 0.2 * H + 6 * L, w: bx - E, h: L }
    g.lampCellWidth = (g.lamps.w - 8 * 2) / 9
    g.separator = { x: 10, y: 0, w: W - 20, h: 2 }
    // sensor lines: columns name, value 1, value 2, temperature
    g.nameCol = { x: E, w: 0.05 * W }
    g.v1Col = { x: E + 0.05 * W, w: 0.25 * W }
    g.v2Col = { x: E + 0.30 * W, w: 0.2 * W }
    g.vtCol = { x: 0.65 * W, w: 0.35 * W }
    g.lineTops = []
    for (var k = 0; k < 6; ++k)
        g.lineTops.push(0.2 * H + k * L)
    g.namePixel = pixelSize(0.2 * H, 0.95)
    g.linePixel = pixelSize(L, 0.9)
    g.lampPixel = pixelSize(L, 0.8)
    return g
}

// "Pin Error" pixel size: a thirtieth of the window height, rounded.
function pinPixelSize(winHeight) {
    return Math.max(1, Math.round(winHeight / 30))
}

// What a row says in its status place: "Pin Error" while the overview record says the
// device refused its PIN, a short word while the device's last answer (deviceAnswer) is
// a refused read ("$ER$"), "" otherwise. The next answer takes the word away.
function statusWord(pinState, answer, language) {
    if (pinState > 0)
        return "Pin Error"
    if (Answers.refused(answer))
        return AppStyle.text(AppStyle.str_AbfrageAbgelehntKurz, language)
    return ""
}
