import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtQuick.Layouts
import Qt.labs.settings
import Qt.labs.platform as Platform
import OrvaneQmlEnums 1.0
import orvane.lib 1.0
import "AppStyle.js" as AppStyle
import "shell/screens.js" as Screens
import "shell/navigation.js" as Nav
import "shell/hold.js" as Hold
import "controls"
import "shell"
import "shell/gear"

// The application's one window: top bar, the content area with the navigation stack,
// bottom bar, the shell's popups and the state every screen shares. Screens are created
// inside it and reach its members by plain name or as members of `mainWindow`.
ApplicationWindow {
    id: mainWindow

    // ---- layout (every screen sizes itself from these) ----
    readonly property real mainWindowHeight: height
    readonly property int logoheight: Math.floor(mainWindowHeight / 12)
    readonly property real sharedToolBarHeight: mainWindowHeight / 12
    readonly property int stackViewHeight: Math.floor(mainWindowHeight - logoheight - sharedToolBarHeight)
    readonly property int listviewheight: stackViewHeight - sharedToolBarHeight

    // ---- shared screen state ----
    property int aktuellesFenster: OrvaneEnums.AppWindow_MainWindow
    property int letztesFenster: OrvaneEnums.AppWindow_MainWindow
    property int popUpAktiv: 0
    property int radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_Nothing
    property int refreshDaten: 0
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
    readonly property var shellStack: stackView
    readonly property var shellItems: ({
        "buttonDelayPopup": buttonDelayPopup, "readoutStatusPopup": readoutStatusPopup,
        "busyIndicationMain": busyIndicationMain, "toolBarBorder": toolBarBorder,
        "querstrichRect": querstrichRect, "logoWindowRectId": logoWindowRectId,
        "backButton": backButton, "titleArea": titleArea, "sonderInfoButton": sonderInfoButton,
        "appInfoButton": appInfoButton, "settingsButton": settingsButton, "homeButton": homeButton,
        "recordingButton": recordingButton, "alleFeederAusButton": alleFeederAusButton,
        "refreshButton": refreshButton, "moduleUpdateInfoPopup": moduleUpdateInfoPopup,
        "importPopup": importPopup, "exportPopup": exportPopup, "fileRecordingDialog": fileRecordingDialog, "fileDialog": fileDialog,
        "appSettings": appSettings, "saveDataProgressbarId": saveDataProgressbarId,
        "readoutFortschrittText": readoutFortschrittText,
        "readoutStatusfortschrittText": readoutStatusfortschrittText
    })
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

    signal closeQMLPopUp()
    signal refreshButtonClickedSignal()
    signal refreshSensorInfosSignal()
    signal refreshAktorInfosSignal()

    // ---- navigation ----

    function screenFor(name) {
        return name === "overview" ? Screens.overviewName(AppStyle.ansicht) : name
    }

    function pushFile(file) {
        if (screenSubstitute.toString() !== "")
            return stackView.push(screenSubstitute, { "screenName": file, "announce": false },
                                  StackView.Immediate)
        return Screens.push(stackView, file, {}, StackView.Immediate)
    }

    // Replaces every top-level screen by a new one (the screens pushed on top of the
    // old one go with it, so none stays alive underneath).
    function showScreen(name) {
        var file = screenFor(name)
        stackView.pop(null, StackView.Immediate)
        shownScreens = [file]
        currentScreen = file
        pushFile(file)
    }

    // Pushes a screen over the shown one, which stays alive beneath it.
    function pushOnTop(name) {
        var file = screenFor(name)
        var list = shownScreens.slice()
        list.push(file)
        shownScreens = list
        currentScreen = file
        pushFile(file)
    }

    // Removes the screen pushed on top; the one beneath shows again as it was.
    function popTop() {
        if (stackView.depth > 1)
            stackView.pop(StackView.Immediate)
        var list = shownScreens.slice(0, Math.max(0, shownScreens.length - 1))
        shownScreens = list
        currentScreen = list.length > 0 ? list[list.length - 1] : ""
    }

    // Names the shown screen, from its line in the screens table: the shell's shown-screen
    // values, the controller's window and the tool-bar items.
    function announceScreen(name) {
        applyAnnouncement(name, false)
    }

    // `again`: the shown screen takes its bars back; the previous screen stays.
    function applyAnnouncement(name, again) {
        var a = Screens.announcement(name)
        if (a.window >= 0 && !again) {
            letztesFenster = aktuellesFenster
            aktuellesFenster = a.window
        } else if (a.window >= 0) {
            aktuellesFenster = a.window
        }
        if (a.qmlWindow >= 0)
            orvaneLib.setOrvaneWindow(a.qmlWindow)
        var bar = a.bar
        if (bar.info !== undefined) infoButtonOpacity = bar.info
        if (bar.refresh !== undefined) refreshButtonOpacity = bar.refresh
        if (bar.settings !== undefined) settingsButtonOpacity = bar.settings
        if (bar.recording !== undefined) recordingOpacity = AppStyle.isMobileApp === 0 ? bar.recording : 0
        if (bar.feeders !== undefined)
            alleFeederAusButtonOpacity = bar.feeders === Screens.feederList ? alleFeederAusButtonOpacityList : bar.feeders
        if (bar.sonderInfo !== undefined) sonderInfoButtonOpacity = bar.sonderInfo
    }

    function setBusyIndicationMainRunning(state) {
        busyIndicationMainRunning = Nav.busyState(aktuellesFenster, state)
        if (busyIndicationMainRunning)
            orvaneLib.qmlRefreshTimerStart()
        else
            orvaneLib.qmlRefreshTimerStop()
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
            showScreen(r.show)
        },
        "reread": function(r) {
            orvaneLib.setOrvaneWindow(r.qmlWindow)
            setBusyIndicationMainRunning(true)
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
        refreshButtonClickedSignal()
        var r = Nav.refresh(popUpAktiv, aktuellesFenster)
        refreshActions[r.action](r)
    }

    // What back does, by the named action of its rule (see navigation.js).
    readonly property var backActions: ({
        "show": function(r) { showScreen(r.show) },
        "closePopup": function(r) {
            popUpAktiv = 0
            closeQMLPopUp()
            if (AppStyle.isMobileApp === 0)
                recordingOpacity = 1
            alleFeederAusButtonOpacity = alleFeederAusButtonOpacityList
            if (r.show === "AppSettings.qml") {
                changeDeviceLabelText(AppStyle.text(AppStyle.str_Einstellungen), "", "")
                showScreen(r.show)
            } else if (r.show !== "") {
                showScreen(r.show)
            } else if (!shownAgain()) {
                changeDeviceLabelText(appSettings.listName, "", "")
                setBusyIndicationMainRunning(false)
            }
        },
        "popTop": function(r) {
            popTop()
            popUpAktiv = 0
            if (AppStyle.isMobileApp === 0)
                recordingOpacity = 1
            alleFeederAusButtonOpacity = alleFeederAusButtonOpacityList
        },
        "closeOutputPopup": function(r) {
            alleFeederAusButtonOpacity = 0
            recordingOpacity = 0
            popUpAktiv = 0
            closeQMLPopUp()
        },
        "endAllFeedersPause": function(r) {
            popUpAktiv = 0
            closeQMLPopUp()
            orvaneLib.on_StopAlleFeederAus_pushButton_clicked()
            setBusyIndicationMainRunning(false)
            showScreen(r.show)
        },
        "leave": function(r) {
            setBusyIndicationMainRunning(false)
            showScreen(r.show)
        },
        "backToDeviceWindow": function(r) {
            if (Nav.backClearsQueue(aktuellesFenster))
                orvaneLib.clearCmdBuffer()
            orvaneLib.setOrvaneWindow(OrvaneEnums.OrvaneQmlWindowEnum_ZentaWindow)
            aktuellesFenster = OrvaneEnums.AppWindow_ZentaWindow
            showScreen(r.show)
        },
        "leaveDeviceForm": function(r) {
            if (backToZentaWindow === 1) {
                showScreen("ZentaWindow.qml")
            } else {
                setBusyIndicationMainRunning(false)
                orvaneLib.setSavedDevicesToList()
                showScreen(r.show)
            }
        },
        "wlanConfig": function(r) {
            infoButtonOpacity = 0
            refreshButtonOpacity = 0
            showScreen(r.show)
            changeDeviceLabelText("WLAN Settings", "", "")
        },
        "toBackground": function(r) {
            orvaneLib.sendAppToBackground("App to Back")
            alleFeederAusButtonOpacity = alleFeederAusButtonOpacityList
        }
    })

    function backButtonClicked() {
        sonderInfoButtonOpacity = 0
        infoButtonOpacity = 1
        refreshButtonOpacity = 1
        settingsButtonOpacity = 1
        deleteDeviceButtonOpacity = 0
        var r = Nav.back(popUpAktiv, aktuellesFenster)
        backActions[r.action](r)
        backToZentaWindow = 0
    }

    // The shown screen takes the bars back after a popup over it closed: its line of the
    // screens table again, and its own shownAgain handler (a title of its own). False
    // when the shown screen has no such handler.
    function shownAgain() {
        var top = stackView.currentItem
        if (!top || top.takesBarsBack !== true)
            return false
        applyAnnouncement(top.screenName, true)
        top.shownAgain()
        return true
    }

    function homeButtonClicked() {
        infoButtonOpacity = 1
        refreshButtonOpacity = 1
        settingsButtonOpacity = 1
        sonderInfoButtonOpacity = 0
        recordingOpacity = AppStyle.isMobileApp === 0 ? 1 : 0
        alleFeederAusButtonOpacity = alleFeederAusButtonOpacityList
        setBusyIndicationMainRunning(false)
        if (popUpAktiv === 10)
            orvaneLib.on_StopAlleFeederAus_pushButton_clicked()
        popUpAktiv = 0
        closeQMLPopUp()
        backToZentaWindow = 0
        if (Nav.homeClearsQueue(aktuellesFenster))
            orvaneLib.clearCmdBuffer()
        if (Nav.home(aktuellesFenster, currentScreen) === "") {
            orvaneLib.sendAppToBackground("App to Back")
            alleFeederAusButtonOpacity = alleFeederAusButtonOpacityList
        } else {
            showScreen("overview")
        }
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

    function titleClicked() {
        var what = Nav.titleTap(aktuellesFenster)
        if (what === "nameEditor") {
            popUpAktiv = 6
            radioButtonSetting = OrvaneEnums.RadioButtonSettingsEnum_TextEditorSteuerungName
            pushOnTop("TextEditor.qml")
        } else if (what === "import") {
            settingsButtonOpacity = 0
            infoButtonOpacity = 0
            refreshButtonOpacity = 0
            alleFeederAusButtonOpacity = 0
            recordingOpacity = 0
            changeDeviceLabelText("Import", "", "")
            popUpAktiv = 4
            importPopup.open()
        }
    }

    function infoClicked() {
        var target = Nav.info(aktuellesFenster)
        if (target !== "")
            showScreen(target)
    }

    function recordingClicked() {
        if (recordingActive === 0) {
            radioButtonSetting = OrvaneEnums.RadioButtonSettingsEnum_Nothing
            fileRecordingDialog.open()
        } else {
            recordingActive = 0
            orvaneLib.stopRecording()
        }
    }

    // Hold protocol of every hold button: press, then release (or a cancelled press,
    // which counts as a release: a button that its own action disabled while held never
    // sees its release).
    function holdPressed(button) {
        buttonDelayPopup.open()
        activeButton = button
        orvaneLib.startButtonDelayTimer()
    }

    function holdReleased() {
        buttonDelayPopup.close()
        orvaneLib.stopButtonDelayTimer()
        if (Hold.releaseStopsRotation(activeButton, delayButtonBorder))
            orvaneLib.on_Rotate_pushButton_clicked("00:00")
        delayButtonBorder = AppStyle.buttonBorderWidth
    }

    // One tick of the button-delay timer.
    function aquacultureButton() {
        var t = Hold.tick(delayButtonBorder)
        delayButtonBorder = t.counter
        if (!t.fire)
            return
        orvaneLib.stopButtonDelayTimer()
        var a = Hold.action(activeButton)
        if (a.slot !== undefined) {
            orvaneLib[a.slot].apply(orvaneLib, a.args)
            if (a.busy)
                setBusyIndicationMainRunning(true)
        } else if (a.open === "readout") {
            fileDialog.open()
            buttonDelayPopup.close()
            delayButtonBorder = AppStyle.buttonBorderWidth
        } else if (a.open === "pause") {
            pausenzeitPausierenPopup.open()
        } else if (a.open === "pauseAll") {
            gearMenu.openPauseForAllFeeders()
            refreshButtonOpacity = 0
            recordingOpacity = 0
            alleFeederAusButtonOpacity = 0
        }
    }

    function appSettingsItemClicked(index) {
        gearMenu.itemClicked(index)
    }

    function pausenzeitPausierenItemClicked(index) {
        gearMenu.pauseItemClicked(index)
    }

    // The desktop version check runs on Windows and macOS only.
    function checkAppVersion() {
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
        if (runStartUp)
            startUp()
    }

    Orvane {
        id: orvaneLib
    }

    // The rows wait for the first frame's notification to end: built inside it, they
    // would hold up everything else that waits for that frame.
    Connections {
        target: mainWindow
        enabled: !mainWindow.firstFrameShown

        function onFrameSwapped() {
            Qt.callLater(function() { mainWindow.firstFrameShown = true })
        }
    }

    // Copies of the current sensor and output records (shell/RecordCopies.qml).
    RecordCopies {
        target: orvaneLib
        shell: mainWindow
    }

    // The shell's own reactions to the controller.
    Connections {
        target: orvaneLib

        function onEmit_refreshButtonClickSignal() {
            refreshButtonClicked()
        }
        function onEmit_openStorageAccessPopUpSignal() {
            storagePermissionPopup.open()
            popUpAktiv = 4
        }
        function onRoRequest() {
            readOnlyRequest = true
        }
        function onNroRequest() {
            readOnlyRequest = false
        }
        function onButtonDelayTimerTimeoutsignal() {
            aquacultureButton()
        }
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

    // ---- top bar: back, title, special info, info, gear ----
    Rectangle {
        id: toolBarBorder

        x: 0
        y: 0
        width: mainWindow.width
        height: sharedToolBarHeight
        color: "black"
        border.color: "black"
        border.width: AppStyle.buttonBorderWidth

        // The bars' alignments are written with Text's names for Qt's alignment values
        // (the same numbers): the first look-up of one of Qt's own names makes the engine
        // build a table of all of them, which the first frame does not need, while the
        // title's Text has built Text's small table anyway.
        RowLayout {
            anchors.fill: parent
            spacing: toolBarBorder.height * 0.1

            BarButton {
                id: backButton

                Layout.alignment: Text.AlignLeft | Text.AlignVCenter
                Layout.leftMargin: toolBarBorder.height * 0.05
                barHeight: toolBarBorder.height
                windowHeight: mainWindow.height
                icon: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Fota-Buttons/Fota-Icon_Back.png"
                onClicked: backButtonClicked()
            }

            Item {
                id: titleArea

                Layout.fillWidth: true
                Layout.fillHeight: true

                // The title is made once the bar's layout has given this area its size,
                // and sized by bindings rather than anchors: its shrink-to-fit layout then
                // runs once, at the final size, instead of first at a zero size (trying
                // every pixel size down to 1, each a font of its own) and again after.
                Loader {
                    id: titleLoader

                    // no size of its own: a sized loader would resize the title after
                    // making it, and the title would be laid out a second time
                    active: titleArea.width > 0 && titleArea.height > 0
                    sourceComponent: Text {
                        readonly property real margin: titleArea.height * 0.05

                        x: margin
                        y: margin
                        width: titleArea.width - 2 * margin
                        height: titleArea.height - 2 * margin
                        text: mainWindow.devicesText
                        font.family: AppStyle.Schriftart
                        font.pixelSize: Math.max(1, titleArea.height / 2)
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 1
                        color: AppStyle.textColor
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: titleClicked()
                }
            }

            BarButton {
                id: sonderInfoButton

                Layout.alignment: Text.AlignHCenter | Text.AlignVCenter
                barHeight: toolBarBorder.height
                windowHeight: mainWindow.height
                shown: sonderInfoButtonOpacity
                reach: 10
                icon: (infoPopText === 3 || infoPopText === 4)
                      ? "qrc:/png/icons_buttons/pngs/Icons_Buttons/Zustand_Warnung_rot.png"
                      : "qrc:/png/icons_buttons/pngs/Icons_Buttons/Zustand_Warnung_gelb.png"
                onClicked: moduleUpdateInfoPopup.open()
            }

            BarButton {
                id: appInfoButton

                Layout.alignment: Text.AlignVCenter
                barHeight: toolBarBorder.height
                windowHeight: mainWindow.height
                shown: infoButtonOpacity
                reach: 10
                icon: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Fota-Buttons/Fota-Icon_Info.png"
                onClicked: infoClicked()
            }

            BarButton {
                id: settingsButton

                Layout.alignment: Text.AlignRight | Text.AlignVCenter
                Layout.rightMargin: toolBarBorder.height * 0.05
                barHeight: toolBarBorder.height
                windowHeight: mainWindow.height
                shown: settingsButtonOpacity
                icon: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Fota-Buttons/Icon_Einstellungen_512x512.png"
                onClicked: appSettingsPopup.open()
            }
        }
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

    // ---- bottom bar: home, recording, logo, pause all feeders, refresh ----
    Rectangle {
        id: logoWindowRectId

        anchors.bottom: parent.bottom
        x: 0
        width: mainWindow.width
        height: logoheight
        color: "black"
        border.color: "black"
        border.width: AppStyle.buttonBorderWidth

        GridLayout {
            anchors.fill: parent
            columns: 5
            rows: 1
            rowSpacing: AppStyle.buttonBorderRadius
            columnSpacing: AppStyle.buttonBorderRadius / 2

            BarButton {
                id: homeButton

                Layout.leftMargin: logoWindowRectId.height * 0.05
                barHeight: logoWindowRectId.height
                windowHeight: mainWindow.height
                icon: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Icon_Home.png"
                onClicked: homeButtonClicked()
            }

            BarButton {
                id: recordingButton

                barHeight: logoWindowRectId.height
                windowHeight: mainWindow.height
                shown: recordingOpacity
                fillWhenPressed: false
                icon: recordingActive === 1 ? "qrc:/pngs/Icons_Buttons/Icon_Recording.png"
                                            : "qrc:/pngs/Icons_Buttons/Icon_Recording_Aus.png"
                onClicked: recordingClicked()
            }

            Rectangle {
                id: logoRect

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: logoWindowRectId.height * 0.01
                color: AppStyle.LogoBackground

                SizedIcon {
                    anchors.fill: parent
                    file: AppStyle.LogoPfad
                }
            }

            BarButton {
                id: alleFeederAusButton

                Layout.alignment: Text.AlignRight | Text.AlignVCenter
                barHeight: logoWindowRectId.height
                windowHeight: mainWindow.height
                shown: alleFeederAusButtonOpacity
                reach: 10
                borderWidth: activeButton === alleFeederPauseButtonEnum ? delayButtonBorder : mainWindow.height / 400
                icon: "qrc:/pngs/Icons_Buttons/Fuetterung_Pausieren.png"
                onPressedDown: holdPressed(alleFeederPauseButtonEnum)
                onReleasedOrCanceled: holdReleased()
            }

            BarButton {
                id: refreshButton

                Layout.alignment: Text.AlignRight | Text.AlignVCenter
                Layout.rightMargin: logoWindowRectId.height * 0.05
                barHeight: logoWindowRectId.height
                windowHeight: mainWindow.height
                shown: refreshButtonOpacity
                reach: 10
                icon: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Aktualisieren.png"
                onClicked: refreshButtonClicked()
            }
        }
    }

    // ---- popups (each builds its content when it first opens) ----
    Popup {
        id: buttonDelayPopup

        x: 0
        y: 0
        width: mainWindow.width
        height: mainWindow.height - sharedToolBarHeight
        modal: true
        closePolicy: Popup.NoAutoClose
        background: Rectangle { color: "black" }

        LazyContent {
            popup: buttonDelayPopup
            content: Qt.resolvedUrl("shell/HoldPopupContent.qml")
            properties: ({ "popup": buttonDelayPopup })
        }
    }

    GearMenu {
        id: gearMenu
    }

    // The device-list popups (shell/ListImportPopup.qml, shell/ListNamePopup.qml); the
    // dialogs of the version check, the recording and the data read-out are placeholders
    // until those dialogs exist.
    PlaceholderPopup { id: moduleUpdateInfoPopup }
    ListImportPopup { id: importPopup; namePopup: exportPopup }
    ListNamePopup { id: exportPopup; importPopup: importPopup }
    PlaceholderPopup { id: storagePermissionPopup }
    PlaceholderPopup { id: fileRecordingDialog }
    PlaceholderPopup { id: fileDialog }

    // Progress of a data read-out, driven by the device window. The figures it shows
    // are set by these names; the popup's content shows them once built.
    QtObject {
        id: saveDataProgressbarId

        property real value: 0
    }
    QtObject {
        id: readoutFortschrittText

        property string text: "0 %"
    }
    QtObject {
        id: readoutStatusfortschrittText

        property string text: " "
    }

    Popup {
        id: readoutStatusPopup

        function stopReadout() {
            orvaneLib.setOrvaneWindow(OrvaneEnums.OrvaneQmlWindowEnum_ZentaWindow)
            orvaneLib.clearCmdBuffer()
            close()
        }

        x: 0
        y: 2
        width: mainWindow.width
        height: mainWindow.height
        modal: true
        closePolicy: Popup.NoAutoClose
        background: Rectangle { color: "black" }

        Connections {
            target: mainWindow
            function onCloseQMLPopUp() {
                if (readoutStatusPopup.opened)
                    readoutStatusPopup.stopReadout()
            }
        }

        LazyContent {
            popup: readoutStatusPopup
            content: Qt.resolvedUrl("shell/ReadoutPopupContent.qml")
            properties: ({
                "popup": readoutStatusPopup, "progress": saveDataProgressbarId,
                "percent": readoutFortschrittText, "remaining": readoutStatusfortschrittText,
                "controller": orvaneLib
            })
        }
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
