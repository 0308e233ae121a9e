import QtQuick
import OrvaneQmlEnums 1.0
import "../AppStyle.js" as AppStyle
import "WlanRules.js" as Rules
import "../controls"

// One row of the Wi-Fi lists: the network name on the left, authentication and DHCP
// texts on the right and, on the saved-profiles screen only, a delete button. The row
// never shows a password.
Item {
    id: row

    property alias wlanSSID: ssidText.text
    property alias wlanAuthType: authText.text
    property alias wlanDNSType: dnsText.text
    property string wlanPassword: ""
    property int wlanAuthTypeIndex: 0
    property int wlanDNSTypeIndex: 0
    readonly property real imageHeight: 0.75 * height
    // the texts stay above the separator line near the bottom edge
    readonly property real textHeight: height - 12
    // the delete button exists on the saved-profiles screen only
    readonly property bool deletable: mainWindow.aktuellesFenster === OrvaneEnums.AppWindow_WlanHistory
    readonly property alias deleteButton: deleteButton

    signal clicked()
    signal deleteButtonClicked()

    function deleteProfile() {
        if (!deletable)
            return
        orvaneLib.removeWlanSettingFromList(wlanSSID)
        deleteButtonClicked()
    }

    width: mainWindow.width
    height: Rules.rowHeight(mainWindow.width, mainWindow.height)

    Rectangle {
        x: 0
        width: row.width - 1.5 * deleteButton.width
        height: row.height
        color: AppStyle.buttonPressedColor
        visible: rowArea.pressed
    }
    Item {
        x: 0.03 * row.width
        width: 0.4 * row.width
        height: row.height
        FitText {
            id: ssidText
            anchors.fill: parent
            anchors.margins: 5
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.WrapAnywhere
            font.pixelSize: Math.max(1, 0.5 * row.height)
        }
    }
    FitText {
        id: authText
        x: 0.5 * row.width
        y: 0
        width: 0.4 * row.width
        height: 0.5 * row.textHeight
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: Math.max(1, 0.9 * height)
    }
    FitText {
        id: dnsText
        x: 0.5 * row.width
        y: 0.5 * row.textHeight
        width: 0.4 * row.width
        height: 0.5 * row.textHeight
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: Math.max(1, 0.9 * height)
    }
    Rectangle {
        id: deleteButton
        anchors.right: parent.right
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        width: 0.1 * row.width
        height: row.imageHeight
        radius: AppStyle.buttonBorderRadius
        color: deleteArea.pressed ? AppStyle.buttonPressedColor : "transparent"
        visible: row.deletable
        Image {
            anchors.fill: parent
            source: "qrc:/png/icons_buttons/pngs/Icons_Buttons/Muelleimer.png"
            fillMode: Image.PreserveAspectFit
        }
        MouseArea {
            id: deleteArea
            anchors.fill: parent
            enabled: row.deletable
            onClicked: row.deleteProfile()
        }
    }
    Rectangle {
        x: 10
        width: row.width - 20
        height: 2
        y: row.height - 10 - height
        color: "#424246"
    }
    MouseArea {
        id: rowArea
        x: 0
        width: row.width - deleteButton.width
        height: row.height
        onClicked: row.clicked()
    }
}
