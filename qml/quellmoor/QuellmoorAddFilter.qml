import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle
import "../shell"
import "QuellmoorShellRules.js" as Rules

// Adds a filter to the saved device list: name, address, port and PIN. A refused entry
// (the controller's input checks) is shown and nothing is saved; after a save the shell's
// back rule shows the filter overview again.
ShellScreen {
    id: screen

    screenName: "QuellmoorAddFilter.qml"

    // ---- what this screen uses of the shell ----
    readonly property real windowHeight: mainWindow.height

    readonly property alias nameField: nameField
    readonly property alias addressField: addressField
    readonly property alias portField: portField
    readonly property alias pinField: pinField
    readonly property alias refusal: refusalText

    property bool waitingForRefusal: false

    function save() {
        refusalText.text = ""
        var before = orvaneLib.getIndexOfDeviceName(nameField.text)
        waitingForRefusal = true
        orvaneLib.addDeviceToSettings(addressField.text, nameField.text, "", portField.text, pinField.text,
                                      false, false, "")
        waitingForRefusal = false
        if (refusalText.text === "" && before < 0 && orvaneLib.getIndexOfDeviceName(nameField.text) >= 0)
            mainWindow.backButtonClicked()
        else if (refusalText.text === "")
            refusalText.text = Rules.M.saveRefused
    }

    Component.onCompleted: mainWindow.changeDeviceLabelText(Rules.titles[screenName], " ", " ")

    Connections {
        target: orvaneLib
        enabled: screen.live && screen.waitingForRefusal

        function onInputRefused(field, reason) {
            refusalText.text = Rules.M.saveRefused + " (" + field + ")"
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    GridLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 20
        columns: 2
        rowSpacing: 10
        columnSpacing: 10

        component FormLabel: Label {
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
            font.pixelSize: screen.windowHeight / 40
        }

        FormLabel { text: Rules.M.name }
        TextField { id: nameField; Layout.fillWidth: true; font.family: AppStyle.Schriftart }
        FormLabel { text: Rules.M.address }
        TextField { id: addressField; Layout.fillWidth: true; font.family: AppStyle.Schriftart; inputMethodHints: Qt.ImhUrlCharactersOnly }
        FormLabel { text: Rules.M.port }
        TextField {
            id: portField
            Layout.fillWidth: true
            text: "30000"
            font.family: AppStyle.Schriftart
            validator: IntValidator { bottom: 1; top: 65535 }
        }
        FormLabel { text: Rules.M.pin }
        TextField {
            id: pinField
            Layout.fillWidth: true
            font.family: AppStyle.Schriftart
            echoMode: TextInput.Password
            validator: RegularExpressionValidator { regularExpression: /^\d{0,8}$/ }
        }
        Label {
            id: refusalText

            Layout.columnSpan: 2
            Layout.fillWidth: true
            color: "#FF6060"
            wrapMode: Text.WordWrap
            font.family: AppStyle.Schriftart
            font.pixelSize: screen.windowHeight / 45
        }
        QuellmoorMenuButton {
            id: saveButton

            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.preferredHeight: screen.windowHeight / 14
            text: Rules.M.save
            onClicked: screen.save()
        }
    }
}
