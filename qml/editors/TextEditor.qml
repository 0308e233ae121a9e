import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "../controls"
import "../controls/FontFit.js" as FontFit
import "EditorText.js" as EditorText
import "TextRules.js" as Rules
import "../shell"

// The text editor: the name of the current output or sensor, the controller's name and,
// in a service build, the sensor service commands. Only letters, digits and blanks go to
// the device; a text that may not be sent keeps the save button disabled and says why.
ShellScreen {
    id: editor

    readonly property int mode: mainWindow.radioButtonSetting
    readonly property var def: Rules.mode(mode)
    property string textString: "---"
    property int maxLength: def === null ? 23 : def.limit
    property int saveButtonClicked: 0
    // the name has arrived from the device (modes without a getter have their text at once)
    property bool loaded: def !== null && def.getter === ""

    readonly property string refusal: def === null ? "invalidCharacters" : Rules.refusal(mode, textField.text)
    readonly property var calls: def === null ? null : Rules.save(mode, textField.text, {
        deviceIpAddress: mainWindow.deviceIpAddress, deviceName: mainWindow.deviceName })

    function readShell(name) { return mainWindow[name] }

    function fitField() {
        if (textField.height > 0)
            FontFit.fit(textField, textField.height)
    }

    function loadText() {
        textString = Rules.initialText(mode, readShell)
        textField.text = textString
        loaded = true
    }

    function statusText() {
        if (protocol.failed)
            return protocol.failureText()
        if (!loaded)
            return EditorText.statusText("loading")
        if (refusal !== "")
            return EditorText.statusText(refusal)
        if (calls === null)
            return EditorText.statusText(def !== null && def.kind === "controllerName" ? "empty"
                                                                                       : Rules.serviceRefusal(mode, textField.text))
        return ""
    }

    function save() {
        textField.selectAll()
        if (!loaded || calls === null || saveButtonClicked === 1)
            return
        var toSend = calls
        // the wait starts before the calls, so a refusal inside them ends it at once
        protocol.beginSave(false)
        saveButtonClicked = 1
        protocol.call(toSend)
    }

    screenName: "TextEditor.qml"
    width: mainWindow.width
    height: mainWindow.stackViewHeight

    Component.onCompleted: {
        orvaneLib.startRefreshTimer(60000)
        if (def === null)
            return
        if (def.getter === "")
            loadText()
        else
            orvaneLib[def.getter]()
    }

    EditorProtocol {
        id: protocol
        live: editor.live
        objectName: "protocol"
        windowValue: OrvaneEnums.OrvaneQmlWindowEnum_TextEditor
        onAccepted: editor.saveButtonClicked = 0
        onSavingChanged: if (!saving) editor.saveButtonClicked = 0
    }

    Connections {
        target: mainWindow
        enabled: editor.live
        function onRefreshAktorInfosSignal() {
            if (editor.def !== null && editor.def.loadSignal === "aktor")
                editor.loadText()
        }
        function onRefreshSensorInfosSignal() {
            if (editor.def !== null && editor.def.loadSignal === "sensor")
                editor.loadText()
        }
    }

    Rectangle {
        id: panel
        readonly property bool portrait: mainWindow.height > mainWindow.width
        readonly property real gridHeight: portrait ? mainWindow.stackViewHeight * 0.3 : mainWindow.stackViewHeight * 0.6
        // three rows (title, field, save) in a grid with margins and spacings of 10
        readonly property real rowHeight: (gridHeight - 40) / 3
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: portrait ? mainWindow.width * 0.8 : mainWindow.width * 0.5
        height: gridHeight + (statusLine.visible ? statusLine.implicitHeight + 10 : 0)
        color: "black"

        // the three rows keep their place: the status line's lines, which come and go by
        // themselves (the text read, a save not confirmed), stand below them
        ColumnLayout {
            id: rows
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 10
            height: panel.gridHeight - 20
            spacing: 10

            FitText {
                Layout.fillWidth: true
                Layout.preferredHeight: panel.rowHeight - 10
                Layout.margins: 5
                text: editor.def === null ? "" : EditorText.label(editor.def.title)
                font.pixelSize: Math.max(1, height * 0.8)
                minimumPixelSize: 6
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: panel.rowHeight
                radius: AppStyle.buttonBorderRadius
                border.color: AppStyle.buttonColor
                border.width: AppStyle.buttonBorderWidth
                color: "transparent"
                CustomTextField {
                    id: textField
                    objectName: "textField"
                    anchors.fill: parent
                    anchors.margins: AppStyle.buttonBorderWidth
                    maximumLength: editor.maxLength
                    validator: RegularExpressionValidator { regularExpression: /[A-Za-z0-9 ]{0,16}/ }
                    text: editor.textString
                    // the field gets its size after the text was loaded: fit the font again
                    onHeightChanged: Qt.callLater(editor.fitField) // qmllint disable type
                }
            }
            EditorButton {
                objectName: "saveButton"
                Layout.fillWidth: true
                Layout.preferredHeight: panel.rowHeight
                text: AppStyle.text(AppStyle.str_Speichern)
                waiting: editor.saveButtonClicked === 1
                enabled: editor.loaded && editor.calls !== null && editor.saveButtonClicked === 0
                once: true; failureShown: statusLine.failure
                onClicked: editor.save()
            }
        }
        EditorStatusLine {
            id: statusLine
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: rows.bottom
            anchors.margins: 10
            failure: protocol.failed || (editor.loaded && editor.refusal !== "")
            text: editor.statusText()
        }
    }
}
