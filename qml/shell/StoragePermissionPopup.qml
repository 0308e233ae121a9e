import QtQuick
import QtQuick.Controls
import "../controls"
import "../AppStyle.js" as AppStyle

// Tells the user that device lists and backups of earlier versions may have become
// unusable, and offers to ignore that or to grant the storage permission. Raised by
// the controller's storage report (never on the desktop, where the permission hook does
// nothing). Both buttons leave `popUpAktiv` for the next Back or Home. Its content is
// built when it first opens.
Popup {
    id: popup

    // The texts in the language at the time of opening.
    property string noticeText: ""
    property string ignoreText: ""
    property string grantText: ""

    // The user ignores the notice: it is not shown again.
    function ignore() {
        orvaneLib.handleAppStorageState(2)
        close()
    }

    // The user asks the platform for the permission.
    function grant() {
        orvaneLib.setAndroidStoragePermissions()
        close()
    }

    x: 0
    y: mainWindow.sharedToolBarHeight + mainWindow.height / 400
    width: mainWindow.width - 2
    height: mainWindow.height - mainWindow.logoheight - mainWindow.sharedToolBarHeight
            - mainWindow.height / 400
    modal: false
    padding: 0
    closePolicy: Popup.NoAutoClose
    background: Rectangle { color: "black" }
    onAboutToShow: {
        noticeText = AppStyle.text(AppStyle.str_AppUpdateStorageInfo)
        ignoreText = AppStyle.text(AppStyle.str_Ignorieren)
        grantText = AppStyle.text(AppStyle.str_BerechtigungErteilen)
    }

    LazyContent {
        popup: popup
        content: Qt.resolvedUrl("StoragePermissionContent.qml")
        properties: ({ "popup": popup })
    }

    Connections {
        target: mainWindow
        function onCloseQMLPopUp() { popup.close() }
    }
}
