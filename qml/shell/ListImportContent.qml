pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Qt.labs.folderlistmodel
import "../AppStyle.js" as AppStyle
import "../controls"

// Content of the list import popup (ListImportPopup.qml): the list files of the list
// folder, the refusal under them in a room of its own and the new-list button. Built when the popup first
// opens, so the folder model's module loads only then.
Item {
    id: content

    property ListImportPopup popup

    Component.onCompleted: content.popup.files = folderModel

    Connections {
        target: content.popup
        function onFolderReread() {
            folderModel.folder = ""
            folderModel.folder = mainWindow.writeable_path
        }
    }

    FolderListModel {
        id: folderModel

        folder: content.popup.visible ? mainWindow.writeable_path : ""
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
        width: content.popup.width
        // above the refusal's room, whether it says something or not: no row is cut away
        // or moves when a refusal comes or goes
        height: content.popup.height - mainWindow.sharedToolBarHeight - refusal.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: folderModel

        delegate: Rectangle {
            id: row

            required property string fileName

            width: fileList.width
            height: content.popup.height / 10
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
                onClicked: content.popup.importList(row.fileName)
            }
        }
    }

    FitText {
        id: refusal

        objectName: "listRefusal"
        visible: content.popup.message !== ""
        y: fileList.height
        x: 10
        width: content.popup.width - 20
        height: mainWindow.sharedToolBarHeight * 2
        text: content.popup.message
        color: "red"
        font.pixelSize: Math.max(1, height / 6)
        wrapMode: Text.WordWrap
    }

    Rectangle {
        id: newListButton

        objectName: "newListButton"
        y: content.popup.height - mainWindow.sharedToolBarHeight
        width: content.popup.width
        height: mainWindow.sharedToolBarHeight
        radius: AppStyle.buttonBorderRadius
        border.color: AppStyle.buttonColor
        border.width: AppStyle.buttonBorderWidth
        color: newPress.pressed ? AppStyle.buttonPressedColor : "transparent"

        FitText {
            anchors.fill: parent
            anchors.margins: 10
            text: content.popup.newListText
            font.pixelSize: Math.max(1, parent.height * 0.6)
        }
        MouseArea {
            id: newPress

            anchors.fill: parent
            anchors.margins: -10
            onClicked: content.popup.newList()
        }
    }
}
