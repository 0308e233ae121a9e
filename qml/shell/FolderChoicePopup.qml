import QtQuick
import QtQuick.Controls
import Qt.labs.platform as Platform
import "../controls"
import "../AppStyle.js" as AppStyle
import "readoutrules.js" as Rules

// The shell's choice of a folder (the recording's) or of a file to save into (the data
// read-out's, with `askName`): the folders inside the user's Documents folder, the
// name typed for the file, and the buttons that accept or reject the choice. Its
// content is built when it first opens.
Popup {
    id: chooser

    // true: a file name is typed as well (save mode)
    property bool askName: false
    // the folder the choice starts in and never leaves: the user's Documents folder,
    // looked up when the choice first opens
    property url rootFolder
    // the folder shown
    property url folder
    // the refusal shown under the name field
    property string message: ""
    // the name typed (save mode)
    property string fileName: ""

    signal accepted(url folderUrl, url fileUrl)
    signal rejected()

    // Takes the folder shown (and, in save mode, the name typed); a name that would not
    // be one file in that folder is refused with a message and nothing is accepted.
    function accept() {
        if (!askName) {
            close()
            accepted(folder, "")
            return
        }
        var refusal = Rules.fileNameRefusal(fileName)
        if (refusal !== "") {
            message = AppStyle.text(AppStyle[refusal])
            return
        }
        var fileUrl = Rules.fileUrl(folder, Rules.csvFileName(fileName))
        close()
        accepted(folder, fileUrl)
    }

    function reject() {
        close()
        rejected()
    }

    function enterFolder(name) {
        folder = Rules.fileUrl(folder, name)
    }

    function up() {
        folder = Rules.folderUp(folder, rootFolder)
    }

    x: 0
    y: 2
    width: mainWindow.width
    height: mainWindow.height
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    background: Rectangle { color: "black" }

    onAboutToShow: {
        if (String(rootFolder) === "")
            rootFolder = Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation)
        folder = rootFolder
        message = ""
    }

    // Back and home reject the choice.
    Connections {
        target: mainWindow
        function onCloseQMLPopUp() {
            if (chooser.opened)
                chooser.reject()
        }
    }

    LazyContent {
        popup: chooser
        content: Qt.resolvedUrl("FolderChoiceContent.qml")
        properties: ({ "chooser": chooser })
    }
}
