import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "../shell"
import "AlarmSettingsRules.js" as Rules
import "../shell/CommandIds.js" as CommandIds
import "../shell/AnswerRules.js" as Answers

// Whom the opened device alarms: three e-mail addresses and six push receivers, read
// from the controller's record of the device when the screen opens, each written or
// deleted with a button of its own, and the device's test mail and test push message.
// An address that is none, or longer than the device keeps, is refused with a notice
// and not sent. Every write turns the shell's busy state on; it ends on the device's
// acceptance (a test says that it was accepted), on the controller's or the device's
// refusal, on a command dropped because the device did not answer, on the device's next
// status refresh, or, when the device has not confirmed by the time the shell's refresh
// timer runs out, with a notice. The device's refusal of its saved PIN is its answer: it
// ends the wait of a refresh at once and is said, then and once whenever it comes until
// the device sends its data again (the rule of both shells' alarm screens).
ShellScreen {
    id: screen
    objectName: "deviceAlarmWindow"
    screenName: "DeviceAlarmSettings.qml"

    // shell values this screen uses
    readonly property int areaHeight: mainWindow.stackViewHeight
    readonly property real barHeight: mainWindow.sharedToolBarHeight
    readonly property bool readOnly: mainWindow.readOnlyRequest
    readonly property bool busy: mainWindow.busyIndicationMainRunning
    readonly property string openedDevice: mainWindow.deviceName

    property alias email1Text: emailAddy1TextField.text
    property alias email2Text: emailAddy2TextField.text
    property alias email3Text: emailAddy3TextField.text
    property alias mobile1Text: mobileName1TextField.text
    property alias mobile2Text: mobileName2TextField.text
    property alias mobile3Text: mobileName3TextField.text
    property alias mobile4Text: mobileName4TextField.text
    property alias mobile5Text: mobileName5TextField.text
    property alias mobile6Text: mobileName6TextField.text

    // the notice shown, for the tests
    readonly property alias notice: noticePopup

    readonly property int mobileShown: Rules.mobileOnlyShown(AppStyle.isMobileApp) ? 1 : 0

    width: mainWindow.width
    height: mainWindow.height

    // A write of recipient `index` (1 to 9) with `text`; busy until the device confirms.
    function write(index, text) {
        priv.writtenRow = index
        priv.writePending = true
        mainWindow.setBusyIndicationMainRunning(true)
        mainWindow.commandFates.give(screen, "write", function() { orvaneLib.on_WriteMailMobil_clicked(index, text) })
    }

    function deleteRow(recipient) {
        recipient.text = ""
        write(recipient.row.index, "")
    }

    function saveRow(recipient) {
        recipient.field.selectAll()
        var refusal = Rules.saveRefusal(recipient.row, recipient.text)
        if (refusal !== "") {
            showNotice(refusal, recipient.row.maxLength)
            return
        }
        write(recipient.row.index, Rules.saveText(recipient.row.kind, recipient.text, AppStyle.isNotApple))
    }

    function sendMobileName() { saveRow(mobileName1TextField) }
    function sendMobile2Name() { saveRow(mobileName2TextField) }
    function sendMobile3Name() { saveRow(mobileName3TextField) }
    function sendMobile4Name() { saveRow(mobileName4TextField) }
    function sendMobile5Name() { saveRow(mobileName5TextField) }
    function sendMobile6Name() { saveRow(mobileName6TextField) }

    function testMail() {
        priv.testPending = true
        priv.writePending = true
        mainWindow.setBusyIndicationMainRunning(true)
        mainWindow.commandFates.give(screen, "test", function() { orvaneLib.on_TestMail_pushButton_clicked() })
    }

    function testMobile() {
        priv.testPending = true
        priv.writePending = true
        mainWindow.setBusyIndicationMainRunning(true)
        mainWindow.commandFates.give(screen, "test", function() { orvaneLib.on_TestMobile_pushButton_clicked() })
    }

    // `limit`: the longest address, for the notice of one that is too long. A line that
    // comes while the notice is shown is added below (AlarmNotice).
    function showNotice(what, limit) {
        noticePopup.show(AppStyle.text(AppStyle[Rules.refusalKey(what)]).replace("%1", String(limit)))
    }

    // The write or test waiting for the device did not go through (said here: the shell
    // says nothing more of it).
    function writeFailed(what) {
        mainWindow.commandFates.letGo(screen)
        var wrote = priv.writePending && !priv.testPending
        priv.writePending = false
        priv.testPending = false
        mainWindow.setBusyIndicationMainRunning(false)
        showNotice(what)
        // the row written shows again what the device holds (the controller keeps it)
        if (wrote)
            restoreRow(priv.writtenRow)
    }

    // Row `index` (1 to 9) as the controller holds it; the other rows keep what they show.
    function restoreRow(index) {
        priv.restoring = index
        orvaneLib.updateDeviceAlarmSettings(mainWindow.deviceName)
        priv.restoring = 0
    }

    // The fate of a write or test of this screen while it is shown (the shell's keeper
    // hands over the screen's own commands; once it was left, the shell says them): the
    // wait ends, a test the device took is said, any other fate is said.
    function takeFate(fate, command) {
        var code = CommandIds.refusalCode(fate)
        if (code !== "") {
            if (priv.writePending)
                writeFailed(code)
            return
        }
        var tested = priv.testPending && priv.writePending
        priv.writePending = false
        priv.testPending = false
        mainWindow.setBusyIndicationMainRunning(false)
        if (tested)
            showNotice("testSent")
    }

    // The opened device refused its saved PIN (at a read or a command) or the read, or
    // left the read unanswered (`answer`): a refresh waits no longer, and it is said by
    // the alarm screen's rule. A write still waiting ends on its own fate.
    function answerCame(answer) {
        var what = Rules.answerNotice(answer, priv.refreshPending, priv.pinSaid)
        if (priv.refreshPending) {
            priv.refreshPending = false
            priv.refreshPendingBefore = false
            if (!priv.writePending)
                mainWindow.setBusyIndicationMainRunning(false)
        }
        if (what === "")
            return
        priv.pinSaid = true
        showNotice(what)
    }

    Component.onCompleted: {
        // announced (shown-screen value, controller window, tool-bar items) by ShellScreen
        orvaneLib.checkFirebaseIdAlarmWindow()
        orvaneLib.updateDeviceAlarmSettings(mainWindow.deviceName)
    }

    QtObject {
        id: priv
        // a write or test sent and not yet confirmed
        property bool writePending: false
        // the recipient row (1 to 9) written last, and the row being put back (0: all)
        property int writtenRow: 0
        property int restoring: 0
        // of them a test mail or test push message
        property bool testPending: false
        // a state read of the shell's refresh rule not yet answered by a status
        // refresh, now and before the latest refresh
        property bool refreshPending: false
        property bool refreshPendingBefore: false
        // the device's refusal (its PIN or the read) or its silence was said since it
        // last sent its data
        property bool pinSaid: false
    }

    // The shell's refresh rule (its button or its timer) asks for the device's state.
    Connections {
        target: mainWindow
        enabled: screen.live

        function onRefreshButtonClickedSignal() {
            priv.refreshPendingBefore = priv.refreshPending
            priv.refreshPending = true
        }
    }

    Connections {
        target: orvaneLib
        enabled: screen.live

        function onUpdateDeviceAlarmSettingsMailsSignal(emailAddy1, emailAddy2, emailAddy3) {
            var r = priv.restoring
            if (Rules.takesRow(r, 1)) screen.email1Text = emailAddy1
            if (Rules.takesRow(r, 2)) screen.email2Text = emailAddy2
            if (Rules.takesRow(r, 3)) screen.email3Text = emailAddy3
        }
        function onUpdateDeviceAlarmSettingsMobileSignal(mobileName1, mobileName2, mobileName3,
                                                         mobileName4, mobileName5, mobileName6) {
            var r = priv.restoring
            if (Rules.takesRow(r, 4)) screen.mobile1Text = mobileName1
            if (Rules.takesRow(r, 5)) screen.mobile2Text = mobileName2
            if (Rules.takesRow(r, 6)) screen.mobile3Text = mobileName3
            if (Rules.takesRow(r, 7)) screen.mobile4Text = mobileName4
            if (Rules.takesRow(r, 8)) screen.mobile5Text = mobileName5
            if (Rules.takesRow(r, 9)) screen.mobile6Text = mobileName6
        }
        function onInputRefused(field, reason) {
            if (Rules.concernsScreen(field))
                screen.writeFailed("refused")
        }
        // the last signal of the device's status refresh (the shell's refresh rule
        // asks for it): the buttons come back unless a write still waits
        function onRefreshHistoryList() {
            priv.refreshPending = false
            priv.refreshPendingBefore = false
            priv.pinSaid = false
            if (!priv.writePending)
                mainWindow.setBusyIndicationMainRunning(false)
        }
        // the shell's refresh timer ran out (the shell has already run its refresh
        // rule): a write the device has not confirmed by now, or a state read of the
        // previous refresh still unanswered, is reported and the buttons come back
        function onEmit_refreshButtonClickSignal() {
            var what = Rules.timeoutNotice(priv.writePending, priv.refreshPendingBefore)
            if (what === "")
                return
            priv.refreshPending = false
            priv.refreshPendingBefore = false
            screen.writeFailed(what)
        }
    }

    // the opened device's last answer: each refusal of its saved PIN or of the read, and
    // a read left unanswered, ends the wait and is said (opened while one stands, the
    // screen shows what the controller holds: said at once); any other answer ends what
    // was said
    AnswerWatch {
        live: screen.live
        onStands: function (answer) { screen.answerCame(answer) }
        onWaitEnded: function (answer) { screen.answerCame(answer) }
        onAnswered: function (answer) {
            if (Answers.pinTaken(answer))
                priv.pinSaid = false
        }
    }

    Rectangle {
        id: deviceAlarmWindow
        anchors.fill: parent
        color: "black"

        StackView {
            id: stackView2
            anchors.fill: parent
            initialItem: content
        }
    }

    TextMetrics {
        id: labelMetrics
        font.family: AppStyle.Schriftart
        font.pixelSize: priv2.labelPixelSize
        text: "Mobile 6"
    }

    QtObject {
        id: priv2
        readonly property real gridHeight: Math.max(0, screen.areaHeight - screen.barHeight)
        readonly property int labelPixelSize: Math.max(1, Math.floor(gridHeight * 0.05))
    }

    Item {
        id: content
        visible: false
        width: stackView2.width
        height: screen.areaHeight

        Rectangle {
            id: upper
            width: parent.width
            height: priv2.gridHeight
            color: "black"

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: AppStyle.buttonBorderWidth
                spacing: 5

                AlarmRecipientRow {
                    id: emailAddy1TextField
                    row: Rules.rows[0]
                    saveShown: 1
                    readOnly: screen.readOnly
                    busy: screen.busy
                    labelWidth: labelMetrics.advanceWidth + 4
                    labelPixelSize: priv2.labelPixelSize
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    onDeleteClicked: screen.deleteRow(emailAddy1TextField)
                    onSaveClicked: screen.saveRow(emailAddy1TextField)
                    onKeyRefused: screen.showNotice("key")
                }
                AlarmRecipientRow {
                    id: emailAddy2TextField
                    row: Rules.rows[1]
                    saveShown: 1
                    readOnly: screen.readOnly
                    busy: screen.busy
                    labelWidth: labelMetrics.advanceWidth + 4
                    labelPixelSize: priv2.labelPixelSize
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    onDeleteClicked: screen.deleteRow(emailAddy2TextField)
                    onSaveClicked: screen.saveRow(emailAddy2TextField)
                    onKeyRefused: screen.showNotice("key")
                }
                AlarmRecipientRow {
                    id: emailAddy3TextField
                    row: Rules.rows[2]
                    saveShown: 1
                    readOnly: screen.readOnly
                    busy: screen.busy
                    labelWidth: labelMetrics.advanceWidth + 4
                    labelPixelSize: priv2.labelPixelSize
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    onDeleteClicked: screen.deleteRow(emailAddy3TextField)
                    onSaveClicked: screen.saveRow(emailAddy3TextField)
                    onKeyRefused: screen.showNotice("key")
                }
                AlarmRecipientRow {
                    id: mobileName1TextField
                    row: Rules.rows[3]
                    saveShown: screen.mobileShown
                    readOnly: screen.readOnly
                    busy: screen.busy
                    labelWidth: labelMetrics.advanceWidth + 4
                    labelPixelSize: priv2.labelPixelSize
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    onDeleteClicked: screen.deleteRow(mobileName1TextField)
                    onSaveClicked: screen.sendMobileName()
                    onKeyRefused: screen.showNotice("key")
                }
                AlarmRecipientRow {
                    id: mobileName2TextField
                    row: Rules.rows[4]
                    saveShown: screen.mobileShown
                    readOnly: screen.readOnly
                    busy: screen.busy
                    labelWidth: labelMetrics.advanceWidth + 4
                    labelPixelSize: priv2.labelPixelSize
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    onDeleteClicked: screen.deleteRow(mobileName2TextField)
                    onSaveClicked: screen.sendMobile2Name()
                    onKeyRefused: screen.showNotice("key")
                }
                AlarmRecipientRow {
                    id: mobileName3TextField
                    row: Rules.rows[5]
                    saveShown: screen.mobileShown
                    readOnly: screen.readOnly
                    busy: screen.busy
                    labelWidth: labelMetrics.advanceWidth + 4
                    labelPixelSize: priv2.labelPixelSize
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    onDeleteClicked: screen.deleteRow(mobileName3TextField)
                    onSaveClicked: screen.sendMobile3Name()
                    onKeyRefused: screen.showNotice("key")
                }
                AlarmRecipientRow {
                    id: mobileName4TextField
                    row: Rules.rows[6]
                    saveShown: screen.mobileShown
                    readOnly: screen.readOnly
                    busy: screen.busy
                    labelWidth: labelMetrics.advanceWidth + 4
                    labelPixelSize: priv2.labelPixelSize
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    onDeleteClicked: screen.deleteRow(mobileName4TextField)
                    onSaveClicked: screen.sendMobile4Name()
                    onKeyRefused: screen.showNotice("key")
                }
                AlarmRecipientRow {
                    id: mobileName5TextField
                    row: Rules.rows[7]
                    saveShown: screen.mobileShown
                    readOnly: screen.readOnly
                    busy: screen.busy
                    labelWidth: labelMetrics.advanceWidth + 4
                    labelPixelSize: priv2.labelPixelSize
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    onDeleteClicked: screen.deleteRow(mobileName5TextField)
                    onSaveClicked: screen.sendMobile5Name()
                    onKeyRefused: screen.showNotice("key")
                }
                AlarmRecipientRow {
                    id: mobileName6TextField
                    row: Rules.rows[8]
                    saveShown: screen.mobileShown
                    readOnly: screen.readOnly
                    busy: screen.busy
                    labelWidth: labelMetrics.advanceWidth + 4
                    labelPixelSize: priv2.labelPixelSize
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    onDeleteClicked: screen.deleteRow(mobileName6TextField)
                    onSaveClicked: screen.sendMobile6Name()
                    onKeyRefused: screen.showNotice("key")
                }
            }
        }

        Rectangle {
            id: bottomBar
            y: parent.height - height
            width: parent.width
            height: screen.barHeight
            color: "black"
            border.color: "black"
            border.width: AppStyle.buttonBorderWidth

            RowLayout {
                anchors.fill: parent
                anchors.margins: AppStyle.buttonBorderRadius / 2
                spacing: AppStyle.buttonBorderRadius

                AlarmButton {
                    objectName: "testMailButton"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    text: Rules.testMailLabel
                    readOnly: screen.readOnly
                    busy: screen.busy
                    onClicked: screen.testMail()
                }
                AlarmButton {
                    objectName: "testMobileButton"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    text: Rules.testMobileLabel
                    shown: screen.mobileShown
                    readOnly: screen.readOnly
                    busy: screen.busy
                    onClicked: screen.testMobile()
                }
            }
        }
    }

    // A notice of the screen: covers the content area and closes with its own button.
    AlarmNotice {
        id: noticePopup
        width: screen.width
        height: screen.areaHeight
        textPixelSize: Math.max(1, Math.floor(mainWindow.mainWindowHeight / 30))
        okHeight: screen.barHeight * 0.8
    }
}
