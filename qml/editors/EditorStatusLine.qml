import QtQuick
import "../AppStyle.js" as AppStyle

// One line under an editor's title: what keeps the save back (a value still being
// read, a text the device may not get) or that the device did not confirm a save.
Text {
    property bool failure: false

    visible: text !== ""
    color: failure ? "#FF5050" : AppStyle.textColor
    font.family: AppStyle.Schriftart
    font.pixelSize: 18
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignHCenter
}
