import QtQuick
import QtQuick.Controls
import OrvaneQmlEnums 1.0
import "../controls"
import "../AppStyle.js" as AppStyle
import "storenotice.js" as StoreNotice
import "readoutrules.js" as ReadoutRules

// The shell's own popups: the hold-to-confirm progress, the data read-out's progress
// (with the figures the device window sets on it) and the placeholders of the dialogs
// that do not exist yet. Each builds its content when it first opens. The shell makes
// one when a popup is first needed (mainWindow.shellPopups()) and reaches each popup by
// the name it had in the window.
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
    readonly property alias auswahlDataHistoryPopup: auswahlDataHistoryPopup
    readonly property alias tageValuePickerPopup: tageValuePickerPopup
    // true from the start of a data read-out until it has ended or was cancelled
    property bool readoutRunning: false
    // true while the start call runs (its refusal is shown by the start itself)
    property bool startingReadout: false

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
    // (The shell passes the controller's reports on, also those of its start, before the
    // popups were made.)
    NoticePopup { id: storeNoticePopup }

    // `count` values of `kind` did not open (the shell calls it only for a count above 0)
    function secretsUnreadable(kind, count) {
        storeNoticePopup.show(StoreNotice.secretsText(AppStyle, kind, count, AppStyle.language))
    }

    // A result the user reads and closes (an export or import that is done, or not).
    function showNotice(text) {
        storeNoticePopup.show(text)
    }

    function deviceFileSkipped(deviceName, purpose, reason) {
        storeNoticePopup.show(StoreNotice.skippedText(AppStyle, purpose, deviceName, AppStyle.language))
    }

    // The live recording stopped writing, or writes again (the controller says each once).
    function recordingWriteFailed(reason) {
        storeNoticePopup.show(StoreNotice.recordingFailedText(AppStyle, reason, AppStyle.language))
    }

    function recordingWriteResumed(linesLost) {
        storeNoticePopup.show(StoreNotice.recordingResumedText(AppStyle, linesLost, AppStyle.language))
    }
    // ---- recording and data read-out ----

    // The recording's folder: accepted, the interval editor opens over the shown screen.
    FolderChoicePopup {
        id: fileRecordingDialog

        onAccepted: function(folderUrl, fileUrl) { popups.recordingFolderAccepted(folderUrl) }
    }
    // The read-out's file: accepted, the choice of what to read follows.
    FolderChoicePopup {
        id: fileDialog

        askName: true
        onAccepted: function(folderUrl, fileUrl) { popups.readoutFileAccepted(fileUrl) }
    }

    function recordingFolderAccepted(folderUrl) {
        mainWindow.recordingActive = 1
        mainWindow.recordingFolderUrl = folderUrl
        mainWindow.popUpAktiv = ReadoutRules.intervalEditorBackCode
        mainWindow.radioButtonSetting = ReadoutRules.intervalEditorMode
        mainWindow.pushOnTop("TimeEditorTumbler.qml")
    }

    function readoutFileAccepted(fileUrl) {
        mainWindow.dateiUrl = fileUrl
        saveDataProgressbarId.visible = true
        auswahlDataHistoryPopup.open()
    }

    // "History" (true) or "Sensor Data" (false): the picker opens with the choice's preset.
    function chooseReadout(history) {
        mainWindow.readHistoryData = history
        mainWindow.tumblerValue = ReadoutRules.countRange(history).preset
        auswahlDataHistoryPopup.close()
        tageValuePickerPopup.open()
    }

    // The start button: the read-out of the chosen count starts and its progress shows.
    // A start the controller refuses says why instead.
    function startReadout() {
        var history = mainWindow.readHistoryData
        var count = ReadoutRules.startCount(mainWindow.tumblerValue, history)
        var refusal = ""
        var onRefused = function(field, reason) {
            if (field === "export")
                refusal = reason
        }
        mainWindow.startReadAdress = count
        startingReadout = true
        orvaneLib.inputRefused.connect(onRefused)
        orvaneLib[ReadoutRules.startSlot(history)](String(mainWindow.dateiUrl), count)
        orvaneLib.inputRefused.disconnect(onRefused)
        startingReadout = false
        tageValuePickerPopup.close()
        if (refusal !== "") {
            storeNoticePopup.show(AppStyle.text(AppStyle[ReadoutRules.refusalText(refusal)]))
            return
        }
        readoutRunning = true
        saveDataProgressbarId.visible = true
        saveDataProgressbarId.value = 0
        readoutFortschrittText.text = "0 %"
        readoutStatusfortschrittText.text = " "
        readoutStatusPopup.open()
    }

    // The progress popup's cancel: the device window is announced (the controller ends
    // the running socket job), the read-out asks for no further page, the queue empties.
    // A read-out whose file could not be put in place at its end says so.
    Connections {
        target: orvaneLib
        function onInputRefused(field, reason) {
            if (field === "export" && !popups.startingReadout)
                storeNoticePopup.show(AppStyle.text(AppStyle[ReadoutRules.refusalText(reason)]))
        }
    }

    function cancelReadout() {
        orvaneLib.setOrvaneWindow(OrvaneEnums.OrvaneQmlWindowEnum_ZentaWindow)
        orvaneLib.stopReadDeviceData()
        saveDataProgressbarId.visible = false
        readoutRunning = false
        orvaneLib.clearCmdBuffer()
        readoutStatusPopup.close()
    }

    Popup {
        id: auswahlDataHistoryPopup

        x: 0
        y: 2
        width: mainWindow.width
        height: mainWindow.height
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: 0
        background: Rectangle { color: "black" }

        LazyContent {
            popup: auswahlDataHistoryPopup
            content: Qt.resolvedUrl("ReadoutChoiceContent.qml")
            properties: ({ "popups": popups })
        }
        // Back and home leave the choice; nothing was started.
        Connections {
            target: mainWindow
            function onCloseQMLPopUp() {
                if (auswahlDataHistoryPopup.opened)
                    auswahlDataHistoryPopup.close()
            }
        }
    }

    Popup {
        id: tageValuePickerPopup

        x: 0
        y: 2
        width: mainWindow.width
        height: mainWindow.height
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: 0
        background: Rectangle { color: "black" }

        LazyContent {
            popup: tageValuePickerPopup
            content: Qt.resolvedUrl("ReadoutCountContent.qml")
            properties: ({ "popups": popups })
        }
        // Back and home leave the picker; nothing was started, so nothing of a read-out
        // waits in the command queue.
        Connections {
            target: mainWindow
            function onCloseQMLPopUp() {
                if (tageValuePickerPopup.opened)
                    tageValuePickerPopup.close()
            }
        }
    }

    // Progress of a data read-out, driven by the device window. The figures it shows
    // are set by these names; the popup's content shows them once built.
    QtObject {
        id: saveDataProgressbarId

        property real value: 0
        property bool visible: true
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
            popups.cancelReadout()
        }

        x: 0
        y: 2
        width: mainWindow.width
        height: mainWindow.height
        modal: true
        closePolicy: Popup.NoAutoClose
        background: Rectangle { color: "black" }

        // Back and home cancel a running read-out. Without one they touch neither the
        // controller's window nor its command queue (which may hold another screen's
        // writes).
        onClosed: popups.readoutRunning = false
        Connections {
            target: mainWindow
            function onCloseQMLPopUp() {
                if (popups.readoutRunning || readoutStatusPopup.opened)
                    popups.cancelReadout()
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
