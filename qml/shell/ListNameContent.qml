pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle
import "../controls"

// Content of the list name popup (ListNamePopup.qml): the prompt, the name field (kept
// equal to the popup's nameText both ways), cancel and OK, and the refusal. Built when
// the popup first opens.
Item {
    id: content

    property ListNamePopup popup

    Connections {
        target: content.popup
        function onNameTextChanged() {
            if (nameField.text !== content.popup.nameText)
                nameField.text = content.popup.nameText
        }
        function onSelectName() {
            nameField.selectAll()
        }
    }

    component PopupButton: Rectangle {
        id: button

        property string label: ""
        signal activated()

        radius: AppStyle.buttonBorderRadius
        border.color: AppStyle.buttonColor
        border.width: AppStyle.buttonBorderWidth
        color: press.pressed ? AppStyle.buttonPressedColor : "transparent"

        FitText {
            anchors.fill: parent
            anchors.margins: 5
            text: button.label
            font.pixelSize: Math.max(1, button.height * 0.6)
        }
        MouseArea {
            id: press

            anchors.fill: parent
            anchors.margins: -10
            onClicked: button.activated()
        }
    }

    GridLayout {
        id: grid

        x: 10
        width: content.popup.width - 20
        height: content.popup.width / 2 - 10
        columns: 2
        rowSpacing: AppStyle.buttonBorderRadius
        columnSpacing: AppStyle.buttonBorderRadius

        Text {
            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: grid.height * 0.4
            text: content.popup.promptText
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
            font.pointSize: AppStyle.OverviewItemSmallPointSize
            fontSizeMode: Text.Fit
            minimumPointSize: 1
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        CustomTextField {
            id: nameField

            objectName: "settingsNameTextFieldObject"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.preferredHeight: grid.height * 0.25
            Component.onCompleted: text = content.popup.nameText
            onTextChanged: content.popup.nameText = text
        }
        PopupButton {
            objectName: "nameCancelButton"
            Layout.fillWidth: true
            Layout.preferredHeight: grid.height * 0.25
            label: content.popup.cancelText
            onActivated: content.popup.cancel()
        }
        PopupButton {
            objectName: "nameOkButton"
            Layout.fillWidth: true
            Layout.preferredHeight: grid.height * 0.25
            label: content.popup.okText
            onActivated: content.popup.accept()
        }
    }

    FitText {
        objectName: "nameRefusal"
        visible: content.popup.message !== ""
        x: 10
        y: grid.y + grid.height + AppStyle.buttonBorderRadius
        width: content.popup.width - 20
        height: mainWindow.sharedToolBarHeight * 2
        text: content.popup.message
        color: "red"
        font.pixelSize: Math.max(1, height / 6)
        wrapMode: Text.WordWrap
    }
}
