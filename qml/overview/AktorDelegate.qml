import QtQuick
import "../AppStyle.js" as AppStyle
import "DeviceRowRules.js" as Rules

// Row of a list of outputs: the output's name, up to three value lines, its function
// icon and an on/off indicator. Icon and indicator follow the output's settings and
// status words at every update. The hosting list may be any ListView; its height sets
// the row height.
Item {
    id: row

    property string aktorSteckplatz
    property string aktorValue2
    property string aktorValue1
    property string aktorValueT
    property int aktorSetting: 0
    property int aktorStatus: 0
    readonly property var image: Rules.aktorListImage(aktorSetting)
    readonly property url aktorImageFileName: image.file
    readonly property color aktorStatusInd: Rules.aktorIndicator(aktorStatus)
    readonly property real listHeight: ListView.view ? ListView.view.height : mainWindow.height / 2

    signal clicked()

    width: mainWindow.width
    height: mainWindow.width < mainWindow.height ? listHeight / 10 : listHeight / 7

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Text {
        id: aktorSteckplatzItem

        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        text: row.aktorSteckplatz
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: Math.max(1, Math.floor(row.height / 2))
    }

    // The indicator is a tile behind the function icon, so the value lines end left of
    // both (they end 20 px plus the indicator's width from the right edge).
    Rectangle {
        id: aktorEinAusStatus

        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: row.height + 2
        height: row.height - 2
        radius: height / 6
        color: row.aktorStatusInd
    }

    Item {
        id: aktorTypImage

        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: row.height - 2
        height: row.height - 2
        opacity: (row.aktorSetting & 0xFF) > 0 ? 1 : 0

        Image {
            anchors.centerIn: parent
            height: parent.height
            width: parent.width
            source: row.aktorImageFileName
            sourceSize.height: 128
            fillMode: Image.PreserveAspectFit
            opacity: row.image.opacity
        }
    }

    Text {
        id: aktorValue2Item

        anchors.top: parent.top
        anchors.right: parent.right
        anchors.rightMargin: 20 + aktorEinAusStatus.width
        text: row.aktorValue2
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: Math.max(1, Math.floor(row.height / 3.5))
    }

    Text {
        id: aktorValue1Item

        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 20 + aktorEinAusStatus.width
        text: row.aktorValue1
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: Math.max(1, Math.floor(row.height / 3))
    }

    Text {
        id: aktorValueTItem

        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.rightMargin: 20 + aktorEinAusStatus.width
        text: row.aktorValueT
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: Math.max(1, Math.floor(row.height / 3.5))
    }

    Rectangle {
        x: 10
        y: 0
        width: row.width - 20
        height: 2
        color: "#424246"
    }

    MouseArea {
        anchors.fill: parent
        onClicked: row.clicked()
    }
}
