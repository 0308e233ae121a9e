import QtQuick
import QtQuick.Controls
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "Screens.js" as Screens
import "NavigationRules.js" as Nav
import "../overview/OverviewRules.js" as OverviewRules
import "BackCodes.js" as BackCode

// The shells' navigation: showing, pushing and popping screens through the shell's
// navigation stack and applying a screen's announcement, for both shells; and what
// back, refresh, home, the title and info do in the default shell (their rules are named
// actions of NavigationRules.js; the filter line's shell carries out its own rules). The
// shell keeps the state (aktuellesFenster, popUpAktiv, currentScreen, shownScreens, ...)
// and calls these by the same names.
QtObject {
    id: navigator

    // the shell's navigation stack and the window that keeps the shell's state
    required property var stack
    required property var shell
    // the shell has the default top and bottom bars: an announcement sets their items
    property bool toolBar: true

    // A screen is about to be created by a push, and has been (the push creates it).
    signal pushing(string file)
    signal pushed(string file)
    // A screen announced itself (after the shown-screen values and the controller's
    // window were set). `again`: the shown screen took its bars back after a popup.
    signal announced(string file, bool again)

    // The file name of a screen; "overview" is the device overview of the current layout.
    function screenFor(name) {
        return name === "overview" ? Screens.overviewName(AppStyle.ansicht) : Screens.fileName(name)
    }

    function pushFile(file) {
        navigator.pushing(file)
        var item
        var substitute = navigator.shell.screenSubstitute
        if (substitute !== undefined && substitute.toString() !== "")
            item = navigator.stack.push(substitute, { "screenName": file, "announce": false },
                                        StackView.Immediate)
        else
            item = Screens.push(navigator.stack, file, {}, StackView.Immediate)
        navigator.pushed(file)
        return item
    }

    // Replaces every top-level screen by a new one (the screens pushed on top of the
    // old one go with it, so none stays alive underneath).
    function showScreen(name) {
        var file = navigator.screenFor(name)
        navigator.stack.pop(null, StackView.Immediate)
        navigator.shell.shownScreens = [file]
        navigator.shell.currentScreen = file
        return navigator.pushFile(file)
    }

    // Pushes a screen over the shown one, which stays alive beneath it.
    function pushOnTop(name) {
        var file = navigator.screenFor(name)
        var list = navigator.shell.shownScreens.slice()
        list.push(file)
        navigator.shell.shownScreens = list
        navigator.shell.currentScreen = file
        return navigator.pushFile(file)
    }

    // Removes the screen pushed on top; the one beneath shows again as it was.
    function popTop() {
        if (navigator.stack.depth > 1)
            navigator.stack.pop(StackView.Immediate)
        var shown = navigator.shell.shownScreens
        var list = shown.slice(0, Math.max(0, shown.length - 1))
        navigator.shell.shownScreens = list
        navigator.shell.currentScreen = list.length > 0 ? list[list.length - 1] : ""
    }

    // Names the shown screen, from its line in the screens table: the shell's shown-screen
    // values, the controller's window and the tool-bar items.
    function announceScreen(name) {
        navigator.applyAnnouncement(name, false)
    }

    // `again`: the shown screen takes its bars back; the previous screen stays.
    function applyAnnouncement(name, again) {
        var shell = navigator.shell
        var a = Screens.announcement(name)
        if (a.window >= 0 && !again) {
            shell.letztesFenster = shell.aktuellesFenster
            shell.aktuellesFenster = a.window
        } else if (a.window >= 0) {
            shell.aktuellesFenster = a.window
        }
        if (a.qmlWindow >= 0)
            shell.controller.setOrvaneWindow(a.qmlWindow)
        if (navigator.toolBar)
            navigator.applyBar(a.bar)
        navigator.announced(Screens.fileName(name), again)
    }

    function applyBar(bar) {
        var shell = navigator.shell
        if (bar.info !== undefined) shell.infoButtonOpacity = bar.info
        if (bar.refresh !== undefined) shell.refreshButtonOpacity = bar.refresh
        if (bar.settings !== undefined) shell.settingsButtonOpacity = bar.settings
        if (bar.recording !== undefined)
            shell.recordingOpacity = AppStyle.isMobileApp === 0 ? bar.recording : 0
        if (bar.feeders !== undefined)
            shell.alleFeederAusButtonOpacity = bar.feeders === Screens.feederList
                    ? shell.alleFeederAusButtonOpacityList : bar.feeders
        if (bar.sonderInfo !== undefined) shell.sonderInfoButtonOpacity = bar.sonderInfo
    }

    // ---- the default shell's buttons ----

    // What refresh does, by the named action of its rule (see NavigationRules.js).
    readonly property var refreshActions: ({
        "none": function(r) {},
        "pollAll": function(r) {
            navigator.shell.controller.resetDeviceState()
            navigator.shell.controller.setStopReadAllDevices(false)
        },
        "show": function(r) {
            if (r.qmlWindow !== undefined)
                navigator.shell.controller.setOrvaneWindow(r.qmlWindow)
            navigator.showScreen(r.show)
        },
        "reread": function(r) {
            navigator.shell.controller.setOrvaneWindow(r.qmlWindow)
            navigator.shell.setBusyIndicationMainRunning(true)
            navigator.shell.controller.clearListSlot()
            navigator.shell.controller.refreshDeviceState()
        },
        "rereadExtra": function(r) {
            navigator.shell.controller.resetReadDeviceExtraState()
            navigator.shell.controller.clearListSlot()
            navigator.shell.controller.refreshDeviceState()
        }
    })

    function refreshButtonClicked() {
        navigator.shell.refreshButtonClickedSignal()
        var r = Nav.refresh(navigator.shell.popUpAktiv, navigator.shell.aktuellesFenster)
        navigator.refreshActions[r.action](r)
    }

    // What back does, by the named action of its rule (see NavigationRules.js).
    readonly property var backActions: ({
        "show": function(r) { navigator.showScreen(r.show) },
        "closePopup": function(r) {
            navigator.shell.popUpAktiv = BackCode.none
            navigator.shell.closeQMLPopUp()
            if (r.bars !== undefined) {
                // the shown screen stays as it was, with its title
                navigator.applyBar(r.bars)
                if (r.code !== undefined)
                    navigator.shell.popUpAktiv = r.code
                return
            }
            if (AppStyle.isMobileApp === 0)
                navigator.shell.recordingOpacity = 1
            navigator.shell.alleFeederAusButtonOpacity = navigator.shell.alleFeederAusButtonOpacityList
            if (r.show === "AppSettings.qml") {
                navigator.shell.changeDeviceLabelText(AppStyle.text(AppStyle.str_Einstellungen), "", "")
                navigator.showScreen(r.show)
            } else if (r.show !== "") {
                navigator.showScreen(r.show)
            } else if (!navigator.shownAgain()) {
                navigator.shell.changeDeviceLabelText(OverviewRules.titleAfterPopup(
                    navigator.shell.currentScreen, navigator.shell.shellItems.appSettings.listName,
                    AppStyle.text(AppStyle.str_Uebersicht)), "", "")
                navigator.shell.setBusyIndicationMainRunning(false)
            }
        },
        "popTop": function(r) {
            navigator.popTop()
            navigator.shell.popUpAktiv = BackCode.none
            if (AppStyle.isMobileApp === 0)
                navigator.shell.recordingOpacity = 1
            navigator.shell.alleFeederAusButtonOpacity = navigator.shell.alleFeederAusButtonOpacityList
        },
        "closeOutputPopup": function(r) {
            navigator.shell.alleFeederAusButtonOpacity = 0
            navigator.shell.recordingOpacity = 0
            navigator.shell.popUpAktiv = BackCode.none
            navigator.shell.closeQMLPopUp()
        },
        "endAllFeedersPause": function(r) {
            navigator.shell.popUpAktiv = BackCode.none
            navigator.shell.closeQMLPopUp()
            navigator.shell.controller.on_StopAlleFeederAus_pushButton_clicked()
            navigator.shell.setBusyIndicationMainRunning(false)
            navigator.showScreen(r.show)
        },
        "leave": function(r) {
            navigator.shell.setBusyIndicationMainRunning(false)
            navigator.showScreen(r.show)
        },
        "backToDeviceWindow": function(r) {
            if (Nav.backClearsQueue(navigator.shell.aktuellesFenster))
                navigator.shell.controller.clearCmdBuffer()
            navigator.shell.controller.setOrvaneWindow(OrvaneEnums.OrvaneQmlWindowEnum_ZentaWindow)
            navigator.shell.aktuellesFenster = OrvaneEnums.AppWindow_ZentaWindow
            navigator.showScreen(r.show)
        },
        "leaveDeviceForm": function(r) {
            if (navigator.shell.backToZentaWindow === 1) {
                navigator.showScreen("ZentaWindow.qml")
            } else {
                navigator.shell.setBusyIndicationMainRunning(false)
                navigator.shell.controller.setSavedDevicesToList()
                navigator.showScreen(r.show)
            }
        },
        "wlanConfig": function(r) {
            navigator.shell.infoButtonOpacity = 0
            navigator.shell.refreshButtonOpacity = 0
            navigator.showScreen(r.show)
            navigator.shell.changeDeviceLabelText("WLAN Settings", "", "")
        },
        "toBackground": function(r) {
            navigator.shell.controller.sendAppToBackground("App to Back")
            navigator.shell.alleFeederAusButtonOpacity = navigator.shell.alleFeederAusButtonOpacityList
        }
    })

    function backButtonClicked() {
        navigator.shell.sonderInfoButtonOpacity = 0
        navigator.shell.infoButtonOpacity = 1
        navigator.shell.refreshButtonOpacity = 1
        navigator.shell.settingsButtonOpacity = 1
        navigator.shell.deleteDeviceButtonOpacity = 0
        var r = Nav.back(navigator.shell.popUpAktiv, navigator.shell.aktuellesFenster,
                         navigator.shell.currentScreen)
        navigator.backActions[r.action](r)
        navigator.shell.backToZentaWindow = 0
    }

    // The shown screen takes the bars back after a popup over it closed: its line of the
    // screens table again, and its own shownAgain handler (a title of its own). False
    // when the shown screen has no such handler.
    function shownAgain() {
        var top = navigator.stack.currentItem
        if (!top || top.takesBarsBack !== true)
            return false
        navigator.applyAnnouncement(top.screenName, true)
        top.shownAgain()
        return true
    }

    function homeButtonClicked() {
        navigator.shell.infoButtonOpacity = 1
        navigator.shell.refreshButtonOpacity = 1
        navigator.shell.settingsButtonOpacity = 1
        navigator.shell.sonderInfoButtonOpacity = 0
        navigator.shell.recordingOpacity = AppStyle.isMobileApp === 0 ? 1 : 0
        navigator.shell.alleFeederAusButtonOpacity = navigator.shell.alleFeederAusButtonOpacityList
        navigator.shell.setBusyIndicationMainRunning(false)
        if (navigator.shell.popUpAktiv === BackCode.allFeedersPause)
            navigator.shell.controller.on_StopAlleFeederAus_pushButton_clicked()
        navigator.shell.popUpAktiv = BackCode.none
        navigator.shell.closeQMLPopUp()
        navigator.shell.backToZentaWindow = 0
        if (Nav.homeClearsQueue(navigator.shell.aktuellesFenster))
            navigator.shell.controller.clearCmdBuffer()
        if (Nav.home(navigator.shell.aktuellesFenster, navigator.shell.currentScreen) === "") {
            navigator.shell.controller.sendAppToBackground("App to Back")
            navigator.shell.alleFeederAusButtonOpacity = navigator.shell.alleFeederAusButtonOpacityList
        } else {
            navigator.showScreen("overview")
        }
    }

    function titleClicked() {
        var what = Nav.titleTap(navigator.shell.aktuellesFenster)
        if (what === "nameEditor") {
            navigator.shell.popUpAktiv = BackCode.deviceWindowEditor
            navigator.shell.radioButtonSetting = OrvaneEnums.RadioButtonSettingsEnum_TextEditorSteuerungName
            navigator.pushOnTop("TextEditor.qml")
        } else if (what === "import") {
            navigator.shell.settingsButtonOpacity = 0
            navigator.shell.infoButtonOpacity = 0
            navigator.shell.refreshButtonOpacity = 0
            navigator.shell.alleFeederAusButtonOpacity = 0
            navigator.shell.recordingOpacity = 0
            navigator.shell.changeDeviceLabelText("Import", "", "")
            navigator.shell.popUpAktiv = BackCode.popup
            navigator.shell.shellPopups().openList("import")
        }
    }

    function infoClicked() {
        var target = Nav.info(navigator.shell.aktuellesFenster)
        if (target !== "")
            navigator.showScreen(target)
    }
}
