pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qt.labs.settings
import "../AppStyle.js" as AppStyle
import "../controls"
import "AppSettingsRules.js" as Rules

// The application's own settings: the screen language, the layout of the device
// overview and the entry points of the device-list import and export.
ShellScreen {
    id: screen

    screenName: "AppSettings.qml"

    // ---- what this screen uses of the shell ----
    readonly property int stackViewHeight: mainWindow.stackViewHeight
    readonly property real windowHeight: mainWindow.height

    // true once built: the choices show the stored values from then on
    property bool built: false

    Component.onCompleted: built = true

    // The shell's "ansicht" key, shared with the shell's own settings object.
    Settings {
        id: appSettings

        property int ansicht: 0
    }

    function selectLanguage(index) {
        var i = Rules.languageChange(AppStyle.language, index)
        if (i < 0)
            return
        AppStyle.language = i
        orvaneLib.setSettingValue(Rules.settingGroup, Rules.languageKey, i)
        mainWindow.changeDeviceLabelText(AppStyle.text(AppStyle.str_Einstellungen), " ", " ")
        orvaneLib.refreshLanguage()
    }

    function selectLayout(index) {
        var i = Rules.layoutChange(AppStyle.ansicht, index)
        if (i < 0)
            return
        orvaneLib.setSettingValue(Rules.settingGroup, Rules.layoutKey, i)
        AppStyle.ansicht = i
        appSettings.ansicht = i
        // the shell's own object of the same key follows, so it never writes back an
        // older value
        mainWindow.shellItems.appSettings.ansicht = i
        // stored at once, not only when the settings objects write their changes later
        appSettings.setValue("ansicht", i)
        appSettings.sync()
    }

    function openListPopup(which) {
        var b = Rules.listButtons[which]
        for (var k = 0; k < b.hide.length; ++k) {
            var item = b.hide[k]
            if (item === "settings") mainWindow.settingsButtonOpacity = 0
            else if (item === "info") mainWindow.infoButtonOpacity = 0
            else if (item === "refresh") mainWindow.refreshButtonOpacity = 0
            else if (item === "feeders") mainWindow.alleFeederAusButtonOpacity = 0
        }
        mainWindow.changeDeviceLabelText(b.title, "", "")
        mainWindow.popUpAktiv = b.popUpAktiv
        mainWindow.shellPopups().openList(which)
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Rectangle {
        id: panel

        width: parent.width
        height: screen.stackViewHeight
        color: "black"

        GridLayout {
            id: grid

            anchors.fill: parent
            anchors.margins: 10
            columns: 1
            rowSpacing: 10

            Rectangle {
                Layout.preferredWidth: grid.width * 0.9
                Layout.fillWidth: true
                Layout.preferredHeight: grid.height / 11
                color: "black"
                radius: AppStyle.buttonBorderRadius
                border.color: AppStyle.buttonColor
                border.width: AppStyle.buttonBorderWidth

                CustomComboBoxStyle {
                    id: languageChoice

                    objectName: "languageChoice"
                    anchors.fill: parent
                    anchors.margins: AppStyle.buttonBorderRadius
                    model: Rules.languageEntries
                    currentIndex: AppStyle.validLanguage(AppStyle.language)
                    // the drop-down's rows set the index themselves; only a change after
                    // the screen is built is a choice of the user
                    onCurrentIndexChanged: if (screen.built) screen.selectLanguage(currentIndex)
                }
            }

            Rectangle {
                Layout.preferredWidth: grid.width * 0.9
                Layout.fillWidth: true
                Layout.preferredHeight: grid.height / 12
                color: "black"
                radius: AppStyle.buttonBorderRadius
                border.color: AppStyle.buttonColor
                border.width: AppStyle.buttonBorderWidth

                CustomComboBoxStyle {
                    id: layoutChoice

                    objectName: "layoutChoice"
                    anchors.fill: parent
                    anchors.margins: AppStyle.buttonBorderRadius
                    model: Rules.layoutEntries
                    currentIndex: AppStyle.validAnsicht(AppStyle.ansicht)
                    onCurrentIndexChanged: if (screen.built) screen.selectLayout(currentIndex)
                }
            }

            Repeater {
                model: [
                    { name: "import", text: AppStyle.text(AppStyle.str_Importieren) },
                    { name: "export", text: AppStyle.text(AppStyle.str_Exportieren) }
                ]

                delegate: Rectangle {
                    id: listButton

                    required property var modelData

                    objectName: modelData.name + "Button"
                    Layout.preferredWidth: grid.width / 2
                    Layout.preferredHeight: grid.height / 10
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    radius: AppStyle.buttonBorderRadius
                    border.color: AppStyle.buttonColor
                    border.width: AppStyle.buttonBorderWidth
                    color: press.pressed ? AppStyle.buttonPressedColor : "transparent"

                    FitText {
                        anchors.fill: parent
                        anchors.margins: AppStyle.buttonBorderRadius
                        text: listButton.modelData.text
                        font.pixelSize: Math.max(1, screen.windowHeight / 25)
                        wrapMode: Text.WordWrap
                    }

                    MouseArea {
                        id: press

                        anchors.fill: parent
                        anchors.margins: -10
                        onClicked: screen.openListPopup(listButton.modelData.name)
                    }
                }
            }

            Repeater {
                model: 2

                delegate: Text {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: grid.height / 10
                    text: " "
                    color: AppStyle.textColor
                    font.family: AppStyle.Schriftart
                    font.pixelSize: Math.max(1, screen.windowHeight / 25)
                }
            }
        }
    }
}
