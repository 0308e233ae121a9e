import QtQuick
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle
import "../shell"
import "QuellmoorShellRules.js" as Rules
import "QuellmoorFilterRules.js" as FilterRules

// The filter line's Wi-Fi page: leads to the saved Wi-Fi profiles and to the networks
// the device sees, and says above each button what that list is and whether it is
// empty; back from those lists returns here.
ShellScreen {
    id: screen

    screenName: "QuellmoorWlanConfig.qml"

    // ---- what this screen uses of the shell ----
    readonly property real windowHeight: mainWindow.height

    readonly property var buttons: ({ "profiles": profilesButton, "networks": networksButton })
    readonly property alias profileCount: priv.profiles

    Component.onCompleted: {
        mainWindow.changeDeviceLabelText(Rules.titles[screenName], " ", " ")
        // the saved profiles come in before the call returns: they are counted
        priv.counting = true
        orvaneLib.readWlanSettings()
        priv.counting = false
    }

    QtObject {
        id: priv

        property bool counting: false
        property int profiles: 0
        readonly property int language: AppStyle.validLanguage(AppStyle.language)
    }

    Connections {
        target: orvaneLib
        enabled: screen.live && priv.counting

        function onClearWlanList() {
            priv.profiles = 0
        }
        function onAddWlanToList(ssid, password, authtype, dnstype, authtypeindex, dnstypeindex) {
            ++priv.profiles
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    component ListInfo: Text {
        Layout.fillWidth: true
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: screen.windowHeight / 42
        wrapMode: Text.WordWrap
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12

        Text {
            Layout.fillWidth: true
            text: Rules.lineTexts.wlanHint
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
            font.pixelSize: screen.windowHeight / 36
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        ListInfo {
            objectName: "profilesInfo"
            text: FilterRules.profilesText(priv.profiles, AppStyle, priv.language)
        }
        QuellmoorMenuButton {
            id: profilesButton
            Layout.fillWidth: true
            Layout.preferredHeight: screen.windowHeight / 12
            text: Rules.lineTexts.savedProfiles
            onClicked: mainWindow.showScreen("WlanHistoryWindow.qml")
        }
        ListInfo {
            objectName: "networksInfo"
            text: FilterRules.networksText(AppStyle.isMobileApp, AppStyle, priv.language)
        }
        QuellmoorMenuButton {
            id: networksButton
            Layout.fillWidth: true
            Layout.preferredHeight: screen.windowHeight / 12
            text: Rules.lineTexts.networks
            onClicked: mainWindow.showScreen("WlanNetworksWindow.qml")
        }
        Item { Layout.fillHeight: true }
    }
}
