pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../AppStyle.js" as AppStyle
import "../controls"
import "listrules.js" as Rules

// Asks for a list name: saves the current list under it (export) or, in new-list mode
// (the shell's neueListeErstellen, set by the import popup's new-list button), starts a
// new, empty list of that name. An empty name or one that cannot be a file name in the
// list folder is refused with a message; the popup then stays open.
Popup {
    id: popup

    property Popup importPopup: null
    property string message: ""
    // the name field's text
    property alias nameText: nameField.text
    // texts in the language at the time of opening (the popup lives as long as the shell)
    property string promptText: ""
    property string cancelText: ""
    property string okText: ""

    x: 0
    y: mainWindow.sharedToolBarHeight + mainWindow.height / 400
    width: mainWindow.width - 2
    height: mainWindow.height - mainWindow.logoheight - mainWindow.sharedToolBarHeight
            - mainWindow.height / 400
    modal: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    background: Rectangle { color: "black" }
    onAboutToShow: {
        message = ""
        promptText = AppStyle.text(AppStyle.str_BitteNamenVergebenEinstellungen)
        cancelText = AppStyle.text(AppStyle.str_Abbrechen)
        okText = AppStyle.text(AppStyle.str_Ok)
    }
    onClosed: mainWindow.neueListeErstellen = 0

    function accept() {
        nameField.selectAll()
        var t = nameField.text
        var refusal = Rules.nameRefusal(t)
        if (refusal !== "") {
            message = AppStyle.text(AppStyle[refusal])
            return false
        }
        mainWindow.shellItems.appSettings.listName = t
        orvaneLib.setSettingsListName(t)
        if (mainWindow.neueListeErstellen === 1)
            orvaneLib.createNewSetting(t, ".ini")
        else
            orvaneLib.exportSetting(t)
        close()
        mainWindow.refreshButtonClicked()
        mainWindow.popUpAktiv = 0
        mainWindow.setBusyIndicationMainRunning(false)
        mainWindow.showScreen("overview")
        if (importPopup)
            importPopup.close()
        return true
    }

    Connections {
        target: mainWindow
        function onCloseQMLPopUp() { popup.close() }
    }

    component PopupButton: Rectangle {
        id: button

        property string label: ""
        signal activated()

        radius: AppStyle.buttonBorderRadius
        border.color: AppStyle.buttonColor
        border.width: AppStyle.buttonBorderWidth
        color: press.pressed ? AppStyle.buttonPressedColor : "transparent"

        Text {
            anchors.fill: parent
            anchors.margins: 5
            text: button.label
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
            font.pixelSize: Math.max(1, button.height * 0.6)
            fontSizeMode: Text.Fit
            minimumPixelSize: 1
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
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
        width: popup.width - 20
        height: popup.width / 2 - 10
        columns: 2
        rowSpacing: AppStyle.buttonBorderRadius
        columnSpacing: AppStyle.buttonBorderRadius

        Text {
            Layout.columnSpan: 2
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: grid.height * 0.4
            text: popup.promptText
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
        }
        PopupButton {
            objectName: "nameCancelButton"
            Layout.fillWidth: true
            Layout.preferredHeight: grid.height * 0.25
            label: popup.cancelText
            onActivated: popup.close()
        }
        PopupButton {
            objectName: "nameOkButton"
            Layout.fillWidth: true
            Layout.preferredHeight: grid.height * 0.25
            label: popup.okText
            onActivated: popup.accept()
        }
    }

    Text {
        objectName: "nameRefusal"
        visible: popup.message !== ""
        x: 10
        y: grid.y + grid.height + AppStyle.buttonBorderRadius
        width: popup.width - 20
        height: mainWindow.sharedToolBarHeight
        text: popup.message
        color: "red"
        font.family: AppStyle.Schriftart
        font.pixelSize: Math.max(1, height / 3)
        fontSizeMode: Text.Fit
        minimumPixelSize: 1
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
