import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "../shell"
import "../controls"
import "../shell/Screens.js" as Screens
import "WlanRules.js" as Rules

// The Wi-Fi configuration form: SSID, password, authentication and DHCP of the network a
// device is to join. Sending stores the values as the last-used Wi-Fi settings and as a
// saved profile and shows the controller's notice; the form itself contacts no device.
ShellScreen {
    id: screen
    screenName: "WlanConfig.qml"

    // ---- shell members this screen uses ----
    readonly property int contentHeight: mainWindow.stackViewHeight
    readonly property real barHeight: mainWindow.sharedToolBarHeight
    readonly property int logoHeight: mainWindow.logoheight

    property string ssid: orvaneLib.getSettingValueString("WLAN", "SSID")
    property string passwort: ""
    property int authindex: 0
    property int dnsindex: 0
    property int zeilenhoehe: mainWindow.height / 10
    // what the controller's notice says
    readonly property alias hinweisTextText: noticeFrame.message
    property string okButtonText: AppStyle.text(AppStyle.str_Ok)

    readonly property alias ssidField: ssidNameTextField
    readonly property alias passwordField: passwordTextField
    readonly property alias authCombo: authTypeComboBox
    readonly property alias dnsCombo: dnsComboBox
    readonly property alias authPopup: checkAuthPopup
    readonly property alias spacePopup: leerzeichenPopup
    readonly property alias noticePopup: falschesWlanNetzPopup
    readonly property alias listView: stackView

    function sendClicked() {
        ssidNameTextField.selectAll()
        passwordTextField.selectAll()
        checkPasswordAuth(ssidNameTextField.text, passwordTextField.text,
                          authTypeComboBox.currentIndex, dnsComboBox.currentIndex)
    }

    function take(ssidText, passwordText, authTypIndex, dnsTypIndex) {
        ssid = ssidText
        passwort = passwordText
        authindex = authTypIndex
        dnsindex = dnsTypIndex
    }

    function checkPasswordAuth(ssidText, passwordText, authTypIndex, dnsTypIndex) {
        take(ssidText, passwordText, authTypIndex, dnsTypIndex)
        var step = Rules.firstStep(ssidText, passwordText, authTypIndex)
        if (step === "noName") {
            showNotice("noName")
            return
        }
        if (step === "auth") {
            checkAuthPopup.open()
            return
        }
        checkLeerzeichen(ssidText, passwordText, authTypIndex, dnsTypIndex)
    }

    function checkLeerzeichen(ssidText, passwordText, authTypIndex, dnsTypIndex) {
        take(ssidText, passwordText, authTypIndex, dnsTypIndex)
        if (Rules.asksSpaces(ssidText, passwordText))
            leerzeichenPopup.open()
        else
            send()
    }

    // The show-password button: masked and shown in turn.
    function togglePassword() {
        passwordTextField.echoMode = passwordTextField.echoMode === TextInput.Password
                ? TextInput.Normal : TextInput.Password
    }

    function authYes() {
        checkLeerzeichen(ssid, passwort, authindex, dnsindex)
        checkAuthPopup.close()
    }

    function spacesYes() {
        send()
        leerzeichenPopup.close()
    }

    function send() {
        orvaneLib.on_pConnectToNetwork_pushButton_clicked(ssid, passwort, authindex, dnsindex)
    }

    function showNotice(signalName) {
        var n = Rules.notice(signalName)
        if (n === null)
            return
        if (n.setsOk)
            okButtonText = AppStyle.text(AppStyle.str_Ok)
        // the controller's words come close together at times: one shown is not replaced
        noticeFrame.show(AppStyle.text(AppStyle[n.key]))
    }

    function openList(name, titleKey) {
        stackView.pop(null, StackView.Immediate)
        Screens.push(stackView, name, {}, StackView.Immediate)
        mainWindow.changeDeviceLabelText(AppStyle.text(AppStyle[titleKey]), " ", " ")
    }

    Component.onCompleted: {
        mainWindow.changeDeviceLabelText("WLAN Settings", "", "")
        orvaneLib.startAndroidWifiScan()
    }

    Connections {
        target: orvaneLib
        enabled: screen.live
        function onEmit_FalschesWlanNetzBeiKonfiguration() { screen.showNotice("emit_FalschesWlanNetzBeiKonfiguration") }
        function onEmit_MobileDatenAusschalten() { screen.showNotice("emit_MobileDatenAusschalten") }
        function onEmit_WlanNichtBereitIos() { screen.showNotice("emit_WlanNichtBereitIos") }
        function onEmit_WlanKonfigurationGesendet() { screen.showNotice("emit_WlanKonfigurationGesendet") }
    }

    component FrameButton: FramedButton {
        textSize: height * 0.9
    }

    component CellLabel: FitText {
        property real share: 0.9
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: Math.max(1, height * share)
    }

    component PopupText: Text {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPointSize: 1
        font.pointSize: AppStyle.OverviewItemSmallPointSize
        font.family: AppStyle.Schriftart
        color: AppStyle.textColor
    }

    Rectangle {
        anchors.fill: parent
        color: "black"

        StackView {
            id: stackView
            width: parent.width
            height: screen.contentHeight
            initialItem: Rectangle {
                color: "black"

                GridLayout {
                    id: formGrid
                    anchors.fill: parent
                    anchors.margins: 10
                    columns: 4
                    rowSpacing: 10
                    columnSpacing: 10

                    // row 1: SSID
                    CellLabel {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: screen.zeilenhoehe
                        text: "SSID\nName"
                    }
                    CustomTextField {
                        id: ssidNameTextField
                        Layout.columnSpan: 3
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 3
                        Layout.preferredHeight: screen.zeilenhoehe
                        placeholderText: "WLAN Name"
                        maximumLength: Rules.maxLength
                        text: screen.ssid
                    }

                    // row 2: password and the show-password button
                    Item {
                        id: passwordLabelCell
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: screen.zeilenhoehe
                        CellLabel {
                            id: passwordLabel
                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            width: parent.width - showPasswordButton.width - 2
                            share: 0.5
                            text: AppStyle.text(AppStyle.str_Passwort)
                        }
                        Rectangle {
                            id: showPasswordButton
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(parent.height / 2, parent.width / 2)
                            height: width
                            radius: AppStyle.buttonBorderRadius
                            border.color: AppStyle.buttonColor
                            border.width: AppStyle.buttonBorderWidth
                            color: showArea.pressed ? AppStyle.buttonPressedColor : "transparent"
                            Image {
                                anchors.fill: parent
                                anchors.margins: 3
                                source: "qrc:/png/icons_buttons/pngs/Icons_Buttons/ShowPassword.png"
                                fillMode: Image.PreserveAspectFit
                            }
                            MouseArea {
                                id: showArea
                                anchors.fill: parent
                                anchors.margins: -10
                                onClicked: screen.togglePassword()
                            }
                        }
                    }
                    CustomTextField {
                        id: passwordTextField
                        Layout.columnSpan: 3
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 3
                        Layout.preferredHeight: screen.zeilenhoehe
                        placeholderText: AppStyle.text(AppStyle.str_WlanPasswortHinweis)
                        fitsHint: true
                        echoMode: TextInput.Password
                        maximumLength: Rules.maxLength
                        text: orvaneLib.getSettingValueString("WLAN", "Password")
                    }

                    // row 3: authentication
                    CellLabel {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: screen.zeilenhoehe
                        text: AppStyle.text(AppStyle.str_Verschluesselung)
                    }
                    Rectangle {
                        Layout.columnSpan: 3
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 3
                        Layout.preferredHeight: screen.zeilenhoehe
                        color: "black"
                        radius: AppStyle.buttonBorderRadius
                        border.color: AppStyle.buttonColor
                        border.width: AppStyle.buttonBorderWidth
                        CustomComboBoxStyle {
                            id: authTypeComboBox
                            anchors.fill: parent
                            anchors.margins: AppStyle.buttonBorderRadius
                            model: Rules.authItems
                            currentIndex: Rules.validIndex(orvaneLib.getSettingValueInt("WLAN", "AuthMode"),
                                                           Rules.authItems.length)
                        }
                    }

                    // row 4: DHCP
                    CellLabel {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: screen.zeilenhoehe
                        text: "DNS/\nDHCP"
                    }
                    Rectangle {
                        Layout.columnSpan: 3
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 3
                        Layout.preferredHeight: screen.zeilenhoehe
                        color: "black"
                        radius: AppStyle.buttonBorderRadius
                        border.color: AppStyle.buttonColor
                        border.width: AppStyle.buttonBorderWidth
                        CustomComboBoxStyle {
                            id: dnsComboBox
                            anchors.fill: parent
                            anchors.margins: AppStyle.buttonBorderRadius
                            model: Rules.dnsItems
                            currentIndex: Rules.validIndex(orvaneLib.getSettingValueInt("WLAN", "DNSMode", 0),
                                                           Rules.dnsItems.length)
                        }
                    }

                    // rows 5 to 7: send, saved profiles, networks
                    FrameButton {
                        Layout.columnSpan: 4
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredHeight: screen.zeilenhoehe
                        text: AppStyle.text(AppStyle.str_EinstellungenAnSteuerungUebertragen)
                        onClicked: screen.sendClicked()
                    }
                    FrameButton {
                        Layout.columnSpan: 4
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredHeight: screen.zeilenhoehe
                        text: AppStyle.text(AppStyle.str_GespeicherteWLANNetze)
                        onClicked: screen.openList("WlanHistoryWindow.qml", "str_WLANAuswahl")
                    }
                    FrameButton {
                        Layout.columnSpan: 4
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredHeight: screen.zeilenhoehe
                        text: AppStyle.text(AppStyle.str_VerfuegbareWLANNetze)
                        opacity: AppStyle.isNotApple === 1 ? 1 : 0
                        active: AppStyle.isNotApple === 1
                        onClicked: screen.openList("WlanNetworksWindow.qml", "str_WLANNetzauswahl")
                    }
                }
            }
        }
    }

    // ---- the open-network question ----
    ScreenPopup {
        id: checkAuthPopup
        width: screen.width
        height: mainWindow.height - screen.logoHeight - screen.barHeight

        Rectangle {
            anchors.fill: parent
            color: "black"
            GridLayout {
                x: 10
                width: parent.width - 20
                height: parent.height / 4 - 10
                columns: 2
                PopupText {
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.margins: 10
                    text: AppStyle.text(AppStyle.str_AuthFrage)
                }
                FrameButton {
                    Layout.fillWidth: true
                    Layout.preferredHeight: parent.width / 8
                    text: AppStyle.text(AppStyle.str_Nein)
                    textSize: height * 0.6
                    onClicked: checkAuthPopup.close()
                }
                FrameButton {
                    Layout.fillWidth: true
                    Layout.preferredHeight: parent.width / 8
                    text: AppStyle.text(AppStyle.str_Ja)
                    textSize: height * 0.6
                    onClicked: screen.authYes()
                }
            }
        }
    }

    // ---- the space question ----
    ScreenPopup {
        id: leerzeichenPopup
        width: screen.width
        height: mainWindow.height - screen.logoHeight - screen.barHeight

        Rectangle {
            anchors.fill: parent
            color: "black"
            GridLayout {
                x: 10
                width: parent.width - 20
                height: parent.width / 3 - 10
                columns: 2
                PopupText {
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.margins: 10
                    text: AppStyle.text(AppStyle.str_SSIDoderPasswort)
                }
                FrameButton {
                    Layout.fillWidth: true
                    Layout.preferredHeight: parent.width / 8
                    text: AppStyle.text(AppStyle.str_Nein)
                    textSize: height * 0.6
                    onClicked: leerzeichenPopup.close()
                }
                FrameButton {
                    Layout.fillWidth: true
                    Layout.preferredHeight: parent.width / 8
                    text: AppStyle.text(AppStyle.str_Ja)
                    onClicked: screen.spacesYes()
                }
            }
        }
    }

    // ---- the controller's notice ----
    // As high as its text needs, from three quarters of the screen's width up to the
    // whole popup, where a longer one scrolls (NoticeFrame).
    ScreenPopup {
        id: falschesWlanNetzPopup
        width: screen.width
        height: mainWindow.height - screen.logoHeight - screen.barHeight

        NoticeFrame {
            id: noticeFrame

            readonly property real least: falschesWlanNetzPopup.availableWidth * 0.75

            popup: falschesWlanNetzPopup
            width: falschesWlanNetzPopup.availableWidth
            height: Math.min(falschesWlanNetzPopup.availableHeight, Math.max(least, wholeHeight))
            font.pixelSize: mainWindow.height / 36
            buttonHeight: width / 8

            FrameButton {
                width: noticeFrame.width
                height: noticeFrame.buttonHeight
                text: screen.okButtonText
                textSize: height * 0.6
                onClicked: falschesWlanNetzPopup.close()
            }
        }
    }
}
