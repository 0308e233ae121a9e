.pragma library
// The filter-line shell's rules as tables: what back and refresh do, decided from the
// overlay code `popUpAktiv` and the shown screen `aktuellesFenster`, the busy rule and
// the shell's fixed texts. Each rule gives its number and what the shell carries out;
// mainQuellmoor.qml does exactly that and nothing else.

.import "../shell/BackCodes.js" as BackCode
.import OrvaneQmlEnums 1.0 as E
.import "../AppStyle.js" as AppStyle
.import "QuellmoorFilterRules.js" as FilterRules
.import "QuellmoorAlarmRules.js" as AlarmRules
.import "../shell/CommandIds.js" as CommandIds
.import "../shell/AnswerRules.js" as Answers

var W = {
    StartWindow: E.OrvaneEnums.AppWindow_StartWindow,
    AppInfos: E.OrvaneEnums.AppWindow_AppInfos,
    WlanHistory: E.OrvaneEnums.AppWindow_WlanHistory,
    WlanNetworks: E.OrvaneEnums.AppWindow_WlanNetworks,
    Main: E.OrvaneEnums.AppWindow_ZAVURidad_Main,
    FilterControl: E.OrvaneEnums.AppWindow_ZAVURidad_FilterContorl,
    FilterControlButtons: E.OrvaneEnums.AppWindow_ZAVURidad_FilterControlButtons,
    RadioButtonSettings: E.OrvaneEnums.AppWindow_ZAVURidad_RadioButtonSettings,
    FilterDetails: E.OrvaneEnums.AppWindow_ZAVURidad_FilterDetailsWindow,
    FilterInfo: E.OrvaneEnums.AppWindow_ZAVURidad_FilterInfoWindow,
    FilterAlarmParameter: E.OrvaneEnums.AppWindow_ZAVURidad_FilterAlarmParameterWindow,
    SensorWindow: E.OrvaneEnums.AppWindow_ZAVURidad_SensorWindow,
    History: E.OrvaneEnums.AppWindow_ZAVURidad_History,
    WlanConfig: E.OrvaneEnums.AppWindow_ZAVURidad_WLANConfig,
    AlarmSettings: E.OrvaneEnums.AppWindow_ZAVURidad_AlarmSettings,
    Info: E.OrvaneEnums.AppWindow_ZAVURidad_Info,
    FilterOverview: E.OrvaneEnums.AppWindow_ZAVURidad_FilterOverview,
    AddFilter: E.OrvaneEnums.AppWindow_ZAVURidad_AddFilter,
    AppSettings: E.OrvaneEnums.AppWindow_ZAVURidad_AppSettings
}

// The filter line's shell and its own screens show their fixed texts in German,
// whatever language the app is set to: they read the style's tables in this language.
var lineLanguage = 0

function lineText(key) {
    return AppStyle.text(AppStyle[key], lineLanguage, key)
}

// The shell's fixed texts; the window title is the product's name.
var windowTitle = "Quellmoor® ZAVURidad App"
var mainMenuTitle = lineText("str_QuellmoorHauptmenue")
var blankSubtitle = " "
var filterSelectionText = lineText("str_QuellmoorFilterAuswahl")
var noAnswerText = lineText("str_QuellmoorKeineAntwort")
// How long the busy state may last without an answer from the device.
var busyLimitMs = 45000

// The documents the rules show.
var S = {
    main: "QuellmoorMainWindow.qml",
    filterOverview: "QuellmoorFilterOverview.qml",
    addFilter: "QuellmoorAddFilter.qml",
    filterControl: "QuellmoorFilterControl.qml",
    filterButtons: "QuellmoorFilterControlButtons.qml",
    filterDetails: "QuellmoorFilterDetailsWindow.qml",
    filterAlarmParameter: "QuellmoorFilterAlarmParameter.qml",
    sensor: "QuellmoorSensorWindow.qml",
    wlanConfig: "QuellmoorWlanConfig.qml",
    history: "QuellmoorHistory.qml",
    alarmSettings: "QuellmoorAlarmSettings.qml",
    info: "InfoWindow.qml"
}

function oneOf(value, list) {
    return list.indexOf(value) >= 0
}

