import QtQuick
import QtQuick.Controls
import OrvaneQmlEnums 1.0
import "../controls"
import "../AppStyle.js" as AppStyle
import "storenotice.js" as StoreNotice

// The shell's own popups: the hold-to-confirm progress, the data read-out's progress
// (with the figures the device window sets on it) and the placeholders of the dialogs
// that do not exist yet. Each builds its content when it first opens. The shell
// declares one and reaches each popup by the name it had in the window.
Item {
    id: popups

    readonly property alias buttonDelayPopup: buttonDelayPopup
    readonly property alias moduleUpdateInfoPopup: moduleUpdateInfoPopup
    readonly property alias importPopup: importPopup
    readonly property alias exportPopup: exportPopup
    readonly property alias storagePermissionPopup: storagePermissionPopup
    readonly property alias fileRecordingDialog: fileRecordingDialog
    readonly property alias fileDialog: fileDialog
    readonly property alias saveDataProgressbarId: saveDataProgressbarId
    readonly property alias readoutFortschrittText: readoutFortschrittText
    readonly property alias readoutStatusfortschrittText: readoutStatusfortschrittText
    readonly property alias readoutStatusPopup: readoutStatusPopup
    readonly property alias storeNoticePopup: storeNoticePopup

    Popup {
        id: buttonDelayPopup

        x: 0
        y: 0
        width: mainWindow.width
        height: mainWindow.height - mainWindow.sharedToolBarHeight
        modal: true
        closePolicy: Popup.NoAutoClose
        background: Rectangle { color: "black" }

        LazyContent {
            popup: buttonDelayPopup
            content: Qt.resolvedUrl("HoldPopupContent.qml")
            properties: ({ "popup": buttonDelayPopup })
        }
    }

    // The special-information notice (new application version, device warnings), the
    // device-list popups and the storage-permission popup.
    UpdateNoticePopup { id: moduleUpdateInfoPopup }
    ListImportPopup { id: importPopup; namePopup: exportPopup }
    ListNamePopup { id: exportPopup; importPopup: importPopup }
    StoragePermissionPopup { id: storagePermissionPopup }

    // Stored data the controller could not use: sealed values that did not open, and a
    // device whose file was skipped. The values themselves stay as they were.
    NoticePopup { id: storeNoticePopup }
    Connections {
        target: orvaneLib
        function onStoredSecretsUnreadable(kind, count) {
            if (count > 0)
                storeNoticePopup.show(StoreNotice.secretsText(AppStyle, kind, count, AppStyle.language))
        }
        function onDeviceFileSkipped(deviceName, purpose, reason) {
            storeNoticePopup.show(StoreNotice.skippedText(AppStyle, purpose, deviceName, AppStyle.language))
        }
    }
    PlaceholderPopup { id: fileRecordingDialog }
    PlaceholderPopup { id: fileDialog }

    // Progress of a data read-out, driven by the device window. The figures it shows
    // are set by these names; the popup's content shows them once built.
    QtObject {
        id: saveDataProgressbarId

        property real value: 0
    }
    QtObject {
        id: readoutFortschrittText

        property string text: "0 %"
    }
    QtObject {
        id: readoutStatusfortschrittText

        property string text: " "
    }

    Popup {
        id: readoutStatusPopup

        function stopReadout() {
            orvaneLib.setOrvaneWindow(OrvaneEnums.OrvaneQmlWindowEnum_ZentaWindow)
            orvaneLib.clearCmdBuffer()
            close()
        }

        x: 0
        y: 2
        width: mainWindow.width
        height: mainWindow.height
        modal: true
        closePolicy: Popup.NoAutoClose
        background: Rectangle { color: "black" }

        Connections {
            target: mainWindow
            function onCloseQMLPopUp() {
                if (readoutStatusPopup.opened)
                    readoutStatusPopup.stopReadout()
            }
        }

        LazyContent {
            popup: readoutStatusPopup
            content: Qt.resolvedUrl("ReadoutPopupContent.qml")
            properties: ({
                "popup": readoutStatusPopup, "progress": saveDataProgressbarId,
                "percent": readoutFortschrittText, "remaining": readoutStatusfortschrittText,
                "controller": orvaneLib
            })
        }
    }
}
