import QtQuick
import QtTest
import OrvaneQmlEnums 1.0
import "qrc:/quellmoor/QuellmoorShellRules.js" as Shell
import "qrc:/quellmoor/QuellmoorFilterRules.js" as Filter
import "qrc:/shell/Screens.js" as Screens
import "qrc:/AppStyle.js" as AppStyle

// The filter line's rules as tables: the shell's back and refresh rules by overlay code
// and shown screen, its busy and platform rules; the status screen's signal filter and
// last-refill row; the manual-control status words and the refill duration field.
TestCase {
    name: "QuellmoorRules"

    // appWindows values of the filter line and the shared screens
    readonly property int start_: 0
    readonly property int wlanHist: 3
    readonly property int wlanNet: 4
    readonly property int appInfo: 6
    readonly property int qMain: 19
    readonly property int qControl: 20
    readonly property int qButtons: 21
    readonly property int qRadio: 22
    readonly property int qDetails: 23
    readonly property int qInfoWin: 24
    readonly property int qAlarmParam: 25
    readonly property int qSensor: 26
    readonly property int qHistory: 27
    readonly property int qWlan: 28
    readonly property int qAlarm: 29
    readonly property int qInfo: 30
    readonly property int qOverview: 31
    readonly property int qAdd: 32
    readonly property int qAppSet: 33
    readonly property int qIntern: 34
    readonly property int qAktor: 35

    // show: the document; back/home: the buttons' opacity afterwards (-1 unchanged);
    // title/subtitle: the title lines afterwards (null unchanged)
    function test_back_data() {
        return [
            { tag: "popup over anything", code: 4, win: qControl, rule: 1, show: "", back: 0, home: -1, title: "Hauptmenü", subtitle: " ", close: true },
            { tag: "popup over the main menu", code: 4, win: qMain, rule: 1, show: "", back: 0, home: -1, title: "Hauptmenü", subtitle: " ", close: true },
            { tag: "editor over alarm parameters", code: 3, win: qButtons, rule: 2, show: "QuellmoorFilterAlarmParameter.qml", back: -1, home: -1, title: null, subtitle: null, close: false },
            { tag: "filter status", code: 0, win: qControl, rule: 3, show: "QuellmoorMainWindow.qml", back: 0, home: -1, title: "Hauptmenü", subtitle: " ", close: false },
            { tag: "filter buttons", code: 0, win: qButtons, rule: 4, show: "QuellmoorFilterControl.qml", back: 1, home: -1, title: null, subtitle: null, close: false },
            { tag: "setting editor", code: 0, win: qRadio, rule: 5, show: "QuellmoorFilterAlarmParameter.qml", back: 1, home: -1, title: null, subtitle: null, close: false },
            { tag: "filter info", code: 0, win: qInfoWin, rule: 6, show: "QuellmoorFilterDetailsWindow.qml", back: 1, home: -1, title: null, subtitle: null, close: false },
            { tag: "sensors", code: 0, win: qSensor, rule: 6, show: "QuellmoorFilterDetailsWindow.qml", back: 1, home: -1, title: null, subtitle: null, close: false },
            { tag: "alarm recipients", code: 0, win: qAlarm, rule: 7, show: "QuellmoorFilterControl.qml", back: 1, home: -1, title: null, subtitle: null, close: false },
            { tag: "filter details", code: 0, win: qDetails, rule: 7, show: "QuellmoorFilterControl.qml", back: 1, home: -1, title: null, subtitle: null, close: false },
            { tag: "history", code: 0, win: qHistory, rule: 8, show: "QuellmoorFilterDetailsWindow.qml", back: 1, home: -1, title: null, subtitle: null, close: false },
            { tag: "add filter", code: 0, win: qAdd, rule: 9, show: "QuellmoorFilterOverview.qml", back: 1, home: -1, title: null, subtitle: null, close: false },
            { tag: "wlan form", code: 0, win: qWlan, rule: 10, show: "QuellmoorMainWindow.qml", back: 0, home: -1, title: "Hauptmenü", subtitle: null, close: false },
            { tag: "line info", code: 0, win: qInfo, rule: 10, show: "QuellmoorMainWindow.qml", back: 0, home: -1, title: "Hauptmenü", subtitle: null, close: false },
            { tag: "filter overview", code: 0, win: qOverview, rule: 10, show: "QuellmoorMainWindow.qml", back: 0, home: -1, title: "Hauptmenü", subtitle: null, close: false },
            { tag: "app settings", code: 0, win: qAppSet, rule: 10, show: "QuellmoorMainWindow.qml", back: 0, home: -1, title: "Hauptmenü", subtitle: null, close: false },
            // the shared app information screen names itself 6: back leads to the menu
            { tag: "app information", code: 0, win: appInfo, rule: 10, show: "QuellmoorMainWindow.qml", back: 0, home: -1, title: "Hauptmenü", subtitle: null, close: false },
            { tag: "saved wlan profiles", code: 0, win: wlanHist, rule: 11, show: "QuellmoorWlanConfig.qml", back: 1, home: -1, title: null, subtitle: null, close: false },
            { tag: "wlan networks", code: 0, win: wlanNet, rule: 11, show: "QuellmoorWlanConfig.qml", back: 1, home: -1, title: null, subtitle: null, close: false },
            { tag: "start", code: 0, win: start_, rule: 0, show: "", back: -1, home: -1, title: null, subtitle: null, close: false },
            { tag: "main menu", code: 0, win: qMain, rule: 0, show: "", back: -1, home: -1, title: null, subtitle: null, close: false },
            // back on the alarm parameters leads to the filter details they were opened from
            { tag: "alarm parameters", code: 0, win: qAlarmParam, rule: 12, show: "QuellmoorFilterDetailsWindow.qml", back: 1, home: -1, title: null, subtitle: null, close: false },
            { tag: "editor over alarm parameters wins", code: 3, win: qAlarmParam, rule: 2, show: "QuellmoorFilterAlarmParameter.qml", back: -1, home: -1, title: null, subtitle: null, close: false },
            { tag: "popup over alarm parameters wins", code: 4, win: qAlarmParam, rule: 1, show: "", back: 0, home: -1, title: "Hauptmenü", subtitle: " ", close: true },
            { tag: "internal menu", code: 0, win: qIntern, rule: 0, show: "", back: -1, home: -1, title: null, subtitle: null, close: false },
            { tag: "output window", code: 0, win: qAktor, rule: 0, show: "", back: -1, home: -1, title: null, subtitle: null, close: false },
            { tag: "code 1 falls through", code: 1, win: qButtons, rule: 4, show: "QuellmoorFilterControl.qml", back: 1, home: -1, title: null, subtitle: null, close: false }
        ]
    }

    function test_back(data) {
        var r = Shell.back(data.code, data.win)
        compare(r.rule, data.rule)
        compare(r.show, data.show)
        compare(r.backButton, data.back)
        compare(r.homeButton, data.home)
        compare(r.title, data.title)
        compare(r.subtitle, data.subtitle)
        compare(r.closePopups, data.close)
    }

    function test_backSetsDetailsValue() {
        // rows 6 set the shown-screen value to the details screen before replacing
        compare(Shell.back(0, qSensor).window, qDetails)
        compare(Shell.back(0, qInfoWin).window, qDetails)
        compare(Shell.back(0, qAlarmParam).window, qDetails)
        compare(Shell.back(0, qHistory).window, -1)
    }

    function test_refresh_data() {
        return [
            { tag: "popup", code: 4, win: qDetails, rule: 1, action: "none", show: "" },
            { tag: "popup on main", code: 4, win: qMain, rule: 1, action: "none", show: "" },
            { tag: "main menu", code: 0, win: qMain, rule: 2, action: "resetDevices", show: "" },
            { tag: "filter overview", code: 0, win: qOverview, rule: 2, action: "resetDevices", show: "" },
            { tag: "app information", code: 0, win: appInfo, rule: 3, action: "show", show: "InfoWindow.qml" },
            { tag: "history", code: 0, win: qHistory, rule: 4, action: "show", show: "QuellmoorHistory.qml" },
            { tag: "sensors", code: 0, win: qSensor, rule: 5, action: "show", show: "QuellmoorSensorWindow.qml" },
            { tag: "details", code: 0, win: qDetails, rule: 6, action: "reread", show: "" },
            { tag: "alarm recipients", code: 3, win: qAlarm, rule: 6, action: "reread", show: "" },
            { tag: "filter status", code: 0, win: qControl, rule: 7, action: "rereadExtra", show: "" },
            { tag: "filter buttons", code: 0, win: qButtons, rule: 7, action: "rereadExtra", show: "" },
            { tag: "start", code: 0, win: start_, rule: 7, action: "rereadExtra", show: "" }
        ]
    }

    function test_refresh(data) {
        var r = Shell.refresh(data.code, data.win)
        compare(r.rule, data.rule)
        compare(r.action, data.action)
        compare(r.show, data.show)
    }

    function test_refreshAnnouncesDeviceWindow() {
        // the device window's value of OrvaneQmlWindow
        compare(Shell.refresh(0, qDetails).qmlWindow, 21)
    }

    function test_busy_data() {
        return [
            { tag: "on in main menu", win: qMain, state: true, busy: false },
            { tag: "off in main menu", win: qMain, state: false, busy: false },
            { tag: "on in details", win: qDetails, state: true, busy: true },
            { tag: "off in details", win: qDetails, state: false, busy: false },
            { tag: "on at start", win: start_, state: true, busy: true }
        ]
    }

    function test_busy(data) {
        compare(Shell.busyState(data.win, data.state), data.busy)
    }

    function test_quellmoorType() {
        // device types: 1 drum filter, 2 filter with temperature sensor, 5 multi-purpose
        compare(Shell.quellmoorType(1), 0)
        compare(Shell.quellmoorType(2), 1)
        compare(Shell.quellmoorType(5), 0)
        compare(Shell.quellmoorType(undefined), 0)
    }

    function test_platform_data() {
        return [
            { tag: "android", os: "android", mobile: 1, notApple: 1 },
            { tag: "ios", os: "ios", mobile: 1, notApple: 0 },
            { tag: "linux", os: "linux", mobile: 0, notApple: 1 },
            { tag: "windows", os: "windows", mobile: 0, notApple: 1 },
            { tag: "osx", os: "osx", mobile: 0, notApple: 1 }
        ]
    }

    function test_platform(data) {
        var p = Shell.platform(data.os)
        compare(p.isMobileApp, data.mobile)
        compare(p.isNotApple, data.notApple)
    }

    function test_everyDocumentTheRulesShowIsInTheTree() {
        // the shell pushes nothing the screens table cannot find
        for (var k in Shell.S) {
            var f = Shell.S[k]
            verify(Screens.resourcePath(f) !== "", f + " has a folder")
            verify(Screens.exists(f), f + " exists")
        }
        verify(Screens.exists("mainQuellmoor.qml"))
        // and every screen with a title row exists
        for (var t in Shell.screenTitleRows)
            verify(Screens.exists(t), t + " exists")
    }

    // Back from every screen a user reaches leads to another screen; only the main menu
    // (and the start before it) has no way further back.
    function test_everyScreenHasAWayBack() {
        var screens = [qControl, qButtons, qDetails, qInfoWin, qAlarmParam, qSensor, qHistory, qWlan,
                       qAlarm, qInfo, qOverview, qAdd, qAppSet, appInfo, wlanHist, wlanNet]
        for (var i = 0; i < screens.length; ++i) {
            var r = Shell.back(0, screens[i])
            verify(r.rule > 0 && r.show !== "", "back from " + screens[i])
        }
    }

    // title: first line; subtitle: second line (null: left as it is)
    function test_screenTitle_data() {
        return [
            { tag: "main menu keeps its second line", file: "QuellmoorMainWindow.qml", title: "Hauptmenü", subtitle: null },
            { tag: "filter status", file: "QuellmoorFilterControl.qml", title: "Filter", subtitle: "Teich 1" },
            { tag: "filter buttons", file: "QuellmoorFilterControlButtons.qml", title: "Filter Control", subtitle: "Teich 1" },
            { tag: "details", file: "QuellmoorFilterDetailsWindow.qml", title: "Filter Details", subtitle: "Teich 1" },
            { tag: "alarm parameters", file: "QuellmoorFilterAlarmParameter.qml", title: "Alarm Parameter", subtitle: "Teich 1" },
            { tag: "sensors", file: "QuellmoorSensorWindow.qml", title: "Sensoren", subtitle: "Teich 1" },
            { tag: "history", file: "QuellmoorHistory.qml", title: "Historie", subtitle: "Teich 1" },
            { tag: "alarm recipients", file: "QuellmoorAlarmSettings.qml", title: "Alarm Einstellungen", subtitle: "Teich 1" },
            { tag: "overview", file: "QuellmoorFilterOverview.qml", title: "Filter Übersicht", subtitle: " " },
            { tag: "add filter", file: "QuellmoorAddFilter.qml", title: "Filter hinzufügen", subtitle: " " },
            { tag: "wlan", file: "QuellmoorWlanConfig.qml", title: "WLAN Einstellungen", subtitle: " " },
            { tag: "wlan profiles", file: "WlanHistoryWindow.qml", title: "Gespeicherte WLAN Profile", subtitle: " " },
            { tag: "wlan networks", file: "WlanNetworksWindow.qml", title: "WLAN Netzwerke", subtitle: " " },
            { tag: "app info", file: "InfoWindow.qml", title: "App Info", subtitle: " " }
        ]
    }

    function test_screenTitle(data) {
        var t = Shell.screenTitle(data.file, "Teich 1")
        compare(t.title, data.title)
        compare(t.subtitle, data.subtitle)
        // a drum filter, or a device that has not said what it is yet, is named
        compare(Shell.screenTitle(data.file, "Teich 1", Filter.filterTypes[1]).subtitle, data.subtitle)
        compare(Shell.screenTitle(data.file, "Teich 1", 0).subtitle, data.subtitle)
        // one that has said it is something else: every screen that names the opened
        // filter says it is none; the others keep their line
        var other = Shell.screenTitle(data.file, "Teich 1", 5)
        compare(other.title, data.title)
        compare(other.subtitle, data.subtitle === "Teich 1" ? "Gerät \"Teich 1\" ist kein Filter" : data.subtitle)
    }

    function test_screenTitleEdges() {
        compare(Shell.screenTitle("SomethingElse.qml", "Teich 1"), null)
        // no filter opened yet: the second line stays blank, never "undefined"
        compare(Shell.screenTitle("QuellmoorFilterControl.qml", "").subtitle, " ")
        compare(Shell.screenTitle("QuellmoorFilterControl.qml", undefined).subtitle, " ")
    }

    function test_subtitleAfterAnswer_data() {
        return [
            { tag: "note on the status", sub: "Keine Antwort vom Filter", file: "QuellmoorFilterControl.qml", out: "Teich 1" },
            { tag: "note on the details", sub: "Keine Antwort vom Filter", file: "QuellmoorFilterDetailsWindow.qml", out: "Teich 1" },
            { tag: "note on the main menu", sub: "Keine Antwort vom Filter", file: "QuellmoorMainWindow.qml", out: " " },
            { tag: "note on an unknown screen", sub: "Keine Antwort vom Filter", file: "Other.qml", out: " " },
            { tag: "note under the name on the status", sub: "Teich 1\nKeine Antwort vom Filter", file: "QuellmoorFilterControl.qml", out: "Teich 1" },
            { tag: "note under the name on the main menu", sub: "Teich 1\nKeine Antwort vom Filter", file: "QuellmoorMainWindow.qml", out: " " },
            { tag: "other line stays", sub: "Teich 2", file: "QuellmoorFilterControl.qml", out: "Teich 2" },
            { tag: "a name that ends like the note stays", sub: "Keine Antwort vom Filter 2", file: "QuellmoorFilterControl.qml", out: "Keine Antwort vom Filter 2" },
            { tag: "blank stays", sub: " ", file: "QuellmoorFilterOverview.qml", out: " " }
        ]
    }

    function test_subtitleAfterAnswer(data) {
        compare(Shell.subtitleAfterAnswer(data.sub, data.file, "Teich 1"), data.out)
    }

    // The no-answer note keeps the opened filter's name above it: after "--filter" it is
    // the one place on the screen that names the filter.
    function test_noAnswerSubtitle_data() {
        return [
            { tag: "named filter", name: "Teich 1", out: "Teich 1\nKeine Antwort vom Filter" },
            { tag: "name with blanks inside", name: "Koi Becken 2", out: "Koi Becken 2\nKeine Antwort vom Filter" },
            { tag: "no name", name: "", out: "Keine Antwort vom Filter" },
            { tag: "blank name", name: " ", out: "Keine Antwort vom Filter" },
            { tag: "undefined name", name: undefined, out: "Keine Antwort vom Filter" }
        ]
    }

    function test_noAnswerSubtitle(data) {
        compare(Shell.noAnswerSubtitle(data.name), data.out)
        // and it goes again when the filter answers
        compare(Shell.subtitleAfterAnswer(Shell.noAnswerSubtitle(data.name), "QuellmoorFilterControl.qml", "Teich 1"),
                "Teich 1")
    }

    // The line's fixed texts come from the style's tables and stay German whatever
    // language the app is set to.
    function test_lineTextsAreGermanInEveryLanguage() {
        var german = {
            filterOverview: "Filter Übersicht", filterControl: "Filter Control",
            wlan: "WLAN Einstellungen", appInfo: "App Info", addFilter: "Filter hinzufügen",
            save: "Speichern", details: "Filter Details", history: "Historie", sensors: "Sensoren",
            alarmParameter: "Alarm Parameter", alarmSettings: "Alarm Einstellungen", filter: "Filter",
            serial: "Seriennummer", firmware: "Firmware", operatingHours: "Betriebsstunden",
            cleaningsTotal: "Reinigungen gesamt", cleanings24h: "Reinigungen 24 h",
            maintenance: "Wartungsintervall", raisedCleanings: "Alarm erhöhte Reinigungen",
            lowCleanings: "Alarm niedrige Reinigungen", emergencyLevel: "Notaus Pegel",
            sensor: "Sensor", savedProfiles: "Gespeicherte WLAN Profile", networks: "WLAN Netzwerke",
            wlanHint: "WLAN Profile für die Filtersteuerung"
        }
        compare(Object.keys(Shell.lineKeys).sort(), Object.keys(german).sort())
        compare(Shell.mainMenuTitle, "Hauptmenü")
        compare(Shell.filterSelectionText, "Filter Auswahl")
        compare(Shell.noAnswerText, "Keine Antwort vom Filter")
        compare(Shell.noValue, "--")
        var saved = AppStyle.language
        try {
            for (var l = 0; l < 6; ++l) {
                AppStyle.language = l
                for (var name in german) {
                    verify(Array.isArray(AppStyle[Shell.lineKeys[name]]), Shell.lineKeys[name] + " is a table")
                    compare(Shell.lineText(Shell.lineKeys[name]), german[name], name + " in language " + l)
                    compare(Shell.lineTexts[name], german[name], name)
                }
                compare(Shell.lineText("str_QuellmoorHauptmenue"), "Hauptmenü")
            }
        } finally {
            AppStyle.language = saved
        }
    }

    function test_unknownStartFilterText() {
        compare(Shell.unknownStartFilterText(AppStyle, 0, "Teich Nord"), "Filter \"Teich Nord\" nicht gefunden")
        compare(Shell.unknownStartFilterText(AppStyle, 1, "Teich Nord"), "Filter \"Teich Nord\" not found")
        // a name with the placeholder in it is not expanded again
        compare(Shell.unknownStartFilterText(AppStyle, 1, "%1"), "Filter \"%1\" not found")
        for (var l = 0; l < 6; ++l)
            verify(Shell.unknownStartFilterText(AppStyle, l, "Teich Nord").indexOf("Teich Nord") >= 0, "language " + l)
    }

    // What the shell knows of a device from the type of its state reply (0: it has not
    // answered yet): whether it opens as a filter, whether the filter screens' actions and
    // writes may go to it (only once it has said it is a drum filter) and what their
    // buttons say while they may not.
    function test_deviceKind_data() {
        return [
            { tag: "not answered yet", type: 0, kind: "unknown", opens: true, actions: false, notice: "Gerät noch nicht als Filter erkannt" },
            { tag: "drum filter", type: 1, kind: "filter", opens: true, actions: true, notice: "" },
            { tag: "drum filter with temperature", type: 2, kind: "filter", opens: true, actions: true, notice: "" },
            { tag: "type 3", type: 3, kind: "other", opens: false, actions: false, notice: "Gerät \"Teich\" ist kein Filter" },
            { tag: "type 4", type: 4, kind: "other", opens: false, actions: false, notice: "Gerät \"Teich\" ist kein Filter" },
            { tag: "multi-purpose pond controller", type: 5, kind: "other", opens: false, actions: false, notice: "Gerät \"Teich\" ist kein Filter" },
            { tag: "type 6", type: 6, kind: "other", opens: false, actions: false, notice: "Gerät \"Teich\" ist kein Filter" },
            { tag: "type 7", type: 7, kind: "other", opens: false, actions: false, notice: "Gerät \"Teich\" ist kein Filter" },
            { tag: "a type this app does not know", type: 42, kind: "other", opens: false, actions: false, notice: "Gerät \"Teich\" ist kein Filter" },
            { tag: "negative", type: -1, kind: "other", opens: false, actions: false, notice: "Gerät \"Teich\" ist kein Filter" },
            { tag: "as text", type: "1", kind: "filter", opens: true, actions: true, notice: "" },
            { tag: "no type at all", type: undefined, kind: "other", opens: false, actions: false, notice: "Gerät \"Teich\" ist kein Filter" }
        ]
    }

    function test_deviceKind(data) {
        compare(Shell.deviceKind(data.type), data.kind)
        compare(Shell.opensAsFilter(data.type), data.opens)
        compare(Shell.actionsAllowed(data.type), data.actions)
        compare(Shell.actionsNotice(data.type, "Teich"), data.notice)
        // the overview lists what may be opened
        compare(Filter.listsDevice(data.type), data.opens)
    }

    function test_notAFilterText() {
        compare(Shell.notAFilterText("Teich Nord"), "Gerät \"Teich Nord\" ist kein Filter")
        // a name with the placeholder in it is not expanded again
        compare(Shell.notAFilterText("%1"), "Gerät \"%1\" ist kein Filter")
        // German whatever the app's language
        var saved = AppStyle.language
        AppStyle.language = 1
        try {
            compare(Shell.notAFilterText("Teich"), "Gerät \"Teich\" ist kein Filter")
            compare(Shell.actionsNotice(0, "Teich"), "Gerät noch nicht als Filter erkannt")
            // a device that refuses its PIN cannot say what it is: the PIN is the reason
            compare(Shell.actionsNotice(0, "Teich", true), "PIN falsch: der Filter lehnt die gespeicherte PIN ab.")
            compare(Shell.actionsNotice(0, "Teich", false), "Gerät noch nicht als Filter erkannt")
            // what a device said it is before stands
            compare(Shell.actionsNotice(1, "Teich", true), "")
            compare(Shell.actionsNotice(6, "Teich", true), "Gerät \"Teich\" ist kein Filter")
        } finally {
            AppStyle.language = saved
        }
    }

    // ---- filter status ----

    function test_filterStatusForOtherAddressIsIgnored() {
        compare(Filter.filterStatus("192.168.1.20", "192.168.1.21", "1.0 cm", "2.0 cm", "3.0 cm", "10:00", "9.5 °C"), null)
        // plain text equality: a trailing blank is another address
        compare(Filter.filterStatus("192.168.1.20", "192.168.1.20 ", "1", "2", "3", "4", "5"), null)
    }

    function test_filterStatusDropsPrechamber() {
        var v = Filter.filterStatus("10.0.0.5", "10.0.0.5", "7.7 cm", "12.3 cm", "--", "08:15", " ")
        compare(v.waterLevelFilter, "12.3 cm")
        compare(v.waterLevelTeich, "--")
        compare(v.lastCleaningFilter, "08:15")
        compare(v.temperaturFilter, " ")
        for (var k in v)
            verify(v[k] !== "7.7 cm", "prechamber level shown as " + k)
    }

    // What the controller holds of a filter that has not answered yet (its type still
    // unknown) are no values: the rows keep their texts. Once it has said it is a
    // filter, its values are shown, a missing sensor's "--" too.
    function test_filterStatusBeforeTheFirstAnswer_data() {
        return [
            { tag: "not answered yet", type: 0, kept: true },
            { tag: "not answered yet, as text", type: "0", kept: true },
            { tag: "drum filter", type: Filter.filterTypes[0], kept: false },
            { tag: "drum filter with temperature", type: Filter.filterTypes[1], kept: false },
            { tag: "type not given", type: undefined, kept: false },
            // a device that has said it is something else: what it sent are no filter's values
            { tag: "pond controller", type: 5, kept: true },
            { tag: "no type at all", type: "", kept: true }
        ]
    }

    function test_filterStatusBeforeTheFirstAnswer(data) {
        var v = Filter.filterStatus("10.0.0.5", "10.0.0.5", "--", "--", "--", "", "--", data.type)
        if (data.kept) {
            compare(v, null)
        } else {
            compare(v.waterLevelFilter, "--")
            compare(v.lastCleaningFilter, "")
        }
        // another filter's data stay ignored whatever the type
        compare(Filter.filterStatus("10.0.0.5", "10.0.0.6", "1.0 cm", "2.0 cm", "3.0 cm", "10:00", "9.5 °C", data.type), null)
    }

    function test_initialTexts() {
        compare(Filter.T.initialLevel, "-- cm")
        compare(Filter.T.initialCleaning, "-- Uhr")
        compare(Filter.T.initialTemperature, "-- °C")
        compare(Filter.T.initialRefill, " ")
        compare(Filter.T.lastRefill, "Letzter Refill")
    }

    // status words: refill output bits 1, 2, 4 running; 16 sensor-driven
    function test_refillRow_data() {
        return [
            { tag: "idle", word: 0, value: "12.03. 10:00", label: "Letzte Füllung" },
            { tag: "switched on only", word: 4096, value: "12.03. 10:00", label: "Letzte Füllung" },
            { tag: "timer time", word: 1, value: "00:05:00", label: "Füllung noch" },
            { tag: "timer table", word: 2, value: "00:05:00", label: "Füllung noch" },
            { tag: "interval", word: 4, value: "00:05:00", label: "Füllung noch" },
            { tag: "sensor 1", word: 16, value: "00:05:00", label: "Füllung seit" },
            { tag: "sensor 1 and timer", word: 17, value: "00:05:00", label: "Füllung noch" },
            { tag: "other bits", word: 8 | 32 | 64, value: "12.03. 10:00", label: "Letzte Füllung" }
        ]
    }

    function test_refillRow(data) {
        var r = Filter.refillRow(data.word, "00:05:00", "12.03. 10:00")
        compare(r.value, data.value)
        compare(r.label, data.label)
    }

    function test_statusWords_data() {
        return [
            { tag: "pump on", fn: "pumpStatus", word: 256, text: "ON" },
            { tag: "pump with others", fn: "pumpStatus", word: 256 | 1 | 512, text: "ON" },
            { tag: "pump off", fn: "pumpStatus", word: 255, text: "OFF" },
            { tag: "cleaning", fn: "cleanStatus", word: 4, text: "ON" },
            { tag: "not cleaning", fn: "cleanStatus", word: 3 | 8, text: "OFF" },
            { tag: "output on", fn: "outputStatus", word: 4096, text: "ON" },
            { tag: "output timer only", fn: "outputStatus", word: 1, text: "OFF" }
        ]
    }

    function test_statusWords(data) {
        compare(Filter[data.fn](data.word), data.text)
    }

    // The pump's text at a status: the device's word, unless a pump command is on its way.
    function test_pumpShown_data() {
        return [
            { tag: "no command, pump off", shown: "ON", kvt: 0, asked: false, out: "OFF" },
            { tag: "no command, pump on", shown: "OFF", kvt: 0x100, asked: false, out: "ON" },
            { tag: "no command, other bits", shown: "ON", kvt: 0xFEFF, asked: false, out: "OFF" },
            { tag: "command on its way, older status off", shown: "ON", kvt: 0, asked: true, out: "ON" },
            { tag: "command on its way, older status on", shown: "OFF", kvt: 0x100, asked: true, out: "OFF" }
        ]
    }
    function test_pumpShown(data) {
        compare(Filter.pumpShown(data.shown, data.kvt, data.asked), data.out)
    }

    function test_togglePump() {
        compare(Filter.togglePump("OFF"), "ON")
        compare(Filter.togglePump("ON"), "OFF")
    }

    // what OK or Enter sends of the refill field's text: the seconds and the text as mm:ss,
    // or nothing (-1) for an entry that is no whole time
    function test_refillText_data() {
        return [
            { tag: "00:00", text: "00:00", seconds: 0, sent: "00:00" },
            { tag: "0", text: "0", seconds: 0, sent: "00:00" },
            { tag: "1:5", text: "1:5", seconds: 65, sent: "01:05" },
            { tag: "01:30", text: "01:30", seconds: 90, sent: "01:30" },
            { tag: "four digits as mm:ss", text: "0130", seconds: 90, sent: "01:30" },
            { tag: "four digits, 59:59", text: "5959", seconds: 3599, sent: "59:59" },
            { tag: "59:59", text: "59:59", seconds: 3599, sent: "59:59" },
            { tag: "two digits of seconds", text: "45", seconds: 45, sent: "00:45" },
            { tag: "minutes and colon", text: "5:", seconds: 300, sent: "05:00" },
            { tag: "empty", text: "", seconds: 0, sent: "00:00" },
            { tag: "blanks around", text: " 1:30 ", seconds: 90, sent: "01:30" },
            { tag: "three digits", text: "130", seconds: -1 },
            { tag: "60", text: "60", seconds: -1 },
            { tag: "123", text: "123", seconds: -1 },
            { tag: "60:00", text: "60:00", seconds: -1 },
            { tag: "1:60", text: "1:60", seconds: -1 },
            { tag: "four digits, 60 seconds", text: "0160", seconds: -1 },
            { tag: "four digits, 60 minutes", text: "6000", seconds: -1 },
            { tag: "five digits", text: "01300", seconds: -1 },
            { tag: "a digit after mm:ss", text: "01:305", seconds: -1 },
            { tag: "colon only", text: ":", seconds: -1 },
            { tag: "seconds after the colon alone", text: ":5", seconds: -1 },
            { tag: "two colons", text: "1:2:3", seconds: -1 },
            { tag: "letters", text: "ab", seconds: -1 },
            { tag: "a letter before digits", text: "a1", seconds: -1 },
            { tag: "a minus", text: "-5", seconds: -1 },
            { tag: "command token", text: "1$do$", seconds: -1 }
        ]
    }

    function test_refillText(data) {
        var entry = Filter.refillEntry(data.text)
        compare(entry.seconds, data.seconds)
        if (data.seconds >= 0)
            compare(entry.text, data.sent)
        else
            compare(entry.refusal, "Keine ganze Zeit: mm:ss oder 4 Ziffern, bis 59:59")
    }

    // ---- set-up screens ----

    // The add form's checks before the controller: address first, then name.
    function test_addFilterRefusal_data() {
        return [
            { tag: "good", v: { name: "Teich", address: "192.168.1.20", port: "30000", pin: "" }, taken: false, want: null },
            { tag: "host name", v: { name: "Teich", address: "filter.example.org", port: "30000", pin: "" }, taken: false, want: null },
            { tag: "IPv6", v: { name: "Teich", address: "fe80::1", port: "30000", pin: "" }, taken: false, want: null },
            { tag: "empty address before empty name", v: { name: "", address: "", port: "30000", pin: "" }, taken: false, want: { field: "address", reason: "empty" } },
            { tag: "group above 255", v: { name: "Teich", address: "999.1.1.1", port: "30000", pin: "" }, taken: false, want: { field: "address", reason: "invalid" } },
            { tag: "three groups", v: { name: "Teich", address: "10.0.0", port: "30000", pin: "" }, taken: false, want: { field: "address", reason: "invalid" } },
            { tag: "short", v: { name: "Teich", address: "1.2.3", port: "30000", pin: "" }, taken: false, want: { field: "address", reason: "invalid" } },
            { tag: "empty name", v: { name: "", address: "10.0.0.1", port: "30000", pin: "" }, taken: false, want: { field: "name", reason: "empty" } },
            { tag: "blank name", v: { name: "  ", address: "10.0.0.1", port: "30000", pin: "" }, taken: false, want: { field: "name", reason: "empty" } },
            { tag: "name with $", v: { name: "a$b", address: "10.0.0.1", port: "30000", pin: "" }, taken: false, want: { field: "name", reason: "invalidCharacters" } },
            { tag: "name with a line break", v: { name: "a\nb", address: "10.0.0.1", port: "30000", pin: "" }, taken: false, want: { field: "name", reason: "invalidCharacters" } },
            { tag: "name of 24", v: { name: "abcdefghijklmnopqrstuvwx", address: "10.0.0.1", port: "30000", pin: "" }, taken: false, want: { field: "name", reason: "tooLong" } },
            { tag: "name of 23", v: { name: "abcdefghijklmnopqrstuvw", address: "10.0.0.1", port: "30000", pin: "" }, taken: false, want: null },
            { tag: "name taken", v: { name: "Teich", address: "10.0.0.1", port: "30000", pin: "" }, taken: true, want: { field: "name", reason: "taken" } },
            // the port is the controller's to judge
            { tag: "port left to the controller", v: { name: "Teich", address: "10.0.0.1", port: "70000", pin: "" }, taken: false, want: null }
        ]
    }

    function test_addFilterRefusal(data) {
        compare(Filter.addFilterRefusal(data.v, data.taken), data.want)
    }

    function test_addRefusalText_data() {
        return [
            { tag: "invalid address, German", field: "address", reason: "invalid", language: 0, text: "Steuerung nicht gespeichert:\nIP Adresse ist ungültig." },
            { tag: "invalid address, Dutch", field: "address", reason: "invalid", language: 5, text: "Apparaat niet opgeslagen:\nIP-adres is ongeldig." },
            { tag: "empty address, English", field: "address", reason: "empty", language: 1, text: "Device not saved:\nIP Address is empty." },
            { tag: "port out of range, French", field: "port", reason: "outOfRange", language: 3, text: "Appareil non enregistré :\nPort est hors de la plage autorisée (1 - 65535)." },
            { tag: "port not a number, German", field: "port", reason: "notANumber", language: 0, text: "Steuerung nicht gespeichert:\nPort ist keine Zahl." },
            { tag: "name taken, English", field: "name", reason: "taken", language: 1, text: "Device not saved:\nAnother device already has this name." },
            { tag: "name too long, German", field: "name", reason: "tooLong", language: 0, text: "Steuerung nicht gespeichert:\nName ist zu lang." }
        ]
    }

    function test_addRefusalText(data) {
        compare(Filter.addRefusalText(data.field, data.reason, AppStyle, data.language), data.text)
    }

    function test_overviewListsFilterTypesOnly_data() {
        return [
            { tag: "not answered yet", type: 0, listed: true },
            { tag: "drum filter", type: 1, listed: true },
            { tag: "drum filter with temperature", type: 2, listed: true },
            { tag: "multi-purpose", type: 5, listed: false },
            { tag: "type 3", type: 3, listed: false },
            { tag: "type 7", type: 7, listed: false },
            { tag: "unknown type", type: 42, listed: false }
        ]
    }

    function test_overviewListsFilterTypesOnly(data) {
        compare(Filter.listsDevice(data.type), data.listed)
    }

    function test_overviewEmptyListKey_data() {
        return [
            { tag: "nothing saved", saved: 0, key: "str_QuellmoorKeinFilterGespeichert" },
            { tag: "one device, no filter", saved: 1, key: "str_QuellmoorKeinFilter" },
            { tag: "many devices, no filter", saved: 200, key: "str_QuellmoorKeinFilter" }
        ]
    }

    function test_overviewEmptyListKey(data) {
        compare(Filter.emptyListKey(data.saved), data.key)
    }

    // devicewlanstatus: 1 answered, 2 answered before and read now, 0 not reached
    // (or not asked yet), -1 being asked for the first time
    function test_reachState_data() {
        return [
            { tag: "answered", active: 1, wlan: 1, serial: "SN: 40123", state: "answers" },
            { tag: "read now", active: 1, wlan: 2, serial: "SN: 40123", state: "answers" },
            { tag: "first contact", active: 1, wlan: -1, serial: "Connecting to 127.0.0.1...", state: "pending" },
            { tag: "not asked yet", active: 1, wlan: 0, serial: " ", state: "pending" },
            { tag: "failed", active: 1, wlan: 0, serial: "Connecting failed...", state: "noAnswer" },
            { tag: "switched off", active: 0, wlan: 0, serial: " ", state: "off" },
            { tag: "record without serial", active: 1, wlan: 0, serial: undefined, state: "pending" },
            // `asked`: whether this run has contacted the device (the row of a contact has none)
            { tag: "passed, never asked", active: 1, wlan: 0, serial: "Connecting failed...", asked: 0, state: "notAsked" },
            { tag: "not reached, never asked", active: 1, wlan: 0, serial: " ", asked: 0, state: "notAsked" },
            { tag: "listed, never asked", active: 1, wlan: 0, serial: "40123", asked: 0, state: "notAsked" },
            { tag: "asked, failed", active: 1, wlan: 0, serial: "Connecting failed...", asked: 1, state: "noAnswer" },
            { tag: "asked, its turn again", active: 1, wlan: 0, serial: " ", asked: 1, state: "pending" },
            { tag: "answered, flag behind", active: 1, wlan: 1, serial: "SN: 40123", asked: 0, state: "answers" },
            { tag: "being asked, flag behind", active: 1, wlan: -1, serial: "Connecting to 127.0.0.1...", asked: 0, state: "pending" },
            { tag: "switched off, never asked", active: 0, wlan: 0, serial: " ", asked: 0, state: "off" }
        ]
    }

    function test_reachState(data) {
        compare(Filter.reachState(data.active, data.wlan, data.serial, data.asked), data.state)
    }

    // A filter not asked yet is said as such, in the usual colour.
    function test_notAskedRow() {
        compare(Filter.rowReach(1, 0, "Connecting failed...", 0, 0), "notAsked")
        compare(Filter.rowReach(1, 0, "Connecting failed...", 1, 0), "pinWrong")
        verify(!Filter.reachWarns("notAsked"))
        compare(Filter.connectionLine("10.0.0.2", "30000", "notAsked", AppStyle, 0),
                "10.0.0.2  Port 30000  \u2013  noch nicht abgefragt")
        compare(Filter.connectionLine("10.0.0.2", "30000", "notAsked", AppStyle, 1),
                "10.0.0.2  Port 30000  \u2013  not asked yet")
        // what was known of it stays while it is asked; not asked yet is not replaced by it
        compare(Filter.shownReach("notAsked", undefined), "notAsked")
        compare(Filter.shownReach("pending", "notAsked"), "pending")
    }

    function test_connectionLine() {
        compare(Filter.connectionLine("192.168.1.20", "30001", "noAnswer", AppStyle, 0),
                "192.168.1.20  Port 30001  \u2013  antwortet nicht")
        compare(Filter.connectionLine("10.0.0.2", "30000", "answers", AppStyle, 1), "10.0.0.2  Port 30000  \u2013  answers")
        compare(Filter.connectionLine("10.0.0.2", "30000", "pending", AppStyle, 3),
                "10.0.0.2  Port 30000  \u2013  interrogation en cours …")
    }

    // Rows keep the controller's order; rows of other device types are not among them.
    function test_rowPlace_data() {
        return [
            { tag: "empty list", slots: [], slot: 0, want: { index: 0, replace: false } },
            { tag: "known row", slots: [0, 2, 5], slot: 2, want: { index: 1, replace: true } },
            { tag: "between", slots: [0, 2, 5], slot: 3, want: { index: 2, replace: false } },
            { tag: "before all", slots: [2, 5], slot: 1, want: { index: 0, replace: false } },
            { tag: "after all", slots: [0, 2], slot: 7, want: { index: 2, replace: false } }
        ]
    }

    function test_rowPlace(data) {
        compare(Filter.rowPlace(data.slots, data.slot), data.want)
    }

    // Once the overview shows its rows, a record updates its row in place; only a saved
    // list that changed (another number of devices, another device in a slot) takes the
    // rows anew.
    function test_overviewRecordStep_data() {
        var names = ["Teich", "Drum1", "Drum2"]
        return [
            { tag: "a shown device answers", slot: 1, name: "Drum1", size: 3, want: "update" },
            { tag: "a device that has no row", slot: 0, name: "Teich", size: 3, want: "update" },
            { tag: "the last slot", slot: 2, name: "Drum2", size: 3, want: "update" },
            { tag: "a device removed", slot: 1, name: "Drum2", size: 2, want: "rebuild" },
            { tag: "a device added", slot: 3, name: "Drum3", size: 4, want: "rebuild" },
            { tag: "another list of the same size", slot: 0, name: "Becken", size: 3, want: "rebuild" },
            { tag: "a slot the rows never had", slot: 3, name: "Drum3", size: 3, want: "rebuild" }
        ].map(function (row) { row.names = names; return row })
    }

    function test_overviewRecordStep(data) {
        compare(Filter.overviewRecordStep(data.names, 3, data.slot, data.name, data.size), data.want)
    }

    // A device known to be no filter says so on its row and its row opens nothing; a
    // filter, or a device that has not said yet what it is, says its reach and opens.
    function test_rowStates_data() {
        return [
            { tag: "filter", type: OrvaneEnums.DeviceTypeEnum_FilterCtrlV1, reach: "answers", state: "answers", opens: true },
            { tag: "second filter kind", type: OrvaneEnums.DeviceTypeEnum_FilterCtrlHydreloV1, reach: "noAnswer", state: "noAnswer", opens: true },
            { tag: "not said yet", type: OrvaneEnums.DeviceTypeEnum_Error, reach: "notAsked", state: "notAsked", opens: true },
            { tag: "pond controller", type: OrvaneEnums.DeviceTypeEnum_ZentaV1, reach: "answers", state: "noFilter", opens: false },
            { tag: "pond controller without an answer now", type: OrvaneEnums.DeviceTypeEnum_ZentaV1, reach: "noAnswer", state: "noFilter", opens: false }
        ]
    }

    function test_rowStates(data) {
        var state = Filter.rowState(data.type, data.reach)
        compare(state, data.state)
        compare(Filter.rowOpens(state), data.opens)
        if (!data.opens)
            compare(Filter.connectionLine("10.0.0.2", "30000", state, AppStyle, 0), "10.0.0.2  Port 30000  \u2013  kein Filter")
    }

    function test_wlanTexts() {
        compare(Filter.profilesText(0, AppStyle, 0),
                "Gespeicherte WLAN Profile: die WLAN Zugangsdaten, die diese App aufbewahrt.\nNoch kein Profil gespeichert: die Liste ist leer.")
        compare(Filter.profilesText(3, AppStyle, 1),
                "Saved Wi-Fi profiles: the Wi-Fi access data this app keeps.\n3 profile(s) saved.")
        compare(Filter.networksText(0, AppStyle, 1),
                "Wi-Fi networks: the networks nearby that this device finds.\nThis computer does not search for Wi-Fi networks: the list stays empty.")
        // a mobile platform's scan fills the list: no word of it staying empty
        compare(Filter.networksText(1, AppStyle, 1), "Wi-Fi networks: the networks nearby that this device finds.")
    }

    // ---- what the shell says of the opened filter ----

    // Which screens show the refresh button: all but the Wi-Fi pages, whatever screen
    // was shown before (back rules leave the button to this table).
    function test_refreshShown_data() {
        return [
            { tag: "main menu", file: "QuellmoorMainWindow.qml", shown: true },
            { tag: "filter overview", file: "QuellmoorFilterOverview.qml", shown: true },
            { tag: "add filter", file: "QuellmoorAddFilter.qml", shown: true },
            { tag: "filter status", file: "QuellmoorFilterControl.qml", shown: true },
            { tag: "alarm recipients", file: "QuellmoorAlarmSettings.qml", shown: true },
            { tag: "app info", file: "InfoWindow.qml", shown: true },
            { tag: "wlan page", file: "QuellmoorWlanConfig.qml", shown: false },
            { tag: "saved profiles", file: "WlanHistoryWindow.qml", shown: false },
            { tag: "networks", file: "WlanNetworksWindow.qml", shown: false }
        ]
    }

    function test_refreshShown(data) {
        compare(Shell.refreshShown(data.file), data.shown)
    }

    // How the opened filter's last read ended, from the kind of its last answer: a read
    // refused or left unanswered is said; an answer, a PIN refusal (said as the PIN's) or
    // nothing heard says nothing.
    function test_readFault_data() {
        return [
            { tag: "read refused", answer: OrvaneEnums.DeviceAnswer_Refused, fault: "refused" },
            { tag: "no answer", answer: OrvaneEnums.DeviceAnswer_NoAnswer, fault: "noAnswer" },
            { tag: "answered", answer: OrvaneEnums.DeviceAnswer_Answered, fault: "" },
            { tag: "PIN refused", answer: OrvaneEnums.DeviceAnswer_PinRefused, fault: "" },
            { tag: "nothing heard", answer: OrvaneEnums.DeviceAnswer_Unknown, fault: "" }
        ]
    }

    function test_readFault(data) {
        compare(Shell.readFault(data.answer), data.fault)
    }

    // The refreshes that wait for the opened filter, busy until it answers or the wait
    // ends: those that read it again with the device window, and the status screen's.
    function test_refreshWaits_data() {
        return [
            { tag: "filter status", code: 0, win: qControl, waits: true },
            { tag: "details", code: 0, win: qDetails, waits: true },
            { tag: "alarm recipients", code: 0, win: qAlarm, waits: true },
            { tag: "filter buttons", code: 0, win: qButtons, waits: false },
            { tag: "popup over the status", code: 4, win: qControl, waits: false },
            { tag: "main menu", code: 0, win: qMain, waits: false },
            { tag: "filter overview", code: 0, win: qOverview, waits: false },
            { tag: "history", code: 0, win: qHistory, waits: false },
            { tag: "start", code: 0, win: start_, waits: false }
        ]
    }

    function test_refreshWaits(data) {
        compare(Shell.refreshWaits(data.code, data.win), data.waits)
    }

    // The red row of the status and details screens: how the opened filter's last read
    // ended; a refused PIN has a line of its own.
    function test_readNotice_data() {
        return [
            { tag: "answers", pin: false, fault: "", said: "" },
            { tag: "no answer", pin: false, fault: "noAnswer", said: "Keine Antwort vom Filter" },
            { tag: "refused", pin: false, fault: "refused", said: "Anfrage vom Filter abgelehnt" },
            { tag: "PIN refused, no answer before", pin: true, fault: "noAnswer", said: "" },
            { tag: "PIN refused", pin: true, fault: "", said: "" }
        ]
    }

    function test_readNotice(data) {
        compare(Shell.readNotice(data.pin, data.fault), data.said)
    }

    // A row keeps what was last known of its filter while the controller only says it
    // is being asked (again); a real answer, a failure or switching it off replace it.
    function test_shownReach_data() {
        return [
            { tag: "nothing known", reported: "pending", last: undefined, shown: "pending" },
            { tag: "failed, asked again", reported: "pending", last: "noAnswer", shown: "noAnswer" },
            { tag: "answered, asked again", reported: "pending", last: "answers", shown: "answers" },
            { tag: "failed, now answers", reported: "answers", last: "noAnswer", shown: "answers" },
            { tag: "answered, now fails", reported: "noAnswer", last: "answers", shown: "noAnswer" },
            { tag: "switched off", reported: "off", last: "answers", shown: "off" },
            { tag: "switched on again", reported: "pending", last: "off", shown: "pending" }
        ]
    }

    function test_shownReach(data) {
        compare(Filter.shownReach(data.reported, data.last), data.shown)
    }

    // The controller's kinds of a device's last answer, in the filter line's words.
    function test_answerWord_data() {
        return [
            { tag: "unknown", kind: OrvaneEnums.DeviceAnswer_Unknown, word: "" },
            { tag: "answered", kind: OrvaneEnums.DeviceAnswer_Answered, word: "answered" },
            { tag: "PIN refused", kind: OrvaneEnums.DeviceAnswer_PinRefused, word: "pinRefused" },
            { tag: "read refused", kind: OrvaneEnums.DeviceAnswer_Refused, word: "refused" },
            { tag: "no answer", kind: OrvaneEnums.DeviceAnswer_NoAnswer, word: "noAnswer" },
            { tag: "no kind", kind: undefined, word: "" }
        ]
    }

    function test_answerWord(data) {
        compare(Filter.answerWord(data.kind), data.word)
    }

    // A row says the device's last answer as the controller keeps it: a refused PIN and
    // a silence whatever an older record left; an answer (a refused read is one) ends an
    // older "does not answer" or "wrong PIN"; nothing heard leaves the record's word; a
    // device switched off stays off.
    function test_answerReach_data() {
        return [
            { tag: "answers, then PIN refused", reach: "answers", answer: "pinRefused", shown: "pinWrong" },
            { tag: "being asked, PIN refused", reach: "pending", answer: "pinRefused", shown: "pinWrong" },
            { tag: "answers, then silent", reach: "answers", answer: "noAnswer", shown: "noAnswer" },
            { tag: "not asked yet, silent", reach: "notAsked", answer: "noAnswer", shown: "noAnswer" },
            { tag: "said silent, answered", reach: "noAnswer", answer: "answered", shown: "answers" },
            { tag: "said wrong PIN, refused a read", reach: "pinWrong", answer: "refused", shown: "answers" },
            { tag: "being asked, answered", reach: "pending", answer: "answered", shown: "pending" },
            { tag: "nothing heard", reach: "noAnswer", answer: "", shown: "noAnswer" },
            { tag: "switched off", reach: "off", answer: "noAnswer", shown: "off" }
        ]
    }

    function test_answerReach(data) {
        compare(Filter.answerReach(data.reach, data.answer), data.shown)
    }

    // The manual control's strip: why the buttons do nothing, else the commands' fates,
    // else the filter's last answer; the status column shows no state while the last
    // read brought no data.
    function test_controlStrip_data() {
        var pin = Filter.pinRefusedLine
        return [
            { tag: "all well", actions: "", answer: "", notice: "", said: "" },
            { tag: "no filter", actions: "not a filter", answer: pin, notice: "x", said: "not a filter" },
            { tag: "answer only", actions: "", answer: "Keine Antwort vom Filter", notice: "",
              said: "Keine Antwort vom Filter" },
            { tag: "answer and a fate", actions: "", answer: "Keine Antwort vom Filter",
              notice: "Filter antwortet nicht: Befehl nicht gesendet", said: "Filter antwortet nicht: Befehl nicht gesendet" },
            { tag: "a fate only", actions: "", answer: "", notice: "Pumpe: x", said: "Pumpe: x" }
        ]
    }

    function test_controlStrip(data) {
        compare(Shell.controlStripText(data.actions, data.answer, data.notice), data.said)
        compare(Shell.outputShown("ON", data.answer), data.answer === "" ? "ON" : "--")
    }

    // The manual-control notice once the filter answers: a command it did not get, or one
    // whose answer did not come, is no longer the state once the notice was readable; a
    // refusal stays until the next command.
    function test_fatesAfterAnswer_data() {
        var refused = { command: "pump", fate: "refused" }
        var notSent = { command: "beltStop", fate: "notSent" }
        var unanswered = { command: "beltRun", fate: "unanswered" }
        var pinRefused = { command: "cleanReset", fate: "pinRefused" }
        var userStep = { command: "pump", fate: "userStep" }
        return [
            { tag: "not delivered, read", fates: [notSent], read: true, after: [] },
            { tag: "sent, unanswered, read", fates: [unanswered], read: true, after: [] },
            { tag: "refused, read", fates: [refused], read: true, after: [refused] },
            { tag: "mixed, read", fates: [unanswered, refused, notSent], read: true, after: [refused] },
            { tag: "PIN refused, read", fates: [pinRefused, notSent], read: true, after: [pinRefused] },
            { tag: "dropped by the user's step, read", fates: [userStep, refused], read: true, after: [refused] },
            { tag: "not delivered, not read yet", fates: [notSent], read: false, after: [notSent] },
            { tag: "run and stop, not read yet", fates: [unanswered, notSent], read: false, after: [unanswered, notSent] },
            { tag: "none", fates: [], read: true, after: [] }
        ]
    }

    function test_fatesAfterAnswer(data) {
        compare(Filter.fatesAfterAnswer(data.fates, data.read), data.after)
    }

    // What the strip said too shortly before the manual control was left to be read there
    // (two seconds: a glance at the strip reads its words), which the shell then says: the
    // latest four fates, those the strip showed for less than that before the leaving.
    function test_unreadOnLeaving_data() {
        var refused = { fate: "refused", id: 1 }
        var notSent = { fate: "notSent", id: 2 }
        return [
            { tag: "none", taken: [], now: 5000, unread: [] },
            { tag: "came 0.3 s before", taken: [[notSent, "pump", 1000]], now: 1300, unread: [[notSent, "pump", 1000]] },
            { tag: "came just under the reading time before", taken: [[refused, "cleanReset", 1000]], now: 2999,
              unread: [[refused, "cleanReset", 1000]] },
            { tag: "stood its reading time", taken: [[refused, "cleanReset", 1000]], now: 3000, unread: [] },
            { tag: "read for 3 s", taken: [[refused, "pump", 1000]], now: 4000, unread: [] },
            { tag: "the old read, the new not", taken: [[refused, "jetRun", 0], [notSent, "jetStop", 20000]], now: 21000,
              unread: [[notSent, "jetStop", 20000]] },
            { tag: "the latest four of five", now: 100,
              taken: [[refused, "cleanReset", 0], [notSent, "pump", 1], [notSent, "beltRun", 2],
                      [notSent, "beltStop", 3], [refused, "refill", 4]],
              unread: [[notSent, "pump", 1], [notSent, "beltRun", 2], [notSent, "beltStop", 3], [refused, "refill", 4]] }
        ]
    }

    function test_unreadOnLeaving(data) {
        var taken = []
        for (var i = 0; i < data.taken.length; ++i)
            taken = Filter.noteTaken(taken, data.taken[i][0], data.taken[i][1], data.taken[i][2])
        var expected = data.unread.map(function(u) { return { fate: u[0], command: u[1], at: u[2] } })
        compare(Filter.unreadOnLeaving(taken, data.now), expected)
    }

    // What the strip says of the commands the filter did not take since the user's last
    // one: one reads as before; several name each, and the run that went out is said
    // beside the stop that did not.
    function test_commandNotice_data() {
        var header = "Filter antwortet nicht \u2013 bitte Zustand prüfen:\n"
        return [
            { tag: "none", fates: [], text: "" },
            { tag: "one refused", fates: [["pump", "refused"]], text: "Befehl vom Filter abgelehnt" },
            { tag: "one not sent", fates: [["pump", "notSent"]], text: "Filter antwortet nicht: Befehl nicht gesendet" },
            { tag: "one unanswered", fates: [["cleanReset", "unanswered"]],
              text: "Filter antwortet nicht: Befehl gesendet, aber nicht bestätigt \u2013 bitte Zustand prüfen, bevor Sie ihn wiederholen" },
            { tag: "belt run sent, stop not", fates: [["beltRun", "unanswered"], ["beltStop", "notSent"]],
              text: header + "Filter Belt Start (30 s): Befehl gesendet, aber nicht bestätigt\n"
                    + "Filter Belt Stopp: Befehl nicht gesendet" },
            { tag: "jet run and stop both sent", fates: [["jetRun", "unanswered"], ["jetStop", "unanswered"]],
              text: header + "Jet Pump Start (30 s): Befehl gesendet, aber nicht bestätigt\n"
                    + "Jet Pump Stopp: Befehl gesendet, aber nicht bestätigt" },
            { tag: "both refused, no header", fates: [["jetRun", "refused"], ["jetStop", "refused"]],
              text: "Jet Pump Start (30 s): Befehl vom Filter abgelehnt\nJet Pump Stopp: Befehl vom Filter abgelehnt" },
            { tag: "a command not known", fates: [["", "unanswered"], ["refill", "notSent"]],
              text: header + "Befehl gesendet, aber nicht bestätigt\nWater Refill: Befehl nicht gesendet" },
            // dropped by the user's own step: said as that step, no word of the filter not answering
            { tag: "one dropped by the user's step", fates: [["pump", "userStep"]],
              text: "Nicht gesendet: durch Ihren letzten Schritt verworfen, bevor er an der Reihe war." },
            { tag: "refused, then dropped by the user's step, no header", fates: [["cleanReset", "refused"], ["pump", "userStep"]],
              text: "Clean / Reset: Befehl vom Filter abgelehnt\n"
                    + "Pump on/off: Nicht gesendet: durch Ihren letzten Schritt verworfen, bevor er an der Reihe war." },
            { tag: "unanswered and dropped by the user's step", fates: [["beltRun", "unanswered"], ["beltStop", "userStep"]],
              text: header + "Filter Belt Start (30 s): Befehl gesendet, aber nicht bestätigt\n"
                    + "Filter Belt Stopp: Nicht gesendet: durch Ihren letzten Schritt verworfen, bevor er an der Reihe war." },
            // the filter refuses the saved PIN: that is said, not a refusal of the command
            { tag: "one refused for the PIN", fates: [["pump", "pinRefused"]],
              text: "PIN falsch: der Filter lehnt die gespeicherte PIN ab." },
            { tag: "run and stop refused for the PIN, no header", fates: [["beltRun", "pinRefused"], ["beltStop", "pinRefused"]],
              text: "Filter Belt Start (30 s): PIN falsch: der Filter lehnt die gespeicherte PIN ab.\n"
                    + "Filter Belt Stopp: PIN falsch: der Filter lehnt die gespeicherte PIN ab." }
        ]
    }

    function test_commandNotice(data) {
        var fates = []
        for (var i = 0; i < data.fates.length; ++i)
            fates = Filter.noteFate(fates, data.fates[i][0], data.fates[i][1])
        compare(Filter.commandNotice(fates), data.text)
    }

    // The controller's cause decides: a refusal of the PIN is the PIN's, a command the
    // user's step dropped is that step's. Where it gives no cause, a refusal of a filter
    // that refuses its saved PIN is the PIN's; every other fate stays what it said.
    function test_fateOf_data() {
        return [
            { tag: "refused, PIN taken", fate: "refused", pin: false, out: "refused" },
            { tag: "refused, PIN refused", fate: "refused", pin: true, out: "pinRefused" },
            { tag: "not sent, PIN refused", fate: "notSent", pin: true, out: "notSent" },
            { tag: "unanswered, PIN refused", fate: "unanswered", pin: true, out: "unanswered" },
            { tag: "accepted", fate: "accepted", pin: false, out: "accepted" },
            { tag: "refused for the PIN", fate: "refused", cause: "pin", pin: false, out: "pinRefused" },
            { tag: "refused by the device, its PIN refused before", fate: "refused", cause: "device", pin: true,
              out: "refused" },
            { tag: "not sent, the device silent", fate: "notSent", cause: "device", pin: false, out: "notSent" },
            { tag: "not sent, the user's step", fate: "notSent", cause: "userStep", pin: false, out: "userStep" },
            { tag: "not sent, removed", fate: "notSent", cause: "removed", pin: false, out: "notSent" },
            { tag: "accepted, no cause", fate: "accepted", cause: "", pin: false, out: "accepted" }
        ]
    }

    function test_fateOf(data) {
        compare(Filter.fateOf(data.fate, data.pin, data.cause), data.out)
    }

    // What the shell says of a command whose screen the user left before its fate came:
    // the screen's title and the device, then what became of the command as that screen
    // says it; nothing for a command the device took.
    function test_leftFateText_data() {
        var buttons = "QuellmoorFilterControlButtons.qml"
        var alarm = "QuellmoorAlarmSettings.qml"
        var pin = "PIN falsch: der Filter lehnt die gespeicherte PIN ab."
        return [
            { tag: "pump refused", file: buttons, command: "pump", fate: "refused", device: "Teich", pin: false,
              text: "Filter Control \u2013 Teich\nPump on/off: Befehl vom Filter abgelehnt" },
            { tag: "belt stop not sent", file: buttons, command: "beltStop", fate: "notSent", device: "Teich", pin: false,
              text: "Filter Control \u2013 Teich\nFilter Belt Stopp: Filter antwortet nicht: Befehl nicht gesendet" },
            { tag: "refill unanswered", file: buttons, command: "refill", fate: "unanswered", device: "Teich", pin: false,
              text: "Filter Control \u2013 Teich\nWater Refill: Filter antwortet nicht: Befehl gesendet, aber nicht "
                    + "bestätigt \u2013 bitte Zustand prüfen, bevor Sie ihn wiederholen" },
            { tag: "clean refused for the PIN", file: buttons, command: "cleanReset", fate: "refused", device: "Teich",
              pin: true, text: "Filter Control \u2013 Teich\nClean / Reset: " + pin },
            { tag: "pump taken", file: buttons, command: "pump", fate: "accepted", device: "Teich", pin: false, text: "" },
            { tag: "pump dropped by the user's step", file: buttons, command: "pump", fate: "notSent", cause: "userStep",
              device: "Teich", pin: false, text: "Filter Control \u2013 Teich\nPump on/off: Nicht gesendet: durch Ihren "
                                                 + "letzten Schritt verworfen, bevor er an der Reihe war." },
            { tag: "clean refused, cause PIN", file: buttons, command: "cleanReset", fate: "refused", cause: "pin",
              device: "Teich", pin: false, text: "Filter Control \u2013 Teich\nClean / Reset: " + pin },
            { tag: "alarm save refused", file: alarm, command: "row1", fate: "refused", device: "Teich", pin: false,
              text: "Alarm Einstellungen \u2013 Teich\nE-Mail 1: Die Steuerung hat den Befehl abgelehnt." },
            { tag: "alarm test mail refused", file: alarm, command: "testMail", fate: "refused", device: "Teich", pin: false,
              text: "Alarm Einstellungen \u2013 Teich\nTest Mail: Die Steuerung hat den Befehl abgelehnt." },
            { tag: "alarm save not sent", file: alarm, command: "row4", fate: "notSent", device: "Teich", pin: false,
              text: "Alarm Einstellungen \u2013 Teich\nMobile 1: Nicht gesendet: die Steuerung antwortet nicht." },
            { tag: "alarm save refused for the PIN", file: alarm, command: "row2", fate: "refused", device: "Teich",
              pin: true, text: "Alarm Einstellungen \u2013 Teich\nE-Mail 2: " + pin },
            { tag: "alarm test push, cause PIN", file: alarm, command: "testMobile", fate: "refused", cause: "pin",
              device: "Teich", pin: false, text: "Alarm Einstellungen \u2013 Teich\nTest Mobile: " + pin },
            { tag: "alarm save taken", file: alarm, command: "row1", fate: "accepted", device: "Teich", pin: false,
              text: "" },
            { tag: "a screen without a title", file: "", command: "", fate: "refused", device: "Teich", pin: false,
              text: "Teich\nDie Steuerung hat den Befehl abgelehnt." }
        ]
    }

    function test_leftFateText(data) {
        AppStyle.language = 0
        compare(Shell.leftFateText(data.file, data.command, data.fate, data.device, data.pin, data.cause), data.text)
    }

    // A later fate is added to the earlier ones, never put in their place; the notice
    // keeps the latest few.
    function test_noteFateKeepsTheEarlierOnes() {
        var fates = Filter.noteFate([], "beltRun", "unanswered")
        var more = Filter.noteFate(fates, "beltStop", "notSent")
        compare(fates.length, 1, "the list given is not changed")
        compare(more, [{ command: "beltRun", fate: "unanswered" }, { command: "beltStop", fate: "notSent" }])
        for (var i = 0; i < 5; ++i)
            more = Filter.noteFate(more, "pump", "notSent")
        compare(more.length, Filter.maxFates)
        compare(more[Filter.maxFates - 1], { command: "pump", fate: "notSent" })
    }

    // The pump's text after its command's fate: back to what the filter last reported
    // when the command never went out or was refused; what was asked for while it may
    // have been carried out.
    function test_pumpAfterFate_data() {
        return [
            { tag: "not sent, reported off", shown: "ON", reported: "OFF", fate: "notSent", out: "OFF" },
            { tag: "not sent, reported on", shown: "OFF", reported: "ON", fate: "notSent", out: "ON" },
            { tag: "refused", shown: "ON", reported: "OFF", fate: "refused", out: "OFF" },
            { tag: "unanswered", shown: "ON", reported: "OFF", fate: "unanswered", out: "ON" }
        ]
    }

    function test_pumpAfterFate(data) {
        compare(Filter.pumpAfterFate(data.shown, data.reported, data.fate), data.out)
    }

    // What the add form's fields take of a typed or pasted text, and what they say of it.
    function test_takeInput_data() {
        return [
            { tag: "plain name", field: "name", text: "Teich", want: { text: "Teich", dropped: false, cut: false } },
            { tag: "bell", field: "name", text: "Te\u0007ich", want: { text: "Teich", dropped: true, cut: false } },
            { tag: "dollar", field: "name", text: "$do$Teich", want: { text: "doTeich", dropped: true, cut: false } },
            { tag: "DEL and C1", field: "name", text: "a\u007fb\u0085c", want: { text: "abc", dropped: true, cut: false } },
            { tag: "blanks stay in a name", field: "name", text: " Neu 1 ", want: { text: " Neu 1 ", dropped: false, cut: false } },
            { tag: "name of 23", field: "name", text: "abcdefghijklmnopqrstuvw", want: { text: "abcdefghijklmnopqrstuvw", dropped: false, cut: false } },
            { tag: "name of 24", field: "name", text: "abcdefghijklmnopqrstuvwx", want: { text: "abcdefghijklmnopqrstuvw", dropped: false, cut: true } },
            { tag: "dropped and cut", field: "name", text: "$abcdefghijklmnopqrstuvwxyz", want: { text: "abcdefghijklmnopqrstuvw", dropped: true, cut: true } },
            { tag: "blank in the address", field: "address", text: "10.0.0.1 ", want: { text: "10.0.0.1", dropped: true, cut: false } },
            { tag: "letter in the PIN", field: "pin", text: "12a4", want: { text: "124", dropped: true, cut: false } },
            { tag: "PIN of 9", field: "pin", text: "123456789", want: { text: "12345678", dropped: false, cut: true } },
            { tag: "port of 6", field: "port", text: "300001", want: { text: "30000", dropped: false, cut: true } },
            { tag: "empty", field: "name", text: "", want: { text: "", dropped: false, cut: false } }
        ]
    }

    function test_takeInput(data) {
        compare(Filter.takeInput(data.field, data.text), data.want)
    }

    function test_inputNoteText_data() {
        return [
            { tag: "dropped, German", field: "name", taken: { dropped: true, cut: false }, language: 0,
              text: "Name: nicht erlaubte Zeichen wurden entfernt." },
            { tag: "cut, German", field: "name", taken: { dropped: false, cut: true }, language: 0,
              text: "Name: auf 23 Zeichen gekürzt." },
            { tag: "both, English", field: "name", taken: { dropped: true, cut: true }, language: 1,
              text: "Name: characters that are not allowed were removed.\nName: cut to 23 characters." },
            { tag: "address, German", field: "address", taken: { dropped: true, cut: false }, language: 0,
              text: "IP Adresse: nicht erlaubte Zeichen wurden entfernt." },
            { tag: "nothing", field: "name", taken: { dropped: false, cut: false }, language: 0, text: "" }
        ]
    }

    function test_inputNoteText(data) {
        compare(Filter.inputNoteText(data.field, data.taken, AppStyle, data.language), data.text)
    }

    // The name a save keeps and checks: without blanks at either end.
    function test_nameToSave_data() {
        return [
            { tag: "plain", text: "Neu 1", want: "Neu 1" },
            { tag: "blank at the end", text: "Neu 1 ", want: "Neu 1" },
            { tag: "blanks around", text: "  Neu 1  ", want: "Neu 1" },
            { tag: "inner blanks stay", text: "Neu  1", want: "Neu  1" },
            { tag: "blanks only", text: "   ", want: "" }
        ]
    }

    function test_nameToSave(data) {
        compare(Filter.nameToSave(data.text, 23), data.want)
    }
}