// A back rule: its number and what the shell does after it has shown the left button.
//   show        the document that replaces the shown screen ("" for none)
//   backButton  the back button's opacity afterwards (-1 leaves it)
//   homeButton  the left button's opacity afterwards (-1: as the shown screen has it,
//               refreshShown)
//   title       the first title line afterwards (null leaves it)
//   subtitle    the second title line afterwards (null leaves it)
//   closePopups emit closeQMLPopUp
//   window      aktuellesFenster before the screen is replaced (-1 leaves it)
function backRule(n, fields) {
    var r = { rule: n, show: "", backButton: -1, homeButton: -1, title: null, subtitle: null,
              closePopups: false, window: -1 }
    for (var k in fields)
        r[k] = fields[k]
    return r
}

function back(popUpAktiv, fenster) {
    if (popUpAktiv === BackCode.popup)
        return backRule(1, { backButton: 0, title: mainMenuTitle, subtitle: blankSubtitle, closePopups: true })
    if (popUpAktiv === BackCode.filterEditor)
        return backRule(2, { show: S.filterAlarmParameter })
    if (fenster === W.FilterControl)
        return backRule(3, { show: S.main, backButton: 0, title: mainMenuTitle, subtitle: blankSubtitle })
    if (fenster === W.FilterControlButtons)
        return backRule(4, { show: S.filterControl, backButton: 1 })
    if (fenster === W.RadioButtonSettings)
        return backRule(5, { show: S.filterAlarmParameter, backButton: 1 })
    if (oneOf(fenster, [W.FilterInfo, W.SensorWindow]))
        return backRule(6, { show: S.filterDetails, backButton: 1, window: W.FilterDetails })
    if (oneOf(fenster, [W.AlarmSettings, W.FilterDetails]))
        return backRule(7, { show: S.filterControl, backButton: 1 })
    if (fenster === W.History)
        return backRule(8, { show: S.filterDetails, backButton: 1 })
    if (fenster === W.AddFilter)
        return backRule(9, { show: S.filterOverview, backButton: 1 })
    // The app information screen names itself AppWindow_AppInfos in both shells; back
    // leads from it to the main menu like from the line's own info screen.
    if (oneOf(fenster, [W.WlanConfig, W.Info, W.FilterOverview, W.AppSettings, W.AppInfos]))
        return backRule(10, { show: S.main, title: mainMenuTitle, backButton: 0 })
    if (oneOf(fenster, [W.WlanHistory, W.WlanNetworks]))
        return backRule(11, { show: S.wlanConfig, backButton: 1 })
    var fromAlarmParameter = backFromAlarmParameter(popUpAktiv, fenster)
    if (fromAlarmParameter !== null)
        return fromAlarmParameter
    return backRule(0, {})
}

// A refresh rule: its number and its named action (after refreshButtonClickedSignal):
//   none          nothing more
//   resetDevices  orvaneLib.resetDeviceState()
//   show          replace the shown screen by `show`
//   reread        announce the device window, busy on, clearListSlot, refreshDeviceState
//   rereadExtra   resetReadDeviceExtraState, clearListSlot, refreshDeviceState
function refresh(popUpAktiv, fenster) {
    if (popUpAktiv === BackCode.popup)
        return { rule: 1, action: "none", show: "" }
    if (oneOf(fenster, [W.Main, W.FilterOverview]))
        return { rule: 2, action: "resetDevices", show: "" }
    if (fenster === W.AppInfos)
        return { rule: 3, action: "show", show: S.info }
    if (fenster === W.History)
        return { rule: 4, action: "show", show: S.history }
    if (fenster === W.SensorWindow)
        return { rule: 5, action: "show", show: S.sensor }
    if (oneOf(fenster, [W.FilterDetails, W.AlarmSettings]))
        return { rule: 6, action: "reread", show: "",
                 qmlWindow: E.OrvaneEnums.OrvaneQmlWindowEnum_ZentaWindow }
    return { rule: 7, action: "rereadExtra", show: "" }
}

// The busy state: never on the main menu.
function busyState(fenster, state) {
    return fenster === W.Main ? false : state === true
}

// deviceIsQuellmoorType of an opened device: 1 for the filter type that carries a
// temperature sensor (the status screen then shows the temperature row), else 0.
function quellmoorType(deviceType) {
    return Number(deviceType) === E.OrvaneEnums.DeviceTypeEnum_FilterCtrlHydreloV1 ? 1 : 0
}

