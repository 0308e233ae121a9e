import QtQuick
import QtQuick.Controls
import QtQuick.Window
import OrvaneQmlEnums 1.0
import orvane.lib 1.0
import "../AppStyle.js" as AppStyle
import "QuellmoorShellRules.js" as Rules
import "QuellmoorFilterRules.js" as FilterRules
import "../shell/StoreNotice.js" as StoreNotice
import "../shell/AnswerRules.js" as Answers
import "QuellmoorKeptList.js" as KeptList
import "../controls"
import "../shell"

// The filter line's shell, loaded instead of the default shell when the application is
// started with "--shell quellmoor": a logo box, a headline bar (refresh on the left, a
// two-line title, back on the right), the content area with the navigation stack and
// the state the filter line's screens share, read and written as mainWindow.x. Its back
// and refresh rules are the tables of QuellmoorShellRules.js.
//
// What the screens use of it: the state below, showScreen(name) (replaces the shown
// screen), pushOnTop(name), announceScreen(name) (the screen's line of the screens
// table: shown-screen value and the controller's window; the tool-bar items of the
// default shell do not exist here and are ignored), setBusyIndicationMainRunning(state),
// changeDeviceLabelText(text[, trennstring, name]) (the title lines),
// addDeviceButtonClicked(ipaddress) (hands the address to the add-filter form as
// addFilterAddress), backButtonClicked(), refreshButtonClicked(),
// openFilter(name, ipaddress, deviceType) (makes a saved device the opened one, shows its
// filter status and reads it at once, busy until it answers), shownReach(device) (what a
// filter overview row says of an overview record, what was last known of the device while
// the controller asks it again), openedAnswer (the opened filter's last answer,
// shell/DeviceAnswer.qml), openedPinRefused (the opened filter refused its saved
// PIN), openedReadFault (how its last read ended without values) and logoStripHeight
// (height of the screens' logo strip); both are taken from openedAnswer alone.
// Each screen's title lines and refresh button are set when it announces itself
// (screenTitleRows and refreshShown of the rules). Every busy state ends when the opened
// filter answers, or when the controller reports that it does not.
ApplicationWindow {
    id: mainWindow

    // the controls inside take the application's font, not the system's default one
    font.family: AppStyle.Schriftart

    // ---- layout ----
    readonly property real mainWindowHeight: height
    property var logoheight: mainWindowHeight / 6
    readonly property int fontpixelsizetext: Math.floor(mainWindowHeight / 30)
    readonly property int hauptmenu_pos: Math.floor(upperLine.y + upperLine.height)
    readonly property int stackViewHeight: Math.floor(mainWindowHeight - logoheight)
    readonly property int hauptmenu_height: Math.floor(0.65 * mainWindowHeight)
    // height of the logo strip at the bottom of the screens
    readonly property real logoStripHeight: mainWindowHeight / 12

    // ---- headline ----
    property alias hauptmenueName: titleText.text
    property alias hauptmenuZeileText: subtitleText.text
    property alias homeButtonOpacity: homeButton.opacity
    property alias backButtonOpacity: backButton.opacity

    // ---- shared screen state ----
    property int aktuellesFenster: OrvaneEnums.AppWindow_StartWindow
    property int letztesFenster: OrvaneEnums.AppWindow_StartWindow
    property int radioButtonSetting: OrvaneEnums.RadioButtonSettingsEnum_Nothing
    property int popUpAktiv: 0
    property bool busyIndicationMainRunning: false

    // ---- the opened filter ----
    // address of the opened filter; its status screen takes the data sent for it
    property var deviceIpAddress: "0.0.0.0"
    // what the filter overview hands to the add-filter form (kept apart from the
    // opened filter's address, which the form must not change)
    property var addFilterAddress: ""
    property string deviceName: ""
    property int deviceTypeEnum: OrvaneEnums.DeviceTypeEnum_FilterCtrlV1
    property int fw: 0
    // greater than 0 shows the filter's temperature (set when a filter with a
    // temperature sensor is opened)
    property int deviceIsQuellmoorType: 0
    property int sensorReadDauer: 0
    property int filterIsSet: 0
    property string filterAuswahlName: ""
    property string filterAuswahlFarbe: AppStyle.textColor
    property string deviceNameButtonText: Rules.filterSelectionText
    // what was last known of each saved device (its name: "answers", "noAnswer", ...),
    // which the filter overview shows while the controller asks it again
    property var knownReach: ({})
    // the opened filter's last answer (shell/DeviceAnswer.qml): its screens end their
    // wait on it and say it
    readonly property DeviceAnswer openedAnswer: answerKeeper
    // the opened filter refused its saved PIN at its last answer (its status screen says so)
    readonly property bool openedPinRefused: filterIsSet === 1 && answerKeeper.pinRefused
    // the keeper of the commands the user's taps queued (screens hand it their calls)
    readonly property CommandFates commandFates: fateKeeper
    // how the opened filter's last read ended when it brought no values, as the controller
    // keeps its last answer (openedAnswer): "noAnswer" (no answer came) or "refused" (the
    // filter refused it); "" once it answers. Its screens say it
    // (QuellmoorShellRules.readNotice), from the moment the filter is opened.
    readonly property string openedReadFault: filterIsSet === 1 ? Rules.readFault(answerKeeper.answer) : ""

    // ---- for code outside this file (the tests) ----
    property string currentScreen: ""
    property var shownScreens: []
    readonly property var controller: orvaneLib
    readonly property var shellStack: stackView
    readonly property var storeNoticePopup: storeNotice
    readonly property var commandNoticePopup: commandNotice
    readonly property var shellItems: ({
        "homeButton": homeButton, "backButton": backButton, "homeTapArea": homeTapArea,
        "backTapArea": backTapArea, "busyIndicationMain": busyIndicationMain,
        "contentArea": contentArea, "logoBox": logoBox, "tapGate": tapGate
    })
    // False keeps the start-up from running when the window is created (tests).
    property bool runStartUp: true
    // A saved filter the start opens at once ("--filter NAME"); empty: the main menu.
    property string startFilterName: ""
    property bool firstFrameShown: false
    // true while the shown screen was just replaced (or a tap closed or started
    // something) and has not settled: no tap in that time reaches the screen
    readonly property bool screenSettling: tapGate.raised

    signal closeQMLPopUp()
    signal refreshButtonClickedSignal()
    // the opened filter refused the read asked of it (its opening, a refresh)
    signal openedReadRefused()

    // ---- navigation (shell/Navigator.qml) ----

    // Replaces the shown screen (and anything stacked on it) by a new one.
    function showScreen(name) { navigator.showScreen(name) }
    // Pushes a screen over the shown one, which stays beneath it.
    function pushOnTop(name) { navigator.pushOnTop(name) }
    // The screen's line of the screens table: its shown-screen value and the window it
    // announces to the controller; then its title lines (onAnnounced below).
    function announceScreen(name) { navigator.announceScreen(name) }

    function setBusyIndicationMainRunning(state) {
        var wasBusy = busyIndicationMainRunning
        busyIndicationMainRunning = Rules.busyState(aktuellesFenster, state)
        if (busyIndicationMainRunning) {
            orvaneLib.qmlRefreshTimerStart()
            if (!wasBusy)
                busyLimit.restart()
        } else {
            orvaneLib.qmlRefreshTimerStop()
            busyLimit.stop()
        }
    }

    // The title lines: `text` above, `name` (when given) below.
    function changeDeviceLabelText(text, trennstring, name) {
        hauptmenueName = text
        if (name !== undefined)
            hauptmenuZeileText = name
    }

    function addDeviceButtonClicked(ipaddress) {
        addFilterAddress = ipaddress
        pushOnTop(Rules.S.addFilter)
    }

    // Makes a saved device the opened filter, as the default shell's device list and
    // device window do: the controller reads it alone and pushes its data to the
    // screens; its filter status is shown. A device known to be no drum filter is not
    // opened: the shown screen stays and the title's second line says so (false).
    function openFilter(name, ipaddress, deviceType) {
        // what the controller knows of the device now counts, not what the caller saw
        // (its address may have been replaced since the main menu's button was set)
        var saved = savedDevice(name)
        if (saved !== null) {
            deviceType = saved["devicetypeenum"]
            ipaddress = saved["ipaddress"]
        }
        if (!Rules.opensAsFilter(deviceType)) {
            hauptmenuZeileText = Rules.notAFilterText(name)
            return false
        }
        deviceName = name
        deviceIpAddress = ipaddress
        deviceTypeEnum = deviceType
        deviceIsQuellmoorType = Rules.quellmoorType(deviceType)
        filterIsSet = 1
        filterAuswahlName = name
        deviceNameButtonText = name
        orvaneLib.stopReadAllDevices(name)
        backButtonOpacity = 1
        homeButtonOpacity = 1
        changeDeviceLabelText("Filter", " ", name)
        showScreen(Rules.S.filterControl)
        // Read the filter at once, not with the next poll, and show busy until it
        // answers. This also ends a job still open to a filter shown before, which would
        // otherwise hold back this filter's commands.
        priv.awaitingAnswer = true
        setBusyIndicationMainRunning(true)
        orvaneLib.refreshDeviceState()
        return true
    }

    // The controller's overview record of the saved device `name`, or null.
    function savedDevice(name) {
        var found = null
        var collect = function(device, fwVersion, index, size) {
            if (device["devicename"] === name)
                found = device
        }
        orvaneLib.addDeviceToOverviewList.connect(collect)
        orvaneLib.setSavedDevicesToList()
        orvaneLib.addDeviceToOverviewList.disconnect(collect)
        return found
    }

    // The opened filter answered: every busy state ends (that of its opening and one a
    // refresh started, on whatever screen) and a no-answer note in the title goes.
    function filterAnswered() {
        priv.awaitingAnswer = false
        if (busyIndicationMainRunning)
            setBusyIndicationMainRunning(false)
        noAnswerNoteGoes()
    }

    // Any answer of the opened filter (its data, a refusal of the read or of its PIN)
    // takes a no-answer note in the title away.
    function noAnswerNoteGoes() {
        hauptmenuZeileText = Rules.subtitleAfterAnswer(hauptmenuZeileText, currentScreen, deviceName)
    }

    // The opened filter gave no answer (the time-out, or the controller says so): the
    // busy state ends and the title's second line says so, under the filter's name.
    function filterNotAnswering() {
        priv.awaitingAnswer = false
        setBusyIndicationMainRunning(false)
        hauptmenuZeileText = Rules.noAnswerSubtitle(deviceName)
    }

    // The opened filter refused a read ("$ER$"): that is its answer, the wait ends at
    // once and its screens say it refused.
    function filterRefused() {
        priv.awaitingAnswer = false
        setBusyIndicationMainRunning(false)
        noAnswerNoteGoes()
        openedReadRefused()
    }

    // The type of the opened device as its screens' titles read it (undefined while no
    // device is opened).
    function openedType() {
        return filterIsSet === 1 ? deviceTypeEnum : undefined
    }

    // Once the opened device has said that it is no drum filter, the shown screen's second
    // title line says so where it named the filter (Rules.screenTitle).
    function sayNoFilter() {
        var t = Rules.screenTitle(currentScreen, deviceName, openedType())
        if (t !== null && t.subtitle !== null && FilterRules.saidNoFilter(openedType()))
            hauptmenuZeileText = t.subtitle
    }

    // What a row of the filter overview says of the device of an overview record: the
    // device's last answer where it is known (lastAnswer), else what the record says, or
    // what was last known of the device while the controller asks it again.
    function shownReach(device) {
        var name = String(device["devicename"])
        return FilterRules.answerReach(FilterRules.shownReach(FilterRules.rowReach(device["deviceisactive"],
                                                                                   device["devicewlanstatus"],
                                                                                   device["serialnumber"],
                                                                                   device["pinstatus"], device["asked"]),
                                                              knownReach[name]),
                                       lastAnswer(name))
    }

    // The last answer of the saved device `name` as the controller keeps it, in the
    // filter line's words (FilterRules.answerWord; "" for nothing heard).
    function lastAnswer(name) {
        return FilterRules.answerWord(orvaneLib.deviceAnswer(String(name)))
    }

    function backButtonClicked() {
        homeButtonOpacity = 1
        var r = Rules.back(popUpAktiv, aktuellesFenster)
        if (r.closePopups)
            closeQMLPopUp()
        if (r.window >= 0)
            aktuellesFenster = r.window
        if (r.title !== null)
            hauptmenueName = r.title
        if (r.subtitle !== null)
            hauptmenuZeileText = r.subtitle
        if (r.show !== "")
            showScreen(r.show)
        if (r.homeButton >= 0)
            homeButtonOpacity = r.homeButton
        if (r.backButton >= 0)
            backButtonOpacity = r.backButton
    }

    function refreshButtonClicked() {
        refreshButtonClickedSignal()
        var r = Rules.refresh(popUpAktiv, aktuellesFenster)
        if (r.action === "resetDevices") {
            orvaneLib.resetDeviceState()
        } else if (r.action === "show") {
            showScreen(r.show)
        } else if (r.action === "reread") {
            orvaneLib.setOrvaneWindow(r.qmlWindow)
            setBusyIndicationMainRunning(true)
            orvaneLib.clearListSlot()
            orvaneLib.refreshDeviceState()
        } else if (r.action === "rereadExtra") {
            if (Rules.refreshWaits(popUpAktiv, aktuellesFenster))
                setBusyIndicationMainRunning(true)
            orvaneLib.resetReadDeviceExtraState()
            orvaneLib.clearListSlot()
            orvaneLib.refreshDeviceState()
        }
    }

    // Start-up: no controller slot is called (no settings, no window, no polling).
    function prepareShell() {
        var p = Rules.platform(Qt.platform.os)
        AppStyle.isMobileApp = p.isMobileApp
        AppStyle.isNotApple = p.isNotApple
        AppStyle.buttonBorderRadius = mainWindow.height / 80
        AppStyle.buttonBorderWidth = mainWindow.height / 400
        aktuellesFenster = OrvaneEnums.AppWindow_StartWindow
    }

    function startUp() {
        prepareShell()
        showScreen(Rules.S.main)
        if (startFilterName !== "")
            openStartFilter()
    }

    // The filter named on the command line, if it is a saved device.
    function openStartFilter() {
        var found = savedDevice(startFilterName)
        if (found === null) {
            console.log("start filter not in the device list")
            hauptmenuZeileText = Rules.unknownStartFilterText(AppStyle, AppStyle.language, startFilterName)
            return
        }
        openFilter(found["devicename"], found["ipaddress"], found["devicetypeenum"])
    }

    visible: true
    width: 480
    height: 800
    title: Rules.windowTitle
    color: "black"

    Component.onCompleted: {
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
        // the filter line's shell has neither the default tool bar nor its bottom bar
        toolBar: false

        // The screen is created (and asks the controller for its data) inside the push:
        // the data sent meanwhile are the controller's stored ones, not an answer of the
        // filter.
        onPushing: {
            // leaving the filter before its first answer ends the wait of its opening (the
            // next screen asks for what it needs and shows its own busy state)
            if (priv.awaitingAnswer) {
                priv.awaitingAnswer = false
                if (mainWindow.busyIndicationMainRunning)
                    mainWindow.setBusyIndicationMainRunning(false)
            }
            priv.showing = true
        }
        onPushed: function(file) {
            priv.showing = false
            // (after the screen's own start, which may have named the filter)
            mainWindow.sayNoFilter()
        }
        // every screen shows its own title and refresh button, whatever the screen
        // before showed
        onAnnounced: function(file, again) {
            mainWindow.homeButtonOpacity = Rules.refreshShown(file) ? 1 : 0
            var t = Rules.screenTitle(file, mainWindow.deviceName, mainWindow.openedType())
            if (t !== null) {
                mainWindow.hauptmenueName = t.title
                if (t.subtitle !== null)
                    mainWindow.hauptmenuZeileText = t.subtitle
            }
        }
    }

    QtObject {
        id: priv

        // a screen is being created (its data requests answer from stored data)
        property bool showing: false
        // the opened filter has not answered since it was opened
        property bool awaitingAnswer: false
    }

    // A device that never answers does not leave the spinner running: after this long
    // the busy state ends and the title's second line says so.
    Timer {
        id: busyLimit

        interval: Rules.busyLimitMs
        onTriggered: {
            if (mainWindow.busyIndicationMainRunning)
                mainWindow.filterNotAnswering()
        }
    }

    Connections {
        target: orvaneLib

        function onEmit_refreshButtonClickSignal() {
            mainWindow.refreshButtonClicked()
        }
        // The opened filter's type and firmware as its data arrive (the controller sends
        // the device it reads alone, which openFilter made the opened one).
        function onRefreshDeviceInfoEinzelnStatus_1(sno, fwVersion, devicetype, kvtStatus, kvtHwStatus) {
            if (mainWindow.filterIsSet !== 1)
                return
            mainWindow.fw = fwVersion
            mainWindow.deviceTypeEnum = devicetype
            mainWindow.deviceIsQuellmoorType = Rules.quellmoorType(devicetype)
            // sent while the filter is read alone: outside a screen's creation, that is
            // its answer
            if (!priv.showing)
                mainWindow.filterAnswered()
            mainWindow.sayNoFilter()
        }
        // The controller's word on a saved device: what is known of it is kept for the
        // filter overview (the opened filter's answers are said by the answer keeper below).
        function onAddDeviceToOverviewList(device, fwVersion, index, size) {
            mainWindow.knownReach[String(device["devicename"])] = mainWindow.shownReach(device)
        }
    }

    Connections {
        target: mainWindow
        enabled: !mainWindow.firstFrameShown

        // The start's list work, held back for the first frame, runs now: what it keeps of
        // a list file is told with the damaged store's words in one notice.
        function onFrameSwapped() {
            Qt.callLater(function() { // qmllint disable type
                mainWindow.firstFrameShown = true
                orvaneLib.windowShown()
                storeWords.afterListWork()
            })
        }
    }

    // ---- logo box ----
    Rectangle {
        id: logoBox

        x: 10
        y: 10
        width: mainWindow.width - 20
        height: mainWindow.logoheight
        radius: 12
        color: "white"
        border.color: "white"
        border.width: 4

        QuellmoorLogo {
            anchors.fill: parent
            anchors.margins: 10
        }
    }

    // ---- headline bar: refresh, title, back ----
    Rectangle {
        id: headline

        x: 0
        y: logoBox.y + logoBox.height
        width: mainWindow.width
        height: 0.85 * mainWindow.logoheight
        color: "black"
        border.color: "black"
        border.width: 1

        Item {
            id: headGrid

            anchors.fill: parent
            anchors.margins: 2

            Rectangle {
                id: homeButton

                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 0.8 * headGrid.height
                height: width
                radius: AppStyle.buttonBorderRadius
                color: homeTapArea.pressed ? "black" : "grey"
                border.color: "grey"
                border.width: 4
                Behavior on opacity { NumberAnimation { duration: 200 } }

                SizedIcon {
                    anchors.fill: parent
                    anchors.margins: AppStyle.buttonBorderRadius
                    file: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Aktualisieren.png"
                }
                MouseArea {
                    id: homeTapArea

                    anchors.fill: parent
                    anchors.margins: -10
                    enabled: homeButton.opacity > 0
                    onClicked: mainWindow.refreshButtonClicked()
                }
            }

            Rectangle {
                id: titleBlock

                anchors.left: homeButton.right
                anchors.right: backButton.left
                anchors.leftMargin: 2
                anchors.rightMargin: 2
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                color: "black"

                Text {
                    id: titleText

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: parent.height * 0.55
                    text: Rules.mainMenuTitle
                    textFormat: Text.PlainText
                    color: AppStyle.textColor
                    font.family: AppStyle.Schriftart
                    font.bold: true
                    font.pixelSize: 1.35 * mainWindow.fontpixelsizetext
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 8
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                Text {
                    id: subtitleText

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: titleText.bottom
                    anchors.topMargin: 4
                    anchors.bottom: parent.bottom
                    text: Rules.blankSubtitle
                    textFormat: Text.PlainText
                    color: AppStyle.textColor
                    font.family: AppStyle.Schriftart
                    font.pixelSize: 1.25 * mainWindow.fontpixelsizetext
                    // a long line (the note of an unknown start filter) wraps before it
                    // shrinks, and shrinks no further than a readable size
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Math.floor(0.6 * mainWindow.fontpixelsizetext)
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignTop
                    elide: Text.ElideRight
                }
            }

            Rectangle {
                id: backButton

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 0.8 * headGrid.height
                height: width
                opacity: 0
                radius: AppStyle.buttonBorderRadius
                color: backTapArea.pressed ? "black" : "grey"
                border.color: "grey"
                border.width: 4
                Behavior on opacity { NumberAnimation { duration: 200 } }

                SizedIcon {
                    anchors.fill: parent
                    anchors.margins: 2
                    file: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Fota-Buttons/Fota-Icon_Back.png"
                }
                MouseArea {
                    id: backTapArea

                    anchors.fill: parent
                    anchors.margins: -10
                    enabled: backButton.opacity > 0
                    onClicked: mainWindow.backButtonClicked()
                }
            }
        }
    }

    Rectangle {
        id: upperLine

        // drawn over the content area, which begins inside its last pixel row: nothing a
        // screen scrolls up reaches into the rule
        z: 1
        x: 25
        y: headline.y + headline.height + 5
        width: mainWindow.width - 50
        height: 5
        radius: 6
        color: "white"
    }

    // ---- content area ----
    Rectangle {
        id: contentArea

        x: 0
        y: mainWindow.hauptmenu_pos
        width: mainWindow.width
        height: mainWindow.hauptmenu_height
        color: "black"
        border.color: "black"
        border.width: AppStyle.buttonBorderWidth

        StackView {
            id: stackView

            anchors.fill: parent
            focus: true
            initialItem: Item {
                width: stackView.width
                height: mainWindow.stackViewHeight
            }

            Keys.onReleased: function(event) {
                if (event.key === Qt.Key_Back) {
                    event.accepted = true
                    mainWindow.backButtonClicked()
                }
            }
        }
    }

    Rectangle {
        id: lowerLine

        x: 25
        y: mainWindow.height - 15
        width: mainWindow.width - 50
        height: 5
        radius: 6
        color: "white"
    }

    // Guards the spot of a tap that replaced the shown screen, closed a notice or started
    // a command, so the further taps of a fast double or triple tap reach no control of
    // the new screen (the jet pump under "Filter Control", a test message under the
    // alarm settings); a screen replaced by no tap (an answer) takes no tap anywhere
    // until it has settled (onPushed above).
    TapGate { id: tapGate; window: mainWindow; stack: stackView; controller: orvaneLib }

    // What the settings stores could not read or save, said in words that name the file
    // and the copy kept of it.
    QuellmoorNotice {
        id: storeNotice
    }

    Connections {
        id: storeWords

        // the damaged device list store's words while they may be shown: { path, copyPath, text }
        property var listDamage: null
        // until the start's list work is done, the device list store's words wait: a list
        // file kept then is told with them in one notice, from the start
        property bool waitsForListWork: true

        // The start's list export runs on the next turn of the event loop after
        // windowShown(), and what it keeps is told on the turn after it: then the words
        // still waiting are shown alone.
        function afterListWork() {
            Qt.callLater(function() { // qmllint disable type
                Qt.callLater(function() { // qmllint disable type
                    storeWords.waitsForListWork = false
                    if (storeWords.listDamage !== null)
                        storeNotice.show(storeWords.listDamage.text)
                })
            })
        }

        target: orvaneLib

        function onSettingsStoreDamaged(store, path, copyPath) {
            var text = StoreNotice.damagedStoreText(AppStyle, store, path, copyPath, AppStyle.language)
            if (store !== "deviceList") {
                storeNotice.show(text)
                return
            }
            listDamage = { "path": path, "copyPath": copyPath, "text": text }
            if (!waitsForListWork)
                storeNotice.show(text)
        }
        function onSettingsSaveFailed(store, path) {
            storeNotice.show(StoreNotice.saveFailedText(AppStyle, store, path, AppStyle.language))
        }
        // A list an earlier version kept is a list file of its own now, which the filter
        // overview's button loads.
        function onOldKeptListOffered(keptPath, copyPath, devices) {
            storeNotice.show(KeptList.oldKeptListText(AppStyle, keptPath, copyPath, devices, AppStyle.language))
        }
        // A list file that replacing would have lost devices of was kept: the notice says
        // where it and its copy are and loads it with its button. With the damaged store
        // that lost its devices it is one notice: the store's words lead it.
        function onListFileKept(listName, path, copyPath, devices, listDevices, differing) {
            var kept = KeptList.keptListText(AppStyle, path, copyPath, devices, AppStyle.language, listDevices, differing)
            var damage = listDamage === null ? { "path": "", "copyPath": "", "text": "" } : listDamage
            var shown = storeNotice.shown ? storeNotice.message : ""
            // the store's words that waited lead the notice as if they were shown
            if (waitsForListWork && listDamage !== null)
                shown = shown === "" ? damage.text : shown + "\n\n" + damage.text
            var text = KeptList.oneNotice(shown, damage.text,
                StoreNotice.damagedListLead(AppStyle, damage.path, damage.copyPath, AppStyle.language), kept)
            listDamage = null
            storeNotice.message = ""
            storeNotice.show(text,
                             AppStyle.text(AppStyle.str_ListeLaden, AppStyle.language), function () {
                if (!orvaneLib.restoreKeptList())
                    storeNotice.show(AppStyle.text(AppStyle.str_ListeNichtGeladen, AppStyle.language))
            })
        }
    }

    // What became of a command whose screen the user left before its fate came, said
    // once, whatever screen is shown.
    // The opened filter's last answer. Its refusal of its PIN or of a read is an answer:
    // the wait ends and a no-answer note goes; a read left unanswered ends the wait too;
    // any other answer (its data end the wait themselves) takes a no-answer note away.
    // What its screens say of it (openedPinRefused, openedReadFault) is bound to it.
    DeviceAnswer {
        id: answerKeeper

        controller: orvaneLib
        deviceName: mainWindow.deviceName
        onCame: function(answer) {
            if (mainWindow.filterIsSet !== 1)
                return
            if (Answers.refused(answer)) {
                mainWindow.filterRefused()
            } else if (Answers.noAnswer(answer)) {
                if (mainWindow.busyIndicationMainRunning)
                    mainWindow.filterNotAnswering()
            } else if (Answers.pinRefused(answer)) {
                if (mainWindow.busyIndicationMainRunning) {
                    priv.awaitingAnswer = false
                    mainWindow.setBusyIndicationMainRunning(false)
                }
                mainWindow.noAnswerNoteGoes()
            } else if (Answers.pinTaken(answer)) {
                mainWindow.noAnswerNoteGoes()
            }
        }
    }

    CommandFates {
        id: fateKeeper

        controller: orvaneLib
        onLeftFate: function(fate, screenName, command) {
            var pinRefused = mainWindow.openedPinRefused && String(fate.deviceName) === mainWindow.deviceName
            var text = Rules.leftFateText(screenName, command, fate.fate, fate.deviceName, pinRefused, fate.cause)
            if (text !== "")
                commandNotice.show(text)
        }
    }
    QuellmoorNotice {
        id: commandNotice
    }
    // A command, export or import for one device with no filter opened: nothing went out.
    Connections {
        target: orvaneLib
        function onNoDeviceOpened() {
            commandNotice.show(AppStyle.text(AppStyle.str_KeinGeraetGeoeffnet, AppStyle.language))
        }
    }

    // The filter overview's button for a list file kept at a start: the notice asks, and
    // its button loads the copy (its `path`, its `fileName` in the list folder) into the list.
    function offerKeptList(path, fileName) {
        storeNotice.show(KeptList.loadQuestion(AppStyle, path, AppStyle.language),
                         AppStyle.text(AppStyle.str_ListeLaden, AppStyle.language), function () {
            if (!orvaneLib.importSetting(fileName))
                storeNotice.show(AppStyle.text(AppStyle.str_ListeNichtGeladen, AppStyle.language))
        })
    }

    CustomBusyIndicatorStyle {
        id: busyIndicationMain

        anchors.centerIn: parent
        width: mainWindow.width / 4
        height: mainWindow.width / 4
        opacity: mainWindow.busyIndicationMainRunning ? 1 : 0
        running: mainWindow.busyIndicationMainRunning
        enabled: mainWindow.busyIndicationMainRunning
    }
}
