import QtQuick
import "../AppStyle.js" as AppStyle
import "DeviceRowRules.js" as Rules

// Row of the device window's list for every entry kind (sensor, output, filter
// statistics, filter, device information): three labels at the left, an optional
// threshold column, three right-aligned values, a type icon and a status icon. Icons,
// colours, columns and whether the row can be tapped follow the entry's current kind,
// id word and status word at every update.
Item {
    id: row

    property int listEntryType: 0
    property int listIndexNumber: 0
    property string sensorSteckplatzOben
    property string sensorSteckplatz
    property string sensorSteckplatzUnten
    property string sensorAlarmOben
    property string sensorAlarmMitte
    property string sensorAlarmUnten
    property string sensorValue2
    property string sensorValue1
    property string sensorValueT
    property int sensorID: 0
    property int sensorStatus: 0
    property int itemClickable: 0

    readonly property var look: Rules.rowLook(listEntryType, sensorID, sensorStatus)
    readonly property var cols: Rules.rowColumns(look)
    readonly property int entryClickEnable: look.clickable ? 1 : 0
    readonly property int faktorSpalte1: look.f1
    readonly property int faktorSpalte2: look.f2
    readonly property real imageHeight: height * 0.75
    readonly property color sensorValue2color: look.v2 !== "" ? look.v2 : AppStyle.textColor
    readonly property color sensorValue1color: look.v1 !== "" ? look.v1 : AppStyle.textColor
    readonly property color sensorValueTcolor: look.vt !== "" ? look.vt : AppStyle.textColor
    readonly property real listHeight: ListView.view ? ListView.view.height : mainWindow.height / 2

    signal clicked()

    width: mainWindow.width
    height: mainWindow.width < mainWindow.height ? listHeight / 8.5 : listHeight / 5

    component RowText: Text {
        font.family: AppStyle.Schriftart
        font.pixelSize: Math.max(1, Math.floor(height * 0.9))
        fontSizeMode: Text.Fit
        color: AppStyle.textColor
    }

    Rectangle {
        id: delegateRectangleId

        anchors.fill: parent
        color: AppStyle.buttonPressedColor
        visible: mouse.pressed
    }

    RowText {
        id: sensorSteckplatzObenItem

        x: row.width * 0.03; y: 2
        width: row.width * row.cols.labelW; height: row.height / 3
        text: row.sensorSteckplatzOben
    }
    RowText {
        id: sensorSteckplatzItem

        x: row.width * 0.03; y: row.height / 3
        width: row.width * row.cols.labelW; height: row.height / 3
        text: row.sensorSteckplatz
    }
    RowText {
        id: sensorSteckplatzUntenItem

        x: row.width * 0.03; y: row.height * 0.66
        width: row.width * row.cols.labelW; height: row.height / 3
        text: row.sensorSteckplatzUnten
    }

    Item {
        id: sensorSchwellenImage

        x: row.width * row.cols.thrX
        width: Math.max(0, row.width * row.cols.thrW)
        height: row.height
        opacity: row.look.thresholdFrameOpacity

        Image {
            anchors.fill: parent
            source: row.look.thresholdImage
            sourceSize.height: 128
            opacity: row.look.thresholdImageOpacity
            visible: parent.width > 0
        }
    }

    RowText {
        id: sensorAlarmObenItem

        x: sensorSchwellenImage.x; y: 0
        width: row.width * 0.25 * row.faktorSpalte2; height: row.height / 4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: row.sensorAlarmOben
        opacity: row.look.alarmObenOpacity
    }
    RowText {
        id: sensorAlarmMitteItem

        x: sensorSchwellenImage.x; y: row.height * 0.33
        width: row.width * 0.25 * row.faktorSpalte2; height: row.height / 3
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: row.sensorAlarmMitte
    }
    RowText {
        id: sensorAlarmUntenItem

        x: sensorSchwellenImage.x; y: row.height * 0.75
        width: row.width * 0.25 * row.faktorSpalte2; height: row.height / 4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: row.sensorAlarmUnten
        opacity: row.look.alarmUntenOpacity
    }

    RowText {
        id: sensorValue2Item

        x: row.width * row.cols.valX; y: 0
        width: Math.max(0, row.width * row.cols.valW); height: row.height / 3
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: row.sensorValue2
        color: row.sensorValue2color
    }
    RowText {
        id: sensorValue1Item

        x: row.width * row.cols.valX; y: row.height * 0.33
        width: Math.max(0, row.width * row.cols.valW); height: row.height / 3
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: row.sensorValue1
        color: row.sensorValue1color
    }
    RowText {
        id: sensorValueTItem

        x: row.width * row.cols.valX; y: row.height * 0.66
        width: Math.max(0, row.width * row.cols.valW); height: row.height / 3
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: row.sensorValueT
        color: row.sensorValueTcolor
    }

    Item {
        id: sensorTypImage

        x: row.width * row.cols.typeX
        anchors.verticalCenter: parent.verticalCenter
        width: row.width * row.cols.typeW
        height: row.imageHeight
        opacity: row.look.typeFrameOpacity

        Image {
            anchors.fill: parent
            anchors.margins: 2
            source: row.look.typeImage
            sourceSize.height: 128
            fillMode: Image.PreserveAspectFit
            opacity: row.look.typeImageOpacity
            visible: parent.width > 4
        }
    }

    Item {
        id: sensorStatusImage

        x: row.width * row.cols.statusX
        anchors.verticalCenter: parent.verticalCenter
        width: row.width * row.cols.statusW
        height: row.imageHeight
        opacity: row.look.statusFrameOpacity

        Image {
            anchors.fill: parent
            source: row.look.statusImage
            sourceSize.height: 128
            fillMode: Image.PreserveAspectFit
            visible: parent.width > 0
        }
    }

    Rectangle {
        id: separatorId

        x: row.width * 0.015
        y: row.height
        width: row.width * 0.97
        height: 2
        color: "#424246"
    }

    MouseArea {
        id: mouse

        anchors.fill: parent
        enabled: row.itemClickable > 0 && row.entryClickEnable !== 0
        onClicked: row.clicked()
    }
}
