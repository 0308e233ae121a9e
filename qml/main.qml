import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Qt.labs.settings
import Qt.labs.platform as Platform
import OrvaneQmlEnums 1.0
import orvane.lib 1.0
import "AppStyle.js" as AppStyle
import "shell/NavigationRules.js" as Nav
import "shell/HoldRules.js" as Hold
import "controls"
import "shell"
import "shell/gear"
import "shell/BackCodes.js" as BackCode

// The application's one window and its wiring: the state every screen shares (read and
// written as mainWindow.x), the top bar, the content area with the navigation stack, the
// bottom bar and the shell's popups. The parts live under shell/: TopBar, BottomBar,
// ShellPopups, the gear menu (gear/GearMenu), the copies of the current records
// (RecordCopies), the navigation (Navigator) and the hold protocol (HoldControl); the
// window's functions of the same names call them.
ApplicationWindow {
    id: mainWindow

    // the controls inside take the application's font, not the system's default one
    font.family: AppStyle.Schriftart

    // ---- layout (every screen sizes itself from these) ----
    readonly property real mainWindowHeight: height
    readonly property int logoheight: Math.floor(mainWindowHeight / 12)
    readonly property real sharedToolBarHeight: mainWindowHeight / 12
    readonly property int stackViewHeight: Math.floor(mainWindowHeight - logoheight - sharedToolBarHeight)
    readonly property int listviewheight: stackViewHeight - sharedToolBarHeight

    // ---- shared screen state ----
    property int aktuellesFenster: OrvaneEnums.AppWindow_MainWindow
    property int letztesFenster: OrvaneEnums.AppWindow_MainWindow
    property int popUpAktiv: BackCode.none
    property int radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_Nothing
    property int refreshDaten: 0
    // the place of the settings row of the output or sensor screen whose editor is open
    // (sensor/ReturnRow.qml): the screen rebuilt after the editor shows that row where it was
    property var editorRow: null
    property bool readOnlyRequest: false
    property bool busyIndicationMainRunning: false
    property int backToZentaWindow: 0
    property int deleteDeviceButtonOpacity: 0

    // ---- the open device ----
    property string deviceName: "Orvane"
    property string deviceIpAddress: "0.0.0.0"
    property int deviceTypeEnum: OrvaneEnums.DeviceTypeEnum_VimoV1
    property int fw: 0
    property int pegelstatus: 0
    property int deviceIsQuellmoorType: 0

    // ---- tool-bar state (0 hides and disables an item, 1 shows and enables it) ----
    property string devicesText: "Start"
    property int sonderInfoButtonOpacity: 0
    property int infoPopText: 0
    property int infoButtonOpacity: 1
    property int settingsButtonOpacity: 1
    property int refreshButtonOpacity: 1
    property int recordingOpacity: (Qt.platform.os === "android" || Qt.platform.os === "ios") ? 0 : 1
    property int recordingActive: 0
    property int alleFeederAusButtonOpacity: 0
    property int alleFeederAusButtonOpacityList: 0

    // ---- hold-to-confirm ----
    property int activeButton: 0
    property int delayButtonBorder: AppStyle.buttonBorderWidth
    readonly property int stopButtonEnum: Hold.stopButtonEnum
    readonly property int cleanButtonEnum: Hold.cleanButtonEnum
    readonly property int intensiveCleanButtonEnum: Hold.intensiveCleanButtonEnum
    readonly property int pumpButtonEnum: Hold.pumpButtonEnum
    readonly property int rotateButtonEnum: Hold.rotateButtonEnum
    readonly property int downloadButtonEnum: Hold.downloadButtonEnum
    readonly property int feederPauseButtonEnum: Hold.feederPauseButtonEnum
    readonly property int alleFeederPauseButtonEnum: Hold.alleFeederPauseButtonEnum

    // ---- other shared values ----
    property int sensorReadDauer: 0
    property int sensorEinheit: 0
    property int listViewYPosition: 0
    property url writeable_path
    property url recordingFolderUrl
    property int neueListeErstellen: 0
    property int tumblerValue: 0
    property int startReadAdress: 0
    property url dateiUrl
    property bool readHistoryData: false
    property int httpstatus: 0
    property int winversionint: 0
    property int macversionint: 0

    // The file name of the top-level screen shown (the last pushed), for the tests.
    property string currentScreen: ""
    property var shownScreens: []
    // The controller and the navigation stack for code outside this file (the tests).
    readonly property var controller: orvaneLib
    // the keeper of the commands the user's taps queued (editors hand it their calls)
    readonly property CommandFates commandFates: fateKeeper
    // the opened device's last answer: every screen of the device ends its wait on it and
    // says it (shell/DeviceAnswer.qml)
    readonly property DeviceAnswer openedAnswer: answerKeeper
    readonly property var shellStack: stackView
    readonly property var shellItems: shellItemTable()
    // When set (tests), every screen the shell shows is this page instead, told the name
    // of the screen it stands for.
    property url screenSubstitute
    // False keeps the start-up from running when the window is created (the tests'
    // shell hosts a screen of its own choice).
    property bool runStartUp: true
    // True once the window has drawn its first frame. The screen the application starts
    // with builds its list's rows right after that frame, so the window shows its bars
    // and that screen at once; screens created later build their rows at once.
    property bool firstFrameShown: false

    // ---- current-sensor record ----
    property int sensor_ID: 0
    property int sensor_Settings: 0
    property string sensorFunktion: " "
    property string sensorValue1: " "
    property string sensorValue2: " "
    property string sensorValueT: " "
    property string sensorSchwelleU: " "
    property string sensorSchwelleO: " "
    property string sensorHysterese: " "
    property string sensorName: " "
    property string sensorTemperaturSchwelleU: " "
    property string sensorTemperaturSchwelleO: " "
    property string sensorTemperaturHysterese: " "
    property string sensorStatus: " "
    property string sensorKaliCH1P1: " "
    property string sensorKaliCH1K1: " "
    property string sensorKaliCH1P2: " "
    property string sensorKaliCH1K2: " "
    property string sensorKaliCH2P1: " "
    property string sensorKaliCH2K1: " "
    property string sensorKaliCH2P2: " "
    property string sensorKaliCH2K2: " "
    property string sensorKaliDatum: " "
    property int sensor_Offset_1: 0
    property int sensor_Offset_2: 0
    property string sensorAlarmDelay: " "
    property string sensorSchwelleUTemp: " "
    property string sensorSchwelleOTemp: " "
    property string sensorSchwelleBisTemp: " "
    property string sensorTemperaturSchwelleUTemp: " "
    property string sensorTemperaturSchwelleOTemp: " "
    property string sensorTemperaturBisTemp: " "

    // ---- current-actuator record ----
    property int aktorsettings1: 0
    property int aktorsettings2: 0
    property int aktorstatus: 0
    property string aktorzeitinfo: " "
    property string aktoreinschaltzeit: " "
    property string aktorregelungEin: " "
    property string aktorregelungAus: " "
    property string aktorregelungEin2: " "
    property string aktorregelungAus2: " "
    property string aktorstartzeit: " "
    property string aktorstopzeit: " "
    property string aktorintervallDauer: " "
    property string aktorintervallPause: " "
    property string aktorregelungDauer: " "
    property string aktorregelungPause: " "
    property string aktorausgangssignal: " "
    property string aktorausgangauspegel: " "
    property string aktorname: " "
    property string aktorvorlaufzeit: " "
    property string aktornachlaufzeit: " "
    property string aktorrampendauer: " "
    property string aktorkalipunkt1_sig: " "
    property string aktorkalipunkt2_sig: " "
    property int aktorgP_Reg1: 0
    property int aktorgP_Reg2: 0
    property int aktorgP_Reg3: 0
    property int aktorgP_Reg4: 0
    property string aktorstundenzaehler: " "
    property int aktorgP_Variable1: 0
    property string aktormultiStart1: " "
    property string aktormultiStart2: " "
    property string aktormultiStart3: " "
    property string aktormultiStart4: " "
    property string aktormultiStop1: " "
    property string aktormultiStop2: " "
    property string aktormultiStop3: " "
    property string aktormultiStop4: " "
    property string aktormultiDauer1: " "
    property string aktormultiDauer2: " "
    property string aktormultiDauer3: " "
    property string aktormultiDauer4: " "
    property string aktormultiPause1: " "
    property string aktormultiPause2: " "
    property string aktormultiPause3: " "
    property string aktormultiPause4: " "
    property int aktorstatistikDauer: 0
    property string aktorstatistikEinschaltdauer: " "
    property string aktorausgangmaxpegel: " "
    property int aktortSteckplatz: 0
    property string aktorAlarmDelay: " "
    property string aktorstatistikEinheit: " "
    property string aktorstatistikFaktor: " "
    property string verbrauchGesamt: " "
    property string verbrauchXTage: " "
    property int aktorsettings3: 0
    property string aktorWeekdays: " "
    property int aktorAlarmKoppelsteckplaetze: 0

    // ---- the gear menu's popups, reachable by these names ----
    readonly property Popup appSettingsPopup: gearMenu.appSettingsPopup
    readonly property Popup pausenzeitPausierenPopup: gearMenu.pausenzeitPausierenPopup
    readonly property Popup alleFeederPausierenPopup: gearMenu.alleFeederPausierenPopup
    readonly property bool pausePopupsOpen: gearMenu.pausePopupsOpen

    // The shell's popups (shell/ShellPopups.qml) are made when one is first needed: the
    // start screen shows without them.
    function shellPopups() {
        popupsLoader.active = true
        return popupsLoader.item
    }

    // The shell's parts by name (shellItems). Reading the name of a popup makes the popups.
    function shellItemTable() {
        var items = {
            "busyIndicationMain": busyIndicationMain, "toolBarBorder": toolBarBorder,
            "querstrichRect": querstrichRect, "logoWindowRectId": logoWindowRectId,
            "backButton": toolBarBorder.backButton, "titleArea": toolBarBorder.titleArea,
            "sonderInfoButton": toolBarBorder.sonderInfoButton, "appInfoButton": toolBarBorder.appInfoButton,
            "settingsButton": toolBarBorder.settingsButton, "homeButton": logoWindowRectId.homeButton,
            "recordingButton": logoWindowRectId.recordingButton,
            "alleFeederAusButton": logoWindowRectId.alleFeederAusButton,
            "refreshButton": logoWindowRectId.refreshButton, "appSettings": appSettings, "tapGate": tapGate
        }
        var popupNames = [
            "buttonDelayPopup", "readoutStatusPopup", "storeNoticePopup", "keptListPopup", "moduleUpdateInfoPopup",
            "storagePermissionPopup", "importPopup", "exportPopup", "fileRecordingDialog", "fileDialog",
            "saveDataProgressbarId", "readoutFortschrittText", "readoutStatusfortschrittText",
            "auswahlDataHistoryPopup", "tageValuePickerPopup", "replaceFileQuestion"
        ]
        popupNames.forEach(function(name) {
            Object.defineProperty(items, name, {
                "enumerable": true, "get": function() { return mainWindow.shellPopups()[name] }
            })
        })
        Object.defineProperty(items, "shellPopups", {
            "enumerable": true, "get": function() { return mainWindow.shellPopups() }
        })
        return items
    }

    signal closeQMLPopUp()
    signal refreshButtonClickedSignal()
    signal refreshSensorInfosSignal()
    signal refreshAktorInfosSignal()

    // ---- navigation (shell/Navigator.qml) ----

    // Replaces every top-level screen by a new one.
    function showScreen(name) { navigator.showScreen(name) }
    // Pushes a screen over the shown one, which stays alive beneath it.
    function pushOnTop(name) { navigator.pushOnTop(name) }
    // Removes the screen pushed on top; the one beneath shows again as it was.
    function popTop() { navigator.popTop() }
    // Names the shown screen, from its line in the screens table.
    function announceScreen(name) { navigator.announceScreen(name) }
    function refreshButtonClicked() { navigator.refreshButtonClicked() }
    function backButtonClicked() { navigator.backButtonClicked() }
    function homeButtonClicked() { navigator.homeButtonClicked() }
    function titleClicked() { navigator.titleClicked() }
    function infoClicked() { navigator.infoClicked() }

    function setBusyIndicationMainRunning(state) {
        busyIndicationMainRunning = Nav.busyState(aktuellesFenster, state)
        if (busyIndicationMainRunning)
            orvaneLib.qmlRefreshTimerStart()
        else
            orvaneLib.qmlRefreshTimerStop()
    }

    // After the controller took a new name for the shown device (the title tap's name
    // editor), the shell follows it: the device is then found by its new name. A rename
    // the controller refused (the name is taken or invalid) leaves the old name.
    function deviceRenamed(oldName, newName) {
        if (oldName === newName)
            return
        if (orvaneLib.getIndexOfDeviceName(oldName) >= 0 || orvaneLib.getIndexOfDeviceName(newName) < 0)
            return
        deviceName = newName
        changeDeviceLabelText(newName, " ", " ")
    }

    function changeDeviceLabelText(text, trennstring, name) {
        devicesText = text
    }

    function addDeviceButtonClicked(ipaddress) {
        deviceName = ipaddress
        pushOnTop("AddDevice.qml")
        changeDeviceLabelText(AppStyle.text(AppStyle.str_GeraetHinzufuegen), "", "")
    }

    function recordingClicked() {
        if (recordingActive === 0) {
            radioButtonSetting = OrvaneEnums.RadioButtonSettingsEnum_Nothing
            shellPopups().openRecordingFolderDialog()
        } else {
            recordingActive = 0
            orvaneLib.stopRecording()
        }
    }

    // ---- hold-to-confirm (shell/HoldControl.qml) ----
    function holdPressed(button) { holdControl.holdPressed(button) }
    function holdReleased() { holdControl.holdReleased() }
    // One tick of the button-delay timer.
    function aquacultureButton() { holdControl.aquacultureButton() }
    // The pause-length popup for the pause of all feeders (the bottom bar's hold).
    function openPauseForAllFeeders() { gearMenu.openPauseForAllFeeders() }

    function appSettingsItemClicked(index) {
        gearMenu.itemClicked(index)
    }

    function pausenzeitPausierenItemClicked(index) {
        gearMenu.pauseItemClicked(index)
    }

    // The desktop version check (Windows and macOS only): asks the download server once;
    // a newer version for this platform raises the special-info button with the
    // new-version notice. `os` names another platform than the running one (tests).
    function checkAppVersion(os) {
        var platform = os === undefined ? Qt.platform.os : os
        if (!Nav.checksVersion(platform))
            return
        orvaneLib.startVersionCheck(platform, AppStyle.AppVersion)
    }

    // Start-up steps 1 to 8: everything but showing the first screen.
    function prepareShell() {
        var os = Qt.platform.os
        orvaneLib.setOrvaneWindow(OrvaneEnums.OrvaneQmlWindowEnum_Main)
        writeable_path = Nav.writeablePath(
                    Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation),
                    os, "")
        AppStyle.language = AppStyle.validLanguage(orvaneLib.getSettingValueInt("AppSetting", "Sprache", 0))
        AppStyle.ansicht = AppStyle.validAnsicht(orvaneLib.getSettingValueInt("AppSetting", "Layout", 0))
        var p = Nav.platform(os)
        AppStyle.isMobileApp = p.isMobileApp
        AppStyle.isNotApple = p.isNotApple
        if (os === "ios")
            AppStyle.AppleSchwellenwerteFaktor = 1.3
        if (p.layoutFrom === "settings")
            AppStyle.ansicht = AppStyle.validAnsicht(appSettings.ansicht)
        AppStyle.deviceScreenActive = 0
        AppStyle.buttonBorderRadius = mainWindow.height / 80
        AppStyle.buttonBorderWidth = mainWindow.height / 400
        delayButtonBorder = AppStyle.buttonBorderWidth
        letztesFenster = aktuellesFenster
        aktuellesFenster = OrvaneEnums.AppWindow_StartWindow
        recordingOpacity = AppStyle.isMobileApp === 0 ? 1 : 0
        alleFeederAusButtonOpacity = 0
    }

    function startUp() {
        prepareShell()
        stackView.pop(null, StackView.Immediate)
        setBusyIndicationMainRunning(false)
        showScreen("overview")
        if (Nav.checksVersion(Qt.platform.os))
            checkAppVersion()
        orvaneLib.checkAndoridPermissions()
    }

    visible: true
    width: 480
    height: 800
    title: AppStyle.AppName
    color: "black"

    Component.onCompleted: {
        // the list in use is the controller's (its store's, or what survived of it)
        var inUse = String(orvaneLib.getSettingValue("AppSetting", "Listname", appSettings.listName))
        appSettings.listName = inUse === "Null" ? "default" : inUse
        if (runStartUp)
            startUp()
    }

    Orvane {
        id: orvaneLib
    }

    Navigator {
        id: navigator

        stack: stackView
        shell: mainWindow
    }

    HoldControl {
        id: holdControl
    }

    // The rows wait for the first frame's notification to end: built inside it, they
    // would hold up everything else that waits for that frame.
    Connections {
        target: mainWindow
        enabled: !mainWindow.firstFrameShown

        function onFrameSwapped() {
            Qt.callLater(function() { // qmllint disable type
                mainWindow.firstFrameShown = true
                orvaneLib.windowShown()
            })
        }
    }

    // Copies of the current sensor and output records (shell/RecordCopies.qml).
    RecordCopies {
        target: orvaneLib
        shell: mainWindow
    }

    // The shell's own reactions to the controller (shell/ShellReactions.qml).
    ShellReactions {
        id: reactions

        target: orvaneLib
        shell: mainWindow
    }

    Settings {
        id: appSettings

        property int ansicht: 0
        property string listName: "default"
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    // ---- top bar: back, title, special info, info, gear (shell/TopBar.qml) ----
    TopBar {
        id: toolBarBorder

        x: 0
        y: 0
        width: mainWindow.width
        height: sharedToolBarHeight
    }

    // ---- content area ----
    Rectangle {
        id: contentArea

        x: 0
        y: sharedToolBarHeight
        width: mainWindow.width
        height: stackViewHeight
        color: "black"
        border.color: "black"
        border.width: AppStyle.buttonBorderWidth

        StackView {
            id: stackView

            anchors.fill: parent
            focus: true
            initialItem: Item {
                width: mainWindow.width
                height: stackViewHeight
            }

            Keys.onReleased: function(event) {
                if (event.key === Qt.Key_Back) {
                    event.accepted = true
                    backButtonClicked()
                }
            }
        }
    }

    // ---- bottom bar: home, recording, logo, pause all feeders, refresh (shell/BottomBar.qml) ----
    BottomBar {
        id: logoWindowRectId

        anchors.bottom: parent.bottom
        x: 0
        width: mainWindow.width
        height: logoheight
    }

    // ---- popups (shell/ShellPopups.qml, made on first use, and the gear menu's) ----
    Loader {
        id: popupsLoader

        anchors.fill: parent
        active: false
        sourceComponent: Component {
            ShellPopups {}
        }
    }

    GearMenu {
        id: gearMenu
    }

    // no second tap of a double tap reaches what lay beneath a popup or screen it closed
    TapGate { id: tapGate; window: mainWindow; stack: stackView; controller: orvaneLib }

    // The keeper of the commands the user's taps queued; what became of one whose screen
    // was left is said once, whatever screen is shown (shell/ShellReactions.qml).
    DeviceAnswer {
        id: answerKeeper

        controller: orvaneLib
        deviceName: mainWindow.deviceName
    }

    CommandFates {
        id: fateKeeper

        controller: orvaneLib
        onLeftFate: function(fate, screenName, command) { reactions.leftFate(fate, screenName, command) }
    }

    // Separator lines under the top bar and above the bottom bar.
    Rectangle {
        id: querstrichRect

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        y: sharedToolBarHeight
        height: mainWindow.height / 400
        color: AppStyle.buttonPressedColor
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        y: logoWindowRectId.y - mainWindow.height / 400
        height: mainWindow.height / 400
        color: AppStyle.buttonPressedColor
    }

    CustomBusyIndicatorStyle {
        id: busyIndicationMain

        anchors.centerIn: parent
        width: mainWindow.width / 4
        height: mainWindow.width / 4
        opacity: busyIndicationMainRunning ? 1 : 0
        running: busyIndicationMainRunning
        enabled: busyIndicationMainRunning
    }
}
