import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle
import "../shell"
import "QuellmoorFilterRules.js" as Rules
import "../shell/GlanceRules.js" as Glance
import "QuellmoorShellRules.js" as ShellRules

// Manual control of the opened filter: stop or reset, circulation pump, filter belt and
// jet pump (held to run: a press asks for 30 seconds, the end of the press for 0) and a
// water refill for a time typed in a dialog, each with its ON / OFF status. Sized to
// the shell's content area, the logo strip at its bottom.
ShellScreen {
    id: screen

    screenName: "QuellmoorFilterControlButtons.qml"

    // ---- what this screen uses of the shell ----
    readonly property real windowHeight: mainWindow.height
    readonly property string openedName: mainWindow.deviceName
    readonly property real logoStripHeight: mainWindow.logoStripHeight
    readonly property int openedType: mainWindow.deviceTypeEnum
    readonly property bool openedPinRefused: mainWindow.openedPinRefused
    readonly property string openedReadFault: mainWindow.openedReadFault
    readonly property var commandFates: mainWindow.commandFates
    readonly property var tapGate: mainWindow.shellItems.tapGate

    // The actions go only to a device that has said it is a drum filter; until then the
    // buttons are shut and the strip says why.
    readonly property bool actionsAllowed: ShellRules.actionsAllowed(screen.openedType)
    readonly property string actionsNotice: ShellRules.actionsNotice(screen.openedType, screen.openedName,
                                                                           screen.openedPinRefused)

    // The filter's last answer where it brought no data (its refusal of the saved PIN or
    // of the read, or no answer): said in the strip, and the status column shows no
    // state as current meanwhile ("" while the filter answers).
    readonly property string answerLine: ShellRules.detailsNotice(screen.openedPinRefused, screen.openedReadFault)

    // what the filter last reported of each output (the column shows it while it answers)
    property alias cleanResetStatus: cleanResetText.reported
    property alias pumpOnOffStatus: pumpText.reported
    property alias filterbeltStatus: beltText.reported
    property alias jetpumpStatus: jetText.reported
    property alias refillStatus: refillText.reported

    readonly property var buttons: ({ "cleanReset": cleanResetButton, "pump": pumpButton, "belt": beltButton,
                                      "jet": jetButton, "refill": refillButton })
    readonly property alias refillDialog: refillDialog
    readonly property alias refillField: dauerTextfieldID
    // why the last OK sent nothing ("" once the entry is changed)
    property string refillRefusal: ""

    // What became of the commands since the user's last one, where the device did not
    // take them (Rules.noteFate): each stays until the user's next command, and one the
    // filter did not get or did not answer goes with its next answer once it was readable.
    property var fates: []
    // The strip's text of them ("" while all is well); shown in place of the logo. The
    // strip always has the room of a notice, so no button moves when one comes or goes.
    readonly property string notice: Rules.commandNotice(screen.fates)
    readonly property real stripHeight: Rules.controlStripHeights * screen.logoStripHeight

    // A pump command is on its way: its click set the pump's text, which the filter's
    // status does not change until the command's fate is known (Rules.pumpShown).
    property bool pumpAsked: false

    // Held buttons whose run has been asked for and not yet stopped.
    property bool beltRunning: false
    property bool jetRunning: false

    // The status column as for no device: the opened device has said it is no filter, and
    // what its outputs do is no filter's state.
    function showNoStates() {
        cleanResetStatus = ShellRules.noValue
        pumpOnOffStatus = ShellRules.noValue
        filterbeltStatus = ShellRules.noValue
        jetpumpStatus = ShellRules.noValue
        refillStatus = ShellRules.noValue
    }

    function togglePumpStatus() {
        pumpAsked = true
        pumpOnOffStatus = Rules.togglePump(pumpOnOffStatus)
    }

    // A command of this screen goes to the controller: `send` queues it (`command` a key
    // of Rules.commandNames), and the shell keeps its ids as this screen's (CommandFates):
    // the fates come back here while the screen is shown, and the shell says them once
    // it was left. A new one of the user's (`fresh`, not the stop of a held run) starts
    // the notice afresh.
    function commandGiven(command, fresh, send) {
        if (fresh) {
            fates = []
            priv.taken = []
            readTimer.stop()
        }
        screen.commandFates.give(screen, command, send)
    }

    // The fate of a command of this screen (from the shell's CommandFates): the filter
    // took it, refused it, did not get it, or got it without an answer (it may have
    // carried it out, so the shown state stays until the filter's next state reply says
    // what it did). A refusal of the saved PIN is the PIN's, and a command the user's own
    // step dropped is said as that step (Rules.fateOf).
    function takeFate(fate, command) {
        if (command === "pump")
            pumpAsked = screen.commandFates.waiting(screen, "pump")
        if (fate.fate === "accepted")
            return
        if (command === "pump")
            pumpOnOffStatus = Rules.pumpAfterFate(pumpOnOffStatus, priv.reportedPump, fate.fate)
        fates = Rules.noteFate(fates, command, Rules.fateOf(fate.fate, screen.openedPinRefused, fate.cause))
        priv.taken = Rules.noteTaken(priv.taken, fate, command, Glance.now())
        priv.answeredSince = false
        readTimer.restart()
    }

    function startBelt() {
        beltRunning = true
        commandGiven("beltRun", true, function() { orvaneLib.on_Rotate_pushButton_clicked(Rules.holdRun) })
    }
    // Ends a belt run once, however the press ended (release, cancel, screen left).
    function stopBelt() {
        if (!beltRunning)
            return
        beltRunning = false
        commandGiven("beltStop", false, function() { orvaneLib.on_Rotate_pushButton_clicked(Rules.holdStop) })
    }
    function startJet() {
        jetRunning = true
        commandGiven("jetRun", true, function() { orvaneLib.on_Jetpump_pushButton_clicked(Rules.holdRun) })
    }
    function stopJet() {
        if (!jetRunning)
            return
        jetRunning = false
        commandGiven("jetStop", false, function() { orvaneLib.on_Jetpump_pushButton_clicked(Rules.holdStop) })
    }
    function stopHeldRuns() {
        stopBelt()
        stopJet()
    }

    function openRefillDialog() {
        refillDialog.open()
    }

    // OK tapped with an entry that is no whole time: the dialog stays as it is, and the
    // further taps of a double tap land on nothing (not on Cancel beside OK) until the
    // window has settled, as after any tap that closed or started something.
    function refillRefusedTap() {
        var ok = screen.refillButton(Dialog.Ok)
        var row = refillButtons.mapToItem(null, 0, 0, refillButtons.width, refillButtons.height)
        screen.tapGate.raise(ok.mapToItem(null, ok.width / 2, ok.height / 2),
                             [{ "x": row.x, "y": row.y, "width": row.width, "height": row.height }])
    }

    // The refill dialog's button `which` (Dialog.Ok or .Cancel).
    function refillButton(which) {
        return refillButtons.standardButton(which)
    }

    // OK or Enter: the refill for the typed time (0 stops a running refill), sent as
    // mm:ss. An entry that is no whole time sends nothing: the dialog stays, says why and
    // keeps what was typed, its field taking the keys again.
    function confirmRefill() {
        var entry = Rules.refillEntry(dauerTextfieldID.text)
        if (entry.seconds < 0) {
            refillRefusal = entry.refusal
            dauerTextfieldID.forceActiveFocus()
            return false
        }
        refillRefusal = ""
        dauerTextfieldID.selectAll()
        commandGiven("refill", true, function() { orvaneLib.on_StartRefill_pushButton_clicked(entry.text) })
        refillDialog.close()
        return true
    }

    Component.onCompleted: {
        AppStyle.buttonBorderRadius = (parent ? parent.height : screen.height) / 80
        orvaneLib.emit_refreshFilterScreenData(screen.openedName)
        if (Rules.saidNoFilter(screen.openedType))
            screen.showNoStates()
    }
    onOpenedTypeChanged: {
        if (Rules.saidNoFilter(screen.openedType))
            screen.showNoStates()
    }
    // A held button whose release never comes still stops its run when the screen goes.
    // What the strip said too shortly before the screen went to be read, the shell says
    // once, as it says a fate that comes after the screen was left.
    StackView.onRemoved: {
        stopHeldRuns()
        priv.taken = Glance.sayUnread(screen.commandFates, screen, priv.taken, Glance.now())
    }
    Component.onDestruction: stopHeldRuns()

    QtObject {
        id: priv

        // the pump as the filter last reported it
        property string reportedPump: Rules.T.off
        // the filter answered since the last fate was noted
        property bool answeredSince: false
        // the fates the strip said since the user's last command, with when each came
        // (Rules.noteTaken)
        property var taken: []
    }

    // A notice of a command stands its reading time after it was shown and after the
    // filter's last answer; then that answer takes it away.
    Timer {
        id: readTimer

        interval: Rules.noticeReadMs
        onTriggered: {
            if (screen.live && priv.answeredSince)
                screen.fates = Rules.fatesAfterAnswer(screen.fates, true)
        }
    }

    Connections {
        target: orvaneLib
        enabled: screen.live

        // the filter's data: it answers again, so a command it did not get is past
        function onRefreshDeviceInfoEinzelnStatus_1(sno, fwVersion, devicetype, kvtStatus, kvtHwStatus) {
            if (Rules.saidNoFilter(screen.openedType))
                return
            priv.reportedPump = Rules.pumpStatus(kvtStatus)
            screen.pumpOnOffStatus = Rules.pumpShown(screen.pumpOnOffStatus, kvtStatus, screen.pumpAsked)
            priv.answeredSince = true
            // what the notice says stays readable for its reading time after the answer
            if (screen.fates.length > 0)
                readTimer.restart()
        }
        function onRefreshDeviceInfoEinzelnStatus_2(peripherieStatus, kvtSettings1, filterstatus, pegelstatus) {
            if (Rules.saidNoFilter(screen.openedType))
                return
            screen.cleanResetStatus = Rules.cleanStatus(filterstatus)
        }
        function onRefreshDeviceAktorenStatus(s1, s2, s3, s4, s5, s6, s7, s8, s9) {
            if (Rules.saidNoFilter(screen.openedType))
                return
            var words = [s1, s2, s3, s4, s5, s6, s7, s8, s9]
            screen.filterbeltStatus = Rules.outputStatus(words[Rules.outputFilterBelt])
            screen.jetpumpStatus = Rules.outputStatus(words[Rules.outputJetPump])
            screen.refillStatus = Rules.outputStatus(words[Rules.outputRefill])
        }
    }

    // The window losing the focus ends a held press without a release.
    Connections {
        target: mainWindow
        enabled: screen.live

        function onActiveChanged() {
            if (!mainWindow.active)
                screen.stopHeldRuns()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    // ---- button area ----
    Rectangle {
        id: buttonArea

        width: screen.width
        height: Math.max(0, screen.height - screen.stripHeight)
        color: "black"

        GridLayout {
            id: buttonGrid

            anchors.fill: parent
            anchors.margins: 10
            columns: 3
            rowSpacing: 10
            columnSpacing: 10

            // the status column is a third of the screen wide, the button takes the rest
            readonly property real statusWidth: screen.width / 3

            component ActionButton: QuellmoorButton {
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: Math.max(0, buttonGrid.width - buttonGrid.columnSpacing - buttonGrid.statusWidth)
                fillColor: "#C81518"
                fontPixelSize: screen.windowHeight / 30
                enabled: screen.actionsAllowed
                opacity: enabled ? 1 : 0.4
            }
            component StatusText: Text {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: buttonGrid.statusWidth
                Layout.minimumWidth: buttonGrid.statusWidth
                property string reported: Rules.T.off
                text: ShellRules.outputShown(reported, screen.answerLine)
                color: AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.pixelSize: screen.windowHeight / 30
                fontSizeMode: Text.Fit
                minimumPixelSize: 8
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            ActionButton {
                id: cleanResetButton
                text: Rules.T.cleanReset
                onClicked: screen.commandGiven("cleanReset", true, function() { orvaneLib.on_Stop_pushButton_clicked() })
            }
            StatusText { id: cleanResetText }

            ActionButton {
                id: pumpButton
                text: Rules.T.pumpOnOff
                onClicked: {
                    screen.togglePumpStatus()
                    screen.commandGiven("pump", true, function() { orvaneLib.on_PumpOnOff_pushButton_clicked() })
                    // (nothing was queued: no filter to send it to)
                    screen.pumpAsked = screen.commandFates.waiting(screen, "pump")
                }
            }
            StatusText { id: pumpText }

            ActionButton {
                id: beltButton
                text: Rules.T.filterBelt
                onPressStarted: screen.startBelt()
                onPressEnded: screen.stopBelt()
            }
            StatusText { id: beltText }

            ActionButton {
                id: jetButton
                text: Rules.T.jetPump
                onPressStarted: screen.startJet()
                onPressEnded: screen.stopJet()
            }
            StatusText { id: jetText }

            ActionButton {
                id: refillButton
                text: Rules.T.waterRefill
                onClicked: screen.openRefillDialog()
            }
            StatusText { id: refillText }
        }
    }

    // ---- logo strip ----
    Rectangle {
        x: 10
        y: screen.height - screen.stripHeight + 10
        width: screen.width - 20
        height: Math.max(0, screen.stripHeight - 20)
        radius: AppStyle.buttonBorderRadius
        color: "white"
        border.color: "white"
        border.width: AppStyle.buttonBorderWidth

        QuellmoorLogo {
            anchors.fill: parent
            anchors.margins: 4
            visible: noticeText.text === ""
        }
        Text {
            id: noticeText

            anchors.fill: parent
            anchors.margins: 4
            visible: text !== ""
            text: ShellRules.controlStripText(screen.actionsNotice, screen.answerLine, screen.notice)
            color: "#C81518"
            font.family: AppStyle.Schriftart
            font.bold: true
            font.pixelSize: screen.windowHeight / 40
            fontSizeMode: Text.Fit
            minimumPixelSize: 8
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    // ---- refill dialog (not modal: the screen stays usable) ----
    Dialog {
        id: refillDialog

        modal: false
        // the field takes the keys as soon as the dialog shows
        focus: true
        x: (screen.width - width) / 2
        y: (screen.height - height) / 3
        width: screen.width * 0.8
        closePolicy: Popup.NoAutoClose

        // OK and Cancel, in the dialog's language. The box lies in an item of its own: a
        // dialog would close itself on OK before the entry is judged. So OK judges it
        // first: a refused entry keeps the dialog where it is, with its word and what was
        // typed, and the further tap of a double tap meets that same dialog, never one
        // opened anew.
        footer: Item {
            implicitWidth: refillButtons.implicitWidth
            implicitHeight: refillButtons.implicitHeight

            DialogButtonBox {
                id: refillButtons

                anchors.fill: parent
                position: DialogButtonBox.Footer
                standardButtons: Dialog.Cancel | Dialog.Ok
                Component.onCompleted: {
                    standardButton(Dialog.Ok).text = Rules.T.refillOk
                    standardButton(Dialog.Cancel).text = Rules.T.refillCancel
                }
                onAccepted: {
                    if (!screen.confirmRefill())
                        screen.refillRefusedTap()
                }
                onRejected: refillDialog.close()
            }
        }

        // the last duration, wholly selected, takes the keys
        onOpened: {
            dauerTextfieldID.forceActiveFocus()
            dauerTextfieldID.selectAll()
        }

        // OK sends only a whole time and then closes the dialog; Cancel sends nothing, nor
        // does the field losing focus.

        ColumnLayout {
            width: refillDialog.availableWidth > 0 ? refillDialog.availableWidth : 100
            spacing: 8

            Label {
                Layout.fillWidth: true
                text: Rules.T.refillFor
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.family: AppStyle.Schriftart
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter

                TextField {
                    id: dauerTextfieldID

                    Layout.preferredWidth: screen.width / 4
                    text: Rules.T.refillInitial
                    horizontalAlignment: TextInput.AlignRight
                    font.family: AppStyle.Schriftart
                    // Every key stays as typed; OK judges the whole entry (Rules.refillEntry).
                    // Return or Enter acts as OK.
                    onAccepted: screen.confirmRefill()
                    onTextChanged: screen.refillRefusal = ""
                }
                Label {
                    Layout.alignment: Qt.AlignBaseline
                    text: Rules.T.refillUnit
                    font.family: AppStyle.Schriftart
                }
            }
            Label {
                Layout.fillWidth: true
                text: Rules.T.refillStopHint
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.family: AppStyle.Schriftart
            }
            // Why OK sent nothing. Its room of three lines is kept, so that the dialog's
            // buttons stay where they are when the word comes or goes.
            Label {
                id: refusalLabel
                Layout.fillWidth: true
                Layout.preferredHeight: 3 * refusalMetrics.height
                text: screen.refillRefusal
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                font.family: AppStyle.Schriftart
                FontMetrics {
                    id: refusalMetrics
                    font: refusalLabel.font
                }
            }
        }
    }
}
