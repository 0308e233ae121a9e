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
import "../settings/SettingsFileRules.js" as WriteRuns
import "../controls"

// The feeder's temperature correction table: 15 factors (2 °C to 30 °C), one byte each
// in the output's four general-purpose registers. "Speichern" writes the words that
// changed, one at a time, each after the device acknowledged the one before. A word
// the device refuses, or one it does not answer, stops the save with a message that says
// how far it got; the next "Speichern" writes the words the device has not taken yet.
// The save's tally (SettingsFileRules.writeTally) counts the fates of its words, also
// after the table was left: once the word on its way has its answer, the shell's notice
// says how far the save got, and the words not sent yet are never sent.
ShellScreen {
    id: feederKorrekturTableWindow
    screenName: "FeederKorrekturTabelle.qml"

    readonly property int zeilenhoehe: mainWindow.height / 30
    // save steps handed to the controller so far
    property int saveButtonClicked: 0
    property int tableInit: 0
    // the device's words (as loaded, then as acknowledged), the words of the running
    // save, the word on its way and the words still to write
    property var loadedWords: [0, 0, 0, 0]
    property var packedWords: [0, 0, 0, 0]
    property int current: -1
    property var pending: []
    property bool saving: false
    property string message: ""
    // the running save's tally (null while none runs), and the fate the failure line says
    // with when it was shown ({ fate, command, at }; null when it says none)
    property var tally: null
    property var failureShown: null
    // the texts that say how a save ended (as SettingsFileRules.importKeys)
    readonly property var resultKeys: ({
        done: "str_KorrekturGespeichert", incomplete: "str_KorrekturUnvollstaendig",
        refused: "str_KorrekturVerweigert", unanswered: "str_KorrekturUnbeantwortet",
        stopped: "str_KorrekturAbgebrochen"
    })
    readonly property alias fields: fieldRepeater

    width: mainWindow.width
    height: mainWindow.height

    function field(k) {
        return (fieldRepeater.itemAt(k) as FactorCell).field
    }

    function refreshAktorInfoWindow() {
        if (tableInit !== 0)
            return
        tableInit = 1
        loadedWords = [mainWindow.aktorgP_Reg1, mainWindow.aktorgP_Reg2, mainWindow.aktorgP_Reg3, mainWindow.aktorgP_Reg4]
        var texts = Rules.loadFactors(loadedWords)
        for (var k = 0; k < texts.length; ++k)
            field(k).text = texts[k]
    }

    function writeWord(w) {
        current = w
        saveButtonClicked += 1
        mainWindow.setBusyIndicationMainRunning(true)
        var v = packedWords[w]
        mainWindow.commandFates.give(tally, "write", function() {
            if (w === 0) orvaneLib.writeFeederTableReg1(v)
            else if (w === 1) orvaneLib.writeFeederTableReg2(v)
            else if (w === 2) orvaneLib.writeFeederTableReg3(v)
            else orvaneLib.writeFeederTableReg4(v)
        })
    }

    // The tally counted a fate of the save's words while the table is shown: a word the
    // device took lets the next one go; any other fate ends the save (importEnded).
    function importProgressed(t) {
        if (t !== tally || !saving || t.refused > 0 || t.dropped > 0)
            return
        wordAcknowledged()
        if (pending.length === 0)
            return
        var next = pending[0]
        pending = pending.slice(1)
        writeWord(next)
    }

    // The save ended while the table is shown: all confirmed, the table closes, which says
    // it as every editor's save does (no notice to close); else the failure line says why
    // and how far it got.
    function importEnded(t) {
        if (t !== tally)
            return true
        tally = null
        saving = false
        current = -1
        pending = []
        mainWindow.setBusyIndicationMainRunning(false)
        if (t.confirmed >= t.queued) {
            orvaneLib.startRefreshTimer(30000)
            mainWindow.backButtonClicked()
            return true
        }
        sayFailure(t.lastFate === null ? "noConfirmation" : CommandIds.refusalCode(t.lastFate), t)
        if (t.lastFate !== null)
            failureShown = { fate: t.lastFate, command: "write", at: Glance.now() }
        return true
    }

    // The save `t` ended without the device's acceptance of a word (`code`): the failure
    // line says why, and, for a save of more than one word, how far it got.
    function sayFailure(code, t) {
        message = Refusals.text(code)
                + (t.queued > 1 ? "\n" + WriteRuns.importEndText(AppStyle, t, AppStyle.language) : "")
    }

    // The device took the word on its way: it now holds the saved factors.
    function wordAcknowledged() {
        if (current < 0)
            return
        var words = loadedWords.slice()
        words[current] = packedWords[current]
        loadedWords = words
        current = -1
    }

    // The controller refused the word's input: nothing of it went out, and the save ends
    // with what it had.
    function saveFailed(code) {
        var t = tally
        tally = null
        mainWindow.commandFates.letGo(t)
        t.ended = true
        t.dropped += 1
        saving = false
        current = -1
        pending = []
        mainWindow.setBusyIndicationMainRunning(false)
        sayFailure(code, t)
    }

    // "Speichern": checks every factor, then writes the first changed word.
    function saveSettings() {
        if (saving)
            return
        var texts = []
        for (var k = 0; k < Rules.factorCount; ++k) {
            var f = field(k)
            f.text = String(f.text).replace(",", ".")
            texts[k] = f.text
        }
        var p = Rules.packFactors(texts)
        if (!p.ok) {
            message = Rules.factorsRefused(p, AppStyle.text(AppStyle.str_FaktorZuGross),
                                           AppStyle.text(AppStyle.str_FaktorZuFein))
            return
        }
        var changed = Rules.changedWords(loadedWords, p.words)
        if (changed.length === 0) {
            message = AppStyle.text(AppStyle.str_KeineAenderung)
            return
        }
        message = ""
        failureShown = null
        packedWords = p.words
        pending = changed.slice(1)
        var t = WriteRuns.writeTally({ keeper: mainWindow.commandFates, popups: mainWindow.shellPopups(),
                                       style: AppStyle, screen: feederKorrekturTableWindow },
                                     screenName, "write", resultKeys)
        t.queued = changed.length
        tally = t
        saving = true
        writeWord(changed[0])
    }

    // Left: a save still running is stopped (its tally says how far it got once the word
    // on its way has its answer), and a failure the user could not read here the shell
    // says once more.
    onLiveChanged: {
        if (live)
            return
        if (tally !== null) {
            tally.stopped = true
            tally.screen = null
            tally = null
            saving = false
            pending = []
        }
        var unread = failureShown === null ? [] : Glance.unreadOnLeaving([failureShown], Glance.now())
        failureShown = null
        for (var i = 0; i < unread.length; ++i)
            mainWindow.commandFates.sayLeft(feederKorrekturTableWindow, unread[i].fate, unread[i].command)
    }

    Component.onCompleted: {
        mainWindow.devicesText = "Korrekturwerte"
        orvaneLib.getAktorInfos()
    }

    Connections {
        target: mainWindow
        enabled: feederKorrekturTableWindow.live
        function onRefreshAktorInfosSignal() { feederKorrekturTableWindow.refreshAktorInfoWindow() }
    }
    Connections {
        target: orvaneLib
        enabled: feederKorrekturTableWindow.live
        // the controller refused the word's input: nothing went to the device
        function onInputRefused(what, reason) {
            if (feederKorrekturTableWindow.saving && what !== "device")
                feederKorrekturTableWindow.saveFailed(reason)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Item {
        width: parent.width
        height: mainWindow.stackViewHeight

        Rectangle {
            id: gridRectId
            width: parent.width
            // above the message's room, whether it says something or not: no field moves
            // when a message comes or goes
            height: mainWindow.stackViewHeight - mainWindow.sharedToolBarHeight - messageRoom.height
            color: "black"

            GridLayout {
                id: feederKorrekturGridId
                anchors.fill: parent
                anchors.margins: 10
                columns: 4
                rowSpacing: 5
                columnSpacing: 10

                Repeater {
                    id: fieldRepeater
                    model: Rules.factorCount
                    delegate: FactorCell {
                        label: Rules.factorLabel(index)
                        rowHeight: feederKorrekturTableWindow.zeilenhoehe
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: feederKorrekturGridId.width / 2
                        Layout.preferredHeight: feederKorrekturTableWindow.zeilenhoehe
                    }
                }
            }
        }

        // why the save stopped (as the editors say it), in a room of its own between the
        // factors and the buttons: as high whatever it says, a longer text scrolls in it
        EditorStatusRoom {
            id: messageRoom
            lineObjectName: "messageText"
            anchors.bottom: toolBar.top
            width: parent.width
            height: roomHeight
            failure: true
            text: feederKorrekturTableWindow.message
        }
        // the device's refusal of the PIN or of the read, or no answer, in the same room
        // while no save is said, until the device answers again
        AnswerLine {
            // (it keeps its place while the save's message is said, and says nothing then)
            deviceAnswer: feederKorrekturTableWindow.message === "" ? mainWindow.openedAnswer : null
            anchors.fill: messageRoom
            color: "red"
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
                columnSpacing: AppStyle.buttonBorderRadius

                Repeater {
                    model: ["Speichern", "Abbruch"]
                    delegate: Rectangle {
                        id: tableButton
                        required property string modelData
                        required property int index
                        objectName: index === 0 ? "speichernButton" : "abbruchButton"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        radius: AppStyle.buttonBorderRadius
                        border.color: AppStyle.buttonColor
                        border.width: AppStyle.buttonBorderWidth
                        antialiasing: true
                        color: buttonArea.pressed ? AppStyle.buttonPressedColor
                             : feederKorrekturTableWindow.saving ? "grey" : "transparent"
                        FitText {
                            anchors.fill: parent
                            anchors.margins: 10
                            text: tableButton.modelData
                            font.pixelSize: Math.max(1, tableButton.height * 0.5)
                            minimumPixelSize: 4
                        }
                        MouseArea {
                            id: buttonArea
                            anchors.fill: parent
                            anchors.margins: -10
                            onClicked: tableButton.index === 0 ? feederKorrekturTableWindow.saveSettings()
                                                               : mainWindow.backButtonClicked()
                        }
                    }
                }
            }
        }
    }
}
