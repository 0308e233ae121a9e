import QtQuick
import "../AppStyle.js" as AppStyle
import "VersionRules.js" as Rules
import "../controls"

// Content of the special-information notice: the text of the popup's notice code, the
// download button (new application version only) and the OK button.
Item {
    id: content

    property var popup
    readonly property int code: content.popup ? content.popup.code : 0

    readonly property real buttonHeight: mainWindow.height / 10

    Text {
        objectName: "noticeText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: downloadButton.top
        anchors.margins: 10
        text: content.popup.noticeText
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pointSize: AppStyle.OverviewItemSmallPointSize
        fontSizeMode: Text.Fit
        minimumPointSize: 1
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Rectangle {
        id: downloadButton

        objectName: "downloadButton"
        y: content.height - 2 * content.buttonHeight
        width: content.width
        height: content.buttonHeight
        radius: AppStyle.buttonBorderRadius
        border.color: AppStyle.buttonColor
        border.width: AppStyle.buttonBorderWidth
        color: downloadPress.pressed ? AppStyle.buttonPressedColor : "transparent"
        opacity: Rules.showsDownload(content.code) ? 1 : 0
        enabled: Rules.showsDownload(content.code)
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: 200 } }

        FitText {
            anchors.fill: parent
            anchors.margins: 10
            text: content.popup.downloadText
            font.pixelSize: Math.max(1, parent.height * 0.5)
        }
        MouseArea {
            id: downloadPress

            anchors.fill: parent
            anchors.margins: -10
            onClicked: content.popup.download()
        }
    }

    Rectangle {
        id: okButton

        objectName: "okButton"
        y: content.height - content.buttonHeight
        width: content.width
        height: content.buttonHeight
        radius: AppStyle.buttonBorderRadius
        border.color: AppStyle.buttonColor
        border.width: AppStyle.buttonBorderWidth
        color: okPress.pressed ? AppStyle.buttonPressedColor : "transparent"

        FitText {
            anchors.fill: parent
            anchors.margins: 10
            text: content.popup.okText
            font.pixelSize: Math.max(1, parent.height * 0.5)
        }
        MouseArea {
            id: okPress

            anchors.fill: parent
            anchors.margins: -10
            onClicked: content.popup.close()
        }
    }
}