// The platform flags the shell writes into the style library at start.
function platform(os) {
    if (os === "android")
        return { isMobileApp: 1, isNotApple: 1 }
    if (os === "ios")
        return { isMobileApp: 1, isNotApple: 0 }
    return { isMobileApp: 0, isNotApple: 1 }
}

// The filter line's own screens' fixed texts: the style table each one reads.
var lineKeys = {
    filterOverview: "str_QuellmoorFilterUebersicht",
    filterControl: "str_QuellmoorFilterControl",
    wlan: "str_QuellmoorWlanEinstellungen",
    appInfo: "str_QuellmoorAppInfo",
    addFilter: "str_QuellmoorFilterHinzufuegen",
    save: "str_Speichern",
    details: "str_QuellmoorFilterDetails",
    history: "str_QuellmoorHistorie",
    sensors: "str_QuellmoorSensoren",
    alarmParameter: "str_QuellmoorAlarmParameter",
    alarmSettings: "str_AlarmEinstellungen",
    filter: "str_Filter",
    serial: "str_QuellmoorSeriennummer",
    firmware: "str_QuellmoorFirmware",
    operatingHours: "str_QuellmoorBetriebsstunden",
    cleaningsTotal: "str_QuellmoorReinigungenGesamt",
    cleanings24h: "str_QuellmoorReinigungen24h",
    maintenance: "str_Wartungsintervall",
    raisedCleanings: "str_QuellmoorAlarmErhoehteReinigungen",
    lowCleanings: "str_QuellmoorAlarmNiedrigeReinigungen",
    emergencyLevel: "str_QuellmoorNotausPegel",
    sensor: "str_Sensor",
    savedProfiles: "str_QuellmoorWlanProfile",
    networks: "str_QuellmoorWlanNetzwerke",
    wlanHint: "str_QuellmoorWlanHinweis"
}

// Those texts as the screens show them (German, see lineLanguage).
var lineTexts = (function () {
    var t = {}
    for (var name in lineKeys)
        t[name] = lineText(lineKeys[name])
    return t
})()

// What a value row shows until the filter has answered.
var noValue = "--"

// The first title line each of the line's screens sets.
var titles = {
    "QuellmoorMainWindow.qml": mainMenuTitle,
    "QuellmoorFilterOverview.qml": lineTexts.filterOverview,
    "QuellmoorAddFilter.qml": lineTexts.addFilter,
    "QuellmoorFilterDetailsWindow.qml": lineTexts.details,
    "QuellmoorFilterAlarmParameter.qml": lineTexts.alarmParameter,
    "QuellmoorSensorWindow.qml": lineTexts.sensors,
    "QuellmoorWlanConfig.qml": lineTexts.wlan
}

// ---- back from the alarm parameters, titles, opening a filter, double taps ----

// Back on the alarm parameters (no editor over them) leads to the filter details, the
// screen they were opened from; without it that screen had no way out.
function backFromAlarmParameter(popUpAktiv, fenster) {
    if (popUpAktiv === BackCode.none && fenster === W.FilterAlarmParameter)
        return backRule(12, { show: S.filterDetails, backButton: 1, window: W.FilterDetails })
    return null
}

// The title each screen sets when it is shown: its first line, and what the second one
// shows: "filter" the opened filter's name, "blank" nothing, "keep" what it showed.
var screenTitleRows = {
    "QuellmoorMainWindow.qml": { title: mainMenuTitle, subtitle: "keep" },
    "QuellmoorFilterOverview.qml": { title: lineTexts.filterOverview, subtitle: "blank" },
    "QuellmoorAddFilter.qml": { title: lineTexts.addFilter, subtitle: "blank" },
    "QuellmoorFilterControl.qml": { title: lineTexts.filter, subtitle: "filter" },
    "QuellmoorFilterControlButtons.qml": { title: lineTexts.filterControl, subtitle: "filter" },
    "QuellmoorFilterDetailsWindow.qml": { title: lineTexts.details, subtitle: "filter" },
    "QuellmoorFilterAlarmParameter.qml": { title: lineTexts.alarmParameter, subtitle: "filter" },
    "QuellmoorSensorWindow.qml": { title: lineTexts.sensors, subtitle: "filter" },
    "QuellmoorHistory.qml": { title: lineTexts.history, subtitle: "filter" },
    "QuellmoorAlarmSettings.qml": { title: lineTexts.alarmSettings, subtitle: "filter" },
    "QuellmoorWlanConfig.qml": { title: lineTexts.wlan, subtitle: "blank" },
    "WlanHistoryWindow.qml": { title: lineTexts.savedProfiles, subtitle: "blank" },
    "WlanNetworksWindow.qml": { title: lineTexts.networks, subtitle: "blank" },
    "InfoWindow.qml": { title: lineTexts.appInfo, subtitle: "blank" }
}

