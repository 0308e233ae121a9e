import QtQuick
import QtQuick.Layouts
import "../shell"
import "QuellmoorShellRules.js" as Rules

// The filter line's main menu: the filter overview, the last chosen filter, the Wi-Fi
// profiles and the app information.
ShellScreen {
    id: screen

    screenName: "QuellmoorMainWindow.qml"

    // ---- what this screen uses of the shell ----
    readonly property bool filterChosen: mainWindow.filterIsSet === 1
    readonly property string chosenFilter: mainWindow.deviceNameButtonText

    readonly property var buttons: ({ "overview": overviewButton, "filter": filterButton, "wlan": wlanButton,
                                      "info": infoButton })

    function openOverview() {
        mainWindow.backButtonOpacity = 1
        mainWindow.showScreen(Rules.S.filterOverview)
    }
    function openChosenFilter() {
        if (!screen.filterChosen)
            return
        mainWindow.openFilter(mainWindow.filterAuswahlName, mainWindow.deviceIpAddress, mainWindow.deviceTypeEnum)
    }
    function openWlan() {
        mainWindow.backButtonOpacity = 1
        mainWindow.showScreen(Rules.S.wlanConfig)
    }
    function openInfo() {
        mainWindow.backButtonOpacity = 1
        mainWindow.changeDeviceLabelText(Rules.lineTexts.appInfo, " ", " ")
        mainWindow.showScreen(Rules.S.info)
    }

    Component.onCompleted: {
        mainWindow.changeDeviceLabelText(Rules.titles[screenName])
        // busy is never on here (the start calls no controller slot: it is off then)
        if (mainWindow.busyIndicationMainRunning)
            mainWindow.setBusyIndicationMainRunning(false)
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16

        QuellmoorMenuButton {
            id: overviewButton
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: Rules.lineTexts.filterOverview
            onClicked: screen.openOverview()
        }
        QuellmoorMenuButton {
            id: filterButton
            Layout.fillWidth: true
            Layout.fillHeight: true
            // the last chosen filter, or "Filter Auswahl" while none is chosen
            text: screen.filterChosen ? Rules.lineTexts.filterControl + "\n" + screen.chosenFilter : screen.chosenFilter
            opacity: screen.filterChosen ? 1 : 0.4
            enabled: screen.filterChosen
            onClicked: screen.openChosenFilter()
        }
        QuellmoorMenuButton {
            id: wlanButton
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: Rules.lineTexts.wlan
            onClicked: screen.openWlan()
        }
        QuellmoorMenuButton {
            id: infoButton
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: Rules.lineTexts.appInfo
            onClicked: screen.openInfo()
        }
    }
}
