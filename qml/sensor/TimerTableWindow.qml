import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle
import "../shell"
import "../editors"
import "TableRules.js" as Rules
import "../shell/RefusalTexts.js" as Refusals
import "../shell/CommandIds.js" as CommandIds
import "../shell/GlanceRules.js" as Glance
import "../controls"

// The timer table of the current output: its 16 entries, each edited with two time
// pickers or cleared with its bin. Lives on the output window's stack.
ShellScreen {
    id: timerTablePopup
    screenName: "TimerTableWindow.qml"

    // the output window beneath, whose busy flag and popup sizes this screen uses
    property var outputWindow: null
    // the entry that Save writes
    property int aktuellerIndex: 0
    // a write or delete of this screen waits for the device's answer
    property bool writing: false
    // why the last write or delete did not go through ("" when it did)
    property string message: ""
    // the failures the message band said, each with when (GlanceRules.js)
    property var shownFates: []
    readonly property bool portrait: width < height
    readonly property real kopfHoehe: portrait ? mainWindow.mainWindowHeight / 13 : mainWindow.mainWindowHeight / 7
    readonly property alias model: timerTabelepageModel
    readonly property alias editPopup: timePickerPopUp
    readonly property alias onTimePicker: myTimePickerEinschaltzeit
    readonly property alias durationPicker: myTimePickerDauer

    width: mainWindow.width
    height: mainWindow.height

    function setBusy(state) {
        if (outputWindow)
            outputWindow.busyIndicatorAktorState = state
        mainWindow.setBusyIndicationMainRunning(state)
    }

    function reread() {
        timerTabelepageModel.clear()
        setBusy(true)
        orvaneLib.refreshTimerTimeout()
    }

    function edit(index) {
        var e = timerTabelepageModel.get(index)
        myTimePickerEinschaltzeit.hour = Number(e.einschaltzeithh)
        myTimePickerEinschaltzeit.minute = Number(e.einschaltzeitmm)
        myTimePickerDauer.hour = Number(e.einschaltdauerhh)
        myTimePickerDauer.minute = Number(e.einschaltdauermm)
        myTimePickerDauer.second = Number(e.einschaltdauerss)
        aktuellerIndex = e.index
        timePickerPopUp.open()
    }

    // A write or delete goes to the device; its answer decides what the screen says.
    function beginWrite() {
        message = ""
        writing = true
    }

    function writeFailed(code) {
        mainWindow.commandFates.letGo(timerTablePopup)
        writing = false
        message = Refusals.text(code)
        setBusy(false)
    }

    function deleteEntry(entry) {
        beginWrite()
        mainWindow.commandFates.give(timerTablePopup, "delete", function() { orvaneLib.deleteTimerTableEntry(entry) })
    }

    function save() {
        beginWrite()
        mainWindow.commandFates.give(timerTablePopup, "write", function() {
            orvaneLib.writeTimerTableEntry(aktuellerIndex, myTimePickerEinschaltzeit.hour,
                                           myTimePickerEinschaltzeit.minute, myTimePickerDauer.hour,
                                           myTimePickerDauer.minute, myTimePickerDauer.second)
        })
        timePickerPopUp.close()
    }

    // The fate of a write or delete of this screen while it is shown (the shell's
    // keeper hands over the screen's own commands; once it was left, the shell says
    // them): the table is read again after one the device took, any other fate is said.
    function takeFate(fate, command) {
        var code = CommandIds.refusalCode(fate)
        if (code !== "") {
            if (writing) {
                writeFailed(code)
                shownFates = Glance.shownFrom(shownFates, fate, command, Glance.now())
            }
            return
        }
        writing = false
        reread()
    }

    // Left: the failures the user had no time to read in the message band the shell
    // says, once.
    onLiveChanged: {
        if (!live)
            shownFates = Glance.sayUnread(mainWindow.commandFates, timerTablePopup, shownFates, Glance.now())
    }

    Component.onCompleted: {
        setBusy(true)
        orvaneLib.refreshTimerTimeout()
    }

    Connections {
        target: orvaneLib
        enabled: timerTablePopup.live
        function onEmitTimerTableEintrag(eintrag, hh, mm, dhh, dmm, dss) {
            var p = Rules.placeEntry(timerTabelepageModel.count, eintrag)
            if (p === null)
                return
            var row = { "index": eintrag, "einschaltzeithh": hh, "einschaltzeitmm": mm,
                        "einschaltdauerhh": dhh, "einschaltdauermm": dmm, "einschaltdauerss": dss }
            if (p.append)
                timerTabelepageModel.append(row)
            else
                timerTabelepageModel.set(p.index, row)
        }
        function onTimerTableReceived() { timerTablePopup.setBusy(false) }
        // the controller refused the entry's input: nothing went to the device
        function onInputRefused(field, reason) {
            if (timerTablePopup.writing && field !== "device")
                timerTablePopup.writeFailed(reason)
        }
    }
    // The device refused the PIN or the read, or left it unanswered: the read ends, and
    // the band says it until the device answers again.
    AnswerWatch {
        live: timerTablePopup.live
        onWaitEnded: function (answer) {
            if (!timerTablePopup.writing)
                timerTablePopup.setBusy(false)
        }
    }
    Connections {
        target: mainWindow
        enabled: timerTablePopup.live
        function onRefreshButtonClickedSignal() { timerTablePopup.reread() }
        function onCloseQMLPopUp() { timePickerPopUp.close() }
    }

    ListModel { id: timerTabelepageModel }

    // Both column heads take one size: the largest at which each fits its column (with a
    // little room), measured at 100 pixels.
    TextMetrics {
        id: onTimeHeadMetrics
        font.family: AppStyle.Schriftart
        font.pixelSize: 100
        text: AppStyle.text(AppStyle.str_Einschaltzeit)
    }
    TextMetrics {
        id: durationHeadMetrics
        font.family: AppStyle.Schriftart
        font.pixelSize: 100
        text: AppStyle.text(AppStyle.str_Dauer)
    }
    // (set after the layout has placed the cells: read while it lays them out, their
    // widths would still change under the binding)
    property int headPixelSize: 4
    Binding {
        target: timerTablePopup
        property: "headPixelSize"
        delayed: true
        value: Rules.headPixelSize(0.9 * kopfzeileRect.height / 2, 100, [
            { width: 0.95 * onTimeHeadCell.width, advance: onTimeHeadMetrics.advanceWidth },
            { width: 0.95 * durationHeadCell.width, advance: durationHeadMetrics.advanceWidth }
        ])
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Rectangle {
        id: kopfzeileRect
        width: parent.width
        height: timerTablePopup.kopfHoehe
        color: "black"

        GridLayout {
            anchors.fill: parent
            columns: 7
            rowSpacing: 2
            columnSpacing: 6

            Item { Layout.row: 0; Layout.column: 0; Layout.preferredWidth: spacer.width; Layout.fillHeight: true }
            // the heads sit in cells of their own, whose widths do not follow the heads' font
            Item {
                id: onTimeHeadCell
                Layout.row: 0; Layout.column: 1; Layout.columnSpan: 2
                Layout.fillWidth: true; Layout.fillHeight: true
                Layout.preferredWidth: 2; Layout.preferredHeight: kopfzeileRect.height / 2
                Text {
                    id: onTimeHead
                    objectName: "onTimeHead"
                    anchors.fill: parent
                    text: onTimeHeadMetrics.text
                    color: AppStyle.textColor; font.family: AppStyle.Schriftart
                    font.pixelSize: timerTablePopup.headPixelSize; fontSizeMode: Text.Fit; minimumPixelSize: 4
                    horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                }
            }
            Item {
                id: durationHeadCell
                Layout.row: 0; Layout.column: 3; Layout.columnSpan: 3
                Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredWidth: 3
                Text {
                    id: durationHead
                    objectName: "durationHead"
                    anchors.fill: parent
                    text: durationHeadMetrics.text
                    color: AppStyle.textColor; font.family: AppStyle.Schriftart
                    font.pixelSize: timerTablePopup.headPixelSize; fontSizeMode: Text.Fit; minimumPixelSize: 4
                    horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                }
            }
            Rectangle {
                id: spacer
                Layout.row: 1; Layout.column: 0; Layout.fillHeight: true
                Layout.preferredWidth: 0.8 * (timerTablePopup.portrait ? mainWindow.mainWindowHeight / 10 : mainWindow.mainWindowHeight / 5.5)
                width: Layout.preferredWidth
                color: "transparent"
            }
            Text {
                Layout.row: 1; Layout.column: 1; Layout.columnSpan: 2
                Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredWidth: 2
                text: "hh:mm"
                color: AppStyle.textColor; font.family: AppStyle.Schriftart
                font.pixelSize: Math.max(1, kopfzeileRect.height * 0.6 / 2); fontSizeMode: Text.Fit; minimumPixelSize: 4
                horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            }
            Text {
                Layout.row: 1; Layout.column: 3; Layout.columnSpan: 3
                Layout.fillWidth: true; Layout.fillHeight: true; Layout.preferredWidth: 3
                text: "hh:mm:ss"
                color: AppStyle.textColor; font.family: AppStyle.Schriftart
                font.pixelSize: Math.max(1, kopfzeileRect.height * 0.6 / 2); fontSizeMode: Text.Fit; minimumPixelSize: 4
                horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            }
            Item { Layout.row: 1; Layout.column: 6; Layout.preferredWidth: spacer.width; Layout.fillHeight: true }
        }
    }

    Rectangle {
        id: popUpRect
        y: kopfzeileRect.height
        width: parent.width
        // above the message band's room, whether it says something or not: no entry lies
        // under the band or moves when it comes or goes
        height: Math.min(timerTablePopup.height - mainWindow.sharedToolBarHeight - kopfzeileRect.height,
                         mainWindow.stackViewHeight) - y - messageBand.height
        color: "black"

        ListView {
            id: timerList
            objectName: "timerList"
            anchors.fill: parent
            clip: true
            model: timerTabelepageModel
            delegate: TimerTableDelegate {
                required property var model
                required property int index
                eintragIndex: model.index
                einschaltZeitHH: Number(model.einschaltzeithh)
                einschaltZeitMM: Number(model.einschaltzeitmm)
                einschaltDauerHH: Number(model.einschaltdauerhh)
                einschaltDauerMM: Number(model.einschaltdauermm)
                einschaltDauerSS: Number(model.einschaltdauerss)
                onAddEntryClicked: timerTablePopup.edit(index)
                onDeleteEntryClicked: timerTablePopup.deleteEntry(eintragIndex)
            }
        }
    }

    // why the last write or delete did not go through (as the editors say it): a band
    // at the foot of the table, in a room of its own below the table's last rows, as
    // high whatever it says (a longer text scrolls in it), its lines off its red frame
    Rectangle {
        id: messageBand

        readonly property real inset: border.width + 6

        objectName: "messageBand"
        y: popUpRect.y + popUpRect.height
        width: parent.width
        height: Math.max(kopfzeileRect.height, messageRoom.roomHeight + 2 * inset)
        visible: timerTablePopup.message !== "" || answerLine.key !== ""
        color: "black"
        border.color: "red"
        border.width: AppStyle.buttonBorderWidth

        EditorStatusRoom {
            id: messageRoom

            lineObjectName: "messageText"
            x: messageBand.inset
            width: messageBand.width - 2 * messageBand.inset
            height: roomHeight
            anchors.verticalCenter: parent.verticalCenter
            failure: true
            text: timerTablePopup.message
        }
        // what the device's last answer was, while no write's failure is said
        AnswerLine {
            id: answerLine
            deviceAnswer: mainWindow.openedAnswer
            x: messageBand.inset
            width: messageBand.width - 2 * messageBand.inset
            height: messageBand.height - 2 * messageBand.inset
            y: messageBand.inset
            visible: timerTablePopup.message === ""
            color: "red"
        }
    }

    Popup {
        id: timePickerPopUp
        objectName: "timePickerPopUp"
        width: timerTablePopup.width
        y: Math.max(1, mainWindow.height / 400)
        height: timerTablePopup.height - mainWindow.logoheight - mainWindow.sharedToolBarHeight - 2 * y
        modal: false
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        background: Rectangle { color: "black" }

        // the content goes into the popup's own content item
        GridLayout {
            id: pickerGrid
            anchors.fill: parent
            columns: 2
            rowSpacing: 2

            Text {
                Layout.columnSpan: 2; Layout.fillWidth: true
                Layout.preferredWidth: timerTablePopup.outputWindow ? timerTablePopup.outputWindow.tumblerwidth : 40
                Layout.preferredHeight: 0.05 * pickerGrid.height
                text: AppStyle.text(AppStyle.str_Einschaltzeit)
                color: AppStyle.textColor; font.family: AppStyle.Schriftart
                font.pixelSize: Math.max(1, height); fontSizeMode: Text.Fit; minimumPixelSize: 4
                horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            }
            TimePicker {
                id: myTimePickerEinschaltzeit
                // a whole time at the start: the rings' own start is their top value (24, 60)
                hour: 0; minute: 0; second: 0
                Layout.columnSpan: 2; Layout.fillWidth: true; Layout.fillHeight: true
                Layout.preferredWidth: 0.4 * pickerGrid.height; Layout.preferredHeight: 0.4 * pickerGrid.height
                secondsEnabled: false
            }
            Text {
                Layout.columnSpan: 2; Layout.fillWidth: true
                Layout.preferredWidth: timerTablePopup.outputWindow ? timerTablePopup.outputWindow.tumblerwidth : 40
                Layout.preferredHeight: 0.05 * pickerGrid.height
                text: AppStyle.text(AppStyle.str_Einschaltdauer)
                color: AppStyle.textColor; font.family: AppStyle.Schriftart
                font.pixelSize: Math.max(1, height); fontSizeMode: Text.Fit; minimumPixelSize: 4
                horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            }
            TimePicker {
                id: myTimePickerDauer
                // a whole time at the start: the rings' own start is their top value (24, 60)
                hour: 0; minute: 0; second: 0
                Layout.columnSpan: 2; Layout.fillWidth: true; Layout.fillHeight: true
                Layout.preferredWidth: 0.4 * pickerGrid.height; Layout.preferredHeight: 0.4 * pickerGrid.height
            }
            Repeater {
                model: ["str_Speichern", "str_Abbrechen"]
                delegate: Rectangle {
                    id: pickerButton
                    required property string modelData
                    required property int index
                    objectName: index === 0 ? "saveButton" : "cancelButton"
                    Layout.fillWidth: true
                    Layout.preferredHeight: timerTablePopup.outputWindow ? timerTablePopup.outputWindow.tumblerheight : 60
                    radius: AppStyle.buttonBorderRadius
                    border.color: AppStyle.buttonColor
                    border.width: AppStyle.buttonBorderWidth
                    color: pickerArea.pressed ? AppStyle.buttonPressedColor : "transparent"
                    Text {
                        anchors.fill: parent; anchors.margins: 5
                        text: AppStyle.text(AppStyle[pickerButton.modelData])
                        color: AppStyle.textColor; font.family: AppStyle.Schriftart
                        font.pixelSize: Math.max(1, pickerButton.height * 0.8); fontSizeMode: Text.Fit; minimumPixelSize: 4
                        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                    }
                    MouseArea {
                        id: pickerArea
                        anchors.fill: parent; anchors.margins: -10
                        onClicked: pickerButton.index === 0 ? timerTablePopup.save() : timePickerPopUp.close()
                    }
                }
            }
        }
    }
}