// The title lines of a shown screen: { title, subtitle } (subtitle null: left as it
// is), or null for a screen that sets none. Where the opened device (its type
// `deviceType`, when given) has said that it is no drum filter, every screen that names
// the opened filter says so in its place.
function screenTitle(file, filterName, deviceType) {
    var row = screenTitleRows[file]
    if (row === undefined)
        return null
    var sub = null
    if (row.subtitle === "filter" && FilterRules.saidNoFilter(deviceType))
        sub = notAFilterText(filterName)
    else if (row.subtitle === "filter")
        sub = String(filterName === undefined ? "" : filterName).trim() === "" ? blankSubtitle : String(filterName)
    else if (row.subtitle === "blank")
        sub = blankSubtitle
    return { title: row.title, subtitle: sub }
}

// The second title line when the opened filter `filterName` does not answer: its name
// stays (after "--filter" nothing else on the screen names it), the note below it.
function noAnswerSubtitle(filterName) {
    var name = String(filterName === undefined ? "" : filterName)
    return name.trim() === "" ? noAnswerText : name + "\n" + noAnswerText
}

// Whether a second title line is the no-answer note (alone or under a filter's name).
function isNoAnswerNote(subtitle) {
    var s = String(subtitle)
    return s === noAnswerText || s.endsWith("\n" + noAnswerText)
}

// The second title line once the opened filter has answered: the no-answer note goes
// (the shown screen's own line comes back); any other line stays.
function subtitleAfterAnswer(subtitle, file, filterName) {
    if (!isNoAnswerNote(subtitle))
        return subtitle
    var t = screenTitle(file, filterName)
    return t === null || t.subtitle === null ? blankSubtitle : t.subtitle
}

// The second title line when the filter named at start is not a saved device.
function unknownStartFilterText(style, language, name) {
    return style.text(style.str_QuellmoorFilterUnbekannt, language).replace("%1", function() { return String(name) })
}

// ---- what a device is ----

// What the shell knows of a device, and whether it opens as a filter: the filter
// overview's rules hold them (it lists the same devices).
function deviceKind(deviceType) {
    return FilterRules.deviceKind(deviceType)
}

function opensAsFilter(deviceType) {
    return FilterRules.opensAsFilter(deviceType)
}

// Whether a filter screen sends the opened device (its type `deviceType`, the shell's)
// anything that changes it: the filter actions (belt, jet pump, pump, stop, refill) and
// the alarm screen's writes and test messages go only to a device that has said it is a
// drum filter. Other devices give those codes and areas meanings of their own, and a
// device that has not said what it is yet may be one of them.
function actionsAllowed(deviceType) {
    return deviceKind(deviceType) === "filter"
}

// What the opened device `name` is not, when it is known to be no filter.
function notAFilterText(name) {
    return lineText("str_QuellmoorKeinFilterGeraet").replace("%1", function() { return String(name) })
}

// Why a filter screen's actions and writes do nothing (actionsAllowed): "" while they
// act. A device that refuses its saved PIN (`pinRefused`) cannot say what it is: the PIN
// is said, not an unknown device.
function actionsNotice(deviceType, name, pinRefused) {
    var kind = deviceKind(deviceType)
    if (kind === "filter")
        return ""
    if (kind === "unknown")
        return pinRefused ? FilterRules.pinRefusedLine : lineText("str_QuellmoorNochNichtErkannt")
    return notAFilterText(name)
}

// The alarm screen's band, in the logo's place: why its writes do nothing
// (actionsNotice), else, while the filter refuses its saved PIN (`pinRefused`), the PIN
// line the other screens of the filter keep too; "" while all is well. The writes stay
// open to a known filter meanwhile, as the manual control's buttons do.
function alarmBandText(deviceType, name, pinRefused) {
    var shut = actionsNotice(deviceType, name, pinRefused)
    return shut === "" && pinRefused === true ? FilterRules.pinRefusedLine : shut
}

// ---- the refresh button and the opened filter's answer ----

