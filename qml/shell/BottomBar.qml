import QtQuick
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle
import "../controls"

// The shell's bottom bar: home, recording, the logo, the hold that pauses all feeders
// and refresh. The shell places and sizes it; what the buttons show and do is the
// shell's (mainWindow).
Rectangle {
    id: logoWindowRectId

    readonly property alias homeButton: homeButton
    readonly property alias recordingButton: recordingButton
    readonly property alias alleFeederAusButton: alleFeederAusButton
    readonly property alias refreshButton: refreshButton

    color: "black"
    border.color: "black"
    border.width: AppStyle.buttonBorderWidth

    GridLayout {
        anchors.fill: parent
        columns: 5
        rows: 1
        rowSpacing: AppStyle.buttonBorderRadius
        columnSpacing: AppStyle.buttonBorderRadius / 2

        BarButton {
            id: homeButton

            Layout.leftMargin: logoWindowRectId.height * 0.05
            barHeight: logoWindowRectId.height
            windowHeight: mainWindow.height
            icon: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Icon_Home.png"
            onClicked: mainWindow.homeButtonClicked()
        }

        BarButton {
            id: recordingButton

            barHeight: logoWindowRectId.height
            windowHeight: mainWindow.height
            shown: mainWindow.recordingOpacity
            fillWhenPressed: false
            icon: mainWindow.recordingActive === 1 ? "qrc:/pngs/Icons_Buttons/Icon_Recording.png"
                                        : "qrc:/pngs/Icons_Buttons/Icon_Recording_Aus.png"
            onClicked: mainWindow.recordingClicked()
        }

        Rectangle {
            id: logoRect

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: logoWindowRectId.height * 0.01
            color: AppStyle.LogoBackground

            SizedIcon {
                anchors.fill: parent
                file: AppStyle.LogoPfad
            }
        }

        BarButton {
            id: alleFeederAusButton

            Layout.alignment: Text.AlignRight | Text.AlignVCenter
            barHeight: logoWindowRectId.height
            windowHeight: mainWindow.height
            shown: mainWindow.alleFeederAusButtonOpacity
            reach: 10
            borderWidth: mainWindow.activeButton === mainWindow.alleFeederPauseButtonEnum ? mainWindow.delayButtonBorder : mainWindow.height / 400
            icon: "qrc:/pngs/Icons_Buttons/Fuetterung_Pausieren.png"
            onPressedDown: mainWindow.holdPressed(mainWindow.alleFeederPauseButtonEnum)
            onReleasedOrCanceled: mainWindow.holdReleased()
        }

        BarButton {
            id: refreshButton

            Layout.alignment: Text.AlignRight | Text.AlignVCenter
            Layout.rightMargin: logoWindowRectId.height * 0.05
            barHeight: logoWindowRectId.height
            windowHeight: mainWindow.height
            shown: mainWindow.refreshButtonOpacity
            reach: 10
            icon: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Aktualisieren.png"
            onClicked: mainWindow.refreshButtonClicked()
        }
    }
}
