import QtQuick
import QtQuick.Controls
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
    // the name field's text (kept when the popup closes)
    property string nameText: ""

    // asks the content to select the name field's text
    signal selectName()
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
        selectName()
        var t = nameText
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

    LazyContent {
        popup: popup
        content: Qt.resolvedUrl("ListNameContent.qml")
        properties: ({ "popup": popup })
    }
}
