import QtQuick
import QtQuick.Controls
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "screens.js" as Screens
import "navigation.js" as Nav
import "../overview/OverviewRules.js" as OverviewRules

// The shell's navigation: showing, pushing and popping screens through the navigation
// stack, applying a screen's announcement, and what back, refresh, home, the title and
// info do (their rules are named actions of navigation.js). The window (mainWindow)
// keeps the state and calls these by the same names.
QtObject {
    id: navigator

    function screenFor(name) {
        return name === "overview" ? Screens.overviewName(AppStyle.ansicht) : name
    }

    function pushFile(file) {
        if (mainWindow.screenSubstitute.toString() !== "")
            return mainWindow.shellStack.push(mainWindow.screenSubstitute, { "screenName": file, "announce": false },
                                  StackView.Immediate)
        return Screens.push(mainWindow.shellStack, file, {}, StackView.Immediate)
    }

    // Replaces every top-level screen by a new one (the screens pushed on top of the
    // old one go with it, so none stays alive underneath).
    function showScreen(name) {
        var file = navigator.screenFor(name)
        mainWindow.shellStack.pop(null, StackView.Immediate)
        mainWindow.shownScreens = [file]
        mainWindow.currentScreen = file
        navigator.pushFile(file)
    }

    // Pushes a screen over the shown one, which stays alive beneath it.
    function pushOnTop(name) {
        var file = navigator.screenFor(name)
        var list = mainWindow.shownScreens.slice()
        list.push(file)
        mainWindow.shownScreens = list
        mainWindow.currentScreen = file
        navigator.pushFile(file)
    }

    // Removes the screen pushed on top; the one beneath shows again as it was.
    function popTop() {
        if (mainWindow.shellStack.depth > 1)
            mainWindow.shellStack.pop(StackView.Immediate)
        var list = mainWindow.shownScreens.slice(0, Math.max(0, mainWindow.shownScreens.length - 1))
        mainWindow.shownScreens = list
        mainWindow.currentScreen = list.length > 0 ? list[list.length - 1] : ""
    }

    // Names the shown screen, from its line in the screens table: the shell's shown-screen
    // values, the controller's window and the tool-bar items.
    function announceScreen(name) {
        navigator.applyAnnouncement(name, false)
    }

    // `again`: the shown screen takes its bars back; the previous screen stays.
    function applyAnnouncement(name, again) {
        var a = Screens.announcement(name)
        if (a.window >= 0 && !again) {
            mainWindow.letztesFenster = mainWindow.aktuellesFenster
            mainWindow.aktuellesFenster = a.window
        } else if (a.window >= 0) {
            mainWindow.aktuellesFenster = a.window
        }
        if (a.qmlWindow >= 0)
            orvaneLib.setOrvaneWindow(a.qmlWindow)
        var bar = a.bar
        if (bar.info !== undefined) mainWindow.infoButtonOpacity = bar.info
        if (bar.refresh !== undefined) mainWindow.refreshButtonOpacity = bar.refresh
        if (bar.settings !== undefined) mainWindow.settingsButtonOpacity = bar.settings
        if (bar.recording !== undefined) mainWindow.recordingOpacity = AppStyle.isMobileApp === 0 ? bar.recording : 0
        if (bar.feeders !== undefined)
            mainWindow.alleFeederAusButtonOpacity = bar.feeders === Screens.feederList ? mainWindow.alleFeederAusButtonOpacityList : bar.feeders
        if (bar.sonderInfo !== undefined) mainWindow.sonderInfoButtonOpacity = bar.sonderInfo
    }

    // What refresh does, by the named action of its rule (see navigation.js).
    readonly property var refreshActions: ({
        "none": function(r) {},
        "pollAll": function(r) {
            orvaneLib.resetDeviceState()
            orvaneLib.setStopReadAllDevices(false)
        },
        "show": function(r) {
            if (r.qmlWindow !== undefined)
                orvaneLib.setOrvaneWindow(r.qmlWindow)
            navigator.showScreen(r.show)
        },
        "reread": function(r) {
            orvaneLib.setOrvaneWindow(r.qmlWindow)
            mainWindow.setBusyIndicationMainRunning(true)
            orvaneLib.clearListSlot()
            orvaneLib.refreshDeviceState()
        },
        "rereadExtra": function(r) {
            orvaneLib.resetReadDeviceExtraState()
            orvaneLib.clearListSlot()
            orvaneLib.refreshDeviceState()
        }
    })

    function refreshButtonClicked() {
        mainWindow.refreshButtonClickedSignal()
        var r = Nav.refresh(mainWindow.popUpAktiv, mainWindow.aktuellesFenster)
        navigator.refreshActions[r.action](r)
    }

    // What back does, by the named action of its rule (see navigation.js).
    readonly property var backActions: ({
        "show": function(r) { navigator.showScreen(r.show) },
        "closePopup": function(r) {
            mainWindow.popUpAktiv = 0
            mainWindow.closeQMLPopUp()
            if (AppStyle.isMobileApp === 0)
                mainWindow.recordingOpacity = 1
            mainWindow.alleFeederAusButtonOpacity = mainWindow.alleFeederAusButtonOpacityList
            if (r.show === "AppSettings.qml") {
                mainWindow.changeDeviceLabelText(AppStyle.text(AppStyle.str_Einstellungen), "", "")
                navigator.showScreen(r.show)
            } else if (r.show !== "") {
                navigator.showScreen(r.show)
            } else if (!navigator.shownAgain()) {
                mainWindow.changeDeviceLabelText(OverviewRules.titleAfterPopup(mainWindow.currentScreen,
                    mainWindow.shellItems.appSettings.listName, AppStyle.text(AppStyle.str_Uebersicht)), "", "")
                mainWindow.setBusyIndicationMainRunning(false)
            }
        },
        "popTop": function(r) {
            navigator.popTop()
            mainWindow.popUpAktiv = 0
            if (AppStyle.isMobileApp === 0)
                mainWindow.recordingOpacity = 1
            mainWindow.alleFeederAusButtonOpacity = mainWindow.alleFeederAusButtonOpacityList
        },
        "closeOutputPopup": function(r) {
            mainWindow.alleFeederAusButtonOpacity = 0
            mainWindow.recordingOpacity = 0
            mainWindow.popUpAktiv = 0
            mainWindow.closeQMLPopUp()
        },
        "endAllFeedersPause": function(r) {
            mainWindow.popUpAktiv = 0
            mainWindow.closeQMLPopUp()
            orvaneLib.on_StopAlleFeederAus_pushButton_clicked()
            mainWindow.setBusyIndicationMainRunning(false)
            navigator.showScreen(r.show)
        },
        "leave": function(r) {
            mainWindow.setBusyIndicationMainRunning(false)
            navigator.showScreen(r.show)
        },
        "backToDeviceWindow": function(r) {
            if (Nav.backClearsQueue(mainWindow.aktuellesFenster))
                orvaneLib.clearCmdBuffer()
            orvaneLib.setOrvaneWindow(OrvaneEnums.OrvaneQmlWindowEnum_ZentaWindow)
            mainWindow.aktuellesFenster = OrvaneEnums.AppWindow_ZentaWindow
            navigator.showScreen(r.show)
        },
        "leaveDeviceForm": function(r) {
            if (mainWindow.backToZentaWindow === 1) {
                navigator.showScreen("ZentaWindow.qml")
            } else {
                mainWindow.setBusyIndicationMainRunning(false)
                orvaneLib.setSavedDevicesToList()
                navigator.showScreen(r.show)
            }
        },
        "wlanConfig": function(r) {
            mainWindow.infoButtonOpacity = 0
            mainWindow.refreshButtonOpacity = 0
            navigator.showScreen(r.show)
            mainWindow.changeDeviceLabelText("WLAN Settings", "", "")
        },
        "toBackground": function(r) {
            orvaneLib.sendAppToBackground("App to Back")
            mainWindow.alleFeederAusButtonOpacity = mainWindow.alleFeederAusButtonOpacityList
        }
    })

    function backButtonClicked() {
        mainWindow.sonderInfoButtonOpacity = 0
        mainWindow.infoButtonOpacity = 1
        mainWindow.refreshButtonOpacity = 1
        mainWindow.settingsButtonOpacity = 1
        mainWindow.deleteDeviceButtonOpacity = 0
        var r = Nav.back(mainWindow.popUpAktiv, mainWindow.aktuellesFenster)
        navigator.backActions[r.action](r)
        mainWindow.backToZentaWindow = 0
    }

    // The shown screen takes the bars back after a popup over it closed: its line of the
    // screens table again, and its own shownAgain handler (a title of its own). False
    // when the shown screen has no such handler.
    function shownAgain() {
        var top = mainWindow.shellStack.currentItem
        if (!top || top.takesBarsBack !== true)
            return false
        navigator.applyAnnouncement(top.screenName, true)
        top.shownAgain()
        return true
    }

    function homeButtonClicked() {
        mainWindow.infoButtonOpacity = 1
        mainWindow.refreshButtonOpacity = 1
        mainWindow.settingsButtonOpacity = 1
        mainWindow.sonderInfoButtonOpacity = 0
        mainWindow.recordingOpacity = AppStyle.isMobileApp === 0 ? 1 : 0
        mainWindow.alleFeederAusButtonOpacity = mainWindow.alleFeederAusButtonOpacityList
        mainWindow.setBusyIndicationMainRunning(false)
        if (mainWindow.popUpAktiv === 10)
            orvaneLib.on_StopAlleFeederAus_pushButton_clicked()
        mainWindow.popUpAktiv = 0
        mainWindow.closeQMLPopUp()
        mainWindow.backToZentaWindow = 0
        if (Nav.homeClearsQueue(mainWindow.aktuellesFenster))
            orvaneLib.clearCmdBuffer()
        if (Nav.home(mainWindow.aktuellesFenster, mainWindow.currentScreen) === "") {
            orvaneLib.sendAppToBackground("App to Back")
            mainWindow.alleFeederAusButtonOpacity = mainWindow.alleFeederAusButtonOpacityList
        } else {
            navigator.showScreen("overview")
        }
    }

    function titleClicked() {
        var what = Nav.titleTap(mainWindow.aktuellesFenster)
        if (what === "nameEditor") {
            mainWindow.popUpAktiv = 6
            mainWindow.radioButtonSetting = OrvaneEnums.RadioButtonSettingsEnum_TextEditorSteuerungName
            navigator.pushOnTop("TextEditor.qml")
        } else if (what === "import") {
            mainWindow.settingsButtonOpacity = 0
            mainWindow.infoButtonOpacity = 0
            mainWindow.refreshButtonOpacity = 0
            mainWindow.alleFeederAusButtonOpacity = 0
            mainWindow.recordingOpacity = 0
            mainWindow.changeDeviceLabelText("Import", "", "")
            mainWindow.popUpAktiv = 4
            mainWindow.shellItems.importPopup.open()
        }
    }

    function infoClicked() {
        var target = Nav.info(mainWindow.aktuellesFenster)
        if (target !== "")
            navigator.showScreen(target)
    }
}
