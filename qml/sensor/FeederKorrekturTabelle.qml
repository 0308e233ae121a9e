import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle
import "../shell"
import "../editors"
import "TableRules.js" as Rules
import "../shell/RefusalTexts.js" as Refusals
import "../shell/CommandIds.js" as CommandIds
import "../controls"

// The feeder's temperature correction table: 15 factors (2 °C to 30 °C), one byte each
// in the output's four general-purpose registers. "Speichern" writes the words that
// changed, one at a time, each after the device acknowledged the one before. A word
// the device refuses, or one it does not answer, stops the save with a message; the
// next "Speichern" writes the words the device has not taken yet.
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
        mainWindow.commandFates.give(feederKorrekturTableWindow, "write", function() {
            if (w === 0) orvaneLib.writeFeederTableReg1(v)
            else if (w === 1) orvaneLib.writeFeederTableReg2(v)
            else if (w === 2) orvaneLib.writeFeederTableReg3(v)
            else orvaneLib.writeFeederTableReg4(v)
        })
    }

    // The fate of a word of this screen's save while it is shown (the shell's keeper
    // hands over the screen's own commands; once it was left, the shell says them): the
    // word the device took lets the next one go, any other fate stops the save.
    function takeFate(fate, command) {
        if (!saving)
            return
        var code = CommandIds.refusalCode(fate)
        if (code !== "") {
            saveFailed(code)
            return
        }
        wordAcknowledged()
        if (pending.length === 0) {
            finish()
            return
        }
        var next = pending[0]
        pending = pending.slice(1)
        writeWord(next)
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

    // The word on its way did not go through: the save stops and says why.
    function saveFailed(code) {
        mainWindow.commandFates.letGo(feederKorrekturTableWindow)
        saving = false
        current = -1
        pending = []
        message = Refusals.text(code)
        mainWindow.setBusyIndicationMainRunning(false)
    }

    function finish() {
        saving = false
        orvaneLib.startRefreshTimer(30000)
        mainWindow.backButtonClicked()
    }

    // "Speichern": checks every factor, then writes the first changed word.
    function saveSettings() {
        if (saving)
            return
        var texts = []
        for (var k = 0; k < Rules.factorCount; ++k) {
            var f = field(k)
            f.text = String(f.text).replace(",", ".")
            texts.push(f.text)
        }
        var p = Rules.packFactors(texts)
        if (!p.ok) {
            message = AppStyle.text(AppStyle.str_FaktorZuGross)
                    + p.bad.map(function (k) { return (2 * (k + 1)) + "°C" }).join(", ")
            return
        }
        var changed = Rules.changedWords(loadedWords, p.words)
        if (changed.length === 0) {
            message = AppStyle.text(AppStyle.str_KeineAenderung)
            return
        }
        message = ""
        packedWords = p.words
        pending = changed.slice(1)
        saving = true
        writeWord(changed[0])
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
