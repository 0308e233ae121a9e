import QtQuick
import QtTest
import "qrc:/shell/NavigationRules.js" as Nav
import "qrc:/shell/BackCodes.js" as BackCode
import "qrc:/shell/HoldRules.js" as Hold
import "qrc:/shell/Screens.js" as Screens
import "qrc:/AppStyle.js" as AppStyle
import "qrc:/controls/FontFit.js" as FontFit
import "qrc:/shell/GlanceRules.js" as Glance

// The shell's rule libraries as tables: back, refresh, info, title tap and home by back
// code and shown screen; the hold counter; the screens table; the style library's
// language guard and circle functions; the text field's font fitting; the glance rules'
// clock.
TestCase {
    name: "ShellRules"

    // appWindows values
    readonly property int start_: 0
    readonly property int main_: 1
    readonly property int wlan: 2
    readonly property int wlanHist: 3
    readonly property int wlanNet: 4
    readonly property int appSet: 5
    readonly property int appInfo: 6
    readonly property int addDev: 7
    readonly property int zenta: 8
    readonly property int hist: 9
    readonly property int alarm: 10
    readonly property int loadSave: 11
    readonly property int buttons: 12
    readonly property int sensor: 13
    readonly property int sensorHist: 14
    readonly property int filter: 15
    readonly property int devInfo: 16
    readonly property int aktor: 17
    readonly property int feeder: 18

    function test_back_data() {
        return [
            { tag: "editor over output", code: 1, win: aktor, rule: 1, show: "AktorInfoWindow.qml" },
            { tag: "editor over sensor", code: 2, win: sensor, rule: 2, show: "SensorWindow.qml" },
            { tag: "feeder table", code: 0, win: feeder, rule: 3, show: "AktorInfoWindow.qml" },
            { tag: "feeder table before code 3", code: 3, win: feeder, rule: 3, show: "AktorInfoWindow.qml" },
            { tag: "feeder table before code 4", code: 4, win: feeder, rule: 3, show: "AktorInfoWindow.qml" },
            { tag: "editor over filter", code: 3, win: filter, rule: 4, show: "FilterInfoWindow.qml" },
            { tag: "editor over device settings", code: 5, win: devInfo, rule: 5, show: "DeviceInfoWindow.qml" },
            { tag: "popup on app settings", code: 4, win: appSet, rule: 6, show: "AppSettings.qml" },
            { tag: "popup on device window", code: 4, win: zenta, rule: 6, show: "ZentaWindow.qml" },
            { tag: "popup on settings files", code: 4, win: loadSave, rule: 6, show: "ZentaWindow.qml" },
            { tag: "popup on overview", code: 4, win: main_, rule: 6, show: "" },
            { tag: "pause popup on output", code: 4, win: aktor, rule: 6, show: "",
              bars: { info: 0, refresh: 1, settings: 0, recording: 0, feeders: 0 } },
            // the event history and the device window's editors stay as they were: their
            // title, the device window's bars with their own items over them, an editor's
            // back code
            { tag: "popup on event history", code: 4, win: hist, shown: "History.qml", rule: 6, show: "",
              bars: { info: 0, refresh: 1, settings: 1, recording: 0, feeders: 0 } },
            { tag: "popup on the device window's name editor", code: 4, win: zenta, shown: "TextEditor.qml",
              rule: 6, show: "", bars: { info: 0, refresh: 1, settings: 1, recording: 0, feeders: 0 }, backCode: 6 },
            { tag: "popup on a feeder pause editor", code: 4, win: zenta, shown: "TimeEditorTumbler.qml",
              rule: 6, show: "", bars: { info: 0, refresh: 0, settings: 1, recording: 0, feeders: 0 }, backCode: 6 },
            { tag: "popup on the device window itself", code: 4, win: zenta, shown: "ZentaWindow.qml",
              rule: 6, show: "ZentaWindow.qml" },
            { tag: "popup on an editor of the overview", code: 4, win: main_, shown: "TextEditor.qml",
              rule: 6, show: "" },
            { tag: "editor from device window", code: 6, win: zenta, rule: 7, show: "ZentaWindow.qml" },
            { tag: "alarm pause editor", code: 7, win: devInfo, rule: 8, show: "DeviceInfoWindow.qml" },
            { tag: "recording interval editor", code: 8, win: main_, rule: 9, show: "" },
            { tag: "output popup", code: 9, win: aktor, rule: 10, show: "" },
            { tag: "all feeders pause", code: 10, win: main_, rule: 11, show: "overview" },
            { tag: "device window", code: 0, win: zenta, rule: 12, show: "overview" },
            { tag: "history", code: 0, win: hist, rule: 13, show: "ZentaWindow.qml" },
            { tag: "sensor", code: 0, win: sensor, rule: 13, show: "ZentaWindow.qml" },
            { tag: "filter", code: 0, win: filter, rule: 13, show: "ZentaWindow.qml" },
            { tag: "device settings", code: 0, win: devInfo, rule: 13, show: "ZentaWindow.qml" },
            { tag: "output", code: 0, win: aktor, rule: 13, show: "ZentaWindow.qml" },
            { tag: "settings files", code: 0, win: loadSave, rule: 13, show: "ZentaWindow.qml" },
            { tag: "alarm recipients", code: 0, win: alarm, rule: 13, show: "ZentaWindow.qml" },
            { tag: "app settings", code: 0, win: appSet, rule: 14, show: "overview" },
            { tag: "app info", code: 0, win: appInfo, rule: 14, show: "overview" },
            { tag: "wlan config", code: 0, win: wlan, rule: 14, show: "overview" },
            { tag: "add device", code: 0, win: addDev, rule: 15, show: "overview" },
            { tag: "wlan history", code: 0, win: wlanHist, rule: 16, show: "WlanConfig.qml" },
            { tag: "wlan networks", code: 0, win: wlanNet, rule: 16, show: "WlanConfig.qml" },
            { tag: "sensor history", code: 0, win: sensorHist, rule: 17, show: "SensorWindow.qml" },
            { tag: "overview", code: 0, win: main_, rule: 18, show: "" },
            { tag: "start window", code: 0, win: start_, rule: 19, show: "overview" },
            { tag: "unknown screen", code: 0, win: buttons, rule: 19, show: "overview" },
            { tag: "unknown code", code: 11, win: zenta, rule: 12, show: "overview" }
        ]
    }

    // the named action the shell carries out for each back rule
    readonly property var backAction: ({
        1: "show", 2: "show", 3: "show", 4: "show", 5: "show", 6: "closePopup", 7: "show", 8: "show",
        9: "popTop", 10: "closeOutputPopup", 11: "endAllFeedersPause", 12: "leave",
        13: "backToDeviceWindow", 14: "leave", 15: "leaveDeviceForm", 16: "wlanConfig", 17: "show",
        18: "toBackground", 19: "leave"
    })

    function test_back(data) {
        var r = Nav.back(data.code, data.win, data.shown)
        compare(r.rule, data.rule)
        compare(r.show, data.show)
        compare(r.action, backAction[data.rule])
        compare(r.bars, data.bars)
        compare(r.code, data.backCode)
    }

    // The back codes by name. Their numbers are fixed: the screens store them in the
    // shell's popUpAktiv and both shells' back rules compare them.
    function test_backCodes_data() {
        return [
            { tag: "none", code: 0 },
            { tag: "outputEditor", code: 1 },
            { tag: "sensorEditor", code: 2 },
            { tag: "filterEditor", code: 3 },
            { tag: "popup", code: 4 },
            { tag: "deviceSettingsEditor", code: 5 },
            { tag: "deviceWindowEditor", code: 6 },
            { tag: "alarmPauseEditor", code: 7 },
            { tag: "recordingIntervalEditor", code: 8 },
            { tag: "outputPopup", code: 9 },
            { tag: "allFeedersPause", code: 10 }
        ]
    }

    function test_backCodes(data) {
        compare(BackCode[data.tag], data.code)
    }

    function test_backClearsQueue() {
        verify(Nav.backClearsQueue(sensor))
        verify(Nav.backClearsQueue(hist))
        verify(!Nav.backClearsQueue(filter))
        verify(!Nav.backClearsQueue(aktor))
        verify(!Nav.backClearsQueue(devInfo))
    }

    function test_refresh_data() {
        return [
            { tag: "popup open", code: 4, win: main_, rule: 1, show: "" },
            { tag: "editor over output", code: 1, win: aktor, rule: 1, show: "" },
            { tag: "editor over sensor", code: 2, win: sensor, rule: 1, show: "" },
            { tag: "overview", code: 0, win: main_, rule: 2, show: "" },
            { tag: "app info", code: 0, win: appInfo, rule: 3, show: "InfoWindow.qml" },
            { tag: "history", code: 0, win: hist, rule: 4, show: "History.qml" },
            { tag: "sensor", code: 0, win: sensor, rule: 5, show: "SensorWindow.qml" },
            { tag: "sensor history", code: 0, win: sensorHist, rule: 6, show: "SensorHistoryWindow.qml" },
            { tag: "alarm recipients", code: 0, win: alarm, rule: 7, show: "" },
            { tag: "device window", code: 0, win: zenta, rule: 8, show: "" },
            { tag: "output", code: 0, win: aktor, rule: 9, show: "" },
            { tag: "editor over filter", code: 3, win: filter, rule: 9, show: "" },
            { tag: "feeder table", code: 0, win: feeder, rule: 9, show: "" },
            { tag: "add device", code: 0, win: addDev, rule: 9, show: "" },
            { tag: "wlan", code: 0, win: wlan, rule: 9, show: "" }
        ]
    }

    function test_refresh(data) {
        var r = Nav.refresh(data.code, data.win)
        compare(r.rule, data.rule)
        compare(r.show, data.show)
    }

    function test_infoTitleHome() {
        compare(Nav.info(main_), "InfoWindow.qml")
        compare(Nav.info(zenta), "History.qml")
        compare(Nav.info(sensor), "SensorHistoryWindow.qml")
        compare(Nav.info(aktor), "")
        compare(Nav.info(filter), "")
        compare(Nav.titleTap(zenta), "nameEditor")
        compare(Nav.titleTap(main_), "import")
        compare(Nav.titleTap(sensor), "")
        compare(Nav.titleTap(appSet), "")
        compare(Nav.home(main_), "")
        compare(Nav.home(main_, "DeviceOverview.qml"), "")
        compare(Nav.home(main_, "ExtendedDeviceOverview.qml"), "")
        // an editor opened from the overview keeps the overview's value but is not it
        compare(Nav.home(main_, "EditorTumbler.qml"), "overview")
        compare(Nav.home(main_, "TimeEditorTumbler.qml"), "overview")
        compare(Nav.home(zenta), "overview")
        verify(Nav.homeClearsQueue(sensor) && Nav.homeClearsQueue(hist) && !Nav.homeClearsQueue(zenta))
    }

    function test_busyState() {
        compare(Nav.busyState(main_, true), false)
        compare(Nav.busyState(zenta, true), true)
        compare(Nav.busyState(zenta, false), false)
    }

    function test_platform_data() {
        return [
            { tag: "windows", os: "windows", mobile: 0, notApple: 1, from: "store", version: true },
            { tag: "osx", os: "osx", mobile: 0, notApple: 1, from: "settings", version: true },
            { tag: "linux", os: "linux", mobile: 0, notApple: 1, from: "settings", version: false },
            { tag: "android", os: "android", mobile: 1, notApple: 1, from: "settings", version: false },
            { tag: "ios", os: "ios", mobile: 1, notApple: 0, from: "settings", version: false }
        ]
    }

    function test_platform(data) {
        var p = Nav.platform(data.os)
        compare(p.isMobileApp, data.mobile)
        compare(p.isNotApple, data.notApple)
        compare(p.layoutFrom, data.from)
        compare(Nav.checksVersion(data.os), data.version)
    }

    function test_writeablePath() {
        compare(Nav.writeablePath("file:///home/u/Documents", "linux", ""), "file:///home/u/Documents/Orvane/")
        compare(Nav.writeablePath("file:///home/u/Documents/", "linux", ""), "file:///home/u/Documents/Orvane/")
        compare(Nav.writeablePath("file:///storage/emulated/0/Android/data/com.x.app/files/Documents",
                                  "android", "com.x.app"),
                "file:///storage/emulated/0/Documents/Orvane/")
    }

    // The counter starts at the border width (2 in the 800 pixel window) and fires once,
    // on the tick that makes it exactly 40.
    function test_holdTicks() {
        var counter = 2
        var fired = []
        for (var i = 1; i <= 60; ++i) {
            var t = Hold.tick(counter)
            counter = t.counter
            if (t.fire)
                fired.push(i)
        }
        compare(fired, [38])
        compare(Hold.tick(38).fire, false)
        compare(Hold.tick(39).fire, true)
        compare(Hold.tick(40).fire, false)
    }

    function test_holdAction_data() {
        return [
            { tag: "stop", button: 0, slot: "on_Stop_pushButton_clicked", args: [], open: undefined },
            { tag: "clean", button: 1, slot: "on_CleanFilter_pushButton_clicked", args: [], open: undefined },
            { tag: "intensive", button: 2, slot: "on_CleanIntensivFilter_pushButton_clicked", args: [], open: undefined },
            { tag: "pump", button: 3, slot: "on_PumpOnOff_pushButton_clicked", args: [], open: undefined },
            { tag: "rotate", button: 4, slot: "on_Rotate_pushButton_clicked", args: ["00:30"], open: undefined },
            { tag: "read-out", button: 6, slot: undefined, args: undefined, open: "readout" },
            { tag: "feeder pause", button: 7, slot: undefined, args: undefined, open: "pause" },
            { tag: "all feeders", button: 8, slot: undefined, args: undefined, open: "pauseAll" },
            { tag: "none", button: 5, slot: undefined, args: undefined, open: undefined }
        ]
    }

    function test_holdAction(data) {
        var a = Hold.action(data.button)
        compare(a.slot, data.slot)
        compare(a.args, data.args)
        compare(a.open, data.open)
        compare(a.busy === true, data.slot !== undefined)
    }

    function test_rotateRelease() {
        verify(Hold.releaseStopsRotation(4, 40))
        verify(!Hold.releaseStopsRotation(4, 39))
        verify(!Hold.releaseStopsRotation(4, 2))
        verify(!Hold.releaseStopsRotation(0, 40))
        compare(Hold.progress(2), 0.05)
        compare(Hold.progress(40), 1)
    }

    function test_screensTable_data() {
        return [
            { tag: "overview", name: "qrc:/DeviceOverview.qml", path: "overview/DeviceOverview.qml" },
            { tag: "extended", name: "ExtendedDeviceOverview.qml", path: "overview/ExtendedDeviceOverview.qml" },
            { tag: "device window", name: "ZentaWindow", path: "overview/ZentaWindow.qml" },
            { tag: "sensor", name: "SensorWindow.qml", path: "sensor/SensorWindow.qml" },
            { tag: "feeder table", name: "FeederKorrekturTabelle.qml", path: "sensor/FeederKorrekturTabelle.qml" },
            { tag: "history", name: "History.qml", path: "settings/History.qml" },
            { tag: "load/save", name: "qrc:/DeviceSettingsLoadSave.qml", path: "settings/DeviceSettingsLoadSave.qml" },
            { tag: "add device", name: "AddDevice.qml", path: "setup/AddDevice.qml" },
            { tag: "wlan", name: "qrc:/WlanConfig.qml", path: "setup/WlanConfig.qml" },
            { tag: "editor", name: "TimeEditorTumbler.qml", path: "editors/TimeEditorTumbler.qml" },
            { tag: "info", name: "InfoWindow.qml", path: "shell/InfoWindow.qml" },
            { tag: "unknown", name: "Nothing.qml", path: "" }
        ]
    }

    function test_screensTable(data) {
        compare(Screens.resourcePath(data.name), data.path)
    }

    function test_screenWindows() {
        compare(Screens.windowOf("qrc:/DeviceOverview.qml"), 1)
        compare(Screens.windowOf("ExtendedDeviceOverview.qml"), 1)
        compare(Screens.windowOf("InfoWindow.qml"), 6)
        compare(Screens.windowOf("ZentaWindow.qml"), 8)
        compare(Screens.windowOf("FeederKorrekturTabelle.qml"), 18)
        compare(Screens.windowOf("EditorTumbler.qml"), -1)
        compare(Screens.windowOf("TimerTableWindow.qml"), -1)
        compare(Screens.windowOf("Nothing.qml"), -1)
    }

    function test_screensUrl() {
        // a screen that is not in the resource tree opens the not-available page
        compare(Screens.url("Nothing.qml"), Screens.notAvailablePage)
        verify(!Screens.exists("Nothing.qml"))
        compare(Screens.overviewName(1), "ExtendedDeviceOverview.qml")
        compare(Screens.overviewName(0), "DeviceOverview.qml")
        compare(Screens.overviewName(7), "DeviceOverview.qml")
        // every screen that exists in the tree is found where the table says
        for (var f in Screens.folders) {
            if (Screens.exists(f))
                compare(Screens.url(f), "qrc:/" + Screens.folders[f] + "/" + f)
        }
    }

    function test_language_data() {
        return [
            { tag: "German", value: 0, index: 0 },
            { tag: "Dutch", value: 5, index: 5 },
            { tag: "too big", value: 6, index: 0 },
            { tag: "negative", value: -1, index: 0 },
            { tag: "fraction", value: 2.5, index: 0 },
            { tag: "huge", value: 2147483647, index: 0 },
            { tag: "text", value: "x", index: 0 },
            { tag: "undefined", value: undefined, index: 0 }
        ]
    }

    function test_language(data) {
        compare(AppStyle.validLanguage(data.value), data.index)
    }

    function test_styleValues() {
        compare(AppStyle.AppVersion, "02.92")
        compare(AppStyle.MinFWVersion, "01.70")
        compare(AppStyle.AppName, "Orvane Control App")
        compare(AppStyle.LogoPfad, "qrc:/pngs/pngs/LogoOrvaneOhneSlogan.png")
        compare(AppStyle.isOrvaneApp, 1)
        compare(AppStyle.isPembaApp, 0)
        compare(AppStyle.buttonPressedColor, "#5F8BC8")
        compare(AppStyle.buttonColor, "#BFC0C2")
        compare(AppStyle.text(undefined), "")
        compare(AppStyle.validAnsicht(1), 1)
        compare(AppStyle.validAnsicht(3), 0)
    }

    function fuzzyPoint(p, x, y) {
        fuzzyCompare(p.x, x, 1e-9)
        fuzzyCompare(p.y, y, 1e-9)
    }

    function test_circle() {
        compare(AppStyle.getSlices(0, 10).length, 0)
        var s = AppStyle.getSlices(4, 10)
        compare(s.length, 4)
        fuzzyPoint(s[0], 10, 0)     // top
        fuzzyPoint(s[1], 0, 10)     // counter-clockwise on screen: left
        fuzzyPoint(s[2], 10, 20)
        fuzzyPoint(s[3], 20, 10)
        compare(AppStyle.findNearestSlice(1, 1, []), -1)
        compare(AppStyle.findNearestSlice(0, 9, s), 1)
        // equally near: the lower index wins
        compare(AppStyle.findNearestSlice(5, 5, s), 0)
        compare(AppStyle.distance(0, 0, 3, 4), 5)
        fuzzyPoint(AppStyle.nearestPointOnCircle(3, 4, 100, 100, 10), 106, 108)
        // a zero vector gives the top of the circle, never NaN
        fuzzyPoint(AppStyle.nearestPointOnCircle(0, 0, 100, 100, 10), 100, 90)
    }

    // A field whose text measures 0.6 x font size high and 0.5 x font size per character
    // wide, as a laid-out text does.
    function fakeField(w, h, chars) {
        return {
            width: w, height: h, fontsize: 1,
            get contentHeight() { return Math.floor(this.fontsize) * 1.2 },
            get contentWidth() { return Math.floor(this.fontsize) * 0.6 * chars }
        }
    }

    function test_fontFit_data() {
        return [
            { tag: "fits: height pass plus one", w: 400, h: 40, chars: 3, ref: 40, size: 17.2 },
            { tag: "wide text shrinks", w: 100, h: 40, chars: 20, ref: 40, size: 5.65 },
            { tag: "zero-size field ends", w: 0, h: 0, chars: 5, ref: 0, size: 1 },
            { tag: "zero-size field with a tall parent ends", w: 0, h: 0, chars: 5, ref: 300, size: 1.06 },
            { tag: "no text", w: 100, h: 40, chars: 0, ref: 40, size: 17.2 }
        ]
    }

    function test_fontFit(data) {
        var f = fakeField(data.w, data.h, data.chars)
        var size = FontFit.fit(f, data.ref)
        fuzzyCompare(size, data.size, 0.1)
        verify(FontFit.pixelSize(size) >= 1)
    }

    // The glance rules read the clock a test sets (the screens hand its `now()` to the
    // rules), until it is given back: then, and for anything that is no function, the
    // time of day.
    function test_glanceClock() {
        var t = 5000
        Glance.setClock(function () { return t })
        compare(Glance.now(), 5000)
        t += 1999
        compare(Glance.now(), 6999)
        compare(Glance.unreadOnLeaving([{ fate: {}, command: "write", at: 5000 }], Glance.now()).length, 1)
        t += 1
        compare(Glance.unreadOnLeaving([{ fate: {}, command: "write", at: 5000 }], Glance.now()).length, 0)
        var cases = [null, undefined, 42]
        for (var i = 0; i < cases.length; ++i) {
            Glance.setClock(function () { return t })
            Glance.setClock(cases[i])
            var before = Date.now()
            var now = Glance.now()
            verify(now >= before && now <= Date.now(), String(cases[i]) + ": the time of day, " + now)
        }
    }
}
