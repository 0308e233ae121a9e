import QtQuick
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle
import "../shell"
import "QuellmoorShellRules.js" as Rules

// The filter line's Wi-Fi page: leads to the saved Wi-Fi profiles and to the networks
// the device sees; back from those lists returns here.
ShellScreen {
    id: screen

    screenName: "QuellmoorWlanConfig.qml"

    // ---- what this screen uses of the shell ----
    readonly property real windowHeight: mainWindow.height

    readonly property var buttons: ({ "profiles": profilesButton, "networks": networksButton })

    Component.onCompleted: mainWindow.changeDeviceLabelText(Rules.titles[screenName], " ", " ")

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16

        Text {
            Layout.fillWidth: true
            text: Rules.M.wlanHint
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
            font.pixelSize: screen.windowHeight / 36
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        QuellmoorMenuButton {
            id: profilesButton
            Layout.fillWidth: true
            Layout.preferredHeight: screen.windowHeight / 12
            text: Rules.M.savedProfiles
            onClicked: mainWindow.showScreen("WlanHistoryWindow.qml")
        }
        QuellmoorMenuButton {
            id: networksButton
            Layout.fillWidth: true
            Layout.preferredHeight: screen.windowHeight / 12
            text: Rules.M.networks
            onClicked: mainWindow.showScreen("WlanNetworksWindow.qml")
        }
        Item { Layout.fillHeight: true }
    }
}
