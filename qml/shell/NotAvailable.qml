import QtQuick
import "../AppStyle.js" as AppStyle
import "screens.js" as Screens

// Stands in for a screen this build does not have yet: the shell pushes it under the
// missing screen's name. Like that screen it names itself the shown screen, so back and
// home leave it by that screen's rules.
Item {
    id: page

    property string screenName: ""
    // false: only show the page (the tests' stand-in for every screen)
    property bool announce: true

    width: parent ? parent.width : 480
    height: parent ? parent.height : 600

    Component.onCompleted: {
        var value = Screens.windowOf(screenName)
        if (announce && value >= 0) {
            mainWindow.letztesFenster = mainWindow.aktuellesFenster
            mainWindow.aktuellesFenster = value
        }
    }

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
