pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle
import "../shell"
import "SettingsList.js" as List
import "../shell/AnswerRules.js" as Answers

// A settings list of the shown device, as the general and the filter settings show it:
// the rows are written over in place, a row tapped opens its editor in the screen's own
// stack view (`editorStack`), one button lies under the list (`bottomBar`, drawn at
// `bottomBarY` in the tool bar's height), and a refresh the device does not answer within
// `answerTimeout` ends the busy indication with a notice over the list. The device's
// refusal of its saved PIN is its answer: it ends the wait at once, and the notice says
// the PIN until the device sends its data again.
ShellScreen {
    id: screen

    // shell state this screen uses
    readonly property int firmware: mainWindow.fw
    readonly property bool readOnly: mainWindow.readOnlyRequest
    readonly property string openedDevice: mainWindow.deviceName

    // the rows and the notice, for the tests
    readonly property ListModel rowModel: rows
    readonly property bool noAnswer: priv.noAnswer
    readonly property bool pinRefused: Answers.pinRefused(priv.answer)
    // how long a refresh waits for the device before the screen gives up
    property int answerTimeout: 45000

    readonly property StackView editorStack: stackView
    property real listHeight: mainWindow.stackViewHeight
    property real bottomBarY: mainWindow.stackViewHeight - mainWindow.sharedToolBarHeight
    property Component bottomBar: null

    signal rowClicked(int index)

    // The row at `index` when a tap on it may open an editor, else null.
    function tappableRow(index) {
        if (screen.readOnly || index < 0 || index >= rows.count)
            return null
        var row = rows.get(index)
        return row.itemclickable ? row : null
    }

    // A refresh waits for the device; the busy refresh's ticks (every 30 s) ask again
    // while it waits, but the wait counts from the first ask.
    function waitForDevice() {
        priv.noAnswer = false
        priv.answer = 0
        if (!answerGuard.running)
            answerGuard.start()
    }
    function deviceAnswered() {
        answerGuard.stop()
        priv.noAnswer = false
        priv.answer = 0
    }

    // The device refused its saved PIN or the read, or left the read unanswered
    // (`answer`, OrvaneEnums.DeviceAnswer_*): a wait ends, and the line says it.
    function answerCame(answer) {
        priv.answer = answer
        priv.noAnswer = false
        if (!answerGuard.running)
            return
        answerGuard.stop()
        mainWindow.setBusyIndicationMainRunning(false)
    }

    function showRows(list) {
        List.writeOver(rows, list)
        List.setClickable(rows, true)
    }

    width: mainWindow.width

    QtObject {
        id: priv
        property bool noAnswer: false
        // the device's last answer said on the line (0 for none)
        property int answer: 0
    }

    ListModel { id: rows }

    // The device read after a refresh ends here at the latest: the busy indication goes
    // off and the screen says that the device did not answer.
    Timer {
        id: answerGuard
        interval: screen.answerTimeout
        onTriggered: {
            if (!screen.live)
                return
            priv.noAnswer = true
            mainWindow.setBusyIndicationMainRunning(false)
        }
    }

    Connections {
        target: orvaneLib
        enabled: screen.live

        function onStartReadingSignal() {
            List.setClickable(rows, false)
        }
        function onClearListSignal() {
            rows.clear()
            mainWindow.setBusyIndicationMainRunning(true)
            screen.waitForDevice()
        }
    }

    // the opened device's last answer: a refusal or no answer ends a wait, any other
    // answer ends what the line said of it. Opened while one stands (the screen shows
    // what the controller holds), the line says it at once, until the device answers.
    AnswerWatch {
        live: screen.live
        onStands: function (answer) { priv.answer = answer }
        onWaitEnded: function (answer) { screen.answerCame(answer) }
        onAnswered: function (answer) { priv.answer = 0 }
    }

    Rectangle {
        width: screen.width
        height: Math.max(screen.height, mainWindow.stackViewHeight)
        color: "black"
    }

    StackView {
        id: stackView

        anchors.fill: parent
        initialItem: Item {
            width: stackView.width
            height: mainWindow.stackViewHeight

            ListView {
                objectName: "settingsList"
                width: parent.width
                height: screen.listHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                spacing: 4
                model: rows
                delegate: FilterInfoDelegate {
                    required property int index
                    required property string name
                    required property string mitte
                    required property string value
                    required property bool itemclickable

                    settingName: name
                    settingMitte: mitte
                    settingValue: value
                    itemClickable: itemclickable
                    onClicked: screen.rowClicked(index)
                }
            }

            Text {
                objectName: "noAnswerText"
                anchors.horizontalCenter: parent.horizontalCenter
                y: mainWindow.sharedToolBarHeight
                width: parent.width - 30
                height: mainWindow.sharedToolBarHeight
                readonly property string key: List.waitLineKey(priv.answer, priv.noAnswer)
                visible: key !== ""
                text: key === "" ? "" : AppStyle.text(AppStyle[key])
                color: AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.pixelSize: Math.max(1, 0.5 * height)
                fontSizeMode: Text.Fit
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            Loader {
                y: screen.bottomBarY
                width: parent.width
                height: mainWindow.sharedToolBarHeight
                sourceComponent: screen.bottomBar
            }
        }
    }
}
