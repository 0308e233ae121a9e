import QtQuick
import "../AppStyle.js" as AppStyle

// Stands in for a screen this build does not have yet: the shell pushes it under the
// missing screen's name (screenName). Like that screen it announces itself, so back and
// home leave it by that screen's rules.
ShellScreen {
    id: page

    // false: only show the page (the tests' stand-in for every screen)
    property bool announce: true

    announceOnCreation: announce

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Column {
        anchors.centerIn: parent
        width: parent.width * 0.8
        spacing: AppStyle.buttonBorderRadius

        Text {
            width: parent.width
            text: AppStyle.text(AppStyle.str_NochNichtVerfuegbar)
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
            font.pixelSize: page.height / 20
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            text: page.screenName.replace(/\.qml$/, "")
            color: AppStyle.buttonColor
            font.family: AppStyle.Schriftart
            font.pixelSize: page.height / 32
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideMiddle
        }
    }
}
