import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "../controls"
import "../controls/FontFit.js" as FontFit
import "AddDeviceRules.js" as Rules
import "../shell"

// The device connection form: adds a device to the saved list, changes the connection
// data of a saved device or removes it. The shell's deleteDeviceButtonOpacity chooses
// the mode (1 edit, 0 add) and its deviceName names the device (" " for a new one); the
// form keeps the mode it was opened in until it is left.
ShellScreen {
    id: addDevice

    property alias ipaddress: ipAddressTextField.text
    property alias name: deviceNameField.text
    property alias dyndns: dyndnsTextField.text
    property alias port: dyndnsPortTextField.text
    property alias pin: devicePinTextField.text
    property bool nameSchreiben: true
    // opened to change a saved device (true) or to add one
    readonly property bool editing: priv.editing

    // The save: checks the entries, hands them to the controller and leaves the form.
    function checkEingabeMaske() {
        ipAddressTextField.selectAll()
        deviceNameField.selectAll()
        var v = priv.entered()
        v.name = Rules.nameToSave(v.name, deviceNameField.limit)
        var refusal = Rules.checkSave(v)
        if (refusal !== null) {
            priv.refuse(refusal.field, refusal.reason)
            return
        }
        dyndnsTextField.selectAll()
        dyndnsPortTextField.selectAll()
        devicePinTextField.selectAll()

        var oldName = mainWindow.deviceName
        var oldIndex = orvaneLib.getIndexOfDeviceName(oldName)
        // an edit of a device that is no longer saved adds it again
        var change = Rules.changesExisting(priv.editing, oldIndex >= 0)
        var savedName = orvaneLib.uniqueDeviceName(v.name, change ? oldName : "")

        priv.saving = true
        priv.refused = false
        orvaneLib.addDeviceToSettings(v.address, v.name, v.dyndns, v.port, v.pin, nameSchreiben,
                                      change, oldName)
        priv.saving = false
        if (priv.refused)
            return
        orvaneLib.setSavedDevicesToList()
        // the device window shown after an edit follows a rename
        if (change)
            mainWindow.deviceName = savedName
        mainWindow.deleteDeviceButtonOpacity = 0
        mainWindow.backButtonClicked()
    }

    screenName: "AddDevice.qml"
    takesBarsBack: true
    width: mainWindow.width
    height: mainWindow.height

    // the bars and the controller's window come from the screens table (ShellScreen)
    Component.onCompleted: {
        // the mode at the opening holds until the form is left (a plain value from now on)
        priv.editing = priv.editing
        devicePinTextField.text = Rules.defaultPin(orvaneLib.getSettingValueString(
            Rules.defaultPinGroup, Rules.defaultPinKey, Rules.defaultPinShipped))
        orvaneLib.showDeviceConnectionSettings(mainWindow.deviceName)
        // The form of a saved device opens that device, as its window does: what its gear
        // leads to acts on it alone, and the polling stands on it.
        // The shell's device type follows it too, for the screens of its gear.
        if (orvaneLib.getIndexOfDeviceName(mainWindow.deviceName) >= 0) {
            orvaneLib.stopReadAllDevices(mainWindow.deviceName)
            const opened = orvaneLib.openedDeviceInfo()
            if (opened.type !== undefined)
                mainWindow.deviceTypeEnum = opened.type
        }
    }
    // a popup over the form closed: the form's title and its mode again
    onShownAgain: {
        mainWindow.changeDeviceLabelText(AppStyle.text(AppStyle.str_GeraetHinzufuegen), "", "")
        mainWindow.deleteDeviceButtonOpacity = priv.editing ? 1 : 0
    }

    QtObject {
        id: priv

        property bool saving: false
        property bool refused: false
        property bool editing: mainWindow.deleteDeviceButtonOpacity === 1

        // The texts as entered; text an input method is still composing counts.
        function entered() {
            return {
                address: ipAddressTextField.text + ipAddressTextField.preeditText,
                name: deviceNameField.text + deviceNameField.preeditText,
                dyndns: dyndnsTextField.text + dyndnsTextField.preeditText,
                port: dyndnsPortTextField.text + dyndnsPortTextField.preeditText,
                pin: devicePinTextField.text + devicePinTextField.preeditText
            }
        }

        // A text from the saved list goes into its field whole, whatever the field's limit.
        function load(field, text) {
            field.loading = true
            field.storedLength = text.length
            field.text = text
            field.loading = false
        }

        // The field a refusal is about: it gets the keyboard when the notice is closed.
        property string refusedField: ""

        function fieldItem(field) {
            var items = { name: deviceNameField, address: ipAddressTextField, dyndns: dyndnsTextField,
                          port: dyndnsPortTextField, pin: devicePinTextField }
            return items.hasOwnProperty(field) ? items[field] : null
        }

        // A notice closed: the refused field takes the typing again, its text selected
        // (typing replaces it, the cursor keys keep it).
        function returnKeyboard() {
            var item = fieldItem(refusedField)
            refusedField = ""
            if (item === null)
                return
            item.forceActiveFocus()
            item.selectAll()
        }

        function refuse(field, reason) {
            refusedField = field
            var popup = Rules.refusalPopup({ field: field, reason: reason })
            if (popup === "address")
                ipFehlerPopUp.open()
            else if (popup === "name")
                deviceNameFehlerPopUp.open()
            else
                notice(Rules.refusalText(field, reason, AppStyle, AppStyle.validLanguage(AppStyle.language)))
        }

        function notice(text) {
            refusalPopUp.show(text)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Connections {
        target: orvaneLib
        enabled: addDevice.live

        function onSendDeviceConnectionSettings(ipAdresse, deviceName, deviceDynDNS, devicePort, devicePin) {
            priv.load(ipAddressTextField, ipAdresse)
            priv.load(deviceNameField, deviceName)
            priv.load(dyndnsTextField, deviceDynDNS)
            priv.load(dyndnsPortTextField, devicePort)
            priv.load(devicePinTextField, devicePin)
        }

        function onDeviceListFull(maxDevices) {
            if (!priv.saving)
                return
            priv.refused = true
            priv.notice(Rules.listFullText(maxDevices, AppStyle, AppStyle.language))
        }
    }

    // The controller's refusal of an entry, where the controller offers it.
    Connections {
        target: orvaneLib
        enabled: addDevice.live
        ignoreUnknownSignals: true

        function onInputRefused(field, reason) {
            if (!priv.saving)
                return
            priv.refused = true
            priv.refuse(field, reason)
        }
    }

    component FormLabel: Text {
        Layout.fillWidth: true
        Layout.preferredWidth: (formGrid.width - formGrid.columnSpacing) / 2
        Layout.preferredHeight: formGrid.rowHeight * Layout.rowSpan + formGrid.rowSpacing * (Layout.rowSpan - 1)
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        fontSizeMode: Text.Fit
        minimumPixelSize: 1
        verticalAlignment: Text.AlignVCenter
    }

    // A field whose limit holds for typing only: a longer text from the saved list is
    // shown whole and may only shrink.
    component FormField: CustomTextField {
        property int limit: 23
        property int storedLength: 0
        property bool loading: false

        Layout.fillWidth: true
        // a size of its own, not from the text: the fitting below changes the font
        Layout.preferredWidth: (formGrid.width - formGrid.columnSpacing) / 2
        Layout.preferredHeight: formGrid.rowHeight
        maximumLength: loading ? 32767 : Rules.lengthLimit(limit, storedLength, length)
        // the texts are set before the layout sizes the field: fit them again then
        onWidthChanged: Qt.callLater(refit) // qmllint disable type
        onHeightChanged: Qt.callLater(refit) // qmllint disable type

        function refit() {
            if (width > 0 && height > 0)
                FontFit.fit(this, height)
        }
    }

    component FormButton: FramedButton {
        property string label: ""
        text: label
        textMargin: 10
    }

    StackView {
        id: formStack

        anchors.fill: parent
        initialItem: Item {
            width: addDevice.width
            height: mainWindow.stackViewHeight

            Item {
                id: formArea

                width: parent.width
                height: mainWindow.stackViewHeight - mainWindow.sharedToolBarHeight

                GridLayout {
                    id: formGrid

                    // ten rows: name, write-name, address, two of hint, host, port, two of hint, PIN
                    readonly property real rowHeight: (height - 9 * rowSpacing) / 10

                    anchors.fill: parent
                    anchors.margins: 10
                    columns: 2
                    rowSpacing: 5
                    columnSpacing: 5

                    FormLabel {
                        text: "Name"
                        font.pixelSize: Math.max(1, formGrid.height * 0.05)
                    }
                    FormField {
                        id: deviceNameField
                        objectName: "deviceNameField"

                        validator: RegularExpressionValidator { regularExpression: Rules.textPattern }
                    }

                    Item {
                        id: nameRow

                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        Layout.preferredHeight: formGrid.rowHeight

                        RowLayout {
                            anchors.fill: parent
                            spacing: 5

                            Text {
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                text: AppStyle.text(AppStyle.str_NameInSteuerungSpeichern)
                                color: AppStyle.textColor
                                font.family: AppStyle.Schriftart
                                font.pixelSize: Math.max(1, nameRow.height / 2)
                                fontSizeMode: Text.Fit
                                minimumPixelSize: 1
                                verticalAlignment: Text.AlignVCenter
                            }
                            Rectangle {
                                id: nameSchreibenBox
                                objectName: "nameSchreibenBox"

                                Layout.preferredWidth: nameRow.height
                                Layout.fillHeight: true
                                radius: AppStyle.buttonBorderRadius
                                border.color: AppStyle.buttonColor
                                border.width: AppStyle.buttonBorderWidth
                                color: tickTouch.pressed ? AppStyle.buttonPressedColor : "transparent"

                                Image {
                                    anchors.fill: parent
                                    anchors.margins: AppStyle.buttonBorderWidth
                                    visible: addDevice.nameSchreiben
                                    source: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Haken.png"
                                    sourceSize.width: 128
                                    sourceSize.height: 128
                                    fillMode: Image.PreserveAspectFit
                                }
                                MouseArea {
                                    id: tickTouch

                                    anchors.fill: parent
                                    anchors.margins: -10
                                    onClicked: addDevice.nameSchreiben = !addDevice.nameSchreiben
                                }
                            }
                        }
                    }

                    FormLabel {
                        text: AppStyle.text(AppStyle.str_IpAdresse)
                        font.pixelSize: Math.max(1, formGrid.height * 0.05)
                    }
                    FormField {
                        id: ipAddressTextField
                        objectName: "ipAddressTextField"

                        text: "192.168."
                        validator: RegularExpressionValidator { regularExpression: Rules.addressPattern }
                    }

                    FormLabel {
                        Layout.columnSpan: 2
                        Layout.rowSpan: 2
                        text: AppStyle.text(AppStyle.str_ErklaerungIP)
                        font.pixelSize: Math.max(1, formGrid.height * 0.03)
                        wrapMode: Text.WordWrap
                    }

                    FormLabel {
                        text: "Dyn. DNS"
                        font.pixelSize: Math.max(1, formGrid.height * 0.05)
                    }
                    FormField {
                        id: dyndnsTextField
                        objectName: "dyndnsTextField"

                        limit: 48
                        placeholderText: "Dyn. DNS Adresse"
                        inputMethodHints: Qt.ImhUrlCharactersOnly
                        validator: RegularExpressionValidator { regularExpression: Rules.hostPattern }
                    }

                    FormLabel {
                        text: "Port"
                        font.pixelSize: Math.max(1, formGrid.height * 0.05)
                    }
                    FormField {
                        id: dyndnsPortTextField
                        objectName: "dyndnsPortTextField"

                        text: "30000"
                        validator: RegularExpressionValidator { regularExpression: Rules.portPattern }
                    }

                    FormLabel {
                        Layout.columnSpan: 2
                        Layout.rowSpan: 2
                        text: AppStyle.text(AppStyle.str_ErklaerungPort)
                        font.pixelSize: Math.max(1, formGrid.height * 0.03)
                        wrapMode: Text.WordWrap
                    }

                    FormLabel {
                        text: "Pin"
                        font.pixelSize: Math.max(1, formGrid.height * 0.05)
                    }
                    FormField {
                        id: devicePinTextField
                        objectName: "devicePinTextField"

                        echoMode: TextInput.Password
                        validator: RegularExpressionValidator { regularExpression: Rules.pinPattern }
                    }
                }
            }

            Rectangle {
                id: buttonBar

                y: mainWindow.stackViewHeight - mainWindow.sharedToolBarHeight
                width: parent.width
                height: mainWindow.sharedToolBarHeight
                color: "black"
                border.color: "black"
                border.width: AppStyle.buttonBorderWidth

                GridLayout {
                    anchors.fill: parent
                    anchors.margins: AppStyle.buttonBorderRadius / 2
                    columns: 2
                    rowSpacing: AppStyle.buttonBorderRadius
                    columnSpacing: AppStyle.buttonBorderRadius

                    FormButton {
                        id: addDeviceToAppButton
                        objectName: "addDeviceToAppButton"

                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        label: AppStyle.text(AppStyle.str_SteuerungHinzufuegen)
                        onClicked: addDevice.checkEingabeMaske()
                    }
                    FormButton {
                        id: removeDeviceToAppButton
                        objectName: "removeDeviceToAppButton"

                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        label: AppStyle.text(AppStyle.str_SteuerungEntfernen)
                        opacity: addDevice.editing ? 1 : 0
                        active: addDevice.editing
                        onClicked: popup.open()

                        Behavior on opacity { NumberAnimation { duration: 200 } }
                    }
                }
            }
        }
    }

    component FormPopup: ScreenPopup {
        // as wide as the form and kept at no distance from the window's edges: the
        // bottom bar it covers shows no strip of a button beside or below it
        x: 0
        y: 10
        width: addDevice.width
        height: addDevice.height - mainWindow.sharedToolBarHeight - 10
        margins: 0
    }

    component PopupText: Text {
        Layout.fillWidth: true
        Layout.margins: 10
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pointSize: AppStyle.OverviewItemSmallPointSize
        fontSizeMode: Text.Fit
        minimumPointSize: 1
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    // A message with an "Ok" button that closes it: as high as its text needs, from a
    // third of the form's width up to the whole popup, where a longer one scrolls
    // (NoticeFrame).
    component MessagePopup: FormPopup {
        id: messagePopup

        property alias message: messageFrame.message
        // shown or opening, and not closing (NoticeFrame)
        readonly property alias shown: messageFrame.shown

        function show(text) {
            messageFrame.show(text)
        }

        onClosed: priv.returnKeyboard()

        NoticeFrame {
            id: messageFrame

            readonly property real least: messagePopup.width / 3 - 10

            popup: messagePopup
            width: messagePopup.availableWidth
            height: Math.min(messagePopup.availableHeight, Math.max(least, wholeHeight))
            font.pixelSize: mainWindow.height / 36
            buttonHeight: (least - AppStyle.buttonBorderRadius) / 2

            FormButton {
                objectName: "okButton"
                width: messageFrame.width - 20
                height: messageFrame.buttonHeight
                label: AppStyle.text(AppStyle.str_Ok)
                onClicked: messagePopup.close()
            }
        }
    }

    // removal confirmation
    FormPopup {
        id: popup
        objectName: "popup"

        GridLayout {
            id: removeGrid

            x: 10
            // inside the popup's padding (a style may give it some)
            width: popup.availableWidth - 20
            height: popup.width / 3 - 10
            columns: 2
            rowSpacing: AppStyle.buttonBorderRadius
            columnSpacing: AppStyle.buttonBorderRadius

            PopupText {
                Layout.columnSpan: 2
                Layout.preferredHeight: (removeGrid.height - removeGrid.rowSpacing) / 2
                objectName: "removeQuestion"
                text: Rules.removeQuestion(AppStyle.text(AppStyle.str_SteuerungEntfernen), mainWindow.deviceName)
            }
            FormButton {
                id: removeNoButton
                objectName: "removeNoButton"

                Layout.fillWidth: true
                Layout.preferredHeight: (removeGrid.height - removeGrid.rowSpacing) / 2
                label: AppStyle.text(AppStyle.str_Nein)
                onClicked: popup.close()
            }
            FormButton {
                id: removeYesButton
                objectName: "removeYesButton"

                Layout.fillWidth: true
                Layout.preferredHeight: (removeGrid.height - removeGrid.rowSpacing) / 2
                label: AppStyle.text(AppStyle.str_Ja)
                onClicked: {
                    popup.close()
                    orvaneLib.removeDeviceFromSettings(mainWindow.deviceName)
                    mainWindow.deleteDeviceButtonOpacity = 0
                    mainWindow.backToZentaWindow = 0
                    mainWindow.backButtonClicked()
                }
            }
        }
    }

    MessagePopup {
        id: ipFehlerPopUp
        objectName: "ipFehlerPopUp"

        message: AppStyle.text(AppStyle.str_IpFehlerDialog)
    }

    MessagePopup {
        id: deviceNameFehlerPopUp
        objectName: "deviceNameFehlerPopUp"

        message: AppStyle.text(AppStyle.str_BitteNamenVergebenSteuerung)
    }

    // Every other refusal of a save: an entry the form or the controller refuses, or a
    // full device list.
    MessagePopup {
        id: refusalPopUp
        objectName: "refusalPopUp"
    }
}
