import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle
import "../shell"
import "QuellmoorShellRules.js" as Rules
import "QuellmoorFilterRules.js" as FilterRules

// Adds a filter to the saved device list: name, address, port and PIN. The entries are
// checked as the device form checks them (the form's own checks first, then the
// controller's); a refused entry is named in the shown language and nothing is saved. A
// character a field does not take and a text longer than it keeps are left out, and the
// form says so. A name is saved and checked without blanks at its ends.
// The name of a saved filter asks whether to replace that filter's address, port and
// PIN (the way to correct a wrong PIN here): "Ja" replaces them in the filter's place in
// the list, "Nein" closes the question and changes nothing. The name of a saved device
// that has not said yet what it is (a filter whose PIN is wrong, or a pond controller not
// reached yet) asks too, and says plainly that the device may be no filter; one that has
// said meanwhile that it is no filter is refused at "Ja" as taken.
// After a save the shell's back rule shows the filter overview again.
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
    readonly property alias question: replaceQuestion

    function save() {
        refusalText.text = ""
        var v = priv.entered()
        v.name = FilterRules.nameToSave(v.name, FilterRules.addField("name").maxLength)
        var saved = mainWindow.savedDevice(v.name)
        var action = FilterRules.addFilterAction(saved === null ? null : saved["devicetypeenum"])
        var refused = FilterRules.addFilterRefusal(v, action === "refuse")
        if (refused !== null) {
            priv.refuse(refused.field, refused.reason)
            return
        }
        if (action === "ask") {
            v.savedType = saved["devicetypeenum"]
            priv.replacement = v
            return
        }
        priv.saving = true
        orvaneLib.addDeviceToSettings(v.address, v.name, "", v.port, v.pin, false, false, "")
        priv.saving = false
        if (refusalText.text !== "")
            return
        if (orvaneLib.getIndexOfDeviceName(v.name) >= 0)
            mainWindow.backButtonClicked()
        else
            priv.refuse("name", "refused")
    }

    // "Ja" to the question: the saved filter of that name gets the entered address, port
    // and PIN; a value the controller refuses is said, and the form stays.
    function replaceConnection() {
        var v = priv.replacement
        priv.replacement = null
        if (v === null)
            return
        refusalText.text = ""
        // what the list knows of the device now counts, not what it knew at the question
        var saved = mainWindow.savedDevice(v.name)
        if (saved !== null && FilterRules.addFilterAction(saved["devicetypeenum"]) === "refuse") {
            priv.refuse("name", "taken")
            return
        }
        priv.saving = true
        orvaneLib.replaceDeviceConnection(v.name, v.address, v.port, v.pin)
        priv.saving = false
        if (refusalText.text === "")
            mainWindow.backButtonClicked()
    }

    Component.onCompleted: mainWindow.changeDeviceLabelText(Rules.titles[screenName], " ", " ")

    QtObject {
        id: priv

        property bool saving: false
        readonly property int language: AppStyle.validLanguage(AppStyle.language)
        // the entries of a save that asks whether to replace a saved filter's connection
        // (null: no question shown)
        property var replacement: null

        // The texts as entered; text an input method is still composing counts.
        function entered() {
            return {
                name: nameField.text + nameField.preeditText,
                address: addressField.text + addressField.preeditText,
                port: portField.text + portField.preeditText,
                pin: pinField.text + pinField.preeditText
            }
        }
        function refuse(field, reason) {
            refusalText.text = FilterRules.addRefusalText(field, reason, AppStyle, language)
        }
        // A field took only part of what was typed or pasted: the form says what it left out.
        function noteInput(field, taken) {
            refusalText.text = FilterRules.inputNoteText(field, taken, AppStyle, language)
        }
    }

    Connections {
        target: orvaneLib
        enabled: screen.live && priv.saving

        function onInputRefused(field, reason) {
            priv.refuse(field, reason)
        }
        function onDeviceListFull(slots) {
            refusalText.text = FilterRules.listFullText(slots, AppStyle, priv.language)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    GridLayout {
        id: form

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
        // takes of what is typed or pasted the characters the field allows, up to its
        // length, and says when it left something out
        component FormField: TextField {
            id: formField
            required property string field
            Layout.fillWidth: true
            objectName: field + "Field"
            font.family: AppStyle.Schriftart
            // the labels' size, not the text field's small default
            font.pixelSize: screen.windowHeight / 40
            onTextEdited: {
                var taken = FilterRules.takeInput(formField.field, formField.text)
                if (taken.text === formField.text)
                    return
                var cursor = formField.cursorPosition - (formField.text.length - taken.text.length)
                formField.text = taken.text
                formField.cursorPosition = Math.max(0, Math.min(cursor, taken.text.length))
                priv.noteInput(formField.field, taken)
            }
        }

        FormLabel { text: FilterRules.addFieldLabel("name", AppStyle, priv.language) }
        FormField { id: nameField; field: "name" }
        FormLabel { text: FilterRules.addFieldLabel("address", AppStyle, priv.language) }
        FormField { id: addressField; field: "address"; inputMethodHints: Qt.ImhUrlCharactersOnly }
        FormLabel { text: FilterRules.addFieldLabel("port", AppStyle, priv.language) }
        FormField {
            id: portField
            field: "port"
            text: FilterRules.portInitial
            inputMethodHints: Qt.ImhDigitsOnly
        }
        FormLabel { text: FilterRules.addFieldLabel("pin", AppStyle, priv.language) }
        FormField {
            id: pinField
            field: "pin"
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhDigitsOnly
        }
        QuellmoorMenuButton {
            id: saveButton
            objectName: "saveButton"

            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.preferredHeight: screen.windowHeight / 14
            text: Rules.lineTexts.save
            onClicked: screen.save()
        }
    }

    // what the form refused or left out, below "Speichern": it comes and goes by
    // itself, in as many lines as it takes, and moves no field and no button
    Label {
        id: refusalText

        objectName: "refusalText"
        anchors.left: form.left
        anchors.right: form.right
        anchors.top: form.bottom
        anchors.topMargin: form.rowSpacing
        color: "#FF6060"
        wrapMode: Text.WordWrap
        font.family: AppStyle.Schriftart
        font.pixelSize: screen.windowHeight / 45
    }

    // ---- the question over the form: replace the saved filter's connection? ----
    // Its buttons sit at the bottom, below anywhere "Speichern" can be: the second tap of
    // a fast double tap on "Speichern" answers nothing.
    Rectangle {
        id: replaceQuestion

        objectName: "replaceQuestion"
        anchors.fill: parent
        visible: priv.replacement !== null
        color: "black"

        // the form beneath takes no tap while the question is shown
        MouseArea {
            anchors.fill: parent
        }
        Label {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: 20
            text: priv.replacement === null ? ""
                  : FilterRules.replaceQuestionText(priv.replacement.name, AppStyle, priv.language,
                                                    priv.replacement.savedType)
            color: AppStyle.textColor
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.family: AppStyle.Schriftart
            font.pixelSize: screen.windowHeight / 36
        }
        RowLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 20
            spacing: 20

            QuellmoorMenuButton {
                Layout.fillWidth: true
                Layout.preferredHeight: screen.windowHeight / 14
                text: AppStyle.text(AppStyle.str_Ja, priv.language)
                onClicked: screen.replaceConnection()
            }
            QuellmoorMenuButton {
                Layout.fillWidth: true
                Layout.preferredHeight: screen.windowHeight / 14
                text: AppStyle.text(AppStyle.str_Nein, priv.language)
                onClicked: priv.replacement = null
            }
        }
    }
}
