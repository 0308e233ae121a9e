import QtQuick
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle
import "../controls"
import "OverviewRules.js" as Rules

// Row of the extended device overview: check box and settings icon at the left, the
// device name, time stamp and firmware, six sensor lines with their coloured values, a
// strip of nine output lamps, and at the right the up arrow, the status box and the
// down arrow that move the device in the list.
Item {
    id: row

    property string deviceName
    property string timeStamp
    property string firmwareVersion
    property int wlanState: 0
    property int deviceState: 0
    property int pinState: 0
    // the device's last answer (OrvaneEnums.DeviceAnswer_*): a refused read is said
    property int answer: 0
    property int deviceActive: 1
    property int a1StatusColor: 0
    property int a2StatusColor: 0
    property int a3StatusColor: 0
    property int a4StatusColor: 0
    property int a5StatusColor: 0
    property int a6StatusColor: 0
    property int a7StatusColor: 0
    property int a8StatusColor: 0
    property int a9StatusColor: 0
    property int deviceTypeEnum: 0
    property string ipAddress: " "
    property alias busyIndicatorRunning: busyIndication.running
    property string sensorText1: " "
    property string sensorText2: " "
    property string sensorText3: " "
    property string sensorText4: " "
    property string sensorText5: " "
    property string sensorText6: " "
    property string sensorText1V1: " "
    property string sensorText1V2: " "
    property string sensorText1VT: " "
    property string sensorText2V1: " "
    property string sensorText2V2: " "
    property string sensorText2VT: " "
    property string sensorText3V1: " "
    property string sensorText3V2: " "
    property string sensorText3VT: " "
    property string sensorText4V1: " "
    property string sensorText4V2: " "
    property string sensorText4VT: " "
    property string sensorText5V1: " "
    property string sensorText5V2: " "
    property string sensorText5VT: " "
    property string sensorText6V1: " "
    property string sensorText6V2: " "
    property string sensorText6VT: " "
    property color sensorColor1V1: AppStyle.textColor
    property color sensorColor1V2: AppStyle.textColor
    property color sensorColor1VT: AppStyle.textColor
    property color sensorColor2V1: AppStyle.textColor
    property color sensorColor2V2: AppStyle.textColor
    property color sensorColor2VT: AppStyle.textColor
    property color sensorColor3V1: AppStyle.textColor
    property color sensorColor3V2: AppStyle.textColor
    property color sensorColor3VT: AppStyle.textColor
    property color sensorColor4V1: AppStyle.textColor
    property color sensorColor4V2: AppStyle.textColor
    property color sensorColor4VT: AppStyle.textColor
    property color sensorColor5V1: AppStyle.textColor
    property color sensorColor5V2: AppStyle.textColor
    property color sensorColor5VT: AppStyle.textColor
    property color sensorColor6V1: AppStyle.textColor
    property color sensorColor6V2: AppStyle.textColor
    property color sensorColor6VT: AppStyle.textColor

    // The check box's own feedback until the controller's next record for this row
    // arrives (-1: none).
    property int tappedActive: -1
    readonly property int shownActive: tappedActive >= 0 ? tappedActive : deviceActive
    readonly property int shownWlanState: tappedActive === 0 ? 0 : wlanState
    readonly property var g: Rules.extendedGeometry(width, height)
    readonly property real inset: AppStyle.buttonBorderWidth / 2

    signal clicked()
    signal deviceStateClicked()
    signal hochClicked()
    signal runterClicked()

    width: mainWindow.width
    height: Rules.extendedRowHeight(mainWindow.width, mainWindow.height)

    onDeviceActiveChanged: tappedActive = -1
    onWlanStateChanged: tappedActive = -1

    component RowText: Text {
        property real boxHeight: parent ? parent.height : 0
        property real factor: 0.9

        x: row.inset
        y: row.inset
        width: parent ? parent.width - 2 * row.inset : 0
        height: parent ? parent.height - 2 * row.inset : 0
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: Rules.pixelSize(boxHeight, factor)
        fontSizeMode: Text.Fit
        verticalAlignment: Text.AlignVCenter
    }

    component Frame: Rectangle {
        radius: AppStyle.buttonBorderRadius
        border.color: AppStyle.buttonColor
        border.width: AppStyle.buttonBorderWidth
    }

    // 1 background
    Rectangle {
        anchors.fill: parent
        color: row.shownWlanState > 0 ? AppStyle.buttonPressedColor : "grey"
        visible: mouse.pressed || row.shownWlanState <= 0
    }

    // 2 tap area
    Item {
        id: mouseClickId

        x: row.g.tap.x; y: 0; width: row.g.tap.w; height: row.height

        MouseArea {
            id: mouse

            anchors.fill: parent
            enabled: row.shownWlanState > 0
            onClicked: row.clicked()
        }
    }

    // 3 check box
    Frame {
        id: deviceAktiveCheckBoxId

        x: row.g.checkBox.x; y: row.g.checkBox.y; width: row.g.checkBox.w; height: row.g.checkBox.h
        color: deviceActiveMouseArea.pressed ? AppStyle.buttonPressedColor : "transparent"

        Image {
            anchors.fill: parent
            source: Rules.iconDir + "Haken.png"
            sourceSize.height: 128
            asynchronous: true
            fillMode: Image.PreserveAspectFit
            opacity: row.shownActive
        }

        MouseArea {
            id: deviceActiveMouseArea

            anchors.fill: parent
            onClicked: {
                var r = Rules.checkBoxTap(row.shownActive)
                row.tappedActive = r.deviceActive
                row.deviceStateClicked()
            }
        }
    }

    // 4 settings icon
    Frame {
        id: settingsImage

        x: row.g.settings.x; y: row.g.settings.y; width: row.g.settings.w; height: row.g.settings.h
        color: "transparent"

        Image {
            anchors.fill: parent
            anchors.margins: parent.height / 10
            source: Rules.iconDir + "Fota-Buttons/Fota-Icon_Einstellungen.png"
            sourceSize.height: 128
            asynchronous: true
            fillMode: Image.PreserveAspectFit
        }

        MouseArea {
            id: mousesettings

            anchors.fill: parent
            onClicked: {
                mainWindow.deleteDeviceButtonOpacity = 1
                mainWindow.addDeviceButtonClicked(row.deviceName)
            }
        }
    }

    // 5 title band
    Rectangle {
        id: devicename_rectid

        x: row.g.title.x; y: 0; width: row.g.title.w; height: row.g.title.h
        color: "transparent"

        RowText {
            id: devicenameitem

            factor: 0.95
            text: row.deviceName
            color: AppStyle.buttonPressedColor
        }
    }

    // 6 time stamp, 7 firmware
    Rectangle {
        id: ipaddress_rectid

        x: row.g.timeStamp.x; y: 0; width: row.g.timeStamp.w; height: row.g.L
        color: "transparent"

        RowText { id: timestampitem; text: row.timeStamp }
    }

    Rectangle {
        id: firmware_rectid

        x: row.g.firmware.x; y: row.g.L; width: row.g.firmware.w; height: row.g.L
        color: "transparent"
        opacity: row.shownWlanState

        RowText { id: firmwareitem; text: row.firmwareVersion }
    }

    // 8 sensor lines: name, value 1, value 2 and temperature cells of lines 1 to 6
    Repeater {
        model: 6

        delegate: Item {
            id: line

            required property int index
            readonly property int n: index + 1

            x: 0
            y: row.g.lineTops[index]
            width: row.width
            height: row.g.L

            Rectangle {
                x: row.g.nameCol.x; width: row.g.nameCol.w; height: parent.height
                color: "transparent"
                RowText { text: row["sensorText" + line.n] }
            }
            Rectangle {
                x: row.g.v1Col.x; width: row.g.v1Col.w; height: parent.height
                color: "transparent"
                RowText { text: row["sensorText" + line.n + "V1"]; color: row["sensorColor" + line.n + "V1"] }
            }
            Rectangle {
                x: row.g.v2Col.x; width: row.g.v2Col.w; height: parent.height
                color: "transparent"
                RowText { text: row["sensorText" + line.n + "V2"]; color: row["sensorColor" + line.n + "V2"] }
            }
            Rectangle {
                x: row.g.vtCol.x; width: row.g.vtCol.w; height: parent.height
                color: "transparent"
                RowText { text: row["sensorText" + line.n + "VT"]; color: row["sensorColor" + line.n + "VT"] }
            }
        }
    }

    // 9 lamp strip
    RowLayout {
        x: row.g.lamps.x; y: row.g.lamps.y; width: row.g.lamps.w; height: row.g.lamps.h
        spacing: 2

        Repeater {
            model: 9

            delegate: Rectangle {
                id: cell

                required property int index
                readonly property int code: row["a" + (index + 1) + "StatusColor"]

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: row.g.lampCellWidth
                color: "transparent"

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: row.g.L
                    height: row.g.L
                    radius: width / 2
                    color: Rules.lampColor(cell.index + 1, cell.code)
                    border.color: cell.code !== 0 ? "white" : "transparent"
                    border.width: cell.code !== 0 ? 1 : 0

                    RowText {
                        factor: 0.8
                        text: String(cell.index + 1)
                        horizontalAlignment: Text.AlignHCenter
                        opacity: cell.code
                    }
                }
            }
        }
    }

    // 10 status box
    Item {
        id: wlanStatus

        x: row.g.status.x; y: row.g.status.y; width: row.g.status.w; height: row.g.status.h

        Image {
            id: wlanStatusImageId

            anchors.centerIn: parent
            width: parent.width * 0.8
            height: parent.height * 0.8
            source: Rules.statusIcon(row.shownWlanState, row.deviceState, AppStyle.isOrvaneApp)
            sourceSize.height: 128
            asynchronous: true
            fillMode: Image.PreserveAspectFit
        }

        // the spinner is built the first time it runs and kept (it fades out when it stops)
        Loader {
            id: busyIndication

            readonly property bool running: row.tappedActive === 1
                                            || Rules.busyRunning(row.shownWlanState, row.shownActive)
            property bool built: false

            anchors.fill: parent
            active: running || built
            onRunningChanged: {
                if (running)
                    built = true
            }
            Component.onCompleted: {
                if (running)
                    built = true
            }

            sourceComponent: CustomBusyIndicatorStyle {
                running: busyIndication.running
            }
        }
    }

    // 11 up, 12 down
    Frame {
        id: hochButtonRectId

        objectName: "hochButton"
        x: row.g.up.x; y: row.g.up.y; width: row.g.up.w; height: row.g.up.h
        color: hochButtonClickId.pressed ? AppStyle.buttonPressedColor : "transparent"

        Image {
            anchors.centerIn: parent
            width: parent.width * 0.8
            height: parent.height * 0.8
            source: Rules.iconDir + "Fota-Buttons/Fota-Pfeil_oben.png"
            sourceSize.height: 128
            asynchronous: true
            fillMode: Image.PreserveAspectFit
        }

        MouseArea {
            id: hochButtonClickId

            anchors.fill: parent
            onClicked: row.hochClicked()
        }
    }

    Frame {
        id: runterButtonRectId

        objectName: "runterButton"
        x: row.g.down.x; y: row.g.down.y; width: row.g.down.w; height: row.g.down.h
        color: runterButtonClickId.pressed ? AppStyle.buttonPressedColor : "transparent"

        Image {
            anchors.centerIn: parent
            width: parent.width * 0.8
            height: parent.height * 0.8
            source: Rules.iconDir + "Fota-Buttons/Fota-Pfeil_unten.png"
            sourceSize.height: 128
            asynchronous: true
            fillMode: Image.PreserveAspectFit
        }

        MouseArea {
            id: runterButtonClickId

            anchors.fill: parent
            onClicked: row.runterClicked()
        }
    }

    // 13 PIN refusal or refused read
    Text {
        id: pinStatusItem

        anchors.centerIn: parent
        text: Rules.statusWord(row.pinState, row.answer)
        color: AppStyle.textColor
        font.pixelSize: Rules.pinPixelSize(mainWindow.mainWindowHeight)
    }

    // 14 separator
    Rectangle {
        x: 10; y: 0; width: row.width - 20; height: 2
        color: "#424246"
    }
}
