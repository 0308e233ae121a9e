import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle
import "../settings"
import "../shell"
import "QuellmoorAlarmRules.js" as Rules
import "../controls"

// Whom the opened filter alarms: three e-mail addresses and one push receiver, each
// written or deleted with a button of its own, and the device's test mail and test
// push message. The fields show the controller's record of the device and are filled
// again at every push of the device's data. The buttons are always active: each press
// queues one command. A command the controller or the device refuses, or one dropped
// because the device did not answer, is reported in a notice, and so is an address that
// is none or longer than the device keeps (nothing is sent); a character a field does
// not take is refused quietly, and the field says why below its text.
ShellScreen {
    id: screen
    objectName: "quellmoorAlarmWindow"
    screenName: "QuellmoorAlarmSettings.qml"

    // shell values this screen uses
    readonly property string openedDevice: mainWindow.deviceName
    readonly property var commandFates: mainWindow.commandFates

    property alias email1Text: emailAddy1TextField.text
    property alias email2Text: emailAddy2TextField.text
    property alias email3Text: emailAddy3TextField.text
    property alias mobile1Text: mobileName1TextField.text
    property alias mobile2Text: mobileName2TextField.text

    // the notice shown, for the tests
    readonly property alias notice: noticePopup

    function reload() {
        orvaneLib.updateDeviceAlarmSettings(openedDevice)
    }

    // `send` queues commands of this screen: the shell keeps their ids as the screen's
    // (CommandFates), and says their fates once the screen was left.
    function commandGiven(send) {
        screen.commandFates.give(screen, "command", send)
    }

    // What became of a command of this screen, while it is shown (from CommandFates).
    function takeFate(fate, command) {
        var what = Rules.fateNotice(fate.fate)
        if (what !== "")
            screen.showNotice(what)
    }

    function write(index, text) {
        commandGiven(function() { orvaneLib.on_WriteMailMobil_clicked(index, text) })
    }

    function saveRow(recipient) {
        recipient.field.selectAll()
        var refusal = Rules.saveRefusal(recipient.row, recipient.text)
        if (refusal !== "") {
            showNotice(refusal, Rules.addressLimit(recipient.row))
            return
        }
        // the text goes out as it is: a character refused on the way is past
        recipient.refusedWhy = ""
        write(recipient.row.index, Rules.saveText(recipient.row, recipient.text, AppStyle.isNotApple))
    }

    function deleteRow(recipient) {
        recipient.text = ""
        write(recipient.row.index, "")
    }

    function sendMobileName() { saveRow(mobileName1TextField) }

    function testMail() {
        commandGiven(function() { orvaneLib.on_TestMail_pushButton_clicked() })
    }

    function testMobile() {
        commandGiven(function() { orvaneLib.on_TestMobile_pushButton_clicked() })
    }

    // `limit`: the longest address, for the notice of one that is too long
    function showNotice(what, limit) {
        noticePopup.message = AppStyle.text(AppStyle[Rules.noticeKey(what)]).replace("%1", String(limit))
        noticePopup.open()
    }

    Component.onCompleted: {
        // announced (shown-screen value, the controller's window) by ShellScreen
        orvaneLib.checkFirebaseIdAlarmWindow()
        reload()
    }

    QtObject {
        id: priv
        // the shell's refresh asked for the device's data; a socket job began since,
        // and whether the data came
        property bool waiting: false
        property bool jobSeen: false
        property bool answered: false
        // refusals ("$ER$") during that job that were no write's: the read's
        property int readRefusals: 0
    }

    Connections {
        target: mainWindow
        enabled: screen.live

        function onRefreshButtonClickedSignal() {
            priv.waiting = true
            priv.jobSeen = false
        }
    }

    Connections {
        target: orvaneLib
        enabled: screen.live

        function onUpdateDeviceAlarmSettingsMailsSignal(emailAddy1, emailAddy2, emailAddy3) {
            screen.email1Text = emailAddy1
            screen.email2Text = emailAddy2
            screen.email3Text = emailAddy3
        }
        function onUpdateDeviceAlarmSettingsMobileSignal(mobileName1, mobileName2, mobileName3,
                                                         mobileName4, mobileName5, mobileName6) {
            screen.mobile1Text = mobileName1
            screen.mobile2Text = mobileName2
        }
        function onRefreshDeviceInfoEinzelnStatus_1(serial, fw, type, status1, status2) {
            priv.answered = true
            priv.waiting = false
            mainWindow.setBusyIndicationMainRunning(false)
            screen.reload()
        }
        function onOkReceived() {
            mainWindow.setBusyIndicationMainRunning(false)
        }
        function onInputRefused(field, reason) {
            if (!Rules.concernsScreen(field))
                return
            screen.showNotice("refused")
        }
        // A refusal while the job of the refresh runs is the read's, unless a write's
        // fate says at once that it was that write's.
        function onCommandRefused() {
            if (priv.waiting && priv.jobSeen)
                priv.readRefusals += 1
        }
        function onCommandFate(fate) {
            if (fate.fate === "refused" && priv.readRefusals > 0)
                priv.readRefusals -= 1
        }
        function onStartReadingSignal() {
            if (!priv.waiting)
                return
            priv.jobSeen = true
            priv.answered = false
            priv.readRefusals = 0
        }
        // The device's data did not come after the shell's refresh: the shell's busy
        // state ends and the screen says why, a refusal as a refusal (the fields keep
        // what they show).
        function onQmlWorkerDisconnectedSignal() {
            var what = Rules.readEnd(priv.waiting, priv.jobSeen, priv.answered, priv.readRefusals)
            if (what === "")
                return
            priv.waiting = false
            priv.jobSeen = false
            priv.readRefusals = 0
            mainWindow.setBusyIndicationMainRunning(false)
            screen.showNotice(what)
        }
    }

    QtObject {
        id: layout
        readonly property int bandHeight: Rules.logoBandHeight(screen.height)
        readonly property int pixelSize: Rules.textPixelSize(screen.height)
        readonly property int notePixelSize: Rules.notePixelSize(screen.height)
        // save and delete: a fifth of the grid's width each
        readonly property real buttonWidth: Math.max(0, (screen.width - 20) / 5)
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Rectangle {
        id: content
        width: parent.width
        height: Math.max(0, screen.height - layout.bandHeight)
        color: "black"

        ColumnLayout {
            id: grid
            anchors.fill: parent
            anchors.margins: 10
            spacing: 5

            RecipientRow { id: emailAddy1TextField; row: Rules.rows[0]; onSaveClicked: screen.saveRow(emailAddy1TextField) }
            RecipientRow { id: emailAddy2TextField; row: Rules.rows[1]; onSaveClicked: screen.saveRow(emailAddy2TextField) }
            RecipientRow { id: emailAddy3TextField; row: Rules.rows[2]; onSaveClicked: screen.saveRow(emailAddy3TextField) }
            RecipientRow { id: mobileName1TextField; row: Rules.rows[3]; onSaveClicked: screen.sendMobileName() }
            RecipientRow { id: mobileName2TextField; row: Rules.rows[4] }

            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 1
                spacing: 5

                TestButton {
                    objectName: "testMailButton"
                    text: Rules.testMailLabel
                    onClicked: screen.testMail()
                }
                TestButton {
                    objectName: "testMobileButton"
                    text: Rules.testMobileLabel
                    onClicked: screen.testMobile()
                }
            }
        }
    }

    TextMetrics {
        id: labelMetrics
        font.family: AppStyle.Schriftart
        font.pixelSize: layout.pixelSize
        text: Rules.longestLabel()
    }

    Rectangle {
        id: logoBand
        objectName: "logoBand"
        x: 10
        y: screen.height - layout.bandHeight + 10
        width: screen.width - 20
        height: Math.max(0, layout.bandHeight - 20)
        color: AppStyle.LogoBackground
        border.color: AppStyle.LogoBackground
        border.width: AppStyle.buttonBorderWidth
        radius: AppStyle.buttonBorderRadius

        Image {
            anchors.fill: parent
            anchors.margins: 2
            source: AppStyle.LogoPfad
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
        }
    }

    // A notice of the screen: covers it and closes with its own button.
    AlarmNotice {
        id: noticePopup
        width: screen.width
        height: screen.height
        textPixelSize: layout.pixelSize
        okHeight: layout.bandHeight
    }

    // One recipient: label, field, save and delete button, and below them, after a
    // refused character, the line that says why. A row that is not shown keeps its
    // place and takes no input.
    component RecipientRow: ColumnLayout {
        id: recipient

        property var row: Rules.rows[0]
        property alias text: field.text
        property alias field: field
        // why the last refused character was not taken ("" none)
        property string refusedWhy: ""

        signal saveClicked()

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 1
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 5
            opacity: recipient.row.shown ? 1 : 0
            enabled: recipient.row.shown

            Text {
                id: label
                objectName: "label" + recipient.row.index
                Layout.fillHeight: true
                Layout.preferredWidth: labelMetrics.advanceWidth + 4
                text: recipient.row.label
                color: AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.pixelSize: layout.pixelSize
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            // the screen's text size whatever the length: a long text scrolls inside the field
            TextField {
                id: field
                objectName: "field" + recipient.row.index
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 0
                Layout.minimumWidth: 0
                clip: true
                color: "black"
                font.family: AppStyle.Schriftart
                font.pixelSize: layout.pixelSize
                selectByMouse: true
                verticalAlignment: TextInput.AlignVCenter
                maximumLength: Rules.fieldMaximumLength
                placeholderText: ""
                inputMethodHints: recipient.row.kind === "email" ? Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                                                                 : Qt.ImhNone
                validator: RegularExpressionValidator {
                    regularExpression: new RegExp(Rules.validatorPattern(recipient.row))
                }
                background: Rectangle {
                    color: AppStyle.buttonColor
                    radius: 5
                    border.color: "black"
                    border.width: AppStyle.buttonBorderWidth
                }
                // the empty field's hint, wrapped and made smaller to fit the field
                Text {
                    objectName: "hint" + recipient.row.index
                    anchors.fill: parent
                    anchors.leftMargin: field.leftPadding
                    anchors.rightMargin: field.rightPadding
                    anchors.topMargin: 2
                    anchors.bottomMargin: 2
                    visible: field.text === "" && field.preeditText === ""
                    text: recipient.row.hintKey === "" ? "" : AppStyle.text(AppStyle[recipient.row.hintKey])
                    color: "#505050"
                    font.family: AppStyle.Schriftart
                    font.pixelSize: layout.pixelSize
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 8
                    wrapMode: Text.WordWrap
                    verticalAlignment: Text.AlignVCenter
                }
                Keys.onPressed: function (event) {
                    if (Rules.refusesKey(recipient.row, field.text, field.selectionStart, field.selectionEnd, event.text))
                        recipient.refusedWhy = AppStyle.text(AppStyle[Rules.noticeKey("key")])
                    event.accepted = false
                }
                // a field that is not being edited shows the start of its text
                onActiveFocusChanged: {
                    if (!activeFocus) {
                        recipient.refusedWhy = ""
                        cursorPosition = 0
                    }
                }
                onTextChanged: {
                    if (!activeFocus)
                        cursorPosition = 0
                }
            }
            AlarmButton {
                objectName: "save" + recipient.row.index
                Layout.fillHeight: true
                Layout.preferredWidth: layout.buttonWidth
                Layout.minimumWidth: layout.buttonWidth
                icon: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Plus.png"
                shown: recipient.row.shown ? 1 : 0
                onClicked: recipient.saveClicked()
            }
            AlarmButton {
                objectName: "delete" + recipient.row.index
                Layout.fillHeight: true
                Layout.preferredWidth: layout.buttonWidth
                Layout.minimumWidth: layout.buttonWidth
                icon: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Muelleimer.png"
                shown: recipient.row.shown ? 1 : 0
                onClicked: screen.deleteRow(recipient)
            }
        }

        // why a character was not taken, once, until the field is left
        Text {
            id: why
            objectName: "why" + recipient.row.index
            Layout.fillWidth: true
            visible: recipient.refusedWhy !== ""
            text: recipient.refusedWhy
            color: "#FF6060"
            font.family: AppStyle.Schriftart
            font.pixelSize: layout.notePixelSize
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignRight
        }
    }

    // A test button: filled, black while pressed, its text centred.
    component TestButton: Rectangle {
        id: testButton
        property string text: ""
        signal clicked()

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        radius: AppStyle.buttonBorderRadius
        color: tap.pressed ? "black" : AppStyle.buttonPressedColor
        border.color: AppStyle.buttonPressedColor
        border.width: AppStyle.buttonBorderWidth

        FitText {
            anchors.fill: parent
            anchors.margins: 2
            text: testButton.text
            font.pixelSize: layout.pixelSize
            minimumPixelSize: 6
        }
        MouseArea {
            id: tap
            anchors.fill: parent
            anchors.margins: -10
            onClicked: testButton.clicked()
        }
    }
}
