import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle
import "../controls"
import "BackCodes.js" as BackCode

// Stands in for a dialog of the shell that this build does not have yet: it says so
// and closes on back and home like the shell's other popups.
Popup {
    id: placeholder

    x: 0
    y: mainWindow.sharedToolBarHeight + mainWindow.height / 400
    width: mainWindow.width - 2
    height: mainWindow.height - mainWindow.logoheight - mainWindow.sharedToolBarHeight
            - mainWindow.height / 400
    closePolicy: Popup.CloseOnEscape
    background: Rectangle { color: "black" }
    onOpened: mainWindow.popUpAktiv = BackCode.popup

    LazyContent {
        popup: placeholder
        component: Item {
            Text {
                anchors.centerIn: parent
                width: parent.width * 0.8
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: AppStyle.text(AppStyle.str_NochNichtVerfuegbar)
                color: AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.pointSize: AppStyle.OverviewItemSmallPointSize
            }
        }
    }

    Connections {
        target: mainWindow
        function onCloseQMLPopUp() { placeholder.close() }
    }
}