// The screens without the refresh button: the Wi-Fi pages, whose lists no read of a
// filter changes. Every other screen shows it, whichever screen was shown before.
var screensWithoutRefresh = ["QuellmoorWlanConfig.qml", "WlanHistoryWindow.qml", "WlanNetworksWindow.qml"]

function refreshShown(file) {
    return screensWithoutRefresh.indexOf(String(file)) < 0
}

// ---- what the opened filter's screens say of its last read ----

// How the opened filter's last read ended when it brought no values, from the kind of
// its last answer as the controller keeps it (OrvaneEnums.DeviceAnswer_*, the shell's
// openedAnswer): "refused" (it refused the read), "noAnswer" (none came); "" for an
// answer, a refusal of its PIN (said as the PIN's) or nothing heard yet.
function readFault(answer) {
    if (Answers.refused(answer))
        return "refused"
    return Answers.noAnswer(answer) ? "noAnswer" : ""
}

// Whether the refresh of the shown screen waits for the opened filter, busy until it
// answers or the wait ends: the screens the refresh reads the filter again for with the
// device window, and the filter's status screen.
function refreshWaits(popUpAktiv, fenster) {
    var r = refresh(popUpAktiv, fenster)
    return r.action === "reread" || (r.action === "rereadExtra" && fenster === W.FilterControl)
}

// The red row of the opened filter's status and details screens, from how its last read
// ended (`readFault` of the shell): "noAnswer" no answer came, "refused" the filter
// refused it ("$ER$"), "" it answered. A filter that refuses its saved PIN has its own
// line for that: nothing more is said here.
function readNotice(pinRefused, readFault) {
    if (pinRefused === true)
        return ""
    if (readFault === "noAnswer")
        return noAnswerText
    if (readFault === "refused")
        return FilterRules.T.readRefused
    return ""
}

// The red row of a screen of the opened filter that has no PIN line of its own (the
// details): the filter's refusal of its saved PIN, its answer to every read until it
// takes a PIN, is named there; else how its last read ended (readNotice).
function detailsNotice(pinRefused, readFault) {
    return pinRefused === true ? FilterRules.pinRefusedLine : readNotice(pinRefused, readFault)
}

// The manual control's strip: why the buttons do nothing (`actionsNotice`), else what
// became of the user's commands (`commandNotice`, which names a filter that did not
// take them), else the filter's last answer where it brought no data (`answerLine`, the
// details' red row); "" while all is well (the logo shows).
function controlStripText(actionsNotice, answerLine, commandNotice) {
    if (actionsNotice !== "")
        return actionsNotice
    return commandNotice !== "" ? commandNotice : answerLine
}

// What an output's status shows on the manual control: what the filter last reported
// only while its last read brought its data; after a refusal or a silence it is no
// current state ("--").
function outputShown(reported, answerLine) {
    return answerLine === "" ? reported : noValue
}

// ---- what became of a command whose screen was left ----

// The shell's notice of the fate `fate` (commandFate's "fate") of a command `command`
// that the screen `file` queued for the device `deviceName` and that the user left
// before the fate came ("" for a command the device took): the screen's title and the
// device, then what became of the command as that screen says it. The manual control's
// commands and the alarm screen's are named; a refusal of the saved PIN (`cause` "pin",
// or a filter that refuses its saved PIN now, `pinRefused`, where the controller gives no
// cause) is said as the PIN, a command the user's own step dropped as that step.
function leftFateText(file, command, fate, deviceName, pinRefused, cause) {
    if (CommandIds.refusalCode(fate) === "")
        return ""
    var row = screenTitleRows[String(file)]
    var name = String(deviceName === undefined ? "" : deviceName)
    var head = row === undefined ? name : (name === "" ? row.title : row.title + " \u2013 " + name)
    var shown = FilterRules.fateOf(fate, pinRefused, cause)
    var word
    if (String(file) === S.filterButtons)
        word = FilterRules.commandNotice(FilterRules.noteFate([], "", shown))
    else
        word = AlarmRules.fateWord(shown)
    var commandName = Object.prototype.hasOwnProperty.call(FilterRules.commandNames, String(command))
            ? FilterRules.commandNames[String(command)] : AlarmRules.commandName(command)
    var line = commandName === "" ? word : commandName + ": " + word
    return head === "" ? line : head + "\n" + line
}
