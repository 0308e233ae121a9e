import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "../shell/Screens.js" as Screens
import "DeviceWindowRules.js" as Rules
import "../shell/ReadoutRules.js" as ReadoutRules
import "../shell"
import "../shell/BackCodes.js" as BackCode
import "../shell/GlanceRules.js" as Glance
import "../shell/AnswerRules.js" as Answers

// The device window: the shown device's information, filter state and statistics,
// sensor slots and outputs in one list, and the action bar with the hold-to-confirm
// device actions. Each presentation of the device by the controller is gathered in three
// parts and written into the rows at its end; while the window is shown no row moves
// (DeviceWindowRules.keptRows): a row the device no longer reports keeps its place and
// says so, a new one comes at the end. A tap on an entry opens its detail screen on this
// window's own StackView.
ShellScreen {
    id: zentaWindow

    // the entries, for the tests
    readonly property ListModel entryModel: sensorModel

    // shell state this screen uses
    readonly property int shownType: mainWindow.deviceTypeEnum
    readonly property bool readOnly: mainWindow.readOnlyRequest
    readonly property bool busy: mainWindow.busyIndicationMainRunning

    // action bar flags
    property int stopButtonOpacity: 1
    property int cleanButtonEnabled: 0
    property int intensiveCleanButtonEnabled: 0
    property int rotateButtonEnabled: 0
    property int pumpButtonEnabled: 0
    property int feederPauseButtonEnabled: 0
    property int downloadButtonOpacity: AppStyle.isMobileApp === 0 ? 1 : 0

    property string deviceFirmwareVersion: " "
    property string deviceSerialNumber: " "
    property int deviceState: 0
    property int deviceStatus: 0
    // The notice (DeviceWindowRules.noticeAfter): what became of the user's last command
    // and how reaching the device went, each kept apart; the kind that leads it and its
    // text in the current language (" " for none).
    property string commandNoticeKind: ""
    property string contactNoticeKind: ""
    readonly property string contactProblemKind: Rules.noticeKind(priv.notice())
    readonly property string contactProblem: Rules.noticeLines(priv.notice(), AppStyle,
                                                               AppStyle.validLanguage(AppStyle.language))

    function blanks(n) {
        var a = []
        for (var i = 0; i < n; ++i)
            a.push(" ") // qmllint disable type
        return a
    }
    function zeros(n) {
        var a = []
        for (var i = 0; i < n; ++i)
            a.push(0) // qmllint disable type
        return a
    }

    function labels() {
        return {
            uhrzeit: AppStyle.text(AppStyle.str_Uhrzeit), filter: AppStyle.text(AppStyle.str_Filter),
            vorkammer: AppStyle.text(AppStyle.str_Vorkammer), teich: AppStyle.text(AppStyle.str_Teich),
            letzteReinigung: AppStyle.text(AppStyle.str_LetzteReinigung),
            reinigungen7d: AppStyle.text(AppStyle.str_ReinigungenIn7d), reinigungen24h: AppStyle.text(AppStyle.str_ReinigungenIn24h),
            trockenlauf24h: AppStyle.text(AppStyle.str_TrockenlaufschutzIn24h), sensor: AppStyle.text(AppStyle.str_Sensor),
            ausgang: AppStyle.text(AppStyle.str_Ausgang), steckdose: AppStyle.text(AppStyle.str_Steckdose)
        }
    }

    // The rows after the presentation's `entries`, each in the place it was first shown.
    function showEntries(entries) {
        var rows = Rules.keptRows(priv.rows, entries, AppStyle.text(AppStyle.str_NichtMehrGemeldet))
        for (var i = 0; i < rows.length; ++i) {
            if (i < sensorModel.count)
                sensorModel.set(i, rows[i])
            else
                sensorModel.append(rows[i])
        }
        priv.rows = rows
    }

    function applyFlags(f) {
        stopButtonOpacity = f.stop
        cleanButtonEnabled = f.clean
        intensiveCleanButtonEnabled = f.intensive
        rotateButtonEnabled = f.rotate
        pumpButtonEnabled = f.pump
        feederPauseButtonEnabled = f.feeder
    }

    // The notice after `event` (a kind of notice, "stateReply", "accepted", "dismissed").
    function showNotice(event) {
        var n = Rules.noticeAfter(priv.notice(), event, Date.now() - priv.commandShownAt)
        if (Rules.commandKinds.indexOf(event) >= 0)
            priv.commandShownAt = Date.now()
        commandNoticeKind = n.command
        contactNoticeKind = n.contact
    }

    // Whether the window's own list is what the user sees: the notice there says what
    // became of a command (not so under a detail screen or the read-out's progress).
    function ownListShown() {
        return zentaWindow.live && stackView.depth === 1
                && mainWindow.aktuellesFenster === OrvaneEnums.AppWindow_ZentaWindow
                && !mainWindow.shellPopups().readoutProgressShown()
    }

    function currentFlags() {
        return { stop: stopButtonOpacity, clean: cleanButtonEnabled, intensive: intensiveCleanButtonEnabled,
                 rotate: rotateButtonEnabled, pump: pumpButtonEnabled, feeder: feederPauseButtonEnabled }
    }

    // Device part: device information, filter and statistics; busy ends here.
    function refreshDeviceInfo() {
        mainWindow.setBusyIndicationMainRunning(false)
        // fresh data: the device is reached; what became of a command stays readable
        showNotice("stateReply")
        var st = priv.device
        deviceFirmwareVersion = Rules.firmwareText(mainWindow.fw)
        deviceSerialNumber = String(st.sno)
        deviceStatus = deviceState
        st.fw = mainWindow.fw
        priv.entries = Rules.devicePart(shownType, st, labels())
        applyFlags(Rules.deviceFlags(currentFlags(), shownType, readOnly, st.kvt_settings1, priv.aktorSettings1))
        var info = Rules.specialInfo(deviceStatus, st.kvt_status, st.kvt_hw_status)
        if (info.text >= 0)
            mainWindow.infoPopText = info.text
        mainWindow.sonderInfoButtonOpacity = info.opacity
    }

    // Sensor part, after the device part.
    function refreshSensorList() {
        priv.entries = priv.entries.concat(Rules.sensorPart(shownType, priv.sensors, labels()))
    }

    // Output part; the presentation ends here and its entries go into the rows.
    function refreshAktorInfo() {
        var r = Rules.outputFlags(currentFlags(), readOnly, priv.aktorSettings1)
        applyFlags(r.flags)
        if (r.feederList)
            mainWindow.alleFeederAusButtonOpacityList = 1
        var o = priv.outputs
        for (var i = 0; i < 9; ++i) {
            var s = Rules.outputSummary(i, {
                settings1: priv.aktorSettings1[i], settings2: o.settings2[i], stundenzaehler: o.stundenzaehler[i],
                regelungDauer: o.regelungDauer[i], regelungPause: o.regelungPause[i],
                intervallDauer: o.intervallDauer[i], intervallPause: o.intervallPause[i],
                regelungStart: o.regelungStart[i], regelungEnde: o.regelungEnde[i],
                ausgangssignal: o.ausgangssignal[i] })
            if (s !== null)
                priv.summaries[i] = s
        }
        var entries = Rules.outputPart(shownType, {
            settings1: priv.aktorSettings1, status: o.status, name: o.name,
            einschaltwert: o.einschaltwert, ausschaltwert: o.ausschaltwert }, priv.summaries, labels())
        showEntries(priv.entries.concat(entries))
    }

    function onListItemClicked(itemNumber, itemType) {
        mainWindow.settingsButtonOpacity = 0
        var t = Rules.openTarget(itemNumber, itemType, shownType)
        if (t.screen === "")
            return
        if (t.steckplatz > 0)
            orvaneLib.setSensorSteckplatzToRead(t.steckplatz)
        stackView.pop(null, StackView.Immediate)
        if (t.screen === "SensorWindow")
            orvaneLib.setOrvaneWindow(OrvaneEnums.OrvaneQmlWindowEnum_SensorWindow)
        Screens.push(stackView, t.screen + ".qml", {}, StackView.Immediate)
    }

    function refreshProgress(readAddress, restZeit) {
        var p = Rules.progressStep(mainWindow.shellPopups().readoutProgressShown(), readAddress, restZeit,
                                   AppStyle.text(AppStyle.str_VerbleibendeZeit))
        if (p.open) {
            mainWindow.shellPopups().openReadoutProgress()
            priv.lastShownProgress = null
        } else if (ReadoutRules.progressDue(priv.lastShownProgress, readAddress, Date.now())) {
            // a fast read-out reports many pages a second: the figures are redrawn
            // when the percent changes and a few times a second otherwise
            priv.lastShownProgress = { percent: readAddress, at: Date.now() }
            mainWindow.shellPopups().showReadoutProgress(p.value, p.percentText, p.restText)
        }
        if (p.close) {
            orvaneLib.setOrvaneWindow(OrvaneEnums.OrvaneQmlWindowEnum_ZentaWindow)
            mainWindow.shellPopups().closeReadoutProgress()
        }
    }

    screenName: "ZentaWindow.qml"
    width: mainWindow.width
    height: mainWindow.stackViewHeight

    // the bars and the controller's window come from the screens table (ShellScreen)
    Component.onCompleted: {
        mainWindow.changeDeviceLabelText(mainWindow.deviceName, " ", " ")
        mainWindow.popUpAktiv = BackCode.none
        applyFlags(Rules.initialFlags(shownType))
        orvaneLib.refrehsDeviceOverview()
        if (mainWindow.letztesFenster === OrvaneEnums.AppWindow_MainWindow) {
            orvaneLib.resetReadDeviceExtraState()
            mainWindow.refreshButtonClicked()
            mainWindow.setBusyIndicationMainRunning(true)
        }
    }

    QtObject {
        id: priv

        // the entries of the presentation being gathered, and the rows shown (the
        // entries last written, in their places)
        property var entries: []
        property var rows: []
        // the read-out progress last shown ({ percent, at }), null before the first
        property var lastShownProgress: null
        // the device group of the last presentation
        property var device: ({ sno: 0, kvt_status: 0, kvt_hw_status: 0, kvt_peripherie_status: 0,
                                kvt_settings1: 0, lastcleaning: " ", vorkammerlevel: " ", filterlevel: " ",
                                teichlevel: " ", deviceTimeStamp: " ", reinigungen24h: " ",
                                reinigungen168h: " ", trockenlauf24h: " " })
        // per sensor slot index 0 .. 6
        property var sensors: ({ value1: zentaWindow.blanks(7), value2: zentaWindow.blanks(7),
                                 valuet: zentaWindow.blanks(7), schwelleu: zentaWindow.blanks(7),
                                 schwelleo: zentaWindow.blanks(7), id: zentaWindow.zeros(7),
                                 status: zentaWindow.zeros(7), name: zentaWindow.blanks(7) })
        // per output index 0 .. 8
        property var aktorSettings1: zentaWindow.zeros(9)
        property var outputs: ({ settings2: zentaWindow.zeros(9), status: zentaWindow.zeros(9),
                                 einschaltwert: zentaWindow.blanks(9), ausschaltwert: zentaWindow.blanks(9),
                                 name: zentaWindow.blanks(9), stundenzaehler: zentaWindow.blanks(9),
                                 regelungDauer: zentaWindow.blanks(9), regelungPause: zentaWindow.blanks(9),
                                 intervallPause: zentaWindow.blanks(9), intervallDauer: zentaWindow.blanks(9),
                                 regelungStart: zentaWindow.blanks(9), regelungEnde: zentaWindow.blanks(9),
                                 ausgangssignal: zentaWindow.blanks(9) })
        property var summaries: {
            var a = []
            for (var i = 0; i < 9; ++i)
                a.push({ oben: " ", mitte: " ", unten: " " }) // qmllint disable type
            return a
        }

        // when the command's part of the notice was shown (ms since the epoch)
        property double commandShownAt: 0

        function notice() {
            return { command: zentaWindow.commandNoticeKind, contact: zentaWindow.contactNoticeKind }
        }

        // reading the device: the last request answered, unanswered requests in a row
        property bool jobAnswered: true
        property int unanswered: 0

        function answered() {
            jobAnswered = true
            unanswered = 0
            readFailGrace.stop()
        }

        function readFailed() {
            zentaWindow.showNotice("connectingFailed")
            if (zentaWindow.busy)
                mainWindow.setBusyIndicationMainRunning(false)
        }

        function inRange(i, n) {
            return i >= 0 && i < n
        }
    }

    // What the window says of the device actions held on it (HoldControl hands them to
    // the shell's keeper, which hands their fates here while the window says them;
    // else the shell says them). Only the fates of those actions reach the notice.
    QtObject {
        id: actionOwner

        // the fates the notice said, each with when (GlanceRules.js): those the user had
        // no time to read here the shell says once the window is left
        property var shown: []

        // Whether the window says `fate` itself: a refusal only while its own list is
        // shown, a dropped or unanswered command of the shown device while the window
        // is on the stack.
        function says(fate) {
            if (!zentaWindow.live)
                return false
            if (fate.fate === "refused")
                return zentaWindow.ownListShown()
            if (fate.fate === "notSent" || fate.fate === "unanswered")
                return fate.deviceName === mainWindow.deviceName
            return true
        }

        // The fate of one of the window's actions: the device took it (the controller
        // reads the device a moment after the last action it accepted) or the notice
        // says what became of it.
        function takeFate(fate, command) {
            var kind = Rules.fateNotice(fate)
            if (fate.fate === "accepted" || fate.fate === "refused")
                priv.answered()
            zentaWindow.showNotice(kind)
            if (kind !== "accepted")
                actionOwner.shown = Glance.shownFrom(actionOwner.shown, fate, command, Glance.now())
            if (kind !== "accepted" && zentaWindow.busy)
                mainWindow.setBusyIndicationMainRunning(false)
        }
    }
    readonly property QtObject actionFates: actionOwner

    ListModel {
        id: sensorModel
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    // A request that the device left unanswered counts as failed unless the next one
    // starts at once. (A request whose job the application ended itself, a read-out
    // cancelled or a screen left, is no unanswered one: the controller says so.)
    Timer {
        id: readFailGrace

        interval: 1500
        onTriggered: {
            if (Rules.readFailed(priv.unanswered, false))
                priv.readFailed()
        }
    }

    onLiveChanged: {
        if (live)
            return
        readFailGrace.stop()
        actionOwner.shown = Glance.sayUnread(mainWindow.commandFates, zentaWindow, actionOwner.shown, Glance.now())
    }

    Connections {
        id: controllerSignals

        target: orvaneLib
        // a window taken off the stack handles no more controller signals
        enabled: zentaWindow.live

        function onRefreshDeviceInfoEinzelnStatus_1(sno, fwNumber, devicetype, kvt_status, kvt_hw_status) {
            priv.answered()
            priv.device.sno = sno
            priv.device.kvt_status = kvt_status
            priv.device.kvt_hw_status = kvt_hw_status
            mainWindow.fw = fwNumber
        }
        function onRefreshDeviceInfoEinzelnStatus_2(kvt_peripherie_status, kvt_settings1, filterstatus, pegel) {
            priv.device.kvt_peripherie_status = kvt_peripherie_status
            priv.device.kvt_settings1 = kvt_settings1
            mainWindow.pegelstatus = pegel
        }
        function onRefreshDeviceInfoEinzelnFilterStatus_1(lastcleaning, vorkammerlevel, filterlevel, teichlevel) {
            priv.device.lastcleaning = lastcleaning
            priv.device.vorkammerlevel = vorkammerlevel
            priv.device.filterlevel = filterlevel
            priv.device.teichlevel = teichlevel
        }
        function onRefreshDeviceInfoEinzelnFilterStatus_2(devicetimestamp, betriebsstunden, reinigungenGesamt,
                                                         reinigungenSeitWartung, wartungsDatum) {
            priv.device.deviceTimeStamp = devicetimestamp
        }
        function onRefreshDeviceInfoEinzelnFilterStats(r24, r168, t24, t168, state, filterSettings1, filterSettings2) {
            priv.device.reinigungen24h = r24
            priv.device.reinigungen168h = r168
            priv.device.trockenlauf24h = t24
            zentaWindow.deviceState = state
            zentaWindow.refreshDeviceInfo()
        }
        function onRefreshSensorInfoListEinzelnWerte(v1, v2, vt, n) {
            if (!priv.inRange(n, 7))
                return
            priv.sensors.value1[n] = v1
            priv.sensors.value2[n] = v2
            priv.sensors.valuet[n] = vt
        }
        function onRefreshSensorInfoListEinzelnSchwellen(lower, upper, hysteresis, n) {
            if (!priv.inRange(n, 7))
                return
            priv.sensors.schwelleu[n] = lower
            priv.sensors.schwelleo[n] = upper
        }
        function onRefreshSensorInfoListEinzelnStatus(id, status, name, n) {
            if (!priv.inRange(n, 7))
                return
            priv.sensors.id[n] = id
            priv.sensors.status[n] = status
            priv.sensors.name[n] = name
            if (n === 6)
                zentaWindow.refreshSensorList()
        }
        function onRefreshDeviceAktorInfoEinzelnStatus(settings1, settings2, status, i) {
            if (!priv.inRange(i, 9))
                return
            priv.aktorSettings1[i] = settings1
            priv.outputs.settings2[i] = settings2
            priv.outputs.status[i] = status
        }
        function onRefreshDeviceAktorInfoEinzelnInfos1(zeitinfo, einschaltzeit, einschaltwert, ausschaltwert,
                                                      name, stundenzaehler, i) {
            if (!priv.inRange(i, 9))
                return
            priv.outputs.einschaltwert[i] = einschaltwert
            priv.outputs.ausschaltwert[i] = ausschaltwert
            priv.outputs.name[i] = name
            priv.outputs.stundenzaehler[i] = stundenzaehler
        }
        function onRefreshDeviceAktorInfoEinzelnInfos2(regelungDauer, regelungPause, intervallPause, intervallDauer,
                                                      regelungStart, regelungEnde, ausgangssignal, i) {
            if (!priv.inRange(i, 9))
                return
            var o = priv.outputs
            o.regelungDauer[i] = regelungDauer
            o.regelungPause[i] = regelungPause
            o.intervallPause[i] = intervallPause
            o.intervallDauer[i] = intervallDauer
            o.regelungStart[i] = regelungStart
            o.regelungEnde[i] = regelungEnde
            o.ausgangssignal[i] = ausgangssignal
            if (i === 8)
                zentaWindow.refreshAktorInfo()
        }
        function onStartReadingSignal() {
            readFailGrace.stop()
            priv.jobAnswered = false
        }
        function onQmlWorkerDisconnectedSignal(readUnanswered) {
            // Only the window's own reads of the device state count, and only one that
            // got no answer: not a job of actions alone (their fates say what became of
            // them), nor the reads of a detail screen on top of it or the pages of a
            // data read-out.
            if (!readUnanswered || stackView.depth > 1
                    || mainWindow.aktuellesFenster !== OrvaneEnums.AppWindow_ZentaWindow
                    || mainWindow.shellPopups().readoutProgressShown())
                priv.jobAnswered = true
            if (priv.jobAnswered)
                return
            priv.jobAnswered = true
            priv.unanswered = priv.unanswered + 1
            if (Rules.readFailed(priv.unanswered, true))
                priv.readFailed()
            else
                readFailGrace.restart()
        }
        function onRefreshSaveDataProgressbar(readAddress, restZeit) {
            zentaWindow.refreshProgress(readAddress, restZeit)
        }
    }

    // The device's last answer: a refusal of the PIN or of the read is an answer, the
    // window says so and stops waiting (a read left unanswered is counted by the window
    // itself); any other answer ends what it said of them. What stands when the window is
    // shown (again: Back makes it anew) is said at once, its own read still owed.
    AnswerWatch {
        live: zentaWindow.live
        onStands: function (answer) { zentaWindow.showNotice(Rules.answerNotice(answer)) }
        onWaitEnded: function (answer) {
            if (Answers.noAnswer(answer))
                return
            priv.answered()
            zentaWindow.showNotice(Rules.answerNotice(answer))
            if (zentaWindow.busy)
                mainWindow.setBusyIndicationMainRunning(false)
        }
        onAnswered: function (answer) {
            if (Answers.pinTaken(answer))
                zentaWindow.showNotice("answered")
        }
    }

    StackView {
        id: stackView

        x: 0
        y: 0
        width: mainWindow.width
        height: mainWindow.stackViewHeight - mainWindow.logoheight
        initialItem: Item {
            ListView {
                id: sensorZentaListView

                anchors.fill: parent
                // the last entries scroll up from under the notice
                bottomMargin: contactNotice.visible ? contactNotice.height + AppStyle.buttonBorderRadius : 0
                clip: true
                spacing: 4
                model: sensorModel
                delegate: SensorDelegate {
                    required property var model

                    listEntryType: model.listentrytype
                    listIndexNumber: model.listindexnumber
                    sensorSteckplatz: model.sensorsteckplatz
                    sensorSteckplatzOben: model.sensorsteckplatzoben
                    sensorSteckplatzUnten: model.sensorsteckplatzunten
                    sensorValue1: model.sensorvalue1
                    sensorValue2: model.sensorvalue2
                    sensorValueT: model.sensorvaluet
                    sensorID: model.sensorid
                    sensorStatus: model.sensorstatus
                    sensorAlarmUnten: model.sensoralarmunten
                    sensorAlarmMitte: model.sensoralarmmitte
                    sensorAlarmOben: model.sensoralarmoben
                    itemClickable: mainWindow.busyIndicationMainRunning ? 0 : model.itemclickable

                    onClicked: zentaWindow.onListItemClicked(model.listindexnumber, model.listentrytype)
                }
            }

            // What became of a command (refused, not sent, sent without an answer) above
            // why the device is not reached (no connection, a refused PIN), in lines of
            // one readable size: the box grows upwards with them. A tap puts it away.
            Rectangle {
                id: contactNotice

                readonly property real margin: AppStyle.buttonBorderRadius / 2

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: AppStyle.buttonBorderRadius
                width: parent.width * 0.9
                height: Math.max(mainWindow.sharedToolBarHeight * 0.8, noticeText.implicitHeight + 2 * margin)
                radius: AppStyle.buttonBorderRadius
                color: "#A02820"
                visible: zentaWindow.contactProblem !== " "

                Text {
                    id: noticeText

                    x: contactNotice.margin
                    width: contactNotice.width - 2 * contactNotice.margin
                    anchors.verticalCenter: parent.verticalCenter
                    text: zentaWindow.contactProblem
                    color: AppStyle.textColor
                    font.family: AppStyle.Schriftart
                    font.pixelSize: Math.max(1, Math.round(mainWindow.mainWindowHeight / 40))
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: zentaWindow.showNotice("dismissed")
                }
            }

            DeviceActionBar {
                id: actionBar

                y: mainWindow.stackViewHeight - mainWindow.sharedToolBarHeight
                width: parent.width
                height: mainWindow.sharedToolBarHeight
                stopEnabled: zentaWindow.stopButtonOpacity
                cleanEnabled: zentaWindow.cleanButtonEnabled
                intensiveCleanEnabled: zentaWindow.intensiveCleanButtonEnabled
                rotateEnabled: zentaWindow.rotateButtonEnabled
                pumpEnabled: zentaWindow.pumpButtonEnabled
                feederPauseEnabled: zentaWindow.feederPauseButtonEnabled
                downloadShown: zentaWindow.downloadButtonOpacity
            }
        }
    }
}
