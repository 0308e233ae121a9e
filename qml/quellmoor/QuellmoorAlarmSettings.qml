import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle
import "../settings"
import "../shell"
import "QuellmoorAlarmRules.js" as Rules
import "QuellmoorShellRules.js" as ShellRules
import "../controls"

// Whom the opened filter alarms: three e-mail addresses and one push receiver, each
// written or deleted with a button of its own, and the device's test mail and test
// push message. The fields show the controller's record of the device and are filled
// again at every push of the device's data. Each press of a button queues one command;
// until the opened device has said that it is a drum filter, the buttons and fields are
// shut and the logo band says why (nothing is sent to it), and a command queued before
// the device said it is something else is dropped unsent, the notice naming it and why.
// What became of a command the device did not take (refused, also
// for the saved PIN, dropped, sent without an answer) is said in a notice that names the
// command, as the shell's keeper of the commands hands it over; an address that is none
// or longer than the device keeps is said too (nothing is sent); a character a field
// does not take is refused quietly, and the field says why below its text. A filter that
// refuses its saved PIN is said so when the screen opens, when that becomes known and,
// at once, when a refresh's read is refused for it (an answer: the wait ends). The
// notice says every line it is given: one that comes while it is shown is added below
// (AlarmNotice, NoticeLines), and the general PIN line is left out where a command's
// line says it already.
ShellScreen {
    id: screen
    objectName: "quellmoorAlarmWindow"
    screenName: "QuellmoorAlarmSettings.qml"

    // shell values this screen uses
    readonly property string openedDevice: mainWindow.deviceName
    readonly property var commandFates: mainWindow.commandFates
    readonly property bool pinRefused: mainWindow.openedPinRefused
    readonly property string readFault: mainWindow.openedReadFault
    readonly property int openedType: mainWindow.deviceTypeEnum

    // Nothing goes to a device until it has said that it is a drum filter: the buttons
    // are shut and the logo band says why; it says the PIN while the filter refuses it.
    readonly property bool writesAllowed: ShellRules.actionsAllowed(screen.openedType)
    readonly property string writesNotice: ShellRules.alarmBandText(screen.openedType, screen.openedDevice,
                                                                    screen.pinRefused)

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

    // `send` queues the screen's command `command` (a name of Rules.commandName): the
    // shell keeps their ids as the screen's (CommandFates), and says their fates once the
    // screen was left.
    function commandGiven(command, send) {
        if (!screen.writesAllowed)
            return
        priv.droppedFor = ""
        screen.commandFates.give(screen, command, send)
    }

    // What became of a command of this screen, while it is shown (from CommandFates).
    function takeFate(fate, command) {
        var line = fate.fate === "notSent" && priv.droppedFor !== ""
                ? Rules.notAFilterLine(command, priv.droppedFor, AppStyle.language)
                : Rules.fateLine(fate.fate, fate.cause, screen.pinRefused, command, AppStyle.language)
        if (line !== "")
            screen.showText(line)
        // a recipient the filter did not take shows again what it holds
        if (Rules.putsRowsBack(fate.fate, command))
            screen.reload()
    }

    function write(row, text) {
        commandGiven(Rules.rowCommand(row), function() { orvaneLib.on_WriteMailMobil_clicked(row.index, text) })
    }

    function saveRow(recipient) {
        if (!screen.writesAllowed)
            return
        recipient.field.selectAll()
        var refusal = Rules.saveRefusal(recipient.row, recipient.text)
        if (refusal !== "") {
            showNotice(refusal, Rules.addressLimit(recipient.row))
            return
        }
        // the text goes out as it is: a character refused on the way is past
        recipient.refusedWhy = ""
        write(recipient.row, Rules.saveText(recipient.row, recipient.text, AppStyle.isNotApple))
    }

    function deleteRow(recipient) {
        if (!screen.writesAllowed)
            return
        recipient.text = ""
        write(recipient.row, "")
    }

    function sendMobileName() { saveRow(mobileName1TextField) }

    function testMail() {
        commandGiven("testMail", function() { orvaneLib.on_TestMail_pushButton_clicked() })
    }

    function testMobile() {
        commandGiven("testMobile", function() { orvaneLib.on_TestMobile_pushButton_clicked() })
    }

    // `what` a notice of Rules.noticeText; `limit`: the longest address, for the notice
    // of one that is too long
    function showNotice(what, limit) {
        showText(Rules.noticeText(what, AppStyle.language, limit))
    }

    function showText(text) {
        noticePopup.show(text)
    }

    // The read after the shell's refresh ended: what it brought, said when it brought no
    // data (the fields keep what they show).
    // What was known at the job's end counts (priv.ended): the next job may have begun
    // since, and the shell's word on the PIN turns off while it asks the filter.
    function readEnded() {
        var ended = priv.ended
        var what = Rules.readEnd(priv.waiting, ended.jobSeen, ended.answered, priv.readRefused,
                                 ended.pinRefused || screen.pinRefused)
        if (what === "")
            return
        priv.waiting = false
        priv.jobSeen = false
        priv.readRefused = false
        mainWindow.setBusyIndicationMainRunning(false)
        if (what === "pinRefused")
            screen.sayPinRefused()
        else
            screen.showNotice(what)
    }

    Component.onCompleted: {
        // announced (shown-screen value, the controller's window) by ShellScreen
        orvaneLib.checkFirebaseIdAlarmWindow()
        reload()
        // the fields stay empty while the filter refuses its saved PIN: the screen says why
        if (screen.pinRefused)
            screen.sayPinRefused()
        // so does the filter's last read that it refused or left unanswered
        var opening = Rules.openingNotice(screen.pinRefused, screen.readFault)
        if (opening !== "")
            screen.showNotice(opening)
    }
    // The opened device said that it is no drum filter while commands of this screen
    // wait in the queue: they are dropped before they go out, and each one's fate says so.
    onWritesAllowedChanged: {
        if (screen.writesAllowed || !screen.commandFates.waitingAny(screen))
            return
        priv.droppedFor = screen.openedDevice
        screen.commandFates.dropOwn(screen)
    }
    // the filter's refusal of its saved PIN came while the screen is shown (the
    // controller's word on it blinks at every read of the filter): the filter's answer,
    // which ends the wait after a refresh and is said then, else once until the filter
    // takes its PIN (the shell ends its busy state)
    onPinRefusedChanged: {
        if (!screen.live)
            return
        var what = Rules.pinRefusalSaid(screen.pinRefused, priv.waiting, priv.pinSaid)
        if (screen.pinRefused) {
            priv.waiting = false
            priv.jobSeen = false
            priv.readRefused = false
        }
        if (what !== "")
            screen.sayPinRefused()
    }

    function sayPinRefused() {
        priv.pinSaid = true
        screen.showNotice("pinRefused")
    }

    QtObject {
        id: priv
        // the shell's refresh asked for the device's data; a socket job began since,
        // and whether the data came
        property bool waiting: false
        property bool jobSeen: false
        property bool answered: false
        // what was known when the last job ended: a job began since the refresh and
        // whether the data came, and the filter's refusal of its PIN
        property var ended: ({ jobSeen: false, answered: false, pinRefused: false })
        // the general PIN line was said since the filter last sent its data
        property bool pinSaid: false
        // the filter refused that read (the shell says so)
        property bool readRefused: false
        // the name of the device whose saying that it is no filter dropped this screen's
        // queued commands ("" none since the user's last command)
        property string droppedFor: ""
    }

    Connections {
        target: mainWindow
        enabled: screen.live

        function onRefreshButtonClickedSignal() {
            priv.waiting = true
            priv.jobSeen = false
        }
        function onOpenedReadRefused() {
            if (priv.waiting)
                priv.readRefused = true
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
            priv.pinSaid = false
            priv.waiting = false
            mainWindow.setBusyIndicationMainRunning(false)
            screen.reload()
        }
        // The controller refused a text before anything was queued (no command's fate).
        function onInputRefused(field, reason) {
            if (!Rules.concernsScreen(field))
                return
            screen.showNotice("refused")
        }
        function onStartReadingSignal() {
            if (!priv.waiting)
                return
            priv.jobSeen = true
            priv.answered = false
            priv.readRefused = false
        }
        // The job ended: when the device's data did not come after the shell's refresh,
        // the shell's busy state ends and the screen says why, once the shell has told
        // whether the filter refused the read (it does so on the turn of the refusal).
        function onQmlWorkerDisconnectedSignal() {
            priv.ended = { jobSeen: priv.jobSeen, answered: priv.answered, pinRefused: screen.pinRefused }
            Qt.callLater(screen.readEnded) // qmllint disable type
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
                    enabled: screen.writesAllowed
                    text: Rules.testMailLabel
                    onClicked: screen.testMail()
                }
                TestButton {
                    objectName: "testMobileButton"
                    enabled: screen.writesAllowed
                    text: Rules.testMobileLabel
                    onClicked: screen.testMobile()
                }
            }
        }
    }

    // the height of a line that says why a character was not taken
    FontMetrics {
        id: noteMetrics
        font.family: AppStyle.Schriftart
        font.pixelSize: layout.notePixelSize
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
            visible: screen.writesNotice === ""
            source: AppStyle.LogoPfad
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
        }
        // in the logo's place: why the buttons are shut, or the refused PIN
        Text {
            objectName: "writesNotice"
            anchors.fill: parent
            anchors.margins: 4
            visible: text !== ""
            text: screen.writesNotice
            color: "#FF6060"
            font.family: AppStyle.Schriftart
            font.bold: true
            font.pixelSize: layout.pixelSize
            fontSizeMode: Text.Fit
            minimumPixelSize: 8
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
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
                readOnly: !screen.writesAllowed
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
                    if (!field.readOnly
                            && Rules.refusesKey(recipient.row, field.text, field.selectionStart, field.selectionEnd, event.text))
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
                readOnly: !screen.writesAllowed
                onClicked: recipient.saveClicked()
            }
            AlarmButton {
                objectName: "delete" + recipient.row.index
                Layout.fillHeight: true
                Layout.preferredWidth: layout.buttonWidth
                Layout.minimumWidth: layout.buttonWidth
                icon: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Muelleimer.png"
                shown: recipient.row.shown ? 1 : 0
                readOnly: !screen.writesAllowed
                onClicked: screen.deleteRow(recipient)
            }
        }

        // why a character was not taken, once, until the field is left: in a room of its
        // own, a line high whether it says something or not, so that the field and the
        // buttons above keep their place when it comes or goes
        Item {
            Layout.fillWidth: true
            Layout.minimumHeight: noteMetrics.height
            Layout.preferredHeight: noteMetrics.height
            Layout.maximumHeight: noteMetrics.height

            Text {
                id: why
                objectName: "why" + recipient.row.index
                anchors.fill: parent
                visible: recipient.refusedWhy !== ""
                text: recipient.refusedWhy
                color: "#FF6060"
                font.family: AppStyle.Schriftart
                font.pixelSize: layout.notePixelSize
                // a longer text is made smaller to fit the room
                fontSizeMode: Text.Fit
                minimumPixelSize: 6
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
            }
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
        // shut: pale, and its tap area takes no tap
        opacity: enabled ? 1 : 0.4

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
