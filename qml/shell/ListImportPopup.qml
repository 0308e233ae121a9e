import QtQuick
import QtQuick.Controls
import "../controls"
import "../AppStyle.js" as AppStyle
import "ListRules.js" as Rules
import "BackCodes.js" as BackCode

// The list files of the list folder: a tap makes one the current list, the button at
// the foot starts a new list (through the name popup `namePopup`). The list, its folder
// model and the button are built when the popup first opens (ListImportContent.qml);
// until then `files` is null.
Popup {
    id: popup

    // the shell's name popup, opened in new-list mode
    property Popup namePopup: null
    // the refusal shown under the list (a file that vanished or cannot be read)
    property string message: ""
    // the folder model of the list files, set by the content when it is built
    property QtObject files: null

    // asks the content to read the list folder again
    signal folderReread()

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
    // refuses leaves the current list and its name as they are, and says why.
    function importList(fileName) {
        var refused = false
        var kind = ""
        var limit = 0
        var onRefused = function(field, reason) { refused = true }
        var onListRefused = function(file, why, maxDevices) {
            kind = why
            limit = maxDevices
        }
        orvaneLib.inputRefused.connect(onRefused)
        orvaneLib.listImportRefused.connect(onListRefused)
        orvaneLib.stopReadAllDevices()
        orvaneLib.setStopReadAllDevices(false)
        orvaneLib.importSetting(fileName)
        orvaneLib.listImportRefused.disconnect(onListRefused)
        orvaneLib.inputRefused.disconnect(onRefused)
        if (refused) {
            message = Rules.withValue(AppStyle, Rules.importRefusalKey(kind), limit, AppStyle.language)
            folderReread()
            return
        }
        var name = Rules.listNameOf(fileName)
        mainWindow.shellItems.appSettings.listName = name
        orvaneLib.setSettingsListName(name)
        orvaneLib.startReadAllDevices()
        mainWindow.refreshButtonClicked()
        mainWindow.popUpAktiv = BackCode.none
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

    LazyContent {
        id: content

        popup: popup
        content: Qt.resolvedUrl("ListImportContent.qml")
        properties: ({ "popup": popup })
    }
}
