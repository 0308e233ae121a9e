import QtQuick
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle
import "../controls"

// The shell's top bar: back, the title (a tap on it is the shell's title action),
// the special info, info and gear buttons. The shell places and sizes it; what the
// buttons show and do is the shell's (mainWindow). While a pause popup is open (over
// the overview or the device window) only back works: it closes the popup; the other
// buttons are away and the title takes no tap, so nothing changes the screen beneath.
Rectangle {
    id: toolBarBorder

    readonly property alias backButton: backButton
    readonly property alias titleArea: titleArea
    readonly property alias sonderInfoButton: sonderInfoButton
    readonly property alias appInfoButton: appInfoButton
    readonly property alias settingsButton: settingsButton
    readonly property bool pausePopupOpen: mainWindow.pausePopupsOpen

    // A button's state as the shell sets it, or away while a pause popup is open.
    function shownUnlessPaused(opacity) {
        return pausePopupOpen ? 0 : opacity
    }

    color: "black"
    border.color: "black"
    border.width: AppStyle.buttonBorderWidth

    // The bars' alignments are written with Text's names for Qt's alignment values
    // (the same numbers): the first look-up of one of Qt's own names makes the engine
    // build a table of all of them, which the first frame does not need, while the
    // title's Text has built Text's small table anyway.
    RowLayout {
        anchors.fill: parent
        spacing: toolBarBorder.height * 0.1

        BarButton {
            id: backButton

            Layout.alignment: Text.AlignLeft | Text.AlignVCenter
            Layout.leftMargin: toolBarBorder.height * 0.05
            barHeight: toolBarBorder.height
            windowHeight: mainWindow.height
            icon: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Fota-Buttons/Fota-Icon_Back.png"
            onClicked: mainWindow.backButtonClicked()
        }

        Item {
            id: titleArea

            Layout.fillWidth: true
            Layout.fillHeight: true

            // The title is made once the bar's layout has given this area its size,
            // and sized by bindings rather than anchors: its shrink-to-fit layout then
            // runs once, at the final size, instead of first at a zero size (trying
            // every pixel size down to 1, each a font of its own) and again after.
            Loader {
                id: titleLoader

                // no size of its own: a sized loader would resize the title after
                // making it, and the title would be laid out a second time
                active: titleArea.width > 0 && titleArea.height > 0
                sourceComponent: Text {
                    readonly property real margin: titleArea.height * 0.05

                    x: margin
                    y: margin
                    width: titleArea.width - 2 * margin
                    height: titleArea.height - 2 * margin
                    text: mainWindow.devicesText
                    font.family: AppStyle.Schriftart
                    font.pixelSize: Math.max(1, titleArea.height / 2)
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 1
                    color: AppStyle.textColor
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: !toolBarBorder.pausePopupOpen
                onClicked: mainWindow.titleClicked()
            }
        }

        BarButton {
            id: sonderInfoButton

            Layout.alignment: Text.AlignHCenter | Text.AlignVCenter
            barHeight: toolBarBorder.height
            windowHeight: mainWindow.height
            shown: toolBarBorder.shownUnlessPaused(mainWindow.sonderInfoButtonOpacity)
            reach: 10
            icon: (mainWindow.infoPopText === 3 || mainWindow.infoPopText === 4)
                  ? "qrc:/png/icons_buttons/pngs/Icons_Buttons/Zustand_Warnung_rot.png"
                  : "qrc:/png/icons_buttons/pngs/Icons_Buttons/Zustand_Warnung_gelb.png"
            onClicked: mainWindow.shellPopups().openUpdateNotice()
        }

        BarButton {
            id: appInfoButton

            Layout.alignment: Text.AlignVCenter
            barHeight: toolBarBorder.height
            windowHeight: mainWindow.height
            shown: toolBarBorder.shownUnlessPaused(mainWindow.infoButtonOpacity)
            reach: 10
            icon: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Fota-Buttons/Fota-Icon_Info.png"
            onClicked: mainWindow.infoClicked()
        }

        BarButton {
            id: settingsButton

            Layout.alignment: Text.AlignRight | Text.AlignVCenter
            Layout.rightMargin: toolBarBorder.height * 0.05
            barHeight: toolBarBorder.height
            windowHeight: mainWindow.height
            // (its menu would open over the pause popups)
            shown: toolBarBorder.shownUnlessPaused(mainWindow.settingsButtonOpacity)
            icon: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Fota-Buttons/Icon_Einstellungen_512x512.png"
            onClicked: mainWindow.appSettingsPopup.open()
        }
    }
}
