import QtQuick
import QtQuick.Controls
import OrvaneQmlEnums 1.0
import "GearRules.js" as Gear
import "../../AppStyle.js" as AppStyle
import "../BackCodes.js" as BackCode

// The shell's gear menu and feeder pause popups. The shell declares one GearMenu and
// reaches through it the three popups and the two row actions:
//   appSettingsPopup          the gear menu of the top bar
//   pausenzeitPausierenPopup  the choice between a long and a normal pause
//   alleFeederPausierenPopup  the notice of the pause of all feeders
//   itemClicked(index)        a row of the gear menu
//   pauseItemClicked(index)   a row of the pause-length popup
//   pausePopupsOpen           a pause popup is open: the pause-length popup, the editor
//                             chosen in it (until another screen replaces it) or the
//                             notice of the pause of all feeders; the gear is away
//                             meanwhile (its menu would open over them)
// The shell connects the controller's button-delay ticks to its hold handler itself.
Item {
    id: gear

    readonly property alias appSettingsPopup: menu
    readonly property alias pausenzeitPausierenPopup: pause
    readonly property alias alleFeederPausierenPopup: allFeeders
    readonly property bool pausePopupsOpen: pause.visible || allFeeders.visible || priv.pauseEditor !== ""

    function onOverview() {
        return mainWindow.aktuellesFenster === OrvaneEnums.AppWindow_MainWindow
    }

    function serviceBuild() {
        return AppStyle.isPembaApp === 1
    }

    // The action of a gear menu row, in the order of its record (see GearRules.js).
    function itemClicked(index) {
        mainWindow.popUpAktiv = BackCode.none
        var a = Gear.gearAction(onOverview(), serviceBuild(), index)
        if (a !== null)
            run(a)
        menu.close()
    }

    function run(a) {
        if (a.deleteDeviceButtonOpacity !== undefined)
            mainWindow.deleteDeviceButtonOpacity = a.deleteDeviceButtonOpacity
        if (a.backToZentaWindow !== undefined)
            mainWindow.backToZentaWindow = a.backToZentaWindow
        if (a.popUpAktiv !== undefined)
            mainWindow.popUpAktiv = a.popUpAktiv
        if (a.radioButtonSetting !== undefined)
            mainWindow.radioButtonSetting = OrvaneEnums[a.radioButtonSetting]
        if (a.title !== undefined)
            mainWindow.changeDeviceLabelText(AppStyle.text(AppStyle[a.title]), "", "")
        if (a.controller !== undefined)
            orvaneLib[a.controller].apply(orvaneLib, a.args)
        if (a.addDevice !== undefined)
            mainWindow.addDeviceButtonClicked(a.addDevice === "blank" ? " " : mainWindow.deviceName)
        if (a.show !== undefined)
            mainWindow.showScreen(a.show)
        if (a.onTop !== undefined)
            mainWindow.pushOnTop(a.onTop)
    }

    // The pause-length popup for the pause of all feeders (the bottom bar's hold): the
    // polling of all devices stops until the popup is left. Left without a row chosen
    // (back, home), a new cycle reads every enabled device in turn again; a chosen row hands on to
    // the editor, whose end (or the run's) does the same.
    // Asked again while a pause of all feeders runs: that run ends now, as back ends
    // it (its word comes once the pause on its way has its answer), and its notice makes
    // way for the popup and the editor; the editor begins the new run.
    function openPauseForAllFeeders() {
        if (allFeeders.runGoing) {
            allFeeders.makeWay()
            orvaneLib.on_StopAlleFeederAus_pushButton_clicked()
        }
        orvaneLib.stopReadAllDevices()
        priv.allFeedersPause = true
        priv.rowChosen = false
        pause.open()
    }

    // A row of the pause-length popup: the flow follows the shown screen; the editor
    // replaces the top-level screen.
    function pauseItemClicked(index) {
        var editor = Gear.pauseEditor(index)
        if (editor !== "") {
            priv.rowChosen = true
            priv.pauseEditor = editor
            var flow = Gear.pauseFlow(mainWindow.aktuellesFenster, OrvaneEnums.AppWindow_MainWindow,
                                      OrvaneEnums.AppWindow_AktorInfoWindow)
            mainWindow.popUpAktiv = flow.popUpAktiv
            mainWindow.radioButtonSetting = OrvaneEnums[flow.radioButtonSetting]
            mainWindow.showScreen(editor)
        }
        pause.close()
    }

    MenuPopup {
        id: menu

        onAboutToShow: {
            mainWindow.recordingOpacity = 0
            mainWindow.refreshButtonOpacity = 0
            mainWindow.infoButtonOpacity = 0
            mainWindow.alleFeederAusButtonOpacity = 0
            mainWindow.settingsButtonOpacity = 0
            fill(Gear.gearRows(gear.onOverview(), gear.serviceBuild()))
            mainWindow.popUpAktiv = BackCode.popup
        }
        onRowClicked: function (rbindex) { mainWindow.appSettingsItemClicked(rbindex) }
    }

    MenuPopup {
        id: pause

        onAboutToShow: {
            fill(Gear.pauseRows)
            mainWindow.popUpAktiv = BackCode.popup
        }
        onRowClicked: function (rbindex) { mainWindow.pausenzeitPausierenItemClicked(rbindex) }
        onClosed: {
            if (priv.allFeedersPause && !priv.rowChosen) {
                // as the overview's refresh: a new cycle over every enabled device
                orvaneLib.resetDeviceState()
                orvaneLib.setStopReadAllDevices(false)
            }
            priv.allFeedersPause = false
            priv.rowChosen = false
        }
    }

    QtObject {
        id: priv

        property bool allFeedersPause: false
        property bool rowChosen: false
        // the editor chosen in the pause-length popup, while it is the shown screen
        property string pauseEditor: ""
    }

    Connections {
        target: mainWindow
        function onCurrentScreenChanged() {
            if (priv.pauseEditor !== "" && mainWindow.currentScreen !== priv.pauseEditor)
                priv.pauseEditor = ""
        }
    }

    AllFeedersNotice {
        id: allFeeders
    }
}
