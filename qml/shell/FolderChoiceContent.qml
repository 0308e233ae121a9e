pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Qt.labs.folderlistmodel
import "../AppStyle.js" as AppStyle
import "../controls"
import "readoutrules.js" as Rules

// Content of the folder and file choice: the heading, the folder shown with the step
// up, its folders (and, in save mode, its CSV files, whose tap takes their name), the
// name field with its refusal, and the buttons at the foot.
Item {
    id: content

    // the language of the texts, taken again whenever the popup opens (a language
    // chosen in the app settings shows at the next opening)
    property int lang: AppStyle.language

    property var chooser

    readonly property real rowHeight: mainWindow.height / 16
    readonly property real footHeight: mainWindow.height / 10

    FolderListModel {
        id: folderModel

        folder: content.chooser.opened ? content.chooser.folder : ""
        nameFilters: ["*.csv"]
        caseSensitive: false
        showFiles: content.chooser.askName
        showDirs: true
        showDirsFirst: true
        showDotAndDotDot: false
        showHidden: false
        sortField: FolderListModel.Name
        sortCaseSensitive: false
    }

    Text {
        id: heading

        x: 10
        width: content.width - 20
        height: content.rowHeight
        text: content.tr(AppStyle.str_DateiAuswaehlen, content.lang)
        color: AppStyle.textColor
        font.family: AppStyle.Schriftart
        font.pixelSize: Math.max(1, height * 0.6)
        fontSizeMode: Text.Fit
        minimumPixelSize: 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    ChoiceButton {
        id: upButton

        objectName: "folderUpButton"
        y: heading.height
        width: content.width
        height: content.rowHeight
        enabled: String(content.chooser.folder) !== String(content.chooser.rootFolder)
        text: "\u2191  " + Rules.folderLabel(content.chooser.folder, content.chooser.rootFolder)
        onClicked: content.chooser.up()
    }

    ListView {
        id: folderList

        objectName: "folderList"
        y: upButton.y + upButton.height + 4
        width: content.width
        height: nameArea.y - y - 4
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: folderModel

        delegate: ChoiceButton {
            id: row

            required property string fileName
            required property bool fileIsDir

            width: folderList.width
            height: content.rowHeight
            text: (fileIsDir ? "\u25B8 " : "   ") + fileName
            alignLeft: true
            pressMargin: 0
            onClicked: {
                if (fileIsDir)
                    content.chooser.enterFolder(fileName)
                else
                    content.chooser.fileName = fileName
            }
        }
    }

    Item {
        id: nameArea

        y: foot.y - height
        width: content.width
        height: content.chooser.askName ? content.rowHeight * 2.4 : 0
        visible: content.chooser.askName

        CustomTextField {
            id: nameField

            objectName: "fileNameField"
            x: 5
            width: parent.width - 10
            height: content.rowHeight
            placeholderText: content.tr(AppStyle.str_Dateiname, content.lang)
            text: content.chooser.fileName
            inputMethodHints: Qt.ImhNoPredictiveText
            onTextEdited: {
                content.chooser.fileName = text
                content.chooser.message = ""
            }
            onAccepted: content.chooser.accept()
        }
        Text {
            objectName: "fileNameRefusal"
            y: nameField.height
            x: 10
            width: parent.width - 20
            height: parent.height - nameField.height
            visible: content.chooser.message !== ""
            text: content.chooser.message
            color: "red"
            font.family: AppStyle.Schriftart
            font.pixelSize: Math.max(1, content.rowHeight * 0.45)
            fontSizeMode: Text.Fit
            minimumPixelSize: 1
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Row {
        id: foot

        y: content.height - content.footHeight
        width: content.width
        height: content.footHeight

        ChoiceButton {
            objectName: "choiceCancelButton"
            width: foot.width / 2
            height: foot.height
            textScale: 0.4
            text: content.tr(AppStyle.str_Abbrechen, content.lang)
            onClicked: content.chooser.reject()
        }
        ChoiceButton {
            objectName: "choiceAcceptButton"
            width: foot.width / 2
            height: foot.height
            textScale: 0.4
            text: content.chooser.askName ? content.tr(AppStyle.str_Speichern, content.lang)
                                          : content.tr(AppStyle.str_OrdnerWaehlen, content.lang)
            onClicked: content.chooser.accept()
        }
    }

    function tr(table, language) {
        return language >= 0 ? AppStyle.text(table) : ""
    }

    Connections {
        target: content.chooser
        function onAboutToShow() {
            content.lang = AppStyle.language
        }
    }
}
