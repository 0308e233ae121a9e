import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle
import "HoldRules.js" as Hold

// Content of the shell's hold-to-confirm popup: the hold's progress (the hold counter
// `delayButtonBorder` of the shell over 40) and the request to keep the button pressed.
Item {
    id: content

    property Popup popup

    Grid {
        anchors.centerIn: parent
        columns: 1
        width: content.popup.width
        height: content.popup.width / 2 - 10

        Item {
            width: parent.width
            height: parent.height / 2

            ProgressBar {
                anchors.centerIn: parent
                width: parent.width / 2
                height: parent.height
                from: 0
                to: 1
                value: Hold.progress(mainWindow.delayButtonBorder)
            }
        }
        Item {
            width: parent.width
            height: parent.height / 2

            Text {
                anchors.fill: parent
                anchors.margins: 10
                text: AppStyle.text(AppStyle.str_TasteHalten)
                font.family: AppStyle.Schriftart
                font.pointSize: AppStyle.OverviewItemSmallPointSize
                fontSizeMode: Text.Fit
                minimumPointSize: 1
                color: AppStyle.textColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
            }
        }
    }
}
