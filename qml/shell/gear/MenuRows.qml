import QtQuick
import QtQuick.Controls
import "../../editors"

// The rows of a shell menu (MenuPopup): one option row per entry of `rows`; a tap
// reports the row's index through the menu's rowClicked.
ListView {
    id: rowList

    property ListModel rows
    property Popup menu

    clip: true
    spacing: 4
    boundsBehavior: Flickable.StopAtBounds
    model: rows
    delegate: RadioButtonDelegate {
        required property int rbindex
        required property int buttonisactive
        required property string radiobuttontext

        width: rowList.width
        index: rbindex
        buttonActive: buttonisactive
        radioButtonText: radiobuttontext
        onClicked: rowList.menu.rowClicked(rbindex)
    }
}
