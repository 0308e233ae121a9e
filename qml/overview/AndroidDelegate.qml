import QtQuick
import "../AppStyle.js" as AppStyle
import "../controls"
import "OverviewRules.js" as Rules

// Row of the standard device overview: address, type, name, serial or connection line
// and firmware of one saved device, a tick box that enables or disables its polling, a
// status picture with a spinner, "Pin Error" or a refused read's word and a settings
// icon for the device form.
Item {
    id: row

    property string ipAddress
    property string serialNumber
    property string deviceName
    property string firmwareVersion
    property string deviceType
    property int deviceTypeEnum: 0
    property int wlanState: 0
    property int pinState: 0
    property int deviceState: 0
    property int deviceActive: 1
    // the device's last answer (OrvaneEnums.DeviceAnswer_*): a refused read is said
    property int answer: 0
    readonly property string statusWord: Rules.statusWord(pinState, answer)
    // Largest point sizes the quarter- and half-height cells' texts can reach (a
    // FitCeiling's `ceiling` for those heights); 0: each cell finds its size alone.
    property real quarterCeiling: 0
    property real halfCeiling: 0

    // The tick box's own feedback, shown until the controller's next record for this
    // row arrives (-1: none).
    property int tappedActive: -1
    readonly property int shownActive: tappedActive >= 0 ? tappedActive : deviceActive
    readonly property int shownWlanState: tappedActive === 0 ? 0 : wlanState

    signal clicked()
    signal deviceStateClicked()

    width: mainWindow.width
    height: Rules.standardRowHeight(mainWindow.width, mainWindow.mainWindowHeight)

    onDeviceActiveChanged: tappedActive = -1
    onWlanStateChanged: tappedActive = -1

    Rectangle {
        anchors.fill: parent
        color: row.shownWlanState > 0 ? AppStyle.buttonPressedColor : "grey"
        visible: mouse.pressed || row.shownWlanState <= 0
    }

    MouseArea {
        id: mouse

        anchors.fill: parent
        enabled: row.shownWlanState > 0
        onClicked: row.clicked()
    }

    component Cell: Rectangle {
        property alias text: label.text
        readonly property alias label: label
        property alias horizontalAlignment: label.horizontalAlignment
        property real ceiling: 0

        color: "transparent"

        // sized by bindings rather than anchors: the size is then known when the text is
        // first laid out, so the fitting runs once instead of again when anchors apply
        Text {
            id: label

            width: parent.width
            height: parent.height
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
            font.pointSize: parent.ceiling > 0 ? parent.ceiling : Math.max(1, parent.height * 0.8)
            fontSizeMode: Text.Fit
            minimumPointSize: 1
            verticalAlignment: Text.AlignVCenter
        }
    }

    Cell {
        id: addressCell

        x: tickBox.x + tickBox.width
        y: 0
        width: row.width * 0.4
        height: row.height * 0.25
        ceiling: row.quarterCeiling
        text: row.ipAddress
    }

    Cell {
        id: typeCell

        x: addressCell.x + addressCell.width
        y: 0
        width: row.width * 0.4
        height: row.height * 0.25
        ceiling: row.quarterCeiling
        opacity: row.shownWlanState
        text: row.deviceType
    }

    Cell {
        objectName: "nameCell"
        x: tickBox.x + tickBox.width
        y: row.height * 0.25
        // with a word in the middle the name ends where it begins, so neither runs into
        // the other
        width: row.statusWord !== "" ? Math.max(1, Math.min(row.width * 0.5, pinErrorText.x - x - 5))
                                : row.width * 0.5
        height: row.height * 0.5
        ceiling: row.halfCeiling
        text: row.deviceName
    }

    Text {
        id: pinErrorText
        objectName: "pinErrorText"
        anchors.centerIn: parent
        text: row.statusWord
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: Math.max(10, Rules.pinPixelSize(mainWindow.mainWindowHeight))
    }

    Cell {
        id: serialCell

        x: tickBox.x + tickBox.width
        y: row.height * 0.75
        width: row.width * 0.4
        height: row.height * 0.25
        ceiling: row.quarterCeiling
        text: row.serialNumber
    }

    Cell {
        x: serialCell.x + serialCell.width
        y: row.height * 0.75
        width: row.width * 0.4
        height: row.height * 0.25
        ceiling: row.quarterCeiling
        opacity: row.shownWlanState
        text: row.firmwareVersion
    }

    Rectangle {
        id: tickBox

        x: 0
        anchors.verticalCenter: parent.verticalCenter
        width: row.height * 0.5
        height: row.height - 6
        radius: AppStyle.buttonBorderRadius
        border.color: AppStyle.buttonColor
        border.width: AppStyle.buttonBorderWidth
        color: tickMouse.pressed ? AppStyle.buttonPressedColor : "transparent"

        SizedIcon {
            anchors.fill: parent
            file: Rules.iconDir + "Haken.png"
            opacity: row.shownActive
        }

        MouseArea {
            id: tickMouse

            anchors.fill: parent
            onClicked: {
                var r = Rules.checkBoxTap(row.shownActive)
                row.tappedActive = r.deviceActive
                row.deviceStateClicked()
            }
        }
    }

    Rectangle {
        x: 10
        y: 0
        width: row.width - 20
        height: 2
        color: "#424246"
    }

    Item {
        id: statusBox

        width: row.height * 0.9
        height: width
        anchors.verticalCenter: parent.verticalCenter
        x: settingsBox.x - width - row.width * 0.01

        SizedIcon {
            anchors.centerIn: parent
            width: parent.width * 0.6
            height: parent.height * 0.6
            file: Rules.statusIcon(row.shownWlanState, row.deviceState, AppStyle.isOrvaneApp)
        }

        // the spinner is built the first time it runs and kept (it fades out when it stops)
        Loader {
            id: spinner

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
                running: spinner.running
            }
        }
    }

    Rectangle {
        id: settingsBox

        height: row.height * 0.9
        width: height * 0.7
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: row.width * 0.01
        color: "transparent"
        radius: AppStyle.buttonBorderRadius
        border.color: AppStyle.buttonColor
        border.width: AppStyle.buttonBorderWidth

        SizedIcon {
            anchors.centerIn: parent
            width: parent.width * 0.8
            height: parent.height * 0.8
            file: Rules.iconDir + "Fota-Buttons/Fota-Icon_Einstellungen.png"
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                mainWindow.deleteDeviceButtonOpacity = 1
                mainWindow.addDeviceButtonClicked(row.deviceName)
            }
        }
    }
}
