import QtQuick
import QtQuick.Controls
import "../AppStyle.js" as AppStyle
import "../controls"
import "ListRules.js" as Rules
import "BackCodes.js" as BackCode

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
    // the name whose existing list file the user was asked about: OK once more with
    // this name replaces that file; another name asks again
    property string replaceAsked: ""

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
        replaceAsked = ""
        promptText = AppStyle.text(mainWindow.neueListeErstellen === 1 ? AppStyle.str_BitteNamenVergebenNeueListe
                                                                       : AppStyle.str_BitteNamenVergebenEinstellungen)
        cancelText = AppStyle.text(AppStyle.str_Abbrechen)
        okText = AppStyle.text(AppStyle.str_Ok)
    }
    onClosed: {
        mainWindow.neueListeErstellen = 0
        replaceAsked = ""
    }
    // a changed name is a new question
    onNameTextChanged: {
        if (replaceAsked === "")
            return
        replaceAsked = ""
        message = ""
        okText = AppStyle.text(AppStyle.str_Ok)
    }

    // Cancel: nothing is written; the screen beneath shows as it was before the list
    // popups opened, as back leaves it (its title and bar items again).
    function cancel() {
        if (mainWindow.popUpAktiv === BackCode.popup)
            mainWindow.backButtonClicked()
        else
            close()
    }

    function accept() {
        selectName()
        var t = nameText
        var refusal = Rules.nameRefusal(t, orvaneLib.fileNameRefusal(t))
        if (refusal !== "") {
            message = AppStyle.text(AppStyle[refusal])
            return false
        }
        var newList = mainWindow.neueListeErstellen === 1
        var appSettings = mainWindow.shellItems.appSettings
        // A list of that name is there: OK writes over it only when asked once more.
        if (replaceAsked !== t
                && Rules.asksBeforeReplacing(t, orvaneLib.listFileExists(t), newList, appSettings.listName)) {
            replaceAsked = t
            message = Rules.withValue(AppStyle, Rules.replaceQuestionKey(newList), t, AppStyle.language)
            okText = AppStyle.text(AppStyle.str_Ueberschreiben)
            return false
        }
        var previousName = appSettings.listName
        appSettings.listName = t
        orvaneLib.setSettingsListName(t)
        if (newList) {
            orvaneLib.createNewSetting(t, ".ini")
        } else if (!orvaneLib.exportListFile(t)) {
            // nothing written: the current list keeps its name, the popup stays
            appSettings.listName = previousName
            orvaneLib.setSettingsListName(previousName)
            replaceAsked = ""
            okText = AppStyle.text(AppStyle.str_Ok)
            message = AppStyle.text(AppStyle.str_ListeNichtGespeichert)
            return false
        }
        close()
        mainWindow.refreshButtonClicked()
        mainWindow.popUpAktiv = BackCode.none
        mainWindow.setBusyIndicationMainRunning(false)
        mainWindow.showScreen("overview")
        if (importPopup)
            importPopup.close()
        if (!newList)
            mainWindow.shellPopups().showNotice(Rules.withValue(AppStyle, "str_ListeGespeichertAls", t,
                                                                AppStyle.language))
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
