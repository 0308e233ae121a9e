import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "../shell/Screens.js" as Screens
import "../shell"
import "OutputRules.js" as Rules
import "../shell/RefusalTexts.js" as Refusals
import "../shell/AnswerRules.js" as Answers
import "../shell/CommandIds.js" as CommandIds
import "../shell/BackCodes.js" as BackCode
import "../shell/GlanceRules.js" as Glance
import "../controls"

// The output window: the settings list of the current output, its editors, switching the
// output on or off for a time and the hour-counter reset. The device's refusal of its
// saved PIN is its answer to a read: the wait ends on it, and the screen says the PIN
// below its rows until the device sends its data again.
ShellScreen {
    id: aktorInfoWindow
    screenName: "AktorInfoWindow.qml"

    // shell state this screen uses
    readonly property int fw: mainWindow.fw
    readonly property bool readOnly: mainWindow.readOnlyRequest
    readonly property int settings1: mainWindow.aktorsettings1
    readonly property string openedDevice: mainWindow.deviceName

    // the screen's busy flag; the timer table sets and clears it while it reads
    property bool busyIndicatorAktorState: true
    // sizes the timer table's edit popup reads
    readonly property real tumblerwidth: 0.05 * mainWindow.height
    readonly property real tumblerheight: 0.075 * mainWindow.height
    // the decoded texts, kept from one refresh to the next
    property var texts: Rules.initialTexts()
    // the sensor type the controller named for a sensor output (-1 none yet)
    property int sensorOutId: -1
    // why the last command of this screen did not go through, shown until the user
    // starts the next one: in the hour-counter question while it is open, else on the
    // failure line below the rows
    property string failure: ""

    readonly property alias stackView: stackView
    readonly property alias model: aktorInfoModel
    readonly property alias resetPopup: resetStundenPopup

    width: mainWindow.width
    height: mainWindow.height

    function refreshAktorInfoWindow() {
        if (priv.answerSaid)
            failure = ""
        priv.answerSaid = false
        busyIndicatorAktorState = false
        mainWindow.setBusyIndicationMainRunning(false)
        texts = Rules.decode(mainWindow, texts, AppStyle.language, sensorOutId)
        var rows = Rules.rows(mainWindow, texts, fw, mainWindow.deviceTypeEnum, AppStyle.language)
        var plan = Rules.rewritePlan(aktorInfoModel.count, rows.length)
        for (var i = 0; i < rows.length; ++i) {
            var r = rows[i]
            r.itemclickable = true
            if (i < plan.overwrite)
                aktorInfoModel.set(i, r)
            else
                aktorInfoModel.append(r)
        }
        if (plan.remove > 0)
            aktorInfoModel.remove(rows.length, plan.remove)
        returnRow.rowsIn()
        orvaneLib.startRefreshTimer(60000)
    }

    // A command of this screen (or of a screen on its stack) did not go through.
    function commandFailed(code) {
        mainWindow.commandFates.letGo(aktorInfoWindow)
        priv.answerSaid = false
        failure = Refusals.text(code)
        busyIndicatorAktorState = false
        mainWindow.setBusyIndicationMainRunning(false)
    }

    // "Ja" in the hour-counter question: the device resets this output's counter; its
    // acceptance closes the question, a refusal is said in it and it can be answered again.
    function resetHourCounter() {
        failure = ""
        // what the question said of the last reset was read: it is answered by asking again
        priv.questionFates = []
        mainWindow.commandFates.give(aktorInfoWindow, "resetHours", function() { orvaneLib.resetAktorStunden() })
        mainWindow.setBusyIndicationMainRunning(true)
    }

    // The fate of the hour-counter reset while the screen is shown (the shell's keeper
    // hands over the screen's own commands; once it was left, the shell says them): the
    // device took it, and the question closes, or the question says why not (the
    // failure line, when the question was closed before the fate came).
    function takeFate(fate, command) {
        var code = CommandIds.refusalCode(fate)
        if (code !== "") {
            commandFailed(code)
            if (priv.questionOpen)
                priv.questionFates = Glance.shownFrom(priv.questionFates, fate, command, Glance.now())
            else
                priv.shownFates = Glance.shownFrom(priv.shownFates, fate, command, Glance.now())
            return
        }
        if (mainWindow.popUpAktiv === BackCode.outputPopup)
            mainWindow.backButtonClicked()
    }

    function rowTapped(index) {
        failure = ""
        var a = Rules.tapAction(aktorInfoModel.get(index), readOnly)
        switch (a.action) {
        case "editor":
            mainWindow.popUpAktiv = BackCode.outputEditor
            returnRow.leave(index)
            mainWindow.radioButtonSetting = a.mode
            Screens.push(stackView, a.file, {}, StackView.Immediate)
            break
        case "timer":
            mainWindow.popUpAktiv = BackCode.outputEditor
            Screens.push(stackView, a.file, { "outputWindow": aktorInfoWindow }, StackView.Immediate)
            break
        case "feeder":
            orvaneLib.startRefreshTimer(100000)
            Screens.push(stackView, a.file, {}, StackView.Immediate)
            break
        case "reset":
            mainWindow.settingsButtonOpacity = 0
            mainWindow.infoButtonOpacity = 0
            mainWindow.refreshButtonOpacity = 0
            mainWindow.popUpAktiv = BackCode.outputPopup
            resetStundenPopup.open()
            break
        default:
            break
        }
    }

    function switchOn() {
        failure = ""
        mainWindow.popUpAktiv = BackCode.outputEditor
        mainWindow.radioButtonSetting = OrvaneEnums.RadioButtonSettingsEnum_ManuellEin
        Screens.push(stackView, "TimeEditorTumbler.qml", {}, StackView.Immediate)
    }

    function switchOff() {
        failure = ""
        mainWindow.popUpAktiv = BackCode.outputPopup
        mainWindow.pausenzeitPausierenPopup.open()
    }

    // The hour-counter question closed: what it said of the reset was said there. What
    // the user had no time to read in it the shell says, once, naming the output; the
    // failure line does not say it again.
    function questionClosed() {
        priv.questionOpen = false
        if (priv.questionFates.length === 0)
            return
        priv.questionFates = Glance.sayUnread(mainWindow.commandFates, aktorInfoWindow, priv.questionFates, Glance.now())
        failure = ""
    }

    // Left: the failures the user had no time to read here the shell says, once.
    onLiveChanged: {
        if (live)
            return
        priv.shownFates = Glance.sayUnread(mainWindow.commandFates, aktorInfoWindow,
                                           priv.shownFates.concat(priv.questionFates), Glance.now())
        priv.questionFates = []
    }

    QtObject {
        id: priv

        // the failures of this screen's commands it said on the failure line, and those
        // it said in the hour-counter question, each with when (GlanceRules.js)
        property var shownFates: []
        property var questionFates: []
        // the hour-counter question is open (from its opening until it begins to close)
        property bool questionOpen: false
        // the failure line says the device's last answer (its PIN or the read refused,
        // no answer)
        property bool answerSaid: false
    }

    // The device refused its saved PIN or the read, or left the read unanswered
    // (`answer`, OrvaneEnums.DeviceAnswer_*): the wait ends, the rows take taps again and
    // it is said. A command still waiting ends on its own fate.
    function answerCame(answer) {
        busyIndicatorAktorState = false
        mainWindow.setBusyIndicationMainRunning(false)
        for (var i = 0; i < aktorInfoModel.count; ++i)
            aktorInfoModel.setProperty(i, "itemclickable", true)
        sayAnswer(answer)
    }

    // The failure line says the device's answer (`answer`), unless it says what became of
    // a command.
    function sayAnswer(answer) {
        if (failure === "" || priv.answerSaid) {
            failure = Answers.text(answer)
            priv.answerSaid = true
        }
    }

    Component.onCompleted: {
        returnRow.take()
        AppStyle.buttonBorderRadius = height / 80
        // the device's name, also when a screen over it (the feeder table) titled itself
        mainWindow.changeDeviceLabelText(mainWindow.deviceName, " ", " ")
        orvaneLib.startRefreshTimer(90000)
        orvaneLib.getAktorInfos()
        mainWindow.popUpAktiv = BackCode.none
        if (mainWindow.refreshDaten === 1)
            mainWindow.refreshButtonClicked()
        mainWindow.refreshDaten = 0
    }

    Connections {
        target: mainWindow
        enabled: aktorInfoWindow.live
        function onRefreshAktorInfosSignal() { aktorInfoWindow.refreshAktorInfoWindow() }
        function onCloseQMLPopUp() { resetStundenPopup.close() }
    }

    Connections {
        target: orvaneLib
        enabled: aktorInfoWindow.live
        function onStartReadingSignal() {
            // the device's silence is said: the controller asking it again turns no
            // spinner on over the word (its next answer takes the word away)
            if (priv.answerSaid && mainWindow.openedAnswer.noAnswer)
                return
            aktorInfoWindow.busyIndicatorAktorState = true
            mainWindow.setBusyIndicationMainRunning(true)
            for (var i = 0; i < aktorInfoModel.count; ++i)
                aktorInfoModel.setProperty(i, "itemclickable", false)
        }
        function onSensorOutSensorIDSignal(sensorID) {
            aktorInfoWindow.sensorOutId = sensorID
        }
        // the controller refused an input of this screen or of an editor on its stack
        function onInputRefused(field, reason) {
            if (field !== "device")
                aktorInfoWindow.commandFailed(reason)
        }
    }

    // the opened device's last answer: a refusal or no answer ends the wait (one that
    // stands when the screen is shown is said at once); an answer takes back what the
    // failure line said of it
    AnswerWatch {
        live: aktorInfoWindow.live
        onStands: function (answer) { aktorInfoWindow.sayAnswer(answer) }
        onWaitEnded: function (answer) { aktorInfoWindow.answerCame(answer) }
        onAnswered: function (answer) {
            if (Answers.pinTaken(answer) && priv.answerSaid) {
                aktorInfoWindow.failure = ""
                priv.answerSaid = false
            }
        }
    }

    ListModel { id: aktorInfoModel }

    // back from an editor: the row it was opened from, shown where it was once the rows are in
    ReturnRow {
        id: returnRow
        list: aktorInfoListView
        backCode: BackCode.outputEditor
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    StackView {
        id: stackView
        anchors.fill: parent
        initialItem: Item {
            width: stackView.width
            height: stackView.height

            ListView {
                id: aktorInfoListView
                objectName: "aktorInfoListView"
                width: parent.width
                // above the failure line's room, whether it says something or not: no row
                // lies under the line when it comes
                height: mainWindow.stackViewHeight - mainWindow.sharedToolBarHeight - failureLine.height
                clip: true
                spacing: 4
                model: aktorInfoModel
                delegate: SettingsRow {
                    required property var model
                    required property int index
                    settingName: model.name
                    settingMitte: model.mitte
                    settingValue: model.value
                    itemClickable: model.itemclickable
                    onClicked: aktorInfoWindow.rowTapped(index)
                }
            }

            FitText {
                id: failureLine
                objectName: "failureText"
                anchors.bottom: toolBar.top
                width: parent.width
                height: mainWindow.sharedToolBarHeight / 2
                visible: aktorInfoWindow.failure !== ""
                text: aktorInfoWindow.failure
                color: "red"
                font.pixelSize: Math.max(1, Math.floor(height * 0.6))
                minimumPixelSize: 6
            }

            Rectangle {
                id: toolBar
                y: mainWindow.stackViewHeight - mainWindow.sharedToolBarHeight
                width: parent.width
                height: mainWindow.sharedToolBarHeight
                color: "black"
                border.color: "black"
                border.width: AppStyle.buttonBorderWidth

                GridLayout {
                    anchors.fill: parent
                    anchors.margins: 5
                    columns: 2
                    rowSpacing: 2
                    columnSpacing: 2

                    Repeater {
                        model: [
                            { key: "str_AusgangEinschaltenFuer", name: "manuellEinschaltenButton" },
                            { key: "str_AusgangAusschaltenPausieren", name: "manuellAusschaltenButton" }
                        ]
                        delegate: Rectangle {
                            id: button
                            required property var modelData
                            required property int index
                            objectName: modelData.name
                            readonly property bool shown: Rules.switchButtonsShown(aktorInfoWindow.settings1)
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            radius: AppStyle.buttonBorderRadius
                            border.color: AppStyle.buttonColor
                            border.width: AppStyle.buttonBorderWidth
                            color: aktorInfoWindow.readOnly ? "grey" : area.pressed ? AppStyle.buttonPressedColor : "transparent"
                            opacity: shown ? 1 : 0
                            Behavior on opacity { enabled: button.index === 0; NumberAnimation {} }
                            FitText {
                                anchors.fill: parent
                                anchors.margins: 5
                                text: AppStyle.text(AppStyle[button.modelData.key])
                                font.pixelSize: Math.max(1, Math.floor(button.height * 0.9))
                                minimumPixelSize: 4
                            }
                            MouseArea {
                                id: area
                                anchors.fill: parent
                                anchors.margins: -10
                                enabled: button.shown && !aktorInfoWindow.readOnly
                                onClicked: button.index === 0 ? aktorInfoWindow.switchOn() : aktorInfoWindow.switchOff()
                            }
                        }
                    }
                }
            }
        }
    }

    Popup {
        id: resetStundenPopup
        objectName: "resetStundenPopup"
        y: Math.max(1, mainWindow.height / 400)
        width: aktorInfoWindow.width - 2
        height: aktorInfoWindow.height - mainWindow.logoheight - mainWindow.sharedToolBarHeight - y
        modal: false
        closePolicy: Popup.NoAutoClose
        background: Rectangle { color: "black" }
        onAboutToShow: priv.questionOpen = true
        onAboutToHide: aktorInfoWindow.questionClosed()

        // the content goes into the popup's own content item
        Rectangle {
            id: popUpRect
            anchors.fill: parent
            color: "black"

            GridLayout {
                id: resetGrid
                x: 10
                width: popUpRect.width - 20
                height: popUpRect.width / 3 - 10
                columns: 2
                rowSpacing: AppStyle.buttonBorderRadius
                columnSpacing: AppStyle.buttonBorderRadius

                Text {
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    // the question takes the height the buttons leave, whatever its length
                    Layout.preferredHeight: 1
                    Layout.margins: 10
                    text: AppStyle.text(AppStyle.str_StundenzaehlerReset)
                    color: AppStyle.textColor
                    font.family: AppStyle.Schriftart
                    font.pointSize: AppStyle.OverviewItemSmallPointSize
                    fontSizeMode: Text.Fit
                    minimumPointSize: 4
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                Repeater {
                    model: ["str_Nein", "str_Ja"]
                    delegate: Rectangle {
                        id: answer
                        required property string modelData
                        required property int index
                        objectName: index === 0 ? "noButton" : "yesButton"
                        Layout.fillWidth: true
                        Layout.preferredHeight: popUpRect.width / 8
                        Layout.minimumHeight: popUpRect.width / 8
                        radius: AppStyle.buttonBorderRadius
                        border.color: AppStyle.buttonColor
                        border.width: AppStyle.buttonBorderWidth
                        color: answerArea.pressed ? AppStyle.buttonPressedColor : "transparent"
                        FitText {
                            anchors.fill: parent
                            anchors.margins: 5
                            text: AppStyle.text(AppStyle[answer.modelData])
                            font.pixelSize: Math.max(1, Math.floor(answer.height * 0.6))
                            minimumPixelSize: 4
                        }
                        MouseArea {
                            id: answerArea
                            anchors.fill: parent
                            anchors.margins: -10
                            onClicked: {
                                if (answer.index === 0)
                                    mainWindow.backButtonClicked()
                                else
                                    aktorInfoWindow.resetHourCounter()
                            }
                        }
                    }
                }
            }

            // why the reset did not go through; "Ja" asks again
            FitText {
                objectName: "resetFailureText"
                x: 10
                anchors.top: resetGrid.bottom
                anchors.topMargin: 10
                width: popUpRect.width - 20
                height: aktorInfoWindow.failure === "" ? 0 : mainWindow.sharedToolBarHeight
                visible: aktorInfoWindow.failure !== ""
                text: aktorInfoWindow.failure
                color: "red"
                wrapMode: Text.WordWrap
                font.pixelSize: Math.max(1, Math.floor(mainWindow.sharedToolBarHeight / 3))
                minimumPixelSize: 6
            }
        }
    }
}
