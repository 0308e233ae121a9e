pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Qt.labs.folderlistmodel
import "../AppStyle.js" as AppStyle
import "listrules.js" as Rules

// The list files of the list folder: a tap makes one the current list, the button at
// the foot starts a new list (through the name popup `namePopup`).
Popup {
    id: popup

    // the shell's name popup, opened in new-list mode
    property Popup namePopup: null
    // the refusal shown under the list (a file that vanished or cannot be read)
    property string message: ""
    readonly property alias files: folderModel

    x: 0
    y: mainWindow.sharedToolBarHeight + mainWindow.height / 400
    width: mainWindow.width - 2
    height: mainWindow.height - mainWindow.logoheight - mainWindow.sharedToolBarHeight
            - mainWindow.height / 400
    modal: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    background: Rectangle { color: "black" }
    // the new-list button's text in the language at the time of opening (the popup lives
    // as long as the shell)
    property string newListText: ""

    onAboutToShow: {
        message = ""
        newListText = AppStyle.text(AppStyle.str_NeueListe)
    }

    // Imports the list file `fileName`. A file that has vanished or that the controller
    // refuses leaves the current list and its name as they are, and says so.
    function importList(fileName) {
        var refused = false
        var onRefused = function(field, reason) { refused = true }
        orvaneLib.inputRefused.connect(onRefused)
        orvaneLib.stopReadAllDevices("0")
        orvaneLib.setStopReadAllDevices(false)
        orvaneLib.importSetting(fileName)
        orvaneLib.inputRefused.disconnect(onRefused)
        if (refused) {
            message = AppStyle.text(AppStyle.str_ListeNichtLesbar)
            folderModel.folder = ""
            folderModel.folder = mainWindow.writeable_path
            return
        }
        var name = Rules.listNameOf(fileName)
        mainWindow.shellItems.appSettings.listName = name
        orvaneLib.setSettingsListName(name)
        orvaneLib.startReadAllDevices()
        mainWindow.refreshButtonClicked()
        mainWindow.popUpAktiv = 0
        mainWindow.setBusyIndicationMainRunning(false)
        mainWindow.showScreen("overview")
        close()
    }

    function newList() {
        close()
        mainWindow.neueListeErstellen = 1
        if (namePopup)
            namePopup.open()
    }

    Connections {
        target: mainWindow
        function onCloseQMLPopUp() { popup.close() }
    }

    FolderListModel {
        id: folderModel

        folder: popup.visible ? mainWindow.writeable_path : ""
        nameFilters: ["*.ini"]
        caseSensitive: false
        showDirs: false
        showDotAndDotDot: false
        sortField: FolderListModel.Name
        sortCaseSensitive: false
    }

    ListView {
        id: fileList

        objectName: "listFileList"
        width: popup.width
        height: popup.height - mainWindow.sharedToolBarHeight - (refusal.visible ? refusal.height : 0)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: folderModel

        delegate: Rectangle {
            id: row

            required property string fileName

            width: fileList.width
            height: popup.height / 10
            radius: AppStyle.buttonBorderRadius
            border.color: AppStyle.buttonColor
            border.width: AppStyle.buttonBorderWidth
            color: rowPress.pressed ? AppStyle.buttonPressedColor : "transparent"

            Text {
                anchors.fill: parent
                anchors.margins: 10
                text: row.fileName
                color: AppStyle.textColor
                font.family: AppStyle.Schriftart
                font.pixelSize: Math.max(1, row.height * 0.9)
                fontSizeMode: Text.Fit
                minimumPixelSize: 1
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
            MouseArea {
                id: rowPress

                anchors.fill: parent
                onClicked: popup.importList(row.fileName)
            }
        }
    }

    Text {
        id: refusal

        objectName: "listRefusal"
        visible: popup.message !== ""
        y: fileList.height
        x: 10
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

    Rectangle {
        id: newListButton

        objectName: "newListButton"
        y: popup.height - mainWindow.sharedToolBarHeight
        width: popup.width
        height: mainWindow.sharedToolBarHeight
        radius: AppStyle.buttonBorderRadius
        border.color: AppStyle.buttonColor
        border.width: AppStyle.buttonBorderWidth
        color: newPress.pressed ? AppStyle.buttonPressedColor : "transparent"

        Text {
            anchors.fill: parent
            anchors.margins: 10
            text: popup.newListText
            color: AppStyle.textColor
            font.family: AppStyle.Schriftart
            font.pixelSize: Math.max(1, parent.height * 0.6)
            fontSizeMode: Text.Fit
            minimumPixelSize: 1
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        MouseArea {
            id: newPress

            anchors.fill: parent
            anchors.margins: -10
            onClicked: popup.newList()
        }
    }
}
